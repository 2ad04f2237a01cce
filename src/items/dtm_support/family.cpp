/*
 * Hands the DTM support variable and command rows in as one family.
 */
#include "items/dtm_support/rows.h"

Family dtmSupportFamily() {
    return {.name = "standard DTM support", .variables = dtmSupportVariables(), .commands = dtmSupportCommands()};
}
