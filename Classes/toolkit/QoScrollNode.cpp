// QoScrollNode: the list panel, its scroll view, rebuilding and going back.
#include "toolkit/QoScrollNode.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/ui/ScrollView.h"
#include "platform/QoDevice.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoColors.h"
#include "toolkit/QoLayerColor.h"
#include "toolkit/QoNodeMaker.h"
#include "toolkit/QoScrollController.h"

namespace {
// The scroll view is 4 units smaller than its panel and is placed at half of that, which leaves a
// 2-unit margin on all sides.
constexpr float kScrollInset = 4;
constexpr float kBigRowFactor = 1.8f;
}  // namespace

QoScrollNode* QoScrollNode::createMainViewWithType(const eng::Size& size, QO_Scroll_View_Type type,
                                                   const std::string& title, bool parentCheck) {
    auto* list = new QoScrollNode();
    return eng::finishCreate(list, list->initAsSubViewAndType(size, false, type, title, parentCheck));
}

QoScrollNode* QoScrollNode::createSubViewWithType(const eng::Size& size, QO_Scroll_View_Type type,
                                                  const std::string& title, bool parentCheck) {
    auto* list = new QoScrollNode();
    return eng::finishCreate(list, list->initAsSubViewAndType(size, true, type, title, parentCheck));
}

QoScrollNode::~QoScrollNode() {
    // This balances the retain in setScrollFather.
    if (_scrollFather) _scrollFather->release();
}

bool QoScrollNode::initAsSubViewAndType(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                        const std::string& title, bool parentCheck) {
    _backDone = false;
    _title = title;
    _size = size;
    _viewType = kScrollList;
    _asSubView = asSubView;
    _parentCheckNeeded = parentCheck;
    // A list that needs no check counts as passed from the start, so the resetDraw below builds
    // its rows at once.
    _parentCheckPassed = !parentCheck;
    _scrollViewType = type;
    _withTitle = type != QO_Scroll_Bare;
    _offsetTable = eng::Vec2::ZERO;
    if (!initQoNode(true)) return false;
    // This runs after construction is complete, so a subclass's overrides of the layout and row
    // methods are the ones called. The fields above must be set by then.
    resetDraw();
    return true;
}

// ---- life ------------------------------------------------------------------------------

void QoScrollNode::resetDraw(const eng::Size& size, const eng::Size& subSize) {
    // The list type decides here, not _asSubView: a list made by createSubViewWithType with
    // another type still takes size.
    _size = _scrollViewType == QO_Scroll_Sub ? subSize : size;
    resetDraw();
}

void QoScrollNode::resetDraw() {
    setContentSize(_size);
    QoNode::resetDraw();
    prepareLayout();
    // The rows come after the layout because the scroll view is sized from the content panel.
    // While the check is pending, none are built.
    if (_parentCheckPassed) rebuildScrollView();
}

eng::NineSliceSprite* QoScrollNode::contentPanel() { return getContentSprite(false, !_withTitle); }

void QoScrollNode::prepareLayout() {
    getRootNode(true);
    eng::NineSliceSprite* content = getContentSprite(true, !_withTitle);
    if (_withTitle) {
        // The title stays blank during the parents' check; resetTitle is reached further down,
        // outside the check.
        setTitle("");
        eng::NineSliceSprite* bar = getTitleSprite(true);
        if (bar && content) {
            QoLayerColor* line = dynamic_cast<QoLayerColor*>(bar->getChildByTag(kTitleLineTag));
            // The line is looked up by tag and created when missing, so repeated layouts reuse one
            // line and just fit it to the content width.
            if (!line && (line = QoNodeMaker::tinyBorderWithSize(bar->getContentSize(), true)))
                bar->addChild(line, 300, kTitleLineTag);
            if (line) {
                line->setPosition(0, 0);
                line->resetLayer(content->getContentSize().width, 1.0f, 255);
            }
        }
        if (_asSubView) doBackButton();
        // Main lists get the cross here, sub-lists don't, and bare lists don't enter this block at
        // all. A sub-view of type main gets both back button and cross.
        if (_scrollViewType != QO_Scroll_Sub) doDismissCrossButton(true);
    }
    if (!isInParentCheckin()) {
        if (_withTitle) resetTitle();
        onQoEnter();
    } else {
        doParentalControl();
    }
}

