// The measuring ruler of the tool owner: the ruler with its ring handle,
// graduations and numbers in the single-stroke lettering, its two-ruler and
// circle variants, the mark of the point projected on a fixed ruler, and
// the ruler turned into path shapes of the drawing.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/touches.h"  // touche
#include "model/textsdxf.h"          // Ajoute_ces_caracteres_style_dxf
#include "foundation/k_derodez.h"      // unite_affichage
#include "foundation/my_math.h"        // projette_droite
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "framework/help_pages.h"      // Show_horloge_curseur
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/noeuds_chemin.h"       // ligneNode
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"       // ppr: the ring diameter, the rotation mode
#include "model/wformes2.h"            // tforme_groupe
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"     // GetTickCount64
#include "platform/win/win.h"
#include "view/aides_survol.h"
#include "view/aides_survol_p.h"
#include "view/lettrage.h"          // lettrage
#include "view/disque_window_base.h"  // Redraw: the undo step
#include "view/outils.h"

using aides_survol::avance;
using aides_survol::dir;
using aides_survol::Tcontexte;
using aides_survol::Tdir;

Tgraduation_de_reglette Graduation_de_la_reglette(std::int32_t unite) {
  const std::int32_t cm = _10mm_to_log_pouce(100), mm = _10mm_to_log_pouce(10);
  switch (unite) {
    case TCorrd_Metre: return {cm, mm, 10, 2};
    case TCorrd_Pouce: return {1440, 180, 8, 1};
    case TCorrd_pixel: return {750, 75, 10, 50};   // 50 pixels of a 96 dpi screen, sub-steps of 5
    case TCorrd_Twips: return {500, 50, 10, 500};  // 500 twips, sub-steps of 50
    default: return {cm, mm, 10, 1};               // centimetre, and percent as the centimetre
  }
}

namespace {

// The undo label of the ruler made into shapes: "La réglette".
constexpr std::int32_t kTexteLaReglette = 1439;


// Where the ruler's strokes go: the window in exclusive-or, or new path
// shapes of the drawing.
class Ttraceur {
 public:
  virtual ~Ttraceur() = default;
  virtual void couleur(COLORREF c) = 0;
  virtual void trait(const std::vector<TPoint>& points) = 0;
  virtual void cercle(TPoint centre, std::int32_t rayon) = 0;
  virtual void point(TPoint) {}
  // A label already placed: painted, or its paths inserted.
  virtual void etiquette(std::unique_ptr<TForme> label) = 0;
  virtual bool materialise() const = 0;
};

class Tecran final : public Ttraceur {
 public:
  explicit Tecran(Tcontexte& c) : c_(c) {}
  void couleur(COLORREF c) override { c_.stylo(c ^ 0xFFFFFF, R2_XORPEN); }
  void trait(const std::vector<TPoint>& p) override {
    if (p.size() < 2) return;
    MoveToEx(c_.dc(), p[0].x, p[0].y, nullptr);
    for (std::size_t i = 1; i < p.size(); ++i) LineTo(c_.dc(), p[i].x, p[i].y);
  }
  void cercle(TPoint o, std::int32_t r) override { Ellipse(c_.dc(), o.x - r, o.y - r, o.x + r, o.y + r); }
  // The red dot of a graduation, itself in exclusive-or so that the ruler
  // drawn again takes it away too.
  void point(TPoint q) override {
    POINT d{q.x, q.y};
    LPtoDP(c_.dc(), &d, 1);
    const int etat = SaveDC(c_.dc());
    SetMapMode(c_.dc(), MM_TEXT);
    SetViewportOrgEx(c_.dc(), 0, 0, nullptr);
    SetWindowOrgEx(c_.dc(), 0, 0, nullptr);
    // A pixel takes the DC's mix mode as a pen does.
    SetROP2(c_.dc(), R2_XORPEN);
    SetPixelV(c_.dc(), d.x, d.y, RGB(255, 0, 0) ^ 0xFFFFFF);
    RestoreDC(c_.dc(), etat);
  }
  // The shape painter selects its own pens and raster operation: the
  // context is put back as it was for the strokes that follow.
  void etiquette(std::unique_ptr<TForme> label) override {
    const int etat = SaveDC(c_.dc());
    label->paint(c_.dc(), nullptr);
    RestoreDC(c_.dc(), etat);
  }
  bool materialise() const override { return false; }

