/*
 * Draws lists of quads and texts through an SDL renderer, picking for each quad the simplest SDL
 * call that can show it. Choose settles on a driver, PrepareWindow sets the GL attributes that
 * driver wants, and Create builds the renderer with its stores of sprite, scratch and text
 * textures. Each frame starts with BeginFrame, which stores the letterbox and output size that
 * drawing, clipping and reading pixels rely on; Draw calls follow, and Present ends it. Textures
 * and SDL's renderer keep their tint, blend mode and clip between calls, so each drawing path sets
 * what it needs.
 */
#include "desktop/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop/PictureLoader.h"
#include "desktop/QuadCopy.h"
#include "desktop/QuadSlices.h"
#include "desktop/QuadTiles.h"
#include "engine/Log.h"
#include "ui/Canvas.h"

namespace engine::desktop {
namespace {

// SDL turns triangles that make an upright rectangle back into a picture copy,
// which at a quarter turn is scaled and turned and so allocates in software:
// a turn by whole quarters is drawn a hair (0.01 degrees) off.
DrawQuad Unsquared(DrawQuad q) {
  // The remainder is 0 for 0, 90, 180 and so on, and fabs makes that hold for negative turns too:
  // 90 becomes 90.01. Quads without a sprite keep their exact angle.
  if (q.sprite && std::fmod(std::fabs(q.rotationDeg), 90.0f) == 0) q.rotationDeg += 0.01f;
  return q;
}

// Clamping comes first so that the result fits a byte; 0.5 gives lround(127.5) = 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool Named(const char* name, const char* wanted) { return name && wanted && SDL_strcasecmp(name, wanted) == 0; }

SDL_Renderer* MakeSoftware(SDL_Window* window, Uint32 sync) {
  // Through SDL's window framebuffer, not a GL texture of it (user hints still win).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL_CreateRenderer takes a driver by its index, so the list is searched for the software one.
  // If none is found, -1 below leaves the search to SDL.
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && Named(info.name, "software"))
      return SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE | sync);
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | sync);
}

SDL_Renderer* MakeSdlRenderer(SDL_Window* window, const RendererOptions& options, const RendererChoice& choice,
                              std::string& warning) {
  const Uint32 sync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (choice.software) return MakeSoftware(window, sync);
  // The driver can be -1 here, when a name was asked for and not found; SDL then picks one itself.
  SDL_Renderer* r = SDL_CreateRenderer(window, choice.driver, SDL_RENDERER_ACCELERATED | sync);
  if (!r) {
    // The error text is taken before the software attempt, which could replace it.
    warning = std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software";
    r = MakeSoftware(window, sync);
  }
  return r;
}

LineAlign LineAlignOf(TextAlign a) {
  switch (a) {
    case TextAlign::UpperCenter: case TextAlign::MiddleCenter: case TextAlign::LowerCenter: return LineAlign::Center;
    case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight: return LineAlign::Right;
    default: return LineAlign::Left;
  }
}

// 0 top, 1 middle, 2 bottom.
int RowOf(TextAlign a) { return static_cast<int>(a) / 3; }

}  // namespace

// The software option beats SDL's driver hint, and with neither the first accelerated driver is
// taken. A hinted name that matches nothing leaves driver at -1 and software false, so that
// MakeSdlRenderer still tries for an accelerated one. With no name wanted and no accelerated
// driver found, the choice is software.
RendererChoice Renderer::Choose(const RendererOptions& options) {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const char* wanted = options.software ? "software" : (hint && *hint ? hint : nullptr);
  RendererChoice choice;
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n && choice.driver < 0; ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name) continue;
    const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) && !Named(info.name, "software");
    if (wanted ? Named(info.name, wanted) : accelerated) {
      choice.driver = i;
      choice.name = info.name;
    }
  }
  if (choice.driver < 0 && wanted) Log::Warning(std::string("no render driver named ") + wanted);
  choice.software = options.software || Named(choice.name.c_str(), "software") || (choice.driver < 0 && !wanted);
  if (choice.software) return choice;
  const std::string& name = choice.name;
  if (name == "opengl" || name == "opengles2" || name == "opengles") choice.windowFlags = SDL_WINDOW_OPENGL;
  else if (name == "metal") choice.windowFlags = SDL_WINDOW_METAL;
  return choice;
}

