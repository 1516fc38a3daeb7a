// The block-dialog tests' model and window set-up: a data set with every block slot free,
// the scripted message service, and the dialogs' screenshots in screenshots/ beside the
// test programs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "geometry/figure_view.h"
#include "geometry/outline.h"
#include "model/design_model.h"
#include "platform/message.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/services.h"

namespace blocktest {

// A new, empty data set: every slot initialised as a free block.
inline std::unique_ptr<model::DesignModel> EmptyModel() {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  for (int s = 0; s < model::kBlockSlots; ++s) model::InitBlock(*m, s);
  return m;
}

// Shows the dialog and saves it as screenshots/<name> for looking at.
inline void Shoot(plat::qt::Form& f, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(QW_BIN_DIR).parent_path() / "screenshots";
  fs::create_directories(folder);
  f.Show();
  QApplication::processEvents();
  f.Widget()->grab().save(QString::fromStdString((folder / name).string()));
}

// Typing into a box as a user does: focus, text, leaving the box.
inline void Type(plat::qt::TextBox& t, const std::string& text) {
  t.GotFocus();
  t.SetText(text);
  t.LostFocus();
}

class BlockDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    geometry::RegisterGeometryWithModel();
    plat::SetMessageService(&boxes);
    m = EmptyModel();
  }
  void TearDown() override { plat::SetMessageService(nullptr); }
  plat::ScriptedMessageService boxes;
  std::unique_ptr<model::DesignModel> m;
  geometry::FigureView view;
  geometry::FillWorkTable work;
};

}  // namespace blocktest
