// Printers: the system's print queues, the default one, and print jobs. A print job is a PDF document of
// pictures (vb::WritePdf) that goes to a printer, or is kept in the home folder when there is no printer
// to take it.
//
// The printer host is what the program asks; the real one reads the print system's queues with its
// command-line tools (lpstat, lp) run with argument lists, a test installs a scripted one.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/dialog_host.h"

namespace vb {

class Picture;

class PrinterHost {
 public:
  virtual ~PrinterHost() = default;
  // The printers' names as the print system lists them ("" none).
  virtual std::vector<std::string> Printers() = 0;
  // The default printer, "" when none is set.
  virtual std::string DefaultPrinter() = 0;
  // Sends a PDF document to `printer` under the job name `title`; a refusal is a RuntimeError naming
  // the printer.
  virtual void PrintFile(const std::string& printer, const std::filesystem::path& pdf, const std::string& title) = 0;
};

// The print system's own tools: `lpstat -e` lists the queues, `lpstat -d` names the default, `lp -d`
// prints. `tool_folder` empty: the tools are found on PATH. A missing tool means no printers (the list is
// empty, the default ""); printing without the tool is a RuntimeError.
class SystemPrinterHost : public PrinterHost {
 public:
  explicit SystemPrinterHost(std::filesystem::path tool_folder = {}) : folder_(std::move(tool_folder)) {}
  std::vector<std::string> Printers() override;
  std::string DefaultPrinter() override;
  void PrintFile(const std::string& printer, const std::filesystem::path& pdf, const std::string& title) override;

 private:
  std::filesystem::path Tool(const char* name) const;
  std::filesystem::path folder_;
};

// A printer host for tests: the printers and default it is given, and every job it was sent (the PDF is
// copied, so the test can look at it after the program removed its own).
class ScriptedPrinterHost : public PrinterHost {
 public:
  struct Job {
    std::string printer, title;
    std::string pdf_bytes;
  };
  std::vector<std::string> printers;
  std::string default_printer;
  std::vector<Job> jobs;
  bool refuse = false;  // PrintFile fails as a refusing printer does

  std::vector<std::string> Printers() override { return printers; }
  std::string DefaultPrinter() override { return default_printer; }
  void PrintFile(const std::string& printer, const std::filesystem::path& pdf, const std::string& title) override;
};

// The host the program uses: the installed one, else a SystemPrinterHost of its own.
PrinterHost& Printers();
// Installs `host` (nullptr: back to the system's); the caller keeps it alive while it is installed.
void SetPrinterHost(PrinterHost* host);

// What `lpstat -e` and `lpstat -d` print, read: the queue names, and the default ("" when none).
std::vector<std::string> ParsePrinterList(std::string_view lpstat_e);
std::string ParseDefaultPrinter(std::string_view lpstat_d);

// Prints `pages` as one job named `title`: to `printer` (empty: the default printer) when the host has
// it, the PDF written to a temporary file and removed after sending; with no such printer the PDF is kept
// as <home folder>/<title>.pdf, or at `kept_as` when that is given (its folder is made). Returns the
// printer used, or the kept file's path.
std::string PrintPages(const std::vector<const Picture*>& pages, const std::string& title, const std::string& printer = {},
                       const std::filesystem::path& kept_as = {});

// The print dialog for a document named `title`, through the dialog host: the host's queues, its default
// printer chosen, and <home folder>/<title>.pdf offered as the file. Nothing when the user cancels.
std::optional<PrintChoice> ChoosePrinter(const std::string& title);

// Prints `pages` as one job named `title` where the user chose: to the chosen queue (a RuntimeError
// when the printer does not take it), or into the chosen PDF file, which is built beside its name and
// swapped in (its folder is made). Returns the printer's name or the file's path.
std::string PrintPages(const std::vector<const Picture*>& pages, const std::string& title, const PrintChoice& where);

}  // namespace vb
