// The look of the selected elements: the current colour on a bitmap or a
// label, one attribute set or switched from the attribute panel, the live
// gradient messages, and the stroke-width commands and palette.
//
// Index
//   1. the current colour (9949, 10238)
//   2. the attribute panel's values and switches
//   3. the gradient panels' messages
//   4. stroke widths (10600..10616) and the tangent mark (10617)
#include <cmath>  // cos, sin, nearbyint, pow, log10
#include <cstdio>
#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"     // Tforme_TBitMap
#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/hls_rvb.h"      // hls_to_tcolorref
#include "foundation/relation.h"     // _10mm_to_log_pouce
#include "foundation/unity.h"        // Remplacer_les_virgules_par_des_points
#include "foundation/uregedit.h"     // the width choice's setting
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/line_styles.h"       // bitmaps_traits, bitmaps_style_ligne
#include "model/tforme_dessin.h"     // Tforme_dessin: dimensions, tangent mark
#include "platform/gdi/gdi.h"        // the palette's pictures
#include "platform/vcl/graphics.h"   // TBitmap
#include "platform/system/clock.h"   // GetTickCount
#include "platform/win/menus.h"
#include "platform/win/win.h"        // cursors
#include "framework/status_line.h"   // colour names
#include "view/disque_window_base.h"
#include "view/dialogues_d_attributs.h"   // Recharger_les_dialogues_d_attributs
#include "foundation/echec_signale.h"    // Signaler_l_echec
#include "framework/wmain_services.h"   // the drawing dialog's refresh
#include "view/images_commandes.h"  // image_exacte
#include "view/disque_window_attributs.h"  // Libelle_couleur_des_pixels, T_Set_current
#include "view/panneaux_state.h"           // accorder_le_panneau_des_attributs

namespace {

constexpr std::int32_t kUndoGradient = 1484;      // "Le gradient"
constexpr std::int32_t kUndoRotation = 1292;      // "La rotation"
constexpr std::int32_t kUndoTraitEnCouleur = 2473;  // "Le trait en couleur"
constexpr const char* kLaCouleur = "La couleur";
constexpr const char* kSection = "Zizire N\u00b015";
constexpr const char* kCleEpaisseur = "Choisir une \u00e9paisseur de trait";

// tenths of a millimetre, and millimetres, to twips
std::int32_t dixiemes(std::int32_t v) { return _10mm_to_log_pouce(double(v)); }
std::int32_t millimetres(std::int32_t v) { return _10mm_to_log_pouce(double(v) * 10); }

// Every selected element of the active layer, in selection order.
template <class F>
void pour_la_selection(TCalque* c, F&& faire) {
  if (c == nullptr) return;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* f = c->formindex(k)) faire(*f);
}

TForme* derniere_selection(TCalque* c) {
  return c != nullptr && c->count_sel() > 0 ? c->formindex(c->count_sel() - 1) : nullptr;
}

// The dimension a slider or switch turns on: both ends marked, 8 mm high,
// angle 16.
void activer_une_cotation(T_forme_cotation& k, bool taille_seulement_si_nulle) {
  k.debut = 1;
  k.fin = 1;
  if (!taille_seulement_si_nulle || k.cota_taille == 0) k.cota_taille = millimetres(8);
  k.cota_angle = 16;
}
bool cotation_inactive(const T_forme_cotation& k) { return k.debut == 0 && k.fin == 0; }

// A fixed-point number as the label shows it: `precision` significant
// digits at most, written with `decimales` decimals.
std::string fixe(double x, int precision, int decimales) {
  if (x != 0) {
    const int avant = int(std::floor(std::log10(std::fabs(x)))) + 1;
    const int garde = std::max(0, std::min(decimales, precision - avant));
    const double p = std::pow(10.0, garde);
    x = std::nearbyint(x * p) / p;
  }
  char t[64];
  std::snprintf(t, sizeof t, "%.*f", decimales, x);
  return t;
}

}  // namespace

