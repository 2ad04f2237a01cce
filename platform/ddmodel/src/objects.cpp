// Attribute classes and item objects, with their JSON descriptions.
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "ddmodel/attributes.h"
#include "ddmodel/json.h"
#include "ddmodel/objects.h"

namespace {

// Makes an owned deep copy of an optional part. A null pointer stays null; otherwise a fresh T is
// copy-constructed from the pointee, so the copy and the source never share the part, and
// destroying one leaves the other intact.
template <class T>
std::unique_ptr<T> copyOf(const std::unique_ptr<T>& p) {
    return p ? std::make_unique<T>(*p) : nullptr;
}

// Writes the key only when the optional holds text, so an unset attribute leaves no key at all
// rather than a null. The text itself is quoted and escaped by JsonWriter::value.
void writeText(JsonWriter& out, const char* key, const std::optional<CStrPP>& text) {
    if (!text) return;
    out.key(key);
    out.value(*text);
}

// A null list means the attribute was never set and writes nothing. A list that exists but has no
// entries still writes the key with an empty array, so the two cases stay apart in the output.
// Entries go through out.value in the list's own order.
void writeDefinitions(JsonWriter& out, const char* key, const CDDDefinitionCollection* list) {
    if (!list) return;
    out.key(key);
    out.beginArray();
    for (const auto& d : list->entries()) out.value(d);
    out.endArray();
}

// The recorded calls become an array of strings in recording order, each from CDDCall::text, for
// example ["putLabel","putHandling read true"]. An empty record writes no "calls" key at all.
void writeCalls(JsonWriter& out, const CDDCallList& calls) {
    if (calls.empty()) return;
    out.key("calls");
    out.beginArray();
    for (const CDDCall& c : calls) out.value(c.text());
    out.endArray();
}

// What follows an operation's name in its text.
enum class ArgumentForm : unsigned char { None, FlagAndValue, HandlingAndValue, Range, Value };

// One row per call code: the name that starts the call's text, and how text() formats the argument
// and on fields after that name.
struct CallForm {
    const char* name;
    ArgumentForm argument;
};

// By CDDCallCode.
constexpr CallForm kCallForms[] = {
    {"putLabel", ArgumentForm::None},
    {"putHelp", ArgumentForm::None},
    {"putAccess", ArgumentForm::None},
    {"setMenuItems", ArgumentForm::None},
    {"setPreReadActions", ArgumentForm::None},
    {"setPostReadActions", ArgumentForm::None},
    {"setPreWriteActions", ArgumentForm::None},
    {"setPostWriteActions", ArgumentForm::None},
    {"setMemberSet", ArgumentForm::None},
    {"putClassInfo", ArgumentForm::FlagAndValue},
    {"setTypeInfo", ArgumentForm::None},
    {"putConstantUnit", ArgumentForm::None},
    {"putHandling", ArgumentForm::HandlingAndValue},
    {"setPreEditActions", ArgumentForm::None},
    {"setPostEditActions", ArgumentForm::None},
    {"putSize", ArgumentForm::None},
    {"putScalingFactor", ArgumentForm::None},
    {"putDisplayFormat", ArgumentForm::None},
    {"putEditFormat", ArgumentForm::None},
    {"putMaxRangeNo", ArgumentForm::None},
    {"putMinValues", ArgumentForm::Range},
    {"putMaxValues", ArgumentForm::Range},
    {"putDefaultValue", ArgumentForm::None},
    {"putMaxEnumIndex", ArgumentForm::None},
    {"putMaxBitEnumIndex", ArgumentForm::None},
    {"addEnumerator", ArgumentForm::Value},
    {"addBitEnumerator", ArgumentForm::Value},
    {"addDedicatedValue", ArgumentForm::None},
    {"putValidity", ArgumentForm::None},
    {"putBlock", ArgumentForm::None},
    {"setIndex", ArgumentForm::None},
    {"putOperation", ArgumentForm::None},
    {"setTransactionSet", ArgumentForm::None},
    {"putType", ArgumentForm::None},
    {"putNumber", ArgumentForm::None},
    {"putBlockKind", ArgumentForm::None},
    {"putUnit", ArgumentForm::None},
    {"setReread", ArgumentForm::None},
};
// The check only catches a missing or extra row. Because formOf indexes the table by the code's
// integer value, a row placed out of order still compiles and silently gives the wrong name and
// argument form.
static_assert(std::size(kCallForms) == static_cast<size_t>(CDDCallCode::setReread) + 1,
              "one form per call code");

// Any code whose value falls outside the table, including one that converts to a huge size_t,
// yields nullptr. The callers then fall back to "unknownCall" with no argument.
const CallForm* formOf(CDDCallCode code) {
    const auto index = static_cast<size_t>(code);
    return index < std::size(kCallForms) ? &kCallForms[index] : nullptr;
}

// Only flags that are on are listed, as ascending numbers from 0 to 63. A flag that was put but is
// off is left out, so when anyPut is true but no flag is on, the key is written with an empty
// array.
void writeClass(JsonWriter& out, const char* key, const CDDClassFlags& flags) {
    if (!flags.anyPut()) return;
    out.key(key);
    out.beginArray();
    for (int i = 0; i < 64; ++i)
        if (flags.isOn(i)) out.value(i);
    out.endArray();
}

}  // namespace

