// QoComplexButton: a node wrapping one engine button (tag 11170001) and any
// overlays added to it (tag 11170002); the overlays, not the button, grow while
// touched. An overlay's node name may carry its resting scale ("0.8").
// Invariant: only touches of the inner button move the overlays.
#pragma once

#include <string>

#include "engine/Node.h"

namespace eng::ui {
class Button;
}
class QoComplexButton;

class QoCpButtonDelegate {
public:
    virtual ~QoCpButtonDelegate() = default;
    /// The button was released on.
    virtual void clicByQoCpButton(eng::Node* node) = 0;
};

class QoComplexButton : public eng::Node {
public:
    static constexpr int kButtonTag = 11170001;
    static constexpr int kOverlayTag = 11170002;

    /// A button of picture (stretched to size when nineSlice) with an optional overlay picture;
    /// white colours leave the pictures untinted. Autoreleased; null when the picture is missing.
    static QoComplexButton* createButton(const eng::Size& size, const std::string& picture,
                                         const std::string& overlayPicture, const eng::Color3B& buttonColor,
                                         const eng::Color3B& overlayColor, bool nineSlice);
    bool initButton(const eng::Size& size, const std::string& picture, const std::string& overlayPicture,
                    const eng::Color3B& buttonColor, const eng::Color3B& overlayColor, bool nineSlice);
    /// Not owned; must outlive the button or be cleared.
    void setDelegate(QoCpButtonDelegate* delegate) { _delegate = delegate; }
    /// The inner engine button (overlays go into it with kOverlayTag).
    eng::ui::Button* getButton() const;

protected:
    QoComplexButton() = default;

private:
    void scaleOverlays(float target);

    QoCpButtonDelegate* _delegate = nullptr;
    eng::Size _size;
};
