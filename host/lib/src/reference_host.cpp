/*
 * Plays the host side of a module's attribute calculation. The nested Server answers the module's
 * registrations and requests, and the nested Log collects the errors it reports. Nearly every
 * callback goes through record, which adds the call to calls_ unless quiet_ is positive. record
 * can also throw HostFault on a counted call, or run a one-shot reentry callback. Registered
 * skeletons are cloned into objects_ and indexed by name and by id. A variable's value comes from
 * values_, then defaults_, then a zero chosen by its registered type. Calculations the host starts
 * itself go through quietly, so they stay out of the caller's record.
 */
#include "dtmhost/reference_host.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "dtmhost/value_text.h"
#include "win/escaped.h"

namespace dtmhost {

// Strings are quoted and the empty value shows as "(empty)". A long array shows as "[1,2,3]" with
// no blanks. Every other kind falls back to the variant's own string form.
std::string variantText(const CDDCommonVariant& value) {
    switch (value.kind()) {
        case VariantKind::String: {
            std::string r = "\"";
            r += value.getString().view();
            r += '"';
            return r;
        }
        case VariantKind::Empty:
            return "(empty)";
        case VariantKind::LongArray: {
            std::string r = "[";
            for (size_t i = 0; i < value.getLongArray().size(); ++i) {
                if (i) r += ",";
                r += std::to_string(value.getLongArray()[i]);
            }
            return r + "]";
        }
        default:
            return value.getString().str();
    }
}

// Writes the value as a JSON value: empty as null, Int and Long as integers, a LongArray as a JSON
// array of integers.
void writePlainValue(JsonWriter& out, const CDDCommonVariant& value) {
    switch (value.kind()) {
        case VariantKind::Empty: out.null(); break;
        case VariantKind::Int:
        case VariantKind::Long: out.value(static_cast<long long>(value.getLong())); break;
        case VariantKind::Bool: out.value(value.getBool()); break;
        case VariantKind::Float: {
            // The shortest text that reads back as the same float.
            float number = value.getFloat();
            // NaN and infinity have no JSON number form, so they are written as null.
            if (!std::isfinite(number)) {
                out.null();
                break;
            }
            char buffer[32];
            // to_chars with no precision gives the shortest round-trip digits; 32 characters hold
            // any float in that form.
            auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
            std::string text(buffer, result.ptr);
            // For example 3.0f prints as "3" and becomes "3.0", so a reader sees a real number. A
            // form such as "1e+20" already has its marker and stays as it is.
            if (text.find_first_of(".eE") == std::string::npos) text += ".0";
            out.raw(text);
            break;
        }
        case VariantKind::Double: out.value(value.getDouble()); break;
        case VariantKind::String: out.value(value.getString()); break;
        case VariantKind::LongArray:
            out.beginArray();
            for (ddlong n : value.getLongArray()) out.value(static_cast<long long>(n));
            out.endArray();
            break;
    }
}

namespace {

// Definition names in the set's order; a null set gives an empty list.
std::vector<std::string> names(const CDDDefinitionCollection* set) {
    std::vector<std::string> r;
    if (set == nullptr) return r;
    for (const auto& d : set->entries()) r.push_back(d.name().str());
    return r;
}

// "(null)" stands in for a missing definition in the record and in messages.
std::string nameOf(const CDDDefinition* d) { return d ? d->name().str() : std::string("(null)"); }

}  // namespace

// Implements the module-facing AttributeServer by writing straight into the host's private state.
// Each callback records itself before doing anything else, so a failAt fault is thrown before any
// state changes.
class ReferenceHost::Server : public AttributeServer {
public:
    explicit Server(ReferenceHost& host) : host_(host) {}

    void registerObject(CDDObject* skeleton) override {
        host_.record("registerObject", nameOf(skeleton->getcDefinition()));
        // While a reentry callback runs, registrations are recorded but not kept;
        // keptNoRegistration counts them instead.
        if (host_.keptNoRegistration()) return;
        host_.objects_.emplace_back(skeleton->clone());
        // The objects this host hands to the module are copies of the
        // skeleton it keeps, and record the module's calls as it does.
        host_.objects_.back()->recordCalls(true);
        // Both maps share this index into objects_. Registering the same name or id again points
        // the maps at the new copy, while the old copy stays in objects_.
        size_t index = host_.objects_.size() - 1;
        host_.objectByName_[skeleton->getcDefinition()->name().str()] = index;
        host_.objectById_[skeleton->getcDefinition()->getID()] = index;
    }