// ------------------------------------------------------------------ calls

const char* CDDCall::name() const {
    // Falls back to "unknownCall" for a code with no table row, so a caller building text never
    // receives a null name.
    const CallForm* form = formOf(code);
    return form != nullptr ? form->name : "unknownCall";
}

// Builds the call's text from its form. None gives the bare name and ignores argument and on.
// FlagAndValue gives name, number and true or false, so putClassInfo with argument 3 and on false
// gives "putClassInfo 3 false". Range and Value give name and number only, for example
// "putMinValues 2". An unknown code is treated as None and gives "unknownCall".
std::string CDDCall::text() const {
    const CallForm* form = formOf(code);
    const char* value = on ? "true" : "false";
    // The longest name that takes an argument is 16 characters. Adding an int of up to 11
    // characters and "false" stays well inside 64 bytes.
    char buffer[64];
    int length = 0;
    switch (form != nullptr ? form->argument : ArgumentForm::None) {
        case ArgumentForm::None: return name();
        case ArgumentForm::FlagAndValue:
            length = std::snprintf(buffer, sizeof buffer, "%s %d %s", name(), static_cast<int>(argument), value);
            break;
        case ArgumentForm::HandlingAndValue:
            // The read and write handlings print as words, for example "putHandling read true".
            // Any other handling value prints as its number, for example "putHandling 5 false".
            if (argument == handlingRead || argument == handlingWrite)
                length = std::snprintf(buffer, sizeof buffer, "%s %s %s", name(),
                                       argument == handlingRead ? "read" : "write", value);
            else
                length = std::snprintf(buffer, sizeof buffer, "%s %d %s", name(), static_cast<int>(argument), value);
            break;
        case ArgumentForm::Range:
        case ArgumentForm::Value:
            length = std::snprintf(buffer, sizeof buffer, "%s %d", name(), static_cast<int>(argument));
            break;
    }
    // A negative snprintf result, which signals an encoding error, gives an empty string instead
    // of a negative length.
    return std::string(buffer, static_cast<size_t>(length > 0 ? length : 0));
}

// A null record means recording is off, and the call is dropped without effect. Otherwise the call
// is appended by value at the end, so the list keeps call order and keeps repeated calls.
void recordCall(CDDCallList* record, CDDCall call) {
    if (record != nullptr) record->push_back(call);
}

// ------------------------------------------------------------ class flags

CDDClassFlags::CDDClassFlags() = default;
CDDClassFlags::~CDDClassFlags() = default;

// Tests one bit of the on mask. Numbers outside 0 to 63 report false instead of shifting by a
// negative or oversized amount.
bool CDDClassFlags::isOn(int flag) const { return flag >= 0 && flag < 64 && (on_ >> flag & 1U) != 0; }
// Runs the same test on the put mask. Together with isOn this tells a flag that was put off (isOn
// false, wasPut true) from one that was never put (both false).
bool CDDClassFlags::wasPut(int flag) const { return flag >= 0 && flag < 64 && (put_ >> flag & 1U) != 0; }

CDDVariableClass::~CDDVariableClass() = default;
CDDMethodClass::~CDDMethodClass() = default;

// ------------------------------------------------------------ enumerators

CDDEnumerator::CDDEnumerator() = default;
CDDEnumerator::~CDDEnumerator() = default;
CDDBitEnumerator::CDDBitEnumerator(ddlong mask) : mask_(mask) {}
CDDBitEnumerator::~CDDBitEnumerator() = default;
CDDDedicatedValue::CDDDedicatedValue(const CDDCommonVariant& value) : value_(value) {}
CDDDedicatedValue::~CDDDedicatedValue() = default;
CDDEnumeratorSet::~CDDEnumeratorSet() = default;
CDDBitEnumeratorSet::~CDDBitEnumeratorSet() = default;
CDDDedicatedValueSet::~CDDDedicatedValueSet() = default;

