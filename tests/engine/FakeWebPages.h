// A page host for web-view tests: records every layout and answers with a
// page of a fixed CSS height whose top band (the first 40 CSS pixels) is one
// link. No HTML is parsed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/WebView.h"

namespace testing_support {

class FakeWebPages : public eng::ui::WebPageHost {
public:
    struct Layout {
        std::string html, baseFolder;
        int widthPx = 0;
        float ratio = 0;
    };

    std::unique_ptr<eng::ui::WebPage> layout(const std::string& html, const std::string& baseFolder, int widthPx,
                                             float ratio) override {
        layouts.push_back({html, baseFolder, widthPx, ratio});
        return std::make_unique<Page>(widthPx, static_cast<int>(cssHeight * ratio), static_cast<int>(40 * ratio), link);
    }

    std::vector<Layout> layouts;
    float cssHeight = 1000;
    std::string link = "next.html";

private:
    class Page : public eng::ui::WebPage {
    public:
        Page(int w, int h, int linkRows, std::string link) : _w(w), _h(h), _linkRows(linkRows), _link(std::move(link)) {}
        int getWidth() const override { return _w; }
        int getHeight() const override { return _h; }
        void paint(int, int rows, std::uint8_t* rgba) override {
            for (std::size_t i = 0; i < static_cast<std::size_t>(_w) * rows * 4; i += 4) rgba[i + 1] = 0;  // magenta
        }
        std::string linkAt(int, int y) override { return y < _linkRows ? _link : ""; }

    private:
        int _w, _h, _linkRows;
        std::string _link;
    };
};

}  // namespace testing_support
