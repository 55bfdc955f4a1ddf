#include "mrx6/development/core/streams.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/mirror.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

Tenkai_List Outline_List{};
double Outline_Cnt = 0;
Tenkai_List Kei_List{};
double Kei_Cnt = 0;
Tenkai_List Rib_List{};
double Rib_Cnt = 0;
Tenkai_List Ori_List{};
double Ori_Cnt = 0;

Tenkai_Kind_Rec Kind_Now{};
Tenkai_Marking_Rec Marking_Now{};
Tenkai_Report_Rec Report_Now{};
Tenkai_Order_Rec Order_Now{};

Tenkai_Item_Stream Item_Zahyou, Item_Kei, Item_Rib, Item_Ori;
std::array<double, Tenkai_Part_Slots> Item_Zahyou_Last{}, Item_Rib_Last{}, Item_Ori_Last{};
std::array<Tenkai_Kind_Rec, Tenkai_Part_Slots> Item_Kind{};
std::array<Tenkai_Marking_Rec, Tenkai_Part_Slots> Item_Marking{};
std::array<Tenkai_Report_Rec, Tenkai_Part_Slots> Item_Report{};
std::array<Tenkai_Order_Rec, Tenkai_Part_Slots> Item_Order{};

std::array<int16_t, 2> Part_Count{};
double Part_Serial = 1;
std::array<Maru_Piece_Rec, 16> Maru_Piece_List{};
double Edge_Flag = 0;
double Edge_Angle1 = 0, Edge_Angle2 = 0;
double Haze_Siro = 0;
double Cut_Run_S = 0;

namespace {

// The index a count stands for, when `need` values fit from there on; anything else ends the run.
std::size_t Stream_Slot(double count, std::size_t size, std::size_t need) {
  if (!(count >= 0) || count != std::floor(count) || count + static_cast<double>(need) > static_cast<double>(size)) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "List " + std::to_string(size));
  }
  return static_cast<std::size_t>(count);
}

bool Is_Zero_Move(double x, double y) { return std::abs(x) == 0 && std::abs(y) == 0; }

// +0, the value a list holds where nothing was written; -0 is a value of its own on file.
bool Is_Blank(double v) { return v == 0 && !std::signbit(v); }

int Written_End(const Tenkai_List& list) { return List_Written_End({list.data(), list.reach()}); }

// One past the last entry whose bits, masked by `mask`, are not all 0: +0 is no bits at all, -0 the
// sign bit alone. Every part's close walks its lists this way several times, and most of each list is
// the empty rest: that is passed over a block at a time, two entries to a vector register, which the
// compiler does not make of a plain loop at this optimisation level.
int List_End(std::span<const double> list, uint64_t mask) {
  using Lanes = uint64_t __attribute__((vector_size(16)));
  constexpr std::size_t Block = 32;
  constexpr std::size_t Block_Bytes = Block * sizeof(double);
  std::size_t end = list.size();
  for (; end >= Block; end -= Block) {
    const auto* from = reinterpret_cast<const unsigned char*>(list.data() + (end - Block));
    Lanes a{}, b{};
    for (std::size_t k = 0; k < Block_Bytes; k += 2 * sizeof(Lanes)) {
      Lanes v, w;
      std::memcpy(&v, from + k, sizeof v);
      std::memcpy(&w, from + k + sizeof v, sizeof w);
      a |= v;
      b |= w;
    }
    a |= b;
    if (((a[0] | a[1]) & mask) != 0) break;
  }
  while (end > 0 && (std::bit_cast<uint64_t>(list[end - 1]) & mask) == 0) --end;
  return static_cast<int>(end);
}

}  // namespace

int List_Written_End(std::span<const double> list) { return List_End(list, ~uint64_t{0}); }
int List_Used_End(std::span<const double> list) { return List_End(list, ~(uint64_t{1} << 63)); }

namespace {

template <typename List>
void Put_Values(List& list, double& count, std::initializer_list<double> values) {
  std::size_t i = Stream_Slot(count, list.size(), values.size());
  for (double v : values) list[i++] = v;
  count += static_cast<double>(values.size());
}

}  // namespace

void Stream_Put(Tenkai_List& list, double& count, std::initializer_list<double> values) {
  Put_Values(list, count, values);
}
void Stream_Put(std::span<double> list, double& count, std::initializer_list<double> values) {
  Put_Values(list, count, values);
}

void Tenkai_Item_Stream::Out_Of_Range(int part, int j) {
  throw Tenkai_Error(Tenkai_Msg::Internal, "Item_Stream " + std::to_string(part) + "/" + std::to_string(j));
}

