/*
 * Connects the WriteSheet seam of Sheet_Operations to the shared DXF writer. A call picks a
 * header, begins the file, writes the sheet and saves it, in that order; true comes back only when
 * SaveFile succeeds.
 */
#include "nest/nc/sheet_dxf_output.h"

#include <system_error>

#include "nest/dxf/dxf_writer.h"
#include "nest/nc/sheet_operations.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "platform/files/file_error.h"

namespace nest {
namespace {

// The numbers are joined in call order: 81, 6, 3 read "DXFフォルダーが見つかりませんでした。".
constexpr int32_t kDXFWordFile = 2;      // ファイル
constexpr int32_t kDXFWordNotFound = 3;  // が見つかりませんでした。
constexpr int32_t kDXFWordFolder = 6;    // フォルダー
constexpr int32_t kDXFWord = 81;         // DXF

}  // namespace

void Install_Sheet_DXF_Output() {
  Sheet_Operations.WriteSheet = [](T_DuctSheetDataClass& sheet, const std::filesystem::path& header_template,
                                   const std::filesystem::path& file) {
    std::error_code ec;
    // With an error code passed, exists does not throw; a failed look-up counts as absent and
    // takes the fallback.
    const std::filesystem::path header =
        std::filesystem::exists(header_template, ec) ? header_template : NestFolder / "DXFHeader.txt";
    T_DXFOutClass& writer = GetDXFWriter();
    try {
      writer.BeginFile(header);
    } catch (const vb::FileError&) {
      WarningWordsBox(kDXFWord, kDXFWordFile, kDXFWordNotFound, 0, header.string());
      return false;
    }
    writer.WriteSheet(sheet);
    if (writer.SaveFile(file.filename().string())) return true;
    WarningWordsBox(kDXFWord, kDXFWordFolder, kDXFWordNotFound, 0, MainSetting->GetDXFFolderName());
    return false;
  };
}

}  // namespace nest
