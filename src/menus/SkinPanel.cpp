/*
 * Runs the skin panel, which switches between a view of player skins and a view of guns with their
 * skins. Create registers the entry templates; ChangeShowType then empties the lists and builds
 * one view, whose entries report back through the panel's references to the chosen and the worn
 * entry. Equip and the advert reward change the skin first and save afterwards. Rebuilding a view
 * destroys its entries, so a reference to one may come back empty.
 */
#include "menus/SkinPanel.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/ToolsManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "items/ItemDicManager.h"
#include "menus/GunSkinItem.h"
#include "menus/HaveSkinGunItem.h"
#include "menus/PlayerSkinItem.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

namespace {

// Teaches Resources to build an entry: the layout is loaded and the Entry component attached,
// which MakeEntry then looks up.
template <class Entry>
void RegisterEntry() {
  engine::Resources::RegisterTemplate(Entry::kTemplate, [](engine::GameObject* parent) -> engine::GameObject* {
    engine::GameObject* root = engine::ui::LayoutLoader::Load(Entry::kTemplate, parent);
    if (root) root->AddComponent<Entry>();
    return root;
  });
}

template <class Entry>
Entry* MakeEntry(engine::GameObject* list, const std::string& name) {
  engine::GameObject* made = list ? engine::Resources::Instantiate(Entry::kTemplate, list) : nullptr;
  if (!made) return nullptr;
  made->name = name;  // a name a script can point at
  return made->GetComponent<Entry>();
}

void DestroyChildren(engine::GameObject* list) {
  if (!list) return;
  // Walks from the back, so removals do not shift the children still to come: three children go as
  // 2, 1, 0. The test reads the index before the decrement, so an empty list skips the loop and
  // the unsigned index cannot wrap inside it.
  for (size_t i = list->childCount(); i-- > 0;) engine::DestroyImmediate(list->GetChild(i));
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

}  // namespace

SkinPanel* SkinPanel::Create(engine::GameObject* canvas) {
  // Checks the three entry layouts before anything is registered or built, so a missing one yields
  // null and not a half-made panel.
  for (const char* path : {PlayerSkinItem::kTemplate, HaveSkinGunItem::kTemplate, GunSkinItem::kTemplate})
    if (!engine::Resources::LoadJson(path)) return nullptr;
  RegisterEntry<PlayerSkinItem>();
  RegisterEntry<HaveSkinGunItem>();
  RegisterEntry<GunSkinItem>();
  engine::GameObject* root = engine::ui::LayoutLoader::Load(kLayout, canvas);
  return root ? root->AddComponent<SkinPanel>() : nullptr;
}

std::string SkinPanel::DogSkinPath(PlayerSkin skin) { return "DogSkin/" + std::string(PlayerSkinName(skin)); }

SkinPanel::SkinPanel() { thisType = PanelType::SkinPanel; }

void SkinPanel::Awake() {
  Bind();
  Listen();
}

void SkinPanel::Bind() {
  engine::ui::Binder b(&gameObject(), kLayout);
  itemList = b.Get<engine::GameObject>("itemList");
  skinNameText = b.Get<engine::ui::Text>("Preview/skinNameText");
  playerIcon = b.Get<engine::ui::Image>("Preview/playerIcon");
  gunIcon = b.Get<engine::ui::Image>("Preview/gunIcon");
  gunSkinList = b.Get<engine::GameObject>("gunSkinList");
  returnBtn = b.Get<engine::ui::Button>("returnBtn");
  playerSkinChooseBtn = b.Get<engine::ui::Button>("LeftBtns/playerSkinChooseBtn");
  gunSkinChooseBtn = b.Get<engine::ui::Button>("LeftBtns/gunSkinChooseBtn");
  allSkinBtn = b.Get<engine::ui::Button>("TopBtns/allSkinBtn");
  haveSkinBtn = b.Get<engine::ui::Button>("TopBtns/haveSkinBtn");
  unhaveSkinBtn = b.Get<engine::ui::Button>("TopBtns/unhaveSkinBtn");
  equipBtn = b.Get<engine::ui::Button>("Actions/equipBtn");
  getVideoBtn = b.Get<engine::ui::Button>("Actions/getVideoBtn");
  rightLeftDefault = engine::Resources::LoadSprite("UI/皮肤/标签默认");
  rightLeftSelect = engine::Resources::LoadSprite("UI/皮肤/标签选中");
  // The order matters: Filter values index the first list, and the 0 and 1 given to MarkTab index
  // the second.
  rightUITopBtns = {allSkinBtn, haveSkinBtn, unhaveSkinBtn};
  rightUILeftBtns = {playerSkinChooseBtn, gunSkinChooseBtn};
}

// Every button but the filter "all" in the weapon view clicks first.
void SkinPanel::Listen() {
  // Wraps an action with the click sound; the action is held by value, as the listener outlives
  // this function.
  auto clicked = [](auto action) {
    return [action] {
      PlayClickSound();
      action();
    };
  };
  if (returnBtn) returnBtn->onClick.AddListener(clicked([this] { Return(); }));
  if (playerSkinChooseBtn)
    playerSkinChooseBtn->onClick.AddListener(clicked([this] { ChangeShowType(SkinPanelShowType::角色皮肤); }));
  if (gunSkinChooseBtn)
    gunSkinChooseBtn->onClick.AddListener(clicked([this] { ChangeShowType(SkinPanelShowType::武器皮肤); }));
  if (allSkinBtn)
    allSkinBtn->onClick.AddListener([this] {
      // The weapon view has no player entries to filter, and its other two filter buttons are
      // hidden.
      if (nowShowType == SkinPanelShowType::武器皮肤) return;
      PlayClickSound();
      ShowFilter(kAll);
    });
  if (haveSkinBtn) haveSkinBtn->onClick.AddListener(clicked([this] { ShowFilter(kOwned); }));
  if (unhaveSkinBtn) unhaveSkinBtn->onClick.AddListener(clicked([this] { ShowFilter(kNotOwned); }));
  if (equipBtn) equipBtn->onClick.AddListener(clicked([this] { Equip(); }));
  if (getVideoBtn) getVideoBtn->onClick.AddListener(clicked([this] { GetVideo(); }));
}

// The player view is built afresh on every opening.
void SkinPanel::Init() {
  PanelBase::Init();
  // ChangeShowType ignores a request for the current view, so the weapon view is named first to
  // force a rebuild.
  nowShowType = SkinPanelShowType::武器皮肤;
  ChangeShowType(SkinPanelShowType::角色皮肤);
}

void SkinPanel::Return() {
  if (PanelManager::instance) PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, false);
}

