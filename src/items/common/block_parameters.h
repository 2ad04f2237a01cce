// The standard parameters of a PROFIBUS PA block, as one shape with per-block
// data.
//
// Every block of the device carries the same standard parameters at the same
// relative indices, with the same texts:
//
//   index 0  the block header record, twelve fields (reserve, block object,
//            parent class, class, DD reference, DD revision, profile, profile
//            revision, execution time, number of parameters, index of view 1,
//            number of view lists)
//   index 1  static revision      index 2  tag        index 3  strategy
//   index 4  alert key            index 5  target mode
//   index 6  the mode record (actual, permitted and normal mode)
//   index 7  the alarm-summary record (current, unacknowledged, unreported and
//            disabled state)
//   index 8  the batch record (ID, unit, operation, phase)
//
// and every function block carries four limit alarm records (upper alarm,
// upper warning, lower warning, lower alarm), five read-only fields each.
//
// A block hands in a `StandardParameters` record (its ItemIds and what differs
// from block to block) and receives its variable and command rows, generated at
// compile time:
//
//     constexpr StandardParameters kStandard = {.block = ..., .ids = {...},
//                                               .commands = {...},
//                                               .parentClass = {...}, ...};
//     constexpr auto kVariables = [] {
//         RowArray<VariableRow, kStandardParameterVariables + std::size(kOwnRows)> rows;
//         rows.add(standardParameterVariables(kStandard));
//         for (const VariableRow& row : kOwnRows) rows.add(row);
//         return rows;
//     }();
//     ... Family{.variables = kVariables.span(), ...}
//
// and `standardParameterCommands(kStandard)` alike for the commands. The
// defaults of a `StandardParameters` record are those of a function block
// (block object 2, the modes AUTO, MAN and O/S, the four limit bits and the
// parameter modification in the alarm summaries); the record names what a
// block has otherwise.
// An ItemId of 0 leaves that parameter out (a block without a strategy or
// without a batch record) together with its commands; a command ItemId of 0
// leaves that command out. A row in `overrides`
// takes the place of the generated row with the same ItemId, for a parameter
// that a block describes differently.
//
// The alarm records work the same way: `AlarmRecords` in,
// `alarmRecordVariables` and `alarmRecordCommands` out.
//
// The texts and lists that every block shares are in block_parameter_texts.h;
// the rows point to them, and a block that needs another list hands in its
// own.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "calc/item_id.h"
#include "items/common/block_parameter_texts.h"
#include "items/common/command_builder.h"
#include "items/common/status_codes.h"
#include "items/common/variable_builder.h"

// A fixed-capacity list of rows built at compile time; `span()` is what a
// family hands in.
template <class Row, std::size_t N>
struct RowArray {
    Row rows[N] = {};
    std::size_t count = 0;

    constexpr void add(const Row& row) { rows[count++] = row; }
    template <std::size_t M>
    constexpr void add(const RowArray<Row, M>& more) {
        for (std::size_t i = 0; i < more.count; ++i) add(more.rows[i]);
    }
    constexpr std::span<const Row> span() const { return {rows, count}; }
};

// ---------------------------------------------------------------------------
// Standard parameters.

// The variables of the standard parameters, in record order.
struct StandardParameterIds {
    // Header record (index 0).
    ItemId reserve = 0;
    ItemId object = 0;
    ItemId parentClass = 0;
    ItemId blockClass = 0;
    ItemId ddReference = 0;
    ItemId ddRevision = 0;
    ItemId profile = 0;
    ItemId profileRevision = 0;
    ItemId executionTime = 0;
    ItemId numParameters = 0;
    ItemId indexView1 = 0;
    ItemId numViewLists = 0;
    // Indices 1 to 5.
    ItemId staticRevision = 0;
    ItemId tag = 0;
    ItemId strategy = 0;
    ItemId alertKey = 0;
    ItemId targetMode = 0;
    // Mode record (index 6).
    ItemId actualMode = 0;
    ItemId permittedMode = 0;
    ItemId normalMode = 0;
    // Alarm-summary record (index 7).
    ItemId currentAlarmSum = 0;
    ItemId unacknowledgedAlarmSum = 0;
    ItemId unreportedAlarmSum = 0;
    ItemId disabledAlarmSum = 0;
    // Batch record (index 8).
    ItemId batchId = 0;
    ItemId batchUnit = 0;
    ItemId batchOperation = 0;
    ItemId batchPhase = 0;
};

