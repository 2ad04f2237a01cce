// executeMethod: runs a method item on the host's builtin services.
#include "calc/calculation.h"
#include "calc/item_catalogue.h"

int CAttributeCalculation::executeMethod(CalculationContext context, CDDObject* method, void* hostData,
                                         bool suppressAbort) {
    (void)context;
    (void)hostData;
    (void)suppressAbort;
    ItemId id = method->getcDefinition()->getID();
    if (id < 0) return -1;
    if (isItemId(id) && kItemCatalogue[id].kind == objectKindMethod) {
        // The method bodies are not part of this module yet.
        return -1;
    }
    if (host_ == nullptr) return -1;
    if (ErrorLog* log = host_->getErrorLog()) log->reportError(CStrPP(":   0,  0 : illegal method ID (execute)"));
    return -1;
}
