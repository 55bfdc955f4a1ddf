#include "mrx6/development/handover/files.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>
#include <vector>

#include "mrx6/common/data_folders.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/shell/start_f.h"
#include "platform/files/binary_file.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/record_bytes.h"
#include "platform/files/text_file.h"

namespace mrx6 {

std::function<void()> Marking_SmallSize_Adjust = [] {};
std::function<void()> Marking_Moji2_Adjust = [] {};
std::function<void(const std::filesystem::path&)> TenkaiFile_Write_Check;
Handover_Counter_Places* Handover_Counter_Sink = nullptr;
Handover_Written_Runs* Handover_Runs_Sink = nullptr;

namespace {

using HF = Handover_File;

std::array<vb::BinaryFile, Handover_File_Count> Handover_Files;
std::array<std::filesystem::path, Handover_File_Count> Handover_Paths;
// The images of the last append, kept while the files are open: the next item's images are built in
// their storage instead of in fresh memory that grows (and is copied) as each image grows.
std::array<std::string, Handover_File_Count> Handover_Images;

constexpr std::size_t Handover_Index(HF f) { return static_cast<std::size_t>(f); }

// Closing follows the kind file first, the CAD copies last.
constexpr std::array<HF, Handover_File_Count> Handover_Close_Order = {
    HF::種類, HF::座標, HF::ﾏｰｷﾝｸﾞ, HF::ﾘﾌﾞ線, HF::折線, HF::展開帳票, HF::表示順, HF::座標CAD, HF::種類CAD};
// Appending: the coordinates and their CAD copy, the kinds and their copy, markings, reports, ribs, folds,
// display orders.
constexpr std::array<HF, Handover_File_Count> Handover_Append_Order = {
    HF::座標, HF::座標CAD, HF::種類, HF::種類CAD, HF::ﾏｰｷﾝｸﾞ, HF::展開帳票, HF::ﾘﾌﾞ線, HF::折線, HF::表示順};

constexpr int Handover_Max_Parts = Tenkai_Part_Slots - 1;

void Handover_Compute_Paths() {
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    Handover_Paths[k] =
        Nest_Folder.empty() ? std::filesystem::path() : std::filesystem::path(Nest_Folder) / Handover_File_Names[k];
  }
}

// Closing for a failure or a reset: nothing may be raised on the way.
void Handover_Close_Quietly(vb::BinaryFile& file) {
  try {
    file.Close();
  } catch (const vb::FileError&) {
  }
}

void Handover_Open_All() {
  if (Nest_Folder.empty()) {
    throw vb::FileError("No work folder for the hand-over files (Nest_Folder is empty)", Handover_File_Names[0]);
  }
  std::array<bool, Handover_File_Count> created{};
  std::size_t k = 0;
  try {
    for (; k < Handover_File_Count; ++k) {
      created[k] = !std::filesystem::exists(Handover_Paths[k]);
      Handover_Files[k].Open(Handover_Paths[k], vb::FileMode::ReadWrite);
    }
  } catch (const vb::FileError&) {
    for (std::size_t i = 0; i < k; ++i) {
      Handover_Close_Quietly(Handover_Files[i]);
      std::error_code ignored;
      if (created[i]) std::filesystem::remove(Handover_Paths[i], ignored);
    }
    throw;
  }
}

// ---- The part data of each file, built in memory before any file is touched.

// The number of whole positions from j to last; 0 when j is past it.
int Handover_Count_To(int j, double last) {
  return last < j ? 0 : static_cast<int>(std::floor(last)) - j + 1;
}

// Whether positions from `j` to `last` of the part all hold +0 and lie within the stream: nothing was
// ever written there since the stream was erased.
bool Handover_Zero_From(const Tenkai_Item_Stream& stream, int part, int j, double last) {
  return j >= stream.Reach(part) && last < static_cast<double>(Tenkai_List_Size);
}

// The counter after a part's 98 header, when the part's values open with one, into `places` (image
// offsets) when they are gathered.
void Handover_Head_Place(std::vector<Handover_Counter_Place>* places, std::size_t part_at,
                         const std::vector<double>& values) {
  if (places != nullptr && values.size() >= 2 && values[0] == Op::Part_Head)
    places->push_back({static_cast<int64_t>(part_at + formats::Double_Bytes), values[1]});
}

void Handover_Stream_Values(vb::RecordWriter& w, const Tenkai_Item_Stream& stream, int part, double last,
                            std::vector<Handover_Counter_Place>* places) {
  // The part's values stand one in six in the stream: gathered first, they go to the record in one run;
  // the part's unwritten rest, +0 every one, as zero bytes.
  static thread_local std::vector<double> values;
  values.clear();
  int j = 0;
  for (; j <= last && !Handover_Zero_From(stream, part, j, last); ++j) values.push_back(stream(part, j));
  Handover_Head_Place(places, w.Size(), values);
  w.Doubles(values);
  w.Fill(static_cast<int32_t>(Handover_Count_To(j, last) * formats::Double_Bytes));
}

// The fold lines as Ruza takes them: a part header (98, n) passes as a pair; a move (4, x, y) passes with
// the entry after it only when that entry is a fold of kind 2 or 3 (20, 30), else both are dropped. Values
// are taken one at a time, so an operand equal to 98 or 4 counts as a code. The list runs to near its
// end whatever the part holds: the values that pass are gathered and go to the record in one run, and
// the unwritten rest, +0 values that pass one by one, as zero bytes.
void Handover_Fold_Values(vb::RecordWriter& w, int part, double last, std::vector<Handover_Counter_Place>* places) {
  const Tenkai_Item_Stream& folds = Item_Ori;
  static thread_local std::vector<double> values;
  values.clear();
  int j = 0;
  while (j <= last && !Handover_Zero_From(folds, part, j, last)) {
    const double v = folds(part, j);
    if (v == Op::Part_Head) {
      values.push_back(v);
      values.push_back(folds(part, j + 1));
      j += 2;
    } else if (v == Op::Pen_Move) {
      const double kind = folds(part, j + 3);
      if (kind == Op::Fold_Kind2 || kind == Op::Fold_Kind3) {
        for (int k = 0; k < 6; ++k) values.push_back(folds(part, j + k));
      }
      j += 6;
    } else {
      values.push_back(v);
      j += 1;
    }
  }
  Handover_Head_Place(places, w.Size(), values);
  w.Doubles(values);
  w.Fill(static_cast<int32_t>(Handover_Count_To(j, last) * formats::Double_Bytes));
}

// The item's marking and report records carry their texts in UTF-8; on file they are 40-byte fields.
formats::Marking_Entry Handover_Marking_Entry(const Tenkai_Marking_Entry& e) {
  return {formats::Text_Field(e.Text1), formats::Text_Field(e.Text2), e.X1, e.Y1, e.X2, e.Y2, e.Angle, e.Len1, e.Len2};
}

formats::Marking_Record Handover_Marking_Record(const Tenkai_Marking_Rec& r) {
  formats::Marking_Record m;
  m.Mark = r.Mark;
  m.Part_Total = r.Part_Total;
  for (std::size_t k = 0; k < m.Print.size(); ++k) m.Print[k] = Handover_Marking_Entry(r.Print[k]);
  for (std::size_t k = 0; k < m.Marking.size(); ++k) m.Marking[k] = Handover_Marking_Entry(r.Marking[k]);
  m.End_Mark = r.End_Mark;
  m.ﾏｰｷﾝｸﾞ横 = r.ﾏｰｷﾝｸﾞ横;
  m.ﾏｰｷﾝｸﾞ縦 = r.ﾏｰｷﾝｸﾞ縦;
  m.印刷表示横 = r.印刷表示横;
  m.印刷表示縦 = r.印刷表示縦;
  m.Ref_Point = r.Ref_Point;
  m.ﾏｰｷﾝｸﾞ印字設定 = r.ﾏｰｷﾝｸﾞ印字設定;
  return m;
}

formats::Report_Record Handover_Report_Record(const Tenkai_Report_Rec& r) {
  return {formats::Text_Field(r.現場名), formats::Text_Field(r.単品番号1), r.単品番号2, r.W1, r.W2, r.H1, r.H2, r.Ita_Kind};
}

// The file whose image a file takes: the CAD copies take the image of the file they copy, every other
// file its own.
constexpr HF Handover_Image_Of(HF f) {
  return f == HF::座標CAD ? HF::座標 : f == HF::種類CAD ? HF::種類 : f;
}

// Each file's records followed by the new end mark; the CAD copies' images are left empty, their files
// take the images they copy.
// `places`, when given, gathers the counters' places in each image.
std::array<std::string, Handover_File_Count> Handover_Part_Data(int parts, Handover_Counter_Places* places) {
  std::array<vb::RecordWriter, Handover_File_Count> w;
  for (std::size_t k = 0; k < Handover_File_Count; ++k) w[k] = vb::RecordWriter(std::move(Handover_Images[k]));
  const auto P = [](int part) { return static_cast<std::size_t>(part); };
  const auto At = [&](HF f) { return places != nullptr ? &(*places)[Handover_Index(f)] : nullptr; };
  // A record's counter, by its double's position in the record.
  const auto Field = [&](HF f, std::size_t field, double value) {
    if (places != nullptr)
      At(f)->push_back({static_cast<int64_t>(w[Handover_Index(f)].Size() + field * formats::Double_Bytes), value});
  };
  for (int p = 1; p <= parts; ++p)
    Handover_Stream_Values(w[Handover_Index(HF::座標)], Item_Zahyou, p, Item_Zahyou_Last[P(p)], At(HF::座標));
  for (int p = 1; p <= parts; ++p) {
    Field(HF::種類, 1, Item_Kind[P(p)][1]);
    Field(HF::種類, 6, Item_Kind[P(p)][6]);
    formats::Kind_Record_Write(w[Handover_Index(HF::種類)], Item_Kind[P(p)]);
  }
  Marking_SmallSize_Adjust();
  Marking_Moji2_Adjust();
  for (int p = 1; p <= parts; ++p) {
    Field(HF::ﾏｰｷﾝｸﾞ, 1, Item_Marking[P(p)].Part_Total);
    formats::Marking_Record_Write(w[Handover_Index(HF::ﾏｰｷﾝｸﾞ)], Handover_Marking_Record(Item_Marking[P(p)]));
  }
  for (int p = 1; p <= parts; ++p)
    formats::Report_Record_Write(w[Handover_Index(HF::展開帳票)], Handover_Report_Record(Item_Report[P(p)]));
  for (int p = 1; p <= parts; ++p)
    Handover_Stream_Values(w[Handover_Index(HF::ﾘﾌﾞ線)], Item_Rib, p, Item_Rib_Last[P(p)], At(HF::ﾘﾌﾞ線));
  for (int p = 1; p <= parts; ++p)
    Handover_Fold_Values(w[Handover_Index(HF::折線)], p, Item_Ori_Last[P(p)], At(HF::折線));
  for (int p = 1; p <= parts; ++p) {
    Field(HF::表示順, 1, Item_Order[P(p)][1]);
    formats::Order_Record_Write(w[Handover_Index(HF::表示順)], Item_Order[P(p)]);
  }
  const std::string end_mark = formats::End_Mark_Image();
  std::array<std::string, Handover_File_Count> data;
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    const auto f = static_cast<HF>(k);
    if (Handover_Image_Of(f) != f) continue;
    w[k].Bytes(end_mark);
    data[k] = std::move(w[k]).Take();
  }
  return data;
}

