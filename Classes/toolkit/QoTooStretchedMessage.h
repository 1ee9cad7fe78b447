// QoTooStretchedMessage: the full-window view telling the user the window is
// too narrow, with the product's icon when one is found. Nothing dismisses
// it; the screen that shows it removes it at its next layout.
#pragma once

#include <string>

#include "toolkit/QoViewNode.h"

class QoTooStretchedMessage : public QoViewNode {
public:
    static constexpr int kZOrder = 7000;
    static constexpr const char* kIconPicture = "icon/tamsel-crosswords-256.png";

    /// An autoreleased view laid out for the window; null on failure.
    static QoTooStretchedMessage* create();
    ~QoTooStretchedMessage() override;
    const std::string& getMessage() const { return _message; }

protected:
    QoTooStretchedMessage() = default;

private:
    bool build();
    /// Adds the icon to panel; returns its right edge (0 without one).
    float addIcon(eng::Node* panel);
    std::string _message;
};
