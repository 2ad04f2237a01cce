// defineDependencies: tells the host, for every variable, which items to
// compute anew when the variable's value changes.
#include <memory>

#include "calc/calculation.h"
#include "registration/dependency_table.h"

void CAttributeCalculation::defineDependencies() {
    // One server serves all registrations of this pass.
    AttributeServer* server = host_->getServer();
    if (server == nullptr) return;
    for (const DependencyRow& row : kDependencyTable) {
        auto dependents = std::make_unique<CDDDefinitionSet>();
        for (ItemId dependent : row.dependents) dependents->Insert(*definitionTable_[dependent]);
        server->registerDependents(definitionTable_[row.variable], dependents.get());
    }
}
