// The values and conditions that several parts of the device description
// name: the access levels of the lock, the sensor measurement, the device
// model, the ident number that brings analog-input block 3, the MAN mode of a
// block, the good qualities of a status, the channels of the measured
// variables and the totalizer's unit defaults. Each is defined here once; the item rows, the
// views, the validity conditions and the methods read them from here.
#pragma once

#include "calc/item_ids.h"
#include "items/common/condition.h"

// The access levels of trans1_lock_access_status.
namespace access_level {

inline constexpr int kLocked = 0;
inline constexpr int kCustomer = 1;
inline constexpr int kService = 2;
inline constexpr int kAdministrator = 3;

// Service access: the service level only; the administrator level does not
// count as service access.
inline constexpr auto kServiceAccess = eq(item::trans1_lock_access_status, kService);
inline constexpr auto kAdministratorAccess = eq(item::trans1_lock_access_status, kAdministrator);
inline constexpr auto kCustomerOrServiceAccess =
    eq(item::trans1_lock_access_status, kCustomer) || eq(item::trans1_lock_access_status, kService);

}  // namespace access_level

// The sensor measurement (trans1_sensor_measurement: 0 off, 1 clamp-on, 2
// insertion, 3 the liquid's sound velocity, 4 the pipe's sound velocity, 5
// the wall thickness).
namespace sensor_measurement {

// The transducer measures: any measuring mode but off.
inline constexpr auto kMeasuring = ne(item::trans1_sensor_measurement, 0);
inline constexpr auto kClampOn = eq(item::trans1_sensor_measurement, 1);
inline constexpr auto kInsertion = eq(item::trans1_sensor_measurement, 2);
// Clamp-on sensors (trans1_sensor_config 0 to 3: one to four traverses): an
// even number of traverses gives the sensor position, an odd number the
// wire length.
inline constexpr auto kEvenTraverses =
    kClampOn && (eq(item::trans1_sensor_config, 1) || eq(item::trans1_sensor_config, 3));
inline constexpr auto kOddTraverses =
    kClampOn && (eq(item::trans1_sensor_config, 0) || eq(item::trans1_sensor_config, 2));

}  // namespace sensor_measurement

// The device model (phys_measid): 16 Tarsival 61, 32 Tarsival 66.
namespace device_model {

inline constexpr auto kModel16 = eq(item::phys_measid, 16);
inline constexpr auto kModel32 = eq(item::phys_measid, 32);

}  // namespace device_model

// The values of phys_ident_number: the profile's and the manufacturer's.
namespace ident_number {

inline constexpr int kProfile = 0;
inline constexpr int kManufacturer = 1;

// Analog-input block 3 exists with the manufacturer-specific ident number
// only.
inline constexpr auto kThirdAiBlock = eq(item::phys_ident_number, kManufacturer);

}  // namespace ident_number

// The modes of a function block's target mode.
namespace block_mode {

inline constexpr int kMan = 16;

// The block whose target mode is `targetMode` is in MAN mode.
constexpr auto manMode(ItemId targetMode) { return eq(targetMode, kMan); }

}  // namespace block_mode

// The qualities of a PA status that carry no limit bits: good and good
// (cascade).
namespace status_quality {

inline constexpr int kGood = 32;
inline constexpr int kGoodCascade = 48;

constexpr bool isGood(ddlong quality) { return quality == kGood || quality == kGoodCascade; }

// The status quality `quality` is good or good (cascade).
constexpr auto good(ItemId quality) { return eq(quality, kGood) || eq(quality, kGoodCascade); }

}  // namespace status_quality

// The channels of the measured variables, as the analog-input blocks and the
// totalizer select them.
namespace channels {

inline constexpr int kVolumeFlow = 273;
inline constexpr int kMassFlow = 277;
inline constexpr int kSoundVelocity = 293;
inline constexpr int kFlowVelocity = 309;

}  // namespace channels

// The totalizer's units before anyone chose one: the cubic metre for the
// totalizer's unit and the remembered volume-flow unit, the metric ton for
// the remembered mass-flow unit. The remembered channel starts at 1, which
// is no channel.
namespace totalizer_defaults {

inline constexpr int kVolumeUnit = 1034;
inline constexpr int kMassUnit = 1092;
inline constexpr int kNoChannelRecorded = 1;

}  // namespace totalizer_defaults
