// Sweeps of a host that calls the module again from inside one of its own
// operations: defineItems, detach, or attach of another host, at every host
// operation of every attribute and validity request of every item, of every
// method run and of defineItems. At each position:
// - nothing is used after it was freed (the sanitizer build) and no
//   definition that the host receives is an out-of-date one (the module kept
//   it across the host's operation);
// - a defineItems inside the request leaves its answer as it was;
// - after a detach or the attach of another host, no further operation
//   reaches the host (the builtins of a method run that began excepted: the
//   run goes on with its context, which is deleted in any case);
// - attached again, the next request answers as before.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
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

// Every position in the release build; under the sanitizers every position
// of the requests and every seventh of defineItems.
constexpr int kDefineItemsStride = test::kSanitized ? 7 : 1;

enum class Reentry { defineItems, detach, attachOther };
constexpr Reentry kReentries[] = {Reentry::defineItems, Reentry::detach, Reentry::attachOther};

const char* nameOf(Reentry reentry) {
    switch (reentry) {
        case Reentry::defineItems: return "defineItems";
        case Reentry::detach: return "detach";
        case Reentry::attachOther: return "attach of another host";
    }
    return "";
}

// Passes every operation on to the reference host, and notes each
// definition of the module's table that it receives which is not the
// module's definition of that item any more: one that the module kept
// across a host operation during which the items were defined anew.
class CurrentDefinitionsHost : public IAttributeCalculationHost, public AttributeServer {
public:
    CurrentDefinitionsHost(dtmhost::ReferenceHost& inner, const CAttributeCalculation& calc)
        : inner_(inner), calc_(calc), server_(*inner.quietly([&] { return inner.getServer(); })) {}

    MethodContext* createMethodContext(CalculationContext c) override { return inner_.createMethodContext(c); }
    AttributeServer* getServer() override { return inner_.getServer() != nullptr ? this : nullptr; }
    ErrorLog* getErrorLog() override { return inner_.getErrorLog(); }

    void registerObject(CDDObject* o) override { server_.registerObject(o); }
    void registerRequest(CDDTransactionRef* r, CDDDefinitionSet* v) override { server_.registerRequest(r, v); }
    void registerReply(CDDTransactionRef* r, CDDDefinitionSet* v) override { server_.registerReply(r, v); }
    void registerDependents(CDDDefinition* v, CDDDefinitionSet* d) override {
        check(v);
        server_.registerDependents(v, d);
    }
    CDDBlock* getBlock(CalculationContext c, CDDDefinition* b) override {
        check(b);
        return server_.getBlock(c, b);
    }
    CDDCollection* getCollection(CalculationContext c, CDDDefinition* d) override {
        check(d);
        return server_.getCollection(c, d);
    }
    CDDObject* getMemberObject(CalculationContext c, CDDCollection* o, CStrPP m) override {
        return server_.getMemberObject(c, o, m);
    }
    CDDCommonVariant* getVariableValue(CalculationContext c, CDDDefinition* v) override {
        check(v);
        return server_.getVariableValue(c, v);
    }

    // The out-of-date definitions received, by name.
    std::vector<std::string> outOfDate;

private:
    void check(const CDDDefinition* d) {
        if (d == nullptr || d != calc_.definition(static_cast<ItemId>(d->getID())))
            outOfDate.push_back(d == nullptr ? "(null)" : d->name().str());
    }

    dtmhost::ReferenceHost& inner_;
    const CAttributeCalculation& calc_;
    AttributeServer& server_;
};

// A host other than the first, with real answers.
test::NullValueHost otherHost() {
    test::NullValueHost other;
    other.noValues = false;
    other.noBlocks = false;
    other.noCollections = false;
    other.noMembers = false;
    return other;
}

class Reentries : public ::testing::Test {
protected:
    void SetUp() override {
        host.bindCalculation(&calc);
        calc.attach(&front);
        calc.defineItems();
        host.clearCalls();
    }

