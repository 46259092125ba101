// Panel layouts: what a layout file builds, the faults it is refused for (by
// file, JSON path and widget path), binding by path and the layout checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "UiTest.h"
#include "support/TempAssets.h"
#include "engine/Log.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Joystick.h"
#include "ui/LayoutBindings.h"
#include "ui/LayoutLoader.h"
#include "ui/PointerActions.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;
using nlohmann::json;
namespace fs = std::filesystem;
using test_support::PngHead;

namespace {

// Layouts and pictures are written to a temporary asset folder that lives as long as one test, so
// no test sees the files of another.
class LayoutLoaderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    assets_ = std::make_unique<test_support::TempAssets>("layouts");
  }
  void TearDown() override {
    // The folder goes before the base class is torn down, the reverse of the order in which they
    // were set up.
    assets_.reset();
    UiTest::TearDown();
  }
  void Write(const std::string& path, const std::string& text) { assets_->Write(path, text); }
  // The built widgets go under the test canvas. The last argument is the source name that opens
  // every fault message, where Load would use the resource path.
  GameObject* BuildJson(const std::string& text) { return LayoutLoader::Build(json::parse(text), &canvas(), "ui-test"); }

 private:
  std::unique_ptr<test_support::TempAssets> assets_;
};

// One layout with each of the ten widget types. The building test and the binding tests all look
// widgets up by these names, and FakePanel and Wrong bind to them, so a renamed widget has to be
// renamed there too.
const char* kEveryWidget = R"({"name": "Panel", "type": "panel", "rect": {"anchors": "stretch"}, "color": "#00000080",
  "children": [
    {"name": "Title", "type": "text", "rect": {"anchors": "top", "pivot": [0.5, 1], "pos": [0, -20], "size": [600, 80]},
     "text": "背包", "fontSize": 48, "align": "upper-left", "color": "#FFEB04", "wrap": false, "overflow": "overflow"},
    {"name": "Close", "type": "button", "rect": {"anchors": "top-right", "pivot": [1, 1], "size": [120, 120]},
     "interactable": false},
    {"name": "Icon", "type": "image", "sprite": "icons/gun", "nativeSize": true, "raycast": false, "active": false,
     "fill": {"method": "radial360", "origin": 2, "amount": 0.25, "clockwise": false}},
    {"name": "List", "type": "scroll", "rect": {"anchors": [0, 0], "pivot": [0, 0], "pos": [100, 100], "size": [400, 300]},
     "children": [{"name": "Content", "type": "grid", "rect": {"anchors": "stretch-top", "pivot": [0.5, 1], "size": [0, 600]},
                   "cellSize": [100, 120], "spacing": [10, 5], "columns": 3, "padding": [5, 6, 7, 8],
                   "childAlign": "upper-center"}]},
    {"name": "Row", "type": "hlayout", "spacing": 12, "padding": 4, "childAlign": "center"},
    {"name": "Column", "type": "vlayout", "spacing": 3},
    {"name": "Move", "type": "joystick", "radius": 80, "deadZone": 0.1, "children": [{"name": "Handle", "type": "image"}]},
    {"name": "Spacer", "type": "empty"}
  ]})";

