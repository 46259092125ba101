// Resources: the assets root, JSON data, pictures, templates, and the refusal
// of paths that could leave the assets folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "resources/ResourcePath.h"
#include "resources/Resources.h"
#include "support/TempAssets.h"
#include "support/WorldTest.h"
#include "ui/Image.h"

using namespace engine;
using test_support::PngHead;
using test_support::TempAssets;
namespace fs = std::filesystem;

namespace {

// Runs the resource loader against a temporary assets tree made anew for each test. Files are
// written with crafted bytes, loaded by relative path, and judged by the returned value and the
// captured log. The fixture owns the tree; top_ is the folder that holds assets, so a file can
// also be put beside the assets folder. The template tests that watch waking record it in Probe's
// static log, which outlives a test and so is cleared before use.
class ResourcesTest : public WorldTest {
 protected:
  void Write(const std::string& rel, const std::string& bytes, bool outside = false) {
    assets_->Write(rel, bytes, outside);
  }
  void SetUp() override {
    WorldTest::SetUp();
    assets_ = std::make_unique<TempAssets>("res");
    top_ = assets_->top();
  }
  void TearDown() override {
    assets_.reset();
    WorldTest::TearDown();
  }
  std::unique_ptr<TempAssets> assets_;
  fs::path top_;
};

TEST(ResourcePathTest, RefusesEveryPathThatCouldLeaveTheAssetsFolder) {
  struct Case {
    std::string path;
    bool safe;
  };
  // One dot inside a name passes, but two in a row are refused anywhere, even in a..b, which
  // climbs nowhere. The last case gives its length, 12, because a plain literal would end at the
  // NUL and test only Icons/a.
  const std::vector<Case> cases = {
      {"物品Icon/101", true},
      {"Data/ItemDataDic", true},
      {"Maps/RougeMap1.tmj", true},
      {"a.b/c", true},
      {"", false},
      {"..", false},
      {"../secret", false},
      {"Icons/../../secret", false},
      {"Icons/..", false},
      {"a..b", false},
      {"/etc/passwd", false},
      {"\\\\server\\share", false},
      {"C:/Windows/win.ini", false},
      {"c:secret", false},
      {std::string("Icons/a\0.png", 12), false},
  };
  // Fault gives null for an acceptable path and a reason otherwise, so the null test is compared
  // with the expected flag.
  for (const Case& c : cases)
    EXPECT_EQ(ResourcePath::Fault(c.path) == nullptr, c.safe) << ResourcePath::Printable(c.path);
}

TEST(ResourcePathTest, PrintableEscapesControlBytes) {
  // The length of 4 keeps the NUL and what follows it. NUL and newline each become a
  // four-character escape, while the UTF-8 bytes of the next case stay as they are.
  EXPECT_EQ(ResourcePath::Printable(std::string("a\0b\n", 4)), "a\\x00b\\x0a");
  EXPECT_EQ(ResourcePath::Printable("物品Icon/101"), "物品Icon/101");
}

TEST_F(ResourcesTest, UnsafePathsAreNeverOpenedEvenWhenTheFileExists) {
  Write("secret.png", PngHead(4, 4), /*outside=*/true);
  Write("secret.json", "{\"leak\": true}", /*outside=*/true);
  for (const std::string& path : {std::string("../secret"), (top_ / "secret").string(),
                                  std::string("../secret\0x", 10)}) {
    // Cleared for each path so that the count below is exactly two: one refusal from the sprite
    // loader and one from the JSON loader.
    Log::ClearCaptured();
    EXPECT_EQ(Resources::LoadSprite(path), nullptr);
    EXPECT_FALSE(Resources::LoadJson(path).has_value());
    EXPECT_EQ(Log::Count("Resources: refused"), 2u) << ResourcePath::Printable(path);
  }
}

TEST_F(ResourcesTest, SpriteSizeComesFromThePngHeaderAndIsCachedByPath) {
  // Only the header is real and the rest is plain text, so loading must take the size from the
  // header without decoding pixels.
  Write("物品Icon/101.png", PngHead(300, 120) + "rest of the file");
  auto sprite = Resources::LoadSprite("物品Icon/101");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width, 300);
  EXPECT_EQ(sprite->height, 120);
  EXPECT_EQ(sprite->path, "物品Icon/101");
  // Compares the pointers, not the contents: a second load must hand back the same record.
  EXPECT_EQ(Resources::LoadSprite("物品Icon/101"), sprite);
  ASSERT_NE(Resources::LoadSprite("物品Icon/101.png"), nullptr);

