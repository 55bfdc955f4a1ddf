/*
 * Cuts each straight run of a block into a count of standard pieces and a rest, then turns those
 * results into an ordered piece list. Counts and rests pass between the steps through shared
 * arrays indexed by run, so the runs must be divided before the skeleton or the list is built. A
 * straight block also goes through its split after the division. The skeleton alone fixes the
 * order of the kinds, and the list builder walks it to fill in sizes and numbers.
 */
#include "mrx6/figures/block/block_division.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/sketch/block_sketch.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

double Blk_W1 = 0, Blk_H1 = 0, Blk_R1 = 0, Blk_Theta = 0;

namespace {

std::size_t At(int16_t k) { return static_cast<std::size_t>(k); }

// Whether a Single written as text (seven significant digits) shows a decimal point.
bool Shows_Point(float v) {
  char text[64];
  // At seven digits 1010.5 keeps its point and 1010 has none, which is how the split tells an odd
  // total from an even one.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
  return std::string(text).find('.') != std::string::npos;
}

const char* const Standard = "定尺";
const char* const Short = "短管";
const char* const Elbow = "ｴﾙﾎﾞ";
const char* const Bend = "可変ｴﾙﾎﾞ_半径";

}  // namespace

void Blk_Divide_Run(int16_t k, float L) {
  const float step = static_cast<float>(Blk_ChokuSize) + static_cast<float>(Blk_Nobi);
  int16_t n = 0;
  float rest = L;
  // With an extension, a run can pass this test and still hold no piece: 1825 against a step of
  // 1830 gives a count of 0 and a rest of 1825.
  if (L >= static_cast<float>(Blk_ChokuSize) && step > 0) {
    n = static_cast<int16_t>(std::floor(L / step));
    rest = L - step * static_cast<float>(n);
  }
  Blk_Seg_Count[At(k)] = n;
  Blk_Short_L[At(k)] = rest;
}

void Blk_Straight_Split() {
  // Returning here leaves slot 1 as it was, and the skeleton counts a value of 1 or more there as
  // a piece, so it must be cleared beforehand.
  if (Blk_Short_L[0] >= static_cast<float>(Blk_TankanMin) || Blk_Seg_Count[0] < 1) return;
  const float T = Blk_Short_L[0] + static_cast<float>(Blk_ChokuSize);
  const float half = T / 2;
  if (!Shows_Point(half)) {
    Blk_Short_L[0] = half;
    Blk_Short_L[1] = T - half;
  } else {
    // For T = 2021 the half is 1010.5, giving 1011 and 1010.
    Blk_Short_L[0] = std::floor(half) + 1;
    Blk_Short_L[1] = std::floor(T - Blk_Short_L[0]);
  }
  Blk_Seg_Count[0] = static_cast<int16_t>(Blk_Seg_Count[0] - 1);
}

bool Blk_Is_Short(float rest) { return rest >= static_cast<float>(Blk_TankanMin) && rest >= 1; }
bool Blk_Is_Absorbed(float rest) { return rest >= 1 && rest < static_cast<float>(Blk_TankanMin); }

std::vector<std::string> Blk_Piece_Skeleton() {
  std::vector<std::string> kinds;
  const auto standard = [&](int16_t k) { kinds.insert(kinds.end(), std::max<int16_t>(Blk_Seg_Count[At(k)], 0), Standard); };
  const auto short_of = [&](int16_t k) {
    if (Blk_Is_Short(Blk_Short_L[At(k)])) kinds.emplace_back(Short);
  };
  const Blk_Kind block = Blk_Kind_Of(Shape_Name);
  if (block == Blk_Kind::Straight) {
    standard(0);
    // The minimum is not tested here, because split halves may lie below it, such as 505 against
    // 600.
    for (int16_t k : {0, 1})
      if (Blk_Short_L[At(k)] >= 1) kinds.emplace_back(Short);
  } else if (block == Blk_Kind::Elbow1) {
    standard(0);
    short_of(0);
    kinds.emplace_back(Elbow);
    short_of(1);
    standard(1);
  } else if (block == Blk_Kind::Elbow2 || block == Blk_Kind::Elbow3) {
    standard(0);
    short_of(0);
    kinds.emplace_back(Elbow);
    standard(1);
    short_of(1);
    kinds.emplace_back(Elbow);
    short_of(2);
    standard(2);
  } else if (block == Blk_Kind::S) {
    kinds.emplace_back(Bend);
    standard(0);
    short_of(0);
    kinds.emplace_back(Bend);
  }
  return kinds;
}

