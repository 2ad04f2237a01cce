// Device methods as a host runs them through the module file: the
// attributes of the 48 method items, the method frame, and every method's
// builtin calls on the reference host's method context.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/item_catalogue.h"
#include "dtmhost/session.h"

using dtmhost::HostFault;
using dtmhost::Session;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// One method run on a fresh session: the values set before, the script of
// the user's doing, and what the statements called, in order (the frame's
// beginMethod, getResult and delete left out), the values after and the
// result.
struct Case {
    // Shown through SCOPED_TRACE when any expectation of the case fails.
    std::string what;
    std::string method;
    // "name=value" assignments, made in order through MethodRuns::set before the run.
    std::vector<std::string> set = {};
    // Each entry is an operation name, followed by a space and its argument when it has one, in
    // the form MethodRuns::run builds.
    std::vector<std::string> calls = {};
    // "name=value" entries. After the run, each is compared as a whole with MethodRuns::value of
    // the same name.
    std::vector<std::string> after = {};
    // The run's result: 0 when the run ends normally, -2 after an abort, -1 when the run is
    // refused before it starts.
    int result = 0;
    // The variable that getActionString, getActionLong and putActionLong work on. It stays empty
    // for methods that use none of them.
    std::string action = {};
    // Which abort check, counted from 1, reports the abort. With 0, every check in these cases
    // answers false.
    int abortAt = 0;
    // When true, the checks still report the abort but no statement is skipped, as
    // ASuppressedAbortLetsEveryStatementRun shows.
    bool suppressAbort = false;
    // Given in order to prompts that ask the user for a value.
    std::vector<std::string> answers = {};
};

// What MethodRuns::run returns: the run's result and the statements' calls, in the Case::calls
// form.
struct Outcome {
    int result = 0;
    std::vector<std::string> calls;
};

class MethodRuns {
public:
    // Each MethodRuns starts its own session, so runs in separate objects share no values.
    MethodRuns() { session.start(); }

    // Splits at the first '=', so the value part may itself contain '='. The host parses the value
    // by the variable's type.
    void set(const std::string& assignment) {
        auto eq = assignment.find('=');
        session.host().setTypedFromText(assignment.substr(0, eq), assignment.substr(eq + 1));
    }

    Outcome run(const std::string& method, bool suppressAbort = false,
                const std::vector<CDDNamedVariant>& parameters = {}) {
        // Clears the log so that the calls read below belong to this run only.
        session.host().clearCalls();
        const CDDObject* item = session.item(method);
        EXPECT_NE(item, nullptr) << method;
        Outcome outcome;
        outcome.result = session.run(*item, suppressAbort, parameters);
        for (const auto& call : session.host().calls()) {
            // Keeps only the context's calls, whose names start with "method." (7 characters).
            // createMethodContext and the host's own operations, such as getVariableValue, are
            // dropped.
            if (call.operation.rfind("method.", 0) != 0) continue;
            std::string operation = call.operation.substr(7);
            // The frame's own calls are left out, so a Case lists just what the statements called.
            // putResult stays, because it shows how an abort ended.
            if (operation == "beginMethod" || operation == "getResult" || operation == "delete") continue;
            outcome.calls.push_back(call.argument.empty() ? operation : operation + " " + call.argument);
        }
        return outcome;
    }

    // Formats a current value the way Case::after writes it, so the two compare as strings.
    std::string value(const std::string& name) {
        return name + "=" + dtmhost::variantText(session.host().currentValue(name));
    }

    Session session{DTM_MODULE_FILE};
};

// Runs one Case on a fresh MethodRuns: first the values, then the script (action variable, abort
// position, answers), then the run and its checks.
void check(const Case& c) {
    SCOPED_TRACE(c.what);
    MethodRuns runs;
    for (const auto& s : c.set) runs.set(s);
    auto& script = runs.session.host().methodScript();
    script.actionVariable = c.action;
    script.abortAt = c.abortAt;
    script.answers = c.answers;
    Outcome outcome = runs.run(c.method, c.suppressAbort);
    EXPECT_THAT(outcome.calls, ElementsAreArray(c.calls));
    EXPECT_EQ(outcome.result, c.result);
    for (const auto& expected : c.after) {
        std::string name = expected.substr(0, expected.find('='));
        EXPECT_EQ(runs.value(name), expected);
    }
    // Beyond its listed expectations, no case may leave a protocol error or an entry in the error
    // log.
    EXPECT_THAT(runs.session.host().protocolErrors(), IsEmpty());
    EXPECT_THAT(runs.session.host().errors(), IsEmpty());
}

// The calls that end a run at an abort check with aborts not suppressed.
const std::vector<std::string> kAborted = {"isAborted true", "processAbort 0", "putResult -2"};

// Joins two call lists. a is taken by value, so either operand may be a temporary or a shared
// constant such as kAborted.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// `text` with every occurrence of `part` taken out.
std::string withoutText(std::string text, const std::string& part) {
    // After each erase, the search resumes at the same position, so the text that moved up is
    // searched as well.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// A registry file of the test's own, with or without a ServiceCode value.
class RegistryFile {
public:
    // Saves the current DTM_REGISTRY_FILE and points it at a path in the temp directory. The path
    // is built from the process id and a counter, so two objects, or two test processes, never
    // share a path.
    RegistryFile() {
        if (const char* old = std::getenv("DTM_REGISTRY_FILE")) saved_ = old;
        path_ = std::filesystem::temp_directory_path() /
                ("dtm_methods_registry_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++) + ".reg");
        // The file is only named here and comes into being with write(), which lets a case test a
        // named file that does not exist.
        setenv("DTM_REGISTRY_FILE", path_.c_str(), 1);
    }
    // Removes what stands at the path (the file, or the empty folder of the folder case) and puts
    // DTM_REGISTRY_FILE back as it was, unset if it had been unset.
    ~RegistryFile() {
        std::filesystem::remove(path_);
        if (saved_) setenv("DTM_REGISTRY_FILE", saved_->c_str(), 1);
        else unsetenv("DTM_REGISTRY_FILE");
    }
    // `before` stands before the header.
    void write(const std::string& valueLine, const std::string& before = {}) {
        std::ofstream file(path_);
        file << before
             << "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs\\E15\\Tarsival Flow / 61 / PA / V2.00.01...V2.02.02]\n"
             << valueLine << "\n\n";
    }
    const std::filesystem::path& path() const { return path_; }

private:
    // Shared by all RegistryFile objects of the process and only ever increased.
    static inline int counter_ = 0;
    std::filesystem::path path_;
    std::optional<std::string> saved_;
};

// ---------------------------------------------------------------------------
// Attributes of the method items.

struct MethodAttributes {
    // The item id. The test looks the item up by this number written as text.
    ddlong id;
    const char* name;
    enumDDAccessType access;
    // The one methodClass flag, among 0 to 18, that must be on.
    int flag;
    // The label's text before its language tags, with trailing spaces removed.
    const char* englishLabel;
    // How many of the tags |de|, |fr|, |it| and |es| occur in the label.
    int languageSections;
};

// Cuts at the first tag of this list's order that occurs, not at the first tag by position, then
// drops trailing spaces. "Load to &Device  |de|..." gives "Load to &Device". A leading space, as
// in " Measurement: ...", stays. A text with no tag comes back whole.
std::string englishPart(const std::string& text) {
    for (const char* tag : {"|de|", "|fr|", "|it|", "|es|", "|sp|"})
        if (auto at = text.find(tag); at != std::string::npos) {
            std::string english = text.substr(0, at);
            while (!english.empty() && english.back() == ' ') english.pop_back();
            return english;
        }
    return text;
}

// Counts the tags present, not how often they occur, and leaves |sp| out. std_LoadinDevice's label
// gives 4, and a label with only a |de| part gives 1.
int sections(const std::string& text) {
    int n = 0;
    for (const char* tag : {"|de|", "|fr|", "|it|", "|es|"})
        if (text.find(tag) != std::string::npos) ++n;
    return n;
}

TEST(MethodItems, CarryTheirAccessClassAndLabel) {
    // One row per method item, in id order. The size check below ties the table to the catalogue's
    // method count.
    const MethodAttributes expected[] = {
        {117, "meth_abort", accessOffline, 14, "Cancel", 0},
        {120, "meth_pre_write_lock", accessOnline, 14, "", 0},
        {121, "meth_post_write_lock", accessOnline, 14, "", 0},
        {128, "meth_set_trans1_nominal_diameter", accessOffline, 14, "", 0},
        {130, "enter_access_code", accessOnline, 14, "Set", 0},
        {131, "enter_access_code_PEA", accessOffline, 14, "Set", 0},
        {132, "enter_private_code", accessOnline, 14, "Set", 0},
        {133, "enter_private_code_PEA", accessOffline, 14, "Set", 0},
        {134, "meth_changed_sensor_type", accessOffline, 14, "", 0},
        {135, "meth_changed_sensor_config", accessOffline, 14, "", 0},
        {138, "meth_trans1_store_sound_velo_pipe", accessOffline, 14, " Measurement: Sound velocity pipe", 1},
        {139, "meth_trans1_store_sound_velo_liquid", accessOffline, 14, " Measurement: Sound velocity liquid", 1},
        {140, "meth_trans1_store_wall_thickness", accessOffline, 14, " Measurement: Wall thickness", 1},
        {141, "method_float_sync_trans1_sensor_zero_point_trans1_zero_point", accessOffline, 14, "", 0},
        {142, "method_float_sync_trans1_zero_point_trans1_sensor_zero_point", accessOffline, 14, "", 0},
        {161, "convertphys_sw_rev_io2integer", accessOnline, 14, "", 0},
        {352, "meth_changed_trans1_sensor_measurement", accessOffline, 14, "", 0},
        {448, "method_integer_sync", accessOffline, 14, "", 0},
        {453, "std_NodeAddress", accessOffline, 14, "Set Address...", 0},
        {454, "std_LoadinDevice", accessOffline, 14, "Load to &Device", 4},
        {455, "std_LoadinPC", accessOffline, 14, "Load to &PG/PC", 0},
        {460, "std_Funktionsleiste", accessOffline, 14, "&Toolbar", 0},
        {461, "std_Statuszeile", accessOffline, 14, "&Status Bar", 0},
        {462, "std_Update", accessOffline, 14, "&Update\tF5", 0},
        {479, "method_zero_trim_trans1", accessOffline, 2, "Start", 4},
        {490, "pre_read_download_variables", accessOnline, 2, "", 0},
        {491, "post_read_download_variables", accessOnline, 2, "", 0},
        {496, "method_phys_ident_number_remember", accessOffline, 14, "", 0},
        {497, "method_write_phys_ident_number", accessOnline, 14, "", 0},
        {498, "method_WriteToDevice_PRE_WRITE", accessOnline, 14, "", 0},
        {517, "SEPARATOR", accessOffline, 14, " ", 0},
        {518, "method_set", accessOffline, 14, "Transfer", 0},
        {522, "method_phys_factory_reset_params", accessOnline, 14, "Factory Reset", 4},
        {523, "method_phys_factory_reset_warm", accessOnline, 14, "Warm start", 4},
        {524, "method_phys_factory_reset_address", accessOnline, 14, "Reset Address to '126'", 0},
        {525, "method_phys_factory_reset_device_specific", accessOnline, 14, "Reset (device specific)", 0},
        {540, "GetNumericSoftwareRevision", accessOffline, 14, "GetNumericSoftwareRevision", 0},
        {623, "convertphys_software_rev2integer", accessOnline, 14, "", 0},
        {676, "method_check_func1_AI_alarm_hys", accessOffline, 2, "", 0},
        {837, "method_check_func2_AI_alarm_hys", accessOffline, 2, "", 0},
        {997, "method_check_func3_AI_alarm_hys", accessOffline, 2, "", 0},
        {1107, "method_set_status_limit_1", accessOffline, 2, "", 0},
        {1123, "func11_reset_totalizer", accessOffline, 14, "Reset", 4},
        {1124, "func11_preset_totalizer", accessOffline, 14, "Preset", 4},
        {1205, "method_set_status_limit_func11_TOT", accessOffline, 2, "", 0},
        {1249, "method_save_and_restore_tot1_units", accessOffline, 14, "", 0},
        {1376, "set_unit_to_bus_offline_post_edit", accessOffline, 14, "Set unit to bus", 1},
        {1378, "set_unit_to_bus_online_post_edit", accessOnline, 14, "Set unit to bus", 1},
    };
    MethodRuns runs;
    int methods = 0;
    for (const auto& registered : runs.session.host().registeredObjects())
        if (registered->getcDefinition()->getKind() == objectKindMethod) ++methods;
    // The host registers exactly as many methods as the catalogue has.
    EXPECT_EQ(methods, itemCount(objectKindMethod));
    // An ASSERT, so a table that misses or adds a row stops the test before the per-row checks.
    ASSERT_EQ(std::size(expected), static_cast<size_t>(itemCount(objectKindMethod)));
    for (const MethodAttributes& e : expected) {
        SCOPED_TRACE(e.name);
        // Each item is looked up by its id as text, and its name must match the row.
        const CDDObject* registered = runs.session.item(std::to_string(e.id));
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(registered->getcDefinition()->name(), e.name);
        auto object = runs.session.attributes(*registered);
        // attributes() returns an owning pointer. A null result from the cast means the item's
        // attributes are not a method's.
        auto* method = dynamic_cast<CDDMethod*>(object.get());
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->access(), e.access);
        // Exactly one flag is on per method: for example 14 for meth_abort and 2 for
        // method_zero_trim_trans1.
        for (int flag = 0; flag <= 18; ++flag) EXPECT_EQ(method->methodClass().isOn(flag), flag == e.flag) << flag;
        // These ten flags must have been put explicitly, whether they are on or off.
        for (int flag : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12}) EXPECT_TRUE(method->methodClass().wasPut(flag));
        ASSERT_TRUE(method->label().has_value());
        EXPECT_EQ(englishPart(method->label()->str()), e.englishLabel);
        EXPECT_EQ(sections(method->label()->str()), e.languageSections);
        // Only method_set, id 518, has help text.
        EXPECT_EQ(method->help().has_value(), e.id == 518);
        EXPECT_TRUE(method->validity().has_value());
        // attributesAvailable is an optional, and it must hold true, not merely be set.
        EXPECT_EQ(method->attributesAvailable(), std::optional<bool>(true));
    }
}

