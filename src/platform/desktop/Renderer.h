#pragma once
// Draws the frame's draw lists with SDL's renderer: world quads through the
// camera, then the canvas (UI) on top, letterboxed into the output. Sprites
// and texts become textures once and are reused while they stay the same.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/FontSet.h"
#include "desktop/QuadMesh.h"
#include "desktop/ScratchTextures.h"
#include "desktop/SpriteTextures.h"
#include "desktop/TextCache.h"
#include "desktop/ViewMapping.h"
#include "render/DrawList.h"
#include "ui/Letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine::desktop {

struct RendererOptions {
  bool software = false;  // SDL's software renderer even where an accelerated one exists
  bool vsync = true;
  std::vector<std::string> fonts = FontSet::DefaultCandidates();
  size_t textCacheCapacity = TextCache::kDefaultCapacity;
};

class Renderer {
 public:
  // An accelerated renderer, or the software one when that fails or is asked
  // for; nullptr with error set when neither works or no font can be opened.
  static std::unique_ptr<Renderer> Create(SDL_Window* window, const RendererOptions& options, std::string& error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to black and fits the canvas to the current output size.
  void BeginFrame();
  // The canvas fitted to the output as it is now (the window may have changed since BeginFrame).
  ui::Letterbox Fit() const;
  // World items first (through the list's camera), then canvas items, each in list order.
  void Draw(const DrawList& list);
  void Present();
  // The picture drawn since BeginFrame, as a PNG; call before Present.
  bool SaveScreenshot(const std::string& path, std::string& error);

  const ui::Letterbox& letterbox() const { return letterbox_; }
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  TextCache& texts() { return *texts_; }
  SpriteTextures& sprites() { return *sprites_; }
  ScratchTextures& scratchCovers() { return *scratch_; }
  const std::string& description() const { return description_; }
  bool vsync() const { return vsync_; }

 private:
  Renderer(SDL_Renderer* renderer, std::unique_ptr<FontSet> fonts, const RendererOptions& options);
  void DrawLayer(const DrawList& list, DrawList::Layer layer);
  void DrawQuadItem(const DrawQuad& q, const PixelMapping& mapping);
  void DrawCopy(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture);
  void DrawMesh(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture);
  void DrawTiles(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture);
  void DrawTextItem(const DrawText& t, const PixelMapping& mapping);
  // Where a texture is sampled: the first texture coordinate and the span.
  std::pair<Vector2, Vector2> TextureArea(SDL_Texture* texture) const;
  // The canvas area, narrowed to clip when clipped is set; false when nothing is left.
  bool SetClip(bool clipped, const Rect& clip);

  SDL_Renderer* renderer_;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<SpriteTextures> sprites_;
  std::unique_ptr<ScratchTextures> scratch_;
  std::unique_ptr<TextCache> texts_;
  ui::Letterbox letterbox_;
  int outputWidth_ = 0, outputHeight_ = 0;
  QuadMesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  std::string description_;
  bool vsync_ = false;
  bool software_ = false;
};

}  // namespace engine::desktop
