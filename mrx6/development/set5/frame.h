// What the developments of the later special shapes share: the wide-angle elbows, the paddles, the box
// silencer elbow, the short duct with a sloped end, the frame collar, the Y pipe, the sloped box, the
// hoods, the rain caps, the silencer short duct, the sloped closing plates and the deformed short duct.
//
// Each of these items is one part: its entry writes every plate into the part the run has opened and
// returns; the run sets the view scale and closes the part. The entries share one block of working state
// (Dev5), which lives from one development to the next: an entry sets every value before it reads it,
// and nothing is cleared between items except by the entries themselves.
//
// A plate is written as relative moves in millimetres (x to the right, y up) in a fixed layout: the
// outline's plate mark 99, the face's openings, the contour start (4, x0, y0), the contour, 253; the
// inner-shape lines 99, (4, x0, y0), the drawn steps and pen moves, 254; empty rib and fold groups (99,
// 253); and the plate's sheet area in Kind_Now[8 + plate number]. Dev5_Plate writes that layout.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "mrx6/development/core/strips.h"

namespace mrx6 {

struct Size_View;

// ---- The working copies of the item's development sizes, one per dimension symbol. Each entry copies
// from the part's sizes the run hands it only the symbols it uses; the others keep what the last development left.
struct Dev5_Dims_Rec {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, W4 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  double S1 = 0, S2 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  double Sita1 = 0;  // θ1
};

// ---- The shared working state of these developments, one record with one reset. What each work
// length, radius, rest and segment holds is fixed by the entry that uses it.
struct Dev5_State {
  Dev5_Dims_Rec Dims;
  // The loop over the plates, sides or ends of an entry; per-plate values are indexed with it.
  int16_t Loop = 0;
  // Corner angles at the start and at the end of the next connection-end edge: every plate with such an
  // edge sets both to 0 (a square corner) before its first edge.
  double SetuAngle1 = 0, SetuAngle2 = 0;
  // Cut kinds at the start (S) and at the end (E) of seam edges 1-13 of the current plate (element 0
  // unused); 10-13 serve the Y pipe alone.
  std::array<std::string, 14> EdgeCutS{}, EdgeCutE{};
  // Seam-end cut kinds of the wide-angle elbows.
  std::string MimiCutS, MimiCutW;
  // Corner cuts at the start and the end of a paddle plate's connection edge.
  std::string SetuCutS, SetuCutE;
  // Straight lengths and end numbers of connection ends 1-3.
  double TyokuSun1 = 0, TyokuSun2 = 0, TyokuSun3 = 0;
  int16_t EndNo1 = 0, EndNo2 = 0, EndNo3 = 0;
  // Developed lengths of the side (wrap) plates handed to a side-plate procedure.
  double TumaLen = 0, TumaLen1 = 0, TumaLen2 = 0;
  // Developed lengths of the first and second arc edge.
  double ArcLen1 = 0, ArcLen2 = 0;
  // Work lengths, radii, straight extensions and segments beside arc edges, elements 1-4 (1-3 for the
  // extensions; element 0 unused).
  std::array<double, 5> Len{}, Rad{}, Seg{};
  std::array<double, 4> Ext{};
};
extern Dev5_State Dev5;

// Empties the cut kinds of seam edges 1-9, start before end, edge by edge.
void Edge_CutKind_Clear5();

// ---- The entries, one per shape (two shapes share an entry twice), with what each copies at its start.

enum class Dev5_Entry : uint8_t {
  KoukakuErubo,
  KoukakuUchikakuErubo,
  KataRHagoita,
  HanenHagoita,
  SirentE_Box,
  Tankan_KanmatuKoubai,
  Gakubuchi,
  YKan,
  KoubaiBox,
  Hood_KakuR,
  JingasaMaru,
  JingasaKaku,
  SirentTankan,
  KoubaiHeishiban,
  HenkeiTankan,
};

struct Dev5_Entry_Row {
  Dev5_Entry entry;
  const char* shape;  // the first shape name the entry develops
  const char* proc;   // the development table's procedure name (core/run.h)
  // The size slots the entry copies (slot = dimension symbol, mrx6/sketch/size_slots.h); -1 ends.
  std::array<int8_t, 20> symbols;
  // How many connection ends (0-3) take a straight length and an end number; with end1_flange end 1
  // takes its flange margin (FGｼﾛ_W1) instead of the straight length.
  int8_t ends;
  bool end1_flange;
};
const Dev5_Entry_Row& Dev5_Row(Dev5_Entry entry);
std::span<const Dev5_Entry_Row> Dev5_Rows();

// The start of an entry: the part set-up (Tenkai_ItemSetup), the entry's symbols copied into Dev5.Dims,
// and the straight lengths and end numbers of its connection ends.
void Dev5_Start(const Size_View& sizes, Dev5_Entry entry);
// A plate's outline starts with straight corner angles and no angle at either connection edge yet.
void Dev5_Angles_Start();

// The connection at end 1 across H1 with its straight, uncut at both corners.
Strip_End Dev5_End1_Uncut();

// The end of an entry's plates: the part end 254 at the outline's count, the count left where it is (the
// run's close writes its own 254 on the same place).
void Dev5_Part_End();

// The side-plate split rule: a division count of 0 becomes 2 when the plate is longer than an end plate
// taken in one piece (ﾂﾏ板長さ　1枚取), else 1, and stays so for later developments of the item. Returns
// the count: 1 one piece, 2 two pieces, any other count neither.
int16_t Dev5_Tuma_Split(double length);

// The edge flags of a plate's contour moves: both connection-edge marks (a flange or return edge the
// cutting route treats as a connection edge), and the mark that starts such a run.
inline constexpr double Dev5_Mark_Both = 3072;
inline constexpr double Dev5_Mark_Start = 2048;

// ---- One plate of the part, written in the layout above. The contour's moves are kept for the plate's
// area: seams count as their plain edge vectors.
class Dev5_Plate {
 public:
  // Opens the plate: its outline mark 99. The openings of its face follow before Start.
  explicit Dev5_Plate(int16_t number);
  // The contour start (4, x0, y0); the next seam edges continue straight (180) and connection edges
  // start square.
  void Start(double x0, double y0);
  // A plain contour move with its edge flags (0, 2048, 3072 ...).
  void Edge(double dx, double dy, double flags = 0);
  // A seam edge along (dx, dy) of `length`, with its cut at either end and its seam kind.
  void Seam(double dx, double dy, const std::string& cut_start, const std::string& cut_end, const std::string& kind,
            double length);
  // The outline's 253 and the plate's area (m²) into Kind_Now[8 + number].
  void Close();
  double Area() const;

  // The inner-shape lines: 99 and (4, x0, y0); drawn steps and pen moves; 254 and the empty rib and
  // fold groups.
  void Shape_Start(double x0, double y0);
  void Draw(double dx, double dy);
  void Jump(double dx, double dy);
  void Shape_End();

 private:
  int16_t number_;
  std::vector<double> x_{0}, y_{0};  // the contour's moves from element 1
};

void Reset_Dev5_State();

}  // namespace mrx6
