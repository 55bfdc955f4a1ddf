#include "mrx6/development/core/side_cuts.h"

#include <functional>

#include "mrx6/common/development_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

std::string TumaR_CutA, TumaR_CutB;
std::string TumaR_Cut1, TumaR_Cut2, TumaR_Cut3, TumaR_Cut4;
int16_t TumaR_Idx = 0;

namespace {

// The plain corner cut: a slope where the double seam carries ears, square where it does not.
std::string Cut_PC() { return Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square; }
// The corner at the low end of an edge leaning by f, at its high end, and the cut between two pieces.
std::string Cut_Low(double f) { return f > 0 ? Cut_PC() : f == 0 ? Tuma_Cut_None : Tuma_Cut_Skew; }
std::string Cut_High(double f) { return f > 0 ? Tuma_Cut_Skew : f == 0 ? Tuma_Cut_None : Cut_PC(); }
std::string Cut_Mid(double f) { return f != 0 ? Tuma_Cut_Slope : Tuma_Cut_V; }

// The curved side plates of the shape developed.
const Curved_Sides& Curved_Sides_Of() { return Family_Rows_Of(Tenkai_Shape).curved_side; }
bool Inner_Taper() { return Curved_Sides_Of().inner_taper; }
bool Outer_Taper() { return Curved_Sides_Of().outer_taper; }

double Cut_Offset(const Size_View& s, int16_t Edge) { return Edge == 1 ? s.Tenchi_Top : s.Tenchi_Bottom; }

// Every piece starts uncut, so a piece that no rule covers is stored uncut.
void Cut_Piece_Start() { TumaR_CutA = TumaR_CutB = Tuma_Cut_None; }

void Cut_Store(const std::string& Side, int16_t Edge) {
  if (Erubo_Edge_Table* table = TumaR_PieceTable(Side)) {
    Erubo_Edge_Rec& p = (*table)[static_cast<std::size_t>(TumaR_Idx)][static_cast<std::size_t>(Edge)];
    p.Cut_S = TumaR_CutA;
    p.Cut_E = TumaR_CutB;
  }
}

void Cut_Corners_Out(const std::string& Side) {
  std::array<std::string, 5>* out = Side == "Soto" ? &Soto_Cut : Side == "Uchi" ? &Uchi_Cut : nullptr;
  if (!out) return;
  (*out)[1] = TumaR_Cut1;
  (*out)[2] = TumaR_Cut2;
  (*out)[3] = TumaR_Cut3;
  (*out)[4] = TumaR_Cut4;
}

// Corners left from the last plate are not this plate's: a plate's first edge starts them uncut.
void Cut_Corners_Start(int16_t Edge) {
  if (Edge != 1) return;
  TumaR_Cut1 = TumaR_Cut2 = TumaR_Cut3 = TumaR_Cut4 = Tuma_Cut_None;
}

// Runs rule over pieces 1 to n (n down to 1 when down), starting each piece uncut and storing it.
void Cut_Each_Piece(int16_t n, const std::string& Side, int16_t Edge, bool down, const std::function<void()>& rule) {
  for (int16_t i = 1; i <= n; ++i) {
    TumaR_Idx = down ? static_cast<int16_t>(n - i + 1) : i;
    Cut_Piece_Start();
    rule();
    Cut_Store(Side, Edge);
  }
}

// The corners of a one-piece edge of the variable elbows and S-pipes: edge 1 gives corners 2 and 3, edge 2
// corners 4 and 1.
void Cut_Corners_OnePiece(int16_t Edge) {
  if (Edge == 1) {
    TumaR_Cut2 = TumaR_CutA;
    TumaR_Cut3 = TumaR_CutB;
  } else {
    TumaR_Cut4 = TumaR_CutA;
    TumaR_Cut1 = TumaR_CutB;
  }
}

// The elbow family's tests of the corners where a tapered edge meets a connection end with no straight
// part: PC when the taper reaches the end, uncut otherwise. t1 is the test of the corners at end A (end 1
// of the plate, where long edge 1 ends), t2 of those at end B. The inner taper reaches end A when leg A
// has no inner straight (slot 28), end B when leg B has none (slot 29); the outer taper reaches end A when
// it leaves leg A no outer straight, whether its leg (slot 31) was entered as leg A's whole outer edge
// (slot 2 + slot 9) or runs up to the connection straight, end B likewise. A double taper's inner plate is
// the inner taper's plate and takes the same tests: each test looks at the leg of its own end, so the cut
// stands where the taper meets the end and a straight part keeps its seam running through.
struct Cut_Taper_Tests {
  bool t1 = false, t2 = false;
};
Cut_Taper_Tests Cut_Erubo_Tapers(const Size_View& s, const std::string& Side) {
  Cut_Taper_Tests t;
  if (Inner_Taper() && Side == "Uchi") {
    t.t1 = s.S1 == 0;
    t.t2 = s.S2 == 0;
  } else if (Outer_Taper() && Side == "Soto") {
    t.t1 = s.C1 >= s.W2 + s.F2 - Erubo_StraightA;
    t.t2 = s.C2 >= s.W1 + s.F1 - Erubo_StraightB;
  }
  return t;
}

// The inner plate of an inner-tapered elbow draws a straight too short for its seam as a plain move on the
// plate edge (its end's flag is -1). The seam of the taper beside it cannot end in a V notch, whose floor
// stands inside the allowance: it is cut square there and comes back to the plate edge, as the S-pipes'
// seam-free straights are met. A leaning edge's slope cut already comes back to the edge.
void Cut_Erubo_ShortStraights(const Size_View& s, int16_t n, const std::string& Side, int16_t Edge) {
  const bool inner = Side == "Uchi" && Inner_Taper();
  if (!inner || n < 2 || Cut_Offset(s, Edge) != 0) return;
  Erubo_Edge_Table& t = *TumaR_PieceTable(Side);
  const auto e = static_cast<std::size_t>(Edge);
  // Edge 1 runs from end B up to end A, edge 2 back down: the boundary beside end A's straight is the
  // end of piece n - 1 on edge 1 and its start on edge 2; beside end B's straight the other way round.
  if (Corner_RightCut_W[1] == -1) {
    auto& p = t[static_cast<std::size_t>(n - 1)][e];
    (Edge == 1 ? p.Cut_E : p.Cut_S) = Tuma_Cut_Square;
  }
  if (Corner_RightCut_W[2] == -1) {
    auto& p = t[2][e];
    (Edge == 1 ? p.Cut_S : p.Cut_E) = Tuma_Cut_Square;
  }
}

// The two-piece rule of the variable elbows with one sharp corner.
void Cut_Kahen_TwoPiece(const Size_View& s, int16_t Edge) {
  const double f = Cut_Offset(s, Edge);
  if (Edge == 1) {
    if (TumaR_Idx == 1) {
      TumaR_CutA = Cut_Low(f);
      TumaR_CutB = Cut_Mid(f);
      TumaR_Cut2 = TumaR_CutA;
    } else if (TumaR_Idx == 2) {
      TumaR_CutA = Cut_Mid(f);
      TumaR_CutB = Cut_High(f);
      TumaR_Cut3 = TumaR_CutB;
    }
  } else {
    if (TumaR_Idx == 1) {
      TumaR_CutA = Cut_Mid(f);
      TumaR_CutB = Cut_Low(f);
      TumaR_Cut1 = TumaR_CutB;
    } else if (TumaR_Idx == 2) {
      TumaR_CutA = Cut_High(f);
      TumaR_CutB = Cut_Mid(f);
      TumaR_Cut4 = TumaR_CutA;
    }
  }
}

// A one-piece plate of the variable elbows: the low and high corner of the edge's lean.
void Cut_Kahen_OnePiece(const Size_View& s, int16_t n, int16_t Edge) {
  if (n != 1) return;
  const double f = Cut_Offset(s, Edge);
  TumaR_CutA = Cut_Low(f);
  TumaR_CutB = Cut_High(f);
  Cut_Corners_OnePiece(Edge);
}

// The S-pipes with a drum (ﾀｲｺ) or a sharp inner corner.
void Cut_S_Bend(const Size_View& s, int16_t n, const std::string& Side, int16_t Edge, bool drum) {
  Cut_Corners_Start(Edge);
  const double f = Cut_Offset(s, Edge);
  Cut_Each_Piece(n, Side, Edge, false, [&] {
    if (n == 1) {
      if (drum) {
        TumaR_CutA = f < 0 ? Tuma_Cut_Skew : Cut_PC();
        TumaR_CutB = f > 0 ? Tuma_Cut_Skew : Cut_PC();
      }
      Cut_Corners_OnePiece(Edge);
    } else if (Edge == 1 && TumaR_Idx == 1) {
      TumaR_CutA = Cut_Low(f);
      TumaR_CutB = Tuma_Cut_Slope;
      TumaR_Cut2 = TumaR_CutA;
    } else if (Edge == 1 && TumaR_Idx == 2) {
      TumaR_CutA = Tuma_Cut_Slope;
      TumaR_CutB = Cut_High(f);
      TumaR_Cut3 = TumaR_CutB;
    } else if (Edge == 2 && TumaR_Idx == 1) {
      TumaR_CutA = Tuma_Cut_Slope;
      TumaR_CutB = Cut_Low(f);
      TumaR_Cut1 = TumaR_CutB;
    } else if (Edge == 2 && TumaR_Idx == 2) {
      TumaR_CutA = Cut_High(f);
      TumaR_CutB = Tuma_Cut_Slope;
      TumaR_Cut4 = TumaR_CutA;
    }
  });
  Cut_Corners_Out(Side);
}

}  // namespace

