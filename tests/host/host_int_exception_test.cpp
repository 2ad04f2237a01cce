// An exception of type int from a host's builtin: while a method's
// statements run it is the method's abort (result -2, not passed on); from
// the operations the run calls itself it passes to the caller. The context
// is deleted in every case.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dtmhost/session.h"

namespace {

// Passes every builtin on to the reference host's context, and throws the
// int 5 at the first call of the operation named `throwAt`.
class ThrowingContext : public MethodContext {
public:
    // Takes ownership of `inner` through a unique_ptr, so the reference host's context is deleted
    // together with this wrapper. `seen` is a reference to a log owned by the host, so its entries
    // outlive every context.
    ThrowingContext(MethodContext* inner, std::string throwAt, std::vector<std::string>& seen)
        : inner_(inner), throwAt_(std::move(throwAt)), seen_(seen) {}
    // The "delete" entry lets the test count deletions: there must be exactly one per run, whether
    // the int was turned into an abort or passed on.
    ~ThrowingContext() override { seen_.push_back("delete"); }

    void beginMethod(CalculationContext c, IAttributeCalculationHost* h, const CDDDefinition* m, void* d) override {
        // The comma operator runs at() before the forwarded call. A throw therefore happens before
        // the reference host sees the operation at all.
        at("beginMethod"), inner_->beginMethod(c, h, m, d);
    }
    void putLocalVariables(CVBCollection* l) override {
        // The collection is held here first so that, if at() throws, the unique_ptr frees it.
        // Ownership is handed on with release() only once at() has returned.
        std::unique_ptr<CVBCollection> owned(l);
        at("putLocalVariables"), inner_->putLocalVariables(owned.release());
    }
    int getResult() override { return at("getResult"), inner_->getResult(); }
    // The result is logged before at() can throw, so "putResult -2" appears in seen even when
    // putResult is the operation chosen to throw.
    void putResult(int r) override {
        seen_.push_back("putResult " + std::to_string(r));
        at("putResult"), inner_->putResult(r);
    }
    bool isAborted() override { return at("isAborted"), inner_->isAborted(); }
    void methodAbort(const CStrPP& m) override { at("methodAbort"), inner_->methodAbort(m); }
    void processAbort(int c) override { at("processAbort"), inner_->processAbort(c); }
    int acknowledge(const CStrPP& p, ddlong* i) override { return at("acknowledge"), inner_->acknowledge(p, i); }
    bool addAbortMethod(const CStrPP& m) override { return at("addAbortMethod"), inner_->addAbortMethod(m); }
    void delay(int t, const CStrPP& p, ddlong* i) override { at("delay"), inner_->delay(t, p, i); }
    void display(const CStrPP& t, ddlong* i) override { at("display"), inner_->display(t, i); }
    bool putFloatValue(const CStrPP& v, float f) override { return at("putFloatValue"), inner_->putFloatValue(v, f); }
    float getFloatValue(const CStrPP& v) override { return at("getFloatValue"), inner_->getFloatValue(v); }
    int editVariableValue(const CStrPP& p, ddlong* i, const CStrPP& v) override {
        return at("editVariableValue"), inner_->editVariableValue(p, i, v);
    }
    int getActionString(char* b, int s) override { return at("getActionString"), inner_->getActionString(b, s); }
    bool putLongValue(const CStrPP& v, ddlong l) override { return at("putLongValue"), inner_->putLongValue(v, l); }
    ddlong getActionLong() override { return at("getActionLong"), inner_->getActionLong(); }
    ddlong putActionLong(ddlong v) override { return at("putActionLong"), inner_->putActionLong(v); }
    ddlong getLongValue(const CStrPP& v) override { return at("getLongValue"), inner_->getLongValue(v); }
    void putMessage(const CStrPP& t, ddlong* i) override { at("putMessage"), inner_->putMessage(t, i); }
    void saveValues() override { at("saveValues"), inner_->saveValues(); }
    ddlong getItemId(const CStrPP& v) override { return at("getItemId"), inner_->getItemId(v); }
    void readCommand(const CStrPP& c) override { at("readCommand"), inner_->readCommand(c); }
    void writeCommand(const CStrPP& c) override { at("writeCommand"), inner_->writeCommand(c); }

private:
    // Clears throwAt_ before throwing, so only the first call of the operation throws. Later calls
    // of the same name pass through to the reference host, such as the putResult -2 that ends an
    // abort.
    void at(const char* operation) {
        if (operation != throwAt_) return;
        throwAt_.clear();
        throw 5;
    }

