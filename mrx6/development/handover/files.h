// The hand-over files: the developed item, part by part, written where Ruza picks it up. Nine binary files
// in the work folder Nest_Folder (座標.dat, 座標CAD.dat, 種類.dat, 種類CAD.dat, ﾏｰｷﾝｸﾞ.dat, ﾘﾌﾞ線.dat,
// 折線.dat, 展開帳票.dat, 表示順.dat) and the sheet sizes 板ｻｲｽﾞ.dat in the home folder.
//
// The files and their records are laid out as formats/handover_files.h says, for Ruza reads them by that
// layout. A file holds the parts of every item appended since it was deleted, then its end mark; the next
// append starts on that end mark. The record files are paired by position on Ruza's side, so an append
// lands in all nine files or, when any write fails, in none: each file is cut back to its old length and
// its old end mark put back before the error goes on to the caller.
//
// A caller brackets one item: TenkaiFile_Open("OPEN"), TenkaiFile_Append(), then raises the running part
// number Tenkai_Item_Seq and Part_Serial by one, TenkaiFile_Open("CLOSE"). The append itself never touches
// the counters.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/handover_files.h"

namespace mrx6 {

// The nine files, their names and record layouts: formats/handover_files.h.
using formats::Handover_File;
using formats::Handover_File_Count;
using formats::Handover_File_Names;

// "OPEN" opens the nine files of Nest_Folder for reading and writing, creating the missing ones and
// truncating none; "CLOSE" closes them. Every call recomputes the paths from Nest_Folder; any other word
// does only that. An empty Nest_Folder names no folder: no path is built and "OPEN" is a vb::FileError
// (the files would otherwise land at the root). A file that cannot be opened closes the ones already open,
// removes the ones this call created and raises its vb::FileError.
void TenkaiFile_Open(const std::string& mode);
// Flushes the nine files of Nest_Folder that stand there to the disk: the appends of a run are on the
// disk before the hand-over copies the files or 展開Path.dat names their folder. A vb::FileError naming
// a file that cannot be flushed.
void TenkaiFile_Flush();

// Appends the current item (parts 1 to Part_Count(0) of the item streams and records) to the nine open
// files. Raises vb::FileError when a file is not open, shorter than its end mark or cannot be written,
// Tenkai_Error when the item's data cannot be read (more than five parts, a fold code past the list);
// either way every file keeps exactly what it held before the call.
// While a Handover_Writes_Held lives, the appended bytes are kept in memory and written when the files
// close (TenkaiFile_Open "CLOSE", which then raises a write's failure) or once they grow large: a write
// that fails leaves every file as its last write left it, without the held items, and those are dropped.
void TenkaiFile_Append();

// Holds the appends' writes for as long as it lives: a job's development appends item after item and
// writes each file whole, or in a few large blocks, instead of once an item.
class Handover_Writes_Held {
 public:
  Handover_Writes_Held();
  ~Handover_Writes_Held();
  Handover_Writes_Held(const Handover_Writes_Held&) = delete;
  Handover_Writes_Held& operator=(const Handover_Writes_Held&) = delete;
};

// The length of an open file as the appends have left it, held bytes included; 0 when it is not open.
int64_t TenkaiFile_Length(Handover_File file);

// Writes 板ｻｲｽﾞ.dat (ItaSize_Dat_Path) anew: eight rows of (X, Y), row 0 zero, rows 1-7 the sheet sizes of
// ItaSize_Table. The file is written beside, flushed and moved into place, so it holds the old sizes or
// the new ones, whole.
void ItaSize_Save();

// The path of a file as the last TenkaiFile_Open computed it; empty while Nest_Folder is empty.
const std::filesystem::path& TenkaiFile_Path(Handover_File file);

// The part-marking adjustments the append applies to Item_Marking before writing it: small ducts lose the
// texts that would not fit, and the second line gives way to the size text. No-ops until part marking is
// built.
extern std::function<void()> Marking_SmallSize_Adjust;
extern std::function<void()> Marking_Moji2_Adjust;

// Called by the append after a file's new data is written and before its end mark, with the file's path:
// tests throw from it to break an append half-way. Empty in the program.
extern std::function<void(const std::filesystem::path&)> TenkaiFile_Write_Check;

// Where the running counters stand in what the appends wrote: for each file, the byte offset in the file
// of every double that carries Tenkai_Item_Seq or Part_Serial, with the value written there (the number
// after each part's 98 header in the coordinate, rib and fold files, the kind record's two counters, the
// marking record's part total, the display order's number). Gathered while Handover_Counter_Sink points
// at a store, by a job developed in slices: a slice's numbers are raised afterwards by what the items
// before it counted. Null in a plain run; the CAD copies have the places of the files they copy.
struct Handover_Counter_Place {
  int64_t at = 0;
  double value = 0;
};
using Handover_Counter_Places = std::array<std::vector<Handover_Counter_Place>, Handover_File_Count>;
extern Handover_Counter_Places* Handover_Counter_Sink;

// The bytes the appends wrote into each file, as runs in file order (a run that meets or overlaps the one
// before joins it): the bytes between them were never written and read +0. Gathered while
// Handover_Runs_Sink points at a store, by a job developed in slices, whose files are joined by what was
// written and nothing else. Null in a plain run.
struct Handover_Run {
  int64_t at = 0, length = 0;
};
using Handover_Written_Runs = std::array<std::vector<Handover_Run>, Handover_File_Count>;
extern Handover_Written_Runs* Handover_Runs_Sink;

// Writes `image`, to stand from byte `at` of a file `length` bytes long, by calls of write(offset, bytes):
// blocks of 4 KiB of zeros that lie wholly past the file's end are left out, for the file reads +0 there
// once anything after them is written (most of the fold file is the +0 rest of each part's list). The
// image's last block is always written.
void Handover_Write_Image(std::string_view image, int64_t at, int64_t length,
                          const std::function<void(int64_t offset, std::string_view bytes)>& write);
// The same for an image held without its runs of zeros: the image is `bytes` with each run of `zeros`
// (offsets in the image, in order) put back. A block within a run is left out without being read; a
// run of the image goes in one write either way.
void Handover_Write_Image(std::string_view bytes, std::span<const Handover_Run> zeros, int64_t at, int64_t length,
                          const std::function<void(int64_t offset, std::string_view bytes)>& write);

void Reset_Tenkai_Handover_Files_State();

}  // namespace mrx6
