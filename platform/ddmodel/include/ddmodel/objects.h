// Item objects of the device-description model.
//
// An item object is made from its item's definition (copied) and keeps every
// attribute put into it, so that a host can read back the final state. An
// object handed to a set operation belongs to the receiver from then on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ddmodel/attributes.h"
#include "ddmodel/base.h"
#include "ddmodel/definition.h"
#include "ddmodel/strpp.h"
#include "ddmodel/variant.h"

class DDMODEL_API CDDObject : public CDDRoot {
public:
    explicit CDDObject(const CDDDefinition& definition);
    CDDObject(const CDDObject& other);
    ~CDDObject() override;

    virtual const CDDDefinition* getcDefinition() const;
    virtual CDDDefinition* getDefinition();
    void putAttributesAvailable(bool available) { attributesAvailable_ = available; }
    const std::optional<bool>& attributesAvailable() const { return attributesAvailable_; }

    // A copy of the whole object with its attributes, of the same class.
    virtual CDDObject* clone() const = 0;
    // Writes the attributes that were put, one JSON member each.
    virtual void describe(JsonWriter& out) const;

private:
    CDDDefinition definition_;
    std::optional<bool> attributesAvailable_;
};

// An item object whose attributes are kept by the class itself; the template
// only supplies the copy.
template <class Derived>
class CDDObjectOf : public CDDObject {
public:
    using CDDObject::CDDObject;
    CDDObject* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
};

class DDMODEL_API CDDVariable : public CDDObjectOf<CDDVariable> {
public:
    explicit CDDVariable(const CDDDefinition& definition);
    CDDVariable(const CDDVariable& other);
    ~CDDVariable() override;

    void putLabel(const CStrPP& text) { label_ = text; }
    void putHelp(const CStrPP& text) { help_ = text; }
    CDDVariableClass* getClass() { return &class_; }
    void setTypeInfo(CDDType* type) { type_.reset(type); }
    CDDType* getTypeInfo() { return type_.get(); }
    void putConstantUnit(const CStrPP& text) { constantUnit_ = text; }
    void putHandling(enumDDVariableHandlingType handling, bool on);
    void setPreEditActions(CDDDefinitionList* list) { preEdit_.reset(list); }
    void setPostEditActions(CDDDefinitionList* list) { postEdit_.reset(list); }
    void setPostReadActions(CDDDefinitionList* list) { postRead_.reset(list); }

    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const CDDVariableClass& variableClass() const { return class_; }
    const CDDType* typeInfo() const { return type_.get(); }
    const std::optional<CStrPP>& constantUnit() const { return constantUnit_; }
    // The handling flags put, each with its last value.
    const std::optional<bool>& readHandling() const { return handlingRead_; }
    const std::optional<bool>& writeHandling() const { return handlingWrite_; }
    const CDDDefinitionList* preEditActions() const { return preEdit_.get(); }
    const CDDDefinitionList* postEditActions() const { return postEdit_.get(); }
    const CDDDefinitionList* postReadActions() const { return postRead_.get(); }

    void describe(JsonWriter& out) const override;

private:
    std::optional<CStrPP> label_;
    std::optional<CStrPP> help_;
    CDDVariableClass class_;
    std::unique_ptr<CDDType> type_;
    std::optional<CStrPP> constantUnit_;
    std::optional<bool> handlingRead_;
    std::optional<bool> handlingWrite_;
    std::unique_ptr<CDDDefinitionList> preEdit_;
    std::unique_ptr<CDDDefinitionList> postEdit_;
    std::unique_ptr<CDDDefinitionList> postRead_;
};

class DDMODEL_API CDDBlock : public CDDObjectOf<CDDBlock> {
public:
    CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind);
    CDDBlock(const CDDBlock& other);
    ~CDDBlock() override;

    void putType(enumDDBlockType type) { type_ = type; }
    void putNumber(int number) { number_ = number; }
    void putBlockKind(enumDDBlockKind kind) { blockKind_ = kind; }

    const std::optional<enumDDBlockType>& type() const { return type_; }
    const std::optional<int>& number() const { return number_; }
    enumDDBlockKind blockKind() const { return blockKind_; }

    void describe(JsonWriter& out) const override;

