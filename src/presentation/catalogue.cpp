// Coxeter codes and the catalogue of prerecorded presentations.
#include <string>
#include <vector>

#include "presentation/presentation.hpp"

namespace vorn {

// Alternating word of length M that starts with S. For example, PROD('a','b',3) is "aba" and
// PROD('b','a',3) is "bab"; an M of 0 or less gives the empty word.
std::string PROD(char S, char T, int32_t M) {
  std::string word;
  for (int32_t i = 0; i < M; ++i) word.push_back(i % 2 == 0 ? S : T);
  return word;
}

// Builds the relation list of an Artin-Tits presentation from a Coxeter code and sets the alphabet
// globals. After every 'A' is erased, the code holds one character per pair i<j, in the order
// (a,b), (a,c), ..., (b,c), .... Example: "A333" leaves "333", so n = 3 and the result is
// "a=a,b=b,c=c,aba=bab,aca=cac,bcb=cbc,".
std::string ARTINREL(const std::string& CODE) {
  std::string code = CODE;
  ERASEALLCHAR("A", code);
  const auto pairs = static_cast<int64_t>(code.size());
  // Starting from 1 means an empty code gives the alphabet "a" and the single relation "a=a,".
  int32_t n = 1;
  // The alphabet has 26 letters; a longer code describes no presentation
  // and its extra characters are not read.
  while (int64_t{n} * (n - 1) / 2 < pairs && n < 26) ++n;
  // Example: "A323323" leaves six characters, and 4·3/2 = 6 stops the loop at n = 4, giving
  // generators a to d.
  NBGEN = n;
  THEGEN.clear();
  for (int32_t i = 0; i < n; ++i) THEGEN.push_back(static_cast<char>('a' + i));
  ARTIN = true;
  HOMOGENEOUS = true;

  std::string result;
  for (const char x : THEGEN) {
    result += x;
    result += '=';
    result += x;
    result += ',';
  }
  size_t k = 0;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = i + 1; j < n; ++j) {
      // A code too short for its alphabet leaves the missing pairs without relation.
      const char c = k < code.size() ? code[k] : '$';
      ++k;
      // '$' marks a pair with no relation: in "A22$", b and c get none. Any other character is
      // read as the digit m, so '2' gives ab=ba.
      if (c == '$') continue;
      const int32_t m = c - '0';
      const char a = THEGEN[static_cast<size_t>(i)];
      const char b = THEGEN[static_cast<size_t>(j)];
      result += PROD(a, b, m);
      result += '=';
      result += PROD(b, a, m);
      result += ',';
    }
  }
  // The returned string is also stored in THEREL. Each call therefore leaves THEREL, NBGEN and
  // THEGEN describing the last code expanded.
  THEREL = result;
  return result;
}

