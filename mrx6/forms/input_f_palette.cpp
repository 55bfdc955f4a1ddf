// The design of Input_F's shape palettes: captions, places and sizes of the square and round palette
// buttons, the kind frames on the sketch and their kind buttons (captions and the colour a kind button has
// while not chosen), and the notes on the sketch.
#include <array>
#include <cstdint>

#include "mrx6/forms/input_f.h"

namespace mrx6 {

namespace {

using Form = Input_F_Form;

constexpr vb::Color Green = vb::RGB(0, 255, 0);
constexpr vb::Color Light_Cyan = vb::RGB(192, 255, 255);
constexpr vb::Color Silver = vb::RGB(192, 192, 192);
constexpr vb::Color Cyan = vb::RGB(0, 255, 255);

// The square palette, two buttons a row in this order; the sleeve button, last, stands hidden.
struct Square_Button {
  vb::CommandButton Form::*button;
  const char* caption;
};
constexpr Square_Button Square_Palette[] = {
    {&Form::CB_Tyoku, "直管"},
    {&Form::CBb_Erubo, "ｴﾙﾎﾞ"},
    {&Form::CB_Hopper, "ﾎｯﾊﾟｰ"},
    {&Form::CBb_S, "S管"},
    {&Form::CB_FErubo, "角度ｴﾙﾎﾞ"},
    {&Form::CBF_Box, "ﾎﾞｯｸｽ"},
    {&Form::CBb_S_Erubo, "消音ｴﾙﾎﾞ"},
    {&Form::CBb_HBox, "変形BOX"},
    {&Form::CBF_Mekura, "閉止板"},
    {&Form::CB_Cyanba, "ﾁｬﾝﾊﾞｰ"},
    {&Form::CBb_Doren, "ドレン"},
    {&Form::CB_Garari, "ｶﾞﾗﾘﾁｬﾝﾊﾞ"},
    {&Form::CB_Kakumaru, "角丸"},
    {&Form::CB_TKan, "T管"},
    {&Form::CBb_Hari, "ﾊﾘﾏｷ"},
    {&Form::CBb_KiriIta, "切板"},
    {&Form::CBb_KiguTan, "器具短管"},
    {&Form::CBb_Koubai, "勾配ﾀﾞｸﾄ"},
    {&Form::CBb_Sonota, "その他"},
    {&Form::CB_Cross, "ｸﾛｽ管"},
    {&Form::CB_Sleeb, "ｽﾘｰﾌﾞ"},
};

// The round palette: one-element arrays, two a row in this order.
struct Round_Button {
  vb::ControlArray<vb::CommandButton> Form::*array;
  const char* caption;
};
constexpr Round_Button Round_Palette[] = {
    {&Form::CB_Maru_Nipple, "短管"},
    {&Form::CB_Maru_RKan, "R管"},
    {&Form::CB_Maru_Erubo, "エルボ"},
    {&Form::CB_Maru_SKan, "S　管"},
    {&Form::CB_Maru_IkeiErubo, "異径ｴﾙﾎﾞ"},
    {&Form::CB_Maru_IkeiSkan, "異径Ｓ管"},
    {&Form::CB_Maru_TKan, "Ｔ　管"},
    {&Form::CB_Maru_YKan, "Ｙ　管"},
    {&Form::CB_Maru_RTKan, "RT・RY管"},
    {&Form::CB_Maru_CrossKan, "クロス管"},
    {&Form::CB_Maru_WRTYB, "WRTYB管"},
    {&Form::CB_Maru_WRE, "WRE管"},
    {&Form::CB_Maru_Pinky, "ピンキー"},
    {&Form::CB_Maru_FG, "丸FG"},
    {&Form::CB_Maru_HKan, "H　管"},
    {&Form::CB_Maru_Ocollar, "Oカラー"},
    {&Form::CB_Maru_Opinky, "Oピンキー"},
    {&Form::CB_Maru_WOT, "WOT管"},
    {&Form::CB_Maru_RB, "RB管"},
};

struct Frame_Design {
  vb::Frame Form::*frame;
  const char* caption;
  int buttons;
};
constexpr Frame_Design Kind_Frames[] = {
    {&Form::F_Choku, "形状設定", 5},        {&Form::F_EruTeper, "形状設定", 4},
    {&Form::F_Doren, "形状設定", 3},        {&Form::F_Erubo_K, "勾配設定", 2},
    {&Form::F_FErubo_K, "形状設定", 2},     {&Form::F_HopHago, "形状設定", 5},
    {&Form::F_Garari_K, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ形状", 2}, {&Form::F_KhenEru, "形状設定", 7},
    {&Form::F_S_90, "形状設定", 5},         {&Form::F_2_Mata, "２又形状", 8},
    {&Form::F_S_Erubo, "形状設定－内", 5},  {&Form::F_Box, "形状設定", 6},
    {&Form::F_HBox, "形状設定", 3},         {&Form::F_Mekura, "閉止板種類", 2},
    {&Form::F_Heisi_K, "勾配閉止板種類", 2}, {&Form::F_KiriIta, "形状設定", 5},
    {&Form::F_Tsuba, "ツバ", 2},            {&Form::F_Hood, "形状設定", 2},
    {&Form::F_KiguTan, "形状設定", 4},      {&Form::F_S, "形状設定", 8},
    {&Form::F_Food, "形状設定", 2},         {&Form::F_Jingasa, "形状設定", 2},
    {&Form::F_Maru_Erubo, "形状設定", 5},   {&Form::F_Maru_Skan, "形状設定", 2},
    {&Form::F_Maru_Ykan, "形状設定", 2},    {&Form::F_Maru_RTkan, "形状設定", 2},
    {&Form::F_Maru_Nipple, "形状設定", 2},  {&Form::F_Muki, "向き", 2},
    {&Form::F_SotoR, "外Ｒ長さ", 2},        {&Form::F_Uchibari, "内貼", 2},
    {nullptr, nullptr, 5},  // F_TKan(0), the branch-side frame: two sides of two options each
};

// The kind buttons of each kind frame: their colour while not chosen and their captions (none for the
// slope-direction arrows).
struct Kind_Buttons {
  vb::ControlArray<vb::CommandButton> Form::*array;
  vb::Color base;
  std::array<const char*, 8> captions;
};
// Listed by shape name: the kind buttons' captions as the form shows them, some of which read as shape names.
constexpr Kind_Buttons Kind_Button_Design[] = {
    {&Form::CBs_Choku, Green, {"定尺", "短管", "管末勾配", "変形短管", "内共面指定"}},
    {&Form::CB_EruTeper, Green, {"内直", "外直", "両直", "両R"}},
    {&Form::CB_Doren, Green, {"RR", "直直", "R直"}},
    {&Form::CB_Erubo_K, Green, {"天板勾配", "ツマ板勾配"}},
    {&Form::CBs_FErubo_K, Green, {"内", "半径"}},
    {&Form::CB_HopHago, Green, {"ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "ﾎｯﾊﾟｰR", "2枚取り", "角度ﾎｯﾊﾟｰ"}},
    {&Form::CB_Tenbun, Light_Cyan, {"無", "有"}},
    {&Form::CB_TumaBun, Light_Cyan, {"無", "有"}},
    {&Form::CB_Garari_K, Green, {"ﾊｺﾞｲﾀ型", "ﾎﾞｯｸｽ型"}},
    {&Form::CB_KhenEru, Green, {"半径", "内", "芯", "高さ", "対角", "広角", "広角内角"}},
    {&Form::CBs_Keijo, Green, {"Ｒ", "内角", "両角", "U型", "分割"}},
    {&Form::CBs_2_Mata, Green, {"Ｒ-Ｓ", "Ｒ-Ｒ", "Ｓ-Ｓ", "直-直", "ＫＲ-ＫＲ", "ＫＲ-Ｓ", "ＫＲ-直", "Ｓ-直"}},
    {&Form::CBs_S_Erubo, Green, {"Ｒ", "角", "ﾃｰﾊﾟｰ", "ﾎﾞｯｸｽ型", "短管"}},
    {&Form::CB_Box, Green, {"6面", "5面", "BL5面", "BL6面", "BL6面分割", "BL6面分離"}},
    // The fourth button, 山形, is coloured when chosen but never reset.
    {&Form::CBs_HBox, Green, {"Ｕ形", "Ｌ形", "Ｔ形", "山形"}},
    // Elements 2 and 3 stand in the hidden frame Garari and are not reset.
    {&Form::CB_Mekura, Green, {"共板", "FG", "共板", "FG"}},
    {&Form::CB_Heisi_K, Green, {"共板", "FG"}},
    {&Form::CBs_KiriIta_Kaku, Green, {"角", "丸", "角角", "角R", "角直"}},
    {&Form::CB_Tsuba, Green, {"無", "有"}},
    {&Form::CB_Kigu, Green, {"直 内ﾋｮｯﾄｺ", "ﾌﾚ 内ﾋｮｯﾄｺ", "直", "フレ"}},
    {&Form::CBs_S, Green, {"Ｒ", "内角", "両角", "タイコ", "中直(R指定)", "2分割", "3分割", "90R"}},
    {&Form::CBs_Food, Green, {"Ｒ", "角"}},
    {&Form::CBs_Jingasa, Green, {"丸", "角"}},
    // Elements 5-8 ("異径") stand hidden in other round frames and are not reset.
    {&Form::CB_Maru_Erubo_Kei, Green, {"内繋ぎ", "内外繋ぎ", "一筆", "横繋ぎ", "外繋ぎ", "異径", "異径", "異径"}},
    {&Form::CB_Maru_Skan_Kei, Green, {"内外繋ぎ", "一筆"}},
    {&Form::CB_Maru_Ykan_Kei, Green, {"Y管", "TY管"}},
    {&Form::CB_Maru_RTkan_Kei, Green, {"RT･RY管", "RTY管"}},
    {&Form::CB_Maru_Nipple_Kei, Green, {"片角度", "両角度"}},
    {&Form::CB_Incline, Silver, {}},
    {&Form::CB_Incline_E, Silver, {}},
    {&Form::CB_Incline_ER, Silver, {}},
    {&Form::CB_Incline_Ekt, Silver, {}},
};

// A kind button is two lines of the form's 9-point font high (2 x 13 px): a caption of four or more
// full-width characters ("管末勾配", "BL6面分割") or two words ("Hopper R") is wider than the button
// and breaks onto a second line, which a one-line button cut through. Two lines still stand within the
// frame's height under its title.
constexpr double Kind_Button_W = 700, Kind_Button_H = 390, Kind_Frame_H = 615;

// A slope-direction button's cell in the 3 x 3 compass of its frame, row by row from the top left.
enum class Arrow : uint8_t { NW, N, NE, W, Centre, E, SW, S, SE };
constexpr double Compass_Pitch_X = 540, Compass_Pitch_Y = 480, Compass_Button_W = 480, Compass_Button_H = 420;

}  // namespace

void Input_F_Form::Place_Palette() {
  // As tall as the buttons: the material and seam column stands under the palette.
  F_Kaku.Move(120, 1300, 2160, 4120);
  F_Maru.Move(120, 1300, 2160, 4120);
  F_Maru.BackColor = vb::RGB(0, 0, 192);
  F_Maru.Visible = false;
  int row = 0;
  for (const Square_Button& d : Square_Palette) {
    vb::CommandButton& b = this->*d.button;
    b.Caption = d.caption;
    const int line = row / 2;  // two buttons to a line
    b.Move(row % 2 == 0 ? 60 : 1080, 60 + 360.0 * line, 1000, 340);
    ++row;
  }
  CB_Sleeb.Visible = false;
  row = 0;
  for (const Round_Button& d : Round_Palette) {
    for (vb::CommandButton& b : this->*d.array) {
      b.Caption = d.caption;
      b.BackColor = Cyan;
      const int line = row / 2;
      b.Move(row % 2 == 0 ? 60 : 1080, 60 + 400.0 * line, 1000, 380);
    }
    ++row;
  }
  CB_Maru_RB[0].Visible = false;

  for (const Frame_Design& d : Kind_Frames) {
    vb::Frame& frame = d.frame ? this->*d.frame : F_TKan[0];
    if (d.caption) frame.Caption = d.caption;
    const int buttons = d.buttons ? d.buttons : 4;
    frame.Move(frame.Left, frame.Top, 200 + Kind_Button_W * buttons, Kind_Frame_H);
    frame.Visible = false;
  }
  for (vb::Frame* f : {&F_Hopper_Itabun[0], &F_Hopper_Itabun[1]}) f->Move(f->Left, f->Top, 1600, Kind_Frame_H);
  F_Hopper_Itabun[0].Caption = "天地縦分割";
  F_Hopper_Itabun[1].Caption = "ツマ縦分割";
  for (vb::Frame* f : {&F_Incline, &F_IncLine_Erubo_L, &F_IncLine_Erubo_R, &F_IncLine_Erubo_KT})
    f->Move(f->Left, f->Top, 1800, 1800);
  F_Choku_Size.Move(F_Choku_Size.Left, F_Choku_Size.Top, 2000, 900);
  F_Box_BL.Caption = "BL-BOX分割設定";
  F_Box_BL.Visible = false;
  Garari.Caption = "ガラリ形状";
  Garari.Visible = false;
  // The notes wrap within their width; at the form's font most of them take a second line (a note of
  // 23 or more full-width characters, or the two-line U-pipe note), so each is two lines high.
  for (vb::Label& note : LB_Caution) note.Move(note.Left, note.Top, 4000, 390);
  static const char* const notes[] = {"※ダクトサイズを入力して下さい",
                                      "※C1=ﾊｾﾞ抜きｻｲｽﾞ",
                                      "※L1値　MRX変換に反映されません",
                                      "※角度の入力は、０か９０しかできません",
                                      "※ C1・C4は接合面からの寸法です   　　　  　展開時にフランジシロがマイナスされます",
                                      "※ 水抜開口必要時はR5に10φ以上入力して下さい。",
                                      "○印部分のHサイズがUPされます。  ﾏｲﾅｽ値でDOWNします。",
                                      "○印部分側にWサイズがUPされます。",
                                      "※ 入力図は開口図と展開図とは異なる場合があります。",
                                      "※C1・C2・C3のどれかが、０値で板なし"};
  for (int16_t k = 0; k <= 9; ++k) LB_Caution[k].Caption = notes[k];

  // Kind buttons: captions, colours, one row per frame.
  for (const Kind_Buttons& d : Kind_Button_Design) {
    auto& array = this->*d.array;
    for (int16_t i : array.Indexes()) {
      if (static_cast<std::size_t>(i) < d.captions.size() && d.captions[static_cast<std::size_t>(i)])
        array[i].Caption = d.captions[static_cast<std::size_t>(i)];
      array[i].BackColor = d.base;
      array[i].Move(100 + Kind_Button_W * i, 200, Kind_Button_W - 40, Kind_Button_H);
    }
  }
  // The slope-direction buttons stand as a compass in their frame, each where its arrow points.
  struct Compass {
    vb::ControlArray<vb::CommandButton> Input_F_Form::*array;
    std::array<Arrow, 8> arrows;
  };
  static constexpr Compass Compasses[] = {
      {&Input_F_Form::CB_Incline, {Arrow::N, Arrow::NE, Arrow::E, Arrow::SE, Arrow::S, Arrow::SW, Arrow::W, Arrow::NW}},
      {&Input_F_Form::CB_Incline_E, {Arrow::NE, Arrow::SW, Arrow::NW, Arrow::W, Arrow::S, Arrow::SE}},
      {&Input_F_Form::CB_Incline_ER, {Arrow::NW, Arrow::SE, Arrow::NE, Arrow::E, Arrow::S, Arrow::SW}},
      {&Input_F_Form::CB_Incline_Ekt, {Arrow::NE, Arrow::NW, Arrow::E, Arrow::W}},
  };
  for (const Compass& c : Compasses) {
    auto& array = this->*c.array;
    for (int16_t i : array.Indexes()) {
      const auto cell = static_cast<int>(c.arrows[static_cast<std::size_t>(i)]);
      const int column = cell % 3, row = cell / 3;
      array[i].Move(120 + Compass_Pitch_X * column, 300 + Compass_Pitch_Y * row, Compass_Button_W,
                    Compass_Button_H);
    }
  }
  CBs_Hood[0].Caption = "箱形";
  CBs_Hood[1].Caption = "山形";
  CBs_HBox[3].Visible = false;
  CB_Mekura[2].Container = &Garari;
  CB_Mekura[3].Container = &Garari;
  vb::Frame* const other_round[] = {&F_Maru_RTkan, &F_Maru_Skan, &F_Maru_Ykan, &F_Maru_Nipple};
  for (int16_t k = 5; k <= 8; ++k) {
    CB_Maru_Erubo_Kei[k].Container = other_round[k - 5];
    CB_Maru_Erubo_Kei[k].Visible = false;
  }

  // Branch sides of the T and cross pipes.
  F_TDire[0].Caption = " 分岐左 ";
  F_TDire[1].Caption = " 分岐右 ";
  for (auto* sides : {&OB_TKanL, &OB_TKanR}) {
    (*sides)[0].Caption = "角・丸";
    (*sides)[1].Caption = "ﾃｰﾊﾟｰ";
  }
}

}  // namespace mrx6