// ---- 1. the current colour ----------------------------------------------------------------

std::string Libelle_couleur_des_pixels(std::int64_t n, const std::string& nom_de_la_couleur) {
  std::string s = kLaCouleur;
  if (n == 1)
    s += " 1 Pixel ";
  else if (n >= 1000000000)
    s += " " + fixe(double(n) / 1e9, 5, 4) + " GigaPixels ";
  else if (n < 1000000)
    s += " " + Unit_status::textes::grouper_par_points(n) + " Pixels ";
  else
    s += " " + fixe(double(n) / 1e6, 5, 3) + " M\u00e9gaPixels ";
  return Remplacer_les_virgules_par_des_points(s + nom_de_la_couleur);
}

void TDisque_window_base::Appliquer_cette_couleur() {
  TCalque* c = calque_actif();
  Tforme_TBitMap* b = image_exacte(derniere_selection(c));
  if (b == nullptr) return;
  const auto debut = GetTickCount();
  wmsg.col_dessin->get_dess_attributs(TQA_fond);
  const std::int64_t n = b->BitMap ? std::int64_t(b->BitMap->Width()) * b->BitMap->Height() : 0;
  const std::string libelle =
      Libelle_couleur_des_pixels(n, Unit_status::Chercher_le_nom_de_la_couleur(brosse_courante.lbColor));
  const std::int64_t ecoule = std::int64_t(GetTickCount() - debut);
  wmsg.col_dessin->Annul_Action_avec_une_chaine_et_a_time(libelle, ecoule, TK_Afficher_le_temps);
  Redraw(-1);
  Afficher_le_temps(ecoule, "Colorier");
}

void TDisque_window_base::Appliquer_cette_couleur_au_texte_du_libeler() {
  TForme* f = derniere_selection(calque_actif());
  if (f == nullptr) return;
  const auto debut = GetTickCount();
  f->brush1.lbColor = brosse_courante.lbColor;
  Invalidate();
  Invalide_une_fenetre_supplementaire(-1);  // the second screen shows it too
  const std::string libelle =
      std::string(kLaCouleur) + " " + Unit_status::Chercher_le_nom_de_la_couleur(brosse_courante.lbColor);
  wmsg.col_dessin->Annul_Action_avec_une_chaine_et_a_time(libelle, std::int64_t(GetTickCount() - debut),
                                                          TK_Afficher_le_temps);
  const char* bouton = f->Get_libeller_du_bitmap();
  if (bouton != nullptr && bouton[0] == '\0') Post_Commande(kCmdTexteDuBouton, 0);
}

// ---- 2. the attribute panel -----------------------------------------------------------------

