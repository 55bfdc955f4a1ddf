// The recomputation table: for every shape name, the arguments its figure procedure takes, in the
// procedure's own order, as fields of the working copy Recalc_Sizes. The figures are reached through the
// dispatcher's figure registry by the exact shape name, the same way the input checks reach them, so a
// family's row starts drawing as soon as its figures are registered; until then the row draws nothing,
// as a name in no row does.
#include "mrx6/entry/shape_recalc.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/size_block.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/startup.h"

namespace mrx6 {

Recalc_Sizes_Type Recalc_Sizes;
int16_t BL6Bun_LastCount = 0;

namespace {

using Z = Load_Size_Type;

enum class Kind : uint8_t {
  End,          // past the last argument
  Field,        // a field of Recalc_Sizes
  Zero,         // a working value, 0 at the call
  Err,          // Recalc_ShapeErr
  L1_Less_S1,   // the split wrap's first straight: L1 - S1
  L3_Less_S2,   // and its last: L3 - S2
  Cross_Width,  // the cross pipe's one value: Input_Size slots 2 + 12 + 13 (W2 + L1 + L2)
};
struct Arg {
  Kind kind = Kind::End;
  double Z::*field = nullptr;
  constexpr Arg() = default;
  constexpr Arg(Kind k) : kind(k) {}
  constexpr Arg(double Z::*f) : kind(Kind::Field), field(f) {}
};

#define RECALC_FIELD(n) constexpr Arg n{&Z::n};
RECALC_FIELD(W1) RECALC_FIELD(W2) RECALC_FIELD(W3) RECALC_FIELD(W4)
RECALC_FIELD(H1) RECALC_FIELD(H2) RECALC_FIELD(H3) RECALC_FIELD(H4)
RECALC_FIELD(L1) RECALC_FIELD(L2) RECALC_FIELD(L3) RECALC_FIELD(L4)
RECALC_FIELD(F1) RECALC_FIELD(F2) RECALC_FIELD(F3) RECALC_FIELD(F4)
RECALC_FIELD(R1) RECALC_FIELD(R2) RECALC_FIELD(R3) RECALC_FIELD(R4) RECALC_FIELD(R5) RECALC_FIELD(R6)
RECALC_FIELD(R7) RECALC_FIELD(R8) RECALC_FIELD(R9) RECALC_FIELD(R10) RECALC_FIELD(R11) RECALC_FIELD(R12)
RECALC_FIELD(C1) RECALC_FIELD(C2) RECALC_FIELD(C3) RECALC_FIELD(C4) RECALC_FIELD(C5) RECALC_FIELD(C6)
RECALC_FIELD(C7)
RECALC_FIELD(S1) RECALC_FIELD(S2) RECALC_FIELD(S3)
RECALC_FIELD(Sita1) RECALC_FIELD(Sita2) RECALC_FIELD(Up) RECALC_FIELD(R1_Max) RECALC_FIELD(R2_Max)
RECALC_FIELD(SitaR1) RECALC_FIELD(SitaR2) RECALC_FIELD(SitaR3) RECALC_FIELD(SitaR4)
RECALC_FIELD(SitaR5) RECALC_FIELD(SitaR6) RECALC_FIELD(SitaR7) RECALC_FIELD(SitaR8)
#undef RECALC_FIELD
constexpr Arg O{Kind::Zero};
constexpr Arg Err{Kind::Err};

enum class Extra : uint8_t {
  None,
  BL6_Count,     // the drawn division count counts as laid out
  Koubai_Side,   // "勾配_短管" only: the slope side sketch after the straight one
  Face_Buttons,  // the face frames and buttons of 内共板面指定 from slots 16-23
};

constexpr std::size_t Max_Args = 56;
struct Recalc_Row {
  std::array<const char*, 6> names;
  std::array<Arg, Max_Args> args;
  Extra extra = Extra::None;
};

// In the order of the figure procedures' listing; no name stands in two rows.
constexpr Recalc_Row Rows[] = {
    // 1 Byouga_Erubo
    {{"ｴﾙﾎﾞ"}, {W1, H1, W2, H2, F1, F2, R1, R2, Up, O, O, R2_Max}},
    // 2 Byouga_SirentE
    {{"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"}, {W1, H1, W2, H2, F1, F2, R1, L1, L2, S1, C1, C2, C3, C4}},
    // 3 Byouga_SirentE_Box
    {{"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}, {W1, H1, W2, W3, W4, F1, F2, F3, F4, R1, R2, L1}},
    // 4 Byouga_SirentTankan
    {{"消音短管"}, {W1, H1, L1, L2, L3, S1}},
    // 5 Byouga_KhenEru
    {{"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"},
     {W1, H1, W2, H2, F1, F2, R1, R2, Sita1, C1, C2, C3, C4, C5, C6, L1, L2, R1_Max, R2_Max, S1, S2, S3, L4}},
    // 6 Byouga_KoukakuErubo
    {{"広角ｴﾙﾎﾞ"}, {W1, H1, W2, H2, L1, L2, Sita1, R1, R2, F1, F2, F3, C1, C2, C3, C4}},
    // 7 Byouga_KoukakuUchikakuErubo
    {{"広角内角ｴﾙﾎﾞ"}, {W1, H1, W2, H2, L1, L2, Sita1, R2, F1, F2, F3, C1, C2, C3, C4}},
    // 8 Byouga_SKan
    {{"S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "S管_R_中直"},
     {W1, H1, W2, H2, L1, L2, S1, S2, F2, F1, R1, SitaR1, R2, SitaR2, R3, SitaR3, R4, SitaR4, C1, C2, C3, C4, Err,
      Up}},
    // 9 Byouga_SKan_2Bun
    {{"S管_2分割"},
     {W1, H1, W2, H2, W3, H3, L1, L2, L3, L4, S1, S2, F1, F2, R1, R2, R1_Max, R2_Max, SitaR1, SitaR2, SitaR3, SitaR4,
      C1, C2, C3, C4, Err}},
    // 10 Byouga_SKan_3Bun (the last, a 32-bit working value)
    {{"S管_3分割"},
     {W1, H1, W2, H2, W3, H3, W4, H4, L1, L2, L3, L4, F1, F2, R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12,
      R1_Max, R2_Max, SitaR1, SitaR2, SitaR3, SitaR4, C1, C2, C3, C4, O}},
    // 11 Byouga_Hari_R
    {{"ﾊﾘﾏｷ_R"},
     {W1, H1, W2, H2, W3, H3, L1, L2, L3, L4, F2, F1, F3, F4, R1, SitaR1, R2, SitaR2, R3, SitaR3, R4, SitaR4, S1, S2,
      Sita1, Sita2, C1, C2, C3, C4, Err}},
    // 12 Byouga_Hari_Uchikaku
    {{"ﾊﾘﾏｷ_内角"},
     {W1, H1, W2, H2, W3, H3, L1, L2, L3, L4, F2, F1, F3, F4, R1, R2, R3, R4, C1, C2, Sita1, Sita2, Err}},
    // 13 Byouga_Hari_Ryoukaku
    {{"ﾊﾘﾏｷ_両角"}, {W1, H1, W2, H2, W3, H3, L1, L2, L3, L4, F2, F1, F3, F4, C1, C2, C3, C4, C5, C6, Err}},
    // 14 Byouga_UjiKan
    {{"U字管"},
     {W1, H1, H2, H3, L1, C1, C2, C3, C4, C5, C6, C7, R8, R1, R2, R3, R4, Sita1, Sita2, R1_Max, R2_Max, R9, R10}},
    // 15 Byouga_Hari_Bun
    {{"ﾊﾘﾏｷ_分割"},
     {W1,     H1,     H2,     H3,     L1,     L2,     L3,     L4,     F1, F2, F3, F4, S1, S2, R1, R2, R3, R4, Sita1,
      Sita2,  C1,     C2,     C3,     C4,     C5,     C6,     C7,     S3, Kind::L1_Less_S1, Kind::L3_Less_S2, R1_Max,
      R2_Max, O,      O,      W3,     W4,     O,      O,      O,      O,  O,  O,  O,  O,  SitaR1, SitaR2, SitaR3,
      SitaR4, SitaR5, SitaR6, SitaR7, SitaR8}},
    // 16 Byouga_2Mata_RR
    {{"２又_R-R"}, {S1, S2, W1, H1, W2, H2, W3, H3, F1, F2, F3, F4, R1, R2, R3, R4, Err}},
    // 17 Byouga_2Mata_RS
    {{"２又_R-S"},
     {S1, S2, W1, H1, W2, H2, W3, H3, L1, F1, F2, F3, F4, R1, R2, R3, R4, R5, R6, O, C1, C2, C4, C3, C5, SitaR3,
      SitaR4, SitaR5, SitaR6, Err}},
    // 18 Byouga_2Mata_SS
    {{"２又_S-S"},
     {S1, S2, W1, H1, W2, H2, W3, H3, L1, L2, L3, F1, F2, F3, F4, C1, C2, C3, C4, C6, C7, R9, R1, R2, R3, R4, R5, R6,
      R7, R8, SitaR1, SitaR2, SitaR3, SitaR4, SitaR5, SitaR6, SitaR7, SitaR8, C5}},
    // 19 Byouga_2Mata_SC
    {{"２又_S-C"},
     {S1, S2, W1, H1, W2, H2, W3, H3, L1, L2, L3, F1, F2, F3, F4, C1, C2, C3, C4, C5, C6, R1, R2, R3, R4, SitaR1,
      SitaR2, SitaR3, SitaR4}},
    // 20 Byouga_2Mata_CC
    {{"２又_C-C"}, {S1, S2, W1, H1, W2, H2, W3, H3, L1, L2, F1, F2, F3, F4, C1, C2, C3, C4}},
    // 21 Byouga_2Mata_KRKR
    {{"２又_KR-KR"},
     {S1, S2, W1, H1, W2, H2, W3, H3, Sita1, Sita2, R1, R2, R3, R4, C1, C2, C3, C4, C5, C6, C7, S3, R1_Max, R2_Max,
      O, O, Err}},
    // 22 Byouga_2Mata_KRS
    {{"２又_KR-S"},
     {S1, S2, W1, H1, W2, H2, W3, H3, L1, F1, F2, R1, R2, R3, R4, R5, R6, R1_Max, R2_Max, O, C1, C2, C3, C4, C5, C6,
      C7, R8, Sita1, SitaR3, SitaR4, SitaR5, SitaR6, Err}},
    // 23 Byouga_2Mata_RC
    {{"２又_R-C"},
     {S1, S2, W1, H1, W2, H2, W3, H3, L1, F1, F2, R1, R2, C1, C2, C3, C4, C5, C6, Sita1, R1_Max, R2_Max}},
    // 24 Byouga_3Mata
    {{"３又"},
     {S1, S2, S3, W1, H1, W2, H2, W3, H3, W4, H4, L1, L2, L3, F1, F2, F3, F4, Sita1, Sita2, R1, R2, R3, R4, R5, R6,
      R7, R8, C1, C2, C3, C4, C5, C6, C7, R10, SitaR5, SitaR6, SitaR7, SitaR8, R1_Max, R2_Max, O, O, O, O, Err}},
    // 25 Byouga_Box
    {{"6面ﾎﾞｯｸｽ", "5面ﾎﾞｯｸｽ"}, {W1, H1, L1, C1, R1, S1, S2}},
    // 26 Byouga_BLBox
    {{"BL5面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ"}, {W1, L1, H1, W2, L2, H2, F1, F2, C1, R1}},
    // 27 Byouga_BL6Box_Bunkatu (reads the size block)
    {{"BL6面ﾎﾞｯｸｽ分割"}, {}, Extra::BL6_Count},
    // 28 Byouga_BL6Box_Bunri
    {{"BL6面ﾎﾞｯｸｽ分離"}, {W1, H1, W2, H2, F1, F2, F3, F4, L1, L2, C1, R1, R2, R3, R4}},
    // 29 Byouga_HBox (reads the size block)
    {{"変形ﾎﾞｯｸｽ_T"}, {}},
    // 30 Byouga_HBox_U
    {{"変形ﾎﾞｯｸｽ_U"}, {W1, H1, F1, F2, F3, F4, C1, C2, C3, L1, R1, R2}},
    // 31 Byouga_HBox_L
    {{"変形ﾎﾞｯｸｽ_L"}, {W1, H1, F1, F2, C1, C2, L1, R1, R2}},
    // 32 Byouga_Kakumaru
    {{"角丸"}, {W1, H1, L1, R1, F1, F2, C1, C2}},
    // 33 Byouga_Heishiban_Tomo
    {{"閉止板共板"}, {W1, H1, C1, C2}},
    // 34 Byouga_Heishiban
    {{"閉止板FG", "切板_角"}, {W1, H1}},
    // 35 Byouga_Kiriita_Maru
    {{"切板_丸"}, {R1}},
    // 36 Byouga_Kiriita_Kakukaku (reads the size block)
    {{"切板_角角", "切板_角直", "切板_角R"}, {}},
    // 37 Byouga_Sleeb
    {{"ｽﾘｰﾌﾞ_ﾂﾊﾞ無"}, {W1, H1, L1}},
    // 38 Byouga_Sleeb_Tsuba
    {{"ｽﾘｰﾌﾞ_ﾂﾊﾞ付"}, {W1, H1, L1, C1}},
    // 39 Byouga_Hood_Hako
    {{"ﾌｰﾄﾞ箱形"}, {W1, H1, L1}},
    // 40 Byouga_Hood_Yama
    {{"ﾌｰﾄﾞ山形"}, {W1, H1, L1, C1, C2, C3, C4, C5, C6, S1, S2}},
    // 41 Byouga_EruTeper
    {{"ﾃｰﾊﾟｰｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"}, {W1, H1, W2, H2, F1, F2, R1, R2, C1, C2, S1, S2}},
    // 42 Byouga_TKan (reads the size block)
    {{"T管", "T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ"}, {}},
    // 43 Byouga_Cross
    {{"ｸﾛｽ管", "ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}, {Kind::Cross_Width}},
    // 44 Byouga_Garari
    {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}, {W1, H1, W2, H2, L1, S1, S2, C1}},
    // 45 Byouga_Garari_Box
    {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}, {W1, H1, W2, H2, F1, F2, F3, F4, L1, L2, S1, S2, C1, C2}},
    // 46 Byouga_KiguTan
    {{"器具短管", "器具短管内ﾋｮｯﾄｺ"}, {W1, H1, L1, W2, H2, C1, C2, C3, C4, C5, C6}},
    // 47 Byouga_KiguTan_Fure
    {{"器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ"}, {W1, H1, W2, H2, W3, H3, F1, F2, L1, L2, S1, S2, C1, C2, C3, C4, C5, C6}},
    // 48 Byouga_Tyokkan
    {{"定尺", "短管", "勾配_直管", "勾配_短管", "ﾁｬﾝﾊﾞｰ"}, {W1, H1, L1, Up}, Extra::Koubai_Side},
    // 49 Byouga_Tankan_KanmatuKoubai
    {{"短管_管末勾配"}, {W1, H1, W2, L1, L2}},
    // 50, 51 Byouga_EruboK
    {{"勾配_ｴﾙﾎﾞ"}, {W1, H1, W2, H2, F1, F2, R1, R2, Up}},
    {{"勾配ｴﾙﾎﾞ立"}, {W1, H1, W2, H2, F1, F2, R1, R2, Up}},
    // 52 Byouga_KoubaiErubo
    {{"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R"},
     {W1, H1, W2, H2, F1, F2, R1, R2, Sita1, C1, C2, C3, C4, C5, C6, L1, L2, R1_Max, R2_Max, Up}},
    // 53 Byouga_Hopper
    {{"勾配_ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"},
     {W1, H1, L1, W2, H2, F1, F2, S1, S2, Up, C1, C2}},
    // 54 Byouga_HopperR (by value)
    {{"ﾎｯﾊﾟｰR"},
     {W1, H1, W2, H2, F1, F2, L1, C1, C2, C3, C4, C5, C6, R1, R2, R3, R4, SitaR1, SitaR2, SitaR3, SitaR4}},
    // 55 Byouga_KakudoHopper
    {{"角度ﾎｯﾊﾟｰ"}, {W1, H1, W2, H2, L1, L2, L3, F1, F2, S1, S2, C1, C2}},
    // 56 Byouga_Hopper_2Mai (by value)
    {{"ﾎｯﾊﾟｰ2枚取り"}, {W1, H1, W2, H2, F1, L1, L2, S1, S2}},
    // 57 Byouga_KoubaiSKan
    {{"勾配_S管_R"}, {W1, H1, W2, H2, L1, L2, S1, S2, F1, F2, R1, R2, R3, R4, Up}},
    // 58 Byouga_Doren
    {{"ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝR直", "ﾄﾞﾚﾝ直直"}, {W1, H1, W2, H2, F1, F2, F3, R1, R2, R3, C1, C2, C3, C4, R5, S1, S2}},
    // 59 Byouga_KataRHagoita
    {{"片Rﾊｺﾞｲﾀ"}, {W1, H1, L1, R1}},
    // 60 Byouga_HanenHagoita
    {{"半円ﾊｺﾞｲﾀ"}, {W1, H1, L1, L2, R1}},
    // 61 Byouga_Gakubuchi
    {{"額縁"}, {W1, H1, W2, H2, F1, F2, F3, F4, C1, C2, S1, S2}},
    // 62 Byouga_YKan
    {{"Y管"}, {W1, H1, W2, H2, W3, H3, F1, F2, C1, C2, C3, C4, L1, L2, L3, R1, R2, R3, R4}},
    // 63 Byouga_Hood_KakuR
    {{"ﾌｰﾄﾞR", "ﾌｰﾄﾞ角"}, {W1, H1, L1, R1, C1, C2, C3, C4, F1, F2}},
    // 64 Byouga_KoubaiBox
    {{"勾配ﾎﾞｯｸｽ"}, {W1, L1, L2, C1, H1}},
    // 65 Byouga_Jingasa
    {{"陣笠_丸", "陣笠_角"}, {W1, H1, L1, S1}},
    // 66 Byouga_KoubaiHeishiban (by value)
    {{"勾配閉止板_共板", "勾配閉止板_FG"}, {W1, H1, H2}},
    // 67 Byouga_HenkeiTankan
    {{"変形短管"}, {W1, H1, L1, F1, C1, C2, C3, C4, W2, R1, R2}},
    // 68 Byouga_S90
    {{"S90"}, {W1, H1, W2, H2, W3, F1, F2, L1, L2, R1, R2, R3, R4}},
    // 69 Byouga_UtiTomoMen
    {{"内共板面指定"}, {W1, H1, W2, H2, L1}, Extra::Face_Buttons},
    // 70 Byouga_MaruErubo
    {{"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"},
     {W1, R1, R2, S1, S2, Sita1, C1}},
    // 71 Byouga_MaruIkeiErubo
    {{"丸異径ｴﾙﾎﾞ"}, {W1, W2, R1, R2, S1, S2, Sita1, C1}},
    // 72 Byouga_MaruRKan
    {{"丸R管"}, {W1, W2, S1, S2, L1, F1, F2, F3, F4, R1, R2, C1}},
    // 73 Byouga_MaruTKan
    {{"丸T管"}, {W1, W2, L1, L2, L3, F1, F2}},
    // 74 Byouga_MaruTankan
    {{"丸短管"}, {W1, L1, L2, Sita1, C1, C2}},
    // 75 Byouga_MaruYKan
    {{"丸Y管"}, {Sita1, W1, W2, L1, L2, L3, L4, F1, F2}},
    // 76 Byouga_MaruCross
    {{"丸ｸﾛｽ管"}, {Sita1, Sita2, W1, W2, W3, L1, C1, C2, C3, C4, C5, C6, F1, F2, F3, F4}},
    // 77 Byouga_MaruRTKan
    {{"丸RT管"}, {Sita1, W1, W2, W3, L1, L2, L3, C1, C2, C3, F1, F2, F3, F4, S1, S2}},
    // 78 Byouga_MaruSKan
    {{"丸S管", "丸S管_一筆書き"}, {W1, F1, L1, L2, L3, L4, S1, S2, C1, Sita1}},
    // 79 Byouga_MaruPinky
    {{"丸ﾋﾟﾝｷｰ"}, {Sita1, W1, W2, L1, C1, C2, C3, C4, F1, F2}},
    // 80 Byouga_MaruIkeiSKan
    {{"丸異径S管"}, {W1, W2, F1, F2, L1, L2, L3, L4, S1, S2, C1, Sita1}},
    // 81 Byouga_MaruFG
    {{"丸FG"}, {W1, W2, W3, C1, C2, C3}},
    // 82 Byouga_MaruWRTYB
    {{"丸WRTYB管"},
     {Sita1, Sita2, W1, W2, W3, W4, L1, L2, S1, S2, C1, C2, C3, C4, C5, C6, F1, F2, F3, F4, R1, SitaR1}},
    // 83 Byouga_MaruWRE
    {{"丸WRE管"}, {W1, W2, W3, Sita1, F1, F2, F3, SitaR1, C1, C2, C3, C4, C5, C6, C7}},
    // 84 Byouga_MaruWOT
    {{"丸WOT"}, {W1, W2, W3, F1, F2, S1, S2, C1, C2, C3, C4, C5, C6, L1}},
    // 85 Byouga_MaruOPinky
    {{"丸Oﾋﾟﾝｷｰ"}, {W1, W2, F1, S1, C1, C2, C3, C4}},
    // 86 Byouga_MaruOCollar
    {{"丸Oｶﾗｰ"}, {W1, F1, S1, C1, C2, C3, C4, C5, L1, L2}},
    // 87 Byouga_MaruTYKan
    {{"丸TY管"}, {Sita1, W1, W2, F1, F2, F3, F4, C1, C2, C3, L1, R1}},
    // 88 Byouga_MaruRTYKan
    {{"丸RTY管"}, {Sita1, W1, W2, W3, F1, F2, F3, F4, C1, C2, C3, L1, L2, L3, R1}},
    // 89 Byouga_MaruRyoKakudoTankan
    {{"丸両角度短管"}, {W1, L1, L2, L3, L4, Sita1, Sita2, C1, C2, C3}},
    // 90 Byouga_MaruHKan
    {{"丸H管"}, {W1, W2, W3, W4, L1, L2, L3, L4, C1, C2, C3, C4, C5, C6, S1, S2, S3}},
};

// The figure registry takes its sizes as a braced list; a row's count is known only at run time, so
// one caller per count hands the first n values over.
using Caller = void (*)(std::string_view, const double*);
template <std::size_t... I>
void Call_With(std::string_view shape, [[maybe_unused]] const double* v, std::index_sequence<I...>) {
  Call_Figure(shape, {v[I]...});
}
template <std::size_t N>
void Call_N(std::string_view shape, const double* v) {
  Call_With(shape, v, std::make_index_sequence<N>{});
}
template <std::size_t... N>
constexpr std::array<Caller, sizeof...(N)> Make_Callers(std::index_sequence<N...>) {
  return {&Call_N<N>...};
}
constexpr auto Callers = Make_Callers(std::make_index_sequence<Max_Args + 1>{});

double Value_Of(const Arg& a) {
  const Z& z = Recalc_Sizes.sizes;
  switch (a.kind) {
    case Kind::Field: return z.*a.field;
    case Kind::Zero: return 0;
    case Kind::Err: return Recalc_Sizes.Recalc_ShapeErr;
    case Kind::L1_Less_S1: return z.L1 - z.S1;
    case Kind::L3_Less_S2: return z.L3 - z.S2;
    case Kind::Cross_Width: return Input_Size[2] + Input_Size[12] + Input_Size[13];
    case Kind::End: break;
  }
  return 0;
}

// The working copy from the stored sizes, then the size block from the working copy.
void Take_Stored_Sizes() {
  Recalc_Sizes = {};
  Recalc_Sizes.sizes = Load_Size;
  Recalc_Sizes.sizes.Sin_Fure = 0;
  const Z& z = Recalc_Sizes.sizes;
  Item_Args.W = {z.W1, z.W2, z.W3, z.W4};
  Item_Args.H = {z.H1, z.H2, z.H3, z.H4};
  Item_Args.L = {z.L1, z.L2, z.L3, z.L4};
  Item_Args.F = {z.F1, z.F2, z.F3, z.F4};
  Item_Args.R = {z.R1, z.R2, z.R3, z.R4, z.R5, z.R6, z.R7, z.R8, z.R9, z.R10, z.R11, z.R12};
  Item_Args.C = {z.C1, z.C2, z.C3, z.C4, z.C5, z.C6, z.C7};
  Item_Args.S = {z.S1, z.S2, z.S3};
  Input_Size_FromLoad();
}

constexpr vb::Color Face_Plain = vb::RGB(255, 255, 0);    // yellow: 共板 face
constexpr vb::Color Face_Inner = vb::RGB(255, 128, 255);  // pink: 内共 face

// The face frames of 内共板面指定 and their eight buttons from the face flags in slots 16-23. Left
// buttons read 天, 地, 左, 右; right buttons 天, 地, 右, 左 (word entries 0, 1, 3, 2).
void Face_Buttons() {
  Input_F_Form& f = *Input_F;
  f.F_L_UchitomoMen.Visible = true;
  f.F_L_UchitomoMen.Top = 1620;
  f.F_L_UchitomoMen.Left = 4200;
  f.F_R_UchitomoMen.Visible = true;
  f.F_R_UchitomoMen.Top = 1620;
  f.F_R_UchitomoMen.Left = 9300;
  static constexpr std::size_t Right_Word[] = {0, 1, 3, 2};
  auto set = [](vb::CommandButton& b, double flag, std::size_t word) {
    const bool inner = flag != 0;
    b.BackColor = inner ? Face_Inner : Face_Plain;
    b.Caption = inner ? UchiTomo_Men_Names[word] : Tomo_Men_Names[word];
  };
  for (int16_t i = 0; i <= 3; ++i) {
    set(f.CB_L_SelectMen[i], Input_Size[16 + static_cast<std::size_t>(i)], static_cast<std::size_t>(i));
    set(f.CB_R_SelectMen[i], Input_Size[20 + static_cast<std::size_t>(i)], Right_Word[i]);
  }
}

const Recalc_Row* Row_Of(std::string_view shape) {
  for (const Recalc_Row& row : Rows)
    for (const char* name : row.names)
      if (name != nullptr && shape == name) return &row;
  return nullptr;
}

}  // namespace

namespace kaku_records {

void Shape_Recalc() {
  Take_Stored_Sizes();
  const Recalc_Row* row = Row_Of(Shape_Name);
  if (row == nullptr) return;
  std::array<double, Max_Args> values{};
  std::size_t n = 0;
  while (n < Max_Args && row->args[n].kind != Kind::End) {
    values[n] = Value_Of(row->args[n]);
    ++n;
  }
  // A copy of the name: a figure may change the shape name it was called for.
  const std::string shape = Shape_Name;
  Callers[n](shape, values.data());
  switch (row->extra) {
    case Extra::None: break;
    case Extra::BL6_Count: BL6Bun_LastCount = Bunkatu_Su[0]; break;
    case Extra::Koubai_Side:
      // The figure registered for "勾配_短管" draws its section right after the plan, as it does for
      // the input check, so nothing is left to do here.
      break;
    case Extra::Face_Buttons: Face_Buttons(); break;
  }
}

}  // namespace kaku_records

void Reset_Shape_Recalc_State() {
  Recalc_Sizes = {};
  BL6Bun_LastCount = 0;
}

}  // namespace mrx6
