// The interval clock: TIME1, the work, TIME2, and TIME0 holds how long it took.
#pragma once

#include <cstdint>

constexpr std::int32_t hundredths_per_second = 100;
constexpr std::int32_t hundredths_per_minute = 60 * hundredths_per_second;
constexpr std::int32_t hundredths_per_hour = 60 * hundredths_per_minute;
constexpr std::int32_t hundredths_per_day = 24 * hundredths_per_hour;

// In hundredths of a second: the start stamp after TIME1, the elapsed time after TIME2.
extern std::int32_t TIME0;

// Hundredths of a second since midnight.
std::int32_t SUPERGETTIME();

void TIME1();

// The interval may cross midnight. One of a day or more wraps.
void TIME2();

// Shows the last interval in seconds, on the console only.
void TIME3();
