// BlockBuilder: gives a block item its type, number and block kind.
#pragma once

#include "calc/calculation.h"
#include "calc/item_id.h"

// A block number chosen by the current value of a variable: `then` when the
// value equals `equals`, `otherwise` when it does not.
struct BlockNumberCondition {
    ItemId variable = 0;
    int equals = 0;
    int then = 0;
    int otherwise = 0;
};

struct BlockRow {
    ItemId id = 0;
    enumDDBlockType type = blockTypePhysical;
    int number = 0;
    BlockNumberCondition numberCondition = {};
};

CDDObject* buildBlock(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                      const BlockRow& row);
