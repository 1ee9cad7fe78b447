// QoToastNode: a panel that slides in over a darkened window, a tinted header
// with a title above a tinted body, and a round close button on its top-right
// corner. Subclasses draw their content in the clipping panel (tag 11040008).
// Invariant: once removing is set nothing is drawn again.
#pragma once

#include <string>

#include "toolkit/QoComplexButton.h"
#include "toolkit/QoParentNode.h"

class QoViewNodeDelegate;
namespace eng {
class EventListenerTouchOneByOne;
class Touch;
class Event;
namespace ui {
class Layout;
}
}

/// Opacity of the dimmer while a toast is up.
extern const int opacityShow;

class QoToastNode : public eng::Node, public QoParentNodeDelegate, public QoCpButtonDelegate {
public:
    static constexpr int kDimmerTag = 11040001;
    static constexpr int kHeaderTag = 11040002;
    static constexpr int kBodyTag = 11040003;
    static constexpr int kCloseTag = 11040005;
    static constexpr int kTitleTag = 11040007;
    static constexpr int kPanelTag = 11040008;
    static constexpr int kExtraTag = 11040009;
    static constexpr int kOverlayTag = 11040010;

    ~QoToastNode() override;
    void didParentControlSuccess() override {}
    /// The close button ends the toast; other nodes are ignored.
    void clicByQoCpButton(eng::Node* node) override;
    /// Takes every touch.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    /// Builds the content; nothing here.
    virtual void onQoEnter();
    /// Tells the delegate, then removes the toast; nothing without a delegate.
    virtual void onDismissNode();
    /// Lays the toast out for the window; nothing once removing.
    virtual void resetDraw();

    /// ratio: the body's share of the panel height; sizeFactor: the panel's share of the window.
    bool initQoToastNode(float ratio, float sizeFactor, bool parentCheck, bool needsInternet,
                         const std::string& title, const std::string& topPicture, const std::string& bottomPicture,
                         const eng::Color3B& colour1, const eng::Color3B& colour2, const eng::Color3B& colour3);
    /// Cross-fades the title to text (empty keeps the old title).
    void resetTitle(const std::string& text);
    /// Slides to the window origin in 0.2 s, then fades the dimmer in.
    void selfShow();
    void afterShow();
    /// Sets removing, fades the dimmer out, stops own actions, leaves the parent.
    void selfRemove();
    void beforeRemove();
    void showMoreGraphics();
    const eng::Size& getInnerSize() const { return _panelSize; }
    /// Height of the body, where the header begins.
    float getHeightSepar() const { return _panelSize.height * _ratio; }
    bool isInParentCheckin() const { return _parentCheck && !_parentPassed; }
    /// True without the need, else whether the host is online.
    bool isInternetCheckin() const;
    bool isRemoving() const { return _removing; }
    void setDelegate(QoViewNodeDelegate* delegate) { _delegate = delegate; }
    const std::string& getCurrentTitle() const { return _currentTitle; }
    float getSizeFactor() const { return _sizeFactor; }
    eng::ui::Layout* getPanel() const;

protected:
    QoToastNode() = default;

    QoViewNodeDelegate* _delegate = nullptr;
    bool _parentCheck = true;
    bool _parentPassed = false;
    bool _needsInternet = false;
    bool _removing = false;
    float _ratio = 0.5f;
    float _baseRatio = 0.5f;
    float _baseSizeFactor = 0.95f;
    float _sizeFactor = 0.95f;
    eng::Size _panelSize;
    std::string _title;
    std::string _currentTitle;
    std::string _topPicture;
    std::string _bottomPicture;
    eng::Color3B _colour1{255, 255, 255};
    eng::Color3B _colour2{255, 255, 255};
    eng::Color3B _colour3{255, 255, 255};

private:
    void afterHideOldTitle();
    eng::EventListenerTouchOneByOne* _touchListener = nullptr;
};
