// RobotSoundFocus: the sound-focus panel's steps, one decision per call. Each
// step waits for its list to stand still, then touches what a parent would.
#include "RobotSoundFocus.h"

#include "RobotScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "model/VoModel.h"
#include "screens/ClusterEdit.h"
#include "screens/ClusterList.h"
#include "screens/HomeTags.h"
#include "screens/PhonicsTableViewNode.h"
#include "screens/PhonicsTopViewNode.h"
#include "toolkit/QoMessageToast.h"
#include "toolkit/QoPaneList.h"
#include "toolkit/QoScrollController.h"

using robot_scene::centreOnScreen;
using robot_scene::findByTag;

namespace {

// Counted from the last phase change or touch, since step() renews _phaseFrame after both; at 60
// frames a second this is a sixth of a second.
constexpr long kSettleFrames = 10;    // a list stands still this long before it is touched
constexpr long kToastFrames = 20;     // a toast would be up by then
constexpr float kStrokeShare = 0.25f;  // share of the list's height one drag moves it

// One running action anywhere below the node is enough, so a panel that stands still while a child
// slides still counts as moving.
bool moving(const eng::Node* node) {
    if (node->getNumberOfRunningActions() > 0) return true;
    for (const eng::Node* child : node->getChildren())
        if (moving(child)) return true;
    return false;
}

eng::ui::ScrollView* scrollOf(QoScrollNode* list) {
    return dynamic_cast<eng::ui::ScrollView*>(findByTag(list, QoScrollNode::kScrollViewTag));
}

/// The row cell of tag row among the list's rows, or null.
eng::Node* rowCell(QoScrollNode* list, int row) {
    // Rows are found by tag among the inner container's direct children, so the row number must
    // equal the tag the list gave the cell.
    eng::ui::ScrollView* scroll = scrollOf(list);
    return scroll ? scroll->getInnerContainer()->getChildByTag(row) : nullptr;
}

/// The group the robot was told to play: the last of that label, as the list's pick would.
PhonicGroup* groupLabelled(const std::string& label) {
    // There is no early exit, so a later group of the same label replaces an earlier one. The
    // pointer is borrowed from the model's list.
    PhonicGroup* found = nullptr;
    for (const auto& group : VoModel::shared()->getPhonicsGroups())
        if (group->getPhonic() == label) found = group.get();
    return found;
}

}  // namespace

// Returning the result lets a caller leave with the reason in one statement. The phase stays as it
// was.
RobotSoundFocus::Result RobotSoundFocus::fail(const std::string& why) {
    _failure = why;
    return Result::Failed;
}

// The _acted mark makes step() restart the settle wait, so nothing more is touched until the
// screen has had time to react.
void RobotSoundFocus::tap(eng::Node* node) {
    _hands.tap(node);
    _acted = true;
}

void RobotSoundFocus::drag(const eng::Vec2& from, const eng::Vec2& to) {
    _hands.drag(from, to);
    _acted = true;
}

void RobotSoundFocus::next(Phase phase, long frame) {
    _phase = phase;
    _phaseFrame = frame;
}

// Null means "ask again on a later frame", not failure. Three kinds of motion are ruled out:
// actions in the panel's subtree, the controller's slide between lists and the scroll view's own
// scrolling. A touch aimed during one of them could land on another row.
QoScrollNode* RobotSoundFocus::settledList(eng::Node* home) const {
    auto* panel = dynamic_cast<QoViewNode*>(home->getChildByTag(HomeTags::kPhonicsPanelTag));
    if (!panel || moving(panel) || !panel->getScrollController() || panel->getScrollController()->isSliding())
        return nullptr;
    QoScrollNode* list = panel->getScrollController()->getCurrentView();
    eng::ui::ScrollView* scroll = list ? scrollOf(list) : nullptr;
    return scroll && !scroll->isScrolling() ? list : nullptr;
}

bool RobotSoundFocus::tapSwitch(eng::Node* home, int segment) {
    eng::Node* toggle = findByTag(home->getChildByTag(HomeTags::kPhonicsPanelTag), PhonicsTopViewNode::kSwitchTag);
    eng::Node* button = toggle ? toggle->getChildByTag(segment) : nullptr;
    if (button) tap(button);
    return button != nullptr;
}

