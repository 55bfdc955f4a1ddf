/*
 * Builds the dialog for round-duct cut settings: straight parts, centre cuts, elbow input, oval
 * plate taking and R parts, each in a frame of its own. Two helpers put a control into a frame and
 * place it there, and the constructor calls them group by group. The input boxes are one array
 * numbered across the groups: TB_TenkaiTB 0 to 3 straight parts, 4 and 5 centre cut, 6 to 16 R
 * parts. CB_Cut_Kind runs the same way, with 0, 1 and then 2 to 5, so a changed index changes
 * which setting a box stands for.
 */
#include "mrx6/development/settings/maru_cut_settei_f.h"

namespace mrx6 {

namespace {

// Twips.
constexpr double MaruCut_Label_Height = 255, MaruCut_Box_Height = 285, MaruCut_List_Height = 315;
constexpr const char* MaruCut_Positions[4] = {"①", "②", "③", "④"};

// The container is set before the move, so left and top count from the frame's corner and not from
// the form's.
void MaruCut_Place(vb::Control& c, vb::Frame& frame, double left, double top, double width, double height) {
  c.Container = &frame;
  c.Move(left, top, width, height);
}

void MaruCut_Head(vb::Label& label, vb::Frame& frame, const char* caption, double left, double top, double width) {
  label.Caption = caption;
  MaruCut_Place(label, frame, left, top, width, MaruCut_Label_Height);
}

}  // namespace

展開丸カット設定_F_Form::展開丸カット設定_F_Form() {
  Caption = "丸カット設定";
  // Style 2 is the VB drop-down list: the user can pick an entry but cannot type one.
  for (int16_t i = 0; i <= 5; ++i) CB_Cut_Kind[i].Style = 2;

  Label1[0].Caption = "整数のみ反映";
  Label1[0].ForeColor = vb::vbRed;
  Label1[0].Move(10800, 60, 3000, MaruCut_Label_Height);

  // Straight parts, upper left.
  Frame1.Caption = "直部　重ねﾊｾﾞｼﾛカット設定";
  Frame1.Move(120, 360, 6840, 1860);
  MaruCut_Head(Label2[10], Frame1, "カットパターン", 120, 300, 1800);
  MaruCut_Place(CB_Cut_Kind[0], Frame1, 120, 600, 1800, MaruCut_List_Height);
  MaruCut_Head(Label2[11], Frame1, "Vカット", 2100, 300, 1500);
  MaruCut_Head(Label2[0], Frame1, "W", 2100, 600, 660);
  MaruCut_Place(TB_TenkaiTB[0], Frame1, 2100, 870, 660, MaruCut_Box_Height);
  MaruCut_Head(Label2[1], Frame1, "H", 2820, 600, 660);
  MaruCut_Place(TB_TenkaiTB[1], Frame1, 2820, 870, 660, MaruCut_Box_Height);
  MaruCut_Head(Label2[12], Frame1, "コーナーカット", 4100, 300, 1800);
  MaruCut_Head(Label2[2], Frame1, "S側W", 4100, 600, 900);
  MaruCut_Place(TB_TenkaiTB[2], Frame1, 4100, 870, 780, MaruCut_Box_Height);
  MaruCut_Head(Label2[3], Frame1, "W側W", 5060, 600, 900);
  MaruCut_Place(TB_TenkaiTB[3], Frame1, 5060, 870, 780, MaruCut_Box_Height);
  Label1[2].Caption = "繋ぎシロ > 0 のときW <= 繋ぎシロ";
  Label1[2].WordWrap = true;
  MaruCut_Place(Label1[2], Frame1, 2100, 1260, 4080, 495);

  // The centre cut of elbows and S pipes, below on the left.
  Frame3.Caption = "エルボ・S管センターカット設定";
  Frame3.Move(120, 2340, 3000, 1320);
  MaruCut_Head(Label2[13], Frame3, "カットパターン", 120, 300, 1500);
  MaruCut_Place(CB_Cut_Kind[1], Frame3, 120, 600, 1500, MaruCut_List_Height);
  MaruCut_Head(Label2[14], Frame3, "Vカット", 1740, 300, 1140);
  MaruCut_Head(Label2[4], Frame3, "W", 1740, 600, 540);
  MaruCut_Place(TB_TenkaiTB[4], Frame3, 1740, 870, 540, MaruCut_Box_Height);
  MaruCut_Head(Label2[5], Frame3, "H", 2340, 600, 540);
  MaruCut_Place(TB_TenkaiTB[5], Frame3, 2340, 870, 540, MaruCut_Box_Height);

  // Elbow input and oval plate taking, one above the other in the middle.
  Frame2.Caption = "エルボ入力設定";
  // Frame2 sits between Frame3, which ends at 3120, and the right edge it shares with Frame1, 3240
  // + 3720 = 6960.
  Frame2.Move(3240, 2340, 3720, 1320);
  OB_MaruInput_Pattern[0].Caption = "内R入力";
  // Only moved, with no container set here, so the position counts from the container the button
  // already has.
  OB_MaruInput_Pattern[0].Move(240, 300, 1500, 300);
  OB_MaruInput_Pattern[1].Caption = "センター入力";
  OB_MaruInput_Pattern[1].Move(1860, 300, 1680, 300);
  Label1[27].Caption = "丸エルボ・異径エルボ　対応";
  MaruCut_Place(Label1[27], Frame2, 240, 690, 3360, 495);
  Frame5.Caption = "オーバル板取り設定";
  Frame5.Move(3240, 3780, 3720, 1320);
  OB_Oval_Pattern[0].Caption = "1枚取";
  OB_Oval_Pattern[0].Move(240, 300, 1500, 300);
  OB_Oval_Pattern[1].Caption = "2枚取";
  OB_Oval_Pattern[1].Move(1860, 300, 1680, 300);
  Label1[1].Caption = "丸WOT管・Oピンキー・Oカラー   　対応";
  MaruCut_Place(Label1[1], Frame5, 240, 690, 3360, 495);

  // The R parts, right half: the pattern of each position, the shared V cut, and the corner-cut widths of
  // each position in the two branch-size bands.
  Frame4.Caption = "R部　重ねﾊｾﾞｼﾛカット設定";
  Frame4.Move(7080, 360, 6720, 2900);
  MaruCut_Head(Label2[15], Frame4, "カットパターン", 120, 300, 1800);
  // Position n uses CB_Cut_Kind (n + 2), as 0 and 1 belong to the other frames. The label sits 30
  // lower than its list, half the difference between the heights 315 and 255, which centres it.
  for (int16_t n = 0; n < 4; ++n) {
    const double top = 600 + 420 * n;
    Label3[n].Caption = MaruCut_Positions[n];
    Label3[n].Move(120, top + 30, 300, MaruCut_Label_Height);
    MaruCut_Place(CB_Cut_Kind[static_cast<int16_t>(n + 2)], Frame4, 420, top, 1800, MaruCut_List_Height);
  }
  MaruCut_Head(Label2[16], Frame4, "Vカット", 2400, 300, 1500);
  MaruCut_Head(Label2[6], Frame4, "W", 2400, 630, 300);
  MaruCut_Place(TB_TenkaiTB[6], Frame4, 2700, 600, 600, MaruCut_Box_Height);
  MaruCut_Head(Label2[7], Frame4, "H", 2400, 1030, 300);
  MaruCut_Place(TB_TenkaiTB[7], Frame4, 2700, 1000, 600, MaruCut_Box_Height);
  Label1[3].Caption = "繋ぎシロ > 0 のときW <= 繋ぎシロ";
  Label1[3].WordWrap = true;
  MaruCut_Place(Label1[3], Frame4, 2400, 1400, 1860, 720);
  MaruCut_Head(Label2[17], Frame4, "コーナーカット", 4440, 300, 1800);
  Label2[27].Caption = "分岐ダクトサイズ";
  Label2[27].WordWrap = true;
  MaruCut_Place(Label2[27], Frame4, 4440, 570, 1500, 480);
  MaruCut_Place(TB_TenkaiTB[8], Frame4, 5980, 600, 620, MaruCut_Box_Height);
  MaruCut_Head(Label2[8], Frame4, "W", 4440, 1110, 300);
  // The two column heads meet without a gap for whole numbers: 200 belongs to the first and 201 to
  // the second.
  L_Size1.Caption = "～200";
  L_Size1.Move(4800, 1110, 840, MaruCut_Label_Height);
  L_Size2.Caption = "201～";
  L_Size2.Move(5760, 1110, 840, MaruCut_Label_Height);
  // Each position has two boxes side by side, odd indexes under the first size head and even ones
  // under the second: ③ (n = 2) has 13 and 14. The last row starts at 2480 and ends at 2765,
  // inside the frame's 2900.
  for (int16_t n = 0; n < 4; ++n) {
    const double top = 1400 + 360 * n;
    Label3[static_cast<int16_t>(n + 4)].Caption = MaruCut_Positions[n];
    Label3[static_cast<int16_t>(n + 4)].Move(4440, top + 30, 300, MaruCut_Label_Height);
    MaruCut_Place(TB_TenkaiTB[static_cast<int16_t>(9 + 2 * n)], Frame4, 4800, top, 780, MaruCut_Box_Height);
    MaruCut_Place(TB_TenkaiTB[static_cast<int16_t>(10 + 2 * n)], Frame4, 5760, top, 780, MaruCut_Box_Height);
  }

  CB_RePair.Caption = "修　正";
  CB_RePair.Move(10440, 4500, 1560, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(12240, 4500, 1560, 495);

  // Inner size, with a margin of 120 past the outermost controls: Frame4 ends at 7080 + 6720 =
  // 13800 and Frame5 at 3780 + 1320 = 5100. Move takes the outer size, so the window border is
  // added there.
  constexpr double width = 13920, height = 5220;
  Move(0, 0, width + vb::kFormFrameWidth, height + vb::kFormFrameHeight);
  ScaleWidth = width;
  ScaleHeight = height;
}

}  // namespace mrx6
