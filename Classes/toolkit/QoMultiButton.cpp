// QoMultiButton: the segmented control, rebuilt on every selection.
#include "toolkit/QoMultiButton.h"

#include "engine/Create.h"
#include "platform/QoDevice.h"
#include "toolkit/QoButton.h"

// Builds a row of buttons from a list of titles, pictures or both, and reports the released one by
// its index. The three creators differ only in what they pass to initMultiButton, which stores the
// inputs and draws the first row through setButtonSelected. That method throws away the children
// and builds them again from the stored lists, so it serves both the first drawing and later
// selections. A release runs buttonHit, which redraws the row if it is selectable and then calls
// the delegate.
QoMultiButton* QoMultiButton::createWithText(const std::vector<std::string>& titles, const eng::Size& segmentSize,
                                             bool selectable, float fontScale) {
    auto* row = new QoMultiButton();
    return eng::finishCreate(row, row->initMultiButton(titles, {}, segmentSize, eng::Size::ZERO, selectable,
                                                       fontScale));
}

QoMultiButton* QoMultiButton::createWithImage(const std::vector<std::string>& pictures,
                                              const eng::Size& segmentSize, const eng::Size& pictureSize,
                                              bool selectable) {
    auto* row = new QoMultiButton();
    return eng::finishCreate(row, row->initMultiButton({}, pictures, segmentSize, pictureSize, selectable, 1.6f));
}

QoMultiButton* QoMultiButton::createWithBoth(const std::vector<std::string>& titles,
                                             const std::vector<std::string>& pictures,
                                             const eng::Size& segmentSize, bool selectable) {
    auto* row = new QoMultiButton();
    return eng::finishCreate(row, row->initMultiButton(titles, pictures, segmentSize, eng::Size::ZERO, selectable,
                                                       1.6f));
}

namespace {
constexpr std::uint8_t kDimmedPicture = 110;
}

bool QoMultiButton::initMultiButton(const std::vector<std::string>& titles, const std::vector<std::string>& pictures,
                                    const eng::Size& segmentSize, const eng::Size& pictureSize, bool selectable,
                                    float fontScale) {
    if (!eng::Node::init()) return false;
    _titles = titles;
    _pictures = pictures;
    _segmentSize = segmentSize;
    _fontScale = fontScale;
    _pictureSize = pictureSize;
    // A height of 0 means the caller gave no picture height, so the segment height is taken; the
    // width is kept as passed.
    if (_pictureSize.height == 0) _pictureSize.height = segmentSize.height;
    _hasPictures = !pictures.empty();
    // The pictures decide the number of segments when there are some; surplus titles are ignored
    // and missing ones become empty.
    _items = _hasPictures ? pictures : titles;
    _selectable = selectable;
    // The cast gives the largest unsigned value, which matches no index, so the row starts with
    // nothing marked and nothing dimmed.
    setButtonSelected(static_cast<unsigned>(-1));
    return true;
}

void QoMultiButton::setButtonSelected(unsigned sel) {
    QoDevice* device = QoDevice::shared();
    const float spacer = device->getButtonSpacer();
    removeAllChildren();

    std::vector<QoButton*> segments;
    float running = 0;
    for (unsigned i = 0; i < _items.size(); ++i) {
        QoButton* segment = nullptr;
        if (_hasPictures && _titles.empty()) {
            segment = QoButton::createWithImage(_items[i], _pictureSize, QO_BT_Segment);
        } else if (_hasPictures) {
            const std::string title = i < _titles.size() ? _titles[i] : "";
            segment = QoButton::createWithTitleAndImage(title, _items[i], {0, 0.8f * _segmentSize.height},
                                                        QO_BT_SegmentImageLeft);
        } else {
            segment = QoButton::buttonWithTitleAndSize(_items[i], _pictureSize, QO_BT_Segment);
            if (segment) segment->setFontSize(_fontScale * device->getFontSize());
        }
        // A segment that could not be made leaves no gap, yet the others keep their place in the
        // list as tag and reported index.
        if (!segment) continue;
        segment->addTouchEventListener([this, i](eng::Ref*, eng::ui::Widget::TouchEventType type) {
            if (type == eng::ui::Widget::TouchEventType::ENDED) buttonHit(i);
        });
        // The layout below uses the unscaled content size, so the shrinking widens the visible
        // gaps without moving the centres.
        segment->setScale(0.9f);
        segment->setTag(static_cast<int>(i));
        segment->setSelected(i == sel && _selectable);
        // A picture covers its segment's colour, so the marked one stands out by dimming the others.
        if (_hasPictures && _selectable && sel < _items.size() && i != sel) segment->setOpacity(kDimmedPicture);
        addChild(segment, 10);
        if (!segments.empty()) running += spacer;
        running += segment->getContentSize().width;
        segments.push_back(segment);
    }
    _totalSize = {running, _segmentSize.height};

    // Second pass, as centring needs the total width. Two segments of 100 with a spacer of 10 make
    // 210, so their centres fall at 50 - 105 = -55 and 110 + 50 - 105 = 55.
    float before = 0;
    for (QoButton* segment : segments) {
        const float width = segment->getContentSize().width;
        segment->setPosition(before + width * 0.5f - _totalSize.width * 0.5f, 0);
        before += width + spacer;
    }
    setContentSize(_totalSize);
}

void QoMultiButton::buttonHit(unsigned index) {
    // The row is rebuilt under the caller's feet; keep it alive until the delegate is done.
    eng::RefPtr<QoMultiButton> keep(this);
    // Marking comes first, so the delegate finds the row already showing the new choice.
    if (_selectable) setButtonSelected(index);
    if (_delegate) _delegate->multiButtonAndDidIndex(this, index);
}