bool RobotSoundFocus::scrollToward(QoScrollNode* list, eng::Node* cell) {
    eng::ui::ScrollView* scroll = scrollOf(list);
    if (!scroll) return false;
    // With the list from y 100 to 500 and a cell 60 high, the cell's centre must lie between 130
    // and 470. A centre at 80 is too low, so the finger goes from 200 to 400: the stroke of 100 is
    // laid off on both sides of the middle, half the list's height in all.
    const eng::Size size = scroll->getContentSize();
    const eng::Vec2 bottom = scroll->convertToWorldSpace({0, 0});
    const eng::Vec2 top = scroll->convertToWorldSpace({size.width, size.height});
    // A row is touched once its whole height is in view.
    const float y = centreOnScreen(cell).y, margin = 0.5f * cell->getContentSize().height;
    const eng::Vec2 middle = (bottom + top) * 0.5f;
    // A finger drags the rows: up brings lower rows into view.
    const eng::Vec2 stroke(0, kStrokeShare * size.height);
    if (y < bottom.y + margin) drag(middle - stroke, middle + stroke);
    else if (y > top.y - margin) drag(middle + stroke, middle - stroke);
    else return false;
    return true;
}

// True means either a stroke or a tap was queued, so it is no proof that the row was tapped.
// Callers stay in their phase and call again until another list is on show; false means the row or
// the scroll view is not there.
bool RobotSoundFocus::tapRow(QoScrollNode* list, int row) {
    eng::Node* cell = rowCell(list, row);
    if (!cell || !scrollOf(list)) return false;
    if (!scrollToward(list, cell)) tap(cell);
    return true;
}

const char* RobotSoundFocus::waitingFor() const {
    switch (_phase) {
    case Phase::OpenPanel: return "sound-focus panel";
    case Phase::MyLists: case Phase::WordList: return "sound-focus panel's switch";
    case Phase::OpenKind: return "\"My Lists\" rows";
    case Phase::AddRow: return "list editor's \"Add Letter Cluster\" row";
    case Phase::FocusField: case Phase::Type: return "list editor's field";
    case Phase::Save: return "list editor's \"Save\" button";
    case Phase::Toast: return "list editor's answer";
    case Phase::Focus: return "sound-focus families and their groups";
    }
    return "sound-focus panel";
}

RobotSoundFocus::Result RobotSoundFocus::step(eng::Node* home, long frame) {
    if (!home) return Result::Busy;
    _acted = false;
    const Result result = decide(home, frame);
    // Stamped after the decision, so that a touch which leaves the phase alone, such as one scroll
    // stroke of several, also restarts the wait.
    if (_acted) _phaseFrame = frame;
    return result;
}

// Opening the panel needs no settled list and is handled first. Every later phase waits until a
// list is at rest, then goes to the switch, the cluster steps or the group pick.
RobotSoundFocus::Result RobotSoundFocus::decide(eng::Node* home, long frame) {
    if (_phase == Phase::OpenPanel) {
        if (!home->getChildByTag(HomeTags::kPhonicsPanelTag)) {
            if (eng::Node* button = home->getChildByTag(HomeTags::kFocusTag)) tap(button);
            return Result::Busy;
        }
        // A negative clusterKind means there is no cluster to add, so the "My Lists" phases are
        // skipped.
        next(_options.clusterKind >= 0 ? Phase::MyLists : Phase::WordList, frame);
        return Result::Busy;
    }
    QoScrollNode* list = settledList(home);
    if (!list || frame - _phaseFrame < kSettleFrames) return Result::Busy;
    if (_phase == Phase::MyLists || _phase == Phase::WordList) {
        const bool mine = _phase == Phase::MyLists;
        if (!tapSwitch(home, mine ? 1 : 0)) return fail("the sound-focus panel has no switch");
        next(mine ? Phase::OpenKind : Phase::Focus, frame);
        return Result::Busy;
    }
    return _phase == Phase::Focus ? focusStep(list) : clusterStep(list, frame);
}

