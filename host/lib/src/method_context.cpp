// The reference host's builtin services for a running method. Every call is
// recorded twice: as "method.<operation>" with its arguments as text among
// the host's calls, and as one JSON object among the method calls. Values
// come from and go to the host's value store; a value put is kept only when
// it fits its variable.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "dtmhost/reference_host.h"
#include "win/escaped.h"

namespace dtmhost {

namespace {

std::string idsText(const ddlong* ids) { return ids == nullptr ? "ids=null" : "ids=[" + std::to_string(ids[0]) + ",...]"; }

// The highest placeholder number "%{n}" in `text`, or -1.
int highestPlaceholder(const std::string& text) {
    int highest = -1;
    for (size_t at = text.find("%{"); at != std::string::npos; at = text.find("%{", at + 2)) {
        size_t close = text.find('}', at + 2);
        if (close == std::string::npos || close == at + 2 || close - at > 6) continue;
        std::string digits = text.substr(at + 2, close - at - 2);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        highest = std::max(highest, std::stoi(digits));
    }
    return highest;
}

}  // namespace

class RecordingMethodContext : public MethodContext {
public:
    explicit RecordingMethodContext(ReferenceHost& host) : host_(host) {}
    ~RecordingMethodContext() override {
        // A destructor throws nothing: without memory, the deletion goes
        // unrecorded.
        try {
            host_.record("method.delete", {}, false);
            log("delete");
        } catch (const std::bad_alloc&) {
        }
    }

    void beginMethod(CalculationContext context, IAttributeCalculationHost* host, const CDDDefinition* method,
                     void*) override {
        host_.checkContext(context, "beginMethod");
        if (host != &host_) host_.protocolErrors_.push_back("beginMethod received another host");
        std::string name = method ? method->name().str() : "(null)";
        host_.record("method.beginMethod", name);
        log("beginMethod", [&](JsonWriter& out) { text(out, "method", name); });
    }

    void putLocalVariables(CVBCollection* locals) override {
        std::unique_ptr<CVBCollection> owned(locals);
        std::string text;
        LocalsSnapshot snapshot;
        for (int i = 0; locals && i < locals->getCount(); ++i) {
            if (i) text += ", ";
            text += locals->getName(i).str() + "=" + variantText(locals->getValue(i));
            snapshot.emplace_back(locals->getName(i).str(), locals->getValue(i));
        }
        if (owned != nullptr) locals_.push_back(std::move(owned));
        host_.handedOverLocals_.push_back(snapshot);
        host_.record("method.putLocalVariables", text);
        log("putLocalVariables", [&](JsonWriter& out) {
            out.key("locals");
            out.beginObject();
            for (const auto& [name, value] : snapshot) {
                out.key(name);
                writePlainValue(out, value);
            }
            out.endObject();
        });
    }

    int getResult() override {
        host_.record("method.getResult", std::to_string(result_));
        log("getResult", [&](JsonWriter& out) { number(out, "result", result_); });
        return result_;
    }

    void putResult(int result) override {
        host_.record("method.putResult", std::to_string(result));
        log("putResult", [&](JsonWriter& out) { number(out, "result", result); });
        result_ = result;
    }

    bool isAborted() override {
        ++abortChecks_;
        bool aborted = host_.script_.abortAt > 0 && abortChecks_ >= host_.script_.abortAt;
        host_.record("method.isAborted", aborted ? "true" : "false");
        log("isAborted", [&](JsonWriter& out) {
            out.key("aborted");
            out.value(aborted);
        });
        return aborted;
    }

    void methodAbort(const CStrPP& message) override {
        host_.record("method.methodAbort", message.str());
        log("methodAbort", [&](JsonWriter& out) { text(out, "message", message.str()); });
    }

    void processAbort(int code) override {
        host_.record("method.processAbort", std::to_string(code));
        log("processAbort", [&](JsonWriter& out) { number(out, "code", code); });
    }

    int acknowledge(const CStrPP& prompt, ddlong* ids) override {
        host_.record("method.acknowledge", prompt.str() + " " + idsText(ids));
        log("acknowledge", [&](JsonWriter& out) { shown(out, "prompt", prompt, ids); });
        return 0;
    }

    bool addAbortMethod(const CStrPP& method) override {
        host_.record("method.addAbortMethod", method.str());
        log("addAbortMethod", [&](JsonWriter& out) { text(out, "method", method.str()); });
        return true;
    }

