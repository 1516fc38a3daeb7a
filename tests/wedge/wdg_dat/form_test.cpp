// form1 on the offscreen platform, driven through its controls: typing, focus moves,
// saving and opening a .ksb file, a real REVURI run and the result view, printing
// through the viewer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/message.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "platform/vb.h"
#include "platform_qt/services.h"
#include "test_support/scratch.h"
#include "wdg_dat/form1.h"

using namespace wdg;
using test_support::ScratchFolder;

namespace {

const std::filesystem::path kBin = QW_BIN_DIR;

class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    std::filesystem::create_symlink(kBin / "REVURI", dir / "REVURI");
  }
  void TearDown() override {
    EXPECT_EQ(msgs.Unexpected(), 0);
    EXPECT_EQ(dialogs.Unexpected(), 0);
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
  }
  std::unique_ptr<Form1> Open() {
    auto f = std::make_unique<Form1>(Form1::Options{dir.path(), dir.path()});
    EXPECT_TRUE(f->Start());
    QApplication::setActiveWindow(f->form.Widget());
    QApplication::processEvents();
    return f;
  }
  // What a user does: click into the box, type, and leave it for the next one.
  static void Type(plat::qt::TextBox& box, const std::string& text, plat::qt::Control& next) {
    box.SetFocus();
    QApplication::processEvents();
    box.SetText(text);
    next.SetFocus();
    QApplication::processEvents();
  }

  ScratchFolder dir;
  plat::ScriptedMessageService msgs;
  plat::ScopedMessageService msg_guard{msgs};
  plat::qt::ScriptedFileDialogService dialogs;
  plat::qt::ScopedFileDialogService dialog_guard{dialogs};
};

TEST_F(Form1Test, TypedProfileSavedOpenedAndCalculated) {
  auto f = Open();
  EXPECT_EQ(f->form.Caption(), "試行くさび");
  EXPECT_EQ(f->txt_jk(kH).Text(), "5.000");
  EXPECT_EQ(f->txt_tkx(1).Text(), "20.000");
  Type(f->txt_jk(kH), "6", f->txt_jk(kB));
  EXPECT_EQ(f->txt_jk(kH).Text(), "6.000");  // reformatted on leaving the box
  Type(f->txt_tkx(0), "4", f->txt_tky(0));
  Type(f->txt_tky(0), "2", f->txt_tkj(0));
  Type(f->txt_tkj(0), "5.5", f->txt_tkx(1));
  Type(f->txt_jk(kHw), "2", f->txt_jk(kKh));
  f->Opt_kh(1).Press();

  const auto ksb = dir / "case.ksb";
  dialogs.Expect(ksb.string());
  f->Cmd_Save.Press();
  ASSERT_TRUE(std::filesystem::exists(ksb));
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_TRUE(dialogs.Requests()[0].save);
  EXPECT_TRUE(dialogs.Requests()[0].overwrite_prompt);
  EXPECT_EQ(dialogs.Requests()[0].filter, "試行くさびファイル (*.ksb)|*.ksb");

  Type(f->txt_jk(kH), "9", f->txt_jk(kB));
  f->Opt_kh(0).Press();
  dialogs.Expect(ksb.string());
  f->Cmd_Open.Press();
  EXPECT_TRUE(dialogs.Requests()[1].file_must_exist);
  EXPECT_EQ(f->txt_jk(kH).Text(), "6.000");
  EXPECT_EQ(f->txt_tkj(0).Text(), "5.500");
  EXPECT_TRUE(f->Opt_kh(1).Value());

  f->cmd_cal.Press();
  ASSERT_TRUE(f->fra_ans.Visible());
  EXPECT_FALSE(f->fra_jkn.Visible());
  // The labels show the values of REVURI.ANS, read here on their own.
  std::ifstream ans(dir / "REVURI.ANS");
  std::vector<double> v;
  std::string line;
  while (std::getline(ans, line)) {
    double a = 0, b = 0;
    const int got = std::sscanf(line.c_str(), "%lf,%lf", &a, &b);
    v.push_back(a);
    if (got == 2) v.push_back(b);
  }
  ASSERT_EQ(v.size(), 8u);
  EXPECT_GT(v[1], 0);
  EXPECT_EQ(f->lbl_ans(9).Caption(), vb::Format(v[1], "###0.000") + "(kN/m)");
  EXPECT_EQ(f->lbl_ans(12).Caption(), vb::Format(v[2], "###0.000") + "(kN/m)");
  EXPECT_EQ(f->lbl_ans(13).Caption(), vb::Format(v[3], "###0.000") + "(kN/m)");
  EXPECT_EQ(f->lbl_ans(7).Caption(), vb::Format(v[4], "###0.000") + "(kN/m)");
  EXPECT_EQ(f->lbl_ans(8).Caption(), vb::Format(v[0], "###0.0") + "(°)  ");
  EXPECT_EQ(f->lbl_ans(2).Caption(), vb::Format(v[7], "###0.000"));
  EXPECT_EQ(f->lbl_ans(0).Caption(), "6.000");
  EXPECT_EQ(f->lbl_ans(6).Caption(), "2.000");
  // REVURI read what the window wrote: H 6, the apparent seismic option.
  const auto dat = plat::ReadAllLines(dir / "REVURI.DAT");
  ASSERT_TRUE(dat);
  EXPECT_EQ((*dat)[1], "6");
  EXPECT_EQ((*dat)[12], "1");
  EXPECT_EQ((*dat)[16], "4,2,5.5");

  // The cursor position in metres of the picture's frame.
  f->pic_ans.MouseMove(0, 0, 0, 0);
  const UserScale s = f->AnswerScale();
  EXPECT_EQ(f->lbl_ckx.Caption(), CursorText("X", s.left));

  f->cmd_ans.Press();
  EXPECT_FALSE(f->fra_ans.Visible());
  EXPECT_TRUE(f->fra_jkn.Visible());
  EXPECT_TRUE(msgs.Shown().empty());
}