Erubo_Edge_Table* TumaR_PieceTable(const std::string& Side) {
  if (Side == "Soto") return &Erubo_SotoEdge;
  if (Side == "Uchi") return &Erubo_UchiEdge;
  return nullptr;
}

void TumaR_Cut_Erubo(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge) {
  const int16_t n = PieceCount;
  const double f = Cut_Offset(s, Edge);
  const Cut_Taper_Tests t = Cut_Erubo_Tapers(s, Side);
  const std::string t1 = t.t1 ? Cut_PC() : Tuma_Cut_None;
  const std::string t2 = t.t2 ? Cut_PC() : Tuma_Cut_None;
  const std::string t12 = t.t1 && t.t2 ? Cut_PC() : Tuma_Cut_None;
  // The start and the end corner of an edge leaning by f; a level edge takes its taper test.
  const auto lowEnd = [&](const std::string& level) { return f > 0 ? Cut_PC() : f < 0 ? Tuma_Cut_Skew : level; };
  const auto highEnd = [&](const std::string& level) { return f > 0 ? Tuma_Cut_Skew : f < 0 ? Cut_PC() : level; };
  const bool inFG1 = Development_Joint(1) == Stored_In_FG;
  const bool inFG2 = Development_Joint(2) == Stored_In_FG;
  Cut_Corners_Start(Edge);
  if (Edge == 1) {
    Cut_Each_Piece(n, Side, Edge, false, [&] {
      if (n == 1) {
        TumaR_CutA = lowEnd(t12);
        TumaR_CutB = highEnd(t12);
        // An inner flange at an end takes the slope cut at both its corners.
        if (inFG1) TumaR_CutA = Tuma_Cut_Slope;
        if (inFG2) TumaR_CutB = Tuma_Cut_Slope;
        TumaR_Cut4 = TumaR_CutA;
        TumaR_Cut1 = TumaR_CutB;
      } else if (TumaR_Idx == 1) {
        TumaR_CutA = lowEnd(t2);
        TumaR_CutB = Cut_Mid(f);
        TumaR_Cut4 = TumaR_CutA;
      } else if (TumaR_Idx == n) {
        TumaR_CutA = Cut_Mid(f);
        TumaR_CutB = highEnd(t1);
        TumaR_Cut1 = TumaR_CutB;
      } else {
        TumaR_CutA = TumaR_CutB = Cut_Mid(f);
      }
    });
  } else {
    Cut_Each_Piece(n, Side, Edge, true, [&] {
      if (n == 1) {
        TumaR_CutA = lowEnd(t12);
        TumaR_CutB = highEnd(t12);
        if (inFG2) TumaR_CutA = Tuma_Cut_Slope;
        if (inFG1) TumaR_CutB = Tuma_Cut_Slope;
        TumaR_Cut2 = TumaR_CutA;
        TumaR_Cut3 = TumaR_CutB;
      } else if (TumaR_Idx == n) {
        TumaR_CutA = lowEnd(t1);
        TumaR_CutB = Cut_Mid(f);
        TumaR_Cut2 = TumaR_CutA;
      } else if (TumaR_Idx == 1) {
        TumaR_CutA = Cut_Mid(f);
        TumaR_CutB = highEnd(t2);
        TumaR_Cut3 = TumaR_CutB;
      } else {
        TumaR_CutA = TumaR_CutB = Cut_Mid(f);
      }
    });
    // The elbow's corners are complete only once both edges are decided.
    Cut_Corners_Out(Side);
  }
  Cut_Erubo_ShortStraights(s, n, Side, Edge);
}

