// The element designation panel: the designations, the rule lookup of
// named points, painting with the hover and selection bands and the drop
// marker, selection, drag to reorder and the right click.

#include "panels/wpanel_denomination.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"
#include "foundation/relation.h"           // log_pouce_to_10mm
#include "foundation/utile.h"              // idistance
#include "foundation/wutil.h"              // Real_to_pchar_format
#include "foundation/wutil_draw.h"         // text_out_find_next
#include "foundation/wutil_gradient.h"     // set_window_cyan
#include "foundation/wmain_state.h"        // interface_sombre
#include "framework/disque_window_aide.h"
#include "framework/fenetres_du_shell.h"   // Redessiner_les_regles
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/lec_color.h"           // liste_couleurs_nommees
#include "framework/status_line.h"
#include "framework/wmain_services.h"      // MainWindow_calque_actif
#include "model/calque.h"
#include "model/col_rules.h"
#include "model/comete.h"
#include "model/points.h"
#include "model/selection_list.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/vml_writers.h"             // TcolorRef_to_text_html
#include "model/wformes2.h"
#include "panels/wpanel_perimetre.h"       // Fixe, Libelle_du_kid
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/contnrs.h"          // the layer's list
#include "platform/vcl/graphics.h"         // TBitmap
#include "platform/win/controls.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

// Shows one line of text per element of the active layer and lets the user select an element or
// drag it to another place in the layer. Designation_de_l_element turns an element into text plus
// a few drawing hints, and Paint rebuilds these for the visible rows at each repaint, so nothing
// is cached. A drag lives in three shared fields: the button press sets deja and position_depart,
// mouse moves update position_actuel, and the release performs the move and then clears deja. Row
// numbers are indexes into the layer, so they become stale as soon as its order changes.
twpanel_denomination* wpanel_denomination = nullptr;

