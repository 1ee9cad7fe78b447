// WebView: the page is painted once per layout into strips of textures (a tall
// page would exceed what a GPU texture may hold), placed top-down in a holder
// node as large as the page: the inner container skips a child by its own box.
// A touch that ends within kCancelDistance of where it began is a tap.
#include "engine/ui/WebView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"

namespace eng {
namespace ui {

namespace {
// Loads local HTML, has the installed page host lay it out at the view's pixel width and shows the
// painted result in the scroll container. Loads that succeed end in show(), which stores the
// source and calls layoutPage(); that clears the old page, asks the host for a new one and passes
// on to showPage(). The stored source lets a change of width, window scale or page scale repeat
// the layout without a reload. Taps run the other way: linkAt() maps the point back to page pixels
// and followLink() takes the link to loadURL(). Without a host set before the layout, the page
// stays blank.
constexpr int kStripRows = 2048;  // within every GPU's texture limit
// Shared by all views and not deleted here, so the host must stay alive while views may lay out.
WebPageHost* gPageHost = nullptr;

// Keeps the final slash, so a file name can be appended directly: "a/b.html" gives "a/", and
// "b.html" gives "".
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

std::string WebView::schemeOf(const std::string& address) {
    // RFC 3986: a letter, then letters, digits, "+", "-" or ".", up to the first ":".
    const auto colon = address.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0]))) return "";
    std::string scheme = address.substr(0, colon);
    for (char& c : scheme) {
        // The character functions are undefined for a negative char, so bytes above 127 go through
        // unsigned char first.
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return "";
        c = static_cast<char>(std::tolower(u));
    }
    return scheme;
}

// Compares whole path components, so "a/../b" counts as leaving, even though it would end up
// inside again, and "..a/b" does not. An empty or absolute path counts as leaving too.
bool WebView::leavesPageFolder(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') return true;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

void WebView::setPageHost(WebPageHost* host) { gPageHost = host; }
WebPageHost* WebView::getPageHost() { return gPageHost; }

WebView* WebView::create() {
    auto* view = new WebView();
    return finishCreate(view, view->init());
}

bool WebView::init() {
    if (!ScrollView::init()) return false;
    setBackGroundColorType(BackGroundColorType::SOLID);
    setBackGroundColor(Color3B::WHITE);
    setScrollBarColor(Color3B(160, 160, 160));
    _pageNode = Node::create();
    getInnerContainer()->addChild(_pageNode);
    return true;
}

// ---- sources ---------------------------------------------------------------------------

void WebView::loadHTMLString(const std::string& html, const std::string& baseFolder) { show(html, baseFolder, ""); }

// Stores the source even while the view has no width; layoutPage() then returns early and a later
// resize does the work. The callback comes last, so it sees the new state and may start another
// load itself.
void WebView::show(const std::string& html, const std::string& baseFolder, const std::string& address) {
    _html = html;
    // An empty folder stays empty rather than turning into "/"; loadURL() reads it as having
    // nowhere to load from.
    _baseFolder = baseFolder.empty() || baseFolder.back() == '/' ? baseFolder : baseFolder + "/";
    _address = address;
    _hasSource = true;
    layoutPage(0);
    if (_didFinish) _didFinish(this, address);
}

void WebView::loadFile(const std::string& path) {
    const std::string full = path.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        log("WebView: no page at \"%s\"", path.c_str());
        // Without this, the next width change or update() would lay out the previous HTML again.
        _hasSource = false;
        clearPage();
        if (_didFail) _didFail(this, path);
        return;
    }
    // The file's own folder becomes the base, so links in the new page resolve beside it.
    show(FileUtils::getInstance().getStringFromFile(full), folderOf(full), full);
}

// Resolves a link against the folder of the current page. Each refusal here leaves that page on
// show, whereas a failed loadFile() clears it.
void WebView::loadURL(const std::string& address) {
    // Only the part before a query or fragment names a file: "b.html?x#top" gives "b.html". A bare
    // "#top" leaves nothing and is refused below.
    const std::string target = address.substr(0, address.find_first_of("#?"));
    if (!schemeOf(address).empty() || target.empty()) {
        log("WebView: \"%s\" is not a local page; not loaded", address.c_str());
        if (_didFail) _didFail(this, address);
        return;
    }
    if (FileUtils::isAbsolutePath(target) || _baseFolder.empty()) {
        log("WebView: \"%s\" has no folder to load from; not loaded", address.c_str());
        if (_didFail) _didFail(this, address);
        return;
    }
    const std::string full = FileUtils::getInstance().fullPathForFilename(_baseFolder + target);
    if (full.empty()) {
        // The page on show stays: a dead link must not blank it.
        log("WebView: no page at \"%s\"", (_baseFolder + target).c_str());
        if (_didFail) _didFail(this, address);
        return;
    }
    loadFile(full);
}

// ---- layout ----------------------------------------------------------------------------

int WebView::pixelWidth() const {
    // Rounds to whole pixels, so 320 units at a frame scale of 1.5 are 480 pixels, and tiny
    // changes of size that round to the same width cause no new layout in update().
    return static_cast<int>(std::lround(getContentSize().width * Director::getInstance()->getFrameScale()));
}

Size WebView::getPageSize() const {
    if (!_page) return Size::ZERO;
    return Size(_page->getWidth() * _unitsPerPixel, _page->getHeight() * _unitsPerPixel);
}

// Shrinks the container back to the view, which loses the scroll position; callers that want to
// keep it read the percentage first.
void WebView::clearPage() {
    _page.reset();
    _laidOutWidth = 0;
    _pageNode->removeAllChildren();
    _pageNode->setContentSize(Size::ZERO);
    setInnerContainerSize(getContentSize());
}

