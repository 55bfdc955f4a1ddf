#include "mrx6/transfers/transfer_run.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>
#include <span>
#include <system_error>

#include "mrx6/common/mrx4_select.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/transfers/hole_file.h"
#include "mrx6/transfers/mrx4_records.h"
#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/folder_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6::mrx4 {

namespace fs = std::filesystem;

namespace {

std::map<std::string, MRX4_Writer, std::less<>> Writers;
std::string Run_Folder;  // the transfer folder of the run, from MRX変換_Init

// ---- The selection. A square item's rows stand in its shape's descriptor row (mrx4_select.h says how
// they take an item); the round secondary materials, whose names no shape family holds, have one writer
// each, named here.
struct Maru_Writer {
  std::array<const char*, 2> shapes;
  const char* writer;
};

const Maru_Writer Maru_Writers[] = {
    {{"丸_ｴﾙﾎﾞ"}, "Inp_MaruErubo_65"},
    {{"丸_S"}, "Inp_MaruS_63"},
    {{"丸_T", "丸_Y"}, "Inp_MaruT_64"},
    {{"丸_ﾚｼﾞｭｰｻｰ"}, "Inp_MaruReducer_62"},
    {{"丸_ﾆｯﾌﾟﾙ"}, "Inp_MaruNipple_94"},
};

std::optional<double> Operand(db::Recordset& rs, const char* name) {
  const std::string_view n = name;
  if (n == K1) return Inp_Koho[1];
  if (n == K2) return Inp_Koho[2];
  if (n == "Inp_TankanKind") return Inp_TankanKind;
  if (n == "ItaKazu_Kigu") return ItaKazu_Kigu;
  const db::Field f = rs[name];
  if (f.IsNull()) return std::nullopt;
  return f.AsDouble();
}

bool Holds(db::Recordset& rs, const Cmp& c) {
  const std::optional<double> left = Operand(rs, c.left);
  const std::optional<double> right = c.right != nullptr ? Operand(rs, c.right) : std::optional<double>(c.value);
  if (!left || !right) return false;
  switch (c.op) {
    case Op::Eq: return *left == *right;
    case Op::Ne: return *left != *right;
    case Op::Gt: return *left > *right;
    case Op::Le: return *left <= *right;
  }
  return false;
}

bool Takes(db::Recordset& rs, const Select_Row& row) {
  for (const Term& t : row.all) {
    if (t.a.left == nullptr) continue;
    if (!Holds(rs, t.a) && !(t.b.left != nullptr && Holds(rs, t.b)) && !(t.c.left != nullptr && Holds(rs, t.c)))
      return false;
  }
  return true;
}

const char* Writer_Of(db::Recordset& rs, std::span<const Select_Row> rows) {
  for (const Select_Row& row : rows)
    if (Takes(rs, row)) return row.writer;
  return nullptr;
}

// The writer of the square item: by the rows of its shape's descriptor.
const char* Kaku_Writer_Of(db::Recordset& rs) {
  const Family_Shape* shape = Family_Shape_Of(Inp_Shape);
  return shape == nullptr ? nullptr : Writer_Of(rs, shape->mrx4_rows);
}

const char* Maru_Writer_Of() {
  for (const Maru_Writer& m : Maru_Writers)
    for (const char* s : m.shapes)
      if (s != nullptr && Inp_Shape == s) return m.writer;
  return nullptr;
}

bool Call(const char* name) {
  if (name == nullptr) return false;
  const MRX4_Writer* writer = Find_MRX4_Writer(name);
  if (writer == nullptr) return false;
  (*writer)();
  return true;
}

// An id column of the item row at full width; Null is 0.
int32_t Row_Long(db::Recordset& rs, const std::string& column) {
  const db::Field f = rs[column];
  return f.IsNull() ? 0 : vb::CLng(f.AsDouble());
}

std::string Item_Text(db::Recordset& rs, bool round) {
  const char* key = round ? "丸副入力ID" : "入力ＩＤ";
  const char* nbr1 = round ? "単品No1" : "単品番号1";
  const char* nbr2 = round ? "単品No2" : "単品番号2";
  auto text = [&](const char* c) {
    const db::Field f = rs[c];
    if (f.IsNull()) return std::string();
    return f.Get().type() == db::Value::Type::Text ? f.AsString() : vb::CStr(f.AsDouble());
  };
  return "単品番号 " + text(nbr1) + "-" + text(nbr2) + " (" + vb::Trim(text("形状名")) + ", " + key + " " + text(key) + ")";
}

void Write_Src_File(const fs::path& file, const std::string& bytes) { vb::WriteFileBytes(file, bytes); }

bool Not_Ready(const std::error_code& ec) {
  return ec.value() == ENOMEDIUM || ec == std::errc::no_such_device || ec == std::errc::no_such_device_or_address;
}

// The three files of the transfer folder, which MRX4 reads as one set.
constexpr std::array<const char*, 3> Transfer_Files = {"List.ent", "Inpfile.ent", "Hole.ent"};

// The note in src that the new set stands whole and flushed beside its names in the transfer folder it
// names (UTF-8): written before the first of them takes its name, removed once the last has.
fs::path Transfer_Set_Note() { return MRX4_Src_Folder() / "MRX4Transfer.dat"; }

// One copy beside its name in the transfer folder, whole and flushed: its temporary, or nothing after
// telling the user why it failed.
std::optional<fs::path> Copy_Out(const fs::path& source, const fs::path& folder) {
  for (;;) {
    if (!vb::Dir_Exists(folder)) {
      vb::MsgBox("保存先が見つかりません！。変換設定のファイル保存場所を指定し直して再度変換して下さい。", vb::vbOKOnly, "確認");
      return std::nullopt;
    }
    try {
      return vb::Copy_Beside(source, folder / source.filename());
    } catch (const vb::FileError& e) {
      if (Not_Ready(std::error_code(e.Code(), std::generic_category())) &&
          vb::MsgBox("フロッピーが準備できていません。準備できましたらＯＫを押してください。", vb::vbOKCancel, "確認") == vb::vbOK)
        continue;
      vb::MsgBox(source.filename().string() + " を " + folder.string() + " へコピーできませんでした。\r" + Msg_Error_Text(e),
                 vb::vbOKOnly + vb::vbCritical, "転送エラー");
      return std::nullopt;
    }
  }
}

// The folder built beside the transfer folder for its new set.
fs::path Set_Folder_Beside(const fs::path& folder) {
  const fs::path n = folder.lexically_normal();
  const fs::path own = n.has_filename() ? n : n.parent_path();
  return own.parent_path() / ("." + own.filename().string() + ".~run");
}

// Whether the transfer folder holds the set and nothing else (its files, or copies a cut-off run left
// beside their names): the whole folder can then change places with one built beside it.
bool Holds_Only_The_Set(const fs::path& folder) {
  std::error_code ec;
  // A folder reached through a link keeps its link: the files take their names one by one there.
  const fs::path own = folder.has_filename() ? folder : folder.parent_path();
  if (fs::is_symlink(own, ec) || !fs::is_directory(own, ec)) return false;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.ends_with(".new")) name.resize(name.size() - 4);
    if (!it->is_regular_file(ec) || std::find(Transfer_Files.begin(), Transfer_Files.end(), name) == Transfer_Files.end())
      return false;
  }
  return !ec;
}

