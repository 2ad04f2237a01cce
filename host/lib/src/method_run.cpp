#include "dtmhost/method_run.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dtmhost/value_text.h"
#include "win/escaped.h"

namespace dtmhost {

namespace {

using ValueMap = std::map<std::string, CDDCommonVariant, std::less<>>;

ddlong parseInteger(const std::string& text, const std::string& what) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long n = std::strtoll(begin, &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX)
        throw std::invalid_argument(what + ": \"" + win::escapedForMessage(text) + "\" is no 32-bit integer");
    return static_cast<ddlong>(n);
}

// "NAME=ITEMID": ITEMID is a number or an item's name. "=VALUE": a number.
CDDNamedVariant parseParameter(Session& session, const std::string& text) {
    const std::string what = "--param " + win::escapedForMessage(text);
    size_t eq = text.find('=');
    if (eq == std::string::npos) throw std::invalid_argument(what + ": expected NAME=ITEMID or =VALUE");
    std::string name = text.substr(0, eq);
    std::string value = text.substr(eq + 1);
    if (name.empty()) return CDDNamedVariant(CStrPP(""), CDDCommonVariant(parseInteger(value, what)));
    if (value.empty()) throw std::invalid_argument(what + ": an item name or ItemId is needed, got an empty one");
    const char* begin = value.c_str();
    char* end = nullptr;
    std::strtoll(begin, &end, 10);
    if (value.empty() || *end != '\0') {
        const CDDObject* item = session.host().registered(value);
        if (item == nullptr) {
            std::vector<std::string> names;
            for (const auto& object : session.host().registeredObjects())
                names.push_back(object->getcDefinition()->name().str());
            throw std::invalid_argument(what + ": no item " + win::escapedForMessage(value) +
                                        " in the module's catalogue " + closestNamesNote(value, names));
        }
        return CDDNamedVariant(CStrPP(name), CDDCommonVariant(item->getcDefinition()->getID()));
    }
    return CDDNamedVariant(CStrPP(name), CDDCommonVariant(parseInteger(value, what)));
}

void writeCalls(const ReferenceHost& host, std::ostream& out) {
    for (const std::string& line : host.methodCalls()) out << line << '\n';
}

// Everything a run of a method shows: its result or the failure that ended
// it, every host call with its arguments, the builtin calls as they are
// printed, the values afterwards, and what the module and the host reported.
struct RunTrace {
    int result = 0;
    std::string failure;
    std::vector<std::string> calls;
    std::vector<std::string> methodCalls;
    std::vector<std::string> values;
    std::vector<std::string> errors;
    std::vector<std::string> protocolErrors;
    bool operator==(const RunTrace&) const = default;
};

// Where the host's reports stood before a run, so that the run's own can be
// told apart.
struct ReportMarks {
    std::size_t errors;
    std::size_t protocolErrors;
};

ReportMarks marks(const ReferenceHost& host) { return {host.errors().size(), host.protocolErrors().size()}; }

RunTrace traceOf(const ReferenceHost& host, const ReportMarks& before, int result, std::string failure) {
    RunTrace trace;
    trace.result = result;
    trace.failure = std::move(failure);
    for (const HostCall& call : host.calls()) trace.calls.push_back(call.operation + " " + call.argument);
    trace.methodCalls = host.methodCalls();
    // Compared by their kind and text, so that a nan compares equal to itself.
    for (const auto& [name, value] : host.setValues())
        trace.values.push_back(name + "=" + std::to_string(static_cast<int>(value.kind())) + ":" + variantText(value));
    trace.errors.assign(host.errors().begin() + static_cast<std::ptrdiff_t>(before.errors), host.errors().end());
    trace.protocolErrors.assign(host.protocolErrors().begin() + static_cast<std::ptrdiff_t>(before.protocolErrors),
                                host.protocolErrors().end());
    return trace;
}

void setScript(ReferenceHost& host, const MethodRunOptions& options) {
    MethodScript& script = host.methodScript();
    script.abortAt = options.abortAt;
    script.answers = options.answers;
    script.actionVariable = options.actionVariable;
}

// The same run again, on a session of its own started from the module file
// with the values `values` set, given the first `count` of `parameters`
// only.
RunTrace rerun(const std::string& modulePath, const ValueMap& values, const MethodRunOptions& options,
               const std::vector<CDDNamedVariant>& parameters, std::size_t count) {
    Session session(modulePath);
    session.start();
    ReferenceHost& host = session.host();
    host.restoreValues(values);
    setScript(host, options);
    host.clearCalls();
    const ReportMarks before = marks(host);
    int result = 0;
    std::string failure;
    try {
        result = session.run(*session.item(options.method), options.suppressAbort,
                             {parameters.begin(), parameters.begin() + static_cast<std::ptrdiff_t>(count)});
    } catch (const std::exception& e) {
        failure = e.what();
    }
    return traceOf(host, before, result, std::move(failure));
}

// The number of leading parameters that the run depended on. The module
// reads a method's named parameters straight from the method object, in
// order, which the host does not see, and a method's definition declares
// none of those it reads. So the run is repeated with fewer of them, the
// last first: those whose absence leaves everything the run showed as it
// was were not used.
std::size_t parametersUsed(Session& session, const ValueMap& values, const MethodRunOptions& options,
                           const std::vector<CDDNamedVariant>& parameters, const RunTrace& run) {
    std::size_t used = parameters.size();
    try {
        while (used > 0 && rerun(session.module().path(), values, options, parameters, used - 1) == run) --used;
    } catch (const std::exception&) {
        // A repetition that cannot be made tells nothing: the parameters not
        // ruled out count as used.
    }
    return used;
}

// A method that reads or puts its action value while no --action named a
// variable gets a stand-in, which is reported on stderr.
void tellActionStandIns(const ReferenceHost& host, const MethodRunOptions& options, std::ostream& err) {
    if (!options.actionVariable.empty()) return;
    const std::string prefix = "dtmhost: " + win::escapedForMessage(options.method);
    const std::string none = ", but no --action named a variable: ";
    if (host.count("method.getActionLong") > 0) err << prefix << " read its action value" << none << "0 stood in\n";
    if (host.count("method.getActionString") > 0)
        err << prefix << " read its action value as a text" << none << "an empty text stood in\n";
    for (const std::string& value : host.arguments("method.putActionLong"))
        err << prefix << " put " << value << " as its action value" << none << "it went nowhere\n";
}

}  // namespace

