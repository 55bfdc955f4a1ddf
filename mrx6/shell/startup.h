// Values the start-up sequence sets for the whole run (Start_F.Form_Initialize, startup.cpp), and the
// single-instance rule.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace mrx6 {

// The program's release date and version as the menu shows them.
inline constexpr const char* MRX6_Release_Date = "2024/09/30";
inline constexpr const char* MRX6_Version = "Ver6.154";

extern double Tenkai_Item_Seq;   // item sequence number of the development records; 1 at start
extern int16_t Tenkai_Line_Show;  // -1: development lines shown
// The opening-entry form the shape entry form shows: "Kaikou2_F" when Kaikou.txt stands in the home
// folder, else "Kaikou_F" (the form is reached by this name).
extern std::string Kaikou_Form;
extern std::array<std::string, 4> Tomo_Men_Names;      // "共板　天", "共板　地", "共板　左", "共板　右"
extern std::array<std::string, 4> UchiTomo_Men_Names;  // "内共　天", "内共　地", "内共　左", "内共　右"

// The lock file of the single-instance rule, in the home folder.
std::filesystem::path Instance_Lock_Path();
// Takes the single-instance lock for this process. False when another copy of MRX6 holds it.
bool Instance_Lock_Take();
// Lets the lock go (the program's end does it too; tests start the program more than once).
void Instance_Lock_Release();

// Work of a later library that a kill or a power cut stopped in the last run, finished at the start once
// the single-instance lock is ours and before any folder is opened (after the data copies' leftovers).
// Each library that keeps such work sets its step when it is installed; an unset step is passed over.
struct Start_Put_Right_Steps {
  std::function<void()> Handover_Old_Folders;  // the old hand-over folders a wrap of the number left
  std::function<void()> MRX4_Transfer;          // the transfer folder's set of MRX4 files
};
extern Start_Put_Right_Steps Start_Put_Right;

// The copies a cut-off output left beside the outputs of MRX6's own places ("<name>.new"): the line
// data and its kept shearing list, the hand-over's NestPath.dat and 展開Path.dat in the home folder and
// its NESTData/FolderNo.dat and Making.dat, the DXF drawing, the CSV lists of the default CSV folder,
// the take-off files of TovanData; and the report workbooks packed beside their names in the job
// folders (".~save.<name>.*"). Only those names are taken: a file of the same pattern a user keeps
// elsewhere stays.
void Output_Temporaries_Clear();
// What the start puts right once the single-instance lock is ours: the data copies' leftovers, the
// outputs' copies (Output_Temporaries_Clear) and the steps above.
void Put_Right_At_Start();

void Reset_Startup_State();

}  // namespace mrx6
