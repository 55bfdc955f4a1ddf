/*
 * Works out the joint kinds, straight lengths, end-plate splits and margins of the current item
 * from its code, its joint methods and the settings tables. Input and most results are shared
 * state: Inp_Code, Inp_Shape and Inp_Koho must be set, the settings loaded and Tensou_Kaku_Rs
 * standing on the item's row. Inp_SetuKind_Set has to run before Inp_ChokuSun_Set, which reads the
 * kinds. Functions returning an optional give nullopt where the item has no usable value.
 */
#include "mrx6/transfers/record_helpers.h"

#include <string>
#include <string_view>

#include "mrx6/common/shape_family.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/text/vb_number.h"

namespace mrx6::mrx4 {

namespace {

bool Code_In(std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (Inp_Code == c) return true;
  return false;
}
// An id column of the current item row; Null matches no row of a table, as an unknown id does.
std::optional<int32_t> Row_Id(const std::string& column) {
  const db::Field f = Tensou_Kaku_Rs[column];
  if (f.IsNull()) return std::nullopt;
  return vb::CLng(f.AsDouble());
}

// The 共板時の直寸法 element of a code, or 30 for the codes without one.
struct ChokuSun_Row {
  // The list doesn't own its strings' array. That array lives as long as the table because the
  // rows are brace-initialised at namespace scope; a row built in a function and copied out would
  // dangle.
  std::initializer_list<std::string_view> codes;
  int element;
};
const ChokuSun_Row ChokuSun_Rows[] = {
    {{"11", "13", "17", "18", "19"}, 0},  // エルボ
    {{"15"}, 1},                          // 内直エルボ
    {{"16"}, 2},                          // 内直外角エルボ
    {{"41"}, 3},                          // Ｓ管
    {{"42"}, 4},                          // タイコ
    {{"31", "32"}, 5},                    // ホッパー
    {{"72", "73"}, 6},                    // ハリマキ
    {{"74", "76", "77", "78", "79"}, 7},  // Ｔ管 (a 75 takes the default)
    {{"E1"}, 8},                          // クロス管
};
constexpr int16_t ChokuSun_Default = 30;

}  // namespace

const Item_Rules& Inp_Shape_Rules() { return Family_Rows_Of(Inp_Shape).mrx4_item; }

// Written as a negated range so that NaN is refused too. The bounds reach half a unit out because
// CInt rounds halves to even: -32768.5 becomes -32768 and fits, while 32767.5 becomes 32768,
// overflows and is turned into Transfer_Stop by the catch.
int16_t Int16_Of(double value, const char* what) {
  if (!(value >= -32768.5 && value <= 32767.5)) throw Transfer_Stop(std::string(what) + " " + vb::CStr(value) + " は 16 ビットに入りません");
  try {
    return vb::CInt(value);
  } catch (const vb::RuntimeError&) {
    throw Transfer_Stop(std::string(what) + " " + vb::CStr(value) + " は 16 ビットに入りません");
  }
}

// Methods not named here keep their number as the kind. Two depend on the code: method 6 stays 6
// on code 31 but becomes 1 elsewhere, and so gets a straight length; method 5 stays 5 only on code
// 71.
void Inp_SetuKind_Set() {
  for (int i = 1; i <= 4; ++i) {
    const int16_t k = Inp_Koho[i];
    int16_t kind = k;
    if (k == 3 || k == 4 || k == 7 || k == 8 || k == 9) kind = 2;
    if (k == 5) kind = Inp_Code == "71" ? 5 : 2;
    if (k == 6) kind = Inp_Code == "31" ? 6 : 1;
    Inp_SetuKind[i] = kind;
  }
}

void Inp_ChokuSun_Set() {
  Inp_ChokuSun = {};
  int16_t length = ChokuSun_Default;
  for (const ChokuSun_Row& row : ChokuSun_Rows)
    if (Code_In(row.codes)) {
      length = ChokuSun_Tbl[row.element];
      break;
    }
  // A straight element given by the shape's family overrides the one found by code; a negative one
  // means the family has none.
  const int8_t own = Inp_Shape_Rules().straight_element;
  if (own >= 0) length = ChokuSun_Tbl[static_cast<std::size_t>(own)];
  // Sides of another kind keep the 0 set above.
  for (int i = 1; i <= 4; ++i)
    if (Inp_SetuKind[i] == 1) Inp_ChokuSun[i] = length;
}

void Inp_TumaBun_Set() {
  // Cleared first, so a code without a branch ends with zeros and nothing remains from the
  // previous item. Code 61 sets joint values only and keeps size 0.
  TumaBun_Size = 0;
  TumaBun_Tunagi = {};
  if (Code_In({"11", "13", "16"})) {
    TumaBun_Size = TumaBun_Tbl[0];
    TumaBun_Tunagi = {0, TumaBun_Tbl[4], TumaBun_Tbl[5]};
  } else if (Code_In({"27", "A1"})) {
    TumaBun_Size = TumaBun_Tbl[1];
  } else if (Code_In({"23", "24", "25"})) {
    TumaBun_Size = TumaBun_Tbl[2];
    TumaBun_Tunagi = {0, TumaBun_Tbl[8], TumaBun_Tbl[9]};
  } else if (Inp_Code == "32") {
    TumaBun_Size = TumaBun_Tbl[3];
    TumaBun_Tunagi = {0, TumaBun_Tbl[10], TumaBun_Tbl[11]};
  } else if (Inp_Code == "61") {
    TumaBun_Tunagi = {0, TumaBun_Tbl[21], TumaBun_Tbl[22]};
  }
}

void Inp_SpotSiro_Set() {
  const int8_t element = Inp_Shape_Rules().spot_element;
  Spot_Siro = element >= 0 ? TumaBun_Tbl[static_cast<std::size_t>(element)] : 0;
}

int16_t Inp_LargerI2(int16_t a, int16_t b) { return b > a ? b : a; }

// The steel size id is the index: ids 3 and 4 both give 40. Id 0 is valid and gives width 0,
// unlike an id outside 0 to 8.
std::optional<int16_t> Angle_Width(int32_t steel_size_id) {
  static constexpr int16_t widths[] = {0, 25, 30, 40, 40, 50, 50, 65, 75};
  if (steel_size_id < 0 || steel_size_id > 8) return std::nullopt;
  return widths[steel_size_id];
}

std::optional<int16_t> Inp_EndSiro_Get(int16_t n) {
  if (n < 1 || n > 4) return std::nullopt;
  const int16_t k = Inp_Koho[n];
  if (k == 2 || k == 3 || k == 9) {
    const std::optional<int32_t> s = Row_Id(std::to_string(n) + "鋼材ｻｲｽﾞID");
    if (!s) return std::nullopt;
    // No steel means no margin at all, so the plate and seam additions below are skipped.
    if (*s == 0) return int16_t{0};
    const std::optional<int16_t> width = Angle_Width(*s);
    if (!width) return std::nullopt;
    const std::optional<int32_t> seam = Row_Id("ﾊｾﾞＩＤ");
    const int seam_plus = seam && (*seam == 3 || *seam == 4) ? 1 : 0;
    // With size id 3, a plate addition of 2 and seam id 4 this gives 40 + 2 + 1 = 43. An unknown
    // plate thickness adds nothing.
    return static_cast<int16_t>(*width + Inp_FGPlus_Get().value_or(0) + seam_plus);
  }
  if (k == 4) return ChokuSun_Tbl[18];
  if (k == 7) return ChokuSun_Tbl[19];
  if (k == 8) return ChokuSun_Tbl[20];
  return std::nullopt;
}

std::optional<int16_t> Inp_FGPlus_Get() {
  const std::optional<int32_t> t = Row_Id("板厚ＩＤ1");
  if (!t || *t < 1 || *t > 7) return std::nullopt;
  // Thickness ids 1 to 7 are elements 11 to 17, directly before the fixed margins at 18 to 20.
  return ChokuSun_Tbl[static_cast<std::size_t>(10 + *t)];
}

std::optional<int16_t> Inp_BunAngle_Get() {
  const std::optional<int32_t> s = Row_Id("分割鋼材ｻｲｽﾞ1");
  return s ? Angle_Width(*s) : std::nullopt;
}

// Both outputs keep the caller's values when the family has no closing plate or the code has no
// column, so they must be set beforehand. kaesi is written for Kyoita alone. Code '4' on Kyoita
// reads Fukasi_Tbl(1, 3).
void Inp_Heishiban_Fukasi(char& thickness_code, int16_t& fukasi, int16_t& kaesi) {
  const Closing_Depth closing = Inp_Shape_Rules().closing;
  if (closing == Closing_Depth::None) return;
  const bool kyoita = closing == Closing_Depth::Kyoita;
  int column = 0;
  switch (thickness_code) {
    case '2': column = 1; break;
    case '3': column = 2; break;
    case '4': column = 3; break;
    case '5': column = 4; break;
    case '6': column = 5; break;
    case '7': column = 7; break;
    default: return;  // no column: the plate keeps what it had
  }
  fukasi = Fukasi_Tbl(kyoita ? 1 : 2, column);
  if (kyoita) kaesi = Fukasi_Tbl(3, 1);
}

}  // namespace mrx6::mrx4