namespace {

std::string cm_du_point(double twips) {
  // Zeroed first, so the result is a valid string even if the formatter writes nothing.
  char b[128] = {};
  Real_to_pchar_format(log_pouce_to_10mm(twips) / 100.0, b, 3, 2);
  return b;
}

// The relational names the rules tie node 0 and node 1 to.
struct TRegles_trouvees {
  // Both arrays are indexed by node number, and texte[n] means something only when trouve[n] is
  // true.
  bool trouve[2] = {false, false};
  std::string texte[2];
};

// For each of the first two nodes, looks for a rule whose pour_ce_point equals the node's name and
// returns the rule's other name. With node 0 named "A" and a rule pairing "A" with "B", texte[0]
// is "B", not "A". Unnamed nodes and a null rule list leave the entries unfound.
TRegles_trouvees Rechercher_dans_les_regles_relationnelle(Tforme_dessin* d, const Tcol_rules* regles) {
  TRegles_trouvees r;
  if (regles == nullptr) return r;
  for (int n = 0; n < 2; ++n) {
    auto* p = dynamic_cast<TDPoint*>(d->elements->at(n));
    if (p == nullptr || p->relational_name[0] == 0) continue;
    const std::string nom = p->relational_name;
    for (std::int32_t k = 0; k < regles->count() && !(r.trouve[0] && r.trouve[1]); ++k) {
      auto* u = dynamic_cast<TUne_rules*>(regles->at(k));
      // The test on trouve[n] makes the first matching rule win; later rules for the same name are
      // ignored.
      if (u == nullptr || r.trouve[n] || u->pour_ce_point != nom) continue;
      r.trouve[n] = true;
      r.texte[n] = u->avec_ce_point;
    }
  }
  return r;
}

// Returns the text and sets only the hints in r. It must not rely on writing r.texte, because the
// caller assigns the returned string there. The tests run from the specific to the general and the
// first match wins, so moving one can change the label of paths that satisfy several.
std::string designation_du_dessin(Tforme_dessin* d, const Tcol_rules* regles, TDesignation& r) {
  const std::int32_t n = d->elements->count();
  if (d->is_avec_des_arc()) return "Dessin d'arc de cercle";
  // The n > 1 condition on this and the next two tests lets a single-node path go on to the later
  // ones, where it can be reported as a point.
  if (n > 1 && d->is_que_des_beziers()) return "Courbe de Bézier";
  if (n > 1 && d->is_avec_des_ovales()) return "Dessin d'ellipse";
  if (n > 1 && d->is_avec_des_splines()) return "Dessin de spline";
  // Either cast may give null when a node is of another class, so p0 and p1 are tested before each
  // use.
  auto* p0 = dynamic_cast<TDPoint*>(d->elements->at(0));
  auto* p1 = dynamic_cast<TDPoint*>(d->elements->at(1));
  if (d->is_un_diametre()) {
    r.marque = true;
    // The length is the distance of node 1 from (0, 0), in twips at 1440 to the inch. Up to 2880
    // it is shown in millimetres, then in centimetres: 1440 gives 25.4 mm and 4320 gives 7.62 Cm.
    const std::int32_t l = p1 != nullptr ? idistance(0, 0, p1->x, p1->y) : 0;
    return l <= 2880 ? "Diamètre ø = " + Fixe(l / 1440.0 * 25.4, 5, 2) + " mm"
                     : "Diamètre ø = " + Fixe(l / 1440.0 * 2.54, 5, 2) + " Cm";
  }
  if (d->is_un_cercle()) {
    std::string t = "Cercle ";
    const TRegles_trouvees g = Rechercher_dans_les_regles_relationnelle(d, regles);
    // Both names are needed here; with only one found, the text falls back to the centre and
    // radius.
    if (g.trouve[0] && g.trouve[1]) {
      t += " (" + g.texte[0] + ";" + g.texte[1] + ")";
    } else if (p0 != nullptr) {
      t += " C(" + cm_du_point(d->x + p0->x) + ";" + cm_du_point(d->y + p0->y);
      if (p1 != nullptr) t += ") R=" + cm_du_point(p1->Distance_de_ce_point_a_zero()) + " Cm";
    }
    r.marque = true;
    return t;
  }
  if (d->is_assembler()) {
    r.marque = true;
    return std::string("Un assemblage") + " " + "#" + std::to_string(n);
  }
  if (d->is_que_des_lignes()) {
    if (n == 1) {
      // A point is returned in three pieces, text, name and coordinates, because Paint gives the
      // name its own colour.
      r.un_point = true;
      if (p0 != nullptr) {
        r.nom_du_point = p0->relational_name;
        r.coordonnees = " (" + cm_du_point(d->x + p0->x) + ";" + cm_du_point(d->y + p0->y) + ") Cm";
      }
      return "Un point ";
    }
    if (n == 2) {
      const TRegles_trouvees g = Rechercher_dans_les_regles_relationnelle(d, regles);
      std::string t = "Segment de droite";
      if (g.trouve[0]) t += " (" + g.texte[0];
      if (g.trouve[1]) t += ";" + g.texte[1] + ")";
      // The measured length replaces the names only when no rule was found for either end.
      if (!g.trouve[0] && !g.trouve[1]) {
        const std::int32_t l = p1 != nullptr ? idistance(0, 0, p1->x, p1->y) : 0;
        t += " Lg= " + Fixe(l / 1440.0 * 2.54, 5, 2) + " Cm";
      }
      return t;
    }
    return "Segments de droite #" + std::to_string(n);
  }
  if (d->is_fermer()) {
    // A plain fill is described by its HTML colour, a gradient by its kind and the size of its
    // colour list, counted as 0 when there is no list. A gradient kind without a case leaves the
    // word empty.
    if (d->degrader.degrader == degra_nul) {
      std::string html;
      TcolorRef_to_text_html(d->brush1.lbColor, html);
      return "Un dessin colorié " + html + " ";
    }
    const char* mot = "";
    switch (d->degrader.degrader) {
      case degra_parallele: mot = "Parrallèle"; break;
      case degra_deux_point: mot = "Axial"; break;
      case degra_circulaire: mot = "Radial"; break;
      case degra_carre: mot = "Carré"; break;
      default: break;
    }
    return std::string("Un dessin progressif ") + mot + " #" + std::to_string(d->col_degra ? d->col_degra->Count() : 0);
  }
  return "Un dessin #" + std::to_string(n);
}

// Compares exact types, so a class derived from a listed one is not recognised until it is added.
// Each entry must derive from tformedk, because the caller casts to it on the strength of this
// test.
bool figure_parametrique(const std::type_info& t) {
  static const std::type_info* const kClasses[] = {
      &typeid(tformedk),                  &typeid(Tformedkanneau),           &typeid(tformedk_spirale),
      &typeid(tformedk_nucleaire),        &typeid(tformedk_evolution_lune),  &typeid(tformedk_demisphere),
      &typeid(tformedk_blackholl),        &typeid(tformedk_raycircle),       &typeid(tformedb_arbo),
      &typeid(tformedk_rect_inimitable),  &typeid(Tformedk_cadre_marin),     &typeid(tformedk_bomber_vertical),
      &typeid(tformedk_bomber_horizontal), &typeid(tformedk_bras_vertical),   &typeid(tformedk_bras_horizontal),
      &typeid(tformedk_piston_vertical),  &typeid(tformedk_piston_horizontal), &typeid(tformedk_palier_vertical),
      &typeid(tformedk_palier_horizontal), &typeid(tformedk_goute_deau_inscrit)};
  for (const std::type_info* c : kClasses)
    if (*c == t) return true;
  return false;
}

// Only exactly one is singular, so zero gives "0 caractères". The word is expected to bring its
// own leading space.
std::string caracteres(std::size_t n, const char* mot) { return std::to_string(n) + mot + (n == 1 ? "" : "s"); }

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "été" takes
// five bytes and counts as 3.
std::size_t longueur(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

TDesignation Designation_de_l_element(TForme* f, const Tcol_rules* regles) {
  TDesignation r;
  // Tested before typeid, which throws when applied to a dereferenced null pointer.
  if (f == nullptr) return r;
  // The dynamic type is compared exactly, so a derived class does not fall into its base's branch;
  // without a branch of its own it ends as "?". Each static_cast below is valid because of the
  // comparison just before it.
  const std::type_info& t = typeid(*f);
  if (t == typeid(Tforme_TBitMap)) {
    auto* b = static_cast<Tforme_TBitMap*>(f);
    // An element without a bitmap is shown as 0 x 0 instead of being dereferenced.
    const std::int32_t w = b->BitMap ? b->BitMap->Width() : 0, h = b->BitMap ? b->BitMap->Height() : 0;
    r.texte = "Image pixelisée " + std::to_string(w) + " x " + std::to_string(h) + " Pixel" +
              (w > 1 || h > 1 ? "s" : "") + (b->Exif_detected() ? " Exif" : "");
  } else if (t == typeid(Tforme_indice)) {
    r.texte = "Indice N°" + std::to_string(static_cast<Tforme_indice*>(f)->indice);
  } else if (t == typeid(tforme_symetrie_horizontale)) {
    r.texte = "Symétrie verticale";
  } else if (t == typeid(tforme_symetrie_verticale)) {
    r.texte = "Symétrie horizontale";
  } else if (t == typeid(tforme_little_texte)) {
    r.texte = "Petit Texte " + caracteres(longueur(static_cast<tforme_little_texte*>(f)->ligne), " caractère");
  } else if (t == typeid(tforme_text)) {
    r.texte = std::string("Texte de ") + " " +
              caracteres(longueur(static_cast<tforme_text*>(f)->af.raf.texte), " caractère");
  } else if (t == typeid(tforme_Interpolation)) {
    r.texte = std::string("Interpolation de ") + " " +
              std::to_string(static_cast<tforme_Interpolation*>(f)->nb_forme_intermediaire) + " éléments";
  } else if (t == typeid(tforme_groupe)) {
    const std::int32_t n = static_cast<tforme_groupe*>(f)->groupe->count();
    // Here zero stays singular, "0 élément", unlike the character counts above.
    r.texte = std::string("Groupe de ") + " " + std::to_string(n) + " élément" + (n > 1 ? "s" : "");
  } else if (t == typeid(Tforme_dessin)) {
    // The hints reach the result through r and the text through the return value.
    r.texte = designation_du_dessin(static_cast<Tforme_dessin*>(f), regles, r);
  } else if (figure_parametrique(t)) {
    auto* dk = static_cast<tformedk*>(f);
    r.texte = Libelle_du_kid(dk->get_kid_name());
    // Only a plain a to z is raised to a capital; a label starting with an accented letter is left
    // as it is, since changing one byte of a multibyte character would corrupt it.
    if (!r.texte.empty() && r.texte[0] >= 'a' && r.texte[0] <= 'z') r.texte[0] = char(r.texte[0] - 'a' + 'A');
    // The three classes tested from here on replace the general label with a text of their own.
    if (t == typeid(tformedk_demisphere)) {
      auto* d = static_cast<tformedk_demisphere*>(f);
      r.texte = d->avec_effet_fondu ? "Une forme avec le rendu de Phong " + std::to_string(d->pourcent_phong) + "%"
                                    : "Une forme sans le rendu de Phong";
    } else if (t == typeid(tformedk_evolution_lune)) {
      r.texte = "Une représentation de la lune";
    } else if (t == typeid(tformedk_goute_deau_inscrit)) {
      auto* g = static_cast<tformedk_goute_deau_inscrit*>(f);
      r.texte = "Goutte d'eau ";
      if (g->multicolor)
        r.texte += "Multi-couleurs";
      else if (liste_couleurs_nommees != nullptr)
        r.texte += liste_couleurs_nommees->Recherche_couleur_plus_proche(g->brush1.lbColor);
    }
  } else if (t == typeid(tforme_axe_repere)) {
    r.texte = "Axe orthonormé";
  } else if (t == typeid(TForme_bloc_de_true_type)) {
    r.texte = "Block de texte";
  } else if (t == typeid(tforme_ligne)) {
    r.texte = "Ligne de texte";
  } else if (t == typeid(Tforme_comete)) {
    r.texte = "Comète";
  } else {
    r.texte = "?";
  }
  return r;
}

// Gives the index at which to insert once the dragged element has been taken out; count is the
// size before that. In A B C D, dragging row 0 to row 2 inserts into B C D at 2 and gives B C A D;
// dragging row 3 to row 1 gives A D B C. Downwards the element lands after the target, upwards
// before it. A drop past the end, say at 9, gives 3, the last place.
std::int32_t Place_de_depot(std::int32_t depart, std::int32_t actuel, std::int32_t count) {
  if (actuel < depart) return std::max(0, actuel);
  return std::min(actuel, count - 1);
}

// ---- the panel -------------------------------------------------------------------------

twpanel_denomination::twpanel_denomination(TWinbase* owner, const char* title) : twpanel(owner) {
  Creer_le_panneau(title);
  wpanel_denomination = this;
}

twpanel_denomination::~twpanel_denomination() {
  if (wpanel_denomination == this) wpanel_denomination = nullptr;
}

void twpanel_denomination::Setupwindow() {
  twpanel::Setupwindow();
  // No drag is under way, and equal positions also rule out both the marker and a move.
  deja = false;
  position_actuel = -1;
  position_depart = -1;
}

std::int32_t twpanel_denomination::Get_nombre_delement() {
  TCalque* c = MainWindow_calque_actif();
  return c != nullptr ? c->count() : 0;
}

// The result is not limited to the layer: below the last row it is count or more, so callers must
// check it. With a row height of 16 and no scroll, y = 40 gives 42 / 16 = 2.
std::int32_t twpanel_denomination::Ligne_sous(std::int32_t y) {
  const std::int32_t cy = std::max(1, Hauteur_dans_la_police("Aj"));
  return (y + GetScrollPos(hwindow, SB_VERT) + 2) / cy;
}

void twpanel_denomination::Out_textout(HDC dc, std::int32_t k, std::int32_t x, std::int32_t y, const std::string& texte) {
  const std::string ligne = std::to_string(k) + "/" + " " + texte;
  SetTextColor(dc, RGB(0, 0, 255));
  // The whole line is written in blue first, and the fragments are then written over it in their
  // own colours at the same origin, so this call has to come first.
  TextOutA(dc, x, y, ligne.c_str(), std::int32_t(ligne.size()));
  const COLORREF orange = RGB(251, 156, 9), rouge = RGB(255, 0, 0), marine = RGB(0, 0, 128);
  const struct {
    const char* mot;
    COLORREF c;
  } mots[] = {{"'", orange}, {"Cm", RGB(0, 255, 0)}, {";", marine}, {"(", orange},   {")", orange},
              {"°", rouge},  {" x ", rouge},        {"Exif", RGB(0, 255, 0)}, {"Pixels", marine}, {"Lg", marine},
              {"ø", rouge},  {"?", rouge},          {"#", rouge}};
  for (const auto& m : mots) text_out_find_next(dc, x, y, ligne, m.mot, m.c);
  // The prefix runs up to and including the first slash, which the line built above always
  // contains: "12/ Comète" gives "12/". It is redrawn in red, then its slash in orange.
  const std::string prefixe = ligne.substr(0, ligne.find('/') + 1);
  SetTextColor(dc, rouge);
  TextOutA(dc, x, y, prefixe.c_str(), std::int32_t(prefixe.size()));
  text_out_find_next(dc, x, y, prefixe, "/", orange);
  SetTextColor(dc, rouge);
}

void twpanel_denomination::Paint(HDC paint_dc, PAINTSTRUCT&) {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return;
  POINT curseur{0, 0};
  // The pointer is read afresh instead of using position_actuel, so the hover band is also right
  // when a scroll or another repaint happens without a mouse move.
  GetCursorPos(&curseur);
  ScreenToClient(hwindow, &curseur);
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  if (W <= 0 || H <= 0) return;
  HDC dc = CreateCompatibleDC(paint_dc);
  HBITMAP b = CreateCompatibleBitmap(paint_dc, W, H);
  HGDIOBJ ab = SelectObject(dc, b);
  set_window_cyan(hwindow, dc, Bool_captured ? 0.95 : 1.0);
  HFONT f = Avec_quelle_caractere();
  HGDIOBJ af = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const std::int32_t s = GetScrollPos(hwindow, SB_VERT);
  const Tcol_rules* regles = Disque_window_services() != nullptr ? Disque_window_services()->ma_collection_regle : nullptr;
  SIZE aj{0, 0};
  GetTextExtentPoint32A(dc, "Aj", 2, &aj);
  const std::int32_t cy = std::max<std::int32_t>(1, aj.cy);
  const std::int32_t nsel = c->count_sel();
  const std::int32_t R = W;
  // Only the rows in sight are painted: a long layer costs its visible rows.
  const std::int32_t premiere = std::max(0, (s - 2) / cy - 1);
  // With a scroll of 100, a height of 200 and rows of 16, the loop runs from 98 / 16 - 1 = 5 to
  // 300 / 16 + 1 = 19, with spare rows for those partly in sight. An empty layer gives -1 and the
  // loop does not run.
  const std::int32_t derniere = std::min(c->count() - 1, (s + H) / cy + 1);
  for (std::int32_t k = premiere; k <= derniere; ++k) {
    TForme* e = c->forme(k);
    if (e == nullptr) continue;
    const RECT bande{2, k * cy - s + 2, R - 2, k * cy - s + cy - 2};
    HPEN bleu = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HGDIOBJ ap = SelectObject(dc, bleu);
    bool selection = false;
    // With 500 or more elements selected, the per-row lookup is skipped and no row gets the
    // selection band.
    if (nsel >= 1 && nsel < 500) selection = c->Cet_element_est_selected(k);
    if (selection) {
      HBRUSH br = CreateSolidBrush(RGB(207, 230, 253));
      HGDIOBJ a = SelectObject(dc, br);
      Rectangle(dc, bande.left, bande.top, bande.right, bande.bottom);
      SelectObject(dc, a);
      DeleteObject(br);
    }
    // The previous pen goes back before the blue one is deleted, as GDI requires, and the hover
    // band below is therefore not outlined in blue.
    SelectObject(dc, ap);
    DeleteObject(bleu);
    // Drawn after the selection band, so on a selected row under the pointer the hover colour is
    // the one seen.
    if (PtInRect(&bande, curseur)) {
      HBRUSH br = CreateSolidBrush(RGB(255, 128, 128));
      HGDIOBJ a = SelectObject(dc, br);
      Rectangle(dc, bande.left, bande.top, bande.right, bande.bottom);
      SelectObject(dc, a);
      DeleteObject(br);
    }
    const TDesignation d = Designation_de_l_element(e, regles);
    const std::int32_t y = k * cy - s + 2;
    // The disc, 16 pixels across at the right edge, shows the element's own fill colour.
    if (d.marque) {
      HBRUSH br = CreateSolidBrush(e->brush1.lbColor);
      HGDIOBJ a = SelectObject(dc, br);
      Ellipse(dc, R - 20, y, R - 4, y + 16);
      SelectObject(dc, a);
      DeleteObject(br);
    }
    if (d.un_point) {
      // A fixed colour for the number and "Un point " (not the colour the
      // previous row left): black, white in the dark interface.
      SetTextColor(dc, interface_sombre ? RGB(255, 255, 255) : RGB(0, 0, 0));
      const std::string numero = std::to_string(k) + " ";
      SIZE w1{0, 0}, w2{0, 0}, w3{0, 0};
      // Each piece is measured so that the next can start where it ends; the coordinates follow at
      // w1 + w2 + w3 + 4.
      GetTextExtentPoint32A(dc, numero.c_str(), std::int32_t(numero.size()), &w1);
      TextOutA(dc, 4, y, numero.c_str(), std::int32_t(numero.size()));
      GetTextExtentPoint32A(dc, d.texte.c_str(), std::int32_t(d.texte.size()), &w2);
      TextOutA(dc, w1.cx + 4, y, d.texte.c_str(), std::int32_t(d.texte.size()));
      SetTextColor(dc, RGB(255, 0, 0));
      GetTextExtentPoint32A(dc, d.nom_du_point.c_str(), std::int32_t(d.nom_du_point.size()), &w3);
      TextOutA(dc, w1.cx + w2.cx + 4, y, d.nom_du_point.c_str(), std::int32_t(d.nom_du_point.size()));
      SetTextColor(dc, RGB(0, 0, 0));
      TextOutA(dc, w1.cx + w2.cx + w3.cx + 4, y, d.coordonnees.c_str(), std::int32_t(d.coordonnees.size()));
    } else {
      Out_textout(dc, k, 4, y, d.texte);
    }
  }
  if (deja && position_actuel != position_depart) {
    // The marker shows where Place_de_depot will insert: above the target row when moving up,
    // below it when moving down. With rows of 16 and no scroll, dragging 5 to 2 gives y = 32 and
    // dragging 2 to 5 gives y = 96.
    const std::int32_t y = position_actuel < position_depart ? position_actuel * cy - s : (position_actuel + 1) * cy - s;
    const std::int32_t L = 0;
    HPEN rouge = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ ap = SelectObject(dc, rouge);
    HGDIOBJ abr = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, L + 4, y, R - 4, y + 2);
    SelectObject(dc, abr);
    SelectObject(dc, ap);
    DeleteObject(rouge);
    // This object ends with the block, so its drawing is finished before the bitmap is copied to
    // the screen.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::Pen p(Gdiplus::Color(255, 255, 0, 0), 1.0f);
    const float l = float(L), r = float(R), yf = float(y);
    // These eight short strokes fork outwards from both ends of the marker bar.
    g.DrawLine(&p, l + 4, yf, l, yf - 4);
    g.DrawLine(&p, l + 4, yf + 1, l, yf - 3);
    g.DrawLine(&p, l + 4, yf + 1, l, yf + 4);
    g.DrawLine(&p, l + 4, yf + 1, l, yf + 5);
    g.DrawLine(&p, r - 4, yf, r, yf - 3);
    g.DrawLine(&p, r - 4, yf + 1, r, yf - 4);
    g.DrawLine(&p, r - 4, yf + 2, r, yf + 4);
    g.DrawLine(&p, r - 4, yf + 1, r, yf + 5);
  }
  SelectObject(dc, af);
  DeleteObject(f);
  BitBlt(paint_dc, 0, 0, W, H, dc, 0, 0, SRCCOPY);
  // The bitmap must be out of the device context before it is deleted, and the context goes last.
  SelectObject(dc, ab);
  DeleteObject(b);
  DeleteDC(dc);
}

void twpanel_denomination::WMMousemove(TMessage& msg) {
  twpanel::WMMousemove(msg);
  // In help mode only the cursor changes, and position_actuel keeps its last value.
  if (Disque_window_Aide)
    SetCursor(Curseur_du_programme("HELP_CURSOR"));
  else
    position_actuel = Ligne_sous(GET_Y_LPARAM(msg.LParam));
  Invalidate();
}

void twpanel_denomination::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(411)) return;
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return;
  // Set even when the press falls below the last row; the range tests here and in
  // Deplacer_l_element_designe then prevent any selection or move.
  deja = true;
  position_depart = Ligne_sous(GET_Y_LPARAM(msg.LParam));
  // Starting equal to the origin means that a plain click, without a move to another row, draws no
  // marker and reorders nothing.
  position_actuel = position_depart;
  if (position_depart >= 0 && position_depart < c->count()) {
    c->vide_selection();
    c->col_select->Ajoute_un_index(position_depart);
    Invalidate();
    // Paints the new selection band at once, before the drawing itself is redrawn.
    UpdateWindow(hwindow);
    if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
    MainWindow_selection_changer();
  }
  Redessiner_les_regles();
}

