#pragma once

#include <QByteArray>
#include <QString>

namespace orvel {

// The 8-bit code page of stored strings. Windows-1252 stands for the machine's
// ANSI code page; its five unassigned bytes map to the C1 controls of the same
// value so that any byte survives a round trip.
QString FromAnsi(const char* bytes, int length);
QString FromAnsi(const QByteArray& bytes);
// Characters the code page cannot represent become "?".
QByteArray ToAnsi(const QString& text);

// Every byte taken as the character with that code (ISO 8859-1).
QString FromLatin1Bytes(const char* bytes, int length);

} // namespace orvel
