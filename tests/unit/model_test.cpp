// The object model's contracts: ownership and copies, variants across kinds,
// 32-bit longs, and the JSON form in which objects describe themselves.
#include <gtest/gtest.h>

#include <vector>

#include <memory>

#include "ddmodel/ddmodel.h"
#include "object_json.h"

namespace {

// Builds a definition of the variable kind unless another kind is given, so most tests here pass
// only an id and a name.
CDDDefinition def(ddlong id, const char* name, enumDDObjectKind kind = objectKindVariable) {
    return CDDDefinition(id, name, kind);
}

// Add and Insert keep their own copies of the entry. The enumerator's description is changed after
// Add and the definition is reassigned after Insert, yet the stored entries still read "three" and
// 7/"seven".
TEST(ModelOwnership, AddAndInsertCopyTheirEntry) {
    CDDType type(varTypeEnumerated);
    {
        // Declared in an inner scope so that the original is gone before the set's entry is read;
        // the entry must outlive it.
        CDDEnumerator e;
        e.putValue(3);
        e.putDescription("three");
        type.getEnumeratorSet()->Add(e);
        e.putDescription("changed after Add");
    }
    ASSERT_EQ(type.enumerators().getCount(), 1);
    EXPECT_EQ(*type.enumerators().getAt(0).description(), "three");

    CDDDefinitionSet set;
    CDDDefinition d = def(7, "seven");
    set.Insert(d);
    // Reassigning the local after Insert must leave the set's entry at id 7.
    d = def(8, "eight");
    EXPECT_EQ(set.getAt(0).getID(), 7);
    EXPECT_EQ(set.getAt(0).name(), "seven");
}

// The setters that take a raw pointer take ownership: the test never deletes the type or the list,
// so a leak would mean a replaced or owned object was not freed. clone must copy the owned objects
// rather than share them.
TEST(ModelOwnership, SetObjectsDieWithTheirOwnerAndCopiesAreDeep) {
    auto variable = std::make_unique<CDDVariable>(def(1, "v"));
    variable->setTypeInfo(new CDDType(varTypeFloat));
    variable->getTypeInfo()->putSize(4);
    auto* actions = new CDDDefinitionList;
    actions->Add(def(2, "m", objectKindMethod), -1, -1);
    variable->setPostEditActions(actions);
    // Replacing a set object deletes the earlier one (checked by the leak
    // sanitizer).
    variable->setTypeInfo(new CDDType(varTypeInteger));

    // clone returns a new base-class object that the caller owns, hence the unique_ptr.
    std::unique_ptr<CDDObject> copy(variable->clone());
    // Changing the original's type after the clone must not reach the copy, which shows that the
    // type object is not shared.
    variable->getTypeInfo()->putSize(2);
    // Destroying the original must leave the copy's type and post-edit list readable.
    variable.reset();
    auto* v = dynamic_cast<CDDVariable*>(copy.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->typeInfo()->getType(), varTypeInteger);
    // No size, because putSize(4) went to the float type that the integer type replaced.
    EXPECT_FALSE(v->typeInfo()->size().has_value());
    ASSERT_NE(v->postEditActions(), nullptr);
    EXPECT_EQ(v->postEditActions()->getAt(0).name(), "m");
}

// The command keeps copies of its block and its transactions. The block is destroyed at the
// closing brace, and the reply list is grown after Insert, yet neither change reaches the command.
TEST(ModelOwnership, CommandKeepsItsOwnBlockAndTransactions) {
    CDDCommand command(def(2, "read_x", objectKindCommand));
    {
        auto block = std::make_unique<CDDBlock>(def(545, "physical_block", objectKindBlock), blockKind0);
        block->putNumber(1);
        // putBlock takes a reference and must copy it, because the unique_ptr frees the block at
        // the end of this scope.
        command.putBlock(*block);
    }
    command.setTransactionSet(new CDDTransactionSet);
    CDDTransaction t(0);
    t.setReply(new CDDDataItemList);
    CDDDataItem item;
    item.putKind(dataItemReference);
    item.getReference()->putDefinition(def(1, "x"));
    item.putMask(statusQualityMask);
    t.getReply()->Add(item, -1, -1);
    command.getTransactionSet()->Insert(t);
    t.getReply()->Add(item, -1, -1);  // the inserted copy is not affected

    ASSERT_NE(command.block(), nullptr);
    EXPECT_EQ(*command.block()->number(), 1);
    EXPECT_EQ(command.transactionSet()->getAt(0).reply()->getCount(), 1);
    // Only the members that were set are described: the block and the transaction set. The
    // reference is shown by its definition's name, and enumerated values are written as numbers.
    EXPECT_EQ(test::describe(command),
              R"({"block":{"name":"physical_block","number":1,"blockKind":0},"transactionSet":[{"number":0,)"
              R"("reply":[{"kind":1,"reference":"x","mask":252}]}]})");
}

// One pair of variants, with the expected result of each of the six comparison operators.
struct Comparison {
    CDDCommonVariant left;
    CDDCommonVariant right;
    bool eq, ne, lt, le, gt, ge;
};

TEST(Variant, ComparesAcrossNumericKinds) {
    // Numbers of different kinds compare by value: 2.5f is greater than 2, 2.0 equals 2, and true
    // equals 1. Texts compare by character, so "abc" is less than "abd". A text or an empty
    // variant against a number gives true only for != and false for every ordering.
    const Comparison cases[] = {
        {CDDCommonVariant(3), CDDCommonVariant(3), true, false, false, true, false, true},
        {CDDCommonVariant(2.5f), CDDCommonVariant(2), false, true, false, false, true, true},
        {CDDCommonVariant(2.0), CDDCommonVariant(2), true, false, false, true, false, true},
        {CDDCommonVariant::fromLong(-1), CDDCommonVariant(0), false, true, true, true, false, false},
        {CDDCommonVariant(true), CDDCommonVariant(1), true, false, false, true, false, true},
        {CDDCommonVariant("abc"), CDDCommonVariant("abd"), false, true, true, true, false, false},
        // A text never equals a number, and has no order against one.
        {CDDCommonVariant("3"), CDDCommonVariant(3), false, true, false, false, false, false},
        {CDDCommonVariant(), CDDCommonVariant(0), false, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        // Labels each failure with both operands as text, so that a failing row can be told apart.
        SCOPED_TRACE(c.left.getString().str() + " vs " + c.right.getString().str());
        EXPECT_EQ(c.left == c.right, c.eq);
        EXPECT_EQ(c.left != c.right, c.ne);
        EXPECT_EQ(c.left < c.right, c.lt);
        EXPECT_EQ(c.left <= c.right, c.le);
        EXPECT_EQ(c.left > c.right, c.gt);
        EXPECT_EQ(c.left >= c.right, c.ge);
    }
}

TEST(Variant, DifferenceAndQuotientKeepFractions) {
    // (upper - lower) / 100 of two float values.
    CDDCommonVariant span = CDDCommonVariant(100.0f) - CDDCommonVariant(40.0f);
    // 100.0f - 40.0f gives 60, and 60 / 100 gives a Double of 0.6; an integer result would have
    // been 0.
    CDDCommonVariant q = span / CDDCommonVariant(100);
    EXPECT_EQ(q.kind(), VariantKind::Double);
    EXPECT_DOUBLE_EQ(q.getDouble(), 0.6);

    // Integers divide exactly where they can and give a fraction otherwise.
    CDDCommonVariant exact = (CDDCommonVariant(700) - CDDCommonVariant(100)) / CDDCommonVariant(100);
    // (700 - 100) / 100 divides evenly, so the result stays Int with the value 6.
    EXPECT_EQ(exact.kind(), VariantKind::Int);
    EXPECT_EQ(exact.getInt(), 6);
    // 36 / 100 is not exact, so the result becomes a Double of 0.36 rather than the truncated 0.
    CDDCommonVariant fraction = CDDCommonVariant(36) / CDDCommonVariant(100);
    EXPECT_EQ(fraction.kind(), VariantKind::Double);
    EXPECT_DOUBLE_EQ(fraction.getDouble(), 0.36);

    // Division by zero, and arithmetic between a text and a number, give an empty variant rather
    // than a value.
    EXPECT_TRUE((CDDCommonVariant(1) / CDDCommonVariant(0)).isEmpty());
    EXPECT_TRUE((CDDCommonVariant("x") - CDDCommonVariant(1)).isEmpty());
    // A difference beyond 32 bits is not wrapped.
    CDDCommonVariant wide = CDDCommonVariant::fromLong(2147483647) - CDDCommonVariant::fromLong(-2147483647 - 1);
    // 2147483647 - (-2147483648) = 4294967295, which fits in a double but would wrap in 32 bits.
    EXPECT_DOUBLE_EQ(wide.getDouble(), 4294967295.0);
}

TEST(Variant, LongsAreThirtyTwoBits) {
    static_assert(sizeof(ddlong) == 4);
    // Converting 0x80000000u to a 32-bit signed type gives -2147483648, and both the bit mask and
    // the long variant keep that negative value.
    CDDBitEnumerator bit(static_cast<ddlong>(0x80000000u));
    EXPECT_EQ(bit.getMask(), -2147483647 - 1);
    CDDCommonVariant v = CDDCommonVariant::fromLong(static_cast<ddlong>(0x80000000u));
    EXPECT_EQ(v.kind(), VariantKind::Long);
    EXPECT_EQ(v.getLong(), -2147483647 - 1);
    // A floating value beyond the range reads as the nearest long.
    EXPECT_EQ(CDDCommonVariant(1e12).getLong(), 2147483647);
    const ddlong ids[] = {143, 144};
    // An array variant built from a pointer and a count reads back the same longs in the same
    // order.
    CDDCommonVariant array(ids, 2);
    EXPECT_EQ(array.getLongArray(), (std::vector<ddlong>{143, 144}));
}

TEST(Strings, LeftAndFindLastAsThePathCodeUsesThem) {
    CStrPP path("/opt/dtm/module.so");
    // In "/opt/dtm/module.so" the last '.' is at index 15, so Left(15) keeps the first 15
    // characters, "/opt/dtm/module".
    EXPECT_EQ(path.FindLast('.'), 15);
    EXPECT_EQ(path.Left(path.FindLast('.')), "/opt/dtm/module");
    // Left clamps its count: a negative count gives an empty text and one past the end gives the
    // whole text. FindLast gives -1 when there is no match, so Left(FindLast('.')) on a text
    // without a dot is empty.
    EXPECT_EQ(path.Left(-1), "");
    EXPECT_EQ(path.Left(100), path);
    EXPECT_EQ(CStrPP("x").FindLast('.'), -1);
    CStrPP joined = CStrPP(":   0,  0 : ") + "text " + CStrPP("name");
    EXPECT_EQ(joined, ":   0,  0 : text name");
}

// Texts are shared between copies: changing one copy, or the end of the
// original's life, leaves every other copy as it was.
TEST(Strings, CopiesAreIndependentThoughTheyShareTheirText) {
    std::vector<CStrPP> copies;
    {
        CStrPP original("Volume flow  |de|Volumenfluss");
        // assign makes three copies of one text before the original changes.
        copies.assign(3, original);
        original += "  |fr|Débit";
        copies[1] = "other";
        // Self-assignment must leave the copy's text intact.
        copies[2] = copies[2];
        EXPECT_EQ(original, "Volume flow  |de|Volumenfluss  |fr|Débit");
    }
    // The original was extended and then destroyed at the brace, yet the untouched copy still
    // holds the text from before the +=.
    EXPECT_EQ(copies[0], "Volume flow  |de|Volumenfluss");
    EXPECT_EQ(copies[1], "other");
    EXPECT_EQ(copies[2], copies[0]);
    // c_str stays terminated at GetLength.
    EXPECT_EQ(copies[0].c_str()[copies[0].GetLength()], '\0');

    CStrPP shared("static text");
    CStrPP grown = shared;
    // Appending to a copy must leave its source as it was.
    grown += '!';
    EXPECT_EQ(shared, "static text");
    EXPECT_EQ(grown, "static text!");
    CStrPP moved = std::move(grown);
    EXPECT_EQ(moved, "static text!");
    // Constructing from nullptr gives an empty text.
    EXPECT_TRUE(CStrPP(nullptr).IsEmpty());
    // The length form takes only the first 2 characters.
    EXPECT_EQ(CStrPP("abc", 2), "ab");
    EXPECT_EQ(CStrPP("abc").Left(9), "abc");
}

TEST(Json, DescribesEachKindOfObject) {
    CDDVariable v(def(143, "trans1_nominal_diameter"));
    v.putLabel("Nominal size|de|Nennweite");
    // Only class flags set to true are listed: classFlag14 shows as 14, and classLocal, set to
    // false, is left out.
    v.getClass()->putClassInfo(classFlag14, true);
    v.getClass()->putClassInfo(classLocal, false);
    v.setTypeInfo(new CDDType(varTypeEnumerated));
    v.getTypeInfo()->putSize(1);
    v.getTypeInfo()->putDefaultValue(CDDCommonVariant(3));
    CDDEnumerator e;
    e.putValue(3);
    // The quotes in the description come out escaped, and an empty help is still written as "".
    e.putDescription("DN \"80\"");
    e.putHelp("");
    v.getTypeInfo()->getEnumeratorSet()->Add(e);
    // Handling lists both read and write with their booleans, including the one set to false.
    v.putHandling(handlingWrite, false);
    v.putHandling(handlingRead, true);
    v.putAttributesAvailable(true);
    EXPECT_EQ(test::describe(v),
              R"({"label":"Nominal size|de|Nennweite","class":[14],"type":{"code":4,"size":1,"defaultValue":{"int":3},)"
              R"("enumeratorSet":[{"value":3,"description":"DN \"80\"","help":""}]},)"
              R"("handling":{"read":true,"write":false},"attributesAvailable":true})");

    CDDVariable never(def(1, "never"));
    // A variable with nothing set describes as {}; its definition's id and name are not part of
    // the description.
    EXPECT_EQ(test::describe(never), "{}");

    CDDMenu m(def(17, "menu", objectKindMenu));
    // With recording on, the menu lists its setter calls by name in the order they were made, as
    // "calls" at the end of the description.
    m.recordCalls(true);
    m.putAccess(accessOffline);
    m.setMenuItems(new CDDMenuItemList);
    CDDMenuItem item(def(143, "trans1_nominal_diameter"));
    item.putQualification(qualificationReadOnly, true);
    m.getMenuItems()->Add(item, -1, -1);
    // The item's definition is shown by name and its qualification as a list of numbers.
    EXPECT_EQ(test::describe(m), R"({"access":1,"menuItems":[{"definition":"trans1_nominal_diameter","qualification":[1]}],"calls":["putAccess","setMenuItems"]})");

    CDDUnit u(def(1334, "unit", objectKindUnit));
    u.putUnit(def(1331, "trans1_zero_point_units"));
    u.setReread(new CDDVariableDefinitionSet);
    u.getReread()->Insert(def(1325, "trans1_zero_point"));
    EXPECT_EQ(test::describe(u), R"({"unit":"trans1_zero_point_units","reread":["trans1_zero_point"]})");

    // A type can be described on its own through a JsonWriter. The fields come in a fixed order,
    // not in call order: minValues was set first but is written last, keyed by index as text, with
    // a value tagged by its kind.
    CDDType t(varTypeFloat);
    t.putMinValues(0, CDDCommonVariant(-273.15));
    t.putScalingFactor(1.0);
    JsonWriter w;
    t.describe(w);
    // The scaling factor is written as 1.0, keeping the decimal point of a floating value.
    EXPECT_EQ(w.str(), R"({"code":0,"scalingFactor":1.0,"minValues":{"0":{"double":-273.15}}})");
}

