/*
 * Ties each template path to a function that loads a layout under a given parent and puts the
 * fitting component on its root. RegisterAll uses one helper for plain parts and another for
 * cards, where the scratch surface and the slot components go on first and the card itself last. A
 * layout that fails to load gives null instead of an object.
 */
#include "scratch/ScratchPrefabs.h"

#include <string>

#include "engine/GameObject.h"
#include "resources/Resources.h"
#include "scratch/BasketballCard.h"
#include "scratch/BlueDiamondCard.h"
#include "scratch/CardBtn.h"
#include "scratch/EightCard.h"
#include "scratch/MR_IconArea.h"
#include "scratch/MegaLuckyCard.h"
#include "scratch/MoneyEffect.h"
#include "scratch/MoneyRollCard.h"
#include "scratch/SL_TextArea.h"
#include "scratch/ScratchPanel.h"
#include "scratch/SuperLuckyCard.h"
#include "scratch/TH_TextArea.h"
#include "scratch/TreasureHuntCard.h"
#include "ui/LayoutLoader.h"
#include "ui/ScratchSurface.h"

namespace ScratchPrefabs {
namespace {

using engine::GameObject;

// A T on each of count objects at prefix + i, made before the card so that
// they have bound their widgets when it binds them.
template <class T>
void AddEach(GameObject& root, const std::string& prefix, int count) {
  // A slot the layout lacks is skipped and the count goes on; with a count of 20 the names end in
  // 0 to 19.
  for (int i = 0; i < count; ++i)
    if (GameObject* slot = root.Find(prefix + std::to_string(i))) slot->AddComponent<T>();
}

template <class Card>
void RegisterCard(void (*addSlots)(GameObject&)) {
  // The probe is built only to read the kind its constructor sets, so the path follows the card
  // class; constructing a card must therefore work without a game object.
  const Card probe;
  const std::string path = ScratchPanel::kCardTemplates + std::string(CardTypeName(probe.thisType));
  engine::Resources::RegisterTemplate(path, [addSlots](GameObject* parent) -> GameObject* {
    GameObject* root = engine::ui::LayoutLoader::Load(Card::kLayout, parent);
    if (!root) return nullptr;
    if (GameObject* cover = root->Find("Play/overImage")) cover->AddComponent<engine::ui::ScratchSurface>();
    if (addSlots) addSlots(*root);
    root->AddComponent<Card>();
    return root;
  });
}

template <class Part>
void RegisterLayout(const char* path, const char* layout) {
  // The function keeps only the layout pointer, so the string must live as long as the
  // registration.
  engine::Resources::RegisterTemplate(path, [layout](GameObject* parent) -> GameObject* {
    GameObject* root = engine::ui::LayoutLoader::Load(layout, parent);
    if (root) root->AddComponent<Part>();
    return root;
  });
}

}  // namespace

void RegisterAll() {
  RegisterLayout<CardBtn>(CardBtn::kTemplate, CardBtn::kLayout);
  RegisterLayout<MoneyEffect>(MoneyEffect::kTemplate, MoneyEffect::kLayout);
  RegisterCard<EightCard>(nullptr);
  RegisterCard<BasketballCard>(nullptr);
  RegisterCard<BlueDiamondCard>(nullptr);
  RegisterCard<MegaLuckyCard>(nullptr);
  RegisterCard<SuperLuckyCard>(
      [](GameObject& root) { AddEach<SL_TextArea>(root, "Play/Slot", SuperLuckyCard::kSlots); });
  RegisterCard<TreasureHuntCard>(
      [](GameObject& root) { AddEach<TH_TextArea>(root, "Play/Slot", TreasureHuntCard::kSlots); });
  RegisterCard<MoneyRollCard>([](GameObject& root) {
    AddEach<TH_TextArea>(root, "Play/Area1/Slot", MoneyRollCard::kArea1Slots);
    AddEach<MR_IconArea>(root, "Play/Area3/Slot", MoneyRollCard::kArea3Slots);
  });
}

}  // namespace ScratchPrefabs
