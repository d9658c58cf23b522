// The dimension-style panel (see wpanel_cotation.h).

#include "panels/wpanel_cotation.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/relation.h"        // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/u_file_select.h"   // Affiche_le_dialogue_des_jeux_de_caracteres
#include "foundation/uregedit.h"        // section "Cotation"
#include "foundation/wutil.h"           // Real_to_pchar_format
#include "foundation/wutil_draw.h"      // rozo_text_rect
#include "foundation/wutil_fonts.h"     // Get_MakeDefaultFont
#include "foundation/wutil_gradient.h"  // dessin_cyan, Soft_rectangle
#include "framework/color_chooser.h"    // creer_fenetre_surgisante_couleur
#include "framework/disque_window_aide.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "panels/panneaux_couleurs.h"  // Point_du_message, Rectangle_client, Touche_shift
#include "panels/wpanel_layer.h"       // Dessin_des_panneaux
#include "panels/wpanelattr.h"         // the attribute panel's dimension sliders
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"  // GetScrollPos
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/panneaux_state.h"  // wpanel_attr
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Shows the dimension style of the selected paths as a list of boxes with value bars below, and
// writes the user's changes back to those paths. Painting stores the rectangle of each bar, and
// the mouse handlers test clicks against these, so hit testing relies on the last paint. A box
// click goes straight to the paths, while a value menu answers later through WMCOMMAND; both write
// through Pour_les_chemins. In the other direction, Regler_lascensseur loads the panel's fields
// from the first selected path. Memoriser and Rappeler keep a style in the registry, and recalling
// one also applies it to the selection.
twpanel_cotation* wpanel_cotation = nullptr;

namespace {

// Every change the panel makes to the selected paths is one undo step
// with this label, and marks the drawing modified.
constexpr std::int32_t kLaCotation = 1336;  // "La cotation"

constexpr const char* kSection = "Cotation";
constexpr COLORREF kOrange = RGB(251, 156, 9);
// Indexed by item number. Items start at 1, so entry 0 is an empty filler and the painting loop
// never reads it.
constexpr const char* kLibelles[26] = {"",
                                       "Flèche",
                                       "Cercle",
                                       "Triangle",
                                       "Losange",
                                       "Carré",
                                       "Plume",
                                       "Prise femelle",
                                       "Prise male",
                                       "Prise terre",
                                       "Rateau",
                                       "Spécial",
                                       "Barré",
                                       "Pointe",
                                       "Réglettes",
                                       "Ortogonal",
                                       "Aucun symbole",
                                       "Flèche inversée",
                                       "Flèche fermée",
                                       "Multi Segment",
                                       "Coloré",
                                       "Incurvé",
                                       "Taquets",
                                       "Afficher les cotes",
                                       "Centimètre",
                                       "Millimètre"};

// The flags of items 17 to 23, in order.
LongBool T_forme_cotation::* const kDrapeaux[7] = {
    &T_forme_cotation::bool_check_inverse,   &T_forme_cotation::bool_check_ferme,
    &T_forme_cotation::bool_check_multiligne, &T_forme_cotation::bool_check_colore,
    &T_forme_cotation::bool_check_incurver,   &T_forme_cotation::bool_check_Taquet,
    &T_forme_cotation::bool_check_cote};

// Sets the name and the ratio together: "cm" goes with 1/10, "mm" with 1/1. Items_de_la_cotation
// later recognises the unit by this text alone, so the spelling must match there. snprintf cuts a
// name that is too long and still terminates it.
void unite(T_forme_cotation& c, const char* u, std::int32_t denominateur) {
  std::snprintf(c.rec_echelle.unite, sizeof c.rec_echelle.unite, "%s", u);
  c.rec_echelle.numerateur = 1;
  c.rec_echelle.denominateur = denominateur;
}

// Given to the click rectangle of a part that is not painted, so its place from an earlier paint
// does not linger.
const RECT kVide{0, 0, 0, 0};

// Takes tenths: 125 is formatted as 12.5. Returning a std::string means the caller never holds a
// pointer into the local buffer.
std::string dixiemes(std::int32_t v) {
  char b[64];
  return Real_to_pchar_format(static_cast<double>(v) / 10.0, b, 2, 1);
}

// Item 7 gives "Selected {7}". Memoriser and Rappeler both build their keys here; another spelling
// would no longer find the choices already stored.
std::string cle_de_l_item(std::int32_t i) { return "Selected {" + std::to_string(i) + "}"; }

}  // namespace

