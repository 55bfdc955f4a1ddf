// The frame of Input_F: its opening (InputF_Call), the shape reset every shape button runs
// (Syoki_Set), the square/round palette switch, and the keys of the size boxes and item-number boxes.
#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_reset.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/size_slots.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/input_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr vb::Color Box_Current = vb::RGB(75, 235, 240);
constexpr vb::Color Box_Grey = vb::RGB(224, 224, 224);
constexpr int16_t Key_Enter = 13, Key_Plus = 43, Key_Back = 42;
// The Enter chain ends at the quantity box.
constexpr int16_t Last_Box = 26;

// The elbow shapes that offer guide vanes once complete.
constexpr const char* Guide_Shapes[] = {"ｴﾙﾎﾞ",         "内ﾃｰﾊﾟｰｴﾙﾎﾞ",  "外ﾃｰﾊﾟｰｴﾙﾎﾞ",          "両ﾃｰﾊﾟｰｴﾙﾎﾞ",
                                        "消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"};

// The program drives the form: the handlers leave the keyboard focus alone.
bool Driven() { return Auto_Input_ID != 0 || CADLink_Running == -1; }

void Focus(vb::Control& c) {
  if (!Driven()) c.SetFocus();
}

void Select_All(vb::EditControl& box) {
  box.SelStart = 0;
  box.SelLength = static_cast<int32_t>(vb::Len(std::string(box.Text)));
}

// Focus, whole text selected, highlight, and the box becomes the current one.
void Make_Current(Input_F_Form& f, int16_t i) {
  Focus(f.Size[i]);
  Select_All(f.Size[i]);
  f.Size[i].BackColor = Box_Current;
  Size_Index = i;
}

}  // namespace

void Input_F_Form::Form_Load() {
  for (vb::TextBox* box : {&TB_TanpinNbr1, &TB_TanpinNbr2, &TB_YobiNo}) box->MaxLength = 8;
  F_Setu.Visible = false;
  CK_TextClear.Value = vb::vbChecked;
}

void Input_F_Form::InputF_Call(int16_t& mode) {
  Shape_Name.clear();
  Figure_Base_X = 2000;
  Figure_Base_Y = Pic1.ScaleHeight() - 2000;
  SizeBox_Dims = {Size[0].Width, Size[0].Height, LabelN[0].Width, LabelN[0].Height, Fugou[0].Width, Fugou[0].Height};
  SetuLabel_Dims = {L_SetuNum[0].Width, L_SetuNum[0].Height};
  TenchiF_Dims = {F_Tenchi[0].Width, F_Tenchi[0].Height};
  for (const char* n : {"1", "2", "3", "4", "5"}) CBox_Bun.AddItem(n);
  CBox_Setu.AddItem(Word_TFD);
  CBox_Setu.AddItem(Word_FG);
  Bunkatu_Su = {1, 1};
  for (const char* kind : {"四方補強", "Wﾊﾞﾗ補強", "ﾊﾞﾗ補強", "三方W抜き補強", "三方H抜き補強", "L型補強"})
    CB_Yoko_Ho.AddItem(kind);
  for (vb::ComboBox& combo : CBox_Tenchi) {
    for (const std::string* word : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even,
                                    &Word_Bot_Up, &Word_Bot_Down, &Word_Top_Up, &Word_Top_Down})
      combo.AddItem(*word);
  }
  if (mode == 0) {
    Show();
    TB_YobiNo.SetFocus();
  }
}

