#pragma once
// The two views of the skin panel.
enum class SkinPanelShowType {
  角色皮肤 = 0,  // the dog's looks
  武器皮肤 = 1,  // looks of the guns that have skins
};
