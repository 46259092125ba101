#pragma once
// The first rogue wave's map loaded with its player and no enemies yet, for
// tests of the squad: teammates are added one at a time, enemies placed by hand.
#include "combat/ModeTest.h"
#include "combat/RougeManager.h"
#include "combat/Rouge_Level.h"
#include "combat/Teammate.h"

class RougeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    RougeRun::ResetRougeData();
    rouge_ = LoadLevel<Rouge_Level>(MapName::RougeMap1, false);
    ASSERT_NE(rouge_, nullptr);
    level_ = rouge_;
    rouge_->PlayerInit();
    Frames(1);
  }
  Teammate& AddTeammate() {
    rouge_->InsTeammate();
    Frames(1);
    return *rouge_->teammatesList.back()->gameObject().GetComponent<Teammate>();
  }
  engine::Vector3 PlayerAt() { return player().transform().position(); }

  Rouge_Level* rouge_ = nullptr;
};