TEST(MethodItems, QuotedTextsAreByteForByte) {
    MethodRuns runs;
    // Returns a copy of the label. The cast to a reference throws std::bad_cast if the item's
    // attributes are not a CDDMethod.
    auto label = [&](const char* name) { return *dynamic_cast<CDDMethod&>(*runs.session.attributes(*runs.session.item(name))).label(); };
    // SEPARATOR's label is a single space, kept as it is.
    EXPECT_EQ(label("SEPARATOR"), " ");
    EXPECT_EQ(label("std_LoadinDevice"),
              "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  |it|&Carica nel dispositivo  "
              "|es|Cargar en &aparato");
    EXPECT_EQ(label("method_phys_factory_reset_warm"),
              "Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente");
    EXPECT_EQ(label("method_zero_trim_trans1"), "Start  |de|Starten  |fr|Démarrer  |it|Avvio/ START  |es|Inicio");
    EXPECT_EQ(label("func11_preset_totalizer"),
              "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar");
    EXPECT_EQ(label("meth_trans1_store_sound_velo_liquid"),
              " Measurement: Sound velocity liquid  |de|Messung: Schallgeschwindigkeit Flüssigkeit");
    EXPECT_EQ(label("set_unit_to_bus_online_post_edit"), "Set unit to bus  |de|Setze Einheit");
    // A tab before "F5", a real tab character.
    EXPECT_EQ(label("std_Update"), "&Update\tF5");
    auto set = runs.session.attributes(*runs.session.item("method_set"));
    EXPECT_EQ(*dynamic_cast<CDDMethod&>(*set).help(),
              "Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt Eingaben zum Feldgerät.  "
              "|fr|Transférer : transfère les entrées à l'appareil de terrain.  |it|Trasferisci: Trasferisce dati "
              "all'apparecchio di campo.  |es|Transferir: transfiere entradas al aparato de campo.");
}

TEST(MethodItems, StoreMethodsAreValidInTheirOwnMeasurementOnly) {
    MethodRuns runs;
    const char* names[] = {"meth_trans1_store_sound_velo_pipe", "meth_trans1_store_sound_velo_liquid",
                           "meth_trans1_store_wall_thickness"};
    // By index into names: the measurement value in which each method is valid, 4 for pipe, 3 for
    // liquid and 5 for wall thickness.
    const int validIn[] = {4, 3, 5};
    for (int measurement = 0; measurement <= 5; ++measurement) {
        // One session for all six measurements. Each set changes the value from which all three
        // validities are calculated.
        runs.set("trans1_sensor_measurement=" + std::to_string(measurement));
        for (int k = 0; k < 3; ++k) {
            auto object = runs.session.attributes(*runs.session.item(names[k]));
            // Validity must be the optional true in exactly one measurement and the optional false
            // in the other five, never empty.
            EXPECT_EQ(dynamic_cast<CDDMethod&>(*object).validity(), std::optional<bool>(measurement == validIn[k]))
                << names[k] << " at " << measurement;
        }
    }
}

// ---------------------------------------------------------------------------
// The frame, on meth_trans1_store_sound_velo_pipe: four abort checks.

const std::string kPipeLocals =
    R"(putLocalVariables start_MacroVar=0, copy_MacroVar=0, ret=0, ids=[164,1344,0], display_str="", dict_str="")";
// The recorded acknowledge text keeps its %{0} and %{1} placeholders. Only the JSON report in
// method_run_test shows them filled.
const std::string kPipeQuestion =
    "acknowledge Store the measured value of sound velocity pipe?\n %{0} %{1}  |de|Den gemessenen Wert der "
    "Schallgeschwindigkeit Rohr speichern?\n %{0} %{1} ids=[164,...]";

TEST(MethodFrame, RunsTheStatementsBetweenBeginAndResult) {
    MethodRuns runs;
    // The raw call log is read below, frame calls included, unlike MethodRuns::run's filtered
    // list.
    runs.run("meth_trans1_store_sound_velo_pipe");
    std::vector<std::string> operations;
    for (const auto& call : runs.session.host().calls()) operations.push_back(call.operation);
    // An isAborted check follows each statement that can end in an abort. The frame is
    // createMethodContext and beginMethod before the statements, and getResult and delete after
    // them. A normal end makes no putResult call.
    EXPECT_THAT(operations,
                ElementsAre("createMethodContext", "method.beginMethod", "method.getItemId", "method.isAborted",
                            "method.getItemId", "method.isAborted", "method.putLocalVariables", "method.display",
                            "method.isAborted", "method.putLocalVariables", "method.acknowledge", "method.isAborted",
                            "method.saveValues", "method.getResult", "method.delete"));
    // beginMethod is told the method's name.
    EXPECT_EQ(runs.session.host().arguments("method.beginMethod")[0], "meth_trans1_store_sound_velo_pipe");
    EXPECT_THAT(runs.session.host().protocolErrors(), IsEmpty());
}

TEST(MethodFrame, AnAbortAtEachCheckEndsTheRunThere) {
    // The calls a plain run makes, up to and including the last abort check. kPipeLocals and
    // kPipeQuestion each appear where the method hands over its locals and where it asks.
    const std::vector<std::string> statements = {"getItemId trans1_disp_sound_velo_pipe",
                                                 "isAborted false",
                                                 "getItemId trans1_sound_velocity_units",
                                                 "isAborted false",
                                                 kPipeLocals,
                                                 "display  ids=[164,...]",
                                                 "isAborted false",
                                                 kPipeLocals,
                                                 kPipeQuestion,
                                                 "isAborted false"};
    // The position of each abort check among the statements.
    const size_t checks[] = {1, 3, 6, 9};
    // For n = 3, checks[2] is 6. The first six statements, through display, are expected, followed
    // by the three calls of kAborted, whose "isAborted true" takes the place of statement 6.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        MethodRuns runs;
        runs.session.host().methodScript().abortAt = n;
        Outcome outcome = runs.run("meth_trans1_store_sound_velo_pipe");
        // The slice stops before the check itself, because kAborted begins with that check
        // reporting true.
        std::vector<std::string> expected(statements.begin(), statements.begin() + checks[n - 1]);
        EXPECT_THAT(outcome.calls, ElementsAreArray(expected + kAborted));
        EXPECT_EQ(outcome.result, -2);
        // The result is the context's answer, and the context is deleted.
        EXPECT_EQ(runs.session.host().calls().back().operation, "method.delete");
        // getResult is called once and answers -2, the value that putResult stored.
        EXPECT_EQ(runs.session.host().arguments("method.getResult"), std::vector<std::string>{"-2"});
    }
}

TEST(MethodFrame, ASuppressedAbortLetsEveryStatementRun) {
    MethodRuns runs;
    // Once raised at the first check, the abort stays in force: every later check reports true as
    // well. Suppression still lets every statement run, and the result is 0.
    runs.session.host().methodScript().abortAt = 1;
    Outcome outcome = runs.run("meth_trans1_store_sound_velo_pipe", true);
    EXPECT_THAT(outcome.calls, ElementsAre("getItemId trans1_disp_sound_velo_pipe", "isAborted true",
                                           "getItemId trans1_sound_velocity_units", "isAborted true", kPipeLocals,
                                           "display  ids=[164,...]", "isAborted true", kPipeLocals, kPipeQuestion,
                                           "isAborted true", "saveValues"));
    EXPECT_EQ(outcome.result, 0);
}

TEST(MethodFrame, MethodAbortEndsTheRunEvenWithAbortsSuppressed) {
    // Both settings must give the same five calls and the same result.
    for (bool suppress : {false, true}) {
        MethodRuns runs;
        // LOCAL 1 and DIAGNOSTIC 0 differ, which makes the method abort. With equal values it only
        // reads them, as TransferGuardMethods shows.
        runs.set("phys_ident_number_LOCAL=1");
        runs.set("phys_ident_number_DIAGNOSTIC=0");
        Outcome outcome = runs.run("method_WriteToDevice_PRE_WRITE", suppress);
        // Calls 0 and 1 are the two reads. Then the abort method is registered, methodAbort gives
        // its message, and putResult -2 ends the run.
        ASSERT_EQ(outcome.calls.size(), 5u);
        EXPECT_EQ(outcome.calls[2], "addAbortMethod method_write_phys_ident_number");
        EXPECT_EQ(outcome.calls[3].rfind("methodAbort A parameter value controlling the 'Ident Number' was changed", 0),
                  0u);
        EXPECT_NE(outcome.calls[3].find("  |de|Ein Parameterwert der 'Ident Number'"), std::string::npos);
        EXPECT_EQ(outcome.calls[4], "putResult -2");
        EXPECT_EQ(outcome.result, -2);
        // methodAbort ends the run without processAbort and without any isAborted check, which is
        // why suppression has no effect here.
        EXPECT_EQ(runs.session.host().count("method.processAbort"), 0);
        EXPECT_EQ(runs.session.host().count("method.isAborted"), 0);
    }
}