    std::function<void()> reentry(Reentry kind) {
        switch (kind) {
            case Reentry::defineItems: return [this] { calc.defineItems(); };
            case Reentry::detach: return [this] { calc.detach(); };
            case Reentry::attachOther: return [this] { calc.attach(&other); };
        }
        return {};
    }

    // Runs `request` once plainly, then with each re-entry at each of its
    // host operations in turn; answers the number of positions.
    int sweep(const std::string& what, const std::function<std::string()>& request) {
        host.clearCalls();
        const std::string clean = request();
        const std::vector<dtmhost::HostCall> calls = host.calls();
        const int operations = static_cast<int>(calls.size());
        for (int n = 1; n <= operations; ++n) {
            for (Reentry kind : kReentries) {
                SCOPED_TRACE(what + ": " + nameOf(kind) + " at operation " + std::to_string(n) + " (" +
                             calls[static_cast<std::size_t>(n - 1)].operation + ")");
                host.clearCalls();
                host.reenterAt(n, reentry(kind));
                const std::string answer = request();
                const int reentryRegistrations = host.reentryRegistrations();
                host.reenterAt(0, {});
                if (kind == Reentry::defineItems) {
                    EXPECT_EQ(answer, clean);
                    EXPECT_EQ(reentryRegistrations, registrationsOfDefineItems);
                } else {
                    // A method run that began goes on with its context;
                    // the context is deleted in any case.
                    bool begun = false;
                    for (std::size_t k = 0; k < host.calls().size(); ++k) {
                        const std::string& operation = host.calls()[k].operation;
                        if (k < static_cast<std::size_t>(n)) {
                            begun = begun || operation == "method.beginMethod";
                            continue;
                        }
                        EXPECT_TRUE(operation == "method.delete" || (begun && operation.rfind("method.", 0) == 0))
                            << "after the re-entry: " << operation;
                    }
                    calc.attach(&front);
                }
                EXPECT_TRUE(front.outOfDate.empty()) << front.outOfDate.front();
                front.outOfDate.clear();
                host.clearCalls();
                EXPECT_EQ(request(), clean) << "the next request";
                if (HasFailure()) return n;
            }
        }
        return operations;
    }

    std::string attributes(ItemId id) { return test::attributesOf(calc, host, id); }
    std::string validity(ItemId id) { return test::validityOf(calc, host, id); }

    // A method run from the same values and script each time: its result
    // and its builtin calls.
    std::string run(ItemId id, const std::map<std::string, CDDCommonVariant, std::less<>>& values) {
        host.restoreValues(values);
        host.methodScript().answers = std::vector<std::string>(4, "1");
        std::unique_ptr<CDDObject> object = test::methodWithParameters(host, id);
        std::string answer = std::to_string(calc.executeMethod(host.context(), object.get(), nullptr, false));
        for (const std::string& call : host.methodCalls()) answer += "\n" + call;
        return answer;
    }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
    CurrentDefinitionsHost front{host, calc};
    test::NullValueHost other = otherHost();
    // 1379 skeletons, a request and a reply for each of the 449 commands,
    // the dependents of each of the 548 variables.
    const int registrationsOfDefineItems = 1379 + 2 * 449 + 548;
};

TEST_F(Reentries, AtEveryHostOperationOfEveryAttributeAndValidityRequest) {
    int positions = 0;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        const std::string name = kItemCatalogue[id].name;
        positions += sweep(name + " attributes", [&] { return attributes(id); });
        if (hasValidity(kItemCatalogue[id].kind)) positions += sweep(name + " validity", [&] { return validity(id); });
        ASSERT_FALSE(HasFailure());
    }
    RecordProperty("positions", positions);
    EXPECT_GT(positions, 1000);
}

TEST_F(Reentries, AtEveryHostOperationOfEveryMethodRun) {
    const auto values = host.setValues();
    int positions = 0;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        if (kItemCatalogue[id].kind != objectKindMethod) continue;
        positions += sweep(kItemCatalogue[id].name, [&] { return run(id, values); });
        ASSERT_FALSE(HasFailure());
    }
    RecordProperty("positions", positions);
    EXPECT_GT(positions, 400);
}