// ------------------------------------------------------------------ type

CDDType::CDDType(enumDDVariableType type) : type_(type) {}
CDDType::CDDType(const CDDType&) = default;
CDDType::~CDDType() = default;

// Opens and closes its own object, unlike the object describers, and always starts with "code",
// the type's integer value. Every other key appears only when its attribute was set, in the fixed
// order below.
void CDDType::describe(JsonWriter& out) const {
    out.beginObject();
    out.key("code");
    out.value(static_cast<int>(type_));
    if (size_) {
        out.key("size");
        out.value(*size_);
    }
    if (scalingFactor_) {
        out.key("scalingFactor");
        out.value(*scalingFactor_);
    }
    writeText(out, "displayFormat", displayFormat_);
    writeText(out, "editFormat", editFormat_);
    if (maxRangeNo_) {
        out.key("maxRangeNo");
        out.value(*maxRangeNo_);
    }
    // Range numbers become object keys as decimal strings, in ascending order because std::map
    // iterates sorted. For example, an Int 5 for range 0 and a Long 9 for range 2 give
    // {"0":{"int":5},"2":{"long":9}}. An empty map writes no key.
    auto ranges = [&out](const char* key, const std::map<int, CDDCommonVariant>& values) {
        if (values.empty()) return;
        out.key(key);
        out.beginObject();
        for (const auto& [range, value] : values) {
            out.key(std::to_string(range));
            out.value(value);
        }
        out.endObject();
    };
    ranges("minValues", minValues_);
    ranges("maxValues", maxValues_);
    if (defaultValue_) {
        out.key("defaultValue");
        out.value(*defaultValue_);
    }
    if (maxEnumIndex_) {
        out.key("maxEnumIndex");
        out.value(*maxEnumIndex_);
    }
    if (maxBitEnumIndex_) {
        out.key("maxBitEnumIndex");
        out.value(*maxBitEnumIndex_);
    }
    // Each enumerator becomes an object with its value and, when set, its description and help. A
    // set with no entries writes no key, unlike the action lists in writeDefinitions.
    if (enumerators_.getCount() > 0) {
        out.key("enumeratorSet");
        out.beginArray();
        for (const auto& e : enumerators_.entries()) {
            out.beginObject();
            out.key("value");
            out.value(e.getValue());
            writeText(out, "description", e.description());
            writeText(out, "help", e.help());
            out.endObject();
        }
        out.endArray();
    }
    if (bitEnumerators_.getCount() > 0) {
        out.key("bitEnumeratorSet");
        out.beginArray();
        for (const auto& e : bitEnumerators_.entries()) {
            out.beginObject();
            out.key("mask");
            out.value(e.getMask());
            writeText(out, "description", e.description());
            writeText(out, "help", e.help());
            // Only bit enumerators that carry a method get a "method" key; the others leave it
            // out.
            if (e.method()) {
                out.key("method");
                out.value(*e.method());
            }
            out.endObject();
        }
        out.endArray();
    }
    if (dedicatedValues_.getCount() > 0) {
        out.key("dedicatedValues");
        out.beginArray();
        for (const auto& e : dedicatedValues_.entries()) {
            out.beginObject();
            out.key("value");
            out.value(e.getValue());
            writeText(out, "description", e.description());
            writeText(out, "help", e.help());
            out.endObject();
        }
        out.endArray();
    }
    out.endObject();
}

// ------------------------------------------------------ command records

CDDIndex::CDDIndex(ddlong index) : index_(index) {}
CDDIndex::~CDDIndex() = default;
CDDReference::CDDReference() = default;
CDDReference::CDDReference(const CDDReference&) = default;
CDDReference::CDDReference(CDDReference&&) noexcept = default;
CDDReference& CDDReference::operator=(const CDDReference&) = default;
CDDReference& CDDReference::operator=(CDDReference&&) noexcept = default;
CDDReference::~CDDReference() = default;

CDDDataItem::CDDDataItem() = default;
CDDDataItem::CDDDataItem(const CDDDataItem&) = default;
CDDDataItem::CDDDataItem(CDDDataItem&&) noexcept = default;
CDDDataItem& CDDDataItem::operator=(const CDDDataItem&) = default;
CDDDataItem& CDDDataItem::operator=(CDDDataItem&&) noexcept = default;
CDDDataItem::~CDDDataItem() = default;

