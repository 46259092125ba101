#include "game/MainScene.h"

#include <algorithm>
#include <initializer_list>

#include "battle_ui/ControllerPanel.h"
#include "battle_ui/HudDeviceInput.h"
#include "battle_ui/CulGameOverPanel.h"
#include "battle_ui/CultivateCtrlPanel.h"
#include "battle_ui/CultivateDeviceInput.h"
#include "battle_ui/GameClearPanel.h"
#include "battle_ui/GameOverPanel.h"
#include "battle_ui/LevelHintPanel.h"
#include "battle_ui/RougeRewardPanel.h"
#include "battle_ui/SmallMapPanel.h"
#include "core/AudioManager.h"
#include "core/ButtonActionScale.h"
#include "combat/CombatPrefabs.h"
#include "combat/RougeManager.h"
#include "combat/level_map/LevelSceneBuilder.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "game/LoadingPanel.h"
#include "game/TeachHint.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "inventory/BackPackPanel.h"
#include "inventory/MarketPanel.h"
#include "inventory/SchoolShopPanel.h"
#include "inventory/ShopPanel.h"
#include "items/ItemDicManager.h"
#include "menus/DarkLevelChoosePanel.h"
#include "menus/DogLevelBtn.h"
#include "menus/DogZoneChoosePanel.h"
#include "core/MainHintItem.h"
#include "core/MainHintPanel.h"
#include "core/SaveFailureNotice.h"
#include "menus/MainMenuPanel.h"
#include "menus/SettingPanel.h"
#include "menus/SkinPanel.h"
#include "battle_ui/BattlePauseBox.h"
#include "game/BackKeys.h"
#include "resources/Resources.h"
#include "scratch/AnimPanel.h"
#include "scratch/CardGameClearPanel.h"
#include "scratch/CardGameOverPanel.h"
#include "scratch/GamePanel.h"
#include "scratch/ScratchPanel.h"
#include "scratch/ScratchPrefabs.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutLoader.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

