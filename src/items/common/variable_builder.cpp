/*
 * Gives a variable its attributes from its VariableRow. buildVariable checks that the object is a
 * CDDVariable, then a VariableRun puts the label, help, class flags, type, formats, range,
 * enumerator lists, constant unit, handling and action lists, in the order the row's StepOrder
 * picks. Every read of a current value goes through one ValueReads that notes its answers in the
 * run's HostAnswers. When the host built the same variable during a read (the Build reports it
 * interrupted), build runs the steps a second time from those answers. A read may replace the
 * type, so every step reaches the type through type() and never holds it across a read.
 */
#include "items/common/variable_builder.h"

#include <memory>
#include <utility>

// Kind::None gives a default-constructed variant. A text value is looked up through texts rather
// than built from the row's pointer directly.
CDDCommonVariant RowValue::variant(const RowTexts& texts) const {
    switch (kind) {
        case Kind::Int: return CDDCommonVariant(integer);
        case Kind::Double: return CDDCommonVariant(real);
        case Kind::Text: return CDDCommonVariant(texts.text(text));
        case Kind::None: break;
    }
    return CDDCommonVariant();
}

namespace {

// Only these three types get a scaling factor, default formats and a range count in
// typeAttributes.
bool isArithmetic(enumDDVariableType type) {
    return type == varTypeFloat || type == varTypeInteger || type == varTypeUnsigned;
}

// Every type other than float and integer falls to "%u", non-arithmetic types included. textsOf
// adds this text for every row, so typeAttributes can always look it up.
const char* defaultFormat(enumDDVariableType type) {
    switch (type) {
        case varTypeFloat: return "%G";
        case varTypeInteger: return "%d";
        default: return "%u";
    }
}

// Registers the description and help of all entries as one list, so that a ListTextsView can later
// find them by position.
template <class Entry>
void addTexts(RowTexts& texts, std::span<const Entry> entries) {
    texts.addList(entries, &Entry::description, &Entry::help);
}

// Only a text value has a string to register; numeric and absent values add nothing.
void addValueText(RowTexts& texts, const RowValue& value) {
    if (value.kind == RowValue::Kind::Text) texts.add(value.text);
}

}  // namespace

// Adds each constant text the run may look up: the default format of the row's type, and the
// entries of every case and every otherwise list, whichever one a selection takes later.
void textsOf(const VariableRow& row, RowTexts& texts) {
    texts.add(row.label);
    texts.add(row.help);
    texts.add(defaultFormat(row.type));
    texts.add(row.displayFormat);
    texts.add(row.displayFormatChoice.then);
    texts.add(row.displayFormatChoice.otherwise);
    texts.add(row.editFormat);
    texts.add(row.constantUnit);
    for (const RowValue* value : {&row.defaultValue, &row.defaultChoice.then, &row.defaultChoice.otherwise,
                                  &row.minimum, &row.maximum})
        addValueText(texts, *value);
    addTexts(texts, row.enumerators);
    for (const EnumeratorStep& step : row.enumeratorSteps) {
        addTexts(texts, step.entries);
        for (const EnumeratorCase& c : step.selection.cases) addTexts(texts, c.entries);
        addTexts(texts, step.selection.otherwise);
    }
    addTexts(texts, row.bitEnumerators);
    addTexts(texts, row.dedicatedValues);
}

// Members are built in declaration order, so temps_ and answers_ exist before reads_ is given
// references to them. texts_ binds to the texts that rowTexts returns for this row.
VariableRun::VariableRun(CAttributeCalculation& calc, CalculationContext context, CDDVariable& variable,
                         const VariableRow& row)
    : calc_(calc),
      variable_(variable),
      row_(row),
      texts_(rowTexts(row)),
      build_(calc, variable),
      reads_(calc, context, temps_, &answers_) {}

// The first pass always runs. Only when the host interrupted the build does answerAgain make the
// second pass's reads return the answers already noted, so the variable ends as this run builds
// it; there are at most two passes.
void VariableRun::build() {
    steps();
    if (!build_.interrupted()) return;
    answers_.answerAgain();
    steps();
}

