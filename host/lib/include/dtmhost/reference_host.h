// The reference host: implements the host interfaces that a module calls,
// keeps the device's current values, and records every call it receives so
// that tests and the command-line program can show what the module did.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dtm/dtm.h"

namespace dtmhost {

// Thrown by a host operation that a test told to fail.
class HostFault : public std::runtime_error {
public:
    explicit HostFault(const std::string& what) : std::runtime_error(what) {}
};

// One host operation as received: the operation's name and its arguments as
// text (item names, messages, values).
struct HostCall {
    std::string operation;
    std::string argument;
};

struct TransactionRegistration {
    bool request;  // registerRequest (true) or registerReply (false)
    std::string command;
    int number;
    std::vector<std::string> variables;
};

struct DependencyRegistration {
    std::string variable;
    std::vector<std::string> dependents;
};

// The locals a method handed to its context at one putLocalVariables, in
// the order received.
using LocalsSnapshot = std::vector<std::pair<std::string, CDDCommonVariant>>;

// What a method run should meet at the host's builtins.
struct MethodScript {
    // isAborted answers true from its Nth call on (0: never).
    int abortAt = 0;
    // Values that editVariableValue enters, in order of the calls, each
    // parsed for the type of the edited variable. A prompt for a value with
    // no answer left throws std::invalid_argument.
    std::vector<std::string> answers;
    // The variable whose action the method runs as (getActionLong,
    // putActionLong, getActionString).
    std::string actionVariable;
};

class ReferenceHost : public IAttributeCalculationHost {
public:
    ReferenceHost();
    ReferenceHost(const ReferenceHost&) = delete;
    ReferenceHost& operator=(const ReferenceHost&) = delete;
    ~ReferenceHost() override;

    MethodContext* createMethodContext(CalculationContext context) override;
    AttributeServer* getServer() override;
    ErrorLog* getErrorLog() override;

    // The context this host passes with every request; every context that
    // comes back must be this one.
    CalculationContext context() const;
    // What the host could not accept: a context that was not its own, a
    // member that a collection does not hold. One text each.
    const std::vector<std::string>& protocolErrors() const { return protocolErrors_; }
    void protocolError(std::string text) { protocolErrors_.push_back(std::move(text)); }

    // The module's calculation object, for the attributes of the blocks and
    // collections that the server hands out. Not owned.
    void bindCalculation(IAttributeCalculation* calculation) { calculation_ = calculation; }
    IAttributeCalculation* calculation() const { return calculation_; }

    // Recorded calls, in the order received.
    const std::vector<HostCall>& calls() const { return calls_; }

    // The variables read through getVariableValue since the last
    // beginRequest, by name, in the order read; the host's own nested
    // requests (quietly) are not part of it.
    void beginRequest() { requestReads_.clear(); }
    const std::vector<std::string>& requestReads() const { return requestReads_; }
    int count(std::string_view operation) const;
    std::vector<std::string> arguments(std::string_view operation) const;
    // Clears the recorded calls, the request's reads, the method calls and
    // the locals snapshots.
    void clearCalls();

    // Every builtin call of the method runs since clearCalls, one JSON
    // object each: "operation" and the call's arguments and answer, prompts
    // with their placeholders filled.
    const std::vector<std::string>& methodCalls() const { return methodCalls_; }
    // Every hand-over of locals since clearCalls.
    const std::vector<LocalsSnapshot>& handedOverLocals() const { return handedOverLocals_; }
    // The values as the last saveValues of a method run since clearCalls
    // found them (what a frame keeps when the run is aborted later); empty
    // when no run saved.
    const std::optional<std::map<std::string, CDDCommonVariant, std::less<>>>& savedValues() const {
        return savedValues_;
    }

    // The nth host operation from now on throws HostFault (1 = the next
    // one); 0 turns the fault off.
    void failAt(int n);

    // At the nth host operation from now on (1 = the next one), once it is
    // recorded, runs `reentry` before the operation goes on, as a host does
    // that calls the module again from inside one of its own operations
    // (defineItems, detach, attach of another host); 0 turns it off. The
    // host operations of the re-entry are neither recorded nor counted, and
    // the registrations it causes are counted but not kept, so that the
    // host's catalogue stays as it was.
    void reenterAt(int n, std::function<void()> reentry);
    // Registrations received during re-entries since the last reenterAt.
    int reentryRegistrations() const { return reentryRegistrations_; }

    // Registrations received.
    const std::vector<std::unique_ptr<CDDObject>>& registeredObjects() const { return objects_; }
    // The last skeleton registered for an item, or null.
    const CDDObject* registered(ddlong id) const;
    const CDDObject* registered(std::string_view name) const;
    const std::vector<TransactionRegistration>& transactions() const { return transactions_; }
    const std::vector<DependencyRegistration>& dependencies() const { return dependencies_; }
    const std::vector<std::string>& errors() const { return errors_; }
    void clearRegistrations();