void TumaR_Cut_Kahen(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge) {
  Cut_Corners_Start(Edge);
  Cut_Each_Piece(PieceCount, Side, Edge, false, [&] {
    if (PieceCount != 1) return;
    if (s.R1 == 1 && Side == "Uchi") {
      TumaR_CutA = TumaR_CutB = Cut_PC();
      Cut_Corners_OnePiece(Edge);
    } else {
      Cut_Kahen_OnePiece(s, PieceCount, Edge);
    }
  });
  Cut_Corners_Out(Side);
}

void TumaR_Cut_KahenUchiKaku(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge) {
  Cut_Corners_Start(Edge);
  Cut_Each_Piece(PieceCount, Side, Edge, false, [&] {
    if (Side == "Uchi") {
      Cut_Kahen_TwoPiece(s, Edge);
    } else if (Side == "Soto") {
      Cut_Kahen_OnePiece(s, PieceCount, Edge);
    }
  });
  Cut_Corners_Out(Side);
}

void TumaR_Cut_KahenSotoKaku(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge) {
  Cut_Corners_Start(Edge);
  Cut_Each_Piece(PieceCount, Side, Edge, false, [&] {
    if (Side == "Soto" || (Side == "Uchi" && s.R1 < 1)) {
      Cut_Kahen_TwoPiece(s, Edge);
    } else if (Side == "Uchi" && TumaR_Idx == 1) {
      // A rounded inner plate of radius 1 is one slope-free piece cut plain at both ends; a larger
      // radius leaves its ends uncut.
      TumaR_CutA = TumaR_CutB = s.R1 == 1 ? Cut_PC() : Tuma_Cut_None;
      Cut_Corners_OnePiece(Edge);
    }
  });
  Cut_Corners_Out(Side);
}