    void registerRequest(CDDTransactionRef* reference, CDDDefinitionSet* variables) override {
        host_.record("registerRequest", reference->getCommand().name().str());
        if (host_.keptNoRegistration()) return;
        // The leading flag is true for a request and false for a reply, followed by command name,
        // transaction number and variable names.
        host_.transactions_.push_back(
            {true, reference->getCommand().name().str(), reference->getNumber(), names(variables)});
    }

    void registerReply(CDDTransactionRef* reference, CDDDefinitionSet* variables) override {
        host_.record("registerReply", reference->getCommand().name().str());
        if (host_.keptNoRegistration()) return;
        host_.transactions_.push_back(
            {false, reference->getCommand().name().str(), reference->getNumber(), names(variables)});
    }

    void registerDependents(CDDDefinition* variable, CDDDefinitionSet* dependents) override {
        host_.record("registerDependents", nameOf(variable));
        if (host_.keptNoRegistration()) return;
        host_.dependencies_.push_back({nameOf(variable), names(dependents)});
    }

    CDDBlock* getBlock(CalculationContext context, CDDDefinition* block) override {
        host_.checkContext(context, "getBlock");
        host_.record("getBlock", nameOf(block));
        // The block is built from a copy of the given definition; release hands ownership to the
        // module.
        auto object = std::make_unique<CDDBlock>(*block, blockKind0);
        computeAttributes(object.get());
        return object.release();
    }

    CDDCollection* getCollection(CalculationContext context, CDDDefinition* collection) override {
        host_.checkContext(context, "getCollection");
        host_.record("getCollection", nameOf(collection));
        auto object = std::make_unique<CDDCollection>(*collection);
        computeAttributes(object.get());
        return object.release();
    }

    CDDObject* getMemberObject(CalculationContext context, CDDCollection* collection, CStrPP member) override {
        host_.checkContext(context, "getMemberObject");
        host_.record("getMemberObject", nameOf(collection->getcDefinition()) + "." + member.str());
        CDDMemberSet* members = collection->getMemberSet();
        CDDMember* found = members ? members->getItem(member) : nullptr;
        // A collection with no member set, no such member, or a member without a definition counts
        // as a protocol error. The module still gets a non-null object: a variable with an empty
        // definition.
        if (found == nullptr || !found->definition()) {
            host_.protocolErrors_.push_back("collection " + nameOf(collection->getcDefinition()) +
                                            " has no member " + member.str());
            return new CDDVariable(CDDDefinition());
        }
        return newObjectOfKind(*found->definition());
    }

    CDDCommonVariant* getVariableValue(CalculationContext context, CDDDefinition* variable) override {
        host_.checkContext(context, "getVariableValue");
        host_.record("getVariableValue", nameOf(variable));
        // Reads are listed only outside quiet sections, so only the request the caller made lists
        // what it read.
        if (host_.quiet_ == 0) host_.requestReads_.push_back(nameOf(variable));
        return new CDDCommonVariant(host_.currentValue(nameOf(variable)));
    }

private:
    // The host's own objects carry the module's attributes for the host's
    // context; these nested requests are not part of the caller's record.
    void computeAttributes(CDDObject* object) {
        // Before a calculation is bound, objects go out with only the attributes their definition
        // gives.
        if (host_.calculation_ == nullptr) return;
        host_.quietly([&] { return host_.calculation_->calculateAttributes5(host_.context(), object); });
    }

