#include "platform/process/local_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "platform/text/error.h"

namespace vb {
namespace {

// The abstract address of a name: a leading NUL, then the path; a path longer than the address holds
// keeps its tail behind a hash of the whole, so two long names still differ.
socklen_t AddressOf(const std::filesystem::path& name, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  std::string text = "helmcam:" + name.lexically_normal().string();
  const std::size_t room = sizeof addr.sun_path - 1;
  if (text.size() > room) {
    const std::string hash = std::to_string(std::hash<std::string>{}(text)) + ":";
    text = hash + text.substr(text.size() - (room - hash.size()));
  }
  std::memcpy(addr.sun_path + 1, text.data(), text.size());
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + text.size());
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[512];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  return text;
}

}  // namespace

LocalListener::~LocalListener() { Close(); }

bool LocalListener::Listen(const std::filesystem::path& name) {
  Close();
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw RuntimeError(std::string("Cannot make a local socket: ") + std::strerror(errno));
  sockaddr_un addr;
  const socklen_t len = AddressOf(name, addr);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), len) != 0) {
    const int err = errno;
    close(fd);
    if (err == EADDRINUSE) return false;
    throw RuntimeError("Cannot listen under " + name.string() + ": " + std::strerror(err));
  }
  if (listen(fd, 8) != 0) {
    const int err = errno;
    close(fd);
    throw RuntimeError("Cannot listen under " + name.string() + ": " + std::strerror(err));
  }
  fd_ = fd;
  return true;
}

void LocalListener::Close() {
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
}

std::vector<std::string> LocalListener::Receive(std::chrono::milliseconds wait) {
  std::vector<std::string> messages;
  if (fd_ < 0) return messages;
  int timeout = static_cast<int>(wait.count());
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    const int r = poll(&p, 1, timeout);
    if (r < 0 && errno == EINTR) return messages;  // a signal: the caller looks at its flags first
    if (r <= 0) return messages;
    const int conn = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conn < 0) return messages;
    // A sender that never finishes its text is given up after a second rather than stalling the program.
    const timeval limit{1, 0};
    setsockopt(conn, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    // The sender writes its text and shuts its side; the reply (one byte) tells it the text is taken.
    messages.push_back(ReadAll(conn));
    // A sender that gave up waiting is gone: the reply must not end this program by SIGPIPE.
    const char ok = 1;
    (void)!send(conn, &ok, 1, MSG_NOSIGNAL);
    close(conn);
    timeout = 0;  // take what else is waiting, without waiting again
  }
}

bool SendLocalMessage(const std::filesystem::path& name, std::string_view message, std::chrono::milliseconds wait) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw RuntimeError(std::string("Cannot make a local socket: ") + std::strerror(errno));
  if (wait.count() > 0) {
    timeval limit{};
    limit.tv_sec = static_cast<time_t>(wait.count() / 1000);
    limit.tv_usec = static_cast<suseconds_t>((wait.count() % 1000) * 1000);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  }
  sockaddr_un addr;
  const socklen_t len = AddressOf(name, addr);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), len) != 0) {
    close(fd);
    return false;
  }
  std::size_t done = 0;
  while (done < message.size()) {
    const ssize_t n = send(fd, message.data() + done, message.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  shutdown(fd, SHUT_WR);
  char ok = 0;
  ssize_t n;
  do {
    n = read(fd, &ok, 1);
  } while (n < 0 && errno == EINTR);
  close(fd);
  return n == 1 && ok == 1;
}

}  // namespace vb
