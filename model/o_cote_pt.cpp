// Dimension texts: creation, the rotated text box, the hit test, the
// setters passed to the stick-character group, GDI painting and the
// property tree. GDI+ painting is in o_cote_pt_rozo.cpp, the writers in
// o_cote_pt_export.cpp.

#include "model/o_cote_pt.h"

#include <cmath>    // M_PI
#include <cstring>  // strlen
#include <memory>   // unique_ptr
#include <typeinfo>

#include "foundation/g_base.h"       // PolyLoc, fait_tourner, Cherche_rect_du_tab_point
#include "foundation/pascal_math.h"  // pas_round, pas_div
#include "model/calque.h"           // TCalque, the text line of a layer
#include "model/deformations.h"      // rotation
#include "model/gdi_cache.h"         // create_gdi_handles
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"  // Tforme_dessin, cotation
#include "model/tforme_textes.h"  // tforme_ligne
#include "model/textsdxf.h"       // Ajoute_ces_caracteres_style_dxf
#include "model/wformes.h"        // TForme
#include "platform/vcl/sysutils.h"  // FloatToStrF
#include "model/view_mapping.h"      // Quel_est_cette_distance

std::uint8_t Afficher_les_textes_de_cotation = 1;
bool& Objets_gdi_par_appel = create_gdi_handles;

namespace {

constexpr double kRad_vers_deg = 57.29577951308232;  // 180 / pi

// GDI escapement of a dimension text: never upside down.
std::int32_t escapement_gdi(std::int32_t angle) {
  if (angle == 1800) return 0;
  if (angle == 2700) return 900;
  return angle;
}

}  // namespace

// ---- creation ---------------------------------------------------------------------------

o_cote_pt::o_cote_pt(const char* text, const TPoint& p, double a, const LOGFONTA* font, bool batons)
    : texte(text ? text : ""), pt(p), bool_utiliser_les_caracteres_batons(batons) {
  rect = TRect{0, 0, 0, 0};
  if (font) logfont = *font;
  // Rounding an infinite or NaN angle gives the lowest integer, as the
  // design's arithmetic does; the text box then keeps (0, 0, 0, 0).
  angle = std::int32_t(pas_round(a * 10 * kRad_vers_deg));
  T2DPOINT coins[4];
  Cherche_rect_incliner(rect, coins, a);
  colored = 0;
  if (batons) {
    col_cotation = std::make_unique<metalist>();
    // The single-stroke lettering writes the text from p, 12 twips of
    // height per point of the font's size; the group is then turned to the
    // text's direction and centred on p.
    TPoint plume = p;
    Ajoute_ces_caracteres_style_dxf(&plume, texte, col_cotation.get(), 12.0 * logfont.lfHeight, false, 0, 1);
    placer_les_caracteres_batons();
  }
}

o_cote_pt::~o_cote_pt() = default;

void o_cote_pt::placer_les_caracteres_batons() {
  auto* forme = dynamic_cast<TForme*>(premiere_forme());
  if (!forme) return;
  const TRect b = forme->rect;
  const std::int32_t cx = b.left + (b.right - b.left) / 2;
  const std::int32_t cy = b.top + (b.bottom - b.top) / 2;
  rotation r(nullptr, cx, cy, angle / 10.0 * M_PI / 180.0, b);
  forme->set_deformation(&r);
  forme->calcul();
  const TRect n = forme->rect;
  forme->deplace(pt.x - (n.left + (n.right - n.left) / 2), pt.y - (n.top + (n.bottom - n.top) / 2));
}

node* o_cote_pt::Clone() {
  auto* c = new o_cote_pt(texte.c_str(), pt, 0.0, &logfont, false);
  c->angle = angle;
  c->rect = rect;
  c->colored = colored;
  c->visible = visible;
  c->texture = texture;
  c->bool_utiliser_les_caracteres_batons = bool_utiliser_les_caracteres_batons;
  if (col_cotation) c->col_cotation.reset(static_cast<metalist*>(col_cotation->Clone()));
  return c;
}

tforme_color* o_cote_pt::premiere_forme() const {
  if (!col_cotation) return nullptr;
  return dynamic_cast<tforme_color*>(col_cotation->at(0));
}

