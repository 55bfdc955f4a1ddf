// What every round (丸) duct sketch shares: what it works out before it draws (the division and
// reinforcement flags off, the largest diameter listed for the plate thickness), the start of a run (the
// scale's governing extent, the picture cleared unless the opening form draws or a sheet is printed, the
// shape's origin), the two size classes of the model-unit dimension offsets, the texts a printed sheet writes
// beside the stored values, and the curve along which a round branch meets a round main pipe.
//
// The header keeps to the standard library, so that the developments may use the station curve too.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace mrx6 {

// The start of a round sketch's drawing, after its sizes part (Round_Figure_Sizes) has run:
// Scale_BaseSize the largest extent as a Single (0 when none is above 0), the picture cleared unless
// Kaikou_Mode or Print_Mode is "True", and Figure_Origin for the shape in every mode.
void Round_Figure_Start(std::initializer_list<double> extents);

// What every round sketch works out before it draws and runs first, beside storing its sizes:
// Bunkatu_Enable, YokoHo_Enable and TateHo_Enable to 0 (a round item takes no division and no
// reinforcement) and MaxSize_List = {largest diameter, 0, 0}. The sketch ends by showing its area alone.
void Round_Figure_Sizes(std::initializer_list<double> diameters);

// Whether the sketch is drawn on a printed sheet (Print_Mode "True"); any other value is the entry form.
bool Round_Printed();

// The model-unit dimension offsets by the governing size B (Scale_BaseSize); each class holds its
// upper bound.
struct Round_Elbow_Band {
  double Offset = 0;    // of the dimension of the second straight leg
  double Distance = 0;  // of its box from the line
  double Arc = 0;       // radius of the angle mark
};
// Elbows: up to 260, 360, 560, 660, 860 and above.
Round_Elbow_Band Round_Elbow_Band_Of(float B);
struct Round_Branch_Band {
  double Offset = 0;
  double Distance = 0;
};
// Branch fittings: up to 300, 500, 800, 1400, 1800 and above.
Round_Branch_Band Round_Branch_Band_Of(float B);

// The texts a printed sheet writes: a diameter "350φ"; an angle as its caption, a line break and the
// value to one decimal with its sign position ("角度\r 90°"); a piece count " 4ﾋﾟｰｽ".
std::string Round_Diameter_Text(double d);
std::string Round_Angle_Text(const std::string& caption, double angle);
std::string Round_Pieces_Text(double pieces);

// What the entry form's box of a size holds, read in every mode: whether it holds text, and its value
// as a number. A size the shape gives no box holds none.
bool Round_Box_Has_Text(int symbol);
double Round_Box_Value(int symbol);

// A square root that takes a negative argument as 0: a stored item that never passed its check can
// bring sizes whose circles do not meet, and the sketch must still draw with finite numbers.
double Root0(double x);

// ---- The meeting curve of a round branch on a round main pipe ----------------------------------------
//
// Half the branch circumference is divided into 12 arcs of 15°; station k (1-13) stands at φ = 15(k − 1).
// K is the station's distance across the branch from its near edge, r(1 − cos φ). For k ≤ 7 the
// branch generator through the station stands e = F − r·sin φ across the main pipe (F: the branch
// axis's distance from the main pipe's near side, r1: the main pipe's radius) and meets the upper
// surface at r1 + √(r1² − (r1 − e)²) or the lower one at r1 − √(...); a generator beyond the main axis
// (e > r1) is hidden and follows the top line 2·r1 or the bottom line 0. Stations 8-13 mirror 6-1.
inline constexpr int Station_Count = 13;
enum class Station_Surface { Upper, Lower };
struct Round_Station {
  double Phi = 0;  // degrees round the branch
  double K = 0;    // across the branch from its near edge
  double H = 0;    // height of the meeting point above the main pipe's bottom line
};
using Round_Stations = std::array<Round_Station, Station_Count>;
Round_Stations Round_Station_Curve(double r, double F, double r1, Station_Surface surface);
// The side-view x of a station on a branch at angle θ to the main pipe: its generator crosses the top
// line (height W1) at foot + K / sin θ and is followed down along the branch to the height H.
double Station_Follow_Down(double foot, const Round_Station& s, double W1, double theta);
// How deep a generator at φ of a branch of radius r reaches into a main pipe of radius R measured at
// right angles to the branch: R − √(R² − (r·sin φ)²).
double Station_Depth(double R, double r, double phi);

}  // namespace mrx6