TEST(MethodFrame, AForeignExceptionPassesAndTheContextIsDeleted) {
    // Calls of the run: createMethodContext, beginMethod, getItemId, ...; the
    // fault hits the fourth (the first isAborted) and the seventh (display).
    for (int failing : {2, 4, 7}) {
        SCOPED_TRACE(failing);
        MethodRuns runs;
        runs.session.host().clearCalls();
        // The clearCalls just before restarts the count that failAt uses. With failAt(2),
        // HostFault is thrown at beginMethod, the frame's own call.
        runs.session.host().failAt(failing);
        const CDDObject* method = runs.session.item("meth_trans1_store_sound_velo_pipe");
        EXPECT_THROW(runs.session.run(*method, false), HostFault);
        const auto& calls = runs.session.host().calls();
        // Wherever the fault hits, the context is deleted exactly once, as the last call, and
        // neither getResult nor putResult is called.
        EXPECT_EQ(calls.back().operation, "method.delete");
        EXPECT_EQ(runs.session.host().count("method.delete"), 1);
        EXPECT_EQ(runs.session.host().count("method.putResult"), 0);
        EXPECT_EQ(runs.session.host().count("method.getResult"), 0);
    }
}

// Every method, with a host fault at each of its host operations in turn:
// the fault reaches the caller, and the context of the run is deleted.
TEST(MethodFrame, AHostFaultAnywhereInAnyMethodDeletesTheContext) {
    MethodRuns runs;
    // One answer, "1", for methods that prompt for a value.
    runs.session.host().methodScript().answers = std::vector<std::string>(1, "1");
    // Two unnamed integer parameters, so method_integer_sync passes its parameter check and makes
    // a context instead of being refused at once.
    const std::vector<CDDNamedVariant> parameters = {CDDNamedVariant("", CDDCommonVariant(1)),
                                                     CDDNamedVariant("", CDDCommonVariant(2))};
    int faults = 0;
    for (const auto& registered : runs.session.host().registeredObjects()) {
        if (registered->getcDefinition()->getKind() != objectKindMethod) continue;
        const std::string name = registered->getcDefinition()->name().str();
        // Every run starts from the same values (a run may change what the
        // next one reads).
        const auto values = runs.session.host().setValues();
        // The plain run lists the calls; each one becomes a fault position below.
        runs.run(name, false, parameters);
        // The context's deletion, the last operation, cannot fail.
        const std::vector<dtmhost::HostCall> calls = runs.session.host().calls();
        ASSERT_EQ(calls.back().operation, "method.delete");
        // n runs from 1 to size-1: the fault at position n hits calls[n-1], and the final delete
        // is never made to fail.
        for (int n = 1; n < static_cast<int>(calls.size()); ++n) {
            SCOPED_TRACE(name + " fault at " + calls[n - 1].operation);
            runs.session.host().clearCalls();
            runs.session.host().restoreValues(values);
            runs.session.host().failAt(n);
            EXPECT_THROW(runs.session.run(*registered, false, parameters), HostFault);
            // Turns the fault off again, so the next method's plain run is undisturbed.
            runs.session.host().failAt(0);
            // A fault at createMethodContext leaves no context, so no delete is expected. After
            // any later fault there is exactly one delete, and it is the last call.
            const bool contextMade = calls[n - 1].operation != "createMethodContext";
            EXPECT_EQ(runs.session.host().count("method.delete"), contextMade ? 1 : 0);
            if (contextMade) {
                EXPECT_EQ(runs.session.host().calls().back().operation, "method.delete");
            }
            ++faults;
        }
    }
    // A lower bound on the fault positions over all methods, so a call log that shrank would not
    // pass unnoticed.
    EXPECT_GT(faults, 400);
}

TEST(MethodFrame, LabelOnlyMethodsRunTheFrameAlone) {
    for (const char* name : {"std_NodeAddress", "std_LoadinDevice", "std_LoadinPC", "std_Funktionsleiste",
                             "std_Statuszeile", "std_Update", "SEPARATOR", "method_set"}) {
        SCOPED_TRACE(name);
        MethodRuns runs;
        // These runs make no statement calls and end with 0.
        Outcome outcome = runs.run(name);
        EXPECT_THAT(outcome.calls, IsEmpty());
        EXPECT_EQ(outcome.result, 0);
        std::vector<std::string> operations;
        for (const auto& call : runs.session.host().calls()) operations.push_back(call.operation);
        // The frame alone: create, begin, getResult and delete.
        EXPECT_THAT(operations, ElementsAre("createMethodContext", "method.beginMethod", "method.getResult",
                                            "method.delete"));
    }
}

TEST(MethodFrame, ItemsThatAreNoMethodsAreReportedOnce) {
    MethodRuns runs;
    IAttributeCalculation& calc = runs.session.calculation();
    // Objects of kind variable passed to executeMethod, with an ordinary id (147), id 0 and an id
    // past the last item. Each gives -1, exactly one error entry with this text, and no context.
    for (ddlong id : {147, 0, kLastItemId + 1}) {
        SCOPED_TRACE(id);
        runs.session.host().clearCalls();
        // The number of entries beforehand, so that exactly one new entry can be checked.
        size_t errors = runs.session.host().errors().size();
        CDDVariable object(CDDDefinition(id, "x", objectKindVariable));
        EXPECT_EQ(calc.executeMethod(runs.session.host().context(), &object, nullptr, false), -1);
        ASSERT_EQ(runs.session.host().errors().size(), errors + 1);
        EXPECT_EQ(runs.session.host().errors().back(), ":   0,  0 : illegal method ID (execute)");
        EXPECT_EQ(runs.session.host().count("createMethodContext"), 0);
    }
    runs.session.host().clearCalls();
    // A method object with a negative id is refused with -1 before any host call,
    // createMethodContext included.
    CDDMethod negative(CDDDefinition(-5, "x", objectKindMethod));
    EXPECT_EQ(calc.executeMethod(runs.session.host().context(), &negative, nullptr, false), -1);
    EXPECT_THAT(runs.session.host().calls(), IsEmpty());
}

TEST(MethodFrame, ADetachedModuleRunsNothing) {
    MethodRuns runs;
    // After detach, executeMethod answers -1 for a method and a non-method alike, and makes no
    // host call.
    runs.session.calculation().detach();
    runs.session.host().clearCalls();
    // A clone of the registered item, owned here, so the call gets a method object that is not the
    // host's own.
    std::unique_ptr<CDDObject> method(runs.session.item("meth_abort")->clone());
    EXPECT_EQ(runs.session.calculation().executeMethod(runs.session.host().context(), method.get(), nullptr, false),
              -1);
    CDDVariable other(CDDDefinition(147, "x", objectKindVariable));
    EXPECT_EQ(runs.session.calculation().executeMethod(runs.session.host().context(), &other, nullptr, false), -1);
    EXPECT_THAT(runs.session.host().calls(), IsEmpty());
}

TEST(MethodFrame, EachHandOverIsASnapshotOfTheLocalsThen) {
    MethodRuns runs;
    // With hi 100, lo 0 and hysteresis 100, the hysteresis is out of range. The method corrects it
    // to 5 percent of the span, 5.0, and hands its locals over once before the message.
    runs.set("func1_AI_hi_hi_lim=100");
    runs.set("func1_AI_lo_lo_lim=0");
    runs.set("func1_AI_alarm_hys=100");
    runs.run("method_check_func1_AI_alarm_hys");
    // Each putLocalVariables hands over a snapshot of name/value pairs in declaration order. This
    // run hands over once.
    const auto& snapshots = runs.session.host().handedOverLocals();
    ASSERT_EQ(snapshots.size(), 1u);
    std::vector<std::string> names;
    for (const auto& [name, value] : snapshots[0]) names.push_back(name);
    EXPECT_THAT(names, ElementsAre("hi_hi_lim", "lo_lo_lim", "hyst", "hyst_new", "fDiff", "var_id"));
    // Index 3 is hyst_new, the corrected value: 5 percent of 100 - 0. Index 5, var_id, is an array
    // of item ids.
    EXPECT_EQ(snapshots[0][3].second.kind(), VariantKind::Float);
    EXPECT_EQ(snapshots[0][3].second.getFloat(), 5.0f);
    EXPECT_EQ(snapshots[0][5].second.getLongArray(), (std::vector<ddlong>{677, 707}));
    // meth_abort hands over an empty collection.
    runs.run("meth_abort");
    // After the second run the list holds one entry again: meth_abort's empty collection.
    ASSERT_EQ(runs.session.host().handedOverLocals().size(), 1u);
    EXPECT_THAT(runs.session.host().handedOverLocals()[0], IsEmpty());
}

// ---------------------------------------------------------------------------
// Access and private codes.

TEST(AccessCodeMethods, SetTheAccessStatus) {
    // Each case first reads the private code from the device, then compares. A match with the
    // private code puts status 1 after one read of the access code. Otherwise the access code is
    // read a second time for the service code: a match gives 2, anything else 0. Because the
    // private code is checked first, 9617 used as the private code gives 1. getActionLong reads
    // the entered code, and putActionLong 0 clears the entry.
    const Case cases[] = {
        {.what = "the private code gives customer access",
         .method = "enter_access_code",
         .set = {"local_access_code=1234", "trans1_lock_private_code=1234", "trans1_lock_access_status=0"},
         .calls = {"readCommand read_trans1_lock_private_code", "isAborted false", "getActionLong",
                   "putLongValue trans1_lock_access_code=1234", "putActionLong 0",
                   "getLongValue trans1_lock_private_code", "getLongValue trans1_lock_access_code",
                   "putLongValue trans1_lock_access_status=1", "saveValues"},
         .after = {"trans1_lock_access_code=1234", "local_access_code=0", "trans1_lock_access_status=1"},
         .action = "local_access_code"},
        {.what = "the service code gives service access",
         .method = "enter_access_code",
         .set = {"local_access_code=9617", "trans1_lock_private_code=1111"},
         .calls = {"readCommand read_trans1_lock_private_code", "isAborted false", "getActionLong",
                   "putLongValue trans1_lock_access_code=9617", "putActionLong 0",
                   "getLongValue trans1_lock_private_code", "getLongValue trans1_lock_access_code",
                   "getLongValue trans1_lock_access_code", "putLongValue trans1_lock_access_status=2", "saveValues"},
         .after = {"trans1_lock_access_status=2"},
         .action = "local_access_code"},
        {.what = "a private code equal to the service code gives customer access",
         .method = "enter_access_code",
         .set = {"local_access_code=9617", "trans1_lock_private_code=9617"},
         .calls = {"readCommand read_trans1_lock_private_code", "isAborted false", "getActionLong",
                   "putLongValue trans1_lock_access_code=9617", "putActionLong 0",
                   "getLongValue trans1_lock_private_code", "getLongValue trans1_lock_access_code",
                   "putLongValue trans1_lock_access_status=1", "saveValues"},
         .after = {"trans1_lock_access_status=1"},
         .action = "local_access_code"},
        {.what = "any other code locks",
         .method = "enter_access_code",
         .set = {"local_access_code=5", "trans1_lock_private_code=7", "trans1_lock_access_status=2"},
         .calls = {"readCommand read_trans1_lock_private_code", "isAborted false", "getActionLong",
                   "putLongValue trans1_lock_access_code=5", "putActionLong 0",
                   "getLongValue trans1_lock_private_code", "getLongValue trans1_lock_access_code",
                   "getLongValue trans1_lock_access_code", "putLongValue trans1_lock_access_status=0", "saveValues"},
         .after = {"trans1_lock_access_status=0"},
         .action = "local_access_code"},
        {.what = "a private code of 0 matches like any other",
         .method = "enter_access_code",
         .set = {"local_access_code=0", "trans1_lock_private_code=0"},
         .calls = {"readCommand read_trans1_lock_private_code", "isAborted false", "getActionLong",
                   "putLongValue trans1_lock_access_code=0", "putActionLong 0",
                   "getLongValue trans1_lock_private_code", "getLongValue trans1_lock_access_code",
                   "putLongValue trans1_lock_access_status=1", "saveValues"},
         .after = {"trans1_lock_access_status=1"},
         .action = "local_access_code"},
        {.what = "an abort after the read changes nothing",
         .method = "enter_access_code",
         .set = {"local_access_code=1234", "trans1_lock_access_status=2"},
         .calls = std::vector<std::string>{"readCommand read_trans1_lock_private_code"} + kAborted,
         .after = {"local_access_code=1234", "trans1_lock_access_status=2"},
         .result = -2,
         .action = "local_access_code",
         .abortAt = 1},
        {.what = "the local entry variable, written to the device",
         .method = "enter_access_code_PEA",
         .set = {"local_access_code=1234", "trans1_lock_private_code=1234"},
         .calls = {"readCommand read_trans1_lock_private_code", "isAborted false",
                   "getLongValue local_access_code", "putLongValue trans1_lock_access_code=1234",
                   "writeCommand write_trans1_lock_access_code", "isAborted false",
                   "putLongValue local_access_code=0", "getLongValue trans1_lock_private_code",
                   "getLongValue trans1_lock_access_code", "putLongValue trans1_lock_access_status=1", "saveValues"},
         .after = {"local_access_code=0", "trans1_lock_access_code=1234", "trans1_lock_access_status=1"}},
        {.what = "an abort after the write keeps the status",
         .method = "enter_access_code_PEA",
         .set = {"local_access_code=1234", "trans1_lock_access_status=0"},
         .calls = std::vector<std::string>{"readCommand read_trans1_lock_private_code", "isAborted false",
                                           "getLongValue local_access_code",
                                           "putLongValue trans1_lock_access_code=1234",
                                           "writeCommand write_trans1_lock_access_code"} +
                  kAborted,
         .after = {"local_access_code=1234", "trans1_lock_access_status=0"},
         .result = -2,
         .abortAt = 2},
        {.what = "a private code from the local entry variable",
         .method = "enter_private_code_PEA",
         .set = {"local_lock_private_code=4321", "trans1_lock_access_status=1"},
         .calls = {"getLongValue local_lock_private_code", "putLongValue trans1_lock_private_code=4321",
                   "getLongValue local_lock_private_code", "putLongValue trans1_lock_access_code=4321",
                   "writeCommand write_trans1_lock_private_code", "isAborted false",
                   "putLongValue local_lock_private_code=0", "saveValues"},
         .after = {"trans1_lock_private_code=4321", "trans1_lock_access_code=4321", "local_lock_private_code=0",
                   "trans1_lock_access_status=1"}},
    };
    for (const Case& c : cases) check(c);
}

