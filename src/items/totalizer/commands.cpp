// The totalizer's commands: the standard parameters and the alarm records
// from the shape every block shares, the block's own parameters here.
#include "items/totalizer/totalizer.h"

namespace totalizer {

namespace {

using namespace item;

constexpr std::size_t kCommands = kStandardParameterCommands + 4 + 25;

// A parameter of one variable, or the total with its status byte; a read
// and, where given, a write carry the same data items.
constexpr CommandRow command(ItemId id, ddlong index, enumDDCommandOperationType operation,
                             std::initializer_list<DataItemRow> items) {
    CommandRow row{.id = id, .block = function_block_11, .index = index, .operation = operation};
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
         {{func11_TOT_total_value},
          {func11_TOT_total_status_quality, statusQualityMask},
          {func11_TOT_total_status_limit, statusLimitMask}});
    both(read_func11_TOT_unit_tot, write_func11_TOT_unit_tot, 11, {{func11_TOT_unit_tot}});
    both(read_func11_TOT_channel, write_func11_TOT_channel, 12, {{func11_TOT_channel}});
    // The channel's read-only copy reads the same parameter.
    out.add(command(read_func11_TOT_channel_DIAGNOSTIC, 12, operationRead, {{func11_TOT_channel_DIAGNOSTIC}}));
    both(read_func11_TOT_set_tot, write_func11_TOT_set_tot, 13, {{func11_TOT_set_tot}});
    both(read_func11_TOT_mode_tot, write_func11_TOT_mode_tot, 14, {{func11_TOT_mode_tot}});
    both(read_func11_TOT_fail_tot, write_func11_TOT_fail_tot, 15, {{func11_TOT_fail_tot}});
    both(read_func11_TOT_preset_tot, write_func11_TOT_preset_tot, 16, {{func11_TOT_preset_tot}});
    both(read_func11_TOT_alarm_hys, write_func11_TOT_alarm_hys, 17, {{func11_TOT_alarm_hys}});
    both(read_func11_TOT_hi_hi_lim, write_func11_TOT_hi_hi_lim, 18, {{func11_TOT_hi_hi_lim}});
    both(read_func11_TOT_hi_lim, write_func11_TOT_hi_lim, 19, {{func11_TOT_hi_lim}});
    both(read_func11_TOT_lo_lim, write_func11_TOT_lo_lim, 20, {{func11_TOT_lo_lim}});
    both(read_func11_TOT_lo_lo_lim, write_func11_TOT_lo_lo_lim, 21, {{func11_TOT_lo_lo_lim}});
    out.add(alarmRecordCommands(kAlarmRecords));
    return out;
}();

static_assert(kRows.count == kCommands, "the 43 commands of ItemIds 1206 to 1248");

}  // namespace

std::span<const CommandRow> commands() { return kRows.span(); }

}  // namespace totalizer
