// The frame's own parts: the temporary-object list, the reset helpers, the
// calculation object's tables and its life without a host.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "calc/calculation.h"
#include "calc/builder_table.h"
#include "calc/item_catalogue.h"
#include "calc/temp_object_list.h"
#include "items/common/variable_builder.h"
#include "methods/method_builder.h"
#include "dtmhost/reference_host.h"

namespace {

// Tracked is a CDDRoot that appends its id to a shared log when it is destroyed, so the log shows
// the order in which a TempObjectList deletes what it holds. The log is held by reference and must
// outlive every Tracked object.
struct Tracked : CDDRoot {
    Tracked(std::vector<int>& log, int id) : log(log), id(id) {}
    ~Tracked() override { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

// Two scopes. An empty list destroyed without any keep call deletes nothing. A list holding three
// objects and a null deletes the objects in reverse order of keeping and passes over the null,
// giving the log 3, 2, 1.
TEST(TempObjectList, DeletesNewestFirstAndSkipsNull) {
    std::vector<int> log;
    {
        TempObjectList list;
    }
    EXPECT_TRUE(log.empty());
    {
        TempObjectList list;
        Tracked* a = new Tracked(log, 1);
        // keep hands back the pointer it was given, so a new expression can be wrapped and used in
        // the same statement.
        EXPECT_EQ(list.keep(a), a);
        // The cast gives the null a pointer type that keep accepts. The null takes a slot but must
        // not reach a destructor or add to the log.
        list.keep(static_cast<Tracked*>(nullptr));
        list.keep(new Tracked(log, 2));
        list.keep(new Tracked(log, 3));
    }
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
}

// Beyond the few objects it holds in place, in every count around the
// places' boundaries, and while an exception passes.
TEST(TempObjectList, DeletesNewestFirstHoweverManyItHolds) {
    // Each count is run twice, once leaving the scope normally and once by throwing. Both runs
    // must give the same descending log, so deletion during unwinding matches normal destruction
    // at every size from 1 to 13.
    for (int count = 1; count <= 13; ++count) {
        std::vector<int> log;
        std::vector<int> expected;
        auto run = [&](bool fail) {
            TempObjectList list;
            for (int id = 1; id <= count; ++id) {
                list.keep(new Tracked(log, id));
                // A null is kept after every third object. For count 13 the list holds 13 objects
                // and 4 nulls, 17 entries in all, and only the 13 objects may reach the log.
                if (id % 3 == 0) list.keep(static_cast<Tracked*>(nullptr));
            }
            if (fail) throw std::runtime_error("host failed");
        };
        // The expected log counts down from count to 1. For example, count 4 gives 4, 3, 2, 1.
        for (int id = count; id >= 1; --id) expected.push_back(id);
        run(false);
        EXPECT_EQ(log, expected) << count;
        // The log is cleared so that the throwing run is judged on its own deletions.
        log.clear();
        // The exception leaves run while the list is still in scope, so the list's destructor runs
        // during unwinding and must delete all it holds.
        EXPECT_THROW(run(true), std::runtime_error);
        EXPECT_EQ(log, expected) << count;
    }
}

TEST(TempObjectList, DeletesWhatItHeldWhenAnExceptionPasses) {
    std::vector<int> log;
    auto run = [&] {
        TempObjectList list;
        list.keep(new Tracked(log, 1));
        list.keep(new Tracked(log, 2));
        throw std::runtime_error("host failed");
    };
    EXPECT_THROW(run(), std::runtime_error);
    // Deletion during unwinding keeps the same newest-first order as a normal scope exit.
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
}

TEST(ResetHelpers, ClearExactlyTheTenBuilderFlags) {
    // The cleared flag numbers are listed out of numeric order. The checks below only test
    // membership, so their order does not matter.
    const std::vector<int> cleared = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};
    CDDVariable variable(CDDDefinition(1, "v", objectKindVariable));
    // Flag 0 has no named constant here, so it is cast from 0. It is not in the cleared list, so
    // its state after the reset shows what the helper leaves untouched.
    variable.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(0), true);
    // Flag 14 is turned on before the reset and is among the cleared flags, so the reset must
    // visibly turn it back off.
    variable.getClass()->putClassInfo(classFlag14, true);
    resetVariableClass(variable.getClass());
    CDDMethod method(CDDDefinition(117, "m", objectKindMethod));
    resetMethodClass(method.getClass());
    // Flags 0 to 18 are each checked. On the variable, wasPut is true for the cleared flags and
    // for flag 0, which only the test put. On the method, nothing was put before its reset, so
    // wasPut is true exactly for the cleared flags and every flag reads off.
    for (int flag = 0; flag <= 18; ++flag) {
        bool isCleared = std::find(cleared.begin(), cleared.end(), flag) != cleared.end();
        EXPECT_EQ(variable.variableClass().wasPut(flag), isCleared || flag == 0) << flag;
        EXPECT_EQ(method.methodClass().wasPut(flag), isCleared) << flag;
        EXPECT_FALSE(method.methodClass().isOn(flag));
    }
    // A flag the helper does not clear keeps its value.
    EXPECT_TRUE(variable.variableClass().isOn(0));
    // This flag was on before resetVariableClass and is cleared by it, so it now reads off
    // although it still counts as put.
    EXPECT_FALSE(variable.variableClass().isOn(14));