void SkinPanel::ChangeShowType(SkinPanelShowType targetShow) {
  if (targetShow == nowShowType) return;
  ClearView();
  if (targetShow == SkinPanelShowType::角色皮肤) ShowPlayerView();
  else ShowWeaponView();
  nowShowType = targetShow;
}

void SkinPanel::ClearView() {
  SetShown(haveSkinBtn, false);
  SetShown(unhaveSkinBtn, false);
  MarkFilter(kAll);
  SetShown(playerIcon, false);
  SetShown(gunIcon, false);
  // Both views fill the same itemList, so the old entries go before the new ones are made.
  DestroyChildren(itemList);
  DestroyChildren(gunSkinList);
  allPlayerSkin.clear();
  allHaveSkinGun.clear();
}

void SkinPanel::ShowPlayerView() {
  SetShown(haveSkinBtn, true);
  SetShown(unhaveSkinBtn, true);
  // Shown before the entries are made: the worn entry presses itself in InitItem, and ShowPreview
  // picks the picture that is active.
  SetShown(playerIcon, true);
  MarkTab(0);
  for (PlayerSkin skin : GameManager::instance->allSkin)
    if (PlayerSkinItem* entry = MakeEntry<PlayerSkinItem>(itemList, std::string(PlayerSkinName(skin)))) {
      allPlayerSkin.emplace_back(entry);
      entry->InitItem(*this, skin);
    }
  ShowPreview(DogSkinPath(GameManager::instance->nowSkin()), 1);
  // Overrides what that press did to the buttons, so the view opens with neither showing.
  SetShown(equipBtn, false);
  SetShown(getVideoBtn, false);
  if (gunSkinList) gunSkinList->SetActive(false);
}

