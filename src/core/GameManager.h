#pragma once
// The one game-state object of the main scene: currencies, the loadout (the
// five equipped items, ammunition stock, backpack and warehouse), skins, sound
// switches and the scratch-card record. It loads and saves all of it through the
// preference store.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterType.h"
#include "core/LevelNames.h"
#include "core/LoadedRounds.h"
#include "core/Loadout.h"
#include "core/MatchSettings.h"
#include "engine/Component.h"
#include "items/ArmorItemData.h"
#include "items/GunItemData.h"
#include "items/ItemDataBase.h"
#include "core/PlayerDataCreater.h"
#include "core/PlayerSkin.h"
#include "core/CardType.h"

struct PrefKey;

namespace engine {
class GameObject;
}


class GameManager : public engine::Component {
 public:
  static GameManager* instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- state ----
  PlayerDataCreater* playerData = nullptr;  // the player-data asset; the scene assigns it

  int coinNum = 0;
  int sliverCoinNum = 0;

  MatchSettings nowMatch;
  Loadout loadout;

  float luckyBuffNum = 0.1f;  // added to a card's win chance while the luck bonus is on
  std::vector<CardType> allCardType;
  std::map<CardType, int> cardPriceDic;
  std::vector<PlayerSkin> allSkin;
  std::map<PlayerSkin, std::string> skinNameDic;
  bool hideWeaponTextSwtich = false;

  // ---- properties ----
  bool voiceSwtich() const { return VoiceSwtich; }
  void SetVoiceSwtich(bool on);
  bool soundSwtich() const { return SoundSwtich; }
  void SetSoundSwtich(bool on);
  int historyMaxSocre() const { return HistoryMaxSocre; }
  void SetHistoryMaxSocre(int value);
  bool luckyBuff() const { return LuckyBuff; }
  void SetLuckyBuff(bool on);
  PlayerSkin nowSkin() const;
  void SetNowSkin(PlayerSkin skin);
  int schoolMapLevel() const { return SchoolMapLevel; }
  void SetSchoolMapLevel(int value);

  // ---- operations ----
  void ChangeCoin(int num);
  void ChangeSliverCoin(int num);
  void ChangeVoiceSwtich(bool on) { SetVoiceSwtich(on); }
  void ChangeSoundSwtich(bool on) { SetSoundSwtich(on); }
  void CheckMaxScore(int newScore);
  void LagDesObj(engine::GameObject* obj, float lagTime);
  void LagFunction(std::function<void()> action, float lagTime);
  std::string timeTool(float second) const;
  void OpenVideo(std::function<void()> call);
  void ChangeState(int index);
  // Opens the loading screen and loads the level scene named by levelName.
  void InsLevel(MapName levelName, MapType mapType);
  void InsLevel(CultivateMapName map, bool isback);
  // Unloads a level scene in the background, then lets go of assets nothing uses any more.
  void UnLoadLevel(const std::string& sceneName);
  // The map's goal is met: the clear panel, or the next map of a run.
  void LevelClear(MapType mapType);
  // Hides (true) or shows the weapon names of the battle HUD and the backpack.
  void HideItemNameText(bool on);
  void SetCardPriceDic();
  void InitSkinNameDic();
  // The HP a hit of raw damage from `from` takes off a target of that defense.
  static int DamageCompute(int damage, int defense, CharacterType from);

  // ---- saves ----
  bool CheckCreateData() const;
  void InitEqui();
  void NewGameInit();
  void LoadEqui(std::shared_ptr<GunItemData>& mainWeapon, std::shared_ptr<GunItemData>& supWeapon,
                std::shared_ptr<GunItemData>& handGun, std::shared_ptr<ArmorItemData>& bodyArmor,
                std::shared_ptr<ArmorItemData>& headArmor, ItemList*& bpList, ItemList*& whList);
  // Between matches.
  // Nothing is written (false, logged) before the saved progress is loaded at the first frame
  // (SaveReady). A save the disk refuses returns false too: it waits in memory for the next
  // save, and the player is told by SaveFailureNotice.
  bool SaveReady() const;
  bool SaveData() { return SaveData(std::nullopt); }
  // During a match the caller gives the rounds loaded in the player's guns:
  // they belong to the stock in the save.
  bool SaveData(const std::optional<LoadedRounds>& inMatch);
  void SaveItemJson();
  void SavePlayerBackPackData(const ItemList& list);
  void SavePlayerWareHourseData(const ItemList& list);
  void SaveSkinData();
  void SavePlayerSkinData();
  void SaveGunSkinData();

 private:
  // Each loads one saved part, or starts it fresh and returns false.
  bool LoadBackpack();
  bool LoadWarehouse();
  bool LoadPlayerSkin();
  bool LoadGunSkins();
  void KeepUnreadablePart(const PrefKey& key, const std::string& why);
  void WriteStock(const std::optional<LoadedRounds>& inMatch);
  void ConnectSkinChoice();

  bool saveLoaded_ = false;  // InitEqui has run: the loadout is the player's
  bool VoiceSwtich = true;
  bool SoundSwtich = true;
  int HistoryMaxSocre = 100;
  bool LuckyBuff = false;
  int SchoolMapLevel = 0;
  std::unique_ptr<PlayerDataCreater> ownPlayerData;  // used when the scene assigns none
};
