/*
 * Plays a captioned picture story, then opens the card game. Awake fills the tables that Init
 * needs to show the first picture. The timer in Update and a tap both go through NextTap, so
 * either one moves the story on.
 */
#include "scratch/AnimPanel.h"

#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "input/Input.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

struct StoryFrame {
  float seconds;
  const char* caption;
};
// Entry i goes with picture i. Left alone, the story lasts about 5.2 seconds: six pictures at 0.7,
// two at 0.25 and one at 0.5.
constexpr StoryFrame kStory[AnimPanel::kFrames] = {
    {0.7f, "垃圾游戏害我倾家荡产"},
    {0.7f, ""},
    {0.7f, ""},
    {0.7f, "什么东西"},
    {0.7f, "币！"},
    {0.7f, ""},
    {0.25f, ""},
    {0.25f, ""},
    {0.5f, "难道这就是命运的安排"},
};

}  // namespace

void AnimPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  animImg = b.Get<engine::ui::Image>("animImg");
  animText = b.Get<engine::ui::Text>("animText");
  tapArea_ = b.Get<engine::ui::Button>("tapArea");
  if (tapArea_) tapArea_->onClick.AddListener([this] { NextTap(); });
  for (int i = 0; i < kFrames; ++i) {
    animTextDic[i] = kStory[i].caption;
    animWaitTimeDic[i] = kStory[i].seconds;
    animSprites.push_back(engine::Resources::LoadSprite("Images/开场故事/" + std::to_string(i)));
  }
}

void AnimPanel::Init() {
  PanelBase::Init();
  InitAnimState();
}

void AnimPanel::InitAnimState() {
  animIndex = 0;
  UpdateAnim();
}

void AnimPanel::Update() {
  if (engine::Input::TakeKeyPress("back")) {
    PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, false);
    // Leaves before the timer runs, so that the same frame cannot also open the card game.
    return;
  }
  // Holds the seconds left, not an index. A tap gives the next picture its full time.
  if (waitTimeIndex > 0) waitTimeIndex -= engine::Time::deltaTime();
  if (waitTimeIndex <= 0) NextTap();
}

void AnimPanel::UpdateAnim() {
  waitTimeIndex = animWaitTimeDic[animIndex];
  if (animImg)
    animImg->sprite =
        animIndex < static_cast<int>(animSprites.size()) ? animSprites[static_cast<size_t>(animIndex)] : nullptr;
  // An empty caption clears the previous one.
  if (animText) animText->text = animTextDic[animIndex];
}

// Past the last picture the story waits for the fade into the card game.
void AnimPanel::NextTap() {
  if (animIndex + 1 >= static_cast<int>(animSprites.size())) {
    PanelManager::instance->OpenOverFade(PanelType::CardGamePanel);
    return;
  }
  ++animIndex;
  UpdateAnim();
}
