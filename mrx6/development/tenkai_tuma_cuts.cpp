#include "mrx6/development/tenkai_tuma_cuts.h"

#include <functional>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/tenkai_connection_edges.h"
#include "mrx6/development/tenkai_error.h"
#include "mrx6/development/tenkai_plate_state.h"
#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6 {

std::string TumaR_CutA, TumaR_CutB;
std::array<std::string, 5> TumaR_Cut;
int16_t TumaR_Idx = 0;

namespace {

const std::string Cut_None = "カットなし";
const std::string Cut_Square = "ハゼ直角カット";
const std::string Cut_Slope = "ハゼ勾配カット";
const std::string Cut_Skew = "ハゼ勾配斜めカット";
const std::string Cut_V = "ハゼVノッチカット";

double Slot(int s) { return Tenkai_Size[static_cast<std::size_t>(s)]; }

// The plain corner cut: a slope where the double seam carries ears, square where it does not.
std::string PC() { return Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Cut_Slope : Cut_Square; }
// The corner at the low end of an edge leaning by f, at its high end, and the cut between two pieces.
std::string Low(double f) { return f > 0 ? PC() : f == 0 ? Cut_None : Cut_Skew; }
std::string High(double f) { return f > 0 ? Cut_Skew : f == 0 ? Cut_None : PC(); }
std::string Mid(double f) { return f != 0 ? Cut_Slope : Cut_V; }

double Offset(int16_t Edge) { return Edge == 1 ? Slot(52) : Slot(53); }

// Every piece starts uncut, so a piece that no rule covers is stored uncut.
void Piece_Start() { TumaR_CutA = TumaR_CutB = Cut_None; }

void Store(const std::string& Side, int16_t Edge) {
  if (Erubo_Edge_Table* table = TumaR_PieceTable(Side)) {
    Erubo_Edge_Rec& p = (*table)[static_cast<std::size_t>(TumaR_Idx)][static_cast<std::size_t>(Edge)];
    p.Cut_S = TumaR_CutA;
    p.Cut_E = TumaR_CutB;
  }
}

void Corners_Out(const std::string& Side) {
  std::array<std::string, 5>* out = Side == "Soto" ? &Soto_Cut : Side == "Uchi" ? &Uchi_Cut : nullptr;
  if (!out) return;
  for (int k = 1; k <= 4; ++k) (*out)[k] = TumaR_Cut[k];
}

// Corners left from the last plate are not this plate's: a plate's first edge starts them uncut.
void Corners_Start(int16_t Edge) {
  if (Edge != 1) return;
  for (int k = 1; k <= 4; ++k) TumaR_Cut[k] = Cut_None;
}

// Runs rule over pieces 1 to n (n down to 1 when down), starting each piece uncut and storing it.
void Each_Piece(int16_t n, const std::string& Side, int16_t Edge, bool down, const std::function<void()>& rule) {
  for (int16_t i = 1; i <= n; ++i) {
    TumaR_Idx = down ? static_cast<int16_t>(n - i + 1) : i;
    Piece_Start();
    rule();
    Store(Side, Edge);
  }
}

// The corners of a one-piece edge of the variable elbows and S-pipes: edge 1 gives corners 2 and 3, edge 2
// corners 4 and 1.
void Corners_OnePiece(int16_t Edge) {
  if (Edge == 1) {
    TumaR_Cut2 = TumaR_CutA;
    TumaR_Cut3 = TumaR_CutB;
  } else {
    TumaR_Cut4 = TumaR_CutA;
    TumaR_Cut1 = TumaR_CutB;
  }
}

// The elbow family's tests of the corners where a tapered edge meets a connection end with no straight
// part: PC when the taper reaches the end, uncut otherwise.
struct Taper_Tests {
  bool t1 = false, t2 = false;
};
Taper_Tests Erubo_Tapers(const std::string& Side) {
  Taper_Tests t;
  if (Tenkai_Shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ" && Side == "Uchi") {
    t.t1 = Slot(28) == 0;
    t.t2 = Slot(29) == 0;
  } else if (Tenkai_Shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ" && Side == "Uchi") {
    t.t1 = Slot(29) == 0;
    t.t2 = Slot(28) == 0;
  } else if ((Tenkai_Shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" || Tenkai_Shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ") && Side == "Soto") {
    t.t1 = Slot(0) + Slot(8) == Slot(32);
    t.t2 = Slot(2) + Slot(9) == Slot(31);
  }
  return t;
}

// The two-piece rule of the variable elbows with one sharp corner.
void Kahen_TwoPiece(int16_t Edge) {
  const double f = Offset(Edge);
  if (Edge == 1) {
    if (TumaR_Idx == 1) {
      TumaR_CutA = Low(f);
      TumaR_CutB = Mid(f);
      TumaR_Cut2 = TumaR_CutA;
    } else if (TumaR_Idx == 2) {
      TumaR_CutA = Mid(f);
      TumaR_CutB = High(f);
      TumaR_Cut3 = TumaR_CutB;
    }
  } else {
    if (TumaR_Idx == 1) {
      TumaR_CutA = Mid(f);
      TumaR_CutB = Low(f);
      TumaR_Cut1 = TumaR_CutB;
    } else if (TumaR_Idx == 2) {
      TumaR_CutA = High(f);
      TumaR_CutB = Mid(f);
      TumaR_Cut4 = TumaR_CutA;
    }
  }
}

// A one-piece plate of the variable elbows: the low and high corner of the edge's lean.
void Kahen_OnePiece(int16_t n, int16_t Edge) {
  if (n != 1) return;
  const double f = Offset(Edge);
  TumaR_CutA = Low(f);
  TumaR_CutB = High(f);
  Corners_OnePiece(Edge);
}

// The S-pipes with a drum (ﾀｲｺ) or a sharp inner corner.
void S_Bend(int16_t n, const std::string& Side, int16_t Edge, bool drum) {
  Corners_Start(Edge);
  const double f = Offset(Edge);
  Each_Piece(n, Side, Edge, false, [&] {
    if (n == 1) {
      if (drum) {
        TumaR_CutA = f < 0 ? Cut_Skew : PC();
        TumaR_CutB = f > 0 ? Cut_Skew : PC();
      }
      Corners_OnePiece(Edge);
    } else if (Edge == 1 && TumaR_Idx == 1) {
      TumaR_CutA = Low(f);
      TumaR_CutB = Cut_Slope;
      TumaR_Cut2 = TumaR_CutA;
    } else if (Edge == 1 && TumaR_Idx == 2) {
      TumaR_CutA = Cut_Slope;
      TumaR_CutB = High(f);
      TumaR_Cut3 = TumaR_CutB;
    } else if (Edge == 2 && TumaR_Idx == 1) {
      TumaR_CutA = Cut_Slope;
      TumaR_CutB = Low(f);
      TumaR_Cut1 = TumaR_CutB;
    } else if (Edge == 2 && TumaR_Idx == 2) {
      TumaR_CutA = High(f);
      TumaR_CutB = Cut_Slope;
      TumaR_Cut4 = TumaR_CutA;
    }
  });
  Corners_Out(Side);
}

}  // namespace

