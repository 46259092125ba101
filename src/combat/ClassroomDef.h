#pragma once
// The values of a classroom's scene objects (SchoolPrefabs.cpp): the shop
// counter, the exit door, the floor and the walls; the school objects' health
// and reward come from the map.

struct ClassroomDef {
  const char* shopAction = "商店";        // the "get" button's caption at the shop counter
  const char* exitAction = "下一间教室";  // ... at the exit door
  const char* shopPicture = "学校/商店";
  const char* exitPicture = "学校/出口";
  const char* floorPicture = "学校/教室地板";
  const char* wallPicture = "学校/墙壁";
  int floorOrder = 0;    // under everything else in the room
  int wallOrder = 1;     // over the floor, under the objects
  float barGap = 0.3f;   // the HP bar hangs this far over a school object's top edge
};
