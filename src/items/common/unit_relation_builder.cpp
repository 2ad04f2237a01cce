/*
 * Fills a unit object's unit and reread definitions from one relation row, picking the unit
 * through the row's choice when present, then marks its attributes available.
 */
#include "items/common/unit_relation_builder.h"

#include <memory>

#include "items/common/value_reads.h"

CDDObject* buildUnitRelation(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                             const UnitRelationRow& row) {
    auto* unit = dynamic_cast<CDDUnit*>(object);
    // Objects that are not units come back unchanged.
    if (unit == nullptr) return object;
    TempObjectList temps;
    ItemId unitVariable = row.unitVariable;
    if (row.unitChoice.present()) {
        ValueReads reads(calc, context, temps);
        // A present choice overrides the row's fixed unit variable, using current values.
        unitVariable = row.unitChoice.choose(reads);
    }
    // Items not defined yet (a request before defineItems has completed)
    // are left out.
    if (const CDDDefinition* definition = calc.definition(unitVariable)) unit->putUnit(*definition);
    // Start from an empty set so the reread list holds only this row's defined variables.
    unit->setReread(std::make_unique<CDDVariableDefinitionSet>().release());
    for (ItemId variable : row.reread)
        if (const CDDDefinition* definition = calc.definition(variable)) unit->getReread()->Insert(*definition);
    unit->putAttributesAvailable(true);
    return object;
}
