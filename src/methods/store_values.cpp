// Confirming a value that the transducer measured in one of its special
// measuring modes: a text is shown, then the question whether to store the
// value, with the value and its unit filled in for the placeholders.
#include <initializer_list>

#include "calc/item_ids.h"
#include "methods/bodies.h"

namespace {

using namespace item;

struct StoredValue {
    ItemId value;  // placeholder %{0}
    ItemId unit;   // placeholder %{1}
    const char* question;
    // Whether the method carries the local `ret` (no statement sets it).
    bool hasRet;
};

constexpr StoredValue kSoundVelocityPipe = {
    .value = trans1_disp_sound_velo_pipe,
    .unit = trans1_sound_velocity_units,
    .question = "Store the measured value of sound velocity pipe?\n %{0} %{1}  |de|Den gemessenen Wert der "
                "Schallgeschwindigkeit Rohr speichern?\n %{0} %{1}",
    .hasRet = true};
constexpr StoredValue kSoundVelocityLiquid = {
    .value = trans1_disp_sound_velo_liquid,
    .unit = trans1_sound_velocity_units,
    .question = "Store the measured value of sound velocity liquid?\n %{0} %{1}  |de|Den gemessenen Wert der "
                "Schallgeschwindigkeit der Flüssigkeit speichern?\n %{0} %{1}",
    .hasRet = false};
constexpr StoredValue kWallThickness = {
    .value = trans1_disp_wall_thickness,
    .unit = trans1_nominal_size_units,
    .question = "Store the measured value of wall thickness?\n %{0} %{1}  |de|Den gemessenen Wert der Wandstärke "
                "speichern?\n %{0} %{1}",
    .hasRet = false};

constexpr int kTextSize = 512;
constexpr int kTextLimit = kTextSize - 1;

// The method's locals, every one zero at the start; the item-reference
// array ends with 0.
struct StoreLocals {
    ddlong start_MacroVar = 0;
    ddlong copy_MacroVar = 0;
    ddlong ret = 0;
    ddlong ids[3] = {};
    char display_str[kTextSize] = {};
    char dict_str[kTextSize] = {};

    // Appends dict_str to display_str, up to kTextLimit characters in all.
    void appendDictionaryText() {
        start_MacroVar = 0;
        while (display_str[start_MacroVar] != 0 && start_MacroVar < kTextLimit) ++start_MacroVar;
        if (start_MacroVar >= kTextLimit) return;
        copy_MacroVar = 0;
        while (dict_str[copy_MacroVar] != 0 && start_MacroVar < kTextLimit)
            display_str[start_MacroVar++] = dict_str[copy_MacroVar++];
        display_str[start_MacroVar] = 0;
    }

    void handOver(MethodRun& run, bool withRet) const {
        const MethodLocal start = MethodLocal::longValue("start_MacroVar", start_MacroVar);
        const MethodLocal copy = MethodLocal::longValue("copy_MacroVar", copy_MacroVar);
        const MethodLocal references = MethodLocal::ids("ids", ids, 3);
        const MethodLocal display = MethodLocal::text("display_str", display_str);
        const MethodLocal dictionary = MethodLocal::text("dict_str", dict_str);
        if (withRet)
            run.handOver({start, copy, MethodLocal::longValue("ret", ret), references, display, dictionary});
        else
            run.handOver({start, copy, references, display, dictionary});
    }
};

void storeMeasuredValue(MethodRun& run, const StoredValue& stored) {
    StoreLocals locals;
    locals.display_str[0] = 0;
    locals.appendDictionaryText();
    locals.appendDictionaryText();
    locals.ids[0] = run.getItemId(stored.value);
    locals.ids[1] = run.getItemId(stored.unit);
    locals.ids[2] = 0;
    locals.handOver(run, stored.hasRet);
    run.display(locals.display_str, locals.ids);
    locals.handOver(run, stored.hasRet);
    // Whatever the user answers, the value is stored; only an abort stops it.
    run.acknowledge(stored.question, locals.ids);
    run.saveValues();
}

}  // namespace

void run_meth_trans1_store_sound_velo_pipe(MethodRun& run) { storeMeasuredValue(run, kSoundVelocityPipe); }

void run_meth_trans1_store_sound_velo_liquid(MethodRun& run) { storeMeasuredValue(run, kSoundVelocityLiquid); }

void run_meth_trans1_store_wall_thickness(MethodRun& run) { storeMeasuredValue(run, kWallThickness); }