// What a file held before the append: enough to put it back, since an append only rewrites the end mark
// and writes past it.
struct Handover_File_Before {
  int64_t length = 0;
  std::string end_mark;  // the last 8 bytes; empty for an empty file
};

void Handover_Restore(vb::BinaryFile& file, const Handover_File_Before& before) {
  std::filesystem::resize_file(file.Path(), static_cast<std::uintmax_t>(before.length));
  if (!before.end_mark.empty()) file.Put(before.end_mark, before.length - 7);
}


// ---- The bytes appended and not yet written.

constexpr int64_t End_Mark_Length = static_cast<int64_t>(formats::End_Mark_Bytes);

// While a job's development holds the writes, the appends wait in memory and go to the files in one
// write a file when the files close, or once they hold this many bytes together: a job of a thousand
// items writes each file a few dozen times instead of a thousand times over, each time after reading its
// length and end mark back. Blocks of this size stay in the processor's cache between items; much
// larger ones are fresh memory the system must hand over page by page.
constexpr std::size_t Handover_Held_Bytes = std::size_t{4} << 20;
int Handover_Held_Writes = 0;

// What each file holds on disk since its last write, and the bytes appended since: they stand from
// byte `from` of the file (its old end mark, or 0) and the file is then `length` bytes long. Open from
// the first append after the files are opened until they close or a write fails.
struct Handover_Pending_Bytes {
  bool open = false;
  std::array<Handover_File_Before, Handover_File_Count> before;
  std::array<int64_t, Handover_File_Count> from{}, length{};
  std::array<std::string, Handover_File_Count> bytes;
};
Handover_Pending_Bytes Handover_Pending;