// ---- pure rules ----------------------------------------------------------------------------

bool Item_de_cotation_visible(const std::array<bool, 26>& t, std::int32_t item) {
  // Painting and clicking both ask this rule, so a box that is not shown cannot be hit. Items 17,
  // 18 and 20 need item 1, item 21 needs 18 and 20 as well, and the two units need item 23. Hiding
  // an item does not clear its state in the table.
  switch (item) {
    case 17:
    case 18:
    case 20: return t[1];
    case 21: return t[1] && t[18] && t[20];
    case 24:
    case 25: return t[23];
    default: return item >= 1 && item <= 25;
  }
}

RECT Rectangle_de_l_item_de_cotation(bool ecran_large, std::int32_t item, std::int32_t defilement, std::int32_t lh) {
  // Scrolling moves by whole rows, because the division drops the rest. With defilement = 45 and
  // lh = 20, item 5 becomes row 3, which gives top 45 and bottom 62 on a wide screen, 30 and 43 on
  // the other. A line height of 0 counts as not scrolled instead of dividing by 0.
  const std::int32_t k = item - (lh > 0 ? defilement / lh : 0);
  if (ecran_large) return RECT{6, 18 * k - 9, 22, 18 * k + 8};
  return RECT{6, 14 * k - 12, 22, 14 * k + 1};
}

// etat matters only for the flags, 17 to 23. The symbols and the units are written whatever etat
// says, so a caller going through a list of states must leave out the symbols that are off. Other
// item numbers change nothing.
void Appliquer_l_item_de_cotation(T_forme_cotation& c, std::int32_t item, bool etat) {
  if (item >= 1 && item <= 15) {
    c.debut = c.fin = item;
  } else if (item == 16) {
    c.debut = c.fin = 0;
    // Choosing no symbol also switches the taquets off, not just both ends.
    c.bool_check_Taquet = 0;
  } else if (item >= 17 && item <= 23) {
    // True is stored as -1, all bits set, so test these flags against 0 and not against 1.
    c.*kDrapeaux[item - 17] = etat ? -1 : 0;
  } else if (item == 24) {
    unite(c, "cm", 10);
  } else if (item == 25) {
    unite(c, "mm", 1);
  }
}

// The reverse of Appliquer_l_item_de_cotation, used to light the boxes from a path. Entry 0 is
// left as it was.
void Items_de_la_cotation(const T_forme_cotation& c, std::array<bool, 26>& t) {
  // Only debut is read, so a path whose two ends differ shows the symbol of its start.
  for (std::int32_t i = 1; i <= 16; ++i) t[i] = i == c.debut;
  for (std::int32_t i = 17; i <= 23; ++i) t[i] = c.*kDrapeaux[i - 17] != 0;
  // Any other unit text leaves both unit boxes off.
  t[24] = std::strcmp(c.rec_echelle.unite, "cm") == 0;
  t[25] = std::strcmp(c.rec_echelle.unite, "mm") == 0;
}

// Turns a menu id back into a field and a value; the ranges must fit the bases passed to
// Menu_de_nombres. For example 1003 means 15 mm, 3015 also 15 mm, 5090 an angle of 90, and 6961 a
// position of -39 mm. The ranges do not overlap. An unknown id returns false and leaves champ and
// valeur untouched.
bool Commande_de_cotation(std::int32_t id, T_champ_de_cotation& champ, std::int32_t& valeur) {
  // Menus count in whole millimetres and the conversion expects tenths, hence the factor 10. The
  // angle skips this, being stored in degrees.
  auto mm = [](std::int32_t n) { return _10mm_to_log_pouce(10.0 * n); };
  if (id >= 1000 && id <= 1010) {
    champ = TCC_taquet_superieur, valeur = mm((id - 1000) * 5);
  } else if (id >= 2000 && id <= 2010) {
    champ = TCC_taquet_inferieur, valeur = mm((id - 2000) * 5);
  } else if (id >= 3000 && id <= 3120) {
    champ = TCC_taquet_superieur, valeur = mm(id - 3000);
  } else if (id >= 4000 && id <= 4120) {
    champ = TCC_taquet_inferieur, valeur = mm(id - 4000);
  } else if (id >= 5000 && id <= 5360) {
    champ = TCC_angle, valeur = id - 5000;
  } else if (id >= 6000 && id <= 6280) {
    champ = TCC_taille, valeur = mm(id - 6000);
  } else if (id >= 6880 && id <= 7120) {
    // The position can be negative, so its ids lie on both sides of 7000, from -120 at 6880 to 120
    // at 7120.
    champ = TCC_position, valeur = mm(id - 7000);
  } else {
    return false;
  }
  return true;
}

