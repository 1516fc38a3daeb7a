// An older data set (main file, .TD2, .TB2, .TK2, cut by "----" lines): it opens or is
// refused leaving the model as it was; a set that opens saves as a .TJ3 that reopens.
#include <memory>

#include "fuzz_support.h"
#include "geometry/outline.h"
#include "import/old_data_set.h"
#include "model/design_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  static const bool once = [] {
    fuzz::SilenceMessages();
    geometry::RegisterGeometryWithModel();
    importer::RegisterOldDataSetReader();
    return true;
  }();
  (void)once;
  const auto& dir = fuzz::Scratch();
  const auto parts = fuzz::SplitParts(fuzz::Bytes(data, size), 4);
  const char* names[] = {"in.TJ2", "in.TD2", "in.TB2", "in.TK2"};
  for (std::size_t k = 0; k < parts.size(); ++k) fuzz::WriteFile(names[k], parts[k]);
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  m->ProgramFolder = dir.string();
  m->DataFileBase = (dir / "in").string();
  const model::DesignModel before = *m;
  if (model::LoadDataFile(*m, (dir / "in.TJ2").string()) != model::ReadStatus::Ok) {
    fuzz::Expect(*m == before, "a refused set changed the model");
    return 0;
  }
  fuzz::Expect(model::WriteDataFileTo(*m, dir / "a.TJ3", 0), "an opened set does not save");
  auto again = std::make_unique<model::DesignModel>(before);
  fuzz::Expect(model::ReadDataFile(*again, (dir / "a.TJ3").string()) == model::ReadStatus::Ok,
               "a saved set does not reopen");
  return 0;
}
