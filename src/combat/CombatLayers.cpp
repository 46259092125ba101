/*
 * Switches off the layer pairs that must not touch; a pair not named here, such as bullet with
 * fighter, keeps its contacts.
 */
#include "combat/CombatLayers.h"

#include "physics/Physics2D.h"

namespace CombatLayers {

void Apply() {
  using engine::Physics2D;
  constexpr int kOurs[] = {kFighter, kWallCheck, kBullet, kPickup};
  for (int layer = 0; layer < 32; ++layer)
    if (layer != kDefault) Physics2D::IgnoreLayerCollision(kWallCheck, layer);
  Physics2D::IgnoreLayerCollision(kFighter, kFighter);
  Physics2D::IgnoreLayerCollision(kFighter, kDefault);
  Physics2D::IgnoreLayerCollision(kBullet, kBullet);
  Physics2D::IgnoreLayerCollision(kBullet, kPickup);
  // kOurs leaves kTeammate out, so pickups need the separate teammate line below; without it
  // teammates would touch them.
  for (int layer : kOurs)
    if (layer != kFighter) Physics2D::IgnoreLayerCollision(kPickup, layer);
  Physics2D::IgnoreLayerCollision(kPickup, kDefault);
  Physics2D::IgnoreLayerCollision(kPickup, kTeammate);
  Physics2D::IgnoreLayerCollision(kTeammate, kTeammate);
  Physics2D::IgnoreLayerCollision(kTeammate, kFighter);
}

}  // namespace CombatLayers
