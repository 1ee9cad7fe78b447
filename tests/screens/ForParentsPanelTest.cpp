// The home screen's parents button: the For Parents list, its Reports row (the
// users and reports panel, behind its lock), its help page (the shipped page
// with its parts filled in) pushed as a sub-list, and "Email Us" to the build's
// support address, or a toast naming it without a composer, or telling how to
// reach the makers when the build set no address.
#include "HomeFixture.h"
#include "platform/FakeHost.h"
#include "app/AppMapper.h"
#include "engine/ui/ScrollView.h"
#include "model/VoModel.h"
#include "profiles/ProfileScrollMenu.h"
#include "screens/QoForParentNode.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoMessageToast.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoScrollController.h"
#include "toolkit/QoScrollWeb.h"
#include "platform/QoSystemContext.h"

namespace screens_test {
namespace {

// Lets a test switch the host's mail composer on or off between taps. The inherited call log shows
// afterwards whether a mail was started, so one object covers both the sending and the refusing
// path.
class NoComposer : public testing_support::FakeActivity {
public:
    bool canSendEmail() override { return composer; }
    bool composer = true;
};

class ForParentsPanelTest : public HomeFixture {
protected:
    // Swaps the fake activity in once the base fixture has booted the model, so every panel opened
    // by a test asks this one about mail.
    void SetUp() override {
        HomeFixture::SetUp();
        _activity->release();  // held by the RefPtr and, while the test runs, the context
        QoSystemContext::shared()->setActivity(_activity.get());
    }
    void TearDown() override {
        // The context outlives the test while _activity dies with the fixture, so the context lets
        // go of it first.
        QoSystemContext::shared()->setActivity(nullptr);
        HomeFixture::TearDown();
    }
    // Builds a new home screen on every call, so the passes of a loop don't share a panel. The
    // half second lets the tapped panel open; the result is null when no panel of that type
    // carries the tag.
    QoModalNode* open() {
        showHome();
        tap(home()->getChildByTag(HomeLayer::kParentsTag));
        advance(0.5f);
        return dynamic_cast<QoModalNode*>(home()->getChildByTag(HomeLayer::kParentsPanelTag));
    }
    // Pushing or popping a sub-list changes the answer, so tests ask again after each tap instead
    // of keeping an earlier result.
    static QoScrollNode* onShow(QoModalNode* panel) { return panel->getScrollController()->getCurrentView(); }
    // Rows sit in the scroll view under their own index as tag; a child that is no cell gives
    // null.
    static QoCellLayout* row(QoScrollNode* list, unsigned i) {
        return dynamic_cast<QoCellLayout*>(list->getScrollView(false)->getChildByTag(static_cast<int>(i)));
    }
    eng::RefPtr<NoComposer> _activity{new NoComposer};
};

TEST_F(ForParentsPanelTest, OnlyTheHelpRowOpensThePageWithItsPartsFilledIn) {
    QoModalNode* panel = open();
    ASSERT_NE(panel, nullptr);
    auto* list = dynamic_cast<QoForParentNode*>(onShow(panel));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTitle(), "For Parents");
    ASSERT_EQ(list->getRowCount(), 6u);
    // These rows are plain text: after a tap the very same list object must still be on show.
    for (unsigned r : {QoForParentNode::kTopRow, QoForParentNode::kSuggestionRow, QoForParentNode::kClosingRow}) {
        tap(row(list, r));
        advance(0.5f);
        EXPECT_EQ(onShow(panel), list) << r;
    }
    tap(row(list, QoForParentNode::kHelpRow));
    advance(0.5f);
    auto* page = dynamic_cast<QoScrollWeb*>(onShow(panel));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTitle(), "Help");
    const std::string html = page->getHtmlCode();
    EXPECT_EQ(html, AppMapper::localForParentHTMLString());
    // Two empty strings would also pass the comparison above, so the page is checked for content
    // separately.
    EXPECT_FALSE(html.empty());
    EXPECT_EQ(html.find("[["), std::string::npos);  // every placeholder filled
    tap(page->getTitleSprite(false)->getChildByTag(QoNode::kBackTag));
    advance(0.5f);
    // Back must return to the list object that pushed the page, not to a newly built one.
    EXPECT_EQ(onShow(panel), list);
}