    void delay(int time, const CStrPP& prompt, ddlong* ids) override {
        host_.record("method.delay", std::to_string(time) + " " + prompt.str() + " " + idsText(ids));
        log("delay", [&](JsonWriter& out) {
            number(out, "time", time);
            shown(out, "prompt", prompt, ids);
        });
    }

    void display(const CStrPP& text, ddlong* ids) override {
        host_.record("method.display", text.str() + " " + idsText(ids));
        log("display", [&](JsonWriter& out) { shown(out, "text", text, ids); });
    }

    bool putFloatValue(const CStrPP& variable, float value) override {
        host_.record("method.putFloatValue", variable.str() + "=" + CDDCommonVariant(value).getString().str());
        const bool kept = keep("putFloatValue", variable.str(), CDDCommonVariant(value));
        log("putFloatValue", [&](JsonWriter& out) { named(out, variable.str(), CDDCommonVariant(value)); });
        return kept;
    }

    float getFloatValue(const CStrPP& variable) override {
        float value = host_.currentValue(variable.str()).getFloat();
        host_.record("method.getFloatValue", variable.str());
        log("getFloatValue", [&](JsonWriter& out) { named(out, variable.str(), CDDCommonVariant(value)); });
        return value;
    }

    int editVariableValue(const CStrPP& prompt, ddlong* ids, const CStrPP& variable) override {
        host_.record("method.editVariableValue", prompt.str() + " " + idsText(ids) + " " + variable.str());
        // The user's entry, parsed for the variable's type; the call is
        // logged also when there is no answer or it is no value.
        std::optional<CDDCommonVariant> entered;
        std::string failure;
        if (answered_ >= host_.script_.answers.size()) {
            failure = "the method asks for a value of " + variable.str() + " and no answer is left (--answer VALUE)";
        } else {
            const std::string& answer = host_.script_.answers[answered_++];
            try {
                entered = host_.parseTyped(variable.str(), answer);
            } catch (const std::invalid_argument& e) {
                // Which of the answers, as the user gave it.
                failure = "answer " + std::to_string(answered_) + " (--answer " +
                          (answer.empty() ? "\"\"" : win::escapedForMessage(answer)) + "): " + e.what();
            }
        }
        log("editVariableValue", [&](JsonWriter& out) {
            shown(out, "prompt", prompt, ids);
            if (entered) named(out, variable.str(), *entered);
            else text(out, "variable", variable.str());
        });
        if (!entered) throw std::invalid_argument(failure);
        host_.setValue(variable.str(), *entered);
        return 0;
    }

    // Copies the action value's text into the buffer, cut to its size less
    // the terminating zero; with no action variable an empty text stands in.
    // The call is logged with the text the buffer received: an empty one
    // when the buffer is null or its size is 0 or less.
    int getActionString(char* buffer, int size) override {
        const std::string& action = host_.script_.actionVariable;
        const std::string value = action.empty() ? std::string() : host_.currentValue(action).getString().str();
        host_.record("method.getActionString", std::to_string(size));
        std::string received;
        if (buffer != nullptr && size > 0) {
            received = value.substr(0, std::min(value.size(), static_cast<size_t>(size - 1)));
            std::memcpy(buffer, received.data(), received.size());
            buffer[received.size()] = '\0';
        }
        log("getActionString", [&](JsonWriter& out) {
            number(out, "size", size);
            named(out, action, CDDCommonVariant(received.c_str()));
        });
        return 0;
    }

    bool putLongValue(const CStrPP& variable, ddlong value) override {
        host_.record("method.putLongValue", variable.str() + "=" + std::to_string(value));
        const bool kept = keep("putLongValue", variable.str(), CDDCommonVariant::fromLong(value));
        log("putLongValue", [&](JsonWriter& out) { named(out, variable.str(), CDDCommonVariant::fromLong(value)); });
        return kept;
    }

    ddlong getActionLong() override {
        host_.record("method.getActionLong");
        ddlong value = host_.currentValue(host_.script_.actionVariable).getLong();
        log("getActionLong",
            [&](JsonWriter& out) { named(out, host_.script_.actionVariable, CDDCommonVariant::fromLong(value)); });
        return value;
    }

    // Answers the value the action variable holds afterwards: the value put,
    // or the one it keeps when the put is refused.
    ddlong putActionLong(ddlong value) override {
        host_.record("method.putActionLong", std::to_string(value));
        const std::string& action = host_.script_.actionVariable;
        ddlong held = value;
        if (!action.empty() && !keep("putActionLong", action, CDDCommonVariant::fromLong(value)))
            held = host_.currentValue(action).getLong();
        log("putActionLong", [&](JsonWriter& out) { named(out, action, CDDCommonVariant::fromLong(value)); });
        return held;
    }