void Tenkai_Item_Stream::Erase() {
  int reach = 0;
  for (int r : reach_) reach = std::max(reach, r);
  std::fill_n(data_.begin(), static_cast<std::size_t>(reach) * static_cast<std::size_t>(Tenkai_Part_Slots), 0.0);
  reach_.fill(0);
}

int Tenkai_Item_Stream::Used_End(int part) const {
  if (part < 0 || part >= Tenkai_Part_Slots) return 0;
  int end = reach_[static_cast<std::size_t>(part)];
  while (end > 0 && data_[Slot(part, end - 1)] == 0) --end;
  return end;
}

void Outline_Add(double dx, double dy, double flags) { Stream_Put(Outline_List, Outline_Cnt, {flags + 1, dx, dy}); }

void Outline_Add5(double a, double b, double c, double d, double code) {
  Stream_Put(Outline_List, Outline_Cnt, {code, a, b, c, d});
}

void Circle_Add(const double& r) { Stream_Put(Outline_List, Outline_Cnt, {Op::Circle, r}); }

void Circle_Add_D(const double& /*x*/, const double& /*y*/, const double& d) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Circle, d / 2});
}

void Port_Add(const double& x, const double& y, const double& h, const double& w, const std::string& kind) {
  if (w <= 5 && kind == "丸") {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Small_Hole, x, y});
    return;
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, x, y});
  if (kind == "四角") {
    // The opening is cut from the middle of its left side, so its start lies half the height up.
    Outline_List[static_cast<std::size_t>(Outline_Cnt) - 1] += w / 2;
    Outline_Add(0, w / 2, 2048);
    Outline_Add(h, 0, 0);
    Outline_Add(0, -w, 0);
    Outline_Add(-h, 0, 0);
    Outline_Add(0, w / 2, 1024);
  } else if (kind == "丸") {
    Circle_Add_D(x, y, w);
  }
}

void Tenkai_Add(double x, double y, double code, Tenkai_List& list, double& count) {
  if (Is_Zero_Move(x, y)) return;
  Stream_Put(list, count, {code, x, y});
}
void Tenkai_Add(double x, double y, double code, std::span<double> list, double& count) {
  if (Is_Zero_Move(x, y)) return;
  Stream_Put(list, count, {code, x, y});
}

void Tenkai_Add5(double x, double y, double c, double d, Tenkai_List& list, double& count,
                 const std::string& code) {
  if (Is_Zero_Move(x, y)) return;
  Stream_Put(list, count, {vb::Val(code), x, y, c, d});
}
void Tenkai_Add5(double x, double y, double c, double d, std::span<double> list, double& count,
                 const std::string& code) {
  if (Is_Zero_Move(x, y)) return;
  Stream_Put(list, count, {vb::Val(code), x, y, c, d});
}

namespace {

// An inner-shape line ends the runs of outline moves that the connection-edge records and the sheet-area
// entries collect.
void Kei_Close_Runs() {
  if (Setu_SiroRec_Open != 0) Setu_SiroRec_Open = 0;
  if (Heibei_Open != 0) Heibei_Open = 0;
}

}  // namespace

void Kei_Move(const double& x, const double& y) {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Line, x, y});
  Kei_Close_Runs();
}

void Kei_Line(const double& x, const double& y) {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Pen_Move, x, y});
  Kei_Close_Runs();
}

void Kei_End_Box(double width, double ux, double uy, double margin, double nx, double ny) {
  // + 0.0 keeps a zero step a plain zero, as the lists have always held it.
  const double ex = width * ux + 0.0, ey = width * uy + 0.0, mx = margin * nx + 0.0, my = margin * ny + 0.0;
  Kei_Move(ex, ey);
  Kei_Line(-ex + 0.0, -ey + 0.0);
  Kei_Move(mx, my);
  Kei_Move(ex, ey);
  Kei_Move(-mx + 0.0, -my + 0.0);
}

void Rib_Move(const double& x, const double& y) { Stream_Put(Rib_List, Rib_Cnt, {Op::Pen_Move, x, y}); }
void Rib_Line(const double& x, const double& y) { Stream_Put(Rib_List, Rib_Cnt, {Op::Rib_Line, x, y}); }
void Ori_Move(const double& x, const double& y) { Stream_Put(Ori_List, Ori_Cnt, {Op::Pen_Move, x, y}); }

void Ori_Line(const double& x, const double& y, const double& kind) {
  if (kind == 20000) {
    Stream_Put(Ori_List, Ori_Cnt, {Op::Fold_Kind1, x, y});
  } else if (kind == 30000) {
    Stream_Put(Ori_List, Ori_Cnt, {Op::Fold_Kind2, x, y});
  } else if (kind == 40000) {
    Stream_Put(Ori_List, Ori_Cnt, {Op::Fold_Kind3, x, y});
  } else {
    // An unknown kind leaves its operands without a code, as the developments have always written it.
    Stream_Put(Ori_List, Ori_Cnt, {x, y});
  }
}

