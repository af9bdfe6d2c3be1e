#include "form_font.hpp"

#include <QFontDatabase>

namespace tessaly {

QFont FormFont() {
    const QString preferred = QStringLiteral("MS Sans Serif");
    const bool installed = QFontDatabase::hasFamily(preferred);
    QFont font =
        installed ? QFont(preferred) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    if (!installed) {
        // The captions were fitted to the narrow preferred face; a common
        // sans-serif at the same size runs about a sixth wider, which would
        // push the last words of the longer captions out of their labels.
        font.setStretch(FallbackStretch);
    }
    font.setPixelSize(FormFontPixelSize);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace tessaly
