// The totalizer's commands: the standard parameters and the alarm records
// from the shape every block shares, the block's own parameters here.
#include "items/totalizer/totalizer.h"

namespace totalizer {

namespace {

using namespace item;

constexpr const TotalizerIds& t = kTotalizer.ids;

constexpr std::size_t kCommands = kStandardParameterCommands + 4 + 25;

// A parameter of one variable, or the total with its status byte; a read
// and, where given, a write carry the same data items.
constexpr CommandRow command(ItemId id, ddlong index, enumDDCommandOperationType operation,
                             std::initializer_list<DataItemRow> items) {
    CommandRow row{.id = id, .block = kTotalizer.block, .index = index, .operation = operation};
    int n = 0;
    for (const DataItemRow& item : items) row.items[n++] = item;
    return row;
}

constexpr RowArray<CommandRow, kCommands> kRows = [] {
    RowArray<CommandRow, kCommands> out;
    out.add(standardParameterCommands(kStandard));
    auto both = [&](ItemId read, ItemId write, ddlong index, std::initializer_list<DataItemRow> items) {
        out.add(command(read, index, operationRead, items));
        out.add(command(write, index, operationWrite, items));
    };
    both(read_func11_TOT_total, write_func11_TOT_total, 10,
         {{t.totalValue}, {t.totalQuality, statusQualityMask}, {t.totalLimit, statusLimitMask}});
    both(read_func11_TOT_unit_tot, write_func11_TOT_unit_tot, 11, {{t.unit}});
    both(read_func11_TOT_channel, write_func11_TOT_channel, 12, {{t.channel}});
    // The channel's read-only copy reads the same parameter.
    out.add(command(read_func11_TOT_channel_DIAGNOSTIC, 12, operationRead, {{t.channelDiagnostic}}));
    both(read_func11_TOT_set_tot, write_func11_TOT_set_tot, 13, {{t.setTotal}});
    both(read_func11_TOT_mode_tot, write_func11_TOT_mode_tot, 14, {{t.mode}});
    both(read_func11_TOT_fail_tot, write_func11_TOT_fail_tot, 15, {{t.failSafe}});
    both(read_func11_TOT_preset_tot, write_func11_TOT_preset_tot, 16, {{t.preset}});
    both(read_func11_TOT_alarm_hys, write_func11_TOT_alarm_hys, 17, {{t.alarmHysteresis}});
    both(read_func11_TOT_hi_hi_lim, write_func11_TOT_hi_hi_lim, 18, {{t.upperAlarmLimit}});
    both(read_func11_TOT_hi_lim, write_func11_TOT_hi_lim, 19, {{t.upperWarningLimit}});
    both(read_func11_TOT_lo_lim, write_func11_TOT_lo_lim, 20, {{t.lowerWarningLimit}});
    both(read_func11_TOT_lo_lo_lim, write_func11_TOT_lo_lo_lim, 21, {{t.lowerAlarmLimit}});
    out.add(alarmRecordCommands(kAlarmRecords));
    return out;
}();

static_assert(kRows.count == kCommands, "the 43 commands of ItemIds 1206 to 1248");

}  // namespace

std::span<const CommandRow> commands() { return kRows.span(); }

}  // namespace totalizer