    // Comparing with false requires the optional handling values to be present and false. An empty
    // value would fail these checks, so the helper must set both rather than leave them unset.
    resetVariableHandling(&variable);
    EXPECT_EQ(variable.readHandling(), false);
    EXPECT_EQ(variable.writeHandling(), false);
}

TEST(CalculationObject, NewObjectTouchesNoHostAndAnswersAvailable) {
    // A freshly made calculation is already available, has no host, and for every id from 0 to
    // kLastItemId has an empty builder and a null definition.
    auto calculation = std::make_unique<CAttributeCalculation>();
    EXPECT_TRUE(calculation->isAvailable());
    EXPECT_EQ(calculation->host(), nullptr);
    for (ItemId id = 0; id <= kLastItemId; ++id) {
        EXPECT_TRUE(calculation->builder(id).empty());
        EXPECT_EQ(calculation->definition(id), nullptr);
    }
    // No host: defineItems has nobody to register with and keeps nothing.
    calculation->defineItems();
    EXPECT_EQ(calculation->definition(1), nullptr);
}

// The builder table is filled on attach. Attaching a second host leaves every entry's procedure
// and row as they were after the first, so the table does not depend on which host is attached.
// Entry 0 stays empty, and attaching makes no call to either host.
TEST(CalculationObject, AttachFillsEveryBuilderAndKeepsEntryZeroEmpty) {
    dtmhost::ReferenceHost first, second;
    CAttributeCalculation calculation;
    calculation.attach(&first);
    std::vector<ItemBuilder> before;
    // before is filled from id 0 upward, so its index equals the item id it was copied from.
    for (ItemId id = 0; id <= kLastItemId; ++id) before.push_back(calculation.builder(id));
    calculation.attach(&second);
    EXPECT_EQ(calculation.host(), &second);
    EXPECT_TRUE(calculation.builder(0).empty());
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        EXPECT_FALSE(calculation.builder(id).empty()) << id;
        EXPECT_EQ(calculation.builder(id).procedure, before[static_cast<size_t>(id)].procedure);
        EXPECT_EQ(calculation.builder(id).row, before[static_cast<size_t>(id)].row);
    }
    EXPECT_TRUE(first.calls().empty());
    EXPECT_TRUE(second.calls().empty());
}

TEST(CalculationObject, DefinitionsFollowTheCatalogueAndOutliveDetach) {
    dtmhost::ReferenceHost host;
    CAttributeCalculation calculation;
    // The definitions made by defineItems while attached must stay after detach. Entry 0 stays
    // null, and each id from 1 up matches the catalogue row of the same index in id, name and
    // kind.
    calculation.attach(&host);
    calculation.defineItems();
    calculation.detach();
    EXPECT_EQ(calculation.host(), nullptr);
    EXPECT_EQ(calculation.definition(0), nullptr);
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        const CDDDefinition* d = calculation.definition(id);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_EQ(d->getID(), id);
        EXPECT_EQ(d->name(), kItemCatalogue[id].name);
        EXPECT_EQ(d->getKind(), kItemCatalogue[id].kind);
    }
}

TEST(CalculationObject, ValidityWithoutHostAnswersWithoutReading) {
    dtmhost::ReferenceHost host;
    CAttributeCalculation calculation;
    calculation.attach(&host);
    calculation.defineItems();
    calculation.detach();
    // The calls made while defining are cleared, so the final check counts only what the validity
    // checks below ask of the host.
    host.clearCalls();
    // An item that is always valid still answers true; one whose condition
    // reads a value cannot, and answers false; neither reaches the host.
    CDDVariable always(*calculation.definition(1));
    CDDVariable reading(*calculation.definition(152));  // local_lock_private_code
    EXPECT_TRUE(calculation.calculateVariableValidity(host.context(), &always));
    EXPECT_FALSE(calculation.calculateVariableValidity(host.context(), &reading));
    // A definition with id 0 has no catalogue entry, and the answer is false.
    CDDVariable unknown(CDDDefinition(0, "nothing", objectKindVariable));
    EXPECT_FALSE(calculation.calculateVariableValidity(host.context(), &unknown));
    EXPECT_TRUE(host.calls().empty());
}

TEST(CalculationObject, HostFaultInMidRequestLeavesNothingBehind) {
    dtmhost::ReferenceHost host;
    CAttributeCalculation calculation;
    // The host is bound to the calculation before attach, and then the items are defined, in the
    // same order as the sensor-variable fixture uses.
    host.bindCalculation(&calculation);
    calculation.attach(&host);
    calculation.defineItems();
    // Every command reads its block from the host: let that read fail. The
    // fault reaches the caller, the command is not marked available and has
    // no block; the next request builds it whole.
    int commands = 0;
    // Only items whose catalogue kind is command are exercised. commands counts them so the last
    // check can show that none was skipped.
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        if (kItemCatalogue[id].kind != objectKindCommand) continue;
        ++commands;
        // Each command works on a clone of the registered skeleton. The clone is owned here, and
        // the registered object is not touched by the failing request.
        std::unique_ptr<CDDObject> object(host.registered(id)->clone());
        host.failAt(2);  // getServer passes, getBlock fails
        EXPECT_THROW(calculation.calculateAttributes5(host.context(), object.get()), dtmhost::HostFault);
        // failAt(0) switches fault injection off, so the second request on the same object runs
        // through.
        host.failAt(0);
        const auto* command = dynamic_cast<const CDDCommand*>(object.get());
        ASSERT_NE(command, nullptr);
        // After the fault, availability is empty rather than false, and the block pointer is null.
        EXPECT_FALSE(command->attributesAvailable().has_value());
        EXPECT_EQ(command->block(), nullptr);
        // The retry is made on the same object. That it succeeds shows the failed attempt left no
        // partial state in the way of a full rebuild.
        calculation.calculateAttributes5(host.context(), object.get());
        EXPECT_NE(command->block(), nullptr);
        EXPECT_EQ(command->attributesAvailable(), std::optional<bool>(true));
    }
    // The number of commands exercised must equal the catalogue's count for that kind.
    EXPECT_EQ(commands, itemCount(objectKindCommand));
}

}  // namespace
