#include "mrx6/entry/kaikou2_f_entry.h"

#include <array>
#include <filesystem>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/entry/opening_list.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/entry/opening_sketch.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/kaikou_f.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/lang_spec.h"
#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace kaikou2_entry {
namespace {

constexpr int16_t Key_Enter = 13;
// The characters a position or size box takes: no sign, so no negative position or size can be typed.
constexpr const char* Allowed_Keys = "0123456789.";

// The shape list in the order of the shape numbers (Keijyou_ID less 1).
const std::array<const std::string*, 5> Shapes = {&Word_Open_Square, &Word_Open_Round, &Word_Open_Oval,
                                                  &Word_Open_Oval_W, &Word_Open_Oval_H};
constexpr std::array<const char*, 5> Base_Points = {"A", "B", "C", "D", "E"};
constexpr int16_t Square = 0, Round = 1;  // list indexes of the shape list
constexpr int16_t Base_E = 4;

void Select_All(vb::EditControl& box) {
  box.SetFocus();
  box.SelStart = 0;
  box.SelLength = static_cast<int32_t>(vb::Len(box.Text.get()));
}

double Value_Of(const vb::TextBox& box) { return vb::Val(box.Text.get()); }

// The list index when it names an item of the list, else none (-1).
int16_t Item_Or_None(const vb::ComboBox& list, int index) {
  return index >= 0 && index < list.ListCount() ? static_cast<int16_t>(index) : int16_t{-1};
}

}  // namespace
}  // namespace kaikou2_entry


Kaikou2_Picture Kaikou2_Picture_Of(std::string_view shape) {
  const Opening_Rows& rows = Family_Rows_Of(shape).openings;
  if (rows.drawn_picture >= 0) return {"", rows.drawn_picture};
  return {rows.picture != nullptr ? rows.picture : "", -1};
}

uint8_t Kaikou2_Num_Faces(std::string_view shape, const Item_Size& entered) {
  return Kaikou_Faces_Of(shape, entered);
}

