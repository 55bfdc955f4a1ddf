// The routing table of the shape dispatcher: every shape name the entry form knows, with the name of the
// input check that serves it. It is a compile-time table so that a shape or check name written as a
// literal in the code (a figure or a check registered by name) is looked up when the program is built:
// Routed_Shape("ｴﾙﾎﾞ") compiles, a misspelt name does not. What a shape has (its figure, its development)
// is its family's descriptor's to say (mrx6/common/shape_family.h), so a family that is built touches no
// row here.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mrx6 {

// What a shape has once the program's start-up has installed the shape families: an input check, a
// sketch figure, a development. A routed shape is promised its check, its figure unless its descriptor
// row says it has none yet (sketch_figure), and its development when its family's development row
// names a procedure. The catalogue's test holds the families to it, and a sketch promised a figure that
// finds none tells the user instead of leaving the picture empty.
enum class Built : uint8_t {
  None = 0,
  C = 1,    // the check
  F = 2,    // the figure
  T = 4,    // the development (展開)
  CF = C | F,
  CT = C | T,
  FT = F | T,
  CFT = C | F | T,
};
constexpr bool Has(Built built, Built part) {
  return (static_cast<uint8_t>(built) & static_cast<uint8_t>(part)) == static_cast<uint8_t>(part);
}

// One row of the routing table: the check and the shape names it serves (at most seven, unused names
// null). The order is the order of comparison; no name stands in two rows. A check serving more than
// seven names takes several rows.
struct Route {
  const char* check;
  std::array<const char*, 7> names;
};

