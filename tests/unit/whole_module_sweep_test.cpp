// Sweeps over every item of the module, as a host that fails, answers null
// or holds unusual values would meet it. They cover each family as it lands:
// - a host fault at each host operation of every attribute and validity
//   request, and at every position of defineItems: the fault reaches the
//   caller, nothing half-built is marked available, nothing leaks (the
//   sanitizer build), and the next request gives the result of a request
//   without the fault;
// - a host whose lookups answer null, each in turn, or no server or error
//   log at all: no request dereferences a null;
// - seeded random values of every variable (every kind, extremes, NaN, long
//   and non-ASCII texts) under every conditional builder and validity
//   condition: each request answers, and answers the same when repeated.
// Two further sweeps of every item have files of their own: a host that
// calls the module again from inside its operations
// (reentry_sweep_test.cpp), and allocations that fail
// (allocation_failure_sweep_test.cpp, which replaces operator new).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "dtmhost/reference_host.h"
#include "null_host.h"
#include "sweep_support.h"

namespace {

using test::describe;
using test::hasValidity;
using test::validity;

class Sweep : public ::testing::Test {
protected:
    void SetUp() override {
        host.bindCalculation(&calc);
        calc.attach(&host);
        calc.defineItems();
        host.clearCalls();
    }

    std::unique_ptr<CDDObject> skeleton(ItemId id) {
        const CDDObject* registered = host.registered(id);
        EXPECT_NE(registered, nullptr) << kItemCatalogue[id].name;
        return std::unique_ptr<CDDObject>(registered ? registered->clone() : nullptr);
    }

    // The attributes of item `id` as the host sees them, and whether its
    // object came back as the same object.
    std::string attributes(ItemId id) {
        auto object = skeleton(id);
        if (!object) return {};
        EXPECT_EQ(calc.calculateAttributes5(host.context(), object.get()), object.get()) << kItemCatalogue[id].name;
        return describe(*object);
    }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// ---------------------------------------------------------------------------
// Host faults.

TEST_F(Sweep, AHostFaultAtAnyOperationOfARequestReachesTheCallerAndLeavesNoTrace) {
    int positions = 0;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        const std::string clean = attributes(id);
        for (int n = 1;; ++n) {
            auto object = skeleton(id);
            host.failAt(n);
            bool thrown = false;
            try {
                calc.calculateAttributes5(host.context(), object.get());
            } catch (const dtmhost::HostFault&) {
                thrown = true;
            }
            host.failAt(0);
            if (!thrown) {
                EXPECT_EQ(describe(*object), clean);
                break;
            }
            ++positions;
            EXPECT_NE(object->attributesAvailable(), std::optional<bool>(true)) << "at operation " << n;
            ASSERT_EQ(attributes(id), clean) << "after a fault at operation " << n;
        }
        if (!hasValidity(kItemCatalogue[id].kind)) continue;
        auto object = skeleton(id);
        const bool valid = validity(calc, host.context(), object.get());
        for (int n = 1;; ++n) {
            host.failAt(n);
            bool thrown = false;
            bool answer = false;
            try {
                answer = validity(calc, host.context(), object.get());
            } catch (const dtmhost::HostFault&) {
                thrown = true;
            }
            host.failAt(0);
            if (!thrown) {
                EXPECT_EQ(answer, valid);
                break;
            }
            ++positions;
            ASSERT_EQ(validity(calc, host.context(), object.get()), valid) << "after a fault at operation " << n;
        }
    }
    RecordProperty("positions", positions);
    EXPECT_GT(positions, 0);
}

// A host that throws at its nth operation and keeps no records, so that a
// defineItems can be stopped at each of its thousands of positions quickly.
class FaultingHost : public test::NullValueHost {
public:
    void failAt(int n) {
        failAt_ = n;
        operations_ = 0;
    }
    int operations() const { return operations_; }

