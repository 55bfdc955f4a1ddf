/*
 * Starts outside programs with posix_spawn, makes forked copies of this process, and keeps a file
 * lock that one exclusive holder or several shared ones can have. A start goes through Launch,
 * which either waits for the exit status or hands the process id to a detached reaping thread, or
 * through RunAndRead, which also captures standard output. Each child is to be collected by one
 * waiter, because the system gives out its end status once. The lock methods share one descriptor
 * and its file name, and Release precedes every new attempt to take a lock.
 */
#include "platform/process/launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"

extern char** environ;

namespace vb {
namespace {

// A program started without waiting is reaped the moment it ends, by a thread that waits for it alone:
// one reaped only at a later start lingered as a zombie meanwhile (a Ruza replaced by the next one).
void Reap_When_Ended(pid_t pid) {
  // The id is captured by value because the thread outlives this call. It waits for this one id,
  // not for any child, so it cannot take the status that Wait_Ended or RunAndRead is waiting for.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

namespace {

// Starts `program` with `args`, in `working_folder` when one is given: its process id.
pid_t Spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& working_folder) {
  const std::string path = program.string();
  if (path.empty()) throw LaunchError("Cannot start a program without a name", path);

  // argv holds bare pointers into path and args, so both must stay alive and unchanged until the
  // spawn call has returned; the closing nullptr ends the list.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // The folder change is a spawn action of the child, so the caller's own folder never moves.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child changes folder before it loads the program, so a missing folder comes back as a
  // failed start in rc, and a relative program path with a slash is resolved from the new folder.
  if (!working_folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());
  pid_t pid = 0;
  // A name without a folder is looked up on PATH, as the system's own start did.
  const int rc = path.find('/') == std::string::npos
                     ? posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), environ)
                     : posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number instead of setting errno, hence strerror(rc).
  if (rc != 0) throw LaunchError("Cannot start " + path + ": " + std::strerror(rc), path);
  return pid;
}

}  // namespace

int Launch(const std::filesystem::path& program, const std::vector<std::string>& args,
           const LaunchOptions& options) {
  const pid_t pid = Spawn(program, args, options.working_folder);
  if (options.wait) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) {
        const std::string path = program.string();
        throw LaunchError("Lost the started program " + path + ": " + std::strerror(errno), path);
      }
    }
    // A program ended by a signal has no exit status of its own; it is reported as a shell does,
    // so signal 9 gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // From here the id belongs to the reaping thread: it must not be passed to Wait_Ended, which
  // would compete with that thread for the status.
  Reap_When_Ended(pid);
  return pid;
}

int Fork_Awaited(const std::function<int()>& work) {
  const pid_t pid = ::fork();
  if (pid < 0) throw LaunchError(std::string("Cannot start a copy of this program: ") + std::strerror(errno), "fork");
  if (pid > 0) return pid;
  // Stays 1 unless work returns, which makes 1 the status of a copy whose work threw.
  int status = 1;
  try {
    status = work();
  } catch (...) {
    // The copy ends here whatever stopped its work: an exception out of it would run on in the caller's
    // frames, a second program in the first one's place.
  }
  ::_exit(status);
}

int Wait_Ended(int pid) {
  int status = 0;
  // Only a signal's interruption is retried. A process already collected fails here with ECHILD,
  // so a second wait for the same id throws.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      const std::string what = "process " + std::to_string(pid);
      throw LaunchError("Lost the started program " + what + ": " + std::strerror(errno), what);
    }
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

RunOutput RunAndRead(const std::filesystem::path& program, const std::vector<std::string>& args) {
  return RunAndRead(program, args, std::filesystem::path());
}

