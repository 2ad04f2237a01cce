// Methods that compute one variable from another: the two zero-point copies,
// the software-revision conversions and the integer synchronisation.
#include <cstdint>
#include <memory>

#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "methods/bodies.h"

namespace {

using namespace item;

struct FloatCopy {
    ItemId from;
    ItemId to;
};

void copyFloat(MethodRun& run, const FloatCopy& copy) {
    const float value = run.getFloat(copy.from);
    run.putFloat(copy.to, value);
    run.saveValues();
}

constexpr int kRevisionTextSize = 16;

// The number written by all decimal digits of `text` in their order; other
// bytes (those of 128 and above too) are skipped. The number wraps at 32
// bits, computed without signed overflow.
ddlong digitsOf(const char (&text)[kRevisionTextSize]) {
    int length = 0;
    while (length < kRevisionTextSize && text[length] != 0) ++length;
    std::uint32_t sum = 0;
    std::uint32_t weight = 1;
    for (int i = length - 1; i >= 0; --i) {
        const auto c = static_cast<signed char>(text[i]);
        if (c < '0' || c > '9') continue;
        sum += static_cast<std::uint32_t>(c - '0') * weight;
        weight *= 10;
    }
    return static_cast<ddlong>(sum);
}

// Turns the text value of the variable whose post-read action the method is
// into the integer of its digits.
void convertRevision(MethodRun& run, ItemId target) {
    char text[kRevisionTextSize] = {};
    run.getActionString(text, kRevisionTextSize);
    run.putLong(target, digitsOf(text));
    run.saveValues();
}

// A parameter of method_integer_sync, resolved by its entry.
struct SyncParameter {
    // The variable the parameter names; 0 for a plain value.
    ItemId variable = 0;
    ddlong value = 0;
};

void reportParameters(const MethodCall& call, const char* what) {
    CStrPP message(":   0,  0 : ");
    message += what;
    message += call.methodObject->getcDefinition()->getName();
    if (ErrorLog* log = call.calc.errorLog()) log->reportError(message);
}

bool isVariable(ddlong id) { return isItemId(id) && kItemCatalogue[id].kind == objectKindVariable; }

}  // namespace

void run_method_float_sync_trans1_sensor_zero_point_trans1_zero_point(MethodRun& run) {
    copyFloat(run, {.from = trans1_zero_point, .to = trans1_sensor_zero_point});
}

void run_method_float_sync_trans1_zero_point_trans1_sensor_zero_point(MethodRun& run) {
    copyFloat(run, {.from = trans1_sensor_zero_point, .to = trans1_zero_point});
}

void run_convertphys_sw_rev_io2integer(MethodRun& run) { convertRevision(run, phys_sw_rev_io_integer); }

void run_convertphys_software_rev2integer(MethodRun& run) { convertRevision(run, phys_software_rev_integer); }

// The number of the digits among the second to the sixth character of the
// software revision, as read from the device.
void run_GetNumericSoftwareRevision(MethodRun& run) {
    std::uint32_t sum = 0;
    run.readCommand(read_phys_software_rev_numeric);
    for (ItemId character : {phys_software_rev_001, phys_software_rev_002, phys_software_rev_003,
                             phys_software_rev_004, phys_software_rev_005}) {
        if (run.getLong(character) >= '0' && run.getLong(character) < '9' + 1)
            sum = sum * 10 + static_cast<std::uint32_t>(run.getLong(character)) - '0';
    }
    run.putLong(phys_software_rev_numeric, static_cast<ddlong>(sum));
    run.saveValues();
}

// Resolves the method's first two named parameters (a named one refers to
// the variable whose ItemId it holds and stands for that variable's current
// value), then runs the body: a first parameter that names a variable takes
// the second's value. Parameters that cannot be resolved are reported and
// nothing runs.
int execute_method_integer_sync(const MethodCall& call) {
    // What the parameters hold is taken before the host is asked for
    // anything: no entry of the method object's list is used across a host
    // call.
    const CDDNamedVariantList* parameters = call.methodObject->getcDefinition()->getNamedParameters();
    const CDDNamedVariant* entries[2] = {parameters->getBegin(), nullptr};
    entries[1] = parameters->getNext(entries[0]);
    if (entries[0] == nullptr || entries[1] == nullptr) {
        reportParameters(call, "method needs two parameters (execute) for object ");
        return -1;
    }
    SyncParameter resolved[2];
    bool named[2] = {};
    for (int k = 0; k < 2; ++k) {
        named[k] = !entries[k]->getName().IsEmpty();
        if (named[k])
            resolved[k].variable = entries[k]->getInt();
        else
            resolved[k].value = entries[k]->getInt();
    }
    for (int k = 0; k < 2; ++k) {
        if (named[k] && !isVariable(resolved[k].variable)) {
            reportParameters(call, "parameter names no variable (execute) for object ");
            return -1;
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (!named[k]) continue;
        std::unique_ptr<CDDCommonVariant> value(call.calc.readVariableValue(call.context, resolved[k].variable));
        if (value == nullptr) {
            reportParameters(call, "parameter variable has no value (execute) for object ");
            return -1;
        }
        resolved[k].value = value->getInt();
    }
    const SyncParameter& target = resolved[0];
    const SyncParameter& source = resolved[1];
    auto body = [&target, &source](MethodRun& run) {
        if (target.variable != 0) run.putLong(target.variable, source.value);
        run.saveValues();
    };
    return runMethod(call, body);
}
