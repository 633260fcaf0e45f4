// Multifractions: text and list forms, signed forms, inverse, product,
// compaction, extraction and comparison up to equivalence.
#include "fractions/fractions.hpp"

#include <gtest/gtest.h>

#include "fixture.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

// A random multifraction over THEGEN: depth 1..max_depth, entries of 0..3
// letters; inner entries (from the second on) are nonempty when `full`.
STRING_LIST random_fraction(int32_t max_depth, bool full) {
  STRING_LIST A;
  const int32_t depth = 1 + RANDOM(max_depth);
  for (int32_t i = 1; i <= depth; ++i) {
    std::string entry;
    // The first entry may stay empty even when `full`. An empty first entry is how a word that
    // starts with a negative letter is written ("Ab" gives "/a/b"), so it survives the round trip,
    // while an empty inner entry would not.
    const int32_t length = (full && i > 1) ? 1 + RANDOM(3) : RANDOM(4);
    for (int32_t k = 0; k < length; ++k) entry.push_back(THEGEN[RANDOM(NBGEN)]);
    list_append(A, entry);
  }
  return A;
}

// The group element of A, as a freely reduced signed word.
std::string value(const STRING_LIST& A) {
  // Only free cancellation of a letter against its inverse is applied, not the relations of the
  // presentation, so an empty result means the word cancels letter by letter.
  std::string w = SIGNEDFORM(FRAC(A));
  FREEREDUCE(w);
  return w;
}

