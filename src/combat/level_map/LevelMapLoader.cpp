/*
 * Turns a Tiled JSON document into a LevelMap in world units, where one tile is one unit and y
 * grows upwards. Load fetches the JSON; Parse makes a loader for that one document, whose map_ is
 * filled by the header, the map properties and the object layers in turn, then checked as a whole.
 * The order matters: coordinates are converted with the tile size and map height from the header,
 * and the closing checks compare properties with layers. The sets of object ids and layer names
 * last for the whole read, so both stay unique across layers. A fault in a nested reader unwinds
 * to Parse, which logs it and returns none.
 */
#include "combat/level_map/LevelMapLoader.h"

#include <map>

#include "engine/Log.h"
#include "resources/Resources.h"

namespace {

// Points and areas may touch the map's edge but not leave it (rounding aside).
constexpr float kEdgeSlack = 1e-4f;
// A Version1 level spawns two containers of each of the five kinds.
constexpr size_t kVersion1Boxes = 10;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Tiled marks a shape by an extra key and leaves a plain rectangle unmarked, so "rectangle" is
// what remains when no test matches: an object with only x, y, width and height ends there, one
// with a "gid" is a "tile".
std::string_view ShapeOf(const TmjFields& object) {
  if (object.Flag("point", false)) return "point";
  if (object.Flag("ellipse", false)) return "ellipse";
  if (object.Has("polygon")) return "polygon";
  if (object.Has("polyline")) return "polyline";
  if (object.Has("text")) return "text";
  if (object.Has("gid")) return "tile";
  return "rectangle";
}

void RequireShape(const TmjFields& object, std::string_view shape) {
  const std::string_view actual = ShapeOf(object);
  if (actual != shape)
    object.Fail("must be a " + std::string(shape) + " object, not: " + std::string(actual));
}

// The caller reads the type and passes it in, because an absent "type" key has a meaning of its
// own (a string) that the caller supplies as the default.
void RequireType(const TmjFields& property, const std::string& type, std::string_view expected) {
  if (type != expected) property.Fail("type", "must be " + Quoted(expected) + ", not " + Quoted(type));
}

template <class E>
E ParseMember(const TmjFields& property, std::optional<E> (*parse)(std::string_view), std::string_view enumName) {
  const std::string text = property.Text("value");
  // parse gives none for a text that names no member. The dereference below relies on Fail leaving
  // by exception.
  const std::optional<E> value = parse(text);
  if (!value) property.Fail("value", Quoted(text) + " is no " + std::string(enumName) + " member");
  return *value;
}

// Zero is refused along with negatives: the tile width read through here later divides the
// coordinates in ToWorld.
int Positive(const TmjFields& fields, std::string_view key) {
  const int value = fields.Int(key);
  if (value <= 0) fields.Fail(key, "must be positive");
  return value;
}

// Zero must pass here, since a town map is required to set enemyInsNum to 0.
int NonNegative(const TmjFields& property) {
  const int value = property.Int("value");
  if (value < 0) property.Fail("value", "must not be negative");
  return value;
}

// The value of the object property name, which must be of the given Tiled
// type, or none when the object has no such property.
std::optional<int> IntProperty(const TmjFields& object, std::string_view name, std::string_view type) {
  const nlohmann::json& list = object.List("properties");
  for (size_t i = 0; i < list.size(); ++i) {
    // The entry is labelled by its index until its name is known, so a fault in the name itself
    // can still be located; after the match the label switches to the name.
    const TmjFields entry = object.Element("properties", i, object.label() + ", property #" + std::to_string(i));
    if (entry.Text("name") != name) continue;
    const TmjFields property = entry.Relabel(object.label() + ", property " + Quoted(name));
    // Tiled may leave "type" out for a string property, hence the default. An untyped property
    // therefore fails here when an int or an object is wanted.
    RequireType(property, property.Text("type", "string"), type);
    return property.Int("value");
  }
  // None means only that the property is absent; a wrong type has already failed. The caller
  // decides whether absence is a fault and words the message.
  return std::nullopt;
}

// The text of the object property name, or none when the object has none.
std::optional<std::string> TextProperty(const TmjFields& object, std::string_view name) {
  const nlohmann::json& list = object.List("properties");
  for (size_t i = 0; i < list.size(); ++i) {
    const TmjFields entry = object.Element("properties", i, object.label() + ", property #" + std::to_string(i));
    if (entry.Text("name") != name) continue;
    const TmjFields property = entry.Relabel(object.label() + ", property " + Quoted(name));
    // With the "string" default an untyped property passes, while a number or a file property of
    // the same name is a fault rather than being converted.
    RequireType(property, property.Text("type", "string"), "string");
    return property.Text("value");
  }
  return std::nullopt;
}

// The id an object property of type "object" refers to.
std::optional<int> ObjectReference(const TmjFields& object, std::string_view name) {
  // Tiled stores an object reference as the integer id of its target, so the int reader serves
  // with another type name. Whether that id exists is for the caller to find out.
  return IntProperty(object, name, "object");
}

// A required int object property of at least min.
int RequiredInt(const TmjFields& object, std::string_view name, int min, std::string_view meaning) {
  // meaning goes only into the message for a missing property, to tell the map's editor what the
  // number is for.
  const std::optional<int> value = IntProperty(object, name, "int");
  if (!value) object.Fail("needs an int object property " + Quoted(name) + " (" + std::string(meaning) + ")");
  // min itself is allowed: with min 1 a maxHp of 0 fails, with min 0 a rewardNum of 0 passes.
  if (*value < min)
    object.Fail("its property " + Quoted(name) + " is " + std::to_string(*value) + "; it must be at least " +
                std::to_string(min));
  return *value;
}

}  // namespace

