// Sweeps of a host that calls the module again from inside one of its own
// operations, at every host operation of every attribute and validity
// request of every item, of every method run and of defineItems. The host
// calls defineItems, detach, or attach of another host; or it asks for the
// attributes, the validity and (of a method) a run of the very object the
// request works on, or of another object. At each position:
// - nothing is used after it was freed (the sanitizer build) and no
//   definition that the host receives is an out-of-date one (the module kept
//   it across the host's operation);
// - a defineItems inside the request leaves its answer as it was;
// - a request inside the request answers as it does alone, and the outer
//   request answers as it does alone too: on the same object, its
//   attributes end as the outer request builds them (the object's record
//   of calls shows both requests);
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
#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "null_host.h"
#include "sweep_support.h"

namespace {

using test::describe;
using test::hasValidity;

// Every position in the release build. Under the sanitizers: every
// position of the requests for defineItems, detach and attach, every third
// for the requests inside them (moved along by the item, so that each
// position of a build is met by some item), and every seventh of
// defineItems.
constexpr int kDefineItemsStride = test::kSanitized ? 7 : 1;
constexpr int kRequestStride = test::kSanitized ? 3 : 1;

enum class Reentry { defineItems, detach, attachOther, sameObject, otherObject };
constexpr Reentry kReentries[] = {Reentry::defineItems, Reentry::detach, Reentry::attachOther, Reentry::sameObject,
                                  Reentry::otherObject};

const char* nameOf(Reentry reentry) {
    switch (reentry) {
        case Reentry::defineItems: return "defineItems";
        case Reentry::detach: return "detach";
        case Reentry::attachOther: return "attach of another host";
        case Reentry::sameObject: return "requests on the same object";
        case Reentry::otherObject: return "requests on another object";
    }
    return "";
}

bool isRequest(Reentry reentry) { return reentry == Reentry::sameObject || reentry == Reentry::otherObject; }

// The method that the host runs on another object: it reads one value and
// writes and saves another.
constexpr ItemId kOtherMethod = item::method_float_sync_trans1_sensor_zero_point_trans1_zero_point;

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
        host.methodScript().answers = std::vector<std::string>(4, "1");
        host.clearCalls();
    }

    std::function<void()> reentry(Reentry kind) {
        switch (kind) {
            case Reentry::defineItems: return [this] { calc.defineItems(); };
            case Reentry::detach: return [this] { calc.detach(); };
            case Reentry::attachOther: return [this] { calc.attach(&other); };
            case Reentry::sameObject: return [this] { requestsInside(current); };
            case Reentry::otherObject:
                return [this] {
                    requestsInside(newObject(item).get());
                    runInside(newObject(kOtherMethod).get());
                };
        }
        return {};
    }

    // A new copy of item `id`'s registered object (a method's with two
    // parameters).
    std::unique_ptr<CDDObject> newObject(ItemId id) {
        if (kItemCatalogue[id].kind == objectKindMethod) return test::methodWithParameters(host, id);
        return std::unique_ptr<CDDObject>(host.registered(id)->clone());
    }

    // From inside a host operation: the attributes of `object`, its
    // validity and, for a method, a run of it. While the values are those of
    // the clean request, the answers are those of the item's clean requests.
    void requestsInside(CDDObject* object) {
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(calc.calculateAttributes5(host.context(), object), object);
        if (!cleanAttributes.empty()) {
            EXPECT_EQ(test::withoutCalls(describe(*object)), cleanAttributes) << "the attributes inside";
        }
        const enumDDObjectKind kind = object->getcDefinition()->getKind();
        if (hasValidity(kind)) {
            const std::string answer = test::validity(calc, host.context(), object) ? "valid" : "invalid";
            if (!cleanValidity.empty()) {
                EXPECT_EQ(answer, cleanValidity) << "the validity inside";
            }
        }
        if (kind == objectKindMethod) runInside(object);
    }

    // A run of `method` from inside a host operation. The values it puts are
    // taken back afterwards, so that the request the host interrupted goes
    // on with the values it began with.
    void runInside(CDDObject* method) {
        struct Restore {
            dtmhost::ReferenceHost& host;
            std::map<std::string, CDDCommonVariant, std::less<>> values;
            ~Restore() { host.restoreValues(std::move(values)); }
        } restore{host, host.setValues()};
        calc.executeMethod(host.context(), method, nullptr, false);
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
                if (isRequest(kind) && (n + item) % kRequestStride != 0) continue;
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
                } else if (kind == Reentry::sameObject) {
                    // The object's record holds the calls of the request
                    // inside as well.
                    EXPECT_EQ(test::withoutCalls(answer), test::withoutCalls(clean));
                    EXPECT_EQ(reentryRegistrations, 0);
                } else if (kind == Reentry::otherObject) {
                    EXPECT_EQ(answer, clean);
                    EXPECT_EQ(reentryRegistrations, 0);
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

    std::string attributes(ItemId id) { return test::attributesOf(calc, host, id, &current); }
    std::string validity(ItemId id) { return test::validityOf(calc, host, id, &current); }

    // A method run from the same values and script each time: its result
    // and its builtin calls.
    std::string run(ItemId id, const std::map<std::string, CDDCommonVariant, std::less<>>& values) {
        host.restoreValues(values);
        std::unique_ptr<CDDObject> object = test::methodWithParameters(host, id);
        test::InProgress inProgress(&current, object.get());
        std::string answer = std::to_string(calc.executeMethod(host.context(), object.get(), nullptr, false));
        for (const std::string& call : host.methodCalls()) answer += "\n" + call;
        return answer;
    }

    // The item swept, and the object its request works on while it runs.
    ItemId item = 0;
    CDDObject* current = nullptr;
    // The item's attributes (without the record of calls) and validity
    // from clean requests, which the requests inside answer as long as the
    // values are those of the clean request; empty: not compared.
    std::string cleanAttributes;
    std::string cleanValidity;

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
        item = id;
        cleanAttributes = test::withoutCalls(attributes(id));
        cleanValidity = hasValidity(kItemCatalogue[id].kind) ? validity(id) : "";
        positions += sweep(name + " attributes", [&] { return attributes(id); });
        if (hasValidity(kItemCatalogue[id].kind)) positions += sweep(name + " validity", [&] { return validity(id); });
        ASSERT_FALSE(HasFailure());
    }
    RecordProperty("positions", positions);
    EXPECT_GT(positions, 1000);
}

