/*
 * Opens an advert when the player touches the pickup and, once the advert calls back, adds two
 * teammates and removes the pickup.
 */
#include "combat/VedioPrefab.h"

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/Collider.h"
#include "render/TextRenderer.h"

void VedioPrefab::Start() {
  if (nameText) nameText->text = "高手护航";
}

void VedioPrefab::OnTriggerEnter2D(engine::Collider& other) {
  if (taken || !other.gameObject().GetComponent<Player>() || !GameManager::instance) return;
  // The callback may run after the pickup has gone, so it holds a reference it can test instead of
  // a bare this.
  engine::Ref<VedioPrefab> self(this);
  GameManager::instance->OpenVideo([self] {
    if (VedioPrefab* pickup = self.Get()) pickup->GetReward();
  });
}

void VedioPrefab::GetReward() {
  if (taken) return;
  taken = true;
  if (Level* level = Level::Current()) {
    level->InsTeammate();
    level->InsTeammate();
  }
  engine::Destroy(&gameObject());
}
