#pragma once
// What a panel binds, declared once beside the panel and used twice: to fill
// the panel's fields when it is made, and to check every path against its
// layout file without making the panel.
//
//   // MainMenuPanel.h
//   static constexpr auto kWidgets = std::tuple{
//       ui::Field(&MainMenuPanel::settingBtn, "TopBar/SettingBtn"),
//       ui::Field(&MainMenuPanel::coinText, "TopBar/Coin/Text")};
//   // when the panel is made, below the root its layout built:
//   ui::Binder b(root, "ui/MainMenuPanel");
//   ui::BindFields(b, *this, kWidgets);
//   // once, where panels are registered (and so in any test that links them):
//   ui::LayoutBindings::Register("ui/MainMenuPanel", MainMenuPanel::kWidgets);
//
// The layouts test then loads every assets/ui/*.json and runs every check
// registered for it (CheckAll).
#include <functional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "ui/Binder.h"

namespace engine::ui {

template <class Panel, class Widget>
struct FieldBinding {
  Widget* Panel::*field;
  const char* path;
};

template <class Panel, class Widget>
constexpr FieldBinding<Panel, Widget> Field(Widget* Panel::*field, const char* path) {
  return {field, path};
}

template <class Panel, class... Widgets>
void BindFields(Binder& b, Panel& panel, const std::tuple<FieldBinding<Panel, Widgets>...>& fields) {
  std::apply([&](const auto&... f) { ((panel.*(f.field) = b.template Get<Widgets>(f.path)), ...); }, fields);
}

template <class Panel, class... Widgets>
void CheckFields(Binder& b, const std::tuple<FieldBinding<Panel, Widgets>...>& fields) {
  std::apply([&](const auto&... f) { (b.template Get<Widgets>(f.path), ...); }, fields);
}

class LayoutBindings {
 public:
  struct Entry {
    std::string layout;  // "ui/MainMenuPanel"
    std::string owner;   // who binds, for messages
    std::function<void(Binder&)> check;
  };

  static void Register(Entry entry);
  template <class Panel, class... Widgets>
  static void Register(std::string layout, const std::tuple<FieldBinding<Panel, Widgets>...>& fields) {
    Register({std::move(layout), TypeName(typeid(Panel)), [fields](Binder& b) { CheckFields(b, fields); }});
  }
  static const std::vector<Entry>& All();

  // Loads every ui/*.json below the assets root under parent and runs the
  // checks given for it; one line per fault: a layout that does not load, a
  // binding that does not resolve, a check whose layout has no file.
  static std::vector<std::string> Check(GameObject& parent, const std::vector<Entry>& checks);
  static std::vector<std::string> CheckAll(GameObject& parent) { return Check(parent, All()); }
};

}  // namespace engine::ui
