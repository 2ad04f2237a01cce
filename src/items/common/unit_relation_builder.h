// UnitRelationBuilder: gives a unit relation its unit variable and the
// variables the host re-reads when that unit changes, driven by the
// relation's row.
#pragma once

#include <span>

#include "calc/calculation.h"
#include "calc/item_id.h"
#include "items/common/condition.h"

struct UnitRelationRow {
    ItemId id = 0;
    ItemId unitVariable = 0;
    // When present, the unit variable follows current values instead.
    Choice<ItemId> unitChoice = {};
    std::span<const ItemId> reread = {};
};

CDDObject* buildUnitRelation(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                             const UnitRelationRow& row);
