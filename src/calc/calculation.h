// CAttributeCalculation: the module's one working object. It holds the host
// interface, one builder per ItemId and one definition per ItemId, and answers
// every attribute, validity and method request of the host.
//
// A host may call the module again from inside any of its own operations:
// defineItems, detach, or attach of another host. Therefore nothing in the
// module keeps a definition of the table, the host or its server across a
// host call: definitions are looked up by ItemId where they are used, and
// the host and its server are asked for afresh before each operation on
// them (host(), server(), errorLog()); only the dependency registration
// keeps its server, for as long as the same host stays attached. Three
// further rules keep what the host holds sound:
// - A definition lent to the host stays alive until the host's operation
//   returns: a defineItems run inside another request of the module keeps
//   the definitions it replaces until the outermost request ends.
// - An answer of a host that the module is no longer attached to when the
//   answer comes (the host detached or attached another host meanwhile) is
//   not used: no operation reaches a host after it detached.
// - The host may also ask for the attributes of the very object that a
//   builder is filling. So no builder keeps a reference into its object
//   (type information, class flags, lists) across a host call, and a
//   builder whose object was built by such a request while it waited for
//   the host puts its attributes once more when it is done, from the
//   answers it got (Build, HostAnswers): the object ends as the request
//   that the host asked first and that finishes last builds it.
#pragma once

#include <memory>
#include <vector>

#include "calc/item_builder.h"
#include "calc/item_id.h"
#include "dtm/attribute_calculation.h"

class CAttributeCalculation final : public IAttributeCalculation {
public:
    CAttributeCalculation();
    CAttributeCalculation(const CAttributeCalculation&) = delete;
    CAttributeCalculation& operator=(const CAttributeCalculation&) = delete;
    // Deletes every definition, in ascending ItemId.
    ~CAttributeCalculation() override;

    void attach(IAttributeCalculationHost* host) override;
    bool isAvailable() override;
    void detach() override;
    void defineItems() override;

    CDDObject* calculateAttributes5(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes6(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes7(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes8(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes9(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes10(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes11(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes12(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes13(CalculationContext context, CDDObject* object) override;
    bool calculateMenuValidity(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes15(CalculationContext context, CDDObject* object) override;
    bool calculateMethodValidity(CalculationContext context, CDDObject* object) override;
    int executeMethod(CalculationContext context, CDDObject* method, void* hostData, bool suppressAbort) override;
    CDDObject* calculateAttributes18(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes19(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes20(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes21(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes22(CalculationContext context, CDDObject* object) override;
    bool calculateVariableValidity(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes24(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes25(CalculationContext context, CDDObject* object) override;
    CDDObject* calculateAttributes26(CalculationContext context, CDDObject* object) override;

    // What builders, conditions and methods use of the object.
    IAttributeCalculationHost* host() const { return host_; }
    // The attached host's attribute server and error log, asked for now;
    // null without a host, when the host gives none, or when the host
    // detached (or attached another host) while it was asked.
    AttributeServer* server() const;
    ErrorLog* errorLog() const;
    // A new method context of the attached host for one run; null as above.
    std::unique_ptr<MethodContext> newMethodContext(CalculationContext context) const;
    // The definition of item `id`, as defineItems stored it; null before,
    // and for an ItemId outside the catalogue.
    CDDDefinition* definition(ItemId id) const { return isItemId(id) ? definitionTable_[id] : nullptr; }
    const ItemBuilder& builder(ItemId id) const { return builderTable_[id]; }

    // The current value of variable `variable`, as a new object that the
    // caller owns: getServer, then getVariableValue. Null when the host
    // delivers none, or when there is no host, server or definition to ask.
    CDDCommonVariant* readVariableValue(CalculationContext context, ItemId variable) const;

    // The last steps of defineItems.
    void defineTransactions();
    void defineDependencies();

    // Marks one request of the host (attributes, validity, method run,
    // defineItems) for its length; requests nest when the host calls the
    // module from inside one of its operations.
    class Request {
    public:
        explicit Request(CAttributeCalculation& calc) : calc_(calc) { ++calc_.requests_; }
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        ~Request();

    private:
        CAttributeCalculation& calc_;
    };

    // Marks a builder's run on one object for its length. When a run begins
    // on an object that other runs, still in progress, are filling, it marks
    // those runs as interrupted: the object was built anew while they waited
    // for the host.
    class Build {
    public:
        Build(CAttributeCalculation& calc, const CDDObject& object);
        Build(const Build&) = delete;
        Build& operator=(const Build&) = delete;
        ~Build();

        bool interrupted() const { return interrupted_; }

    private:
        CAttributeCalculation& calc_;
        const CDDObject* object_;
        Build* outer_;
        bool interrupted_ = false;
    };

private:
    // The one behaviour of all eighteen attribute slots.
    CDDObject* calculateAttributes(CalculationContext context, CDDObject* object);

    void fillBuilderTable();
    void afterAttach() {}

    // Definers, one per item kind, and the add operations they call.
    void defineVariableLists() {}
    void defineBlocks();
    void defineConnections() {}
    void defineItemArrays() {}
    void defineArrays() {}
    void defineRecords() {}
    void defineVariables();
    void defineCommands();
    void defineMenus();
    void defineMethods();
    void defineCollections();
    void defineRelations();
    void defineResponseCodes() {}
    void defineEditDisplays() {}

    void addVariable(CStrPP name, ItemId id, enumDDVariableType type, std::uint32_t classMask);
    void addCommand(CStrPP name, ItemId id);
    void addMenu(CStrPP name, ItemId id);
    void addEditDisplay(CStrPP name, ItemId id);
    void addMethod(CStrPP name, ItemId id);
    void addRefresh(CStrPP name, ItemId id);
    void addUnit(CStrPP name, ItemId id);
    void addWriteAsOne(CStrPP name, ItemId id);
    void addArray(CStrPP name, ItemId id);
    void addCollection(CStrPP name, ItemId id);
    void addItemArray(CStrPP name, ItemId id);
    void addConnection(CStrPP name, ItemId id);
    void addBlock(CStrPP name, ItemId id);
    void addRecord(CStrPP name, ItemId id);
    void addVariableList(CStrPP name, ItemId id);
    void addResponseCodes(CStrPP name, ItemId id);

    // Stores a new definition for `id` (deleting one an earlier definition
    // run left there) and returns it.
    CDDDefinition& newDefinition(ItemId id, const CStrPP& name, enumDDObjectKind kind);
    // Registers `skeleton` with the attribute server and deletes it.
    void registerSkeleton(CDDObject* skeleton);
    template <class Skeleton>
    void addPlain(const CStrPP& name, ItemId id, enumDDObjectKind kind);

    IAttributeCalculationHost* host_ = nullptr;
    ItemBuilder builderTable_[kItemTableSize];
    CDDDefinition* definitionTable_[kItemTableSize];
    // Counts attach and detach, so that an answer can be told from one of a
    // host that was replaced while it answered.
    unsigned attachments_ = 0;
    // The requests in progress, the outermost included.
    int requests_ = 0;
    // Definitions replaced while an outer request was in progress, deleted
    // when the outermost request ends.
    std::vector<std::unique_ptr<CDDDefinition>> replaced_;
    // The builder runs in progress, the innermost first.
    Build* builds_ = nullptr;
};
