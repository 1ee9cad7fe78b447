// Painting follows litehtml's calls one by one; every CSS coordinate is scaled
// by the pixel ratio and shifted by the band's top row. Pictures are scaled
// once per draw with SDL's linear stretch, then blended.
#include "PageContainer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Log.h"
#include "engine/ui/WebView.h"

namespace {
// Answers litehtml's measuring calls during layout and turns its drawing calls into SDL fills and
// blits. Fonts and pictures opened while the page is laid out stay in the container, so every band
// painted later reuses them. For a paint, the caller sets the canvas and also passes it to
// litehtml as the draw handle: the drawing calls read it from the handle, the clip calls from
// _current, so both must be the same canvas. Clicks take a separate path and leave an href to be
// collected afterwards.
const char* const kFontName = "DejaVu Sans";
constexpr int kDefaultFontSize = 16;  // CSS pixels

// litehtml carries fonts and canvases as plain integers. These casts undo the ones in create_font
// and LaidOutPage::paint, and nothing checks the type, so a handle must come from there.
PageFont* fontOf(litehtml::uint_ptr handle) { return reinterpret_cast<PageFont*>(handle); }
PageCanvas* canvasOf(litehtml::uint_ptr hdc) { return reinterpret_cast<PageCanvas*>(hdc); }

// Takes ownership of s and frees it even when the conversion fails. Null passes through, so the
// result of IMG_Load can be handed in directly. The format matches the target surface in
// draw_background, as SDL's linear stretch needs 32-bit surfaces of one format.
SDL_Surface* blendable(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (out) SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
    return out;
}
}  // namespace

PageContainer::PageContainer(const std::string& baseFolder, float pixelsPerUnit, int widthCss)
    : _baseFolder(baseFolder), _fonts(pixelsPerUnit), _widthCss(widthCss) {}

PageContainer::~PageContainer() {
    // Entries may be null for pictures that were refused or unreadable; SDL_FreeSurface ignores
    // null.
    for (auto& kv : _pictures) SDL_FreeSurface(kv.second);
}

std::string PageContainer::takeClickedLink() {
    std::string link;
    // The swap leaves _clicked empty, so a link is reported once. LaidOutPage::linkAt also calls
    // this before its click, to drop a leftover link.
    link.swap(_clicked);
    return link;
}

// ---- fonts and text ----------------------------------------------------------------------

litehtml::uint_ptr PageContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
    int ascent = 0, descent = 0, height = 0, xHeight = 0;
    PageFont* font = _fonts.open(faceName ? faceName : "", size, weight, italic == litehtml::fontStyleItalic,
                                 decoration, ascent, descent, height, xHeight);
    // When no font opens, fm is left untouched and the handle returned is 0, which draw_text
    // skips.
    if (font && fm) {
        fm->ascent = ascent;
        fm->descent = descent;
        fm->height = height;
        fm->x_height = xHeight;
        // Spaces need drawing only under a decoration: otherwise the underline or strike-through
        // would break between words.
        fm->draw_spaces = (decoration & (litehtml::font_decoration_underline | litehtml::font_decoration_linethrough)) != 0;
    }
    return reinterpret_cast<litehtml::uint_ptr>(font);
}

void PageContainer::delete_font(litehtml::uint_ptr hFont) { _fonts.close(fontOf(hFont)); }

int PageContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    return _fonts.textWidth(text, fontOf(hFont));
}

void PageContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                              litehtml::web_color color, const litehtml::position& pos) {
    PageFont* font = fontOf(hFont);
    PageCanvas* canvas = canvasOf(hdc);
    if (!font || !canvas || !text || !*text) return;
    const SDL_Rect box = toPixels(*canvas, pos);
    const SDL_Color c{color.red, color.green, color.blue, color.alpha};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font->ttf, text, c);
    if (glyphs) {
        // The text keeps its rendered size; the width litehtml computed sets only the length of
        // the decoration lines below.
        SDL_Rect at{box.x, box.y, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, canvas->surface, &at);
        SDL_FreeSurface(glyphs);
    }
    // One CSS pixel thick, but never thinner than a device pixel: a ratio of 2.6 gives 3, a ratio
    // of 0.4 rounds to 0 and is raised to 1.
    const int thickness = std::max(1, static_cast<int>(std::lround(_fonts.ratio())));
    // The rendered surface starts at the top of the font's ascent, so the baseline lies that far
    // below box.y.
    const int baseline = box.y + TTF_FontAscent(font->ttf);
    if (font->decoration & litehtml::font_decoration_underline)
        fill(*canvas, SDL_Rect{box.x, baseline + thickness, box.w, thickness}, color);
    // A third of the ascent above the baseline: with an ascent of 24, the line starts 8 pixels up,
    // through the lower-case letters.
    if (font->decoration & litehtml::font_decoration_linethrough)
        fill(*canvas, SDL_Rect{box.x, baseline - TTF_FontAscent(font->ttf) / 3, box.w, thickness}, color);
}