// Every key here is optional, so an item with nothing set is written as {}. The reference appears
// only when it names a definition.
void CDDDataItem::describe(JsonWriter& out) const {
    out.beginObject();
    if (kind_) {
        out.key("kind");
        out.value(static_cast<int>(*kind_));
    }
    if (reference_.definition()) {
        out.key("reference");
        out.value(*reference_.definition());
    }
    if (mask_) {
        out.key("mask");
        out.value(*mask_);
    }
    if (constantValue_) {
        out.key("constantValue");
        out.value(*constantValue_);
    }
    out.endObject();
}

CDDDataItemList::CDDDataItemList() = default;
CDDDataItemList::CDDDataItemList(const CDDDataItemList&) = default;
CDDDataItemList::~CDDDataItemList() = default;
// Both ddlong arguments are ignored. Items are appended in call order with no duplicate check.
void CDDDataItemList::Add(const CDDDataItem& item, ddlong, ddlong) { items_.push_back(item); }
void CDDDataItemList::Add(CDDDataItem&& item, ddlong, ddlong) { items_.push_back(std::move(item)); }
// A zero or negative count is ignored instead of being converted to a huge unsigned size.
void CDDDataItemList::reserve(int count) {
    if (count > 0) items_.reserve(static_cast<size_t>(count));
}

CDDTransaction::CDDTransaction(int number) : number_(number) {}
// Request and reply are deep copied through copyOf, so the new transaction owns lists of its own.
CDDTransaction::CDDTransaction(const CDDTransaction& other)
    : CDDRoot(other), number_(other.number_), request_(copyOf(other.request_)), reply_(copyOf(other.reply_)) {}
CDDTransaction::CDDTransaction(CDDTransaction&&) noexcept = default;
// Both copies are made before any member changes, so if copying one list throws, this transaction
// keeps its old number, request and reply. Assigning an object to itself does nothing.
CDDTransaction& CDDTransaction::operator=(const CDDTransaction& other) {
    if (this != &other) {
        auto request = copyOf(other.request_);
        auto reply = copyOf(other.reply_);
        number_ = other.number_;
        request_ = std::move(request);
        reply_ = std::move(reply);
    }
    return *this;
}
CDDTransaction& CDDTransaction::operator=(CDDTransaction&&) noexcept = default;
CDDTransaction::~CDDTransaction() = default;

// The request and reply keys appear only when those lists exist. An existing but empty list writes
// an empty array. Each item is written as its own object, in list order.
void CDDTransaction::describe(JsonWriter& out) const {
    out.beginObject();
    out.key("number");
    out.value(number_);
    auto items = [&out](const char* key, const CDDDataItemList* list) {
        if (!list) return;
        out.key(key);
        out.beginArray();
        for (const auto& item : list->items()) item.describe(out);
        out.endArray();
    };
    items("request", request_.get());
    items("reply", reply_.get());
    out.endObject();
}

CDDTransactionSet::CDDTransactionSet() = default;
CDDTransactionSet::CDDTransactionSet(const CDDTransactionSet&) = default;
CDDTransactionSet::~CDDTransactionSet() = default;
// Transactions are appended in call order, and two with the same number are both kept.
void CDDTransactionSet::Insert(const CDDTransaction& transaction) { transactions_.push_back(transaction); }
void CDDTransactionSet::Insert(CDDTransaction&& transaction) { transactions_.push_back(std::move(transaction)); }

// ----------------------------------------------------------------- menus

CDDMenuItem::CDDMenuItem() = default;
CDDMenuItem::CDDMenuItem(const CDDDefinition& definition) : definition_(definition) {}
CDDMenuItem::CDDMenuItem(const CDDMenuItem&) = default;
CDDMenuItem::CDDMenuItem(CDDMenuItem&&) noexcept = default;
CDDMenuItem& CDDMenuItem::operator=(const CDDMenuItem&) = default;
CDDMenuItem& CDDMenuItem::operator=(CDDMenuItem&&) noexcept = default;
CDDMenuItem::~CDDMenuItem() = default;

// An existing entry is updated in place, so each qualification appears at most once and stays in
// the order it was first put. Putting one off keeps its entry with false rather than removing it.
void CDDMenuItem::putQualification(enumDDMenuItemQualificationType qualification, bool on) {
    for (auto& q : qualifications_)
        if (q.first == qualification) {
            q.second = on;
            return;
        }
    qualifications_.emplace_back(qualification, on);
}

// Only qualifications that are on are listed. If every one was put off, the key is still written,
// with an empty array.
void CDDMenuItem::describe(JsonWriter& out) const {
    out.beginObject();
    if (definition_) {
        out.key("definition");
        out.value(*definition_);
    }
    if (!qualifications_.empty()) {
        out.key("qualification");
        out.beginArray();
        for (const auto& q : qualifications_)
            if (q.second) out.value(static_cast<int>(q.first));
        out.endArray();
    }
    writeText(out, "description", description_);
    writeText(out, "help", help_);
    out.endObject();
}

