#include "dialogs/couleur_reglage.h"

#include <algorithm>
#include <string>

#include "dialogs/dialogue_attribut.h"  // Calque_des_attributs, Appliquer_aux_elements_selectionnes
#include "dialogs/placement_commun.h"   // Basculer_le_placement, Fermeture_du_placement
#include "foundation/hls_rvb.h"
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/unity.h"           // DLL_TcolorRef_to_text_html
#include "framework/lec_color.h"        // Recherche_couleur_plus_proche
#include "framework/wcontrol.h"         // TscrollBar
#include "framework/wmain_services.h"   // wmain_MainWindow_invalidate, MainWindow_selection_changer
#include "model/calque.h"
#include "model/wformes.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"      // SB_ENDSCROLL
#include "platform/win/dialogs.h"       // SetDlgItemTextA
#include "platform/win/win.h"
#include "view/numeros_des_commandes.h"  // kCmd...

TDial_couleur_reglage* my_dialogue_Placer_une_couleur = nullptr;
TRec_couleur_reglage rec_couleur_reglage;

namespace {
constexpr const char* kCleCouleur = "Afficher la couleur";
constexpr std::int32_t kMaximum[10] = {255, 255, 255, 360, 100, 100, 100, 100, 100, 100};
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }
std::int32_t x_du_message(const TMessage& m) { return std::int16_t(LOWORD(m.LParam)); }
std::int32_t y_du_message(const TMessage& m) { return std::int16_t(HIWORD(m.LParam)); }
TDial_couleur_reglage* dialogue_de(TWinbase* w) { return dynamic_cast<TDial_couleur_reglage*>(w->parent); }
void repeindre(TWinbase* w) {
  if (w != nullptr && w->hwindow != nullptr) InvalidateRect(w->hwindow, nullptr, FALSE);
}
}  // namespace

TPositions_couleur Positions_de_la_couleur(COLORREF c) {
  TPositions_couleur p;
  p.v[0] = GetRValue(c);
  p.v[1] = GetGValue(c);
  p.v[2] = GetBValue(c);
  double H = 0, L = 0, S = 0;
  tcolorref_to_hls(c, H, L, S);
  p.v[3] = arrondi(H);
  p.v[4] = arrondi(L * 100);
  p.v[5] = arrondi(S * 100);
  double C = 0, M = 0, Y = 0, K = 0;
  RGB_to_CMYB(c, C, M, Y, K);
  p.v[6] = arrondi(C * 100);
  p.v[7] = arrondi(M * 100);
  p.v[8] = arrondi(Y * 100);
  p.v[9] = arrondi(K * 100);
  return p;
}

COLORREF Couleur_des_positions(const TPositions_couleur& p, std::int32_t modele) {
  COLORREF c = 0;
  if (modele == 0) {
    c = RGB(p.v[0], p.v[1], p.v[2]);
  } else if (modele == 1) {
    hls_to_tcolorref(p.v[3], p.v[4] / 100.0, p.v[5] / 100.0, c);
  } else {
    CMYB_to_RGB(p.v[6] / 100.0, p.v[7] / 100.0, p.v[8] / 100.0, p.v[9] / 100.0, c);
  }
  return c;
}

COLORREF Tcolor_regler_une_couleur::get_color() {
  auto* d = dynamic_cast<TDial_couleur_reglage*>(parent);
  return d != nullptr ? d->couleur : 0;
}

// ---- the lightness x saturation field --------------------------------------------------------

COLORREF Tcolor_afficher_Variation_spectre::Couleur_au_point(double teinte, std::int32_t x, std::int32_t y,
                                                             std::int32_t w, std::int32_t h) {
  return Get_HLS_RGB(teinte, double(x) / std::max(1, w), double(y) / std::max(1, h));
}

void Tcolor_afficher_Variation_spectre::Sous_Paint(HDC dc) {
  TDial_couleur_reglage* d = dialogue_de(this);
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  double H = 0, L = 0, S = 0;
  tcolorref_to_hls(d != nullptr ? d->couleur : 0, H, L, S);
  for (std::int32_t y = 1; y <= r.bottom; ++y)
    for (std::int32_t x = 1; x <= r.right; ++x) SetPixelV(dc, x - 1, y - 1, Couleur_au_point(H, x, y, r.right, r.bottom));
}

