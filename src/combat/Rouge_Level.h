#pragma once
// One wave of a rogue run: an extraction map fought with AI teammates. The
// first wave makes the player and two teammates; later waves take over the
// ones the loader carried from the last map. Escort pickups on the map offer
// two more teammates for an advert. Standing in an extraction area for its
// countdown opens the buff cards instead of a result panel.
#include <string>
#include <vector>

#include "combat/Dark_Level.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

class Teammate;

class Rouge_Level : public Dark_Level {
 public:
  // A teammate the loader brings from the last wave, and where it stood from the player.
  struct Carried {
    engine::Ref<Teammate> teammate;
    engine::Vector3 offset;
  };

  static constexpr const char* kVedioPrefab = "Prefabs/GameCore/VedioPrefab";
  static constexpr const char* kTeammatePrefab = "Prefabs/GameCore/Teammate";

  std::vector<engine::Transform*> vedioPoints;  // scene: where escort pickups appear
  engine::Transform* vedioT = nullptr;          // scene: parent of the escort pickups
  engine::Transform* teammateInsT = nullptr;    // scene: parent of the teammates
  std::string vedioPrefab;                      // the templates, found at first-frame setup
  std::string teammatePrefab;

  void Start() override;
  void InitLevel() override;
  void InsTeammate() override;
  void InsVedio();
  // The carried teammates join this wave at their offsets from the player
  // (placed there after PlayerInit); one whose spot is walled off here is put
  // beside the player instead.
  void TakeOverTeammates(const std::vector<Carried>& carried);
};
