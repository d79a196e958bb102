/*
 * Converts between TDateTime doubles and QDateTime by treating the day count and the time of day
 * separately. The whole days go through QDate::addDays and daysTo from 1899-12-30, and the
 * fraction becomes milliseconds since midnight. Writing adds the fraction for days on or after the
 * epoch and subtracts it for days before it.
 */
#include "DateTime.h"

#include <cmath>

namespace orvel {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
} // namespace

QDateTime DateTimeFromTDateTime(TDateTime value) {
    // A non-finite value, or one beyond 3,000,000 days either way, gives an invalid QDateTime.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) return {};
    const double days = std::trunc(value);
    // Round to the millisecond so values written from whole seconds come back whole.
    qint64 ms = std::llround(std::fabs(value - days) * kMsPerDay);
    qint64 wholeDays = static_cast<qint64>(days);
    // Rounding can reach a full day: 0.9999999999 rounds to 86,400,000 ms, which carries to the
    // next day at 00:00.
    if (ms >= qint64(kMsPerDay)) {
        ms -= qint64(kMsPerDay);
        wholeDays += value < 0 ? -1 : 1;
    }
    return QDateTime(kEpoch.addDays(wholeDays), QTime(0, 0).addMSecs(int(ms)));
}

TDateTime TDateTimeFromDateTime(const QDateTime& value) {
    if (!value.isValid()) return 0;
    const qint64 days = kEpoch.daysTo(value.date());
    const double fraction = value.time().msecsSinceStartOfDay() / kMsPerDay;
    // For 1899-12-29 06:00, days is -1 and the fraction 0.25, giving -1.25, which reads back as
    // the same moment.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

TDateTime NowAsTDateTime() { return TDateTimeFromDateTime(QDateTime::currentDateTime()); }

} // namespace orvel
