#include "mrx6/development/handover/files.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "mrx6/common/data_folders.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/shell/start_f.h"
#include "platform/files/binary_file.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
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

// ---- The part data of each file, gathered before any file's bytes are touched.

// The number of whole positions from j to last; 0 when j is past it.
int Handover_Count_To(int j, double last) {
  return last < j ? 0 : static_cast<int>(std::floor(last)) - j + 1;
}

// Whether positions from `j` to `last` of the part all hold +0 and lie within the stream: nothing was
// ever written there since the stream was erased.
bool Handover_Zero_From(const Tenkai_Item_Stream& stream, int part, int j, double last) {
  return j >= stream.Reach(part) && last < static_cast<double>(Tenkai_List_Size);
}

// A part's values of a stream file as they go on file: the values, then `zeros` +0 Doubles for the
// part's unwritten rest.
struct Handover_Values {
  std::vector<double> values;
  int64_t zeros = 0;
};
// The item's parts, slot 0 unused, for each stream file; kept from item to item for their storage.
struct Handover_Item_Values {
  std::array<Handover_Values, Tenkai_Part_Slots> zahyou, rib, ori;
};
Handover_Item_Values Handover_Gathered;

void Handover_Stream_Values(Handover_Values& out, const Tenkai_Item_Stream& stream, int part, double last) {
  // The part's values stand one in six in the stream: gathered first, they go to the file in one run.
  out.values.clear();
  int j = 0;
  for (; j <= last && !Handover_Zero_From(stream, part, j, last); ++j) out.values.push_back(stream(part, j));
  out.zeros = Handover_Count_To(j, last);
}

// The fold lines as Ruza takes them: a part header (98, n) passes as a pair; a move (4, x, y) passes with
// the entry after it only when that entry is a fold of kind 2 or 3 (20, 30), else both are dropped. Values
// are taken one at a time, so an operand equal to 98 or 4 counts as a code. The list runs to near its
// end whatever the part holds: the values that pass are gathered, and the unwritten rest, +0 values that
// pass one by one, go as zero bytes.
void Handover_Fold_Values(Handover_Values& out, int part, double last) {
  const Tenkai_Item_Stream& folds = Item_Ori;
  std::vector<double>& values = out.values;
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
  out.zeros = Handover_Count_To(j, last);
}

// The file whose image a file takes: the CAD copies take the image of the file they copy, every other
// file its own.
constexpr HF Handover_Image_Of(HF f) {
  return f == HF::座標CAD ? HF::座標 : f == HF::種類CAD ? HF::種類 : f;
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
// The parts' unwritten rests, most of the fold file, are held as runs of zeros beside the bytes rather
// than in them (Handover_Write_Image): `bytes` is the rest of the appended bytes, in order. The CAD
// copies write the bytes and zero runs of the files they copy (Handover_Held_In) and hold none.
struct Handover_Pending_Bytes {
  bool open = false;
  std::array<Handover_File_Before, Handover_File_Count> before;
  std::array<int64_t, Handover_File_Count> from{}, length{};
  std::array<std::string, Handover_File_Count> bytes;
  // The zero runs among the appended bytes, in order, by their offsets from `from`, and their bytes.
  std::array<std::vector<Handover_Run>, Handover_File_Count> zeros;
  std::array<int64_t, Handover_File_Count> zero_bytes{};
};

Handover_Pending_Bytes Handover_Pending;

// The file whose held bytes are those of file k: a CAD copy holds none of its own, for they would be
// those of the file it copies byte for byte (each starts on its own end mark, and both take every item).
std::size_t Handover_Held_In(std::size_t k) { return Handover_Index(Handover_Image_Of(static_cast<HF>(k))); }

// The bytes appended to file k since its last write, zero runs included.
int64_t Handover_Held_Size(std::size_t k) {
  const std::size_t in = Handover_Held_In(k);
  return static_cast<int64_t>(Handover_Pending.bytes[in].size()) + Handover_Pending.zero_bytes[in];
}

void Handover_Pending_Drop() {
  Handover_Pending.open = false;
  for (std::string& bytes : Handover_Pending.bytes) {
    bytes.clear();
    bytes.shrink_to_fit();
  }
  for (std::vector<Handover_Run>& zeros : Handover_Pending.zeros) zeros.clear();
  Handover_Pending.zero_bytes = {};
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
    p.zeros[k].clear();
    p.zero_bytes[k] = 0;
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
      const std::size_t in = Handover_Held_In(k);
      Handover_Write_Image(p.bytes[in], p.zeros[in], p.from[k], p.before[k].length,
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
    const std::string& bytes = p.bytes[Handover_Held_In(k)];
    p.before[k].length = p.length[k];
    // Every append brings each file its records and its end mark.
    p.before[k].end_mark = bytes.substr(bytes.size() - static_cast<std::size_t>(End_Mark_Length));
    p.from[k] = p.length[k] == 0 ? 0 : p.length[k] - End_Mark_Length;
  }
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    p.bytes[k].clear();
    p.zeros[k].clear();
    p.zero_bytes[k] = 0;
  }
}

