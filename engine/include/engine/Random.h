// Random numbers for game logic, safe on any thread (each thread has its own
// generator, seeded once from the system).
//
//   random01()          uniform float in [0, 1)
//   randomInt(lo, hi)   uniform integer in [lo, hi] (arguments swapped when reversed)
//   setRandomSeed(s)    reseeds this thread's generator (tests)
//   setRandomSeedForAllThreads(s)   this thread and every later one start from s (a run that repeats)
#pragma once

#include <cstdint>

namespace eng {

/// Uniform in [0, 1).
float random01();
/// Uniform in [lo, hi], both included.
int randomInt(int lo, int hi);
/// Makes this thread's sequence repeatable.
void setRandomSeed(std::uint32_t seed);
/// Reseeds this thread's generator, and every thread that has not drawn yet starts from
/// `seed` too, instead of from the system: call it before any other thread draws.
void setRandomSeedForAllThreads(std::uint32_t seed);

}  // namespace eng
