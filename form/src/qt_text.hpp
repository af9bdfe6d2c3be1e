// Text between the model's UTF-8 strings and Qt's QString.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace tessaly {

inline QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Built from the bytes rather than with QString::toStdString, whose
// std::string comes from the standard library Qt was built with: the view
// also builds against another (clang's libc++ with a Qt built for GCC's).
inline std::string Utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace tessaly
