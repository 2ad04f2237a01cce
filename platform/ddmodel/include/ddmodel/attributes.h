// Attribute classes: what item objects carry beside their texts.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ddmodel/base.h"
#include "ddmodel/calls.h"
#include "ddmodel/definition.h"
#include "ddmodel/strpp.h"
#include "ddmodel/variant.h"

// A set of class flags (variable or method classes). Each flag that was put
// keeps its last value; a flag never put is neither on nor off. The flags of
// a recording object record each put in the object's record ("putClassInfo
// 14 true").
class DDMODEL_API CDDClassFlags : public CDDRoot {
public:
    // Starts with no flag put, so anyPut() is false and onMask() is 0.
    CDDClassFlags();
    ~CDDClassFlags() override;
    bool isOn(int flag) const;
    bool wasPut(int flag) const;
    // True once any flag from 0 to 63 has been put, whatever its value. A put outside that range
    // returns before put_ changes, so it does not count.
    bool anyPut() const { return put_ != 0; }
    // Bit i is set when flag i is on.
    std::uint64_t onMask() const { return on_; }

protected:
    // Marks the flag in put_, then sets or clears its bit in on_, then records the put. Example:
    // put(14, true) and then put(14, false) leave bit 14 (0x4000) set in put_ and clear in on_,
    // and two putClassInfo calls are recorded.
    void put(int flag, bool on) {
        // The check must come before the shift: shifting a 64-bit value by a negative count or by
        // 64 or more is undefined. A rejected flag changes no mask and is not recorded.
        if (flag < 0 || flag >= 64) return;  // outside every flag set the model knows
        const std::uint64_t bit = std::uint64_t{1} << flag;
        put_ |= bit;
        // Only this flag's bit changes; every other bit of on_ keeps its value.
        on_ = on ? on_ | bit : on_ & ~bit;
        // The record entry is added after both masks change, and it carries the flag number as its
        // argument and the value in `on`.
        record_.add({.code = CDDCallCode::putClassInfo, .on = on, .argument = flag});
    }

private:
    // These classes may reach the private members, including record_, which this class never links
    // by itself.
    friend class CDDVariable;
    friend class CDDMethod;

    // Bit i is 1 only when flag i was last put on. A never-put flag also reads 0 here, so telling
    // off from never put needs put_ as well.
    std::uint64_t on_ = 0;
    // Bit i is 1 once flag i has been put. put never clears a bit, so a flag stays put for the
    // life of the object.
    std::uint64_t put_ = 0;
    CDDRecordLink record_;
};

class DDMODEL_API CDDVariableClass : public CDDClassFlags {
public:
    ~CDDVariableClass() override;
    // The enumerator's number is the bit number. Numbers the enum does not name pass through
    // unchanged, and only 0 to 63 take effect.
    void putClassInfo(enumDDVariableClassType flag, bool on) { put(flag, on); }
    bool getClassInfo(enumDDVariableClassType flag) const { return isOn(flag); }
};

class DDMODEL_API CDDMethodClass : public CDDClassFlags {
public:
    ~CDDMethodClass() override;
    void putClassInfo(enumDDMethodClass flag, bool on) { put(flag, on); }
    // Method builders pass the variable class numbers as well.
    void putClassInfo(enumDDVariableClassType flag, bool on) { put(flag, on); }
    // Both overloads of putClassInfo feed the same bit space, so a variable-class flag put here
    // reads back through the method-class number of equal value.
    bool getClassInfo(enumDDMethodClass flag) const { return isOn(flag); }
};

// One value of an enumerated type. An empty optional means a text was never put, which is
// different from a text put empty.
class DDMODEL_API CDDEnumerator : public CDDRoot {
public:
    CDDEnumerator();
    ~CDDEnumerator() override;
    CDDEnumerator(const CDDEnumerator&) = default;
    CDDEnumerator(CDDEnumerator&&) noexcept = default;
    CDDEnumerator& operator=(const CDDEnumerator&) = default;
    CDDEnumerator& operator=(CDDEnumerator&&) noexcept = default;
    // Not recorded. Only the set's Add records the value, taken from the copy stored at that
    // moment.
    void putValue(ddlong value) { value_ = value; }
    void putDescription(const CStrPP& text) { description_ = text; }
    void putHelp(const CStrPP& text) { help_ = text; }
    ddlong getValue() const { return value_; }
    // nullopt until putDescription is called; a later put replaces the text.
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }

