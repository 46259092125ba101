/*
 * Keeps the player's lasting state (coins, ammunition stock, switches, skins, best score) and
 * steers levels from start to clear. Awake reads the saved values and fills the lookup tables;
 * Start then applies the sound switches to the audio manager. InsLevel opens the loading panel and
 * hands over to the level loader, and LevelClear either shows the clear panel or loads the same
 * map again. Delayed work runs in coroutines on this component. DamageCompute is static and works
 * without an instance, adding rogue bonuses only when a rogue match is running.
 */
#include "core/GameManager.h"

#include <string>

#include "core/RougeRun.h"
#include "core/AudioManager.h"
#include "core/Balance.h"
#include "core/LevelLoader.h"
#include "core/PanelManager.h"
#include "core/PrefKeys.h"
#include "core/SafeMath.h"
#include "core/ToolsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "host/HostBridge.h"
#include "items/ItemDicManager.h"
#include "resources/Resources.h"

GameManager* GameManager::instance = nullptr;

namespace {

// Display names of the player skins, in enum order.
constexpr std::pair<PlayerSkin, const char*> kSkinNames[] = {
    {PlayerSkin::修狗, "修狗"},           {PlayerSkin::公主狗, "境域双华-薇莉丝"},
    {PlayerSkin::机甲狗, "飓风飞鹰"},     {PlayerSkin::坤狗, "我家鸽鸽"},
    {PlayerSkin::路障狗, "路障修狗"},     {PlayerSkin::绷带狗, "木乃伊-冥河战士"},
    {PlayerSkin::火焰绷带狗, "木乃伊-烈焰古神"}, {PlayerSkin::感染狗, "沙丘王者-萨洛克"},
    {PlayerSkin::小女孩狗, "兔兔小魔女"}, {PlayerSkin::僵尸狗, "沙丘领主"},
    {PlayerSkin::初号机狗, "觉醒初机号"}, {PlayerSkin::武士狗, "浪人"},
};

// A timed step that waits and then runs one action.
engine::Co AfterDelay(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  action();
}

// The name is taken by value because the coroutine goes on after its caller has returned. Assets
// are released only once the unload is done, since until then the scene may still be using them.
engine::Co UnloadThenRelease(std::string sceneName) {
  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::UnloadSceneAsync(sceneName);
  // A plain pointer: GCC destroys a temporary with a non-trivial destructor in a
  // co_await operand once too often, which freed the operation under the wait.
  const engine::AsyncOperation* unload = op.get();
  co_await engine::WaitUntil{[unload] { return unload->isDone(); }};
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace

void GameManager::Awake() {
  // A second manager removes itself before touching any saved value or table.
  if (instance && instance != this) {
    engine::Log::Error("双重单例");
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  // Player data assigned beforehand is kept; otherwise this object creates and owns its own, and
  // playerData merely points at it.
  if (!playerData) {
    ownPlayerData = std::make_unique<PlayerDataCreater>();
    playerData = ownPlayerData.get();
  }
  coinNum = PrefKeys::coinNum.GetInt();
  sliverCoinNum = PrefKeys::sliverCoinNum.GetInt();
  // Each calibre names its loadout field through a member pointer and its preference key, so a new
  // calibre needs no extra line here.
  for (const Loadout::Calibre& c : Loadout::Calibres()) loadout.*c.stock = c.key->GetInt();
  allSkin.clear();
  for (int s = 0; s < kPlayerSkinCount; ++s) allSkin.push_back(static_cast<PlayerSkin>(s));
  // Walks allSkin, so the list has to be filled first.
  InitSkinNameDic();
  allCardType.clear();
  for (int c = 0; c < kCardTypeCount; ++c) {
    const auto t = static_cast<CardType>(c);
    // These three kinds are left out of allCardType, which leaves seven, yet SetCardPriceDic still
    // prices all ten.
    if (t != CardType::金鸡报喜 && t != CardType::大金龙 && t != CardType::超级六) allCardType.push_back(t);
  }
  SetCardPriceDic();
  SetHistoryMaxSocre(PrefKeys::historyMaxSocre.GetInt());
  ConnectSkinChoice();
}

void GameManager::Start() {
  // Only a stored 1 means on. The setters write the value back and tell the audio manager, which
  // registers itself in its own Awake.
  SetVoiceSwtich(PrefKeys::voiceSwtich.GetInt() == 1);
  SetSoundSwtich(PrefKeys::soundSwtich.GetInt() == 1);
  InitEqui();
  ChangeCoin(0);
  ChangeSliverCoin(0);
  SetVoiceSwtich(VoiceSwtich);
  SetSoundSwtich(SoundSwtich);
}

void GameManager::OnDestroy() {
  // A destroyed duplicate must clear neither the instance nor the skin callback, as both belong to
  // the first manager.
  if (instance != this) return;
  instance = nullptr;
  // The callback captures this manager, so it must not outlive it.
  if (ItemDicManager::instance) ItemDicManager::instance->gunSkinChoice = nullptr;
}

void GameManager::ConnectSkinChoice() {
  if (!ItemDicManager::instance) return;
  ItemDicManager::instance->gunSkinChoice = [this](int gunIndex) {
    const GunSkinDataBase* r = playerData->gunSkinData.Find(gunIndex);
    // A gun with no skin record uses skin 0.
    return r ? r->nowChooseSkin : 0;
  };
}

// ---- properties ----

void GameManager::SetVoiceSwtich(bool on) {
  // Set before the audio manager is called, because CheckVoiceSwtich asks this object for the
  // switch again.
  VoiceSwtich = on;
  PrefKeys::voiceSwtich.SetInt(on ? 1 : 0);
  if (AudioManager::instance) AudioManager::instance->CheckVoiceSwtich();
}

void GameManager::SetSoundSwtich(bool on) {
  SoundSwtich = on;
  PrefKeys::soundSwtich.SetInt(on ? 1 : 0);
  if (AudioManager::instance) AudioManager::instance->CheckSoundSwtich();
}

void GameManager::SetHistoryMaxSocre(int value) {
  HistoryMaxSocre = value;
  PrefKeys::historyMaxSocre.SetInt(value);
}

void GameManager::SetLuckyBuff(bool on) { LuckyBuff = on; }

PlayerSkin GameManager::nowSkin() const {
  return static_cast<PlayerSkin>(playerData->playerskinData.playerSkinChooseData);
}

void GameManager::SetNowSkin(PlayerSkin skin) {
  playerData->playerskinData.playerSkinChooseData = static_cast<int>(skin);
  SavePlayerSkinData();
}

void GameManager::SetSchoolMapLevel(int value) {
  SchoolMapLevel = value;
}

// ---- operations ----

void GameManager::ChangeCoin(int num) {
  const int next = SaturatingAdd(coinNum, num);
  // The exact sum is taken in 64 bits and compared with the int result. With 2147483000 coins and
  // 10000 more it is 2147493000, which no int can hold, so the two differ and the warning is
  // logged.
  if (next != static_cast<long long>(coinNum) + num) engine::Log::Warning("coinNum stops at the end of its range");
  coinNum = next;
}

void GameManager::ChangeSliverCoin(int num) {
  const int next = SaturatingAdd(sliverCoinNum, num);
  if (next != static_cast<long long>(sliverCoinNum) + num)
    engine::Log::Warning("sliverCoinNum stops at the end of its range");
  sliverCoinNum = next;
}

void GameManager::CheckMaxScore(int newScore) {
  // An equal score changes nothing and writes no preference.
  if (newScore > HistoryMaxSocre) SetHistoryMaxSocre(newScore);
}

void GameManager::LagDesObj(engine::GameObject* obj, float lagTime) {
  // The object may be destroyed by something else during the wait; the Ref then gives null and
  // nothing is done.
  engine::Ref<engine::GameObject> target(obj);
  StartCoroutine(AfterDelay(lagTime, [target] {
    if (engine::GameObject* g = target.Get()) engine::Destroy(g);
  }));
}

void GameManager::LagFunction(std::function<void()> action, float lagTime) {
  StartCoroutine(AfterDelay(lagTime, std::move(action)));
}

std::string GameManager::timeTool(float second) const { return ToolsManager::TimeToStrTool(second); }

void GameManager::OpenVideo(std::function<void()> call) { engine::HostBridge::Current().ShowRewardedVideo(std::move(call)); }

void GameManager::InsLevel(MapName levelName, MapType mapType) {
  PanelManager* pm = PanelManager::instance;
  LevelLoader* loader = LevelLoader::Registry::Get();
  // Both are checked before the panel opens, so a loading panel never appears without a loader to
  // do the work.
  if (!pm || !loader) return;
  pm->OpenPanel(PanelType::LoadingPanel, false);
  loader->InsLevelScene(std::string(MapNameText(levelName)), mapType);
}

void GameManager::InsLevel(CultivateMapName map, bool isback) {
  PanelManager* pm = PanelManager::instance;
  LevelLoader* loader = LevelLoader::Registry::Get();
  if (!pm || !loader) return;
  pm->OpenPanel(PanelType::LoadingPanel, isback);
  loader->InsCultivateLevelScene(map);
}

void GameManager::UnLoadLevel(const std::string& sceneName) { StartCoroutine(UnloadThenRelease(sceneName)); }

void GameManager::LevelClear(MapType mapType) {
  PanelManager* pm = PanelManager::instance;
  // Every named map type returns from inside the switch, so the error below is reached only by a
  // value outside these cases.
  switch (mapType) {
    case MapType::DarkZone:
    case MapType::ChickenZone:
    case MapType::CultivateZone:
      if (pm) pm->OpenPanel(PanelType::GameClearPanel, false);
      return;
    case MapType::RougeZone:
      // A rogue run continues on the same map, but only while its match is still running.
      if (nowMatch.running) InsLevel(nowMatch.thisMapName, MapType::RougeZone);
      return;
    case MapType::SchoolZone:
      // Raised before the map is loaded again, so the next round starts with the new level; it
      // rises even if no match is running.
      SetSchoolMapLevel(schoolMapLevel() + 1);
      if (nowMatch.running) InsLevel(nowMatch.thisMapName, MapType::SchoolZone);
      return;
  }
  engine::Log::Error("类型错误");
}

void GameManager::HideItemNameText(bool on) {
  hideWeaponTextSwtich = on;
}

void GameManager::ChangeState(int index) { engine::HostBridge::Current().SendStateCode(index); }

void GameManager::SetCardPriceDic() {
  cardPriceDic.clear();
  // Prices are matched to cards by position, so the price table must follow the enum's order.
  for (int c = 0; c < kCardTypeCount; ++c) cardPriceDic[static_cast<CardType>(c)] = Balance::kCardPrices[c];
}

void GameManager::InitSkinNameDic() {
  for (PlayerSkin s : allSkin) {
    const char* name = nullptr;
    for (const auto& [skin, text] : kSkinNames)
      if (skin == s) name = text;
    // A skin missing from the table is logged and gets no entry, and the remaining skins are still
    // named.
    if (!name) {
      engine::Log::Error("缺少类型枚举:" + std::string(PlayerSkinName(s)));
      continue;
    }
    skinNameDic[s] = name;
  }
}

// Raw damage 4 against defence 15 gives (4 + 3) × 4 / 30 × 60 = 56 from our side and (4 + 2) × 4 /
// 30 × 95 = 76 from an enemy.
int GameManager::DamageCompute(int damage, int defense, CharacterType from) {
  // Single precision throughout, truncated toward zero, as the balance was tuned.
  using namespace Balance;
  float result = 0;
  switch (from) {
    case CharacterType::Player:
    case CharacterType::Teammate:
      result = static_cast<float>(damage + kOurDamageBonus) * kDamageScale / static_cast<float>(defense + kDefenseBase) *
               kOurDamageFactor;
      break;
    case CharacterType::Enemy:
      result = static_cast<float>(damage + kEnemyDamageBonus) * kDamageScale /
               static_cast<float>(defense + kDefenseBase) * kEnemyDamageFactor;
      break;
    // An unknown side does no damage and gets no rogue bonus either.
    default: return 0;
  }
  int hit = static_cast<int>(result);
  // The bonuses are added after truncation, so armour does not reduce them. At map level 3 an
  // enemy hit of 76 becomes 106.
  if (instance && instance->nowMatch.running && instance->nowMatch.thisMapType == MapType::RougeZone) {
    const RougeRun& run = RougeRun::Get();
    switch (from) {
      case CharacterType::Player: hit += run.playerFinalDamageUp; break;
      case CharacterType::Teammate: hit += run.teammateFinalDamageUp; break;
      case CharacterType::Enemy: hit += run.mapLevel * kRogueEnemyDamagePerWave; break;
    }
  }
  return hit;
}
