// The faces the manual tools set text in, checked before anything is drawn: a face that
// fontconfig does not have is replaced without a word by another one, whose glyphs and text
// layer differ (Noto Sans CJK JP gives the radicals ⼊⼒ for 入力), so a manual made with a
// substitute is a damaged one and the tools stop instead.
#pragma once

#include <QString>
#include <QStringList>

namespace manual {

// Empty when every family resolves to itself; else a message naming the first family that
// does not and the face it resolves to. Needs a QGuiApplication.
QString MissingFace(const QStringList& families);

}  // namespace manual
