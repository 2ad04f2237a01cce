// Every item family hands its builders to the builder table here.
#pragma once

#include "calc/builder_table.h"

void addFamilyBuilders(BuilderTableFiller& table);
