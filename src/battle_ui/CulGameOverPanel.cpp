/*
 * Carries out the choices offered after a lost match. Revive keeps the level running and hands
 * control back to the battle HUD, while Retry and BackToMenu save and unload the level before
 * moving on. The handlers ask LevelExit for the level or mode when they run, so the panel stores
 * nothing about the match.
 */
#include "battle_ui/CulGameOverPanel.h"

#include "battle_ui/LevelExit.h"
#include "battle_ui/ResultButtons.h"
#include "combat/BattleScreen.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Text.h"

using engine::ui::Button;
using engine::ui::Text;
using ResultButtons::OnClick;
using ResultButtons::Show;

void CulGameOverPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  titleText = b.Get<Text>("titleText");
  reviveBtn = b.Get<Button>("Buttons/reviveBtn");
  retryBtn = b.Get<Button>("Buttons/retryBtn");
  backToMenuBtn = b.Get<Button>("Buttons/backToMenuBtn");
  backtoMenuBtnText = b.Get<Text>("Buttons/backToMenuBtn/Text");
  allBtn = {reviveBtn, retryBtn, backToMenuBtn};
  OnClick(reviveBtn, [this] {
    // The panel may be gone when the advert ends, so the callback holds a Ref and tests it.
    GameManager::instance->OpenVideo([self = engine::Ref<CulGameOverPanel>(this)] {
      if (self) self->Revive();
    });
  });
  OnClick(retryBtn, [this] { Retry(); });
  OnClick(backToMenuBtn, [this] { BackToMenu(); });
}

void CulGameOverPanel::Init() {
  PanelBase::Init();
  if (LevelExit::Mode() != MapType::CultivateZone) return;
  Show(reviveBtn, true);
  Show(retryBtn, true);
  titleText->text = "探宝失败";
  backtoMenuBtnText->text = "返回城镇";
}

void CulGameOverPanel::Revive() {
  const Level* level = LevelExit::Running();
  if (level && level->m_player) level->m_player->Revive();
  LevelExit::Save();
  if (LevelExit::Mode() != MapType::CultivateZone) return;
  PanelManager::instance->OpenPanel(PanelType::CultivateCtrlPanel, false);
  // Must follow OpenPanel: the HUD's Init calls MutekiOff, which would set the granted time back
  // to 0.
  if (BattleScreen* screen = BattleScreen::For(MapType::CultivateZone)) screen->MutekiOn(reviveMutekiTime, true);
}

void CulGameOverPanel::Retry() {
  const Level* level = LevelExit::Running();
  if (!level) return;
  // The map name is read while the level still exists, because InsLevel needs it after
  // UnloadLevel.
  const auto map = ParseCultivateMapName(MapNameText(level->thisMapName));
  LevelExit::Save();
  LevelExit::UnloadLevel();
  if (map) GameManager::instance->InsLevel(*map, false);
}

void CulGameOverPanel::BackToMenu() {
  // Taken before the unload for use in the last step. ReturnRounds precedes Save so that the save
  // comes after the rounds are handed back.
  const std::optional<MapType> mode = LevelExit::Mode();
  LevelExit::ReturnRounds();
  LevelExit::Save();
  LevelExit::UnloadLevel();
  LevelExit::ToMenuOrTown(mode);
}

void CulGameOverPanel::ChangeBtnSprite(const std::shared_ptr<const engine::Sprite>& sprite) {
  ResultButtons::SetSprite(allBtn, sprite);
}
