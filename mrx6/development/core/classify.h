// The classification of an item for its development. Before an item is checked, registered or developed
// its development values must agree with the item's entries and the shop's settings: Kei_Classify_Item
// copies the item's joints, plates and seams, classifies the material and the
// thickness, derives the joint margins, straight lengths and seam allowances of the ends, and picks the
// default ears, flange cuts, plate takings and joining seam from the settings in memory. The entry form
// runs it with the item it holds through the hook Kei_Classify (mrx6/shell/spec_refresh.h) when a joint,
// the material or a thickness changes and when the job's specification is applied.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "mrx6/common/item.h"

namespace mrx6 {

// The thickness class 1-6 of the item (the column of every per-thickness settings table) is ItaAtsu_Code,
// the developments' copy Tenkai_ItaAtsu_Code, both of mrx6/common/item.h, which a stored item's load
// sets by the same rule (ItaAtsu_Code_Of): exactly "0.5", "0.6", "0.8", "1.0", "1.2" give 1-5, any other
// text 6.
// Material class 1-4 (亜鉛鉄板, SUS, 塩ﾋﾞ, 鋼板; the per-material tables), 0 when the material is not
// found, which gives zero margins and seam allowances.
extern int16_t Zai_TenkaiID;
// The material-and-thickness id of the material (ZaiItaCode_Get), 0 when not found.
extern int16_t Zai_ItaAtsuID;
// The item's copies of the connection sizes of straight and short ducts (形状別設定).
extern int16_t Tyoku_SetuSize_Tomo, Tyoku_SetuSize_Sonota;
// The shapes joined as straight ducts, which take those connection sizes: those their family's descriptor
// marks (straight and short ducts, fixture short pipes, two-plate hoppers and divided BL six-face boxes).
bool Joined_As_Duct(const std::string& shape);
// Twice the cut-width correction of the item's thickness.
extern double ItaAtsu_Hosei2;

// Every development value of the item afresh, in the order each step needs the one before; no message.
// The item becomes the one the development works on (Development_Item).
void Kei_Classify_Item(const Item& item);
// The ends of the item and no more: its joints, their margins and straight lengths and the seam
// allowances, under the material class and ids classified last. A new shape's material box stands empty
// until the shop chooses; classifying it then would leave no material for what the program still holds
// of the item registered last, while its checks need only the ends' own joints.
void Ends_Classify_Item(const Item& item);
// The material class and ids of the item's material, and nothing else. A stored item's load sets the
// material's text without the click that classifies, and its stored margins and seams must stay as
// loaded: the hand-over runs this after each load, so every plate is coded with its own item's material,
// not the one classified last.
void Material_Classify_Item(const Item& item);

// Lights the development window's first part button, when the window stands: a classified item is
// developed from its first part on, and the button lit must be the part drawn. The window installs it; by
// default it does nothing (a window built later starts on its first part).
extern std::function<void()> Part_Buttons_First;

void Reset_Tenkai_Classify_State();

}  // namespace mrx6