// enter_private_code keeps the code the user entered in the edited variable
// (it does not overwrite it with the local entry variable).
TEST(AccessCodeMethods, TheEditedPrivateCodeIsKept) {
    // Here the action variable is the edited variable itself. getActionLong returns 4321,
    // putActionLong writes 4321 back, and the same code becomes the access code.
    // local_lock_private_code stays 0.
    check({.what = "edited private code",
           .method = "enter_private_code",
           .set = {"trans1_lock_private_code=4321", "local_lock_private_code=0", "trans1_lock_access_status=2"},
           .calls = {"getActionLong", "putActionLong 4321", "getActionLong",
                     "putLongValue trans1_lock_access_code=4321", "writeCommand write_trans1_lock_private_code",
                     "isAborted false", "putLongValue local_lock_private_code=0", "saveValues"},
           .after = {"trans1_lock_private_code=4321", "trans1_lock_access_code=4321", "local_lock_private_code=0",
                     "trans1_lock_access_status=2"},
           .action = "trans1_lock_private_code"});
}

// The service code is the ServiceCode value of the module's registry key,
// 9617 without that setting. A setting that exists but cannot be read gives
// no service code at all: the reason is reported, the code never.
TEST(AccessCodeMethods, TheServiceCodeIsASettingThatNothingShows) {
    // `edited`: a file as an editor saves it, a byte-order mark and a comment
    // first; `oversized`: the file with zeros after it, to 2 GB (sparse).
    enum class Store { unnamed, none, file, edited, folder, oversized };
    // entered is the code put into local_access_code, and status is the trans1_lock_access_status
    // expected after the run. The private code is 1111 in every case.
    struct ServiceCase {
        const char* what;
        Store store;
        std::string valueLines;
        ddlong entered;
        ddlong status;
        // A part of the one error reported; empty: nothing reported.
        std::string reported = {};
    };
    const std::string damaged = "\"ServiceCode\"=dword:000004d2\n\"Broken\"=something";  // 1234
    // A readable ServiceCode makes 4711 the service code, after which 9617 gives 0. An unreadable
    // setting refuses service access altogether: 9617 and 1234 give 0, and one error is logged.
    // The private code 1111 still gives 1, and nothing is reported.
    const ServiceCase cases[] = {
        {"no registry file named", Store::unnamed, "", 9617, 2},
        {"no registry file", Store::none, "", 9617, 2},
        {"no ServiceCode value", Store::file, "\"Other\"=dword:00000001", 9617, 2},
        {"a configured code", Store::file, "\"ServiceCode\"=dword:00001267", 4711, 2},  // 4711
        {"the default beside a configured code", Store::file, "\"ServiceCode\"=dword:00001267", 9617, 0},
        {"a code that matches nothing", Store::file, "\"ServiceCode\"=dword:00001267", 1234, 0},
        {"a damaged line and the default", Store::file, damaged, 9617, 0, "line 5: only text and dword values"},
        {"a damaged line and the configured code", Store::file, damaged, 1234, 0, "line 5: only text and dword values"},
        {"a damaged line and the private code", Store::file, damaged, 1111, 1},
        {"a configured code among comments", Store::edited, "; the service code\n\"ServiceCode\"=dword:00001267\n; end", 4711, 2},
        {"a damaged line below comments", Store::edited, "; the service code\n" + damaged, 1234, 0,
         "line 7: only text and dword values"},
        {"a ServiceCode that is no 32-bit value", Store::file, "\"ServiceCode\"=\"4711\"", 9617, 0,
         "the value ServiceCode of "},
        {"a ServiceCode text and its number", Store::file, "\"ServiceCode\"=\"4711\"", 4711, 0, "no 32-bit value"},
        {"a folder in the file's place", Store::folder, "", 9617, 0, "is a folder"},
        {"a file larger than a registry file may be", Store::oversized, "\"ServiceCode\"=dword:00001267", 4711, 0,
         " is 2147483648 bytes; a registry file may be at most 67108864 bytes (64 MiB)"},
    };
    for (const ServiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        RegistryFile registry;
        // Store::none and Store::unnamed write nothing. For none, the named path then does not
        // exist.
        if (c.store == Store::file) registry.write(c.valueLines);
        if (c.store == Store::edited) registry.write(c.valueLines, "\xEF\xBB\xBF; settings of the test bench\n");
        // A folder stands at the path, and the reader must report it instead of reading it.
        if (c.store == Store::folder) std::filesystem::create_directory(registry.path());
        if (c.store == Store::oversized) {
            registry.write(c.valueLines);
            // resize_file extends the written file with zeros to 2147483648 bytes, past the 64 MiB
            // limit named in the expected error.
            std::filesystem::resize_file(registry.path(), 2147483648u);
        }
        // Neither the setting nor the places it falls back to name a file.
        std::vector<std::pair<std::string, std::string>> unset;
        // DTM_REGISTRY_FILE and the variables that name the fallback locations are removed for
        // this run, and their values are kept in unset.
        if (c.store == Store::unnamed) {
            for (const char* name : {"DTM_REGISTRY_FILE", "XDG_CONFIG_HOME", "HOME"}) {
                if (const char* value = std::getenv(name)) unset.emplace_back(name, value);
                unsetenv(name);
            }
        }
        // Made after the registry setup, so the session sees the environment and file as this case
        // arranged them.
        MethodRuns runs;
        runs.set("local_access_code=" + std::to_string(c.entered));
        runs.set("trans1_lock_private_code=1111");
        const Outcome outcome = runs.run("enter_access_code_PEA");
        // Put back right after the run, before any ASSERT below could end the test with the
        // environment still changed.
        for (const auto& [name, value] : unset) setenv(name.c_str(), value.c_str(), 1);
        EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(runs.session.host().currentValue("trans1_lock_access_status").getLong(), c.status);
        const std::vector<std::string>& errors = runs.session.host().errors();
        if (c.reported.empty()) {
            EXPECT_THAT(errors, IsEmpty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            // The error starts with this fixed text and then gives the reason. The code itself
            // never appears in it.
            EXPECT_EQ(errors[0].rfind(":   0,  0 : the service code cannot be read, service access by code is refused: ", 0),
                      0u)
                << errors[0];
            EXPECT_NE(errors[0].find(c.reported), std::string::npos) << errors[0];
        }
        // A configured code that the user did not enter appears nowhere
        // (the registry file's name aside, which may hold any digits).
        for (const char* code : {"4711", "1234"}) {
            if (std::to_string(c.entered) == code) continue;
            for (const auto& call : runs.session.host().calls())
                EXPECT_EQ(withoutText(call.argument, registry.path().string()).find(code), std::string::npos)
                    << call.argument;
        }
    }
}

// A host without an error log: the reason goes to the debug output.
TEST(AccessCodeMethods, AnUnreadableServiceCodeIsToldWithoutAnErrorLog) {
    // Forwards to the reference host but reports no error log, so the reason for the refusal can
    // only go to stderr.
    class WithoutErrorLog : public IAttributeCalculationHost {
    public:
        explicit WithoutErrorLog(dtmhost::ReferenceHost& inner) : inner_(inner) {}
        MethodContext* createMethodContext(CalculationContext c) override { return inner_.createMethodContext(c); }
        AttributeServer* getServer() override { return inner_.getServer(); }
        ErrorLog* getErrorLog() override { return nullptr; }

    private:
        dtmhost::ReferenceHost& inner_;
    };
    RegistryFile registry;
    registry.write("\"ServiceCode\"=dword:000004d2\n\"Broken\"=something");
    MethodRuns runs;
    runs.set("local_access_code=9617");
    WithoutErrorLog host(runs.session.host());
    // From here the calculation calls the wrapper, while the reference host still records the
    // calls and holds the values.
    runs.session.calculation().attach(&host);
    // gtest's capture of stderr, taken around the run only.
    testing::internal::CaptureStderr();
    runs.run("enter_access_code_PEA");
    const std::string told = testing::internal::GetCapturedStderr();
    // The damaged file refuses service access, so the run ends with status 0.
    EXPECT_EQ(runs.session.host().currentValue("trans1_lock_access_status").getLong(), 0);
    EXPECT_THAT(told, ::testing::HasSubstr("the service code cannot be read, service access by code is refused: " +
                                           registry.path().string() + ": line 5: "));
    // The text names the registry path and the line, but never the configured 1234.
    EXPECT_EQ(withoutText(told, registry.path().string()).find("1234"), std::string::npos) << told;
}

// ---------------------------------------------------------------------------
// Write lock, ident number, download guard and abort.

const std::string kAbortedPrompt =
    "acknowledge Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\n"
    "Einstellungen sind möglicherweise nicht   vollständig.   |fr|Le procédé a été arrêté,\nles réglages sont "
    "probablement incomplets.   |it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   "
    "incomplete.  |es|Procedimiento interrumpido.\nEs posible que los ajustes no estén   completos. ids=null";

TEST(TransferGuardMethods, KeepLockStatusAndSelector) {
    // meth_pre_write_lock copies the diagnostic lock value into the backup, then puts 2457 and
    // writes it. meth_post_write_lock writes the backup back and calls no saveValues. pre_read and
    // post_read do the same with the access status, which is put to 2 in between.
    // method_WriteToDevice_PRE_WRITE with equal selectors only reads and saves nothing.
    const Case cases[] = {
        {.what = "meth_abort",
         .method = "meth_abort",
         .calls = {"putLongValue local_abort=1", "putLocalVariables", kAbortedPrompt, "isAborted false",
                   "saveValues"},
         .after = {"local_abort=1"}},
        {.what = "meth_abort aborted at its prompt",
         .method = "meth_abort",
         .calls = std::vector<std::string>{"putLongValue local_abort=1", "putLocalVariables", kAbortedPrompt} +
                  kAborted,
         .after = {"local_abort=1"},
         .result = -2,
         .abortAt = 1},
        {.what = "pre write lock",
         .method = "meth_pre_write_lock",
         .set = {"phys_write_locking_DIAGNOSTIC=0", "phys_write_locking_BACKUP=7"},
         .calls = {"getLongValue phys_write_locking_DIAGNOSTIC", "putLongValue phys_write_locking_BACKUP=0",
                   "putLongValue phys_write_locking=2457", "writeCommand write_phys_write_locking",
                   "isAborted false", "saveValues"},
         .after = {"phys_write_locking_BACKUP=0", "phys_write_locking=2457"}},
        {.what = "pre write lock aborted at the write",
         .method = "meth_pre_write_lock",
         .set = {"phys_write_locking_DIAGNOSTIC=0"},
         .calls = std::vector<std::string>{"getLongValue phys_write_locking_DIAGNOSTIC",
                                           "putLongValue phys_write_locking_BACKUP=0",
                                           "putLongValue phys_write_locking=2457",
                                           "writeCommand write_phys_write_locking"} +
                  kAborted,
         .after = {"phys_write_locking=2457"},
         .result = -2,
         .abortAt = 1},
        {.what = "post write lock",
         .method = "meth_post_write_lock",
         .set = {"phys_write_locking_BACKUP=0", "phys_write_locking=2457"},
         .calls = {"getLongValue phys_write_locking_BACKUP", "putLongValue phys_write_locking=0",
                   "writeCommand write_phys_write_locking", "isAborted false"},
         .after = {"phys_write_locking=0"}},
        {.what = "pre read",
         .method = "pre_read_download_variables",
         .set = {"trans1_lock_access_status=1"},
         .calls = {"getLongValue trans1_lock_access_status", "putLongValue trans1_lock_access_status_backup=1",
                   "putLongValue trans1_lock_access_status=2", "saveValues"},
         .after = {"trans1_lock_access_status_backup=1", "trans1_lock_access_status=2"}},
        {.what = "post read",
         .method = "post_read_download_variables",
         .set = {"trans1_lock_access_status_backup=1", "trans1_lock_access_status=2"},
         .calls = {"getLongValue trans1_lock_access_status_backup", "putLongValue trans1_lock_access_status=1",
                   "saveValues"},
         .after = {"trans1_lock_access_status=1"}},
        {.what = "remember the selector",
         .method = "method_phys_ident_number_remember",
         .set = {"phys_ident_number=1", "phys_ident_number_LOCAL=0"},
         .calls = {"getLongValue phys_ident_number", "putLongValue phys_ident_number_LOCAL=1", "saveValues"},
         .after = {"phys_ident_number_LOCAL=1"}},
        {.what = "write the remembered selector",
         .method = "method_write_phys_ident_number",
         .set = {"phys_ident_number_LOCAL=1", "phys_ident_number=0"},
         .calls = {"getLongValue phys_ident_number_LOCAL", "putLongValue phys_ident_number=1",
                   "writeCommand write_phys_ident_number", "isAborted false"},
         .after = {"phys_ident_number=1"}},
        {.what = "equal selectors let the upload go on",
         .method = "method_WriteToDevice_PRE_WRITE",
         .set = {"phys_ident_number_LOCAL=1", "phys_ident_number_DIAGNOSTIC=1"},
         .calls = {"getLongValue phys_ident_number_LOCAL", "getLongValue phys_ident_number_DIAGNOSTIC"}},
    };
    for (const Case& c : cases) check(c);
}

// ---------------------------------------------------------------------------
// Nominal diameter.

std::vector<std::string> pipeStandardReads(int n) {
    // The diameter is read once, then the pipe standard n times: as many reads as the method's
    // comparisons need for that pair.
    std::vector<std::string> reads = {"getLongValue trans1_nominal_diameter"};
    for (int k = 0; k < n; ++k) reads.push_back("getLongValue trans1_pipe_standard");
    return reads;
}

// What a refused pair adds: the message text handed over as a local, shown, checked for an abort,
// and then 3 put into the diameter.
const std::vector<std::string> kDiameterRefused = {
    R"(putLocalVariables mess_str="mess_invalide_setting")", "putMessage mess_invalide_setting ids=null",
    "isAborted false", "putLongValue trans1_nominal_diameter=3"};

TEST(NominalDiameterMethod, ChecksTheDiameterAgainstThePipeStandard) {
    // reads is how often the pipe standard is read. refused says whether the method puts 3 in
    // place of the diameter.
    struct Row {
        int diameter, standard, reads;
        bool refused;
    };
    // Rows with 0 reads are diameters the method keeps without looking at the standard. The same
    // diameter can be kept with one standard and refused with another: 10 is kept with standard 10
    // and refused with 11.
    const Row rows[] = {
        {2, 0, 1, false},  {2, 6, 3, false},   {2, 2, 4, true},    {3, 11, 0, false},  {10, 10, 4, false},
        {10, 11, 4, true}, {13, 4, 3, true},   {13, 5, 3, false},  {18, 2, 5, true},   {18, 9, 6, false},
        {18, 11, 6, true}, {14, 4, 2, true},   {23, 1, 2, false},  {19, 10, 4, false}, {15, 7, 4, true},
        {4, 11, 0, false}, {12, 4, 0, false},  {20, 4, 0, false},  {24, 11, 0, false}, {0, 4, 0, false},
        {25, 4, 0, false},
    };
    for (const Row& r : rows) {
        std::string what = "diameter " + std::to_string(r.diameter) + ", standard " + std::to_string(r.standard);
        // Every run ends with saveValues. Afterwards the diameter is 3 if refused, and otherwise
        // the value set.
        check({.what = what,
               .method = "meth_set_trans1_nominal_diameter",
               .set = {"trans1_nominal_diameter=" + std::to_string(r.diameter),
                       "trans1_pipe_standard=" + std::to_string(r.standard)},
               .calls = pipeStandardReads(r.reads) + (r.refused ? kDiameterRefused : std::vector<std::string>{}) +
                        std::vector<std::string>{"saveValues"},
               .after = {"trans1_nominal_diameter=" + std::to_string(r.refused ? 3 : r.diameter)}});
    }
    // abortAt 1 makes the message's check report the abort, so 3 is never put and the diameter
    // stays 2.
    check({.what = "an abort at the message keeps the diameter",
           .method = "meth_set_trans1_nominal_diameter",
           .set = {"trans1_nominal_diameter=2", "trans1_pipe_standard=2"},
           .calls = pipeStandardReads(4) +
                    std::vector<std::string>{R"(putLocalVariables mess_str="mess_invalide_setting")",
                                             "putMessage mess_invalide_setting ids=null"} +
                    kAborted,
           .after = {"trans1_nominal_diameter=2"},
           .result = -2,
           .abortAt = 1});
}

// ---------------------------------------------------------------------------
// Sensor change, measurement and zero trim.

TEST(SensorMethods, RememberAndRestoreTheSensorSets) {
    // The measurement picks the set: 1 uses local_sensor_*_1, and the other values here (0 and 2)
    // use the _2 set. The two "changed" methods store the current value in that set.
    // meth_changed_trans1_sensor_measurement copies the set back, then writes config and type,
    // with a check after each write. With abortAt 1, the type write is never made.
    const Case cases[] = {
        {.what = "clamp on remembers set 1",
         .method = "meth_changed_sensor_type",
         .set = {"trans1_sensor_measurement=1", "trans1_sensor_type=4", "local_sensor_type_2=9"},
         .calls = {"getLongValue trans1_sensor_measurement", "getLongValue trans1_sensor_type",
                   "putLongValue local_sensor_type_1=4", "saveValues"},
         .after = {"local_sensor_type_1=4", "local_sensor_type_2=9"}},
        {.what = "any other mode remembers set 2",
         .method = "meth_changed_sensor_type",
         .set = {"trans1_sensor_measurement=2", "trans1_sensor_type=3", "local_sensor_type_1=8"},
         .calls = {"getLongValue trans1_sensor_measurement", "getLongValue trans1_sensor_type",
                   "putLongValue local_sensor_type_2=3", "saveValues"},
         .after = {"local_sensor_type_1=8", "local_sensor_type_2=3"}},
        {.what = "configuration, mode off",
         .method = "meth_changed_sensor_config",
         .set = {"trans1_sensor_measurement=0", "trans1_sensor_config=2"},
         .calls = {"getLongValue trans1_sensor_measurement", "getLongValue trans1_sensor_config",
                   "putLongValue local_sensor_config_2=2", "saveValues"},
         .after = {"local_sensor_config_2=2"}},
        {.what = "configuration, clamp on",
         .method = "meth_changed_sensor_config",
         .set = {"trans1_sensor_measurement=1", "trans1_sensor_config=3"},
         .calls = {"getLongValue trans1_sensor_measurement", "getLongValue trans1_sensor_config",
                   "putLongValue local_sensor_config_1=3", "saveValues"},
         .after = {"local_sensor_config_1=3"}},
        {.what = "switching to clamp on restores set 1",
         .method = "meth_changed_trans1_sensor_measurement",
         .set = {"trans1_sensor_measurement=1", "local_sensor_config_1=3", "local_sensor_type_1=5",
                 "local_sensor_config_2=1", "local_sensor_type_2=2"},
         .calls = {"getLongValue trans1_sensor_measurement", "getLongValue local_sensor_config_1",
                   "putLongValue trans1_sensor_config=3", "getLongValue local_sensor_type_1",
                   "putLongValue trans1_sensor_type=5", "writeCommand write_trans1_sensor_config",
                   "isAborted false", "writeCommand write_trans1_sensor_type", "isAborted false", "saveValues"},
         .after = {"trans1_sensor_config=3", "trans1_sensor_type=5"}},
        {.what = "switching to insertion restores set 2",
         .method = "meth_changed_trans1_sensor_measurement",
         .set = {"trans1_sensor_measurement=2", "local_sensor_config_1=3", "local_sensor_type_1=5",
                 "local_sensor_config_2=1", "local_sensor_type_2=2"},
         .calls = {"getLongValue trans1_sensor_measurement", "getLongValue local_sensor_config_2",
                   "putLongValue trans1_sensor_config=1", "getLongValue local_sensor_type_2",
                   "putLongValue trans1_sensor_type=2", "writeCommand write_trans1_sensor_config",
                   "isAborted false", "writeCommand write_trans1_sensor_type", "isAborted false", "saveValues"},
         .after = {"trans1_sensor_config=1", "trans1_sensor_type=2"}},
        {.what = "an abort after the first write skips the rest",
         .method = "meth_changed_trans1_sensor_measurement",
         .set = {"trans1_sensor_measurement=2", "local_sensor_config_2=1", "local_sensor_type_2=2"},
         .calls = std::vector<std::string>{"getLongValue trans1_sensor_measurement",
                                           "getLongValue local_sensor_config_2",
                                           "putLongValue trans1_sensor_config=1", "getLongValue local_sensor_type_2",
                                           "putLongValue trans1_sensor_type=2",
                                           "writeCommand write_trans1_sensor_config"} +
                  kAborted,
         .after = {"trans1_sensor_type=2"},
         .result = -2,
         .abortAt = 1},
        {.what = "zero trim",
         .method = "method_zero_trim_trans1",
         .calls = {"putLongValue trans1_zero_point_adjust=1", "writeCommand write_trans1_zero_point_adjust",
                   "isAborted false", "saveValues"},
         .after = {"trans1_zero_point_adjust=1"}},
    };
    for (const Case& c : cases) check(c);
}

// ---------------------------------------------------------------------------
// Store values.

TEST(StoreValueMethods, ShowTheTextThenAskWithValueAndUnit) {
    // Same shape as the pipe method in the frame tests, using each method's own display item and
    // unit item. The locals of these two carry no ret.
    const Case cases[] = {
        {.what = "liquid",
         .method = "meth_trans1_store_sound_velo_liquid",
         .calls = {"getItemId trans1_disp_sound_velo_liquid", "isAborted false",
                   "getItemId trans1_sound_velocity_units", "isAborted false",
                   R"(putLocalVariables start_MacroVar=0, copy_MacroVar=0, ids=[168,1344,0], display_str="", dict_str="")",
                   "display  ids=[168,...]", "isAborted false",
                   R"(putLocalVariables start_MacroVar=0, copy_MacroVar=0, ids=[168,1344,0], display_str="", dict_str="")",
                   "acknowledge Store the measured value of sound velocity liquid?\n %{0} %{1}  |de|Den gemessenen "
                   "Wert der Schallgeschwindigkeit der Flüssigkeit speichern?\n %{0} %{1} ids=[168,...]",
                   "isAborted false", "saveValues"}},
        // The wall-thickness method names the nominal-size unit, and its
        // item-reference array ends with 0 like the others.
        {.what = "wall thickness",
         .method = "meth_trans1_store_wall_thickness",
         .calls = {"getItemId trans1_disp_wall_thickness", "isAborted false", "getItemId trans1_nominal_size_units",
                   "isAborted false",
                   R"(putLocalVariables start_MacroVar=0, copy_MacroVar=0, ids=[166,1308,0], display_str="", dict_str="")",
                   "display  ids=[166,...]", "isAborted false",
                   R"(putLocalVariables start_MacroVar=0, copy_MacroVar=0, ids=[166,1308,0], display_str="", dict_str="")",
                   "acknowledge Store the measured value of wall thickness?\n %{0} %{1}  |de|Den gemessenen Wert der "
                   "Wandstärke speichern?\n %{0} %{1} ids=[166,...]",
                   "isAborted false", "saveValues"}},
    };
    for (const Case& c : cases) check(c);
}

// ---------------------------------------------------------------------------
// Value copies and revision conversions.

TEST(ValueCopyMethods, CopyAndConvert) {
    // The float syncs read one float and put it into the other. GetNumericSoftwareRevision sends a
    // read command, then reads rev_001 to rev_005 (never rev_000), some of them several times, and
    // puts the number the digits make. With abortAt 1, the check after the read command aborts, so
    // nothing is read or put.
    const Case cases[] = {
        {.what = "zero point to sensor zero point",
         .method = "method_float_sync_trans1_sensor_zero_point_trans1_zero_point",
         .set = {"trans1_zero_point=1.25", "trans1_sensor_zero_point=0"},
         .calls = {"getFloatValue trans1_zero_point", "putFloatValue trans1_sensor_zero_point=1.25", "saveValues"},
         .after = {"trans1_sensor_zero_point=1.25"}},
        {.what = "sensor zero point to zero point",
         .method = "method_float_sync_trans1_zero_point_trans1_sensor_zero_point",
         .set = {"trans1_sensor_zero_point=-0.1", "trans1_zero_point=0"},
         .calls = {"getFloatValue trans1_sensor_zero_point", "putFloatValue trans1_zero_point=-0.1", "saveValues"},
         .after = {"trans1_zero_point=-0.1"}},
        {.what = "numeric software revision",
         .method = "GetNumericSoftwareRevision",
         // "12.34.56": the characters 2 to 6 are "2.34."
         .set = {"phys_software_rev_000=49", "phys_software_rev_001=50", "phys_software_rev_002=46",
                 "phys_software_rev_003=51", "phys_software_rev_004=52", "phys_software_rev_005=46"},
         .calls = {"readCommand read_phys_software_rev_numeric", "isAborted false",
                   "getLongValue phys_software_rev_001", "getLongValue phys_software_rev_001",
                   "getLongValue phys_software_rev_001", "getLongValue phys_software_rev_002",
                   "getLongValue phys_software_rev_003", "getLongValue phys_software_rev_003",
                   "getLongValue phys_software_rev_003", "getLongValue phys_software_rev_004",
                   "getLongValue phys_software_rev_004", "getLongValue phys_software_rev_004",
                   "getLongValue phys_software_rev_005", "putLongValue phys_software_rev_numeric=234", "saveValues"},
         .after = {"phys_software_rev_numeric=234"}},
        {.what = "five digits and a letter",
         .method = "GetNumericSoftwareRevision",
         .set = {"phys_software_rev_000=57", "phys_software_rev_001=57", "phys_software_rev_002=65",
                 "phys_software_rev_003=57", "phys_software_rev_004=48", "phys_software_rev_005=57"},
         .calls = {"readCommand read_phys_software_rev_numeric", "isAborted false",
                   "getLongValue phys_software_rev_001", "getLongValue phys_software_rev_001",
                   "getLongValue phys_software_rev_001", "getLongValue phys_software_rev_002",
                   "getLongValue phys_software_rev_002", "getLongValue phys_software_rev_003",
                   "getLongValue phys_software_rev_003", "getLongValue phys_software_rev_003",
                   "getLongValue phys_software_rev_004", "getLongValue phys_software_rev_004",
                   "getLongValue phys_software_rev_004", "getLongValue phys_software_rev_005",
                   "getLongValue phys_software_rev_005", "getLongValue phys_software_rev_005",
                   "putLongValue phys_software_rev_numeric=9909", "saveValues"}},
        {.what = "an abort at the read puts nothing",
         .method = "GetNumericSoftwareRevision",
         .calls = std::vector<std::string>{"readCommand read_phys_software_rev_numeric"} + kAborted,
         .result = -2,
         .abortAt = 1},
    };
    for (const Case& c : cases) check(c);
}

TEST(ValueCopyMethods, RevisionTextsBecomeTheNumberOfTheirDigits) {
    struct Row {
        const char* text;
        ddlong number;
    };
    // "2.02.00" gives 20200. "Rev1.00.03" gives 10003, with letters and dots skipped. "007" gives
    // 7. An empty text, or one without digits, gives 0.
    const Row rows[] = {
        {"2.02.00", 20200}, {"Rev1.00.03", 10003}, {"", 0}, {"no digits", 0}, {"007", 7},
        // Beyond 32 bits: the low 32 bits, read as a signed number.
        {"99999999999", 1215752191}, {"4294967295", -1}, {"2147483648", -2147483647 - 1},
        // Bytes of 128 and above are no digits.
        {"1\xC3\xA9" "2", 12},
        // Only what fits the 16-byte buffer with its terminator counts.
        {"1234567890123456789", static_cast<ddlong>(123456789012345ull & 0xFFFFFFFFull)},
    };
    // Both conversion methods take the text of their action variable and put the number into
    // source + "_integer".
    for (const char* method : {"convertphys_sw_rev_io2integer", "convertphys_software_rev2integer"}) {
        const std::string source = std::string(method) == "convertphys_sw_rev_io2integer" ? "phys_sw_rev_io"
                                                                                         : "phys_software_rev";
        const std::string target = source + "_integer";
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(method) + " " + r.text);
            MethodRuns runs;
            // Set directly as a text variant, without typed parsing, so any bytes can be given.
            runs.session.host().setValue(source, CDDCommonVariant(r.text));
            runs.session.host().methodScript().actionVariable = source;
            Outcome outcome = runs.run(method);
            // The method passes a 16-byte buffer, which is why longer texts count only their first
            // 15 characters.
            EXPECT_THAT(outcome.calls, ElementsAre("getActionString 16",
                                                   "putLongValue " + target + "=" + std::to_string(r.number),
                                                   "saveValues"));
        }
    }
}

