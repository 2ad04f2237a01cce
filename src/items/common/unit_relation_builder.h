// UnitRelationBuilder: gives a unit relation its unit variable and the
// variables the host re-reads when that unit changes, driven by the
// relation's row.
#pragma once

#include <span>

#include "calc/calculation.h"
#include "calc/item_id.h"

// A unit variable chosen by the current value of a selector: `then` when the
// selector equals `equals`, else (also when no value comes) `otherwise`.
struct UnitSelection {
    ItemId selector = 0;
    int equals = 0;
    ItemId then = 0;
    ItemId otherwise = 0;
};

struct UnitRelationRow {
    ItemId id = 0;
    ItemId unitVariable = 0;  // 0 when `selection` chooses it
    UnitSelection selection = {};
    std::span<const ItemId> reread = {};
};

CDDObject* buildUnitRelation(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                             const UnitRelationRow& row);
