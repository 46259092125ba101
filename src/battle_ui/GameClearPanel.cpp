/*
 * Shows the result of a won match, moves the reward track and leads out of the level. Awake binds
 * the layout, connects the buttons and reads the stored progress; Init then sets the texts by mode
 * and starts the point for the win. A point is first shown as a fill and only then added, with
 * pendingPoint_ marking the time between, so that leaving early can still settle it. The exits
 * read what they need from the running level before they unload it.
 */
#include "battle_ui/GameClearPanel.h"

#include <algorithm>
#include <string>

#include "battle_ui/LevelExit.h"
#include "battle_ui/ResultButtons.h"
#include "core/RougeRun.h"
#include "combat/Level.h"
#include "core/GameManager.h"
#include "core/LevelLoader.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/ItemDicManager.h"
#include "core/MainHintPanel.h"
#include "core/PrefKeys.h"
#include "tween/Tweens.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::ui::Button;
using engine::ui::Text;

namespace {

using ResultButtons::Show;

// An empty mode equals neither value, so without a mode nothing counts.
bool CountsForTrack(std::optional<MapType> mode) {
  return mode == MapType::DarkZone || mode == MapType::ChickenZone;
}

}  // namespace

void GameClearPanel::Awake() {
  Bind();
  Listen();
  RewardProg = ReadRewardProg();
}

// The store only ever holds 0 .. rewardNeedNum - 1; anything else was written
// by hand and would give a trophy on every win or show a track past its ends.
int GameClearPanel::ReadRewardProg() const {
  const int stored = PrefKeys::rewardProg.GetInt();
  // With a rewardNeedNum of 10, a stored 12 becomes 9 and a stored -3 becomes 0. The clamp needs
  // rewardNeedNum to be at least 1. The corrected number reaches the store only with the next
  // SetrewardProg.
  const int kept = std::clamp(stored, 0, rewardNeedNum - 1);
  if (kept != stored)
    engine::Log::Error("\"rewardProg\": stored " + std::to_string(stored) + " is off the reward track (0.." +
                       std::to_string(rewardNeedNum - 1) + "); kept as " + std::to_string(kept));
  return kept;
}

void GameClearPanel::Bind() {
  engine::ui::Binder b(&gameObject(), kLayout);
  titleText = b.Get<Text>("titleText");
  BG_Img = b.Get<engine::ui::Image>("BG_Img");
  vedioBtn = b.Get<Button>("vedioBtn");
  tryAgainBtn = b.Get<Button>("Buttons/tryAgainBtn");
  tryAgainBtnText = b.Get<Text>("Buttons/tryAgainBtn/Text");
  backToMenuBtn = b.Get<Button>("Buttons/backToMenuBtn");
  backtoMenuBtnText = b.Get<Text>("Buttons/backToMenuBtn/Text");
  jumpToChickenModeBtn = b.Get<Button>("Jumps/jumpToChickenModeBtn");
  jumpToRougeModeBtn = b.Get<Button>("Jumps/jumpToRougeModeBtn");
  jumpToDarkModeBtn = b.Get<Button>("Jumps/jumpToDarkModeBtn");
  progSlider = b.Get<engine::ui::Image>("Track/Bar/progSlider");
  progNumText = b.Get<Text>("Track/progNumText");
  // The advert button is left out, so ChangeBtnSprite does not touch its picture.
  allBtn = {tryAgainBtn, jumpToChickenModeBtn, backToMenuBtn, jumpToDarkModeBtn, jumpToRougeModeBtn};
}

void GameClearPanel::Listen() {
  using ResultButtons::OnClick;
  OnClick(vedioBtn, [this] {
    // The callback holds a Ref and tests it, because the panel may be gone by the time the advert
    // ends.
    GameManager::instance->OpenVideo([self = engine::Ref<GameClearPanel>(this)] {
      if (self) self->VedioReward();
    });
  });
  OnClick(tryAgainBtn, [this] { TryAgain(); });
  OnClick(backToMenuBtn, [this] { BackToMenu(); });
  OnClick(jumpToRougeModeBtn, [this] { JumpToRouge(); });
  OnClick(jumpToChickenModeBtn, [this] { JumpToChicken(); });
  OnClick(jumpToDarkModeBtn, [this] { JumpToDark(); });
}

void GameClearPanel::Init() {
  PanelBase::Init();
  // This has to run before ShowProg and before the new win's point, as both start from RewardProg.
  FinishPendingPoint();  // a fill cut short when the panel was last hidden
  Show(vedioBtn, true);
  ShowProg();
  const std::optional<MapType> mode = LevelExit::Mode();
  if (mode == MapType::CultivateZone) {
    titleText->text = "对战成功";
    tryAgainBtnText->text = "再次匹配";
    backtoMenuBtnText->text = "返回城镇";
    return;
  }
  if (CountsForTrack(mode) || mode == MapType::RougeZone) {
    titleText->text = "作战成功";
    tryAgainBtnText->text = "再次挑战";
    backtoMenuBtnText->text = "返回主页";
  }
  if (CountsForTrack(mode)) TryToAddProg(false);
}

// ---- the reward track ----

