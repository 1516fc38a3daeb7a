// Data sets of the earlier editions: a main file .TJ2 (or .TJK, the oldest) with the
// companions .TD2, .TB2/.TBK and .TK2/.TKT beside it under the same base path, read
// into the current model with their values upgraded. The engineer goes on with the
// data and saves it as a .TJ3; nothing writes the older files.
#pragma once

#include <cstdint>
#include <string>

#include "model/design_model.h"

namespace importer {

// ReadOldDataSet: reads the set whose main file is `path` into a copy of `m` (which the
// caller has reset and whose DataFileBase names the set) and puts the copy in place
// only after every file and upgrade. A failure shows the box of the failing step with
// the line and its reason, leaves `m` as it was and returns Failed.
model::ReadStatus ReadOldDataSet(model::DesignModel& m, const std::string& path);

// Registers ReadOldDataSet as the model's reader of older data sets (LoadDataFile).
void RegisterOldDataSetReader();

// Upgrades of older data, on the model in place.
// ConvertOldTides: the older tide levels and backwash cases become CaseSelection, the
// tide-level table and the backwash record per tide level; a second backwash case at
// an arbitrary level is skipped after a warning.
void ConvertOldTides(model::DesignModel& m);
// GetWeightKind: 0 ＷRC (24, 24, 13.9), 1 ＷNC (22.6, 22.6, 12.5), 2 Ｗsand (20, 18, 10),
// 3 any other triple (saturated, wet, submerged; each within 0.0001).
int16_t GetWeightKind(double saturated, double wet, double submerged);
// SetBlockWeightKinds: the weight kind of every block and fill layer from its unit weights.
void SetBlockWeightKinds(model::DesignModel& m);
// SetOldDataDefaults: what the versions 1120, up to 1130 and up to 2100 do not carry.
void SetOldDataDefaults(model::DesignModel& m);
// ConvertOldUnits: the gravitational units (tf, tf/m2, tf/m3) of a set below 2000 to SI,
// rounded.
void ConvertOldUnits(model::DesignModel& m);

// ConvertOldTd2Code: an earth-pressure case code of a .TD2 below version 3005 in the
// current numbering (tide level × 3 + situation); -1 for a code the older files never
// wrote (outside 0-6).
int16_t ConvertOldTd2Code(int16_t code);

}  // namespace importer
