#pragma once

namespace paylode {

// What one calculation holds. The entry form admits no more debts than a calculation takes.
inline constexpr int MaxDebts = 100;
// Payments per debt in a schedule: 80 years of monthly payments.
inline constexpr int MaxSchedulePayments = 960;
// A base pass stops the calculation when it reaches its 1001st payment.
inline constexpr int MaxPayments = 1000;

}  // namespace paylode
