// The blend's native text block and binary records, its selection (the
// numbered nodes of both ends) and its property tree.

#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/marqueurs.h"      // demi_taille_marqueur
#include "foundation/pascal_math.h"    // rnd
#include "foundation/relation.h"       // taille_repere
#include "foundation/wutil_fonts.h"    // Get_MakeDefaultCalibri
#include "model/deformations.h"        // node_tree_objet
#include "model/font_ob2.h"            // elementlist
#include "model/index_color.h"         // T_Col_point_couleur
#include "model/noeuds_chemin.h"       // TestNode
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"

namespace {
// Saves a blend as a text block and as numbered binary records, marks the nodes of its ends when
// it is selected, and lists it in the property tree. Text and binary output carry the same
// settings and colour lists, so a new setting has to be added to both. The two selection painters
// let the group draw its part first, then both use pour_chaque_noeud, which gives them the end,
// the node's index and its position on the page.
std::string b01(bool v) { return v ? "1" : "0"; }

// The count line precedes the stops. A null list writes nothing at all, while an empty one still
// writes its key with 0.
void ecrire_stops(TStream* s, const char* cle, const T_Col_point_couleur* l) {
  if (!l) return;
  write_crlf_line(s, std::string(cle) + std::to_string(l->Count()));
  for (std::int32_t i = 0; i < l->Count(); ++i)
    if (T_index_color* c = l->stop(i)) c->Export_ato_index_color(s);
}
}  // namespace

// The keys stand between inter{ and }inter, and the ends are written as nested members just before
// the closing line. The name alone goes through the ANSI writer.
void tforme_Interpolation::Export_ato(TStream* s, bool& flag, HWND window) {
  write_crlf_line(s, "inter{");
  write_crlf_line_ansi(s, "name=\"" + nom_de_la_forme() + "\"");
  write_crlf_line(s, "count=" + std::to_string(nb_forme_intermediaire));
  write_crlf_line(s, "hls=" + b01(hls_Interpolation));
  write_crlf_line(s, "exp=" + b01(exp_Interpolation));
  write_crlf_line(s, "sinus=" + b01(check_sinusoidale));
  write_crlf_line(s, "coquillage=" + b01(check_coquillage));
  write_crlf_line(s, "pourcent_une=" + std::to_string(transy_une));
  write_crlf_line(s, "pourcent_deux=" + std::to_string(transy_deux));
  write_crlf_line(s, "style=" + std::to_string(style_line));
  write_crlf_line(s, "second style=" + std::to_string(second_Style_line));
  Export_ato_variable(s);
  // The keys do not match the field names: count_gradian= carries cocarde_liste, the pen colours,
  // and count_cocarde= carries cocarde_remplissage, the fill colours. Code that reads the block
  // has to keep this pairing.
  ecrire_stops(s, "count_gradian=", cocarde_liste.get());
  ecrire_stops(s, "count_cocarde=", cocarde_remplissage.get());
  Export_ato_membres(s, flag, window);
  write_crlf_line(s, "}inter");
}

// The number identifies the value in the record, so it must stay unique and keep its meaning for
// files already written. The lists are written only if they exist; the other values always are.
// Neither the name nor the ends are written by this method.
void tforme_Interpolation::Under_Export_ato_binaire_integer(node* out) {
  if (cocarde_liste) cocarde_liste->Export_ato_binaire(out, 1420);
  if (cocarde_remplissage) cocarde_remplissage->Export_ato_binaire(out, 1430);
  out->Export_ato_binaire_integer(1401, transy_une);
  out->Export_ato_binaire_integer(1402, transy_deux);
  out->Export_ato_binaire_bool(1403, hls_Interpolation);
  out->Export_ato_binaire_bool(1404, exp_Interpolation);
  out->Export_ato_binaire_bool(1405, check_sinusoidale);
  out->Export_ato_binaire_bool(1406, check_coquillage);
  out->Export_ato_binaire_integer(1407, style_line);
  out->Export_ato_binaire_integer(1408, second_Style_line);
  out->Export_ato_binaire_integer(1409, nb_forme_intermediaire);
}

// ---- selection: the numbered nodes of both ends

namespace {
// Calls f with e = 0 for the first end and 1 for the second. Nodes are stored relative to their
// shape, so its x and y are added. i is the index in elements: a skipped entry leaves a gap in the
// numbers shown.
template <typename F>
void pour_chaque_noeud(const tforme_Interpolation& b, F f) {
  for (std::int32_t e = 0; e < 2; ++e) {
    auto* bout = dynamic_cast<Tforme_dessin*>(b.groupe->at(e));
    if (!bout) continue;
    for (std::int32_t i = 0; i < bout->elements->count(); ++i)
      if (TestNode* n = bout->elements->noeud(i)) f(e, i, TPoint{n->x + bout->x, n->y + bout->y});
  }
}
}  // namespace

