// The two ways to the parents' settings: the home screen's settings panel
// (the current-settings file made on first opening, switches followed by the
// home screen once closed, by its cross or by the back key; a resize keeps
// the page on show) and a play
// screen's options popup (letter shape and layout into the model, "More
// Settings", and the back key closing through the dismissal).
#include <filesystem>

#include "HomeFixture.h"
#include "audio/QoSound.h"
#include "engine/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "platform/QoNotification.h"
#include "screens/GameLayer.h"
#include "screens/OptionPopup.h"
#include "screens/PlayScreens.h"
#include "screens/SettingsNode.h"
#include "settings/QoSettingsScrollNode.h"
#include "toolkit/QoMultiButton.h"
#include "toolkit/QoPopupNode.h"
#include "toolkit/QoScrollController.h"

namespace screens_test {
namespace {

// Opens the parents' settings by touch from the home screen and from a play screen, then looks for
// the effect in the list on show, in QoSettingsCurrent.plist, in the model and on the screen
// underneath. Rows are addressed by index, so the tests depend on the row order of the shipped
// pages. A changed switch is looked for in the file after the panel or popup has closed and the
// closing time has passed.
class SettingsPanelsTest : public HomeFixture {
protected:
    // Gives null when no SettingsNode stands under the panel's tag after the wait, which lets the
    // panel slide in before its rows are tapped.
    SettingsNode* openSettings() {
        tap(home()->getChildByTag(HomeLayer::kSettingsTag));
        advance(0.5f);
        return dynamic_cast<SettingsNode*>(home()->getChildByTag(HomeLayer::kSettingsPanelTag));
    }
    static QoCellLayout* row(QoScrollNode* list, int i) {
        return dynamic_cast<QoCellLayout*>(list->getScrollView(false)->getChildByTag(i));
    }
    /// Switches a row of the settings list through its own switch (tag of the shipped root schema).
    static void flip(QoSettingsScrollNode* list, int i) {
        tap(row(list, i)->getChildByTag(QoSettingsScrollNode::kSwitchTag));
    }
    // Reads the file anew at each call, so it shows what has been written and not what an open
    // list still holds. A missing key makes at() throw, which fails the test.
    eng::ValueMap current() const {
        return eng::FileUtils::getInstance().getValueMapFromFile(userFile("QoSettingsCurrent.plist"));
    }
};

TEST_F(SettingsPanelsTest, TheSettingsButtonOpensTheListOnTheCurrentSettingsFile) {
    showHome();
    // Removed after the home screen is up and before the button is tapped, so the file found below
    // must come from the opening itself.
    std::filesystem::remove(userFile("QoSettingsCurrent.plist"));
    SettingsNode* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getSettingsList(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(userFile("QoSettingsCurrent.plist")));  // made from the defaults
    EXPECT_EQ(panel->getSettingsList()->getSchemaName(), "QoSettings");
    EXPECT_TRUE(home()->isPanelOpen());
    EXPECT_FALSE(QoSound::shared()->isBackgroundPlaying());
}

// Every switch row's title stays clear of its switch, and inside its row, at every window shape.
TEST_F(SettingsPanelsTest, NoTitleRunsUnderItsSwitch) {
    const struct {
        float w, h;
    } windows[] = {{1024, 768}, {768, 1024}, {1920, 1080}, {800, 480}, {480, 800}};
    for (const auto& size : windows) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        showHome(size.w, size.h);
        SettingsNode* panel = openSettings();
        ASSERT_NE(panel, nullptr);
        QoSettingsScrollNode* list = panel->getSettingsList();
        ASSERT_NE(list, nullptr);
        int switches = 0;
        for (unsigned i = 0; i < list->getRowCount(); ++i) {
            QoCellLayout* cell = row(list, static_cast<int>(i));
            eng::Node* box = cell ? cell->getChildByTag(QoSettingsScrollNode::kSwitchTag) : nullptr;
            // Passes over rows without a switch and rows whose label is not attached, as there is
            // nothing to compare in them. The count after the loop keeps the test from passing
            // with every row skipped.
            if (!box || !cell->getLabel() || !cell->getLabel()->getParent()) continue;
            ++switches;
            const eng::Rect title = cell->getLabel()->getBoundingBox();
            // Strictly less, so a title that just touches its switch fails too. The two checks
            // below hold the title between 0 and the row's own height.
            EXPECT_LT(title.getMaxX(), box->getBoundingBox().getMinX()) << cell->getTitle();
            EXPECT_LE(title.getMaxY(), cell->getContentSize().height) << cell->getTitle();
            EXPECT_GE(title.getMinY(), 0.f) << cell->getTitle();
        }
        EXPECT_GT(switches, 5);
        // Taken off directly, without the closing steps, since only the layout matters here and
        // the next pass shows the home screen at another size.
        panel->removeFromParent();
    }
}

TEST_F(SettingsPanelsTest, ClosingWritesTheSwitchesAndTheHomeScreenFollowsThem) {
    // Row 6 of the root page is "Music on the home screen"; closing by the cross and by the back key.
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        HomeLayer* layer = showHome();
        SettingsNode* panel = openSettings();
        ASSERT_NE(panel, nullptr);
        QoSettingsScrollNode* list = panel->getSettingsList();
        // Read in each pass, because the first one leaves the value turned round: starting from
        // true, the cross leaves false and the back key must bring true again.
        const bool before = current().at("backgroundAudioHomePage").asBool();
        flip(list, 6);
        if (byBackKey) backKey();
        else tap(list->getTitleSprite(false)->getChildByTag(QoNode::kCloseTag));
        advance(0.5f);
        EXPECT_EQ(layer->getChildByTag(HomeLayer::kSettingsPanelTag), nullptr);
        EXPECT_NE(current().at("backgroundAudioHomePage").asBool(), before);
        // The file alone is not enough: the home screen works from the model, so the new value
        // must have arrived there as well.
        EXPECT_NE(VoModel::shared()->getBackgroundAudioHomePage(), before);
        EXPECT_EQ(QoNotification::shared()->getListener(), layer);
        EXPECT_FALSE(layer->isPanelOpen());
    }
}

