/*
 * Turns one item record into a detail view with a title, an icon, stat bars, an effect line and a
 * price. OpenShow first checks that the view knows the item's kind, then sets or hides the lines
 * and bars by kind, so that nothing of the previous item remains, and activates the object last.
 * Awake must have bound the widgets by then; a widget that was not found is skipped. Derived
 * classes supply the layout name and may set useSliverCoin before opening.
 */
#include "inventory/PropShowBase.h"

#include <algorithm>
#include <string>

#include "core/Loadout.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/ArmorItemData.h"
#include "items/BulletItemData.h"
#include "items/GunItemData.h"
#include "items/HealItemData.h"
#include "items/ItemDicManager.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

bool IsArmour(ItemType t) { return t == ItemType::防弹头盔 || t == ItemType::防弹衣; }
// These kinds have no stat bars, and OpenShow accepts them by their type value alone.
bool IsSupply(ItemType t) { return t == ItemType::子弹 || t == ItemType::回复药 || t == ItemType::换金道具; }

// A gun's damage and rate fill their bars at this value; the strongest reach it.
constexpr int kBarTop = 10;
// The highest protection level of a helmet or body armour.
constexpr int kTopDefendLevel = 5;

void ShowLine(engine::ui::Text* line, const std::string& text) {
  if (!line) return;
  line->text = text;
  // The line may have been hidden for the previous item, so it is activated again along with its
  // new text.
  line->gameObject().SetActive(true);
}

void HideLine(engine::ui::Text* line) {
  if (line) line->gameObject().SetActive(false);
}

}  // namespace

void PropShowBase::Awake() {
  engine::ui::Binder b(&gameObject(), Layout());
  titleName = b.Get<engine::ui::Text>("Box/titleName");
  showIcon = b.Get<engine::ui::Image>("Box/showIcon");
  bulletName = b.Get<engine::ui::Text>("Box/bulletName");
  effetText = b.Get<engine::ui::Text>("Box/effetText");
  slider1 = b.Get<engine::ui::Image>("Box/Bars/Bar1/slider1");
  slider1Text = b.Get<engine::ui::Text>("Box/Bars/Bar1/slider1Text");
  slider1Value = b.Get<engine::ui::Text>("Box/Bars/Bar1/slider1Value");
  slider2 = b.Get<engine::ui::Image>("Box/Bars/Bar2/slider2");
  slider2Text = b.Get<engine::ui::Text>("Box/Bars/Bar2/slider2Text");
  slider2Value = b.Get<engine::ui::Text>("Box/Bars/Bar2/slider2Value");
  slider3 = b.Get<engine::ui::Image>("Box/Bars/Bar3/slider3");
  slider3Text = b.Get<engine::ui::Text>("Box/Bars/Bar3/slider3Text");
  slider3Value = b.Get<engine::ui::Text>("Box/Bars/Bar3/slider3Value");
  priceText = b.Get<engine::ui::Text>("Box/PriceLabel/priceText");
}

// Silver coins take precedence over wear: the price is a tenth, rounded down, so 1255 shows as
// 125. Otherwise a gun or armour opened from the inventory screen is valued by its remaining
// durability, and everything else shows its full price.
int PropShowBase::ShownPrice(const ItemDataBase& item, bool worn, PanelType fromPanel) const {
  if (useSliverCoin) return item.price / 10;
  if (worn && fromPanel == PanelType::BackpackPanel) return Loadout::WornValue(item.durability, item.price);
  return item.price;
}

void PropShowBase::ShowBar(engine::ui::Image* bar, engine::ui::Text* label, engine::ui::Text* number,
                           const BarReading& r) {
  if (!bar) return;
  // The casts avoid integer division: a damage of 7 out of 10 fills 0.7 of the bar, where whole
  // numbers would give 0. A full value of 0 or less leaves the bar empty instead of dividing by
  // it.
  bar->SetFillAmount(r.full > 0 ? static_cast<float>(r.value) / static_cast<float>(r.full) : 0);
  if (label) label->text = r.name;
  if (number) number->text = std::to_string(r.value) + (r.ofFull ? "/" + std::to_string(r.full) : "");
  // Undoes HideBar, which switches off the same parent object together with the bar's label and
  // number.
  if (engine::GameObject* holder = bar->gameObject().parent()) holder->SetActive(true);
}