void Tcolor_afficher_Variation_spectre::WMLBUTTONDOWN(TMessage& msg) {
  TCadre_a_glisser::WMLBUTTONDOWN(msg);
  WMMousemove(msg);
}

void Tcolor_afficher_Variation_spectre::WMLBUTTONUP(TMessage& msg) {
  const bool pris = capture;
  TCadre_a_glisser::WMLBUTTONUP(msg);
  if (TDial_couleur_reglage* d = dialogue_de(this); d != nullptr && pris) d->Pour_l_appliquer_a_la_selection(true);
}

void Tcolor_afficher_Variation_spectre::WMMousemove(TMessage& msg) {
  TDial_couleur_reglage* d = dialogue_de(this);
  if (!capture || d == nullptr || hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  const std::int32_t x = x_du_message(msg), y = y_du_message(msg);
  if (x < 0 || y < 0 || x >= r.right || y >= r.bottom) return;
  double H = 0, L = 0, S = 0;
  tcolorref_to_hls(d->couleur, H, L, S);
  d->Set_this_with_color(Couleur_au_point(H, x + 1, y + 1, r.right, r.bottom));
  d->Pour_l_appliquer_a_la_selection(false);
  d->maj_valeur();
}

// ---- the hue strip ---------------------------------------------------------------------------

void Tcolor_afficher_spectre_visible::Sous_Paint(HDC dc) {
  TDial_couleur_reglage* d = dialogue_de(this);
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  double H = 0, L = 0, S = 0;
  tcolorref_to_hls(d != nullptr ? d->couleur : 0, H, L, S);
  for (std::int32_t x = 1; x <= r.right; ++x) {
    const double teinte = double(x) / std::max<std::int32_t>(1, r.right) * 360;
    COLORREF c = Get_HLS_RGB(teinte, 0.5, 1);
    if (std::abs(teinte - H) <= 0.5) c ^= 0xFFFFFF;
    for (std::int32_t y = 0; y < r.bottom; ++y) SetPixelV(dc, x - 1, y, c);
  }
}

void Tcolor_afficher_spectre_visible::WMLBUTTONDOWN(TMessage& msg) {
  TCadre_a_glisser::WMLBUTTONDOWN(msg);
  WMMousemove(msg);
}

void Tcolor_afficher_spectre_visible::WMLBUTTONUP(TMessage& msg) {
  const bool pris = capture;
  TCadre_a_glisser::WMLBUTTONUP(msg);
  if (TDial_couleur_reglage* d = dialogue_de(this); d != nullptr && pris) d->Pour_l_appliquer_a_la_selection(true);
}

void Tcolor_afficher_spectre_visible::WMMousemove(TMessage& msg) {
  TDial_couleur_reglage* d = dialogue_de(this);
  if (!capture || d == nullptr || hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  const std::int32_t x = std::clamp<std::int32_t>(x_du_message(msg), 0, std::max<std::int32_t>(0, r.right - 1));
  d->Set_this_with_color(Get_HLS_RGB(x * 360 / std::max<std::int32_t>(1, r.right), 0.5, 1));
  d->Pour_l_appliquer_a_la_selection(false);
  d->maj_valeur();
}

// ---- the dialog --------------------------------------------------------------------------

TDial_couleur_reglage::TDial_couleur_reglage(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIAL_PLACE_COLOR", 0) {
  for (int i = 0; i < 10; ++i) barres[i] = new TscrollBar(this, 101 + i, 0);
  bouton = new Tcolor_regler_une_couleur(this, 500, 0);
  variation = new Tcolor_afficher_Variation_spectre(this, 700, 0);
  spectre = new Tcolor_afficher_spectre_visible(this, 701, 0);
  Ecrire_l_etat_du_placement(kCleCouleur, true);
}

TDial_couleur_reglage::~TDial_couleur_reglage() {
  if (my_dialogue_Placer_une_couleur == this) my_dialogue_Placer_une_couleur = nullptr;
}

void TDial_couleur_reglage::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  for (int i = 0; i < 10; ++i) barres[i]->SetRange(0, kMaximum[i]);
  couleur = rec_couleur_reglage.couleur;
  for (int i = 0; i < 10; ++i) barres[i]->SetPosition(rec_couleur_reglage.positions.v[i]);
  Afficher_le_nom_de_la_couleur();
  maj_parametre();
  maj_valeur();
}

TPositions_couleur TDial_couleur_reglage::Positions() const {
  TPositions_couleur p;
  for (int i = 0; i < 10; ++i) p.v[i] = barres[i]->Position;
  return p;
}

void TDial_couleur_reglage::Garder() {
  rec_couleur_reglage.positions = Positions();
  rec_couleur_reglage.couleur = couleur;
}

void TDial_couleur_reglage::maj_parametre() {
  if (TForme* f = Derniere_selection_des_attributs()) Set_this_with_color(f->brush1.lbColor);
}

void TDial_couleur_reglage::Set_this_with_color(COLORREF c) {
  couleur = c;
  const TPositions_couleur p = Positions_de_la_couleur(c);
  for (int i = 0; i < 10; ++i) barres[i]->SetPosition(p.v[i]);
  Garder();
  Afficher_le_nom_de_la_couleur();
  repeindre(bouton);
  repeindre(variation);
  repeindre(spectre);
}

void TDial_couleur_reglage::maj_valeur() {
  if (hwindow == nullptr) return;
  for (int i = 0; i < 10; ++i) {
    std::string t = std::to_string(barres[i]->Position);
    if (i == 3) t += "°";
    if (i >= 4) t += "%";
    SetDlgItemTextA(hwindow, 201 + i, t.c_str());
  }
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TDial_couleur_reglage::Afficher_le_nom_de_la_couleur() {
  if (hwindow == nullptr) return;
  const std::string nom = Recherche_couleur_plus_proche(couleur);
  SetDlgItemTextA(hwindow, 600, nom.empty() ? "?" : nom.c_str());
  char html[32] = {};
  DLL_TcolorRef_to_text_html(couleur, html, false, true);
  SetDlgItemTextA(hwindow, 601, html);
}

void TDial_couleur_reglage::Pour_l_appliquer_a_la_selection(bool enregistrer) {
  std::string libelle;
  if (enregistrer) {
    char nom[256] = {};
    if (hwindow != nullptr) GetDlgItemTextA(hwindow, 600, nom, sizeof nom);
    libelle = std::string(nom).size() >= 3 ? std::string(nom) : std::string("La couleur");
  }
  const COLORREF c = couleur;
  const std::int32_t n = Appliquer_aux_elements_selectionnes(
      [c](TForme& f) {
        f.brush1.lbColor = c;
        f.couleur_pinceau = c;
      },
      libelle);
  if (n > 0) {
    wmain_MainWindow_invalidate();
    MainWindow_selection_changer();
  }
}

void TDial_couleur_reglage::WMHSCROLL(TMessage& msg) {
  Taidedlgwindow_mini::WMHSCROLL(msg);
  const HWND barre = reinterpret_cast<HWND>(msg.LParam);
  std::int32_t k = -1;
  for (int i = 0; i < 10; ++i)
    if (barres[i]->hwindow == barre && barre != nullptr) k = i;
  if (k < 0) return;
  const TPositions_couleur p = Positions();
  Set_this_with_color(Couleur_des_positions(p, k / 3 > 2 ? 2 : k / 3));
  // The moved model keeps its own positions (a recomposition may round).
  const std::int32_t debut = k < 3 ? 0 : k < 6 ? 3 : 6, fin = k < 3 ? 3 : k < 6 ? 6 : 10;
  for (std::int32_t i = debut; i < fin; ++i) barres[i]->SetPosition(p.v[i]);
  Garder();
  maj_valeur();
  Pour_l_appliquer_a_la_selection(LOWORD(msg.WParam) == SB_ENDSCROLL);
}

void TDial_couleur_reglage::WMSYSCOMMAND(TMessage& msg) {
  Fermeture_du_placement(msg.WParam, this, my_dialogue_Placer_une_couleur, kCmdCouleur, kCleCouleur);
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void TDial_couleur_reglage::WMSet_Painture_Control(TMessage& msg) {
  Set_this_with_color(COLORREF(msg.LParam));
  maj_valeur();
  Pour_l_appliquer_a_la_selection(true);
}

void Placer_une_couleur() { Basculer_le_placement(my_dialogue_Placer_une_couleur, kCmdCouleur); }
