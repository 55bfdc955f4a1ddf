/*
 * Runs the opening entry form: it shows the ten opening rows of one face, takes what is typed
 * there and writes the complete rows back to Kaikou_List. Kaikou_Call prepares the form for the
 * current shape and loads face 1; after that a face button stores the rows shown and loads those
 * of its own face. Cur_Men, counted from 1, tells which face the boxes hold, while
 * Kaikou_Men_Index counts the buttons from 0. On leaving, Target_Form and the two mode flags are
 * handed back to the entry form.
 */
#include "mrx6/entry/kaikou_f_entry.h"

#include <array>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/kaikou2_f_entry.h"
#include "mrx6/entry/opening_list.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/entry/opening_sketch.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int16_t Key_Enter = 13;

void Select_All(vb::EditControl& box) {
  box.SetFocus();
  // SelStart goes before SelLength, because setting the start collapses the selection to length 0.
  box.SelStart = 0;
  box.SelLength = static_cast<int32_t>(vb::Len(box.Text.get()));
}

}  // namespace

std::filesystem::path Kaikou_Picture_Path(std::string_view shape) {
  const Opening_Rows& rows = Family_Rows_Of(shape).openings;
  if (rows.base_points_form_only || rows.picture == nullptr) return {};
  return Shipped_File_At_Home(std::filesystem::path("bmp") / rows.picture);
}

uint8_t Kaikou_Faces_Of(std::string_view shape, const Item_Size& entered) {
  const Opening_Rows& rows = Family_Rows_Of(shape).openings;
  if (rows.more_faces == nullptr) return rows.buttons;
  // The faces the item adds are those of the item on the entry form.
  Development_Item_Of_Entry_Form();
  // The rule can add buttons but not take any away: buttons 0b001 with added faces 0b100 give
  // 0b101, the first and third button.
  return static_cast<uint8_t>(rows.buttons | rows.more_faces({entered, Development_Item()}));
}

uint8_t Kaikou_Num_Faces(std::string_view shape, const Item_Size& entered) {
  return Family_Rows_Of(shape).openings.base_points_form_only ? 0 : Kaikou_Faces_Of(shape, entered);
}