// GL attributes take effect when a window is created, so this has to run before the window is
// made, with the same choice that is later given to Create.
void Renderer::PrepareWindow(const RendererChoice& choice) {
  // What SDL's GL renderers ask for; a window made otherwise is made again.
  const std::string& name = choice.name;
  if (choice.software) return;
  if (name == "opengl") {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  } else if (name == "opengles2" || name == "opengles") {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, name == "opengles2" ? 2 : 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, name == "opengles2" ? 0 : 1);
  }
}

// Fonts are opened first, so a font failure ends the call before any renderer exists. The warning
// about falling back to software is logged here; the other overload only stores it, and its caller
// has to read warning().
std::unique_ptr<Renderer> Renderer::Create(SDL_Window* window, const RendererOptions& options, std::string& error) {
  auto fonts = std::make_unique<FontSet>();
  if (!fonts->Open(options.fonts, error)) return nullptr;
  std::unique_ptr<Renderer> r = Create(window, options, Choose(options), std::move(fonts), error);
  if (r && !r->warning().empty()) Log::Warning(r->warning());
  return r;
}

std::unique_ptr<Renderer> Renderer::Create(SDL_Window* window, const RendererOptions& options,
                                           const RendererChoice& choice, std::unique_ptr<FontSet> fonts,
                                           std::string& error) {
  // SDL reads this hint when a texture is created, so it is set before there is a renderer to make
  // any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  std::string warning;
  SDL_Renderer* r = MakeSdlRenderer(window, options, choice, warning);
  if (!r) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Renderer> made(new Renderer(r, std::move(fonts), options));
  made->warning_ = std::move(warning);
  return made;
}

// The text cache is built from *fonts_, so fonts_ has to be initialised before texts_. Members are
// initialised in the order the class declares them, not in the order of this list.
Renderer::Renderer(SDL_Renderer* renderer, std::unique_ptr<FontSet> fonts, const RendererOptions& options)
    : renderer_(renderer),
      fonts_(std::move(fonts)),
      sprites_(std::make_unique<SpriteTextures>(renderer)),
      scratch_(std::make_unique<ScratchTextures>(renderer)),
      texts_(std::make_unique<TextCache>(renderer, *fonts_, options.textCacheCapacity)) {
  // Zeroed so that a failed query reads as no name and no flags. The flags describe the renderer
  // SDL made, which may lack the vsync that was asked for.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  description_ = std::string(info.name ? info.name : "?") +
                 ((info.flags & SDL_RENDERER_ACCELERATED) ? " (accelerated" : " (software") +
                 (vsync_ ? ", vsync)" : ")") + ", font " + fonts_->path();
  // Quads without a texture are filled rectangles, which blend by the renderer's mode and not by a
  // texture's; without this their alpha would have no effect.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// SDL_DestroyRenderer also destroys the textures made from it. The stores that hold such textures
// are therefore released first; left to the normal destruction of members, they would go after the
// renderer.
Renderer::~Renderer() {
  texts_.reset();
  scratch_.reset();
  sprites_.reset();
  SDL_DestroyRenderer(renderer_);
}

// Asks for the renderer's output in pixels, which on a high-density display can be larger than the
// window's size. A failed query leaves 0 x 0.
ui::Letterbox Renderer::Fit() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return ui::Canvas::ScaleToWindow(w, h);
}

// Has to run before Draw in each frame: a resized window takes effect only here, when the
// letterbox is measured again. The whole output is cleared to opaque black, and since SetClip
// keeps items inside the canvas area, the bars around it stay black.
void Renderer::BeginFrame() {
  letterbox_ = Fit();
  outputWidth_ = static_cast<int>(letterbox_.window.x);
  outputHeight_ = static_cast<int>(letterbox_.window.y);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  sprites_->BeginFrame();
}

