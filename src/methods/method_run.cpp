/*
 * Implements the frame's builtins and runMethod. Every builtin turns its ItemId into the item's
 * current name, calls the context and passes the answer through the shared expression value.
 * Builtins that answer something and may abort store that answer before the abort check. runMethod
 * owns the expression value, the temporary list and the context for one run.
 */
#include "methods/method_run.h"

#include <memory>

// An item with no definition yields an empty name, and the context call receives that empty name
// unchanged.
CStrPP MethodRun::name(ItemId item) const {
    const CDDDefinition* definition = call_.calc.definition(item);
    return definition != nullptr ? definition->getName() : CStrPP();
}

int MethodRun::expression(int value) {
    expression_ = CDDCommonVariant(value);
    return expression_.getInt();
}

bool MethodRun::expression(bool value) {
    expression_ = CDDCommonVariant(value);
    return expression_.getBool();
}

// The float goes into the variant and comes back through getDouble, narrowed again; for example
// 0.25f is stored, read as 0.25 and answered as 0.25f.
float MethodRun::expression(float value) {
    expression_ = CDDCommonVariant(value);
    return static_cast<float>(expression_.getDouble());
}

void MethodRun::abortCheck() {
    if (!context_.isAborted()) return;
    if (call_.suppressAbort) return;
    context_.processAbort(0);
    throw kMethodAbort;
}

ddlong MethodRun::getLong(ItemId variable) { return expression(context_.getLongValue(name(variable))); }

bool MethodRun::putLong(ItemId variable, ddlong value) { return expression(context_.putLongValue(name(variable), value)); }

float MethodRun::getFloat(ItemId variable) { return expression(context_.getFloatValue(name(variable))); }

bool MethodRun::putFloat(ItemId variable, float value) {
    return expression(context_.putFloatValue(name(variable), value));
}

ddlong MethodRun::getActionLong() { return expression(context_.getActionLong()); }

ddlong MethodRun::putActionLong(ddlong value) { return expression(context_.putActionLong(value)); }

int MethodRun::getActionString(char* buffer, int size) { return expression(context_.getActionString(buffer, size)); }

void MethodRun::readCommand(ItemId command) {
    context_.readCommand(name(command));
    abortCheck();
}

void MethodRun::writeCommand(ItemId command) {
    context_.writeCommand(name(command));
    abortCheck();
}

void MethodRun::writeCommandWithoutCheck(ItemId command) { context_.writeCommand(name(command)); }

// The answer is stored before the check, so after an abort the expression value still holds the
// prompt's answer even though the throw skips the return.
int MethodRun::acknowledge(const char* prompt, ddlong* ids) {
    expression_ = CDDCommonVariant(context_.acknowledge(CStrPP(prompt), ids));
    abortCheck();
    return expression_.getInt();
}

void MethodRun::delay(int time, const char* prompt, ddlong* ids) {
    context_.delay(time, CStrPP(prompt), ids);
    abortCheck();
}

void MethodRun::display(const char* text, ddlong* ids) {
    context_.display(CStrPP(text), ids);
    abortCheck();
}

int MethodRun::editVariableValue(const char* prompt, ddlong* ids, ItemId variable) {
    expression_ = CDDCommonVariant(context_.editVariableValue(CStrPP(prompt), ids, name(variable)));
    abortCheck();
    return expression_.getInt();
}

void MethodRun::putMessage(const char* text, ddlong* ids) {
    context_.putMessage(CStrPP(text), ids);
    abortCheck();
}

ddlong MethodRun::getItemId(ItemId variable) {
    expression_ = CDDCommonVariant::fromLong(context_.getItemId(name(variable)));
    abortCheck();
    return expression_.getInt();
}

void MethodRun::saveValues() { context_.saveValues(); }

bool MethodRun::addAbortMethod(ItemId method) { return expression(context_.addAbortMethod(name(method))); }

// The context gets the message first; the throw then leaves the body, and runMethod stores -2 as
// the result.
void MethodRun::methodAbort(const char* message) {
    context_.methodAbort(CStrPP(message));
    throw kMethodAbort;
}

void MethodRun::handOver(std::initializer_list<MethodLocal> locals) {
    // Until release, the unique_ptr deletes the collection if adding a local throws. Each value
    // goes into a variant that temps_ keeps, and temps_ is runMethod's list, so the variant lasts
    // until the run ends.
    auto collection = std::make_unique<CVBCollection>();
    for (const MethodLocal& local : locals) {
        const CDDCommonVariant* value = temps_.keep(new CDDCommonVariant(local.value));
        collection->Add(CStrPP(local.name), *value);
    }
    // The collection passes to the context.
    context_.putLocalVariables(collection.release());
}

int runMethod(const MethodCall& call, MethodStatements statements) {
    CDDCommonVariant expressionValue;
    TempObjectList temps;
    // Declared after the list, so that the context is deleted first on every
    // path, also while an exception passes.
    std::unique_ptr<MethodContext> context = call.calc.newMethodContext(call.context);
    if (context == nullptr) return -1;
    // The host as attached now: the one that made the context.
    context->beginMethod(call.context, call.calc.host(), call.methodObject->getcDefinition(), call.hostData);
    // With empty statements the method is still begun, and the answer is whatever result the
    // context holds with no body run.
    if (!statements.empty()) {
        MethodRun run(call, *context, temps, expressionValue);
        try {
            statements(run);
        } catch (MethodAbort) {
            context->putResult(-2);
        }
    }
    // The result is read while the context still exists; reset then deletes the context before
    // temps and the expression value go.
    int result = context->getResult();
    context.reset();
    return result;
}
