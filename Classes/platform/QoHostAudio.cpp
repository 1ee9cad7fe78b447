// The answers of a host without sound.
#include "platform/QoHostAudio.h"

// Every operation does nothing and answers false, so a host may override just those it supports
// and the rest stay silent.
bool QoHostAudio::playSound(const std::string&, float, bool) { return false; }
bool QoHostAudio::pauseMusic() { return false; }
bool QoHostAudio::resumeMusic() { return false; }
bool QoHostAudio::stopMusic() { return false; }
bool QoHostAudio::loadPoolSound(const std::string&, const std::string&) { return false; }
bool QoHostAudio::playPool(const std::string&, const std::string&, float, float) { return false; }
bool QoHostAudio::stopPlayer() { return false; }
