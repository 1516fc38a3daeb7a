// form1, the window of WDG_DAT ("試行くさび"): the input view (conditions, ground rows,
// the delta and seismic options, open, save, end and calculate) and the result view (the
// governing wedge drawn to scale, the input and result values, print and back). The
// handlers are a few lines each over the plain functions of wedge_file.h.
#pragma once

#include <filesystem>
#include <string>

#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/services.h"
#include "wdg_dat/wedge_file.h"
#include "wdg_dat/wedge_paint.h"

namespace wdg {

namespace pq = plat::qt;

class Form1 {
 public:
  struct Options {
    std::filesystem::path program_folder;  // empty: the folder of the running program
    std::filesystem::path lock_folder;     // empty: the program folder
  };
  Form1();
  explicit Form1(Options options);

  // Loads the window (the Load reaction) and shows it; false when the program is to end
  // at once (a second instance).
  bool Start();

  pq::Form form{"form1"};

  // Input view.
  pq::PictureBox img_gm{form, "img_gm"};
  pq::Frame fra_deruta{form, "fra_deruta"};
  pq::ControlArray<pq::OptionButton> opt_dlt{"opt_dlt"};
  pq::CommandButton Cmd_Open{form, "Cmd_Open"};
  pq::CommandButton Cmd_Save{form, "Cmd_Save"};
  pq::CommandButton cmd_end{form, "cmd_end"};
  pq::CommandButton cmd_cal{form, "cmd_cal"};
  pq::Frame fra_jkn{form, "fra_jkn"};
  pq::ControlArray<pq::Label> lbl_jk{"lbl_jk"};    // captions of txt_jk(i)
  pq::ControlArray<pq::Label> lbl_kgo{"lbl_kgo"};  // symbols of txt_jk(i)
  pq::ControlArray<pq::TextBox> txt_jk{"txt_jk"};
  pq::Frame Fra_kh{fra_jkn, "Fra_kh"};
  pq::ControlArray<pq::OptionButton> Opt_kh{"Opt_kh"};
  pq::Label lbl_tk{fra_jkn, "lbl_tk"};
  pq::ControlArray<pq::Label> lbl_tkh{"lbl_tkh"};  // column heads, 4 per block
  pq::ControlArray<pq::Label> lbl_tkn{"lbl_tkn"};  // row numbers 1 to 20
  pq::ControlArray<pq::TextBox> txt_tkx{"txt_tkx"};
  pq::ControlArray<pq::TextBox> txt_tky{"txt_tky"};
  pq::ControlArray<pq::TextBox> txt_tkj{"txt_tkj"};

  // Result view, above the input view.
  pq::Frame fra_ans{form, "fra_ans"};
  pq::PictureBox pic_ans{fra_ans, "pic_ans"};
  pq::Label lbl_ckx{pic_ans, "lbl_ckx"};
  pq::Label lbl_cky{pic_ans, "lbl_cky"};
  pq::ControlArray<pq::Label> lbl_ans{"lbl_ans"};
  pq::ControlArray<pq::Label> lbl_ansk{"lbl_ansk"};  // symbols and bar captions of lbl_ans(i)
  pq::CommandButton cmd_prn{fra_ans, "cmd_prn"};
  pq::CommandButton cmd_ans{fra_ans, "cmd_ans"};

  pq::CommonDialog dlg1;

  // What the window keeps after a run: the answer and the profile last built.
  WedgeAnswer answer;
  GroundProfile profile;
  int diagram_image = 1;  // img_lst image shown in img_gm: 1 delta as entered, 2 beta'
  bool end_now = false;   // the Load reaction ended the program

  // The boxes and options as the logic sees them, and back.
  WedgeFields Fields() const;
  void ApplyFields(const WedgeFields& f);
  const std::filesystem::path& ProgramFolder() const { return folder_; }
  // The frame of pic_ans for the present answer.
  UserScale AnswerScale() const;

  // Event reactions.
  void form1_Load();
  void form1_QueryUnload(bool& cancel, int mode);
  void cmd_cal_Click();
  void cmd_ans_Click();
  void Cmd_Open_Click();
  void Cmd_Save_Click();
  void cmd_prn_Click();
  void cmd_end_Click();
  void opt_dlt_Click(int index);
  void pic_ans_Paint();
  void pic_ans_MouseMove(int button, int shift, double x, double y);
  void img_gm_Paint();
  void txt_jk_GotFocus(int index);
  void txt_jk_LostFocus(int index);
  void txt_jk_Validate(int index, bool& cancel);
  void txt_tk_GotFocus(pq::TextBox& box);
  void txt_tk_LostFocus(pq::TextBox& box);

 private:
  void BuildControls();
  void ConnectEvents();
  void ShowResultView(bool on);
  void MakeFolderCurrent();
  // Shows the first field CheckWedgeFields refuses and puts the focus there; false when
  // every field can be used.
  bool RefuseFields(const WedgeFields& f);
  WedgeFields stored_;  // what REVURI.DAT holds: the last run, the start, or kept on closing
  std::filesystem::path folder_;
  std::filesystem::path lock_folder_;
  pq::SingleInstanceLock lock_;
};

}  // namespace wdg
