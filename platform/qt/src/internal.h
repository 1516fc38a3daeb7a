// Helpers shared by the sources of the window layer.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace plat::qt {

class Control;

QString Q(std::string_view s);
std::string U(const QString& s);
QColor ToQColor(plat::Rgb c);
// A form font by the forms' name and point size: the mapped face with the fallback for
// characters it lacks, sized in pixels at 96 dots per inch (15 twips per pixel) whatever
// the screen's resolution, so that texts take the room the forms were laid out for.
QFont FormFont(std::string_view name, double size_points, bool bold = false, bool italic = false);
// Where a line may break: at blanks and where a Japanese line breaks between words (the
// captions and boxes), or at blanks only (a grid cell, whose text is padded with blanks
// where the forms break it: " A位置   標高(m)").
enum class WrapRule { Japanese, AtBlanks };
// The text broken into lines of at most `width` pixels in `font` where a line is wider,
// by the rule, so that a word stays whole; inside a word only when the word alone is wider
// than the line. Labels, buttons, the message box and the grids' cells all lay their texts
// out so (Qt's own wrapping breaks between any two kanji).
QString WrapText(const QFont& font, const QString& text, int width,
                 WrapRule rule = WrapRule::Japanese);
// A message box's text laid out so, to the width the box gives it.
QString WrapMessageText(const QFont& font, const QString& text);
// The control a widget (or one of its inner widgets) belongs to; nullptr for none.
Control* ControlOf(QObject* o);
// Widget properties that mark a form's default and cancel command buttons.
inline constexpr const char* kDefaultButtonMark = "plat_default";
inline constexpr const char* kCancelButtonMark = "plat_cancel";

}  // namespace plat::qt
