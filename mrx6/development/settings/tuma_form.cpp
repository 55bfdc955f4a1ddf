#include "mrx6/development/settings/tuma_form.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

// Chooses the option of a group whose value is `value` (value = index + `offset`) and keeps the value as
// the group's state. A stored value without a visible option leaves the group without a choice, so that
// a save writes the value back as it was.
void Choose(vb::ControlArray<vb::OptionButton>& group, int16_t& state, int16_t value, int offset) {
  state = value;
  const int index = value - offset;
  if (group.Exists(index) && group[index].Visible) {
    group[index].Value = true;
  } else {
    for (int16_t i : group.Indexes()) group[i].Value = false;
  }
}

// The S and W heads over a pair of box columns at `left` and `left + 900`, their tops at `top`.
void Place_Column_Heads(vb::ControlArray<vb::Label>& heads, int first, vb::Control& frame, double left, double top) {
  for (int k = 0; k < 2; ++k) {
    vb::Label& head = heads[first + k];
    head.Caption = k == 0 ? "S" : "W";
    head.Container = &frame;
    head.Alignment = 2;
    head.Move(left + k * 900, top, 800, 240);
  }
}

// Boxes of one joining-seam frame: rows ｺｰﾅｰ繋ぎ and ｾﾝﾀｰ繋ぎ, columns S and W under their heads.
void Place_Seam_Boxes(vb::ControlArray<vb::TextBox>& boxes, vb::ControlArray<vb::Label>& heads, int first,
                      vb::Control& frame) {
  for (int k = 0; k < 4; ++k) {
    boxes[first + k].Container = &frame;
    boxes[first + k].Move(1200 + (k % 2) * 900, 560 + (k / 2) * 420, 800, 330);
  }
  Place_Column_Heads(heads, (first - 5) / 2, frame, 1200, 300);
}

// A dimension between two points with its name just past its second end: the line and a tick across
// it at each end.
void Dimension(vb::PictureBox& pic, double x1, double y1, double x2, double y2, std::string_view name) {
  const bool upright = x1 == x2;
  pic.Line(x1, y1, x2, y2);
  for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    if (upright) pic.Line(x - 4, y, x + 4, y);
    else pic.Line(x, y - 4, x, y + 4);
  }
  pic.CurrentX = upright ? x1 + 4 : x2 + 3;
  pic.CurrentY = upright ? (y1 + y2) / 2 - 7 : y1 - 7;
  pic.Print(name);
}

// Both pictures are drawn in units of a 100 x 100 square, in a small type that leaves the lines readable.
void Begin_Picture(vb::PictureBox& pic) {
  pic.AutoRedraw = true;
  pic.Cls();
  pic.Scale(0, 0, 100, 100);
  pic.FontSize = 7;
}

// The relief at a corner join, seen flat: the plate with its seam strip along the top; at the corner
// fold the strip is cut back by Ha, and pattern B takes the plate's own edge back by Hb beside the fold
// so that the two seams do not lie on each other.
void Draw_Relief(vb::PictureBox& pic) {
  Begin_Picture(pic);
  pic.Line(10, 45, 10, 95);  // the corner fold
  pic.Line(10, 95, 95, 95);
  pic.Line(95, 30, 95, 95);
  pic.Line(45, 30, 95, 30);  // the seam strip
  pic.Line(45, 30, 45, 45);
  pic.Line(28, 45, 45, 45);  // the plate's edge under the strip's cut end
  pic.Line(10, 45, 10, 53);  // pattern B: the edge taken back by Hb beside the fold
  pic.Line(10, 53, 28, 53);
  pic.Line(28, 53, 28, 45);
  Dimension(pic, 10, 18, 45, 18, "Ha");
  Dimension(pic, 10, 68, 28, 68, "Hb");
}

// The ear left at the relief: a tab of height H standing on the plate's edge where the seam is cut back.
void Draw_Ear(vb::PictureBox& pic) {
  Begin_Picture(pic);
  pic.Line(5, 65, 95, 65);  // the plate's edge
  pic.Line(5, 65, 5, 95);
  pic.Line(70, 25, 95, 25);  // the seam strip
  pic.Line(70, 25, 70, 65);
  pic.Line(30, 65, 35, 40);  // the ear
  pic.Line(35, 40, 55, 40);
  pic.Line(55, 40, 60, 65);
  Dimension(pic, 15, 40, 15, 65, "H");
}

}  // namespace