std::string LevelMapLoader::PathOf(MapName name) { return "levels/" + std::string(MapNameText(name)) + ".tmj"; }

std::optional<LevelMap> LevelMapLoader::Load(MapName name) {
  const std::string file = PathOf(name);
  std::string fault;
  const std::optional<nlohmann::json> doc = engine::Resources::LoadJson(file, fault);
  // A file that cannot be read or parsed as JSON is logged here; faults in its contents are logged
  // by Parse. The caller sees none in both cases.
  if (!doc) {
    engine::Log::Error("Level map " + file + ": cannot be read: " + fault);
    return std::nullopt;
  }
  return Parse(*doc, file, name);
}

std::optional<LevelMap> LevelMapLoader::Parse(const nlohmann::json& doc, const std::string& file, MapName name) {
  try {
    // A fresh loader for each call, so ids, layer names and half-read values of one map never
    // reach the next.
    LevelMapLoader loader(file, name);
    loader.Read(doc);
    // The member is moved out explicitly, as a return statement would otherwise copy it; the
    // loader ends here anyway.
    return std::move(loader.map_);
  } catch (const MapFault& fault) {
    // A MapFault carries the place as well as the text. The handler below takes other exceptions,
    // such as those of the JSON library, which have only their text.
    engine::Log::Error("Level map " + file + ": " + fault.where + ": " + fault.what);
  } catch (const std::exception& e) {
    engine::Log::Error("Level map " + file + ": " + e.what());
  }
  return std::nullopt;
}

// The name is set before reading starts because ReadPortals compares each portal's target with it.
LevelMapLoader::LevelMapLoader(const std::string& file, MapName name) {
  map_.thisMapName = name;
  map_.file = file;
}

void LevelMapLoader::Read(const nlohmann::json& doc) {
  const TmjFields root(doc, "map", "");
  ReadHeader(root);
  ReadProperties(root);
  ReadLayers(root);
  CheckPlayable(root);
}

