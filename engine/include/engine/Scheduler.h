// Scheduler: timed callbacks keyed by (target, key), and a thread-safe queue
// of functions that run on the main thread at the start of the next frame.
//
//   schedule(cb, target, interval, repeat, delay, key)  general form
//   scheduleOnce(cb, target, delay, key)   one shot; re-scheduling a pending key replaces it
//   unschedule(key, target), unscheduleAllForTarget(target), isScheduled(key, target)
//   pauseTarget / resumeTarget / isTargetPaused   (nodes pause off stage)
//   performFunctionInMainThread(fn)          callable from any thread; wakes a resting loop
//   setWakeUp(fn)                            what wakes the run loop (set by the backend)
//   getTimeToNextCallback                    how long nothing will run
//   update(dt, freshDt)                      run by the director once per frame
//
// Targets are not retained (a node unschedules itself in cleanup). Callbacks
// may schedule and unschedule anything, including themselves, while running.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    /// `repeat` value for callbacks that run until unscheduled.
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls cb(elapsed) every `interval` seconds (0 = every frame) after a first
    /// `delay`, 1 + `repeat` times in all (REPEAT_FOREVER: until unscheduled).
    /// A pending entry with the same target and key is replaced. `paused` starts it paused
    /// (it also starts paused when the target is paused).
    void schedule(const Callback& cb, const void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    /// Calls cb once after `delay` seconds.
    void scheduleOnce(const Callback& cb, const void* target, float delay, const std::string& key);
    /// Removes one entry; no-op when absent.
    void unschedule(const std::string& key, const void* target);
    /// Removes every entry of a target.
    void unscheduleAllForTarget(const void* target);
    /// True when the entry is pending (paused or not).
    bool isScheduled(const std::string& key, const void* target) const;
    /// Paused targets' entries keep their remaining time.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    /// Number of pending entries (for tests and diagnostics).
    std::size_t getEntryCount() const;

    /// Queues fn to run on the main thread at the start of the next update and wakes
    /// the run loop; thread-safe.
    void performFunctionInMainThread(std::function<void()> fn);
    /// Called (on any thread) whenever a function is queued; null for none.
    void setWakeUp(std::function<void()> wakeUp);
    /// Seconds until the next unpaused entry is due: 0 with queued functions or a
    /// per-frame entry, negative when nothing is pending.
    double getTimeToNextCallback() const;
    /// Runs the main-thread queue, then advances every unpaused entry by dt seconds;
    /// entries scheduled since the last update advance by `freshDt` (negative: dt).
    void update(float dt, float freshDt = -1);

private:
    struct Entry {
        Callback cb;
        const void* target;
        std::string key;
        float interval;
        float delay;
        float elapsed;
        unsigned remaining;
        bool paused;
        bool waitingDelay;
        bool removed;
        std::uint64_t id;
    };
    Entry* find(const std::string& key, const void* target);
    const Entry* find(const std::string& key, const void* target) const;

    std::list<Entry> _entries;
    std::unordered_map<const void*, bool> _pausedTargets;
    std::uint64_t _nextId = 1;
    std::uint64_t _firstFreshId = 1;  // entries from this id on were scheduled since the last update
    bool _updating = false;

    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _queue;
    std::function<void()> _wakeUp;
};

}  // namespace eng
