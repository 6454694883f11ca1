#pragma once

#include <string>
#include <utility>

namespace paylode {

// The outcome of an operation that can fail: success, or the failure's description for the user.
// Deliberately has no conversion to bool, so a caller has to ask.
class [[nodiscard]] Result {
public:
    static Result Ok() { return Result(); }
    static Result Failure(std::string description) { return Result(std::move(description)); }

    bool IsOk() const { return !failed_; }
    bool Failed() const { return failed_; }
    const std::string& Description() const { return description_; }

private:
    Result() = default;
    explicit Result(std::string description) : failed_(true), description_(std::move(description)) {}

    bool failed_ = false;
    std::string description_;
};

}  // namespace paylode
