#pragma once

#include <QByteArray>
#include <QString>

namespace orvel {

// The 8-bit code pages stored strings can be in. The value is the code page's number.
enum class TCodePage { Windows1250 = 1250, Windows1252 = 1252, Windows1254 = 1254, Windows1257 = 1257 };

// The code page of stored 8-bit strings ("the machine's ANSI code page"). It
// follows the interface language, as the desktop the files come from does;
// Windows-1252 until a language is chosen. Reading and writing use the same one.
TCodePage AnsiCodePage();
void SetAnsiCodePage(TCodePage codePage);
// False for a number that names none of the code pages above.
bool CodePageFromNumber(int number, TCodePage& codePage);

QString FromCodePage(TCodePage codePage, const QByteArray& bytes);
// Characters the code page cannot represent become "?".
QByteArray ToCodePage(TCodePage codePage, const QString& text);

// In the current ANSI code page.
QString FromAnsi(const char* bytes, int length);
QString FromAnsi(const QByteArray& bytes);
QByteArray ToAnsi(const QString& text);
// Each character of `text` the current ANSI code page cannot hold, once, in
// order; empty when the whole text fits.
QString CharactersOutsideAnsi(const QString& text);

// Windows-1252 whatever the interface language: the menu templates declare it.
QString FromWindows1252(const QByteArray& bytes);
QByteArray ToWindows1252(const QString& text);

// Every byte taken as the character with that code (ISO 8859-1).
QString FromLatin1Bytes(const char* bytes, int length);

} // namespace orvel