void WebView::layoutPage(float scrolled) {
    clearPage();
    const int width = pixelWidth();
    if (!_hasSource || width <= 0) return;  // laid out once the view has a width
    // Noted before the host is asked, so that a missing host or a failed layout is not tried again
    // by update() on every frame.
    _laidOutWidth = width;
    if (!gPageHost) {
        log("WebView: no page host installed; the page stays blank");
        return;
    }
    // The last argument is in pixels per CSS pixel: a frame scale of 2 and a page scale of 1.5
    // give 3.
    _page = gPageHost->layout(_html, _baseFolder, width, Director::getInstance()->getFrameScale() * _pageScale);
    if (!_page || _page->getWidth() <= 0 || _page->getHeight() <= 0) {
        log("WebView: the page could not be laid out");
        _page.reset();
        return;
    }
    showPage();
    jumpToPercentVertical(scrolled);
}

void WebView::showPage() {
    const int width = _page->getWidth(), height = _page->getHeight();
    // Fits the page to the view's width whatever width the host returned: 640 pixels in a view of
    // 320 units give 0.5.
    _unitsPerPixel = getContentSize().width / static_cast<float>(width);
    const Size page = getPageSize();
    setInnerContainerSize(Size(getContentSize().width, page.height));
    // Read back instead of using page.height, so the strips hang from the container's actual top
    // even if it differs from the page's height.
    const float top = getInnerContainerSize().height;
    _pageNode->setContentSize(Size(page.width, top));
    const float spriteScale = _unitsPerPixel * Director::getInstance()->getContentScaleFactor();
    std::vector<std::uint8_t> rgba;
    // A page 5000 pixels high gives strips of 2048, 2048 and 904 rows.
    for (int row = 0; row < height; row += kStripRows) {
        const int rows = std::min(kStripRows, height - row);
        // Refilled with opaque white for each strip, so pixels the page leaves unpainted show
        // white and not the strip before. The cast comes first to keep the product out of int.
        rgba.assign(static_cast<std::size_t>(width) * rows * 4, 255);
        _page->paint(row, rows, rgba.data());
        Sprite* strip = Sprite::createWithTexture(Texture2D::createWithRGBA(rgba.data(), width, rows));
        // A strip that fails leaves a gap; the others keep their places, since each position comes
        // from its row.
        if (!strip) continue;
        strip->setAnchorPoint(Vec2(0, 1));
        strip->setScale(spriteScale);
        strip->setPosition(0, top - row * _unitsPerPixel);
        _pageNode->addChild(strip);
    }
}

void WebView::setPageScale(float unitsPerCssPixel) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(unitsPerCssPixel > 0) || unitsPerCssPixel == _pageScale) return;
    _pageScale = unitsPerCssPixel;
    if (_hasSource) layoutPage(getScrolledPercentVertical());
}

void WebView::setContentSize(const Size& size) {
    // Only the width decides how the text breaks, so a change of height alone keeps the painted
    // page.
    const bool widthChanged = size.width != getContentSize().width;
    const float scrolled = _pageNode ? getScrolledPercentVertical() : 0;  // the base resets it
    ScrollView::setContentSize(size);
    // The test for the holder covers a call made before init() has created it.
    if (_pageNode && _hasSource && widthChanged) layoutPage(scrolled);
}

void WebView::update(float dt) {
    // The window's scale may change while the view's design size does not.
    if (_hasSource && pixelWidth() != _laidOutWidth) layoutPage(getScrolledPercentVertical());
    ScrollView::update(dt);
}

// ---- links -----------------------------------------------------------------------------

std::string WebView::linkAt(const Vec2& worldPoint) const {
    if (!_page) return "";
    const Vec2 local = getInnerContainer()->convertToNodeSpace(worldPoint);
    // Node space counts upwards and page rows count downwards. In a container 1000 high, a point
    // at y 900 is 100 from the top, which at 0.5 units per pixel is row 200.
    const float fromTop = getInnerContainerSize().height - local.y;
    // Rounds down, not towards zero: a point just left of the page gives -1 and is rejected
    // instead of hitting column 0.
    const int x = static_cast<int>(std::floor(local.x / _unitsPerPixel));
    const int y = static_cast<int>(std::floor(fromTop / _unitsPerPixel));
    if (x < 0 || y < 0 || x >= _page->getWidth() || y >= _page->getHeight()) return "";
    return _page->linkAt(x, y);
}

bool WebView::onTouchBegan(Touch* touch, Event* event) {
    // Must be read before the base handles the touch, because the base may stop the scrolling.
    const bool stopsAFling = isScrolling();  // that touch only stops the page
    const bool claimed = ScrollView::onTouchBegan(touch, event);
    _tapping = claimed && !stopsAFling;
    return claimed;
}

void WebView::onTouchEnded(Touch* touch, Event* event) {
    const bool tap = _tapping && touch->getLocation().distance(touch->getStartLocation()) <= kCancelDistance;
    _tapping = false;
    // The base finishes its own touch handling before a link is followed, since following one may
    // replace the page or remove the view.
    ScrollView::onTouchEnded(touch, event);
    if (!tap) return;
    const std::string address = linkAt(touch->getLocation());
    if (!address.empty()) followLink(address);
}

// The callback can veto the link by returning false; with no callback set, the link is loaded.
void WebView::followLink(const std::string& address) {
    RefPtr<Ref> keep(this);  // the callback may close the panel that holds the view
    if (_shouldStart && !_shouldStart(this, address)) return;
    loadURL(address);
}

}  // namespace ui
}  // namespace eng
