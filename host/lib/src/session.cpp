/*
 * Loads a module from a path, takes its attribute-calculation object and binds it to a
 * ReferenceHost. start attaches the host, lets the module define its items, primes variable
 * defaults and clears the record, so later checks see only their own calls. The constructor and
 * then start must run before items are looked up or calculated. Requests work on clones of the
 * registered skeletons, so the module never changes the host's copies.
 */
#include "dtmhost/session.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "dtmhost/value_text.h"

namespace dtmhost {

Session::Session(const std::string& modulePath) : module_(modulePath) {
    calculation_.reset(module_.getAttributeCalculation());
    // Without this object no request can be made, so construction fails here.
    if (!calculation_) throw std::runtime_error("the module gave no attribute-calculation object");
    host_.bindCalculation(calculation_.get());
}

Session::~Session() {
    // The calculation object's code lives in the module: delete it before
    // the module file is unloaded.
    calculation_.reset();
}

void Session::start() {
    calculation_->attach(&host_);
    calculation_->defineItems();
    primeDefaults();
    // Definition and priming traffic is dropped, so counts start from zero for the first request.
    host_.clearCalls();
}

void Session::primeDefaults() {
    // A default may depend on other variables' values; a second pass sees
    // the defaults of the first.
    for (int pass = 0; pass < 2; ++pass) {
        // A default read from another variable in the first pass may still be that variable's
        // zero. The second pass sees first-pass defaults, which fixes one level of dependency.
        host_.quietly([&] {
            for (const auto& object : host_.registeredObjects()) {
                if (object->getcDefinition()->getKind() != objectKindVariable) continue;
                std::unique_ptr<CDDObject> copy(object->clone());
                calculation_->calculateAttributes5(host_.context(), copy.get());
                auto* variable = dynamic_cast<CDDVariable*>(copy.get());
                if (variable && variable->typeInfo() && variable->typeInfo()->defaultValue())
                    host_.setDefault(object->getcDefinition()->name().str(), *variable->typeInfo()->defaultValue());
            }
            return 0;
        });
    }
}

const CDDObject* Session::item(const std::string& nameOrId) const {
    // A decimal number is an ItemId; one beyond the ItemIds' 32 bits names
    // no item.
    const bool number = !nameOrId.empty() && std::all_of(nameOrId.begin(), nameOrId.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!number) return host_.registered(nameOrId);
    // Any string of only digits counts as an id. "42" looks up item 42, while a number above
    // ddlong's maximum gives nullptr rather than a wrapped id.
    auto id = parseDecimal(nameOrId, 0, std::numeric_limits<ddlong>::max());
    return id ? host_.registered(static_cast<ddlong>(*id)) : nullptr;
}

std::unique_ptr<CDDObject> Session::attributes(const CDDObject& registered) {
    std::unique_ptr<CDDObject> object(registered.clone());
    // beginRequest is called before the module calculates, so this request's reads are what show
    // passes to describe.
    host_.beginRequest();
    CDDObject* result = calculation_->calculateAttributes5(host_.context(), object.get());
    // A different returned pointer is logged as a protocol error, and the clone is returned
    // regardless; the other pointer is neither used nor deleted here.
    if (result != object.get())
        host_.protocolError("calculateAttributes returned another object than it was given");
    return object;
}

std::string Session::show(const CDDObject& registered) {
    std::unique_ptr<CDDObject> object = attributes(registered);
    return describe(*object, host_.requestReads());
}

// id, name and numeric kind come first, then the object's own fields. "reads" is added only when
// the request read something.
std::string Session::describe(const CDDObject& object, const std::vector<std::string>& reads) {
    JsonWriter out;
    out.beginObject();
    const CDDDefinition* d = object.getcDefinition();
    out.key("id");
    out.value(d->getID());
    out.key("name");
    out.value(d->name());
    out.key("kind");
    out.value(static_cast<int>(d->getKind()));
    object.describe(out);
    if (!reads.empty()) {
        out.key("reads");
        out.beginArray();
        for (const std::string& name : reads) out.value(name);
        out.endArray();
    }
    out.endObject();
    return out.take();
}

bool Session::validity(const CDDObject& registered) {
    std::unique_ptr<CDDObject> object(registered.clone());
    // The clone is freed when the function returns; only the module's yes or no comes back.
    switch (registered.getcDefinition()->getKind()) {
        case objectKindVariable: return calculation_->calculateVariableValidity(host_.context(), object.get());
        case objectKindMethod: return calculation_->calculateMethodValidity(host_.context(), object.get());
        case objectKindMenu: return calculation_->calculateMenuValidity(host_.context(), object.get());
        default:
            throw std::invalid_argument(registered.getcDefinition()->name().str() +
                                        " is neither a variable, a method nor a menu");
    }
}

int Session::run(const CDDObject& method, bool suppressAbort, const std::vector<CDDNamedVariant>& parameters) {
    std::unique_ptr<CDDObject> object(method.clone());
    // Parameters are added to the clone's definition before the module runs it; the module's
    // return value is passed through unchanged.
    for (const CDDNamedVariant& parameter : parameters) object->getDefinition()->getNamedParameters()->Add(parameter);
    return calculation_->executeMethod(host_.context(), object.get(), nullptr, suppressAbort);
}

}  // namespace dtmhost