展開ツマ板設定_F_Form::展開ツマ板設定_F_Form() {
  Caption = "ツマ板設定";
  Move(0, 0, 12600, 9240);  // the buttons 230 twips above the foot of the inner area

  Frame11.Caption = "分割長さ設定";
  Frame11.Move(120, 120, 5400, 3120);
  Frame2.Caption = "一般";
  Frame2.Move(120, 240, 2600, 2800);  // room for the taller 2-plate frame of English
  Frame5.Caption = "ハゴイタ";
  Frame5.Move(2760, 240, 2520, 2800);
  Frame1.Caption = "2枚取り繋ぎ";
  Frame1.Move(120, 1440, 2280, 1080);
  Frame6.Caption = "ハリマキ";
  Frame6.Visible = false;
  Frame13.Caption = "繋ぎハゼシロサイズ設定";
  Frame13.Move(120, 3240, 5400, 4560);
  Frame14.Caption = "ボックス以外";
  Frame14.Move(120, 240, 3000, 1400);
  Frame15[0].Caption = "6面ボックス";
  Frame15[0].Move(120, 1680, 3000, 1400);
  Frame15[1].Caption = "5面ボックス";
  Frame15[1].Move(120, 3120, 3000, 1400);
  Frame12[0].Caption = "ｺｰﾅｰ繋ぎの設定　ハゼ抜き・ミミ設定";
  Frame12[0].Move(5640, 120, 6840, 5400);
  Frame12[1].Caption = "ハゼ抜きパターン";
  Frame12[1].Container = &Frame12[0];
  Frame12[1].Move(120, 1920, 3300, 1560);
  Frame7.Caption = "ハゼ抜き部ミミ選択";
  Frame7.Move(120, 3540, 3300, 1320);
  Frame3[1].Caption = "ボックス以外";
  Frame3[1].Move(5640, 5640, 3300, 2400);
  Frame3[0].Caption = "ハゼ抜き選択";
  Frame3[0].Container = &Frame3[1];
  Frame3[0].Move(120, 240, 3060, 1000);
  Frame4.Caption = "ハゼ抜き部ミミ選択";
  Frame4.Move(120, 1300, 3060, 1000);
  Frame3[2].Caption = "6面ボックス";
  Frame3[2].Container = &Frame12[0];
  Frame3[2].Move(3540, 240, 3180, 2280);
  Frame3[3].Caption = "ハゼ抜き選択";
  Frame3[3].Container = &Frame3[2];
  Frame3[3].Move(60, 240, 3060, 1000);
  Frame8.Caption = "ハゼ抜き部ミミ選択";
  Frame8.Move(60, 1260, 3060, 960);
  Frame3[4].Caption = "5面ボックス";
  Frame3[4].Container = &Frame12[0];
  Frame3[4].Move(3540, 2640, 3180, 2280);
  Frame3[5].Caption = "ハゼ抜き選択";
  Frame3[5].Container = &Frame3[4];
  Frame3[5].Move(60, 240, 3060, 1000);
  Frame9.Caption = "ハゼ抜き部ミミ選択";
  Frame9.Move(60, 1260, 3060, 960);

  // The lengths.
  // Each split-length row reads "from ～ up to": 一般 "1枚取り ～ [box 0]" and "2枚取り [box 0 + 1] ～";
  // ハゴイタ "1枚取り ～ [box 1]", "2枚取り [box 1 + 1] ～ [box 2]" and "3枚取り [box 2 + 1] ～".
  TB_TumaLong[0].Container = &Frame2;
  TB_TumaLong[0].Move(1320, 720, 900, 330);
  L_TumaBun[0].Container = &Frame2;
  L_TumaBun[0].Move(1320, 1140, 900, 330);
  TB_TumaLong[1].Container = &Frame5;
  TB_TumaLong[1].Move(1460, 360, 900, 330);
  TB_TumaLong[2].Container = &Frame5;
  TB_TumaLong[2].Move(1460, 720, 900, 330);
  L_TumaBun[1].Container = &Frame5;
  L_TumaBun[1].Move(840, 720, 400, 330);
  L_TumaBun[2].Container = &Frame5;
  L_TumaBun[2].Move(840, 1080, 400, 330);
  // The derived starts stand against their "～", apart from the row's name before them.
  for (int16_t i : {1, 2}) L_TumaBun[i].Alignment = 1;
  struct Tilde_At {
    vb::Control* in;
    double left, top;
  };
  const Tilde_At tildes[] = {{&Frame2, 1120, 720}, {&Frame2, 2240, 1140}, {&Frame5, 1250, 360},
                             {&Frame5, 1250, 720}, {&Frame5, 1250, 1080}};
  for (int k = 0; k < 5; ++k) {
    Label3[12 + k].Caption = "～";
    Label3[12 + k].Container = tildes[k].in;
    Label3[12 + k].Alignment = 2;
    Label3[12 + k].Move(tildes[k].left, tildes[k].top, 200, 330);
  }
  for (int i : {3, 4}) TB_TumaLong[i].Container = &Frame6;
  Place_Seam_Boxes(TB_TumaLong, Label3, 5, Frame14);
  Place_Seam_Boxes(TB_TumaLong, Label3, 9, Frame15[0]);
  Place_Seam_Boxes(TB_TumaLong, Label3, 13, Frame15[1]);

  // The relief lengths: the picture, then rows Ｈa and Hb under the heads S and W.
  Pic_Tuma[0].Container = &Frame12[1];
  Pic_Tuma[0].Move(120, 300, 980, 1140);
  Draw_Relief(Pic_Tuma[0]);
  Place_Column_Heads(Label3, 6, Frame12[1], 1500, 480);
  for (int k = 0; k < 4; ++k) {
    TB_TumaLong[17 + k].Container = &Frame12[1];
    TB_TumaLong[17 + k].Move(1500 + (k % 2) * 900, 760 + (k / 2) * 380, 800, 330);
  }
  // The ear heights: the picture, then the rows 繋ぎS and 本体・繋ぎW.
  Pic_Tuma[1].Container = &Frame7;
  Pic_Tuma[1].Move(120, 300, 960, 900);
  Draw_Ear(Pic_Tuma[1]);
  for (int k = 0; k < 2; ++k) {
    TB_TumaLong[21 + k].Container = &Frame7;
    TB_TumaLong[21 + k].Move(2400, 560 + k * 380, 800, 330);
  }
  const char* const row_names[] = {"Ｈa", "Hb", "繋ぎS", "本体・繋ぎW"};
  for (int k = 0; k < 4; ++k) {
    vb::Label& row = Label3[8 + k];
    row.Caption = row_names[k];
    const vb::TextBox& box = TB_TumaLong[k < 2 ? 17 + 2 * k : 19 + k];
    row.Container = k < 2 ? &Frame12[1] : &Frame7;
    row.Move(k < 2 ? 1150 : 1140, box.Top, k < 2 ? 330 : 1240, 330);
  }
  for (int i : {23, 24}) TB_TumaLong[i].Visible = false;

  struct Text_At {
    int index;
    const char* text;
    vb::Control* in;
    double left, top;
  };
  const Text_At labels[] = {
      {1, "Lサイズ", &Frame2, 1320, 360},   {6, "1枚取り", &Frame2, 120, 720},
      {7, "2枚取り", &Frame2, 120, 1140},  {4, "Lサイズ", &Frame5, 1460, 100},
      {19, "1枚取り", &Frame5, 120, 360},  {17, "2枚取り", &Frame5, 120, 720},
      {23, "3枚取り", &Frame5, 120, 1080}, {30, "ｺｰﾅｰ繋ぎ ", &Frame14, 120, 560},
      {22, "ｾﾝﾀｰ繋ぎ ", &Frame14, 120, 980}, {36, "ｺｰﾅｰ繋ぎ ", &Frame15[0], 120, 560},
      {31, "ｾﾝﾀｰ繋ぎ ", &Frame15[0], 120, 980}, {38, "ｺｰﾅｰ繋ぎ ", &Frame15[1], 120, 560},
      {37, "ｾﾝﾀｰ繋ぎ ", &Frame15[1], 120, 980}, {26, "ハゼ抜き長さ", &Frame12[1], 1500, 220},
      {2, "ミミの高さ（Ｈ）", &Frame7, 1700, 220}, {12, "整数のみ反映", nullptr, 0, 0},
  };
  for (const Text_At& l : labels) {
    vb::Label& label = Label1[l.index];
    label.Caption = l.text;
    if (l.in) label.Container = l.in;
    // Clear of the boxes right of and under it; the rows of ハゴイタ leave room for their derived start,
    // a heading spans its columns.
    const bool hagoita_row = l.in == &Frame5 && l.left == 120;
    const double width = l.left < 1200 ? (hagoita_row ? 720 : 1000) : std::min(1700.0, l.in->Width - 120 - l.left);
    label.Move(l.left, l.top, width, 255);
  }
  // The joining rows' names take two lines in English, each beside its row of boxes.
  for (int16_t i : {30, 22, 36, 31, 38, 37}) Label1[i].Height = 405;
  Label1[12].ForeColor = vb::vbRed;
  Label1[12].Move(120, 7920, 2700, 300);
  Label2[0].Caption = "※対象形状　両Ｒエルボ・外角エルボ・消音エルボ・グル巻きエルボ";
  Label2[0].Container = &Frame2;
  Label2[0].Move(120, 1560, 2360, 900);
  Label2[1].Caption = "※繋ぎシロサイズのSとWどちらかのサイズが「0」のときはハゼ抜き部のミミはなしになります。";
  Label2[1].Container = &Frame12[0];
  Label2[1].Move(120, 4960, 6600, 400);  // under both box frames, on two lines
  Label2[2].Caption = "ツマ板分割はｺｰﾅｰ繋ぎのときのみ対応";
  Label2[2].Container = &Frame12[0];
  Label2[2].Move(120, 300, 3300, 420);  // two lines in English
  L_Eng[0].Caption = "Cutting and        Joining";
  L_Eng[0].Visible = false;
  L_Eng[0].Move(9060, 5700, 3000, 300);  // right of the frame of the other kinds

  OB_Tuma_2[1].Caption = "ｺｰﾅｰ";
  OB_Tuma_2[2].Caption = "ｾﾝﾀｰ";
  for (auto* g : {&OB_HazeNUki, &OB_HazeNUki_Box, &OB_HazeNUki_5Box}) {
    (*g)[0].Caption = "Ａﾊﾟﾀｰﾝ";
    (*g)[1].Caption = "Ｂﾊﾟﾀｰﾝ";
    (*g)[3].Caption = "なし";
  }
  // The 45° cut exists in two groups but is never offered.
  for (auto* g : {&OB_HazeNUki, &OB_HazeNUki_Box}) {
    (*g)[2].Caption = "45°カット";
    (*g)[2].Visible = false;
  }
  for (auto* g : {&OB_NUkiMimi, &OB_NUkiMimi_Box, &OB_NUkiMimi_5Box}) {
    (*g)[0].Caption = "なし";
    (*g)[1].Caption = "あり";
  }
  for (auto* g : {&OB_Tuma_2, &OB_HazeNUki, &OB_NUkiMimi, &OB_HazeNUki_Box, &OB_NUkiMimi_Box, &OB_HazeNUki_5Box,
                  &OB_NUkiMimi_5Box}) {
    int slot = 0;
    for (int16_t i : g->Indexes()) {
      if (!(*g)[i].Visible) continue;
      (*g)[i].Move(120 + (slot % 2) * 1460, 300 + (slot / 2) * 300, 1400, 280);  // two a row inside the frame
      ++slot;
    }
  }
  OB_Tuma_2[1].Move(240, 360, 1000, 300);
  OB_Tuma_2[2].Move(240, 700, 1000, 300);

  CB_RePair.Caption = "修　正";
  CB_RePair.Move(9000, 8000, 1500, 500);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(10800, 8000, 1500, 500);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_TumaLong.Click = [this](int16_t i) { TB_TumaLong_Click(i); };
  TB_TumaLong.KeyPress = [this](int16_t i, int16_t& k) { TB_TumaLong_KeyPress(i, k); };
  TB_TumaLong.LostFocus = [this](int16_t i) { TB_TumaLong_LostFocus(i); };
  // Each group keeps the value of the option clicked last: the index, plus 1 in the relief-pattern groups.
  OB_HazeNUki.Click = [this](int16_t i) { HazeNUki_Value = static_cast<int16_t>(i + 1); };
  OB_NUkiMimi.Click = [this](int16_t i) { NUkiMimi_Value = i; };
  OB_HazeNUki_Box.Click = [this](int16_t i) { HazeNUki_Box_Value = static_cast<int16_t>(i + 1); };
  OB_NUkiMimi_Box.Click = [this](int16_t i) { NUkiMimi_Box_Value = i; };
  OB_HazeNUki_5Box.Click = [this](int16_t i) { HazeNUki_5Box_Value = static_cast<int16_t>(i + 1); };
  OB_NUkiMimi_5Box.Click = [this](int16_t i) { NUkiMimi_5Box_Value = i; };
  OB_Tuma_2.Click = [this](int16_t i) { Tuma_2_Value = i; };
}

