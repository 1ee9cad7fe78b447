// LogCapture: collects the engine's log lines written while it lives, for tests
// that check a message. Owns a scratch log file; stderr stays quiet meanwhile.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "engine/Log.h"

class LogCapture {
public:
    LogCapture() {
        eng::setLogToStderr(false);
        eng::setLogFile(_dir.file("log.txt"));
    }
    ~LogCapture() { eng::setLogFile(""); }
    /// Everything logged so far.
    std::string text() const {
        std::ifstream in(_dir.file("log.txt"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool has(const std::string& part) const { return text().find(part) != std::string::npos; }

private:
    testing_support::TempDir _dir;
};
