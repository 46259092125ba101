#pragma once
// Building blocks shared by the fight's templates.
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Character;
class CharacterLook;
class CharacterWallCheck;
class FillBar;
class ShotAnim;

namespace PrefabParts {

// Drawing order of the world's pictures.
inline constexpr int kFloorOrder = -20;
inline constexpr int kAreaOrder = -10;  // extraction areas, on the floor
inline constexpr int kWallOrder = 1;
inline constexpr int kBoxOrder = 5;
inline constexpr int kBodyOrder = 10;
inline constexpr int kArmorOrder = 11;
inline constexpr int kGunOrder = 12;
inline constexpr int kShotOrder = 20;
inline constexpr int kFlashOrder = 21;
inline constexpr int kBarOrder = 30;

engine::GameObject* Child(std::string name, engine::GameObject* parent, engine::Vector3 localPosition = {});
// A sprite of the given world size (zero: the picture's own size).
engine::SpriteRenderer* AddSprite(engine::GameObject* g, std::string_view picture, engine::Vector2 size, int order);
// A body drawn this many units high and wide: about 90 pixels at the battle's
// usual zoom (12 units over a 720-pixel window), larger than its collider, so
// the picture overhangs it a little.
inline constexpr float kBodySize = 1.6f;
// Things shown over a fighter (its HP bar, hints, name) start this high above its middle.
inline constexpr float kOverHead = 0.95f;
// The gun turns about this point below the body's middle: held at the side, clear of the face.
inline constexpr engine::Vector3 kHandAt{0, -0.2f, 0};

// A dog's body: "DogT" (mirrored to face its way, scaled to kBodySize) with
// skin, helmet and armour, and the look that faces and walks it.
struct DogParts {
  engine::Transform* dogT;
  engine::SpriteRenderer* skin;
  engine::SpriteRenderer* head;
  engine::SpriteRenderer* body;
  CharacterLook* look;
};
DogParts AddDog(engine::GameObject* fighter);

// What a fighter holds, under holder: "Anim" (the shooting animation) with
// the gun picture and the muzzle with its sound source.
struct ArmParts {
  ShotAnim* anim;
  engine::SpriteRenderer* gun;
  engine::Transform* muzzle;
  engine::AudioSource* muzzleSource;
};
ArmParts AddArms(engine::GameObject* holder, Character& owner, engine::Vector3 muzzleAt);

// The four side boxes around a body of the given half extent.
CharacterWallCheck* AddWallCheck(engine::GameObject* fighter, float halfExtent);
// A bar of width units over its background, at localPosition above the owner.
FillBar* AddBar(engine::GameObject* owner, std::string name, engine::Vector3 localPosition, float width,
                std::string_view fillPicture);

}  // namespace PrefabParts