void Input_F_Form::Syoki_Set() {
  for (vb::Control* c : {static_cast<vb::Control*>(&F_BunKatu), static_cast<vb::Control*>(&F_Bunkatu2),
                         static_cast<vb::Control*>(&F_Yoko_Ho), static_cast<vb::Control*>(&F_Tate_Ho),
                         static_cast<vb::Control*>(&F_Guide), static_cast<vb::Control*>(&F_Haze2)})
    c->Visible = false;
  LB_Tepp_Size[1].Visible = false;
  LB_Tepp_Size[2].Visible = false;
  LB_Tepp_Size[0].Visible = false;
  CB_Tepp_Size[1].Visible = false;
  CB_Tepp_Size[2].Visible = false;
  // Three combos per end: joint method, steel size, steel material.
  const int16_t ends = std::clamp<int16_t>(Setu_Count, 0, 4);
  for (int16_t i = 0; i < ends * 3; ++i) CB_Kuti[i].Visible = true;
  for (int16_t end = 0; end < 4; ++end) LB_SetuEnd[end].Visible = end < ends;
  if (Print_Mode != vb::Text_True) Koubai_Muki = 9;
  Teijaku_Flag = 0;
  Figure_Ready = 0;
  Guru_Flag = 0;
  Option_Changed = 0;
  TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 0;
}

void Input_F_Form::Select_Input_Kind(const std::string& kind) {
  if (kind == "角ダクト入力") {
    F_Kaku.Visible = true;
    F_Maru.Visible = false;
    Frame1[1].Visible = true;
    CB_Haze.Visible = true;
    Frame1[3].Visible = true;
    CB_Lib.Visible = true;
    CB_Select_Input.BackColor = vb::RGB(0, 255, 255);
    CB_Select_Input.Caption = Cap_ToMaru;
    Input_Kind = "丸ダクト入力";
  } else if (kind == "丸ダクト入力") {
    F_Kaku.Visible = false;
    F_Maru.Visible = true;
    Input_Kind = "角ダクト入力";
    CB_Select_Input.BackColor = vb::RGB(0, 255, 0);
    CB_Select_Input.Caption = Cap_ToKaku;
    Renban_Mode = 0;
    CB_Input_Continue.Caption = Cap_RenbanOff;
    CB_Input_Continue.BackColor = vb::RGB(0, 255, 0);
  }
}

void Input_F_Form::CB_Select_Input_Click() {
  Select_Input_Kind(Input_Kind);
  Pic_Clear();
  InputF_Reset();
}

void Input_F_Form::Move_First_TB(int16_t) {
  TB_TanpinNbr1.SetFocus();
  Select_All(TB_TanpinNbr1);
}

void Input_F_Form::Size_TBox_Select(int16_t index) {
  if (Size.Exists(Size_Index)) Size[Size_Index].BackColor = Box_Grey;
  Size_Index = index;
  Focus(Size[index]);
  Size[index].BackColor = Box_Current;
}

void Input_F_Form::Size_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == Key_Enter) {
    Size[Index].Alignment = vb::Len(std::string(Size[0].Text)) >= 6 ? 0 : 1;
    Size[Index].SelStart = 0;
  }
  if (KeyAscii == Key_Plus) {
    KeyAscii = 0;
    bool complete = !Size[26].Text->empty();
    for (int16_t i = 0; i <= Size_Last && complete; ++i)
      if (Size[i].Text->empty()) complete = false;
    if (!complete) {
      Msg_Show(82);
      return;
    }
    Figure_Ready = -1;
    Size_Entered = -1;
    Siyo_Refresh();
    if (Bunkatu_Enable == -1) {
      F_BunKatu.Visible = Bunkatu_Use != 0;
      F_Bunkatu2.Visible = Bunkatu_Use2 != 0;
    } else {
      F_BunKatu.Visible = false;
      F_Bunkatu2.Visible = false;
    }
    if (Job_Hokyo_Yoko == -1) F_Yoko_Ho.Visible = YokoHo_Enable == -1;
    if (Job_Hokyo_Tate[0] == -1) F_Tate_Ho.Visible = TateHo_Enable == -1;
    for (const char* name : Guide_Shapes)
      if (Shape_Name == name) F_Guide.Visible = true;
    if (Job_Hokyo_Tate[1] == -1) F_Thilot.Visible = true;
    NumSet_Call();
    CB_Out.Enabled = true;
    Focus(CB_Out);
    Size_Entered = 0;
    return;
  }
  if (KeyAscii == Key_Enter) {
    if (Index >= Last_Box) return;
    Size[Index].BackColor = Box_Grey;
    for (int16_t i = static_cast<int16_t>(Index + 1); i <= Last_Box; ++i) {
      if (!Size[i].Visible) continue;
      NumSet_Call();
      if (Next_Size_Index != 99) {
        const int16_t next = Next_Size_Index;
        Next_Size_Index = 99;
        Make_Current(*this, next);
        return;
      }
      if (Size[i].Visible) {
        Make_Current(*this, i);
        return;
      }
    }
    return;
  }
  if (KeyAscii == Key_Back) {
    if (Index == 0) {
      Focus(Size[26]);
      Size[26].BackColor = Box_Current;
      Size[0].BackColor = Box_Grey;
      Size_Index = 26;
      return;
    }
    Size[Index].BackColor = Box_Grey;
    for (int16_t i = static_cast<int16_t>(Index - 1); i >= 0; --i) {
      if (!Size.Exists(i) || !Size[i].Visible) continue;
      Focus(Size[i]);
      Size[i].BackColor = Box_Current;
      Size_Index = i;
      return;
    }
  }
}

