// The GDI+ painters of a path: the stroke of its straight segments (pencil
// styles, second pass, caps, joins, dashes, variable width, hollow and
// drawn dash styles, node and segment circles, direction markers), the pen
// motif, and the selection overlays (markers, numbers, chevrons, segment
// middles). A node at (x, y) of a shape at (dx, dy) is drawn at
// ((dx + x) / scale, (dy + y) / scale).

#include <algorithm>  // max, min
#include <cmath>      // cos, sin, hypot
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "foundation/hls_rvb.h"      // hls_to_tcolorref
#include "foundation/echec_signale.h"  // Afficher_un_echec, Texte_de_l_exception_en_cours
#include "foundation/interpolation.h"  // IN_Between
#include "foundation/kv_ini.h"         // afficher_les_points_de_controles
#include "foundation/marqueurs.h"    // demi_taille_point_controle
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"     // _10mm_to_log_pouce
#include "foundation/utile.h"        // angle_radian
#include "foundation/wutil_files.h"  // file_existe, file_size, verifier_ext
#include "model/de_doted.h"
#include "model/font_ob2.h"
#include "model/font_ob2_texture.h"  // Correction_chemin_texture
#include "model/style_marqueur.h"  // TStyle_marqueur
#include "model/tforme_color.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"    // TBitmap
#include "platform/win/win.h"                 // GetCursorPos, ScreenToClient
#include "model/disque_window_base_globals.h"  // fenetre_dessin_courante, afficher_points_*
#include "foundation/trec_pref.h"                  // trec_pref
#include "foundation/wmain_state.h"                // video_inverse

namespace {

// A GDI+ dash style number: 0 solid to 4 dash-dot-dot. Any other number
// (the program's own line styles 5, 6 and 101 to 107) is no dash style, and
// the pen keeps its solid stroke, as a pen refusing the number does.
Gdiplus::DashStyle style_de_tirets(std::int32_t numero) {
  return numero >= 0 && numero <= 4 ? Gdiplus::DashStyle(numero) : Gdiplus::DashStyleSolid;
}


bool est_poly(const TestNode* n) { return dynamic_cast<const polyNode*>(n) != nullptr; }
bool est_depart(const TestNode* n) { return dynamic_cast<const pointNode*>(n) != nullptr; }

Gdiplus::Color couleur(std::uint32_t c, std::int32_t alpha = 255) {
  return Gdiplus::Color(std::uint8_t(alpha), GetRValue(c), GetGValue(c), GetBValue(c));
}

// Caps and join of pen_terminated_style: square / miter, round / round,
// triangle / bevel.
void bouts(Gdiplus::Pen& pen, std::int32_t style, bool avec_jointure) {
  Gdiplus::LineCap cap = Gdiplus::LineCapSquare;
  Gdiplus::LineJoin join = Gdiplus::LineJoinMiter;
  if (style == 1) {
    cap = Gdiplus::LineCapRound;
    join = Gdiplus::LineJoinRound;
  } else if (style == 2) {
    cap = Gdiplus::LineCapTriangle;
    join = Gdiplus::LineJoinBevel;
  }
  pen.SetStartCap(cap);
  pen.SetEndCap(cap);
  if (avec_jointure) pen.SetLineJoin(join);
}

// The mouse position in the logical units of dc, read once per call.
bool Obtenir_les_coordonner_de_la_souris(HDC dc, POINT& m) {
  if (!dc || !fenetre_dessin_courante) return false;
  if (!GetCursorPos(&m) || !ScreenToClient(fenetre_dessin_courante, &m)) return false;
  DPtoLP(dc, &m, 1);
  return true;
}

std::mt19937& alea() {
  thread_local std::mt19937 generateur{std::random_device{}()};  // the bands paint at once
  return generateur;
}
double au_hasard(std::int32_t largeur) {
  if (largeur <= 0) return 0;
  return double(std::uniform_int_distribution<std::int32_t>(0, largeur - 1)(alea()));
}

// One node of the chevron walk: a move node starts it at P; any other node
// after a start draws the double chevron near the start of Q -> P, then P
// becomes Q.
void Pour_ce_node(Gdiplus::Graphics* g, Gdiplus::Pen& pen, const TestNode* n, TPoint p, std::int32_t size, float z,
                  bool& commence, TPoint& q) {
  if (est_depart(n)) {
    commence = true;
    q = p;
    return;
  }
  if (!commence || (p.x == q.x && p.y == q.y)) return;
  const double c = angle_radian(q.x, q.y, p.x, p.y);
  const std::int32_t L1 = rnd(size / z / 10), L2 = rnd(size / z / 8);
  const std::int32_t h = L1 / 2;
  for (const std::int32_t L : {L1, L2}) {
    const double qx = rnd(q.x / z + L * std::cos(c)), qy = rnd(q.y / z - L * std::sin(c));
    for (const double a : {c + 5 * M_PI / 6, c - 5 * M_PI / 6})
      g->DrawLine(&pen, Gdiplus::REAL(qx), Gdiplus::REAL(qy), Gdiplus::REAL(qx + h * std::cos(a)),
                  Gdiplus::REAL(qy - h * std::sin(a)));
  }
  q = p;
}

}  // namespace

