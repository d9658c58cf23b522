// The path's native text forms: the node block and the compact one-line
// forms (segment lists and the mixed line) that a path shape without
// effects is saved as, and the XML node list.
//
// The compact lines are assembled whole before one write, in a string that
// grows with the path: a long path is never cut.

#include <string>

#include "model/font_ob2.h"
#include "platform/vcl/streams.h"

namespace {

// The letter of a node kind in the mixed line; 0 for the kinds without one.
char lettre_du_noeud(const TestNode& n) {
  switch (n.kind().code) {
    case 1: return 'P';
    case 2: return 'Y';
    case 3: return 'L';
    case 4: return 'C';
    case 5: return 'S';
    case 6: return 'D';
    case 7: return 'B';
    case 8: return 'Q';
    case 9: return 'U';
    case 10: return 'A';
    case 11: return 'I';
    case 15: return 'R';
    case 16: return 'i';
    case 17: return 'j';
    case 18: return 'T';
    case 19: return 'H';
    case 20: return 'V';
    case 21: return 'Z';
    case kCode_connectVertiObliqueNode: return 'E';
    case 22: return 'O';
    default: return 0;  // half circles and the rotated ellipse
  }
}

std::string n(std::int64_t v) { return std::to_string(v); }

void segments(const elementlist& l, TStream* stream, const std::string& prefixe, std::int32_t count,
              const std::string* fill_text, const std::string& name, std::uint32_t couleur, std::int32_t largeur,
              std::int32_t ox, std::int32_t oy, bool relatif) {
  if (count < 0 || stream == nullptr) return;
  std::string trailer = "}";
  if (fill_text) {
    trailer += n(couleur) + "=" + n(largeur) + *fill_text;
    if (!name.empty()) trailer += "@" + name;
  }
  std::string t = prefixe;
  const TestNode* zero = l.noeud(0);
  if (relatif && zero) {
    ox += zero->x;
    oy += zero->y;
  }
  t += n(ox) + ";" + n(oy) + ";";
  bool ferme = false;
  for (std::int32_t i = 1; i <= count; ++i) {
    const TestNode* p = l.noeud(i);
    if (p == nullptr) continue;
    if (dynamic_cast<const polyNode*>(p)) {
      t += trailer;
      ferme = true;
      continue;
    }
    t += n(p->x) + ";" + n(p->y);
    if (i < count) {
      t += ";";
    } else {
      t += trailer;
      ferme = true;
    }
  }
  // A path of its start alone (a point) still closes its line: its colour,
  // width and name follow the "}".
  if (!ferme) {
    t.pop_back();
    t += trailer;
  }
  write_crlf_line_ansi(stream, t);
}

}  // namespace

void elementlist::export_ato(TStream* stream) {
  write_crlf_line(stream, "Elements:");
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* p = noeud(i)) p->export_ato(stream);
  write_crlf_line(stream, ":end");
}

void elementlist::exporter_les_segments(TStream* stream, const std::string& prefixe, std::int32_t count,
                                        const std::string* fill_text, const std::string& name,
                                        std::uint32_t couleur, std::int32_t largeur, std::int32_t ox,
                                        std::int32_t oy) const {
  segments(*this, stream, prefixe, count, fill_text, name, couleur, largeur, ox, oy, false);
}

void elementlist::exporter_les_segments_relatif(TStream* stream, const std::string& prefixe, std::int32_t count,
                                                const std::string* fill_text, const std::string& name,
                                                std::uint32_t couleur, std::int32_t largeur, std::int32_t ox,
                                                std::int32_t oy) const {
  segments(*this, stream, prefixe, count, fill_text, name, couleur, largeur, ox, oy, true);
}

bool elementlist::is_contenir_ces_elements_seulement_point_move_ligne_spline_quadra_bezier_arc_quart_cercle_diametre_poly()
    const {
  for (std::int32_t i = 0; i < count(); ++i)
    if (const TestNode* p = noeud(i); p && lettre_du_noeud(*p) == 0) return false;
  return true;
}

void elementlist::exporter_les_mixtes(TStream* stream, std::int32_t ox, std::int32_t oy, std::uint32_t couleur,
                                      std::uint32_t couleur_fond, std::int32_t largeur) const {
  std::string t = "Mix{";
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* p = noeud(i);
    if (p == nullptr) continue;
    const char lettre = lettre_du_noeud(*p);
    if (lettre == 0) continue;
    t += lettre;
    t += i == 0 ? n(ox) + "," + n(oy) : n(p->x) + "," + n(p->y);
  }
  t += "}" + n(couleur) + ":" + n(couleur_fond) + "/" + n(largeur);
  write_crlf_line(stream, t);
}

void elementlist::Out_xml(TStream* stream) {
  write_crlf_line(stream, "<elements>");
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* p = noeud(i)) p->Out_xml(stream);
  write_crlf_line(stream, "</elements>");
}
