#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace paylode {

// The outcome of an operation that can fail: its value, or the failure. A failure is a description
// for the user unless the caller needs more (`E`, for instance the field to put the focus
// into). Deliberately has no conversion to bool, so a caller has to ask.
template <typename T, typename E = std::string>
class [[nodiscard]] ResultOf {
public:
    // Success: every value converts, so a function returns its value as it is.
    ResultOf(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    static ResultOf Failure(E error) { return ResultOf(std::in_place_index<1>, std::move(error)); }

    bool IsOk() const { return state_.index() == 0; }
    bool Failed() const { return !IsOk(); }

    // Only after IsOk().
    const T& Value() const& { return std::get<0>(state_); }
    T& Value() & { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }

    // Only after Failed().
    const E& Error() const { return std::get<1>(state_); }
    // The failure's description; empty on success.
    const std::string& Description() const requires std::same_as<E, std::string> {
        static const std::string kNone;
        return IsOk() ? kNone : Error();
    }

private:
    template <std::size_t Index, typename Arg>
    ResultOf(std::in_place_index_t<Index> index, Arg&& arg) : state_(index, std::forward<Arg>(arg)) {}

    std::variant<T, E> state_;
};

// An operation that gives nothing back but may fail.
template <typename E>
class [[nodiscard]] ResultOf<void, E> {
public:
    static ResultOf Ok() { return ResultOf(); }
    static ResultOf Failure(E error) { return ResultOf(std::move(error)); }

    bool IsOk() const { return !failure_.has_value(); }
    bool Failed() const { return failure_.has_value(); }

    // Only after Failed().
    const E& Error() const { return *failure_; }
    // The failure's description; empty on success.
    const std::string& Description() const requires std::same_as<E, std::string> {
        static const std::string kNone;
        return failure_ ? *failure_ : kNone;
    }

private:
    ResultOf() = default;
    explicit ResultOf(E error) : failure_(std::move(error)) {}

    std::optional<E> failure_;
};

// The common case: success, or a failure described for the user.
using Result = ResultOf<void>;

}  // namespace paylode
