/*
 * Connects the automation driver to the game. Register installs the named queries and one action,
 * "game", whose "op" text RunOp uses to pick a change to GameManager or a helper from the other
 * driver files. Handlers share one convention: true on success, or false with the reason in the
 * error string, and a query puts its result in v. The game's objects are looked up when a command
 * runs, not when it is registered, so registering does not need them to exist yet.
 */
#include "game/DriverCommands.h"

#include <functional>
#include <map>
#include <string>

#include "audio/HeadlessAudio.h"
#include "combat/Level.h"
#include "combat/ObjectPool.h"
#include "game/DriverBalanceReads.h"
#include "game/DriverBattleOps.h"
#include "game/DriverBattleReads.h"
#include "game/DriverCardCommands.h"
#include "game/DriverCultivateReads.h"
#include "game/DriverItemMoves.h"
#include "battle_ui/CultivateCtrlPanel.h"
#include "game/DriverModeCommands.h"
#include "game/DriverRougeCommands.h"
#include "game/DriverToolCommands.h"
#include "core/GameManager.h"
#include "game/LoadingPanel.h"
#include "core/PanelManager.h"
#include "menus/DarkLevelChoosePanel.h"
#include "driver/DriverArgs.h"
#include "driver/ScriptDriver.h"
#include "driver/UiDriverCommands.h"
#include "engine/Time.h"
#include "host/HeadlessHostBridge.h"
#include "ui/Text.h"
#include "items/ItemDicManager.h"

