/*
 * Shows the result of a lost match and offers a retry, a way out and an item reward for an advert.
 * Init decides by mode whether a retry is possible and which texts appear. Both exits return the
 * rounds, save, and only then unload the level, having first copied what they need from it. For
 * RougeZone they also clear the run's data.
 */
#include "battle_ui/GameOverPanel.h"

#include "battle_ui/LevelExit.h"
#include "battle_ui/ResultButtons.h"
#include "core/RougeRun.h"
#include "combat/Level.h"
#include "core/Balance.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/Random.h"
#include "items/ItemDicManager.h"
#include "core/MainHintPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Text.h"

using engine::ui::Button;
using engine::ui::Text;
using ResultButtons::OnClick;
using ResultButtons::Show;

GameOverPanel::GameOverPanel() { thisType = PanelType::GameOverPanel; }

void GameOverPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  titleText = b.Get<Text>("titleText");
  videoBtn = b.Get<Button>("videoBtn");
  videoBtnText = b.Get<Text>("videoBtn/Text");
  retryBtn = b.Get<Button>("Buttons/retryBtn");
  backToMenuBtn = b.Get<Button>("Buttons/backToMenuBtn");
  backtoMenuBtnText = b.Get<Text>("Buttons/backToMenuBtn/Text");
  // The advert button is not listed, so ChangeBtnSprite leaves its picture alone.
  allBtn = {retryBtn, backToMenuBtn};
  OnClick(videoBtn, [this] {
    // The panel may be gone when the advert ends, in which case the Ref is empty and no reward is
    // given.
    GameManager::instance->OpenVideo([self = engine::Ref<GameOverPanel>(this)] {
      if (self) self->VideoReward();
    });
  });
  OnClick(retryBtn, [this] { Retry(); });
  OnClick(backToMenuBtn, [this] { BackToMenu(); });
}

void GameOverPanel::Init() {
  PanelBase::Init();
  Show(videoBtn, true);
  const std::optional<MapType> mode = LevelExit::Mode();
  const bool shooter = mode == MapType::DarkZone || mode == MapType::ChickenZone || mode == MapType::RougeZone;
  // Hidden otherwise, also after a shooter match: a retry elsewhere would
  // carry a dead dog into the next classroom.
  Show(retryBtn, shooter);
  // Other modes keep the texts they already have.
  if (!shooter) return;
  titleText->text = "挑战结束";
  videoBtnText->text = "立即开启";
  backtoMenuBtnText->text = "返回主页";
}

void GameOverPanel::VideoReward() {
  const ItemDicManager& dic = *ItemDicManager::instance;
  ItemList items;
  const int count = engine::Random::Range(Balance::kOverAdvertItemsMin, Balance::kOverAdvertItemsEnd);
  for (int i = 0; i < count; ++i) items.push_back(dic.RandomGetSell());
  PanelManager::instance->mainHintPanel->OpenMainHintPanel(items, Level::LoadedRoundsNow());
  // One reward for each opening: the button stays hidden until Init shows it again.
  Show(videoBtn, false);
}

void GameOverPanel::Retry() {
  const Level* level = LevelExit::Running();
  if (!level) return;
  // Both values are copied, as they are still needed after UnloadLevel.
  const MapName name = level->thisMapName;
  const MapType mode = level->thisMapType;
  // The rounds in the guns go back to the stock before the level goes.
  LevelExit::ReturnRounds();
  LevelExit::Save();
  // The reset comes before InsLevel, so the retry begins as a fresh run on the same map.
  if (mode == MapType::RougeZone) RougeRun::ResetRougeData();
  LevelExit::UnloadLevel();
  GameManager::instance->InsLevel(name, mode);
}

void GameOverPanel::BackToMenu() {
  // Taken before unloading, since the choice between menu and town comes last.
  const std::optional<MapType> mode = LevelExit::Mode();
  LevelExit::ReturnRounds();
  LevelExit::Save();
  // The run ends here: its wave and buffs go with it.
  if (mode == MapType::RougeZone) RougeRun::ResetRougeData();
  LevelExit::UnloadLevel();
  LevelExit::ToMenuOrTown(mode);
}

void GameOverPanel::ChangeBtnSprite(const std::shared_ptr<const engine::Sprite>& sprite) {
  ResultButtons::SetSprite(allBtn, sprite);
}
