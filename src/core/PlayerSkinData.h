#pragma once
// Which player skins are unlocked (bit n = skin n) and which one is chosen.
#include <string>

#include <nlohmann/json.hpp>

class PlayerSkinData {
 public:
  int playerSkinLockData = 0;
  int playerSkinChooseData = 0;
  std::string playerSkinLockShow;  // inspection only, never saved

  PlayerSkinData() = default;
  // Copies lock and choice and recomputes the lock text.
  PlayerSkinData(const PlayerSkinData& copy);
  PlayerSkinData& operator=(const PlayerSkinData& copy);

  void ResetData();
  void LoadLockShow();

  nlohmann::ordered_json ToJson() const;
  // Fails (returns false) when the text is not a record of this shape.
  static bool FromJson(const nlohmann::json& j, PlayerSkinData& out);
};
