// QoMultiButton: a segmented control, a row of QoButtons centred on x = 0 that
// reports the index hit to its delegate. Invariant: every selection rebuilds
// all segments, so callers must not keep segment nodes across a hit.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

class QoMultiButton;

class QoMultiButtonDelegate {
public:
    virtual ~QoMultiButtonDelegate() = default;
    /// The segment at index was released on.
    virtual void multiButtonAndDidIndex(QoMultiButton* sender, unsigned index) = 0;
};

class QoMultiButton : public eng::Node {
public:
    /// Text segments of segmentSize (font scale × device font size); autoreleased.
    static QoMultiButton* createWithText(const std::vector<std::string>& titles, const eng::Size& segmentSize,
                                         bool selectable, float fontScale);
    /// Picture segments; picture size height 0 takes the segment height.
    static QoMultiButton* createWithImage(const std::vector<std::string>& pictures, const eng::Size& segmentSize,
                                          const eng::Size& pictureSize, bool selectable);
    /// Segments with a title and a picture on the left.
    static QoMultiButton* createWithBoth(const std::vector<std::string>& titles,
                                         const std::vector<std::string>& pictures, const eng::Size& segmentSize,
                                         bool selectable);
    bool initMultiButton(const std::vector<std::string>& titles, const std::vector<std::string>& pictures,
                         const eng::Size& segmentSize, const eng::Size& pictureSize, bool selectable,
                         float fontScale);
    /// Rebuilds the row with segment sel marked (when selectable); an index past the end marks none.
    void setButtonSelected(unsigned sel);
    /// Marks i (when selectable), then tells the delegate.
    void buttonHit(unsigned index);
    /// Not owned; must outlive the control or be cleared.
    void setDelegate(QoMultiButtonDelegate* delegate) { _delegate = delegate; }
    const eng::Size& getTotalSize() const { return _totalSize; }

protected:
    QoMultiButton() = default;

private:
    QoMultiButtonDelegate* _delegate = nullptr;
    float _fontScale = 1.f;
    eng::Size _segmentSize;
    eng::Size _pictureSize;
    eng::Size _totalSize;
    bool _hasPictures = false;
    bool _selectable = false;
    std::vector<std::string> _titles;
    std::vector<std::string> _pictures;
    std::vector<std::string> _items;
};