// World items go below canvas items wherever they stand in the list; within a layer, later items
// cover earlier ones. The clip is dropped at the end because SetClip leaves the last item's clip
// in force.
void Renderer::Draw(const DrawList& list) {
  DrawLayer(list, DrawList::Layer::World);
  DrawLayer(list, DrawList::Layer::Canvas);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::DrawLayer(const DrawList& list, DrawList::Layer layer) {
  const PixelMapping mapping = layer == DrawList::Layer::World ? ViewMapping::World(letterbox_, list.camera)
                                                                : ViewMapping::Canvas(letterbox_);
  for (const DrawList::Item& item : list.items) {
    if (item.layer != layer) continue;
    if (item.isText) DrawTextItem(list.texts[item.index], mapping);
    else DrawQuadItem(list.quads[item.index], mapping);
  }
}

void Renderer::DrawQuadItem(const DrawQuad& item, const PixelMapping& mapping) {
  // SetClip comes second because it changes SDL's clip, which the drawing below then uses. An item
  // that is fully transparent or clipped away never asks for a texture.
  if (item.color.a <= 0 || !SetClip(item.clipped, item.clip)) return;
  // The key says which mirroring and turn are already in the raster. Those are taken off the copy
  // q below, or they would be applied twice. A masked quad gets its texture from scratch_ and so
  // has the zero key.
  const RasterKey key = item.mask ? RasterKey{} : RasterKey::For(item, mapping);
  DrawQuad q = item;
  if (RasterKey::DrawsMirrored(q, key)) q.flipX = false;  // the raster is mirrored already
  SDL_Texture* texture = q.mask ? scratch_->Get(*q.mask, q.sprite) : q.sprite ? sprites_->Get(*q.sprite, key) : nullptr;
  if ((q.sprite || q.mask) && !texture) return;  // a picture that cannot be loaded shows nothing
  if (key.turned) {
    // Made turned and mirrored: copied upright at its own size about the quad's centre.
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    q.rotationDeg = 0;
    q.flipX = q.flipY = false;
    // A turned raster need not have the quad's own size, so the size comes from the texture, in
    // units that the mapping turns back into the same pixels: 300 pixels at a scale of 1.5 become
    // 200 units.
    q.size = {static_cast<float>(w) / std::fabs(mapping.scale.x), static_cast<float>(h) / std::fabs(mapping.scale.y)};
  }
  // Copies and filled rectangles are SDL's quickest paths (by far in software);
  // triangles only where they are needed.
  const bool radial = q.fill == FillMethod::Radial360 && q.fillAmount < 1;
  // Slices turns down turned, filled and repeating quads, so those fall through to the later
  // cases. A radial fill of 1 shows the whole picture and needs no triangles. Whatever reaches
  // DrawCopy has no turn left.
  if (texture && QuadSlices::Slices(q)) DrawSlices(q, mapping, texture);
  else if (QuadTiles::Repeats(q) && !radial) DrawTiles(q, mapping, texture);
  else if (radial || q.rotationDeg != 0) DrawMesh(Unsquared(q), mapping, texture);
  else DrawCopy(q, mapping, texture);
  // Quads drawn as triangles get no glow. A turned vector picture does, because its rotationDeg
  // was set to 0 above.
  if (texture && q.glow > 0 && !radial && q.rotationDeg == 0) DrawGlow(q, mapping, texture);
}

// The same copies once more, added to what is drawn: the picture lightens where
// it shows, its shape kept by its alpha.
void Renderer::DrawGlow(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture) {
  DrawQuad glow = q;
  const float strength = Clamp01(q.glow);
  // The strength scales the colour and leaves the alpha alone: white with a glow of 0.25 adds a
  // quarter of the picture's own light. Strengths above 1 are clamped.
  glow.color = {q.color.r * strength, q.color.g * strength, q.color.b * strength, q.color.a};
  glow.glow = 0;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
  if (QuadSlices::Slices(glow)) DrawSlices(glow, mapping, texture);
  else if (QuadTiles::Repeats(glow)) DrawTiles(glow, mapping, texture);
  else DrawCopy(glow, mapping, texture);
  // Later quads may use the same texture, so the additive mode must not outlast this call.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SpriteTextures::SetAlpha(texture, 255);  // an opaque picture goes back to its unblended copy
}

// The tint is state of the texture, or of the renderer for a plain rectangle, and lasts until it
// is set again. An untinted quad therefore has to pass its white through here too.
void Renderer::Tint(SDL_Texture* texture, const Color& color) {
  const SDL_Color c = ToSdl(color);
  if (texture) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SpriteTextures::SetAlpha(texture, c.a);
  } else {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  }
}

