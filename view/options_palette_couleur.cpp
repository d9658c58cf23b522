// The page-colour window of the compact palette.

#include <algorithm>  // clamp
#include <string>

#include "view/options_palette.h"

#include "foundation/hls_rvb.h"          // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/kv_ini.h"           // sauver_l_ini_couleur_de_la_page
#include "foundation/unity.h"            // Convertir_cette_string_en_string_num_separer_par_des_points
#include "foundation/wutil_fonts.h"      // Get_MakeDefaultFont
#include "framework/color_chooser.h"     // creer_fenetre_surgisante_couleur
#include "model/tool_defaults.h"         // cadre_de_la_pagination
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"             // bord_bleu
#include "framework/status_line.h"       // Unit_status
#include "foundation/wmain_state.h"           // interface_sombre
#include "model/view_mapping.h"           // Quel_est_cette_distance, Quel_est_cette_surface
#include "view/disque_window.h"
#include "view/options_palette_outils.h"
#include "view/outil_rectangle.h"        // toutil_etoile
#include "view/outils.h"                 // Ttool_drawing

using namespace options_palette;

TSmallParamColor::TSmallParamColor(TWinbase* owner) : TMoving_Paint_Capture(owner) { Create("SmallParamColor"); }

// The field is cleared before DestroyWindow, so a close notification arriving during the
// destruction finds it already null; the local copy keeps the handle reachable.
TSmallParamColor::~TSmallParamColor() {
  if (color_surgissante != nullptr) {
    tw_color_surgissante* c = color_surgissante;
    color_surgissante = nullptr;
    if (c->hwindow != nullptr) DestroyWindow(c->hwindow);
  }
}

std::string TSmallParamColor::GetClassName() { return "QRozo_Small_Paramètre"; }
DWORD TSmallParamColor::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }

namespace {

// The tools whose options this window stands for while they are current.
bool outil_a_parametres(const TOutils* t) {
  // The star is recognised by its class, the other six tools by their Enum value. A null tool
  // answers false, and Cache_Paint then shows the page colour.
  if (t == nullptr) return false;
  if (dynamic_cast<const toutil_etoile*>(t) != nullptr) return true;
  switch (const_cast<TOutils*>(t)->Enum()) {
    case outil_rotation:
    case outil_ligne:
    case outil_rectangle:
    case outil_rectarond:
    case outil_ovale:
    case outil_arc: return true;
    default: return false;
  }
}

}  // namespace

// Returns false without painting when there is no drawing window, no palette, or the palette is
// not the compact one. The pens and brushes created here are deselected before they are deleted,
// because a GDI object must not be deleted while a DC holds it.
bool TSmallParamColor::Cache_Paint(HDC dc) {
  TDisque_window* d = dessin();
  Ttool_drawing* p = palette();
  if (d == nullptr || p == nullptr || !p->Est_la_petite_palette()) return false;
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const int W = r.right, H = r.bottom;
  if (outil_a_parametres(p->actif)) {
    HBRUSH bleu = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ b = SelectObject(dc, bleu);
    HGDIOBJ s = SelectObject(dc, GetStockObject(NULL_PEN));
    // With a null pen GDI fills one pixel less at the right and bottom, so the rectangle
    // overshoots the client area to leave no uncovered edge.
    Rectangle(dc, -1, -1, W + 1, H + 1);
    SelectObject(dc, s);
    SelectObject(dc, b);
    DeleteObject(bleu);
    texte(dc, Get_MakeDefaultFont(12), 1, 2, "Param", RGB(255, 255, 255));
    return true;
  }
  const Trec_Taille_doc& page = d->rec_Taille_doc;
  // With the frame hidden the whole window shows the external colour; otherwise it shows the
  // page's own colour and the external one goes to the small swatch below.
  const COLORREF c = page.check_ne_pas_afficher_le_cadre != 0 ? page.couleur_cadre_externe : page.couleur;
  HBRUSH brosse = CreateSolidBrush(c);
  HGDIOBJ ancienne_brosse = SelectObject(dc, brosse);
  if (!cadre_de_la_pagination && trec_pref.bord_bleu != 0) {
    HPEN stylo = CreatePen(PS_SOLID, 2, interface_sombre ? RGB(0, 255, 255) : RGB(0, 0, 255));
    HGDIOBJ s = SelectObject(dc, stylo);
    Rectangle(dc, 0, 1, W, H);
    SelectObject(dc, s);
    DeleteObject(stylo);
  } else {
    const bool trait = page.couleur == RGB(0, 0, 0) || interface_sombre;
    HGDIOBJ s = SelectObject(dc, GetStockObject(trait ? BLACK_PEN : NULL_PEN));
    // The left and right sides fall at x = -1 and x = W, outside the window, so with the black pen
    // only the top and bottom lines are seen.
    Rectangle(dc, -1, 0, W + 1, H);
    SelectObject(dc, s);
  }
  SelectObject(dc, ancienne_brosse);
  DeleteObject(brosse);
  if (Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre == 0) {
    // The swatch is 14 by 10 pixels in the lower right corner: a 60 by 40 window gives {46, 30,
    // 60, 40}. The rectangle is kept in a field because WMLBUTTONDOWN tests clicks against it.
    rect_border_cadre_color = TRect{W - 14, H - 10, W, H};
    // The exclusive-or complements each channel, so a red swatch (255, 0, 0) gets a cyan outline
    // (0, 255, 255).
    HPEN stylo = CreatePen(PS_SOLID, 1, page.couleur_cadre_externe ^ 0xFFFFFF);
    HBRUSH fond = CreateSolidBrush(page.couleur_cadre_externe);
    HGDIOBJ s = SelectObject(dc, stylo);
    HGDIOBJ b = SelectObject(dc, fond);
    Rectangle(dc, rect_border_cadre_color.left, rect_border_cadre_color.top, rect_border_cadre_color.right,
              rect_border_cadre_color.bottom);
    SelectObject(dc, b);
    SelectObject(dc, s);
    DeleteObject(fond);
    DeleteObject(stylo);
  }
  return true;
}

