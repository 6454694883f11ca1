#pragma once

#include "PayoffChoices.h"
#include "PayoffRun.h"

namespace paylode {

class BasePassCache;
class GridTable;

// Simulates every debt of the debt list in the table's current row order (sorted for `order` by the
// caller): the base pass with the minimum payment alone, then the accelerated pass with the
// additional amount and, with the rollover method, the payments of the debts before it. A debt that
// reaches the payment limit, or a list longer than a calculation takes, ends the run with its stop
// message. Base passes are taken from `cache` when one is given. The run's schedule is written
// into `room`, emptied first: a caller that calculates again and again hands back the schedule of
// an earlier run and keeps the memory it already has.
PayoffRun SimulatePayoff(const GridTable& debtList, PayoffOrder order, const PayoffChoices& choices,
                         BasePassCache* cache = nullptr, PaymentSchedule room = {});

// The stop message for a debt list longer than a calculation takes.
std::string OversizedListMessage(int debtCount);

}  // namespace paylode
