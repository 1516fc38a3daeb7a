// The Morvane wall-body import: a .CJ3 text file ("#壁体構成" section in the data-file
// layout) or a .CB2/.CBK block file with its companion .CJ2/.CJK.
#include "import/wall_import.h"

#include <memory>

#include "import/old_data_set.h"
#include "old_items.h"
#include "platform/items.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace importer {
namespace {

using namespace detail;

constexpr const char* kTitle = "Morvaneの壁体構成インポート";
constexpr const char* kWallTag = "#壁体構成";

std::string Located(const std::string& path, const ReadFault& fault) {
  return "[" + path + "]\r\n" + FaultLine(fault);
}

// Runs the builder for each of the kBlockSlots slots, whether or not the import filled it.
void RebuildAll(model::DesignModel& m) {
  for (int slot = 0; slot < model::kBlockSlots; ++slot) model::RunBlockOutlineBuilder(m, slot);
}

}  // namespace

// Works through the file in order: version, tag line, blocks, then the outlines. A failure in
// ReadWallBlocks returns without restoring m, so pass a scratch model, as ImportWallComposition
// does.
bool ReadWallSectionText(model::DesignModel& m, const std::string& path, std::string* error) {
  plat::TextReader text;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || !text.Open(path)) {
    if (error) *error = Located(path, ReadFault(0, "ファイルを読めません"));
    return false;
  }
  plat::ItemReader items(text);
  try {
    items.Int();  // the file's version: the section has one layout only
    for (;;) {
      // Testing for the end before each read gives a missing tag its own message; an ItemError
      // would be reported as an unreadable version.
      if (items.AtEof())
        throw ReadFault(items.LineNo(), std::string("\"") + kWallTag + "\" の行がありません");
      // The whole line must equal the tag. The reader then stands just past it, where
      // ReadWallBlocks takes over.
      if (items.TextLine() == kWallTag) break;
    }
  } catch (const plat::ItemError& e) {
    if (error) *error = Located(path, ReadFault(e.LineNo(), "版番号が読めません"));
    return false;
  } catch (const ReadFault& f) {
    if (error) *error = Located(path, f);
    return false;
  }
  std::string reason;
  if (!model::ReadWallBlocks(items, m, &reason)) {
    // The reader's own reason is a developer's text; the box names the line only.
    if (error) *error = Located(path, ReadFault(items.LineNo(), "壁体構成を読めません"));
    return false;
  }
  RebuildAll(m);
  return true;
}

bool ReadWallOldFormat(model::DesignModel& m, const std::string& path, std::string* error) {
  // Without this, size() - 4 below would wrap round for a shorter path.
  if (path.size() < 4) {
    if (error) *error = "[" + path + "]\r\n" + "ファイル名が短すぎます";
    return false;
  }
  // Only the last character decides: "wall.CB2" pairs with "wall.CJ2", any other ending with
  // ".CJK".
  const bool cb2 = path.back() == '2';
  const auto companion = Companion(path.substr(0, path.size() - 4), cb2 ? ".CJ2" : ".CJK");
  // Stays 1000 for a .CBK file, whose companion is opened but not read for a version; being under
  // 3000, it also leads to SetBlockWeightKinds below.
  int version = 1000;
  try {
    OldItems in(companion);
    if (cb2) version = in.I();
  } catch (const ReadFault& f) {
    if (error) *error = Located(companion.string(), f);
    return false;
  }
  try {
    {
      OldItems in{std::filesystem::path(path)};
      ReadOldBlockFile(in, m, version, kMorvaneGates);
    }
    FinishOldBlockFile(m, version, kMorvaneGates);
    if (version < 3000) SetBlockWeightKinds(m);
  } catch (const ReadFault& f) {
    if (error) *error = Located(path, f);
    return false;
  }
  return true;
}

// Reads into a copy that replaces m only on success, so a failed import leaves the caller's model
// as it was.
bool ImportWallComposition(model::DesignModel& m, const std::string& path) {
  auto work = std::make_unique<model::DesignModel>(m);
  model::InitAllData(*work);
  std::string error;
  // An empty path goes to ReadWallOldFormat, which refuses it as too short.
  const bool text = !path.empty() && path.back() == '3';
  const bool ok = text ? ReadWallSectionText(*work, path, &error) : ReadWallOldFormat(*work, path, &error);
  if (!ok) {
    plat::MsgBox("Morvaneの壁体構成データを読み込めませんでした。\r\n" + error, plat::Buttons::OK,
                 plat::Icon::Exclamation, kTitle);
    return false;
  }
  m = std::move(*work);
  return true;
}

}  // namespace importer