    ReferenceHost& host_;
};

class ReferenceHost::Log : public ErrorLog {
public:
    explicit Log(ReferenceHost& host) : host_(host) {}
    void reportError(const CStrPP& message) override {
        host_.record("reportError", message.str());
        host_.errors_.push_back(message.str());
    }

private:
    ReferenceHost& host_;
};

ReferenceHost::ReferenceHost() : server_(std::make_unique<Server>(*this)), log_(std::make_unique<Log>(*this)) {}
ReferenceHost::~ReferenceHost() = default;

// The address of contextToken_ serves as this host's identity and its value is never read.
// checkContext compares pointers, so only this exact address passes.
CalculationContext ReferenceHost::context() const { return const_cast<int*>(&contextToken_); }

AttributeServer* ReferenceHost::getServer() {
    record("getServer");
    return server_.get();
}

ErrorLog* ReferenceHost::getErrorLog() {
    record("getErrorLog");
    return log_.get();
}

// Order matters: a quiet call leaves no trace and counts toward nothing. The call is stored before
// the fault check so that the failing call still shows in the record. Only mayFail calls count
// toward failAt_, but every recorded call counts toward reenterAt_.
void ReferenceHost::record(std::string operation, std::string argument, bool mayFail) {
    if (quiet_ > 0) return;
    calls_.push_back({std::move(operation), std::move(argument)});
    // With failAt(3), the third recorded mayFail call is stored and then throws. The counter stays
    // at zero afterwards, so only one fault is raised.
    if (mayFail && failAt_ > 0 && --failAt_ == 0) throw HostFault("host operation " + calls_.back().operation + " failed");
    if (reenterAt_ > 0 && --reenterAt_ == 0) {
        // The callback is moved out and cleared before it runs, so calls it makes cannot trigger
        // it again. Restore decrements reentering_ even if the callback throws.
        std::function<void()> reentry = std::move(reentry_);
        reentry_ = nullptr;
        ++reentering_;
        struct Restore {
            int& depth;
            ~Restore() { --depth; }
        } restore{reentering_};
        quietly([&] { reentry(); });
    }
}

// n of zero or less turns reentry off. Arming it resets the count of registrations dropped during
// the callback.
void ReferenceHost::reenterAt(int n, std::function<void()> reentry) {
    reenterAt_ = n < 0 ? 0 : n;
    reentry_ = std::move(reentry);
    reentryRegistrations_ = 0;
}

// True only while a reentry callback runs, and each such call is counted.
bool ReferenceHost::keptNoRegistration() {
    if (reentering_ == 0) return false;
    ++reentryRegistrations_;
    return true;
}

void ReferenceHost::checkContext(CalculationContext context, std::string_view operation) {
    if (context != this->context())
        protocolErrors_.push_back(std::string(operation) + " received a context that is not the host's");
}

// Counts exact matches of the operation name across the whole record.
int ReferenceHost::count(std::string_view operation) const {
    int n = 0;
    for (const auto& c : calls_)
        if (c.operation == operation) ++n;
    return n;
}

std::vector<std::string> ReferenceHost::arguments(std::string_view operation) const {
    std::vector<std::string> r;
    for (const auto& c : calls_)
        if (c.operation == operation) r.push_back(c.argument);
    return r;
}

// Clears what one request leaves behind, but keeps registrations, values and defaults.
void ReferenceHost::clearCalls() {
    calls_.clear();
    requestReads_.clear();
    methodCalls_.clear();
    handedOverLocals_.clear();
    savedValues_.reset();
}

// Zero or a negative n turns the fault off.
void ReferenceHost::failAt(int n) { failAt_ = n < 0 ? 0 : n; }

// nullptr for an id that was never registered.
const CDDObject* ReferenceHost::registered(ddlong id) const {
    auto it = objectById_.find(id);
    return it == objectById_.end() ? nullptr : objects_[it->second].get();
}

const CDDObject* ReferenceHost::registered(std::string_view name) const {
    auto it = objectByName_.find(name);
    return it == objectByName_.end() ? nullptr : objects_[it->second].get();
}

const CDDDefinition* ReferenceHost::definitionOf(std::string_view name) const {
    const CDDObject* object = registered(name);
    return object ? object->getcDefinition() : nullptr;
}

void ReferenceHost::clearRegistrations() {
    objects_.clear();
    objectByName_.clear();
    objectById_.clear();
    transactions_.clear();
    dependencies_.clear();
}

void ReferenceHost::setValue(const std::string& variable, const CDDCommonVariant& value) { values_[variable] = value; }

void ReferenceHost::setDefault(const std::string& variable, const CDDCommonVariant& value) {
    defaults_[variable] = value;
}

// An explicitly set value wins over a default, and a default wins over the type's zero.
CDDCommonVariant ReferenceHost::currentValue(const std::string& variable) const {
    if (auto it = values_.find(variable); it != values_.end()) return it->second;
    return initialValue(variable);
}

// defaults_ is filled from the module's own defaults by Session::primeDefaults.
CDDCommonVariant ReferenceHost::initialValue(const std::string& variable) const {
    if (auto it = defaults_.find(variable); it != defaults_.end()) return it->second;
    // The zero of the variable's type, as its registered skeleton gives it.
    if (auto* v = dynamic_cast<const CDDVariable*>(registered(variable)); v && v->typeInfo()) {
        switch (v->typeInfo()->getType()) {
            case varTypeFloat: return CDDCommonVariant(0.0f);
            case varTypeString: return CDDCommonVariant("");
            default: break;
        }
    }
    // Every other type, and any name that is not a registered typed variable, starts at int 0.
    return CDDCommonVariant(0);
}

// Splits at the first '=', so "A=b=c" gives A the text "b=c". An empty name is refused; an empty
// value is passed on.
void ReferenceHost::setFromText(const std::string& assignment) {
    auto eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0)
        throw std::invalid_argument("expected NAME=VALUE, got \"" + win::escapedForMessage(assignment) + "\"");
    setTypedFromText(assignment.substr(0, eq), assignment.substr(eq + 1));
}

}  // namespace dtmhost