// ---- An item's bytes, built onto the bytes held for each file.

// Builds onto the end of a file's held bytes: records and values are written straight onto them, and a
// part's unwritten rest is held as a zero run. The bytes go back to the file's hold when the appender
// ends, thrown through or not: a refused item cuts them back from there.
class Handover_Appender {
 public:
  explicit Handover_Appender(std::size_t k)
      : bytes_(Handover_Pending.bytes[k]), zeros_(Handover_Pending.zeros[k]), zero_bytes_(Handover_Pending.zero_bytes[k]),
        records_(vb::RecordWriter::Onto(std::move(bytes_))) {}
  ~Handover_Appender() { bytes_ = std::move(records_).Take(); }
  Handover_Appender(const Handover_Appender&) = delete;
  Handover_Appender& operator=(const Handover_Appender&) = delete;

  vb::RecordWriter& Records() { return records_; }
  // Where the next byte lands, as an offset from the held bytes' start in the file.
  int64_t Size() const { return static_cast<int64_t>(records_.Size()) + zero_bytes_; }
  void Zeros(int64_t n) {
    if (n <= 0) return;
    const int64_t at = Size();
    if (!zeros_.empty() && zeros_.back().at + zeros_.back().length == at)
      zeros_.back().length += n;
    else
      zeros_.push_back({at, n});
    zero_bytes_ += n;
  }

 private:
  std::string& bytes_;
  std::vector<Handover_Run>& zeros_;
  int64_t& zero_bytes_;
  vb::RecordWriter records_;
};

// The 40-byte fields of the texts the appends have met. A job's parts carry the same few texts over and
// over (a size, the kind of a duct), and turning one into CP932 costs more than the rest of its record.
// Kept while the program runs, and begun afresh once it holds more texts than a job of that kind has.
struct Handover_Text_Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
std::unordered_map<std::string, std::string, Handover_Text_Hash, std::equal_to<>> Handover_Text_Fields;
constexpr std::size_t Handover_Text_Fields_Kept = 4096;

void Handover_Text_Put(vb::RecordWriter& w, std::string_view utf8) {
  if (const auto kept = Handover_Text_Fields.find(utf8); kept != Handover_Text_Fields.end()) {
    w.Bytes(kept->second);
    return;
  }
  if (Handover_Text_Fields.size() >= Handover_Text_Fields_Kept) Handover_Text_Fields.clear();
  const auto made = Handover_Text_Fields.emplace(std::string(utf8), formats::Text_Field(utf8)).first;
  w.Bytes(made->second);
}

// A part's stream values and their zero rest; the counter after the part's 98 header, when the values
// open with one, into `places` at its offset in the file (the held bytes stand from byte `from`).
void Handover_Values_Put(Handover_Appender& out, const Handover_Values& part, int64_t from,
                         std::vector<Handover_Counter_Place>* places) {
  const std::vector<double>& values = part.values;
  if (places != nullptr && values.size() >= 2 && values[0] == Op::Part_Head)
    places->push_back({from + out.Size() + static_cast<int64_t>(formats::Double_Bytes), values[1]});
  out.Records().Doubles(values);
  out.Zeros(part.zeros * static_cast<int64_t>(formats::Double_Bytes));
}

