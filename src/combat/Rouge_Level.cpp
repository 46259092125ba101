/*
 * Fills a rogue wave with its escort pickups and teammates. Start must run before anything is
 * made, because it looks up the two templates; a missing one leaves an empty path, from which Made
 * builds nothing. New teammates and carried ones both end up in teammatesList, the list that card
 * heals walk. Both are placed relative to the player, or to the origin when there is none.
 */
#include "combat/Rouge_Level.h"

#include "combat/CharacterWallCheck.h"
#include "combat/FreeSpot.h"
#include "combat/Player.h"
#include "combat/Teammate.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "resources/Resources.h"

namespace {

// Draws of a spot beside the player before a newcomer settles for the player's own.
constexpr int kSpotTries = 12;

// A missing template is logged here, once per lookup, and the empty result tells Made to skip it.
std::string TemplateAt(const char* path) {
  if (engine::Resources::HasTemplate(path)) return path;
  engine::Log::Error(std::string("no template at ") + path);
  return {};
}

engine::GameObject* Made(const std::string& prefab, engine::Transform* parent) {
  if (prefab.empty()) return nullptr;
  return engine::Resources::Instantiate(prefab, parent ? &parent->gameObject() : nullptr);
}

}  // namespace

void Rouge_Level::Start() {
  Dark_Level::Start();
  vedioPrefab = TemplateAt(kVedioPrefab);
  teammatePrefab = TemplateAt(kTeammatePrefab);
}

void Rouge_Level::InitLevel() {
  Dark_Level::InitLevel();
  InsVedio();
}

void Rouge_Level::InsTeammate() {
  engine::GameObject* made = Made(teammatePrefab, teammateInsT);
  auto* tm = made ? made->GetComponent<Teammate>() : nullptr;
  if (!tm) {
    // An object built without a Teammate component is destroyed, so it does not linger in the
    // scene.
    if (made) engine::Destroy(made);
    engine::Log::Error(std::string("the template ") + kTeammatePrefab + " builds no teammate");
    return;
  }
  const engine::Vector3 at = m_player ? m_player->transform().position() : engine::Vector3{};
  // The spot is drawn between the teammate's own callBackMin and callBackMax from the player, in
  // up to kSpotTries tries.
  tm->InitTeammate(FreeSpot::RandomOffset(at, tm->callBackMin, tm->callBackMax, kSpotTries));
  teammatesList.push_back(tm);
}

void Rouge_Level::InsVedio() {
  for (engine::Transform* point : vedioPoints)
    if (engine::GameObject* made = Made(vedioPrefab, vedioT)) made->transform().SetPosition(point->position());
}

void Rouge_Level::TakeOverTeammates(const std::vector<Carried>& carried) {
  teammatesList.clear();
  const engine::Vector3 at = m_player ? m_player->transform().position() : engine::Vector3{};
  for (const Carried& c : carried) {
    Teammate* tm = c.teammate.Get();
    // A carried teammate that no longer exists is dropped, so the new list can be shorter than the
    // carried one.
    if (!tm) continue;
    tm->transform().SetParent(teammateInsT, true);
    // The old offset is kept only if this map lets it be reached from the player's position.
    const bool free = FreeSpot::Reachable(at.xy(), (at + c.offset).xy());
    const engine::Vector3 offset =
        free ? c.offset : FreeSpot::RandomOffset(at, tm->callBackMin, tm->callBackMax, kSpotTries);
    tm->transform().SetPosition(at + offset);
    // Contacts recorded before the move belong to the old place, so they are cleared once the new
    // position is set.
    if (tm->wallChecker) tm->wallChecker->ClearTouched();
    tm->StartReset();
    teammatesList.push_back(tm);
  }
}