TEST(ValueCopyMethods, IntegerSyncPutsTheSecondValueIntoTheFirstVariable) {
    const ddlong target = 581;  // phys_factory_reset
    {
        MethodRuns runs;
        runs.set("phys_factory_reset=7");
        runs.set("phys_ident_number=1");
        // The parameter named "target" carries an item id. The unnamed second one is the value
        // itself.
        Outcome outcome = runs.run("method_integer_sync", false,
                                   {CDDNamedVariant("target", CDDCommonVariant(target)),
                                    CDDNamedVariant("", CDDCommonVariant(5))});
        EXPECT_THAT(outcome.calls, ElementsAre("putLongValue phys_factory_reset=5", "saveValues"));
        EXPECT_EQ(outcome.result, 0);
        // The entry read the named parameter's value before the run.
        EXPECT_EQ(runs.session.host().arguments("getVariableValue"), std::vector<std::string>{"phys_factory_reset"});
        EXPECT_EQ(runs.session.host().currentValue("phys_factory_reset").getLong(), 5);
        // A named second parameter stands for its variable's value.
        const ddlong source = runs.session.item("phys_ident_number")->getcDefinition()->getID();
        outcome = runs.run("method_integer_sync", false,
                           {CDDNamedVariant("target", CDDCommonVariant(target)),
                            CDDNamedVariant("source", CDDCommonVariant(source))});
        EXPECT_THAT(outcome.calls, ElementsAre("putLongValue phys_factory_reset=1", "saveValues"));
    }
    {
        MethodRuns runs;
        // Neither parameter is named, so no target resolves. Only saveValues is called, and
        // nothing is put.
        Outcome outcome = runs.run("method_integer_sync", false,
                                   {CDDNamedVariant("", CDDCommonVariant(3)), CDDNamedVariant("", CDDCommonVariant(5))});
        EXPECT_THAT(outcome.calls, ElementsAre("saveValues"));
    }
}