CDDMenuItemList::CDDMenuItemList() = default;
CDDMenuItemList::CDDMenuItemList(const CDDMenuItemList&) = default;
CDDMenuItemList::~CDDMenuItemList() = default;
void CDDMenuItemList::Add(const CDDMenuItem& item, ddlong, ddlong) { items_.push_back(item); }
void CDDMenuItemList::Add(CDDMenuItem&& item, ddlong, ddlong) { items_.push_back(std::move(item)); }
void CDDMenuItemList::reserve(int count) {
    if (count > 0) items_.reserve(static_cast<size_t>(count));
}

// ----------------------------------------------------------- collections

CDDMember::CDDMember(CStrPP name) : name_(std::move(name)) {}
CDDMember::CDDMember(const CDDMember&) = default;
CDDMember::CDDMember(CDDMember&&) noexcept = default;
CDDMember& CDDMember::operator=(const CDDMember&) = default;
CDDMember& CDDMember::operator=(CDDMember&&) noexcept = default;
CDDMember::~CDDMember() = default;

void CDDMember::describe(JsonWriter& out) const {
    out.beginObject();
    out.key("name");
    out.value(name_);
    if (definition_) {
        out.key("definition");
        out.value(*definition_);
    }
    writeText(out, "description", description_);
    writeText(out, "help", help_);
    out.endObject();
}

CDDMemberSet::CDDMemberSet() = default;
CDDMemberSet::CDDMemberSet(const CDDMemberSet&) = default;
CDDMemberSet::~CDDMemberSet() = default;
void CDDMemberSet::Add(const CDDMember& member) { members_.push_back(member); }
void CDDMemberSet::Add(CDDMember&& member) { members_.push_back(std::move(member)); }
void CDDMemberSet::reserve(int count) {
    if (count > 0) members_.reserve(static_cast<size_t>(count));
}
// A linear search that returns the first member with an equal name, or nullptr. The pointer refers
// into the set's own storage, so a later Add or reserve may invalidate it.
CDDMember* CDDMemberSet::getItem(const CStrPP& name) {
    for (auto& m : members_)
        if (m.getName() == name) return &m;
    return nullptr;
}

// ---------------------------------------------------------------- objects

CDDObject::CDDObject(const CDDDefinition& definition) : definition_(definition) {}
// The call record is deep copied, so calls recorded on the copy go to its own list and never
// appear in the source's.
CDDObject::CDDObject(const CDDObject& other)
    : CDDRoot(other),
      definition_(other.definition_),
      attributesAvailable_(other.attributesAvailable_),
      record_(copyOf(other.record_)) {}
// Example: when this object records calls and the source does not, record_ becomes null and
// linkParts runs again against that state. When both record, only the contents are copied and no
// relinking is needed.
CDDObject& CDDObject::operator=(const CDDObject& other) {
    if (this == &other) return *this;
    definition_ = other.definition_;
    attributesAvailable_ = other.attributesAvailable_;
    // The record object stays where the parts are linked to it, unless it
    // comes or goes.
    if (record_ != nullptr && other.record_ != nullptr) {
        *record_ = *other.record_;
    } else if (record_ != nullptr || other.record_ != nullptr) {
        record_ = copyOf(other.record_);
        linkParts();
    }
    return *this;
}
CDDObject::~CDDObject() = default;
const CDDDefinition* CDDObject::getcDefinition() const { return &definition_; }
CDDDefinition* CDDObject::getDefinition() { return &definition_; }

// Does nothing when recording is already in the requested state, so turning it on twice keeps the
// calls recorded so far. Turning it off destroys the list and its calls; turning it on starts an
// empty list. linkParts then runs against the new record.
void CDDObject::recordCalls(bool on) {
    if (on == (record_ != nullptr)) return;
    record_ = on ? std::make_unique<CDDCallList>() : nullptr;
    linkParts();
}

// With recording off, a static empty list is returned, so callers can always iterate the result
// without a null check and keep the reference.
const CDDCallList& CDDObject::calls() const {
    static const CDDCallList none;
    return record_ != nullptr ? *record_ : none;
}

// Empties the list but leaves recording on. With recording off it does nothing.
void CDDObject::clearCalls() {
    if (record_ != nullptr) record_->clear();
}

