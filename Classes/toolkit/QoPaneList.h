// QoPaneList: a ready-made list for picking one value out of several, with an
// optional picture per row; the choice goes to a QoPaneDelegate (not owned).
// Invariant: the selected row is the only one without a touch button.
#pragma once

#include <string>
#include <vector>

#include "toolkit/QoCellLayout.h"
#include "toolkit/QoScrollNode.h"

class QoPaneDelegate {
public:
    virtual ~QoPaneDelegate() = default;
    /// The value at position index was chosen in the pane list listId.
    virtual void selectorPaneDid(unsigned listId, unsigned index) = 0;
};

class QoPaneList : public QoScrollNode, public QoCellProtocol {
public:
    /// A pane list (autoreleased, a sub-view of type) of titles (localisation keys) and pictures
    /// (one per row, or none); null on failure.
    static QoPaneList* create(const eng::Size& size, const std::string& title, unsigned listId, unsigned selectedIndex,
                              const std::vector<std::string>& titles, const std::vector<std::string>& images,
                              QO_Scroll_View_Type type);
    bool initTableSelectorPane(const eng::Size& size, const std::string& title, unsigned listId,
                               unsigned selectedIndex, const std::vector<std::string>& titles,
                               const std::vector<std::string>& images, QO_Scroll_View_Type type);

    void setPaneDelegate(QoPaneDelegate* delegate) { _paneDelegate = delegate; }
    /// An unselected row was tapped: it becomes the selected one, the delegate hears of it, rows redraw.
    void tagDidClick(QoCellLayout* cell, unsigned row) override;
    void rebuildIndex() override;
    void rebuildScrollView() override;
    unsigned getSelectedIndex() const { return _selectedIndex; }
    unsigned getListId() const { return _listId; }

protected:
    QoPaneList() = default;

private:
    unsigned _selectedIndex = 0;
    unsigned _listId = 0;
    bool _hasImages = false;
    eng::Size _cellSize;
    std::vector<std::string> _rows;
    std::vector<std::string> _titles;
    std::vector<std::string> _images;
    QoPaneDelegate* _paneDelegate = nullptr;
};
