// The information object: every answer, the tables by index, and the
// ownership of what it hands out.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dtm/module.h"
#include "module/information.h"

namespace {

// The caller owns the object that GetInformation returns, so it is held in a unique_ptr. EXPECT is
// used rather than ASSERT, because ASSERT can only be used in a function that returns void.
std::unique_ptr<IModuleInformation> newInformation() {
    std::unique_ptr<IModuleInformation> info(GetInformation());
    EXPECT_NE(info, nullptr);
    return info;
}

// Each row pairs a member-function pointer with its expected answer, so that one object answers
// every slot in turn.
TEST(ModuleInformation, NumberSlotsAnswerTheirConstants) {
    struct Row {
        const char* slot;
        int (IModuleInformation::*operation)();
        int expected;
    };
    const Row rows[] = {
        {"getInfoNumber1", &IModuleInformation::getInfoNumber1, 1},
        {"getManufacturerId", &IModuleInformation::getManufacturerId, 17},
        {"getInfoNumber3", &IModuleInformation::getInfoNumber3, 101},
        {"getBitmapId", &IModuleInformation::getBitmapId, 103},
        {"getIdentNumber", &IModuleInformation::getIdentNumber, 0x152F},
        {"getIconId", &IModuleInformation::getIconId, 102},
        {"getSecondBitmapId", &IModuleInformation::getSecondBitmapId, 104},
        {"getInfoNumber11", &IModuleInformation::getInfoNumber11, 11},
    };
    auto info = newInformation();
    // The parentheses around ->* are needed because the call operator binds more tightly than ->*.
    for (const Row& row : rows) EXPECT_EQ((info.get()->*row.operation)(), row.expected) << row.slot;
}

// Text slots return a CStrPP, which is compared as a std::string through str().
TEST(ModuleInformation, TextSlotsAnswerTheirConstants) {
    struct Row {
        const char* slot;
        CStrPP (IModuleInformation::*operation)();
        const char* expected;
    };
    const Row rows[] = {
        {"getVendorName", &IModuleInformation::getVendorName, "Varnholt"},
        {"getDeviceDescription", &IModuleInformation::getDeviceDescription,
         "Tarsival Flow / 61 / PA / V2.00.01...V2.02.02"},
        {"getDeviceType", &IModuleInformation::getDeviceType, "Flow (Ultrasonic)"},
        {"getHelpFileName", &IModuleInformation::getHelpFileName, "MGXVQPB152F0101.html"},
        {"getDefinedNameList", &IModuleInformation::getDefinedNameList, ""},
        {"getVersionLabel", &IModuleInformation::getVersionLabel, "Version:"},
        {"getModuleVersion", &IModuleInformation::getModuleVersion, "1.5.153.348"},
        {"getVersionString2", &IModuleInformation::getVersionString2, "1.0.1"},
        {"getTechnicalDescription", &IModuleInformation::getTechnicalDescription, "1:17;5423,1,1"},
        {"getGenerationDate", &IModuleInformation::getGenerationDate, "Wed Oct 21 17:30:30 2015"},
    };
    auto info = newInformation();
    for (const Row& row : rows) EXPECT_EQ((info.get()->*row.operation)().str(), row.expected) << row.slot;
}

// The table covers 0 to 15 and 10001 to 10007. Gaps within those ranges, and indices outside them
// such as -1, 16, 10000 and 10008, give an empty name rather than a failure. Both 14 and 10007
// give the same trend menu name.
TEST(ModuleInformation, StandardMenuNamesByIndex) {
    std::vector<std::pair<int, const char*>> rows = {
        {0, "download_variables"},
        {1, "upload_variables"},
        {2, "DTM_online_root_menu"},
        {3, ""},
        {4, "DTM_offline_root_menu"},
        {5, ""},
        {6, "DTM_observe_menu"},
        {7, ""},
        {8, "DTM_simulation_menu"},
        {9, "DTM_diagnosis_menu"},
        {10, ""},
        {11, ""},
        {12, ""},
        {13, ""},
        {14, "DTM_trend_menu"},
        {15, "__MGX__CommunicationMenu"},
        {10001, ""},
        {10002, ""},
        {10003, "DTM_reset_menu"},
        {10004, "DTM_unLock_menu"},
        {10005, ""},
        {10006, ""},
        {10007, "DTM_trend_menu"},
        {-1, ""},
        {16, ""},
        {10000, ""},
        {10008, ""},
    };
    auto info = newInformation();
    for (const auto& [index, name] : rows) EXPECT_EQ(info->getStandardMenuName(index).str(), name) << "index " << index;
}

// Only indices 0 to 2 have names; -1 and 3 give an empty name.
TEST(ModuleInformation, SpecialItemNamesByIndex) {
    const std::pair<int, const char*> rows[] = {
        {-1, ""},
        {0, "__MGX__CommunicationMenu"},
        {1, "__MGX__BusAddress"},
        {2, "phys_tag_desc"},
        {3, ""},
    };
    auto info = newInformation();
    for (const auto& [index, name] : rows) EXPECT_EQ(info->getSpecialItemName(index).str(), name) << "index " << index;
}

TEST(ModuleInformation, NameValueTableHoldsNoPair) {
    auto info = newInformation();
    EXPECT_EQ(info->getDefinedNameList().str(), "");
    // The table has no pairs, so every lookup, including one with an empty name, gives an empty
    // text.
    for (const char* name : {"", "DLLPATH", "Description", "x"})
        EXPECT_EQ(info->getNamedValue(CStrPP(name)).str(), "") << "name '" << name << "'";
}

TEST(ModuleInformation, PathsAreThoseRecordedAtLoad) {
    // The start-up ran before main: the program's own file, long names.
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    auto info = newInformation();
    EXPECT_EQ(info->getModulePath().str(), self);
    // Only the file name's extension is cut (this program's name has none).
    const auto dot = self.rfind('.');
    const auto slash = self.rfind('/');
    EXPECT_EQ(info->getModuleBasePath().str(),
              dot == std::string::npos || dot < slash ? self : self.substr(0, dot));
}

// Each GetInformation call gives a separate object. Changing the texts it returned must not change
// later answers, and destroying one object must leave the other working.
TEST(ModuleInformation, TextsAreTheCallersOwnCopiesAndObjectsAreIndependent) {
    std::unique_ptr<IModuleInformation> first(GetInformation());
    std::unique_ptr<IModuleInformation> second(GetInformation());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());

    CStrPP vendor = first->getVendorName();
    vendor += " changed";
    CStrPP path = first->getModulePath();
    // Saved before the local copy is overwritten, so the next answer can be compared against it.
    const CStrPP pathBefore = path;
    path = "elsewhere";
    CStrPP menu = first->getStandardMenuName(14);
    menu += "x";
    EXPECT_EQ(first->getVendorName().str(), "Varnholt");
    EXPECT_EQ(first->getModulePath(), pathBefore);
    EXPECT_EQ(first->getStandardMenuName(14).str(), "DTM_trend_menu");

    // Deletes the first object before the second is asked, so the second must not depend on it.
    first.reset();
    EXPECT_EQ(second->getVendorName().str(), "Varnholt");
    EXPECT_EQ(second->getModulePath(), pathBefore);
    EXPECT_EQ(second->getStandardMenuName(10007).str(), "DTM_trend_menu");
}

}  // namespace