void SkinPanel::ShowWeaponView() {
  SetShown(gunIcon, true);
  MarkTab(1);
  for (int gunIndex : ItemDicManager::instance->haveSkinGunIndex)
    if (HaveSkinGunItem* entry = MakeEntry<HaveSkinGunItem>(itemList, "Gun" + std::to_string(gunIndex))) {
      allHaveSkinGun.emplace_back(entry);
      entry->InitItem(*this, gunIndex);
    }
  // Forgotten first, so that pressing the first gun counts as a change and builds its skin list.
  nowChooseHSGI = nullptr;
  if (!allHaveSkinGun.empty()) allHaveSkinGun.front()->Pressed();
  SetShown(equipBtn, false);
  if (gunSkinList) gunSkinList->SetActive(true);
}

void SkinPanel::ChangeChooseGun(HaveSkinGunItem* hsg) {
  if (!hsg || nowChooseHSGI.Get() == hsg) return;
  if (HaveSkinGunItem* old = nowChooseHSGI.Get()) old->SetHighlight(false);
  hsg->SetHighlight(true);
  // Set before the skins are built: the worn skin's ChangeState puts its icon on nowChooseHSGI,
  // which must already be this gun.
  nowChooseHSGI = hsg;
  ShowPreview(hsg->iconPath(), hsg->GunScale());
  DestroyChildren(gunSkinList);
  const int gunIndex = hsg->saveData ? hsg->saveData->itemIndex : -1;
  // Skin 0, the gun's own look, comes first and needs no catalogue entry; a gun listing skins 1
  // and 3 gets entries for 0, 1 and 3.
  std::vector<int> skins{0};
  if (const auto listed = ItemDicManager::instance->gunSkinFindDic.find(gunIndex);
      listed != ItemDicManager::instance->gunSkinFindDic.end())
    for (const auto& [skinIndex, skin] : listed->second) skins.push_back(skinIndex);
  for (int skinIndex : skins)
    if (GunSkinItem* entry = MakeEntry<GunSkinItem>(gunSkinList, "Skin" + std::to_string(skinIndex)))
      entry->InitItem(*this, gunIndex, skinIndex);
}

void SkinPanel::PlayerSkinBtnSwtich(SkinItemState state) {
  // Owned offers equipping, locked offers the advert, and worn hides both buttons.
  SetShown(equipBtn, state == SkinItemState::已解锁);
  SetShown(getVideoBtn, state == SkinItemState::未解锁);
}

void SkinPanel::ShowFilter(Filter filter) {
  MarkFilter(filter);
  for (const auto& ref : allPlayerSkin) {
    PlayerSkinItem* entry = ref.Get();
    if (!entry) continue;
    const bool locked = entry->isLocked;
    // An owned entry has locked false: kOwned gives true != false and shows it, kNotOwned gives
    // false != false and hides it. A locked one comes out the other way round.
    entry->gameObject().SetActive(filter == kAll || (filter == kOwned) != locked);
  }
}

void SkinPanel::ShowSkinName(const std::string& name) {
  if (skinNameText) skinNameText->text = name;
}

// One of the two pictures is shown at a time: the one of the view.
void SkinPanel::ShowPreview(const std::string& path, float scale) {
  // Goes by the active picture, not by nowShowType, which still names the former view while
  // ChangeShowType is building the new one.
  engine::ui::Image* icon = playerIcon && playerIcon->gameObject().activeSelf() ? playerIcon : gunIcon;
  if (!icon) return;
  icon->sprite = engine::Resources::LoadSprite(path);
  icon->gameObject().transform().SetLocalScale({scale, scale, 1});
}

