// The suite's programs a screen test's MRX6 started: found among the test process's children by the
// program they run, their command lines read back, and ended when the test is done. Header only, for the
// screen test executables.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mrx6::testing {

inline std::string Proc_File(pid_t pid, const char* name) {
  std::ifstream in(std::filesystem::path("/proc") / std::to_string(pid) / name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The children of this process that run `program`.
inline std::vector<pid_t> Children_Running(const std::filesystem::path& program) {
  std::vector<pid_t> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stoi(name));
    std::istringstream stat(Proc_File(pid, "stat"));
    std::string id, comm, state;
    pid_t parent = 0;
    // The command name is in brackets and holds no blank for our programs.
    stat >> id >> comm >> state >> parent;
    if (parent != getpid()) continue;
    if (std::filesystem::read_symlink(entry.path() / "exe", ec) != program) continue;
    found.push_back(pid);
  }
  return found;
}

// The command line a process was started with, one argument an item.
inline std::vector<std::string> Arguments(pid_t pid) {
  std::vector<std::string> args;
  std::string arg;
  for (char c : Proc_File(pid, "cmdline")) {
    if (c == '\0') {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += c;
    }
  }
  return args;
}

// Asks a started program to close, then ends it if it does not within five seconds; either way it is
// reaped, so no ended program lingers.
inline void End_Child(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) usleep(50000);
  if (waitpid(pid, nullptr, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

}  // namespace mrx6::testing
