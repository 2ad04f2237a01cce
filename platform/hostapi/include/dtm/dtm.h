// Everything a host integrator includes: the object model, the host
// interfaces, the module's interfaces and its exported functions.
#pragma once

#include "ddmodel/ddmodel.h"
#include "dtm/attribute_calculation.h"
#include "dtm/host.h"
#include "dtm/module.h"
#include "dtm/module_information.h"