// The base object has no parts to link. Objects with parts that hold the record, such as
// CDDVariable and CDDMethod, link them in their own linkParts.
void CDDObject::linkParts() {}

// Writes keys only, with no braces, into the object the caller has opened. The derived describers
// call it last, so "calls" and "attributesAvailable" end the object. "calls" appears only with
// recording on and at least one call recorded.
void CDDObject::describe(JsonWriter& out) const {
    if (record_ != nullptr) writeCalls(out, *record_);
    if (attributesAvailable_) {
        out.key("attributesAvailable");
        out.value(*attributesAvailable_);
    }
}

CDDVariable::CDDVariable(const CDDDefinition& definition) : CDDObjectOf(definition) {}
// Owned action lists and the type are deep copied. class_ is copied by value, and then linkParts
// points its record at this object's callRecord(), so it no longer refers to the source's record.
CDDVariable::CDDVariable(const CDDVariable& other)
    : CDDObjectOf(other),
      label_(other.label_),
      help_(other.help_),
      class_(other.class_),
      type_(copyOf(other.type_)),
      constantUnit_(other.constantUnit_),
      handlingRead_(other.handlingRead_),
      handlingWrite_(other.handlingWrite_),
      preEdit_(copyOf(other.preEdit_)),
      postEdit_(copyOf(other.postEdit_)),
      postRead_(copyOf(other.postRead_)) {
    linkParts();
}
CDDVariable::~CDDVariable() = default;

// Points the class flags and, when present, the type at this object's callRecord(). It runs from
// the copy constructor, and again whenever the record is created or removed.
void CDDVariable::linkParts() {
    class_.record_.record = callRecord();
    if (type_) type_->linkTo(callRecord());
}

void CDDVariable::setPreEditActions(CDDDefinitionList* list) { adopt(preEdit_, list, CDDCallCode::setPreEditActions); }

void CDDVariable::setPostEditActions(CDDDefinitionList* list) { adopt(postEdit_, list, CDDCallCode::setPostEditActions); }

void CDDVariable::setPostReadActions(CDDDefinitionList* list) { adopt(postRead_, list, CDDCallCode::setPostReadActions); }

// Only the read and write handlings are stored. Any other handling value changes no field, but it
// is still recorded as a putHandling call with its on flag.
void CDDVariable::putHandling(enumDDVariableHandlingType handling, bool on) {
    if (handling == handlingRead)
        handlingRead_ = on;
    else if (handling == handlingWrite)
        handlingWrite_ = on;
    record(CDDCallCode::putHandling, handling, on);
}

// Keys go into the caller's object. The handling object lists only what was put: if only write was
// put to false, the output is "handling":{"write":false}. It is left out when neither was put. The
// base keys come last.
void CDDVariable::describe(JsonWriter& out) const {
    writeText(out, "label", label_);
    writeText(out, "help", help_);
    writeClass(out, "class", class_);
    if (type_) {
        out.key("type");
        type_->describe(out);
    }
    writeText(out, "constantUnit", constantUnit_);
    if (handlingRead_ || handlingWrite_) {
        out.key("handling");
        out.beginObject();
        if (handlingRead_) {
            out.key("read");
            out.value(*handlingRead_);
        }
        if (handlingWrite_) {
            out.key("write");
            out.value(*handlingWrite_);
        }
        out.endObject();
    }
    writeDefinitions(out, "preEditActions", preEdit_.get());
    writeDefinitions(out, "postEditActions", postEdit_.get());
    writeDefinitions(out, "postReadActions", postRead_.get());
    CDDObject::describe(out);
}

CDDBlock::CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind) : CDDObjectOf(definition), blockKind_(kind) {}
CDDBlock::CDDBlock(const CDDBlock& other) = default;
CDDBlock& CDDBlock::operator=(const CDDBlock& other) = default;
CDDBlock::~CDDBlock() = default;

// blockKind is always written, since the constructor sets it. Type and number are written only
// when set. The base keys come last.
void CDDBlock::describe(JsonWriter& out) const {
    if (type_) {
        out.key("type");
        out.value(static_cast<int>(*type_));
    }
    if (number_) {
        out.key("number");
        out.value(*number_);
    }
    out.key("blockKind");
    out.value(static_cast<int>(blockKind_));
    CDDObject::describe(out);
}

CDDCommand::CDDCommand(const CDDDefinition& definition) : CDDObjectOf(definition) {}
CDDCommand::CDDCommand(const CDDCommand& other)
    : CDDObjectOf(other),
      block_(copyOf(other.block_)),
      index_(copyOf(other.index_)),
      operation_(other.operation_),
      transactions_(copyOf(other.transactions_)) {}