// ---- font and text box ------------------------------------------------------------------

HFONT o_cote_pt::get_font_handle(HDC) const {
  LOGFONTA lf = logfont;
  lf.lfHeight = logfont.lfHeight * 20;
  lf.lfEscapement = escapement_gdi(angle);
  return CreateFontIndirectA(&lf);
}

bool o_cote_pt::mesurer_le_texte(const std::string& text, SIZE& size) const {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return false;
  SetMapMode(dc, MM_TWIPS);
  // The box is measured at angle 0 whatever the text's direction.
  LOGFONTA lf = logfont;
  lf.lfHeight = logfont.lfHeight * 20;
  lf.lfEscapement = 0;
  HFONT font = CreateFontIndirectA(&lf);
  bool ok = false;
  if (font) {
    HGDIOBJ avant = SelectObject(dc, font);
    ok = GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size) != 0;
    SelectObject(dc, avant);
    DeleteObject(font);
  }
  DeleteDC(dc);
  return ok;
}

// Corners (x - c, y - h), (x + c, y - h), (x + c, y), (x - c, y), with c
// half the text's width and h its height, rotated about pt.
bool o_cote_pt::Cherche_rect_incliner(TRect& r, T2DPOINT corners[4], double a) {
  SIZE s{};
  if (!mesurer_le_texte(texte, s)) return false;
  const std::int32_t c = s.cx / 2;
  const std::int32_t h = s.cy;
  T2DPOINT q[4] = {{pt.x - c, pt.y - h}, {pt.x + c, pt.y - h}, {pt.x + c, pt.y}, {pt.x - c, pt.y}};
  if (!std::isfinite(a) || !fait_tourner(q, 4, a, pt)) return false;
  for (int i = 0; i < 4; ++i) corners[i] = q[i];
  Cherche_rect_du_tab_point(q, 4, r);
  return true;
}

void o_cote_pt::deplace(std::int32_t dx, std::int32_t dy) {
  Trectangle::deplace(dx, dy);
  pt.x += dx;
  pt.y += dy;
}

// ---- setters: passed to the stick-character group's first shape ----------------------

void o_cote_pt::Set_stroke_width(std::int32_t width) {
  if (tforme_color* f = premiere_forme()) f->set_stroke_width(width);
}
void o_cote_pt::Set_couleur_pinceau(std::uint32_t colour) {
  if (tforme_color* f = premiere_forme()) f->Set_couleur_pinceau(colour);
}
void o_cote_pt::Set_epaisseur_seconde(std::int32_t width) {
  if (tforme_color* f = premiere_forme()) f->set_epaisseur_seconde(width);
}
void o_cote_pt::Set_epaisseur_went(std::int32_t width) {
  if (tforme_color* f = premiere_forme()) f->set_epaisseur_went(width);
}
void o_cote_pt::Set_brush(std::uint32_t colour) {
  if (tforme_color* f = premiere_forme()) f->Set_brush(colour);
}
void o_cote_pt::Set_brush_seconde(std::uint32_t colour) {
  if (tforme_color* f = premiere_forme()) f->Set_brush_seconde(colour);
}
void o_cote_pt::Set_Avec_deuxieme_passage(LongBool on) {
  if (tforme_color* f = premiere_forme()) f->Set_Avec_deuxieme_passage(on);
}
void o_cote_pt::Set_transparent(std::int32_t value) {
  if (tforme_color* f = premiere_forme()) f->Set_transparent(std::uint8_t(value));
}

// ---- hit test ---------------------------------------------------------------------------

bool o_cote_pt::sur(const TPoint& p, tforme_color*) {
  double d = 0;
  if (!Trectangle::Is_selection(p, d)) return false;
  // The crossing count walks consecutive points only: the box is closed by
  // repeating its first corner.
  T2DPOINT coins[5];
  TRect r = rect;
  if (!Cherche_rect_incliner(r, coins, angle / 10.0 * M_PI / 180.0)) return false;
  coins[4] = coins[0];
  return PolyLoc(coins, 5, p);
}

// ---- GDI painting -----------------------------------------------------------------------

namespace {

// The dimension settings when the style is exactly a path shape.
const T_forme_cotation* cotation_du_chemin(tforme_color* style) {
  if (!style || typeid(*style) != typeid(Tforme_dessin)) return nullptr;
  return &static_cast<Tforme_dessin*>(style)->cotation;
}

}  // namespace

