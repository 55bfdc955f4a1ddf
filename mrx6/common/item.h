// The square item as a value: what the entry form holds of it (its shape, its sizes, its ends and joints,
// its plates, seams and numbers), filled on the form side from the entry form (Item_Of_Entry_Form,
// mrx6/shell/entry_item.h) or from the stored rows of an item (Item_Of_Stored, mrx6/entry/item_load.h).
// The two give the same value for the same item, so what the development is given does not depend on
// whether the item was typed or loaded.
//
// The development does not read the entry form: whoever starts a classification, a development run or a
// look at the item's faces (the entry form, the opening forms, the registration, the hand-over) sets the
// item it works on first (Development_Item_Set), and the development reads that.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "mrx6/common/figure_state.h"

namespace mrx6 {

// One connection end as registration stores it in its connection-end row: the joint by its stored name, the
// steel size and material of its angle frame, each empty where the end stores none, and whether a blank
// plate closes it. An end stores what the entry form shows of it; a box the form hides only while the
// program itself fills the form (a block's pieces) or where the box holds the steel the loaded item was
// stored with.
struct Item_End_Row {
  std::string joint, steel_size, steel_material;
  bool blanked = false;
  bool operator==(const Item_End_Row&) const = default;
};

// One connection end of the item (ends 1-4 are elements 0-3).
struct Item_End {
  // The joint method by its stored name (mrx6/common/stored_names.h), whatever word the entry form shows
  // for it; empty for an end the shape does not have.
  std::string joint;
  // The steel size of the end's angle frame, as shown ("L-30"), empty for a joint without one; its last
  // two characters give the angle class of the joint margins.
  std::string steel_size;
  // The steel material of that frame ("SS400"), empty alike: the flange angles of the item take the
  // material of its first end that shows one.
  std::string steel_material;
  // The end is closed by a blank plate.
  bool blanked = false;
  // The end's top/bottom setting by its stored name ("なし" for none, and for an end whose frame the
  // form hides) and the amount entered with it, millimetres.
  std::string top_bottom = "なし";
  double top_bottom_amount = 0;
  // The shift of the top and of the bottom edge of output slot 1-4 (this element's number) against the
  // reference end, millimetres, positive upwards, as the item's figure worked them out and registration
  // stored them: the development lays the ends by these.
  double top_offset = 0, bottom_offset = 0;
  Item_End_Row row;
  bool operator==(const Item_End&) const = default;
};

// The item's options as registration stores them.
struct Item_Options {
  // Reinforcement across (with its kind by its stored name, which its list shows in either language) and
  // along (with its count), the guide.
  bool across = false;
  std::string across_kind;
  bool along = false;
  int16_t along_count = 0;
  // The pieces of the along reinforcement on each of the first three panels, as the item's check counted
  // them for its sizes (0 past along_count), and whether the job's specification requires the across
  // reinforcement for the item's size: what the header stores of them.
  std::array<int16_t, 3> along_panel_counts{};
  bool across_required = false;
  bool guide = false;
  // The joint kinds of the divisions of a divided shape.
  std::array<int16_t, 3> division_joints{};
  // The slope direction (0-8), the spare number and the check mark.
  int16_t slope = 0;
  // The hand ("右", "左") as stored, the branch elbow's direction and the branch's flange setting by
  // their stored names ("なし" where the shape has none).
  std::string direction = "右";
  std::string branch_elbow_direction = "なし";
  std::string flange_kind = "なし";
  // The division as stored (1 for an item without one, else the count; 0 for none stored) and the count
  // of a divided BL box's pieces.
  int16_t divisions = 1;
  int16_t box_divisions = 0;
  std::string spare_number;
  bool checked = false;
  // The inner lining ("25t", "50t") by its stored name, "なし" for none and where the shape offers none.
  std::string lining = "なし";
  // The joint of a divided BL box's pieces by its stored name, "なし" where the shape has no such box.
  std::string box_joint = "なし";
  // The standard plate size by its stored name, for a shape that stores one (its descriptor says so);
  // empty for any other.
  std::string plate_size;
  bool operator==(const Item_Options&) const = default;
};

// Which of the item's boxes the entry form shows for the shape: the development window shows the same.
// Not stored with an item: a stored item has it once a form shows it.
struct Item_Layout {
  std::array<bool, 4> joint_shown{};
  bool inner_seam_shown = false;
  bool operator==(const Item_Layout&) const = default;
};

struct Item {
  std::string shape;
  // The item's sizes in the slots of the item size block (a dimension symbol's slot is its number,
  // Sym::W1 ... of mrx6/sketch/size_slots.h; the development's Size_View reads them by name). Only the
  // slots stored with the item (0-51) are held; the others are 0.
  Item_Size sizes{};
  std::array<Item_End, 4> ends{};
  // The three plate thicknesses as their names ("0.8"); the first is the item's thickness.
  std::array<std::string, 3> thicknesses{};
  // The material by its stored name, whatever name the form shows.
  std::string material;
  // The seam and the inner seam by their stored names, right-trimmed (the inner seam box keeps a seam
  // while the shape hides it, and the seam allowances are read for it alike).
  std::string seam, inner_seam;
  // The rib by its stored name ("無" for none).
  std::string rib;
  // The sealant by its stored name, "なし" for none.
  std::string seal = "なし";
  // The material of the item's flange angles: that of its first end that shows one; a block's piece takes
  // its block's. Empty for an item with neither.
  std::string flange_material;
  // The quantity, a whole number.
  int16_t quantity = 0;
  // The item numbers (単品番号 1 and 2).
  std::string number1, number2;
  Item_Options options;
  Item_Layout layout;
  bool operator==(const Item&) const = default;
};

// The slots of the item size block stored with an item.
inline constexpr int Item_Stored_Slots = 52;

// The item the development works on, as whoever started it set it; an empty item until then.
const Item& Development_Item();
void Development_Item_Set(const Item& item);
// The joint method of end `end` (1-4) of that item; empty for an end out of 1-4.
const std::string& Development_Joint(int end);

// ---- The item's plates as the development classifies them, set by the classification from the item and
// ---- by the item load from the stored item.
// Elements 1-3: the item's three plate-thickness names; the thickness code of thickness 1.
extern std::array<std::string, 4> Tenkai_ItaAtsu;
extern int16_t Tenkai_ItaAtsu_Code;
extern int16_t ItaAtsu_Code;
// The two division angles of a divided elbow.
extern std::array<double, 2> BunSita_Kakudo;
// The thickness code of a thickness name: "0.5" 1, "0.6" 2, "0.8" 3, "1.0" 4, "1.2" 5, else 6.
int16_t ItaAtsu_Code_Of(std::string_view name);

// ---- Sheet area: the plasma sheet area (㎡) of the current item as its development worked it out, and -1
// ---- in Plasma_Heibei_NG when the item could not be developed, so that it has none: the registration then
// ---- stores the item without one.
extern double Plasma_Heibei;
extern int16_t Plasma_Heibei_NG;

void Reset_Item_Value_State();

}  // namespace mrx6
