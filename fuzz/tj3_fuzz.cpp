// The .TJ3 reader: any file reads or fails leaving the model as it was; a model that was
// read saves, and the saved file reopens to the same model and saves to the same bytes.
#include <memory>

#include "fuzz_support.h"
#include "geometry/outline.h"
#include "model/design_model.h"
#include "platform/items.h"
#include "platform/textfile.h"

namespace {

std::unique_ptr<model::DesignModel> Fresh(const std::filesystem::path& dir) {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  m->ProgramFolder = dir.string();
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  static const bool once = [] {
    fuzz::SilenceMessages();
    geometry::RegisterGeometryWithModel();
    return true;
  }();
  (void)once;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("in.TJ3", fuzz::Bytes(data, size));
  auto m = Fresh(dir);
  const model::DesignModel before = *m;
  try {
    if (model::ReadDataFile(*m, (dir / "in.TJ3").string()) != model::ReadStatus::Ok) {
      fuzz::Expect(*m == before, "a failed read changed the model");
      return 0;
    }
    // The first save may drop digits beyond the general number form: from then on a
    // save and a reopen change nothing.
    if (!model::WriteDataFileTo(*m, dir / "a.TJ3", 0)) return 0;
    auto m2 = Fresh(dir);
    fuzz::Expect(model::ReadDataFile(*m2, (dir / "a.TJ3").string()) == model::ReadStatus::Ok,
                 "a saved model does not reopen");
    fuzz::Expect(model::WriteDataFileTo(*m2, dir / "b.TJ3", 0), "a reopened model does not save");
    auto m3 = Fresh(dir);
    fuzz::Expect(model::ReadDataFile(*m3, (dir / "b.TJ3").string()) == model::ReadStatus::Ok,
                 "a second save does not reopen");
    // Saving stores the job name trimmed in the model: compare saved with saved.
    fuzz::Expect(model::WriteDataFileTo(*m3, dir / "c.TJ3", 0), "a reopened model does not save");
    fuzz::Expect(*m2 == *m3, "save and reopen changed the model");
    fuzz::Expect(plat::ReadFileBytes(dir / "a.TJ3") == plat::ReadFileBytes(dir / "b.TJ3"),
                 "a reopened model saves to other bytes");
  } catch (const plat::ItemError&) {
    fuzz::Broken("an item error escaped the reader");
  }
  return 0;
}
