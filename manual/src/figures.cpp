/*
 * Draws the manual's pictures by running the real windows on an example data set and grabbing
 * their contents. PrepareFigureFolder has to fill the work folder first; DrawFigures then opens
 * the example in the main window, grabs its input pages, runs ZEKCAL on the same model and grabs
 * the two result windows. Message boxes are collected during all this and end up in the failure
 * text, so a caller has to look at that text before using the pictures.
 */
#include "manual/figures.h"

#include <QApplication>
#include <QWidget>

#include "app/composition.h"
#include "mainwindow/form1.h"
#include "mainwindow/runs.h"
#include "mainwindow/startup.h"
#include "model/design_model.h"
#include "pages/main_input_pages.h"
#include "platform/message.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "platform_qt/services.h"
#include "results/result_window.h"
#include "results/summary_window.h"

namespace fs = std::filesystem;

namespace manual {

namespace {

// Pending layout and paint events are handled first, so the picture shows the state set just
// before the call.
QImage Grab(plat::qt::Form& form) {
  QApplication::processEvents();
  return form.Widget()->grab().toImage();
}

// ZEKCAL on the model in the folder as the main program hands a run over: the model as
// VXMJKN.CAL, the base path of the run's files in DT_PATH.
std::string RunEngine(model::DesignModel& m, const fs::path& folder) {
  // This changes the caller's model, which in DrawFigures is the one the open form works on.
  m.ProgramFolder = folder.string();
  if (!model::WriteDataFile(m, "CAL", 1)) return "VXMJKN.CAL is not written in " + folder.string();
  plat::TextWriter dt;
  // Each step runs only if the one before it succeeded, and ZEKCAL is started after both of its
  // input files are written.
  if (!dt.Open(folder / "DT_PATH") || !dt.WriteLine((folder / "caisson_quay_wall").string()) ||
      !dt.Commit())
    return "DT_PATH is not written in " + folder.string();
  const int code = plat::RunAndWait(folder / "ZEKCAL", {}, folder);
  if (code != 0) return "ZEKCAL ended with " + std::to_string(code);
  return "";
}

}  // namespace

std::string PrepareFigureFolder(const fs::path& folder, const fs::path& data,
                                const fs::path& program_folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Overwriting lets the function run again on a folder that is already filled. ec is set anew
  // here, so a folder that could not be made shows up as a failed copy.
  fs::copy(data, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) return "cannot copy " + data.string() + " to " + folder.string() + ": " + ec.message();
  for (const char* name : kFigurePrograms) {
    // Copied after the data files, so a program replaces a data file of the same name.
    fs::copy_file(program_folder / name, folder / name, fs::copy_options::overwrite_existing, ec);
    if (ec) return "cannot copy " + (program_folder / name).string() + ": " + ec.message();
  }
  return "";
}

Figures DrawFigures(const fs::path& folder, const fs::path& example) {
  Figures out;
  // Declared before its guard, so the service is still there when the guard is destroyed. It also
  // outlives the windows below, whose boxes it records.
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService box_guard(boxes);
  fs::create_directories(folder / "config");
  plat::qt::SetSettingsFolder(folder / "config");
  // The program values are shared by the whole process, so they are reset before the version text
  // is read from this folder.
  mainwindow::Program() = {};
  mainwindow::ReadSysVer(folder);
  {
    // The pages are declared before the form, which holds a pointer to them, and are therefore
    // destroyed after it.
    pages::MainInputPages pages;
    app::RegisterWindows(pages);
    mainwindow::Form1 form(folder);
    mainwindow::ConnectRunAndHelpCommands(form);
    form.SetInputPages(&pages);
    form.Show();
    QApplication::processEvents();
    form.OpenNamedFile(example.string());
    QApplication::processEvents();
    // A box shown while opening the example skips all drawing; its text becomes the failure at the
    // end.
    if (boxes.Shown().empty()) {
      for (int i = 0; i < mainwindow::kPageCount; ++i) {
        form.inp_menu_Click(i);
        if (i == 0) {
          for (int t = 0; t < form.tab_gm(0).Tabs(); ++t) {
            form.tab_gm(0).PressTab(t);
            out.figures.push_back({"page0_" + std::to_string(t) + ".png", Grab(form)});
          }
          // Goes back to the first tab, so the later steps do not depend on which tab was drawn
          // last.
          form.tab_gm(0).PressTab(0);
        } else {
          out.figures.push_back({"page" + std::to_string(i) + ".png", Grab(form)});
        }
        // Page 4 is grabbed twice, as page4.png and as main.png.
        if (i == 4) out.figures.push_back({"main.png", Grab(form)});
      }
      if (std::string failure = RunEngine(form.Model(), folder); !failure.empty()) {
        out.failure = failure;
      } else {
        results::frmDispResult results(form.Model(), folder);
        results.Load();
        // The failure is noted but drawing goes on, so pictures can be returned together with a
        // failure text.
        if (!results.Readable()) out.failure = "the results window reads no result files";
        results.Show();
        out.figures.push_back({"results.png", Grab(results)});
        results.Hide();
        results::frmMatom summary(form.Model(), folder);
        summary.Load();
        summary.Show();
        out.figures.push_back({"summary.png", Grab(summary)});
        summary.Hide();
      }
    }
    form.close_sw = 0;
  }
  // Read after the windows are gone, so boxes shown while closing count too. Texts are joined by
  // line breaks: a failure A and a box B give A, a line break, then B.
  for (const auto& b : boxes.Shown()) out.failure += (out.failure.empty() ? "" : "\n") + b.text;
  return out;
}

}  // namespace manual
