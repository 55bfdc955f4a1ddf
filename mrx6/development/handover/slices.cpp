#include "mrx6/development/handover/slices.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "mrx6/common/job_db.h"
#include "mrx6/common/loads_ahead.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/text_file.h"
#include "platform/forms/runtime.h"
#include "platform/process/launch.h"

namespace mrx6 {

namespace {

// Below this many items a slice costs more than it saves: its copy starts, opens the databases again
// and reads its items' rows ahead, and its files are joined, in about the time of 20 items of the job
// benchmark.
constexpr std::size_t Min_Slice_Items = 40;

using HF = Handover_File;

// An item of a slice developed again with its true numbers, in its own folder "item-<n>" of the slice
// folder: its bytes take the place of bytes [begin, end) of each of the slice's files.
struct Slice_Splice {
  uint64_t item = 0;  // from 0 in the slice
  std::array<int64_t, Handover_File_Count> begin{}, end{};
};

// What a slice's copy leaves in its result file: "ok" with the numbers its items counted, the parts,
// the counters' places, what its files hold and the items developed again; "fail" with the failing
// item's text; "whole" when its numbers cannot be followed or an item would ask the user, with the reason.
struct Slice_Result {
  enum class Kind { None, Ok, Fail, Whole } kind = Kind::None;
  double counted = 0;
  int64_t parts = 0;
  std::string text;
  Handover_Counter_Places places;  // where the slice's files hold them once the splices are in
  Handover_Written_Runs runs;      // what the slice's files hold, the splices not counted
  std::vector<Slice_Splice> splices;  // in item order
};

std::string Number_Text(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// The result goes from a copy of this very program to it: its numbers and places as they lie in memory.
template <class T>
void Put_Raw(std::string& out, const T& v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T>
bool Take_Raw(const std::string& in, std::size_t& at, T& v) {
  if (in.size() - at < sizeof v) return false;
  std::memcpy(&v, in.data() + at, sizeof v);
  at += sizeof v;
  return true;
}

// A slice's files are not flushed to the disk before its result is written: this process reads them
// through the same page cache the copy wrote them to, and nothing reads a slices folder after a power cut,
// which ends the run that would join them (the next run makes a fresh folder; the hand-over files keep
// what they held until the joined ones are swapped in, flushed).
void Write_Result(const std::filesystem::path& folder, const Slice_Result& r) {
  std::string out;
  switch (r.kind) {
    case Slice_Result::Kind::Ok:
      out = "ok\n";
      Put_Raw(out, r.counted);
      Put_Raw(out, r.parts);
      for (const auto& places : r.places) {
        Put_Raw(out, static_cast<uint64_t>(places.size()));
        for (const Handover_Counter_Place& p : places) {
          Put_Raw(out, p.at);
          Put_Raw(out, p.value);
        }
      }
      for (const auto& runs : r.runs) {
        Put_Raw(out, static_cast<uint64_t>(runs.size()));
        for (const Handover_Run& run : runs) Put_Raw(out, run);
      }
      Put_Raw(out, static_cast<uint64_t>(r.splices.size()));
      for (const Slice_Splice& splice : r.splices) Put_Raw(out, splice);
      break;
    case Slice_Result::Kind::Fail: out = "fail\n" + r.text; break;
    case Slice_Result::Kind::Whole: out = "whole\n" + r.text; break;
    case Slice_Result::Kind::None: break;
  }
  // Read only once it stands whole: written beside, on the disk, then renamed into place.
  vb::Write_File_Whole(folder / "result", out);
}

Slice_Result Read_Result(const std::filesystem::path& folder) {
  Slice_Result r;
  std::string in;
  try {
    in = vb::ReadFileBytes(folder / "result");
  } catch (const vb::FileError&) {
    return r;  // none written
  }
  const std::size_t line = in.find('\n');
  if (line == std::string::npos) return r;
  const std::string kind = in.substr(0, line);
  std::size_t at = line + 1;
  if (kind == "ok") {
    bool whole = Take_Raw(in, at, r.counted) && Take_Raw(in, at, r.parts);
    for (auto& places : r.places) {
      uint64_t n = 0;
      whole = whole && Take_Raw(in, at, n) && n <= (in.size() - at) / 16;
      if (!whole) break;
      places.resize(static_cast<std::size_t>(n));
      for (Handover_Counter_Place& p : places) whole = whole && Take_Raw(in, at, p.at) && Take_Raw(in, at, p.value);
    }
    for (auto& runs : r.runs) {
      uint64_t n = 0;
      whole = whole && Take_Raw(in, at, n) && n <= (in.size() - at) / sizeof(Handover_Run);
      if (!whole) break;
      runs.resize(static_cast<std::size_t>(n));
      for (Handover_Run& run : runs) whole = whole && Take_Raw(in, at, run);
    }
    uint64_t n = 0;
    whole = whole && Take_Raw(in, at, n) && n <= (in.size() - at) / sizeof(Slice_Splice);
    if (whole) r.splices.resize(static_cast<std::size_t>(n));
    for (Slice_Splice& splice : r.splices) whole = whole && Take_Raw(in, at, splice);
    if (whole && at == in.size()) r.kind = Slice_Result::Kind::Ok;
    else r = {};
  } else if (kind == "fail" || kind == "whole") {
    r.text = in.substr(at);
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
  const Handover_Writes_Held held;
  TenkaiFile_Open("OPEN");
  try {
    for (double id : ids) parts += step(id);
  } catch (...) {
    // The items before the failing one go to the files as they would have one by one; a write failing
    // on the way leaves the files as their last write left them, and the item's own failure is told.
    try {
      TenkaiFile_Open("CLOSE");
    } catch (const vb::FileError&) {
    }
    throw;
  }
  TenkaiFile_Open("CLOSE");
  // The appends are on the disk before anything copies the files or names their folder.
  TenkaiFile_Flush();
  return parts;
}

// The room a job's slices may take in their folder, at most: the files of the job benchmark's items
// take about 76 KiB an item before their +0 runs are left out.
constexpr std::uintmax_t Slice_Bytes_An_Item = 256 * 1024;

// A private folder for the slices, beside nothing of the shop's: in memory when the user's runtime folder
// or the shared memory folder has room for them (the slices' files are written, read once and dropped,
// and on disk writing and dropping their pages costs about as much as the whole join), else in the
// temporary folder.
std::filesystem::path Slices_Folder(std::size_t items) {
  std::vector<std::filesystem::path> places;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') places.emplace_back(runtime);
  places.emplace_back("/dev/shm");
  places.push_back(std::filesystem::temp_directory_path());
  for (std::size_t k = 0; k < places.size(); ++k) {
    const bool last = k + 1 == places.size();
    if (!last) {
      std::error_code ec;
      const std::filesystem::space_info room = std::filesystem::space(places[k], ec);
      if (ec || !std::filesystem::is_directory(places[k], ec) || room.available / Slice_Bytes_An_Item < items) continue;
    }
    std::string pattern = (places[k] / "helmcam-slices-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) return pattern;
    if (last)
      throw vb::FileError(std::string("Cannot make a folder for the job's slices (") + std::strerror(errno) + ")",
                          pattern);
  }
  return {};  // not reached: the last place throws
}

// The slices' folders are removed beside the caller's own work once a run is over: letting go of the
// files' pages takes about as long as writing them. A removal still going is waited for when the next one
// is handed over, and when the program ends.
class Background_Removal {
 public:
  ~Background_Removal() { Wait(); }
  void Start(const std::filesystem::path& folder) noexcept {
    Wait();
    const auto remove = [folder] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    };
    try {
      running_ = std::thread(remove);
    } catch (const std::system_error&) {
      remove();  // no thread to spare: removed here
    }
  }

 private:
  void Wait() {
    if (running_.joinable()) running_.join();
  }
  std::thread running_;
};
Background_Removal Slices_Removal;

struct Folder_Removal {
  std::filesystem::path folder;
  ~Folder_Removal() { Slices_Removal.Start(folder); }
};

// An open file, closed when it goes.
class Fd {
 public:
  Fd(const std::filesystem::path& path, int flags) : path_(path), fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (fd_ < 0) Fail("Cannot open file");
  }
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail("Cannot write file");
  }
  [[noreturn]] void Fail(const char* what) const {
    throw vb::FileError(std::string(what) + " (" + std::strerror(errno) + ")", path_);
  }

 private:
  std::filesystem::path path_;
  int fd_;
};

// The length of a hand-over file without its end mark; a file shorter than an end mark is an error of
// that file.
off_t Length_Without_End_Mark(const Fd& f) {
  struct stat st {};
  if (::fstat(f.get(), &st) != 0) f.Fail("Cannot read file");
  if (st.st_size == 0) return 0;
  if (st.st_size < static_cast<off_t>(formats::End_Mark_Bytes))
    throw vb::FileError("Hand-over file is shorter than its end mark", f.path());
  return st.st_size - static_cast<off_t>(formats::End_Mark_Bytes);
}

void Write_At(const Fd& to, const char* bytes, std::size_t length, off_t at) {
  for (std::size_t done = 0; done < length;) {
    const ssize_t n = ::pwrite(to.get(), bytes + done, length - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) to.Fail("Cannot write file");
    done += static_cast<std::size_t>(n);
  }
}

void Read_At(const Fd& from, char* bytes, std::size_t length, off_t at) {
  for (std::size_t done = 0; done < length;) {
    const ssize_t n = ::pread(from.get(), bytes + done, length - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) from.Fail("Cannot read file");
    done += static_cast<std::size_t>(n);
  }
}

// Bytes [from, to) of one file copied to `at` of another, in the kernel where it can (same file system),
// else through a buffer.
void Copy_Run(const Fd& src, off_t from, off_t to, const Fd& dst, off_t at) {
  loff_t in = from, out = at;
  while (in < to) {
    const ssize_t n = ::copy_file_range(src.get(), &in, dst.get(), &out, static_cast<std::size_t>(to - in), 0);
    if (n > 0) continue;
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) break;
    dst.Fail("Cannot write file");
  }
  std::vector<char> buffer;
  while (in < to) {
    buffer.resize(static_cast<std::size_t>(std::min<off_t>(to - in, off_t{1} << 20)));
    Read_At(src, buffer.data(), buffer.size(), in);
    Write_At(dst, buffer.data(), buffer.size(), out);
    in += static_cast<off_t>(buffer.size());
    out += static_cast<off_t>(buffer.size());
  }
}

// The runs of bytes [from, to) of a file that hold data, in order: the appends leave long runs of zeros
// unwritten, and those read +0 without being stored.
void Data_Extents(const Fd& f, off_t from, off_t to, std::vector<std::pair<off_t, off_t>>& extents) {
  for (off_t pos = from; pos < to;) {
    const off_t begin = ::lseek(f.get(), pos, SEEK_DATA);
    if (begin < 0 || begin >= to) break;  // the rest is a hole
    off_t end = ::lseek(f.get(), begin, SEEK_HOLE);
    if (end < 0 || end > to) end = to;
    extents.emplace_back(begin, end);
    pos = end;
  }
}

// Bytes [from, to) of `src` copied to `at` of `dst`, its data runs only: the holes stay unwritten (the end
// mark written after them gives the file its length).
void Copy_Data(const Fd& src, off_t from, off_t to, const Fd& dst, off_t at) {
  std::vector<std::pair<off_t, off_t>> extents;
  Data_Extents(src, from, to, extents);
  for (const auto& [begin, end] : extents) Copy_Run(src, begin, end, dst, at + (begin - from));
}

// Runs of a slice's file at most this far apart are read in one read, the zeros between them with them:
// a read of a few KiB more costs less than a call of its own.
constexpr off_t Read_Across = 16 * 1024;

// The file systems' block: a block of a joined file that would hold only zeros is left a hole.
constexpr off_t Block = 4096;

// Whether `length` bytes (a block at most) are all zeros.
bool All_Zeros(const char* bytes, std::size_t length) {
  static const std::array<char, Block> zeros{};
  return std::memcmp(bytes, zeros.data(), length) == 0;
}

// The most pieces one write takes (the system's limit of a vectored write).
constexpr std::size_t Max_Pieces_A_Write = IOV_MAX;

// The pieces written one after another from `at` of the file, in one vectored write where the system
// takes them all at once.
void Write_Pieces(const Fd& to, std::vector<iovec>& pieces, off_t at) {
  std::size_t first = 0;
  while (first < pieces.size()) {
    const ssize_t n = ::pwritev(to.get(), pieces.data() + first, static_cast<int>(pieces.size() - first), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) to.Fail("Cannot write file");
    at += n;
    // What a short write left of the pieces.
    for (auto done = static_cast<std::size_t>(n); done > 0;) {
      const std::size_t take = std::min(done, pieces[first].iov_len);
      pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + take;
      pieces[first].iov_len -= take;
      done -= take;
      if (pieces[first].iov_len == 0) ++first;
    }
    while (first < pieces.size() && pieces[first].iov_len == 0) ++first;
  }
}

// How much larger the last slice is than the first. The slices are joined in item order, each as soon as
// those before it are in, and the join of one takes a while: a slice somewhat larger than the one before
// it comes in about when the join reaches it, instead of all coming in at once and waiting on the join.
constexpr double Slice_Ramp = 0.8;

// Where each of `count` slices of a job of `items` items ends, by item place (count <= items): the slices
// grow evenly from the first to the last, each one item at least.
std::vector<std::size_t> Slice_Ends(std::size_t count, std::size_t items) {
  const auto Weight = [count](std::size_t j) {
    return count < 2 ? 1.0 : 1 + Slice_Ramp * static_cast<double>(j) / static_cast<double>(count - 1);
  };
  double total = 0;
  for (std::size_t j = 0; j < count; ++j) total += Weight(j);
  std::vector<std::size_t> ends;
  double before = 0;
  for (std::size_t k = 0; k < count; ++k) {
    before += Weight(k);
    const auto end = static_cast<std::size_t>(std::llround(static_cast<double>(items) * before / total));
    ends.push_back(std::clamp(end, (k == 0 ? 0 : ends.back()) + 1, items - (count - k - 1)));
  }
  return ends;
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
  int pid = 0;       // while its copy may run
  int channel = -1;  // this process's end of the copy's socket, which takes the slice's true first number
  int status = 0;
  Slice_Result result;
};

// The nine files joined: what Nest_Folder's files held, then each slice in item order with its numbers
// raised to the job's, then the end mark. Each file has a thread of its own that copies the slices into
// it as they are added (two threads writing one file would only wait on each other), while the caller
// collects the next slice. Written beside and moved into place at the end; dropped, the files beside are
// removed and Nest_Folder's stay as they were.
class Joined_Files {
 public:
  Joined_Files() {
    const std::filesystem::path nest(Nest_Folder);
    try {
      for (std::size_t k = 0; k < Handover_File_Count; ++k) {
        targets_[k] = nest / std::string(Handover_File_Names[k]);
        fresh_[k] = targets_[k];
        fresh_[k] += ".new";
        files_[k].out.emplace(fresh_[k], O_WRONLY | O_CREAT | O_TRUNC);
        if (std::filesystem::exists(targets_[k])) {
          auto held = std::make_shared<Fd>(targets_[k], O_RDONLY);
          const off_t length = Length_Without_End_Mark(*held);
          files_[k].jobs.push_back({{{held, 0, length, 0, nullptr}}, 0, length, {}, 0, {}});
          length_[k] = length;
        }
      }
      for (File& f : files_) {
        f.written.Start(f.out->get());
        f.thread = std::thread([&f] { f.Run(); });
      }
    } catch (...) {
      Drop();
      throw;
    }
  }
  ~Joined_Files() { Drop(); }
  Joined_Files(const Joined_Files&) = delete;
  Joined_Files& operator=(const Joined_Files&) = delete;

