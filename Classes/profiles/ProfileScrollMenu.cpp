// ProfileScrollMenu: rows, the child lock and the sub-views it opens.
#include "profiles/ProfileScrollMenu.h"

#include "app/AppMapper.h"
#include "engine/Create.h"
#include "engine/ui/CheckBox.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"
#include "profiles/NameFit.h"
#include "profiles/ProfileActivitiesViewNode.h"
#include "profiles/ProfileExportAll.h"
#include "profiles/QoUserListNode.h"
#include "toolkit/QoNodeMaker.h"
#include "toolkit/QoScrollController.h"

namespace {


// Draws the parents' menu from a fixed table and turns taps into sub-views or a stored lock
// setting. Entering the view rebuilds the rows: buildRows calls back per row, rowText supplies the
// text, and action and sub-list cells get this menu as their delegate. Their taps reach
// tagDidClick, which picks a load method by row number, and those methods hand the view they made
// to push. The lock takes another path, from its check box through checkBoxEvent to VoModel, which
// also holds the profiles store read here.
struct RowSpec {
    const char* text;
    QO_CellLayout_Type kind;
};

// Indexed by ProfileScrollMenu::Row, so the entries must stay in the order of that enum. A missing
// last entry would still compile but leave a null text, which rowText dereferences.
const RowSpec kRowSpecs[ProfileScrollMenu::kRows] = {
    {"Current User: %s", QO_Cell_Header},
    {"Change Current User", QO_Cell_SubList},
    {"Reports", QO_Cell_Header},
    {"View Current User Report", QO_Cell_SubList},
    {"Export Current User Report", QO_Cell_SubList},
    {"Export All Users Reports", QO_Cell_SubList},
    {"", QO_Cell_Header},
    {"Child lock this dialog", QO_Cell_Action},
    {"", QO_Cell_Footer},
};

/// Letters of the current user's name in the menu's first row.
constexpr int kNameLetters = 30;

}  // namespace

ProfileScrollMenu* ProfileScrollMenu::createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                                 const std::string& title, bool lock) {
    auto* menu = new ProfileScrollMenu();
    return eng::finishCreate(menu, menu->initAsSubViewAndType(size, asSubView, type, title, lock));
}

void ProfileScrollMenu::onQoEnter() {
    QoScrollNode::onQoEnter();
    // Made anew on entry so that row 0 and the lock box show what the model holds now, for example
    // after another user was selected.
    rebuildScrollView();
}

bool ProfileScrollMenu::isHeaderAtIndex(unsigned row) {
    return row == kCurrentUserRow || row == kReportsHeaderRow || row == kSpacerRow;
}

std::string ProfileScrollMenu::rowText(unsigned row) {
    if (row >= kRows) return "";
    // An empty table text, as in the spacer and footer rows, is kept away from the localization
    // lookup.
    const std::string text = kRowSpecs[row].text[0] ? AppMapper::localized(kRowSpecs[row].text) : "";
    if (row != kCurrentUserRow) return text;
    const ProfilesReports* store = VoModel::shared()->getProfiles();
    const std::string name = store ? store->getCurrentUser() : "";
    // The name is put in place of the marker, never read as a format.
    return QoStr::replace(text, "%s", NameFit::cutToLetters(name, kNameLetters));
}

void ProfileScrollMenu::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    buildRows([this](QoCellLayout* cell, unsigned row) {
        const QO_CellLayout_Type kind = kRowSpecs[row].kind;
        if (row == kLockRow) {
            if (eng::ui::CheckBox* box = QoNodeMaker::createCheckBox()) {
                box->setPosition(QoHelp::cellDecoratorPositionAtRight(cell->getContentSize(), box->getBoundingBox().size));
                // Set before the listener is attached, so showing the stored state cannot be taken
                // for a change and written back.
                box->setSelected(VoModel::shared()->getParentsCheckForReports());
                box->addEventListener([this](eng::Ref* sender, eng::ui::CheckBox::EventType) { checkBoxEvent(sender); });
                // The row number doubles as the box's tag: tagDidClick finds the box by it and
                // checkBoxEvent checks it.
                cell->addChild(box, kCheckBoxZ, static_cast<int>(row));
            }
        }
        if (kind == QO_Cell_Action || kind == QO_Cell_SubList) cell->setDelegate(this);
        // The text may use the cell's width less the padding on both sides: a width of 300 with a
        // padding of 10 leaves 280.
        NameFit::dressCell(cell, row, rowText(row), kind,
                           cell->getContentSize().width - 2 * QoDevice::shared()->getCellPadding());
    });
}

void ProfileScrollMenu::tagDidClick(QoCellLayout* cell, unsigned row) {
    switch (row) {
        case kChangeUserRow: return loadChangeUser();
        case kViewReportRow: return loadUserReport();
        case kExportCurrentRow: return loadExportUserReport();
        case kExportAllRow: return loadExportAllReports();
        case kLockRow:
            // A tap on the lock row outside the box toggles it too. The new state is then stored
            // through the same method the box's own listener uses.
            if (auto* box = cell ? dynamic_cast<eng::ui::CheckBox*>(cell->getChildByTag(static_cast<int>(row))) : nullptr) {
                box->setSelected(!box->isSelected());
                checkBoxEvent(box);
            }
            return;
        default: return;
    }
}

void ProfileScrollMenu::checkBoxEvent(eng::Ref* sender) {
    auto* box = dynamic_cast<eng::ui::CheckBox*>(sender);
    if (box && box->getTag() == static_cast<int>(kLockRow)) VoModel::shared()->setParentsCheckForReports(box->isSelected());
}

void ProfileScrollMenu::push(QoScrollNode* list) {
    QoScrollController* controller = getScrollNodeController();
    // A view that could not be made, or a menu without a controller, leaves the menu as it is.
    if (!list || !controller) return;
    list->setScrollFather(this);
    controller->addSubView(list);
}

void ProfileScrollMenu::loadChangeUser() {
    QoUserListNode* list = QoUserListNode::createView(getSize(), true, _scrollViewType, AppMapper::localized("Select User"), false);
    // The menu shows its rows only once a lock it was opened with has been answered.
    if (list) list->setParentsAnswered(_parentCheckNeeded);
    push(list);
}

void ProfileScrollMenu::loadUserReport() {
    ProfilesReports* store = VoModel::shared()->getProfiles();
    if (!store) return;
    // getActivities makes an empty list when the current user has none yet, so the view then opens
    // on an empty list.
    push(ProfileActivitiesViewNode::createWithProfileActivities(getSize(), true, store->getActivities("SpellingWords")));
}

void ProfileScrollMenu::loadExport(bool currentUserOnly) {
    // One flag picks both the title and the scope passed to the export view, which keeps the two
    // in step.
    push(ProfileExportAll::createView(getSize(), true, _scrollViewType,
                                      AppMapper::localized(currentUserOnly ? "Export Current User Report" : "Export All Users Reports"),
                                      false, currentUserOnly));
}

void ProfileScrollMenu::loadExportUserReport() { loadExport(true); }
void ProfileScrollMenu::loadExportAllReports() { loadExport(false); }