bool entree_montree(std::int32_t i, std::int32_t b) {
  return b <= 66 || (i % 4 == 0 && b < 120) || (i % 10 == 0 && b < 280) || i % 20 == 0;
}

bool chevron_montre(std::int32_t i, std::int32_t b) { return b <= 66 || (i % 4 == 0 && b < 120) || i % 16 == 0; }

std::vector<Numero_de_noeud> numeros_gdiplus(const elementlist& path, std::int32_t ox, std::int32_t oy) {
  std::vector<TPoint> l;
  for (std::int32_t i = path.count() - 1; i >= 0; --i) {
    const TestNode* n = path.noeud(i);
    if (!n || est_poly(n)) continue;
    const TPoint p{ox + n->x, oy + n->y};
    for (std::int32_t k = std::int32_t(l.size()) - 1; k >= 0; --k)
      if (l[std::size_t(k)].x == p.x && l[std::size_t(k)].y == p.y) {
        l.erase(l.begin() + k);
        break;
      }
    l.push_back(p);
  }
  const std::int32_t count = std::int32_t(l.size());
  std::vector<Numero_de_noeud> out;
  for (std::int32_t j = count - 1; j >= 0; --j) out.push_back({count - j, l[std::size_t(j)]});
  return out;
}

void elementlist::rozo_selection(HDC dc, Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, std::int32_t size,
                                 float z, bool use_colour) {
  if (!trec_pref.Afficher_les_point_de_controle || !g) return;
  POINT souris{};
  const bool souris_connue = Obtenir_les_coordonner_de_la_souris(dc, souris);
  const std::int32_t S = demi_taille_point_controle;
  const std::int32_t b = count() - 1;
  // 1. markers
  std::vector<TPoint> marques;
  const bool sauter = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
  for (std::int32_t i = b; i >= 0; --i) {
    if (!trec_pref.Quelque_soit_le_nombre_d_elements_in_this_suite && !entree_montree(i, b)) continue;
    TestNode* n = noeud(i);
    if (!n || est_poly(n)) continue;
    if (sauter &&
        std::any_of(marques.begin(), marques.end(), [&](const TPoint& p) { return p.x == n->x && p.y == n->y; }))
      continue;
    const std::int32_t px = ox + n->x, py = oy + n->y;
    const bool survole = souris_connue && souris.x >= px - S && souris.x < px + S && souris.y >= py - S &&
                         souris.y < py + S;
    n->rozo(g, ox, oy, z, survole || use_colour, survole ? COLORREF(0x099CFB) : n->get_color(), S, TDFilet_sans);
    if (sauter) marques.push_back({n->x, n->y});
  }
  // 2. numbers
  if (trec_pref.afficher_index && !use_colour) {
    const auto numeros = numeros_gdiplus(*this, ox, oy);
    const std::int32_t n = std::int32_t(numeros.size());
    const bool big = n >= 10;
    const double Z = trec_pref.edit_taille_point_controle;
    const double f = big ? 0.85 * Z : Z;
    Gdiplus::FontFamily famille("Arial");
    Gdiplus::Font font(&famille, Gdiplus::REAL(f), Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
    g->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    for (std::int32_t k = 0; k < n; ++k) {
      const std::int32_t j = n - 1 - k;  // index in the label list
      if (!entree_montree(j, n - 1)) continue;
      const Numero_de_noeud& e = numeros[std::size_t(k)];
      COLORREF c = RGB(255, 255, 255);
      if (trec_pref.Pt_Ctrl_couleur) {
        COLORREF kind = 0;
        for (std::int32_t i = count() - 1; i >= 0; --i) {
          TestNode* m = noeud(i);
          if (m && !est_poly(m) && ox + m->x == e.position.x && oy + m->y == e.position.y) kind = m->get_color();
        }
        if (kind == 0xFF0000 || kind == 0x00FF00 || kind == 0x0000FF)
          c = RGB(255, 255, 255);
        else if (kind == 0x00FFFF || kind == 0x1680FF || kind == 0xFFFF00)
          c = RGB(0, 0, 255);
        else
          c = 0;
      }
      Gdiplus::SolidBrush brosse(couleur(c));
      const std::string texte = std::to_string(e.numero);
      const double X = e.position.x / z, Y = e.position.y / z;
      const double x = (big && e.numero >= 10) ? X - f / 2 - 0.3 * f : X - f / 2 + 0.1 * f;
      g->DrawString(texte.c_str(), std::int32_t(texte.size()), &font,
                    Gdiplus::PointF(Gdiplus::REAL(x), Gdiplus::REAL(Y - f / 2 - 0.05 * f)), &brosse);
    }
  }
  // 3. chevrons
  if (trec_pref.direction_des_vecteurs) {
    Gdiplus::Pen pen(Gdiplus::Color(192, 255, 0, 0), 1.0f);
    bool commence = false;
    TPoint q{};
    for (std::int32_t i = 0; i <= b; ++i) {
      if (!chevron_montre(i, b)) continue;
      const TestNode* n = noeud(i);
      if (!n || est_poly(n)) continue;
      Pour_ce_node(g, pen, n, TPoint{ox + n->x, oy + n->y}, size, z, commence, q);
    }
  }
}

namespace {

// The tick through the middle of A, B for direction a.
void tick_du_milieu(Gdiplus::Graphics* g, Gdiplus::Pen& pen, std::int32_t ox, std::int32_t oy, const TestNode* A,
                    const TestNode* B, double a, float z, bool cercle) {
  const std::int32_t h = demi_taille_point_controle / 2;
  const double mx = ((ox + A->x) + (ox + B->x)) / 2 / double(z);
  const double my = ((oy + A->y) + (oy + B->y)) / 2 / double(z);
  if (cercle) g->DrawEllipse(&pen, Gdiplus::REAL(mx - h), Gdiplus::REAL(my - h), Gdiplus::REAL(2 * h), Gdiplus::REAL(2 * h));
  g->DrawLine(&pen, Gdiplus::REAL(mx + h * std::cos(a + M_PI / 2)), Gdiplus::REAL(my - h * std::sin(a + M_PI / 2)),
              Gdiplus::REAL(mx + h * std::cos(a - M_PI / 2)), Gdiplus::REAL(my - h * std::sin(a - M_PI / 2)));
}

}  // namespace

void elementlist::Rozo_center_ligne(std::int32_t ox, std::int32_t oy, Gdiplus::Graphics* g, float z) const {
  const TestNode* a = noeud(0);
  const TestNode* b = noeud(1);
  if (!a || !b || !g) return;
  Gdiplus::Pen pen(Gdiplus::Color(180, 255, 0, 0), 1.0f);
  tick_du_milieu(g, pen, ox, oy, a, b, angle_radian(0, 0, b->x, b->y), z, false);
}

void elementlist::Rozo_center_position(std::int32_t ox, std::int32_t oy, Gdiplus::Graphics* g, float z) const {
  if (!g) return;
  Gdiplus::Pen pen(Gdiplus::Color(180, 255, 0, 0), 1.0f);
  for (std::int32_t k = 1; k < count(); ++k) {
    const TestNode* a = noeud(k - 1);
    const TestNode* b = noeud(k);
    if (a && b) tick_du_milieu(g, pen, ox, oy, a, b, angle_radian(a->x, a->y, b->x, b->y), z, true);
  }
}

namespace {

enum class Texture { aucune, dessinee, absente };

bool fichier_non_vide(const std::string& nom) { return file_existe(nom) && file_size(nom) > 0; }

// The system's words for why a picture did not load (a loaded picture
// that holds no pixel reads Ok).
std::string cause_de_l_image(Gdiplus::Status statut) {
  switch (statut) {
    case Gdiplus::Ok: return "image vide";
    case Gdiplus::FileNotFound: return "fichier introuvable";
    case Gdiplus::AccessDenied: return "accès refusé";
    case Gdiplus::UnknownImageFormat: return "format d'image inconnu";
    case Gdiplus::OutOfMemory: return "mémoire insuffisante";
    case Gdiplus::InvalidParameter: return "image illisible";
    default: return "erreur GDI+ n° " + std::to_string(int(statut));
  }
}

// A texture that cannot be drawn is said once per file in a session: the
// drawing is repainted at every scroll, zoom and edit, and the same words
// at each paint would bury every other message. Paints run on band workers
// too, hence the lock.
void signaler_la_texture_manquee(const std::string& fichier, const std::string& cause) {
  static std::mutex verrou;
  static std::set<std::string> dites;
  {
    std::lock_guard<std::mutex> garde(verrou);
    if (!dites.insert(fichier).second) return;
  }
  Afficher_un_echec("La texture « " + fichier + " » ne peut être dessinée : " + cause);
}

// The stroke drawn with the shape's texture picture: `absente` when the
// texture names a file that exists neither as named nor as a JPEG (then
// nothing is stroked), `aucune` when there is no texture or its picture
// cannot be used (the plain stroke follows).
Texture trait_de_texture(Gdiplus::Graphics* g, const std::vector<Gdiplus::Point>& pts, const tforme_color& forme,
                         float scale) {
  std::string chemin = forme.texture;
  if (chemin.empty()) return Texture::aucune;
  Correction_chemin_texture(chemin);
  if (!fichier_non_vide(chemin)) {
    // A picture kept as a JPEG beside the name is used through its
    // conversion in the cache folder: the name the drawing gives is never
    // written.
    std::string jpeg = chemin;
    verifier_ext(jpeg, ".jpg");
    if (!file_existe(jpeg)) return Texture::absente;
    chemin = Texture_convertie_dans_le_cache(jpeg);
    if (chemin.empty()) return Texture::aucune;
  }
  try {
    std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromFile(chemin.c_str()));
    // Read once: reading the status sets it back to Ok.
    const Gdiplus::Status statut = image ? image->GetLastStatus() : Gdiplus::OutOfMemory;
    if (statut != Gdiplus::Ok || image->GetWidth() == 0) {
      // The plain stroke follows, and the user learns why.
      signaler_la_texture_manquee(chemin, cause_de_l_image(statut));
      return Texture::aucune;
    }
    Gdiplus::TextureBrush brosse(image.get());
    Gdiplus::Pen pen(&brosse, Gdiplus::REAL(forme.epaisseur / scale));
    // The caps of the end style; the join stays the pen's own (mitred).
    bouts(pen, forme.pen_terminated_style, false);
    pen.SetDashStyle(style_de_tirets(forme.style_line));
    if (forme.epaisseur != 0) g->DrawLines(&pen, pts.data(), std::int32_t(pts.size()));
    return Texture::dessinee;
  } catch (const std::exception&) {
    // The line is drawn plain instead, and the user learns why.
    signaler_la_texture_manquee(chemin, Texte_de_l_exception_en_cours());
    return Texture::aucune;
  }
}

}  // namespace