// Returns true only when the order changed. The origin must be a real row, while a target beyond
// the end is accepted and brought back by Place_de_depot.
bool twpanel_denomination::Deplacer_l_element_designe() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || !deja || position_actuel == position_depart || position_depart < 0 ||
      position_depart >= c->count() || position_actuel < 0)
    return false;
  node* e = c->at(position_depart);
  // The list owns its nodes. Ownership is suspended while the node is outside it, so that removal
  // cannot destroy the node, and must be restored after the insertion or the list would no longer
  // free its elements.
  c->list->SetOwnsObjects(false);
  c->list->Extract(e);
  // The node is already out, so 1 is added back to obtain the original size.
  const std::int32_t cible = Place_de_depot(position_depart, position_actuel, c->count() + 1);
  c->list->Insert(cible, e);
  c->list->SetOwnsObjects(true);
  // The selection stores indexes, which the move has shifted, so it is rebuilt with the element's
  // new place.
  c->vide_selection();
  c->addindex(cible);
  // One undo step for the move ("Déplacer un élément").
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(2271);
  MainWindow_selection_changer();
  return true;
}

void twpanel_denomination::WMLBUTTONUP(TMessage&) {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return;
  // Must come before deja is cleared, since the move is refused without it.
  Deplacer_l_element_designe();
  deja = false;
  Invalidate();
}

void twpanel_denomination::WMRButtonDown(TMessage&) {
  if (Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(411)) return;
  // The right click leaves the selection as it is and only sends the command.
  if (Disque_window_services() != nullptr) Disque_window_services()->Post_Commande(221, 0);
  Redessiner_les_regles();
}