private:
    std::optional<enumDDBlockType> type_;
    std::optional<int> number_;
    enumDDBlockKind blockKind_;
};

class DDMODEL_API CDDCommand : public CDDObjectOf<CDDCommand> {
public:
    explicit CDDCommand(const CDDDefinition& definition);
    CDDCommand(const CDDCommand& other);
    ~CDDCommand() override;

    // The command keeps its own copy of the block.
    void putBlock(const CDDBlock& block);
    void setIndex(CDDIndex* index) { index_.reset(index); }
    void putOperation(enumDDCommandOperationType operation) { operation_ = operation; }
    void setTransactionSet(CDDTransactionSet* set) { transactions_.reset(set); }
    CDDTransactionSet* getTransactionSet() { return transactions_.get(); }

    const CDDBlock* block() const { return block_.get(); }
    const CDDIndex* index() const { return index_.get(); }
    const std::optional<enumDDCommandOperationType>& operation() const { return operation_; }
    const CDDTransactionSet* transactionSet() const { return transactions_.get(); }

    void describe(JsonWriter& out) const override;

private:
    std::unique_ptr<CDDBlock> block_;
    std::unique_ptr<CDDIndex> index_;
    std::optional<enumDDCommandOperationType> operation_;
    std::unique_ptr<CDDTransactionSet> transactions_;
};

class DDMODEL_API CDDMenu : public CDDObjectOf<CDDMenu> {
public:
    explicit CDDMenu(const CDDDefinition& definition);
    CDDMenu(const CDDMenu& other);
    ~CDDMenu() override;

    void putAccess(enumDDAccessType access) { calls_.push_back("putAccess"); access_ = access; }
    void putLabel(const CStrPP& text) { calls_.push_back("putLabel"); label_ = text; }
    void putHelp(const CStrPP& text) { calls_.push_back("putHelp"); help_ = text; }
    void setMenuItems(CDDMenuItemList* list) { items_.reset(list); calls_.push_back("setMenuItems"); }
    CDDMenuItemList* getMenuItems() { return items_.get(); }
    void setPreReadActions(CDDDefinitionList* list) { preRead_.reset(list); calls_.push_back("setPreReadActions"); }
    void setPostReadActions(CDDDefinitionList* list) { postRead_.reset(list); calls_.push_back("setPostReadActions"); }
    void setPreWriteActions(CDDDefinitionList* list) { preWrite_.reset(list); calls_.push_back("setPreWriteActions"); }
    void setPostWriteActions(CDDDefinitionList* list) {
        postWrite_.reset(list);
        calls_.push_back("setPostWriteActions");
    }

    const std::optional<enumDDAccessType>& access() const { return access_; }
    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const CDDMenuItemList* menuItems() const { return items_.get(); }
    const CDDDefinitionList* preReadActions() const { return preRead_.get(); }
    const CDDDefinitionList* postReadActions() const { return postRead_.get(); }
    const CDDDefinitionList* preWriteActions() const { return preWrite_.get(); }
    const CDDDefinitionList* postWriteActions() const { return postWrite_.get(); }
    // The put and set operations received, in order (the host sees where
    // the access was put among the label, help and item list).
    const std::vector<const char*>& calls() const { return calls_; }

    void describe(JsonWriter& out) const override;

private:
    std::optional<enumDDAccessType> access_;
    std::optional<CStrPP> label_;
    std::optional<CStrPP> help_;
    std::unique_ptr<CDDMenuItemList> items_;
    std::unique_ptr<CDDDefinitionList> preRead_;
    std::unique_ptr<CDDDefinitionList> postRead_;
    std::unique_ptr<CDDDefinitionList> preWrite_;
    std::unique_ptr<CDDDefinitionList> postWrite_;
    std::vector<const char*> calls_;
};

