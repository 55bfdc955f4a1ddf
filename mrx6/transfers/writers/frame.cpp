/*
 * Supplies the steps that the record writers share: starting a record, reading the current item
 * row, deriving common values and laying out the body. Kaku_Rec_Start runs first, because it sets
 * the shared Inp_Code that Body_Put quotes in its errors. Row builders such as I16 and Mbf only
 * describe a field, and nothing reaches the record until Body_Put walks the table. The derived
 * values read shared run state (Inp_SetuKind, Inp_Koho, Inp_ChokuSun), so that must be filled for
 * the current item beforehand.
 */
#include "mrx6/transfers/writers/frame.h"

#include <optional>
#include <string>
#include <utility>

#include "mrx6/transfers/hole_file.h"
#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/text/vb_number.h"

namespace mrx6::mrx4 {

namespace {

constexpr int Body_Start = 16;
constexpr int Body_End = 88;  // offsets 88-255 are the closing area, never assigned

// Keeps Null apart from zero: Col turns the empty result into a stop, while the comparisons turn
// it into false.
std::optional<double> Col_Value(const char* column) {
  const db::Field f = Tensou_Kaku_Rs[column];
  if (f.IsNull()) return std::nullopt;
  return f.AsDouble();
}

// Fixed-size types ignore the width stored in the row. Text and NUL rows supply their own, which
// is why Body_Put also rejects a width of zero or less.
int Width_Of_Type(Body_Field::Type type, int width) {
  switch (type) {
    case Body_Field::Type::Int16:
    case Body_Field::Type::Chars2: return 2;
    case Body_Field::Type::MBF: return 4;
    default: return width;
  }
}

}  // namespace

Body_Field I16(int offset, std::string what, double value) {
  return {offset, Body_Field::Type::Int16, 2, std::move(what), value, {}};
}
Body_Field Txt(int offset, int width, std::string text) {
  return {offset, Body_Field::Type::Text, width, {}, 0, std::move(text)};
}
Body_Field Chr2(int offset, int16_t value) { return {offset, Body_Field::Type::Chars2, 2, {}, static_cast<double>(value), {}}; }
Body_Field Mbf(int offset, double value) { return {offset, Body_Field::Type::MBF, 4, {}, value, {}}; }
Body_Field Nul(int offset, int width) { return {offset, Body_Field::Type::NUL, width, {}, 0, {}}; }

void Body_Put(Inp_Rec& rec, std::initializer_list<Body_Field> rows) {
  // The offset the next row must have. Nul(16, 4) moves it to 20, so I16(20, ...) passes, while a
  // row at 18 (overlap) or 22 (gap) throws.
  int next = Body_Start;
  for (const Body_Field& f : rows) {
    const int width = Width_Of_Type(f.type, f.width);
    if (f.offset != next || width <= 0)
      throw helmcam::Error("MRX4 code " + Inp_Code + ": the body field at " + std::to_string(f.offset) + " does not follow " +
                           std::to_string(next));
    switch (f.type) {
      // The offset joins the name because one column can fill several fields: code 34 has both "W1
      // (20)" and "W1 (30)".
      case Body_Field::Type::Int16: rec.Int16(f.offset, Int16_Of(f.number, (f.what + " (" + std::to_string(f.offset) + ")").c_str())); break;
      case Body_Field::Type::Chars2: rec.Int16(f.offset, static_cast<int16_t>(f.number)); break;
      case Body_Field::Type::Text: rec.Text(f.offset, f.width, f.text); break;
      case Body_Field::Type::MBF: rec.Single(f.offset, static_cast<float>(f.number)); break;
      case Body_Field::Type::NUL: break;
    }
    next = f.offset + width;
  }
  if (next != Body_End) throw helmcam::Error("MRX4 code " + Inp_Code + ": the body ends at " + std::to_string(next));
}

double Col(const char* column) {
  const std::optional<double> v = Col_Value(column);
  if (!v) throw Transfer_Stop(std::string(column) + " がありません");
  return *v;
}

double Col(const std::string& column) { return Col(column.c_str()); }

bool Col_Is(const char* column, double value) {
  const std::optional<double> v = Col_Value(column);
  return v && *v == value;
}

// Not the negation of Col_Is: for a Null column both return false.
bool Col_Not(const char* column, double value) {
  const std::optional<double> v = Col_Value(column);
  return v && *v != value;
}

bool Col_Above(const char* column, double value) {
  const std::optional<double> v = Col_Value(column);
  return v && *v > value;
}

int32_t Long_Of(double value, const char* what) {
  try {
    return vb::CLng(value);
  } catch (const vb::RuntimeError&) {
    throw Transfer_Stop(std::string(what) + " " + vb::CStr(value) + " は 32 ビットに入りません");
  }
}

std::string Int_Text(int32_t value) { return std::to_string(value); }

std::string Col_Int_Text(const char* column) { return Int_Text(Long_Of(Col(column), column)); }

Inp_Rec Kaku_Rec_Start(std::string_view code, std::string_view label) {
  if (Inp_RecNo < 1 || Inp_RecNo > MRX4_Max_Rec)
    throw Transfer_Stop("レコード番号 " + std::to_string(Inp_RecNo) + " は 1～151 の範囲にありません");
  // Stays the writer's own code even if offsets 8-9 are overwritten later, as the B3 writer does
  // with "82".
  Inp_Code = std::string(code);
  Inp_Rec rec;
  MRX変換_Head(rec, 1);
  rec.Text(8, 2, Inp_Code);
  ListEnt_Label(label);
  return rec;
}

void Flag(Inp_Rec& rec, int offset, bool on) {
  if (on) rec.Bytes.at(static_cast<std::size_t>(offset)) = '1';
}

void End_Letter(Inp_Rec& rec, char letter) { rec.Bytes[11] = letter; }

// 入力ＩＤ is read only once the flag is known to be True, so a Null there cannot stop an item without
// openings.
void Openings_Put(int16_t reversal) {
  if (!Tensou_Kaku_Rs["開口ﾌﾗｸﾞ"].AsBool(false)) return;
  HoleEnt_Set(Col("入力ＩＤ"), reversal);
}

std::string End_Pair() { return Int_Text(Inp_SetuKind[1]) + Int_Text(Inp_SetuKind[2]); }
std::string End_Pair_Reversed() { return Int_Text(Inp_SetuKind[2]) + Int_Text(Inp_SetuKind[1]); }

int16_t Straight_Of(const Item_End& end) { return Inp_ChokuSun.at(static_cast<std::size_t>(end.e)); }

// The column is converted before the comparison, so a Null or a value beyond 16 bits stops the run
// even where the setting would win.
int16_t Larger_Col(const std::string& column, int16_t setting) {
  return Inp_LargerI2(Int16_Of(Col(column), column.c_str()), setting);
}

// Only the column that applies is read, so a Null in the other one does no harm. Unswapped with
// 向きID 2, a 天板UP（1） of 20 gives -20.
double Plate_Rise(bool swapped) {
  const bool up = Col_Is("向きID", 1);
  if (!swapped) return up ? Col("地板UP（1）") : -Col("天板UP（1）");
  return up ? Col("天板UP（1）") : -Col("地板UP（1）");
}

// The whole text is compared, so method 18 gives "a18" and does not match.
bool Butt_Swapped(char letter, int end) {
  const std::string s = std::string(1, letter) + Int_Text(Inp_Koho.at(static_cast<std::size_t>(end)));
  return s == "a8" || s == "a9";
}

char Pair_Letter(const std::string& pair) {
  if (pair == "22") return 'a';
  if (pair == "21") return 'h';
  if (pair == "12") return 'H';
  return 't';
}

int16_t End_Siro(int16_t e) { return Inp_EndSiro_Get(e).value_or(0); }

// The setting counts once even when both ends are butt joints: with a setting of 12 the result is
// 12, not 24.
int16_t Port_Siro() {
  auto butt = [](int16_t k) { return k == 8 || k == 9; };
  return butt(Inp_Koho[1]) || butt(Inp_Koho[2]) ? SetuKuti_Tbl[3] : int16_t{0};
}

// Index 1 is the same thickness class that Kaku_Rec_Start passes to the head. The sum is not
// rounded here; that happens when the field is converted.
double Width_Of(const char* column) { return Col(column) + Hosei_S[1]; }
double Height_Of(const char* column) { return Col(column) + Hosei_W[1]; }

}  // namespace mrx6::mrx4
