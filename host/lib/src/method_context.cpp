// The reference host's builtin services for a running method: every call is
// recorded as "method.<operation>" with its arguments; values come from and
// go to the host's value store.
#include <cstring>

#include "dtmhost/reference_host.h"

namespace dtmhost {

namespace {

std::string idsText(const ddlong* ids) { return ids == nullptr ? "ids=null" : "ids=[" + std::to_string(ids[0]) + ",...]"; }

}  // namespace

class RecordingMethodContext : public MethodContext {
public:
    explicit RecordingMethodContext(ReferenceHost& host) : host_(host) {}
    ~RecordingMethodContext() override {
        host_.record("method.delete", {}, false);
        delete locals_;
    }

    void beginMethod(CalculationContext context, IAttributeCalculationHost* host, const CDDDefinition* method,
                     void*) override {
        host_.checkContext(context, "beginMethod");
        if (host != &host_) host_.protocolErrors_.push_back("beginMethod received another host");
        host_.record("method.beginMethod", method ? method->name().str() : "(null)");
    }

    void putLocalVariables(CVBCollection* locals) override {
        std::string text;
        for (int i = 0; locals && i < locals->getCount(); ++i) {
            if (i) text += ", ";
            text += locals->getName(i).str() + "=" + variantText(locals->getValue(i));
        }
        delete locals_;
        locals_ = locals;
        host_.record("method.putLocalVariables", text);
    }

    int getResult() override {
        host_.record("method.getResult", std::to_string(result_));
        return result_;
    }

    void putResult(int result) override {
        host_.record("method.putResult", std::to_string(result));
        result_ = result;
    }

    bool isAborted() override {
        ++abortChecks_;
        bool aborted = host_.script_.abortAt > 0 && abortChecks_ >= host_.script_.abortAt;
        host_.record("method.isAborted", aborted ? "true" : "false");
        return aborted;
    }

    void methodAbort(const CStrPP& message) override { host_.record("method.methodAbort", message.str()); }
    void processAbort(int code) override { host_.record("method.processAbort", std::to_string(code)); }

    int acknowledge(const CStrPP& prompt, ddlong* ids) override {
        host_.record("method.acknowledge", prompt.str() + " " + idsText(ids));
        return 0;
    }

    bool addAbortMethod(const CStrPP& method) override {
        host_.record("method.addAbortMethod", method.str());
        return true;
    }

    void delay(int time, const CStrPP& prompt, ddlong* ids) override {
        host_.record("method.delay", std::to_string(time) + " " + prompt.str() + " " + idsText(ids));
    }

    void display(const CStrPP& text, ddlong* ids) override {
        host_.record("method.display", text.str() + " " + idsText(ids));
    }

    bool putFloatValue(const CStrPP& variable, float value) override {
        host_.record("method.putFloatValue", variable.str() + "=" + CDDCommonVariant(value).getString().str());
        host_.setValue(variable.str(), CDDCommonVariant(value));
        return true;
    }

    float getFloatValue(const CStrPP& variable) override {
        float value = host_.currentValue(variable.str()).getFloat();
        host_.record("method.getFloatValue", variable.str());
        return value;
    }

    int editVariableValue(const CStrPP& prompt, ddlong* ids, const CStrPP& variable) override {
        host_.record("method.editVariableValue", prompt.str() + " " + idsText(ids) + " " + variable.str());
        if (answered_ < host_.script_.answers.size())
            host_.setFromText(variable.str() + "=" + host_.script_.answers[answered_++]);
        return 0;
    }

    int getActionString(char* buffer, int size) override {
        std::string text = host_.currentValue(host_.script_.actionVariable).getString().str();
        host_.record("method.getActionString", std::to_string(size));
        if (buffer != nullptr && size > 0) {
            size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
            std::memcpy(buffer, text.data(), n);
            buffer[n] = '\0';
        }
        return 0;
    }

    bool putLongValue(const CStrPP& variable, ddlong value) override {
        host_.record("method.putLongValue", variable.str() + "=" + std::to_string(value));
        host_.setValue(variable.str(), CDDCommonVariant::fromLong(value));
        return true;
    }

    ddlong getActionLong() override {
        host_.record("method.getActionLong");
        return host_.currentValue(host_.script_.actionVariable).getLong();
    }

    ddlong putActionLong(ddlong value) override {
        host_.record("method.putActionLong", std::to_string(value));
        if (!host_.script_.actionVariable.empty())
            host_.setValue(host_.script_.actionVariable, CDDCommonVariant::fromLong(value));
        return value;
    }

    ddlong getLongValue(const CStrPP& variable) override {
        host_.record("method.getLongValue", variable.str());
        return host_.currentValue(variable.str()).getLong();
    }

    void putMessage(const CStrPP& text, ddlong* ids) override {
        host_.record("method.putMessage", text.str() + " " + idsText(ids));
    }

    void saveValues() override { host_.record("method.saveValues"); }

    ddlong getItemId(const CStrPP& variable) override {
        host_.record("method.getItemId", variable.str());
        const CDDDefinition* d = host_.definitionOf(variable.str());
        return d ? d->getID() : 0;
    }

    void readCommand(const CStrPP& command) override { host_.record("method.readCommand", command.str()); }
    void writeCommand(const CStrPP& command) override { host_.record("method.writeCommand", command.str()); }

private:
    ReferenceHost& host_;
    CVBCollection* locals_ = nullptr;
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
