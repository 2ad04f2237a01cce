#include "items/common/variable_builder.h"

#include <memory>
#include <utility>

#include "items/common/enumerator_texts.h"

CDDCommonVariant RowValue::variant() const {
    switch (kind) {
        case Kind::Int: return CDDCommonVariant(integer);
        case Kind::Double: return CDDCommonVariant(real);
        case Kind::Text: return CDDCommonVariant(text);
        case Kind::None: break;
    }
    return CDDCommonVariant();
}

namespace {

bool isArithmetic(enumDDVariableType type) {
    return type == varTypeFloat || type == varTypeInteger || type == varTypeUnsigned;
}

const char* defaultFormat(enumDDVariableType type) {
    switch (type) {
        case varTypeFloat: return "%G";
        case varTypeInteger: return "%d";
        default: return "%u";
    }
}

}  // namespace

VariableRun::VariableRun(CAttributeCalculation& calc, CalculationContext context, CDDVariable& variable,
                         const VariableRow& row)
    : calc_(calc), variable_(variable), row_(row), reads_(calc, context, temps_) {}

void VariableRun::build() {
    switch (row_.order) {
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

void VariableRun::label() {
    variable_.putLabel(CStrPP(""));
    if (row_.order == StepOrder::DoubleEmptyLabel) variable_.putLabel(CStrPP(""));
    if (row_.label != nullptr) variable_.putLabel(CStrPP(row_.label));
}

void VariableRun::help() {
    if (row_.help == nullptr) return;
    variable_.putHelp(CStrPP(""));
    variable_.putHelp(CStrPP(row_.help));
}

void VariableRun::classes(ClassFlags flags) {
    resetVariableClass(variable_.getClass());
    for (int i = 0; i < flags.count; ++i) variable_.getClass()->putClassInfo(flags.flags[i], true);
}

void VariableRun::typeAttributes() {
    variable_.setTypeInfo(new CDDType(row_.type));
    CDDType& t = type();
    if (row_.size != 0) t.putSize(row_.size);
    if (isArithmetic(row_.type)) {
        t.putScalingFactor(1.0);
        CStrPP format(defaultFormat(row_.type));
        t.putDisplayFormat(format);
        t.putEditFormat(format);
        t.putMaxRangeNo(row_.minimum.present() || row_.maximum.present() ? 0 : -1);
    }
    if (row_.type == varTypeEnumerated) t.putMaxEnumIndex(row_.maxIndex);
    if (row_.type == varTypeBitEnumerated) t.putMaxBitEnumIndex(row_.maxIndex);
    if (row_.hooks != nullptr && row_.hooks->defaultValue != nullptr)
        row_.hooks->defaultValue(*this);
    else if (row_.defaultChoice.present()) {
        RowValue chosen = row_.defaultChoice.choose(reads_);
        if (chosen.present()) t.putDefaultValue(chosen.variant());
    } else if (row_.defaultValue.present())
        t.putDefaultValue(row_.defaultValue.variant());
}

void VariableRun::formats() {
    CStrPP format;
    auto display = [&] {
        if (row_.hooks != nullptr && row_.hooks->displayFormat != nullptr) {
            format = "%G";
            format = row_.hooks->displayFormat(*this);
            type().putDisplayFormat(format);
        } else if (row_.displayFormatChoice.present()) {
            if (const char* chosen = row_.displayFormatChoice.choose(reads_)) {
                format = chosen;
                type().putDisplayFormat(format);
            }
        } else if (row_.displayFormat != nullptr) {
            format = row_.displayFormat;
            type().putDisplayFormat(format);
        }
    };
    auto edit = [&] {
        if (row_.editFormat == nullptr) return;
        format = row_.editFormat;
        type().putEditFormat(format);
    };
    if (row_.editFormatFirst) {
        edit();
        display();
    } else {
        display();
        edit();
    }
}

void VariableRun::range() {
    if (row_.minimum.present()) type().putMinValues(0, row_.minimum.variant());
    if (row_.maximum.present()) type().putMaxValues(0, row_.maximum.variant());
}

void VariableRun::addEnumerator(const EnumeratorRow& entry) {
    CDDEnumerator enumerator;
    enumerator.putValue(entry.value);
    if (entry.descriptionFrom != 0) {
        // The variable's text as the host gives it; no value gives the
        // empty text.
        const CDDCommonVariant* value = reads_.read(entry.descriptionFrom);
        enumerator.putDescription(value != nullptr ? value->getString() : CStrPP(""));
    } else
        enumerator.putDescription(CStrPP(entry.description));
    enumerator.putHelp(CStrPP(entry.help));
    type().getEnumeratorSet()->Add(std::move(enumerator));
}

void VariableRun::addEnumerators(std::span<const EnumeratorRow> entries) {
    const auto* texts = sharedEnumeratorTexts(entries);
    if (texts == nullptr) {
        for (const EnumeratorRow& e : entries) addEnumerator(e);
        return;
    }
    // The same calls in the same order, with texts made once for the list.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const EnumeratorRow& entry = entries[i];
        if (entry.descriptionFrom != 0) {
            addEnumerator(entry);
            continue;
        }
        CDDEnumerator enumerator;
        enumerator.putValue(entry.value);
        enumerator.putDescription((*texts)[i].first);
        enumerator.putHelp((*texts)[i].second);
        type().getEnumeratorSet()->Add(std::move(enumerator));
    }
}

std::span<const EnumeratorRow> VariableRun::selected(const EnumeratorSelection& selection) {
    ValueReads::Selector selector = reads_.select(selection.selector);
    for (const EnumeratorCase& c : selection.cases)
        if (selector.is(c.value)) return c.entries;
    return selection.otherwise;
}

void VariableRun::putDefault(const CDDCommonVariant& value) { type().putDefaultValue(value); }

void VariableRun::lists() {
    addEnumerators(row_.enumerators);
    applyGuarded(row_.enumeratorSteps, reads_, [this](const EnumeratorStep& step) {
        addEnumerators(step.entries);
        if (step.selection.present()) addEnumerators(selected(step.selection));
    });

    for (const BitEnumeratorRow& e : row_.bitEnumerators) {
        CDDBitEnumerator bit(e.mask);
        bit.putDescription(CStrPP(e.description));
        bit.putHelp(CStrPP(e.help));
        // Every bit enumerator names an empty method definition.
        bit.putMethod(*temps_.keep(new CDDDefinition));
        type().getBitEnumeratorSet()->Add(bit);
    }

    for (const DedicatedValueRow& e : row_.dedicatedValues) {
        CDDDedicatedValue value{CDDCommonVariant(e.value)};
        value.putDescription(CStrPP(e.description));
        value.putHelp(CStrPP(e.help));
        type().getDedicatedValues()->Add(value);
    }
}

void VariableRun::constantUnit() {
    if (row_.constantUnit == nullptr) return;
    variable_.putConstantUnit(CStrPP(""));
    variable_.putConstantUnit(CStrPP(row_.constantUnit));
}

void VariableRun::handling() {
    Handling handling = row_.handling;
    if (row_.handlingChoice.present()) handling = row_.handlingChoice.choose(reads_);
    if (handling == Handling::None) return;
    resetVariableHandling(&variable_);
    if (handling == Handling::WriteRead) variable_.putHandling(handlingWrite, true);
    variable_.putHandling(handlingRead, true);
    if (handling == Handling::ReadWrite) variable_.putHandling(handlingWrite, true);
}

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

void resetVariableClass(CDDVariableClass* flags) {
    for (auto flag : {classFlag2, classFlag15, classFlag14, classDynamic, classDiagnostic, classFlag11, classFlag16,
                      classFlag13, classFlag18, classLocal})
        flags->putClassInfo(flag, false);
}

void resetVariableHandling(CDDVariable* variable) {
    variable->putHandling(handlingWrite, false);
    variable->putHandling(handlingRead, false);
}