void TDisque_window_base::Set_current_value_selon(T_Set_current quoi, std::int32_t v) {
  TCalque* c = calque_actif();
  TForme* dernier = nullptr;
  pour_la_selection(c, [&](TForme& f) {
    dernier = &f;
    auto* d = dynamic_cast<Tforme_dessin*>(&f);
    switch (quoi) {
      case sct_stroke: f.epaisseur = dixiemes(v); break;
      case sct_stroke_went: f.epaisseur_went = dixiemes(v); break;
      case sct_stroke_seconde:
        f.avec_deuxieme_passage = true;
        f.epaisseur_seconde = dixiemes(v);
        break;
      case sct_transparence:
        f.Set_transparent(std::uint8_t(v * 255 / 100));
        if (f.col_degra) f.Affecter_transparence_degrader(f.Get_transparent());
        break;
      case sct_perspective:
        f.rec_relief.activer = -1;
        f.rec_relief.longeur = millimetres(v);
        break;
      case sct_relief_angle: f.rec_relief.activer = -1; f.rec_relief.angle = v; break;
      case sct_relief_lumiere: f.rec_relief.activer = -1; f.rec_relief.lumiere = v; break;
      case sct_relief_minimum: f.rec_relief.activer = -1; f.rec_relief.minimum = v; break;
      case sct_light_direction: f.rec_lumiere.activer = -1; f.rec_lumiere.angle = v; break;
      case sct_light_bordure:
        f.rec_lumiere.activer = -1;
        f.rec_lumiere.binaire = 0;
        f.rec_lumiere.paralelle = 0;
        f.rec_lumiere.oblique = -1;
        f.rec_lumiere.longeur = millimetres(v);
        break;
      case sct_ombre_longeur: f.rec_ombre.activer = -1; f.rec_ombre.longeur = millimetres(v); break;
      case sct_ombre_decalage: f.rec_ombre.activer = -1; f.rec_ombre.decalage = millimetres(v); break;
      case sct_ombre_direction: f.rec_ombre.activer = -1; f.rec_ombre.angle = v; break;
      case sct_ombre_nombre_etape: f.rec_ombre.activer = -1; f.rec_ombre.nbetape = v; break;
      case sct_gradians: f.rec_gradian.activer = -1; f.epaisseur = millimetres(v); break;
      case sct_outline:
        f.rec_outline.activer = -1;
        f.rec_outline.border_outline_size = millimetres(v);
        break;
      case sct_rotation: {
        // The element's rotation takes the slider's degrees.
        HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        f.do_rotation(hwindow, double(v), false);
        SetCursor(avant);
        break;
      }
      case sct_cotation_angle:
      case sct_cotation_taille:
        if (d == nullptr) break;
        if (cotation_inactive(d->cotation)) activer_une_cotation(d->cotation, true);
        if (quoi == sct_cotation_angle)
          d->cotation.cota_angle = v;
        else
          d->cotation.cota_taille = millimetres(v);
        break;
      case sct_ombre_color:
        (f.rec_ombre.activer ? f.rec_ombre.color_devant : f.brush1.lbColor) = std::uint32_t(v);
        break;
      case sct_relief_color:
        (f.rec_relief.activer ? f.rec_relief.color : f.brush2.lbColor) = std::uint32_t(v);
        break;
      case sct_lumiere_color:
        // The light dialog shows the colour: its command opens it, but the
        // same command closes an open one, so it is sent only while closed.
        if (!Dialogue_d_attribut_ouvert(kCmdDialogueLumiere)) Envoyer_la_commande(kCmdDialogueLumiere);
        f.rec_lumiere.Color = std::uint32_t(v);
        break;
      case sct_ombre_color_bakground:
        (f.rec_ombre.activer ? f.rec_ombre.color_fond : f.couleur_pinceau) = std::uint32_t(v);
        break;
      default: break;
    }
    if (accorder_le_panneau_des_attributs) accorder_le_panneau_des_attributs(f);
  });
  if (dernier == nullptr) return;
  Set_dirty();
  dernier->calcul();
  Redraw(-1);
  // The open attribute dialogs show the values just set: the drawing
  // dialog, then the others (line style, shadow, relief, light,
  // dimensions...), each on its own so that one failing leaves the rest.
  try {
    if (wmain_services.actualiser_les_dialogues_d_attributs) wmain_services.actualiser_les_dialogues_d_attributs();
  } catch (...) {
    Signaler_l_echec("Mise \u00e0 jour du dialogue de dessin");
  }
  Recharger_les_dialogues_d_attributs();
}