Kaikou2_F_Entry::Kaikou2_F_Entry() {
  OB_Men.Click = [this](int16_t i) { OB_Men_Click(i); };
  CBox_Kei.KeyPress = [this](int16_t i, int16_t& key) { CBox_Kei_KeyPress(i, key); };
  CBox_Kei.LostFocus = [this](int16_t i) { CBox_Kei_LostFocus(i); };
  CBox_Kijyun.KeyPress = [this](int16_t i, int16_t& key) { CBox_Kijyun_KeyPress(i, key); };
  CBox_Kijyun.LostFocus = [this](int16_t i) { CBox_Kijyun_LostFocus(i); };
  CBox_KaikouKiten.KeyPress = [this](int16_t i, int16_t& key) { CBox_KaikouKiten_KeyPress(i, key); };
  TB_X.KeyPress = [this](int16_t i, int16_t& key) { TB_X_KeyPress(i, key); };
  TB_Y.KeyPress = [this](int16_t i, int16_t& key) { TB_Y_KeyPress(i, key); };
  TB_Size1.KeyPress = [this](int16_t i, int16_t& key) { TB_Size1_KeyPress(i, key); };
  TB_Size2.KeyPress = [this](int16_t i, int16_t& key) { TB_Size2_KeyPress(i, key); };
  TB_X.Click = [this](int16_t i) { kaikou2_entry::Select_All(TB_X[i]); };
  TB_Y.Click = [this](int16_t i) { kaikou2_entry::Select_All(TB_Y[i]); };
  TB_Size1.Click = [this](int16_t i) { kaikou2_entry::Select_All(TB_Size1[i]); };
  TB_Size2.Click = [this](int16_t i) { kaikou2_entry::Select_All(TB_Size2[i]); };
  CB_Del_Ent.Click = [this] { CB_Del_Ent_Click(); };
  CB_Clear.Click = [this] { CB_Clear_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  QueryUnload = [this](int16_t& cancel, int16_t mode) { Form_QueryUnload(cancel, mode); };
  Load = [this] { Form_Load(); };
}

void Kaikou2_F_Entry::Form_Load() {
  Kaikou_Kiten_Names[1] = "芯";
  Kaikou_Kiten_Names[2] = "角";
  Lang_Kaikou_F(*this);
}

bool Kaikou2_F_Entry::Kaikou_Call(const std::shared_ptr<Item_Size>& entered, int16_t) {
  Entered_Sizes = entered;
  using namespace kaikou2_entry;
  Input_Mode = vb::Text_False;
  Kaikou_Mode = vb::Text_True;
  for (int16_t k = 0; k <= 9; ++k) {
    CBox_Kei[k].Clear();
    for (const std::string* shape : Shapes) Add_Word(CBox_Kei[k], *shape);
    CBox_Kijyun[k].Clear();
    for (const char* item : Base_Points) CBox_Kijyun[k].AddItem(item);
    Fill_Origins(k, true);
    for (vb::TextBox* box : {&TB_X[k], &TB_Y[k], &TB_Size1[k], &TB_Size2[k], &TB_X2[k], &TB_Y2[k]}) box->Text = "";
    L_XPlus[k].Caption = "";
    L_YPlus[k].Caption = "";
  }
  Kaikou_Num();
  Show();
  for (int16_t i : KeiPic.Indexes()) {
    if (i != 1) KeiPic[i].Visible = false;
  }
  Pic_Front.Cls();
  Pic_Front.Picture = "";
  const Kaikou2_Picture picture = Kaikou2_Picture_Of(Shape_Name);
  if (picture.kei_pic >= 0) {
    KeiPic[picture.kei_pic].Visible = true;
  } else if (!picture.file.empty()) {
    // A missing picture leaves the box empty (one the screen cannot decode shows nothing either): the
    // picture only illustrates the faces, the openings are entered all the same.
    const std::filesystem::path file = Shipped_File_At_Home(std::filesystem::path("bmp") / picture.file);
    std::error_code ec;
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) Pic_Front.Picture = file.string();
  }
  Target_Form = this;
  Kaikou_DataInOut_Ver3("IN", 1);
  if (OB_Men[0].Value) {
    OB_Men_Click(0);
  } else {
    OB_Men[0].Value = true;
  }
  if (auto on_open = Family_Rows_Of(Shape_Name).openings.on_open) on_open(*Input_F);
  return true;
}

void Kaikou2_F_Entry::Kaikou_Num(int16_t) {
  const uint8_t faces = Kaikou2_Num_Faces(Shape_Name, Entered());
  for (int16_t i = 0; i <= 6; ++i) OB_Men[i].Visible = (faces >> i & 1) != 0;
}

void Kaikou2_F_Entry::Kaikou_Men(int16_t row) {
  using namespace kaikou2_entry;
  vb::ComboBox& list = CBox_Men[row];
  list.Clear();
  const Opening_Rows& rows = Family_Rows_Of(Shape_Name).openings;
  // The faces the item adds are those of the item on the entry form.
  if (rows.listed_more_faces && rows.more_faces) Development_Item_Of_Entry_Form();
  const bool more = rows.listed_more_faces && rows.more_faces && rows.more_faces({Entered(), Development_Item()}) != 0;
  const int16_t faces = more ? rows.listed_faces + 1 : rows.listed_faces;
  for (int16_t f = 1; f <= faces; ++f) list.AddItem(std::to_string(f));
}

void Kaikou2_F_Entry::Fill_Origins(int16_t k, bool both) {
  CBox_KaikouKiten[k].Clear();
  CBox_KaikouKiten[k].AddItem(Kaikou_Kiten_Names[1]);
  if (both) CBox_KaikouKiten[k].AddItem(Kaikou_Kiten_Names[2]);
}

