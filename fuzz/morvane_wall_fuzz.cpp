// Morvane's wall-body files: the input whole as a .CJ3, and cut by "----" into a .CB2
// and its .CJ2. Each imports or is refused leaving the model as it was; an imported
// wall body saves.
#include <memory>

#include "fuzz_support.h"
#include "geometry/outline.h"
#include "import/wall_import.h"
#include "model/design_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  static const bool once = [] {
    fuzz::SilenceMessages();
    geometry::RegisterGeometryWithModel();
    return true;
  }();
  (void)once;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("in.CJ3", fuzz::Bytes(data, size));
  const auto parts = fuzz::SplitParts(fuzz::Bytes(data, size), 2);
  fuzz::WriteFile("in.CB2", parts[0]);
  if (parts.size() > 1) fuzz::WriteFile("in.CJ2", parts[1]);
  for (const char* name : {"in.CJ3", "in.CB2"}) {
    auto m = std::make_unique<model::DesignModel>();
    model::InitAllData(*m);
    m->ProgramFolder = dir.string();
    m->Title = "open";
    const model::DesignModel before = *m;
    if (!importer::ImportWallComposition(*m, (dir / name).string())) {
      fuzz::Expect(*m == before, "a refused import changed the model");
      continue;
    }
    fuzz::Expect(model::WriteDataFileTo(*m, dir / "a.TJ3", 0), "an imported wall body does not save");
  }
  return 0;
}
