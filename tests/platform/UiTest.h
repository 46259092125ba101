#pragma once
// A world with one canvas, a clean input queue and helpers that place widgets
// by their bottom-left corner, so that expected rectangles read plainly.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "input/Input.h"
#include "support/WorldTest.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"
#include "ui/UiSystem.h"

class UiTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Input::Reset();
    engine::ui::Button::SetClickFeedback(nullptr);
    canvas_ = engine::ui::CreateCanvas();
  }
  void TearDown() override {
    engine::Input::Reset();
    WorldTest::TearDown();
  }

  engine::GameObject& canvas() { return *canvas_; }

  // A rectangle at corner (relative to the parent's bottom-left) of the given size.
  static engine::GameObject& Box(std::string name, engine::GameObject& parent, engine::Vector2 corner,
                                 engine::Vector2 size) {
    engine::GameObject* g = engine::ui::CreateUiObject(std::move(name), &parent);
    auto* rt = g->GetComponent<engine::ui::RectTransform>();
    rt->SetAnchors({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(corner);
    return *g;
  }
  // The same with a white rectangle that takes pointers.
  static engine::GameObject& Panel(std::string name, engine::GameObject& parent, engine::Vector2 corner,
                                   engine::Vector2 size) {
    engine::GameObject& g = Box(std::move(name), parent, corner, size);
    g.AddComponent<engine::ui::Image>()->colorRect = true;
    return g;
  }
  static engine::ui::RectTransform& RectOf(engine::GameObject& g) {
    return *g.GetComponent<engine::ui::RectTransform>();
  }
  engine::ui::UiSystem& ui() { return engine::ui::UiSystem::Get(); }

 private:
  engine::GameObject* canvas_ = nullptr;
};

inline void ExpectRect(const engine::Rect& r, engine::Vector2 min, engine::Vector2 max) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.max.x, max.x, 1e-3f);
  EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}
