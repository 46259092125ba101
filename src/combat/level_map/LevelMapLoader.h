#pragma once
// Reads a level map from its Tiled file (orthogonal map, object layers) into a
// LevelMap, checking as it goes. The first fault stops the read: one log error
// names the file, the place (layer, object id, JSON path) and the fault, and
// no map is returned. Nothing is thrown out of Load or Parse.
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/level_map/LevelMap.h"
#include "combat/level_map/TmjFields.h"

class LevelMapLoader {
 public:
  // The resource path of a map: "levels/Frontier.tmj".
  static std::string PathOf(MapName name);
  static std::optional<LevelMap> Load(MapName name);
  // A map document already read; file names it in messages.
  static std::optional<LevelMap> Parse(const nlohmann::json& doc, const std::string& file, MapName name);

 private:
  LevelMapLoader(const std::string& file, MapName name);

  void Read(const nlohmann::json& doc);
  void ReadHeader(const TmjFields& root);
  void ReadProperties(const TmjFields& root);
  void ReadProperty(const TmjFields& property, std::set<std::string>& seen);
  void ReadLayers(const TmjFields& root);
  void ReadObjectLayer(const TmjFields& layer);
  void ReadLeavePoints(const TmjFields& layer);
  void ReadSchoolObjects(const TmjFields& layer);
  void ReadAreas(const TmjFields& layer, std::vector<MapArea>& out);
  void CheckPlayable(const TmjFields& root) const;
  void CheckClassroom(const TmjFields& root) const;
  void ReadPortals(const TmjFields& layer);
  int CultivateSetting(const TmjFields& root, std::string_view name, int min) const;
  void CheckCultivate(const TmjFields& root) const;

  TmjFields ObjectAt(const TmjFields& layer, size_t index);
  MapPoint ReadPoint(const TmjFields& object) const;
  MapRect ReadRect(const TmjFields& object) const;
  engine::Vector2 ToWorld(double px, double py) const;
  void CheckOnMap(const TmjFields& object, engine::Vector2 lo, engine::Vector2 hi) const;

  LevelMap map_;
  double tile_ = 1;
  std::set<int> objectIds_;
  std::set<std::string> layerNames_;
};
