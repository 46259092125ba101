#include "combat/PrefabParts.h"

#include "audio/AudioSource.h"
#include "combat/CharacterLook.h"
#include "combat/CharacterWallCheck.h"
#include "combat/CombatLayers.h"
#include "combat/FillBar.h"
#include "combat/ShotAnim.h"
#include "combat/WallCheckBase.h"
#include "engine/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"

namespace PrefabParts {

namespace {
// A side box reaches this far past the body and covers this share of its side,
// so the boxes of two sides never meet at a corner.
constexpr float kSideThickness = 0.1f;
constexpr float kSideCover = 0.7f;
// A bar's background is near black and a little larger than the fill, so the
// fill reads against any floor, with a dark rim round it.
constexpr engine::Color kBarBackTint{0.08f, 0.08f, 0.1f, 0.9f};
constexpr float kBarRim = 0.04f;  // units on each side of the fill
}  // namespace

engine::GameObject* Child(std::string name, engine::GameObject* parent, engine::Vector3 localPosition) {
  engine::GameObject* g = engine::GameObject::Create(std::move(name), parent);
  g->transform().SetLocalPosition(localPosition);
  return g;
}

engine::SpriteRenderer* AddSprite(engine::GameObject* g, std::string_view picture, engine::Vector2 size, int order) {
  auto* s = g->AddComponent<engine::SpriteRenderer>();
  if (!picture.empty()) s->sprite = engine::Resources::LoadSprite(picture);
  s->size = size;
  s->sortingOrder = order;
  return s;
}

DogParts AddDog(engine::GameObject* fighter) {
  engine::GameObject* dog = Child("DogT", fighter);
  // The parts are laid out on a body one unit high; DogT scales them all.
  dog->transform().SetLocalScale({kBodySize, kBodySize, 1});
  DogParts parts{&dog->transform(), AddSprite(Child("Skin", dog), "DogSkin/修狗", {1, 1}, kBodyOrder),
                 AddSprite(Child("Head", dog, {0, 0.32f, 0}), "", {0.5f, 0.4f}, kArmorOrder),
                 AddSprite(Child("Body", dog, {0, -0.12f, 0}), "", {0.7f, 0.45f}, kArmorOrder),
                 fighter->AddComponent<CharacterLook>()};
  parts.look->body = parts.dogT;
  parts.look->picture = parts.skin;
  return parts;
}

ArmParts AddArms(engine::GameObject* holder, Character& owner, engine::Vector3 muzzleAt) {
  engine::GameObject* anim = Child("Anim", holder);
  ArmParts parts{anim->AddComponent<ShotAnim>(), AddSprite(Child("Gun", anim, {0.6f, 0, 0}), "", {1.2f, 0.45f}, kGunOrder),
                 nullptr, nullptr};
  parts.anim->character = &owner;
  engine::GameObject* muzzle = Child("ShotT", anim, muzzleAt);
  parts.muzzle = &muzzle->transform();
  parts.muzzleSource = muzzle->AddComponent<engine::AudioSource>();
  parts.muzzleSource->playOnAwake = false;
  return parts;
}

CharacterWallCheck* AddWallCheck(engine::GameObject* fighter, float halfExtent) {
  engine::GameObject* root = Child("WallCheck", fighter);
  auto* check = root->AddComponent<CharacterWallCheck>();
  const float across = 2 * halfExtent * kSideCover;
  auto side = [&](const char* name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* g = Child(name, root, {at.x, at.y, 0});
    g->layer = CombatLayers::kWallCheck;
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = size;
    return g->AddComponent<WallCheckBase>();
  };
  check->leftCollider = side("Left", {-halfExtent, 0}, {kSideThickness, across});
  check->rightCollider = side("Right", {halfExtent, 0}, {kSideThickness, across});
  check->upCollider = side("Up", {0, halfExtent}, {across, kSideThickness});
  check->downCollider = side("Down", {0, -halfExtent}, {across, kSideThickness});
  return check;
}

FillBar* AddBar(engine::GameObject* owner, std::string name, engine::Vector3 localPosition, float width,
                std::string_view fillPicture) {
  engine::GameObject* g = Child(std::move(name), owner, localPosition);
  auto* bar = g->AddComponent<FillBar>();
  bar->width = width;
  AddSprite(g, "UI/血条/底框", {width + 2 * kBarRim, bar->height + 2 * kBarRim}, kBarOrder)->color = kBarBackTint;
  bar->fill = AddSprite(Child("Fill", g), fillPicture, {width, bar->height}, kBarOrder + 1);
  return bar;
}

}  // namespace PrefabParts
