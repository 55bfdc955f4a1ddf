// Where the entry form hands an item on to the parts of MRX6 that come after it: the square-item
// records (writing the item, its closing plates, its consecutive pieces and its 3D rows; re-selecting the
// shape; the item list), the development run and window, the opening forms and the 3D viewer.
//
// Each service is a hook named as the procedure it stands for; the module that implements it points it
// there at start-up (the item records do so in Item_Records_Install). The development run and window,
// the opening forms and the sheet area are not built yet: their hooks do nothing visible, and one whose
// result the form relies on reports "not available" (false, nullptr, or Touroku_Done cleared), so the
// form never takes an item as written, a window as open or a viewer as started when nothing happened.
// Tests point the hooks at recorders.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vb {
class Form;
}

namespace mrx6 {

// ---- Square-item records.

// Writes the item on Input_F as a new item (caption 登録) or over the stored one (修正), after asking
// message 34 or 35 unless No_Confirm (entry_state.h) is set; on Cancel it clears Touroku_Done.
// Sets Nyuryoku_ID, clears Koubai_New_Entry, re-selects the shape with Silent_Check set, restores
// the 登録 caption and empties the free text unless it is kept. Default: writes nothing and clears
// Touroku_Done.
extern std::function<void(int16_t& mode)> DataKaku_Save;
// Writes one item per row of Renzoku_Rows (as many rows as the quantity box of Input_F gives), with the
// closing plates of every piece when the flag is -1. Default: writes nothing.
extern std::function<void(int16_t mekura)> DataKaku_Save_Ren;
// Writes one closing-plate item for each ticked CK_Mekura, under Kanren_No and Tanpin2_First.
// Default: nothing.
extern std::function<void(int16_t& mode)> Mekura_Save;
// Writes the item on Input_F into 3DData.mdb as a new item. True when written; default false.
extern std::function<bool(int16_t& mode)> Data3D_Save;
// Lists the job's square items on the item list DataSelect_F, from which one is loaded back for
// modification or deleted. Default: nothing.
extern std::function<void(int16_t& mode)> DataSelect_Make_List;

// -1 from the moment 登録 hands the item to DataKaku_Save; the writer clears it when the user cancels.
extern int16_t Touroku_Done;

// ---- Development run and window.

// Develops the item on Input_F part by part and draws it on Target_Form. Default: nothing.
extern std::function<void(int16_t& mode)> Tenkai_Call;
// Presets the option frames of the development window for the current shape. Default: nothing.
extern std::function<void(int16_t& mode)> Purazuma_Setup;
// Computes the item's sheet area for the rows the writer stores. Default: nothing.
extern std::function<void(int16_t& mode)> Heibei_Calc;
// Shows the development window modeless and returns it; the window enables Input_F again when it
// closes. Default: nullptr (no window), and Input_F stays usable.
extern std::function<vb::Form*()> Purazuma_F_Show;

// The development's per-end input, ends 1-4 (element 0 unused): whether the end is closed by a
// blanking plate, and its joint text. The development adds a closing plate for each blanked end. The
// development button and the sheet area fill it from the entry form, the item load from the stored
// end rows.
struct Mekura_End_Rec {
  bool Blanked = false;
  std::string Joint;
};
extern std::array<Mekura_End_Rec, 5> Mekura_End;
// Box-division pattern of the development window (1-5).
extern int16_t Tenkai_Bun_No;
// -1 while the Ruza hand-over develops items; 0 for a development on screen.
extern int16_t Handover_Running;
// -1 while 3D描画 prepares a shape whose 3D model is a triangle mesh written by the development run; 0
// at every other time, so no other development run rewrites the mesh file.
extern int16_t Mesh3D_Mode;
// The mesh file the development run writes in mesh mode and the viewer reads: InputData.txt in the home
// folder.
std::filesystem::path Mesh3D_File();

// ---- Openings.

// Opens the opening entry (the form named by Kaikou_Form, enabled) for the item on Input_F; the
// opening form enables Input_F again when it closes. True when a form opened; default false.
extern std::function<bool(int16_t mode)> Kaikou_Call;

// ---- 3D viewer.

// Starts the viewer with its command line as an argument list. True when it started; a viewer that
// cannot start has been reported to the user. Empty until Entry_Seams_Install points it at Glimmark_Start.
extern std::function<bool(const std::vector<std::string>& args)> Viewer_Start;
// Starts the suite's viewer, glimmark, maximised in the home folder without waiting for it (found as
// Suite_Program_Start finds it); a viewer that cannot be found or started is reported in a message box
// naming it, and the result is false.
bool Glimmark_Start(const std::vector<std::string>& args);
// Points Viewer_Start at Glimmark_Start: the program's start-up and the reset below both call it.
void Entry_Seams_Install();

// ---- Development settings.

// Control-panel type of the cutting machine: 0 通常制御盤, 1 最新制御盤 (which accepts a repeated
// item number).
extern int16_t Seigyoban_Kind;

// Every hook back to its default and every value above back to its start.
void Reset_Entry_Seams_State();

}  // namespace mrx6
