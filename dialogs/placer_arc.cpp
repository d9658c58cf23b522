/*
 * Turns a centre, two angles and two half-axes typed in a dialog into a path on the placement
 * layer. The edits are filled from the global rec_arc at setup and copied back to it on placing
 * and on closing, so the last values outlive the dialog. The dial and the slider are separate
 * child controls: the dial reads the slider's value when it paints, and its angle reaches an edit
 * only through commands 401 and 402. WMCOMMAND also brings the dependent controls in line with the
 * "Colorier" box after each command that does not close the dialog.
 */
#include "dialogs/placer_arc.h"

#include <algorithm>  // min
#include <cmath>
#include <numbers>
#include <string>

#include "dialogs/dialogue_attribut.h"  // Valeur_bornee, Montrer_le_controle, Activer_le_controle
#include "dialogs/placement_commun.h"
#include "foundation/hls_rvb.h"         // Get_HLS_RGB
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "foundation/utile.h"           // angle_degree
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/numeros_des_commandes.h"  // kCmd...

TRec_arc rec_arc;
// COLORREF holds red in the low byte and blue in the third, hence 0xFF0000 for blue.
COLORREF couleur_de_l_arc = 0xFF0000;
TDial_Placer_un_arc_de_cercle* my_dialogue_placer_un_arc_de_cercle = nullptr;

namespace {
constexpr const char* kCleArc = "Placer un arc de cercle";
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }
}  // namespace

COLORREF Tcolor_arc_de_cercle::get_color() { return couleur_de_l_arc; }

// ---- the ring width slider ------------------------------------------------------------------

TRegle_decalage::TRegle_decalage(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help)
    : TCadre_a_glisser(owner, identifiant, son_help) {
  valeur = RegGetPrivateProfileInt("Zizire N°15", "1", 12);
}

void TRegle_decalage::Sous_Paint(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  // valeur is both the height of this line in the slider and the number the dial turns into its
  // ring width.
  MoveToEx(dc, r.left, valeur, nullptr);
  LineTo(dc, r.right, valeur);
}

void TRegle_decalage::WMMousemove(TMessage& msg) {
  std::int32_t x = 0, y = 0;
  if (!capture || !Point_du_message(msg, x, y)) return;
  valeur = y;
  InvalidateRect(hwindow, nullptr, FALSE);
  // The dial reads valeur only while painting, so it has to be repainted here for the ring to
  // follow the drag.
  if (auto* d = dynamic_cast<TDial_Placer_un_arc_de_cercle*>(parent))
    if (d->cadran != nullptr && d->cadran->hwindow != nullptr) InvalidateRect(d->cadran->hwindow, nullptr, FALSE);
  RegWritePrivateProfileInt("Zizire N°15", "1", valeur);
}

// ---- the angle dial -----------------------------------------------------------------------

void TPosit_un_arc::Sous_Paint(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  // At least one pixel each way, so the bitmap and the divisions below never work with a zero size
  // taken from the client area.
  const std::int32_t w = std::max<std::int32_t>(1, r.right), h = std::max<std::int32_t>(1, r.bottom);
  // Everything is drawn in a memory bitmap and copied at the end in one go, because setting the
  // pixels one by one on screen would flicker.
  HDC m = CreateCompatibleDC(dc);
  HBITMAP image = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ ancienne = SelectObject(m, image);
  Paint_rect(m);
  const std::int32_t a = std::min(w, h) / 2;
  const std::int32_t largeur = regle != nullptr ? regle->valeur : 12;
  // Radii from a - largeur / 2 up to a - 3 get a colour, the smaller ones white. With a = 25 and a
  // width of 12 the ring covers radii 19 to 22; a width below 6 leaves no coloured radius at all.
  for (std::int32_t i = a - 3; i >= 0; --i)
    for (std::int32_t j = 0; j <= 360; ++j) {
      const double rad = j * std::numbers::pi / 180;
      // The hue is turned by the current angle, and the second argument falls from 1 at the centre
      // towards 0.5 at the rim: 0.56 for i = 22 and a = 25.
      const COLORREF c = i < a - largeur / 2 ? 0xFFFFFF : Get_HLS_RGB(j + angle, 1 - double(i) / a / 2, 1);
      SetPixelV(m, arrondi(std::cos(rad) * i + a), arrondi(a - std::sin(rad) * i), c);
    }
  const double ra = angle * std::numbers::pi / 180;
  HPEN noir = CreatePen(PS_SOLID, 1, 0);
  HGDIOBJ ancien_stylo = SelectObject(m, noir);
  MoveToEx(m, a, a, nullptr);
  LineTo(m, a + arrondi(std::cos(ra) * (a - 3)), a - arrondi(std::sin(ra) * (a - 3)));
  SelectObject(m, ancien_stylo);
  DeleteObject(noir);
  const std::string t = std::to_string(arrondi(angle)) + "°";
  HFONT f = CreateFontA(14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "arial");
  HGDIOBJ avant = SelectObject(m, f);
  SetBkMode(m, TRANSPARENT);
  SIZE s{0, 0};
  GetTextExtentPoint32A(m, t.c_str(), int(t.size()), &s);
  // The label is centred 15 pixels from the middle on the side opposite the needle, so the two do
  // not overlap. At 90 degrees the needle points up and the text sits at (a, a + 15).
  const std::int32_t cx = a - arrondi(std::cos(ra) * 15), cy = a + arrondi(std::sin(ra) * 15);
  TextOutA(m, cx - s.cx / 2, cy - s.cy / 2, t.c_str(), int(t.size()));
  SelectObject(m, avant);
  DeleteObject(f);
  BitBlt(dc, 0, 0, w, h, m, 0, 0, SRCCOPY);
  // A bitmap still selected in a device context cannot be deleted, so the old one goes back first.
  SelectObject(m, ancienne);
  DeleteObject(image);
  DeleteDC(m);
}

