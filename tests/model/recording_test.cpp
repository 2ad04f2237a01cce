// Recording of calls on item objects, and the texts that the model library
// keeps for its clients (empty and constant texts).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ddmodel/ddmodel.h"
#include "object_json.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Wraps the definition constructor so that the tests can leave out the kind. Variables are the
// default; methods, blocks and commands pass their own kind.
CDDDefinition def(ddlong id, const char* name, enumDDObjectKind kind = objectKindVariable) {
    return CDDDefinition(id, name, kind);
}

// Turns an object's record into its call texts, in the order they were recorded, so that gmock
// matchers can compare them with plain string literals.
std::vector<std::string> calls(const CDDObject& object) {
    std::vector<std::string> r;
    for (const CDDCall& call : object.calls()) r.push_back(call.text());
    return r;
}

// The puts of a variable builder on the variable and on its parts.
void build(CDDVariable& v) {
    v.putLabel("L");
    // The same class flag is put twice with opposite values. The expected record keeps both
    // entries, so repeated puts are not merged.
    v.getClass()->putClassInfo(classFlag14, false);
    v.getClass()->putClassInfo(classFlag14, true);
    // The type is set before its own puts. The puts below therefore land on the variable's new
    // type, and the test expects them in the variable's record.
    v.setTypeInfo(new CDDType(varTypeFloat));
    v.getTypeInfo()->putSize(4);
    v.getTypeInfo()->putMinValues(0, CDDCommonVariant(1));
    // The enumerator is built and given its value before it is added. Only "addEnumerator 3" is
    // expected, not the enumerator's own putValue.
    CDDEnumerator e;
    e.putValue(3);
    v.getTypeInfo()->getEnumeratorSet()->Add(e);
    v.getTypeInfo()->getBitEnumeratorSet()->Add(CDDBitEnumerator(4));
    v.getTypeInfo()->getDedicatedValues()->Add(CDDDedicatedValue(CDDCommonVariant(0)));
    v.putHandling(handlingWrite, false);
    v.putHandling(handlingRead, true);
    v.setPostEditActions(new CDDDefinitionList);
    // This is the one put that is absent from the expected record. In the description it appears
    // as the field that follows "calls".
    v.putAttributesAvailable(true);
}

TEST(ModelRecording, OffUntilTurnedOnThenEveryPutAndSetInOrderWithTheOwnedParts) {
    // A variable that never turns recording on gets the same build. It must end with no record and
    // with no "calls" key in its description.
    CDDVariable quiet(def(1, "v"));
    build(quiet);
    EXPECT_THAT(quiet.calls(), IsEmpty());
    EXPECT_EQ(test::describe(quiet).find("calls"), std::string::npos);

    CDDVariable v(def(1, "v"));
    // Recording has to be on before build runs; only the puts made after this call are kept.
    v.recordCalls(true);
    build(v);
    EXPECT_THAT(calls(v), ElementsAre("putLabel", "putClassInfo 14 false", "putClassInfo 14 true", "setTypeInfo",
                                      "putSize", "putMinValues 0", "addEnumerator 3", "addBitEnumerator 4",
                                      "addDedicatedValue", "putHandling write false", "putHandling read true",
                                      "setPostEditActions"));
    // Just before attributesAvailable, as the menus have it.
    const std::string text = test::describe(v);
    // The raw-string searches check the JSON shape: "calls" is an array of texts, and it sits just
    // before attributesAvailable, which closes the object.
    EXPECT_NE(text.find(R"("calls":["putLabel","putClassInfo 14 false",)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("setPostEditActions"],"attributesAvailable":true})"), std::string::npos) << text;

    // A method keeps a record of its own. Its class put carries the method flag's argument, 2.
    CDDMethod m(def(2, "m", objectKindMethod));
    m.recordCalls(true);
    m.putAccess(accessOffline);
    m.getClass()->putClassInfo(methodClassFlag2, false);
    m.putLabel("M");
    m.putValidity(true);
    EXPECT_THAT(calls(m), ElementsAre("putAccess", "putClassInfo 2 false", "putLabel", "putValidity"));
}

