// The development run: develops the current item (Shape_Name, Input_Size and the item's joint and
// development settings) into the flat patterns of its parts. It clears the streams, the marking and the
// view origin, looks the shape up in Tenkai_Table, runs the table's entry (one part, or several parts
// with a part change between them), closes every part, sets the view scale, copies the return margin
// of ﾒｯﾂ ends and draws the result.
//
// The development procedures belong to the shape families. Each family's installer (the catalogue,
// mrx6/development/catalogue.h) registers its procedures by the names the table uses (Register_Tenkai).
// A row whose procedure is not registered
// yet is a development error naming the shape ("not developed yet"); a shape in no row develops nothing:
// nothing stored, the part selector hidden.
//
// A development error (Tenkai_Error, MathError) ends the run: no part of the item is stored and the
// reason is kept in Tenkai_Error_Text for the caller to show; the run itself shows nothing.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mrx6 {

// ---- The table.

// How a row develops its parts.
enum class Tenkai_Entry : uint8_t {
  Plain,       // the procedure, the scale, the close
  Ears,        // ears 1 (Mimi_Set 1 and 2 = 1, the joint-cut frame hidden), then as Plain
  Straight,    // ears 1; the wrap-around procedure (proc2) when end 1 or end 2 is ｸﾞﾙ巻き
  Chamber,     // as Straight, then a closing plate per blanked end
  Text,        // the procedure with the row's fixed shape text
  Remap,       // remap, one part, Tenkai_Shape = the row's text when it has one
  HopperR,     // "ﾎｯﾊﾟｰ" (remapped) when both R sizes are 0, else the R hopper
  Hopper_Div,  // by Bunkatu_Su: 1 or 2 parts of the hopper
  Erubo,       // by Bunkatu_Su: the elbow, or n pieces as variable elbows
  Taper_Div,   // by Bunkatu_Su: the elbow, or its two pieces (proc2)
  Kahen_Div,   // by Bunkatu_Su: 1 or 2 parts of the variable elbow
  Sirent_Div,  // by Bunkatu_Su: the silencer elbow, or its two pieces (proc2)
  SKan_2,      // two variable-elbow parts, one to each side
  SKan_3,      // as SKan_2 with a hopper between
  Hari_Div,    // elbow, U-pipe, elbow
  BL6_Bunkatu, // the procedure develops, closes and advances its parts itself
  BL6_Bunri,   // two parts (proc, proc2)
  Branch,      // two- and three-way branches
  Maru_AB,     // pattern A (proc) or B (proc2) by the round T/Y joint pattern; other values nothing
};

// The view scale of a part: PS (Preview_Scale), PS2, PSM of two sums of Input_Size slots, PS with the
// larger of two slots, a fixed scale, or none (the scale stays).
enum class Scale_Kind : uint8_t { PS, PS2, PSM, PS_Max, Fixed, None };
struct Scale_Rule {
  Scale_Kind kind = Scale_Kind::None;
  std::array<int8_t, 4> a{-1, -1, -1, -1};  // slots summed; -1 ends the list; none = 0
  std::array<int8_t, 4> b{-1, -1, -1, -1};
  double fixed = 0;
};

struct Tenkai_Row {
  std::array<const char*, 5> names{};
  Tenkai_Entry entry = Tenkai_Entry::Plain;
  const char* proc = nullptr;
  const char* proc2 = nullptr;
  const char* text = nullptr;
  Scale_Rule scale{};
};

namespace tenkai_table_detail {
constexpr std::array<int8_t, 4> Sl(int a = -1, int b = -1, int c = -1, int d = -1) {
  return {static_cast<int8_t>(a), static_cast<int8_t>(b), static_cast<int8_t>(c), static_cast<int8_t>(d)};
}
constexpr Scale_Rule PS(std::array<int8_t, 4> a, std::array<int8_t, 4> b) { return {Scale_Kind::PS, a, b, 0}; }
constexpr Scale_Rule PS2(std::array<int8_t, 4> a, std::array<int8_t, 4> b) { return {Scale_Kind::PS2, a, b, 0}; }
constexpr Scale_Rule PSM(std::array<int8_t, 4> a, std::array<int8_t, 4> b) { return {Scale_Kind::PSM, a, b, 0}; }
constexpr Scale_Rule Fixed(double v) { return {Scale_Kind::Fixed, Sl(), Sl(), v}; }
constexpr Scale_Rule None() { return {}; }
}  // namespace tenkai_table_detail

