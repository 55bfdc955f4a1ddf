#include "platform/files/error_log.h"

#include <ctime>
#include <fstream>
#include <string>

#include "platform/files/paths.h"

namespace vb {

std::filesystem::path Error_Log_Path(std::string_view program) {
  return HomeFolder() / (std::string(program) + "_Log.txt");
}

void Error_Log_Write(std::string_view program, std::string_view text) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
  std::string line = std::string(stamp) + " " + std::string(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::ofstream out(Error_Log_Path(program), std::ios::app | std::ios::binary);
  out << line << '\n';
}

}  // namespace vb
