#include "mrx6/transfers/hole_file.h"

#include <string_view>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/files/record_bytes.h"
#include "platform/text/vb_number.h"

namespace mrx6::mrx4 {

std::array<HoleEnt_Rec, MRX4_Max_Rec + 1> HoleEnt_Ary;

namespace {

// A coordinate of a slot: a coordinate of the row, its sign, and what is added to it.
enum class Src { X, Y, X2, Y2 };
enum class Add { None, Half_S, Half_W, Fukasi, Minus_F1, Minus_L1_S2 };
struct Coord {
  Src src;
  int sign = 1;
  Add add = Add::None;
};
enum class Sizes { Straight, Crosswise, Zero };  // Zero: all five values stay 0
constexpr int16_t Keep_Face = 0;   // the row's face number
constexpr int16_t No_Face = -1;    // face, X and Y stay 0; the sizes follow the row's rule
constexpr int16_t Any_Flag = -1;

struct Hole_Row {
  int16_t flag;
  std::array<const char*, 2> shapes;  // {nullptr, nullptr}: any shape
  std::array<int16_t, 4> faces;       // the 開口面 values of the row (0 ends the list); {0}: any face
  int16_t face;
  Coord x, y;
  Sizes sizes;
};
struct Hole_Code {
  const char* code;
  std::initializer_list<Hole_Row> rows;
  Sizes otherwise;  // a row none of them takes: face, X and Y 0 and these sizes
};

constexpr std::array<const char*, 2> Any{nullptr, nullptr};
constexpr std::array<const char*, 2> Hagoita{"ﾊｺﾞｲﾀ", nullptr};
constexpr std::array<const char*, 2> Garari{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", nullptr};
constexpr std::array<const char*, 2> Tankan{"短管", "定尺"};
constexpr std::array<const char*, 2> Kiriita{"切板_角", nullptr};
constexpr std::array<const char*, 2> HeisiFG{"閉止板FG", nullptr};
constexpr std::array<const char*, 2> KiriMaru{"切板_丸", nullptr};
constexpr std::array<const char*, 2> HeisiKyo{"閉止板共板", nullptr};

constexpr Coord X{Src::X}, Y{Src::Y}, X2{Src::X2}, Y2{Src::Y2};
constexpr Coord Neg_X{Src::X, -1}, Neg_X2{Src::X2, -1};
constexpr Coord X_S{Src::X, 1, Add::Half_S}, Y_S{Src::Y, 1, Add::Half_S}, X2_S{Src::X2, 1, Add::Half_S},
    Y2_S{Src::Y2, 1, Add::Half_S}, X_W{Src::X, 1, Add::Half_W}, X2_W{Src::X2, 1, Add::Half_W},
    Y2_W{Src::Y2, 1, Add::Half_W};
constexpr Coord X2_F{Src::X2, 1, Add::Fukasi}, Y2_F{Src::Y2, 1, Add::Fukasi}, Y2_F1{Src::Y2, 1, Add::Minus_F1},
    Y_L1S2{Src::Y, 1, Add::Minus_L1_S2};
constexpr auto S = Sizes::Straight;
constexpr auto C = Sizes::Crosswise;

const Hole_Code Hole_Codes[] = {
    {"71",
     {{0, Any, {1, 2}, Keep_Face, X2, Y2_S, S},
      {0, Any, {3, 4}, Keep_Face, X2, Y2_W, S},
      {1, Any, {1, 2}, Keep_Face, X, Y_S, S},
      {1, Any, {3}, 4, X2, Y2_W, S},
      {1, Any, {4}, 3, X2, Y2_W, S}},
     S},
    {"32",
     {{Any_Flag, Hagoita, {1}, 1, Y_L1S2, X2_S, C},
      {Any_Flag, Hagoita, {2}, 2, Y2, X_S, C},
      {Any_Flag, Hagoita, {}, No_Face, X, Y, C},
      {Any_Flag, Garari, {1}, 5, Y2, X2_W, C},
      {Any_Flag, Garari, {}, No_Face, X, Y, C},
      {0, Tankan, {1}, 1, Neg_X2, Y_S, S},
      {0, Tankan, {2}, 2, X, Y_S, S},
      {0, Tankan, {3}, 4, Neg_X, Y2_W, S},
      {0, Tankan, {4}, 3, X2, Y2_W, S},
      {1, Tankan, {1}, 1, Neg_X, Y2_S, S},
      {1, Tankan, {2}, 2, X2, Y2_S, S},
      {1, Tankan, {3}, 3, X2, Y2_W, S},
      {1, Tankan, {4}, 4, Neg_X, Y2_W, S},
      {Any_Flag, Tankan, {}, No_Face, X, Y, S}},
     Sizes::Zero},
    {"83",
     {{Any_Flag, Any, {1, 2}, Keep_Face, X_S, Y_S, S},
      {Any_Flag, Any, {3}, 5, X2, Y2_W, S},
      {Any_Flag, Any, {4}, 3, X2, Y2_W, S},
      {Any_Flag, Any, {5}, 6, X2, Y2_W, S},
      {Any_Flag, Any, {6}, 4, X2, Y2_W, S}},
     S},
    {"B6",
     {{Any_Flag, Any, {1}, 1, X_S, Y_S, S},
      {Any_Flag, Any, {2}, 3, X2, Y2_W, S},
      {Any_Flag, Any, {3}, 5, X2, Y2_W, S},
      {Any_Flag, Any, {4}, 4, X2, Y2_W, S},
      {Any_Flag, Any, {5}, 2, X2, Y2_W, S}},
     S},
    {"81", {{Any_Flag, Any, {1}, 1, X_W, Y, S}, {Any_Flag, Any, {2}, 2, X2_S, Y2_S, S}}, S},
    {"B2", {{Any_Flag, Any, {1}, 1, Y, X2_S, C}}, C},
    {"B3",
     {{Any_Flag, Kiriita, {}, Keep_Face, X2, Y2, S}, {Any_Flag, HeisiFG, {}, Keep_Face, X2_F, Y2_F, S}},
     S},
    {"B4", {{Any_Flag, KiriMaru, {}, Keep_Face, X2, Y2, S}}, S},
    {"B7", {{Any_Flag, HeisiKyo, {}, Keep_Face, X2_F, Y2_F, S}}, S},
    {"C2",
     {{Any_Flag, Any, {1}, 1, X2, Y2_F1, S},
      {Any_Flag, Any, {2, 6}, Keep_Face, X2, Y2, S},
      {Any_Flag, Any, {3}, 3, Y, X2, C},
      {Any_Flag, Any, {4}, 5, Y2, X, C},
      {Any_Flag, Any, {5}, 4, X2, Y2, S}},
     Sizes::Zero},
    {"C3",
     {{Any_Flag, Any, {1, 2, 6, 7}, Keep_Face, X2, Y2, S},
      {Any_Flag, Any, {3}, 3, Y, X2, C},
      {Any_Flag, Any, {4}, 5, Y2, X, C},
      {Any_Flag, Any, {5}, 4, X2, Y2, S}},
     Sizes::Zero},
    {"C4",
     {{Any_Flag, Any, {1, 2}, Keep_Face, X2, Y2_F1, S},
      {Any_Flag, Any, {3}, 3, Y, X2, C},
      {Any_Flag, Any, {4}, 5, Y2, X, C},
      {Any_Flag, Any, {5}, 4, X2, Y2, S},
      {Any_Flag, Any, {6}, 6, X2, Y2, S}},
     Sizes::Zero},
};

// A number of the current opening row; a missing one stops the run.
double Row_Value(const char* column) {
  const db::Field f = Tensou_Kaikou_Rs[column];
  if (f.IsNull()) throw Transfer_Stop(std::string("開口の ") + column + " がありません");
  return f.AsDouble();
}

double Coord_Value(const Coord& c) {
  static constexpr const char* columns[] = {"開口座標Ｘ", "開口座標Ｙ", "開口座標Ｘ2", "開口座標Ｙ2"};
  double v = c.sign * Row_Value(columns[static_cast<int>(c.src)]);
  switch (c.add) {
    case Add::None: break;
    case Add::Half_S: v += Hosei_S[1] / 2.0; break;
    case Add::Half_W: v += Hosei_W[1] / 2.0; break;
    case Add::Fukasi: v += Heisi_Fukasi; break;
    case Add::Minus_F1: v -= Row_Value("F1"); break;
    case Add::Minus_L1_S2: v -= Row_Value("L1") - Row_Value("S2"); break;
  }
  return v;
}

bool Row_Takes(const Hole_Row& row, int16_t flag, int16_t f) {
  if (row.flag != Any_Flag && row.flag != flag) return false;
  if (row.shapes[0] != nullptr && Inp_Shape != row.shapes[0] && (row.shapes[1] == nullptr || Inp_Shape != row.shapes[1]))
    return false;
  if (row.faces[0] == 0) return true;
  for (int16_t face : row.faces)
    if (face != 0 && face == f) return true;
  return false;
}

void Sizes_Of(Sizes sizes, int16_t& w, int16_t& h) {
  if (sizes == Sizes::Zero) return;
  const int16_t across = Int16_Of(Row_Value("Ｗ（φ）ｻｲｽﾞ"), "開口の Ｗ（φ）ｻｲｽﾞ");
  const int16_t high = Int16_Of(Row_Value("Ｈｻｲｽﾞ"), "開口の Ｈｻｲｽﾞ");
  w = sizes == Sizes::Straight ? across : high;
  h = sizes == Sizes::Straight ? high : across;
}

// The opening writer of the code: the current row into slot `slot`.
void HoleEnt_Write(const Hole_Code& code, int16_t slot, int16_t flag) {
  const int16_t f = Int16_Of(Row_Value("開口面"), "開口面");
  int16_t face = 0, x = 0, y = 0, w = 0, h = 0;
  Sizes sizes = code.otherwise;
  for (const Hole_Row& row : code.rows) {
    if (!Row_Takes(row, flag, f)) continue;
    sizes = row.sizes;
    if (row.face != No_Face) {
      face = row.face == Keep_Face ? f : row.face;
      x = Int16_Of(Coord_Value(row.x), "開口の X");
      y = Int16_Of(Coord_Value(row.y), "開口の Y");
    }
    break;
  }
  Sizes_Of(sizes, w, h);
  HoleEnt_MaruSize(w, h);
  HoleEnt_Store(slot, face, x, y, w, h);
}

}  // namespace

std::string HoleEnt_Rec::Image() const {
  vb::RecordWriter w;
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
  HoleEnt_Rec& rec = HoleEnt_Ary.at(static_cast<std::size_t>(Inp_RecNo));
  rec.Slot.at(static_cast<std::size_t>(slot)) = {face, Int16_Of(Row_Value("開口形状ID"), "開口形状ID"), x, y, w, h};
}

void HoleEnt_Set(double item_id, int16_t flag) {
  const Hole_Code* code = nullptr;
  for (const Hole_Code& c : Hole_Codes)
    if (Inp_Code == c.code) code = &c;
  if (!Tensou_Kaikou_Rs.IsOpen() || Tensou_Kaikou_Rs.RecordCount() == 0) return;
  int16_t slot = 1;
  for (Tensou_Kaikou_Rs.MoveFirst(); !Tensou_Kaikou_Rs.Eof(); Tensou_Kaikou_Rs.MoveNext()) {
    if (Tensou_Kaikou_Rs["入力ＩＤ"].AsDouble(0) != item_id) continue;
    if (slot > HoleEnt_Slots)
      throw Transfer_Stop("開口が " + std::to_string(HoleEnt_Slots) + " 個を超えています (1 レコード 20 個まで)");
    if (code != nullptr) HoleEnt_Write(*code, slot, flag);
    ++slot;
  }
}

void Reset_Hole_File_State() { HoleEnt_Ary.fill(HoleEnt_Rec()); }

}  // namespace mrx6::mrx4
