#include "commands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "ddmodel/json.h"
#include "dtmhost/method_run.h"
#include "dtmhost/session.h"
#include "dtmhost/value_text.h"
#include "win/escaped.h"
#include "win/file_write.h"
#include "win/registry.h"
#include "win/resources.h"

namespace dtmhost::cli {

namespace {

using Json = nlohmann::ordered_json;

// Writes `value` through JsonWriter, whose quoting every output of dtmhost
// shares (texts that are not UTF-8 get replacement characters); numbers,
// booleans and null keep nlohmann's forms.
void write(JsonWriter& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            out.beginObject();
            for (const auto& [name, member] : value.items()) {
                out.key(name);
                write(out, member);
            }
            out.endObject();
            break;
        case Json::value_t::array:
            out.beginArray();
            for (const Json& element : value) write(out, element);
            out.endArray();
            break;
        case Json::value_t::string:
            out.value(value.get_ref<const std::string&>());
            break;
        default:
            out.raw(value.dump());
    }
}

// One JSON object per line.
void writeLine(std::ostream& out, const Json& line) {
    JsonWriter json;
    write(json, line);
    out << json.str() << '\n';
}

std::string nameList(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The names of the registered items, of one kind or all (kind < 0).
std::vector<std::string> itemNames(Session& session, int kind) {
    std::vector<std::string> names;
    for (const auto& object : session.host().registeredObjects())
        if (kind < 0 || object->getcDefinition()->getKind() == kind) names.push_back(object->getcDefinition()->name().str());
    return names;
}

[[noreturn]] void unknownName(Session& session, const std::string& what, const std::string& name, int kind) {
    throw std::invalid_argument("no " + what + " " + win::escapedForMessage(name) + " in the module's catalogue " +
                                closestNamesNote(name, itemNames(session, kind)));
}

// Decimal digits only: an ItemId.
bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Nothing, or a number with or without a sign: never like an item's name, so
// that no closest names are suggested for it.
bool isNoName(std::string_view text) {
    return text.empty() || isDigits(text) || ((text[0] == '-' || text[0] == '+') && isDigits(text.substr(1)));
}

const CDDObject& requireItem(Session& session, const std::string& nameOrId) {
    const CDDObject* item = session.item(nameOrId);
    if (item != nullptr) return *item;
    if (isNoName(nameOrId)) {
        ddlong highest = 0;
        for (const auto& object : session.host().registeredObjects())
            highest = std::max(highest, object->getcDefinition()->getID());
        const std::string range = "(ItemIds 1 to " + std::to_string(highest) + ")";
        if (isDigits(nameOrId))
            throw std::invalid_argument("no item with ItemId " + win::escapedForMessage(nameOrId) +
                                        " in the module's catalogue " + range);
        throw std::invalid_argument("an item name or ItemId is needed, got \"" + win::escapedForMessage(nameOrId) +
                                    "\" " + range);
    }
    unknownName(session, "item", nameOrId, -1);
}

// A variable named on the command line, for `option`; a variable is named by
// its name only.
void requireVariable(Session& session, const std::string& name, const std::string& option) {
    const CDDObject* item = session.host().registered(name);
    if (item == nullptr) {
        if (isNoName(name))
            throw std::invalid_argument(option + ": a variable name is needed, got \"" + win::escapedForMessage(name) +
                                        "\"");
        try {
            unknownName(session, "variable", name, objectKindVariable);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(option + ": " + e.what());
        }
    }
    if (item->getcDefinition()->getKind() != objectKindVariable)
        throw std::invalid_argument(option + ": " + name + " is not a variable (kind " +
                                    std::to_string(item->getcDefinition()->getKind()) + ")");
}

void reportProblems(const ReferenceHost& host, std::ostream& err) {
    for (const auto& e : host.errors()) err << "module reported: " << e << "\n";
    for (const auto& e : host.protocolErrors()) err << "host: " << e << "\n";
}

int items(Session& session, std::ostream& out) {
    for (const auto& object : session.host().registeredObjects()) {
        const CDDDefinition* d = object->getcDefinition();
        out << d->getID() << '\t' << static_cast<int>(d->getKind()) << '\t' << d->name().str();
        if (auto* v = dynamic_cast<const CDDVariable*>(object.get())) {
            out << '\t' << (v->typeInfo() ? static_cast<int>(v->typeInfo()->getType()) : -1) << '\t'
                << v->variableClass().onMask();
        }
        out << '\n';
    }
    return 0;
}

int show(Session& session, const std::vector<std::string>& names, std::ostream& out) {
    // Every name is checked before anything is shown.
    std::vector<const CDDObject*> items;
    for (const auto& name : names) items.push_back(&requireItem(session, name));
    for (const CDDObject* item : items) out << session.show(*item) << '\n';
    return 0;
}

int dump(Session& session, std::ostream& out) {
    for (ddlong id = 1; id <= 1379; ++id) {
        const CDDObject* item = session.host().registered(id);
        if (item != nullptr) out << session.show(*item) << '\n';
    }
    return 0;
}

int valid(Session& session, const std::vector<std::string>& names, std::ostream& out, std::ostream& err) {
    std::vector<const CDDObject*> items;
    for (const auto& name : names) {
        const CDDObject& item = requireItem(session, name);
        const auto kind = item.getcDefinition()->getKind();
        if (kind != objectKindVariable && kind != objectKindMethod && kind != objectKindMenu)
            throw std::invalid_argument(item.getcDefinition()->name().str() +
                                        " is neither a variable, a method nor a menu");
        items.push_back(&item);
    }
    for (const CDDObject* item : items) {
        size_t before = session.host().errors().size();
        bool answer = session.validity(*item);
        writeLine(out, Json{{"id", item->getcDefinition()->getID()},
                            {"name", item->getcDefinition()->name().str()},
                            {"valid", answer}});
        for (size_t i = before; i < session.host().errors().size(); ++i)
            err << "module reported: " << session.host().errors()[i] << '\n';
    }
    return 0;
}

int transactions(Session& session, std::ostream& out) {
    for (const auto& t : session.host().transactions())
        writeLine(out, Json{{"operation", t.request ? "registerRequest" : "registerReply"},
                            {"command", t.command},
                            {"transaction", t.number},
                            {"variables", t.variables}});
    return 0;
}

int dependents(Session& session, std::ostream& out) {
    for (const auto& d : session.host().dependencies())
        writeLine(out, Json{{"variable", d.variable}, {"dependents", d.dependents}});
    return 0;
}

int info(ModuleFile& module, std::ostream& out) {
    std::unique_ptr<IModuleInformation> information(module.getInformation());
    if (!information) throw std::runtime_error("the module gave no information object");
    IModuleInformation& i = *information;
    Json standardMenuNames = Json::object();
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 10001, 10002, 10003, 10004, 10005,
                      10006, 10007})
        standardMenuNames[std::to_string(index)] = i.getStandardMenuName(index).str();
    Json specialItemNames = Json::object();
    for (int index = 0; index <= 3; ++index) specialItemNames[std::to_string(index)] = i.getSpecialItemName(index).str();
    writeLine(out, Json{{"infoNumber1", i.getInfoNumber1()},
                        {"manufacturerId", i.getManufacturerId()},
                        {"infoNumber3", i.getInfoNumber3()},
                        {"bitmapId", i.getBitmapId()},
                        {"vendorName", i.getVendorName().str()},
                        {"identNumber", i.getIdentNumber()},
                        {"iconId", i.getIconId()},
                        {"secondBitmapId", i.getSecondBitmapId()},
                        {"deviceDescription", i.getDeviceDescription().str()},
                        {"deviceType", i.getDeviceType().str()},
                        {"infoNumber11", i.getInfoNumber11()},
                        {"helpFileName", i.getHelpFileName().str()},
                        {"standardMenuNames", standardMenuNames},
                        {"definedNameList", i.getDefinedNameList().str()},
                        {"specialItemNames", specialItemNames},
                        {"moduleBasePath", i.getModuleBasePath().str()},
                        {"modulePath", i.getModulePath().str()},
                        {"versionLabel", i.getVersionLabel().str()},
                        {"moduleVersion", i.getModuleVersion().str()},
                        {"versionString2", i.getVersionString2().str()},
                        {"technicalDescription", i.getTechnicalDescription().str()},
                        {"generationDate", i.getGenerationDate().str()}});
    return 0;
}

