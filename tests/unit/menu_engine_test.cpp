// The menu and collection builders on rows made for the test: where the
// access goes, labels and helps, action lists, qualifications, the condition
// forms, collection-member items (also when the host cannot give the
// collection, the member object or the member), host faults, and the
// collection builder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "null_host.h"
#include "views/common/menu_builder.h"

namespace {

using namespace item;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An item of a menu as the host sees it: its item's name, the
// qualifications put (with true), and description and help where put.
struct Entry {
    // The item's name, or "<no definition>" when the item carries no definition, so such items
    // still appear in comparisons.
    std::string name;
    // Only qualifications whose flag was true, stored as plain ints, in the order the item yields
    // them.
    std::vector<int> qualifications = {};
    std::string description = "<none>";
    std::string help = "<none>";
    // Defaulted equality compares all four fields, so an expectation for an item with a
    // description must also spell out its help.
    bool operator==(const Entry&) const = default;
};

// Lets gtest print a mismatching Entry readably: the name, each qualification as "qN", and
// description with help in brackets only when a description was put.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    out << e.name;
    for (int q : e.qualifications) out << " q" << q;
    if (e.description != "<none>") out << " [" << e.description << "|" << e.help << "]";
    return out;
}

// Walks the menu's item list in order and turns each item into an Entry; a menu whose item list
// was never set yields an empty vector instead of a null dereference.
std::vector<Entry> entries(const CDDMenu& menu) {
    std::vector<Entry> r;
    if (menu.menuItems() == nullptr) return r;
    for (int i = 0; i < menu.menuItems()->getCount(); ++i) {
        const CDDMenuItem& item = menu.menuItems()->getAt(i);
        Entry e{item.definition() ? item.definition()->name().str() : "<no definition>"};
        for (const auto& [q, on] : item.qualifications())
            if (on) e.qualifications.push_back(static_cast<int>(q));
        if (item.description()) e.description = item.description()->str();
        if (item.help()) e.help = item.help()->str();
        r.push_back(e);
    }
    return r;
}

// Reduces a menu to its item names, for tests that care only about which items appear and in what
// order.
std::vector<std::string> names(const CDDMenu& menu) {
    std::vector<std::string> r;
    for (const Entry& e : entries(menu)) r.push_back(e.name);
    return r;
}

// Returns the text of each call the object recorded; objects record only after recordCalls(true),
// which is how tests check the order of put operations.
std::vector<std::string> calls(const CDDObject& object) {
    std::vector<std::string> r;
    for (const CDDCall& call : object.calls()) r.push_back(call.text());
    return r;
}

// Names of an action list in order; a null list gives an empty vector, the same as a list that is
// set but empty.
std::vector<std::string> names(const CDDDefinitionList* list) {
    std::vector<std::string> r;
    if (list == nullptr) return r;
    for (int i = 0; i < list->getCount(); ++i) r.push_back(list->getAt(i).name().str());
    return r;
}

class MenuEngine : public ::testing::Test {
protected:
    // The calculation is attached to the host and its items are defined before the host is bound
    // back to it; clearCalls then drops setup traffic so each test sees only host operations made
    // by the build it runs.
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
        host.bindCalculation(&calc);
        host.clearCalls();
    }

    // Creates a menu from the calculation's definition of row.id, records its calls, and checks
    // that buildMenu returns the same object and leaves its attributes marked available.
    std::unique_ptr<CDDMenu> build(const MenuRow& row) {
        auto menu = std::make_unique<CDDMenu>(*calc.definition(row.id));
        menu->recordCalls(true);
        EXPECT_EQ(buildMenu(calc, host.context(), menu.get(), row), menu.get());
        EXPECT_EQ(menu->attributesAvailable(), true);
        return menu;
    }

    // Shorthand for putting an integer value on the host under a variable name, used to steer
    // conditions.
    void set(const char* name, int value) { host.setValue(name, CDDCommonVariant(value)); }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// ---------------------------------------------------------------------------
// Access, label, help, action lists, the item list.

constexpr MenuItemRow kOneItem[] = {{func1_AI_out_value}};