// The new set built in a folder beside the transfer folder, which then changes places with it in one
// step: MRX4 finds the old set or the new one, whenever the run is cut off. False (nothing changed, no
// word said) where the folder cannot be built or exchanged; the set then takes its names one by one.
bool Exchange_Set_Folder(const fs::path& src, const fs::path& folder) {
  const fs::path beside = Set_Folder_Beside(folder);
  std::error_code ec;
  try {
    fs::remove_all(beside);
    fs::create_directory(beside);
    // The folder MRX4 reads keeps who may read and write it.
    fs::permissions(beside, fs::status(folder).permissions());
    for (const char* name : Transfer_Files) vb::Copy_File_Whole(src / name, beside / name);
    vb::Sync_Folder(beside);
    if (!vb::Exchange_Folders(beside, folder)) {
      fs::remove_all(beside, ec);
      return false;
    }
  } catch (const vb::FileError&) {
    fs::remove_all(beside, ec);
    return false;
  } catch (const fs::filesystem_error&) {
    fs::remove_all(beside, ec);
    return false;
  }
  vb::Sync_Folder(beside.parent_path());
  // The old set, now under the built folder's name, goes (a cut-off run leaves it to the next start).
  fs::remove_all(beside, ec);
  return true;
}

void Remove_Copies(const std::vector<fs::path>& copies) {
  for (const fs::path& copy : copies) {
    std::error_code ignored;
    fs::remove(copy, ignored);
  }
}

}  // namespace