// ---- the panel ---------------------------------------------------------------------------

twpanel_cotation::twpanel_cotation(TWinbase* owner) : twpanel(owner) {
  wpanel_cotation = this;
  Creer_le_panneau("twpanel_cotation");
}

twpanel_cotation::~twpanel_cotation() {
  // Clears the global only while it still points here, so a panel created later stays registered.
  if (wpanel_cotation == this) wpanel_cotation = nullptr;
}

std::string twpanel_cotation::GetClassName() { return "zorid_panel_cotation"; }

bool twpanel_cotation::ecran_large() const { return GetSystemMetrics(SM_CXSCREEN) > 1280; }

std::int32_t twpanel_cotation::Get_nombre_delement() { return ecran_large() ? 38 : 41; }

void twpanel_cotation::Get_Rect_en_fonction(std::int32_t largeur_ecran, std::int32_t item, RECT& r) {
  // Reads the scroll bar at the time of the call. Paint and click get the same boxes as long as
  // the position has not moved between them.
  r = Rectangle_de_l_item_de_cotation(largeur_ecran > 1280, item, GetScrollPos(hwindow, SB_VERT),
                                      Hauteur_dans_la_police("Aj"));
}

// Runs f on every selected path of the active layer. It returns true once a path was handled, even
// if f wrote the value already there, and false without a drawing, an active layer or a selected
// path. Callers use the result to decide whether an undo step is due.
template <class F>
bool twpanel_cotation::Pour_les_chemins(F f) {
  tcol_plan* d = Dessin_des_panneaux();
  TCalque* c = d != nullptr ? d->calque_actif() : nullptr;
  if (c == nullptr) return false;
  bool change = false;
  // The selection is taken to be the first count_sel() shapes of the layer. Shapes of another
  // class have no dimension style here and are passed over.
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    auto* p = dynamic_cast<Tforme_dessin*>(c->formindex(i));
    if (p == nullptr) continue;
    f(*p);
    // Must follow f, so that the recalculation works with the new style.
    p->calcul();
    change = true;
  }
  return change;
}

void twpanel_cotation::Apres_un_changement(bool change, bool invalider_tout) {
  if (!change) return;
  // Reloads the fields from the first path before the repaint is asked for, so the panel shows
  // what was really stored.
  Regler_lascensseur();
  if (invalider_tout) Invalidate();
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(kLaCotation);
}

// Besides the scroll bar, this refreshes the panel's copy of the style. A hidden panel is skipped.
// With no selection, or when the first shape is not a path, the previous values stay, and the user
// can go on preparing a style.
void twpanel_cotation::Regler_lascensseur() {
  if (hwindow == nullptr || !IsWindowVisible(hwindow)) return;
  twpanel::Regler_lascensseur();
  tcol_plan* d = Dessin_des_panneaux();
  TCalque* c = d != nullptr ? d->calque_actif() : nullptr;
  if (Disque_window_services() == nullptr || c == nullptr || c->count_sel() == 0) return;
  auto* p = dynamic_cast<Tforme_dessin*>(c->formindex(0));
  if (p == nullptr) return;
  const T_forme_cotation& k = p->cotation;
  Items_de_la_cotation(k, tab_selected);
  value_taille_des_taquets = k.cota_taquet_superieur;
  value_taille_des_taquets_inferieur = k.cota_taquet_inferieur;
  couleur_cotation = k.une_couleur_bien_choisie;
  couleur_cotation_textuelle = k.la_couleur_texte_cotation;
  // The precision stops the read at the size of lfFaceName, even if the name fills it without a
  // terminating zero.
  std::snprintf(font_cotation, sizeof font_cotation, "%.*s", int(sizeof k.rec_echelle.logfont.lfFaceName),
                k.rec_echelle.logfont.lfFaceName);
  taille_typo_cotation = k.rec_echelle.logfont.lfHeight;
  angle_cotation_en_degre = k.cota_angle;
  // These two are kept in tenths of a millimetre, while the two taquet sizes above stay in the
  // path's own unit. Rappeler depends on this difference when it writes them back.
  longeur_des_angle_cotation = log_pouce_to_10mm(k.cota_taille);
  distance_position_des_cotations = log_pouce_to_10mm(k.cota_cote_position);
}

