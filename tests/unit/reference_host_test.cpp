// The reference host's own behaviour: what it records, how it checks the
// contexts it gets back, its fault injection and its value store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "dtmhost/reference_host.h"
#include "dtmhost/value_text.h"

namespace {

using dtmhost::HostFault;
using dtmhost::ReferenceHost;

// Four calls are expected: getServer at index 0 and getVariableValue at index 1, leaving room only
// for getErrorLog and reportError, so setValue and context() are test-side setup that the host
// does not record.
TEST(ReferenceHost, RecordsCallsWithTheirArguments) {
    ReferenceHost host;
    CDDDefinition variable(150, "trans1_lock_access_status", objectKindVariable);
    host.setValue("trans1_lock_access_status", CDDCommonVariant(2));
    // The caller owns the variant that getVariableValue returns, so it is held in a unique_ptr and
    // freed at the end of the test.
    std::unique_ptr<CDDCommonVariant> value(host.getServer()->getVariableValue(host.context(), &variable));
    EXPECT_EQ(value->getInt(), 2);
    host.getErrorLog()->reportError(CStrPP("message"));
    // Counted as getServer, getVariableValue, getErrorLog, reportError; a change to what the host
    // records shifts both this size and the index checked below.
    ASSERT_EQ(host.calls().size(), 4u);
    EXPECT_EQ(host.calls()[1].operation, "getVariableValue");
    EXPECT_EQ(host.calls()[1].argument, "trans1_lock_access_status");
    EXPECT_EQ(host.count("getServer"), 1);
    EXPECT_EQ(host.errors(), std::vector<std::string>{"message"});
    EXPECT_TRUE(host.protocolErrors().empty());
}

// Passing a context the host did not hand out is not thrown as a fault; it is kept as a protocol
// error whose text names the operation that got it.
TEST(ReferenceHost, NotesAContextThatIsNotItsOwn) {
    ReferenceHost host;
    CDDDefinition variable(1, "x", objectKindVariable);
    int other = 0;
    // The returned variant is freed at once; only the protocol error matters here.
    delete host.getServer()->getVariableValue(&other, &variable);
    ASSERT_EQ(host.protocolErrors().size(), 1u);
    EXPECT_NE(host.protocolErrors()[0].find("getVariableValue"), std::string::npos);
}

// Operations are counted from 1 across all kinds: getServer is the first and passes, getErrorLog
// is the second and throws HostFault.
TEST(ReferenceHost, FailsAtTheNthOperationOnce) {
    ReferenceHost host;
    host.failAt(2);
    EXPECT_NO_THROW(host.getServer());
    EXPECT_THROW(host.getErrorLog(), HostFault);
    // The fault fires once, so the third operation passes again.
    EXPECT_NO_THROW(host.getErrorLog());
    // The failed call is still recorded, so getErrorLog counts twice.
    EXPECT_EQ(host.count("getErrorLog"), 2);
}

TEST(ReferenceHost, ValuesComeFromSettingsThenDefaultsThenTheTypesZero) {
    ReferenceHost host;
    CDDVariable skeleton(CDDDefinition(170, "trans1_sim_value", objectKindVariable));
    skeleton.setTypeInfo(new CDDType(varTypeFloat));
    // Registration gives the host the float type that picks the zero read below; the skeleton
    // lives on the stack for the whole test.
    host.getServer()->registerObject(&skeleton);

    // Neither a setting nor a default exists yet, so the registered type's zero is read, of kind
    // Float.
    EXPECT_EQ(host.currentValue("trans1_sim_value").kind(), VariantKind::Float);
    // A name never registered or set reads as an Int zero.
    EXPECT_EQ(host.currentValue("unknown").kind(), VariantKind::Int);
    // A default takes precedence over the type's zero and keeps its own kind, Int here, even
    // though the variable is a float.
    host.setDefault("trans1_sim_value", CDDCommonVariant(3120));
    EXPECT_EQ(host.currentValue("trans1_sim_value").getInt(), 3120);
    // A setting from text takes precedence over the default and is parsed by the registered float
    // type, giving 0.5.
    host.setFromText("trans1_sim_value=0.5");
    EXPECT_DOUBLE_EQ(host.currentValue("trans1_sim_value").getDouble(), 0.5);
    // A name the host has no registration for takes its value by its form.
    host.setFromText("phys_tag_desc=Pump 7");
    EXPECT_EQ(host.currentValue("phys_tag_desc").getString(), "Pump 7");
    // A leading zero does not make the text octal: "013" becomes the integer 13.
    host.setFromText("phys_ident_number=013");
    EXPECT_EQ(host.currentValue("phys_ident_number").getInt(), 13);
    // Text that is not a plain decimal number, such as hex, is kept as a string.
    host.setFromText("phys_ident_number=0x152F");
    EXPECT_EQ(host.currentValue("phys_ident_number").getString(), "0x152F");
    // Both an empty name and a line with no '=' are refused with invalid_argument.
    EXPECT_THROW(host.setFromText("=1"), std::invalid_argument);
    EXPECT_THROW(host.setFromText("novalue"), std::invalid_argument);
}

// A registered variable takes a value as its type and size allow.
TEST(ReferenceHost, ValuesFromTextFollowTheVariablesType) {
    // Each row registers a variable "v" of one type and size, sets one text and states the kind
    // expected, Empty meaning the text is refused.
    struct Case {
        enumDDVariableType type;
        int size;  // 0: none given
        const char* text;
        VariantKind kind;  // Empty: refused
        double value;
    };
    // The expected value for "NaN" is compared with isnan below, since NaN never equals itself.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Ranges follow size in bytes: unsigned size 1 is 0..255, so "256" and "-1" fail while "-0" is
    // 0. With no size, integers act as 4 bytes: -2147483648 fits, 2147483648 does not. Values
    // beyond int come back as Double. Integer text takes an optional sign and decimal digits only,
    // so hex, exponents and blanks fail. Float size 4 refuses 3.5e38, which size 8 keeps.
    const Case cases[] = {
        {varTypeUnsigned, 1, "255", VariantKind::Int, 255},
        {varTypeUnsigned, 1, "256", VariantKind::Empty, 0},
        {varTypeUnsigned, 1, "-0", VariantKind::Int, 0},
        {varTypeUnsigned, 1, "-1", VariantKind::Empty, 0},
        {varTypeEnumerated, 2, "013", VariantKind::Int, 13},
        {varTypeEnumerated, 2, "+65535", VariantKind::Int, 65535},
        {varTypeEnumerated, 2, "0x10", VariantKind::Empty, 0},
        {varTypeEnumerated, 2, "1e3", VariantKind::Empty, 0},
        {varTypeEnumerated, 2, " 1", VariantKind::Empty, 0},
        {varTypeBitEnumerated, 4, "4294967295", VariantKind::Double, 4294967295.0},
        {varTypeBitEnumerated, 4, "4294967296", VariantKind::Empty, 0},
        {varTypeUnsigned, 0, "4294967295", VariantKind::Double, 4294967295.0},
        {varTypeInteger, 1, "-128", VariantKind::Int, -128},
        {varTypeInteger, 1, "128", VariantKind::Empty, 0},
        {varTypeInteger, 0, "-2147483648", VariantKind::Int, -2147483648.0},
        {varTypeInteger, 0, "2147483648", VariantKind::Empty, 0},
        {varTypeInteger, 8, "-9223372036854775808", VariantKind::Double, -9223372036854775808.0},
        {varTypeInteger, 8, "9223372036854775808", VariantKind::Empty, 0},
        {varTypeUnsigned, 8, "18446744073709551615", VariantKind::Double, 18446744073709551615.0},
        {varTypeInteger, 2, "", VariantKind::Empty, 0},
        {varTypeInteger, 2, "-", VariantKind::Empty, 0},
        {varTypeFloat, 0, "0.1", VariantKind::Float, static_cast<double>(0.1f)},
        {varTypeFloat, 4, "-2.5e-3", VariantKind::Float, static_cast<double>(-2.5e-3f)},
        {varTypeFloat, 4, "+7", VariantKind::Float, 7},
        {varTypeFloat, 4, "3.4e38", VariantKind::Float, static_cast<double>(3.4e38f)},
        {varTypeFloat, 4, "3.5e38", VariantKind::Empty, 0},
        {varTypeFloat, 8, "3.5e38", VariantKind::Double, 3.5e38},
        {varTypeFloat, 8, "1e309", VariantKind::Empty, 0},
        // Rounded to the type: the largest float as printed is that float,
        // a value too small becomes 0 or a denormal.
        {varTypeFloat, 4, "3.40282347e+38", VariantKind::Float, static_cast<double>(std::numeric_limits<float>::max())},
        {varTypeFloat, 4, "-3.4028236e+38", VariantKind::Empty, 0},
        {varTypeFloat, 4, "1e-46", VariantKind::Float, 0},
        {varTypeFloat, 4, "1.4e-45", VariantKind::Float, static_cast<double>(std::numeric_limits<float>::denorm_min())},
        {varTypeFloat, 8, "1e-400", VariantKind::Double, 0},
        {varTypeFloat, 8, "1.7976931348623157e308", VariantKind::Double, std::numeric_limits<double>::max()},
        {varTypeFloat, 4, "-inf", VariantKind::Float, -std::numeric_limits<double>::infinity()},
        {varTypeFloat, 4, "NaN", VariantKind::Float, nan},
        {varTypeFloat, 4, "0x1p3", VariantKind::Empty, 0},
        {varTypeFloat, 4, "1,5", VariantKind::Empty, 0},
        {varTypeFloat, 4, "+-1", VariantKind::Empty, 0},
        {varTypeFloat, 4, "", VariantKind::Empty, 0},
        {varTypeString, 16, "", VariantKind::String, 0},
        {varTypeString, 16, "a=b 0x1 ", VariantKind::String, 0},
        {varType18, 0, "1", VariantKind::Empty, 0},
    };
    // Each case gets a fresh host and registration, so no value from an earlier row carries over.
    for (const Case& c : cases) {
        // The trace shows the type's enum number, size and text when a row fails.
        SCOPED_TRACE(std::to_string(c.type) + " size " + std::to_string(c.size) + " \"" + c.text + "\"");
        ReferenceHost host;
        CDDVariable skeleton(CDDDefinition(7, "v", objectKindVariable));
        auto* type = new CDDType(c.type);
        // Size 0 in the table means putSize is never called, so the type's own default size
        // applies.
        if (c.size != 0) type->putSize(c.size);
        skeleton.setTypeInfo(type);
        host.getServer()->registerObject(&skeleton);
        // A refused text must throw and leave the variable at its type's zero.
        if (c.kind == VariantKind::Empty) {
            EXPECT_THROW(host.setFromText(std::string("v=") + c.text), std::invalid_argument);
            // That zero is a Float for float types and an Int for every other type in the table.
            EXPECT_EQ(host.currentValue("v").kind(), c.type == varTypeFloat ? VariantKind::Float : VariantKind::Int);
            continue;
        }
        host.setFromText(std::string("v=") + c.text);
        const CDDCommonVariant value = host.currentValue("v");
        EXPECT_EQ(value.kind(), c.kind);
        // Strings are checked by text; their value column is unused.
        if (c.kind == VariantKind::String) EXPECT_EQ(value.getString(), c.text);
        else if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(value.getDouble()));
        else EXPECT_EQ(value.getDouble(), c.value);
    }