 private:
  Tcontexte& c_;
};

class Tmaterialise final : public Ttraceur {
 public:
  explicit Tmaterialise(tcol_plan* dessin) : dessin_(dessin) {}
  void couleur(COLORREF c) override { couleur_ = c; }
  void trait(const std::vector<TPoint>& p) override {
    if (p.size() < 2) return;
    auto f = std::make_unique<Tforme_dessin>(p[0].x, p[0].y);
    f->cotation.debut = 0;
    f->cotation.fin = 0;
    for (std::size_t i = 1; i < p.size(); ++i) f->Get_elements()->insert(new ligneNode(p[i].x - p[0].x, p[i].y - p[0].y));
    inserer(std::move(f));
  }
  void cercle(TPoint o, std::int32_t r) override {
    std::unique_ptr<Tforme_dessin> f(Tforme_dessin::create_ellipse(o.x, o.y, r));
    f->cotation.debut = 0;
    f->cotation.fin = 0;
    inserer(std::move(f));
  }
  void etiquette(std::unique_ptr<TForme> label) override { etiquettes_.push_back(std::move(label)); }
  bool materialise() const override { return true; }

  // The labels go in last, member by member, with the progress shown.
  void inserer_les_etiquettes(COLORREF couleur) {
    const std::int64_t debut = std::int64_t(GetTickCount64());
    const std::int64_t total = std::int64_t(etiquettes_.size());
    for (std::size_t i = 0; i < etiquettes_.size(); ++i) {
      const std::int32_t pourcent = std::int32_t(100 * std::int64_t(i) / std::max<std::int64_t>(1, total));
      Show_horloge_curseur(pourcent);
      Affiche_une_ligne_de_progression(pourcent, false, debut, std::int64_t(i), total);
      std::unique_ptr<TForme> e = std::move(etiquettes_[i]);
      if (auto* g = dynamic_cast<tforme_groupe*>(e.get())) {
        while (g->nombre_de_membres() > 0) {
          TForme* m = g->membre(0);
          g->groupe->list->Extract(m);
          if (m == nullptr) continue;
          m->Set_couleur_pinceau(couleur);
          Inserer_dans_le_dessin(dessin_, m);
          ++nouveaux_;
        }
      } else {
        Inserer_dans_le_dessin(dessin_, e.release());
        ++nouveaux_;
      }
    }
    etiquettes_.clear();
    Affiche_une_ligne_de_progression(0, false, debut, total, total);
  }
  std::int32_t nouveaux() const { return nouveaux_; }

 private:
  void inserer(std::unique_ptr<Tforme_dessin> f) {
    f->couleur_pinceau = couleur_;
    f->calcul();
    Inserer_dans_le_dessin(dessin_, f.release());
    ++nouveaux_;
  }
  tcol_plan* dessin_;
  COLORREF couleur_ = 0;
  std::int32_t nouveaux_ = 0;
  std::vector<std::unique_ptr<TForme>> etiquettes_;
};

}  // namespace

