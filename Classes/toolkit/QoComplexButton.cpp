// QoComplexButton: an engine button whose overlays grow while it is touched.
#include "toolkit/QoComplexButton.h"

#include <cstdlib>

#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

namespace {
// Wraps an engine button in a plain node and lays an optional picture over it. initButton builds
// both and installs one touch listener, which passes each event to scaleOverlays and reports a
// completed touch to the delegate. Overlays are children of the inner button, where scaleOverlays
// looks for them by tag.
constexpr eng::Color3B kWhite{255, 255, 255};
// scaleOverlays also compares against this exact value to tell touched from resting, so callers
// must pass the constant itself.
constexpr float kTouchedScale = 1.1f;
}  // namespace

QoComplexButton* QoComplexButton::createButton(const eng::Size& size, const std::string& picture,
                                               const std::string& overlayPicture, const eng::Color3B& buttonColor,
                                               const eng::Color3B& overlayColor, bool nineSlice) {
    auto* button = new QoComplexButton();
    return eng::finishCreate(button,
                             button->initButton(size, picture, overlayPicture, buttonColor, overlayColor, nineSlice));
}

bool QoComplexButton::initButton(const eng::Size& size, const std::string& picture,
                                 const std::string& overlayPicture, const eng::Color3B& buttonColor,
                                 const eng::Color3B& overlayColor, bool nineSlice) {
    if (!eng::Node::init()) return false;
    _size = size;
    eng::ui::Button* button = eng::ui::Button::create(picture);
    if (!button) return false;
    // Only a nine-slice button is stretched to size; otherwise it keeps its own size, which this
    // node then takes over below.
    if (nineSlice) {
        button->setScale9Enabled(true);
        button->setContentSize(size);
    }
    button->setZoomScale(0.1f);
    // Tint the picture, not the widget: a widget's colour cascades and would tint the overlays too.
    if (buttonColor != kWhite) button->getRendererNormal()->setColor(buttonColor);
    button->addTouchEventListener([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
        auto* node = dynamic_cast<eng::Node*>(sender);
        if (!node || node->getTag() != kButtonTag) return;
        using T = eng::ui::Widget::TouchEventType;
        scaleOverlays(type == T::BEGAN || type == T::MOVED ? kTouchedScale : 1.f);
        // The overlays are back at rest before the delegate hears of the tap, and nothing here
        // uses this object after the call.
        if (type == T::ENDED && _delegate) _delegate->clicByQoCpButton(this);
    });
    addChild(button, 1, kButtonTag);
    setContentSize(button->getContentSize());

    if (!overlayPicture.empty()) {
        // An overlay that fails to load is left out and creation still succeeds, unlike a failure
        // of the button itself.
        if (eng::Sprite* overlay = eng::Sprite::create(overlayPicture)) {
            if (overlayColor != kWhite) overlay->setColor(overlayColor);
            const eng::Size b = button->getContentSize();
            overlay->setPosition(b.width / 2, b.height / 2);
            button->addChild(overlay, 1, kOverlayTag);
        }
    }
    return true;
}

eng::ui::Button* QoComplexButton::getButton() const {
    return dynamic_cast<eng::ui::Button*>(getChildByTag(kButtonTag));
}

void QoComplexButton::scaleOverlays(float target) {
    eng::ui::Button* button = getButton();
    if (!button) return;
    for (eng::Node* child : button->getChildren()) {
        if (child->getTag() != kOverlayTag) continue;
        // A child's name can hold its resting scale as text: "0.8" rests at 0.8 and grows to 0.9.
        // An empty or non-numeric name reads as 0, and the child then takes the target directly,
        // 1.1 or 1.
        const float rest = child->getName().empty() ? 0.f : std::strtof(child->getName().c_str(), nullptr);
        if (rest <= 0) child->setScale(target);
        else child->setScale(target == kTouchedScale ? rest + 0.1f : rest);
    }
}
