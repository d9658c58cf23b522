#include "shell/unit_formsmiley.h"

#include <cmath>  // cos, sin, lround
#include <numbers>  // std::numbers::pi

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace {

// The smiley's square in dialog pixels: left of the name, the form's height.
constexpr int kGauche = 14, kHaut = 12, kCote = 72;

}  // namespace

TFormsmiley::TFormsmiley(TWinbase* owner) : TDialog(owner, "FORM_SMILEY", 0) {}

void TFormsmiley::_Paint(HDC dc) {
  HPEN trait = CreatePen(PS_SOLID, 2, RGB(40, 40, 40));
  HBRUSH jaune = CreateSolidBrush(RGB(255, 214, 0));
  HBRUSH noir = CreateSolidBrush(RGB(40, 40, 40));
  HGDIOBJ ancien_trait = SelectObject(dc, trait);
  HGDIOBJ ancien_fond = SelectObject(dc, jaune);
  Ellipse(dc, kGauche, kHaut, kGauche + kCote, kHaut + kCote);
  SelectObject(dc, noir);
  const int oeil = kCote / 9;
  for (const int x : {kGauche + kCote * 3 / 10, kGauche + kCote * 7 / 10 - oeil})
    Ellipse(dc, x, kHaut + kCote * 3 / 10, x + oeil, kHaut + kCote * 3 / 10 + 2 * oeil);
  // The smile: the lower half of a circle inside the face, as a polyline.
  const double cx = kGauche + kCote / 2.0, cy = kHaut + kCote / 2.0, r = kCote / 4.0;
  POINT sourire[13];
  for (int i = 0; i <= 12; ++i) {
    const double a = std::numbers::pi * i / 12;
    sourire[i] = POINT{int(std::lround(cx + r * std::cos(a))), int(std::lround(cy + r * std::sin(a)))};
  }
  Polyline(dc, sourire, 13);
  SelectObject(dc, ancien_fond);
  SelectObject(dc, ancien_trait);
  DeleteObject(noir);
  DeleteObject(jaune);
  DeleteObject(trait);
}

bool Afficher_le_formulaire_de_l_auteur(HWND proprietaire) {
  TFormsmiley f(nullptr);
  return f.Execdialog(proprietaire) > 0;
}
