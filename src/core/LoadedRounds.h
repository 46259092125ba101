#pragma once
// Rounds sitting in the player's guns during a match; they belong to the stock
// when the game is saved.
struct LoadedRounds {
  int handGunBulletNum = 0;
  int mainWeaponBulletNum = 0;
  int supWeaponBulletNum = 0;
};
