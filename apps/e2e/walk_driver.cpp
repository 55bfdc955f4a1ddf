// Loaded into each program of the suite (LD_PRELOAD) when the shop walk starts them: once the program's
// own start-up has made its QApplication, the walk's script for that program begins on a thread of its
// own and works the program through its windows. Without SHOP_WALK_OUT it does nothing.
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <string>
#include <thread>

#include "apps/e2e/walk_hands.h"
#include "apps/e2e/walk_scripts.h"

namespace {

std::string Program_Name() {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "";
  self[n] = '\0';
  const std::string path(self);
  return path.substr(path.rfind('/') + 1);
}

void Begin_Walk() {
  if (walk::Out_Dir().empty()) return;
  const std::string program = Program_Name();
  void (*script)(walk::Hands&) = nullptr;
  const char* which = std::getenv("SHOP_WALK_SCRIPT");
  const bool english = which && std::string(which) == "en";
  const bool ending = which && std::string(which) == "end";
  if (program == "mrx6") script = english ? walk::Walk_Mrx6_En : walk::Walk_Mrx6;
  if (program == "ruza") script = walk::Walk_Ruza;
  if (program == "glimmark") script = walk::Walk_Glimmark;
  if (ending) script = walk::Walk_End;
  if (!script) return;
  walk::Log(program, "start", program, std::to_string(getpid()));
  // The program's application object waits, as it goes, for the script to write its end.
  qAddPostRoutine(walk::Program_Closing);
  std::thread([program, script] {
    walk::Hands hands(program);
    try {
      script(hands);
    } catch (const walk::Program_Closed&) {
      // The program closed under the script: the step it closed in is written, and the walk ends here.
    } catch (const std::exception& e) {
      // The top of the script's thread: a fault that left it would end the program unlogged.
      walk::Log(program, "fail", "script", e.what());
    }
    walk::Log(program, "done", program, std::to_string(hands.Failures()));
    walk::Script_Ended();
  }).detach();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Begin_Walk)
