/*
 * Counts what a drawing contains and shows the result in two dialogs, one small window of session
 * figures and one detailed table it opens. Compter_le_dessin walks the layers and hands each
 * element to a Tcompteur, which sorts it by run-time type, descends into groups and adds to one
 * shared array of counters. That array's index also picks the label in the copied text and the
 * edit control in the detail dialog, so the three orders must stay the same. Both dialogs refresh
 * on a one-second timer that they start in Setupwindow and stop when they close. The global
 * pointer tells the rest of the program whether the session window is open.
 */
#include "dialogs/unit_statistique.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "dialogs/placement_commun.h"  // Basculer_le_placement, Cocher_l_entree_du_menu
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/u_date.h"         // Get_Heure_minute_seconde
#include "foundation/uregedit.h"
#include "foundation/wutil.h"            // GetTickCount
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier
#include "framework/help_pages.h"        // Aide_context
#include "framework/num_edit.h"
#include "framework/status_line.h"       // Show_time_during_of_operation
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/noeuds_chemin.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/wformes2.h"
#include "model/wformes2_bicubic.h"
#include "pictures/drawsym.h"  // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_attributs.h"  // tick_du_demarrage
#include "view/outils.h"  // compteur_des_outils

// Set by the constructor, and cleared by the close handlers and the destructor while it still
// points to the same window.
TStatistiques_Dialog* Statistiques_Dialog = nullptr;

namespace {

constexpr std::int32_t kCommande = 9613;
constexpr std::int32_t kAide = 1194;
constexpr std::int32_t kNomFenetre = 1886;  // "D_STATISTIC"
constexpr std::int32_t kNomDetail = 1887;   // "_STATIS"
// The timer handlers compare WParam with these ids before refreshing, so a tick from another timer
// does no counting.
constexpr UINT kTimerFenetre = 101, kTimerDetail = 1000;
constexpr const char* kSection = "Explorer_zizire";


// The values run from 0 to 25 without gaps and index Tcomptes_du_dessin::n, the labels below and
// the edit controls 1000 + i. For example kTotal is 11, which is the twelfth label and control
// 1011. A counter inserted in the middle shifts all three, and the size 26 is written out in
// several places.
enum Compteur : std::size_t {
  kDessins = 0, kTextes, kGroupes, kIndices, kLibelles, kLignes, kCercles, kArcs, kSplines, kEllipses,
  kConnecteurs, kTotal, kDigitales, kCotations, kProgressions, kImages, kSymetries, kInterpolations,
  kBicubiques, kPolygones, kCalques, kCouleurs, kCaracteres, kSegmentsTexte, kSegmentsLittle, kDegrades,
};

constexpr const char* kTextesDesCompteurs[26] = {
    "Nombre d'éléments de dessins = ", "Nombre d'éléments de textes = ", "Nombre d'éléments de groupes = ",
    "Nombre d'éléments indices = ", "Nombre d'éléments libéllés = ", "Nombre de lignes = ",
    "Nombre de cercles = ", "Nombre d'arcs de cercle = ", "Nombre des splines de Bézier = ",
    "Nombre d'ellipses = ", "Nombre de connecteurs = ", "Total des éléments = ", "Forme digitales = ",
    "Nombre de cotations = ", "Nombre de formes de progression = ", "Nombre d'images pixelisées = ",
    "Nombre de symétries = ", "Nombre d'interpolations = ", "Nombre de surfaces de Bézier = ",
    "Nombre de polygones = ", "Nombre de calques = ", "Nombre de couleurs = ", "Nombre de caractères = ",
    "Nombre de segments de texte = ", "Nombre de segments des little text = ", "Nombre des dégradés = ",
};

// True for the exact class only: an object of a class derived from T does not match, unlike with
// dynamic_cast. The pointer must not be null, since typeid would then throw.
template <class T>
bool est(const TForme* f) {
  return typeid(*f) == typeid(T);
}

// UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each character counts once
// by its lead byte: "été" is 5 bytes and gives 3.
std::int32_t caracteres(const std::string& s) {
  // Characters, not bytes: the texts are UTF-8.
  return std::int32_t(std::count_if(s.begin(), s.end(), [](char c) { return (std::uint8_t(c) & 0xC0) != 0x80; }));
}

std::int32_t segments_du_tableau(o_tab_generique* g) {
  auto* t = dynamic_cast<o_tabpt*>(g);
  if (t == nullptr) return 0;
  // With fewer than two entries, or no entry table, the point count stands for the whole.
  // Otherwise each entry adds its value plus one: entries 3 and 4 give 4 + 5 = 9.
  if (t->nw < 2 || t->tabw == nullptr) return t->Npt;
  std::int32_t s = 0;
  for (std::int32_t k = 0; k < t->nw; ++k) s += t->tabw[k] + 1;
  return s;
}

// A null list gives 0, and a table that is not an o_tabpt adds 0.
std::int32_t segments_de_la_liste(o_listtabpt* l) {
  std::int32_t s = 0;
  if (l != nullptr)
    for (std::int32_t i = 0; i < l->count(); ++i) s += segments_du_tableau(l->at_tab(i));
  return s;
}

// Works on a reference to the caller's counts, so what was counted before an exception stays
// counted. One instance serves a whole drawing, because the colour list and the "already reported"
// flag must span all its layers.
class Tcompteur {
 public:
  explicit Tcompteur(Tcomptes_du_dessin& c) : c(c) {}