  // The slice's files after what the joined files hold so far.
  void Add(const Slice& s) {
    for (std::size_t k = 0; k < Handover_File_Count; ++k) {
      const std::string name(Handover_File_Names[k]);
      auto part = std::make_shared<Fd>(s.folder / name, O_RDONLY);
      Job job{{}, length_[k], 0, s.result.places[k], s.raise, s.folder};
      // The slice's bytes with its items developed again in their places.
      const auto written = std::make_shared<const std::vector<Handover_Run>>(s.result.runs[k]);
      off_t from = 0;
      for (const Slice_Splice& splice : s.result.splices) {
        const off_t begin = static_cast<off_t>(splice.begin[k]), end = static_cast<off_t>(splice.end[k]);
        if (begin < from || end < begin) throw Handover_Slice_Error("The slice files of " + s.folder.string() + " do not match their items");
        job.runs.push_back({part, from, begin, job.length, written});
        job.length += begin - from;
        auto item = std::make_shared<Fd>(s.folder / ("item-" + std::to_string(splice.item)) / name, O_RDONLY);
        const off_t item_length = Length_Without_End_Mark(*item);
        job.runs.push_back({item, 0, item_length, job.length, nullptr});
        job.length += item_length;
        from = end;
      }
      const off_t length = Length_Without_End_Mark(*part);
      if (length < from) throw Handover_Slice_Error("The slice files of " + s.folder.string() + " do not match their items");
      job.runs.push_back({part, from, length, job.length, written});
      job.length += length - from;
      length_[k] += job.length;
      files_[k].Push(std::move(job));
    }
  }

