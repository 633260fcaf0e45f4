// Menu entries "3" and "4": two recorded counter-examples about morphisms
// between Artin-Tits monoids. "3" maps the monoid of type A2tilde (x, y, z)
// into the monoid of type B3 and shows that the first entry of a normal form
// in the source does not determine the first entry of the normal form of
// the image; "4" maps A2tilde (a, b, c) into D4 by inserting d after every
// letter and compares the left gcd of the images with the image of the gcd.
// Both replace the reference presentation: B3 stays installed after "3", D4
// after "4", each with its simple elements, so that the normal forms of
// later menu entries are those of the monoid at hand.
#include <algorithm>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

namespace {

// ------------------------------------------------------- fixed data of "3"

// The source monoid, of type A2tilde on the letters x, y, z.
constexpr const char* SOURCEPRES = "xyx=yxy,yzy=zyz,xzx=zxz";
// The Coxeter code of the image monoid, of type B3 on a, b, c.
constexpr const char* IMCODE = "A423";
// The Garside element of the image monoid (the garside unit's DELTA is the
// one computed at installation; this is the fixed spelling the map uses).
constexpr const char* IMDELTA = "ababcbabc";
// The images of x, y and z, separated by "/".
constexpr const char* PHI = "abcabcbabc/cabacbcabb/cabacbcabc";

// ------------------------------------------------------- fixed data of "4"

constexpr const char* GCDSOURCECODE = "A333";    // A2tilde on a, b, c
constexpr const char* GCDIMAGECODE = "A223233";  // D4 on a, b, c, d
constexpr int32_t GCDWORDLENGTH = 3;             // length of the random words

// Installation options: quiet, with the basic and simple elements (which
// the normal forms read), or quiet and bare.
constexpr const char* with_simple_elements = "PG";
constexpr const char* bare = "";

// The escapes of an installation's own checks are no result of these
// procedures: they leave the escape flag as it was.
void install(const std::string& relations, const char* option) {
  const bool escaped = reversing_escaped;
  THEREL = relations;
  INSTALLPRESENTATION(relations, option);
  reversing_escaped = escaped;
}

// UU with every power of the fixed Garside element removed on the left.
std::string without_delta(std::string UU) {
  while (LEFTDIV(IMDELTA, UU)) UU = RIGHTCOMP(IMDELTA, UU);
  return UU;
}

// The image of a word of the source monoid of "4": d after every letter.
std::string insert_d(const std::string& W) {
  std::string image;
  image.reserve(2 * W.size());
  for (const char c : W) {
    image += c;
    image += 'd';
  }
  return image;
}

}  // namespace

void EMBEDDING() {
  writeln("This counter-example shows that, when the monoid A+(A2tilde) is mapped ");
  writeln("to the monoid A+(B3) (send to the group and multiply everything by Delta ");
  writeln("so as to go to the monoid), then the first entry of the normal form of the ");
  writeln("source does not determine the first entry of the normal form of the image. ");
  writeln("This seems to discard the hope of proving the injectivity on the monoid, ");
  writeln("and a fortiori of proving the X4 property for A+(A2tilde) by guessing the ");
  writeln("normal forms of the images of a and b from the image of a^{-1}b or ab^{-1}.");
  reversing_escaped = false;

  const STRING_LIST images = STRTOLIST(PHI, '/');
  const std::string& X = images.V[1];
  const std::string& Y = images.V[2];
  const std::string& Z = images.V[3];
  writeln();
  writeln("We consider the map x -> " + X + ", y -> " + Y + ", z -> " + Z + ".");
  writeln("Then we have xyx = yxy = " + X + Y + X + ", " + "yzy = zyz = " + Y + Z + Y + ", " +
          "zxz = xzx = " + Z + X + Z + ". ");
  writeln();

  // Every source word is handled in the source monoid and every image in
  // the image monoid. An installation computes the same tables and lists
  // each time, so each step installs each monoid once and runs all of its
  // computations there, instead of switching for every word.
  const std::string impres = ARTINREL(IMCODE);
  writeln("Images of the elements of the smallest Garside family with powers of ∆ removed: ");
  install(SOURCEPRES, with_simple_elements);
  const STRING_LIST simple = LEFTSIMPLELIST;
  std::vector<std::string> source_forms;
  for (int32_t i = 1; i <= simple.L; ++i)
    source_forms.push_back(NF(simple.V[static_cast<size_t>(i)]));
  install(impres, with_simple_elements);
  for (int32_t i = 1; i <= simple.L; ++i) {
    const std::string UU = without_delta(SUBST(simple.V[static_cast<size_t>(i)], "xyz", PHI));
    writeln(source_forms[static_cast<size_t>(i) - 1] + " -> " + SYMNF(UU));
  }

  writeln();
  write("Result of adding entries on the left of a normal word, ");
  install(SOURCEPRES, with_simple_elements);
  const std::string W = NF(RANDOMPOSSTR(50));
  writeln("here " + W + ":");
  const STRING_LIST entries = STRTOLIST(W, '|');
  install(impres, with_simple_elements);
  std::string U;
  std::string previous_uu;
  for (int32_t i = 1; i <= entries.L; ++i) {
    const std::string& E = entries.V[static_cast<size_t>(i)];
    U += E;
    write("adding " + E + ": ");
    const std::string UU = NF(without_delta(SUBST(U, "xyz", PHI)));
    // The image differs from the previous one after their common prefix.
    const size_t shorter = std::min(previous_uu.size(), UU.size());
    size_t common = 0;
    while (common < shorter && previous_uu[common] == UU[common]) ++common;
    if (previous_uu.size() > common) write("remove " + previous_uu.substr(common) + ", ");
    writeln("add " + UU.substr(common));
    previous_uu = UU;
  }

  writeln("We would have been happy if adding one entry in the source ");
  writeln("would have resulted in only modifying the first entry ");
  writeln("of the image; the example above shows this is not true. ");
  report_reversing_escape();
}

void GCDPRESERVE() {
  writeln("The morphism from A2tilde to D4 does not preserve gcd:");
  reversing_escaped = false;
  install(ARTINREL(GCDSOURCECODE), bare);
  const std::string U = RANDOMPOSSTR(GCDWORDLENGTH);
  const std::string V = RANDOMPOSSTR(GCDWORDLENGTH);
  const std::string W = LEFTGCD(U, V);
  install(ARTINREL(GCDIMAGECODE), with_simple_elements);
  const std::string UU = insert_d(U);
  const std::string VV = insert_d(V);
  const std::string WW = insert_d(W);
  const std::string WWW = LEFTGCD(UU, VV);
  // Two spellings of one element are one gcd: only a different element is
  // a counter-example.
  if (WW == WWW || EQUIV(WW, WWW)) {
    writeln("OK");
  } else {
    writeln("for u = " + U + ", v = " + V + ", one has phi(u) = " + UU + ", phi(v) = " + VV + ", ");
    writeln("but phi(gcd(u,v)) = " + WW + " ≠ " + WWW + " = gcd(phi(u),phi(v)).");
  }
  report_reversing_escape();
}

}  // namespace vorn
