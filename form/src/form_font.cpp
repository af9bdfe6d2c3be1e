#include "form_font.hpp"

#include <QFontDatabase>

namespace tessaly {

QFont FormFont() {
    const QString preferred = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::hasFamily(preferred)
                     ? QFont(preferred)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FormFontPixelSize);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace tessaly
