// Method items: the row of each of the 48 methods (its attributes and its
// body), the builder that applies a row, and what method builders share.
#pragma once

#include <span>
#include <string_view>

#include "calc/calculation.h"
#include "calc/item_id.h"
#include "methods/method_run.h"

// Clears the method class flags 2, 15, 14, 9, 10, 11, 16, 13, 18, 12, in this
// order (the numbers of the variable classes).
void resetMethodClass(CDDMethodClass* flags);

// An entry that does more than run its body (it prepares the body's input).
using MethodEntry = int (*)(const MethodCall& call);

struct MethodRow {
    ItemId id = 0;
    enumDDAccessType access = accessOffline;
    enumDDMethodClass flag = methodClassFlag14;
    // Set once, directly to the text; an unlabelled method gets "".
    const char* label = "";
    // Null: no help call.
    const char* help = nullptr;
    // The order in which the builder sets the attributes: A access, C class
    // (reset, then the flag), L label, H help. Validity and the attributes'
    // availability follow.
    std::string_view order = "ACL";
    // The statements; null for a method without statements.
    void (*body)(MethodRun&) = nullptr;
    // Null: the entry runs `body` in the frame.
    MethodEntry entry = nullptr;
};

CDDObject* buildMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                       const MethodRow& row);