// Only the label/help/classes block and two step pairs change with the order. typeAttributes,
// lists and constantUnit keep their places, and putAttributesAvailable(true) comes last.
// DoubleEmptyLabel takes the default branch here.
void VariableRun::steps() {
    switch (row_.order) {
        // Flag 14 is set alone first; the full classes call after label and help resets it again
        // unless the row's own flags include it.
        case StepOrder::ClassesTwice:
            classes({classFlag14});
            label();
            help();
            classes(row_.classes);
            break;
        case StepOrder::ClassesFirst:
            classes(row_.classes);
            label();
            help();
            break;
        default:
            label();
            help();
            classes(row_.classes);
            break;
    }
    // typeAttributes installs a new type, so steps before it touch only the variable.
    typeAttributes();
    if (row_.order == StepOrder::RangeBeforeFormats) {
        range();
        formats();
    } else {
        formats();
        range();
    }
    lists();
    constantUnit();
    if (row_.order == StepOrder::ActionsBeforeHandling) {
        actions();
        handling();
    } else {
        handling();
        actions();
    }
    variable_.putAttributesAvailable(true);
}

// The empty label is put even when the row has no label, and twice for DoubleEmptyLabel.
void VariableRun::label() {
    variable_.putLabel(CStrPP(""));
    if (row_.order == StepOrder::DoubleEmptyLabel) variable_.putLabel(CStrPP(""));
    if (row_.label != nullptr) variable_.putLabel(texts_.text(row_.label));
}

// A null help makes no call at all; otherwise the empty help goes before the text.
void VariableRun::help() {
    if (row_.help == nullptr) return;
    variable_.putHelp(CStrPP(""));
    variable_.putHelp(texts_.text(row_.help));
}

// The reset comes first, so flags from an earlier call or pass do not survive; then up to two
// flags are set in order.
void VariableRun::classes(ClassFlags flags) {
    resetVariableClass(variable_.getClass());
    for (int i = 0; i < flags.count; ++i) variable_.getClass()->putClassInfo(flags.flags[i], true);
}

// A fresh CDDType replaces the variable's type, dropping whatever an earlier pass put. The block
// uses t only while no read happens.
void VariableRun::typeAttributes() {
    variable_.setTypeInfo(new CDDType(row_.type));
    {
        CDDType& t = type();
        if (row_.size != 0) t.putSize(row_.size);
        if (isArithmetic(row_.type)) {
            t.putScalingFactor(1.0);
            CStrPP format = texts_.text(defaultFormat(row_.type));
            t.putDisplayFormat(format);
            t.putEditFormat(format);
            // 0 when a minimum or a maximum is present, matching index 0 that range() writes; -1
            // otherwise.
            t.putMaxRangeNo(row_.minimum.present() || row_.maximum.present() ? 0 : -1);
        }
        if (row_.type == varTypeEnumerated) t.putMaxEnumIndex(row_.maxIndex);
        if (row_.type == varTypeBitEnumerated) t.putMaxBitEnumIndex(row_.maxIndex);
    }
    // The default may follow reads: the type is taken after them.
    if (row_.hooks != nullptr && row_.hooks->defaultValue != nullptr)
        row_.hooks->defaultValue(*this);
    else if (row_.defaultChoice.present()) {
        // A hook takes precedence over the choice, and the choice over the plain default. A choice
        // that yields an absent value puts no default at all.
        RowValue chosen = row_.defaultChoice.choose(reads_);
        if (chosen.present()) putDefault(chosen.variant(texts_));
    } else if (row_.defaultValue.present())
        putDefault(row_.defaultValue.variant(texts_));
}