// There are 96 CSS pixels and 72 points to the inch, so 12pt gives 16. The pixel ratio is not
// applied here, as layout stays in CSS pixels.
int PageContainer::pt_to_px(int pt) const { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }
int PageContainer::get_default_font_size() const { return kDefaultFontSize; }
const litehtml::tchar_t* PageContainer::get_default_font_name() const { return kFontName; }

// Changes the text in place. The characters pass as unsigned char because toupper and tolower are
// undefined for negative values, which UTF-8 bytes above 127 are where char is signed.
void PageContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    // ASCII only: enough for the shipped pages' headings.
    if (tt == litehtml::text_transform_uppercase)
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    else if (tt == litehtml::text_transform_lowercase)
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    else if (tt == litehtml::text_transform_capitalize && !text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

// ---- boxes -----------------------------------------------------------------------------------

SDL_Rect PageContainer::toPixels(const PageCanvas& canvas, const litehtml::position& pos) const {
    const float r = _fonts.ratio();
    // Edges are rounded, not widths, so that touching boxes still touch. At ratio 1.5, a box from
    // 1 to 2 covers pixels 2 to 3 and its neighbour from 2 to 3 covers 3 to 5; rounding each width
    // of 1.5 to 2 would make them overlap.
    const int x0 = static_cast<int>(std::lround(pos.x * r)), y0 = static_cast<int>(std::lround(pos.y * r));
    const int x1 = static_cast<int>(std::lround(pos.right() * r)), y1 = static_cast<int>(std::lround(pos.bottom() * r));
    // The band's top is subtracted after rounding, so a box cut by two bands has the same edges in
    // both. The result may lie partly or wholly outside the surface; SDL clips it.
    return SDL_Rect{x0, y0 - canvas.top, x1 - x0, y1 - y0};
}

void PageContainer::fill(const PageCanvas& canvas, const SDL_Rect& rect, const litehtml::web_color& color) {
    // Callers rely on empty rectangles being ignored, such as a ring's side that rounds to no
    // width.
    if (color.alpha == 0 || rect.w <= 0 || rect.h <= 0) return;
    SDL_Surface* target = canvas.surface;
    // SDL_FillRect overwrites pixels without blending, so it serves opaque colours only;
    // translucent ones go through a tinted surface that is blitted.
    if (color.alpha == 255) {
        SDL_FillRect(target, &rect, SDL_MapRGBA(target->format, color.red, color.green, color.blue, 255));
        return;
    }
    SDL_Surface* tint = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!tint) return;
    SDL_FillRect(tint, nullptr, SDL_MapRGBA(tint->format, color.red, color.green, color.blue, color.alpha));
    SDL_SetSurfaceBlendMode(tint, SDL_BLENDMODE_BLEND);
    // SDL_BlitSurface writes the clipped rectangle back into its argument, so it gets a copy.
    SDL_Rect at = rect;
    SDL_BlitSurface(tint, nullptr, target, &at);
    SDL_FreeSurface(tint);
}

void PageContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    PageCanvas* canvas = canvasOf(hdc);
    if (!canvas) return;
    const SDL_Rect clip = toPixels(*canvas, bg.clip_box);
    if (bg.image.empty()) {
        fill(*canvas, clip, bg.color);
        return;
    }
    SDL_Surface* source = picture(bg.image);
    // A picture that was refused or could not be read is null here and paints nothing.
    if (!source || bg.image_size.width <= 0 || bg.image_size.height <= 0) return;
    const SDL_Rect place = toPixels(*canvas, litehtml::position(bg.position_x, bg.position_y, bg.image_size.width,
                                                                bg.image_size.height));
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, place.w, place.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scaled) return;
    // The stretch copies pixels, alpha included, without blending. It therefore goes to a surface
    // of its own, and the blit afterwards does the blending.
    if (SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0) {
        SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
        SDL_Rect old;
        SDL_GetClipRect(canvas->surface, &old);
        SDL_Rect bounded;
        // The picture must stay inside both its own box and the clip litehtml has set, so the two
        // are intersected. The earlier clip is put back afterwards, since later calls depend on
        // it.
        if (SDL_IntersectRect(&old, &clip, &bounded)) {
            SDL_SetClipRect(canvas->surface, &bounded);
            SDL_Rect at = place;
            SDL_BlitSurface(scaled, nullptr, canvas->surface, &at);  // pictures are not tiled
            SDL_SetClipRect(canvas->surface, &old);
        }
    }
    SDL_FreeSurface(scaled);
}

void PageContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                 const litehtml::position& draw_pos, bool) {
    PageCanvas* canvas = canvasOf(hdc);
    if (!canvas) return;
    const SDL_Rect box = toPixels(*canvas, draw_pos);
    const float r = _fonts.ratio();
    auto width = [r](const litehtml::border& b) {
        const bool shown = b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
        // A visible border keeps at least one pixel at small ratios: width 1 at ratio 0.4 would
        // round to 0 and vanish. Every visible style is painted as a solid strip.
        return shown ? std::max(1, static_cast<int>(std::lround(b.width * r))) : 0;
    };
    const int left = width(borders.left), top = width(borders.top);
    const int right = width(borders.right), bottom = width(borders.bottom);
    // The strips lie inside the box and overlap at the corners, where the left and right colours
    // win because they are painted last.
    if (top) fill(*canvas, SDL_Rect{box.x, box.y, box.w, top}, borders.top.color);
    if (bottom) fill(*canvas, SDL_Rect{box.x, box.y + box.h - bottom, box.w, bottom}, borders.bottom.color);
    if (left) fill(*canvas, SDL_Rect{box.x, box.y, left, box.h}, borders.left.color);
    if (right) fill(*canvas, SDL_Rect{box.x + box.w - right, box.y, right, box.h}, borders.right.color);
}

void PageContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    PageCanvas* canvas = canvasOf(hdc);
    if (!canvas || marker.pos.width <= 0) return;
    const SDL_Rect box = toPixels(*canvas, marker.pos);
    if (marker.marker_type == litehtml::list_style_type_square) {
        fill(*canvas, box, marker.color);
        return;
    }
    if (marker.marker_type != litehtml::list_style_type_disc && marker.marker_type != litehtml::list_style_type_circle)
        return;  // numbered markers are text that litehtml draws itself
    // A round dot (or ring), one pixel row at a time.
    const float radius = std::min(box.w, box.h) / 2.0f, cx = box.x + box.w / 2.0f, cy = box.y + box.h / 2.0f;
    // The ring is one CSS pixel thick. An inner radius of 0 means no hole: a disc, or a ring too
    // small to have one.
    const float inner = marker.marker_type == litehtml::list_style_type_circle ? std::max(0.0f, radius - _fonts.ratio()) : 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
        // Each row is measured at its centre. For a 6 by 6 disc at 0,0 the radius is 3; row 0 has
        // dy -2.5 and a half width of about 1.66, so pixels 1 to 4 are filled, while row 2 fills
        // all six.
        const float dy = y + 0.5f - cy;
        const float outerHalf = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        const float innerHalf = std::sqrt(std::max(0.0f, inner * inner - dy * dy));
        const int left = static_cast<int>(std::lround(cx - outerHalf)), right = static_cast<int>(std::lround(cx + outerHalf));
        const int holeLeft = static_cast<int>(std::lround(cx - innerHalf)), holeRight = static_cast<int>(std::lround(cx + innerHalf));
        // Besides discs, this covers the ring's rows above and below its hole, which are one
        // unbroken run.
        if (innerHalf <= 0) {
            fill(*canvas, SDL_Rect{left, y, right - left, 1}, marker.color);
        } else {
            fill(*canvas, SDL_Rect{left, y, holeLeft - left, 1}, marker.color);
            fill(*canvas, SDL_Rect{holeRight, y, right - holeRight, 1}, marker.color);
        }
    }
}

