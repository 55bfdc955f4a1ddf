// Where the entry form and the outputs hand an item to the development: the hooks of the development run
// and window, the development's per-end input and the flags a run reads. The development points the hooks
// at itself at start-up (Tenkai_Settings_Install) and reads the values; the entry form, the sheet area, the
// hand-over and the 3D viewer, below it or beside it, call the hooks and set the values. Both sides reach
// them here, in the lowest library, so the development reads none of the entry's headers.
//
// Until the development installs itself the hooks do nothing visible, and one whose result the form relies
// on reports "not available" (nullptr), so the form never takes a window as open when nothing happened.
// Tests point the hooks at recorders.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace vb {
class Form;
}

namespace mrx6 {

// Develops the item on Input_F part by part and draws it on Target_Form. Default: nothing.
extern std::function<void(int16_t& mode)> Tenkai_Call;
// Presets the option frames of the development window for the current shape. Default: nothing.
extern std::function<void(int16_t& mode)> Purazuma_Setup;
// Computes the item's sheet area for the rows the writer stores. Default: nothing.
extern std::function<void(int16_t& mode)> Heibei_Calc;
struct Item;
// Whether the development can lay the item at its sizes: develops it as the registration does and gives
// the development's own message when the run stops at one of its limits (a list, a dividing length, a rib
// count or a point count the item's sizes run past), empty when it lays the item or stops for any other
// reason (that reason stays the development window's and the registration's to tell). The entry's checks
// and 登録 (a CAD-link member's too) ask it before they take an item, and the block's registration for each
// piece, so that no item is registered that is too big to lay. Default: empty.
extern std::function<std::string(const Item& item)> Tenkai_Not_Laid;
// Shows the development window modeless and returns it; the window enables Input_F again when it
// closes. Default: nullptr (no window), and Input_F stays usable.
extern std::function<vb::Form*()> Purazuma_F_Show;
// Sets the seam allowances of the current item from its material, thickness, Haze_Name and
// UchiHaze_Name; the argument is not read (the entry form's item options pass "0"). Empty until the
// development installs it, and the options call it only when it is set.
extern std::function<void(const std::string&)> HazeSiro_Set;

// The development's per-end input, ends 1-4 (element 0 unused): whether the end is closed by a
// blanking plate, and its joint text. The development adds a closing plate for each blanked end. The
// development button and the sheet area fill it from the entry form, the item load from the stored
// end rows.
struct Mekura_End_Rec {
  bool Blanked = false;
  std::string Joint;
};
extern std::array<Mekura_End_Rec, 5> Mekura_End;
// Each end blanked or not with its joint as the item holds them: what the development reads of its ends
// is the item's, whatever a form shows.
void Mekura_Ends_Set(const Item& item);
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

// Control-panel type of the cutting machine (a development setting): 0 通常制御盤, 1 最新制御盤 (which
// accepts a repeated item number).
extern int16_t Seigyoban_Kind;

// Every hook back to its default and every value above back to its start.
void Reset_Development_Seams_State();

}  // namespace mrx6
