// How long a job takes from the job database to Ruza's hand-over files: a generated job of straight
// ducts, short pipes and chambers is registered once into a fresh Data.mdb through the item records (its
// first 1,000 items; a larger job repeats those as copies of their rows), then
// each timed round reads every item from its rows and loads it as the hand-over does, develops it as the
// development button does and appends it to the nine hand-over files, raising the running part numbers after each append. The
// job's reads run in one transaction of each database.
// Headless: no window, no dialog host (a message box would end the run with its text).
//
// The job is developed in slices side by side, each by a copy of this process
// (Handover_Develop_Items); --slices=N fixes their number, 1 develops it in this process.
// A developer's tool, built with the program:
//   build/mrx6/development/tenkai_job_bench [--items=N] [--slices=N] [Google Benchmark flags]
// --handover-to=<folder> develops the job once, copies the nine files there and ends, timing nothing;
// --fail-item=N (from 0, given again for more) stores item N under a shape the job does not know first,
// so that it cannot load. CTest compares the files of one process with those of several that way.
// Counters: items/s (items developed and handed over per second), bytes (the nine files' size after
// one job), whole_write_ms (the same number of bytes written to one file in one write, timed in the same
// run) and times_whole_write (one job's time over that); whole_write_synced_ms and
// times_whole_write_synced the same with the write flushed to the disk, as a job in slices flushes its
// joined files before they take the old ones' places; whole_write_synced_cpu_ms the CPU time that flushed
// write costs this process.
// BM_Item_Registration/N registers one item into a job of N items as 登録 does and deletes it again
// untimed, so the job stays at N: the time is the cost of one registration at that size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item_copies_fixture.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shop_lists_fixture.h"
#include "mrx6/common/small_masters.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/handover/slices.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/install.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/item_settings_load.h"
#include "mrx6/entry/sample_item_choices.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/db/quote_ident.h"
#include "platform/text/error.h"

