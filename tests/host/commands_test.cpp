// Every command's record and its transaction registration, as a host sees
// them through the module file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "calc/item_catalogue.h"
#include "dtmhost/session.h"

using dtmhost::HostFault;
using dtmhost::Session;
using ::testing::ElementsAre;

namespace {

class Commands : public ::testing::Test {
protected:
    void SetUp() override { session.start(); }

    std::unique_ptr<CDDCommand> build(const std::string& name) {
        const CDDObject* item = session.item(name);
        EXPECT_NE(item, nullptr) << name;
        std::unique_ptr<CDDObject> object = session.attributes(*item);
        return std::unique_ptr<CDDCommand>(dynamic_cast<CDDCommand*>(object.release()));
    }

    Session session{DTM_MODULE_FILE};
};

struct BlockTally {
    int reads = 0;
    int writes = 0;
    ddlong highestIndex = -1;
};

// Tallies every registered command after calculating its attributes. Each one must have an
// operation, an owning block and exactly one transaction numbered 0. Request and reply items
// across all commands are split into constants and references.
TEST_F(Commands, TotalsPerBlock) {
    std::map<std::string, BlockTally> tally;
    int commands = 0, referenceItems = 0, constantItems = 0;
    for (const auto& registered : session.host().registeredObjects()) {
        // Only commands are tallied; the other kinds the host registered are skipped.
        if (registered->getcDefinition()->getKind() != objectKindCommand) continue;
        ++commands;
        auto object = session.attributes(*registered);
        auto* command = dynamic_cast<CDDCommand*>(object.get());
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(command->operation().has_value()) << registered->getcDefinition()->name().str();
        ASSERT_NE(command->block(), nullptr);
        // operator[] creates a zeroed tally the first time a block name is seen, keyed by the
        // block's definition name.
        BlockTally& t = tally[command->block()->getcDefinition()->name().str()];
        (*command->operation() == operationRead ? t.reads : t.writes)++;
        // A block with a single command at index 91 moves highestIndex from -1 to 91, since any
        // index of zero or above beats the starting -1.
        t.highestIndex = std::max(t.highestIndex, command->index()->getIndex());
        // ASSERT stops the test here, so getAt(0) on the next line is only reached when the set
        // holds exactly one transaction.
        ASSERT_EQ(command->transactionSet()->getCount(), 1);
        const CDDTransaction& transaction = command->transactionSet()->getAt(0);
        EXPECT_EQ(transaction.getNumber(), 0);
        // Both lists of the one transaction are walked. An item counts as a constant only when its
        // kind is dataItemConstant; every other kind falls into the reference count.
        for (const auto* list : {transaction.request(), transaction.reply()})
            for (const auto& item : list->items()) (*item.kind() == dataItemConstant ? constantItems : referenceItems)++;
    }
    EXPECT_EQ(commands, itemCount(objectKindCommand));
    EXPECT_EQ(referenceItems, 724);
    EXPECT_EQ(constantItems, 1);
    struct Expected {
        const char* block;
        int reads, writes;
        ddlong highestIndex;
    };
    // Only these six blocks are checked. A block name absent from the tally is inserted by
    // operator[] with zero counts, so a missing block fails the comparisons instead of crashing.
    for (const Expected& e : {Expected{"physical_block", 64, 30, 91}, Expected{"transducer_block_1", 97, 68, 152},
                              Expected{"function_block_1", 29, 20, 35}, Expected{"function_block_2", 28, 19, 35},
                              Expected{"function_block_3", 29, 20, 35}, Expected{"function_block_11", 27, 18, 37}}) {
        SCOPED_TRACE(e.block);
        EXPECT_EQ(tally[e.block].reads, e.reads);
        EXPECT_EQ(tally[e.block].writes, e.writes);
        EXPECT_EQ(tally[e.block].highestIndex, e.highestIndex);
    }
    // Every command fetched exactly its one block.
    EXPECT_EQ(session.host().count("getBlock"), itemCount(objectKindCommand));
}

// Pins whole records of a few representative commands, plus the stability of a record built twice.
TEST_F(Commands, RecordsInFull) {
    auto out = build("read_func1_AI_out");
    // find checks for a substring of the serialised record, so fields before "index" and anything
    // after the transaction set are not pinned here.
    EXPECT_NE(Session::describe(*out).find(R"("index":10,"operation":2,"transactionSet":[{"number":0,"request":[],)"
                                           R"("reply":[{"kind":1,"reference":"func1_AI_out_value","mask":0},)"
                                           R"({"kind":1,"reference":"func1_AI_out_status_quality","mask":252},)"
                                           R"({"kind":1,"reference":"func1_AI_out_status_limit","mask":3}]}])"),
              std::string::npos);
    EXPECT_EQ(out->block()->getcDefinition()->name(), "function_block_1");

    // A write whose request is a single constant item and whose reply is empty.
    auto write = build("write_phys_pa_set_unit_to_bus");
    const CDDTransaction& t = write->transactionSet()->getAt(0);
    EXPECT_EQ(*write->operation(), operationWrite);
    EXPECT_EQ(write->index()->getIndex(), 40);
    ASSERT_EQ(t.request()->getCount(), 1);
    const CDDDataItem& constant = t.request()->getAt(0);
    EXPECT_EQ(*constant.kind(), dataItemConstant);
    EXPECT_EQ(constant.constantValue()->kind(), VariantKind::Int);
    EXPECT_EQ(constant.constantValue()->getInt(), 1);
    // A constant item carries a value but neither a reference definition nor a mask.
    EXPECT_FALSE(constant.reference().definition().has_value());
    EXPECT_FALSE(constant.mask().has_value());
    EXPECT_EQ(t.reply()->getCount(), 0);

    // The reply is compared element by element, so both the order of the references and the
    // repeated dummy items are significant.
    auto profile = build("read__MGX__profile_rev");
    std::vector<std::string> reply;
    for (const auto& item : profile->transactionSet()->getAt(0).reply()->items())
        reply.push_back(item.reference().definition()->name().str());
    EXPECT_THAT(reply, ElementsAre("__MGX__dummy__8bit", "__MGX__dummy__8bit", "__MGX__dummy__8bit",
                                   "__MGX__dummy__8bit", "__MGX__dummy__32bit", "__MGX__dummy__16bit",
                                   "__MGX__dummy__16bit", "__MGX__phys_profile_rev", "__MGX__dummy__8bit",
                                   "__MGX__dummy__16bit", "__MGX__dummy__16bit", "__MGX__dummy__8bit"));

    auto simulate = build("read_func1_AI_simulate");
    std::vector<ddlong> masks;
    for (const auto& item : simulate->transactionSet()->getAt(0).reply()->items()) masks.push_back(*item.mask());
    // Masks follow reply order. 0xFC and 0x03 share no bits and together cover 0xFF, while the
    // last two items carry mask 0.
    EXPECT_THAT(masks, ElementsAre(0xFC, 0x03, 0, 0));

    // The same command built twice in one context gives the same record.
    EXPECT_EQ(Session::describe(*build("read_phys_blk")), Session::describe(*build("read_phys_blk")));
    // None of the calls made by the builds above may have produced a protocol error at the host.
    EXPECT_TRUE(session.host().protocolErrors().empty());
}

// The host must hold one registration pair per command, request first and then reply. Both halves
// name the same command, and the pairs come in ascending item ID.
TEST_F(Commands, TransactionRegistrationsMirrorTheRecords) {
    const auto& registrations = session.host().transactions();
    // For N commands, exactly 2N entries are expected, which the loop consumes two at a time.
    ASSERT_EQ(registrations.size(), 2u * itemCount(objectKindCommand));
    ddlong previous = 0;
    for (size_t i = 0; i < registrations.size(); i += 2) {
        const auto& request = registrations[i];
        const auto& reply = registrations[i + 1];
        ASSERT_TRUE(request.request);
        ASSERT_FALSE(reply.request);
        ASSERT_EQ(request.command, reply.command);
        EXPECT_EQ(request.number, 0);
        const CDDObject* item = session.item(request.command);
        ASSERT_NE(item, nullptr);
        // previous starts at 0, so the first ID must be positive. Because the IDs strictly
        // increase, no command is registered twice.
        EXPECT_GT(item->getcDefinition()->getID(), previous);
        previous = item->getcDefinition()->getID();

        // What is registered is what the command's builder builds, constants
        // left out.
        auto object = session.attributes(*item);
        const CDDTransaction& t = dynamic_cast<CDDCommand&>(*object).transactionSet()->getAt(0);
        // Keeps only reference items' names, in list order. This is why a constant never shows up
        // among the registered variables.
        auto variables = [](const CDDDataItemList* list) {
            std::vector<std::string> names;
            for (const auto& d : list->items())
                if (*d.kind() == dataItemReference) names.push_back(d.reference().definition()->name().str());
            return names;
        };
        EXPECT_EQ(request.variables, variables(t.request())) << request.command;
        EXPECT_EQ(reply.variables, variables(t.reply())) << reply.command;
        bool isRead = *dynamic_cast<CDDCommand&>(*object).operation() == operationRead;
        // A read registers an empty request list, and a write registers an empty reply list.
        EXPECT_TRUE(isRead ? request.variables.empty() : reply.variables.empty()) << request.command;
    }
    // The write whose request holds only a constant ends up with empty variable lists on both
    // sides of its pair.
    auto setUnit = std::find_if(registrations.begin(), registrations.end(),
                                [](const auto& r) { return r.command == "write_phys_pa_set_unit_to_bus"; });
    ASSERT_NE(setUnit, registrations.end());
    EXPECT_TRUE(setUnit->variables.empty());
    EXPECT_TRUE((setUnit + 1)->variables.empty());
}

// A host fault thrown partway through the transaction registrations must leave exactly the
// registrations made before it.
TEST(CommandRegistration, HostFaultMidPassLeaksNothing) {
    Session session(DTM_MODULE_FILE);
    session.calculation().attach(&session.host());
    // Past the item registrations (each a getServer and a registerObject):
    // the fourth getServer of the transaction pass fails, after the first
    // command's pair and the second command's request.
    session.host().failAt(2 * kLastItemId + 7);
    EXPECT_THROW(session.calculation().defineItems(), HostFault);
    // The three registrations completed before the fault are kept by the host.
    EXPECT_EQ(session.host().transactions().size(), 3u);
}

}  // namespace
