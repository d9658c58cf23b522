/*
 * Runs the options window of the numbering mode and keeps three places in step: the controls, the
 * fields inherited from TDial_Placement_indice, and the "Indice" settings.
 * Push_button_ajouter_des_numeros toggles the mode, building the dialog or closing it, and the
 * drawing window's my_dialogue_placement_indice points to it while it is open. Commands and number
 * changes end in Lire_les_controles, which copies the controls into the fields, while the dial
 * also writes its angle straight into the dialog. The five colours live in globals, loaded by the
 * constructor and stored by wmclose.
 */
#include "dialogs/placement_indice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "dialogs/dialogue_attribut.h"  // Valeur_bornee, Montrer_le_controle
#include "dialogs/placement_commun.h"   // Objet_du_placement
#include "foundation/hls_rvb.h"         // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/uregedit.h"
#include "foundation/utile.h"           // angle_degree
#include "framework/num_edit.h"
#include "framework/wbase.h"          // WMP_PRESSBUTTON
#include "framework/wmain_services.h"  // barre_d_outils_principale
#include "framework/wcontrol.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr const char* kIndice = "Indice";
constexpr std::int32_t kAide = 1127;
// Index i ties together this table, the keys, the defaults and couleurs[i], so all four must keep
// the same order.
constexpr std::int32_t kIdsCouleurs[5] = {108, 109, 111, 112, 113};
constexpr const char* kClesCouleurs[5] = {"Couleur de remplissage de Phong", "Index de phong coloré",
                                          "Couleur du texte des indices", "Couleur flèche direction",
                                          "Couleur Ligne direction"};
// The values are used as COLORREF, with red in the low byte: 0xFF0000 is blue.
constexpr std::uint32_t kDefautsCouleurs[5] = {0xFF0000, 0x00FF00, 0xFFFFFF, 0xFF0000, 0x000000};

// Gives the address of the global, so the same lookup serves to load, show, change and store a
// colour. An id outside the five gives null; the loops over kIdsCouleurs dereference without a
// test because each id there has its case.
std::uint32_t* couleur_du_bouton(std::int32_t id) {
  switch (id) {
    case 108: return &couleur_de_la_bulle;
    case 109: return &couleur_de_la_petite_bulle;
    case 111: return &couleur_du_texte_de_la_bulle;
    case 112: return &couleur_de_la_tete_de_fleche;
    case 113: return &couleur_de_la_ligne_indicative;
    default: return nullptr;
  }
}

// Callback of EnumFontsA: donnees carries the address of the list to fill. It returns 1 even for a
// face it skips, since 0 would stop the enumeration.
int ajouter_une_true_type(const LOGFONTA* lf, const TEXTMETRICA*, DWORD genre, LPARAM donnees) {
  if ((genre & TRUETYPE_FONTTYPE) == 0) return 1;
  auto* noms = reinterpret_cast<std::vector<std::string>*>(donnees);
  if (std::find(noms->begin(), noms->end(), lf->lfFaceName) == noms->end()) noms->emplace_back(lf->lfFaceName);
  return 1;
}

// Signed, because the dial captures the mouse and a drag can go to negative coordinates.
std::int32_t x_du_message(const TMessage& m) { return std::int16_t(LOWORD(m.LParam)); }
std::int32_t y_du_message(const TMessage& m) { return std::int16_t(HIWORD(m.LParam)); }

TDialogue_placement_indice* dialogue_ouvert() {
  return Disque_window_services() != nullptr ? dynamic_cast<TDialogue_placement_indice*>(Disque_window_services()->my_dialogue_placement_indice)
                                  : nullptr;
}

}  // namespace

std::int32_t Orientation_arrondie(double degres, std::int32_t pas) {
  // With a step of 45, 350 degrees gives 7.78, rounded to 8, so 360, which the remainder takes to
  // 0. For -50 the result is -45, which keeps its sign through % and becomes 315.
  std::int32_t o = std::int32_t(pas_round(degres / pas)) * pas;
  o %= 360;
  return o < 0 ? o + 360 : o;
}

COLORREF Tcolor_indice::get_color() {
  const std::uint32_t* c = couleur_du_bouton(identifiant);
  return c != nullptr ? *c : 0;
}

