// Menu entries "3" and "4": the images of A2tilde in B3 and in D4. The
// computed parts of the output are checked against independent computations
// (equivalence in the image monoid, gcds found among all common divisors).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

const std::string source_relations = "xyx=yxy,yzy=zyz,xzx=zxz";
const std::string image_delta = "ababcbabc";
const std::string phi = "abcabcbabc/cabacbcabb/cabacbcabc";

std::vector<std::string> captured_lines(void (*operation)()) {
  flush_output();
  testing::internal::CaptureStdout();
  operation();
  flush_output();
  std::istringstream text(testing::internal::GetCapturedStdout());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// The element a printed normal form stands for: its factors put together.
std::string joined(const std::string& form) {
  if (form == "1") return "";
  std::string word = form;
  ERASEALLCHAR("|", word);
  return word;
}

std::string power(const std::string& W, size_t k) {
  std::string result;
  for (size_t i = 0; i < k; ++i) result += W;
  return result;
}

// In the B3 monoid installed: IMAGE is free of ∆ on the left and ∆^k·IMAGE
// is the element of SOURCE_WORD's image under phi.
void expect_image_without_delta(const std::string& source_word, const std::string& image) {
  const std::string full = SUBST(source_word, "xyz", phi);
  ASSERT_GE(full.size(), image.size());
  ASSERT_EQ((full.size() - image.size()) % image_delta.size(), 0u);
  const size_t k = (full.size() - image.size()) / image_delta.size();
  EXPECT_FALSE(LEFTDIV(image_delta, image)) << image;
  EXPECT_TRUE(EQUIV(power(image_delta, k) + image, full)) << source_word << " -> " << image;
}

// The left gcd of U and V found among all their common left divisors: the
// one that every other divides.
std::string gcd_by_divisors(const std::string& U, const std::string& V) {
  const STRING_LIST left_of_u = ALLLEFTDIV(U);
  const STRING_LIST left_of_v = ALLLEFTDIV(V);
  std::vector<std::string> common;
  for (int32_t i = 1; i <= left_of_u.L; ++i) {
    const std::string& d = left_of_u.V[static_cast<size_t>(i)];
    for (int32_t j = 1; j <= left_of_v.L; ++j)
      if (EQUIV(d, left_of_v.V[static_cast<size_t>(j)])) common.push_back(d);
  }
  for (const std::string& candidate : common) {
    bool greatest = true;
    for (const std::string& d : common) greatest = greatest && LEFTDIV(d, candidate);
    if (greatest) return candidate;
  }
  return "$";
}

class Research : public testing::Test {
 protected:
  void SetUp() override { start_from_startup_state(); }
};

// Whatever monoid had its simple elements computed last, "3" lists the 13
// simple elements of A2tilde on x, y, z and leaves B3 installed with its own.
TEST_F(Research, EmbeddingMapsTheSimpleElementsOfTheSource) {
  struct Row {
    const char* name;
    const char* previous;
  };
  const Row rows[] = {
      {"default monoid on a, b, c", "A333"},
      {"four generators", "A323323"},
      {"the image monoid itself", "A423"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    install(ARTINREL(row.previous), "PG");
    const std::vector<std::string> lines = captured_lines(EMBEDDING);

    const auto header = std::find(
        lines.begin(), lines.end(),
        "Images of the elements of the smallest Garside family with powers of ∆ removed: ");
    ASSERT_NE(header, lines.end());
    std::vector<std::pair<std::string, std::string>> images;
    for (auto it = header + 1; it != lines.end() && !it->empty(); ++it) {
      const size_t arrow = it->find(" -> ");
      ASSERT_NE(arrow, std::string::npos) << *it;
      images.emplace_back(it->substr(0, arrow), it->substr(arrow + 4));
    }
    ASSERT_EQ(images.size(), 13u);

    // B3 is left installed, with its 48 simple elements and ∆.
    EXPECT_EQ(THEGEN, "abc");
    EXPECT_EQ(THEREL, "abab=baba,ac=ca,bcb=cbc,");
    EXPECT_TRUE(GARMON);
    EXPECT_EQ(LEFTSIMPLELIST.L, 48);
    EXPECT_TRUE(EQUIV(DELTA, image_delta));
    for (const auto& [source, image] : images)
      expect_image_without_delta(joined(source), joined(image));

    // The sources are the simple elements of A2tilde, each once.
    install(source_relations, "PG");
    ASSERT_EQ(LEFTSIMPLELIST.L, 13);
    for (int32_t i = 1; i <= LEFTSIMPLELIST.L; ++i) {
      const std::string& simple = LEFTSIMPLELIST.V[static_cast<size_t>(i)];
      int32_t found = 0;
      for (const auto& entry : images) found += EQUIV(joined(entry.first), simple) ? 1 : 0;
      EXPECT_EQ(found, 1) << simple;
    }
  }
}

// Each line "adding E: [remove R, ]add A" turns the previous image into the
// image of the longer prefix: R is the end of the previous image that
// differs, A the new end.
TEST_F(Research, EmbeddingFollowsThePrefixesOfARandomNormalWord) {
  for (const uint64_t seed : {1u, 7u, 2024u}) {
    SCOPED_TRACE(seed);
    SetUp();
    install(ARTINREL("A333"), "PG");
    set_random_seed(seed);
    const std::vector<std::string> lines = captured_lines(EMBEDDING);

    const std::string lead = "Result of adding entries on the left of a normal word, here ";
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(lead, 0) == 0; });
    ASSERT_NE(it, lines.end());
    ASSERT_EQ(it->back(), ':');
    const std::string W = it->substr(lead.size(), it->size() - lead.size() - 1);
    const STRING_LIST entries = STRTOLIST(W, '|');

    std::vector<std::string> prefixes;  // in the source
    std::vector<std::string> images;    // as printed, rebuilt line by line
    std::string prefix;
    std::string image;
    for (int32_t i = 1; i <= entries.L; ++i) {
      ++it;
      ASSERT_NE(it, lines.end());
      const std::string& E = entries.V[static_cast<size_t>(i)];
      std::string rest = *it;
      const std::string adding = "adding " + E + ": ";
      ASSERT_EQ(rest.rfind(adding, 0), 0u) << rest;
      rest.erase(0, adding.size());
      std::string removed;
      if (rest.rfind("remove ", 0) == 0) {
        const size_t comma = rest.find(", add ");
        ASSERT_NE(comma, std::string::npos) << rest;
        removed = rest.substr(7, comma - 7);
        rest.erase(0, comma + 2);
        EXPECT_GT(i, 1) << "the first line removes nothing";
      }
      ASSERT_EQ(rest.rfind("add ", 0), 0u) << rest;
      const std::string added = rest.substr(4);
      ASSERT_GE(image.size(), removed.size());
      ASSERT_EQ(image.substr(image.size() - removed.size()), removed);
      if (!removed.empty() && !added.empty()) {
        EXPECT_NE(removed[0], added[0]) << *it;
      }
      image = image.substr(0, image.size() - removed.size()) + added;
      prefix += E;
      prefixes.push_back(prefix);
      images.push_back(image);
    }
    EXPECT_EQ(*++it, "We would have been happy if adding one entry in the source ");

    // In B3, left installed: each image is the prefix's image without ∆.
    // The images reach 500 letters; the checks reverse them with room to spare.
    MAXNBREV = 10000000;
    MAXLENGTHREV = 100000;
    for (size_t k = 0; k < images.size(); ++k)
      expect_image_without_delta(prefixes[k], joined(images[k]));

    // In the source: W is the normal form of the 50 letters drawn.
    install(source_relations, "");
    set_random_seed(seed);
    const std::string drawn = RANDOMPOSSTR(50);
    EXPECT_EQ(prefix.size(), 50u);
    EXPECT_TRUE(EQUIV(prefix, drawn));
  }
}

