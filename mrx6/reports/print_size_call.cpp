#include "mrx6/reports/print_size_call.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/size_block.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"

namespace mrx6 {


namespace {

using Prep = Redraw_Prep;

// clang-format off
constexpr Redraw_Case Redraw_Table[] = {
  /*  1 */ {{"5面ﾎﾞｯｸｽ"}, Prep::Box, false, "Byouga_Box_Side", "#500 #1000 #500 C"},
  /*  2 */ {{"6面ﾎﾞｯｸｽ"}, Prep::None, false, "Byouga_Box", "#1000 #1000 #1000 #200 #0 #0 #0"},
  /*  3 */ {{"BL5面ﾎﾞｯｸｽ"}, Prep::Copy, false, "Byouga_BL5Box_Print, Byouga_BL5Box_Print_Side", ""},
  /*  4 */ {{"5面ﾎﾞｯｸｽ_開口"}, Prep::Box, false, "Byouga_Box_Kaikou_Side", "#500 #1000 L C #250 #700 #300"},
  /*  5 */ {{"6面ﾎﾞｯｸｽ_開口"}, Prep::None, false, "Byouga_Box_Kaikou_Side", "#1000 #1000 #1000 #0 #500 #500 #400"},
  /*  6 */ {{"BL5面ﾎﾞｯｸｽ_開口"}, Prep::None, false, "Byouga_BLBox_Kaikou", "#400 #1500 #800 #0 #0 #0 #0 #0 #750 #200 #200"},
  /*  7 */ {{"変形ﾎﾞｯｸｽ_U"}, Prep::None, false, "Byouga_HBox_U", "0 1 8 9 10 11 31 32 33 12 16 17"},
  /*  8 */ {{"変形ﾎﾞｯｸｽ_L"}, Prep::None, false, "Byouga_HBox_L", "0 1 8 9 31 32 12 16 17"},
  /*  9 */ {{"変形ﾎﾞｯｸｽ_T"}, Prep::T_Box, false, "Byouga_HBox_T", ""},
  /* 10 */ {{"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"}, Prep::First_Pass, true,
            "Byouga_KhenEru", "0 1 2 3 8 9 16 17 38 31 32 33 34 35 36 12 13 49 50 28 29 30 15"},
  /* 11 */ {{"広角ｴﾙﾎﾞ"}, Prep::First_Pass, true, "Byouga_KoukakuErubo", "0 1 2 3 12 13 38 16 17 8 9 10 31 32 33 34"},
  /* 12 */ {{"広角内角ｴﾙﾎﾞ"}, Prep::First_Pass, true, "Byouga_KoukakuUchikakuErubo", "0 1 2 3 12 13 38 17 8 9 10 31 32 33 34"},
  /* 13 */ {{"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R"}, Prep::None, false, "Byouga_KoubaiErubo",
            "0 1 2 3 8 9 16 17 38 31 32 33 34 35 36 12 13 49 50 40"},
  /* 14 */ {{"２又_R-R"}, Prep::First_Pass, true, "Byouga_2Mata_RR", "28 29 0 1 2 3 4 5 8 9 10 11 16 17 18 19 0i"},
  /* 15 */ {{"２又_R-S"}, Prep::First_Pass, true, "Byouga_2Mata_RS",
            "28 29 0 1 2 3 4 5 12 8 9 10 11 16 17 18 19 20 21 0d 31 32 34 33 35 43 44 45 46 0i"},
  /* 16 */ {{"２又_S-S"}, Prep::First_Pass, true, "Byouga_2Mata_SS",
            "28 29 0 1 2 3 4 5 12 13 14 8 9 10 11 31 32 33 34 36 37 24 16 17 18 19 20 21 22 23 41 42 43 44 45 46 47 48 35"},
  /* 17 */ {{"２又_S-C"}, Prep::First_Pass, true, "Byouga_2Mata_SC",
            "28 29 0 1 2 3 4 5 12 13 14 8 9 10 11 31 32 33 34 35 36 16 17 18 19 41 42 43 44"},
  /* 18 */ {{"２又_C-C"}, Prep::First_Pass, true, "Byouga_2Mata_CC", "28 29 0 1 2 3 4 5 12 13 8 9 10 11 31 32 33 34"},
  /* 19 */ {{"２又_KR-KR"}, Prep::Branch_Caps_A, true, "Byouga_2Mata_KRKR",
            "28 29 0 1 2 3 4 5 38 39 16 17 18 19 31 32 33 34 35 36 37 0d 49 50 0d 0d 0i"},
  /* 20 */ {{"２又_KR-S"}, Prep::First_Pass, true, "Byouga_2Mata_KRS",
            "28 29 0 1 2 3 4 5 12 8 9 16 17 18 19 20 21 49 50 0d 31 32 33 34 35 36 37 12-33-34 38 43 44 45 46 0i"},
  /* 21 */ {{"２又_R-C"}, Prep::First_Pass, true, "Byouga_2Mata_RC",
            "28 29 0 1 2 3 4 5 12 8 9 16 17 31 32 33 34 35 36 38 49 50"},
  /* 22 */ {{"３又"}, Prep::Branch_Caps_B, true, "Byouga_3Mata",
            "28 29 30 0 1 2 3 4 5 6 7 12 13 14 8 9 10 11 38 39 16 17 18 19 20 21 22 23 31 32 33 34 35 36 37 0d "
            "45 46 47 48 49 50 0d 0d 0d 0d 0i"},
  /* 23 */ {{"ﾊﾘﾏｷ_R"}, Prep::First_Pass, true, "Byouga_Hari_R",
            "0 1 2 3 4 5 12 13 14 15 9 8 10 11 16 41 17 42 18 43 19 44 28 29 38 39 31 32 33 34 0i"},
  /* 24 */ {{"ﾊﾘﾏｷ_内角"}, Prep::First_Pass, true, "Byouga_Hari_Uchikaku",
            "0 1 2 3 4 5 12 13 14 15 9 8 10 11 16 17 18 19 31 32 38 39 0i"},
  /* 25 */ {{"ﾊﾘﾏｷ_両角"}, Prep::First_Pass, true, "Byouga_Hari_Ryoukaku",
            "0 1 2 3 4 5 12 13 14 15 9 8 10 11 31 32 33 34 35 36 0i"},
  /* 26 */ {{"U字管"}, Prep::U_Pipe_Cap, true, "Byouga_UjiKan",
            "0 1 3 5 12 31 32 33 34 35 36 37 23 16 17 18 19 38 39 49 50 24 25"},
  /* 27 */ {{"ﾊﾘﾏｷ_分割"}, Prep::First_Pass, true, "Byouga_Hari_Bun",
            "0 1 3 5 12 13 14 15 8 9 10 11 28 29 16 17 18 19 38 39 31 32 33 34 35 36 37 30 12-28 14-29 49 50 0d 0d 4 6 "
            "0d 0d 0d 0d 0d 0d 0d 0d 41 42 43 44 45 46 47 48"},
  /* 28 */ {{"ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝR直", "ﾄﾞﾚﾝ直直"}, Prep::First_Pass, true, "Byouga_Doren",
            "0 1 2 3 8 9 10 16 17 18 31 32 33 34 20 28 29"},
  /* 29 */ {{"閉止板FG", "閉止板共板", "切板_角", "切板_丸", "切板_角角", "切板_角直", "切板_角R"}, Prep::Plate, true,
            "Byouga_Heishiban, Byouga_Heishiban_Tomo, Byouga_Kiriita_Maru, Byouga_Kiriita_Kakukaku", ""},
  /* 30 */ {{"ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形"}, Prep::Plate, true, "Byouga_Hood_Hako, Byouga_Hood_Yama", ""},
  /* 31 */ {{"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", "ｽﾘｰﾌﾞ_ﾂﾊﾞ付"}, Prep::Plate, true, "Byouga_Sleeb, Byouga_Sleeb_Tsuba", ""},
  /* 32 */ {{"定尺", "勾配_直管", "短管", "勾配_短管", "ﾁｬﾝﾊﾞｰ"}, Prep::Straight, false, "Byouga_Tyokkan", "0 1 12 40"},
  /* 33 */ {{"短管_管末勾配"}, Prep::None, false, "Byouga_Tankan_KanmatuKoubai", "0 1 2 12 13"},
  /* 34 */ {{"ｴﾙﾎﾞ"}, Prep::None, false, "Byouga_Erubo", "0 1 2 3 8 9 16 17 40 38 39 50"},
  /* 35 */ {{"勾配_ｴﾙﾎﾞ", "勾配ｴﾙﾎﾞ立"}, Prep::None, false, "Byouga_EruboK", "0 1 2 3 8 9 16 17 40"},
  /* 36 */ {{"ﾃｰﾊﾟｰｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"}, Prep::None, false, "Byouga_EruTeper",
            "0 1 2 3 8 9 16 17 31 32 28 29"},
  /* 37 */ {{"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"}, Prep::None, false, "Byouga_SirentE",
            "0 1 2 3 8 9 16 12 13 28 31 32 33 34"},
  /* 38 */ {{"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}, Prep::None, false, "Byouga_SirentE_Box", "0 1 2 4 6 8 9 10 11 16 17 12"},
  /* 39 */ {{"消音短管"}, Prep::None, false, "Byouga_SirentTankan", "0 1 12 13 14 28"},
  /* 40 */ {{"S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "S管_R_中直"}, Prep::None, false, "Byouga_SKan",
            "0 1 2 3 12 13 28 29 9 8 16 41 17 42 18 43 19 44 31 32 33 34 0i 40"},
  /* 41 */ {{"勾配_S管_R"}, Prep::None, false, "Byouga_KoubaiSKan", "0 1 2 3 12 13 28 29 8 9 16 17 18 19 40"},
  /* 42 */ {{"S管_2分割"}, Prep::None, false, "Byouga_SKan_2Bun",
            "0 1 2 3 4 5 12 13 14 15 28 29 8 9 16 17 49 50 41 42 43 44 31 32 33 34 0i"},
  /* 43 */ {{"S管_3分割"}, Prep::None, false, "Byouga_SKan_3Bun",
            "0 1 2 3 4 5 6 7 12 13 14 15 8 9 16 17 18 19 20 21 22 23 24 25 26 27 49 50 41 42 43 44 31 32 33 34 0i"},
  /* 44 */ {{"ﾎｯﾊﾟｰ2枚取り"}, Prep::None, false, "Byouga_Hopper_2Mai", "0 1 2 3 8 12 12-28-29 28 29"},
  /* 45 */ {{"ﾎｯﾊﾟｰR"}, Prep::None, false, "Byouga_HopperR", "0 1 2 3 8 9 12 31 32 33 34 35 36 16 17 18 19 41 42 43 44"},
  /* 46 */ {{"勾配_ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}, Prep::Hopper, false,
            "Byouga_Hopper", "0 1 12 2 3 8 9 28 29 40 31 32"},
  /* 47 */ {{"角度ﾎｯﾊﾟｰ"}, Prep::None, false, "Byouga_KakudoHopper", "0 1 2 3 12 13 14 8 9 28 29 31 32"},
  /* 48 */ {{"BL6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ分離", "BL6面ﾎﾞｯｸｽ分割"}, Prep::Copy, false,
            "Byouga_BL6Box_Side, Byouga_BL6Box_Print", ""},
  /* 49 */ {{"BL6面ﾎﾞｯｸｽ_開口"}, Prep::None, false, "Byouga_BLBox_Kaikou_Side", "12 13 1 3 8 9 28 29 16"},
  /* 50 */ {{"角丸"}, Prep::None, false, "Byouga_Kakumaru", "0 1 12 16 8 9 31 32"},
  /* 51 */ {{"片Rﾊｺﾞｲﾀ"}, Prep::None, false, "Byouga_KataRHagoita", "0 1 12 16"},
  /* 52 */ {{"半円ﾊｺﾞｲﾀ"}, Prep::None, false, "Byouga_HanenHagoita", "0 1 12 13 16"},
  /* 53 */ {{"額縁"}, Prep::None, false, "Byouga_Gakubuchi", "0 1 2 3 8 9 10 11 31 32 28 29"},
  /* 54 */ {{"Y管"}, Prep::None, false, "Byouga_YKan", "0 1 2 3 4 5 8 9 31 32 33 34 12 13 14 16 17 18 19"},
  /* 55 */ {{"勾配ﾎﾞｯｸｽ"}, Prep::None, false, "Byouga_KoubaiBox", "0 12 13 31 1"},
  /* 56 */ {{"ﾌｰﾄﾞR", "ﾌｰﾄﾞ角"}, Prep::None, false, "Byouga_Hood_KakuR", "0 1 12 16 31 32 33 34 8 9"},
  /* 57 */ {{"陣笠_丸", "陣笠_角"}, Prep::None, false, "Byouga_Jingasa", "0 1 12 28"},
  /* 58 */ {{"勾配閉止板_共板", "勾配閉止板_FG"}, Prep::None, false, "Byouga_KoubaiHeishiban", "0 1 3"},
  /* 59 */ {{"器具短管", "器具短管内ﾋｮｯﾄｺ"}, Prep::Fixture, false, "Byouga_KiguTan", ""},
  /* 60 */ {{"器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ"}, Prep::Offset_Fixture, false, "Byouga_KiguTan_Fure", ""},
  /* 61 */ {{"T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ"}, Prep::Copy, false, "Byouga_TKan", ""},
  /* 62 */ {{"ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}, Prep::Copy, false, "Byouga_Cross", ""},
  /* 63 */ {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}, Prep::None, false, "Byouga_Garari", "0 1 2 3 12 28 29 31"},
  /* 64 */ {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}, Prep::None, false, "Byouga_Garari_Box", "0 1 2 3 8 9 10 11 12 13 28 29 31 32"},
  /* 65 */ {{"変形短管"}, Prep::None, false, "Byouga_HenkeiTankan", "0 1 12 8 31 32 33 34 2 16 17"},
  /* 66 */ {{"S90"}, Prep::None, false, "Byouga_S90", "0 1 2 3 4 8 9 12 13 16 17 18 19"},
  /* 67 */ {{"内共板面指定"}, Prep::None, false, "Byouga_UtiTomoMen", "0 1 2 3 12"},
  /* 68 */ {{"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"}, Prep::None, false, "Byouga_MaruErubo",
            "0 16 17 28 29 38 31"},
  /* 69 */ {{"丸異径ｴﾙﾎﾞ"}, Prep::None, false, "Byouga_MaruIkeiErubo", "0 2 16 17 28 29 38 31"},
  /* 70 */ {{"丸R管"}, Prep::None, false, "Byouga_MaruRKan", "0 2 28 29 12 8 9 10 11 16 17 31"},
  /* 71 */ {{"丸T管"}, Prep::None, false, "Byouga_MaruTKan", "0 2 12 13 14 8 9"},
  /* 72 */ {{"丸短管"}, Prep::None, false, "Byouga_MaruTankan", "0 12 13 38 31 32"},
  /* 73 */ {{"丸Y管"}, Prep::None, false, "Byouga_MaruYKan", "38 0 2 12 13 14 15 8 9"},
  /* 74 */ {{"丸ｸﾛｽ管"}, Prep::None, false, "Byouga_MaruCross", "38 39 0 2 4 12 31 32 33 34 35 36 8 9 10 11"},
  /* 75 */ {{"丸RT管"}, Prep::None, false, "Byouga_MaruRTKan", "38 0 2 4 12 13 14 31 32 33 8 9 10 11 28 29"},
  /* 76 */ {{"丸S管", "丸S管_一筆書き"}, Prep::None, false, "Byouga_MaruSKan", "0 8 12 13 14 15 28 29 31 38"},
  /* 77 */ {{"丸ﾋﾟﾝｷｰ"}, Prep::None, false, "Byouga_MaruPinky", "38 0 2 12 31 32 33 34 8 9"},
  /* 78 */ {{"丸異径S管"}, Prep::None, false, "Byouga_MaruIkeiSKan", "0 2 8 9 12 13 14 15 28 29 31 38"},
  /* 79 */ {{"丸FG"}, Prep::None, false, "Byouga_MaruFG", "#350 #450 #400 31 32 33"},
  /* 80 */ {{"丸WRTYB管"}, Prep::None, false, "Byouga_MaruWRTYB", "38 39 0 2 4 6 12 13 28 29 31 32 33 34 35 36 8 9 10 11 16 41"},
  /* 81 */ {{"丸WRE管"}, Prep::None, false, "Byouga_MaruWRE", "0 2 4 38 8 9 10 41 31 32 33 34 35 36 37"},
  /* 82 */ {{"丸WOT"}, Prep::None, false, "Byouga_MaruWOT", "0 2 4 8 9 28 29 31 32 33 34 35 36 12"},
  /* 83 */ {{"丸Oﾋﾟﾝｷｰ"}, Prep::None, false, "Byouga_MaruOPinky", "0 2 8 28 31 32 33 34"},
  /* 84 */ {{"丸Oｶﾗｰ"}, Prep::None, false, "Byouga_MaruOCollar", "0 8 28 31 32 33 34 35 12 13"},
  /* 85 */ {{"丸TY管"}, Prep::None, false, "Byouga_MaruTYKan", "38 0 2 8 9 10 11 31 32 33 12 16"},
  /* 86 */ {{"丸RTY管"}, Prep::None, false, "Byouga_MaruRTYKan", "38 0 2 4 8 9 10 11 31 32 33 12 13 14 16"},
  /* 87 */ {{"丸両角度短管"}, Prep::None, false, "Byouga_MaruRyoKakudoTankan", "0 12 13 14 15 38 39 31 32 33"},
  /* 88 */ {{"丸H管"}, Prep::None, false, "Byouga_MaruHKan", "0 2 4 6 12 13 14 15 31 32 33 34 35 36 28 29 30"},
};

// clang-format on

double& Redraw_Slot(int n) {
  if (n < 0 || n >= static_cast<int>(Print_Size.size()))
    throw helmcam::Error("the redraw names item-size slot " + std::to_string(n));
  return Print_Size[static_cast<std::size_t>(n)];
}

// The value printed for a dimension symbol (0 for a symbol the shape lacks or an empty slot map).
double Redraw_Printed(int symbol) {
  const int16_t box = Size_Map[static_cast<std::size_t>(symbol)];
  return box >= 0 && box < static_cast<int16_t>(Size_Value.size()) ? Size_Value[static_cast<std::size_t>(box)] : 0;
}

// The box rule: fixed proportions, the real sizes appear only as printed values.
double Box_C() { return Redraw_Printed(Sym::C1) > 0 ? 150 : 0; }
double Box_L() { return Redraw_Printed(Sym::L1) < 500 ? 500 : 1300; }

int Redraw_Int(std::string_view text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size())
    throw helmcam::Error("the redraw cannot read the argument \"" + std::string(text) + "\"");
  return n;
}

double Redraw_Argument(std::string_view token) {
  if (token == "0d" || token == "0i") return 0;
  if (token == "C") return Box_C();
  if (token == "L") return Box_L();
  if (token.front() == '#') {
    double v = 0;
    std::from_chars(token.data() + 1, token.data() + token.size(), v);
    return v;
  }
  // "A-B-C": slot A less the others.
  std::size_t dash = token.find('-');
  double value = Redraw_Slot(Redraw_Int(token.substr(0, dash)));
  while (dash != std::string_view::npos) {
    const std::size_t next = token.find('-', dash + 1);
    value -= Redraw_Slot(Redraw_Int(token.substr(dash + 1, next == std::string_view::npos ? next : next - dash - 1)));
    dash = next;
  }
  return value;
}

std::vector<double> Redraw_Arguments_Of(std::string_view text) {
  std::vector<double> args;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) args.push_back(Redraw_Argument(text.substr(at, end - at)));
    at = end + 1;
  }
  return args;
}

void Redraw_Cap(int slot, double at_most) { Redraw_Slot(slot) = std::min(Redraw_Slot(slot), at_most); }

// ２又_KR-KR at 90 degrees: the arm lengths capped by the width band of W1.
void Branch_Caps_A() {
  if (Redraw_Slot(38) != 90) return;
  const double W = Redraw_Slot(0);
  if (W <= 200) {
    Redraw_Cap(31, 400), Redraw_Cap(33, 400), Redraw_Cap(32, 200), Redraw_Cap(34, 200);
  } else if (W <= 300) {
    Redraw_Cap(31, 400), Redraw_Cap(33, 400), Redraw_Cap(32, 175), Redraw_Cap(34, 175);
  } else if (W <= 800) {
    Redraw_Cap(31, 500), Redraw_Cap(33, 500), Redraw_Cap(32, 200), Redraw_Cap(34, 200);
  } else {
    Redraw_Cap(31, 500), Redraw_Cap(33, 500), Redraw_Cap(32, Redraw_Slot(2) / 2), Redraw_Cap(34, Redraw_Slot(4) / 2);
  }
}

// ３又 at 90 degrees: the middle arm capped by the width band of W1.
void Branch_Caps_B() {
  if (Redraw_Slot(38) != 90) return;
  const double W = Redraw_Slot(0);
  Redraw_Cap(32, W <= 300 ? 175 : W <= 600 ? 200 : W <= 800 ? 225 : W <= 1000 ? 250 : 300);
}

void Hopper_Rescale(double x) {
  const double f = x / Redraw_Slot(12);
  Redraw_Slot(12) = x;
  Redraw_Slot(28) *= f;
  Redraw_Slot(29) *= f;
}

void Hopper_Rule() {
  double K = Redraw_Slot(0) > Redraw_Slot(2) ? Redraw_Slot(0) : Redraw_Slot(2);
  if (K <= 300) {
    Redraw_Slot(0) += 100;
    Redraw_Slot(2) += 100;
    K += 100;
  }
  if (K <= 500 && Redraw_Slot(12) >= 500) Hopper_Rescale(500);
  if (K <= 1350 && Redraw_Slot(12) >= 1000) Hopper_Rescale(1000);
  if (K <= 3100 && Redraw_Slot(12) <= 200) Hopper_Rescale(200);
}

void T_Box_Rule() {
  const double a = Redraw_Slot(8), b = Redraw_Slot(9);
  Input_Size[8] = a > b ? 300 : a < b ? 200 : 300;
  Input_Size[9] = a > b ? 200 : 300;
  Input_Size[31] = Input_Size[32] = Input_Size[33] = 250;
  Input_Size[12] = 750;
}

// 80 and 20 towards the larger of two sizes, 30 and 30 when equal.
void Split_80_20(double a, double b, double& Prep, double& Q) {
  if (a > b) Prep = 80, Q = 20;
  else if (a < b) Prep = 20, Q = 80;
  else Prep = 30, Q = 30;
}

std::vector<double> Fixture_Arguments() {
  double X, Y, Prep, Q, R, S;
  if (Redraw_Slot(0) > Redraw_Slot(1)) X = 500, Y = 300;
  else if (Redraw_Slot(0) < Redraw_Slot(1)) X = 300, Y = 500;
  else X = 500, Y = 500;
  Split_80_20(Redraw_Slot(32), Redraw_Slot(33), Prep, Q);
  Split_80_20(Redraw_Slot(34), Redraw_Slot(35), R, S);
  const double T = Redraw_Slot(31) > 0 ? 80 : 0;
  return {X, Y, 400, X - Prep - Q, Y - R - S, T, Prep, Q, R, S, 30};
}

std::vector<double> Offset_Fixture_Arguments() {
  const double s0 = Redraw_Slot(0), s1 = Redraw_Slot(1), s2 = Redraw_Slot(2), s3 = Redraw_Slot(3);
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Prep = 0, Q = 0, R = 0, S = 0, E = 0;
  if (s0 > s1) {
    X1 = s2 <= s0 ? 500 : 400;
    Y1 = 300;
  } else if (s0 < s1) {
    X1 = 300, Y1 = 500;
  } else {
    X1 = Y1 = s2 <= s0 ? 500 : 400;
  }
  if (s2 > s3) {
    X2 = s2 < s0 ? 400 : 500;
    Y2 = 300;
  } else if (s2 < s3) {
    Y2 = 500;
    X2 = s2 < s0 ? 200 : s2 == s0 ? 300 : 400;
  } else {
    X2 = Y2 = s2 < s0 ? 400 : 500;
  }
  Split_80_20(Redraw_Slot(32), Redraw_Slot(35), Prep, Q);
  if (Redraw_Slot(33) > Redraw_Slot(36)) R = 80, S = 20;
  else if (Redraw_Slot(34) < Redraw_Slot(35)) R = 20, S = 80;
  else if (Redraw_Slot(34) == Redraw_Slot(35)) R = 30, S = 30;
  const double f = Redraw_Slot(8);
  if (f > 0) E = std::min(s0, s2) + f > std::max(s0, s2) ? 150 : 50;
  else if (f < 0) E = -50;
  const double G = std::max(X1, X2) - (std::min(X1, X2) + E);
  const double H = Redraw_Slot(28) > 0 ? 80 : 0;
  const double J = Redraw_Slot(29) > 0 ? 50 : 0;
  const double T = Redraw_Slot(31) > 0 ? 80 : 0;
  return {X1, Y1, X2, Y2, X2 - Prep - Q, Y2 - R - S, E, G, 400, 400 - H - J, H, J, T, Prep, R, 30, Q, S};
}

// The closing and cut plates, hoods and sleeves are each drawn by their own figure from their stored
// sizes (the entry checks of these shapes would read the entry form's boxes instead, and overwrite the
// sizes the entry form remembers): the plate sketch of the shape's descriptor row. The cut plates with
// corners read the size block.
const Plate_Sketch* Plate_Figure_Of(std::string_view name) {
  const Family_Shape* shape = Family_Shape_Of(name);
  return shape != nullptr && shape->plate_sketch.procedure != nullptr ? &shape->plate_sketch : nullptr;
}

void Redraw_Draw(std::string_view shape, const std::vector<double>& args) {
  Call_Figure(shape, std::span<const double>(args));
}

}  // namespace

std::span<const Redraw_Case> Redraw_Cases() { return Redraw_Table; }

const Redraw_Case* Redraw_Case_Of(std::string_view shape_name) {
  for (const Redraw_Case& c : Redraw_Table)
    for (const char* name : c.names)
      if (name != nullptr && shape_name == name) return &c;
  return nullptr;
}

std::vector<double> Redraw_Arguments(const Redraw_Case& c) {
  switch (c.prep) {
    case Prep::Fixture: return Fixture_Arguments();
    case Prep::Offset_Fixture: return Offset_Fixture_Arguments();
    case Prep::Copy:
      // The cross pipes take their body length by value from the copied block.
      if (std::string_view(c.procedure) == "Byouga_Cross") return {Input_Size[2] + Input_Size[12] + Input_Size[13]};
      return {};
    case Prep::Plate: {
      const Plate_Sketch* p = Plate_Figure_Of(Shape_Name);
      return p ? Redraw_Arguments_Of(p->arguments) : std::vector<double>{};
    }
    default: return Redraw_Arguments_Of(c.arguments);
  }
}

void PrintSize_Call(int16_t) {
  const std::string shape = Shape_Name;
  const Redraw_Case* c = Redraw_Case_Of(shape);
  if (!c) return;
  // The size the sketch before this one left governs the U-pipe's cap.
  const double base_size = Scale_BaseSize;
  if (c->first_pass) First_Pass = "True";
  switch (c->prep) {
    case Prep::Copy: Input_Size_FromPrint(); break;
    case Prep::T_Box: T_Box_Rule(); break;
    case Prep::Branch_Caps_A: Branch_Caps_A(); break;
    case Prep::Branch_Caps_B: Branch_Caps_B(); break;
    case Prep::U_Pipe_Cap: Redraw_Cap(12, base_size <= 300 ? 500 : base_size <= 800 ? 700 : 800); break;
    case Prep::Straight:
      if (Redraw_Slot(0) <= 3000 && Redraw_Slot(12) <= 200) Redraw_Slot(12) = 200;
      break;
    case Prep::Hopper: Hopper_Rule(); break;
    case Prep::Plate:
      if (const Plate_Sketch* p = Plate_Figure_Of(shape); p && p->copy) {
        // Besides the copied slots, the corner cut plates read their corner radius and last cut size.
        Input_Size_FromPrint();
        Input_Size[23] = Print_Size[23];
        Input_Size[37] = Print_Size[37];
      }
      break;
    default: break;
  }
  Redraw_Draw(shape, Redraw_Arguments(*c));
}

void PrintSize_Blk(int16_t) { Byouga_Blk_Call(); }

void Reset_Print_Size_Call_State() {}

}  // namespace mrx6