  void couleur(std::uint32_t v) {
    // Keeps each colour once, by a linear search; the cost grows with the number of distinct
    // colours, not just with the number of elements.
    if (std::find(couleurs.begin(), couleurs.end(), v) == couleurs.end()) couleurs.push_back(v);
  }
  std::size_t nombre_de_couleurs() const { return couleurs.size(); }

  void noeuds(Tforme_dessin* d) {
    if (d->elements == nullptr) return;
    for (std::int32_t i = 0; i < d->elements->count(); ++i) {
      node* n = d->elements->at(i);
      if (n == nullptr) continue;
      // Exact types again: a node class derived from one of these is not counted under its parent,
      // and a node of an unlisted class adds nothing.
      const std::type_info& t = typeid(*n);
      if (t == typeid(ligneNode)) ++c.n[kLignes];
      else if (t == typeid(cercleNode) || t == typeid(demicerclenode) || t == typeid(bombicerclenode) ||
               t == typeid(bombecerclenode) || t == typeid(diametrenode))
        ++c.n[kCercles];
      else if (t == typeid(QuarteNode) || t == typeid(QuartiNode) || t == typeid(arcNode) || t == typeid(arciNode))
        ++c.n[kArcs];
      else if (t == typeid(splineNode) || t == typeid(BezierNode) || t == typeid(QuadrasplineNode))
        ++c.n[kSplines];
      else if (t == typeid(ellipseNode) || t == typeid(ellipsiNode) || t == typeid(ovalenode))
        ++c.n[kEllipses];
      else if (t == typeid(connectHoriNode) || t == typeid(connectVertiNode) || t == typeid(connectHoriObliqueNode) ||
               t == typeid(connectVertiObliqueNode))
        ++c.n[kConnecteurs];
      else if (t == typeid(polyNode))
        ++c.n[kPolygones];
    }
  }

  // The entry point for both layer elements and group members. As it catches per element, a member
  // that fails does not stop the rest of its group or layer.
  void element(TForme* e) {
    if (e == nullptr) return;
    try {
      compter(e);
    } catch (...) {
      // An element that cannot be read counts as far as it got.
      signaler("Compte de l'élément « " + std::string(e->name) + " »");
    }
  }

 private:
  // Inside a catch: the first failure of the drawing is said, the others
  // would only repeat it.
  void signaler(const std::string& quoi) {
    if (!signale) Signaler_l_echec(quoi);
    signale = true;
  }

  Tcomptes_du_dessin& c;
  bool signale = false;
  std::vector<std::uint32_t> couleurs;

  void couleurs_de(TForme* e) {
    couleur(e->couleur_pinceau);
    couleur(e->brush1.lbColor);
  }

  void membres(tforme_groupe* g) {
    if (g->groupe == nullptr) return;
    // Goes back through element(), so nested groups are followed to any depth. A member that is
    // not a TForme becomes null in the cast and is ignored there.
    for (std::int32_t i = 0; i < g->groupe->count(); ++i) element(dynamic_cast<TForme*>(g->groupe->at(i)));
  }