void Handover_Pending_Drop() {
  Handover_Pending.open = false;
  for (std::string& bytes : Handover_Pending.bytes) {
    bytes.clear();
    bytes.shrink_to_fit();
  }
}

// Each file starts on its own end mark, or at its first byte when it is empty.
void Handover_Pending_Start() {
  Handover_Pending_Bytes& p = Handover_Pending;
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    Handover_File_Before& before = p.before[k];
    before = {};
    before.length = Handover_Files[k].LOF();
    if (before.length > 0) {
      if (before.length < End_Mark_Length)
        throw vb::FileError("Hand-over file is shorter than its end mark", Handover_Files[k].Path());
      before.end_mark = Handover_Files[k].Get(End_Mark_Length, before.length - 7);
    }
    p.from[k] = before.length == 0 ? 0 : before.length - End_Mark_Length;
    p.length[k] = before.length;
    p.bytes[k].clear();
  }
  p.open = true;
}

// The bytes appended since the last write go to the nine files, in the order of an append. A write that
// fails puts every file back as it stood before them, and the bytes are dropped.
void Handover_Pending_Write() {
  Handover_Pending_Bytes& p = Handover_Pending;
  if (!p.open || std::all_of(p.bytes.begin(), p.bytes.end(), [](const std::string& b) { return b.empty(); })) return;
  std::vector<HF> touched;
  try {
    for (HF f : Handover_Append_Order) {
      const std::size_t k = Handover_Index(f);
      vb::BinaryFile& file = Handover_Files[k];
      touched.push_back(f);
      std::vector<Handover_Run>* runs = Handover_Runs_Sink != nullptr ? &(*Handover_Runs_Sink)[k] : nullptr;
      Handover_Write_Image(p.bytes[k], p.from[k], p.before[k].length,
                           [&file, runs](int64_t offset, std::string_view bytes) {
                             file.Put(bytes, offset + 1);
                             if (runs == nullptr) return;
                             const auto n = static_cast<int64_t>(bytes.size());
                             if (!runs->empty() && runs->back().at + runs->back().length >= offset)
                               runs->back().length = std::max(runs->back().length, offset + n - runs->back().at);
                             else
                               runs->push_back({offset, n});
                           });
      if (TenkaiFile_Write_Check) TenkaiFile_Write_Check(file.Path());
    }
  } catch (const vb::FileError& e) {
    std::string unrestored;
    for (HF f : touched) {
      try {
        Handover_Restore(Handover_Files[Handover_Index(f)], p.before[Handover_Index(f)]);
      } catch (const vb::FileError&) {
        unrestored += (unrestored.empty() ? "" : ", ") + std::string(Handover_File_Names[Handover_Index(f)]);
      }
    }
    Handover_Pending_Drop();
    if (!unrestored.empty()) {
      throw vb::FileError(std::string(e.what()) + "; could not be put back as before: " + unrestored, Nest_Folder);
    }
    throw;
  }
  // The files now end where the bytes did: the next appends go on from there without reading them back.
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    std::string& bytes = p.bytes[k];
    p.before[k].length = p.length[k];
    // Every append brings each file its records and its end mark.
    p.before[k].end_mark = bytes.substr(bytes.size() - static_cast<std::size_t>(End_Mark_Length));
    p.from[k] = p.length[k] == 0 ? 0 : p.length[k] - End_Mark_Length;
    bytes.clear();
  }
}

}  // namespace

