// Running a method as `dtmhost run` does: one JSON line per builtin call,
// then the result and the changed values; clear errors for bad input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dtmhost/method_run.h"

using dtmhost::MethodRunOptions;
using dtmhost::ReferenceHost;
using dtmhost::runMethodAndReport;
using dtmhost::Session;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Each test gets a session started on the module file. runMethodAndReport writes its JSON lines to
// out and its messages to err.
class MethodReport : public ::testing::Test {
protected:
    void SetUp() override { session.start(); }

    // Splits out at newlines into lines without their terminators, so a whole line can be compared
    // as one string.
    std::vector<std::string> lines() const {
        std::vector<std::string> r;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) r.push_back(line);
        return r;
    }

    Session session{DTM_MODULE_FILE};
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(MethodReport, OneLinePerBuiltinCallThenResultAndChanges) {
    session.host().setFromText("trans1_nominal_diameter=2");
    session.host().setFromText("trans1_pipe_standard=2");
    // With diameter 2 and standard 2, the method reads the standard four times and refuses the
    // pair. It then hands over the message text, shows it and puts 3, which the summary line
    // reports as the only change.
    EXPECT_EQ(runMethodAndReport(session, {.method = "meth_set_trans1_nominal_diameter"}, out, err), 0);
    const std::string read = R"({"operation":"getLongValue","variable":"trans1_pipe_standard","value":2})";
    // The lines follow the call order. The frame's beginMethod comes first, and delete comes just
    // before the summary line.
    EXPECT_THAT(lines(),
                ElementsAre(R"({"operation":"beginMethod","method":"meth_set_trans1_nominal_diameter"})",
                            R"({"operation":"getLongValue","variable":"trans1_nominal_diameter","value":2})", read,
                            read, read, read,
                            R"({"operation":"putLocalVariables","locals":{"mess_str":"mess_invalide_setting"}})",
                            R"({"operation":"putMessage","text":"mess_invalide_setting","ids":null})",
                            R"({"operation":"isAborted","aborted":false})",
                            R"({"operation":"putLongValue","variable":"trans1_nominal_diameter","value":3})",
                            R"({"operation":"saveValues"})", R"({"operation":"getResult","result":0})",
                            R"({"operation":"delete"})", R"({"result":0,"changed":{"trans1_nominal_diameter":3}})"));
    // A run that succeeds writes nothing to err.
    EXPECT_EQ(err.str(), "");
}