void Register_MRX4_Writer(std::string_view name, MRX4_Writer writer) { Writers[std::string(name)] = std::move(writer); }

const MRX4_Writer* Find_MRX4_Writer(std::string_view name) {
  const auto it = Writers.find(name);
  return it == Writers.end() ? nullptr : &it->second;
}

const char* MRX変換_Kaku_Writer() { return Kaku_Writer_Of(Tensou_Kaku_Rs); }
const char* MRX変換_Maru_Writer() { return Maru_Writer_Of(); }
bool MRX変換_Kaku_Select() { return Call(MRX変換_Kaku_Writer()); }
bool MRX変換_Maru_Select() { return Call(MRX変換_Maru_Writer()); }

void Inp_Koho_Set() {
  for (int i = 1; i <= 4; ++i) {
    const std::string column = std::to_string(i) + "工法ID";
    const db::Field f = Tensou_Kaku_Rs[column];
    if (f.IsNull()) throw Transfer_Stop(column + " がありません");
    Inp_Koho[static_cast<std::size_t>(i)] = Int16_Of(f.AsDouble(), column.c_str());
  }
}

void Inp_Teijaku_Set() {
  const char* as = Inp_Shape_Rules().plasma_cut_as;
  if (Tyokkan_Rec.Plasma_Cut == 1 && as != nullptr) Inp_Shape = as;
}

void Inp_TankanKind_Set() {
  const db::Field w1 = Tensou_Kaku_Rs["W1"], h1 = Tensou_Kaku_Rs["H1"];
  Inp_TankanKind = !w1.IsNull() && !h1.IsNull() && w1.AsDouble() + h1.AsDouble() <= Tyokkan_Rec.Nimai_WH ? 2 : 4;
}

void Inp_Hosei_Set() {
  Hosei_S = {};
  Hosei_W = {};
  int s_row = 5;  // その他
  switch (Inp_Shape_Rules().correction) {
    case Correction_Rows::Straight:
      Inp_TankanKind_Set();
      s_row = Inp_TankanKind == 2 ? 1 : 3;
      break;
    case Correction_Rows::Box: s_row = 7; break;  // ﾎﾞｯｸｽ類
    case Correction_Rows::Fixture: s_row = 9; break;
    case Correction_Rows::Other: break;
  }
  for (int k = 1; k <= 3; ++k) {
    const int32_t t = Row_Long(Tensou_Kaku_Rs, "板厚ＩＤ" + std::to_string(k));
    if (t > 7) throw Transfer_Stop("板厚ＩＤ" + std::to_string(k) + " " + std::to_string(t) + " は補正表 (1～7) にありません");
    if (t <= 0) continue;
    Hosei_S[static_cast<std::size_t>(k)] = Hosei_Tbl(s_row, t);
    Hosei_W[static_cast<std::size_t>(k)] = Hosei_Tbl(s_row + 1, t);
  }
}

