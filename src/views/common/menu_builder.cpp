#include "views/common/menu_builder.h"

#include <memory>
#include <utility>

#include "calc/temp_object_list.h"
#include "items/common/row_texts.h"
#include "items/common/value_reads.h"

namespace {

// One run of the menu builder. The host may ask for the attributes of the
// same menu from inside any of its operations, and that request puts a new
// item list in place of the one this run fills: the list is looked up
// afresh for every item, never held across a host call.
class MenuRun {
public:
    MenuRun(CAttributeCalculation& calc, CalculationContext context, CDDMenu& menu, const MenuRow& row)
        : calc_(calc),
          context_(context),
          menu_(menu),
          row_(row),
          texts_(rowTexts(row)),
          build_(calc, menu),
          reads_(calc, context, temps_, &answers_) {}

    // Puts the menu's attributes; when a request for the same menu built it
    // while the run waited for the host, puts them once more from the
    // answers it got, so that the menu ends as this run builds it.
    void build() {
        steps();
        if (!build_.interrupted()) return;
        answers_.answerAgain();
        steps();
    }

private:
    void steps() {
        if (row_.accessPlace == AccessPlace::First) menu_.putAccess(row_.access);
        label();
        if (row_.accessPlace == AccessPlace::AfterLabel) menu_.putAccess(row_.access);
        if (row_.help != nullptr) {
            menu_.putHelp(CStrPP(""));
            menu_.putHelp(texts_.text(row_.help));
        }
        actions(row_.preReadActions, &CDDMenu::setPreReadActions);
        actions(row_.postReadActions, &CDDMenu::setPostReadActions);
        actions(row_.preWriteActions, &CDDMenu::setPreWriteActions);
        actions(row_.postWriteActions, &CDDMenu::setPostWriteActions);
        menu_.setMenuItems(std::make_unique<CDDMenuItemList>().release());
        menu_.getMenuItems()->reserve(static_cast<int>(row_.items.size()));
        applyGuarded(row_.items, reads_, [this](const MenuItemRow& item) {
            if (item.collection != 0)
                memberItem(item);
            else
                plainItem(item);
        });
        if (row_.accessPlace == AccessPlace::Last) menu_.putAccess(row_.access);
        menu_.putAttributesAvailable(true);
    }

    void label() {
        menu_.putLabel(CStrPP(""));
        if (row_.labelFrom != 0) {
            // The text as the host gives it; no value leaves the empty label.
            if (const CDDCommonVariant* value = reads_.read(row_.labelFrom)) menu_.putLabel(value->getString());
        } else if (row_.label != nullptr) {
            menu_.putLabel(texts_.text(row_.label));
        }
    }

    // Items that are not defined yet (a request before defineItems has
    // completed) are left out of lists.
    void actions(std::span<const ItemId> methods, void (CDDMenu::*set)(CDDDefinitionList*)) {
        if (methods.empty()) return;
        auto list = std::make_unique<CDDDefinitionList>();
        for (ItemId method : methods)
            if (const CDDDefinition* definition = calc_.definition(method)) list->Add(*definition, -1, -1);
        (menu_.*set)(list.release());
    }

    void plainItem(const MenuItemRow& row) {
        const CDDDefinition* definition = calc_.definition(row.item);
        if (definition == nullptr) return;
        CDDMenuItem item(*definition);
        if (row.qualification != 0)
            item.putQualification(static_cast<enumDDMenuItemQualificationType>(row.qualification), true);
        menu_.getMenuItems()->Add(std::move(item), -1, -1);
    }

    // The item is the member's object as the host's collection holds it
    // now; its description and help come from a second copy of the
    // collection. An item whose collection, member object or member the
    // host cannot give is left out. The collection's definition is looked
    // up for each host operation that takes it, since the host may define
    // the items anew during any of its operations. What the host gives is
    // kept until the run ends and noted, for a run that puts its
    // attributes once more.
    void memberItem(const MenuItemRow& row) {
        if (row.member == nullptr) return;
        CDDCollection* collection = answers_.get([&]() -> CDDCollection* {
            if (calc_.definition(row.collection) == nullptr) return nullptr;
            return temps_.keep(collectionObject(row.collection));
        });
        if (collection == nullptr) return;
        AttributeServer* server = answers_.get([&] { return calc_.server(); });
        if (server == nullptr) return;
        CDDObject* object = answers_.get(
            [&] { return temps_.keep(server->getMemberObject(context_, collection, texts_.text(row.member))); });
        if (object == nullptr || object->getDefinition() == nullptr) return;
        CDDCollection* second = answers_.get([&] { return temps_.keep(collectionObject(row.collection)); });
        if (second == nullptr || second->getMemberSet() == nullptr) return;
        const CDDMember* member = second->getMemberSet()->getItem(texts_.text(row.member));
        if (member == nullptr) return;
        CDDMenuItem item;
        item.putDefinition(*object->getDefinition());
        item.putDescription(member->getDescription());
        item.putHelp(member->getHelp());
        menu_.getMenuItems()->Add(std::move(item), -1, -1);
    }

    // A new object of collection item `id` from the host: getServer, then
    // getCollection with the collection's definition as it is then. Null
    // when there is no server or definition, or the host gives none.
    CDDCollection* collectionObject(ItemId id) {
        AttributeServer* server = calc_.server();
        CDDDefinition* definition = calc_.definition(id);
        if (server == nullptr || definition == nullptr) return nullptr;
        return server->getCollection(context_, definition);
    }

    CAttributeCalculation& calc_;
    CalculationContext context_;
    CDDMenu& menu_;
    const MenuRow& row_;
    const RowTexts& texts_;
    CAttributeCalculation::Build build_;
    TempObjectList temps_;
    HostAnswers answers_;
    ValueReads reads_;
};

}  // namespace

void textsOf(const MenuRow& row, RowTexts& texts) {
    texts.add(row.label);
    texts.add(row.help);
    for (const MenuItemRow& item : row.items) texts.add(item.member);
}

void textsOf(const CollectionRow& row, RowTexts& texts) { texts.addList(row.members, &MemberRow::name, &MemberRow::description); }

CDDObject* buildMenu(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                     const MenuRow& row) {
    auto* menu = dynamic_cast<CDDMenu*>(object);
    // An object of another class than the item's cannot take a menu's
    // attributes; it comes back as it was handed in.
    if (menu == nullptr) return object;
    MenuRun(calc, context, *menu, row).build();
    return object;
}

CDDObject* buildCollection(CAttributeCalculation& calc, CalculationContext, CDDObject* object,
                           const CollectionRow& row) {
    auto* collection = dynamic_cast<CDDCollection*>(object);
    if (collection == nullptr) return object;
    collection->putLabel(CStrPP(""));
    collection->setMemberSet(std::make_unique<CDDMemberSet>().release());
    collection->getMemberSet()->reserve(static_cast<int>(row.members.size()));
    const ListTextsView texts = rowTexts(row).list(row.members);
    for (std::size_t i = 0; i < row.members.size(); ++i) {
        const MemberRow& m = row.members[i];
        const CDDDefinition* definition = calc.definition(m.item);
        if (definition == nullptr) continue;
        CDDMember member{texts.first(i, m.name)};
        member.putDefinition(*definition);
        member.putDescription(texts.second(i, m.description));
        member.putHelp(CStrPP(""));
        collection->getMemberSet()->Add(std::move(member));
    }
    collection->putAttributesAvailable(true);
    return object;
}
