// Coxeter codes and the catalogue of prerecorded presentations.
#include "presentation/presentation.hpp"

namespace vorn {

std::string PROD(char S, char T, int32_t M) {
  std::string word;
  for (int32_t i = 0; i < M; ++i) word.push_back(i % 2 == 0 ? S : T);
  return word;
}

std::string ARTINREL(const std::string& CODE) {
  std::string code = CODE;
  ERASEALLCHAR("A", code);
  const auto pairs = static_cast<int64_t>(code.size());
  int32_t n = 1;
  // The alphabet has 26 letters; a longer code describes no presentation
  // and its extra characters are not read.
  while (int64_t{n} * (n - 1) / 2 < pairs && n < 26) ++n;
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
  THEREL = result;
  return result;
}

void SETRECORDEDPRES() {
  struct Entry {
    int index;
    const char* code;
    const char* name;
  };
  static constexpr Entry kCatalogue[] = {
      {0, "A332333", "Artin-Tits of type M4 (\"mechant\")"},
      {1, "A333", "Artin-Tits monoid of type A2tilde"},
      {2, "A323323", "Artin-Tits monoid of type A3tilde"},
      {3, "A3223322323", "Artin-Tits monoid of type A4tilde"},
      {4, "A323", "4-strand braid monoid"},
      {5, "A322323", "5-strand braid monoid"},
      {6, "A424", "Artin-Tits monoid of type C2tilde"},
      {8, "A333333", "Artin-Tits monoid of type K4,3"},
      {9, "A22$", "right-angled a-b-c"},
  };
  for (const Entry& e : kCatalogue) {
    RECORDEDPRES[static_cast<size_t>(e.index)] = ARTINREL(e.code);
    RECORDEDNAME[static_cast<size_t>(e.index)] = e.name;
  }
}

bool recorded_choice(const std::string& ANSWER, std::string& RELATIONS) {
  struct Choice {
    const char* answer;
    const char* list;  // a Coxeter code when it starts with "A"
  };
  static constexpr Choice kChoices[] = {
      {"0", "A333332"},
      {"1", "A333"},
      {"2", "A323323"},
      {"3", "A3223322323"},
      {"4", "A323"},
      {"5", "A322323"},
      {"6", "A424"},
      {"7", "A33223$"},
      {"8", "A333333"},
      {"9", "ab=ba, bc=cb"},
      {"10", "ab=bc, bc=ca, ca=ab"},
      {"11", "ae=bd,bf=cg,ch=ai"},
      {"12", "ae=bd,bf=cg,ch=ai,kf=lj,mj=ng"},
      {"13", "ae=bd,bf=cg,ch=ai,kf=lj,mj=ng,mp=oq,ns=or"},
      {"14", "cb=ge,da=mo,db=qt,gf=vx,hf=kj,he=rt,ki=rs,li=np,lj=ux,mp=qs,no=uw"},
      {"15", "ac=ca,bh=hb,bc=ig,da=hg,fh=hf,gh=ia,ha=if"},
      {"16", "kb=ld,cm=eo,nf=ph,lm=qs,no=rs,kj=qt,pi=rt,aj=gi"},
      {"17", "ab=ba,cd=dc,ef=fe,db=xx,eb=yy,ca=xy,fa=yx"},
      {"18", "ab=ba,cd=dc,ef=fe,ea=xy,ae=yx,db=zy,bd=yz,fc=xz,cf=zx"},
      {"19", "ae=bd,bf=ce,af=cd"},
      {"41", "aa=gf,ba=cj,bb=eg,ci=ee,cb=ge,cf=he,ca=ki,da=jg,db=kf,hf=kj,je=ka,"},
      {"42", "ac=ca,bh=hb,bc=ig,cf=fc,df=fe,da=hg,fh=hf,gh=ij,ge=kc,hj=if,ib=kd"},
      {"43", "ab=ba,bc=cb,cd=dc,de=ed,eb=ih,fc=cg,fa=dh,hd=ij,hg=kb,dj=ic,ie=kf"},
      {"50", "A332223222222333"},
      {"60", "A222"},
      {"70", "A333332"},
  };
  for (const Choice& c : kChoices) {
    if (ANSWER != c.answer) continue;
    RELATIONS = c.list[0] == 'A' ? ARTINREL(c.list) : std::string(c.list);
    return true;
  }
  return false;
}

}  // namespace vorn