void twpanel_cotation::WMCOMMAND(TMessage& msg) {
  const auto id = static_cast<std::int32_t>(LOWORD(msg.WParam));
  T_champ_de_cotation champ{};
  std::int32_t v = 0;
  if (!Commande_de_cotation(id, champ, v)) return;
  auto* attributs = dynamic_cast<twpanelattr*>(wpanel_attr);
  // The cast gives null when the attribute panel does not exist, and its slider is then left out.
  if (champ == TCC_angle && attributs != nullptr) attributs->set_value_angle_de_cotation(v);
  // The slider gets plain millimetres, id - 6000, since v has already been converted to the path's
  // unit.
  if (champ == TCC_taille && attributs != nullptr) attributs->set_value_longeur_de_cotation(id - 6000);
  const bool change = Pour_les_chemins([&](Tforme_dessin& p) {
    T_forme_cotation& k = p.cotation;
    switch (champ) {
      // The plain field and its _double partner must receive the same value, here and in Rappeler.
      case TCC_taquet_superieur: k.cota_taquet_superieur = k.cota_taquet_sup_double = v; break;
      case TCC_taquet_inferieur: k.cota_taquet_inferieur = k.cota_taquet_inf_double = v; break;
      case TCC_angle: k.cota_angle = v; break;
      case TCC_taille: k.cota_taille = v; break;
      case TCC_position: k.cota_cote_position = v; break;
    }
  });
  Apres_un_changement(change, true);
}