Erubo_Edge_Table* TumaR_PieceTable(const std::string& Side) {
  if (Side == "Soto") return &Erubo_SotoEdge;
  if (Side == "Uchi") return &Erubo_UchiEdge;
  return nullptr;
}

void TumaR_Cut_Erubo(int16_t PieceCount, const std::string& Side, int16_t Edge) {
  const int16_t n = PieceCount;
  const double f = Offset(Edge);
  const Taper_Tests t = Erubo_Tapers(Side);
  const std::string t1 = t.t1 ? PC() : Cut_None;
  const std::string t2 = t.t2 ? PC() : Cut_None;
  const std::string t12 = t.t1 && t.t2 ? PC() : Cut_None;
  // The start and the end corner of an edge leaning by f; a level edge takes its taper test.
  const auto lowEnd = [&](const std::string& level) { return f > 0 ? PC() : f < 0 ? Cut_Skew : level; };
  const auto highEnd = [&](const std::string& level) { return f > 0 ? Cut_Skew : f < 0 ? PC() : level; };
  const bool inFG1 = Setu_Kouhou[1] == Word_In_FG;
  const bool inFG2 = Setu_Kouhou[2] == Word_In_FG;
  Corners_Start(Edge);
  if (Edge == 1) {
    Each_Piece(n, Side, Edge, false, [&] {
      if (n == 1) {
        TumaR_CutA = lowEnd(t12);
        TumaR_CutB = highEnd(t12);
        // An inner flange at an end takes the slope cut at both its corners.
        if (inFG1) TumaR_CutA = Cut_Slope;
        if (inFG2) TumaR_CutB = Cut_Slope;
        TumaR_Cut4 = TumaR_CutA;
        TumaR_Cut1 = TumaR_CutB;
      } else if (TumaR_Idx == 1) {
        TumaR_CutA = lowEnd(t2);
        TumaR_CutB = Mid(f);
        TumaR_Cut4 = TumaR_CutA;
      } else if (TumaR_Idx == n) {
        TumaR_CutA = Mid(f);
        TumaR_CutB = highEnd(t1);
        TumaR_Cut1 = TumaR_CutB;
      } else {
        TumaR_CutA = TumaR_CutB = Mid(f);
      }
    });
  } else {
    Each_Piece(n, Side, Edge, true, [&] {
      if (n == 1) {
        TumaR_CutA = lowEnd(t12);
        TumaR_CutB = highEnd(t12);
        if (inFG2) TumaR_CutA = Cut_Slope;
        if (inFG1) TumaR_CutB = Cut_Slope;
        TumaR_Cut2 = TumaR_CutA;
        TumaR_Cut3 = TumaR_CutB;
      } else if (TumaR_Idx == n) {
        TumaR_CutA = lowEnd(t1);
        TumaR_CutB = Mid(f);
        TumaR_Cut2 = TumaR_CutA;
      } else if (TumaR_Idx == 1) {
        TumaR_CutA = Mid(f);
        TumaR_CutB = highEnd(t2);
        TumaR_Cut3 = TumaR_CutB;
      } else {
        TumaR_CutA = TumaR_CutB = Mid(f);
      }
    });
    // The elbow's corners are complete only once both edges are decided.
    Corners_Out(Side);
  }
}

