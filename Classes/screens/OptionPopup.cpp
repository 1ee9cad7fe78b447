// OptionPopup: the two picture rows and the way to the full settings list.
#include "screens/OptionPopup.h"

#include "engine/Create.h"
#include "model/VoModel.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "screens/SettingsStoreOpener.h"
#include "settings/QoSettingsScrollNode.h"
#include "toolkit/QoScrollController.h"

namespace {
// Segments left to right, with the model value each stands for.
const char* const kLetterPictures[] = {"settings-lettre-cursive.png", "settings-lettre-min.png",
                                       "settings-lettre-maj.png"};
// Index is the segment, counted from the left, and must stay in step with kLetterPictures: type 0
// sits at index 2, so it is shown by "settings-lettre-maj.png". Reordering one array alone would
// save a different shape from the one tapped.
const int kLetterTypes[] = {2, 1, 0};
const char* const kLayoutPictures[] = {"layout-tams.png", "layout-normal.png", "layout-qwerty.png"};
// Paired with kLayoutPictures in the same way: layout 1 is the left picture, 0 the middle one and
// 2 the right one.
const int kLayoutTypes[] = {1, 0, 2};
constexpr float kSegmentWidthPerHeight = 1.6f;

// Searches for the position of value in the table. The fallback covers a value that the table
// lacks and should itself be below 3, because the result selects one of three segments.
unsigned segmentOf(const int (&types)[3], int value, unsigned fallback) {
    for (unsigned i = 0; i < 3; ++i)
        if (types[i] == value) return i;
    return fallback;
}
}  // namespace

OptionPopup* OptionPopup::createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                     const std::string& title, bool parentLock) {
    auto* popup = new OptionPopup();
    return eng::finishCreate(popup, popup->initAsSubViewAndType(size, asSubView, type, title, parentLock));
}

// Type 0 gives segment 2 and type 2 gives segment 0; an unlisted type selects the middle picture.
unsigned OptionPopup::segmentForLetterType(int letterType) { return segmentOf(kLetterTypes, letterType, 1); }
unsigned OptionPopup::segmentForLayoutType(int layoutType) { return segmentOf(kLayoutTypes, layoutType, 2); }
// The range check comes before the array access, so segment 7 reads as segment 1 and gives type 1.
// The fallback is the same segment as in segmentForLetterType.
int OptionPopup::letterTypeForSegment(unsigned segment) { return kLetterTypes[segment < 3 ? segment : 1]; }
// Here the fallback is segment 2, so an out-of-range segment gives layout type 2, again matching
// the opposite conversion.
int OptionPopup::layoutTypeForSegment(unsigned segment) { return kLayoutTypes[segment < 3 ? segment : 2]; }

// The count is fixed, and the titles array in rebuildScrollView is sized by the same constant, so
// a new row needs an entry in both the enum and that array.
void OptionPopup::rebuildIndex() { _rowCount = kRowCount; }

void OptionPopup::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    const char* const titles[kRowCount] = {"", "Font", "Layout", "More Settings", ""};
    buildRows([&](QoCellLayout* cell, unsigned i) {
        QO_CellLayout_Type kind = i == kMoreRow ? QO_Cell_SubList : QO_Cell_Plain;
        if (isHeaderAtIndex(i)) kind = QO_Cell_Header;
        if (isFooterAtIndex(i)) kind = QO_Cell_Footer;
        // Only this row reports taps to tagDidClick. The picture rows report through their buttons
        // instead, to multiButtonAndDidIndex.
        if (kind == QO_Cell_SubList) cell->setDelegate(this);
        if (i == kFontRow || i == kLayoutRow) addPictureRow(cell, i);
        // The English title serves as both the lookup key and the default text. Empty titles skip
        // the lookup.
        cell->updateCell(i, *titles[i] ? QoLocalization::getString(titles[i], titles[i]) : "", kind);
    });
}

void OptionPopup::addPictureRow(QoCellLayout* cell, unsigned row) {
    const auto& names = row == kFontRow ? kLetterPictures : kLayoutPictures;
    // All sizes follow the row height: with h = 50 the first size passed below is 80 by 50 and the
    // second 50 by 50.
    const float h = cell->getContentSize().height;
    QoMultiButton* buttons =
        QoMultiButton::createWithImage({names[0], names[1], names[2]}, {kSegmentWidthPerHeight * h, h}, {h, h}, true);
    // Without buttons the row still gets its title, since rebuildScrollView calls updateCell after
    // this method.
    if (!buttons) return;
    VoModel* model = VoModel::shared();
    // The selection is set while the buttons have no delegate yet, so showing the stored value
    // cannot come back as a choice and write to the model.
    buttons->setButtonSelected(row == kFontRow ? segmentForLetterType(model->getLetterType())
                                               : segmentForLayoutType(model->getLayoutType()));
    const eng::Size size = buttons->getTotalSize();
    // The row is centred on x = 0, so its centre goes where a mark of its size would.
    buttons->setPosition(QoHelp::cellDecoratorPositionAtRight(cell->getContentSize(), size).x,
                         cell->getContentSize().height / 2);
    // The tag carries the row number, which is how multiButtonAndDidIndex tells a letter choice
    // from a layout choice.
    buttons->setTag(static_cast<int>(row));
    buttons->setDelegate(this);
    cell->addChild(buttons, 1);
}

void OptionPopup::tagDidClick(QoCellLayout*, unsigned row) {
    if (row == kMoreRow) loadMoreSettings();
}

void OptionPopup::multiButtonAndDidIndex(QoMultiButton* sender, unsigned index) {
    if (!sender) return;
    VoModel* model = VoModel::shared();
    if (sender->getTag() == kFontRow) model->setLetterType(static_cast<LetterType>(letterTypeForSegment(index)));
    if (sender->getTag() == kLayoutRow) model->setLayoutType(static_cast<VoLayoutType>(layoutTypeForSegment(index)));
}

void OptionPopup::loadMoreSettings() {
    QoScrollController* controller = getScrollNodeController();
    if (!controller) return;
    QoSettingsScrollNode* list = QoSettingsScrollNode::createView(
        getSize(), true, _scrollViewType, QoLocalization::getString("More Settings", "More Settings"), "QoSettings",
        SettingsStoreOpener::openCurrent(), false);
    if (!list) return;
    list->setSettingsDelegate(this);
    // The list is linked to this one and filled before the controller receives it as a sub view.
    list->setScrollFather(this);
    list->reload();
    controller->addSubView(list);
}
