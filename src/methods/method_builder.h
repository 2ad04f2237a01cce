// What method builders share.
#pragma once

#include "ddmodel/ddmodel.h"

// Clears the method class flags 2, 15, 14, 9, 10, 11, 16, 13, 18, 12, in this
// order (the numbers of the variable classes).
void resetMethodClass(CDDMethodClass* flags);
