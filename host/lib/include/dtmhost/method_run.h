// Running a method on the reference host and reporting what it did, as
// `dtmhost run` shows it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "dtmhost/session.h"

namespace dtmhost {

struct MethodRunOptions {
    // The method item, by name or ItemId.
    std::string method = {};
    // Values the user enters, one per editVariableValue, in order.
    std::vector<std::string> answers = {};
    // The user aborts at the Nth abort check (0: never).
    int abortAt = 0;
    bool suppressAbort = false;
    // The variable whose action the method runs as.
    std::string actionVariable = {};
    // Named parameters of the method's definition: "NAME=ITEMID" (a variable
    // by its ItemId or item name) or "=VALUE" (a plain integer).
    std::vector<std::string> parameters = {};
};

// Runs the method on the session's host (started, current values set) and
// writes to `out` one JSON line per builtin call of the method context, in
// order, then one line with the result and the values the run changed:
//     {"result":0,"changed":{"trans1_lock_access_status":1}}
// A run that ends in an abort (processAbort or methodAbort) keeps only the
// values it saved before the abort, as a frame does: "changed" holds those,
// "discarded" the values put after the last saveValues, and the host's
// store is set back to what it keeps:
//     {"result":-2,"changed":{},"discarded":{"trans1_sensor_measurement":2}}
// Answers the method never asked for are reported on `err`, and so are
// parameters it did not use: the run is repeated, each time on a session of
// its own, without the last parameters, and those whose absence changes
// nothing the run showed (its calls, values, result and reports) were not
// used. When no action variable is given, `err` shows which value stood in
// for an action value the method read (0, an empty text) and that an action
// value it put went nowhere. The answer is the exit status: 0, or 1 when
// the module ran no method body (reported on `err`).
// An unknown method, action variable or parameter, or a bad value throws
// std::invalid_argument; a failure during the run (such as a prompt with no
// answer left, or an answer that is no value of the variable) passes on
// after the calls made so far were written.
int runMethodAndReport(Session& session, const MethodRunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace dtmhost
