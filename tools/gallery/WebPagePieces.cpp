// The gallery's web pages: the two shipped pages as a parent meets them, pushed
// as a sub-list of a modal table (the settings' local page, and the parents'
// help page assembled as HTML text). Needs a page host (the program installs
// the desktop's).
#include "GalleryPieces.h"

#include "app/AppMapper.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "platform/QoDevice.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoScrollController.h"
#include "toolkit/QoScrollWeb.h"

namespace {

eng::Scene* pageInPanel(const std::string& listTitle, QoScrollWeb* (*makePage)(const eng::Size&)) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create({236, 226, 196, 255}), -1);
    QoModalNode* panel = QoModalNode::create("", false);
    if (!panel) return scene;
    scene->addChild(panel, 6000);
    const eng::Size size = QoDevice::shared()->getModalTableSize();
    QoScrollNode* list = QoScrollNode::createMainViewWithType(size, QO_Scroll_Main, listTitle, false);
    QoScrollWeb* page = makePage(size);
    if (!list || !page) return scene;
    panel->getScrollController()->addMainViewAndSubHide(list, false);
    page->setScrollFather(list);
    panel->getScrollController()->addSubView(page);
    return scene;
}

}  // namespace

std::vector<GalleryPiece> webPagePieces() {
    return {
        {"web-page-settings",
         [] {
             return pageInPanel("Settings", [](const eng::Size& size) {
                 return QoScrollWeb::createSubViewWithType(size, QO_Scroll_Sub, "About These Settings", false, 0, "",
                                                           "base/html/settings-help-en.html");
             });
         }},
        {"web-page-parents",
         [] {
             return pageInPanel("For Parents", [](const eng::Size& size) {
                 return QoScrollWeb::createScrollWebWithCode(size, QO_Scroll_Sub, "Help", false, 1,
                                                             AppMapper::localForParentHTMLString());
             });
         }},
    };
}