void elementlist::rozo_les_lignes(Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy, const tforme_color& forme,
                                  float scale, bool par_couleur, std::uint32_t couleur_donnee, bool fil) const {
  if (!g || scale == 0) return;
  // 1. a pencil style replaces the whole stroke
  if (forme.Normal_extra_style_ligne != TDLN_Normal) {
    rozo_crayonner(g, dx, dy, forme, scale);
    return;
  }
  const std::int32_t alpha = forme.transparence_ligne;
  // 3. second pass
  if (forme.avec_deuxieme_passage) {
    Gdiplus::Pen pen(couleur(forme.brush2.lbColor, alpha), Gdiplus::REAL(forme.epaisseur_seconde / scale));
    bouts(pen, forme.pen_terminated_style, false);
    pen.SetDashStyle(style_de_tirets(forme.second_Style_line));
    for (std::int32_t i = 1; i < count(); ++i) {
      const TestNode* a = noeud(i - 1);
      const TestNode* b = noeud(i);
      if (a && b)
        g->DrawLine(&pen, (dx + a->x) / scale, (dy + a->y) / scale, (dx + b->x) / scale, (dy + b->y) / scale);
    }
  }
  // The integer node list of the strokes: (dx + x) / scale truncated, which
  // at a whole scale is the integer division it always was. Dividing by the
  // scale rounded to an integer (38 for the 37.5 twips of a pixel at 40 %)
  // drew the stroke ever further from its selection frame as the view moved
  // away from the origin.
  auto pixel = [scale](std::int32_t v) { return std::int32_t(std::trunc(v / double(scale))); };
  std::vector<Gdiplus::Point> pts;
  for (std::int32_t i = 0; i < count(); ++i)
    if (const TestNode* n = noeud(i)) pts.emplace_back(pixel(dx + n->x), pixel(dy + n->y));
  // 4. a texture file draws the stroke with its picture
  switch (trait_de_texture(g, pts, forme, scale)) {
    case Texture::dessinee:
    case Texture::absente:
      return;
    case Texture::aucune:
      break;
  }
  // 5. main pen
  std::uint32_t c = forme.couleur_pinceau;
  Gdiplus::REAL largeur = Gdiplus::REAL(forme.epaisseur / scale);
  if (fil) {
    c = couleur_donnee;
    largeur = 1.0f;
  } else if (par_couleur) {
    c = couleur_donnee;
  } else if (video_inverse && forme.couleur_pinceau == 0) {
    c = RGB(255, 255, 255);
  }
  Gdiplus::Pen pen(couleur(c, alpha), largeur);
  bouts(pen, forme.pen_terminated_style, true);
  // 6. stroke by style
  const std::int32_t style = forme.style_line;
  if (style == 6) {
    pen.SetDashStyle(Gdiplus::DashStyleSolid);
    g->DrawLines(&pen, pts.data(), std::int32_t(pts.size()));
    Gdiplus::Pen blanc(couleur(RGB(255, 255, 255), alpha), Gdiplus::REAL(forme.epaisseur / scale / 2));
    g->DrawLines(&blanc, pts.data(), std::int32_t(pts.size()));
  } else if (style >= 0 && style <= 4) {
    if (forme.epaisseur == forme.epaisseur_went) {
      pen.SetDashStyle(Gdiplus::DashStyle(style));
      if (forme.epaisseur != 0) g->DrawLines(&pen, pts.data(), std::int32_t(pts.size()));
    } else {
      // variable width: solid segments from the start width to the end width
      const std::int32_t n = std::int32_t(pts.size());
      for (std::int32_t j = 0; j < n; ++j) {
        Gdiplus::Pen p(couleur(forme.couleur_pinceau, alpha),
                       Gdiplus::REAL(IN_Between(forme.epaisseur, forme.epaisseur_went, j, n - 1) / scale));
        bouts(p, forme.pen_terminated_style, true);
        const Gdiplus::PointF a = j == 0 ? Gdiplus::PointF(dx / scale, dy / scale)
                                         : Gdiplus::PointF(Gdiplus::REAL(pts[std::size_t(j - 1)].X),
                                                           Gdiplus::REAL(pts[std::size_t(j - 1)].Y));
        g->DrawLine(&p, a, Gdiplus::PointF(Gdiplus::REAL(pts[std::size_t(j)].X), Gdiplus::REAL(pts[std::size_t(j)].Y)));
      }
    }
  } else if (style >= 101 && style <= 104) {
    std::vector<T2DPOINT> t;
    t.push_back({dx, dy});
    for (std::int32_t i = 1; i < count(); ++i)
      if (const TestNode* n = noeud(i)) t.push_back({dx + n->x, dy + n->y});
    const auto painter = style == 101   ? rozo_dot_line
                         : style == 102 ? rozo_dash_line
                         : style == 103 ? rozo_dashdot_line
                                        : rozo_dashdash_line;
    painter(nullptr, g, t.data(), std::int32_t(t.size()), forme.couleur_pinceau, forme.epaisseur, alpha, scale);
  } else if (style >= 105 && style <= 107) {
    // The sequences (square wave, wedges, bubbles) walk the nodes as the
    // point arrays' painters walk their points; the line under them is not drawn.
    std::vector<T2DPOINT> t;
    t.push_back({dx, dy});
    for (std::int32_t i = 1; i < count(); ++i)
      if (const TestNode* n = noeud(i)) t.push_back({dx + n->x, dy + n->y});
    const std::int32_t n = std::int32_t(t.size());
    const std::uint32_t fond = video_inverse && (forme.brush1.lbColor & 0xFFFFFFu) == 0 ? 0xFFFFFFu : forme.brush1.lbColor;
    if (style == 105)
      rozo_dash_square(g, t.data(), n, c, forme.epaisseur, forme.epaisseur_seconde, alpha, scale);
    else if (style == 106)
      rozo_dash_double_demi_segment(g, t.data(), n, c, fond, forme.epaisseur, forme.epaisseur_seconde, alpha, scale);
    else
      rozo_dash_double_bubble_gommy(g, t.data(), n, c, fond, forme.epaisseur, alpha, scale);
  }
  // 7. node circles: filled discs, rainbow rings with the switch
  if (forme.extremiter_circulaire) {
    const std::int32_t r = rnd(_10mm_to_log_pouce(forme.valeur_numerique_du_dessin_du_rayon) / scale);
    for (std::int32_t i = 0; i < count(); ++i) {
      const TestNode* n = noeud(i);
      if (!n) continue;
      const double cx = rnd((dx + n->x) / scale), cy = rnd((dy + n->y) / scale);
      for (std::int32_t F = r; F >= 1; --F) {
        COLORREF cc = forme.couleur_numerique_du_dessin_des_cercles;
        if (forme.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel) hls_to_tcolorref(360.0 * F / r, 0.5, 1, cc);
        Gdiplus::Pen p(couleur(cc, alpha), 1.0f);
        g->DrawEllipse(&p, Gdiplus::REAL(cx - F), Gdiplus::REAL(cy - F), Gdiplus::REAL(2 * F), Gdiplus::REAL(2 * F));
      }
    }
  }
  // 8. circles along the segments
  if (forme.with_regular_circle_on_the_rozo && forme.with_circle_who_as_diameter_of > 0) {
    const double D = forme.with_circle_who_as_diameter_of;
    for (std::int32_t j = 1; j < count(); ++j) {
      const TestNode* P = noeud(j - 1);
      const TestNode* Q = noeud(j);
      if (!P || !Q) continue;
      const double px = dx + P->x, py = dy + P->y, qx = dx + Q->x, qy = dy + Q->y;
      const double L = std::hypot(qx - px, qy - py) / D;
      std::int32_t n = rnd(L);
      if (j != count() - 1) n -= 1;
      for (std::int32_t i = 0; i <= n; ++i) {
        const double t = L > 0 ? i / L : 0;
        const double cx = px + t * (qx - px), cy = py + t * (qy - py);
        COLORREF cc = forme.couleur_numerique_du_dessin_des_cercles;
        // A segment holding one circle has no spread of hues: hue 0.
        if (forme.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel)
          hls_to_tcolorref(n > 0 ? 360.0 * i / n : 0.0, 0.5, 1, cc);
        Gdiplus::Pen p(couleur(cc, alpha), 1.0f);
        const std::int32_t divisions = forme.Number_of_division_concentrique;
        const std::int32_t pas = divisions != 0 ? rnd(D / divisions) : 0;
        if (forme.Dans_ce_cas_afficher_une_division_concentrique && divisions != 0 && pas > 0) {
          for (std::int32_t k = rnd(D); k >= 1; --k)
            if (k % pas == 0)
              g->DrawEllipse(&p, Gdiplus::REAL((cx - k) / scale), Gdiplus::REAL((cy - k) / scale),
                             Gdiplus::REAL(2 * k / scale), Gdiplus::REAL(2 * k / scale));
        } else {
          g->DrawEllipse(&p, Gdiplus::REAL((cx - D) / scale), Gdiplus::REAL((cy - D) / scale),
                         Gdiplus::REAL(2 * D / scale), Gdiplus::REAL(2 * D / scale));
        }
      }
    }
  }
  // 9. direction markers
  if (forme.Case_afficher_le_vecteur) Rozo_une_marque_de_directionnelle(g, dx, dy, forme, scale);
}