TEST_F(LayoutLoaderTest, BuildsEveryKindOfWidget) {
  // The picture reports a size of 366 x 108, which the icon's native size has to take over.
  Write("icons/gun.png", PngHead(366, 108));
  GameObject* root = BuildJson(kEveryWidget);
  ASSERT_NE(root, nullptr) << LayoutLoader::errors().front();
  EXPECT_TRUE(LayoutLoader::errors().empty());
  ExpectRect(RectOf(*root).worldRect(), {0, 0}, {1920, 1080});
  // The last two digits of the colour are its alpha: hexadecimal 80 is 128, out of 255.
  EXPECT_EQ(root->GetComponent<Image>()->color, (Color{0, 0, 0, 128.0f / 255}));
  // A panel with a colour and no sprite is drawn as a plain rectangle. The button below has
  // neither, and the icon has a sprite, so the flag stays off for both.
  EXPECT_TRUE(root->GetComponent<Image>()->colorRect);

  auto* title = root->Find("Title")->GetComponent<Text>();
  EXPECT_EQ(title->text, "背包");
  EXPECT_EQ(title->fontSize, 48);
  EXPECT_EQ(title->alignment, TextAlign::UpperLeft);
  EXPECT_FALSE(title->wrap);
  // The layout's "overflow" setting means the text is not cut off, so it turns truncation off.
  EXPECT_FALSE(title->truncate);
  // The layout says nothing about raycasts here. A text lets pointers through by default, so a
  // caption does not block the button beneath it.
  EXPECT_FALSE(title->raycastTarget);
  EXPECT_NEAR(title->color.g, 0xEB / 255.0f, 1e-6f);
  // The title hangs from the middle of the top edge. Its 600 of width around x = 960 gives 660 to
  // 1260, and its top lies 20 below 1080, at 1060, with the bottom 80 lower.
  ExpectRect(RectOf(title->gameObject()).worldRect(), {660, 980}, {1260, 1060});

  GameObject* close = root->Find("Close");
  EXPECT_FALSE(close->GetComponent<Button>()->interactable);
  EXPECT_EQ(close->GetComponent<Image>()->color, Color::White());
  EXPECT_FALSE(close->GetComponent<Image>()->colorRect);  // no look yet: the code gives it a sprite
  // Anchor and pivot are both the top right corner, so the 120 x 120 square reaches back from
  // (1920, 1080) to (1800, 960).
  ExpectRect(RectOf(*close).worldRect(), {1800, 960}, {1920, 1080});

  GameObject* icon = root->Find("Icon");
  EXPECT_FALSE(icon->activeSelf());
  auto* image = icon->GetComponent<Image>();
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_FALSE(image->colorRect);
  EXPECT_EQ(RectOf(*icon).size(), Vector2(366, 108));
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
  EXPECT_EQ(image->fillOrigin, 2);
  EXPECT_EQ(image->fillAmount(), 0.25f);
  EXPECT_FALSE(image->fillClockwise);

  GameObject* list = root->Find("List");
  auto* scroll = list->GetComponent<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The scroll view finds what it moves by name: the direct child called "Content". The loader
  // makes the connection, and the layout has no key for it.
  EXPECT_EQ(scroll->content.Get(), root->Find("List/Content")->GetComponent<RectTransform>());
  // The layout asks for neither a mask nor an image. Both come with the scroll type.
  EXPECT_NE(list->GetComponent<RectMask2D>(), nullptr);
  EXPECT_EQ(list->GetComponent<Image>()->color.a, 0);  // catches drags, unseen
  auto* grid = root->Find("List/Content")->GetComponent<GridLayoutGroup>();
  EXPECT_EQ(grid->cellSize, Vector2(100, 120));
  EXPECT_EQ(grid->spacing, Vector2(10, 5));
  // Giving a number of columns also switches the grid to a fixed column count. The layout has no
  // separate key for that.
  EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->constraintCount, 3);
  // The third of the four padding numbers is the top.
  EXPECT_EQ(grid->padding.top, 7);
  EXPECT_EQ(grid->childAlignment, TextAlign::UpperCenter);
  // The content is as wide as the list, from 100 to 500, since its size adds 0 to the stretched
  // width. It hangs from the list's top edge at 400, and its 600 of height reach down to -200,
  // well below the list.
  ExpectRect(RectOf(*root->Find("List/Content")).worldRect(), {100, -200}, {500, 400});

  auto* row = root->Find("Row")->GetComponent<HorizontalLayoutGroup>();
  EXPECT_EQ(row->spacing, 12);
  // Padding may also be a single number instead of a list of four.
  EXPECT_EQ(row->padding.left, 4);
  // A bare "center" means centred both ways.
  EXPECT_EQ(row->childAlignment, TextAlign::MiddleCenter);
  EXPECT_EQ(root->Find("Row")->GetComponent<Image>(), nullptr);  // no look given, none made
  EXPECT_EQ(root->Find("Column")->GetComponent<VerticalLayoutGroup>()->spacing, 3);

  auto* stick = root->Find("Move")->GetComponent<Joystick>();
  EXPECT_EQ(stick->radius, 80);
  EXPECT_NEAR(stick->deadZone, 0.1f, 1e-6f);
  // As with the scroll view's content, the knob is found by its name, here "Handle".
  EXPECT_EQ(stick->handle.Get(), root->Find("Move/Handle")->GetComponent<RectTransform>());
  // The joystick gets an image although the layout gives it no look, unlike the row above, which
  // gets none. A pointer needs an image to land on.
  EXPECT_NE(root->Find("Move")->GetComponent<Image>(), nullptr);

  GameObject* spacer = root->Find("Spacer");
  EXPECT_EQ(spacer->components().size(), 1u);  // the rectangle only
}

