#pragma once
// A floating "+N" or "-N" over the balance that rises and goes in half a second.
#include "engine/Component.h"

namespace engine::ui {
class Text;
}

class MoneyEffect : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/MoneyEffect";
  static constexpr const char* kLayout = "ui/MoneyEffect";

  engine::ui::Text* moneyText = nullptr;

  void Awake() override;
  void Init(int changeNum, bool add);
  void DestroyObj();
};
