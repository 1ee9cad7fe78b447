// HtmlPageHost: real litehtml layouts of small fixture pages — text laid
// out and wrapped at the width, crisp at a pixel ratio, a link's rectangle,
// a picture from the page's folder, a relative link followed in a view, and a
// page taller than its view drawn headless at its top and, scrolled, its end.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "HtmlPageHost.h"
#include "engine/RunningScene.h"
#include "TempDir.h"
#include "engine/Application.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "LogCapture.h"

namespace {

struct Painted {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    SDL_Color at(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
    /// Rows holding a pixel darker than light grey (text).
    int inkRows() const {
        int rows = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y).r < 128) {
                    ++rows;
                    break;
                }
        return rows;
    }
};

Painted paintAll(eng::ui::WebPage& page) {
    Painted out;
    out.width = page.getWidth();
    out.height = page.getHeight();
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 255);
    page.paint(0, out.height, out.rgba.data());
    return out;
}

const char* const kText =
    "<html><body style='margin:0'><p style='margin:0'>The quick brown fox jumps over the lazy dog, "
    "then runs all the way home across the long green field.</p></body></html>";

class HtmlPageHostTest : public testing_support::RunningScene {
protected:
    void write(const std::string& name, const std::string& text) { std::ofstream(dir.file(name)) << text; }
    HtmlPageHost pages;
    testing_support::TempDir dir;
};

TEST_F(HtmlPageHostTest, TextIsLaidOutAtTheWidthAndWrapsWhenNarrow) {
    auto wide = pages.layout(kText, "", 1000, 1);
    auto narrow = pages.layout(kText, "", 200, 1);
    ASSERT_TRUE(wide && narrow);
    EXPECT_EQ(wide->getWidth(), 1000);
    EXPECT_GT(paintAll(*wide).inkRows(), 8);
    EXPECT_GT(narrow->getHeight(), 3 * wide->getHeight());  // several lines instead of one
    // Twice the pixels per CSS pixel: the same layout, twice as tall in pixels.
    auto sharp = pages.layout(kText, "", 2000, 2);
    ASSERT_TRUE(sharp);
    EXPECT_NEAR(sharp->getHeight(), 2 * wide->getHeight(), 2);
}

TEST_F(HtmlPageHostTest, ALinkAnswersInsideItsRectangleOnly) {
    auto page = pages.layout(
        "<body style='margin:0'><p style='margin:0;font-size:20px'><a href='next.html'>Next page</a></p>"
        "<p style='margin:0;font-size:20px'>plain text</p></body>",
        "", 400, 1);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->linkAt(10, 10), "next.html");
    EXPECT_EQ(page->linkAt(10, 35), "");   // the second line
    EXPECT_EQ(page->linkAt(390, 10), "");  // right of the link text
    const Painted painted = paintAll(*page);
    bool blue = false;  // links show in the link colour
    for (int x = 0; x < 100 && !blue; ++x) blue = painted.at(x, 12).b > 150 && painted.at(x, 12).r < 100;
    EXPECT_TRUE(blue);
}

TEST_F(HtmlPageHostTest, PicturesComeFromThePageFolderOnly) {
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    std::filesystem::create_directories(dir.file("page"));
    ASSERT_EQ(IMG_SavePNG(red, dir.file("page/red.png").c_str()), 0);
    ASSERT_EQ(IMG_SavePNG(red, dir.file("red.png").c_str()), 0);  // beside the page's folder, not in it
    SDL_FreeSurface(red);
    LogCapture log;
    auto page = pages.layout(
        "<body style='margin:0'><img src='red.png' width='40' height='40'>"
        "<img src='http://example.com/x.png' width='40' height='40'>"
        "<img src='../red.png' width='40' height='40'></body>",
        dir.file("page/"), 200, 2);
    ASSERT_TRUE(page);
    const Painted painted = paintAll(*page);
    const SDL_Color inside = painted.at(60, 60);  // 40 CSS px at 2 pixels each
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(painted.at(100, 60).r, 255);  // no picture fetched for the address: page white
    EXPECT_EQ(painted.at(100, 60).g, 255);
    EXPECT_TRUE(log.has("http://example.com/x.png"));
    EXPECT_EQ(painted.at(180, 60).g, 255);  // nor from the folder above
    EXPECT_TRUE(log.has("\"../red.png\" is not a picture beside the page"));
}