void Inp_ItaKazu_Copy() {
  ItaKazu_Box6 = TumaBun_Tbl[12];
  ItaKazu_KiguBox = TumaBun_Tbl[13];
  ItaKazu_Kigu = TumaBun_Tbl[14];
  KakuMaru_WH = {0, TumaBun_Tbl[19], TumaBun_Tbl[20]};
}

fs::path MRX4_Src_Folder() { return vb::HomeFolder() / "src"; }

void MRX変換_Init(const std::string& folder) {
  Inp_File_Close();
  const fs::path src = MRX4_Src_Folder();
  vb::MkDirs(src);
  for (const char* name : {"Inpfile.ent", "Hole.ent", "List.ent"}) Write_Src_File(src / name, "");
  Run_Folder = folder;
  Run_State_Init();
  ListEnt_Ary.fill(ListEnt_Rec());
  HoleEnt_Ary.fill(HoleEnt_Rec());
}

MRX4_Run_Result MRX変換_Main() {
  MRX4_Run_Result result;
  std::string item;
  try {
    Inp_File_Open((MRX4_Src_Folder() / "Inpfile.ent").string());
    for (; Tensou_Kaku_Rs.IsOpen() && !Tensou_Kaku_Rs.Eof() && Inp_RecNo <= MRX4_Last_Start; Tensou_Kaku_Rs.MoveNext()) {
      item = Item_Text(Tensou_Kaku_Rs, false);
      Inp_Shape = vb::Trim(Tensou_Kaku_Rs["形状名"].AsString(""));
      ListEnt_Set();
      Inp_Koho_Set();
      Inp_Teijaku_Set();
      Inp_Hosei_Set();
      Inp_ItaKazu_Copy();
      const int16_t first = Inp_RecNo;
      const char* writer = MRX変換_Kaku_Writer();
      const double id = Tensou_Kaku_Rs["入力ＩＤ"].AsDouble(0);
      // A writer that finds no record to write, or refuses the item, leaves it listed as not written.
      std::string refused;
      bool called = false;
      try {
        called = Call(writer);
      } catch (const Item_Refused& e) {
        refused = e.what();
      }
      if (!called || Inp_RecNo == first) result.skipped.push_back({false, id, Inp_Shape, writer != nullptr ? writer : "", refused});
      if (Inp_RecNo > first) result.kaku_ids.push_back(id);
    }
    for (; Tensou_Maru_Rs.IsOpen() && !Tensou_Maru_Rs.Eof() && Inp_RecNo <= MRX4_Last_Start; Tensou_Maru_Rs.MoveNext()) {
      item = Item_Text(Tensou_Maru_Rs, true);
      Inp_Shape = vb::Trim(Tensou_Maru_Rs["形状名"].AsString(""));
      ListEnt_Set_Maru();
      const int16_t first = Inp_RecNo;
      const char* writer = MRX変換_Maru_Writer();
      const double id = Tensou_Maru_Rs["丸副入力ID"].AsDouble(0);
      if (!Call(writer) || Inp_RecNo == first) result.skipped.push_back({true, id, Inp_Shape, writer != nullptr ? writer : "", ""});
      if (Inp_RecNo > first) result.maru_ids.push_back(id);
    }
    Inp_File_Close();
  } catch (const helmcam::Error& e) {
    // The run stops here: the files in src are what was written so far and nothing is copied.
    Inp_File_Close();
    vb::MsgBox("転送を中止しました。ファイルはコピーしていません。\r" + item + "\r" + e.what(), vb::vbOKOnly + vb::vbCritical,
               "転送エラー");
    result.kaku_ids.clear();
    result.maru_ids.clear();
    return result;
  }
  result.ok = MRX変換_FileOut(Run_Folder);
  return result;
}

