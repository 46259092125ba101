/*
 * Passes typed reads and writes on to PlayerPrefs once KindIs has matched the key's declared kind
 * with the one asked for. On a mismatch the store is not touched, so a wrong write is dropped.
 */
#include "core/PrefKey.h"

#include "engine/Log.h"
#include "prefs/PlayerPrefs.h"

namespace {

bool KindIs(const PrefKey& key, PrefKind kind) {
  if (key.kind == kind) return true;
  engine::Log::Error("preference \"" + std::string(key.name) + "\" is not " +
                     (kind == PrefKind::Int ? "a number" : "a text"));
  return false;
}

}  // namespace

int PrefKey::GetInt() const {
  return KindIs(*this, PrefKind::Int) ? engine::PlayerPrefs::GetInt(name, intDefault) : intDefault;
}

void PrefKey::SetInt(int value) const {
  if (KindIs(*this, PrefKind::Int)) engine::PlayerPrefs::SetInt(name, value);
}

std::string PrefKey::GetText() const {
  return std::string(KindIs(*this, PrefKind::Text) ? engine::PlayerPrefs::GetString(name, textDefault) : textDefault);
}

void PrefKey::SetText(std::string_view value) const {
  if (KindIs(*this, PrefKind::Text)) engine::PlayerPrefs::SetString(name, value);
}

// Looks the key up by name alone, so it works for either kind and logs nothing.
bool PrefKey::Has() const { return engine::PlayerPrefs::HasKey(name); }