TEST(ValueCopyMethods, IntegerSyncRefusesParametersItCannotResolve) {
    // In order: no parameters; a target alone; a target that is a method item; target id 0; a
    // source past the last item id.
    const std::vector<std::vector<CDDNamedVariant>> refused = {
        {},
        {CDDNamedVariant("target", CDDCommonVariant(581))},
        {CDDNamedVariant("target", CDDCommonVariant(117)), CDDNamedVariant("", CDDCommonVariant(5))},  // a method
        {CDDNamedVariant("target", CDDCommonVariant(0)), CDDNamedVariant("", CDDCommonVariant(5))},
        {CDDNamedVariant("", CDDCommonVariant(5)), CDDNamedVariant("source", CDDCommonVariant(kLastItemId + 1))},
    };
    for (size_t k = 0; k < refused.size(); ++k) {
        SCOPED_TRACE(k);
        MethodRuns runs;
        runs.set("phys_factory_reset=7");
        Outcome outcome = runs.run("method_integer_sync", false, refused[k]);
        // Each set is refused before a context is made or any value is read. One error names the
        // method, and phys_factory_reset keeps 7.
        EXPECT_EQ(outcome.result, -1);
        EXPECT_EQ(runs.session.host().count("createMethodContext"), 0);
        EXPECT_EQ(runs.session.host().count("getVariableValue"), 0);
        ASSERT_EQ(runs.session.host().errors().size(), 1u);
        EXPECT_EQ(runs.session.host().errors()[0].rfind(":   0,  0 : ", 0), 0u);
        EXPECT_NE(runs.session.host().errors()[0].find("method_integer_sync"), std::string::npos);
        EXPECT_EQ(runs.session.host().currentValue("phys_factory_reset").getLong(), 7);
    }
}

