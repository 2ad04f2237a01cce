// The block views as the host receives them through the builder table:
// the families' counts, the analog-input instances against block 1, a table
// of menus per view family, the host calls of the collection-member items,
// and the two tab pages that follow the access status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "items/families.h"
#include "object_json.h"
#include "views/common/menu_builder.h"

namespace {

using namespace item;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The three labels double as block markers: kVolumeFlow is block 1's label, kSoundVelocity block
// 2's and kFlowVelocity block 3's, so tests can map one block's output text onto another's.
constexpr char kVolumeFlow[] = "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";
constexpr char kSoundVelocity[] = "Sound velocity  |de|Schallgeschwindigkeit  |fr|Sound velocity  |it|Velocita suono";
constexpr char kFlowVelocity[] =
    "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.";

// Each search resumes after the text just inserted, so a replacement that contains its own pattern
// ends. For example, "_func1" to "_func11" turns "a_func1" into "a_func11", and the next search
// starts at 1 + 7 = 8, which finds nothing. Restarting at the match would find "_func1" inside
// "_func11" again and never end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class BlockViews : public ::testing::Test {
protected:
    // The order matters: the calculation gets the host before defineItems, the host is bound back
    // to the calculation, and the recorded calls are cleared last. Tests that count host calls
    // therefore see only the traffic of their own requests, not that of setup.
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
        host.bindCalculation(&calc);
        host.clearCalls();
    }

    // The item's object as the host receives it for a request.
    std::unique_ptr<CDDObject> build(ItemId id) {
        // The object's kind comes from the item's definition, and call recording is switched on
        // before the calculation so calls() lists every put and set in order. calculateAttributes5
        // must hand back the same object it was given.
        std::unique_ptr<CDDObject> object(newObjectOfKind(*calc.definition(id)));
        object->recordCalls(true);
        EXPECT_EQ(calc.calculateAttributes5(host.context(), object.get()), object.get());
        return object;
    }

    // Ownership passes from the built object to the returned CDDMenu pointer through release. The
    // cast result, not the original pointer, is what gets wrapped.
    std::unique_ptr<CDDMenu> menu(ItemId id) {
        auto object = build(id);
        auto* m = dynamic_cast<CDDMenu*>(object.get());
        EXPECT_NE(m, nullptr) << id;
        object.release();
        return std::unique_ptr<CDDMenu>(m);
    }

    // The attributes without the item's own id and name.
    std::string attributes(ItemId id) { return test::describe(*build(id)); }

    // Items as "name", "name:ro" or "name:q3".
    static std::vector<std::string> items(const CDDMenu& m) {
        std::vector<std::string> r;
        for (int i = 0; i < m.menuItems()->getCount(); ++i) {
            const CDDMenuItem& item = m.menuItems()->getAt(i);
            std::string s = item.definition() ? item.definition()->name().str() : "<none>";
            for (const auto& [q, on] : item.qualifications()) s += q == qualificationReadOnly ? ":ro" : ":q3";
            r.push_back(s);
        }
        return r;
    }

    // The recorded host calls of the object, in the order the calculation made them, such as
    // "putLabel" or "setMenuItems".
    static std::vector<std::string> calls(const CDDMenu& m) {
        std::vector<std::string> r;
        for (const CDDCall& call : m.calls()) r.push_back(call.text());
        return r;
    }

    // The host and the calculation refer to each other after SetUp. The host answers the
    // calculation's getCollection, getMemberObject and getVariableValue requests and records them
    // for arguments() and count().
    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// Finds a family by a linear search on its name and returns the first match. A name that matches
