#include "mrx6/development/settings/hoon_f.h"

#include <cstddef>

namespace mrx6 {

namespace {

// Twips: a box row is 390 high, a box 1200 wide and 330 high.
constexpr double Row = 390, Box_W = 1200, Box_H = 330, Label_H = 255;

struct Hoon_Label {
  int frame;  // 12 Frame12(1), 2 Frame2, 1 Frame1, 14 Frame14
  const char* caption;
  double left, top, width;
  bool note;  // the red note on how many places are taken
};
constexpr Hoon_Label Hoon_Labels[] = {
    {2, "保温厚設定", 240, 420, 1200, false},
    {2, "小数点第1位まで反映", 240, 1560, 3240, true},
    {1, "直", 240, 420, 300, false},
    {1, "L以下分割", 600, 420, 1560, false},
    {1, "L以上分割", 600, 840, 1560, false},
    {1, "R値最小", 240, 1680, 1200, false},
    {1, "R周長", 240, 1260, 600, false},
    {1, "L以上分割", 840, 1260, 1320, false},
    {1, "整数のみ反映", 1800, 1680, 1680, true},
    {14, "L寸補正（トータル）", 240, 360, 3240, false},
    {14, "内貼", 240, 780, 720, false},
    {14, "外貼", 240, 1200, 720, false},
    {14, "整数のみ反映", 240, 1560, 3240, true},
    {12, "A", 1920, 660, 300, false},
    {12, "B", 1920, 660 + Row, 300, false},
    {12, "C", 1920, 660 + 2 * Row, 300, false},
    {12, "D", 1920, 660 + 3 * Row, 300, false},
    {12, "E", 1920, 660 + 4 * Row, 300, false},
    {12, "F", 1920, 660 + 5 * Row, 300, false},
    {12, "G", 1920, 660 + 6 * Row, 300, false},
    {12, "H", 1920, 660 + 7 * Row, 300, false},
    {12, "内貼", 2400, 330, Box_W, false},  // clear of the first box under it
    {12, "外貼", 3840, 330, Box_W, false},
    {12, "小数点第1位まで反映", 240, 3840, 3000, true},
};

}  // namespace

Hoon_F_Form::Hoon_F_Form() {
  Caption = "保温設定";
  vb::Frame& up = Frame12[1];
  up.Caption = "Upサイズ設定";
  up.Move(120, 120, 5160, 4200);
  Frame2.Caption = "保温初期値設定";
  Frame2.Move(5400, 120, 3720, 1920);
  Frame3.Caption = "種別";
  Frame3.Move(240, 780, 3240, 660);
  Frame1.Caption = "W板分割設定";
  Frame1.Move(5400, 2160, 3720, 2100);
  Frame14.Caption = "L寸補正設定";
  Frame14.Move(5400, 4380, 3720, 1920);
  Picture1.Move(240, 360, 1500, 3000);

  vb::Frame* const frames[] = {&up, &Frame2, &Frame1, &Frame14};
  const auto frame_of = [&](int f) { return f == 12 ? frames[0] : f == 2 ? frames[1] : f == 1 ? frames[2] : frames[3]; };
  for (int i = 0; i <= 21; ++i) TB_Hoon[i].Text = "Text1";
  for (int i = 0; i <= 7; ++i) {
    for (int side = 0; side <= 1; ++side) {
      vb::TextBox& t = TB_Hoon[i + 8 * side];
      t.Container = &up;
      t.Move(2400 + side * 1440, 600 + i * Row, Box_W, Box_H);
    }
  }
  const struct {
    int box, frame;
    double left, top;
  } boxes[] = {{16, 14, 1080, 720}, {17, 14, 1080, 1140}, {18, 1, 2280, 360},
               {19, 1, 2280, 780},  {20, 1, 2280, 1200},  {21, 2, 1560, 360}};
  for (const auto& b : boxes) {
    vb::TextBox& t = TB_Hoon[b.box];
    t.Container = frame_of(b.frame);
    t.Move(b.left, b.top, Box_W, Box_H);
  }
  OB_HariKind[0].Caption = "内貼";
  OB_HariKind[0].Move(240, 300, 1200, 270);
  OB_HariKind[1].Caption = "外貼";
  OB_HariKind[1].Move(1680, 300, 1200, 270);
  for (std::size_t i = 0; i < std::size(Hoon_Labels); ++i) {
    const Hoon_Label& l = Hoon_Labels[i];
    vb::Label& label = Label1[static_cast<int>(i)];
    label.Container = frame_of(l.frame);
    label.Caption = l.caption;
    label.Move(l.left, l.top, l.width, Label_H);
    if (l.note) label.ForeColor = vb::vbRed;
  }
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(5400, 6480, 1680, 500);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(7440, 6480, 1680, 500);
  Move(0, 0, 9360, 7545);
  ScaleWidth = 9240;
  ScaleHeight = 7140;
}

}  // namespace mrx6
