// defineTransactions: tells the host, for every command, which variables its
// request sends and its reply returns. The variables come from the same rows
// that the command builders apply; constant data items travel with no
// variable and are left out.
#include <memory>

#include "calc/calculation.h"
#include "items/common/command_table.h"

namespace {

std::unique_ptr<CDDDefinitionSet> variablesOf(const CAttributeCalculation& calc, std::span<const DataItemRow> items) {
    auto set = std::make_unique<CDDDefinitionSet>();
    for (const DataItemRow& item : items)
        if (!item.isConstant) set->Insert(*calc.definition(item.variable));
    return set;
}

}  // namespace

void CAttributeCalculation::defineTransactions() {
    forEachCommandRow([this](const CommandRow& row) {
        auto reference = std::make_unique<CDDTransactionRef>(0, *definitionTable_[row.id]);
        auto request = variablesOf(*this, row.requestItems());
        auto reply = variablesOf(*this, row.replyItems());
        if (AttributeServer* server = this->server()) server->registerRequest(reference.get(), request.get());
        if (AttributeServer* server = this->server()) server->registerReply(reference.get(), reply.get());
        // Deleted in the order request, reply, reference.
        request.reset();
        reply.reset();
    });
}
