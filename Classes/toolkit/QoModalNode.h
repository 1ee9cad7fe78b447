// QoModalNode: a centred modal table of the device's modal size hosting a list
// controller over a white mask. Does not close on outside touches.
// Invariant: its size always comes from QoDevice, whatever a caller asks.
#pragma once

#include "toolkit/QoLayerColor.h"
#include "toolkit/QoScrollControllerProtocol.h"
#include "toolkit/QoViewNode.h"


class QoModalNode : public QoViewNode, public QoScrollControllerProtocol {
public:
    static constexpr int kMaskZ = 10;

    /// An autoreleased modal table, shown at once; null on failure.
    static QoModalNode* create(const std::string& title, bool withTitle);
    /// As create (the size is not kept).
    static QoModalNode* createModalNode(const eng::Size& size, const std::string& title, bool withTitle);
    bool initModalNode(const std::string& title, bool withTitle);
    ~QoModalNode() override;

    void resetDraw() override;
    void scrollAskForDismiss() override;
    /// The white mask over the list area.
    QoLayerColor* getScrollMasked() const { return _mask; }

protected:
    QoModalNode() = default;

private:
    QoLayerColor* _mask = nullptr;  // child of the root node
    bool _withTitle = false;
};
