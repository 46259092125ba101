#pragma once
// Reads a panel layout's JSON into a tree of checked widget records. Every
// fault is collected, each naming the file, the JSON path of the fault and the
// widget path it belongs to, e.g.
//   ui/MainMenuPanel: /children/2/rect/pivot (MainMenuPanel/TopBar): expected two numbers
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ui/LayoutNode.h"

namespace engine::ui {

class LayoutParser {
 public:
  explicit LayoutParser(std::string_view source) : source_(source) {}

  // The tree, or none when anything is wrong (see errors()).
  std::optional<LayoutNode> Parse(const nlohmann::json& layout);
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  // Where in the file and in the widget tree a value is being read.
  struct At {
    std::string pointer;
    std::string widget;
    At Key(std::string_view key) const { return {pointer + "/" + std::string(key), widget}; }
  };

  LayoutNode Node(const nlohmann::json& j, const At& at);
  void CheckKeys(const nlohmann::json& j, WidgetType type, const At& at);
  void Rect(const nlohmann::json& j, LayoutNode& n, const At& at);
  void Graphic(const nlohmann::json& j, LayoutNode& n, const At& at);
  void Fill(const nlohmann::json& j, LayoutNode& n, const At& at);
  void TextFields(const nlohmann::json& j, LayoutNode& n, const At& at);
  // The keys of one type: a button's, a scroll's, a layout group's, a stick's.
  void TypeFields(const nlohmann::json& j, LayoutNode& n, const At& at);
  void Children(const nlohmann::json& j, LayoutNode& n, const At& at);

  // Each reader leaves out unchanged when the key is absent or faulty.
  void Read(const nlohmann::json& j, std::string_view key, bool& out, const At& at);
  void Read(const nlohmann::json& j, std::string_view key, std::string& out, const At& at);
  void Read(const nlohmann::json& j, std::string_view key, float& out, const At& at, float lo, float hi);
  void Read(const nlohmann::json& j, std::string_view key, int& out, const At& at, int lo, int hi);
  void Read(const nlohmann::json& j, std::string_view key, Vector2& out, const At& at);
  void ReadAlign(const nlohmann::json& j, std::string_view key, TextAlign& out, const At& at);
  void ReadPadding(const nlohmann::json& j, Padding& out, const At& at);
  void Fault(const At& at, std::string_view message);

  std::string source_;
  std::vector<std::string> errors_;
};

}  // namespace engine::ui
