/*
 * Picks a cut kind for both ends of the strip's pieces and writes it straight into the caller's
 * strings. The entry function gathers those strings into a table by piece number, settles once
 * whether the sides taper or step, and hands both to three passes. Pieces 1, 2, 13 and 14 belong
 * to the first pass, 3 to 5 and 10 to 12 to the second, 6 to 9 to the third, so no pass overwrites
 * another. Sizes, ear setting and split type come from shared state, which must be filled before
 * the call.
 */
#include "mrx6/development/tenkai_tuma_hagoita.h"

#include <array>
#include <functional>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/tenkai_plate_state.h"
#include "mrx6/development/tenkai_tuma_cuts.h"
#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6 {

namespace tuma_hagoita {

double Slot(int s) { return Tenkai_Size[static_cast<std::size_t>(s)]; }

// The cut pairs of the strip's pieces, by piece number 1-14, as the chooser's caller hands them.
struct Cut_Pairs {
  // Entry 0 stays null so that piece numbers index directly. The setters dereference without a
  // check, so k has to be 1 to 14.
  std::array<std::string*, 15> sta{}, end{};
  // Const covers just the pointers. The strings behind them do change, which lets the passes take
  // the table by const reference.
  void Set(int k, const std::string& s, const std::string& e) const {
    *sta[static_cast<std::size_t>(k)] = s;
    *end[static_cast<std::size_t>(k)] = e;
  }
  void Sta(int k, const std::string& s) const { *sta[static_cast<std::size_t>(k)] = s; }
  void End(int k, const std::string& e) const { *end[static_cast<std::size_t>(k)] = e; }
};

// The cut of a piece next to an S1 straight part that is drawn without seam allowance: square when those
// straights are plain moves, uncut when they carry their seam, none chosen for any other flag.
void NoHaze_Cut(int16_t nh, const std::function<void(const std::string&)>& put) {
  // The callback lets one rule serve the start of piece 2 and the end of piece 13, the same
  // junction on the two long edges.
  if (nh == 0) put(Tuma_Cut_None);
  if (nh == -1) put(Tuma_Cut_Square);
}

// Side 1: the S1 part E1/E14 and the taper or step E2/E13, by the side's offset (slot 8) and its S1.
void Side1_Cuts(const Cut_Pairs& c, double t1, double t2, bool taper, bool step, const std::string& ear, bool k4,
                int16_t nh) {
  const double f8 = Slot(8), f52 = Slot(52), f53 = Slot(53), s29 = Slot(29);
  const std::string &sl = Tuma_Cut_Slope, &sk = Tuma_Cut_Skew, &sq = Tuma_Cut_Square, &v = Tuma_Cut_V,
                    &no = Tuma_Cut_None;
  // A negative t1 enters none of these branches, and the strings keep what they held.
  if (f8 != 0 && t1 > 0) {
    c.Sta(1, no);
    c.End(14, no);
    if (taper) {
      // Used at the far end of a slanted piece on a level edge: square when slot 29 is 0 with
      // split type 4, V otherwise.
      const std::string& low = s29 == 0 && k4 ? sq : v;
      // The two long edges are drawn in opposite directions, so mirrored leans have opposite
      // signs. With f52 = 10 piece 2 goes from slope to skew; with f53 = -10 piece 13 goes from
      // skew to slope. Both put the slope cut next to S1 and the skew cut at the far end.
      if (f52 > 0) {
        c.End(1, sl);
        c.Set(2, sl, sk);
      }
      if (f52 == 0) {
        c.End(1, v);
        c.Set(2, v, low);
      }
      if (f52 < 0) {
        c.End(1, sl);
        c.Set(2, sk, sl);
      }
      if (f53 < 0) {
        c.Set(13, sk, sl);
        c.Sta(14, sl);
      }
      if (f53 == 0) {
        c.Set(13, low, v);
        c.Sta(14, v);
      }
      if (f53 > 0) {
        c.Set(13, sl, sk);
        c.Sta(14, sl);
      }
    } else if (step) {
      // A step takes V at both its junctions, whatever the lean of the edge.
      c.End(1, v);
      c.Set(2, v, v);
      c.Set(13, v, v);
      c.Sta(14, v);
    }
  } else if (f8 != 0 && t1 == 0) {
    // Without S1 the slanted piece itself meets the connection end and takes the ear cut there: at
    // the start of piece 2, but at the end of piece 13, because the second edge is drawn back
    // towards that end. Pieces 1 and 14 are not written.
    c.Set(2, ear, f52 > 0 ? sk : f52 == 0 ? v : sl);
    c.Set(13, f53 < 0 ? sk : f53 == 0 ? v : sl, ear);
  } else if (f8 == 0 && t1 > 0) {
    c.Sta(1, no);
    c.End(14, no);
    if (taper) {
      if (f52 > 0) {
        c.End(1, sl);
        c.Set(2, sk, sl);
      }
      // Without offset or lean pieces 1, 2 and 3 run on in one line, so their junctions stay
      // uncut. The start of piece 2 alone depends on nh, and a flag other than 0 or -1 leaves it
      // unwritten.
      if (f52 == 0 && t2 > 0) {
        c.End(1, no);
        NoHaze_Cut(nh, [&](const std::string& k) { c.Sta(2, k); });
        c.End(2, no);
      }
      // Without S2 the far end of piece 2 is the bend into the crossing part, so it needs a cut
      // even though the edge is level.
      if (f52 == 0 && t2 == 0) {
        c.End(1, no);
        c.Set(2, no, k4 ? sq : v);
      }
      if (f52 < 0) {
        c.End(1, sl);
        c.Set(2, sl, sk);
      }
      if (f53 < 0) {
        c.Set(13, sk, sl);
        c.Sta(14, sl);
      }
      if (f53 == 0 && t2 > 0) {
        c.Sta(13, no);
        NoHaze_Cut(nh, [&](const std::string& k) { c.End(13, k); });
        c.Sta(14, no);
      }
      if (f53 == 0 && t2 == 0) {
        c.Set(13, k4 ? sq : v, no);
        c.Sta(14, no);
      }
      if (f53 > 0) {
        c.Set(13, sl, sk);
        c.Sta(14, sl);
      }
    } else if (step) {
      c.Set(1, no, no);
      c.Set(14, no, no);
    }
  } else if (f8 == 0 && t1 == 0) {
    if (f52 != 0) {
      c.Set(2, ear, sl);
    } else {
      c.Set(2, no, s29 > 0 ? no : v);
    }
    if (f53 != 0) {
      c.Set(13, sl, ear);
    } else {
      c.Set(13, s29 > 0 ? no : v, no);
    }
  }
}

// The S2 parts and the crossing part: V notches at every bend that runs straight across, slope cuts where
// a flare leans the long edge.
void Middle_Cuts(const Cut_Pairs& c, double t2) {
  const double f8 = Slot(8), f9 = Slot(9), f52 = Slot(52), f53 = Slot(53);
  const std::string &sl = Tuma_Cut_Slope, &v = Tuma_Cut_V, &no = Tuma_Cut_None;
  if (t2 > 0) {
    c.End(3, v);
    c.Set(4, v, v);
    c.Sta(5, v);
    c.End(10, v);
    c.Set(11, v, v);
    c.Sta(12, v);
    // A lean outranks the offset. With f52 = 0 and f8 = 15 piece 3 starts with V; with both 0 it
    // starts uncut, which agrees with the uncut end a tapered side 1 with S1 gives piece 2.
    c.Sta(3, f52 != 0 ? sl : f8 != 0 ? v : no);
    c.End(5, f52 != 0 ? sl : f9 != 0 ? v : no);
    c.End(12, f53 != 0 ? sl : f8 != 0 ? v : no);
    c.Sta(10, f53 != 0 ? sl : f9 != 0 ? v : no);
  } else if (t2 == 0) {
    // Without S2 the crossing part borders the slanted pieces directly, and both its ends on an
    // edge share one cut. Pieces 3, 5, 10 and 12 are not written.
    c.Set(4, f52 != 0 ? sl : v, f52 != 0 ? sl : v);
    c.Set(11, f53 != 0 ? sl : v, f53 != 0 ? sl : v);
  }
}

// Side 2: the taper or step E6/E9 and the S1 part E7/E8, by the side's offset (slot 9) and S1.
void Side2_Cuts(const Cut_Pairs& c, double t1, double t2, bool taper, bool step, const std::string& ear) {
  const double f9 = Slot(9), f52 = Slot(52), f53 = Slot(53), s29 = Slot(29);
  const std::string &sl = Tuma_Cut_Slope, &sk = Tuma_Cut_Skew, &v = Tuma_Cut_V, &no = Tuma_Cut_None;
  if (f9 != 0 && t1 > 0) {
    if (taper) {
      c.End(7, no);
      c.Sta(8, no);
      if (f52 > 0) {
        // Drawing now leads away from the crossing part, so the far end is the start of piece 6:
        // f52 = 10 gives skew then slope, the reverse of piece 2 on an offset side 1.
        c.Set(6, sk, sl);
        c.Sta(7, sl);
      }
      if (f52 == 0) {
        c.Set(6, v, v);
        c.Sta(7, v);
      }
      if (f52 < 0) {
        c.Set(6, sl, sk);
        c.Sta(7, sl);
      }
      if (f53 < 0) {
        c.End(8, sl);
        c.Set(9, sl, sk);
      }
      if (f53 == 0) {
        c.End(8, v);
        c.Set(9, v, v);
      }
      if (f53 > 0) {
        c.End(8, sl);
        c.Set(9, sk, sl);
      }
    } else if (step) {
      c.Set(6, v, sl);
      c.Sta(7, sl);
      c.End(8, sl);
      c.Set(9, sl, v);
    }
  } else if (f9 != 0 && t1 == 0) {
    c.Set(6, f52 > 0 ? sk : f52 == 0 ? v : sl, ear);
    c.Set(9, ear, f53 < 0 ? sk : f53 == 0 ? v : sl);
  } else if (f9 == 0 && t1 > 0) {
    if (taper) {
      c.End(7, no);
      c.Sta(8, no);
      if (f52 > 0) {
        c.Set(6, sk, sl);
        c.Sta(7, sl);
      }
      if (f52 == 0 && t2 > 0) {
        c.Set(6, no, no);
        c.Sta(7, no);
      }
      if (f52 == 0 && t2 == 0) {
        c.Set(6, v, no);
        c.Sta(7, no);
      }
      if (f52 < 0) {
        c.Set(6, sl, sk);
        c.Sta(7, sl);
      }
      if (f53 < 0) {
        c.End(8, sl);
        c.Set(9, sl, sk);
      }
      if (f53 == 0 && t2 > 0) {
        c.End(8, no);
        c.Set(9, no, no);
      }
      if (f53 == 0 && t2 == 0) {
        c.End(8, no);
        c.Set(9, no, v);
      }
      if (f53 > 0) {
        c.End(8, sl);
        c.Set(9, sk, sl);
      }
    } else if (step) {
      c.Sta(7, no);
      c.End(8, no);
    }
  } else if (f9 == 0 && t1 == 0) {
    // The ear cut is used here only on a leaning edge. A level one stays uncut at the connection
    // end and takes V at the far end unless slot 29 is above 0.
    if (f52 > 0) c.Set(6, sk, ear);
    if (f52 < 0) c.Set(6, sl, ear);
    if (f52 == 0) c.Set(6, s29 > 0 ? no : v, no);
    if (f53 < 0) c.Set(9, ear, sk);
    if (f53 > 0) c.Set(9, ear, sl);
    if (f53 == 0) c.Set(9, no, s29 > 0 ? no : v);
  }
}

}  // namespace tuma_hagoita

