#include "mrx6/entry/item_register.h"

#include <algorithm>
#include <array>
#include <string>

#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/entry/block_records.h"
#include "mrx6/entry/closing_plates.h"
#include "mrx6/entry/consumables_rows.h"
#include "mrx6/entry/dataselect_f.h"  // item list
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/item_3d_rows.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_rows.h"
#include "mrx6/entry/mf_register.h"
#include "mrx6/entry/renzoku_form.h"
#include "mrx6/entry/shape_recalc.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/entry_item.h"
#include "platform/db/connection.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// DataKaku_Save wrote the plates of the item the 登録 handler is about to ask Mekura_Save for.
bool Plates_Written = false;

// What a registration changes on the form and in the module state before it knows the rows are
// stored; put back when the transaction is rolled back.
struct Entry_Snapshot {
  std::string nbr1, nbr2, quantity;
  double tanpin2_first = 0, nyuryoku_id = 0, kanren_no = 0;
  int16_t kaikou_flag = 0;
  Item_Size sizes{};
  Spec_ID_Set ids;
  // The parent's end sizes and quantity, which every header row written (a plate's too) replaces;
  // plates written again after a failure are sized from the parent, not from the last plate tried.
  std::array<double, 8> kuti_wh{};
  int16_t item_suryo = 0;

  void Take(const Item_Size& block) {
    Input_F_Form& f = *Input_F;
    nbr1 = f.TB_TanpinNbr1.Text;
    nbr2 = f.TB_TanpinNbr2.Text;
    quantity = f.Size[26].Text;
    tanpin2_first = Tanpin2_First;
    nyuryoku_id = Nyuryoku_ID;
    kanren_no = Kanren_No;
    kaikou_flag = Kaikou_Flag;
    sizes = block;
    ids = Spec_IDs;
    kuti_wh = Kuti_WH;
    item_suryo = Item_Suryo;
  }
  void Restore(Item_Size& block) const {
    Input_F_Form& f = *Input_F;
    f.TB_TanpinNbr1.Text = nbr1;
    f.TB_TanpinNbr2.Text = nbr2;
    f.Size[26].Text = quantity;
    Tanpin2_First = tanpin2_first;
    Nyuryoku_ID = nyuryoku_id;
    Kanren_No = kanren_no;
    Kaikou_Flag = kaikou_flag;
    block = sizes;
    Spec_IDs = ids;
    Kuti_WH = kuti_wh;
    Item_Suryo = item_suryo;
  }
};

// The confirmation of both entries; false when the user cancels. Only a question asked now is
// answered: an earlier box's answer never stops a registration that asked nothing.
bool Confirm() {
  if (No_Confirm != 0) return true;
  const std::string caption = Input_F->CB_Out.Caption;
  if (caption == Cap_Touroku && Auto_Input_ID == 0) Msg_Show(34);
  else if (caption == Cap_Syusei) Msg_Show(35);
  else return true;
  return Msg_Answer != 2;
}

// The rows after the header row, in the order the loader and the reports expect them.
void Part_Rows(const Item& item, const Item_Steel& steel, const Item_Size& sizes, double quantity, bool cad) {
  Setu_Row_Save(Spec_IDs);
  Size_Row_Save(sizes);
  if (cad) Tenchi_Row_Save_CAD();
  else Tenchi_Row_Save(item);
  Hokyo_Rows_Save(steel, Spec_IDs, quantity);
  Heibei_Row_Save();
  if (Kaikou_Flag == -1) Kaikou_Rows_Save();
  Syoumou_Row_Save(item, quantity);
  TenkaiSetting_Save();
}

bool Any_Plate_Ticked() {
  for (int16_t e = 0; e < 4; ++e)
    if (Input_F->CK_Mekura[e].Value == vb::vbChecked) return true;
  return false;
}

