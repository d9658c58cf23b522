/*
 * Supplies a colour button with the colour and the cursor that match its control identifier. The
 * colour is read from the shared current-colour variables at each call and never cached here, so a
 * repaint is enough to show a change. Derived controls reuse the second constructor to get their
 * own window.
 */
#include "view/color_dessin_button.h"

#include <cstdint>  // intptr_t

#include "framework/help_pages.h"    // Curseur_du_programme
#include "model/tforme_color.h"      // the current colours
#include "model/tool_defaults.h"     // ppr: the circle colour
#include "platform/win/win.h"

Tcolor_dessin_button::Tcolor_dessin_button(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help)
    : Tcolor_degra_button(owner, identifiant, son_help) {}

Tcolor_dessin_button::Tcolor_dessin_button(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help,
                                           std::int32_t x, std::int32_t y, std::int32_t largeur,
                                           std::int32_t hauteur)
    : Tcolor_degra_button(owner, identifiant, son_help) {
  // WS_CHILD needs a parent window, so the owner's window must exist before this constructor runs.
  // Otherwise the creation fails, h is null and the object is left without a handle.
  HWND parent = owner != nullptr ? owner->hwindow : nullptr;
  HWND h = CreateWindowA("button", "", WS_CHILD | WS_VISIBLE | 0x0B, x, y, largeur, hauteur, parent,
                         reinterpret_cast<HMENU>(std::intptr_t(identifiant)), nullptr, nullptr);
  // The owner's childlist holds the object, so the colour procedure finds
  // it from the owner's window.
  if (h != nullptr) Affecter_son_handle(h);
}

COLORREF Tcolor_dessin_button::get_color() {
  switch (identifiant) {
    case 150: return couleur_pinceau_courante;
    case 151: return brosse_courante.lbColor;
    case 152: return couleur_laser_courante;
    case 1100: return ppr.Rec_dess.couleur_numerique_du_dessin_des_cercles;
    // Identifiers 153 and 1300 have no case of their own and take this colour.
    default: return brosse_seconde_courante.lbColor;
  }
}

HCURSOR Tcolor_dessin_button::Get_Cursor() {
  switch (identifiant) {
    case 150:
    case 152: return Curseur_du_programme("PINCEAU");
    case 151:
    case 153:
    case 1300: return Curseur_du_programme("PEINTURE");
    default: return LoadCursorA(nullptr, IDC_ARROW);
  }
}

std::string Tcolor_dessin_button::GetClassName() { return "Color_dessin_button"; }
