// Specification ids of the square item on Input_F. The rows of an item hold its specification as
// ids of its Spec_ tables while the entry form shows names; Spec_ID_Resolve turns every name into its id
// in one pass before any row is written, and the row writers read the ids from here.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/item.h"
#include "mrx6/sketch/accessory_list.h"
#include "platform/text/error.h"

namespace mrx6 {

// A registration or export that cannot go on: a name without its row in a Spec_ table, a stored item
// that is gone. The message says what is missing; it is shown to the user and nothing is written.
class Item_Record_Error : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// Per connection end 0-3: joint method, steel size, steel material and the closing-plate flag (1 / 0).
struct Kuti_ID_Rec {
  int16_t Kouhou_ID = 0;
  int16_t Kouzai_Size_ID = 0;
  int16_t Kouzai_Zai_ID = 0;
  int16_t Mekura = 0;
};
// Per accessory entry: reinforcement kind, steel size, steel material and direction.
struct Hokyo_ID_Rec {
  int16_t Hokyo_ID = 0;
  int16_t Kouzai_Size_ID = 0;
  int16_t Kouzai_Zai_ID = 0;
  int16_t Hokyo_Muki_ID = 0;
};

// Spec_ID_Set: the ids of one item; valid until the next Spec_ID_Resolve (the closing plates change several ids).
struct Spec_ID_Set {
  int16_t Kei_Name_ID = 0;
  int16_t Tepp_Zai_ID = 0;
  std::array<int16_t, 3> Tepp_Size_ID{};
  int16_t Haze_ID = 0;
  int16_t Haze2_ID = 0;
  int16_t Lib_ID = 0;
  int16_t Siel_ID = 0;
  int16_t Uchibari_ID = 0;
  int16_t Muki_ID = 0;
  int16_t Yoko_Ho_ID = 0;
  int16_t Bunkatu_ID = 0;
  int16_t Box_Kouhou_ID = 0;
  int16_t R_Muki_ID = 0;
  int16_t Fure_ID = 0;
  int16_t Choku_Size_ID = 0;
  std::array<int16_t, 3> Angle_Size_ID{};
  std::array<Kuti_ID_Rec, 4> Kuti_IDs{};
  std::vector<Hokyo_ID_Rec> Hokyo_IDs;
};
extern Spec_ID_Set Spec_IDs;

// The id column's value of the row of `table` whose `name_column` equals `name`, through Data_Con. In the
// English interface the name column of the translated tables is their "_英語" column. A name without its
// row is an Item_Record_Error naming the table and the name.
int16_t Item_Spec_ID(std::string_view table, std::string_view id_column, std::string_view name_column,
                     std::string_view name);

// What the item's figure worked out that registration stores with the item: its accessory entries (0 to
// the last one written) and its three division steel sizes.
struct Item_Steel {
  std::vector<Accessory_Rec> accessories;
  std::array<std::string, 3> division_steel;
};
// The steel the figure drawn last for the item on the entry form left in the accessory list.
Item_Steel Item_Steel_Of_Figure();

// The ids of `item` and of its figure's steel: every name looked up in its table (the flange angles'
// material the item's, every other piece's the job's steel), the accessory records
// up to the first entry without a name (those after it empty). Throws Item_Record_Error for a name that
// its table does not hold, before any row is written.
Spec_ID_Set Spec_ID_Resolve(const Item& item, const Item_Steel& steel);

void Reset_Spec_ID_State();

}  // namespace mrx6
