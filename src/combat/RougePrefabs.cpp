// "Prefabs/GameCore/VedioPrefab": the escort pickup of a rogue map; and the
// scene parts a rogue wave's controller is given.
#include "combat/CombatLayers.h"
#include "combat/CombatPrefabs.h"
#include "combat/PrefabParts.h"
#include "combat/Rouge_Level.h"
#include "combat/VedioPrefab.h"
#include "combat/level_map/LevelMap.h"
#include "engine/GameObject.h"
#include "physics/CircleCollider2D.h"
#include "render/TextRenderer.h"
#include "resources/Resources.h"

namespace CombatPrefabs {
namespace {

using namespace PrefabParts;

// ---- designer values ----
constexpr float kVedioReach = 0.8f;        // radius of the pickup's trigger: the dog has to walk onto it
constexpr float kVedioSize = 1.2f;         // its picture, a little larger than a dog
constexpr float kVedioFontSize = 0.38f;    // units: its caption over it
constexpr engine::Color kVedioTextColor{1, 0.85f, 0.3f, 1};  // gold, as the adverts' buttons

engine::GameObject* BuildVedioPrefab(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("VedioPrefab", parent);
  g->layer = CombatLayers::kPickup;
  CombatLayers::Apply();
  auto* pickup = g->AddComponent<VedioPrefab>();
  auto* reach = g->AddComponent<engine::CircleCollider2D>();
  reach->isTrigger = true;
  reach->radius = kVedioReach;
  AddSprite(g, "Sprites/场景/高手护航", {kVedioSize, kVedioSize}, kBoxOrder);
  pickup->nameText = Child("Name", g, {0, 0.9f, 0})->AddComponent<engine::TextRenderer>();
  pickup->nameText->fontSize = kVedioFontSize;
  pickup->nameText->color = kVedioTextColor;
  return g;
}

}  // namespace

void RegisterVedioPrefab() { engine::Resources::RegisterTemplate(kVedioPrefab, BuildVedioPrefab); }

bool BindRougeWave(Rouge_Level& level, engine::GameObject* root) {
  level.vedioPoints.clear();
  if (engine::GameObject* points = root->Find(level_scene::kVedioPoints))
    for (size_t i = 0; i < points->childCount(); ++i) level.vedioPoints.push_back(&points->GetChild(i)->transform());
  level.vedioT = &Child("VedioT", root)->transform();
  level.teammateInsT = &Child("TeammateInsT", root)->transform();
  return true;
}

}  // namespace CombatPrefabs
