// The 48 method items: access, class flag, label, help, the order in which
// the builder sets them, and the body. A method with a help text sets it,
// one without sets none.
#include <algorithm>

#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "items/families.h"
#include "items/physical_block/texts.h"
#include "methods/bodies.h"

namespace {

using namespace item;
using enum MethodStep;

// Label of the four code-entry methods, enter_access_code and enter_private_code and their PEA
// forms. All four set it last: the offline PEA rows after access and class, the online rows after
// class and access. Unlike most texts in the table, it has no |de| or other language part.
constexpr const char* kSetLabel = "Set";
// Label of the two set-unit-to-bus methods, which differ only in access and body. Both set the
// class first, then this label, then the access. The text has an English part and a |de| part,
// with two spaces before the marker as in the other labels.
constexpr const char* kSetUnitToBusLabel = "Set unit to bus  |de|Setze Einheit";

// The check of an analog-input block's alarm hysteresis and limits.
template <const ai_blocks::AiBlockInstance& B>
constexpr MethodRow alarmHysteresisCheck() {
    // Builds the row of one block's check from the block instance B, which has static storage as a
    // reference template argument. The id is B's alarmHysteresisCheck item, and the body is
    // run_alarm_hysteresis_check instantiated for B, so each block gets its own function that
    // calls checkAlarmHysteresis on that block. The row sets no label, so the builder writes "".
    // It sets no help either, so its order Label, Access, Class passes the help check below. Flag
    // 2 and offline access are the same for all three blocks.
    return {.id = B.alarmHysteresisCheck,
            .access = accessOffline,
            .flag = methodClassFlag2,
            .order = {Label, Access, Class},
            .body = run_alarm_hysteresis_check<B>};
}

// One row per method item. The builder sets each row's attributes in the row's order, so {Label,
// Class, Access} writes the label first and the access last, while validity always comes after all
// of them. Rows with neither body nor entry run the frame alone: the six std_ menu items,
// SEPARATOR and method_set. For these, runMethod begins the method and answers whatever result the
// context holds. method_integer_sync is the only row with an entry, which executeMethod calls in
// place of runMethod. A row without a label gets the default "".
constexpr MethodRow kMethods[] = {
    {.id = meth_abort, .access = accessOffline, .flag = methodClassFlag14, .label = "Cancel",
     .order = {Access, Class, Label},
     .body = run_meth_abort},
    {.id = meth_pre_write_lock, .access = accessOnline, .flag = methodClassFlag14, .order = {Label, Class, Access},
     .body = run_meth_pre_write_lock},
    {.id = meth_post_write_lock, .access = accessOnline, .flag = methodClassFlag14, .order = {Label, Class, Access},
     .body = run_meth_post_write_lock},
    {.id = meth_set_trans1_nominal_diameter, .access = accessOffline, .flag = methodClassFlag14,
     .order = {Label, Access, Class},
     .body = run_meth_set_trans1_nominal_diameter},
    {.id = enter_access_code, .access = accessOnline, .flag = methodClassFlag14, .label = kSetLabel,
     .order = {Class, Access, Label},
     .body = run_enter_access_code},
    {.id = enter_access_code_PEA, .access = accessOffline, .flag = methodClassFlag14, .label = kSetLabel,
     .order = {Access, Class, Label}, .body = run_enter_access_code_PEA},
    {.id = enter_private_code, .access = accessOnline, .flag = methodClassFlag14, .label = kSetLabel,
     .order = {Class, Access, Label},
     .body = run_enter_private_code},
    {.id = enter_private_code_PEA, .access = accessOffline, .flag = methodClassFlag14, .label = kSetLabel,
     .order = {Access, Class, Label}, .body = run_enter_private_code_PEA},
    {.id = meth_changed_sensor_type, .access = accessOffline, .flag = methodClassFlag14,
     .order = {Label, Access, Class},
     .body = run_meth_changed_sensor_type},
    {.id = meth_changed_sensor_config, .access = accessOffline, .flag = methodClassFlag14,
     .order = {Label, Access, Class},
     .body = run_meth_changed_sensor_config},
    {.id = meth_trans1_store_sound_velo_pipe, .access = accessOffline, .flag = methodClassFlag14,
     .label = " Measurement: Sound velocity pipe  |de|Messung: Schallgeschwindigkeit Rohr",
     .order = {Access, Class, Label},
     .body = run_meth_trans1_store_sound_velo_pipe},
    {.id = meth_trans1_store_sound_velo_liquid, .access = accessOffline, .flag = methodClassFlag14,
     .label = " Measurement: Sound velocity liquid  |de|Messung: Schallgeschwindigkeit Flüssigkeit",
     .order = {Access, Class, Label},
     .body = run_meth_trans1_store_sound_velo_liquid},
    {.id = meth_trans1_store_wall_thickness, .access = accessOffline, .flag = methodClassFlag14,
     .label = " Measurement: Wall thickness  |de|Messung: Wandstärke", .order = {Access, Class, Label},
     .body = run_meth_trans1_store_wall_thickness},
    {.id = method_float_sync_trans1_sensor_zero_point_trans1_zero_point, .access = accessOffline,
     .flag = methodClassFlag14, .order = {Label, Access, Class},
     .body = run_method_float_sync_trans1_sensor_zero_point_trans1_zero_point},
    {.id = method_float_sync_trans1_zero_point_trans1_sensor_zero_point, .access = accessOffline,
     .flag = methodClassFlag14, .order = {Label, Access, Class},
     .body = run_method_float_sync_trans1_zero_point_trans1_sensor_zero_point},
    {.id = convertphys_sw_rev_io2integer, .access = accessOnline, .flag = methodClassFlag14,
     .order = {Label, Class, Access},
     .body = run_convertphys_sw_rev_io2integer},
    {.id = meth_changed_trans1_sensor_measurement, .access = accessOffline, .flag = methodClassFlag14,
     .order = {Label, Access, Class}, .body = run_meth_changed_trans1_sensor_measurement},
    {.id = method_integer_sync, .access = accessOffline, .flag = methodClassFlag14, .order = {Label, Access, Class},
     .entry = execute_method_integer_sync},
    {.id = std_NodeAddress, .access = accessOffline, .flag = methodClassFlag14,
     .label = "Set Address...",
     .order = {Access, Class, Label}},
    {.id = std_LoadinDevice, .access = accessOffline, .flag = methodClassFlag14,
     .label = "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  |it|&Carica nel dispositivo  "
              "|es|Cargar en &aparato",
     .order = {Access, Class, Label}},
    {.id = std_LoadinPC, .access = accessOffline, .flag = methodClassFlag14,
     .label = "Load to &PG/PC",
     .order = {Access, Class, Label}},
    {.id = std_Funktionsleiste, .access = accessOffline, .flag = methodClassFlag14,
     .label = "&Toolbar",
     .order = {Access, Class, Label}},
    {.id = std_Statuszeile, .access = accessOffline, .flag = methodClassFlag14,
     .label = "&Status Bar",
     .order = {Access, Class, Label}},
    {.id = std_Update, .access = accessOffline, .flag = methodClassFlag14,
     .label = "&Update\tF5",
     .order = {Access, Class, Label}},
    {.id = method_zero_trim_trans1, .access = accessOffline, .flag = methodClassFlag2,
     .label = "Start  |de|Starten  |fr|Démarrer  |it|Avvio/ START  |es|Inicio", .order = {Access, Label, Class},
     .body = run_method_zero_trim_trans1},
    {.id = pre_read_download_variables, .access = accessOnline, .flag = methodClassFlag2,
     .order = {Label, Access, Class},
     .body = run_pre_read_download_variables},
    {.id = post_read_download_variables, .access = accessOnline, .flag = methodClassFlag2,
     .order = {Label, Access, Class},
     .body = run_post_read_download_variables},
    {.id = method_phys_ident_number_remember, .access = accessOffline, .flag = methodClassFlag14,
     .order = {Label, Access, Class},
     .body = run_method_phys_ident_number_remember},
    {.id = method_write_phys_ident_number, .access = accessOnline, .flag = methodClassFlag14,
     .order = {Label, Class, Access},
     .body = run_method_write_phys_ident_number},
    {.id = method_WriteToDevice_PRE_WRITE, .access = accessOnline, .flag = methodClassFlag14,
     .order = {Label, Class, Access},
     .body = run_method_WriteToDevice_PRE_WRITE},
    {.id = SEPARATOR, .access = accessOffline, .flag = methodClassFlag14, .label = " ",
     .order = {Access, Class, Label}},
    {.id = method_set, .access = accessOffline, .flag = methodClassFlag14,
     .label = "Transfer",
     .help = "Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt Eingaben zum "
             "Feldgerät.  |fr|Transférer : transfère les entrées à l'appareil de terrain.  |it|Trasferisci: "
             "Trasferisce dati all'apparecchio di campo.  |es|Transferir: transfiere entradas al aparato de campo.",
     .order = {Access, Class, Label, Help}},
    {.id = method_phys_factory_reset_params, .access = accessOnline, .flag = methodClassFlag14,
     .label = phys::kFactoryResetLabel,
     .order = {Class, Access, Label}, .body = run_method_phys_factory_reset_params},
    {.id = method_phys_factory_reset_warm, .access = accessOnline, .flag = methodClassFlag14,
     .label = "Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente",
     .order = {Class, Access, Label}, .body = run_method_phys_factory_reset_warm},
    {.id = method_phys_factory_reset_address, .access = accessOnline, .flag = methodClassFlag14,
     .label = "Reset Address to '126'",
     .order = {Class, Access, Label}, .body = run_method_phys_factory_reset_address},
    {.id = method_phys_factory_reset_device_specific, .access = accessOnline, .flag = methodClassFlag14,
     .label = "Reset (device specific)",
     .order = {Class, Access, Label}, .body = run_method_phys_factory_reset_device_specific},
    {.id = GetNumericSoftwareRevision, .access = accessOffline, .flag = methodClassFlag14,
     .label = "GetNumericSoftwareRevision", .order = {Access, Class, Label}, .body = run_GetNumericSoftwareRevision},
    {.id = convertphys_software_rev2integer, .access = accessOnline, .flag = methodClassFlag14,
     .order = {Label, Class, Access},
     .body = run_convertphys_software_rev2integer},
    alarmHysteresisCheck<ai_blocks::kBlock1>(),
    alarmHysteresisCheck<ai_blocks::kBlock2>(),
    alarmHysteresisCheck<ai_blocks::kBlock3>(),
    {.id = method_set_status_limit_1, .access = accessOffline, .flag = methodClassFlag2,
     .order = {Label, Access, Class},
     .body = run_method_set_status_limit_1},
    {.id = func11_reset_totalizer, .access = accessOffline, .flag = methodClassFlag14,
     .label = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset", .order = {Access, Class, Label},
     .body = run_func11_reset_totalizer},
    {.id = func11_preset_totalizer, .access = accessOffline, .flag = methodClassFlag14,
     .label = "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar",
     .order = {Access, Class, Label},
     .body = run_func11_preset_totalizer},
    {.id = method_set_status_limit_func11_TOT, .access = accessOffline, .flag = methodClassFlag2,
     .order = {Label, Access, Class},
     .body = run_method_set_status_limit_func11_TOT},
    {.id = method_save_and_restore_tot1_units, .access = accessOffline, .flag = methodClassFlag14,
     .order = {Label, Access, Class},
     .body = run_method_save_and_restore_tot1_units},
    {.id = set_unit_to_bus_offline_post_edit, .access = accessOffline, .flag = methodClassFlag14,
     .label = kSetUnitToBusLabel, .order = {Class, Label, Access}, .body = run_set_unit_to_bus_offline_post_edit},
    {.id = set_unit_to_bus_online_post_edit, .access = accessOnline, .flag = methodClassFlag14,
     .label = kSetUnitToBusLabel, .order = {Class, Label, Access}, .body = run_set_unit_to_bus_online_post_edit},
};

// The table must hold exactly as many rows as the catalogue has method items, so a method added
// without a row, or a row too many, stops the build. Equal counts do not rule out a repeated id. A
// repeat leaves some method without a row, and the index refuses the later row as a fault, which
// methodRow asserts on.
static_assert(std::size(kMethods) == itemCount(objectKindMethod));
// Checked at compile time: a row lists Help in its order exactly when it has a help text, so the
// help step runs only for rows that carry a text. For example, method_set has both and passes.
// Removing Help from its order, or giving another row a help text without Help, fails the build.
// MethodOrder's consteval constructor already refuses a second Help, so only presence is compared
// here.
static_assert(std::ranges::all_of(kMethods, [](const MethodRow& row) {
    return row.order.has(Help) == (row.help != nullptr);
}));

}  // namespace

// The family is given only a name and these rows. methodRow builds its index once, on its first
// call, from every family that families() lists, and each method item's row is then found by its
// ItemId.
Family methodsFamily() { return {.name = "device methods", .methods = kMethods}; }
