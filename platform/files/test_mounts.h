// Folders that the system itself refuses to write, for the tests of what a program does then: a small
// disk (a tmpfs of a few pages mounted on the folder, which fills up as a real disk does; where no tmpfs
// can be mounted, a limit on the size of the files this process writes, which the system enforces the
// same way for root), and a read-only folder (its write permission taken away, or, for root, whom
// permissions do not stop, a read-only bind mount of the folder on itself, else the immutable flag on the
// folder and its files). Each gives the folder back as it found it when it ends. Where the machine allows
// none of these, Ready() is false and the test skips. Header only, for tests.
#pragma once
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <vector>

#include <cstdint>
#include <filesystem>
#include <string>

namespace vb::testing {

// No file this process writes may grow beyond `bytes` while this lives: a write past it fails (EFBIG)
// as one on a full disk does. The signal the system sends with it is ignored meanwhile.
class File_Size_Limit {
 public:
  explicit File_Size_Limit(std::uintmax_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ready_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~File_Size_Limit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_signal_);
  }
  File_Size_Limit(const File_Size_Limit&) = delete;
  File_Size_Limit& operator=(const File_Size_Limit&) = delete;
  bool Ready() const { return ready_; }

 private:
  rlimit saved_{};
  void (*old_signal_)(int) = SIG_DFL;
  bool ready_ = false;
};

// A tmpfs of `bytes` (rounded up to whole pages) mounted on `folder`, which is made when missing; what
// the folder held is hidden until the disk goes. Mounted() is false where no tmpfs can be mounted.
class Small_Disk {
 public:
  Small_Disk(const std::filesystem::path& folder, std::uintmax_t bytes) : folder_(folder) {
    std::filesystem::create_directories(folder_);
    const std::string size = "size=" + std::to_string(bytes);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, size.c_str()) == 0;
  }
  ~Small_Disk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  Small_Disk(const Small_Disk&) = delete;
  Small_Disk& operator=(const Small_Disk&) = delete;
  bool Mounted() const { return mounted_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

// `folder` and the files in it made read only for this process: by their modes for a user, by a
// read-only bind mount for root.
class Read_Only_Folder {
 public:
  explicit Read_Only_Folder(const std::filesystem::path& folder) : folder_(folder) {
    if (::geteuid() != 0) {
      for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.is_regular_file()) ::chmod(entry.path().c_str(), 0444);
      ready_ = ::chmod(folder_.c_str(), 0555) == 0;
      moded_ = true;
      return;
    }
    if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0) {
      mounted_ = true;
      ready_ = ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
      return;
    }
    std::vector<std::filesystem::path> paths{folder_};
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (entry.is_regular_file()) paths.push_back(entry.path());
    ready_ = true;
    for (const auto& p : paths) {
      if (!Immutable(p, true)) {
        ready_ = false;
        break;
      }
      immutable_.push_back(p);
    }
  }
  ~Read_Only_Folder() {
    for (const auto& p : immutable_) Immutable(p, false);
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    if (moded_) {
      ::chmod(folder_.c_str(), 0755);
      for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.is_regular_file()) ::chmod(entry.path().c_str(), 0644);
    }
  }
  Read_Only_Folder(const Read_Only_Folder&) = delete;
  Read_Only_Folder& operator=(const Read_Only_Folder&) = delete;
  bool Ready() const { return ready_; }

 private:
  static bool Immutable(const std::filesystem::path& p, bool on) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
  }
  std::filesystem::path folder_;
  bool ready_ = false;
  bool mounted_ = false;
  bool moded_ = false;
  std::vector<std::filesystem::path> immutable_;
};

}  // namespace vb::testing
