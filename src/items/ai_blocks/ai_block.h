// The analog-input block template.
//
// The device has three analog-input function blocks built alike. Each has
// its record (`AiBlockInstance`, instances.h), which names the block's items
// and holds what differs between the blocks; `AiBlock<record>` generates, at
// compile time, the block's rows: the block item, every variable and every
// command. Attributes that follow current values (MAN mode, the status
// quality, the decimal point, the output scale, the user's unit text) are
// conditions and hooks of the template that name the record's own items.
//
//     Family aiBlock1Family() { return aiBlockFamily<kBlock1>("analog-input block 1"); }
#pragma once

#include <initializer_list>
#include <span>

#include "calc/item_ids.h"
#include "items/ai_blocks/instances.h"
#include "items/ai_blocks/status_offers.h"
#include "items/ai_blocks/texts.h"
#include "items/ai_blocks/value_rules.h"
#include "items/common/block_parameters.h"
#include "items/common/unit_codes.h"
#include "items/families.h"

namespace ai_blocks {

// Capacity of the variable rows of one block: the standard parameter rows, the alarm record rows
// and up to 27 rows of the template's own list in variables().
inline constexpr std::size_t kMaxAiVariables = 80;
// Capacity of the command rows of one block: the standard and alarm record commands plus up to 31
// of the template's own (fourteen read/write pairs and three output-scale commands).
inline constexpr std::size_t kMaxAiCommands = 49;

// The record is a template argument by reference, so each block record gives its own instantiation
// with its own static tables, and every row is fixed at compile time.
template <const AiBlockInstance& I>
struct AiBlock {
    using ManMode = InManMode<I.standard.targetMode>;

    // The channel offers a single enumerator, the record's channel with its label; the channel
    // row's default is the same value.
    static constexpr EnumeratorRow kChannels[] = {{I.channel, I.label}};

    // Only the text of unit code 1303 differs per block; the help and the codes around it are
    // shared.
    static constexpr EnumeratorRow kUnit1303[] = {{1303, I.unit1303, unit_codes::kUnit1303Help}};
    // The textual unit code takes its description from the block's own OUT unit text item, so it
    // shows what the user typed there.
    static constexpr EnumeratorRow kUnitText[] = {
        {.value = unit_codes::kTextualUnitCode, .descriptionFrom = I.ids.outUnitText}};
    // The unit offer is built in steps: the shared codes up to 1302, code 1303, the shared codes
    // from 1304, the textual code, and the device's unit codes only when the record sets
    // deviceUnitCodes; otherwise the last step is an empty span and adds nothing.
    static constexpr EnumeratorStep kUnits[] = {
        {.entries = unit_codes::kUnitCodesTo1302},
        {.entries = kUnit1303},
        {.entries = unit_codes::kUnitCodesFrom1304},
        {.entries = kUnitText},
        {.entries = I.deviceUnitCodes ? std::span<const EnumeratorRow>(unit_codes::kDeviceUnitCodes)
                                      : std::span<const EnumeratorRow>()},
    };

    // The display format of the variable being built comes from the current value of this block's
    // decimal point item, read through the run.
    static const char* displayFormat(VariableRun& run) {
        return decimalPointDisplayFormat(run.reads(), run.row().id, I.ids.decimalPoint);
    }
    // The hysteresis default is derived from the current values of this block's OUT lower and
    // upper range.
    static void hysteresisDefault(VariableRun& run) {
        putHundredthOfSpan(run, I.ids.outLowerRange, I.ids.outUpperRange);
    }
    // Static constexpr hooks, so the pointers that the rows keep stay valid for the whole program;
    // kScaledValue serves the OUT value and the four limits, and kHysteresis adds the default.
    static constexpr VariableHooks kScaledValue = {.displayFormat = &displayFormat};
    static constexpr VariableHooks kHysteresis = {.defaultValue = &hysteresisDefault, .displayFormat = &displayFormat};

