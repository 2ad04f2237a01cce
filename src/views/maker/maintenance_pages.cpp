// The maintenance view of the PA-profile parameters: its online tab pages,
// which mark a fixed set of entries read-only, the empty certificates page
// and the two offline profile roots.
#include "calc/item_ids.h"
#include "items/families.h"
#include "views/maker/ai_block_views.h"
#include "views/texts.h"

namespace {

using namespace item;
using views::AiBlockViews;

// The maintenance pages of one analog-input block, online, placed last. They
// borrow the specialist batch and interface pages, and every block page
// carries block 1's label.
template <const AiBlockViews& B>
struct MaintenanceBlockPages {
    static constexpr auto block = [] {
        if constexpr (B.shortMaintenancePage)
            return std::to_array<MenuItemRow>({
                {B.st_rev}, readOnly(B.pv_ftime), {B.tab_m_pv_range}, {B.tab_m_outscale}, {B.tab_m_limits},
                {B.tab_s_interface},
            });
        else
            return std::to_array<MenuItemRow>({
                {B.st_rev}, readOnly(B.channel), readOnly(B.out_unit), readOnly(B.out_unit_text),
                readOnly(B.pv_ftime), {B.tab_s_batch}, {B.tab_m_pv_range}, {B.tab_m_outscale}, {B.tab_m_limits},
                {B.tab_m_FSafe}, {B.tab_s_interface},
            });
    }();
    static constexpr MenuItemRow pvRange[] = {readOnly(B.pv_lower_range_value), readOnly(B.pv_upper_range_value)};
    static constexpr MenuItemRow outScale[] = {readOnly(B.out_lower_range_value), readOnly(B.out_upper_range_value)};
    static constexpr MenuItemRow limits[] = {
        readOnly(B.lo_lo_lim), readOnly(B.lo_lim), readOnly(B.hi_lim), readOnly(B.hi_hi_lim), readOnly(B.alarm_hys),
    };
    static constexpr MenuItemRow failSafe[] = {readOnly(B.FSafeType), readOnly(B.FSafeValue)};

    static constexpr auto pages = std::to_array<MenuRow>({
        {.id = B.tab_m, .accessPlace = AccessPlace::Last, .label = views::kAiBlock1.label, .items = block},
        {.id = B.tab_m_pv_range, .accessPlace = AccessPlace::Last, .label = views::kProcessValueScaleLabel,
         .items = pvRange},
        {.id = B.tab_m_outscale, .accessPlace = AccessPlace::Last, .label = views::kOutputScaleLabel,
         .items = outScale},
        {.id = B.tab_m_limits, .accessPlace = AccessPlace::Last, .label = views::kOutputLimitsLabel, .items = limits},
    });
    static constexpr auto rows = [] {
        if constexpr (B.shortMaintenancePage)
            return pages;
        else
            return views::joined(pages, std::to_array<MenuRow>({
                                            {.id = B.tab_m_FSafe, .accessPlace = AccessPlace::Last,
                                             .label = views::kFailSafeModeLabel, .items = failSafe},
                                        }));
    }();
};

constexpr MenuItemRow Tab_m_PA_Profil_Online_items[] = {
    {Tab_m_ident_Online}, {Tab_m_input_Online}, {Tab_m_output_Online},
};
constexpr MenuItemRow Tab_m_ident_Online_items[] = {{Tab_m_ident_opunit_Online}, {Tab_m_ident_device_Online}};
constexpr MenuItemRow Tab_m_ident_opunit_Online_items[] = {readOnly(phys_tag_desc), {phys_descriptor}, {phys_message}};
constexpr MenuItemRow Tab_m_ident_device_Online_items[] = {
    {phys_device_man_id}, {phys_device_id}, {phys_device_ser_num}, {phys_software_rev}, {phys_hardware_rev},
    {phys_blk_profile_rev}, {phys_st_rev}, readOnly(phys_ident_number), readOnly(phys_install_date),
};
constexpr MenuItemRow Tab_m_input_Online_items[] = {{Tab_m_trans1_Online}};
constexpr MenuItemRow Tab_m_trans1_Online_items[] = {
    {trans1_sensor_correction_factor}, {trans1_volume_flow_units}, readOnly(trans1_sound_velocity_units),
    {trans1_flow_direction}, {trans1_low_flow_cutoff}, {trans1_measurement_mode}, readOnly(trans1_nominal_size),
    readOnly(trans1_nominal_size_units), readOnly(trans1_volume_flow_lower_limit),
    readOnly(trans1_volume_flow_upper_limit),
};
constexpr MenuItemRow Tab_m_output_Online_items[] = {
    {Tab_m_func1_Online}, {Tab_m_func2_Online}, {Tab_m_func3_Online}, {Tab_m_func11},
};
constexpr MenuItemRow Tab_s_PA_Profil_items[] = {{Tab_s_ident}, {Tab_s_input}, {Tab_s_output}, {Tab_s_certificates}};
constexpr MenuItemRow Tab_m_PA_Profil_items[] = {{Tab_m_ident}, {Tab_m_input}, {Tab_m_output}};
constexpr MenuItemRow Tab_m_func11_Online_items[] = {
    {func11_TOT_st_rev}, readOnly(func11_TOT_channel), readOnly(func11_TOT_unit_tot), readOnly(func11_TOT_mode_tot),
    readOnly(func11_TOT_fail_tot), {Tab_s_func11_tot_batch_info_Online}, {Tab_s_func11_tot_limits_Online},
};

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
        .id = Tab_m_func11_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kAiBlock1.label,
        .items = Tab_m_func11_Online_items,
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
    static constexpr auto kAll = views::joined(kMenus, MaintenanceBlockPages<views::kAiBlock1>::rows,
                                               MaintenanceBlockPages<views::kAiBlock2>::rows,
                                               MaintenanceBlockPages<views::kAiBlock3>::rows);
    return {.name = "maintenance pages", .menus = kAll};
}