void Input_F_Form::Size_LostFocus(int16_t Index) {
  std::string text = Size[Index].Text;
  if (vb::Right(text, 1) == "*") text = vb::Left(text, vb::Len(text) - 1);
  if (vb::Left(text, 1) == "*") text = vb::Mid(text, 2);
  if (text != std::string(Size[Index].Text)) Size[Index].Text = text;
}

void Input_F_Form::Size_Click(int16_t Index) {
  if (Size.Exists(Size_Index)) Size[Size_Index].BackColor = Box_Grey;
  Size_Index = Index;
  Size[Index].BackColor = Box_Current;
  Select_All(Size[Index]);
}

void Input_F_Form::Pic1_Click() {
  for (int16_t i = 0; i <= 25; ++i) {
    if (Size[i].Visible) {
      Size[i].SetFocus();
      return;
    }
  }
}

void Input_F_Form::Pic1_MouseMove(int16_t, int16_t, double X, double Y) {
  LabelX.Caption = vb::CStr(X);
  LabelY.Caption = vb::CStr(Y);
}

void Input_F_Form::TB_TanpinNbr1_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii != Key_Enter) return;
  TB_TanpinNbr2.SetFocus();
  Select_All(TB_TanpinNbr2);
}

void Input_F_Form::TB_TanpinNbr2_KeyPress(int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, "0123456789");
  if (KeyAscii != Key_Enter) return;
  TB_YobiNo.SetFocus();
  Select_All(TB_YobiNo);
}

void Input_F_Form::TB_YobiNo_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii != Key_Enter || !Size[0].Visible) return;
  Size[0].SetFocus();
  Size[0].BackColor = Box_Current;
}

void Input_F_Form::Place_Spec_Panel() {
  // Under the palette (its frame ends at 5420): the job's system, its spec-set name, the plate material, seam,
  // rib, plate thickness per leg, inner seam and sealant, one column as wide as the palette.
  LB_Keitou[0].Move(120, 5460, 560, 255);
  LB_Keitou[0].Caption = "系統";
  LB_Keitou[1].Move(700, 5460, 1580, 255);
  TB_Siyo.Move(120, 5740, 2160, 300);
  CB_Tepp_Zai.Move(120, 6080, 2160, 300);
  Frame1[1].Move(120, 6420, 1060, 580);
  CB_Haze.Container = &Frame1[1];
  CB_Haze.Move(60, 220, 940, 300);
  Frame1[3].Move(1220, 6420, 1060, 580);
  CB_Lib.Container = &Frame1[3];
  CB_Lib.Move(60, 220, 940, 300);
  // Left and right leg side by side, the middle leg under the left one.
  F_Tepp_Size.Move(120, 7040, 2160, 900);
  for (int16_t leg = 0; leg < 3; ++leg) {
    const double left = 60 + 1050.0 * (leg % 2), top = 220 + 320.0 * (leg / 2);
    LB_Tepp_Size[leg].Move(left, top + 30, 220, 250);
    CB_Tepp_Size[leg].Move(left + 240, top, 760, 300);
  }
  F_Haze2.Move(120, 7980, 2160, 580);
  CB_Haze2.Move(60, 220, 2040, 300);
  // The sealant and where it goes: seams and angles on one line, rivets under them.
  TB_Siel.Move(120, 8600, 2160, 300);
  Chk_Siel[0].Move(120, 8930, 800, 300);
  Chk_Siel[1].Move(1000, 8930, 1000, 300);
  Chk_Siel[2].Move(120, 9250, 1000, 300);
}

