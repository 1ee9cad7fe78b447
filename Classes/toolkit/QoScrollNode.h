// QoScrollNode: one list of the list stack: a QoNode panel with a title bar
// (unless bare) and a vertical scroll view whose rows a subclass builds in
// rebuildScrollView. Holds the list that pushed it (counted) and knows the
// controller that shows it (not owned). Invariant: back acts once per build.
#pragma once

#include <functional>
#include <string>

#include "toolkit/QoNode.h"

class QoCellLayout;
class QoScrollController;
namespace eng {
namespace ui {
class ScrollView;
}
}

/// How a list shows itself.
enum QO_Scroll_View_Type {
    QO_Scroll_Main = 0,  // title bar with a close cross
    QO_Scroll_Sub = 1,   // title bar without cross; takes the sub-list size on a size change
    QO_Scroll_Bare = 2,  // no title bar; the scroll view fills the panel
};

class QoScrollNode : public QoNode {
public:
    static constexpr int kScrollViewTag = 12500001;
    static constexpr int kTitleLineTag = 12500002;
    static constexpr int kScrollViewZ = 2;
    static constexpr int kCellZ = 50;

    /// A new main list / sub-list (autoreleased); null on failure.
    static QoScrollNode* createMainViewWithType(const eng::Size& size, QO_Scroll_View_Type type,
                                                const std::string& title, bool parentCheck);
    static QoScrollNode* createSubViewWithType(const eng::Size& size, QO_Scroll_View_Type type,
                                               const std::string& title, bool parentCheck);
    ~QoScrollNode() override;
    /// Stores the arguments, lays the panel out and builds the rows; false when the node cannot start.
    bool initAsSubViewAndType(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                              const std::string& title, bool parentCheck);

    // ---- life ----------------------------------------------------------------------
    /// Takes size (subSize for a sub-list type) and lays out again.
    void resetDraw(const eng::Size& size, const eng::Size& subSize);
    void resetDraw() override;
    /// Root, title, content panel, title line, back button and cross; then the check or the rows.
    void prepareLayout();
    void onQoEnter() override;
    /// Asks the controller's owner to close.
    void dismiss() override;
    /// rebuild: rebuilds and slides this list back in; otherwise returns to the scroll father.
    void back(bool rebuild) override;

    // ---- rows ------------------------------------------------------------------------
    /// Sets the row count; nothing here.
    virtual void rebuildIndex();
    /// Drops the scroll view and counts the rows again; subclasses then build the rows.
    virtual void rebuildScrollView();
    virtual float heightForRowAtIndex(unsigned row);
    virtual bool isFooterAtIndex(unsigned row);
    virtual bool isHeaderAtIndex(unsigned row);
    virtual bool isBigHeightAtIndex(unsigned row);
    /// The rows again at the same scroll position.
    void reload();
    /// One cell per row, stacked downwards from getStartY() across the scroll view: dress(cell, row)
    /// sets it up, then it joins the scroll view (z 50, tag row). Nothing without a scroll view.
    void buildRows(const std::function<void(QoCellLayout* cell, unsigned row)>& dress);
    /// The scroll view (tag 12500001), created when missing and sized to the content panel.
    eng::ui::ScrollView* getScrollView(bool asList);
    /// The sum of the row heights.
    float getFullHeight();
    /// Where the first row starts (rows are stacked downwards from it).
    float getStartY();
    unsigned getRowCount() const { return _rowCount; }

    // ---- links -----------------------------------------------------------------------
    QoScrollNode* getScrollFather() const { return _scrollFather; }
    /// Keeps a counted reference to the list that pushed this one.
    void setScrollFather(QoScrollNode* father);
    QoScrollController* getScrollNodeController() const { return _controller; }
    /// The controller that shows this list; it takes the list's size.
    void setScrollNodeController(QoScrollController* controller);
    /// The controller of this list, or of its scroll father while it is being built.
    QoScrollController* controllerOrFathers() const;

    const eng::Vec2& getOffsetTable() const { return _offsetTable; }
    void setOffsetTable(const eng::Vec2& offset) { _offsetTable = offset; }
    float getPercentScroll() const { return _percentScroll; }
    void setPercentScroll(float percent) { _percentScroll = percent; }
    QO_Scroll_View_Type getScrollViewType() const { return _scrollViewType; }
    bool isAsSubView() const { return _asSubView; }
    bool isBackDone() const { return _backDone; }

protected:
    QoScrollNode() = default;
    /// The content panel, full height for a bare list.
    eng::NineSliceSprite* contentPanel();

    unsigned _rowCount = 0;
    QO_Scroll_View_Type _scrollViewType = QO_Scroll_Main;
    bool _asSubView = false;
    bool _backDone = false;
    bool _withTitle = true;
    eng::Vec2 _offsetTable;
    float _percentScroll = 0;

private:
    QoScrollNode* _scrollFather = nullptr;  // retained
    QoScrollController* _controller = nullptr;
};