void TenkaiFile_Open(const std::string& mode) {
  Handover_Compute_Paths();
  if (mode == "OPEN") {
    Handover_Pending_Drop();
    Handover_Open_All();
  } else if (mode == "CLOSE") {
    Handover_Images = {};
    // The appends still held go to the files first; every file is closed even when that or a close
    // fails, and the first failure is raised afterwards.
    std::exception_ptr failure;
    try {
      Handover_Pending_Write();
    } catch (const vb::FileError&) {
      failure = std::current_exception();
    }
    Handover_Pending_Drop();
    for (HF f : Handover_Close_Order) {
      try {
        Handover_Files[Handover_Index(f)].Close();
      } catch (const vb::FileError&) {
        if (!failure) failure = std::current_exception();
      }
    }
    if (failure) std::rethrow_exception(failure);
  }
}

void TenkaiFile_Append() {
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    if (!Handover_Files[k].IsOpen()) throw vb::FileError("Hand-over file is not open", Handover_File_Names[k]);
  }
  const int parts = Part_Count[0];
  if (parts > Handover_Max_Parts) throw Tenkai_Error(Tenkai_Msg::Too_Many_Parts, parts);

  // The first append since the files were last written finds each file's length and end mark on disk;
  // the appends after it while the writes are held go on from the lengths they left.
  if (!Handover_Pending.open) Handover_Pending_Start();
  // Each file's records and its new end mark, built whole before anything is kept.
  Handover_Counter_Places places;
  std::array<std::string, Handover_File_Count> data =
      Handover_Part_Data(parts, Handover_Counter_Sink != nullptr ? &places : nullptr);
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    const auto f = static_cast<HF>(k);
    const std::string& image = data[Handover_Index(Handover_Image_Of(f))];
    std::string& bytes = Handover_Pending.bytes[k];
    // The item starts on the end mark the item before it left, or at the first byte of an empty file.
    const int64_t start = Handover_Pending.length[k] == 0 ? 0 : Handover_Pending.length[k] - End_Mark_Length;
    bytes.resize(static_cast<std::size_t>(start - Handover_Pending.from[k]));
    bytes += image;
    Handover_Pending.length[k] = start + static_cast<int64_t>(image.size());
    if (Handover_Counter_Sink != nullptr) {
      for (const Handover_Counter_Place& p : places[Handover_Index(Handover_Image_Of(f))])
        (*Handover_Counter_Sink)[k].push_back({start + p.at, p.value});
    }
  }
  // The images' storage serves the next append.
  Handover_Images = std::move(data);
  std::size_t held = 0;
  for (const std::string& bytes : Handover_Pending.bytes) held += bytes.size();
  if (Handover_Held_Writes <= 0 || held >= Handover_Held_Bytes) Handover_Pending_Write();
}

