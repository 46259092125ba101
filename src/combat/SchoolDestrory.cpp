/*
 * Runs a breakable object from full HP to its payout. TakeHit finds the component on the object
 * that was hit, Hurt subtracts the computed damage, and Die pays when HP reaches 0 or less. Every
 * HP change goes through SetHP, which also shows the bar and restarts the countdown that Update
 * runs down.
 */
#include "combat/SchoolDestrory.h"

#include "combat/FillBar.h"
#include "combat/ObjectPool.h"
#include "combat/SliverReward.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

bool SchoolDestrory::TakeHit(engine::GameObject& target, int damage, CharacterType from) {
  SchoolDestrory* object = target.GetComponent<SchoolDestrory>();
  // False tells the caller that the target is no school object and took no damage here.
  if (!object) return false;
  object->Hurt(damage, from);
  return true;
}

void SchoolDestrory::Start() { InitDesObj(); }

void SchoolDestrory::InitDesObj() {
  SetHP(maxHp);
  isDie = false;
  // SetHP has just shown the bar, so hiding it must come after; an untouched object shows none.
  ShowBar(false);
}

void SchoolDestrory::SetHP(int value) {
  HPNum = value;
  // The cast keeps the division from being whole-number: 250 of 1000 fills 0.25. A maximum of 0
  // gives an empty bar.
  if (HP_Slider) HP_Slider->SetFillAmount(maxHp > 0 ? static_cast<float>(value) / maxHp : 0);
  HP_ShowIndex = HP_ShowTime;
  ShowBar(true);
}

void SchoolDestrory::Update() {
  if (HP_ShowIndex <= 0) return;
  HP_ShowIndex -= engine::Time::deltaTime();
  if (HP_ShowIndex <= 0) ShowBar(false);
}

void SchoolDestrory::ShowBar(bool on) {
  if (HP_Slider && HP_Slider->gameObject().parent()) HP_Slider->gameObject().parent()->SetActive(on);
}

void SchoolDestrory::Hurt(int damage, CharacterType from) {
  if (isDie) return;
  SetHP(HPNum - GameManager::DamageCompute(damage, 0, from));
  if (HPNum <= 0) Die();
}

void SchoolDestrory::Die() {
  // Paid once: a second hit in the same frame finds the object already gone.
  if (isDie) return;
  // Set before paying, so a repeated call returns above without a second payout.
  isDie = true;
  if (GameManager::instance) GameManager::instance->ChangeSliverCoin(rewardNum);
  if (ObjectPool::instance)
    if (auto* pop = dynamic_cast<SliverReward*>(
            ObjectPool::instance->SpawnFromPool(PoolObjType::银币奖励, transform(), false)))
      pop->InitNum(rewardNum);
  engine::Destroy(&gameObject());
}