void Renderer::DrawCopy(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture) {
  // The size stays 0 x 0 for a plain colour, which lets QuadCopy cut a fill anywhere instead of at
  // whole texels.
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const std::optional<CopyPlan> plan = QuadCopy::Plan(q, mapping, w, h);
  if (!plan) return;
  Tint(texture, q.color);
  SDL_FRect dst{plan->dstPos.x, plan->dstPos.y, plan->dstSize.x, plan->dstSize.y};
  if (!texture) {
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  const SDL_Rect src{plan->srcX, plan->srcY, plan->srcW, plan->srcH};
  // A raster made at this size is copied texel for pixel: SDL's software
  // renderer copies that without a scratch picture, and it stays sharp.
  if (q.sprite && q.sprite->vector && std::fabs(dst.w - static_cast<float>(src.w)) <= 1 &&
      std::fabs(dst.h - static_cast<float>(src.h)) <= 1)
    dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(src.w), static_cast<float>(src.h)};
  // The plain copy where it will do: SDL's turning copy makes scratch pictures.
  if (plan->angle == 0 && !plan->flipX && !plan->flipY) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  // Only mirrored quads get this far: DrawQuadItem sends turned ones to DrawMesh, so the angle is
  // 0 and the pivot has nothing to turn.
  const SDL_FPoint pivot{plan->pivot.x, plan->pivot.y};
  const int flip = (plan->flipX ? SDL_FLIP_HORIZONTAL : 0) | (plan->flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, texture, &src, &dst, plan->angle, &pivot, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::DrawSlices(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // The plan needs the texture's real size, since a vector sprite's raster can be larger or
  // smaller than the sprite's own width and height.
  const std::optional<SlicePlan> plan = QuadSlices::Plan(q, mapping, w, h);
  if (!plan) return;
  Tint(texture, q.color);
  for (int i = 0; i < plan->count; ++i) {
    const SlicePiece& p = plan->pieces[i];
    const SDL_Rect src{p.srcX, p.srcY, p.srcW, p.srcH};
    const SDL_Rect dst{p.dstX, p.dstY, p.dstW, p.dstH};
    SDL_RenderCopy(renderer_, texture, &src, &dst);
  }
}

void Renderer::DrawTiles(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture) {
  const std::optional<TilePlan> plan =
      QuadTiles::Plan(q, mapping, {static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)});
  if (!plan) return;
  Tint(texture, q.color);
  // A raster of one copy's size (rounded up) is copied 1:1 at whole pixels: the
  // copies overlap by under a pixel instead of being scaled.
  int w = 0, h = 0;
  // With a step of 20.4 and a raster 21 wide the difference is 0.6, so copies go 1:1. From origin
  // 0 they start at 0, 20, 40 and 61, each 21 wide, and leave no gap. A raster further off than
  // one pixel is scaled to the step instead.
  const bool exact = texture && q.sprite && q.sprite->vector && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 &&
                     std::fabs(static_cast<float>(w) - plan->step.x) <= 1 && std::fabs(static_cast<float>(h) - plan->step.y) <= 1;
  for (int y = plan->firstY; y < plan->endY; ++y) {
    for (int x = plan->firstX; x < plan->endX; ++x) {
      // Each position is worked out from the copy's index rather than by adding up steps, so
      // rounding errors do not grow along the row.
      SDL_FRect dst{plan->origin.x + static_cast<float>(x) * plan->step.x,
                    plan->origin.y + static_cast<float>(y) * plan->step.y, plan->step.x, plan->step.y};
      if (exact) dst = {std::floor(dst.x), std::floor(dst.y), static_cast<float>(w), static_cast<float>(h)};
      if (texture) SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
      else SDL_RenderFillRectF(renderer_, &dst);
    }
  }
}

// mesh_ and vertices_ are reused from quad to quad to save allocations, so their contents hold
// only until the next call.
void Renderer::DrawMesh(const DrawQuad& q, const PixelMapping& mapping, SDL_Texture* texture) {
  mesh_.Build(q, mapping);
  if (mesh_.indices().empty()) return;
  const SDL_Color color = ToSdl(q.color);
  const auto [uvMin, uvSpan] = TextureArea(texture);
  vertices_.clear();
  for (const MeshVertex& v : mesh_.vertices())
    vertices_.push_back({{v.position.x, v.position.y}, color,
                         {uvMin.x + v.uv.x * uvSpan.x, uvMin.y + v.uv.y * uvSpan.y}});
  if (texture) {
    // The vertices carry the colour; an opaque picture still blends while they are see-through.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    // SetAlpha is given the vertices' alpha for its choice of blending, and the next line puts the
    // texture's own alpha back to full. Applied by both texture and vertices, an alpha of 0.5
    // would show as 0.25.
    SpriteTextures::SetAlpha(texture, color.a);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), mesh_.indices().data(),
                     static_cast<int>(mesh_.indices().size()));
}

