// The module's information object: what the module is, for the host.
#pragma once

#include "dtm/module_information.h"

// Has no state: every answer is a constant of the module or a copy of one of
// its path strings. Created by GetInformation, owned by the host.
class CModuleInformation : public IModuleInformation {
public:
    ~CModuleInformation() override;
    int getInfoNumber1() override;
    int getManufacturerId() override;
    int getInfoNumber3() override;
    int getBitmapId() override;
    CStrPP getVendorName() override;
    int getIdentNumber() override;
    int getIconId() override;
    int getSecondBitmapId() override;
    CStrPP getDeviceDescription() override;
    CStrPP getDeviceType() override;
    int getInfoNumber11() override;
    CStrPP getHelpFileName() override;
    CStrPP getStandardMenuName(int index) override;
    CStrPP getDefinedNameList() override;
    CStrPP getNamedValue(const CStrPP& name) override;
    CStrPP getSpecialItemName(int index) override;
    CStrPP getModuleBasePath() override;
    CStrPP getModulePath() override;
    CStrPP getVersionLabel() override;
    CStrPP getModuleVersion() override;
    CStrPP getVersionString2() override;
    CStrPP getTechnicalDescription() override;
    CStrPP getGenerationDate() override;
};
