/*
 * Gathers the totalizer's variables, commands and blocks into one family named "totalizer".
 */
#include "items/families.h"
#include "items/totalizer/totalizer.h"

Family totalizerFamily() {
    return {.name = "totalizer",
            .variables = totalizer::variables(),
            .commands = totalizer::commands(),
            .blocks = totalizer::blocks()};
}
