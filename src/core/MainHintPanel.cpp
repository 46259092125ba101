/*
 * Shows either a text message or a delivery of items in one box, with the game paused. A delivery
 * is stored and saved first; a coroutine then opens the box and adds entries one by one. The
 * coroutine and the tap handler share presented_, entriesShown_ and presenting_, so whichever adds
 * an entry carries on where the other stopped.
 */
#include "core/MainHintPanel.h"

#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "core/MainHintItem.h"
#include "resources/Resources.h"
#include "tween/Tweens.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
constexpr float kMessageHeight = 250;
constexpr float kDeliveryHeight = 450;
}  // namespace

void MainHintPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  hintText = b.Get<engine::ui::Text>("HintBG/hintText");
  touchBtn = b.Get<engine::ui::Button>("touchBtn");
  itemInsT = b.Get<engine::GameObject>("HintBG/itemInsT");
  HintBG = b.Get<engine::ui::Image>("HintBG");
  touchHint = b.Get<engine::GameObject>("HintBG/touchHint");
  if (touchBtn) touchBtn->onClick.AddListener([this] { OnTouch(); });
}

void MainHintPanel::Show() {
  gameObject().SetActive(true);
  engine::Time::SetTimeScale(0);
}

void MainHintPanel::SetBoxHeight(float height) {
  const engine::Vector2 size = HintBG->size;
  HintBG->size = engine::Vector2{size.x, height};
}

void MainHintPanel::OpenMainHintPanel(const std::string& hint) {
  gameObject().SetActive(true);  // the box starts hidden: its widgets are bound on first showing
  hintText->gameObject().SetActive(false);
  itemInsT->SetActive(false);
  touchHint->SetActive(false);
  hintText->text = hint;
  Show();
  SetBoxHeight(kMessageHeight);
  touchHint->SetActive(true);
  hintText->gameObject().SetActive(true);
}

void MainHintPanel::OpenMainHintPanel(const ItemList& showItems, const std::optional<LoadedRounds>& inMatch) {
  gameObject().SetActive(true);
  hintText->gameObject().SetActive(false);
  itemInsT->SetActive(false);
  touchHint->SetActive(false);
  if (GameManager* gm = GameManager::instance) {
    // Stored and saved before the presentation starts, so the items don't depend on the player
    // watching it to the end.
    for (const auto& item : showItems) gm->loadout.wareHourseItems.push_back(item);
    gm->SaveData(inMatch);
  }
  engine::Vector3 scale = HintBG->transform().localScale();
  // Flattened to zero height so that the tween in PresentItems has something to open; the width
  // scale is kept.
  HintBG->transform().SetLocalScale({scale.x, 0, scale.z});
  // Counts down so that a removal can't shift the indices still to come; with no children the loop
  // doesn't run.
  for (size_t i = itemInsT->childCount(); i-- > 0;) engine::Destroy(itemInsT->GetChild(i));
  Show();
  itemInsT->SetActive(true);
  SetBoxHeight(kDeliveryHeight);
  // An earlier presentation must stop before the shared counter is reset, or two coroutines would
  // add entries from the same list.
  if (presenting_) StopCoroutine(presentation_);
  presented_ = showItems;
  entriesShown_ = 0;
  presenting_ = true;
  presentation_ = StartCoroutine(PresentItems());
}

engine::Co MainHintPanel::PresentItems() {
  // On real time: the box opens and fills while the game is paused.
  opening_ = engine::tween::DOScaleY(HintBG->transform(), 1, hintOpenTime).SetUpdate(true);
  // With the default times, the hint to touch appears after 0.5 s and three items are all in after
  // 0.5 + 3 × 0.2 = 1.1 s.
  co_await engine::WaitForSecondsRealtime(hintOpenTime);
  touchHint->SetActive(true);
  while (entriesShown_ < presented_.size()) {
    co_await engine::WaitForSecondsRealtime(insDuration);
    AddEntry(*presented_[entriesShown_]);
  }
  presenting_ = false;
}

void MainHintPanel::AddEntry(const ItemDataBase& item) {
  // Counted before the entry is created, so both loops over the delivery still end if creation
  // fails.
  ++entriesShown_;
  engine::GameObject* entry = engine::Resources::Instantiate(MainHintItem::kTemplate, itemInsT);
  if (entry)
    if (auto* view = entry->GetComponent<MainHintItem>()) view->InitItem(item);
}

void MainHintPanel::PresentTheRest() {
  // The coroutine stops first so it can't add an entry again. Of five items with two shown, the
  // loop below adds indices 2 to 4.
  StopCoroutine(presentation_);
  presenting_ = false;
  opening_.Kill();
  const engine::Vector3 scale = HintBG->transform().localScale();
  // Killing the tween may leave the box half open, so the full scale is set by hand.
  HintBG->transform().SetLocalScale({scale.x, 1, scale.z});
  touchHint->SetActive(true);
  while (entriesShown_ < presented_.size()) AddEntry(*presented_[entriesShown_]);
}

void MainHintPanel::OnTouch() {
  if (presenting_) PresentTheRest();
  else CloseMainHintPanel();
}

void MainHintPanel::CloseMainHintPanel() {
  if (presenting_) StopCoroutine(presentation_);
  presenting_ = false;
  gameObject().SetActive(false);
  const PanelManager* pm = PanelManager::instance;
  // Time stays stopped if the panel underneath is itself a pause panel.
  if (!pm || !pm->IsPausePanel(pm->nowOpenPanel)) engine::Time::SetTimeScale(1);
}
