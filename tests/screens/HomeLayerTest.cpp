// The home screen's layout: where every button lands by tag in landscape,
// wide and portrait windows, the intro timing, switched-off games, the plain
// background, the redraw on "FRAMESIZE" and the back key.
#include <vector>

#include "HomeFixture.h"
#include "engine/LayerColor.h"
#include "engine/ui/Button.h"
#include "platform/QoEventNames.h"
#include "platform/QoNotification.h"
#include "platform/QoSystemContext.h"
#include "screens/WordCrosswordChoose.h"

namespace screens_test {
namespace {

using HomeLayerTest = HomeFixture;

// A button's expected place as fractions of the visible area, measured from its lower left corner.
// An x of 0.17 in an area 1024 wide is 174.08 from the left edge.
struct Share {
    int tag;
    float x, y;
};

// One window size with the orientation the device must report for it and the table of places that
// belongs to that orientation.
struct WindowCase {
    float w, h;
    bool portrait;
    std::vector<Share> shares;  // game buttons, as shares of the visible area
};

// Three columns at 0.17, 0.5 and 0.83 and two rows at 0.61 and 0.24. The last cell holds two
// buttons, theme above alphabet, which is why their heights lie on either side of 0.24.
const std::vector<Share> kLandscape = {
    {HomeLayer::kLevel1Tag, 0.17f, 0.61f}, {HomeLayer::kLevel2Tag, 0.5f, 0.61f}, {HomeLayer::kLevel3Tag, 0.83f, 0.61f},
    {HomeLayer::kLevel4Tag, 0.17f, 0.24f}, {HomeLayer::kFocusTag, 0.5f, 0.24f},  {HomeLayer::kAlphabetTag, 0.83f, 0.15f},
    {HomeLayer::kThemeTag, 0.83f, 0.32f},
};
// Two columns at 0.25 and 0.75. Level 3 moves under level 1 here, and the third row holds sound
// focus on the left with alphabet above theme on the right.
const std::vector<Share> kPortrait = {
    {HomeLayer::kLevel1Tag, 0.25f, 0.71f}, {HomeLayer::kLevel2Tag, 0.75f, 0.71f}, {HomeLayer::kLevel3Tag, 0.25f, 0.45f},
    {HomeLayer::kLevel4Tag, 0.75f, 0.45f}, {HomeLayer::kFocusTag, 0.25f, 0.21f},  {HomeLayer::kAlphabetTag, 0.75f, 0.25f},
    {HomeLayer::kThemeTag, 0.75f, 0.1f},
};

TEST_F(HomeLayerTest, ButtonsLandWhereTheLayoutPutsThem) {
    const WindowCase cases[] = {
        {1024, 768, false, kLandscape}, {1920, 1080, false, kLandscape}, {768, 1024, true, kPortrait}};
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        HomeLayer* layer = showHome(c.w, c.h);
        ASSERT_NE(layer, nullptr);
        const QoDevice* device = QoDevice::shared();
        // Checked first, because with the wrong orientation every place below would be compared
        // with the wrong table.
        ASSERT_EQ(device->isPortraitLayout(), c.portrait);
        // The visible area need not start at zero, so the origin is added to every expected
        // position.
        const eng::Vec2 o = device->getOrigin();
        const float W = device->sizeWidth(), H = device->sizeHeight();
        // The inset between the corner buttons and the edges: half the padding on a tablet, a
        // quarter elsewhere. A padding of 20 would give 10 or 5.
        const float I = device->getPadding() * (device->isTablet() ? 0.5f : 0.25f);

        for (const Share& s : c.shares) {
            eng::Node* button = layer->getChildByTag(s.tag);
            ASSERT_NE(button, nullptr) << s.tag;
            EXPECT_TRUE(button->isVisible()) << s.tag;
            // Half a pixel of slack absorbs rounding without hiding a button that is really out of
            // place.
            EXPECT_NEAR(button->getPositionX(), o.x + s.x * W, 0.5f) << s.tag;
            EXPECT_NEAR(button->getPositionY(), o.y + s.y * H, 0.5f) << s.tag;
        }
        // Title top-left inside the inset; users in the top-right corner; parents under it,
        // right edges aligned less the inset; settings left of parents.
        const eng::Rect title = layer->getChildByTag(HomeLayer::kTitleTag)->getBoundingBox();
        const eng::Rect users = layer->getChildByTag(HomeLayer::kUsersTag)->getBoundingBox();
        const eng::Rect parents = layer->getChildByTag(HomeLayer::kParentsTag)->getBoundingBox();
        const eng::Rect settings = layer->getChildByTag(HomeLayer::kSettingsTag)->getBoundingBox();
        EXPECT_NEAR(title.getMinX(), o.x + I, 0.5f);
        EXPECT_NEAR(title.getMaxY(), o.y + H - I, 0.5f);
        EXPECT_NEAR(users.getMaxX(), o.x + W, 0.5f);
        EXPECT_NEAR(users.getMaxY(), o.y + H, 0.5f);
        EXPECT_NEAR(parents.getMaxX(), users.getMaxX() - I, 0.5f);
        EXPECT_NEAR(parents.getMaxY(), users.getMinY() - I, 0.5f);
        EXPECT_NEAR(settings.getMaxX(), parents.getMinX() - I, 0.5f);
        EXPECT_NEAR(settings.getMidY(), parents.getMidY(), 0.5f);
        // Levels and sound focus share one scale; alphabet and theme are 0.9 of it.
        const float level = layer->getChildByTag(HomeLayer::kLevel1Tag)->getScale();
        EXPECT_FLOAT_EQ(layer->getChildByTag(HomeLayer::kFocusTag)->getScale(), level);
        // A tolerance is used here because the product with 0.9 need not come out as exactly the
        // same float.
        EXPECT_NEAR(layer->getChildByTag(HomeLayer::kThemeTag)->getScale(), 0.9f * level, 1e-4f);
    }
}

// At every supported window shape each button is whole on screen and touches no other, so a child
// always sees which one a finger is on.
TEST_F(HomeLayerTest, NoButtonOverlapsAnotherOrLeavesTheWindow) {
    // The title is in the list too, though it is no game button, since nothing may cover it
    // either. A new element on the home screen has to be added here to be checked.
    const int tags[] = {HomeLayer::kTitleTag,   HomeLayer::kLevel1Tag, HomeLayer::kLevel2Tag,   HomeLayer::kLevel3Tag,
                        HomeLayer::kLevel4Tag,  HomeLayer::kFocusTag,  HomeLayer::kAlphabetTag, HomeLayer::kThemeTag,
                        HomeLayer::kUsersTag,   HomeLayer::kParentsTag, HomeLayer::kSettingsTag};
    for (const eng::Size size : {eng::Size(560, 840), eng::Size(768, 1024), eng::Size(1024, 768), eng::Size(1280, 720),
                                 eng::Size(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        HomeLayer* layer = showHome(size.width, size.height);
        ASSERT_NE(layer, nullptr);
        const QoDevice* device = QoDevice::shared();
        const eng::Rect window(device->getOrigin(), eng::Size(device->sizeWidth(), device->sizeHeight()));
        // Holds the boxes already checked in this window. Each new box is compared with those
        // before it, so the 11 tags give 55 pairs, each tested once.
        std::vector<std::pair<int, eng::Rect>> boxes;
        for (int tag : tags) {
            const eng::Node* node = layer->getChildByTag(tag);
            ASSERT_NE(node, nullptr) << tag;
            const eng::Rect box = node->getBoundingBox();
            EXPECT_TRUE(box.getMinX() >= window.getMinX() - 0.5f && box.getMaxX() <= window.getMaxX() + 0.5f &&
                        box.getMinY() >= window.getMinY() - 0.5f && box.getMaxY() <= window.getMaxY() + 0.5f)
                << tag << " leaves the window";
            // Runs before the box is stored, otherwise it would be compared with itself and always
            // overlap.
            for (const auto& [other, otherBox] : boxes) EXPECT_FALSE(box.intersectsRect(otherBox)) << tag << " on " << other;
            boxes.emplace_back(tag, box);
        }
        // Nor do the level tiles shrink into their grid cell (column step by row step): one side
        // of a tile fills most of the cell's.
        const eng::Rect level1 = layer->getChildByTag(HomeLayer::kLevel1Tag)->getBoundingBox();
        // The neighbour in the row beneath level 1 depends on the layout: level 3 in portrait,
        // level 4 in landscape.
        const int below = device->isPortraitLayout() ? HomeLayer::kLevel3Tag : HomeLayer::kLevel4Tag;
        // The cell is the distance from level 1 to its right and lower neighbours. At 1024x768
        // that is 0.33 of the width, about 338, by 0.37 of the height, about 284.
        const eng::Size cell(layer->getChildByTag(HomeLayer::kLevel2Tag)->getPositionX() - level1.getMidX(),
                             level1.getMidY() - layer->getChildByTag(below)->getPositionY());
        // One side is enough, since a tile that fills its cell in one direction cannot grow
        // further without leaving it. In the cell of 338 by 284 this asks for a width of about 237
        // or a height of about 199.
        EXPECT_TRUE(level1.size.width >= 0.7f * cell.width || level1.size.height >= 0.7f * cell.height)
            << "level tile " << level1.size.width << "x" << level1.size.height << " in a cell of " << cell.width << "x"
            << cell.height;
    }
}

TEST_F(HomeLayerTest, IntroEntriesWaitTheirTurnThenFlyInFromTheirSide) {
    // Seconds before each entry starts, in order of appearance. Equal values start together, and
    // the last ones at 3.35 explain why showHome waits 4 seconds before a test looks at the
    // buttons.
    const std::vector<float> expected = {0, 0.55f, 1.0f, 1.55f, 2.0f, 2.45f, 2.9f, 2.9f, 3.35f, 3.35f, 3.35f, 3.35f};
    const std::vector<float> delays = HomeLayer::introDelays();
    ASSERT_EQ(delays.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(delays[i], expected[i], 1e-4f) << i;

    // The scene is started by hand because showHome would play the whole intro before returning.
    window(1024, 768);
    run(HomeLayer::createScene());
    HomeLayer* layer = home();
    eng::Node* level1 = layer->getChildByTag(HomeLayer::kLevel1Tag);
    eng::Node* level3 = layer->getChildByTag(HomeLayer::kLevel3Tag);
    // Half a second is just short of the 0.55 delay, so level 1 must still be hidden; the next 0.1
    // takes the clock past it.
    advance(0.5f);
    EXPECT_FALSE(level1->isVisible());
    advance(0.1f);
    EXPECT_TRUE(level1->isVisible());
    EXPECT_LT(level1->getPositionX(), 0.17f * 1024);  // still coming from the left
    // The clock now stands at 1.6, just past the 1.55 entry, so level 3 is visible but still short
    // of its place.
    advance(1.0f);
    EXPECT_TRUE(level3->isVisible());
    EXPECT_GT(level3->getPositionX(), 0.83f * 1024);  // coming from the right
}

TEST_F(HomeLayerTest, SwitchedOffGamesAreDimmedAndIgnoreTouches) {
    // Switched off before the home screen is built, because the button takes its state from the
    // model at that time.
    VoModel::shared()->setShowLevel3(false);
    HomeLayer* layer = showHome();
    // Put back at once, as the model is shared. The button built above must stay off all the same.
    VoModel::shared()->setShowLevel3(true);
    auto* off = dynamic_cast<eng::ui::Button*>(layer->getChildByTag(HomeLayer::kLevel3Tag));
    auto* on = dynamic_cast<eng::ui::Button*>(layer->getChildByTag(HomeLayer::kLevel1Tag));
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->getOpacity(), 100);
    EXPECT_FALSE(off->isEnabled());
    EXPECT_EQ(on->getOpacity(), 255);
    // A second is left for a change of scene to happen; finding the same layer afterwards shows
    // that the tap did nothing.
    tap(off);
    advance(1.0f);
    EXPECT_EQ(home(), layer);
}

TEST_F(HomeLayerTest, WithoutBackgroundPictureThePlainBlueLayerStandsIn) {
    HomeLayer* layer = showHome();
    // With only this folder to search the picture cannot be found, so the redraw below has to fall
    // back to the plain layer.
    eng::FileUtils::getInstance().setSearchPaths({"base"});
    layer->drawBackground();
    auto* plain = dynamic_cast<eng::LayerColor*>(layer->getChildByTag(HomeLayer::kBackgroundTag));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getColor(), eng::Color3B(64, 156, 223));
    EXPECT_EQ(plain->getLocalZOrder(), 0);
}

// The redraw comes some time after the event, so the test looks once before it, at 0.6 seconds,
// and once after it, at 0.8. Level 1 moves from 0.61 of 768, about 468, to 0.61 of 1080, about
// 659.
TEST_F(HomeLayerTest, FrameSizeRedrawsAboutSevenTenthsLaterWithTheChooserKeptOnTop) {
    HomeLayer* layer = showHome();
    layer->selectWordorCrossword(LEVEL_2);
    advance(0.5f);
    const float before = layer->getChildByTag(HomeLayer::kLevel1Tag)->getPositionY();
    resize(1920, 1080);
    QoNotification::shared()->notify(QoEvents::kFrameSize);
    advance(0.6f);
    // The new size alone moves nothing; until the redraw the old layout stays.
    EXPECT_FLOAT_EQ(layer->getChildByTag(HomeLayer::kLevel1Tag)->getPositionY(), before);
    advance(0.2f);
    const QoDevice* device = QoDevice::shared();
    eng::Node* level1 = layer->getChildByTag(HomeLayer::kLevel1Tag);
    // Visible and already in place a moment after the redraw, so the intro is not played a second
    // time.
    EXPECT_TRUE(level1->isVisible());
    EXPECT_NEAR(level1->getPositionY(), device->getOrigin().y + 0.61f * device->sizeHeight(), 0.5f);
    // The chooser was open before the resize and must still be there, above the redrawn buttons.
    eng::Node* chooser = layer->getChildByTag(HomeLayer::kChooserTag);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getLocalZOrder(), HomeLayer::kPanelZ);
}

TEST_F(HomeLayerTest, ATooNarrowWindowGetsTheWarningOnTopAndLosesItWhenWideAgain) {
    HomeLayer* layer = showHome();
    // Six times as wide as high. The check that follows makes sure the device really counts this
    // shape as too stretched, or the rest would prove nothing.
    resize(2400, 400);
    ASSERT_TRUE(QoDevice::shared()->isTooStretched(false));
    QoNotification::shared()->notify(QoEvents::kFrameSize);
    // Longer than the redraw delay, so the warning has had time to appear.
    advance(0.8f);
    eng::Node* warning = layer->getChildByTag(HomeLayer::kTooStretchedTag);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getLocalZOrder(), HomeLayer::kWarningZ);
    resize(1024, 768);
    QoNotification::shared()->notify(QoEvents::kFrameSize);
    advance(0.8f);
    // The warning must go with the redraw itself; nobody taps it away.
    EXPECT_EQ(layer->getChildByTag(HomeLayer::kTooStretchedTag), nullptr);
}

