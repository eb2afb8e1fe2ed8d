#pragma once

#include <QString>

// Plain text made safe for an RTF document: backslashes and braces are
// escaped, line breaks and tabs become RTF control words, and every
// character beyond ASCII is written as \uN? (a surrogate pair as two), so
// the result is pure ASCII and reads back as the original text.
namespace RtfText {

QString escaped(const QString& text);

} // namespace RtfText