// Each file's records of the item's `parts` parts followed by the new end mark, onto the held bytes of
// the files whose image is their own (the CAD copies are left alone), which stand on the item's start.
// `places`, when given, gathers the counters' places in each file.
void Handover_Item_Put(int parts, Handover_Counter_Places* places) {
  Handover_Pending_Bytes& pending = Handover_Pending;
  const auto P = [](int part) { return static_cast<std::size_t>(part); };
  const auto Put = [&](HF f, const auto& body) {
    const std::size_t k = Handover_Index(f);
    std::vector<Handover_Counter_Place>* at = places != nullptr ? &(*places)[k] : nullptr;
    Handover_Appender out(k);
    const int64_t from = pending.from[k];
    // A record's counter, by its double's position in the record.
    const auto field = [&](std::size_t i, double value) {
      if (at != nullptr) at->push_back({from + out.Size() + static_cast<int64_t>(i * formats::Double_Bytes), value});
    };
    body(out, from, at, field);
    out.Records().Double(formats::End_Mark);
  };
  const auto text = Handover_Text_Put;
  Put(HF::座標, [&](Handover_Appender& out, int64_t from, auto* at, auto&) {
    for (int p = 1; p <= parts; ++p) Handover_Values_Put(out, Handover_Gathered.zahyou[P(p)], from, at);
  });
  Put(HF::種類, [&](Handover_Appender& out, int64_t, auto*, const auto& field) {
    for (int p = 1; p <= parts; ++p) {
      field(formats::kind::Part_No, Item_Kind[P(p)][formats::kind::Part_No]);
      field(formats::kind::Part_Counter, Item_Kind[P(p)][formats::kind::Part_Counter]);
      formats::Kind_Record_Write(out.Records(), Item_Kind[P(p)]);
    }
  });
  Put(HF::ﾏｰｷﾝｸﾞ, [&](Handover_Appender& out, int64_t, auto*, const auto& field) {
    for (int p = 1; p <= parts; ++p) {
      field(1, Item_Marking[P(p)].Part_Total);
      formats::Marking_Record_Put(out.Records(), Item_Marking[P(p)], text);
    }
  });
  Put(HF::展開帳票, [&](Handover_Appender& out, int64_t, auto*, auto&) {
    for (int p = 1; p <= parts; ++p) formats::Report_Record_Put(out.Records(), Item_Report[P(p)], text);
  });
  Put(HF::ﾘﾌﾞ線, [&](Handover_Appender& out, int64_t from, auto* at, auto&) {
    for (int p = 1; p <= parts; ++p) Handover_Values_Put(out, Handover_Gathered.rib[P(p)], from, at);
  });
  Put(HF::折線, [&](Handover_Appender& out, int64_t from, auto* at, auto&) {
    for (int p = 1; p <= parts; ++p) Handover_Values_Put(out, Handover_Gathered.ori[P(p)], from, at);
  });
  Put(HF::表示順, [&](Handover_Appender& out, int64_t, auto*, const auto& field) {
    for (int p = 1; p <= parts; ++p) {
      field(formats::order::Sequence, Item_Order[P(p)][formats::order::Sequence]);
      formats::Order_Record_Write(out.Records(), Item_Order[P(p)]);
    }
  });
}

}  // namespace

