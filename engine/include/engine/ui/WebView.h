// WebView: a scroll view that shows one HTML page, laid out at the view's width
// by the page host a platform installs (the engine itself parses no HTML and
// fetches nothing). A drag, the wheel or a two-finger swipe scrolls the page; a
// tap on a link asks the should-start callback, then follows relative links to
// local files.
//
//   WebView::setPageHost(host)       the platform's page layout (not owned); none: pages stay blank
//   WebView::schemeOf(address)       "http", "mailto", … or "" for a relative address
//   WebView::leavesPageFolder(path)  an absolute path or one with a ".." step
//   create()                         an empty white view, autoreleased
//   loadHTMLString(html, folder)     shows HTML text; pictures and relative links resolve in folder
//   loadFile(path)                   shows a local HTML file; missing: blank (logged)
//   loadURL(address)                 a relative address loads beside the current page;
//                                    anything with a scheme is refused (logged)
//   setPageScale(units)              design units per CSS pixel (1 by default): the page's text size
//   setOnShouldStartLoading / setOnDidFinishLoading / setOnDidFailLoading
//   hasPage, getPageSize (design units), getAddress, getBaseFolder, linkAt(world point)
//
// Pages are laid out when loaded and again when the view's width in pixels
// changes (window resize), never per frame; the picture is kept as textures.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/ScrollView.h"

namespace eng {
namespace ui {

/// One laid-out page, made by a WebPageHost. Coordinates are the page's pixels, top-left origin.
class WebPage {
public:
    virtual ~WebPage() = default;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// Paints rows [top, top + rows) as straight RGBA8 (getWidth() × rows, top row first)
    /// over rgba, which arrives opaque white.
    virtual void paint(int top, int rows, std::uint8_t* rgba) = 0;
    /// The address of the link under a pixel, "" when there is none.
    virtual std::string linkAt(int x, int y) = 0;
};

/// What a platform fills in to lay pages out.
class WebPageHost {
public:
    virtual ~WebPageHost() = default;
    /// Lays html out widthPx pixels wide at pixelsPerUnit pixels per CSS pixel; pictures
    /// resolve in baseFolder ("" for none). Null (logged) when it cannot.
    virtual std::unique_ptr<WebPage> layout(const std::string& html, const std::string& baseFolder, int widthPx,
                                            float pixelsPerUnit) = 0;
};

class WebView : public ScrollView {
public:
    /// Answers whether the view may load the address of a tapped link.
    using ShouldStartLoading = std::function<bool(WebView* view, const std::string& address)>;
    using LoadingEvent = std::function<void(WebView* view, const std::string& address)>;

    /// The URI scheme an address starts with, lower-cased ("http", "file"; "" for a relative address).
    static std::string schemeOf(const std::string& address);
    /// True when a relative path could reach outside the page's folder (absolute, or a ".." step).
    static bool leavesPageFolder(const std::string& path);

    /// Installs the page host for every view (not owned; null removes it).
    static void setPageHost(WebPageHost* host);
    static WebPageHost* getPageHost();

    /// An empty white view, autoreleased.
    static WebView* create();
    bool init() override;

    /// Shows HTML text; pictures and relative links resolve in baseFolder.
    void loadHTMLString(const std::string& html, const std::string& baseFolder = "");
    /// Shows a local HTML file (its folder is the base); a missing file leaves the view blank.
    void loadFile(const std::string& path);
    /// A relative address (its "#…" and "?…" dropped) loads from the current page's folder;
    /// an address with a scheme is not fetched: logged, the page stays.
    void loadURL(const std::string& address);

    /// Design units per CSS pixel (above 0): a page is laid out at width ÷ scale CSS pixels.
    /// A new scale lays the page out again.
    void setPageScale(float unitsPerCssPixel);
    float getPageScale() const { return _pageScale; }

    void setOnShouldStartLoading(ShouldStartLoading cb) { _shouldStart = std::move(cb); }
    void setOnDidFinishLoading(LoadingEvent cb) { _didFinish = std::move(cb); }
    void setOnDidFailLoading(LoadingEvent cb) { _didFail = std::move(cb); }

    /// A page is laid out and shown.
    bool hasPage() const { return _page != nullptr; }
    /// The shown page's size in design units (zero when blank).
    Size getPageSize() const;
    /// The full path of the file on show ("" for HTML text or none).
    const std::string& getAddress() const { return _address; }
    /// The folder relative addresses resolve in ("" for none).
    const std::string& getBaseFolder() const { return _baseFolder; }
    /// The link address under a world point, "" for none.
    std::string linkAt(const Vec2& worldPoint) const;

    void setContentSize(const Size& size) override;
    void update(float dt) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    WebView() = default;

private:
    void show(const std::string& html, const std::string& baseFolder, const std::string& address);
    /// The view's width in pixels at the current window scale.
    int pixelWidth() const;
    /// Lays the source out again at the current width, scrolled to a percentage.
    void layoutPage(float scrolledPercent);
    void showPage();
    void clearPage();
    void followLink(const std::string& address);

    std::string _html, _baseFolder, _address;  // _address: the file shown ("" for text)
    bool _hasSource = false;
    std::unique_ptr<WebPage> _page;
    int _laidOutWidth = 0;  // pixels
    float _unitsPerPixel = 1;
    float _pageScale = 1;  // design units per CSS pixel
    Node* _pageNode = nullptr;  // the page's texture strips, inside the inner container; sized as the page
    ShouldStartLoading _shouldStart;
    LoadingEvent _didFinish, _didFail;
    bool _tapping = false;
};

}  // namespace ui
}  // namespace eng
