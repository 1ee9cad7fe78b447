// QoScrollController: the list stack inside a modal table or popup. A clipped
// area that shows one list at a time: a pushed list slides in from the right
// (addSubView), an earlier one back in from the left (addMainViewAndSubHide).
// Invariant: the owner (delegate) is not retained, the lists are; after a slide
// only the list on show is held, and no push or back starts while a slide runs.
#pragma once

#include "engine/ScissorNode.h"
#include "engine/Vector.h"

class QoScrollNode;
class QoScrollControllerProtocol;

class QoScrollController : public eng::ScissorNode {
public:
    /// Tag the outgoing list carries while it is dropped.
    static constexpr int kOutgoingTag = 1;

    /// An autoreleased controller with its container; null on failure.
    static QoScrollController* create();
    bool init() override;

    void setScrollControllerDelegate(QoScrollControllerProtocol* delegate) { _delegate = delegate; }
    QoScrollControllerProtocol* getScrollControllerDelegate() const { return _delegate; }
    /// The node that holds (and slides) the lists.
    eng::Node* getContainer() const { return _container; }
    std::size_t getViewCount() const { return _views.size(); }
    /// The list on show (the first held), or null.
    QoScrollNode* getCurrentView() const { return _views.empty() ? nullptr : _views.at(0); }
    /// True from the start of a slide until its outgoing list is dropped.
    bool isSliding() const { return _sliding; }

    /// Keeps list, becomes its controller, takes its size and adds it to the container at z unless
    /// it already has a parent. Nothing for null.
    void addView(QoScrollNode* list, int z);
    /// Shows list as the current one: animated, it slides in from the left at the scroll position it
    /// had when it pushed a sub-list; otherwise it replaces what is held at once, scrolled to the top.
    /// Nothing for null or while a slide runs (logged).
    void addMainViewAndSubHide(QoScrollNode* list, bool animated);
    /// Pushes a sub-list from the right, remembering its father's scroll position. Nothing (logged)
    /// when it has no scroll father or while a slide runs.
    void addSubView(QoScrollNode* list);
    /// The two slides: the container moves one width left / right, then doClean.
    void subShow();
    void subHide();
    /// Drops the outgoing list and puts the container and the list on show back at (0, 0).
    void doClean(bool flag);
    /// Calls dismiss() on every list held.
    void dismissViewsFromContainer();
    /// Asks the owner to close.
    void tableNodeDismiss();
    /// The owner's answer; false without owner.
    bool isPopup() const;
    /// Lays every list out again: sub-lists (type 1) at subSize, the others at size.
    void resetDrawViews(const eng::Size& size, const eng::Size& subSize);

protected:
    QoScrollController() = default;

private:
    void slide(float dx);

    eng::Node* _container = nullptr;  // child
    eng::Vector<QoScrollNode*> _views;
    QoScrollControllerProtocol* _delegate = nullptr;
    bool _sliding = false;
};
