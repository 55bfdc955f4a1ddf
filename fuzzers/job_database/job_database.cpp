// The job database Data.mdb of a hand-over, damaged, as Ruza reads it. The other files are those of a
// small job MRX6 handed over (the sample hand-over of nest/exchange) and Data.mdb starts as that job's;
// the input is a list of damages done to it, four bytes each: what (a table dropped, a column dropped, a
// column filled with a text, with a number no column holds or with nothing, a table emptied, the file cut
// short or a byte of it overwritten), then which table, which column and which value. Ruza reads the
// hand-over at its first idle moment with nothing above to catch an error, so the reader must answer any
// of it with its own refusal and return, and a part it takes has sizes and an area it can hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string_view>
#include <string>
#include <vector>

#include "formats/handover_files.h"
#include "formats/job_schema.h"
#include "fuzzers/fuzz_support.h"
#include "fuzzers/handover_sample.h"
#include "nest/exchange/exchange_state_reset.h"
#include "nest/exchange/handover_reader.h"
#include "nest/exchange/parts_list_stand_in.h"
#include "platform/db/connection.h"
#include "platform/db/damaged_database.h"
#include "platform/db/db_error.h"
#include "platform/db/quote_ident.h"
#include "platform/files/file_swap.h"
#include "platform/files/text_file.h"

