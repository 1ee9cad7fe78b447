// ScrollView: range and percentages, dragging, inertia and bounce, a drag that
// takes the touch from a button inside, and nested scissors of layouts.
#include <vector>

#include <gtest/gtest.h>

#include "RecordingRenderer.h"
#include "WidgetInput.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace eng;
using namespace eng::ui;
using Type = Widget::TouchEventType;

namespace {

class ScrollViewTest : public testing_support::WidgetScene {
protected:
    // A 200 × 400 view at (100, 100) on a 1000-high content: y runs from -600 (top) to 0.
    void SetUp() override {
        WidgetScene::SetUp();
        view = ScrollView::create();
        view->setContentSize(Size(200, 400));
        view->setPosition(100, 100);
        view->setInnerContainerSize(Size(200, 1000));
        scene->addChild(view);
    }
    float innerY() const { return view->getInnerContainerPosition().y; }
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, PercentRunsFromTopToBottomAndJumpsClamp) {
    EXPECT_FLOAT_EQ(innerY(), -600);  // a new size shows the top
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0);
    view->jumpToPercentVertical(25);
    EXPECT_FLOAT_EQ(innerY(), -450);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 25);
    view->jumpToPercentVertical(250);
    EXPECT_FLOAT_EQ(innerY(), 0);
    view->jumpToTop();
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0);
    view->setInnerContainerPosition(Vec2(0, 50));  // clamped
    EXPECT_FLOAT_EQ(innerY(), 0);
    view->setInnerContainerSize(Size(200, 100));  // never smaller than the view
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 400));
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0);
    EXPECT_EQ(view->getScrollBarRect().size.height, 0);
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer) {
    Node* cell = Node::create();
    view->addChild(cell, 50, 7);
    EXPECT_EQ(cell->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByTag(7), cell);
    EXPECT_EQ(view->getChildren().size(), 1u);
    view->removeAllChildren();
    EXPECT_EQ(view->getChildByTag(7), nullptr);
    EXPECT_EQ(view->getInnerContainer()->getParent(), view);
}

TEST_F(ScrollViewTest, DragScrollsAndPastTheEndBouncesBack) {
    down(200, 300);
    move(200, 350);
    EXPECT_FLOAT_EQ(innerY(), -550);
    up(200, 350);
    advance(0.1f, 5);
    EXPECT_FLOAT_EQ(innerY(), -550);  // no time passed during the drag: no fling
    view->jumpToPercentVertical(0);
    down(200, 300);
    move(200, 200);  // pulls past the top by 100, with resistance after the end
    EXPECT_FLOAT_EQ(innerY(), -700);
    move(200, 100);
    EXPECT_FLOAT_EQ(innerY(), -750);
    up(200, 100);
    advance(0.1f, 4);
    EXPECT_FLOAT_EQ(innerY(), -600);
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, ASecondFingerDoesNotDragAsWell) {
    down(200, 300, 1);
    down(250, 300, 2);
    move(200, 350, 1);
    move(250, 350, 2);
    EXPECT_FLOAT_EQ(innerY(), -550);
    up(200, 350, 1);
    up(250, 350, 2);
}

TEST_F(ScrollViewTest, AFlingKeepsScrollingAndSlowsDown) {
    down(200, 150);
    for (int i = 1; i <= 5; ++i) {
        advance(1.0f / 60);
        move(200, 150 + 10 * i);  // 600 units per second
    }
    up(200, 200);
    const float released = innerY();
    advance(1.0f / 60);
    const float first = innerY() - released;
    advance(1.0f / 60, 10);
    const float later = innerY();
    advance(1.0f / 60);
    EXPECT_GT(first, 5);
    EXPECT_LT(innerY() - later, first);
    EXPECT_GT(innerY() - later, 0);
    advance(1.0f / 60, 300);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_LE(innerY(), 0);
    // Still again: nothing left to step, so the run loop may rest until the next touch.
    EXPECT_LT(Director::getInstance()->getRestTimeout(), 0);
    down(200, 150);
    EXPECT_EQ(Director::getInstance()->getRestTimeout(), 0);
}

