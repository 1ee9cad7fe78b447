// QoMessageToast: a toast that tells a person one thing (a title and a line of
// text) and closes with its cross or any tap. Needs no delegate.
// Invariant: it removes itself; nothing below it is touched while it is up.
#pragma once

#include <string>

#include "toolkit/QoToastNode.h"

class QoMessageToast : public QoToastNode {
public:
    static constexpr int kMessageTag = 11040011;

    /// An autoreleased toast of title and message, ready for addChild + selfShow; null on failure.
    static QoMessageToast* create(const std::string& title, const std::string& message);
    /// Adds a new toast over everything in the running scene and shows it (or answers the one up with
    /// the same message); null when it cannot.
    static QoMessageToast* showInRunningScene(const std::string& title, const std::string& message);

    void resetDraw() override;
    void onDismissNode() override;
    /// A tap anywhere closes the toast.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    const std::string& getMessage() const { return _message; }

protected:
    QoMessageToast() = default;

private:
    bool initMessage(const std::string& title, const std::string& message);
    std::string _message;
};