TEST_F(ForParentsPanelTest, TheReportsRowOpensTheUsersAndReportsPanelBehindItsLock) {
    for (bool lock : {false, true}) {
        SCOPED_TRACE(lock);
        // Set before the panel opens, so the whole path from the row to the profiles menu runs
        // under this setting.
        VoModel::shared()->setParentsCheckForReports(lock);
        QoModalNode* panel = open();
        ASSERT_NE(panel, nullptr);
        QoCellLayout* reports = row(onShow(panel), QoForParentNode::kReportsRow);
        ASSERT_NE(reports, nullptr);
        EXPECT_EQ(reports->getTitle(), "Reports");
        tap(reports);
        advance(0.5f);
        EXPECT_EQ(home()->getChildByTag(HomeLayer::kParentsPanelTag), nullptr) << "For Parents gave way";
        auto* profiles = dynamic_cast<QoModalNode*>(home()->getChildByTag(HomeLayer::kProfilesPanelTag));
        ASSERT_NE(profiles, nullptr);
        auto* menu = dynamic_cast<ProfileScrollMenu*>(onShow(profiles));
        ASSERT_NE(menu, nullptr);
        // With the lock off the menu opens straight away, with no check-in and no question; with
        // it on both must be there.
        EXPECT_EQ(menu->isInParentCheckin(), lock);
        EXPECT_EQ(menu->getParentCheck() != nullptr, lock) << "the grown-ups' question shows";
        // The profiles panel is closed and given a second to go before the next pass puts up a new
        // home screen.
        profiles->dismiss();
        advance(1.0f);
    }
    // The last pass leaves the lock on in the shared model, so it is switched off again here.
    VoModel::shared()->setParentsCheckForReports(false);
}

TEST_F(ForParentsPanelTest, EmailUsWritesToTheBuildsAddressOrTellsHowToReachTheMakers) {
    const std::string address = AppMapper::supportEmailAddress();
    EXPECT_EQ(address.find(".example"), std::string::npos) << "no made-up address in a build";
    for (bool composer : {true, false}) {
        SCOPED_TRACE(composer);
        _activity->composer = composer;
        // Without this the second pass would still find the mail logged by the first and count it
        // as sent.
        _activity->calls.clear();
        QoModalNode* panel = open();
        ASSERT_NE(panel, nullptr);
        QoScrollNode* list = onShow(panel);
        // The button inside the row carries the same tag as the row itself, hence the constant is
        // used twice.
        tap(row(list, QoForParentNode::kEmailRow)->getChildByTag(static_cast<int>(QoForParentNode::kEmailRow)));
        // Only the last call counts, and it must name the address with nothing after the comma.
        const bool sent = !_activity->calls.empty() &&
                          _activity->calls.back() == "sendAndroidEmail(" + address + ",)";
        EXPECT_EQ(sent, composer && !address.empty());
        QoMessageToast* toast = nullptr;
        // The toast hangs on the running scene, not on the panel, so the scene's children are
        // searched.
        for (eng::Node* child : director()->getRunningScene()->getChildren())
            if (!toast) toast = dynamic_cast<QoMessageToast*>(child);
        // Exactly one of the two must happen: a mail or a toast. With an address and no composer,
        // for instance, sent is false and a toast is required.
        ASSERT_EQ(toast != nullptr, !sent);
        if (toast) {
            EXPECT_NE(toast->getMessage().find(address.empty() ? AppMapper::supportContactText() : address),
                      std::string::npos);
        }
        if (address.empty()) {
            EXPECT_TRUE(_activity->calls.empty()) << "no mailer without an address";
        }
    }
}

}  // namespace
}  // namespace screens_test
