// fitEmitterToPhone: scaling a tablet particle description down to a phone.
#include "play/EmitterFit.h"

#include "engine/ParticleSystem.h"
#include "platform/QoDevice.h"

// Multiplies an emitter's own values in place, so it must run just once per emitter: a second call
// would scale the already scaled values again. A null emitter or a tablet leaves everything
// untouched.
void fitEmitterToPhone(eng::ParticleSystem* emitter, const eng::Vec2& ratio, float radiusScale, bool sizes) {
    if (!emitter || QoDevice::shared()->isTablet()) return;
    const eng::Vec2 p = emitter->getPosition(), v = emitter->getPosVar();
    emitter->setPosition(p.x * ratio.x, p.y * ratio.y);
    emitter->setPosVar(eng::Vec2(v.x * ratio.x, v.y * ratio.y));
    if (emitter->getEmitterMode() == eng::ParticleSystem::Mode::Radius) {
        emitter->setStartRadius(emitter->getStartRadius() * radiusScale);
        emitter->setStartRadiusVar(emitter->getStartRadiusVar() * radiusScale);
        emitter->setEndRadius(emitter->getEndRadius() * radiusScale);
    }
    if (!sizes) return;
    // With ratio.x at 0.4, k is 0.8, so a start size of 50 becomes 40; height plays no part.
    const float k = 2 * ratio.x;
    emitter->setStartSize(emitter->getStartSize() * k);
    emitter->setStartSizeVar(emitter->getStartSizeVar() * k);
    emitter->setEndSize(emitter->getEndSize() * k);
    emitter->setEndSizeVar(emitter->getEndSizeVar() * k);
}