Kaikou_F_Entry::Kaikou_F_Entry() {
  // The handlers capture this, so they hold good only while the form object stays where it was
  // built.
  OB_Men.Click = [this](int16_t i) { OB_Men_Click(i); };
  CBox_Kei.KeyPress = [this](int16_t i, int16_t& key) { CBox_Kei_KeyPress(i, key); };
  CBox_Kei.LostFocus = [this](int16_t i) { CBox_Kei_LostFocus(i); };
  TB_X.KeyPress = [this](int16_t i, int16_t& key) { TB_X_KeyPress(i, key); };
  TB_Y.KeyPress = [this](int16_t i, int16_t& key) { TB_Y_KeyPress(i, key); };
  TB_Size1.KeyPress = [this](int16_t i, int16_t& key) { TB_Size1_KeyPress(i, key); };
  TB_Size2.KeyPress = [this](int16_t i, int16_t& key) { TB_Size2_KeyPress(i, key); };
  TB_X.Click = [this](int16_t i) { Select_All(TB_X[i]); };
  TB_Y.Click = [this](int16_t i) { Select_All(TB_Y[i]); };
  TB_Size1.Click = [this](int16_t i) { Select_All(TB_Size1[i]); };
  TB_Size2.Click = [this](int16_t i) { Select_All(TB_Size2[i]); };
  CB_Clear.Click = [this] { CB_Clear_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  QueryUnload = [this](int16_t& cancel, int16_t mode) { Form_QueryUnload(cancel, mode); };
  Load = [this] { Form_Load(); };
}

bool Kaikou_F_Entry::Kaikou_Call(const std::shared_ptr<Item_Size>& entered, int16_t) {
  // The form shares ownership of the size block with its caller, so later handlers can still read
  // it through Entered().
  Entered_Sizes = entered;
  Input_Mode = vb::Text_False;
  Kaikou_Mode = vb::Text_True;
  for (int16_t k = 0; k <= 9; ++k) {
    // The lists are emptied before the two words go in, or a second opening of the form would list
    // them twice.
    CBox_Kei[k].Clear();
    Add_Word(CBox_Kei[k], Word_Open_Square);
    Add_Word(CBox_Kei[k], Word_Open_Round);
    for (vb::TextBox* box : {&TB_X[k], &TB_Y[k], &TB_Size1[k], &TB_Size2[k], &TB_X2[k], &TB_Y2[k]}) box->Text = "";
    L_XPlus[k].Caption = "";
    L_YPlus[k].Caption = "";
  }
  Kaikou_Num();
  Show();
  KeiPic[0].Visible = false;
  Pic_Front.Cls();
  Pic_Front.Picture = "";
  if (Family_Rows_Of(Shape_Name).openings.drawn_picture == 0) {
    // The one drawn picture this form has.
    KeiPic[0].Visible = true;
  } else if (const std::filesystem::path file = Kaikou_Picture_Path(Shape_Name); !file.empty()) {
    // A picture that is missing leaves the box empty; the openings are entered all the same.
    std::error_code ec;
    // With the error code passed in, a failed lookup counts as no file instead of throwing.
    if (std::filesystem::is_regular_file(file, ec)) Pic_Front.Picture = file.string();
  }
  Target_Form = this;
  // Loading face 1 also sets Cur_Men to 1. The click below first writes the boxes back to Cur_Men,
  // so without this step they would go to whatever face was shown last.
  Kaikou_DataInOut_Ver2("IN", 1);
  if (OB_Men[0].Value) {
    // A button that is already on raises no click when set again, so its handler is called
    // directly; otherwise setting the value raises it.
    OB_Men_Click(0);
  } else {
    OB_Men[0].Value = true;
  }
  if (auto on_open = Family_Rows_Of(Shape_Name).openings.on_open) on_open(*Input_F);
  return true;
}

void Kaikou_F_Entry::Kaikou_Num(int16_t) {
  const uint8_t faces = Kaikou_Num_Faces(Shape_Name, Entered());
  // Bit i decides button i: faces 0b0000101 shows OB_Men[0] and OB_Men[2] and hides the other
  // five.
  for (int16_t i = 0; i <= 6; ++i) OB_Men[i].Visible = (faces >> i & 1) != 0;
}

void Kaikou_F_Entry::Kaikou_DataInOut_Ver2(const std::string& mode, int16_t face) {
  // Faces run from 1 to 7; any other number, such as a Cur_Men not yet set, leaves boxes and list
  // as they are.
  if (face < 1 || face > 7) return;
  auto& on_face = Kaikou_List[static_cast<std::size_t>(face)];
  if (mode == "IN") {
    Kaikou_Reset(Entered(), 1);
    for (int16_t k = 0; k <= 9; ++k) {
      const Kaikou_Rec& rec = on_face[static_cast<std::size_t>(k)];
      // Men holds the face number of a used entry; 0 or less marks an unused one, whose row stays
      // as the reset left it.
      if (rec.Men <= 0) continue;
      Show_Stored(CBox_Kei[k], rec.Keijyou);
      TB_X[k].Text = vb::CStr(rec.X);
      TB_Y[k].Text = vb::CStr(rec.Y);
      TB_X2[k].Text = vb::CStr(rec.X2);
      TB_Y2[k].Text = vb::CStr(rec.Y2);
      TB_Size1[k].Text = vb::CStr(rec.W);
      TB_Size2[k].Text = vb::CStr(rec.H);
      L_XPlus[k].Caption = vb::CStr(rec.X2);
      L_YPlus[k].Caption = vb::CStr(rec.Y2);
      if (rec.Keijyou == "丸") TB_Size2[k].Visible = false;
    }
    // From here on "OUT" calls made with Cur_Men go to the face whose rows now stand in the boxes.
    Cur_Men = face;
  } else if (mode == "OUT") {
    for (int16_t k = 0; k <= 9; ++k) {
      // The shape is kept by its Japanese name whatever language the list shows.
      const std::string shape = Stored_Name(CBox_Kei[k]);
      // Val reads an empty box as 0, so a blank value reaches the completeness check as a number.
      const double X = vb::Val(TB_X[k].Text.get()), Y = vb::Val(TB_Y[k].Text.get());
      const double X2 = vb::Val(TB_X2[k].Text.get()), Y2 = vb::Val(TB_Y2[k].Text.get());
      const double W = vb::Val(TB_Size1[k].Text.get()), H = vb::Val(TB_Size2[k].Text.get());
      if (!Kaikou_Row_Complete(shape, X, Y, X2, Y2, W, H)) continue;  // the stored entry stays
      Kaikou_Rec& rec = on_face[static_cast<std::size_t>(k)];
      rec.Men = face;
      rec.Keijyou = shape;
      rec.X = X, rec.Y = Y, rec.X2 = X2, rec.Y2 = Y2, rec.W = W, rec.H = H;
    }
  }
}

void Kaikou_F_Entry::OB_Men_Click(int16_t Index) {
  Take_Typed_Rows();  // on the face they were typed on, before the face changes
  Kaikou_Men_Index = Index;
  // Storing must come before loading, since "IN" overwrites both the boxes and Cur_Men. With face
  // 1 shown and Index 2, the rows go to face 1 and then face 3 is loaded.
  Kaikou_DataInOut_Ver2("OUT", Cur_Men);
  Kaikou_DataInOut_Ver2("IN", static_cast<int16_t>(Index + 1));
  Kaikou_Draw(Entered());
  CBox_Kei[0].SetFocus();
}

void Kaikou_F_Entry::Size2_By_Shape(int16_t k) {
  // The comparison uses the stored Japanese name, so it works in either list language. A name that
  // is neither word leaves the H box as it was.
  const std::string shape = Stored_Name(CBox_Kei[k]);
  if (shape == Japanese_Word(Word_Open_Square)) TB_Size2[k].Visible = true;
  if (shape == Japanese_Word(Word_Open_Round)) TB_Size2[k].Visible = false;
}

void Kaikou_F_Entry::CBox_Kei_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii != Key_Enter) return;
  Select_All(TB_X[Index]);
  Size2_By_Shape(Index);
}