// Each case puts access exactly once, at its chosen position relative to the label, help and
// item-list calls; the rest of the order stays the same.
TEST_F(MenuEngine, AccessIsPutOnceAtItsPlace) {
    struct Case {
        AccessPlace place;
        enumDDAccessType access;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {AccessPlace::First, accessOffline, {"putAccess", "putLabel", "putLabel", "putHelp", "putHelp", "setMenuItems"}},
        {AccessPlace::AfterLabel, accessOffline,
         {"putLabel", "putLabel", "putAccess", "putHelp", "putHelp", "setMenuItems"}},
        {AccessPlace::Last, accessOnline, {"putLabel", "putLabel", "putHelp", "putHelp", "setMenuItems", "putAccess"}},
    };
    // Every case builds a fresh menu from the same row apart from access and place, so only the
    // position of putAccess differs between the expected lists.
    for (const Case& c : cases) {
        auto menu = build({.id = Page_display_func1, .access = c.access, .accessPlace = c.place, .label = "L",
                           .help = "H", .items = kOneItem});
        EXPECT_EQ(calls(*menu), c.calls);
        EXPECT_EQ(menu->access(), c.access);
        EXPECT_EQ(*menu->label(), "L");
        EXPECT_EQ(*menu->help(), "H");
        EXPECT_THAT(names(*menu), ElementsAre("func1_AI_out_value"));
    }
    // No case makes any host operation, because plain items, fixed labels and help need nothing
    // from the host.
    EXPECT_THAT(host.calls(), IsEmpty());
}

// A row without label, help, items or action lists: the label is still put once as empty, help is
// never put, the item list is set but empty, and all action lists stay null.
TEST_F(MenuEngine, LabelEmptyOnlyNoHelpAndAnEmptyItemList) {
    auto menu = build({.id = DTM_trend_menu, .access = accessOnline, .accessPlace = AccessPlace::AfterLabel});
    EXPECT_THAT(calls(*menu), ElementsAre("putLabel", "putAccess", "setMenuItems"));
    EXPECT_EQ(*menu->label(), "");
    EXPECT_FALSE(menu->help().has_value());
    ASSERT_NE(menu->menuItems(), nullptr);
    EXPECT_EQ(menu->menuItems()->getCount(), 0);
    EXPECT_EQ(menu->preReadActions(), nullptr);
    EXPECT_EQ(menu->postWriteActions(), nullptr);
}

// With labelFrom, each build reads phys_device_id again, so a value changed between builds shows
// in the next label; the text is passed through unchanged, including its language markers.
TEST_F(MenuEngine, LabelFromAValueIsReadAtEachRequest) {
    const MenuRow row = {.id = Table_Main_Specialist, .access = accessOffline, .labelFrom = phys_device_id};
    host.setValue("phys_device_id", CDDCommonVariant("Flow meter A"));
    EXPECT_EQ(*build(row)->label(), "Flow meter A");
    host.setValue("phys_device_id", CDDCommonVariant("B  |de|B"));
    auto menu = build(row);
    EXPECT_EQ(*menu->label(), "B  |de|B");
    // A delivered value gives two putLabel calls, while an undelivered one gives only one, as the
    // next test shows.
    EXPECT_THAT(calls(*menu), ElementsAre("putAccess", "putLabel", "putLabel", "setMenuItems"));
    // One value read per build, two builds, hence two identical arguments.
    EXPECT_THAT(host.arguments("getVariableValue"), ElementsAre("phys_device_id", "phys_device_id"));
}

// The null-value host delivers no value, so the label is left empty with a single putLabel; a null
// context is passed because this host needs none.
TEST_F(MenuEngine, LabelFromAValueTheHostDoesNotDeliverStaysEmpty) {
    test::NullValueHost nullHost;
    calc.attach(&nullHost);
    CDDMenu menu(*calc.definition(Table_Main_Specialist));
    menu.recordCalls(true);
    buildMenu(calc, nullptr, &menu, {.id = Table_Main_Specialist, .labelFrom = phys_device_id});
    EXPECT_EQ(*menu.label(), "");
    EXPECT_THAT(calls(menu), ElementsAre("putAccess", "putLabel", "setMenuItems"));
    // The host is still asked once; leaving the label empty follows from the missing answer, not
    // from skipping the read.
    EXPECT_EQ(nullHost.valueReads(), 1);
}