TEST_F(SettingsPanelsTest, ASwitchedOffLevelIsDimmedAndIgnoresATapOnceThePanelCloses) {
    HomeLayer* layer = showHome();
    SettingsNode* panel = openSettings();
    QoSettingsScrollNode* list = panel->getSettingsList();
    // The child page "Home Screen" (row 15), then its "Level 3" row.
    list->tagDidClick(row(list, 15), 15);
    advance(0.3f);
    // The child page is a view of its own with its own row numbers, so it has to be fetched from
    // the controller before row 3 means "Level 3".
    auto* page = dynamic_cast<QoSettingsScrollNode*>(panel->getScrollController()->getCurrentView());
    ASSERT_NE(page, nullptr);
    // Taps the row itself and not its switch, as flip() does; the file read at the end shows that
    // this switches the level off too.
    tap(row(page, 3));
    backKey();
    advance(0.5f);
    eng::Node* level3 = layer->getChildByTag(HomeLayer::kLevel3Tag);
    // The button is dimmed but still there, so the tap below has a real target to be ignored by.
    EXPECT_EQ(level3->getOpacity(), 100);
    tap(level3);
    // As long as the wait after a level's tap in the popup test, so a game started by mistake
    // would be on stage by now.
    advance(0.8f);
    EXPECT_EQ(home(), layer);
    EXPECT_FALSE(current().at("showLevel3").asBool());
}

TEST_F(SettingsPanelsTest, AResizeKeepsTheChildPageOnShowAtTheNewSize) {
    showHome();
    SettingsNode* panel = openSettings();
    QoSettingsScrollNode* list = panel->getSettingsList();
    list->tagDidClick(row(list, 15), 15);  // "Home Screen"
    advance(0.3f);
    QoScrollNode* page = panel->getScrollController()->getCurrentView();
    // Makes sure that the child page is really open; otherwise the check after the resize could
    // pass on the root page.
    ASSERT_NE(page, list);
    resize(1920, 1080);
    // resize() changes the sizes but posts nothing, so the news is sent by hand. It has to come
    // second, so that whoever hears it finds the new size.
    QoNotification::shared()->notify("FRAMESIZE");
    advance(1.0f);
    // The same pointer as before: the open page is kept and given the new size, where a rebuilt
    // panel would be back on its root page.
    EXPECT_EQ(panel->getScrollController()->getCurrentView(), page);
    EXPECT_EQ(page->getSize(), QoDevice::shared()->getModalTableSize());
    EXPECT_EQ(page->getRowCount(), 9u);
    EXPECT_NE(row(page, 3), nullptr);
}

