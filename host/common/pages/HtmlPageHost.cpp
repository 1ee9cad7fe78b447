// A laid-out page keeps its container (fonts, pictures) and document alive
// together; the document must go first, as it releases fonts through it.
// A page that cannot be laid out shows a one-line notice instead of nothing.
#include "HtmlPageHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "DefaultStyleSheet.h"
#include "PageBounds.h"
#include "PageContainer.h"
#include "engine/Log.h"

namespace {

// litehtml lays a table out again for each width pass of its cells, so the time grows
// about threefold with every table inside another: deeper than this, a page would
// hold the screen for seconds to hours. The help pages nest none.
constexpr int kMaxTableNesting = 8;

const char* const kNotShownPage =
    "<html><body><p style='color:#555'>This page cannot be shown.</p></body></html>";

/// How many tables the deepest element lies in (walked without recursion: the tree may be deep).
int tableNesting(const litehtml::element::ptr& root) {
    int deepest = 0;
    // Filled by a call, not an initializer list: GCC 12 then warns of a free of a non-heap pointer.
    std::vector<std::pair<litehtml::element::ptr, int>> todo;
    todo.emplace_back(root, 0);
    while (!todo.empty()) {
        const auto [element, outer] = todo.back();
        todo.pop_back();
        const litehtml::style_display display = element->get_display();
        const int depth = outer + (display == litehtml::display_table || display == litehtml::display_inline_table);
        deepest = std::max(deepest, depth);
        for (std::size_t i = 0; i < element->get_children_count(); ++i)
            todo.emplace_back(element->get_child(static_cast<int>(i)), depth);
    }
    return deepest;
}

class LaidOutPage : public eng::ui::WebPage {
public:
    LaidOutPage(const std::string& baseFolder, float ratio, int widthPx)
        : _ratio(ratio), _widthPx(widthPx),
          _container(baseFolder, ratio, static_cast<int>(std::lround(widthPx / ratio))) {}
    ~LaidOutPage() override { _document.reset(); }

    bool layout(const std::string& html, litehtml::context& context) {
        if (const std::string why = PageBounds::refusal(html); !why.empty()) {
            eng::log("QOERROR::HtmlPageHost::layout %s; the page is not shown", why.c_str());
            return false;
        }
        _document = litehtml::document::createFromUTF8(html.c_str(), &_container, &context);
        if (!_document) {
            eng::log("QOERROR::HtmlPageHost::layout the page could not be parsed");
            return false;
        }
        if (const int nesting = tableNesting(_document->root()); nesting > kMaxTableNesting) {
            eng::log("QOERROR::HtmlPageHost::layout tables nest %d deep (at most %d); the page is not shown", nesting,
                     kMaxTableNesting);
            _document.reset();
            return false;
        }
        const int widthCss = static_cast<int>(std::lround(_widthPx / _ratio));
        _document->render(widthCss);
        const double height = std::ceil(std::max(1, _document->height()) * static_cast<double>(_ratio));
        // So that a stray height cannot take all the memory; the help pages are far shorter.
        const int cut = HtmlPageHost::kMaxPageHeightPx;
        if (height > cut)
            eng::log("QOERROR::HtmlPageHost::layout the page is %.0f pixels high; shown down to %d", height, cut);
        _heightPx = static_cast<int>(std::min<double>(height, cut));
        return true;
    }

    int getWidth() const override { return _widthPx; }
    int getHeight() const override { return _heightPx; }

    void paint(int top, int rows, std::uint8_t* rgba) override {
        SDL_Surface* band =
            SDL_CreateRGBSurfaceWithFormatFrom(rgba, _widthPx, rows, 32, _widthPx * 4, SDL_PIXELFORMAT_RGBA32);
        if (!band) {
            eng::log("QOERROR::HtmlPageHost::paint no surface: %s", SDL_GetError());
            return;
        }
        PageCanvas canvas{band, top};
        _container.setCanvas(&canvas);
        const litehtml::position clip(0, static_cast<int>(std::floor(top / _ratio)),
                                      static_cast<int>(std::ceil(_widthPx / _ratio)),
                                      static_cast<int>(std::ceil(rows / _ratio)) + 1);
        _document->draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, 0, &clip);
        _container.setCanvas(nullptr);
        SDL_FreeSurface(band);
    }

    std::string linkAt(int x, int y) override {
        const int cx = static_cast<int>(x / _ratio), cy = static_cast<int>(y / _ratio);
        litehtml::position::vector redraw;
        _container.takeClickedLink();
        _document->on_lbutton_down(cx, cy, cx, cy, redraw);
        _document->on_lbutton_up(cx, cy, cx, cy, redraw);
        _document->on_mouse_leave(redraw);
        return _container.takeClickedLink();
    }

private:
    float _ratio;
    int _widthPx, _heightPx = 0;
    PageContainer _container;
    litehtml::document::ptr _document;
};

}  // namespace

HtmlPageHost::HtmlPageHost() : _context(std::make_unique<litehtml::context>()) {
    _context->load_master_stylesheet(kDefaultStyleSheet);
}

HtmlPageHost::~HtmlPageHost() = default;

std::unique_ptr<eng::ui::WebPage> HtmlPageHost::layout(const std::string& html, const std::string& baseFolder,
                                                          int widthPx, float pixelsPerUnit) {
    if (widthPx <= 0 || pixelsPerUnit <= 0) {
        eng::log("QOERROR::HtmlPageHost::layout bad width %d or ratio %g", widthPx, pixelsPerUnit);
        return nullptr;
    }
    auto page = std::make_unique<LaidOutPage>(baseFolder, pixelsPerUnit, widthPx);
    if (page->layout(html, *_context)) return page;
    page = std::make_unique<LaidOutPage>("", pixelsPerUnit, widthPx);
    if (page->layout(kNotShownPage, *_context)) return page;
    return nullptr;
}
