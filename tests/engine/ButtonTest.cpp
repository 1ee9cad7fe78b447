// Button and CheckBox: touch phases, press zoom, disabled state, hit tests
// through ancestors, sizes with and without nine-slice.
#include <vector>

#include <gtest/gtest.h>

#include "WidgetInput.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"

using namespace eng;
using namespace eng::ui;
using Type = Widget::TouchEventType;

namespace {

// events and clicks belong to the fixture and not to one button, so a test that makes several
// buttons in turn checks the total over all of them.
class ButtonTest : public testing_support::WidgetScene {
protected:
    // A 100 × 50 button centred at (200, 200), recording its events.
    Button* makeButton(Node* parent = nullptr, const std::string& pressed = "") {
        Button* button = Button::create(picture("normal.png", 100, 50), pressed);
        // With the picture's 100 × 50 this covers 150 to 250 across and 175 to 225 up; the touch
        // points in the tests are chosen against these bounds.
        button->setPosition(200, 200);
        button->addTouchEventListener([this](Ref*, Type type) { events.push_back(type); });
        button->addClickEventListener([this](Ref*) { ++clicks; });
        (parent ? parent : scene)->addChild(button);
        return button;
    }
    std::vector<Type> events;
    int clicks = 0;
};

TEST_F(ButtonTest, ReleaseInsideEndsAndClicksWhilePressedTheNormalPictureGrows) {
    Button* button = makeButton();
    // There is no pressed picture here, so the normal one stays on show and grows by the zoom: 1 +
    // 0.2 = 1.2.
    button->setZoomScale(0.2f);
    down(210, 205);
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(button->getScale(), 1);  // the node itself is left to its owner
    move(220, 210);
    up(220, 210);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::ENDED}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getScale(), 1);
}

TEST_F(ButtonTest, ReleaseOutsideOrCancelEndsWithCanceledAndNoClick) {
    Button* button = makeButton();
    down(200, 200);
    // Leaving the button drops the highlight but does not end the touch: moves are still reported,
    // and coming back highlights again. What decides between ENDED and CANCELED is where the
    // finger is when it lifts.
    move(400, 400);
    EXPECT_FALSE(button->isHighlighted());
    move(205, 205);  // back inside: pressed again
    EXPECT_TRUE(button->isHighlighted());
    move(400, 400);
    up(400, 400);
    // This press gets no release at all. Cancelling the touches from outside must still close it
    // with CANCELED, so that a listener sees an end for every BEGAN.
    down(200, 200, 2);
    input()->cancelAllTouches();
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::MOVED, Type::MOVED, Type::CANCELED,
                                         Type::BEGAN, Type::CANCELED}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressedPictureShowsAndGrowsOnlyByASetZoom) {
    Button* button = makeButton(nullptr, picture("pressed.png", 100, 50));
    down(200, 200);
    EXPECT_TRUE(button->getRendererClicked()->isVisible());
    // The pressed picture replaces the normal one instead of lying over it, so the two are not
    // visible together.
    EXPECT_FALSE(button->getRendererNormal()->isVisible());
    EXPECT_FLOAT_EQ(button->getRendererClicked()->getScale(), 1);  // no zoom until one is set
    up(200, 200);
    button->setZoomScale(0.1f);
    down(200, 200);
    // Once a zoom is set it applies to the pressed picture as well: 1 + 0.1 = 1.1, and back to 1
    // after the release.
    EXPECT_FLOAT_EQ(button->getRendererClicked()->getScale(), 1.1f);
    up(200, 200);
    EXPECT_TRUE(button->getRendererNormal()->isVisible());
    EXPECT_FLOAT_EQ(button->getRendererClicked()->getScale(), 1);
}

TEST_F(ButtonTest, DisabledButtonsAndButtonsUnderHiddenOrDisabledAncestorsIgnoreTouches) {
    Button* disabled = makeButton();
    disabled->setEnabled(false);
    down(200, 200);
    up(200, 200);
    // The buttons of this test share one spot, so each of the first two is taken away before the
    // next is added; otherwise a later tap could land on the wrong one.
    disabled->removeFromParent();

    Node* hidden = addNode();
    makeButton(hidden);
    // The button itself is still visible and enabled. The ancestor's state alone has to keep the
    // touch away, so the hit test must look up the whole chain of parents.
    hidden->setVisible(false);
    down(200, 200);
    up(200, 200);
    hidden->removeFromParent();

    Layout* off = Layout::create();
    off->setEnabled(false);
    scene->addChild(off);
    makeButton(off);
    down(200, 200);
    up(200, 200);
    EXPECT_TRUE(events.empty());
    // The same button at the same place now gets its click, which proves that the silence before
    // came from the disabled layout and not from a tap that missed.
    off->setEnabled(true);
    down(200, 200);
    up(200, 200);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClippingAncestorsLimitTheHitArea) {
    Layout* outer = Layout::create();
    outer->setContentSize(Size(300, 300));
    outer->setClippingEnabled(true);
    scene->addChild(outer);
    Layout* inner = Layout::create();
    inner->setContentSize(Size(200, 200));  // world (0,0)–(200,200): clips the button's upper right
    inner->setClippingEnabled(true);
    outer->addChild(inner);
    makeButton(inner);
    // The outer layout's 300 × 300 would let this point through. Just the inner clip excludes it,
    // so the hit test has to respect every clipping ancestor and not one of them alone.
    down(240, 220);  // on the button, outside the inner clip
    up(240, 220);
    EXPECT_TRUE(events.empty());
    down(160, 180);  // on the button, inside both clips
    up(160, 180);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, SizeFollowsThePictureUnlessNineSliceIsOn) {
    Button* button = makeButton();
    button->setContentSize(Size(300, 80));
    // Without nine-slice the request is ignored and the size stays that of the picture.
    EXPECT_EQ(button->getContentSize(), Size(100, 50));
    button->setScale9Enabled(true);
    // The earlier request had no effect, so the size is asked for again now that nine-slice is on.
    button->setContentSize(Size(300, 80));
    EXPECT_EQ(button->getContentSize(), Size(300, 80));
    EXPECT_EQ(button->getRendererNormal()->getContentSize(), Size(300, 80));
    // The picture is kept in the middle of the button, in the button's own coordinates: 300 / 2 =
    // 150 and 80 / 2 = 40.
    EXPECT_EQ(button->getRendererNormal()->getPosition(), Vec2(150, 40));
    // The button now covers 50 to 350 across and 160 to 240 up, while the picture's own size would
    // have ended at 250 and 225. A click here shows that the hit area follows the new size.
    down(320, 230);  // inside the wider button only
    up(320, 230);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, MissingNormalPictureGivesNull) {
    EXPECT_EQ(Button::create(dir.path() + "absent.png"), nullptr);
    EXPECT_EQ(Button::create(""), nullptr);
    // The normal picture is the one a button cannot do without: a missing pressed picture is
    // tolerated.
    EXPECT_NE(Button::create(picture("n.png", 10, 10), dir.path() + "absent.png"), nullptr);
}