namespace {

namespace fs = std::filesystem;

fs::path Sample() { return helmcam::fuzz::Handover_Sample(); }

const std::map<std::string, std::string>& Sample_Files() { return helmcam::fuzz::Handover_Sample_Files(); }

const std::string& Sample_Database() {
  static const std::string bytes = vb::ReadFileBytes(Sample() / "job" / "Data.mdb");
  return bytes;
}

// The tables of the job database's layout, the ones the damages choose from.
const std::vector<db::TableDef>& Tables() { return formats::Job_Db_Tables(formats::Job_Db_Version); }

enum Damage : uint8_t { Drop_Table, Drop_Column, Text, Number, Empty_Table, Cut_File, Overwrite_Byte, Damages };

// A number or a value no column of the layout holds.
db::Value Odd_Value(uint8_t which) {
  switch (which % 9) {
    case 0: return db::Value();
    case 1: return 1e308;
    case 2: return -1e300;
    case 3: return static_cast<int64_t>(9223372036854775807LL);
    case 4: return std::string();
    case 5: return std::string(300, '9');
    // Beyond the whole numbers a double counts on by one: 2^53 + 1 as the whole number SQLite keeps it, and
    // -1e16; then the largest negative double.
    case 6: return static_cast<int64_t>(9007199254740993LL);
    case 7: return -1e16;
    default: return -1e308;
  }
}

// Does the damages to the database; a damage the file will not take (its table already gone) is left out.
void Damage_Database(const fs::path& file, const uint8_t* data, std::size_t size) {
  std::vector<std::pair<std::size_t, uint8_t>> byte_damages;
  std::size_t cut = 0;
  {
    db::Connection con;
    con.Open(file);
    for (std::size_t at = 0; at + 4 <= size; at += 4) {
      const auto what = static_cast<Damage>(data[at] % Damages);
      const db::TableDef& table = Tables()[data[at + 1] % Tables().size()];
      const std::string& column = table.columns[data[at + 2] % table.columns.size()].name;
      try {
        switch (what) {
          case Drop_Table: db::damage::Drop_Table(con, table.name); break;
          case Drop_Column: db::damage::Drop_Column(con, table.name, column); break;
          case Text: db::damage::Put_Text(con, table.name, column, "x"); break;
          case Number:
            con.Execute("UPDATE " + db::QuoteIdent(con.TableName(table.name)) + " SET " + db::QuoteIdent(column) + " = ?",
                        {Odd_Value(data[at + 3])});
            break;
          case Empty_Table: con.Execute("DELETE FROM " + db::QuoteIdent(con.TableName(table.name))); break;
          case Cut_File: cut = (static_cast<std::size_t>(data[at + 1]) * 256 + data[at + 2]) * 64 + 1; break;
          default: byte_damages.emplace_back((static_cast<std::size_t>(data[at + 1]) * 256 + data[at + 2]) * 8, data[at + 3]); break;
        }
      } catch (const db::Error&) {
        // A damage the database refuses (its table or column is gone already) is not done.
      }
    }
  }
  if (cut == 0 && byte_damages.empty()) return;
  std::string bytes = vb::ReadFileBytes(file);
  for (const auto& [offset, value] : byte_damages) {
    if (offset < bytes.size()) bytes[offset] = static_cast<char>(value);
  }
  if (cut > 0 && cut < bytes.size()) bytes.resize(cut);
  vb::Write_Scratch_File(file, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  const fs::path folder = Work_Folder() / "NESTData" / "1";
  const fs::path job = Work_Folder() / "Data" / "Main";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::create_directories(job);
  for (const auto& [file, content] : Sample_Files()) vb::Write_Scratch_File(folder / file, content);
  std::string address = job.string();
  address.resize(formats::DBAddress_Length, ' ');
  vb::Write_Scratch_File(folder / formats::DBAddress_File_Name, address);
  const fs::path file = job / formats::Job_Db_File_Name;
  vb::Write_Scratch_File(file, Sample_Database());
  Damage_Database(file, data, size);

  nest::Reset_Nest_Exchange_State();
  Read_At_Event_Top(file, [&] {
    nest::testing::PartsListStandIn list;
    nest::T_DuctDataClass reader(&list);
    (void)reader.Load(folder);
    for (nest::T_DuctPartsDataClass* part : list.parts.Slots) {
      if (part == nullptr) continue;
      for (double v : {part->GetArea(), part->Width, part->Height})
        if (!std::isfinite(v)) std::abort();
    }
    for (const nest::T_DuctPartsHeaderDataClass* h : list.headers.Slots) {
      if (h == nullptr) continue;
      for (double v : {h->ItemArea, h->ItemPlasmaArea})
        if (!std::isfinite(v)) std::abort();
    }
  });
  nest::Reset_Nest_Exchange_State();
  return 0;
}

// Seeds: the whole database, and one damage of each kind to each table the hand-over reader reads,
// on its key and on a number it takes.
extern "C" void HelmcamFuzzMakeSeeds(const char* folder) {
  auto table_index = [](std::string_view name) {
    for (std::size_t i = 0; i < Tables().size(); ++i)
      if (Tables()[i].name == name) return static_cast<uint8_t>(i);
    std::abort();
  };
  auto column_index = [](std::string_view table, std::string_view column) {
    return static_cast<uint8_t>(formats::Job_Db_Column(table, column));
  };
  struct Seed {
    std::string name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Seed> seeds = {{"whole", {}}};
  const std::pair<const char*, const char*> read[] = {
      {"Data_角_単体設定", "分割数"}, {"Data_角_ｻｲｽﾞ", "入力ＩＤ"},     {"Data_角_天平地平", "入力ＩＤ"},
      {"Data_角_㎡数", "㎡数"},       {"Data_ﾒｲﾝ_設定", "客先名ID"}, {"Spec_客先名", "客先名"},
      {"Spec_発注者名称", "名称"}};
  int n = 0;
  for (const auto& [table, column] : read) {
    const uint8_t t = table_index(table), c = column_index(table, column);
    const std::string k = std::to_string(++n);
    seeds.push_back({"drop_table_" + k, {Drop_Table, t, 0, 0}});
    seeds.push_back({"drop_column_" + k, {Drop_Column, t, c, 0}});
    seeds.push_back({"text_" + k, {Text, t, c, 0}});
    seeds.push_back({"number_" + k, {Number, t, c, 1, Number, t, c, 2}});
    for (uint8_t far : {6, 7, 8}) seeds.push_back({"far_number_" + k + "_" + std::to_string(far), {Number, t, c, far}});
    seeds.push_back({"empty_" + k, {Empty_Table, t, 0, 0}});
  }
  seeds.push_back({"cut", {Cut_File, 0, 40, 0}});
  seeds.push_back({"overwrite", {Overwrite_Byte, 0, 20, 0xFF, Overwrite_Byte, 0, 200, 0x00}});
  for (const Seed& s : seeds) {
    std::FILE* f = std::fopen((fs::path(folder) / s.name).c_str(), "wb");
    if (f == nullptr) std::abort();
    if (!s.bytes.empty()) std::fwrite(s.bytes.data(), 1, s.bytes.size(), f);
    std::fclose(f);
  }
}
