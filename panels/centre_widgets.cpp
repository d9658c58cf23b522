#include "panels/centre_widgets.h"

#include <algorithm>  // all_of, max, min
#include <cstdint>    // INT32_MAX
#include <cstdlib>    // abs
#include <map>
#include <typeinfo>
#include <vector>

#include "foundation/trec_pref.h"     // the colour-scheme preferences
#include "foundation/wutil_draw.h"    // text_out_find, text_out_find_next
#include "foundation/wutil_fonts.h"   // Get_Make_Arial_Black, Get_MakeDefaultCalibri
#include "framework/status_line.h"    // Unit_status::Show_string
#include "panels/centre_tuiles.h"     // Tcommande, TSend_parent, TSizeControle, TTExtControle_image
#include "panels/control_centre.h"    // WindowControle
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

bool Options_Zorid() { return trec_pref.bool_Options_a_zorid_cochers_par_default != 0; }
bool Options_Varlen() { return trec_pref.bool_Options_a_varlen_cochers_par_default != 0; }
bool Options_sans_divadudidiv() { return trec_pref.bool_options_sans_divadudidiv_dans_le_panneau_de_controle != 0; }
bool Couleurs_forcees() { return WindowControle != nullptr && WindowControle->bool_forcer_l_affichage_des_couleurs; }

namespace {
constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr COLORREF kVert = RGB(0, 255, 0);
constexpr COLORREF kBleu = RGB(0, 0, 255);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kBlanc = RGB(255, 255, 255);
}  // namespace

// ---- TRectControle ------------------------------------------------------------------

TRectControle::TRectControle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                             const std::string& libelle, const std::string& commentaire_, std::int32_t valeur)
    : son_Rectangle{gauche, haut, droite, bas}, libeler(libelle), commentaire(commentaire_),
      epaisseur_du_filet(valeur) {}

TRectControle::TRectControle(std::int32_t x, std::int32_t y, const std::string& libelle)
    : son_Rectangle{x, y, 200, 20}, libeler(libelle) {}

node* TRectControle::Clone() {
  return new TRectControle(son_Rectangle.left, son_Rectangle.top, son_Rectangle.right, son_Rectangle.bottom,
                           libeler, commentaire, epaisseur_du_filet);
}

bool TRectControle::dedans(TPoint p) const {
  return p.x >= son_Rectangle.left && p.x < son_Rectangle.right && p.y >= son_Rectangle.top &&
         p.y < son_Rectangle.bottom;
}