    // An item of another kind takes no value.
    ReferenceHost host;
    // Only a variable takes a value from text; a registered block named on the left of '=' is
    // refused.
    CDDBlock block(CDDDefinition(545, "physical_block", objectKindBlock), blockKind0);
    host.getServer()->registerObject(&block);
    EXPECT_THROW(host.setFromText("physical_block=1"), std::invalid_argument);
}

// What a method puts is checked as a value given as text: a registered
// variable keeps only a value that fits its type and size; a refused put
// answers false, leaves the value as it was and is a protocol error.
TEST(ReferenceHost, MethodPutsKeepOnlyValuesThatFitTheVariable) {
    // Long and Float name the variable; ActionLong writes to whatever
    // methodScript().actionVariable names.
    enum class Put { Long, Float, ActionLong };
    struct Case {
        enumDDVariableType type;
        int size;  // 0: none given
        Put put;
        double value;
        bool kept;
    };
    // Puts go through the same range check as text: integer size 2 is -32768..32767. A float put
    // into an integer is refused even when rounding could fit, a long into a float variable is
    // kept, and a string or varType18 variable refuses any number.
    const Case cases[] = {
        {varTypeInteger, 2, Put::Long, 32767, true},
        {varTypeInteger, 2, Put::Long, -32768, true},
        {varTypeInteger, 2, Put::Long, 32768, false},
        {varTypeInteger, 0, Put::Long, -2147483648.0, true},
        {varTypeUnsigned, 1, Put::Long, -1, false},
        {varTypeUnsigned, 4, Put::Long, 7, true},
        {varTypeEnumerated, 1, Put::Long, 255, true},
        {varTypeEnumerated, 1, Put::Long, 300, false},
        {varTypeBitEnumerated, 1, Put::Long, 256, false},
        {varTypeInteger, 4, Put::Float, 1.5, false},
        {varTypeFloat, 4, Put::Float, 0.5, true},
        {varTypeFloat, 4, Put::Long, 3, true},
        {varTypeFloat, 8, Put::Float, -2.5, true},
        {varTypeString, 16, Put::Long, 3, false},
        {varTypeString, 16, Put::Float, 0.5, false},
        {varType18, 0, Put::Long, 1, false},
        {varTypeEnumerated, 1, Put::ActionLong, 2, true},
        {varTypeEnumerated, 1, Put::ActionLong, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " size " + std::to_string(c.size) + " put " +
                     std::to_string(static_cast<int>(c.put)) + " " + std::to_string(c.value));
        ReferenceHost host;
        CDDVariable skeleton(CDDDefinition(7, "v", objectKindVariable));
        auto* type = new CDDType(c.type);
        if (c.size != 0) type->putSize(c.size);
        skeleton.setTypeInfo(type);
        host.getServer()->registerObject(&skeleton);
        // Points putActionLong at "v", so every row checks the same variable.
        host.methodScript().actionVariable = "v";
        // Taken before the put, so a refused put can be shown to leave the value and its kind
        // untouched.
        const CDDCommonVariant before = host.currentValue("v");
        std::unique_ptr<MethodContext> context(host.createMethodContext(host.context()));
        switch (c.put) {
            case Put::Long:
                // Each table value is a whole number when Put is Long, so the cast loses nothing.
                EXPECT_EQ(context->putLongValue(CStrPP("v"), static_cast<ddlong>(c.value)), c.kept);
                break;
            case Put::Float:
                // Float values are chosen to be exact in float (0.5, -2.5, 1.5).
                EXPECT_EQ(context->putFloatValue(CStrPP("v"), static_cast<float>(c.value)), c.kept);
                break;
            case Put::ActionLong:
                // The answer is the value the variable holds afterwards.
                EXPECT_EQ(context->putActionLong(static_cast<ddlong>(c.value)), c.kept ? c.value : 0);
                break;
        }
        if (c.kept) {
            // Compared as a double, since a kept put may be stored as Int or Float.
            EXPECT_EQ(host.currentValue("v").getDouble(), c.value);
            EXPECT_TRUE(host.protocolErrors().empty());
        } else {
            EXPECT_TRUE(host.currentValue("v") == before);
            // The kind is checked as well, because two variants of different kinds could compare
            // equal.
            EXPECT_EQ(host.currentValue("v").kind(), before.kind());
            ASSERT_EQ(host.protocolErrors().size(), 1u);
            // Exactly one protocol error is expected per refused put, naming the variable in " of
            // v refused: ".
            EXPECT_NE(host.protocolErrors()[0].find(" of v refused: "), std::string::npos) << host.protocolErrors()[0];
        }
    }

    // A name the host has no registration for takes whatever is put.
    ReferenceHost host;
    std::unique_ptr<MethodContext> context(host.createMethodContext(host.context()));
    // With no registration there is no type to check against, so 300 is kept, beyond one byte,
    // with no protocol error.
    EXPECT_TRUE(context->putLongValue(CStrPP("unknown"), 300));
    EXPECT_EQ(host.currentValue("unknown").getInt(), 300);
    EXPECT_TRUE(host.protocolErrors().empty());
}

