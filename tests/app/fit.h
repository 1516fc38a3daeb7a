// Whether the texts of a form fit their controls: each caption of a label, option, check
// box, button and frame, each number in a text box, the entry shown by a combo box and
// each line of a grid cell, measured in the control's own font against the room the
// control gives it; and whether an option's or check box's caption runs into a neighbour
// (comes within a blank's width of it).
#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace apptest {

// Also each box, label and grid cell that does not show its text from its first character,
// and each control that lies partly outside its parent.
// One line per text that does not fit: "<form>: <control>: "<text>" needs WxH, has WxH".
// Only controls shown on screen count (a hidden frame or another tab's page does not).
// Numbers: a text box's text is held to its box only when it is a number (a typed name
// may run on); All: every text box's text, for a form showing the program's own texts.
enum class Texts { Numbers, All };
std::vector<std::string> Misfits(QWidget* window, Texts texts = Texts::Numbers);

// Whether the window's title shows whole in its title bar beside the frame's icon and
// buttons (one line as Misfits gives it, none when it fits).
std::vector<std::string> TitleMisfits(QWidget* window);

}  // namespace apptest