// Both views fit their texts (written beside the test programs for a person to look at:
// WDG_DAT_input.png, WDG_DAT_result.png).
TEST_F(Form1Test, InputAndResultViewsFitTheirTexts) {
  auto f = Open();
  // The unit of the unit weights is the caption's own text, in a font that holds "³".
  for (int box : {kGamma, kGammaSub, kGammaSat}) {
    const std::string caption = f->lbl_jk(box).Caption();
    EXPECT_NE(caption.find("(kN/m³)"), std::string::npos) << caption;
    EXPECT_TRUE(QFontMetrics(f->lbl_jk(box).Widget()->font()).inFontUcs4(0xB3));
  }
  auto fits = [](plat::qt::Label& l, const QWidget* within) {
    const QWidget* w = l.Widget();
    EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(l.Caption())),
              w->width())
        << l.Caption();
    EXPECT_TRUE(within->rect().contains(w->geometry())) << l.Caption();
  };
  for (int i = 0; i < 6; ++i) fits(f->lbl_tkh(i), f->fra_jkn.Widget());
  EXPECT_TRUE(f->form.Client()->rect().contains(f->fra_jkn.Widget()->geometry()));

  const std::filesystem::path shots = kBin.parent_path() / "tests";
  EXPECT_TRUE(f->form.Widget()->grab().save(
      QString::fromStdString((shots / "WDG_DAT_input.png").string()), "PNG"));
  f->cmd_cal.Press();
  ASSERT_TRUE(f->fra_ans.Visible());
  QApplication::processEvents();
  // Each result bar: its caption and value on one band, centred alike (one baseline),
  // the frame whole inside the view and clear of the next bar.
  int previous_bottom = -1;
  for (int index : {7, 8, 9, 12, 13}) {
    const auto* caption = static_cast<const QLabel*>(f->lbl_ansk(index).Widget());
    const auto* value = static_cast<const QLabel*>(f->lbl_ans(index).Widget());
    fits(f->lbl_ansk(index), f->fra_ans.Widget());
    fits(f->lbl_ans(index), f->fra_ans.Widget());
    EXPECT_EQ(value->geometry().top(), caption->geometry().top()) << index;
    EXPECT_EQ(value->geometry().bottom(), caption->geometry().bottom()) << index;
    EXPECT_TRUE(caption->geometry().contains(value->geometry())) << index;
    EXPECT_TRUE(caption->alignment() & Qt::AlignVCenter) << index;
    EXPECT_TRUE(value->alignment() & Qt::AlignVCenter) << index;
    EXPECT_GT(caption->geometry().top(), previous_bottom) << index;
    previous_bottom = caption->geometry().bottom();
  }
  EXPECT_TRUE(f->form.Widget()->grab().save(
      QString::fromStdString((shots / "WDG_DAT_result.png").string()), "PNG"));
  std::printf("WDG_DAT screenshots: %s/WDG_DAT_input.png, WDG_DAT_result.png\n",
              shots.c_str());
}

