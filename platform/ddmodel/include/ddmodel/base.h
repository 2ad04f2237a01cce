// Basic types of the device-description object model.
//
// The model is shared by the attribute-calculation module and by every host
// that loads it. Numbers that the original platform carried as `long` are 32
// bits wide on every platform: ItemIds, masks, enumerator values.
#pragma once

#include <cstdint>

// The model is a shared library; its classes stay visible even where a
// client compiles with hidden visibility.
#define DDMODEL_API __attribute__((visibility("default")))

// The model's `long`: always 32 bits.
using ddlong = std::int32_t;

// Item kinds (enumDDObjectKind).
enum enumDDObjectKind : ddlong {
    objectKindVariable = 0,
    objectKindCommand = 1,
    objectKindMenu = 2,
    objectKindEditDisplay = 3,
    objectKindMethod = 4,
    objectKindRefresh = 5,
    objectKindUnit = 6,
    objectKindWriteAsOne = 7,
    objectKindArray = 8,
    objectKindCollection = 9,
    objectKindItemArray = 10,
    objectKindConnection = 11,
    objectKindBlock = 12,
    objectKindRecord = 13,
    objectKindVariableList = 15,
    objectKindResponseCodes = 18,
};

// Variable types (enumDDVariableType). Only the codes the device description
// uses are named; every other number passes through unchanged.
enum enumDDVariableType : ddlong {
    varTypeFloat = 0,
    varTypeInteger = 2,
    varTypeUnsigned = 3,
    varTypeEnumerated = 4,
    varTypeBitEnumerated = 5,
    varTypeString = 7,
    varType15 = 15,
    varType18 = 18,
};

// Variable class flags (enumDDVariableClassType); values 0 to 18 are used.
enum enumDDVariableClassType : ddlong {
    classFlag2 = 2,
    classDynamic = 9,
    classDiagnostic = 10,
    classFlag11 = 11,
    classLocal = 12,
    classFlag13 = 13,
    classFlag14 = 14,
    classFlag15 = 15,
    classFlag16 = 16,
    classFlag18 = 18,
};

// Method class flags: the same numbers as the variable class flags.
enum enumDDMethodClass : ddlong {
    methodClassFlag2 = 2,
    methodClassDynamic = 9,
    methodClassDiagnostic = 10,
    methodClassFlag11 = 11,
    methodClassLocal = 12,
    methodClassFlag13 = 13,
    methodClassFlag14 = 14,
    methodClassFlag15 = 15,
    methodClassFlag16 = 16,
    methodClassFlag18 = 18,
};

enum enumDDVariableHandlingType : ddlong {
    handlingWrite = 0,
    handlingRead = 1,
};

enum enumDDCommandOperationType : ddlong {
    operationRead = 2,
    operationWrite = 3,
};

enum enumDDDataItemType : ddlong {
    dataItemConstant = 0,
    dataItemReference = 1,
};

enum enumDDBlockType : ddlong {
    blockTypePhysical = 0,
    blockTypeTransducer = 1,
    blockTypeFunction = 2,
};

enum enumDDBlockKind : ddlong {
    blockKind0 = 0,
};

enum enumDDAccessType : ddlong {
    accessOnline = 0,
    accessOffline = 1,
};

enum enumDDMenuItemQualificationType : ddlong {
    qualificationReadOnly = 1,
    qualification3 = 3,
};

// Data-item masks of a PROFIBUS PA status byte.
inline constexpr ddlong statusQualityMask = 0xFC;
inline constexpr ddlong statusLimitMask = 0x03;

class JsonWriter;

// Root of every model class that a caller may delete through a base pointer:
// item objects, definitions and values. A temporary-object list holds these.
class DDMODEL_API CDDRoot {
public:
    CDDRoot() = default;
    CDDRoot(const CDDRoot&) = default;
    CDDRoot& operator=(const CDDRoot&) = default;
    virtual ~CDDRoot();
};
