// The reference host's own behaviour: what it records, how it checks the
// contexts it gets back, its fault injection and its value store.
#include <gtest/gtest.h>

#include <memory>

#include "dtmhost/reference_host.h"

namespace {

using dtmhost::HostFault;
using dtmhost::ReferenceHost;

TEST(ReferenceHost, RecordsCallsWithTheirArguments) {
    ReferenceHost host;
    CDDDefinition variable(150, "trans1_lock_access_status", objectKindVariable);
    host.setValue("trans1_lock_access_status", CDDCommonVariant(2));
    std::unique_ptr<CDDCommonVariant> value(host.getServer()->getVariableValue(host.context(), &variable));
    EXPECT_EQ(value->getInt(), 2);
    host.getErrorLog()->reportError(CStrPP("message"));
    ASSERT_EQ(host.calls().size(), 4u);
    EXPECT_EQ(host.calls()[1].operation, "getVariableValue");
    EXPECT_EQ(host.calls()[1].argument, "trans1_lock_access_status");
    EXPECT_EQ(host.count("getServer"), 1);
    EXPECT_EQ(host.errors(), std::vector<std::string>{"message"});
    EXPECT_TRUE(host.protocolErrors().empty());
}

TEST(ReferenceHost, NotesAContextThatIsNotItsOwn) {
    ReferenceHost host;
    CDDDefinition variable(1, "x", objectKindVariable);
    int other = 0;
    delete host.getServer()->getVariableValue(&other, &variable);
    ASSERT_EQ(host.protocolErrors().size(), 1u);
    EXPECT_NE(host.protocolErrors()[0].find("getVariableValue"), std::string::npos);
}

TEST(ReferenceHost, FailsAtTheNthOperationOnce) {
    ReferenceHost host;
    host.failAt(2);
    EXPECT_NO_THROW(host.getServer());
    EXPECT_THROW(host.getErrorLog(), HostFault);
    EXPECT_NO_THROW(host.getErrorLog());
    EXPECT_EQ(host.count("getErrorLog"), 2);
}

TEST(ReferenceHost, ValuesComeFromSettingsThenDefaultsThenTheTypesZero) {
    ReferenceHost host;
    CDDVariable skeleton(CDDDefinition(170, "trans1_sim_value", objectKindVariable));
    skeleton.setTypeInfo(new CDDType(varTypeFloat));
    host.getServer()->registerObject(&skeleton);

    EXPECT_EQ(host.currentValue("trans1_sim_value").kind(), VariantKind::Float);
    EXPECT_EQ(host.currentValue("unknown").kind(), VariantKind::Int);
    host.setDefault("trans1_sim_value", CDDCommonVariant(3120));
    EXPECT_EQ(host.currentValue("trans1_sim_value").getInt(), 3120);
    host.setFromText("trans1_sim_value=0.5");
    EXPECT_DOUBLE_EQ(host.currentValue("trans1_sim_value").getDouble(), 0.5);
    host.setFromText("phys_tag_desc=Pump 7");
    EXPECT_EQ(host.currentValue("phys_tag_desc").getString(), "Pump 7");
    host.setFromText("phys_ident_number=0x152F");
    EXPECT_EQ(host.currentValue("phys_ident_number").getInt(), 5423);
    EXPECT_THROW(host.setFromText("=1"), std::invalid_argument);
    EXPECT_THROW(host.setFromText("novalue"), std::invalid_argument);
}

TEST(ReferenceHost, KeepsCopiesOfWhatIsRegistered) {
    ReferenceHost host;
    {
        CDDBlock block(CDDDefinition(545, "physical_block", objectKindBlock), blockKind0);
        host.getServer()->registerObject(&block);
        CDDTransactionRef reference(0, CDDDefinition(2, "read_x", objectKindCommand));
        CDDDefinitionSet set;
        set.Insert(CDDDefinition(1, "x", objectKindVariable));
        set.Insert(CDDDefinition(1, "x", objectKindVariable));
        host.getServer()->registerReply(&reference, &set);
        CDDDefinition variable(274, "v", objectKindVariable);
        CDDDefinitionSet none;
        host.getServer()->registerDependents(&variable, &none);
    }
    ASSERT_NE(host.registered("physical_block"), nullptr);
    EXPECT_EQ(host.registered(545), host.registered("physical_block"));
    ASSERT_EQ(host.transactions().size(), 1u);
    EXPECT_FALSE(host.transactions()[0].request);
    EXPECT_EQ(host.transactions()[0].variables, (std::vector<std::string>{"x", "x"}));
    ASSERT_EQ(host.dependencies().size(), 1u);
    EXPECT_TRUE(host.dependencies()[0].dependents.empty());
}

TEST(ReferenceHost, MethodContextRecordsBuiltinsAndAborts) {
    ReferenceHost host;
    host.methodScript().abortAt = 2;
    host.setValue("a", CDDCommonVariant(5));
    std::unique_ptr<MethodContext> context(host.createMethodContext(host.context()));
    context->beginMethod(host.context(), &host, nullptr, nullptr);
    EXPECT_EQ(context->getLongValue(CStrPP("a")), 5);
    context->putLongValue(CStrPP("a"), 6);
    EXPECT_EQ(host.currentValue("a").getInt(), 6);
    EXPECT_FALSE(context->isAborted());
    EXPECT_TRUE(context->isAborted());
    context->putResult(-2);
    EXPECT_EQ(context->getResult(), -2);
    auto* locals = new CVBCollection;
    locals->Add(CStrPP("x"), CDDCommonVariant(1));
    context->putLocalVariables(locals);
    context.reset();
    EXPECT_EQ(host.arguments("method.putLocalVariables"), std::vector<std::string>{"x=1"});
    EXPECT_EQ(host.calls().back().operation, "method.delete");
}

}  // namespace
