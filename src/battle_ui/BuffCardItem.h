#pragma once
// One buff card on the rogue reward panel: its picture and name, the tap that
// chooses it, the selection mark, and the advert lock laid over the card
// (over its tap area too) once another card was chosen for free.
#include <functional>

#include "combat/RougeRewardCard.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class BuffCardItem : public engine::Component {
 public:
  engine::ui::Image* buffImg = nullptr;
  engine::ui::Text* buffText = nullptr;
  engine::ui::Button* clickBtn = nullptr;
  RougeRewardCard saveBuff;
  engine::GameObject* vedioMask = nullptr;
  engine::GameObject* selectImg = nullptr;
  engine::ui::Button* vedioBtn = nullptr;
  // Told when the card is tapped and becomes chosen (the panel's first-choice rule).
  std::function<void(BuffCardItem&)> onChosen;

  // Binds the card's widgets, found below its own object.
  void Bind();
  void Awake() override;
  void InitCard(const RougeRewardCard& buff);
  void VeidoMaskOn();
  void VedioMaskOff();
  bool isSelect() const { return IsSelect; }
  void SetisSelect(bool on);
  bool locked() const;

 private:
  void Tapped();
  void Unlock();
  bool IsSelect = false;
};