TEST_F(Form1Test, PitchOutsideItsRangeKeepsTheFocus) {
  auto f = Open();
  struct Case {
    const char* typed;
    bool refused;
    const char* shown;
  } cases[] = {{"0.05", true, "0.05"},
               {"10.5", true, "10.5"},
               {"abc", true, "abc"},
               {"10", false, "10.0"},
               {"0.1", false, "0.1"}};
  for (const Case& c : cases) {
    msgs.Reset();
    if (c.refused) msgs.Expect(plat::Answer::OK);
    Type(f->txt_jk(kPitch), c.typed, f->txt_jk(kH));
    EXPECT_EQ(f->txt_jk(kPitch).HasFocus(), c.refused) << c.typed;
    EXPECT_EQ(f->txt_jk(kPitch).Text(), c.shown) << c.typed;
    ASSERT_EQ(msgs.Shown().size(), c.refused ? 1u : 0u) << c.typed;
    if (c.refused) {
      EXPECT_EQ(msgs.Shown()[0].text, "計算ピッチは0.1～10.0の範囲");
      EXPECT_EQ(msgs.Shown()[0].buttons, plat::Buttons::OK);
      f->txt_jk(kPitch).SetText("1.0");  // a valid value lets the focus go
      f->txt_jk(kH).SetFocus();
      QApplication::processEvents();
    }
  }
}

TEST_F(Form1Test, BetaDashHidesAlphaAndDelta) {
  auto f = Open();
  f->opt_dlt(1).Press();
  EXPECT_FALSE(f->txt_jk(kAlpha).Visible());
  EXPECT_FALSE(f->txt_jk(kDelta).Visible());
  EXPECT_FALSE(f->lbl_ans(1).Visible());
  EXPECT_EQ(f->diagram_image, 2);
  EXPECT_EQ(f->Fields().delta_option, 1);
  f->opt_dlt(0).Press();
  EXPECT_TRUE(f->txt_jk(kAlpha).Visible());
  EXPECT_TRUE(f->lbl_ans(1).Visible());
  EXPECT_EQ(f->diagram_image, 1);
}

TEST_F(Form1Test, StartShowsTheLastRunAndRefusesASecondInstance) {
  WedgeFields last = DefaultFields();
  last.jk[kH] = "7.5";
  last.delta_option = 1;
  ASSERT_TRUE(WriteWedgeFile(dir / "REVURI.DAT", last, BuildGroundProfile(last)));
  auto f = Open();
  EXPECT_EQ(f->txt_jk(kH).Text(), "7.500");
  EXPECT_TRUE(f->opt_dlt(1).Value());
  EXPECT_FALSE(f->txt_jk(kAlpha).Visible());  // the option's reaction ran

  msgs.Expect(plat::Answer::OK);
  Form1 second(Form1::Options{dir.path(), dir.path()});
  EXPECT_FALSE(second.Start());
  ASSERT_EQ(msgs.Shown().size(), 1u);
  EXPECT_EQ(msgs.Shown()[0].text, "このアプリケーションは既に起動しています。");
  EXPECT_EQ(msgs.Shown()[0].title, "ロードエラー");
  EXPECT_EQ(msgs.Shown()[0].icon, plat::Icon::Critical);
}

// The lock lives in the program folder, where REVURI's files are handed over: a second
// WDG_DAT there is refused whatever its runtime folder; one of another folder starts.
TEST_F(Form1Test, OneProgramFolderServesOneInstance) {
  struct RuntimeFolderBack {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    std::string saved = old ? old : "";
    ~RuntimeFolderBack() {
      if (old)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
      else
        ::unsetenv("XDG_RUNTIME_DIR");
    }
  } back;
  ScratchFolder run1, run2, other;
  std::filesystem::create_symlink(kBin / "REVURI", other / "REVURI");
  ::setenv("XDG_RUNTIME_DIR", run1.path().c_str(), 1);
  auto first = std::make_unique<Form1>(Form1::Options{dir.path(), {}});
  EXPECT_TRUE(first->Start());
  ::setenv("XDG_RUNTIME_DIR", run2.path().c_str(), 1);
  msgs.Expect(plat::Answer::OK);
  Form1 second(Form1::Options{dir.path(), {}});
  EXPECT_FALSE(second.Start());
  ASSERT_EQ(msgs.Shown().size(), 1u);
  EXPECT_EQ(msgs.Shown()[0].text, "このアプリケーションは既に起動しています。");
  Form1 beside(Form1::Options{other.path(), {}});
  EXPECT_TRUE(beside.Start());
  EXPECT_EQ(msgs.Shown().size(), 1u);
}