TEST(ReferenceHost, ClosestNamesComeFirstAndOnlyCloseOnes) {
    const std::vector<std::string> names{"phys_tag_desc", "phys_ident_number", "refer_ident_number", "trans1_sim_value"};
    // "phys_identnumber" is one insertion from phys_ident_number, which comes first; the limit of
    // 2 caps the list at two names.
    EXPECT_EQ(dtmhost::closestNames("phys_identnumber", names, 2),
              (std::vector<std::string>{"phys_ident_number", "refer_ident_number"}));
    // A name in other case finds its item first.
    EXPECT_EQ(dtmhost::closestNames("PHYS_IDENT_NUMBER", names, 1), (std::vector<std::string>{"phys_ident_number"}));
    // Close: at most a third of the name's characters, rounded up, change.
    const std::vector<std::string> commands{"show", "dump", "info", "abcdxy", "abcxyz"};
    // "shwo" has 4 characters, so up to 2 may change, which covers the swapped letters; dump and
    // info differ by more.
    EXPECT_EQ(dtmhost::closestNames("shwo", commands), (std::vector<std::string>{"show"}));
    // Six characters allow 2 changes: abcdxy differs in 2 and is kept, abcxyz differs in 3 and is
    // not.
    EXPECT_EQ(dtmhost::closestNames("abcdef", commands), (std::vector<std::string>{"abcdxy"}));
    // One character allows one change, and every name is far longer, so nothing is close even with
    // room for 9.
    EXPECT_TRUE(dtmhost::closestNames("x", names, 9).empty());
    EXPECT_TRUE(dtmhost::closestNames("frobnicate", commands).empty());
    // An empty list of names gives an empty answer.
    EXPECT_TRUE(dtmhost::closestNames("x", {}, 3).empty());
}