// The commands of the standard parameters. A command whose variable the
// block lacks is left out whatever its ItemId.
struct StandardCommandIds {
    ItemId readHeader = 0;
    ItemId readStaticRevision = 0;
    ItemId readTag = 0;
    ItemId writeTag = 0;
    ItemId readStrategy = 0;
    ItemId writeStrategy = 0;
    ItemId readAlertKey = 0;
    ItemId writeAlertKey = 0;
    ItemId readTargetMode = 0;
    ItemId writeTargetMode = 0;
    ItemId readMode = 0;
    ItemId readAlarmSum = 0;
    ItemId readBatch = 0;
    ItemId writeBatch = 0;
};

// An enumerated header field whose values differ by block (block object,
// parent class, class).
struct HeaderEnumeration {
    std::span<const EnumeratorRow> enumerators = {};
    ddlong maxIndex = 0;
    RowValue defaultValue = {};
    // Null: the standard help of the field.
    const char* help = nullptr;
};

struct StandardParameters {
    // The block item that the commands address.
    ItemId block = 0;
    StandardParameterIds ids = {};
    StandardCommandIds commands = {};

    HeaderEnumeration object = {.enumerators = block_parameters::kFunctionBlockObject, .maxIndex = 2};
    HeaderEnumeration parentClass = {};
    HeaderEnumeration blockClass = {};

    // Target, actual and normal mode offer `modes`, the permitted mode offers
    // `permittedModes`; all four default to `modeDefault`.
    std::span<const EnumeratorRow> modes = block_parameters::kModes;
    std::span<const BitEnumeratorRow> permittedModes = block_parameters::kPermittedModes;
    RowValue modeDefault = intValue(8);

    // The four alarm summaries.
    std::span<const BitEnumeratorRow> alarmSumBits = block_parameters::kLimitAlarmSumBits;
    ddlong alarmSumMaxIndex = 0x8000;
    RowValue alarmSumDefault = {};

    // Rows that take the place of the generated row of the same ItemId.
    std::span<const VariableRow> overrides = {};
};

inline constexpr std::size_t kStandardParameterVariables = 28;
inline constexpr std::size_t kStandardParameterCommands = 14;

constexpr RowArray<VariableRow, kStandardParameterVariables> standardParameterVariables(const StandardParameters& p);
constexpr RowArray<CommandRow, kStandardParameterCommands> standardParameterCommands(const StandardParameters& p);

// ---------------------------------------------------------------------------
// Limit alarm records.

// One record's five fields, in record order, and the command that reads it.
struct AlarmRecordIds {
    ItemId unacknowledged = 0;
    ItemId state = 0;
    ItemId timeStamp = 0;
    ItemId subcode = 0;
    ItemId value = 0;
    ItemId read = 0;
};

struct AlarmRecords {
    ItemId block = 0;
    // Upper alarm, upper warning, lower warning, lower alarm.
    AlarmRecordIds records[4] = {};
    // Relative index of the upper alarm record; the other three follow it.
    ddlong firstIndex = 0;
    // The type of the time-stamp field, and its size (0: none put).
    enumDDVariableType timeStampType = varType18;
    int timeStampSize = 0;
};

inline constexpr std::size_t kAlarmRecordVariables = 20;

constexpr RowArray<VariableRow, kAlarmRecordVariables> alarmRecordVariables(const AlarmRecords& a);
constexpr RowArray<CommandRow, 4> alarmRecordCommands(const AlarmRecords& a);