void LevelMapLoader::ReadHeader(const TmjFields& root) {
  if (root.Text("type") != "map") root.Fail("type", "must be \"map\": this is no Tiled map");
  if (root.Text("orientation") != "orthogonal") root.Fail("orientation", "must be \"orthogonal\"");
  if (root.Flag("infinite", false)) root.Fail("infinite", "an infinite map has no fixed size; make it finite");
  const int width = Positive(root, "width"), height = Positive(root, "height");
  const int tileWidth = Positive(root, "tilewidth");
  // tile_ is one divisor for both axes, so tiles that are not square would stretch the map in one
  // direction.
  if (root.Int("tileheight") != tileWidth)
    root.Fail("tileheight", "must equal tilewidth: a tile is one world unit each way");
  tile_ = tileWidth;
  // The size is counted in tiles, which are world units: a map 40 tiles wide with 32-pixel tiles
  // gets size.x 40, not 1280.
  map_.size = {static_cast<float>(width), static_cast<float>(height)};
}

void LevelMapLoader::ReadProperties(const TmjFields& root) {
  std::set<std::string> seen;
  const nlohmann::json& list = root.List("properties");
  for (size_t i = 0; i < list.size(); ++i)
    ReadProperty(root.Element("properties", i, "map property #" + std::to_string(i)), seen);
  // Checked after the loop because properties may come in any order. fullScore is not in this
  // list: only a ChickenZone map must have it, and CheckPlayable sees to that.
  for (const char* required : {"thisMapType", "thisVersion", "enemyInsNum"})
    if (!seen.contains(required)) root.Fail("properties", "the map property " + Quoted(required) + " is missing");
}

void LevelMapLoader::ReadProperty(const TmjFields& entry, std::set<std::string>& seen) {
  const std::string name = entry.Text("name");
  const TmjFields property = entry.Relabel("map property " + Quoted(name));
  if (name.empty()) property.Fail("name", "must not be empty");
  // insert reports false when the name is already there, so a second value stops the read instead
  // of overwriting the first.
  if (!seen.insert(name).second) property.Fail("is set twice");
  const std::string type = property.Text("type", "string");
  if (name == "thisMapType") {
    RequireType(property, type, "string");
    map_.thisMapType = ParseMember(property, &ParseMapType, "MapType");
  } else if (name == "thisVersion") {
    RequireType(property, type, "string");
    map_.thisVersion = ParseMember(property, &ParseLevelVersion, "LevelVersion");
  } else if (name == "enemyInsNum" || name == "fullScore") {
    // Both names share the type and the range; the conditional below only picks the field that
    // receives the value.
    RequireType(property, type, "int");
    (name == "enemyInsNum" ? map_.enemyInsNum : map_.fullScore) = NonNegative(property);
  } else if (type == "int") {
    // Other numeric names are kept under their own name instead of being refused; this is how
    // settings such as roundNum or EnemyHP get in. A misspelt one is stored too, and is noticed
    // only if a later check misses the right name.
    map_.values[name] = property.Int("value");
  } else if (type == "float") {
    map_.values[name] = property.Number("value");
  } else if (type == "bool") {
    // values holds numbers, so a flag is kept as 1 or 0.
    map_.values[name] = property.Flag("value", false) ? 1 : 0;
  } else {
    // A string under an unknown name cannot be stored as a number, so a slip such as "thisMaptype"
    // stops here.
    property.Fail("type", Quoted(type) + " is not read from a map property; use int, float or bool");
  }
}

void LevelMapLoader::ReadLayers(const TmjFields& root) {
  const nlohmann::json& list = root.List("layers");
  for (size_t i = 0; i < list.size(); ++i) {
    const TmjFields entry = root.Element("layers", i, "layer #" + std::to_string(i));
    // As with properties, the index label serves only until the name has been read; later messages
    // use the name.
    const TmjFields layer = entry.Relabel("layer " + Quoted(entry.Text("name")));
    const std::string type = layer.Text("type");
    if (type == "tilelayer" || type == "imagelayer") continue;  // pictures only; nothing to read
    // Skipping a group like a picture layer would silently drop the object layers inside it.
    if (type == "group") layer.Fail("group layers are not read; move its layers to the top level");
    if (type != "objectgroup") layer.Fail("type", Quoted(type) + " is no Tiled layer type");
    ReadObjectLayer(layer);
  }
}