int64_t TenkaiFile_Length(Handover_File file) {
  const std::size_t k = Handover_Index(file);
  if (Handover_Pending.open) return Handover_Pending.length[k];
  return Handover_Files[k].IsOpen() ? Handover_Files[k].LOF() : 0;
}

Handover_Writes_Held::Handover_Writes_Held() { ++Handover_Held_Writes; }
Handover_Writes_Held::~Handover_Writes_Held() { --Handover_Held_Writes; }

void Handover_Write_Image(std::string_view image, int64_t at, int64_t length,
                          const std::function<void(int64_t offset, std::string_view bytes)>& write) {
  constexpr int64_t Block = 4096;
  static const std::string zeros(static_cast<std::size_t>(Block), '\0');
  const auto size = static_cast<int64_t>(image.size());
  int64_t from = 0;  // the start of the bytes still to write
  // Blocks on the file's own 4 KiB boundaries, the last one never left out.
  for (int64_t b = (at / Block + 1) * Block - at; b + Block < size; b += Block) {
    const bool hole = at + b >= length && image.compare(static_cast<std::size_t>(b), static_cast<std::size_t>(Block), zeros) == 0;
    if (!hole) continue;
    if (b > from) write(at + from, image.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(b - from)));
    from = b + Block;
  }
  if (from < size) write(at + from, image.substr(static_cast<std::size_t>(from)));
}

void ItaSize_Save() {
  const std::filesystem::path path = ItaSize_Dat_Path();
  formats::ItaSize_Record sizes{};
  for (std::size_t row = 1; row < ItaSize_Table.size() && row < sizes.size(); ++row)
    sizes[row] = {ItaSize_Table[row].X, ItaSize_Table[row].Y};
  vb::RecordWriter w;
  formats::ItaSize_Record_Write(w, sizes);

  // The sizes take the old file's place whole: Ruza, or a kill, never meets a part of either.
  vb::Write_File_Whole(path, w.Image());
}

const std::filesystem::path& TenkaiFile_Path(Handover_File file) { return Handover_Paths[Handover_Index(file)]; }

void Reset_Tenkai_Handover_Files_State() {
  for (vb::BinaryFile& f : Handover_Files) Handover_Close_Quietly(f);
  Handover_Paths = {};
  Handover_Images = {};
  Handover_Pending_Drop();
  Handover_Held_Writes = 0;
  Marking_SmallSize_Adjust = [] {};
  Marking_Moji2_Adjust = [] {};
  TenkaiFile_Write_Check = nullptr;
  Handover_Counter_Sink = nullptr;
}

}  // namespace mrx6