void TRectControle::paint(HDC dc, const TRect&) {
  HFONT f = Get_Make_Arial_Black(18 - reduction);
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  text(dc);
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

void TRectControle::text_avec_virgule_color(HDC dc, COLORREF couleur) {
  text(dc);
  text_out_find_next(dc, son_Rectangle.left, son_Rectangle.top, libeler, ".", couleur);
  text_out_find_next(dc, son_Rectangle.left, son_Rectangle.top, libeler, ",", couleur);
}

bool TRectControle::clic(TPoint, bool) { return false; }

bool TRectControle::situer(TPoint p) {
  if (dedans(p)) Show_string();
  return false;
}

bool TRectControle::down(TPoint) { return false; }
bool TRectControle::up(TPoint) { return false; }
bool TRectControle::wheel(TPoint, TMessage&) { return false; }
HFONT TRectControle::font() { return nullptr; }

void TRectControle::Show_string() { Unit_status::Show_string(libeler); }

TRect TRectControle::Etendue(HDC, const TRect&) { return son_Rectangle; }

void TRectControle::textxy(HDC dc, std::int32_t x, std::int32_t y) {
  TextOutA(dc, x, y, libeler.c_str(), int(libeler.size()));
  text_out_find(dc, x, y, libeler, "°", kRouge);
  text_out_find(dc, x, y, libeler, "%", kVert);
}

void TRectControle::text(HDC dc) {
  const COLORREF avant = GetTextColor(dc);
  const bool zorid = Options_Zorid(), varlen = Options_Varlen();
  SetTextColor(dc, zorid && varlen ? kBlanc : zorid ? kRouge : kBleu);
  const std::int32_t x = son_Rectangle.left, y = son_Rectangle.top;
  TextOutA(dc, x, y, libeler.c_str(), int(libeler.size()));
  const bool forcees = Couleurs_forcees();
  const COLORREF marque = forcees ? kCyan : kRouge;
  const COLORREF egal = forcees ? kRouge : kBleu;
  text_out_find(dc, x, y, libeler, "°", marque);
  text_out_find(dc, x, y, libeler, ".", marque);
  text_out_find(dc, x, y, libeler, ",", marque);
  text_out_find(dc, x, y, libeler, "%", kVert);
  text_out_find(dc, x, y, libeler, "cm", kVert);
  text_out_find(dc, x, y, libeler, "=", egal);
  text_out_find(dc, x, y, libeler, "=", egal);
  text_out_find(dc, x, y, libeler, "?", egal);
  const bool tuile = dynamic_cast<TSizeControle*>(this) != nullptr || typeid(*this) == typeid(Tcommande) ||
                     typeid(*this) == typeid(TSend_parent) || typeid(*this) == typeid(TTExtControle_image);
  if (son_Rectangle.top < 18 && (Options_sans_divadudidiv() || forcees) && !tuile) SetTextColor(dc, avant);
}

// ---- Tmetalist_control --------------------------------------------------------------

Tmetalist_control::Tmetalist_control(HWND fenetre) : aw(fenetre) {
  adc = GetDC(fenetre);
  font_liste = Get_MakeDefaultCalibri(18, false);
  if (adc != nullptr) afont = HFONT(SelectObject(adc, font_liste));
}

Tmetalist_control::~Tmetalist_control() {
  if (adc != nullptr) {
    SelectObject(adc, afont);
    ReleaseDC(aw, adc);
  }
  DeleteObject(font_liste);
}

std::int32_t Tmetalist_control::largeur_du_texte(const std::string& texte) {
  if (adc == nullptr) return 0;
  SIZE s{0, 0};
  GetTextExtentPoint32A(adc, texte.c_str(), int(texte.size()), &s);
  return s.cx;
}

void Tmetalist_control::Ajoute(std::int32_t x, std::int32_t y, const std::string& texte) {
  auto* w = new TRectControle(x, y, texte);
  if (adc != nullptr) mesurer_la_ligne(adc, *w);
  Add(w);
}

void Tmetalist_control::mesurer_la_ligne(HDC dc, TRectControle& w) {
  SIZE s{0, 0};
  HFONT f = Get_Make_Arial_Black(18 - w.reduction);
  HGDIOBJ avant = SelectObject(dc, f);
  GetTextExtentPoint32A(dc, w.libeler.c_str(), int(w.libeler.size()), &s);
  SelectObject(dc, avant);
  DeleteObject(f);
  const std::int32_t x = w.son_Rectangle.left, y = w.son_Rectangle.top;
  w.son_Rectangle = TRect{x, y, x + s.cx, y + std::max<std::int32_t>(s.cy, 1)};
}

void Tmetalist_control::Commande(std::int32_t x, std::int32_t y, const std::string& libelle, std::int32_t commande,
                                 std::int32_t commande_droite, const std::string& aide) {
  const SIZE t = WindowControle != nullptr ? WindowControle->size : SIZE{0, 0};
  Add(new Tcommande(x, y, x + t.cx, y + t.cy, libelle, commande, commande_droite, aide));
}

void Tmetalist_control::Controle(std::int32_t x, std::int32_t y, const std::string& libelle, std::int32_t commande,
                                 std::int32_t commande_droite, const std::string& aide) {
  try {
    const SIZE t = WindowControle != nullptr ? WindowControle->size : SIZE{0, 0};
    Add(new TSend_parent(x, y, x + t.cx, y + t.cy, libelle, commande, commande_droite, aide));
  } catch (const std::exception&) {
    Journaliser_l_erreur_du_widget("Tmetalist_control.Controle");
  }
}

void Tmetalist_control::Add(node* item) {
  auto* w = dynamic_cast<TRectControle*>(item);
  if (w == nullptr) {
    delete item;
    return;
  }
  if (!w->libeler.empty() && w->son_Rectangle.left + largeur_du_texte(w->libeler) + 14 >= arect.right) {
    delete w;
    return;
  }
  list->Add(w);
}

namespace {

// Rows may touch by this much (a glyph cell's leading) without covering.
constexpr std::int32_t kRecouvrementToleree = 3;
// Room left between a moved widget and what it cleared.
constexpr std::int32_t kEcart = 6;

bool se_couvrent(const TRect& a, const TRect& b) {
  return a.left < b.right && b.left < a.right &&
         std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kRecouvrementToleree;
}

bool vide(const TRect& r) { return r.right <= r.left || r.bottom <= r.top; }

// The widgets the layout moves: text lines and text tiles. Pictures,
// sliders, displays and frames are drawn to fit their own rectangle.
bool mobile(TRectControle* w) {
  if (w->attache || w->libeler.empty()) return false;
  if (typeid(*w) == typeid(TRectControle)) return true;
  return dynamic_cast<Tcommande*>(w) != nullptr && dynamic_cast<TBitmap_button*>(w) == nullptr;
}

}  // namespace

void Tmetalist_control::Disposer_par_largeur(HDC dc, const TRect& client, std::int32_t limite) {
  struct Texte {
    std::int32_t index;
    TRect r;
    bool mobile;
  };
  std::vector<Texte> textes;
  std::vector<TRect> images;  // pictures and displays
  for (std::int32_t i = 0; i < count(); ++i) {
    TRectControle* w = widget(i);
    if (w == nullptr) continue;
    const TRect r = w->Etendue(dc, client);
    if (mobile(w))
      textes.push_back({i, r, true});
    else if (vide(r))
      continue;
    else if (!w->libeler.empty())
      textes.push_back({i, r, false});  // a text the builder drew where it must stay
    else
      images.push_back(r);
  }
  // The widget in a font `reduction` pixels smaller.
  auto reduire = [&](Texte& t, std::int32_t reduction) {
    TRectControle* w = widget(t.index);
    w->reduction = reduction;
    if (typeid(*w) == typeid(TRectControle)) {
      mesurer_la_ligne(dc, *w);
      t.r = w->son_Rectangle;
    } else {
      t.r = w->Etendue(dc, client);
    }
  };
  // 1. A text running into the start of the next text or picture of its
  // row takes a smaller font, as small as needed up to the limit.
  constexpr std::int32_t kReductionMaximale = 6;
  auto suivant = [](const TRect& t, const TRect& u) {
    return u.left > t.left && se_couvrent(TRect{u.left, t.top, u.right, t.bottom}, u);
  };
  for (Texte& t : textes) {
    if (!t.mobile) continue;
    std::int32_t fin = INT32_MAX;
    for (const Texte& u : textes)
      if (&u != &t && suivant(t.r, u.r)) fin = std::min(fin, u.r.left - kEcart);
    for (const TRect& q : images)
      if (suivant(t.r, q)) fin = std::min(fin, q.left - kEcart);
    for (std::int32_t k = 1; t.r.right > fin && k <= kReductionMaximale; ++k) reduire(t, k);
  }
  // 2. The columns (the texts made at one x) that then cover no text stay
  // where they are, from the left; the others move right, from the left,
  // past every text and picture, so that a moved column never takes the
  // place of one that fitted.
  std::vector<TRect> places;
  std::map<std::int32_t, std::vector<Texte*>> colonnes;
  for (Texte& t : textes)
    if (t.mobile)
      colonnes[widget(t.index)->son_Rectangle.left].push_back(&t);
    else
      places.push_back(t.r);
  auto couvre = [](const std::vector<Texte*>& colonne, const std::vector<TRect>& autour, std::int32_t dx) {
    for (const Texte* t : colonne)
      for (const TRect& q : autour)
        if (se_couvrent(TRect{t->r.left + dx, t->r.top, t->r.right + dx, t->r.bottom}, q)) return q.right + kEcart - t->r.left;
    return 0;
  };
  std::vector<std::vector<Texte*>*> a_deplacer;
  for (auto& [x, colonne] : colonnes) {
    if (couvre(colonne, places, 0) != 0) {
      a_deplacer.push_back(&colonne);
      continue;
    }
    for (const Texte* t : colonne) places.push_back(t->r);
  }
  // The rows the builder made its texts in, the nearest to `haut` first.
  std::vector<std::int32_t> rangees;
  for (const Texte& t : textes)
    if (t.mobile && std::find(rangees.begin(), rangees.end(), t.r.top) == rangees.end()) rangees.push_back(t.r.top);
  auto rangees_depuis = [&](std::int32_t haut) {
    std::vector<std::int32_t> v = rangees;
    std::stable_sort(v.begin(), v.end(), [&](std::int32_t a, std::int32_t b) {
      return std::abs(a - haut) < std::abs(b - haut) || (std::abs(a - haut) == std::abs(b - haut) && a > b);
    });
    return v;
  };
  std::vector<std::int32_t> a_retirer;
  // How far right the texts must go to cover nothing of `autour`. Each step
  // moves them past one rectangle they cover; moves only go right, so a
  // step per rectangle is enough.
  auto decalage = [&](const std::vector<Texte*>& textes_, const std::vector<TRect>& autour) {
    std::int32_t dx = 0;
    for (std::size_t pas = 0; pas <= autour.size(); ++pas) {
      const std::int32_t plus = couvre(textes_, autour, dx);
      if (plus <= dx) break;
      dx = plus;
    }
    return dx;
  };
  auto placer = [&](const Texte* t, std::int32_t dx) {
    const TRect r{t->r.left + dx, t->r.top, t->r.right + dx, t->r.bottom};
    if (r.right >= limite) {
      a_retirer.push_back(t->index);
      return;
    }
    TRectControle* w = widget(t->index);
    w->son_Rectangle.left += dx;
    w->son_Rectangle.right += dx;
    places.push_back(r);
  };
  for (std::vector<Texte*>* colonne : a_deplacer) {
    std::vector<TRect> autour = places;
    autour.insert(autour.end(), images.begin(), images.end());
    const std::int32_t dx = decalage(*colonne, autour);
    const bool entiere = std::all_of(colonne->begin(), colonne->end(),
                                     [&](const Texte* t) { return t->r.right + dx < limite; });
    if (entiere) {
      for (const Texte* t : *colonne) placer(t, dx);
      continue;
    }
    // Moved whole, the column would lose texts past the edge (one short
    // text covering its neighbour would take the whole column away): each
    // of its texts that covers nothing stays, and each other one moves on
    // its own.
    for (std::size_t n = 0; n < colonne->size(); ++n) {
      Texte* t = (*colonne)[n];
      const std::vector<Texte*> seul{t};
      if (couvre(seul, places, 0) == 0) {
        places.push_back(t->r);  // stays where its builder put it, as in a column that fits
        continue;
      }
      std::vector<TRect> autour_du_texte = places;
      autour_du_texte.insert(autour_du_texte.end(), images.begin(), images.end());
      // The column's texts still to come keep their rows unless they move
      // in turn: a text going to another row must not land on one of them.
      for (std::size_t m = n + 1; m < colonne->size(); ++m) autour_du_texte.push_back((*colonne)[m]->r);
      // With no room left in its row, the text takes a smaller font there
      // (as small as the limit allows), then tries the panel's other rows,
      // the nearest first, in the same way, from its own column rightwards;
      // with no room anywhere it keeps its own place in the smallest font:
      // a command is never lost to the layout.
      const std::int32_t reduction = widget(t->index)->reduction;
      std::int32_t dx = 0, dy = 0;
      bool trouve = false;
      for (const std::int32_t haut : rangees_depuis(t->r.top)) {
        for (std::int32_t k = reduction; k <= kReductionMaximale && !trouve; ++k) {
          if (k != widget(t->index)->reduction) reduire(*t, k);
          Texte essai = *t;
          essai.r.top = haut;
          essai.r.bottom = haut + (t->r.bottom - t->r.top);
          const std::vector<Texte*> seul_essai{&essai};
          const std::int32_t d = decalage(seul_essai, autour_du_texte);
          if (essai.r.right + d < limite && couvre(seul_essai, autour_du_texte, d) == 0) {
            dx = d;
            dy = haut - t->r.top;
            trouve = true;
          }
        }
        if (trouve) break;
        reduire(*t, reduction);
      }
      if (!trouve) {
        reduire(*t, kReductionMaximale);
        places.push_back(t->r);
        continue;
      }
      if (dy != 0) {
        TRectControle* w = widget(t->index);
        w->son_Rectangle.top += dy;
        w->son_Rectangle.bottom += dy;
        t->r.top += dy;
        t->r.bottom += dy;
      }
      placer(t, dx);
    }
  }
  std::sort(a_retirer.begin(), a_retirer.end());
  for (auto i = a_retirer.rbegin(); i != a_retirer.rend(); ++i) atfree(*i);
}

void Tmetalist_control::FreeAll() {
  if (aw != nullptr) GetClientRect(aw, &arect);
  metalist::FreeAll();
}
