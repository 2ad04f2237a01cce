// Item objects of the device-description model.
//
// An item object is made from its item's definition (copied) and keeps every
// attribute put into it, so that a host can read back the final state. An
// object handed to a set operation belongs to the receiver from then on: the
// receiver takes ownership before it does anything that can fail, so that
// the object is never lost, and setting the object already held changes
// nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ddmodel/attributes.h"
#include "ddmodel/base.h"
#include "ddmodel/calls.h"
#include "ddmodel/definition.h"
#include "ddmodel/strpp.h"
#include "ddmodel/variant.h"

class DDMODEL_API CDDObject : public CDDRoot {
public:
    explicit CDDObject(const CDDDefinition& definition);
    // A copy takes the record of calls too, and records while the original
    // does.
    CDDObject(const CDDObject& other);
    // Takes the definition, the availability and the record of calls.
    CDDObject& operator=(const CDDObject& other);
    ~CDDObject() override;

    virtual const CDDDefinition* getcDefinition() const;
    virtual CDDDefinition* getDefinition();
    void putAttributesAvailable(bool available) { attributesAvailable_ = available; }
    const std::optional<bool>& attributesAvailable() const { return attributesAvailable_; }

    // A copy of the whole object with its attributes, of the same class.
    virtual CDDObject* clone() const = 0;
    // Writes the attributes that were put, one JSON member each, the record
    // of calls ("calls", when the object recorded any) last but for
    // "attributesAvailable". The members go into the object that the caller
    // opened in `out` (beginObject before, endObject after): the writer puts
    // commas only between the members of an open object or array, so without
    // one they come out unseparated.
    virtual void describe(JsonWriter& out) const;

    // Recording of calls: off unless the host turns it on, for a host that
    // shows the order in which the module puts the attributes. A host turns
    // it on for the object it hands to the module (on the object itself, or
    // on the skeleton its objects are cloned from: a clone records while the
    // original does). While on, the object records every put and set
    // operation it receives, and those that the attribute objects it owns
    // receive (type information with the enumerators, bit enumerators and
    // dedicated values added to it, class flags), in the order received (see
    // calls.h). A list handed over by a set operation (menu items, actions,
    // members, transactions) records only that set: its entries keep their
    // order in it. The record grows with every request the object
    // serves: a host that asks again and again with the same object clears
    // it (clearCalls) before each request. Turning recording off drops the
    // record. An object that does not record keeps nothing and allocates
    // nothing for it.
    void recordCalls(bool on);
    bool recordsCalls() const { return record_ != nullptr; }
    // The operations recorded, in order; empty when not recording.
    const CDDCallList& calls() const;
    void clearCalls();

protected:
    void record(CDDCallCode code, std::int32_t argument = 0, bool on = false) {
        if (record_ != nullptr) recordCall(record_.get(), {.code = code, .on = on, .argument = argument});
    }
    CDDCallList* callRecord() const { return record_.get(); }
    // A put operation: the attribute takes the value, then the call is
    // recorded.
    template <class Field, class Value>
    void put(Field& field, const Value& value, CDDCallCode code) {
        field = value;
        record(code);
    }
    // A set operation: the object takes ownership of what it is handed
    // (setting the part already held changes nothing) before the call is
    // recorded, so that a failure to record leaks nothing.
    template <class Part>
    void adopt(std::unique_ptr<Part>& holder, Part* part, CDDCallCode code) {
        if (part != holder.get()) holder.reset(part);
        record(code);
    }
    // Links the attribute objects that the object owns to its record (null:
    // unlinks them). Classes with such parts override it and call it from
    // their copy constructor as well.
    virtual void linkParts();

private:
    CDDDefinition definition_;
    std::optional<bool> attributesAvailable_;
    std::unique_ptr<CDDCallList> record_;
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