    AttributeServer* getServer() override { return step(), test::NullValueHost::getServer(); }
    void registerObject(CDDObject* o) override { step(), test::NullValueHost::registerObject(o); }
    void registerRequest(CDDTransactionRef* r, CDDDefinitionSet* v) override {
        step(), test::NullValueHost::registerRequest(r, v);
    }
    void registerReply(CDDTransactionRef* r, CDDDefinitionSet* v) override {
        step(), test::NullValueHost::registerReply(r, v);
    }
    void registerDependents(CDDDefinition* v, CDDDefinitionSet* d) override {
        step(), test::NullValueHost::registerDependents(v, d);
    }

private:
    void step() {
        if (++operations_ == failAt_) throw dtmhost::HostFault("fault at operation " + std::to_string(failAt_));
    }
    int failAt_ = 0;
    int operations_ = 0;
};

// A defineItems that a fault stopped leaves every request safe, and a
// complete defineItems afterwards gives the host the whole catalogue.
TEST_F(Sweep, AHostFaultAtAnyPositionOfDefineItemsLeavesTheObjectUsable) {
    FaultingHost counting;
    {
        CAttributeCalculation complete;
        complete.attach(&counting);
        complete.defineItems();
    }
    const int operations = counting.operations();
    const int registrations = counting.registrations();
    ASSERT_GT(registrations, kLastItemId);

    int positions = 0;
    for (int n = 1; n <= operations; ++n, ++positions) {
        FaultingHost faulty;
        CAttributeCalculation partial;
        partial.attach(&faulty);
        faulty.failAt(n);
        EXPECT_THROW(partial.defineItems(), dtmhost::HostFault) << "at position " << n;
        faulty.failAt(0);
        // Requests on what was defined so far: a sample of every kind.
        for (ItemId id : {1, 17, 108, 118, 143, 274, 352, 483, 492, 545, 570, 585, 671, 708, 821, 1107, 1137, 1261, 1311, 1376}) {
            auto object = std::unique_ptr<CDDObject>(
                newObjectOfKind(CDDDefinition(id, kItemCatalogue[id].name, kItemCatalogue[id].kind)));
            EXPECT_EQ(partial.calculateAttributes5(nullptr, object.get()), object.get());
            if (hasValidity(kItemCatalogue[id].kind)) validity(partial, nullptr, object.get());
        }
        // A complete run afterwards registers everything (checked at every
        // 16th position, to keep the sweep fast).
        if (n % 16 != 1) continue;
        const int before = faulty.registrations();
        partial.defineItems();
        ASSERT_EQ(faulty.registrations() - before, registrations) << "after a fault at position " << n;
    }
    RecordProperty("positions", positions);
}

// Requests after attach, before any defineItems: no item is defined, so
// nothing that names another item can name it, and nothing crashes.
TEST_F(Sweep, RequestsBeforeDefineItemsAnswerSafely) {
    CAttributeCalculation fresh;
    fresh.attach(&host);
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        auto object = std::unique_ptr<CDDObject>(
            newObjectOfKind(CDDDefinition(id, kItemCatalogue[id].name, kItemCatalogue[id].kind)));
        EXPECT_EQ(fresh.calculateAttributes5(host.context(), object.get()), object.get());
        if (hasValidity(kItemCatalogue[id].kind)) validity(fresh, host.context(), object.get());
        if (const auto* v = dynamic_cast<const CDDVariable*>(object.get())) {
            for (const CDDDefinitionList* list : {v->preEditActions(), v->postEditActions(), v->postReadActions()})
                EXPECT_TRUE(list == nullptr || list->getCount() == 0) << kItemCatalogue[id].name;
        }
    }
}

// ---------------------------------------------------------------------------
// Null answers.

// Delegates to the reference host, but answers null at the nth lookup
// (getServer, getErrorLog, getBlock, getCollection, getMemberObject,
// getVariableValue) from now on.
class NullInTurnHost : public IAttributeCalculationHost, public AttributeServer {
public:
    explicit NullInTurnHost(dtmhost::ReferenceHost& inner) : inner_(inner) {}
    void nullAt(int n) {
        nullAt_ = n;
        lookups_ = 0;
    }
    int lookups() const { return lookups_; }

    MethodContext* createMethodContext(CalculationContext c) override { return inner_.createMethodContext(c); }
    AttributeServer* getServer() override { return nullNow() ? nullptr : this; }
    ErrorLog* getErrorLog() override { return nullNow() ? nullptr : inner_.getErrorLog(); }

    void registerObject(CDDObject* o) override { inner_.getServer()->registerObject(o); }
    void registerRequest(CDDTransactionRef* r, CDDDefinitionSet* v) override { inner_.getServer()->registerRequest(r, v); }
    void registerReply(CDDTransactionRef* r, CDDDefinitionSet* v) override { inner_.getServer()->registerReply(r, v); }
    void registerDependents(CDDDefinition* v, CDDDefinitionSet* d) override {
        inner_.getServer()->registerDependents(v, d);
    }
    CDDBlock* getBlock(CalculationContext, CDDDefinition* b) override {
        return nullNow() ? nullptr : inner_.getServer()->getBlock(inner_.context(), b);
    }
    CDDCollection* getCollection(CalculationContext, CDDDefinition* d) override {
        return nullNow() ? nullptr : inner_.getServer()->getCollection(inner_.context(), d);
    }
    CDDObject* getMemberObject(CalculationContext, CDDCollection* c, CStrPP m) override {
        return nullNow() ? nullptr : inner_.getServer()->getMemberObject(inner_.context(), c, m);
    }
    CDDCommonVariant* getVariableValue(CalculationContext, CDDDefinition* v) override {
        return nullNow() ? nullptr : inner_.getServer()->getVariableValue(inner_.context(), v);
    }

private:
    bool nullNow() { return ++lookups_ == nullAt_; }

