// The totalizer: reset and preset pulses of its control parameter, and the
// remembered totalizer units of mass flow and volume flow.
#include <cstring>

#include "calc/item_ids.h"
#include "methods/bodies.h"

namespace {

using namespace item;

// Codes of func11_TOT_set_tot.
constexpr ddlong kTotalize = 0;
constexpr ddlong kReset = 1;
constexpr ddlong kPreset = 2;

struct Pulse {
    const char* prompt;
    ddlong code;
};

constexpr Pulse kResetPulse = {.prompt = "reset", .code = kReset};
constexpr Pulse kPresetPulse = {.prompt = "preset", .code = kPreset};

constexpr int kPromptSize = 256;

// Confirms, writes the code, waits and writes "Totalize" again. An abort
// after the code was sent still sends "Totalize" (with no abort check after
// it), so the device is not left resetting or presetting.
void pulse(MethodRun& run, const Pulse& pulse) {
    const int iLen = 250;
    char sz[kPromptSize] = {};
    std::strncpy(sz, pulse.prompt, iLen);
    run.handOver({MethodLocal::text("sz", sz), MethodLocal::integer("iLen", iLen)});
    run.acknowledge(sz, nullptr);
    run.putLong(func11_TOT_set_tot, pulse.code);
    try {
        run.writeCommand(write_func11_TOT_set_tot);
        run.handOver({MethodLocal::text("sz", sz), MethodLocal::integer("iLen", iLen)});
        run.delay(1, sz, nullptr);
    } catch (MethodAbort) {
        run.putLong(func11_TOT_set_tot, kTotalize);
        run.writeCommandWithoutCheck(write_func11_TOT_set_tot);
        throw;
    }
    run.putLong(func11_TOT_set_tot, kTotalize);
    run.writeCommand(write_func11_TOT_set_tot);
    run.saveValues();
}

// func11_TOT_channel.
constexpr ddlong kVolumeFlow = 273;
constexpr ddlong kMassFlow = 277;
// func11_TOT_channel_new before any channel was recorded.
constexpr ddlong kNoChannelRecorded = 1;

}  // namespace

void run_func11_reset_totalizer(MethodRun& run) { pulse(run, kResetPulse); }

void run_func11_preset_totalizer(MethodRun& run) { pulse(run, kPresetPulse); }

// When the channel changed to volume flow, the unit in use is remembered as
// the mass-flow unit and the remembered volume-flow unit comes back; the
// reverse for mass flow. The first recorded channel swaps nothing: the unit
// in use was configured for it.
void run_method_save_and_restore_tot1_units(MethodRun& run) {
    const ddlong channel = run.getLong(func11_TOT_channel);
    const ddlong recorded = run.getLong(func11_TOT_channel_new);
    if (channel != recorded) {
        run.putLong(func11_TOT_channel_new, run.getLong(func11_TOT_channel));
        if (recorded != kNoChannelRecorded) {
            if (run.getLong(func11_TOT_channel) == kVolumeFlow) {
                run.putLong(local_tot1_unit_massflow, run.getLong(func11_TOT_unit_tot));
                run.putLong(func11_TOT_unit_tot, run.getLong(local_tot1_unit_volflow));
            }
            if (run.getLong(func11_TOT_channel) == kMassFlow) {
                run.putLong(local_tot1_unit_volflow, run.getLong(func11_TOT_unit_tot));
                run.putLong(func11_TOT_unit_tot, run.getLong(local_tot1_unit_massflow));
            }
        }
    }
    run.saveValues();
}
