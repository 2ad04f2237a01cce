#include "commands.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "dtmhost/method_run.h"
#include "dtmhost/session.h"
#include "win/resources.h"

namespace dtmhost::cli {

const char* const kUsage =
    "usage: dtmhost [--module PATH] COMMAND [ARGUMENTS] [OPTIONS]\n"
    "commands:\n"
    "  items                      the registrations of all items, in the order received\n"
    "  show ITEM...               the attributes of items (names or ItemIds), one JSON line each\n"
    "  dump                       the attributes of every item, ascending ItemId\n"
    "  valid ITEM...              the validity of variables, methods and menus\n"
    "  transactions               the request and reply registrations of all commands\n"
    "  dependents                 the dependency registrations of all variables\n"
    "  info                       every answer of the module's information object\n"
    "  register | unregister      the module's registration functions\n"
    "  run METHOD                 runs a method on the host's builtins\n"
    "  resource TYPE ID FILE      writes a resource of the module file (TYPE: bitmap,\n"
    "                             icon, string or version) to FILE\n"
    "options:\n"
    "  --set NAME=VALUE           a variable's current value (repeatable)\n"
    "  --answer VALUE             a value the user enters when a method asks (repeatable)\n"
    "  --abort-at N               the user aborts at the Nth abort check of a method\n"
    "  --suppress-abort           run the method with aborts suppressed\n"
    "  --action NAME              the variable whose action the method runs as\n";

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--module") {
            o.modulePath = next();
        } else if (a == "--set") {
            o.assignments.push_back(next());
        } else if (a == "--answer") {
            o.answers.push_back(next());
        } else if (a == "--abort-at") {
            std::string v = next();
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || n < 0 || n > 1000000)
                throw std::invalid_argument("--abort-at needs a count, got \"" + v + "\"");
            o.abortAt = static_cast<int>(n);
        } else if (a == "--suppress-abort") {
            o.suppressAbort = true;
        } else if (a == "--action") {
            o.actionVariable = next();
        } else if (a == "--help" || a == "-h") {
            throw std::invalid_argument("help");
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            throw std::invalid_argument("unknown option " + a);
        } else if (o.command.empty()) {
            o.command = a;
        } else {
            o.arguments.push_back(a);
        }
    }
    if (o.command.empty()) throw std::invalid_argument("no command given");
    return o;
}

namespace {

std::string jsonList(const std::vector<std::string>& names) {
    JsonWriter w;
    w.beginArray();
    for (const auto& n : names) w.value(n);
    w.endArray();
    return w.take();
}

const CDDObject& requireItem(Session& session, const std::string& nameOrId) {
    const CDDObject* item = session.item(nameOrId);
    if (item == nullptr) throw std::runtime_error("no item " + nameOrId + " in the module's catalogue");
    return *item;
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
    if (names.empty()) throw std::invalid_argument("show needs at least one item");
    for (const auto& name : names) out << Session::describe(*session.attributes(requireItem(session, name))) << '\n';
    return 0;
}

int dump(Session& session, std::ostream& out) {
    for (ddlong id = 1; id <= 1379; ++id) {
        const CDDObject* item = session.host().registered(id);
        if (item != nullptr) out << Session::describe(*session.attributes(*item)) << '\n';
    }
    return 0;
}

int valid(Session& session, const std::vector<std::string>& names, std::ostream& out, std::ostream& err) {
    if (names.empty()) throw std::invalid_argument("valid needs at least one item");
    for (const auto& name : names) {
        size_t before = session.host().errors().size();
        bool answer = session.validity(requireItem(session, name));
        out << (answer ? "true" : "false") << '\n';
        for (size_t i = before; i < session.host().errors().size(); ++i)
            err << "module reported: " << session.host().errors()[i] << '\n';
    }
    return 0;
}

int transactions(Session& session, std::ostream& out) {
    for (const auto& t : session.host().transactions()) {
        out << "{\"operation\":\"" << (t.request ? "registerRequest" : "registerReply") << "\",\"command\":"
            << JsonWriter::quote(t.command) << ",\"transaction\":" << t.number
            << ",\"variables\":" << jsonList(t.variables) << "}\n";
    }
    return 0;
}

int dependents(Session& session, std::ostream& out) {
    for (const auto& d : session.host().dependencies())
        out << "{\"variable\":" << JsonWriter::quote(d.variable) << ",\"dependents\":" << jsonList(d.dependents)
            << "}\n";
    return 0;
}

int info(ModuleFile& module, std::ostream& out) {
    std::unique_ptr<IModuleInformation> information(module.getInformation());
    if (!information) throw std::runtime_error("the module gave no information object");
    IModuleInformation& i = *information;
    JsonWriter w;
    w.beginObject();
    auto number = [&w](const char* key, int value) {
        w.key(key);
        w.value(value);
    };
    auto text = [&w](const char* key, const CStrPP& value) {
        w.key(key);
        w.value(value);
    };
    number("infoNumber1", i.getInfoNumber1());
    number("manufacturerId", i.getManufacturerId());
    number("infoNumber3", i.getInfoNumber3());
    number("bitmapId", i.getBitmapId());
    text("vendorName", i.getVendorName());
    number("identNumber", i.getIdentNumber());
    number("iconId", i.getIconId());
    number("secondBitmapId", i.getSecondBitmapId());
    text("deviceDescription", i.getDeviceDescription());
    text("deviceType", i.getDeviceType());
    number("infoNumber11", i.getInfoNumber11());
    text("helpFileName", i.getHelpFileName());
    w.key("standardMenuNames");
    w.beginObject();
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 10001, 10002, 10003, 10004, 10005,
                      10006, 10007}) {
        w.key(std::to_string(index));
        w.value(i.getStandardMenuName(index));
    }
    w.endObject();
    text("definedNameList", i.getDefinedNameList());
    w.key("specialItemNames");
    w.beginObject();
    for (int index = 0; index <= 3; ++index) {
        w.key(std::to_string(index));
        w.value(i.getSpecialItemName(index));
    }
    w.endObject();
    text("moduleBasePath", i.getModuleBasePath());
    text("modulePath", i.getModulePath());
    text("versionLabel", i.getVersionLabel());
    text("moduleVersion", i.getModuleVersion());
    text("versionString2", i.getVersionString2());
    text("technicalDescription", i.getTechnicalDescription());
    text("generationDate", i.getGenerationDate());
    w.endObject();
    out << w.take() << '\n';
    return 0;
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