// Display precedence is hook, then choice, then plain format. A choice that yields null puts
// nothing, so the default format from typeAttributes stays.
void VariableRun::formats() {
    CStrPP format;
    auto display = [&] {
        if (row_.hooks != nullptr && row_.hooks->displayFormat != nullptr) {
            format = texts_.text(row_.hooks->displayFormat(*this));
            type().putDisplayFormat(format);
        } else if (row_.displayFormatChoice.present()) {
            if (const char* chosen = row_.displayFormatChoice.choose(reads_)) {
                format = texts_.text(chosen);
                type().putDisplayFormat(format);
            }
        } else if (row_.displayFormat != nullptr) {
            format = texts_.text(row_.displayFormat);
            type().putDisplayFormat(format);
        }
    };
    auto edit = [&] {
        if (row_.editFormat == nullptr) return;
        format = texts_.text(row_.editFormat);
        type().putEditFormat(format);
    };
    // editFormatFirst changes only the order of the two puts.
    if (row_.editFormatFirst) {
        edit();
        display();
    } else {
        display();
        edit();
    }
}

// Both limits go to index 0; text limits resolve through texts_.
void VariableRun::range() {
    if (row_.minimum.present()) type().putMinValues(0, row_.minimum.variant(texts_));
    if (row_.maximum.present()) type().putMaxValues(0, row_.maximum.variant(texts_));
}

// The public form for hooks: no list texts and index 0.
void VariableRun::addEnumerator(const EnumeratorRow& entry) { addEnumerator(entry, ListTextsView(nullptr), 0); }

// With descriptionFrom, the description is that variable's current string, read now; otherwise it
// comes from the list texts. Help always comes from the list texts. type() is taken after the
// read, since the read may replace the type.
void VariableRun::addEnumerator(const EnumeratorRow& entry, const ListTextsView& texts, std::size_t index) {
    CDDEnumerator enumerator;
    enumerator.putValue(entry.value);
    if (entry.descriptionFrom != 0) {
        // The variable's text as the host gives it; no value gives the
        // empty text.
        const CDDCommonVariant* value = reads_.read(entry.descriptionFrom);
        enumerator.putDescription(value != nullptr ? value->getString() : CStrPP(""));
    } else
        enumerator.putDescription(texts.first(index, entry.description));
    enumerator.putHelp(texts.second(index, entry.help));
    type().getEnumeratorSet()->Add(std::move(enumerator));
}

// Room is reserved before any read. Entries may read, so each addEnumerator reaches the set anew
// through type().
void VariableRun::addEnumerators(std::span<const EnumeratorRow> entries) {
    {
        CDDEnumeratorSet& set = *type().getEnumeratorSet();
        set.reserve(set.getCount() + static_cast<int>(entries.size()));
    }
    // An entry may read its text: each goes to the set as it is then.
    const ListTextsView texts = texts_.list(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) addEnumerator(entries[i], texts, i);
}

// The selector is read and copied once, and the cases are compared in order. With the value 2 and
// cases 1, 2, 2, the second case's entries apply; no value or no match gives otherwise.
std::span<const EnumeratorRow> VariableRun::selected(const EnumeratorSelection& selection) {
    ValueReads::Selector selector = reads_.select(selection.selector);
    for (const EnumeratorCase& c : selection.cases)
        if (selector.is(c.value)) return c.entries;
    return selection.otherwise;
}

// Goes through type(), so a hook's default lands on the type as it stands after its reads.
void VariableRun::putDefault(const CDDCommonVariant& value) { type().putDefaultValue(value); }

