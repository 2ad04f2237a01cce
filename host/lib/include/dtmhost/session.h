// A host session: a loaded module file, its attribute-calculation object
// attached to a reference host, and the items defined.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dtmhost/module_file.h"
#include "dtmhost/reference_host.h"

namespace dtmhost {

class Session {
public:
    // Loads the module file and creates its calculation object; throws
    // std::runtime_error when that fails.
    explicit Session(const std::string& modulePath = ModuleFile::defaultPath());
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    ModuleFile& module() { return module_; }
    ReferenceHost& host() { return host_; }
    IAttributeCalculation& calculation() { return *calculation_; }

    // attach, defineItems, then the default values of all variables; the
    // call record is cleared afterwards.
    void start();

    // The registered item of that name or decimal ItemId, or null (also for
    // a number beyond 32 bits).
    const CDDObject* item(const std::string& nameOrId) const;

    // A new object of the item, as the host holds it (a copy of its
    // registered skeleton, recording the module's calls), with the module's
    // attributes computed. The host's requestReads() are this request's.
    std::unique_ptr<CDDObject> attributes(const CDDObject& registered);

    // One JSON line: "id", "name", "kind" and every attribute of the object
    // (its recorded "calls" among them), then the variables the request
    // read, as "reads", when it read any.
    static std::string describe(const CDDObject& object, const std::vector<std::string>& reads = {});
    // The item's attributes as describe gives them, with this request's
    // reads.
    std::string show(const CDDObject& registered);

    // The validity operation of the item's kind; throws std::invalid_argument
    // for items of other kinds.
    bool validity(const CDDObject& registered);

    // Runs a method item; the result of executeMethod. `parameters` are
    // added to the named parameters of the method's definition.
    int run(const CDDObject& method, bool suppressAbort, const std::vector<CDDNamedVariant>& parameters = {});

private:
    void primeDefaults();

    ModuleFile module_;
    ReferenceHost host_;
    std::unique_ptr<IAttributeCalculation> calculation_;
};

}  // namespace dtmhost