TEST_F(MethodReport, PromptsShowTheirPlaceholdersFilled) {
    session.host().setFromText("trans1_disp_sound_velo_pipe=1234.5");
    session.host().setFromText("trans1_sound_velocity_units=7");
    // The two values set here fill the prompt's %{0} and %{1}, giving "1234.5 7" in each language
    // part.
    runMethodAndReport(session, {.method = "meth_trans1_store_sound_velo_pipe"}, out, err);
    const std::string text = out.str();
    EXPECT_THAT(text, HasSubstr(R"("prompt":"Store the measured value of sound velocity pipe?\n 1234.5 7  |de|)"));
    // The prompt line's ids stop at 1344. The locals array of the same run ends with a 0, as the
    // next check shows.
    EXPECT_THAT(text, HasSubstr(R"(speichern?\n 1234.5 7","ids":[164,1344]})"));
    EXPECT_THAT(text, HasSubstr(R"("ids":[164,1344,0])"));
}

// A reference to an enumerated variable shows its enumerator's English text.
TEST_F(MethodReport, ReferencesShowTheValueAsTheUserReadsIt) {
    ReferenceHost& host = session.host();
    // Item ids are looked up through the session instead of being written as numbers.
    const ddlong identNumber = session.item("phys_ident_number")->getcDefinition()->getID();
    host.setFromText("phys_ident_number=1");
    // 1 is an enumerator, so its English text is shown. 7 is not an enumerator, so the plain
    // number is shown.
    EXPECT_EQ(host.referenceText(identNumber), "Manufacturer specific");
    host.setFromText("phys_ident_number=7");
    EXPECT_EQ(host.referenceText(identNumber), "7");
    host.setFromText("trans1_disp_sound_velo_pipe=0.5");
    EXPECT_EQ(host.referenceText(session.item("trans1_disp_sound_velo_pipe")->getcDefinition()->getID()), "0.5");
    // A method item has no value, so its name stands in. Id 0 names no item at all.
    EXPECT_EQ(host.referenceText(session.item("meth_abort")->getcDefinition()->getID()), "meth_abort");
    EXPECT_EQ(host.referenceText(0), "(no item 0)");
}

TEST_F(MethodReport, AnswersParametersAndAbortsComeFromTheOptions) {
    // The one answer, 2712, becomes the value that the method's edit prompt puts, and the summary
    // reports it as changed.
    EXPECT_EQ(runMethodAndReport(session,
                                 {.method = "method_phys_factory_reset_device_specific", .answers = {"2712"}}, out,
                                 err),
              0);
    EXPECT_THAT(lines().back(), R"({"result":0,"changed":{"phys_factory_reset":2712}})");

    out.str("");
    // "target=phys_factory_reset" names a parameter through its item, and "=5" passes an unnamed
    // value. The method puts the value into the target.
    EXPECT_EQ(runMethodAndReport(session,
                                 {.method = "method_integer_sync",
                                  .parameters = {"target=phys_factory_reset", "=5"}},
                                 out, err),
              0);
    EXPECT_THAT(out.str(), HasSubstr(R"({"operation":"putLongValue","variable":"phys_factory_reset","value":5})"));

    out.str("");
    // The first check reports an abort, but suppression lets the run finish with 0, and the
    // summary shows no changes.
    runMethodAndReport(session, {.method = "func11_preset_totalizer", .abortAt = 1, .suppressAbort = true}, out, err);
    EXPECT_THAT(lines().back(), R"({"result":0,"changed":{}})");

    out.str("");
    // A method can also be named by its item id. An abort that is not suppressed ends with -2, and
    // the summary gains a discarded object.
    runMethodAndReport(session, {.method = "1124", .abortAt = 1}, out, err);
    EXPECT_THAT(lines().back(), R"({"result":-2,"changed":{},"discarded":{}})");
}

// A frame keeps only what a run saved before an abort: the values put after
// the last save are reported apart and gone from the host's store.
TEST_F(MethodReport, AnAbortDiscardsWhatWasNotSaved) {
    const MethodRunOptions reset{
        .method = "method_phys_factory_reset_device_specific", .answers = {"2712"}, .abortAt = 1};
    // runMethodAndReport returns 0 even though the method's result is -2. The abort shows only in
    // the summary line.
    EXPECT_EQ(runMethodAndReport(session, reset, out, err), 0);
    EXPECT_EQ(lines().back(), R"({"result":-2,"changed":{},"discarded":{"phys_factory_reset":2712}})");
    // The value 2712 that was put was discarded, so the store still holds 0.
    EXPECT_EQ(dtmhost::variantText(session.host().currentValue("phys_factory_reset")), "0");

    // Without the abort the same run saves, and the host keeps the value.
    out.str("");
    // This runs on the same session, so it starts from the store that the aborted run left.
    EXPECT_EQ(runMethodAndReport(session, {.method = reset.method, .answers = {"2712"}}, out, err), 0);
    EXPECT_EQ(lines().back(), R"({"result":0,"changed":{"phys_factory_reset":2712}})");
    EXPECT_EQ(dtmhost::variantText(session.host().currentValue("phys_factory_reset")), "2712");
    EXPECT_EQ(err.str(), "");
}

// The getActionString line shows the text the method's 16-byte buffer
// received, and the number the method makes of its digits follows from it.
TEST_F(MethodReport, TheActionTextLineShowsWhatTheBufferReceived) {
    // Each row gives the --action variable (empty: none), an assignment made first, the
    // getActionString line expected, the number put into phys_sw_rev_io_integer, and the exact
    // text expected on err.
    struct Row {
        const char* what;
        std::string action = {};
        std::string set = {};
        std::string line = {};
        long long number = 0;
        std::string err = {};
    };
    const std::string read = R"({"operation":"getActionString","size":16,)";
    // Thirty digits are cut to "123456789012345": 15 characters plus the terminator fill the 16
    // bytes. Those digits exceed 32 bits, so the number put is the low 32 bits read as signed.
    // "2.02.00-rev.012" has exactly 15 characters, and its digits 2,0,2,0,0,0,1,2 give 20200012.
    const Row rows[] = {
        {.what = "no --action: an empty text stands in",
         .line = read + R"("variable":"","value":""})",
         .err = "dtmhost: convertphys_sw_rev_io2integer read its action value as a text, but no --action named a "
                "variable: an empty text stood in\n"},
        {.what = "a text longer than the buffer is cut to 15 characters",
         .action = "phys_sw_rev_io",
         .set = "phys_sw_rev_io=123456789012345678901234567890",
         .line = read + R"("variable":"phys_sw_rev_io","value":"123456789012345"})",
         .number = -2045911175},
        {.what = "a text that fills the buffer comes whole",
         .action = "phys_sw_rev_io",
         .set = "phys_sw_rev_io=2.02.00-rev.012",
         .line = read + R"("variable":"phys_sw_rev_io","value":"2.02.00-rev.012"})",
         .number = 20200012},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh session per row, so a value set in one row cannot reach the next.
        Session fresh(DTM_MODULE_FILE);
        fresh.start();
        if (!r.set.empty()) fresh.host().setFromText(r.set);
        out.str("");
        err.str("");
        // The run returns 0 even without --action. The missing variable is only reported on err.
        EXPECT_EQ(runMethodAndReport(fresh, {.method = "convertphys_sw_rev_io2integer", .actionVariable = r.action},
                                     out, err),
                  0);
        const std::string put = R"({"operation":"putLongValue","variable":"phys_sw_rev_io_integer","value":)" +
                                std::to_string(r.number) + "}";
        EXPECT_THAT(lines(), Contains(r.line));
        EXPECT_THAT(lines(), Contains(put));
        EXPECT_EQ(err.str(), r.err);
    }
}

// What the method's buffer holds after getActionString, and the text its
// line shows: the same, and empty when the buffer takes no text.
TEST_F(MethodReport, TheActionTextLineIsWhatTheBufferHolds) {
    // size is what getActionString is told the buffer holds. received is the buffer's text after
    // the call, and shown is the value its log line reports.
    struct Row {
        const char* what;
        std::string action = {};
        bool buffer = true;
        int size = 16;
        std::string received = {};
        std::string shown = {};
    };
    // phys_sw_rev_io holds "2.02.00". Size 1 leaves room for the terminator only, so the buffer
    // becomes empty. Size 4 takes "2.0", three characters and the terminator. Sizes 0 and -1 and a
    // null buffer write nothing, and their lines show an empty value.
    const Row rows[] = {
        {.what = "no action variable", .received = "", .shown = ""},
        {.what = "room for the terminating zero only", .action = "phys_sw_rev_io", .size = 1},
        {.what = "size 0 leaves the buffer as it was", .action = "phys_sw_rev_io", .size = 0, .received = "xxx"},
        {.what = "a negative size", .action = "phys_sw_rev_io", .size = -1, .received = "xxx"},
        {.what = "a null buffer", .action = "phys_sw_rev_io", .buffer = false},
        {.what = "a size below the text's length",
         .action = "phys_sw_rev_io",
         .size = 4,
         .received = "2.0",
         .shown = "2.0"},
    };
    ReferenceHost& host = session.host();
    host.setFromText("phys_sw_rev_io=2.02.00");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        host.clearCalls();
        host.methodScript().actionVariable = r.action;
        // 17 bytes starting with "xxx", so a call that writes nothing leaves "xxx" visible.
        char buffer[17] = "xxx";
        // The context is made directly on the host, outside any run, and the unique_ptr deletes it
        // at the end of each row.
        std::unique_ptr<MethodContext> context(host.createMethodContext(host.context()));
        // Every row returns 0, even with no buffer or with a size of 0 or below.
        EXPECT_EQ(context->getActionString(r.buffer ? buffer : nullptr, r.size), 0);
        if (r.buffer) {
            EXPECT_EQ(std::string(buffer), r.received);
        }
        // clearCalls at the start of the row makes the getActionString line the first one
        // recorded.
        EXPECT_EQ(host.methodCalls().front(), R"({"operation":"getActionString","size":)" + std::to_string(r.size) +
                                                  R"(,"variable":")" + r.action + R"(","value":")" + r.shown + "\"}");
    }
}

