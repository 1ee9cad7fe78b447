// Touch and key routing: topmost first, claiming, swallowing between the two
// listener kinds, listeners removed mid-dispatch, paused listeners, text focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/Touch.h"

using namespace eng;
using scene_test::SceneFixture;

namespace {

class EventDispatcherTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        scene = runScene();
    }
    Node* addNode(int z) {
        Node* n = Node::create();
        scene->addChild(n, z);
        return n;
    }
    // Builds a listener that logs every phase as "name:phase", so a test can compare the whole
    // routing order with one list. claim is what onTouchBegan answers, and it decides whether the
    // later phases arrive; swallow takes effect only together with a claim.
    EventListenerTouchOneByOne* oneByOne(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        input()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // Logs the number of touches in each batch, so "all:began1" means one touch got through to
    // this listener kind.
    EventListenerTouchAllAtOnce* allAtOnce(Node* node) {
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this](const std::vector<Touch*>& t, Event*) { log.push_back("all:began" + std::to_string(t.size())); };
        l->onTouchesEnded = [this](const std::vector<Touch*>& t, Event*) { log.push_back("all:ended" + std::to_string(t.size())); };
        input()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // Begins and ends one touch at the same spot. Tests pass a new id for a second tap to keep the
    // two touches apart.
    void tap(int id, Vec2 at = Vec2(10, 10)) {
        input()->handleTouchesBegan({id}, {at});
        input()->handleTouchesEnded({id}, {at});
    }
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, TopmostClaimingSwallowerTakesTheTouchFromEveryoneElse) {
    Node* below = addNode(0);
    Node* above = addNode(5);
    oneByOne(below, "below", true, false);
    oneByOne(above, "above", true, true);
    allAtOnce(below);
    tap(1);
    // The upper node both claims and swallows, so neither the lower node nor the all-at-once
    // listener hears either phase.
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "above:ended"}));
}

TEST_F(EventDispatcherTest, DecliningOrNonSwallowingListenersLetTheTouchThrough) {
    Node* below = addNode(0);
    Node* above = addNode(5);
    oneByOne(below, "below", true, false);
    oneByOne(above, "above", false, true);  // declines: swallowing does not apply
    allAtOnce(below);
    tap(1);
    // The lower node claims without swallowing, so the all-at-once listener gets the touch as
    // well. In each phase the one-by-one listeners are served first.
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "below:began", "all:began1", "below:ended", "all:ended1"}));
}

TEST_F(EventDispatcherTest, DrawingOrderNotRegistrationOrderSetsPriority) {
    Node* parent = addNode(1);
    Node* child = Node::create();
    parent->addChild(child, -1);  // drawn before (under) its parent
    Node* sibling = addNode(0);
    // All three decline, so the touch visits every listener and the log shows the full order.
    oneByOne(child, "child", false, false);
    oneByOne(sibling, "sibling", false, false);
    oneByOne(parent, "parent", false, false);
    tap(1);
    // Drawing runs sibling, child, parent, and touches go the opposite way, so what is drawn last
    // is asked first.
    EXPECT_EQ(log, (std::vector<std::string>{"parent:began", "child:began", "sibling:began"}));
    log.clear();
    // Reordering must also refresh the listener order: at z 2 the sibling is drawn after the
    // parent at z 1 and so comes first.
    scene->reorderChild(sibling, 2);
    tap(2);
    EXPECT_EQ(log.front(), "sibling:began");
}

TEST_F(EventDispatcherTest, FixedPrioritiesGoAroundTheSceneGraphListeners) {
    auto fixed = [this](const std::string& name, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        // Returning false lets the touch travel on through all the priorities.
        l->onTouchBegan = [this, name](Touch*, Event*) { log.push_back(name); return false; };
        input()->addEventListenerWithFixedPriority(l, priority);
        return l;
    };
    fixed("late", 5);
    fixed("early", -5);
    fixed("earliest", -10);
    oneByOne(addNode(0), "node", false, false);
    // Priority zero is the place of the scene graph listeners, so a fixed listener asking for it
    // is turned away and stays unregistered.
    EventListenerTouchOneByOne* refused = fixed("zero", 0);
    tap(1);
    // Lower numbers go first: -10, -5, then the node's listener, then 5.
    EXPECT_EQ(log, (std::vector<std::string>{"earliest", "early", "node:began", "late"}));
    EXPECT_FALSE(refused->isRegistered());
}

