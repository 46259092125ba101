#include "battle_ui/LevelHintPanel.h"

#include "combat/Level.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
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
  gameObject().SetActive(false);
}

void LevelHintPanel::OnDestroy() { registration_.Reset(); }

void LevelHintPanel::OpenHintPanel(MapType mapType) {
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
  gameObject().SetActive(true);
}

void LevelHintPanel::ShowCultivateHint() {
  const Level* level = Level::Current();
  if (!level) {
    gameObject().SetActive(true);
    return;
  }
  switch (level->thisMapName) {
    case MapName::CultivateSingleEasy:
    case MapName::CultivateSingleNormal:
    case MapName::CultivateSingleDifficult: Show("御剑杀敌，使用普攻和技能消灭敌人", cultivateSingleHintSprite); return;
    case MapName::CultivateMainMap:
    case MapName::CultivateSingleValue: return;
    default: gameObject().SetActive(true);  // the town's other maps keep the last hint
  }
}

void LevelHintPanel::Show(const char* text, const std::shared_ptr<const engine::Sprite>& picture) {
  hintImg->sprite = picture;
  hintText->text = text;
  gameObject().SetActive(true);
}

void LevelHintPanel::OnEnable() { showLeft_ = kShowSeconds; }

void LevelHintPanel::Update() {
  // The level finishes loading behind the loading screen: count battle time only.
  if (PanelManager::LoadingPanelOpen()) return;
  // It belongs to the battle screen: a result panel or the map does not show it.
  if (!PanelManager::BattlePanelOpen()) {
    CloseHintPanel();
    return;
  }
  showLeft_ -= engine::Time::deltaTime();
  if (showLeft_ <= 0) CloseHintPanel();
}

void LevelHintPanel::CloseHintPanel() { gameObject().SetActive(false); }