// The module reports why a registration failed on the standard error stream
// itself; dtmhost adds the code and the file.
int registration(ModuleFile& module, const std::string& command, std::ostream& out, std::ostream& err) {
    const std::string file = win::RegistryStore::defaultFile();
    const std::int32_t result = command == "register" ? module.registerServer() : module.unregisterServer();
    if (result != 0) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
        err << "dtmhost: " << command << " failed with code " << code
            << (file.empty() ? std::string(" (no registry file is set)") : " (registry file " + win::escapedForMessage(file) + ")") << '\n';
        return kFailure;
    }
    writeLine(out, Json{{"operation", command}, {"result", result}, {"registryFile", file}});
    return kSuccess;
}

int runMethod(Session& session, const Options& o, std::ostream& out, std::ostream& err) {
    if (o.arguments.size() != 1) throw std::invalid_argument("run needs one method");
    MethodRunOptions run{.method = o.arguments[0],
                         .answers = o.answers,
                         .abortAt = o.abortAt,
                         .suppressAbort = o.suppressAbort,
                         .actionVariable = o.actionVariable,
                         .parameters = o.parameters};
    return runMethodAndReport(session, run, out, err);
}

// A resource is never written over the module file it comes from. The write
// renames a new file over the target: the copy of the module that this
// process has mapped stays mapped, but the module file on disk would be
// replaced by the resource and lost. The target is compared by device and
// inode, so that a symbolic or hard link to the module is refused as well;
// the target is found as the writer finds it.
void refuseModuleAsTarget(const std::string& target, const std::string& moduleFile) {
    struct stat file {}, module {};
    if (!win::examineFile(target, file) || ::stat(moduleFile.c_str(), &module) != 0) return;
    if (file.st_dev == module.st_dev && file.st_ino == module.st_ino)
        throw std::runtime_error(win::escapedForMessage(target) + " is the module file " + win::escapedForMessage(moduleFile) +
                                 "; a resource is never written over the module it comes from");
}

