// The toolbar's 3-D scene button.
#include "mainwindow/scene_connect.h"

#include "export_scene/scene_export.h"
#include "mainwindow/form1.h"
#include "mainwindow/help.h"

namespace mainwindow {

void ConnectSceneExport(Form1& f) {
  // A handler that is already set stays, so a repeated call is harmless.
  if (f.OnScene3D) return;
  Form1* w = &f;
  f.OnScene3D = [w] {
    // Committing comes first because the scene is written from the model; input still held by the
    // pages would otherwise be left out.
    w->CommitInputPages(-1);
    scene::WriteThreeJsScene(w->Model(), w->ProgramFolder(),
                             [](std::string_view target, std::function<void()> failed) {
                               return ShellOpenTarget(target, std::move(failed));
                             });
  };
}

}  // namespace mainwindow