  auto* img = GameObject::Create("icon")->AddComponent<ui::Image>();
  img->sprite = sprite;
  img->SetNativeSize();
  EXPECT_EQ(img->size, Vector2(300, 120));
}

TEST_F(ResourcesTest, MissingPictureYieldsNoneWithOneLogLine) {
  EXPECT_EQ(Resources::LoadSprite("DogSkin/无"), nullptr);
  EXPECT_EQ(Resources::LoadSprite("DogSkin/无"), nullptr);
  // Two loads leave one line, so a repeated request for the same missing picture is silent.
  EXPECT_EQ(Log::Count("no picture \"DogSkin/无\""), 1u);

  auto* img = GameObject::Create("icon")->AddComponent<ui::Image>();
  img->size = {7, 9};
  img->SetNativeSize();  // no sprite: the size stays
  EXPECT_EQ(img->size, Vector2(7, 9));
}

TEST_F(ResourcesTest, BrokenPictureIsReportedByFileAndFault) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* fault;
  };
  // Each case gets past the check before it: 40 letters are long enough but have no PNG signature,
  // and the last two have a good signature but a bad size. 0x80000000 is 2147483648, one more than
  // a signed 32-bit integer holds.
  const std::vector<Case> cases = {
      {"short", "\x89PNG", "too short"},
      {"text", std::string(40, 'x'), "bad signature"},
      {"empty", PngHead(0, 10), "impossible size"},
      {"huge", PngHead(0x80000000u, 1), "impossible size"},
  };
  for (const Case& c : cases) {
    Write(std::string("bad/") + c.name + ".png", c.bytes);
    EXPECT_EQ(Resources::LoadSprite(std::string("bad/") + c.name), nullptr) << c.name;
    EXPECT_TRUE(Log::Contains(std::string(c.name) + ".png")) << c.name;
    EXPECT_TRUE(Log::Contains(c.fault)) << c.name;
  }
}

TEST_F(ResourcesTest, JsonLoadsWithOrWithoutItsExtension) {
  Write("Data/ItemDataDic.json", "{\"guns\": [1, 2]}");
  Write("Maps/Map1.tmj", "{\"width\": 30}");
  // The .json ending may be left out, while the .tmj map is asked for by its full name.
  EXPECT_EQ((*Resources::LoadJson("Data/ItemDataDic"))["guns"][1], 2);
  EXPECT_EQ((*Resources::LoadJson("Data/ItemDataDic.json"))["guns"][0], 1);
  EXPECT_EQ((*Resources::LoadJson("Maps/Map1.tmj"))["width"], 30);
}

TEST_F(ResourcesTest, MissingOrInvalidJsonNamesTheFile) {
  Write("Data/Broken.json", "{\"a\": ");
  EXPECT_FALSE(Resources::LoadJson("Data/Broken").has_value());
  EXPECT_TRUE(Log::Contains("Broken.json:1:7: not valid JSON"));
  EXPECT_FALSE(Resources::LoadJson("Data/Absent").has_value());
  EXPECT_TRUE(Log::Contains("file not found"));
  EXPECT_TRUE(Log::Contains("Absent"));
}

