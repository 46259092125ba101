#include "battle_ui/LevelHintPanel.h"

#include "combat/Level.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

void LevelHintPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  hintText = b.Get<engine::ui::Text>("Box/hintText");
  hintImg = b.Get<engine::ui::Image>("Box/hintImg");
  closeBtn = b.Get<engine::ui::Button>("Box");
  targetHintSprite = engine::Resources::LoadSprite("UI/关卡提示/撤离目标");
  battleHintSprite = engine::Resources::LoadSprite("UI/关卡提示/对战目标");
  schoolHintSprite = engine::Resources::LoadSprite("UI/关卡提示/拆爆学校");
  cultivateSingleHintSprite = engine::Resources::LoadSprite("UI/关卡提示/御剑杀敌");
  if (closeBtn) closeBtn->onClick.AddListener([this] { CloseHintPanel(); });
  registration_ = GoalHint::Registry::Register(*this);
  // The panel itself stays active so that its update can bring the box back.
  Refresh();
}

void LevelHintPanel::OnDestroy() { registration_.Reset(); }

void LevelHintPanel::OpenHintPanel(MapType mapType) {
  // A level with no hint of its own clears the one of the level before it.
  CloseHintPanel();
  switch (mapType) {
    case MapType::DarkZone:
    case MapType::RougeZone: Show("搜寻物资并找到撤离点", targetHintSprite); return;
    case MapType::ChickenZone: Show("击败敌方获得一分\n最先获得10分的一方获得胜利", battleHintSprite); return;
    case MapType::SchoolZone:
      // Only the first classroom of a visit says what to do.
      if (GameManager::instance && GameManager::instance->schoolMapLevel() == 0) Show("拆爆学校！！！", schoolHintSprite);
      return;
    case MapType::CultivateZone: ShowCultivateHint(); return;
  }
  ShowAsItIs();
}

void LevelHintPanel::ShowCultivateHint() {
  const Level* level = Level::Current();
  if (!level) {
    ShowAsItIs();
    return;
  }
  switch (level->thisMapName) {
    case MapName::CultivateSingleEasy:
    case MapName::CultivateSingleNormal:
    case MapName::CultivateSingleDifficult: Show("御剑杀敌，使用普攻和技能消灭敌人", cultivateSingleHintSprite); return;
    case MapName::CultivateMainMap:
    case MapName::CultivateSingleValue: return;
    default: ShowAsItIs();  // the town's other maps keep the last hint
  }
}

void LevelHintPanel::Show(const char* text, const std::shared_ptr<const engine::Sprite>& picture) {
  hintImg->sprite = picture;
  hintText->text = text;
  ShowAsItIs();
}

void LevelHintPanel::ShowAsItIs() {
  up_ = true;
  openedWhileLoading_ = PanelManager::LoadingPanelOpen();
  Refresh();
}

void LevelHintPanel::Update() { Refresh(); }

void LevelHintPanel::CloseHintPanel() {
  up_ = false;
  Refresh();
}

void LevelHintPanel::Refresh() {
  const bool loading = PanelManager::LoadingPanelOpen();
  if (loading && !openedWhileLoading_) up_ = false;  // its level is being replaced
  if (!loading) openedWhileLoading_ = false;
  // Over the battle screen, and behind the loading screen while its level
  // finishes loading; a result panel, the map or the backpack covers it instead.
  const bool show = up_ && (loading || PanelManager::BattlePanelOpen());
  if (closeBtn && closeBtn->gameObject().activeSelf() != show) closeBtn->gameObject().SetActive(show);
}
