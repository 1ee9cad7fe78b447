// RobotErrands: the steps of the panel errands. What is on show is read from
// the scene (the panel on the home layer, its list on show, the toast); every
// action is a touch at a node's centre or text typed into the focused field.
#include "RobotErrands.h"

#include <chrono>
#include <cstdio>

#include "InputScript.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "profiles/ProfileActivitiesViewNode.h"
#include "profiles/ProfileExportAll.h"
#include "profiles/ProfileScrollMenu.h"
#include "profiles/QoUserEdit.h"
#include "profiles/QoUserListNode.h"
#include "screens/HomeTags.h"
#include "screens/QoForParentNode.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoMessageToast.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoParentNode.h"
#include "toolkit/QoScrollController.h"

namespace {

// Began and Ended carry the same finger id, so the dispatcher can pair them as one touch.
constexpr int kTouchId = 7;
// A budget for each step, not for a whole errand: 1800 calls of update(), which is one minute at
// 30 frames a second. It counts frames, so a wait on something outside the frame loop needs a
// clock as well, as the export's toast does.
constexpr long kStepBudgetFrames = 30 * 60;

eng::Director* director() { return eng::Director::getInstance(); }

// The centre is worked out in the node's own space and then converted, so the position and scale
// of its parents are taken in. Press and lift go out in the same call with no move between them,
// so the node must already stand still: callers test isSettled first.
void tap(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    const eng::Vec2 p = node->convertToWorldSpace({s.width / 2, s.height / 2});
    director()->getEventDispatcher()->handleTouchesBegan({kTouchId}, {p});
    director()->getEventDispatcher()->handleTouchesEnded({kTouchId}, {p});
}

// Null during a scene transition as well as when there is no home layer, so a step that starts
// from here simply waits until the change of scene is over.
eng::Node* home() {
    eng::Scene* scene = director()->getRunningScene();
    return scene && !director()->isInTransition() ? scene->getChildByTag(HomeTags::kLayerTag) : nullptr;
}

// Null has two meanings: the panel is closed, or the home layer cannot be reached just now. A step
// that waits for the panel to close therefore has to check home() first, or a transition would
// pass for a closed panel.
QoModalNode* panel() {
    eng::Node* layer = home();
    return layer ? dynamic_cast<QoModalNode*>(layer->getChildByTag(HomeTags::kProfilesPanelTag)) : nullptr;
}

// Depth first, with the root itself tried before its children, so the first match in child order
// wins.
template <class T>
T* findFirst(eng::Node* root) {
    if (!root) return nullptr;
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (eng::Node* child : root->getChildren())
        if (T* found = findFirst<T>(child)) return found;
    return nullptr;
}

/// The product asked by the check, read from its question ("3 x 4"); -1 while it cannot be read.
int askedProduct(QoParentNode* check) {
    // Both numbers must be read for a label to count: "3 x 4" gives 2 fields and the product 12,
    // while a label with one number or none is passed over. Since 0 can be a real product, "not
    // readable" is -1 and callers test for below zero.
    eng::Node* question = check->getChildByTag(QoParentNode::kQuestionPanelTag);
    if (!question) return -1;
    for (eng::Node* child : question->getChildren()) {
        const auto* label = dynamic_cast<const eng::Label*>(child);
        int a = 0, b = 0;
        if (label && std::sscanf(label->getString().c_str(), "%d x %d", &a, &b) == 2) return a * b;
    }
    return -1;
}

}  // namespace

// Steps join the end of the queue, so several errands can be queued one after another and run in
// that order.
void RobotErrands::add(const std::string& what, std::function<bool()> run) { _steps.push_back({what, std::move(run)}); }

void RobotErrands::tapStep(const std::string& what, std::function<eng::Node*()> find) {
    // The finder is copied into the step because it runs in later frames, after tapStep has
    // returned. It is asked afresh each time, so no node pointer is kept from one frame to the
    // next.
    add(what, [find] {
        eng::Node* node = find();
        if (!node || !InputScript::isSettled(node)) return false;
        tap(node);
        return true;
    });
}

QoScrollNode* RobotErrands::listOnShow() {
    QoModalNode* view = panel();
    QoScrollController* lists = view ? view->getScrollController() : nullptr;
    // While lists slide there is no current one as far as the steps are concerned; this keeps a
    // tap from landing on a list that is on its way out.
    return lists && !lists->isSliding() ? lists->getCurrentView() : nullptr;
}

eng::Node* RobotErrands::rowOf(QoScrollNode* list, unsigned row) {
    eng::ui::ScrollView* scroll = list ? list->getScrollView(false) : nullptr;
    // Rows carry their row number as their tag, so a row that is not there gives null and the step
    // waits.
    return scroll ? scroll->getChildByTag(static_cast<int>(row)) : nullptr;
}