TEST_F(Form1Test, DamagedFileChangesNothingAndSaysSo) {
  auto f = Open();
  plat::WriteAllLines(dir / "bad.ksb", {"\"Ver\",2", "8", "zz"});
  dialogs.Expect((dir / "bad.ksb").string());
  msgs.Expect(plat::Answer::OK);
  f->Cmd_Open.Press();
  EXPECT_EQ(f->txt_jk(kH).Text(), "5.000");
  ASSERT_EQ(msgs.Shown().size(), 1u);
  EXPECT_NE(msgs.Shown()[0].text.find("bad.ksb"), std::string::npos);
  // Cancel ends the reaction without a word.
  dialogs.Expect(std::nullopt);
  f->Cmd_Open.Press();
  EXPECT_EQ(msgs.Shown().size(), 1u);
}

TEST_F(Form1Test, RevuriErrorKeepsTheInputView) {
  auto f = Open();
  // No ground a failure plane can reach: REVURI ends with code 1 after its message.
  Type(f->txt_tky(0), "100", f->txt_tkj(0));
  msgs.Expect(plat::Answer::OK);
  f->cmd_cal.Press();
  ASSERT_EQ(msgs.Shown().size(), 1u);
  EXPECT_EQ(msgs.Shown()[0].text,
            "試行くさびの計算ができませんでした。入力データを確認してください。");
  EXPECT_FALSE(f->fra_ans.Visible());
  EXPECT_TRUE(f->fra_jkn.Visible());
  EXPECT_FALSE(std::filesystem::exists(dir / "REVURI.ANS"));
}

// REVURI on a display without its screen module said its stop on its console only: the
// box names the module, why it could not be loaded and what REVURI said, not the input.
TEST_F(Form1Test, ARevuriWithoutItsScreenModuleIsSaidByTheModule) {
  std::filesystem::remove(dir / "REVURI");
  std::filesystem::copy_file(kBin / "REVURI", dir / "REVURI");  // its program folder: dir
  auto f = Open();
  Type(f->txt_tky(0), "100", f->txt_tkj(0));  // REVURI stops with its message
  // A display named for REVURI, so that it looks for its module; this process keeps its own.
  std::vector<std::pair<const char*, std::optional<std::string>>> kept;
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = std::getenv(name);
    kept.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    ::unsetenv(name);
  }
  ::setenv("DISPLAY", ":87999", 1);
  msgs.Expect(plat::Answer::OK);
  f->cmd_cal.Press();
  for (const auto& [name, value] : kept)
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  ASSERT_EQ(msgs.Shown().size(), 1u);
  const std::string text = msgs.Shown()[0].text;
  const std::string head =
      "表示モジュール[" + (dir / "REVURI_QT.so").string() + "]を読み込めません。\r\n";
  EXPECT_EQ(text.substr(0, head.size()), head) << text;
  EXPECT_NE(text.find("cannot open shared object file"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n\r\n画面に表示できなかったメッセージ：\r\n"
                      "すべり面が地表面と交わりません。地表面形状を確認してください。"), std::string::npos)
      << text;
  EXPECT_EQ(msgs.Shown()[0].icon, plat::Icon::Critical);
  EXPECT_FALSE(std::filesystem::exists(dir / "SCREEN.ERR"));
  EXPECT_FALSE(f->fra_ans.Visible());
}