namespace mrx6 {
namespace {

int Job_Items = 1000;
int Job_Slices = 0;
std::filesystem::path Bench_Home;
std::vector<double> Job_Ids;

void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) { Data_Con.Execute(sql, params); }

using testing::D;
using testing::I;
using testing::T;
using testing::Table;

// Small masters in place of the shop's, the installation's lists taken out first: every id table with its
// row 0 for "no setting".
void Masters() {
  db::Transaction tr(Data_Con);
  testing::Replace_Shipped_Lists(Data_Con);
  Table("Spec_板厚", {I("板厚ＩＤ"), T("板厚名")}, "板厚ＩＤ, 板厚名", {{0, "なし"}, {1, "0.5"}, {2, "0.6"}});
  Table("Spec_ﾊｾﾞ", {I("ﾊｾﾞID"), T("ﾊｾﾞ種類"), T("ﾊｾﾞ種類_英語")}, "ﾊｾﾞID, ﾊｾﾞ種類", {{0, "なし"}, {1, "BP"}, {2, "三井"}});
  Table("Spec_内貼", {I("内貼ID"), T("内貼名称")}, "内貼ID, 内貼名称", {{0, "なし"}, {1, "25t"}, {2, "50t"}});
  Table("Spec_向き", {I("向きID"), T("向き")}, "向きID, 向き", {{0, "なし"}, {1, "右"}, {2, "左"}});
  Table("Spec_補強名称", {I("補強ID"), T("補強名")}, "補強ID, 補強名", {{0, "なし"}, {1, "FG"}});
  Table("Spec_補強_ｻｲｽﾞ", {I("補強鋼材ｻｲｽﾞID"), T("鋼材ｻｲｽﾞ"), D("幅"), D("重量")}, "補強鋼材ｻｲｽﾞID, 鋼材ｻｲｽﾞ, 幅, 重量",
        {{0, "なし", 0, 0}, {1, "L-25", 25, 2.0}});
  Table("Spec_分割数", {I("分割数ID"), T("分割数")}, "分割数ID, 分割数", {{1, "無"}, {2, "2分割"}});
  Table("Spec_工法", {I("工法ＩＤ"), T("工法名"), T("工法名_英語")}, "工法ＩＤ, 工法名", {{0, "なし"}, {1, "共板"}, {2, "FG"}});
  Table("Spec_二又ｴﾙﾎﾞ向き", {I("二又ｴﾙﾎﾞ向きID"), T("二又ｴﾙﾎﾞ向き")}, "二又ｴﾙﾎﾞ向きID, 二又ｴﾙﾎﾞ向き", {{0, "なし"}});
  Table("Spec_二又ﾌﾚ設定", {I("二又ﾌﾚ設定ID"), T("二又ﾌﾚ設定名称")}, "二又ﾌﾚ設定ID, 二又ﾌﾚ設定名称", {{0, "なし"}});
  Table("Spec_定尺板寸法", {I("定尺板寸法ID"), T("寸法名")}, "定尺板寸法ID, 寸法名", {{0, "なし"}, {1, "1820"}});
  Table("Spec_天平地平", {I("天地ＩＤ"), T("天地名称"), T("天地名称_英語")}, "天地ＩＤ, 天地名称", {{0, "なし"}, {1, "上下芯"}});
  Exec("INSERT INTO Spec_ﾀﾞｸﾄ材質 (材質名) VALUES ('ｶﾞﾙﾊﾞ')");
  Exec("INSERT INTO Spec_ﾘﾌﾞ (ﾘﾌﾞ名称) VALUES ('無')");
  Exec("INSERT INTO Spec_ｼｰﾙ (ｼｰﾙ名称) VALUES ('ｼﾘｺﾝ')");
  Exec("INSERT INTO Spec_補強_材質 (材質名) VALUES ('SS400')");
  // Consumable counts per 50 mm of side: bolts S/50, clips S/100, rivets S/10 and S/25.
  for (int s = 100; s <= 5000; s += 50) {
    Exec("INSERT INTO [Spec_ｻｲｽﾞ（BN）] (ｻｲｽﾞ, 個数) VALUES (?, ?)", {s, s / 50.0});
    Exec("INSERT INTO [Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）] (ｻｲｽﾞ, 個数) VALUES (?, ?)", {s, s / 100.0});
    Exec("INSERT INTO [Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）] (ｻｲｽﾞ, [個数(100)], [個数(65)]) VALUES (?, ?, ?)", {s, s / 10.0, s / 25.0});
  }
  tr.Commit();
}

// The entry form as the checks leave item i of the job: a straight duct, a short pipe or a chamber with
// both ends blanked, in turn; sizes, joints and plate taking varied so that no two neighbours are alike.
void Entry_Form_For(int i) {
  Input_F_Entry& f = *Input_F_E;
  static const char* const shapes[] = {"定尺", "短管", "ﾁｬﾝﾊﾞｰ"};
  const char* const shape = shapes[i % 3];
  const char* const joint = (i / 3) % 2 == 0 ? "FG" : "共板";
  testing::Galvanised_Item_Choices(f, "無");
  // Item numbers of a letter go to 998: B1-1 .. B1-998, B2-1 ...
  f.TB_TanpinNbr1.Text = "B" + std::to_string(1 + i / 998);
  f.TB_TanpinNbr2.Text = std::to_string(1 + i % 998);
  f.Size[26].Text = "1";
  Show_No_Area();
  Shape_Name = shape;
  Tenkai_Shape = shape;
  f.CB_Choku_Size.Text = "1820";
  for (int16_t e = 0; e < 4; ++e) {
    f.F_Tenchi[e].Visible = false;
    const bool used = e < 2;
    const char* texts[] = {joint, "", ""};
    for (int16_t k = 0; k < 3; ++k) {
      vb::ComboBox& c = f.CB_Kuti[static_cast<int16_t>(3 * e + k)];
      c.Visible = used;
      c.Text = used ? texts[k] : "";
    }
    f.CK_Mekura[e].Visible = used;
    f.CK_Mekura[e].Value = used && i % 3 == 2 ? vb::vbChecked : vb::vbUnchecked;
  }
  Angle_Zai = "SS400";
  Hokyo_Sizes = {"", "", ""};
  Accessory_List.clear();
  Accessory_Last = -1;
  Item_Size& sizes = f.Sizes();
  sizes.fill(0);
  sizes[Sym::W1] = 200 + (i * 37) % 1300;   // W
  sizes[Sym::H1] = 150 + (i * 53) % 900;    // H
  sizes[Sym::L1] = 300 + (i * 71) % 1520;  // L
  // The item development values as the classification leaves a galvanised 0.5 duct: seam allowances,
  // flange and return margins of each end, a plate taking in turn.
  HazeSiro_S = HazeSiro_S_Org = 8;
  HazeSiro_W = HazeSiro_W_Org = 10;
  Mimi_Set = {0, 1, 1};
  FG_Cut = {0, 1, 1};
  for (std::size_t e = 1; e <= 2; ++e) FG_Siro[e] = {joint, joint == std::string("FG") ? 15.0 : 10.0, 5.0};
  Teisyaku_Itadori = static_cast<int16_t>(1 + (i / 3) % 4);
}

// The program's state before the job is made or opened: the language, the forms and the records.
void Start_Up() {
  Reset_Entry_State();
  Reset_Development_State();
  Lang_Init();
  UI_Language = "日本語";
  Lang_Words_Set("日本語");
  // The entry forms' size block, which the program's start-up makes and hands to them.
  Entry_Sizes_Hand();
  Input_F_Install();
  Item_Records_Install();
  Tenkai_Settings_Install();
  Data_Folder = Default_Data_Folder();
  Data_DBName = "Data.mdb";
}

// The entry as the registrations leave it, the development settings loaded.
void Entry_Ready() {
  TenkaiDB_LoadAll();
  Nest_Folder = (Bench_Home / "Nest").string();
  // Registered as 登録 does, without asking and without closing-plate items of their own.
  Target_Form = &Input_F.Instance();
  Input_Form_Name = "Input_F";
  Print_Mode = "False";
  First_Pass = "True";
  Size_Entered = -1;
  No_Confirm = -1;
}

void Setup_Job() {
  char dir_template[] = "/tmp/helmcam-job-bench-XXXXXX";
  if (::mkdtemp(dir_template) == nullptr) throw std::runtime_error("no temporary folder for the job");
  Bench_Home = dir_template;
  ::setenv("HELMCAM_HOME", Bench_Home.c_str(), 1);
  Start_Up();
  std::filesystem::create_directories(Data_Folder);
  const std::filesystem::path data = std::filesystem::path(Data_Folder) / "Data.mdb";
  DataMdb_Create(data);
  Data_Con.Open(data);
  Masters();
  Exec("INSERT INTO Data_ﾒｲﾝ_設定 (物件No) VALUES ('BENCH')");
  Bukken_ID = static_cast<double>(Data_Con.LastInsertId());
  TenkaiMdb_Create(Bench_Home / "展開Data.mdb");
  Tenkai_Con.Open(Bench_Home / "展開Data.mdb");
  Entry_Ready();
  std::filesystem::create_directories(Nest_Folder);

  Silent_Check = -1;
  // Beyond the first 1,000 the items are copies of those, so that a large job is made in seconds.
  for (int i = 0; i < std::min(Job_Items, 1000); ++i) {
    Entry_Form_For(i);
    Touroku_Done = 0;
    kaku_records::DataKaku_Save(Input_F->Sizes());
    Job_Ids.push_back(Nyuryoku_ID);
  }
  testing::Copy_Items(Data_Con, Job_Ids, Job_Items - static_cast<int>(Job_Ids.size()));
  Silent_Check = 0;
  const double stored = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsDouble();
  if (stored != Job_Items) throw std::runtime_error("the job holds " + std::to_string(stored) + " items");
}

int Develop_And_Hand_Over_Item(double id);

// One item from the job database to the open hand-over files; a failure names the item's place in the job.
int Develop_And_Hand_Over(double id) {
  try {
    return Develop_And_Hand_Over_Item(id);
  } catch (const helmcam::Error& e) {
    const auto at = std::find(Job_Ids.begin(), Job_Ids.end(), id) - Job_Ids.begin();
    throw std::runtime_error("item " + std::to_string(at) + ": " + e.what());
  }
}

int Develop_And_Hand_Over_Item(double id) {
  Nyuryoku_ID = id;
  // The item developed is the one its rows hold, as the hand-over reads it (an item whose rows are
  // incomplete ends the run, named by its place), with the run's state beside it from the item, its
  // openings and its development settings from its rows, as the hand-over's.
  const Item item = Item_Of_Stored(id);
  Silent_Check = -1;
  Kaikou_Load(Nyuryoku_ID);
  Development_Run_State_Set(item);
  TenkaiSetting_Load(Nyuryoku_ID, item);
  Silent_Check = 0;
  // The hand-over sets each item's marking label from its numbers before it develops it; the job here
  // marks every item with none, so that an item's parts read the same whichever item came before it.
  Marking_ItemText.clear();
  Item_TanpinNo1.clear();
  Item_TanpinNo2 = 0;
  Marking_Sep1.clear();
  Marking_Sep2.clear();
  // As the development button: the first part, each end blanked or not with its joint; developed as
  // the Ruza hand-over develops it.
  Tenkai_Bun_No = 1;
  Mekura_Ends_Set(item);
  Handover_Running = -1;
  Development_Item_Set(item);
  Tenkai_Call_Item();
  Handover_Running = 0;
  if (!Tenkai_Error_Text.empty()) throw std::runtime_error(item.shape + ": " + Tenkai_Error_Text);
  if (Part_Count[0] < 1) throw std::runtime_error(item.shape + " developed no part");
  TenkaiFile_Append();
  Tenkai_Item_Seq += 1;
  Part_Serial += 1;
  return Part_Count[0];
}

std::uintmax_t Handover_Bytes() {
  std::uintmax_t bytes = 0;
  for (std::string_view name : Handover_File_Names)
    bytes += std::filesystem::file_size(std::filesystem::path(Nest_Folder) / std::string(name));
  return bytes;
}

void Clear_Handover_Files() {
  for (std::string_view name : Handover_File_Names) {
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(Nest_Folder) / std::string(name), ignored);
  }
}

