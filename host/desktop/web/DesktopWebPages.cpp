// A laid-out page keeps its container (fonts, pictures) and document alive
// together; the document must go first, as it releases fonts through it.
#include "DesktopWebPages.h"

#include <SDL.h>

#include <cmath>

#include "DefaultStyleSheet.h"
#include "PageContainer.h"
#include "engine/Log.h"

namespace {

// Callers work in pixels and litehtml in page units, with _ratio pixels to a unit: 1080 pixels at
// ratio 2.5 are laid out 432 units wide. layout() must succeed before paint() or linkAt(), which
// use _document unchecked.
class LaidOutPage : public eng::ui::WebPage {
public:
    LaidOutPage(const std::string& baseFolder, float ratio, int widthPx)
        : _ratio(ratio), _widthPx(widthPx),
          _container(baseFolder, ratio, static_cast<int>(std::lround(widthPx / ratio))) {}
    ~LaidOutPage() override { _document.reset(); }

    bool layout(const std::string& html, litehtml::context& context) {
        _document = litehtml::document::createFromUTF8(html.c_str(), &_container, &context);
        if (!_document) return false;
        const int widthCss = static_cast<int>(std::lround(_widthPx / _ratio));
        _document->render(widthCss);
        // Rounded up to keep a last partial row: 101 units at 2.5 make 252.5, so 253 pixels. An
        // empty page still counts as one unit tall.
        _heightPx = static_cast<int>(std::ceil(std::max(1, _document->height()) * _ratio));
        return true;
    }

    int getWidth() const override { return _widthPx; }
    int getHeight() const override { return _heightPx; }

    void paint(int top, int rows, std::uint8_t* rgba) override {
        // The surface wraps the caller's memory, which must hold rows * _widthPx * 4 bytes;
        // freeing the surface leaves those pixels in place.
        SDL_Surface* band =
            SDL_CreateRGBSurfaceWithFormatFrom(rgba, _widthPx, rows, 32, _widthPx * 4, SDL_PIXELFORMAT_RGBA32);
        if (!band) {
            eng::log("QOERROR::DesktopWebPages::paint no surface: %s", SDL_GetError());
            return;
        }
        PageCanvas canvas{band, top};
        _container.setCanvas(&canvas);
        // The spare unit covers a band that starts inside one: top 301 with 100 rows at ratio 2
        // needs units 150.5 to 200.5, and the clip spans 150 to 201.
        const litehtml::position clip(0, static_cast<int>(std::floor(top / _ratio)),
                                      static_cast<int>(std::ceil(_widthPx / _ratio)),
                                      static_cast<int>(std::ceil(rows / _ratio)) + 1);
        _document->draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, 0, &clip);
        _container.setCanvas(nullptr);
        SDL_FreeSurface(band);
    }

    // Plays a whole click at a point in page pixels and returns the link the container recorded
    // for it. The first take drops a link left from earlier, and the mouse leaves at the end so
    // that no hover state stays behind.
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

DesktopWebPages::DesktopWebPages() : _context(std::make_unique<litehtml::context>()) {
    _context->load_master_stylesheet(kDefaultStyleSheet);
}

DesktopWebPages::~DesktopWebPages() = default;

std::unique_ptr<eng::ui::WebPage> DesktopWebPages::layout(const std::string& html, const std::string& baseFolder,
                                                          int widthPx, float pixelsPerUnit) {
    // The page's constructor divides by the ratio, so zero must be turned away before it is built.
    if (widthPx <= 0 || pixelsPerUnit <= 0) {
        eng::log("QOERROR::DesktopWebPages::layout bad width %d or ratio %g", widthPx, pixelsPerUnit);
        return nullptr;
    }
    auto page = std::make_unique<LaidOutPage>(baseFolder, pixelsPerUnit, widthPx);
    if (!page->layout(html, *_context)) {
        eng::log("QOERROR::DesktopWebPages::layout the page could not be parsed");
        return nullptr;
    }
    return page;
}
