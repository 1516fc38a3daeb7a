#include "manual/faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace manual {

QString MissingFace(const QStringList& families) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    // Both: the database lists a face's other names, and QFont resolves a missing family to
    // whatever fontconfig substitutes for it.
    const QString resolved = QFontInfo(QFont(family)).family();
    if (installed.contains(family, Qt::CaseInsensitive) &&
        resolved.compare(family, Qt::CaseInsensitive) == 0)
      continue;
    return QString("the face \"%1\" is not installed (fontconfig gives \"%2\" for it)")
        .arg(family, resolved);
  }
  return {};
}

}  // namespace manual