void RobotErrands::openUsersPanel() {
    tapStep("the home screen's users button", []() -> eng::Node* {
        eng::Node* layer = home();
        return layer && !panel() ? layer->getChildByTag(HomeTags::kUsersTag) : nullptr;
    });
    answerCheck();
}

void RobotErrands::answerCheck() {
    add("the parents' check or the menu", [] {
        // The step passes through up to two phases over many frames: if the menu is still in its
        // check, the answer is typed and the step stays in front; once the check is gone, it ends
        // when the menu's row stands still.
        auto* menu = dynamic_cast<ProfileScrollMenu*>(listOnShow());
        if (!menu) return false;
        if (!menu->isInParentCheckin()) return InputScript::isSettled(rowOf(menu, ProfileScrollMenu::kChangeUserRow));
        QoParentNode* check = menu->getParentCheck();
        const int product = check ? askedProduct(check) : -1;
        // Digits already typed mean the answer was given in an earlier frame, and typing again
        // would add to it. A check that is still moving would be tapped in the wrong place.
        if (product < 0 || !check->getTyped().empty() || !InputScript::isSettled(check)) return false;
        eng::Node* keypad = check->getChildByTag(QoParentNode::kKeypadPanelTag);
        eng::log("robot: parents' check answered %d", product);
        // Keys are tagged with their digit: 12 becomes '1' and '2', and taking '0' away gives the
        // tags 1 and 2.
        for (char digit : std::to_string(product))
            if (eng::Node* key = keypad ? keypad->getChildByTag(digit - '0') : nullptr) tap(key);
        return false;  // done once the menu shows
    });
}

void RobotErrands::addUser(const std::string& name) {
    openUsersPanel();
    tapStep("\"Change Current User\"", []() -> eng::Node* {
        return rowOf(dynamic_cast<ProfileScrollMenu*>(listOnShow()), ProfileScrollMenu::kChangeUserRow);
    });
    tapStep("the user list's \"+\"", []() -> eng::Node* {
        auto* list = dynamic_cast<QoUserListNode*>(listOnShow());
        return list ? list->getAddButton() : nullptr;
    });
    tapStep("the new user's name field", []() -> eng::Node* {
        auto* editor = dynamic_cast<QoUserEdit*>(listOnShow());
        // isNew() tells the editor opened by "+" from one opened on an existing user, whose name
        // must not be typed over.
        return editor && editor->isNew() ? editor->getKeyboard() : nullptr;
    });
    add("typing the name", [name] {
        auto* editor = dynamic_cast<QoUserEdit*>(listOnShow());
        eng::EventDispatcher* input = director()->getEventDispatcher();
        // Focus comes from the tap of the step before; without a focused field the text would have
        // no target, so the step waits for one.
        if (!editor || !input->getTextInputTarget()) return false;
        input->handleTextInput(name);
        return true;
    });
    tapStep("\"Save\"", []() -> eng::Node* {
        auto* editor = dynamic_cast<QoUserEdit*>(listOnShow());
        // The header's row number is used twice: once to find the row in the list, then as the tag
        // of the child inside that row, which is what gets tapped.
        eng::Node* header = editor ? rowOf(editor, editor->getNameHeaderRow()) : nullptr;
        return header ? header->getChildByTag(static_cast<int>(editor->getNameHeaderRow())) : nullptr;
    });
    tapStep("the user list's close cross", []() -> eng::Node* {
        auto* list = dynamic_cast<QoUserListNode*>(listOnShow());
        eng::Node* bar = list ? list->getTitleSprite(false) : nullptr;
        return bar ? bar->getChildByTag(QoNode::kCloseTag) : nullptr;
    });
    add("the users panel to close", [] {
        eng::Node* layer = home();
        if (!layer || panel()) return false;
        eng::Node* button = layer->getChildByTag(HomeTags::kUsersTag);
        auto* label = button ? dynamic_cast<eng::Label*>(button->getChildByTag(HomeTags::kUserNameTag)) : nullptr;
        // Outside checks read this line: the name the home screen shows now.
        eng::log("robot: user added; the users button reads \"%s\"", label ? label->getString().c_str() : "");
        return true;
    });
}

