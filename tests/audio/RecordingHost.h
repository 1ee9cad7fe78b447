// A host whose audio half records every call, installed as the system
// context's activity for the lifetime of the fixture.
#pragma once

#include <string>
#include <vector>

#include "platform/QoHostActivity.h"
#include "platform/QoHostAudio.h"
#include "platform/QoSystemContext.h"

// Each override appends one string in call order and reports success, so tests can compare a whole
// sequence at once.
class RecordingAudio : public QoHostAudio {
public:
    std::vector<std::string> calls;
    bool playSound(const std::string& path, float volume, bool loop) override {
        // Volumes are cut to three characters, not rounded: 0.6 becomes "0.600000" and then "0.6",
        // while 0.25 would read "0.2". Expected strings need one decimal.
        calls.push_back("playSound " + path + " " + std::to_string(volume).substr(0, 3) + (loop ? " loop" : ""));
        return true;
    }
    bool pauseMusic() override { return record("pauseMusic"); }
    bool resumeMusic() override { return record("resumeMusic"); }
    bool stopMusic() override { return record("stopMusic"); }
    bool stopPlayer() override { return record("stopPlayer"); }
    bool playPool(const std::string& path, const std::string& key, float volume, float number) override {
        calls.push_back("playPool " + path + " " + key + " " + std::to_string(volume).substr(0, 3) + " " +
                        std::to_string(number).substr(0, 3));
        return true;
    }

private:
    bool record(const std::string& what) {
        calls.push_back(what);
        return true;
    }
};

class SleepyActivity : public QoHostActivity {
public:
    bool sleeping = false;
    bool isDeviceSleeping() override { return sleeping; }
};

// The context's hold on the activity keeps it alive after release() gives up the creator's own.
// The destructor clears the context first, so the activity is no longer installed when the audio
// member it points to goes away.
struct RecordingHost {
    RecordingHost() {
        activity = new SleepyActivity();
        activity->setAudio(&audio);
        QoSystemContext::shared()->setActivity(activity);
        activity->release();
    }
    ~RecordingHost() { QoSystemContext::shared()->setActivity(nullptr); }
    RecordingAudio audio;
    // Usable only while the context still holds the activity; a test that clears the context must
    // not touch it afterwards.
    SleepyActivity* activity;
};
