/*
 * Applies a method row to a method object: the steps of the row's order set access, class, label
 * and help, and only after all of them validity is calculated and the attributes are marked
 * available.
 */
#include "methods/method_builder.h"

void resetMethodClass(CDDMethodClass* flags) {
    // Of these ten flags only the row's flag stays set afterwards, since the class step clears all
    // ten before it sets that one.
    for (auto flag : {methodClassFlag2, methodClassFlag15, methodClassFlag14, methodClassDynamic,
                      methodClassDiagnostic, methodClassFlag11, methodClassFlag16, methodClassFlag13,
                      methodClassFlag18, methodClassLocal})
        flags->putClassInfo(flag, false);
}

CDDObject* buildMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                       const MethodRow& row) {
    auto* method = dynamic_cast<CDDMethod*>(object);
    // An object of another class than the item's cannot take a method's
    // attributes; it comes back as it was handed in.
    if (method == nullptr) return object;
    for (MethodStep step : row.order) {
        switch (step) {
            case MethodStep::Access: method->putAccess(row.access); break;
            case MethodStep::Class:
                resetMethodClass(method->getClass());
                method->getClass()->putClassInfo(row.flag, true);
                break;
            case MethodStep::Label: method->putLabel(CStrPP(row.label)); break;
            case MethodStep::Help: method->putHelp(CStrPP(row.help)); break;
        }
    }
    IAttributeCalculation& self = calc;
    // Validity is calculated once every step has run, on an object that already carries the row's
    // access, class and label.
    method->putValidity(self.calculateMethodValidity(context, method));
    method->putAttributesAvailable(true);
    return object;
}
