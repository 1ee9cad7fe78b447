// fitEmitterToPhone: the crossword screen's particle files are drawn for a
// tablet; on a phone their spread and sizes follow the window. No state.
#pragma once

#include "engine/Types.h"

namespace eng {
class ParticleSystem;
}

/// On a phone: position and spread scaled by ratio (window / design size), radius-mode radii by
/// radiusScale and, when sizes, particle sizes by 2 × ratio.x. Nothing on a tablet.
void fitEmitterToPhone(eng::ParticleSystem* emitter, const eng::Vec2& ratio, float radiusScale, bool sizes);
