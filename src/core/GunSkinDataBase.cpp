/*
 * Reads and writes one gun's skin record as a JSON object of three integers. The lock text is
 * derived from skinLock and is rebuilt after reading.
 */
#include "core/GunSkinDataBase.h"

#include "core/PlayerDataCreater.h"

namespace {
constexpr int kGunLockDigits = 4;

bool ReadInt(const nlohmann::json& j, const char* key, int& out) {
  auto it = j.find(key);
  // A missing key, a string or a fraction such as 1.0 fails, and out keeps its value.
  if (it == j.end() || !it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}
}  // namespace

void GunSkinDataBase::LockShow() { skinLockShow = PlayerDataCreater::LockIntToStr(skinLock, kGunLockDigits); }

nlohmann::ordered_json GunSkinDataBase::ToJson() const {
  nlohmann::ordered_json j;
  j["gunIndex"] = gunIndex;
  j["skinLock"] = skinLock;
  j["nowChooseSkin"] = nowChooseSkin;
  return j;
}

bool GunSkinDataBase::FromJson(const nlohmann::json& j, GunSkinDataBase& out) {
  if (!j.is_object()) return false;
  // Filled aside, so a half-read record never reaches out.
  GunSkinDataBase r;
  if (!ReadInt(j, "gunIndex", r.gunIndex) || !ReadInt(j, "skinLock", r.skinLock) ||
      !ReadInt(j, "nowChooseSkin", r.nowChooseSkin))
    return false;
  r.LockShow();
  out = r;
  return true;
}
