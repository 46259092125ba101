#pragma once
// The values of the player template, "Prefabs/GameCore/Player", apart from the
// dog's live state: the component holds them as `def` and never changes them.
#include "engine/Math.h"

struct PlayerDef {
  float moveSpeed = 5;                     // units/s, the base of the AI speeds: crosses a screen in about 2.5 s
  int HPMax = 1000;                        // health without armour; enemies have the same
  float hintWaitTime = 2;                  // seconds a hint over the dog stays readable
  float hintFontSize = 0.4f;               // units: a line over the dog, readable at every zoom
  engine::Color hintColor{1, 0.92f, 0.35f, 1};  // warm yellow, apart from the floor and the bars
  float defaultCameraZ = -10;              // camera depth while not aiming: shows 12 units high
  float snipeCameraZ = -22;                // camera depth aiming a sniper rifle: sees its 14-18 unit reach
  float carbineCameraZ = -14;              // camera depth aiming a carbine: its ~11 unit reach in view
  float shoterCameraZ = -17;               // camera depth aiming a marksman rifle
  float cameraSizePerDepth = 0.6f;         // half the visible height per unit of camera depth
  float bodyRadius = 0.45f;                // the dog's body; its side boxes sit on this circle
  float reloadClipTime = 1.2f;             // seconds a reload keeps the dog from firing and switching
  float gunShotClipTime = 0.1f;            // length of the firing animation
  float knifeClipTime = 0.25f;             // length of the knife swing
  float videoModeFullTime = 180;           // seconds the power mech lasts: most of a match
};