TEST_F(ScrollViewTest, ADragCancelsTheTouchOfAButtonInside) {
    Button* button = Button::create(picture("b.png", 100, 50));
    button->setPosition(100, 625);  // world (200, 125) while the top is shown
    std::vector<Type> events;
    button->addTouchEventListener([&](Ref*, Type t) { events.push_back(t); });
    view->addChild(button);
    down(200, 125);
    move(203, 129);  // a small shake stays with the button
    EXPECT_FLOAT_EQ(innerY(), -600);
    up(203, 129);
    EXPECT_EQ(events.back(), Type::ENDED);

    events.clear();
    down(200, 125);
    move(200, 145);
    move(200, 165);
    up(200, 165);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
    EXPECT_FLOAT_EQ(innerY(), -560);  // the move that took the touch scrolls too
}

TEST_F(ScrollViewTest, NestedClippingLayoutsPushTheirRectanglesAndPopThem) {
    Layout* outer = Layout::create();
    outer->setContentSize(Size(300, 300));
    outer->setPosition(10, 20);
    outer->setClippingEnabled(true);
    Layout* inner = Layout::create();
    inner->setContentSize(Size(50, 60));
    inner->setPosition(5, 5);
    inner->setClippingEnabled(true);
    outer->addChild(inner);
    struct Probe : Node {
        testing_support::RecordingRenderer* r = nullptr;
        std::vector<Rect> seen;
        void draw(Renderer*, const AffineTransform&) override { seen = r->scissors; }
    };
    auto* probe = new Probe();
    probe->autorelease();
    testing_support::RecordingRenderer renderer;
    probe->r = &renderer;
    inner->addChild(probe);
    outer->visit(&renderer, AffineTransform::IDENTITY, true);
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0], Rect(10, 20, 300, 300));
    EXPECT_EQ(probe->seen[1], Rect(15, 25, 50, 60));
    EXPECT_TRUE(renderer.scissors.empty());
}

TEST_F(ScrollViewTest, RowsOutOfViewAreNotDrawnAndComeBackWhereTheyBelong) {
    // Ten rows of 100 from the top of the content down; each records where it was last drawn.
    struct Row : Node {
        int draws = 0;
        Vec2 at;
        void draw(Renderer*, const AffineTransform& toWorld) override {
            ++draws;
            at = toWorld.apply(Vec2::ZERO);
        }
    };
    std::vector<Row*> rows;
    for (int i = 0; i < 10; ++i) {
        auto* row = new Row();
        row->autorelease();
        row->init();
        row->setContentSize(Size(200, 100));
        row->setPosition(0, 900.f - 100.f * i);
        view->addChild(row);
        rows.push_back(row);
    }
    testing_support::RecordingRenderer renderer;
    auto drawn = [&] {
        for (Row* r : rows) r->draws = 0;
        scene->visit(&renderer, AffineTransform::IDENTITY, true);
        std::vector<int> out;
        for (int i = 0; i < 10; ++i)
            if (rows[i]->draws) out.push_back(i);
        return out;
    };
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 2, 3, 4}));  // the view shows 400 of 1000, touching row 4
    view->jumpToBottom();
    EXPECT_EQ(drawn(), (std::vector<int>{5, 6, 7, 8, 9}));
    view->jumpToTop();
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(rows[0]->at, Vec2(100, 400));  // moved while out of view, drawn at its new place
}

}  // namespace

TEST_F(ScrollViewTest, TheWheelScrollsTheTopmostViewUnderThePointerThatCanMove) {
    ScrollView* above = ScrollView::create();  // over the lower half of view
    above->setContentSize(Size(200, 200));
    above->setPosition(100, 100);
    above->setInnerContainerSize(Size(200, 500));
    scene->addChild(above);
    input()->handleScroll(Vec2(150, 150), Vec2(0, 100));
    EXPECT_FLOAT_EQ(above->getInnerContainerPosition().y, -200);
    EXPECT_FLOAT_EQ(innerY(), -600);
    above->setInnerContainerSize(Size(200, 200));  // fits: the wheel passes through to the view below
    input()->handleScroll(Vec2(150, 150), Vec2(0, 100));
    EXPECT_FLOAT_EQ(innerY(), -500);
    above->setVisible(false);
    input()->handleScroll(Vec2(150, 450), Vec2(0, 10000));  // clamped at the bottom, no bounce
    EXPECT_FLOAT_EQ(innerY(), 0);
    EXPECT_FALSE(view->isScrolling());
}