void Part_Next() {
  Outline_List.fill(0);
  Kei_List.fill(0);
  Ori_List.fill(0);
  Rib_List.fill(0);
  Outline_Cnt = 0;
  Kei_Cnt = 0;
  Ori_Cnt = 0;
  Rib_Cnt = 0;
  Tenkai_Item_Seq += 1;
  Part_Serial += 1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Part_Head, Tenkai_Item_Seq});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Part_Head, Tenkai_Item_Seq});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Part_Head, Tenkai_Item_Seq});
}

std::vector<Contour_Gap> Outline_Gaps(int from, int to, double tolerance) {
  std::vector<Contour_Gap> gaps;
  const Tenkai_List& list = Outline_List;
  const int last = std::min(to, static_cast<int>(Tenkai_List_Size));
  int start_at = -1;  // the open contour's start entry, -1 when none is open
  int last_line = -1;
  double sx = 0, sy = 0, x = 0, y = 0;
  const auto close = [&] {
    if (start_at >= 0 && std::hypot(x - sx, y - sy) > tolerance)
      gaps.push_back({start_at, x - sx, y - sy, last_line});
    start_at = -1;
  };
  int i = std::max(from, 0);
  while (i < last) {
    const double code = list[static_cast<std::size_t>(i)];
    const int kind = static_cast<int>(code) & 0xFF;
    const auto at = [&](int k) { return i + k < last ? list[static_cast<std::size_t>(i + k)] : 0.0; };
    if (code == Op::Start_Point || code == Op::Opening_Start) {
      close();
      sx = x = at(1);
      sy = y = at(2);
      start_at = i;
      last_line = -1;
      if (at(3) == Op::Circle) start_at = -1;
      i += 3;
    } else if (code == Op::Small_Hole) {
      i += 3;
    } else if (code == Op::Circle) {
      i += 2;
    } else if (kind == 1 && code == std::trunc(code) && code >= 1 && code < 8192) {
      last_line = i;
      x += at(1);
      y += at(2);
      i += 3;
    } else if (code == Op::Arc_CCW || code == Op::Arc_CW) {
      x += at(1);
      y += at(2);
      i += 5;
    } else if (code == Op::Piece_End || code == Op::List_End) {
      close();
      i += 1;
    } else if (code == Op::Part_Head) {
      i += 2;
    } else {
      i += 1;  // the piece mark, an empty place
    }
  }
  close();
  return gaps;
}

void Outline_Gap_Close(const Contour_Gap& gap) {
  if (gap.last_line < 0 || gap.last_line + 2 >= static_cast<int>(Tenkai_List_Size)) return;
  const auto at = static_cast<std::size_t>(gap.last_line);
  Outline_List[at + 1] -= gap.dx;
  Outline_List[at + 2] -= gap.dy;
}

namespace {

// The largest gap of the contours between `from` and `to` as an error naming the plate and by how much,
// in hundredths of a millimetre; where every gap is within the tolerance, each contour is closed.
void Throw_If_Open(int from, int to, const std::string& plate) {
  const std::vector<Contour_Gap> gaps = Outline_Gaps(from, to, Outline_Noise_Least);
  if (gaps.empty()) return;
  const auto worst = std::max_element(gaps.begin(), gaps.end(),
                                      [](const Contour_Gap& a, const Contour_Gap& b) { return a.Size() < b.Size(); });
  if (worst->Size() <= Outline_Close_Tolerance) {
    for (const Contour_Gap& gap : gaps) Outline_Gap_Close(gap);
    return;
  }
  const auto mm = [](double v) { return std::round(v * 100) / 100 + 0.0; };
  throw Tenkai_Error(Tenkai_Msg::Plate_Open, plate, mm(worst->dx), mm(worst->dy));
}

}  // namespace

bool Outline_Guarded(const std::string& shape) { return !Family_Rows_Of(shape).open_outlines; }

bool Part_Guarded() {
  if (!Outline_Guarded(Tenkai_Shape)) return false;
  if (Development_Item().shape.empty() || Development_Item().shape == Tenkai_Shape) return true;
  const Family_Shape& item = Family_Rows_Of(Development_Item().shape);
  return item.open_pieces_of == nullptr || Tenkai_Shape != item.open_pieces_of;
}

