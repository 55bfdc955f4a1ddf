#include "mrx6/entry/block_records.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/spec_name_id.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/dataselectbk_f.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tanpin_no.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

BK_Spec_ID_Set BK_Spec_IDs;

namespace {

constexpr std::string_view Block_Tables[] = {"Data_ﾌﾞﾛｯｸ_単体設定", "Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ"};

// The block rows are written by position; a table a first build left in another layout is refused
// rather than filled one column off.
void Tables_In_Order() {
  for (std::string_view table : Block_Tables)
    if (!Table_In_Order(Data_Con, table))
      throw Item_Record_Error(std::string(table) + " の列の並びが古いため登録できません");
}

// The id of a name on the block form; 0 for an empty text, which no table is asked about.
int16_t BK_ID(std::string_view table, std::string_view id_column, std::string_view name_column, const std::string& text) {
  const std::string name = vb::RTrim(text);
  return name.empty() ? int16_t{0} : Item_Spec_ID(table, id_column, name_column, name);
}

// The cutting settings' masters hold no more than the shop has put in them; a length from the shop's
// name lists without its row is stored as 0 (its value goes with the row as a number all the same).
int16_t BK_Plasma_ID(std::string_view table, std::string_view id_column, std::string_view name_column,
                     const std::string& text) {
  const std::string name = vb::RTrim(text);
  if (name.empty()) return 0;
  return Spec_NameToID(table, id_column, name_column, name).value_or(int16_t{0});
}

double Box_Value(int16_t box) {
  auto& f = *Input_Blk_K_F;
  return f.Size.Exists(box) ? vb::Val(f.Size[box].Text.get()) : 0.0;
}
double Slot_Box_Value(std::string_view symbol) {
  return Box_Value(Size_Map[static_cast<std::size_t>(Size_Symbol_Index(symbol))]);
}

// A piece's nine sizes by their size slots, in the order the conversion types them.
struct Piece_Slot {
  int16_t slot;
  double Blk_Piece_Rec::*value;
};
constexpr Piece_Slot Piece_Slots[] = {
    {0, &Blk_Piece_Rec::W1},  {1, &Blk_Piece_Rec::H1}, {12, &Blk_Piece_Rec::L1},
    {13, &Blk_Piece_Rec::L2}, {16, &Blk_Piece_Rec::R1}, {17, &Blk_Piece_Rec::R2},
    {8, &Blk_Piece_Rec::F1},  {9, &Blk_Piece_Rec::F2},  {38, &Blk_Piece_Rec::Sita1},
};

int16_t Map_Of(int16_t slot) { return Size_Map[static_cast<std::size_t>(slot)]; }

// What the block registration changes on the forms and in the shared values before it knows the rows
// are stored; put back when the block is rolled back.
struct BK_Snapshot {
  std::string blk_nbr2, f_nbr1, f_nbr2;
  double nyuryoku_id = 0, auto_input_id = 0;