void TumaR_Cut_Kahen(int16_t PieceCount, const std::string& Side, int16_t Edge) {
  Corners_Start(Edge);
  Each_Piece(PieceCount, Side, Edge, false, [&] {
    if (PieceCount != 1) return;
    if (Slot(16) == 1 && Side == "Uchi") {
      TumaR_CutA = TumaR_CutB = PC();
      Corners_OnePiece(Edge);
    } else {
      Kahen_OnePiece(PieceCount, Edge);
    }
  });
  Corners_Out(Side);
}

void TumaR_Cut_KahenUchiKaku(int16_t PieceCount, const std::string& Side, int16_t Edge) {
  Corners_Start(Edge);
  Each_Piece(PieceCount, Side, Edge, false, [&] {
    if (Side == "Uchi") {
      Kahen_TwoPiece(Edge);
    } else if (Side == "Soto") {
      Kahen_OnePiece(PieceCount, Edge);
    }
  });
  Corners_Out(Side);
}

void TumaR_Cut_KahenSotoKaku(int16_t PieceCount, const std::string& Side, int16_t Edge) {
  Corners_Start(Edge);
  Each_Piece(PieceCount, Side, Edge, false, [&] {
    if (Side == "Soto" || (Side == "Uchi" && Slot(16) < 1)) {
      Kahen_TwoPiece(Edge);
    } else if (Side == "Uchi" && TumaR_Idx == 1) {
      // A rounded inner plate of radius 1 is one slope-free piece cut plain at both ends; a larger
      // radius leaves its ends uncut.
      TumaR_CutA = TumaR_CutB = Slot(16) == 1 ? PC() : Cut_None;
      Corners_OnePiece(Edge);
    }
  });
  Corners_Out(Side);
}

