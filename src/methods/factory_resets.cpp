// Resets of the field device through the physical block's reset parameter:
// three fixed codes, and one the user enters.
#include <cstring>

#include "calc/item_ids.h"
#include "items/physical_block/texts.h"
#include "methods/bodies.h"

namespace {

using namespace item;

constexpr const char* kFactoryResetPrompt = phys::kFactoryResetLabel;
constexpr const char* kWarmStartText =
    "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente";
constexpr const char* kResetPrompt = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";

constexpr int kTextSize = 512;

// Codes of phys_factory_reset.
constexpr ddlong kFactoryReset = 1;
constexpr ddlong kWarmStart = 2506;
constexpr ddlong kResetAddress = 2712;

// Writes the reset parameter, then saves twice.
void sendReset(MethodRun& run) {
    run.writeCommand(write_phys_factory_reset);
    run.saveValues();
    run.saveValues();
}

}  // namespace

void run_method_phys_factory_reset_params(MethodRun& run) {
    run.handOver({});
    run.acknowledge(kFactoryResetPrompt, nullptr);
    run.putLong(phys_factory_reset, kFactoryReset);
    sendReset(run);
}

void run_method_phys_factory_reset_warm(MethodRun& run) {
    const int iLen = kTextSize;
    char sz[kTextSize] = {};
    std::strncpy(sz, kWarmStartText, kTextSize - 1);
    run.handOver({MethodLocal::text("sz", sz), MethodLocal::integer("iLen", iLen)});
    run.acknowledge(sz, nullptr);
    run.putLong(phys_factory_reset, kWarmStart);
    sendReset(run);
}

void run_method_phys_factory_reset_address(MethodRun& run) {
    run.putLong(phys_factory_reset, kResetAddress);
    sendReset(run);
}

// The user leaves the code in the parameter; whatever it then holds is sent.
void run_method_phys_factory_reset_device_specific(MethodRun& run) {
    const char sz[kTextSize] = {};
    run.handOver({MethodLocal::text("sz", sz)});
    run.editVariableValue(kResetPrompt, nullptr, phys_factory_reset);
    sendReset(run);
}
