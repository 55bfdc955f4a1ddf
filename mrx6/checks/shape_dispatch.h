// The shape dispatcher: one pass of checking and redrawing the current item of the entry form. Every
// shape button, size entry, option change, item reload, block conversion and CAD-link import runs
// NumSet_Call, which resets the item's working values, sets its square-metre coefficients, runs the one
// input check that the routing table gives for Shape_Name and then applies the rules of every shape.
//
// Routing: the table in shape_routes.h lists every shape name with the name of its check. A shape
// family registers its check procedures by those names from its own file (Register_Elbow_Checks in
// elbow/elbow_check.cpp is the pattern) and adds its registrar to the list in Install_Checks; a row whose check
// is not registered yet runs nothing, as a name in no row does. Figures are registered the same way, by
// exact shape name, and the checks call them through Call_Figure.
#pragma once
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "mrx6/checks/shape_routes.h"

namespace mrx6 {

using Check_Proc = void (*)();

// One pass on the current item of Input_F.
void NumSet_Call();

// Registers the procedure of a check of the routing table (e.g. "NumSet_Erubo"). A later registration of
// the same check name replaces the earlier one.
void Register_Check(Routed_Check check_name, Check_Proc proc);
// The check name the routing table gives for a shape name (exact text), empty when none.
std::string_view Route_Check_Name(std::string_view shape_name);
// The procedure that would run for the shape name: nullptr for a name in no row or a check not built.
Check_Proc Route_Check(std::string_view shape_name);
// Registers every family built so far; NumSet_Call does it on its first run, tests may call it.
void Install_Checks();

// The sizes a check hands its figure, in the figure's parameter order. The figure reads them and writes
// none back.
using Figure_Args = std::span<double>;
using Figure_Proc = std::function<void(Figure_Args)>;
// Registers the figure of a shape name (exact text); an empty procedure removes it.
void Register_Figure(Routed_Shape shape_name, Figure_Proc proc);
// Whether a figure is registered for the shape name (the program's start-up registers them).
bool Figure_Registered(std::string_view shape_name);
// Runs the figure registered for the shape name with a copy of the sizes; nothing when none is.
void Call_Figure(std::string_view shape_name, std::initializer_list<double> sizes);
// The same with sizes worked out at run time (the redraw of a printed item builds them from a table).
void Call_Figure(std::string_view shape_name, std::span<const double> sizes);

// The two specification procedures a pass runs: Siyo_Set on a first pass, Input_Size_Clear before a
// completing pass. They default to the job-specification procedures of the shell; tests replace them.
extern std::function<void()> Siyo_Set_Hook;
extern std::function<void()> Input_Size_Clear_Hook;

// The routing, figure registry and hooks back to their start.
void Reset_Shape_Dispatch_State();

}  // namespace mrx6
