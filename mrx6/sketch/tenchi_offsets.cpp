/*
 * Turns the top/bottom setting and amount of a connection end into shifts of its two edges.
 * Tenchi_Read copies the form's controls into Tenchi_Names and Tenchi_Values, and Tenchi_Offset
 * works one end out into an output slot, so it needs a read beforehand; Tenchi_Setting_Shifts does
 * that read itself. YokoHo_Bara_Check also relies on the names already read.
 */
#include "mrx6/sketch/tenchi_offsets.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/lang_spec.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::array<bool, 4> Tenchi_Stored{};
int16_t Div_Joint_Count = 0;
std::vector<Div_Joint_Size> Div_Joint_Sizes;
std::string Koubai_Name;
Bunkatu_Work_Values Bunkatu_Work;

namespace {

// The item of CB_Yoko_Ho that builds the reinforcement from separate frames: "ﾊﾞﾗ補強".
constexpr int16_t Yoko_Ho_Bara = 2;

}  // namespace

void Tenchi_Clear() { Tenchi_Values.fill(0); }

// Positive shifts point up: an end of 200 against 300 with level tops has its bottom edge 100
// higher.
bool Tenchi_Offsets_For(const std::string& s, double v, double href, double hend, double& top, double& bottom) {
  if (s == Stored_Tenchi_None) {
    top = 0;
    bottom = 0;
  } else if (s == Stored_Tenchi_Middle) {
    top = (hend - href) / 2;
    bottom = (href - hend) / 2;
  } else if (s == Stored_Bot_Even) {
    top = hend - href;
    bottom = 0;
  } else if (s == Stored_Top_Even) {
    top = 0;
    bottom = href - hend;
  } else if (s == Stored_Bot_Up) {
    top = v + hend - href;
    bottom = v;
  } else if (s == Stored_Bot_Down) {
    top = hend - v - href;
    bottom = -v;
  } else if (s == Stored_Top_Up) {
    top = v;
    bottom = v + href - hend;
  } else if (s == Stored_Top_Down) {
    top = -v;
    bottom = href - v - hend;
  } else {
    // The outputs keep what the caller put in them; Tenchi_Offset needs the false to leave its
    // slot alone.
    return false;
  }
  return true;
}

void Tenchi_Hide() {
  // The second bound keeps k within the four ends when Setu_Count is larger.
  for (int16_t k = 0; k < Setu_Count && k < 4; ++k) Input_F->F_Tenchi[k].Visible = false;
}

void Tenchi_Read() {
  for (int16_t k = 0; k < 4; ++k) {
    // A combo or box inside a hidden frame is hidden too, though its own flag stays set.
    const bool shown = Input_F->F_Tenchi[k].Visible || Tenchi_Stored[k];
    const auto& combo = Input_F->CBox_Tenchi[k];
    // A stored setting stands in for the frame's flag only; a combo hidden by its own flag still
    // reads as none.
    Tenchi_Names[k] = shown && combo.Visible ? Stored_Name(kTopBottom, combo) : std::string(Stored_Tenchi_None);
  }
  for (int16_t k = 0; k < 4; ++k) {
    const bool shown = Input_F->F_Tenchi[k].Visible || Tenchi_Stored[k];
    const auto& box = Input_F->TB_Tenchi[k];
    // Val takes the leading number, so "30mm" gives 30 and "abc" gives 0.
    Tenchi_Values[k] = shown && box.Visible ? vb::Val(box.Text.get()) : 0;
  }
}

void Tenchi_Offset(int16_t I, int16_t J, double Href, double Hend) {
  const std::size_t slot = static_cast<std::size_t>(I - 1);
  const std::size_t end = static_cast<std::size_t>(J - 1);
  double top = 0, bottom = 0;
  if (Tenchi_Offsets_For(Tenchi_Names.at(end), Tenchi_Values.at(end), Href, Hend, top, bottom)) {
    Tenchi_Top.at(slot) = top;
    Tenchi_Bottom.at(slot) = bottom;
  }
}

bool Tenchi_Setting_Shifts(int16_t J, double Href, double Hend) {
  // This overwrites the names and values of all four ends, not just those of end J.
  Tenchi_Read();
  const std::size_t end = static_cast<std::size_t>(J - 1);
  double top = 0, bottom = 0;
  Tenchi_Offsets_For(Tenchi_Names.at(end), Tenchi_Values.at(end), Href, Hend, top, bottom);
  return top != 0 || bottom != 0;
}

void Tenchi_Offset_CAD(int16_t I, int16_t J, double Href, double Hend) { Tenchi_Offset(I, J, Href, Hend); }

void YokoHo_Bara_Check(double A1, double A2, double B1, double B2) {
  const std::string& end1 = Tenchi_Names[0];
  // The setting alone decides: 天上り with an amount of 0 still counts.
  const bool raised = end1 == Stored_Bot_Up || end1 == Stored_Bot_Down || end1 == Stored_Top_Up ||
                      end1 == Stored_Top_Down;
  if (A1 != A2 || B1 != B2 || raised) Input_F->CB_Yoko_Ho.ListIndex = Yoko_Ho_Bara;
}

void Div_Positions(double Start, double End, int16_t N) {
  // N joints leave N + 1 parts: 300 to 0 with N 2 gives step 100 and heights 200 and 100. The list
  // must already hold N elements, or at() throws.
  const double step = (Start - End) / (N + 1);
  for (int16_t i = 0; i < N; ++i) Div_Joint_Sizes.at(static_cast<std::size_t>(i)).H = Start - (i + 1) * step;
}

double Lerp_Ratio(double A, double B, double C, double D) {
  const double ratio = Div_Checked(C, D);
  // A ratio of 0, from C 0, is refused here as a divisor.
  return A - ((A - B) - Div_Checked(A - B, ratio));
}

void Slope_Name() {
  static constexpr const char* names[] = {"勾配_上", "勾配_右上", "勾配_右", "勾配_右下",
                                          "勾配_下", "勾配_左下", "勾配_左", "勾配_左上"};
  // Cleared first so that a code outside 0-7 does not keep the previous name.
  Koubai_Name.clear();
  if (Koubai_Muki >= 0 && Koubai_Muki <= 7) Koubai_Name = names[Koubai_Muki];
}

void Bunkatu_Work_Clear() { Bunkatu_Work = Bunkatu_Work_Values{}; }

void Reset_Tenchi_State() {
  // Empty names match no setting, so Tenchi_Offset writes nothing until names are set again.
  Tenchi_Names = {};
  Tenchi_Values.fill(0);
  Tenchi_Stored.fill(false);
  Tenchi_Top.fill(0);
  Tenchi_Bottom.fill(0);
  Div_Joint_Count = 0;
  Div_Joint_Sizes.clear();
  Koubai_Name.clear();
  Bunkatu_Work_Clear();
}

}  // namespace mrx6
