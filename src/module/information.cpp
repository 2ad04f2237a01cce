// The module's information object and GetInformation.
#include "module/information.h"

#include <iterator>
#include <new>

#include "dtm/module.h"
#include "module/module_texts.h"

namespace {

// Item names of the standard menus by index; every other index has none.
struct StandardMenu {
    // The index a caller asks for. The indices are sparse, and an index missing from the table has
    // no menu name.
    int index;
    const char* name;
};
// The indices are unique, but a name may repeat: DTM_trend_menu is answered for both 14 and 10007.
constexpr StandardMenu kStandardMenus[] = {
    {.index = 0, .name = "download_variables"},
    {.index = 1, .name = "upload_variables"},
    {.index = 2, .name = "DTM_online_root_menu"},
    {.index = 4, .name = "DTM_offline_root_menu"},
    {.index = 6, .name = "DTM_observe_menu"},
    {.index = 8, .name = "DTM_simulation_menu"},
    {.index = 9, .name = "DTM_diagnosis_menu"},
    {.index = 14, .name = "DTM_trend_menu"},
    {.index = 15, .name = "__MGX__CommunicationMenu"},
    {.index = 10003, .name = "DTM_reset_menu"},
    {.index = 10004, .name = "DTM_unLock_menu"},
    {.index = 10007, .name = "DTM_trend_menu"},
};

// Names of the special items by index 0, 1, 2.
constexpr const char* kSpecialItems[] = {
    "__MGX__CommunicationMenu",
    "__MGX__BusAddress",
    "phys_tag_desc",
};

// The name/value table: pairs up to the first one with an empty name. This
// module's table holds no pair, only the end mark.
struct NamedValue {
    // An empty name ends the table, so it must stay the last entry.
    const char* name;
    // A pair whose value is empty is left out of getDefinedNameList, but getNamedValue still finds
    // it.
    const char* value;
};
// With only the end mark, both loops stop before their first step. getDefinedNameList then returns
// an empty string, and getNamedValue returns one for every name.
constexpr NamedValue kNamedValues[] = {
    {.name = "", .value = ""},
};

}  // namespace

CModuleInformation::~CModuleInformation() = default;

// Fixed answers compiled into the module; no device or file is consulted.
int CModuleInformation::getInfoNumber1() { return 1; }
int CModuleInformation::getManufacturerId() { return 17; }
int CModuleInformation::getInfoNumber3() { return 101; }
int CModuleInformation::getBitmapId() { return 103; }
CStrPP CModuleInformation::getVendorName() { return moduletext::vendorName; }
int CModuleInformation::getIdentNumber() { return 5423; }
int CModuleInformation::getIconId() { return 102; }
int CModuleInformation::getSecondBitmapId() { return 104; }
CStrPP CModuleInformation::getDeviceDescription() { return moduletext::deviceDescription; }
CStrPP CModuleInformation::getDeviceType() { return moduletext::deviceType; }
int CModuleInformation::getInfoNumber11() { return 11; }
CStrPP CModuleInformation::getHelpFileName() { return moduletext::helpFileName; }

// A linear search where the first matching index wins. For example, index 3 gives an empty CStrPP
// and index 15 gives __MGX__CommunicationMenu.
CStrPP CModuleInformation::getStandardMenuName(int index) {
    for (const StandardMenu& menu : kStandardMenus) {
        if (menu.index == index) return CStrPP(menu.name);
    }
    return CStrPP();
}

// Joins the names of the pairs that have values, with commas and no trailing separator. For pairs
// a=1, b= and c=2 it gives "a,c".
CStrPP CModuleInformation::getDefinedNameList() {
    CStrPP names;
    for (const NamedValue* pair = kNamedValues; pair->name[0] != '\0'; ++pair) {
        if (pair->value[0] == '\0') continue;
        if (!names.IsEmpty()) names += ",";
        names += pair->name;
    }
    return names;
}

// An exact CStrPP comparison. An absent name and a name whose value is empty both return an empty
// string, so callers cannot tell them apart.
CStrPP CModuleInformation::getNamedValue(const CStrPP& name) {
    for (const NamedValue* pair = kNamedValues; pair->name[0] != '\0'; ++pair) {
        if (CStrPP(pair->name) == name) return CStrPP(pair->value);
    }
    return CStrPP();
}

CStrPP CModuleInformation::getSpecialItemName(int index) {
    // The lower bound rejects negative indices, so only 0, 1 and 2 reach the array.
    if (index < 0 || index >= static_cast<int>(std::size(kSpecialItems))) return CStrPP();
    return CStrPP(kSpecialItems[index]);
}

CStrPP CModuleInformation::getModuleBasePath() { return moduleBasePath; }
CStrPP CModuleInformation::getModulePath() { return modulePath; }
CStrPP CModuleInformation::getVersionLabel() { return moduletext::versionLabel; }
CStrPP CModuleInformation::getModuleVersion() { return moduletext::moduleVersion; }
CStrPP CModuleInformation::getVersionString2() { return moduletext::versionString2; }
CStrPP CModuleInformation::getTechnicalDescription() { return moduletext::technicalDescription; }
CStrPP CModuleInformation::getGenerationDate() { return moduletext::generationDate; }

// Returns a new object, or null when allocation fails, because the nothrow form of new never
// throws.
extern "C" __attribute__((visibility("default"))) IModuleInformation* GetInformation() {
    return new (std::nothrow) CModuleInformation;
}