// Each table inside another roughly triples the layout time: past the limit the page is not laid
// out, and a notice stands in, so a parent sees why nothing else shows.
TEST_F(HtmlPageHostTest, TablesNestedTooDeepShowANoticeInsteadOfHoldingTheScreen) {
    auto nested = [](int depth, bool closed) {
        std::string html;
        for (int i = 0; i < depth; ++i) html += "<table border='1'><tr><th>a</th><td>";
        html += "deepest";
        for (int i = 0; closed && i < depth; ++i) html += "</td></tr></table>";
        return html;
    };
    {
        LogCapture log;
        auto page = pages.layout(nested(8, true), "", 300, 1);
        ASSERT_TRUE(page);
        EXPECT_FALSE(log.has("tables nest"));
    }
    for (const bool closed : {true, false}) {
        LogCapture log;
        auto page = pages.layout(nested(20, closed), "", 300, 1);
        ASSERT_TRUE(page) << "closed " << closed;
        EXPECT_TRUE(log.has("tables nest 20 deep")) << "closed " << closed;
        EXPECT_GT(paintAll(*page).inkRows(), 4) << "the notice is written on the page";
    }
}

// Found by fuzzing: 20,000 nested elements held the screen for a minute and then overflowed the stack
// in litehtml, 20,000 list items took seconds. Such pages never reach it: the notice stands in.
TEST_F(HtmlPageHostTest, PagesPastTheBoundsShowANoticeWithoutBeingParsed) {
    auto repeated = [](const std::string& part, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += part;
        return text;
    };
    const struct {
        const char* name;
        std::string html;
        const char* logged;
    } cases[] = {
        {"20,000 nested elements", repeated("<div>", 20000) + "deep" + repeated("</div>", 20000), "nest more than"},
        {"20,000 nested, never closed", repeated("<span>", 20000) + "deep", "nest more than"},
        {"20,000 list items", "<ul>" + repeated("<li>item</li>", 20000) + "</ul>", "more than 4000 elements"},
        {"a megabyte of text", "<p>" + std::string(1 << 20, 'a') + "</p>", "bytes (at most"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto page = pages.layout(c.html, "", 300, 1);
        ASSERT_TRUE(page) << c.name;
        EXPECT_TRUE(log.has(c.logged)) << c.name << ": " << log.text();
        EXPECT_GT(paintAll(*page).inkRows(), 4) << c.name << ": the notice is written on the page";
    }
}

// The view paints a whole page at once: however tall a page says it is, it is cut at a height whose
// pictures fit in memory, and its top still paints.
TEST_F(HtmlPageHostTest, AnEndlessPageIsCutAtAHeightThatFitsInMemory) {
    LogCapture log;
    auto page = pages.layout("<p>top</p><div style='height:100000000px'></div><p>end</p>", "", 300, 2);
    ASSERT_TRUE(page);
    EXPECT_LE(page->getHeight(), HtmlPageHost::kMaxPageHeightPx);
    EXPECT_GT(page->getHeight(), 1000);
    EXPECT_TRUE(log.has("pixels high"));
    std::vector<std::uint8_t> band(static_cast<std::size_t>(page->getWidth()) * 64 * 4, 255);
    page->paint(0, 64, band.data());
    EXPECT_TRUE(std::any_of(band.begin(), band.end(), [](std::uint8_t v) { return v < 128; })) << "the top is written";
    page->paint(page->getHeight() - 64, 64, band.data());  // the last band of the cut page paints too
}

TEST_F(HtmlPageHostTest, ATappedRelativeLinkLoadsBesideThePage) {
    eng::ui::WebView::setPageHost(&pages);
    write("first.html", "<body style='margin:0'><p style='margin:0;font-size:30px'><a href='second.html#top'>Go on</a></p></body>");
    write("second.html", "<body style='margin:0'>" + std::string(40, 'x') + "<p>second</p><p>page</p><p>here</p></body>");
    eng::ui::WebView* view = eng::ui::WebView::create();
    view->setContentSize(eng::Size(300, 200));
    view->setPosition(0, 0);
    scene->addChild(view);
    std::vector<std::string> asked;
    view->setOnShouldStartLoading([&](eng::ui::WebView*, const std::string& address) {
        asked.push_back(address);
        return true;
    });
    view->loadFile(dir.file("first.html"));
    ASSERT_TRUE(view->hasPage());
    const float firstHeight = view->getPageSize().height;
    auto* input = eng::Director::getInstance()->getEventDispatcher();
    input->handleTouchesBegan({1}, {eng::Vec2(20, 185)});  // 15 units below the top edge
    input->handleTouchesEnded({1}, {eng::Vec2(20, 185)});
    ASSERT_EQ(asked, std::vector<std::string>{"second.html#top"});
    EXPECT_GT(view->getPageSize().height, firstHeight);
    EXPECT_EQ(view->getBaseFolder(), dir.path());
    eng::ui::WebView::setPageHost(nullptr);
}

// A view drawn by the headless software renderer, read back from its PNG.
class DesktopWebViewDrawTest : public ::testing::Test {
protected:
    struct Delegate : eng::ApplicationDelegate {
        bool applicationDidFinishLaunching() override {
            eng::Director::getInstance()->runWithScene(eng::Scene::create());
            return true;
        }
    };
    void SetUp() override {
        eng::Director::getInstance()->reset();
        eng::ui::WebView::setPageHost(&pages);
        eng::Application::Config config;
        config.headless = true;
        ASSERT_TRUE(app.setUp(&delegate, config));
    }
    void TearDown() override {
        eng::ui::WebView::setPageHost(nullptr);
        app.tearDown();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::main().drain();
    }
    /// Draws a frame; counts the pixels of a colour inside `area` (design units, y up).
    int countPixels(const eng::Rect& area, SDL_Color colour) {
        if (!app.step()) return -1;
        const std::string png = dir.file("frame.png");
        if (!app.renderToPNG(png)) return -1;
        SDL_Surface* loaded = IMG_Load(png.c_str());
        SDL_Surface* shot = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        if (!shot) return -1;
        int count = 0;
        for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y)
            for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
                const auto* p = static_cast<const Uint8*>(shot->pixels) + (shot->h - 1 - y) * shot->pitch + x * 4;
                count += std::abs(p[0] - colour.r) < 60 && std::abs(p[1] - colour.g) < 60 && std::abs(p[2] - colour.b) < 60;
            }
        SDL_FreeSurface(shot);
        return count;
    }

    HtmlPageHost pages;
    testing_support::TempDir dir;
    eng::Application app;
    Delegate delegate;
};

