// VariableBuilder: the one procedure that gives a variable its attributes,
// driven by the variable's row.
//
// A row holds what the device description says of the variable; where an
// attribute depends on current values of other variables, the row names a
// small function (a hook) that decides it when the builder runs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "calc/calculation.h"
#include "calc/item_id.h"
#include "calc/temp_object_list.h"
#include "items/common/condition.h"
#include "items/common/row_texts.h"
#include "items/common/value_reads.h"

// A default, minimum or maximum value as the device description writes it.
struct RowValue {
    enum class Kind : std::uint8_t { None, Int, Double, Text };
    Kind kind = Kind::None;
    int integer = 0;
    double real = 0.0;
    const char* text = nullptr;

    constexpr bool present() const { return kind != Kind::None; }
    // A text value takes its text from `texts`.
    CDDCommonVariant variant(const RowTexts& texts) const;
};

constexpr RowValue intValue(int v) { return {.kind = RowValue::Kind::Int, .integer = v}; }
constexpr RowValue doubleValue(double v) { return {.kind = RowValue::Kind::Double, .real = v}; }
constexpr RowValue textValue(const char* v) { return {.kind = RowValue::Kind::Text, .text = v}; }

struct EnumeratorRow {
    ddlong value = 0;
    const char* description = "";
    const char* help = "";
    // When set, the description is the current text value of this variable,
    // read when the enumerator is built.
    ItemId descriptionFrom = 0;
};

// One case of an enumerator selection: the entries that apply when the
// selector's value equals `value`.
struct EnumeratorCase {
    int value = 0;
    std::span<const EnumeratorRow> entries = {};
};

// Enumerators chosen by the value of one variable, read once and copied: the
// copy is compared with each case in order and the first case it equals
// applies; when none does (or no value comes) `otherwise` applies.
struct EnumeratorSelection {
    ItemId selector = 0;
    std::span<const EnumeratorCase> cases = {};
    std::span<const EnumeratorRow> otherwise = {};

    constexpr bool present() const { return selector != 0; }
};

// A part of an enumerator list that may depend on current values: a guard
// (see Guard), a run of enumerators that applies where it stands, or a
// selection among runs.
struct EnumeratorStep {
    Guard guard = {};
    std::span<const EnumeratorRow> entries = {};
    EnumeratorSelection selection = {};
};

struct BitEnumeratorRow {
    ddlong mask = 0;
    const char* description = "";
    const char* help = "";
};

struct DedicatedValueRow {
    int value = 0;
    const char* description = "";
    const char* help = "";
};

// The class flags a variable sets on, in order (at most two).
struct ClassFlags {
    enumDDVariableClassType flags[2] = {};
    int count = 0;

    constexpr ClassFlags() = default;
    constexpr ClassFlags(std::initializer_list<enumDDVariableClassType> list) {
        for (auto f : list)
            if (count < 2) flags[count++] = f;
    }
};

enum class Handling : std::uint8_t {
    None,       // no handling call at all: the object keeps what it had
    Read,       // reset, then read
    ReadWrite,  // reset, then read and write
    WriteRead,  // reset, then write and read (a handling chosen by a condition)
};



// Builders whose steps come in another order than the usual one.
enum class StepOrder : std::uint8_t {
    Usual,
    // The classes {14} first, then label, help and classes in full.
    ClassesTwice,
    // The empty label twice before the label text.
    DoubleEmptyLabel,
    // The classes before label and help.
    ClassesFirst,
    // The action lists before the handling.
    ActionsBeforeHandling,
    // The range before the device description's formats.
    RangeBeforeFormats,
};

class VariableRun;

// The parts of a variable's attributes that depend on current values.
struct VariableHooks {
    // Puts the default value in place of the row's default.
    void (*defaultValue)(VariableRun&) = nullptr;
    // Chooses the display format; the builder puts what it answers.
    const char* (*displayFormat)(VariableRun&) = nullptr;
};