// SDL's software triangles read up to a texel beyond the picture's edges, which
// crashes at the end of a large texture; there the picture is sampled a texel
// inside. Accelerated renderers clamp, and get the whole picture.
std::pair<Vector2, Vector2> Renderer::TextureArea(SDL_Texture* texture) const {
  int w = 0, h = 0;
  // With 2 texels or fewer on a side, leaving out one at each end would leave nothing to sample: 1
  // - 2 * 0.5 = 0.
  if (!texture || !software_ || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 2 || h <= 2)
    return {{0, 0}, {1, 1}};
  const Vector2 texel{1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h)};
  // Returned as start and span. For a width of 100, u = 0 becomes 0.01 and u = 1 becomes 0.01 +
  // 0.98 = 0.99.
  return {texel, {1 - 2 * texel.x, 1 - 2 * texel.y}};
}

// Collects what a text's texture depends on, leaving out alpha, so a fading text can keep one
// texture. PictureLoader builds its requests here as well, so that texts rendered ahead match what
// DrawTextItem asks for later.
TextRequest Renderer::RequestFor(const DrawText& t, const PixelMapping& mapping) {
  const float boxWidth = t.rect.size().x * std::fabs(mapping.scale.x);
  TextRequest r;
  // A font size of 24 at a vertical scale of 1.5 gives 36 pixels; tiny texts are held at 1.
  r.pixelSize = std::max(1, static_cast<int>(std::lround(t.fontSize * std::fabs(mapping.scale.y))));
  // A box too narrow for a glyph (a world text's point) breaks no lines.
  r.wrapWidth = t.wrap && boxWidth >= 1 ? static_cast<int>(boxWidth) : 0;
  r.align = LineAlignOf(t.align);
  const SDL_Color c = ToSdl(t.color);
  // Packed as 0xRRGGBB, so pure red is 0xFF0000.
  r.rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
  return r;
}

// Takes over the loader's surfaces, which may be null for files that could not be read. A picture
// that already has its texture is only freed. Each pointer is cleared once handed on, because
// Clear frees whatever is still set and would otherwise free it a second time.
void Renderer::Adopt(PictureLoader& loader) {
  for (PictureLoader::Picture& p : loader.pictures) {
    if (sprites_->Has(*p.sprite, p.key)) SDL_FreeSurface(p.surface);
    else sprites_->Adopt(*p.sprite, p.key, p.surface);
    p.surface = nullptr;
  }
  for (PictureLoader::Text& t : loader.texts) {
    texts_->Adopt(t.text, t.request.pixelSize, t.request.wrapWidth, t.request.align, t.request.rgb, t.surface);
    t.surface = nullptr;
  }
  loader.Clear();
}

