#include "items/common/command_builder.h"

#include <memory>
#include <utility>

#include "calc/temp_object_list.h"

namespace {

void fill(const CAttributeCalculation& calc, CDDDataItemList* list, std::span<const DataItemRow> items) {
    list->reserve(static_cast<int>(items.size()));
    for (const DataItemRow& row : items) {
        CDDDataItem item;
        if (row.isConstant) {
            item.putKind(dataItemConstant);
            item.putConstantValue(CDDCommonVariant(row.constant));
        } else {
            // A variable that is not defined yet (a request before
            // defineItems has completed) is left out.
            const CDDDefinition* definition = calc.definition(row.variable);
            if (definition == nullptr) continue;
            item.putKind(dataItemReference);
            item.getReference()->putDefinition(*definition);
            item.putMask(row.mask);
        }
        list->Add(std::move(item), -1, -1);
    }
}

}  // namespace

CDDObject* buildCommand(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                        const CommandRow& row) {
    auto* command = dynamic_cast<CDDCommand*>(object);
    if (command == nullptr) return object;
    TempObjectList temps;
    // A block the host cannot give leaves the command's block unset. The
    // block's definition is taken after getServer, which may have defined
    // the items anew.
    AttributeServer* server = calc.server();
    CDDDefinition* blockDefinition = calc.definition(row.block);
    CDDBlock* block =
        server != nullptr && blockDefinition != nullptr ? temps.keep(server->getBlock(context, blockDefinition)) : nullptr;
    if (block != nullptr) command->putBlock(*block);
    command->setIndex(new CDDIndex(row.index));
    command->putOperation(row.operation);
    command->setTransactionSet(new CDDTransactionSet);

    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList);
    fill(calc, transaction.getRequest(), row.requestItems());
    transaction.setReply(new CDDDataItemList);
    fill(calc, transaction.getReply(), row.replyItems());
    command->getTransactionSet()->Insert(std::move(transaction));

    command->putAttributesAvailable(true);
    return object;
}
