#pragma once

#include <gtest/gtest.h>

#include <string>

namespace paylode::test {

// Names each case of a parameterised test after its `name`, so a failure says which case it was:
// INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, ::testing::Values(...), test::CaseName());
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return std::string(param.param.name);
    }
};

}  // namespace paylode::test
