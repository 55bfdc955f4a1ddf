// Starting outside programs (the nesting program, the 3D viewer, the maker's CAD program, the archiver)
// and the single-instance rule of a program.
//
// A program is started with an argument list, never a command string: no shell sees the arguments, so a
// file name holding blanks, quotes or ";" reaches the program as one argument, unchanged.
//
//   vb::Launch(vb::Suite_Program("ruza"), {"再起動"});   // throws vb::LaunchError when it cannot start
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/text/error.h"

namespace vb {

// A program that could not be started: missing, not executable, or the system refused. The text names
// the program and the reason.
class LaunchError : public RuntimeError {
 public:
  LaunchError(const std::string& what, std::string program) : RuntimeError(what), program_(std::move(program)) {}
  const std::string& Program() const { return program_; }

 private:
  std::string program_;
};

// How the started program's window should come up; the on-screen host may honour it, headless it is
// only passed on.
enum class WindowStyle { Normal, Maximized, Minimized };

struct LaunchOptions {
  // Folder the program starts in; empty: the caller's.
  std::filesystem::path working_folder;
  WindowStyle window = WindowStyle::Normal;
  // True: return only when the program has ended (its exit status is then the result).
  bool wait = false;
};

// Starts `program` with `args` (argv[1] on) and returns at once with its process id, or with its exit
// status when options.wait is set. A program given without a folder is looked up on PATH. The caller
// never waits for a program it does not ask to wait for; such a program is reaped as soon as it ends, so
// it never lingers as a zombie. A failure to start is a LaunchError.
int Launch(const std::filesystem::path& program, const std::vector<std::string>& args = {},
           const LaunchOptions& options = {});

// Runs `work` in a copy of this process (fork) and returns at once with the copy's process id; the
// caller collects its end with Wait_Ended. The copy has the caller's memory as it stood, and only the
// calling thread: work that needs anything the other threads serve, a window or a database connection
// the caller opened (see db::Reopen_All_Read_Only_In_Copy) must not use it as it is. The copy ends with
// work's result when work returns, with 1 when it throws; it never returns into the caller's code and
// runs no handler at its end (what work wrote into files it must have flushed itself). A failure to
// make the copy is a LaunchError.
int Fork_Awaited(const std::function<int()>& work);
// Waits until a process of Fork_Awaited has ended: its exit status, 128 + the signal when one ended it.
// An id that is no such program is a LaunchError.
int Wait_Ended(int pid);

// What a program printed, and how it ended.
struct RunOutput {
  int exit_status = 0;
  std::string output;  // its standard output
};
// Runs `program` with `args` to its end and collects its standard output (standard error is dropped).
// The program runs in the "C" locale, so tools that print fixed texts print them in English. A failure to
// start is a LaunchError.
RunOutput RunAndRead(const std::filesystem::path& program, const std::vector<std::string>& args = {});
// The same with the standard output written to `output_file` (made anew) instead of memory, for a tool
// whose output may be larger than is wise to hold; the result's output stays empty. A file that cannot be
// made is a LaunchError.
RunOutput RunAndRead(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& output_file);

// One running copy of a program per user: a lock (flock) on a file, held while this object lives. The
// lock ends with the process, so a crashed copy never blocks the next start. The holder writes its
// process id into the file, so a later copy can end one that hangs (HolderPid).
class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock on `lock_file` (created when missing). False when another holder has it; an error
  // opening the file is a RuntimeError naming it.
  bool Acquire(const std::filesystem::path& lock_file);
  // Waits, without a time limit, until no other holder has the lock, then takes it. A lock this object
  // already holds on the file is kept as it is.
  void AcquireWaiting(const std::filesystem::path& lock_file);
  // The same, waiting at most `timeout`: false when the lock is still held by another then.
  bool AcquireWaiting(const std::filesystem::path& lock_file, std::chrono::milliseconds timeout);
  // Takes a shared lock on an existing `lock_file`, opened for reading only: a reader of a folder it may
  // not write. Any number of readers hold it together; false while a holder has it alone (Acquire). The
  // file is neither made nor written; an error opening it is a RuntimeError naming it.
  bool AcquireShared(const std::filesystem::path& lock_file);
  void Release();
  bool Held() const { return fd_ >= 0; }

  // The process id the last holder of `lock_file` wrote there; 0 when there is none (no file, no
  // number). The holder may have ended since: check the lock before acting on it.
  static int HolderPid(const std::filesystem::path& lock_file);

 private:
  int Open(const std::filesystem::path& lock_file);
  void Took(int fd, const std::filesystem::path& lock_file);
  int fd_ = -1;
  std::filesystem::path file_;
};

}  // namespace vb
