#pragma once

#include <string>

namespace paylode {

// Where a calculation reports why it stopped (the payment limit, a list it cannot take). Windows show
// the message in a critical message box; the calculator prints it.
class EngineReporter {
public:
    virtual ~EngineReporter() = default;
    virtual void ReportStop(const std::string& message) = 0;
};

}  // namespace paylode