private:
    ddlong value_ = 0;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
};

// One entry of a bit-enumerated type. Its mask is fixed at construction because no setter exists,
// and it is the number that Add records.
class DDMODEL_API CDDBitEnumerator : public CDDRoot {
public:
    explicit CDDBitEnumerator(ddlong mask);
    ~CDDBitEnumerator() override;
    CDDBitEnumerator(const CDDBitEnumerator&) = default;
    CDDBitEnumerator(CDDBitEnumerator&&) noexcept = default;
    CDDBitEnumerator& operator=(const CDDBitEnumerator&) = default;
    CDDBitEnumerator& operator=(CDDBitEnumerator&&) noexcept = default;
    void putDescription(const CStrPP& text) { description_ = text; }
    void putHelp(const CStrPP& text) { help_ = text; }
    // Copies the definition; method() stays nullopt until this is called.
    void putMethod(const CDDDefinition& method) { method_ = method; }
    ddlong getMask() const { return mask_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const std::optional<CDDDefinition>& method() const { return method_; }

private:
    ddlong mask_;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
    std::optional<CDDDefinition> method_;
};

// A named special value of a variable. The variant is fixed at construction, and its Add record
// has no numeric argument.
class DDMODEL_API CDDDedicatedValue : public CDDRoot {
public:
    explicit CDDDedicatedValue(const CDDCommonVariant& value);
    ~CDDDedicatedValue() override;
    CDDDedicatedValue(const CDDDedicatedValue&) = default;
    CDDDedicatedValue(CDDDedicatedValue&&) noexcept = default;
    CDDDedicatedValue& operator=(const CDDDedicatedValue&) = default;
    CDDDedicatedValue& operator=(CDDDedicatedValue&&) noexcept = default;
    void putDescription(const CStrPP& text) { description_ = text; }
    void putHelp(const CStrPP& text) { help_ = text; }
    const CDDCommonVariant& getValue() const { return value_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }

private:
    CDDCommonVariant value_;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
};

// What the sets of a recording variable's type information record of an
// Add: "addEnumerator 3" (its value), "addBitEnumerator 4" (its mask),
// "addDedicatedValue".
inline CDDCall addCall(const CDDEnumerator& entry) {
    // Only the code and the value are given. The designated initializers leave every other CDDCall
    // member at its default.
    return {.code = CDDCallCode::addEnumerator, .argument = entry.getValue()};
}
inline CDDCall addCall(const CDDBitEnumerator& entry) {
    // Example: an entry built with mask 4 records addBitEnumerator with argument 4.
    return {.code = CDDCallCode::addBitEnumerator, .argument = entry.getMask()};
}
// The entry is unused. Only the code is set, so the argument keeps CDDCall's default.
inline CDDCall addCall(const CDDDedicatedValue&) { return {.code = CDDCallCode::addDedicatedValue}; }

// Ordered lists whose Add copies the entry.
template <class Entry>
class CDDEntryList : public CDDRoot {
public:
    // Copies into the vector, then records. push_back may reallocate, which invalidates references
    // from getAt() or entries() taken earlier.
    void Add(const Entry& entry) {
        entries_.push_back(entry);
        // Built from the stored copy, so the record matches what the list holds.
        record_.add(addCall(entries_.back()));
    }
    // The same, for an entry its caller gives up.
    void Add(Entry&& entry) {
        // `entry` is moved from here, so the record below must read entries_.back() and not the
        // argument.
        entries_.push_back(std::move(entry));
        record_.add(addCall(entries_.back()));
    }
    // Room for `count` entries in all, so that adding them allocates once.
    void reserve(int count) {
        // `count` is the total capacity, not an increment. Zero or negative does nothing, and
        // reserve never shrinks the list.
        if (count > 0) entries_.reserve(static_cast<size_t>(count));
    }
    int getCount() const { return static_cast<int>(entries_.size()); }
    // at() checks the range: an index past the end throws std::out_of_range, and so does a
    // negative one, because it converts to a huge size_t.
    const Entry& getAt(int index) const { return entries_.at(static_cast<size_t>(index)); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    // Lets CDDType set record_.record of each of its three sets in linkTo.
    friend class CDDType;

    std::vector<Entry> entries_;
    // Where Add records. Only CDDType sets it; a list used on its own is never linked by the code
    // shown.
    CDDRecordLink record_;
};

// The three set classes add only an out-of-line destructor to the shared list template, which
// gives each an exported named type.
class DDMODEL_API CDDEnumeratorSet : public CDDEntryList<CDDEnumerator> {
public:
    ~CDDEnumeratorSet() override;
};
class DDMODEL_API CDDBitEnumeratorSet : public CDDEntryList<CDDBitEnumerator> {
public:
    ~CDDBitEnumeratorSet() override;
};
class DDMODEL_API CDDDedicatedValueSet : public CDDEntryList<CDDDedicatedValue> {
public:
    ~CDDDedicatedValueSet() override;
};

// The type description of a variable. The type information of a recording
// variable records each put, and each Add to its sets, in the variable's
// record.
class DDMODEL_API CDDType : public CDDRoot {
public:
    // The variable type is fixed for the object's life; no put changes it.
    explicit CDDType(enumDDVariableType type);
    CDDType(const CDDType&);
    ~CDDType() override;

