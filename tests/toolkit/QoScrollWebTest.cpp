// QoScrollWeb in a modal table over a fake page host: the page fills the
// list, HTML text wins, the browser opens once, back returns from a missing
// page, and a resize keeps the page on show (scrolled as far) at the new size.
#include <cmath>

#include <gtest/gtest.h>

#include "WebFixture.h"
#include "engine/ui/ScrollView.h"
#include "LogCapture.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoScrollController.h"
#include "toolkit/QoScrollWeb.h"
#include "toolkit/QoWebNode.h"

namespace {

// Before a test, a modal table is opened and its scroll controller is given a main list, father.
// Tests then push a web page over that list as a sub view, built from HTML text or from an address
// plus a local file. What happened is read from two records, the layouts kept by the fake page
// host and the calls kept by the fake activity, and from the view the controller has current.
class QoScrollWebTest : public toolkit_test::WebFixture {
protected:
    void SetUp() override {
        // Must come first: it makes the scene, the page host and the activity that the steps below
        // rely on.
        WebFixture::SetUp();
        modal = QoModalNode::create("", false);
        scene->addChild(modal, 6000);
        advance(0.3f);
        controller = modal->getScrollController();
        father = QoScrollNode::createMainViewWithType(size(), QO_Scroll_Main, "Settings", false);
        controller->addMainViewAndSubHide(father, false);
    }
    eng::Size size() const { return QoDevice::shared()->getModalTableSize(); }
    QoScrollWeb* push(QoScrollWeb* page) {
        EXPECT_NE(page, nullptr);
        // The back button later has to land on this same list, so the page is tied to it before
        // the controller takes the page.
        page->setScrollFather(father);
        controller->addSubView(page);
        advance(0.3f);
        return page;
    }
    QoScrollWeb* localPage(const std::string& url, const std::string& file) {
        return push(QoScrollWeb::createSubViewWithType(size(), QO_Scroll_Sub, "About", false, 7, url, file));
    }

    QoModalNode* modal = nullptr;
    QoScrollController* controller = nullptr;
    QoScrollNode* father = nullptr;
};

TEST_F(QoScrollWebTest, HtmlTextWinsAndThePageFillsTheList) {
    QoScrollWeb* web = push(QoScrollWeb::createScrollWebWithCode(size(), QO_Scroll_Sub, "Help", false, 1, "<p>code</p>"));
    EXPECT_EQ(web->getRowCount(), 1u);
    EXPECT_EQ(web->getRowIndex(), 1u);
    ASSERT_EQ(pages.layouts.size(), 1u);
    EXPECT_EQ(pages.layouts[0].html, "<p>code</p>");
    QoWebNode* node = web->getWebNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getTag(), QoScrollWeb::kWebNodeTag);
    eng::ui::ScrollView* list = web->getScrollView(false);
    EXPECT_FLOAT_EQ(node->getContentSize().height, list->getContentSize().height);
    EXPECT_FLOAT_EQ(node->getContentSize().width, list->getContentSize().width - 4);
    // The local point (0, height) is the upper left corner, since y grows upwards. World space
    // lets two nodes with different parents be compared.
    auto topOf = [](eng::Node* n) { return n->convertToWorldSpace({0, n->getContentSize().height}).y; };
    EXPECT_FLOAT_EQ(topOf(node), topOf(list));  // the page starts at the top of the list
    EXPECT_EQ(controller->getCurrentView(), web);
}

TEST_F(QoScrollWebTest, AMissingPageIsBlankAndBackReturnsToTheList) {
    LogCapture log;
    // With no address and no such file the node is still created, just without a page, which is
    // why push() can insist on a non-null result.
    QoScrollWeb* web = localPage("", "base/html/none.html");
    EXPECT_FALSE(web->getWebNode()->getWebView()->hasPage());
    EXPECT_TRUE(log.has("no file found"));
    tap(centreOf(web->getTitleSprite(false)->getChildByTag(QoNode::kBackTag)));
    advance(0.3f);
    EXPECT_EQ(controller->getCurrentView(), father);
}

TEST_F(QoScrollWebTest, AResizeKeepsThePageOnShowAndOpensTheBrowserOnce) {
    // A relative name, so the tapped link loads inside the panel instead of going to the browser.
    pages.link = "more.html";
    QoScrollWeb* web = localPage("https://example.com/help", dir.file("help.html"));
    EXPECT_EQ(activity->calls, (std::vector<std::string>{"isOnline()", "openIntentUrl(https://example.com/help)"}));
    const eng::Vec2 top = web->getWebNode()->getWebView()->convertToWorldSpace(
        {20, web->getWebNode()->getWebView()->getContentSize().height - 10});
    tap(top);  // the link band: the parent reads another page
    ASSERT_EQ(pages.layouts.size(), 2u);
    web->getWebNode()->getWebView()->jumpToPercentVertical(40);

    // The scene that holds the modal table is replaced by window(), so this extra reference keeps
    // the table alive until the new scene has added it.
    modal->retain();  // across the new director of the new window
    window(1920, 1080);
    scene->addChild(modal, 6000);
    modal->release();
    modal->resetDraw();
    EXPECT_EQ(controller->getCurrentView(), web);
    // Looked up again after the redraw, so the checks read the view now on show and not one from
    // before the resize.
    eng::ui::WebView* view = web->getWebNode()->getWebView();
    EXPECT_FLOAT_EQ(view->getContentSize().height, web->getScrollView(false)->getContentSize().height);
    // The page reached through the link has to come back, not the help.html the node was created
    // with.
    EXPECT_EQ(pages.layouts.back().html, "<p>more</p>");
    EXPECT_EQ(pages.layouts.back().widthPx, static_cast<int>(std::lround(view->getContentSize().width *
                                                                         eng::Director::getInstance()->getFrameScale())));
    EXPECT_NEAR(view->getScrolledPercentVertical(), 40, 0.5);
    // Still the one online check and the one opening from the creation of the page; the redraw
    // repeats neither.
    EXPECT_EQ(activity->calls.size(), 2u);  // no second browser window
}

}  // namespace