bool twpanel_cotation::Cache_Paint(HDC dc) {
  const RECT rc = Rectangle_client(hwindow);
  const std::int32_t R = rc.right;
  const std::int32_t ws = GetSystemMetrics(SM_CXSCREEN);
  const POINT souris = Pointeur_dans(hwindow);
  HPEN bleu = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
  HGDIOBJ ancien_stylo = SelectObject(dc, bleu);
  dessin_cyan(dc, TRect{rc.left, rc.top, rc.right, rc.bottom}, Bool_captured ? 1.0 : 1.2);
  HFONT grande = Get_MakeDefaultFont(ws > 1280 ? 20 : 16);
  HGDIOBJ ancienne_police = SelectObject(dc, grande);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 255));
  // Ends as the top of the last box drawn, and everything below is placed from it. Unscrolled on a
  // wide screen, it is 405 when item 23 comes last and 441 when the units show, so the bars move
  // down by 36.
  std::int32_t y0 = 0;
  for (std::int32_t i = 1; i <= 25; ++i) {
    if (!Item_de_cotation_visible(tab_selected, i)) continue;
    RECT r;
    Get_Rect_en_fonction(ws, i, r);
    const bool survole = Bool_captured && Point_dans(r, souris);
    // On without the pointer is orange, off without the pointer a bare frame.
    if (tab_selected[i] || survole)
      Soft_rectangle(dc, r.left, r.top, r.right, r.bottom - 1,
                     survole ? (tab_selected[i] ? RGB(255, 0, 0) : RGB(0, 0, 255)) : kOrange);
    else
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
    Ecrire(dc, 32, r.top, kLibelles[i]);
    y0 = r.top;
  }
  HFONT petite = Get_MakeDefaultFont(16);
  // Also takes the large font out of the dc. ancienne_police still holds the font from before
  // both, so restoring it at the end frees the small one too.
  SelectObject(dc, petite);
  // Stores the rectangle in the member passed as r before drawing, which makes the bar clickable.
  // The leading :: calls the free function, which takes the dc.
  auto boite = [&](RECT& r, RECT valeur, const std::string& texte) {
    r = valeur;
    ::rozo_text_rect(dc, r, texte);
  };
  if (tab_selected[22]) {
    Ecrire(dc, 40, y0 + 22, "Taille du taquet supérieur");
    rect_taille_des_taquets = RECT{2, y0 + 20, 38, y0 + 40};
    Rectangle(dc, 2, y0 + 20, 38, y0 + 40);
    // A size of 0 leaves the box empty instead of printing a zero.
    if (value_taille_des_taquets != 0)
      Ecrire(dc, 5, y0 + 22, dixiemes(log_pouce_to_10mm(value_taille_des_taquets)));
    Ecrire(dc, 40, y0 + 42, "Taille du taquet inférieur");
    rect_taille_des_taquets_inferieur = RECT{2, y0 + 42, 38, y0 + 62};
    Rectangle(dc, 2, y0 + 42, 38, y0 + 62);
    if (value_taille_des_taquets_inferieur != 0)
      Ecrire(dc, 5, y0 + 44, dixiemes(log_pouce_to_10mm(value_taille_des_taquets_inferieur)));
  } else {
    rect_taille_des_taquets = rect_taille_des_taquets_inferieur = kVide;
  }
  if (!tab_selected[16]) {
    rectangle_couleur = RECT{4, y0 + 72, R - 4, y0 + 92};
    HBRUSH b = CreateSolidBrush(couleur_cotation);
    HGDIOBJ a = SelectObject(dc, b);
    RoundRect(dc, 4, y0 + 72, R - 4, y0 + 92, 4, 4);
    SelectObject(dc, a);
    DeleteObject(b);
  } else {
    rectangle_couleur = kVide;
  }
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  if (tab_selected[23]) {
    const std::string t = std::string(font_cotation) + " " + std::to_string(taille_typo_cotation);
    boite(rectangle_cotation, RECT{4, y0 + 102, R - 4, y0 + 122}, t);
    // Measured with the small font, which has to be selected by now.
    const std::int32_t l = Mesure_du_texte(dc, t).cx;
    // The line in the text colour is drawn only if the text leaves room for it.
    if (R - 10 > l) {
      HPEN p = CreatePen(PS_SOLID, 1, couleur_cotation_textuelle);
      HGDIOBJ a = SelectObject(dc, p);
      const std::int32_t milieu = (rc.top + rc.bottom) / 2;
      MoveToEx(dc, rc.left + l + 5, milieu, nullptr);
      LineTo(dc, R - 4, milieu);
      SelectObject(dc, a);
      DeleteObject(p);
    }
  } else {
    rectangle_cotation = kVide;
  }
  if (tab_selected[1]) {
    // The angle's box alone lights up under the pointer.
    rectangle_angle = RECT{4, y0 + 132, R - 4, y0 + 152};
    const std::string t = "Angle de Cotation " + std::to_string(angle_cotation_en_degre) + "°";
    rozo_text_rect(TRect{rectangle_angle.left, rectangle_angle.top, rectangle_angle.right, rectangle_angle.bottom},
                   t.c_str());
  } else {
    rectangle_angle = kVide;
  }
  boite(rectangle_des_longeurs, RECT{4, y0 + 162, R - 4, y0 + 182},
        "longeur de Cotation " + dixiemes(longeur_des_angle_cotation) + " mm");
  if (tab_selected[23])
    boite(rectangle_des_positions, RECT{4, y0 + 192, R - 4, y0 + 212},
          "Position de la Cotation " + dixiemes(distance_position_des_cotations) + " mm");
  else
    rectangle_des_positions = kVide;
  boite(rectangle_des_memorisations, RECT{4, y0 + 222, R - 4, y0 + 242}, "Mémorisation des indicatifs");
  boite(rectangle_des_rappelisations, RECT{4, y0 + 252, R - 4, y0 + 272}, "Rappeler les indicatifs");
  // The dc must get its old objects back before the deletions, since GDI does not delete a pen or
  // font that is still selected.
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancienne_police);
  SelectObject(dc, ancien_stylo);
  DeleteObject(grande);
  DeleteObject(petite);
  DeleteObject(bleu);
  return true;
}

