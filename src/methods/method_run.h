// The method frame: one run of a method body on the builtin services of a
// method context that the host supplies for the run.
//
// A run obtains the context from the host, begins the method on it, runs the
// body's statements, turns the abort exception into the result -2, takes the
// result from the context and deletes the context. The body names every
// variable, command and method by ItemId; the run passes the item's name,
// taken afresh from its definition for each call.
//
// The abort check follows exactly the builtins that the context may abort at
// (acknowledge, delay, display, editVariableValue, getItemId, putMessage,
// readCommand, writeCommand): when the context reports an abort and aborts
// are not suppressed, processAbort(0) and the abort exception (the int 0)
// end the statements.
#pragma once

#include <initializer_list>
#include <type_traits>

#include "calc/calculation.h"
#include "calc/item_id.h"
#include "calc/temp_object_list.h"

// The arguments of executeMethod, as every method entry receives them.
struct MethodCall {
    CAttributeCalculation& calc;
    CalculationContext context;
    CDDObject* methodObject;
    void* hostData;
    bool suppressAbort;
};

// The exception by which a body ends itself after an abort; only this one is
// caught by the frame.
using MethodAbort = int;
inline constexpr MethodAbort kMethodAbort = 0;

// One local of a method, as it is handed to the context before a prompt.
struct MethodLocal {
    const char* name;
    CDDCommonVariant value;

    static MethodLocal integer(const char* name, int value) { return {name, CDDCommonVariant(value)}; }
    static MethodLocal longValue(const char* name, ddlong value) { return {name, CDDCommonVariant::fromLong(value)}; }
    static MethodLocal real(const char* name, float value) { return {name, CDDCommonVariant(value)}; }
    static MethodLocal text(const char* name, const char* value) { return {name, CDDCommonVariant(value)}; }
    // An item-reference array, with all of its elements.
    static MethodLocal ids(const char* name, const ddlong* values, int count) {
        return {name, CDDCommonVariant(values, count)};
    }
};

class MethodRun {
public:
    MethodRun(const MethodCall& call, MethodContext& context, TempObjectList& temps, CDDCommonVariant& expression)
        : call_(call), context_(context), temps_(temps), expression_(expression) {}
    MethodRun(const MethodRun&) = delete;
    MethodRun& operator=(const MethodRun&) = delete;

    // Values of variables.
    ddlong getLong(ItemId variable);
    bool putLong(ItemId variable, ddlong value);
    float getFloat(ItemId variable);
    bool putFloat(ItemId variable, float value);

    // The variable whose action the method is.
    ddlong getActionLong();
    ddlong putActionLong(ddlong value);
    int getActionString(char* buffer, int size);

    // Commands; each is followed by the abort check.
    void readCommand(ItemId command);
    void writeCommand(ItemId command);
    // A write that clean-up sends after an abort: no abort check follows.
    void writeCommandWithoutCheck(ItemId command);

    // Prompts; each is followed by the abort check. `ids` points to the
    // first element of the method's item-reference array, or is null.
    int acknowledge(const char* prompt, ddlong* ids);
    void delay(int time, const char* prompt, ddlong* ids);
    void display(const char* text, ddlong* ids);
    int editVariableValue(const char* prompt, ddlong* ids, ItemId variable);
    void putMessage(const char* text, ddlong* ids);

    // A reference to the item for a placeholder; followed by the abort check.
    ddlong getItemId(ItemId variable);

    void saveValues();
    bool addAbortMethod(ItemId method);
    // Ends the method with `message`, whatever suppressAbort says.
    [[noreturn]] void methodAbort(const char* message);

    // Hands the method's locals to the context (a new collection, each value
    // a new variant kept until the run ends).
    void handOver(std::initializer_list<MethodLocal> locals);

    const MethodCall& call() const { return call_; }

private:
    // The name of an item, afresh from its definition; the empty text for an
    // item that is not defined yet.
    CStrPP name(ItemId item) const;
    void abortCheck();

    // Every result passes through the run's expression value.
    int expression(int value);
    bool expression(bool value);
    float expression(float value);

    const MethodCall& call_;
    MethodContext& context_;
    TempObjectList& temps_;
    CDDCommonVariant& expression_;
};

// A body's statements: a body function, or a callable object (a lambda
// that carries what an entry prepared for its body).
class MethodStatements {
public:
    MethodStatements(void (*body)(MethodRun&)) : function_(body) {}  // NOLINT: bodies are passed directly
    template <class F>
        requires std::is_class_v<F>
    MethodStatements(const F& statements)  // NOLINT
        : object_(&statements), call_([](const void* f, MethodRun& run) { (*static_cast<const F*>(f))(run); }) {}

    bool empty() const { return function_ == nullptr && call_ == nullptr; }
    void operator()(MethodRun& run) const {
        if (function_ != nullptr) function_(run);
        else if (call_ != nullptr) call_(object_, run);
    }

private:
    void (*function_)(MethodRun&) = nullptr;
    const void* object_ = nullptr;
    void (*call_)(const void*, MethodRun&) = nullptr;
};

// Runs `statements` in the frame (empty statements: the frame alone) and answers the context's result, -2 after
// an abort. Without a host, when the host gives no context, or when it
// detached (or attached another host) while it made the context, nothing
// runs and the answer is -1. The context is deleted on every path; an
// exception other than the abort passes to the caller. A host that detaches
// during a run does not end it: the run goes on with its context.
int runMethod(const MethodCall& call, MethodStatements statements);

