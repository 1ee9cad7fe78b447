// QoHostParts: the three interfaces a host supplies to the game, as one value
// a host's main hands to the start-up. Owns nothing; any part may be null,
// and then the game uses the answers of a host that lacks it.
#pragma once

class QoHostActivity;
class QoHostAudio;
class QoHostSystem;

struct QoHostParts {
    QoHostSystem* system = nullptr;      // operations without an activity (QoSystem::setHost)
    QoHostActivity* activity = nullptr;  // folders, archives, e-mail, addresses (started at launch)
    QoHostAudio* audio = nullptr;        // the sound players, attached to the activity
};
