// The layered wave-absorbing block dialog and its shape picker as plain functions: the
// picker's list of shape files with one line of figures each and its preview mapping, and
// the registration of a block on copies of its slot and of the catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/design_model.h"

namespace blocks {

// The most shape files the picker lists.
inline constexpr int kShoMaxFiles = 1001;
inline constexpr const char* kShoListHeader =
    " 名  称               種 別                Ｂ      Ｈ      Ｌ        Ｖ      Gx      Gy";

// One list line of a shape: name and kind padded, B, H, L, V, Gx, Gy.
std::string ShoListLine(const std::string& name, const model::ShoBlkShape& shape);

// The shape files of the current shape folder that read as shapes, in name order: their
// names (file name less its last four characters) and list lines; `more` true when
// files beyond the first 1001 were left out.
struct ShoFileList {
  std::vector<std::string> names;
  std::vector<std::string> lines;
  bool more = false;
};
ShoFileList ListShoBlkShapeFiles(const model::DesignModel& m);
std::string ShoTooManyFilesMessage();

// The preview mapping of a shape into an area of w by h: scale and the model point at
// the top left.
struct ShoPreview {
  double s = 1, x0 = 0, y0 = 0;
};
ShoPreview ShoPreviewOf(const model::ShoBlkShape& shape, double w, double h);

// The folder of the folder list as the current shape folder: ends with "/".
std::string ShoFolderWithSlash(const std::string& folder);

// The dialog's entries.
struct ShoEntries {
  int16_t blk_sw = 0;
  int16_t label_sw = -1;
  int16_t previous_entry = -1;
  std::string pending;             // the shape chosen in this opening, empty for none
  std::array<std::string, 5> shb;  // Txt_SHB(0-4): name, X, Y, γ, γ'
  std::array<std::string, 6> lbl;  // TLbl_SHB(0-5): V, B, H, L, Gx, Gy
  bool facing_left = true;
  int no_index = 0;
  int weight_kind_index = 1;
};

ShoEntries ShoEntriesNew(const model::DesignModel& m);
ShoEntries ShoEntriesOf(const model::DesignModel& m, int slot);
// The figures of a shape read at 形状選択 into the entries (name and the six labels).
void ShoShowShape(ShoEntries& e, const model::ShoBlkShape& shape);

// 登録: writes the block on copies and puts them in place only when the pending shape can
// be added; "" on success (also for a new block without shape: nothing stored), else
// the message of the refusal, the model unchanged.
std::string ShoRegister(model::DesignModel& m, int slot, const ShoEntries& e);
inline constexpr const char* kShoMsgUnreadable = "形状ファイルを読み込めません。";
inline constexpr const char* kShoMsgCatalogueFull = "直立消波ブロックの形状は21種類までです。";

}  // namespace blocks
