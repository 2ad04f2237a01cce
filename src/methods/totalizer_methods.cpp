// The totalizer: reset and preset pulses of its control parameter, and the
// remembered totalizer units of mass flow and volume flow.
#include <cstring>

#include "items/common/vocabulary.h"
#include "items/totalizer/totalizer.h"
#include "methods/bodies.h"

namespace {

constexpr const totalizer::TotalizerIds& t = totalizer::kTotalizer.ids;

using totalizer::control::kPreset;
using totalizer::control::kReset;
using totalizer::control::kTotalize;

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
    run.putLong(t.setTotal, pulse.code);
    try {
        run.writeCommand(item::write_func11_TOT_set_tot);
        run.handOver({MethodLocal::text("sz", sz), MethodLocal::integer("iLen", iLen)});
        run.delay(1, sz, nullptr);
    } catch (MethodAbort) {
        run.putLong(t.setTotal, kTotalize);
        run.writeCommandWithoutCheck(item::write_func11_TOT_set_tot);
        throw;
    }
    run.putLong(t.setTotal, kTotalize);
    run.writeCommand(item::write_func11_TOT_set_tot);
    run.saveValues();
}

}  // namespace

void run_func11_reset_totalizer(MethodRun& run) { pulse(run, kResetPulse); }

void run_func11_preset_totalizer(MethodRun& run) { pulse(run, kPresetPulse); }

// When the channel changed to volume flow, the unit in use is remembered as
// the mass-flow unit and the remembered volume-flow unit comes back; the
// reverse for mass flow. The first recorded channel swaps nothing: the unit
// in use was configured for it.
void run_method_save_and_restore_tot1_units(MethodRun& run) {
    const ddlong channel = run.getLong(t.channel);
    const ddlong recorded = run.getLong(t.channelNew);
    if (channel != recorded) {
        run.putLong(t.channelNew, run.getLong(t.channel));
        if (recorded != totalizer_defaults::kNoChannelRecorded) {
            if (run.getLong(t.channel) == channels::kVolumeFlow) {
                run.putLong(t.massFlowUnit, run.getLong(t.unit));
                run.putLong(t.unit, run.getLong(t.volumeFlowUnit));
            }
            if (run.getLong(t.channel) == channels::kMassFlow) {
                run.putLong(t.volumeFlowUnit, run.getLong(t.unit));
                run.putLong(t.unit, run.getLong(t.massFlowUnit));
            }
        }
    }
    run.saveValues();
}
