// QoViewNode: a QoNode made modal: it covers the window, dims what lies
// below (tag 11010001), swallows every touch, slides or fades in and out, and
// tells its delegate when it has hidden. Invariant: a dismissal runs once; the
// delegate hears of it before the view leaves the scene graph.
#pragma once

#include "toolkit/QoNode.h"

class QoScrollController;
namespace eng {
class EventListenerTouchOneByOne;
class Touch;
class Event;
}

class QoViewNodeDelegate {
public:
    virtual ~QoViewNodeDelegate() = default;
    /// node has finished hiding (it leaves its parent 0.1 s later).
    virtual void dismissByViewNode(eng::Node* node) = 0;
};

class QoViewNode : public QoNode {
public:
    /// Opacity of the dimming layer under views and popups.
    static constexpr float kViewDimOpacity = 190.f;
    static constexpr float kPopupDimOpacity = 140.f;

    /// An autoreleased view without title or check; null on failure.
    static QoViewNode* create();
    ~QoViewNode() override;
    bool init() override;
    virtual bool initWithTitle(const std::string& title, bool parentCheck);
    bool initWithTitleAndDismissString(const std::string& title, const std::string& dismissString,
                                       bool parentCheck);
    virtual void forceDismiss();
    /// Builds the content; nothing here.
    virtual void rebuildView();
    virtual void afterHide();
    /// Always swallows; closes the view on an outside touch when asked to.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);

    void dismiss() override;
    void onQoEnter() override;
    void resetDraw() override;

    /// prepareTableNodeLayout(size, true).
    void prepareLayoutWithSize(const eng::Size& size);
    /// Stores size, lays out the base and (withView) the panel, and shows the view unless loaded.
    void prepareTableNodeLayout(const eng::Size& size, bool withView);
    /// Hidden position, dimming layer and root node.
    void prepareBaseLayout();
    /// Title, content panel, cross, check or content, and the top border.
    void prepareViewLayout();

    void show();
    void hide();
    void showWithoutMovement();
    void hideWithoutMovement();
    void afterShow();
    /// Fades the dimming layer to opacity in a tenth of the animation time, or at once.
    void fadeBackgroundLayer(float opacity, bool immediate);
    /// Creates (when missing) and places the dimming layer over the window.
    void showBackgroundLayer();

    void setDelegate(QoViewNodeDelegate* delegate) { _delegate = delegate; }
    QoViewNodeDelegate* getDelegate() const { return _delegate; }
    void setDismissOnTouchOutside(bool on) { _dismissOnTouchOutside = on; }
    bool isDismissOnTouchOutside() const { return _dismissOnTouchOutside; }
    bool isDismissing() const { return _dismissing; }
    const eng::Vec2& getShownPosition() const { return _shownPosition; }
    const eng::Vec2& getHiddenPosition() const { return _hiddenPosition; }
    const eng::Rect& getPanelRect() const { return _panelRect; }
    float getBackgroundOpacity() const { return _backgroundOpacity; }
    /// The list controller of modal tables and popups, or null.
    QoScrollController* getScrollController() const { return _scrollController; }

protected:
    QoViewNode();
    /// Keeps (retains) the controller of a modal table or popup.
    void setScrollController(QoScrollController* controller);

    eng::Vec2 _shownPosition;
    eng::Vec2 _hiddenPosition;
    QoViewNodeDelegate* _delegate = nullptr;
    bool _dismissOnTouchOutside = false;
    float _padding = 0;
    eng::Rect _panelRect;
    bool _moves = true;
    bool _dismissing = false;
    float _backgroundOpacity = 0;
    QoScrollController* _scrollController = nullptr;  // retained

private:
    eng::EventListenerTouchOneByOne* _touchListener = nullptr;
};