// The four action lists share items on purpose, to show each list keeps its own entries and order
// independently.
constexpr ItemId kPreRead[] = {method_phys_ident_number_remember, set_unit_to_bus_offline_post_edit};
constexpr ItemId kPostRead[] = {set_unit_to_bus_online_post_edit};
constexpr ItemId kPreWrite[] = {method_phys_ident_number_remember};
constexpr ItemId kPostWrite[] = {set_unit_to_bus_offline_post_edit};

// Action lists are set after the labels and before the items, always in the order pre-read,
// post-read, pre-write, post-write, each keeping its row order.
TEST_F(MenuEngine, ActionListsInTheirOrderBeforeTheItems) {
    auto menu = build({.id = download_variables,
                       .access = accessOnline,
                       .accessPlace = AccessPlace::Last,
                       .label = "D",
                       .preReadActions = kPreRead,
                       .postReadActions = kPostRead,
                       .preWriteActions = kPreWrite,
                       .postWriteActions = kPostWrite,
                       .items = kOneItem});
    EXPECT_THAT(calls(*menu), ElementsAre("putLabel", "putLabel", "setPreReadActions", "setPostReadActions",
                                          "setPreWriteActions", "setPostWriteActions", "setMenuItems", "putAccess"));
    EXPECT_THAT(names(menu->preReadActions()),
                ElementsAre("method_phys_ident_number_remember", "set_unit_to_bus_offline_post_edit"));
    EXPECT_THAT(names(menu->postReadActions()), ElementsAre("set_unit_to_bus_online_post_edit"));
    EXPECT_THAT(names(menu->preWriteActions()), ElementsAre("method_phys_ident_number_remember"));
    EXPECT_THAT(names(menu->postWriteActions()), ElementsAre("set_unit_to_bus_offline_post_edit"));
}

// readOnly yields qualification 1 and the explicit qualification3 yields 3, as the expected
// entries below confirm; the other rows carry none.
constexpr MenuItemRow kQualified[] = {
    {func1_AI_out_value},
    readOnly(func1_AI_channel),
    {.item = phys_sw_rev_io, .qualification = qualification3},
    {Tab_s_func1_batch},
    {func11_reset_totalizer},
};

// Items keep row order, and only rows that asked for a qualification carry one.
TEST_F(MenuEngine, PlainItemsInOrderWithTheirQualifications) {
    auto menu = build({.id = Tab_s_func1, .access = accessOffline, .label = "T", .items = kQualified});
    EXPECT_THAT(entries(*menu), ElementsAre(Entry{"func1_AI_out_value"}, Entry{"func1_AI_channel", {1}},
                                            Entry{"phys_sw_rev_io", {3}}, Entry{"Tab_s_func1_batch"},
                                            Entry{"func11_reset_totalizer"}));
}

// A fresh calculation without defineItems knows none of these items, so the plain item, the member
// item and the action method are all dropped; the lists exist but are empty and the host is never
// asked.
TEST_F(MenuEngine, ItemsNotDefinedYetAreLeftOut) {
    CAttributeCalculation fresh;
    fresh.attach(&host);
    CDDMenu menu(CDDDefinition(Tab_s_func1, "Tab_s_func1", objectKindMenu));
    constexpr ItemId kMethods[] = {func11_reset_totalizer};
    constexpr MenuItemRow kItems[] = {{func1_AI_out_value}, memberOf(func1_blank, "out")};
    buildMenu(fresh, host.context(), &menu,
              {.id = Tab_s_func1, .label = "T", .preReadActions = kMethods, .items = kItems});
    EXPECT_EQ(menu.menuItems()->getCount(), 0);
    EXPECT_EQ(menu.preReadActions()->getCount(), 0);
    EXPECT_THAT(host.calls(), IsEmpty());
}

// buildMenu given a variable returns it untouched with no label, and buildCollection given a menu
// returns it without recording any call; the builders act only on their own object class.
TEST_F(MenuEngine, AnObjectOfAnotherClassComesBackUntouched) {
    CDDVariable variable(*calc.definition(Tab_s_func1));
    EXPECT_EQ(buildMenu(calc, host.context(), &variable, {.id = Tab_s_func1, .label = "T", .items = kOneItem}),
              &variable);
    EXPECT_FALSE(variable.label().has_value());
    CDDMenu menu(*calc.definition(func1_blank));
    menu.recordCalls(true);
    EXPECT_EQ(buildCollection(calc, host.context(), &menu, {.id = func1_blank}), &menu);
    EXPECT_TRUE(menu.calls().empty());
}

