#include "mrx6/development/handover/slices.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "mrx6/development/core/streams.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "platform/files/file_error.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"

namespace mrx6 {

namespace {

// Below this many items a slice costs more to start (the program's start-up, the job's settings read
// again) than it saves: measured on the job benchmark, a process starts in about the time of 60 items.
constexpr std::size_t Min_Slice_Items = 150;

using HF = Handover_File;

// What a slice's process leaves in its result file: "ok" with the numbers its items counted, the parts
// and the counters' places; "fail" with the failing item's text; "whole" when its numbers cannot be
// followed, with the reason.
struct Slice_Result {
  enum class Kind { None, Ok, Fail, Whole } kind = Kind::None;
  double counted = 0;
  int64_t parts = 0;
  std::string text;
  Handover_Counter_Places places;
};

std::string Number_Text(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

void Write_Beside(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path fresh = path;
  fresh += ".new";
  vb::WriteFileBytes(fresh, bytes);
  std::filesystem::rename(fresh, path);
}

void Write_Result(const std::filesystem::path& folder, const Slice_Result& r) {
  std::ostringstream out;
  switch (r.kind) {
    case Slice_Result::Kind::Ok:
      out << "ok\n" << Number_Text(r.counted) << '\n' << r.parts << '\n';
      for (const auto& places : r.places) {
        out << places.size() << '\n';
        for (const Handover_Counter_Place& p : places) out << p.at << ' ' << Number_Text(p.value) << '\n';
      }
      break;
    case Slice_Result::Kind::Fail: out << "fail\n" << r.text; break;
    case Slice_Result::Kind::Whole: out << "whole\n" << r.text; break;
    case Slice_Result::Kind::None: break;
  }
  Write_Beside(folder / "result", out.str());
}

Slice_Result Read_Result(const std::filesystem::path& folder) {
  Slice_Result r;
  std::ifstream in(folder / "result", std::ios::binary);
  std::string kind;
  if (!in || !std::getline(in, kind)) return r;
  if (kind == "ok") {
    in >> r.counted >> r.parts;
    for (auto& places : r.places) {
      std::size_t n = 0;
      in >> n;
      places.resize(n);
      for (Handover_Counter_Place& p : places) in >> p.at >> p.value;
    }
    if (in) r.kind = Slice_Result::Kind::Ok;
  } else if (kind == "fail" || kind == "whole") {
    std::ostringstream text;
    text << in.rdbuf();
    r.text = text.str();
    r.kind = kind == "fail" ? Slice_Result::Kind::Fail : Slice_Result::Kind::Whole;
  }
  return r;
}

// The records that carry both numbers once a part, and the streams that carry the first one after the
// part's header when they have one.
bool Places_Account_For(const Handover_Counter_Places& places, std::size_t parts) {
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    const std::size_t n = places[k].size();
    switch (static_cast<HF>(k)) {
      case HF::種類:
      case HF::種類CAD:
        if (n != 2 * parts) return false;
        break;
      case HF::ﾏｰｷﾝｸﾞ:
      case HF::表示順:
        if (n != parts) return false;
        break;
      case HF::展開帳票:
        if (n != 0) return false;
        break;
      default:
        if (n > parts) return false;
    }
  }
  return true;
}

int64_t Develop_Here(const std::vector<double>& ids, const Handover_Item_Step& step) {
  int64_t parts = 0;
  TenkaiFile_Open("OPEN");
  try {
    for (double id : ids) {
      step(id);
      parts += Part_Count[0];
    }
  } catch (...) {
    TenkaiFile_Open("CLOSE");
    throw;
  }
  TenkaiFile_Open("CLOSE");
  return parts;
}

// A private folder for the slices, beside nothing of the shop's.
std::filesystem::path Slices_Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "helmcam-slices-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw vb::FileError(std::string("Cannot make a folder for the job's slices (") + std::strerror(errno) + ")",
                        pattern);
  return pattern;
}

