/*
 * Runs the program from its arguments to its exit code, either exporting all pages to a PDF or
 * showing them in a window. Both ways share the locale setup, the template folders and one
 * ReportFolder, which must outlive the page pointers and the window built on it. Failures that end
 * the run go to stderr and return 1.
 */
#include "viewer/app.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/message.h"
#include "platform/process.h"
#include "platform_qt/services.h"
#include "viewer/render.h"
#include "viewer/window.h"

namespace viewer {

namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
  Arguments a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Accepted in any letter case and without effect on the result.
    if (Upper(args[i]) == "/PDTOPEN") continue;
    // A "--pdf" with no name or an empty one falls through to the error below. When it is given
    // twice, the last name counts.
    if (args[i] == "--pdf" && i + 1 < args.size() && !args[i + 1].empty()) {
      a.pdf = args[++i];
      continue;
    }
    a.ok = false;
    a.error = "引数[" + args[i] + "]が分かりません。使い方: ViewQEL2007 /PDTOPEN [--pdf ファイル]";
    return a;
  }
  return a;
}

int RunViewer(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Arguments a = ParseArguments(args);
  if (!a.ok) {
    std::fprintf(stderr, "ViewQEL2007: %s\n", a.error.c_str());
    return 1;
  }
  const bool batch = !a.pdf.empty();
  const bool screen =
      std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  // A batch export needs no screen; a window without one would start nowhere.
  if (batch && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!batch && !screen) {
    std::fprintf(
        stderr,
        "ViewQEL2007: 画面がないため帳票を表示できません。PDFには --pdf で出力できます。\n");
    return 1;
  }
  plat::qt::UseJapaneseSystemLocale();
  // On Unix this constructor takes over the locale of the environment, so the numeric locale has
  // to be set after it.
  QApplication app(argc, argv);
  plat::UseCNumericLocale();
  plat::qt::InstallJapaneseTranslation();

  namespace fs = std::filesystem;
  const fs::path folder = fs::current_path();
  std::vector<fs::path> extra;
  for (const fs::path& p : {plat::ProgramFolder() / "templates", folder / "templates"}) {
    std::error_code ec;
    // equivalent compares the folders themselves, so starting in the program folder does not list
    // its templates twice.
    if (fs::is_directory(p, ec) && std::find_if(extra.begin(), extra.end(), [&](const fs::path& q) {
                                     return fs::equivalent(p, q, ec);
                                   }) == extra.end())
      extra.push_back(p);
  }
  ReportFolder reports(folder, extra);

  if (batch) {
    if (reports.Pages().empty()) {
      std::fprintf(stderr, "ViewQEL2007: 帳票ファイル(.PDT)がありません。[%s]\n",
                   folder.string().c_str());
      return 1;
    }
    std::vector<const Page*> pages;
    for (const auto& pf : reports.Pages()) {
      // A page with a problem is reported but still exported, and does not change the exit code.
      if (!pf.problem.empty())
        std::fprintf(stderr, "ViewQEL2007: %s を読めません(%s)。\n", pf.file_name.c_str(),
                     pf.problem.c_str());
      pages.push_back(&pf.page);
    }
    auto sheets = LayoutPages(pages, reports, {}, SheetLayoutOptions());
    for (const std::string& p : reports.DrawingProblems())
      std::fprintf(stderr, "ViewQEL2007: 図 %s\n", p.c_str());
    QString error;
    if (!WritePdf(QString::fromStdString(a.pdf), sheets, pages,
                  QString::fromStdString(DocumentTitle(pages)), &error)) {
      std::fprintf(stderr, "ViewQEL2007: %s\n", error.toStdString().c_str());
      return 1;
    }
    return 0;
  }

  // On the offscreen platform nobody could see or close the window: end at once rather
  // than leave the caller waiting for ever.
  if (QGuiApplication::platformName() == "offscreen") {
    std::fprintf(
        stderr,
        "ViewQEL2007: 画面がないため帳票を表示できません。PDFには --pdf で出力できます。\n");
    return 1;
  }
  plat::qt::InstallMessageService();
  ViewerWindow window(reports);
  window.show();
  int code = app.exec();
  // Withdraws the service once the event loop has ended, while window still exists.
  plat::SetMessageService(nullptr);
  return code;
}

}  // namespace viewer