// ---------------------------------------------------------------------------
// Conditions.

constexpr auto kService = eq(trans1_lock_access_status, 2);
// Not locked means status other than 0.
constexpr auto kNotLocked = ne(trans1_lock_access_status, 0);
// True only when measurement is 1 and config is 1 or 3; && and || short-circuit, so config is read
// only when measurement matched.
constexpr auto kClampOn = eq(trans1_sensor_measurement, 1) && (eq(trans1_sensor_config, 1) || eq(trans1_sensor_config, 3));
// Revision 20001 is the one value that makes this false.
constexpr auto kNewSoftware = ne(phys_software_rev_integer, 20001);
constexpr auto kThirdBlock = eq(phys_ident_number, 1);

// fixed, IF (2 rows), IF/ELSE (1 / 2 rows), fixed.
constexpr MenuItemRow kIfAndIfElse[] = {
    {phys_actual_error_code},
    onlyIf(kService, 2),
    readOnly(phys_troubleshooting),
    {phys_operation_hours},
    ifElse(kNotLocked, 1, 2),
    {phys_hw_rev_amp},
    {phys_sw_rev_amp},
    {phys_io_type},
    {phys_sw_rev_io},
};

// Status 1: kService fails, so its two rows are skipped; kNotLocked holds, so the IF/ELSE takes
// its one-row group phys_hw_rev_amp, between the fixed rows.
TEST_F(MenuEngine, IfAndIfElseChooseTheirGroupsOnEachRequest) {
    struct Case {
        int status;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {0, {"phys_actual_error_code", "phys_sw_rev_amp", "phys_io_type", "phys_sw_rev_io"}},
        {1, {"phys_actual_error_code", "phys_hw_rev_amp", "phys_sw_rev_io"}},
        {2, {"phys_actual_error_code", "phys_troubleshooting", "phys_operation_hours", "phys_hw_rev_amp",
             "phys_sw_rev_io"}},
        {3, {"phys_actual_error_code", "phys_hw_rev_amp", "phys_sw_rev_io"}},
    };
    // Values are set before clearCalls, so the expected reads contain only the build's own two
    // comparisons.
    for (const Case& c : cases) {
        set("trans1_lock_access_status", c.status);
        host.clearCalls();
        auto menu = build({.id = Tab_s_VQ_Z61_Supervision, .access = accessOffline, .label = "S",
                           .items = kIfAndIfElse});
        EXPECT_EQ(names(*menu), c.items) << "status " << c.status;
        // One read per comparison, in the order of the conditions.
        EXPECT_THAT(host.arguments("getVariableValue"),
                    ElementsAre("trans1_lock_access_status", "trans1_lock_access_status"));
    }
}

// AND/OR with short circuit, and an IF nested in an IF/ELSE branch.
constexpr MenuItemRow kNested[] = {
    ifElse(kClampOn, 1, 3),
    {trans1_sensor_distance},
    {trans1_sensor_wire_length},
    onlyIf(kNewSoftware, 1),
    {func1_AI_out_lower_range_value},
    onlyIf(kThirdBlock, 1),
    {func3_AI_out_value},
};

