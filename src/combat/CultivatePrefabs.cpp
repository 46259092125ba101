// The parts of a flying-sword map: each portal of the town gets its picture,
// its title over it and the match it leads to.
#include <string>

#include "combat/CombatLayers.h"
#include "combat/CombatPrefabs.h"
#include "combat/CultivateDoor.h"
#include "combat/PrefabParts.h"
#include "combat/level_map/LevelMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/TextRenderer.h"

namespace CombatPrefabs {
namespace {

using namespace PrefabParts;

struct PortalDef {
  const char* picture = "Sprites/场景/传送门";  // one picture for all; the title tells them apart
  float titleFontSize = 0.7f;  // units: readable from the town's camera
  float titleGap = 0.6f;       // units the title floats over the portal's top edge
};

// What the town calls each match, over its portal and on the "get" button.
const char* ZoneTitle(CultivateMapName zone) {
  switch (zone) {
    case CultivateMapName::CultivateMainMap: return "修仙城镇";
    case CultivateMapName::CultivateSingleValue: return "试剑台";
    case CultivateMapName::CultivateSingleEasy: return "青竹秘境";
    case CultivateMapName::CultivateSingleNormal: return "赤焰秘境";
    case CultivateMapName::CultivateSingleDifficult: return "幽冥秘境";
    case CultivateMapName::CultivateMuti: return "万妖秘境";
  }
  return "";
}

void BindPortal(engine::GameObject* g, const MapPortal& p) {
  const PortalDef def;
  g->layer = CombatLayers::kPickup;
  AddSprite(g, def.picture, p.area.size, kAreaOrder);
  auto* door = g->AddComponent<CultivateDoor>();
  door->targetZone = p.targetZone;
  door->actionText = std::string("进入") + ZoneTitle(p.targetZone);
  auto* title = Child("Title", g, {0, p.area.size.y / 2 + def.titleGap, 0})->AddComponent<engine::TextRenderer>();
  title->text = ZoneTitle(p.targetZone);
  title->fontSize = def.titleFontSize;
}

}  // namespace

bool BindCultivateMap(engine::GameObject* root, const LevelMap& map) {
  engine::GameObject* parent = root->Find(level_scene::kCultivateDoors);
  if (!parent || parent->childCount() != map.cultivateDoors.size()) {
    engine::Log::Error("Level scene " + root->name + ": CultivateDoors does not match its map");
    return false;
  }
  for (size_t i = 0; i < map.cultivateDoors.size(); ++i) BindPortal(parent->GetChild(i), map.cultivateDoors[i]);
  return true;
}

}  // namespace CombatPrefabs