void 展開ツマ板設定_F_Form::展開ツマ板設定_Set(const std::string& mode) {
  Tuma_Rec& t = Tuma_Set;
  TumaHago_Rec& h = TumaHago_Set;
  // The boxes 5-22 with their columns.
  double* const boxes[] = {
      &t.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S, &t.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_W, &t.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S, &t.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W,
      &t.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S, &t.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W, &t.Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S, &t.Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W,
      &t.Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_S, &t.Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_W, &t.Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_S, &t.Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_W,
      &t.ハゼ抜き長さ, &t.ハゼ抜き長さ_W, &t.ハゼ抜き長さ_重ね回避, &t.ハゼ抜き長さ_重ね回避_W,
      &t.ﾊｾﾞ抜きミミ高さ_W, &t.ﾊｾﾞ抜きミミ高さHB_W};
  double* const lengths[] = {&t.ﾂﾏ板長さ_1枚取, &h.ﾂﾏ板長さ_1枚取, &h.ﾂﾏ板長さ_2枚取, &t.天地板分割長さ,
                             &t.ツマ板分割長さ};
  if (mode == "LOAD") {
    for (int i = 0; i < 5; ++i) TB_TumaLong[i].Text = Box_Text(*lengths[i]);
    for (int i = 0; i < 3; ++i) L_TumaBun[i].Caption = Box_Text(*lengths[i] + 1);
    for (int i = 0; i < 18; ++i) TB_TumaLong[5 + i].Text = Box_Text(*boxes[i]);
    Choose(OB_Tuma_2, Tuma_2_Value, h.繋ぎ種類_2枚取, 0);
    Choose(OB_NUkiMimi, NUkiMimi_Value, t.ﾊｾﾞ抜きミミ, 0);
    Choose(OB_HazeNUki, HazeNUki_Value, t.ハゼ抜きパターン, 1);
    Choose(OB_NUkiMimi_Box, NUkiMimi_Box_Value, t.Boxﾊｾﾞ抜きミミ, 0);
    Choose(OB_HazeNUki_Box, HazeNUki_Box_Value, t.Boxハゼ抜きパターン, 1);
    Choose(OB_NUkiMimi_5Box, NUkiMimi_5Box_Value, t.Box5面ﾊｾﾞ抜きミミ, 0);
    Choose(OB_HazeNUki_5Box, HazeNUki_5Box_Value, t.Box5面ハゼ抜きパターン, 1);
  } else if (mode == "SAVE") {
    for (int i = 0; i < 5; ++i) *lengths[i] = Box_Whole(TB_TumaLong[i].Text.get());
    for (int i = 0; i < 18; ++i) *boxes[i] = Box_Whole(TB_TumaLong[5 + i].Text.get());
    h.繋ぎ種類_2枚取 = Tuma_2_Value;
    t.ハゼ抜きパターン = HazeNUki_Value;
    t.ﾊｾﾞ抜きミミ = NUkiMimi_Value;
    t.Boxハゼ抜きパターン = HazeNUki_Box_Value;
    t.Boxﾊｾﾞ抜きミミ = NUkiMimi_Box_Value;
    t.Box5面ハゼ抜きパターン = HazeNUki_5Box_Value;
    t.Box5面ﾊｾﾞ抜きミミ = NUkiMimi_5Box_Value;
    TenkaiSet_Tuma("SAVE");
    TenkaiSet_TumaHago("SAVE");
  }
}