void twpanel_cotation::WMMousemove(TMessage& msg) {
  twpanel::WMMousemove(msg);
  Invalidate();  // the hovered box shows red (on) or blue (off)
}

// Lists premier to dernier as n * pas plus the unit, with base + n as id. Columns break at
// colonne_de and every colonne_tous entries after it, but never at the first entry. The lengths, 1
// to 280 with 40 and 41, break at 41, 81 and so on to 241, which makes seven columns. A colonne_de
// above dernier gives a single column.
void twpanel_cotation::Menu_de_nombres(std::int32_t premier, std::int32_t dernier, std::int32_t base,
                                       std::int32_t pas, const char* unite_texte, std::int32_t colonne_tous,
                                       std::int32_t colonne_de) {
  HMENU m = CreatePopupMenu();
  for (std::int32_t n = premier; n <= dernier; ++n) {
    const bool colonne = n != premier && n >= colonne_de && (n - colonne_de) % colonne_tous == 0;
    const std::string t = std::to_string(n * pas) + unite_texte;
    wutil::Appendmenu(m, MF_STRING | (colonne ? MF_MENUBARBREAK : 0), UINT_PTR(base + n), t.c_str());
  }
  POINT c;
  GetCursorPos(&c);
  // Without TPM_RETURNCMD the choice arrives as a WM_COMMAND for hwindow. That message carries
  // only the id, so the menu can be destroyed at once.
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

// Updates the panel's own state first, then the paths. The result says whether a path was handled;
// without the window services only the boxes change and it is false.
bool twpanel_cotation::Cliquer_l_item(std::int32_t item) {
  if (item < 1 || item > 25) return false;
  tab_selected[item] = !tab_selected[item];
  // The symbols work as radio buttons: all sixteen are cleared and the clicked one set, so a
  // second click on a lit symbol keeps it lit.
  if (item <= 16) {
    for (std::int32_t i = 1; i <= 16; ++i) tab_selected[i] = false;
    tab_selected[item] = true;
  }
  // At most one unit is lit: a click on either always puts the other out.
  if (item == 24) tab_selected[25] = false;
  if (item == 25) tab_selected[24] = false;
  if (Disque_window_services() == nullptr) return false;
  const bool etat = tab_selected[item];
  return Pour_les_chemins([&](Tforme_dessin& p) { Appliquer_l_item_de_cotation(p.cotation, item, etat); });
}

void twpanel_cotation::WMLBUTTONDOWN(TMessage& msg) {
  // In help mode the click ends here only if is_aide_context returns true; otherwise it is handled
  // as usual.
  if (Disque_window_Aide && Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(419)) return;
  const POINT p = Point_du_message(msg);
  if (Point_dans(rectangle_cotation, p)) {
    // The dialogue works on copies, so cancelling leaves the panel and the paths as they were.
    char nom[LF_FACESIZE] = {};
    std::snprintf(nom, sizeof nom, "%s", font_cotation);
    std::int32_t taille = taille_typo_cotation;
    COLORREF couleur = couleur_cotation_textuelle;
    bool gras = false, italique = false, souligne = false, barre = false;
    if (Affiche_le_dialogue_des_jeux_de_caracteres(hwindow, nom, taille, couleur, gras, italique, souligne, barre)) {
      std::snprintf(font_cotation, sizeof font_cotation, "%s", nom);
      taille_typo_cotation = taille;
      couleur_cotation_textuelle = couleur;
      const bool change = Pour_les_chemins([&](Tforme_dessin& f) {
        f.cotation.la_couleur_texte_cotation = couleur_cotation_textuelle;
        f.cotation.rec_echelle.logfont.lfHeight = taille_typo_cotation;
        std::snprintf(f.cotation.rec_echelle.logfont.lfFaceName, sizeof f.cotation.rec_echelle.logfont.lfFaceName,
                      "%s", font_cotation);
      });
      if (change) {
        if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(kLaCotation);
        Invalidate();
      }
    }
  } else if (Point_dans(rectangle_des_positions, p)) {
    // -78 .. 78 mm in four columns starting at -78, -39, 1 and 41.
    HMENU m = CreatePopupMenu();
    for (std::int32_t n = -78; n <= 78; ++n) {
      const bool colonne = n == -39 || n == 1 || n == 41;
      const std::string t = std::to_string(n) + " mm";
      // The id is 7000 + n: -78 becomes 6922, and Commande_de_cotation subtracts 7000 again.
      wutil::Appendmenu(m, MF_STRING | (colonne ? MF_MENUBARBREAK : 0), UINT_PTR(7000 + n), t.c_str());
    }
    POINT c;
    GetCursorPos(&c);
    TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, hwindow, nullptr);
    DestroyMenu(m);
    return;
  } else if (Point_dans(rectangle_des_longeurs, p)) {
    Menu_de_nombres(1, 280, 6000, 1, " mm", 40, 41);
    return;
  } else if (Point_dans(rectangle_angle, p)) {
    Menu_de_nombres(1, 360, 5000, 1, "°", 36, 37);
    return;
  } else if (Point_dans(rect_taille_des_taquets, p)) {
    // Offers 5 to 50 mm in steps of 5. The step is also written into the 1000 and 2000 ranges of
    // Commande_de_cotation, and both must agree. The right button opens a finer list, 1 to 119 mm,
    // with ids of its own.
    Menu_de_nombres(1, 10, 1000, 5, " mm", 1000, 1000);
    return;
  } else if (Point_dans(rect_taille_des_taquets_inferieur, p)) {
    Menu_de_nombres(1, 10, 2000, 5, " mm", 1000, 1000);
    return;
  }
  const std::int32_t ws = GetSystemMetrics(SM_CXSCREEN);
  bool change = false, touche = false;
  for (std::int32_t i = 1; i <= 25; ++i) {
    if (!Item_de_cotation_visible(tab_selected, i)) continue;
    RECT r;
    Get_Rect_en_fonction(ws, i, r);
    if (!Point_dans(r, p)) continue;
    touche = true;
    // The call stands left of || on purpose: the other way round, a change already noted would
    // skip it.
    change = Cliquer_l_item(i) || change;
  }
  // A click beside all boxes causes neither a repaint nor an undo step.
  if (!touche) return;
  Invalidate();
  if (change && Disque_window_services() != nullptr) Disque_window_services()->Redraw(kLaCotation);
}