namespace MainScene {
namespace {

using engine::GameObject;

// A panel's layout under the canvas with its component on the root; null when
// the layout is missing or broken (the loader has logged why).
template <class Panel>
Panel* LoadPanel(const char* layout, GameObject* canvas) {
  GameObject* root = engine::ui::LayoutLoader::Load(layout, canvas);
  return root ? root->AddComponent<Panel>() : nullptr;
}

// Every button of the menus and result screens swells while pressed. The
// battle screens' controls do not: they sit close together under the thumbs,
// and a swelling one would cover its neighbour.
void AddPressFeedback(GameObject* root, std::initializer_list<const GameObject*> except) {
  for (engine::ui::Button* button : PanelManager::FindAllChildren<engine::ui::Button>(root)) {
    bool inBattleScreen = false;
    for (const GameObject* g = &button->gameObject(); g && !inBattleScreen; g = g->parent())
      inBattleScreen = std::find(except.begin(), except.end(), g) != except.end();
    if (!inBattleScreen && !button->gameObject().GetComponent<ButtonActionScale>())
      button->gameObject().AddComponent<ButtonActionScale>();
  }
}

void RegisterTemplates() {
  engine::Resources::RegisterTemplate(MainHintItem::kTemplate, [](GameObject* parent) -> GameObject* {
    GameObject* root = engine::ui::LayoutLoader::Load(MainHintItem::kTemplate, parent);
    if (root) root->AddComponent<MainHintItem>();
    return root;
  });
  engine::Resources::RegisterTemplate(DogLevelBtn::kTemplate, [](GameObject* parent) -> GameObject* {
    GameObject* root = engine::ui::LayoutLoader::Load(DogLevelBtn::kTemplate, parent);
    if (!root) return root;
    root->AddComponent<DogLevelBtn>();
    AddPressFeedback(root, {});
    return root;
  });
}

// The full-screen black picture of the fade transition, above every panel.
engine::ui::Image* MakeFade(GameObject* canvas) {
  GameObject* fade = engine::ui::CreateUiObject("OverFade", canvas);
  auto* rect = fade->GetComponent<engine::ui::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* image = fade->AddComponent<engine::ui::Image>();
  image->color = engine::Color::Black();
  image->colorRect = true;  // a plain black rectangle: no picture
  fade->SetActive(false);
  return image;
}

// The panels the composition root places itself; the panel manager finds
// every panel under the canvas on its own.
struct BuiltUi {
  LevelHintPanel* levelHint = nullptr;
  LoadingPanel* loading = nullptr;
  MainHintPanel* mainHint = nullptr;
  BattlePauseBox* pauseBox = nullptr;
  engine::ui::Image* fade = nullptr;
};

// The map, the level's goal hint, the result panels and the rogue run's cards.
bool BuildBattleUi(BuiltUi& ui, GameObject* canvas) {
  ui.levelHint = LoadPanel<LevelHintPanel>(LevelHintPanel::kLayout, canvas);
  return ui.levelHint && LoadPanel<GameOverPanel>(GameOverPanel::kLayout, canvas) &&
         LoadPanel<SmallMapPanel>(SmallMapPanel::kLayout, canvas) &&
         LoadPanel<GameClearPanel>(GameClearPanel::kLayout, canvas) &&
         LoadPanel<CulGameOverPanel>(CulGameOverPanel::kLayout, canvas) &&
         LoadPanel<RougeRewardPanel>(RougeRewardPanel::kLayout, canvas);
}

// The market, the video shop and the classroom's shop.
bool BuildShopUi(GameObject* canvas) {
  return MarketPanel::Create(canvas) && LoadPanel<ShopPanel>(ShopPanel::kLayout, canvas) &&
         LoadPanel<SchoolShopPanel>(SchoolShopPanel::kLayout, canvas);
}

// The picture story, the card game with its card pop-up, and its two endings.
bool BuildCardGameUi(GameObject* canvas) {
  if (!LoadPanel<AnimPanel>(AnimPanel::kLayout, canvas)) return false;
  auto* game = LoadPanel<GamePanel>(GamePanel::kLayout, canvas);
  if (!game) return false;
  if (GameObject* scratch = game->gameObject().FindChild("ScratchPanel")) scratch->AddComponent<ScratchPanel>();
  return LoadPanel<CardGameClearPanel>(CardGameClearPanel::kLayout, canvas) &&
         LoadPanel<CardGameOverPanel>(CardGameOverPanel::kLayout, canvas);
}

// Later siblings draw on top: the goal hint over every panel (it shows over the
// battle screen), then the loading screen (the hint appears while a level
// finishes loading), the message box and the fade.
void StackOverlays(const BuiltUi& ui) {
  ui.levelHint->gameObject().SetAsLastSibling();
  ui.loading->gameObject().SetAsLastSibling();
  ui.pauseBox->gameObject().SetAsLastSibling();
  ui.mainHint->gameObject().SetAsLastSibling();
  ui.fade->gameObject().SetAsLastSibling();
}

// What could not be built, and why: the layout loader's first fault names the file.
std::string LayoutFault(const std::string& what) {
  const std::vector<std::string>& errors = engine::ui::LayoutLoader::errors();
  return what + " cannot be built" + (errors.empty() ? " (see the log)" : ": " + errors.front());
}

std::string BuildUi(PanelManager& panels) {
  GameObject* canvas = engine::ui::CreateCanvas("Canvas");
  panels.canvas = canvas;
  BuiltUi ui;
  auto* mainMenu = LoadPanel<MainMenuPanel>(MainMenuPanel::kLayout, canvas);
  if (!mainMenu) return LayoutFault("the main menu layout");
  if (GameObject* settings = mainMenu->gameObject().FindChild("SettingPanel")) settings->AddComponent<SettingPanel>();
  if (!BuildBattleUi(ui, canvas)) return LayoutFault("the battle result or map layouts");
  ui.loading = LoadPanel<LoadingPanel>(LoadingPanel::kLayout, canvas);
  if (!ui.loading) return LayoutFault("the loading screen layout");
  auto* hud = LoadPanel<ControllerPanel>(ControllerPanel::kLayout, canvas);
  if (!hud) return LayoutFault("the battle screen layout");
  hud->gameObject().AddComponent<HudDeviceInput>();
  auto* swords = LoadPanel<CultivateCtrlPanel>(CultivateCtrlPanel::kLayout, canvas);
  if (!swords) return LayoutFault("the flying-sword screen layout");
  swords->gameObject().AddComponent<CultivateDeviceInput>();
  ui.pauseBox = LoadPanel<BattlePauseBox>(BattlePauseBox::kLayout, canvas);
  if (!ui.pauseBox) return LayoutFault("the battle pause box layout");
  if (!LoadPanel<DarkLevelChoosePanel>(DarkLevelChoosePanel::kLayout, canvas))
    return LayoutFault("the level selection layout");
  if (!LoadPanel<DogZoneChoosePanel>(DogZoneChoosePanel::kLayout, canvas))
    return LayoutFault("the zone chooser layout");
  if (!SkinPanel::Create(canvas)) return LayoutFault("the skin panel layouts");
  if (!BackPackPanel::Create(canvas)) return LayoutFault("the backpack layout");
  if (!BuildShopUi(canvas)) return LayoutFault("the shop layouts");
  if (!BuildCardGameUi(canvas)) return LayoutFault("the card game layouts");
  ui.mainHint = LoadPanel<MainHintPanel>(MainHintPanel::kLayout, canvas);
  if (!ui.mainHint) return LayoutFault("the message box layout");
  panels.mainHintPanel = ui.mainHint;
  auto* teach = LoadPanel<TeachHint>(TeachHint::kLayout, canvas);
  if (!teach) return "the controls tutorial layout cannot be built (see the log)";
  panels.controllerTeachHint = &teach->gameObject();
  ui.fade = MakeFade(canvas);
  panels.overFade = ui.fade;
  StackOverlays(ui);
  AddPressFeedback(canvas, {&hud->gameObject(), &swords->gameObject()});
  return {};
}

}  // namespace

std::string Build() {
  engine::World& world = engine::World::Current();
  engine::ui::Button::SetClickFeedback(PlayClickSound);
  RegisterTemplates();
  LevelSceneBuilder::RegisterAll();
  CombatPrefabs::RegisterAll();
  ScratchPrefabs::RegisterAll();
  world.BeginBuild();
  engine::GameObject::Create("ItemDicManager")->AddComponent<ItemDicManager>();
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  engine::GameObject::Create("RougeManager")->AddComponent<RougeManager>();
  engine::Resources::Instantiate(CombatPrefabs::kObjectPool);
  auto* panels = engine::GameObject::Create("PanelManager")->AddComponent<PanelManager>();
  panels->gameObject().AddComponent<BackKeys>();
  panels->gameObject().AddComponent<SaveFailureNotice>();
  const std::string uiFault = BuildUi(*panels);
  world.EndBuild();
  if (!ItemDicManager::instance) return "the item catalogue did not start";
  if (!ItemDicManager::instance->LoadError().empty()) return ItemDicManager::instance->LoadError();
  return uiFault;
}

}  // namespace MainScene
