// The host's interfaces, as the attribute-calculation module calls them.
//
// Each interface declares only the operations that the module calls. The
// module calls them through the virtual table, so their order of declaration
// is part of the binary interface between module and host: keep it. A host
// implements them; the module only calls them. Pointer arguments are lent
// for the call. Every object that a lookup returns is new and belongs to the
// caller.
//
// A host may call the module again from inside any of these operations:
// defineItems, detach, or attach of another host. The arguments it was lent
// stay valid until its operation returns, also when it defined the items
// anew meanwhile. Once the host has detached (or attached another host),
// the module calls no operation of it and its server any more; a method run
// that has begun goes on with its method context, and the module deletes
// the context as usual. A null answer where an object is expected counts as
// no answer (no value, no block, no collection, no member).
//
// An exception thrown by a host operation passes through the module to the
// host's caller, and the module frees on the way every object it made or
// holds for the request. One kind is the exception: see MethodContext.
#pragma once

#include "ddmodel/ddmodel.h"

// An opaque pointer-sized value that the host passes with every request; the
// module hands it on unchanged and never looks into it.
using CalculationContext = void*;

class AttributeServer;
class ErrorLog;
class MethodContext;

class IAttributeCalculationHost {
public:
    virtual ~IAttributeCalculationHost() = default;
    // A new context for one method run; the module deletes it.
    virtual MethodContext* createMethodContext(CalculationContext context) = 0;
    // The host's attribute server; not owned.
    virtual AttributeServer* getServer() = 0;
    // The host's error log; not owned.
    virtual ErrorLog* getErrorLog() = 0;
};

class AttributeServer {
public:
    virtual ~AttributeServer() = default;
    // The caller deletes the skeleton right after the call.
    virtual void registerObject(CDDObject* skeleton) = 0;
    // The caller deletes reference and sets after registerReply.
    virtual void registerRequest(CDDTransactionRef* reference, CDDDefinitionSet* variables) = 0;
    virtual void registerReply(CDDTransactionRef* reference, CDDDefinitionSet* variables) = 0;
    // The caller deletes the set after the call.
    virtual void registerDependents(CDDDefinition* variable, CDDDefinitionSet* dependents) = 0;
    // A new block object of that block item.
    virtual CDDBlock* getBlock(CalculationContext context, CDDDefinition* block) = 0;
    // A new collection object of that collection item.
    virtual CDDCollection* getCollection(CalculationContext context, CDDDefinition* collection) = 0;
    // A new object of the member's item.
    virtual CDDObject* getMemberObject(CalculationContext context, CDDCollection* collection, CStrPP member) = 0;
    // A new value holding the variable's current value.
    virtual CDDCommonVariant* getVariableValue(CalculationContext context, CDDDefinition* variable) = 0;
};

class ErrorLog {
public:
    virtual ~ErrorLog() = default;
    virtual void reportError(const CStrPP& message) = 0;
};

// The builtin services of one method run. The module deletes the context
// when the run ends. Names of variables, commands and methods are item names;
// `ids` points to the first element of the method's item-reference array, or
// is null.
//
// Aborts: a method ends itself by throwing an exception of type int, which
// the module catches; it then calls putResult(-2), and executeMethod answers
// what getResult gives then, -2. An exception of type int thrown by an
// operation that the method's statements call (every operation but
// beginMethod, putResult, getResult and the destructor, which the run calls
// itself) is taken the same way: as the method's abort, with result -2; it
// does not reach the caller of executeMethod. Exceptions of every other type,
// and an int from the other operations, pass to the caller of executeMethod.
class MethodContext {
public:
    virtual ~MethodContext() = default;
    virtual void beginMethod(CalculationContext context, IAttributeCalculationHost* host,
                             const CDDDefinition* method, void* hostData) = 0;
    // The collection passes to the context.
    virtual void putLocalVariables(CVBCollection* locals) = 0;
    virtual int getResult() = 0;
    virtual void putResult(int result) = 0;
    virtual bool isAborted() = 0;
    virtual void methodAbort(const CStrPP& message) = 0;
    virtual void processAbort(int code) = 0;
    virtual int acknowledge(const CStrPP& prompt, ddlong* ids) = 0;
    virtual bool addAbortMethod(const CStrPP& method) = 0;
    virtual void delay(int time, const CStrPP& prompt, ddlong* ids) = 0;
    virtual void display(const CStrPP& text, ddlong* ids) = 0;
    virtual bool putFloatValue(const CStrPP& variable, float value) = 0;
    virtual float getFloatValue(const CStrPP& variable) = 0;
    virtual int editVariableValue(const CStrPP& prompt, ddlong* ids, const CStrPP& variable) = 0;
    virtual int getActionString(char* buffer, int size) = 0;
    virtual bool putLongValue(const CStrPP& variable, ddlong value) = 0;
    virtual ddlong getActionLong() = 0;
    virtual ddlong putActionLong(ddlong value) = 0;
    virtual ddlong getLongValue(const CStrPP& variable) = 0;
    virtual void putMessage(const CStrPP& text, ddlong* ids) = 0;
    virtual void saveValues() = 0;
    virtual ddlong getItemId(const CStrPP& variable) = 0;
    virtual void readCommand(const CStrPP& command) = 0;
    virtual void writeCommand(const CStrPP& command) = 0;
};
