/*
 * Writes the section plot of the design model into the program folder, has the Carvex program
 * convert it, then writes the CSV files and closes with one summary box. Failures up to the start
 * of the converter end the command at once with a box of their own or a plain return. Later ones
 * are gathered as notes and appended to the summary. The command is reached through a hook in
 * ResultWindows(), which has to be set before the result windows can use it.
 */
#include "mainwindow/section_export.h"

#include <string>
#include <system_error>
#include <vector>

#include "export_section_plot/section_plot.h"
#include "export_solids/solid_files.h"
#include "mainwindow/form1.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/result_commands.h"
#include "mainwindow/runs.h"
#include "platform/message.h"
#include "platform/process.h"

namespace mainwindow {

namespace se = section_export;

namespace {

void FileNotWritten(const std::filesystem::path& path) {
  plat::MsgBox("ファイルを作成できませんでした。\r\n [" + path.string() + "]", plat::Buttons::OK,
               plat::Icon::Exclamation, se::kSectionExportTitle);
}

}  // namespace

void MakeBlkXY(Form1& f) {
  const model::DesignModel& m = f.Model();
  const std::filesystem::path& folder = f.ProgramFolder();
  const bool untitled = IsUntitled(m);
  std::vector<std::string> notes;
  switch (se::WriteSectionPlot(m, folder, untitled, &notes)) {
    case se::PlotOutcome::Written:
      break;
    case se::PlotOutcome::NoBlocks:
      plat::MsgBox("ブロックが登録されていません。キャンセルします。", plat::Buttons::OK,
                   plat::Icon::Information, se::kSectionExportTitle);
      return;
    case se::PlotOutcome::PlotFailed:
      FileNotWritten(folder / se::kSectionPlotFile);
      return;
    case se::PlotOutcome::HandoverFailed:
      FileNotWritten(folder / se::kDxfHandover);
      return;
  }
  // This changes the working directory of the whole process and does not restore it. The error
  // code overload keeps a failure from throwing.
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  const int code = StartAndWait(f, "Carvex", {}, se::kSectionExportTitle);
  // Without a converter run the command stops here: no CSV files are written and no summary is
  // shown.
  if (code == plat::kStartFailed) return;
  // The converter's own failure is reported, not passed over as success.
  if (code != 0)
    notes.push_back("DXFファイルを作成できませんでした。\r\n" +
                    se::SectionHandoverText(folder, m, untitled)[4]);
  // Runs after a failed conversion too, since the CSV files are made from the model and not from
  // the converter's result.
  for (const std::string& line : se::WriteCaissonCsvs(m, folder)) notes.push_back(line);
  for (const std::string& line : se::WriteLblkCsvs(m, folder)) notes.push_back(line);
  std::string text = "DXF-Make END";
  for (const std::string& note : notes) text += "\r\n" + note;
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, model::kApplicationTitle);
}

void ConnectSectionExport() { ResultWindows().make_blk_xy = MakeBlkXY; }

}  // namespace mainwindow