void elementlist::Rozo_une_marque_de_directionnelle(Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy,
                                                    const tforme_color& forme, float scale) const {
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* P = noeud(i - 1);
    const TestNode* Q = noeud(i);
    if (!P || !Q) continue;
    const double px = (dx + P->x) / scale, py = (dy + P->y) / scale;
    const double qx = (dx + Q->x) / scale, qy = (dy + Q->y) / scale;
    // The program's direction: straight up between two nodes at one place.
    const double theta = angle_radian_single(px, py, qx, qy);
    auto marque = [&](std::int32_t longueur, std::int32_t kind, std::int32_t ferme, std::uint32_t c) {
      const Point2D at{px + std::cos(theta) * longueur / scale, py - std::sin(theta) * longueur / scale};
      TStyle_marqueur::Rozo(g, at, kind, forme.transparent, forme.epaisseur, ferme, scale, theta, c);
    };
    marque(forme.longeur_vecteur, forme.switch_marqueur, forme.Case_fermer_le_triangle, forme.couleur_vecteur);
    if (forme.liste_marqueur)
      for (std::int32_t k = 0; k < forme.liste_marqueur->count(); ++k)
        if (auto* m = dynamic_cast<TStyle_marqueur*>(forme.liste_marqueur->at(k)))
          marque(m->longeur_vecteur, m->switch_marqueur, m->Case_fermer_le_triangle, m->couleur_vecteur);
  }
}

