// The online tab pages of the specialist view of the PA-profile parameters:
// identification, the transducer block as input, the three analog-input
// blocks and the totalizer as outputs, and the certificates.
#include "calc/item_ids.h"
#include "items/families.h"
#include "views/maker/ai_block_views.h"
#include "views/texts.h"

namespace {

using namespace item;
using views::AiBlockViews;

// The seven pages of one analog-input block; no entry is read-only.
template <const AiBlockViews& B>
struct SpecialistBlockPages {
    static constexpr MenuItemRow block[] = {
        {B.st_rev}, {B.channel}, {B.out_unit}, {B.out_unit_text}, {B.pv_ftime}, {B.tab_s_batch}, {B.tab_s_pv_range},
        {B.tab_s_outscale}, {B.tab_s_limits}, {B.tab_s_FSafe}, {B.tab_s_interface},
    };
    static constexpr MenuItemRow batch[] = {{B.batch_id}, {B.batch_unit}, {B.batch_operation}, {B.batch_phase}};
    static constexpr MenuItemRow pvRange[] = {{B.pv_lower_range_value}, {B.pv_upper_range_value}};
    static constexpr MenuItemRow outScale[] = {{B.out_lower_range_value}, {B.out_upper_range_value}};
    static constexpr MenuItemRow limits[] = {{B.lo_lo_lim}, {B.lo_lim}, {B.hi_lim}, {B.hi_hi_lim}, {B.alarm_hys}};
    static constexpr MenuItemRow failSafe[] = {{B.FSafeType}, {B.FSafeValue}};
    static constexpr MenuItemRow interface[] = {{B.out_decimal_point}};

    static constexpr auto rows = std::to_array<MenuRow>({
        {.id = B.tab_s, .accessPlace = AccessPlace::Last, .label = B.label, .items = block},
        {.id = B.tab_s_batch, .accessPlace = AccessPlace::Last, .label = views::kBatchInformationLabel, .items = batch},
        {.id = B.tab_s_pv_range, .accessPlace = AccessPlace::Last, .label = views::kProcessValueScaleLabel,
         .items = pvRange},
        {.id = B.tab_s_outscale, .accessPlace = AccessPlace::Last, .label = views::kOutputScaleLabel,
         .items = outScale},
        {.id = B.tab_s_limits, .accessPlace = AccessPlace::Last, .label = views::kOutputLimitsLabel, .items = limits},
        {.id = B.tab_s_FSafe, .accessPlace = AccessPlace::Last, .label = views::kFailSafeModeLabel, .items = failSafe},
        {.id = B.tab_s_interface, .accessPlace = AccessPlace::Last, .label = views::kHumanInterfaceLabel,
         .items = interface},
    });
};

constexpr MenuItemRow Tab_s_PA_Profil_Online_items[] = {
    {Tab_s_ident_Online}, {Tab_s_input_Online}, {Tab_s_output_Online}, {Tab_s_certificates_Online},
};
constexpr MenuItemRow Tab_s_ident_Online_items[] = {{Tab_s_ident_opunit_Online}, {Tab_s_ident_device_Online}};
constexpr MenuItemRow Tab_s_ident_opunit_Online_items[] = {{phys_tag_desc}, {phys_descriptor}, {phys_message}};
constexpr MenuItemRow Tab_s_ident_device_Online_items[] = {
    {phys_device_man_id}, {phys_device_id}, {phys_device_ser_num}, {phys_software_rev}, {phys_hardware_rev},
    {phys_blk_profile_rev}, {phys_st_rev}, {phys_ident_number}, {phys_install_date},
};
constexpr MenuItemRow Tab_s_input_Online_items[] = {{Tab_s_trans1_Online}};
constexpr MenuItemRow Tab_s_trans1_Online_items[] = {
    readOnly(trans1_sensor_correction_factor), {trans1_volume_flow_units}, {trans1_sound_velocity_units},
    memberOf(stdView, "trans1_flow_direction"), {trans1_low_flow_cutoff}, {trans1_measurement_mode},
    readOnly(trans1_nominal_size), {trans1_nominal_size_units}, readOnly(trans1_volume_flow_lower_limit),
    readOnly(trans1_volume_flow_upper_limit),
};
constexpr MenuItemRow Tab_s_output_Online_items[] = {
    {Tab_s_func1_Online}, {Tab_s_func2_Online}, {Tab_s_func3_Online}, {Tab_s_func11},
};
constexpr MenuItemRow Tab_s_func11_Online_items[] = {
    {func11_TOT_st_rev}, {func11_TOT_channel}, {func11_TOT_unit_tot}, {func11_TOT_mode_tot}, {func11_TOT_preset_tot},
    {func11_TOT_fail_tot}, {Tab_s_func11_tot_batch_info_Online}, {Tab_s_func11_tot_limits_Online},
};
constexpr MenuItemRow Tab_s_func11_tot_batch_info_Online_items[] = {
    {func11_TOT_batch_id}, {func11_TOT_batch_unit}, {func11_TOT_batch_operation}, {func11_TOT_batch_phase},
};
constexpr MenuItemRow Tab_s_func11_tot_limits_Online_items[] = {
    {func11_TOT_lo_lo_lim}, {func11_TOT_lo_lim}, {func11_TOT_hi_lim}, {func11_TOT_hi_hi_lim}, {func11_TOT_alarm_hys},
};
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
        .id = Tab_s_func11_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kTotalizer1Label,
        .items = Tab_s_func11_Online_items,
    },
    {
        .id = Tab_s_func11_tot_batch_info_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kBatchInformationLabel,
        .items = Tab_s_func11_tot_batch_info_Online_items,
    },
    {
        .id = Tab_s_func11_tot_limits_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kOutputLimitsLabel,
        .items = Tab_s_func11_tot_limits_Online_items,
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
    static constexpr auto kAll = views::joined(kMenus, SpecialistBlockPages<views::kAiBlock1>::rows,
                                               SpecialistBlockPages<views::kAiBlock2>::rows,
                                               SpecialistBlockPages<views::kAiBlock3>::rows);
    return {.name = "specialist pages", .menus = kAll};
}
