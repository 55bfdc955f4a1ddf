// The sketch of a stored item redrawn for its single-item sheet. The sheet has loaded the item into the
// item globals, Print_Size (its stored sizes by item-size slot) and Size_Value (the values printed in
// place of the entry boxes); the redraw picks the shape's case, adjusts the few sizes that keep the
// sketch in proportion, and hands the figure registered for the shape its arguments in the figure's
// parameter order. A shape that no case names, or whose figure is not registered, draws nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace mrx6 {

// How a case prepares its sizes before the figure is called.
enum class Redraw_Prep : uint8_t {
  None,
  Copy,           // Input_Size_FromPrint first: the figure reads Input_Size
  First_Pass,     // First_Pass "True" first: the figure draws its fixed default proportions
  Box,            // fixed proportions; C1 (and for the opening box L1) choose among them
  T_Box,          // fixed proportions written into Input_Size
  Branch_Caps_A,  // ２又_KR-KR: the arm lengths capped by W1 when the angle is 90
  Branch_Caps_B,  // ３又: the middle arm capped by W1 when the angle is 90
  U_Pipe_Cap,     // L1 capped by the size the sketch before left
  Straight,       // a short straight piece drawn at least 200 long
  Hopper,         // the hopper widened when small and its length rescaled into bands
  Fixture,        // fixed proportions from the comparisons of its sizes
  Offset_Fixture,
  Plate,          // closing and cut plates, hoods and sleeves: the figure of the name, from Print_Size
};

// One case of the redraw: up to seven shape names compared in table order, its preparation (a case
// marked First_Pass also sets the flag when it has another preparation), the figure procedure(s) the
// shape's registration stands for, and the arguments as the figure takes them: "N" Print_Size slot N,
// "0d" a Double 0, "0i" an Integer 0, "#V" the constant V, "A-B" or "A-B-C" slot A less the others,
// "C" and "L" the box rule's values.
struct Redraw_Case {
  const char* names[7];
  Redraw_Prep prep;
  bool first_pass;
  const char* procedure;
  const char* arguments;
};

// The cases in their order of comparison.
std::span<const Redraw_Case> Redraw_Cases();
// The case whose names hold the shape name exactly, or nullptr.
const Redraw_Case* Redraw_Case_Of(std::string_view shape_name);

// Redraws the current item (Shape_Name) on the picture of Target_Form. The adjustments work on
// Print_Size in place (the figures' scale and origin read those slots); Size_Value is not touched.
void PrintSize_Call(int16_t unused = 0);

// The block sketch of the current block item, drawn by its block kind (Byouga_Blk_Call).
void PrintSize_Blk(int16_t unused = 0);

// The arguments a case hands its figure, worked out from Print_Size as the preparation left it.
std::vector<double> Redraw_Arguments(const Redraw_Case& c);

void Reset_Print_Size_Call_State();

}  // namespace mrx6