bool MRX変換_FileOut(const std::string& folder) {
  const int16_t n = static_cast<int16_t>(Inp_RecNo - 1);
  if (n <= 0) return true;
  const fs::path src = MRX4_Src_Folder();
  // Both files are complete in src before anything is copied, whatever a copy then meets.
  std::string list, hole;
  for (int16_t i = 1; i <= n; ++i) {
    list += ListEnt_Ary.at(static_cast<std::size_t>(i)).Image();
    hole += HoleEnt_Ary.at(static_cast<std::size_t>(i)).Image();
  }
  for (const auto& [name, bytes] : {std::pair<const char*, const std::string&>{"List.ent", list}, {"Hole.ent", hole}}) {
    try {
      Write_Src_File(src / name, bytes);
    } catch (const vb::FileError& e) {
      vb::MsgBox(std::string(name) + " を書けませんでした。\r" + Msg_Error_Text(e), vb::vbOKOnly + vb::vbCritical, "転送エラー");
      return false;
    }
  }
  // MRX4 reads the three as one set: each is copied whole beside its name first, the note then says the
  // set is whole, and they take their names one after another. A run cut off before the note leaves the
  // old set; one cut off after it is finished from the note (MRX4_Transfer_Finish), so the folder never
  // keeps old and new files side by side.
  try {
    MRX4_Transfer_Finish();
  } catch (const vb::FileError& e) {
    vb::MsgBox(Msg_Error_Text(e), vb::vbOKOnly + vb::vbCritical, "転送エラー");
    return false;
  }
  // A folder that holds only the set changes places with the new set built beside it. The note names
  // the folder first, so that a start after a cut-off run clears what it built beside.
  if (Holds_Only_The_Set(fs::path(folder))) {
    try {
      vb::Write_File_Whole(Transfer_Set_Note(), fs::path(folder).string());
      if (Exchange_Set_Folder(src, fs::path(folder))) {
        MRX4_Transfer_Finish();
        return true;
      }
    } catch (const vb::FileError& e) {
      vb::MsgBox(Msg_Error_Text(e), vb::vbOKOnly + vb::vbCritical, "転送エラー");
      return false;
    }
  }
  std::vector<fs::path> copies;
  for (const char* name : Transfer_Files) {
    const std::optional<fs::path> copy = Copy_Out(src / name, fs::path(folder));
    if (!copy) {
      Remove_Copies(copies);
      return false;
    }
    copies.push_back(*copy);
  }
  try {
    vb::Write_File_Whole(Transfer_Set_Note(), fs::path(folder).string());
    MRX4_Transfer_Finish();
  } catch (const vb::FileError& e) {
    if (!vb::File_Exists(Transfer_Set_Note())) Remove_Copies(copies);
    vb::MsgBox(Msg_Error_Text(e), vb::vbOKOnly + vb::vbCritical, "転送エラー");
    return false;
  }
  return true;
}

void MRX4_Transfer_Finish() {
  const fs::path note = Transfer_Set_Note();
  // src is MRX6's own working folder: what a cut-off run left beside its files there goes.
  std::error_code ec;
  std::vector<fs::path> temporaries;
  for (fs::directory_iterator it(MRX4_Src_Folder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && (name.ends_with(".new") || name.starts_with(".~save."))) temporaries.push_back(it->path());
  }
  for (const fs::path& t : temporaries) fs::remove(t, ec);
  if (!vb::File_Exists(note)) return;
  const fs::path folder = vb::ReadFileBytes(note);
  for (const char* name : Transfer_Files) {
    const fs::path copy = vb::Temporary_Beside(folder / name);
    if (vb::File_Exists(copy)) vb::Swap_Into_Place(copy, folder / name);
  }
  // A set folder a cut-off run built beside (the new set not yet exchanged, or the old one on its way out).
  fs::remove_all(Set_Folder_Beside(folder), ec);
  vb::Kill(note);
  vb::Sync_Folder(note.parent_path());
}

void MRX変換_FileClose() { Inp_File_Close(); }

void Reset_Transfer_Run_State() {
  Writers.clear();
  Run_Folder.clear();
}

}  // namespace mrx6::mrx4