  void Take() {
    blk_nbr2 = Input_Blk_K_F->TB_TanpinNbr2.Text;
    f_nbr1 = Input_F->TB_TanpinNbr1.Text;
    f_nbr2 = Input_F->TB_TanpinNbr2.Text;
    nyuryoku_id = Nyuryoku_ID;
    auto_input_id = Auto_Input_ID;
  }
  void Restore() const {
    Input_Blk_K_F->TB_TanpinNbr2.Text = blk_nbr2;
    Input_F->TB_TanpinNbr1.Text = f_nbr1;
    Input_F->TB_TanpinNbr2.Text = f_nbr2;
    Nyuryoku_ID = nyuryoku_id;
    Auto_Input_ID = auto_input_id;
  }
};

// The block form is the active entry form again when the conversion ends, however it ends.
struct Back_To_Block_Form {
  ~Back_To_Block_Form() {
    Silent_Check = 0;
    Target_Form = &Input_Blk_K_F.Instance();
    Input_Form_Name = "Input_Blk_K_F";
  }
};

// The standard length whose 共板 or FG length (by the joint) is the piece's length; -1 for none.
int16_t Standard_Length_Of(double length, const std::string& joint) {
  for (int16_t e = 0; e < static_cast<int16_t>(Teisyaku_List.size()); ++e) {
    const Teisyaku_Type& t = Teisyaku_List[static_cast<std::size_t>(e)];
    if ((length == t.Kyo && joint == Word_Kind_TFD) || (length == t.FG && joint == Word_Kind_FG)) return e;
  }
  return -1;
}

void Piece_To_Kaku(Item_Size& sizes, const Blk_Piece_Rec& p, const std::string& joint,
                   const std::string& angle_size, const std::string& angle_zai, const std::string& lib) {
  Input_F_Entry& f = *Input_F_E;
  Input_Blk_K_F_Form& b = *Input_Blk_K_F;
  Silent_Check = -1;
  Shape_Name = p.Kind;
  Setu_Names.assign(2, Stored_Name(b.CB_Kouhou));
  f.TB_TanpinNbr1.Text = p.Piece_No1;
  f.TB_TanpinNbr2.Text = vb::CStr(p.Piece_No2);
  Shape_Reselect();
  const Block_Piece& kind = Family_Rows_Of(p.Kind).block_piece;

  // The piece's sizes into the boxes its shape has; every slot reaches the size block.
  std::vector<double> box_values(static_cast<std::size_t>(std::max<int16_t>(Size_Last, 0)) + 1, 0.0);
  const auto box_at = [&](int16_t slot) -> double* {
    const int16_t box = Map_Of(slot);
    return box >= 0 && box < static_cast<int16_t>(box_values.size()) ? &box_values[static_cast<std::size_t>(box)] : nullptr;
  };
  for (const Piece_Slot& s : Piece_Slots)
    if (double* v = box_at(s.slot)) *v = p.*s.value;
  for (const Piece_Slot& s : Piece_Slots) sizes[static_cast<std::size_t>(s.slot)] = p.*s.value;
  if (kind.end2_as_end1) {
    // The second end takes the first end's W and H.
    sizes[2] = sizes[0];
    sizes[3] = sizes[1];
    if (double* v = box_at(2)) *v = box_at(0) ? *box_at(0) : 0.0;
    if (double* v = box_at(3)) *v = box_at(1) ? *box_at(1) : 0.0;
  } else if (kind.straight_sizes) {
    Sumi_Size.W1 = sizes[0];
    Sumi_Size.H1 = sizes[1];
    Sumi_Size.L1 = sizes[12];
  }
  for (int16_t i = 0; i <= Size_Last; ++i) {
    f.Size[i].Text = vb::CStr(box_values[static_cast<std::size_t>(i)]);
    Size_Index = i;
    NumSet_Call(sizes);
  }
  f.Size[26].Text = vb::CStr(p.Suryo);
  Figure_Ready = -1;
  Siyo_Refresh(sizes);
  if (kind.standard_length) {
    if (Item_Length.empty()) Item_Length.resize(1);
    Item_Length[0] = p.L1;
  }
  Setu_Names.assign(2, joint);
  Silent_Check = 0;
  NumSet_Call(sizes);
  int16_t key = 43;
  f.Size_KeyPress(0, key);

  // A standard duct takes the standard length of its length; a length the job's table lacks keeps the
  // piece's own length with no standard length chosen.
  int16_t standard = -1;
  if (kind.standard_length) {
    standard = Standard_Length_Of(p.L1, joint);
    if (standard >= 0) {
      Teisyaku_Index = standard;
      f.TB_Choku_Size.Text = vb::CStr(p.L1);
      f.CB_Choku_Size.Text = Teisyaku_Names[static_cast<std::size_t>(standard)];
      f.CB_Kuti[0].ListIndex = b.CB_Kouhou.ListIndex;
      Choku_Size_Set();
    } else {
      f.CB_Choku_Size.Text = "";
      f.CB_Kuti[0].ListIndex = b.CB_Kouhou.ListIndex;
      f.TB_Choku_Size.Text = vb::CStr(p.L1);
    }
    Option_Changed = -1;
    Size_Entered = -1;
    NumSet_Call(sizes);
  }

  // Plate and joints as the block form has them.
  Show_Stored(f.CB_Tepp_Zai, Stored_Name(kMaterials, b.CB_Tepp_Zai));
  f.CB_Tepp_Size[0].ListIndex = b.CB_Tepp_Size.ListIndex;
  f.CB_Kuti[0].Text = joint;
  f.CB_Kuti[3].Text = joint;
  Setu_Names.assign(2, Stored_Name(kJointMethods, f.CB_Kuti[0]));
  f.CB_Kuti[1].Text = angle_size;
  f.CB_Kuti[4].Text = angle_size;
  f.CB_Kuti[2].Text = angle_zai;
  f.CB_Kuti[5].Text = angle_zai;
  // The block's joint and angle steel are each piece's own, as a choice of each end's joint would make
  // them: the end offers its steel for an angle-frame joint, its straight length is worked out again
  // for the joint, and the piece's steel pieces and division steel are listed again with its steel.
  f.CB_Kuti_Click(0);
  f.CB_Kuti_Click(3);
  NumSet_Call(sizes);
  Angle_Zai = angle_zai;
  Show_Stored(f.CB_Lib, lib);
  // The joint gives the piece its reinforcement kind: the piece's own, which its figure lists the
  // reinforcement under and its list shows for the registration.
  const char* const kind_of_joint = joint == Word_Kind_TFD ? "Wﾊﾞﾗ補強" : joint == Word_Kind_FG ? "四方補強" : nullptr;
  if (kind_of_joint) {
    Yoko_Hokyo_Kind = kind_of_joint;
    f.CB_Yoko_Ho.Text = Yoko_Hokyo_Kind;
  }
  if (kind.standard_length) {
    f.CB_Choku_Size.Text = b.CB_Choku_Size.Text.get();
    sizes[12] = standard >= 0 ? vb::Val(b.TB_Choku_Size.Text.get()) : p.L1;
  }
  if (kind.bend_division) Blk_Elbow_Division(sizes);

  Classify_Entry_Item();
  // A piece too big for the development to lay would reach the shop with no plates, and the block with a
  // piece missing: the whole block is refused with the development's reason, as 登録 refuses such an item.
  if (const std::string why = Tenkai_Not_Laid(Item_Of_Entry_Form(f)); !why.empty()) {
    const std::string piece = p.Piece_No1 + " " + vb::CStr(p.Piece_No2) + " (" + p.Kind + ")";
    throw Item_Record_Error(UI_Language == "英語"
                                ? "Piece " + piece + " cannot be developed, so the block was not written:\r" + why
                                : "単品 " + piece + " が展開できないため、ﾌﾞﾛｯｸは書き込まれていません：\r" + why);
  }
  // Each piece stores the plasma area of its own development, as an item registered with 登録 does.
  int16_t mode = 0;
  Development_Item_Set(Item_Of_Entry_Form(f));
  Heibei_Calc(mode);
  // A piece is an item of its own, part of no other item, whatever a registration or an import before
  // the block left behind.
  Kanren_No = 0;
  Touroku_Done = -1;
  DataKaku_Save(sizes, mode);
  if (Touroku_Done == 0)
    throw Item_Record_Error("単品 " + p.Piece_No1 + " " + vb::CStr(p.Piece_No2) + " (" + p.Kind +
                            ") が登録されなかったため、ﾌﾞﾛｯｸは書き込まれていません");
}

}  // namespace

