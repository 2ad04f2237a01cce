// The maintenance view of the PA-profile parameters: its online tab pages,
// which mark a fixed set of entries read-only, the empty certificates page
// and the two offline profile roots.
#include "calc/item_ids.h"
#include "items/families.h"
#include "views/maker/online_tab_pages.h"
#include "views/texts.h"

namespace {

using namespace item;

// The online maintenance root has three entries (identification, input and output) and no
// certificates entry; each names a page row defined further down in kMenus.
constexpr MenuItemRow Tab_m_PA_Profil_Online_items[] = {
    {Tab_m_ident_Online}, {Tab_m_input_Online}, {Tab_m_output_Online},
};
// Identification splits into the operation-unit page and then the device page.
constexpr MenuItemRow Tab_m_ident_Online_items[] = {{Tab_m_ident_opunit_Online}, {Tab_m_ident_device_Online}};
// Unlike the specialist view's matching list, the tag description here is read-only, while
// descriptor and message are plain entries.
constexpr MenuItemRow Tab_m_ident_opunit_Online_items[] = {readOnly(phys_tag_desc), {phys_descriptor}, {phys_message}};
// Of these nine device entries only the ident number and install date are wrapped in readOnly; the
// specialist device page lists the same nine with none of them read-only.
constexpr MenuItemRow Tab_m_ident_device_Online_items[] = {
    {phys_device_man_id}, {phys_device_id}, {phys_device_ser_num}, {phys_software_rev}, {phys_hardware_rev},
    {phys_blk_profile_rev}, {phys_st_rev}, readOnly(phys_ident_number), readOnly(phys_install_date),
};
// The input tab holds only the transducer's page.
constexpr MenuItemRow Tab_m_input_Online_items[] = {{Tab_m_trans1_Online}};
// Compared with the specialist transducer page, this one leaves the correction factor and flow
// direction as plain entries and makes the sound-velocity units and nominal-size units read-only.
// The nominal size and both volume-flow limits are read-only in both views.
constexpr MenuItemRow Tab_m_trans1_Online_items[] = {
    {trans1_sensor_correction_factor}, {trans1_volume_flow_units}, readOnly(trans1_sound_velocity_units),
    {trans1_flow_direction}, {trans1_low_flow_cutoff}, {trans1_measurement_mode}, readOnly(trans1_nominal_size),
    readOnly(trans1_nominal_size_units), readOnly(trans1_volume_flow_lower_limit),
    readOnly(trans1_volume_flow_upper_limit),
};
// The totalizer's entry is its offline maintenance page.
constexpr MenuItemRow Tab_m_output_Online_items[] = {
    {ai_blocks::kBlock1.views.onlineTabs.maintenance},
    {ai_blocks::kBlock2.views.onlineTabs.maintenance},
    {ai_blocks::kBlock3.views.onlineTabs.maintenance},
    {totalizer::kTotalizer.views.tabs.maintenance},
};
// The offline specialist root has four entries, with certificates last.
constexpr MenuItemRow Tab_s_PA_Profil_items[] = {{Tab_s_ident}, {Tab_s_input}, {Tab_s_output}, {Tab_s_certificates}};
// The offline maintenance root has the same three entries as the online one, again without
// certificates.
constexpr MenuItemRow Tab_m_PA_Profil_items[] = {{Tab_m_ident}, {Tab_m_input}, {Tab_m_output}};
// The online pages put their access after their items; the certificates
// page puts it after its (empty) label, the offline roots first.
constexpr auto kMenus = std::to_array<MenuRow>({
    {
        .id = Tab_m_PA_Profil_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kProfileRootLabel,
        .items = Tab_m_PA_Profil_Online_items,
    },
    {
        .id = Tab_m_ident_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kIdentificationLabel,
        .items = Tab_m_ident_Online_items,
    },
    {
        .id = Tab_m_ident_opunit_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kOperationUnitLabel,
        .items = Tab_m_ident_opunit_Online_items,
    },
    {
        .id = Tab_m_ident_device_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kDeviceLabel,
        .items = Tab_m_ident_device_Online_items,
    },
    {
        .id = Tab_m_input_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kInputLabel,
        .items = Tab_m_input_Online_items,
    },
    {
        .id = Tab_m_trans1_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal",
        .items = Tab_m_trans1_Online_items,
    },
    {
        .id = Tab_m_output_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kOutputLabel,
        .items = Tab_m_output_Online_items,
    },
    {
        .id = Tab_m_certificates,
        .access = accessOffline,
        .accessPlace = AccessPlace::AfterLabel,
        // No label text and no items: the empty label and an empty list.
    },
    {
        .id = Tab_s_PA_Profil,
        .access = accessOffline,
        .label = views::kProfileRootLabel,
        .items = Tab_s_PA_Profil_items,
    },
    {
        .id = Tab_m_PA_Profil,
        .access = accessOffline,
        .label = views::kProfileRootLabel,
        .items = Tab_m_PA_Profil_items,
    },
});

}  // namespace

Family maintenancePagesFamily() {
    using namespace online_pages;
    // kAll has static storage, so it exists for the whole program rather than for one call. It
    // joins this file's rows with the maintenance pages of blocks 1 to 3 and then the totalizer,
    // in that order. Block3Tabs is built with kShortTabs, which sets shortMaintenancePage.
    static constexpr auto kAll = joined(kMenus, Block1Tabs::maintenancePages, Block2Tabs::maintenancePages,
                                        Block3Tabs::maintenancePages, TotalizerTabs::maintenancePages);
    return {.name = "maintenance pages", .menus = kAll};
}