void QoScrollNode::onQoEnter() {
    QoNode::onQoEnter();
    // A list that needed the check gets its rows here once it is passed. resetDraw may rebuild
    // them right after, which is harmless to the row count because each rebuild first drops the
    // old scroll view.
    if (_parentCheckNeeded && _parentCheckPassed) rebuildScrollView();
}

void QoScrollNode::dismiss() {
    QoNode::dismiss();
    if (_controller) _controller->tableNodeDismiss();
}

// Going back takes two calls. The sub-list's back(false) calls back(true) on its father, which
// rebuilds itself and slides in; the controller's doClean then drops the sub-list. Without a
// father, back(false) brings no list back.
void QoScrollNode::back(bool rebuild) {
    QoNode::back(false);
    // A back tap during a slide would bring a list back while the old one is still held.
    if (_controller && _controller->isSliding()) return;
    if (_backDone) return;
    // It is set after the sliding test, so a tap ignored during a slide doesn't use up the one
    // back allowed per build. For a father coming back, rebuildScrollView clears it again.
    _backDone = true;
    if (rebuild) {
        // The rebuild must precede the slide, since addMainViewAndSubHide restores the saved
        // offset on the scroll view and a later rebuild would discard it.
        rebuildScrollView();
        if (_controller) _controller->addMainViewAndSubHide(this, true);
        return;
    }
    if (_scrollFather) {
        // The father comes back on this list's controller, which it left when this one was pushed.
        if (!_scrollFather->getScrollNodeController()) _scrollFather->setScrollNodeController(_controller);
        _scrollFather->back(true);
    }
}

// ---- rows ------------------------------------------------------------------------------

void QoScrollNode::rebuildIndex() {}

void QoScrollNode::rebuildScrollView() {
    _backDone = false;
    if (eng::NineSliceSprite* content = contentPanel()) {
        if (eng::Node* old = content->getChildByTag(kScrollViewTag)) content->removeChild(old, true);
    }
    // The row count has to be current before a scroll view is created, because getScrollView takes
    // its inner height from the row heights.
    rebuildIndex();
    if (!_withTitle) return;
    if (_scrollViewType == QO_Scroll_Main) doDismissCrossButton(false);
    if (_asSubView) doBackButton();
}

// The order sets the priority: a row that is both header and big gets the header height. A cell
// height of 50 makes a big row 90 high.
float QoScrollNode::heightForRowAtIndex(unsigned row) {
    QoDevice* device = QoDevice::shared();
    if (isHeaderAtIndex(row)) return device->getCellHeaderHeight();
    if (isFooterAtIndex(row)) return device->getCellFooterHeight();
    if (isBigHeightAtIndex(row)) return kBigRowFactor * device->getCellHeight();
    return device->getCellHeight();
}

bool QoScrollNode::isFooterAtIndex(unsigned) { return false; }
bool QoScrollNode::isHeaderAtIndex(unsigned) { return false; }
bool QoScrollNode::isBigHeightAtIndex(unsigned) { return false; }

float QoScrollNode::getFullHeight() {
    float height = 0;
    for (unsigned row = 0; row < _rowCount; ++row) height += heightForRowAtIndex(row);
    return height;
}

float QoScrollNode::getStartY() {
    const float full = getFullHeight();
    eng::ui::ScrollView* scroll = getScrollView(false);
    const float view = scroll ? scroll->getContentSize().height : 0;
    // Short lists are lifted to the top of the inner area: a panel of 304 has a view of 300, so
    // rows totalling 100 start at 304. Rows totalling 500 start at 500, the full inner height.
    return full >= view ? full : view + kScrollInset;
}