void TumaR_Cut_STaiko(int16_t PieceCount, const std::string& Side, int16_t Edge) {
  S_Bend(PieceCount, Side, Edge, true);
}

void TumaR_Cut_SUchikaku(int16_t PieceCount, const std::string& Side, int16_t Edge) {
  S_Bend(PieceCount, Side, Edge, false);
}

void TumaR_Cut_SRyokaku(int16_t PieceCount, const std::string& Side, int16_t Edge) {
  const int16_t n = PieceCount;
  const double f = Offset(Edge);
  const bool n1 = Tyoku_NoHaze_W[1] == -1;
  const bool n2 = Tyoku_NoHaze_W[2] == -1;
  // The middle piece of three: the lean's slope cuts, or square where the straight beside it has no
  // seam, else the cut between pieces.
  const auto middle = [&](bool leanStart, bool squareWhen) {
    if (f > 0) return leanStart ? Cut_Slope : Cut_Skew;
    if (f < 0) return leanStart ? Cut_Skew : Cut_Slope;
    return squareWhen ? Cut_Square : Mid(f);
  };
  Corners_Start(Edge);
  Each_Piece(n, Side, Edge, false, [&] {
    const int16_t i = TumaR_Idx;
    if (Edge == 1) {
      if (i == 1 && n == 1) {
        TumaR_CutA = TumaR_CutB = PC();
        TumaR_Cut2 = TumaR_CutA;
        TumaR_Cut3 = TumaR_CutB;
      } else if (i == 1) {
        TumaR_CutA = Side == "Uchi" && Slot(31) == 0 && f != 0 ? PC() : Cut_None;
        TumaR_CutB = Mid(f);
        TumaR_Cut2 = TumaR_CutA;
      } else if (i == 2 && n == 2) {
        TumaR_CutA = Mid(f);
        TumaR_CutB = PC();
        TumaR_Cut3 = TumaR_CutB;
      } else if (i == 2) {
        TumaR_CutA = middle(true, Side == "Uchi" && n1);
        TumaR_CutB = middle(false, Side == "Soto" && n2);
      } else if (i == 3) {
        TumaR_CutA = Mid(f);
        TumaR_CutB = Cut_None;
        TumaR_Cut3 = TumaR_CutB;
      }
    } else {
      if (i == 1 && n == 1) {
        TumaR_CutA = Mid(f);
        TumaR_CutB = PC();
        TumaR_Cut1 = TumaR_CutB;
        TumaR_Cut4 = TumaR_CutA;
      } else if (i == 1) {
        TumaR_CutA = Mid(f);
        TumaR_CutB = Cut_None;
        TumaR_Cut1 = TumaR_CutB;
      } else if (i == 2 && n == 2) {
        TumaR_CutA = PC();
        TumaR_CutB = Mid(f);
        TumaR_Cut4 = TumaR_CutA;
      } else if (i == 2) {
        TumaR_CutA = middle(true, Side == "Soto" && n2);
        TumaR_CutB = middle(false, Side == "Uchi" && n1);
      } else if (i == 3) {
        TumaR_CutA = Cut_None;
        TumaR_CutB = Mid(f);
        TumaR_Cut4 = TumaR_CutA;
      }
    }
  });
  Corners_Out(Side);
}

