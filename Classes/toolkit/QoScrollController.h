// QoScrollController: the list stack inside a modal table or popup. This holds
// the part the views rely on: the sliding container (z 0), the lists it holds
// and the owner it reports to. Pushing, sliding and clipping belong to the
// lists. Invariant: the owner (delegate) is not retained; the lists are.
#pragma once

#include "engine/Node.h"
#include "engine/Vector.h"

class QoNode;
class QoScrollControllerProtocol;

class QoScrollController : public eng::Node {
public:
    /// An autoreleased controller with its container; null on failure.
    static QoScrollController* create();
    bool init() override;

    void setScrollControllerDelegate(QoScrollControllerProtocol* delegate) { _delegate = delegate; }
    QoScrollControllerProtocol* getScrollControllerDelegate() const { return _delegate; }
    /// The node that holds (and slides) the lists.
    eng::Node* getContainer() const { return _container; }
    std::size_t getViewCount() const { return _views.size(); }
    /// Keeps list, takes its size and adds it to the container at z unless it already has a parent.
    void addView(QoNode* list, int z);
    /// Calls dismiss() on every list held.
    void dismissViewsFromContainer();
    /// Asks the owner to close.
    void tableNodeDismiss();
    /// The owner's answer; false without owner.
    bool isPopup() const;

protected:
    QoScrollController() = default;

private:
    eng::Node* _container = nullptr;  // child
    eng::Vector<QoNode*> _views;
    QoScrollControllerProtocol* _delegate = nullptr;
};