int resource(const std::string& moduleFile, const std::vector<std::string>& args, std::ostream& out) {
    static const std::pair<const char*, std::uint32_t> types[] = {{"bitmap", win::resourceTypeBitmap},
                                                                   {"icon", win::resourceTypeGroupIcon},
                                                                   {"string", win::resourceTypeString},
                                                                   {"version", win::resourceTypeVersion}};
    std::uint32_t type = 0;
    for (const auto& [name, number] : types)
        if (args.at(0) == name) type = number;
    if (type == 0) throw std::invalid_argument("unknown resource type " + win::escapedForMessage(args[0]));
    const auto id = parseDecimal(args.at(1), 0, UINT32_MAX);
    if (!id) throw std::invalid_argument("bad resource number " + win::escapedForMessage(args[1]));
    const std::string& target = args.at(2);
    if (target != "-") refuseModuleAsTarget(target, moduleFile);
    std::string error;
    std::vector<win::Resource> resources;
    if (!win::readModuleResources(moduleFile, resources, error)) throw std::runtime_error(error);
    const win::Resource* found = nullptr;
    std::vector<std::string> ids;  // the numbers of this type, for the message
    for (const win::Resource& r : resources) {
        if (r.type != type) continue;
        if (found == nullptr && r.id == *id) found = &r;
        const std::string number = std::to_string(r.id);
        if (std::find(ids.begin(), ids.end(), number) == ids.end()) ids.push_back(number);
    }
    if (found == nullptr)
        throw std::runtime_error(win::escapedForMessage(moduleFile) + " has no " + args[0] + " resource " + std::to_string(*id) + " (its " +
                                 args[0] + " resources: " + (ids.empty() ? "none" : nameList(ids)) + ")");
    const std::string_view data(reinterpret_cast<const char*>(found->data.data()), found->data.size());
    if (target == "-") {
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        return kSuccess;
    }
    // Written whole: a write that fails (a full disk, a file-size limit)
    // leaves the old file as it was. A folder, a FIFO or a device is refused
    // without being opened. A name that leads to a descriptor of this process
    // (/dev/stdout) is written into it as - writes standard output; where
    // such a name, a name that leads through /proc to nothing that dtmhost
    // may reach, or a name of something that is no file or folder, is
    // refused, the message says how standard output is written (not where
    // the name was taken and the write into it failed, as - would). A new
    // file gets 0666 less the umask.
    int descriptor = -1;
    if (!win::writeFileWhole(target, data, 0666, error, &descriptor)) {
        struct stat info {};
        if (descriptor < 0 && ((win::examineFile(target, info) && !S_ISDIR(info.st_mode) &&
                                (!S_ISREG(info.st_mode) || win::leadsToAnOpenFile(target))) ||
                               win::leadsNowhereThroughProc(target)))
            error += " (use - for standard output)";
        throw std::runtime_error(error);
    }
    // The line of what was written goes to standard output, unless the
    // resource went there: then, as for -, the resource is all it gets.
    struct stat written {}, standardOutput {};
    if (descriptor >= 0 && ::fstat(descriptor, &written) == 0 && ::fstat(STDOUT_FILENO, &standardOutput) == 0 &&
        written.st_dev == standardOutput.st_dev && written.st_ino == standardOutput.st_ino)
        return kSuccess;
    writeLine(out, Json{{"resource", args[0]}, {"id", *id}, {"bytes", data.size()}, {"file", target}});
    return kSuccess;
}