// A host of its own for defineItems, whose thousands of positions each
// define every item once or twice: it keeps no registrations, counts its
// operations and re-enters at the nth.
class ReenteringHost : public test::NullValueHost {
public:
    explicit ReenteringHost(const CAttributeCalculation& calc) : calc_(calc) {}

    void reenterAt(int n, std::function<void()> reentry) {
        reenterAt_ = n;
        reentry_ = std::move(reentry);
        operations_ = 0;
        registrations_ = 0;
        reentryRegistrations_ = 0;
    }
    int operations() const { return operations_; }
    int registrations() const { return registrations_; }
    int reentryRegistrations() const { return reentryRegistrations_; }
    std::vector<std::string> outOfDate;

    AttributeServer* getServer() override {
        step();
        return test::NullValueHost::getServer();
    }
    void registerObject(CDDObject*) override { registration(); }
    void registerRequest(CDDTransactionRef*, CDDDefinitionSet*) override { registration(); }
    void registerReply(CDDTransactionRef*, CDDDefinitionSet*) override { registration(); }
    void registerDependents(CDDDefinition* variable, CDDDefinitionSet*) override {
        if (variable != calc_.definition(static_cast<ItemId>(variable->getID())))
            outOfDate.push_back(variable->name().str());
        registration();
    }

private:
    void registration() {
        if (reentering_) {
            ++reentryRegistrations_;
            return;
        }
        ++registrations_;
        step();
    }
    void step() {
        if (reentering_) return;
        if (++operations_ != reenterAt_) return;
        reentering_ = true;
        reentry_();
        reentering_ = false;
    }

    const CAttributeCalculation& calc_;
    int reenterAt_ = 0;
    std::function<void()> reentry_;
    bool reentering_ = false;
    int operations_ = 0;
    int registrations_ = 0;
    int reentryRegistrations_ = 0;
};

TEST_F(Reentries, AtEveryHostOperationOfDefineItems) {
    CAttributeCalculation definer;
    ReenteringHost first(definer);
    test::NullValueHost second = otherHost();
    definer.attach(&first);
    first.reenterAt(0, {});
    definer.defineItems();
    const int operations = first.operations();
    ASSERT_EQ(first.registrations(), registrationsOfDefineItems);

    int positions = 0;
    for (int n = 1; n <= operations; n += kDefineItemsStride) {
        for (Reentry kind : kReentries) {
            SCOPED_TRACE(std::string(nameOf(kind)) + " at operation " + std::to_string(n));
            const int before = second.registrations();
            first.reenterAt(n, [&] {
                switch (kind) {
                    case Reentry::defineItems: definer.defineItems(); break;
                    case Reentry::detach: definer.detach(); break;
                    case Reentry::attachOther: definer.attach(&second); break;
                }
            });
            definer.defineItems();
            EXPECT_TRUE(first.outOfDate.empty()) << first.outOfDate.front();
            if (kind == Reentry::defineItems) {
                EXPECT_EQ(first.registrations(), registrationsOfDefineItems);
                EXPECT_EQ(first.reentryRegistrations(), registrationsOfDefineItems);
            } else {
                EXPECT_EQ(first.operations(), n) << "operations after the re-entry";
                if (kind == Reentry::attachOther && n < operations - 1) {
                    EXPECT_GT(second.registrations(), before);
                }
                // Attached again, a complete run registers everything
                // (checked at every 16th position, to keep the sweep fast).
                definer.attach(&first);
                if (n % 16 == 1) {
                    first.reenterAt(0, {});
                    definer.defineItems();
                    EXPECT_EQ(first.registrations(), registrationsOfDefineItems);
                }
            }
            ASSERT_FALSE(HasFailure());
            ++positions;
        }
    }
    RecordProperty("positions", positions);
}

}  // namespace
