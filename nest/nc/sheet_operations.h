// What a sheet does beyond itself: it nests its own parts again or takes a nesting result, makes its NC
// data through the cutting route and the NC front with its row in Ruza.mdb, prints its NC sheet, writes
// itself as DXF, gives every part back to the part list and dumps its store for debugging. The sheet list
// window calls these from its actions.
//
// The cutting route, the NC front, the NC sheet printer, the DXF writer and the Ruza.mdb counters are
// reached through Sheet_Operations, which their installers point; an empty member fails safe (no NC data,
// nothing printed, no file written).
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace nest {

class T_DuctSheetDataClass;
class T_AutoNestingClass;
class T_AntSheetClass;
class T_DrawClass;

struct Sheet_Operation_Seams {
  // T_CuttingRoteClass::MakeRoute: the cut order and lead-ins of the sheet's parts.
  std::function<void(T_DuctSheetDataClass& sheet)> MakeRoute;
  // T_NCDataClass::MakeNCData: the sheet's NC program with the two options passed through; true on
  // failure. The writer records NCDataName, SortNumber, NCProgramPath and CutLength in the sheet.
  std::function<bool(T_DuctSheetDataClass& sheet, bool group_change, bool first)> MakeNCData;
  // T_NCDataPrintClass::PrintOnPrinters: true when the NC sheet was printed.
  std::function<bool(T_DuctSheetDataClass& sheet)> PrintOnPrinters;
  // T_DXFOutClass: a file started from the header template, the sheet written (WriteSheet) and saved as
  // `file`; true when saved.
  std::function<bool(T_DuctSheetDataClass& sheet, const std::filesystem::path& header_template,
                     const std::filesystem::path& file)>
      WriteSheet;
  // T_YadomeClass: the NestIndex counter of Ruza.mdb now in use.
  std::function<int32_t()> NestIndex;
};
extern Sheet_Operation_Seams Sheet_Operations;

// The engine nests the sheet's own parts on sheets of the sheet's size.
void NestThisSheet(T_DuctSheetDataClass& sheet, T_AutoNestingClass& engine);
// The sheet takes the copies the engine placed on `nesting`: size, used size, material and thickness,
// every copy placed into its store (no more than the order tables hold; the rest go back to the part list
// with a warning), the corner move when the machine asks for it, the count and the yield.
void TakeNestingResult(T_DuctSheetDataClass& sheet, T_AntSheetClass& nesting);

// True when the user stops the NC step because some marking lies outside the sheet. `sink`, the sink the
// NC step draws through, becomes the store's drawing sink first: the sheet's window has just been closed
// and taken its own sink with it, and a store without one measures no marking.
bool CheckMarkingBeforeNC(T_DuctSheetDataClass& sheet, T_DrawClass* sink);
// The sheet's NC data and its Ruza.mdb row; true on failure (a part without a cut start, or the writer
// failing). `sink` becomes the store's drawing sink.
bool MakeNC(T_DuctSheetDataClass& sheet, bool group_change, bool first, T_DrawClass* sink);
// Releases the NC data: the engine lays the sheet out again from its saved placement, the row goes.
void ResetNC(T_DuctSheetDataClass& sheet, T_AutoNestingClass& engine);
void ClearPrinted(T_DuctSheetDataClass& sheet);
void PrintNCSheet(T_DuctSheetDataClass& sheet);

// The DXF file name of the sheet, each name part made safe as one file name.
std::string SheetDXFFileName(T_DuctSheetDataClass& sheet, const std::string& time_stamp);
// Writes the sheet into the DXF folder; true when written. A sheet with NC data is refused.
bool WriteDXF(T_DuctSheetDataClass& sheet, const std::string& time_stamp);
void DebugDump(T_DuctSheetDataClass& sheet);

// D_NCData of Ruza.mdb.
void WriteNCRow(T_DuctSheetDataClass& sheet);
void DeleteNCRow(T_DuctSheetDataClass& sheet);
void DeleteNCRowsOfFolder(int32_t folder_number);

// Every piece back to the part list; the sheet becomes a free slot (State 3).
void TakeOffAllParts(T_DuctSheetDataClass& sheet);

void Reset_Sheet_Operations_State();

}  // namespace nest
