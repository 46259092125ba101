/*
 * Fills an equipment slot's entry through PropItem, optionally swapping the fixed icon size for
 * the picture's own.
 */
#include "inventory/NowUsePropItem.h"

#include "ui/Image.h"

void NowUsePropItem::InitItem(std::shared_ptr<ItemDataBase> dataBase, ItemPlace place, bool needSetImage) {
  PropItem::InitItem(std::move(dataBase), place, false);
  // Must follow the base call, which sets a fixed 128 by 128 size.
  if (needSetImage && m_Img && thisData && !thisData->IsEmpty()) m_Img->SetNativeSize();
}
