/*
 * Sends a document of pictures to a print queue or writes it to a PDF file, and learns about the
 * queues by running lpstat and lp. Queries and jobs both go through the host that Printers()
 * returns, so SetPrinterHost redirects them together. A caller either prints to a named printer,
 * where an unknown name turns the job into a kept PDF, or calls ChoosePrinter first and hands the
 * choice to the second PrintPages, where a refusing printer is an error.
 */
#include "platform/process/printers.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/picture/picture.h"
#include "platform/process/launch.h"
#include "platform/text/error.h"

namespace vb {

namespace fs = std::filesystem;

namespace {
// Not owned here; null makes Printers() fall back to its own SystemPrinterHost.
PrinterHost* installed = nullptr;

std::string Trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  // Text made only of blanks stops here, because the length computed below needs a first and a
  // last kept character.
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

// A job name that can stand as a file name: no folder separators, no leading dot.
std::string FileNameOf(const std::string& title) {
  std::string out;
  // Separators are replaced before the dots go: "../report" becomes ".._report" and then
  // "_report".
  for (char c : title) out += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
  while (!out.empty() && out.front() == '.') out.erase(out.begin());
  // An empty title, or one of dots alone such as "..", leaves nothing over and gets this name.
  return out.empty() ? "print" : out;
}

// The pages as a PDF in a temporary file, sent to `printer` and removed after.
void SendToPrinter(PrinterHost& host, const std::vector<const Picture*>& pages, const std::string& title,
                   const std::string& printer) {
  // The process id keeps two running programs that print the same title from writing to one file.
  const fs::path temp = fs::temp_directory_path() / ("print-" + std::to_string(getpid()) + "-" + FileNameOf(title) + ".pdf");
  // Declared before the PDF is written, so the file also goes when WritePdf or PrintFile throws.
  // The error_code form keeps the destructor from throwing while another exception is under way.
  struct Remove {
    fs::path p;
    ~Remove() {
      std::error_code ec;
      fs::remove(p, ec);
    }
  } remove{temp};
  WritePdf(pages, temp.string());
  // The file is deleted as soon as this function ends, so a host must have finished reading it
  // when PrintFile returns.
  host.PrintFile(printer, temp, title);
}
}  // namespace

std::vector<std::string> ParsePrinterList(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    const std::string name = Trim(line);
    if (!name.empty()) out.push_back(name);
  }
  return out;
}

std::string ParseDefaultPrinter(std::string_view text) {
  constexpr std::string_view kMark = "system default destination:";
  const auto at = text.find(kMark);
  if (at == std::string_view::npos) return {};  // "no system default destination"
  const std::string_view rest = text.substr(at + kMark.size());
  // Without a newline find gives npos, and substr then takes the whole rest.
  return Trim(rest.substr(0, rest.find('\n')));
}

// With no folder set the bare name is passed on, which leaves the lookup to PATH.
fs::path SystemPrinterHost::Tool(const char* name) const { return folder_.empty() ? fs::path(name) : folder_ / name; }

std::vector<std::string> SystemPrinterHost::Printers() {
  try {
    const RunOutput r = RunAndRead(Tool("lpstat"), {"-e"});
    return r.exit_status == 0 ? ParsePrinterList(r.output) : std::vector<std::string>{};
  } catch (const LaunchError&) {
    return {};  // no print system: no printers
  }
}

std::string SystemPrinterHost::DefaultPrinter() {
  try {
    // The exit status is not consulted: output without the marker text already reads as no
    // default.
    return ParseDefaultPrinter(RunAndRead(Tool("lpstat"), {"-d"}).output);
  } catch (const LaunchError&) {
    return {};
  }
}

void SystemPrinterHost::PrintFile(const std::string& printer, const fs::path& pdf, const std::string& title) {
  // Title and path are separate list elements, so blanks and shell characters in them stay
  // literal. The "--" ends the options, so a path that starts with a dash is still taken as a
  // file.
  const RunOutput r = RunAndRead(Tool("lp"), {"-d", printer, "-t", title, "--", pdf.string()});
  if (r.exit_status != 0) {
    throw RuntimeError("The printer " + printer + " did not take the job " + title + " (lp ended with " +
                       std::to_string(r.exit_status) + ")");
  }
}

void ScriptedPrinterHost::PrintFile(const std::string& printer, const fs::path& pdf, const std::string& title) {
  // Refusing comes before the job is recorded, so jobs holds only what was accepted.
  if (refuse) throw RuntimeError("The printer " + printer + " did not take the job " + title);
  std::ifstream in(pdf, std::ios::binary);
  jobs.push_back({printer, title, std::string(std::istreambuf_iterator<char>(in), {})});
}

PrinterHost& Printers() {
  static SystemPrinterHost system;
  return installed ? *installed : system;
}

void SetPrinterHost(PrinterHost* host) { installed = host; }

std::string PrintPages(const std::vector<const Picture*>& pages, const std::string& title, const std::string& printer,
                       const fs::path& kept_as) {
  PrinterHost& host = Printers();
  std::string target = printer.empty() ? host.DefaultPrinter() : printer;
  const std::vector<std::string> known = host.Printers();
  // The default printer is checked against the list too, so a default that is named but not listed
  // leads to a kept PDF.
  if (target.empty() || std::find(known.begin(), known.end(), target) == known.end()) {
    const fs::path kept = kept_as.empty() ? HomeFolder() / (FileNameOf(title) + ".pdf") : kept_as;
    if (!kept_as.empty() && kept.has_parent_path()) {
      std::error_code ec;
      fs::create_directories(kept.parent_path(), ec);  // a folder that cannot be made fails the write below
    }
    WritePdf(pages, kept.string());
    return kept.string();
  }
  SendToPrinter(host, pages, title, target);
  return target;
}

std::optional<PrintChoice> ChoosePrinter(const std::string& title) {
  PrinterHost& host = Printers();
  PrintDialogRequest request{title, host.Printers(), host.DefaultPrinter(), (HomeFolder() / (FileNameOf(title) + ".pdf")).string()};
  // A default the print system names but does not list cannot be chosen.
  if (std::find(request.printers.begin(), request.printers.end(), request.default_printer) == request.printers.end()) {
    request.default_printer.clear();
  }
  return PrintDialog(request);
}

std::string PrintPages(const std::vector<const Picture*>& pages, const std::string& title, const PrintChoice& where) {
  if (!where.printer.empty()) {
    SendToPrinter(Printers(), pages, title, where.printer);
    return where.printer;
  }
  const fs::path file = where.pdf_file;
  if (file.empty()) throw RuntimeError("No printer and no file to print " + title + " to");
  if (file.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);  // a folder that cannot be made fails the write below
  }
  // The PDF is completed under another name first, so a write that fails leaves an existing file
  // of the chosen name as it was.
  const fs::path temp = Temporary_Beside(file);
  try {
    WritePdf(pages, temp.string());
  } catch (...) {
    std::error_code ec;
    // With an error_code a failed removal cannot replace the exception that is passed on below.
    fs::remove(temp, ec);
    throw;
  }
  Swap_Into_Place(temp, file);
  return file.string();
}

}  // namespace vb