TEST_F(HomeLayerTest, FrameSizeWithoutFocusDoesNotRedraw) {
    HomeLayer* layer = showHome();
    // Focus is taken away only after the home screen has been built, so just the handling of the
    // event is affected.
    QoNotification::shared()->setAppHasFocus(false);
    const float before = layer->getChildByTag(HomeLayer::kLevel1Tag)->getPositionY();
    resize(1920, 1080);
    QoNotification::shared()->notify(QoEvents::kFrameSize);
    // Well past the usual delay of the redraw, so an unchanged position means it was dropped and
    // not merely late.
    advance(1.0f);
    EXPECT_FLOAT_EQ(layer->getChildByTag(HomeLayer::kLevel1Tag)->getPositionY(), before);
}

// The back key works from the top down: the first press is used up by the open chooser and leaves
// the same home screen, and only the second one ends the director.
TEST_F(HomeLayerTest, BackKeyClosesTheChooserFirstAndQuitsOnlyWhenNothingIsOpen) {
    HomeLayer* layer = showHome();
    layer->selectWordorCrossword(LEVEL_4);
    advance(0.5f);
    backKey();
    advance(0.5f);
    EXPECT_FALSE(director()->isEnding());
    EXPECT_EQ(layer->getChildByTag(HomeLayer::kChooserTag), nullptr);
    EXPECT_EQ(home(), layer);
    backKey();
    EXPECT_TRUE(director()->isEnding());
}

// A browser page cannot close itself: there back on the home screen leaves it showing.
TEST_F(HomeLayerTest, BackKeyStaysHomeWhenTheHostCannotQuit) {
    // Differs from the base activity only in refusing to quit, so the result of the back key can
    // be put down to that answer.
    struct PageActivity : QoHostActivity {
        bool canQuit() override { return false; }
    };
    eng::RefPtr<QoHostActivity> page(new PageActivity());
    // Gives up the reference held since creation, leaving the RefPtr to keep the object alive
    // until the test ends.
    page->release();
    QoSystemContext::shared()->setActivity(page.get());
    HomeLayer* layer = showHome();
    backKey();
    advance(0.5f);
    // Cleared before the local pointer goes out of scope, so the shared context doesn't carry this
    // activity into another test.
    QoSystemContext::shared()->setActivity(nullptr);
    EXPECT_FALSE(director()->isEnding());
    EXPECT_EQ(home(), layer);
}

}  // namespace
}  // namespace screens_test