void TPosit_un_arc::WMMousemove(TMessage& msg) {
  std::int32_t x = 0, y = 0;
  if (!capture || !Point_du_message(msg, x, y)) return;
  TRect r;
  GetClientRect(hwindow, &r);
  // Same centre as in Sous_Paint, so the needle points at the mouse.
  const std::int32_t m = std::min<std::int32_t>(r.right, r.bottom) / 2;
  angle = angle_degree(m, m, x, y);
  InvalidateRect(hwindow, nullptr, FALSE);
}

// ---- the dialog --------------------------------------------------------------------------

TDial_Placer_un_arc_de_cercle::TDial_Placer_un_arc_de_cercle(TWinbase* owner)
    : Taidedlgwindow_mini(owner, "DIAL_PLACE_ARC", 0) {
  // Positions may be negative, but the half-axes start at 1 so that neither radius can be entered
  // as zero.
  coordonnex = new TNumEdit_plus_moins(this, 100, 5, -32000, 32000, 0);
  coordonney = new TNumEdit_plus_moins(this, 101, 5, -32000, 32000, 0);
  angle_debut = new TNumEdit_plus_moins(this, 200, 3, 0, 360, 0);
  angle_fin = new TNumEdit_plus_moins(this, 201, 3, 0, 360, 0);
  grand_axe = new TNumEdit_plus_moins(this, 300, 5, 1, 10000, 0);
  petit_axe = new TNumEdit_plus_moins(this, 301, 5, 1, 10000, 0);
  colorier = new Tcheckbox(this, 521, 0);
  corde = new Tcheckbox(this, 1000, 0);
  centre = new TPositionnment(this, 161, 0);
  cadran = new TPosit_un_arc(this, 400, 0);
  regle = new TRegle_decalage(this, 410, 0);
  cadran->regle = regle;
  couleur = new Tcolor_arc_de_cercle(this, 520, 0);
  Ecrire_l_etat_du_placement(kCleArc, true);
}

// The global is cleared only if it still designates this dialog; another one may have taken its
// place.
TDial_Placer_un_arc_de_cercle::~TDial_Placer_un_arc_de_cercle() {
  if (my_dialogue_placer_un_arc_de_cercle == this) my_dialogue_placer_un_arc_de_cercle = nullptr;
}

void TDial_Placer_un_arc_de_cercle::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  coordonnex->Set_num_value(rec_arc.x, false, 0);
  coordonney->Set_num_value(rec_arc.y, false, 0);
  angle_debut->Set_num_value(rec_arc.debut, false, 0);
  angle_fin->Set_num_value(rec_arc.arrivee, false, 0);
  grand_axe->Set_num_value(rec_arc.grand_axe, false, 0);
  petit_axe->Set_num_value(rec_arc.petit_axe, false, 0);
  colorier->SetCheck(rec_arc.colorier ? -1 : 0);
  corde->SetCheck(rec_arc.corde ? -1 : 0);
  // This empty command makes WMCOMMAND run once, which shows or hides the colour button according
  // to the restored box.
  Post_Commande(0, 0);
}

