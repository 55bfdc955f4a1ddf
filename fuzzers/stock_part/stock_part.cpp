// Ruza's stock files (.nst): one part with its header texts, counts and the record images of its outline,
// loaded as the stock part window loads them into a part list and a shape store of their own. Seed: a
// plate with a hole and a marking text that Ruza saved to a stock file.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzzers/fuzz_support.h"
#include "nest/model/model_state_reset.h"
#include "nest/model/parts_model.h"
#include "nest/shape/shape_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  static const bool registered = [] {
    nest::Register_Parts_Model_Services();
    return true;
  }();
  (void)registered;
  const std::filesystem::path file = Put_Input("part.nst", data, size);
  Read_Or_Named_Error(file, [&] {
    nest::T_ShapeDataClass store;
    nest::T_DuctPartsHeaderListClass headers;
    nest::T_DuctPartsListClass parts;
    nest::T_DuctPartsDataClass* part = nest::LoadStockParts(file, store, headers, parts);
    if (part != nullptr) {
      (void)part->GetPartsName();
      // A part the stock file gives has sizes and an area it can hold.
      for (double v : {part->GetArea(), part->Width, part->Height})
        if (!std::isfinite(v)) std::abort();
      (void)part->Header->GetSizeText();
      (void)part->Header->GetMaterialThicknessText();
    }
  });
  return 0;
}

extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  nest::Register_Parts_Model_Services();
  nest::T_ShapeDataClass store;
  nest::T_DuctPartsHeaderListClass headers;
  nest::T_DuctPartsListClass parts;
  nest::T_DuctPartsHeaderDataClass* h = headers.AddLocal();
  h->SetMaterialThicknessID(23);
  h->DuctKindID = 37;  // 切板角
  h->W1 = 200;
  h->H1 = 100;
  h->DuctPartsNumber = 3;
  h->DuctID = 41;
  h->GenbaName.Set("東雲現場");
  h->KeitouName.Set("SA-1");
  h->伝票NO.Set("D-9");
  h->Area[1] = 0.01874336;
  h->CutMarkingText[1].Text1.Set("ＳＡ－１");
  h->CutMarkingText[1].Text2.Set("３　Ａ");
  nest::T_DuctPartsDataClass* part = parts.Add(h);
  part->SetPartsNumber(1);
  part->Width = 200;
  part->Height = 100;
  nest::ShapeRecord tmpl = store.NewPartsHeader();
  tmpl.SetPen(0x8F);
  tmpl.SetU32(nest::kPartData, nest::PartsDataHandle(part));
  nest::ShapeRecord rec = store.BeginParts(tmpl);
  store.AddMove({0, 0}, 0);
  store.AddLineTo({200, 0}, nest::kJointCutLine);
  store.AddLineTo({0, 100}, nest::kJointCutLine | nest::kJointEligible);
  store.AddLineTo({-200, 0}, nest::kJointCutLine);
  store.AddLineTo({0, -100}, nest::kJointCutLine);
  store.AddMove({60, 50}, 0);
  store.AddCircle(0, 0, 20, nest::kJointCutLine);
  store.AddTextV({110, 40}, 1, 1, 16, 0, "A-1");
  store.EndParts();
  part->PartsRecord = rec;
  part->SaveToStockFile(std::filesystem::path(dir) / "plate.nst");
}