    enumDDVariableType getType() const { return type_; }

    // Every put of a single field assigns and then records its code with argument 0. The value
    // itself is not recorded: putSize(4) records putSize with argument 0.
    void putSize(int size) { put(size_, size, CDDCallCode::putSize); }
    void putScalingFactor(double factor) { put(scalingFactor_, factor, CDDCallCode::putScalingFactor); }
    void putDisplayFormat(const CStrPP& format) { put(displayFormat_, format, CDDCallCode::putDisplayFormat); }
    void putEditFormat(const CStrPP& format) { put(editFormat_, format, CDDCallCode::putEditFormat); }
    void putMaxRangeNo(int range) { put(maxRangeNo_, range, CDDCallCode::putMaxRangeNo); }
    // Keyed by range number: putting the same range again replaces its value. The range number is
    // the recorded argument, so putMinValues(2, v) records putMinValues with argument 2. The range
    // is not checked against maxRangeNo.
    void putMinValues(int range, const CDDCommonVariant& value) {
        minValues_[range] = value;
        record(CDDCallCode::putMinValues, range);
    }
    void putMaxValues(int range, const CDDCommonVariant& value) {
        maxValues_[range] = value;
        record(CDDCallCode::putMaxValues, range);
    }
    void putDefaultValue(const CDDCommonVariant& value) { put(defaultValue_, value, CDDCallCode::putDefaultValue); }
    void putMaxEnumIndex(ddlong index) { put(maxEnumIndex_, index, CDDCallCode::putMaxEnumIndex); }
    void putMaxBitEnumIndex(ddlong index) { put(maxBitEnumIndex_, index, CDDCallCode::putMaxBitEnumIndex); }

    // These point into this object, so they are valid only while the type lives. Adds made through
    // them record into whatever record linkTo last set.
    CDDEnumeratorSet* getEnumeratorSet() { return &enumerators_; }
    CDDBitEnumeratorSet* getBitEnumeratorSet() { return &bitEnumerators_; }
    CDDDedicatedValueSet* getDedicatedValues() { return &dedicatedValues_; }
    const CDDEnumeratorSet& enumerators() const { return enumerators_; }
    const CDDBitEnumeratorSet& bitEnumerators() const { return bitEnumerators_; }
    const CDDDedicatedValueSet& dedicatedValues() const { return dedicatedValues_; }