void twpanel_cotation::WMRButtonDown(TMessage& msg) {
  const POINT p = Point_du_message(msg);
  if (Point_dans(rectangle_couleur, p)) {
    creer_fenetre_surgisante_couleur(this, true, false);
  } else if (Point_dans(rect_taille_des_taquets, p)) {
    Menu_de_nombres(1, 119, 3000, 1, " mm", 20, 20);
  } else if (Point_dans(rect_taille_des_taquets_inferieur, p)) {
    Menu_de_nombres(1, 119, 4000, 1, " mm", 20, 20);
  }
}

void twpanel_cotation::WMLBUTTONUP(TMessage& msg) {
  const POINT p = Point_du_message(msg);
  if (Point_dans(rectangle_couleur, p)) {
    // With Shift or Ctrl held, the arguments are the same as for a right click.
    creer_fenetre_surgisante_couleur(this, Touche_shift() || Touche_ctrl(), false);
  } else if (Point_dans(rectangle_des_memorisations, p)) {
    Memoriser();
  } else if (Point_dans(rectangle_des_rappelisations, p)) {
    Rappeler();
  }
}

// Receives the chosen colour in LParam. The panel keeps it even when no path is selected.
void twpanel_cotation::WMSet_Painture_Control(TMessage& msg) {
  couleur_cotation = static_cast<COLORREF>(msg.LParam);
  const bool change =
      Pour_les_chemins([&](Tforme_dessin& f) { f.cotation.une_couleur_bien_choisie = couleur_cotation; });
  if (change && Disque_window_services() != nullptr) Disque_window_services()->Redraw(kLaCotation);
  // Only the colour bar has changed, so the rest of the panel is not repainted.
  InvalidateRect(hwindow, &rectangle_couleur, FALSE);
}

