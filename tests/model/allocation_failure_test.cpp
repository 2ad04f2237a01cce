// Set operations of the object model when an allocation fails: every set
// operation takes ownership of the object handed to it before it records the
// call (recording allocates), so a failed allocation loses nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>

#include "allocations.h"
#include "ddmodel/ddmodel.h"

using model_test::NextAllocationFails;

namespace {

CDDDefinition def(ddlong id, const char* name, enumDDObjectKind kind) { return CDDDefinition(id, name, kind); }

// One set operation: how to make a recording object of its class and a new
// part for it, how to hand the part over, and which part the object holds.
struct SetOperation {
    const char* name;
    std::function<std::unique_ptr<CDDObject>()> make;
    std::function<void*(CDDObject&)> part;
    std::function<void(CDDObject&, void*)> set;
    std::function<const void*(const CDDObject&)> held;
};

template <class Object, class Part>
SetOperation operation(const char* name, enumDDObjectKind kind, void (Object::*set)(Part*),
                       const Part* (Object::*held)() const, std::function<Part*()> makePart) {
    return {name,
            [kind] {
                std::unique_ptr<CDDObject> object(newObjectOfKind(def(7, "item", kind)));
                object->recordCalls(true);
                return object;
            },
            [makePart](CDDObject&) -> void* { return makePart(); },
            [set](CDDObject& o, void* p) { (static_cast<Object&>(o).*set)(static_cast<Part*>(p)); },
            [held](const CDDObject& o) -> const void* { return (static_cast<const Object&>(o).*held)(); }};
}

std::vector<SetOperation> setOperations() {
    auto definitions = [] { return new CDDDefinitionList; };
    return {
        operation<CDDMenu, CDDMenuItemList>("setMenuItems", objectKindMenu, &CDDMenu::setMenuItems,
                                            &CDDMenu::menuItems, [] { return new CDDMenuItemList; }),
        operation<CDDMenu, CDDDefinitionList>("setPreReadActions", objectKindMenu, &CDDMenu::setPreReadActions,
                                              &CDDMenu::preReadActions, definitions),
        operation<CDDMenu, CDDDefinitionList>("setPostReadActions", objectKindMenu, &CDDMenu::setPostReadActions,
                                              &CDDMenu::postReadActions, definitions),
        operation<CDDMenu, CDDDefinitionList>("setPreWriteActions", objectKindMenu, &CDDMenu::setPreWriteActions,
                                              &CDDMenu::preWriteActions, definitions),
        operation<CDDMenu, CDDDefinitionList>("setPostWriteActions", objectKindMenu,
                                              &CDDMenu::setPostWriteActions, &CDDMenu::postWriteActions,
                                              definitions),
        operation<CDDCollection, CDDMemberSet>("setMemberSet", objectKindCollection, &CDDCollection::setMemberSet,
                                               &CDDCollection::memberSet, [] { return new CDDMemberSet; }),
        operation<CDDVariable, CDDType>("setTypeInfo", objectKindVariable, &CDDVariable::setTypeInfo,
                                        &CDDVariable::typeInfo, [] { return new CDDType(varTypeFloat); }),
        operation<CDDVariable, CDDDefinitionList>("setPreEditActions", objectKindVariable,
                                                  &CDDVariable::setPreEditActions, &CDDVariable::preEditActions,
                                                  definitions),
        operation<CDDVariable, CDDDefinitionList>("setPostEditActions", objectKindVariable,
                                                  &CDDVariable::setPostEditActions, &CDDVariable::postEditActions,
                                                  definitions),
        operation<CDDVariable, CDDDefinitionList>("setPostReadActions", objectKindVariable,
                                                  &CDDVariable::setPostReadActions, &CDDVariable::postReadActions,
                                                  definitions),
        operation<CDDCommand, CDDIndex>("setIndex", objectKindCommand, &CDDCommand::setIndex, &CDDCommand::index,
                                        [] { return new CDDIndex(3); }),
        operation<CDDCommand, CDDTransactionSet>("setTransactionSet", objectKindCommand,
                                                 &CDDCommand::setTransactionSet, &CDDCommand::transactionSet,
                                                 [] { return new CDDTransactionSet; }),
        operation<CDDUnit, CDDVariableDefinitionSet>("setReread", objectKindUnit, &CDDUnit::setReread,
                                                     &CDDUnit::reread, [] { return new CDDVariableDefinitionSet; }),
    };
}

// The recording of the call fails: the object holds the part all the same
// (the sanitizer build's leak check sees that nothing is lost), and the call
// is not in the record.
TEST(ModelAllocationFailure, ASetOperationWhoseRecordingFailsKeepsWhatItWasHanded) {
    for (const SetOperation& op : setOperations()) {
        SCOPED_TRACE(op.name);
        std::unique_ptr<CDDObject> object = op.make();
        void* part = op.part(*object);
        {
            NextAllocationFails failure;
            EXPECT_THROW(op.set(*object, part), std::bad_alloc);
        }
        EXPECT_EQ(op.held(*object), part);
        EXPECT_TRUE(object->calls().empty());
        // Setting it again records the call and keeps the one part.
        op.set(*object, part);
        EXPECT_EQ(op.held(*object), part);
        ASSERT_EQ(object->calls().size(), 1u);
        EXPECT_EQ(object->calls()[0].text(), op.name);
        // A new part takes the place of the old one, which is deleted.
        void* next = op.part(*object);
        op.set(*object, next);
        EXPECT_EQ(op.held(*object), next);
    }
}

// A put whose recording fails has put its value all the same.
TEST(ModelAllocationFailure, APutWhoseRecordingFailsHasPutItsValue) {
    CDDVariable variable(def(1, "v", objectKindVariable));
    variable.recordCalls(true);
    variable.setTypeInfo(new CDDType(varTypeFloat));  // the record holds one call now
    {
        NextAllocationFails failure;
        EXPECT_THROW(variable.getTypeInfo()->putSize(4), std::bad_alloc);
    }
    EXPECT_EQ(variable.typeInfo()->size(), 4);
    {
        NextAllocationFails failure;
        EXPECT_THROW(variable.getClass()->putClassInfo(classFlag14, true), std::bad_alloc);
    }
    EXPECT_TRUE(variable.variableClass().isOn(classFlag14));
    EXPECT_EQ(variable.calls().size(), 1u);
}

}  // namespace
