// The tables behind the shape buttons of Input_F: which controls a button shows and where, which kind it
// highlights, its ends, division types and presets. One row per button in the order of the palettes;
// input_palette.cpp walks them. Then the shapes the kind buttons with steps of their own, the branch
// buttons and the pad Btn2_F choose, and, read back from all of them, the buttons that put the form on a
// stored shape (Reselect_Rows, pressed by shape_reselect.cpp). Private to the entry form's palettes, pads
// and reselection.
#pragma once
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/shape_pads.h"

// Listed by shape name: the palette of shapes the entry form offers, the kinds its buttons choose and the
// buttons that choose a stored shape again.
namespace mrx6::palette {

using Form = Input_F_Entry;
using Buttons = vb::ControlArray<vb::CommandButton> Input_F_Form::*;

constexpr vb::Color Green = vb::RGB(0, 255, 0);
constexpr vb::Color Red = vb::RGB(255, 0, 0);
constexpr vb::Color Light_Cyan = vb::RGB(192, 255, 255);
constexpr vb::Color Silver = vb::RGB(192, 192, 192);
constexpr vb::Color Cyan = vb::RGB(0, 255, 255);

// ---- Highlight methods: one row per kind frame.
enum class Hl : int8_t {
  None = -1, Tyoku, Erubo, Doren, EruboK, FEruboK, Hopper, Hopper_Tenbun, Hopper_Tumabun, Garari, KakudoE, Hari,
  Mata2, SirentE, Box, HBox, Heisiban, Heisiban_K, Kiriita, Sleeb, KiguTan, SKan, Food, Jingasa, M_Erubo, M_Skan,
  M_Ykan, M_RTkan, M_Nipple, Inc1, Inc2, Inc3, Inc4,
};

struct Highlight_Row {
  Buttons array;
  int8_t last;  // buttons 0..last are reset to the base colour
  vb::Color base, chosen;  // base: the design colour (mrx6/forms/input_f_palette.cpp)
};

constexpr Highlight_Row Highlights[] = {
    {&Form::CBs_Choku, 4, Green, Red},
    {&Form::CB_EruTeper, 3, Green, Red},
    {&Form::CB_Doren, 2, Green, Red},
    {&Form::CB_Erubo_K, 1, Green, Red},
    {&Form::CBs_FErubo_K, 1, Green, Red},
    {&Form::CB_HopHago, 4, Green, Red},
    {&Form::CB_Tenbun, 1, Light_Cyan, Red},
    {&Form::CB_TumaBun, 1, Light_Cyan, Red},
    {&Form::CB_Garari_K, 1, Green, Red},
    {&Form::CB_KhenEru, 6, Green, Red},
    {&Form::CBs_Keijo, 4, Green, Red},
    {&Form::CBs_2_Mata, 7, Green, Red},
    {&Form::CBs_S_Erubo, 4, Green, Red},
    {&Form::CB_Box, 5, Green, Red},
    // The fourth button, 山形, is coloured when chosen but never reset.
    {&Form::CBs_HBox, 2, Green, Red},
    // Elements 2 and 3 stand in the hidden frame Garari and are not reset.
    {&Form::CB_Mekura, 1, Green, Red},
    {&Form::CB_Heisi_K, 1, Green, Red},
    {&Form::CBs_KiriIta_Kaku, 4, Green, Red},
    {&Form::CB_Tsuba, 1, Green, Red},
    {&Form::CB_Kigu, 3, Green, Red},
    {&Form::CBs_S, 7, Green, Red},
    {&Form::CBs_Food, 1, Green, Red},
    {&Form::CBs_Jingasa, 1, Green, Red},
    // Elements 5-8 ("異径") stand hidden in other round frames and are not reset.
    {&Form::CB_Maru_Erubo_Kei, 4, Green, Red},
    {&Form::CB_Maru_Skan_Kei, 1, Green, Red},
    {&Form::CB_Maru_Ykan_Kei, 1, Green, Red},
    {&Form::CB_Maru_RTkan_Kei, 1, Green, Red},
    {&Form::CB_Maru_Nipple_Kei, 1, Green, Red},
    {&Form::CB_Incline, 7, Silver, Cyan},
    {&Form::CB_Incline_E, 5, Silver, Cyan},
    {&Form::CB_Incline_ER, 5, Silver, Cyan},
    {&Form::CB_Incline_Ekt, 3, Silver, Cyan},
};

// ---- Controls that the tables place or show.
enum class Ctl : uint8_t {
  None, F_Choku, F_EruTeper, F_Muki, F_SotoR, F_Haze2, F_S_Erubo, F_Uchibari, F_KhenEru, F_Doren, F_HopHago,
  Itabun0, Itabun1, F_Box, F_HBox, F_S, F_S_90, F_Mekura, F_KiriIta, F_Tsuba, F_KiguTan, F_Hood, F_TKan,
  F_Garari_K, F_Incline, F_IncL, F_Erubo_K, F_Heisi_K, F_Food, F_Jingasa, F_Maru_Nipple, F_Maru_Erubo,
  F_Maru_Skan, F_Maru_Ykan, F_Maru_RTkan, L_Bunkatu2, LB0, LB1, LB2, LB3, LB4, LB5, LB6, LB7, LB8, LB9,
};
constexpr uint64_t Bit(Ctl c) { return uint64_t{1} << static_cast<int>(c); }

// A coordinate: (the picture's height for a Top, width for a Left, when `pic`) + c + the sum of k times
// the height (Top) or width (Left) of up to three controls.
struct Term {
  Ctl ctl = Ctl::None;
  int8_t k = 0;
};
struct Coord {
  int16_t c = 0;
  bool pic = false;
  std::array<Term, 3> terms{};
};
enum class Cond : uint8_t { Always, Mrx };  // Mrx: only while the job asks for the MRX conditions
struct Place_Rule {
  Ctl ctl = Ctl::None;
  bool move = false;  // false: shown where it stands
  Coord top{}, left{};
  Cond cond = Cond::Always;
};
// The first option frame's place: Top = picture height - frame height - 200, Left = 200.
constexpr Place_Rule Common(Ctl x) { return {x, true, {-200, true, {{{x, -1}}}}, {200}}; }
constexpr Place_Rule Stand(Ctl x, Cond cond = Cond::Always) { return {x, false, {}, {}, cond}; }
constexpr Place_Rule At(Ctl x, Coord top, Coord left, Cond cond = Cond::Always) { return {x, true, top, left, cond}; }
// Top = picture height + c - H(a) - H(b).
constexpr Coord Up(int16_t c, Ctl a = Ctl::None, Ctl b = Ctl::None) { return {c, true, {{{a, -1}, {b, -1}}}}; }
// Left = c + ka W(a) + W(b) + W(c).
constexpr Coord Across(int16_t c, Ctl a = Ctl::None, int8_t ka = 1, Ctl b = Ctl::None, Ctl d = Ctl::None) {
  return {c, false, {{{a, ka}, {b, 1}, {d, 1}}}};
}
// Left = picture width + c - W(a).
constexpr Coord From_Right(int16_t c, Ctl a = Ctl::None) { return {c, true, {{{a, -1}}}}; }
using Frames = std::array<Place_Rule, 5>;

// ---- Palette buttons.
enum class Div : uint8_t { None, Set1, Set12 };  // division combos rebuilt: none, CB_Bunkatu, both
enum class Muki : uint8_t {
  None,
  Syoki,       // 初期形状向き: -1 右 (OB_Muki 0), 0 左 (OB_Muki 1)
  Syoki_LR,    // the same, and Muki_LR set
  Syoki_S_LR,  // the S-pipe way round (-1 左, 0 右), Muki_LR set
  Syoki_S,     // the S-pipe way round
  Left,        // 左 always
  Right_LR,    // 右 always, Muki_LR set
};
enum class Focus : uint8_t { Auto, Always, Visible, CADLink };
enum Flag : uint16_t {
  Lock_Muki = 1 << 0,     // Muki_Lock 1 while the button presets the direction
  Uchibari_25 = 1 << 1,   // lining 25ｔ chosen
  Entered_Zero = 1 << 2,  // Size_Entered 0 before the check
  Kaikou_After = 1 << 3,  // 開口入力 enabled at the end
  ItaTori_Zero = 1 << 4,  // Box_ItaTori 0 after the reset
  Hopper_Clear = 1 << 5,  // both hopper splits back to 無
  Sides_T = 1 << 6,       // T-pipe branch sides
  Sides_Cross = 1 << 7,   // cross-pipe branch sides
  Round = 1 << 8,         // round palette: seam and rib frames hidden, focus always
  Size0_Focus = 1 << 9,   // Size(0) focused and highlighted after the check
};
// Slope-direction preset of the sloped pad buttons.
struct Slope {
  Buttons array = nullptr;
  uint8_t hide_incline = 0;  // CB_Incline buttons hidden
  uint8_t show = 0;          // buttons of `array` shown
  int8_t press = -1;         // the button pressed; Koubai_Muki takes its index
};

// The ends a button or kind sets up for its shape (Family_Shape::entry_ends): Setu_Count and Setu_Names
// re-dimensioned 0 To the shape's last slot, each name empty.
void Set_Shape_Ends(std::string_view shape);
// A new item whose set-up gives no direction starts with none, as on a fresh start: the options another
// shape's button or check chose would be stored as its 向きID. Cleared quietly: no option fires.
void Direction_None(Form& f);

// The ends a button sets up are its shape's.
struct Button_Row {
  const char* name;
  Hl hl;
  int8_t hl_index;
  int8_t t1, t2;
  Div div;
  Frames frames;
  Muki muki;
  Slope slope;
  uint16_t flags;
  Focus focus;
};

enum class Btn : uint8_t {
  Tyoku, Erubo, S_Erubo, FErubo, Doren, Hopper, Box, HBox, S, Hari, Kakumaru, Mekura, KiriIta, Sleeb, KiguTan, Hood,
  S_90, TKan, Cross, Cyanba, Garari, Tyoku_K, Erubo_K, S_K, Hopper_K, K_Box, Mekura_K,
};

using enum Ctl;
constexpr Button_Row Square_Buttons[] = {
    // 直管 .. ドレン
    {"短管", Hl::Tyoku, 1, 0, 0, Div::Set12, {Common(F_Choku)}, Muki::None, {}, 0, Focus::Auto},
    {"ｴﾙﾎﾞ", Hl::Erubo, 3, 1, 0, Div::Set1,
     {Common(F_EruTeper), At(F_Muki, Up(-200, F_EruTeper), Across(250, F_EruTeper)),
      At(F_SotoR, Up(-200, F_SotoR), Across(250, F_EruTeper, 1, F_Muki)), Stand(F_Haze2)},
     Muki::Syoki, {}, Lock_Muki, Focus::Auto},
    {"消音ｴﾙﾎﾞ内Ｒ", Hl::SirentE, 0, 5, 0, Div::Set12,
     {Common(F_S_Erubo), At(F_Muki, Up(-200, F_S_Erubo), Across(400, F_S_Erubo)),
      At(F_Uchibari, Up(-200, F_S_Erubo), Across(600, F_S_Erubo, 1, F_Muki)),
      At(LB2, Up(-200, LB2, F_S_Erubo), Across(200), Cond::Mrx), Stand(F_Haze2)},
     Muki::Left, {}, Lock_Muki | Uchibari_25 | Entered_Zero, Focus::Auto},
    {"可変ｴﾙﾎﾞ_内", Hl::KakudoE, 1, 5, 0, Div::Set12,
     {Common(F_KhenEru), At(F_Muki, Up(-200, F_KhenEru), Across(250, F_KhenEru)),
      At(F_SotoR, Up(-200, F_SotoR), Across(320, F_KhenEru, 1, F_Muki)), Stand(F_Haze2)},
     Muki::Syoki, {}, Lock_Muki, Focus::Auto},
    {"ﾄﾞﾚﾝRR", Hl::Doren, 0, 0, 0, Div::Set12,
     {Common(F_Doren), At(F_Muki, Up(-200, F_Doren), Across(250, F_Doren, 3)),
      At(LB5, Up(-200, LB5), Across(265, F_Doren)), Stand(F_Haze2)},
     Muki::Left, {}, 0, Focus::Visible},
    // ﾎｯﾊﾟｰ .. S管
    {"ﾎｯﾊﾟｰ", Hl::Hopper, 0, 5, 0, Div::Set12,
     {Common(F_HopHago), At(Itabun0, Up(-200, Itabun0), Across(400, F_HopHago)),
      At(Itabun1, Up(-200, Itabun1), Across(600, F_HopHago, 1, Itabun0))},
     Muki::None, {}, Hopper_Clear, Focus::Visible},
    {"6面ﾎﾞｯｸｽ", Hl::Box, 0, 0, 0, Div::Set12, {Common(F_Box)}, Muki::None, {}, Kaikou_After, Focus::Auto},
    {"変形ﾎﾞｯｸｽ_U", Hl::HBox, 0, 0, 0, Div::Set12, {Common(F_HBox)}, Muki::None, {}, ItaTori_Zero,
     Focus::Always},
    {"S管_R", Hl::SKan, 0, 0, 0, Div::Set12, {Common(F_S), At(F_Muki, Up(-200, F_S), Across(250, F_S))},
     Muki::Syoki_S, {}, Lock_Muki, Focus::Auto},
    // ﾊﾘﾏｷ .. 90°S管
    {"ﾊﾘﾏｷ_R", Hl::Hari, 0, 3, 0, Div::Set12, {Common(F_S_90), At(LB3, Up(0, LB3), From_Right(-1500, LB3))},
     Muki::None, {}, 0, Focus::Auto},
    {"角丸", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, 0, Focus::Auto},
    {"閉止板共板", Hl::Heisiban, 0, 0, 0, Div::Set12,
     {Common(F_Mekura), At(LB0, Up(-200, LB0), Across(200, F_Mekura))}, Muki::None, {}, Kaikou_After,
     Focus::CADLink},
    {"切板_角", Hl::Kiriita, 0, 0, 0, Div::Set12, {Common(F_KiriIta)}, Muki::None, {}, 0, Focus::CADLink},
    {"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", Hl::Sleeb, 0, 0, 0, Div::Set12, {Common(F_Tsuba)}, Muki::None, {}, 0, Focus::Always},
    {"器具短管内ﾋｮｯﾄｺ", Hl::KiguTan, 0, 0, 0, Div::Set12, {Common(F_KiguTan), Stand(LB1)}, Muki::None, {}, 0,
     Focus::Always},
    {"ﾌｰﾄﾞ箱形", Hl::None, 0, 0, 0, Div::Set12, {Common(F_Hood)}, Muki::None, {}, 0, Focus::Always},
    {"90°S管_R", Hl::None, 0, 0, 0, Div::Set12,
     {Common(F_S_90), At(F_Muki, Up(-200, F_S_90), Across(250, F_S_90))}, Muki::Right_LR, {}, 0, Focus::Always},
    // T管 .. 勾配閉止
    {"T管ﾃｰﾊﾟｰR", Hl::None, 0, 0, 0, Div::Set12, {Common(F_TKan), Stand(F_Haze2)}, Muki::None, {}, Sides_T,
     Focus::Auto},
    {"ｸﾛｽ管両ﾃｰﾊﾟｰ", Hl::None, 0, 0, 0, Div::Set12, {Common(F_TKan)}, Muki::None, {}, Sides_Cross,
     Focus::Auto},
    {"ﾁｬﾝﾊﾞｰ", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Kaikou_After, Focus::Auto},
    {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", Hl::Garari, 0, 0, 0, Div::Set12, {Common(F_Garari_K)}, Muki::None, {}, Kaikou_After,
     Focus::Always},
    {"勾配_短管", Hl::None, 0, 0, 0, Div::Set12, {Common(F_Incline)}, Muki::None,
     {&Form::CB_Incline, 0xFF, 0x11, 0}, 0, Focus::Always},
    {"勾配_ｴﾙﾎﾞ", Hl::EruboK, 0, 0, 0, Div::Set12,
     {At(F_IncL, Up(-50, F_IncL), Across(50)), At(F_Erubo_K, Up(-50, F_Erubo_K), Across(250, F_IncL)),
      At(F_Muki, Up(-50, F_Muki), Across(600, F_IncL, 1, F_Erubo_K)),
      At(LB6, Up(150, F_Muki), Across(900, F_IncL, 1, F_Erubo_K, F_Muki)), Stand(F_Haze2)},
     Muki::Syoki_LR, {&Form::CB_Incline_E, 0x3F, 0x3F, 0}, Lock_Muki, Focus::Always},
    {"勾配_S管_R", Hl::None, 0, 0, 0, Div::Set12,
     {At(F_Muki, Up(-50, F_Muki), From_Right(-4000)), At(F_Incline, Up(-50, F_Incline), Across(50)),
      At(LB6, Up(-1150), From_Right(-4000))},
     Muki::Syoki_S_LR, {&Form::CB_Incline, 0xFF, 0x44, 2}, Lock_Muki, Focus::Always},
    // The caution's place reads the widths of frames this shape does not show.
    {"勾配_ﾎｯﾊﾟｰ", Hl::None, 0, 0, 0, Div::Set12,
     {At(F_Incline, Up(-50, F_Incline), Across(50)),
      At(LB6, Up(150, F_Muki), Across(900, F_IncL, 1, F_Erubo_K, F_Muki))},
     Muki::None, {&Form::CB_Incline, 0xFF, 0xEE, 2}, 0, Focus::Always},
    {"勾配ﾎﾞｯｸｽ", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Lock_Muki, Focus::Always},
    {"勾配閉止板_共板", Hl::Heisiban_K, 0, 0, 0, Div::Set12,
     {Common(F_Heisi_K), At(LB0, Up(-200, LB0), Across(200, F_Heisi_K))}, Muki::None, {}, Kaikou_After,
     Focus::CADLink},
};

enum class Maru : uint8_t {
  Nipple, RKan, Erubo, SKan, IkeiErubo, IkeiSkan, TKan, YKan, RTKan, CrossKan, WRTYB, WRE, Pinky, FG, HKan, Ocollar,
  Opinky, WOT, RB,
};
constexpr uint16_t Rnd = Round;
constexpr Button_Row Round_Buttons[] = {
    {"丸短管", Hl::M_Nipple, 0, 0, 0, Div::Set12, {Common(F_Maru_Nipple)}, Muki::None, {}, Rnd, Focus::Always},
    {"丸R管", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd, Focus::Always},
    {"丸ｴﾙﾎﾞ_内外繋ぎ", Hl::M_Erubo, 1, 0, 0, Div::Set12, {Common(F_Maru_Erubo)}, Muki::None, {}, Rnd,
     Focus::Always},
    {"丸S管", Hl::M_Skan, 0, 0, 0, Div::Set12, {Common(F_Maru_Skan)}, Muki::None, {}, Rnd, Focus::Always},
    {"丸異径ｴﾙﾎﾞ", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd, Focus::Always},
    {"丸異径S管", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd, Focus::Always},
    {"丸T管", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd, Focus::Always},
    {"丸Y管", Hl::M_Ykan, 0, 0, 0, Div::Set12, {Common(F_Maru_Ykan)}, Muki::None, {}, Rnd, Focus::Always},
    {"丸RT管", Hl::M_RTkan, 0, 0, 0, Div::Set12, {Common(F_Maru_RTkan)}, Muki::None, {}, Rnd, Focus::Always},
    {"丸ｸﾛｽ管", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd, Focus::Always},
    {"丸WRTYB管", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd | Size0_Focus, Focus::Always},
    {"丸WRE管", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd | Size0_Focus, Focus::Always},
    {"丸ﾋﾟﾝｷｰ", Hl::None, 0, 0, 0, Div::Set12, {At(LB9, Up(-400), Across(200))}, Muki::None, {}, Rnd,
     Focus::Always},
    {"丸FG", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd, Focus::Always},
    {"丸H管", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd, Focus::Always},
    {"丸Oｶﾗｰ", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd | Size0_Focus, Focus::Always},
    {"丸Oﾋﾟﾝｷｰ", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd | Size0_Focus, Focus::Always},
    {"丸WOT", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd | Size0_Focus, Focus::Always},
    {"丸RB管", Hl::None, 0, 0, 0, Div::Set12, {}, Muki::None, {}, Rnd | Size0_Focus, Focus::Always},
};

// ---- Kind buttons of the families that follow the common kind sequence.
enum class Hl_When : uint8_t { Before_Reset, Between_Resets, Never };
enum Kind_Extra : uint8_t {
  No_Extra = 0,
  Kuti_Hide = 2,    // the inner-joint combos hidden after the division step
  BL_Preset = 3,    // BL_Bunkatu 1, 1 before the reset
  BL_Split = 4,     // BL6面分割: division type 6, three parts and one end before the reset
  One_End = 5,      // Setu_Count 1 before the reset
  BL_One_End = 6,   // BL_Preset and One_End
};
struct Kind_Row {
  const char* name;
  bool ends = false;  // the shape's ends set up (Family_Shape::entry_ends); false: left as they are
  int8_t t1 = 0, t2 = 0;
  Div div = Div::None;
  uint64_t show = 0;  // controls shown where they stand after the reset
  Kind_Extra extra = No_Extra;
};
enum Family_Flag : uint8_t {
  Frames_After_Check = 1 << 0,
  Kaikou_After_Check = 1 << 1,
  Hood_Focus = 1 << 2,       // Size(0) focused and highlighted in place of the focus step
  Heisi_Focus = 1 << 3,      // focus step and 開口入力 only while the user drives the form
  Box_Start = 1 << 4,        // division type 0 and no ends first
  ItaTori_First = 1 << 5,    // Box_ItaTori 0 first
  Hopper_Splits = 1 << 6,    // both hopper splits back to 無
  Frames_Of_Button = 1 << 7, // the frames placed as by the family's palette button
};
struct Kind_Family {
  Hl hl;
  Hl_When when;
  Frames frames;
  Focus focus;
  uint8_t flags;
  Btn button;  // the palette button whose frames Frames_Of_Button repeats
  const Kind_Row* rows;
  int8_t count;
};

constexpr uint64_t Muki_Lining_Seam = Bit(F_Muki) | Bit(F_Uchibari) | Bit(F_Haze2);

constexpr Kind_Row EruTeper_Kinds[] = {
    {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", true, 0, 0, Div::Set12},
    {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", true, 5, 0, Div::Set12},
    {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", true, 5, 0, Div::Set12},
    // 両R: the elbow of both radii, divided as the elbow button divides it.
    {"ｴﾙﾎﾞ", true, 1, 0, Div::Set1},
};
constexpr Kind_Row S_Erubo_Kinds[] = {
    {"消音ｴﾙﾎﾞ内Ｒ", true, 5, 0, Div::Set12, Muki_Lining_Seam},
    {"消音ｴﾙﾎﾞ内角", true, 0, 0, Div::Set12, Muki_Lining_Seam},
    {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", true, 5, 0, Div::Set12, Muki_Lining_Seam},
    {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", true, 0, 0, Div::Set12},
    {"消音短管", true, 0, 0, Div::Set12, Bit(F_Uchibari)},
};
constexpr Kind_Row KhenEru_Kinds[] = {
    {"可変ｴﾙﾎﾞ_半径", false, 5, 0, Div::Set12},
    {"可変ｴﾙﾎﾞ_内", false, 5, 0, Div::Set12},
    {"可変ｴﾙﾎﾞ_芯", false, 5, 0, Div::Set12},
    {"可変ｴﾙﾎﾞ_高さ", false, 0, 0, Div::Set12, 0, Kuti_Hide},
    {"可変ｴﾙﾎﾞ_対角", false, 0, 0, Div::Set12, 0, Kuti_Hide},
    {"広角ｴﾙﾎﾞ", false, 0, 0, Div::Set12, 0, Kuti_Hide},
    {"広角内角ｴﾙﾎﾞ", false, 0, 0, Div::Set12, 0, Kuti_Hide},
};
constexpr Kind_Row Doren_Kinds[] = {{"ﾄﾞﾚﾝRR"}, {"ﾄﾞﾚﾝ直直"}, {"ﾄﾞﾚﾝR直"}};
constexpr Kind_Row HopHago_Kinds[] = {
    {"ﾎｯﾊﾟｰ", false, 5, 0, Div::Set12, Bit(Itabun0) | Bit(Itabun1)},
    {"ﾊｺﾞｲﾀ", false, 0, 0, Div::Set12},
    {"ﾎｯﾊﾟｰR", false, 0, 0, Div::Set12},
    {"ﾎｯﾊﾟｰ2枚取り", false, 0, 0, Div::Set12},
    {"角度ﾎｯﾊﾟｰ", false, 0, 0, Div::Set12},
};
constexpr Kind_Row Box_Kinds[] = {
    {"6面ﾎﾞｯｸｽ"},
    {"5面ﾎﾞｯｸｽ", false, 0, 0, Div::None, Bit(LB1)},
    {"BL5面ﾎﾞｯｸｽ", false, 0, 0, Div::None, Bit(LB1)},
    {"BL6面ﾎﾞｯｸｽ", false, 0, 0, Div::None, 0, BL_Preset},
    {"BL6面ﾎﾞｯｸｽ分割", false, 0, 0, Div::None, Bit(L_Bunkatu2), BL_Split},
    {"BL6面ﾎﾞｯｸｽ分離", false, 0, 0, Div::None, Bit(LB1), BL_One_End},
};
constexpr Kind_Row HBox_Kinds[] = {{"変形ﾎﾞｯｸｽ_U"}, {"変形ﾎﾞｯｸｽ_L"}, {"変形ﾎﾞｯｸｽ_T"}, {"変形ﾎﾞｯｸｽ_山"}};
constexpr Kind_Row Garari_Kinds[] = {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}, {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}};
constexpr Kind_Row Mekura_Kinds[] = {{"閉止板共板"}, {"閉止板FG"}};
constexpr Kind_Row KiriIta_Kinds[] = {
    {"切板_角"},
    {"切板_丸"},
    {"切板_角角", false, 0, 0, Div::None, Bit(LB8)},
    {"切板_角R", false, 0, 0, Div::None, Bit(LB8)},
    {"切板_角直", false, 0, 0, Div::None, Bit(LB8)},
};
constexpr Kind_Row Tsuba_Kinds[] = {{"ｽﾘｰﾌﾞ_ﾂﾊﾞ無"}, {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付"}};
constexpr Kind_Row Hood_Kinds[] = {{"ﾌｰﾄﾞ箱形"}, {"ﾌｰﾄﾞ山形"}};
constexpr Kind_Row Kigu_Kinds[] = {{"器具短管内ﾋｮｯﾄｺ"}, {"器具短管ﾌﾚ内ﾋｮｯﾄｺ"}, {"器具短管"}, {"器具短管ﾌﾚ"}};
constexpr Kind_Row Food_Kinds[] = {{"ﾌｰﾄﾞR", true, 0, 0, Div::Set12}, {"ﾌｰﾄﾞ角", true, 0, 0, Div::Set12}};
constexpr Kind_Row Jingasa_Kinds[] = {{"陣笠_丸", true, 0, 0, Div::Set12}, {"陣笠_角", true, 0, 0, Div::Set12}};
constexpr Kind_Row Heisi_K_Kinds[] = {{"勾配閉止板_共板", true, 0, 0, Div::Set12},
                                      {"勾配閉止板_FG", true, 0, 0, Div::Set12}};
constexpr Kind_Row M_Erubo_Kinds[] = {
    {"丸ｴﾙﾎﾞ_内繋ぎ"}, {"丸ｴﾙﾎﾞ_内外繋ぎ"}, {"丸ｴﾙﾎﾞ_一筆書き"}, {"丸ｴﾙﾎﾞ_横繋ぎ"}, {"丸ｴﾙﾎﾞ_外繋ぎ"}};
constexpr Kind_Row M_Nipple_Kinds[] = {{"丸短管"}, {"丸両角度短管"}};
constexpr Kind_Row M_RTkan_Kinds[] = {{"丸RT管"}, {"丸RTY管"}};
constexpr Kind_Row M_Ykan_Kinds[] = {{"丸Y管"}, {"丸TY管"}};
constexpr Kind_Row M_Skan_Kinds[] = {{"丸S管"}, {"丸S管_一筆書き"}};

template <std::size_t N>
constexpr int8_t Count(const Kind_Row (&)[N]) {
  return static_cast<int8_t>(N);
}

enum class Fam : uint8_t {
  EruTeper, S_Erubo, KhenEru, Doren, HopHago, Box, HBox, Garari, Mekura, KiriIta, Tsuba, Hood, Kigu, Food, Jingasa,
  Heisi_K, M_Erubo, M_Nipple, M_RTkan, M_Ykan, M_Skan,
};
constexpr Kind_Family Families[] = {
    {Hl::Erubo, Hl_When::Before_Reset,
     {Common(F_EruTeper), At(F_Muki, Up(-200, F_EruTeper), Across(250, F_EruTeper)),
      At(F_SotoR, Up(-200, F_SotoR), Across(320, F_EruTeper, 1, F_Muki)), Stand(F_Haze2)},
     Focus::Auto, Frames_After_Check, Btn::Erubo, EruTeper_Kinds, Count(EruTeper_Kinds)},
    {Hl::SirentE, Hl_When::Before_Reset, {Stand(F_S_Erubo), Stand(LB2, Cond::Mrx)}, Focus::Auto, 0, Btn::S_Erubo,
     S_Erubo_Kinds, Count(S_Erubo_Kinds)},
    {Hl::KakudoE, Hl_When::Before_Reset,
     {Stand(F_KhenEru), Stand(F_Muki), At(F_SotoR, Up(-200, F_SotoR), Across(320, F_KhenEru, 1, F_Muki)),
      Stand(F_Haze2)},
     Focus::Auto, 0, Btn::FErubo, KhenEru_Kinds, Count(KhenEru_Kinds)},
    {Hl::Doren, Hl_When::Before_Reset, {}, Focus::CADLink, Frames_Of_Button, Btn::Doren, Doren_Kinds,
     Count(Doren_Kinds)},
    {Hl::Hopper, Hl_When::Before_Reset, {Common(F_HopHago)}, Focus::CADLink, Hopper_Splits, Btn::Hopper,
     HopHago_Kinds, Count(HopHago_Kinds)},
    {Hl::Box, Hl_When::Before_Reset, {Stand(F_Box)}, Focus::Auto, Box_Start, Btn::Box, Box_Kinds, Count(Box_Kinds)},
    {Hl::HBox, Hl_When::Before_Reset, {Stand(F_HBox)}, Focus::Always, ItaTori_First, Btn::HBox, HBox_Kinds,
     Count(HBox_Kinds)},
    {Hl::Garari, Hl_When::Before_Reset, {Common(F_Garari_K)}, Focus::CADLink, Kaikou_After_Check, Btn::Garari,
     Garari_Kinds, Count(Garari_Kinds)},
    {Hl::Heisiban, Hl_When::Before_Reset, {}, Focus::CADLink, Frames_Of_Button, Btn::Mekura, Mekura_Kinds,
     Count(Mekura_Kinds)},
    {Hl::Kiriita, Hl_When::Before_Reset, {Common(F_KiriIta)}, Focus::CADLink, 0, Btn::KiriIta, KiriIta_Kinds,
     Count(KiriIta_Kinds)},
    {Hl::Sleeb, Hl_When::Before_Reset, {Common(F_Tsuba)}, Focus::Always, 0, Btn::Sleeb, Tsuba_Kinds,
     Count(Tsuba_Kinds)},
    {Hl::None, Hl_When::Never, {Common(F_Hood)}, Focus::Always, Hood_Focus, Btn::Hood, Hood_Kinds,
     Count(Hood_Kinds)},
    {Hl::KiguTan, Hl_When::Before_Reset, {Stand(F_KiguTan), Stand(LB1)}, Focus::Always, 0, Btn::KiguTan,
     Kigu_Kinds, Count(Kigu_Kinds)},
    {Hl::Food, Hl_When::Between_Resets, {Stand(F_Food)}, Focus::Auto, 0, Btn::Hood, Food_Kinds, Count(Food_Kinds)},
    {Hl::Jingasa, Hl_When::Between_Resets, {Stand(F_Jingasa)}, Focus::Auto, 0, Btn::Hood, Jingasa_Kinds,
     Count(Jingasa_Kinds)},
    {Hl::Heisiban_K, Hl_When::Between_Resets, {Stand(F_Heisi_K)}, Focus::Auto, Heisi_Focus, Btn::Mekura_K,
     Heisi_K_Kinds, Count(Heisi_K_Kinds)},
    {Hl::M_Erubo, Hl_When::Before_Reset, {Stand(F_Maru_Erubo)}, Focus::Always, 0, Btn::Tyoku, M_Erubo_Kinds,
     Count(M_Erubo_Kinds)},
    {Hl::M_Nipple, Hl_When::Before_Reset, {Stand(F_Maru_Nipple)}, Focus::Always, 0, Btn::Tyoku, M_Nipple_Kinds,
     Count(M_Nipple_Kinds)},
    {Hl::M_RTkan, Hl_When::Before_Reset, {Stand(F_Maru_RTkan)}, Focus::Always, 0, Btn::Tyoku, M_RTkan_Kinds,
     Count(M_RTkan_Kinds)},
    {Hl::M_Ykan, Hl_When::Before_Reset, {Stand(F_Maru_Ykan)}, Focus::Always, 0, Btn::Tyoku, M_Ykan_Kinds,
     Count(M_Ykan_Kinds)},
    {Hl::M_Skan, Hl_When::Before_Reset, {Common(F_Maru_Skan)}, Focus::Always, 0, Btn::Tyoku, M_Skan_Kinds,
     Count(M_Skan_Kinds)},
};

// ---- The kinds of the buttons whose steps are their own, in the order of their buttons.
constexpr const char* Choku_Names[] = {"定尺", "短管", "短管_管末勾配", "変形短管", "内共板面指定"};
constexpr int8_t Choku_Sloped_End = 2;  // the kind whose sloped end shows the seam frame
constexpr int8_t Choku_Faces = 4;       // the kind that chooses the inner common-plate faces
constexpr const char* Koubai_Choku_Names[] = {"勾配_直管", "勾配_短管"};
constexpr const char* S_Names[] = {"S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "S管_R_中直", "S管_2分割", "S管_3分割", "S90"};
constexpr int8_t S_Own_Division = 7;  // the kind that keeps the division type it stands on
// The wrap kinds, with the caution note each shows beside the sketch (-1 none) and the division type it
// starts on.
struct Hari_Kind {
  const char* name;
  int8_t note;
  int8_t division;
};
constexpr Hari_Kind Hari_Kinds[] = {
    {"ﾊﾘﾏｷ_R", 3, 0}, {"ﾊﾘﾏｷ_内角", 3, 0}, {"ﾊﾘﾏｷ_両角", -1, 0}, {"U字管", 4, 0}, {"ﾊﾘﾏｷ_分割", 3, 3},
};
constexpr const char* S90_Names[] = {"90°S管_R", "90°S管_内角", "90°S管_両角"};
constexpr const char* Erubo_K_Names[] = {"勾配_ｴﾙﾎﾞ", "勾配ｴﾙﾎﾞ立"};
constexpr const char* FErubo_K_Names[] = {"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R"};
// The hopper as its two plate divisions split it: top and bottom, the ends, both.
constexpr const char* Hopper_Split_Names[] = {"ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"};
// Shapes a family's palette button stands for that no button names: a stored one comes back by the
// family's button, whose press keeps the name. The boxes with openings, the further hoods, the round
// closing plate.
constexpr const char* Opening_Boxes[] = {"6面ﾎﾞｯｸｽ_開口", "5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ_開口", "BL5面ﾎﾞｯｸｽ_開口"};
constexpr const char* Further_Hoods[] = {"ﾌｰﾄﾞ囲い", "ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ", "ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ"};
constexpr const char* Round_Closing_Plate[] = {"閉止板丸"};

// Kind buttons of "２又形状", by index.
constexpr const char* Mata2_Kinds[] = {"２又_R-S",   "２又_R-R",  "２又_S-S", "２又_C-C",
                                       "２又_KR-KR", "２又_KR-S", "２又_R-C", "２又_S-C"};
// The three-way branch button's shape.
constexpr const char* Mata3_Names[] = {"３又"};

// The T and cross pipes: the name is the pipe's and its two branch ends', left then right, both alike
// written once after 両. Each end an option: 0 "角・丸", a radius end R; 1 "ﾃｰﾊﾟｰ".
constexpr const char* T_Pipe = "T管";
constexpr const char* Cross_Pipe = "ｸﾛｽ管";
struct Branch_Ends {
  std::string_view ending;
  int16_t left, right;
};
constexpr Branch_Ends Branch_Endings[] = {
    {"両R", 0, 0},
    {"Rﾃｰﾊﾟｰ", 0, 1},
    {"ﾃｰﾊﾟｰR", 1, 0},
    {"両ﾃｰﾊﾟｰ", 1, 1},
};

// ---- The shapes Btn2_F "その他" sets up itself, in the order of the pad.
enum class Own_Frame : uint8_t { None, Jingasa, Food, SotoR };
struct Own_Button {
  vb::CommandButton Btn2_F_Form::*button;
  const char* caption;
  const char* name;  // the shape
  Own_Frame frame;
};
constexpr Own_Button Own_Shapes[] = {
    {&Btn2_F_Form::CB_JinGasa, "陣笠", "陣笠_丸", Own_Frame::Jingasa},
    {&Btn2_F_Form::CB_Food, "フード", "ﾌｰﾄﾞR", Own_Frame::Food},
    {&Btn2_F_Form::CB_YKan, "Y字管", "Y管", Own_Frame::None},
    {&Btn2_F_Form::CB_Gakubuchi, "ガクブチ", "額縁", Own_Frame::None},
    {&Btn2_F_Form::CBb_Hanen_Hago, "半円ﾊｺﾞｲﾀ", "半円ﾊｺﾞｲﾀ", Own_Frame::SotoR},
    {&Btn2_F_Form::CBb_KataR_Hago, "片Rﾊｺﾞｲﾀ", "片Rﾊｺﾞｲﾀ", Own_Frame::SotoR},
};
enum class Own : uint8_t { Jingasa, Food, YKan, Gakubuchi, Hanen_Hago, KataR_Hago };

// ---- The way back: the buttons that put the form on a stored shape, the inverse of the rows above.
// A stored item's shape is chosen again by the buttons that chose it, so the form stands as it stood
// when the item was entered. Each row reads its names from the rows that give them.

// A run of shape names, read from the rows that hold them: a family's kind rows, a list of kind names, a
// button's own shape.
struct Names {
  const char* (*at)(int16_t) = nullptr;
  int16_t from = 0, count = 0;
};
template <const auto& Rows>
constexpr const char* Name_At(int16_t i) {
  if constexpr (requires { Rows[0].name; }) {
    return Rows[static_cast<std::size_t>(i)].name;
  } else {
    return Rows[static_cast<std::size_t>(i)];
  }
}
template <const auto& Rows>
constexpr Names All_Of() {
  return {&Name_At<Rows>, 0, static_cast<int16_t>(std::size(Rows))};
}
template <const auto& Rows, class Index>
constexpr Names One_Of(Index i) {
  return {&Name_At<Rows>, static_cast<int16_t>(i), 1};
}

// The first press: a palette handler of the form, an indexed one (the round palette's arrays; the sloped
// angle elbow's kind 内, which no palette button stands before), or a button of one of the two pads.
struct First_Press {
  void (Form::*plain)() = nullptr;
  void (Form::*indexed)(int16_t) = nullptr;
  int8_t index = 0;
  void (Btn1_F_Form::*pad1)() = nullptr;
  void (Btn2_F_Form::*pad2)() = nullptr;
};
constexpr First_Press Press(void (Form::*h)()) { return {h}; }
constexpr First_Press Press(void (Form::*h)(int16_t), int8_t index) { return {nullptr, h, index}; }
constexpr First_Press Pad1(void (Btn1_F_Form::*button)()) { return {nullptr, nullptr, 0, button}; }
constexpr First_Press Pad2(void (Btn2_F_Form::*button)()) { return {nullptr, nullptr, 0, nullptr, button}; }

// What follows the presses: the inner common-plate faces back to plain 共板.
enum class Then : uint8_t { None, Plain_Faces };

// The face buttons of both ends plain (yellow, 共板 captions), no face chosen.
void Plain_Inner_Faces(Form& f);

struct Reselect_Row {
  bool round = false;  // on the round palette
  First_Press first{};
  // The names the first press puts back by itself, the press keeping the stored name; when `held_kind`
  // is a kind, that kind button is pressed after it (the divided hoppers start as a plain hopper).
  Names held{};
  int8_t held_kind = -1;
  // The kind buttons' handler and the names they choose, each by its index.
  void (Form::*kind)(int16_t) = nullptr;
  Names kinds{};
  // The branch pipe whose names the row puts back, each with its ending of Branch_Endings, the ending's
  // end options chosen after the press.
  const char* branch_pipe = nullptr;
  Then then = Then::None;
  int8_t then_kind = -1;  // the kind whose press `then` follows; -1 for every name of the row
};

template <Fam K>
constexpr const char* Kind_Name(int16_t i) {
  return Families[static_cast<int>(K)].rows[i].name;
}
template <Fam K>
constexpr Names Kinds_Of() {
  return {&Kind_Name<K>, 0, Families[static_cast<int>(K)].count};
}
// A palette button whose press puts back its own shape alone.
constexpr Reselect_Row Alone(First_Press first, Names own) { return {.first = first, .held = own}; }
// A palette button and its kind buttons.
constexpr Reselect_Row With_Kinds(First_Press first, void (Form::*kind)(int16_t), Names kinds, bool round = false) {
  return {.round = round, .first = first, .kind = kind, .kinds = kinds};
}
constexpr Reselect_Row Round_Alone(void (Form::*h)(int16_t), Maru own, int8_t index = 0) {
  return {.round = true, .first = Press(h, index), .held = One_Of<Round_Buttons>(own)};
}

using F = Form;
constexpr Reselect_Row Reselect_Rows[] = {
    {.first = Press(&F::CB_Tyoku_Click), .kind = &F::CBs_Choku_Click, .kinds = All_Of<Choku_Names>(),
     .then = Then::Plain_Faces, .then_kind = Choku_Faces},
    // The elbow button's own shape is its press alone: its kind button would divide it by the radius.
    {.first = Press(&F::CBb_Erubo_Click), .held = One_Of<Square_Buttons>(Btn::Erubo), .kind = &F::CB_EruTeper_Click,
     .kinds = Kinds_Of<Fam::EruTeper>()},
    With_Kinds(Press(&F::CB_FErubo_Click), &F::CB_KhenEru_Click, Kinds_Of<Fam::KhenEru>()),
    // No box kind button stands for an opening box: any of them would put the form on another shape.
    // The palette press alone, with the name held, leaves the form on the stored box.
    {.first = Press(&F::CBF_Box_Click), .held = All_Of<Opening_Boxes>(), .kind = &F::CB_Box_Click, .kinds = Kinds_Of<Fam::Box>()},
    With_Kinds(Press(&F::CBb_S_Click), &F::CBs_S_Click, All_Of<S_Names>()),
    With_Kinds(Press(&F::CBb_2_Mata_Click), &F::CBs_2_Mata_Click, All_Of<Mata2_Kinds>()),
    Alone(Press(&F::CBb_3_Mata_Click), All_Of<Mata3_Names>()),
    // The 90-degree S pipe's kinds are put back by its palette button alone.
    Alone(Press(&F::CBb_S_90_Click), All_Of<S90_Names>()),
    With_Kinds(Press(&F::CBb_Hari_Click), &F::CBs_Keijo_Click, All_Of<Hari_Kinds>()),
    With_Kinds(Press(&F::CBb_HBox_Click), &F::CBs_HBox_Click, Kinds_Of<Fam::HBox>()),
    Alone(Press(&F::CB_Kakumaru_Click), One_Of<Square_Buttons>(Btn::Kakumaru)),
    {.first = Press(&F::CBb_Hood_Click), .held = All_Of<Further_Hoods>(), .kind = &F::CBs_Hood_Click,
     .kinds = Kinds_Of<Fam::Hood>()},
    With_Kinds(Press(&F::CB_Sleeb_Click), &F::CB_Tsuba_Click, Kinds_Of<Fam::Tsuba>()),
    {.first = Press(&F::CBF_Mekura_Click), .held = All_Of<Round_Closing_Plate>(), .kind = &F::CB_Mekura_Click,
     .kinds = Kinds_Of<Fam::Mekura>()},
    With_Kinds(Press(&F::CBb_Mekura_K_Click), &F::CB_Heisi_K_Click, Kinds_Of<Fam::Heisi_K>()),
    With_Kinds(Press(&F::CBb_KiriIta_Click), &F::CBs_KiriIta_Kaku_Click, Kinds_Of<Fam::KiriIta>()),
    With_Kinds(Press(&F::CBb_KiguTan_Click), &F::CB_kigu_Click, Kinds_Of<Fam::Kigu>()),
    {.first = Press(&F::CB_TKan_Click), .branch_pipe = T_Pipe},
    {.first = Press(&F::CB_Cross_Click), .branch_pipe = Cross_Pipe},
    Alone(Press(&F::CB_Cyanba_Click), One_Of<Square_Buttons>(Btn::Cyanba)),
    With_Kinds(Press(&F::CB_Garari_Click), &F::CB_Garari_K_Click, Kinds_Of<Fam::Garari>()),
    // The divided hoppers start as a plain hopper: its kind also clears both splits.
    {.first = Press(&F::CB_Hopper_Click), .held = All_Of<Hopper_Split_Names>(), .held_kind = 0,
     .kind = &F::CB_HopHago_Click, .kinds = Kinds_Of<Fam::HopHago>()},
    // The sloped short pipe is the button's own shape, put back by its press alone.
    {.first = Press(&F::CB_Tyoku_K_Click), .held = One_Of<Square_Buttons>(Btn::Tyoku_K), .kind = &F::CBs_Choku_Click,
     .kinds = All_Of<Koubai_Choku_Names>()},
    With_Kinds(Press(&F::CBb_Erubo_K_Click), &F::CB_Erubo_K_Click, All_Of<Erubo_K_Names>()),
    // The sloped angle elbow has no palette button: its kind 内 is the first press.
    With_Kinds(Press(&F::CBs_FErubo_K_Click, 0), &F::CBs_FErubo_K_Click, All_Of<FErubo_K_Names>()),
    Alone(Press(&F::CBb_S_K_Click), One_Of<Square_Buttons>(Btn::S_K)),
    Alone(Press(&F::CB_Hopper_K_Click), One_Of<Square_Buttons>(Btn::Hopper_K)),
    With_Kinds(Press(&F::CBb_S_Erubo_Click), &F::CBs_S_Erubo_Click, Kinds_Of<Fam::S_Erubo>()),
    With_Kinds(Press(&F::CBb_Doren_Click), &F::CB_Doren_Click, Kinds_Of<Fam::Doren>()),
    Alone(Pad2(&Btn2_F_Form::CBb_KataR_Hago_Click), One_Of<Own_Shapes>(Own::KataR_Hago)),
    Alone(Pad2(&Btn2_F_Form::CBb_Hanen_Hago_Click), One_Of<Own_Shapes>(Own::Hanen_Hago)),
    Alone(Pad2(&Btn2_F_Form::CB_Gakubuchi_Click), One_Of<Own_Shapes>(Own::Gakubuchi)),
    Alone(Pad2(&Btn2_F_Form::CB_YKan_Click), One_Of<Own_Shapes>(Own::YKan)),
    // The sloped box is pressed on its pad, which unloads itself unseen.
    Alone(Pad1(&Btn1_F_Form::CBb_K_Box_Click), One_Of<Square_Buttons>(Btn::K_Box)),
    With_Kinds(Pad2(&Btn2_F_Form::CB_Food_Click), &F::CBs_Food_Click, Kinds_Of<Fam::Food>()),
    With_Kinds(Pad2(&Btn2_F_Form::CB_JinGasa_Click), &F::CBs_Jingasa_Click, Kinds_Of<Fam::Jingasa>()),
    With_Kinds(Press(&F::CB_Maru_Erubo_Click, 0), &F::CB_Maru_Erubo_Kei_Click, Kinds_Of<Fam::M_Erubo>(), true),
    Round_Alone(&F::CB_Maru_IkeiErubo_Click, Maru::IkeiErubo),
    Round_Alone(&F::CB_Maru_RKan_Click, Maru::RKan),
    Round_Alone(&F::CB_Maru_TKan_Click, Maru::TKan),
    Round_Alone(&F::CB_Maru_CrossKan_Click, Maru::CrossKan),
    With_Kinds(Press(&F::CB_Maru_SKan_Click, 0), &F::CB_Maru_Skan_Kei_Click, Kinds_Of<Fam::M_Skan>(), true),
    Round_Alone(&F::CB_Maru_Pinky_Click, Maru::Pinky),
    Round_Alone(&F::CB_Maru_IkeiSkan_Click, Maru::IkeiSkan),
    Round_Alone(&F::CB_Maru_FG_Click, Maru::FG, 1),
    Round_Alone(&F::CB_Maru_WRTYB_Click, Maru::WRTYB),
    Round_Alone(&F::CB_Maru_WRE_Click, Maru::WRE),
    Round_Alone(&F::CB_Maru_WOT_Click, Maru::WOT),
    Round_Alone(&F::CB_Maru_Opinky_Click, Maru::Opinky),
    Round_Alone(&F::CB_Maru_Ocollar_Click, Maru::Ocollar),
    With_Kinds(Press(&F::CB_Maru_YKan_Click, 0), &F::CB_Maru_Ykan_Kei_Click, Kinds_Of<Fam::M_Ykan>(), true),
    With_Kinds(Press(&F::CB_Maru_RTKan_Click, 0), &F::CB_Maru_RTkan_Kei_Click, Kinds_Of<Fam::M_RTkan>(), true),
    With_Kinds(Press(&F::CB_Maru_Nipple_Click, 0), &F::CB_Maru_Nipple_Kei_Click, Kinds_Of<Fam::M_Nipple>(), true),
    Round_Alone(&F::CB_Maru_HKan_Click, Maru::HKan),
    // The RB pipe's button has no way back: a stored one is left as the form stands.
};

}  // namespace mrx6::palette