void TenkaiFile_Open(const std::string& mode) {
  Handover_Compute_Paths();
  if (mode == "OPEN") {
    Handover_Pending_Drop();
    Handover_Open_All();
  } else if (mode == "CLOSE") {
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

void TenkaiFile_Flush() {
  Handover_Compute_Paths();
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& path : Handover_Paths)
    if (!path.empty() && vb::File_Exists(path)) files.push_back(path);
  // The files are flushed side by side: the file system then commits its journal for all of them at
  // once and writes their pages back together, where one flush after another waited for a commit each.
  // The first file that could not be flushed, in the files' order, is the one told.
  std::vector<std::exception_ptr> failed(files.size());
  const auto flush = [&files, &failed](std::size_t k) {
    try {
      vb::Sync_File(files[k]);
    } catch (...) {
      failed[k] = std::current_exception();
    }
  };
  {
    std::vector<std::thread> flushes;
    for (std::size_t k = 0; k < files.size(); ++k) {
      try {
        flushes.emplace_back(flush, k);
      } catch (const std::system_error&) {  // no thread to be had: this one flushes the file
        flush(k);
      }
    }
    for (std::thread& t : flushes) t.join();
  }
  for (const std::exception_ptr& e : failed)
    if (e) std::rethrow_exception(e);
  if (!Nest_Folder.empty()) vb::Sync_Folder(Nest_Folder);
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
  Handover_Pending_Bytes& pending = Handover_Pending;

  // Everything that can refuse the item is read before any held byte changes: the streams' values, then
  // the marking adjustments.
  const auto P = [](int part) { return static_cast<std::size_t>(part); };
  for (int p = 1; p <= parts; ++p) {
    Handover_Stream_Values(Handover_Gathered.zahyou[P(p)], Item_Zahyou, p, Item_Zahyou_Last[P(p)]);
    Handover_Stream_Values(Handover_Gathered.rib[P(p)], Item_Rib, p, Item_Rib_Last[P(p)]);
    Handover_Fold_Values(Handover_Gathered.ori[P(p)], p, Item_Ori_Last[P(p)]);
  }
  Marking_SmallSize_Adjust();
  Marking_Moji2_Adjust();

  // The item starts on the end mark the item before it left, or at the first byte of an empty file: the
  // held bytes lose that end mark, the last of them when there are any. The CAD copies hold none.
  std::array<int64_t, Handover_File_Count> start{};
  std::array<std::size_t, Handover_File_Count> kept{}, zero_runs{};
  std::array<bool, Handover_File_Count> marked{};
  std::array<int64_t, Handover_File_Count> zero_bytes = pending.zero_bytes;
  const auto holds = [](std::size_t k) { return Handover_Held_In(k) == k; };
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    start[k] = pending.length[k] == 0 ? 0 : pending.length[k] - End_Mark_Length;
    if (!holds(k)) continue;
    kept[k] = pending.bytes[k].size() -
              static_cast<std::size_t>(Handover_Held_Size(k) - (start[k] - pending.from[k]));
    zero_runs[k] = pending.zeros[k].size();
    marked[k] = Handover_Held_Size(k) > 0;
  }
  Handover_Counter_Places places;
  try {
    for (std::size_t k = 0; k < Handover_File_Count; ++k)
      if (holds(k)) pending.bytes[k].resize(kept[k]);
    Handover_Item_Put(parts, Handover_Counter_Sink != nullptr ? &places : nullptr);
    // The counters stand in the CAD copies where they stand in the files they copy, from their own starts.
    for (std::size_t k = 0; k < Handover_File_Count; ++k) {
      const std::size_t of = Handover_Held_In(k);
      if (of == k) continue;
      for (const Handover_Counter_Place& p : places[of])
        places[k].push_back({p.at + (start[k] - start[of]), p.value});
    }
  } catch (...) {
    // The held bytes go back as they stood, their end marks included.
    for (std::size_t k = 0; k < Handover_File_Count; ++k) {
      if (!holds(k)) continue;
      std::string& bytes = pending.bytes[k];
      bytes.resize(kept[k]);
      if (marked[k]) bytes += formats::End_Mark_Image();
      pending.zeros[k].resize(zero_runs[k]);
    }
    pending.zero_bytes = zero_bytes;
    throw;
  }
  // What the files hold in memory, zero runs left out, decides when they are written: the CAD copies
  // count as the bytes they will write.
  std::size_t held = 0;
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    pending.length[k] = pending.from[k] + Handover_Held_Size(k);
    held += pending.bytes[Handover_Held_In(k)].size();
    if (Handover_Counter_Sink != nullptr) {
      std::vector<Handover_Counter_Place>& sink = (*Handover_Counter_Sink)[k];
      sink.insert(sink.end(), places[k].begin(), places[k].end());
    }
  }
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
  Handover_Write_Image(image, {}, at, length, write);
}

