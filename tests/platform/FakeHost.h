// Recording hosts for the platform tests: answers are set by the test, every
// call is appended to calls as "name(arg,arg)". Installs itself while alive.
#pragma once

#include <string>
#include <vector>

#include "platform/QoHostActivity.h"
#include "platform/QoHostSystem.h"
#include "platform/QoSystem.h"

namespace testing_support {

// Stands in for the two host interfaces. FakeHostSystem answers from its public strings and
// registers itself with QoSystem; its destructor clears the host whoever set it last, so keep one
// alive at a time. FakeActivity has to be installed by the test, and logs each call before it
// answers from its fields.
class FakeHostSystem : public QoHostSystem {
public:
    FakeHostSystem() { QoSystem::setHost(this); }
    ~FakeHostSystem() override { QoSystem::setHost(nullptr); }
    std::string fileSep() override { return sep; }
    // Converts nothing: it keeps the argument and returns upperAnswer, which is empty until the
    // test sets it.
    std::string toUpper(const std::string& text) override {
        upperArgument = text;
        return upperAnswer;
    }
    std::string deviceIsoLanguage() override { return language; }
    std::string buildVersionSdk() override { return sdk; }
    std::string deviceInfos() override { return device; }
    std::string sep = "/";
    std::string language;
    std::string sdk;
    std::string device;
    std::string upperArgument;
    std::string upperAnswer;
};

class FakeActivity : public QoHostActivity {
public:
    // The comma operator runs record first, discards its void result and returns the field.
    bool isOnline() override { return record("isOnline()"), online; }
    std::string getUserCountry() override { return record("getUserCountry()"), country; }
    std::string getSharablePath() override { return record("getSharablePath()"), sharable; }
    // Touches no disk and reports success, so a test that needs the folder must create it itself.
    bool createSubFolders(const std::string& base, const std::string& name, int flag) override {
        return record("createSubFolders(" + base + "," + name + "," + std::to_string(flag) + ")"), true;
    }
    bool clearDirectory(const std::string& path, int flag) override {
        return record("clearDirectory(" + path + "," + std::to_string(flag) + ")"), true;
    }
    bool sendAndroidEmail(const std::string& address, const std::string& subject, const std::string& body) override {
        // The long body is kept apart from the logged call; a later e-mail overwrites it.
        lastBody = body;
        return record("sendAndroidEmail(" + address + "," + subject + ")"), true;
    }
    bool openIntentUrl(const std::string& address) override {
        return record("openIntentUrl(" + address + ")"), opensAddresses;
    }
    void record(const std::string& call) { calls.push_back(call); }

    bool online = true;
    bool opensAddresses = true;
    std::string country = "FR";
    std::string sharable;
    std::string lastBody;
    std::vector<std::string> calls;
};

}  // namespace testing_support