void Kaikou_F_Entry::CBox_Kei_LostFocus(int16_t Index) { Size2_By_Shape(Index); }

void Kaikou_F_Entry::TB_X_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == Key_Enter) Select_All(TB_Y[Index]);
}

void Kaikou_F_Entry::TB_Y_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == Key_Enter) Select_All(TB_Size1[Index]);
}

void Kaikou_F_Entry::TB_Size1_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii != Key_Enter) return;
  if (TB_Size2[Index].Visible) {
    // A round opening has its H box hidden, so its row ends at this box and the check runs from
    // here.
    Select_All(TB_Size2[Index]);
  } else {
    Check_And_Next(Index);
  }
}

void Kaikou_F_Entry::TB_Size2_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == Key_Enter) Check_And_Next(Index);
}

// A row is checked against its face, and its remaining coordinates filled, by the Enter of its last box.
// Rows typed with Tab or the mouse between the boxes never had that Enter: leaving the face (another face
// button, 戻る, the close box) checks them as that Enter would, so what stands in the boxes is what is
// stored, a row the check refuses being told and emptied as on Enter. A row that names a shape but lacks a
// size is not stored, and the shop is told which.
void Kaikou_F_Entry::Take_Typed_Rows() {
  // Leave changes both values tested here, so a second call while the form unloads does nothing.
  if (Kaikou_Mode != vb::Text_True || Target_Form != this) return;  // already back on the entry form
  bool typed = false;
  for (int16_t k = 0; k <= 9; ++k) typed = typed || !CBox_Kei[k].Text.get().empty();
  if (!typed) return;
  // The drawing pass checks the rows and may empty or complete them, so the loop below reads the
  // boxes afresh after it.
  Kaikou_Draw(Entered());
  std::string rows;
  for (int16_t k = 0; k <= 9; ++k) {
    if (CBox_Kei[k].Text.get().empty()) continue;
    const auto value = [](vb::TextBox& box) { return vb::Val(box.Text.get()); };
    if (Kaikou_Row_Complete(Stored_Name(CBox_Kei[k]), value(TB_X[k]), value(TB_Y[k]), value(TB_X2[k]), value(TB_Y2[k]),
                            value(TB_Size1[k]), value(TB_Size2[k])))
      continue;
    // Rows are named from 1: incomplete rows at k = 0 and k = 2 give "1, 3".
    rows += (rows.empty() ? "" : ", ") + vb::CStr(k + 1);
  }
  if (rows.empty()) return;
  Msg_Text1 = rows;
  Msg_Show(Msg_Opening_Rows_Not_Taken);
}

