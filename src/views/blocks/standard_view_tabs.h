// The tab pages of the maker's standard view that the offline views and the
// online pages show alike: their entries, kept once for both.
#pragma once

#include "calc/item_ids.h"
#include "items/common/vocabulary.h"
#include "items/totalizer/totalizer.h"
#include "views/common/menu_builder.h"

namespace standard_view {

using namespace item;

// Each tab mixes two kinds of entry. memberOf(stdView, name) reaches the variable through the
// named member of the stdView collection, while a braced id shows the variable directly. Here only
// the volume flow goes through the collection.
inline constexpr MenuItemRow kMeasuredValues[] = {
    memberOf(stdView, "trans1_volume_flow_value"),
    {trans1_sound_velocity_value},
    {trans1_flow_velocity_value},
    {trans1_signalstrength},
};

// Three of the five units go through stdView; the temperature and viscosity units are shown
// directly.
inline constexpr MenuItemRow kSystemUnits[] = {
    memberOf(stdView, "trans1_volume_flow_units"),
    {trans1_temp_units},
    {trans1_viscosity_units},
    memberOf(stdView, "trans1_nominal_size_units"),
    memberOf(stdView, "trans1_sound_velocity_units"),
};

// The access status is the only entry on this tab marked readOnly.
inline constexpr MenuItemRow kOperation[] = {
    {phys_hmi_language},
    {local_access_code},
    {local_lock_private_code},
    readOnly(trans1_lock_access_status),
};

// The test display entry resolves, through its stdView member, to the not-implemented placeholder.
inline constexpr MenuItemRow kUserInterface[] = {
    {phys_hmi_assign_line_1},
    {phys_hmi_assign_line_2},
    {phys_hmi_100pc_value},
    {phys_hmi_format},
    {phys_hmi_damping},
    {phys_hmi_lcd_contrast},
    memberOf(stdView, "phys_test_display"),
};

// Total, channel and unit come from the totalizer's own record, so they follow its ids. The
// overflow flag is read-only, and the set, preset and mode rows go through stdView.
inline constexpr MenuItemRow kTotalizer[] = {
    {totalizer::kTotalizer.ids.totalValue},
    readOnly(func11_TOT_overflow),
    {totalizer::kTotalizer.ids.channel},
    {totalizer::kTotalizer.ids.unit},
    memberOf(stdView, "func11_TOT_set_tot"),
    memberOf(stdView, "func11_TOT_preset_tot"),
    memberOf(stdView, "func11_TOT_mode_tot"),
};

// A single entry: the serial number, reached through stdView.
inline constexpr MenuItemRow kSensorVersion[] = {
    memberOf(stdView, "phys_device_ser_num"),
};

// The full set at service access, else three items; all read-only.
inline constexpr MenuItemRow kAmplifierVersion[] = {
    ifElse(access_level::kServiceAccess, 11, 3),
    readOnly(phys_hw_rev_amp),
    readOnly(phys_hw_ident_amp),
    readOnly(phys_sw_rev_amp),
    readOnly(phys_sw_ident_amp),
    readOnly(phys_prod_num_amp),
    readOnly(phys_io_type),
    readOnly(phys_hw_rev_io),
    readOnly(phys_hw_ident_io),
    readOnly(phys_sw_rev_io),
    readOnly(phys_sw_ident_io),
    readOnly(phys_prod_num_io),
    // any other status
    readOnly(phys_sw_rev_amp),
    readOnly(phys_io_type),
    readOnly(phys_sw_rev_io),
};

// Unlike the amplifier rows, none of these five service values is wrapped in readOnly.
inline constexpr MenuItemRow kServiceAnalyse[] = {
    {trans1_srv_delta_t},
    {trans1_srv_act_transit_time},
    {trans1_srv_nom_transit_time},
    {trans1_srv_time_flight_min},
    {trans1_srv_time_flight_max},
};

}  // namespace standard_view
