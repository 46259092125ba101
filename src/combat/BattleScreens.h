#pragma once
// The screens the combat core talks to during a match, other than opening whole
// panels (which goes through the panel manager): the battle HUD and its hint
// panel, the call-mech button, the level hint, the backpack in its loot form,
// the cultivate controls and the level selection's difficulty. Each of those
// screens fills in its hooks when it is created.
#include <memory>
#include <string>
#include <vector>

#include "combat/DarkLevelDiff.h"
#include "combat/ScreenHook.h"
#include "core/LevelNames.h"
#include "engine/Object.h"
#include "items/ItemEnums.h"

namespace engine::ui {
class Joystick;
}
class GunItemData;
class ItemDataBase;
class Player;
class RewardBase;

struct BattleScreens {
  // Fighters act only while the battle HUD or the cultivate controls are the
  // open panel (always, when there is no panel manager, as in tests).
  static bool BattlePanelOpen();
  static bool LoadingPanelOpen();

  using Reach = std::vector<engine::Ref<RewardBase>>;
  using Items = std::vector<std::shared_ptr<ItemDataBase>>;

  // ---- the HUD (ControllerPanel, or CultivateCtrlPanel in CultivateZone) ----
  // The HUD of mapType takes the player and gives its move stick.
  static inline ScreenHook<const engine::ui::Joystick*(Player&, MapType)> takePlayer{"BattleScreens.takePlayer"};
  // Shows or hides the "get" button for the things in reach (CheckGetBtn).
  static inline ScreenHook<void(const Reach&)> checkGetBtn{"BattleScreens.checkGetBtn"};
  static inline ScreenHook<void(NowUseWeaponType)> checkBullet{"BattleScreens.checkBullet"};
  static inline ScreenHook<void(NowUseWeaponType)> closeBulletText{"BattleScreens.closeBulletText"};
  static inline ScreenHook<void()> updateWeaponImage{"BattleScreens.updateWeaponImage"};
  static inline ScreenHook<void(float, bool)> mutekiOn{"BattleScreens.mutekiOn"};
  static inline ScreenHook<void()> mutekiOff{"BattleScreens.mutekiOff"};
  static inline ScreenHook<void(bool)> levelNumTextSwtich{"BattleScreens.levelNumTextSwtich"};
  // The ChickenZone score display (UpdateChickenScore: enemy side, player side).
  static inline ScreenHook<void(int, int)> updateChickenScore{"BattleScreens.updateChickenScore"};
  // The SchoolZone silver-coin counter and classroom title (sliverCoinShowText, levelNameTitle).
  static inline ScreenHook<void(const std::string&)> setSliverCoinText{"BattleScreens.setSliverCoinText"};
  static inline ScreenHook<void(const std::string&)> setLevelNameTitle{"BattleScreens.setLevelNameTitle"};
  // GameManager.HideItemNameText: the HUD's four weapon names.
  static inline ScreenHook<void(bool)> hudHideItemNames{"BattleScreens.hudHideItemNames"};
  // The power-mech countdown display (callMechCutDownObj / callMechCutDownText).
  static inline ScreenHook<void(bool)> showCallMechCutDown{"BattleScreens.showCallMechCutDown"};
  static inline ScreenHook<void(const std::string&)> setCallMechCutDownText{"BattleScreens.setCallMechCutDownText"};

  // The flying sword of a skill (HG_SkillData ... of the cultivate controls).
  static inline ScreenHook<std::shared_ptr<GunItemData>(CultivateSkill)> swordRecord{"BattleScreens.swordRecord"};

  // ---- the call-mech button (CutdownVedioBtn) and the HUD's hint panel ----
  static inline ScreenHook<bool()> callMechBtnPlaying{"BattleScreens.callMechBtnPlaying"};
  static inline ScreenHook<void()> callMechBtnInit{"BattleScreens.callMechBtnInit"};
  static inline ScreenHook<void()> callMechBtnAnimPlay{"BattleScreens.callMechBtnAnimPlay"};
  // CtrlHintPanel in its death form, which offers a revive.
  static inline ScreenHook<void()> openDeathHint{"BattleScreens.openDeathHint"};
  // CtrlHintPanel in its DeathForChicken form: the enemies won the kill race; the
  // revive it offers also clears their score (Chicken_Level::ClearEnemyScore).
  static inline ScreenHook<void()> openChickenDeathHint{"BattleScreens.openChickenDeathHint"};

  // ---- the level's goal hint (LevelHintPanel.OpenHintPanel) ----
  static inline ScreenHook<void(MapType)> openLevelHint{"BattleScreens.openLevelHint"};

  // ---- the backpack panel ----
  // Opens it in its loot form on the container's own list.
  static inline ScreenHook<void(Items&)> openLootBackpack{"BattleScreens.openLootBackpack"};
  // BackPackPanel.TryToGetPropItem: true when the item went into the backpack.
  static inline ScreenHook<bool(std::shared_ptr<ItemDataBase>)> tryToGetPropItem{"BattleScreens.tryToGetPropItem"};

  // GameManager.HideItemNameText: the backpack's equipment texts and the item details' title.
  static inline ScreenHook<void(bool)> backpackHideItemNames{"BattleScreens.backpackHideItemNames"};

  // The backpack's weapon-change marks (BackPackPanel.mainHasChange, supHasChange,
  // handgunHasChange): the gun slots changed since the HUD last loaded them.
  struct WeaponChangeMarks {
    bool mainHasChange = false;
    bool supHasChange = false;
    bool handgunHasChange = false;
  };
  static inline ScreenHook<WeaponChangeMarks()> weaponChangeMarks{"BattleScreens.weaponChangeMarks"};
  // BackPackPanel.ResetWeaponChangeMark: sets (true) or clears all three marks.
  static inline ScreenHook<void(bool)> resetWeaponChangeMark{"BattleScreens.resetWeaponChangeMark"};

  // ---- the match-lost panel ----
  // GameOverPanel.reviveMutekiTime: seconds of invincibility after a revive from the death hint.
  static inline ScreenHook<float()> reviveMutekiTime{"BattleScreens.reviveMutekiTime"};

  // ---- the level selection ----
  static inline ScreenHook<DarkLevelDiff()> nowChooseDiff{"BattleScreens.nowChooseDiff"};

  // ---- the game state's end of a level (GameManager.LevelClear) ----
  static inline ScreenHook<void(MapType)> gameLevelClear{"BattleScreens.gameLevelClear"};

  // ---- the rogue run (RougeManager.ResetRougeData), before a new run starts ----
  static inline ScreenHook<void()> resetRougeData{"BattleScreens.resetRougeData"};
};
