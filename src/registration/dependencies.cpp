// defineDependencies: tells the host, for every variable, which items to
// compute anew when the variable's value changes.
#include <memory>

#include "calc/calculation.h"
#include "registration/dependency_table.h"

void CAttributeCalculation::defineDependencies() {
    // One server serves all registrations of this pass while the host stays
    // attached. A host that detaches during a registration gets no more; a
    // host attached in its place is asked for its server.
    unsigned attachment = attachments_;
    AttributeServer* server = this->server();
    for (const DependencyRow& row : kDependencyTable) {
        if (attachment != attachments_) {
            attachment = attachments_;
            server = this->server();
        }
        if (server == nullptr) continue;
        auto dependents = std::make_unique<CDDDefinitionSet>();
        for (ItemId dependent : row.dependents) dependents->Insert(*definitionTable_[dependent]);
        server->registerDependents(definitionTable_[row.variable], dependents.get());
    }
}
