// QoCellLayout: one row of a list: a background, a title label, an optional
// full-row touch button that reports to a QoCellProtocol delegate, and a mark
// on the right that depends on the row kind. Owns its children; the delegate
// is not owned. Invariant: the touch button exists only with a delegate and a
// touchable kind (3, 5, 7, 10).
#pragma once

#include <string>

#include "engine/ui/Layout.h"

class QoCellLayout;
namespace eng {
class Label;
}

/// The row kind given to updateCell.
enum QO_CellLayout_Type {
    QO_Cell_Header = 0,
    QO_Cell_Plain = 1,
    QO_Cell_Footer = 2,
    QO_Cell_Action = 3,
    QO_Cell_PlainAlt = 4,
    QO_Cell_Unselected = 5,
    QO_Cell_Selected = 6,
    QO_Cell_SubList = 7,
    QO_Cell_Info = 8,
    QO_Cell_Untitled = 9,
    QO_Cell_SubListLong = 10,
};

class QoCellProtocol {
public:
    virtual ~QoCellProtocol() = default;
    /// The touchable row `row`, shown by cell, was tapped.
    virtual void tagDidClick(QoCellLayout* cell, unsigned row) = 0;
};

class QoCellLayout : public eng::ui::Layout {
public:
    static constexpr int kBackgroundTag = 11250001;
    static constexpr int kTouchTag = 11250002;
    static constexpr int kLabelTag = 11250003;
    static constexpr int kUncheckedTag = 11250004;
    static constexpr int kCheckedTag = 11250005;
    static constexpr int kArrowTag = 11250006;
    static constexpr int kInfoTag = 11250007;
    static constexpr int kTopZ = 40;

    /// A new cell of size (design units), autoreleased; null on failure.
    static QoCellLayout* create(const eng::Size& size);
    ~QoCellLayout() override;
    bool initCellLayout(const eng::Size& size);

    /// The delegate told of taps; set it before updateCell.
    void setDelegate(QoCellProtocol* delegate) { _delegate = delegate; }
    /// Dresses the cell for row index with title and kind.
    virtual void updateCell(unsigned index, const std::string& title, QO_CellLayout_Type kind);
    /// True when a delegate is set and the kind takes taps.
    bool isButton() const;
    const std::string& getTitle() const { return _title; }
    unsigned getIndex() const { return _index; }
    QO_CellLayout_Type getKind() const { return _kind; }
    eng::Label* getLabel() const { return _label; }
    /// Moves the title so that it starts right of a picture that ends at point.x.
    void changeLabelPosition(const eng::Vec2& point);

protected:
    QoCellLayout() = default;

private:
    void replaceBackground(const eng::Color3B& color, float height);
    void addTouchButton();
    /// Adds the mark picture of tag once (tinted when asked); removes it when !on.
    void showMark(int tag, const char* picture, bool on, bool tinted);
    void dressLabel(const eng::Color3B& color, float scale);

    eng::Label* _label = nullptr;  // retained
    unsigned _index = 0;
    std::string _title;
    QO_CellLayout_Type _kind = QO_Cell_Plain;
    QoCellProtocol* _delegate = nullptr;
};
