#include "mrx6/entry/closing_plates.h"

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/size_block.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_rows.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/spec_lists.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::array<Mekura_Rec, 4> Mekura_List;

double Mekura_Size(int16_t end, std::string_view letter) {
  // Kuti_WH holds W1-W4 then H1-H4; an end sized as end 1 takes end 1's.
  if (end < 0 || end > 3) return 0;
  const bool as_end1 = (Family_Rows_Of(Shape_Name).ends_sized_as_end1 >> end) & 1;
  const int leg = as_end1 ? 0 : end;
  if (letter == "W") return Kuti_WH[leg];
  if (letter == "H") return Kuti_WH[4 + leg];
  return 0;
}

void kaku_records::Mekura_Save(const Item& parent, Item_Size& sizes) {
  Spec_IDs.Tepp_Size_ID[1] = Spec_IDs.Tepp_Size_ID[2] = 0;
  Spec_IDs.Haze_ID = Spec_IDs.Haze2_ID = Spec_IDs.Siel_ID = Spec_IDs.Uchibari_ID = Spec_IDs.Muki_ID = 0;
  Spec_IDs.Box_Kouhou_ID = Spec_IDs.R_Muki_ID = Spec_IDs.Fure_ID = Spec_IDs.Choku_Size_ID = 0;

  Mekura_List = {};
  for (int16_t e = 0; e < 4; ++e) {
    const Kuti_ID_Rec& k = Spec_IDs.Kuti_IDs[e];
    if (k.Kouhou_ID <= 0) continue;
    Mekura_List[e] = {k.Mekura, k.Kouhou_ID, Mekura_Size(e, "W"), Mekura_Size(e, "H")};
  }
  Size_Block_Clear(sizes);
  for (Kuti_ID_Rec& k : Spec_IDs.Kuti_IDs) k = {};

  Input_F_Form& f = *Input_F;
  for (const Mekura_Rec& m : Mekura_List) {
    if (m.Mekura != 1) continue;
    // Only the two joint kinds that have a plate shape get a plate: any other would carry the shape id
    // of whatever was registered before it.
    if (m.Kouhou_ID == 1) Spec_IDs.Kei_Name_ID = Plate_Shape_Tomo;
    else if (m.Kouhou_ID == 2) Spec_IDs.Kei_Name_ID = Plate_Shape_FG;
    else continue;
    sizes[0] = m.Mekura_W;
    sizes[12] = m.Mekura_H;
    // A plate is the parent item as many times as the parent, under the parent's first number; the form
    // shows them.
    Item plate = parent;
    plate.quantity = Item_Suryo;
    plate.number2 = vb::CStr(Tanpin2_First);
    f.Size[26].Text = vb::CStr(plate.quantity);
    f.TB_TanpinNbr2.Text = plate.number2;
    // A plate has no opening rows, so its header says so whatever the parent has.
    Header_Write how{&Data_Con, false, false, false, false};
    how.quantity = plate.quantity;
    Nyuryoku_ID = Header_Row_Write(plate, Spec_IDs, sizes, how);
    Setu_Row_Save(Spec_IDs);
    Size_Row_Save(sizes);
    Tenchi_Row_Save(plate);
  }
}

void Reset_Closing_Plates_State() { Mekura_List = {}; }

}  // namespace mrx6