TEST_F(ResourcesTest, RootIsTheOverrideThenTheEnvironmentThenTheSourceTree) {
  const char* saved = std::getenv("PAWSTRIKE_ASSETS");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv or
  // unsetenv has changed the variable.
  const std::string restore = saved ? saved : "";
  EXPECT_EQ(Resources::Root(), top_ / "assets");
  // An empty root drops the override set for the fixture, which lets the environment variable
  // decide; with that unset too, the path compiled into the test is left.
  Resources::SetRoot({});
  ::setenv("PAWSTRIKE_ASSETS", "/opt/pawstrike/assets", 1);
  EXPECT_EQ(Resources::Root(), fs::path("/opt/pawstrike/assets"));
  ::unsetenv("PAWSTRIKE_ASSETS");
  EXPECT_EQ(Resources::Root(), fs::path(PAWSTRIKE_SOURCE_ASSETS));
  // The environment belongs to the whole process, so later tests would see the change. If the
  // variable was not set at the start, the unsetenv above has already restored that.
  if (saved) ::setenv("PAWSTRIKE_ASSETS", restore.c_str(), 1);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsKeepsSpritesStillInUse) {
  Write("a.png", PngHead(1, 1));
  Write("b.png", PngHead(2, 2));
  auto held = Resources::LoadSprite("a");
  // The temporary owner ends with this statement, so the test holds b only by a raw pointer, while
  // held keeps a in use. After the unload this pointer must not be followed; it is only compared
  // with null before that.
  const Sprite* dropped = Resources::LoadSprite("b").get();
  ASSERT_NE(dropped, nullptr);
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::LoadSprite("a"), held);
  // b was reloaded as a fresh record; a new file under the same path is seen.
  Write("b.png", PngHead(5, 5));
  // A record kept from the first load would still say 2.
  EXPECT_EQ(Resources::LoadSprite("b")->width, 5);
}

// Notes, in Awake, whether the parts built after it already exist.
class Probe : public Component {
 public:
  static inline std::vector<std::string> log;
  void Awake() override {
    GameObject* gun = gameObject().Find("Hand/Gun");
    // Asks for the gun's Probe and not just for the object, since an object can exist before its
    // component has been added.
    log.push_back(gameObject().name + (gun && gun->GetComponent<Probe>() ? " sees gun" : " alone"));
  }
};

TEST_F(ResourcesTest, TemplateAwakesOnlyOnceTheWholeObjectExists) {
  Probe::log.clear();
  Resources::RegisterTemplate("Prefabs/GameCore/Enemy", [](GameObject* parent) {
    GameObject* root = GameObject::Create("Enemy", parent);
    root->AddComponent<Probe>();
    GameObject* gun = GameObject::Create("Gun", GameObject::Create("Hand", root));
    gun->AddComponent<Probe>();
    EXPECT_TRUE(Probe::log.empty());  // nothing has woken while building
    return root;
  });
  GameObject* level = GameObject::Create("Level");
  GameObject* enemy = Resources::Instantiate("Prefabs/GameCore/Enemy", level);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->parent(), level);
  // The root wakes first and already finds the finished gun. The gun wakes second and is alone
  // because it has no Hand/Gun below itself.
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"Enemy sees gun", "Gun alone"}));

  // Building outside a template wakes each component at once, before its parts.
  Probe::log.clear();
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<Probe>();
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"Loose alone"}));
}

TEST_F(ResourcesTest, UnknownTemplateLogsAndYieldsNone) {
  EXPECT_FALSE(Resources::HasTemplate("Prefabs/CardPrefabs/Nothing"));
  EXPECT_EQ(Resources::Instantiate("Prefabs/CardPrefabs/Nothing"), nullptr);
  EXPECT_TRUE(Log::Contains("no template \"Prefabs/CardPrefabs/Nothing\""));
}

TEST_F(ResourcesTest, ThrowingFactoryDoesNotLeaveTheWorldBuilding) {
  Probe::log.clear();
  Resources::RegisterTemplate("Prefabs/Throws", [](GameObject*) -> GameObject* { throw std::runtime_error("x"); });
  EXPECT_THROW(Resources::Instantiate("Prefabs/Throws"), std::runtime_error);
  // If the throw had left the building state on, this component's Awake would be held back and the
  // log would stay empty.
  GameObject::Create("After")->AddComponent<Probe>();
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"After alone"}));
}

}  // namespace