TEST(Fractions, DepthLengthAndTriviality) {
  struct Row {
    const char* name;
    std::string text;
    int32_t depth;
    int32_t letters;
    bool trivial;
  };
  // Depth is one more than the number of slashes, so even the empty text has depth 1 with one
  // empty entry. LENGTHFRAC counts letters over all entries, and a multifraction is trivial only
  // while every entry is empty ("/a/" has one letter and is not).
  const Row rows[] = {
      {"empty string", "", 1, 0, true},   {"one slash", "/", 2, 0, true},
      {"two slashes", "//", 3, 0, true},  {"empty inner entry", "ab//c", 3, 3, false},
      {"empty ends", "/a/", 3, 1, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const STRING_LIST A = LIST(row.text);
    EXPECT_EQ(DEPTH(row.text), row.depth);
    EXPECT_EQ(A.L, row.depth);
    EXPECT_EQ(LENGTHFRAC(A), row.letters);
    EXPECT_EQ(TRIVIALFRAC(A), row.trivial);
    // FRAC joins the entries with slashes and gives back each text exactly, empty ends included.
    EXPECT_EQ(FRAC(A), row.text);
  }
  // The undefined multifraction prints as "$" and is not trivial, whereas the depth-0 list, with
  // no entry at all, counts as trivial.
  EXPECT_EQ(FRAC(undefined_fraction()), "$");
  EXPECT_FALSE(TRIVIALFRAC(undefined_fraction()));
  EXPECT_TRUE(TRIVIALFRAC(STRING_LIST{}));  // depth 0
}

// The 5-strand braid monoid: generators a, b, c, d.
const char* const kBraid5 = "aba=bab, bcb=cbc, cdc=dcd, ac=ca, ad=da, bd=db";

TEST(Fractions, FracformCleansAndCutsRuns) {
  install_afresh(kBraid5);
  struct Row {
    const char* name;
    std::string word;
    std::string fraction;
  };
  // A negative run is written reversed in lower case (CD gives dc), a word starting with a
  // negative letter opens with an empty first entry, blanks vanish, and an empty signed word gives
  // "/". The rows with characters outside a–d fix how such characters split or end entries.
  const Row rows[] = {
      {"negative first", "Ab", "/a/b"},
      {"empty word", "", "/"},
      {"blank in a multifraction", "a b/c", "ab/c"},
      {"two runs", "abCD", "ab/dc"},
      {"negative last", "aB", "a/b"},
      {"positive word", "abc", "abc"},
      {"letters outside the alphabet", "abz/e", "ab/"},
      {"blank between signed letters", "a B", "a/b"},
      {"other characters in a signed word", "a#B-c", "a/b/c"},
      {"only blanks", "   ", "/"},
      {"outside letter in a run", "aBz", "a/b/"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FRACFORM(row.word), row.fraction);
  }
}

TEST(Fractions, SignedFormRoundTrips) {
  install_afresh(kBraid5);
  EXPECT_EQ(SIGNEDFORM("ab/dc"), "abCD");
  EXPECT_EQ(FRACFORM("abCD"), "ab/dc");
  // The empty middle entry contributes no letter, so a and b join into one positive run.
  EXPECT_EQ(SIGNEDFORM("a//b"), "ab");
  EXPECT_EQ(FRACFORM(SIGNEDFORM("a//b")), "ab");  // empty inner entries are lost
  // With nonempty entries from the second on, the signed form loses nothing.
  for (int trial = 0; trial < 300; ++trial) {
    const STRING_LIST A = random_fraction(6, true);
    // Depth 1 is skipped because a single empty entry comes back as "/", as the empty-word row of
    // FracformCleansAndCutsRuns shows.
    if (A.L < 2) continue;
    SCOPED_TRACE(FRAC(A));
    EXPECT_EQ(FRACFORM(SIGNEDFORM(FRAC(A))), FRAC(A));
  }
}

TEST(Fractions, InverseAndProduct) {
  install_afresh("aba=bab, bcb=cbc, aca=cac");
  struct Row {
    const char* name;
    std::string a;
    std::string b;  // "-" for the empty multifraction (depth 0)
    std::string product;
  };
  // When the left factor has odd depth, its last entry is concatenated with the right factor's
  // first: "a/b/c" times "d/e" gives cd and depth 3 + 2 - 1 = 4. At even depth all entries are
  // kept ("a/b" times "c" has depth 3), and the depth-0 list is neutral on both sides.
  const Row rows[] = {
      {"even times one", "a/b", "c", "a/b/c"},
      {"odd merges the middle", "a/b/c", "d/e", "a/b/cd/e"},
      {"odd times odd", "a", "b/c/d", "ab/c/d"},
      {"times the empty multifraction", "a/b/c", "-", "a/b/c"},
      {"empty multifraction times", "-", "a/b", "a/b"},
      {"empty first entry merges", "a", "/b", "a/b"},
      {"even depth keeps every entry", "/", "/a", "///a"},
  };
  // "-" stands for the depth-0 list because LIST("") gives depth 1 with one empty entry.
  auto parse = [](const std::string& text) { return text == "-" ? STRING_LIST{} : LIST(text); };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FRAC(PRODFRAC(parse(row.a), parse(row.b))), row.product);
  }
  // Inversion reverses the entries, and at odd depth puts an empty entry first so that each entry
  // keeps its sign: "a/b/c" becomes "/c/b/a", while "a/b" just becomes "b/a".
  EXPECT_EQ(FRAC(INVFRAC(LIST("a/b/c"))), "/c/b/a");
  EXPECT_EQ(FRAC(INVFRAC(LIST("a/b"))), "b/a");
  EXPECT_EQ(FRAC(INVFRAC(LIST(""))), "/");
  // An undefined operand gives an undefined result, marked by L = -1.
  EXPECT_EQ(PRODFRAC(undefined_fraction(), LIST("a")).L, -1);
  EXPECT_EQ(INVFRAC(undefined_fraction()).L, -1);

  // A product of inverses is trivial in the group.
  for (int trial = 0; trial < 200; ++trial) {
    const STRING_LIST A = random_fraction(7, false);
    SCOPED_TRACE(FRAC(A));
    EXPECT_EQ(value(PRODFRAC(A, INVFRAC(A))), "");
    EXPECT_EQ(value(PRODFRAC(INVFRAC(A), A)), "");
  }
}

TEST(Fractions, ProductBeyondCapacityIsUndefined) {
  install_afresh("ab=ba");
  STRING_LIST A;
  // The list holds 3000 empty entries, an even depth, so the product would keep all 6000 entries,
  // more than the 5000-entry list capacity.
  list_resize(A, 3000);
  // The overflow flag is cleared first so the check below sees only what PRODFRAC sets.
  list_overflow = false;
  const STRING_LIST P = PRODFRAC(A, A);
  EXPECT_EQ(P.L, -1);
  EXPECT_TRUE(list_overflow);
}