void Input_F_Form::Place_Options() {
  // The branch buttons close the square palette, one row under its last shape row.
  CBb_2_Mata.Move(60, 3660, 1000, 340);
  CBb_3_Mata.Move(1080, 3660, 1000, 340);
  // The options the completed item offers stand in one row along the top of the sketch (the kind frames
  // stand along its bottom): divisions, horizontal and vertical reinforcement, guide vanes, tie rods and
  // the angles of a divided elbow.
  double left = 100;
  const auto place = [&left](vb::Frame& frame, double width, const char* caption) {
    frame.Move(left, 100, width, 615);
    if (caption) frame.Caption = caption;
    left += width + 100;
  };
  const auto yes_no = [](vb::OptionButton& yes, vb::OptionButton& no) {
    yes.Caption = "あり";
    no.Caption = "なし";
    yes.Move(100, 230, 650, 300);
    no.Move(780, 230, 650, 300);
  };
  place(F_BunKatu, 1000, "分割1");
  CB_Bunkatu.Move(100, 220, 800, 300);
  place(F_Bunkatu2, 1000, "分割1");
  CB_Bunkatu2.Move(100, 220, 800, 300);
  place(F_Yoko_Ho, 3720, "横補強");
  yes_no(OB_Ho_Yoko_Ari, OB_Ho_Yoko_Nasi);
  LB_Yoko_Ho.Caption = "形状";
  LB_Yoko_Ho.Move(1500, 260, 400, 250);
  CB_Yoko_Ho.Move(1920, 220, 1700, 300);
  place(F_Tate_Ho, 1530, "縦補強");
  yes_no(OB_Ho_Tate_Ari, OB_Ho_Tate_Nasi);
  place(F_Guide, 1530, "ガイド");
  yes_no(OB_Guide_Ari, OB_Guide_Nasi);
  place(F_Thilot, 1530, "タイロット");
  yes_no(OB_Ho_Thilot_Ari, OB_Ho_Thilot_Nasi);
  place(F_BunSita, 1500, nullptr);
  for (int16_t k = 0; k < 2; ++k) TB_BunSita[k].Move(100 + 700.0 * k, 220, 640, 300);

  // The frames the shape buttons place: only their size and their contents are set here.
  for (vb::Frame* f : {&F_Erubo, &F_Fure}) f->Move(f->Left, f->Top, 1500, 615);
  CBox_R_Muki.Move(100, 220, 1300, 300);
  CBox_Fure.Move(100, 220, 1300, 300);
  for (int16_t k = 0; k < 2; ++k) {
    OB_Muki[k].Move(100 + 740.0 * k, 230, 700, 300);
    OB_Uchibari[k].Move(100 + 740.0 * k, 230, 700, 300);
    CBs_Hood[k].Move(100 + 700.0 * k, 200, 660, 340);
  }
  LB_SotoR.Container = &F_SotoR;
  LB_SotoR.Move(100, 260, 1400, 250);
  for (vb::Frame* f : {&F_L_UchitomoMen, &F_R_UchitomoMen}) f->Move(f->Left, f->Top, 1660, 1060);
  for (int16_t k = 0; k < 4; ++k) {
    const double x = 100 + 740.0 * (k % 2), y = 220 + 400.0 * (k / 2);
    CB_L_SelectMen[k].Move(x, y, 700, 360);
    CB_R_SelectMen[k].Move(x, y, 700, 360);
  }
  CB_Choku_Size.Move(100, 220, 1800, 300);
  TB_Choku_Size.Move(100, 540, 1800, 300);
  // Each end's top/bottom setting and its amount, side by side in the end's frame.
  for (int16_t k = 0; k < 4; ++k) {
    CBox_Tenchi[k].Move(40, 250, 880, 300);
    TB_Tenchi[k].Move(940, 250, 320, 300);
  }
  // The branch sides of the T and cross pipes, left and right in the branch frame.
  for (int16_t side = 0; side < 2; ++side) {
    F_TDire[side].Move(100 + 1450.0 * side, 40, 1400, 540);
    OB_TKanL[side].Move(60 + 660.0 * side, 220, 640, 280);
    OB_TKanR[side].Move(60 + 660.0 * side, 220, 640, 280);
  }
  Img_Incline.Move(0, 0, PBox_Incline.Width, PBox_Incline.Height);
}

