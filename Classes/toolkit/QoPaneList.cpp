// QoPaneList: rows with a check mark on the selected value and optional pictures.
#include "toolkit/QoPaneList.h"

#include "engine/Create.h"
#include "engine/Sprite.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"

namespace {
// Shows a list in which one row is marked as chosen and tells a delegate when another is tapped.
// The init method stores the lists and then draws the rows through rebuildScrollView, which makes
// this object the delegate of its cells. A tap comes back as tagDidClick, which updates the index,
// informs the delegate and reloads the list so that the mark moves.
constexpr float kPictureHeightShare = 0.9f;
constexpr float kLabelAfterPicture = 1.2f;
}  // namespace

QoPaneList* QoPaneList::create(const eng::Size& size, const std::string& title, unsigned listId,
                               unsigned selectedIndex, const std::vector<std::string>& titles,
                               const std::vector<std::string>& images, QO_Scroll_View_Type type) {
    auto* list = new QoPaneList();
    return eng::finishCreate(list,
                             list->initTableSelectorPane(size, title, listId, selectedIndex, titles, images, type));
}

bool QoPaneList::initTableSelectorPane(const eng::Size& size, const std::string& title, unsigned listId,
                                       unsigned selectedIndex, const std::vector<std::string>& titles,
                                       const std::vector<std::string>& images, QO_Scroll_View_Type type) {
    if (!initAsSubViewAndType(size, true, type, title, false)) return false;
    _selectedIndex = selectedIndex;
    _listId = listId;
    _titles = titles;
    _images = images;
    _cellSize = {size.width, heightForRowAtIndex(0)};
    _hasImages = !images.empty();
    // Pictures set the row count when present: 3 pictures and 5 titles give 3 rows.
    _rows = _hasImages ? images : titles;
    // Drawing comes last because it reads the fields set above.
    rebuildScrollView();
    return true;
}

void QoPaneList::tagDidClick(QoCellLayout*, unsigned row) {
    // A tap on the chosen row or past the end changes nothing and is not reported.
    if (row == _selectedIndex || row >= _rows.size()) return;
    // The index changes before the delegate is called, so getSelectedIndex already returns the new
    // row there.
    _selectedIndex = row;
    if (_paneDelegate) _paneDelegate->selectorPaneDid(_listId, row);
    reload();
}

void QoPaneList::rebuildIndex() { _rowCount = static_cast<unsigned>(_rows.size()); }

void QoPaneList::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    // A negative value means no picture has been placed yet. The variable lives outside the row
    // callback so that the first picture's width serves later rows too: 40 wide gives 48.
    float pictureEnd = -1;
    buildRows([&](QoCellLayout* cell, unsigned i) {
        cell->setDelegate(this);
        const std::string title = i < _titles.size() ? QoLocalization::getString(_titles[i], "") : "";
        cell->updateCell(i, title, i == _selectedIndex ? QO_Cell_Selected : QO_Cell_Unselected);
        // Rows without a picture stop here and keep the label position the cell gave them.
        if (!_hasImages || i >= _images.size()) return;
        eng::Sprite* picture = eng::Sprite::create(_images[i]);
        if (!picture) return;
        const float h = cell->getContentSize().height;
        const eng::Size natural = picture->getContentSize();
        // Pictures are only ever shrunk. In a cell 50 high the limit is 45, so one 90 high is
        // scaled by 0.5 and one 40 high stays as it is.
        if (natural.height > kPictureHeightShare * h && natural.height > 0)
            picture->setScale(kPictureHeightShare * h / natural.height);
        const eng::Size shown{natural.width * picture->getScaleX(), natural.height * picture->getScaleY()};
        picture->setPosition(QoHelp::cellDecoratorPositionAtLeft(cell->getContentSize(), shown));
        cell->addChild(picture, QoCellLayout::kTopZ, static_cast<int>(i));
        // Titles start after the first picture, so that every row lines up.
        if (pictureEnd < 0) pictureEnd = kLabelAfterPicture * shown.width;
        cell->changeLabelPosition({pictureEnd, 0});
    });
}