TEST(ModelRecording, ACopyRecordsIntoItsOwnRecordAndOutlivesTheOriginal) {
    auto original = std::make_unique<CDDVariable>(def(1, "v"));
    original->recordCalls(true);
    build(*original);
    // clone returns a plain CDDObject. The dynamic_cast below throws std::bad_cast unless the copy
    // is still a CDDVariable.
    std::unique_ptr<CDDObject> copy(original->clone());
    auto& v = dynamic_cast<CDDVariable&>(*copy);
    EXPECT_TRUE(v.recordsCalls());
    EXPECT_EQ(calls(v), calls(*original));

    // After the copy, the two records part: two puts on the copy and one on the original, each
    // counted from the size right after build.
    const size_t built = calls(v).size();
    v.getTypeInfo()->putEditFormat("x");
    v.getClass()->putClassInfo(classDynamic, true);
    original->getTypeInfo()->putDisplayFormat("y");
    // The record text shows the class flag as a number with its on value, here classDynamic as 9.
    EXPECT_EQ(calls(v).back(), "putClassInfo 9 true");
    EXPECT_EQ(calls(v).size(), built + 2);
    EXPECT_EQ(calls(*original).back(), "putDisplayFormat");
    EXPECT_EQ(calls(*original).size(), built + 1);

    // The copy's parts record into the copy alone (the sanitizer build sees
    // any use of the deleted original's record).
    original.reset();
    // The original is now destroyed. Three more puts on the copy's type and class take its count
    // from built + 2 to built + 5.
    v.getTypeInfo()->putSize(2);
    v.getClass()->putClassInfo(classLocal, false);
    v.getTypeInfo()->getBitEnumeratorSet()->Add(CDDBitEnumerator(8));
    EXPECT_EQ(calls(v).size(), built + 5);
    EXPECT_EQ(calls(v).back(), "addBitEnumerator 8");

    // A type copied on its own records nothing.
    CDDType type(*v.getTypeInfo());
    // The standalone type copy's size and enumerator puts leave the variable's count at built + 5,
    // so the copy is linked to no record.
    type.putSize(8);
    type.getBitEnumeratorSet()->Add(CDDBitEnumerator(16));
    EXPECT_EQ(calls(v).size(), built + 5);
}

TEST(ModelRecording, AnAssignedObjectTakesTheRecordAndItsPartsRecordIntoItsOwn) {
    CDDMethod original(def(2, "a", objectKindMethod));
    original.recordCalls(true);
    original.putLabel("A");
    CDDMethod quiet(def(3, "b", objectKindMethod));
    CDDMethod target(def(4, "c", objectKindMethod));
    target.recordCalls(true);
    // Before the first assignment, target's own record holds putAccess. The loop expects that
    // entry to be replaced by original's entries.
    target.putAccess(accessOnline);

    // The first round assigns over target's own record and the second over the record it took in
    // round one. Both rounds must give exactly original's entries plus the new put, and leave
    // original's record as it was.
    for (int round = 0; round < 2; ++round) {
        target = original;  // the second time over a record of its own
        // Assignment also takes over the definition, so target now carries the name "a".
        EXPECT_EQ(target.getcDefinition()->name(), "a");
        target.getClass()->putClassInfo(methodClassFlag2, true);
        EXPECT_THAT(calls(target), ElementsAre("putLabel", "putClassInfo 2 true"));
        EXPECT_THAT(calls(original), ElementsAre("putLabel"));
    }
    // Assigned an object that does not record, it stops recording; its
    // parts are unlinked from the record it dropped.
    target = quiet;
    EXPECT_FALSE(target.recordsCalls());
    target.getClass()->putClassInfo(methodClassFlag2, false);
    // calls() is read directly because the record is gone, not just empty of texts.
    EXPECT_THAT(target.calls(), IsEmpty());

    CDDBlock block(def(545, "physical_block", objectKindBlock), blockKind0);
    block.putNumber(2);
    CDDBlock copy(def(671, "function_block_1", objectKindBlock), blockKind0);
    // Blocks that do not record also take the number and the definition by assignment.
    copy = block;
    EXPECT_EQ(copy.number(), 2);
    EXPECT_EQ(copy.getcDefinition()->name(), "physical_block");
}

TEST(ModelRecording, TurnedOffTheRecordIsGoneAndClearedItStartsAgain) {
    CDDVariable v(def(1, "v"));
    v.recordCalls(true);
    build(v);
    // Turning recording off drops the record at once; it does not just stop adding to it.
    v.recordCalls(false);
    EXPECT_FALSE(v.recordsCalls());
    EXPECT_THAT(v.calls(), IsEmpty());
    // The parts are unlinked from the dropped record.
    v.getTypeInfo()->putSize(1);
    v.getClass()->putClassInfo(classFlag14, true);
    EXPECT_THAT(v.calls(), IsEmpty());

    // When recording is turned back on, it starts from an empty record, and the earlier build's
    // texts do not come back.
    v.recordCalls(true);
    v.getTypeInfo()->putSize(2);
    EXPECT_THAT(calls(v), ElementsAre("putSize"));
    // clearCalls empties the record but keeps recording on and the parts linked, so the next class
    // put is recorded.
    v.clearCalls();
    v.getClass()->putClassInfo(classFlag14, false);
    EXPECT_THAT(calls(v), ElementsAre("putClassInfo 14 false"));
}

