// QoSettingsWebPage: without a page view in this build the sub-list opens
// empty, with its title and back button, and says so in the log.
#include "settings/QoSettingsWebPage.h"

#include "engine/Log.h"

QoScrollNode* QoSettingsWebPage::create(const eng::Size& size, QO_Scroll_View_Type type, const std::string& title,
                                        unsigned, const std::string& path) {
    eng::log("QoSettingsWebPage: no page view in this build; \"%s\" opens empty", path.c_str());
    return QoScrollNode::createSubViewWithType(size, type, title, false);
}
