// The online tab pages of the specialist view of the PA-profile parameters:
// identification, the transducer block as input, the three analog-input
// blocks and the totalizer as outputs, and the certificates.
#include "calc/item_ids.h"
#include "items/families.h"
#include "views/maker/online_tab_pages.h"
#include "views/texts.h"

namespace {

using namespace item;

// The online specialist root lists identification, input, output and certificates, and each of
// them has a row in kMenus below.
constexpr MenuItemRow Tab_s_PA_Profil_Online_items[] = {
    {Tab_s_ident_Online}, {Tab_s_input_Online}, {Tab_s_output_Online}, {Tab_s_certificates_Online},
};
// Identification holds the operation-unit page and then the device page.
constexpr MenuItemRow Tab_s_ident_Online_items[] = {{Tab_s_ident_opunit_Online}, {Tab_s_ident_device_Online}};
// All three operation-unit entries are plain here, whereas the maintenance view makes the tag
// description read-only.
constexpr MenuItemRow Tab_s_ident_opunit_Online_items[] = {{phys_tag_desc}, {phys_descriptor}, {phys_message}};
// The device page lists the same nine identity items as the maintenance view but wraps none of
// them in readOnly.
constexpr MenuItemRow Tab_s_ident_device_Online_items[] = {
    {phys_device_man_id}, {phys_device_id}, {phys_device_ser_num}, {phys_software_rev}, {phys_hardware_rev},
    {phys_blk_profile_rev}, {phys_st_rev}, {phys_ident_number}, {phys_install_date},
};
// The input tab holds only the transducer's page.
constexpr MenuItemRow Tab_s_input_Online_items[] = {{Tab_s_trans1_Online}};
// Only the correction factor, the nominal size and both volume-flow limits are read-only. The flow
// direction is named as a string through memberOf on stdView, as on the standard view's
// system-parameter tab.
constexpr MenuItemRow Tab_s_trans1_Online_items[] = {
    readOnly(trans1_sensor_correction_factor), {trans1_volume_flow_units}, {trans1_sound_velocity_units},
    memberOf(stdView, "trans1_flow_direction"), {trans1_low_flow_cutoff}, {trans1_measurement_mode},
    readOnly(trans1_nominal_size), {trans1_nominal_size_units}, readOnly(trans1_volume_flow_lower_limit),
    readOnly(trans1_volume_flow_upper_limit),
};
// The totalizer's entry is its offline specialist page.
constexpr MenuItemRow Tab_s_output_Online_items[] = {
    {ai_blocks::kBlock1.views.onlineTabs.specialist},
    {ai_blocks::kBlock2.views.onlineTabs.specialist},
    {ai_blocks::kBlock3.views.onlineTabs.specialist},
    {totalizer::kTotalizer.views.tabs.specialist},
};
// The certificates page shows the device certification as a read-only entry.
constexpr MenuItemRow Tab_s_certificates_Online_items[] = {readOnly(phys_device_certification)};

// Every page puts its access, online, after its items.
constexpr auto kMenus = std::to_array<MenuRow>({
    {
        .id = Tab_s_PA_Profil_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kProfileRootLabel,
        .items = Tab_s_PA_Profil_Online_items,
    },
    {
        .id = Tab_s_ident_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kIdentificationLabel,
        .items = Tab_s_ident_Online_items,
    },
    {
        .id = Tab_s_ident_opunit_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kOperationUnitLabel,
        .items = Tab_s_ident_opunit_Online_items,
    },
    {
        .id = Tab_s_ident_device_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kDeviceLabel,
        .items = Tab_s_ident_device_Online_items,
    },
    {
        .id = Tab_s_input_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kInputLabel,
        .items = Tab_s_input_Online_items,
    },
    {
        .id = Tab_s_trans1_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kFlowCh1Label,
        .items = Tab_s_trans1_Online_items,
    },
    {
        .id = Tab_s_output_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kOutputLabel,
        .items = Tab_s_output_Online_items,
    },
    {
        .id = Tab_s_certificates_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kCertificatesLabel,
        .items = Tab_s_certificates_Online_items,
    },
});

}  // namespace

Family specialistPagesFamily() {
    using namespace online_pages;
    // kAll is static, so it lives for the whole program. It appends the specialist pages of blocks
    // 1 to 3 and then the totalizer to this file's rows. Block3Tabs is built with kShortTabs,
    // which differs from kTabs only by setting shortMaintenancePage.
    static constexpr auto kAll = joined(kMenus, Block1Tabs::specialistPages, Block2Tabs::specialistPages,
                                        Block3Tabs::specialistPages, TotalizerTabs::specialistPages);
    return {.name = "specialist pages", .menus = kAll};
}