// ---------------------------------------------------------------------------
// Factory resets.

const std::string kFactoryResetPrompt =
    "acknowledge Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset "
    "allo stato d fornitura  |es|Reposición al estado original de suministro ids=null";
// The warm-start text as the method's local sz holds it, with no spaces around the tags and |sp|
// for the Spanish part. The acknowledge call shows the same text.
const std::string kWarmStart = "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente";
// The ending that every sending method shares: write the code, check, then save twice.
const std::vector<std::string> kResetSent = {"writeCommand write_phys_factory_reset", "isAborted false", "saveValues",
                                             "saveValues"};

TEST(FactoryResetMethods, PutAndSendTheirCodes) {
    // Each method puts its code into phys_factory_reset and writes it. Only the prompt differs: an
    // acknowledge, none, or editVariableValue, whose answer "77" becomes the value. An abort at
    // the prompt sends nothing. A suppressed abort still sends and saves. An abort after the write
    // skips both saves.
    const Case cases[] = {
        {.what = "factory reset",
         .method = "method_phys_factory_reset_params",
         .calls = std::vector<std::string>{"putLocalVariables", kFactoryResetPrompt, "isAborted false",
                                           "putLongValue phys_factory_reset=1"} +
                  kResetSent,
         .after = {"phys_factory_reset=1"}},
        {.what = "warm start",
         .method = "method_phys_factory_reset_warm",
         .calls = std::vector<std::string>{"putLocalVariables sz=\"" + kWarmStart + "\", iLen=512",
                                           "acknowledge " + kWarmStart + " ids=null", "isAborted false",
                                           "putLongValue phys_factory_reset=2506"} +
                  kResetSent,
         .after = {"phys_factory_reset=2506"}},
        {.what = "address",
         .method = "method_phys_factory_reset_address",
         .calls = std::vector<std::string>{"putLongValue phys_factory_reset=2712"} + kResetSent,
         .after = {"phys_factory_reset=2712"}},
        {.what = "device specific: the value the user leaves",
         .method = "method_phys_factory_reset_device_specific",
         .set = {"phys_factory_reset=3"},
         .calls = std::vector<std::string>{R"(putLocalVariables sz="")",
                                           "editVariableValue Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  "
                                           "|es|Reset ids=null phys_factory_reset",
                                           "isAborted false"} +
                  kResetSent,
         .after = {"phys_factory_reset=77"},
         .answers = {"77"}},
        {.what = "an abort at the prompt sends nothing",
         .method = "method_phys_factory_reset_params",
         .set = {"phys_factory_reset=0"},
         .calls = std::vector<std::string>{"putLocalVariables", kFactoryResetPrompt} + kAborted,
         .after = {"phys_factory_reset=0"},
         .result = -2,
         .abortAt = 1},
        {.what = "a suppressed abort sends",
         .method = "method_phys_factory_reset_params",
         .calls = {"putLocalVariables", kFactoryResetPrompt, "isAborted true", "putLongValue phys_factory_reset=1",
                   "writeCommand write_phys_factory_reset", "isAborted true", "saveValues", "saveValues"},
         .abortAt = 1,
         .suppressAbort = true},
        {.what = "an abort after the write skips saving",
         .method = "method_phys_factory_reset_address",
         .calls = std::vector<std::string>{"putLongValue phys_factory_reset=2712",
                                           "writeCommand write_phys_factory_reset"} +
                  kAborted,
         .result = -2,
         .abortAt = 1},
    };
    for (const Case& c : cases) check(c);
}

// ---------------------------------------------------------------------------
// Alarm hysteresis.

const std::string kHysteresisMessage =
    "acknowledge The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  "
    "|de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  |fr|L'hystérésis du "
    "signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme.  |it|L'isteresi per "
    "l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori limite.  |es|La "
    "histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la alarma. ids=null";

TEST(AlarmHysteresisMethods, KeepTheHysteresisInsideTheSpan) {
    struct Row {
        const char* upper;
        const char* lower;
        const char* hysteresis;
        // A null here means the hysteresis is valid and nothing is put.
        const char* corrected;  // null: valid, nothing put
    };
    // In these rows a hysteresis h is kept when 0 <= h < |upper - lower|, and is otherwise
    // replaced by 5 percent of that span. 100/0/100 gives 5, 100/-100/250 gives 10, and 50/50/0
    // gives 0, since 0 is not below a span of 0. A NaN hysteresis is corrected, while a NaN limit
    // keeps the value.
    const Row rows[] = {
        {"100", "0", "5", nullptr},      {"100", "0", "99.5", nullptr}, {"100", "0", "100", "5"},
        {"0", "100", "100", "5"},        {"0", "100", "5", nullptr},    {"100", "0", "-1", "5"},
        {"50", "50", "0", "0"},          {"100", "0", "nan", "5"},      {"nan", "0", "1", nullptr},
        {"100", "-100", "250", "10"},    {"100", "0", "0", nullptr},
    };
    for (const Row& r : rows) {
        const std::string what = std::string(r.upper) + "/" + r.lower + "/" + r.hysteresis;
        // The three reads come first in every run. A correction adds the put and two item-id
        // lookups, each followed by a check.
        std::vector<std::string> calls = {"getFloatValue func1_AI_hi_hi_lim", "getFloatValue func1_AI_lo_lo_lim",
                                          "getFloatValue func1_AI_alarm_hys"};
        if (r.corrected) {
            calls = calls + std::vector<std::string>{std::string("putFloatValue func1_AI_alarm_hys=") + r.corrected,
                                                     "getItemId func1_AI_alarm_hys", "isAborted false",
                                                     "getItemId func1_AI_out_unit", "isAborted false"};
        }
        // A fresh session per row, so each row starts from its own three values.
        MethodRuns runs;
        runs.set(std::string("func1_AI_hi_hi_lim=") + r.upper);
        runs.set(std::string("func1_AI_lo_lo_lim=") + r.lower);
        runs.set(std::string("func1_AI_alarm_hys=") + r.hysteresis);
        Outcome outcome = runs.run("method_check_func1_AI_alarm_hys");
        // Placed after the run, so only the expectations below carry this trace.
        SCOPED_TRACE(what);
        if (r.corrected) {
            // 12 calls: the 8 fixed ones, then the locals hand-over (whose values vary, so only
            // its start is compared), the message, its check and saveValues.
            ASSERT_EQ(outcome.calls.size(), 12u);
            EXPECT_EQ(std::vector<std::string>(outcome.calls.begin(), outcome.calls.begin() + 8), calls);
            EXPECT_EQ(outcome.calls[8].rfind("putLocalVariables hi_hi_lim=", 0), 0u);
            EXPECT_EQ(outcome.calls[9], kHysteresisMessage);
            EXPECT_EQ(outcome.calls[10], "isAborted false");
            EXPECT_EQ(outcome.calls[11], "saveValues");
        } else {
            EXPECT_EQ(outcome.calls, calls + std::vector<std::string>{"saveValues"});
        }
    }
}

TEST(AlarmHysteresisMethods, EachBlockUsesItsOwnItems) {
    // hi 10 and lo 20 give a span of 10. Hysteresis 10 is not below it, so it becomes 0.5. abortAt
    // 2 makes the check after the out_unit lookup abort, before the locals and the message.
    for (int block : {2, 3}) {
        const std::string p = "func" + std::to_string(block) + "_AI_";
        check({.what = p,
               .method = "method_check_" + p + "alarm_hys",
               .set = {p + "hi_hi_lim=10", p + "lo_lo_lim=20", p + "alarm_hys=10"},
               .calls = {"getFloatValue " + p + "hi_hi_lim", "getFloatValue " + p + "lo_lo_lim",
                         "getFloatValue " + p + "alarm_hys", "putFloatValue " + p + "alarm_hys=0.5",
                         "getItemId " + p + "alarm_hys", "isAborted false", "getItemId " + p + "out_unit",
                         "isAborted true", "processAbort 0", "putResult -2"},
               .after = {p + "alarm_hys=0.5"},
               .result = -2,
               .abortAt = 2});
    }
}

// ---------------------------------------------------------------------------
// Status limits.

std::vector<std::string> statusReads(int block, const std::vector<std::string>& simulatePut,
                                     const std::vector<std::string>& outPut) {
    // Per block: read the simulation quality, possibly put its limit, read the mode and the output
    // quality, possibly put the output limit.
    const std::string p = "func" + std::to_string(block) + "_AI_";
    return std::vector<std::string>{"getLongValue " + p + "simulate_status_quality"} + simulatePut +
           std::vector<std::string>{"getLongValue " + p + "target_mode", "getLongValue " + p + "out_status_quality"} +
           outPut;
}

TEST(StatusLimitMethods, ClearTheLimitBitsOfQualities32And48) {
    const std::vector<std::string> none;
    // In these cases a quality of 32 or 48 clears its limit to 0, but the output's limit only in
    // target mode 16. Qualities 33 and 40 keep theirs. One run handles blocks 1 to 3 in order,
    // then saves once.
    const Case cases[] = {
        {.what = "block 1 edited: block 1 corrected, blocks 2 and 3 read",
         .method = "method_set_status_limit_1",
         .set = {"func1_AI_simulate_status_quality=32", "func1_AI_simulate_status_limit=2",
                 "func1_AI_target_mode=16", "func1_AI_out_status_quality=48", "func1_AI_out_status_limit=1",
                 "func2_AI_out_status_limit=3", "func3_AI_out_status_limit=3"},
         .calls = statusReads(1, {"putLongValue func1_AI_simulate_status_limit=0"},
                              {"putLongValue func1_AI_out_status_limit=0"}) +
                  statusReads(2, none, none) + statusReads(3, none, none) + std::vector<std::string>{"saveValues"},
         .after = {"func1_AI_simulate_status_limit=0", "func1_AI_out_status_limit=0", "func2_AI_out_status_limit=3",
                   "func3_AI_out_status_limit=3"}},
        {.what = "block 3 as ever: simulation cleared, output left outside mode 16",
         .method = "method_set_status_limit_1",
         .set = {"func3_AI_simulate_status_quality=32", "func3_AI_simulate_status_limit=1", "func3_AI_target_mode=8",
                 "func3_AI_out_status_quality=48", "func3_AI_out_status_limit=2"},
         .calls = statusReads(1, none, none) + statusReads(2, none, none) +
                  statusReads(3, {"putLongValue func3_AI_simulate_status_limit=0"}, none) +
                  std::vector<std::string>{"saveValues"},
         .after = {"func3_AI_simulate_status_limit=0", "func3_AI_out_status_limit=2"}},
        {.what = "qualities 33 and 40 keep their limits",
         .method = "method_set_status_limit_1",
         .set = {"func2_AI_simulate_status_quality=33", "func2_AI_simulate_status_limit=1",
                 "func2_AI_target_mode=16", "func2_AI_out_status_quality=40", "func2_AI_out_status_limit=1"},
         .calls = statusReads(1, none, none) + statusReads(2, none, none) + statusReads(3, none, none) +
                  std::vector<std::string>{"saveValues"},
         .after = {"func2_AI_simulate_status_limit=1", "func2_AI_out_status_limit=1"}},
        {.what = "totalizer in mode 16",
         .method = "method_set_status_limit_func11_TOT",
         .set = {"func11_TOT_target_mode=16", "func11_TOT_total_status_quality=48", "func11_TOT_total_status_limit=3"},
         .calls = {"getLongValue func11_TOT_target_mode", "getLongValue func11_TOT_total_status_quality",
                   "putLongValue func11_TOT_total_status_limit=0", "saveValues"},
         .after = {"func11_TOT_total_status_limit=0"}},
        {.what = "totalizer in another mode",
         .method = "method_set_status_limit_func11_TOT",
         .set = {"func11_TOT_target_mode=8", "func11_TOT_total_status_quality=32", "func11_TOT_total_status_limit=3"},
         .calls = {"getLongValue func11_TOT_target_mode", "getLongValue func11_TOT_total_status_quality",
                   "saveValues"},
         .after = {"func11_TOT_total_status_limit=3"}},
    };
    for (const Case& c : cases) check(c);
}