void tforme_Interpolation::Paint_selection(HDC dc, enum_outils tool, bool frame) {
  tforme_groupe::Paint_selection(dc, tool, frame);
  try {
    const std::int32_t h = demi_taille_marqueur;
    HFONT font = Get_MakeDefaultCalibri(4 * h, false);
    HGDIOBJ ancienne = SelectObject(dc, font);
    // Without a transparent background the digits would be painted in a filled box over the
    // marker.
    const int mode = SetBkMode(dc, TRANSPARENT);
    const std::int32_t m = rnd(2 * taille_repere * 0.8);
    pour_chaque_noeud(*this, [&](std::int32_t e, std::int32_t i, TPoint p) {
      // Drawn with the pen and brush already in the DC, as a ground for the coloured square.
      Rectangle(dc, p.x - 2 * h, p.y - 2 * h, p.x + 2 * h, p.y + 2 * h);
      HBRUSH brosse = CreateSolidBrush(e == 0 ? RGB(255, 255, 0) : RGB(0, 255, 255));
      HGDIOBJ b = SelectObject(dc, brosse);
      // In this mode the brush colour is combined with what lies beneath: over white, yellow comes
      // out blue and cyan comes out red. The former mode must return before the next marker's
      // ground is drawn.
      const int rop = SetROP2(dc, R2_XORPEN);
      Rectangle(dc, p.x - m, p.y - m, p.x + m, p.y + m);
      SetROP2(dc, rop);
      // GDI does not delete a brush that is still selected, so the old one goes back first. The
      // font is handled in the same order after the loop.
      SelectObject(dc, b);
      DeleteObject(brosse);
      const std::string t = std::to_string(i);
      TextOutA(dc, p.x - taille_repere, p.y - 2 * taille_repere, t.c_str(), int(t.size()));
    });
    SetBkMode(dc, mode);
    SelectObject(dc, ancienne);
    DeleteObject(font);
  } catch (...) {
    Signaler_l_echec("Dessin des points de l'interpolation");
  }
}

void tforme_Interpolation::Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille,
                                          bool frame) {
  tforme_groupe::Rozo_selection(dc, g, scale, unused, pastille, frame);
  // The group's selection has been drawn by now; only the numbered markers need g, and a zero
  // scale would divide by zero below.
  if (!g || scale == 0) return;
  Gdiplus::SolidBrush noir(Gdiplus::Color(255, 0, 0, 0));
  Gdiplus::SolidBrush jaune(Gdiplus::Color(255, 255, 255, 0));
  Gdiplus::SolidBrush cyan(Gdiplus::Color(255, 0, 255, 255));
  Gdiplus::SolidBrush rouge(Gdiplus::Color(255, 255, 0, 0));
  Gdiplus::Font font("calibri", 12, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  g->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  pour_chaque_noeud(*this, [&](std::int32_t e, std::int32_t i, TPoint p) {
    // Only the position is divided by scale, so the markers keep their size at every zoom. A node
    // at x = 300 with scale 2 lands at 150: the black square runs from 140 to 160 and the coloured
    // one from 144 to 156.
    const float x = p.x / scale, y = p.y / scale;
    g->FillRectangle(&noir, Gdiplus::RectF(x - 10, y - 10, 20, 20));
    g->FillRectangle(e == 0 ? &jaune : &cyan, Gdiplus::RectF(x - 6, y - 6, 12, 12));
    const std::string t = std::to_string(i);
    g->DrawString(t.c_str(), INT(t.size()), &font, Gdiplus::PointF(x - 6, y - 5), &rouge);
  });
}

void tforme_Interpolation::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool detail,
                                     std::int32_t /*count*/, bool flag, std::int32_t number) {
  // A tree of another class is left as it is.
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  if (!tree) return;
  node_tree::entry moi = tree->AddChildObject(parent, std::to_string(number) + " Interpoler", this);
  if (detail) tree->Expand(moi);
  tree->AddChildObject(moi, "nom=" + nom_de_la_forme(), this);
  tree->AddChildObject(moi, "Intermédiaire=" + std::to_string(nb_forme_intermediaire), this);
  Tree_enum_add_rect(tree, parent, "Rectangle=", false);
  // Beyond ten members a single line gives the total that Compte_tout adds up. Otherwise each
  // member lists itself under this entry, numbered from the blend's own number: a blend shown as 5
  // passes 5 and 6 to its two ends.
  if (groupe->count() > 10) {
    std::int32_t total = 0;
    for (std::int32_t i = 0; i < groupe->count(); ++i)
      if (TForme* m = membre(i)) m->Compte_tout(total);
    tree->AddChildObject(moi, "Nombre d'élément = " + std::to_string(total), this);
  } else {
    for (std::int32_t i = 0; i < groupe->count(); ++i)
      if (TForme* m = membre(i)) m->Tree_enum(dc, tree, moi, detail, 0, flag, number + i);
  }
}