CDDCommand::~CDDCommand() = default;

// Stores its own copy with recording turned off, which discards any calls copied from the given
// block. It then records putBlock on the command itself.
void CDDCommand::putBlock(const CDDBlock& block) {
    auto copy = std::make_unique<CDDBlock>(block);
    copy->recordCalls(false);
    block_ = std::move(copy);
    record(CDDCallCode::putBlock);
}

void CDDCommand::setIndex(CDDIndex* index) { adopt(index_, index, CDDCallCode::setIndex); }

void CDDCommand::setTransactionSet(CDDTransactionSet* set) { adopt(transactions_, set, CDDCallCode::setTransactionSet); }

// The block becomes a nested object: its definition under "name", followed by the block's own
// keys. The braces are opened here because CDDBlock::describe writes none of its own.
void CDDCommand::describe(JsonWriter& out) const {
    if (block_) {
        out.key("block");
        out.beginObject();
        out.key("name");
        out.value(*block_->getcDefinition());
        block_->describe(out);
        out.endObject();
    }
    if (index_) {
        out.key("index");
        out.value(index_->getIndex());
    }
    if (operation_) {
        out.key("operation");
        out.value(static_cast<int>(*operation_));
    }
    if (transactions_) {
        out.key("transactionSet");
        out.beginArray();
        // Transactions are written in index order from 0 to getCount() - 1, each as its own
        // object.
        for (int i = 0; i < transactions_->getCount(); ++i) transactions_->getAt(i).describe(out);
        out.endArray();
    }
    CDDObject::describe(out);
}

CDDMenu::CDDMenu(const CDDDefinition& definition) : CDDObjectOf(definition) {}
CDDMenu::CDDMenu(const CDDMenu& other)
    : CDDObjectOf(other),
      access_(other.access_),
      label_(other.label_),
      help_(other.help_),
      items_(copyOf(other.items_)),
      preRead_(copyOf(other.preRead_)),
      postRead_(copyOf(other.postRead_)),
      preWrite_(copyOf(other.preWrite_)),
      postWrite_(copyOf(other.postWrite_)) {}
CDDMenu::~CDDMenu() = default;

void CDDMenu::setMenuItems(CDDMenuItemList* list) { adopt(items_, list, CDDCallCode::setMenuItems); }

void CDDMenu::setPreReadActions(CDDDefinitionList* list) { adopt(preRead_, list, CDDCallCode::setPreReadActions); }

void CDDMenu::setPostReadActions(CDDDefinitionList* list) { adopt(postRead_, list, CDDCallCode::setPostReadActions); }

void CDDMenu::setPreWriteActions(CDDDefinitionList* list) { adopt(preWrite_, list, CDDCallCode::setPreWriteActions); }

void CDDMenu::setPostWriteActions(CDDDefinitionList* list) { adopt(postWrite_, list, CDDCallCode::setPostWriteActions); }

// Keys go into the caller's object in a fixed order, each only when set: access, label, help, the
// four action lists, then the menu items. The base keys come last.
void CDDMenu::describe(JsonWriter& out) const {
    if (access_) {
        out.key("access");
        out.value(static_cast<int>(*access_));
    }
    writeText(out, "label", label_);
    writeText(out, "help", help_);
    writeDefinitions(out, "preReadActions", preRead_.get());
    writeDefinitions(out, "postReadActions", postRead_.get());
    writeDefinitions(out, "preWriteActions", preWrite_.get());
    writeDefinitions(out, "postWriteActions", postWrite_.get());
    if (items_) {
        out.key("menuItems");
        out.beginArray();
        // Menu items are written in index order, each as its own object, with only its
        // qualifications that are on.
        for (int i = 0; i < items_->getCount(); ++i) items_->getAt(i).describe(out);
        out.endArray();
    }
    CDDObject::describe(out);
}

CDDMethod::CDDMethod(const CDDDefinition& definition) : CDDObjectOf(definition) {}
// The class flags are copied and then relinked to this method's own call record, in the same way
// as CDDVariable.
CDDMethod::CDDMethod(const CDDMethod& other)
    : CDDObjectOf(other),
      access_(other.access_),
      class_(other.class_),
      label_(other.label_),
      help_(other.help_),
      validity_(other.validity_) {
    linkParts();
}
CDDMethod& CDDMethod::operator=(const CDDMethod& other) = default;
CDDMethod::~CDDMethod() = default;

// Points the class flags' record at this object's callRecord().
void CDDMethod::linkParts() { class_.record_.record = callRecord(); }

