#pragma once
// Draws the frame's draw lists with SDL's renderer: world quads through the
// camera, then the canvas (UI) on top, letterboxed into the output. Sprites
// and texts become textures once and are reused while they stay the same.
#include <cstdint>
#include <memory>
#include <optional>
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

// Which of SDL's render drivers will draw, chosen before the window is made.
struct RendererChoice {
  int driver = -1;              // SDL's index of it; -1 when none was found (SDL then picks)
  std::string name;             // "opengl", "software" ...
  uint32_t windowFlags = 0;     // what it needs of the window (SDL_WINDOW_OPENGL for the GL ones)
  bool software = false;
};

class PictureLoader;

// How a text item is rendered on an output: its keys in the text cache.
struct TextRequest {
  int pixelSize = 1;
  int wrapWidth = 0;
  LineAlign align = LineAlign::Left;
  uint32_t rgb = TextCache::kWhite;  // the text's colour without alpha, rendered into it
};

class Renderer {
 public:
  static TextRequest RequestFor(const DrawText& t, const PixelMapping& mapping);
  // The driver named by SDL_RENDER_DRIVER when set, SDL's software renderer
  // when asked for, else SDL's first accelerated one. Needs no video yet.
  static RendererChoice Choose(const RendererOptions& options);
  // Sets the GL context attributes that the chosen GL driver asks for, so that
  // the window made with choice.windowFlags is the final one (SDL makes a
  // window again for a GL renderer when they differ). Call once video started,
  // before the window is made.
  static void PrepareWindow(const RendererChoice& choice);
  // The chosen renderer, or the software one when that fails (warning() says
  // why; nothing is logged), drawing texts with fonts (opened); nullptr with
  // error set when neither works. SDL's
  // software renderer puts its pictures on the window itself (X11's shared
  // memory images), not through a GL texture, so it needs no GL at all.
  static std::unique_ptr<Renderer> Create(SDL_Window* window, const RendererOptions& options,
                                          const RendererChoice& choice, std::unique_ptr<FontSet> fonts,
                                          std::string& error);
  // The same for a window made already, opening options.fonts, and logging the
  // warning; nullptr with error set also when no font can be opened.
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
  // Makes textures of what loader decoded (the pictures and texts of a frame to come).
  void Adopt(PictureLoader& loader);
  // The colour of one output pixel drawn since BeginFrame (none outside the
  // output), for checks of what a frame shows; call before Present.
  std::optional<Color> PixelAt(int x, int y);
  // The picture drawn since BeginFrame, as a PNG; call before Present.
  bool SaveScreenshot(const std::string& path, std::string& error);

  const ui::Letterbox& letterbox() const { return letterbox_; }
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  TextCache& texts() { return *texts_; }
  SpriteTextures& sprites() { return *sprites_; }
  ScratchTextures& scratchCovers() { return *scratch_; }
  const std::string& description() const { return description_; }
  // Why the chosen renderer could not be made (it then draws in software); empty when it was.
  const std::string& warning() const { return warning_; }
  void AddWarning(const std::string& w) { warning_ = warning_.empty() ? w : w + "; " + warning_; }
  bool vsync() const { return vsync_; }

 private:
  Renderer(SDL_Renderer* renderer, std::unique_ptr<FontSet> fonts, const RendererOptions& options);
  void DrawLayer(const DrawList& list, DrawList::Layer layer);
  void DrawQuadItem(const DrawQuad& q, const PixelMapping& mapping);
  void DrawCopy(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture);
  void DrawSlices(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture);
  void DrawGlow(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture);
  // Sets the colour a texture (or, without one, a filled rectangle) is drawn in.
  void Tint(SDL_Texture* texture, const Color& color);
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
  std::string warning_;
  bool vsync_ = false;
  bool software_ = false;
};

}  // namespace engine::desktop