  void Finish() {
    for (std::size_t k = 0; k < Handover_File_Count; ++k) {
      const std::lock_guard<std::mutex> held(files_[k].lock);
      files_[k].end_mark_at = length_[k];
    }
    Stop();
    for (File& f : files_)
      if (f.failure) std::rethrow_exception(f.failure);
    for (File& f : files_) f.out->Close();
    try {
      for (File& f : files_)
        if (f.flush_failure) std::rethrow_exception(f.flush_failure);
      // Each file is on the disk already, flushed by its thread: the nine take their places and the
      // folder is flushed once for all the renames, not once a file.
      const std::filesystem::path folder = targets_[0].has_parent_path() ? targets_[0].parent_path() : ".";
      for (std::size_t k = 0; k < Handover_File_Count; ++k) {
        std::error_code ec;
        std::filesystem::rename(fresh_[k], targets_[k], ec);
        if (!ec) continue;
        vb::Sync_Folder(folder);  // those renamed before it last all the same
        throw vb::FileError("Cannot replace file (" + ec.message() + ")", targets_[k]);
      }
      vb::Sync_Folder(folder);
    } catch (const vb::FileError& e) {
      throw vb::FileError(std::string("Cannot write the hand-over files (") + e.what() + ")", Nest_Folder);
    }
    done_ = true;
  }

