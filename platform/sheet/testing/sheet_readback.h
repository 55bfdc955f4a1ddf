// Test support: a workbook read back by programs other than the layer under test. openpyxl reads what
// the file holds (values, formula texts, formats, merges, sizes, picture anchors); LibreOffice opens the
// file as a user's spreadsheet program would, computes its formulas and writes every sheet as CSV.
#pragma once
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/process/launch.h"

namespace sheet::testing {

inline std::filesystem::path Script() {
  const char* src = std::getenv("HELMCAM_SOURCE_DIR");
  return std::filesystem::path(src ? src : ".") / "platform/sheet/testing/read_xlsx.py";
}

// The Debian python, whose openpyxl the set-up installs (a python of the user's own may lack it).
inline const char* Python() { return "/usr/bin/python3"; }

inline void MakePng(const std::filesystem::path& file, int width, int height) {
  vb::RunAndRead(Python(), {Script().string(), "--png", file.string(), std::to_string(width), std::to_string(height)});
}

inline void MakeTemplate(const std::filesystem::path& file) {
  vb::RunAndRead(Python(), {Script().string(), "--template", file.string()});
}

// "key=value" lines of read_xlsx.py; an empty map when openpyxl could not read the file.
inline std::map<std::string, std::string> ReadBack(const std::filesystem::path& file) {
  const std::filesystem::path out = file.string() + ".readback.txt";
  std::filesystem::remove(out);
  vb::RunAndRead(Python(), {Script().string(), file.string(), out.string()});
  std::map<std::string, std::string> values;
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

// Runs LibreOffice headless with a profile of its own under `work`, so tests running side by side do
// not share one.
inline int LibreOffice(const std::filesystem::path& work, const std::vector<std::string>& args) {
  // A UTF-8 locale, or it cannot write files named after Japanese sheet names.
  std::vector<std::string> all{"LC_ALL=C.UTF-8", "soffice", "-env:UserInstallation=file://" + (work / "lo-profile").string(),
                               "--headless", "--norestore"};
  all.insert(all.end(), args.begin(), args.end());
  return vb::RunAndRead("env", all).exit_status;
}

// The sheets of paper LibreOffice prints the workbook on: its PDF's page count (0 when none was made).
inline int PdfPages(const std::filesystem::path& file, const std::filesystem::path& work) {
  const std::filesystem::path out = work / "pdf-pages";
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(out);
  LibreOffice(work, {"--convert-to", "pdf", "--outdir", out.string(), file.string()});
  const std::filesystem::path pdf = out / (file.stem().string() + ".pdf");
  if (!std::filesystem::exists(pdf)) return 0;
  const std::string info = vb::RunAndRead("pdfinfo", {pdf.string()}).output;
  const auto at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

// The text of a PDF as a reader sees it printed, page by page in order (pdftotext, layout kept).
inline std::string PdfText(const std::filesystem::path& pdf) {
  return vb::RunAndRead("pdftotext", {"-layout", pdf.string(), "-"}).output;
}

// Every sheet as LibreOffice computes and shows it (formatted values, UTF-8): sheet name -> rows of cells.
inline std::map<std::string, std::vector<std::vector<std::string>>> CsvOf(const std::filesystem::path& file,
                                                                         const std::filesystem::path& work) {
  const std::filesystem::path out = work / "csv";
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(out);
  // Comma, double quote, UTF-8, from row 1, no column types, quote texts off, detect off, formulas off,
  // cells as shown, every sheet into a file of its own.
  LibreOffice(work, {"--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1",
                     "--outdir", out.string(), file.string()});
  std::map<std::string, std::vector<std::vector<std::string>>> sheets;
  const std::string stem = file.stem().string() + "-";
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    std::string name = entry.path().stem().string();
    if (name.rfind(stem, 0) == 0) name = name.substr(stem.size());
    std::ifstream in(entry.path());
    std::string line;
    auto& rows = sheets[name];
    while (std::getline(in, line)) {
      std::vector<std::string> cells;
      std::string cell;
      bool quoted = false;
      for (char ch : line) {
        if (ch == '"') {
          quoted = !quoted;
        } else if (ch == ',' && !quoted) {
          cells.push_back(cell);
          cell.clear();
        } else {
          cell += ch;
        }
      }
      cells.push_back(cell);
      rows.push_back(cells);
    }
  }
  return sheets;
}

// The cell of a CSV sheet by row and column (1-based), "" outside what the sheet holds.
inline std::string CsvCell(const std::vector<std::vector<std::string>>& rows, int row, int col) {
  if (row < 1 || row > static_cast<int>(rows.size())) return {};
  const auto& r = rows[row - 1];
  if (col < 1 || col > static_cast<int>(r.size())) return {};
  return r[col - 1];
}

// The pictures of a saved workbook, each PNG's bytes, in the order they were placed (the workbook names
// them image1.png, image2.png, ... as they come); none for a file that is no workbook.
inline std::vector<std::string> Pictures(const std::filesystem::path& file) {
  std::vector<std::string> pictures;
  int error = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (zip == nullptr) return pictures;
  for (int n = 1;; ++n) {
    const std::string name = "xl/media/image" + std::to_string(n) + ".png";
    zip_stat_t st;
    zip_file_t* entry = zip_stat(zip, name.c_str(), 0, &st) == 0 ? zip_fopen(zip, name.c_str(), 0) : nullptr;
    if (entry == nullptr) break;
    std::string bytes(st.size, '\0');
    zip_fread(entry, bytes.data(), st.size);
    zip_fclose(entry);
    pictures.push_back(std::move(bytes));
  }
  zip_close(zip);
  return pictures;
}

}  // namespace sheet::testing