RobotSoundFocus::Result RobotSoundFocus::clusterStep(QoScrollNode* list, long frame) {
    // Null while the list on show is not the editor; the cast is made anew on each call because
    // the panel changes lists between calls.
    auto* editor = dynamic_cast<ClusterEdit*>(list);
    switch (_phase) {
    case Phase::OpenKind:
        // The phase moves on only when the editor is seen, not when the row is tapped, so a long
        // list can take several strokes first.
        if (editor) next(Phase::AddRow, frame);
        else if (dynamic_cast<ClusterList*>(list) && !tapRow(list, _options.clusterKind))
            return fail("\"My Lists\" has no row for the list");
        return Result::Busy;
    case Phase::AddRow: {
        if (!editor) return Result::Busy;
        // With the keyboard already up there is no need to press the add button.
        if (editor->getKeyboard()) {
            next(Phase::FocusField, frame);
            return Result::Busy;
        }
        // The add button sits in the last row: with five rows, the one tagged 4.
        eng::Node* footer = rowCell(list, static_cast<int>(editor->getRowCount()) - 1);
        eng::Node* add = footer ? footer->getChildByTag(ClusterEdit::kAddTag) : nullptr;
        if (!add) return fail("the list editor has no \"Add Letter Cluster\" button");
        // Below a long list the add row is out of view: a finger brings it up first.
        if (scrollToward(list, footer)) return Result::Busy;
        tap(add);
        next(Phase::FocusField, frame);
        return Result::Busy;
    }
    case Phase::FocusField:
        if (!editor || !editor->getKeyboard()) return Result::Busy;
        tap(editor->getKeyboard()->getEditBox());
        next(Phase::Type, frame);
        return Result::Busy;
    case Phase::Type:
        // The text goes to whichever field has focus, so this must follow the tap on the edit box;
        // the settle wait lies between them.
        _hands.type(_options.clusterText);
        next(Phase::Save, frame);
        return Result::Busy;
    case Phase::Save: {
        // The button is looked up beside the keyboard, in the cell that holds both.
        eng::Node* cell = editor && editor->getKeyboard() ? editor->getKeyboard()->getParent() : nullptr;
        eng::Node* save = cell ? cell->getChildByTag(ClusterEdit::kSaveTag) : nullptr;
        if (!save) return fail("the list editor has no \"Save\" button");
        tap(save);
        next(Phase::Toast, frame);
        return Result::Busy;
    }
    default: {
        // Tapping a toast restarts this count, so a further toast is looked for 20 frames later
        // and gets its own log line. One already on its way out is passed over, so it is not
        // logged twice.
        if (frame - _phaseFrame < kToastFrames) return Result::Busy;
        // Outside checks read these lines: what the editor told the parent.
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* toast = dynamic_cast<QoMessageToast*>(child); toast && !toast->isRemoving()) {
                eng::log("robot: toast %s", toast->getMessage().c_str());
                tap(toast);
                return Result::Busy;
            }
        if (_options.focus.empty()) return Result::Done;
        next(Phase::WordList, frame);
        return Result::Busy;
    }
    }
}

// Looks the group up afresh on each call and tells by the type of the list which of the two levels
// is on show. It answers Busy even after the pick.
RobotSoundFocus::Result RobotSoundFocus::focusStep(QoScrollNode* list) {
    PhonicGroup* group = groupLabelled(_options.focus);
    if (!group) return fail("no sound-focus group is labelled \"" + _options.focus + "\"");
    // The families first; the family's list that slides in is then on show. The pick starts the game.
    if (dynamic_cast<PhonicsTableViewNode*>(list)) {
        // Row 0 is not a family, so family 0 is row 1; a negative index means no family holds the
        // group.
        const int family = VoModel::shared()->getTopPhonicGroups()->getIndexForPhonicGroup(group->getPhonic());
        if (family < 0 || !tapRow(list, family + 1))
            return fail("the group \"" + _options.focus + "\" is in no family of the list");
        return Result::Busy;
    }
    auto* pane = dynamic_cast<QoPaneList*>(list);
    if (!pane) return Result::Busy;
    // Rows are compared by the title they show, which is the group's display name and not the
    // label given in the options. The first match is taken.
    for (unsigned row = 0; row < pane->getRowCount(); ++row) {
        auto* cell = dynamic_cast<QoCellLayout*>(rowCell(pane, static_cast<int>(row)));
        if (cell && cell->getTitle() == group->getDisplayName()) {
            tapRow(pane, static_cast<int>(row));
            return Result::Busy;
        }
    }
    return fail("the family's list has no row \"" + group->getDisplayName() + "\"");
}