namespace {

// One pencil segment walked pixel by pixel.
void pencil_stroke_line(Gdiplus::Graphics* g, TDLN_Normal_extra_style_ligne style, double x1, double y1, double x2,
                        double y2, std::uint32_t c, std::int32_t alpha, std::int32_t W) {
  if (style == TDLN_Normal) return;
  // The walk visits every device pixel: ends far outside any device (a
  // tiny scale, an overflowed coordinate) would make it endless.
  constexpr double kMarche_max = 1 << 20;
  for (double v : {x1, y1, x2, y2})
    if (!(std::abs(v) <= kMarche_max)) return;
  // The program's direction: straight up for a segment of no length.
  const double theta = angle_radian_single(x1, y1, x2, y2);
  double rx = x1, ry = y1, ex = x2, ey = y2;  // reference and far ends
  bool precedent = false;
  double zx = 0, zy = 0;
  const Gdiplus::Color col = couleur(c, alpha);
  auto set_pixel_trans = [&](double x, double y) {
    Gdiplus::Pen pen(col, 1.0f);
    switch (style) {
      case TDLN_gribouille:
      case TDLN_hazard: {
        const double a1 = style == TDLN_gribouille ? theta + M_PI / 2 : theta;
        const double a2 = style == TDLN_gribouille ? theta + 3 * M_PI / 2 : theta + M_PI;
        const double r1 = au_hasard(W), r2 = au_hasard(W), r3 = au_hasard(W), r4 = au_hasard(W);
        g->DrawLine(&pen, Gdiplus::REAL(x + r1 * std::cos(a1)), Gdiplus::REAL(y - r2 * std::sin(a1)),
                    Gdiplus::REAL(x + r3 * std::cos(a2)), Gdiplus::REAL(y - r4 * std::sin(a2)));
        break;
      }
      case TDLN_prolongement:
        g->DrawLine(&pen, Gdiplus::REAL(x + W * std::cos(theta)), Gdiplus::REAL(y - W * std::sin(theta)),
                    Gdiplus::REAL(x + W * std::cos(theta + M_PI)), Gdiplus::REAL(y - W * std::sin(theta + M_PI)));
        break;
      case TDLN_Zig_Zag: {
        if (W == 0) break;
        const std::int32_t d = rnd(std::hypot(x - rx, y - ry));
        const std::int32_t m = d % W;
        const double nx = x + m * std::cos(theta + M_PI / 2), ny = y - m * std::sin(theta + M_PI / 2);
        if (precedent) g->DrawLine(&pen, Gdiplus::REAL(zx), Gdiplus::REAL(zy), Gdiplus::REAL(nx), Gdiplus::REAL(ny));
        zx = nx;
        zy = ny;
        precedent = true;
        break;
      }
      case TDLN_Circulaire: {
        const std::int32_t d = rnd(std::hypot(x - rx, y - ry)) % 100;
        const double r = d != 0 ? std::cos(double(W) / d * M_PI) * W : 1.0;
        g->DrawEllipse(&pen, Gdiplus::REAL(x - r), Gdiplus::REAL(y - r), Gdiplus::REAL(r), Gdiplus::REAL(r));
        break;
      }
      default: break;
    }
  };
  if (x1 == x2) {
    if (y2 < y1) std::swap(ry, ey), std::swap(rx, ex);
    for (std::int32_t y = rnd(std::min(y1, y2)); y <= rnd(std::max(y1, y2)); ++y) set_pixel_trans(rnd(x1), y);
  } else if (y1 == y2) {
    if (x2 < x1) std::swap(rx, ex), std::swap(ry, ey);
    for (std::int32_t x = rnd(std::min(x1, x2)); x <= rnd(std::max(x1, x2)); ++x) set_pixel_trans(x, rnd(y1));
  } else {
    const double pente = (y1 - y2) / (x1 - x2), inverse = (x1 - x2) / (y1 - y2);
    if (std::abs(pente) < std::abs(inverse)) {
      if (x2 < x1) std::swap(rx, ex), std::swap(ry, ey);
      double y = ry;
      for (std::int32_t x = rnd(rx); x <= rnd(ex); ++x) {
        y += pente;
        set_pixel_trans(x, y);
      }
    } else {
      if (y2 < y1) std::swap(rx, ex), std::swap(ry, ey);
      double x = rx;
      for (std::int32_t y = rnd(ry); y <= rnd(ey); ++y) {
        x += inverse;
        set_pixel_trans(x, y);
      }
    }
  }
  if (precedent) {
    Gdiplus::Pen pen(col, 1.0f);
    g->DrawLine(&pen, Gdiplus::REAL(zx), Gdiplus::REAL(zy), Gdiplus::REAL(ex), Gdiplus::REAL(ey));
  }
}

}  // namespace