namespace block_parameters {

// A row with the texts, classes and handling that every standard parameter
// has; the caller adds its type.
constexpr VariableRow baseRow(ItemId id, const Texts& texts, Handling handling, ClassFlags classes = {classFlag14}) {
    return {.id = id, .label = texts.label, .help = texts.help, .classes = classes, .handling = handling};
}

constexpr VariableRow unsignedRow(ItemId id, const Texts& texts, int size, Handling handling,
                                  RowValue defaultValue = {}) {
    VariableRow row = baseRow(id, texts, handling);
    row.type = varTypeUnsigned;
    row.size = size;
    row.defaultValue = defaultValue;
    return row;
}

constexpr VariableRow enumeratedRow(ItemId id, const Texts& texts, int size, ddlong maxIndex, RowValue defaultValue,
                                    std::span<const EnumeratorRow> enumerators, Handling handling,
                                    ClassFlags classes = {classFlag14}) {
    VariableRow row = baseRow(id, texts, handling, classes);
    row.type = varTypeEnumerated;
    row.size = size;
    row.maxIndex = maxIndex;
    row.defaultValue = defaultValue;
    row.enumerators = enumerators;
    return row;
}

constexpr VariableRow headerEnumerationRow(ItemId id, const Texts& texts, const HeaderEnumeration& e) {
    return enumeratedRow(id, {texts.label, e.help != nullptr ? e.help : texts.help}, 1, e.maxIndex, e.defaultValue,
                         e.enumerators, Handling::Read);
}

constexpr VariableRow bitEnumeratedRow(ItemId id, const Texts& texts, int size, ddlong maxIndex,
                                       RowValue defaultValue, std::span<const BitEnumeratorRow> bits,
                                       ClassFlags classes) {
    VariableRow row = baseRow(id, texts, Handling::Read, classes);
    row.type = varTypeBitEnumerated;
    row.size = size;
    row.maxIndex = maxIndex;
    row.defaultValue = defaultValue;
    row.bitEnumerators = bits;
    return row;
}

template <std::size_t N>
constexpr void addPresent(RowArray<VariableRow, N>& out, const VariableRow& row, std::span<const VariableRow> overrides) {
    if (row.id == 0) return;
    for (const VariableRow& o : overrides)
        if (o.id == row.id) {
            out.add(o);
            return;
        }
    out.add(row);
}

// A command of one parameter; left out when the command or its first
// variable is missing.
template <std::size_t N>
constexpr void addCommand(RowArray<CommandRow, N>& out, ItemId id, ItemId block, ddlong index,
                          enumDDCommandOperationType operation, std::initializer_list<ItemId> variables) {
    if (id == 0 || *variables.begin() == 0) return;
    CommandRow row{.id = id, .block = block, .index = index, .operation = operation};
    int n = 0;
    for (ItemId v : variables) row.items[n++] = {v};
    out.add(row);
}

}  // namespace block_parameters

// ===========================================================================
// The generators.

constexpr RowArray<VariableRow, kStandardParameterVariables> standardParameterVariables(const StandardParameters& p) {
    using namespace block_parameters;
    const StandardParameterIds& id = p.ids;
    const Handling r = Handling::Read;
    const Handling rw = Handling::ReadWrite;
    const ClassFlags dynamic = {classDynamic, classFlag14};
    const VariableRow rows[] = {
        unsignedRow(id.reserve, kReserve, 1, r),
        headerEnumerationRow(id.object, kObject, p.object),
        headerEnumerationRow(id.parentClass, kParentClass, p.parentClass),
        headerEnumerationRow(id.blockClass, kBlockClass, p.blockClass),
        unsignedRow(id.ddReference, kDdReference, 4, r),
        unsignedRow(id.ddRevision, kDdRevision, 2, r),
        enumeratedRow(id.profile, kProfile, 2, 0x4082, {}, kProfiles, r),
        enumeratedRow(id.profileRevision, kProfileRevision, 2, 0, intValue(0x300), kProfileRevisions, r),
        unsignedRow(id.executionTime, kExecutionTime, 1, r),
        unsignedRow(id.numParameters, kNumParameters, 2, r),
        unsignedRow(id.indexView1, kIndexView1, 2, r),
        unsignedRow(id.numViewLists, kNumViewLists, 1, r),
        unsignedRow(id.staticRevision, kStaticRevision, 2, r, intValue(0)),
        [&] {
            VariableRow tag = baseRow(id.tag, kTag, rw);
            tag.type = varTypeString;
            tag.size = 32;
            return tag;
        }(),
        unsignedRow(id.strategy, kStrategy, 2, rw, intValue(0)),
        unsignedRow(id.alertKey, kAlertKey, 1, rw, intValue(0)),
        enumeratedRow(id.targetMode, kTargetMode, 1, 0, p.modeDefault, p.modes, rw),
        enumeratedRow(id.actualMode, kActualMode, 1, 0, p.modeDefault, p.modes, r, dynamic),
        bitEnumeratedRow(id.permittedMode, kPermittedMode, 1, 0, p.modeDefault, p.permittedModes, {classFlag14}),
        enumeratedRow(id.normalMode, kNormalMode, 1, 0, p.modeDefault, p.modes, r),
        bitEnumeratedRow(id.currentAlarmSum, kCurrentAlarmSum, 2, p.alarmSumMaxIndex, p.alarmSumDefault,
                         p.alarmSumBits, dynamic),
        bitEnumeratedRow(id.unacknowledgedAlarmSum, kUnacknowledgedAlarmSum, 2, p.alarmSumMaxIndex,
                         p.alarmSumDefault, p.alarmSumBits, dynamic),
        bitEnumeratedRow(id.unreportedAlarmSum, kUnreportedAlarmSum, 2, p.alarmSumMaxIndex, p.alarmSumDefault,
                         p.alarmSumBits, dynamic),
        bitEnumeratedRow(id.disabledAlarmSum, kDisabledAlarmSum, 2, p.alarmSumMaxIndex, p.alarmSumDefault,
                         p.alarmSumBits, dynamic),
        unsignedRow(id.batchId, kBatchId, 4, rw, intValue(0)),
        unsignedRow(id.batchUnit, kBatchUnit, 2, rw, intValue(0)),
        unsignedRow(id.batchOperation, kBatchOperation, 2, rw, intValue(0)),
        unsignedRow(id.batchPhase, kBatchPhase, 2, rw, intValue(0)),
    };
    RowArray<VariableRow, kStandardParameterVariables> out;
    for (const VariableRow& row : rows) addPresent(out, row, p.overrides);
    return out;
}

