// The working sizes of the elbow checks: Doubles named by dimension symbol that keep their values from
// one pass to the next (and from one elbow shape to the next) until a first pass sets a shape's
// defaults. The plain, taper, silencer and variable elbow checks share them; a symbol may mean different
// things in different shapes, as each check says.
#pragma once
#include <cstdint>
#include <span>

namespace mrx6 {

struct Erubo_Work_Values {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0;
  double F1 = 0, F2 = 0;
  double R1 = 0, R2 = 0;
  double L1 = 0, L2 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0;
  double S1 = 0, S2 = 0, S3 = 0, S4 = 0;
  double UP = 0;
  double Sita1 = 0;
  // The silencer elbow's inner radius (0 for its square and tapered variants).
  double R = 0;
  // 1 after the user typed R2 of a 内ﾃｰﾊﾟｰｴﾙﾎﾞ; while 0 the check derives R2.
  int16_t R2_Entered = 0;
};
extern Erubo_Work_Values Erubo_Work;

// The working size of a dimension symbol, so that a rule or a table row can name it by its symbol.
// A symbol the elbows do not keep has no working size (an error of the caller).
double& Erubo_Value(int sym);

// One first-pass default of a shape: the symbol and its value.
struct Work_Default {
  int sym;
  double value;
};
// Sets every listed working size to its default.
void Set_Work_Defaults(std::span<const Work_Default> defaults);

void Reset_Erubo_Work_State();

}  // namespace mrx6
