/*
 * Nothing is cached: each call looks at the environment and, failing that, reads the file again.
 */
#include "platform/db/password_setting.h"

#include <cstdlib>
#include <filesystem>

#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace db {

std::string PasswordSetting() {
  if (const char* env = std::getenv("HELMCAM_DB_PASSWORD"); env != nullptr && *env != '\0') return env;
  const std::filesystem::path file = vb::HomeFolder() / "db_password";
  if (!vb::File_Exists(file)) return {};
  std::string text = vb::ReadTextFile(file);
  // Cutting at the first CR or LF handles both line endings; without either, the whole text
  // counts.
  const auto end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.resize(end);
  return text;
}

}  // namespace db