TEST_F(EventDispatcherTest, OnlyTheClaimingListenerSeesLaterPhasesOfItsTouch) {
    Node* a = addNode(1);
    Node* b = addNode(0);
    oneByOne(a, "a", false, false);
    oneByOne(b, "b", true, false);
    input()->handleTouchesBegan({7}, {Vec2(1, 1)});
    input()->handleTouchesMoved({7}, {Vec2(4, 5)});
    input()->handleTouchesMoved({8}, {Vec2(4, 5)});  // unknown touch: ignored
    // A cancel ends the claim as an end would, and it too goes only to b, the listener that
    // claimed the touch.
    input()->handleTouchesCancelled({7}, {Vec2(4, 5)});
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:began", "b:moved", "b:cancelled"}));
}

TEST_F(EventDispatcherTest, TouchesKeepIdentityAndPreviousLocation) {
    Node* n = addNode(0);
    // These pointers are only compared, never followed, because a Touch need not outlive its last
    // event.
    std::vector<Touch*> seen;
    std::vector<Vec2> previous;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) { seen.push_back(t); return true; };
    l->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(t); previous.push_back(t->getPreviousLocation()); };
    l->onTouchEnded = [&](Touch* t, Event*) { seen.push_back(t); };
    input()->addEventListenerWithSceneGraphPriority(l, n);
    input()->handleTouchesBegan({3}, {Vec2(1, 1)});
    input()->handleTouchesMoved({3}, {Vec2(2, 3)});
    input()->handleTouchesMoved({3}, {Vec2(5, 8)});
    input()->handleTouchesEnded({3}, {Vec2(5, 8)});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], seen[3]);
    // Each move reports where the touch was one event earlier: the first came from (1, 1), the
    // second from (2, 3).
    EXPECT_EQ(previous, (std::vector<Vec2>{Vec2(1, 1), Vec2(2, 3)}));
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringDispatchAreNotCalledAgain) {
    Node* top = addNode(2);
    Node* bottom = addNode(1);
    EventListenerTouchOneByOne* victim = oneByOne(bottom, "bottom", true, false);
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [&](Touch*, Event*) {
        // The victim lies under the remover and has not been reached yet in this tap, so the
        // dispatcher must notice the removal before it gets there.
        input()->removeEventListener(victim);
        input()->removeEventListener(remover);  // itself too
        // The captures are still in use after the listener has removed itself, so it has to stay
        // alive until its callback returns.
        log.push_back("remover");
        return false;
    };
    input()->addEventListenerWithSceneGraphPriority(remover, top);
    tap(1);
    tap(2);
    EXPECT_EQ(log, std::vector<std::string>{"remover"});
    // Removals made during a dispatch must really leave the list once it is over, not just be
    // skipped.
    EXPECT_EQ(input()->getListenerCount(), 0u);
}

TEST_F(EventDispatcherTest, ListenersOfNodesOffStageAreSilent) {
    Node* offStage = Node::create();
    offStage->retain();
    // It would claim and swallow if it were asked, so "on" receiving the first tap shows that the
    // listener is passed over while its node is off stage.
    oneByOne(offStage, "off", true, true);
    Node* on = addNode(0);
    oneByOne(on, "on", true, false);
    tap(1);
    EXPECT_EQ(log, (std::vector<std::string>{"on:began", "on:ended"}));
    log.clear();
    // Entering the stage wakes the listener without a new registration, and z 9 puts it above
    // "on".
    scene->addChild(offStage, 9);
    tap(2);
    EXPECT_EQ(log, (std::vector<std::string>{"off:began", "off:ended"}));
    offStage->release();
}