TEST(Fractions, CutAndCompact) {
  install_afresh("aba=bab, bcb=cbc, aca=cac");
  struct Row {
    const char* name;
    std::string text;
    std::string compact;
  };
  // Removing an empty inner entry joins its two neighbours, which carry the same sign. In
  // "a/b//c/d" the entries b and c at even positions merge as "cb", since negative letters are
  // written reversed. The first entry is never removed, and in "a/b//" only one of the two
  // trailing empty entries goes.
  const Row rows[] = {
      {"positive neighbours", "a//b/c/", "ab/c"},
      {"negative neighbours", "a/b//c/d", "a/cb/d"},
      {"nothing to remove", "a/b/c", "a/b/c"},
      {"one trailing entry only", "a/b//", "a/b/"},
      {"merges down to the first entry", "a//////b", "ab"},
      {"empty neighbours of an empty entry", "a////", "a/"},
      {"first entry stays", "/a/b", "/a/b"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    STRING_LIST A = LIST(row.text);
    COMPACTFRAC(A);
    EXPECT_EQ(FRAC(A), row.compact);
  }
  STRING_LIST A = LIST("a/b///");
  // CUTFRAC drops every trailing empty entry; "//" has only empty entries and drops to depth 0.
  CUTFRAC(A);
  EXPECT_EQ(FRAC(A), "a/b");
  A = LIST("//");
  CUTFRAC(A);
  EXPECT_EQ(A.L, 0);

  // Compaction keeps the value and leaves no empty inner entry.
  for (int trial = 0; trial < 300; ++trial) {
    STRING_LIST B = random_fraction(9, false);
    const std::string before = value(B);
    SCOPED_TRACE(FRAC(B));
    COMPACTFRAC(B);
    EXPECT_EQ(value(B), before);
    // Entry 1 and the last entry are left out of the check: both may stay empty, as "/a/b" and
    // "a/b/" above show.
    for (int32_t i = 2; i < B.L; ++i) EXPECT_FALSE(B.V[i].empty()) << FRAC(B);
  }
}

TEST(Fractions, Extract) {
  install_afresh("aba=bab, bcb=cbc, aca=cac");
  const STRING_LIST A = LIST("ab/c/a");  // signed form abCa
  struct Row {
    const char* name;
    int32_t p;
    int32_t q;
    std::string piece;
  };
  // Positions p..q index the letters of the signed word abCa. Here 2..3 is bC, written "b/c", and
  // 3..4 starts negative and so opens with an empty entry. Out-of-range bounds are clamped, and p
  // > q gives the empty word "/".
  const Row rows[] = {
      {"whole word", 1, 4, "ab/c/a"},   {"across a sign change", 2, 3, "b/c"},
      {"negative start", 3, 4, "/c/a"}, {"clamped range", 0, 99, "ab/c/a"},
      {"empty piece", 3, 2, "/"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FRAC(EXTRACT(A, row.p, row.q)), row.piece);
  }
  EXPECT_EQ(EXTRACT(undefined_fraction(), 1, 2).L, -1);
}

TEST(Fractions, EquivalenceAndAppend) {
  install_afresh("aba=bab, bcb=cbc, aca=cac");
  // Entries are compared one by one up to the relations, so the depths must agree. An undefined
  // multifraction is equivalent to nothing, not even itself.
  EXPECT_TRUE(EQUIVPFRAC(std::string("aba/c"), std::string("bab/c")));
  EXPECT_FALSE(EQUIVPFRAC(std::string("aba/c"), std::string("bab/a")));
  EXPECT_FALSE(EQUIVPFRAC(std::string("aba/c"), std::string("aba/c/")));
  EXPECT_FALSE(EQUIVPFRAC(std::string("$"), std::string("$")));
  EXPECT_FALSE(EQUIVPFRAC(undefined_fraction(), undefined_fraction()));
  EXPECT_TRUE(EQUIVPFRAC(LIST("/"), LIST("/")));

  STRING_LIST L;
  // APPENDFRAC adds only what has no equivalent entry yet, so "bab/c" is refused and the first
  // spelling stays; "aba/c/" differs in depth and is kept.
  APPENDFRAC("aba/c", L);
  APPENDFRAC("bab/c", L);  // same entries, spelled differently
  APPENDFRAC("aba/c/", L);
  APPENDFRAC("aba/a", L);
  ASSERT_EQ(L.L, 3);
  EXPECT_EQ(L.V[1], "aba/c");
  EXPECT_EQ(L.V[2], "aba/c/");
  EXPECT_EQ(L.V[3], "aba/a");
}

TEST(Fractions, VertexListCapacity) {
  FRAC_LIST LR;
  list_overflow = false;
  // Each append up to MAXLIST succeeds; the next one returns false, sets list_overflow and leaves
  // the length at MAXLIST.
  for (int32_t i = 0; i < MAXLIST; ++i) ASSERT_TRUE(list_append(LR, FRACTION{}));
  EXPECT_FALSE(list_overflow);
  EXPECT_FALSE(list_append(LR, FRACTION{}));
  EXPECT_TRUE(list_overflow);
  EXPECT_EQ(LR.L, MAXLIST);
}

}  // namespace
}  // namespace vorn