TEST_F(MethodReport, BadInputGivesClearErrors) {
    // Fails the test when the run returns normally. Only std::invalid_argument is caught, so any
    // other exception type ends the test with an error.
    auto fails = [&](const MethodRunOptions& options, const std::string& message) {
        try {
            runMethodAndReport(session, options, out, err);
            ADD_FAILURE() << "no error for " << options.method;
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    };
    fails({.method = "no_such_method"}, "no item no_such_method");
    fails({.method = "phys_factory_reset"}, "phys_factory_reset is not a method");
    fails({.method = "enter_access_code", .actionVariable = "nothing"}, "--action nothing is no variable");
    fails({.method = "method_integer_sync", .parameters = {"target"}}, "expected NAME=ITEMID or =VALUE");
    fails({.method = "method_integer_sync", .parameters = {"target=nothing", "=1"}}, "no item nothing");
    fails({.method = "method_integer_sync", .parameters = {"=x", "=1"}}, "no 32-bit integer");
    // All these inputs are refused before anything is written to out.
    EXPECT_EQ(out.str(), "");

    // A prompt with no answer left: the calls made so far are written.
    fails({.method = "method_phys_factory_reset_device_specific"}, "no answer is left");
    EXPECT_THAT(out.str(), HasSubstr(R"("operation":"editVariableValue")"));
    EXPECT_THAT(out.str(), HasSubstr(R"({"operation":"delete"})"));
    // The message numbers the answer from 1, echoes the option, and states the variable's type and
    // range.
    fails({.method = "method_phys_factory_reset_device_specific", .answers = {"12x"}},
          "answer 1 (--answer 12x): phys_factory_reset takes a decimal integer (integer, 2 bytes: -32768 to 32767), "
          "got \"12x\"");
}

TEST_F(MethodReport, AMethodThatRanNoBodyIsAnError) {
    // Without parameters the method runs no body. The run then returns 1, explains why on err, and
    // leaves exactly one entry in the host's error log.
    EXPECT_EQ(runMethodAndReport(session, {.method = "method_integer_sync"}, out, err), 1);
    EXPECT_THAT(err.str(), HasSubstr("ran no body for method method_integer_sync"));
    EXPECT_EQ(session.host().errors().size(), 1u);
}

}  // namespace
