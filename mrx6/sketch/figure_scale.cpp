#include "mrx6/sketch/figure_scale.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/sketch/figure_controls.h"
#include "platform/forms/controls.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

float Scale_Factor = 0;

namespace {

// --- How the tables are written -------------------------------------------------------------------
// A rule is a ladder of bands over one compared value (the governing size B unless another key is
// named): "≤t: v" is the first band whose bound t the value does not exceed (a value equal to a bound
// belongs to the lower band); the last band of every ladder is `Else`. A band's value is a fixed factor,
// K/B (K divided by B in single precision), q(C) (C per metre of B, double precision), B itself times a
// factor (single precision), a sub-ladder over another key, or a choice between two rules by a
// condition.
//
// A B of 0 (no size typed yet) or a B that is not finite has no quotient: the bands that divide by B
// then take their constant per metre of governing size (K/1000 for K/B, C for q(C)), so a sketch never
// collapses onto its origin or runs off to infinity.

constexpr double Else = std::numeric_limits<double>::infinity();

enum class Kind : uint8_t { Empty, Fix, KB, Q, Base, Sub, When, Cap };
enum class Key : uint8_t { B, IS0, IS1, IS12, IS15, PS0, PS2, PS12, PS15, Hopper_H, Louvre_H };
enum class Pred : uint8_t {
  None,
  UtiTomo_Opening,  // UtiTomoMen_Kaikou = 1: the opening entry's face layout of "内共板面指定"
  Kaikou_Opening,   // Kaikou_On = -1: the opening single-item sheets are printed
  Muki_Standing,    // Muki_Tate "立上げ" or "立下げ"
  Y_Legs_Set,       // PS[8] and PS[9] both not 0
  PS0_Over_400,     // PS[0] > 400
};

struct Rule;
struct Val {
  Kind kind = Kind::Empty;
  double c = 0;     // the factor, K, C, or the multiplier of B; for Cap the factor up to the limit
  double k = 0;     // Cap: K of the quotient above the limit
  double limit = 0; // Cap: the PS[12] limit
  const Rule* yes = nullptr;
  const Rule* no = nullptr;
  Pred pred = Pred::None;
};
constexpr Val Fix(double c) { return {Kind::Fix, c}; }
constexpr Val KB(double k) { return {Kind::KB, k}; }
constexpr Val Q(double c) { return {Kind::Q, c}; }
constexpr Val Base(double m) { return {Kind::Base, m}; }
constexpr Val By(const Rule& r) { return {Kind::Sub, 0, 0, 0, &r}; }
constexpr Val When(Pred p, const Rule& yes, const Rule& no) { return {Kind::When, 0, 0, 0, &yes, &no, p}; }
// The printed branch sheets: "PS[12] ≤ limit: c, else K/B".
constexpr Val Cap(double limit, double c, double k) { return {Kind::Cap, c, k, limit}; }

struct Band {
  double upto = Else;
  Val v;
};
struct Rule {
  Key key = Key::B;
  Band bands[10];
};
struct Row {
  std::string_view names;  // shape names separated by '|'; "*" stands for any name
  Rule rule;
};

constexpr Rule Just(Val v) { return {Key::B, {{Else, v}}}; }

// --- Entry forms ------------------------------------------------------------------------------------

constexpr Rule E_Garari_Box_IS1 = {Key::IS1, {{500, Fix(4.8)}, {1000, Fix(4.2)}, {1500, Fix(3.8)}, {Else, Fix(3.3)}}};
constexpr Rule E_UtiTomo_Opening = {Key::B, {{700, Fix(5.5)}, {Else, KB(3500)}}};
constexpr Rule E_UtiTomo_Sketch = Just(Fix(3.8));
constexpr Rule E_Kahen_IS0 = {Key::IS0, {{200, Fix(6)}, {Else, Fix(4.7)}}};
constexpr Rule E_Hari_300 = {Key::IS15, {{1100, Fix(4.8)}, {1500, Fix(3.6)}, {Else, Fix(2.8)}}};
constexpr Rule E_Hari_400 = {Key::IS15, {{1000, Fix(4.3)}, {1500, Fix(3.5)}, {Else, Fix(2.8)}}};
constexpr Rule E_Hari_500 = {Key::IS15, {{1000, Fix(4)}, {1500, Fix(3.3)}, {Else, Fix(2.8)}}};
constexpr Rule E_Hari_700 = {Key::IS15, {{1000, Fix(3.3)}, {1500, Fix(3)}, {Else, Fix(2.8)}}};
constexpr Rule E_HariRyo_300 = {Key::IS15, {{1100, Fix(4.4)}, {1500, Fix(3.5)}, {Else, Fix(2.8)}}};
constexpr Rule E_HariRyo_400 = {Key::IS15, {{1000, Fix(4.1)}, {1500, Fix(3.5)}, {Else, Fix(2.8)}}};
constexpr Rule E_HariRyo_500 = {Key::IS15, {{1000, Fix(3.8)}, {1500, Fix(3.3)}, {Else, Fix(2.7)}}};
constexpr Rule E_HariRyo_700 = {Key::IS15, {{1000, Fix(3.3)}, {1500, Fix(3)}, {Else, Fix(2.6)}}};
constexpr Rule E_U_Short = {Key::B, {{200, Fix(5)}, {300, Fix(4)}, {400, Fix(3.5)}, {500, Fix(3)}, {800, Fix(2.2)}, {1000, Fix(1.9)}, {Else, KB(2000)}}};
constexpr Rule E_U_Long = {Key::B, {{200, Fix(3.5)}, {300, Fix(3)}, {400, Fix(2.8)}, {500, Fix(2.4)}, {800, Fix(1.8)}, {1000, Fix(1.6)}, {Else, KB(2000)}}};
// An unknown direction takes the "横" rule, as a branch is first set up "横".
constexpr Rule E_RS_Yoko = {Key::B, {{300, Fix(7.5)}, {500, Fix(5.5)}, {650, Fix(4.6)}, {800, Fix(4)}, {Else, KB(3300)}}};
constexpr Rule E_RS_Standing = {Key::B, {{300, Fix(7.5)}, {500, Fix(5)}, {650, Fix(3.7)}, {800, Fix(3.5)}, {Else, KB(2700)}}};
constexpr Rule E_RR_Yoko = {Key::B, {{300, Fix(6.5)}, {500, Fix(5.5)}, {650, Fix(4.2)}, {800, Fix(3.5)}, {1200, Fix(2.5)}, {1500, Fix(2)}, {Else, KB(3300)}}};
constexpr Rule E_RR_Standing = {Key::B, {{400, Fix(5.2)}, {500, Fix(3.8)}, {650, Fix(3.3)}, {900, Fix(2.8)}, {1200, Fix(2.1)}, {1500, Fix(1.5)}, {Else, KB(3300)}}};
constexpr Rule E_CC_IS0 = {Key::IS0, {{200, Fix(5)}, {Else, Fix(4.5)}}};

// A shape without a row gets 3 ("T管", "ｸﾛｽ管", "変形ﾎﾞｯｸｽ_山", "BL6面ﾎﾞｯｸｽ分割" among them).
constexpr double Entry_Default = 3;
constexpr Row Entry_Table[] = {
  {"定尺|短管|短管_管末勾配|勾配_直管|勾配_短管|ﾁｬﾝﾊﾞｰ|ｽﾘｰﾌﾞ_ﾂﾊﾞ付|ｽﾘｰﾌﾞ_ﾂﾊﾞ無", {Key::B, {{700, Fix(5.5)}, {Else, KB(3500)}}}},
  {"消音短管", {Key::B, {{700, Fix(5.5)}, {Else, KB(3700)}}}},
  {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", {Key::B, {{500, Fix(5)}, {Else, KB(3000)}}}},
  {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", {Key::B, {{500, By(E_Garari_Box_IS1)}, {900, Fix(3.2)}, {Else, KB(3550)}}}},
  {"内共板面指定", Just(When(Pred::UtiTomo_Opening, E_UtiTomo_Opening, E_UtiTomo_Sketch))},
  {"ｴﾙﾎﾞ|内ﾃｰﾊﾟｰｴﾙﾎﾞ|外ﾃｰﾊﾟｰｴﾙﾎﾞ|両ﾃｰﾊﾟｰｴﾙﾎﾞ", {Key::B, {{200, Fix(8)}, {300, Fix(7)}, {500, Fix(5)}, {600, Fix(4.5)}, {750, Fix(4)}, {850, Fix(3.8)}, {1000, Fix(3.5)}, {Else, KB(3500)}}}},
  {"消音ｴﾙﾎﾞ内Ｒ|消音ｴﾙﾎﾞ内角|消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ|消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", {Key::B, {{300, Fix(6)}, {500, Fix(4)}, {750, Fix(3.5)}, {Else, KB(3000)}}}},
  {"可変ｴﾙﾎﾞ_半径|可変ｴﾙﾎﾞ_内|可変ｴﾙﾎﾞ_芯|可変ｴﾙﾎﾞ_高さ|可変ｴﾙﾎﾞ_対角", {Key::B, {{300, Fix(6)}, {500, By(E_Kahen_IS0)}, {800, Fix(3.5)}, {1000, Fix(2.7)}, {Else, KB(3000)}}}},
  {"広角ｴﾙﾎﾞ", {Key::B, {{700, KB(4000)}, {1000, KB(4800)}, {1500, KB(5200)}, {2500, KB(5500)}, {3500, KB(6000)}, {4500, KB(6200)}, {Else, KB(6600)}}}},
  {"広角内角ｴﾙﾎﾞ", {Key::B, {{700, KB(3600)}, {1000, KB(3800)}, {1500, KB(4000)}, {2500, KB(4500)}, {3500, KB(4800)}, {4500, KB(5500)}, {Else, KB(5800)}}}},
  {"勾配_ｴﾙﾎﾞ|勾配ｴﾙﾎﾞ立|勾配角度ｴﾙﾎﾞ_内|勾配角度ｴﾙﾎﾞ_R", {Key::B, {{350, KB(2000)}, {600, KB(2200)}, {900, KB(2600)}, {1500, KB(2650)}, {2100, KB(2700)}, {Else, KB(2800)}}}},
  {"ﾄﾞﾚﾝRR|ﾄﾞﾚﾝ直直|ﾄﾞﾚﾝR直", {Key::B, {{350, KB(1800)}, {600, KB(1900)}, {900, KB(2400)}, {1500, KB(2450)}, {2100, KB(2550)}, {Else, KB(2600)}}}},
  {"ﾎｯﾊﾟｰ|ﾎｯﾊﾟｰ天地分割|ﾎｯﾊﾟｰﾂﾏ分割|ﾎｯﾊﾟｰ縦分割|角度ﾎｯﾊﾟｰ|ﾊｺﾞｲﾀ|半円ﾊｺﾞｲﾀ|片Rﾊｺﾞｲﾀ|額縁|勾配ﾎﾞｯｸｽ|勾配閉止板_共板|勾配閉止板_FG", {Key::B, {{800, Fix(3.5)}, {Else, KB(3050)}}}},
  {"勾配_ﾎｯﾊﾟｰ", {Key::B, {{700, Fix(3.5)}, {Else, KB(2200)}}}},
  {"ﾎｯﾊﾟｰR", {Key::B, {{300, Fix(6.5)}, {500, Fix(5.5)}, {700, Fix(4)}, {800, Fix(3)}, {900, Fix(2.9)}, {1200, Fix(2.5)}, {1500, Fix(2.2)}, {Else, KB(3100)}}}},
  {"ﾎｯﾊﾟｰ2枚取り|変形短管", {Key::B, {{300, Fix(5.5)}, {500, Fix(4.5)}, {700, Fix(4)}, {800, Fix(3)}, {900, Fix(2.9)}, {1200, Fix(2.5)}, {1500, Fix(2.2)}, {Else, KB(3100)}}}},
  {"6面ﾎﾞｯｸｽ|5面ﾎﾞｯｸｽ|6面ﾎﾞｯｸｽ_開口|5面ﾎﾞｯｸｽ_開口|BL5面ﾎﾞｯｸｽ|BL5面ﾎﾞｯｸｽ_開口|BL6面ﾎﾞｯｸｽ|BL6面ﾎﾞｯｸｽ_開口|BL6面ﾎﾞｯｸｽ分離", {Key::B, {{400, Fix(4.5)}, {800, Fix(3)}, {Else, KB(2400)}}}},
  {"変形ﾎﾞｯｸｽ_U|変形ﾎﾞｯｸｽ_L", {Key::B, {{400, Fix(5.2)}, {900, Fix(4)}, {Else, KB(3550)}}}},
  {"変形ﾎﾞｯｸｽ_T", {Key::B, {{Else, KB(3700)}}}},  // B of 0: the guard of K/B
  {"S管_R|S管_内角|S管_両角|S管_ﾀｲｺ|S管_R_中直|90°S管_R|90°S管_内角|90°S管_両角", {Key::B, {{800, Fix(4)}, {Else, KB(3300)}}}},
  {"勾配_S管_R", {Key::B, {{800, Fix(4)}, {Else, KB(3150)}}}},
  {"S管_2分割|S管_3分割|S90", {Key::B, {{800, Fix(4)}, {Else, KB(3500)}}}},
  {"ﾊﾘﾏｷ_R|ﾊﾘﾏｷ_内角|ﾊﾘﾏｷ_分割", {Key::B, {{300, By(E_Hari_300)}, {400, By(E_Hari_400)}, {500, By(E_Hari_500)}, {700, By(E_Hari_700)}, {800, Fix(2.8)}, {1000, Fix(2.5)}, {Else, KB(2500)}}}},
  {"ﾊﾘﾏｷ_両角", {Key::B, {{300, By(E_HariRyo_300)}, {400, By(E_HariRyo_400)}, {500, By(E_HariRyo_500)}, {700, By(E_HariRyo_700)}, {800, Fix(2.8)}, {1000, Fix(2.5)}, {Else, KB(2500)}}}},
  {"U字管", {Key::IS12, {{500, By(E_U_Short)}, {Else, By(E_U_Long)}}}},
  {"角丸", {Key::B, {{150, Fix(6.8)}, {300, Fix(5.5)}, {600, Fix(4)}, {750, KB(2300)}, {Else, KB(2500)}}}},
  {"ﾌｰﾄﾞ箱形|ﾌｰﾄﾞ山形", {Key::B, {{1000, Fix(6)}, {Else, KB(5500)}}}},
  {"ﾌｰﾄﾞ角|ﾌｰﾄﾞR", {Key::B, {{800, Fix(3.5)}, {Else, KB(2900)}}}},
  {"陣笠_角|陣笠_丸", {Key::B, {{100, KB(900)}, {200, KB(1200)}, {1000, KB(2000)}, {Else, KB(2800)}}}},
  {"閉止板FG|閉止板共板|切板_角|切板_丸|切板_角角|切板_角R|切板_角直", {Key::B, {{200, Fix(8)}, {400, Fix(7)}, {800, Fix(4)}, {Else, KB(3500)}}}},
  {"器具短管|器具短管内ﾋｮｯﾄｺ", {Key::B, {{150, Fix(11)}, {300, Fix(5.8)}, {500, Fix(5.6)}, {800, Fix(5)}, {Else, KB(3800)}}}},
  {"器具短管ﾌﾚ|器具短管ﾌﾚ内ﾋｮｯﾄｺ", {Key::B, {{150, Fix(7)}, {250, Fix(5.5)}, {300, Fix(4.2)}, {500, Fix(3.6)}, {700, Fix(3.1)}, {800, Fix(2.7)}, {900, Fix(2.5)}, {1000, Fix(2.2)}, {Else, KB(2200)}}}},
  {"T管両R|T管Rﾃｰﾊﾟｰ|T管ﾃｰﾊﾟｰR|T管両ﾃｰﾊﾟｰ", {Key::B, {{400, Fix(4.6)}, {600, Fix(4)}, {700, Fix(3.5)}, {800, Fix(3.8)}, {Else, KB(3000)}}}},
  {"ｸﾛｽ管両R|ｸﾛｽ管Rﾃｰﾊﾟｰ|ｸﾛｽ管ﾃｰﾊﾟｰR|ｸﾛｽ管両ﾃｰﾊﾟｰ", {Key::B, {{400, Fix(4.2)}, {800, Fix(4)}, {Else, KB(3500)}}}},
  {"２又_R-S", Just(When(Pred::Muki_Standing, E_RS_Standing, E_RS_Yoko))},
  {"２又_R-R", Just(When(Pred::Muki_Standing, E_RR_Standing, E_RR_Yoko))},
  {"２又_S-S|２又_S-C", {Key::B, {{400, KB(3600)}, {800, KB(3400)}, {1000, KB(3300)}, {1500, KB(3900)}, {Else, KB(4200)}}}},
  {"２又_C-C", {Key::B, {{400, Fix(4.8)}, {650, By(E_CC_IS0)}, {800, Fix(4)}, {Else, KB(3800)}}}},
  {"２又_KR-KR", {Key::B, {{300, Fix(7)}, {500, Fix(6)}, {650, Fix(5)}, {800, Fix(4)}, {Else, KB(3550)}}}},
  {"２又_KR-S", {Key::B, {{300, Fix(7.5)}, {550, Fix(5.8)}, {650, Fix(4.6)}, {800, Fix(4.2)}, {Else, KB(3300)}}}},
  {"２又_R-C", {Key::B, {{300, KB(3300)}, {800, KB(2900)}, {Else, KB(3500)}}}},
  {"３又", {Key::B, {{300, Fix(7)}, {550, Fix(6.3)}, {650, Fix(4.5)}, {800, Fix(4.3)}, {1400, KB(3800)}, {1500, KB(3950)}, {Else, KB(4800)}}}},
  {"Y管", {Key::B, {{350, Fix(6.5)}, {600, Fix(5)}, {900, Fix(4)}, {1800, Fix(3)}, {2400, Fix(2.2)}, {Else, KB(5800)}}}},
  {"丸ｴﾙﾎﾞ_内繋ぎ|丸ｴﾙﾎﾞ_内外繋ぎ|丸ｴﾙﾎﾞ_一筆書き|丸ｴﾙﾎﾞ_外繋ぎ|丸ｴﾙﾎﾞ_横繋ぎ|丸異径ｴﾙﾎﾞ", {Key::B, {{260, Fix(9)}, {360, Fix(7)}, {560, Fix(6.5)}, {660, Fix(5.8)}, {860, Fix(5)}, {Else, KB(4000)}}}},
  {"丸R管", {Key::B, {{360, Fix(6)}, {560, Fix(5.5)}, {Else, KB(3000)}}}},
  {"丸短管|丸Oｶﾗｰ|丸両角度短管", {Key::B, {{360, Fix(6)}, {560, Fix(5.5)}, {860, Fix(5)}, {Else, KB(3000)}}}},
  {"丸T管|丸Y管|丸S管|丸S管_一筆書き|丸異径S管|丸ｸﾛｽ管|丸ﾋﾟﾝｷｰ|丸Oﾋﾟﾝｷｰ|丸WRTYB管|丸WOT|丸TY管", {Key::B, {{360, Fix(6)}, {560, Fix(5.3)}, {660, Fix(4.2)}, {860, Fix(3.5)}, {Else, KB(3000)}}}},
  {"丸RT管|丸RTY管", {Key::B, {{360, Fix(6)}, {560, Fix(5.3)}, {660, Fix(4.4)}, {860, Fix(3.5)}, {Else, KB(3000)}}}},
  {"丸WRE管|丸H管", {Key::B, {{360, Fix(6)}, {560, Fix(5.4)}, {660, Fix(3.9)}, {900, Fix(3.5)}, {Else, KB(2850)}}}},
  {"丸FG", {Key::B, {{150, Fix(18)}, {250, Fix(16)}, {350, Fix(12)}, {450, Fix(10)}, {550, Fix(8)}, {800, Fix(6)}, {950, Fix(4.8)}, {1050, Fix(4.5)}, {Else, KB(4600)}}}},
};

// --- Printed sheets ---------------------------------------------------------------------------------

constexpr Rule P_Opening_1500 = {Key::B, {{400, Fix(2.5)}, {800, Fix(2)}, {Else, KB(1500)}}};
constexpr Rule P_Opening_1800 = {Key::B, {{400, Fix(2.5)}, {800, Fix(2)}, {Else, KB(1800)}}};
constexpr Rule P_Straight_Sheet = {Key::B, {{400, Q(0.7)}, {1000, Q(1.2)}, {Else, Q(1.9)}}};
// The hopper's own length less 40 (Hopper_PrintLength) chooses within the small bands of the hopper.
constexpr Rule P_Hopper_300 = {Key::Hopper_H, {{300, Fix(3.3)}, {500, Fix(3)}, {1000, Fix(0.8)}, {Else, Fix(1)}}};
constexpr Rule P_Hopper_500 = {Key::Hopper_H, {{300, Fix(3.1)}, {1000, Fix(2.5)}, {Else, Fix(1)}}};
// The louvre chambers use the same bands on their own length (L1 less 40), never on the hopper printed
// last: each item's sketch depends on that item alone.
constexpr Rule P_Louvre_300 = {Key::Louvre_H, {{300, Fix(3.3)}, {500, Fix(3)}, {1000, Fix(0.8)}, {Else, Fix(1)}}};
constexpr Rule P_Louvre_500 = {Key::Louvre_H, {{300, Fix(3.1)}, {1000, Fix(2.5)}, {Else, Fix(1)}}};
constexpr Rule P_HopR_300 = {Key::PS12, {{300, Fix(4)}, {500, Fix(3.3)}, {800, Fix(2.2)}, {Else, Q(1.8)}}};
constexpr Rule P_HopR_500 = {Key::PS12, {{500, Fix(3)}, {700, Fix(2.2)}, {1000, Fix(1.8)}, {Else, Q(1.8)}}};
constexpr Rule P_HopR_800 = {Key::PS12, {{500, Fix(2.2)}, {700, Fix(2.1)}, {1000, Fix(1.7)}, {Else, Q(1.8)}}};
constexpr Rule P_HopR_1000 = {Key::PS12, {{1000, Fix(1.7)}, {Else, Q(1.8)}}};
constexpr Rule P_Fixed_1_5 = Just(Fix(1.5));
constexpr Rule P_Fixed_1_4 = Just(Fix(1.4));
constexpr Rule P_Fixed_1_8 = Just(Fix(1.8));
constexpr Rule P_Fixed_2_3 = Just(Fix(2.3));
constexpr Rule P_Deform_Opening = {Key::B, {{0, Fix(1.8)}, {Else, KB(1600)}}};
constexpr Rule P_Hari_300 = {Key::PS15, {{1000, Q(0.75)}, {1400, Q(0.6)}, {Else, Q(0.4)}}};
constexpr Rule P_Hari_500 = {Key::PS15, {{1000, Q(0.9)}, {1350, Q(0.6)}, {Else, Q(0.4)}}};
constexpr Rule P_Hari_700 = {Key::PS15, {{900, Q(1.4)}, {1350, Q(1.1)}, {Else, Q(0.9)}}};
constexpr Rule P_Hari_1000 = {Key::PS15, {{1000, Q(1.6)}, {1500, Q(1.3)}, {Else, Q(1)}}};
constexpr Rule P_HariRyo_300 = {Key::PS15, {{1000, Q(0.7)}, {1400, Q(0.65)}, {Else, Q(0.48)}}};
constexpr Rule P_HariRyo_500 = {Key::PS15, {{1350, Q(0.7)}, {Else, Q(0.78)}}};
constexpr Rule P_HariRyo_700 = {Key::PS15, {{900, Q(1.4)}, {1350, Q(1.2)}, {Else, Q(0.95)}}};
constexpr Rule P_HariRyo_1000 = {Key::PS15, {{1000, Q(1.5)}, {1350, Q(1.4)}, {Else, Q(1.2)}}};
// "U字管" compares the input sizes here, not Print_Size.
constexpr Rule P_U_Short = {Key::B, {{200, Fix(3)}, {300, Fix(1.8)}, {400, Fix(1.6)}, {500, Fix(1.4)}, {800, Fix(0.8)}, {1000, Fix(0.7)}, {Else, KB(850)}}};
constexpr Rule P_U_Long = {Key::B, {{200, Fix(1.7)}, {300, Fix(1.6)}, {400, Fix(1.4)}, {500, Fix(1.2)}, {800, Fix(0.7)}, {1000, Fix(0.6)}, {Else, KB(850)}}};
constexpr Rule P_Y_Q1_8 = Just(Q(1.8));
constexpr Rule P_Y_Q1_6 = Just(Q(1.6));
constexpr Rule P_Y_Q2 = Just(Q(2));
constexpr Rule P_Y_Q1_7 = Just(Q(1.7));
constexpr Rule P_RT = {Key::B, {{260, Fix(5)}, {360, Fix(4)}, {660, Fix(3)}, {860, Fix(1.8)}, {Else, KB(1800)}}};
constexpr Rule P_Cross = {Key::B, {{260, Fix(5)}, {360, Fix(4)}, {560, Fix(3)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}};
constexpr Rule P_WOT = {Key::B, {{260, Fix(4.8)}, {360, Fix(3.8)}, {560, Fix(2.6)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(2000)}}};
constexpr Rule P_W_260 = {Key::PS0, {{400, Fix(5)}, {Else, Fix(2.3)}}};
constexpr Rule P_W_360 = {Key::PS0, {{250, Fix(3.2)}, {400, Fix(2.8)}, {Else, Fix(2.3)}}};
constexpr Rule P_WRTYB_560 = {Key::PS0, {{400, Fix(2.3)}, {Else, Fix(2.2)}}};
constexpr Rule P_WRE_560 = {Key::PS0, {{400, Fix(2.8)}, {Else, Fix(2.3)}}};

// A shape without a row keeps 1 ("T管", "ｸﾛｽ管", "90°S管_R", "90°S管_内角", "90°S管_両角" among them).
constexpr double Print_Default = 1;
constexpr Row Print_Table[] = {
  {"定尺|短管|短管_管末勾配|勾配_直管|勾配_短管|ﾁｬﾝﾊﾞｰ", Just(When(Pred::Kaikou_Opening, P_Opening_1500, P_Straight_Sheet))},
  {"消音短管", {Key::B, {{400, Q(0.7)}, {1000, Q(1.2)}, {Else, Q(1.9)}}}},
  {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付|ｽﾘｰﾌﾞ_ﾂﾊﾞ無|T管両R|T管Rﾃｰﾊﾟｰ|T管ﾃｰﾊﾟｰR|T管両ﾃｰﾊﾟｰ", Just(Fix(1.6))},
  {"ｸﾛｽ管両R|ｸﾛｽ管Rﾃｰﾊﾟｰ|ｸﾛｽ管ﾃｰﾊﾟｰR|ｸﾛｽ管両ﾃｰﾊﾟｰ", Just(Fix(1.5))},
  {"ﾌｰﾄﾞ箱形|ﾌｰﾄﾞ山形", Just(Fix(1.1))},
  {"閉止板FG|閉止板共板|切板_角|切板_丸|切板_角角|切板_角R|切板_角直", Just(Fix(1.8))},
  {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", {Key::B, {{300, By(P_Louvre_300)}, {500, By(P_Louvre_500)}, {600, Q(2.1)}, {1000, Q(1.8)}, {1350, Q(1.6)}, {Else, Q(1.9)}}}},
  {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", {Key::B, {{300, By(P_Louvre_300)}, {500, By(P_Louvre_500)}, {1000, Q(1.7)}, {Else, Q(1.6)}}}},
  {"内共板面指定", Just(KB(650))},
  {"ｴﾙﾎﾞ|内ﾃｰﾊﾟｰｴﾙﾎﾞ|外ﾃｰﾊﾟｰｴﾙﾎﾞ|両ﾃｰﾊﾟｰｴﾙﾎﾞ|ﾃｰﾊﾟｰｴﾙﾎﾞ", {Key::B, {{500, Q(1.1)}, {1000, Q(1.3)}, {Else, Q(1.7)}}}},
  {"消音ｴﾙﾎﾞ内Ｒ|消音ｴﾙﾎﾞ内角|消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ|消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", {Key::B, {{500, Q(1.1)}, {1000, Q(1.3)}, {Else, Q(1.5)}}}},
  {"可変ｴﾙﾎﾞ_半径|可変ｴﾙﾎﾞ_内|可変ｴﾙﾎﾞ_芯|可変ｴﾙﾎﾞ_高さ|可変ｴﾙﾎﾞ_対角", {Key::B, {{1000, Q(1.3)}, {Else, Q(1.2)}}}},
  {"広角ｴﾙﾎﾞ", {Key::B, {{3500, Q(2.2)}, {Else, Q(2)}}}},
  {"広角内角ｴﾙﾎﾞ", {Key::B, {{3500, Q(1.5)}, {4500, Q(1.3)}, {Else, Q(1.2)}}}},
  {"勾配_ｴﾙﾎﾞ|勾配ｴﾙﾎﾞ立|勾配角度ｴﾙﾎﾞ_内|勾配角度ｴﾙﾎﾞ_R|ﾄﾞﾚﾝRR|ﾄﾞﾚﾝ直直|ﾄﾞﾚﾝR直", {Key::B, {{600, KB(1300)}, {Else, KB(1500)}}}},
  {"ﾎｯﾊﾟｰ|ﾎｯﾊﾟｰ天地分割|ﾎｯﾊﾟｰﾂﾏ分割|ﾎｯﾊﾟｰ縦分割|角度ﾎｯﾊﾟｰ|勾配_ﾎｯﾊﾟｰ", {Key::B, {{300, By(P_Hopper_300)}, {500, By(P_Hopper_500)}, {Else, KB(1400)}}}},
  {"ﾊｺﾞｲﾀ|半円ﾊｺﾞｲﾀ|片Rﾊｺﾞｲﾀ|額縁|ﾌｰﾄﾞ角|ﾌｰﾄﾞR|陣笠_角|陣笠_丸|勾配ﾎﾞｯｸｽ|勾配閉止板_共板|勾配閉止板_FG", {Key::B, {{1000, Q(1.2)}, {Else, Q(1.7)}}}},
  {"ﾎｯﾊﾟｰR|ﾎｯﾊﾟｰ2枚取り", {Key::PS2, {{300, By(P_HopR_300)}, {500, By(P_HopR_500)}, {800, By(P_HopR_800)}, {1000, By(P_HopR_1000)}, {Else, Q(1.8)}}}},
  {"変形短管", {Key::B, {{500, Q(1.8)}, {700, Q(1.6)}, {1200, Q(1.5)}, {1500, Q(1.4)}, {Else, Q(1.3)}}}},
  {"6面ﾎﾞｯｸｽ|5面ﾎﾞｯｸｽ|6面ﾎﾞｯｸｽ_開口|5面ﾎﾞｯｸｽ_開口|BL5面ﾎﾞｯｸｽ|BL5面ﾎﾞｯｸｽ_開口", Just(When(Pred::Kaikou_Opening, P_Opening_1500, P_Fixed_1_5))},
  {"BL6面ﾎﾞｯｸｽ|BL6面ﾎﾞｯｸｽ_開口|BL6面ﾎﾞｯｸｽ分離", Just(When(Pred::Kaikou_Opening, P_Opening_1800, P_Fixed_1_4))},
  {"BL6面ﾎﾞｯｸｽ分割", Just(Fix(1.4))},
  {"変形ﾎﾞｯｸｽ_U|変形ﾎﾞｯｸｽ_L|変形ﾎﾞｯｸｽ_T|変形ﾎﾞｯｸｽ_山", Just(When(Pred::Kaikou_Opening, P_Deform_Opening, P_Fixed_1_8))},
  {"S管_R|S管_内角|S管_ﾀｲｺ|S管_R_中直|勾配_S管_R", {Key::B, {{1000, Q(1.4)}, {Else, Q(1.9)}}}},
  {"S管_両角|S90", {Key::B, {{300, Q(0.9)}, {500, Q(1)}, {1000, Q(1.3)}, {Else, Q(1.5)}}}},
  {"S管_2分割|S管_3分割", {Key::B, {{700, Q(2)}, {1200, Q(1.8)}, {1500, Q(1.9)}, {Else, Q(2)}}}},
  {"ﾊﾘﾏｷ_R|ﾊﾘﾏｷ_内角|ﾊﾘﾏｷ_分割", {Key::B, {{300, By(P_Hari_300)}, {500, By(P_Hari_500)}, {700, By(P_Hari_700)}, {1000, By(P_Hari_1000)}, {Else, Q(1.5)}}}},
  {"ﾊﾘﾏｷ_両角", {Key::B, {{300, By(P_HariRyo_300)}, {500, By(P_HariRyo_500)}, {700, By(P_HariRyo_700)}, {1000, By(P_HariRyo_1000)}, {Else, Q(1.5)}}}},
  {"U字管", {Key::IS12, {{500, By(P_U_Short)}, {Else, By(P_U_Long)}}}},
  {"角丸", {Key::B, {{300, Q(1)}, {650, Q(0.9)}, {800, Q(0.8)}, {1000, Q(0.775)}, {1500, Q(0.765)}, {Else, Q(0.675)}}}},
  {"器具短管|器具短管ﾌﾚ|器具短管内ﾋｮｯﾄｺ|器具短管ﾌﾚ内ﾋｮｯﾄｺ", {Key::B, {{600, Fix(2.2)}, {1000, Q(1.4)}, {Else, Q(2)}}}},
  {"２又_R-R", {Key::PS0, {{300, Fix(3)}, {500, Fix(1.9)}, {600, Fix(1.7)}, {800, Fix(1.3)}, {1000, Fix(1.2)}, {1500, Fix(1)}, {Else, KB(1200)}}}},
  {"２又_KR-KR", {Key::PS0, {{200, Fix(3.6)}, {300, Fix(3)}, {600, Fix(2.5)}, {800, Fix(1.85)}, {Else, KB(1500)}}}},
  // The branch table: the PS[0] band, then PS[12] against the band's limit.
  {"２又_R-S", {Key::PS0, {{300, Cap(550, 3.6, 1700)}, {550, Cap(550, 2.9, 1700)}, {650, Cap(750, 2.1, 1650)}, {750, Cap(800, 1.7, 1580)}, {Else, KB(1460)}}}},
  {"２又_S-S|２又_S-C", {Key::PS0, {{300, Cap(550, 2.8, 1600)}, {550, Cap(550, 2.5, 1600)}, {650, Cap(750, 2, 1600)}, {750, Cap(800, 1.6, 1600)}, {Else, KB(1800)}}}},
  {"２又_C-C", {Key::PS0, {{300, Cap(550, 3, 1500)}, {550, Cap(550, 2.5, 1500)}, {650, Cap(750, 2.2, 1500)}, {750, Cap(800, 1.6, 1500)}, {Else, KB(1300)}}}},
  {"２又_KR-S|２又_R-C", {Key::PS0, {{300, Cap(550, 3.6, 1700)}, {550, Cap(550, 3, 1700)}, {650, Cap(750, 2.3, 1700)}, {750, Cap(800, 2, 1700)}, {Else, KB(1700)}}}},
  {"３又", {Key::PS0, {{300, Cap(550, 3.3, 1750)}, {550, Cap(550, 2.8, 1750)}, {650, Cap(750, 2.2, 1750)}, {750, Cap(800, 1.9, 1750)}, {1000, KB(1800)}, {Else, KB(1900)}}}},
  {"Y管", {Key::B, {{600, When(Pred::Y_Legs_Set, P_Y_Q1_8, P_Y_Q1_6)}, {900, When(Pred::Y_Legs_Set, P_Y_Q2, P_Y_Q1_7)}, {Else, Q(1.9)}}}},
  {"丸ｴﾙﾎﾞ_内繋ぎ|丸ｴﾙﾎﾞ_内外繋ぎ|丸ｴﾙﾎﾞ_一筆書き|丸ｴﾙﾎﾞ_外繋ぎ|丸ｴﾙﾎﾞ_横繋ぎ|丸異径ｴﾙﾎﾞ|丸R管|丸T管|丸S管|丸S管_一筆書き|丸異径S管|丸短管|丸Oｶﾗｰ|丸両角度短管|丸FG", {Key::B, {{260, Fix(5.8)}, {360, Fix(4.3)}, {560, Fix(3.5)}, {660, Fix(2.8)}, {860, Fix(2)}, {Else, KB(1800)}}}},
  {"丸Y管|丸ﾋﾟﾝｷｰ|丸TY管|丸RTY管", {Key::B, {{260, Fix(5)}, {360, Fix(4)}, {560, Fix(3)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}}},
  {"丸Oﾋﾟﾝｷｰ", {Key::B, {{260, Fix(5.6)}, {360, Fix(4.2)}, {560, Fix(3.2)}, {660, Fix(2.8)}, {860, Fix(2)}, {Else, KB(1800)}}}},
  {"丸RT管", {Key::B, {{660, When(Pred::PS0_Over_400, P_Fixed_2_3, P_RT)}, {Else, By(P_RT)}}}},
  {"丸ｸﾛｽ管", {Key::B, {{560, When(Pred::PS0_Over_400, P_Fixed_2_3, P_Cross)}, {Else, By(P_Cross)}}}},
  {"丸WOT", {Key::B, {{560, When(Pred::PS0_Over_400, P_Fixed_2_3, P_WOT)}, {Else, By(P_WOT)}}}},
  {"丸WRTYB管", {Key::B, {{260, By(P_W_260)}, {360, By(P_W_360)}, {560, By(P_WRTYB_560)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}}},
  {"丸WRE管|丸H管", {Key::B, {{260, By(P_W_260)}, {360, By(P_W_360)}, {560, By(P_WRE_560)}, {660, Fix(2.2)}, {860, Fix(1.8)}, {Else, KB(1800)}}}},
};

// --- Secondary-material kinds: each applies when its name is not empty, the later ones win -----------

constexpr Row Maru_Entry[] = {
  {"丸_S", Just(KB(3500))},
  {"*", {Key::B, {{400, Fix(6)}, {Else, KB(2500)}}}},
};
constexpr Row Maru_Print[] = {
  {"丸_S", Just(Q(1.4))},
  {"*", Just(Q(1.1))},
};
// The secondary-material figure puts the factor itself into Scale_BaseSize for these kinds.
constexpr Row Kisei_Any[] = {
  {"*", Just(Base(1))},
};
constexpr Row FG_Entry[] = {
  {"*", Just(Fix(3.5))},
};
constexpr Row FG_Print[] = {
  {"FG_穴有|FG_穴無|共板ﾌﾗﾝｼﾞ", Just(Fix(2))},
  {"ﾀﾞｸﾄ足", Just(Fix(3))},
  {"ﾌﾞﾗｹｯﾄ1|ﾌﾞﾗｹｯﾄ2|ﾌﾞﾗｹｯﾄ3|ﾌﾞﾗｹｯﾄ4|L型", Just(Fix(1.5))},
  {"*", Just(Fix(2))},
};
constexpr Row Hood_Entry[] = {
  {"*", Just(Base(1))},
};
constexpr Row Hood_Print[] = {
  {"金網|ｷｬﾝﾊﾞｽ", Just(Fix(2))},
  {"*", Just(Base(0.5))},
};

// --- Block square ducts -----------------------------------------------------------------------------

constexpr std::string_view Block_Shapes = "角ﾌﾞﾛｯｸ_直管|角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1|角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2|角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3|角ﾌﾞﾛｯｸ_S管";
constexpr Row Block_Print[] = {
  {"角ﾌﾞﾛｯｸ_直管", Just(Fix(1.7))},
  {"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1|角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2|角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3|角ﾌﾞﾛｯｸ_S管", {Key::B, {{1000, Fix(1.65)}, {1500, Fix(1.4)}, {2000, Fix(1.2)}, {2500, Fix(1.05)}, {3500, Fix(0.95)}, {6000, Q(4.1)}, {Else, Q(3.9)}}}},
};
// The block entry form fits the figure to its picture: the margin taken off the width or height.
constexpr double Block_Margin_Width = 5000;
constexpr double Block_Margin_Height = 2200;

// --- The walk ---------------------------------------------------------------------------------------

struct Inputs {
  double B;  // the governing size as the Single it is
  bool printing;
};

double Key_Value(Key key, const Inputs& in) {
  switch (key) {
    case Key::B: return in.B;
    case Key::IS0: return Input_Size[0];
    case Key::IS1: return Input_Size[1];
    case Key::IS12: return Input_Size[12];
    case Key::IS15: return Input_Size[15];
    case Key::PS0: return Print_Size[0];
    case Key::PS2: return Print_Size[2];
    case Key::PS12: return Print_Size[12];
    case Key::PS15: return Print_Size[15];
    case Key::Hopper_H: return Hopper_PrintLength;
    case Key::Louvre_H: return Print_Size[12] - 40;
  }
  return 0;
}

bool Holds(Pred pred) {
  switch (pred) {
    case Pred::None: return false;
    case Pred::UtiTomo_Opening: return UtiTomoMen_Kaikou == 1;
    case Pred::Kaikou_Opening: return Kaikou_On == -1;
    case Pred::Muki_Standing: return Muki_Tate == "立上げ" || Muki_Tate == "立下げ";
    case Pred::Y_Legs_Set: return Print_Size[8] != 0 && Print_Size[9] != 0;
    case Pred::PS0_Over_400: return Print_Size[0] > 400;
  }
  return false;
}

bool Divisible(double B) { return B > 0 && std::isfinite(B); }

// K/B in single precision; the constant per metre when B cannot divide.
double Quotient(double k, double B) { return static_cast<float>(k / (Divisible(B) ? B : 1000.0)); }
// C per metre of B, in double precision; C itself when B cannot divide.
double Per_Metre(double c, double B) { return Divisible(B) ? c / (B / 1000) : c; }

std::optional<double> Evaluate(const Rule& rule, const Inputs& in);

std::optional<double> Evaluate(const Val& v, const Inputs& in) {
  switch (v.kind) {
    case Kind::Empty: return std::nullopt;
    case Kind::Fix: return v.c;
    case Kind::KB: return Quotient(v.c, in.B);
    case Kind::Q: return Per_Metre(v.c, in.B);
    case Kind::Base: return static_cast<double>(static_cast<float>(in.B * v.c));
    case Kind::Sub: return Evaluate(*v.yes, in);
    case Kind::When: return Evaluate(Holds(v.pred) ? *v.yes : *v.no, in);
    case Kind::Cap: return Print_Size[12] > v.limit ? Quotient(v.k, in.B) : v.c;
  }
  return std::nullopt;
}

std::optional<double> Evaluate(const Rule& rule, const Inputs& in) {
  const double x = Key_Value(rule.key, in);
  for (const Band& band : rule.bands) {
    if (!(x > band.upto)) return Evaluate(band.v, in);  // every test asks "greater than the bound?"
  }
  return std::nullopt;
}

// The rule of the first row that lists the name, or nullptr.
const Rule* Find_In(std::span<const Row> table, std::string_view name) {
  for (const Row& row : table) {
    if (Name_In(row.names, name)) return &row.rule;
  }
  return nullptr;
}

// The same, remembered: a figure asks for its scale at every point it draws, always under the same shape
// name, and the tables never change. The last name asked of each table is kept with its row.
const Rule* Find(std::span<const Row> table, std::string_view name) {
  struct Found {
    const Row* table;
    std::string name;
    const Rule* rule;
  };
  static thread_local std::vector<Found> found;
  for (Found& f : found) {
    if (f.table != table.data()) continue;
    if (f.name != name) {
      f.name = name;
      f.rule = Find_In(table, name);
    }
    return f.rule;
  }
  found.push_back({table.data(), std::string(name), Find_In(table, name)});
  return found.back().rule;
}

// Whether the name is a block item's, remembered for the last name asked, as the rows of Find are.
bool Block_Shape(std::string_view name) {
  struct Known {
    std::string name;
    bool block = false;
  };
  static thread_local std::optional<Known> last;
  if (!last || last->name != name) last = Known{std::string(name), Name_In(Block_Shapes, name)};
  return last->block;
}

// The block entry form: the figure fills the picture's width or height less a margin, cut down to
// one decimal. No value when the axis is unknown or the factor would not be positive.
std::optional<double> Block_Entry_Scale(double B) {
  double room;
  if (Blk_Scale_Axis == "縮尺_横") {
    room = Form_Picture("Input_Blk_K_F").ScaleWidth() - Block_Margin_Width;
  } else if (Blk_Scale_Axis == "縮尺_縦") {
    room = Form_Picture("Input_Blk_K_F").ScaleHeight() - Block_Margin_Height;
  } else {
    return std::nullopt;
  }
  if (!Divisible(B)) return std::nullopt;
  const double factor = Round_Down(room / B, -1);
  if (!(factor > 0) || !std::isfinite(factor)) return std::nullopt;
  return factor;
}

}  // namespace

double Figure_Scale(int16_t) {
  Scale_Factor = 0;
  const bool printing = Print_Mode == vb::Text_True;
  const Inputs in{static_cast<double>(Scale_BaseSize), printing};
  const double fallback = printing ? Print_Default : Entry_Default;

  std::optional<double> result = fallback;
  const std::span<const Row> table = printing ? std::span<const Row>(Print_Table) : std::span<const Row>(Entry_Table);
  if (const Rule* rule = Find(table, Shape_Name)) result = Evaluate(*rule, in);

  struct Kind_Name {
    const std::string& name;
    std::span<const Row> entry, print;
  };
  const Kind_Name kinds[] = {
    {MF_Maru_Name, Maru_Entry, Maru_Print},
    {MF_Kisei_Name, Kisei_Any, Kisei_Any},
    {MF_FG_Name, FG_Entry, FG_Print},
    {MF_Hood_Name, Hood_Entry, Hood_Print},
  };
  for (const Kind_Name& kind : kinds) {
    if (kind.name.empty()) continue;
    if (const Rule* rule = Find(printing ? kind.print : kind.entry, kind.name)) result = Evaluate(*rule, in);
  }

  if (Block_Shape(Shape_Name)) {
    std::optional<double> block;
    if (printing) {
      if (const Rule* rule = Find(Block_Print, Shape_Name)) block = Evaluate(*rule, in);
    } else {
      block = Block_Entry_Scale(in.B);
    }
    if (block) result = block;
  }

  // No rule may hand a figure a scale of 0 or one that is not finite: the sketch would collapse onto
  // its origin or vanish. What is left of such a case gets the default of the table.
  double scale = result.value_or(0);
  if (!(scale > 0) || !std::isfinite(scale)) scale = fallback;
  Scale_Factor = static_cast<float>(scale);
  return scale;
}

double Figure_ScaleX(const double& x) { return static_cast<double>(Scale_Factor) * x; }
double Figure_ScaleY(const double& y) { return static_cast<double>(Scale_Factor) * y; }

void Reset_Figure_Scale_State() { Scale_Factor = 0; }

}  // namespace mrx6
