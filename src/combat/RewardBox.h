#pragma once
// A loot container: filled with random items when it is spawned (or with a
// dead enemy's backpack), it opens the backpack panel in its loot form on its
// own list and stays on the map, open, even when empty.
#include <memory>
#include <string>

#include "combat/RewardBase.h"
#include "core/GameManager.h"
#include "engine/Math.h"
#include "items/ItemEnums.h"
#include "resources/Sprite.h"

namespace engine {
class SpriteRenderer;
}
class Enemy;

enum class BoxType : int { EnemyBox = 0, KeyBox = 1, HealBox = 2, KeyBox2 = 3, BulletBox = 4, SupportBox = 5 };

class RewardBox : public RewardBase {
 public:
  BoxType boxType = BoxType::KeyBox;
  engine::SpriteRenderer* thisRender = nullptr;
  std::shared_ptr<const engine::Sprite> closeImg, openImg;
  ItemList saveItems;
  bool isOpening = false;

  void InitBox(BoxType type, engine::Vector3 insPos);
  // Takes over what the enemy carried.
  void InitBox(Enemy& dieEnemy);
  void OpenBox();
  void Interaction() override { OpenBox(); }

 private:
  // The picture folder of a kind; false for a kind with no contents rule.
  bool Fill(BoxType type, std::string& pictureBase);
  void GetReward(RewardGetType type);
  void RandomPick();
  void LoadPictures(const std::string& base);
};
