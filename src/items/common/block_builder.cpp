/*
 * Fills a block item from its BlockRow: first its type, then its number, then its kind. The number
 * is chosen from current values when the row's choice is present, else it is the row's fixed
 * number. An object that is not a block passes through unchanged.
 */
#include "items/common/block_builder.h"

#include "items/common/value_reads.h"

CDDObject* buildBlock(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                      const BlockRow& row) {
    auto* block = dynamic_cast<CDDBlock*>(object);
    if (block == nullptr) return object;
    TempObjectList temps;
    block->putType(row.type);
    if (row.numberChoice.present()) {
        ValueReads reads(calc, context, temps);
        block->putNumber(row.numberChoice.choose(reads));
    } else {
        block->putNumber(row.number);
    }
    block->putBlockKind(blockKind0);
    block->putAttributesAvailable(true);
    return object;
}