    dtmhost::ReferenceHost& inner_;
    int nullAt_ = 0;
    int lookups_ = 0;
};

TEST_F(Sweep, ANullAnswerToAnyLookupIsNeverDereferenced) {
    NullInTurnHost nulling(host);
    CAttributeCalculation c;
    c.attach(&nulling);
    c.defineItems();
    int positions = 0;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        nulling.nullAt(0);
        auto probe = skeleton(id);
        c.calculateAttributes5(nullptr, probe.get());
        const int lookups = nulling.lookups();
        for (int n = 1; n <= lookups; ++n, ++positions) {
            auto object = skeleton(id);
            nulling.nullAt(n);
            EXPECT_EQ(c.calculateAttributes5(nullptr, object.get()), object.get());
            if (hasValidity(kItemCatalogue[id].kind)) validity(c, nullptr, object.get());
        }
    }
    RecordProperty("positions", positions);
}

TEST_F(Sweep, NoServerNoErrorLogAndNoValuesAreNeverDereferenced) {
    for (int mode = 0; mode < 3; ++mode) {
        test::NullValueHost nullHost;
        nullHost.noServer = mode == 1;
        nullHost.noErrorLog = mode == 2;
        CAttributeCalculation c;
        c.attach(&nullHost);
        c.defineItems();
        EXPECT_EQ(nullHost.registrations() > 0, mode != 1);
        for (ItemId id = 1; id <= kLastItemId; ++id) {
            auto object = skeleton(id);
            EXPECT_EQ(c.calculateAttributes5(nullptr, object.get()), object.get());
            if (hasValidity(kItemCatalogue[id].kind)) validity(c, nullptr, object.get());
        }
        // An item of another kind than the operation's: the error goes
        // unreported without a log.
        auto command = skeleton(2);
        EXPECT_FALSE(c.calculateVariableValidity(nullptr, command.get()));
        EXPECT_EQ(nullHost.errors(), mode == 2 ? 0 : 1);
    }
}

// ---------------------------------------------------------------------------
// Values.

CDDCommonVariant randomValue(std::mt19937& random) {
    static const char* const kTexts[] = {"", "Ünïcødé ✓ µS/mm", "%s%n%x", "|de|", "\xC3\x28 broken utf-8"};
    switch (random() % 12) {
        case 0: return CDDCommonVariant(0);
        case 1: return CDDCommonVariant(static_cast<int>(random() % 40) - 5);
        case 2: return CDDCommonVariant(std::numeric_limits<int>::max());
        case 3: return CDDCommonVariant(std::numeric_limits<int>::min());
        case 4: return CDDCommonVariant(std::numeric_limits<double>::quiet_NaN());
        case 5: return CDDCommonVariant(std::numeric_limits<double>::infinity());
        case 6: return CDDCommonVariant(-std::numeric_limits<float>::max());
        case 7: return CDDCommonVariant(static_cast<float>(random() % 2000) / 7.0f - 100.0f);
        case 8: return CDDCommonVariant::fromLong(static_cast<ddlong>(random()));
        case 9: return CDDCommonVariant(std::string(5000, 'x').c_str());
        case 10: return CDDCommonVariant(kTexts[random() % std::size(kTexts)]);
        default: return CDDCommonVariant(static_cast<int>(random() % 130));
    }
}

TEST_F(Sweep, RandomValuesUnderEveryConditionalBuilderAndCondition) {
    constexpr int kValueSets = 12;
    std::mt19937 random(20261212);
    for (int set = 0; set < kValueSets; ++set) {
        for (ItemId id = 1; id <= kLastItemId; ++id)
            if (kItemCatalogue[id].kind == objectKindVariable) host.setValue(kItemCatalogue[id].name, randomValue(random));
        for (ItemId id = 1; id <= kLastItemId; ++id) {
            const std::string first = attributes(id);
            EXPECT_EQ(attributes(id), first) << kItemCatalogue[id].name << " in value set " << set;
            if (!hasValidity(kItemCatalogue[id].kind)) continue;
            auto object = skeleton(id);
            const bool valid = validity(calc, host.context(), object.get());
            EXPECT_EQ(validity(calc, host.context(), object.get()), valid) << kItemCatalogue[id].name;
        }
    }
    EXPECT_TRUE(host.protocolErrors().empty());
    RecordProperty("value_sets", kValueSets);
}

}  // namespace
