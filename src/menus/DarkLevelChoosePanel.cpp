/*
 * Runs the level selection screen, from building the map buttons to starting the chosen level.
 * Awake binds the widgets first, because the listeners attach to the buttons found and the list is
 * dealt into the containers found; Init then selects from the buttons registered there. Clicks on
 * the difficulty buttons and a change of map both pass through ChooseDiff, which shares the
 * difficulty with the game manager's match record.
 */
#include "menus/DarkLevelChoosePanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

std::optional<std::string_view> DarkLevelChoosePanel::ModeLabel(MapName map) {
  switch (map) {
    case MapName::Frontier:
    case MapName::Arena:
    case MapName::ForbiddenZone: return "【追逐战】【逃生取胜】";
    case MapName::ChickenZone: return "【追逐战】【得分取胜】";
    case MapName::OldZone:
    case MapName::FogIsland:
    case MapName::ColdZone: return "【遭遇战】【逃生取胜】";
    case MapName::Desert: return "【遭遇战】【得分取胜】";
    default: return std::nullopt;
  }
}

MapType DarkLevelChoosePanel::StartMode(MapName map) {
  return map == MapName::ChickenZone ? MapType::ChickenZone : MapType::DarkZone;
}

void DarkLevelChoosePanel::Awake() {
  Bind();
  Listen();
  BuildLevelList();
}

void DarkLevelChoosePanel::Bind() {
  engine::ui::Binder b(&gameObject(), kLayout);
  nowChooseImg = b.Get<Image>("MapInfo/nowChooseImg");
  nowChooseText = b.Get<Text>("MapInfo/nowChooseText");
  modeLabelText = b.Get<Text>("MapInfo/modeLabelText");
  homeBtn = b.Get<Button>("homeBtn");
  startBtn = b.Get<Button>("MapInfo/startBtn");
  normalModeBtn = b.Get<Button>("MapInfo/Diff/normalModeBtn");
  hardModeBtn = b.Get<Button>("MapInfo/Diff/hardModeBtn");
  diffHintText = b.Get<Text>("MapInfo/Diff/diffHintText");
  levelScroll = b.Get<engine::ui::ScrollRect>("levelScroll");
  levelBtnParents.clear();
  // Each direct child of the content counts as one column; without the content the list stays
  // empty and BuildLevelList reports it.
  if (auto* content = b.Get<engine::GameObject>("levelScroll/Content"))
    for (size_t i = 0; i < content->childCount(); ++i) levelBtnParents.push_back(content->GetChild(i));
  defaultLevelBtnSprite = engine::Resources::LoadSprite("UI/关卡选择/关卡按钮默认");
  selectLevelBtnSprite = engine::Resources::LoadSprite("UI/关卡选择/关卡按钮选中");
  defaultDiffBtnSprite = engine::Resources::LoadSprite("UI/关卡选择/难度按钮默认");
  selectDiffBtnSprite = engine::Resources::LoadSprite("UI/关卡选择/难度按钮选中");
}

void DarkLevelChoosePanel::Listen() {
  // The map is read when the button is clicked, so the latest selection starts. The difficulty is
  // not an argument here; ChooseDiff has already stored it in nowMatch.
  if (startBtn) startBtn->onClick.AddListener([this] { GameManager::instance->InsLevel(nowChoose, StartMode(nowChoose)); });
  if (homeBtn) homeBtn->onClick.AddListener([] { PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true); });
  if (normalModeBtn) normalModeBtn->onClick.AddListener([this] { ChooseDiff(DarkLevelDiff::Normal); });
  if (hardModeBtn) hardModeBtn->onClick.AddListener([this] { ChooseDiff(DarkLevelDiff::Hard); });
}

void DarkLevelChoosePanel::BuildLevelList() {
  levelBtnDic.clear();
  for (engine::GameObject* container : levelBtnParents)
    for (size_t i = 0; i < container->childCount(); ++i) engine::Destroy(container->GetChild(i));
  if (levelBtnParents.empty()) {
    engine::Log::Error("DarkLevelChoosePanel: no container for the map buttons");
    return;
  }
  for (size_t i = 0; i < insMapList.size(); ++i) {
    // Deals the maps round robin: with two containers, maps 0, 2, 4 and 6 go to the first and 1,
    // 3, 5 and 7 to the second.
    engine::GameObject* made = engine::Resources::Instantiate(btnPrefab, levelBtnParents[i % levelBtnParents.size()]);
    auto* btn = made ? made->GetComponent<DogLevelBtn>() : nullptr;
    if (!btn) continue;  // the resource loader has said why
    btn->InitBtn(insMapList[i]);
    // A map listed twice would keep its first button in the dictionary, since emplace does not
    // replace an entry.
    levelBtnDic.emplace(insMapList[i], btn);
  }
}