void DataBK_Spec_IDs() {
  Input_Blk_K_F_Form& f = *Input_Blk_K_F;
  BK_Spec_ID_Set& s = BK_Spec_IDs;
  s.Blk_Name_ID = Item_Spec_ID("[Spec_形状名(ﾌﾞﾛｯｸ）]", "ﾌﾞﾛｯｸ名ID", "ﾌﾞﾛｯｸ名称", vb::RTrim(Shape_Name));
  s.Tepp_Zai_ID = BK_ID("[Spec_ﾀﾞｸﾄ材質]", "ﾀﾞｸﾄ材質ＩＤ", "材質名", Stored_Name(kMaterials, f.CB_Tepp_Zai));
  s.Tepp_Size_ID = BK_ID("[Spec_板厚]", "板厚ＩＤ", "板厚名", f.CB_Tepp_Size.Text);
  s.Haze_ID = BK_ID("[Spec_ﾊｾﾞ]", "ﾊｾﾞID", "ﾊｾﾞ種類", vb::RTrim(Stored_Name(kSeams, f.CB_Haze)));
  s.Lib_ID = BK_ID("[Spec_ﾘﾌﾞ]", "ﾘﾌﾞID", "ﾘﾌﾞ名称", Stored_Name(kRibs, f.CB_Lib));
  s.Choku_Size_ID = BK_Plasma_ID("[Spec_ﾌﾟﾗｽﾞﾏ_直板寸法]", "直管ｻｲｽﾞ・板寸法ID", "板寸法名称", Stored_Name(f.CB_Choku_Size));
  s.Tankan_ID = BK_Plasma_ID("[Spec_ﾌﾟﾗｽﾞﾏ_短管最小寸法]", "短管最小寸法ID", "ｻｲｽﾞ", f.CB_Tankan_Size.Text);
  s.Nobi_ID = BK_Plasma_ID("[Spec_ﾌﾟﾗｽﾞﾏ_ﾀﾞｸﾄ伸び設定]", "ﾀﾞｸﾄ伸び設定ID", "長さ", f.CB_Nobi.Text);
  s.Kouhou_ID = BK_ID("[Spec_工法]", "工法ＩＤ", "工法名", Stored_Name(f.CB_Kouhou));
  s.Angle_Size_ID = BK_ID("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", f.CB_Angle_Size.Text);
  s.Angle_Zai_ID = BK_ID("[Spec_補強_材質]", "補強材質ID", "材質名", f.CB_Angle_Zai.Text);
}