std::int32_t Ttool_drawing::trace_regle_et_la_poignet(twmsg& ev, TPoint p, bool materialise, std::int32_t longueur) {
  if (touche(VK_CONTROL)) {
    trace_deux_reglettes_une_par_axe(ev, p);
    return 0;
  }
  if (touche(VK_SHIFT)) {
    trace_des_cercles_a_la_place_de_la_reglette(ev, p);
    return 0;
  }
  Tcontexte contexte(ev);
  TCalque* calque = ev.col_dessin != nullptr ? ev.col_dessin->Get_calque_actif() : nullptr;
  const std::int32_t premier_nouveau = calque != nullptr ? calque->count() : -1;
  if (materialise && (calque == nullptr || ev.col_dessin == nullptr)) return 0;
  if (!materialise && !contexte) return 0;
  Tecran ecran(contexte);
  Tmaterialise reel(ev.col_dessin);
  Ttraceur& t = materialise ? static_cast<Ttraceur&>(reel) : ecran;

  const double angle = angle_de_la_reglette;
  const Tdir d = dir(angle), n = dir(angle + 90), s = dir(angle - 90);
  // The ring's diameter in millimetres; 20 while the preferences give none.
  const std::int32_t diametre = ppr.Rec_pref_ligne.largeur_dela_regle > 0 ? ppr.Rec_pref_ligne.largeur_dela_regle : 20;
  const std::int32_t r = _10mm_to_log_pouce(diametre * 10.0) / 2;
  const COLORREF* c = couleurs_de_la_reglette;

  // The ring and its four ticks.
  t.couleur(c[0]);
  t.cercle(p, r);
  for (double a : {angle + 180, angle, angle + 90, angle - 90}) t.trait({avance(p, dir(a), 1.5 * r), avance(p, dir(a), r)});

  // The length: as asked, or the longest that stays inside the window.
  double L = 0;
  if (materialise) {
    L = _10mm_to_log_pouce(longueur * 100.0);
  } else {
    const TRect cl = contexte.client_en_twips();
    auto dedans = [&](TPoint q) { return q.x > cl.left && q.x < cl.right && q.y > cl.top && q.y < cl.bottom; };
    auto tient = [&](double l) {
      const TPoint e = avance(p, d, l);
      return dedans(e) && dedans(avance(e, s, r)) && dedans(avance(e, n, r));
    };
    L = 32000;
    bool trouve = false;
    for (int i = 0; i < 100 && !(trouve = tient(L)); ++i) L -= 256;
    if (!trouve) L = 6400;
  }

  // The body, an open band along the ruler.
  const TPoint a = avance(p, n, r), b = avance(a, d, L);
  t.trait({a, b, avance(b, s, 2.0 * r), avance(p, s, r)});

  // Graduations and their numbers.
  const Tgraduation_de_reglette g = Graduation_de_la_reglette(unite_affichage);
  for (double pos = materialise ? 0 : g.pas; pos < L && L - pos > 100; pos += g.pas) {
    const TPoint q = avance(p, d, pos);
    t.couleur(c[2]);
    t.trait({avance(q, n, r), avance(q, s, r)});
    t.point(q);
    if (pos + g.pas < L) {
      const std::int32_t nombre = std::int32_t(std::nearbyint(pos / g.pas)) * g.facteur;
      const TPoint decalage = avance(avance(TPoint{0, 0}, d, 75), n, 295);
      if (auto e = lettrage(q, std::to_string(nombre), 222, !materialise, c[1] ^ 0xFFFFFF, angle, decalage))
        t.etiquette(std::move(e));
    }
  }
  if (ev.zoom_coef >= 1) {
    t.couleur(c[3]);
    for (std::int32_t k = 0;; ++k) {
      const double pos = g.pas + double(k) * g.pas_mineur;
      if (pos >= L) break;
      if (k % g.par_pas == 0) continue;
      const TPoint q = avance(p, d, pos);
      t.trait({avance(q, n, r / 4), avance(q, s, r / 4)});
    }
  }

  // The angle, beside the ring.
  const TPoint ou{p.x - (angle_de_la_reglette > 99 ? 400 : 200), p.y};
  if (auto e = lettrage(ou, std::to_string(angle_de_la_reglette) + "°", 333, !materialise, c[1] ^ 0xFFFFFF, 0, {0, 0}))
    t.etiquette(std::move(e));

  if (bool_fixe_poignet && !materialise) dessin_point_central(ev, p);
  if (!materialise) return 0;

  reel.inserer_les_etiquettes(c[1]);
  if (reel.nouveaux() == 0 || calque == nullptr || premier_nouveau < 0) return reel.nouveaux();
  calque->vide_selection();
  for (std::int32_t i = premier_nouveau; i < calque->count(); ++i) calque->addindex(i);
  // The ruler moves and turns as one piece: its shapes become one group,
  // selected, inside the caller's single "La réglette" step (the grouping
  // command would record a step of its own that the first Annuler would
  // undo for nothing).
  calque->grouper_paver(ev.receiver, gp_grouper, nullptr, 0);
  ev.col_dessin->cherche_le_cadre();
  if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
  return reel.nouveaux();
}

void Ttool_drawing::dessin_point_central(twmsg& ev, TPoint p) {
  Tcontexte c(ev);
  if (!c) return;
  c.stylo(couleurs_de_la_reglette[0] ^ 0xFFFFFF, R2_XORPEN);
  MoveToEx(c.dc(), p.x - 500, p.y, nullptr);
  LineTo(c.dc(), p.x + 500, p.y);
  MoveToEx(c.dc(), p.x, p.y - 500, nullptr);
  LineTo(c.dc(), p.x, p.y + 500);
  old_coordonne = p;
}

void Ttool_drawing::trace_deux_reglettes_une_par_axe(twmsg& ev, TPoint p) {
  Tcontexte c(ev);
  if (!c) return;
  HDC dc = c.dc();
  const std::int32_t w = _10mm_to_log_pouce(50);
  POINT ecran[2] = {{0, 0}, {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}};
  DPtoLP(dc, ecran, 2);
  const bool millimetres = c.pixel_en_twips() <= 10;
  c.stylo(couleurs_de_la_reglette[0] ^ 0xFFFFFF, R2_XORPEN);
  auto ligne = [dc](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
  };
  Rectangle(dc, p.x - w, ecran[0].y, p.x + w, ecran[1].y);
  Rectangle(dc, ecran[0].x, p.y - w, ecran[1].x, p.y + w);
  // Graduations every tenth of a millimetre that is a whole millimetre.
  auto graduer = [&](std::int32_t debut, std::int32_t fin, auto&& tracer) {
    const std::int32_t t0 = log_pouce_to_10mm(debut), t1 = log_pouce_to_10mm(fin);
    for (std::int32_t t = t0 - t0 % 10; t <= t1; t += 10) {
      if (t % 100 == 0) {
        tracer(_10mm_to_log_pouce(t), true);
      } else if (millimetres) {
        tracer(_10mm_to_log_pouce(t), false);
      }
    }
  };
  graduer(ecran[0].y, ecran[1].y, [&](std::int32_t y, bool cm) { ligne(p.x - w, y, cm ? p.x + w : p.x, y); });
  graduer(ecran[0].x, ecran[1].x, [&](std::int32_t x, bool cm) { ligne(x, p.y - w, x, cm ? p.y + w : p.y); });
}