 private:
  // Bytes [from, to) of a file, at `at` of the slice's bytes.
  struct Source {
    std::shared_ptr<Fd> file;
    off_t from = 0, to = 0, at = 0;
    std::shared_ptr<const std::vector<Handover_Run>> written;  // what the file holds, when known
  };
  // A slice's bytes of one file copied to `at` of the joined file, its numbers checked and raised.
  struct Job {
    std::vector<Source> runs;
    off_t at = 0, length = 0;
    std::vector<Handover_Counter_Place> places;
    double raise = 0;
    std::filesystem::path folder;
  };

  // The disk started on each job's bytes as soon as they are copied, while the later slices still
  // develop, so that the flush before the swap waits for the last of them only. Starting it takes a thread
  // of its own: the kernel makes the caller wait while the disk's queue is full, often longer than the
  // copy of the next slice takes, and the copy would fall behind the slices.
  class Writeback {
   public:
    void Start(int fd) {
      fd_ = fd;
      thread_ = std::thread([this] { Run(); });
    }
    void Push(off_t at, off_t length) {
      {
        const std::lock_guard<std::mutex> held(lock_);
        ranges_.emplace_back(at, length);
      }
      woken_.notify_one();
    }
    // Ends the thread once the range it is on is started; the ranges still waiting are left to the flush.
    void Stop() {
      {
        const std::lock_guard<std::mutex> held(lock_);
        ending_ = true;
        ranges_.clear();
      }
      woken_.notify_one();
      if (thread_.joinable()) thread_.join();
    }

   private:
    void Run() {
      for (;;) {
        std::pair<off_t, off_t> range;
        {
          std::unique_lock<std::mutex> held(lock_);
          woken_.wait(held, [this] { return !ranges_.empty() || ending_; });
          if (ending_) break;
          range = ranges_.front();
          ranges_.pop_front();
        }
        // Only a start: a failure shows in the flush, which writes whatever is still unwritten.
        ::sync_file_range(fd_, range.first, range.second, SYNC_FILE_RANGE_WRITE);
      }
    }
    int fd_ = -1;
    std::thread thread_;
    std::mutex lock_;
    std::condition_variable woken_;
    std::deque<std::pair<off_t, off_t>> ranges_;
    bool ending_ = false;
  };

  struct File {
    std::optional<Fd> out;
    Writeback written;
    std::thread thread;
    std::mutex lock;
    std::condition_variable woken;
    std::deque<Job> jobs;
    bool ending = false;
    off_t end_mark_at = -1;  // where the end mark goes once every job is in; none when the join is dropped
    std::exception_ptr failure;  // the first, in item order; the copying stops there
    std::exception_ptr flush_failure;  // the flush once every job is in: told as a failing swap is
    std::vector<char> buffer;