constexpr RowArray<CommandRow, kStandardParameterCommands> standardParameterCommands(const StandardParameters& p) {
    using namespace block_parameters;
    const StandardParameterIds& v = p.ids;
    const StandardCommandIds& c = p.commands;
    const auto read = operationRead;
    const auto write = operationWrite;
    RowArray<CommandRow, kStandardParameterCommands> out;
    addCommand(out, c.readHeader, p.block, 0, read,
               {v.reserve, v.object, v.parentClass, v.blockClass, v.ddReference, v.ddRevision, v.profile,
                v.profileRevision, v.executionTime, v.numParameters, v.indexView1, v.numViewLists});
    addCommand(out, c.readStaticRevision, p.block, 1, read, {v.staticRevision});
    addCommand(out, c.readTag, p.block, 2, read, {v.tag});
    addCommand(out, c.writeTag, p.block, 2, write, {v.tag});
    addCommand(out, c.readStrategy, p.block, 3, read, {v.strategy});
    addCommand(out, c.writeStrategy, p.block, 3, write, {v.strategy});
    addCommand(out, c.readAlertKey, p.block, 4, read, {v.alertKey});
    addCommand(out, c.writeAlertKey, p.block, 4, write, {v.alertKey});
    addCommand(out, c.readTargetMode, p.block, 5, read, {v.targetMode});
    addCommand(out, c.writeTargetMode, p.block, 5, write, {v.targetMode});
    addCommand(out, c.readMode, p.block, 6, read, {v.actualMode, v.permittedMode, v.normalMode});
    addCommand(out, c.readAlarmSum, p.block, 7, read,
               {v.currentAlarmSum, v.unacknowledgedAlarmSum, v.unreportedAlarmSum, v.disabledAlarmSum});
    addCommand(out, c.readBatch, p.block, 8, read, {v.batchId, v.batchUnit, v.batchOperation, v.batchPhase});
    addCommand(out, c.writeBatch, p.block, 8, write, {v.batchId, v.batchUnit, v.batchOperation, v.batchPhase});
    return out;
}

constexpr RowArray<VariableRow, kAlarmRecordVariables> alarmRecordVariables(const AlarmRecords& a) {
    using namespace block_parameters;
    const ClassFlags dynamic = {classDynamic, classFlag14};
    RowArray<VariableRow, kAlarmRecordVariables> out;
    for (int i = 0; i < 4; ++i) {
        const AlarmRecordIds& id = a.records[i];
        const AlarmRecordTexts& t = kAlarmRecordTexts[i];
        VariableRow unacknowledged = baseRow(id.unacknowledged, {t.unacknowledgedLabel, " "}, Handling::Read, dynamic);
        unacknowledged.type = varTypeUnsigned;
        unacknowledged.size = 1;
        VariableRow state =
            enumeratedRow(id.state, {status_codes::kStatusLabel, t.stateHelp}, 1, 0, intValue(0), t.states,
                          Handling::Read, dynamic);
        VariableRow timeStamp = baseRow(id.timeStamp, kTimeStamp, Handling::Read, dynamic);
        timeStamp.type = a.timeStampType;
        timeStamp.size = a.timeStampSize;
        VariableRow subcode = baseRow(id.subcode, {kCauseLabel, t.subcodeHelp}, Handling::Read, dynamic);
        subcode.type = varTypeUnsigned;
        subcode.size = 2;
        VariableRow value = baseRow(id.value, {t.valueLabel, t.valueHelp}, Handling::Read, dynamic);
        value.type = varTypeFloat;
        for (const VariableRow& row : {unacknowledged, state, timeStamp, subcode, value}) addPresent(out, row, {});
    }
    return out;
}

constexpr RowArray<CommandRow, 4> alarmRecordCommands(const AlarmRecords& a) {
    RowArray<CommandRow, 4> out;
    for (int i = 0; i < 4; ++i) {
        const AlarmRecordIds& r = a.records[i];
        block_parameters::addCommand(out, r.read, a.block, a.firstIndex + i, operationRead,
                                     {r.unacknowledged, r.state, r.timeStamp, r.subcode, r.value});
    }
    return out;
}
