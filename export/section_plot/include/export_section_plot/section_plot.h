// The wall's cross-section as a plot file at 1:100 on an A3 sheet, for the DXF converter:
// the header and its 24 layers, every block on the layer of its letter, the water and
// crown level marks, and the rubble mound with its foot-protection blocks from the .SBB.
// Plain writers over the model; they change nothing in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "model/side_files.h"
#include "platform/textfile.h"

namespace section_export {

inline constexpr const char* kSectionPlotFile = "Quorvin断面図.PLT";
inline constexpr const char* kDxfHandover = "DXF_CONV.TMP";
inline constexpr const char* kSectionDxfSuffix = "-断面図.DXF";
inline constexpr const char* kSectionExportTitle = "ブロック構成点の取り出し";

// The lower-left corner of the drawing: the least x and y of the block outlines (m).
struct PltOrigin {
  double Xmin = 9999.9;
  double Ymin = 9999.9;
};

// PltPoint: model metres to sheet millimetres, 1:100 with a 20 mm margin. The one place
// of the scale.
void PltPoint(const PltOrigin& o, double X, double Y, double& x, double& y);

// The record lines: DL, a straight line, and VJ, a text 2 mm high and wide whose lower
// left corner is (x, y); coordinates in sheet millimetres, written as computed.
std::string WritePltDL(int layer, double x1, double y1, double x2, double y2);
std::string WritePltVJ(int layer, double x, double y, const std::string& text);

// WritePltHeader: title, scale, sheet, the four line types and the 24 layers.
void WritePltHeader(plat::TextWriter& w);

// GetPltExtents: the least x and y of every block's outer outline (polygon and rectangle
// points stored as 9999 left out). False, the origin at its start values, when no block
// has a point.
bool GetPltExtents(const model::DesignModel& m, PltOrigin& o);

// WritePltBlocks: slots 0-19 in turn, each block's lines then its letter on layer
// block number + 1.
void WritePltBlocks(plat::TextWriter& w, const model::DesignModel& m, const PltOrigin& o);

// WritePltLevels: H.W.L., L.W.L., R.W.L. of tide level 0 and the crown level on layer 24.
void WritePltLevels(plat::TextWriter& w, const model::DesignModel& m, const PltOrigin& o);

// The 26 mound inputs as the .SBB holds them.
using MoundValues = model::SbbValues;

// WritePltMoundFrom: the mound, its foot-protection blocks and its two level marks from
// the given values, placed by the last check point and the wall's bottom width. False,
// with the reason in *note and nothing written, when the model has no check point or no
// block vertex lies at the check point's level.
bool WritePltMoundFrom(plat::TextWriter& w, const model::DesignModel& m, const PltOrigin& o,
                       const MoundValues& v, std::string* note);

// WritePltMound: the mound from <base>.SBB. Untitled data sets and a missing file draw
// nothing and say nothing; a file the .SBB reader refuses draws nothing and names the file
// in *note, as does a mound that cannot be placed.
void WritePltMound(plat::TextWriter& w, const model::DesignModel& m, const PltOrigin& o,
                   bool untitled, std::string* note);

// SectionHandoverText: the five lines of DXF_CONV.TMP: two fixed numbers, the font, the
// plot file by full path and the DXF beside the data file ("-断面図.DXF" alone when
// untitled, which the converter puts in its working folder, the program folder).
std::vector<std::string> SectionHandoverText(const std::filesystem::path& program_folder,
                                             const model::DesignModel& m, bool untitled);

// WriteSectionPlot: the plot file and DXF_CONV.TMP in the program folder, both written
// anew and atomically. Returns an empty string, or the box text of what failed (no block,
// a file that cannot be written). Mound notes go to *notes.
enum class PlotOutcome { Written, NoBlocks, PlotFailed, HandoverFailed };
PlotOutcome WriteSectionPlot(const model::DesignModel& m,
                             const std::filesystem::path& program_folder, bool untitled,
                             std::vector<std::string>* notes);

}  // namespace section_export