void QoScrollNode::reload() {
    eng::ui::ScrollView* before = getScrollView(false);
    // The position is copied because the rebuild removes this scroll view; the pointer in before
    // must not be used after it.
    const eng::Vec2 position = before ? before->getInnerContainerPosition() : eng::Vec2::ZERO;
    rebuildScrollView();
    if (eng::ui::ScrollView* after = getScrollView(false)) after->setInnerContainerPosition(position);
}

void QoScrollNode::buildRows(const std::function<void(QoCellLayout*, unsigned)>& dress) {
    eng::ui::ScrollView* scroll = getScrollView(false);
    if (!scroll) return;
    const float width = scroll->getInnerContainerSize().width;
    float y = getStartY();
    for (unsigned row = 0; row < _rowCount; ++row) {
        const float h = heightForRowAtIndex(row);
        // A cell is placed by its lower edge, so its height comes off first: from 304, rows of 30
        // and 50 land at 274 and 224. If a cell can't be created, its space stays empty and the
        // rows below keep their places.
        y -= h;
        QoCellLayout* cell = QoCellLayout::create({width, h});
        if (!cell) continue;
        cell->setPosition(0, y);
        dress(cell, row);
        scroll->addChild(cell, kCellZ, static_cast<int>(row));
    }
}

// This is more than a getter: each call that finds a content panel also fits the scroll view to
// the current panel and row heights, so callers can use it after either has changed.
eng::ui::ScrollView* QoScrollNode::getScrollView(bool) {
    eng::NineSliceSprite* content = contentPanel();
    if (!content) return nullptr;
    auto* scroll = dynamic_cast<eng::ui::ScrollView*>(content->getChildByTag(kScrollViewTag));
    if (scroll) {
        // The scroll percentage is read before the sizes change and applied again at the end,
        // which keeps the relative position across a resize.
        _percentScroll = scroll->getScrolledPercentVertical();
    } else {
        // The engine's scroll view serves as the list view too: rows are its children either way.
        scroll = eng::ui::ScrollView::create();
        if (!scroll) return nullptr;
        scroll->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        scroll->setScrollBarWidth(4);
        scroll->setScrollBarPositionFromCorner({2, 2});
        // A white bar would vanish on the white rows.
        scroll->setScrollBarColor(QO_LIGHTGRAY_COLOR);
        content->addChild(scroll, kScrollViewZ, kScrollViewTag);
        _percentScroll = 0;
    }
    const eng::Size panel = content->getContentSize();
    scroll->setContentSize({panel.width - kScrollInset, panel.height - kScrollInset});
    scroll->setPosition(kScrollInset / 2, kScrollInset / 2);
    // The inner area is at least as high as the panel, so even a list with few rows or none has an
    // inner area 4 units higher than its view.
    scroll->setInnerContainerSize({scroll->getContentSize().width, std::max(getFullHeight(), panel.height)});
    scroll->jumpToPercentVertical(_percentScroll);
    return scroll;
}

// ---- links -----------------------------------------------------------------------------

void QoScrollNode::setScrollFather(QoScrollNode* father) {
    // Retaining before releasing matters when the same father is set again: the other order could
    // free it in between.
    if (father) father->retain();
    if (_scrollFather) _scrollFather->release();
    _scrollFather = father;
}

void QoScrollNode::setScrollNodeController(QoScrollController* controller) {
    _controller = controller;
    // The controller's width sets the slide distance, so it has to follow the list it is given to.
    if (controller) controller->setContentSize(_size);
}

QoScrollController* QoScrollNode::controllerOrFathers() const {
    // A new sub-list gets its own controller in addView; until then the lookup goes one step up,
    // to its direct father, and gives null if that has none.
    if (_controller) return _controller;
    return _scrollFather ? _scrollFather->getScrollNodeController() : nullptr;
}