  // The first branch that matches wins, so the order of the tests matters. An element of a class
  // none of them knows adds at most to the gradients.
  void compter(TForme* e) {
    // Comes before the sorting by class, so a gradient is counted whatever the element is, in
    // addition to its own class counter.
    if (e->degrader.degrader != degra_nul) ++c.n[kDegrades];
    // Images are taken first and bring no colours to the colour count.
    if (dynamic_cast<Tforme_TBitMap*>(e) != nullptr) {
      ++c.n[kImages];
    } else if (auto* d = dynamic_cast<Tforme_dessin*>(e); d != nullptr && est<Tforme_dessin>(e)) {
      couleurs_de(e);
      ++c.n[kDessins];
      const T_forme_cotation& k = d->cotation;
      if (k.debut != 0) ++c.n[kCotations];
      if (k.fin != 0) ++c.n[kCotations];
      // One dimension for each end that is set, then the multi-line extra when both are. With 5
      // nodes this gives 2 + (2 × 5 - 4) = 8.
      if (k.bool_check_multiligne != 0 && k.debut != 0 && k.fin != 0 && d->elements != nullptr)
        c.n[kCotations] += 2 * d->elements->count() - 4;
      noeuds(d);
    } else if (auto* t = dynamic_cast<tforme_text*>(e)) {
      ++c.n[kTextes];
      c.n[kCaracteres] += caracteres(t->af.raf.texte);
      couleurs_de(e);
      // The text, its characters and its colours are already counted here. If reading the segments
      // throws, the segment counter stays as it was and the message names the segments rather than
      // the whole element.
      try {
        c.n[kSegmentsTexte] += segments_de_la_liste(t->listtabpt.get());
      } catch (...) {
        signaler("Compte des segments du texte « " + std::string(e->name) + " »");
      }
    } else if (auto* b = dynamic_cast<TForme_bloc_de_true_type*>(e)) {
      ++c.n[kTextes];
      c.n[kCaracteres] += b->Compte_tous_les_caracteres();
      // The colours of such a block come from its attribute entries, not from the pen; the brush
      // colour counts only when the background is painted.
      if (b->une_collection != nullptr)
        for (std::int32_t i = 0; i < b->une_collection->count(); ++i)
          if (auto* a = dynamic_cast<TUn_attrib*>(b->une_collection->at(i))) couleur(a->de_cette_couleur);
      if (!b->fond_transparent) couleur(e->brush1.lbColor);
    } else if (auto* l = dynamic_cast<tforme_ligne*>(e)) {
      ++c.n[kLibelles];
      c.n[kCaracteres] += caracteres(l->ligne);
      couleurs_de(e);
    } else if (auto* p = dynamic_cast<tforme_little_texte*>(e)) {
      ++c.n[kLibelles];
      c.n[kCaracteres] += caracteres(p->ligne);
      couleurs_de(e);
      try {
        c.n[kSegmentsLittle] += segments_des_batons(p->une_collection_des_batons_little_texte.get());
      } catch (...) {
        signaler("Compte des segments du libellé « " + std::string(e->name) + " »");
      }
    } else if (auto* g = dynamic_cast<tforme_groupe*>(e)) {
      // These three are tested inside the group branch, before the plain group, which would
      // otherwise take them all. Each element adds to one of the four counters, and its members
      // are then counted on their own: a group of 3 lines shapes gives 1 group and 3 drawings.
      if (dynamic_cast<tforme_Interpolation*>(e) != nullptr) ++c.n[kInterpolations];
      else if (dynamic_cast<tforme_symetrie*>(e) != nullptr) ++c.n[kSymetries];
      else if (dynamic_cast<Tforme_indice*>(e) != nullptr) ++c.n[kIndices];
      else ++c.n[kGroupes];  // a plain group, a tiling, an image buffer: all groups
      membres(g);
    } else if (est<tforme_bicubic>(e)) {
      ++c.n[kBicubiques];
    } else if (est<tformedk>(e) || est<Tformedkanneau>(e) || est<tformedk_etoile>(e) || est<tformedk_spirale>(e) ||
               est<tformedk_nucleaire>(e) || est<tformedk_demisphere>(e) || est<tformedk_evolution_lune>(e) ||
               est<tformedk_rect_inimitable>(e) || est<Tformedk_cadre_marin>(e) ||
               est<tformedk_goute_deau_inscrit>(e) || est<tformedb_arbo>(e) || est<tformedk_blackholl>(e) ||
               est<tformedk_raycircle>(e)) {
      ++c.n[kDigitales];
    } else if (est<tformedk_bomber_vertical>(e) || est<tformedk_bomber_horizontal>(e) ||
               est<tformedk_bras_vertical>(e) || est<tformedk_bras_horizontal>(e) ||
               est<tformedk_piston_vertical>(e) || est<tformedk_piston_horizontal>(e) ||
               est<tformedk_palier_vertical>(e) || est<tformedk_palier_horizontal>(e)) {
      ++c.n[kProgressions];
    }
  }