// Milliseconds to write `bytes` bytes to one new file in one write, wall and CPU of this thread (the clock
// the benchmark's own CPU time reads), the best of three; `synced`, flushed to the disk before the file is
// closed, as the joined files of the slices are before they take their places. The flush's CPU is the share of the disk's work the writer pays for, as
// the job pays for its own flush.
struct Write_Ms {
  double wall = 0, cpu = 0;
};
double Thread_Cpu_Ms() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
Write_Ms Whole_Write_Ms(std::uintmax_t bytes, bool synced) {
  const std::string block(static_cast<std::size_t>(bytes), 'x');
  const std::filesystem::path file = Bench_Home / "whole.bin";
  Write_Ms best;
  for (int k = 0; k < 3; ++k) {
    const double cpu_start = Thread_Cpu_Ms();
    const auto start = std::chrono::steady_clock::now();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr || std::fwrite(block.data(), 1, block.size(), out) != block.size() ||
        (synced && (std::fflush(out) != 0 || ::fsync(::fileno(out)) != 0)) || std::fclose(out) != 0)
      throw std::runtime_error("the whole write failed");
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpu = Thread_Cpu_Ms() - cpu_start;
    if (k == 0 || ms < best.wall) best.wall = ms;
    if (k == 0 || cpu < best.cpu) best.cpu = cpu;
    std::filesystem::remove(file);
  }
  return best;
}

