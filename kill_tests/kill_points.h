// Work run in a child process that is killed with SIGKILL at a chosen point of its writing: the child is
// traced, and just before its n-th system call that changes a file (a write, a copy, a rename, a delete,
// a truncation, a file opened for writing) it is killed, as a power cut or a kill -9 would stop it. The
// points are counted the same way on every run, so point n is the same place each time.
#pragma once
#include <functional>

namespace helmcam::kill {

struct Killed_Run {
  // The work ran to its end (no n-th point came).
  bool Finished = false;
  // File-changing calls made (those before the kill).
  int Calls = 0;
};

// Runs `work` in a child process; kill_at <= 0 never kills. The child ends with _exit, so nothing of the
// parent's (open databases, test state) is flushed or closed twice.
Killed_Run Run_Killed_At(int kill_at, const std::function<void()>& work);

}  // namespace helmcam::kill