namespace {

// An image held as its bytes without its zero runs: the image is `bytes` with each run's zeros put back
// at its offset.
class Handover_Sparse_Image {
 public:
  Handover_Sparse_Image(std::string_view bytes, std::span<const Handover_Run> zeros) : bytes_(bytes), zeros_(zeros) {
    before_.reserve(zeros.size() + 1);
    int64_t sum = 0;
    for (const Handover_Run& run : zeros) {
      before_.push_back(sum);
      sum += run.length;
    }
    before_.push_back(sum);
    size_ = static_cast<int64_t>(bytes.size()) + sum;
  }
  int64_t Size() const { return size_; }
  // Whether the image's bytes lo to hi lie within one zero run.
  bool In_Zeros(int64_t lo, int64_t hi) const {
    const std::size_t r = Run_After(lo);
    return r < zeros_.size() && zeros_[r].at <= lo && hi <= zeros_[r].at + zeros_[r].length;
  }
  // The image's bytes lo to hi, in order, as pieces of `bytes` (data(view)) and of zero runs (zeros(n)).
  template <class Data, class Zeros>
  void Walk(int64_t lo, int64_t hi, const Data& data, const Zeros& zeros) const {
    std::size_t r = Run_After(lo);
    for (int64_t pos = lo; pos < hi;) {
      if (r < zeros_.size() && zeros_[r].at <= pos) {
        const int64_t end = std::min(hi, zeros_[r].at + zeros_[r].length);
        zeros(end - pos);
        pos = end;
        ++r;
        continue;
      }
      const int64_t end = r < zeros_.size() ? std::min(hi, zeros_[r].at) : hi;
      data(bytes_.substr(static_cast<std::size_t>(pos - before_[r]), static_cast<std::size_t>(end - pos)));
      pos = end;
    }
  }

 private:
  // The first run that ends after byte `at`.
  std::size_t Run_After(int64_t at) const {
    return static_cast<std::size_t>(
        std::upper_bound(zeros_.begin(), zeros_.end(), at,
                         [](int64_t v, const Handover_Run& run) { return v < run.at + run.length; }) -
        zeros_.begin());
  }
  std::string_view bytes_;
  std::span<const Handover_Run> zeros_;
  std::vector<int64_t> before_;  // the zero bytes before each run, and in all
  int64_t size_ = 0;
};

}  // namespace

void Handover_Write_Image(std::string_view bytes, std::span<const Handover_Run> zeros, int64_t at, int64_t length,
                          const std::function<void(int64_t offset, std::string_view bytes)>& write) {
  constexpr int64_t Block = 4096;
  static const std::string zero_block(static_cast<std::size_t>(Block), '\0');
  const Handover_Sparse_Image image(bytes, zeros);
  const int64_t size = image.Size();
  const auto zero = [&](int64_t b) {
    if (image.In_Zeros(b, b + Block)) return true;
    bool all = true;
    const auto data = [&](std::string_view piece) {
      all = all && piece.compare(0, piece.size(), zero_block, 0, piece.size()) == 0;
    };
    image.Walk(b, b + Block, data, [](int64_t) {});
    return all;
  };
  // A run of the image goes in one write: straight from the bytes when it lies within them, else put
  // together with its zeros.
  std::string joined;
  const auto put = [&](int64_t lo, int64_t hi) {
    int pieces = 0;
    bool zeros_met = false;
    std::string_view only;
    const auto data = [&](std::string_view piece) {
      ++pieces;
      only = piece;
    };
    image.Walk(lo, hi, data, [&](int64_t) { zeros_met = true; });
    if (pieces == 1 && !zeros_met) {
      write(at + lo, only);
      return;
    }
    joined.clear();
    image.Walk(lo, hi, [&](std::string_view piece) { joined += piece; },
               [&](int64_t n) { joined.append(static_cast<std::size_t>(n), '\0'); });
    write(at + lo, joined);
  };
  int64_t from = 0;  // the start of the bytes still to write
  // Blocks on the file's own 4 KiB boundaries, the last one never left out.
  for (int64_t b = (at / Block + 1) * Block - at; b + Block < size; b += Block) {
    if (at + b < length || !zero(b)) continue;
    if (b > from) put(from, b);
    from = b + Block;
  }
  if (from < size) put(from, size);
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
  Handover_Gathered = {};
  Handover_Text_Fields.clear();
  Handover_Pending_Drop();
  Handover_Held_Writes = 0;
  Marking_SmallSize_Adjust = [] {};
  Marking_Moji2_Adjust = [] {};
  TenkaiFile_Write_Check = nullptr;
  Handover_Counter_Sink = nullptr;
}

}  // namespace mrx6
