// Side files of a data set that several windows read: <side-file base>.SBB, the 26
// rubble-mound, foot-protection and soil inputs of the Bishop check, which its slope-
// stability export and the section plot use as well.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "model/design_model.h"

namespace model {

inline constexpr int kSbbCount = 26;
// The older layout holds only the first 24 values; boxes 24 and 25 then take 10.000.
inline constexpr int kSbbOldCount = 24;
inline constexpr double kSbbOldSubmergedGamma = 10.0;

struct SbbInput {
  const char* Label;  // the caption beside its box
  double Default;
  bool AtBaseLevel;  // the default is the wall's base level, not Default
};

// MoundInputs in box order 0-25.
extern const std::array<SbbInput, kSbbCount> kSbbInputs;

using SbbValues = std::array<double, kSbbCount>;

// The defaults, with the wall's base level (m) in boxes 4, 15 and 17.
SbbValues SbbDefaults(double base_level);

// <side-file base>.SBB of the data set.
std::filesystem::path SbbPath(const DesignModel& m);

enum class SbbStatus {
  Read,     // the file's values
  Absent,   // no file, or an untitled data set: the defaults, without a message
  Damaged,  // fewer than 24 values, exactly 25, or a line that is no number: the defaults
};

// ReadSbbValues: one plain number a line; 24 lines give 10.000 in boxes 24 and 25, lines
// after the 26th are ignored. Anything but Read leaves the defaults in values.
SbbStatus ReadSbbValues(const std::filesystem::path& file, double base_level, SbbValues& values);
// The same for the data set's own file; never read while the data set is untitled ("無題").
SbbStatus ReadSbbValues(const DesignModel& m, double base_level, SbbValues& values);

// The box for Damaged: "<file> を読めません。初期値を表示します。".
std::string SbbDamagedMessage(const std::filesystem::path& file);

// WriteSbbValues: 26 lines of plain numbers, written atomically. False (the old file kept)
// when it cannot be written.
bool WriteSbbValues(const std::filesystem::path& file, const SbbValues& values);

}  // namespace model