void TSmallParamColor::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  const double w = TDisque_window_base::largeur_page(), h = TDisque_window_base::hauteur_page();
  const std::string texte = "Un document de " + Quel_est_cette_distance(w, true, 2) + " x " +
                            Quel_est_cette_distance(h, true, 2) + " = " +
                            Convertir_cette_string_en_string_num_separer_par_des_points(Quel_est_cette_surface(w * h, true, 2));
  Unit_status::Show_a_message_court(texte, kStatusNoir, 0);
}

void TSmallParamColor::WMLBUTTONDOWN(TMessage& msg) {
  if (aide(1190)) return;
  const TPoint p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  const TRect& r = rect_border_cadre_color;
  if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom)
    actualiser_l_externe = true;
  else
    actualiser_l_externe = dessin() != nullptr && dessin()->rec_Taille_doc.check_ne_pas_afficher_le_cadre != 0;
  // A left click opens no second chooser while one is recorded, but it has already updated
  // actualiser_l_externe, which redirects the colour the open chooser will send.
  if (color_surgissante == nullptr) color_surgissante = creer_fenetre_surgisante_couleur(this, shift() || ctrl(), false);
}

void TSmallParamColor::WMRButtonDown(TMessage&) {
  actualiser_l_externe = true;
  creer_fenetre_surgisante_couleur(this, shift() || ctrl(), false);
}

// The chosen colour arrives in LParam. It is written to the drawing first, because Mettre_a_jour
// copies from there, and the recorded chooser is closed last.
void TSmallParamColor::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF c = COLORREF(msg.LParam);
  if (TDisque_window* d = dessin()) {
    if (actualiser_l_externe)
      d->rec_Taille_doc.couleur_cadre_externe = c;
    else
      d->rec_Taille_doc.couleur = c;
  }
  Mettre_a_jour();
  Unit_status::Show_une_couleur(c, kStatusBleu, 3200, "");
  if (color_surgissante != nullptr) {
    tw_color_surgissante* ouvert = color_surgissante;
    color_surgissante = nullptr;
    if (ouvert->hwindow != nullptr) DestroyWindow(ouvert->hwindow);
  }
}

// Forgetting the pointer lets the next left click open a new chooser.
void TSmallParamColor::WMuser_child_window_close(TMessage&) { color_surgissante = nullptr; }
void TSmallParamColor::wmlogo_fermer(TMessage&) { color_surgissante = nullptr; }

void TSmallParamColor::WMMOUSEWHEEL(TMessage& msg) {
  TDisque_window* d = dessin();
  if (d == nullptr) return;
  const bool externe = Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre != 0;
  COLORREF& cible = externe ? d->rec_Taille_doc.couleur_cadre_externe : d->rec_Taille_doc.couleur;
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(cible, h, l, s);
  const bool plus = GET_WHEEL_DELTA_WPARAM(msg.WParam) > 0;
  // Only the sign of the wheel delta counts: lightness 0.5 becomes 0.6 upwards and about 0.417
  // downwards. A component at 0 stays at 0, and with both keys held Shift wins over Ctrl.
  const auto appliquer = [plus](double v, double f) { return plus ? v * f : v / f; };
  if (shift())
    l = appliquer(l, 1.2);
  else if (ctrl())
    s = appliquer(s, 1.1);
  else
    h = appliquer(h, 1.1);
  s = std::clamp(s, 0.0, 1.0);
  l = std::clamp(l, 0.0, 1.0);
  // The hue stops at the end of its range and does not wrap: 350 times 1.1 is 385, kept at 360.
  h = std::clamp(h, 0.0, 360.0);
  cible = Get_HLS_RGB(h, l, s);
  Mettre_a_jour();
  Unit_status::Show_une_couleur(cible, kStatusBleu, 3200, "");
}

void TSmallParamColor::Mettre_a_jour() {
  Redraw(-1);
  redessiner_le_dessin();
  modifie();
  // The colours just chosen are the ones stored: the shared record follows
  // the drawing window's, as the palette's page buttons keep both alike.
  Trec_Taille_doc& g = Rec_Taille_doc_partage;
  // This copy has to precede the save, which reads the shared record; callers therefore write the
  // new colour into the drawing before calling. Without a drawing window the shared colours are
  // saved as they stand.
  if (TDisque_window* d = dessin()) {
    g.couleur = d->rec_Taille_doc.couleur;
    g.couleur_cadre_externe = d->rec_Taille_doc.couleur_cadre_externe;
  }
  sauver_l_ini_couleur_de_la_page(g.couleur, g.couleur_cadre_externe, g.cadre_color, g.check_ne_pas_afficher_le_cadre != 0,
                                  std::int32_t(g.index_radio_taille_page));
}