// The whole job into the hand-over files of Nest_Folder, in slices side by side: the parts handed over.
int64_t Develop_Job() {
  // The items are loaded to be turned into files, as the hand-over loads them.
  struct Stored_Names_Scope {
    Stored_Names_Scope() { Load_Stored_Names = -1; }
    ~Stored_Names_Scope() { Load_Stored_Names = 0; }
  } stored_names;
  const Handover_Slicing how{Job_Slices, {}, {}};
  if (Handover_Slice_Count(Job_Ids.size(), Job_Slices) > 1) return Handover_Develop_Items(Job_Ids, Develop_And_Hand_Over, how);
  // In this process, the job's reads in one transaction of each database, as a caller developing a
  // whole job may take them: the files are locked for reading once, not again for every query.
  db::Transaction job_reads(Data_Con);
  db::Transaction settings_reads(Tenkai_Con);
  const int64_t parts = Handover_Develop_Items(Job_Ids, Develop_And_Hand_Over, how);
  settings_reads.Commit();
  job_reads.Commit();
  return parts;
}

void BM_Job_Development_And_Handover(benchmark::State& state) {
  std::uintmax_t bytes = 0;
  int64_t parts = 0;
  double job_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Clear_Handover_Files();
    parts = 0;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    parts = Develop_Job();
    job_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    bytes = Handover_Bytes();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Job_Ids.size()));
  state.counters["items"] = static_cast<double>(Job_Ids.size());
  state.counters["parts"] = static_cast<double>(parts);
  state.counters["bytes"] = static_cast<double>(bytes);
  const double job = job_ms / static_cast<double>(state.iterations());
  const double whole = Whole_Write_Ms(bytes, false).wall;
  const Write_Ms synced = Whole_Write_Ms(bytes, true);
  state.counters["whole_write_ms"] = whole;
  state.counters["times_whole_write"] = whole > 0 ? job / whole : 0;
  state.counters["whole_write_synced_ms"] = synced.wall;
  state.counters["times_whole_write_synced"] = synced.wall > 0 ? job / synced.wall : 0;
  state.counters["whole_write_synced_cpu_ms"] = synced.cpu;
}
BENCHMARK(BM_Job_Development_And_Handover)->Unit(benchmark::kMillisecond)->UseRealTime();

