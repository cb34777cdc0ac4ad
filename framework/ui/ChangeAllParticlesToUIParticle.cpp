/*
 * On waking, makes sure that the node of each particle system found below carries a UIParticle,
 * reusing one already there so that none gets a second renderer. Systems created after Awake are
 * not covered.
 */
#include "framework/ui/ChangeAllParticlesToUIParticle.h"

#include "framework/ui/UIParticle.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/ParticleSystem.h"

QUEN_REGISTER_COMPONENT(ChangeAllParticlesToUIParticle, "ChangeAllParticlesToUIParticle");

void ChangeAllParticlesToUIParticle::Awake() {
    for (auto* system : node()->GetComponentsInChildren<engine::ParticleSystem>()) {
        UIParticle* renderer = system->node()->GetComponent<UIParticle>();
        if (!renderer) renderer = system->node()->AddComponent<UIParticle>();
        renderer->raycastTarget = false;
    }
}