void Kaikou_F_Entry::Check_And_Next(int16_t k) {
  Kaikou_Draw(Entered());
  // A failed check keeps the focus on the same row; otherwise it moves down one, and from the last
  // row (k = 9) back to the first.
  if (Kaikou_Fail == -1) {
    CBox_Kei[k].SetFocus();
  } else {
    CBox_Kei[static_cast<int16_t>(k < 9 ? k + 1 : 0)].SetFocus();
  }
}

void Kaikou_F_Entry::CB_Clear_Click() { Kaikou_Reset(Entered(), 0); }

// Must follow Take_Typed_Rows, whose guard would otherwise skip the check. It writes no rows
// itself: both callers do that with "OUT" afterwards.
void Kaikou_F_Entry::Leave() {
  Target_Form = &*Input_F;
  Input_Mode = vb::Text_True;
  Kaikou_Mode = vb::Text_False;
}

void Kaikou_F_Entry::CB_Exit_Click() {
  Take_Typed_Rows();
  Leave();
  // A disabled form cannot take the focus, so it is enabled before SetFocus.
  Input_F->Enabled = true;
  // The boxes are read while the form is still loaded, ahead of the unload below.
  Kaikou_DataInOut_Ver2("OUT", Cur_Men);
  Input_F->CB_Out.SetFocus();
  Input_F->Enabled = true;
  vb::Unload(*this);
}

void Kaikou_F_Entry::Form_QueryUnload(int16_t& Cancel, int16_t) {
  Take_Typed_Rows();
  Leave();
  Kaikou_DataInOut_Ver2("OUT", Cur_Men);
  Input_F->Enabled = true;
  // 0 lets the unload go on.
  Cancel = 0;
}

void Kaikou_F_Entry::Form_Load() { Lang_Kaikou_F(*this); }

void Kaikou_F_Install() {
  Kaikou_F.Build_As<Kaikou_F_Entry>();
  Kaikou2_F.Build_As<Kaikou2_F_Entry>();
  // Kaikou_Form is read at the time of the call, so the choice of form may change after
  // installation. A name that is neither of the two opens nothing and gives false.
  Kaikou_Call = [](const std::shared_ptr<Item_Size>& sizes, int16_t mode) {
    if (Kaikou_Form == "Kaikou2_F") return Kaikou2_F_E().Kaikou_Call(sizes, mode);
    if (Kaikou_Form != "Kaikou_F") return false;
    return Kaikou_F_E().Kaikou_Call(sizes, mode);
  };
}

Kaikou_F_Entry& Kaikou_F_E() {
  // The cast fails when the default instance was created as the plain form, which happens if
  // something touches Kaikou_F before the install.
  auto* form = dynamic_cast<Kaikou_F_Entry*>(&*Kaikou_F);
  if (!form) throw vb::RuntimeError("Kaikou_F was built before Kaikou_F_Install ran: it has no entry procedures");
  return *form;
}

}  // namespace mrx6
