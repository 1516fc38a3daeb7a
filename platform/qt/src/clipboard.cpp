/*
 * Sets and reads the system clipboard's text as UTF-8; without a clipboard, setting does nothing
 * and reading gives an empty string.
 */
#include "platform_qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace plat::qt {

void SetClipboardText(std::string_view utf8) {
  QClipboard* c = QGuiApplication::clipboard();
  if (!c) return;
  c->clear();
  c->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string ClipboardText() {
  QClipboard* c = QGuiApplication::clipboard();
  return c ? c->text().toStdString() : std::string();
}

}  // namespace plat::qt
