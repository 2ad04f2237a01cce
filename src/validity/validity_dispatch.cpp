// The three validity operations: each finds the item's condition by ItemId
// and answers it; an ItemId that is not of the operation's kind is reported
// through the host's error log and answered false.
#include <cassert>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "items/common/value_reads.h"
#include "validity/validity_conditions.h"

ConditionTable::ConditionTable(std::span<const ConditionRow> rows) {
    ItemPlaces places;
    auto hasValidity = [](enumDDObjectKind kind) {
        return kind == objectKindVariable || kind == objectKindMethod || kind == objectKindMenu;
    };
    for (const ConditionRow& row : rows) {
        const Refusal refusal = places.take(row.item, hasValidity);
        if (refusal == Refusal::none)
            entries[row.item] = row.condition;
        else
            faults.push_back({refusal, row.item});
    }
}

namespace {

bool dispatch(CAttributeCalculation& calc, CalculationContext context, CDDObject* object, enumDDObjectKind kind,
              const char* errorText) {
    // No object, or one without a definition, names no item: answered like
    // a negative ItemId, false and unreported.
    if (object == nullptr || object->getcDefinition() == nullptr) return false;
    ItemId id = object->getcDefinition()->getID();
    if (id < 0) return false;
    CAttributeCalculation::Request request(calc);
    if (isItemId(id) && kItemCatalogue[id].kind == kind) {
        const Condition& condition = validityConditions()[id];
        // A condition that reads values needs the host; without one only
        // the items that are always valid can answer.
        if (calc.host() == nullptr) return !condition.present();
        TempObjectList temps;
        ValueReads reads(calc, context, temps);
        return condition.holds(reads);
    }
    CStrPP name = object->getcDefinition()->getName();
    CStrPP message(":   0,  0 : ");
    message += errorText;
    message += name;
    // Without a host, or a host without an error log, the error goes
    // unreported.
    if (ErrorLog* log = calc.errorLog()) log->reportError(message);
    return false;
}

}  // namespace

const Condition* validityConditions() {
    static const ConditionTable table(conditionalValidity());
    // A fault in the rows is a fault of the device description as compiled.
    assert(table.faults.empty() && "a validity condition row that the condition table refuses");
    return table.entries;
}

bool CAttributeCalculation::calculateVariableValidity(CalculationContext context, CDDObject* object) {
    return dispatch(*this, context, object, objectKindVariable,
                    "illegal object ID (calculate Variable validity) for object ");
}

bool CAttributeCalculation::calculateMethodValidity(CalculationContext context, CDDObject* object) {
    return dispatch(*this, context, object, objectKindMethod,
                    "illegal object ID (calculate Method validity) for object ");
}

bool CAttributeCalculation::calculateMenuValidity(CalculationContext context, CDDObject* object) {
    return dispatch(*this, context, object, objectKindMenu, "illegal object ID (calculate Menu validity) for object ");
}
