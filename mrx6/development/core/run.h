// The development run: develops the current item (the item handed to the development, its shape and its joint and
// development settings) into the flat patterns of its parts. It clears the streams, the marking and the
// view origin, looks the shape up in the development table (the rows of the families' descriptors), runs
// the row's entry (one part, or several parts with a part change between them), closes every part, sets
// the view scale, copies the return margin of ﾒｯﾂ ends and draws the result.
//
// The development procedures belong to the shape families. Each family's installer (the catalogue,
// mrx6/development/catalogue.h) registers its procedures by the names its rows use (Register_Tenkai).
// A row whose procedure is not registered yet is a development error naming the shape ("not developed
// yet"); a shape in no row develops nothing: nothing stored, the part selector hidden.
//
// A development error (Tenkai_Error, MathError) ends the run: no part of the item is stored and the
// reason is kept in Tenkai_Error_Text for the caller to show; the run itself shows nothing.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mrx6/common/tenkai_row.h"
#include "mrx6/common/item.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// ---- The table.

// The development table is the rows of the registered shape families (Shape_Family::tenkai): each
// family's descriptor holds the rows of its shapes, and the catalogue registers the descriptors before it
// runs the installers.

// The procedures the branch entries call besides those of their rows.
inline constexpr std::array<const char*, 5> Tenkai_Branch_Procs{shared_tenkai::Elbow, shared_tenkai::Bent_Piece,
                                                                 shared_tenkai::S_Pipe, shared_tenkai::Hopper_Piece,
                                                                 shared_tenkai::R_Hopper};

// Whether a row of a registered family, or a branch entry, calls the procedure.
bool Is_Tenkai_Proc(std::string_view name);

// What a procedure is called with: the shape text it develops (Tenkai_Shape unless the row fixes it),
// the piece of a two-piece development (1 or 2), the four values by reference (the elbows' three
// results, the S-pipe's result in V[1], the R hopper's left a, left b, right a, right b) and the run's
// sizes of the part being developed by name. Every part's set-up refills those sizes in place
// (Tenkai_ItemSetup, handed them), so a procedure reads them, and hands them to the helpers it calls,
// after its set-up.
struct Tenkai_Args {
  std::string Shape;
  int16_t Piece = 0;
  std::array<double, 4> V{};
  const Size_View& Sizes;
};
using Tenkai_Proc = std::function<void(Tenkai_Args&)>;

// The run of one item, made by Tenkai_Run_Item and handed to the row's entry: the block of the part
// being developed (the item's sizes as the part's set-up remaps and corrects them, refilled in place at
// every part), the block's centimetre and metre copies that the set-up writes beside it for the marking's
// size texts and the sheet area, its view by name (which reaches the copies, Size_View::Copies), and the
// arguments of the calls of the row's procedures over it. The block and its copies live as long as the
// run: nothing outside it names them, a procedure is handed them.
struct Tenkai_Run {
  std::array<double, 70> Size{};
  Size_Copies Copies;
  const Size_View Sizes{Size, Copies};
  // The arguments of a call with nothing fixed: the current shape text, no piece, no values.
  Tenkai_Args Args() const;
};

// Registers a development procedure of the table; a later registration replaces an earlier one, an empty
// procedure removes it. Once families are registered, a name no row calls is refused
// (std::invalid_argument): the program's start-up registers the descriptors before it runs the
// installers, so a misspelt procedure name stops the start-up and every test that runs the catalogue.
void Register_Tenkai(std::string_view name, Tenkai_Proc proc);
bool Tenkai_Registered(std::string_view name);
// The row of a shape name (exact text) among the registered families' rows, nullptr when none.
const Tenkai_Row* Tenkai_Row_Of(std::string_view shape_name);

// Called by the catalogue once it has installed the families: the run installs nothing on first use.
void Mark_Tenkai_Installed();
// Whether the catalogue has installed the families since the last reset.
bool Tenkai_Installed();

// ---- The run.

// The development run of the current item on the families installed (Tenkai_Call_Item, catalogue.h,
// installs them first when the catalogue has not run).
void Tenkai_Run_Item();

// -1 when the slot remap must run for the item; cleared at the start of a run.
extern int16_t Remap_Flag;
// The number of the item in the hand-over files; a run makes 0 into 1.
extern int16_t File_Item_No;
// The branch legs' results: the first leg's A1, A2, A3 (C3 in ３又), the second leg's B1, B2, B3.
extern double Mata_A1, Mata_A2, Mata_A3, Mata_C3, Mata_B1, Mata_B2, Mata_B3;
// Per-end ear flags of the single- and double-seam side, set by the elbow developments; a run erases them.
extern std::array<int16_t, 5> Mimi_End_S, Mimi_End_W;

// Per connection end 1 and 2 (element 0 unused): -1 when the straight run at that end is too short to
// carry a seam, set by the hopper developments; a run clears both at its start.
extern std::array<int16_t, 3> ShortRun_Flag;

// The reason the last run ended in a development error, in the UI language; empty after a run that ended
// well.
extern std::string Tenkai_Error_Text;
// The development error that text is, none after a run that ended well.
extern std::optional<Tenkai_Msg> Tenkai_Error_Id;
// Where the development window shows its drawing: tells the user the reason the last run ended in a
// development error (message 100); nothing after a run that ended well.
void Tenkai_Error_Tell();

// The part selector of the development window as the run leaves it: the frame 分割 shown (-1) or hidden
// (0), the part buttons 1-5 (indexes 0-4; -1 shown), and the joint-cut frame hidden (0) by ears-1 shapes.
// Tenkai_Selector_Apply hands them to the window when it is built; by default it does nothing.
extern int16_t BunNum_Visible;
extern std::array<int16_t, 5> SlectBun_Visible;
extern int16_t SetuCut_Visible;
extern std::function<void()> Tenkai_Selector_Apply;

void Reset_Tenkai_Run_State();

}  // namespace mrx6
