// The module's attribute-calculation interface, in slot order: the host calls
// by position, so the order is part of the interface.
//
// Which slot a host calls for which item kind:
//   attributes of an item of any kind (variable, command, menu, method, unit
//   relation, collection, block, ...)
//       any of the 18 calculateAttributesN slots (5 to 13, 15, 18 to 22, 24
//       to 26). They are one operation: the module takes the item from the
//       object's definition (its ItemId); neither the slot nor the object's
//       class or kind plays a part, so a host may keep whatever assignment of
//       slots to kinds its frame uses. The reference host calls
//       calculateAttributes5 for every kind. The object comes back filled
//       (the very object passed in); one whose ItemId is not one of the
//       module's items comes back unchanged.
//   validity of a menu          calculateMenuValidity (14)
//   validity of a method        calculateMethodValidity (16)
//   validity of a variable      calculateVariableValidity (23)
//   a run of a method           executeMethod (17)
// defineItems (4) runs once, after attach (1) and before any of these.
#pragma once

#include "dtm/host.h"

class IAttributeCalculation {
public:
    virtual ~IAttributeCalculation() = default;                                        // 0
    virtual void attach(IAttributeCalculationHost* host) = 0;                          // 1
    virtual bool isAvailable() = 0;                                                    // 2
    virtual void detach() = 0;                                                         // 3
    virtual void defineItems() = 0;                                                    // 4
    virtual CDDObject* calculateAttributes5(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes6(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes7(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes8(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes9(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes10(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes11(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes12(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes13(CalculationContext context, CDDObject* object) = 0;
    virtual bool calculateMenuValidity(CalculationContext context, CDDObject* object) = 0;           // 14
    virtual CDDObject* calculateAttributes15(CalculationContext context, CDDObject* object) = 0;
    virtual bool calculateMethodValidity(CalculationContext context, CDDObject* object) = 0;         // 16
    virtual int executeMethod(CalculationContext context, CDDObject* method, void* hostData,
                              bool suppressAbort) = 0;                                            // 17
    virtual CDDObject* calculateAttributes18(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes19(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes20(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes21(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes22(CalculationContext context, CDDObject* object) = 0;
    virtual bool calculateVariableValidity(CalculationContext context, CDDObject* object) = 0;       // 23
    virtual CDDObject* calculateAttributes24(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes25(CalculationContext context, CDDObject* object) = 0;
    virtual CDDObject* calculateAttributes26(CalculationContext context, CDDObject* object) = 0;
};
