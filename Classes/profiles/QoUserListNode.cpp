// QoUserListNode: rows of users; the editor slides in as this list's sub-view
// and brings it back rebuilt.
#include "profiles/QoUserListNode.h"

#include "app/AppMapper.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "profiles/NameFit.h"
#include "profiles/QoUserEdit.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoScrollController.h"

namespace {
const eng::Color3B kAddTint{34, 100, 141};
}  // namespace

QoUserListNode* QoUserListNode::createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                           const std::string& title, bool parentCheck) {
    auto* list = new QoUserListNode();
    return eng::finishCreate(list, list->initAsSubViewAndType(size, asSubView, type, title, parentCheck));
}

// The store is asked on each call, so the answer follows users added or deleted since the rows
// were last built.
bool QoUserListNode::isTableEmpty() const { return AppMapper::getUsers().empty(); }

// Users take rows 0 to users - 1, so a row number is also a user index, which the row buttons rely
// on. With 3 users the footer is row 3 and the table has 4 rows. With none, the message is row 0,
// the footer row 1 and the table has 2 rows.
void QoUserListNode::rebuildIndex() {
    const auto users = static_cast<unsigned>(AppMapper::getUsers().size());
    // While users exist the message row lies beyond the table: 3 users put it at 10002, which
    // matches no row.
    _messageRow = users == 0 ? 0 : users + kNeverShown;
    _footerRow = users == 0 ? 1 : users;
    _rowCount = _footerRow + 1;
}

QoButton* QoUserListNode::getAddButton() {
    eng::Node* bar = getTitleSprite(false);
    return bar ? dynamic_cast<QoButton*>(bar->getChildByTag(kAddButtonTag)) : nullptr;
}

void QoUserListNode::addAddButton() {
    eng::NineSliceSprite* bar = getTitleSprite(false);
    if (!bar) return;
    // Each rebuild passes here, so an earlier "+" still on the bar goes first; otherwise two
    // buttons would share the tag by which getAddButton finds one.
    if (eng::Node* old = bar->getChildByTag(kAddButtonTag)) old->removeFromParent();
    QoButton* add = QoButton::createWithImage("qoui/qo-add.png", eng::Size::ZERO, QO_BT_Inverse);
    if (!add) return;
    add->colorImage(kAddTint);
    eng::Vec2 at = QoHelp::cellDecoratorPositionAtRight(bar->getContentSize(), add->getBoundingBox().size);
    // The dismiss cross, when there is one, keeps the right end: the "+" moves left by its width.
    if (QoButton* cross = getDismissCrossButton()) at.x -= cross->getBoundingBox().size.width;
    add->setPosition(at);
    add->addClickEventListener([this](eng::Ref*) { editUser(0, true); });
    bar->addChild(add, 10, kAddButtonTag);
}

// Adds both buttons or neither, so a cell with a "Select" tag also has its "Edit".
void QoUserListNode::addRowButtons(eng::Node* cell, unsigned row) {
    QoButton* edit = QoButton::buttonWithTitle(AppMapper::localized("Edit"), QO_BT_Default);
    QoButton* select = QoButton::buttonWithTitle(AppMapper::localized("Select"), QO_BT_Default);
    if (!edit || !select) return;
    const eng::Size cellSize = cell->getContentSize();
    const eng::Vec2 editAt = QoHelp::cellDecoratorPositionAtRight(cellSize, edit->getBoundingBox().size);
    edit->setPosition(editAt);
    // Distance between the two centres: the spacer plus half of each width. A spacer of 10 with
    // widths 80 and 100 gives 10 + 40 + 50 = 100.
    const float gap = QoDevice::shared()->getButtonSpacer() + edit->getContentSize().width / 2 +
                      select->getContentSize().width / 2;
    select->setPosition({editAt.x - gap, editAt.y});
    edit->addClickEventListener([this, row](eng::Ref*) { editUser(row, false); });
    select->addClickEventListener([this, row](eng::Ref*) { selectUser(row); });
    cell->addChild(edit, kButtonZ, kEditTag);
    cell->addChild(select, kButtonZ, kSelectTag);
}

// Works leftwards from end: with end 300, a gap of 10 and a tick 20 wide, the centre lands at 280
// and 270 is returned. Without the picture end comes back unchanged, so the name keeps the full
// room.
float QoUserListNode::addCurrentMark(eng::Node* cell, float end) {
    eng::Sprite* mark = eng::Sprite::create("qoui/qo-child-select-check.png");
    if (!mark) return end;
    mark->setColor(kAddTint);
    const float gap = QoDevice::shared()->getButtonSpacer();
    const eng::Size size = mark->getContentSize();
    mark->setPosition(end - gap - size.width / 2, cell->getContentSize().height / 2);
    cell->addChild(mark, kButtonZ, kCurrentMarkTag);
    return end - gap - size.width;
}

void QoUserListNode::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    addAddButton();
    const std::vector<std::string> users = AppMapper::getUsers();
    const std::string current = AppMapper::getCurrentUser();
    // The callback borrows users and current by reference, so it may run only while this method
    // does.
    buildRows([&](QoCellLayout* cell, unsigned row) {
        // The footer test comes first: past it, row is below _footerRow, so users[row] stays in
        // range as long as rebuildIndex counted the same users.
        if (row >= _footerRow) return cell->updateCell(row, "", row == _footerRow ? QO_Cell_Footer : QO_Cell_Plain);
        if (users.empty()) return cell->updateCell(row, "No User", QO_Cell_Plain);
        addRowButtons(cell, row);
        // A long name stops short of the buttons, and of the current child's mark.
        eng::Node* select = cell->getChildByTag(kSelectTag);
        float end = select ? select->getBoundingBox().getMinX() : cell->getContentSize().width;
        if (users[row] == current) end = addCurrentMark(cell, end);
        // One padding is taken off for each side: an end of 270 with a padding of 10 leaves the
        // name 250.
        NameFit::dressCell(cell, row, users[row], QO_Cell_Plain, end - 2 * QoDevice::shared()->getCellPadding());
    });
}

void QoUserListNode::editUser(unsigned index, bool isNew) {
    const std::vector<std::string> users = AppMapper::getUsers();
    QoUserEdit* editor = nullptr;
    // The users were read afresh above, so an index from a row built earlier that is now past the
    // end opens a new-user editor instead of reading outside the list.
    if (isNew || index >= users.size()) {
        editor = QoUserEdit::createNewUser(getSize(), true, QO_Scroll_Main, AppMapper::localized("New User"), false);
    } else {
        const std::string& name = users[index];
        const bool ask = !_parentsAnswered && AppMapper::isChildLockSet(name);
        // Only the title is shortened; the full name travels separately, as the editor needs it to
        // tell which user to change.
        editor = QoUserEdit::createEditUser(getSize(), true, QO_Scroll_Main, NameFit::cutToLetters(name, QoUserEdit::kTitleLetters),
                                            ask, name, AppMapper::isRootUser(name));
    }
    QoScrollController* controller = getScrollNodeController();
    if (!editor || !controller) return;
    editor->setScrollFather(this);
    controller->addSubView(editor);
}

// The user is loaded before the panel closes, and dismiss comes last so that nothing of this list
// is used after it.
void QoUserListNode::selectUser(unsigned index) {
    AppMapper::loadUser(index);
    dismiss();
}