// The game's buttons hook the press states; the hooks run on every change.
class HookedButton : public Button {
public:
    static HookedButton* create(const std::string& file) {
        auto* b = new HookedButton();
        return finishCreate(b, b->init(file, "", ""));
    }
    std::vector<char> calls;

protected:
    // The three overrides call Button's version first, so its own change of pictures still
    // happens, and then note one letter. Leaving that call out would record the state without
    // showing it.
    void onPressStateChangedToNormal() override { Button::onPressStateChangedToNormal(); calls.push_back('n'); }
    void onPressStateChangedToPressed() override { Button::onPressStateChangedToPressed(); calls.push_back('p'); }
    void onPressStateChangedToDisabled() override { Button::onPressStateChangedToDisabled(); calls.push_back('d'); }
};

TEST_F(ButtonTest, PressStateHooksAreOverridable) {
    HookedButton* button = HookedButton::create(picture("h.png", 100, 50));
    button->setPosition(200, 200);
    scene->addChild(button);
    // Drops whatever was recorded while the button was being set up, so the list holds just what
    // the press, the release and setEnabled() cause.
    button->calls.clear();
    down(200, 200);
    up(200, 200);
    button->setEnabled(false);
    EXPECT_EQ(button->calls, (std::vector<char>{'p', 'n', 'd'}));
}

TEST_F(ButtonTest, AButtonTakenOffStageMidPressWorksWhenBack) {
    Button* button = makeButton();
    // The scene's reference goes with removeFromParent(), and without this one the button could be
    // destroyed while the test still uses it. It is given back once the scene holds the button
    // again.
    button->retain();
    down(200, 200);
    button->removeFromParent();
    EXPECT_FALSE(button->isHighlighted());
    // This release belongs to the press that the removal broke off. It must not click, so the
    // count of 1 at the end comes from the second tap alone.
    up(200, 200);
    scene->addChild(button);
    button->release();
    down(200, 200);
    up(200, 200);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, CallbackMayRemoveTheButton) {
    Button* button = makeButton();
    button->addTouchEventListener([](Ref* sender, Type type) {
        // The button leaves the scene while its own release is still being handled. The click has
        // to be counted all the same, so the object must survive until that handling is done.
        if (type == Type::ENDED) static_cast<Node*>(sender)->removeFromParent();
    });
    down(200, 200);
    up(200, 200);
    advance(0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, CheckBoxTogglesOnTapAndStaysQuietWhenSetInCode) {
    const std::string off = picture("off.png", 60, 30), on = picture("on.png", 60, 30);
    CheckBox* box = CheckBox::create(off, off, on, off, on);
    ASSERT_NE(box, nullptr);
    box->setPosition(100, 100);
    scene->addChild(box);
    std::vector<CheckBox::EventType> seen;
    box->addEventListener([&](Ref*, CheckBox::EventType t) { seen.push_back(t); });
    // Selecting from code changes the picture but reports nothing, and it makes the first tap
    // below an UNSELECTED. The press released outside then changes nothing, and the last tap gives
    // SELECTED: two events in all.
    box->setSelected(true);
    EXPECT_TRUE(box->getRendererFrontCross()->isVisible());
    EXPECT_TRUE(seen.empty());
    down(100, 100);
    up(100, 100);
    EXPECT_FALSE(box->isSelected());
    EXPECT_FALSE(box->getRendererFrontCross()->isVisible());
    down(100, 100);
    up(300, 300);  // released outside: no change
    down(100, 100);
    up(100, 100);
    EXPECT_EQ(seen, (std::vector<CheckBox::EventType>{CheckBox::EventType::UNSELECTED,
                                                      CheckBox::EventType::SELECTED}));
    EXPECT_EQ(CheckBox::create(dir.path() + "absent.png", "", "", "", ""), nullptr);
}

}  // namespace
