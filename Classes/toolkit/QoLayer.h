// QoLayer: the base of the application's full-screen layers: sized to the
// window on entry, emptied on exit, and able to show or hide its buttons by
// tag. Invariant: position hooks answer (0, 0) unless a subclass knows better.
#pragma once

#include <vector>

#include "engine/Scene.h"

class QoLayer : public eng::Layer {
public:
    /// An autoreleased layer.
    static QoLayer* create();
    void onEnter() override;
    void onExit() override;
    /// Where the button of tag stands when shown / hidden; (0, 0) here.
    virtual eng::Vec2 positionToShowButton(int tag);
    virtual eng::Vec2 positionToHideButton(int tag);
    /// Ends the application through the director, unless the host cannot quit (then nothing).
    void quitApp();
    /// Puts every listed button at its shown (visible) or hidden (invisible) position.
    void showAllImmediatly(bool show);
    /// The tags showAllImmediatly walks.
    void setButtonTags(const std::vector<int>& tags) { _buttonTags = tags; }

protected:
    QoLayer() = default;
    std::vector<int> _buttonTags;
};
