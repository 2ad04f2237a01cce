#include "items/common/command_builder.h"

#include <memory>

#include "calc/temp_object_list.h"

namespace {

void fill(const CAttributeCalculation& calc, CDDDataItemList* list, std::span<const DataItemRow> items) {
    for (const DataItemRow& row : items) {
        CDDDataItem item;
        if (row.isConstant) {
            item.putKind(dataItemConstant);
            item.putConstantValue(CDDCommonVariant(row.constant));
        } else {
            item.putKind(dataItemReference);
            item.getReference()->putDefinition(*calc.definition(row.variable));
            item.putMask(row.mask);
        }
        list->Add(item, -1, -1);
    }
}

}  // namespace

CDDObject* buildCommand(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                        const CommandRow& row) {
    auto* command = dynamic_cast<CDDCommand*>(object);
    if (command == nullptr) return object;
    TempObjectList temps;
    CDDBlock* block = temps.keep(calc.host()->getServer()->getBlock(context, calc.definition(row.block)));
    command->putBlock(*block);
    command->setIndex(new CDDIndex(row.index));
    command->putOperation(row.operation);
    command->setTransactionSet(new CDDTransactionSet);

    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList);
    fill(calc, transaction.getRequest(), row.requestItems());
    transaction.setReply(new CDDDataItemList);
    fill(calc, transaction.getReply(), row.replyItems());
    command->getTransactionSet()->Insert(transaction);

    command->putAttributesAvailable(true);
    return object;
}