void TDisque_window_base::Set_current_active_attributs(T_Set_current quoi, std::int32_t v) {
  const LongBool allume = v == 1 ? -1 : 0;
  pour_la_selection(calque_actif(), [&](TForme& f) {
    auto* d = dynamic_cast<Tforme_dessin*>(&f);
    // The dimension switches turn a dimension on first when they are
    // switched on over a path that has none.
    auto activer_si_besoin = [&]() {
      if (v == 1 && cotation_inactive(d->cotation)) activer_une_cotation(d->cotation, false);
    };
    switch (quoi) {
      case sct_relief_on_off: f.rec_relief.activer = allume; break;
      case sct_lumiere_on_off: f.rec_lumiere.activer = allume; break;
      case sct_shadow_on_off: f.rec_ombre.activer = allume; break;
      case sct_gradians_on_off: f.rec_gradian.activer = allume; break;
      case sct_outline_on_off: f.rec_outline.activer = allume; break;
      case sct_active_cotation:
        if (d == nullptr) break;
        if (v == 1) {
          activer_une_cotation(d->cotation, false);
        } else {
          d->cotation.debut = 0;
          d->cotation.fin = 0;
        }
        break;
      case sct_cotation_fermeture:
      case sct_cotation_colorer:
      case sct_cotation_sur_tous_les_segments:
      case sct_cotation_afficher_la_cote:
      case sct_cotation_afficher_les_taquets: {
        if (d == nullptr) break;
        activer_si_besoin();
        T_forme_cotation& k = d->cotation;
        LongBool& b = quoi == sct_cotation_fermeture               ? k.bool_check_ferme
                      : quoi == sct_cotation_colorer               ? k.bool_check_colore
                      : quoi == sct_cotation_sur_tous_les_segments ? k.bool_check_multiligne
                      : quoi == sct_cotation_afficher_la_cote      ? k.bool_check_cote
                                                                   : k.bool_check_Taquet;
        b = b != 0 ? 0 : -1;
        break;
      }
      case sct_cotation_deplacer_le_taquets_superieur:
        if (d == nullptr) break;
        activer_si_besoin();
        d->cotation.cota_taquet_superieur = d->cotation.cota_taquet_sup_double = millimetres(v);
        break;
      case sct_cotation_deplacer_le_taquets_inferieur:
        if (d == nullptr) break;
        activer_si_besoin();
        d->cotation.cota_taquet_inferieur = d->cotation.cota_taquet_inf_double = millimetres(v);
        break;
      default: break;
    }
    f.calcul();
    Invalidate();
    // The attribute panel takes the element's switches and colours.
    if (accorder_le_panneau_des_attributs) accorder_le_panneau_des_attributs(f);
  });
}

// ---- 3. the gradient panels ------------------------------------------------------------------