    void Push(Job job) {
      {
        const std::lock_guard<std::mutex> held(lock);
        jobs.push_back(std::move(job));
      }
      woken.notify_one();
    }
    void Run() {
      for (;;) {
        Job job;
        {
          std::unique_lock<std::mutex> held(lock);
          woken.wait(held, [this] { return !jobs.empty() || ending; });
          if (jobs.empty()) break;
          job = std::move(jobs.front());
          jobs.pop_front();
        }
        if (failure) continue;
        try {
          Copy(job);
          written.Push(job.at, job.length);
        } catch (...) {  // carried to the thread that waits for the copy, which raises it: none may end a thread
          failure = std::current_exception();
        }
      }
      // What the disk has not started on yet the flush below writes itself.
      written.Stop();
      if (failure || end_mark_at < 0) return;
      // The end mark, and the file flushed here, the nine side by side, its times and size with it: the
      // swap then only renames.
      try {
        const std::string end_mark = formats::End_Mark_Image();
        Write_At(*out, end_mark.data(), end_mark.size(), end_mark_at);
      } catch (...) {
        failure = std::current_exception();
        return;
      }
      try {
        if (::fsync(out->get()) != 0) out->Fail("Cannot flush file to the disk");
      } catch (...) {
        flush_failure = std::current_exception();
      }
    }
    // The job's bytes read into memory source by source, a span of runs at a time, its numbers checked
    // and raised there, and written in as few writes as the holes between its runs allow: joined file
    // by file, counter by counter, the job would cost a system call for every 8 bytes.
    void Copy(const Job& job) {
      if (job.places.empty() && job.raise == 0) {
        // Bytes taken as they are (what the files held before the job): copied in the kernel.
        for (const Source& run : job.runs) Copy_Data(*run.file, run.from, run.to, *out, job.at + run.at);
        return;
      }
      pieces.clear();
      std::size_t used = 0;
      for (const Source& run : job.runs) {
        extents.clear();
        if (run.written) {
          for (const Handover_Run& w : *run.written) {
            const off_t begin = std::max<off_t>(run.from, static_cast<off_t>(w.at));
            const off_t end = std::min<off_t>(run.to, static_cast<off_t>(w.at + w.length));
            if (begin < end) extents.push_back({begin, end});
          }
        } else {
          Data_Extents(*run.file, run.from, run.to, extents);
        }
        // Runs a short hole apart are read in one go, the hole's zeros with them.
        for (std::size_t e = 0; e < extents.size();) {
          std::size_t last = e;
          while (last + 1 < extents.size() && extents[last + 1].first - extents[last].second <= Read_Across) ++last;
          const off_t begin = extents[e].first, end = extents[last].second;
          if (buffer.size() < used + static_cast<std::size_t>(end - begin))
            buffer.resize(std::max(buffer.size() * 2, used + static_cast<std::size_t>(end - begin)));
          Read_At(*run.file, buffer.data() + used, static_cast<std::size_t>(end - begin), begin);
          for (; e <= last; ++e)
            pieces.push_back({run.at + (extents[e].first - run.from), used + static_cast<std::size_t>(extents[e].first - begin),
                              static_cast<std::size_t>(extents[e].second - extents[e].first)});
          used += static_cast<std::size_t>(end - begin);
        }
      }
      // Each number where the slice said it wrote it, raised in the bytes read. One that lies outside what
      // was read (never, in files a slice wrote whole) is read and written alone.
      strays.clear();
      for (const Handover_Counter_Place& p : job.places) {
        const auto after = std::upper_bound(pieces.begin(), pieces.end(), static_cast<off_t>(p.at),
                                            [](off_t at, const Piece& piece) { return at < piece.at; });
        double v = 0;
        char* in_buffer = nullptr;
        if (after != pieces.begin()) {
          const Piece& piece = *std::prev(after);
          if (p.at + static_cast<int64_t>(sizeof v) <= piece.at + static_cast<off_t>(piece.length))
            in_buffer = buffer.data() + piece.offset + static_cast<std::size_t>(p.at - piece.at);
        }
        if (in_buffer != nullptr) {
          std::memcpy(&v, in_buffer, sizeof v);
        } else {
          const auto in = std::find_if(job.runs.begin(), job.runs.end(), [&p](const Source& run) {
            return p.at >= run.at && p.at + static_cast<int64_t>(sizeof(double)) <= run.at + (run.to - run.from);
          });
          if (in == job.runs.end())
            throw Handover_Slice_Error("The slice files of " + job.folder.string() + " do not match their numbers");
          Read_At(*in->file, reinterpret_cast<char*>(&v), sizeof v, in->from + static_cast<off_t>(p.at - in->at));
        }
        if (v != p.value)
          throw Handover_Slice_Error("The slice files of " + job.folder.string() + " do not match their numbers");
        v += job.raise;
        if (in_buffer != nullptr) std::memcpy(in_buffer, &v, sizeof v);
        else if (job.raise != 0) strays.push_back({p.at, v});
      }
      // The pieces that meet, from one source or the next, in one write each.
      iov.clear();
      off_t write_at = 0, write_end = 0;
      const auto Flush = [&] {
        if (!iov.empty()) Write_Pieces(*out, iov, job.at + write_at);
        iov.clear();
      };
      const auto Put = [&](off_t at, std::size_t offset, std::size_t length) {
        if (length == 0) return;
        if (iov.empty() || at != write_end || iov.size() == Max_Pieces_A_Write) {
          Flush();
          write_at = at;
        }
        iov.push_back({buffer.data() + offset, length});
        write_end = at + static_cast<off_t>(length);
      };
      for (const Piece& piece : pieces) {
        // What a piece puts in a block of the joined file is left out when it is all zeros: the joined
        // file is new, and bytes never written read as zeros there, so that a block no piece writes a
        // byte other than zero in stays a hole and the disk is spared it. The fold file's runs end in
        // zeros that reach into a block of their own near every time: near half of its blocks.
        const off_t end = piece.at + static_cast<off_t>(piece.length);
        for (off_t from = piece.at; from < end;) {
          const off_t to = std::min(end, (job.at + from) / Block * Block + Block - job.at);
          const std::size_t offset = piece.offset + static_cast<std::size_t>(from - piece.at);
          if (!All_Zeros(buffer.data() + offset, static_cast<std::size_t>(to - from)))
            Put(from, offset, static_cast<std::size_t>(to - from));
          from = to;
        }
      }
      Flush();
      for (const Handover_Counter_Place& p : strays)
        Write_At(*out, reinterpret_cast<const char*>(&p.value), sizeof p.value, job.at + static_cast<off_t>(p.at));
    }
    // Bytes of the buffer that go to `at` of the job's bytes.
    struct Piece {
      off_t at = 0;
      std::size_t offset = 0, length = 0;
    };
    std::vector<std::pair<off_t, off_t>> extents;
    std::vector<Piece> pieces;
    std::vector<Handover_Counter_Place> strays;
    std::vector<iovec> iov;
  };

  // Every thread ended once its file's runs are copied.
  void Stop() {
    for (File& f : files_) {
      {
        const std::lock_guard<std::mutex> held(f.lock);
        f.ending = true;
      }
      f.woken.notify_one();
    }
    for (File& f : files_) {
      if (f.thread.joinable()) f.thread.join();
      f.written.Stop();  // a join dropped before its threads all began
    }
  }

  void Drop() {
    Stop();
    for (std::size_t k = 0; k < Handover_File_Count; ++k) {
      files_[k].out.reset();
      std::error_code ignored;
      if (!done_ && !fresh_[k].empty()) std::filesystem::remove(fresh_[k], ignored);
    }
  }

  std::array<std::filesystem::path, Handover_File_Count> targets_, fresh_;
  std::array<File, Handover_File_Count> files_;
  std::array<off_t, Handover_File_Count> length_{};
  bool done_ = false;
};

// A dialog in a slice's copy: no one is there to answer it, so the whole job goes back to the caller's
// process, where the user is.
class No_User_Here : public vb::DialogHost {
 public:
  struct Asked {};
  bool asked = false;
  int ShowMessage(const std::string&, int, const std::string&) override { Ask(); }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { Ask(); }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { Ask(); }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { Ask(); }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { Ask(); }

