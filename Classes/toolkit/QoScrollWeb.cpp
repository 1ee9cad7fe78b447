// QoScrollWeb: the page row. A rebuild (a resize) makes a new web node at the
// new size; it shows the page the parent was reading, scrolled as far.
#include "toolkit/QoScrollWeb.h"

#include "engine/Create.h"
#include "engine/NineSliceSprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoWebNode.h"

namespace {
constexpr float kRowInset = 4;
}  // namespace

QoScrollWeb* QoScrollWeb::createSubViewWithType(const eng::Size& size, QO_Scroll_View_Type type,
                                                const std::string& title, bool parentCheck, unsigned rowIndex,
                                                const std::string& url, const std::string& localPage) {
    auto* list = new QoScrollWeb();
    return eng::finishCreate(list,
                             list->initAsSubViewAndType(size, true, type, title, parentCheck, rowIndex, url, localPage));
}

QoScrollWeb* QoScrollWeb::createScrollWebWithCode(const eng::Size& size, QO_Scroll_View_Type type,
                                                  const std::string& title, bool parentCheck, unsigned rowIndex,
                                                  const std::string& code) {
    auto* list = new QoScrollWeb();
    return eng::finishCreate(list, list->initWebWithCode(size, true, type, title, parentCheck, rowIndex, code));
}

bool QoScrollWeb::initAsSubViewAndType(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                       const std::string& title, bool parentCheck, unsigned rowIndex,
                                       const std::string& url, const std::string& localPage) {
    _rowIndex = rowIndex;
    _url = url;
    _localPage = localPage;
    return QoScrollNode::initAsSubViewAndType(size, asSubView, type, title, parentCheck);
}

bool QoScrollWeb::initWebWithCode(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                  const std::string& title, bool parentCheck, unsigned rowIndex,
                                  const std::string& code) {
    _rowIndex = rowIndex;
    _htmlCode = code;
    return QoScrollNode::initAsSubViewAndType(size, asSubView, type, title, parentCheck);
}

void QoScrollWeb::rebuildIndex() { _rowCount = 1; }

float QoScrollWeb::heightForRowAtIndex(unsigned) {
    // The list's inner container is never lower than the content panel: one row of that height.
    eng::NineSliceSprite* content = contentPanel();
    return content ? content->getContentSize().height : _size.height;
}

QoWebNode* QoScrollWeb::getWebNode() {
    eng::NineSliceSprite* content = contentPanel();
    auto* scroll = content ? dynamic_cast<eng::ui::ScrollView*>(content->getChildByTag(kScrollViewTag)) : nullptr;
    eng::Node* cell = scroll ? scroll->getChildByTag(0) : nullptr;
    return cell ? dynamic_cast<QoWebNode*>(cell->getChildByTag(kWebNodeTag)) : nullptr;
}

QoWebNode* QoScrollWeb::makeWebNode(const eng::Size& size, const std::string& shown) {
    if (!shown.empty()) return QoWebNode::create(size, "", shown);
    if (!_htmlCode.empty()) return QoWebNode::createWithHtml(size, _htmlCode);
    const std::string url = _urlHandedOver ? "" : _url;
    _urlHandedOver = true;
    return QoWebNode::create(size, url, _localPage);
}

void QoScrollWeb::rebuildScrollView() {
    // The base drops the old row: learn first which page it showed and how far down.
    std::string shown;
    float scrolled = 0;
    if (QoWebNode* old = getWebNode()) {
        shown = old->getWebView()->getAddress();
        scrolled = old->getWebView()->getScrolledPercentVertical();
    }
    QoScrollNode::rebuildScrollView();
    eng::ui::ScrollView* scroll = getScrollView(false);
    if (!scroll) return;
    // The page scrolls, not the list around it: no second bar, and the wheel goes to the page.
    scroll->setDirection(eng::ui::ScrollView::Direction::NONE);
    scroll->setScrollBarEnabled(false);
    const float h = heightForRowAtIndex(0);
    QoCellLayout* cell = QoCellLayout::create({scroll->getInnerContainerSize().width - kRowInset, h});
    const eng::Size page{scroll->getContentSize().width - kRowInset, scroll->getContentSize().height};
    QoWebNode* web = makeWebNode(page, shown);
    if (!cell || !web) return;
    cell->setPosition(kRowInset, getStartY() - h);
    web->setPosition(0, h - page.height);  // the page's top at the list's top
    cell->addChild(web, 0, kWebNodeTag);
    web->getWebView()->jumpToPercentVertical(scrolled);
    cell->updateCell(0, "", QO_Cell_Plain);
    scroll->addChild(cell, kCellZ, 0);
}