    // The standard parameters take block, ids and commands from the record; the parent class and
    // block class enumerations are fixed with maxIndex 1 for every block.
    static constexpr StandardParameters standardParameters() {
        return {.block = I.block,
                .ids = I.standard,
                .commands = I.standardCommands,
                .parentClass = {.enumerators = kInputParentClass, .maxIndex = 1},
                .blockClass = {.enumerators = kAnalogInputClass, .maxIndex = 1}};
    }

    // The alarm records start at parameter index 30, which none of the template's own commands in
    // commands() use.
    static constexpr AlarmRecords alarmRecords() {
        AlarmRecords records = {.block = I.block,
                                .firstIndex = 30,
                                .timeStampType = I.alarmTimeStampType,
                                .timeStampSize = I.alarmTimeStampSize};
        // A C array member cannot be assigned as a whole in this initialiser, so the four records
        // are copied one by one.
        for (int i = 0; i < 4; ++i) records.records[i] = I.alarmRecords[i];
        return records;
    }

    // Every analog-input block is a function block; only its item and number come from the record.
    static constexpr BlockRow blockRow() { return {.id = I.block, .type = blockTypeFunction, .number = I.number}; }

    // Defined out of class below, as one constexpr function each.
    static constexpr RowArray<VariableRow, kMaxAiVariables> variables();
    static constexpr RowArray<CommandRow, kMaxAiCommands> commands();
};

// A floating value on the block's scales, read and written.
constexpr VariableRow scaleRow(ItemId id, const Texts& texts, RowValue defaultValue) {
    // Fields not named here keep their defaults; callers change the type, size or classes
    // afterwards where a row differs.
    return {.id = id,
            .label = texts.label,
            .help = texts.help,
            .classes = {classFlag14},
            .type = varTypeFloat,
            .defaultValue = defaultValue,
            .handling = Handling::ReadWrite};
}

// A limit or the hysteresis: shown by the decimal point, checked after an
// edit by the block's own method.
constexpr VariableRow limitRow(ItemId id, const Texts& texts, RowValue defaultValue, ItemId check,
                               const VariableHooks* hooks) {
    // Starts from a scale row, so the limit is a read/write float with class flag 14.
    VariableRow row = scaleRow(id, texts, defaultValue);
    row.postEdit = check;
    row.hooks = hooks;
    return row;
}

// Size 1 suits a one-byte enumeration; the channel row changes it to 2 afterwards.
constexpr VariableRow enumerationRow(ItemId id, const Texts& texts, ClassFlags classes, ddlong maxIndex,
                                     RowValue defaultValue, std::span<const EnumeratorRow> enumerators) {
    return {.id = id,
            .label = texts.label,
            .help = texts.help,
            .classes = classes,
            .type = varTypeEnumerated,
            .size = 1,
            .maxIndex = maxIndex,
            .defaultValue = defaultValue,
            .enumerators = enumerators,
            .handling = Handling::ReadWrite};
}

template <const AiBlockInstance& I>
constexpr RowArray<VariableRow, kMaxAiVariables> AiBlock<I>::variables() {
    // Short names for the record's parameter ids and the class sets shared by several rows.
    const AiParameterIds& v = I.ids;
    const ClassFlags flag14 = {classFlag14};
    const ClassFlags simulation = {classFlag11, classFlag14};
    // The write access that follows MAN mode, taken from the record's target mode item through
    // ManMode.
    const Choice<Handling> writableInMan = ManMode::kWritable;

    // The filter time runs from 0 to 300 with the fixed unit "s".
    VariableRow filterTime = scaleRow(v.filterTime, kFilterTime, intValue(0));
    filterTime.minimum = doubleValue(0.0);
    filterTime.maximum = intValue(300);
    filterTime.constantUnit = "s";

    // maxIndex 0 with the single enumerator of kChannels.
    VariableRow channel = enumerationRow(v.channel, kChannel, flag14, 0, intValue(I.channel), kChannels);
    channel.size = 2;

    // No fixed handling: handlingChoice decides write access from MAN mode, and the display format
    // follows the decimal point.
    const VariableRow outValue = {.id = v.outValue,
                                  .label = I.outValueLabel,
                                  .help = kOutValueHelp,
                                  .classes = {classDynamic, classFlag15},
                                  .type = varTypeFloat,
                                  .defaultValue = doubleValue(0.0),
                                  .handlingChoice = writableInMan,
                                  .hooks = &kScaledValue};

    // The status of the OUT value: its offer, its post-edit action and its
    // write access follow MAN mode; the post-edit list comes before the
    // handling and is set, empty, outside MAN mode too.
    VariableRow outQuality = enumerationRow(v.outQuality, kOutQuality, {classDynamic, classFlag15}, 0, intValue(0), {});
    // The limit has maxIndex 3 and no fixed enumerators; its offer comes from LimitsOfQuality
    // keyed by the OUT quality item, so the limits shown depend on the quality's current value.
    VariableRow outLimit = enumerationRow(v.outLimit, kOutLimit, {classDynamic, classFlag15}, 3, {}, {});
    outQuality.enumeratorSteps = ManMode::kQualities;
    outLimit.enumeratorSteps = LimitsOfQuality<I.ids.outQuality>::kLimits;
    // One loop gives both status rows the same settings, so an edit of either the quality or the
    // limit runs the same post-edit method.
    for (VariableRow* status : {&outQuality, &outLimit}) {
        status->handling = Handling::None;
        status->handlingChoice = writableInMan;
        status->postEdit = item::method_set_status_limit_1;
        status->postEditWhen = ManMode::kCondition;
        status->order = StepOrder::ActionsBeforeHandling;
    }

    // Two bytes wide; maxIndex and default differ per block and come from the record.
    const VariableRow outUnit = {.id = v.outUnit,
                                 .label = kOutUnit.label,
                                 .help = kOutUnit.help,
                                 .classes = {classFlag11, classFlag14},
                                 .type = varTypeEnumerated,
                                 .size = 2,
                                 .maxIndex = I.unitMaxIndex,
                                 .defaultValue = I.unitDefault,
                                 .enumeratorSteps = kUnits,
                                 .handling = Handling::ReadWrite};

    // Default 2; this item drives the displayFormat hook of the OUT value, limits and hysteresis.
    const VariableRow decimalPoint = {.id = v.decimalPoint,
                                      .label = kDecimalPoint.label,
                                      .help = kDecimalPoint.help,
                                      .classes = flag14,
                                      .type = varTypeInteger,
                                      .size = 1,
                                      .defaultValue = intValue(2),
                                      .dedicatedValues = kDecimalPoints,
                                      .handling = Handling::ReadWrite};

    // The simulated status; its post-edit action always stands before the
    // handling.
    VariableRow simulationQuality =
        enumerationRow(v.simulationQuality, kSimulationQuality, simulation, 0, intValue(0), kManualQualities);
    // The simulated quality offers the fixed kManualQualities, while the simulated limit's offer
    // follows the current simulated quality, as outLimit follows outQuality.
    VariableRow simulationLimit = enumerationRow(v.simulationLimit, kSimulationLimit, simulation, 3, {}, {});
    simulationLimit.enumeratorSteps = LimitsOfQuality<I.ids.simulationQuality>::kLimits;
    // Unlike the OUT status, no MAN condition is set here for the post-edit method.
    for (VariableRow* status : {&simulationQuality, &simulationLimit}) {
        status->postEdit = item::method_set_status_limit_1;
        status->order = StepOrder::ActionsBeforeHandling;
    }

    // Keeps class flag 14 and read/write handling from scaleRow, but becomes a 16-character string
    // with no default.
    VariableRow outUnitText = scaleRow(v.outUnitText, kOutUnitText, {});
    outUnitText.type = varTypeString;
    outUnitText.size = 16;

    // Added in this order after the standard and alarm rows.
    const VariableRow rows[] = {
        filterTime,
        channel,
        outValue,
        outQuality,
        outLimit,
        scaleRow(v.pvUpperRange, kPvUpperRange, intValue(10)),
        scaleRow(v.pvLowerRange, kPvLowerRange, doubleValue(0.0)),
        scaleRow(v.outUpperRange, kOutUpperRange, I.outUpperRangeDefault),
        scaleRow(v.outLowerRange, kOutLowerRange, doubleValue(0.0)),
        outUnit,
        decimalPoint,
        enumerationRow(v.linearisation, kLinearisation, flag14, 0, intValue(0), kLinearisations),
        enumerationRow(v.failSafeMode, kFailSafeMode, flag14, 0, intValue(1), kFailSafeModes),
        scaleRow(v.failSafeValue, kFailSafeValue, intValue(0)),
        limitRow(v.alarmHysteresis, kAlarmHysteresis, {}, I.alarmHysteresisCheck, &kHysteresis),
        limitRow(v.upperAlarmLimit, kUpperAlarmLimit, doubleValue(3.4e38), I.alarmHysteresisCheck, &kScaledValue),
        limitRow(v.upperWarningLimit, kUpperWarningLimit, doubleValue(3.4e38), I.alarmHysteresisCheck, &kScaledValue),
        limitRow(v.lowerWarningLimit, kLowerWarningLimit, doubleValue(-3.4e38), I.alarmHysteresisCheck, &kScaledValue),
        limitRow(v.lowerAlarmLimit, kLowerAlarmLimit, doubleValue(-3.4e38), I.alarmHysteresisCheck, &kScaledValue),
        [&] {
            // Same as the other scale rows but with the simulation classes (flags 11 and 14)
            // instead of flag 14 alone.
            VariableRow value = scaleRow(v.simulationValue, kSimulationValue, doubleValue(0.0));
            value.classes = simulation;
            return value;
        }(),
        simulationQuality,
        simulationLimit,
        enumerationRow(v.simulationEnabled, kSimulationEnabled, flag14, 0, intValue(0), kSimulationSwitch),
        outUnitText,
        // Fillers: the empty label, no help, no handling.
        {.id = v.filler2Bytes, .classes = flag14, .type = varTypeUnsigned, .size = 2},
        {.id = v.filler1Byte, .classes = flag14, .type = varTypeUnsigned, .size = 1},
        {.id = v.fillerFloat, .classes = flag14, .type = varTypeFloat},
    };

    // Standard parameter rows first, then alarm record rows, then the template's list.
    RowArray<VariableRow, kMaxAiVariables> out;
    out.add(standardParameterVariables(standardParameters()));
    out.add(alarmRecordVariables(alarmRecords()));
    // A row whose id the record leaves at 0 is left out, so a block without that parameter gets no
    // row for it.
    for (const VariableRow& row : rows)
        if (row.id != 0) out.add(row);
    return out;
}

template <const AiBlockInstance& I>
constexpr RowArray<CommandRow, kMaxAiCommands> AiBlock<I>::commands() {
    const AiParameterIds& v = I.ids;
    const AiCommandIds& c = I.commands;
    RowArray<CommandRow, kMaxAiCommands> out;
    out.add(standardParameterCommands(standardParameters()));
    out.add(alarmRecordCommands(alarmRecords()));

    // Like variables(), skips a command whose id the record leaves at 0; the data items are copied
    // in the given order, which is the order of the fields in the command.
    auto add = [&](ItemId id, ddlong index, enumDDCommandOperationType operation,
                   std::initializer_list<DataItemRow> items) {
        if (id == 0) return;
        CommandRow row{.id = id, .block = I.block, .index = index, .operation = operation};
        int n = 0;
        for (const DataItemRow& item : items) row.items[n++] = item;
        out.add(row);
    };
    // A parameter that a read and a write carry alike.
    auto both = [&](ItemId read, ItemId write, ddlong index, std::initializer_list<DataItemRow> items) {
        // The read goes in before the write, both with the same index and data items.
        add(read, index, operationRead, items);
        add(write, index, operationWrite, items);
    };

    // Index 10: the OUT value, then its status as two masked fields, quality and limit.
    both(c.readOut, c.writeOut, 10,
         {{v.outValue}, {v.outQuality, statusQualityMask}, {v.outLimit, statusLimitMask}});
    both(c.readPvScale, c.writePvScale, 11, {{v.pvUpperRange}, {v.pvLowerRange}});
    // The output scale is read in two halves: in each read, fillers of the
    // same width take the fields that the read leaves alone. The write sends
    // all four fields.
    add(c.readOutScale, 12, operationRead, {{v.outUpperRange}, {v.outLowerRange}, {v.filler2Bytes}, {v.filler1Byte}});
    add(c.readOutScale2, 12, operationRead, {{v.fillerFloat}, {v.fillerFloat}, {v.outUnit}, {v.decimalPoint}});
    add(c.writeOutScale, 12, operationWrite, {{v.outUpperRange}, {v.outLowerRange}, {v.outUnit}, {v.decimalPoint}});
    // Indexes 15, 20, 22, 24 and 26 are not used by these commands.
    both(c.readLinearisation, c.writeLinearisation, 13, {{v.linearisation}});
    both(c.readChannel, c.writeChannel, 14, {{v.channel}});
    both(c.readFilterTime, c.writeFilterTime, 16, {{v.filterTime}});
    both(c.readFailSafeMode, c.writeFailSafeMode, 17, {{v.failSafeMode}});
    both(c.readFailSafeValue, c.writeFailSafeValue, 18, {{v.failSafeValue}});
    both(c.readAlarmHysteresis, c.writeAlarmHysteresis, 19, {{v.alarmHysteresis}});
    both(c.readUpperAlarmLimit, c.writeUpperAlarmLimit, 21, {{v.upperAlarmLimit}});
    both(c.readUpperWarningLimit, c.writeUpperWarningLimit, 23, {{v.upperWarningLimit}});
    both(c.readLowerWarningLimit, c.writeLowerWarningLimit, 25, {{v.lowerWarningLimit}});
    both(c.readLowerAlarmLimit, c.writeLowerAlarmLimit, 27, {{v.lowerAlarmLimit}});
    // The simulated status comes before the simulated value.
    both(c.readSimulation, c.writeSimulation, 34,
         {{v.simulationQuality, statusQualityMask},
          {v.simulationLimit, statusLimitMask},
          {v.simulationValue},
          {v.simulationEnabled}});
    // Index 35 carries the 16-character OUT unit text.
    both(c.readOutUnitText, c.writeOutUnitText, 35, {{v.outUnitText}});
    return out;
}

// The rows of one instance, kept for the family.
template <const AiBlockInstance& I>
struct AiBlockRows {
    // Evaluated once per record at compile time; the family's spans point into these statics,
    // which is why they need static storage.
    static constexpr auto kVariables = AiBlock<I>::variables();
    static constexpr auto kCommands = AiBlock<I>::commands();
    static constexpr BlockRow kBlocks[] = {AiBlock<I>::blockRow()};
};

// The family holds spans over AiBlockRows<I>, so every call for the same record shares the same
// rows.
template <const AiBlockInstance& I>
Family aiBlockFamily(const char* name) {
    using Rows = AiBlockRows<I>;
    // The name pointer is kept as given, so it must outlive the family; the callers pass string
    // literals.
    return {.name = name, .variables = Rows::kVariables.span(), .commands = Rows::kCommands.span(), .blocks = Rows::kBlocks};
}

}  // namespace ai_blocks
