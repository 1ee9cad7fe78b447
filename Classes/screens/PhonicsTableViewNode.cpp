// PhonicsTableViewNode: families, their groups and the pick.
#include "screens/PhonicsTableViewNode.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/Log.h"
#include "model/VoModel.h"
#include "platform/QoLocalization.h"
#include "screens/PhonicsSelectionProtocol.h"
#include "toolkit/QoScrollController.h"

// Lists the families of sound groups and turns a pick in a family's pane list into a group for the
// selection delegate. buildFamilies takes the titles and sorted group names from the model once,
// at creation, and the rows and panes are filled from that copy. Family f, counted from 0, sits on
// row f + 1; that row number goes to the pane as its list id and comes back in selectorPaneDid,
// which looks the name up in the model again.
PhonicsTableViewNode* PhonicsTableViewNode::createView(const eng::Size& size, bool asSubView,
                                                       QO_Scroll_View_Type type, const std::string& title,
                                                       bool parentCheck) {
    auto* list = new PhonicsTableViewNode();
    list->buildFamilies();
    return eng::finishCreate(list, list->initAsSubViewAndType(size, asSubView, type, title, parentCheck));
}

void PhonicsTableViewNode::buildFamilies() {
    VoModel* model = VoModel::shared();
    TopPhonicGroups* families = model->getTopPhonicGroups();
    if (!families) return;
    _familyTitles = families->getAllTopGroupsTitles();
    const auto count = static_cast<int>(_familyTitles.size());
    for (const auto& group : model->getPhonicsGroups()) {
        const int family = families->getIndexForPhonicGroup(group->getPhonic());
        // A group whose family index is outside the titles is left out, so each stored key has a
        // row.
        if (family >= 0 && family < count) _familyMembers[static_cast<unsigned>(family)].push_back(group->getDisplayName());
    }
    for (auto& [family, names] : _familyMembers) std::sort(names.begin(), names.end());
}

std::vector<std::string> PhonicsTableViewNode::getFamilyMembers(unsigned family) const {
    const auto it = _familyMembers.find(family);
    return it == _familyMembers.end() ? std::vector<std::string>{} : it->second;
}

// The header is row 0 and the footer follows the last family: 4 families give footer 5 and 6 rows.
void PhonicsTableViewNode::rebuildIndex() { _rowCount = footerIndex() + 1; }

void PhonicsTableViewNode::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    buildRows([&](QoCellLayout* cell, unsigned row) {
        if (isHeaderAtIndex(row) || isFooterAtIndex(row))
            return cell->updateCell(row, "", isHeaderAtIndex(row) ? QO_Cell_Header : QO_Cell_Footer);
        cell->setDelegate(this);
        // The family's title is its key: the language file gives parents its text.
        const std::string& key = _familyTitles[row - 1];
        cell->updateCell(row, QoLocalization::getString(key, key), QO_Cell_SubList);
    });
}

void PhonicsTableViewNode::tagDidClick(QoCellLayout*, unsigned row) {
    // Turns away header and footer: with 4 families, rows 1 to 4 pass.
    if (row < 1 || row > _familyTitles.size()) return;
    QoScrollController* controller = getScrollNodeController();
    const std::vector<std::string> names = getFamilyMembers(row - 1);
    // Nothing is marked: every group can be picked.
    QoPaneList* pane = QoPaneList::create(getSize(), QoLocalization::getString("Choose Word List", "Choose Word List"),
                                          row, static_cast<unsigned>(names.size()), names, {}, QO_Scroll_Sub);
    if (!controller || !pane) return;
    pane->setScrollFather(this);
    pane->setPaneDelegate(this);
    controller->addSubView(pane);
}

void PhonicsTableViewNode::selectorPaneDid(unsigned listId, unsigned index) {
    // List id 0 is caught before the subtraction, which would wrap round in unsigned arithmetic.
    // An unknown family gives an empty list, so the index test below rejects it too.
    const std::vector<std::string> names = listId >= 1 ? getFamilyMembers(listId - 1) : std::vector<std::string>{};
    if (index >= names.size()) {
        eng::log("QOERROR::PhonicsTableViewNode::selectorPaneDid no group at %u of list %u", index, listId);
        return;
    }
    // The stored lists hold names, not pointers, so a group removed or renamed since they were
    // built leaves this null.
    PhonicGroup* picked = nullptr;
    // With two groups of one name, the later one counts.
    for (const auto& group : VoModel::shared()->getPhonicsGroups())
        if (group->getDisplayName() == names[index]) picked = group.get();
    if (!picked) {
        eng::log("QOERROR::PhonicsTableViewNode::selectorPaneDid \"%s\" is no longer a group", names[index].c_str());
        return;
    }
    if (_selectionDelegate) _selectionDelegate->phonicGroupSelected(picked);
}

void PhonicsTableViewNode::onQoEnter() {
    QoScrollNode::onQoEnter();
    reload();
}
