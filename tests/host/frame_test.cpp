// The module file as a host loads it: the calculation object, the item
// registrations and the routing of requests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "calc/item_catalogue.h"
#include "dtmhost/session.h"

using dtmhost::HostFault;
using dtmhost::Session;
using ::testing::ElementsAre;

namespace {

// The session is left unstarted here, so each test either calls start() or attaches and defines
// items itself.
class ModuleFrame : public ::testing::Test {
protected:
    Session session{DTM_MODULE_FILE};
};

// A single defineItems run must register every catalogue item, with kinds in a fixed order and IDs
// ascending within each kind.
TEST_F(ModuleFrame, RegistersAllItemsKindByKindInAscendingItemId) {
    session.calculation().attach(&session.host());
    session.calculation().defineItems();
    const auto& objects = session.host().registeredObjects();
    ASSERT_EQ(objects.size(), static_cast<size_t>(kLastItemId));

    // Order of kinds as registered, and ascending ItemIds within each kind.
    std::vector<int> kindOrder;
    std::map<int, int> perKind;
    ddlong previous = 0;
    for (const auto& o : objects) {
        int kind = o->getcDefinition()->getKind();
        // Each registration is the catalogue's item.
        const ddlong id = o->getcDefinition()->getID();
        ASSERT_TRUE(isItemId(id)) << id;
        EXPECT_EQ(o->getcDefinition()->name(), kItemCatalogue[id].name);
        EXPECT_EQ(kind, kItemCatalogue[id].kind) << kItemCatalogue[id].name;
        // A new run starts whenever the kind changes, and previous resets to 0 so that ascending
        // IDs are checked per kind only. A kind that reappeared later would be pushed again and
        // fail the ElementsAre below.
        if (kindOrder.empty() || kindOrder.back() != kind) {
            kindOrder.push_back(kind);
            previous = 0;
        }
        EXPECT_GT(o->getcDefinition()->getID(), previous);
        previous = o->getcDefinition()->getID();
        ++perKind[kind];
    }
    EXPECT_THAT(kindOrder, ElementsAre(objectKindBlock, objectKindVariable, objectKindCommand, objectKindMenu,
                                       objectKindMethod, objectKindCollection, objectKindUnit));
    // Per-kind counts must equal the catalogue's count for that kind.
    for (const auto& [kind, count] : perKind) EXPECT_EQ(count, itemCount(static_cast<enumDDObjectKind>(kind))) << kind;
    EXPECT_EQ(objects.front()->getcDefinition()->name(), "physical_block");
    // The sixth registration is transducer_block_1, so five blocks precede it at the start of the
    // block run.
    EXPECT_EQ(objects[5]->getcDefinition()->name(), "transducer_block_1");
    EXPECT_EQ(objects.back()->getcDefinition()->name(), "unitrelation_trans1_zero_point");

    // Every registration fetches the server anew; the dependency pass once.
    EXPECT_EQ(session.host().count("registerObject"), kLastItemId);
    EXPECT_TRUE(session.host().protocolErrors().empty());
}

// After start(), the registered skeletons carry the catalogue's type code, variable class flags
// and block kind.
TEST_F(ModuleFrame, SkeletonsCarryCatalogueTypeClassesAndBlockKind) {
    session.start();
    auto* first = dynamic_cast<const CDDVariable*>(session.host().registered(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getcDefinition()->name(), "__MGX__phys_device_man_id");
    ASSERT_NE(first->typeInfo(), nullptr);
    EXPECT_EQ(first->typeInfo()->getType(), varTypeInteger);
    // All nineteen class values are put: 14 on, the others explicitly off.
    for (int flag = 0; flag <= 18; ++flag) {
        EXPECT_TRUE(first->variableClass().wasPut(flag)) << flag;
        EXPECT_EQ(first->variableClass().isOn(flag), flag == 14) << flag;
    }
    // The catalogue's type code of a variable whose builder sets another.
    auto* velocity = dynamic_cast<const CDDVariable*>(session.host().registered(260));
    ASSERT_NE(velocity, nullptr);
    EXPECT_EQ(velocity->typeInfo()->getType(), varTypeInteger);
    EXPECT_EQ(velocity->variableClass().onMask(), (1u << 9) | (1u << 14));

    // Each of these IDs must be a block, and each carries blockKind0.
    for (ddlong id : {545, 671, 821, 980, 1137, 1261}) {
        auto* block = dynamic_cast<const CDDBlock*>(session.host().registered(id));
        ASSERT_NE(block, nullptr) << id;
        EXPECT_EQ(block->blockKind(), blockKind0);
    }
}

// The dependency pass registers one entry per variable in table order, and only the first entry
// has any dependents.
TEST_F(ModuleFrame, DependencyRegistrationFollowsItsTable) {
    session.calculation().attach(&session.host());
    session.calculation().defineItems();
    const auto& deps = session.host().dependencies();
    ASSERT_EQ(deps.size(), static_cast<size_t>(itemCount(objectKindVariable)));
    EXPECT_EQ(deps[0].variable, "trans1_profibus_block_selection");
    EXPECT_THAT(deps[0].dependents, ElementsAre("unitrelation_trans1_profibus_out_value"));
    EXPECT_EQ(deps[1].variable, "phys_pa_set_unit_to_bus");
    EXPECT_EQ(deps[deps.size() - 2].variable, "phys_pa_set_unit_to_bus_online");
    EXPECT_EQ(deps.back().variable, "phys_pa_set_unit_to_bus_offline");
    for (size_t i = 1; i < deps.size(); ++i) EXPECT_TRUE(deps[i].dependents.empty()) << deps[i].variable;

    // The pass fetches the server once, after the last registration of an item.
    const auto& calls = session.host().calls();
    // The first registerDependents must come straight after a getServer, and no getServer may
    // follow it for the rest of the pass.
    auto firstDependency = std::find_if(calls.begin(), calls.end(),
                                        [](const auto& c) { return c.operation == "registerDependents"; });
    ASSERT_NE(firstDependency, calls.end());
    EXPECT_EQ((firstDependency - 1)->operation, "getServer");
    EXPECT_EQ(std::count_if(firstDependency, calls.end(), [](const auto& c) { return c.operation == "getServer"; }),
              0);
}

// The module hands out a table of kItemTableSize entries in which only entry 1171 is 1. A second
// request returns the same address, not a new copy.
TEST_F(ModuleFrame, DataCategoryTableIsTheModulesOwn) {
    const std::int16_t* table = nullptr;
    std::int32_t length = 0;
    session.module().getAttributeCalcDataCategory(&table, &length);
    ASSERT_EQ(length, kItemTableSize);
    for (int k = 0; k < length; ++k) EXPECT_EQ(table[k], k == 1171 ? 1 : 0) << k;
    const std::int16_t* again = nullptr;
    session.module().getAttributeCalcDataCategory(&again, &length);
    EXPECT_EQ(again, table);
}

// Requests for IDs outside the catalogue (negative values, INT32_MIN, zero, one past the last
// item, INT32_MAX) must come back as the same object, with nothing calculated.
TEST_F(ModuleFrame, RequestsOutsideTheCatalogueComeBackUntouched) {
    session.start();
    IAttributeCalculation& calc = session.calculation();
    using Slot = CDDObject* (IAttributeCalculation::*)(CalculationContext, CDDObject*);
    const Slot slots[] = {&IAttributeCalculation::calculateAttributes5,  &IAttributeCalculation::calculateAttributes6,
                          &IAttributeCalculation::calculateAttributes7,  &IAttributeCalculation::calculateAttributes8,
                          &IAttributeCalculation::calculateAttributes9,  &IAttributeCalculation::calculateAttributes10,
                          &IAttributeCalculation::calculateAttributes11, &IAttributeCalculation::calculateAttributes12,
                          &IAttributeCalculation::calculateAttributes13, &IAttributeCalculation::calculateAttributes15,
                          &IAttributeCalculation::calculateAttributes18, &IAttributeCalculation::calculateAttributes19,
                          &IAttributeCalculation::calculateAttributes20, &IAttributeCalculation::calculateAttributes21,
                          &IAttributeCalculation::calculateAttributes22, &IAttributeCalculation::calculateAttributes24,
                          &IAttributeCalculation::calculateAttributes25, &IAttributeCalculation::calculateAttributes26};
    // INT32_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
    for (ddlong id : {-1, -2147483647 - 1, 0, kLastItemId + 1, 2147483647}) {
        for (Slot slot : slots) {
            // Each slot gets a fresh object, so attributes set by one slot cannot hide a failure
            // in another.
            CDDVariable object(CDDDefinition(id, "outside", objectKindVariable));
            EXPECT_EQ((calc.*slot)(session.host().context(), &object), &object);
            EXPECT_FALSE(object.attributesAvailable().has_value());
            EXPECT_FALSE(object.label().has_value());
        }
    }
    // The host's call log must be empty here, so none of these requests reached the host.
    EXPECT_TRUE(session.host().calls().empty());
}

// Several different slots must all reach the block's builder, each yielding the same physical
// type, number 1 and availability.
TEST_F(ModuleFrame, EverySlotRoutesToTheItemsBuilder) {
    session.start();
    IAttributeCalculation& calc = session.calculation();
    const CDDObject* block = session.host().registered("physical_block");
    ASSERT_NE(block, nullptr);
    for (auto slot : {&IAttributeCalculation::calculateAttributes5, &IAttributeCalculation::calculateAttributes15,
                      &IAttributeCalculation::calculateAttributes26}) {
        // Each slot works on its own clone of the registered skeleton, so one slot's output cannot
        // carry over into the next.
        std::unique_ptr<CDDObject> object(block->clone());
        EXPECT_EQ((calc.*slot)(session.host().context(), object.get()), object.get());
        // The block builder ran: type, number and availability are put.
        const auto* built = dynamic_cast<const CDDBlock*>(object.get());
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->type(), std::optional<enumDDBlockType>(blockTypePhysical));
        EXPECT_EQ(built->number(), std::optional<int>(1));
        EXPECT_EQ(built->attributesAvailable(), std::optional<bool>(true));
    }
}

TEST_F(ModuleFrame, RequestsWithoutHostCallNothing) {
    // Attached once and defined, then detached: requests are answered
    // without touching the former host.
    session.start();
    // After detach, both the request and the repeated defineItems must leave the former host's
    // call log empty.
    session.calculation().detach();
    const CDDObject* variable = session.host().registered(1);
    std::unique_ptr<CDDObject> object(variable->clone());
    EXPECT_EQ(session.calculation().calculateAttributes5(session.host().context(), object.get()), object.get());
    session.calculation().defineItems();
    EXPECT_TRUE(session.host().calls().empty());
}

// Clearing the host's registrations and defining again must produce the full set of objects and
// dependency entries once more.
TEST_F(ModuleFrame, SecondDefinitionRunRegistersAgainWithoutLoss) {
    session.start();
    session.host().clearRegistrations();
    session.calculation().defineItems();
    EXPECT_EQ(session.host().registeredObjects().size(), 1379u);
    EXPECT_EQ(session.host().dependencies().size(), 548u);
}

// A fault on the tenth host operation must reach the caller as HostFault. After that, the same
// calculation object must still complete a full definition run.
TEST_F(ModuleFrame, HostFaultDuringDefinitionReachesTheHost) {
    session.calculation().attach(&session.host());
    // The tenth host operation fails: an early registration.
    session.host().failAt(10);
    EXPECT_THROW(session.calculation().defineItems(), HostFault);
    // The object stays usable and is deleted cleanly (the sanitizers check
    // that no definition or skeleton leaks).
    session.host().failAt(0);
    session.host().clearRegistrations();
    session.calculation().defineItems();
    EXPECT_EQ(session.host().registeredObjects().size(), 1379u);
}

// Two module objects loaded from the same file must not share state that the deletion of one can
// damage.
TEST(ModuleObjects, AreIndependent) {
    Session first(DTM_MODULE_FILE);
    first.start();
    {
        Session second(DTM_MODULE_FILE);
        second.start();
    }
    // The first object's definitions survive the second's deletion: its
    // builders still name the items they did, as a fresh session's do.
    Session fresh(DTM_MODULE_FILE);
    fresh.start();
    for (const char* name : {"phys_ident_number", "phys_software_rev", "read_phys_alarm"}) {
        auto mine = first.attributes(*first.item(name));
        auto theirs = fresh.attributes(*fresh.item(name));
        EXPECT_EQ(Session::describe(*mine), Session::describe(*theirs)) << name;
    }
    EXPECT_TRUE(first.host().protocolErrors().empty());
    // The first calculation object must still report itself available after the other session is
    // gone.
    EXPECT_TRUE(first.calculation().isAvailable());
}

}  // namespace