void Kaikou2_F_Entry::Kaikou_DataInOut_Ver3(const std::string& mode, int16_t face) {
  using namespace kaikou2_entry;
  if (face < 0 || face > 7) return;
  auto& on_face = Kaikou_List[static_cast<std::size_t>(face)];
  if (mode == "IN") {
    Kaikou_Reset(Entered(), 1);
    for (int16_t k = 0; k <= 9; ++k) {
      const Kaikou_Rec& rec = on_face[static_cast<std::size_t>(k)];
      if (rec.Men <= 0) continue;
      // The list index follows the shape number, whatever language the list is in.
      CBox_Kei[k].ListIndex = Item_Or_None(CBox_Kei[k], rec.Keijyou_ID - 1);
      const bool square = rec.Keijyou == "四角";
      Fill_Origins(k, square);
      CBox_Kijyun[k].ListIndex = Item_Or_None(CBox_Kijyun[k], rec.Kijyun - 1);
      CBox_KaikouKiten[k].ListIndex = Item_Or_None(CBox_KaikouKiten[k], rec.Kiten - 1);
      // The list keeps centre positions; the row shows them from the base point chosen, as entered.
      double X = rec.X, Y = rec.Y, X2 = rec.X2, Y2 = rec.Y2;
      Kaikou_FromCenter(X, Y, X2, Y2, rec.W, rec.H, static_cast<int16_t>(rec.Kijyun - 1),
                        static_cast<int16_t>(rec.Kiten - 1));
      TB_X[k].Text = vb::CStr(X);
      TB_Y[k].Text = vb::CStr(Y);
      TB_X2[k].Text = vb::CStr(X2);
      TB_Y2[k].Text = vb::CStr(Y2);
      TB_Size1[k].Text = vb::CStr(rec.W);
      TB_Size2[k].Text = vb::CStr(rec.H);
      L_XPlus[k].Caption = vb::CStr(X2);
      L_YPlus[k].Caption = vb::CStr(Y2);
      if (rec.Keijyou == "丸") TB_Size2[k].Visible = false;
      if (rec.Kijyun == 5) {
        TB_X[k].Visible = false;
        TB_Y[k].Visible = false;
      }
      if (!square) CBox_KaikouKiten[k].Visible = false;
    }
    Cur_Men = face;
  } else if (mode == "OUT") {
    for (int16_t k = 0; k <= 9; ++k) {
      const int16_t shape = CBox_Kei[k].ListIndex, base = CBox_Kijyun[k].ListIndex;
      const int16_t origin = CBox_KaikouKiten[k].ListIndex;
      if (!Row_Taken(k)) continue;  // the stored opening of the row stays
      Kaikou_Rec& rec = on_face[static_cast<std::size_t>(k)];
      rec.Men = face;
      rec.Keijyou = Stored_Name(CBox_Kei[k]);
      rec.X = Value_Of(TB_X[k]);
      rec.Y = Value_Of(TB_Y[k]);
      rec.X2 = Value_Of(TB_X2[k]);
      rec.Y2 = Value_Of(TB_Y2[k]);
      rec.W = Value_Of(TB_Size1[k]);
      rec.H = Value_Of(TB_Size2[k]);
      rec.Keijyou_ID = static_cast<int16_t>(shape + 1);
      rec.Kijyun = static_cast<int16_t>(base + 1);
      rec.Kiten = static_cast<int16_t>(origin + 1);
      if (rec.Kijyun == 5) {
        // At the centre of the face's dimensions the position is what the sketch shows as remaining.
        rec.X = rec.X2;
        rec.Y = rec.Y2;
      }
      Kaikou_ToCenter(rec.X, rec.Y, rec.X2, rec.Y2, rec.W, rec.H, base, origin);
    }
  }
}

bool Kaikou2_F_Entry::Row_Taken(int16_t k) {
  using kaikou2_entry::Value_Of;
  const int16_t shape = CBox_Kei[k].ListIndex, base = CBox_Kijyun[k].ListIndex;
  const int16_t origin = CBox_KaikouKiten[k].ListIndex;
  return shape >= 0 && shape <= 4 && base >= 0 && (!CBox_KaikouKiten[k].Visible || origin >= 0) &&
         (!TB_X[k].Visible || Value_Of(TB_X[k]) >= 0) && (!TB_Y[k].Visible || Value_Of(TB_Y[k]) >= 0) &&
         (!TB_Size1[k].Visible || Value_Of(TB_Size1[k]) != 0) && (!TB_Size2[k].Visible || Value_Of(TB_Size2[k]) != 0);
}

