#pragma once
// The level selection: the maps a player can enter from the main menu, the
// chosen map's picture, name and rule label, two difficulties, and the start.
// The chosen difficulty stays readable after the start: enemies and loot
// containers consult it when a level fills itself.
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/DarkLevelDiff.h"
#include "core/LevelNames.h"
#include "core/PanelBase.h"
#include "menus/DogLevelBtn.h"

namespace engine {
class GameObject;
struct Sprite;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine
class DarkLevelChoosePanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/DarkLevelChoosePanel";

  DarkLevelDiff nowChooseDiff = DarkLevelDiff::Normal;
  MapName nowChoose = MapName::Frontier;
  engine::ui::Image* nowChooseImg = nullptr;
  engine::ui::Text* nowChooseText = nullptr;
  engine::ui::Button* homeBtn = nullptr;
  engine::ui::Button* startBtn = nullptr;
  std::shared_ptr<const engine::Sprite> defaultLevelBtnSprite;
  std::shared_ptr<const engine::Sprite> selectLevelBtnSprite;
  engine::ui::Button* normalModeBtn = nullptr;
  engine::ui::Button* hardModeBtn = nullptr;
  std::shared_ptr<const engine::Sprite> defaultDiffBtnSprite;
  std::shared_ptr<const engine::Sprite> selectDiffBtnSprite;
  engine::ui::Text* diffHintText = nullptr;
  // The maps offered, in display order: the chase maps, then the encounter maps.
  std::vector<MapName> insMapList = {MapName::Frontier, MapName::Arena,     MapName::ForbiddenZone,
                                     MapName::ChickenZone, MapName::OldZone, MapName::FogIsland,
                                     MapName::ColdZone, MapName::Desert};
  std::map<MapName, DogLevelBtn*> levelBtnDic;
  // The columns that receive the buttons: every child of the scroll view's content.
  std::vector<engine::GameObject*> levelBtnParents;
  engine::ui::ScrollRect* levelScroll = nullptr;
  engine::ui::Text* modeLabelText = nullptr;
  const char* btnPrefab = DogLevelBtn::kTemplate;  // template of a map button

  DarkLevelChoosePanel() { thisType = PanelType::DarkLevelChoosePanel; }
  void Awake() override;
  void Init() override;

  // Empties the containers and makes one button per map of insMapList, dealt
  // over the containers in turn.
  void BuildLevelList();
  void ChooseMap(DogLevelBtn* levelBtn);
  void ChooseDiff(DarkLevelDiff diffValue);
  // Registers every map button directly under container whose map has none yet.
  void TryToFindLevelBtn(engine::GameObject* container);

  // The rule label shown for a map; none leaves the previous label.
  static std::optional<std::string_view> ModeLabel(MapName map);
  // The mode a map starts in: only the deathmatch map plays as ChickenZone.
  static MapType StartMode(MapName map);

 private:
  void Bind();
  void Listen();
  void SetDiffBackground(engine::ui::Button* button, bool chosen);
  engine::Co RelayoutNextFrame();
};