TEST_F(DesktopWebViewDrawTest, APageTallerThanItsViewShowsItsTopThenItsEndWhenScrolled) {
    // Red text first, blue text last, more than one texture strip apart.
    const std::string html =
        "<body style='margin:0;font-size:40px'><p style='margin:0;color:#f00'>Top of the page</p>"
        "<div style='height:2500px'></div><p style='margin:0;color:#00f'>End of the page</p></body>";
    const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    const eng::Rect area(100, 100, 400, 300);
    eng::ui::WebView* view = eng::ui::WebView::create();
    view->setContentSize(area.size);
    view->setPosition(area.origin);
    eng::Director::getInstance()->getRunningScene()->addChild(view);
    view->loadHTMLString(html);
    ASSERT_TRUE(view->hasPage());
    ASSERT_GT(view->getPageSize().height, 2048 + area.size.height);
    EXPECT_GT(countPixels(area, red), 50);
    EXPECT_EQ(countPixels(area, blue), 0);
    eng::Director::getInstance()->getEventDispatcher()->handleScroll(area.origin + eng::Vec2(200, 150),
                                                                     eng::Vec2(0, 10000));
    EXPECT_EQ(view->getScrolledPercentVertical(), 100);
    EXPECT_EQ(countPixels(area, red), 0);
    EXPECT_GT(countPixels(area, blue), 50);
}

}  // namespace