// The plates of the item just written (Nyuryoku_ID), leaving the item's sizes, ids and id in place.
void Plates_Of_Item(Item parent, Item_Size& block) {
  const double item = Nyuryoku_ID;
  const Item_Size sizes = block;
  const Spec_ID_Set ids = Spec_IDs;
  // The plates take the number the parent's row took: an imported number above 998 carried its
  // thousands into number 1 there.
  parent.number1 = Input_F->TB_TanpinNbr1.Text;
  Kanren_No = item;
  kaku_records::Mekura_Save(parent, block);
  Kanren_No = 0;
  block = sizes;
  Spec_IDs = ids;
  Nyuryoku_ID = item;
}

// Back on the same shape, register mode, the free text emptied unless kept.
void Finish_Form() {
  Input_F_Form& f = *Input_F;
  Koubai_New_Entry = 0;
  Silent_Check = -1;
  try {
    Shape_Reselect();
  } catch (...) {
    Silent_Check = 0;
    throw;
  }
  Silent_Check = 0;
  f.CB_Out.Caption = Cap_Touroku;
  if (CADLink_Running != -1 && f.CK_TextClear.Value != vb::vbChecked) f.TB_YobiNo.Text = "";
}

}  // namespace

void Keep_Tuma_Split(Item_Size& sizes) {
  sizes[12] = TumaLong_Split[0];
  sizes[13] = TumaLong_Split[1];
}

namespace kaku_records {

void DataKaku_Save(Item_Size& sizes) {
  Plates_Written = false;
  if (!Confirm()) {
    Touroku_Done = 0;
    return;
  }
  Input_F_Form& f = *Input_F;
  const bool modify = f.CB_Out.Caption.get() == Cap_Syusei;
  const bool cad = CADLink_Running == -1;
  if (Family_Rows_Of(Shape_Name).keep_end_split.on_register) Keep_Tuma_Split(sizes);

  Entry_Snapshot before;
  before.Take(sizes);
  try {
    const Item item = Item_Of_Entry_Form(f);
    const Item_Steel steel = Item_Steel_Of_Figure();
    Spec_IDs = Spec_ID_Resolve(item, steel);
    const double quantity = vb::Val(f.Size[26].Text);
    db::Transaction tr(Data_Con);
    if (cad) Tantai_Save_CAD(item, sizes, quantity, modify ? 1 : 0);
    else Tantai_Save(item, sizes, quantity, modify ? 1 : 0);
    Part_Rows(item, steel, sizes, quantity, cad);
    // The 登録 button's closing plates stand or fall with their item (block conversion registers none).
    const bool from_button = Auto_Input_ID == 0 || cad;
    if (from_button && Touroku_Done != 0 && Any_Plate_Ticked()) {
      Plates_Of_Item(item, sizes);
      Plates_Written = true;
    }
    tr.Commit();
  } catch (const helmcam::Error& e) {
    before.Restore(sizes);
    Touroku_Done = 0;
    Plates_Written = false;
    Item_Record_Failed(modify ? "修正" : "登録", e);
    return;
  }
  if (modify) f.CB_Out.Caption = Cap_Touroku;
  Finish_Form();
}

void DataKaku_Save_Ren(Item_Size& block, int16_t mekura) {
  if (!Confirm()) return;
  Input_F_Form& f = *Input_F;
  if (Family_Rows_Of(Shape_Name).keep_end_split.on_copies) Keep_Tuma_Split(block);

  Entry_Snapshot before;
  before.Take(block);
  try {
    const Item item = Item_Of_Entry_Form(f);
    const Item_Steel steel = Item_Steel_Of_Figure();
    Spec_IDs = Spec_ID_Resolve(item, steel);
    // Every copy starts from the item itself, whatever the previous copy's plates left in the ids and
    // the size block.
    const Spec_ID_Set ids = Spec_IDs;
    const Item_Size sizes = block;
    const int32_t n = vb::CLng(
        vb::Int(std::clamp(vb::Val(f.Size[26].Text), 0.0, static_cast<double>(Renzoku_Rows.size()))));
    f.Size[26].Text = "1";
    db::Transaction tr(Data_Con);
    for (int i = 0; i < n; ++i) {
      Spec_IDs = ids;
      block = sizes;
      const Renzoku_Row& row = Renzoku_Rows[i];
      // Each copy is the item with its own numbers and free text, one piece; the form shows them.
      Item copy = item;
      copy.number1 = row.Tanpin1;
      copy.number2 = vb::CStr(row.Tanpin2);
      copy.options.spare_number = row.Free;
      copy.quantity = 1;
      f.TB_TanpinNbr1.Text = copy.number1;
      f.TB_TanpinNbr2.Text = copy.number2;
      f.TB_YobiNo.Text = copy.options.spare_number;
      // A copy whose opening tick is off gets no opening rows, and its header says so.
      Header_Write how{&Data_Con, false, false, false, row.Kaikou != 0};
      how.quantity = 1;
      Nyuryoku_ID = Header_Row_Write(copy, Spec_IDs, block, how);
      Part_Rows(copy, steel, block, how.quantity, false);
      if (mekura != 0) Plates_Of_Item(copy, block);
    }
    tr.Commit();
    Spec_IDs = ids;
    block = sizes;
  } catch (const helmcam::Error& e) {
    before.Restore(block);
    Item_Record_Failed("連続登録", e);
    return;
  }
  Finish_Form();
}

void Mekura_Save_Alone(Item_Size& sizes) {
  if (Plates_Written) {
    Plates_Written = false;
    return;
  }
  Entry_Snapshot before;
  before.Take(sizes);
  try {
    db::Transaction tr(Data_Con);
    Mekura_Save(Item_Of_Entry_Form(*Input_F), sizes);
    tr.Commit();
  } catch (const helmcam::Error& e) {
    before.Restore(sizes);
    // The item itself was stored by its own registration: saying that nothing was written would have
    // the user register it again, twice over.
    const bool english = UI_Language == "英語";
    vb::MsgBox(english ? std::string("The closing plates could not be written; the item itself is stored, its plates are not.\n") + Msg_Error_Text(e, Data_Con.path())
                       : std::string("閉止板を登録できませんでした。単品は登録されています。閉止板は書き込まれていません。\n") + Msg_Error_Text(e, Data_Con.path()),
               vb::vbOKOnly + vb::vbCritical, english ? "Error" : "登録エラー");
  }
}

}  // namespace kaku_records