void TumaHaze_Hagoita(double Tyoku1, double Tyoku2, std::string& TumaCut1_Sta, std::string& TumaCut1_End,
                      std::string& TumaCut2_Sta, std::string& TumaCut2_End, std::string& TumaCut3_Sta,
                      std::string& TumaCut3_End, std::string& TumaCut4_Sta, std::string& TumaCut4_End,
                      std::string& TumaCut5_Sta, std::string& TumaCut5_End, std::string& TumaCut6_Sta,
                      std::string& TumaCut6_End, std::string& TumaCut7_Sta, std::string& TumaCut7_End,
                      std::string& TumaCut8_Sta, std::string& TumaCut8_End, std::string& TumaCut9_Sta,
                      std::string& TumaCut9_End, std::string& TumaCut10_Sta, std::string& TumaCut10_End,
                      std::string& TumaCut11_Sta, std::string& TumaCut11_End, std::string& TumaCut12_Sta,
                      std::string& TumaCut12_End, std::string& TumaCut13_Sta, std::string& TumaCut13_End,
                      std::string& TumaCut14_Sta, std::string& TumaCut14_End) {
  using namespace tuma_hagoita;
  // The position in each list is the piece number, so both lists must keep the order 1 to 14 after
  // the leading null.
  const Cut_Pairs c{{nullptr, &TumaCut1_Sta, &TumaCut2_Sta, &TumaCut3_Sta, &TumaCut4_Sta, &TumaCut5_Sta,
                     &TumaCut6_Sta, &TumaCut7_Sta, &TumaCut8_Sta, &TumaCut9_Sta, &TumaCut10_Sta, &TumaCut11_Sta,
                     &TumaCut12_Sta, &TumaCut13_Sta, &TumaCut14_Sta},
                    {nullptr, &TumaCut1_End, &TumaCut2_End, &TumaCut3_End, &TumaCut4_End, &TumaCut5_End,
                     &TumaCut6_End, &TumaCut7_End, &TumaCut8_End, &TumaCut9_End, &TumaCut10_End, &TumaCut11_End,
                     &TumaCut12_End, &TumaCut13_End, &TumaCut14_End}};
  // The sum is compared exactly: 100 + 100 is a taper against a slot 12 of 250, a step against 200
  // and neither against 150.
  const double sum = Slot(28) + Slot(29);
  const bool taper = sum < Slot(12), step = sum == Slot(12);
  // A slanted piece that meets a connection end directly is cut along its slope when the double seam
  // carries ears (ミミ付, ミミ半分), square otherwise.
  const std::string& ear = Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  const bool k4 = TumaIta_Bunkatu == 4;
  Side1_Cuts(c, Tyoku1, Tyoku2, taper, step, ear, k4, Tyoku_NoHaze_W[1]);
  Middle_Cuts(c, Tyoku2);
  Side2_Cuts(c, Tyoku1, Tyoku2, taper, step, ear);
}

}  // namespace mrx6