namespace DriverCommands {
namespace {

using Json = nlohmann::json;

// Each entry is followed without a test, so the backpack and warehouse lists given here must not
// hold null pointers.
Json Indices(const ItemList& list) {
  Json out = Json::array();
  for (const auto& item : list) out.push_back(item->itemIndex);
  return out;
}

using FieldTable = std::map<std::string, std::function<Json(const GameManager&)>, std::less<>>;

// Maps a field name to a function that reads it, so each query sees the value of that moment and
// not one stored when the table was built. The bullet stocks are added in a loop: each function
// keeps its own copy of the pointer to member and applies it to the GameManager it is given. A new
// plain field needs only one more row.
FieldTable BuildFields() {
  FieldTable fields = {
      {"coinNum", [](const GameManager& g) { return Json(g.coinNum); }},
      {"sliverCoinNum", [](const GameManager& g) { return Json(g.sliverCoinNum); }},
      {"nowUseMainWeapon", [](const GameManager& g) { return Json(g.loadout.nowUseMainWeapon->itemIndex); }},
      {"nowUseSupWeapon", [](const GameManager& g) { return Json(g.loadout.nowUseSupWeapon->itemIndex); }},
      {"nowUseHandGun", [](const GameManager& g) { return Json(g.loadout.nowUseHandGun->itemIndex); }},
      {"nowUseBodyArmor", [](const GameManager& g) { return Json(g.loadout.nowUseBodyArmor->itemIndex); }},
      {"nowUseHeadArmor", [](const GameManager& g) { return Json(g.loadout.nowUseHeadArmor->itemIndex); }},
      {"backpackItems", [](const GameManager& g) { return Indices(g.loadout.backpackItems); }},
      {"wareHourseItems", [](const GameManager& g) { return Indices(g.loadout.wareHourseItems); }},
      {"voiceSwtich", [](const GameManager& g) { return Json(g.voiceSwtich()); }},
      {"soundSwtich", [](const GameManager& g) { return Json(g.soundSwtich()); }},
      {"historyMaxSocre", [](const GameManager& g) { return Json(g.historyMaxSocre()); }},
      {"nowSkin", [](const GameManager& g) { return Json(static_cast<int>(g.nowSkin())); }},
      {"schoolMapLevel", [](const GameManager& g) { return Json(g.schoolMapLevel()); }},
  };
  // Each calibre's stock under the name it is saved by ("HGBulletNum", ...).
  for (const Loadout::Calibre& c : Loadout::Calibres())
    fields.emplace(std::string(c.key->name), [stock = c.stock](const GameManager& g) { return Json(g.loadout.*stock); });
  return fields;
}

// The table is built on the first call and kept for the rest of the run. That is possible because
// it holds functions and no game values.
const FieldTable& Fields() {
  static const FieldTable fields = BuildFields();
  return fields;
}

using engine::DriverArgs::WholeNumber;

// Adds a fresh catalogue copy of any kind of item to a list.
bool AddItem(ItemList& list, const Json& a, std::string& e) {
  int index = 0;
  if (!WholeNumber(a, "index", index, e)) return false;
  const ItemDicManager& dic = *ItemDicManager::instance;
  auto it = dic.itemTypeDic.find(index);
  // Checked before anything is built, so an unknown index leaves the list as it was.
  if (it == dic.itemTypeDic.end()) return e = "no catalogue item " + std::to_string(index), false;
  // Only index, kind and durability are filled in; ReviveDataFromBase makes the full item from
  // them and is told apart from that whether it is a gun. Each call adds one item, so a script
  // repeats the operation to add more.
  ItemDataBase base;
  base.itemIndex = index;
  base.itemType = it->second;
  base.durability = 400;
  list.push_back(dic.ReviveDataFromBase(base, IsGunType(it->second)));
  return true;
}

// {"op":"InsLevel","map":"Frontier","mode":"DarkZone"}: what the level selection does.
bool StartLevel(GameManager& gm, const Json& a, std::string& e) {
  std::string mapText, modeText;
  // When "map" cannot be read, "mode" is not read either and its text stays empty.
  const bool texts = engine::DriverArgs::Text(a, "map", mapText, e) && engine::DriverArgs::Text(a, "mode", modeText, e);
  const auto map = ParseMapName(mapText);
  const auto mode = ParseMapType(modeText);
  // One message covers a missing text and an unknown name alike, and replaces the narrower one
  // that reading the texts may have left in e. The level starts only when both names are known.
  if (!texts || !map || !mode) return e = "InsLevel needs a MapName \"map\" and a MapType \"mode\"", false;
  gm.InsLevel(*map, *mode);
  return true;
}

// The number is handed on with its sign, and the callback returns nothing. True therefore means
// that the argument was read and the change was called, not that the amount changed by exactly
// that much; a script that needs to know reads the field afterwards.
bool ChangeBy(const Json& a, std::string& e, const std::function<void(int)>& change) {
  int value = 0;
  if (!WholeNumber(a, "value", value, e)) return false;
  change(value);
  return true;
}

bool ChangeBulletNum(Loadout& loadout, const Json& a, std::string& e) {
  int value = 0, type = 0;
  // Both numbers are read before anything changes, so a missing "bulletType" does not leave half
  // an operation behind.
  if (!WholeNumber(a, "value", value, e) || !WholeNumber(a, "bulletType", type, e)) return false;
  // The cast takes any whole number; it is the loadout that decides whether it names a calibre,
  // and its refusal becomes the message below.
  if (!loadout.ChangeBulletNum(value, static_cast<BulletType>(type)))
    return e = "\"bulletType\" " + std::to_string(type) + " is no calibre", false;
  return true;
}

bool Save(GameManager& gm, std::string& e) {
  // Asked first, because until the progress has been loaded the values in memory are not yet the
  // player's. The two failures have their own messages, so a script can tell being too early from
  // a store that refuses.
  if (!gm.SaveReady()) return e = "the saved progress is not loaded yet: run a frame first", false;
  if (!gm.SaveData()) return e = "the store refused the save (the disk is full or failing): the last save is kept", false;
  return true;
}

bool RunOp(const Json& a, std::string& e) {
  GameManager* gm = GameManager::instance;
  // The one check for all operations below; some of the helpers use GameManager without testing it
  // again.
  if (!gm) return e = "no game state", false;
  std::string op;
  if (!engine::DriverArgs::Text(a, "op", op, e)) return false;
  // The lambda may hold the bare pointer because ChangeBy calls it before returning and does not
  // keep it.
  if (op == "ChangeCoin") return ChangeBy(a, e, [gm](int n) { gm->ChangeCoin(n); });
  else if (op == "ChangeSliverCoin") return ChangeBy(a, e, [gm](int n) { gm->ChangeSliverCoin(n); });
  else if (op == "ChangeBulletNum") return ChangeBulletNum(gm->loadout, a, e);
  else if (op == "SaveData") return Save(*gm, e);
  else if (op == "InsLevel") return StartLevel(*gm, a, e);
  else if (op == "AddToWarehouse") return AddItem(gm->loadout.wareHourseItems, a, e);
  else if (op == "AddToBackpack") return AddItem(gm->loadout.backpackItems, a, e);
  else if (op == "Equip") return DriverBattleOps::Equip(a, e);
  else if (op == "SetDurability") return DriverBattleOps::SetDurability(a, e);
  else if (op == "PlacePlayer") return DriverBattleOps::PlacePlayer(a, e);
  else if (op == "HitEnemy") return DriverModeCommands::HitEnemy(a, e);
  else if (op == "HitPlayer") return DriverModeCommands::HitPlayer(a, e);
  else if (op == "SetLuckyBuffNum") return DriverCardCommands::SetLuckyBuffNum(a, e);
  else if (op == "SetCardMoney") return DriverCardCommands::SetCardMoney(a, e);
  else if (op == "OfferRougeCards") return DriverRougeCommands::OfferRougeCards(a, e);
  else return e = "unknown game operation \"" + op + "\"", false;
  return true;
}

// A read of the running match.
void RegisterMatchRead(engine::ScriptDriver& driver, const char* what, Json (*read)(const Level&)) {
  // Captures the function pointer by value, since the query runs long after this call has
  // returned. The level is looked up on each query, so the same registration serves one match
  // after another, and a reader gets a reference that is known to be valid.
  driver.RegisterQuery(what, [read](const Json&, Json& v, std::string& e) {
    const Level* level = Level::Current();
    if (!level) return e = "no level is running", false;
    v = read(*level);
    return true;
  });
}

void RegisterBattleReads(engine::ScriptDriver& driver) {
  RegisterMatchRead(driver, "level", DriverBattleReads::LevelState);
  RegisterMatchRead(driver, "enemies", DriverBattleReads::Enemies);
  RegisterMatchRead(driver, "containers", DriverBattleReads::Containers);
  RegisterMatchRead(driver, "groundItems", DriverBattleReads::GroundItems);
  RegisterMatchRead(driver, "chicken", DriverModeCommands::ChickenScores);
  RegisterMatchRead(driver, "schoolObjects", DriverModeCommands::SchoolObjects);
  RegisterMatchRead(driver, "rounds", DriverCultivateReads::Rounds);
  RegisterMatchRead(driver, "portals", DriverCultivateReads::Portals);
  // Not a match read, since its data comes from a panel: what decides is whether that panel
  // exists, not whether a level is running.
  driver.RegisterQuery("swords", [](const Json&, Json& v, std::string& e) {
    const auto* panel = PanelManager::instance ? PanelManager::instance->Panel<CultivateCtrlPanel>() : nullptr;
    if (!panel) return e = "no flying-sword screen", false;
    v = DriverCultivateReads::Skills(*panel);
    return true;
  });
  // Registered by hand because a level alone is not enough: the reader needs a player, and
  // m_player may be null while a level exists.
  driver.RegisterQuery("player", [](const Json&, Json& v, std::string& e) {
    const Level* level = Level::Current();
    if (!level || !level->m_player) return e = "no player: no level is running", false;
    v = DriverBattleReads::PlayerState(*level->m_player);
    return true;
  });
  // The pool is found through its own instance, so this query does not ask for a running level.
  driver.RegisterQuery("pool", [](const Json&, Json& v, std::string& e) {
    if (!ObjectPool::instance) return e = "no object pool", false;
    v = DriverBattleReads::Pool(*ObjectPool::instance);
    return true;
  });
}

}  // namespace

void Register(engine::ScriptDriver& driver) {
  // One query covers all the plain fields, with the field chosen by "name". A name that is not in
  // the table is an error, so a misspelt one cannot pass for a value.
  driver.RegisterQuery("field", [](const Json& a, Json& v, std::string& e) {
    if (!GameManager::instance) return e = "no game state", false;
    std::string name;
    if (!engine::DriverArgs::Text(a, "name", name, e)) return false;
    auto it = Fields().find(name);
    if (it == Fields().end()) return e = "no game field \"" + name + "\"", false;
    v = it->second(*GameManager::instance);
    return true;
  });
  // All operations that change the game go through this one action; a new one is added as a branch
  // in RunOp.
  driver.RegisterAction("game", RunOp);
  DriverToolCommands::Register(driver);
  DriverBalanceReads::Register(driver);
  RegisterBattleReads(driver);
  DriverCardCommands::Register(driver);
  DriverRougeCommands::Register(driver);
  DriverItemMoves::Register(driver);
  // The loading screen's percentage as a number.
  driver.RegisterQuery("loadValue", [](const Json&, Json& v, std::string& e) {
    const PanelManager* pm = PanelManager::instance;
    const LoadingPanel* loading = pm ? pm->Panel<LoadingPanel>() : nullptr;
    if (!loading || !loading->loadValue) return e = "no loading screen", false;
    // The leading "0" lets an empty text read as 0, where stoi alone would throw. It does not
    // change other numbers, because stoi reads base 10 and stops at the first character that is no
    // digit: "45%" becomes "045%" and gives 45.
    v = std::stoi("0" + loading->loadValue->text);
    return true;
  });
  // The scene the loading screen is loading (or loaded last).
  driver.RegisterQuery("loadingScene", [](const Json&, Json& v, std::string& e) {
    const PanelManager* pm = PanelManager::instance;
    const LoadingPanel* loading = pm ? pm->Panel<LoadingPanel>() : nullptr;
    if (!loading) return e = "no loading screen", false;
    // Null means that the loading screen exists but has no load to name, which is not an error.
    v = loading->waitLoad ? Json(loading->waitLoad->sceneName()) : Json();
    return true;
  });
  driver.RegisterQuery("levelChoice", [](const Json&, Json& v, std::string& e) {
    const PanelManager* pm = PanelManager::instance;
    const DarkLevelChoosePanel* selection = pm ? pm->Panel<DarkLevelChoosePanel>() : nullptr;
    if (!selection) return e = "no level selection", false;
    const DarkLevelChoosePanel& p = *selection;
    // Any difficulty other than Hard is reported as "Normal".
    v = {{"map", MapNameText(p.nowChoose)}, {"diff", p.nowChooseDiff == DarkLevelDiff::Hard ? "Hard" : "Normal"}};
    return true;
  });
  // Gives the kind of the open panel as text, so a script can wait for a screen by name.
  driver.RegisterQuery("panel", [](const Json&, Json& v, std::string& e) {
    if (!PanelManager::instance) return e = "no panel manager", false;
    v = std::string(PanelTypeName(PanelManager::instance->nowOpenPanel));
    return true;
  });
  // Adverts and sounds are scripted and recorded where the run uses the headless back ends.
  engine::UiDriverCommands::Register(driver, dynamic_cast<engine::HeadlessHostBridge*>(&engine::HostBridge::Current()),
                                     dynamic_cast<engine::HeadlessAudio*>(&engine::AudioBackend::Current()));
}

}  // namespace DriverCommands