int runMethodAndReport(Session& session, const MethodRunOptions& options, std::ostream& out, std::ostream& err) {
    const CDDObject* method = session.item(options.method);
    if (method == nullptr)
        throw std::invalid_argument("no item " + win::escapedForMessage(options.method) + " in the module's catalogue");
    if (method->getcDefinition()->getKind() != objectKindMethod)
        throw std::invalid_argument(win::escapedForMessage(options.method) + " is not a method");
    ReferenceHost& host = session.host();
    if (!options.actionVariable.empty()) {
        auto* action = dynamic_cast<const CDDVariable*>(host.registered(options.actionVariable));
        if (action == nullptr)
            throw std::invalid_argument("--action " + win::escapedForMessage(options.actionVariable) +
                                        " is no variable");
    }
    if (options.abortAt < 0) throw std::invalid_argument("--abort-at needs a count of 0 or more");
    std::vector<CDDNamedVariant> parameters;
    for (const std::string& p : options.parameters) parameters.push_back(parseParameter(session, p));

    setScript(host, options);
    const ValueMap before = host.setValues();
    host.clearCalls();
    const ReportMarks reportsBefore = marks(host);

    int result = 0;
    try {
        result = session.run(*method, options.suppressAbort, parameters);
    } catch (...) {
        writeCalls(host, out);
        tellActionStandIns(host, options, err);
        throw;
    }
    writeCalls(host, out);
    tellActionStandIns(host, options, err);
    if (host.count("createMethodContext") == 0) {
        err << "dtmhost: the module ran no body for method " << win::escapedForMessage(options.method) << " (result "
            << result << ")\n";
        return 1;
    }

    // Answers and parameters the run never used are reported, not dropped
    // silently.
    const auto prompts = static_cast<std::size_t>(host.count("method.editVariableValue"));
    for (std::size_t i = prompts; i < options.answers.size(); ++i)
        err << "dtmhost: --answer " << win::escapedForMessage(options.answers[i]) << " (answer " << i + 1
            << ") was not used: the method asked for " << prompts << (prompts == 1 ? " value\n" : " values\n");
    if (!parameters.empty()) {
        const RunTrace run = traceOf(host, reportsBefore, result, {});
        const std::size_t used = parametersUsed(session, before, options, parameters, run);
        for (std::size_t i = used; i < parameters.size(); ++i)
            err << "dtmhost: --param " << win::escapedForMessage(options.parameters[i]) << " (parameter " << i + 1
                << ") was not used: the run was the same without it"
                << (i + 1 < parameters.size() ? " and those after it\n" : "\n");
    }

    // A frame keeps the values a run put; when the run is aborted, it keeps
    // only what the run saved (saveValues) before the abort and discards the
    // rest. The host's store is left as the frame would leave it.
    const bool aborted = host.count("method.processAbort") + host.count("method.methodAbort") > 0;
    const ValueMap after = host.setValues();
    const ValueMap kept = aborted ? host.savedValues().value_or(before) : after;
    if (aborted) host.restoreValues(kept);
    auto valueIn = [&host](const ValueMap& values, const std::string& name) {
        auto it = values.find(name);
        return it != values.end() ? it->second : host.initialValue(name);
    };

    JsonWriter line;
    line.beginObject();
    line.key("result");
    line.value(result);
    line.key("changed");
    line.beginObject();
    for (const auto& [name, value] : kept) {
        if (valueIn(before, name) == value) continue;
        line.key(name);
        writePlainValue(line, value);
    }
    line.endObject();
    if (aborted) {
        line.key("discarded");
        line.beginObject();
        for (const auto& [name, value] : after) {
            if (valueIn(kept, name) == value) continue;
            line.key(name);
            writePlainValue(line, value);
        }
        line.endObject();
    }
    line.endObject();
    out << line.take() << '\n';
    return 0;
}

}  // namespace dtmhost
