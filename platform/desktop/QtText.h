/*
 * Copies byte views into Qt's own types; the length is passed along, so the view needs no
 * terminating zero.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace desktop {

inline QByteArray toQBytes(std::string_view bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace desktop