TEST_F(LayoutLoaderTest, LoadsByResourcePath) {
  Write("ui/Hint.json", R"({"name": "Hint", "type": "text", "text": "背包已满"})");
  // The path is given without its extension, and the file read is ui/Hint.json.
  GameObject* root = LayoutLoader::Load("ui/Hint", &canvas());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->parent(), &canvas());
  EXPECT_EQ(root->GetComponent<Text>()->text, "背包已满");

  EXPECT_EQ(LayoutLoader::Load("ui/Nowhere", &canvas()), nullptr);
  ASSERT_EQ(LayoutLoader::errors().size(), 1u);
  // Searching backwards from position 0 can only match at the very start, so this checks that the
  // message begins with the resource path.
  EXPECT_EQ(LayoutLoader::errors()[0].rfind("ui/Nowhere: the layout cannot be read: ", 0), 0u);
  EXPECT_NE(LayoutLoader::errors()[0].find("Nowhere.json: file not found"), std::string::npos);
  Write("ui/Torn.json", R"({"name": "Torn", "type": )");
  EXPECT_EQ(LayoutLoader::Load("ui/Torn", &canvas()), nullptr);
  // The count is one again, not two: each load starts with an empty error list and reports only
  // its own faults.
  ASSERT_EQ(LayoutLoader::errors().size(), 1u);
  EXPECT_NE(LayoutLoader::errors()[0].find("Torn.json:1:26: not valid JSON: syntax error"), std::string::npos)
      << LayoutLoader::errors()[0];
}

TEST_F(LayoutLoaderTest, ALayoutReadOnceIsReadAgainWhenItsFileChanges) {
  Write("ui/Entry.json", R"({"name": "Entry", "type": "text", "text": "一"})");
  EXPECT_EQ(LayoutLoader::Load("ui/Entry", &canvas())->GetComponent<Text>()->text, "一");
  // The second load of an unchanged file must give the same widget again, whether or not the file
  // was read anew.
  EXPECT_EQ(LayoutLoader::Load("ui/Entry", &canvas())->GetComponent<Text>()->text, "一");
  Write("ui/Entry.json", R"({"name": "Entry", "type": "text", "text": "第二"})");
  EXPECT_EQ(LayoutLoader::Load("ui/Entry", &canvas())->GetComponent<Text>()->text, "第二");
  // The file has a good earlier reading at this point. The load must fail all the same rather than
  // fall back on it.
  Write("ui/Entry.json", R"({"name": "Entry", "type": )");
  EXPECT_EQ(LayoutLoader::Load("ui/Entry", &canvas()), nullptr) << "a broken edit is not hidden by the old reading";
  EXPECT_FALSE(LayoutLoader::errors().empty());
}

TEST_F(LayoutLoaderTest, AMissingPictureLeavesAnEmptyPlace) {
  GameObject* root = BuildJson(R"({"name": "Icon", "type": "image", "sprite": "icons/none"})");
  ASSERT_NE(root, nullptr);  // not a fault of the layout: the art may come later
  auto* image = root->GetComponent<Image>();
  EXPECT_EQ(image->sprite, nullptr);
  // With neither a sprite nor a plain rectangle there is nothing to draw, so the draw list stays
  // empty after a frame.
  EXPECT_FALSE(image->colorRect);
  Frames(1);
  EXPECT_TRUE(ui().drawList().items.empty());
  EXPECT_EQ(ui().Raycast(CenterOf(*root)), root);  // still takes pointers
}