void Ttool_drawing::trace_des_cercles_a_la_place_de_la_reglette(twmsg& ev, TPoint p) {
  Tcontexte c(ev);
  if (!c) return;
  HDC dc = c.dc();
  const std::int32_t cm = _10mm_to_log_pouce(100);
  for (std::int32_t i = 10; i >= 1; --i) {
    c.stylo(couleurs_de_la_reglette[(10 - i) % 4] ^ 0xFFFFFF, R2_XORPEN);
    Ellipse(dc, p.x - i * cm, p.y - i * cm, p.x + i * cm, p.y + i * cm);
  }
  // Every 10 degrees; the ray of 360 degrees is the one of 0, which a second
  // stroke in exclusive-or would take away.
  c.stylo(couleurs_de_la_reglette[0] ^ 0xFFFFFF, R2_XORPEN);
  for (std::int32_t a = 0; a < 360; a += 10) {
    const TPoint bout = avance(p, dir(a), 10.0 * cm);
    MoveToEx(dc, p.x, p.y, nullptr);
    LineTo(dc, bout.x, bout.y);
  }
}

void Ttool_drawing::rozo_angle_focus(twmsg& ev, TPoint p) {
  Tcontexte c(ev);
  if (!c) return;
  HDC dc = c.dc();
  c.stylo(RGB(255, 255, 0), R2_XORPEN);
  Ellipse(dc, p.x - 120, p.y - 120, p.x + 120, p.y + 120);
  const double a = angle_de_la_reglette;
  auto ligne = [&](double angle, double de, double a_) {
    const TPoint u = avance(p, dir(angle), de), v = avance(p, dir(angle), a_);
    MoveToEx(dc, u.x, u.y, nullptr);
    LineTo(dc, v.x, v.y);
  };
  ligne(a + 180, 360, 120);
  ligne(a, 120, 360);
  ligne(a - 90, 240, 120);
  ligne(a + 90, 240, 120);
}

void Ttool_drawing::suivre_la_reglette(twmsg& ev, bool redessiner) {
  if (!bool_fixe_poignet) {
    afficher_coordonne(ev);
    if (bool_deja_poignet) trace_regle_et_la_poignet(ev, posi_deja_poignet, false, 0);
    trace_regle_et_la_poignet(ev, ev.point, false, 0);
    bool_deja_poignet = true;
    posi_deja_poignet = ev.point;
    return;
  }
  const TPoint o = posi_deja_poignet;
  const TPoint loin = avance(o, dir(angle_de_la_reglette), 5000);
  Point2D q{0, 0};
  if (projette_droite(Point2D{double(ev.point.x), double(ev.point.y)}, Point2D{double(o.x), double(o.y)},
                      Point2D{double(loin.x), double(loin.y)}, q)) {
    if (deja_projeter) rozo_angle_focus(ev, pt_deja_projeter);
    pt_deja_projeter = TPoint{std::int32_t(std::nearbyint(q.x)), std::int32_t(std::nearbyint(q.y))};
    rozo_angle_focus(ev, pt_deja_projeter);
    deja_projeter = true;
    ev.point = TPoint{pt_deja_projeter.x - o.x, pt_deja_projeter.y - o.y};
    afficher_coordonne(ev);
  }
  if (redessiner) {
    if (bool_deja_poignet) trace_regle_et_la_poignet(ev, o, false, 0);
    trace_regle_et_la_poignet(ev, o, false, 0);
    bool_deja_poignet = true;
  }
}

std::int32_t Materialiser_la_reglette(TDisque_window_base& fenetre, TPoint p) {
  if (fenetre.window_outils == nullptr) return 0;
  const std::int32_t n = fenetre.window_outils->trace_regle_et_la_poignet(fenetre.wmsg, p, true, 20);
  if (n > 0) fenetre.Redraw(kTexteLaReglette);
  return n;
}