// A folder named SCREEN.ERR with a file inside, left in the program folder, is no report
// and stays: a calculation that ends well shows its answer and no box; a REVURI without
// its module on a display, whose report the folder keeps out (it ends with 2), is said in
// one box that names the folder and what to do.
TEST_F(Form1Test, AFolderInTheReportsPlaceIsNoFailureAndIsNamedWhenItKeepsAReportOut) {
  std::filesystem::remove(dir / "REVURI");
  std::filesystem::copy_file(kBin / "REVURI", dir / "REVURI");  // its program folder: dir
  const std::filesystem::path in_place = dir / "SCREEN.ERR";
  std::filesystem::create_directories(in_place);
  plat::WriteAllLines(in_place / "memo.txt", {"kept"});
  auto f = Open();
  f->cmd_cal.Press();
  EXPECT_TRUE(msgs.Shown().empty());
  EXPECT_TRUE(f->fra_ans.Visible());

  f->cmd_ans.Press();
  Type(f->txt_tky(0), "100", f->txt_tkj(0));  // REVURI stops with its message
  std::vector<std::pair<const char*, std::optional<std::string>>> kept;
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = std::getenv(name);
    kept.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    ::unsetenv(name);
  }
  ::setenv("DISPLAY", ":87999", 1);
  msgs.Expect(plat::Answer::OK);
  f->cmd_cal.Press();
  for (const auto& [name, value] : kept)
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  ASSERT_EQ(msgs.Shown().size(), 1u);
  EXPECT_EQ(
      msgs.Shown()[0].text,
      "REVURI が異常終了しました。(終了コード 2)\r\n\r\n"
      "表示モジュールを読み込めず、画面に表示できなかったメッセージも受け取れませんでした。\r\n"
      "メッセージを受け渡すファイル[" +
          in_place.string() +
          "]の名前でフォルダがあるため、書き込めません。\r\n"
          "このフォルダを削除するか名前を変えてから、もう一度実行して下さい。");
  EXPECT_EQ(msgs.Shown()[0].icon, plat::Icon::Critical);
  EXPECT_EQ(plat::ReadAllLines(in_place / "memo.txt"), std::vector<std::string>{"kept"});
}

// Printing starts the viewer with /PDTOPEN in the program folder and waits for it. A
// stand-in records the call and, when the real viewer is built, has it export the page to
// PDF, whose text is read back.
TEST_F(Form1Test, PrintHandsThePageToTheViewer) {
  const auto real = kBin / "ViewQEL2007";
  const bool have_viewer = std::filesystem::exists(real);
  {
    std::ofstream s(dir / "ViewQEL2007");
    s << "#!/bin/sh\n"
      << "pwd > viewer_call.txt\necho \"$@\" >> viewer_call.txt\n";
    if (have_viewer) s << "exec '" << real.string() << "' \"$@\" --pdf report.pdf\n";
  }
  std::filesystem::permissions(dir / "ViewQEL2007", std::filesystem::perms::owner_all);
  auto f = Open();
  f->cmd_cal.Press();
  ASSERT_TRUE(f->fra_ans.Visible());
  f->cmd_prn.Press();
  std::ifstream call(dir / "viewer_call.txt");
  std::string cwd, args;
  std::getline(call, cwd);
  std::getline(call, args);
  EXPECT_EQ(std::filesystem::path(cwd), std::filesystem::canonical(dir.path()));
  EXPECT_EQ(args, "/PDTOPEN");
  EXPECT_TRUE(msgs.Shown().empty());
  if (!have_viewer) GTEST_SKIP() << "ViewQEL2007 is not built; the PDF export is not checked";
  ASSERT_TRUE(std::filesystem::exists(dir / "report.pdf"));
  const std::string txt = (dir / "report.txt").string();
  ASSERT_EQ(
      std::system(("pdftotext -q '" + (dir / "report.pdf").string() + "' '" + txt + "'").c_str()),
      0);
  std::ifstream in(txt);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("試行くさび法 土圧算定"), std::string::npos) << text;
  EXPECT_NE(text.find("【設計条件】"), std::string::npos);
  EXPECT_NE(text.find(vb::Format(f->answer.Pa, "0.000")), std::string::npos) << text;
}

// The files a run leaves and a refusal must leave alone.
std::vector<std::string> RunFiles(const std::filesystem::path& dir) {
  std::vector<std::string> v;
  for (const char* name : {"REVURI.DAT", "REVURI.ANS", "REVURI.PDT", "REVURI1.PZK"})
    v.push_back(plat::ReadFileBytes(dir / name).value_or("(none)"));
  return v;
}

