// Floating check: the side files of the data set, <data path>.KFD (the dialog's inputs,
// read back when the window opens) and <data path>.KFU (the last draught and the mat,
// read by nothing), or UNTITLED.KFD/.KFU in the program folder for an unnamed data set.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "checks_floating/parts.h"

namespace floating {

// Everything the .KFD keeps.
struct FloatingSideInputs {
  FloatingInputs inputs{};
  FloatingInputNames names;
  int16_t matOption = 0;
  int16_t seaWater = 0;
};

// The dialog's defaults without a .KFD.
FloatingSideInputs DefaultFloatingSideInputs();

// <DataFileBase>.KFD / .KFU, or <ProgramFolder>/UNTITLED.KFD / .KFU when untitled.
std::filesystem::path FloatingInputsPath(const model::DesignModel& m, bool untitled);
std::filesystem::path FloatingResultPath(const model::DesignModel& m, bool untitled);

enum class SideFileStatus { Read, Missing, Damaged };

// ReadFloatingInputs: lines 1-11 always, then the groups 12-15, 16-17, 18-21 and 22 when
// the file goes on; a group cut short takes its whole group's defaults. A file of fewer
// than 11 lines, a number line that is not one number item ("nan" and "inf" are none), or
// bytes that are no CP932 text, is Damaged: out holds the defaults. Missing likewise
// leaves the defaults.
SideFileStatus ReadFloatingInputs(const std::filesystem::path& path, FloatingSideInputs& out);
// The message naming a damaged .KFD.
std::string DamagedFloatingInputsMessage(const std::filesystem::path& path);

// WriteFloatingInputs: the 22 lines, numbers as single items, names as plain lines;
// written atomically. False (the old file kept) when it cannot be written.
bool WriteFloatingInputs(const std::filesystem::path& path, const FloatingSideInputs& in);
// WriteFloatingResultFile: 1, the draught as displayed ("0.000"), mat thickness and unit
// weight; written atomically.
bool WriteFloatingResultFile(const std::filesystem::path& path, double draft,
                             double matThickness, double matUnitWeight);

}  // namespace floating
