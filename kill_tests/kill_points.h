// Work run in a child process that is killed with SIGKILL at a chosen point of its writing: the child is
// traced, with every thread it starts and every process it forks, and just before the n-th system call of
// any of them that changes a file (a write, a copy, a rename, a delete, a truncation, a file opened for
// writing) all of them are killed, as a power cut or a kill -9 would stop them. The points are counted in
// the order the calls reach the system: for work on one thread point n is the same place each time; where
// threads or processes write side by side, the n-th call may fall in another of them from run to run, and
// each run still stops the whole work there.
#pragma once
#include <functional>

namespace helmcam::kill {

struct Killed_Run {
  // The work ran to its end (no n-th point came).
  bool Finished = false;
  // File-changing calls made (those before the kill), by every thread and process of the work.
  int Calls = 0;
  // Threads and processes of the work that were traced, the child itself among them.
  int Traced = 0;
};

// Runs `work` in a child process; kill_at <= 0 never kills. The child ends with _exit, so nothing of the
// parent's (open databases, test state) is flushed or closed twice; processes it left running at its end
// are killed.
Killed_Run Run_Killed_At(int kill_at, const std::function<void()>& work);

}  // namespace helmcam::kill