  // The strokes of a little text: its groups of path shapes.
  static std::int32_t segments_des_batons(metalist* batons) {
    std::int32_t s = 0;
    if (batons == nullptr) return 0;
    for (std::int32_t i = 0; i < batons->count(); ++i) {
      // Entries that are not groups, and groups without a list, are passed over.
      auto* g = dynamic_cast<tforme_groupe*>(batons->at(i));
      if (g == nullptr || g->groupe == nullptr) continue;
      for (std::int32_t j = 0; j < g->groupe->count(); ++j)
        if (auto* d = dynamic_cast<Tforme_dessin*>(g->groupe->at(j))) s += segments_de_la_liste(d->listtabpt.get());
    }
    return s;
  }
};

// The buffer starts zeroed, so an id that loads nothing gives an empty string.
std::string nom_du_dialogue(std::int32_t id) {
  char t[101] = {0};
  LoadStringA(nullptr, UINT(id), t, 100);
  return t;
}

// Does nothing for a control that is null or has no window yet.
void montrer_un_nombre(Tedit* e, std::int64_t v) {
  if (e != nullptr && e->hwindow != nullptr) e->SetText(std::to_string(v).c_str());
}

// Null when there is no drawing window, so callers test the result before using it.
tcol_plan* dessin_de_la_fenetre() {
  TServices_de_la_fenetre* w = Disque_window_services();
  return w != nullptr ? w->wmsg.col_dessin : nullptr;
}

bool dans(const TMessage& msg, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  const auto p = std::uint32_t(msg.LParam);
  // The cast to a signed 16-bit value keeps negative coordinates negative, as happens with a point
  // left of or above the client area. An LParam of 0x00140005 gives x = 5, y = 20.
  const std::int32_t x = std::int16_t(p & 0xFFFF), y = std::int16_t(p >> 16);
  // The right and bottom edges are excluded: with r = 18, x = 17 is inside and x = 18 is not.
  return x >= l && x < r && y >= t && y < b;
}

}  // namespace

// A null drawing returns the counts as constructed.
Tcomptes_du_dessin Compter_le_dessin(tcol_plan* dessin) {
  Tcomptes_du_dessin c;
  if (dessin == nullptr) return c;
  Tcompteur compteur(c);
  try {
    for (std::int32_t i = 0; i < dessin->compte_tout_les_plans(); ++i) {
      TCalque* calque = dessin->calque(i);
      // Only layers of the exact class TCalque are counted and listed; objects of derived layer
      // classes are skipped with all their elements.
      if (calque == nullptr || typeid(*calque) != typeid(TCalque)) continue;
      ++c.n[kCalques];
      // The layer's own count covers its top-level elements, so a group is 1 here however many
      // members it has.
      c.calques.push_back({calque->nom, calque->count()});
      for (std::int32_t k = 0; k < calque->count(); ++k) compteur.element(calque->forme(k));
    }
  } catch (...) {
    // The counts so far are shown.
    Signaler_l_echec("Compte des éléments du dessin");
  }
  // Derived after the walk, outside the try, so both figures are also filled when the walk broke
  // off. The total adds the six kinds of path node: 3 lines and 2 circles give 5, while polygons,
  // texts and groups stay out.
  c.n[kTotal] = c.n[kLignes] + c.n[kCercles] + c.n[kArcs] + c.n[kSplines] + c.n[kEllipses] + c.n[kConnecteurs];
  c.n[kCouleurs] = std::int32_t(compteur.nombre_de_couleurs());
  return c;
}

std::string Texte_des_statistiques(const Tcomptes_du_dessin& c) {
  std::string t;
  // Label, tab, value, one counter per line, so that the text pastes as two columns.
  for (std::size_t i = 0; i < c.n.size(); ++i) t += std::string(kTextesDesCompteurs[i]) + "\t" + std::to_string(c.n[i]) + "\r\n";
  t += "---\r\n";
  std::int64_t somme = 0;
  for (const auto& l : c.calques) {
    t += "Nombre d'éléments sur le calque \"" + l.nom + "\" = \t" + std::to_string(l.elements) + "\r\n";
    somme += l.elements;
  }
  t += "Nombre total d'éléments sur ces calques = \t" + std::to_string(somme) + "\r\n";
  t += "---\r\nNombre de caractères dans le presse-papier = \t";
  // Characters, as the clipboard holds them: the text is UTF-8, and its
  // accented letters take two bytes each.
  t += std::to_string(caracteres(t)) + "\r\n";
  return t;
}