// kClampOn picks trans1_sensor_distance or a three-row ELSE group holding wire length and a nested
// IF; kThirdBlock is always evaluated afterwards.
TEST_F(MenuEngine, AndOrShortCircuitAndNestedIf) {
    struct Case {
        int measurement, config, software, ident;
        std::vector<std::string> items;
        std::vector<std::string> reads;
    };
    // First case: measurement 0 stops the AND, so config is never read; the ELSE branch reads
    // software 20001, which hides lower range, and ident 0 hides func3.
    const Case cases[] = {
        {0, 1, 20001, 0, {"trans1_sensor_wire_length"}, {"trans1_sensor_measurement", "phys_software_rev_integer",
                                                          "phys_ident_number"}},
        {1, 1, 0, 1, {"trans1_sensor_distance", "func3_AI_out_value"},
         {"trans1_sensor_measurement", "trans1_sensor_config", "phys_ident_number"}},
        {1, 3, 0, 0, {"trans1_sensor_distance"},
         {"trans1_sensor_measurement", "trans1_sensor_config", "trans1_sensor_config", "phys_ident_number"}},
        {1, 2, 0, 0, {"trans1_sensor_wire_length", "func1_AI_out_lower_range_value"},
         {"trans1_sensor_measurement", "trans1_sensor_config", "trans1_sensor_config", "phys_software_rev_integer",
          "phys_ident_number"}},
    };
    // All four values are set each time so no case depends on the one before it.
    for (const Case& c : cases) {
        set("trans1_sensor_measurement", c.measurement);
        set("trans1_sensor_config", c.config);
        set("phys_software_rev_integer", c.software);
        set("phys_ident_number", c.ident);
        host.clearCalls();
        auto menu = build({.id = download_variables, .access = accessOnline, .label = "D", .items = kNested});
        EXPECT_EQ(names(*menu), c.items) << c.measurement << "/" << c.config;
        EXPECT_EQ(host.arguments("getVariableValue"), c.reads) << c.measurement << "/" << c.config;
    }
}

// With no delivered value, kService and kNotLocked are each read once and both fail, giving the
// same items as status 0.
TEST_F(MenuEngine, AValueTheHostDoesNotDeliverMatchesNoComparison) {
    test::NullValueHost nullHost;
    calc.attach(&nullHost);
    CDDMenu menu(*calc.definition(Tab_s_VQ_Z61_Supervision));
    buildMenu(calc, nullptr, &menu, {.id = Tab_s_VQ_Z61_Supervision, .label = "S", .items = kIfAndIfElse});
    // == and != are both false: no IF group, the ELSE group.
    EXPECT_THAT(names(menu), ElementsAre("phys_actual_error_code", "phys_sw_rev_amp", "phys_io_type", "phys_sw_rev_io"));
    // Two reads, one per condition, even though neither yields a value.
    EXPECT_EQ(nullHost.valueReads(), 2);
}

// ---------------------------------------------------------------------------
// Collection-member items.

constexpr MemberRow kBlankMembers[] = {
    {"actual_mode", func1_AI_actual_mode, "Actual Mode"},
    {"out", func1_AI_out_value, "Output Value  |de|Ausgangswert"},
};

// A qualified plain item followed by two member items of the same collection, in the reverse of
// the collection's member order, to show row order wins.
constexpr MenuItemRow kMemberItems[] = {
    readOnly(func1_AI_hi_hi_lim),
    memberOf(func1_blank, "out"),
    memberOf(func1_blank, "actual_mode"),
};

// Member items take name and description from the host's member, get empty help, and carry no
// qualification even though the collection supplies them.
TEST_F(MenuEngine, MemberItemsTakeTheHostsMemberAndAreNotQualified) {
    auto menu = build({.id = Page_alarm_overview_func1, .access = accessOnline, .accessPlace = AccessPlace::Last,
                       .label = "O", .items = kMemberItems});
    // The host's collection is the module's own func1_blank.
    std::vector<Entry> got = entries(*menu);
    ASSERT_EQ(got.size(), 3u);
    // Only the plain readOnly item keeps its qualification 1.
    EXPECT_EQ(got[0], (Entry{"func1_AI_hi_hi_lim", {1}}));
    EXPECT_EQ(got[1].name, "func1_AI_out_value");
    EXPECT_EQ(got[1].help, "");
    EXPECT_EQ(got[1].description,
              "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida");
    EXPECT_TRUE(got[1].qualifications.empty());
    EXPECT_EQ(got[2].name, "func1_AI_actual_mode");
    // Per member item: the collection twice, the member object once, each
    // through a fresh getServer.
    std::vector<std::string> ops;
    // getServer has no argument, which is why its entries end in a space.
    for (const auto& c : host.calls()) ops.push_back(c.operation + " " + c.argument);
    EXPECT_THAT(ops, ElementsAre("getServer ", "getCollection func1_blank", "getServer ",
                                 "getMemberObject func1_blank.out", "getServer ", "getCollection func1_blank",
                                 "getServer ", "getCollection func1_blank", "getServer ",
                                 "getMemberObject func1_blank.actual_mode", "getServer ", "getCollection func1_blank"));
    EXPECT_THAT(host.protocolErrors(), IsEmpty());
}