// A value that is no number or out of its range is named in a box, the focus goes to its
// box, and nothing is written or run: REVURI.DAT and the last run's answer and page stay
// byte for byte. A text that is no number stays as typed when the focus leaves its box.
TEST_F(Form1Test, ARefusedValueComputesAndWritesNothing) {
  auto f = Open();
  f->cmd_cal.Press();  // a run with the defaults: Pa 106.270 (the figure)
  ASSERT_TRUE(f->fra_ans.Visible());
  EXPECT_EQ(f->lbl_ans(9).Caption(), "106.270(kN/m)");
  f->cmd_ans.Press();
  const std::vector<std::string> before = RunFiles(dir.path());
  struct Case {
    plat::qt::TextBox* box;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {&f->txt_jk(kPhi), "abc", "「内部摩擦角(°)」には数値を入力して下さい。"},
      {&f->txt_jk(kGamma), "-18", "「空中重量(kN/m³)」に負の値は入力できません。"},
      {&f->txt_jk(kH), "999999999", "「土圧作用高(m)」は 0 より大きく 100 以下の値を入力して下さい。"},
      {&f->txt_tkx(4), "x", "地表面形状 5 行目の「⊿X(m)」には数値を入力して下さい。"},
      {&f->txt_tkj(1), "-10", "地表面形状 2 行目の「ｑ(kN/m2)」に負の値は入力できません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string kept = c.box->Text();
    Type(*c.box, c.text, f->txt_jk(kPitch));
    EXPECT_EQ(c.box->Text(), c.text == std::string("abc") || c.text == std::string("x")
                                 ? std::string(c.text)
                                 : FormatBox(kH, c.text));  // the text stays, a number is reformatted
    msgs.Reset();
    msgs.Expect(plat::Answer::OK);
    f->cmd_cal.Press();
    ASSERT_EQ(msgs.Shown().size(), 1u);
    EXPECT_EQ(msgs.Shown()[0].text, c.message);
    EXPECT_EQ(msgs.Shown()[0].title, "試行くさび");
    EXPECT_FALSE(f->fra_ans.Visible());
    EXPECT_EQ(RunFiles(dir.path()), before);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), c.box->Widget());
    Type(*c.box, kept, f->txt_jk(kPitch));
  }
}

// A run REVURI cannot answer (no failure plane meets a ground rising 100 m at once) puts
// REVURI.DAT back as the last run that did answer left it.
TEST_F(Form1Test, ARunWithoutAnswerLeavesTheInputOfTheLastRun) {
  auto f = Open();
  f->cmd_cal.Press();
  ASSERT_TRUE(f->fra_ans.Visible());
  f->cmd_ans.Press();
  const std::vector<std::string> before = RunFiles(dir.path());
  Type(f->txt_tky(0), "100", f->txt_tkj(0));
  msgs.Expect(plat::Answer::OK);
  f->cmd_cal.Press();
  ASSERT_EQ(msgs.Shown().size(), 1u);
  EXPECT_EQ(RunFiles(dir.path()), before);
  // Without an earlier run there is no REVURI.DAT afterwards either.
  f.reset();
  for (const char* name : {"REVURI.DAT", "REVURI.ANS", "REVURI.PDT", "REVURI1.PZK"})
    std::filesystem::remove(dir / name);
  msgs.Reset();
  auto g = Open();
  Type(g->txt_tky(0), "100", g->txt_tkj(0));
  msgs.Expect(plat::Answer::OK);
  g->cmd_cal.Press();
  EXPECT_FALSE(std::filesystem::exists(dir / "REVURI.DAT"));
  msgs.Expect(plat::Answer::No);  // closing: the input was not calculated
  g->cmd_end.Press();
}