namespace {

constexpr CATALOGUE_MENU kMain = CATALOGUE_MENU::MAIN;
constexpr CATALOGUE_MENU kSub = CATALOGUE_MENU::SUBMENU;
constexpr CATALOGUE_MENU kUnlisted = CATALOGUE_MENU::UNLISTED;

// The width of a menu line, from its indentation to the blank after the number.
constexpr size_t kMenuLineWidth = 76;

// The recorded experiments keep their own Coxeter codes for numbers 0 and
// 9: M4 with the generators in another order, and the right-angled monoid
// with c commuting with a instead of b.
const std::vector<CATALOGUE_ROW> kRows = {
    {"0", "A333332", kMain,
     "    Artin-Tits monoids: ", "      first case with unknown Word Problem (\"mechant M4\")",
     "A332333", "Artin-Tits of type M4 (\"mechant\")", false},
    {"1", "A333", kMain, nullptr, "      type A2tilde", "A333", "Artin-Tits monoid of type A2tilde",
     true},
    {"2", "A323323", kMain, nullptr, "      type A3tilde", "A323323",
     "Artin-Tits monoid of type A3tilde", true},
    {"3", "A3223322323", kMain, nullptr, "      type A4tilde", "A3223322323",
     "Artin-Tits monoid of type A4tilde", true},
    {"4", "A323", kMain, nullptr, "      type A3 (4-strand braids)", "A323",
     "4-strand braid monoid", false},
    {"5", "A322323", kMain, nullptr, "      type A4 (5-strand braids)", "A322323",
     "5-strand braid monoid", false},
    {"6", "A424", kMain, nullptr, "      type C2Tilde", "A424", "Artin-Tits monoid of type C2tilde",
     true},
    {"7", "A33223$", kMain, nullptr, "      type A3 *_A2 A3", nullptr, "", false},
    {"8", "A333333", kMain, nullptr, "      type K4,3 (complete graph 4 generators all weights 3)",
     "A333333", "Artin-Tits monoid of type K4,3", true},
    {"9", "ab=ba, bc=cb", kMain, nullptr, "      right-angled a-b-c", "A22$", "right-angled a-b-c",
     true},
    {"10", "ab=bc, bc=ca, ca=ab", kMain, "    Other monoids: ", "      Dual 3-strand braids",
     nullptr, "", false},
    {"11", "ae=bd,bf=cg,ch=ai", kSub, "  M_A: semi-convergent not convergent",
     "     9 generators, 3 relations", nullptr, "", false},
    {"12", "ae=bd,bf=cg,ch=ai,kf=lj,mj=ng", kSub, "  M_A,2: semi-convergent not convergent",
     "     14 generators, 5 relations", nullptr, "", false},
    {"13", "ae=bd,bf=cg,ch=ai,kf=lj,mj=ng,mp=oq,ns=or", kSub,
     "  M_A,3: semi-convergent not convergent", "     19 generators, 7 relations", nullptr, "",
     false},
    {"14", "cb=ge,da=mo,db=qt,gf=vx,hf=kj,he=rt,ki=rs,li=np,lj=ux,mp=qs,no=uw", kSub,
     "  M_B: not 2-semi-convergent ", "     24 generators, 11 relations, try \"ca/o/p/ki/h/g\"",
     nullptr, "", false},
    {"15", "ac=ca,bh=hb,bc=ig,da=hg,fh=hf,gh=ia,ha=if", kSub,
     "  M_B': quotient of M_B, not 2-semi-convergent",
     "     8 generators, 7 relations, try \"ah/b/a/fh/d/c\"", nullptr, "", false},
    {"16", "kb=ld,cm=eo,nf=ph,lm=qs,no=rs,kj=qt,pi=rt,aj=gi", kSub,
     "  M_C,4: 2-semi-convergent, not 4-semi-convergent",
     "     20 generators, 8 relations, try \"ab/cd/af/gh\"", nullptr, "", false},
    {"17", "ab=ba,cd=dc,ef=fe,db=xx,eb=yy,ca=xy,fa=yx", kSub,
     "  M_C,4': quotient of M_C,4, not 4-semi-convergent",
     "     8 generators, 7 relations, try \"ac/bd/af/be\"", nullptr, "", false},
    {"18", "ab=ba,cd=dc,ef=fe,ea=xy,ae=yx,db=zy,bd=yz,fc=xz,cf=zx", kSub,
     "  M_C,6': quotient of M_C,6, not 6-semi-convergent",
     "     9 generators, 9 relations, try \"ac/ed/fb/ca/de/bf\"", nullptr, "", false},
    {"19", "ae=bd,bf=ce,af=cd", kSub, "  M_D: semi-convergent not convergent",
     "     6 generators, 3 relations", nullptr, "", false},
    {"41", "aa=gf,ba=cj,bb=eg,ci=ee,cb=ge,cf=he,ca=ki,da=jg,db=kf,hf=kj,je=ka,", kUnlisted, nullptr,
     "", nullptr, "", false},
    {"42", "ac=ca,bh=hb,bc=ig,cf=fc,df=fe,da=hg,fh=hf,gh=ij,ge=kc,hj=if,ib=kd", kUnlisted, nullptr,
     "", nullptr, "", false},
    {"43", "ab=ba,bc=cb,cd=dc,de=ed,eb=ih,fc=cg,fa=dh,hd=ij,hg=kb,dj=ic,ie=kf", kUnlisted, nullptr,
     "", nullptr, "", false},
    {"50", "A332223222222333", kUnlisted, nullptr, "", nullptr, "", false},
    {"60", "A222", kUnlisted, nullptr, "", nullptr, "", false},
    {"70", "A333332", kUnlisted, nullptr, "", nullptr, "", false},
};

// Reads the row's answer as a decimal integer. Every answer in kRows is numeric, so std::stoi does
// not throw here.
int32_t number_of(const CATALOGUE_ROW& ROW) { return static_cast<int32_t>(std::stoi(ROW.answer)); }

// LABEL, a dot leader and ANSWER, filling a menu line.
std::string menu_line(const std::string& LABEL, const std::string& ANSWER) {
  // The 3 covers the blanks around the dots and the one after ANSWER. Example: a 66-character
  // label with answer "1" uses 70, leaving 6 dots for a 76-character line. Any line reaching the
  // width still gets one dot.
  const size_t used = LABEL.size() + ANSWER.size() + 3;
  const size_t dots = used < kMenuLineWidth ? kMenuLineWidth - used : 1;
  return LABEL + " " + std::string(dots, '.') + " " + ANSWER + " ";
}

}  // namespace

const std::vector<CATALOGUE_ROW>& CATALOGUE() { return kRows; }

// Rows come out in table order, each after its heading if it has one. Asking for UNLISTED yields
// no lines, yet those rows stay reachable by number through recorded_choice.
std::vector<std::string> catalogue_menu_lines(CATALOGUE_MENU MENU) {
  std::vector<std::string> lines;
  for (const CATALOGUE_ROW& row : kRows) {
    if (row.menu != MENU || MENU == kUnlisted) continue;
    if (row.heading != nullptr) lines.emplace_back(row.heading);
    lines.push_back(menu_line(row.label, row.answer));
  }
  return lines;
}

// Numbers of the rows whose last field is true, in table order: 1, 2, 3, 6, 8, 9.
std::vector<int32_t> proportion_monoids() {
  std::vector<int32_t> numbers;
  for (const CATALOGUE_ROW& row : kRows)
    if (row.proportion) numbers.push_back(number_of(row));
  return numbers;
}

// Fills RECORDEDPRES and RECORDEDNAME, indexed by catalogue number, for rows 0 to 6, 8 and 9. Each
// ARTINREL call resets the alphabet, so the loop ends with the globals describing "A22$".
void SETRECORDEDPRES() {
  for (const CATALOGUE_ROW& row : kRows) {
    if (row.recorded == nullptr) continue;
    const auto index = static_cast<size_t>(number_of(row));
    RECORDEDPRES[index] = ARTINREL(row.recorded);
    RECORDEDNAME[index] = row.name;
  }
}

// Matches ANSWER exactly, so "01" or " 1" finds nothing and RELATIONS is left unchanged. A field
// starting with 'A' is a Coxeter code and is expanded by ARTINREL, which also resets the alphabet;
// any other field is copied as written.
bool recorded_choice(const std::string& ANSWER, std::string& RELATIONS) {
  for (const CATALOGUE_ROW& row : kRows) {
    if (ANSWER != row.answer) continue;
    RELATIONS = row.relations[0] == 'A' ? ARTINREL(row.relations) : std::string(row.relations);
    return true;
  }
  return false;
}

}  // namespace vorn
