// What a host that records sees of a request: the builder's calls on the
// object and on the parts it owns, in order, for every kind of item, and the
// variables the request read, in order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dtmhost/session.h"

using dtmhost::Session;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The calls as one line; the ten class flags that a builder clears first,
// in their fixed order, appear as "reset".
std::string callLine(const CDDObject& object) {
    static const std::string kReset =
        "putClassInfo 2 false putClassInfo 15 false putClassInfo 14 false putClassInfo 9 false putClassInfo 10 false "
        "putClassInfo 11 false putClassInfo 16 false putClassInfo 13 false putClassInfo 18 false putClassInfo 12 false";
    std::string line;
    for (const CDDCall& call : object.calls()) {
        if (!line.empty()) line.push_back(' ');
        line.append(call.text());
    }
    for (size_t at; (at = line.find(kReset)) != std::string::npos;) line.replace(at, kReset.size(), "reset");
    return line;
}

class RecordedCalls : public ::testing::Test {
protected:
    void SetUp() override { session.start(); }

    std::unique_ptr<CDDObject> request(const char* name) {
        const CDDObject* item = session.item(name);
        EXPECT_NE(item, nullptr) << name;
        return item ? session.attributes(*item) : nullptr;
    }

    Session session{DTM_MODULE_FILE};
};

TEST_F(RecordedCalls, EachBuildersOrderOfCallsIsVisible) {
    struct Case {
        const char* item;
        const char* calls;
    };
    const Case cases[] = {
        // Variables: the usual order, and each of the orders that rows choose.
        {"phys_device_id",
         "putLabel putLabel putHelp putHelp reset putClassInfo 14 true setTypeInfo putSize putDefaultValue "
         "putHandling write false putHandling read false putHandling read true"},
        {"trans1_flow_velocity_value",  // classes {14}, then label, help and the classes in full
         "reset putClassInfo 14 true putLabel putLabel putHelp putHelp reset putClassInfo 9 true putClassInfo 14 true "
         "setTypeInfo putScalingFactor putDisplayFormat putEditFormat putMaxRangeNo putDefaultValue putDisplayFormat "
         "putHandling write false putHandling read false putHandling read true"},
        {"local_abort",  // the classes first
         "reset putClassInfo 12 true putLabel putLabel setTypeInfo putSize putScalingFactor putDisplayFormat "
         "putEditFormat putMaxRangeNo putDefaultValue"},
        {"trans1_calibration_factor",  // the range before the formats, the edit format first
         "putLabel putLabel putHelp putHelp reset putClassInfo 14 true setTypeInfo putScalingFactor putDisplayFormat "
         "putEditFormat putMaxRangeNo putDefaultValue putMinValues 0 putMaxValues 0 putEditFormat putDisplayFormat"},
        {"phys_ident_number_LOCAL",  // the empty label twice
         "putLabel putLabel putLabel putHelp putHelp reset putClassInfo 12 true setTypeInfo putSize putMaxEnumIndex "
         "putDefaultValue addEnumerator 0 addEnumerator 1 putHandling write false putHandling read false "
         "putHandling read true putHandling write true setPreEditActions setPostEditActions"},
        {"func11_TOT_total_status_quality",  // the actions before the handling
         "putLabel putLabel putHelp putHelp reset putClassInfo 9 true putClassInfo 15 true setTypeInfo putSize "
         "putMaxEnumIndex putDefaultValue addEnumerator 32 addEnumerator 33 addEnumerator 34 addEnumerator 35 "
         "addEnumerator 36 addEnumerator 37 addEnumerator 38 addEnumerator 40 addEnumerator 41 addEnumerator 16 "
         "addEnumerator 17 addEnumerator 18 addEnumerator 19 addEnumerator 20 addEnumerator 21 addEnumerator 22 "
         "addEnumerator 23 addEnumerator 0 addEnumerator 1 addEnumerator 2 addEnumerator 3 addEnumerator 4 "
         "addEnumerator 5 addEnumerator 6 addEnumerator 7 setPostEditActions putHandling write false "
         "putHandling read false putHandling read true"},
        // Methods, in each order of access (A), class (C) and label (L).
        {"meth_abort", "putAccess reset putClassInfo 14 true putLabel putValidity"},
        {"meth_pre_write_lock", "putLabel reset putClassInfo 14 true putAccess putValidity"},
        {"meth_set_trans1_nominal_diameter", "putLabel putAccess reset putClassInfo 14 true putValidity"},
        {"enter_access_code", "reset putClassInfo 14 true putAccess putLabel putValidity"},
        // The other kinds.
        {"read__MGX__phys_device_man_id", "putBlock setIndex putOperation setTransactionSet"},
        {"function_block_11", "putType putNumber putBlockKind"},
        {"unitrelation_trans1_sim_value", "putUnit setReread"},
        {"func1_blank", "putLabel setMemberSet"},
        {"Tab_s_VQ_Z61_Supervision_Online", "putLabel putLabel setMenuItems putAccess"},
    };
    for (const Case& c : cases) {
        auto object = request(c.item);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(callLine(*object), c.calls) << c.item;
    }
}

