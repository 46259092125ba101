#pragma once
// A 64-bit summary of what a frame draws: every item of its draw lists in order
// with all that changes how it looks (pictures by file, texts by their
// characters, positions, colours, clips, the camera) and the output's size.
// Two frames with the same signature put the same pixels on screen, so the
// desktop loop does not draw and present a frame whose signature is already
// on screen. Computing it allocates nothing.
#include <cstdint>
#include <string_view>

#include "render/DrawList.h"

namespace engine::desktop {

class PictureSignature {
 public:
  PictureSignature& Add(const DrawList& list);
  PictureSignature& AddOutput(int width, int height);
  uint64_t value() const { return hash_; }

 private:
  void Bytes(const void* data, size_t size);
  void Float(float f);
  void Vec(Vector2 v) { Float(v.x), Float(v.y); }
  void Int(uint64_t v) { Bytes(&v, sizeof v); }
  void Text(std::string_view s);
  void Col(const Color& c);
  void Quad(const DrawQuad& q);
  void TextItem(const DrawText& t);

  uint64_t hash_ = 14695981039346656037ull;  // FNV-1a
};

}  // namespace engine::desktop
