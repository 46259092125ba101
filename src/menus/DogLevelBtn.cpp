/*
 * Dresses one map button of the level selection and passes its press on to the panel. InitBtn
 * binds the widgets, then sets the name, picture and object name for the map it is given. Start
 * looks up the panel, and a press while choosePanel is null only logs a warning.
 */
#include "menus/DogLevelBtn.h"

#include <string>

#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "menus/DarkLevelChoosePanel.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

std::optional<std::string_view> DogLevelBtn::DisplayName(MapName map) {
  switch (map) {
    case MapName::Frontier: return "对峙前线";
    case MapName::Arena: return "死斗竞技场";
    case MapName::ForbiddenZone: return "冰河禁区";
    case MapName::ChickenZone: return "坤区战场";
    case MapName::OldZone: return "旧封锁区";
    case MapName::FogIsland: return "迷雾荒岛";
    case MapName::ColdZone: return "凌霜战场";
    case MapName::Desert: return "荒原竞技场";
    default: return std::nullopt;
  }
}

void DogLevelBtn::Awake() { Bind(); }

// Also from InitBtn: a button made inside a hidden list is set up before it wakes.
void DogLevelBtn::Bind() {
  // Awake and InitBtn both come here; a second pass would add the click listener again and choose
  // the map twice per press.
  if (bound_) return;
  bound_ = true;
  engine::ui::Binder b(&gameObject(), kTemplate);
  background_ = b.Get<engine::ui::Image>("");
  mapIcon = b.Get<engine::ui::Image>("mapIcon");
  levelNameText = b.Get<engine::ui::Text>("levelNameText");
  if (auto* button = b.Get<engine::ui::Button>("")) button->onClick.AddListener([this] {
    if (choosePanel) choosePanel->ChooseMap(this);
    else engine::Log::Warning("DogLevelBtn: no level selection to choose on");
  });
}

void DogLevelBtn::Start() {
  if (PanelManager::instance) choosePanel = PanelManager::instance->Panel<DarkLevelChoosePanel>();
}

void DogLevelBtn::InitBtn(MapName insMap) {
  Bind();
  targetName = insMap;
  if (const auto name = DisplayName(insMap)) levelNameText->text = std::string(*name);
  // Read back from the widget, so a map without a display name records the template's text.
  levelShowName = levelNameText->text;
  const std::string member(MapNameText(insMap));
  mapIcon->sprite = engine::Resources::LoadSprite("关卡Icon/" + member);
  gameObject().name = member;
}
