/*
 * Moves the transfer settings between the globals below and their files under Master_Path, one
 * file per call. The caller puts a file name in List_Key, and TransSetting_Load and
 * TransSetting_Save test it in the same order: first the tables that Binary_Record knows, then the
 * two-field record, then the two text files. TransSetting_LoadAll drives the load by setting
 * List_Key to one name after another, and turns a TransSetting_Missing into a message and false.
 * Loading can also write, because a missing text file is created with its defaults.
 */
#include "mrx6/transfers/transfer_settings.h"

#include <cstring>
#include <filesystem>
#include <span>
#include <vector>

#include "mrx6/shell/spec_lists.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/binary_file.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"

namespace mrx6::mrx4 {

Hosei_Tbl_Type Hosei_Tbl;
std::array<int16_t, 21> ChokuSun_Tbl{};
std::array<int16_t, 23> TumaBun_Tbl{};
Fukasi_Tbl_Type Fukasi_Tbl;
Tyokkan_Rec_Type Tyokkan_Rec;
std::array<int16_t, 4> SetuKuti_Tbl{};
std::array<int16_t, 4> KaesiSiro_Tbl{};
std::string Tensou_Folder;
std::string MRX4_Folder;
int16_t MRX4_Kidou = 0;

namespace {

namespace fs = std::filesystem;

constexpr const char* Folder_File = "ファイル保存.txt";
constexpr const char* MRX_File = "MRX保存.txt";

// The values of a binary record, in file order.
std::span<int16_t> Binary_Record(const std::string& name) {
  // The span views the global table itself, so filling it in Load_Binary changes the table
  // directly.
  if (name == "ダクト補正.txt") return Hosei_Tbl.Value;
  if (name == "形状別直寸法.txt") return ChokuSun_Tbl;
  if (name == "ツマ板分割.txt") return TumaBun_Tbl;
  if (name == "閉止板フカシ.txt") return Fukasi_Tbl.Value;
  if (name == "接続口寸法.txt") return SetuKuti_Tbl;
  if (name == "返しシロ.txt") return KaesiSiro_Tbl;
  // An empty span tells the callers that the name is no plain table, and they go on to compare the
  // other names.
  return {};
}
// Kept out of Binary_Record because its record is a struct of two named fields, which load and
// save copy through an array of two.
constexpr const char* Tyokkan_File = "直管短管.txt";

fs::path Settings_File(const std::string& name) { return fs::path(Master_Path) / name; }

// Zeroing comes before the existence test, so a missing file clears the values of an earlier load
// instead of leaving them.
void Load_Binary(std::span<int16_t> record, const fs::path& file) {
  std::fill(record.begin(), record.end(), int16_t{0});
  if (!vb::File_Exists(file)) return;
  vb::BinaryFile f(file, vb::FileMode::Read);
  // The length is in bytes: the 21 values of ChokuSun_Tbl ask for 42 bytes at record 1.
  vb::RecordReader r(f.Get(static_cast<int64_t>(record.size_bytes()), 1));
  for (int16_t& v : record) v = r.Int16();
}

// Builds the whole new file in memory before writing. With four values the image is 8 bytes, so a
// 12-byte file gets bytes 0-7 replaced and keeps bytes 8-11.
void Save_Binary(std::span<const int16_t> record, const fs::path& file) {
  vb::MkDirs(file.parent_path());
  vb::RecordWriter w;
  for (int16_t v : record) w.Int16(v);
  // The record over the start of the file, what follows it kept, the whole swapped in.
  std::string bytes = vb::File_Exists(file) ? vb::ReadFileBytes(file) : std::string();
  const std::string image = w.Image();
  // A new or short file is grown to the record size first, so the replace below covers bytes that
  // exist.
  if (bytes.size() < image.size()) bytes.resize(image.size(), '\0');
  bytes.replace(0, image.size(), image);
  vb::Write_File_Whole(file, bytes);
}

// The lines of a text settings file (CP932, CR LF like a DXF file); a missing file is a TransSetting_Missing.
std::vector<std::string> Setting_Lines(const fs::path& file, const char* name) {
  if (!vb::File_Exists(file)) throw TransSetting_Missing(std::string(name) + " がありません: " + file.string());
  return dxf::ReadTextLines(file);
}

// Uses the same exception type as a missing file, so TransSetting_LoadAll reports both cases
// through one handler.
[[noreturn]] void Missing_Setting(const fs::path& file, const char* name) {
  throw TransSetting_Missing(std::string(name) + " に設定がありません: " + file.string());
}

// The first item of a line written with Write #: a quoted text with its quotes removed, else the text up
// to the first comma, without surrounding blanks.
std::string First_Item(const std::string& line) {
  // A quoted item may hold commas and blanks: for "a,b",1 the quotes are at 0 and 4, and the 3
  // characters between them are returned.
  const std::size_t open = line.find_first_not_of(' ');
  if (open != std::string::npos && line[open] == '"') {
    // Without a closing quote the rest of the line is taken.
    const std::size_t close = line.find('"', open + 1);
    return line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  }
  std::string item = line.substr(0, line.find(','));
  // For " 1 ,x" the item is " 1 ", a and b are both 1, and the result is "1". A line of blanks
  // gives an empty text.
  const std::size_t a = item.find_first_not_of(' '), b = item.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : item.substr(a, b - a + 1);
}

// The folder is written without quotes, and Load_Folder takes the whole line, so blanks and commas
// in the path survive.
void Save_Folder(const fs::path& file) {
  vb::MkDirs(file.parent_path());
  vb::WriteTextFile(file, Tensou_Folder + "\r\n", vb::TextEncoding::CP932);
}

// The quotes around the folder let First_Item return a path with blanks or commas in one piece.
void Save_MRX(const fs::path& file) {
  vb::MkDirs(file.parent_path());
  vb::WriteTextFile(file, "\"" + MRX4_Folder + "\"\r\n" + std::to_string(MRX4_Kidou) + "\r\n", vb::TextEncoding::CP932);
}

// A new installation has no transfer folder chosen yet: its first transfer goes to the default folder,
// made here, and the file names it from then on, so the settings dialog shows where the files went.
void Load_Folder(const fs::path& file) {
  // A missing file, an empty one and one with an empty first line all end at the default folder
  // below.
  const std::vector<std::string> lines = vb::File_Exists(file) ? Setting_Lines(file, Folder_File) : std::vector<std::string>{};
  if (!lines.empty() && !lines[0].empty()) {
    Tensou_Folder = lines[0];
    return;
  }
  // The global must be set before Save_Folder, which writes its current value.
  Tensou_Folder = Default_Tensou_Folder().string();
  vb::MkDirs(Default_Tensou_Folder());
  Save_Folder(file);
}

void Load_MRX(const fs::path& file) {
  if (!vb::File_Exists(file)) {
    MRX4_Folder.clear();
    MRX4_Kidou = 0;
    Save_MRX(file);
    return;
  }
  const std::vector<std::string> lines = Setting_Lines(file, MRX_File);
  if (lines.size() < 2) Missing_Setting(file, MRX_File);
  MRX4_Folder = First_Item(lines[0]);
  // A second line that does not convert to a number counts as a missing setting. Otherwise the
  // conversion error would pass the handler in TransSetting_LoadAll.
  try {
    MRX4_Kidou = vb::CInt(First_Item(lines[1]));
  } catch (const vb::RuntimeError&) {
    Missing_Setting(file, MRX_File);
  }
}

}  // namespace

fs::path Default_Tensou_Folder() { return vb::HomeFolder() / "MRX4転送"; }

void TransSetting_Path() { Master_Path = (vb::HomeFolder() / "src" / "ﾏｽﾀ").string() + "/"; }

void TransSetting_Load() {
  TransSetting_Path();
  const fs::path file = Settings_File(List_Key);
  if (std::span<int16_t> record = Binary_Record(List_Key); !record.empty()) {
    Load_Binary(record, file);
  } else if (List_Key == Tyokkan_File) {
    // The values are matched by position: element 0 is Plasma_Cut and element 1 is Nimai_WH, the
    // same order that the save uses.
    std::array<int16_t, 2> fields{};
    Load_Binary(fields, file);
    Tyokkan_Rec = {fields[0], fields[1]};
  } else if (List_Key == Folder_File) {
    Load_Folder(file);
  } else if (List_Key == MRX_File) {
    Load_MRX(file);
  }
}

// The branches mirror those of TransSetting_Load, so a new settings file needs an entry in both.
void TransSetting_Save() {
  TransSetting_Path();
  const fs::path file = Settings_File(List_Key);
  if (std::span<int16_t> record = Binary_Record(List_Key); !record.empty()) {
    Save_Binary(record, file);
  } else if (List_Key == Tyokkan_File) {
    // The temporary array lives until the call returns, which is as long as Save_Binary needs its
    // span.
    Save_Binary(std::array<int16_t, 2>{Tyokkan_Rec.Plasma_Cut, Tyokkan_Rec.Nimai_WH}, file);
  } else if (List_Key == Folder_File) {
    Save_Folder(file);
  } else if (List_Key == MRX_File) {
    Save_MRX(file);
  }
}

// List_Key is overwritten and not restored: it ends as the last name, or as the one that failed.
// Records loaded before a failure keep their new values.
bool TransSetting_LoadAll() {
  static constexpr const char* order[] = {"ダクト補正.txt", "ツマ板分割.txt", "接続口寸法.txt", "形状別直寸法.txt",
                                          Tyokkan_File,     "閉止板フカシ.txt", "返しシロ.txt",  Folder_File,
                                          MRX_File};
  try {
    for (const char* name : order) {
      List_Key = name;
      TransSetting_Load();
    }
  } catch (const TransSetting_Missing& e) {
    vb::MsgBox(std::string("転送設定のファイルが読めないため転送できません。\r") + e.what(), vb::vbOKOnly + vb::vbExclamation,
               "設定エラー");
    return false;
  }
  return true;
}

// Clears the values in memory and leaves the files, List_Key and Master_Path as they are.
void Reset_Transfer_Settings_State() {
  Hosei_Tbl = {};
  ChokuSun_Tbl = {};
  TumaBun_Tbl = {};
  Fukasi_Tbl = {};
  Tyokkan_Rec = {};
  SetuKuti_Tbl = {};
  KaesiSiro_Tbl = {};
  Tensou_Folder.clear();
  MRX4_Folder.clear();
  MRX4_Kidou = 0;
}

}  // namespace mrx6::mrx4
