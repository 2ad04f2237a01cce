// BlockBuilder: gives a block item its type, number and block kind.
#pragma once

#include "calc/calculation.h"
#include "calc/item_id.h"
#include "items/common/condition.h"

struct BlockRow {
    ItemId id = 0;
    enumDDBlockType type = blockTypePhysical;
    int number = 0;
    // When present, the number follows current values instead.
    Choice<int> numberChoice = {};
};

CDDObject* buildBlock(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                      const BlockRow& row);
