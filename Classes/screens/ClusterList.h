// ClusterList: "My Lists" of the sound-focus panel: the parent's three lists
// of letter clusters (words starting with, ending with, containing), each a
// row that opens its editor. Makes sure "clusters-user.txt" exists first.
#pragma once

#include <string>

#include "toolkit/QoCellLayout.h"
#include "toolkit/QoScrollNode.h"

class ClusterList : public QoScrollNode, public QoCellProtocol {
public:
    static constexpr unsigned kListCount = 3;

    /// The three rows (autoreleased); null on failure.
    static ClusterList* createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                   const std::string& title, bool parentCheck);
    /// Creates "clusters-user.txt" holding one space when it is missing.
    void prepareData();
    void rebuildIndex() override { _rowCount = kListCount + 1; }
    void rebuildScrollView() override;
    bool isHeaderAtIndex(unsigned) override { return false; }
    bool isFooterAtIndex(unsigned row) override { return row == kListCount; }
    /// Row k opens the editor of list kind k.
    void tagDidClick(QoCellLayout* cell, unsigned row) override;

protected:
    ClusterList() = default;
};
