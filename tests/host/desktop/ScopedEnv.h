// Sets (or unsets, with nullptr) environment variables for one test and
// restores the previous values afterwards.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testing_support {

class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        for (const auto& [name, value] : _saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1); else unsetenv(name.c_str());
        }
    }
    void set(const std::string& name, const char* value) {
        if (!_saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name.c_str(), value, 1); else unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

}  // namespace testing_support