void 展開ツマ板設定_F_Form::Form_Load() {
  Lang_展開ツマ板設定_F();
  展開ツマ板設定_Set("LOAD");
  Select_All(TB_TumaLong[0]);
}

void 展開ツマ板設定_F_Form::CB_RePair_Click() {
  展開ツマ板設定_Set("SAVE");
  展開ツマ板設定_Set("LOAD");
  Select_All(TB_TumaLong[0]);
}

void 展開ツマ板設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開ツマ板設定_F_Form::TB_TumaLong_Click(int16_t Index) { Select_All(TB_TumaLong[Index]); }

void 展開ツマ板設定_F_Form::TB_TumaLong_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (Index > 22) return;
  // The hidden wrap-shape lengths 3 and 4 are passed over.
  Box_Ring_KeyPress(TB_TumaLong, Index, KeyAscii, 22, {3, 4});
}

void 展開ツマ板設定_F_Form::TB_TumaLong_LostFocus(int16_t Index) {
  if (Index > 2) return;
  L_TumaBun[Index].Caption = Box_Text(Box_Number(TB_TumaLong[Index].Text.get()) + 1);
}

namespace {

using P = Caption_Property;

constexpr Caption_Row kTuma_English[] = {
    Title("W seam set up"),
    Cap("Label1", 12, "Only integers are reflected"),
    Cap("Frame11", "Division length set up"),
    Cap("Frame2", "General"),
    Cap("Label1", 1, "L size"),
    Cap("Label1", 4, "L size"),
    Cap("Label1", 6, "1 plate"),
    Cap("Label1", 19, "1 plate"),
    Cap("Label1", 7, "2 plates"),
    Cap("Label1", 17, "2 plates"),
    Cap("Label2", 0, "※ Target Shapes:\r  Both R elbow,external angle elbow,silent elbow,coiled elbow"),
    Cap("Frame6", "Hagoita"),
    Cap("Label1", 23, "3 plates"),
    Cap("Frame1", "2 plates"),
    Set("Frame1", P::Height, 1335),
    Cap("OB_Tuma_2", 1, "Corner"),
    Set("OB_Tuma_2", 1, P::Top, 600),
    Cap("OB_Tuma_2", 2, "Center"),
    Set("OB_Tuma_2", 2, P::Top, 960),
    Cap("Frame13", "Joint seam size set up"),
    Cap("Frame14", "Other than box"),
    Cap("Frame3", 1, "Other than box"),
    Cap("Label1", 30, "Corner joining"),
    Cap("Label1", 36, "Corner joining"),
    Cap("Label1", 38, "Corner joining"),
    Cap("Label1", 22, "Center joining"),
    Cap("Label1", 31, "Center joining"),
    Cap("Label1", 37, "Center joining"),
    Cap("Frame15", 0, "6Box"),
    Cap("Frame3", 2, "6Box"),
    Cap("Frame15", 1, "5Box"),
    Cap("Frame3", 4, "5Box"),
    Cap("Frame12", 0, "Corner joining set up,Cover set up"),
    Cap("Label2", 2, "W seam division applies only for corner joining"),
    Cap("Frame3", 0, "No seam selection"),
    Cap("Frame3", 3, "No seam selection"),
    Cap("Frame3", 5, "No seam selection"),
    Cap("OB_HazeNUki", 0, "Pattern A"),
    Cap("OB_HazeNUki_Box", 0, "Pattern A"),
    Cap("OB_HazeNUki_5Box", 0, "Pattern A"),
    Cap("OB_HazeNUki", 1, "Pattern B"),
    Cap("OB_HazeNUki_Box", 1, "Pattern B"),
    Cap("OB_HazeNUki_5Box", 1, "Pattern B"),
    Cap("OB_HazeNUki", 3, "None"),
    Cap("OB_HazeNUki_Box", 3, "None"),
    Cap("OB_HazeNUki_5Box", 3, "None"),
    Cap("Frame4", "Cover selection at no seam area"),
    Set("Frame4", P::Width, 3100),
    Cap("Frame8", "Cover selection at no seam area"),
    Set("Frame8", P::Width, 3100),
    Cap("Frame9", "Cover selection at no seam area"),
    Set("Frame9", P::Width, 3100),
    Cap("OB_NUkiMimi", 1, "Yes"),
    Cap("OB_NUkiMimi_Box", 1, "Yes"),
    Cap("OB_NUkiMimi_5Box", 1, "Yes"),
    Cap("OB_NUkiMimi", 0, "No"),
    Cap("OB_NUkiMimi_Box", 0, "No"),
    Cap("OB_NUkiMimi_5Box", 0, "No"),
    Cap("Label2", 1, "※ There is no cover at the no seam area when the joint seam size of either S or W is 0. "),
    Cap("Frame12", 1, "No seam pattern"),
    Cap("Label1", 26, "No seam lenght"),
    // The same words as Frame8's English caption.
    Cap("Frame7", "Cover selection at no seam area"),
    Cap("Label1", 2, "Cover height(H)"),
    // The ear-height rows, which the English list leaves in Japanese although the user sees them.
    Cap("Label3", 10, "Joint S"),
    Cap("Label3", 11, "Body/Joint W"),
    Set("L_Eng", 0, P::Visible, 1),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Frame5", "Hagoita"),
};

}  // namespace

void Lang_展開ツマ板設定_F() { Apply_Captions(*展開ツマ板設定_F, kTuma_English); }

}  // namespace mrx6
