/*
 * Folds draw lists and an output size into one running FNV-1a hash. Add and AddOutput break their
 * input into integers, floats and strings, and each of these reaches the hash byte by byte through
 * Bytes. The result depends on the order of the calls as well as on the values.
 */
#include "desktop/PictureSignature.h"

#include <cstring>

namespace engine::desktop {

void PictureSignature::Bytes(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    hash_ ^= p[i];
    hash_ *= 1099511628211ull;
  }
}

void PictureSignature::Float(float f) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  Bytes(&bits, sizeof bits);
}

// The length goes first so that neighbouring strings cannot run together: "ab" then "c" hashes
// differently from "a" then "bc".
void PictureSignature::Text(std::string_view s) {
  Int(s.size());
  Bytes(s.data(), s.size());
}

void PictureSignature::Col(const Color& c) { Float(c.r), Float(c.g), Float(c.b), Float(c.a); }

void PictureSignature::Quad(const DrawQuad& q) {
  // A sprite by its record and its file: the same record keeps the same picture.
  Int(reinterpret_cast<uintptr_t>(q.sprite));
  if (q.sprite) Text(q.sprite->file);
  Vec(q.center), Vec(q.size), Vec(q.tile), Float(q.rotationDeg);
  Int((q.flipX ? 1u : 0u) | (q.flipY ? 2u : 0u) | (q.clockwise ? 4u : 0u) | (q.clipped ? 8u : 0u) | (q.sliced ? 16u : 0u));
  Col(q.color), Float(q.glow);
  Int(static_cast<uint64_t>(q.fill)), Float(q.fillAmount), Int(static_cast<uint64_t>(q.fillOrigin));
  // The clip counts only when it applies; its flag, hashed above, tells the two cases apart.
  if (q.clipped) Vec(q.clip.min), Vec(q.clip.max);
}

void PictureSignature::TextItem(const DrawText& t) {
  Text(t.text ? std::string_view(*t.text) : std::string_view());
  Vec(t.rect.min), Vec(t.rect.max), Float(t.fontSize), Col(t.color);
  Int(static_cast<uint64_t>(t.align) | (t.wrap ? 0x100u : 0u) | (t.clipped ? 0x200u : 0u));
  if (t.clipped) Vec(t.clip.min), Vec(t.clip.max);
}

PictureSignature& PictureSignature::Add(const DrawList& list) {
  Vec(list.camera.position), Float(list.camera.orthographicSize);
  Int(list.items.size());
  for (const DrawList::Item& item : list.items) {
    Int(static_cast<uint64_t>(item.layer) | (item.isText ? 2u : 0u));
    if (item.isText) TextItem(list.texts[item.index]);
    else Quad(list.quads[item.index]);
  }
  return *this;
}

PictureSignature& PictureSignature::AddOutput(int width, int height) {
  // Width fills the high 32 bits, height the low ones. The step through uint32_t keeps a negative
  // height from spreading its sign over the width.
  Int(static_cast<uint64_t>(static_cast<uint32_t>(width)) << 32 | static_cast<uint32_t>(height));
  return *this;
}

}  // namespace engine::desktop
