// Ruza's own database Ruza.mdb in the Ruza folder: made from the template when missing, rebuilt once
// from an outdated file (one without the counters table M_Condition) keeping its NC sheet rows, and
// given the three later columns of D_NCData once. There is no version number: the tables and columns
// found are the version.
#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "nest/data/database.h"
#include "platform/db/schema.h"

namespace nest {

// The open Ruza.mdb, from start-up to shutdown.
extern std::unique_ptr<T_DataBaseClass> NestDataBase;

// Writes a new, empty Ruza.mdb at the path (replacing a file there): the template's tables with their
// columns in order, their indexes and their first rows. The file appears whole or not at all.
void WriteRuzaTemplate(const std::filesystem::path& file);

// At start: writes the template when the file is missing, opens it as NestDataBase, and rebuilds it
// when it has no M_Condition. The result of the rebuild (0 when there was none).
int32_t OpenNestDataBase(const std::filesystem::path& file);

// Makes, empty, each table of the template the open NestDataBase lacks (logged, naming it).
void AddMissingTables();

// The template's tables, columns in their stored order.
const std::vector<db::TableDef>& RuzaDatabaseTables();

// The backup name of a rebuild made at that local time: "Ruza_yymmdd_hhmmss.mdb" beside the file.
std::filesystem::path RebuildBackupPath(const std::filesystem::path& file, const std::tm& local_time);

// Copies NestDataBase's file to its dated backup, replaces it with the template and carries the NC
// sheet rows of D_NCData over from the backup, IDs and all; every other table starts as the template's.
// 0 when done. 1 when the backup could not be written: the file is then left as it was and opened
// again as NestDataBase. Where the file set aside has no NC sheet rows to carry over (no database, no
// D_NCData, a column of it missing) the new file is kept and one box names the file, the cause and the
// backup; the engine's words go to the log.
int32_t RebuildNestDataBase();

// Adds PartsKukeiArea, NCDataSortNo and 切断長 to D_NCData, each only when it is missing. Returns 0.
int32_t AddNCDataColumns();

void Reset_Ruza_Database_State();

}  // namespace nest
