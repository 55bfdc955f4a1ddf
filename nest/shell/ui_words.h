// Ruza's UI words and its language file Ruza.lng. Messages, log lines and box captions are put together
// from the numbered words of WordTable; the language file can replace them and every form's texts, so a
// translated file changes what Ruza shows without rebuilding it.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/files/ini_file.h"

namespace vb {
class Form;
}

namespace nest {

constexpr int32_t kWordCount = 194;

// The words in use, index 0 to 193; the built-in Japanese words until LoadWordTable reads the file.
extern std::array<std::string, kWordCount> WordTable;
// The built-in word of an index (0 to 193).
const std::string& BuiltInWord(int32_t index);

// Set while Ruza runs in English: joined words get a blank between them (see JoinWords).
extern bool WordsSpaced;

// The language file of a language: Ruza.lng holds the Japanese texts the program is built with (or a
// shop's own translation of them), Ruza_en.lng the English ones, so a change of the suite's language
// never shows the texts of the other.
std::filesystem::path LanguageFileOf(const std::filesystem::path& folder, bool english);
// The English texts of Ruza as a language file: the captions of its windows and every UI word.
std::string EnglishLanguageText();
// Opens the language file of the suite's language in the folder; in English a missing file is first
// written from EnglishLanguageText, so that English shows from the first start. As OpenLanguageFile: 1
// when the file did not exist, else 0.
int32_t OpenSuiteLanguageFile(const std::filesystem::path& folder);

// The language file, held in memory from OpenLanguageFile to CloseLanguageFile.
extern std::optional<vb::IniFile> LanguageFile;
extern std::filesystem::path LanguageFilePath;

// Reads the file into memory when it exists; 1 when it did not exist, else 0. A second open while one is
// open is system error 4 and keeps the open one.
int32_t OpenLanguageFile(const std::filesystem::path& path);
// Writes the whole file (CP932, CR LF) when one is open and the file is missing on disk or `force` is
// set, then releases it when `free` is set; otherwise nothing.
void CloseLanguageFile(bool free, bool force);
// Deletes the open language file's file from disk; what is in memory stays.
void DeleteLanguageFile();

// Writes the form's texts into the open language file; nothing when none is open, or when the file exists
// on disk and `force` is not set.
void WriteFormTexts(const vb::Form& form, bool force);
void WriteFormTextsIfMissing(const vb::Form& form);
// Gives the form the texts of the language file; nothing when none is open or its file does not exist.
void TranslateForm(vb::Form& form);

// Each word from key "%03d" of section "Message", or the table's own word when the key is missing.
void LoadWordTable(std::span<std::string> table);
void SaveWordTable(std::span<const std::string> table);

// Index 0 or less: the empty text; else key "%04d" of section "Message" of the language file when it
// has one, else WordTable[index].
std::string GetWord(int32_t index);
// The words joined in order: run on, or with a blank between words while WordsSpaced is set.
std::string JoinWords(const std::string& first, const std::string& next);
std::string GetWords2(int32_t a, int32_t b);
std::string GetWords3(int32_t a, int32_t b, int32_t c);
std::string GetWords4(int32_t a, int32_t b, int32_t c, int32_t d);

void Reset_UI_Words_State();

}  // namespace nest
