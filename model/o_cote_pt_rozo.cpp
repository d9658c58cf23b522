// Dimension texts: GDI+ painting. Device coordinates are twips / scale.
// The text is drawn at the origin of a transform that carries it to its
// point and direction; with the preference "Cotation de bas en haut" the
// texts that would read downward are turned the other way up.

#include <cmath>  // cos, sin, M_PI
#include <typeinfo>

#include "foundation/pascal_math.h"  // pas_round
#include "model/o_cote_pt.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "model/wformes.h"  // TForme
#include "platform/gdiplus/gdiplus.h"
#include "foundation/trec_pref.h"  // trec_pref
#include "foundation/wmain_state.h"  // interface_sombre

namespace {

// The placement of a text turned by the preference, for the angles that are
// neither horizontal nor vertical: the first matching row of the table.
void translation_inclinee(std::int32_t angle, const Gdiplus::RectF& b1, const Gdiplus::RectF& b2, float& tx,
                          float& ty) {
  const double r = angle * M_PI / 1800.0;
  const double c = std::cos(r), s = std::sin(r);
  const double w1 = b1.Width, h1 = b1.Height, w2 = b2.Width, h2 = b2.Height;
  double x = 0, y = 0;
  if ((angle >= 3150 && angle <= 4049) || (angle >= 0 && angle <= 450)) {
    x = -c * w1 / 2;
    y = -c * h1 / 2;
  } else if (angle >= 450 && angle <= 900) {
    x = -s * h1 * 2;
    y = -s * h1 / 2;
  } else if (angle >= 900 && angle <= 1350) {
    x = -s * w1 / 2;
    y = -s * h1 / 2;
  } else if (angle >= 1350 && angle <= 1800) {
    x = c * w1 / 2;
    y = c * h1 / 2;
  } else if (angle >= 1800 && angle <= 2250) {
    x = c * w2 / 2;
    y = c * h2 / 2;
  } else if (angle >= 2250 && angle <= 2700) {
    x = s * w1 / 2;
    y = c * h1;
  } else if (angle >= 2700 && angle <= 3150) {
    x = s * w1 / 2;
    y = s * h1 / 2;
  }
  tx = float(x);
  ty = float(y);
}

}  // namespace

void o_cote_pt::affiche_rozo(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                             std::uint32_t colour) {
  if (!Afficher_les_textes_de_cotation || !g || !(scale > 0)) return;
  const T_forme_cotation* cot = nullptr;
  if (style && typeid(*style) == typeid(Tforme_dessin)) cot = &static_cast<Tforme_dessin*>(style)->cotation;

  // 1. Font, brush, hint; the transform is saved.
  Gdiplus::FontFamily famille(logfont.lfFaceName);
  const double em = double(pas_round(logfont.lfHeight * 20.0 / scale));
  Gdiplus::Font font(&famille, Gdiplus::REAL(em > 0 ? em : 1), Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  std::uint32_t couleur = colored;
  if (interface_sombre && couleur == 0) couleur = 0xFFFFFF;
  Gdiplus::SolidBrush brush(Gdiplus::Color(255, GetRValue(couleur), GetGValue(couleur), GetBValue(couleur)));
  const Gdiplus::TextRenderingHint hint_avant = g->GetTextRenderingHint();
  g->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  Gdiplus::Matrix sauve;
  g->GetTransform(&sauve);

  const char* s = texte.c_str();
  const int n = int(texte.size());
  // 2. The box at the origin.
  Gdiplus::RectF b1;
  g->MeasureString(s, n, &font, Gdiplus::PointF(0, 0), &b1);
  Gdiplus::RectF b2 = b1;

  if (!bool_utiliser_les_caracteres_batons) {
    // 3. To the point, then the direction.
    g->TranslateTransform(Gdiplus::REAL(pt.x / scale), Gdiplus::REAL(pt.y / scale));
    const bool de_bas_en_haut = trec_pref.bool_check_cotation_de_bas_en_haut != 0;
    const double base = 360.0 - angle / 10.0;
    const std::int64_t k = pas_round(base + 180.0);
    double rot = base;
    if (de_bas_en_haut) {
      if (k == 270 || k == 360)
        rot = base + 180.0;
      else if (k == 450)
        rot = base + 360.0;
    }
    g->RotateTransform(Gdiplus::REAL(rot));
    // 4. The box again, and the text placed on the point.
    g->MeasureString(s, n, &font, Gdiplus::PointF(0, 0), &b2);
    float tx = 0, ty = 0;
    if (!de_bas_en_haut) {
      tx = -b2.Width / 2;
      ty = -b2.Height;
    } else if (k == 270 || k == 360 || k == 450 || k == 540) {
      tx = -b2.Width / 2;
      ty = -b2.Height / 2;
    } else {
      translation_inclinee(angle, b1, b2, tx, ty);
    }
    g->TranslateTransform(tx, ty);
  }

  // 5. The opaque background, with its pointed ends.
  if (cot && cot->bool_check_opaque) {
    const std::uint32_t f = cot->la_couleur_de_fond;
    const Gdiplus::Color fond(255, GetRValue(f), GetGValue(f), GetBValue(f));
    Gdiplus::Pen pen(fond, 0);
    Gdiplus::SolidBrush plein(fond);
    g->FillRectangle(&plein, b2);
    g->DrawRectangle(&pen, b2);
    if (cot->bool_check_avec_des_coins) {
      const float X = b2.X, Y = b2.Y, W = b2.Width, H = b2.Height;
      const Gdiplus::PointF gauche[3] = {{X, Y}, {X, Y + H}, {X - H / 2, Y + H / 2}};
      const Gdiplus::PointF droite[3] = {{X + W, Y}, {X + W, Y + H}, {X + W + H / 2, Y + H / 2}};
      g->FillPolygon(&plein, gauche, 3);
      g->FillPolygon(&plein, droite, 3);
    }
  }

  // 6. The text, or the stick characters' group drawing itself over the
  // whole plane.
  if (!bool_utiliser_les_caracteres_batons) {
    g->DrawString(s, n, &font, Gdiplus::PointF(0, 0), &brush);
  } else if (auto* forme = dynamic_cast<TForme*>(premiere_forme())) {
    TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
    forme->rozo(nullptr, nullptr, g, &tout, scale, use_colour, colour);
  }

  // 7. The transform as it was.
  g->ResetTransform();
  g->SetTransform(&sauve);
  g->SetTextRenderingHint(hint_avant);

  // 8. The position marker.
  if (cot && cot->bool_check_afficher_la_position) {
    Gdiplus::Pen rouge(Gdiplus::Color(255, 255, 0, 0), 1);
    const float px = float(pt.x / scale), py = float(pt.y / scale);
    const double r = angle * M_PI / 1800.0;
    g->DrawLine(&rouge, px - 10, py, px + 10, py);
    g->DrawLine(&rouge, px, py - 10, px, py + 10);
    g->DrawLine(&rouge, float(px + 50 * std::cos(r)), float(py - 50 * std::sin(r)), float(px + 50 * std::cos(r + M_PI)),
                float(py - 50 * std::sin(r + M_PI)));
  }
}
