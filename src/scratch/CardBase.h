#pragma once
// What every scratch card does, whatever its kind: when it is made it reads its
// price and settles whether it wins and how many prizes it holds; paid for, it
// lets its cover be scratched; almost all scratched, it fills the cover, rings
// its winning lines and stops taking strokes. The kinds lay out their symbols
// and add up rewardMoney in InitCard, after the base part.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/CardType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Binder;
class ScratchSurface;
class Text;
}  // namespace ui
}  // namespace engine
class CardOverImage;
class GamePanel;

class CardBase : public engine::Component {
 public:
  std::map<int, int> lineReawrdMoneyDic;  // prize of each line or slot
  CardType thisType = CardType::八八八;
  int price = 0;
  float supRatio = 0.95f;  // erased share past which the rest of the cover goes at once
  // The cover's scratch surface; it also reads its own progress.
  engine::ui::ScratchSurface* scrathManager = nullptr;
  bool complete = false;
  int randomTime = 0;  // added to the win and prize-count seeds, so two draws of one card differ
  engine::GameObject* buyBtnsT = nullptr;
  engine::GameObject* exchangeBtnsT = nullptr;
  bool winning = false;
  int rewardNum = 0;
  int rewardMoney = 0;
  engine::GameObject* overImage = nullptr;
  int specialRewardNum = 0;
  std::vector<engine::GameObject*> lineCircle;
  std::vector<int> rewardCircleIndex;
  // The card game whose balance pays for the card; set by the scratch panel.
  engine::Ref<GamePanel> gamePanel;

  // The template's layout, for the binding messages.
  explicit CardBase(std::string layout) : layout_(std::move(layout)) {}
  void Awake() override;
  void Update() override;

  // Settles the draws and lays the card out. Kinds call the base first.
  virtual void InitCard();
  // Pays for the card from the balance, or calls fail when it is too low.
  bool TryToBuyTheCard(const std::function<void()>& success, const std::function<void()>& fail);
  void ScratchComplete();
  bool TryToGetReward();
  int GetRewardNum();
  void CheckSpecialRewardNum(float probability);
  static bool CheckSpecial(float probability);
  void UpsetRewardMoney(int money);
  virtual void ShowCircle();
  virtual void HideCircle();
  // Whether the card pays anything: the exchange button shows, not the discard one.
  virtual bool Wins() const { return winning; }
  float progress() const;
  bool paid() const { return paid_; }
  static std::string TrySetZero(int number);

 protected:
  // The prizes of a table, index by index, as the card's lines, printed in
  // texts (prize + "币") when given.
  void SetPrizes(const std::vector<int>& prizes, const std::vector<engine::ui::Text*>& printed = {});
  // An r in [0, 1] from the shared generator just re-seeded.
  static float DrawR();
  // One index of minNum .. maxNum, drawn as the layouts draw theirs.
  static int PickOne(int minNum, int maxNum);
  // The T of each of count objects at prefix + i + suffix.
  template <class T>
  static std::vector<T*> BindEach(engine::ui::Binder& b, std::string_view prefix, int count, std::string_view suffix);
  static void ShowIndexed(const std::vector<engine::GameObject*>& rings, const std::vector<int>& indices);
  const std::string& layout() const { return layout_; }

 private:
  void SeedFromTime();
  std::string layout_;
  CardOverImage* overSound_ = nullptr;
  bool paid_ = false;
};

#include "ui/Binder.h"

template <class T>
std::vector<T*> CardBase::BindEach(engine::ui::Binder& b, std::string_view prefix, int count, std::string_view suffix) {
  std::vector<T*> out;
  for (int i = 0; i < count; ++i)
    out.push_back(b.Get<T>(std::string(prefix) + std::to_string(i) + std::string(suffix)));
  return out;
}
