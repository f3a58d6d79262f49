#pragma once
// Today's date and the time of day come from a Clock so that tests, draws and
// file stamps can be fixed.

#include <cstdint>
#include <ctime>

namespace velmora {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::time_t now() const = 0;
  // Milliseconds since the epoch; automatic draw seeds read the fraction of
  // the second. A clock without a finer source answers whole seconds.
  virtual std::int64_t nowMilliseconds() const { return static_cast<std::int64_t>(now()) * 1000; }
};

class SystemClock : public Clock {
 public:
  std::time_t now() const override { return std::time(nullptr); }
  std::int64_t nowMilliseconds() const override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(std::time_t when) : when_(when) {}
  std::time_t now() const override { return when_; }
  std::int64_t nowMilliseconds() const override {
    return static_cast<std::int64_t>(when_) * 1000 + millisecond_;
  }
  void set(std::time_t when) { when_ = when; }
  // The millisecond within the second, 0..999.
  void setMillisecond(int millisecond) { millisecond_ = millisecond; }

 private:
  std::time_t when_;
  int millisecond_ = 0;
};

// Local broken-down time of the clock's now.
std::tm localNow(const Clock& clock);

// A local time from its parts (month 1..12), for tests and fixed clocks.
std::time_t makeLocalTime(int year, int month, int day, int hour = 12, int minute = 0);

// Days since 1970-01-01 of a civil date (proleptic Gregorian, month 1..12),
// worked out without the machine's time zone.
long long daysFromCivil(int year, int month, int day);

// Day of the week of a civil date, 0 Sunday .. 6 Saturday.
int weekdayOf(int year, int month, int day);

}  // namespace velmora
