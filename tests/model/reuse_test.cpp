// A host that keeps one object per item and asks for its attributes again
// and again (a frame recomputing after a dependency changed): memory stays
// flat however often an object is reused, and a host that does not record
// pays nothing for recording.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "allocations.h"
#include "dtmhost/module_file.h"
#include "object_json.h"

namespace {

// Accepts registrations (keeping a copy of each skeleton) and answers every
// read with a new zero; keeps no record of anything.
class KeepingHost : public IAttributeCalculationHost, public AttributeServer, public ErrorLog {
public:
    MethodContext* createMethodContext(CalculationContext) override { return nullptr; }
    AttributeServer* getServer() override { return this; }
    ErrorLog* getErrorLog() override { return this; }
    void registerObject(CDDObject* skeleton) override { skeletons.emplace_back(skeleton->clone()); }
    void registerRequest(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void registerReply(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void registerDependents(CDDDefinition*, CDDDefinitionSet*) override {}
    CDDBlock* getBlock(CalculationContext, CDDDefinition* block) override { return new CDDBlock(*block, blockKind0); }
    CDDCollection* getCollection(CalculationContext, CDDDefinition* collection) override {
        return new CDDCollection(*collection);
    }
    CDDObject* getMemberObject(CalculationContext, CDDCollection*, CStrPP) override {
        return new CDDVariable(CDDDefinition());
    }
    CDDCommonVariant* getVariableValue(CalculationContext, CDDDefinition*) override { return new CDDCommonVariant(0); }
    void reportError(const CStrPP&) override {}

    std::vector<std::unique_ptr<CDDObject>> skeletons;
};

class Reuse : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(calculation, nullptr);
        calculation->attach(&host);
        calculation->defineItems();
        ASSERT_EQ(host.skeletons.size(), 1379u);
        for (const auto& skeleton : host.skeletons) objects.emplace_back(skeleton->clone());
    }
    void TearDown() override {
        objects.clear();
        host.skeletons.clear();
        calculation.reset();
    }

    // Every item's attributes once, each with its own kept object.
    void sweep(bool clearRecords = false) {
        for (auto& object : objects) {
            if (clearRecords) object->clearCalls();
            calculation->calculateAttributes5(nullptr, object.get());
        }
    }

    // The bytes alive after `rounds` more sweeps, less those before.
    long growthOver(int rounds, bool clearRecords = false) {
        const long before = model_test::liveBytes();
        for (int i = 0; i < rounds; ++i) sweep(clearRecords);
        return model_test::liveBytes() - before;
    }

    dtmhost::ModuleFile module{DTM_MODULE_FILE};
    std::unique_ptr<IAttributeCalculation> calculation{module.getAttributeCalculation()};
    KeepingHost host;
    std::vector<std::unique_ptr<CDDObject>> objects;
};

TEST_F(Reuse, AnObjectAskedAgainAndAgainHoldsNoMoreThanAfterItsFirstRequest) {
    sweep();
    std::vector<std::string> first;
    for (const auto& object : objects) first.push_back(test::describe(*object));
    sweep();
    EXPECT_EQ(growthOver(20), 0);
    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(test::describe(*objects[i]), first[i]) << objects[i]->getcDefinition()->name().str();
        EXPECT_TRUE(objects[i]->calls().empty());
    }
}

TEST_F(Reuse, ARecordingHostThatClearsTheRecordBeforeEachRequestStaysFlatToo) {
    for (auto& object : objects) object->recordCalls(true);
    sweep(true);
    std::vector<size_t> calls;
    for (const auto& object : objects) calls.push_back(object->calls().size());
    sweep(true);
    EXPECT_EQ(growthOver(20, true), 0);
    for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]->calls().size(), calls[i]);

    // Without clearing, the record holds every request's calls: what the
    // host asked for.
    EXPECT_GT(growthOver(3), 0);
    for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]->calls().size(), 4 * calls[i]);
}

}  // namespace