// dtmhost's version, then the module file's: the file that dtmhost would
// load (`given`, else the default), read without loading it. Each answer is
// a line on `out`; none is a failure:
//   dtmhost 1.5.153.348
//   module PATH 1.5.153.348           the FILEVERSION of its version resource (1)
//   module PATH: no such file
//   module PATH: its version cannot be read
//   module: REASON; name the module file with --module PATH
int version(const std::string& given, std::ostream& out) {
    out << "dtmhost " << DTMHOST_VERSION << '\n';
    std::string path;
    try {
        path = ModuleFile::named(given.empty() ? ModuleFile::defaultPath() : given);
    } catch (const std::runtime_error& e) {
        out << "module: " << e.what() << "; name the module file with --module PATH\n";
        return kSuccess;
    }
    out << "module " << win::escapedForMessage(path);
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        out << ": no such file\n";
        return kSuccess;
    }
    // Only a regular file is read: reading a FIFO or a device could wait
    // forever.
    const auto block = S_ISREG(file.st_mode) ? win::readModuleResource(path, win::resourceTypeVersion, 1)
                                             : std::nullopt;
    win::VersionInfo info;
    std::string error;
    if (!block || !win::parseVersionInfo(std::string_view(reinterpret_cast<const char*>(block->data()), block->size()),
                                         info, error)) {
        out << ": its version cannot be read\n";
        return kSuccess;
    }
    for (std::size_t i = 0; i < info.fileVersion.size(); ++i) out << (i == 0 ? ' ' : '.') << info.fileVersion[i];
    out << '\n';
    return kSuccess;
}

// A command on the module's items, from the start of the session on.
int itemCommand(Session& session, const Options& o, std::ostream& out, std::ostream& err) {
    const std::string& c = o.command;
    session.start();
    for (const auto& a : o.assignments) {
        requireVariable(session, a.substr(0, a.find('=')), "--set");
        try {
            session.host().setFromText(a);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(std::string("--set: ") + e.what());
        }
    }
    if (c == "run") {
        const CDDObject& method = requireItem(session, o.arguments.at(0));
        if (method.getcDefinition()->getKind() != objectKindMethod)
            throw std::invalid_argument(win::escapedForMessage(o.arguments[0]) + " is not a method");
        if (!o.actionVariable.empty()) requireVariable(session, o.actionVariable, "--action");
    }
    session.host().clearCalls();

    if (c == "items") return items(session, out);
    if (c == "show") return show(session, o.arguments, out);
    if (c == "dump") return dump(session, out);
    if (c == "valid") return valid(session, o.arguments, out, err);
    if (c == "transactions") return transactions(session, out);
    if (c == "dependents") return dependents(session, out);
    if (c == "run") return runMethod(session, o, out, err);
    throw std::invalid_argument("unknown command " + c);
}

}  // namespace

int run(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.version) return version(o.modulePath, out);
    std::string modulePath = o.modulePath;
    if (modulePath.empty()) {
        try {
            modulePath = ModuleFile::defaultPath();
        } catch (const std::runtime_error& e) {
            throw std::invalid_argument(std::string(e.what()) + "; name the module file with --module PATH");
        }
    }
    Session session(modulePath);
    const std::string& c = o.command;
    if (c == "resource") return resource(session.module().path(), o.arguments, out);
    if (c == "info") return info(session.module(), out);
    if (c == "register" || c == "unregister") return registration(session.module(), c, out, err);

    // What the module reported and what the host refused reach stderr once,
    // in the order received, however the command ends: after its output, or
    // before the failure that ends it passes on (a prompt with no answer
    // left, output that cannot be written). valid reports the module's messages
    // with each item instead.
    int status;
    try {
        status = itemCommand(session, o, out, err);
    } catch (...) {
        if (c != "valid") reportProblems(session.host(), err);
        throw;
    }
    if (c != "valid") reportProblems(session.host(), err);
    return status;
}

}  // namespace dtmhost::cli
