// PlayScreens: the home screen's one door to the play screens (crossword and
// alphabet). Everything that names a play-screen class goes through here, so
// the home screen and the game layer hold play screens as plain nodes.
// Invariant: every operation accepts null and then does nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/Types.h"

namespace eng {
class Node;
class Scene;
}
class QoScrollNode;

class PlayScreens {
public:
    /// Starts getting the play screens' pictures ready in the background, so that a tap builds one
    /// without a stall.
    static void prepare();
    /// A new crossword play screen (autoreleased), or null when it cannot be made.
    static eng::Node* createCrosswordView();
    /// A new alphabet play screen (autoreleased), or null when it cannot be made.
    static eng::Node* createAlphabetView();
    /// A new play screen of view's kind (crossword or alphabet), or null for anything else.
    static eng::Node* createSameKind(eng::Node* view);
    /// The screen is shown: it starts its music.
    static void activated(eng::Node* view);
    /// The screen is hidden: it pauses its music.
    static void deactivated(eng::Node* view);
    /// The host's back key, as the play screen answers it.
    static void menuBackAction(eng::Node* view);
    /// Tells the play screens how to build the home scene they return to.
    static void setHomeSceneFactory(std::function<eng::Scene*()> factory);
    /// Tells the play screens how to build the list of their settings popup.
    static void setOptionsFactory(std::function<QoScrollNode*(const eng::Size&, const std::string&, bool)> factory);
};
