#include "core/SaveFailureNotice.h"

#include <string>

#include "core/MainHintPanel.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void SaveFailureNotice::Update() {
  const PlayerPrefs::WriteFault fault = PlayerPrefs::Unsaved();
  const int streaks = PlayerPrefs::FailingStreaks();
  if (fault == PlayerPrefs::WriteFault::None || streaks == toldStreaks_) return;
  MainHintPanel* box = PanelManager::instance ? PanelManager::instance->mainHintPanel : nullptr;
  // A message or delivery on show is not covered: the notice follows once it is closed.
  if (!box || box->gameObject().activeSelf()) return;
  toldStreaks_ = streaks;
  box->OpenMainHintPanel(std::string(fault == PlayerPrefs::WriteFault::DiskFull ? kDiskFull : kWriteFailed));
}