// Every shape the run develops, tested in this order.
inline constexpr auto Tenkai_Table = [] {
  using namespace tenkai_table_detail;
  using E = Tenkai_Entry;
  const auto s0 = Sl(0), s2 = Sl(0 + 2), s0_12 = Sl(0, 12), Z = Sl();
  return std::array<Tenkai_Row, 94>{{
      {{"定尺", "短管"}, E::Straight, "Tenkai_Tyokkan", "Tenkai_Tyokkan_Guru", nullptr, PS(s0, Sl(12))},
      {{"ﾁｬﾝﾊﾞｰ"}, E::Chamber, "Tenkai_Tyokkan", "Tenkai_Tyokkan_Guru", nullptr, PS(s0, Sl(12))},
      {{"閉止板FG", "閉止板共板"}, E::Ears, "Tenkai_Heishiban", nullptr, nullptr, PS(s0, s2)},
      {{"勾配閉止板_FG", "勾配閉止板_共板"}, E::Ears, "Tenkai_KoubaiHeishiban", nullptr, nullptr,
       {Scale_Kind::PS_Max, s0, Sl(1, 3), 0}},
      {{"ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}, E::Hopper_Div, "Tenkai_Hopper", nullptr, nullptr, PS(s0, s2)},
      {{"ﾎｯﾊﾟｰ2枚取り"}, E::Ears, "Tenkai_Hopper_2Mai", nullptr, nullptr, PS(s0, s2)},
      {{"勾配_ﾎｯﾊﾟｰ"}, E::Plain, "Tenkai_KoubaiHopper", nullptr, nullptr, PS(s0, s2)},
      {{"ﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_Hopper", nullptr, nullptr, PS(s0, s2)},
      {{"ﾎｯﾊﾟｰR"}, E::HopperR, "Tenkai_Hopper", "Tenkai_HopperR", nullptr, PS(s0, s2)},
      {{"角度ﾎｯﾊﾟｰ"}, E::Plain, "Tenkai_KakudoHopper", nullptr, nullptr, PS(s0, s2)},
      {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}, E::Remap, "Tenkai_Hopper", nullptr, "ﾊｺﾞｲﾀ", PS(s0, s2)},
      {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}, E::Plain, "Tenkai_GarariBox", nullptr, nullptr, PS(s0, Sl(12))},
      {{"ｴﾙﾎﾞ"}, E::Erubo, "Tenkai_Erubo", "Tenkai_KahenErubo", nullptr, PS(s0, s2)},
      {{"内ﾃｰﾊﾟｰｴﾙﾎﾞ"}, E::Plain, "Tenkai_Erubo", nullptr, nullptr, PS(s0, s2)},
      {{"両ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ"}, E::Taper_Div, "Tenkai_Erubo", "Tenkai_Erubo_2Mai", nullptr, PS(s0, s2)},
      {{"可変ｴﾙﾎﾞ", "可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯"}, E::Kahen_Div, "Tenkai_KahenErubo", nullptr, nullptr, PS(s0, s2)},
      {{"可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"}, E::Plain, "Tenkai_KahenErubo", nullptr, nullptr, PS(s0, s2)},
      {{"広角ｴﾙﾎﾞ"}, E::Plain, "Tenkai_KoukakuErubo", nullptr, nullptr, PS2(s0, s2)},
      {{"広角内角ｴﾙﾎﾞ"}, E::Plain, "Tenkai_KoukakuNaikakuErubo", nullptr, nullptr, PS2(s0, s2)},
      {{"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "消音ｴﾙﾎﾞ内角"}, E::Sirent_Div, "Tenkai_SirentE", "Tenkai_SirentE_Bun", nullptr, PS(s0, s2)},
      {{"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}, E::Plain, "Tenkai_SirentE_Box", nullptr, nullptr, PS(s0, Sl(6))},
      {{"消音短管"}, E::Plain, "Tenkai_SirentTankan", nullptr, nullptr, PS(s0, Sl(6))},
      {{"S管_R", "S管_ﾀｲｺ", "S管_内角", "S管_両角", "S管_R_中直"}, E::Plain, "Tenkai_SKan", nullptr, nullptr, PS(s0, s2)},
      {{"S管_2分割"}, E::SKan_2, "Tenkai_KahenErubo", nullptr, nullptr, PS(s0, s2)},
      {{"S管_3分割"}, E::SKan_3, "Tenkai_KahenErubo", "Tenkai_Hopper", nullptr, PS(s0, s2)},
      {{"勾配_S管_R"}, E::Plain, "Tenkai_KoubaiSKan", nullptr, nullptr, PS(s0, s2)},
      {{"ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角"}, E::Plain, "Tenkai_Hari", nullptr, nullptr, PS(s0, s2)},
      {{"U字管"}, E::Plain, "Tenkai_UjiKan", nullptr, nullptr, PS(s0, s2)},
      {{"ﾊﾘﾏｷ_分割"}, E::Hari_Div, "Tenkai_KahenErubo", "Tenkai_UjiKan", nullptr, None()},
      {{"角丸"}, E::Plain, "Tenkai_Kakumaru", nullptr, nullptr, PS(s0, s0)},
      {{"T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ"}, E::Plain, "Tenkai_TKan", nullptr, nullptr, PS(s0, s2)},
      {{"ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}, E::Plain, "Tenkai_Cross", nullptr, nullptr, PS(s0, s2)},
      {{"器具短管", "器具短管内ﾋｮｯﾄｺ"}, E::Ears, "Tenkai_KiguTan", nullptr, nullptr, PS(s0, s0)},
      {{"器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ"}, E::Plain, "Tenkai_KiguTan_Fure", nullptr, nullptr, PS(s0, s2)},
      {{"ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝR直"}, E::Plain, "Tenkai_Doren", nullptr, nullptr, PS(s0, s2)},
      {{"ﾄﾞﾚﾝ直直"}, E::Plain, "Tenkai_Doren_ChokuChoku", nullptr, nullptr, PS(s0, s2)},
      {{"切板_丸"}, E::Text, "Tenkai_Kiriita", nullptr, "切板_丸", PS(Sl(16), Z)},
      {{"切板_角"}, E::Text, "Tenkai_Kiriita", nullptr, "切板_角", PS(s0, Z)},
      {{"切板_角角", "切板_角直", "切板_角R"}, E::Plain, "Tenkai_Kiriita_Kakukaku", nullptr, nullptr, PS(s0, Z)},
      {{"6面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_6Box", nullptr, nullptr, PS(s0, Z)},
      {{"5面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_5Box", nullptr, nullptr, PS(s0, Z)},
      {{"BL5面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_BL5Box", nullptr, nullptr, PS(s0_12, Z)},
      {{"BL6面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_BL6Box", nullptr, nullptr, PS(s0_12, Z)},
      {{"BL6面ﾎﾞｯｸｽ分割"}, E::BL6_Bunkatu, "Tenkai_BL6Box_Bunkatu", nullptr, nullptr, None()},
      {{"BL6面ﾎﾞｯｸｽ分離"}, E::BL6_Bunri, "Tenkai_BL6Box_Bunri1", "Tenkai_BL6Box_Bunri2", nullptr, PS(s0_12, Z)},
      {{"変形ﾎﾞｯｸｽ_U"}, E::Plain, "Tenkai_HBox_U", nullptr, nullptr, PS(Sl(0, 12, 10), Z)},
      {{"変形ﾎﾞｯｸｽ_L"}, E::Plain, "Tenkai_HBox_L", nullptr, nullptr, PS(Sl(0, 12, 8, 9), Z)},
      {{"変形ﾎﾞｯｸｽ_T"}, E::Plain, "Tenkai_HBox_T", nullptr, nullptr, PS(Sl(12), Z)},
      {{"２又_R-R"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_R-S"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_S-S"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_S-C"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_C-C"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_KR-KR"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_KR-S"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_R-C"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"３又"}, E::Branch, nullptr, nullptr, nullptr, Fixed(4)},
      {{"勾配_短管"}, E::Plain, "Tenkai_KoubaiTankan", nullptr, nullptr, Fixed(4.5)},
      {{"勾配_ｴﾙﾎﾞ"}, E::Remap, "Tenkai_KoubaiErubo_Yoko", nullptr, nullptr, PS(s0, s2)},
      {{"勾配ｴﾙﾎﾞ立"}, E::Remap, "Tenkai_KoubaiErubo_Tate", nullptr, nullptr, PS(s0, s2)},
      {{"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R"}, E::Remap, "Tenkai_KoubaiErubo", nullptr, nullptr, PS(s0, s2)},
      {{"片Rﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_KataRHagoita", nullptr, nullptr, PS(s0, s0)},
      {{"半円ﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_HanenHagoita", nullptr, nullptr, PS(s0, s0)},
      {{"額縁"}, E::Plain, "Tenkai_Gakubuchi", nullptr, nullptr, PS(s0, Sl(1))},
      {{"短管_管末勾配"}, E::Plain, "Tenkai_Tankan_Kanmatsu", nullptr, nullptr, PS(s0, s0)},
      {{"Y管"}, E::Plain, "Tenkai_YKan", nullptr, nullptr, PS(s0, Sl(1))},
      {{"勾配ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_KoubaiBox", nullptr, nullptr, PS(s0, s0)},
      {{"ﾌｰﾄﾞR", "ﾌｰﾄﾞ角"}, E::Plain, "Tenkai_Food", nullptr, nullptr, PS(s0, Sl(12))},
      {{"陣笠_丸"}, E::Plain, "Tenkai_Jingasa_Maru", nullptr, nullptr, PS(s0, Sl(12))},
      {{"陣笠_角"}, E::Plain, "Tenkai_Jingasa_Kaku", nullptr, nullptr, PS(s0, Sl(12))},
      {{"変形短管"}, E::Plain, "Tenkai_HenkeiTankan", nullptr, nullptr, PS(s0, Sl(1))},
      {{"S90"}, E::Plain, "Tenkai_S90", nullptr, nullptr, PS(s0_12, Sl(8, 4, 9))},
      {{"内共板面指定"}, E::Plain, "Tenkai_Naikyou_Men", nullptr, nullptr, PS(s0, Sl(1))},
      {{"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"}, E::Plain, "Tenkai_MaruErubo", nullptr, nullptr, PS(s0, s0)},
      {{"丸異径ｴﾙﾎﾞ"}, E::Plain, "Tenkai_MaruIkeiErubo", nullptr, nullptr, PS(s0, s0)},
      {{"丸R管"}, E::Plain, "Tenkai_MaruRKan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸T管"}, E::Maru_AB, "Tenkai_MaruTKan", "Tenkai_MaruTKan_B", nullptr, PSM(s0, s0)},
      {{"丸短管"}, E::Plain, "Tenkai_MaruTankan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸Y管"}, E::Maru_AB, "Tenkai_MaruYKan", "Tenkai_MaruYKan_B", nullptr, PSM(s0, s0)},
      {{"丸ｸﾛｽ管"}, E::Maru_AB, "Tenkai_MaruCross", "Tenkai_MaruCross_B", nullptr, PSM(s0, s0)},
      {{"丸RT管"}, E::Maru_AB, "Tenkai_MaruRTKan", "Tenkai_MaruRTKan_B", nullptr, PSM(s0, s0)},
      {{"丸S管", "丸S管_一筆書き"}, E::Plain, "Tenkai_MaruSKan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸ﾋﾟﾝｷｰ"}, E::Maru_AB, "Tenkai_MaruPinky", "Tenkai_MaruPinky_B", nullptr, PSM(s0, s0)},
      {{"丸異径S管"}, E::Plain, "Tenkai_MaruIkeiSKan", nullptr, nullptr, PSM(s0, s0)},
      {{"丸FG"}, E::Plain, "Tenkai_MaruFG", nullptr, nullptr, PSM(s2, s2)},
      {{"丸WRTYB管"}, E::Plain, "Tenkai_MaruWRTYB", nullptr, nullptr, PSM(s0, s0)},
      {{"丸WRE管"}, E::Plain, "Tenkai_MaruWRE", nullptr, nullptr, PSM(s0, s0)},
      {{"丸WOT"}, E::Plain, "Tenkai_MaruWOT", nullptr, nullptr, PSM(s0, Sl(12))},
      {{"丸Oﾋﾟﾝｷｰ"}, E::Plain, "Tenkai_MaruOPinky", nullptr, nullptr, PSM(s2, Sl(31, 2, 32, 33))},
      {{"丸Oｶﾗｰ"}, E::Plain, "Tenkai_MaruOCollar", nullptr, nullptr, PSM(Sl(12), Sl(13))},
      {{"丸TY管"}, E::Maru_AB, "Tenkai_MaruTYKan", "Tenkai_MaruTYKan_B", nullptr, PSM(s0, Sl(12))},
      {{"丸RTY管"}, E::Maru_AB, "Tenkai_MaruRTYKan", "Tenkai_MaruRTYKan_B", nullptr, PSM(s0, Sl(12))},
      {{"丸両角度短管"}, E::Plain, "Tenkai_MaruRyoKakudoTankan", nullptr, nullptr, PSM(s0, Sl(15))},
      {{"丸H管"}, E::Plain, "Tenkai_MaruHKan", nullptr, nullptr, PSM(s0, Sl(12))},
  }};
}();

// The procedures the branch entries call besides those of their rows.
inline constexpr std::array<const char*, 5> Tenkai_Branch_Procs{"Tenkai_Erubo", "Tenkai_KahenErubo", "Tenkai_SKan",
                                                                 "Tenkai_Hopper", "Tenkai_HopperR"};

constexpr bool Is_Tenkai_Proc(std::string_view name) {
  for (const Tenkai_Row& row : Tenkai_Table) {
    if (row.proc != nullptr && name == row.proc) return true;
    if (row.proc2 != nullptr && name == row.proc2) return true;
  }
  for (const char* p : Tenkai_Branch_Procs)
    if (name == p) return true;
  return false;
}

// The name of a development procedure of the table; a literal that names none does not build.
class Tenkai_Proc_Name {
 public:
  template <std::size_t N>
  consteval Tenkai_Proc_Name(const char (&literal)[N]) : name_(literal, N - 1) {
    if (!Is_Tenkai_Proc(name_)) throw "no row of the development table calls this procedure";
  }
  Tenkai_Proc_Name(std::string_view name) : name_(name) {}
  constexpr std::string_view name() const { return name_; }

 private:
  std::string_view name_;
};

// What a procedure is called with: the shape text it develops (Tenkai_Shape unless the row fixes it),
// the piece of a two-piece development (1 or 2), and the four values by reference: the elbows' three
// results, the S-pipe's result in V[1], the R hopper's left a, left b, right a, right b.
struct Tenkai_Args {
  std::string Shape;
  int16_t Piece = 0;
  std::array<double, 4> V{};
};
using Tenkai_Proc = std::function<void(Tenkai_Args&)>;

// Registers a development procedure of the table; a later registration replaces an earlier one, an empty
// procedure removes it.
void Register_Tenkai(Tenkai_Proc_Name name, Tenkai_Proc proc);
bool Tenkai_Registered(std::string_view name);
// The row of a shape name (exact text), nullptr when none.
const Tenkai_Row* Tenkai_Row_Of(std::string_view shape_name);

// Called by the catalogue once it has installed the families: the run installs nothing on first use.
void Mark_Tenkai_Installed();
// Whether the catalogue has installed the families since the last reset.
bool Tenkai_Installed();

// ---- The run.

// The development run of the current item on the families installed (Tenkai_Call_Item, catalogue.h,
// installs them first when the catalogue has not run).
void Tenkai_Run_Item();

// -1 when the slot remap must run for the item; cleared at the start of a run.
extern int16_t Remap_Flag;
// The number of the item in the hand-over files; a run makes 0 into 1.
extern int16_t File_Item_No;
// The branch legs' results: the first leg's A1, A2, A3 (C3 in ３又), the second leg's B1, B2, B3.
extern double Mata_A1, Mata_A2, Mata_A3, Mata_C3, Mata_B1, Mata_B2, Mata_B3;
// Per-end ear flags of the single- and double-seam side, set by the elbow developments; a run erases them.
extern std::array<int16_t, 5> Mimi_End_S, Mimi_End_W;

// Per connection end 1 and 2 (element 0 unused): -1 when the straight run at that end is too short to
// carry a seam, set by the hopper developments; a run clears both at its start.
extern std::array<int16_t, 3> ShortRun_Flag;

// The reason the last run ended in a development error, in the UI language; empty after a run that ended
// well.
extern std::string Tenkai_Error_Text;
// Where the development window shows its drawing: tells the user the reason the last run ended in a
// development error (message 100); nothing after a run that ended well.
void Tenkai_Error_Tell();

// The part selector of the development window as the run leaves it: the frame 分割 shown (-1) or hidden
// (0), the part buttons 1-5 (indexes 0-4; -1 shown), and the joint-cut frame hidden (0) by ears-1 shapes.
// Tenkai_Selector_Apply hands them to the window when it is built; by default it does nothing.
extern int16_t BunNum_Visible;
extern std::array<int16_t, 5> SlectBun_Visible;
extern int16_t SetuCut_Visible;
extern std::function<void()> Tenkai_Selector_Apply;

void Reset_Tenkai_Run_State();

}  // namespace mrx6