void o_cote_pt::affiche_poly(HDC dc, tforme_color* style) {
  if (!Afficher_les_textes_de_cotation || !dc) return;
  const UINT align_avant = SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  const T_forme_cotation* cot = cotation_du_chemin(style);
  std::string a_ecrire = texte;
  int mode_avant;
  if (cot && cot->bool_check_opaque) {
    mode_avant = SetBkMode(dc, OPAQUE);
    SetBkColor(dc, cot->la_couleur_de_fond);
    a_ecrire = " " + texte + " ";
  } else {
    mode_avant = SetBkMode(dc, TRANSPARENT);
  }
  HFONT font = get_font_handle(dc);
  HGDIOBJ font_avant = font ? SelectObject(dc, font) : nullptr;
  SetTextColor(dc, colored);

  std::int32_t dx = 0, dy = 0;
  SIZE s{};
  const std::int32_t h = GetTextExtentPoint32A(dc, a_ecrire.c_str(), int(a_ecrire.size()), &s) ? s.cy : 0;
  if (cot && cot->bool_check_inverse) {
    if (angle == 2700) dx = h / 2;
    if (angle == 1800) dy = h / 2;
  } else {
    if (angle == 0) dy = h / 2;
    if (angle == 900) dx = h / 2;
  }

  if (bool_utiliser_les_caracteres_batons) {
    if (col_cotation) {
      // The whole plane: every shape of the group is painted.
      TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
      for (std::int32_t i = 0; i < col_cotation->count(); ++i)
        if (auto* f = dynamic_cast<tforme_color*>(col_cotation->at(i)); f && f->visible) f->paint(dc, &tout);
    }
  } else {
    TextOutA(dc, pt.x + dx, pt.y + dy, a_ecrire.c_str(), int(a_ecrire.size()));
  }

  if (font) {
    SelectObject(dc, font_avant);
    DeleteObject(font);
  }
  if (mode_avant) SetBkMode(dc, mode_avant);
  if (align_avant != GDI_ERROR) SetTextAlign(dc, align_avant);
}

// ---- property tree and value ------------------------------------------------------------

void o_cote_pt::Tree_enum(node_tree_objet* tree, node_tree::entry parent) {
  if (!tree) return;
  node_tree::entry e = tree->AddChildFirst(parent, "Mesure " + texte);
  tree->AddChildObject(e, "Inclinaison " + FloatToStrF((angle % 3600) / 10.0L, ffFixed, 15, 2) + " °", nullptr);
  tree->AddChildObject(e, std::string("Typographie ") + logfont.lfFaceName, nullptr);
  tree->AddChildObject(e, "Corps " + std::to_string(logfont.lfHeight) + " " + "Points", nullptr);
  std::string r = "Rectangle ";
  r += Quel_est_cette_distance(rect.left, false, 1) + " ";
  r += Quel_est_cette_distance(rect.top, false, 1) + " ";
  r += Quel_est_cette_distance(rect.right, false, 1) + " ";
  r += Quel_est_cette_distance(rect.bottom, true, 1);
  tree->AddChildObject(e, r, nullptr);
  // The entry carries the text itself so that the tree can change `colored`.
  tree->AddChildObject(e, "Couleur cotation", this);
  if (bool_utiliser_les_caracteres_batons) tree->AddChildObject(e, "Affiché avec des caractères batons", nullptr);
}

// ---- the text as a text line of a layer ---------------------------------------------------

void o_cote_pt::Afficher_chaque_segment(HWND window, metalist* list, std::uint32_t) {
  auto* layer = dynamic_cast<TCalque*>(list);
  if (!layer) return;
  layer->Ds_add_True_Type_Texte_center_on_this_point(pt.x, pt.y, 0, texte, logfont.lfFaceName, logfont.lfHeight,
                                                     false, false, colored, texte);
  if (layer->ds_forme_ligne) layer->ds_forme_ligne->do_rotation(window, angle / 10.0 * M_PI / 180.0, false);
}

void o_cote_pt::Get_cotation_value(std::string& text) {
  text += texte;
  text += ' ';
}
