// The hand-over folder as Ruza reads it. The first byte of an input chooses one of the nine files of the
// set, the rest is that file's content; the other files are those of a small job MRX6 handed over (the
// sample hand-over of nest/exchange), and Data.mdb is that job's. Each input is read twice: record by
// record through the file set's own layouts, as MRX6 reads its work files back, and whole by Ruza's
// hand-over reader into a part list. Either must take any bytes: no crash, no allocation beyond what the
// file holds, and a load that fails says so; the hand-over reader lets no error out at all, since Ruza
// runs it where nothing catches one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "formats/handover_files.h"
#include "fuzzers/fuzz_support.h"
#include "fuzzers/handover_sample.h"
#include "nest/exchange/exchange_state_reset.h"
#include "nest/exchange/handover_reader.h"
#include "nest/exchange/parts_list_stand_in.h"
#include "platform/files/file_swap.h"
#include "platform/files/text_file.h"

namespace {

namespace fs = std::filesystem;

fs::path Sample() { return helmcam::fuzz::Handover_Sample(); }

const std::map<std::string, std::string>& Sample_Files() { return helmcam::fuzz::Handover_Sample_Files(); }

const fs::path& Job_Folder() {
  static const fs::path job = [] {
    fs::path p = helmcam::fuzz::Work_Folder() / "Data" / "Main";
    fs::create_directories(p);
    fs::copy_file(Sample() / "job" / "Data.mdb", p / "Data.mdb", fs::copy_options::overwrite_existing);
    return p;
  }();
  return job;
}

// Every record of a record file, every entry of a stream, as the file set's layout reads them.
void Read_By_Layout(formats::Handover_File which, std::string_view bytes) {
  using formats::Handover_File;
  switch (which) {
    case Handover_File::座標:
    case Handover_File::座標CAD:
    case Handover_File::ﾘﾌﾞ線:
    case Handover_File::折線: {
      const std::vector<double> values = formats::Doubles_Of(bytes);
      if (values.size() > bytes.size() / formats::Double_Bytes) std::abort();
      break;
    }
    case Handover_File::種類:
    case Handover_File::種類CAD:
      for (std::size_t at = 0; at + formats::Kind_Record_Bytes <= bytes.size(); at += formats::Kind_Record_Bytes) {
        (void)formats::Kind_Record_Read(bytes, at);
      }
      break;
    case Handover_File::ﾏｰｷﾝｸﾞ:
      for (std::size_t at = 0; at + formats::Marking_Record_Bytes <= bytes.size(); at += formats::Marking_Record_Bytes) {
        (void)formats::Marking_Record_Read(bytes, at);
      }
      break;
    case Handover_File::展開帳票:
      for (std::size_t at = 0; at + formats::Report_Record_Bytes <= bytes.size(); at += formats::Report_Record_Bytes) {
        (void)formats::Report_Record_Read(bytes, at);
      }
      break;
    case Handover_File::表示順:
      for (std::size_t at = 0; at + formats::Order_Record_Bytes <= bytes.size(); at += formats::Order_Record_Bytes) {
        (void)formats::Order_Record_Read(bytes, at);
      }
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  if (size == 0) return 0;
  const auto which = static_cast<formats::Handover_File>(data[0] % formats::Handover_File_Count);
  const std::string name(formats::Handover_File_Name(which));
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const fs::path folder = Work_Folder() / "NESTData" / "1";
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [file, content] : Sample_Files()) vb::Write_Scratch_File(folder / file, content);
  std::string address = Job_Folder().string();
  address.resize(formats::DBAddress_Length, ' ');
  vb::Write_Scratch_File(folder / formats::DBAddress_File_Name, address);
  const fs::path file = Put_Input(fs::path("NESTData") / "1" / name, data + 1, size - 1);

  Read_Or_Named_Error(file, [&] { Read_By_Layout(which, bytes); });
  nest::Reset_Nest_Exchange_State();
  // Ruza reads the hand-over at its first idle moment with nothing above to catch: the reader answers
  // every bad file itself.
  Read_At_Event_Top(file, [&] {
    nest::testing::PartsListStandIn list;
    nest::T_DuctDataClass reader(&list);
    (void)reader.Load(folder);
    // A part the reader takes has sizes and an area it can hold.
    for (nest::T_DuctPartsDataClass* part : list.parts.Slots) {
      if (part == nullptr) continue;
      for (double v : {part->GetArea(), part->Width, part->Height})
        if (!std::isfinite(v)) std::abort();
    }
  });
  nest::Reset_Nest_Exchange_State();
  return 0;
}

// The seeds: each file of the sample hand-over behind the byte that chooses it; the files the sample has
// no copy of take the one of the same layout (座標CAD.dat the outline stream, 種類CAD.dat the kind
// records, 折線.dat the rib stream).
extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  using formats::Handover_File;
  const std::pair<Handover_File, Handover_File> seeds[] = {
      {Handover_File::座標, Handover_File::座標},       {Handover_File::座標CAD, Handover_File::座標},
      {Handover_File::種類, Handover_File::種類},       {Handover_File::種類CAD, Handover_File::種類},
      {Handover_File::ﾏｰｷﾝｸﾞ, Handover_File::ﾏｰｷﾝｸﾞ},   {Handover_File::ﾘﾌﾞ線, Handover_File::ﾘﾌﾞ線},
      {Handover_File::折線, Handover_File::ﾘﾌﾞ線},      {Handover_File::展開帳票, Handover_File::展開帳票},
      {Handover_File::表示順, Handover_File::表示順}};
  for (const auto& [file, content] : seeds) {
    const std::string name(formats::Handover_File_Name(file));
    const std::string bytes = Sample_Files().at(std::string(formats::Handover_File_Name(content)));
    vb::WriteFileBytes(fs::path(dir) / (std::to_string(static_cast<int>(file)) + ".dat"),
                       std::string(1, static_cast<char>(file)) + bytes);
  }
}

// The files of the set are little-endian doubles behind the byte that chooses the file.
extern "C" long HelmcamFuzzDoublesFrom() { return 1; }
