// The job CSV of the CSV mode. As Ruza closes it writes one CSV file with a line per run of a handed-over
// item's plates: the item's job, shape, material, seam, rib, areas, joint methods and flanges, bottom-plate
// offsets and every size, read from the job database Data.mdb through the hand-over reader's connection.
// The file goes into the CSV folder, and the whole folder is copied to the machine's upload folder on the
// office's share; files that could not be copied stay for the next run.
//
// The receiving system splits lines at commas, so a value holding a comma, a double quote or a line break
// is quoted (the quote doubled inside); every other value is written as the database gives it as text.
#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nest {

class DataSet;
class T_DuctDataClass;

struct Job_CSV_Seams {
  // ConnectUploadVPN: makes the connection to the share of the upload folder (the windows library
  // points it); left empty, the upload only tests the folder.
  std::function<void()> ConnectUploadVPN;
};
extern Job_CSV_Seams Job_CSV;

// The lines of the file being built.
extern std::vector<std::string> CSVLines;
// The clock that names the file (the local time by default).
extern std::function<std::chrono::system_clock::time_point()> CSVClock;

// Builds the four queries (items, joints, bottom plates, sizes) on the reader's Data.mdb and opens them;
// a query the database refuses is a db::Error to the caller and nothing is opened.
void OpenCSVQueries(T_DuctDataClass& reader);
// Builds and saves the file, closes the queries and uploads the CSV folder.
void ExportCSV(T_DuctDataClass& reader);

// The query positioned on the row of the item, or null when the query is missing or has no such row.
DataSet* FindCSVRow(int32_t input_id, DataSet* query);
void MakeCSVHeader(const std::array<DataSet*, 4>& queries);
// One data line from the rows found; a null row gives empty values for its query's columns.
void AddCSVLine(const std::array<DataSet*, 4>& queries, const std::array<DataSet*, 4>& rows);
// A value as a field of a line: quoted only when it holds a comma, a double quote or a line break.
std::string CSVField(std::string_view value);

// Saves the lines (CP932, CR LF) as CSV_yyyymmdd_hhmmss_zzz.csv in the CSV folder; the file's path.
std::filesystem::path SaveCSVFile();
// The current machine's upload folder ("" when not set).
std::filesystem::path CSVUploadFolder();
// Copies every file of the CSV folder into the upload folder (connecting first when the folder is not
// there); 0 on success, else the system's error code.
int32_t UploadCSVFolder();
void ClearCSVFolder();

void Reset_Job_CSV_State();

}  // namespace nest
