// An object's attributes as the object model writes them: one JSON object,
// without the item's ItemId, name and kind. What the tests compare objects
// by.
#pragma once

#include <string>

#include "ddmodel/ddmodel.h"
#include "ddmodel/json.h"

namespace test {

inline std::string describe(const CDDObject& object) {
    JsonWriter out;
    out.beginObject();
    object.describe(out);
    out.endObject();
    return out.take();
}

}  // namespace test
