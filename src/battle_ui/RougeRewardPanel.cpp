/*
 * Offers up to three random buff cards and applies the chosen ones. Awake binds the slots and
 * routes their choices to CheckFirstChoose, Init deals a new hand with the confirm button hidden,
 * the first choice reveals that button, and Confirm applies the cards and clears the level.
 */
#include "battle_ui/RougeRewardPanel.h"

#include <vector>

#include "battle_ui/BuffCardItem.h"
#include "combat/Level.h"
#include "combat/RougeManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "ui/Binder.h"
#include "ui/Button.h"

namespace {
constexpr int kCardsOffered = 3;
}  // namespace

void RougeRewardPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  // Pointers to the fields let the loop fill them by index; a slot missing from the layout stays
  // null, and later loops skip it.
  BuffCardItem** slots[] = {&leftCard, &midCard, &rightCard};
  const char* paths[] = {"Cards/leftCard", "Cards/midCard", "Cards/rightCard"};
  for (int i = 0; i < kCardsOffered; ++i) {
    engine::GameObject* g = b.Get<engine::GameObject>(paths[i]);
    if (!g) continue;
    *slots[i] = g->AddComponent<BuffCardItem>();
    (*slots[i])->onChosen = [this](BuffCardItem& card) { CheckFirstChoose(card); };
  }
  confrimBtn = b.Get<engine::ui::Button>("confrimBtn");
  if (confrimBtn) confrimBtn->onClick.AddListener([this] { Confirm(); });
}

void RougeRewardPanel::Init() {
  PanelBase::Init();
  isFirstChoose = true;
  const std::vector<RougeRewardCard> cards =
      RougeManager::instance ? RougeManager::instance->RandomCards(kCardsOffered) : std::vector<RougeRewardCard>{};
  BuffCardItem* items[] = {leftCard, midCard, rightCard};
  for (size_t i = 0; i < std::size(items); ++i)
    if (items[i] && i < cards.size()) items[i]->InitCard(cards[i]);
  if (confrimBtn) confrimBtn->gameObject().SetActive(false);
}

void RougeRewardPanel::CheckFirstChoose(BuffCardItem& card) {
  if (!isFirstChoose) return;
  isFirstChoose = false;
  if (confrimBtn) confrimBtn->gameObject().SetActive(true);
  // Runs for the first choice only: the two other cards get their mask, the chosen one does not.
  for (BuffCardItem* other : {leftCard, midCard, rightCard})
    if (other && other != &card) other->VeidoMaskOn();
}

void RougeRewardPanel::Confirm() {
  RougeManager* run = RougeManager::instance;
  const Level* level = Level::Current();
  // Checked before any card is applied, so a missing manager or level leaves the run unchanged.
  if (!run || !level || !GameManager::instance) return;
  for (BuffCardItem* card : {leftCard, midCard, rightCard})
    if (card && card->isSelect()) run->UseBuffCard(card->saveBuff);
  // Raised before LevelClear, so the new value is already in place when that call runs.
  run->mapLevel += 1;
  GameManager::instance->LevelClear(level->thisMapType);
}
