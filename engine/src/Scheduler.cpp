// Scheduler entries live in a list so that callbacks can add and remove
// entries while update walks it; removed entries are swept after the walk.
#include "engine/Scheduler.h"

#include <algorithm>

namespace eng {

// Runs timed callbacks, and functions queued from other threads, from one update call per frame.
// An entry is identified by its key and target together; update adds the frame time to each active
// entry and calls those that are due. Removal during the walk only sets a flag, which find and the
// counts respect until the sweep. The mutex guards just the function queue and the wake-up hook,
// so the entries must be used from the thread that runs update.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Entry* Scheduler::find(const std::string& key, const void* target) {
    for (Entry& e : _entries)
        if (!e.removed && e.target == target && e.key == key) return &e;
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(const std::string& key, const void* target) const {
    return const_cast<Scheduler*>(this)->find(key, target);
}

void Scheduler::schedule(const Callback& cb, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!cb) return;
    // Scheduling the same key and target again replaces the entry: the old one is flagged and the
    // new one starts from zero elapsed time.
    if (Entry* old = find(key, target)) old->removed = true;
    bool targetPaused = isTargetPaused(target);
    _entries.push_back(Entry{cb, target, key, std::max(0.f, interval), std::max(0.f, delay), 0.f,
                             repeat, paused || targetPaused, delay > 0, false, _nextId++});
}

void Scheduler::scheduleOnce(const Callback& cb, const void* target, float delay, const std::string& key) {
    schedule(cb, target, 0, 0, delay, false, key);
    // A one-shot with no delay still waits for the next update.
    if (Entry* e = find(key, target)) e->waitingDelay = true;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Entry* e = find(key, target)) e->removed = true;
    // During a walk the sweep is left to update, whose iterator may be standing on the flagged
    // entry.
    if (!_updating) _entries.remove_if([](const Entry& e) { return e.removed; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (Entry& e : _entries)
        if (e.target == target) e.removed = true;
    // Forgetting the pause lets entries scheduled later for the same pointer start running.
    _pausedTargets.erase(target);
    if (!_updating) _entries.remove_if([](const Entry& e) { return e.removed; });
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return find(key, target) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    // Remembered apart from the entries, so that one scheduled while its target is paused starts
    // paused as well.
    _pausedTargets[target] = true;
    for (Entry& e : _entries)
        if (e.target == target) e.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    _pausedTargets.erase(target);
    for (Entry& e : _entries)
        if (e.target == target) e.paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    return _pausedTargets.count(target) != 0;
}

std::size_t Scheduler::getEntryCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.removed; }));
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queue.push_back(std::move(fn));
    // Runs with the queue mutex held, so the hook must not call back into anything that locks it,
    // such as setWakeUp.
    if (_wakeUp) _wakeUp();
}

void Scheduler::setWakeUp(std::function<void()> wakeUp) {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _wakeUp = std::move(wakeUp);
}

double Scheduler::getTimeToNextCallback() const {
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        if (!_queue.empty()) return 0;
    }
    // Stays -1 when no entry is active. An interval of 0.5 with 0.2 elapsed leaves 0.3, and the
    // smallest remainder wins.
    double next = -1;
    for (const Entry& e : _entries) {
        if (e.removed || e.paused) continue;
        const double left = std::max(0.f, (e.waitingDelay ? e.delay : e.interval) - e.elapsed);
        if (left == 0) return 0;
        if (next < 0 || left < next) next = left;
    }
    return next;
}

void Scheduler::update(float dt, float freshDt) {
    if (freshDt < 0) freshDt = dt;
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        // The functions run unlocked and may queue more, which then wait for the next update.
        queued.swap(_queue);
    }
    for (auto& fn : queued)
        if (fn) fn();

    _updating = true;
    // Entries added by callbacks during this walk start next frame.
    std::uint64_t lastId = _nextId;
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        Entry& e = *it;
        if (e.removed || e.paused || e.id >= lastId) continue;
        // Entries created since the previous walk began have not lived through the whole dt, so
        // they are charged freshDt. If a walk starts with _nextId at 5, an entry added by a
        // callback gets id 5, is skipped in that walk and counts as fresh in the next.
        e.elapsed += e.id >= _firstFreshId ? freshDt : dt;
        float due = e.waitingDelay ? e.delay : e.interval;
        if (e.elapsed < due) continue;
        float elapsed = e.elapsed;
        // Time beyond the due point is not carried over: an interval of 0.5 and a step of 1.2 give
        // one call with 1.2, not two.
        e.elapsed = 0;
        e.waitingDelay = false;
        // remaining counts the calls after this one, so a repeat of 2 gives three calls in all.
        bool last = e.remaining == 0;
        if (!last && e.remaining != REPEAT_FOREVER) --e.remaining;
        // Flagged before the call, so the callback can schedule the same key again without its new
        // entry being removed.
        if (last) e.removed = true;
        // Copy: the callback may replace or remove its own entry.
        Callback cb = e.cb;
        cb(elapsed);
    }
    _updating = false;
    _firstFreshId = lastId;
    _entries.remove_if([](const Entry& e) { return e.removed; });
}

}  // namespace eng