// A row is checked against its face, and its remaining distances filled (a centred opening takes its place
// from them), by the Enter of its last box. Rows typed with Tab or the mouse between the boxes never had
// that Enter: leaving the face checks them as that Enter would, so what stands in the boxes is what is
// stored, a refused row being told and emptied as on Enter, and a row with a shape that lacks what the
// list takes is named to the shop rather than dropped without a word.
void Kaikou2_F_Entry::Take_Typed_Rows() {
  if (Kaikou_Mode != vb::Text_True || Target_Form != this) return;  // already back on the entry form
  bool typed = false;
  for (int16_t k = 0; k <= 9; ++k) typed = typed || CBox_Kei[k].ListIndex >= 0;
  if (!typed) return;
  Kaikou_Draw(Entered());
  std::string rows;
  for (int16_t k = 0; k <= 9; ++k)
    if (CBox_Kei[k].ListIndex >= 0 && !Row_Taken(k)) rows += (rows.empty() ? "" : ", ") + vb::CStr(k + 1);
  if (rows.empty()) return;
  Msg_Text1 = rows;
  Msg_Show(Msg_Opening_Rows_Not_Taken);
}

void Kaikou2_F_Entry::OB_Men_Click(int16_t Index) {
  Take_Typed_Rows();  // on the face they were typed on, before the face changes
  Kaikou_Men_Index = Index;
  Kaikou_DataInOut_Ver3("OUT", Cur_Men);
  Kaikou_DataInOut_Ver3("IN", static_cast<int16_t>(Index + 1));
  Kaikou_Draw(Entered());
  CBox_Kei[0].SetFocus();
}

void Kaikou2_F_Entry::Shape_Rules(int16_t k, bool enter) {
  using namespace kaikou2_entry;
  const int16_t shape = CBox_Kei[k].ListIndex;
  if (shape >= 0) {
    TB_Size2[k].Visible = shape != Round;
  } else if (!enter) {
    return;
  }
  vb::ComboBox& origins = CBox_KaikouKiten[k];
  if (shape == Square) {
    if (enter) {
      Fill_Origins(k, true);
      origins.Visible = true;
    } else if (origins.Text.get().empty()) {
      Fill_Origins(k, true);
    }
  } else {
    origins.Clear();
    origins.Visible = false;
  }
  if (CBox_Kijyun[k].Text.get().empty()) CBox_Kijyun[k].ListIndex = 0;
  if (origins.Text.get().empty() && origins.Visible) origins.ListIndex = 0;
}

void Kaikou2_F_Entry::Base_Rules(int16_t k, bool enter) {
  using namespace kaikou2_entry;
  const int16_t base = CBox_Kijyun[k].ListIndex;
  if (base < 0) return;
  const bool corner = base != Base_E;
  TB_X[k].Visible = corner;
  TB_Y[k].Visible = corner;
  if (!corner && enter) {
    // Placed at the centre, an opening has no corner to measure from: the origin is its centre.
    Fill_Origins(k, false);
    CBox_KaikouKiten[k].ListIndex = 0;
  }
}

void Kaikou2_F_Entry::CBox_Kei_KeyPress(int16_t Index, int16_t& KeyAscii) {
  using namespace kaikou2_entry;
  if (KeyAscii != Key_Enter) return;
  CBox_Kijyun[Index].SetFocus();
  Shape_Rules(Index, true);
}

void Kaikou2_F_Entry::CBox_Kei_LostFocus(int16_t Index) { Shape_Rules(Index, false); }

void Kaikou2_F_Entry::CBox_Kijyun_KeyPress(int16_t Index, int16_t& KeyAscii) {
  using namespace kaikou2_entry;
  if (KeyAscii != Key_Enter) return;
  const bool origin_shown = CBox_KaikouKiten[Index].Visible;
  if (origin_shown) CBox_KaikouKiten[Index].SetFocus();
  Base_Rules(Index, true);
  if (!origin_shown) {
    if (TB_X[Index].Visible) {
      TB_X[Index].SetFocus();
    } else {
      TB_Size1[Index].SetFocus();
    }
  }
}

void Kaikou2_F_Entry::CBox_Kijyun_LostFocus(int16_t Index) { Base_Rules(Index, false); }