int PropShowBase::FullDurability(const ItemDataBase& item, bool gun) {
  const ItemDicManager& dic = *ItemDicManager::instance;
  const int asNew = gun ? dic.GetGunByIndex(item.itemIndex)->durability : dic.GetArmorByIndex(item.itemIndex)->durability;
  // Keeps the reading from passing its own maximum: with a catalogue value of 100, an item at 120
  // reads 120/120, not 120/100.
  return std::max(asNew, item.durability);
}

void PropShowBase::HideBar(engine::ui::Image* bar) {
  if (bar && bar->gameObject().parent()) bar->gameObject().parent()->SetActive(false);
}

// Guns sit higher than other items, at 160 against 115, and all but pistols are enlarged to 1.2.
// Position and scale are set for every item, because the same icon object is reused; x and z keep
// their layout values.
void PropShowBase::PlaceIcon(ItemType kind) {
  if (!showIcon) return;
  engine::Transform& t = showIcon->transform();
  const engine::Vector3 at = t.localPosition();
  const bool gun = IsGunType(kind);
  const float scale = gun && kind != ItemType::手枪 ? 1.2f : 1.0f;
  t.SetLocalPosition({at.x, gun ? 160.0f : 115.0f, at.z});
  t.SetLocalScale({scale, scale, 1});
}

bool PropShowBase::OpenShow(const ItemDataBase& showItem, PanelType fromPanel) {
  const ItemDicManager& dic = *ItemDicManager::instance;
  const bool skin = fromPanel != PanelType::MarketPanel;
  const ItemType kind = showItem.itemType;
  const int index = showItem.itemIndex;
  const auto* gun = dynamic_cast<const GunItemData*>(&showItem);
  const auto* armour = dynamic_cast<const ArmorItemData*>(&showItem);
  // The type value and the record's class must agree, as the code below reads gun or armour fields
  // through these pointers.
  const bool asGun = IsGunType(kind) && gun;
  const bool asArmour = IsArmour(kind) && armour;
  // Rejection comes before any widget is touched, so the view keeps its former content and
  // visibility.
  if (!asGun && !asArmour && !IsSupply(kind)) {
    engine::Log::Error("类型错误");
    return false;
  }
  if (titleName) titleName->text = asGun ? dic.GetItemName(index, skin) : showItem.itemName;
  if (showIcon) {
    showIcon->sprite = engine::Resources::LoadSprite(dic.TryToFindItemImg(index, asGun && skin));
    showIcon->SetNativeSize();
  }
  // Hidden for everyone first; only ammunition and healing items show it again further down, so
  // guns, armour and exchange items end without it.
  HideLine(effetText);
  if (asGun) ShowLine(bulletName, std::string(BulletDisplayName(gun->bulletType)));
  else HideLine(bulletName);
  if (asGun) {
    ShowBar(slider1, slider1Text, slider1Value, {"伤害", gun->damage, kBarTop, false});
    ShowBar(slider2, slider2Text, slider2Value, {"射速", gun->shotSpeed, kBarTop, false});
    ShowBar(slider3, slider3Text, slider3Value, {"耐久度", gun->durability, FullDurability(*gun, true), true});
  } else if (asArmour) {
    ShowBar(slider1, slider1Text, slider1Value, {"防护等级", armour->defendLevel, kTopDefendLevel, true});
    ShowBar(slider2, slider2Text, slider2Value, {"耐久度", armour->durability, FullDurability(*armour, false), true});
    // Armour has two readings, so the third bar of a gun shown earlier has to go.
    HideBar(slider3);
  } else {
    HideBar(slider1);
    HideBar(slider2);
    HideBar(slider3);
  }
  if (const auto* bullets = dynamic_cast<const BulletItemData*>(&showItem); bullets && kind == ItemType::子弹)
    ShowLine(effetText, "使用补充" + std::to_string(bullets->saveNum) + "发子弹");
  if (const auto* heal = dynamic_cast<const HealItemData*>(&showItem); heal && kind == ItemType::回复药)
    ShowLine(effetText, "使用回复生命" + std::to_string(heal->healNum) + "点");
  if (priceText) {
    priceText->text = std::to_string(ShownPrice(showItem, asGun || asArmour, fromPanel));
    // The caption is the text component on the price's parent object: a selling price for the
    // inventory screen, a unit price for other origins.
    if (auto* label = priceText->gameObject().parent() ? priceText->gameObject().parent()->GetComponent<engine::ui::Text>() : nullptr)
      label->text = fromPanel == PanelType::BackpackPanel ? "参考售价" : "参考单价";
  }
  PlaceIcon(kind);
  gameObject().SetActive(true);
  return true;
}