// One refused layout and the message it must give. A message names the source, then the place in
// the JSON, then the widget path in brackets, then the fault.
struct FaultCase {
  // This becomes part of the test's name, so it may hold only letters, digits and underscores and
  // must be unique in the list.
  const char* what;
  const char* layout;
  const char* fault;  // the whole first message
};

class LayoutFaultTest : public LayoutLoaderTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LayoutFaultTest, IsRefusedByFileJsonPathAndWidgetPathBuildingNothing) {
  const FaultCase& c = GetParam();
  // The count is taken first, so the test can show that a refused layout leaves nothing on the
  // canvas, even when the fault sits deep inside it and its parents are sound.
  const size_t before = canvas().childCount();
  EXPECT_EQ(BuildJson(c.layout), nullptr);
  EXPECT_EQ(canvas().childCount(), before);
  ASSERT_FALSE(LayoutLoader::errors().empty());
  // Only the first message is compared. A layout may have more faults after it.
  EXPECT_EQ(LayoutLoader::errors().front(), c.fault);
  // The same message also goes to the log, with the loader's name in front.
  EXPECT_TRUE(engine::Log::Contains(std::string("LayoutLoader: ") + c.fault));
}

// The JSON place counts array entries from 0, while the widget path uses names. In "deep_fault"
// the second child of the first child is /children/0/children/1 in the JSON and P/A/C as a widget.
// The brackets stay empty while the root has no valid name, as in "no_name" and "slash_in_name".
INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutFaultTest,
    ::testing::Values(
        FaultCase{"not_an_object", "[1, 2]", "ui-test: / (): expected a widget object"},
        FaultCase{"no_name", R"({"type": "panel"})", "ui-test: /name (): every widget needs a name"},
        FaultCase{"slash_in_name", R"({"name": "a/b", "type": "panel"})",
                  "ui-test: /name (): a name cannot hold \"/\""},
        FaultCase{"unknown_type", R"({"name": "P", "type": "window"})",
                  "ui-test: /type (P): type must be one of panel, image, text, button, scroll, grid, hlayout, "
                  "vlayout, joystick, empty"},
        FaultCase{"key_of_another_type", R"({"name": "P", "type": "text", "sprite": "x"})",
                  "ui-test: /sprite (P): a text has no \"sprite\""},
        FaultCase{"misspelt_key", R"({"name": "P", "type": "image", "colour": "#FFFFFF"})",
                  "ui-test: /colour (P): a image has no \"colour\""},
        FaultCase{"bad_colour_in_a_child",
                  R"({"name": "P", "type": "panel", "children": [{"name": "A", "type": "image", "color": "red"}]})",
                  "ui-test: /children/0/color (P/A): expected \"#RRGGBB\" or \"#RRGGBBAA\""},
        FaultCase{"anchors_out_of_range", R"({"name": "P", "type": "panel", "rect": {"anchors": [0, 0, 2, 1]}})",
                  "ui-test: /rect/anchors (P): anchors lie in 0 ... 1 with the minimum first"},
        FaultCase{"unknown_anchor_preset", R"({"name": "P", "type": "panel", "rect": {"anchors": "middle"}})",
                  "ui-test: /rect/anchors (P): unknown anchor preset \"middle\""},
        FaultCase{"pivot_of_one_number", R"({"name": "P", "type": "panel", "rect": {"pivot": [0.5]}})",
                  "ui-test: /rect/pivot (P): expected two numbers"},
        FaultCase{"unknown_rect_key", R"({"name": "P", "type": "panel", "rect": {"position": [0, 0]}})",
                  "ui-test: /rect/position (P): unknown rect key"},
        FaultCase{"deep_fault",
                  R"({"name": "P", "type": "panel", "children": [{"name": "A", "type": "empty", "children": [
                      {"name": "B", "type": "empty"}, {"name": "C", "type": "image", "rect": {"size": "big"}}]}]})",
                  "ui-test: /children/0/children/1/rect/size (P/A/C): expected two numbers"},
        FaultCase{"twin_names",
                  R"({"name": "P", "type": "panel", "children": [{"name": "A", "type": "empty"},
                      {"name": "A", "type": "image"}]})",
                  "ui-test: /children/1 (P/A): a second child named \"A\": paths must be unique"},
        FaultCase{"scroll_without_content", R"({"name": "L", "type": "scroll"})",
                  "ui-test: / (L): a scroll needs a child named \"Content\""},
        FaultCase{"font_size_zero", R"({"name": "T", "type": "text", "fontSize": 0})",
                  "ui-test: /fontSize (T): expected a whole number from 1 to 500"},
        FaultCase{"native_size_without_sprite", R"({"name": "I", "type": "image", "nativeSize": true})",
                  "ui-test: /nativeSize (I): a native size needs a sprite"},
        FaultCase{"unknown_fill_method", R"({"name": "I", "type": "image", "fill": {"method": "diagonal"}})",
                  "ui-test: /fill/method (I): method must be horizontal, vertical or radial360"},
        FaultCase{"bad_alignment", R"({"name": "T", "type": "text", "align": "middle"})",
                  "ui-test: /align (T): alignment is upper-, middle- or lower- with left, center or right, or "
                  "center"},
        FaultCase{"children_not_a_list", R"({"name": "P", "type": "panel", "children": {}})",
                  "ui-test: /children (P): expected an array of widgets"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LayoutLoaderTest, EveryFaultOfALayoutIsReported) {
  // The faults are a colour that is a number, an active flag that is a string and a column count
  // of 0 in the child. Three errors show that the loader goes on after a fault and into the
  // children.
  EXPECT_EQ(BuildJson(R"({"name": "P", "type": "panel", "color": 3, "active": "yes",
                          "children": [{"name": "A", "type": "grid", "columns": 0}]})"),
            nullptr);
  EXPECT_EQ(LayoutLoader::errors().size(), 3u);
}