inline constexpr Route Shape_Routes[] = {
    {"NumSet_Erubo", {"ｴﾙﾎﾞ"}},
    {"NumSet_SirentE", {"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"}},
    {"NumSet_SirentE_Box", {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}},
    {"NumSet_SirentTankan", {"消音短管"}},
    {"NumSet_KhenEru", {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"}},
    {"NumSet_KoukakuErubo", {"広角ｴﾙﾎﾞ"}},
    {"NumSet_KoukakuUchikakuErubo", {"広角内角ｴﾙﾎﾞ"}},
    {"NumSet_SKan", {"S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "S管_R_中直"}},
    {"NumSet_SKan_2Bun", {"S管_2分割"}},
    {"NumSet_SKan_3Bun", {"S管_3分割"}},
    {"NumSet_Doren", {"ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝ直直", "ﾄﾞﾚﾝR直"}},
    {"NumSet_S90", {"90°S管_R", "90°S管_内角", "90°S管_両角", "S90"}},
    {"NumSet_Hari_R", {"ﾊﾘﾏｷ_R"}},
    {"NumSet_Hari_Uchikaku", {"ﾊﾘﾏｷ_内角"}},
    {"NumSet_Hari_Ryoukaku", {"ﾊﾘﾏｷ_両角"}},
    {"NumSet_UjiKan", {"U字管"}},
    {"NumSet_Hari_Bun", {"ﾊﾘﾏｷ_分割"}},
    {"NumSet_2Mata_RR", {"２又_R-R"}},
    {"NumSet_2Mata_RS", {"２又_R-S"}},
    {"NumSet_2Mata_SS", {"２又_S-S"}},
    {"NumSet_2Mata_CC", {"２又_C-C"}},
    {"NumSet_2Mata_KRKR", {"２又_KR-KR"}},
    {"NumSet_2Mata_KRS", {"２又_KR-S"}},
    {"NumSet_2Mata_RC", {"２又_R-C"}},
    {"NumSet_2Mata_SC", {"２又_S-C"}},
    {"NumSet_3Mata", {"３又"}},
    {"NumSet_Box", {"6面ﾎﾞｯｸｽ", "5面ﾎﾞｯｸｽ"}},
    {"NumSet_BLBox", {"BL5面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ"}},
    {"NumSet_BLBox_Bun", {"BL6面ﾎﾞｯｸｽ分割"}},
    {"NumSet_BL6Box_Bunri", {"BL6面ﾎﾞｯｸｽ分離"}},
    {"NumSet_Box_Kaikou", {"6面ﾎﾞｯｸｽ_開口", "5面ﾎﾞｯｸｽ_開口"}},
    {"NumSet_BLBox_Kaikou", {"BL5面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ_開口"}},
    {"NumSet_HBox_T", {"変形ﾎﾞｯｸｽ_T", "変形ﾎﾞｯｸｽ_山"}},
    {"NumSet_HBox_U", {"変形ﾎﾞｯｸｽ_U"}},
    {"NumSet_HBox_L", {"変形ﾎﾞｯｸｽ_L"}},
    {"NumSet_Kakumaru", {"角丸"}},
    {"NumSet_KiriIta", {"閉止板FG", "閉止板共板", "切板_角", "切板_丸", "切板_角角", "切板_角R", "切板_角直"}},
    {"NumSet_Sleeb", {"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", "ｽﾘｰﾌﾞ_ﾂﾊﾞ付"}},
    {"NumSet_Hood", {"ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形"}},
    {"NumSet_EruTeper", {"ﾃｰﾊﾟｰｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"}},
    {"NumSet_TKan", {"T管", "T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ"}},
    {"NumSet_Cross", {"ｸﾛｽ管", "ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}},
    {"NumSet_Garari", {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}},
    {"NumSet_Garari_Box", {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}},
    {"NumSet_KiguTan", {"器具短管", "器具短管内ﾋｮｯﾄｺ"}},
    {"NumSet_KiguTan_Fure", {"器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ"}},
    {"NumSet_Tyoku", {"定尺", "短管", "勾配_直管", "勾配_短管", "ﾁｬﾝﾊﾞｰ"}},
    {"NumSet_Tankan_KanmatuKoubai", {"短管_管末勾配"}},
    {"NumSet_EruboK", {"勾配_ｴﾙﾎﾞ", "勾配ｴﾙﾎﾞ立"}},
    {"NumSet_Hopper", {"勾配_ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}},
    {"NumSet_KakudoHopper", {"角度ﾎｯﾊﾟｰ"}},
    {"NumSet_HopperR", {"ﾎｯﾊﾟｰR"}},
    {"NumSet_Hopper_2Mai", {"ﾎｯﾊﾟｰ2枚取り"}},
    {"NumSet_KoubaiSKan", {"勾配_S管_R"}},
    {"NumSet_KoubaiErubo", {"勾配角度ｴﾙﾎﾞ_R", "勾配角度ｴﾙﾎﾞ_内"}},
    {"NumSet_KoubaiHeishiban", {"勾配閉止板_FG", "勾配閉止板_共板"}},
    {"NumSet_KataRHagoita", {"片Rﾊｺﾞｲﾀ"}},
    {"NumSet_HanenHagoita", {"半円ﾊｺﾞｲﾀ"}},
    {"NumSet_Gakubuchi", {"額縁"}},
    {"NumSet_YKan", {"Y管"}},
    {"NumSet_KoubaiBox", {"勾配ﾎﾞｯｸｽ"}},
    {"NumSet_Hood_KakuR", {"ﾌｰﾄﾞ角", "ﾌｰﾄﾞR"}},
    {"NumSet_Jingasa", {"陣笠_丸", "陣笠_角"}},
    {"NumSet_HenkeiTankan", {"変形短管"}},
    {"NumSet_UtiTomoMen", {"内共板面指定"}},
    {"NumSet_MaruErubo", {"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"}},
    {"NumSet_MaruIkeiErubo", {"丸異径ｴﾙﾎﾞ"}},
    {"NumSet_MaruRKan", {"丸R管"}},
    {"NumSet_MaruTKan", {"丸T管"}},
    {"NumSet_MaruTankan", {"丸短管"}},
    {"NumSet_MaruYKan", {"丸Y管"}},
    {"NumSet_MaruCross", {"丸ｸﾛｽ管"}},
    {"NumSet_MaruRTKan", {"丸RT管"}},
    {"NumSet_MaruSKan", {"丸S管", "丸S管_一筆書き"}},
    {"NumSet_MaruPinky", {"丸ﾋﾟﾝｷｰ"}},
    {"NumSet_MaruIkeiSKan", {"丸異径S管"}},
    {"NumSet_MaruFG", {"丸FG"}},
    {"NumSet_MaruWRTYB", {"丸WRTYB管"}},
    {"NumSet_MaruWRE", {"丸WRE管"}},
    {"NumSet_MaruWOT", {"丸WOT"}},
    {"NumSet_MaruOPinky", {"丸Oﾋﾟﾝｷｰ"}},
    {"NumSet_MaruOCollar", {"丸Oｶﾗｰ"}},
    {"NumSet_MaruTYKan", {"丸TY管"}},
    {"NumSet_MaruRTYKan", {"丸RTY管"}},
    {"NumSet_MaruRyoKakudoTankan", {"丸両角度短管"}},
    {"NumSet_MaruHKan", {"丸H管"}},
};

// The index of the row holding a shape name (exact text), -1 when none. An index, not an address: the
// compile-time check below asks it, and a sanitized build cannot compare addresses in a constant expression.
constexpr int Route_Index(std::string_view shape_name) {
  for (std::size_t i = 0; i < std::size(Shape_Routes); ++i)
    for (const char* name : Shape_Routes[i].names)
      if (name != nullptr && shape_name == name) return static_cast<int>(i);
  return -1;
}

// The row of a shape name (exact text), nullptr when none.
constexpr const Route* Route_Of(std::string_view shape_name) {
  const int i = Route_Index(shape_name);
  return i < 0 ? nullptr : &Shape_Routes[i];
}

constexpr bool Is_Routed_Shape(std::string_view shape_name) { return Route_Index(shape_name) >= 0; }

constexpr bool Is_Routed_Check(std::string_view check_name) {
  for (const Route& route : Shape_Routes)
    if (check_name == route.check) return true;
  return false;
}

// A shape name handed to the registries. Written as a literal it must stand in a row of the routing
// table, or the program does not build; a name computed at run time (the current Shape_Name, a name a
// test builds) is taken as it is.
class Routed_Shape {
 public:
  template <std::size_t N>
  consteval Routed_Shape(const char (&literal)[N]) : name_(literal, N - 1) {
    if (!Is_Routed_Shape(name_)) throw "no row of the routing table holds this shape name";
  }
  Routed_Shape(const std::string& name) : name_(name) {}
  Routed_Shape(std::string_view name) : name_(name) {}
  constexpr std::string_view name() const { return name_; }

 private:
  std::string_view name_;
};

// The same for the name of a check, which must be the check of some row.
class Routed_Check {
 public:
  template <std::size_t N>
  consteval Routed_Check(const char (&literal)[N]) : name_(literal, N - 1) {
    if (!Is_Routed_Check(name_)) throw "no row of the routing table names this check";
  }
  Routed_Check(const std::string& name) : name_(name) {}
  Routed_Check(std::string_view name) : name_(name) {}
  constexpr std::string_view name() const { return name_; }

 private:
  std::string_view name_;
};

}  // namespace mrx6
