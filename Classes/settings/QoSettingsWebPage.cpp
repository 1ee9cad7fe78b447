// QoSettingsWebPage: a settings page is a web sub-list of the shipped page;
// a missing page opens blank with its title and back button.
#include "settings/QoSettingsWebPage.h"

#include "toolkit/QoScrollWeb.h"

QoScrollNode* QoSettingsWebPage::create(const eng::Size& size, QO_Scroll_View_Type type, const std::string& title,
                                        unsigned row, const std::string& path) {
    return QoScrollWeb::createSubViewWithType(size, type, title, false, row, "", path);
}