// ---- the per-element dialog ----------------------------------------------------------

TStatistique_par_element_Dialog::TStatistique_par_element_Dialog(TWinbase* owner, tcol_plan* dessin)
    : ThelpDialog(owner, kNomDetail, kAide), ma_collection_plan(dessin) {
  // Control 1000 + i shows counter i.
  for (std::int32_t i = 0; i < 26; ++i) tableau_de_statistique[std::size_t(i)] = new TNumEdit(this, 1000 + i, 6, 0, 999999, 0);
}

void TStatistique_par_element_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  // Nothing is counted here: the fields get their first values at the first tick, about a second
  // later.
  Set_Timer(kTimerDetail, 1000);
}

// Recounts the whole drawing at each call, hence the wait cursor and the time display. The result
// stays in comptes, where Copier reads it.
void TStatistique_par_element_Dialog::Actualisation() {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const std::int32_t debut = GetTickCount();
  comptes = Compter_le_dessin(ma_collection_plan);
  for (std::size_t i = 0; i < 26; ++i)
    if (TNumEdit* e = tableau_de_statistique[i]; e != nullptr && e->hwindow != nullptr)
      e->SetText(std::to_string(comptes.n[i]).c_str());
  Unit_status::Show_time_during_of_operation(debut, 1);
  SetCursor(avant);
}

void TStatistique_par_element_Dialog::Copier() {
  // Counts again first, so that the copied text matches the drawing now and not at the last tick.
  Actualisation();
  Copier_dans_le_presse_papier(hwindow, Texte_des_statistiques(comptes).c_str());
}

void TStatistique_par_element_Dialog::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimerDetail) Actualisation();
}

void TStatistique_par_element_Dialog::WMCOMMAND(TMessage& msg) {
  switch (LOWORD(msg.WParam)) {
    case 998: Copier(); break;
    case 999: Aide_context(kAide); break;
    case IDOK:
    // The timer stops before the base class handles the button, so no new count starts while the
    // dialog closes.
    case IDCANCEL: Kill_timer(kTimerDetail); break;
    default: break;
  }
  ThelpDialog::WMCOMMAND(msg);
}

// The two pictures sit where WMLBUTTONDOWN tests for clicks: help at the top, copy 20 pixels down.
// Moving one means moving the other.
void TStatistique_par_element_Dialog::_Paint(HDC dc) {
  rozo_help_twip(dc, 2, 2, false);
  if (HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(521))) {
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ a = SelectObject(m, b);
    BitBlt(dc, 0, 20, 18, 18, m, 0, 0, SRCCOPY);
    // The old bitmap goes back into the memory DC before the deletions, because GDI does not
    // delete a bitmap that is still selected.
    SelectObject(m, a);
    DeleteDC(m);
    DeleteObject(b);
  }
}

void TStatistique_par_element_Dialog::WMLBUTTONDOWN(TMessage& msg) {
  if (dans(msg, 0, 0, 18, 18)) Aide_context(kAide);
  else if (dans(msg, 0, 20, 18, 38)) Copier();
  else ThelpDialog::WMLBUTTONDOWN(msg);
}

void TStatistique_par_element_Dialog::wmdestroy(TMessage& msg) {
  // Also covers a dialog destroyed without passing through OK or Cancel.
  Kill_timer(kTimerDetail);
  ThelpDialog::wmdestroy(msg);
}

// ---- the statistics window -----------------------------------------------------------

TStatistiques_Dialog::TStatistiques_Dialog(TWinbase* owner)
    : Taidedlgwindow_mini(owner, nom_du_dialogue(kNomFenetre).c_str(), kAide) {
  nb_clic = new Tedit(this, 1000, 9, 0);
  temp_heure = new Tedit(this, 1001, 9, 0);
  temp_minute = new Tedit(this, 1004, 9, 0);
  temp_seconde = new Tedit(this, 1005, 9, 0);
  nb_utilisation = new Tedit(this, 1002, 9, 0);
  nb_element = new Tedit(this, 1003, 9, 0);
  for (std::int32_t i = 0; i < 8; ++i) occurence_des_outils[std::size_t(i)] = new Tedit(this, 1007 + i, 9, 0);
  total = new Tedit(this, 1015, 9, 0);
  Statistiques_Dialog = this;
}