    ddlong getLongValue(const CStrPP& variable) override {
        host_.record("method.getLongValue", variable.str());
        ddlong value = host_.currentValue(variable.str()).getLong();
        log("getLongValue", [&](JsonWriter& out) { named(out, variable.str(), CDDCommonVariant::fromLong(value)); });
        return value;
    }

    void putMessage(const CStrPP& text, ddlong* ids) override {
        host_.record("method.putMessage", text.str() + " " + idsText(ids));
        log("putMessage", [&](JsonWriter& out) { shown(out, "text", text, ids); });
    }

    void saveValues() override {
        host_.record("method.saveValues");
        log("saveValues");
        host_.savedValues_ = host_.values_;
    }

    ddlong getItemId(const CStrPP& variable) override {
        host_.record("method.getItemId", variable.str());
        const CDDDefinition* d = host_.definitionOf(variable.str());
        ddlong id = d ? d->getID() : 0;
        log("getItemId", [&](JsonWriter& out) { named(out, variable.str(), CDDCommonVariant::fromLong(id)); });
        return id;
    }

    void readCommand(const CStrPP& command) override {
        host_.record("method.readCommand", command.str());
        log("readCommand", [&](JsonWriter& out) { text(out, "command", command.str()); });
    }

    void writeCommand(const CStrPP& command) override {
        host_.record("method.writeCommand", command.str());
        log("writeCommand", [&](JsonWriter& out) { text(out, "command", command.str()); });
    }

private:
    // Keeps a value the method puts when it fits the variable, checked as
    // values given by the user are (ReferenceHost::checkTyped). A value that
    // does not fit is refused as a frame refuses it: the variable keeps the
    // value it had, the builtin answers that the put failed (false), the run
    // goes on, and the refusal is a protocol error of the run. Answers
    // whether the value was kept.
    bool keep(const char* operation, const std::string& variable, const CDDCommonVariant& value) {
        try {
            host_.checkTyped(variable, value);
        } catch (const std::invalid_argument& e) {
            host_.protocolError(std::string(operation) + " of " + variable + " refused: " + e.what());
            return false;
        }
        host_.setValue(variable, value);
        return true;
    }

    template <class Members>
    void log(const char* operation, Members members) {
        if (host_.quiet_ > 0) return;
        JsonWriter out;
        out.beginObject();
        out.key("operation");
        out.value(operation);
        members(out);
        out.endObject();
        host_.methodCalls_.push_back(out.take());
    }
    void log(const char* operation) {
        log(operation, [](JsonWriter&) {});
    }

    static void text(JsonWriter& out, const char* key, const std::string& value) {
        out.key(key);
        out.value(value);
    }
    static void number(JsonWriter& out, const char* key, int value) {
        out.key(key);
        out.value(value);
    }
    static void named(JsonWriter& out, const std::string& variable, const CDDCommonVariant& value) {
        out.key("variable");
        out.value(variable);
        out.key("value");
        writePlainValue(out, value);
    }

    // A prompt or text as the user sees it: "%{n}" stands for the item that
    // ids[n] refers to. The references are read only as far as the
    // placeholders reach.
    void shown(JsonWriter& out, const char* key, const CStrPP& prompt, const ddlong* ids) {
        const std::string& raw = prompt.str();
        int highest = ids == nullptr ? -1 : highestPlaceholder(raw);
        std::string filled = raw;
        for (int n = highest; n >= 0; --n) {
            const std::string placeholder = "%{" + std::to_string(n) + "}";
            const std::string replacement = host_.referenceText(ids[n]);
            for (size_t at = filled.find(placeholder); at != std::string::npos;
                 at = filled.find(placeholder, at + replacement.size()))
                filled.replace(at, placeholder.size(), replacement);
        }
        text(out, key, filled);
        out.key("ids");
        if (ids == nullptr) {
            out.null();
            return;
        }
        out.beginArray();
        for (int n = 0; n <= highest; ++n) out.value(static_cast<long long>(ids[n]));
        out.endArray();
    }

    ReferenceHost& host_;
    // Every collection handed over; the context owns them.
    std::vector<std::unique_ptr<CVBCollection>> locals_;
    int result_ = 0;
    int abortChecks_ = 0;
    size_t answered_ = 0;
};

MethodContext* ReferenceHost::createMethodContext(CalculationContext context) {
    checkContext(context, "createMethodContext");
    record("createMethodContext");
    return new RecordingMethodContext(*this);
}

}  // namespace dtmhost
