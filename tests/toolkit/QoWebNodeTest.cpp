// QoWebNode over a fake page host and a fake host activity: what a page node
// loads (local file, HTML text, a remote address that goes to the browser) and
// what each kind of tapped link does to the host and to the page on show.
#include <gtest/gtest.h>

#include "WebFixture.h"
#include "LogCapture.h"
#include "toolkit/QoWebNode.h"

namespace {

// Each test creates a page node, adds it to the scene and then compares two records: the layouts
// the fake page host was asked for, with their HTML, base folder and scale, and the calls made to
// the activity, less the online checks. Links are tried both by asking the node directly whether a
// load may start and by a real tap on the page. A link handed to the host or refused leaves the
// page as it is.
class QoWebNodeTest : public toolkit_test::WebFixture {
protected:
    QoWebNode* show(QoWebNode* node) {
        EXPECT_NE(node, nullptr);
        scene->addChild(node);
        return node;
    }

    const eng::Size size{400, 300};
};

TEST_F(QoWebNodeTest, ALocalPageShowsWithItsFolderAndNoAddressOpensNothing) {
    QoWebNode* node = show(QoWebNode::create(size, "", dir.file("help.html")));
    EXPECT_EQ(node->getLocalPath(), dir.file("help.html"));
    ASSERT_EQ(pages.layouts.size(), 1u);
    EXPECT_EQ(pages.layouts[0].html, "<p>help</p>");
    // The base folder is the one the file lies in, so that relative links on the page resolve
    // beside it.
    EXPECT_EQ(pages.layouts[0].baseFolder, dir.path());
    EXPECT_EQ(node->getWebView()->getContentSize(), size);
    // Body text of 16 CSS pixels at the size of the panel's rows.
    EXPECT_FLOAT_EQ(pages.layouts[0].ratio * 16, QoDevice::shared()->getFontSize());
    EXPECT_TRUE(hostCalls().empty());  // online, but there is no address
}

TEST_F(QoWebNodeTest, AnAddressGoesToTheBrowserAndThePanelShowsTheLocalPage) {
    const struct {
        bool online, browser;
        std::vector<std::string> calls;
        const char* logged;
    } cases[] = {
        {true, true, {"openIntentUrl(https://example.com/help)"}, nullptr},
        {true, false, {"openIntentUrl(https://example.com/help)"}, "no browser"},
        {false, true, {}, "offline"},
    };
    // Whatever becomes of the address, the local page is shown. Online, the browser is asked, and
    // a failure to open is logged; offline, it is not asked at all.
    for (const auto& c : cases) {
        activity->online = c.online;
        activity->opensAddresses = c.browser;
        // The activity and the page host are shared by the cases and keep adding to their records,
        // so both are emptied before a node is created.
        activity->calls.clear();
        pages.layouts.clear();
        // Made anew for each case, so that a line logged by an earlier one cannot satisfy the
        // check.
        LogCapture log;
        QoWebNode* node = show(QoWebNode::create(size, "https://example.com/help", dir.file("help.html")));
        EXPECT_EQ(hostCalls(), c.calls);
        ASSERT_EQ(pages.layouts.size(), 1u);
        EXPECT_EQ(pages.layouts[0].html, "<p>help</p>");
        // A null entry means that the log is not looked at, not that it has to be empty.
        if (c.logged) {
            EXPECT_TRUE(log.has(c.logged)) << c.logged;
        }
        node->removeFromParent();
    }
}

TEST_F(QoWebNodeTest, HtmlTextResolvesBesideTheShippedPagesAndAMissingPageIsBlank) {
    show(QoWebNode::createWithHtml(size, "<h1>parents</h1>"));
    ASSERT_EQ(pages.layouts.size(), 1u);
    EXPECT_EQ(pages.layouts[0].html, "<h1>parents</h1>");
    // HTML text has no file of its own, so the folder of the shipped pages serves as its base.
    EXPECT_EQ(pages.layouts[0].baseFolder, eng::FileUtils::getInstance().getAssetRoot() + "/" + QoWebNode::kPagesFolder);
    LogCapture log;
    QoWebNode* missing = show(QoWebNode::create(size, "", "base/html/none.html"));
    EXPECT_FALSE(missing->getWebView()->hasPage());
    EXPECT_TRUE(log.has("loadUrl: no file found base/html/none.html"));
}

TEST_F(QoWebNodeTest, EachLinkDoesWhatItsSchemeAllowsAndThePageStays) {
    QoWebNode* node = show(QoWebNode::create(size, "", dir.file("help.html")));
    // The start of the link decides: an https address with "mailto:" in its query still goes to
    // the browser. For a mail link the part from the "?" on is dropped, and the host is asked for
    // the country before the mail is sent. Script, file, data and empty links are refused with a
    // log line and no host call, while a relative name may load in the panel.
    const struct {
        const char* link;
        bool loads;
        std::vector<std::string> calls;
        const char* logged;
    } cases[] = {
        {"mailto:help@example.com?subject=hi", false, {"getUserCountry()", "sendAndroidEmail(help@example.com,)"}, nullptr},
        {"https://example.com/?q=mailto:x@y", false, {"openIntentUrl(https://example.com/?q=mailto:x@y)"}, nullptr},
        {"market://details?id=tamsel", false, {"openIntentUrl(market://details?id=tamsel)"}, nullptr},
        {"javascript:alert(1)", false, {}, "refused the link \"javascript:alert(1)\""},
        {"file:///etc/passwd", false, {}, "refused"},
        {"data:text/html,x", false, {}, "refused"},
        {"", false, {}, "refused"},
        {"policy-en.html", true, {}, nullptr},
    };
    for (const auto& c : cases) {
        activity->calls.clear();
        LogCapture log;
        EXPECT_EQ(node->onWebViewShouldStartLoading(node->getWebView(), c.link), c.loads) << c.link;
        EXPECT_EQ(hostCalls(), c.calls) << c.link;
        if (c.logged) {
            EXPECT_TRUE(log.has(c.logged)) << c.link;
        }
    }
}

TEST_F(QoWebNodeTest, ATappedWebLinkOpensTheBrowserAndThePageStays) {
    pages.link = "https://example.com/more";
    QoWebNode* node = show(QoWebNode::create(size, "", dir.file("help.html")));
    node->setPosition(100, 100);
    // The page is 300 tall and stands at y = 100, so its upper edge is at 400 and the touch falls
    // 10 below it.
    tap({150, 390});  // the link band at the top of the page
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"openIntentUrl(https://example.com/more)"});
    // No second layout, so the page was neither reloaded nor replaced by the address.
    EXPECT_EQ(pages.layouts.size(), 1u);
    EXPECT_TRUE(node->getWebView()->hasPage());
}

}  // namespace
