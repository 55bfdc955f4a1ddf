// Short messages from one process of a program to another running copy of it, on the same machine: a
// local (Unix-domain) socket known by a name, as a window message reached a running program's window.
//
//   vb::LocalListener listener;
//   listener.Listen(home / "ruza.lock");             // the running copy
//   for (const std::string& m : listener.Receive(std::chrono::milliseconds(100))) ...
//   vb::SendLocalMessage(home / "ruza.lock", "close");  // a later copy: false when nobody listens
//
// The name is a path (usually the program's lock file) and only names the socket: the socket lives in
// the abstract namespace, so no file is created and none is left behind by a copy that crashed, and a
// path of any length will do.
#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// Listens under one name while it lives. Messages are texts without NUL; each connection carries one.
class LocalListener {
 public:
  LocalListener() = default;
  ~LocalListener();
  LocalListener(const LocalListener&) = delete;
  LocalListener& operator=(const LocalListener&) = delete;

  // Starts listening under `name`. False when another listener already has the name; a failure of the
  // system is a RuntimeError.
  bool Listen(const std::filesystem::path& name);
  void Close();
  bool Listening() const { return fd_ >= 0; }
  // The descriptor that becomes readable when a message waits (for an event loop to watch); -1 when
  // not listening.
  int Descriptor() const { return fd_; }

  // The messages that have arrived, in order, waiting up to `wait` for the first when none has yet.
  std::vector<std::string> Receive(std::chrono::milliseconds wait = std::chrono::milliseconds(0));

 private:
  int fd_ = -1;
};

// Delivers `message` to the listener of `name`. False when nobody listens under that name; the
// message has reached the listener's queue when this returns true. With a `wait` above zero, also false
// when the listener has not taken the message within it (a copy that hangs): the message may still
// reach it later.
bool SendLocalMessage(const std::filesystem::path& name, std::string_view message,
                      std::chrono::milliseconds wait = std::chrono::milliseconds(0));

}  // namespace vb