    // Current values: what setValue gave, else the default the module's
    // attributes give the variable, else the zero of its type.
    void setValue(const std::string& variable, const CDDCommonVariant& value);
    void setDefault(const std::string& variable, const CDDCommonVariant& value);
    CDDCommonVariant currentValue(const std::string& variable) const;
    // The value a variable has when nothing was set: its default, else the
    // zero of its type.
    CDDCommonVariant initialValue(const std::string& variable) const;
    // The values set so far, by name.
    const std::map<std::string, CDDCommonVariant, std::less<>>& setValues() const { return values_; }
    // Puts back values taken from setValues(): whatever was set since is gone.
    void restoreValues(std::map<std::string, CDDCommonVariant, std::less<>> values) { values_ = std::move(values); }
    // Sets a value from "NAME=VALUE", the value as parseTyped reads it.
    // Throws std::invalid_argument for another form or a value that does not
    // check out.
    void setFromText(const std::string& assignment);
    // Sets `variable` to the value parseTyped reads from `text`.
    void setTypedFromText(const std::string& variable, const std::string& text);
    // The value that `text` gives `variable`: for a registered variable as
    // its type takes it (parseVariableValue, with the size its attributes
    // give), throwing std::invalid_argument when the text is no value of that
    // type; an item of another kind is refused; a name that is not registered
    // takes a decimal integer, a number or else the text.
    CDDCommonVariant parseTyped(const std::string& variable, const std::string& text);
    // Checks a value that a method puts for `variable` as parseTyped checks
    // text (checkVariableValue, with the type and size of the registered
    // variable), throwing std::invalid_argument when it does not fit; a name
    // that is not registered takes any value.
    void checkTyped(const std::string& variable, const CDDCommonVariant& value);

    // The text the host shows for an item reference in a prompt: the
    // variable's current value, for an enumerated variable the English
    // description of its enumerator; the item's name for other items.
    std::string referenceText(ddlong itemId);

    MethodScript& methodScript() { return script_; }

    // Runs `work` without recording its host calls and without counting them
    // toward a fault (the host's own nested requests to the module).
    template <class F>
    auto quietly(F work) {
        ++quiet_;
        struct Restore {
            int& depth;
            ~Restore() { --depth; }
        } restore{quiet_};
        return work();
    }

    // Called by the host's interfaces for every operation received. An
    // operation that may not fail (a destructor) passes mayFail false.
    void record(std::string operation, std::string argument = {}, bool mayFail = true);
    void checkContext(CalculationContext context, std::string_view operation);

    // The registered definition of a named item, or null.
    const CDDDefinition* definitionOf(std::string_view name) const;

private:
    class Server;
    class Log;
    friend class Server;
    friend class Log;
    friend class RecordingMethodContext;

    // The type and size (0 when not known) of a registered variable, as its
    // attributes give them; empty for a name that is not registered or has
    // no type. An item of another kind throws std::invalid_argument.
    std::optional<std::pair<enumDDVariableType, int>> variableType(const std::string& variable);

    // True for a registration received during a re-entry, which is counted
    // instead of kept.
    bool keptNoRegistration();

    std::unique_ptr<Server> server_;
    std::unique_ptr<Log> log_;
    IAttributeCalculation* calculation_ = nullptr;
    int contextToken_ = 0;

    std::vector<HostCall> calls_;
    std::vector<std::string> requestReads_;
    std::vector<std::string> protocolErrors_;
    int failAt_ = 0;
    int quiet_ = 0;
    int reenterAt_ = 0;
    std::function<void()> reentry_;
    int reentering_ = 0;
    int reentryRegistrations_ = 0;

    std::vector<std::unique_ptr<CDDObject>> objects_;
    std::map<std::string, size_t, std::less<>> objectByName_;
    std::map<ddlong, size_t> objectById_;
    std::vector<TransactionRegistration> transactions_;
    std::vector<DependencyRegistration> dependencies_;
    std::vector<std::string> errors_;
    std::vector<std::string> methodCalls_;
    std::vector<LocalsSnapshot> handedOverLocals_;
    std::optional<std::map<std::string, CDDCommonVariant, std::less<>>> savedValues_;

    std::map<std::string, CDDCommonVariant, std::less<>> values_;
    std::map<std::string, CDDCommonVariant, std::less<>> defaults_;
    MethodScript script_;
};

// Text of a variant for logs: 12, 0.5, "text".
std::string variantText(const CDDCommonVariant& value);

// A variant as plain JSON: a number, true or false, a text, an array of
// numbers, or null.
void writePlainValue(JsonWriter& out, const CDDCommonVariant& value);

}  // namespace dtmhost
