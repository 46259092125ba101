#pragma once
// The card game: its play money and bought-card count, a row of card buttons
// (one per kind on offer), two speech bubbles, floating texts for every change
// of the balance, the lucky buff with its countdown and the two adverts. It
// is won when the balance reaches targetMoney; the scratch panel loses it.
#include <span>
#include <string>

#include "core/PanelBase.h"
#include "engine/Coroutine.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class HorizontalLayoutGroup;
class Text;
}  // namespace ui
}  // namespace engine
class ScratchPanel;

class GamePanel : public PanelBase {
 public:
  struct TalkLine {
    float after;  // s after the line before
    const char* text;
    float keep;  // s shown
  };
  static constexpr const char* kLayout = "ui/CardGamePanel";
  static constexpr int kStartMoney = 100;
  static constexpr float kLuckyBuffSeconds = 15;  // one advert's worth
  static constexpr int kAdvertMoney = 1000;

  engine::ui::Text* moneyText = nullptr;
  engine::ui::Text* scratchTimeText = nullptr;
  engine::ui::Text* targetAndRatioText = nullptr;
  engine::ui::Text* talk1Text = nullptr;
  engine::ui::Text* talk2Text = nullptr;
  engine::ui::Button* returnBtn = nullptr;
  engine::GameObject* talk1Obj = nullptr;
  engine::GameObject* talk2Obj = nullptr;
  engine::GameObject* cardList = nullptr;
  ScratchPanel* scratchPanel = nullptr;
  // A million: the prizes run to hundreds of thousands, so a game is a few
  // lucky cards long, and the progress text's three decimals mean something.
  int targetMoney = 1000000;
  float talk1KeepTimeIndex = 0;
  float talk2KeepTimeIndex = 0;
  engine::ui::Button* luckyBuffvideoBtn = nullptr;
  engine::ui::Button* getMoneyVidedoBtn = nullptr;
  engine::GameObject* luckyBuffFade = nullptr;
  engine::ui::Text* luckyBuffTimeText = nullptr;
  float luckyBuffSurplusTime = 0;

  GamePanel() { thisType = PanelType::CardGamePanel; }
  void Awake() override;
  void Init() override;
  void Update() override;
  void OnPanelClosing() override;

  int surplusMoney() const { return SurplusMoney; }
  // Every change of the play money goes through here: the floating text, the
  // texts, the best balance and the target.
  void SetSurplusMoney(int value);
  int scratchTime() const { return ScratchTime; }
  void SetScratchTime(int value);

  void OpenTalkObj1(const std::string& hint, float talkKeepTime);
  void OpenTalkObj2(const std::string& hint, float talkKeepTime);
  void CloseTalkObj1();
  void CloseTalkObj2();
  void AddLuckyTime(float buffTime);
  void GameClear();
  // The lost game's cry and then the over panel; run here because the
  // scratch panel hides (and its steps stop) right after the discard.
  void GameOver();
  // The progress towards the target as the panel prints it ("33.333").
  static std::string RatioText(int value, int target);

 private:
  void Bind();
  void Listen();
  void TickTalks(float dt);
  void TickLuckyBuff(float dt);
  void ShowLuckyBuff();
  engine::Co BuildCardButtons();
  void OpenTalk(int bubble, const std::string& hint, float keep);
  // Lines said in one bubble, each `after` seconds after the one before.
  engine::Co Talk(int bubble, std::span<const TalkLine> lines);
  engine::Co OpeningTalk();
  engine::Co ClearTalk1();
  engine::Co GameOverTalk();

  int SurplusMoney = 0;
  int ScratchTime = 0;
  bool luckyShown_ = true;  // what luckyBuffFade shows; the first Update settles it
  int luckyShownSeconds_ = -1;
  engine::ui::HorizontalLayoutGroup* cardListLayout_ = nullptr;
};
