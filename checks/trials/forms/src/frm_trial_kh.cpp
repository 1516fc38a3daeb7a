/*
 * Shows a modal dialog that takes a start, an end and a pitch, writes them to a text file in the
 * program folder and records them in the design model. Loading fills the boxes from the model, and
 * leaving a box rewrites its text as a number. The run button writes the file first and changes
 * the model only if that worked. CancelFlag outlives the closed form and carries the outcome back
 * to the main window, which reaches the dialog through a registered callback.
 */
#include "checks_trials_forms/frm_trial_kh.h"

#include "mainwindow/form1.h"
#include "mainwindow/runs.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace trials {

namespace {

constexpr const char* kKhTitle = "震度トライアル";

}  // namespace

// One value per line in a fixed order; the leading 1 is the same value that Command1_Click stores
// first in the model's range.
std::vector<std::string> KhTrialLines(double start, double end, double pitch) {
  return {"1", vb::GeneralNumber(start), vb::GeneralNumber(end), vb::GeneralNumber(pitch)};
}

FrmTrialKh::FrmTrialKh(model::DesignModel& m, std::filesystem::path program_folder)
    : Form("FrmTrialKh"), m_(m), folder_(std::move(program_folder)) {
  SetCaption(kKhTitle);
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  Resize(4905, 1845);
  const char* const captions[3] = {"開  始", "終  了", "計算ピッチ"};
  for (int i = 0; i < 3; ++i) {
    Label1.Load(i, *this).Move(420, 420 + 420 * i, 915, 195);
    Label1(i).SetCaption(captions[i]);
    plat::qt::TextBox& t = Text1.Load(i, *this);
    t.Move(1560, 360 + 420 * i, 1155, 270);
    t.GotFocus = [this, i] { Text1_GotFocus(i); };
    t.LostFocus = [this, i] { Text1_LostFocus(i); };
  }
  Command1.Load(0, *this).Move(3120, 360, 1335, 435);
  Command1(0).SetCaption("実    行");
  Command1.Load(1, *this).Move(3120, 1080, 1335, 435);
  Command1(1).SetCaption("キャンセル");
  Command1(1).SetCancel(true);
  for (int i = 0; i < 2; ++i) Command1(i).Click = [this, i] { Command1_Click(i); };
  LoadEvent = [this] { Form_Load(); };
}

void FrmTrialKh::Form_Load() {
  const model::SeismicTrialRangeRec& r = m_.SeismicTrialRange;
  Text1(0).SetText(vb::Format(r.Start, "0.000"));
  Text1(1).SetText(vb::Format(r.End, "0.000"));
  Text1(2).SetText(vb::Format(r.Pitch, "0.000"));
}

void FrmTrialKh::Text1_GotFocus(int index) { Text1(index).SelectAll(); }

void FrmTrialKh::Text1_LostFocus(int index) {
  // Val reads the leading number and Format rounds it, so "0.25" becomes 0.250 and text without a
  // number becomes 0.000.
  Text1(index).SetText(vb::Format(vb::Val(Text1(index).Text()), "0.000"));
}

void FrmTrialKh::Command1_Click(int index) {
  if (index == 1) {
    // -1 reports that nothing was stored; 0 below means that the file and the model both hold the
    // new range.
    CancelFlag = -1;
    Unload();
    return;
  }
  const double start = vb::Val(Text1(0).Text());
  const double end = vb::Val(Text1(1).Text());
  const double pitch = vb::Val(Text1(2).Text());
  // The range is stored only with its file: a trial the engine would not see is not
  // switched on.
  const std::filesystem::path file = folder_ / mainwindow::kKhTrialCalFile;
  if (!plat::WriteAllLines(file, KhTrialLines(start, end, pitch),
                           plat::TextWriter::Mode::AtomicNoSync)) {
    plat::MsgBox("ファイルを作成できませんでした。\r\n [" + file.string() + "]", plat::Buttons::OK,
                 plat::Icon::Exclamation, kKhTitle);
    return;
  }
  m_.SeismicTrialRange = {1, start, end, pitch};
  CancelFlag = 0;
  Unload();
}

int16_t ShowSeismicTrialDialog(model::DesignModel& m, const std::filesystem::path& program_folder,
                               plat::qt::Form& owner) {
  FrmTrialKh dialog(m, program_folder);
  dialog.Load();
  dialog.CenterOn(owner);
  dialog.ShowModal();
  return dialog.CancelFlag;
}

void RegisterSeismicTrialWindow() {
  mainwindow::RunWindows().seismic_trial = [](mainwindow::Form1& f) -> int16_t {
    return ShowSeismicTrialDialog(f.Model(), f.ProgramFolder(), f);
  };
}

}  // namespace trials