void DarkLevelChoosePanel::TryToFindLevelBtn(engine::GameObject* container) {
  if (!container) return;
  for (size_t i = 0; i < container->childCount(); ++i)
    if (auto* btn = container->GetChild(i)->GetComponent<DogLevelBtn>()) levelBtnDic.emplace(btn->targetName, btn);
}

void DarkLevelChoosePanel::Init() {
  PanelBase::Init();
  if (!insMapList.empty()) {
    // Preset to another map and difficulty, so that the first map and Normal count as a change.
    if (insMapList.size() > 1) nowChoose = insMapList[1];
    auto first = levelBtnDic.find(insMapList.front());
    if (first != levelBtnDic.end()) ChooseMap(first->second);
  }
  // ChooseMap has already asked for Normal, and ChooseDiff ignores a repeated value. Without this
  // preset the call below would return at once, and on a panel still at its default Normal neither
  // the button pictures, the hint nor the match difficulty would be set.
  nowChooseDiff = DarkLevelDiff::Hard;
  ChooseDiff(DarkLevelDiff::Normal);
  StartCoroutine(RelayoutNextFrame());
}

// Choosing the map already shown does nothing, so it also keeps the chosen difficulty. A real
// change resets the difficulty: with Hard set on Frontier, picking Arena goes back to Normal.
void DarkLevelChoosePanel::ChooseMap(DogLevelBtn* levelBtn) {
  if (!levelBtn || levelBtn->targetName == nowChoose) return;
  // Every button returns to the default picture before the chosen one is marked, which leaves a
  // single button highlighted without remembering the previous one.
  for (auto& [map, btn] : levelBtnDic) btn->background()->sprite = defaultLevelBtnSprite;
  nowChoose = levelBtn->targetName;
  nowChooseImg->sprite = engine::Resources::LoadSprite("关卡Icon/" + std::string(MapNameText(nowChoose)));
  nowChooseText->text = levelBtn->levelShowName;
  // A map without a label leaves the text of the previously chosen map standing.
  if (const auto label = ModeLabel(nowChoose)) modeLabelText->text = std::string(*label);
  levelBtn->background()->sprite = selectLevelBtnSprite;
  ChooseDiff(DarkLevelDiff::Normal);
}

// Accepts a missing button, or one without an image, and then changes nothing.
void DarkLevelChoosePanel::SetDiffBackground(Button* button, bool chosen) {
  if (auto* image = button ? button->gameObject().GetComponent<Image>() : nullptr)
    image->sprite = chosen ? selectDiffBtnSprite : defaultDiffBtnSprite;
}

// Both buttons are cleared before the chosen one is marked, so at most one looks selected. The
// early return means that a caller who needs the display refreshed for the same value must change
// nowChooseDiff first, as Init does.
void DarkLevelChoosePanel::ChooseDiff(DarkLevelDiff diffValue) {
  if (diffValue == nowChooseDiff) return;
  SetDiffBackground(normalModeBtn, false);
  SetDiffBackground(hardModeBtn, false);
  nowChooseDiff = diffValue;
  // The match that starts next is played at the difficulty shown here.
  if (GameManager::instance) GameManager::instance->nowMatch.diff = diffValue;
  switch (diffValue) {
    case DarkLevelDiff::Hard:
      SetDiffBackground(hardModeBtn, true);
      diffHintText->text = "资源产出丰富";
      return;
    case DarkLevelDiff::Normal:
      SetDiffBackground(normalModeBtn, true);
      diffHintText->text = "资源产出一般";
      return;
  }
  engine::Log::Error("类型错误");
}

engine::Co DarkLevelChoosePanel::RelayoutNextFrame() {
  co_await engine::NextFrame{};
  // Checked after the wait, since the coroutine resumes a frame later; without a scroll view or
  // content there is nothing to lay out.
  if (!levelScroll || !levelScroll->content.Get()) co_return;
  // The content first: it places the containers, which then place their buttons.
  std::vector<engine::ui::LayoutGroup*> groups;
  levelScroll->content->gameObject().GetComponentsInChildren(groups);
  for (engine::ui::LayoutGroup* group : groups) group->ApplyLayout();
  // Comes after the layout pass so that it works on the content as newly arranged.
  levelScroll->Clamp();
}