 private:
  [[noreturn]] void Ask() {
    asked = true;
    throw Asked{};
  }
};

// Whether an item's numbers go on in lockstep, each part numbered once by each counter in the records
// that carry them, and only with the item's own numbers.
bool Numbers_Followed(const Handover_Counter_Places& added, std::size_t parts, double seq_before, double seq_after,
                      double serial_before, double serial_after) {
  const double counted = seq_after - seq_before;
  bool told = serial_after - serial_before == counted && counted == static_cast<double>(parts) &&
              Places_Account_For(added, parts);
  for (const auto& places : added)
    for (const Handover_Counter_Place& p : places)
      told = told && ((p.value >= seq_before && p.value < seq_after) || (p.value >= serial_before && p.value < serial_after));
  return told;
}

// Where an item of a slice ends in each of its files, with how far the counters' places of each file run
// and what the item counted.
struct Item_End {
  std::array<off_t, Handover_File_Count> end{};
  std::array<std::size_t, Handover_File_Count> places{};
  double counted = 0;
  int parts = 0;
};

// The open files' lengths without their end marks, as the appends have left them.
std::array<off_t, Handover_File_Count> Appended_Lengths() {
  std::array<off_t, Handover_File_Count> lengths{};
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    const int64_t length = TenkaiFile_Length(static_cast<HF>(k));
    lengths[k] = length == 0 ? 0 : static_cast<off_t>(length - static_cast<int64_t>(formats::End_Mark_Bytes));
  }
  return lengths;
}

// A slice's item whose true numbers take a value the lists' storing compares, developed again with them
// in a folder of its own, which the join puts in place of its first development: its numbers there
// written less the slice's raise, as the slice's own are, so that the join raises them all alike. The
// places of the slice's numbers and the ends of its items move to where they lie with it in place. False
// when the item does not number its parts as it did the first time.
bool Develop_Again(std::size_t i, const Slice& s, const std::vector<double>& ids, double true_first, double serial_gap,
                   double raise, const Handover_Item_Step& step, std::vector<Item_End>& ends, Slice_Result& r) {
  const std::size_t n = i - s.from;
  const std::filesystem::path again = s.folder / ("item-" + std::to_string(n));
  std::filesystem::create_directory(again);
  Nest_Folder = again.string();
  Tenkai_Item_Seq = true_first;
  Part_Serial = true_first + serial_gap;
  Handover_Counter_Places redo;
  Handover_Counter_Sink = &redo;
  TenkaiFile_Open("OPEN");
  const int appended = step(ids[i]);
  Handover_Counter_Sink = nullptr;
  TenkaiFile_Open("CLOSE");
  if (appended != ends[n].parts || Tenkai_Item_Seq - true_first != ends[n].counted ||
      !Numbers_Followed(redo, static_cast<std::size_t>(std::max(appended, 0)), true_first, Tenkai_Item_Seq,
                        true_first + serial_gap, Part_Serial))
    return false;
  Slice_Splice splice;
  splice.item = n;
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    const off_t begin = n == 0 ? 0 : ends[n - 1].end[k], end = ends[n].end[k];
    splice.begin[k] = begin;
    splice.end[k] = end;
    const Fd item(again / std::string(Handover_File_Names[k]), O_RDWR);
    const off_t shift = Length_Without_End_Mark(item) - (end - begin);
    std::vector<Handover_Counter_Place> places;
    for (const Handover_Counter_Place& p : redo[k]) {
      const double v = p.value - raise;
      Write_At(item, reinterpret_cast<const char*>(&v), sizeof v, static_cast<off_t>(p.at));
      places.push_back({begin + p.at, v});
    }
    // The places of the item replaced, those after it moved by what the item's bytes grew by.
    auto& all = r.places[k];
    const std::size_t from = n == 0 ? 0 : ends[n - 1].places[k], to = ends[n].places[k];
    for (std::size_t q = to; q < all.size(); ++q) all[q].at += shift;
    all.erase(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to));
    all.insert(all.begin() + static_cast<std::ptrdiff_t>(from), places.begin(), places.end());
    const auto grown = static_cast<std::ptrdiff_t>(places.size()) - static_cast<std::ptrdiff_t>(to - from);
    for (std::size_t m = n; m < ends.size(); ++m) {
      ends[m].end[k] += shift;
      ends[m].places[k] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(ends[m].places[k]) + grown);
    }
  }
  r.splices.insert(r.splices.begin(), splice);
  return true;
}

// What a slice's copy tells this process on its channel: its result is written.
constexpr char Slice_Ready = 'r';
// What this process tells every copy once all are started: they may begin. A copy that ran at once would
// take a core from this process while it starts the next ones (the copies are one a core), and the last
// slice would begin well after the first.
constexpr char Slices_Go = 'g';

void Tell(int channel, char what) { ::send(channel, &what, 1, MSG_NOSIGNAL); }

// Where the copies wait to begin: one pipe they all read, a byte each, so that one write lets them all go
// at once. Told one by one, the copies woken first take the cores while this process still tells the
// others. Dropped before the word, the pipe's end tells every copy the run ended.
class Start_Line {
 public:
  Start_Line() {
    if (::pipe2(ends_, O_CLOEXEC) != 0)
      throw vb::FileError(std::string("Cannot start the job's slices (") + std::strerror(errno) + ")", Nest_Folder);
  }
  ~Start_Line() { Close(); }
  Start_Line(const Start_Line&) = delete;
  Start_Line& operator=(const Start_Line&) = delete;

