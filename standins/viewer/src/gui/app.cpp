#include "viewer/app.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/message.h"
#include "platform/process.h"
#include "viewer/render.h"
#include "viewer/window.h"

namespace viewer {

namespace {

// Message boxes of the window on Qt, until the shared Qt layer provides them.
class BoxService : public plat::MessageService {
 public:
  plat::Answer Show(const std::string& text, plat::Buttons buttons, plat::Icon icon,
                    int default_button, const std::string& title) override {
    QMessageBox box;
    box.setText(QString::fromStdString(text));
    box.setWindowTitle(QString::fromStdString(title));
    switch (icon) {
      case plat::Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
      case plat::Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
      case plat::Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
      case plat::Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
      default:
        break;
    }
    // The viewer asks no questions; every box it shows has the OK button alone.
    (void)buttons;
    (void)default_button;
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return plat::Answer::OK;
  }
};

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
  Arguments a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (Upper(args[i]) == "/PDTOPEN") continue;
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
  QApplication app(argc, argv);
  plat::UseCNumericLocale();

  namespace fs = std::filesystem;
  const fs::path folder = fs::current_path();
  std::vector<fs::path> extra;
  for (const fs::path& p : {plat::ProgramFolder() / "templates", folder / "templates"}) {
    std::error_code ec;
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
      if (!pf.problem.empty())
        std::fprintf(stderr, "ViewQEL2007: %s を読めません。\n", pf.file_name.c_str());
      pages.push_back(&pf.page);
    }
    auto sheets = LayoutPages(pages, reports, {}, SheetLayoutOptions());
    for (const std::string& p : reports.DrawingProblems())
      std::fprintf(stderr, "ViewQEL2007: 図 %s\n", p.c_str());
    QString error;
    if (!WritePdf(QString::fromStdString(a.pdf), sheets, pages, &error)) {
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
  BoxService boxes;
  plat::SetMessageService(&boxes);
  ViewerWindow window(reports);
  window.show();
  int code = app.exec();
  plat::SetMessageService(nullptr);
  return code;
}

}  // namespace viewer
