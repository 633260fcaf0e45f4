// List records and their capacity.
#include <gtest/gtest.h>

#include "basics/basics.hpp"

namespace vorn {
namespace {

// STRTOLIST splits at the separator and drops blanks. An empty text still gives one empty entry,
// and entries are counted from 1.
TEST(Lists, StringsAndLists) {
  struct Row {
    const char* name;
    std::string text;
    std::vector<std::string> entries;
    std::string back;
  };
  const Row rows[] = {
      {"empty string", "", {""}, ""},
      {"two entries", "ab/c", {"ab", "c"}, "ab/c"},
      {"trailing separator", "ab/ba/", {"ab", "ba", ""}, "ab/ba/"},
      {"blanks skipped", "a b / c", {"ab", "c"}, "ab/c"},
      {"empty middle", "a//b", {"a", "", "b"}, "a//b"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const STRING_LIST a = STRTOLIST(row.text, '/');
    ASSERT_EQ(a.L, static_cast<int32_t>(row.entries.size()));
    for (int32_t i = 1; i <= a.L; ++i) EXPECT_EQ(a.V[i], row.entries[i - 1]);
    EXPECT_EQ(LISTTOSTR(a, '/'), row.back);
  }
  // L = -1 marks an undefined list, written as "$", while a default list has no entries and writes
  // as "".
  STRING_LIST undefined;
  undefined.L = -1;
  EXPECT_EQ(LISTTOSTR(undefined, '/'), "$");
  EXPECT_EQ(LISTTOSTR(STRING_LIST{}, '/'), "");
}

TEST(Lists, WriteListStyles) {
  const STRING_LIST a = make_list({"ab", "", "c"});
  struct Row {
    const char* style;
    std::string out;
  };
  // An empty entry prints as "1", "1:" numbers the entries, and "RC" adds line breaks.
  const Row rows[] = {
      {",", "ab, 1, c"}, {", ", "ab, 1, c"}, {"1:;", "1: ab; 2: 1; 3: c; "},
      {"/", "ab/1/c"},   {"*", "ab*1*c"},    {",RC", "ab, \n1, \nc\n"},
      {"", "ab1c"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.style);
    // Flushing before and after keeps earlier output out of the capture and all of this call's
    // output inside it.
    flush_output();
    testing::internal::CaptureStdout();
    WRITELIST(a, row.style);
    flush_output();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), row.out);
  }
}

TEST(Lists, CombinationsLastComponentFastest) {
  STRING_MULTILIST d;
  list_append(d, make_list({"a", "b"}));
  list_append(d, make_list({"x", "y", "z"}));
  // Each place value is the product of the sizes of the later components, so sizes 2 and 3 give 6,
  // 3, 1.
  set_places(d);
  EXPECT_EQ(d.P[1], 6);
  EXPECT_EQ(d.P[2], 3);
  EXPECT_EQ(d.P[3], 1);
  const int expected[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
  for (int nn = 1; nn <= 6; ++nn) {
    SCOPED_TRACE(nn);
    // Position 5 gives (5-1)/3+1 = 2 and (5-1)%3+1 = 2, which is b,y.
    const INTEGER_LIST s = SPLITTING(nn, d);
    ASSERT_EQ(s.L, 2);
    EXPECT_EQ(s.V[1], expected[nn - 1][0]);
    EXPECT_EQ(s.V[2], expected[nn - 1][1]);
  }
  const STRING_LIST fifth = MULTIELEMENT(5, d);
  EXPECT_EQ(LISTTOSTR(fifth, ','), "b,y");
}

TEST(Lists, CapacityRefusesAndFlags) {
  // list_overflow is global, so it is cleared before each part of the test.
  list_overflow = false;
  STRING_LIST a;
  for (int i = 0; i < MAXLIST; ++i) ASSERT_TRUE(list_append(a, "a"));
  EXPECT_FALSE(list_overflow);
  // Appending past capacity is refused, raises the flag and keeps the existing entries.
  EXPECT_FALSE(list_append(a, "b"));
  EXPECT_TRUE(list_overflow);
  EXPECT_EQ(a.L, MAXLIST);
  EXPECT_EQ(a.V[MAXLIST], "a");

  list_overflow = false;
  // These separators would give MAXLIST+11 entries, so the list is cut at MAXLIST.
  std::string many(MAXLIST + 10, '/');
  const STRING_LIST b = STRTOLIST(many, '/');
  EXPECT_EQ(b.L, MAXLIST);
  EXPECT_TRUE(list_overflow);

  list_overflow = false;
  STRING_MULTILIST d;
  for (int i = 0; i < MAXSHORTLIST; ++i) ASSERT_TRUE(list_append(d, make_list({"a"})));
  EXPECT_FALSE(list_append(d, make_list({"a"})));
  EXPECT_TRUE(list_overflow);

  list_overflow = false;
  INTEGER_LIST n;
  // The size is clamped to MAXLIST.
  EXPECT_FALSE(list_resize(n, MAXLIST + 1));
  EXPECT_EQ(n.L, MAXLIST);
  EXPECT_TRUE(list_overflow);
  // Cleared so that later tests start without the flag.
  list_overflow = false;
}

TEST(Lists, EntriesCountedFromOne) {
  STRING_LIST A = make_list({"ab", "c"});
  EXPECT_EQ(list_at(A, 1), "ab");
  // list_at returns a reference, so writing through it changes the entry.
  list_at(A, 2) += "d";
  EXPECT_EQ(A.V[2], "cd");
  const STRING_LIST& B = A;
  EXPECT_EQ(list_at(B, 2), "cd");
  // The checked build stops at a position the list does not hold, even one
  // its storage has room for.
  A.L = 1;
  // The check exists only in debug builds; other builds run the call without stopping.
  EXPECT_DEBUG_DEATH(list_at(A, 2), "");
  EXPECT_DEBUG_DEATH(list_at(A, 0), "");
}

// A copy shares no entries with its source.
TEST(Lists, CopiesAreIndependent) {
  STRING_LIST a = make_list({"ab", "ba"});
  STRING_LIST b = a;
  b.V[1] = "c";
  list_append(b, "d");
  EXPECT_EQ(LISTTOSTR(a, '/'), "ab/ba");
  EXPECT_EQ(LISTTOSTR(b, '/'), "c/ba/d");
}

}  // namespace
}  // namespace vorn
