// The reference collections: refDialog maps parameter names to the
// reference variables that tell where the function is found in the DTM's
// menus; stdView maps the standard view's parameter names to the variables
// that menus show (two of them to the placeholder of a parameter that is not
// available over PROFIBUS). Menus take members of stdView through the host.
#include "calc/item_ids.h"
#include "items/common/measured_variables.h"
#include "items/families.h"
#include "views/common/menu_builder.h"
#include "views/texts.h"

namespace {

using namespace item;

// Each row gives a name, the variable it resolves to and a label, taken either from a shared
// views:: constant or from an inline translated string. Several names share one reference
// variable: the three lock names all resolve to refer_lock_access, the three simulation names to
// refer_sim, and the block selection and the out value to refer_measured_value. Each name in a
// group therefore leads to the same place.
constexpr MemberRow kRefDialogMembers[] = {
    {"phys_ident_number", refer_ident_number, views::kSelectionGsdLabel},
    {"phys_set_unit_to_bus", refer_set_unit_to_bus, "Set Unit to Bus  |de|Setze Einheit"},
    {"phys_troubleshooting", refer_troubleshooting, views::kTroubleshootingLabel},
    {"trans1_lock_access_code", refer_lock_access, views::kAccessCodeLabel},
    {"trans1_lock_private_code", refer_lock_access,
     "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato"},
    {"trans1_lock_access_status", refer_lock_access,
     "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso"},
    {"trans1_profibus_block_selection", refer_measured_value,
     "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection"},
    {"trans1_profibus_out_value", refer_measured_value, views::kAoDisplayValueLabel},
    {"trans1_system_reset", refer_system_reset, views::kSystemResetLabel},
    {"trans1_zero_point_adjust", refer_zero_point_adjust, views::kZeropointAdjustLabel},
    {"trans1_sim_measurand", refer_sim,
     "Simulation measured variable  |de|Simulation Messgrösse  |fr|Simulation grandeur mesurée  |it|Simulazione misura attuale"},
    {"trans1_sim_value", refer_sim,
     "Value simulation measured variable  |de|Wert Simulation Messgröße  |fr|Simulation valeur mesurée  |it|Valore misura simulazione"},
    {"trans1_sim_fsafe_mode", refer_sim,
     "Simulation fail safe mode  |de|Simulation Fehlerverhalten  |fr|Simulation mode defaut  |it|Simulazione modo fail safe"},
};

// The name strings here are the ones that memberOf(stdView, ...) in the standard view's tab pages
// refers to: volume flow value and units, nominal size and sound velocity units, test display,
// serial number and the three totalizer rows. A rename must be made in both places.
// phys_ident_number and trans1_zero_point_adjust also appear in refDialog with the same labels,
// but here they resolve to the parameters themselves rather than to reference variables.
constexpr MemberRow kStdViewMembers[] = {
    {"phys_blk_profile_rev", phys_blk_profile_rev,
     "Profile version  |de|Profil Version  |fr|Profil version  |it|Versione profilo"},
    {"phys_tag_desc", phys_tag_desc, "Tag name  |de|Messstellenbezeichnung  |fr|Nom repere  |it|Nome TAG"},
    {"phys_device_ser_num", phys_device_ser_num,
     "Serial Number  |de|Seriennummer  |fr|Numéro de série  |it|Numero di serie"},
    {"phys_descriptor", phys_descriptor,
     "Tag description  |de|Messstellenbeschreibung  |fr|Repere description  |it|TAG descrizione"},
    {"phys_hw_write_protection", phys_hw_write_protection,
     "Write protect  |de|Schreibschutz  |fr|Protection en écriture matérielle  |sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware"},
    {"phys_ident_number", phys_ident_number, views::kSelectionGsdLabel},
    {"phys_test_display", std_Not_implemented, "Test display  |de|Test Anzeige"},
    {"trans1_flow_direction", trans1_flow_direction, "Installation direction sensor  |de|Einbaurichtung Aufnehmer"},
    {"trans1_volume_flow_value", trans1_volume_flow_value, measured_variables::kVolumeFlow},
    {"trans1_volume_flow_units", trans1_volume_flow_units,
     "Unit volume flow   |de|Einheit Volumenfluss  |fr|Unité débit volumétrique  |it|Unità portata volumetrica"},
    {"trans1_nominal_size_units", trans1_nominal_size_units,
     "Unit length  |de|Einheit Länge  |fr|Unité Longeur  |it|Unità lunghezza"},
    {"trans1_sound_velocity_units", trans1_sound_velocity_units,
     "Unit velocity  |de|Einheit Geschwindigkeit  |fr|Unité Vitesse  |it|Unità velocita"},
    {"trans1_low_flow_cutoff", trans1_low_flow_cutoff,
     "On value low flow cut off  |de|Einpkt. Schleichm.  |fr|Valeur on débit fuite  |it|Valore ecc. t.b.por."},
    {"trans1_zero_point_adjust", trans1_zero_point_adjust, views::kZeropointAdjustLabel},
    {"func11_TOT_preset_tot", func11_TOT_preset_tot, "Preset Totalizer  |de|Preset Totalizer"},
    {"func11_TOT_mode_tot", func11_TOT_mode_tot, "Totalizer Mode  |de|Zählermodus"},
    {"func11_TOT_set_tot", func11_TOT_set_tot, "Set Totalizer  |de|Set Totalizer"},
    {"info_KD_Card", std_Not_implemented, "KD-Card data  |de|KD-Card Daten"},
};

// Both collections are keyed by their ids from the item namespace. Their member arrays are passed
// whole, so a row added to either array becomes a member with no change here.
constexpr CollectionRow kCollections[] = {
    {.id = refDialog, .members = kRefDialogMembers},
    {.id = stdView, .members = kStdViewMembers},
};

}  // namespace

// The family carries a name and these two collections and sets no menus.
Family referenceCollectionsFamily() { return {.name = "reference collections", .collections = kCollections}; }