TEST_F(EventDispatcherTest, AListenerPausedMidTouchHearsNothingOfItAfterwards) {
    Node* n = addNode(0);
    // Removing the node drops its parent's reference; this one keeps it alive until it is added
    // again.
    n->retain();
    oneByOne(n, "n", true, false);
    input()->handleTouchesBegan({1}, {Vec2(1, 1)});
    n->removeFromParentAndCleanup(false);  // off stage: paused, still registered
    // The touch ends while the listener is paused, so its claim has to be forgotten here although
    // no callback runs.
    input()->handleTouchesEnded({1}, {Vec2(1, 1)});
    scene->addChild(n);
    // A new touch (perhaps at the freed touch's address) is a new claim, not the old one.
    input()->handleTouchesMoved({2}, {Vec2(1, 1)});
    tap(2);
    EXPECT_EQ(log, (std::vector<std::string>{"n:began", "n:began", "n:ended"}));
    n->release();
}

TEST_F(EventDispatcherTest, DisablingCancelsTouchesInProgressAndDropsNewOnes) {
    Node* n = addNode(0);
    oneByOne(n, "n", true, false);
    input()->handleTouchesBegan({1}, {Vec2(1, 1)});
    // The listener that claimed touch 1 gets a cancel at once, so it is not left waiting for an
    // end that would be dropped.
    input()->setEnabled(false);
    tap(2);
    // Touch 2 came and went while input was off, and switching it back on does not replay it.
    input()->setEnabled(true);
    input()->handleTouchesEnded({1}, {Vec2(1, 1)});  // already cancelled
    EXPECT_EQ(log, (std::vector<std::string>{"n:began", "n:cancelled"}));
}

struct Field : TextInputTarget {
    std::string text;
    int returns = 0;
    bool detached = false;
    void insertText(const std::string& utf8) override { text += utf8; }
    // pop_back removes one byte, not one character. The test deletes only the one-byte "a", which
    // leaves the two bytes of "é" whole.
    void deleteBackward() override { if (!text.empty()) text.pop_back(); }
    void returnPressed() override { ++returns; }
    void didDetach() override { detached = true; }
};

// Typed text goes to a focused field only; without one, to the keyboard listeners (letter keys).
TEST_F(EventDispatcherTest, BackKeyAndTypedTextReachLayersButNotWhileATextFieldHasFocus) {
    std::vector<KeyCode> released;
    std::string typed;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k, Event*) { released.push_back(k); };
    // No field has focus and no listener is registered yet, so nothing asks for text.
    EXPECT_FALSE(input()->wantsTextInput());
    keys->onText = [&](const std::string& text, Event*) { typed += text; };
    input()->addEventListenerWithSceneGraphPriority(keys, addNode(0));
    EXPECT_TRUE(input()->wantsTextInput()) << "the backend keeps text input on for it";
    Field field;
    input()->setTextInputTarget(&field);
    input()->handleTextInput("é");
    input()->handleTextInput("a");
    // While a field has focus, backspace and enter become edits: the "a" is deleted and returns
    // goes to 1.
    input()->handleKeyPressed(KeyCode::BACKSPACE);
    input()->handleKeyPressed(KeyCode::ENTER);
    input()->handleKeyReleased(KeyCode::BACK);
    EXPECT_EQ(field.text, "é");
    EXPECT_EQ(field.returns, 1);
    // The BACK release was also kept from the keyboard listener, so a layer does not react to it
    // during typing.
    EXPECT_TRUE(released.empty());
    // Passing null tells the old field through didDetach and gives text and keys back to the
    // listeners. Field is a local object, so it must not stay the target after the test ends.
    input()->setTextInputTarget(nullptr);
    EXPECT_TRUE(field.detached);
    input()->handleTextInput("x");
    input()->handleKeyReleased(KeyCode::BACK);
    EXPECT_EQ(field.text, "é");
    EXPECT_EQ(typed, "x");
    EXPECT_EQ(released, std::vector<KeyCode>{KeyCode::BACK});
}

}  // namespace