TEST_F(SettingsPanelsTest, PopupSegmentsStandForTheModelValues) {
    // The segments do not stand in the order of the model values. Letter types run backwards, so
    // 0, 1, 2 sit at segments 2, 1, 0, while layouts swap the first two. The value 7 belongs to no
    // segment and shows the fallback: segment 1 for letters, 2 for layouts.
    const struct {
        int value;
        unsigned letterSegment, layoutSegment;
    } cases[] = {{0, 2, 1}, {1, 1, 0}, {2, 0, 2}, {7, 1, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(OptionPopup::segmentForLetterType(c.value), c.letterSegment) << c.value;
        EXPECT_EQ(OptionPopup::segmentForLayoutType(c.value), c.layoutSegment) << c.value;
    }
    // There and back again for each segment: letter segment 2 gives value 0, which gives segment
    // 2. This also proves that no two segments share a value.
    for (unsigned segment = 0; segment < 3; ++segment) {
        EXPECT_EQ(OptionPopup::segmentForLetterType(OptionPopup::letterTypeForSegment(segment)), segment);
        EXPECT_EQ(OptionPopup::segmentForLayoutType(OptionPopup::layoutTypeForSegment(segment)), segment);
    }
}

TEST_F(SettingsPanelsTest, APlayScreensPopupSetsTheModelOpensMoreSettingsAndClosesByTheBackKey) {
    showHome();
    tap(home()->getChildByTag(HomeLayer::kLevel1Tag));
    advance(0.8f);
    GameLayer* game = onStage<GameLayer>(GameLayer::kLayerTag);
    ASSERT_NE(game, nullptr);
    eng::Node* view = game->getChildByTag(GameLayer::kViewTag);
    // The layer is on stage before this child is there, so the test waits for the node itself and
    // not for a fixed time.
    ASSERT_TRUE(advanceUntil([&] { return view->getChildByTag(18900005) != nullptr; }));
    tap(view->getChildByTag(18900005));
    advance(0.3f);
    auto* popup = dynamic_cast<QoPopupNode*>(view->getChildByTag(18900101));
    ASSERT_NE(popup, nullptr);
    auto* options = dynamic_cast<OptionPopup*>(popup->getScrollController()->getCurrentView());
    ASSERT_NE(options, nullptr);

    VoModel* model = VoModel::shared();
    // The row and the button group inside it carry the same tag, hence the second lookup with
    // kFontRow.
    auto* shapes = dynamic_cast<QoMultiButton*>(row(options, OptionPopup::kFontRow)->getChildByTag(OptionPopup::kFontRow));
    ASSERT_NE(shapes, nullptr);
    tap(shapes->getChildByTag(2));
    // Checked with the popup still open: a letter shape goes into the model at the tap, while the
    // switch flipped further down is looked for in the file after closing.
    EXPECT_EQ(model->getLetterType(), LETTER_CAPITALS);
    tap(row(options, OptionPopup::kFontRow));  // plain rows take no taps
    tap(row(options, OptionPopup::kMoreRow));
    advance(0.3f);
    auto* more = dynamic_cast<QoSettingsScrollNode*>(popup->getScrollController()->getCurrentView());
    ASSERT_NE(more, nullptr);
    // One view means that the settings took the place of the options list and were not stacked on
    // top of it.
    EXPECT_EQ(popup->getScrollController()->getViewCount(), 1u);

    const bool before = current().at("audioWords").asBool();
    flip(more, 2);  // "Say the words"
    // Calls the play screen's own back action. With the popup open it must close only that, which
    // the last check confirms by finding the same game layer.
    PlayScreens::menuBackAction(view);
    advance(0.5f);
    EXPECT_EQ(view->getChildByTag(18900101), nullptr);
    EXPECT_NE(current().at("audioWords").asBool(), before);
    EXPECT_TRUE(QoSound::shared()->isBackgroundPlaying());
    EXPECT_EQ(onStage<GameLayer>(GameLayer::kLayerTag), game);  // the screen stays
}

}  // namespace
}  // namespace screens_test