// ---- pictures ---------------------------------------------------------------------------------

void PageContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) {
    const std::string name = src ? src : "";
    // Null entries count as present, so a picture that failed is neither retried nor logged again.
    if (name.empty() || _pictures.count(name)) return;
    // An empty base folder refuses every picture, which is how the notice page is laid out.
    if (!eng::ui::WebView::schemeOf(name).empty() || eng::ui::WebView::leavesPageFolder(name) || _baseFolder.empty()) {
        eng::log("QOERROR::PageContainer::load_image \"%s\" is not a picture beside the page; not loaded", name.c_str());
        _pictures[name] = nullptr;
        return;
    }
    const std::string path = _baseFolder + name;
    SDL_Surface* loaded = blendable(IMG_Load(path.c_str()));
    if (!loaded) eng::log("QOERROR::PageContainer::load_image cannot read %s: %s", path.c_str(), IMG_GetError());
    _pictures[name] = loaded;
}

SDL_Surface* PageContainer::picture(const std::string& src) const {
    // The returned surface still belongs to _pictures; callers must not free it.
    auto it = _pictures.find(src);
    return it == _pictures.end() ? nullptr : it->second;
}

void PageContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& sz) {
    SDL_Surface* s = picture(src ? src : "");
    // The picture's own pixels are taken as CSS pixels, so one 100 wide covers 200 device pixels
    // at ratio 2. A missing picture measures 0 by 0.
    sz.width = s ? s->w : 0;
    sz.height = s ? s->h : 0;
}

// ---- clipping ---------------------------------------------------------------------------------

void PageContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) {
    // The clip is kept in CSS pixels and converted when applied. Only the rectangle counts;
    // rounded corners are not cut.
    _clips.push_back(pos);
    applyClip();
}

void PageContainer::del_clip() {
    if (!_clips.empty()) _clips.pop_back();
    // Applying again after the pop brings back the enclosing clip, or the whole band when none is
    // left.
    applyClip();
}

void PageContainer::applyClip() {
    if (!_current || !_current->surface) return;
    if (_clips.empty()) {
        SDL_SetClipRect(_current->surface, nullptr);
        return;
    }
    const SDL_Rect r = toPixels(*_current, _clips.back());
    SDL_SetClipRect(_current->surface, &r);
}

// ---- document ----------------------------------------------------------------------------------

void PageContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    _clicked = url ? url : "";
}

void PageContainer::get_client_rect(litehtml::position& client) const {
    // Layout needs a height too, so the window is given a 4:3 shape: a width of 800 gives 600. The
    // page itself may be taller.
    client = litehtml::position(0, 0, _widthCss, _widthCss * 3 / 4);
}

void PageContainer::get_media_features(litehtml::media_features& media) const {
    litehtml::position client;
    get_client_rect(client);
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = client.width;
    media.height = media.device_height = client.height;
    media.color = 8;
    media.color_index = 256;
    media.monochrome = 0;
    // Dots per inch, from CSS's 96: a ratio of 1.5 reports 144. The sizes above stay in CSS
    // pixels, so width queries in a page's styles do not depend on the ratio directly.
    media.resolution = static_cast<int>(std::lround(96 * _fonts.ratio()));
}

void PageContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture.clear();
}

void PageContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring&) {
    // Pages carry their style inline; no style sheet is read from elsewhere.
    eng::log("QOERROR::PageContainer::import_css \"%s\" not loaded (inline styles only)", url.c_str());
    // Leaves litehtml an empty style sheet to parse.
    text.clear();
}

void PageContainer::set_caption(const litehtml::tchar_t*) {}
// A base address in the page changes nothing: load_image looks in _baseFolder whatever base it is
// given.
void PageContainer::set_base_url(const litehtml::tchar_t*) {}
void PageContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}
void PageContainer::set_cursor(const litehtml::tchar_t*) {}

std::shared_ptr<litehtml::element> PageContainer::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                                 const std::shared_ptr<litehtml::document>&) {
    // Null makes litehtml build its own element for the tag.
    return nullptr;
}