void SkinPanel::Equip() {
  GameManager& gm = *GameManager::instance;
  if (nowShowType == SkinPanelShowType::武器皮肤) {
    // The change must come before the save below, or the saved data would miss the new choice.
    if (GunSkinItem* entry = nowChooseGSI.Get()) entry->ChangeState(SkinItemState::装备中);
    PlayerSkinBtnSwtich(SkinItemState::装备中);
    gm.SaveGunSkinData();
  } else {
    if (PlayerSkinItem* entry = nowChoosePSI.Get()) entry->ChangeState(SkinItemState::装备中);
    PlayerSkinBtnSwtich(SkinItemState::装备中);
    gm.SavePlayerSkinData();
  }
}

// The reward arrives through the advert's callback: it names the skin it was
// asked for, so that a view changed meanwhile still unlocks that one and no other.
void SkinPanel::GetVideo() {
  GameManager& gm = *GameManager::instance;
  engine::Ref<SkinPanel> self(this);
  if (nowShowType == SkinPanelShowType::角色皮肤) {
    engine::Ref<PlayerSkinItem> entry = nowChoosePSI;
    if (!entry) return;
    const PlayerSkin skin = entry->saveSkin;
    gm.OpenVideo([self, entry, skin] { GrantPlayerSkin(self.Get(), entry.Get(), skin); });
  } else {
    engine::Ref<GunSkinItem> entry = nowChooseGSI;
    if (!entry) return;
    const int gunIndex = entry->saveData.gunIndex;
    const int skinIndex = entry->saveData.skinIndex;
    gm.OpenVideo([self, entry, gunIndex, skinIndex] { GrantGunSkin(self.Get(), entry.Get(), gunIndex, skinIndex); });
  }
}

void SkinPanel::GrantPlayerSkin(SkinPanel* panel, PlayerSkinItem* entry, PlayerSkin skin) {
  GameManager& gm = *GameManager::instance;
  // A live entry updates data and badges together through LockOn; without one, the same unlock and
  // choice are written straight to the game data.
  if (entry) {
    entry->LockOn();
  } else {
    int& lock = gm.playerData->playerskinData.playerSkinLockData;
    lock = ToolsManager::TryToAddBit(lock, static_cast<int>(skin));
    gm.SetNowSkin(skin);
  }
  // The buttons belong to the chosen entry, so they stay as they are if another was chosen
  // meanwhile.
  if (panel && entry && panel->nowChoosePSI.Get() == entry) panel->PlayerSkinBtnSwtich(SkinItemState::装备中);
  gm.SavePlayerSkinData();
}

void SkinPanel::GrantGunSkin(SkinPanel* panel, GunSkinItem* entry, int gunIndex, int skinIndex) {
  GameManager& gm = *GameManager::instance;
  // Same split as for a player skin; gunIndex and skinIndex, copied at the request, are used only
  // when the entry is gone.
  if (entry) {
    entry->LockOn();
  } else {
    GunSkinDataBase& record = gm.playerData->gunSkinData.Get(gunIndex);
    record.skinLock = ToolsManager::TryToAddBit(record.skinLock, skinIndex);
    record.nowChooseSkin = skinIndex;
    record.LockShow();
  }
  if (panel && entry && panel->nowChooseGSI.Get() == entry) panel->PlayerSkinBtnSwtich(SkinItemState::装备中);
  gm.SaveGunSkinData();
}

// Turns on the Toggle child of one filter button and turns off the others; a missing button or
// child is passed over.
void SkinPanel::MarkFilter(size_t which) {
  for (size_t i = 0; i < rightUITopBtns.size(); ++i)
    if (rightUITopBtns[i])
      if (engine::GameObject* toggle = rightUITopBtns[i]->gameObject().FindChild("Toggle"))
        toggle->SetActive(i == which);
}

// Tabs are marked by swapping the button's own picture: 0 is the player view, 1 the weapon view.
void SkinPanel::MarkTab(size_t which) {
  for (size_t i = 0; i < rightUILeftBtns.size(); ++i)
    if (rightUILeftBtns[i])
      if (auto* image = rightUILeftBtns[i]->gameObject().GetComponent<engine::ui::Image>())
        image->sprite = i == which ? rightLeftSelect : rightLeftDefault;
}
