/*
 * Picks the preferred face if it is installed, else the general system font with a narrower
 * stretch. Size, weight and the plain style are set after that choice, so they hold for both and
 * override the system font's own.
 */
#include "form_font.hpp"

#include "qt_text.hpp"

#include <form_layout.hpp>

#include <QFontDatabase>

namespace tessaly {

QFont FormFont() {
    const QString preferred = Text(FormFontFaces.front());
    const bool installed = QFontDatabase::hasFamily(preferred);
    QFont font =
        installed ? QFont(preferred) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    if (!installed) {
        // Qt's stretch is in whole percent: 87, its SemiCondensed.
        font.setStretch(static_cast<int>(FallbackFontWidthPercent));
    }
    font.setPixelSize(FormFontPixelSize);
    font.setWeight(static_cast<QFont::Weight>(FormFontWeight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace tessaly