// ---- binding ----

TEST_F(LayoutLoaderTest, TheBinderFindsWidgetsAndRecordsEveryMiss) {
  // The icon's picture is not written in this test. The layout builds all the same, because a
  // missing sprite is no fault.
  GameObject* root = BuildJson(kEveryWidget);
  ASSERT_NE(root, nullptr);
  Binder b(root, "ui/Test");
  EXPECT_EQ(b.Get<Button>("Close"), root->Find("Close")->GetComponent<Button>());
  EXPECT_EQ(b.Get<Text>("Title"), root->Find("Title")->GetComponent<Text>());
  // Asking for a GameObject returns the object at the path itself, while any other type is looked
  // up as a component on it.
  EXPECT_EQ(b.Get<GameObject>("List/Content"), root->Find("List/Content"));
  EXPECT_EQ(b.Get<Image>(""), root->GetComponent<Image>());
  EXPECT_EQ(b.Get<Image>("Icon"), root->Find("Icon")->GetComponent<Image>());  // inactive objects are found too
  EXPECT_TRUE(b.ok());

  // This object exists but lacks the component, while the next path leads to no object at all.
  // Both return null and are recorded, and objectFound tells the two apart.
  EXPECT_EQ(b.Get<Button>("Title"), nullptr);
  EXPECT_EQ(b.Get<Text>("UnList/MainWeapon/Text"), nullptr);
  ASSERT_EQ(b.misses().size(), 2u);
  EXPECT_EQ(b.misses()[0].path, "Title");
  EXPECT_EQ(b.misses()[0].wanted, "engine::ui::Button");
  EXPECT_TRUE(b.misses()[0].objectFound);
  EXPECT_FALSE(b.misses()[1].objectFound);
  // The report has one line for each miss, in the order of the lookups, and words the two kinds
  // differently.
  EXPECT_EQ(b.Report(),
            "ui/Test: \"Title\" has no engine::ui::Button\n"
            "ui/Test: \"UnList/MainWeapon/Text\" is missing, wanted engine::ui::Text\n");
  EXPECT_TRUE(engine::Log::Contains("Binder ui/Test: \"Title\" has no engine::ui::Button"));
}

