#pragma once

#include <QDateTime>

namespace orvel {

// TDateTime: days since 1899-12-30 as a double, the time of day as the fraction.
// For days before that date the fraction still counts forward from midnight
// (-1.25 is 1899-12-29 06:00), as the stored files have it.
using TDateTime = double;

QDateTime DateTimeFromTDateTime(TDateTime value);
TDateTime TDateTimeFromDateTime(const QDateTime& value);
TDateTime NowAsTDateTime();

} // namespace orvel
