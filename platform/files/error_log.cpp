#include "platform/files/error_log.h"

#include <ctime>
#include <string>

#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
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
  try {
    Append_File_Flushed(Error_Log_Path(program), line + '\n');
  } catch (const FileError&) {
    // The log only helps find a fault later; a log that cannot be written stops nothing.
  }
}

}  // namespace vb
