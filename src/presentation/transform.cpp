// Transformations of the current presentation: renaming the generators,
// identifying generators (compactification), and turning length-two
// relations into commutations (abelianization). Each leaves its result
// installed quietly; the presentation dialogue then reinstalls it with report.
#include "presentation/presentation.hpp"

namespace vorn {

namespace {

// IDENT: for each initial generator, '-' when it was kept, or the generator
// it was identified with.
using IDENT_MAP = CHAR_INDEXED<char>;

IDENT_MAP kept_generators(const std::string& generators) {
  IDENT_MAP ident;
  for (const char g : generators) ident[g] = '-';
  return ident;
}

void write_identifications(const std::string& initial_gen, const IDENT_MAP& ident) {
  write("Identifications: ");
  for (const char c : initial_gen) {
    if (ident[c] == '-') continue;
    write(std::string{c, ' ', '-', '>', ' ', ident[c], ';', ' '});
  }
}

std::string replace_char(std::string text, char from, char to) {
  for (char& c : text)
    if (c == from) c = to;
  return text;
}

}  // namespace

void TRANSFORMPRESENTATION() {
  writeln("Choose transformation");
  writeln("  - Abelianization ............................................ A");
  writeln("  - Compactification .......................................... K");
  writeln("  - Renaming .................................................. R");
  write("       > ");
  const char answer = read_char();
  if (answer == 'A') {
    ABELIANIZE();
  } else if (answer == 'K') {
    COMPACTIFY();
  } else if (answer == 'R') {
    RENAME();
  }
}

void RENAME() {
  const std::string initial_gen = THEGEN;
  for (int32_t i = 0; i < NBGEN; ++i)
    SUBSTCHAR[THEGEN[static_cast<size_t>(i)]] = static_cast<char>('a' + i);
  SUBSTCHAR['='] = '=';
  SUBSTCHAR[';'] = ';';
  SUBSTCHAR[','] = ',';
  std::string newrel = THEREL;
  for (char& c : newrel) c = SUBSTCHAR[c];
  INSTALLPRESENTATION(newrel, "-");
  write("Renaming: ");
  for (const char c : initial_gen)
    write(std::string{c, ' ', '-', '>', ' ', SUBSTCHAR[c], ';', ' '});
}

void COMPACTIFY() {
  const std::string initial_gen = THEGEN;
  IDENT_MAP ident = kept_generators(initial_gen);
  // The generators shrink as identifications succeed; positions below I are
  // untouched, since only the generator at I can disappear.
  for (int32_t i = NBGEN; i >= 1; --i) {
    if (i > NBGEN) continue;
    const char x = THEGEN[static_cast<size_t>(i) - 1];
    bool found = false;
    for (int32_t k = 1; k <= NBGEN && !found && k != i; ++k) {
      const char z = THEGEN[static_cast<size_t>(k) - 1];
      TRYPRESENTATION(replace_char(THEREL, x, z), found);
      if (found) ident[x] = z;
    }
  }
  write_identifications(initial_gen, ident);
}

void ABELIANIZE() {
  const std::string initial_gen = THEGEN;
  IDENT_MAP ident = kept_generators(initial_gen);
  const int32_t start_nbgen = NBGEN;
  for (int32_t i = 1; i <= start_nbgen; ++i) {
    for (int32_t j = i + 1; j <= NBGEN; ++j) {
      if (i > NBGEN) break;
      const char x = THEGEN[static_cast<size_t>(i) - 1];
      const char y = THEGEN[static_cast<size_t>(j) - 1];
      const std::string& t_word = COMP[x][y];
      const std::string& s_word = COMP[y][x];
      if (t_word.size() != 1 || s_word.size() != 1) continue;
      const char t = t_word[0];  // the relation is x·t = y·s
      const char s = s_word[0];
      if (s == '$') continue;
      if (s == x && t == y) continue;
      const std::string newrel = replace_char(replace_char(THEREL, t, y), s, x);
      bool found = false;
      TRYPRESENTATION(newrel, found);
      if (found) {
        ident[s] = x;
        ident[t] = y;
      }
    }
  }
  write_identifications(initial_gen, ident);
}

}  // namespace vorn
