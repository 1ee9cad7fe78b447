// HtmlPageHost: the hosts' page host for the engine's web views. Each
// page is parsed and laid out once with litehtml at the view's width (our
// default style sheet first), and painted on request into RGBA bands. Pages
// are local: pictures come from the page's folder, nothing is fetched. A page
// that cannot be laid out (past PageBounds on its raw text, unparsable, or
// tables nested too deep to lay out in time) is replaced by a one-line notice.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/WebView.h"

namespace litehtml {
class context;
}

class HtmlPageHost : public eng::ui::WebPageHost {
public:
    /// A view paints a whole page into textures at once: a taller page is cut here (logged).
    static constexpr int kMaxPageHeightPx = 16384;

    HtmlPageHost();
    ~HtmlPageHost() override;
    std::unique_ptr<eng::ui::WebPage> layout(const std::string& html, const std::string& baseFolder, int widthPx,
                                             float pixelsPerUnit) override;

private:
    std::unique_ptr<litehtml::context> _context;  // holds the default style sheet; shared by every page
};