struct Folder_Removal {
  std::filesystem::path folder;
  ~Folder_Removal() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

double Read_Double(const std::string& bytes, std::size_t at) {
  double v = 0;
  std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

void Write_Double(std::string& bytes, std::size_t at, double v) { std::memcpy(bytes.data() + at, &v, sizeof v); }

// A file's bytes without its end mark, with where its data lie: the appends leave long runs of zeros
// unwritten, and those are neither read nor written again.
struct File_Image {
  std::string bytes;
  std::vector<std::pair<std::size_t, std::size_t>> data;  // (offset, length), in order
};

// Reads the file's data runs into a zeroed image; a file shorter than an end mark is an error of that file.
File_Image Without_End_Mark(const std::filesystem::path& path) {
  File_Image image;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw vb::FileError(std::string("Cannot open file (") + std::strerror(errno) + ")", path);
  struct Closing {
    int fd;
    ~Closing() { ::close(fd); }
  } closing{fd};
  const off_t size = ::lseek(fd, 0, SEEK_END);
  if (size < 0) throw vb::FileError(std::string("Cannot read file (") + std::strerror(errno) + ")", path);
  if (size == 0) return image;
  if (size < static_cast<off_t>(formats::End_Mark_Bytes))
    throw vb::FileError("Hand-over file is shorter than its end mark", path);
  const off_t end = size - static_cast<off_t>(formats::End_Mark_Bytes);
  image.bytes.assign(static_cast<std::size_t>(end), '\0');
  for (off_t at = 0; at < end;) {
    const off_t from = ::lseek(fd, at, SEEK_DATA);
    if (from < 0 || from >= end) break;  // the rest is a hole
    off_t to = ::lseek(fd, from, SEEK_HOLE);
    if (to < 0 || to > end) to = end;
    for (off_t done = from; done < to;) {
      const ssize_t n = ::pread(fd, image.bytes.data() + done, static_cast<std::size_t>(to - done), done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw vb::FileError("Cannot read file", path);
      done += n;
    }
    image.data.emplace_back(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    at = to;
  }
  return image;
}

// Where the slices after the first count from: numbers far from every list code.
constexpr double Slice_Numbers_Base = 1e9;

// The values a running number after a part's 98 header changes the stored lists by, compared as they
// are at every position: 1 (a zero-length line with the two zeros after it is left out of the outline),
// 99 (a doubled piece start in the fold list is written once), 254 (the rib list's end with two zeros).
bool Numbers_Tell(double first, double counted) {
  for (double code : {Op::Line, Op::Piece_Start, Op::List_End})
    if (code >= first && code < first + counted) return true;
  return false;
}

struct Slice {
  std::size_t from = 0, to = 0;  // the items, by their place in the job
  double first = 0;              // the first number the slice counts from
  double raise = 0;              // what its numbers are raised by in the joined files
  std::filesystem::path folder;
  int pid = 0;  // while its process may run
  int status = 0;
  Slice_Result result;
};

// The nine files joined as the slices come in: what Nest_Folder's files held, then each slice in item
// order with its numbers raised to the job's, then the end mark. Written beside and moved into place at
// the end; dropped, the files beside are removed and Nest_Folder's stay as they were.
class Joined_Files {
 public:
  Joined_Files() {
    const std::filesystem::path nest(Nest_Folder);
    try {
      for (std::size_t k = 0; k < Handover_File_Count; ++k) {
        targets_[k] = nest / std::string(Handover_File_Names[k]);
        fresh_[k] = targets_[k];
        fresh_[k] += ".new";
        out_[k] = ::open(fresh_[k].c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out_[k] < 0) Fail(fresh_[k]);
        if (std::filesystem::exists(targets_[k])) Put(k, Without_End_Mark(targets_[k]));
      }
    } catch (...) {
      Drop();
      throw;
    }
  }
  ~Joined_Files() { Drop(); }
  Joined_Files(const Joined_Files&) = delete;
  Joined_Files& operator=(const Joined_Files&) = delete;

  void Add(const Slice& s) {
    for (std::size_t k = 0; k < Handover_File_Count; ++k) {
      const std::filesystem::path part = s.folder / std::string(Handover_File_Names[k]);
      File_Image image = Without_End_Mark(part);
      for (const Handover_Counter_Place& p : s.result.places[k]) {
        const auto at = static_cast<std::size_t>(p.at);
        if (p.at < 0 || at + sizeof(double) > image.bytes.size() || Read_Double(image.bytes, at) != p.value)
          throw Handover_Slice_Error("The slice files of " + s.folder.string() + " do not match their numbers");
        if (s.raise != 0) Write_Double(image.bytes, at, p.value + s.raise);
      }
      Put(k, image);
    }
  }

  void Finish() {
    for (std::size_t k = 0; k < Handover_File_Count; ++k) {
      const std::string end_mark = formats::End_Mark_Image();
      Write(k, end_mark, length_[k]);
      length_[k] += static_cast<int64_t>(end_mark.size());
      const int closed = ::close(out_[k]);
      out_[k] = -1;
      if (closed != 0) Fail(fresh_[k]);
    }
    try {
      for (std::size_t k = 0; k < Handover_File_Count; ++k) std::filesystem::rename(fresh_[k], targets_[k]);
    } catch (const std::filesystem::filesystem_error& e) {
      throw vb::FileError(std::string("Cannot write the hand-over files (") + e.code().message() + ")", Nest_Folder);
    }
    done_ = true;
  }

 private:
  void Drop() {
    for (std::size_t k = 0; k < Handover_File_Count; ++k) {
      if (out_[k] >= 0) ::close(out_[k]);
      out_[k] = -1;
      std::error_code ignored;
      if (!done_ && !fresh_[k].empty()) std::filesystem::remove(fresh_[k], ignored);
    }
  }
  [[noreturn]] static void Fail(const std::filesystem::path& path) {
    throw vb::FileError(std::string("Cannot write file (") + std::strerror(errno) + ")", path);
  }
  // The image after what the file holds: its data runs, the runs of zeros between them left unwritten as
  // the appends left them (the end mark written after them gives the file its length).
  void Put(std::size_t k, const File_Image& image) {
    for (const auto& [offset, length] : image.data)
      Write(k, std::string_view(image.bytes).substr(offset, length), length_[k] + static_cast<int64_t>(offset));
    length_[k] += static_cast<int64_t>(image.bytes.size());
  }
  void Write(std::size_t k, std::string_view bytes, int64_t at) {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::pwrite(out_[k], bytes.data() + done, bytes.size() - done, static_cast<off_t>(at) + static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) Fail(fresh_[k]);
      done += static_cast<std::size_t>(n);
    }
  }

  std::array<std::filesystem::path, Handover_File_Count> targets_, fresh_;
  std::array<int, Handover_File_Count> out_ = [] {
    std::array<int, Handover_File_Count> fds{};
    fds.fill(-1);
    return fds;
  }();
  std::array<int64_t, Handover_File_Count> length_{};
  bool done_ = false;
};

// Starts the slice's process on its items, counting from s.first.
void Start_Slice(Slice& s, const std::vector<double>& ids, double serial_gap, const Handover_Slicing& how) {
  std::filesystem::create_directory(s.folder);
  std::string items = Number_Text(s.first) + ' ' + Number_Text(s.first + serial_gap) + '\n';
  for (std::size_t i = s.from; i < s.to; ++i) items += Number_Text(ids[i]) + '\n';
  vb::WriteFileBytes(s.folder / "items", items);
  std::vector<std::string> args = how.args;
  args.push_back(std::string(Handover_Slice_Option) + s.folder.string());
  s.pid = vb::Launch_Awaited(how.program, args);
}

// Waits for the slice's process and reads what it left.
void Collect_Slice(Slice& s) {
  const int pid = s.pid;
  s.pid = 0;
  s.status = vb::Wait_Ended(pid);
  s.result = Read_Result(s.folder);
}

// Every slice process still running is waited for when the run ends, however it ends: none outlives it.
struct Slices_Ended {
  std::vector<Slice>& slices;
  ~Slices_Ended() {
    for (Slice& s : slices) {
      if (s.pid == 0) continue;
      try {
        vb::Wait_Ended(s.pid);
      } catch (const vb::LaunchError&) {
      }
      s.pid = 0;
    }
  }
};

// A slice whose numbers cannot be followed: the job is developed in this process instead.
struct Develop_Whole {};

}  // namespace

std::filesystem::path Handover_Slice_Folder(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a(argv[i]);
    if (a.starts_with(Handover_Slice_Option)) return std::filesystem::path(a.substr(Handover_Slice_Option.size()));
  }
  return {};
}

int Handover_Slice_Count(std::size_t items, int asked) {
  if (asked >= 1) return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(asked), std::max<std::size_t>(items, 1)));
  const auto cores = static_cast<std::size_t>(std::max(1u, std::thread::hardware_concurrency()));
  return static_cast<int>(std::max<std::size_t>(1, std::min(cores, items / Min_Slice_Items)));
}