TEST(ReferenceHost, KeepsCopiesOfWhatIsRegistered) {
    ReferenceHost host;
    {
        CDDBlock block(CDDDefinition(545, "physical_block", objectKindBlock), blockKind0);
        host.getServer()->registerObject(&block);
        CDDTransactionRef reference(0, CDDDefinition(2, "read_x", objectKindCommand));
        CDDDefinitionSet set;
        set.Insert(CDDDefinition(1, "x", objectKindVariable));
        // The same definition inserted twice is kept twice, as the x, x check below shows.
        set.Insert(CDDDefinition(1, "x", objectKindVariable));
        host.getServer()->registerReply(&reference, &set);
        CDDDefinition variable(274, "v", objectKindVariable);
        CDDDefinitionSet none;
        // An empty dependents set is still recorded as one dependency.
        host.getServer()->registerDependents(&variable, &none);
    }
    ASSERT_NE(host.registered("physical_block"), nullptr);
    // Lookup by id and by name reach the same stored copy.
    EXPECT_EQ(host.registered(545), host.registered("physical_block"));
    ASSERT_EQ(host.transactions().size(), 1u);
    // registerReply is recorded as a transaction that is not a request.
    EXPECT_FALSE(host.transactions()[0].request);
    EXPECT_EQ(host.transactions()[0].variables, (std::vector<std::string>{"x", "x"}));
    ASSERT_EQ(host.dependencies().size(), 1u);
    EXPECT_TRUE(host.dependencies()[0].dependents.empty());
}