// "4" draws u and v in A2tilde, maps them by d after every letter and
// reports OK exactly when the gcd of the images is the image of the gcd (up
// to equivalence: two spellings of one gcd are no counter-example).
TEST_F(Research, GcdPreserveComparesTheGcdsAsElements) {
  struct Row {
    const char* name;
    uint64_t seed;
  };
  const Row rows[] = {
      {"u = bba, v = ccb: the gcds differ", 1},
      {"u = bbc, v = bba: two spellings of one gcd", 3},
      {"u = ccc, v = cba: the same word", 6},
  };
  int ok = 0;
  int counter_examples = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const uint64_t seed = row.seed;
    SetUp();
    install(ARTINREL("A222222"), "PG");  // simple elements of another monoid on a, b, c, d
    set_random_seed(seed);
    const std::vector<std::string> lines = captured_lines(GCDPRESERVE);

    // D4 is left installed with its 192 simple elements.
    EXPECT_EQ(THEGEN, "abcd");
    EXPECT_EQ(THEREL, "ab=ba,ac=ca,ada=dad,bc=cb,bdb=dbd,cdc=dcd,");
    EXPECT_TRUE(GARMON);
    EXPECT_EQ(LEFTSIMPLELIST.L, 192);
    auto phi_d = [](const std::string& w) {
      std::string image;
      for (const char c : w) image += std::string{c, 'd'};
      return image;
    };
    install(ARTINREL("A333"), "");
    set_random_seed(seed);
    const std::string U = RANDOMPOSSTR(3);
    const std::string V = RANDOMPOSSTR(3);
    const std::string W = gcd_by_divisors(U, V);
    install(ARTINREL("A223233"), "");
    const std::string WWW = gcd_by_divisors(phi_d(U), phi_d(V));
    ASSERT_NE(WWW, "$");

    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "The morphism from A2tilde to D4 does not preserve gcd:");
    if (EQUIV(phi_d(W), WWW)) {
      ++ok;
      EXPECT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[1], "OK");
      continue;
    }
    ++counter_examples;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "for u = " + U + ", v = " + V + ", one has phi(u) = " + phi_d(U) +
                            ", phi(v) = " + phi_d(V) + ", ");
    const std::string lead = "but phi(gcd(u,v)) = ";
    const std::string tail = " = gcd(phi(u),phi(v)).";
    ASSERT_EQ(lines[2].rfind(lead, 0), 0u);
    ASSERT_GE(lines[2].size(), lead.size() + tail.size());
    ASSERT_EQ(lines[2].substr(lines[2].size() - tail.size()), tail);
    const std::string middle =
        lines[2].substr(lead.size(), lines[2].size() - lead.size() - tail.size());
    const size_t sign = middle.find(" ≠ ");
    ASSERT_NE(sign, std::string::npos);
    EXPECT_TRUE(EQUIV(middle.substr(0, sign), phi_d(W)));
    EXPECT_TRUE(EQUIV(middle.substr(sign + std::string(" ≠ ").size()), WWW));
  }
  // The seeds reach both answers.
  EXPECT_GT(ok, 0);
  EXPECT_GT(counter_examples, 0);
}

}  // namespace
}  // namespace vorn