void TumaR_Cut_SR(int16_t PieceCount, const std::string& Side, int16_t Edge) {
  const int16_t n = PieceCount;
  const double f = Offset(Edge);
  const bool c1 = Shape_Name == "S管_R_中直";
  const bool c2 = Tenkai_Shape == "S管_R_中直";
  const bool n1 = Tyoku_NoHaze_W[1] == -1;
  const bool n2 = Tyoku_NoHaze_W[2] == -1;
  // The cut between the two bends of the pipe with a middle straight: a slope where that straight has no
  // seam on this side.
  const std::string toSoto = c2 && Side == "Soto" && n2 ? Cut_Slope : Mid(f);
  const std::string toUchi = c2 && Side == "Uchi" && n1 ? Cut_Slope : Mid(f);
  Corners_Start(Edge);
  Each_Piece(n, Side, Edge, false, [&] {
    const int16_t i = TumaR_Idx;
    if (n == 1) {
      if (f > 0) {
        TumaR_CutA = PC();
        TumaR_CutB = Cut_Skew;
      } else if (f < 0) {
        TumaR_CutA = Cut_Skew;
        TumaR_CutB = PC();
      } else if (c1 && Side == "Soto" && Slot(18) == 0) {
        TumaR_CutA = Edge == 1 ? Cut_None : PC();
        TumaR_CutB = Edge == 1 ? PC() : Cut_None;
      } else if (c1 && Side == "Uchi" && Slot(16) == 0) {
        TumaR_CutA = Edge == 1 ? PC() : Cut_None;
        TumaR_CutB = Edge == 1 ? Cut_None : PC();
      }
      Corners_OnePiece(Edge);
    } else if (Edge == 1 && i == 1) {
      TumaR_CutA = Cut_None;
      TumaR_CutB = toSoto;
      TumaR_Cut2 = TumaR_CutA;
    } else if (Edge == 1 && i == 2) {
      TumaR_CutA = toUchi;
      TumaR_CutB = Cut_None;
      TumaR_Cut3 = TumaR_CutB;
    } else if (Edge == 2 && i == 1) {
      TumaR_CutA = toSoto;
      TumaR_CutB = Cut_None;
      TumaR_Cut1 = TumaR_CutB;
    } else if (Edge == 2 && i == 2) {
      TumaR_CutA = Cut_None;
      TumaR_CutB = toUchi;
      TumaR_Cut4 = TumaR_CutA;
    }
  });
  Corners_Out(Side);
}

void TumaR_Cut_Select(int16_t PieceCount, const std::string& Side, int16_t Edge) {
  using Rule = void (*)(int16_t, const std::string&, int16_t);
  Rule rule = nullptr;
  const std::string& s = Tenkai_Shape;
  if (s == "ｴﾙﾎﾞ" || s == "内ﾃｰﾊﾟｰｴﾙﾎﾞ" || s == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" || s == "両ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    rule = TumaR_Cut_Erubo;
  } else if (s == "可変ｴﾙﾎﾞ" || s == "可変ｴﾙﾎﾞ_半径" || s == "可変ｴﾙﾎﾞ_内" || s == "可変ｴﾙﾎﾞ_芯" ||
             s == "可変ｴﾙﾎﾞ_高さ" || s == "可変ｴﾙﾎﾞ_対角" || s == "S管_2分割" || s == "S管_3分割") {
    const double r1 = Slot(16), r2 = Slot(17);
    if (r1 > 0 && r2 > 0) {
      rule = TumaR_Cut_Kahen;
    } else if (r1 == 0 && r2 > 0) {
      rule = TumaR_Cut_KahenUchiKaku;
    } else if (r1 >= 0 && r2 == 0) {
      rule = TumaR_Cut_KahenSotoKaku;
    }
  } else if (s == "S管_R" || s == "S管_R_中直" || s == "勾配_S管_R") {
    rule = TumaR_Cut_SR;
  } else if (s == "S管_内角") {
    rule = TumaR_Cut_SUchikaku;
  } else if (s == "S管_両角") {
    rule = TumaR_Cut_SRyokaku;
  } else if (s == "S管_ﾀｲｺ") {
    rule = TumaR_Cut_STaiko;
  }
  if (!rule) return;
  if (PieceCount < 1 || PieceCount > 3 || Edge < 1 || Edge > 2) {
    throw Tenkai_Error("A curved side plate has no long edge " + std::to_string(Edge) + " of " +
                       std::to_string(PieceCount) + " pieces: an edge has one to three pieces");
  }
  rule(PieceCount, Side, Edge);
}

void Reset_Tenkai_Tuma_Cuts_State() {
  TumaR_CutA.clear();
  TumaR_CutB.clear();
  for (auto& c : TumaR_Cut) c.clear();
  TumaR_Idx = 0;
}

}  // namespace mrx6