void TDisque_window_base::wmapply_gradian(TMessage& msg) {
  COLORREF couleur = 0;
  hls_to_tcolorref(double(std::int32_t(msg.WParam)) * 10, 0.5, 1.0, couleur);
  bool change = false;
  pour_la_selection(calque_actif(), [&](TForme& f) {
    bool fait = false;
    f.Appliquer_un_gradian(fait, couleur);
    change = change || fait;
  });
  if (!change) return;
  wmsg.col_dessin->cherche_le_cadre();
  const bool curseur = Bool_show_cursor_when_redraw;
  Bool_show_cursor_when_redraw = false;
  Redraw(-1);
  Bool_show_cursor_when_redraw = curseur;
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window_base::wmapply_gradian_end(TMessage&) {
  TCalque* c = calque_actif();
  if (c != nullptr && c->count_sel() > 0) Redraw(kUndoGradient);
}

void TDisque_window_base::wmapply_gradian_angle_move(TMessage& msg) {
  const double a = double(std::int32_t(msg.WParam)) * M_PI / 180;
  const double b = a + M_PI;
  bool change = false;
  pour_la_selection(calque_actif(), [&](TForme& f) {
    if (f.degrader.degrader != 2) return;
    const std::int32_t cx = (f.rect.left + f.rect.right) / 2;
    const std::int32_t cy = (f.rect.top + f.rect.bottom) / 2;
    const double d = std::hypot(double(cx - f.rect.left), double(cy - f.rect.top));
    // Halves go to the even neighbour, as the gradient editor rounds.
    f.degrader.x1 = cx + std::int32_t(std::nearbyint(std::cos(a) * d));
    f.degrader.y1 = cy - std::int32_t(std::nearbyint(std::sin(a) * d));
    f.degrader.x2 = cx + std::int32_t(std::nearbyint(std::cos(b) * d));
    f.degrader.y2 = cy - std::int32_t(std::nearbyint(std::sin(b) * d));
    change = true;
  });
  if (!change) return;
  wmsg.col_dessin->cherche_le_cadre();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Bool_show_cursor_when_redraw = false;
  Redraw(-1);
  Bool_show_cursor_when_redraw = true;
  if (msg.LParam != 0) Redraw(kUndoRotation);
}

// ---- 4. stroke widths -----------------------------------------------------------------------

void TDisque_window_base::Choisir_une_epaisseur_de_trait(std::uint8_t choix) {
  if (choix > 5) return;
  choix_epaisseur_de_trait = choix;
  RegWritePrivateProfileString(kSection, kCleEpaisseur, std::to_string(choix).c_str());
  if (TCalque* c = calque_actif()) {
    c->Appliquer_un_parametre(Tchoose_epaisseur_trait, choix, 0);
    Redraw(kUndoTraitEnCouleur);
  }
}

void TDisque_window_base::Afficher_id_menu_trait_10_a_10(std::uint8_t largeur) {
  if (TCalque* c = calque_actif()) {
    c->Appliquer_un_parametre(Tchoose_trait, largeur, 0);
    Redraw(kUndoTraitEnCouleur);
  }
}

HMENU TDisque_window_base::Menu_de_la_palette_des_traits() {
  // The program's shared pictures, made at start-up (made here when the
  // start-up did not run): the ten line presets 10601..10610 show their
  // outer and inner colours, the five pen styles 570..574 their dashes. A
  // menu item shows its bitmap without owning it.
  if (bitmaps_traits[0] == nullptr) Init_bitmaps_traits();
  if (bitmaps_style_ligne[0] == nullptr) Init_bitmap_style_ligne();
  const std::array<HBITMAP, 10>& largeurs = bitmaps_traits;
  // Items 570..574 are the styles solid, dash, dash-dot, dash-dot-dot, dot.
  const std::size_t pinceaux[5] = {0, 1, 3, 4, 2};
  HMENU m = CreatePopupMenu();
  for (int i = 0; i < 10; ++i)
    wutil::Appendmenu(m, MF_BITMAP, UINT_PTR(kCmdPaletteDesTraits + 1 + i), reinterpret_cast<LPCSTR>(largeurs[i]));
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  struct Tchoix {
    std::int32_t id;
    const char* texte;
  };
  static const Tchoix choix[] = {{10614, "Tr\u00e8s petite dimension"}, {10611, "Petite dimension"},
                                 {10612, "Moyenne dimension"},          {10613, "Grande dimension"},
                                 {10615, "Tr\u00e8s Tr\u00e8s \u00e9pais"}, {10616, "Double fin"}};
  for (const Tchoix& c : choix) {
    const bool coche = c.id - kCmdChoixEpaisseur == choix_epaisseur_de_trait;
    wutil::Appendmenu(m, MF_STRING | (coche ? MF_CHECKED : MF_UNCHECKED), UINT_PTR(c.id), c.texte);
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  for (int i = 0; i < 5; ++i)
    wutil::Appendmenu(m, MF_BITMAP, UINT_PTR(570 + i), reinterpret_cast<LPCSTR>(bitmaps_style_ligne[pinceaux[i]]));
  wutil::Appendmenu(m, MF_STRING, 830, "Filet double");
  return m;
}

void TDisque_window_base::Afficher_la_palette_des_traits() {
  HMENU m = Menu_de_la_palette_des_traits();
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TDisque_window_base::Tangente() {
  auto* d = dynamic_cast<Tforme_dessin*>(derniere_selection(calque_actif()));
  if (d == nullptr) return;
  d->cotation.boolean_tangente_activer = !d->cotation.boolean_tangente_activer;
  Redraw(-1);
}
