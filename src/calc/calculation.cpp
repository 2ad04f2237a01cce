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

CAttributeCalculation::Request::~Request() {
    // The host's operations have all returned: nothing lent is held any
    // more.
    if (--calc_.requests_ == 0) calc_.replaced_.clear();
}

CAttributeCalculation::Build::Build(CAttributeCalculation& calc, const CDDObject& object)
    : calc_(calc), object_(&object), outer_(calc.builds_) {
    for (Build* run = outer_; run != nullptr; run = run->outer_)
        if (run->object_ == object_) run->interrupted_ = true;
    calc_.builds_ = this;
}

// Runs end in the reverse order of their beginning: each is a call inside
// the one it interrupted.
CAttributeCalculation::Build::~Build() { calc_.builds_ = outer_; }

void CAttributeCalculation::attach(IAttributeCalculationHost* host) {
    host_ = host;
    ++attachments_;
    fillBuilderTable();
    afterAttach();
}

bool CAttributeCalculation::isAvailable() { return true; }

void CAttributeCalculation::detach() {
    host_ = nullptr;
    ++attachments_;
}

AttributeServer* CAttributeCalculation::server() const {
    if (host_ == nullptr) return nullptr;
    const unsigned attachment = attachments_;
    AttributeServer* server = host_->getServer();
    return attachment == attachments_ ? server : nullptr;
}

ErrorLog* CAttributeCalculation::errorLog() const {
    if (host_ == nullptr) return nullptr;
    const unsigned attachment = attachments_;
    ErrorLog* log = host_->getErrorLog();
    return attachment == attachments_ ? log : nullptr;
}

std::unique_ptr<MethodContext> CAttributeCalculation::newMethodContext(CalculationContext context) const {
    if (host_ == nullptr) return nullptr;
    const unsigned attachment = attachments_;
    std::unique_ptr<MethodContext> made(host_->createMethodContext(context));
    // A context of a host that is gone from the module is the module's to
    // delete, and serves no run.
    if (attachment != attachments_) made.reset();
    return made;
}

void CAttributeCalculation::fillBuilderTable() {
    const ItemBuilder* builders = itemBuilders();
    for (int k = 1; k < kItemTableSize; ++k) builderTable_[k] = builders[k];
}

CDDObject* CAttributeCalculation::calculateAttributes(CalculationContext context, CDDObject* object) {
    // No object, an object without a definition, identifiers outside the
    // catalogue, and any request while no host is attached have no builder
    // to run: the object comes back unchanged.
    if (object == nullptr || object->getcDefinition() == nullptr) return object;
    ItemId id = object->getcDefinition()->getID();
    if (!isItemId(id) || host_ == nullptr) return object;
    const ItemBuilder build = builderTable_[id];
    if (build.empty()) return object;
    Request request(*this);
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
    AttributeServer* server = this->server();
    // The definition as it is after getServer, which may have defined the
    // items anew.
    if (server == nullptr || definitionTable_[variable] == nullptr) return nullptr;
    return server->getVariableValue(context, definitionTable_[variable]);
}
