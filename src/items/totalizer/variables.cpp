// The totalizer's block item and variables.
#include "items/ai_blocks/status_offers.h"
#include "items/ai_blocks/texts.h"
#include "items/common/vocabulary.h"
#include "items/totalizer/totalizer.h"

namespace totalizer {

namespace {

using namespace item;

constexpr const TotalizerIds& t = kTotalizer.ids;

// The profile-specific ident number makes the totalizer function block 3,
// the manufacturer-specific one (and any other value) function block 4.
constexpr auto kProfileIdentNumber = eq(phys_ident_number, ident_number::kProfile);

using ManMode = ai_blocks::InManMode<kTotalizer.standard.targetMode>;

// Channel 0 switches the totalizer off; the preset is then not written.
constexpr auto kChannelOff = eq(t.channel, 0);

// A limit beyond nine digits is shown with two significant digits.
template <ItemId Limit>
constexpr auto kBeyondNineDigits = gt(Limit, 999999999) || lt(Limit, -999999999);

constexpr BlockRow kBlocks[] = {
    {.id = kTotalizer.block,
     .type = blockTypeFunction,
     .numberChoice = {.when = kProfileIdentNumber, .then = 3, .otherwise = 4}},
};

constexpr VariableRow row(ItemId id, const Texts& texts, ClassFlags classes, enumDDVariableType type, int size,
                          RowValue defaultValue, Handling handling) {
    return {.id = id,
            .label = texts.label,
            .help = texts.help,
            .classes = classes,
            .type = type,
            .size = size,
            .defaultValue = defaultValue,
            .handling = handling};
}

constexpr VariableRow enumerated(ItemId id, const Texts& texts, ClassFlags classes, int size, RowValue defaultValue,
                                 std::span<const EnumeratorRow> enumerators, Handling handling) {
    VariableRow r = row(id, texts, classes, varTypeEnumerated, size, defaultValue, handling);
    r.enumerators = enumerators;
    return r;
}

// The total's status: its offer follows the target mode and, for the limit
// part, the quality; in MAN mode it is written and then checked by the
// block's status method, whose post-edit entry stands before the handling.
constexpr VariableRow status(ItemId id, const Texts& texts, RowValue defaultValue,
                             std::span<const EnumeratorStep> enumerators) {
    VariableRow r = enumerated(id, texts, {classDynamic, classFlag15}, 1, defaultValue, {}, Handling::None);
    r.enumeratorSteps = enumerators;
    r.handlingChoice = ManMode::kWritable;
    r.postEdit = kTotalizer.statusCheck;
    r.postEditWhen = ManMode::kCondition;
    r.order = StepOrder::ActionsBeforeHandling;
    return r;
}

template <ItemId Limit>
constexpr VariableRow limit(const Texts& texts, double defaultValue) {
    VariableRow r = row(Limit, texts, {classFlag14}, varTypeFloat, 0, doubleValue(defaultValue), Handling::ReadWrite);
    r.displayFormatChoice = {.when = kBeyondNineDigits<Limit>, .then = ".2g", .otherwise = ".2f"};
    return r;
}

// A local that the unit-swap method keeps: no texts, no handling.
constexpr VariableRow local(ItemId id, int defaultValue) {
    return {.id = id, .classes = {classLocal}, .type = varTypeUnsigned, .size = 2, .defaultValue = intValue(defaultValue)};
}

constexpr std::size_t kVariables = kStandardParameterVariables + kAlarmRecordVariables + 24;

constexpr RowArray<VariableRow, kVariables> kRows = [] {
    const ClassFlags flag14 = {classFlag14};
    const ClassFlags dynamic = {classDynamic, classFlag14};
    const Handling rw = Handling::ReadWrite;

    VariableRow totalValue =
        row(t.totalValue, kTotalValue, {classDynamic, classFlag15}, varTypeFloat, 0, doubleValue(0.0), {});
    totalValue.handlingChoice = ManMode::kWritable;

    VariableRow preset = row(t.preset, kPreset, flag14, varTypeFloat, 0, doubleValue(0.0), {});
    preset.handlingChoice = {.when = kChannelOff, .then = Handling::Read, .otherwise = Handling::WriteRead};

    VariableRow hysteresis =
        row(t.alarmHysteresis, ai_blocks::kAlarmHysteresis, flag14, varTypeFloat, 0, intValue(1), rw);
    hysteresis.displayFormat = ".2f";

    const VariableRow own[] = {
        totalValue,
        status(t.totalQuality, ai_blocks::kOutQuality, intValue(19), ManMode::kQualities),
        status(t.totalLimit, ai_blocks::kOutLimit, intValue(3), ai_blocks::LimitsOfQuality<t.totalQuality>::kLimits),
        enumerated(t.unit, {kUnitText, kUnitText}, flag14, 2, intValue(totalizer_defaults::kVolumeUnit), kUnits, rw),
        enumerated(t.channel, ai_blocks::kChannel, flag14, 2, intValue(channels::kVolumeFlow), kChannels, rw),
        enumerated(t.channelDiagnostic, ai_blocks::kChannel, flag14, 2, intValue(channels::kVolumeFlow), kChannels,
                   Handling::Read),
        enumerated(t.setTotal, kSetTotal, dynamic, 1, intValue(0), kSetTotals, rw),
        enumerated(t.mode, kTotalizerMode, dynamic, 1, intValue(0), kTotalizerModes, rw),
        enumerated(t.failSafe, kFailSafe, flag14, 1, intValue(0), kFailSafeModes, rw),
        preset,
        hysteresis,
        limit<t.upperAlarmLimit>(ai_blocks::kUpperAlarmLimit, 3.4e38),
        limit<t.upperWarningLimit>(ai_blocks::kUpperWarningLimit, 3.4e38),
        limit<t.lowerWarningLimit>(ai_blocks::kLowerWarningLimit, -3.4e38),
        limit<t.lowerAlarmLimit>(ai_blocks::kLowerAlarmLimit, -3.4e38),
        // The last channel seen and the saved mass-flow and volume-flow units
        // of up to three totalizers; the device has one.
        local(t.channelNew, totalizer_defaults::kNoChannelRecorded),
        local(t.massFlowUnit, totalizer_defaults::kMassUnit),
        local(t.volumeFlowUnit, totalizer_defaults::kVolumeUnit),
        local(func12_TOT_channel_new, totalizer_defaults::kNoChannelRecorded),
        local(local_tot2_unit_massflow, totalizer_defaults::kMassUnit),
        local(local_tot2_unit_volflow, totalizer_defaults::kVolumeUnit),
        local(func13_TOT_channel_new, totalizer_defaults::kNoChannelRecorded),
        local(local_tot3_unit_massflow, totalizer_defaults::kMassUnit),
        local(local_tot3_unit_volflow, totalizer_defaults::kVolumeUnit),
    };

    RowArray<VariableRow, kVariables> out;
    out.add(standardParameterVariables(kStandard));
    out.add(alarmRecordVariables(kAlarmRecords));
    for (const VariableRow& r : own) out.add(r);
    return out;
}();

static_assert(kRows.count == kVariables, "ItemIds 1138 to 1200 and the nine locals 1250 to 1258");

}  // namespace

std::span<const BlockRow> blocks() { return kBlocks; }
std::span<const VariableRow> variables() { return kRows.span(); }

}  // namespace totalizer
