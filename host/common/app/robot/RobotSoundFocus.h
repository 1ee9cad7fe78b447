// RobotSoundFocus: the robot's way through the home screen's sound-focus
// panel: under "My Lists" it adds a cluster to a list (--cluster), typing it
// into the field and saving, and logs any toast; under "Word List" it opens a
// group's family and picks the group (--focus), scrolling the lists with a
// finger as needed. Only touches and typing; it reads the screen to decide.
#pragma once

#include <functional>
#include <string>

#include "RobotOptions.h"
#include "engine/Types.h"

namespace eng {
class Node;
}
class QoScrollNode;

class RobotSoundFocus {
public:
    /// What the robot's hands do: a tap on a node, text typed, a finger drawn from one point to another.
    struct Hands {
        std::function<void(eng::Node*)> tap;
        std::function<void(const std::string&)> type;
        std::function<void(const eng::Vec2&, const eng::Vec2&)> drag;
    };
    enum class Result { Busy, Done, Failed };

    RobotSoundFocus(const RobotOptions& options, Hands hands) : _options(options), _hands(std::move(hands)) {}
    /// One decision on the home screen (home may be null while it is not on show); Done once the cluster
    /// is saved and, with --focus, once the group was picked; Failed with failure() saying why.
    Result step(eng::Node* home, long frame);
    const std::string& failure() const { return _failure; }
    /// What the current step waits for on screen ("list editor's field"), for a timeout's reason.
    const char* waitingFor() const;

private:
    enum class Phase { OpenPanel, MyLists, OpenKind, AddRow, FocusField, Type, Save, Toast, WordList, Focus };

    Result fail(const std::string& why);
    // The hands, noting that the screen is about to change.
    void tap(eng::Node* node);
    void drag(const eng::Vec2& from, const eng::Vec2& to);
    void next(Phase phase, long frame);
    Result decide(eng::Node* home, long frame);
    /// The list on show in the panel once nothing slides, or null.
    QoScrollNode* settledList(eng::Node* home) const;
    /// Drags list one stroke toward bringing cell whole into view; false (nothing done) when it is in view.
    bool scrollToward(QoScrollNode* list, eng::Node* cell);
    /// Taps the row cell of tag row in list, first dragging the list until it stands in view.
    bool tapRow(QoScrollNode* list, int row);
    bool tapSwitch(eng::Node* home, int segment);
    Result clusterStep(QoScrollNode* list, long frame);
    Result focusStep(QoScrollNode* list);

    RobotOptions _options;
    Hands _hands;
    Phase _phase = Phase::OpenPanel;
    long _phaseFrame = 0;   // the last change of phase or touch
    bool _acted = false;
    std::string _failure;
};