void TumaR_Cut_STaiko(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge) {
  Cut_S_Bend(s, PieceCount, Side, Edge, true);
}

void TumaR_Cut_SUchikaku(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge) {
  Cut_S_Bend(s, PieceCount, Side, Edge, false);
}

namespace {

// Whether the first piece of a long edge carries part of the edge's offset: the edge leaves its end 1
// sloping.
bool First_Piece_Rises(const std::string& Side, int16_t Edge) {
  const Erubo_Edge_Table& t = Side == "Soto" ? Erubo_SotoEdge : Erubo_UchiEdge;
  return t[1][static_cast<std::size_t>(Edge)].dx != 0;
}

}  // namespace

void TumaR_Cut_SRyokaku(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge) {
  const int16_t n = PieceCount;
  const double f = Cut_Offset(s, Edge);
  const bool n1 = Corner_RightCut_W[1] == -1;
  const bool n2 = Corner_RightCut_W[2] == -1;
  // The middle piece of three: the lean's slope cuts, or square where the straight beside it has no
  // seam, else the cut between pieces.
  const auto middle = [&](bool leanStart, bool squareWhen) {
    if (f > 0) return leanStart ? Tuma_Cut_Slope : Tuma_Cut_Skew;
    if (f < 0) return leanStart ? Tuma_Cut_Skew : Tuma_Cut_Slope;
    return squareWhen ? Tuma_Cut_Square : Cut_Mid(f);
  };
  Cut_Corners_Start(Edge);
  Cut_Each_Piece(n, Side, Edge, false, [&] {
    const int16_t i = TumaR_Idx;
    if (Edge == 1) {
      if (i == 1 && n == 1) {
        TumaR_CutA = TumaR_CutB = Cut_PC();
        TumaR_Cut2 = TumaR_CutA;
        TumaR_Cut3 = TumaR_CutB;
      } else if (i == 1) {
        // No flat lead before the bend (its corner straight within the end's straight): the edge leaves
        // the end on its slope and takes the corner cut there.
        const bool no_lead = (Side == "Uchi" && s.C1 == 0) || First_Piece_Rises(Side, Edge);
        TumaR_CutA = f != 0 && no_lead ? Cut_PC() : Tuma_Cut_None;
        TumaR_CutB = Cut_Mid(f);
        TumaR_Cut2 = TumaR_CutA;
      } else if (i == 2 && n == 2) {
        TumaR_CutA = Cut_Mid(f);
        TumaR_CutB = Cut_PC();
        TumaR_Cut3 = TumaR_CutB;
      } else if (i == 2) {
        TumaR_CutA = middle(true, Side == "Uchi" && n1);
        TumaR_CutB = middle(false, Side == "Soto" && n2);
      } else if (i == 3) {
        TumaR_CutA = Cut_Mid(f);
        TumaR_CutB = Tuma_Cut_None;
        TumaR_Cut3 = TumaR_CutB;
      }
    } else {
      if (i == 1 && n == 1) {
        TumaR_CutA = Cut_Mid(f);
        TumaR_CutB = Cut_PC();
        TumaR_Cut1 = TumaR_CutB;
        TumaR_Cut4 = TumaR_CutA;
      } else if (i == 1) {
        TumaR_CutA = Cut_Mid(f);
        TumaR_CutB = f != 0 && First_Piece_Rises(Side, Edge) ? Cut_PC() : Tuma_Cut_None;
        TumaR_Cut1 = TumaR_CutB;
      } else if (i == 2 && n == 2) {
        TumaR_CutA = Cut_PC();
        TumaR_CutB = Cut_Mid(f);
        TumaR_Cut4 = TumaR_CutA;
      } else if (i == 2) {
        TumaR_CutA = middle(true, Side == "Soto" && n2);
        TumaR_CutB = middle(false, Side == "Uchi" && n1);
      } else if (i == 3) {
        TumaR_CutA = Tuma_Cut_None;
        TumaR_CutB = Cut_Mid(f);
        TumaR_Cut4 = TumaR_CutA;
      }
    }
  });
  Cut_Corners_Out(Side);
}