  // In a copy: whether the run lets it begin.
  bool Wait() {
    ::close(ends_[1]);
    ends_[1] = -1;
    char go = 0;
    ssize_t n = 0;
    while ((n = ::read(ends_[0], &go, 1)) < 0 && errno == EINTR) {
    }
    return n == 1 && go == Slices_Go;
  }
  // Here: every copy begins.
  void Go(std::size_t copies) {
    const std::string word(copies, Slices_Go);
    std::size_t done = 0;
    while (done < word.size()) {
      const ssize_t n = ::write(ends_[1], word.data() + done, word.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // a copy not told sees the run end, and leaves no result
      done += static_cast<std::size_t>(n);
    }
    Close();
  }

 private:
  void Close() {
    for (int& fd : ends_) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
  }
  int ends_[2] = {-1, -1};
};

// The slice's items developed in this copy of the process, into its own folder: its result there. A slice
// after the first then waits on `channel` for its true first number, now that the slices before it have
// counted, and develops again the items whose true numbers the lists' storing tells from others.
void Develop_Slice(const Slice& s, const std::vector<double>& ids, double serial_gap, const Handover_Item_Step& step,
                   const Handover_Slicing& how, bool user_there, bool numbers_true, int channel) {
  vb::SetFormsHost(nullptr);
  No_User_Here no_user;
  vb::SetDialogHost(user_there ? &no_user : nullptr);
  db::Reopen_All_Read_Only_In_Copy();
  // The slice's reads in one transaction of each database, as a job's in one process, and only its own
  // items' rows read ahead.
  std::vector<std::unique_ptr<db::Transaction>> reads;
  for (db::Connection* con : {&Data_Con, &Tenkai_Con})
    if (con->IsOpen()) reads.push_back(std::make_unique<db::Transaction>(*con));
  const auto [low, high] = std::minmax_element(ids.begin() + static_cast<std::ptrdiff_t>(s.from),
                                               ids.begin() + static_cast<std::ptrdiff_t>(s.to));
  Loads_Ahead_Span = Item_Id_Span{*low, *high};
  Tenkai_Item_Seq = s.first;
  Part_Serial = s.first + serial_gap;
  Nest_Folder = s.folder.string();

  Slice_Result r;
  r.kind = Slice_Result::Kind::Ok;
  std::vector<Item_End> ends;
  const Handover_Writes_Held held;
  Handover_Counter_Sink = &r.places;
  Handover_Runs_Sink = &r.runs;
  try {
    TenkaiFile_Open("OPEN");
    for (std::size_t i = s.from; i < s.to; ++i) {
      const double seq_before = Tenkai_Item_Seq, serial_before = Part_Serial;
      std::array<std::size_t, Handover_File_Count> had{};
      for (std::size_t k = 0; k < Handover_File_Count; ++k) had[k] = r.places[k].size();
      const int appended = step(ids[i]);
      r.parts += appended;
      Handover_Counter_Places added;
      for (std::size_t k = 0; k < Handover_File_Count; ++k)
        added[k].assign(r.places[k].begin() + static_cast<std::ptrdiff_t>(had[k]), r.places[k].end());
      if (!Numbers_Followed(added, static_cast<std::size_t>(std::max(appended, 0)), seq_before, Tenkai_Item_Seq,
                            serial_before, Part_Serial)) {
        r = {};
        r.kind = Slice_Result::Kind::Whole;
        r.text = "item " + Number_Text(ids[i]) + " numbers its parts in a way the slices cannot follow";
        break;
      }
      r.counted += Tenkai_Item_Seq - seq_before;
      if (!numbers_true) {
        Item_End e;
        e.end = Appended_Lengths();
        for (std::size_t k = 0; k < Handover_File_Count; ++k) e.places[k] = r.places[k].size();
        e.counted = Tenkai_Item_Seq - seq_before;
        e.parts = appended;
        ends.push_back(e);
      }
    }
    // The held writes go to the files on closing: what they write is counted among the runs.
    TenkaiFile_Open("CLOSE");
    Handover_Counter_Sink = nullptr;
    Handover_Runs_Sink = nullptr;
    if (how.slice_notes && r.kind == Slice_Result::Kind::Ok) vb::Write_File_Whole(s.folder / "notes", how.slice_notes());
    // The result is there before the slice learns its true numbers: most slices have nothing to do again.
    Write_Result(s.folder, r);
    Tell(channel, Slice_Ready);
    if (r.kind != Slice_Result::Kind::Ok || numbers_true) return;
    double true_first = 0;
    if (::recv(channel, &true_first, sizeof true_first, MSG_WAITALL) != static_cast<ssize_t>(sizeof true_first))
      return;  // nothing to do again, or the run ended without this slice
    const double raise = true_first - s.first;
    std::vector<std::pair<std::size_t, double>> again;  // item, its true first number
    double t = true_first;
    for (std::size_t n = 0; n < ends.size(); ++n) {
      if (ends[n].counted > 0 && Numbers_Tell(t, ends[n].counted)) again.emplace_back(s.from + n, t);
      t += ends[n].counted;
    }
    // From the last back, so that the places of those before stay where they are.
    for (auto it = again.rbegin(); it != again.rend(); ++it) {
      if (!Develop_Again(it->first, s, ids, it->second, serial_gap, raise, step, ends, r)) {
        r = {};
        r.kind = Slice_Result::Kind::Whole;
        r.text = "item " + Number_Text(ids[it->first]) + " numbers its parts otherwise with its true numbers";
        break;
      }
    }
  } catch (const No_User_Here::Asked&) {
  } catch (const std::exception& e) {
    // The top of the slice's process: whatever stopped its items goes back to the run as a failed slice,
    // with its words, and the run raises it as its own error: the run must hear why, not only that the
    // process ended.
    Handover_Counter_Sink = nullptr;
    Handover_Runs_Sink = nullptr;
    try {
      TenkaiFile_Open("CLOSE");
    } catch (const vb::FileError&) {
    }
    r = {};
    r.kind = Slice_Result::Kind::Fail;
    r.text = e.what();
  }
  // A question asked on the way decides, whatever the step made of it.
  if (no_user.asked) {
    r = {};
    r.kind = Slice_Result::Kind::Whole;
    r.text = "an item asks the user";
  }
  Write_Result(s.folder, r);
  Tell(channel, Slice_Ready);
}

// Starts the slice's copy on its items, counting from s.first; `earlier` are the slices started before.
void Start_Slice(Slice& s, const std::vector<double>& ids, double serial_gap, const Handover_Item_Step& step,
                 const Handover_Slicing& how, bool numbers_true, const std::vector<Slice>& earlier,
                 Start_Line& start) {
  std::filesystem::create_directory(s.folder);
  int ends[2] = {-1, -1};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw vb::FileError(std::string("Cannot start the job's slices (") + std::strerror(errno) + ")", s.folder);
  const bool user_there = vb::CurrentDialogHost() != nullptr;
  try {
    s.pid = vb::Fork_Awaited([&] {
      // Only this process's end is kept: a slice after it then sees the run end when this process drops it.
      ::close(ends[0]);
      for (const Slice& e : earlier)
        if (e.channel >= 0) ::close(e.channel);
      if (!start.Wait()) return 0;  // the run ended before the slices began
      Develop_Slice(s, ids, serial_gap, step, how, user_there, numbers_true, ends[1]);
      return 0;
    });
  } catch (...) {
    ::close(ends[0]);
    ::close(ends[1]);
    throw;
  }
  ::close(ends[1]);
  s.channel = ends[0];
}

// Waits until the slice's copy has written its result and reads it. A slice whose true numbers, from
// `true_first` on, take a value the lists' storing tells apart gets them and puts its items right; the
// others are let go. A copy that ends without telling is waited for: its exit status then says why.
void Collect_Slice(Slice& s, double true_first) {
  char told = 0;
  while (::recv(s.channel, &told, 1, 0) < 0 && errno == EINTR) {
  }
  if (told == Slice_Ready) s.result = Read_Result(s.folder);
  if (told == Slice_Ready && s.result.kind == Slice_Result::Kind::Ok && s.first != true_first &&
      Numbers_Tell(true_first, s.result.counted)) {
    ::send(s.channel, &true_first, sizeof true_first, MSG_NOSIGNAL);
    told = 0;
    while (::recv(s.channel, &told, 1, 0) < 0 && errno == EINTR) {
    }
    if (told == Slice_Ready) s.result = Read_Result(s.folder);
  }
  ::close(s.channel);
  s.channel = -1;
  if (told != Slice_Ready) {
    const int pid = s.pid;
    s.pid = 0;
    s.status = vb::Wait_Ended(pid);
    s.result = {};
  }
}

// Every slice copy still running is waited for when the run ends, however it ends: none outlives it.
struct Slices_Ended {
  std::vector<Slice>& slices;
  ~Slices_Ended() {
    // A copy waiting for its number ends when its channel is dropped.
    for (Slice& s : slices) {
      if (s.channel >= 0) ::close(s.channel);
      s.channel = -1;
    }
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

// A slice whose numbers cannot be followed, or whose items ask the user: the job is developed in this
// process instead.
struct Develop_Whole {};

// The databases the slices read, held at one reading lock by this process until they have all ended:
// no other program can change them meanwhile, and each copy reads through a connection of its own.
class Reading_Locks {
 public:
  Reading_Locks() {
    for (db::Connection* con : {&Data_Con, &Tenkai_Con}) {
      if (!con->IsOpen()) continue;
      held_.push_back(std::make_unique<db::Transaction>(*con));
      con->Scalar("SELECT COUNT(*) FROM sqlite_master");
    }
  }

 private:
  std::vector<std::unique_ptr<db::Transaction>> held_;
};

// A connection in the middle of a transaction holds changes only it sees: its readers must be here.
bool Databases_Settled() {
  for (const db::Connection* con : {&Data_Con, &Tenkai_Con})
    if (con->IsOpen() && con->TransactionLevel() > 0) return false;
  return true;
}

}  // namespace

int Handover_Slice_Count(std::size_t items, int asked) {
  if (asked >= 1) return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(asked), std::max<std::size_t>(items, 1)));
  const auto cores = static_cast<std::size_t>(std::max(1u, std::thread::hardware_concurrency()));
  return static_cast<int>(std::max<std::size_t>(1, std::min(cores, items / Min_Slice_Items)));
}