void Outline_Closed_Check(const std::string& shape) { Throw_If_Open(0, static_cast<int>(Outline_Cnt) + 1, shape); }

void Laid_Contour_Check(int start) { Throw_If_Open(start, static_cast<int>(Outline_Cnt), Tenkai_Shape); }

void Part_Close(const Size_View& sizes) {
  // Whether anybody started this part is read before the end marks: on an empty list the outline's end
  // mark lands on the header's place.
  const bool headed = Outline_List[0] > 0;
  // The end marks sit on the counts, which stay where they are.
  Outline_List[Stream_Slot(Outline_Cnt, Tenkai_List_Size, 1)] = Op::List_End;
  Rib_List[Stream_Slot(Rib_Cnt, Tenkai_List_Size, 1)] = Op::List_End;
  Ori_List[Stream_Slot(Ori_Cnt, Tenkai_List_Size, 1)] = Op::List_End;
  if (!headed) return;
  if (Part_Guarded()) {
    Outline_Closed_Check(Development_Item().shape.empty() ? Tenkai_Shape : Development_Item().shape);
  } else {
    // A part its shape leaves unchecked is still closed where it misses by noise.
    for (const Contour_Gap& gap : Outline_Gaps(0, static_cast<int>(Outline_Cnt) + 1, Outline_Noise_Least))
      if (gap.Size() <= Outline_Close_Tolerance) Outline_Gap_Close(gap);
  }
  Mirror_Set(sizes);
  Part_Mirror();
  Part_Store();
}

namespace {

constexpr int Stream_Last = static_cast<int>(Tenkai_List_Size) - 1;

void Store_Outline(int p) {
  const int end = static_cast<int>(Stream_Slot(Outline_Cnt, Tenkai_List_Size, 1));
  int i = 0;
  while (i <= end) {
    // Every position is tested, operands too: a plain zero-length segment is left out of the stream.
    if (i + 2 <= Stream_Last && Outline_List[static_cast<std::size_t>(i)] == Op::Line &&
        Outline_List[static_cast<std::size_t>(i) + 1] == 0 && Outline_List[static_cast<std::size_t>(i) + 2] == 0) {
      i += 3;
    } else {
      Item_Zahyou(p, i) = Outline_List[static_cast<std::size_t>(i)];
      i += 1;
    }
  }
  if (i <= Stream_Last) Item_Zahyou(p, i) = Outline_List[static_cast<std::size_t>(i)];
  Item_Zahyou_Last[static_cast<std::size_t>(p)] = Outline_Cnt;
}

void Store_Folds(int p) {
  // The list is only read here, through the reading index: the writing one would take the read of its
  // last place for a write and have the next part's clear erase the whole list.
  const Tenkai_List& ori = Ori_List;
  if (!(ori[0] > 0)) {
    Item_Ori(p, 0) = ori[0];
    Item_Ori_Last[static_cast<std::size_t>(p)] = 0;
    return;
  }
  // A doubled piece separator is written once; the rest of the fold span, unused tail included, moves up.
  // Past the list's last value the tail is +0, which moves up one place a step: it is written only
  // where the part's slot may hold something else.
  const int written = Written_End(ori);
  const int last = std::min(std::max(Tenkai_Fold_Span - 1, written - 1), Stream_Last);
  int s = 0;
  int d = 0;
  do {
    if (s >= written) {
      const int tail = last - s;
      for (int k = 0; k < tail && d + k < Item_Ori.Reach(p); ++k) Item_Ori(p, d + k) = 0;
      s += tail;
      d += tail;
      break;
    }
    const double v = ori[static_cast<std::size_t>(s)];
    Item_Ori(p, d) = v;
    s += (v == Op::Piece_Start && ori[static_cast<std::size_t>(s) + 1] == Op::Piece_Start) ? 2 : 1;
    d += 1;
  } while (s < last);
  if (s == last) {
    const double v = ori[static_cast<std::size_t>(s)];
    if (!Is_Blank(v) || d < Item_Ori.Reach(p)) Item_Ori(p, d) = v;
    Item_Ori_Last[static_cast<std::size_t>(p)] = d;
  } else {
    // A pair on the last two positions leaves nothing further to copy.
    Item_Ori_Last[static_cast<std::size_t>(p)] = d - 1;
  }
}

double Rib_At(int j) { return j <= Stream_Last ? Rib_List[static_cast<std::size_t>(j)] : 0.0; }

void Store_Ribs(int p) {
  if (!(Rib_List[0] > 0)) {
    Item_Rib(p, 0) = Rib_List[0];
    Item_Rib_Last[static_cast<std::size_t>(p)] = 0;
    return;
  }
  for (int j = 0; j <= Stream_Last; ++j) {
    Item_Rib(p, j) = Rib_List[static_cast<std::size_t>(j)];
    if (Rib_At(j) == Op::List_End && Rib_At(j + 1) == 0 && Rib_At(j + 2) == 0) {
      Item_Rib_Last[static_cast<std::size_t>(p)] = j;
      return;
    }
  }
  throw Tenkai_Error(Tenkai_Msg::Internal, "Rib_List_End");
}

}  // namespace