// ---------------------------------------------------------------------------
// Totalizer.

std::vector<std::string> pulseCalls(const std::string& word, int code) {
    // The locals hand over the word and an iLen of 250. The pulse puts the code and writes it,
    // waits with delay 1, then puts 0 and writes that.
    const std::string locals = "putLocalVariables sz=\"" + word + "\", iLen=250";
    return {locals,
            "acknowledge " + word + " ids=null",
            "isAborted false",
            "putLongValue func11_TOT_set_tot=" + std::to_string(code),
            "writeCommand write_func11_TOT_set_tot",
            "isAborted false",
            locals,
            "delay 1 " + word + " ids=null",
            "isAborted false",
            "putLongValue func11_TOT_set_tot=0",
            "writeCommand write_func11_TOT_set_tot",
            "isAborted false",
            "saveValues"};
}

TEST(TotalizerMethods, PulseTheControlParameter) {
    check({.what = "reset",
           .method = "func11_reset_totalizer",
           .calls = pulseCalls("reset", 1),
           .after = {"func11_TOT_set_tot=0"}});
    check({.what = "preset",
           .method = "func11_preset_totalizer",
           .calls = pulseCalls("preset", 2),
           .after = {"func11_TOT_set_tot=0"}});
}

// An abort after the code was sent still sends "Totalize", with no abort
// check after that write.
TEST(TotalizerMethods, AnAbortAfterTheCodeWasSentStillEndsTotalizing) {
    const std::vector<std::string> all = pulseCalls("reset", 1);
    const std::vector<std::string> cleanUp = {"putLongValue func11_TOT_set_tot=0",
                                              "writeCommand write_func11_TOT_set_tot"};
    struct Row {
        int abortAt;
        size_t before;  // the statements up to the check that aborts
        bool cleansUp;
    };
    // before is the position in pulseCalls of the abortAt-th check (2, 5, 8, 11). After the code
    // was sent (checks 2 and 3), the abort still puts and writes 0. At check 1 nothing was sent,
    // and at check 4 the 0 already was. For abortAt 2 the calls are the first five, "isAborted
    // true", "processAbort 0", the two clean-up calls, then "putResult -2".
    for (const Row& r : {Row{1, 2, false}, Row{2, 5, true}, Row{3, 8, true}, Row{4, 11, false}}) {
        SCOPED_TRACE(r.abortAt);
        std::vector<std::string> expected(all.begin(), all.begin() + r.before);
        expected = expected + std::vector<std::string>{"isAborted true", "processAbort 0"};
        if (r.cleansUp) expected = expected + cleanUp;
        expected.push_back("putResult -2");
        MethodRuns runs;
        runs.session.host().methodScript().abortAt = r.abortAt;
        Outcome outcome = runs.run("func11_reset_totalizer");
        EXPECT_THAT(outcome.calls, ElementsAreArray(expected));
        EXPECT_EQ(outcome.result, -2);
        // In every row the control parameter ends at 0.
        EXPECT_EQ(runs.session.host().currentValue("func11_TOT_set_tot").getLong(), 0);
    }
}

TEST(TotalizerMethods, RememberTheUnitsOfMassAndVolumeFlow) {
    // The same unit values in every case, so each case shows which stored unit was copied where.
    const std::vector<std::string> units = {"func11_TOT_unit_tot=1088", "local_tot1_unit_massflow=1092",
                                            "local_tot1_unit_volflow=1034"};
    // func11_TOT_channel_new records the last channel seen. When it equals func11_TOT_channel,
    // only the two reads happen. Otherwise the current channel is recorded. For a change between
    // 273 and 277, the current unit is also stored in one local, and the other local's unit is put
    // into func11_TOT_unit_tot.
    const Case cases[] = {
        {.what = "unchanged channel",
         .method = "method_save_and_restore_tot1_units",
         .set = std::vector<std::string>{"func11_TOT_channel=273", "func11_TOT_channel_new=273"} + units,
         .calls = {"getLongValue func11_TOT_channel", "getLongValue func11_TOT_channel_new", "saveValues"},
         .after = {"func11_TOT_unit_tot=1088"}},
        {.what = "to volume flow",
         .method = "method_save_and_restore_tot1_units",
         .set = std::vector<std::string>{"func11_TOT_channel=273", "func11_TOT_channel_new=277"} + units,
         .calls = {"getLongValue func11_TOT_channel", "getLongValue func11_TOT_channel_new",
                   "getLongValue func11_TOT_channel", "putLongValue func11_TOT_channel_new=273",
                   "getLongValue func11_TOT_channel", "getLongValue func11_TOT_unit_tot",
                   "putLongValue local_tot1_unit_massflow=1088", "getLongValue local_tot1_unit_volflow",
                   "putLongValue func11_TOT_unit_tot=1034", "getLongValue func11_TOT_channel", "saveValues"},
         .after = {"func11_TOT_channel_new=273", "local_tot1_unit_massflow=1088", "func11_TOT_unit_tot=1034"}},
        {.what = "to mass flow",
         .method = "method_save_and_restore_tot1_units",
         .set = std::vector<std::string>{"func11_TOT_channel=277", "func11_TOT_channel_new=273"} + units,
         .calls = {"getLongValue func11_TOT_channel", "getLongValue func11_TOT_channel_new",
                   "getLongValue func11_TOT_channel", "putLongValue func11_TOT_channel_new=277",
                   "getLongValue func11_TOT_channel", "getLongValue func11_TOT_channel",
                   "getLongValue func11_TOT_unit_tot", "putLongValue local_tot1_unit_volflow=1088",
                   "getLongValue local_tot1_unit_massflow", "putLongValue func11_TOT_unit_tot=1092", "saveValues"},
         .after = {"local_tot1_unit_volflow=1088", "func11_TOT_unit_tot=1092"}},
        {.what = "to another channel",
         .method = "method_save_and_restore_tot1_units",
         .set = std::vector<std::string>{"func11_TOT_channel=0", "func11_TOT_channel_new=273"} + units,
         .calls = {"getLongValue func11_TOT_channel", "getLongValue func11_TOT_channel_new",
                   "getLongValue func11_TOT_channel", "putLongValue func11_TOT_channel_new=0",
                   "getLongValue func11_TOT_channel", "getLongValue func11_TOT_channel", "saveValues"},
         .after = {"func11_TOT_unit_tot=1088"}},
        // No channel recorded yet: the channel is recorded and the unit
        // configured for it stays.
        {.what = "first channel",
         .method = "method_save_and_restore_tot1_units",
         .set = std::vector<std::string>{"func11_TOT_channel=273", "func11_TOT_channel_new=1"} + units,
         .calls = {"getLongValue func11_TOT_channel", "getLongValue func11_TOT_channel_new",
                   "getLongValue func11_TOT_channel", "putLongValue func11_TOT_channel_new=273", "saveValues"},
         .after = {"func11_TOT_channel_new=273", "func11_TOT_unit_tot=1088", "local_tot1_unit_massflow=1092"}},
    };
    for (const Case& c : cases) check(c);
}

// ---------------------------------------------------------------------------
// Set unit to bus.

std::vector<std::string> scaleCopy(int block, const std::string& unit) {
    const std::string p = "func" + std::to_string(block) + "_AI_";
    // With the values set in the test, the unit 1061 goes into out_unit, and the pv range -2.5 to
    // 12.5 into the out range.
    return {"getLongValue " + unit, "putLongValue " + p + "out_unit=1061",
            "getFloatValue " + p + "pv_lower_range_value", "putFloatValue " + p + "out_lower_range_value=-2.5",
            "getFloatValue " + p + "pv_upper_range_value", "putFloatValue " + p + "out_upper_range_value=12.5"};
}

std::vector<std::string> scaleReads(int block) {
    const std::string p = "read_func" + std::to_string(block) + "_AI_out_scale";
    // The _2 read first, then the plain one, each followed by a check.
    return {"readCommand " + p + "_2", "isAborted false", "readCommand " + p, "isAborted false"};
}

TEST(UnitToBusMethods, FollowTheTransducerBlock) {
    // Both transducer unit variables and every block's pv range, so each copy has a known value.
    std::vector<std::string> values = {"trans1_volume_flow_units=1061", "trans1_sound_velocity_units=1061"};
    for (int block = 1; block <= 3; ++block) {
        const std::string p = "func" + std::to_string(block) + "_AI_";
        values.push_back(p + "pv_lower_range_value=-2.5");
        values.push_back(p + "pv_upper_range_value=12.5");
    }
    const std::vector<std::string> blocks12 =
        scaleCopy(1, "trans1_volume_flow_units") + scaleCopy(2, "trans1_sound_velocity_units");
    // Here phys_ident_number 0 handles blocks 1 and 2 only, while 1 or 2 adds block 3. Offline
    // copies the values; online writes the set-unit command and reads each block's scale. abortAt
    // 3 makes the check after the second read abort.
    const Case cases[] = {
        {.what = "offline, two blocks",
         .method = "set_unit_to_bus_offline_post_edit",
         .set = values + std::vector<std::string>{"phys_ident_number=0", "func3_AI_out_unit=1062"},
         .calls = blocks12 + std::vector<std::string>{"getLongValue phys_ident_number", "saveValues"},
         .after = {"func1_AI_out_unit=1061", "func2_AI_out_upper_range_value=12.5", "func3_AI_out_unit=1062"}},
        {.what = "offline, three blocks",
         .method = "set_unit_to_bus_offline_post_edit",
         .set = values + std::vector<std::string>{"phys_ident_number=1"},
         .calls = blocks12 + std::vector<std::string>{"getLongValue phys_ident_number"} +
                  scaleCopy(3, "trans1_sound_velocity_units") + std::vector<std::string>{"saveValues"},
         .after = {"func3_AI_out_unit=1061", "func3_AI_out_lower_range_value=-2.5"}},
        {.what = "online, two blocks",
         .method = "set_unit_to_bus_online_post_edit",
         .set = {"phys_ident_number=0"},
         .calls = std::vector<std::string>{"writeCommand write_phys_pa_set_unit_to_bus", "isAborted false"} +
                  scaleReads(1) + scaleReads(2) + std::vector<std::string>{"getLongValue phys_ident_number"}},
        {.what = "online, three blocks",
         .method = "set_unit_to_bus_online_post_edit",
         .set = {"phys_ident_number=2"},
         .calls = std::vector<std::string>{"writeCommand write_phys_pa_set_unit_to_bus", "isAborted false"} +
                  scaleReads(1) + scaleReads(2) + std::vector<std::string>{"getLongValue phys_ident_number"} +
                  scaleReads(3)},
        {.what = "online, aborted at the second read",
         .method = "set_unit_to_bus_online_post_edit",
         .calls = std::vector<std::string>{"writeCommand write_phys_pa_set_unit_to_bus", "isAborted false",
                                           "readCommand read_func1_AI_out_scale_2", "isAborted false",
                                           "readCommand read_func1_AI_out_scale"} +
                  kAborted,
         .result = -2,
         .abortAt = 3},
    };
    for (const Case& c : cases) check(c);
}

}  // namespace