class DDMODEL_API CDDMethod : public CDDObjectOf<CDDMethod> {
public:
    explicit CDDMethod(const CDDDefinition& definition);
    CDDMethod(const CDDMethod& other);
    ~CDDMethod() override;

    void putAccess(enumDDAccessType access) { access_ = access; }
    CDDMethodClass* getClass() { return &class_; }
    void putLabel(const CStrPP& text) { label_ = text; }
    void putHelp(const CStrPP& text) { help_ = text; }
    void putValidity(bool valid) { validity_ = valid; }

    const std::optional<enumDDAccessType>& access() const { return access_; }
    const CDDMethodClass& methodClass() const { return class_; }
    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const std::optional<bool>& validity() const { return validity_; }

    void describe(JsonWriter& out) const override;

private:
    std::optional<enumDDAccessType> access_;
    CDDMethodClass class_;
    std::optional<CStrPP> label_;
    std::optional<CStrPP> help_;
    std::optional<bool> validity_;
};

class DDMODEL_API CDDCollection : public CDDObjectOf<CDDCollection> {
public:
    explicit CDDCollection(const CDDDefinition& definition);
    CDDCollection(const CDDCollection& other);
    ~CDDCollection() override;

    void putLabel(const CStrPP& text) { calls_.push_back("putLabel"); label_ = text; }
    void setMemberSet(CDDMemberSet* set) { members_.reset(set); calls_.push_back("setMemberSet"); }
    CDDMemberSet* getMemberSet() { return members_.get(); }

    const std::optional<CStrPP>& label() const { return label_; }
    const CDDMemberSet* memberSet() const { return members_.get(); }
    // The put and set operations received, in order.
    const std::vector<const char*>& calls() const { return calls_; }

    void describe(JsonWriter& out) const override;

private:
    std::optional<CStrPP> label_;
    std::unique_ptr<CDDMemberSet> members_;
    std::vector<const char*> calls_;
};

class DDMODEL_API CDDUnit : public CDDObjectOf<CDDUnit> {
public:
    explicit CDDUnit(const CDDDefinition& definition);
    CDDUnit(const CDDUnit& other);
    ~CDDUnit() override;

    void putUnit(const CDDDefinition& unitVariable) { unit_ = unitVariable; }
    void setReread(CDDVariableDefinitionSet* set) { reread_.reset(set); }
    CDDVariableDefinitionSet* getReread() { return reread_.get(); }

    const std::optional<CDDDefinition>& unit() const { return unit_; }
    const CDDVariableDefinitionSet* reread() const { return reread_.get(); }

    void describe(JsonWriter& out) const override;

private:
    std::optional<CDDDefinition> unit_;
    std::unique_ptr<CDDVariableDefinitionSet> reread_;
};

// Kinds that this device description does not use carry no attributes of
// their own beyond the definition.
#define DDMODEL_PLAIN_OBJECT(Name)                                  \
    class DDMODEL_API Name : public CDDObjectOf<Name> {             \
    public:                                                         \
        explicit Name(const CDDDefinition& definition);             \
        Name(const Name& other);                                    \
        ~Name() override;                                           \
    }

DDMODEL_PLAIN_OBJECT(CDDEditDisplay);
DDMODEL_PLAIN_OBJECT(CDDRefresh);
DDMODEL_PLAIN_OBJECT(CDDWriteAsOne);
DDMODEL_PLAIN_OBJECT(CDDArray);
DDMODEL_PLAIN_OBJECT(CDDItemArray);
DDMODEL_PLAIN_OBJECT(CDDConnection);
DDMODEL_PLAIN_OBJECT(CDDRecord);
DDMODEL_PLAIN_OBJECT(CDDVariableList);
DDMODEL_PLAIN_OBJECT(CDDResponseCodes);

#undef DDMODEL_PLAIN_OBJECT

// A new, attribute-free object of the class that belongs to an item kind,
// made on `definition` (a block gets block kind 0). Hosts use it to make the
// objects they hand to the module.
DDMODEL_API CDDObject* newObjectOfKind(const CDDDefinition& definition);
