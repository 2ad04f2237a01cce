// The module's information interface, in slot order.
#pragma once

#include "ddmodel/strpp.h"

// The host reaches these functions by their position in the virtual table, numbered on the right
// with the destructor at 0. A declaration inserted or moved shifts every later slot, so new ones
// belong after slot 23.
class IModuleInformation {
public:
    // Virtual, so deleting the object that GetInformation hands out through this interface runs
    // the module's own destructor.
    virtual ~IModuleInformation() = default;                   // 0
    virtual int getInfoNumber1() = 0;                          // 1
    virtual int getManufacturerId() = 0;                       // 2
    virtual int getInfoNumber3() = 0;                          // 3
    virtual int getBitmapId() = 0;                             // 4
    // Text answers come back as CStrPP by value. A copy shares its block with the source through
    // the reference count instead of copying the characters, and constant texts carry no count at
    // all.
    virtual CStrPP getVendorName() = 0;                        // 5
    virtual int getIdentNumber() = 0;                          // 6
    virtual int getIconId() = 0;                               // 7
    virtual int getSecondBitmapId() = 0;                       // 8
    virtual CStrPP getDeviceDescription() = 0;                 // 9
    virtual CStrPP getDeviceType() = 0;                        // 10
    virtual int getInfoNumber11() = 0;                         // 11
    virtual CStrPP getHelpFileName() = 0;                      // 12
    virtual CStrPP getStandardMenuName(int index) = 0;         // 13
    virtual CStrPP getDefinedNameList() = 0;                   // 14
    virtual CStrPP getNamedValue(const CStrPP& name) = 0;      // 15
    virtual CStrPP getSpecialItemName(int index) = 0;          // 16
    virtual CStrPP getModuleBasePath() = 0;                    // 17
    virtual CStrPP getModulePath() = 0;                        // 18
    virtual CStrPP getVersionLabel() = 0;                      // 19
    virtual CStrPP getModuleVersion() = 0;                     // 20
    virtual CStrPP getVersionString2() = 0;                    // 21
    virtual CStrPP getTechnicalDescription() = 0;              // 22
    virtual CStrPP getGenerationDate() = 0;                    // 23
};
