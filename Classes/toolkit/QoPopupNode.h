// QoPopupNode: a popup of the device's popup size anchored to a point, with a
// bordered frame and a list controller; an outside touch closes it. On small
// screens it behaves as a modal table (isPopup false). Invariant: a list's
// request to close is honoured once.
#pragma once

#include "toolkit/QoLayerColor.h"
#include "toolkit/QoScrollControllerProtocol.h"
#include "toolkit/QoViewNode.h"


/// 0: opens from the left, 1: from the right.
enum QO_Popup_Type { QO_Popup_Left = 0, QO_Popup_Right = 1 };

class QoPopupNode : public QoViewNode, public QoScrollControllerProtocol {
public:
    static constexpr int kFrameTag = 11010009;

    /// An autoreleased popup, shown at once; null on failure.
    static QoPopupNode* createPopup(const eng::Vec2& anchor, bool withHeader, QO_Popup_Type type,
                                    const std::string& title);
    /// As createPopup (the size is not kept: it comes from the device).
    static QoPopupNode* createPopupNode(const eng::Size& size, const eng::Vec2& anchor, bool withHeader,
                                        QO_Popup_Type type, const std::string& title);
    bool initPopupNode(const eng::Vec2& anchor, bool withHeader, QO_Popup_Type type, const std::string& title);

    void resetDraw() override;
    void scrollAskForDismiss() override;
    bool isPopup() override;
    /// Outside touches no longer close the popup.
    void setAutoDismissOff() { _dismissOnTouchOutside = false; }
    bool isHeaderView() const { return _withHeader; }
    QoLayerColor* getScrollMasked() const { return _mask; }
    eng::Node* getContainer() const { return _container; }

protected:
    QoPopupNode() = default;

private:
    bool _withHeader = false;
    eng::Vec2 _anchor;
    QO_Popup_Type _popupType = QO_Popup_Left;
    QoLayerColor* _mask = nullptr;   // child of the container
    eng::Node* _container = nullptr;  // child of the view
    bool _askedForDismiss = false;
};