// A job database of `items` items of the generated job in a folder of its own, opened as Data_Con: the
// first ten registered as 登録 does, the rest copies of them.
void Registration_Job(int items, const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);  // the benchmark runs more than once while it sizes its rounds
  std::filesystem::create_directories(folder);
  Data_Con.Close();
  DataMdb_Create(folder / "Data.mdb");
  Data_Con.Open(folder / "Data.mdb");
  Masters();
  Exec("INSERT INTO Data_ﾒｲﾝ_設定 (物件No) VALUES ('BENCH')");
  Bukken_ID = static_cast<double>(Data_Con.LastInsertId());
  const int registered = std::min(items, 10);
  std::vector<double> ids;
  for (int i = 0; i < registered; ++i) {
    Entry_Form_For(i);
    Touroku_Done = 0;
    kaku_records::DataKaku_Save(Input_F->Sizes());
    ids.push_back(Nyuryoku_ID);
  }
  testing::Copy_Items(Data_Con, ids, items - registered);
}

void BM_Item_Registration(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  const double job = Bukken_ID;
  const std::filesystem::path job_db = std::filesystem::path(Data_Folder) / "Data.mdb";
  Registration_Job(items, Bench_Home / ("registration-" + std::to_string(items)));
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Entry_Form_For(i++);
    Touroku_Done = 0;
    state.ResumeTiming();
    kaku_records::DataKaku_Save(Input_F->Sizes());
    state.PauseTiming();
    Data_DeleteItem(Nyuryoku_ID, "角入力");
    state.ResumeTiming();
  }
  const double stored = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsDouble();
  state.counters["items"] = stored;
  Data_Con.Close();
  Data_Con.Open(job_db);
  Bukken_ID = job;
}
BENCHMARK(BM_Item_Registration)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// --handover-to: the job developed once, its files copied to `folder`; a failure ends the run with its
// text, the files as far as they came copied all the same.
void Hand_Over_To(const std::filesystem::path& folder, const std::vector<int>& fail_items) {
  for (int item : fail_items) {
    if (item >= 0 && item < static_cast<int>(Job_Ids.size()))
      Exec("UPDATE Data_角_単体設定 SET 形状名ID = -1 WHERE 入力ＩＤ = ?", {Job_Ids[static_cast<std::size_t>(item)]});
  }
  Clear_Handover_Files();
  std::filesystem::create_directories(folder);
  std::string failure;
  try {
    Develop_Job();
  } catch (const std::runtime_error& e) {  // the suite's errors, and an item's failure named by its place
    failure = e.what();
  }
  for (std::string_view name : Handover_File_Names) {
    const std::filesystem::path file = std::filesystem::path(Nest_Folder) / std::string(name);
    if (std::filesystem::exists(file))
      std::filesystem::copy_file(file, folder / std::string(name), std::filesystem::copy_options::overwrite_existing);
  }
  if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace
}  // namespace mrx6

int main(int argc, char** argv) {
  std::filesystem::path handover_to;
  std::vector<int> fail_items;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--items=", 8) == 0) mrx6::Job_Items = std::atoi(argv[i] + 8);
    if (std::strncmp(argv[i], "--slices=", 9) == 0) mrx6::Job_Slices = std::atoi(argv[i] + 9);
    if (std::strncmp(argv[i], "--handover-to=", 14) == 0) handover_to = argv[i] + 14;
    if (std::strncmp(argv[i], "--fail-item=", 12) == 0) fail_items.push_back(std::atoi(argv[i] + 12));
  }
  std::error_code ignored;
  benchmark::Initialize(&argc, argv);
  int status = 0;
  try {
    mrx6::Setup_Job();
    if (!handover_to.empty()) {
      mrx6::Hand_Over_To(handover_to, fail_items);
    } else {
      benchmark::RunSpecifiedBenchmarks();
    }
  } catch (const std::exception& e) {  // the program's top: any fault ends it with its words
    std::fprintf(stderr, "tenkai_job_bench: %s\n", e.what());
    status = 1;
  }
  benchmark::Shutdown();
  mrx6::Data_Con.Close();
  mrx6::Tenkai_Con.Close();
  if (!mrx6::Bench_Home.empty()) std::filesystem::remove_all(mrx6::Bench_Home, ignored);
  return status;
}
