// Scene hosting both ways: a game button hands over to a game layer (the model
// set, the notifications released), and the back key brings a new home screen.
#include "HomeFixture.h"
#include "platform/QoNotification.h"
#include "screens/GameLayer.h"

namespace screens_test {
namespace {

// These tests press home screen buttons, or call the layer directly, and then look at which layer
// is on stage and what the shared model holds. A press taps the button and advances time past the
// slide, so the checks see the settled scene. Since the model is shared, tests set the fields they
// care about before the action.
class HostingTest : public HomeFixture {
protected:
    GameLayer* game() { return onStage<GameLayer>(GameLayer::kLayerTag); }
    /// Taps the button of tag and lets the slide finish.
    void press(int tag) {
        tap(home()->getChildByTag(tag));
        advance(0.8f);
    }
};

TEST_F(HostingTest, LevelOneAndThreeStartAOneWordGameAtOnce) {
    const std::pair<int, VoLevel> cases[] = {{HomeLayer::kLevel1Tag, LEVEL_1}, {HomeLayer::kLevel3Tag, LEVEL_3}};
    for (const auto& [tag, level] : cases) {
        SCOPED_TRACE(tag);
        VoModel* model = VoModel::shared();
        // Both flags start opposite to the values expected below, so the checks pass only if the
        // button really sets them. This is repeated for each case because the first game leaves
        // them changed.
        model->setForceOneWord(false);
        model->setUseTheme(true);
        showHome();
        press(tag);
        ASSERT_NE(game(), nullptr);
        EXPECT_TRUE(model->getForceOneWord());
        EXPECT_FALSE(model->getUseTheme());
        EXPECT_FALSE(model->getUsePhonicGroup());
        EXPECT_EQ(model->getLevel(), level);
        EXPECT_NE(game()->getChildByTag(GameLayer::kViewTag), nullptr);
    }
}

TEST_F(HostingTest, HandOverReleasesTheNotificationsAndBackReturnsHome) {
    HomeLayer* first = showHome();
    press(HomeLayer::kLevel1Tag);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(home(), nullptr);

    backKey();
    advance(0.8f);
    ASSERT_NE(home(), nullptr);
    // A different pointer shows that back built a new home layer and did not bring the old one
    // back.
    EXPECT_NE(home(), first);
    EXPECT_EQ(game(), nullptr);
    EXPECT_EQ(QoNotification::shared()->getListener(), home());
    EXPECT_EQ(VoModel::shared()->getSceneType(), SCENE_HOME);
}

TEST_F(HostingTest, TheAlphabetButtonHostsWithoutChangingTheGame) {
    VoModel* model = VoModel::shared();
    // Level 4 and the cleared flag act as markers: a button that started a one-word game would
    // overwrite them.
    model->setLevel(LEVEL_4);
    model->setForceOneWord(false);
    showHome();
    press(HomeLayer::kAlphabetTag);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(game()->getChildByTag(GameLayer::kViewTag), nullptr) << "the alphabet screen";
    EXPECT_EQ(model->getLevel(), LEVEL_4);
    EXPECT_FALSE(model->getForceOneWord());
}

TEST_F(HostingTest, AThemeByItsDisplayNameStartsAThemeGameAndAnUnknownOneNothing) {
    VoModel* model = VoModel::shared();
    ASSERT_FALSE(model->getLocalizedThemes().empty());
    HomeLayer* layer = showHome();
    layer->themeSelected("no such theme (0)");
    // The wait is as long as for a real hand-over, so a game started by mistake would be on stage
    // by now.
    advance(0.8f);
    EXPECT_EQ(home(), layer);

    // The two flags are reversed from the expected result, which shows that picking a theme
    // switches the phonic group off as well as the theme on.
    model->setUseTheme(false);
    model->setUsePhonicGroup(true);
    layer->themeSelected(model->getLocalizedThemes().front());
    advance(0.8f);
    EXPECT_NE(game(), nullptr);
    EXPECT_TRUE(model->getUseTheme());
    EXPECT_FALSE(model->getUsePhonicGroup());
}

TEST_F(HostingTest, PanelButtonsNotBuiltYetLeaveTheHomeScreenAsItIs) {
    HomeLayer* layer = showHome();
    for (int tag : {HomeLayer::kFocusTag}) {
        press(tag);
        EXPECT_EQ(home(), layer) << tag;
        EXPECT_FALSE(layer->isPanelOpen()) << tag;
        // Still being the listener shows that the screen did not begin a hand-over, which would
        // have released the notifications.
        EXPECT_EQ(QoNotification::shared()->getListener(), layer) << tag;
    }
}

}  // namespace
}  // namespace screens_test
