// The run records of Ruza.mdb. Every nesting run that reaches the NC programs gets a number of its own,
// the NestIndex: one D_Ductcam row per duct copy of the part list is written under it before the sheets'
// programs, and each sheet's D_NCData row carries it. The shop's cut summaries, CSV exports and tidying
// read these rows; deleting a run again (no NC sheet left) removes the rows of the current run only.
//
// `T_YadomeClass` keeps the three counters of M_Condition in memory. The counters are saved in the same
// transaction as the rows they number, so a run that ends without Ruza closing normally never hands its
// NestIndex or DuctIndex to the next run.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace nest {

class DataSet;
class T_DataBaseClass;
class T_DuctDataClass;
class T_DuctPartsHeaderDataClass;
class T_DuctPartsHeaderListClass;

class T_YadomeClass {
 public:
  explicit T_YadomeClass(T_DataBaseClass* database) : DataBase(database) {}

  // The counters of M_Condition's row (columns 0, 1 and 2); a table without a row gives three zeros.
  void LoadCounters(T_DataBaseClass* database);
  void Load() { LoadCounters(DataBase); }
  // Writes the counters into M_Condition's row, making the row when the table has none.
  void SaveCounters(T_DataBaseClass* database);
  void Save() { SaveCounters(DataBase); }

  // The 32-bit sum; a sum that runs past 2147483647 goes on from 1.
  static int32_t AddCounter(int32_t a, int32_t b);
  int32_t AddDuctIndex(int32_t n);
  int32_t NextDuctIndex() { return AddDuctIndex(1); }
  int32_t AddNestIndex(int32_t n);
  int32_t NextNestIndex() { return AddNestIndex(1); }

  // One D_Ductcam row per copy of every header of the part list, under the current NestIndex, looked up
  // in the job database of the hand-over reader. The rows and the counters are written together: when a
  // row fails, the rows posted before it stay with the counters that numbered them, and the error goes
  // on to the caller.
  void WriteDuctcamRecords();
  void WriteDuctcamRecords(const T_DuctPartsHeaderListClass& headers, T_DuctDataClass* reader);
  // One D_Ductcam row of a header's copy, appended to the open table.
  void AddDuctcamRecord(DataSet& table, const T_DuctPartsHeaderDataClass& header, int32_t copy_number,
                        T_DuctDataClass* reader);

  // Deletes every row of the run n from one table.
  int32_t DeleteDuctcamRows(int32_t n);
  int32_t DeleteDuctcamPartsRows(int32_t n);
  int32_t DeleteNCDataRows(int32_t n);
  int32_t DeleteCurrentDuctcamRows() { return DeleteDuctcamRows(NestIndex); }
  int32_t DeleteCurrentDuctcamPartsRows() { return DeleteDuctcamPartsRows(NestIndex); }
  int32_t DeleteCurrentNCDataRows() { return DeleteNCDataRows(NestIndex); }

  int32_t DuctIndex = 0;
  int32_t NestIndex = 0;
  int32_t DXFIndex = 0;
  T_DataBaseClass* DataBase = nullptr;

 private:
  int32_t DeleteRunRows(const char* table, int32_t n);
};

// Ruza's counters on Ruza.mdb, from the main window's creation to its close.
extern std::unique_ptr<T_YadomeClass> Yadome;

// The rows of the current run out of D_Ductcam, D_DuctcamParts and D_NCData, all three or none.
void DeleteCurrentNestRecords();

// The hand-over reader whose job database and job texts the rows take (none when Ruza runs without a
// hand-over). The library that owns the reader points this at it.
extern std::function<T_DuctDataClass*()> RecordsHandOverReader;
// The clock of the rows' dates (the local time by default).
extern std::function<std::tm()> RecordsClock;

// A date as Ruza writes it into a Date/Time column: "yyyy/mm/dd hh:nn:ss", the date alone at exactly
// midnight, as the NC sheet rows have it.
std::string RecordDateText(const std::tm& t);
// The Date/Time sum of a date column and a time column, as a text of RecordDateText; empty when either
// is empty or neither reads as a date or time.
std::string SumDateAndTime(const std::string& date, const std::string& time);

// Points the main window's seams at Yadome: made on Ruza.mdb and loaded at start, saved at close.
void Install_Ruza_Records();

void Reset_Ruza_Records_State();

}  // namespace nest
