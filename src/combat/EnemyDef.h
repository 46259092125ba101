#pragma once
// The values of the enemy template, "Prefabs/GameCore/Enemy", apart from the
// gunman's live state: the component holds them as `def`; what a mode changes
// (speed, health, reach, cadence) is copied into live fields when it spawns.
#include "engine/Math.h"

struct EnemyDef {
  float hateCheckDis = 9;             // notices a target this far away, a little beyond the screen's half height
  float atkCheckDis = 7;              // opens fire under this distance, inside most rifles' reach
  float playerDismin = 4;             // closes in to this distance and holds it
  float backAwayShare = 0.9f;         // keeps its ground until the target is this much nearer than playerDismin
  float moveSpeedRatio = 0.6f;        // walks at 60 % of the dog's speed, so the dog can always get away
  float atkDeviation = 20;            // aim error spread in degrees: about half its shots miss at 7 units
  float thinkingTime = 2;             // re-decides this often (s) whether to back away when too close
  float enemyFindCDFull = 2;          // seconds between looks for a nearer target while fighting
  int HPmax = 1000;                   // the same health as the dog
  float loadIntervalRatio = 0.5f;     // reloads after firing half a magazine
  float sniperInterval = 1.2f;        // a sniper rifle in AI hands fires at this pace whatever its rate
  float bodyRadius = 0.45f;           // the same body as the dog
  float reloadClipTime = 1.5f;        // a reload gives the dog 1.5 s to push or escape
  float handGunScale = 0.5f;          // a pistol is drawn at half a long gun's size
  engine::Vector3 handGunMuzzle{1.3f, 0.6f, 0};   // a pistol is held high, near the face
  engine::Vector3 longGunMuzzle{1.3f, 0.24f, 0};  // a long gun's muzzle, at shoulder height
  // Enemies wear the dog's default skin: a red-grey tint tells them from the player at a glance.
  engine::Color bodyTint{1, 0.62f, 0.6f, 1};
  // A cultivate monster strikes once a second from close by.
  float monsterInterval = 1;
  float monsterAtkCheckDis = 1.5f;
  float monsterPlayerDismin = 1;
};