// ---- the orientation dial -----------------------------------------------------------------

void TVisualisation_de_l_orientation::WMMousemove(TMessage& msg) {
  // Only moves between the press and the release turn the arrow; the inherited button handlers set
  // and clear this flag.
  if (!capture || hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  // A whole number of degrees first, then the step: 14.7 degrees are 15,
  // which the ten-degree step takes to 20.
  const double a = pas_round(angle_degree(r.right / 2, r.bottom / 2, x_du_message(msg), y_du_message(msg)));
  // The regular mode comes first, so Ctrl and Shift have no effect there, and Ctrl wins when both
  // keys are down. At 14.7 degrees the regular mode gives 0, while free gives 15 alone or with
  // Ctrl.
  if (!bool_libre_or_not_bool_regulier)
    orientation = Orientation_arrondie(a, 45);
  else if ((msg.WParam & MK_CONTROL) != 0)
    orientation = Orientation_arrondie(a, 5);
  else if ((msg.WParam & MK_SHIFT) != 0)
    orientation = Orientation_arrondie(a, 10);
  else
    orientation = Orientation_arrondie(a, 1);
  // Copied at once into the dialog's own field, so the new angle is there during the drag without
  // waiting for Lire_les_controles.
  if (auto* d = dynamic_cast<TDialogue_placement_indice*>(parent)) d->orientation = orientation;
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TVisualisation_de_l_orientation::Sous_Paint(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  // At least one pixel each way, so that a bitmap can be made even for an empty client area.
  const std::int32_t w = std::max<std::int32_t>(1, r.right), h = std::max<std::int32_t>(1, r.bottom);
  // Everything is drawn in a memory bitmap and copied in one go at the end, which keeps the dial
  // from flickering while it is dragged.
  HDC m = CreateCompatibleDC(dc);
  HBITMAP image = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ ancienne = SelectObject(m, image);
  Rectangle(m, 0, 0, w, h);
  const double cx = w / 2, cy = h / 2;
  // Half the distance from the centre to a corner: an 80 by 60 control gives 50 / 2 = 25 pixels.
  const double R = std::hypot(cx, cy) / 2;
  const double t = orientation * std::numbers::pi / 180;
  double H = 0, L = 0, S = 0;
  // Orange marks the free mode and blue the regular one. Only hue and saturation are used below;
  // the lightness comes from the loop.
  tcolorref_to_hls(bool_libre_or_not_bool_regulier ? RGB(251, 156, 9) : RGB(0, 0, 255), H, L, S);
  // Polar point around the centre. The sine is subtracted because y grows downwards on the screen,
  // so 90 degrees points up and angles grow anticlockwise.
  auto pt = [&](double rayon, double angle) {
    return POINT{LONG(pas_round(cx + rayon * std::cos(angle))), LONG(pas_round(cy - rayon * std::sin(angle)))};
  };
  HGDIOBJ ancien_stylo = SelectObject(m, GetStockObject(NULL_PEN));
  // Shades the arrow with sixteen nested triangles sharing one tip. The widest, half-base 0.16 R
  // and lightness 0.5, must come first; each narrower one covers its middle, up to lightness 0.97
  // at n = 1.
  for (std::int32_t n = 16; n >= 1; --n) {
    HBRUSH b = CreateSolidBrush(Get_HLS_RGB(H, 1 - n / 32.0, S));
    HGDIOBJ avant = SelectObject(m, b);
    const POINT tri[3] = {pt(R, t), pt(n / 100.0 * R, t + std::numbers::pi / 2),
                          pt(n / 100.0 * R, t - std::numbers::pi / 2)};
    Polygon(m, tri, 3);
    // The brush has to leave the device context before it is deleted, as GDI doesn't delete a
    // selected object.
    SelectObject(m, avant);
    DeleteObject(b);
  }
  HPEN blanc = CreatePen(PS_SOLID, 1, 0xFFFFFF);
  SelectObject(m, blanc);
  // The same half-width as the widest triangle above (16 / 100), so the white lines follow its two
  // long sides; the base stays open.
  const POINT sommet = pt(R, t), g = pt(0.16 * R, t + std::numbers::pi / 2), d = pt(0.16 * R, t - std::numbers::pi / 2);
  MoveToEx(m, g.x, g.y, nullptr);
  LineTo(m, sommet.x, sommet.y);
  LineTo(m, d.x, d.y);
  MoveToEx(m, LONG(cx), LONG(cy), nullptr);
  LineTo(m, sommet.x, sommet.y);
  HPEN echelle = CreatePen(PS_SOLID, 1, RGB(249, 117, 96));
  // Selecting the new pen first releases the white one, which can then be deleted.
  SelectObject(m, echelle);
  DeleteObject(blanc);
  // A hollow brush, so that the circles of the regular scale aren't filled.
  HGDIOBJ brosse = SelectObject(m, GetStockObject(NULL_BRUSH));
  if (bool_libre_or_not_bool_regulier) {
    // Free mode: 36 ticks, one every ten degrees, just beyond the arrow's tip.
    for (std::int32_t a = 0; a < 360; a += 10) {
      const POINT p1 = pt(1.08 * R, a * std::numbers::pi / 180), p2 = pt(1.18 * R, a * std::numbers::pi / 180);
      MoveToEx(m, p1.x, p1.y, nullptr);
      LineTo(m, p2.x, p2.y);
    }
  } else {
    // Regular mode: eight small circles at the only angles the arrow can take. Ellipse leaves out
    // the right and bottom edges, so -3 to +4 gives 7 pixels centred on the point.
    for (std::int32_t a = 0; a < 360; a += 45) {
      const POINT p = pt(1.18 * R, a * std::numbers::pi / 180);
      Ellipse(m, p.x - 3, p.y - 3, p.x + 4, p.y + 4);
    }
  }
  SelectObject(m, brosse);
  SelectObject(m, ancien_stylo);
  DeleteObject(echelle);
  const std::string texte = std::to_string(orientation) + "°";
  HFONT f = CreateFontA(14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "arial");
  HGDIOBJ avant = SelectObject(m, f);
  SetBkMode(m, TRANSPARENT);
  TextOutA(m, 5, h - 16, texte.c_str(), int(texte.size()));
  SelectObject(m, avant);
  DeleteObject(f);
  BitBlt(dc, 0, 0, w, h, m, 0, 0, SRCCOPY);
  // The bitmap is taken out of the memory context before both are deleted.
  SelectObject(m, ancienne);
  DeleteObject(image);
  DeleteDC(m);
}

void TShow_Typographie_indice::Sous_Paint(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  auto* d = dynamic_cast<TDialogue_placement_indice*>(parent);
  std::string face = d != nullptr ? d->Typographie_choisie() : "";
  if (face.empty()) return;
  HFONT f = CreateFontA(16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, face.c_str());
  HGDIOBJ avant = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  std::string t = face;
  SIZE s{0, 0};
  // Shortens the name from its end until it fits in the control with its 3-pixel left margin,
  // measuring again after each cut. It stops at one byte, so something is drawn even in a very
  // narrow control.
  while (t.size() > 1) {
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    if (s.cx + 3 <= r.right) break;
    t.pop_back();
    while (t.size() > 1 && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
  }
  TextOutA(dc, 3, 3, t.c_str(), int(t.size()));
  SelectObject(dc, avant);
  DeleteObject(f);
}

// ---- the dialog --------------------------------------------------------------------------

TDialogue_placement_indice::TDialogue_placement_indice(TWinbase* owner)
    : Taidedlgwindow_mini(owner, "DIAL_PLACE_INDEX", kAide) {
  // The second argument of each control is its id in the dialog template, the same number that
  // WMCOMMAND and WMnum_edit_change test.
  visualisation_de_l_orientation = new TVisualisation_de_l_orientation(this, 100, 0);
  check_remplissage = new Tcheckbox(this, 110, 0);
  check_positionnement_libre = new Tcheckbox(this, 101, 0);
  check_positionnement_regulier = new Tcheckbox(this, 102, 0);
  check_batons = new Tcheckbox(this, 104, 0);
  check_ligne = new Tcheckbox(this, 106, 0);
  check_petite_bulle = new Tcheckbox(this, 107, 0);
  edit_numerotation = new TNumEdit_plus_moins(this, 103, 4, 0, 9999, 6426);
  edit_size_phong = new TNumEdit_plus_moins(this, 114, 3, 1, 999, 0);
  edit_size_arrow = new TNumEdit_plus_moins(this, 130, 3, 0, 200, 0);
  liste_typographie_des_bulles = new Tcombobox(this, 105, 0, 0);
  typographie = new TShow_Typographie_indice(this, 120, 0);
  couleurs[0] = new Tcolor_phong_bulle(this, 108, 0);
  couleurs[1] = new Tcolor_petite_bulle(this, 109, 0);
  couleurs[2] = new Tcolor_texte_bulle(this, 111, 0);
  couleurs[3] = new Tcolor_Direction(this, 112, 0);
  couleurs[4] = new TLigne_Direction(this, 113, 0);
  for (int i = 0; i < 5; ++i) {
    *couleur_du_bouton(kIdsCouleurs[i]) =
        std::uint32_t(RegGetPrivateProfileInt(kIndice, kClesCouleurs[i], std::int32_t(kDefautsCouleurs[i])));
  }
  // Must agree with the dial's own starting value, which Lire_les_controles later copies over this
  // one.
  orientation = 225;
}

TDialogue_placement_indice::~TDialogue_placement_indice() {
  // Clears the pointer only if it still designates this object, so destroying an old dialog can't
  // detach a newer one.
  if (Disque_window_services() != nullptr && Disque_window_services()->my_dialogue_placement_indice == this)
    Disque_window_services()->my_dialogue_placement_indice = nullptr;
}

void TDialogue_placement_indice::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  // The number comes from the drawing window, not from the settings, so numbering goes on from one
  // opening to the next.
  if (Disque_window_services() != nullptr) numerotation = Disque_window_services()->int_number_of_button_ajouter;
  edit_numerotation->Set_num_value(numerotation, false, 0);
  edit_numerotation->Enable_Previent_ton_Parent(true);
  edit_size_phong->Set_num_value(RegGetPrivateProfileInt(kIndice, "Dimensionnement des indices", 150), false, 0);
  edit_size_arrow->Set_num_value(RegGetPrivateProfileInt(kIndice, "Dimensionnement des flèches", 120), false, 0);
  auto coche = [](Tcheckbox* c, const char* cle, std::int32_t defaut) {
    // Only a stored 1 checks the box; any other value leaves it clear. The checked state is
    // written as -1.
    c->SetCheck(RegGetPrivateProfileInt(kIndice, cle, defaut) == 1 ? -1 : 0);
  };
  coche(check_remplissage, "Remplissage de Phong", 1);
  coche(check_positionnement_libre, "Indice libre", 0);
  // Despite its wording, the key "Placement libre" belongs to the regular box, 102, here and in
  // WMCOMMAND; the free box uses "Indice libre". With the defaults the dialog opens in regular
  // mode.
  coche(check_positionnement_regulier, "Placement libre", 1);
  coche(check_batons, "Caracteres batons", 0);
  coche(check_ligne, "une ligne indicative", 1);
  coche(check_petite_bulle, "Positionnement de la petite bulle", 0);
  // The dial's mode follows the regular box alone, so this has to come after the boxes are set.
  visualisation_de_l_orientation->bool_libre_or_not_bool_regulier = !check_positionnement_regulier->GetCheck();
  std::vector<std::string> noms;
  HDC dc = GetDC(hwindow);
  // EnumFontsA returns once the callbacks are done, so passing the address of a local vector is
  // enough.
  EnumFontsA(dc, nullptr, &ajouter_une_true_type, reinterpret_cast<LPARAM>(&noms));
  ReleaseDC(hwindow, dc);
  std::sort(noms.begin(), noms.end());
  for (const std::string& n : noms) liste_typographie_des_bulles->AddString(n.c_str());
  liste_typographie_des_bulles->SetSelString("Arial");
  Lire_les_controles();
  Post_Commande(0, 0);
}

std::string TDialogue_placement_indice::Typographie_choisie() {
  // The dial of faces can be asked before its window exists, for instance by a paint; the answer
  // is then empty, as it is when nothing is selected.
  if (liste_typographie_des_bulles == nullptr || liste_typographie_des_bulles->hwindow == nullptr) return "";
  char b[256] = {};
  return liste_typographie_des_bulles->GetSelString(b, sizeof b) < 0 ? "" : std::string(b);
}

void TDialogue_placement_indice::Lire_les_controles() {
  size_phong_edit = Valeur_bornee(edit_size_phong);
  size_arrow_edit = Valeur_bornee(edit_size_arrow);
  check_positionnement_de_la_petite_bulle = check_petite_bulle->GetCheck();
  check_remplissage_de_phong = check_remplissage->GetCheck();
  check_avec_des_caracteres_batons = check_batons->GetCheck();
  check_avec_une_ligne_indicative = check_ligne->GetCheck();
  const std::string face = Typographie_choisie();
  // With no selection the previous face is kept rather than replaced by an empty name.
  if (!face.empty()) typographie_des_bulles = face;
  orientation = visualisation_de_l_orientation->orientation;
}

void TDialogue_placement_indice::Montrer_la_numerotation(std::int32_t n) {
  TDial_Placement_indice::Montrer_la_numerotation(n);
  // The base class is told first; the box follows only once its window exists, since the number
  // can change before or after that.
  if (edit_numerotation != nullptr && edit_numerotation->hwindow != nullptr)
    edit_numerotation->Set_num_value(n, false, 0);
}

void TDialogue_placement_indice::WMnum_edit_change(TMessage& msg) {
  if (std::int32_t(msg.WParam) == 103) {
    numerotation = Valeur_bornee(edit_numerotation);
    // Also handed to the drawing window, from which Setupwindow takes it at the next opening.
    if (Disque_window_services() != nullptr) Disque_window_services()->int_number_of_button_ajouter = numerotation;
  }
  Lire_les_controles();
}

void TDialogue_placement_indice::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // The base class may have closed the window while handling the command; the controls must not be
  // touched then.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  auto ecrire = [](const char* cle, bool oui) { RegWritePrivateProfileInt(kIndice, cle, oui ? 1 : 0); };
  TVisualisation_de_l_orientation* v = visualisation_de_l_orientation;
  // A notification code of 0 is a button click. The face list, 105, is let through with any code,
  // because its selection changes carry a nonzero one.
  if (HIWORD(msg.WParam) == 0 || id == 105) {
    switch (id) {
      case 101:
        // Set explicitly, so a second click on the box can't clear it: boxes 101 and 102 behave as
        // a pair of radio buttons.
        check_positionnement_libre->SetCheck(-1);
        check_positionnement_regulier->SetCheck(0);
        v->bool_libre_or_not_bool_regulier = true;
        ecrire("Indice libre", true);
        ecrire("Placement libre", false);
        break;
      case 102:
        // An angle chosen freely is brought to the nearest step on entering regular mode: 100 / 45
        // = 2.22 gives 2, so 90.
        v->orientation = Orientation_arrondie(v->orientation, 45);
        check_positionnement_regulier->SetCheck(-1);
        check_positionnement_libre->SetCheck(0);
        v->bool_libre_or_not_bool_regulier = false;
        ecrire("Placement libre", true);
        ecrire("Indice libre", false);
        break;
      case 104: ecrire("Caracteres batons", check_batons->GetCheck()); break;
      case 106: ecrire("une ligne indicative", check_ligne->GetCheck()); break;
      case 107: ecrire("Positionnement de la petite bulle", check_petite_bulle->GetCheck()); break;
      case 110: ecrire("Remplissage de Phong", check_remplissage->GetCheck()); break;
      case 105:
        if (typographie->hwindow != nullptr) InvalidateRect(typographie->hwindow, nullptr, FALSE);
        break;
      default: break;
    }
  }
  // From here on the code runs for every command, known to the switch or not, so visibility always
  // follows the boxes. Stick characters hide the face list and its preview, and the dial shows
  // only with the indicator line.
  const bool batons = check_batons->GetCheck();
  Montrer_le_controle(hwindow, 105, !batons);
  Montrer_le_controle(hwindow, 120, !batons);
  Montrer_le_controle(hwindow, 100, check_ligne->GetCheck());
  if (v->hwindow != nullptr) InvalidateRect(v->hwindow, nullptr, FALSE);
  Montrer_le_controle(hwindow, 109, check_petite_bulle->GetCheck());
  // Last, so that the fields receive the angle and boxes as the switch left them.
  Lire_les_controles();
}

void TDialogue_placement_indice::wmclose(TMessage& msg) {
  // The sizes are read from the controls and need the window; the colours are in globals and are
  // stored in either case. Both come before the base class closes the window.
  if (hwindow != nullptr) {
    RegWritePrivateProfileInt(kIndice, "Dimensionnement des indices", Valeur_bornee(edit_size_phong));
    RegWritePrivateProfileInt(kIndice, "Dimensionnement des flèches", Valeur_bornee(edit_size_arrow));
  }
  for (int i = 0; i < 5; ++i)
    RegWritePrivateProfileInt(kIndice, kClesCouleurs[i], std::int32_t(*couleur_du_bouton(kIdsCouleurs[i])));
  Taidedlgwindow_mini::wmclose(msg);
}

void TDialogue_placement_indice::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of a system command itself, hence the mask: 0xF063 still counts
  // as SC_CLOSE.
  const bool fermer = (msg.WParam & 0xFFF0) == SC_CLOSE;
  TServices_de_la_fenetre* w = Disque_window_services();
  // Noted before the pointer is cleared below, because the test after the base call still needs
  // it.
  const bool le_sien = w != nullptr && w->my_dialogue_placement_indice == this;
  if (fermer) {
    // wmclose works on a copy, so msg reaches the base class and the 2041 test unchanged.
    TMessage m = msg;
    wmclose(m);
    if (le_sien) {
      // The mode's tool-bar button comes up with the window.
      if (barre_d_outils_principale != nullptr)
        SendMessageA(barre_d_outils_principale, WMP_PRESSBUTTON, WPARAM(kCmdIndices), 0);
      w->my_dialogue_placement_indice = nullptr;
    }
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
  // Closed by its user: the mode ends too; the drawing window closing it
  // itself says so by 2041.
  if (fermer && le_sien && msg.LParam != 2041 && w->Poignee() != nullptr)
    PostMessageA(w->Poignee(), WM_COMMAND, kCmdIndices, 0);
}

void TDialogue_placement_indice::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  // WParam is the handle of the colour button and LParam its new colour. A null handle is refused
  // because it would match any button that has no window yet.
  for (int i = 0; i < 5; ++i)
    if (couleurs[i]->hwindow == bouton && bouton != nullptr) {
      *couleur_du_bouton(kIdsCouleurs[i]) = std::uint32_t(msg.LParam);
      // The arrow's two colours show on button 112.
      const int montre = kIdsCouleurs[i] == 113 ? 3 : i;
      if (couleurs[montre]->hwindow != nullptr) InvalidateRect(couleurs[montre]->hwindow, nullptr, FALSE);
    }
}