// Builds that put parts of their object before a host operation and more
// after it (a default chosen by a value, put after the type; enumerators
// after a read of the default, of a guard or of an enumerator's text; menu
// items after a guard and around a collection member), with the host asking
// for the same object's attributes at each of their host operations, at
// every position also under the sanitizers. The host asks for them for the
// values of the request, or with one value changed for the request inside
// and changed back after it: each request answers for the values it read,
// and the object ends as the outer request builds it.
TEST_F(Reentries, TheSameObjectInsideBuildsThatPutAcrossHostCalls) {
    struct Case {
        ItemId item;
        const char* variable;  // null: the values of the request
        const char* value;
    };
    const Case cases[] = {
        {item::trans1_lock_private_code, nullptr, nullptr},
        {item::trans1_lock_private_code, "phys_measid", "32"},
        {item::trans1_sensor_type, "phys_measid", "32"},
        {item::trans1_sensor_type, "trans1_lock_access_status", "2"},
        {item::trans1_profibus_block_selection, "phys_measid", "32"},
        {item::func1_AI_out_unit, "func1_AI_out_unit_text", "abc"},
        {item::OnlineWindow_display, "phys_ident_number", "0"},
        {item::Tab_s_VQ_Z61_Measured_Values_Online, nullptr, nullptr},
    };
    // A device of model 16 with the manufacturer's ident number that
    // measures: its sensor types are listed, and its third analog-input
    // block shown.
    host.setTypedFromText("phys_measid", "16");
    host.setTypedFromText("phys_ident_number", "1");
    host.setTypedFromText("trans1_sensor_measurement", "1");
    const auto values = host.setValues();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kItemCatalogue[c.item].name) + " " + (c.variable ? c.variable : "") + " " +
                     (c.value ? c.value : ""));
        item = c.item;
        host.clearCalls();
        const std::string outer = test::withoutCalls(attributes(c.item));
        const int operations = static_cast<int>(host.calls().size());
        if (c.variable != nullptr) host.setTypedFromText(c.variable, c.value);
        const std::string inner = test::withoutCalls(attributes(c.item));
        host.restoreValues(values);
        if (c.variable != nullptr) {
            ASSERT_NE(inner, outer) << "the value changes nothing";
        }

        for (int n = 1; n <= operations; ++n) {
            SCOPED_TRACE("at operation " + std::to_string(n));
            host.reenterAt(n, [&] {
                if (c.variable != nullptr) host.setTypedFromText(c.variable, c.value);
                ASSERT_NE(current, nullptr);
                EXPECT_EQ(calc.calculateAttributes5(host.context(), current), current);
                EXPECT_EQ(test::withoutCalls(describe(*current)), inner) << "the request inside";
                host.restoreValues(values);
            });
            EXPECT_EQ(test::withoutCalls(attributes(c.item)), outer);
            host.reenterAt(0, {});
            EXPECT_EQ(test::withoutCalls(attributes(c.item)), outer) << "the next request";
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST_F(Reentries, AtEveryHostOperationOfEveryMethodRun) {
    const auto values = host.setValues();
    int positions = 0;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        if (kItemCatalogue[id].kind != objectKindMethod) continue;
        // A run puts values before it reaches most of its positions: the
        // requests inside answer for those values.
        item = id;
        cleanAttributes.clear();
        cleanValidity.clear();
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
    void registerObject(CDDObject* skeleton) override {
        registering_ = skeleton;
        registration();
        registering_ = nullptr;
    }
    // The skeleton that registerObject is handed, while it runs.
    CDDObject* registering() const { return registering_; }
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
    CDDObject* registering_ = nullptr;
    int operations_ = 0;
    int registrations_ = 0;
    int reentryRegistrations_ = 0;
};

// The attributes and validity of `object`, and a run when it is a method,
// from inside defineItems: nothing depends on the definitions being
// complete, and nothing is registered.
void requestsDuringDefineItems(CAttributeCalculation& calc, CDDObject* object) {
    EXPECT_EQ(calc.calculateAttributes5(nullptr, object), object);
    const enumDDObjectKind kind = object->getcDefinition()->getKind();
    if (hasValidity(kind)) test::validity(calc, nullptr, object);
    if (kind == objectKindMethod) calc.executeMethod(nullptr, object, nullptr, false);
}

TEST_F(Reentries, AtEveryHostOperationOfDefineItems) {
    CAttributeCalculation definer;
    ReenteringHost first(definer);
    first.noValues = false;
    first.noBlocks = false;
    first.noCollections = false;
    first.noMembers = false;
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
                    // The skeleton being registered, when it is.
                    case Reentry::sameObject:
                        if (CDDObject* skeleton = first.registering()) requestsDuringDefineItems(definer, skeleton);
                        break;
                    // A sample of every kind.
                    case Reentry::otherObject:
                        for (ItemId id : {item::read_MGX_phys_device_man_id, item::DTM_offline_root_menu,
                                          item::trans1_lock_private_code, item::trans1_sensor_type,
                                          item::trans1_profibus_block_selection, item::stdView, item::Tab_s_trans1,
                                          item::AI_1_OUT_SCALE_UNIT, item::function_block_2,
                                          item::meth_changed_trans1_sensor_measurement}) {
                            std::unique_ptr<CDDObject> object(newObjectOfKind(
                                CDDDefinition(id, kItemCatalogue[id].name, kItemCatalogue[id].kind)));
                            requestsDuringDefineItems(definer, object.get());
                        }
                        break;
                }
            });
            definer.defineItems();
            EXPECT_TRUE(first.outOfDate.empty()) << first.outOfDate.front();
            if (kind == Reentry::defineItems) {
                EXPECT_EQ(first.registrations(), registrationsOfDefineItems);
                EXPECT_EQ(first.reentryRegistrations(), registrationsOfDefineItems);
            } else if (isRequest(kind)) {
                EXPECT_EQ(first.registrations(), registrationsOfDefineItems);
                EXPECT_EQ(first.reentryRegistrations(), 0);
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
