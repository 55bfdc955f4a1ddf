/*
 * Fills the opening slots of the current Inpfile.ent record and builds the bytes of each record
 * for the file. HoleEnt_Set picks the table entry for Inp_Code and walks the opening rows, handing
 * each row of the item to HoleEnt_Write. That looks for the first matching rule, the shape's own
 * before the code's, which gives face, position and size order; the round-opening rule follows and
 * HoleEnt_Store writes the slot. Inp_Code, the shape, Inp_RecNo and the corrections must be set
 * before the call, as they are read from shared state.
 */
#include "mrx6/transfers/hole_file.h"

#include <span>
#include <string_view>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/files/record_bytes.h"
#include "platform/text/vb_number.h"

namespace mrx6::mrx4 {

std::array<HoleEnt_Rec, MRX4_Max_Rec + 1> HoleEnt_Ary;

namespace {

using namespace hole_at;

enum class Sizes { Straight, Crosswise, Zero };  // Zero: all five values stay 0
// The rows member only refers to its elements. They last as long as the static table below; a list
// taken from a temporary Hole_Code would dangle.
struct Hole_Code {
  const char* code;
  std::initializer_list<Hole_Row> rows;
  Sizes otherwise;  // a row none of them takes: face, X and Y 0 and these sizes
};

// The rows every shape of a code takes. Codes 32, B3, B4 and B7 have none of their own: the shapes sent
// under them (the paddle, the louvre chamber, the straight ducts, the plates) name theirs in their
// descriptor rows.
const Hole_Code Hole_Codes[] = {
    {"71",
     {{0, {1, 2}, Keep_Face, X2, Y2_S, S},
      {0, {3, 4}, Keep_Face, X2, Y2_W, S},
      {1, {1, 2}, Keep_Face, X, Y_S, S},
      {1, {3}, 4, X2, Y2_W, S},
      {1, {4}, 3, X2, Y2_W, S}},
     Sizes::Straight},
    {"32", {}, Sizes::Zero},
    {"83",
     {{Any_Flag, {1, 2}, Keep_Face, X_S, Y_S, S},
      {Any_Flag, {3}, 5, X2, Y2_W, S},
      {Any_Flag, {4}, 3, X2, Y2_W, S},
      {Any_Flag, {5}, 6, X2, Y2_W, S},
      {Any_Flag, {6}, 4, X2, Y2_W, S}},
     Sizes::Straight},
    {"B6",
     {{Any_Flag, {1}, 1, X_S, Y_S, S},
      {Any_Flag, {2}, 3, X2, Y2_W, S},
      {Any_Flag, {3}, 5, X2, Y2_W, S},
      {Any_Flag, {4}, 4, X2, Y2_W, S},
      {Any_Flag, {5}, 2, X2, Y2_W, S}},
     Sizes::Straight},
    {"81", {{Any_Flag, {1}, 1, X_W, Y, S}, {Any_Flag, {2}, 2, X2_S, Y2_S, S}}, Sizes::Straight},
    {"B2", {{Any_Flag, {1}, 1, Y, X2_S, C}}, Sizes::Crosswise},
    {"B3", {}, Sizes::Straight},
    {"B4", {}, Sizes::Straight},
    {"B7", {}, Sizes::Straight},
    {"C2",
     {{Any_Flag, {1}, 1, X2, Y2_F1, S},
      {Any_Flag, {2, 6}, Keep_Face, X2, Y2, S},
      {Any_Flag, {3}, 3, Y, X2, C},
      {Any_Flag, {4}, 5, Y2, X, C},
      {Any_Flag, {5}, 4, X2, Y2, S}},
     Sizes::Zero},
    {"C3",
     {{Any_Flag, {1, 2, 6, 7}, Keep_Face, X2, Y2, S},
      {Any_Flag, {3}, 3, Y, X2, C},
      {Any_Flag, {4}, 5, Y2, X, C},
      {Any_Flag, {5}, 4, X2, Y2, S}},
     Sizes::Zero},
    {"C4",
     {{Any_Flag, {1, 2}, Keep_Face, X2, Y2_F1, S},
      {Any_Flag, {3}, 3, Y, X2, C},
      {Any_Flag, {4}, 5, Y2, X, C},
      {Any_Flag, {5}, 4, X2, Y2, S},
      {Any_Flag, {6}, 6, X2, Y2, S}},
     Sizes::Zero},
};

// A number of the current opening row; a missing one stops the run.
double Row_Value(const char* column) {
  const db::Field f = Tensou_Kaikou_Rs[column];
  if (f.IsNull()) throw Transfer_Stop(std::string("開口の ") + column + " がありません");
  return f.AsDouble();
}

double Coord_Value(const Hole_Coord& c) {
  // The sign applies to the column alone, not to the corrections added after it.
  double v = c.sign * Row_Value(c.column);
  // Halves stay unrounded until the caller's Int16_Of rounds the sum, half to even: 50 + 2.5 gives
  // 52 and 41 + 2.5 gives 44.
  if (c.half_s) v += Hosei_S[1] / 2.0;
  if (c.half_w) v += Hosei_W[1] / 2.0;
  if (c.depth) v += Heisi_Fukasi;
  // With both columns their difference is taken off: 20 less (500 - 100) gives -380.
  if (c.less != nullptr) v -= c.more != nullptr ? Row_Value(c.less) - Row_Value(c.more) : Row_Value(c.less);
  return v;
}

bool Row_Takes(const Hole_Row& row, int16_t flag, int16_t f) {
  if (row.flag != Any_Flag && row.flag != flag) return false;
  // A first face of 0 means that the rule takes any face; later zeros are padding, which the loop
  // skips so that an opening on face 0 cannot match them.
  if (row.faces[0] == 0) return true;
  for (int16_t face : row.faces)
    if (face != 0 && face == f) return true;
  return false;
}

void Sizes_Of(Sizes sizes, int16_t& w, int16_t& h) {
  // Returns before reading the size columns, so the caller's zeros stay and a missing size does
  // not stop the run here.
  if (sizes == Sizes::Zero) return;
  const int16_t across = Int16_Of(Row_Value("Ｗ（φ）ｻｲｽﾞ"), "開口の Ｗ（φ）ｻｲｽﾞ");
  const int16_t high = Int16_Of(Row_Value("Ｈｻｲｽﾞ"), "開口の Ｈｻｲｽﾞ");
  // For a row of 150 by 100, Straight gives w 150 and h 100, Crosswise w 100 and h 150.
  w = sizes == Sizes::Straight ? across : high;
  h = sizes == Sizes::Straight ? high : across;
}

// The opening writer of the code: the current row into slot `slot`.
void HoleEnt_Write(const Hole_Code& code, int16_t slot, int16_t flag) {
  const int16_t f = Int16_Of(Row_Value("開口面"), "開口面");
  int16_t face = 0, x = 0, y = 0, w = 0, h = 0;
  Sizes sizes = code.otherwise;
  // The shape's own rows under this code first, then the code's.
  const Shape_Holes& own = Inp_Shape_Rules().holes;
  // Under any other code the shape's own rows are passed over: 短管 has rows for code 32, but under
  // B7 it gets that code's default.
  const std::span<const Hole_Row> own_rows =
      own.code != nullptr && Inp_Code == own.code ? own.rows : std::span<const Hole_Row>{};
  // Applies a matching rule to the locals above and reports the match. Both loops stop at the
  // first match, since a later one would overwrite the result.
  const auto take = [&](const Hole_Row& row) {
    if (!Row_Takes(row, flag, f)) return false;
    sizes = row.crosswise ? Sizes::Crosswise : Sizes::Straight;
    // A No_Face rule still decides the size order, but leaves face, X and Y at 0.
    if (row.face != No_Face) {
      face = row.face == Keep_Face ? f : row.face;
      x = Int16_Of(Coord_Value(row.x), "開口の X");
      y = Int16_Of(Coord_Value(row.y), "開口の Y");
    }
    return true;
  };
  bool taken = false;
  for (const Hole_Row& row : own_rows)
    if ((taken = take(row))) break;
  if (!taken)
    for (const Hole_Row& row : code.rows)
      if (take(row)) break;
  Sizes_Of(sizes, w, h);
  // Must come after Sizes_Of: a round opening of 120 by 80 under a crosswise rule has 80, 120 by
  // now and gets 120, 80 back; under Zero it gets its sizes only here.
  HoleEnt_MaruSize(w, h);
  HoleEnt_Store(slot, face, x, y, w, h);
}

}  // namespace

std::string HoleEnt_Rec::Image() const {
  vb::RecordWriter w;
  // 20 slots of six 2-byte values make 240 bytes; the 16 filled below bring the record to 256.
  for (int s = 1; s <= HoleEnt_Slots; ++s) {
    const HoleEnt_Slot& v = Slot[static_cast<std::size_t>(s)];
    w.Int16(v.Face).Int16(v.Kind).Int16(v.X).Int16(v.Y).Int16(v.W).Int16(v.H);
  }
  w.Fill(16);
  return std::move(w).Take();
}

void HoleEnt_MaruSize(int16_t& w, int16_t& h) {
  if (Int16_Of(Row_Value("開口形状ID"), "開口形状ID") != 2) return;
  w = Int16_Of(Row_Value("Ｗ（φ）ｻｲｽﾞ"), "開口の Ｗ（φ）ｻｲｽﾞ");
  h = Int16_Of(Row_Value("Ｈｻｲｽﾞ"), "開口の Ｈｻｲｽﾞ");
}

void HoleEnt_Store(int16_t slot, int16_t face, int16_t x, int16_t y, int16_t w, int16_t h) {
  // A record or slot number outside the arrays throws from at() instead of writing past them.
  HoleEnt_Rec& rec = HoleEnt_Ary.at(static_cast<std::size_t>(Inp_RecNo));
  rec.Slot.at(static_cast<std::size_t>(slot)) = {face, Int16_Of(Row_Value("開口形状ID"), "開口形状ID"), x, y, w, h};
}

void HoleEnt_Set(double item_id, int16_t flag) {
  // Stays null for a code without an entry; the item's rows are then counted, and can still exceed
  // the limit, but nothing is stored.
  const Hole_Code* code = nullptr;
  for (const Hole_Code& c : Hole_Codes)
    if (Inp_Code == c.code) code = &c;
  // Returning here leaves the record's slots as they were; slots beyond the item's last row are
  // not cleared either.
  if (!Tensou_Kaikou_Rs.IsOpen() || Tensou_Kaikou_Rs.RecordCount() == 0) return;
  int16_t slot = 1;
  for (Tensou_Kaikou_Rs.MoveFirst(); !Tensou_Kaikou_Rs.Eof(); Tensou_Kaikou_Rs.MoveNext()) {
    // Compared as doubles, so an id such as 40000 is not cut to 16 bits. Rows of other items use
    // up no slot.
    if (Tensou_Kaikou_Rs["入力ＩＤ"].AsDouble(0) != item_id) continue;
    // Tested before the write, so the 21st row stops the run with the first 20 already stored.
    if (slot > HoleEnt_Slots)
      throw Transfer_Stop("開口が " + std::to_string(HoleEnt_Slots) + " 個を超えています (1 レコード 20 個まで)");
    if (code != nullptr) HoleEnt_Write(*code, slot, flag);
    ++slot;
  }
}

void Reset_Hole_File_State() { HoleEnt_Ary.fill(HoleEnt_Rec()); }

}  // namespace mrx6::mrx4