void GameClearPanel::SetrewardProg(int value) {
  // Reaching the end gives the trophy and wraps: with a rewardNeedNum of 10, going from 9 to 10
  // leaves 0. One subtraction is enough for callers that add a single point to a progress below
  // rewardNeedNum. The store is written after the wrap, so it keeps to the range that
  // ReadRewardProg accepts.
  RewardProg = value;
  if (RewardProg >= rewardNeedNum) {
    RewardProg -= rewardNeedNum;
    if (PanelManager::instance && PanelManager::instance->mainHintPanel)
      PanelManager::instance->mainHintPanel->OpenMainHintPanel(ItemList{ItemDicManager::instance->GetSellByIndex(Balance::kClearTrophyIndex)},
                                                         Level::LoadedRoundsNow());
  }
  PrefKeys::rewardProg.SetInt(RewardProg);
  ShowProg();
}

void GameClearPanel::ShowProg() {
  progSlider->SetFillAmount(static_cast<float>(RewardProg) / static_cast<float>(rewardNeedNum));
  progNumText->text = std::to_string(RewardProg) + "/" + std::to_string(rewardNeedNum);
}

void GameClearPanel::TryToAddProg(bool isVideo) {
  if (!isActiveAndEnabled()) {
    // An advert granted after the panel was left still earns its point.
    SetrewardProg(RewardProg + 1);
    return;
  }
  StartCoroutine(AddProg(isVideo));
}

engine::Co GameClearPanel::AddProg(bool isVideo) {
  // These three stay hidden during the fill, so neither another advert nor a normal exit can start
  // halfway through a point.
  Show(vedioBtn, false);
  Show(tryAgainBtn, false);
  Show(backToMenuBtn, false);
  pendingPoint_ = true;
  // The target is one point ahead of RewardProg, which itself does not change until the fill is
  // over.
  fill_ = engine::tween::DOFillAmount(*progSlider, static_cast<float>(RewardProg + 1) / static_cast<float>(rewardNeedNum),
                                      kProgFillTime)
              .SetUpdate(true);
  // The wait condition captures its own copy of the handle and does not reach back into the panel.
  const engine::Tween fill = fill_;
  co_await engine::WaitUntil([fill] { return !fill.IsPlaying(); });
  // Cleared before the point is added, so a later FinishPendingPoint cannot add it again.
  pendingPoint_ = false;
  SetrewardProg(RewardProg + 1);
  // The advert button returns after the win's own point but not after an advert's, until Init
  // shows it again.
  Show(vedioBtn, !isVideo);
  Show(tryAgainBtn, true);
  Show(backToMenuBtn, true);
}

void GameClearPanel::FinishPendingPoint() {
  // The jump buttons stay usable while the track fills; leaving keeps the point.
  if (!pendingPoint_) return;
  // Stops the fill and adds its point at once, without waiting for the track.
  pendingPoint_ = false;
  fill_.Kill();
  SetrewardProg(RewardProg + 1);
}

void GameClearPanel::VedioReward() {
  if (!CountsForTrack(LevelExit::Mode())) {
    engine::Log::Error("类型错误");
    return;
  }
  TryToAddProg(true);
}

void GameClearPanel::ChangeBtnSprite(const std::shared_ptr<const engine::Sprite>& sprite) {
  ResultButtons::SetSprite(allBtn, sprite);
}

// ---- leaving ----

void GameClearPanel::TryAgain() {
  const Level* level = LevelExit::Running();
  if (!level) return;
  // Name and mode are copied while the level is loaded; the level pointer must not be used after
  // UnloadLevel.
  const std::string name(MapNameText(level->thisMapName));
  const MapType mode = level->thisMapType;
  // The rounds in the guns go back to the stock before the level goes.
  LevelExit::ReturnRounds();
  LevelExit::UnloadLevel();
  PanelManager::instance->OpenPanel(PanelType::LoadingPanel, false);
  if (LevelLoader* loader = LevelLoader::Registry::Get()) loader->InsLevelScene(name, mode);
}

void GameClearPanel::BackToMenu() {
  // Read first, because ToMenuOrTown needs the mode after the level has been unloaded.
  const std::optional<MapType> mode = LevelExit::Mode();
  LevelExit::Save();
  LevelExit::ReturnRounds();
  LevelExit::UnloadLevel();
  LevelExit::ToMenuOrTown(mode);
}

void GameClearPanel::JumpToRouge() {
  FinishPendingPoint();
  LevelExit::ReturnRounds();
  LevelExit::Save();
  LevelExit::UnloadLevel();
  // Cleared before the map loads, so the new run does not start with data from an earlier one.
  RougeRun::ResetRougeData();
  GameManager::instance->InsLevel(MapName::RougeMap1, MapType::RougeZone);
}

void GameClearPanel::JumpToChicken() {
  FinishPendingPoint();
  LevelExit::ReturnRounds();
  LevelExit::Save();
  LevelExit::UnloadLevel();
  GameManager::instance->InsLevel(MapName::ChickenZone, MapType::ChickenZone);
}

void GameClearPanel::JumpToDark() {
  FinishPendingPoint();
  LevelExit::ReturnRounds();
  LevelExit::Save();
  LevelExit::UnloadLevel();
  // No map is loaded here; the jump ends at the panel for choosing one.
  PanelManager::instance->OpenPanel(PanelType::DarkLevelChoosePanel, false);
}