TStatistiques_Dialog::~TStatistiques_Dialog() {
  // The close handlers may already have cleared the pointer and another window may have taken it,
  // so it is cleared only if it is still this one.
  if (Statistiques_Dialog == this) Statistiques_Dialog = nullptr;
}

void TStatistiques_Dialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  RegWritePrivateProfileInt(kSection, "statistic", 1);
  // Read once at opening; Rafraichir does not touch this field.
  montrer_un_nombre(nb_utilisation, RegGetPrivateProfileInt(kSection, "count", 0));
  std::int64_t somme = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    montrer_un_nombre(occurence_des_outils[i], compteur_des_outils[i]);
    somme += compteur_des_outils[i];
  }
  montrer_un_nombre(total, 0);
  (void)somme;
  Set_Timer(kTimerFenetre, 1000);
}

void TStatistiques_Dialog::Rafraichir() {
  TServices_de_la_fenetre* w = Disque_window_services();
  montrer_un_nombre(nb_clic, w != nullptr ? w->nombre_de_clic_de_la_souris : 0);
  std::int32_t h = 0, m = 0, s = 0;
  // Time elapsed since the start tick, split into hours, minutes and seconds for the three fields.
  Get_Heure_minute_seconde(maintenant_ms() - tick_du_demarrage, h, m, s);
  montrer_un_nombre(temp_heure, h);
  montrer_un_nombre(temp_minute, m);
  montrer_un_nombre(temp_seconde, s);
  // Without a drawing the field keeps its last value.
  if (tcol_plan* d = dessin_de_la_fenetre()) montrer_un_nombre(nb_element, d->count_tout());
  // The total is added up from the same eight counters that are shown, in 64 bits.
  std::int64_t somme = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    montrer_un_nombre(occurence_des_outils[i], compteur_des_outils[i]);
    somme += compteur_des_outils[i];
  }
  montrer_un_nombre(total, somme);
}

void TStatistiques_Dialog::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimerFenetre) Rafraichir();
}

void TStatistiques_Dialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  switch (LOWORD(msg.WParam)) {
    case IDCANCEL:
      Cocher_l_entree_du_menu(kCommande, false);
      // The pointer is cleared before the window closes, so that nothing reaches a closing window
      // through it.
      if (Statistiques_Dialog == this) Statistiques_Dialog = nullptr;
      Kill_timer(kTimerFenetre);
      Closewindow();
      break;
    case 1006:
      // The detail dialog opens only if there is a drawing. It lives on the stack and goes away
      // when Execdialog returns.
      if (tcol_plan* d = dessin_de_la_fenetre()) {
        TStatistique_par_element_Dialog detail(this, d);
        detail.Execdialog(hwindow);
      }
      break;
    default: break;
  }
}

void TStatistiques_Dialog::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the system command for itself, so they are masked before
  // comparing: 0xF063 still counts as SC_CLOSE, 0xF060.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) {
    Taidedlgwindow_mini::WMSYSCOMMAND(msg);
    return;
  }
  Cocher_l_entree_du_menu(kCommande, false);
  if (Statistiques_Dialog == this) Statistiques_Dialog = nullptr;
  RegWritePrivateProfileInt(kSection, "statistic", 0);
  Kill_timer(kTimerFenetre);
  Closewindow();
  // The close command is handled completely here and does not go on to the base class.
  msg.Result = 1;
}

void TStatistiques_Dialog::wmclose(TMessage&) {
  Cocher_l_entree_du_menu(kCommande, false);
  if (Statistiques_Dialog == this) Statistiques_Dialog = nullptr;
  // Setupwindow stores 1 under the same key, so closing this way marks the window as not open.
  RegWritePrivateProfileInt(kSection, "statistic", 0);
  Kill_timer(kTimerFenetre);
  Closewindow();
}

void TStatistiques_Dialog::_Paint(HDC dc) { rozo_help_twip(dc, 2, 2, false); }

void TStatistiques_Dialog::WMLBUTTONDOWN(TMessage& msg) {
  if (dans(msg, 0, 0, 18, 18))
    Aide_context(kAide);
  else
    Taidedlgwindow_mini::WMLBUTTONDOWN(msg);
}

void TStatistiques_Dialog::wmdestroy(TMessage& msg) {
  // Stops the timer when the window is destroyed without going through one of the close handlers.
  Kill_timer(kTimerFenetre);
  Taidedlgwindow_mini::wmdestroy(msg);
}

// The command id passed here is the one whose menu tick the close handlers remove.
void Afficher_les_statistiques() { Basculer_le_placement(Statistiques_Dialog, kCommande); }
