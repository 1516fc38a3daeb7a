// Helpers shared by the sources of the window layer.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace plat::qt {

class Control;

QString Q(std::string_view s);
std::string U(const QString& s);
QColor ToQColor(plat::Rgb c);
// The control a widget (or one of its inner widgets) belongs to; nullptr for none.
Control* ControlOf(QObject* o);

}  // namespace plat::qt