    // Each optional stays empty until its put is called, which lets a reader tell unset from zero.
    const std::optional<int>& size() const { return size_; }
    const std::optional<double>& scalingFactor() const { return scalingFactor_; }
    const std::optional<CStrPP>& displayFormat() const { return displayFormat_; }
    const std::optional<CStrPP>& editFormat() const { return editFormat_; }
    const std::optional<int>& maxRangeNo() const { return maxRangeNo_; }
    const std::map<int, CDDCommonVariant>& minValues() const { return minValues_; }
    const std::map<int, CDDCommonVariant>& maxValues() const { return maxValues_; }
    const std::optional<CDDCommonVariant>& defaultValue() const { return defaultValue_; }
    const std::optional<ddlong>& maxEnumIndex() const { return maxEnumIndex_; }
    const std::optional<ddlong>& maxBitEnumIndex() const { return maxBitEnumIndex_; }

    void describe(JsonWriter& out) const;

private:
    friend class CDDVariable;
    // Every entry carries the same code-and-argument shape; `on` keeps CDDCall's default.
    void record(CDDCallCode code, std::int32_t argument = 0) { record_.add({.code = code, .argument = argument}); }
    template <class Field, class Value>
    void put(Field& field, const Value& value, CDDCallCode code) {
        field = value;
        record(code);
    }
    // Links the type and its sets to `record` (null: unlinks them).
    void linkTo(CDDCallList* record) {
        record_.record = record;
        enumerators_.record_.record = record;
        bitEnumerators_.record_.record = record;
        dedicatedValues_.record_.record = record;
    }

    enumDDVariableType type_;
    std::optional<int> size_;
    std::optional<double> scalingFactor_;
    std::optional<CStrPP> displayFormat_;
    std::optional<CStrPP> editFormat_;
    std::optional<int> maxRangeNo_;
    // Ordered by range number; a range appears only once it has been put.
    std::map<int, CDDCommonVariant> minValues_;
    std::map<int, CDDCommonVariant> maxValues_;
    std::optional<CDDCommonVariant> defaultValue_;
    std::optional<ddlong> maxEnumIndex_;
    std::optional<ddlong> maxBitEnumIndex_;
    // Members, not pointers: the pointers from getEnumeratorSet and its siblings stay valid for as
    // long as the type lives.
    CDDEnumeratorSet enumerators_;
    CDDBitEnumeratorSet bitEnumerators_;
    CDDDedicatedValueSet dedicatedValues_;
    CDDRecordLink record_;
};

// Command addressing and transactions.
class DDMODEL_API CDDIndex : public CDDRoot {
public:
    // The index is fixed at construction and has no setter.
    explicit CDDIndex(ddlong index);
    ~CDDIndex() override;
    ddlong getIndex() const { return index_; }

private:
    ddlong index_;
};

class DDMODEL_API CDDReference : public CDDRoot {
public:
    CDDReference();
    CDDReference(const CDDReference&);
    CDDReference(CDDReference&&) noexcept;
    CDDReference& operator=(const CDDReference&);
    CDDReference& operator=(CDDReference&&) noexcept;
    ~CDDReference() override;
    void putDefinition(const CDDDefinition& definition) { definition_ = definition; }
    // Moves the definition in, so the caller's object is left moved from.
    void putDefinition(CDDDefinition&& definition) { definition_ = std::move(definition); }
    const std::optional<CDDDefinition>& definition() const { return definition_; }

private:
    std::optional<CDDDefinition> definition_;
};

// A request or reply entry: either a constant value or a reference, with an optional mask. The
// reference is always present as an object, but its definition may be empty.
class DDMODEL_API CDDDataItem : public CDDRoot {
public:
    CDDDataItem();
    CDDDataItem(const CDDDataItem&);
    CDDDataItem(CDDDataItem&&) noexcept;
    CDDDataItem& operator=(const CDDDataItem&);
    CDDDataItem& operator=(CDDDataItem&&) noexcept;
    ~CDDDataItem() override;

