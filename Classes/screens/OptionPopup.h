// OptionPopup: the short options list of a play screen's settings popup: the
// letter shape and the alphabet layout as rows of three pictures, and "More
// Settings", which pushes the full settings list. Changes go to the model,
// which saves and announces them. Invariant: only "More Settings" takes taps.
#pragma once

#include "settings/QoSettingsDelegate.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoMultiButton.h"
#include "toolkit/QoScrollNode.h"
#include "toolkit/QoViewNode.h"

class OptionPopup : public QoScrollNode,
                    public QoViewNodeDelegate,
                    public QoCellProtocol,
                    public QoSettingsDelegate,
                    public QoMultiButtonDelegate {
public:
    enum Row { kHeaderRow = 0, kFontRow = 1, kLayoutRow = 2, kMoreRow = 3, kFooterRow = 4, kRowCount = 5 };

    /// The options list (autoreleased); null on failure.
    static OptionPopup* createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                   const std::string& title, bool parentLock);
    void rebuildIndex() override;
    void rebuildScrollView() override;
    bool isHeaderAtIndex(unsigned row) override { return row == kHeaderRow; }
    bool isFooterAtIndex(unsigned row) override { return row == kFooterRow; }
    bool isBigHeightAtIndex(unsigned) override { return false; }
    /// "More Settings" opens the full list; every other row ignores taps.
    void tagDidClick(QoCellLayout* cell, unsigned row) override;
    /// A picture of the letter-shape or layout row was chosen.
    void multiButtonAndDidIndex(QoMultiButton* sender, unsigned index) override;
    /// Pushes the full settings list on "QoSettingsCurrent.plist".
    void loadMoreSettings();
    void settingsCellTouched(QoSettingsScrollNode*, QoSpecifier*) override {}
    void dismissByViewNode(eng::Node*) override {}

    /// The segment of each row that stands for a model value, and back.
    static unsigned segmentForLetterType(int letterType);
    static unsigned segmentForLayoutType(int layoutType);
    static int letterTypeForSegment(unsigned segment);
    static int layoutTypeForSegment(unsigned segment);

protected:
    OptionPopup() = default;

private:
    void addPictureRow(QoCellLayout* cell, unsigned row);
};