TEST(ReferenceHost, MethodContextRecordsBuiltinsAndAborts) {
    ReferenceHost host;
    // With abortAt at 2, the first isAborted answers false and the next answers true.
    host.methodScript().abortAt = 2;
    host.setValue("a", CDDCommonVariant(5));
    std::unique_ptr<MethodContext> context(host.createMethodContext(host.context()));
    context->beginMethod(host.context(), &host, nullptr, nullptr);
    EXPECT_EQ(context->getLongValue(CStrPP("a")), 5);
    // A put through the method context writes to the host's own value store, read back below.
    context->putLongValue(CStrPP("a"), 6);
    EXPECT_EQ(host.currentValue("a").getInt(), 6);
    EXPECT_FALSE(context->isAborted());
    EXPECT_TRUE(context->isAborted());
    context->putResult(-2);
    EXPECT_EQ(context->getResult(), -2);
    // The collection is created on the heap and handed to putLocalVariables.
    auto* locals = new CVBCollection;
    locals->Add(CStrPP("x"), CDDCommonVariant(1));
    context->putLocalVariables(locals);
    // Destroying the context is recorded as "method.delete", which must be the last call.
    context.reset();
    // Local variables are recorded as name=value text.
    EXPECT_EQ(host.arguments("method.putLocalVariables"), std::vector<std::string>{"x=1"});
    EXPECT_EQ(host.calls().back().operation, "method.delete");
}

}  // namespace
