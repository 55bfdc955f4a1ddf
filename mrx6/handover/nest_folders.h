// The hand-over to Ruza through files. A development run appends each item's flat patterns to the
// development files of the work folder Nest_Folder; the hand-over then copies them into a numbered folder
// NESTData/<n> of the home folder (n turns from 1 to 100, kept in NESTData/FolderNo.dat), points Ruza to
// that folder in NestPath.dat and tells it where the job database lies in DBAddress.dat.
//
// Texts go on file in CP932 without a length, terminator or line break. A path CP932 cannot hold is
// written in UTF-8, which Ruza's reader takes as well.
//
// Ruza gets the whole item or nothing: the hand-over checks that every file it copied arrived byte for
// byte, and that the files Ruza cannot read a hand-over without did arrive. Anything short of that is a
// Handover_Error naming the files, so the caller flags no item as transferred and starts no Ruza.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/handover_files.h"
#include "platform/files/file_error.h"

namespace mrx6 {

// The folder limit of both nesting modes.
inline constexpr int16_t NestFolder_Limit = 100;

// The number of the current hand-over folder: 0 at program start, 1-100 after every hand-over.
extern int16_t NestFolderNo;
// Full path of the current hand-over folder, without a trailing separator; empty before the first.
extern std::string NestPath_Text;
// The job data folder as it goes into DBAddress.dat: exactly 200 characters.
extern std::string DBAddress_Text;
inline constexpr int32_t DBAddress_Len = formats::DBAddress_Length;

// A hand-over that did not reach its folder whole: what failed, the folder, and on a line of its own the
// cause the system gave, when it gave one.
class Handover_Error : public vb::FileError {
 public:
  Handover_Error(const std::string& what, const std::filesystem::path& path, const std::string& cause = {})
      : vb::FileError(what, path), text_(std::string(vb::FileError::what()) + (cause.empty() ? "" : "\n" + cause)) {}
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

// One file the hand-over copies: where it comes from and what Ruza must have.
enum class Handover_Source : uint8_t { Work, Program };
struct Handover_Copy_Row {
  Handover_Source from;
  std::string_view source;  // empty: the kind file of Nest_Target
  std::string_view target;
  bool required;            // Ruza's reader refuses a hand-over folder without it
};
// The copies in the order they run. The kind file is 種類.dat for "NEST" and 種類CAD.dat for "CAD".
inline constexpr std::array<Handover_Copy_Row, 9> Handover_Copies = [] {
  using formats::Handover_File;
  constexpr auto name = formats::Handover_File_Name;
  return std::array<Handover_Copy_Row, 9>{{
      {Handover_Source::Work, name(Handover_File::座標), name(Handover_File::座標), true},
      {Handover_Source::Work, "", name(Handover_File::種類), true},
      {Handover_Source::Work, name(Handover_File::ﾏｰｷﾝｸﾞ), name(Handover_File::ﾏｰｷﾝｸﾞ), true},
      {Handover_Source::Work, name(Handover_File::ﾘﾌﾞ線), name(Handover_File::ﾘﾌﾞ線), true},
      {Handover_Source::Work, name(Handover_File::折線), name(Handover_File::折線), false},
      {Handover_Source::Program, "展開Path.dat", "展開Path.dat", false},
      {Handover_Source::Work, name(Handover_File::展開帳票), name(Handover_File::展開帳票), true},
      {Handover_Source::Work, name(Handover_File::表示順), name(Handover_File::表示順), true},
      {Handover_Source::Program, formats::ItaSize_File_Name, formats::ItaSize_File_Name, false},
  }};
}();

// <home>/NESTData.
std::filesystem::path NestData_Root();

// Empties the work folder Nest_Folder before a new hand-over: its nine development files go (a missing or
// locked one is passed over) and the running part numbers Tenkai_Item_Seq and Part_Serial start at 1.
void NestData_Clear();

// The hand-over proper, behind the development's hook NestData_Handover: NestFolderNo_Next,
// NestFolder_Make, DBAddress_Write, NestData_Copy, and NestPath_Write(0) once every file is whole in the
// new folder; after the wrap of the number the old folders go last. Every file is written under a
// temporary name, flushed to the disk and swapped in, so a hand-over cut off at any point (a kill, a
// power cut) leaves NestPath.dat naming the last whole one. A folder or file that cannot be made or
// written is a vb::FileError; copies that did not arrive a Handover_Error after all copies ran (its text in
// UI_Language, naming the files and the first cause the system gave), and NestPath.dat is left as it was.
// A failed hand-over removes the folder it was filling, never the one NestPath.dat names; one cut off by a
// kill leaves NESTData/Making.dat naming it, and the next hand-over or start removes it (Old_Folders_Finish).
void NestData_Handover_Run();

// Finishes the removal of the old folders that a wrap of the number left when its hand-over was cut off
// (a kill, a power cut): every folder but the new one and the one NestPath.dat names goes. Run at MRX6's
// start; nothing when no wrap is pending. First the half-filled folder of a hand-over cut off before
// NestPath.dat named it goes.
void Old_Folders_Finish();

// Turns the folder number: FolderNo.dat (or memory) + 1, past 100 back to 1, a stored value outside
// 1-100 counting as 0. On the wrap 通常NEST (Nest_Mode other than 10) empties NESTData/1 for the new
// hand-over and leaves the other old folders to NestData_Handover_Run, which deletes them once
// NestPath.dat names the new folder; the folder NestPath.dat names is never deleted before. 材質NEST
// reuses them. NESTData is created, with number 1, when missing.
void NestFolderNo_Next();
// mode 0 reads FolderNo.dat into NestFolderNo (a missing or short file leaves it), mode 1 writes it.
void NestFolderNo_File(int16_t mode);
// NestPath_Text = NESTData/<NestFolderNo>; the folder is made when missing, its files stay.
void NestFolder_Make();
// Writes NestPath.dat of the home folder anew from NestPath_Text; mode 1 empties NestPath_Text first.
void NestPath_Write(int16_t mode);
// Writes DBAddress.dat of the hand-over folder: the job data folder padded with blanks to 200 characters.
void DBAddress_Write();
// Copies the rows of Handover_Copies into the hand-over folder and checks what arrived.
void NestData_Copy();

// Called before each copy with the source and target: tests throw from it to make one copy fail.
extern std::function<void(const std::filesystem::path&, const std::filesystem::path&)> NestData_Copy_Check;

void Reset_Nest_Folders_State();

}  // namespace mrx6