int64_t Handover_Develop_Items(const std::vector<double>& ids, const Handover_Item_Step& step,
                               const Handover_Slicing& how) {
  const int count = Handover_Slice_Count(ids.size(), how.slices);
  if (count <= 1 || how.program.empty()) return Develop_Here(ids, step);

  const double seq = Tenkai_Item_Seq, serial_gap = Part_Serial - Tenkai_Item_Seq;
  double counted = 0;
  int64_t parts = 0;
  try {
    const Folder_Removal removal{Slices_Folder()};
    std::vector<Slice> slices(static_cast<std::size_t>(count));
    const Slices_Ended ended{slices};
    for (std::size_t k = 0; k < slices.size(); ++k) {
      Slice& s = slices[k];
      s.from = ids.size() * k / slices.size();
      s.to = ids.size() * (k + 1) / slices.size();
      // The first slice counts from the job's own numbers; the others from numbers no list code can be.
      s.first = k == 0 ? seq : Slice_Numbers_Base;
      s.folder = removal.folder / std::to_string(k);
      Start_Slice(s, ids, serial_gap, how);
    }
    // Joined in item order as they end, while the later ones still develop.
    Joined_Files joined;
    double first = seq;
    for (std::size_t k = 0; k < slices.size(); ++k) {
      Slice& s = slices[k];
      Collect_Slice(s);
      // Where the slice's true numbers take a value that the storing of the lists tells from others, it is
      // developed again with those numbers, now that the slices before it have counted.
      if (k > 0 && s.result.kind == Slice_Result::Kind::Ok && Numbers_Tell(first, s.result.counted)) {
        const double counted_before = s.result.counted;
        s.first = first;
        s.folder += "-again";
        Start_Slice(s, ids, serial_gap, how);
        Collect_Slice(s);
        if (s.result.kind == Slice_Result::Kind::Ok && s.result.counted != counted_before) throw Develop_Whole{};
      }
      switch (s.result.kind) {
        case Slice_Result::Kind::Ok: break;
        // The first slice that did not develop whole decides, as the item where one run would stop.
        case Slice_Result::Kind::Fail: throw Handover_Slice_Error(s.result.text);
        case Slice_Result::Kind::Whole: throw Develop_Whole{};
        case Slice_Result::Kind::None:
          throw Handover_Slice_Error("The development of items " + std::to_string(s.from + 1) + " to " +
                                     std::to_string(s.to) + " ended without a result (exit status " +
                                     std::to_string(s.status) + ")");
      }
      s.raise = first - s.first;
      joined.Add(s);
      first += s.result.counted;
      counted += s.result.counted;
      parts += s.result.parts;
    }
    joined.Finish();
  } catch (const Develop_Whole&) {
    return Develop_Here(ids, step);
  }
  Tenkai_Item_Seq += counted;
  Part_Serial += counted;
  return parts;
}

