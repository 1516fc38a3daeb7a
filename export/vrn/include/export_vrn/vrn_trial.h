// The seismic-coefficient trial's slope-stability export: VXMKHBSP.DAT as the engine leaves
// it, <data>.VRN (form 3200) with the section and loads of the last valid trial step and a
// centre window over every valid step, and <data>.SDD with kh and the loads of each valid
// step.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "export_vrn/vrn_bishop.h"
#include "export_vrn/vrn_file.h"

namespace model {
struct DesignModel;
}

namespace vrn {

// The engine's trial result file in the program folder, spelled as the engine writes it.
inline constexpr const char* kKhBearingFile = "VXMKHBSP.DAT";
// The most steps the engine's trial table holds.
inline constexpr int kKhTrialStepLimit = 16000;

struct KhBearingStep {
  double kh = 0;
  int16_t valid = 0;  // 1 when the loaded width x is at least 0.0001
  double h = 0, q = 0, x = 0, b = 0;
};

// One block of the file: tide level t (0-3), surcharge case s (0 without, 1 with the
// surcharge on the wall) and its steps in trial order.
struct KhBearingBlock {
  int16_t tide = 0;
  int16_t surcharge = 0;
  std::vector<KhBearingStep> steps;
};

enum class KhBearingStatus { Ok, Missing, Damaged };
struct KhBearingRead {
  KhBearingStatus status = KhBearingStatus::Ok;
  int line = 0;  // Damaged: the 1-based line that breaks the layout
};

// ReadKhBearingFile: the blocks of <folder>/VXMKHBSP.DAT. A header other than three
// integers with t in 0-3, s in 0-1 and a step count from 0 to the trial limit, fewer step
// lines than the count, or a step line other than kh, flag 0 or 1 and four numbers is
// Damaged with its line. blocks is filled only on Ok.
KhBearingRead ReadKhBearingFile(const std::filesystem::path& folder,
                                std::vector<KhBearingBlock>& blocks);
// The box text of a failed read, naming the file (and the line).
std::string KhBearingMessage(const KhBearingRead& read);

// The trial file's content from the blocks, with the last check point (X0, Y0); nullopt
// when no step is valid.
std::optional<VrnContent> TrialVrnContent(const model::DesignModel& m,
                                          const std::array<int16_t, 3>& date,
                                          const std::array<int16_t, 3>& time,
                                          const MoundValues& mound,
                                          const std::vector<KhBearingBlock>& blocks, double X0,
                                          double Y0);

// WriteTrialVrn: reads VXMKHBSP.DAT from the program folder and writes <ExportBase>.VRN,
// then WriteTrialSdd. Without a check point, with the trial file missing or damaged, or
// without a valid step: a box and neither file. Done once the .VRN is written (also when
// the .SDD name is refused); Stopped otherwise.
VrnExportEnd WriteTrialVrn(const model::DesignModel& m, const std::array<int16_t, 3>& date,
                           const std::array<int16_t, 3>& time, const MoundValues& mound);

// The .SDD lines: per block its heading, per valid step kh and the loads.
std::vector<std::string> TrialSddLines(const model::DesignModel& m, double zb, double x0,
                                       const std::vector<KhBearingBlock>& blocks);
// WriteTrialSdd: <ExportBase>.SDD, written atomically. A name longer than 255 bytes: the
// length box and no file (Done, the .VRN stays); a file that cannot be written: its box,
// Stopped.
VrnExportEnd WriteTrialSdd(const model::DesignModel& m, double zb, double x0,
                           const std::vector<KhBearingBlock>& blocks);

}  // namespace vrn
