/*
 * Runs the hub screen: Awake finds the widgets and connects the buttons, and Init closes the
 * settings box and refreshes what is shown. Skin, equipment and coins live in GameManager, and the
 * screen turns them into pictures and text. The skin arrows go through StepSkin, which changes the
 * game state first and then redraws. Update compares the coins, so other code may change the
 * balance without telling this panel.
 */
#include "menus/MainMenuPanel.h"

#include <algorithm>
#include <string>

#include "core/Balance.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/RougeRun.h"
#include "engine/GameObject.h"
#include "items/ItemDicManager.h"
#include "menus/SettingPanel.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::ui::Button;
using engine::ui::Image;

void MainMenuPanel::Awake() {
  Bind();
  Listen();
}

// The coins are the game state's: shown again whenever they changed.
void MainMenuPanel::Update() {
  const GameManager* gm = GameManager::instance;
  // shownCoins_ starts at -1, so a balance of 0 is still written the first time; after that the
  // text is rebuilt only on a change.
  if (!gm || !coinText || shownCoins_ == gm->coinNum) return;
  shownCoins_ = gm->coinNum;
  coinText->text = std::to_string(shownCoins_);
}

void MainMenuPanel::Bind() {
  engine::ui::Binder b(&gameObject(), kLayout);
  settingBtn = b.Get<Button>("settingBtn");
  addCoinBtn = b.Get<Button>("CoinBar/addCoinBtn");
  coinText = b.Get<engine::ui::Text>("CoinBar/coinText");
  DogZoneChoose = b.Get<Button>("Modes/DogZoneChoose");
  zoneChooseBtn = b.Get<Button>("Modes/zoneChooseBtn");
  rougeZoneEnter = b.Get<Button>("Modes/rougeZoneEnter");
  schoolZoneEnter = b.Get<Button>("Modes/schoolZoneEnter");
  cultivateZoneEnter = b.Get<Button>("Modes/cultivateZoneEnter");
  scratchCardEnter = b.Get<Button>("Modes/scratchCardEnter");
  skinBtn = b.Get<Button>("Bottom/skinBtn");
  marketBtn = b.Get<Button>("Bottom/marketBtn");
  shopBtn = b.Get<Button>("Bottom/shopBtn");
  wareHourseBtn = b.Get<Button>("Bottom/wareHourseBtn");
  leftChangeSkinBtn = b.Get<Button>("leftChangeSkinBtn");
  RightChangeSkinBtn = b.Get<Button>("RightChangeSkinBtn");
  settingPanel = b.Get<SettingPanel>("SettingPanel");
  dogHeadArmor = b.Get<Image>("Dog/dogHeadArmor");
  dogBodyArmor300 = b.Get<Image>("Dog/dogBodyArmor300");
  dogBodyArmor400 = b.Get<Image>("Dog/dogBodyArmor400");
  dogMainWeapon = b.Get<Image>("Dog/dogMainWeapon");
  playerSkin = b.Get<Image>("Dog/playerSkin");
}

