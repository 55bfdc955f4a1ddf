// The MRX4 transfer run: every square item of the group, then every round item, each through the record
// writer that its shape name and settings select, into Inpfile.ent; then List.ent and Hole.ent, and the
// three files copied into the transfer folder.
//
//   if (!TransSetting_LoadAll()) return;
//   MRX変換_Init(Tensou_Folder);
//   const MRX4_Run_Result result = MRX変換_Main();
//   if (result.ok) ... "終了", and the flag pass marks result.kaku_ids and result.maru_ids
//
// The record writers live above this library and register themselves by the names of the selection
// tables (Register_MRX4_Writer); a row naming a writer that is not registered writes nothing and the
// item is listed in the result.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mrx6::mrx4 {

// A record writer: reads the current item row and the run state, writes its records and advances
// Inp_RecNo by their number.
using MRX4_Writer = std::function<void()>;
void Register_MRX4_Writer(std::string_view name, MRX4_Writer writer);
// The registered writer of that name, or nullptr.
const MRX4_Writer* Find_MRX4_Writer(std::string_view name);

// The writer's name that the selection tables give the current square (round) item, or nullptr when
// its row names none.
const char* MRX変換_Kaku_Writer();
const char* MRX変換_Maru_Writer();
// Calls that writer when it is registered; false when the item gets no record that way.
bool MRX変換_Kaku_Select();
bool MRX変換_Maru_Select();

// Item preparation of the current square item.
void Inp_Koho_Set();
void Inp_Teijaku_Set();
void Inp_Hosei_Set();
void Inp_TankanKind_Set();
void Inp_ItaKazu_Copy();

// <home>/src, where the three files are built.
std::filesystem::path MRX4_Src_Folder();

// Empties Inpfile.ent, Hole.ent and List.ent in src, keeps the folder and sets the run state, the 151
// list entries and the 151 opening records to their start.
void MRX変換_Init(const std::string& folder);

struct MRX4_Skipped {
  bool round = false;
  double id = 0;
  std::string shape;
  std::string writer;  // the writer the row names, empty when it names none
  std::string reason;  // why the writer refused the item, empty when it was not refused
};
struct MRX4_Run_Result {
  bool ok = false;                  // every file written and copied; false after a message
  std::vector<double> kaku_ids;     // 入力ＩＤ of the square items that took records
  std::vector<double> maru_ids;     // 丸副入力ID of the round items that took records
  std::vector<MRX4_Skipped> skipped;  // items whose row names no writer, one not registered, or one that wrote no record
};
// The run from the current rows of Tensou_Kaku_Rs and Tensou_Maru_Rs. A value an item's record cannot
// carry stops the run with a message naming the item and the value; nothing is copied then.
MRX4_Run_Result MRX変換_Main();
// Writes List.ent and Hole.ent in src and copies the three files into the folder. Returns false after
// telling the user which file failed and why (the src files stay whole); true when there was nothing
// to write or everything was copied.
bool MRX変換_FileOut(const std::string& folder);
// Finishes the copy of a set a run cut off after its files stood whole beside their names (a kill, a power
// cut): the ones still beside take their names. Run before each copy and at MRX6's start; nothing when
// no run was cut off there. A FileError when a file cannot take its name.
void MRX4_Transfer_Finish();
// Closes the item file; nothing when it is not open.
void MRX変換_FileClose();

void Reset_Transfer_Run_State();

}  // namespace mrx6::mrx4
