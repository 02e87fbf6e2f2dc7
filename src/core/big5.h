#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace zf {

/// Text is held as Unicode but measured and ordered as Big5: a Chinese character is two bytes wide and is never
/// split. A character that Big5 lacks is two wide and sorts after all others.
namespace big5 {

int width(QStringView text);

/// The longest beginning that is at most `bytes` wide.
QString left(const QString& text, int bytes);
/// The bytes from `position` (the first is 1) on. Half a character reads as a blank.
QString mid(QStringView text, int position, int bytes);
/// `text` with the `bytes` from `position` on overwritten by `part`, cut or filled with blanks to fit.
QString overwritten(const QString& text, int position, int bytes, const QString& part);

/// Cut, or filled with blanks, to exactly `bytes`.
QString padRight(const QString& text, int bytes);
QString padLeft(const QString& text, int bytes);

/// Negative, zero or positive. Case counts; trailing blanks don't.
int compare(QStringView a, QStringView b);
int compareUtf8(std::string_view a, std::string_view b);

struct Less {
    bool operator()(const QString& a, const QString& b) const { return compare(a, b) < 0; }
};

/// For files and devices. A character that Big5 lacks becomes "??", so that columns stay in place.
QByteArray encode(QStringView text);
/// The first character of `text` that Big5 lacks, for a device that would get "??" in its place; empty when none.
QString firstLacking(QStringView text);
/// Bytes that are no Big5 become U+FFFD.
QString decode(QByteArrayView bytes);
/// A text file that another program may have written: UTF-8 when it begins with the UTF-8 mark, or when it is UTF-8
/// and not plain ASCII, which Big5 text of more than a word or two never is (its common characters begin with bytes
/// that UTF-8 uses only inside a character), while UTF-8 text often reads as Big5; Big5 otherwise. The end mark of
/// older programs is dropped.
QString decodeFile(QByteArray bytes);

} // namespace big5

QString trimmedRight(QString text);

inline bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

} // namespace zf
