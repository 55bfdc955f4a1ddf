/*
 * Builds the round-duct settings dialog: captions, positions and sizes of its controls, with no
 * setting values read or stored. The layout runs in three columns, the seam grid with the material
 * legend below it, then the single settings, then the pattern switches. Heights are carried
 * downwards: the row formula gives the bottom of the grid, that gives the legend, and the legend
 * gives the buttons and the form's height. Changing a grid constant therefore moves what hangs
 * below it, while the middle and right columns start at fixed offsets.
 */
#include "mrx6/development/settings/maru_duct_settei_f.h"

#include <cstddef>

namespace mrx6 {

namespace {

// Twips. The seam grid: a class label, the seam-kind label, the side, then six boxes; a row is 270 high
// and each material class is set 60 apart from the next.
constexpr double MaruDuct_Grid_Top = 820, MaruDuct_Grid_Row = 270, MaruDuct_Class_Gap = 60;
// The sixth box starts at 3180 + 5 * 600 = 6180 and ends at 6720, inside the 6840 wide frame.
constexpr double MaruDuct_Grid_Box_Left = 3180, MaruDuct_Grid_Box_Step = 600, MaruDuct_Box_Width = 540;
constexpr double MaruDuct_Box_Height = 255, MaruDuct_Label_Height = 255;
constexpr const char* MaruDuct_Thickness[6] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.6t"};
// Same order as Maru_Duct_Classes, as one index c reads both.
constexpr const char* MaruDuct_Class_Names[4] = {"亜鉛鉄板", "SUS", "塩ビ両面", "鋼板"};

// Whole-number division counts the classes above. Row 5 lies at 820 + 1350 = 2170 and row 6 at 820
// + 1620 + 60 = 2500, so a new class starts 330 further down instead of 270.
double MaruDuct_Row_Top(int row) {
  const int classes_above = row / 6;
  return MaruDuct_Grid_Top + MaruDuct_Grid_Row * row + MaruDuct_Class_Gap * classes_above;
}

}  // namespace

展開丸ダクト設定_F_Form::展開丸ダクト設定_F_Form() {
  Caption = "展開設定";

  // The seam grid, left.
  Frame1.Caption = "ﾊｾﾞｼﾛ設定";
  // Label1, Label2 and TB_TenkaiTB are created on the form because each array spans several
  // frames. Container hands an element to its frame, and the coordinates given to Move then count
  // from that frame.
  Label1[2].Container = &Frame1;
  Label1[2].Caption = "小数点第1位まで反映";
  Label1[2].ForeColor = vb::vbRed;
  Label1[2].Move(MaruDuct_Grid_Box_Left, 240, 3540, MaruDuct_Label_Height);
  for (int16_t k = 0; k < 6; ++k) {
    vb::Label& head = Label2[k];
    head.Container = &Frame1;
    head.Caption = MaruDuct_Thickness[k];
    head.Alignment = 2;
    head.Move(MaruDuct_Grid_Box_Left + MaruDuct_Grid_Box_Step * k, 540, MaruDuct_Box_Width, MaruDuct_Label_Height);
  }
  for (int c = 0; c < 4; ++c) {
    const Maru_Duct_Class_Labels& l = Maru_Duct_Classes[c];
    const int first = c * 6;
    vb::Label& name = Label1[l.name];
    name.Container = &Frame1;
    name.Caption = MaruDuct_Class_Names[c];
    // 6 * 270 - 15 = 1605, which ends level with the sixth box of the class.
    name.Move(120, MaruDuct_Row_Top(first), 840, MaruDuct_Grid_Row * 6 - 15);
    // Row offset within the class and number of rows covered. The first two kinds take an S and a
    // W row each, the take-offs one row each.
    const struct {
      int16_t label;
      const char* caption;
      int row, rows;
    } kinds[] = {{l.setu, "接合ﾊｾﾞｼﾛ", 0, 2},
                 {l.tunagi, "繋ぎﾊｾﾞｼﾛ", 2, 2},
                 {l.take_t, "取出し口ﾊｾﾞ（T管）", 4, 1},
                 {l.take_y, "取出し口ﾊｾﾞ（Y管）", 5, 1}};
    for (const auto& k : kinds) {
      vb::Label& kind = Label1[k.label];
      kind.Container = &Frame1;
      kind.Caption = k.caption;
      kind.Move(1020, MaruDuct_Row_Top(first + k.row), 1800, MaruDuct_Grid_Row * k.rows - 15);
    }
    // Only the first four rows of a class have a side, so L_Side has 4 * 4 = 16 elements. They are
    // created in Frame1 and need no Container.
    for (int side = 0; side < 4; ++side) {
      vb::Label& s = L_Side[static_cast<int16_t>(c * 4 + side)];
      s.Caption = side % 2 == 0 ? "S" : "W";
      s.Move(2880, MaruDuct_Row_Top(first + side), 240, MaruDuct_Label_Height);
    }
  }
  for (int row = 0; row < 24; ++row)
    for (int k = 0; k < 6; ++k) {
      // Index = row * 6 + thickness. The W row of the 繋ぎ seam for SUS is row 6 + 3 = 9, so its
      // 0.8t box is 9 * 6 + 2 = 56.
      vb::TextBox& box = TB_TenkaiTB[static_cast<int16_t>(row * 6 + k)];
      box.Container = &Frame1;
      box.Move(MaruDuct_Grid_Box_Left + MaruDuct_Grid_Box_Step * k, MaruDuct_Row_Top(row), MaruDuct_Box_Width,
               MaruDuct_Box_Height);
    }
  // Row 24 is one past the last row, and its top, 7540, includes a fourth class gap. The last
  // boxes end at 7465.
  const double grid_bottom = MaruDuct_Row_Top(24);
  Label1[28].Container = &Frame1;
  Label1[28].Caption = "※　ピンキーの取出し口ﾊｾﾞはT管に準じます。";
  Label1[28].Move(120, grid_bottom + 60, 6600, 495);
  Frame1.Move(120, 120, 6840, grid_bottom + 660);

  // The material classes under the grid.
  const double legend = 120 + grid_bottom + 660 + 60;
  Label1[52].Caption = "材質分類";
  Label1[52].Move(120, legend, 2700, MaruDuct_Label_Height);
  // 鋼板's line is short enough to leave room beside it for 塩ビ両面's.
  const struct {
    int16_t index;
    const char* text;
    double left, top, width;
  } classes[] = {{51, "亜鉛鉄板・・・亜鉛・ｶﾞﾙﾊﾞ・ｽｰﾊﾟｰﾀﾞｲﾏ・SS", 240, 270, 4200},
                 {53, "SUS・・・・・・・SUS304・SUS430", 240, 540, 3900},
                 {55, "鋼板・・・・・・鋼板・ﾎﾞﾝﾃﾞ", 240, 810, 2440},
                 {54, "塩ビ両面・・・塩ビ両面・塩ビ片面", 3000, 810, 3300}};
  for (const auto& m : classes) {
    Label1[m.index].Caption = m.text;
    Label1[m.index].Move(m.left, legend + m.top, m.width, MaruDuct_Label_Height);
  }

  // The middle column: largest sizes, cut widths, opening corrections, marking, the cut dialog's button.
  const double mid = 7080, mid_width = 5400;
  Frame2.Caption = "板厚設定";
  Frame2.Move(mid, 120, mid_width, 1800);
  Label1[13].Container = &Frame2;
  Label1[13].Caption = "整数のみ反映";
  Label1[13].ForeColor = vb::vbRed;
  Label1[13].Move(120, 270, 3000, MaruDuct_Label_Height);
  Label2[16].Container = &Frame2;
  Label2[16].Caption = "ﾀﾞｸﾄｻｲｽﾞ";
  Label2[16].Move(120, 870, 960, MaruDuct_Label_Height);
  constexpr const char* size_heads[5] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t以上"};
  // Five boxes, 144 to 148, because the last one covers both 1.2t and 1.6t; its longer head gets a
  // wider label.
  for (int16_t i = 0; i < 5; ++i) {
    const double left = 1140 + 720 * i;
    vb::Label& head = Label2[static_cast<int16_t>(17 + i)];
    head.Container = &Frame2;
    head.Caption = size_heads[i];
    head.Move(left, 570, i < 4 ? 700 : 1000, MaruDuct_Label_Height);
    vb::TextBox& box = TB_TenkaiTB[static_cast<int16_t>(144 + i)];
    box.Container = &Frame2;
    box.Move(left, 840, 600, 285);
  }
  Label1[14].Container = &Frame2;
  Label1[14].Caption = "※　各板厚の最大ｻｲｽﾞを入力";
  Label1[14].Move(120, 1200, 5160, 495);

  Frame4.Caption = "一筆切幅設定";
  Frame4.Move(mid, 2040, mid_width, 1380);
  Label1[16].Container = &Frame4;
  Label1[16].Caption = "小数点第1位まで反映";
  Label1[16].ForeColor = vb::vbRed;
  Label1[16].Move(120, 270, 3000, MaruDuct_Label_Height);
  // Here each of the six thicknesses has its own box, 149 to 154.
  for (int16_t i = 0; i < 6; ++i) {
    const double left = 480 + 780 * i;
    vb::Label& head = Label2[static_cast<int16_t>(22 + i)];
    head.Container = &Frame4;
    head.Caption = MaruDuct_Thickness[i];
    head.Move(left, 570, 700, MaruDuct_Label_Height);
    vb::TextBox& box = TB_TenkaiTB[static_cast<int16_t>(149 + i)];
    box.Container = &Frame4;
    box.Move(left, 840, 600, 285);
  }

  Frame7.Caption = "T・Y・RT管・ピンキー開口サイズ補正";
  Frame7.Move(mid, 3540, mid_width, 2100);
  Label1[25].Container = &Frame7;
  Label1[25].Caption = "小数点第1位まで反映";
  Label1[25].ForeColor = vb::vbRed;
  Label1[25].Move(120, 270, 3000, MaruDuct_Label_Height);
  // Pass 0 places the T line with box 155 and labels 29 and 31, pass 1 the Y line with box 156 and
  // labels 30 and 32.
  for (int16_t i = 0; i < 2; ++i) {
    const double top = 600 + 360 * i;
    vb::Label& pipe = Label2[static_cast<int16_t>(29 + i)];
    pipe.Container = &Frame7;
    pipe.Caption = i == 0 ? "T管" : "Y管";
    pipe.Move(120, top + 30, 480, MaruDuct_Label_Height);
    vb::Label& size = Label2[static_cast<int16_t>(31 + i)];
    size.Container = &Frame7;
    size.Caption = "サイズ";
    size.Move(600, top + 30, 720, MaruDuct_Label_Height);
    vb::TextBox& box = TB_TenkaiTB[static_cast<int16_t>(155 + i)];
    box.Container = &Frame7;
    box.Move(1320, top, 720, 285);
  }
  Label1[27].Container = &Frame7;
  Label1[27].Caption = "補正値はマイナス値も反映します";
  Label1[27].Move(2160, 600, 3120, 495);
  Label1[26].Container = &Frame7;
  Label1[26].Caption = "※　角度によってT・Y管に準じます。";
  Label1[26].Move(120, 1320, 5160, 495);

  Frame3.Caption = "ﾏｰｷﾝｸﾞ設定";
  Frame3.Move(mid, 5760, mid_width, 780);
  CK_SP_Marking[0].Caption = "繋ぎ線";
  CK_SP_Marking[0].Move(240, 330, 2160, 300);
  CK_SP_Marking[1].Caption = "センター線";
  CK_SP_Marking[1].Move(2640, 330, 2400, 300);

  Frame9.Caption = "丸ダクトカット設定";
  Frame9.Move(mid, 6660, mid_width, 900);
  CB_MaruCut_Inf.Caption = "丸ダクトカット設定";
  CB_MaruCut_Inf.Move(240, 330, 2400, 420);

  // The pattern switches, right; the overlap-allowance line's frame is kept but never shown.
  const double right = 12600, right_width = 3360;
  // The frame and options members are references, so the loop below sets up the form's own
  // controls although the table is const.
  struct Pattern_Frame {
    vb::Frame& frame;
    const char* caption;
    vb::ControlArray<vb::OptionButton>& options;
    const char* a;
    const char* b;
  };
  const Pattern_Frame patterns[] = {
      {Frame6, "R・RT管ﾊｾﾞ形状設定", OB_Maru_Pattern, "Aパターン", "Bパターン"},
      {Frame8, "ｴﾙﾎﾞ板割ﾊﾟﾀｰﾝ設定", OB_Sp_Erubo_Pattern, "Aﾊﾟﾀｰﾝ", "Bﾊﾟﾀｰﾝ"},
      {Frame10, "T・Y管繋ぎ部パターン", OB_TY_Tunagi, "Aﾊﾟﾀｰﾝ", "Bﾊﾟﾀｰﾝ"},
      {Frame5, "重ねシロ線印字設定", OB_App, "印字する", "印字しない"},
  };
  double top = 120;
  // Each frame is 1080 high in a step of 1200, giving tops of 120, 1320, 2520 and 3720.
  for (const Pattern_Frame& p : patterns) {
    p.frame.Caption = p.caption;
    p.frame.Move(right, top, right_width, 1080);
    p.options[0].Caption = p.a;
    p.options[0].Move(240, 330, 2880, 300);
    p.options[1].Caption = p.b;
    p.options[1].Move(240, 690, 2880, 300);
    top += 1200;
  }
  // This frame is the last in the table, so hiding it leaves no hole between the others. Its
  // option buttons lie inside it and disappear with it.
  Frame5.Visible = false;

  const double buttons = legend + 420;
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(right, buttons, 1560, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(right + 1800, buttons, 1560, 495);

  // Gives 16080 by 9520. The lowest legend line ends at 8380 + 810 + 255 = 9445, so it still fits.
  const double width = right + right_width + 120, height = legend + 1140;
  // The outer size adds the window frame, while the scale is set to the inner size, keeping the
  // coordinates used above in twips.
  Move(0, 0, width + vb::kFormFrameWidth, height + vb::kFormFrameHeight);
  ScaleWidth = width;
  ScaleHeight = height;
}

}  // namespace mrx6
