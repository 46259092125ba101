/*
 * Switches between full-screen panels, keeping one current type in nowOpenPanel. Start registers
 * the panels under the canvas by type; each OpenPanel form then finds its target, lets
 * OpenPanel_Base hide the old panel and adjust time, music and the reported state, and finally
 * calls Init to show and fill the new one. OpenOverFade does the same switch behind a fading
 * image, and the teaching hint is shown once per map type.
 */
#include "core/PanelManager.h"

#include <algorithm>
#include <string>

#include "audio/AudioSource.h"
#include "core/AudioManager.h"
#include "core/BackpackScreen.h"
#include "core/GameManager.h"
#include "core/MainHintPanel.h"
#include "core/PrefKeys.h"
#include "core/ToolsManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tween/Tweens.h"
#include "ui/Image.h"

PanelManager* PanelManager::instance = nullptr;

namespace {

struct PanelRule {
  int hostCode;     // 0: none
  bool alwaysSent;  // false: not sent when reopened by a back button
};

// A type not named here falls to the default and reports 5, so a new panel that should stay silent
// needs a case of its own.
PanelRule RuleOf(PanelType t) {
  switch (t) {
    case PanelType::MainMenuPanel: return {1, false};
    case PanelType::GameClearPanel:
    case PanelType::GameOverPanel: return {3, false};
    case PanelType::AnimPanel: return {6, true};
    case PanelType::CardGamePanel: return {2, true};
    case PanelType::CardGameOverPanel:
    case PanelType::CardGameClearPanel: return {3, true};
    case PanelType::ControllerPanel:
    case PanelType::CultivateCtrlPanel:
    case PanelType::SkinPanel:
    case PanelType::CulGameOverPanel:
    case PanelType::无: return {0, false};
    default: return {5, false};
  }
}

void Report(int code) {
  if (GameManager::instance) GameManager::instance->ChangeState(code);
}

}  // namespace

void PanelManager::Awake() {
  // The newest panel manager takes over; the old one goes.
  if (instance && instance != this) engine::Destroy(&instance->gameObject());
  // Taken over at once, so that when the old manager is destroyed its OnDestroy finds another
  // instance and leaves the pointer alone.
  instance = this;
  thisSource = gameObject().GetComponent<engine::AudioSource>();
  if (!thisSource) thisSource = gameObject().AddComponent<engine::AudioSource>();
  thisSource->playOnAwake = false;
}

void PanelManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PanelManager::Start() {
  // Has to come first, because OpenPanel looks the default panel up in panelDic.
  RegisterPanels();
  thisSource->Play();
  OpenPanel(defaultPanel, false);
  // After the default panel is open, since closing the box reads nowOpenPanel to decide whether
  // time may run.
  if (mainHintPanel) mainHintPanel->CloseMainHintPanel();
}

void PanelManager::RegisterPanels() {
  for (PanelBase* panel : FindAllChildren<PanelBase>(canvas))
    panelDic.emplace(panel->thisType, panel);  // the first one found keeps its type
}

// True without a panel manager, so a scene that has none counts as being in battle;
// LoadingPanelOpen answers false in that case.
bool PanelManager::BattlePanelOpen() {
  return !instance || instance->nowOpenPanel == PanelType::ControllerPanel ||
         instance->nowOpenPanel == PanelType::CultivateCtrlPanel;
}

bool PanelManager::LoadingPanelOpen() { return instance && instance->nowOpenPanel == PanelType::LoadingPanel; }

bool PanelManager::IsPausePanel(PanelType type) const {
  return std::find(pausePanel.begin(), pausePanel.end(), type) != pausePanel.end();
}

void PanelManager::OpenPanel(PanelType type, bool isBackBtn) {
  if (type == PanelType::无) return;
  if (type == PanelType::BackpackPanel) {
    OpenPanel(BP_PanelType::背包和仓库, PanelType::BackpackPanel, false);
    engine::Log::Warning("路径错误，打开仓库");
  }
  auto it = panelDic.find(type);
  // Checked before anything is switched, so an unregistered type leaves the current panel on
  // screen.
  if (it == panelDic.end()) {
    engine::Log::Warning("未注册的面板: " + std::string(PanelTypeName(type)));
    return;
  }
  OpenPanel_Base(type, isBackBtn);
  // Runs after the switch, so Init already sees the new type in nowOpenPanel. It also runs when
  // the panel was open already, which refreshes it.
  it->second->Init();
}

void PanelManager::OpenPanel(BP_PanelType openType, PanelType type, bool isBackBtn) {
  if (type != PanelType::BackpackPanel) engine::Log::Warning("错误的开启路径");
  BackpackScreen* backpack = BackpackScreen::Registry::Get();
  // Without a backpack screen the call ends here, before the current panel is hidden.
  if (!backpack) {
    engine::Log::Warning("未注册的面板: BackpackPanel");
    return;
  }
  OpenPanel_Base(type, isBackBtn);
  backpack->Init(openType);
}