// A canvas text's rect is canvas units and a world text's world units: the
// layer's mapping turns either into pixels, and its scale sizes the font.
void Renderer::DrawTextItem(const DrawText& t, const PixelMapping& mapping) {
  if (!t.text || t.text->empty() || t.color.a <= 0 || !SetClip(t.clipped, t.clip)) return;
  const float scale = std::fabs(mapping.scale.y);
  // Rects have y up, so the top left corner on screen is the smallest x with the largest y.
  const Vector2 topLeft = mapping.Map({t.rect.min.x, t.rect.max.y});
  const Vector2 box{t.rect.size().x * std::fabs(mapping.scale.x), t.rect.size().y * scale};
  const TextRequest request = RequestFor(t, mapping);
  const TextCache::Entry* e = texts_->Get(*t.text, request.pixelSize, request.wrapWidth, request.align, request.rgb);
  if (!e || !e->texture) return;
  const LineAlign column = LineAlignOf(t.align);
  // Free space is negative when the text is larger than its box: a text 140 wide in a box of 100
  // gives -40, and centred it starts 20 pixels left of the box, sticking out evenly on both sides.
  const float freeX = box.x - static_cast<float>(e->width), freeY = box.y - static_cast<float>(e->height);
  const float x = topLeft.x + (column == LineAlign::Left ? 0 : column == LineAlign::Center ? freeX / 2 : freeX);
  // RowOf divides the enum's value by 3, so it relies on TextAlign listing three columns per row
  // from the top down.
  const int row = RowOf(t.align);
  const float y = topLeft.y + (row == 0 ? 0 : row == 1 ? freeY / 2 : freeY);
  // Its colour is in the texture; only its alpha is applied here.
  SDL_SetTextureAlphaMod(e->texture, ToSdl(t.color).a);
  // Whole pixels keep the glyphs sharp.
  const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(e->width), static_cast<float>(e->height)};
  SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
}

// Limits drawing to the canvas area, narrowed by the item's clip if it has one. The clip is read
// as canvas units for world items as well. A false result means nothing can show; SDL's clip is
// then unchanged and the caller has to skip the item.
bool Renderer::SetClip(bool clipped, const Rect& clip) {
  // The canvas area first, so nothing spills onto the bars.
  const Vector2 view = letterbox_.canvas * letterbox_.scale;
  float left = letterbox_.offset.x, top = letterbox_.offset.y;
  float right = left + view.x, bottom = top + view.y;
  if (clipped) {
    const Vector2 a = letterbox_.CanvasToWindow({clip.min.x, clip.max.y});
    const Vector2 b = letterbox_.CanvasToWindow({clip.max.x, clip.min.y});
    left = std::max(left, a.x), top = std::max(top, a.y);
    right = std::min(right, b.x), bottom = std::min(bottom, b.y);
  }
  // Rounded outwards so that partly covered pixels are kept: 10.3 to 20.2 becomes x 10 and width
  // 21 - 10 = 11. A clip that misses the canvas area can give a negative width or height, which
  // the next test catches.
  const SDL_Rect r{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                   static_cast<int>(std::ceil(right) - std::floor(left)),
                   static_cast<int>(std::ceil(bottom) - std::floor(top))};
  if (r.w <= 0 || r.h <= 0) return false;
  SDL_RenderSetClipRect(renderer_, &r);
  return true;
}

// SDL treats the back buffer as invalid after presenting, so PixelAt and SaveScreenshot belong
// between Draw and this call.
void Renderer::Present() { SDL_RenderPresent(renderer_); }

std::optional<Color> Renderer::PixelAt(int x, int y) {
  if (x < 0 || y < 0 || x >= outputWidth_ || y >= outputHeight_) return std::nullopt;
  Uint8 rgba[4] = {};
  const SDL_Rect one{x, y, 1, 1};
  // The clip is switched off before reading and stays off. RGBA32 names the order of the bytes in
  // memory, so rgba[0] is red on any machine; the pitch of 4 is one pixel's row.
  if (SDL_RenderSetClipRect(renderer_, nullptr) != 0 ||
      SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0)
    return std::nullopt;
  return Color{rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

bool Renderer::SaveScreenshot(const std::string& path, std::string& error) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, outputWidth_, outputHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
  // Each step runs only if the one before it worked, so the error reported below belongs to the
  // step that failed; SDL_image reports through SDL_GetError too. The surface is freed either way,
  // and SDL_FreeSurface accepts null.
  bool ok = shot && SDL_RenderSetClipRect(renderer_, nullptr) == 0 &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) error = "cannot save the screenshot " + path + ": " + SDL_GetError();
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine::desktop
