// Writing reduction graphs as .dot files for the external graph tool.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "graphs/graphs.hpp"

namespace vorn {

namespace {

// Length of the valid UTF-8 sequence starting at W[p], 0 if there is none.
size_t utf8_length(const std::string& W, size_t p) {
  // The lead byte fixes the length: 0xC2–0xDF gives 2, 0xE0–0xEF gives 3, 0xF0–0xF4 gives 4. Any
  // other lead (ASCII, a continuation byte 0x80–0xBF, 0xC0, 0xC1, 0xF5 and up) returns 0.
  const auto lead = static_cast<unsigned char>(W[p]);
  size_t n = 0;
  if (lead >= 0xC2 && lead <= 0xDF)
    n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    n = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    n = 4;
  else
    return 0;
  // A sequence cut off by the end of W counts as invalid, so the loop below never reads past W.
  // For example, "\xE2\x82" at the end gives p + 3 > size and 0.
  if (p + n > W.size()) return 0;
  // Every byte after the lead must have the form 10xxxxxx.
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(W[p + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// Text placed inside a double-quoted string of the file: quote marks and
// backslashes are escaped, control characters and bytes that are not UTF-8
// become "?", so that whatever was typed keeps the file readable.
std::string quoted_text(const std::string& W) {
  std::string result;
  result.reserve(W.size());
  for (size_t p = 0; p < W.size();) {
    const auto c = static_cast<unsigned char>(W[p]);
    // Only these two characters can end or break a double-quoted string, so each gets a backslash
    // in front.
    if (c == '"' || c == '\\') {
      result.push_back('\\');
      result.push_back(W[p]);
      ++p;
    } else if (c < 0x20 || c == 0x7F) {
      result.push_back('?');
      ++p;
    } else if (c < 0x80) {
      result.push_back(W[p]);
      ++p;
    } else if (const size_t n = utf8_length(W, p); n > 0) {
      result.append(W, p, n);
      p += n;
    } else {
      result.push_back('?');
      ++p;
    }
  }
  return result;
}

std::string number(int32_t N) { return INTTOSTR(N); }

// Opens the digraph; every caller closes it with " }\n" once vertices and edges are written. Only
// the title comes from outside, so only it is escaped.
void header(std::string& out, const std::string& TITLE) {
  out += "digraph Reductions {\n";
  out += "graph [fontname=\"Times\",colorscheme=\"SVG\",fontsize=10,labelloc=\"t\",label=\"";
  out += quoted_text(TITLE);
  out += "\"];\n";
  out += "node [shape=none,fontname=\"Verdana\",fontsize=8];\n";
  out += "edge [fontname=\"Verdana\",fontsize=8,arrowsize=1];\n";
}

// Vertex 1, the starting multifraction, is the only one drawn as a double octagon.
const char* shape(int32_t P) { return P == 1 ? "shape=doubleoctagon," : "shape=octagon,"; }

// "{rank=same; " then the listed numbers separated by ", ", then " }".
template <typename Select>
void same_rank_line(std::string& out, const FRAC_LIST& LR, const char* prefix, Select select) {
  // Vertices are named by their position p in LR, with prefix in front. When nothing is selected
  // the line is "{rank=same;  }".
  out += "{rank=same; ";
  bool first = true;
  for (int32_t p = 1; p <= LR.L; ++p) {
    if (!select(LR.V[p])) continue;
    if (!first) out += ", ";
    out += prefix;
    out += number(p);
    first = false;
  }
  out += " }\n";
}

char vertex_ttag(const FRAC_LIST& LR, int32_t P) {
  // An edge end outside 1..L gets ' ', so a bad edge index never reads outside V.
  return (P >= 1 && P <= LR.L) ? LR.V[P].TTAG : ' ';
}

// Writes CONTENT to PATH; on failure REASON says why.
bool write_file(const std::string& PATH, const std::string& CONTENT, std::string& REASON) {
  // errno is cleared first so that a stale value is not reported. When fopen fails without setting
  // it, the fixed text is used instead.
  errno = 0;
  std::FILE* file = std::fopen(PATH.c_str(), "w");
  if (file == nullptr) {
    REASON = errno != 0 ? std::strerror(errno) : "cannot be opened";
    return false;
  }
  errno = 0;
  const size_t written = std::fwrite(CONTENT.data(), 1, CONTENT.size(), file);
  const bool write_failed = written != CONTENT.size() || std::ferror(file) != 0;
  // The write's errno is saved before fclose, which may overwrite it. A write failure is reported
  // in preference to a close failure.
  const int write_errno = errno;
  errno = 0;
  // fclose runs even after a failed write, so the handle is always released. Its own failure can
  // also reveal buffered data that never reached the file.
  const bool close_failed = std::fclose(file) != 0;
  if (write_failed || close_failed) {
    const int code = write_failed ? write_errno : errno;
    REASON = code != 0 ? std::strerror(code) : "the data could not be written";
    return false;
  }
  return true;
}

}  // namespace

// Used by the directory dialogue as well: creates PATH with CONTENT, or
// reports in one line why it could not.
bool save_graph_file(const std::string& PATH, const std::string& CONTENT) {
  std::string reason;
  if (write_file(PATH, CONTENT, reason)) return true;
  writeln("Could not write the file \"" + PATH + "\": " + reason + ".");
  return false;
}

void WRITEGRAPH(const std::string& NAME, const FRAC_LIST& LR, const EDGE_LIST& LE,
                const std::string& TITLE) {
  // With saving off, nothing is built and no file is touched.
  if (!SAVEOPTION) return;
  std::string out;
  header(out, TITLE);
  for (int32_t p = 1; p <= LR.L; ++p) {
    const FRACTION& v = LR.V[p];
    out += number(p);
    out += " [";
    out += shape(p);
    // Attributes are appended one after another for each tag that applies, so one vertex can carry
    // fontcolor more than once.
    if (v.DTAG == 'D' || v.DTAG == 'M') out += "style=filled,bgcolor=grey,";
    if (v.TTAG == 'M' || v.TTAG == 'T') out += "fontcolor=blue,";
    if (v.XTAG == 'Y') out += "fontcolor=red,";
    if (v.STAG == 'S') out += "color=red,";
    if (!v.RTAG.empty()) out += "fontcolor=red,";
    out += "label=\"";
    out += quoted_text(v.RTAG);
    // IMAGE > 0 marks a vertex with an image, which then shows its own number, its name and the
    // number of its image.
    if (v.IMAGE > 0) {
      // A three-line label: the number, then the name and its image.
      out += number(p) + ": \n " + quoted_text(v.NAME) + " -> " + number(v.IMAGE) + "\n";
    } else {
      out += " " + quoted_text(v.NAME);
    }
    out += "\"];\n";
  }
  // Two alignment lines: the vertices of rank 0 side by side, and the vertices with ITAG 'R' side
  // by side.
  same_rank_line(out, LR, "", [](const FRACTION& v) { return v.RANK == 0; });
  same_rank_line(out, LR, "", [](const FRACTION& v) { return v.ITAG == 'R'; });
  for (int32_t e = 1; e <= LE.L; ++e) {
    const EDGE& edge = LE.V[e];
    out += number(edge.S) + " -> " + number(edge.T) + " [";
    if (edge.N.SIGN == 'R') out += "arrowhead=dot,";
    if (edge.N.SIGN == 'd') out += "style=dotted,color=red,";
    if (edge.N.DTAG == 'D' || edge.N.DTAG == 'E') out += "arrowhead=empty,";
    const char source = vertex_ttag(LR, edge.S);
    // An edge is solid blue only when its source vertex is tagged 'M' or 'T' and the step itself
    // is tame ('T'). Every other edge is dashed.
    if ((source == 'M' || source == 'T') && edge.N.TTAG == 'T')
      out += "color=blue,fontcolor=blue,";
    else
      out += "style=dashed,";
    if (edge.N.UTAG == 'M') out += "dir=both,arrowtail=odiamond,";
    out += "label=\"" + quoted_text(ABSTRACT(edge.N)) + "\"];\n";
  }
  // Closes the digraph opened by header.
  out += " }\n";
  const std::string path = ACCESSPATH + NAME + ".dot";
  if (save_graph_file(path, out)) {
    writeln("The graph of left-reducts of A is saved as \"" + path + "\". ");
    // The edge count decides whether dot is asked to draw the file at all.
    DRAWGRAPH(path, LE.L);
  }
}

void WRITEDOUBLEGRAPH(const std::string& NAME, const FRAC_LIST& LR, const FRAC_LIST& LRR,
                      const EDGE_LIST& LE, const EDGE_LIST& LER, const std::string& TITLE) {
  if (!SAVEOPTION) return;
  std::string out;
  header(out, TITLE);
  // The left graph goes into the first cluster, which is closed at the " }" after its edges.
  out += "subgraph cluster_1 {\n";
  out += "label=\"Left-reducts\";\n";
  for (int32_t p = 1; p <= LR.L; ++p) {
    const FRACTION& v = LR.V[p];
    out += number(p) + " [" + shape(p);
    out += v.STAG == 'B' ? "style=filled," : "style=solid,";
    if (v.TTAG == 'T') out += "fontcolor=blue,";
    if (!v.RTAG.empty()) out += "fontcolor=red,";
    out += "label=\"" + quoted_text(v.RTAG) + " " + quoted_text(v.NAME) + "\"];\n";
  }
  same_rank_line(out, LR, "", [](const FRACTION& v) { return v.RANK == 0; });
  for (int32_t e = 1; e <= LE.L; ++e) {
    const EDGE& edge = LE.V[e];
    out += number(edge.S) + " -> " + number(edge.T) + " [";
    if (edge.N.DTAG == 'D') out += "arrowhead=empty,";
    if (vertex_ttag(LR, edge.S) == 'T' && edge.N.TTAG == 'T')
      out += "color=blue,fontcolor=blue,";
    else
      out += "style=dashed,";
    if (edge.N.TTAG == 'W') out += "dir=both,arrowtail=odiamond,";
    out += "label=\"" + quoted_text(ABSTRACT(edge.N)) + "\"];\n";
  }
  out += " }\n";
  out += "subgraph cluster_2 {\n";
  out += "label=\"Right-reducts\";\n";
  for (int32_t p = 1; p <= LRR.L; ++p) {
    const FRACTION& v = LRR.V[p];
    // Right vertices carry the prefix "R", so right vertex 3 (R3) stays distinct from left vertex
    // 3.
    out += "R" + number(p) + " [" + shape(p);
    out += v.STAG == 'B' ? "style=filled," : "style=solid,";
    out += "label=\"" + quoted_text(v.NAME) + "\"];\n";
  }
  same_rank_line(out, LRR, "R", [](const FRACTION& v) { return v.RANK == 0; });
  for (int32_t e = 1; e <= LER.L; ++e) {
    const EDGE& edge = LER.V[e];
    out += "R" + number(edge.S) + " -> R" + number(edge.T) + " [";
    out += edge.N.DTAG == 'D' ? "arrowhead=empty," : "arrowhead=dot,";
    out += "label=\"" + quoted_text(ABSTRACT(edge.N)) + "\"];\n";
  }
  out += " }\n";
  // Links are counted so that the edge total passed to DRAWGRAPH includes them.
  int32_t links = 0;
  for (int32_t p = 1; p <= LRR.L; ++p) {
    const FRACTION& v = LRR.V[p];
    // A right vertex tagged XTAG 'X' gets a link only when it is also STAG 'B'.
    if (v.XTAG == 'X' && v.STAG != 'B') continue;
    // A right reduct without a left counterpart (IMAGE 0) has no link: a
    // link to "0" would draw a vertex that is not in the graph.
    if (v.IMAGE < 1 || v.IMAGE > LR.L) continue;
    out += "R" + number(p) + " -> " + number(v.IMAGE) + " [";
    // When both names are equivalent multifractions, the link is drawn as a dashed "=" without an
    // arrowhead; otherwise it is a red arrow.
    if (EQUIVPFRAC(v.NAME, LR.V[v.IMAGE].NAME))
      out += "style=dashed,arrowhead=none,color=red,fontcolor=red,label=\"=\",";
    else
      out += "color=red,";
    out += "];\n";
    ++links;
  }
  // Closes the digraph; the two clusters were closed earlier.
  out += " }\n";
  const std::string path = ACCESSPATH + NAME + ".dot";
  // For example, 10 left edges, 6 right edges and 3 links give 19, which is then compared with
  // max_drawn_edges.
  if (save_graph_file(path, out)) DRAWGRAPH(path, LE.L + LER.L + links);
}

}  // namespace vorn
