// A host whose lookups answer null: no value, no block, no collection, no
// member object (each can be switched back to a real answer), and optionally
// no server or no error log at all. It accepts registrations and counts what
// it was asked.
#pragma once

#include <memory>

#include "dtm/dtm.h"

namespace test {

class NullValueHost : public IAttributeCalculationHost, public AttributeServer, public ErrorLog {
public:
    // What answers null.
    bool noServer = false;
    bool noErrorLog = false;
    bool noValues = true;
    bool noBlocks = true;
    bool noCollections = true;
    bool noMembers = true;

    MethodContext* createMethodContext(CalculationContext) override { return nullptr; }
    AttributeServer* getServer() override { return noServer ? nullptr : this; }
    ErrorLog* getErrorLog() override { return noErrorLog ? nullptr : this; }

    void registerObject(CDDObject*) override { ++registrations_; }
    void registerRequest(CDDTransactionRef*, CDDDefinitionSet*) override { ++registrations_; }
    void registerReply(CDDTransactionRef*, CDDDefinitionSet*) override { ++registrations_; }
    void registerDependents(CDDDefinition*, CDDDefinitionSet*) override { ++registrations_; }
    CDDBlock* getBlock(CalculationContext, CDDDefinition* block) override {
        ++lookups_;
        return noBlocks ? nullptr : new CDDBlock(*block, blockKind0);
    }
    CDDCollection* getCollection(CalculationContext, CDDDefinition* collection) override {
        ++lookups_;
        return noCollections ? nullptr : new CDDCollection(*collection);
    }
    CDDObject* getMemberObject(CalculationContext, CDDCollection*, CStrPP) override {
        ++lookups_;
        return noMembers ? nullptr : new CDDVariable(CDDDefinition(1, "member", objectKindVariable));
    }
    CDDCommonVariant* getVariableValue(CalculationContext, CDDDefinition*) override {
        ++valueReads_;
        return noValues ? nullptr : new CDDCommonVariant(0);
    }
    void reportError(const CStrPP&) override { ++errors_; }

    int valueReads() const { return valueReads_; }
    int lookups() const { return lookups_; }
    int registrations() const { return registrations_; }
    int errors() const { return errors_; }

private:
    int valueReads_ = 0;
    int lookups_ = 0;
    int registrations_ = 0;
    int errors_ = 0;
};

}  // namespace test
