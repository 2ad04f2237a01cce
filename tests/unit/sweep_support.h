// What the whole-module sweeps share: the attributes of an object as text,
// and the validity operation of an item's kind.
#pragma once

#include <string>

#include "dtm/dtm.h"

namespace test {

// Whether this build runs under AddressSanitizer, which makes every run many
// times slower: the longest sweeps then take a sample of their positions.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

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
