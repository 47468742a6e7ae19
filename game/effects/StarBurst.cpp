/*
 * Builds a one-off particle burst, sets it up completely and only then hands it to the scene.
 */
#include "game/effects/StarBurst.h"

#include "engine/ParticleSystem.h"
#include "engine/SceneManager.h"

namespace Zem {

void addStarBurst(SceneManager* scene, Vector2 const& centre) {
    if (!scene) return;
    ParticleExplosion* burst = new ParticleExplosion(scene, ParticleSystem::genRandName(), centre);
    if (!burst->initWithTotalParticles(100)) {
        // The scene does not know the burst yet, so it has to be freed here.
        delete burst;
        return;
    }
    burst->setLife(1.0f);
    burst->setLifeVar(0.5f);
    burst->setGravity(Vector2(0.0f, -10.0f));
    burst->setTexture("effect/stars.png");
    burst->setScreenFixed(true);
    burst->setIsBlendAdditive(false);
    scene->addParticleSystem(burst);
}

}  // namespace Zem
