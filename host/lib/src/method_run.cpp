#include "dtmhost/method_run.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <ostream>
#include <stdexcept>

#include "dtmhost/value_text.h"

namespace dtmhost {

namespace {

using ValueMap = std::map<std::string, CDDCommonVariant, std::less<>>;

ddlong parseInteger(const std::string& text, const std::string& what) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long n = std::strtoll(begin, &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX)
        throw std::invalid_argument(what + ": \"" + text + "\" is no 32-bit integer");
    return static_cast<ddlong>(n);
}

// "NAME=ITEMID": ITEMID is a number or an item's name. "=VALUE": a number.
CDDNamedVariant parseParameter(Session& session, const std::string& text) {
    const std::string what = "--param " + text;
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
            throw std::invalid_argument(what + ": no item " + value + " in the module's catalogue " +
                                        closestNamesNote(value, names));
        }
        return CDDNamedVariant(CStrPP(name), CDDCommonVariant(item->getcDefinition()->getID()));
    }
    return CDDNamedVariant(CStrPP(name), CDDCommonVariant(parseInteger(value, what)));
}

void writeCalls(const ReferenceHost& host, std::ostream& out) {
    for (const std::string& line : host.methodCalls()) out << line << '\n';
}

}  // namespace

int runMethodAndReport(Session& session, const MethodRunOptions& options, std::ostream& out, std::ostream& err) {
    const CDDObject* method = session.item(options.method);
    if (method == nullptr) throw std::invalid_argument("no item " + options.method + " in the module's catalogue");
    if (method->getcDefinition()->getKind() != objectKindMethod)
        throw std::invalid_argument(options.method + " is not a method");
    ReferenceHost& host = session.host();
    if (!options.actionVariable.empty()) {
        auto* action = dynamic_cast<const CDDVariable*>(host.registered(options.actionVariable));
        if (action == nullptr) throw std::invalid_argument("--action " + options.actionVariable + " is no variable");
    }
    if (options.abortAt < 0) throw std::invalid_argument("--abort-at needs a count of 0 or more");
    std::vector<CDDNamedVariant> parameters;
    for (const std::string& p : options.parameters) parameters.push_back(parseParameter(session, p));

    MethodScript& script = host.methodScript();
    script.abortAt = options.abortAt;
    script.answers = options.answers;
    script.actionVariable = options.actionVariable;
    const ValueMap before = host.setValues();
    host.clearCalls();

    int result = 0;
    try {
        result = session.run(*method, options.suppressAbort, parameters);
    } catch (...) {
        writeCalls(host, out);
        throw;
    }
    writeCalls(host, out);
    if (host.count("createMethodContext") == 0) {
        err << "dtmhost: the module ran no body for method " << options.method << " (result " << result << ")\n";
        return 1;
    }

    // Answers the run never asked for are told, not dropped silently.
    const auto prompts = static_cast<std::size_t>(host.count("method.editVariableValue"));
    for (std::size_t i = prompts; i < options.answers.size(); ++i)
        err << "dtmhost: --answer " << options.answers[i] << " (answer " << i + 1
            << ") was not used: the method asked for " << prompts << (prompts == 1 ? " value\n" : " values\n");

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
