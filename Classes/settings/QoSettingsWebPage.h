// QoSettingsWebPage: the sub-list a settings row of class
// "QoAppSettingsWebViewController" opens to show a local page. The one place
// that knows how a page is shown, so that the page view can change alone.
#pragma once

#include <string>

#include "toolkit/QoScrollNode.h"

class QoSettingsWebPage {
public:
    /// A sub-list (autoreleased) of size and type titled title, showing the page at path; null on failure.
    static QoScrollNode* create(const eng::Size& size, QO_Scroll_View_Type type, const std::string& title,
                                unsigned row, const std::string& path);
};
