// Reference counting and per-thread autorelease pools.
#include "engine/Ref.h"

#include <cassert>

namespace eng {

namespace {
// Counts references to shared objects and postpones releases through pools. This per-thread stack
// holds the scoped pools, innermost last; autorelease adds to the top one, or to the shared main
// pool when the thread has none. Scoped pools must be destroyed on their own thread in reverse
// order of creation, since only the top entry is popped.
thread_local std::vector<AutoreleasePool*> t_pools;
}

Ref::~Ref() = default;

void Ref::retain() { _count.fetch_add(1, std::memory_order_relaxed); }

void Ref::release() {
    // fetch_sub returns the old count, so 1 means the last reference; acq_rel makes other owners'
    // earlier writes visible before the delete.
    unsigned before = _count.fetch_sub(1, std::memory_order_acq_rel);
    assert(before > 0 && "release of a dead object");
    if (before == 1) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool::AutoreleasePool() : _scoped(true) { t_pools.push_back(this); }

AutoreleasePool::AutoreleasePool(MainTag) : _scoped(false) {}

AutoreleasePool::~AutoreleasePool() {
    // Drained while still on the stack, so that objects autoreleased by these releases land here
    // too.
    drain();
    if (_scoped && !t_pools.empty() && t_pools.back() == this) t_pools.pop_back();
}

void AutoreleasePool::add(Ref* object) {
    std::lock_guard<std::mutex> lock(_mutex);
    _objects.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may autorelease more objects into this pool: loop until empty.
    for (;;) {
        std::vector<Ref*> batch;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_objects.empty()) return;
            // Swapping lets release run unlocked: a destructor that autoreleases would otherwise
            // deadlock on the mutex in add.
            batch.swap(_objects);
        }
        for (Ref* r : batch) r->release();
    }
}

size_t AutoreleasePool::size() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _objects.size();
}

AutoreleasePool& AutoreleasePool::main() {
    static AutoreleasePool* pool = new AutoreleasePool(MainTag{});  // never destroyed
    return *pool;
}

AutoreleasePool& AutoreleasePool::current() {
    return t_pools.empty() ? main() : *t_pools.back();
}

}  // namespace eng