void LevelMapLoader::ReadObjectLayer(const TmjFields& layer) {
  const std::string name = layer.Text("name");
  // Two layers of one name would be merged in the lists, and a second OriginalPointer would
  // replace the first. ReadLeavePoints also counts on being run once, with leavePoints still
  // empty.
  if (!layerNames_.insert(name).second) layer.Fail("there are two layers of this name");
  // Tiled keeps a layer's offset apart from its objects' coordinates, and ReadPoint and ReadRect
  // do not add it. With an offset of 32 pixels, objects would land one 32-pixel tile away from
  // where the editor shows them.
  if (layer.Number("offsetx", 0) != 0 || layer.Number("offsety", 0) != 0)
    layer.Fail("the layer is offset; set its offset back to 0, 0");
  // Layers with a format of their own are sent to their readers first; what is left below is
  // walls, the single start point and plain lists of points.
  if (name == level_scene::kLeavePoints) return ReadLeavePoints(layer);
  if (name == level_scene::kSchoolObjects) return ReadSchoolObjects(layer);
  if (name == level_scene::kSchoolShops) return ReadAreas(layer, map_.schoolShops);
  if (name == level_scene::kSchoolExits) return ReadAreas(layer, map_.schoolExits);
  if (name == level_scene::kCultivateDoors) return ReadPortals(layer);
  const size_t count = layer.List("objects").size();
  if (name == level_scene::kWalls) {
    for (size_t i = 0; i < count; ++i) {
      const TmjFields object = ObjectAt(layer, i);
      map_.walls.push_back({object.Int("id"), ReadRect(object)});
    }
    return;
  }
  // The plain point layers differ only in the list they fill, so a table from name to list
  // replaces a branch for each.
  const std::map<std::string_view, std::vector<MapPoint>*> pointLayers = {
      {level_scene::kEnemyPoints, &map_.enemyPoints},
      {level_scene::kBoxPoints, &map_.boxPoints},
      {level_scene::kOriginalPoints, &map_.originalPoints},
      {level_scene::kVedioPoints, &map_.vedioPoints},
  };
  if (name == level_scene::kOriginalPointer) {
    // An empty layer is accepted and leaves originalPointer unset, just as if the layer were
    // absent; CheckPlayable then judges whether the map can do without it.
    if (count > 1) layer.Fail("holds " + std::to_string(count) + " objects; the preset start point is one point");
    if (count == 1) map_.originalPointer = ReadPoint(ObjectAt(layer, 0));
    return;
  }
  const auto target = pointLayers.find(name);
  // An unknown name is a fault, not something to skip: a layer called "EnemyPoint" would otherwise
  // lose its points without a word.
  if (target == pointLayers.end())
    layer.Fail("name", "is no layer the game reads (Walls, EnemyPoints, BoxPoints, OriginalPoints, "
                       "OriginalPointer, LeavePoints, VedioPoints, SchoolObjects, SchoolShops, SchoolExits, "
                       "CultivateDoors)");
  for (size_t i = 0; i < count; ++i) target->second->push_back(ReadPoint(ObjectAt(layer, i)));
}