void Item_Record_Failed(std::string_view what, const helmcam::Error& e) {
  // An imported member asks nobody: the import lists it as not transferred, with this reason, once 登録
  // has stored nothing.
  if (CADLink_Running == -1) {
    Msg_Held = Msg_Error_Text(e, Data_Con.path());
    return;
  }
  const bool english = UI_Language == "英語";
  const std::string prompt = english ? "The data could not be written (" + std::string(what) + "); nothing was stored.\n" + Msg_Error_Text(e, Data_Con.path())
                                     : std::string(what) + "できませんでした。データは書き込まれていません。\n" + Msg_Error_Text(e, Data_Con.path());
  vb::MsgBox(prompt, vb::vbOKOnly + vb::vbCritical, english ? "Error" : "登録エラー");
}

void Item_Records_Install() {
  DataKaku_Save = [](Item_Size& sizes, int16_t&) { kaku_records::DataKaku_Save(sizes); };
  DataKaku_Save_Ren = [](Item_Size& sizes, int16_t mekura) { kaku_records::DataKaku_Save_Ren(sizes, mekura); };
  Mekura_Save = [](Item_Size& sizes, int16_t&) { kaku_records::Mekura_Save_Alone(sizes); };
  Data3D_Save = [](Item_Size& sizes, int16_t&) { return kaku_records::Data3D_Save(sizes); };
  // Item list: the 修正・削除 button's list of the job's items
  Item_List_Install();
  // Shape recomputation: the language module and the item load reach it through its hook
  Shape_Recalc = [](Item_Size& sizes) { kaku_records::Shape_Recalc(sizes); };
  // The round and secondary items of InputMF_F: registration and their list
  MF_Records_Install();
  // The blocks of Input_Blk_K_F: registration with their pieces, and their list
  Block_Records_Install();
}

void Reset_Item_Register_State() {
  Plates_Written = false;
}

}  // namespace mrx6
