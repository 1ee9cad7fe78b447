// AppStartup: what every host does before the game's first frame, in this
// order: the host's system operations, the user folder (created, made the
// engine's writable path, then the home of the log file, so that nothing reads
// or logs before it is set), and the sound attached to the activity. A host
// supplies its parts (QoHostParts) and a main; nothing here is a host's own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/QoHostParts.h"

class AppStartup {
public:
    /// The log file kept in the user folder.
    static const char* const kLogFileName;

    /// Makes dir (created when missing) the engine's writable path; false (logged) when it
    /// cannot be created (it is the writable path all the same, so no file lands elsewhere).
    static bool useUserFolder(const std::string& dir);
    /// Installs the host's parts and the user folder with its log file; false (logged) when the
    /// folder cannot be created (the game then runs without saves or a log file).
    static bool install(const QoHostParts& host, const std::string& userDir);
    /// Starts the game's own random choices (the crosswords made) from `seed`, so that a run
    /// repeats; the engine's generator is seeded apart (eng::setRandomSeedForAllThreads).
    static void seedRandom(std::uint64_t seed);
    /// Detaches the parts again, for a host whose parts end before the process (the sound first).
    static void uninstall(const QoHostParts& host);
};
