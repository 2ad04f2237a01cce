// Loads the installed module as a host does, lets it define its items and
// computes the attributes of one of them. Prints what it found; any mistake
// ends it with a non-zero status.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "dtm/dtm.h"

namespace {

// Stands in for the host the module is attached to, and serves as its own attribute server and
// error log, so every callback the module makes lands in this one object.
class Host : public IAttributeCalculationHost, public AttributeServer, public ErrorLog {
public:
    MethodContext* createMethodContext(CalculationContext) override { return nullptr; }
    AttributeServer* getServer() override { return this; }
    ErrorLog* getErrorLog() override { return this; }
    // Counts every skeleton the module registers and keeps its own clone of the one whose
    // definition is named "physical_block"; if that name came twice, the later clone would replace
    // the earlier.
    void registerObject(CDDObject* skeleton) override {
        ++items;
        if (skeleton->getcDefinition()->name() == "physical_block") block.reset(skeleton->clone());
    }
    void registerRequest(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void registerReply(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void registerDependents(CDDDefinition*, CDDDefinitionSet*) override {}
    // Each request for a block or collection gets a new object built from the definition passed
    // in; nothing here keeps a pointer to it.
    CDDBlock* getBlock(CalculationContext, CDDDefinition* definition) override {
        return new CDDBlock(*definition, blockKind0);
    }
    CDDCollection* getCollection(CalculationContext, CDDDefinition* definition) override {
        return new CDDCollection(*definition);
    }
    // Ignores the collection and member name and answers every request with a variable of a
    // default definition.
    CDDObject* getMemberObject(CalculationContext, CDDCollection*, CStrPP) override {
        return new CDDVariable(CDDDefinition());
    }
    CDDCommonVariant* getVariableValue(CalculationContext, CDDDefinition*) override { return new CDDCommonVariant(0); }
    void reportError(const CStrPP& message) override { std::printf("module reported: %s\n", message.str().c_str()); }

    int items = 0;
    std::unique_ptr<CDDObject> block;
};

int fail(const std::string& what) {
    std::fprintf(stderr, "consumer: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main() {
    // Both macros must name the same file; a mismatch stops the run before anything is loaded.
    if (std::strcmp(MODULE_FILE, MODULE_FILE_VARIABLE) != 0) return fail("the module target and variable differ");
    // RTLD_NOW resolves all of the module's symbols at load time, so an unresolved symbol fails
    // here with dlerror's text and not at a later call.
    void* module = dlopen(MODULE_FILE, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return fail(std::string("cannot load ") + MODULE_FILE + ": " + dlerror());
    auto getCalculation = reinterpret_cast<GetAttributeCalculationFn>(dlsym(module, "GetAttributeCalculation"));
    auto getInformation = reinterpret_cast<GetInformationFn>(dlsym(module, "GetInformation"));
    if (getCalculation == nullptr || getInformation == nullptr) return fail("the module lacks its functions");

    // The result is kept in status so that the block below can end, destroying the module's
    // objects, before dlclose runs.
    int status = 0;
    {
        // Destruction runs in reverse order: calculation first, then host, then information, all
        // at the closing brace and so while the module is still loaded.
        std::unique_ptr<IModuleInformation> information(getInformation());
        Host host;
        std::unique_ptr<IAttributeCalculation> calculation(getCalculation());
        calculation->attach(&host);
        calculation->defineItems();
        // Success needs exactly 1379 registered items plus a physical_block, and
        // calculateAttributes5 must hand back the very block pointer it was given.
        if (host.items != 1379 || !host.block) status = fail("the module did not define its items");
        else if (calculation->calculateAttributes5(nullptr, host.block.get()) != host.block.get())
            status = fail("the module did not compute the block's attributes");
        else
            std::printf("%s: %d items, ident number %d\n", information->getDeviceType().str().c_str(), host.items,
                        information->getIdentNumber());
        // Detached before the calculation is destroyed at the end of the block.
        calculation->detach();
        // The objects whose code lives in the module go before the module.
    }
    dlclose(module);
    return status;
}