int Handover_Slice_Run(const std::filesystem::path& folder, const Handover_Item_Step& step) {
  std::ifstream in(folder / "items", std::ios::binary);
  double seq = 0, serial = 0;
  std::vector<double> ids;
  in >> seq >> serial;
  for (double id = 0; in >> id;) ids.push_back(id);
  Tenkai_Item_Seq = seq;
  Part_Serial = serial;
  Nest_Folder = folder.string();

  Slice_Result r;
  r.kind = Slice_Result::Kind::Ok;
  Handover_Counter_Sink = &r.places;
  try {
    TenkaiFile_Open("OPEN");
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const double seq_before = Tenkai_Item_Seq, serial_before = Part_Serial;
      std::array<std::size_t, Handover_File_Count> had{};
      for (std::size_t k = 0; k < Handover_File_Count; ++k) had[k] = r.places[k].size();
      step(ids[i]);
      const double counted = Tenkai_Item_Seq - seq_before;
      const auto parts = static_cast<std::size_t>(std::max<int16_t>(Part_Count[0], 0));
      r.parts += Part_Count[0];
      // Each part of the item numbered once by each counter, in lockstep, in the records that carry them.
      Handover_Counter_Places added;
      for (std::size_t k = 0; k < Handover_File_Count; ++k)
        added[k].assign(r.places[k].begin() + static_cast<std::ptrdiff_t>(had[k]), r.places[k].end());
      bool told = Part_Serial - serial_before == counted && counted == static_cast<double>(parts) &&
                  Places_Account_For(added, parts);
      for (const auto& places : added)
        for (const Handover_Counter_Place& p : places)
          told = told && ((p.value >= seq_before && p.value < Tenkai_Item_Seq) ||
                          (p.value >= serial_before && p.value < Part_Serial));
      if (!told) {
        r = {};
        r.kind = Slice_Result::Kind::Whole;
        r.text = "item " + Number_Text(ids[i]) + " numbers its parts in a way the slices cannot follow";
        break;
      }
      r.counted += counted;
    }
    Handover_Counter_Sink = nullptr;
    TenkaiFile_Open("CLOSE");
  } catch (const std::exception& e) {
    Handover_Counter_Sink = nullptr;
    try {
      TenkaiFile_Open("CLOSE");
    } catch (const std::exception&) {
    }
    r = {};
    r.kind = Slice_Result::Kind::Fail;
    r.text = e.what();
  }
  try {
    Write_Result(folder, r);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace mrx6