TEST(Json, EscapesTextsAndKeepsBytes) {
    EXPECT_EQ(JsonWriter::quote("a\\b\"c\n\x01"), "\"a\\\\b\\\"c\\n\\u0001\"");
    // Bytes of 0x80 and above are copied unchanged rather than escaped.
    EXPECT_EQ(JsonWriter::quote("\xC2\xB5s"), "\"\xC2\xB5s\"");  // UTF-8 passes unchanged
}

// newObjectOfKind must give an object for each of these 16 kinds, carrying the kind from its
// definition. Its clone must have the same dynamic type.
TEST(Model, ObjectsOfEveryKindAreMadeFromTheirDefinition) {
    const enumDDObjectKind kinds[] = {objectKindVariable,   objectKindCommand,    objectKindMenu,
                                      objectKindEditDisplay, objectKindMethod,    objectKindRefresh,
                                      objectKindUnit,       objectKindWriteAsOne, objectKindArray,
                                      objectKindCollection, objectKindItemArray,  objectKindConnection,
                                      objectKindBlock,      objectKindRecord,     objectKindVariableList,
                                      objectKindResponseCodes};
    for (auto kind : kinds) {
        std::unique_ptr<CDDObject> o(newObjectOfKind(def(5, "item", kind)));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->getcDefinition()->getKind(), kind);
        std::unique_ptr<CDDObject> copy(o->clone());
        // typeid reports the dynamic type only for a polymorphic object reached through a
        // reference; on the pointers it would compare the static pointer types.
        const CDDObject& original = *o;
        const CDDObject& copied = *copy;
        EXPECT_EQ(typeid(copied), typeid(original));
    }
}

// The named parameters are walked with getBegin and getNext in the order they were added. getNext
// of the last one gives nullptr, and a copied definition copies its parameters.
TEST(Model, NamedParametersAreWalkedInOrder) {
    CDDDefinition method(1107, "method_integer_sync", objectKindMethod);
    method.getNamedParameters()->Add(CDDNamedVariant("source", CDDCommonVariant(1325)));
    // A parameter may have an empty name.
    method.getNamedParameters()->Add(CDDNamedVariant("", CDDCommonVariant(7)));
    const CDDNamedVariant* first = method.getNamedParameters()->getBegin();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "source");
    EXPECT_EQ(first->getInt(), 1325);
    const CDDNamedVariant* second = method.getNamedParameters()->getNext(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getInt(), 7);
    EXPECT_EQ(method.getNamedParameters()->getNext(second), nullptr);
    CDDDefinition copy(method);
    EXPECT_EQ(copy.getNamedParameters()->getCount(), 2);
}

}  // namespace
