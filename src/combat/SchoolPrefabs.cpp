// The parts of a classroom's objects: the floor and the walls are drawn; a
// destructible school object shows its picture ("学校/" + its kind) and an HP
// bar over it; the shop counter and the exit door are things in reach of the
// "get" button.
#include <string>

#include "combat/ClassroomDef.h"
#include "combat/CombatLayers.h"
#include "combat/CombatPrefabs.h"
#include "combat/FillBar.h"
#include "combat/PrefabParts.h"
#include "combat/SchoolDestrory.h"
#include "combat/SchoolLevelExit.h"
#include "combat/SchoolShop.h"
#include "combat/level_map/LevelMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CombatPrefabs {
namespace {

using namespace PrefabParts;

constexpr ClassroomDef kDef{};

void BindSchoolObject(engine::GameObject* g, const MapSchoolObject& o) {
  AddSprite(g, "学校/" + o.kind, o.rect.size, kBoxOrder);
  auto* object = g->AddComponent<SchoolDestrory>();
  object->maxHp = o.maxHp;
  object->rewardNum = o.rewardNum;
  engine::GameObject* bar = Child("HPBar", g, {0, o.rect.size.y / 2 + kDef.barGap, 0});
  object->HP_Slider = AddBar(bar, "HP_Slider", {}, o.rect.size.x, "UI/血条/红色");
}

template <class T>
void BindArea(engine::GameObject* g, const MapArea& a, const char* picture, const char* caption) {
  g->layer = CombatLayers::kPickup;
  AddSprite(g, picture, a.area.size, kBoxOrder);
  g->AddComponent<T>()->actionText = caption;
}

// The children of the group made from list, in the same order.
template <class Entry, class Bind>
bool BindGroup(engine::GameObject* root, std::string_view group, const std::vector<Entry>& list, Bind bind) {
  engine::GameObject* parent = root->Find(group);
  if (!parent || parent->childCount() != list.size()) {
    engine::Log::Error("Level scene " + root->name + ": " + std::string(group) + " does not match its map");
    return false;
  }
  for (size_t i = 0; i < list.size(); ++i) bind(parent->GetChild(i), list[i]);
  return true;
}

}  // namespace

bool BindClassroom(engine::GameObject* root, const LevelMap& map) {
  AddSprite(Child("Floor", root, {map.size.x / 2, map.size.y / 2, 0}), kDef.floorPicture, map.size, kDef.floorOrder);
  return BindGroup(root, level_scene::kWalls, map.walls,
                   [](engine::GameObject* g, const MapWall& w) { AddSprite(g, kDef.wallPicture, w.rect.size, kDef.wallOrder); }) &&
         BindGroup(root, level_scene::kSchoolObjects, map.schoolObjects, BindSchoolObject) &&
         BindGroup(root, level_scene::kSchoolShops, map.schoolShops,
                   [](engine::GameObject* g, const MapArea& a) { BindArea<SchoolShop>(g, a, kDef.shopPicture, kDef.shopAction); }) &&
         BindGroup(root, level_scene::kSchoolExits, map.schoolExits, [](engine::GameObject* g, const MapArea& a) {
           BindArea<SchoolLevelExit>(g, a, kDef.exitPicture, kDef.exitAction);
         });
}

}  // namespace CombatPrefabs