void CDDMethod::describe(JsonWriter& out) const {
    if (access_) {
        out.key("access");
        out.value(static_cast<int>(*access_));
    }
    writeClass(out, "class", class_);
    writeText(out, "label", label_);
    writeText(out, "help", help_);
    if (validity_) {
        out.key("validity");
        out.value(*validity_);
    }
    CDDObject::describe(out);
}

CDDCollection::CDDCollection(const CDDDefinition& definition) : CDDObjectOf(definition) {}
// The member set is deep copied, so adding to the copy's set leaves the source's set unchanged.
CDDCollection::CDDCollection(const CDDCollection& other)
    : CDDObjectOf(other), label_(other.label_), members_(copyOf(other.members_)) {}
CDDCollection::~CDDCollection() = default;

void CDDCollection::setMemberSet(CDDMemberSet* set) { adopt(members_, set, CDDCallCode::setMemberSet); }

void CDDCollection::describe(JsonWriter& out) const {
    writeText(out, "label", label_);
    if (members_) {
        out.key("memberSet");
        out.beginArray();
        // Members are written in index order, each with its name first and its optional keys
        // after.
        for (int i = 0; i < members_->getCount(); ++i) members_->getAt(i).describe(out);
        out.endArray();
    }
    CDDObject::describe(out);
}

CDDUnit::CDDUnit(const CDDDefinition& definition) : CDDObjectOf(definition) {}
// The reread set is deep copied, while unit_ is copied by value.
CDDUnit::CDDUnit(const CDDUnit& other) : CDDObjectOf(other), unit_(other.unit_), reread_(copyOf(other.reread_)) {}
CDDUnit::~CDDUnit() = default;

void CDDUnit::setReread(CDDVariableDefinitionSet* set) { adopt(reread_, set, CDDCallCode::setReread); }

// The unit is written only when set, then the reread list under writeDefinitions' rules, then the
// base keys.
void CDDUnit::describe(JsonWriter& out) const {
    if (unit_) {
        out.key("unit");
        out.value(*unit_);
    }
    writeDefinitions(out, "reread", reread_.get());
    CDDObject::describe(out);
}

// Defines the constructor from a definition, the copy constructor and the destructor for a kind
// with no attributes of its own. None of these kinds gets a describe override here.
#define DDMODEL_PLAIN_OBJECT_IMPL(Name)                                  \
    Name::Name(const CDDDefinition& definition) : CDDObjectOf(definition) {} \
    Name::Name(const Name& other) = default;                             \
    Name::~Name() = default;

DDMODEL_PLAIN_OBJECT_IMPL(CDDEditDisplay)
DDMODEL_PLAIN_OBJECT_IMPL(CDDRefresh)
DDMODEL_PLAIN_OBJECT_IMPL(CDDWriteAsOne)
DDMODEL_PLAIN_OBJECT_IMPL(CDDArray)
DDMODEL_PLAIN_OBJECT_IMPL(CDDItemArray)
DDMODEL_PLAIN_OBJECT_IMPL(CDDConnection)
DDMODEL_PLAIN_OBJECT_IMPL(CDDRecord)
DDMODEL_PLAIN_OBJECT_IMPL(CDDVariableList)
DDMODEL_PLAIN_OBJECT_IMPL(CDDResponseCodes)

CDDObject* newObjectOfKind(const CDDDefinition& definition) {
    // Chooses the object type from the definition's kind and returns a new heap object that the
    // caller must delete. A kind not listed here gives nullptr.
    switch (definition.getKind()) {
        case objectKindVariable: return new CDDVariable(definition);
        case objectKindCommand: return new CDDCommand(definition);
        case objectKindMenu: return new CDDMenu(definition);
        case objectKindEditDisplay: return new CDDEditDisplay(definition);
        case objectKindMethod: return new CDDMethod(definition);
        case objectKindRefresh: return new CDDRefresh(definition);
        case objectKindUnit: return new CDDUnit(definition);
        case objectKindWriteAsOne: return new CDDWriteAsOne(definition);
        case objectKindArray: return new CDDArray(definition);
        case objectKindCollection: return new CDDCollection(definition);
        case objectKindItemArray: return new CDDItemArray(definition);
        case objectKindConnection: return new CDDConnection(definition);
        // A block made here always starts with blockKind0, whatever its definition holds.
        case objectKindBlock: return new CDDBlock(definition, blockKind0);
        case objectKindRecord: return new CDDRecord(definition);
        case objectKindVariableList: return new CDDVariableList(definition);
        case objectKindResponseCodes: return new CDDResponseCodes(definition);
    }
    return nullptr;
}