// Stands in for a real panel. Each entry of its list joins a member to a widget path, and the
// member's type decides what is looked for there: a component, or the object itself for a
// GameObject pointer.
struct FakePanel {
  Button* closeBtn = nullptr;
  Text* titleText = nullptr;
  GameObject* listObj = nullptr;
  static constexpr auto kWidgets = std::tuple{Field(&FakePanel::closeBtn, "Close"),
                                              Field(&FakePanel::titleText, "Title"),
                                              Field(&FakePanel::listObj, "List")};
};

TEST_F(LayoutLoaderTest, APanelBindsItsFieldsFromOneList) {
  GameObject* root = BuildJson(kEveryWidget);
  ASSERT_NE(root, nullptr);
  FakePanel panel;
  Binder b(root, "ui/Test");
  // This fills all the members in one call. A path that fails is recorded in the binder, so one
  // check of ok() covers the whole panel.
  BindFields(b, panel, FakePanel::kWidgets);
  EXPECT_TRUE(b.ok()) << b.Report();
  EXPECT_EQ(panel.closeBtn, root->Find("Close")->GetComponent<Button>());
  EXPECT_EQ(panel.titleText, root->Find("Title")->GetComponent<Text>());
  EXPECT_EQ(panel.listObj, root->Find("List"));
}

// Binds a joystick where the layout has a plain image.
struct Wrong {
  Joystick* stick = nullptr;
  // The object at this path exists but is a plain image, so the fault must speak of a missing
  // component and not of a missing object.
  static constexpr auto kWidgets = std::tuple{Field(&Wrong::stick, "Move/Handle")};
};

TEST_F(LayoutLoaderTest, TheLayoutCheckReportsBrokenLayoutsMissedBindingsAndMissingFiles) {
  Write("ui/Every.json", kEveryWidget);
  // No entry in the list below names this file. It is reported all the same, because the check
  // goes through the layout files as well as the bindings.
  Write("ui/Broken.json", R"({"name": "B", "type": "sprite"})");
  // The text file shows that only layout files are picked up: it appears nowhere in the expected
  // faults.
  Write("ui/notes.txt", "not a layout");
  // The field lists are tuples of different types, so each is captured by value in a function that
  // takes only a binder, which lets them share one vector. CheckFields needs no panel object. The
  // layout comes first here and the owner last, while the entry itself has the owner second.
  auto entry = [](std::string layout, auto fields, std::string owner) {
    return LayoutBindings::Entry{std::move(layout), std::move(owner), [fields](Binder& b) { CheckFields(b, fields); }};
  };
  const std::vector<LayoutBindings::Entry> checks = {entry("ui/Every", FakePanel::kWidgets, "FakePanel"),
                                                     entry("ui/Every", Wrong::kWidgets, "Wrong"),
                                                     entry("ui/Gone", FakePanel::kWidgets, "FakePanel")};
  // The check builds layouts under the canvas it is given in order to test the bindings against
  // real widgets.
  const std::vector<std::string> faults = LayoutBindings::Check(canvas(), checks);
  // Faults in the layouts come first, then those of the bindings in the order of the entries. The
  // first entry is sound and adds nothing. A layout without a file gives one message for the whole
  // panel, not one for each of its three fields.
  EXPECT_EQ(faults, (std::vector<std::string>{
                        "ui/Broken: /type (B): type must be one of panel, image, text, button, scroll, grid, hlayout, "
                        "vlayout, joystick, empty",
                        "Wrong binds ui/Every \"Move/Handle\": the object has no engine::ui::Joystick",
                        "FakePanel binds ui/Gone, which has no layout file"}));
  EXPECT_EQ(canvas().childCount(), 0u);  // what the check built is gone again
}

}  // namespace
