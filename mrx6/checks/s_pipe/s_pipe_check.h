// The input check of the rectangular S pipes (offset ducts) S管_R, S管_R_中直, S管_内角, S管_両角 and
// S管_ﾀｲｺ: the boxes common to all five, F2, the step of the kind and the sketch. The steps work on the
// working values of the later shapes (later_shapes/frame.h).
//
// An S pipe joins an end W1 × H1 to an end W2 × H2 displaced sideways by F1 over the length L1; F2 =
// F1 + W1 − W2 is the displacement on the other wall, S1 and S2 the straights at the ends and L2 = L1 −
// S1 − S2 the offset part between them.
#pragma once

namespace mrx6 {

// Registers the checks of the S pipes, the split ones (S管_2分割, S管_3分割) too, under their routing
// names. The family's installer in the development calls it, and a test below the development calls it
// for the family it drives.
void Register_S_Pipe_Checks();

void NumSet_SKan();
void NumSet_SKan_R();          // S管_R: two arcs
void NumSet_SKan_ChuChoku();   // S管_R_中直: given radii with a straight between the bends
void NumSet_SKan_Uchikaku();   // S管_内角: radii on the outer side only
void NumSet_SKan_Ryoukaku();   // S管_両角: sharp corners on both walls
void NumSet_SKan_Taiko();      // S管_ﾀｲｺ: each wall one flat arc

namespace s_pipe {

// The title of the S pipes' input messages.
inline constexpr const char* Title = "入力ｴﾗｰ";
// The straight at an end is never shorter than the end's joint dimension.
double E1();
double E2();
double Fmax();
// The inner radius of two equal opposite arcs of a duct of width w that displace it by f over x.
double SBendR(double x, double f, double w);
// The default overall length: k times the largest of W1, W2 and F1, kept within 500 to 1500.
double Ldef(double k);
// A length kept within 500 to 1500.
double Within_500_1500(double length);

// The overall length L1 of S管_R, S管_R_中直, S管_内角 and S管_ﾀｲｺ: an empty box takes Ldef(k) (shown
// when L1 was just entered), and so does a typed length when W1, W2 or F1 was just entered.
enum class Length_Box { Set, Own_Entry, Typed };
// Returns Set when the length was set so, Own_Entry when L1 itself was entered (the kind tests the
// typed length), Typed when another box was (the typed length stands).
Length_Box Default_Length(double k);
// An end straight (S1 or S2) of S管_R, S管_R_中直 and S管_ﾀｲｺ: typed into another box's run it stands; an
// empty box shows 0 when entered while the straight is 0. Returns true, with its value v, when it was
// typed into its own box just now and the kind must test it.
bool Own_Straight(int sym, double& straight, double& v);

}  // namespace s_pipe

}  // namespace mrx6