void Input_F_Form::Wire_Frame() {
  // Design sizes: the figure layer measures its reference sizes from Size(0), LabelN(0), Fugou(0),
  // L_SetuNum(0) and F_Tenchi(0) when the form opens, and places the boxes on the sketch of Pic1.
  // The outer size and the inner area under the title bar and borders: the screen shows the inner area.
  Width = 15600;
  Height = 11000;
  ScaleWidth = 15480;
  ScaleHeight = 10595;
  Pic1.Move(2400, 1300, 13000, 8400);
  for (vb::TextBox& box : Size) box.Height = 300;
  for (vb::Label& label : LabelN) label.Move(label.Left, label.Top, 400, 300);
  for (vb::Label& sign : Fugou) sign.Move(sign.Left, sign.Top, 200, 250);
  for (vb::Label& label : L_SetuNum) label.Move(label.Left, label.Top, 700, 250);
  for (vb::Frame& frame : F_Tenchi) frame.Move(frame.Left, frame.Top, 1300, 700);
  // The figure layer places these labels by their left and top edge (some centred on a point).
  for (vb::Label& label : L_Name) label.Move(label.Left, label.Top, 1500, 250);
  for (vb::Label& label : L_Num) label.Move(label.Left, label.Top, 500, 250);
  for (vb::Label& label : L_Tenchi) label.Move(label.Left, label.Top, 500, 250);
  // The radius-code legend stands at the sketch's right, under the row of item options.
  for (int16_t k = 0; k < 6; ++k) LB_InfR[k].Move(11500, 900 + 270.0 * k, 1300, 250);
  for (vb::Label& label : L_Bunkatu) label.Move(label.Left, label.Top, 1000, 250);
  // The spare pair takes values addressed to a symbol the shape lacks: it is never the user's.
  Size[99].Visible = false;
  LabelN[99].Visible = false;
  Place_Options();
  Place_Spec_Panel();
  // The strip above the sketch: the job, the item number, the free text and the connection panel; the
  // strip below it: the quantity and the register, back and modify buttons. The quantity box and its
  // label stand on the form, not on the sketch, so the figure layer's clearing leaves them where they are.
  L_BName.Move(120, 60, 3600, 255);
  L_BCode.Move(3840, 60, 1500, 255);
  Frame3.Move(120, 360, 2400, 840);
  for (vb::TextBox* nbr : {&TB_TanpinNbr1, &TB_TanpinNbr2}) nbr->Container = &Frame3;
  TB_TanpinNbr1.Move(120, 360, 1020, 300);
  TB_TanpinNbr2.Move(1260, 360, 1020, 300);
  Frame4.Move(2640, 360, 2700, 840);
  TB_YobiNo.Move(120, 360, 1740, 300);
  CK_TextClear.Move(1920, 360, 700, 300);
  F_Setu.Move(5460, 0, 9940, 1220);
  // Per end: its name, then joint method, steel size, steel material and the blanking tick.
  static const char* const end_names[] = {"接合１", "接合２", "接合３", "接合４"};
  for (int16_t end = 0; end < 4; ++end) {
    const double left = 120 + 4900.0 * (end % 2), top = 300 + 440.0 * (end / 2);
    LB_SetuEnd[end].Caption = end_names[end];
    LB_SetuEnd[end].Move(left, top + 30, 620, 250);
    CB_Kuti[3 * end].Move(left + 660, top, 1200, 300);
    CB_Kuti[3 * end + 1].Move(left + 1900, top, 1000, 300);
    CB_Kuti[3 * end + 2].Move(left + 2940, top, 1000, 300);
    CK_Mekura[end].Move(left + 3980, top, 800, 300);
  }
  LabelN[26].Container = nullptr;
  Size[26].Container = nullptr;
  LabelN[26].Move(13400, 9900, 600, 300);
  Size[26].Move(14000, 9900, 800, 300);
  CB_Out.Move(9600, 9820, 1500, 460);
  CB_ReDel.Move(7980, 9820, 1500, 460);
  CB_Cancel.Move(2400, 9820, 1500, 460);
  CB_Select_Input.Move(120, 9820, 2160, 460);
  CB_Input_Continue.Move(4020, 9820, 1800, 460);
  CB_3D.Move(5940, 9820, 900, 460);
  CB_Tenkai.Move(6960, 9820, 900, 460);
  CB_Kaikou.Move(11220, 9820, 1100, 460);
  F_Syusei.Move(12440, 9740, 860, 600);
  F_Syusei.Caption = "修正";
  CK_R.Move(120, 230, 600, 300);
  CK_R.Caption = "R";
  // The status line under the buttons: the pointer over the sketch and the item's area.
  LabelX.Move(120, 10330, 1000, 250);
  LabelY.Move(1180, 10330, 1000, 250);
  LB_Heibei.Move(13400, 10330, 1400, 250);
  Frame3.Caption = "単品No.";
  Frame4.Caption = "自由文字";
  CK_TextClear.Caption = "保持";
  LB_Tepp_Size[0].Caption = "左";
  LB_Tepp_Size[1].Caption = "右";
  LB_Tepp_Size[2].Caption = "中";
  CB_Select_Input.Caption = Cap_ToMaru;
  // The "なし" options stand chosen in the design, so the first shape after opening starts as every
  // later one does: selecting them again in its first check changes nothing and runs no nested check.
  for (vb::OptionButton* none : {&OB_Ho_Yoko_Nasi, &OB_Ho_Tate_Nasi, &OB_Guide_Nasi, &OB_Ho_Thilot_Nasi})
    none->Value.Store(true);

  Load = [this] { Form_Load(); };
  Size.KeyPress = [this](int16_t Index, int16_t& KeyAscii) { Size_KeyPress(Index, KeyAscii); };
  Size.LostFocus = [this](int16_t Index) { Size_LostFocus(Index); };
  Size.Click = [this](int16_t Index) { Size_Click(Index); };
  Pic1.Click = [this] { Pic1_Click(); };
  Pic1.MouseMove = [this](int16_t b, int16_t s, double x, double y) { Pic1_MouseMove(b, s, x, y); };
  TB_TanpinNbr1.KeyPress = [this](int16_t& k) { TB_TanpinNbr1_KeyPress(k); };
  TB_TanpinNbr2.KeyPress = [this](int16_t& k) { TB_TanpinNbr2_KeyPress(k); };
  TB_YobiNo.KeyPress = [this](int16_t& k) { TB_YobiNo_KeyPress(k); };
  CB_Select_Input.Click = [this] { CB_Select_Input_Click(); };

  // The main menu's square-input button reaches the form through these.
  Menu_Hooks.InputF_Syoki_Set = [] { Input_F->Syoki_Set(); };
  Menu_Hooks.InputF_Call = [](int16_t mode) { Input_F->InputF_Call(mode); };
  Menu_Hooks.InputF_Select_Input_Kind = [](const std::string& kind) { Input_F->Select_Input_Kind(kind); };

  Wire_Palette();
}

}  // namespace mrx6