void TumaR_Cut_SR(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge) {
  const int16_t n = PieceCount;
  const double f = Cut_Offset(s, Edge);
  const bool c1 = Family_Rows_Of(Development_Item().shape).curved_side.middle_straight;
  const bool c2 = Curved_Sides_Of().middle_straight;
  const bool n1 = Corner_RightCut_W[1] == -1;
  const bool n2 = Corner_RightCut_W[2] == -1;
  // The cut between the two bends of the pipe with a middle straight: a slope where that straight has no
  // seam on this side.
  const std::string toSoto = c2 && Side == "Soto" && n2 ? Tuma_Cut_Slope : Cut_Mid(f);
  const std::string toUchi = c2 && Side == "Uchi" && n1 ? Tuma_Cut_Slope : Cut_Mid(f);
  // In three pieces the seam-free straight of the outer side is the third: the middle piece's seam
  // comes back to the plate edge beside it, as the lead and its square-cut corners stand there.
  const std::string besideLead = n == 3 && c2 && Side == "Soto" && n2 ? Tuma_Cut_Slope : Tuma_Cut_None;
  Cut_Corners_Start(Edge);
  Cut_Each_Piece(n, Side, Edge, false, [&] {
    const int16_t i = TumaR_Idx;
    if (n == 1) {
      if (f > 0) {
        TumaR_CutA = Cut_PC();
        TumaR_CutB = Tuma_Cut_Skew;
      } else if (f < 0) {
        TumaR_CutA = Tuma_Cut_Skew;
        TumaR_CutB = Cut_PC();
      } else if (c1 && Side == "Soto" && s.R3 == 0) {
        TumaR_CutA = Edge == 1 ? Tuma_Cut_None : Cut_PC();
        TumaR_CutB = Edge == 1 ? Cut_PC() : Tuma_Cut_None;
      } else if (c1 && Side == "Uchi" && s.R1 == 0) {
        TumaR_CutA = Edge == 1 ? Cut_PC() : Tuma_Cut_None;
        TumaR_CutB = Edge == 1 ? Tuma_Cut_None : Cut_PC();
      }
      Cut_Corners_OnePiece(Edge);
    } else if (Edge == 1 && i == 1) {
      TumaR_CutA = Tuma_Cut_None;
      TumaR_CutB = toSoto;
      TumaR_Cut2 = TumaR_CutA;
    } else if (Edge == 1 && i == 2) {
      TumaR_CutA = toUchi;
      TumaR_CutB = besideLead;
      TumaR_Cut3 = TumaR_CutB;
    } else if (Edge == 2 && i == 1) {
      TumaR_CutA = toSoto;
      TumaR_CutB = Tuma_Cut_None;
      TumaR_Cut1 = TumaR_CutB;
    } else if (Edge == 2 && i == 2) {
      TumaR_CutA = besideLead;
      TumaR_CutB = toUchi;
      TumaR_Cut4 = TumaR_CutA;
    }
  });
  Cut_Corners_Out(Side);
}