// Writes the fields in the units they are held in: the length in tenths of a millimetre, the
// taquets unconverted. Rappeler reads them back on the same terms.
void twpanel_cotation::Memoriser() {
  for (std::int32_t i = 1; i <= 25; ++i)
    RegWritePrivateProfileInt(kSection, cle_de_l_item(i).c_str(), tab_selected[i] ? 1 : 0);
  RegWritePrivateProfileString(kSection, "Typography", font_cotation);
  RegWritePrivateProfileInt(kSection, "Size", taille_typo_cotation);
  RegWritePrivateProfileInt(kSection, "Marker_superior", value_taille_des_taquets);
  // This key has a space where its partner has an underscore. Rappeler uses the same two
  // spellings, and changing one side alone would lose the stored value.
  RegWritePrivateProfileInt(kSection, "Marker inferior", value_taille_des_taquets_inferieur);
  RegWritePrivateProfileInt(kSection, "Color", static_cast<std::int32_t>(couleur_cotation));
  RegWritePrivateProfileInt(kSection, "Font color", static_cast<std::int32_t>(couleur_cotation_textuelle));
  RegWritePrivateProfileInt(kSection, "Angle", angle_cotation_en_degre);
  RegWritePrivateProfileInt(kSection, "Length", longeur_des_angle_cotation);
}

void twpanel_cotation::Rappeler() {
  char f[101] = {};
  // The current font is the default, so a missing key keeps it; the numbers and colours below do
  // the same. The answer goes to a separate buffer because font_cotation is itself being read as
  // that default.
  RegGetPrivateProfileString(kSection, "Typography", font_cotation, f, sizeof f);
  std::snprintf(font_cotation, sizeof font_cotation, "%s", f);
  taille_typo_cotation = RegGetPrivateProfileInt(kSection, "Size", taille_typo_cotation);
  value_taille_des_taquets = RegGetPrivateProfileInt(kSection, "Marker_superior", value_taille_des_taquets);
  value_taille_des_taquets_inferieur =
      RegGetPrivateProfileInt(kSection, "Marker inferior", value_taille_des_taquets_inferieur);
  couleur_cotation = static_cast<COLORREF>(
      RegGetPrivateProfileInt(kSection, "Color", static_cast<std::int32_t>(couleur_cotation)));
  couleur_cotation_textuelle = static_cast<COLORREF>(
      RegGetPrivateProfileInt(kSection, "Font color", static_cast<std::int32_t>(couleur_cotation_textuelle)));
  angle_cotation_en_degre = RegGetPrivateProfileInt(kSection, "Angle", angle_cotation_en_degre);
  longeur_des_angle_cotation = RegGetPrivateProfileInt(kSection, "Length", longeur_des_angle_cotation);
  // Here the default is 0, so an item that was never stored comes back as off, whatever it was
  // before.
  for (std::int32_t i = 1; i <= 25; ++i)
    tab_selected[i] = RegGetPrivateProfileInt(kSection, cle_de_l_item(i).c_str(), 0) == 1;
  if (Disque_window_services() == nullptr) return;
  const bool change = Pour_les_chemins([&](Tforme_dessin& p) {
    T_forme_cotation& k = p.cotation;
    // A symbol is applied only if it is on, because Appliquer_l_item_de_cotation ignores etat for
    // 1 to 16 and each one would overwrite the last. Flags are applied in both states. The rising
    // order matters: item 16 clears the taquets, and item 22 then sets them as recalled.
    for (std::int32_t i = 1; i <= 23; ++i)
      if (i <= 16 ? tab_selected[i] : true) Appliquer_l_item_de_cotation(k, i, tab_selected[i]);
    k.la_couleur_texte_cotation = couleur_cotation_textuelle;
    k.cota_taquet_superieur = k.cota_taquet_sup_double = value_taille_des_taquets;
    k.cota_taquet_inferieur = k.cota_taquet_inf_double = value_taille_des_taquets_inferieur;
    k.une_couleur_bien_choisie = couleur_cotation;
    // The length goes back from tenths of a millimetre to the path's unit; the taquet sizes above
    // were never converted.
    k.cota_taille = _10mm_to_log_pouce(longeur_des_angle_cotation);
    k.cota_angle = angle_cotation_en_degre;
  });
  // Repaints even when no path was handled, since the recalled fields have changed in any case.
  Invalidate();
  if (change && Disque_window_services() != nullptr) Disque_window_services()->Redraw(kLaCotation);
}
