// The root menus, tab pages, standard DTM menus and their support variables
// as the host reads them back after a build: the rows as a whole, the menus
// whose entries follow current values, the labels taken from a value, the
// collection-member entries, and what a host that answers null or fails
// sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "items/families.h"
#include "views/common/menu_builder.h"
#include "unit/null_host.h"

namespace {

using namespace item;
using Names = std::vector<std::string>;

// The eight families whose menu rows make up the views under test; viewRows walks them in this
// order, and the per-family counts in the first test sum to 152 rows.
const char* const kViewFamilies[] = {
    "root menus",           "standard view pages",       "specialist pages",
    "maintenance pages",    "display pages",             "download and upload menus",
    "standard DTM menus",   "adjustment and identification menus",
};

// Searches families() linearly by name; an unknown name records a test failure and returns a
// static default Family, so callers loop over an empty list instead of crashing.
const Family& familyNamed(std::string_view name) {
    for (const Family& family : families())
        if (name == family.name) return family;
    ADD_FAILURE() << "no family " << name;
    static const Family none;
    return none;
}

// Collects pointers to the rows held by families(), family by family and row by row, without
// copying any row.
std::vector<const MenuRow*> viewRows() {
    std::vector<const MenuRow*> rows;
    for (const char* name : kViewFamilies)
        for (const MenuRow& row : familyNamed(name).menus) rows.push_back(&row);
    return rows;
}

// Catalogue name of an ItemId, used in traces and failure messages.
std::string nameOf(ItemId id) { return kItemCatalogue[id].name; }

std::string text(const std::optional<CStrPP>& t) { return t ? t->str() : std::string("<none>"); }

// The names of the entries' definitions, in list order.
Names entries(const CDDMenu& menu) {
    Names out;
    if (const CDDMenuItemList* list = menu.menuItems())
        for (int i = 0; i < list->getCount(); ++i) {
            const auto& d = list->getAt(i).definition();
            out.push_back(d ? d->name().str() : std::string("<none>"));
        }
    return out;
}

// The entries named `first` and `second` stand next to each other.
bool adjacent(const Names& names, const std::string& first, const std::string& second) {
    // Looks only at the first occurrence of `first`, and it fails if that occurrence is the last
    // name.
    auto it = std::find(names.begin(), names.end(), first);
    return it != names.end() && std::next(it) != names.end() && *std::next(it) == second;
}

bool has(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A copy of the item's registered skeleton, built as a host asks for it.
template <class Object>
std::unique_ptr<Object> buildItem(CAttributeCalculation& calc, dtmhost::ReferenceHost& host, ItemId id) {
    // A null skeleton means the id was never registered: the failure is recorded and null
    // returned. The build must return the object it was given. A clone that is not an Object casts
    // to null.
    const CDDObject* skeleton = host.registered(id);
    EXPECT_NE(skeleton, nullptr) << "ItemId " << id;
    if (skeleton == nullptr) return nullptr;
    std::unique_ptr<Object> object(dynamic_cast<Object*>(skeleton->clone()));
    EXPECT_EQ(calc.calculateAttributes5(host.context(), object.get()), object.get());
    return object;
}

class DtmViews : public ::testing::Test {
protected:
    // The host is bound to the calculation and the calculation attached to the host before
    // defineItems runs; the calls made while defining are then cleared so that no test counts
    // them.
    void SetUp() override {
        host.bindCalculation(&calc);
        calc.attach(&host);
        calc.defineItems();
        host.clearCalls();
    }

    void set(const std::string& variable, const CDDCommonVariant& value) { host.setValue(variable, value); }

    // The menu built anew; the host's record then holds that build's calls.
    std::unique_ptr<CDDMenu> menu(ItemId id) {
        // Clearing first makes reads() report only this build's value requests, which several
        // tests count exactly.
        host.clearCalls();
        return buildItem<CDDMenu>(calc, host, id);
    }
    Names items(ItemId id) {
        auto m = menu(id);
        return m ? entries(*m) : Names{};
    }
    // Variable names the host was asked for, in request order, since the last clearCalls.
    Names reads() const { return host.arguments("getVariableValue"); }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// ---------------------------------------------------------------------------
// The rows as a whole.

TEST_F(DtmViews, RowsCoverEveryRootTabPageAndStandardMenuOnce) {
    // Rows per family; 8+22+32+25+6+2+28+29 = 152, which equals the number of menu ids the range
    // filter below selects.
    const std::map<std::string, size_t> counts = {
        {"root menus", 8},         {"standard view pages", 22},       {"specialist pages", 32},
        {"maintenance pages", 25}, {"display pages", 6},              {"download and upload menus", 2},
        {"standard DTM menus", 28}, {"adjustment and identification menus", 29},
    };
    for (const auto& [name, count] : counts) EXPECT_EQ(familyNamed(name).menus.size(), count) << name;

    std::set<ItemId> expected;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        // The ranges choose the catalogue ids the rows must cover, and only ids of kind menu
        // within them count.
        bool inRange = (id >= 17 && id <= 107) || id == 114 || id == 115 || (id >= 433 && id <= 544);
        if (inRange && kItemCatalogue[id].kind == objectKindMenu) expected.insert(id);
    }
    // A multiset, because comparing sets alone would pass if one id had two rows; the size check
    // against `expected` catches that.
    std::multiset<ItemId> ids;
    for (const MenuRow* row : viewRows()) ids.insert(row->id);
    EXPECT_EQ(std::set<ItemId>(ids.begin(), ids.end()), expected);
    EXPECT_EQ(ids.size(), expected.size()) << "an ItemId has two rows";
    EXPECT_EQ(expected.size(), 152u);
}

// What these menus contribute to the totals of the whole device description:
// the access values and places, the labels, helps, action lists, empty lists,
// qualifications and member entries.
TEST_F(DtmViews, RowsAddUpToTheirShareOfTheMenuProtocol) {
    // Rows counted by access and place; the six expected counts below sum to 42+2+0+23+5+80 = 152,
    // so every row falls into exactly one of them.
    std::map<std::pair<enumDDAccessType, AccessPlace>, int> access;
    int emptyLabelOnly = 0, labelFromValue = 0, withHelp = 0, withActions = 0, emptyLists = 0;
    int q3 = 0, members = 0;
    std::set<ItemId> menusWithMembers;
    for (const MenuRow* row : viewRows()) {
        ++access[{row->access, row->accessPlace}];
        // A row counts here only when it has neither a fixed label nor a label taken from a value.
        if (row->label == nullptr && row->labelFrom == 0) ++emptyLabelOnly;
        if (row->labelFrom != 0) ++labelFromValue;
        if (row->help != nullptr) ++withHelp;
        if (!row->preReadActions.empty() || !row->postReadActions.empty() || !row->preWriteActions.empty() ||
            !row->postWriteActions.empty())
            ++withActions;
        if (row->items.empty()) ++emptyLists;
        // Member entries are counted per entry, and their menus once each: 17 entries spread over
        // 11 menus.
        for (const MenuItemRow& item : row->items) {
            if (item.qualification == qualification3) ++q3;
            if (item.collection != 0) {
                ++members;
                menusWithMembers.insert(row->id);
            }
        }
    }
    EXPECT_EQ((access[{accessOffline, AccessPlace::First}]), 42);
    EXPECT_EQ((access[{accessOffline, AccessPlace::AfterLabel}]), 2);
    EXPECT_EQ((access[{accessOffline, AccessPlace::Last}]), 0);
    EXPECT_EQ((access[{accessOnline, AccessPlace::First}]), 23);
    EXPECT_EQ((access[{accessOnline, AccessPlace::AfterLabel}]), 5);
    EXPECT_EQ((access[{accessOnline, AccessPlace::Last}]), 80);
    EXPECT_EQ(emptyLabelOnly, 4);
    EXPECT_EQ(labelFromValue, 2);
    EXPECT_EQ(withHelp, 5);
    EXPECT_EQ(withActions, 2);
    EXPECT_EQ(emptyLists, 4);
    EXPECT_EQ(q3, 2);
    EXPECT_EQ(members, 17);
    EXPECT_EQ(menusWithMembers.size(), 11u);
}

// Every plain entry names a variable, menu or method of the catalogue, only
// variables carry a qualification, and member entries name stdView members.
TEST_F(DtmViews, EveryEntryNamesAnItemOfAListableKind) {
    // The only member names a stdView member entry may use.
    const std::set<std::string> stdViewMembers = {
        "phys_blk_profile_rev",      "phys_tag_desc",         "phys_device_ser_num",
        "phys_descriptor",           "phys_hw_write_protection", "phys_ident_number",
        "phys_test_display",         "trans1_flow_direction", "trans1_volume_flow_value",
        "trans1_volume_flow_units",  "trans1_nominal_size_units", "trans1_sound_velocity_units",
        "trans1_low_flow_cutoff",    "trans1_zero_point_adjust", "func11_TOT_preset_tot",
        "func11_TOT_mode_tot",       "func11_TOT_set_tot",    "info_KD_Card",
    };
    for (const MenuRow* row : viewRows()) {
        SCOPED_TRACE(nameOf(row->id));
        for (const MenuItemRow& item : row->items) {
            // Guard rows carry no item of their own, so they are skipped.
            if (item.guard.present()) continue;
            if (item.collection != 0) {
                EXPECT_EQ(item.collection, stdView);
                EXPECT_TRUE(stdViewMembers.count(item.member)) << item.member;
                continue;
            }
            // An ASSERT, because the catalogue is indexed with this id on the next line.
            ASSERT_TRUE(isItemId(item.item));
            enumDDObjectKind kind = kItemCatalogue[item.item].kind;
            EXPECT_TRUE(kind == objectKindVariable || kind == objectKindMenu || kind == objectKindMethod)
                << nameOf(item.item);
            if (item.qualification != 0) {
                EXPECT_EQ(kind, objectKindVariable) << nameOf(item.item);
            }
        }
        // Each of the four action lists may be empty, but whatever it holds must be a method.
        for (auto actions : {row->preReadActions, row->postReadActions, row->preWriteActions, row->postWriteActions})
            for (ItemId method : actions) EXPECT_EQ(kItemCatalogue[method].kind, objectKindMethod);
    }
}

// Every menu answers with its access, a label, an item list and its
// attributes marked available, in the state a fresh host gives.
TEST_F(DtmViews, EveryMenuAnswersWithItsAttributes) {
    // Each menu is built from a fresh clone with the values a new host gives; any row lacking a
    // label or list fails here.
    for (const MenuRow* row : viewRows()) {
        SCOPED_TRACE(nameOf(row->id));
        auto m = menu(row->id);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->access(), std::optional<enumDDAccessType>(row->access));
        EXPECT_TRUE(m->label().has_value());
        EXPECT_NE(m->menuItems(), nullptr);
        EXPECT_EQ(m->help().has_value(), row->help != nullptr);
        EXPECT_EQ(m->attributesAvailable(), std::optional<bool>(true));
    }
}

// ---------------------------------------------------------------------------
// The download and upload menus.

TEST_F(DtmViews, DownloadMenuListsOneSensorGeometryItemAndBlock3PerState) {
    // `geometry` is the entry expected right after trans1_sensor_distance. `reads` is the exact
    // read sequence, which short circuits shape: with a measurement other than 1 no config read
    // happens, giving m,m,m,i.
    struct Case {
        int measurement, config, ident;
        size_t count;
        const char* geometry;  // the item after trans1_sensor_distance, or null
        Names reads;
    };
    const std::string m = "trans1_sensor_measurement", c = "trans1_sensor_config", i = "phys_ident_number";
    // Counts traced: 185 with a geometry entry and block 3; no geometry gives 184; ident 0 removes
    // 21 block 3 entries (185 to 164); neither gives 163.
    const Case cases[] = {
        {1, 3, 1, 185, "trans1_sensor_position", {m, c, c, m, c, c, m, i}},
        {1, 1, 1, 185, "trans1_sensor_position", {m, c, m, c, c, m, i}},
        {1, 0, 0, 164, "trans1_sensor_wire_length", {m, c, c, m, c, m, i}},
        {1, 2, 1, 185, "trans1_sensor_wire_length", {m, c, c, m, c, c, m, i}},
        {1, 4, 1, 184, nullptr, {m, c, c, m, c, c, m, i}},
        {2, 1, 1, 185, "trans1_sensor_path_length", {m, m, m, i}},
        {0, 1, 0, 163, nullptr, {m, m, m, i}},
        {5, 3, 7, 163, nullptr, {m, m, m, i}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "measurement " << k.measurement << " config " << k.config << " ident "
                                          << k.ident);
        set(m, k.measurement);
        set(c, k.config);
        set(i, k.ident);
        Names got = items(download_variables);
        EXPECT_EQ(got.size(), k.count);
        EXPECT_EQ(reads(), k.reads);
        // Both ASSERTs guard the dereference of the entry after trans1_sensor_distance.
        auto distance = std::find(got.begin(), got.end(), "trans1_sensor_distance");
        ASSERT_NE(distance, got.end());
        ASSERT_NE(std::next(distance), got.end());
        if (k.geometry != nullptr) {
            EXPECT_EQ(*std::next(distance), k.geometry);
            EXPECT_TRUE(adjacent(got, k.geometry, "trans1_sensor_calibration_factor"));
        } else {
            EXPECT_EQ(*std::next(distance), "trans1_sensor_calibration_factor");
        }
        // Block 3 entries appear only for ident 1. Without them, the last block 2 entry is
        // followed directly by the first block 11 entry.
        EXPECT_EQ(has(got, "func3_AI_st_rev"), k.ident == 1);
        if (k.ident != 1) {
            EXPECT_TRUE(adjacent(got, "func2_AI_batch_phase", "func11_TOT_st_rev"));
        }
        EXPECT_EQ(got.front(), "phys_tag_desc");
        EXPECT_EQ(got.back(), "func11_TOT_overflow");
    }
}

TEST_F(DtmViews, UploadMenuLeavesOutOutputScalesAndBlock3PerState) {
    struct Case {
        int revision, ident;
        size_t count;
        Names reads;
    };
    const std::string r = "phys_software_rev_integer", i = "phys_ident_number";
    // Traced counts: ident 1 gives 98, and revision 20001 takes 10 away (88); ident 0 gives 78,
    // and 20001 takes 5 away (73). The revision is read a second time only when ident 1 brings in
    // block 3.
    const Case cases[] = {
        {20100, 1, 98, {r, i, r}},
        {20001, 1, 88, {r, i, r}},
        {20100, 0, 78, {r, i}},
        {20001, 0, 73, {r, i}},
        {20001, 2, 73, {r, i}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "revision " << k.revision << " ident " << k.ident);
        set(r, k.revision);
        set(i, k.ident);
        Names got = items(upload_variables);
        EXPECT_EQ(got.size(), k.count);
        EXPECT_EQ(reads(), k.reads);
        // The upload list starts with the LOCAL support variable and never lists phys_ident_number
        // itself.
        EXPECT_EQ(got.front(), "phys_ident_number_LOCAL");
        EXPECT_FALSE(has(got, "phys_ident_number"));
        EXPECT_TRUE(has(got, "func1_AI_out_unit"));
        EXPECT_EQ(has(got, "func2_AI_out_unit"), k.revision != 20001);
        EXPECT_EQ(has(got, "func3_AI_out_decimal_point"), k.revision != 20001 && k.ident == 1);
        EXPECT_EQ(has(got, "func3_AI_channel"), k.ident == 1);
        if (k.ident == 1 && k.revision == 20001) {
            EXPECT_TRUE(adjacent(got, "func3_AI_pv_lower_range_value", "func3_AI_pv_ftime"));
        }
        if (k.ident != 1) {
            EXPECT_TRUE(adjacent(got, "func2_AI_batch_unit", "func11_TOT_batch_unit"));
        }
        EXPECT_EQ(got.back(), "func11_TOT_lo_lim");
    }
}

TEST_F(DtmViews, DownloadAndUploadMenusCarryTheirActionsAndAmpersandLabels) {
    // A null action list yields no names, so absence and emptiness look alike here. The lines
    // below therefore check the lists that must be absent against nullptr directly.
    auto names = [](const CDDDefinitionList* list) {
        Names out;
        if (list != nullptr)
            for (const CDDDefinition& d : list->entries()) out.push_back(d.name().str());
        return out;
    };
    auto download = menu(download_variables);
    // Labels are compared as whole multilingual strings, ampersands and spacing included.
    EXPECT_EQ(text(download->label()),
              "&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Menú Cargar");
    EXPECT_EQ(names(download->preReadActions()), Names{"pre_read_download_variables"});
    EXPECT_EQ(names(download->postReadActions()),
              (Names{"post_read_download_variables", "method_phys_ident_number_remember"}));
    EXPECT_EQ(download->preWriteActions(), nullptr);
    EXPECT_EQ(download->postWriteActions(), nullptr);
    EXPECT_FALSE(download->help().has_value());

    auto upload = menu(upload_variables);
    EXPECT_EQ(text(upload->label()),
              "&Download Menu  |de|&Downloadmenü  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Menú Descargar");
    EXPECT_EQ(names(upload->preWriteActions()), (Names{"meth_pre_write_lock", "method_WriteToDevice_PRE_WRITE"}));
    EXPECT_EQ(names(upload->postWriteActions()), Names{"meth_post_write_lock"});
    EXPECT_EQ(upload->preReadActions(), nullptr);
    EXPECT_EQ(upload->postReadActions(), nullptr);
}

// ---------------------------------------------------------------------------
// Menus whose entries follow the measurement and the ident number.

TEST_F(DtmViews, ObserveMenuAndDisplayAndDiagnosisWindowsFollowMeasurementAndIdentNumber) {
    struct Case {
        ItemId menu;
        int measurement, ident;
        Names expected;
    };
    // Traced: the trans1 page appears for any nonzero measurement (1, 3, 99) and the func3 page
    // only for ident 1 (not 0 or 2). The diagnosis window reads only the ident number.
    const Case cases[] = {
        {DTM_observe_menu, 0, 1,
         {"Page_display_func1_online", "Page_display_func2_online", "Page_display_func3_online",
          "Page_display_func11_online"}},
        {DTM_observe_menu, 0, 0,
         {"Page_display_func1_online", "Page_display_func2_online", "Page_display_func11_online"}},
        {DTM_observe_menu, 3, 1,
         {"Page_display_trans1_online", "Page_display_func1_online", "Page_display_func2_online",
          "Page_display_func3_online", "Page_display_func11_online"}},
        {DTM_observe_menu, 1, 2,
         {"Page_display_trans1_online", "Page_display_func1_online", "Page_display_func2_online",
          "Page_display_func11_online"}},
        {OnlineWindow_display, 0, 0,
         {"Page_display_ao", "Page_display_func1", "Page_display_func2", "Page_display_func11"}},
        {OnlineWindow_display, 0, 1,
         {"Page_display_ao", "Page_display_func1", "Page_display_func2", "Page_display_func3", "Page_display_func11"}},
        {OnlineWindow_display, 1, 0,
         {"Page_display_trans1", "Page_display_ao", "Page_display_func1", "Page_display_func2", "Page_display_func11"}},
        {OnlineWindow_display, 99, 1,
         {"Page_display_trans1", "Page_display_ao", "Page_display_func1", "Page_display_func2", "Page_display_func3",
          "Page_display_func11"}},
        {OnlineWindow_diagnosis, 1, 1,
         {"Page_diagnosis_general", "Page_diagnosis_phys_block", "Page_diagnosis_trans1", "Page_diagnosis_func1",
          "Page_diagnosis_func2", "Page_diagnosis_func3", "Page_diagnosis_func11"}},
        {OnlineWindow_diagnosis, 1, 0,
         {"Page_diagnosis_general", "Page_diagnosis_phys_block", "Page_diagnosis_trans1", "Page_diagnosis_func1",
          "Page_diagnosis_func2", "Page_diagnosis_func11"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << nameOf(k.menu) << " measurement " << k.measurement << " ident "
                                          << k.ident);
        set("trans1_sensor_measurement", k.measurement);
        set("phys_ident_number", k.ident);
        EXPECT_EQ(items(k.menu), k.expected);
        if (k.menu == OnlineWindow_diagnosis)
            EXPECT_EQ(reads(), Names{"phys_ident_number"});
        else
            EXPECT_EQ(reads(), (Names{"trans1_sensor_measurement", "phys_ident_number"}));
    }
}

// Each request reads afresh: the same object built twice follows the change.
TEST_F(DtmViews, ObserveMenuFollowsAChangeBetweenTwoRequests) {
    set("phys_ident_number", 1);
    set("trans1_sensor_measurement", 0);
    // The same id built twice reads the measurement each time: 4 entries with measurement 0, then
    // 5 once it is 1.
    EXPECT_EQ(items(DTM_observe_menu).size(), 4u);
    set("trans1_sensor_measurement", 1);
    EXPECT_EQ(items(DTM_observe_menu).size(), 5u);
}

// ---------------------------------------------------------------------------
// Menus whose entries follow the access level: only service access (2)
// counts, administrator access (3) sees what customer access sees.

TEST_F(DtmViews, AccessLevelPagesShowTheirServiceEntriesAtServiceAccessOnly) {
    const Names supervision = {"phys_actual_error_code", "phys_prev_sys_cond", "trans1_diag_alarm_delay",
                               "trans1_system_reset"};
    const Names adjustment = {"OnlineDialog_Z61_adjustment_sensor_data", "OnlineDialog_Z61_Calibration_Data",
                              "OnlineDialog_Z61_adjustment_pipedata", "OnlineDialog_Z61_adjustment_liquiddata",
                              "OnlineDialog_zero_point_adjust_trans1"};
    const Names fullAmplifier = {"phys_hw_rev_amp", "phys_hw_ident_amp", "phys_sw_rev_amp", "phys_sw_ident_amp",
                                 "phys_prod_num_amp", "phys_io_type", "phys_hw_rev_io", "phys_hw_ident_io",
                                 "phys_sw_rev_io", "phys_sw_ident_io", "phys_prod_num_io"};
    // Levels 0 to 3 all run; only level 2 adds entries, and level 3 gives the same lists as 0 and
    // 1.
    for (int level : {0, 1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "access level " << level);
        set("trans1_lock_access_status", level);
        bool service = level == 2;

        Names expected = supervision;
        if (service) expected.insert(expected.end(), {"phys_troubleshooting", "phys_operation_hours"});
        EXPECT_EQ(items(Tab_s_VQ_Z61_Supervision_Online), expected);
        // Two reads, one for each service entry's own test of the level; the scripted-host test
        // below gives these two reads different answers.
        EXPECT_EQ(reads().size(), 2u) << "the level is read once per test";

        expected = adjustment;
        if (service) expected.push_back("OnlineDialog_Z61_adjustment_amp_operation");
        EXPECT_EQ(items(Menu_adjustment), expected);
        EXPECT_EQ(reads().size(), 1u);

        auto amplifier = menu(Tab_s_VQ_Z61_Amplifier_Version_Online);
        const Names shortAmplifier = {"phys_sw_rev_amp", "phys_io_type", "phys_sw_rev_io"};
        // Service access lists all eleven amplifier and I/O entries; any other level lists three
        // of them.
        EXPECT_EQ(entries(*amplifier), service ? fullAmplifier : shortAmplifier);
        EXPECT_EQ(reads().size(), 1u);
        // Whatever the level, every amplifier entry carries exactly one qualification, read-only
        // set to true.
        for (int k = 0; k < amplifier->menuItems()->getCount(); ++k)
            EXPECT_EQ(amplifier->menuItems()->getAt(k).qualifications(),
                      (std::vector<std::pair<enumDDMenuItemQualificationType, bool>>{{qualificationReadOnly, true}}));
    }
}

// ---------------------------------------------------------------------------
// A host whose answers come from a script: values per variable, one answer
// per read in turn (the last one repeats); a stdView collection with the
// members a test gives. Lookups of anything else answer null.
class ScriptedHost : public IAttributeCalculationHost, public AttributeServer {
public:
    // The same object serves as host and as attribute server (getServer returns this); calc_ is
    // used only to look up member definitions.
    explicit ScriptedHost(const CAttributeCalculation& calc) : calc_(calc) {}

    // Per-variable answer queue. Each read takes the front answer and removes it unless it is the
    // last, so {2, 1} answers 2, then 1 on every later read.
    std::map<ItemId, std::vector<int>> answers;
    struct Member {
        std::string name;
        ItemId item;
        std::string description;
    };
    std::vector<Member> stdViewMembers;
    int liveObjects = 0;

    MethodContext* createMethodContext(CalculationContext) override { return nullptr; }
    AttributeServer* getServer() override { return this; }
    ErrorLog* getErrorLog() override { return nullptr; }
    void registerObject(CDDObject*) override {}
    void registerRequest(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void registerReply(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void registerDependents(CDDDefinition*, CDDDefinitionSet*) override {}
    CDDBlock* getBlock(CalculationContext, CDDDefinition*) override { return nullptr; }

    CDDCollection* getCollection(CalculationContext, CDDDefinition* collection) override {
        // Answers only for stdView and only when a test gave members. Otherwise null, which a menu
        // treats as a missing collection.
        if (collection == nullptr || collection->getID() != stdView || stdViewMembers.empty()) return nullptr;
        auto* c = new CDDCollection(*collection);
        c->setMemberSet(new CDDMemberSet);
        for (const Member& m : stdViewMembers) {
            // Each member takes the definition of its scripted item from calc_, the scripted
            // description and an empty help.
            CDDMember member{CStrPP(m.name.c_str())};
            member.putDefinition(*calc_.definition(m.item));
            member.putDescription(CStrPP(m.description.c_str()));
            member.putHelp(CStrPP(""));
            c->getMemberSet()->Add(member);
        }
        return c;
    }
    CDDObject* getMemberObject(CalculationContext, CDDCollection* collection, CStrPP name) override {
        // The member object is a variable built from the member's definition; an unknown member
        // name gives null.
        CDDMember* member = collection->getMemberSet()->getItem(name);
        if (member == nullptr) return nullptr;
        return new CDDVariable(*member->definition());
    }
    CDDCommonVariant* getVariableValue(CalculationContext, CDDDefinition* variable) override {
        auto it = answers.find(variable->getID());
        // A variable with no script, or an empty script, answers null.
        if (it == answers.end() || it->second.empty()) return nullptr;
        int value = it->second.front();
        if (it->second.size() > 1) it->second.erase(it->second.begin());
        return new CDDCommonVariant(value);
    }

private:
    const CAttributeCalculation& calc_;
};

class ScriptedViews : public ::testing::Test {
protected:
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
    }
    std::unique_ptr<CDDMenu> menu(ItemId id) {
        // Built straight from the calculation's definition with a null context, since this host
        // registers no objects.
        auto m = std::make_unique<CDDMenu>(*calc.definition(id));
        EXPECT_EQ(calc.calculateAttributes5(nullptr, m.get()), m.get());
        return m;
    }

    CAttributeCalculation calc;
    // Declared after calc so that calc is constructed first; the host keeps a reference to it.
    ScriptedHost host{calc};
};

// The supervision page tests the level twice, each time with a new read.
TEST_F(ScriptedViews, SupervisionPageTestsTheAccessLevelTwiceWithTwoReads) {
    // {2, 1}: the first test of the level sees 2 and adds phys_troubleshooting, the second sees 1
    // and leaves out phys_operation_hours, giving 4+1 = 5 entries. {1, 2} reverses this.
    host.answers[trans1_lock_access_status] = {2, 1};
    Names got = entries(*menu(Tab_s_VQ_Z61_Supervision_Online));
    EXPECT_EQ(got.size(), 5u);
    EXPECT_EQ(got.back(), "phys_troubleshooting");

    host.answers[trans1_lock_access_status] = {1, 2};
    got = entries(*menu(Tab_s_VQ_Z61_Supervision_Online));
    EXPECT_EQ(got.size(), 5u);
    EXPECT_EQ(got.back(), "phys_operation_hours");
}

// A member entry takes the definition of the host's member object and the
// description and help of the host's member; phys_test_display stands for
// std_Not_implemented.
TEST_F(ScriptedViews, MemberEntriesTakeTheHostsMemberObjectAndDescription) {
    // The member named phys_test_display maps to item std_Not_implemented, so its entry shows the
    // item's name, not the member name.
    host.stdViewMembers = {
        {"phys_hw_write_protection", phys_hw_write_protection, "Write protect  |de|Schreibschutz"},
        {"phys_test_display", std_Not_implemented, "Test display  |de|Test Anzeige"},
    };
    auto unlock = menu(DTM_unLock_menu);
    EXPECT_EQ(entries(*unlock), (Names{"phys_write_locking", "phys_hw_write_protection", "local_access_code",
                                       "local_lock_private_code", "trans1_lock_access_status"}));
    // The member entry takes the host's description and empty help and has no qualification; the
    // plain entry at index 4 keeps its own one qualification.
    const CDDMenuItem& member = unlock->menuItems()->getAt(1);
    EXPECT_EQ(text(member.description()), "Write protect  |de|Schreibschutz");
    EXPECT_EQ(text(member.help()), "");
    EXPECT_TRUE(member.qualifications().empty());
    EXPECT_EQ(unlock->menuItems()->getAt(4).qualifications().size(), 1u);

    auto userInterface = menu(Tab_s_VQ_Z61_User_Interface_Online);
    Names got = entries(*userInterface);
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got.back(), "std_Not_implemented");
    EXPECT_EQ(text(userInterface->menuItems()->getAt(6).description()), "Test display  |de|Test Anzeige");
}

// ---------------------------------------------------------------------------
// The two main tables take their label from the device's product
// designation, as it comes.

TEST_F(DtmViews, MainTablesTakeTheProductDesignationAsTheirLabelUnchanged) {
    // Designations with format specifiers, a language marker and an empty string must come back
    // unchanged as the label.
    for (const char* designation : {"TARSIVAL 61 PBUS", "%s%n%d |de|x  ", ""}) {
        set("phys_device_id", designation);
        for (ItemId table : {Table_Main_Specialist, Table_Main_Maintenance}) {
            SCOPED_TRACE(nameOf(table));
            auto m = menu(table);
            EXPECT_EQ(text(m->label()), designation);
            EXPECT_EQ(reads(), Names{"phys_device_id"});
            EXPECT_EQ(m->access(), std::optional<enumDDAccessType>(accessOffline));
        }
    }
    EXPECT_EQ(items(Table_Main_Specialist), (Names{"Tab_s_VQ_Std_View", "Tab_s_PA_Profil"}));
    EXPECT_EQ(items(Table_Main_Maintenance), (Names{"Tab_m_VQ_Std_View", "Tab_m_PA_Profil"}));
}

// ---------------------------------------------------------------------------
// A host that answers null: a missing value matches nothing, a missing
// collection leaves its member entry out, the rest is built.

TEST(DtmViewsNullHost, MissingValuesAndCollectionsLeaveOnlyTheirEntriesOut) {
    // NullValueHost answers every value and collection lookup with null; each menu must still mark
    // its attributes available.
    test::NullValueHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    calc.defineItems();
    auto build = [&](ItemId id) {
        auto m = std::make_unique<CDDMenu>(*calc.definition(id));
        calc.calculateAttributes5(nullptr, m.get());
        EXPECT_EQ(m->attributesAvailable(), std::optional<bool>(true)) << nameOf(id);
        return m;
    };
    // Nothing matches a null value: the measurement and ident pages drop out, leaving three pages.
    EXPECT_EQ(entries(*build(DTM_observe_menu)),
              (Names{"Page_display_func1_online", "Page_display_func2_online", "Page_display_func11_online"}));
    // 163 and 73 match the states with neither geometry nor block 3 in the download menu, and the
    // smallest upload list: a null revision fails the comparisons that add entries.
    EXPECT_EQ(entries(*build(download_variables)).size(), 163u);
    EXPECT_EQ(entries(*build(upload_variables)).size(), 73u);
    EXPECT_EQ(entries(*build(Menu_adjustment)).size(), 5u);
    EXPECT_EQ(entries(*build(Tab_s_VQ_Z61_Amplifier_Version_Online)),
              (Names{"phys_sw_rev_amp", "phys_io_type", "phys_sw_rev_io"}));
    auto table = build(Table_Main_Specialist);
    EXPECT_EQ(text(table->label()), "");
    EXPECT_EQ(entries(*table).size(), 2u);
    // The missing stdView collection removes only its member entry, phys_hw_write_protection, and
    // the four plain entries stay.
    EXPECT_EQ(entries(*build(DTM_unLock_menu)),
              (Names{"phys_write_locking", "local_access_code", "local_lock_private_code",
                     "trans1_lock_access_status"}));
    EXPECT_EQ(entries(*build(OnlineDialog_phys_ident_number)), Names{});
}

// An exception from the host passes to the caller; what the run kept is
// freed on the way (the sanitizer build checks the leak).
TEST_F(DtmViews, AHostFailureDuringTheDownloadMenuPassesToTheCaller) {
    set("trans1_sensor_measurement", 1);
    set("trans1_sensor_config", 3);
    // The object is cloned by hand, so the call record is cleared only after cloning and the
    // failure counter sees only the build's calls.
    std::unique_ptr<CDDMenu> object(dynamic_cast<CDDMenu*>(host.registered(download_variables)->clone()));
    host.clearCalls();
    // failAt(6) makes the reference host throw HostFault during the build; failAt(0) is set before
    // the rebuild below, which must succeed.
    host.failAt(6);
    EXPECT_THROW(calc.calculateAttributes5(host.context(), object.get()), dtmhost::HostFault);
    host.failAt(0);
    EXPECT_GE(host.count("getVariableValue"), 2);
    // A build cut short leaves attributesAvailable unset, not false.
    EXPECT_FALSE(object->attributesAvailable().has_value());
    // The module stays usable: the next request builds the whole menu.
    EXPECT_EQ(items(download_variables).size(), 164u);
}

// ---------------------------------------------------------------------------
// One or two menus of each kind, as the host reads them.

TEST_F(DtmViews, RootAndFunctionMenusCarryTheirAccessAndLabel) {
    struct Case {
        ItemId id;
        enumDDAccessType access;
        const char* label;
    };
    // An empty expected label means the menu has a label whose text is "", not an absent one.
    const Case cases[] = {
        {DTM_offline_root_menu, accessOffline, "Offline base menu"},
        {DTM_online_root_menu, accessOnline, "Online base menu"},
        {DTM_simulation_menu, accessOnline, ""},
        {DTM_observe_menu, accessOnline, "Observe"},
        {DTM_trend_menu, accessOnline, ""},
        {DTM_reset_menu, accessOffline, "Reset"},
        {DTM_unLock_menu, accessOnline, "Lock/Unlock"},
        {DTM_diagnosis_menu, accessOnline, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(nameOf(k.id));
        auto m = menu(k.id);
        EXPECT_EQ(m->access(), std::optional<enumDDAccessType>(k.access));
        EXPECT_EQ(text(m->label()), k.label);
        EXPECT_FALSE(m->help().has_value());
    }
    EXPECT_EQ(items(DTM_trend_menu),
              (Names{"trans1_volume_flow_value", "trans1_sound_velocity_value", "trans1_flow_velocity_value",
                     "trans1_signalstrength", "func1_AI_out_value", "func2_AI_out_value", "func3_AI_out_value",
                     "func11_TOT_total_value"}));
}

// The analog-input pages are one template: each block's pages name that
// block's items; the maintenance page of block 3 is short and every
// maintenance block page carries block 1's label.
TEST_F(DtmViews, AnalogInputPagesNameTheirOwnBlocksItems) {
    // Every block's maintenance page carries this label, which is checked for blocks 2 and 3
    // below.
    const std::string volumeFlow = "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";
    auto specialist2 = menu(Tab_s_func2_Online);
    EXPECT_EQ(text(specialist2->label()),
              "Sound velocity  |de|Schallgeschwindigkeit  |fr|Sound velocity  |it|Velocita suono");
    EXPECT_EQ(entries(*specialist2),
              (Names{"func2_AI_st_rev", "func2_AI_channel", "func2_AI_out_unit", "func2_AI_out_unit_text",
                     "func2_AI_pv_ftime", "Tab_s_func2_batch_Online", "Tab_s_func2_pv_range_Online",
                     "Tab_s_func2_outscale_Online", "Tab_s_func2_limits_Online", "Tab_s_func2_FSafe_Online",
                     "Tab_s_func2_interface_Online"}));
    EXPECT_EQ(items(Tab_s_func3_limits_Online),
              (Names{"func3_AI_lo_lo_lim", "func3_AI_lo_lim", "func3_AI_hi_lim", "func3_AI_hi_hi_lim",
                     "func3_AI_alarm_hys"}));

    auto maintenance3 = menu(Tab_m_func3_Online);
    EXPECT_EQ(text(maintenance3->label()), volumeFlow);
    EXPECT_EQ(entries(*maintenance3),
              (Names{"func3_AI_st_rev", "func3_AI_pv_ftime", "Tab_m_func3_pv_range_Online",
                     "Tab_m_func3_outscale_Online", "Tab_m_func3_limits_Online", "Tab_s_func3_interface_Online"}));
    EXPECT_EQ(items(Tab_m_func2_Online).size(), 11u);
    EXPECT_EQ(text(menu(Tab_m_func2_Online)->label()), volumeFlow);

    auto display3 = menu(Page_display_func3_online);
    EXPECT_EQ(text(display3->label()),
              "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.");
    EXPECT_EQ(entries(*display3),
              (Names{"func3_AI_out_value", "func3_AI_actual_mode", "func3_AI_out_status_quality",
                     "func3_AI_out_status_limit", "func3_AI_channel", "func3_AI_simulation_enabled"}));
    // Every entry of the block 3 display page has exactly one qualification.
    for (int k = 0; k < display3->menuItems()->getCount(); ++k)
        EXPECT_EQ(display3->menuItems()->getAt(k).qualifications().size(), 1u);
}

// Qualifications are data of each entry: the same variable is read-only on
// one page and not on its twin, and qualification 3 marks one entry.
TEST_F(DtmViews, QualificationsAreThoseOfEachPage) {
    // Records each entry's first qualification kind as an int, or 0 when it has none, one number
    // per entry.
    auto quals = [&](ItemId id) {
        std::vector<int> out;
        auto m = menu(id);
        for (int k = 0; k < m->menuItems()->getCount(); ++k) {
            const auto& q = m->menuItems()->getAt(k).qualifications();
            out.push_back(q.empty() ? 0 : static_cast<int>(q.front().first));
        }
        return out;
    };
    // The online and offline specialist twins list nine entries each, but only the offline one
    // qualifies its eighth entry; the maintenance twin qualifies the last two.
    EXPECT_EQ(quals(Tab_s_ident_device_Online), std::vector<int>(9, 0));
    EXPECT_EQ(quals(Tab_s_ident_device), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(quals(Tab_m_ident_device), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(quals(Page_display_ao_online), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(quals(OnlineDialog_Z61_adjustment_sensor_data), (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(quals(Tab_s_VQ_Z61_Sensor_Data_Online).back(), 3);
}

TEST_F(DtmViews, EmptyMenusHandOverAnEmptyList) {
    // Each of these menus hands over an item list with zero entries, never a null list.
    for (ItemId id : {Menu_S_View, Menu_M_View, Tab_s_interface, Tab_m_certificates}) {
        SCOPED_TRACE(nameOf(id));
        auto m = menu(id);
        ASSERT_NE(m->menuItems(), nullptr);
        EXPECT_EQ(m->menuItems()->getCount(), 0);
    }
    auto certificates = menu(Tab_m_certificates);
    EXPECT_EQ(text(certificates->label()), "");
    EXPECT_EQ(certificates->access(), std::optional<enumDDAccessType>(accessOffline));
}

// ---------------------------------------------------------------------------
// The support variables.

TEST_F(DtmViews, SupportVariablesMatchTheCatalogueAndTheirRows) {
    struct Case {
        ItemId id;
        enumDDVariableType type;
        std::optional<int> defaultValue;
        std::vector<ddlong> enumerators;
        bool help;
        bool writable;
    };
    // The catalogue registers the two LOCAL and DIAGNOSTIC variables as integers; these rows
    // expect the built type to be an enumeration with enumerators 0 and 1.
    std::vector<Case> cases = {
        {refer_ident_number, varTypeEnumerated, 1, {1}, false, false},
        {std_Not_implemented, varTypeEnumerated, 0, {0}, true, false},
        // Registered as integers, built as enumerations.
        {phys_ident_number_LOCAL, varTypeEnumerated, 1, {0, 1}, true, true},
        {phys_ident_number_DIAGNOSTIC, varTypeEnumerated, 1, {0, 1}, true, true},
        {phys_software_rev_numeric, varTypeUnsigned, 0, {}, false, false},
        {phys_software_rev_rest, varTypeString, {}, {}, false, false},
    };
    // Every id in these two ranges gets the same expectation, so the ranges must hold only support
    // variables of that shape.
    for (ItemId id = refer_set_unit_to_bus; id <= refer_srv_burst_frequency; ++id)
        cases.push_back({id, varTypeEnumerated, 0, {0}, false, false});
    for (ItemId id = phys_software_rev_000; id <= phys_software_rev_005; ++id)
        cases.push_back({id, varTypeUnsigned, {}, {}, false, false});
    EXPECT_EQ(familyNamed("standard DTM support").variables.size(), 24u);

    for (const Case& k : cases) {
        SCOPED_TRACE(nameOf(k.id));
        auto v = buildItem<CDDVariable>(calc, host, k.id);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        EXPECT_EQ(v->typeInfo()->getType(), k.type);
        EXPECT_EQ(v->variableClass().onMask(), kItemCatalogue[k.id].classMask);
        std::optional<int> defaultValue;
        // The default stays empty when the type has none; the software-rev string has none.
        if (v->typeInfo()->defaultValue()) defaultValue = v->typeInfo()->defaultValue()->getInt();
        EXPECT_EQ(defaultValue, k.defaultValue);
        std::vector<ddlong> values;
        for (const CDDEnumerator& e : v->typeInfo()->enumerators().entries()) {
            values.push_back(e.getValue());
            EXPECT_EQ(text(e.help()), "");
        }
        EXPECT_EQ(values, k.enumerators);
        EXPECT_EQ(v->help().has_value(), k.help);
        EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
        EXPECT_EQ(v->writeHandling(), std::optional<bool>(k.writable));
        // Only the writable support variables carry pre-edit actions.
        EXPECT_EQ(v->preEditActions() != nullptr, k.writable);
        EXPECT_EQ(v->attributesAvailable(), std::optional<bool>(true));
    }
    EXPECT_EQ(host.count("getVariableValue"), 0) << "no support variable reads a value";
}

}  // namespace