void Part_Store() {
  if (Part_Count[1] == 0) Part_Count[1] = 1;
  const int p = Part_Count[1];
  if (p < 1 || p >= Tenkai_Part_Slots) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Item_Part " + std::to_string(p));
  }
  Store_Outline(p);
  Heibei_PartTotal();
  Item_Kind[static_cast<std::size_t>(p)] = Kind_Now;
  // The inner-shape lines are copied whole; past the last value of the list and of the slot both are +0.
  const int kei_end = std::max(Written_End(Kei_List), Item_Kei.Reach(p));
  for (int j = 0; j < kei_end; ++j) Item_Kei(p, j) = Kei_List[static_cast<std::size_t>(j)];
  Store_Folds(p);
  Store_Ribs(p);
  Item_Marking[static_cast<std::size_t>(p)] = Marking_Now;
  Report_Kind_Set();
  Item_Report[static_cast<std::size_t>(p)] = Report_Now;
  Order_Fill();
  Item_Order[static_cast<std::size_t>(p)] = Order_Now;
}

void Report_Kind_Set() {
  Report_Now.Ita_Kind = 1;
  if (const Report_Plates_Fn own = Family_Rows_Of(Tenkai_Shape).report_plates) own(Report_Now);
}

void Two_Plate_Report(Tenkai_Report_Rec& report) { report.Ita_Kind = 2; }

void Order_Fill() {
  const int n = Maru_Piece_List[1].Count;
  if (n == 0) return;
  if (n > 15) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Maru_Pieces " + std::to_string(n));
  }
  double a = 0;
  double b = 0;
  for (int i = 1; i <= n; ++i) {
    const Maru_Piece_Rec& piece = Maru_Piece_List[static_cast<std::size_t>(i)];
    a += piece.A;
    b += piece.B;
    const std::size_t e = Order_Entry(i);
    Order_Now[e] = a;
    Order_Now[e + 1] = b;
    Order_Now[e + 2] = piece.C;
    Order_Now[e + 3] = 0;
    Order_Now[e + 4] = 1.0;
  }
}

void Tenkai_Marking_Entry::Clear() {
  Text1.clear();
  Text2.clear();
  X1 = Y1 = X2 = Y2 = 0;
  Angle = 0;
  Len1 = Len2 = 0;
}

void Tenkai_Marking_Rec::Clear() {
  Mark = 0;
  Part_Total = 0;
  for (Tenkai_Marking_Entry& e : Print) e.Clear();
  for (Tenkai_Marking_Entry& e : Marking) e.Clear();
  End_Mark = 0;
  ﾏｰｷﾝｸﾞ横 = ﾏｰｷﾝｸﾞ縦 = 印刷表示横 = 印刷表示縦 = 0;
  Ref_Point = {};
  ﾏｰｷﾝｸﾞ印字設定 = 0;
}

void Parts_Clear() {
  Item_Zahyou.Erase();
  Item_Kei.Erase();
  Item_Ori.Erase();
  Item_Rib.Erase();
  for (std::size_t p = 1; p < Tenkai_Part_Slots; ++p) {
    Item_Kind[p] = {};
    Item_Marking[p].Clear();
  }
}

void Reset_Tenkai_Streams_State() {
  Outline_List.fill(0);
  Kei_List.fill(0);
  Rib_List.fill(0);
  Ori_List.fill(0);
  Outline_Cnt = Kei_Cnt = Rib_Cnt = Ori_Cnt = 0;
  Kind_Now = {};
  Marking_Now = {};
  Report_Now = {};
  Order_Now = {};
  Item_Zahyou.Erase();
  Item_Kei.Erase();
  Item_Rib.Erase();
  Item_Ori.Erase();
  Item_Zahyou_Last = {};
  Item_Rib_Last = {};
  Item_Ori_Last = {};
  Item_Kind = {};
  Item_Marking = {};
  Item_Report = {};
  Item_Order = {};
  Part_Count = {};
  Part_Serial = 1;
  Maru_Piece_List = {};
  Edge_Flag = 0;
  Edge_Angle1 = Edge_Angle2 = 0;
  Haze_Siro = 0;
  Cut_Run_S = 0;
}

}  // namespace mrx6
