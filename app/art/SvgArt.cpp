/*
 * Turns one list entry into SVG text by choosing a drawing for its kind and path. Draw looks up
 * the kind, settles the size and hands a new Svg to Paint, whose branches call the art classes;
 * the entries that need several poses are handled in Draw itself. Most drawings are made in a
 * fixed design size and scaled through Fitted, while tiles, frames and previews work in the
 * picture's own pixels. A group opened on the Svg has to be closed before Text is read.
 */
#include "SvgArt.h"

#include "ArtError.h"
#include "CardArt.h"
#include "DogArt.h"
#include "FrameArt.h"
#include "GearArt.h"
#include "GunArt.h"
#include "PictureKind.h"
#include "PropArt.h"
#include "SceneArt.h"
#include "SymbolArt.h"
#include "TileArt.h"
#include "TradeArt.h"
#include "UiIconArt.h"

namespace art {
namespace {

// The second segment of a path ("物品Icon/手枪/柯基手枪" -> "手枪").
std::string_view Folder(std::string_view path) {
  // Fewer than two slashes give an empty view, so "a/b" has no folder. The result points into path
  // and is valid only as long as path is.
  const std::size_t first = path.find('/');
  if (first == std::string_view::npos) return {};
  const std::size_t second = path.find('/', first + 1);
  return second == std::string_view::npos ? std::string_view{} : path.substr(first + 1, second - first - 1);
}

// Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path is the name.
std::string_view Name(std::string_view path) { return path.substr(path.find_last_of('/') + 1); }

// Draws a fixed design scaled to the picture, with the house outline at width outline.
template <typename Draw>
void Fitted(Svg& svg, float designW, float designH, bool cover, float outline, Draw draw) {
  // The design size sets the coordinates draw may use; the group has to stay open until draw has
  // returned.
  svg.BeginFit(designW, designH, cover);
  Pen pen(svg, outline);
  draw(pen);
  svg.End();
}

}  // namespace

std::string SvgArt::WalkFrame(const std::string& path, int step) { return path + "_走" + std::to_string(step); }

void SvgArt::Icon(Pen& pen, const std::string& path) {
  const std::string_view folder = Folder(path), name = Name(path);
  // Skin icons take the gun family from the name, since such a path may have no second folder;
  // item icons below take it from the folder.
  if (path.starts_with("枪皮Icon/")) return GunArt::Draw(pen, GunArt::OfSkinName(name), GunArt::LookOf(name, true));
  if (path.starts_with("物品Icon/")) {
    if (const auto family = GunArt::OfFolder(folder)) return GunArt::Draw(pen, *family, GunArt::LookOf(name, false));
    if (folder == "头盔") return GearArt::Helmet(pen, name);
    if (folder == "防弹衣") return GearArt::Armour(pen, name);
    if (folder == "子弹") return GearArt::Cartridges(pen, name);
    if (folder == "药品") return GearArt::Healing(pen, name);
    if (folder == "默认") return GearArt::EmptySlot(pen, name);
    if (folder == "刀") return GearArt::Knife(pen);
    // An item folder not matched above still gets a picture, chosen by name alone.
    return TradeArt::Draw(pen, name);
  }
  // DrawIcon reports whether it knew the path; if not, a star in a colour picked from the path
  // stands in.
  if (!UiIconArt::DrawIcon(pen, path)) SymbolArt::Star(pen, ink::Pick(path));
}

void SvgArt::Paint(Svg& svg, const ArtEntry& entry) {
  const std::string& kind = entry.kind;
  const std::string& path = entry.path;
  // These two school paths are tiles whatever their kind says, so they are tested before the kinds
  // that follow.
  if (kind == "wall" || path == "学校/墙壁") return TileArt::Wall(svg, path);
  if (kind == "floor" || path == "学校/教室地板") return TileArt::Floor(svg, path);
  if (kind == "button" || kind == "tab" || kind == "panel" || kind == "frame" || kind == "bar")
    return FrameArt::Draw(svg, kind, path);
  if (kind == "preview") {
    Pen pen(svg, 4);
    return CardArt::Scratch(pen, path);
  }
  // Small objects are contained, so nothing is cut off; the scenes further down pass true and fill
  // the picture, losing edges when its aspect differs from the design's.
  if (kind == "icon") return Fitted(svg, 128, 128, false, 4, [&](Pen& p) { Icon(p, path); });
  if (kind == "badge") return Fitted(svg, 128, 128, false, 5, [&](Pen& p) { UiIconArt::Badge(p, path); });
  if (kind == "symbol") return Fitted(svg, 128, 128, false, 4, [&](Pen& p) { SymbolArt::Draw(p, path); });
  if (kind == "knob") return Fitted(svg, 128, 128, false, 4, [&](Pen& p) { UiIconArt::Knob(p, path); });
  if (kind == "flash") return Fitted(svg, 128, 128, false, 3, [&](Pen& p) { SceneArt::Flash(p, path); });
  if (kind == "joystick") return Fitted(svg, 256, 256, false, 5, [&](Pen& p) { UiIconArt::StickBase(p, path); });
  if (kind == "box") return Fitted(svg, 192, 144, false, 4, [&](Pen& p) { PropArt::Draw(p, path); });
  if (kind == "card") return Fitted(svg, 240, 320, false, 4, [&](Pen& p) { CardArt::Buff(p, path); });
  if (kind == "blade") return Fitted(svg, 64, 192, false, 3, [](Pen& p) { SceneArt::Blade(p); });
  if (kind == "map") return Fitted(svg, 384, 216, true, 3, [&](Pen& p) { SceneArt::Map(p, path); });
  if (kind == "background") return Fitted(svg, 960, 540, true, 4, [&](Pen& p) { SceneArt::Background(p, path); });
  if (kind == "picture") return Fitted(svg, 640, 360, true, 5, [&](Pen& p) { SceneArt::Picture(p, path); });
  if (kind == "bullet") {
    // Each axis has its own scale, so the 64 x 24 design fills the picture even if that stretches
    // it: 128 x 24 gives "scale(2 1)". Four decimals keep 100 / 64 as 1.5625, where the default
    // two would round it.
    svg.Begin("scale(" + Svg::Num(static_cast<float>(svg.width()) / 64, 4) + " " +
              Svg::Num(static_cast<float>(svg.height()) / 24, 4) + ")");
    Pen pen(svg, 2);
    SceneArt::Bullet(pen, path);
    return svg.End();
  }
  // Reached by a kind that PictureKind knows but no branch above draws, so a new kind needs a
  // branch here too.
  throw ArtError(entry.Where() + ": no drawing for the kind \"" + kind + "\"");
}

std::vector<SvgFile> SvgArt::Draw(const ArtEntry& entry) {
  const PictureKind* kind = PictureKind::Find(entry.kind);
  if (!kind) throw ArtError(entry.Where() + ": unknown kind \"" + entry.kind + "\"");
  // Zero means unset, separately for each side: an entry of 200 x 0 keeps its width and takes the
  // kind's height.
  const int width = entry.width ? entry.width : kind->width;
  const int height = entry.height ? entry.height : kind->height;
  // Paint has no branch for "skin", so bodies must not be passed to it.
  if (entry.kind != "skin") {
    Svg svg(width, height);
    Paint(svg, entry);
    return {{entry.path, svg.Text()}};
  }
  std::vector<SvgFile> files;
  const DogLook look = DogArt::LookOf(entry.path);
  // Frame 0 is the body's own picture and the walk frames follow, so the bound is inclusive. Each
  // has its own Svg, while the look is worked out once and shared.
  for (int frame = 0; frame <= DogArt::kWalkFrames; ++frame) {
    Svg svg(width, height);
    Fitted(svg, 256, 256, false, 6, [&](Pen& p) { DogArt::Draw(p, look, frame); });
    files.push_back({frame == 0 ? entry.path : WalkFrame(entry.path, frame), svg.Text()});
  }
  return files;
}

}  // namespace art