// The fixed enumerators come first, then each step that applyGuarded passes on, in order: its
// entries first, then the entries its selection picks.
void VariableRun::lists() {
    addEnumerators(row_.enumerators);
    applyGuarded(row_.enumeratorSteps, reads_, [this](const EnumeratorStep& step) {
        addEnumerators(step.entries);
        if (step.selection.present()) addEnumerators(selected(step.selection));
    });

    // Bit enumerators and dedicated values make no reads; the room reserved is the size of their
    // own lists.
    const ListTextsView bitTexts = texts_.list(row_.bitEnumerators);
    type().getBitEnumeratorSet()->reserve(static_cast<int>(row_.bitEnumerators.size()));
    for (std::size_t i = 0; i < row_.bitEnumerators.size(); ++i) {
        const BitEnumeratorRow& e = row_.bitEnumerators[i];
        CDDBitEnumerator bit(e.mask);
        bit.putDescription(bitTexts.first(i, e.description));
        bit.putHelp(bitTexts.second(i, e.help));
        // Every bit enumerator names an empty method definition.
        bit.putMethod(CDDDefinition());
        type().getBitEnumeratorSet()->Add(std::move(bit));
    }

    const ListTextsView valueTexts = texts_.list(row_.dedicatedValues);
    type().getDedicatedValues()->reserve(static_cast<int>(row_.dedicatedValues.size()));
    for (std::size_t i = 0; i < row_.dedicatedValues.size(); ++i) {
        const DedicatedValueRow& e = row_.dedicatedValues[i];
        CDDDedicatedValue value{CDDCommonVariant(e.value)};
        value.putDescription(valueTexts.first(i, e.description));
        value.putHelp(valueTexts.second(i, e.help));
        type().getDedicatedValues()->Add(std::move(value));
    }
}

// A null unit makes no call; otherwise the empty unit goes before the text.
void VariableRun::constantUnit() {
    if (row_.constantUnit == nullptr) return;
    variable_.putConstantUnit(CStrPP(""));
    variable_.putConstantUnit(texts_.text(row_.constantUnit));
}

// handlingChoice replaces the row's handling. None leaves the handling untouched. Otherwise both
// flags are cleared; WriteRead sets write before read, ReadWrite read before write, and Read sets
// only read.
void VariableRun::handling() {
    Handling handling = row_.handling;
    if (row_.handlingChoice.present()) handling = row_.handlingChoice.choose(reads_);
    if (handling == Handling::None) return;
    resetVariableHandling(&variable_);
    if (handling == Handling::WriteRead) variable_.putHandling(handlingWrite, true);
    variable_.putHandling(handlingRead, true);
    if (handling == Handling::ReadWrite) variable_.putHandling(handlingWrite, true);
}

// listOf always makes a list, empty when add is false or the method is undefined, and passes
// ownership to the variable by release. A method id of 0 sets no list. A post-edit condition that
// fails still gives the empty list.
void VariableRun::actions() {
    // A method that is not defined yet (a request before defineItems has
    // completed) is left out of its list.
    auto listOf = [this](ItemId method, bool add) {
        auto list = std::make_unique<CDDDefinitionList>();
        const CDDDefinition* definition = calc_.definition(method);
        if (add && definition != nullptr) list->Add(*definition, -1, -1);
        return list.release();
    };
    if (row_.preEdit != 0) variable_.setPreEditActions(listOf(row_.preEdit, true));
    if (row_.postEdit != 0) {
        bool add = row_.postEditWhen.holds(reads_);
        variable_.setPostEditActions(listOf(row_.postEdit, add));
    }
    if (row_.postRead != 0) variable_.setPostReadActions(listOf(row_.postRead, true));
}

// The object handed in is what comes back in every case.
CDDObject* buildVariable(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                         const VariableRow& row) {
    auto* variable = dynamic_cast<CDDVariable*>(object);
    // An object of another class than the item's cannot take a variable's
    // attributes; it comes back as it was handed in.
    if (variable == nullptr) return object;
    VariableRun run(calc, context, *variable, row);
    run.build();
    return object;
}

// Clears ten flags in a fixed order; flags is dereferenced, so it must not be null.
void resetVariableClass(CDDVariableClass* flags) {
    for (auto flag : {classFlag2, classFlag15, classFlag14, classDynamic, classDiagnostic, classFlag11, classFlag16,
                      classFlag13, classFlag18, classLocal})
        flags->putClassInfo(flag, false);
}

// Write is cleared before read.
void resetVariableHandling(CDDVariable* variable) {
    variable->putHandling(handlingWrite, false);
    variable->putHandling(handlingRead, false);
}
