/*
 * Follows when reference-counted objects die, using probes that add one to a counter in their
 * destructor. The cases are a plain release, nested pools, an object made on another thread, and
 * RefPtr.
 */
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Probe : eng::Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

}  // namespace

TEST(Ref, ReleaseAtZeroDeletes) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    // A new object starts with one reference, so this makes two and it takes two releases to
    // delete it.
    p->retain();
    EXPECT_EQ(p->getReferenceCount(), 2u);
    p->release();
    EXPECT_EQ(deaths, 0);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, ScopedPoolDrainsAndNestsInsideMainPool) {
    int deaths = 0;
    {
        eng::AutoreleasePool pool;
        (new Probe(&deaths))->autorelease();
        {
            eng::AutoreleasePool inner;
            (new Probe(&deaths))->autorelease();
            EXPECT_EQ(inner.size(), 1u);
        }
        // Only the object made inside the inner block is gone, as autorelease uses the innermost
        // pool.
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(pool.size(), 1u);
    }
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, WorkerObjectsSurviveUntilRetainedOrDrained) {
    int deaths = 0;
    Probe* made = nullptr;
    std::thread worker([&] {
        made = new Probe(&deaths);
        made->autorelease();  // no pool on this thread: goes to the main pool
    });
    worker.join();
    // Must come before the drain, which gives up the pool's reference and would otherwise delete
    // the object.
    made->retain();
    eng::AutoreleasePool::main().drain();
    EXPECT_EQ(deaths, 0);
    made->release();
    EXPECT_EQ(deaths, 1);
}

TEST(RefPtr, RetainsWhileHeld) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    {
        eng::RefPtr<Probe> a(p);
        // Gives up the creator's reference, so from here a alone keeps the object alive until b
        // joins it.
        p->release();
        eng::RefPtr<Probe> b = a;
        EXPECT_EQ(p->getReferenceCount(), 2u);
    }
    EXPECT_EQ(deaths, 1);
}