namespace dtmhost {

void ReferenceHost::setTypedFromText(const std::string& variable, const std::string& text) {
    setValue(variable, parseTyped(variable, text));
}

// Gives nullopt for unregistered names and for variables without type info, and throws for
// registered items that are not variables. A size of 0 means unknown, and parseVariableValue
// treats any size of 0 or less as 4.
std::optional<std::pair<enumDDVariableType, int>> ReferenceHost::variableType(const std::string& variable) {
    const CDDObject* registeredObject = registered(variable);
    if (registeredObject == nullptr) return std::nullopt;
    auto* skeleton = dynamic_cast<const CDDVariable*>(registeredObject);
    if (skeleton == nullptr) throw std::invalid_argument(variable + " is not a variable");
    if (skeleton->typeInfo() == nullptr) return std::nullopt;
    // The size comes with the variable's attributes.
    int size = skeleton->typeInfo()->size().value_or(0);
    // The module may compute the size, so a quiet clone is calculated and its size replaces the
    // skeleton's when present.
    if (calculation_ != nullptr) {
        std::unique_ptr<CDDObject> copy(skeleton->clone());
        quietly([&] { return calculation_->calculateAttributes5(context(), copy.get()); });
        auto* variableObject = dynamic_cast<const CDDVariable*>(copy.get());
        if (variableObject && variableObject->typeInfo() && variableObject->typeInfo()->size())
            size = *variableObject->typeInfo()->size();
    }
    return std::make_pair(skeleton->typeInfo()->getType(), size);
}

CDDCommonVariant ReferenceHost::parseTyped(const std::string& variable, const std::string& text) {
    // With no known type the value is taken by its form. "42" becomes an int, "3000000000" is
    // beyond int32 and becomes a double, "1.5" is a double, and "abc" is a string.
    if (const auto type = variableType(variable)) return parseVariableValue(variable, text, type->first, type->second);
    // A name this host has no type for: the value by its form.
    if (auto integer = parseDecimal(text, INT32_MIN, INT32_MAX)) return CDDCommonVariant(static_cast<int>(*integer));
    double real = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), real);
    // The number must consume the whole text; "1.5x" stays a string.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return CDDCommonVariant(real);
    return CDDCommonVariant(text.c_str());
}

// Names without a known type pass unchecked.
void ReferenceHost::checkTyped(const std::string& variable, const CDDCommonVariant& value) {
    if (const auto type = variableType(variable)) checkVariableValue(variable, value, type->first, type->second);
}

namespace {

// The English section of a text: up to its first language tag ("|de|"), the
// blanks before the tag left out.
std::string englishSection(const std::string& text) {
    size_t end = text.size();
    // A tag is a bar, two lowercase letters and a bar, so "Mode |de|Modus" gives "Mode". Text with
    // no tag keeps its whole length.
    for (size_t i = 0; i + 3 < text.size(); ++i) {
        if (text[i] == '|' && text[i + 3] == '|' && std::islower(static_cast<unsigned char>(text[i + 1])) &&
            std::islower(static_cast<unsigned char>(text[i + 2]))) {
            end = i;
            break;
        }
    }
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

}  // namespace

// An unknown id gives "(no item N)" and a non-variable gives its name. A variable gives the
// description of the enumerator matching its current value, otherwise the value itself. A string
// value is shown without quotes.
std::string ReferenceHost::referenceText(ddlong itemId) {
    const CDDObject* item = registered(itemId);
    if (item == nullptr) return "(no item " + std::to_string(itemId) + ")";
    const std::string name = item->getcDefinition()->name().str();
    if (item->getcDefinition()->getKind() != objectKindVariable) return name;
    CDDCommonVariant value = currentValue(name);
    if (calculation_ != nullptr) {
        std::unique_ptr<CDDObject> object(item->clone());
        quietly([&] { return calculation_->calculateAttributes5(context(), object.get()); });
        auto* variable = dynamic_cast<const CDDVariable*>(object.get());
        if (variable != nullptr && variable->typeInfo() != nullptr) {
            for (const CDDEnumerator& e : variable->typeInfo()->enumerators().entries()) {
                // The first enumerator with an equal value and a description wins; enumerators
                // without a description are passed over.
                if (CDDCommonVariant::fromLong(e.getValue()) == value && e.description())
                    return englishSection(e.description()->str());
            }
        }
    }
    return value.kind() == VariantKind::String ? value.getString().str() : variantText(value);
}

}  // namespace dtmhost
