// Makes the databases a new home starts with, by MRX6's own creation code, into the folder named on the
// command line, with their record (mrx6/common/starting_databases.h). The build runs it, and the files
// ship beside MRX6. The folder is made whole under a name beside it and then put in its place, so that
// a run cut short leaves no set of files that looks complete.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "mrx6/common/starting_databases.h"
#include "platform/text/error.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const fs::path folder = fs::path(argv[1]).lexically_normal();
  const fs::path building = folder.parent_path() / (folder.filename().string() + ".new");
  try {
    fs::remove_all(building);
    mrx6::Starting_Databases_Write(building);
    fs::remove_all(folder);
    fs::rename(building, folder);
  } catch (const helmcam::Error& e) {
    std::fprintf(stderr, "starting_databases: %s\n", e.what());
    return 1;
  } catch (const fs::filesystem_error& e) {
    std::fprintf(stderr, "starting_databases: %s\n", e.what());
    return 1;
  }
  return 0;
}
