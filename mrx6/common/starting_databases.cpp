#include "mrx6/common/starting_databases.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>
#include <vector>

#include "formats/job_schema.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/common/tenkai_schema.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/text_file.h"

namespace mrx6 {

namespace fs = std::filesystem;

namespace {

struct Starting_Kind {
  Starting_Database kind;
  const char* file_name;
  void (*create)(const fs::path&);
};
constexpr Starting_Kind Starting_Kinds[] = {
    {Starting_Database::Data, "Data.mdb", DataMdb_Create},
    {Starting_Database::Data3D, "3DData.mdb", Data3D_Create},
    {Starting_Database::Tenkai, "展開Data.mdb", TenkaiMdb_Create},
};

const Starting_Kind& Kind_Of(Starting_Database kind) {
  for (const Starting_Kind& k : Starting_Kinds)
    if (k.kind == kind) return k;
  return Starting_Kinds[0];
}

// FNV-1a, 64 bits: it tells a file cut short or changed from the one the build made; nobody forges it.
class Checksum {
  static constexpr std::uint64_t kPrime = 0x100000001b3ULL;

 public:
  // Eight bytes a step, the rest one by one: a megabyte costs a tenth of a millisecond.
  void Add(std::string_view bytes) {
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + i, 8);
      hash_ = (hash_ ^ word) * kPrime;
    }
    for (; i < bytes.size(); ++i) hash_ = (hash_ ^ static_cast<unsigned char>(bytes[i])) * kPrime;
  }
  void Add(long long number) { Add(std::to_string(number) + ";"); }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::string Checksum_Of(std::string_view bytes) {
  Checksum sum;
  sum.Add(bytes);
  return sum.Hex();
}

void Add_Tables(Checksum& sum, const std::vector<db::TableDef>& tables) {
  for (const db::TableDef& t : tables) {
    sum.Add("table " + t.name + ";");
    for (const db::ColumnDef& c : t.columns) {
      sum.Add(c.name + ";");
      sum.Add(static_cast<long long>(c.type));
      sum.Add(c.size);
      sum.Add(c.primary_key ? 1 : 0);
      sum.Add(c.required ? 1 : 0);
      sum.Add(c.default_value ? std::to_string(*c.default_value) + ";" : std::string("-;"));
    }
  }
}

template <typename Indexes>
void Add_Indexes(Checksum& sum, const Indexes& indexes) {
  for (const formats::Index_Def& i : indexes)
    sum.Add("index " + std::string(i.name) + ";" + std::string(i.table) + ";" + std::string(i.column) + ";");
}

// The record's line of one file: "<name> <size> <checksum>".
struct Record_Line {
  std::string name;
  std::size_t size = 0;
  std::string checksum;
};

struct Record {
  std::string key;
  std::vector<Record_Line> files;
};

// The record as written: "key <key>" and a line per file. A record that cannot be read is none.
Record Record_Read(const fs::path& file) {
  Record record;
  std::string text;
  try {
    text = vb::ReadFileBytes(file);
  } catch (const vb::FileError&) {
    return record;
  }
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "key") {
      words >> record.key;
      continue;
    }
    Record_Line l{first, 0, ""};
    if (words >> l.size >> l.checksum) record.files.push_back(l);
  }
  return record;
}

// The shipped file's bytes when its record names it with these bytes and the running program's key;
// nothing otherwise.
bool Shipped_Bytes(const Starting_Kind& kind, std::string& bytes) {
  const fs::path record_file = Shipped_File(fs::path(Starting_Databases_Folder) / Starting_Databases_Record);
  if (record_file.empty()) return false;
  const Record record = Record_Read(record_file);
  if (record.key != Starting_Databases_Key()) return false;
  for (const Record_Line& l : record.files) {
    if (l.name != kind.file_name) continue;
    // The file beside the record it was made with, not one found elsewhere.
    try {
      bytes = vb::ReadFileBytes(record_file.parent_path() / kind.file_name);
    } catch (const vb::FileError&) {
      return false;
    }
    return bytes.size() == l.size && Checksum_Of(bytes) == l.checksum;
  }
  return false;
}

}  // namespace

std::string Starting_Databases_Key() {
  Checksum sum;
  sum.Add(formats::Job_Db_Version);
  Add_Tables(sum, formats::Job_Db_Tables(formats::Job_Db_Version));
  Add_Indexes(sum, formats::Job_Db_Indexes);
  Add_Tables(sum, formats::Data3D_Tables());
  Add_Indexes(sum, formats::Data3D_Indexes());
  sum.Add(TenkaiMdb_Version);
  Add_Tables(sum, TenkaiMdb_Tables());
  return sum.Hex();
}

void Starting_Databases_Write(const fs::path& folder) {
  fs::create_directories(folder);
  for (const Starting_Kind& k : Starting_Kinds) k.create(folder / k.file_name);
  Starting_Databases_Record_Write(folder);
}

void Starting_Databases_Record_Write(const fs::path& folder) {
  std::string record = "key " + Starting_Databases_Key() + "\n";
  for (const Starting_Kind& k : Starting_Kinds) {
    const std::string bytes = vb::ReadFileBytes(folder / k.file_name);
    record += std::string(k.file_name) + " " + std::to_string(bytes.size()) + " " + Checksum_Of(bytes) + "\n";
  }
  vb::Write_File_Whole(folder / Starting_Databases_Record, record);
}

bool Starting_Database_Make(Starting_Database kind, const fs::path& file) {
  const Starting_Kind& k = Kind_Of(kind);
  std::error_code ec;
  if (fs::exists(file, ec)) throw vb::FileError("The database already exists", file);
  std::string bytes;
  if (Shipped_Bytes(k, bytes)) {
    // Written as a new file of the home's (not with the shipped file's owner or mode), beside its name.
    vb::Write_File_Whole(file, bytes);
    return true;
  }
  k.create(file);
  return false;
}

}  // namespace mrx6