void RobotErrands::exportReports(bool allUsers, int period) {
    openUsersPanel();
    const unsigned exportRow = allUsers ? ProfileScrollMenu::kExportAllRow : ProfileScrollMenu::kExportCurrentRow;
    tapStep("the export row", [exportRow]() -> eng::Node* { return rowOf(dynamic_cast<ProfileScrollMenu*>(listOnShow()), exportRow); });
    // The menu's period rows must follow the order of the period numbers: period 2 is the second
    // row after kTodayRow.
    const unsigned periodRow = ProfileExportAll::kTodayRow + static_cast<unsigned>(period);
    tapStep("the period row", [this, periodRow]() -> eng::Node* {
        // Set again each time the finder is asked, so the value that stays is from the frame of
        // the tap: the helper gets 60 seconds from then.
        _helperDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        return rowOf(dynamic_cast<ProfileExportAll*>(listOnShow()), periodRow);
    });
    add("the export's toast", [this] {
        // The toast waits for the desktop's helper to end: real time, not frames, is what that takes.
        if (ProfileExportAll::isOfferPending() && std::chrono::steady_clock::now() < _helperDeadline) {
            // Holds the frame budget back while the helper works. When the offer is no longer
            // pending, or the deadline has passed, the usual 1800 frames start for the toast
            // itself.
            _stepFrames = 0;
            return false;
        }
        auto* toast = findFirst<QoMessageToast>(director()->getRunningScene());
        if (!toast || !InputScript::isSettled(toast)) return false;
        // Outside checks read this line: what the parent was told.
        eng::log("robot: export told \"%s\"", toast->getMessage().c_str());
        tap(toast);
        return true;
    });
}

void RobotErrands::pictureReports(const std::string& prefix) {
    // The same reading as listOnShow(), but for the For Parents panel, which hangs on the home
    // layer under its own tag.
    auto parents = []() -> QoScrollNode* {
        eng::Node* layer = home();
        auto* view = layer ? dynamic_cast<QoModalNode*>(layer->getChildByTag(HomeTags::kParentsPanelTag)) : nullptr;
        QoScrollController* lists = view ? view->getScrollController() : nullptr;
        return lists && !lists->isSliding() ? lists->getCurrentView() : nullptr;
    };
    auto picture = [prefix](const char* name) {
        eng::Application* app = eng::Application::getInstance();
        const std::string path = prefix + "-" + name + ".png";
        if (app) app->renderToPNG(path);
        eng::log("robot: pictured %s", path.c_str());
    };
    add("the home screen's parents button", [picture] {
        eng::Node* layer = home();
        eng::Node* button = layer && !panel() ? layer->getChildByTag(HomeTags::kParentsTag) : nullptr;
        eng::Node* users = layer ? layer->getChildByTag(HomeTags::kUsersTag) : nullptr;
        // The users button is not tapped here, but it is in the picture, so it has to stand still
        // too.
        if (!button || !InputScript::isSettled(button) || !users || !InputScript::isSettled(users)) return false;
        picture("home");  // the child's name on its button
        tap(button);
        return true;
    });
    add("For Parents on show", [parents, picture] {
        eng::Node* reports = rowOf(parents(), QoForParentNode::kReportsRow);
        if (!reports || !InputScript::isSettled(reports)) return false;
        // Taken before the tap, since the tap starts the change to the next panel.
        picture("parents");
        tap(reports);
        return true;
    });
    // This waits on the users panel's menu, so the step before must have led there from the
    // Reports row.
    answerCheck();
    tapStep("\"View Current User Report\"", []() -> eng::Node* {
        return rowOf(dynamic_cast<ProfileScrollMenu*>(listOnShow()), ProfileScrollMenu::kViewReportRow);
    });
    add("the report on show", [picture] {
        auto* report = dynamic_cast<ProfileActivitiesViewNode*>(listOnShow());
        // Row 0 standing still is the sign that the report has its rows and has finished moving
        // in.
        eng::Node* first = rowOf(report, 0);
        if (!first || !InputScript::isSettled(first)) return false;
        picture("report");
        return true;
    });
    tapStep("the report's close cross", []() -> eng::Node* {
        QoScrollNode* report = listOnShow();
        eng::Node* bar = report ? report->getTitleSprite(false) : nullptr;
        return bar ? bar->getChildByTag(QoNode::kCloseTag) : nullptr;
    });
    add("the users panel to close", [] { return home() && !panel(); });
}

RobotErrands::Status RobotErrands::update() {
    if (_steps.empty()) return Status::Done;
    if (_steps.front().run()) {
        _steps.pop_front();
        _stepFrames = 0;
        return _steps.empty() ? Status::Done : Status::Running;
    }
    // The count is of failed tries in a row by the same step: tries 1 to 1800 answer Running, and
    // the next one fails.
    if (++_stepFrames <= kStepBudgetFrames) return Status::Running;
    // The name is copied before the queue is cleared, as clearing destroys the step. The later
    // steps go too, since they build on this one. An empty queue answers Done, so the caller must
    // act on Failed when it gets it.
    _why = "timed out waiting for " + _steps.front().what;
    _steps.clear();
    return Status::Failed;
}
