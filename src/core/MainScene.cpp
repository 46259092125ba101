/*
 * Builds the objects that hold the game-wide managers, the item catalogue first, and returns a
 * text on how the catalogue loaded. Its instance is checked only after EndBuild, and a missing one
 * gives a fixed message.
 */
#include "core/MainScene.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "items/ItemDicManager.h"

namespace MainScene {

std::string Build() {
  engine::World& world = engine::World::Current();
  world.BeginBuild();
  engine::GameObject::Create("ItemDicManager")->AddComponent<ItemDicManager>();
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  world.EndBuild();
  if (!ItemDicManager::instance) return "the item catalogue did not start";
  return ItemDicManager::instance->LoadError();
}

}  // namespace MainScene