int resource(const std::string& moduleFile, const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() != 3) throw std::invalid_argument("resource needs TYPE ID FILE");
    static const std::pair<const char*, std::uint32_t> types[] = {{"bitmap", win::resourceTypeBitmap},
                                                                   {"icon", win::resourceTypeGroupIcon},
                                                                   {"string", win::resourceTypeString},
                                                                   {"version", win::resourceTypeVersion}};
    std::uint32_t type = 0;
    for (const auto& [name, number] : types)
        if (args[0] == name) type = number;
    if (type == 0) throw std::invalid_argument("unknown resource type " + args[0]);
    char* end = nullptr;
    unsigned long id = std::strtoul(args[1].c_str(), &end, 10);
    if (args[1].empty() || *end != '\0' || id > 0xFFFFFFFFul) throw std::invalid_argument("bad resource number " + args[1]);
    std::string error;
    auto data = win::readModuleResource(moduleFile, type, static_cast<std::uint32_t>(id), &error);
    if (!data) throw std::runtime_error(error.empty() ? "the module file has no " + args[0] + " " + args[1] : error);
    std::ofstream file(args[2], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data->data()), static_cast<std::streamsize>(data->size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + args[2]);
    out << args[0] << ' ' << id << '\t' << data->size() << " bytes\t" << args[2] << '\n';
    return 0;
}

}  // namespace

int run(const Options& o, std::ostream& out, std::ostream& err) {
    Session session(o.modulePath.empty() ? ModuleFile::defaultPath() : o.modulePath);
    const std::string& c = o.command;
    if (c == "resource") return resource(session.module().path(), o.arguments, out);
    if (c == "info") return info(session.module(), out);
    if (c == "register" || c == "unregister") {
        std::int32_t result = c == "register" ? session.module().registerServer() : session.module().unregisterServer();
        out << c << '\t' << result << '\n';
        if (result != 0) {
            err << "dtmhost: " << c << " failed with code " << result << '\n';
            return 1;
        }
        return 0;
    }

    session.start();
    for (const auto& a : o.assignments) session.host().setFromText(a);
    session.host().clearCalls();

    int status;
    if (c == "items")
        status = items(session, out);
    else if (c == "show")
        status = show(session, o.arguments, out);
    else if (c == "dump")
        status = dump(session, out);
    else if (c == "valid")
        status = valid(session, o.arguments, out, err);
    else if (c == "transactions")
        status = transactions(session, out);
    else if (c == "dependents")
        status = dependents(session, out);
    else if (c == "run")
        status = runMethod(session, o, out, err);
    else
        throw std::invalid_argument("unknown command " + c);
    if (c != "valid") reportProblems(session.host(), err);
    return status;
}

}  // namespace dtmhost::cli
