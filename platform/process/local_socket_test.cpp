#include "platform/process/local_socket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/files/test_folder.h"
#include "platform/process/launch.h"

namespace {

using namespace std::chrono_literals;

// Texts arrive whole and in order; a name nobody listens under refuses; a second listener under a taken
// name is refused, and once the first closes the name is free again (no file stays behind).
TEST(LocalSocket, MessagesReachTheOneListenerOfAName) {
  const auto name = vb::testing::FreshTestFolder() / "ruza.lock";
  EXPECT_FALSE(vb::SendLocalMessage(name, "close"));

  vb::LocalListener first, second;
  ASSERT_TRUE(first.Listen(name));
  EXPECT_FALSE(second.Listen(name));
  EXPECT_TRUE(first.Receive().empty());

  const std::string long_text(5000, 'x');
  // The sender waits for the listener to take its text, so it runs beside the receiving side.
  auto sent = std::async(std::launch::async, [&] {
    return vb::SendLocalMessage(name, "close") && vb::SendLocalMessage(name, "再起動 /Reboot") &&
           vb::SendLocalMessage(name, long_text);
  });
  std::vector<std::string> got;
  for (int i = 0; i < 50 && got.size() < 3; ++i) {
    for (std::string& m : first.Receive(100ms)) got.push_back(std::move(m));
  }
  EXPECT_TRUE(sent.get());
  EXPECT_EQ(got, (std::vector<std::string>{"close", "再起動 /Reboot", long_text}));

  first.Close();
  EXPECT_FALSE(vb::SendLocalMessage(name, "close"));
  EXPECT_TRUE(second.Listen(name));
  EXPECT_TRUE(std::filesystem::is_empty(name.parent_path()));
}

// A listener that does not take its messages (a copy that hangs) keeps a sender with a time limit no
// longer than the limit; the message still waits for it and arrives once it looks.
TEST(LocalSocket, ASendWithATimeLimitGivesUpOnAListenerThatDoesNotTakeIt) {
  const auto name = vb::testing::FreshTestFolder() / "viewer.lock";
  vb::LocalListener listener;
  ASSERT_TRUE(listener.Listen(name));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(vb::SendLocalMessage(name, "close", 200ms));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, 150ms);
  EXPECT_LT(took, 2s);
  std::vector<std::string> got;
  for (int i = 0; i < 20 && got.empty(); ++i) got = listener.Receive(50ms);
  EXPECT_EQ(got, (std::vector<std::string>{"close"}));
}

// Names longer than a socket address holds still tell two folders apart.
TEST(LocalSocket, LongNamesStayDistinct) {
  const auto dir = vb::testing::FreshTestFolder();
  const auto a = dir / std::string(150, 'a') / "ruza.lock";
  const auto b = dir / std::string(150, 'b') / "ruza.lock";
  vb::LocalListener la, lb;
  ASSERT_TRUE(la.Listen(a));
  ASSERT_TRUE(lb.Listen(b));
  auto sent = std::async(std::launch::async, [&] { return vb::SendLocalMessage(b, "to b"); });
  std::vector<std::string> got;
  for (int i = 0; i < 50 && got.empty(); ++i) got = lb.Receive(100ms);
  EXPECT_TRUE(sent.get());
  EXPECT_EQ(got, std::vector<std::string>{"to b"});
  EXPECT_TRUE(la.Receive().empty());
}

// Waiting for the lock returns only once the holder lets go, and then holds it; asking again for a
// lock already held returns at once.
TEST(InstanceLock, WaitingTakesTheLockWhenTheHolderLetsGo) {
  const auto file = vb::testing::FreshTestFolder() / "ruza.lock";
  vb::InstanceLock holder;
  ASSERT_TRUE(holder.Acquire(file));
  vb::InstanceLock waiter;
  auto waited = std::async(std::launch::async, [&] {
    waiter.AcquireWaiting(file);
    return true;
  });
  EXPECT_EQ(waited.wait_for(200ms), std::future_status::timeout);
  holder.Release();
  ASSERT_EQ(waited.wait_for(5s), std::future_status::ready);
  EXPECT_TRUE(waiter.Held());
  waiter.AcquireWaiting(file);
  EXPECT_TRUE(waiter.Held());
  EXPECT_FALSE(holder.Acquire(file));
}

}  // namespace