// Rectangles are the extraction areas; each names, in its object property
// "progress", the point object of the same layer where its display goes.
void LevelMapLoader::ReadLeavePoints(const TmjFields& layer) {
  // Two passes are needed because an area may stand before its point in the object list. The first
  // collects points by id and areas in order; the second joins them. progressOf, areas and
  // map_.leavePoints share one index, so the three must grow together.
  std::map<int, engine::Vector2> progressPoints;
  std::vector<int> progressOf;
  std::vector<TmjFields> areas;
  for (size_t i = 0; i < layer.List("objects").size(); ++i) {
    TmjFields object = ObjectAt(layer, i);
    if (ShapeOf(object) == "point") {
      progressPoints[object.Int("id")] = ReadPoint(object).position;
      continue;
    }
    // progressPosition stays at its default until the second pass fills it in.
    MapLeavePoint leave{object.Int("id"), object.Text("name", ""), ReadRect(object), {}};
    const std::optional<int> progress = ObjectReference(object, "progress");
    if (!progress) object.Fail("an extraction area needs an object property \"progress\" naming its progress point");
    map_.leavePoints.push_back(leave);
    progressOf.push_back(*progress);
    // The object's fields are kept so that a failed join can still name the area it concerns.
    areas.push_back(std::move(object));
  }
  for (size_t i = 0; i < areas.size(); ++i) {
    const auto point = progressPoints.find(progressOf[i]);
    if (point == progressPoints.end())
      areas[i].Fail("its \"progress\" names object " + std::to_string(progressOf[i]) +
                    ", which is no point of this layer or belongs to another area");
    map_.leavePoints[i].progressPosition = point->second;
    // Removing a used point enforces one area per point. With points 7 and 8, two areas that both
    // name 7 fail at the second area; a single area naming 7 leaves 8 over, which fails below.
    progressPoints.erase(point);
  }
  if (!progressPoints.empty())
    layer.Fail("point object " + std::to_string(progressPoints.begin()->first) +
               " is the progress point of no extraction area");
}

// Rectangles named by their kind, each with its HP and its silver coins.
void LevelMapLoader::ReadSchoolObjects(const TmjFields& layer) {
  for (size_t i = 0; i < layer.List("objects").size(); ++i) {
    const TmjFields object = ObjectAt(layer, i);
    MapSchoolObject school{object.Int("id"), object.Text("name", ""), ReadRect(object), 0, 0};
    // Here the name is data, the kind of object, so unlike in the area layers it may not be left
    // empty.
    if (school.kind.empty()) object.Fail("name", "a school object needs a name: what it is (its picture)");
    school.maxHp = RequiredInt(object, "maxHp", 1, "the damage it takes");
    school.rewardNum = RequiredInt(object, "rewardNum", 0, "the silver coins it gives");
    map_.schoolObjects.push_back(std::move(school));
  }
}

// out is the list of the map to append to, which lets shops and exits share one reader. An empty
// name is allowed.
void LevelMapLoader::ReadAreas(const TmjFields& layer, std::vector<MapArea>& out) {
  for (size_t i = 0; i < layer.List("objects").size(); ++i) {
    const TmjFields object = ObjectAt(layer, i);
    out.push_back({object.Int("id"), object.Text("name", ""), ReadRect(object)});
  }
}

// Rectangles, each naming in its text property "targetZone" the map it leads to.
void LevelMapLoader::ReadPortals(const TmjFields& layer) {
  for (size_t i = 0; i < layer.List("objects").size(); ++i) {
    const TmjFields object = ObjectAt(layer, i);
    MapPortal portal{object.Int("id"), object.Text("name", ""), ReadRect(object), {}};
    const std::optional<std::string> target = TextProperty(object, "targetZone");
    if (!target) object.Fail("a portal needs a text object property \"targetZone\" naming the map it leads to");
    const std::optional<CultivateMapName> zone = ParseCultivateMapName(*target);
    if (!zone) object.Fail("its \"targetZone\" " + Quoted(*target) + " is no CultivateMapName member");
    // The two enums are different types, so the maps are compared by the text of their names.
    if (CultivateMapNameText(*zone) == MapNameText(map_.thisMapName))
      object.Fail("its \"targetZone\" is the map it stands on");
    portal.targetZone = *zone;
    map_.cultivateDoors.push_back(std::move(portal));
  }
}

// A whole-number map setting of at least min that a flying-sword map needs.
int LevelMapLoader::CultivateSetting(const TmjFields& root, std::string_view name, int min) const {
  const std::optional<double> value = map_.Value(name);
  if (!value) root.Fail("properties", "a CultivateZone map needs an int map property " + Quoted(name));
  // The cast drops the fraction, so 2.5 becomes 2 and differs from the value, while a float
  // property holding 3.0 passes as 3.
  if (*value != static_cast<int>(*value) || *value < min)
    root.Fail("properties", "the map property " + Quoted(name) + " must be a whole number of at least " +
                                std::to_string(min));
  return static_cast<int>(*value);
}