TEST_F(RecordedCalls, EveryItemThatGetsAttributesRecordsAndOnlyWhenTheHostAsks) {
    int recorded = 0;
    for (const auto& registered : session.host().registeredObjects()) {
        const std::string name = registered->getcDefinition()->name().str();
        auto asked = session.attributes(*registered);
        std::unique_ptr<CDDObject> quiet(registered->clone());
        quiet->recordCalls(false);
        session.calculation().calculateAttributes5(session.host().context(), quiet.get());
        EXPECT_THAT(quiet->calls(), IsEmpty()) << name;
        if (asked->attributesAvailable() == std::optional<bool>(true)) {
            EXPECT_THAT(asked->calls(), Not(IsEmpty())) << name;
            ++recorded;
        }
        // Recording changes nothing else.
        asked->recordCalls(false);
        EXPECT_EQ(Session::describe(*asked), Session::describe(*quiet)) << name;
    }
    EXPECT_EQ(recorded, 1379);
}

TEST_F(RecordedCalls, ReadsAreTheVariablesTheRequestReadInOrder) {
    const CDDObject& supervision = *session.item("Tab_s_VQ_Z61_Supervision_Online");
    EXPECT_THAT(session.show(supervision),
                HasSubstr(R"("attributesAvailable":true,"reads":["trans1_lock_access_status","trans1_lock_access_status"]})"));
    EXPECT_THAT(session.show(*session.item("DTM_observe_menu")),
                HasSubstr(R"("reads":["trans1_sensor_measurement","phys_ident_number"]})"));
    // The block reads the ident number; a command on it asks the host for
    // the block, whose own request is not the command's.
    EXPECT_THAT(session.show(*session.item("function_block_11")), HasSubstr(R"("reads":["phys_ident_number"]})"));
    session.attributes(*session.item("function_block_11"));
    EXPECT_THAT(session.host().requestReads(), ElementsAre("phys_ident_number"));
    bool commandOnTheBlock = false;
    for (const auto& registered : session.host().registeredObjects()) {
        if (registered->getcDefinition()->getKind() != objectKindCommand) continue;
        auto command = session.attributes(*registered);
        const CDDBlock* block = dynamic_cast<const CDDCommand&>(*command).block();
        if (block == nullptr || block->getcDefinition()->name() != "function_block_11") continue;
        commandOnTheBlock = true;
        EXPECT_THAT(session.host().requestReads(), IsEmpty()) << registered->getcDefinition()->name().str();
    }
    EXPECT_TRUE(commandOnTheBlock);
    // An item that reads nothing shows no reads.
    EXPECT_THAT(session.show(*session.item("phys_device_id")), Not(HasSubstr("reads")));
}

}  // namespace
