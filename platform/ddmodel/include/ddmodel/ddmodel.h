// The device-description object model: every class that the module and its
// hosts exchange.
#pragma once

#include "ddmodel/attributes.h"
#include "ddmodel/base.h"
#include "ddmodel/calls.h"
#include "ddmodel/definition.h"
#include "ddmodel/json.h"
#include "ddmodel/objects.h"
#include "ddmodel/strpp.h"
#include "ddmodel/variant.h"