// A flying-sword map is the town (no rounds: portals and no monsters) or a
// match of rounds, each of enemyInsNum monsters made of the map's values.
void LevelMapLoader::CheckCultivate(const TmjFields& root) const {
  if (map_.thisMapType != MapType::CultivateZone) {
    if (!map_.cultivateDoors.empty()) root.Fail("layers", "CultivateDoors belong to CultivateZone maps only");
    return;
  }
  // roundNum 0 alone makes a map a town; it returns before the monster settings, which a town need
  // not have.
  if (CultivateSetting(root, "roundNum", 0) == 0) {
    if (map_.cultivateDoors.empty()) root.Fail("layers", "a town (roundNum 0) needs a portal (layer CultivateDoors)");
    if (map_.enemyInsNum != 0) root.Fail("properties", "a town (roundNum 0) has no monsters: set enemyInsNum to 0");
    return;
  }
  // These three calls are made for their checks alone; the values remain in the map.
  CultivateSetting(root, "EnemyHP", 1);
  CultivateSetting(root, "EnemyAtk", 0);
  CultivateSetting(root, "EnemyDefense", 0);
  if (map_.enemyInsNum < 1) root.Fail("properties", "a round needs monsters: enemyInsNum must be at least 1");
  // enemyInsNum is at least 1 by now, so the cast to an unsigned type keeps its value. Six
  // monsters pass with six points and fail with five.
  if (map_.enemyPoints.size() < static_cast<size_t>(map_.enemyInsNum))
    root.Fail("layers", "a round spawns " + std::to_string(map_.enemyInsNum) + " monsters but EnemyPoints holds only " +
                            std::to_string(map_.enemyPoints.size()) + " points");
}

// A classroom starts the player at its preset start point and is left through
// a door; its school layers belong to no other mode.
void LevelMapLoader::CheckClassroom(const TmjFields& root) const {
  const bool school = map_.thisMapType == MapType::SchoolZone;
  const bool hasSchoolLayers = !map_.schoolObjects.empty() || !map_.schoolShops.empty() || !map_.schoolExits.empty();
  if (!school) {
    // School layers elsewhere are refused rather than ignored, as the scene builder makes their
    // objects for SchoolZone maps only.
    if (hasSchoolLayers)
      root.Fail("layers", "SchoolObjects, SchoolShops and SchoolExits belong to SchoolZone maps only");
    return;
  }
  // Stricter than the general start check in CheckPlayable, which has already accepted either kind
  // of start layer.
  if (!map_.originalPointer)
    root.Fail("layers", "a SchoolZone map starts the player at its preset start point: add layer OriginalPointer");
  if (!map_.originalPoints.empty())
    root.Fail("layers", "a SchoolZone map does not read OriginalPoints; use OriginalPointer only");
  if (map_.schoolExits.empty()) root.Fail("layers", "a SchoolZone map needs an exit door (layer SchoolExits)");
}