// A host whose collection holds what the test says, and whose second
// collection of a member item can be switched to null.
class CollectionHost : public test::NullValueHost {
public:
    // Member rows the built collection holds; memberCount gives how many of them to use.
    const MemberRow* members = nullptr;
    int memberCount = 0;
    // When set, every even-numbered getCollection returns null; since a member item asks for its
    // collection twice, this can hit the second request of an item.
    bool nullOnEvenCollection = false;
    // Must be set before any collection is asked for, because getCollection dereferences it.
    CAttributeCalculation* calc = nullptr;

    // Builds a new collection each time from the test's member rows through buildCollection and
    // releases it, so ownership passes to the caller.
    CDDCollection* getCollection(CalculationContext context, CDDDefinition* definition) override {
        ++collections;
        if (nullOnEvenCollection && collections % 2 == 0) return nullptr;
        auto collection = std::make_unique<CDDCollection>(*definition);
        buildCollection(*calc, context, collection.get(),
                        {.id = definition->getID(), .members = std::span(members, memberCount)});
        return collection.release();
    }
    // Looks the name up in the collection's member set; an unknown name gives null, otherwise a
    // new variable on the member's definition.
    CDDObject* getMemberObject(CalculationContext, CDDCollection* collection, CStrPP name) override {
        CDDMember* member = collection->getMemberSet()->getItem(name);
        return member == nullptr ? nullptr : new CDDVariable(*member->definition());
    }
    // Counts calls across all builds and is never reset, so the even or odd parity depends on
    // every earlier request.
    int collections = 0;
};

// The plain item in the middle must survive every failure, and both member items must be dropped.
TEST_F(MenuEngine, MemberItemsTheHostCannotResolveAreLeftOut) {
    constexpr MenuItemRow kItems[] = {memberOf(func1_blank, "out"), {func1_AI_hi_hi_lim},
                                      memberOf(func1_blank, "no_such_member")};
    const MenuRow row = {.id = Page_alarm_overview_func1, .label = "O", .items = kItems};

    // No collection; a collection but no member object; a collection
    // without the member (and a member object).
    struct Case {
        bool noCollections, noMembers;
        int lookups;
    };
    // Lookups grow by one per member item with each step the host allows: 1, 2 or 3 lookups times
    // two member items gives 2, 4 or 6.
    for (const Case& c : {Case{true, true, 2}, Case{false, true, 4}, Case{false, false, 6}}) {
        test::NullValueHost nullHost;
        nullHost.noCollections = c.noCollections;
        nullHost.noMembers = c.noMembers;
        // A new host per case, so lookup counts never carry over.
        calc.attach(&nullHost);
        CDDMenu menu(*calc.definition(row.id));
        buildMenu(calc, nullptr, &menu, row);
        EXPECT_THAT(names(menu), ElementsAre("func1_AI_hi_hi_lim"));
        EXPECT_EQ(nullHost.lookups(), c.lookups);
    }

    // The member object, but the second collection is null; then the
    // member is missing from the collection.
    CollectionHost collectionHost;
    collectionHost.calc = &calc;
    collectionHost.members = kBlankMembers;
    collectionHost.memberCount = 2;
    // Lets member objects be delivered, so any failure comes from the null collection or the
    // missing member.
    collectionHost.noMembers = false;
    calc.attach(&collectionHost);
    // On the first build, "out" gets its collection and member object, but its second collection
    // request returns null, so it is dropped as well.
    collectionHost.nullOnEvenCollection = true;
    CDDMenu first(*calc.definition(row.id));
    buildMenu(calc, nullptr, &first, row);
    EXPECT_THAT(names(first), ElementsAre("func1_AI_hi_hi_lim"));
    collectionHost.nullOnEvenCollection = false;
    CDDMenu second(*calc.definition(row.id));
    buildMenu(calc, nullptr, &second, row);
    // With every collection delivered, "out" resolves with the row's description and empty help,
    // while "no_such_member" is still dropped because the collection lacks it.
    EXPECT_THAT(entries(second), ElementsAre(Entry{"func1_AI_out_value", {}, "Output Value  |de|Ausgangswert", ""},
                                             Entry{"func1_AI_hi_hi_lim"}));
}

