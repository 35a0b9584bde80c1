#include "vision/text_recog.h"

#include <gtest/gtest.h>

#include <string>

namespace dw {
namespace {

struct NumberCase {
    std::string text;
    int value;
};

class ParseNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTest, ReadsTheDigitsInOrder) {
    EXPECT_EQ(ParseNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberTest,
                         testing::Values(NumberCase{"", 0}, NumberCase{"-12", -12},
                                         NumberCase{"7..", 7}, NumberCase{"1.5", 15},
                                         NumberCase{"0042", 42}, NumberCase{"...", 0},
                                         NumberCase{"-", 0}, NumberCase{"1-2", 12},
                                         NumberCase{".-3", 3},
                                         // Too many digits wrap around instead of
                                         // being undefined: 99999999999 mod 2^32.
                                         NumberCase{"99999999999", 1215752191}));

}  // namespace
}  // namespace dw
