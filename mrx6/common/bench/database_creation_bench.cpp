// How long a new database takes to make: Data.mdb (DataMdb_Create), 3DData.mdb (Data3D_Create) and
// 展開Data.mdb (TenkaiMdb_Create) made from their schemas as the program makes them on a first start, side
// by side with restoring the very same file from its SQL dump (the text `sqlite3 file .dump` writes: the
// CREATE statements and one INSERT a row, in one transaction) through a connection of the suite, which
// knows the JET collation the tables are declared with. The dump is the floor: the same statements with
// nothing to decide. Each round makes a new file beside a removed one, fsync included, as a user's does.
// A developer's tool, built with the program:
//   build/mrx6/common/database_creation_bench [Google Benchmark flags]
// --write-databases=<folder> makes the three files there as the program does and ends, timing nothing:
// tools/bench-databases.sh compares two builds' files with the sqlite3 shell's .schema and .dump.
// Counter: times_restore, a run's time over the restoring of the same database's dump in the same run (1
// for the restoring itself; 0 when the restoring was not run).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "formats/job_schema.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/tenkai_schema.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"

namespace {

namespace fs = std::filesystem;

struct Database {
  const char* file;
  void (*create)(const fs::path&);
};
const Database Databases[] = {
    {"Data.mdb", mrx6::DataMdb_Create},
    {"3DData.mdb", mrx6::Data3D_Create},
    {"展開Data.mdb", mrx6::TenkaiMdb_Create},
};

// The run's own folder under the temporary folder, made at its first use; main removes it at the end.
std::optional<fs::path> work_folder;
const fs::path& Work() {
  if (!work_folder) {
    std::string pattern = (fs::temp_directory_path() / "helmcam-bench-databases-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the benchmark");
    work_folder = fs::path(pattern);
  }
  return *work_folder;
}

// Steps a statement through its rows, calling `row` on each.
template <typename Row>
void Each_Row(sqlite3* db, const std::string& sql, Row row) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " [SQL: " + sql + "]");
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " [SQL: " + sql + "]");
}

std::string Text(sqlite3_stmt* st, int column) {
  const auto* text = sqlite3_column_text(st, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// The SQL dump of a database as the sqlite3 shell's .dump writes it: each table's CREATE and its rows,
// the counters, then the indexes, views and triggers, in creation order, in one transaction.
std::string Dump(const fs::path& file) {
  db::Connection con;
  con.Open(file);
  sqlite3* db = con.native_handle();
  std::string dump = "PRAGMA foreign_keys=OFF;\nBEGIN TRANSACTION;\n";
  std::string rest;
  bool sequence = false;
  Each_Row(db, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid", [&](sqlite3_stmt* st) {
    const std::string type = Text(st, 0), name = Text(st, 1), sql = Text(st, 2);
    if (type != "table") {
      rest += sql + ";\n";
      return;
    }
    if (name == "sqlite_sequence") {
      sequence = true;
      return;
    }
    dump += sql + ";\n";
    std::string values;
    Each_Row(db, "SELECT name FROM pragma_table_info(" + std::string("'") + name + "') ORDER BY cid", [&](sqlite3_stmt* c) {
      values += std::string(values.empty() ? "" : " || ',' || ") + "quote(" + db::QuoteIdent(Text(c, 0)) + ")";
    });
    Each_Row(db, "SELECT " + values + " FROM " + db::QuoteIdent(name), [&](sqlite3_stmt* r) {
      dump += "INSERT INTO " + db::QuoteIdent(name) + " VALUES(" + Text(r, 0) + ");\n";
    });
  });
  if (sequence) {
    dump += "DELETE FROM sqlite_sequence;\n";
    Each_Row(db, "SELECT quote(name) || ',' || quote(seq) FROM sqlite_sequence", [&](sqlite3_stmt* r) {
      dump += "INSERT INTO sqlite_sequence VALUES(" + Text(r, 0) + ");\n";
    });
  }
  return dump + rest + "COMMIT;\n";
}

// One made file's dump, made once per run.
const std::string& Dump_Of(const Database& d) {
  static std::map<std::string, std::string> dumps;
  auto it = dumps.find(d.file);
  if (it != dumps.end()) return it->second;
  const fs::path folder = Work() / "dump";
  fs::create_directories(folder);
  const fs::path file = folder / d.file;
  d.create(file);
  return dumps[d.file] = Dump(file);
}

void Remove(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
}

// The milliseconds of one restoring of the dump, measured once for the counter of a creation.
std::map<std::string, double> restore_ms;

void Restore(const std::string& dump, const fs::path& file) {
  db::Connection con;
  con.Open(file, db::OpenMode::Create);
  char* error = nullptr;
  if (sqlite3_exec(con.native_handle(), dump.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string reason = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error("the dump does not restore: " + reason);
  }
  con.Close();
}

// Seconds spent making `file` anew in `folder` of the work folder, once per iteration, the file removed
// before each making and after the last.
template <typename Make>
double Seconds_Making(benchmark::State& state, const char* folder_name, const std::string& name, Make make) {
  const fs::path folder = Work() / folder_name;
  fs::create_directories(folder);
  const fs::path file = folder / name;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Remove(file);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    make(file);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Remove(file);
  return seconds;
}

void BM_Create(benchmark::State& state, const Database* d) {
  const double seconds = Seconds_Making(state, "create", d->file, [d](const fs::path& file) { d->create(file); });
  const auto kept = restore_ms.find(d->file);
  state.counters["times_restore"] = kept != restore_ms.end() && state.iterations() > 0
                                        ? seconds * 1000 / static_cast<double>(state.iterations()) / kept->second
                                        : 0;
}

void BM_Restore(benchmark::State& state, const Database* d) {
  const std::string& dump = Dump_Of(*d);
  const double seconds = Seconds_Making(state, "restore", d->file, [&dump](const fs::path& file) { Restore(dump, file); });
  if (state.iterations() > 0) restore_ms[d->file] = seconds * 1000 / static_cast<double>(state.iterations());
  state.counters["times_restore"] = 1;  // every run has the same counters, as the CSV report wants
}

// A restoring first, so that the creation after it reports how many restorings it is worth.
const bool registered = [] {
  for (const Database& d : Databases) {
    benchmark::RegisterBenchmark((std::string("BM_Restore/") + d.file).c_str(), BM_Restore, &d)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_Create/") + d.file).c_str(), BM_Create, &d)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    constexpr std::string_view write = "--write-databases=";
    if (arg.substr(0, write.size()) != write) continue;
    const fs::path folder(std::string(arg.substr(write.size())));
    fs::create_directories(folder);
    for (const Database& d : Databases) d.create(folder / d.file);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  if (work_folder) fs::remove_all(*work_folder, ec);
  return 0;
}
