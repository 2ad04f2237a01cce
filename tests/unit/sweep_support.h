// What the whole-module sweeps share: the attributes of an object as text,
// and the validity operation of an item's kind.
#pragma once

#include <string>

#include "dtm/dtm.h"

namespace test {

inline std::string describe(const CDDObject& object) {
    JsonWriter out;
    out.beginObject();
    object.describe(out);
    out.endObject();
    return out.take();
}

inline bool hasValidity(enumDDObjectKind kind) {
    return kind == objectKindVariable || kind == objectKindMenu || kind == objectKindMethod;
}

// The validity operation of the object's kind (variable, menu or method).
inline bool validity(IAttributeCalculation& calc, CalculationContext context, CDDObject* object) {
    switch (object->getcDefinition()->getKind()) {
        case objectKindVariable: return calc.calculateVariableValidity(context, object);
        case objectKindMenu: return calc.calculateMenuValidity(context, object);
        default: return calc.calculateMethodValidity(context, object);
    }
}

}  // namespace test