// 終了 (and the close box, and Esc) with input that was not calculated asks whether to keep
// it for the next start: Cancel stays, No drops it, Yes stores it in REVURI.DAT, unless the
// window refuses a value; the same values as stored, however typed, ask nothing.
TEST_F(Form1Test, EndingWithInputNotCalculatedAsks) {
  const char* question = "計算していない入力があります。\n次回の起動時に表示するよう、入力を保存しますか？";
  auto f = Open();
  f->form.Show();
  Type(f->txt_jk(kPhi), "30", f->txt_jk(kGamma));
  msgs.Expect(plat::Answer::Cancel);
  f->cmd_end.Press();
  ASSERT_EQ(msgs.Shown().size(), 1u);
  EXPECT_EQ(msgs.Shown()[0].text, question);
  EXPECT_EQ(msgs.Shown()[0].buttons, plat::Buttons::YesNoCancel);
  EXPECT_TRUE(f->form.Loaded());
  // No: closed, nothing stored; the next start shows the defaults.
  msgs.Expect(plat::Answer::No);
  f->cmd_end.Press();
  EXPECT_FALSE(f->form.Loaded());
  EXPECT_FALSE(std::filesystem::exists(dir / "REVURI.DAT"));
  f.reset();
  f = Open();
  EXPECT_EQ(f->txt_jk(kPhi).Text(), "35.000");
  // Yes with a refused value: its box, the window stays, nothing stored.
  f->form.Show();
  Type(f->txt_jk(kPhi), "30", f->txt_jk(kGamma));
  Type(f->txt_jk(kGamma), "-18", f->txt_jk(kGammaSub));
  msgs.Reset();
  msgs.Expect(plat::Answer::Yes);
  msgs.Expect(plat::Answer::OK);
  f->cmd_end.Press();
  ASSERT_EQ(msgs.Shown().size(), 2u);
  EXPECT_EQ(msgs.Shown()[1].text, "「空中重量(kN/m³)」に負の値は入力できません。");
  EXPECT_TRUE(f->form.Loaded());
  EXPECT_FALSE(std::filesystem::exists(dir / "REVURI.DAT"));
  // Yes: REVURI.DAT holds the input (φ on line 7), which the next start shows.
  Type(f->txt_jk(kGamma), "18", f->txt_jk(kGammaSub));
  msgs.Reset();
  msgs.Expect(plat::Answer::Yes);
  f->cmd_end.Press();
  EXPECT_FALSE(f->form.Loaded());
  const auto dat = plat::ReadAllLines(dir / "REVURI.DAT");
  ASSERT_TRUE(dat);
  EXPECT_EQ((*dat)[6], "30");
  f.reset();
  msgs.Reset();
  f = Open();
  EXPECT_EQ(f->txt_jk(kPhi).Text(), "30.000");
  // The case: H 999999999 refused, H back to what is stored: nothing to ask, and
  // REVURI.DAT keeps what it held.
  f->form.Show();
  const auto stored = plat::ReadFileBytes(dir / "REVURI.DAT");
  Type(f->txt_jk(kH), "999999999", f->txt_jk(kB));
  msgs.Expect(plat::Answer::OK);
  f->cmd_cal.Press();
  Type(f->txt_jk(kH), "5", f->txt_jk(kB));
  f->cmd_end.Press();
  EXPECT_FALSE(f->form.Loaded());
  EXPECT_EQ(msgs.Shown().size(), 1u);
  EXPECT_EQ(plat::ReadFileBytes(dir / "REVURI.DAT"), stored);
  // Esc in a box is 終了: the question again once something was typed.
  f.reset();
  msgs.Reset();
  f = Open();
  f->form.Show();
  Type(f->txt_jk(kKh), "0.2", f->txt_jk(kPitch));
  msgs.Expect(plat::Answer::Cancel);
  QTest::keyClick(f->txt_jk(kPitch).Widget(), Qt::Key_Escape);
  ASSERT_EQ(msgs.Shown().size(), 1u);
  EXPECT_EQ(msgs.Shown()[0].text, question);
  EXPECT_TRUE(f->form.Loaded());
}

// Enter in a box presses 計算, the input view's default button; in the result view Enter
// and Esc go back to the input (条件設定).
TEST_F(Form1Test, EnterCalculatesAndTheResultViewHasItsOwnKeys) {
  auto f = Open();
  f->form.Show();
  EXPECT_TRUE(f->cmd_cal.Default());
  f->txt_jk(kPhi).SetFocus();
  QApplication::processEvents();
  f->txt_jk(kPhi).SetText("35");  // typed, the box not left
  QTest::keyClick(f->txt_jk(kPhi).Widget(), Qt::Key_Return);
  ASSERT_TRUE(f->fra_ans.Visible());
  EXPECT_EQ(f->lbl_ans(9).Caption(), "106.270(kN/m)");
  EXPECT_EQ(f->lbl_ans(3).Caption(), "35.000");  // shown as a box left shows it
  EXPECT_TRUE(f->cmd_ans.Default());
  EXPECT_TRUE(f->cmd_ans.Cancel());
  QTest::keyClick(f->form.Widget(), Qt::Key_Escape);
  EXPECT_FALSE(f->fra_ans.Visible());
  EXPECT_TRUE(f->cmd_cal.Default());
  EXPECT_TRUE(f->cmd_end.Cancel());
  EXPECT_TRUE(msgs.Shown().empty());
}

}  // namespace
