/*
 * Replaces the rows of the 3D database with the set of the item now on the entry form. The header
 * row is written first, because the id it returns keys every part row and because writing it sets
 * Kaikou_Flag, which decides whether opening rows follow. Spec ids are resolved before the
 * transaction opens, so an item that fails there has deleted nothing.
 */
#include "mrx6/entry/item_3d_rows.h"

#include <exception>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/item_rows.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/entry_item.h"
#include "platform/db/connection.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

double Data3D_ID = 0;

namespace {

// The tables of one set, parts first.
constexpr const char* Set_Tables[] = {"Data_角_接続口", "Data_角_ｻｲｽﾞ", "Data_角_天平地平", "Data_角_開口",
                                      "Data_角_展開設定", "Data_角_単体設定"};

}  // namespace

bool kaku_records::Data3D_Save(Item_Size& sizes) {
  // The viewer reads the end-plate split where a register stores it.
  if (Family_Rows_Of(Shape_Name).keep_end_split.on_register) Keep_Tuma_Split(sizes);
  // Data3D_ID changes as soon as the header row is written, before the commit. The catch block
  // puts this value back, so the id does not name a set that was never committed.
  const double before = Data3D_ID;
  try {
    const Item item = Item_Of_Entry_Form(*Input_F);
    Spec_IDs = Spec_ID_Resolve(item, Item_Steel_Of_Figure());
    db::Transaction tr(Data3D_Con);
    // The earlier hand-over is replaced, not kept: the viewer has read it when it started.
    for (const char* table : Set_Tables) Data3D_Con.Execute(std::string("DELETE FROM ") + table);
    // In member order: a new row, no CAD-link columns, for_3d on, openings allowed. With for_3d
    // on, the form's next item number, Kuti_WH and Item_Suryo stay untouched.
    Header_Write how{&Data3D_Con, false, false, true, true};
    how.quantity = vb::Val(Input_F->Size[26].Text);
    Data3D_ID = Header_Row_Write(item, Spec_IDs, sizes, how);
    Setu_Row_Write(Data3D_Con, Data3D_ID, Spec_IDs);
    Size_Row_Write(Data3D_Con, Data3D_ID, sizes);
    Tenchi_Row_Write(Data3D_Con, Data3D_ID, item);
    if (Kaikou_Flag == -1) Kaikou_Rows_Write(Data3D_Con, Data3D_ID);
    Tenkai_Setting_Write(Data3D_Con, Data3D_ID);
    tr.Commit();
  } catch (const helmcam::Error& e) {
    Data3D_ID = before;
    Koubai_New_Entry = 0;
    Item_Record_Failed("3D描画", e);
    return false;
  }
  Koubai_New_Entry = 0;
  return true;
}

void Reset_Item_3D_State() { Data3D_ID = 0; }

}  // namespace mrx6
