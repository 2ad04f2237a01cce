// executeMethod: runs a method item on the host's builtin services.
#include <cassert>

#include "calc/calculation.h"
#include "items/families.h"
#include "methods/method_builder.h"

MethodIndex::MethodIndex(std::span<const Family> list) {
    ItemPlaces places;
    for (const Family& family : list)
        placeRows(family, &Family::methods, objectKindMethod, places, faults,
                  [this](const MethodRow& row) { rows[row.id] = &row; });
}

namespace {

const MethodRow* methodRow(ItemId id) {
    static const MethodIndex index(families());
    // A fault in the rows is a fault of the device description as compiled.
    assert(index.faults.empty() && "an item family hands in a method row the method index refuses");
    return isItemId(id) ? index.rows[id] : nullptr;
}

}  // namespace

int CAttributeCalculation::executeMethod(CalculationContext context, CDDObject* method, void* hostData,
                                         bool suppressAbort) {
    // No object, or one without a definition, names no method: answered
    // like a negative ItemId, -1 and unreported.
    if (method == nullptr || method->getcDefinition() == nullptr) return -1;
    ItemId id = method->getcDefinition()->getID();
    if (id < 0) return -1;
    Request request(*this);
    if (const MethodRow* row = methodRow(id)) {
        const MethodCall call{*this, context, method, hostData, suppressAbort};
        return row->entry != nullptr ? row->entry(call) : runMethod(call, row->body);
    }
    // Without a host there is no error log to tell.
    if (ErrorLog* log = errorLog()) log->reportError(CStrPP(":   0,  0 : illegal method ID (execute)"));
    return -1;
}