// What the level controllers rely on: a place for the player, a way to win,
// and enough points for what a Version1 map spawns.
void LevelMapLoader::CheckPlayable(const TmjFields& root) const {
  const MapType type = map_.thisMapType;
  if (map_.originalPoints.empty() && !map_.originalPointer)
    root.Fail("layers", "the map has no start point (layer OriginalPoints or OriginalPointer)");
  if (type == MapType::ChickenZone && map_.fullScore < 1)
    root.Fail("properties", "a ChickenZone map needs a map property \"fullScore\" of at least 1");
  if ((type == MapType::DarkZone || type == MapType::RougeZone) && map_.leavePoints.empty())
    root.Fail("layers", "a " + std::string(MapTypeName(type)) + " map needs at least one extraction area (layer LeavePoints)");
  if (type != MapType::RougeZone && !map_.vedioPoints.empty())
    root.Fail("layers", "VedioPoints (escort pickups) belong to RougeZone maps only");
  CheckClassroom(root);
  CheckCultivate(root);
  // Other modes are done here. CheckCultivate has already compared monsters with points for the
  // flying-sword maps, so the counts below concern only these three modes.
  const bool spawnsBoxes = type == MapType::DarkZone || type == MapType::ChickenZone || type == MapType::RougeZone;
  if (!spawnsBoxes || map_.thisVersion != LevelVersion::Version1) return;
  if (map_.boxPoints.size() < kVersion1Boxes)
    root.Fail("layers", "a Version1 map spawns " + std::to_string(kVersion1Boxes) + " containers but has " +
                            std::to_string(map_.boxPoints.size()) + " points in BoxPoints");
  // NonNegative has kept enemyInsNum from being below 0, so the cast cannot turn it into a huge
  // count. With 0 monsters an empty EnemyPoints layer passes.
  if (map_.enemyPoints.size() < static_cast<size_t>(map_.enemyInsNum))
    root.Fail("layers", "enemyInsNum is " + std::to_string(map_.enemyInsNum) + " but EnemyPoints holds only " +
                            std::to_string(map_.enemyPoints.size()) + " points");
}

// Call this once for each object: it records the id, so a second call for the same object would be
// reported as a duplicate.
TmjFields LevelMapLoader::ObjectAt(const TmjFields& layer, size_t index) {
  const TmjFields entry = layer.Element("objects", index, layer.label() + ", object #" + std::to_string(index));
  const int id = entry.Int("id");
  const TmjFields object = entry.Relabel(layer.label() + ", object " + std::to_string(id));
  // The set belongs to the loader, not to the layer, so the same id in two layers is a fault as
  // well.
  if (!objectIds_.insert(id).second) object.Fail("id", "another object has the same id");
  return object;
}

MapPoint LevelMapLoader::ReadPoint(const TmjFields& object) const {
  RequireShape(object, "point");
  const engine::Vector2 p = ToWorld(object.Number("x"), object.Number("y"));
  // A point is its own lower and upper corner, so one bounds check serves points and rectangles.
  CheckOnMap(object, p, p);
  return {object.Int("id"), object.Text("name", ""), p};
}

MapRect LevelMapLoader::ReadRect(const TmjFields& object) const {
  RequireShape(object, "rectangle");
  // A turned rectangle cannot be held as a centre and a size alone, which is all a MapRect gets
  // here.
  if (object.Number("rotation", 0) != 0) object.Fail("rotation", "must be 0: walls and areas are axis-aligned");
  const double x = object.Number("x"), y = object.Number("y");
  const double w = object.Number("width"), h = object.Number("height");
  if (w <= 0) object.Fail("width", "must be positive");
  if (h <= 0) object.Fail("height", "must be positive");
  // Tiled's (x, y) is the top left corner; in the world it is the upper edge.
  const engine::Vector2 lo = ToWorld(x, y + h), hi = ToWorld(x + w, y);
  CheckOnMap(object, lo, hi);
  // On a map 20 tiles high with 32-pixel tiles, x 64, y 96, width 128 and height 32 give lo (2,
  // 16) and hi (6, 17), so the centre is (4, 16.5) and the size (4, 1).
  return {(lo + hi) / 2, hi - lo};
}

// Tiled measures y downwards from the top edge, the world upwards from the bottom, hence the
// subtraction from the map's height. With 32-pixel tiles and height 20, pixel (64, 96) becomes (2,
// 17). The division is done in double and narrowed last.
engine::Vector2 LevelMapLoader::ToWorld(double px, double py) const {
  return {static_cast<float>(px / tile_), static_cast<float>(map_.size.y - py / tile_)};
}

// lo must be the lower left and hi the upper right corner, since each is tested only against its
// own two edges.
void LevelMapLoader::CheckOnMap(const TmjFields& object, engine::Vector2 lo, engine::Vector2 hi) const {
  if (lo.x < -kEdgeSlack || lo.y < -kEdgeSlack || hi.x > map_.size.x + kEdgeSlack || hi.y > map_.size.y + kEdgeSlack)
    object.Fail("lies outside the map");
}
