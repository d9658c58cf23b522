#include "panels/centre_widgets.h"

#include <typeinfo>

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
  HFONT f = Get_Make_Arial_Black(18);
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
  SIZE s{0, 0};
  if (adc != nullptr) GetTextExtentPoint32A(adc, texte.c_str(), int(texte.size()), &s);
  w->son_Rectangle = TRect{x, y, x + s.cx, y + std::max<std::int32_t>(s.cy, 1)};
  Add(w);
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

void Tmetalist_control::FreeAll() {
  if (aw != nullptr) GetClientRect(aw, &arect);
  metalist::FreeAll();
}