// A calculation detached after defining its items has no host to ask, so member items are dropped
// while the plain item stays.
TEST_F(MenuEngine, NoHostOrNoServerLeavesMemberItemsOut) {
    constexpr MenuItemRow kItems[] = {memberOf(func1_blank, "out"), {func1_AI_hi_hi_lim}};
    CAttributeCalculation detached;
    detached.attach(&host);
    detached.defineItems();
    detached.detach();
    CDDMenu menu(*detached.definition(Page_alarm_overview_func1));
    buildMenu(detached, nullptr, &menu, {.id = Page_alarm_overview_func1, .items = kItems});
    EXPECT_THAT(names(menu), ElementsAre("func1_AI_hi_hi_lim"));

    test::NullValueHost nullHost;
    // A host that gives no server also drops member items without affecting plain ones.
    nullHost.noServer = true;
    calc.attach(&nullHost);
    CDDMenu other(*calc.definition(Page_alarm_overview_func1));
    buildMenu(calc, nullptr, &other, {.id = Page_alarm_overview_func1, .items = kItems});
    EXPECT_THAT(names(other), ElementsAre("func1_AI_hi_hi_lim"));
}

// A fault at every host operation of a run passes to the caller; what the
// run obtained is freed (the sanitizer build checks for leaks).
TEST_F(MenuEngine, AHostFaultPassesToTheCallerAtEveryStep) {
    // Status 2 makes the IF true, so the first member item is resolved too, and each host
    // operation the builder can make is reached in the full run.
    constexpr MenuItemRow kItems[] = {onlyIf(kService, 1), memberOf(func1_blank, "out"), memberOf(func1_blank, "out")};
    const MenuRow row = {.id = Page_alarm_overview_func1, .labelFrom = phys_device_id, .items = kItems};
    set("trans1_lock_access_status", 2);
    auto full = build(row);
    const int operations = static_cast<int>(host.calls().size());
    // Twelve of these are the six operations of each of the two member items, as counted in the
    // member-item test.
    EXPECT_EQ(operations, 2 + 2 + 12);
    // Failing operation n for each n in turn shows that a fault at any step is thrown rather than
    // swallowed.
    for (int n = 1; n <= operations; ++n) {
        host.failAt(n);
        CDDMenu menu(*calc.definition(row.id));
        EXPECT_THROW(buildMenu(calc, host.context(), &menu, row), dtmhost::HostFault) << "operation " << n;
    }
    // Done after the loop so the fixture's host is left without a failing operation.
    host.failAt(0);
}

// ---------------------------------------------------------------------------
// The collection builder.

TEST_F(MenuEngine, CollectionPutsTheEmptyLabelOnceAndItsMembersInOrder) {
    // Builds from the test's two member rows; the host is never asked, since the rows carry
    // everything the collection needs.
    CDDCollection collection(*calc.definition(func1_blank));
    collection.recordCalls(true);
    EXPECT_EQ(buildCollection(calc, host.context(), &collection, {.id = func1_blank, .members = kBlankMembers}),
              &collection);
    // The label is put once, as empty, and the member set is set after it.
    EXPECT_THAT(calls(collection), ElementsAre("putLabel", "setMemberSet"));
    EXPECT_EQ(*collection.label(), "");
    ASSERT_EQ(collection.memberSet()->getCount(), 2);
    const CDDMember& out = collection.memberSet()->getAt(1);
    EXPECT_EQ(out.getName(), "out");
    EXPECT_EQ(out.definition()->name(), "func1_AI_out_value");
    // A member's description is taken verbatim from its row, and its help is empty.
    EXPECT_EQ(*out.description(), "Output Value  |de|Ausgangswert");
    EXPECT_EQ(*out.help(), "");
    // Members keep row order: actual_mode first, out second.
    EXPECT_EQ(collection.memberSet()->getAt(0).getName(), "actual_mode");
    EXPECT_EQ(collection.attributesAvailable(), true);
    EXPECT_THAT(host.calls(), IsEmpty());
}

}  // namespace