TEST(ModelRecording, ACommandKeepsItsBlockWithoutTheBlocksRecord) {
    CDDBlock block(def(545, "physical_block", objectKindBlock), blockKind0);
    block.recordCalls(true);
    block.putType(blockTypePhysical);
    block.putNumber(1);
    CDDCommand command(def(3, "read_x", objectKindCommand));
    command.recordCalls(true);
    // The command keeps the block's attributes: name, type, number and blockKind, as in the
    // description below. It does not keep the block's record, so putType and putNumber never show
    // up.
    command.putBlock(block);
    command.setIndex(new CDDIndex(4));
    EXPECT_FALSE(command.block()->recordsCalls());
    EXPECT_THAT(calls(command), ElementsAre("putBlock", "setIndex"));
    EXPECT_EQ(test::describe(command), R"({"block":{"name":"physical_block","type":0,"number":1,"blockKind":0},)"
                             R"("index":4,"calls":["putBlock","setIndex"]})");
}

TEST(ModelRecording, CallTextsNameTheOperationAndTheArgumentThatSetsItApart) {
    struct Case {
        CDDCall call;
        const char* text;
    };
    // Only the arguments that tell calls apart are printed. setMenuItems drops its argument,
    // putHandling names read and write and prints any other value as a number, putMaxValues prints
    // its index with no on flag, and a code outside the enum gives "unknownCall".
    const Case cases[] = {
        {{.code = CDDCallCode::putLabel}, "putLabel"},
        {{.code = CDDCallCode::setMenuItems, .argument = 5}, "setMenuItems"},
        {{.code = CDDCallCode::putClassInfo, .on = true, .argument = 14}, "putClassInfo 14 true"},
        {{.code = CDDCallCode::putClassInfo, .on = false, .argument = 2}, "putClassInfo 2 false"},
        {{.code = CDDCallCode::putHandling, .on = true, .argument = handlingRead}, "putHandling read true"},
        {{.code = CDDCallCode::putHandling, .on = false, .argument = handlingWrite}, "putHandling write false"},
        {{.code = CDDCallCode::putHandling, .on = true, .argument = 7}, "putHandling 7 true"},
        {{.code = CDDCallCode::putMaxValues, .argument = 2}, "putMaxValues 2"},
        {{.code = static_cast<CDDCallCode>(200)}, "unknownCall"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call.text(), c.text);
}

TEST(ModelTexts, EmptyTextsAndConstantTextsLiveInTheModelLibrary) {
    // Every empty text, however made, points at the library's zero.
    CStrPP made;
    // The moved-from text is checked as well: after the move it must still point at the library's
    // empty text.
    CStrPP moved(std::move(made));
    for (const CStrPP* text : {&made, &moved}) EXPECT_EQ(text->c_str(), ddmodelEmptyText);
    EXPECT_EQ(CStrPP("").c_str(), ddmodelEmptyText);
    // An empty constant takes no entry of its own and gives the same shared empty text.
    EXPECT_EQ(CStrPP::constant("").c_str(), ddmodelEmptyText);

    // A constant text is kept once per content, apart from the caller's
    // characters; its copies share it.
    char characters[] = "Flow|de|Durchfluss";
    CStrPP first = CStrPP::constant(characters);
    // Changing the caller's buffer after the call must leave first unchanged, so constant() keeps
    // its own copy of the content.
    characters[0] = 'X';
    // Equal content passed as a std::string finds the same stored text, so the two pointers match.
    CStrPP second = CStrPP::constant(std::string("Flow|de|Durchfluss"));
    EXPECT_EQ(first, "Flow|de|Durchfluss");
    EXPECT_EQ(first.c_str(), second.c_str());
    EXPECT_NE(first.c_str(), characters);
    // A copy shares the stored characters until it is changed. After += it has its own characters,
    // and first still reads the constant content.
    CStrPP copy = first;
    EXPECT_EQ(copy.c_str(), first.c_str());
    copy += "!";
    EXPECT_EQ(copy, "Flow|de|Durchfluss!");
    EXPECT_EQ(first, "Flow|de|Durchfluss");
    // "Flow" is only a prefix of the stored content, so it gets a stored text of its own.
    EXPECT_NE(CStrPP::constant("Flow").c_str(), first.c_str());
}

}  // namespace
