#pragma once
// The values of the pool template, "Prefabs/GameCore/ObjectPool": the copies
// of each kind made at start-up (a kind grows by one when it runs dry).

struct ObjectPoolDef {
  int bullets = 200;        // a crowded fight keeps a few hundred shots in the air
  int muzzleFlashes = 40;   // one per shot for 0.08 s
  int sliverRewards = 8;    // pop-ups over destroyed school objects, 1 s each
  int swords = 20;          // normal flying-sword attacks
  int claws = 10;           // monster claws, 0.2 s each
  int skillSwords = 30;     // skill swords, five to a spread
};
