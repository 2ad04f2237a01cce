// The put and set operations that an item object records while recording is
// on (see CDDObject::recordCalls).
//
// A recorded operation is a small code with the argument that tells calls of
// one operation apart; it holds no pointer, and its name is a text of the
// model library, so a record stays readable after the module that filled it
// is unloaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ddmodel/base.h"

enum class CDDCallCode : std::uint8_t {
    // Texts and access (variables, menus, collections, methods).
    putLabel,
    putHelp,
    putAccess,
    // Menus.
    setMenuItems,
    setPreReadActions,
    setPostReadActions,
    setPreWriteActions,
    setPostWriteActions,
    // Collections.
    setMemberSet,
    // Variables and their type information; methods (class flags, validity).
    putClassInfo,  // argument: the flag; on: its value
    setTypeInfo,
    putConstantUnit,
    putHandling,  // argument: the handling; on: its value
    setPreEditActions,
    setPostEditActions,
    putSize,
    putScalingFactor,
    putDisplayFormat,
    putEditFormat,
    putMaxRangeNo,
    putMinValues,  // argument: the range
    putMaxValues,  // argument: the range
    putDefaultValue,
    putMaxEnumIndex,
    putMaxBitEnumIndex,
    addEnumerator,     // argument: its value
    addBitEnumerator,  // argument: its mask
    addDedicatedValue,
    putValidity,
    // Commands.
    putBlock,
    setIndex,
    putOperation,
    setTransactionSet,
    // Blocks.
    putType,
    putNumber,
    putBlockKind,
    // Unit relations.
    putUnit,
    setReread,
};

struct DDMODEL_API CDDCall {
    CDDCallCode code = CDDCallCode::putLabel;
    bool on = false;
    std::int32_t argument = 0;

    // The operation's name ("putClassInfo"), a text of the model library.
    const char* name() const;
    // The name with the argument where the operation has one:
    // "putClassInfo 14 true", "putHandling read false", "putMinValues 0",
    // "putLabel".
    std::string text() const;

    friend bool operator==(const CDDCall& a, const CDDCall& b) {
        return a.code == b.code && a.on == b.on && a.argument == b.argument;
    }
};

// The operations one object received, in order.
using CDDCallList = std::vector<CDDCall>;

// Appends `call` to `record` when there is one (null: not recording).
DDMODEL_API void recordCall(CDDCallList* record, CDDCall call);

// What links an attribute object (type information, class flags) to the
// record of the object that owns it. A copy of the attribute object, or one
// assigned to, keeps its own link: the owner sets it.
struct CDDRecordLink {
    CDDCallList* record = nullptr;

    CDDRecordLink() = default;
    CDDRecordLink(const CDDRecordLink&) noexcept {}
    CDDRecordLink& operator=(const CDDRecordLink&) noexcept { return *this; }
    void add(CDDCall call) const {
        if (record != nullptr) recordCall(record, call);
    }
};