void TDial_Placer_un_arc_de_cercle::Lire_les_valeurs() {
  rec_arc.x = Valeur_bornee(coordonnex);
  rec_arc.y = Valeur_bornee(coordonney);
  rec_arc.debut = Valeur_bornee(angle_debut);
  rec_arc.arrivee = Valeur_bornee(angle_fin);
  rec_arc.grand_axe = Valeur_bornee(grand_axe);
  rec_arc.petit_axe = Valeur_bornee(petit_axe);
  rec_arc.colorier = colorier->GetCheck();
  rec_arc.corde = corde->GetCheck();
}

// The values are read before the layer is looked up, so they are kept in rec_arc even when there
// is no layer and the result is false.
bool TDial_Placer_un_arc_de_cercle::Placer_un_arc() {
  Lire_les_valeurs();
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return false;
  const TPoint C{_10mm_to_log_pouce(double(rec_arc.x)), _10mm_to_log_pouce(double(rec_arc.y))};
  const double rx = _10mm_to_log_pouce(double(rec_arc.grand_axe)), ry = _10mm_to_log_pouce(double(rec_arc.petit_axe));
  // The path starts at the centre and the points that follow are offsets from it. The sines are
  // negated because y grows downwards: 0 and 180 degrees with radius r give (r, 0) and (-r, 0).
  const double a1 = rec_arc.debut * std::numbers::pi / 180, a2 = rec_arc.arrivee * std::numbers::pi / 180;
  c->Ds_Start_path(C.x, C.y);
  if (rec_arc.grand_axe == rec_arc.petit_axe) {
    c->Ds_Add_arc(arrondi(rx * std::cos(a1)), arrondi(-rx * std::sin(a1)));
    c->Ds_Add_arc(arrondi(ry * std::cos(a2)), arrondi(-ry * std::sin(a2)));
    c->Ds_Add_name_l_element("arc de cercle");
  } else {
    // The first point carries the two half-axes, the next two the start and the end. The angles
    // are parameters of the ellipse, not directions seen from the centre: with half-axes 200 and
    // 100, 45 degrees gives (141, -71), which is seen at about 27 degrees.
    c->Ds_Add_ellipse(arrondi(rx), arrondi(-ry));
    c->Ds_Add_ellipse(arrondi(rx * std::cos(a1)), arrondi(-ry * std::sin(a1)));
    c->Ds_Add_ellipse(arrondi(rx * std::cos(a2)), arrondi(-ry * std::sin(a2)));
    if (!rec_arc.corde) c->Ds_Add_ligne(0, 0);
    c->Ds_Add_name_l_element("arc d'ellipse");
  }
  if (rec_arc.colorier) {
    c->Ds_Close_path();
    c->Ds_de_cette_couleur_contour(couleur_de_l_arc);
    c->Ds_de_cette_couleur(couleur_de_l_arc);
  }
  // Closing, colours and name must all be set before this call adds the path to the layer.
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Terminer_le_placement(c, "Arc de cercle");
  return true;
}

void TDial_Placer_un_arc_de_cercle::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // The base handler may have ended the window, and the controls below need it.
  if (hwindow == nullptr) return;
  if (HIWORD(msg.WParam) == 0) {
    switch (LOWORD(msg.WParam)) {
      case 8: Placer_un_arc(); break;
      case 401: angle_debut->Set_num_value(arrondi(cadran->angle), false, 0); break;
      case 402: angle_fin->Set_num_value(arrondi(cadran->angle), false, 0); break;
      case 77: PostMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0); return;
      default: break;
    }
  }
  const bool c = colorier->GetCheck();
  Montrer_le_controle(hwindow, 520, c);
  Activer_le_controle(hwindow, 1000, c);
}

void TDial_Placer_un_arc_de_cercle::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the system command itself, so they are masked. The edits
  // must be read now, while their windows still exist.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && hwindow != nullptr) Lire_les_valeurs();
  Fermeture_du_placement(msg.WParam, this, my_dialogue_placer_un_arc_de_cercle, kCmdArc, kCleArc);
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void TDial_Placer_un_arc_de_cercle::WMSet_Painture_Control(TMessage& msg) {
  couleur_de_l_arc = COLORREF(msg.LParam);
  if (couleur->hwindow != nullptr) InvalidateRect(couleur->hwindow, nullptr, FALSE);
}

// Gives the positioning control 161 the two edits it works on; for another id the references stay
// as the caller set them.
void TDial_Placer_un_arc_de_cercle::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 161) {
    x = coordonnex;
    y = coordonney;
  }
}

void Placer_arc_de_cercle() { Basculer_le_placement(my_dialogue_placer_un_arc_de_cercle, kCmdArc); }