    std::unique_ptr<MethodContext> inner_;
    std::string throwAt_;
    std::vector<std::string>& seen_;
};

class ThrowingHost : public IAttributeCalculationHost {
public:
    explicit ThrowingHost(dtmhost::ReferenceHost& inner) : inner_(inner) {}
    // Each context copies throwAt when it is made, so the test must set throwAt before it starts
    // the run.
    MethodContext* createMethodContext(CalculationContext c) override {
        return new ThrowingContext(inner_.createMethodContext(c), throwAt, seen);
    }
    AttributeServer* getServer() override { return inner_.getServer(); }
    ErrorLog* getErrorLog() override { return inner_.getErrorLog(); }

    // Public so the test can pick the throwing operation and read the log between runs. An empty
    // name matches no operation, so the plain run throws nothing.
    std::string throwAt;
    std::vector<std::string> seen;

private:
    dtmhost::ReferenceHost& inner_;
};

TEST(HostIntException, IsTheAbortWhileTheStatementsRunAndPassesElsewhere) {
    dtmhost::Session session;
    session.start();
    ThrowingHost host(session.host());
    session.calculation().attach(&host);
    const std::vector<CDDNamedVariant> parameters = {CDDNamedVariant("", CDDCommonVariant(1)),
                                                     CDDNamedVariant("", CDDCommonVariant(2))};
    // A snapshot of the host's values. Every run restores it first, so one run's writes cannot
    // change what a later run reads.
    const auto values = session.host().setValues();
    int cases = 0;
    for (const auto& registered : session.host().registeredObjects()) {
        if (registered->getcDefinition()->getKind() != objectKindMethod) continue;
        const std::string name = registered->getcDefinition()->name().str();
        // The builtins that the method calls, as a plain run shows them.
        session.host().restoreValues(values);
        // Four answers of "1", so any prompt a method shows is answered instead of ending the run.
        session.host().methodScript().answers = std::vector<std::string>(4, "1");
        session.host().clearCalls();
        // With no throwing operation, this run lists every context operation the method reaches on
        // these values.
        host.throwAt.clear();
        session.run(*registered, false, parameters);
        std::set<std::string> operations;
        for (const auto& call : session.host().calls())
            if (call.operation.rfind("method.", 0) == 0 && call.operation != "method.delete")
                operations.insert(call.operation.substr(7));
        for (const std::string& operation : operations) {
            SCOPED_TRACE(name + ": int thrown by " + operation);
            session.host().restoreValues(values);
            session.host().methodScript().answers = std::vector<std::string>(4, "1");
            host.throwAt = operation;
            host.seen.clear();
            // beginMethod, getResult and putResult are called by the run itself and not by the
            // statements, so an int from them reaches the caller. putResult is also the call
            // through which every other case reports its -2.
            const bool byTheRun = operation == "beginMethod" || operation == "getResult" || operation == "putResult";
            if (byTheRun) {
                EXPECT_THROW(session.run(*registered, false, parameters), int);
            } else {
                int result = 0;
                EXPECT_NO_THROW(result = session.run(*registered, false, parameters));
                EXPECT_EQ(result, -2);
                // The abort's -2 was handed to the context, and that is where the run's result
                // came from.
                EXPECT_THAT(host.seen, ::testing::Contains("putResult -2"));
            }
            // The context is deleted exactly once, whichever of the two endings the run took.
            EXPECT_EQ(std::count(host.seen.begin(), host.seen.end(), "delete"), 1);
            ++cases;
        }
    }
    // A lower bound on the number of method and operation pairs, so that a plain run which stopped
    // listing calls cannot pass unnoticed.
    EXPECT_GT(cases, 100);
}

}  // namespace
