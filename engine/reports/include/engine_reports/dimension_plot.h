// The dimension plot file 寸法図.PLT and the DXF of every caisson, cellular block and
// L-shaped block: the block's three views in sheet millimetres (1:100 on A3), handed to
// the converter Carvex through DXF_CONV.TMP; the DXF lands beside the data file as
// "<data path>-寸法図<slot + 1>.DXF".
#pragma once

#include <string>

#include "platform/textfile.h"

namespace engine {

inline constexpr const char* kPlotFile = "寸法図.PLT";
inline constexpr const char* kDxfHandover = "DXF_CONV.TMP";
inline constexpr const char* kConverter = "Carvex";

// plt_header: title, SC, EM, SZ, the four LT lines and the one layer.
void plt_header(plat::TextWriter& out);
// plot_sheet_layout: scale 10 mm per metre, the plan at (10, 10), the section above it,
// the side view right of the section (origins in the plot's own members).
void plot_sheet_layout();
// plot_caisson_views: the view segments as DL records under their group comments.
void plot_caisson_views(int slot, plat::TextWriter& out);
// plot_lblock_views(_inclined): the L-shaped block's view segments as DL records.
void plot_lblock_views(int slot, plat::TextWriter& out);
void plot_lblock_views_inclined(int slot, plat::TextWriter& out);
// "<data path>-寸法図<slot + 1>.DXF", the DXF the converter writes for the block in slot.
std::string dxf_file_name(const std::string& data_path, int slot);
// The five lines of DXF_CONV.TMP, the last one without a line end (CP932 bytes).
std::string dxf_handover_bytes(const std::string& data_path, int slot);

// convert_block_drawing: the plot file, the hand-over file and one converter run for the
// block in slot; true when the converter wrote its DXF (exit code 0). The plot of an
// earlier block goes first; a plot or hand-over file that cannot be written gets its box
// and no converter run.
bool convert_block_drawing(int slot, const std::string& data_path);
// write_dimension_dxf: convert_block_drawing for each block of type 2, 3 or 5. A block
// whose DXF could not be made loses the DXF of an earlier run and is listed in
// missing_drawings for the closing message; a slot without such a block loses its DXF of
// an earlier run too. DT_PATH that does not open stops the run. Returns 0.
int write_dimension_dxf();

}  // namespace engine
