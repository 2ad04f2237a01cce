// The two remembered sets of sensor type and configuration (set 1 for the
// measuring mode "Clamp on", set 2 for every other mode), and the start of
// the zero-point adjustment.
#include "calc/item_ids.h"
#include "methods/bodies.h"

namespace {

using namespace item;

// trans1_sensor_measurement: "Clamp on".
constexpr ddlong kClampOn = 1;

// One transducer value and where each set remembers it.
struct RememberedValue {
    ItemId current;
    ItemId set1;
    ItemId set2;
};

constexpr RememberedValue kSensorType = {.current = trans1_sensor_type,
                                         .set1 = local_sensor_type_1,
                                         .set2 = local_sensor_type_2};
constexpr RememberedValue kSensorConfig = {.current = trans1_sensor_config,
                                           .set1 = local_sensor_config_1,
                                           .set2 = local_sensor_config_2};

// Copies the transducer's current value into the set of the current mode.
void remember(MethodRun& run, const RememberedValue& value) {
    if (run.getLong(trans1_sensor_measurement) == kClampOn)
        run.putLong(value.set1, run.getLong(value.current));
    else
        run.putLong(value.set2, run.getLong(value.current));
    run.saveValues();
}

}  // namespace

void run_meth_changed_sensor_type(MethodRun& run) { remember(run, kSensorType); }

void run_meth_changed_sensor_config(MethodRun& run) { remember(run, kSensorConfig); }

// Brings the set of the new mode back into the transducer and writes both
// values, the configuration first.
void run_meth_changed_trans1_sensor_measurement(MethodRun& run) {
    const bool clampOn = run.getLong(trans1_sensor_measurement) == kClampOn;
    run.putLong(trans1_sensor_config, run.getLong(clampOn ? kSensorConfig.set1 : kSensorConfig.set2));
    run.putLong(trans1_sensor_type, run.getLong(clampOn ? kSensorType.set1 : kSensorType.set2));
    run.writeCommand(write_trans1_sensor_config);
    run.writeCommand(write_trans1_sensor_type);
    run.saveValues();
}

void run_method_zero_trim_trans1(MethodRun& run) {
    run.putLong(trans1_zero_point_adjust, 1);
    run.writeCommand(write_trans1_zero_point_adjust);
    run.saveValues();
}
