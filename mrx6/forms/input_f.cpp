// The design of Input_F: captions, places and sizes of its frame, connection panel, options and
// specification column, in twips as designed. The palettes' design is in input_f_palette.cpp.
#include "mrx6/forms/input_f.h"

#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f_sketch_area.h"

namespace mrx6 {

Input_F_Form::Input_F_Form() {
  Caption = "形状入力";
  // The boxes' normal width; the slot map widens the angle boxes.
  for (vb::TextBox& box : Size) box.Width = 615;
  static const char* const end_labels[] = {"接合 １", "接合 ２", "接合 ３", "接合 ４"};
  for (int16_t k = 0; k < 4; ++k) {
    CBox_Tenchi[k].Container = &F_Tenchi[k];
    TB_Tenchi[k].Container = &F_Tenchi[k];
    L_SetuNum[k].Caption = end_labels[k];
  }
  static const char* const tenchi_arrows[] = {"←天", "天→", "←地"};
  for (int16_t k = 0; k < 3; ++k) L_Tenchi[k].Caption = tenchi_arrows[k];
  // The number labels a sketch puts on its pieces and legs: labels 1 to 5 number the pieces of a divided
  // item (and the legs of a branch), and the side views of a two-way branch's turned leg use 6 for leg 1
  // and 7 for leg 2. Label 0 is placed by no sketch.
  static const char* const piece_numbers[] = {"0", "1", "2", "3", "4", "5", "1", "2"};
  for (int16_t k = 0; k < 8; ++k) L_Num[k].Caption = piece_numbers[k];
  static const char* const radius_legend[] = {"【内R 】", "0　= 内角", "1　= 内直",
                                              "【外R】 ", "0　= 外角", "0　= 内直"};
  for (int16_t k = 0; k < 6; ++k) LB_InfR[k].Caption = radius_legend[k];
  for (int16_t k = 0; k < 6; ++k) Fugou[k].Caption = "×";
  LabelN[26].Caption = "数量";
  LabelN[99].Caption = "N";
  Frame1[1].Caption = "ハゼ";
  Frame1[3].Caption = "リブ";
  F_Haze2.Caption = "内ハゼ";
  F_Setu.Caption = "接続設定";
  CB_Kaikou.Caption = "開口入力";
  static const char* const siel_places[] = {"ﾊｾﾞ", "ｱﾝｸﾞﾙ", "ﾘﾍﾞｯﾄ"};
  for (int16_t k = 0; k < 3; ++k) Chk_Siel[k].Caption = siel_places[k];
  F_Tepp_Size.Caption = "板厚";
  F_Choku_Size.Caption = "直管サイズ";
  Place_Ends_Options();
  CB_Cancel.Caption = "戻　る";
  CB_ReDel.Caption = "修正・削除";
  CB_3D.Caption = "3D描画";
  CB_Tenkai.Caption = "展開図";
  Place_Frame();
}

void Input_F_Form::Place_Ends_Options() {
  CBb_2_Mata.Container = &F_Kaku;
  CBb_3_Mata.Container = &F_Kaku;
  CBb_2_Mata.Caption = "二又";
  CBb_3_Mata.Caption = "三又";
  F_2_Mata.Caption = "２又形状";
  static const char* const kinds[] = {"Ｒ-Ｓ", "Ｒ-Ｒ", "Ｓ-Ｓ", "直-直", "ＫＲ-ＫＲ", "ＫＲ-Ｓ", "ＫＲ-直", "Ｓ-直"};
  for (int16_t k = 0; k < 8; ++k) CBs_2_Mata[k].Caption = kinds[k];
  F_Muki.Caption = "向き";
  OB_Muki[0].Caption = "右";
  OB_Muki[1].Caption = "左";
  F_Erubo.Caption = "エルボ向き";
  F_Fure.Caption = "フレ向き";
  F_Fure.Visible = false;  // never shown: a stored offset setting is only kept in its combo's text
  static const char* const legs[] = {"左", "右", "中"};
  for (int16_t k = 0; k < 3; ++k) LB_Tepp_Size[k].Caption = legs[k];
  for (vb::Frame* f : {&F_Incline, &F_IncLine_Erubo_L, &F_IncLine_Erubo_R, &F_IncLine_Erubo_KT}) {
    f->Caption = "勾配向き";
  }
  Img_Incline.Stretch = true;
  F_Uchibari.Caption = "内貼";
  OB_Uchibari[0].Caption = "25ｔ";
  OB_Uchibari[1].Caption = "50ｔ";
  CB_60進法.Caption = "60";
  CB_60進法.Visible = false;
}

void Input_F_Form::Place_Frame() {
  // Design sizes: the figure layer measures its reference sizes from Size(0), LabelN(0), Fugou(0),
  // L_SetuNum(0) and F_Tenchi(0) when the form opens, and places the boxes on the sketch of Pic1.
  // The outer size and the inner area under the title bar and borders: the screen shows the inner area.
  // Everything under the picture stands `strip` lower, as the picture grows by the frame strip.
  constexpr double strip = Input_F_Frame_Strip;
  Width = 15600;
  Height = 11000 + strip;
  ScaleWidth = 15480;
  ScaleHeight = 10595 + strip;
  Pic1.Move(2400, 1300, 13000, 8400 + strip);
  for (vb::TextBox& box : Size) box.Height = 300;
  for (vb::Label& label : LabelN) label.Move(label.Left, label.Top, 400, 300);
  for (vb::Label& sign : Fugou) sign.Move(sign.Left, sign.Top, 200, 250);
  for (vb::Label& label : L_SetuNum) label.Move(label.Left, label.Top, 700, 250);
  for (vb::Frame& frame : F_Tenchi) frame.Move(frame.Left, frame.Top, 1480, 700);
  // The figure layer places these labels by their left and top edge (some centred on a point).
  for (vb::Label& label : L_Name) label.Move(label.Left, label.Top, 1500, 250);
  for (vb::Label& label : L_Num) label.Move(label.Left, label.Top, 500, 250);
  for (vb::Label& label : L_Tenchi) label.Move(label.Left, label.Top, 500, 250);
  // The radius-code legend stands at the sketch's right, under the row of item options.
  for (int16_t k = 0; k < 6; ++k) LB_InfR[k].Move(11500, 900 + 270.0 * k, 1300, 250);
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
    const int16_t row = end / 2, column = end % 2;
    const double left = 120 + 4900.0 * column, top = 300 + 440.0 * row;
    LB_SetuEnd[end].Caption = end_names[end];
    LB_SetuEnd[end].Move(left, top + 30, 620, 250);
    CB_Kuti[3 * end].Move(left + 660, top, 1200, 300);
    CB_Kuti[3 * end + 1].Move(left + 1900, top, 1000, 300);
    CB_Kuti[3 * end + 2].Move(left + 2940, top, 1000, 300);
    CK_Mekura[end].Move(left + 3980, top, 800, 300);
  }
  // The division joints' names stand where the names of ends 3 and 4 stand, which a divided item has not.
  static const char* const division_names[] = {"分①", "分②", "分割"};
  for (int16_t k = 0; k < 3; ++k) {
    L_Bunkatu[k].Caption = division_names[k];
    L_Bunkatu[k].Move(LB_SetuEnd[k == 1 ? 3 : 2].Left, LB_SetuEnd[k == 1 ? 3 : 2].Top, 620, 250);
  }
  LabelN[26].Container = nullptr;
  Size[26].Container = nullptr;
  LabelN[26].Move(13400, 9900 + strip, 600, 300);
  Size[26].Move(14000, 9900 + strip, 800, 300);
  CB_Out.Move(9600, 9820 + strip, 1500, 460);
  CB_ReDel.Move(7980, 9820 + strip, 1500, 460);
  CB_Cancel.Move(2400, 9820 + strip, 1500, 460);
  CB_Select_Input.Move(120, 9820 + strip, 2160, 460);
  CB_Input_Continue.Move(4020, 9820 + strip, 1800, 460);
  CB_3D.Move(5940, 9820 + strip, 900, 460);
  CB_Tenkai.Move(6960, 9820 + strip, 900, 460);
  CB_Kaikou.Move(11220, 9820 + strip, 1100, 460);
  F_Syusei.Move(12440, 9740 + strip, 860, 600);
  F_Syusei.Caption = "修正";
  CK_R.Move(120, 230, 600, 300);
  CK_R.Caption = "R";
  // The status line under the buttons: the pointer over the sketch and the item's area.
  LabelX.Move(120, 10330 + strip, 1000, 250);
  LabelY.Move(1180, 10330 + strip, 1000, 250);
  LB_Heibei.Move(13400, 10330 + strip, 1400, 250);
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
  Place_Palette();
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
    yes.Move(100, 230, 660, 300);
    no.Move(780, 230, 660, 300);
  };
  // The division combos as wide as their longest word beside the arrow ("2 division", "Nothing").
  place(F_BunKatu, 1520, "分割1");
  CB_Bunkatu.Move(100, 220, 1320, 300);
  place(F_Bunkatu2, 1520, "分割1");
  CB_Bunkatu2.Move(100, 220, 1320, 300);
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
    const int16_t row = k / 2, column = k % 2;
    const double x = 100 + 740.0 * column, y = 220 + 400.0 * row;
    CB_L_SelectMen[k].Move(x, y, 700, 360);
    CB_R_SelectMen[k].Move(x, y, 700, 360);
  }
  CB_Choku_Size.Move(100, 220, 1800, 300);
  TB_Choku_Size.Move(100, 540, 1800, 300);
  // Each end's top/bottom setting and its amount, side by side in the end's frame.
  // The combo as wide as its longest word beside the arrow ("Bot Even", "上下芯").
  for (int16_t k = 0; k < 4; ++k) {
    CBox_Tenchi[k].Move(40, 250, 1080, 300);
    TB_Tenchi[k].Move(1140, 250, 300, 300);
  }
  // The branch sides of the T and cross pipes, left and right in the branch frame, each with its two
  // options side by side, each option as wide as the longer of its words ("角・丸" or "Plain", "ﾃｰﾊﾟｰ" or
  // "Teper") beside the mark.
  for (int16_t side = 0; side < 2; ++side) F_TDire[side].Move(100 + 1780.0 * side, 40, 1760, 540);
  for (int16_t k = 0; k < 2; ++k) {
    const double left = k == 0 ? 60 : 920, width = k == 0 ? 840 : 800;
    OB_TKanL[k].Move(left, 220, width, 280);
    OB_TKanR[k].Move(left, 220, width, 280);
  }
  // The slope arrow: a small picture the sketch sets with its corner on the sloped face. Left at a
  // picture box's bare size it stood as a blank 4800 x 3600 panel over the sketch and past the form.
  PBox_Incline.Move(PBox_Incline.Left, PBox_Incline.Top, 600, 600);
  Img_Incline.Move(0, 0, PBox_Incline.Width, PBox_Incline.Height);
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
    const int16_t row = leg / 2, column = leg % 2;
    const double left = 60 + 1050.0 * column, top = 220 + 320.0 * row;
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

}  // namespace mrx6