void Push_button_ajouter_des_numeros() {
  TServices_de_la_fenetre* w = Disque_window_services();
  if (w == nullptr) return;
  if (w->Button_Ajouter_some_number != 0) {
    w->Button_Ajouter_some_number = 0;
    if (TDialogue_placement_indice* d = dialogue_ouvert()) {
      // Cleared before the close is sent, so WMSYSCOMMAND finds that the dialog is no longer the
      // current one and doesn't post the mode's command back. After a close by the user the
      // pointer is already null and only the flag changes.
      w->my_dialogue_placement_indice = nullptr;
      if (d->hwindow != nullptr) SendMessageA(d->hwindow, WM_SYSCOMMAND, SC_CLOSE, 2041);
    }
    return;
  }
  w->Button_Ajouter_some_number = -1;
  auto& objet = Objet_du_placement<TDialogue_placement_indice>();
  // The new dialog is built first, then the assignment destroys the previous one, whose destructor
  // may clear the window's pointer; the pointer must therefore be set after this line.
  objet = std::make_unique<TDialogue_placement_indice>(w->Objet_fenetre());
  w->my_dialogue_placement_indice = objet.get();
  objet->Execdialog(w->Poignee(), true);
  // If no window came up, the pointer goes back to null, while the object stays until the next
  // opening.
  if (objet->hwindow == nullptr) w->my_dialogue_placement_indice = nullptr;
}