void Blk_Piece_Make() {
  if (Print_Mode == "True") return;
  const std::vector<std::string> kinds = Blk_Piece_Skeleton();
  // Checked before the list is touched, so a mismatch leaves the previous list whole.
  if (static_cast<int16_t>(kinds.size()) != Blk_Number_Count)
    throw vb::RuntimeError("Blk_Piece_Make: " + std::to_string(Blk_Number_Count) + " piece numbers placed for " +
                           std::to_string(kinds.size()) + " pieces of " + Shape_Name);
  // Each short piece its own rest, in run order (the straight block: its one or two short pieces).
  std::vector<float> shorts;
  const Blk_Kind block = Blk_Kind_Of(Shape_Name);
  const bool straight = block == Blk_Kind::Straight;
  const int16_t last = straight ? 1 : 2;
  // This must pick rests by the same tests as the skeleton, or the short pieces would take each
  // other's lengths.
  for (int16_t k = 0; k <= last; ++k)
    if (straight ? Blk_Short_L[At(k)] >= 1 : Blk_Is_Short(Blk_Short_L[At(k)])) shorts.push_back(std::floor(Blk_Short_L[At(k)]));

  const Input_Blk_K_F_Form& f = *Input_Blk_K_F;
  const std::string no1 = f.TB_TanpinNbr1.Text, no2 = f.TB_TanpinNbr2.Text;
  const int16_t blk_no2 = vb::CInt(vb::Val(no2));
  const int16_t quantity = vb::CInt(vb::Val(f.Size[13].Text.get()));
  const auto absorbed = [](int16_t k) { return Blk_Is_Absorbed(Blk_Short_L[At(k)]) ? static_cast<double>(Blk_Short_L[At(k)]) : 0.0; };

  // Slot 0 stays blank so that a piece's index equals its number.
  Blk_Piece_List.assign(kinds.size() + 1, Blk_Piece_Rec{});
  Blk_Piece_Count = static_cast<int16_t>(kinds.size());
  std::size_t next_short = 0;
  int elbows = 0, bends = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    Blk_Piece_Rec& p = Blk_Piece_List[i + 1];
    p.Kind = kinds[i];
    p.Blk_No1 = no1;
    p.Blk_No2 = blk_no2;
    p.Piece_No1 = no1 + no2 + "b";
    p.Piece_No2 = static_cast<int16_t>(i + 1);
    p.W1 = Blk_W1;
    p.H1 = Blk_H1;
    p.Suryo = quantity;
    if (p.Kind == Standard) {
      // A piece renamed below keeps this length and uses up no entry of the rests.
      p.L1 = Blk_ChokuSize;
      // A typed straight length is made as short pipes of that length.
      if (Choku_Free != 0) p.Kind = Short;
    } else if (p.Kind == Short) {
      p.L1 = next_short < shorts.size() ? shorts[next_short] : 0;
      ++next_short;
    } else if (p.Kind == Elbow) {
      p.R1 = Blk_R1;
      p.R2 = Blk_R1 + Blk_W1;
      // With radius 300, a rest of 180 in run 0 makes F1 480. In a two-elbow block the middle
      // run's small rest goes to the second elbow alone.
      if (elbows++ == 0) {
        p.F1 = Blk_R1 + absorbed(0);
        // The one elbow of an L takes the small rest of its second run too.
        p.F2 = Blk_R1 + (block == Blk_Kind::Elbow1 ? absorbed(1) : 0.0);
      } else {
        p.F2 = Blk_R1 + absorbed(1);
        p.F1 = Blk_R1 + absorbed(2);
      }
    } else if (p.Kind == Bend) {
      p.L1 = p.L2 = p.R1 = Blk_R1;
      p.R2 = Blk_R1 + Blk_W1;
      p.Sita1 = Blk_Theta;
      // Only the second bend takes the small rest, so it is counted once.
      if (bends++ == 1) p.F1 = absorbed(0);
    }
  }
}

void Reset_Block_Division_State() {
  // The runs' divisions and the piece list are not cleared here.
  Blk_W1 = Blk_H1 = Blk_R1 = Blk_Theta = 0;
}

}  // namespace mrx6
