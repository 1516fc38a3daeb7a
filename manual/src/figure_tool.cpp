// Draws the operations manual's figures into a folder at build time.
//
// usage: manual_figures DATA_FOLDER PROGRAM_FOLDER EXAMPLE.TJ3 OUTPUT_FOLDER
//
// The windows run in OUTPUT_FOLDER/work (made anew), which holds only what the figures are
// drawn from (manual::PrepareFigureFolder): the build's program folder gets no work files,
// settings or results, and what a user put there does not reach the figures. The windows'
// faces must be installed: drawn in another face, a figure is not the window.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "manual/faces.h"
#include "manual/figures.h"
#include "platform/process.h"
#include "platform_qt/controls.h"
#include "platform_qt/services.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: manual_figures DATA_FOLDER PROGRAM_FOLDER EXAMPLE.TJ3 OUTPUT_FOLDER\n");
    return 2;
  }
  const fs::path data(argv[1]), program(argv[2]), example(argv[3]), output(argv[4]);
  const fs::path work = output / "work";
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::create_directories(work / "runtime", ec);
  fs::permissions(work / "runtime", fs::perms::owner_all, ec);
  // Qt warns on every start without a private runtime folder.
  setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (const std::string failure = manual::PrepareFigureFolder(work, data, program);
      !failure.empty()) {
    std::fprintf(stderr, "manual_figures: %s\n", failure.c_str());
    return 1;
  }
  // The offscreen platform says on every window that it has no size hints to pass on.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (!text.contains("propagateSizeHints"))
      std::fprintf(stderr, "%s%s\n", type >= QtWarningMsg ? "manual_figures: " : "",
                   qUtf8Printable(text));
  });
  plat::qt::UseJapaneseSystemLocale();
  QApplication app(argc, argv);
  plat::UseCNumericLocale();
  plat::qt::InstallJapaneseTranslation();
  // The faces the windows ask for: fixed pitch and proportional.
  if (const QString missing =
          manual::MissingFace({QString::fromStdString(plat::qt::MapFontFamily("ＭＳ Ｐゴシック")),
                               QString::fromStdString(plat::qt::MapFontFamily("ＭＳ ゴシック"))});
      !missing.isEmpty()) {
    std::fprintf(stderr, "manual_figures: %s: no figure is drawn (tools/setup.sh installs it)\n",
                 qUtf8Printable(missing));
    return 1;
  }
  // ZEKCAL's console lines go to a log in the work folder, not into the build's output.
  const fs::path log_file = work / "console.log";
  std::fflush(stdout);
  std::fflush(stderr);
  const int out = dup(STDOUT_FILENO), err = dup(STDERR_FILENO);
  const int log = open(log_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (log >= 0) {
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    close(log);
  }
  const manual::Figures f = manual::DrawFigures(work, example);
  std::fflush(stdout);
  std::fflush(stderr);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  close(out);
  close(err);
  if (!f.failure.empty()) {
    std::fprintf(stderr, "manual_figures: %s (the console's lines: %s)\n", f.failure.c_str(),
                 log_file.c_str());
    return 1;
  }
  for (const manual::Figure& fig : f.figures) {
    const fs::path file = output / fig.name;
    if (!fig.image.save(QString::fromStdString(file.string()), "PNG")) {
      std::fprintf(stderr, "manual_figures: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  std::printf("manual_figures: %zu figures in %s\n", f.figures.size(), output.c_str());
  return 0;
}