struct VariableRow {
    ItemId id = 0;
    const char* label = nullptr;  // null: the empty label only
    const char* help = nullptr;   // null: no help call at all
    ClassFlags classes = {};
    enumDDVariableType type = varTypeFloat;
    int size = 0;  // 0: no size
    // The largest enumerator value or mask, or 0 (enumerated and
    // bit-enumerated variables).
    ddlong maxIndex = 0;
    RowValue defaultValue = {};
    // When present, takes the place of `defaultValue`: the default chosen by
    // a condition, read after the largest enumerator index is put.
    Choice<RowValue> defaultChoice = {};
    const char* displayFormat = nullptr;
    // When present, takes the place of `displayFormat`: the condition is
    // evaluated and the chosen text put once.
    Choice<const char*> displayFormatChoice = {};
    const char* editFormat = nullptr;
    bool editFormatFirst = false;
    RowValue minimum = {};
    RowValue maximum = {};
    std::span<const EnumeratorRow> enumerators = {};
    // Enumerators that follow current values, added after `enumerators`.
    std::span<const EnumeratorStep> enumeratorSteps = {};
    std::span<const BitEnumeratorRow> bitEnumerators = {};
    std::span<const DedicatedValueRow> dedicatedValues = {};
    const char* constantUnit = nullptr;
    Handling handling = Handling::None;
    // When present, takes the place of `handling` (reset first as well).
    Choice<Handling> handlingChoice = {};
    ItemId preEdit = 0;
    ItemId postEdit = 0;
    // When present, the post-edit method goes into the (always given) list
    // only while it holds.
    Condition postEditWhen = {};
    ItemId postRead = 0;
    StepOrder order = StepOrder::Usual;
    const VariableHooks* hooks = nullptr;
};

// One run of the variable builder: what a hook may use.
//
// The host may ask for the attributes of the same variable from inside any
// read, and that request puts a new type in place of the one this run
// fills: the type is looked up afresh after every read (type()), never held
// across one.
class VariableRun {
public:
    VariableRun(CAttributeCalculation& calc, CalculationContext context, CDDVariable& variable,
                const VariableRow& row);

    ValueReads& reads() { return reads_; }
    CDDVariable& variable() { return variable_; }
    // The variable's type as it is now.
    CDDType& type() { return *variable_.getTypeInfo(); }
    const VariableRow& row() const { return row_; }
    const CAttributeCalculation& calc() const { return calc_; }

    void addEnumerator(const EnumeratorRow& entry);
    // Adds the entries in order, with their texts made once for the list.
    void addEnumerators(std::span<const EnumeratorRow> entries);
    void putDefault(const CDDCommonVariant& value);

    // Puts the variable's attributes; when a request for the same variable
    // built it while the run waited for the host, puts them once more from
    // the answers it got, so that the variable ends as this run builds it.
    void build();

private:
    void steps();
    // With the description and help from the list's texts, entry `index`.
    void addEnumerator(const EnumeratorRow& entry, const ListTextsView& texts, std::size_t index);
    void label();
    void help();
    void classes(ClassFlags flags);
    void typeAttributes();
    void formats();
    void range();
    void lists();
    std::span<const EnumeratorRow> selected(const EnumeratorSelection& selection);
    void constantUnit();
    void handling();
    void actions();

    CAttributeCalculation& calc_;
    CDDVariable& variable_;
    const VariableRow& row_;
    const RowTexts& texts_;
    CAttributeCalculation::Build build_;
    TempObjectList temps_;
    HostAnswers answers_;
    ValueReads reads_;
};

// The constant texts of a variable's row.
void textsOf(const VariableRow& row, RowTexts& texts);

// Clears the class flags that a variable builder sets: 2, 15, 14, 9, 10, 11,
// 16, 13, 18, 12, in this order.
void resetVariableClass(CDDVariableClass* flags);
// Clears write and then read handling.
void resetVariableHandling(CDDVariable* variable);

CDDObject* buildVariable(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                         const VariableRow& row);
