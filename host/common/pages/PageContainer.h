// PageContainer: what litehtml calls to measure and paint one page. Layout is
// in CSS pixels; painting multiplies by the pixel ratio onto an SDL surface
// band (a PageCanvas), so a page is laid out once and painted in strips.
// Pictures load from the page's folder only (nothing is fetched); a tap on a
// link is recorded for the caller to read. Main thread only.
#pragma once

#include <SDL.h>
#include <litehtml/litehtml.h>

#include <map>
#include <string>
#include <vector>

#include "PageFonts.h"

/// The band of the page being painted: a surface whose row 0 is page pixel row `top`.
struct PageCanvas {
    SDL_Surface* surface = nullptr;
    int top = 0;
};

class PageContainer : public litehtml::document_container {
public:
    /// baseFolder ends with "/" ("" for none); widthCss is the layout width in CSS pixels.
    PageContainer(const std::string& baseFolder, float pixelsPerUnit, int widthCss);
    ~PageContainer();
    PageContainer(const PageContainer&) = delete;
    PageContainer& operator=(const PageContainer&) = delete;

    /// The band the next draw paints into (null after it).
    void setCanvas(PageCanvas* canvas) { _current = canvas; _clips.clear(); }
    /// The href of the last link a click reached ("" none); cleared by takeClickedLink.
    std::string takeClickedLink();

    // ---- litehtml::document_container -------------------------------------------------
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    /// A CSS rectangle in the canvas's pixels.
    SDL_Rect toPixels(const PageCanvas& canvas, const litehtml::position& pos) const;
    void fill(const PageCanvas& canvas, const SDL_Rect& rect, const litehtml::web_color& color);
    /// The picture of a src (loaded by load_image), or null.
    SDL_Surface* picture(const std::string& src) const;
    /// Sets the surface's clip to the innermost clip pushed by litehtml (none: the whole band).
    void applyClip();

    std::string _baseFolder;
    PageFonts _fonts;
    int _widthCss;
    std::map<std::string, SDL_Surface*> _pictures;  // owned, by src as written
    std::vector<litehtml::position> _clips;          // CSS pixels
    std::string _clicked;
    PageCanvas* _current = nullptr;                  // the canvas of the draw in progress (for clips)
};
