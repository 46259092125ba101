#include "game/SoakBot.h"

#include <chrono>
#include <ostream>

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/RougeRun.h"
#include "driver/ScriptDriver.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "runtime/ResidentMemory.h"

namespace {

using Json = nlohmann::json;

// Every mode in turn, each entered from the main menu as a player does.
constexpr MapType kModes[] = {MapType::DarkZone, MapType::ChickenZone, MapType::SchoolZone, MapType::RougeZone,
                              MapType::CultivateZone};
constexpr const char* kModeEntries[] = {
    "Canvas/MainMenuPanel/Modes/DogZoneChoose", "Canvas/MainMenuPanel/Modes/zoneChooseBtn",
    "Canvas/MainMenuPanel/Modes/schoolZoneEnter", "Canvas/MainMenuPanel/Modes/rougeZoneEnter",
    "Canvas/MainMenuPanel/Modes/cultivateZoneEnter"};
// The screens visited now and then between matches.
constexpr const char* kSideTrips[] = {"Canvas/MainMenuPanel/Bottom/marketBtn", "Canvas/MainMenuPanel/Bottom/shopBtn",
                                      "Canvas/MainMenuPanel/Bottom/skinBtn",
                                      "Canvas/MainMenuPanel/Bottom/wareHourseBtn",
                                      "Canvas/MainMenuPanel/Modes/scratchCardEnter"};
// What closes a pop-up in front of the screen, in the order a player meets them.
constexpr const char* kOverlayClosers[] = {"Canvas/MainHintPanel/touchBtn", "Canvas/LevelHintPanel/Box",
                                           "Canvas/ControllerTeachHint/close",
                                           "Canvas/BattlePauseBox/Box/Menu/resumeBtn"};
constexpr const char* kDetails = "Canvas/BackPackPanel/ItemShowPanel";

// The entries of a list looked at before one is tapped, at the most.
constexpr int kMostEntries = 200;
// A warehouse holding more than this is tidied: its items are sold one by one.
constexpr size_t kWarehouseKept = 20;
// A screen that shows nothing new for this long (real seconds) has the player stuck.
constexpr double kMenuStallSeconds = 40;

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SoakBot::SoakBot(engine::ScriptDriver& driver, std::ostream& out, Options options)
    : driver_(driver), out_(out), options_(options), rng_(options.seed) {}

int SoakBot::Run() {
  const double wallStart = WallSeconds();
  engine::Random::InitState(options_.seed);
  Frames(2);
  const double end = engine::Time::time() + options_.minutes * 60.0;
  // Game time stands while a pause or an advert holds it; a run whose clock stops for good is a finding.
  const double realLimit = engine::Time::unscaledTime() + options_.minutes * 60.0 * 4 + 600;
  while (!failed_ && engine::Time::time() < end) {
    Tick();
    if (engine::Time::time() >= nextSample_) Sample();
    if (engine::Time::unscaledTime() > realLimit) {
      Fail("game time advances: it stood still for most of the run", Json::object());
    }
  }
  if (!failed_) Sample();
  Summary(WallSeconds() - wallStart);
  return failed_ ? 1 : 0;
}

// ---- acting ----

bool SoakBot::Do(const Json& line, const SoakInvariants::Allowance& allow) {
  if (failed_) return false;
  invariants_.Allow(allow);
  Json result;
  std::string error;
  const bool ok = driver_.Execute(line, result, error);
  ++commands_;
  // A refused tap is a player missing a button, counted; logging each would fill the captured log.
  if (!ok) ++refused_;
  if (const std::string fault = invariants_.Check(); !fault.empty()) Fail(fault, line);
  return ok;
}

bool SoakBot::Tap(const std::string& path, const SoakInvariants::Allowance& allow) {
  return Do({{"cmd", "tap"}, {"path", path}}, allow);
}

bool SoakBot::TapIfShown(const std::string& path, const SoakInvariants::Allowance& allow) {
  return Visible(path) && Tap(path, allow);
}

void SoakBot::Frames(int n, const SoakInvariants::Allowance& allow) {
  for (int i = 0; i < n && !failed_; ++i) Do({{"cmd", "frames"}, {"n", 1}}, allow);
}

void SoakBot::Advert(bool grant) { Do({{"cmd", "advert"}, {"grant", grant}}); }

bool SoakBot::Visible(const std::string& path) {
  Json result;
  std::string error;
  return driver_.Execute({{"cmd", "read"}, {"what", "visible"}, {"path", path}}, result, error) &&
         result["value"] == true;
}

void SoakBot::Push(Stick& stick, float x, float y) {
  if (!stick.held) stick.held = Do({{"cmd", "stick"}, {"path", stick.path}, {"action", "press"}});
  if (stick.held) Do({{"cmd", "stick"}, {"path", stick.path}, {"action", "drag"}, {"x", x}, {"y", y}});
}

void SoakBot::Let(Stick& stick) {
  if (stick.held) Do({{"cmd", "stick"}, {"path", stick.path}, {"action", "release"}});
  stick.held = false;
}

void SoakBot::Key(const std::string& key) {
  Do({{"cmd", "key"}, {"key", key}, {"down", true}});
  Do({{"cmd", "key"}, {"key", key}, {"down", false}});
}

int SoakBot::Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
bool SoakBot::Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

// ---- the screens ----

void SoakBot::Tick() {
  const PanelManager* pm = PanelManager::instance;
  const PanelType now = pm ? pm->nowOpenPanel : PanelType::无;
  if (now != panel_) OnPanelChange(now);
  if (now != PanelType::ControllerPanel && now != PanelType::CultivateCtrlPanel &&
      engine::Time::unscaledTime() - panelSince_ > kMenuStallSeconds)
    return MenuStall(now);
  // The loading screen or a fade in front of everything: a player waits for it to go.
  if (Visible("Canvas/LoadingPanel") || Visible("Canvas/OverFade")) return Frames(3);
  if (CloseOverlay()) return;
  switch (now) {
    case PanelType::MainMenuPanel: return OnMainMenu();
    case PanelType::DarkLevelChoosePanel: return OnLevelChoice();
    case PanelType::DogZoneChoosePanel:
      if (!Tap("Canvas/DogZoneChoosePanel/Zones/chickenZoneEnterBtn")) Key("escape");
      return;
    case PanelType::ControllerPanel: return OnBattle();
    case PanelType::CultivateCtrlPanel: return OnCultivate();
    case PanelType::BackpackPanel: return OnBackpack();
    case PanelType::GameClearPanel: return OnResult("GameClearPanel");
    case PanelType::GameOverPanel: return OnResult("GameOverPanel");
    case PanelType::CulGameOverPanel: return OnResult("CulGameOverPanel");
    case PanelType::RougeRewardPanel: return OnRougeCards();
    case PanelType::CardGamePanel:
    case PanelType::CardGameOverPanel:
    case PanelType::CardGameClearPanel: return OnCardGame();
    case PanelType::MarketPanel:
    case PanelType::ShopPanel:
    case PanelType::SkinPanel: return OnShopScreen(now);
    default: break;
  }
  // A loading screen, or one the player has nothing to do on: it waits.
  Frames(6);
}

void SoakBot::MenuStall(PanelType now) {
  ++stalls_;
  out_ << Json{{"soak", "stall"}, {"panel", std::string(PanelTypeName(now))}, {"gameSeconds", engine::Time::time()}}
              .dump()
       << '\n';
  panelSince_ = engine::Time::unscaledTime();
  Key("escape");
}

void SoakBot::Leave(const std::string& panel) {
  if (!TapIfShown("Canvas/" + panel + "/returnBtn")) Key("back");
}

void SoakBot::OnPanelChange(PanelType now) {
  // A finger on a stick of a screen that went is lifted with it.
  for (Stick* s : {&move_, &shot_, &swordMove_, &sword_}) s->held = false;
  panel_ = now;
  panelSince_ = engine::Time::unscaledTime();
  lootTaps_ = 0;
  menuSteps_ = 0;
  if (now == PanelType::MainMenuPanel && match_) EndMatch("home");
}

bool SoakBot::CloseOverlay() {
  for (const char* path : kOverlayClosers)
    if (Visible(path)) return Tap(path) || (Frames(1), true);
  return false;
}

std::optional<std::string> SoakBot::AnyEntry(const std::string& list) {
  int shown = 0;
  while (shown < kMostEntries && Visible(list + "/#" + std::to_string(shown))) ++shown;
  if (shown == 0) return std::nullopt;
  return list + "/#" + std::to_string(Pick(shown));
}

void SoakBot::OnMainMenu() {
  Frames(3);
  if (Chance(0.3)) {
    Tap(kSideTrips[Pick(std::size(kSideTrips))]);
    return;
  }
  // The warm-up's pass: once every mode has had its match, the extraction maps not yet played follow.
  const bool mapsLeft = modesPlayed_.size() == std::size(kModes) && nextMap_ < mapsToPlay_;
  const int m = mapsLeft ? 0 : nextMode_++ % static_cast<int>(std::size(kModes));
  if (Tap(kModeEntries[m])) StartMatchLog(kModes[m]);
}

void SoakBot::OnLevelChoice() {
  Frames(3);
  // The maps in turn, column by column, so that a pass through the modes plays every one.
  const std::string maps = "Canvas/DarkLevelChoosePanel/levelScroll/Content/";
  std::vector<std::string> entries;
  for (int column = 0; column < kMostEntries && Visible(maps + "#" + std::to_string(column)); ++column)
    for (int row = 0; row < kMostEntries; ++row) {
      const std::string entry = maps + "#" + std::to_string(column) + "/#" + std::to_string(row);
      if (!Visible(entry)) break;
      entries.push_back(entry);
    }
  mapsToPlay_ = static_cast<int>(entries.size());
  if (!entries.empty()) Tap(entries[static_cast<size_t>(nextMap_++) % entries.size()]);
  if (Chance(0.3)) Tap("Canvas/DarkLevelChoosePanel/MapInfo/Diff/hardModeBtn");
  if (!Tap("Canvas/DarkLevelChoosePanel/MapInfo/startBtn")) Tap("Canvas/DarkLevelChoosePanel/homeBtn");
}

void SoakBot::StartMatchLog(MapType mode) {
  match_ = mode;
  matchSince_ = engine::Time::time();
  progressAt_ = engine::Time::unscaledTime();
  bestDistance_ = 1e9f;
  mapSeen_.clear();
}

void SoakBot::EndMatch(const std::string& how) {
  if (!match_) return;
  const std::string mode(MapTypeName(*match_));
  ++matches_[mode][how];
  modesPlayed_.insert(*match_);
  out_ << Json{{"soak", "match"},
               {"mode", mode},
               {"end", how},
               {"gameSeconds", engine::Time::time()},
               {"lasted", engine::Time::time() - matchSince_}}
              .dump()
       << '\n';
  match_.reset();
  // Memory is compared from the end of the warm-up: one pass through every mode and every extraction
  // map, which fills the caches each fills once (its level, pictures, layouts). It is read as the pass's
  // last match ends: the minute's samples nearly always fall inside a match.
  if (!warmRss_ && WarmedUp()) {
    warmRss_ = peakAfterWarm_ = lastRss_ = engine::ResidentMemory::Kilobytes();
    warmUpSeconds_ = engine::Time::time();
  }
}

void SoakBot::OnBackpack() {
  Frames(2);
  if (Visible(kDetails)) return OnItemDetails();
  const std::string root = "Canvas/BackPackPanel/";
  // A searched container: its loot into the backpack, one entry at a time, a few times.
  if (Visible(root + "enemyBackpackObj") && lootTaps_ < 6 && TapIfShown(root + "enemyBackpackObj/LootView/Content/#0")) {
    ++lootTaps_;
    return;
  }
  // A warehouse grown full is tidied, as a player sells what piles up; that keeps a long run's holdings level.
  const GameManager* gm = GameManager::instance;
  const bool warehouse = Visible(root + "wareHourseObj");
  tidying_ = warehouse && gm && gm->loadout.wareHourseItems.size() > kWarehouseKept;
  if (tidying_ || ++menuSteps_ <= 2) {
    const bool fromWarehouse = warehouse && (tidying_ || Chance(0.5));
    const auto entry = AnyEntry(root + (fromWarehouse ? "wareHourseObj/WareView/Content" : "BackpackView/Content/backpackList"));
    if (entry && Tap(*entry)) return;
  }
  tidying_ = false;
  Tap(root + "returnBtn");
}

void SoakBot::OnItemDetails() {
  const std::string buttons = std::string(kDetails) + "/Box/Buttons/";
  const bool loot = Visible("Canvas/BackPackPanel/enemyBackpackObj");
  const bool full = GameManager::instance && GameManager::instance->loadout.BackpackFull();
  // Taking loot is what a player in a match does most; otherwise any shown action, and a
  // player told the backpack is full tries something else.
  if (loot && !full && TapIfShown(buttons + "setToBP")) return;
  if (tidying_ && TapIfShown(buttons + "sell", {.itemsOut = 1})) return;
  struct Action {
    const char* name;
    SoakInvariants::Allowance allow;
  };
  const Action actions[] = {{"setToBP", {}},
                            {"setToWH", {}},
                            {"equipOrChangeMain", {}},
                            {"equipOrChangeSup", {}},
                            {"removeEqui", {}},
                            {"useBtn", {.itemsOut = 1, .roundsIn = true}},
                            {"sell", {.itemsOut = 1}},
                            {"buyBullet", {.roundsIn = true}},
                            {"discard", {}}};
  const Action& a = actions[Pick(std::size(actions))];
  if (TapIfShown(buttons + a.name, a.allow)) return;
  Tap(std::string(kDetails) + "/Box/closeBtn");
}

void SoakBot::OnResult(const std::string& panel) {
  // While the clear screen fills its reward track, a full track's trophy arrives in the warehouse.
  Frames(30, {.itemsIn = panel == "GameClearPanel" ? 1 : 0});
  const std::string root = "Canvas/" + panel + "/";
  if (match_) EndMatch(panel == "GameClearPanel" ? "cleared" : "died");
  // The result's advert, taken or refused; its prize arrives in the warehouse.
  for (const char* advert : {"vedioBtn", "videoBtn", "Buttons/reviveBtn"}) {
    if (Visible(root + advert) && Chance(0.5)) {
      Advert(Chance(0.6));
      Tap(root + advert, {.itemsIn = 5});
      return;
    }
  }
  if (Chance(0.2) && TapIfShown(root + "Buttons/retryBtn")) return;
  if (Chance(0.2) && TapIfShown(root + "Buttons/tryAgainBtn")) return;
  if (!Tap(root + "Buttons/backToMenuBtn")) Key("escape");
}

void SoakBot::OnRougeCards() {
  Frames(10);
  const std::string cards = "Canvas/RougeRewardPanel/Cards/";
  const char* kCards[] = {"leftCard", "midCard", "rightCard"};
  Tap(cards + kCards[Pick(3)] + "/clickBtn", {.overheal = true});
  // One of the advert-locked cards, granted or refused.
  const std::string locked = cards + kCards[Pick(3)] + "/vedioMask/vedioBtn";
  if (Visible(locked)) {
    Advert(Chance(0.5));
    Tap(locked, {.overheal = true});
  }
  if (!Tap("Canvas/RougeRewardPanel/confrimBtn", {.overheal = true})) Frames(6);
}

void SoakBot::OnCardGame() {
  Frames(6);
  const std::string root = "Canvas/CardGamePanel/";
  if (panel_ != PanelType::CardGamePanel) {
    const std::string over = std::string("Canvas/") + std::string(PanelTypeName(panel_)) + "/Buttons/";
    if (!Tap(over + (Chance(0.3) ? "tryAgainBtn" : "returnMenuBtn"))) Key("escape");
    return;
  }
  if (Visible(root + "ScratchPanel/exchangeBtns")) {
    Tap(root + (Chance(0.7) ? "ScratchPanel/exchangeBtns/exchangeBtn" : "ScratchPanel/exchangeBtns/discardBtn"));
    return;
  }
  if (Visible(root + "ScratchPanel/buyBtns")) {
    if (Chance(0.2) || !Tap(root + "ScratchPanel/buyBtns/buyBtn")) Tap(root + "ScratchPanel/buyBtns/cancelBtn");
    return;
  }
  if (Visible(root + "ScratchPanel")) {
    // The cover scratched off row by row.
    Json points = Json::array();
    for (int row = 0; row < 12; ++row) {
      const double y = 0.04 + row * 0.08;
      points.push_back({row % 2 ? 0.99 : 0.01, y});
      points.push_back({row % 2 ? 0.01 : 0.99, y});
    }
    Do({{"cmd", "drag"}, {"path", root + "ScratchPanel/cardInsT/#0/Play/overImage"}, {"points", points}, {"step", 60}});
    return;
  }
  if (++menuSteps_ > 8 || Chance(0.1)) {
    Tap(root + "returnBtn");
    return;
  }
  if (Chance(0.15)) {
    Advert(Chance(0.5));
    Tap(root + (Chance(0.5) ? "Adverts/getMoneyVidedoBtn" : "Adverts/luckyBuffvideoBtn"));
    return;
  }
  if (const auto card = AnyEntry(root + "cardList")) Tap(*card);
}

void SoakBot::OnShopScreen(PanelType panel) {
  Frames(3);
  if (++menuSteps_ > 4) return Leave(std::string(PanelTypeName(panel)));
  switch (panel) {
    case PanelType::MarketPanel: {
      const std::string buy = "Canvas/MarketPanel/PropBuyPanel/Box/Buy/";
      if (Visible("Canvas/MarketPanel/PropBuyPanel")) {
        if (Chance(0.5)) Tap(buy + "addNumBtn");
        // As many records as the quantity shown may arrive, and rounds with them.
        Tap(buy + "buyBtn", {.itemsIn = 100, .roundsIn = true});
        TapIfShown("Canvas/MarketPanel/PropBuyPanel/Box/closeBtn");
        return;
      }
      const char* tabs[] = {"HG_Btn", "bullet_Btn", "VideoBtn"};
      Tap(std::string("Canvas/MarketPanel/MarketTabs/Tabs/") + tabs[Pick(3)]);
      if (TapIfShown("Canvas/MarketPanel/hintPanel/Box/closeHint")) return;
      if (const auto item = AnyEntry("Canvas/MarketPanel/MarketTabs/marketItemListT")) Tap(*item);
      return;
    }
    case PanelType::ShopPanel:
      if (TapIfShown("Canvas/ShopPanel/hintPanel/Box/closeHint")) return;
      if (const auto item = AnyEntry("Canvas/ShopPanel/itemListT")) {
        Advert(Chance(0.5));
        Tap(*item + "/vedioBtn", {.itemsIn = 1, .roundsIn = true});
      }
      return;
    default:
      if (const auto skin = AnyEntry("Canvas/SkinPanel/itemList")) Tap(*skin);
      if (Visible("Canvas/SkinPanel/Actions/getVideoBtn")) {
        Advert(Chance(0.5));
        Tap("Canvas/SkinPanel/Actions/getVideoBtn");
      } else {
        TapIfShown("Canvas/SkinPanel/Actions/equipBtn");
      }
      return;
  }
}

// ---- the record ----

void SoakBot::Sample() {
  nextSample_ = engine::Time::time() + options_.memoryEvery;
  lastRss_ = engine::ResidentMemory::Kilobytes();
  if (warmRss_) peakAfterWarm_ = std::max(peakAfterWarm_, lastRss_);
  out_ << Json{{"soak", "memory"}, {"gameSeconds", engine::Time::time()}, {"rssKB", lastRss_}}.dump() << '\n';
}

bool SoakBot::WarmedUp() const {
  return modesPlayed_.size() == std::size(kModes) && mapsToPlay_ > 0 && nextMap_ >= mapsToPlay_ && !match_;
}

void SoakBot::Summary(double wallSeconds) {
  Json summary{{"soak", "summary"},          {"ok", !failed_},
               {"seed", options_.seed},      {"gameSeconds", engine::Time::time()},
               {"wallSeconds", wallSeconds}, {"frames", engine::Time::frameCount()},
               {"commands", commands_},      {"refused", refused_},
               {"stalls", stalls_},          {"matches", matches_},
               {"rssEndKB", lastRss_}};
  if (warmRss_) {
    summary["warmUpSeconds"] = warmUpSeconds_;
    summary["rssWarmKB"] = *warmRss_;
    summary["rssPeakAfterWarmKB"] = peakAfterWarm_;
    summary["growthPercent"] =
        *warmRss_ > 0 ? 100.0 * static_cast<double>(lastRss_ - *warmRss_) / static_cast<double>(*warmRss_) : 0;
  }
  out_ << summary.dump() << '\n';
  out_.flush();
}

void SoakBot::Fail(const std::string& fault, const Json& line) {
  failed_ = true;
  Json state{{"soak", "invariant"},
             {"fault", fault},
             {"frame", engine::Time::frameCount()},
             {"gameSeconds", engine::Time::time()},
             {"after", line}};
  if (const PanelManager* pm = PanelManager::instance) state["panel"] = std::string(PanelTypeName(pm->nowOpenPanel));
  if (match_) state["mode"] = std::string(MapTypeName(*match_));
  if (const GameManager* gm = GameManager::instance) state["coinNum"] = gm->coinNum;
  if (match_ == MapType::RougeZone)
    state["rouge"] = {{"mapLevel", RougeRun::Get().mapLevel}, {"playerHPMaxUp", RougeRun::Get().playerHPMaxUp}};
  out_ << state.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  engine::Log::Error("soak: " + fault);
}
