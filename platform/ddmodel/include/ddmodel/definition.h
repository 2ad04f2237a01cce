// Definitions: what names an item (ItemId, name, kind), and the containers of
// definitions.
#pragma once

#include <vector>

#include "ddmodel/base.h"
#include "ddmodel/strpp.h"
#include "ddmodel/variant.h"

class DDMODEL_API CDDDefinition : public CDDRoot {
public:
    // An empty definition: ItemId 0, no name, kind variable.
    CDDDefinition();
    CDDDefinition(ddlong id, const CStrPP& name, enumDDObjectKind kind);
    CDDDefinition(const CDDDefinition& other);
    CDDDefinition(CDDDefinition&& other) noexcept;
    CDDDefinition& operator=(const CDDDefinition& other);
    CDDDefinition& operator=(CDDDefinition&& other) noexcept;
    ~CDDDefinition() override;

    ddlong getID() const { return id_; }
    CStrPP getName() const { return name_; }
    const CStrPP& name() const { return name_; }
    enumDDObjectKind getKind() const { return kind_; }
    bool isEmpty() const { return id_ == 0 && name_.IsEmpty(); }

    // The item's named parameters (methods with parameters); owned by the
    // definition.
    CDDNamedVariantList* getNamedParameters() { return &namedParameters_; }
    const CDDNamedVariantList* getNamedParameters() const { return &namedParameters_; }

private:
    ddlong id_ = 0;
    CStrPP name_;
    enumDDObjectKind kind_ = objectKindVariable;
    CDDNamedVariantList namedParameters_;
};

// An ordered collection of definitions. Insert and Add copy the definition.
class DDMODEL_API CDDDefinitionCollection : public CDDRoot {
public:
    CDDDefinitionCollection();
    CDDDefinitionCollection(const CDDDefinitionCollection&);
    CDDDefinitionCollection& operator=(const CDDDefinitionCollection&);
    ~CDDDefinitionCollection() override;

    int getCount() const { return static_cast<int>(entries_.size()); }
    const CDDDefinition& getAt(int index) const { return entries_.at(static_cast<size_t>(index)); }
    const std::vector<CDDDefinition>& entries() const { return entries_; }

protected:
    void append(const CDDDefinition& d) { entries_.push_back(d); }

private:
    std::vector<CDDDefinition> entries_;
};

class DDMODEL_API CDDDefinitionSet : public CDDDefinitionCollection {
public:
    CDDDefinitionSet();
    ~CDDDefinitionSet() override;
    void Insert(const CDDDefinition& definition);
};

class DDMODEL_API CDDVariableDefinitionSet : public CDDDefinitionCollection {
public:
    CDDVariableDefinitionSet();
    ~CDDVariableDefinitionSet() override;
    void Insert(const CDDDefinition& definition);
};

// A list of definitions, such as an action list of methods. The two long
// arguments of Add are recorded with each entry.
class DDMODEL_API CDDDefinitionList : public CDDDefinitionCollection {
public:
    CDDDefinitionList();
    ~CDDDefinitionList() override;
    void Add(const CDDDefinition& definition, ddlong first, ddlong second);
};

// A reference to one transaction of one command.
class DDMODEL_API CDDTransactionRef : public CDDRoot {
public:
    CDDTransactionRef(int number, const CDDDefinition& command);
    CDDTransactionRef(const CDDTransactionRef&);
    ~CDDTransactionRef() override;
    int getNumber() const { return number_; }
    const CDDDefinition& getCommand() const { return command_; }

private:
    int number_;
    CDDDefinition command_;
};