void PanelManager::OpenPanel(std::vector<std::shared_ptr<ItemDataBase>>& enemyData, BP_PanelType openType,
                             PanelType type, bool isBackBtn) {
  if (openType != BP_PanelType::背包和敌方背包 || type != PanelType::BackpackPanel)
    engine::Log::Warning("错误的开启路径");
  BackpackScreen* backpack = BackpackScreen::Registry::Get();
  if (!backpack) {
    engine::Log::Warning("未注册的面板: BackpackPanel");
    return;
  }
  OpenPanel_Base(type, isBackBtn);
  // The view is fixed to 背包和敌方背包 whatever openType was passed, as only that one takes the enemy's
  // items.
  backpack->Init(enemyData, BP_PanelType::背包和敌方背包);
}

void PanelManager::OpenPanel_Base(PanelType type, bool isBackBtn) {
  if (type == PanelType::无) return;
  // Opening the current panel again changes neither time nor music and reports nothing.
  if (type == nowOpenPanel) {
    engine::Log::Warning("试图打开已打开的板");
    return;
  }
  // Hides every registered panel, the target included; the Init call that follows in the caller is
  // what shows it.
  for (auto& [t, panel] : panelDic) panel->gameObject().SetActive(false);
  // Released before the next line pauses: going from one pause panel to another sets 1 and then 0
  // and stays paused, while the reverse order would let the game run.
  if (IsPausePanel(nowOpenPanel)) engine::Time::SetTimeScale(1);
  if (IsPausePanel(type)) engine::Time::SetTimeScale(0);
  // Needs the old type, so nowOpenPanel is replaced only at the end.
  if (auto left = panelDic.find(nowOpenPanel); left != panelDic.end()) left->second->OnPanelClosing();
  SwitchMusicAndReport(type, isBackBtn);
  nowOpenPanel = type;
}

void PanelManager::SwitchMusicAndReport(PanelType type, bool isBackBtn) {
  AudioManager* audio = AudioManager::instance;
  switch (type) {
    case PanelType::LoadingPanel:
    case PanelType::CardGameOverPanel:
    case PanelType::CardGameClearPanel: thisSource->Stop(); break;
    case PanelType::MainMenuPanel:
      if (audio) audio->PlayVoiceByType(BGM_Type::主界面背景音, *thisSource, true);
      break;
    case PanelType::AnimPanel:
    case PanelType::CardGamePanel:
      if (audio) audio->PlayVoiceByType(BGM_Type::全局背景音, *thisSource, true);
      break;
    // Other panels leave the music as it is.
    default: break;
  }
  const PanelRule rule = RuleOf(type);
  // Opening GameOverPanel reports 3, but returning to it by a back button reports nothing;
  // CardGamePanel reports 2 both ways.
  if (rule.hostCode != 0 && (rule.alwaysSent || !isBackBtn)) Report(rule.hostCode);
}

void PanelManager::OpenOverFade(PanelType openType) {
  // A request made while another fade is closing in is dropped, not queued.
  if (inFade || !overFade) return;
  StartCoroutine(Fade(openType));
}

engine::Co PanelManager::Fade(PanelType openType) {
  ToolsManager::ChangeImgAlpha(*overFade, 0);
  inFade = true;
  overFade->gameObject().SetActive(true);
  engine::Tween in = engine::tween::DOFade(*overFade, 1, 0.25f);
  co_await engine::WaitUntil([in] { return !in.IsPlaying(); });
  co_await engine::WaitForSeconds(0.1f);
  // Cleared once the image is opaque, before the switch, so the flag covers the 0.25 s fade in and
  // the 0.1 s hold but not the fade out.
  inFade = false;
  // The panels change behind the opaque image, so the player sees only the fade.
  OpenPanel(openType, false);
  engine::Tween out = engine::tween::DOFade(*overFade, 0, 0.25f);
  co_await engine::WaitUntil([out] { return !out.IsPlaying(); });
  overFade->gameObject().SetActive(false);
}

void PanelManager::TryOpenTeachHint() {
  const GameManager* gm = GameManager::instance;
  if (gm && gm->nowMatch.running) TryOpenTeachHint(gm->nowMatch.thisMapType);
}

void PanelManager::TryOpenTeachHint(MapType mapType) {
  const PrefKey* key = nullptr;
  switch (mapType) {
    case MapType::DarkZone: key = &PrefKeys::DarkZoneTeach; break;
    case MapType::ChickenZone: key = &PrefKeys::ChickenZoneTeach; break;
    case MapType::RougeZone: key = &PrefKeys::RougeZoneTeach; break;
    // Other map types have no hint; leaving here also means key is set for the lines below.
    default: return;
  }
  // The key's presence alone marks the hint as seen; its value isn't read.
  if (key->Has()) return;
  if (controllerTeachHint) controllerTeachHint->SetActive(true);
  key->SetInt(1);
}
