// Reference counting for engine and game objects.
//
//   Ref            intrusive count; born at 1, deleted when it drops to 0.
//   retain/release  +1 / -1; release at 0 deletes.
//   autorelease     hands one reference to the current thread's innermost pool.
//   AutoreleasePool scope object; draining releases what was added to it.
//
// Counts are atomic, so an object made on a worker thread may be handed to the
// main thread. Each thread has its own stack of pools; a thread with no pool of
// its own hands autoreleased objects to the main pool, which the director drains
// once per frame (tests drain it with AutoreleasePool::main().drain()).
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Adds one reference.
    void retain();
    /// Drops one reference; deletes the object when none is left.
    void release();
    /// Hands one reference to the current pool; returns this for chaining.
    Ref* autorelease();
    /// Number of references held now (for tests and diagnostics).
    unsigned getReferenceCount() const { return _count.load(std::memory_order_relaxed); }

protected:
    Ref() = default;

private:
    std::atomic<unsigned> _count{1};
};

class AutoreleasePool {
public:
    /// Pushes a pool for the current thread; it is drained and popped on destruction.
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    /// Releases every object added since the last drain, once per addition.
    void drain();
    /// Number of pending releases.
    size_t size() const;

    /// The process-wide pool that the main loop drains each frame.
    static AutoreleasePool& main();
    /// The innermost pool of this thread, or the main pool when it has none.
    static AutoreleasePool& current();

    void add(Ref* object);

private:
    struct MainTag {};
    explicit AutoreleasePool(MainTag);
    mutable std::mutex _mutex;
    std::vector<Ref*> _objects;
    bool _scoped;
};

/// Retain-on-copy smart pointer for Ref objects held by non-Ref owners.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p) { if (_p) _p->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
    ~RefPtr() { if (_p) _p->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(_p, o._p); return *this; }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const T* p) const { return _p == p; }
    bool operator!=(const T* p) const { return _p != p; }

private:
    T* _p = nullptr;
};

}  // namespace eng
