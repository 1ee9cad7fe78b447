// WebView over a fake page host: blank without a host, layouts only on load
// and on a new width, taps against drags, the should-start answer, and
// addresses that must not load.
#include <fstream>

#include <gtest/gtest.h>

#include "FakeWebPages.h"
#include "WidgetInput.h"
#include "LogCapture.h"

using namespace eng;
using namespace eng::ui;

namespace {

class WebViewTest : public testing_support::WidgetScene {
protected:
    // A 300 × 200 view at the origin of a 1024 × 768 scene at one pixel per unit.
    void SetUp() override {
        WidgetScene::SetUp();
        WebView::setPageHost(&pages);
        view = WebView::create();
        view->setContentSize(Size(300, 200));
        scene->addChild(view);
        view->setOnShouldStartLoading([this](WebView*, const std::string& address) {
            asked.push_back(address);
            return allow;
        });
    }
    void TearDown() override {
        WebView::setPageHost(nullptr);
        WidgetScene::TearDown();
    }
    void page(const std::string& name, const std::string& html = "<p>page</p>") {
        std::ofstream(dir.file(name)) << html;
    }

    testing_support::FakeWebPages pages;
    WebView* view = nullptr;
    std::vector<std::string> asked;
    bool allow = true;
};

TEST_F(WebViewTest, WithoutAHostThePageStaysBlankWithOneLogLine) {
    WebView::setPageHost(nullptr);
    LogCapture log;
    view->loadHTMLString("<p>hello</p>");
    advance(1.0f / 60, 3);
    EXPECT_FALSE(view->hasPage());
    const std::string text = log.text();
    EXPECT_NE(text.find("no page host"), std::string::npos);
    EXPECT_EQ(text.find("no page host"), text.rfind("no page host"));  // once, not per frame
}

TEST_F(WebViewTest, LaysOutOnLoadAndOnANewWidthOnly) {
    view->loadHTMLString("<p>hello</p>", dir.path());
    advance(1.0f / 60, 5);
    ASSERT_EQ(pages.layouts.size(), 1u);
    EXPECT_EQ(pages.layouts[0].widthPx, 300);
    EXPECT_EQ(pages.layouts[0].baseFolder, dir.path());
    EXPECT_EQ(view->getPageSize(), Size(300, 1000));
    view->jumpToPercentVertical(50);
    view->setContentSize(Size(600, 400));  // a resize keeps the page, laid out anew, at the same share
    ASSERT_EQ(pages.layouts.size(), 2u);
    EXPECT_EQ(pages.layouts[1].widthPx, 600);
    EXPECT_TRUE(view->hasPage());
    EXPECT_NEAR(view->getScrolledPercentVertical(), 50, 0.5);
    view->setContentSize(Size(600, 300));  // a new height alone lays nothing out
    EXPECT_EQ(pages.layouts.size(), 2u);
}

TEST_F(WebViewTest, APageIsLaidOutAtTheWindowsPixelsPerUnit) {
    Director::getInstance()->setFrameSize(2048, 1536);  // two pixels per design unit
    view->loadHTMLString("<p>hello</p>");
    ASSERT_EQ(pages.layouts.size(), 1u);
    EXPECT_EQ(pages.layouts[0].widthPx, 600);
    EXPECT_FLOAT_EQ(pages.layouts[0].ratio, 2);
    EXPECT_EQ(view->getPageSize(), Size(300, 1000));  // design units whatever the pixels
    view->setPageScale(1.5f);  // bigger text: the same pixels hold fewer CSS pixels
    ASSERT_EQ(pages.layouts.size(), 2u);
    EXPECT_EQ(pages.layouts[1].widthPx, 600);
    EXPECT_FLOAT_EQ(pages.layouts[1].ratio, 3);
    EXPECT_EQ(view->getPageSize(), Size(300, 1500));
    pages.layouts.clear();
    view->setPageScale(1);
    Director::getInstance()->setFrameSize(1024, 768);  // the window shrinks: laid out again when next drawn
    advance(1.0f / 60);
    ASSERT_EQ(pages.layouts.size(), 2u);
    EXPECT_EQ(pages.layouts[1].widthPx, 300);
}

TEST_F(WebViewTest, ATapOnALinkAsksFirstAndADragDoesNot) {
    page("a.html");
    page("next.html", "<p>next</p>");
    view->loadFile(dir.file("a.html"));
    // The top 40 units of the page are the link; the view's top edge is at y = 200.
    down(20, 190);
    move(20, 150);
    move(20, 120);
    up(20, 120);
    EXPECT_TRUE(asked.empty());
    advance(0.1f, 10);  // the page bounces back
    allow = false;
    down(20, 190);
    up(20, 190);
    ASSERT_EQ(asked, std::vector<std::string>{"next.html"});
    EXPECT_EQ(pages.layouts.size(), 1u);  // refused: the page stays
    allow = true;
    down(20, 190);
    up(20, 190);
    ASSERT_EQ(pages.layouts.size(), 2u);
    EXPECT_EQ(pages.layouts[1].html, "<p>next</p>");
    down(20, 100);  // below the link
    up(20, 100);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(WebViewTest, AddressesThatAreNotLocalPagesLeaveThePageOnShow) {
    page("a.html");
    view->loadFile(dir.file("a.html"));
    std::vector<std::string> failed;
    view->setOnDidFailLoading([&](WebView*, const std::string& address) { failed.push_back(address); });
    LogCapture log;
    for (const char* address : {"https://example.com/", "javascript:alert(1)", "missing.html", "/etc/passwd", "#top"})
        view->loadURL(address);
    EXPECT_EQ(failed.size(), 5u);
    EXPECT_EQ(pages.layouts.size(), 1u);
    EXPECT_TRUE(view->hasPage());
    EXPECT_TRUE(log.has("missing.html"));
}

TEST_F(WebViewTest, AMissingFileIsBlank) {
    LogCapture log;
    view->loadFile(dir.file("none.html"));
    EXPECT_FALSE(view->hasPage());
    EXPECT_TRUE(pages.layouts.empty());
    EXPECT_TRUE(log.has("none.html"));
}

TEST_F(WebViewTest, TheWheelScrollsThePageUnderThePointer) {
    view->loadHTMLString("<p>long</p>");
    const float top = view->getInnerContainerPosition().y;
    input()->handleScroll(Vec2(150, 100), Vec2(0, 120));  // wheel down: the page moves up
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, top + 120);
    input()->handleScroll(Vec2(500, 100), Vec2(0, 120));  // beside the view
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, top + 120);
    input()->handleScroll(Vec2(150, 100), Vec2(0, -5000));  // clamped at the top, no bounce
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, top);
}

}  // namespace
