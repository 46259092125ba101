#pragma once
// The skin panel: the dog's looks and the looks of the guns that have skins.
// A locked skin is unlocked (and worn) for a granted advert, an owned one is
// worn with the equip button; every change is saved at once.
#include <memory>
#include <string>
#include <vector>

#include "core/PanelBase.h"
#include "core/PlayerSkin.h"
#include "engine/Object.h"
#include "menus/SkinItemState.h"
#include "menus/SkinPanelShowType.h"

namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class PlayerSkinItem;
class HaveSkinGunItem;
class GunSkinItem;

class SkinPanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/SkinPanel";
  // The filters of the player view, in the order of rightUITopBtns.
  enum Filter : size_t { kAll = 0, kOwned = 1, kNotOwned = 2 };

  SkinPanelShowType nowShowType = SkinPanelShowType::角色皮肤;
  engine::Ref<PlayerSkinItem> nowEquipPSI, nowChoosePSI;
  engine::Ref<HaveSkinGunItem> nowChooseHSGI;
  engine::Ref<GunSkinItem> nowEquipGSI, nowChooseGSI;
  engine::GameObject* itemList = nullptr;
  engine::ui::Text* skinNameText = nullptr;
  engine::ui::Image* playerIcon = nullptr;
  engine::ui::Image* gunIcon = nullptr;
  engine::GameObject* gunSkinList = nullptr;
  engine::ui::Button* returnBtn = nullptr;
  engine::ui::Button* playerSkinChooseBtn = nullptr;
  engine::ui::Button* gunSkinChooseBtn = nullptr;
  engine::ui::Button* allSkinBtn = nullptr;
  engine::ui::Button* haveSkinBtn = nullptr;
  engine::ui::Button* unhaveSkinBtn = nullptr;
  engine::ui::Button* equipBtn = nullptr;
  engine::ui::Button* getVideoBtn = nullptr;
  std::shared_ptr<const engine::Sprite> rightLeftDefault, rightLeftSelect;
  std::vector<engine::ui::Button*> rightUITopBtns;   // all, owned, not owned
  std::vector<engine::ui::Button*> rightUILeftBtns;  // player, weapon
  std::vector<engine::Ref<PlayerSkinItem>> allPlayerSkin;
  std::vector<engine::Ref<HaveSkinGunItem>> allHaveSkinGun;

  // Registers the entry templates and builds the panel under the canvas.
  static SkinPanel* Create(engine::GameObject* canvas);
  static std::string DogSkinPath(PlayerSkin skin);

  SkinPanel();
  void Awake() override;
  void Init() override;
  void ChangeShowType(SkinPanelShowType targetShow);
  void ChangeChooseGun(HaveSkinGunItem* hsg);
  void PlayerSkinBtnSwtich(SkinItemState state);
  void ShowFilter(Filter filter);
  void ShowSkinName(const std::string& name);
  // The large picture of the view shown.
  void ShowPreview(const std::string& path, float scale);
  void Equip();
  void GetVideo();

 private:
  void Bind();
  void Listen();
  void ClearView();
  void ShowPlayerView();
  void ShowWeaponView();
  void MarkFilter(size_t which);
  void MarkTab(size_t which);
  void Return();
  // What a granted advert gives, to the entry when it is still there, else to the records.
  static void GrantPlayerSkin(SkinPanel* panel, PlayerSkinItem* entry, PlayerSkin skin);
  static void GrantGunSkin(SkinPanel* panel, GunSkinItem* entry, int gunIndex, int skinIndex);
};
