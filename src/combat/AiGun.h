#pragma once
// How an AI gunman (an enemy or a teammate) holds and fires its gun: the pace
// of its shots, where its muzzle sits, and one shot towards its target, a
// shotgun's pellets fanned out over the bullet template's spread.
#include "core/CharacterType.h"
#include "engine/Math.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Transform;
}  // namespace engine
class GunItemData;

namespace AiGun {

// Seconds between shots: 1 / shotSpeed, or the enemy template's sniper pace for a sniper rifle.
float AtkInterval(const GunItemData& gun, float fallback);
// A handgun sits higher and smaller in the hand: its picture scale, and the muzzle put in place.
float HoldGun(const GunItemData& gun, engine::Transform* shotT);
// Turns the gun along the unit direction d, drawn upright on the side it aims
// at (the weapon stays put while reloading); the aim angle in degrees.
float Aim(engine::Vector3 d, bool targetOnRight, engine::SpriteRenderer* weaponSprite, engine::Transform* weaponRotT,
          bool reloading);
// Sound, muzzle flash, and the bullets from shooter: towards toTarget turned
// by deviation degrees, or a shotgun's fan around the gun's own angle.
void Shoot(const GunItemData& gun, CharacterType shooter, engine::Transform& shotT, float weaponZ,
           engine::Vector3 toTarget, float deviation, engine::AudioSource* source);

}  // namespace AiGun