RunOutput RunAndRead(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& output_file) {
  const std::string path = program.string();
  if (path.empty()) throw LaunchError("Cannot start a program without a name", path);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // LC_ALL overrides LANG and every other LC_ variable, so those others can be passed on as they
  // are. The inherited LC_ALL is left out so that the name does not appear twice.
  std::vector<std::string> env_text{"LC_ALL=C"};
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "LC_ALL=", 7) != 0 && std::strncmp(*e, "LANG=", 5) != 0) env_text.emplace_back(*e);
  }
  // Pointers are taken only once env_text is complete, since a vector that grows moves its strings
  // and would leave them dangling.
  std::vector<char*> env;
  env.reserve(env_text.size() + 1);
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);

  int pipe_fd[2];
  if (pipe2(pipe_fd, O_CLOEXEC) != 0) throw LaunchError("Cannot start " + path + ": " + std::strerror(errno), path);
  int file_fd = -1;
  // The output goes into the temporary beside the file and takes the file's name once the program ended.
  const std::filesystem::path output_temporary = output_file.empty() ? output_file : Temporary_Beside(output_file);
  if (!output_file.empty()) {
    file_fd = open(output_temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file_fd < 0) {
      const int err = errno;
      close(pipe_fd[0]);
      close(pipe_fd[1]);
      throw LaunchError("Cannot write " + output_file.string() + ": " + std::strerror(err), path);
    }
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicate on standard output loses the close-on-exec flag, while the original descriptors
  // keep it and vanish when the program loads.
  posix_spawn_file_actions_adddup2(&actions, file_fd >= 0 ? file_fd : pipe_fd[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = path.find('/') == std::string::npos
                     ? posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), env.data())
                     : posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must go before the read loop, or the loop would never see the end of
  // the output. With an output file no one else writes to the pipe, so the loop ends at once and
  // the output stays empty.
  close(pipe_fd[1]);
  if (file_fd >= 0) close(file_fd);
  if (rc != 0) {
    close(pipe_fd[0]);
    if (!output_file.empty()) unlink(output_temporary.c_str());
    throw LaunchError("Cannot start " + path + ": " + std::strerror(rc), path);
  }
  RunOutput out;
  char buf[4096];
  for (;;) {
    // The pipe is drained before the wait: a program that fills it would block on writing while
    // this process waited for its end.
    const ssize_t n = read(pipe_fd[0], buf, sizeof buf);
    if (n > 0) {
      out.output.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipe_fd[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw LaunchError("Lost the started program " + path + ": " + std::strerror(errno), path);
  }
  out.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // The exit status is not consulted: a program that ends with 4 still has its output put in
  // place, and the caller decides by exit_status.
  if (!output_file.empty()) {
    try {
      Swap_Into_Place(output_temporary, output_file);
    } catch (const FileError& e) {
      throw LaunchError("Cannot write " + output_file.string() + ": " + e.what(), path);
    }
  }
  return out;
}

InstanceLock::~InstanceLock() { Release(); }

int InstanceLock::Open(const std::filesystem::path& lock_file) {
  // Opened without O_TRUNC, because the lock is not yet held and the file may name a current
  // holder. O_CLOEXEC keeps started programs from inheriting the descriptor and holding the lock
  // on.
  const int fd = open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw RuntimeError("Cannot open the lock file " + lock_file.string() + ": " + std::strerror(errno));
  return fd;
}

bool InstanceLock::Acquire(const std::filesystem::path& lock_file) {
  // Whatever this object held is let go first, even on the same file, so after false or an
  // exception it holds nothing.
  Release();
  const int fd = Open(lock_file);
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is saved because close may change it.
    const int err = errno;
    close(fd);
    if (err == EWOULDBLOCK) return false;
    throw RuntimeError("Cannot lock " + lock_file.string() + ": " + std::strerror(err));
  }
  Took(fd, lock_file);
  return true;
}

bool InstanceLock::AcquireShared(const std::filesystem::path& lock_file) {
  Release();
  const int fd = open(lock_file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw RuntimeError("Cannot open the lock file " + lock_file.string() + ": " + std::strerror(errno));
  if (flock(fd, LOCK_SH | LOCK_NB) != 0) {
    const int err = errno;
    close(fd);
    if (err == EWOULDBLOCK) return false;
    throw RuntimeError("Cannot lock " + lock_file.string() + ": " + std::strerror(err));
  }
  // Took is bypassed here: the descriptor is read-only, and several readers could not all be named
  // in the file.
  fd_ = fd;
  file_ = lock_file;
  return true;
}

void InstanceLock::AcquireWaiting(const std::filesystem::path& lock_file) {
  // A second descriptor of this process would wait for this very lock for ever.
  if (Held() && file_ == lock_file) return;
  Release();
  const int fd = Open(lock_file);
  while (flock(fd, LOCK_EX) != 0) {
    const int err = errno;
    if (err == EINTR) continue;
    close(fd);
    throw RuntimeError("Cannot lock " + lock_file.string() + ": " + std::strerror(err));
  }
  Took(fd, lock_file);
}

bool InstanceLock::AcquireWaiting(const std::filesystem::path& lock_file, std::chrono::milliseconds timeout) {
  if (Held() && file_ == lock_file) return true;
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The deadline is checked after a try, so a zero timeout still makes one attempt. With 150 ms,
    // tries come about every 20 ms and the first one failing at or past 150 gives up. The first
    // try also drops a lock held on another file.
    if (Acquire(lock_file)) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Call this only with the exclusive lock already taken on fd; the object owns the descriptor from
// here on.
void InstanceLock::Took(int fd, const std::filesystem::path& lock_file) {
  fd_ = fd;
  file_ = lock_file;
  // The file names its holder; a failure to write it only leaves a later copy unable to end this one.
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t n = pwrite(fd, pid.data(), pid.size(), 0);
  }
}

int InstanceLock::HolderPid(const std::filesystem::path& lock_file) {
  const int fd = open(lock_file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[32] = {};
  const ssize_t n = pread(fd, text, sizeof text - 1, 0);
  close(fd);
  if (n <= 0) return 0;
  int pid = 0;
  // Reading stops at the first character that is no digit: "4711\n" builds 4, 47, 471, 4711 and
  // ends at the newline. Text that starts otherwise gives 0.
  for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
    pid = pid * 10 + (text[i] - '0');
    // Checked after each digit, this keeps the next step at 999999999 at most, which an int holds.
    if (pid > 99999999) return 0;
  }
  return pid;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  close(fd_);  // closing the only descriptor ends the lock
  fd_ = -1;
  file_.clear();
}

}  // namespace vb