void TumaR_Cut_Select(const Size_View& s, int16_t PieceCount, const std::string& Side, int16_t Edge) {
  const Curved_Sides& sides = Curved_Sides_Of();
  Side_Cut_Rule_Fn rule = sides.cut_rule;
  if (sides.cut_by_radii) {
    const double r1 = s.R1, r2 = s.R2;
    if (r1 > 0 && r2 > 0) {
      rule = TumaR_Cut_Kahen;
    } else if (r1 == 0 && r2 > 0) {
      rule = TumaR_Cut_KahenUchiKaku;
    } else if (r1 >= 0 && r2 == 0) {
      rule = TumaR_Cut_KahenSotoKaku;
    }
  }
  if (!rule) return;
  if (PieceCount < 1 || PieceCount > 3 || Edge < 1 || Edge > 2) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Long_Edge " + std::to_string(Edge) + "/" + std::to_string(PieceCount));
  }
  rule(s, PieceCount, Side, Edge);
}

void Reset_Tenkai_Tuma_Cuts_State() {
  TumaR_CutA.clear();
  TumaR_CutB.clear();
  for (std::string* c : {&TumaR_Cut1, &TumaR_Cut2, &TumaR_Cut3, &TumaR_Cut4}) c->clear();
  TumaR_Idx = 0;
}

}  // namespace mrx6
