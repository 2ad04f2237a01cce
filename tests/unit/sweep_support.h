// What the whole-module sweeps share: the attributes of an object as text,
// the validity operation of an item's kind, and the requests a sweep repeats
// on a fresh copy of an item's registered object.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dtm/dtm.h"
#include "dtmhost/reference_host.h"
#include "object_json.h"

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

// The text of an object's attributes without its record of calls: what
// the object holds, however many requests filled it.
inline std::string withoutCalls(std::string text) {
    const std::string key = "\"calls\":[";
    const std::size_t begin = text.find(key);
    if (begin == std::string::npos) return text;
    std::size_t end = text.find(']', begin) + 1;
    if (end < text.size() && text[end] == ',') ++end;
    text.erase(begin, end - begin);
    return text;
}

// Names the object a request works on while the request runs (for a host
// that calls the module again from inside the request); null otherwise.
class InProgress {
public:
    InProgress(CDDObject** slot, CDDObject* object) : slot_(slot) {
        if (slot_ != nullptr) *slot_ = object;
    }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;
    ~InProgress() {
        if (slot_ != nullptr) *slot_ = nullptr;
    }

private:
    CDDObject** slot_;
};

// The attributes of item `id` on a copy of its registered object, as text;
// the object must come back as the same object. `current`, when given,
// names the copy while the request runs.
inline std::string attributesOf(IAttributeCalculation& calc, dtmhost::ReferenceHost& host, ItemId id,
                                CDDObject** current = nullptr) {
    std::unique_ptr<CDDObject> object(host.registered(id)->clone());
    InProgress inProgress(current, object.get());
    EXPECT_EQ(calc.calculateAttributes5(host.context(), object.get()), object.get());
    return describe(*object);
}

// The validity of item `id` on a copy of its registered object, as text.
inline std::string validityOf(IAttributeCalculation& calc, dtmhost::ReferenceHost& host, ItemId id,
                              CDDObject** current = nullptr) {
    std::unique_ptr<CDDObject> object(host.registered(id)->clone());
    InProgress inProgress(current, object.get());
    return validity(calc, host.context(), object.get()) ? "valid" : "invalid";
}

// A copy of method `id`'s registered object with two unnamed parameters, 1
// and 2, for the methods that take parameters.
inline std::unique_ptr<CDDObject> methodWithParameters(dtmhost::ReferenceHost& host, ItemId id) {
    std::unique_ptr<CDDObject> object(host.registered(id)->clone());
    for (int k = 1; k <= 2; ++k)
        object->getDefinition()->getNamedParameters()->Add(CDDNamedVariant("", CDDCommonVariant(k)));
    return object;
}

}  // namespace test