void elementlist::rozo_crayonner(Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy, const tforme_color& forme,
                                 float scale) const {
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* a = noeud(i - 1);
    const TestNode* b = noeud(i);
    if (!a || !b) continue;
    pencil_stroke_line(g, forme.Normal_extra_style_ligne, (dx + a->x) / scale, (dy + a->y) / scale,
                       (dx + b->x) / scale, (dy + b->y) / scale, forme.brush1.lbColor, forme.transparent,
                       forme.epaisseur);
  }
}

bool elementlist::Rozo_motif_de_la_plume(Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy,
                                         std::int32_t largeur, float scale,
                                         const TRec_tansfert_Motif_plume& motif) const {
  if (count() < 2 || scale == 0) return false;
  double position = 0;
  std::int32_t index = 0;
  bool dessine = false;
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* a = noeud(i - 1);
    const TestNode* b = noeud(i);
    if (!a || !b) continue;
    dessine |= rozo_ligne_with_dash_style(g, (dx + a->x) / scale, (dy + a->y) / scale, (dx + b->x) / scale,
                                          (dy + b->y) / scale, largeur / scale, scale, motif, position, index);
  }
  return dessine;
}

void elementlist::Afficher_les_points_de_tous(HDC dc, std::int32_t dx, std::int32_t dy) {
  if (!afficher_points_en_diagonales && !afficher_les_points_de_controles) return;
  for (std::int32_t i = 0; i < count(); ++i) {
    TestNode* n = noeud(i);
    if (!n || est_poly(n)) continue;
    if (afficher_points_en_diagonales) n->croix_diagonales(dc, nullptr, dx, dy, 0);
    if (afficher_les_points_de_controles) n->croix_orthogonal(dc, nullptr, dx, dy, 0);
  }
}

void elementlist::Afficher_les_points_de_tous_gr_zoom(Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy,
                                                       float zoom) {
  if (!afficher_points_en_diagonales && !afficher_les_points_de_controles) return;
  for (std::int32_t i = 0; i < count(); ++i) {
    TestNode* n = noeud(i);
    if (!n || est_poly(n)) continue;
    if (afficher_points_en_diagonales) n->croix_diagonales(nullptr, g, dx, dy, zoom);
    if (afficher_les_points_de_controles) n->croix_orthogonal(nullptr, g, dx, dy, zoom);
  }
}
