/*
 * Tests ResultOf, which holds either a value or a failure. A plain value converts into a success,
 * Failure builds a failure, IsOk and Failed tell the two apart, and Description is empty on
 * success. Result covers the case with no value, and a second type argument lets a failure carry a
 * struct that is read through Error().
 */
#include "platform/Result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paylode {
namespace {

// Returns the int directly for even numbers, relying on the conversion to a success; 7 gives the
// failure "7 is odd".
ResultOf<int> Half(int number) {
    if (number % 2 != 0) {
        return ResultOf<int>::Failure(std::to_string(number) + " is odd");
    }
    return number / 2;
}

TEST(Result, ASuccessCarriesItsValueAndNoDescription) {
    const ResultOf<int> half = Half(8);
    ASSERT_TRUE(half.IsOk());
    EXPECT_FALSE(half.Failed());
    EXPECT_EQ(half.Value(), 4);
    EXPECT_EQ(half.Description(), "");
}

TEST(Result, AFailureCarriesItsDescription) {
    const ResultOf<int> half = Half(7);
    ASSERT_TRUE(half.Failed());
    EXPECT_EQ(half.Description(), "7 is odd");
}

// A text value and a text failure are told apart by how they were made, not by their type.
TEST(Result, ATextValueIsNotAFailure) {
    const ResultOf<std::string> text = std::string("made");
    const ResultOf<std::string> failed = ResultOf<std::string>::Failure("not made");
    EXPECT_TRUE(text.IsOk());
    EXPECT_EQ(text.Value(), "made");
    EXPECT_TRUE(failed.Failed());
    EXPECT_EQ(failed.Description(), "not made");
}

TEST(Result, AValueCanBeMovedOut) {
    ResultOf<std::vector<int>> numbers = std::vector<int>{1, 2, 3};
    // Calling Value() on an rvalue lets the vector be moved out of the result.
    const std::vector<int> taken = std::move(numbers).Value();
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 3}));
}

TEST(Result, TheVoidCaseKeepsItsName) {
    const Result ok = Result::Ok();
    const Result failed = Result::Failure("cannot open");
    EXPECT_TRUE(ok.IsOk());
    EXPECT_EQ(ok.Description(), "");
    EXPECT_TRUE(failed.Failed());
    EXPECT_EQ(failed.Description(), "cannot open");
}

struct Refusal {
    int field;
    std::string message;
};

TEST(Result, AFailureMaySayMoreThanAText) {
    const ResultOf<int, Refusal> refused = ResultOf<int, Refusal>::Failure(Refusal{3, "too large"});
    ASSERT_TRUE(refused.Failed());
    EXPECT_EQ(refused.Error().field, 3);
    EXPECT_EQ(refused.Error().message, "too large");
    const ResultOf<void, Refusal> done = ResultOf<void, Refusal>::Ok();
    EXPECT_TRUE(done.IsOk());
}

}  // namespace
}  // namespace paylode
