// Top and bottom offsets of the connection ends (天地), with the small shared procedures of the figure
// module that belong beside them: division-joint sizes, a proportional interpolation, the slope-direction
// name, the horizontal-reinforcement switch for uneven items and the reset of the split S-pipe work values.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/common/item_working_state.h"

namespace mrx6 {

// Tenchi_Names, Tenchi_Values (each end's setting and amount), Tenchi_Top and Tenchi_Bottom (the drops of
// each output slot) are members of the item's working state (mrx6/common/item_working_state.h).
// Element k: end k + 1's setting was put in its boxes by the load of a stored item before any figure
// showed the end's frame; the settings are read as though the frame were shown. Only ends stored with a
// setting are marked, and a stored setting is that of a frame the item's figure showed.
extern std::array<bool, 4> Tenchi_Stored;

// The duct's width and height at each division joint of the current item (index 0 to
// Div_Joint_Count - 1); the figures size the list and fill W, Div_Positions fills H.
struct Div_Joint_Size {
  double W = 0;
  double H = 0;
};
extern int16_t Div_Joint_Count;
extern std::vector<Div_Joint_Size> Div_Joint_Sizes;

// The slope-direction name of sloped shapes ("勾配_上" ...), derived from Koubai_Muki.
extern std::string Koubai_Name;

// All four Tenchi_Values to 0.
void Tenchi_Clear();
// Hides the top/bottom frames F_Tenchi(0) to F_Tenchi(Setu_Count - 1) of Input_F.
void Tenchi_Hide();
// Reads the settings and amounts of Input_F: a hidden combo reads as "なし", a hidden amount box as 0; a
// frame hidden reads as none, unless its end's setting is a stored one.
void Tenchi_Read();
// Writes Tenchi_Top(I - 1) and Tenchi_Bottom(I - 1) from the setting of end J, for an end of height Hend
// against the reference height Href. A setting that is none of the eight words writes nothing.
void Tenchi_Offset(int16_t I, int16_t J, double Href, double Hend);
// The shifts of the top and bottom edge of an end of height Hend against the reference height Href by
// the setting (a stored name) with its amount, as Tenchi_Offset writes them; false, and nothing written,
// for a text that is none of the eight settings.
bool Tenchi_Offsets_For(const std::string& setting, double amount, double Href, double Hend, double& top,
                        double& bottom);
// Whether the top/bottom setting of end J (1-4), as the entry form holds it now, shifts the top or the
// bottom edge of an end of height Hend against the reference height Href: a check that weighs whether a
// part drops reads it at its own run, since the sketch works the offsets out only after the check.
bool Tenchi_Setting_Shifts(int16_t J, double Href, double Hend);
// The same computation for the link import.
void Tenchi_Offset_CAD(int16_t I, int16_t J, double Href, double Hend);
// Selects "ﾊﾞﾗ補強" (item 2) in Input_F's CB_Yoko_Ho when the two ends differ in width or height or
// end 1 is raised or lowered by an amount.
void YokoHo_Bara_Check(double A1, double A2, double B1, double B2);
// Fills the H of Div_Joint_Sizes(0 .. N - 1) with the N points that divide Start..End into N + 1 parts.
void Div_Positions(double Start, double End, int16_t N);
// B + (A - B) * D / C, computed as A - ((A - B) - (A - B) / (C / D)); C and D must not be 0.
double Lerp_Ratio(double A, double B, double C, double D);
// Koubai_Name from Koubai_Muki (0-7); any other code leaves it empty.
void Slope_Name();

// Work values of the split S-pipe figures (S管_2分割, S管_3分割): per bend the radii, tangents and
// straight parts, and the point lists of the two walls and the arc centres (elements 1 to 9).
struct Bunkatu_Work_Values {
  std::array<double, 2> Radius{};
  std::array<double, 2> Tangent{};
  std::array<double, 12> Straight{};
  std::array<std::array<double, 10>, 6> Points{};
};
extern Bunkatu_Work_Values Bunkatu_Work;
// Every work value and point of the split S-pipe figures back to 0.
void Bunkatu_Work_Clear();

void Reset_Tenchi_State();

}  // namespace mrx6
