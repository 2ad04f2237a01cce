// defineItems: makes every item of the catalogue known to the module (its
// definition) and to the host (a skeleton object registered with the
// attribute server), kind by kind in ascending ItemId.
#include <memory>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"

void CAttributeCalculation::defineItems() {
    // Every registration goes through the host; without one there is nobody
    // to tell, and the definitions stay as they are.
    if (host_ == nullptr) return;
    Request request(*this);
    defineVariableLists();
    defineBlocks();
    defineConnections();
    defineItemArrays();
    defineArrays();
    defineRecords();
    defineVariables();
    defineCommands();
    defineMenus();
    defineMethods();
    defineCollections();
    defineRelations();
    defineResponseCodes();
    defineTransactions();
    defineDependencies();
}

namespace {

// Calls `add` for every catalogue row of `kind`, in ascending ItemId.
template <class Add>
void forEachOfKind(enumDDObjectKind kind, Add add) {
    for (int k = 1; k < kItemTableSize; ++k) {
        const CatalogueRow& row = kItemCatalogue[k];
        if (row.kind == kind) add(row);
    }
}

// Every item is of a kind that one of the definers below registers; the
// definers of the other kinds have nothing to define.
static_assert(itemCount(objectKindBlock) + itemCount(objectKindVariable) + itemCount(objectKindCommand) +
                      itemCount(objectKindMenu) + itemCount(objectKindMethod) + itemCount(objectKindCollection) +
                      itemCount(objectKindUnit) ==
                  kLastItemId,
              "an item of a kind that defineItems does not register");

}  // namespace

void CAttributeCalculation::defineBlocks() {
    forEachOfKind(objectKindBlock, [this](const CatalogueRow& r) { addBlock(CStrPP(r.name), r.id); });
}

void CAttributeCalculation::defineVariables() {
    forEachOfKind(objectKindVariable,
                  [this](const CatalogueRow& r) { addVariable(CStrPP(r.name), r.id, r.type, r.classMask); });
}

void CAttributeCalculation::defineCommands() {
    forEachOfKind(objectKindCommand, [this](const CatalogueRow& r) { addCommand(CStrPP(r.name), r.id); });
}

void CAttributeCalculation::defineMenus() {
    forEachOfKind(objectKindMenu, [this](const CatalogueRow& r) { addMenu(CStrPP(r.name), r.id); });
}

void CAttributeCalculation::defineMethods() {
    forEachOfKind(objectKindMethod, [this](const CatalogueRow& r) { addMethod(CStrPP(r.name), r.id); });
}

void CAttributeCalculation::defineCollections() {
    forEachOfKind(objectKindCollection, [this](const CatalogueRow& r) { addCollection(CStrPP(r.name), r.id); });
}

void CAttributeCalculation::defineRelations() {
    forEachOfKind(objectKindUnit, [this](const CatalogueRow& r) { addUnit(CStrPP(r.name), r.id); });
}

CDDDefinition& CAttributeCalculation::newDefinition(ItemId id, const CStrPP& name, enumDDObjectKind kind) {
    auto definition = std::make_unique<CDDDefinition>(id, name, kind);
    // A repeated definition run replaces the earlier definition; nothing
    // that was defined is lost or kept twice. A run inside another request
    // (the host called defineItems from one of its operations) may replace
    // a definition that the host holds as an argument of that operation:
    // it stays until the outermost request ends.
    if (definitionTable_[id] != nullptr && requests_ > 1) {
        replaced_.emplace_back();
        replaced_.back().reset(definitionTable_[id]);
    } else {
        delete definitionTable_[id];
    }
    definitionTable_[id] = definition.release();
    return *definitionTable_[id];
}

void CAttributeCalculation::registerSkeleton(CDDObject* skeleton) {
    std::unique_ptr<CDDObject> owned(skeleton);
    // A host without a server cannot take registrations, and a host that
    // detached takes none any more; the module still knows its definitions.
    if (AttributeServer* server = this->server()) server->registerObject(owned.get());
}

template <class Skeleton>
void CAttributeCalculation::addPlain(const CStrPP& name, ItemId id, enumDDObjectKind kind) {
    const CDDDefinition& definition = newDefinition(id, name, kind);
    registerSkeleton(new Skeleton(definition));
}

void CAttributeCalculation::addVariable(CStrPP name, ItemId id, enumDDVariableType type, std::uint32_t classMask) {
    const CDDDefinition& definition = newDefinition(id, name, objectKindVariable);
    auto skeleton = std::make_unique<CDDVariable>(definition);
    skeleton->setTypeInfo(new CDDType(type));
    for (int flag = 0; flag <= 18; ++flag)
        skeleton->getClass()->putClassInfo(static_cast<enumDDVariableClassType>(flag), (classMask >> flag & 1U) != 0);
    registerSkeleton(skeleton.release());
}

void CAttributeCalculation::addBlock(CStrPP name, ItemId id) {
    const CDDDefinition& definition = newDefinition(id, name, objectKindBlock);
    registerSkeleton(new CDDBlock(definition, blockKind0));
}

void CAttributeCalculation::addCommand(CStrPP name, ItemId id) { addPlain<CDDCommand>(name, id, objectKindCommand); }
void CAttributeCalculation::addMenu(CStrPP name, ItemId id) { addPlain<CDDMenu>(name, id, objectKindMenu); }
void CAttributeCalculation::addEditDisplay(CStrPP name, ItemId id) {
    addPlain<CDDEditDisplay>(name, id, objectKindEditDisplay);
}
void CAttributeCalculation::addMethod(CStrPP name, ItemId id) { addPlain<CDDMethod>(name, id, objectKindMethod); }
void CAttributeCalculation::addRefresh(CStrPP name, ItemId id) { addPlain<CDDRefresh>(name, id, objectKindRefresh); }
void CAttributeCalculation::addUnit(CStrPP name, ItemId id) { addPlain<CDDUnit>(name, id, objectKindUnit); }
void CAttributeCalculation::addWriteAsOne(CStrPP name, ItemId id) {
    addPlain<CDDWriteAsOne>(name, id, objectKindWriteAsOne);
}
void CAttributeCalculation::addArray(CStrPP name, ItemId id) { addPlain<CDDArray>(name, id, objectKindArray); }
void CAttributeCalculation::addCollection(CStrPP name, ItemId id) {
    addPlain<CDDCollection>(name, id, objectKindCollection);
}
void CAttributeCalculation::addItemArray(CStrPP name, ItemId id) {
    addPlain<CDDItemArray>(name, id, objectKindItemArray);
}
void CAttributeCalculation::addConnection(CStrPP name, ItemId id) {
    addPlain<CDDConnection>(name, id, objectKindConnection);
}
void CAttributeCalculation::addRecord(CStrPP name, ItemId id) { addPlain<CDDRecord>(name, id, objectKindRecord); }
void CAttributeCalculation::addVariableList(CStrPP name, ItemId id) {
    addPlain<CDDVariableList>(name, id, objectKindVariableList);
}
void CAttributeCalculation::addResponseCodes(CStrPP name, ItemId id) {
    addPlain<CDDResponseCodes>(name, id, objectKindResponseCodes);
}