void MainMenuPanel::Listen() {
  // Makes a click handler for a plain screen change; the type is copied into it, because the
  // handler outlives this function.
  auto open = [](PanelType type) {
    return [type] { PanelManager::instance->OpenPanel(type, false); };
  };
  if (settingBtn) settingBtn->onClick.AddListener([this] {
    settingPanel->OpenSettingPanel();
    GameManager::instance->ChangeState(4);
  });
  if (addCoinBtn) addCoinBtn->onClick.AddListener([] {
    // The coins are added in the callback handed to OpenVideo, not by the press itself; Update
    // then shows the new balance.
    GameManager::instance->OpenVideo([] { GameManager::instance->ChangeCoin(Balance::kCoinAdvertReward); });
  });
  // Goes straight to the level selection; the zone chooser is behind zoneChooseBtn.
  if (DogZoneChoose) DogZoneChoose->onClick.AddListener(open(PanelType::DarkLevelChoosePanel));
  // A run from the menu is a new run: first wave, no buffs.
  if (rougeZoneEnter) rougeZoneEnter->onClick.AddListener([] {
    RougeRun::ResetRougeData();
    GameManager::instance->InsLevel(MapName::RougeMap1, MapType::RougeZone);
  });
  if (zoneChooseBtn) zoneChooseBtn->onClick.AddListener(open(PanelType::DogZoneChoosePanel));
  // A school run from the menu always starts in the first classroom.
  if (schoolZoneEnter) schoolZoneEnter->onClick.AddListener([] {
    GameManager::instance->SetSchoolMapLevel(0);
    GameManager::instance->InsLevel(MapName::SchoolMap1, MapType::SchoolZone);
  });
  if (cultivateZoneEnter) cultivateZoneEnter->onClick.AddListener([] {
    GameManager::instance->InsLevel(CultivateMapName::CultivateMainMap, false);
  });
  if (scratchCardEnter) scratchCardEnter->onClick.AddListener([] {
    PanelManager::instance->OpenOverFade(PanelType::AnimPanel);
  });
  if (skinBtn) skinBtn->onClick.AddListener(open(PanelType::SkinPanel));
  if (marketBtn) marketBtn->onClick.AddListener(open(PanelType::MarketPanel));
  if (shopBtn) shopBtn->onClick.AddListener(open(PanelType::ShopPanel));
  if (wareHourseBtn) wareHourseBtn->onClick.AddListener([] {
    PanelManager::instance->OpenPanel(BP_PanelType::背包和仓库, PanelType::BackpackPanel, false);
  });
  if (leftChangeSkinBtn) leftChangeSkinBtn->onClick.AddListener([this] { LastSkin(); });
  if (RightChangeSkinBtn) RightChangeSkinBtn->onClick.AddListener([this] { NextSkin(); });
}

void MainMenuPanel::Init() {
  PanelBase::Init();
  if (settingPanel) settingPanel->CloseSettingPanel();
  // The skin panel can change the worn skin too, so it is drawn again here.
  UpdateSkin();
  ChracterEquipInit();
  // Fills in the coins at once instead of waiting for the next regular Update.
  Update();
}

void MainMenuPanel::UpdateSkin() {
  playerSkin->sprite = engine::Resources::LoadSprite("DogSkin/" + std::string(PlayerSkinName(GameManager::instance->nowSkin())));
  playerSkin->SetNativeSize();
}

void MainMenuPanel::StepSkin(int step) {
  const auto& all = GameManager::instance->allSkin;
  const auto at = std::find(all.begin(), all.end(), GameManager::instance->nowSkin());
  // A worn skin missing from the list counts as the first one.
  const int index = at == all.end() ? 0 : static_cast<int>(at - all.begin());
  const int count = static_cast<int>(all.size());
  // C++ keeps the sign in %, so count is added before the second %: with 5 skins, index 0 and step
  // -1 give -1, then 4, the last skin; index 4 and step 1 give 0. The list must not be empty, as
  // count is the divisor.
  GameManager::instance->SetNowSkin(all[static_cast<size_t>(((index + step) % count + count) % count)]);
  UpdateSkin();
}

void MainMenuPanel::LastSkin() { StepSkin(-1); }
void MainMenuPanel::NextSkin() { StepSkin(1); }

void MainMenuPanel::ChracterEquipInit() {
  const GameManager& gm = *GameManager::instance;
  const ItemDicManager& dic = *ItemDicManager::instance;
  // Hides the picture for a null or empty item and loads a sprite only for something worn.
  auto show = [&](Image* image, const std::shared_ptr<ItemDataBase>& item) {
    const bool equipped = item && !item->IsEmpty();
    image->gameObject().SetActive(equipped);
    if (equipped) image->sprite = engine::Resources::LoadSprite(dic.TryToFindItemImg(item->itemIndex, true));
  };
  show(dogMainWeapon, gm.loadout.nowUseMainWeapon);
  const int body = gm.loadout.nowUseBodyArmor ? gm.loadout.nowUseBodyArmor->itemIndex : -1;
  // Two pictures share the body armor and at most one shows. Item 1207 is in body400List, so the
  // 400 picture gets it while the 300 one gets null and hides; an item such as 1205 goes the other
  // way. With no armor, body is -1, large is false, and both hide.
  const bool large = std::find(body400List.begin(), body400List.end(), body) != body400List.end();
  show(dogBodyArmor400, large ? gm.loadout.nowUseBodyArmor : nullptr);
  show(dogBodyArmor300, large ? nullptr : gm.loadout.nowUseBodyArmor);
  show(dogHeadArmor, gm.loadout.nowUseHeadArmor);
}
