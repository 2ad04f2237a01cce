#include "calc/calculation.h"

#include "calc/builder_table.h"

CAttributeCalculation::CAttributeCalculation() {
    for (int k = 0; k < kItemTableSize; ++k) {
        builderTable_[k] = ItemBuilder{};
        definitionTable_[k] = nullptr;
    }
    host_ = nullptr;
}

CAttributeCalculation::~CAttributeCalculation() {
    for (int k = 0; k < kItemTableSize; ++k) delete definitionTable_[k];
}

void CAttributeCalculation::attach(IAttributeCalculationHost* host) {
    host_ = host;
    fillBuilderTable();
    afterAttach();
}

bool CAttributeCalculation::isAvailable() { return true; }

void CAttributeCalculation::detach() { host_ = nullptr; }

void CAttributeCalculation::fillBuilderTable() {
    const ItemBuilder* builders = itemBuilders();
    for (int k = 1; k < kItemTableSize; ++k) builderTable_[k] = builders[k];
}

CDDObject* CAttributeCalculation::calculateAttributes(CalculationContext context, CDDObject* object) {
    ItemId id = object->getcDefinition()->getID();
    // Identifiers outside the catalogue, and any request while no host is
    // attached, have no builder to run: the object comes back unchanged.
    if (!isItemId(id) || host_ == nullptr) return object;
    const ItemBuilder& build = builderTable_[id];
    if (build.empty()) return object;
    return build(*this, context, object);
}

CDDObject* CAttributeCalculation::calculateAttributes5(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes6(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes7(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes8(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes9(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes10(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes11(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes12(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes13(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes15(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes18(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes19(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes20(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes21(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes22(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes24(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes25(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes26(CalculationContext c, CDDObject* o) { return calculateAttributes(c, o); }

CDDCommonVariant* CAttributeCalculation::readVariableValue(CalculationContext context, ItemId variable) const {
    // Nothing can be read without a host, a server or the variable's
    // definition (before defineItems has defined it).
    if (host_ == nullptr || !isItemId(variable) || definitionTable_[variable] == nullptr) return nullptr;
    AttributeServer* server = host_->getServer();
    if (server == nullptr) return nullptr;
    return server->getVariableValue(context, definitionTable_[variable]);
}