    void putLabel(const CStrPP& text) { put(label_, text, CDDCallCode::putLabel); }
    void putHelp(const CStrPP& text) { put(help_, text, CDDCallCode::putHelp); }
    CDDVariableClass* getClass() { return &class_; }
    void setTypeInfo(CDDType* type) {
        if (type != type_.get()) type_.reset(type);
        if (type_) type_->linkTo(callRecord());
        record(CDDCallCode::setTypeInfo);
    }
    CDDType* getTypeInfo() { return type_.get(); }
    void putConstantUnit(const CStrPP& text) { put(constantUnit_, text, CDDCallCode::putConstantUnit); }
    void putHandling(enumDDVariableHandlingType handling, bool on);
    void setPreEditActions(CDDDefinitionList* list);
    void setPostEditActions(CDDDefinitionList* list);
    void setPostReadActions(CDDDefinitionList* list);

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

protected:
    void linkParts() override;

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
    CDDBlock& operator=(const CDDBlock& other);
    ~CDDBlock() override;

    void putType(enumDDBlockType type) { put(type_, type, CDDCallCode::putType); }
    void putNumber(int number) { put(number_, number, CDDCallCode::putNumber); }
    void putBlockKind(enumDDBlockKind kind) { put(blockKind_, kind, CDDCallCode::putBlockKind); }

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

    // The command keeps its own copy of the block's attributes (without the
    // block's record of calls).
    void putBlock(const CDDBlock& block);
    void setIndex(CDDIndex* index);
    void putOperation(enumDDCommandOperationType operation) { put(operation_, operation, CDDCallCode::putOperation); }
    void setTransactionSet(CDDTransactionSet* set);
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

    void putAccess(enumDDAccessType access) { put(access_, access, CDDCallCode::putAccess); }
    void putLabel(const CStrPP& text) { put(label_, text, CDDCallCode::putLabel); }
    void putHelp(const CStrPP& text) { put(help_, text, CDDCallCode::putHelp); }
    void setMenuItems(CDDMenuItemList* list);
    CDDMenuItemList* getMenuItems() { return items_.get(); }
    void setPreReadActions(CDDDefinitionList* list);
    void setPostReadActions(CDDDefinitionList* list);
    void setPreWriteActions(CDDDefinitionList* list);
    void setPostWriteActions(CDDDefinitionList* list);

    const std::optional<enumDDAccessType>& access() const { return access_; }
    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const CDDMenuItemList* menuItems() const { return items_.get(); }
    const CDDDefinitionList* preReadActions() const { return preRead_.get(); }
    const CDDDefinitionList* postReadActions() const { return postRead_.get(); }
    const CDDDefinitionList* preWriteActions() const { return preWrite_.get(); }
    const CDDDefinitionList* postWriteActions() const { return postWrite_.get(); }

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
};

class DDMODEL_API CDDMethod : public CDDObjectOf<CDDMethod> {
public:
    explicit CDDMethod(const CDDDefinition& definition);
    CDDMethod(const CDDMethod& other);
    CDDMethod& operator=(const CDDMethod& other);
    ~CDDMethod() override;

    void putAccess(enumDDAccessType access) { put(access_, access, CDDCallCode::putAccess); }
    CDDMethodClass* getClass() { return &class_; }
    void putLabel(const CStrPP& text) { put(label_, text, CDDCallCode::putLabel); }
    void putHelp(const CStrPP& text) { put(help_, text, CDDCallCode::putHelp); }
    void putValidity(bool valid) { put(validity_, valid, CDDCallCode::putValidity); }

    const std::optional<enumDDAccessType>& access() const { return access_; }
    const CDDMethodClass& methodClass() const { return class_; }
    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const std::optional<bool>& validity() const { return validity_; }

    void describe(JsonWriter& out) const override;

protected:
    void linkParts() override;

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

    void putLabel(const CStrPP& text) { put(label_, text, CDDCallCode::putLabel); }
    void setMemberSet(CDDMemberSet* set);
    CDDMemberSet* getMemberSet() { return members_.get(); }

    const std::optional<CStrPP>& label() const { return label_; }
    const CDDMemberSet* memberSet() const { return members_.get(); }

    void describe(JsonWriter& out) const override;

private:
    std::optional<CStrPP> label_;
    std::unique_ptr<CDDMemberSet> members_;
};

class DDMODEL_API CDDUnit : public CDDObjectOf<CDDUnit> {
public:
    explicit CDDUnit(const CDDDefinition& definition);
    CDDUnit(const CDDUnit& other);
    ~CDDUnit() override;

    void putUnit(const CDDDefinition& unitVariable) { put(unit_, unitVariable, CDDCallCode::putUnit); }
    void setReread(CDDVariableDefinitionSet* set);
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