    void putKind(enumDDDataItemType kind) { kind_ = kind; }
    // Points into this item. Editing through it changes only this object, not copies made from it.
    CDDReference* getReference() { return &reference_; }
    // For example statusQualityMask (0xFC) or statusLimitMask (0x03) from base.h select parts of a
    // status byte.
    void putMask(ddlong mask) { mask_ = mask; }
    void putConstantValue(const CDDCommonVariant& value) { constantValue_ = value; }

    const std::optional<enumDDDataItemType>& kind() const { return kind_; }
    const CDDReference& reference() const { return reference_; }
    const std::optional<ddlong>& mask() const { return mask_; }
    const std::optional<CDDCommonVariant>& constantValue() const { return constantValue_; }

    void describe(JsonWriter& out) const;

private:
    std::optional<enumDDDataItemType> kind_;
    CDDReference reference_;
    std::optional<ddlong> mask_;
    std::optional<CDDCommonVariant> constantValue_;
};

// The two long arguments of Add are recorded with each entry.
class DDMODEL_API CDDDataItemList : public CDDRoot {
public:
    CDDDataItemList();
    CDDDataItemList(const CDDDataItemList&);
    ~CDDDataItemList() override;
    void Add(const CDDDataItem& item, ddlong first, ddlong second);
    // The same, for an item its caller gives up.
    void Add(CDDDataItem&& item, ddlong first, ddlong second);
    // Room for `count` items in all, so that adding them allocates once.
    void reserve(int count);
    int getCount() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range for a negative index or one at or past getCount().
    const CDDDataItem& getAt(int index) const { return items_.at(static_cast<size_t>(index)); }
    const std::vector<CDDDataItem>& items() const { return items_; }

private:
    std::vector<CDDDataItem> items_;
};

class DDMODEL_API CDDTransaction : public CDDRoot {
public:
    explicit CDDTransaction(int number);
    CDDTransaction(const CDDTransaction&);
    CDDTransaction(CDDTransaction&&) noexcept;
    CDDTransaction& operator=(const CDDTransaction&);
    CDDTransaction& operator=(CDDTransaction&&) noexcept;
    ~CDDTransaction() override;

    int getNumber() const { return number_; }
    // Take ownership of the list (setting the list already held changes
    // nothing).
    void setRequest(CDDDataItemList* list) {
        // The comparison matters: reset() with the pointer already held would delete that list and
        // keep a dangling pointer. Passing null frees the held list. Any other pointer must come
        // from new, since the default deleter frees it.
        if (list != request_.get()) request_.reset(list);
    }
    // The same rule as setRequest, for the reply list.
    void setReply(CDDDataItemList* list) {
        if (list != reply_.get()) reply_.reset(list);
    }
    // Null until a list is set; the transaction keeps ownership, so callers must not delete the
    // result.
    CDDDataItemList* getRequest() { return request_.get(); }
    CDDDataItemList* getReply() { return reply_.get(); }
    const CDDDataItemList* request() const { return request_.get(); }
    const CDDDataItemList* reply() const { return reply_.get(); }

    void describe(JsonWriter& out) const;

private:
    int number_;
    // unique_ptr cannot be copied, which is why the copy operations are declared and defined out
    // of line.
    std::unique_ptr<CDDDataItemList> request_;
    std::unique_ptr<CDDDataItemList> reply_;
};

class DDMODEL_API CDDTransactionSet : public CDDRoot {
public:
    CDDTransactionSet();
    CDDTransactionSet(const CDDTransactionSet&);
    ~CDDTransactionSet() override;
    void Insert(const CDDTransaction& transaction);
    // The same, for a transaction its caller gives up.
    void Insert(CDDTransaction&& transaction);
    int getCount() const { return static_cast<int>(transactions_.size()); }
    // Throws std::out_of_range for an index outside 0 to getCount() - 1.
    const CDDTransaction& getAt(int index) const { return transactions_.at(static_cast<size_t>(index)); }

private:
    std::vector<CDDTransaction> transactions_;
};

// Menus.
class DDMODEL_API CDDMenuItem : public CDDRoot {
public:
    CDDMenuItem();
    explicit CDDMenuItem(const CDDDefinition& definition);
    CDDMenuItem(const CDDMenuItem&);
    CDDMenuItem(CDDMenuItem&&) noexcept;
    CDDMenuItem& operator=(const CDDMenuItem&);
    CDDMenuItem& operator=(CDDMenuItem&&) noexcept;
    ~CDDMenuItem() override;