int64_t Handover_Develop_Items(const std::vector<double>& ids, const Handover_Item_Step& step,
                               const Handover_Slicing& how) {
  const int count = Handover_Slice_Count(ids.size(), how.slices);
  if (count <= 1 || !Databases_Settled()) return Develop_Here(ids, step);

  const double seq = Tenkai_Item_Seq, serial_gap = Part_Serial - Tenkai_Item_Seq;
  double counted = 0;
  int64_t parts = 0;
  std::vector<std::string> notes;
  try {
    const Folder_Removal removal{Slices_Folder(ids.size())};
    const Reading_Locks locks;
    std::vector<Slice> slices(static_cast<std::size_t>(count));
    const Slices_Ended ended{slices};
    const std::vector<std::size_t> ends = Slice_Ends(slices.size(), ids.size());
    Start_Line start;
    for (std::size_t k = 0; k < slices.size(); ++k) {
      Slice& s = slices[k];
      s.from = k == 0 ? 0 : slices[k - 1].to;
      s.to = ends[k];
      // The first slice counts from the job's own numbers; the others from numbers no list code can be.
      s.first = k == 0 ? seq : Slice_Numbers_Base;
      s.folder = removal.folder / std::to_string(k);
      Start_Slice(s, ids, serial_gap, step, how, k == 0, slices, start);
    }
    start.Go(slices.size());
    // Joined in item order as they end, while the later ones still develop.
    Joined_Files joined;
    double first = seq;
    for (std::size_t k = 0; k < slices.size(); ++k) {
      Slice& s = slices[k];
      Collect_Slice(s, first);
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
      if (how.take_notes) notes.push_back(vb::ReadFileBytes(s.folder / "notes"));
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
  for (const std::string& n : notes) how.take_notes(n);
  return parts;
}

}  // namespace mrx6