// no family gives nullptr, which each caller asserts against.
const Family* family(const std::string& name) {
    for (const Family& f : families())
        if (name == f.name) return &f;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Families and counts.

TEST(BlockViewFamilies, EachFamilyHoldsItsItems) {
    // ranges are inclusive id pairs. menus and collections count a family's rows, and members
    // totals the members over all its collection rows.
    struct Case {
        const char* name;
        std::vector<std::pair<ItemId, ItemId>> ranges;
        size_t menus, collections, members;
    };
    const Case cases[] = {
        {"analog-input block 1 views", {{636, 670}}, 32, 3, 16},
        {"analog-input block 2 views", {{786, 820}}, 32, 3, 16},
        {"analog-input block 3 views", {{945, 979}}, 32, 3, 16},
        {"totalizer views", {{1108, 1122}, {1125, 1136}, {1201, 1203}}, 27, 3, 13},
        {"transducer block views", {{1259, 1260}, {1349, 1372}}, 25, 1, 1},
        {"reference collections", {{483, 484}}, 0, 2, 31},
    };
    // The menu and collection ids of a family, taken together, must equal the union of its ranges:
    // no id outside them and no gap. Because a set collapses duplicates, the row counts also rule
    // those out. For the totalizer, 15 + 12 + 3 = 30 ids must equal 27 menus plus 3 collections.
    for (const Case& c : cases) {
        const Family* f = family(c.name);
        ASSERT_NE(f, nullptr) << c.name;
        std::set<ItemId> ids;
        size_t members = 0;
        for (const MenuRow& row : f->menus) ids.insert(row.id);
        for (const CollectionRow& row : f->collections) {
            ids.insert(row.id);
            members += row.members.size();
        }
        std::set<ItemId> expected;
        for (auto [first, last] : c.ranges)
            for (ItemId id = first; id <= last; ++id) expected.insert(id);
        EXPECT_EQ(ids, expected) << c.name;
        EXPECT_EQ(f->menus.size(), c.menus) << c.name;
        EXPECT_EQ(f->collections.size(), c.collections) << c.name;
        EXPECT_EQ(members, c.members) << c.name;
    }
    // All collections of the device description, with 93 members.
    size_t collections = 0, members = 0;
    // Walks the collection rows of every family. The families above already hold 16 × 3 + 13 + 1 +
    // 31 = 93 members, so any other collection adds none.
    forEachRow<CollectionRow>(&Family::collections, [&](const CollectionRow& row) {
        ++collections;
        members += row.members.size();
    });
    EXPECT_EQ(collections, static_cast<size_t>(itemCount(objectKindCollection)));
    EXPECT_EQ(members, 93u);
}

// ---------------------------------------------------------------------------
// Blocks 2 and 3 against block 1.

TEST_F(BlockViews, BlocksTwoAndThreeAreBlockOneWithTheirNamesIdsAndLabel) {
    // firstView is the block's first item id. Offsets 0 to 34 cover the 35 ids an analog-input
    // family holds, for example 636 to 670 for block 1.
    struct Instance {
        const char* func;
        ItemId firstView;
        const char* label;
    };
    // These three block-3 views have their own contents, tested on their own below. No block-2 id
    // is in the set, so block 2 is compared at every offset.
    const std::set<ItemId> block3Differences = {Page_diagnosis_func3, Group_display_func3_out,
                                                OnlineDialog_simulation_func3};
    for (const Instance& n : {Instance{"func2", func2, kSoundVelocity}, Instance{"func3", func3, kFlowVelocity}}) {
        for (ItemId k = 0; k < 35; ++k) {
            ItemId id = n.firstView + k;
            if (block3Differences.count(id)) continue;
            host.clearCalls();
            std::string raw = attributes(id);
            // Nothing of block 1 is named; then the block's own names map onto block 1's.
            EXPECT_EQ(raw.find("func1"), std::string::npos) << raw;
            // The block name is replaced first, then its label. For example, "func2_AI_st_rev"
            // becomes "func1_AI_st_rev", and kSoundVelocity becomes kVolumeFlow, before the text
            // is compared with block 1's at the same offset.
            std::string got = replaceAll(replaceAll(raw, n.func, "func1"), n.label, kVolumeFlow);
            // Only the collections of the block itself are asked for.
            for (const std::string& c : host.arguments("getCollection")) EXPECT_EQ(c, std::string(n.func) + "_blank");
            EXPECT_EQ(got, attributes(func1 + k)) << calc.definition(id)->name().str();
        }
    }
    EXPECT_THAT(host.protocolErrors(), IsEmpty());
}

// Unlike block 2's diagnosis page, which is offline, these pages are online and put their access
// after the menu items.
TEST_F(BlockViews, BlockThreeDiffersInThreeViews) {
    auto diagnosis = menu(Page_diagnosis_func3);
    EXPECT_THAT(calls(*diagnosis), ElementsAre("putLabel", "putLabel", "setMenuItems", "putAccess"));
    EXPECT_EQ(diagnosis->access(), accessOnline);
    EXPECT_THAT(items(*diagnosis),
                ElementsAre("func3_AI_blk_object", "func3_AI_blk_parent_class", "func3_AI_blk_class",
                            "func3_AI_blk_dd_reference", "func3_AI_blk_dd_rev", "func3_AI_blk_profile",
                            "func3_AI_blk_profile_rev", "func3_AI_st_rev", "func3_AI_actual_mode",
                            "func3_AI_simulation_enabled:ro"));
    auto simulation = menu(OnlineDialog_simulation_func3);
    EXPECT_THAT(calls(*simulation), ElementsAre("putLabel", "putLabel", "setMenuItems", "putAccess"));
    EXPECT_EQ(simulation->access(), accessOnline);
    EXPECT_EQ(*simulation->label(), kFlowVelocity);
    EXPECT_THAT(items(*simulation), ElementsAre("Page_simulation_input_func3", "Page_simulation_output_func3"));

    // Cleared so the counts below hold only the output group's traffic. Its fourth item is
    // resolved through the host with two getCollection calls and one getMemberObject call, while
    // block 1's group keeps three items.
    host.clearCalls();
    auto out = menu(Group_display_func3_out);
    EXPECT_THAT(items(*out), ElementsAre("func3_AI_actual_mode", "func3_AI_out_status_quality:ro",
                                         "func3_AI_out_status_limit:ro", "func3_AI_current_state_alarm_sum"));
    const CDDMenuItem& alarmSum = out->menuItems()->getAt(3);
    EXPECT_EQ(*alarmSum.description(),
              "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada");
    EXPECT_EQ(*alarmSum.help(), "");
    EXPECT_THAT(host.arguments("getCollection"), ElementsAre("func3_short", "func3_short"));
    EXPECT_THAT(host.arguments("getMemberObject"), ElementsAre("func3_short.alarm_sum"));
    EXPECT_EQ(menu(Group_display_func1_out)->menuItems()->getCount(), 3);
    EXPECT_EQ(menu(Page_diagnosis_func2)->access(), accessOffline);
}

// The totalizer's alarm views are block 1's, with the totalizer's items,
// every one offline with its access first, and the overview without help.
TEST_F(BlockViews, TheTotalizersAlarmViewsAreBlockOnesOfflineAndTheirOverviewHasNoHelp) {
    // Each pair holds a block-1 view and the totalizer view expected to mirror it.
    const std::pair<ItemId, ItemId> views[] = {
        {OnlineWindow_S_alarm_func1, OnlineWindow_S_alarm_func11},
        {OnlineWindow_M_alarm_func1, OnlineWindow_M_alarm_func11},
        {Page_alarm_overview_func1, Page_alarm_overview_func11},
        {Page_alarm_hi_hi_alm_func1, Page_alarm_hi_hi_alm_func11},
        {Page_alarm_hi_alm_func1, Page_alarm_hi_alm_func11},
        {Page_alarm_lo_alm_func1, Page_alarm_lo_alm_func11},
        {Page_alarm_lo_lo_alm_func1, Page_alarm_lo_lo_alm_func11},
        {Page_alarm_sum_func1, Page_alarm_sum_func11},
    };
    for (const auto& [block1, totalizer] : views) {
        auto ai = menu(block1);
        auto tot = menu(totalizer);
        const std::string name = calc.definition(totalizer)->name().str();
        std::vector<std::string> expected;
        // Block 1's items become the totalizer's expected items through two renames, in this
        // order. For example, "func1_AI_hi_lim:ro" becomes "func11_TOT_hi_lim:ro", and
        // "Page_alarm_sum_func1" becomes "Page_alarm_sum_func11".
        for (const std::string& item : items(*ai))
            expected.push_back(replaceAll(replaceAll(item, "func1_AI_", "func11_TOT_"), "_func1", "_func11"));
        EXPECT_EQ(items(*tot), expected) << name;
        EXPECT_EQ(tot->access(), accessOffline) << name;
        // Unlike block 1's online windows, every totalizer view starts with putAccess.
        EXPECT_EQ(calls(*tot).front(), std::string("putAccess")) << name;
        EXPECT_FALSE(tot->help().has_value()) << name;
        // Only the two online windows take the totalizer's label. The pages keep block 1's label
        // unchanged.
        if (block1 == OnlineWindow_S_alarm_func1 || block1 == OnlineWindow_M_alarm_func1)
            EXPECT_EQ(*tot->label(), "Totalizer 1  |de|Summenzähler 1");
        else
            EXPECT_EQ(*tot->label(), *ai->label()) << name;
    }
    // Shows that missing help is a trait of the totalizer's overview, not of the page layout.
    EXPECT_TRUE(menu(Page_alarm_overview_func1)->help().has_value());
    EXPECT_THAT(host.protocolErrors(), IsEmpty());
}

// ---------------------------------------------------------------------------
// A table of menus per view family.

struct MenuCase {
    // The access the menu must end up with.
    ItemId id;
    enumDDAccessType access;
    // True when putAccess is the first recorded call. False when it comes last, after
    // setMenuItems.
    bool accessFirst;
    // True when two putHelp calls follow the two putLabel calls.
    bool help;
    std::string label;
    // Expected items in the format of items(), with ":ro" for read-only entries.
    std::vector<std::string> items;
};

TEST_F(BlockViews, MenusOfEachFamily) {
    const std::string totalizer1 = "Totalizer 1  |de|Summenzähler 1";
    const MenuCase cases[] = {
        // Analog-input blocks.
        {Val_func1_out_display, accessOffline, true, true, kVolumeFlow, {"func1_AI_out_value"}},
        {BarVal_out_display_func1, accessOnline, false, true,
         "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida",
         {"func1_AI_out_value:ro", "func1_AI_out_lower_range_value:ro", "func1_AI_out_upper_range_value:ro"}},
        {OnlineWindow_S_alarm_func1, accessOnline, false, false, kVolumeFlow,
         {"Page_alarm_overview_func1", "Page_alarm_sum_func1", "Page_alarm_hi_hi_alm_func1", "Page_alarm_hi_alm_func1",
          "Page_alarm_lo_alm_func1", "Page_alarm_lo_lo_alm_func1"}},
        {OnlineWindow_M_alarm_func1, accessOffline, true, false, kVolumeFlow,
         {"Page_alarm_overview_func1", "Page_alarm_sum_func1", "Page_alarm_hi_hi_alm_func1", "Page_alarm_hi_alm_func1",
          "Page_alarm_lo_alm_func1", "Page_alarm_lo_lo_alm_func1"}},
        {Tab_m_func1, accessOffline, true, false, kVolumeFlow,
         {"func1_AI_st_rev", "func1_AI_channel:ro", "func1_AI_out_unit:ro", "func1_AI_out_unit_text:ro",
          "func1_AI_pv_ftime:ro", "Tab_s_func1_batch", "Tab_m_func1_pv_range", "Tab_m_func1_outscale",
          "Tab_m_func1_limits", "Tab_m_func1_FSafe", "Tab_s_func1_interface"}},
        {Tab_s_func2_interface, accessOffline, true, false,
         "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
         "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización",
         {"func2_AI_out_decimal_point"}},
        {Page_diagnosis_func2, accessOffline, true, false, kSoundVelocity,
         {"func2_AI_blk_object", "func2_AI_blk_parent_class", "func2_AI_blk_class", "func2_AI_blk_dd_reference",
          "func2_AI_blk_dd_rev", "func2_AI_blk_profile", "func2_AI_blk_profile_rev", "func2_AI_st_rev",
          "func2_AI_actual_mode", "func2_AI_simulation_enabled:ro"}},
        // Totalizer.
        {Page_alarm_sum_func11, accessOffline, true, false,
         "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada",
         {"func11_TOT_current_state_alarm_sum", "func11_TOT_unacknowledged_state_alarm_sum",
          "func11_TOT_unreported_state_alarm_sum", "func11_TOT_disabled_state_alarm_sum"}},
        {Page_reset_func11, accessOffline, true, false, totalizer1,
         {"func11_TOT_total_value:ro", "func11_TOT_preset_tot", "func11_TOT_total_status_quality:ro",
          "func11_TOT_total_status_limit:ro", "func11_TOT_mode_tot:ro", "func11_TOT_channel:ro",
          "func11_reset_totalizer", "func11_preset_totalizer"}},
        {Page_display_func11, accessOnline, false, false, totalizer1,
         {"Val_display_func11", "Group_display_func11_out", "Group_display_func11_in"}},
        {Tab_m_func11, accessOffline, true, false, totalizer1,
         {"func11_TOT_st_rev", "func11_TOT_channel:ro", "func11_TOT_unit_tot:ro", "func11_TOT_mode_tot:ro",
          "func11_TOT_fail_tot:ro", "Tab_s_func11_tot_batch_info", "Tab_s_func11_tot_limits"}},
        {OnlineDialog_reset_func11, accessOffline, true, false,
         "Totalizer  |de|Summenzähler  |fr|Totalisateur  |it|Totalizzatore", {"Page_reset_func11"}},
        {Page_simulation_output_func11_TOT, accessOffline, true, false,
         "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  "
         "|es|Simulación (Totalizador)",
         {"func11_TOT_target_mode", "func11_TOT_actual_mode", "Group_simulate_output_func11_TOT"}},
        // Transducer block views and the maker's tab pages.
        {Page_display_trans1, accessOnline, true, false, "Main values CH1  |de|Hauptwerte K1",
         {"Val_pv_display_trans1", "Val_trans1_sound_velocity_value", "Val_trans1_flow_velocity_value",
          "Val_trans1_signalstrength", "trans1_actual_mode", "phys_actual_error_code"}},
        {Tab_s_trans1, accessOffline, true, false,
         "Flow CH1  |de|Durchfluß K1  |fr|Débit CH1  |it|Portata CH1  |sp|Caudal CH1",
         {"trans1_sensor_correction_factor:ro", "trans1_volume_flow_units", "trans1_sound_velocity_units",
          "trans1_flow_direction", "trans1_low_flow_cutoff", "trans1_measurement_mode", "trans1_nominal_size:ro",
          "trans1_nominal_size_units", "trans1_volume_flow_lower_limit:ro", "trans1_volume_flow_upper_limit:ro"}},
        {Tab_m_trans1, accessOffline, true, false, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal",
         {"trans1_sensor_correction_factor", "trans1_volume_flow_units", "trans1_sound_velocity_units:ro",
          "trans1_flow_direction", "trans1_low_flow_cutoff", "trans1_measurement_mode", "trans1_nominal_size:ro",
          "trans1_nominal_size_units:ro", "trans1_volume_flow_lower_limit:ro", "trans1_volume_flow_upper_limit:ro"}},
        {Tab_s_VQ_Z61_Communication, accessOffline, true, false,
         "Communication  |de|Kommunikation  |fr|Communication  |it|Comunicazione",
         {"phys_tag_desc", "phys_dev_bus_addr", "phys_hw_write_protection", "phys_blk_profile_rev",
          "trans1_profibus_actual_baudrate", "trans1_profibus_device_id", "trans1_profibus_check_config",
          "phys_ident_number:ro", "phys_pa_set_unit_to_bus_offline"}},
        {Tab_s_VQ_Z61_User_Interface, accessOffline, true, false,
         "User interface  |de|Anzeige  |fr|Interface utilisé  |it|Interfaccia utente",
         {"phys_hmi_assign_line_1", "phys_hmi_assign_line_2", "phys_hmi_100pc_value", "phys_hmi_format",
          "phys_hmi_damping", "phys_hmi_lcd_contrast", "std_Not_implemented"}},
        {Tab_s_VQ_Z61_Calibration_Data, accessOffline, true, false,
         "Calibration data  |de|Kalibrierdaten  |fr|Données etal.  |it|Dati calibraz",
         {"trans1_sensor_calibration_factor", "trans1_sensor_zero_point:ro", "trans1_sensor_reynolds_number",
          "trans1_sensor_correction_factor:ro", "trans1_sensor_dev_sensor:ro", "trans1_sensor_dev_path_length:ro"}},
        {Tab_s_VQ_Z61_Sensor_Version, accessOffline, true, false, "Sensor version  |de|Sensor Version",
         {"phys_device_ser_num"}},
    };
    // The expected call sequence is assembled from the two flags. With accessFirst and help both
    // true, as for Val_func1_out_display, it is putAccess, putLabel, putLabel, putHelp, putHelp,
    // setMenuItems. With accessFirst false and help true, as for BarVal_out_display_func1,
    // putAccess moves to the end.
    for (const MenuCase& c : cases) {
        auto m = menu(c.id);
        const std::string name = calc.definition(c.id)->name().str();
        std::vector<std::string> expectedCalls;
        if (c.accessFirst) expectedCalls.push_back("putAccess");
        expectedCalls.insert(expectedCalls.end(), {"putLabel", "putLabel"});
        if (c.help) expectedCalls.insert(expectedCalls.end(), {"putHelp", "putHelp"});
        expectedCalls.push_back("setMenuItems");
        if (!c.accessFirst) expectedCalls.push_back("putAccess");
        EXPECT_EQ(calls(*m), expectedCalls) << name;
        EXPECT_EQ(m->access(), c.access) << name;
        EXPECT_EQ(m->label()->str(), c.label) << name;
        EXPECT_EQ(items(*m), c.items) << name;
    }
    EXPECT_THAT(host.protocolErrors(), IsEmpty());
}

TEST_F(BlockViews, HelpTexts) {
    auto value = menu(Val_func2_out_display);
    // Only the first 46 characters are compared, so the rest of the long text is held by its
    // length alone.
    EXPECT_EQ(value->help()->str().substr(0, 46), "Output Value: Process variable (including tran");
    EXPECT_EQ(value->help()->GetLength(), 804 + 11);  // 11 characters beyond ASCII, two bytes each
    // Block 3's bar view shares block 2's value help exactly.
    EXPECT_EQ(*menu(BarVal_out_display_func3)->help(), *value->help());
    EXPECT_EQ(*menu(Page_alarm_overview_func1)->help(), "Column 1: limit, column 2: state, column 3: alarm value");
    // Absent help, checked with has_value, is kept apart from an empty help string.
    EXPECT_FALSE(menu(Page_alarm_overview_func11)->help().has_value());
    EXPECT_FALSE(menu(Val_func11_out_display)->help().has_value());
}

TEST_F(BlockViews, StandardViewsListTheTabPagesAmpOperationBeforeServiceAnalyse) {
    for (ItemId id : {Tab_s_VQ_Std_View, Tab_m_VQ_Std_View}) {
        auto m = menu(id);
        std::vector<std::string> expected;
        // Relies on the tab pages from Measured_Values to Amplifier_Version having consecutive
        // ids, so their names list in id order. Amp_Operation and Service_Analyse must come after
        // that run, in that order.
        for (ItemId k = Tab_s_VQ_Z61_Measured_Values; k <= Tab_s_VQ_Z61_Amplifier_Version; ++k)
            expected.push_back(calc.definition(k)->name().str());
        expected.insert(expected.end(), {"Tab_s_VQ_Z61_Amp_Operation", "Tab_s_VQ_Z61_Service_Analyse"});
        EXPECT_EQ(items(*m), expected);
        EXPECT_EQ(*m->label(),
                  "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
                  "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)");
    }
}

// ---------------------------------------------------------------------------
// Collection-member items through the host.

TEST_F(BlockViews, AlarmOverviewPagesResolveEightMembersInTheirOwnOrder) {
    // prefix starts each expected item name, and collection is the only argument every
    // getCollection call may carry for that page.
    struct Case {
        ItemId page;
        const char* prefix;
        const char* collection;
        enumDDAccessType access;
    };
    for (const Case& c : {Case{Page_alarm_overview_func1, "func1_AI_", "func1_blank", accessOnline},
                          Case{Page_alarm_overview_func3, "func3_AI_", "func3_blank", accessOnline},
                          Case{Page_alarm_overview_func11, "func11_TOT_", "func11_blank", accessOffline}}) {
        // Cleared for each page so the host counts below belong to one request.
        host.clearCalls();
        auto m = menu(c.page);
        std::vector<std::string> expected;
        for (const char* v : {"hi_hi_lim:ro", "hi_lim:ro", "lo_lim:ro", "lo_lo_lim:ro", "hi_hi_alm_state",
                              "hi_alm_state", "lo_alm_state", "lo_lo_alm_state", "hi_hi_alm_value", "hi_alm_value",
                              "lo_alm_value", "lo_lo_alm_value"})
            expected.push_back(c.prefix + std::string(v));
        EXPECT_EQ(items(*m), expected);
        EXPECT_EQ(m->access(), c.access);
        // Eight items are resolved as collection members, each costing two getCollection calls, as
        // the output group of block 3 also shows. That gives 16 calls and 8 getMemberObject calls,
        // with no variable value read.
        EXPECT_EQ(host.count("getCollection"), 16);
        EXPECT_THAT(host.arguments("getCollection"), Each(std::string(c.collection)));
        EXPECT_EQ(host.count("getMemberObject"), 8);
        EXPECT_EQ(host.count("getVariableValue"), 0);
        EXPECT_EQ(*m->menuItems()->getAt(4).description(),
                  "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
                  "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma");
        EXPECT_EQ(*m->menuItems()->getAt(9).description(),
                  "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement "
                  "supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia");
        // A resolved member carries an empty help string, not an absent one.
        EXPECT_EQ(*m->menuItems()->getAt(11).help(), "");
    }
    EXPECT_THAT(host.protocolErrors(), IsEmpty());
}

TEST_F(BlockViews, StandardViewMembersCarryTheirDescriptions) {
    auto units = menu(Tab_s_VQ_Z61_System_Units);
    EXPECT_THAT(items(*units), ElementsAre("trans1_volume_flow_units", "trans1_temp_units", "trans1_viscosity_units",
                                           "trans1_nominal_size_units", "trans1_sound_velocity_units"));
    // Descriptions are per item: the first carries one and the second has none at all (has_value
    // false), not an empty text.
    EXPECT_EQ(*units->menuItems()->getAt(0).description(),
              "Unit volume flow   |de|Einheit Volumenfluss  |fr|Unité débit volumétrique  |it|Unità portata volumetrica");
    EXPECT_FALSE(units->menuItems()->getAt(1).description().has_value());
    auto communication = menu(Tab_s_VQ_Z61_Communication);
    EXPECT_EQ(*communication->menuItems()->getAt(2).description(),
              "Write protect  |de|Schreibschutz  |fr|Protection en écriture matérielle  "
              "|sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware");
    auto display = menu(Tab_s_VQ_Z61_User_Interface);
    // The seventh item here is std_Not_implemented, as in the table above, yet it carries its own
    // description and an empty help.
    EXPECT_EQ(*display->menuItems()->getAt(6).description(), "Test display  |de|Test Anzeige");
    EXPECT_EQ(*display->menuItems()->getAt(6).help(), "");
    EXPECT_THAT(host.protocolErrors(), IsEmpty());
}

TEST_F(BlockViews, ReferenceCollections) {
    // The object is cast first, then its ownership is taken by owner, so it is deleted whether or
    // not the assertions below hold.
    auto* stdView = dynamic_cast<CDDCollection*>(build(item::stdView).release());
    ASSERT_NE(stdView, nullptr);
    std::unique_ptr<CDDCollection> owner(stdView);
    ASSERT_EQ(stdView->memberSet()->getCount(), 18);
    // Members keep their own names even when several share one definition: both members 6 and 17
    // point at std_Not_implemented.
    EXPECT_EQ(stdView->memberSet()->getAt(6).getName(), "phys_test_display");
    EXPECT_EQ(stdView->memberSet()->getAt(6).definition()->name(), "std_Not_implemented");
    EXPECT_EQ(stdView->memberSet()->getAt(17).getName(), "info_KD_Card");
    EXPECT_EQ(stdView->memberSet()->getAt(17).definition()->name(), "std_Not_implemented");
    EXPECT_EQ(*stdView->label(), "");

    std::unique_ptr<CDDCollection> refDialog(dynamic_cast<CDDCollection*>(build(item::refDialog).release()));
    ASSERT_EQ(refDialog->memberSet()->getCount(), 13);
    std::map<std::string, int> targets;
    // Counts how many of the 13 members point at each definition, so shared targets show up as
    // counts above one. Every member's help must be an empty string.
    for (int i = 0; i < 13; ++i) {
        const CDDMember& m = refDialog->memberSet()->getAt(i);
        ++targets[m.definition()->name().str()];
        EXPECT_EQ(*m.help(), "");
    }
    // These three targets cover 8 of the 13 members. The other members' targets are not counted
    // here.
    EXPECT_EQ(targets["refer_lock_access"], 3);
    EXPECT_EQ(targets["refer_measured_value"], 2);
    EXPECT_EQ(targets["refer_sim"], 3);
    EXPECT_EQ(refDialog->memberSet()->getAt(1).getName(), "phys_set_unit_to_bus");

    std::unique_ptr<CDDCollection> func2(dynamic_cast<CDDCollection*>(build(item::func2).release()));
    ASSERT_EQ(func2->memberSet()->getCount(), 4);
    // All four members of block 2's collection carry block 2's label as their description.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(*func2->memberSet()->getAt(i).description(), kSoundVelocity);
    EXPECT_EQ(func2->memberSet()->getAt(3).definition()->name(), "func2_AI_simulate_value");
    // SetUp cleared the host's calls, so building these three collections made no host request at
    // all.
    EXPECT_THAT(host.calls(), IsEmpty());
}

// ---------------------------------------------------------------------------
// The two tab pages that follow the access status.

TEST_F(BlockViews, SupervisionAndAmplifierVersionFollowTheAccessStatus) {
    const std::vector<std::string> shortSupervision = {"phys_actual_error_code", "phys_prev_sys_cond",
                                                       "trans1_diag_alarm_delay:ro", "trans1_system_reset:ro"};
    std::vector<std::string> longSupervision = shortSupervision;
    longSupervision.insert(longSupervision.end(), {"phys_troubleshooting:ro", "phys_operation_hours"});
    const std::vector<std::string> shortAmplifier = {"phys_sw_rev_amp:ro", "phys_io_type:ro", "phys_sw_rev_io:ro"};
    const std::vector<std::string> longAmplifier = {
        "phys_hw_rev_amp:ro", "phys_hw_ident_amp:ro", "phys_sw_rev_amp:ro", "phys_sw_ident_amp:ro",
        "phys_prod_num_amp:ro", "phys_io_type:ro",    "phys_hw_rev_io:ro",  "phys_hw_ident_io:ro",
        "phys_sw_rev_io:ro",    "phys_sw_ident_io:ro", "phys_prod_num_io:ro"};
    // Only status 2 gives the long lists. Returning to 1 after 3 checks that the short lists come
    // back, so nothing is kept from an earlier request.
    for (int status : {0, 1, 2, 3, 1}) {
        host.setValue("trans1_lock_access_status", CDDCommonVariant(status));
        // Cleared after setting the value, so only the two menu requests' host calls are left to
        // check.
        host.clearCalls();
        auto supervision = menu(Tab_s_VQ_Z61_Supervision);
        EXPECT_EQ(items(*supervision), status == 2 ? longSupervision : shortSupervision) << status;
        auto amplifier = menu(Tab_s_VQ_Z61_Amplifier_Version);
        EXPECT_EQ(items(*amplifier), status == 2 ? longAmplifier : shortAmplifier) << status;
        // Each page reads the status once per request.
        EXPECT_THAT(host.arguments("getVariableValue"),
                    ElementsAre("trans1_lock_access_status", "trans1_lock_access_status"));
        // These pages put their access first and put no help.
        EXPECT_THAT(calls(*supervision), ElementsAre("putAccess", "putLabel", "putLabel", "setMenuItems"));
    }
    // Pages whose validity follows the status build the same list anyway.
    host.setValue("trans1_lock_access_status", CDDCommonVariant(0));
    EXPECT_EQ(menu(Tab_s_VQ_Z61_Service_Analyse)->menuItems()->getCount(), 5);
    EXPECT_EQ(menu(Tab_s_VQ_Z61_Amp_Operation)->menuItems()->getCount(), 6);
}

}  // namespace
