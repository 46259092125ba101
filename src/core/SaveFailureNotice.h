#pragma once
// Tells the player in the message box when progress no longer reaches the disk: once
// per failing streak (the store keeps retrying with every save), as soon as the box is
// free, and not at all when a later save landed before it was.
#include "engine/Component.h"

class SaveFailureNotice : public engine::Component {
 public:
  static constexpr const char* kDiskFull = "保存失败：磁盘空间不足，进度未保存";
  static constexpr const char* kWriteFailed = "保存失败：存档无法写入，进度未保存";

  void Update() override;

 private:
  int toldStreaks_ = 0;
};