void DataBK_Tantai_Save() {
  Input_Blk_K_F_Form& f = *Input_Blk_K_F;
  const BK_Spec_ID_Set& s = BK_Spec_IDs;
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_ﾌﾞﾛｯｸ_単体設定");
  rs.AddNew();
  rs[2] = s.Blk_Name_ID;
  rs[6] = s.Tepp_Zai_ID;
  rs[7] = s.Tepp_Size_ID;
  rs[5] = s.Haze_ID;
  rs[9] = s.Lib_ID;
  rs[1] = Bukken_ID;
  rs[8] = Box_Value(13);
  rs[3] = f.TB_TanpinNbr1.Text.get();
  const double nbr2 = vb::Val(f.TB_TanpinNbr2.Text.get());
  rs[4] = nbr2;
  // The next block gets the next number, up to the three digits the box takes.
  if (nbr2 <= 998)
    f.TB_TanpinNbr2.Text = vb::CStr(nbr2 + 1);
  else
    vb::MsgBox("999までしか数字は取れません", vb::vbOKOnly, "ERR");
  rs["入力日付"] = Date_Today();
  rs["入力時間"] = Time_Now();
  rs.Update();
  Nyuryoku_ID = rs[0].AsDouble();
  rs.Close();
}

void DataBK_Size_Save() {
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ");
  rs.AddNew();
  rs[0] = Nyuryoku_ID;
  static constexpr std::string_view symbols[] = {"W1", "H1", "R1", "F1", "F2", "F3", "Sita1"};
  for (int p = 1; p <= 7; ++p) rs[p] = Slot_Box_Value(symbols[p - 1]);
  rs.Update();
  rs.Close();
}

void DataBK_Plasma_Save() {
  const BK_Spec_ID_Set& s = BK_Spec_IDs;
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ");
  rs.AddNew();
  rs[0] = Nyuryoku_ID;
  rs[1] = s.Choku_Size_ID;
  rs[3] = s.Tankan_ID;
  rs[4] = s.Nobi_ID;
  rs[5] = s.Kouhou_ID;
  rs[6] = s.Angle_Size_ID;
  rs[7] = s.Angle_Zai_ID;
  rs[2] = vb::Val(Input_Blk_K_F->TB_Choku_Size.Text.get());
  rs.Update();
  rs.Close();
}

void Blk_To_Kaku(Item_Size& sizes) {
  Input_Blk_K_F_Form& b = *Input_Blk_K_F;
  Back_To_Block_Form back;
  Target_Form = &Input_F.Instance();
  Input_Form_Name = "Input_F";
  const std::string joint = b.CB_Kouhou.Text, angle_size = b.CB_Angle_Size.Text, angle_zai = b.CB_Angle_Zai.Text,
                    lib = Stored_Name(kRibs, b.CB_Lib);
  Auto_Input_ID = Nyuryoku_ID;
  Input_F->Show();
  // An item loaded earlier for modification is no business of the block: every piece is a new item.
  Input_F->CB_Out.Caption = Cap_Touroku;
  const int16_t count = Blk_Piece_Count;
  for (int16_t p = 1; p <= count && p < static_cast<int16_t>(Blk_Piece_List.size()); ++p)
    Piece_To_Kaku(sizes, Blk_Piece_List[static_cast<std::size_t>(p)], joint, angle_size, angle_zai, lib);
}

void Blk_Elbow_Division(Item_Size& sizes) {
  const int16_t n = Input_F->CB_Bunkatu.ListIndex;
  if (n >= 1) sizes[38] = sizes[39] = 90.0 / (n + 1);
}

void Blk_Kind_Repress() {
  int16_t index = 0;
  for (int16_t k = 0; k < static_cast<int16_t>(std::size(Blk_Kind_Names)); ++k)
    if (Shape_Name == Blk_Kind_Names[k]) index = k;
  CB_Blk_K_Click(index);
}

void DataBK_Save(Item_Size& sizes) {
  if (vb::MsgBox("登録しますか?", vb::vbOKCancel, "確認") != vb::vbOK) return;
  const std::string kind = Shape_Name;
  BK_Snapshot before;
  before.Take();
  try {
    Tables_In_Order();
    DataBK_Spec_IDs();
    db::Transaction tr(Data_Con);
    DataBK_Tantai_Save();
    DataBK_Size_Save();
    DataBK_Plasma_Save();
    Input_F->OB_Ho_Yoko_Ari.Value = false;
    Yoko_Hokyo[0] = 0;
    Blk_To_Kaku(sizes);
    tr.Commit();
  } catch (const helmcam::Error& e) {
    before.Restore();
    Shape_Name = kind;
    Input_F->Hide();
    Item_Record_Failed("ﾌﾞﾛｯｸ登録", e);
    return;
  }
  Shape_Name = kind;
  Blk_Kind_Repress();
  Input_F->Hide();
}

void Block_Records_Install() { DataSelectBK_F.Build_As<DataSelectBK_F_Entry>(); }

void Reset_Block_Records_State() { BK_Spec_IDs = {}; }

}  // namespace mrx6