    void putDefinition(const CDDDefinition& definition) { definition_ = definition; }
    void putQualification(enumDDMenuItemQualificationType qualification, bool on);
    void putDescription(const CStrPP& text) { description_ = text; }
    void putHelp(const CStrPP& text) { help_ = text; }

    // nullopt when the item was built with the default constructor and no definition was put.
    const std::optional<CDDDefinition>& definition() const { return definition_; }
    // Qualifications that were put, with their flag, in the order put.
    const std::vector<std::pair<enumDDMenuItemQualificationType, bool>>& qualifications() const {
        return qualifications_;
    }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }

    void describe(JsonWriter& out) const;

private:
    std::optional<CDDDefinition> definition_;
    // Each pair is a qualification number and its flag.
    std::vector<std::pair<enumDDMenuItemQualificationType, bool>> qualifications_;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
};

class DDMODEL_API CDDMenuItemList : public CDDRoot {
public:
    CDDMenuItemList();
    CDDMenuItemList(const CDDMenuItemList&);
    ~CDDMenuItemList() override;
    void Add(const CDDMenuItem& item, ddlong first, ddlong second);
    // The same, for an item its caller gives up.
    void Add(CDDMenuItem&& item, ddlong first, ddlong second);
    // Room for `count` items in all, so that adding them allocates once.
    void reserve(int count);
    int getCount() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range for a negative index or one at or past getCount().
    const CDDMenuItem& getAt(int index) const { return items_.at(static_cast<size_t>(index)); }

private:
    std::vector<CDDMenuItem> items_;
};

// Collections.
class DDMODEL_API CDDMember : public CDDRoot {
public:
    // Taken by value, so a caller may move a name in.
    explicit CDDMember(CStrPP name);
    CDDMember(const CDDMember&);
    CDDMember(CDDMember&&) noexcept;
    CDDMember& operator=(const CDDMember&);
    CDDMember& operator=(CDDMember&&) noexcept;
    ~CDDMember() override;

    void putDefinition(const CDDDefinition& definition) { definition_ = definition; }
    void putDescription(const CStrPP& text) { description_ = text; }
    void putHelp(const CStrPP& text) { help_ = text; }
    // Returns a copy; changing it does not rename the member.
    CStrPP getName() const { return name_; }
    // Gives an empty CStrPP when no description was put, so only description() can tell unset from
    // set to empty.
    CStrPP getDescription() const { return description_.value_or(CStrPP()); }
    // Same rule as getDescription, for the help text.
    CStrPP getHelp() const { return help_.value_or(CStrPP()); }
    const std::optional<CDDDefinition>& definition() const { return definition_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }

    void describe(JsonWriter& out) const;

private:
    CStrPP name_;
    std::optional<CDDDefinition> definition_;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
};

class DDMODEL_API CDDMemberSet : public CDDRoot {
public:
    CDDMemberSet();
    CDDMemberSet(const CDDMemberSet&);
    ~CDDMemberSet() override;
    void Add(const CDDMember& member);
    // The same, for a member its caller gives up.
    void Add(CDDMember&& member);
    // Room for `count` members in all, so that adding them allocates once.
    void reserve(int count);
    // The first member of that name, or null; the set keeps ownership.
    CDDMember* getItem(const CStrPP& name);
    int getCount() const { return static_cast<int>(members_.size()); }
    // Throws std::out_of_range for an index outside 0 to getCount() - 1.
    const CDDMember& getAt(int index) const { return members_.at(static_cast<size_t>(index)); }

private:
    // Members are stored by value, so a later Add that reallocates invalidates pointers returned
    // by getItem and references from getAt.
    std::vector<CDDMember> members_;
};
