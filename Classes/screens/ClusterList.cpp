// ClusterList: the rows of the parent's lists and the way into each editor.
#include "screens/ClusterList.h"

#include "engine/Create.h"
#include "model/ClusterListFile.h"
#include "screens/ClusterEdit.h"
#include "toolkit/QoScrollController.h"

// The list is built in two steps: the base class sets it up, and only a list that came up well
// prepares its data.
ClusterList* ClusterList::createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                     const std::string& title, bool parentCheck) {
    auto* list = new ClusterList();
    const bool ready = list->initAsSubViewAndType(size, asSubView, type, title, parentCheck);
    // Comes before the list is handed out, so the clusters file is already there when a row opens
    // an editor.
    if (ready) list->prepareData();
    return eng::finishCreate(list, ready);
}

void ClusterList::prepareData() { ClusterListFile::ensureExists(); }

void ClusterList::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    // Of the four rows, 0 to 2 are lists and 3 is the footer, which is drawn before any delegate
    // is set.
    buildRows([&](QoCellLayout* cell, unsigned row) {
        if (isFooterAtIndex(row)) return cell->updateCell(row, "", QO_Cell_Footer);
        cell->setDelegate(this);
        cell->updateCell(row, ClusterEdit::titleFor(static_cast<int>(row)), QO_Cell_SubList);
    });
}

void ClusterList::tagDidClick(QoCellLayout*, unsigned row) {
    QoScrollController* controller = getScrollNodeController();
    // The footer must stop here: as kind 3 it would open the editor of kind 0.
    if (row >= kListCount || !controller) return;
    ClusterEdit* editor = ClusterEdit::createView(getSize(), true, QO_Scroll_Sub, static_cast<int>(row));
    if (!editor) return;
    editor->setScrollFather(this);
    controller->addSubView(editor);
}