void Kaikou2_F_Entry::CBox_KaikouKiten_KeyPress(int16_t Index, int16_t& KeyAscii) {
  using namespace kaikou2_entry;
  if (KeyAscii != Key_Enter) return;
  const int16_t base = CBox_Kijyun[Index].ListIndex;
  if (base < 0) return;
  Select_All(base == Base_E ? TB_Size1[Index] : TB_X[Index]);
}

void Kaikou2_F_Entry::TB_X_KeyPress(int16_t Index, int16_t& KeyAscii) {
  using namespace kaikou2_entry;
  KeyAscii = Key_Filter(KeyAscii, Allowed_Keys);
  if (KeyAscii == Key_Enter) Select_All(TB_Y[Index]);
}

void Kaikou2_F_Entry::TB_Y_KeyPress(int16_t Index, int16_t& KeyAscii) {
  using namespace kaikou2_entry;
  KeyAscii = Key_Filter(KeyAscii, Allowed_Keys);
  if (KeyAscii == Key_Enter) Select_All(TB_Size1[Index]);
}

void Kaikou2_F_Entry::TB_Size1_KeyPress(int16_t Index, int16_t& KeyAscii) {
  using namespace kaikou2_entry;
  KeyAscii = Key_Filter(KeyAscii, Allowed_Keys);
  if (KeyAscii != Key_Enter) return;
  if (TB_Size2[Index].Visible) {
    Select_All(TB_Size2[Index]);
  } else {
    TB_Size2_KeyPress(Index, KeyAscii);
  }
}

void Kaikou2_F_Entry::TB_Size2_KeyPress(int16_t Index, int16_t& KeyAscii) {
  using namespace kaikou2_entry;
  KeyAscii = Key_Filter(KeyAscii, Allowed_Keys);
  if (KeyAscii != Key_Enter) return;
  Kaikou_Draw(Entered());
  if (Kaikou_Fail == -1) {
    CBox_Kei[Index].SetFocus();
  } else if (Kaikou_Fail == 0) {
    CBox_Kei[static_cast<int16_t>(Index < 9 ? Index + 1 : 0)].SetFocus();
  }
}

void Kaikou2_F_Entry::CB_Del_Ent_Click() {
  Msg_Show(2);
  if (Msg_Answer == 2) return;
  Kaikou_DataInOut_Ver3("OUT", Cur_Men);
  auto& on_face = Kaikou_List[static_cast<std::size_t>(Cur_Men)];
  const std::array<Kaikou_Rec, 10> kept = on_face;
  for (Kaikou_Rec& rec : on_face) rec = Kaikou_Rec{};
  std::size_t to = 0;
  for (int16_t r = 0; r <= 9; ++r) {
    if (CK_Del[r].Value != vb::vbChecked) on_face[to++] = kept[static_cast<std::size_t>(r)];
    CK_Del[r].Value = vb::vbUnchecked;
  }
  Kaikou_DataInOut_Ver3("IN", Cur_Men);
  Kaikou_Draw(Entered());
}

void Kaikou2_F_Entry::CB_Clear_Click() {
  Msg_Show(2);
  if (Msg_Answer != 2) Kaikou_Reset(Entered(), 0);
}

void Kaikou2_F_Entry::Leave() {
  Take_Typed_Rows();
  Target_Form = &*Input_F;
  Input_Mode = vb::Text_True;
  Kaikou_Mode = vb::Text_False;
  Input_F->Enabled = true;
  Kaikou_DataInOut_Ver3("OUT", Cur_Men);
}

void Kaikou2_F_Entry::CB_Exit_Click() {
  Leave();
  Input_F->CB_Out.SetFocus();
  vb::Unload(*this);
}

void Kaikou2_F_Entry::Form_QueryUnload(int16_t& Cancel, int16_t) {
  Leave();
  Cancel = 0;
}

Kaikou2_F_Entry& Kaikou2_F_E() {
  auto* form = dynamic_cast<Kaikou2_F_Entry*>(&*Kaikou2_F);
  if (!form) throw vb::RuntimeError("Kaikou2_F was built before Kaikou_F_Install ran: it has no entry procedures");
  return *form;
}

}  // namespace mrx6
