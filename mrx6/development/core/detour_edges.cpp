#include "mrx6/development/core/detour_edges.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "mrx6/development/core/error.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

// Settings 2 and 3 give the slope cut; every other value falls to the square cut.
std::string Hari_Base_Cut() { return Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square; }

namespace {

// Writes one line of one side through the work record: DX 0, DY the signed length, straight corners and
// the running sum of DY.
void Put_Line(Hari_Module& m, int16_t side, int16_t line, const std::vector<Hari_Side_Edge>& edges) {
  // The work record is shared by all lines, so the sum must restart here; afterwards it still
  // holds the last piece written.
  Hari_EdgeWorkRec& w = m.Hari_EdgeWork;
  w.Sum = 0;
  int16_t k = 0;
  for (const Hari_Side_Edge& e : edges) {
    // Pieces count from 1. Slots past the end of the list keep their earlier contents, so readers
    // must go by the piece count.
    ++k;
    w.DX = 0;
    w.DY = e.len;
    w.Length = std::fabs(e.len);
    w.CutStart = e.s;
    w.CutEnd = e.e;
    w.AngleStart = w.AngleEnd = 180;
    // The sum keeps its sign: pieces of -60 and -650 store -60 and then -710.
    w.Sum += e.len;
    Hari_EdgeRec& r =
        Hari_Edge[static_cast<std::size_t>(side)][static_cast<std::size_t>(line)][static_cast<std::size_t>(k)];
    r.dx = w.DX;
    r.dy = w.DY;
    r.length = w.Length;
    r.Cut_S = w.CutStart;
    r.Cut_E = w.CutEnd;
    r.Ang_S = w.AngleStart;
    r.Ang_E = w.AngleEnd;
    r.LengthSum = w.Sum;
  }
}

}  // namespace

void Hari_Put_Side(Hari_Module& m, int16_t side, const std::vector<Hari_Side_Edge>& line1,
                   const std::vector<Hari_Side_Edge>& line2) {
  Put_Line(m, side, 1, line1);
  Put_Line(m, side, 2, line2);
}

void UKan_EdgeTbl(Hari_Module& m, int16_t side, int16_t& count1, int16_t& count2) {
  // Set before the side is looked at, because B below copies it.
  m.Hari_CutBase() = Hari_Base_Cut();
  const std::string &N = Tuma_Cut_None, &V = Tuma_Cut_V, B = m.Hari_CutBase();
  const auto& A = m.Hari_ArcLen;
  const auto& G = m.Hari_Gap;
  const auto& U = m.UKan_Work;
  const double s12 = m.Hari_L1;
  const auto no_u = [](Tenkai_Msg why) { throw Tenkai_Error(why, Development_Item().shape); };

  if (side == 1) {
    const double R1 = m.Hari_R1, R3 = m.Hari_R3, D = m.Hari_DevLen1;
    if (R1 < 0 || R3 < 0) no_u(Tenkai_Msg::Negative_Inner_Radius);
    std::vector<Hari_Side_Edge> l1, l2;
    // An inner radius above 1 leaves its corner uncut, while 0 and exactly 1 split the edge there.
    // Values between, or a 0 paired with a 1, match no case and end in the last throw.
    if (R1 > 1 && R3 > 1) {
      l1 = {{D, N, N}}, l2 = {{-D, N, N}};
    } else if (R1 > 1 && R3 == 0) {
      // With A[1] 150, G[5] 20, G[6] 30, s12 400 and G[9] 50, the first piece is 650 long.
      const double a = A[1] + G[5] + G[6] + s12 + G[9];
      l1 = {{a, N, V}, {G[10], V, N}}, l2 = {{-G[10], N, V}, {-(G[9] + s12 + G[6] + A[1] + G[5]), V, N}};
    } else if (R1 > 1 && R3 == 1) {
      l1 = {{A[1] + G[5] + G[6] + s12, N, V}, {U[11], V, B}};
      l2 = {{-U[11], B, V}, {-(G[6] + s12 + A[1] + G[5]), V, N}};
    } else if (R1 == 0 && R3 > 1) {
      l1 = {{G[5], N, V}, {G[6] + s12 + G[9] + A[3] + G[10], V, N}};
      l2 = {{-(G[10] + A[3] + G[9] + s12 + G[6]), N, V}, {-G[5], V, N}};
    } else if (R1 == 1 && R3 > 1) {
      l1 = {{U[14], B, V}, {G[9] + s12 + A[3] + G[10], V, N}};
      l2 = {{-(G[10] + A[3] + G[9] + s12), N, V}, {-U[14], V, B}};
    } else if (R1 == 0 && R3 == 0) {
      l1 = {{G[5], N, V}, {G[6] + s12 + G[9], V, V}, {G[10], V, N}};
      l2 = {{-G[10], N, V}, {-(G[9] + s12 + G[6]), V, V}, {-(U[14] + G[5]), V, N}};
    } else if (R1 == 1 && R3 == 1 && s12 > 0) {
      l1 = {{U[14], B, V}, {G[6] + s12 + G[9], V, V}, {U[11], V, B}};
      l2 = {{-U[11], B, V}, {-(G[9] + s12 + G[6]), V, V}, {-(U[14] + G[5]), V, B}};
    } else if (R1 == 1 && R3 == 1 && s12 == 0) {
      // With no straight between the corners the middle piece drops out, leaving two pieces
      // instead of three.
      l1 = {{U[14], B, V}, {U[11], V, B}}, l2 = {{-U[11], B, V}, {-U[14], V, B}};
    } else if (R1 == 1 && R3 == 1) {
      no_u(Tenkai_Msg::UKan_Middle_Negative);
    } else {
      throw Tenkai_Error(Tenkai_Msg::UKan_Inner_Radii, Development_Item().shape, R1, R3);
    }
    count1 = static_cast<int16_t>(l1.size());
    m.Hari_PlateOut[1] = count1;
    Hari_Put_Side(m, 1, l1, l2);
    return;
  }
  if (side != 2) return;
  const double R2 = m.Hari_R2, R4 = m.Hari_R4, D = m.Hari_DevLen2;
  if (R2 < 0 || R4 < 0) no_u(Tenkai_Msg::Negative_Outer_Radius);
  std::vector<Hari_Side_Edge> l1, l2;
  // Unlike the inner side, any radius above 0 counts as round here, 1 included, so no combination
  // is refused once negatives are out.
  if (R2 > 0 && R4 > 0) {
    l1 = {{D, N, N}}, l2 = {{-D, N, N}};
  } else if (R2 > 0) {
    l1 = {{A[2] + G[3] + G[4] + s12 + G[14], N, V}, {G[13], V, N}};
    l2 = {{-G[13], N, V}, {-(G[14] + s12 + G[3] + A[2] + G[4]), V, N}};
  } else if (R4 > 0) {
    l1 = {{G[4], N, V}, {G[3] + s12 + G[14] + A[4] + G[13], V, N}};
    l2 = {{-(A[4] + G[13] + G[14] + s12 + G[3]), N, V}, {-G[4], V, N}};
  } else {
    l1 = {{G[4], N, V}, {G[3] + s12 + G[14], V, V}, {G[13], V, N}};
    l2 = {{-G[13], N, V}, {-(G[14] + s12 + G[3]), V, V}, {-G[4], V, N}};
  }
  count2 = static_cast<int16_t>(l1.size());
  m.Hari_PlateOut[1] = count2;
  Hari_Put_Side(m, 2, l1, l2);
}

}  // namespace mrx6
