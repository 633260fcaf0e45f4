// Menu entries "L" and "D" where the transcripts cannot reach: values shown
// without normal forms, and a divisor list that reaches the capacity.
#include <gtest/gtest.h>

#include <string>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

class TwoWords : public ::testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
  void TearDown() override { reset_garside_state(); }
};

const std::string kRule = std::string(80, '=') + "\n";

TEST_F(TwoWords, WithoutRightSimpleElementsWordsAreShownAsComputed) {
  INSTALLPRESENTATION("aba=bab, bcb=cbc, ac=ca", "PG");
  GARINSTALLED = "L";
  feed_console("ab\nac\n");
  testing::internal::CaptureStdout();
  TREATTWOWORDS();
  const std::string out = testing::internal::GetCapturedStdout();
  // No normal-form block; the right lcm is u followed by its complement as
  // reversing wrote them, not the normal form acbc.
  EXPECT_EQ(out, kRule +
                     "Enter two positive words:\n"
                     "    u =     v = \n"
                     "The left-gcd of u and v is w = a, \n"
                     "    with u = w . b and v = w . c.\n"
                     "The right-gcd of u and v is w = 1, \n"
                     "    with u = ab . w and v = ac . w.\n"
                     "The right-lcm of u and v is w = abcb,\n"
                     "    with w =  u . cb =  v . bc.\n"
                     "The left-lcm of u and v is w = cabcab.\n"
                     "    with w =  cabc . u = bcab . v.\n"
                     "The left-gtt of u and v is w = ac, \n"
                     "    with right-lcm(u, w) = abcb and v = w . 1.\n"
                     "The right-gtt of u and v is w = ac, \n"
                     "    with left-lcm(u, w) = cabcab and v = 1 . w.\n" +
                     kRule);
}

TEST_F(TwoWords, FullDivisorListSaysSoOnItsLine) {
  // One generator without relations: a^5000 has 5001 divisors.
  INSTALLPRESENTATION("a=a", "-");
  ASSERT_TRUE(HOMOGENEOUS);
  MAXNBREV = 20000;
  MAXLENGTHREV = 20000;
  divisors_time_limit = 1e9;  // a slow (sanitized) build must not see the question
  feed_console(std::string(MAXLIST, 'a') + "\n");
  testing::internal::CaptureStdout();
  LISTDIVISORS();
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string left =
      "There are more than 5000 left-divisors (the list is full), the first 5000 being 1: 1; 2: "
      "a; ";
  const std::string right =
      "There are more than 5000 right-divisors (the list is full), the first 5000 being 1: 1; 2: "
      "a; ";
  const size_t l = out.find(left);
  const size_t r = out.find(right);
  ASSERT_NE(l, std::string::npos);
  ASSERT_NE(r, std::string::npos);
  EXPECT_EQ(out.rfind("Enter a positive word\n    > ", l), kRule.size());
  // Each list ends with its 5000th entry, a^4999, and the line ends there.
  const std::string last = "5000: " + std::string(MAXLIST - 1, 'a') + "; \n";
  EXPECT_EQ(out.substr(r - last.size(), last.size()), last);
  EXPECT_EQ(out.substr(out.size() - last.size() - kRule.size()), last + kRule);
}

}  // namespace
}  // namespace vorn
