#pragma once
// What the battle HUD's hint panel offers: a call-mech for a badly hurt player,
// a revive after death, or, in the kill race, a revive that also wipes the
// enemy side's score.
enum class CtrlHintType : int { CallMech = 0, Death = 1, DeathForChicken = 2 };
