// The ribbon window: its rules (colours, coordinate texts), creation and
// reading, painting of both looks, the mouse, the options menu and its
// commands, and the frame's side (creation, layout, interface commands).
//
// Index
//   1. rules and strips
//   2. creation, the layout file
//   3. painting
//   4. mouse
//   5. options menu and commands
//   6. the frame's side

#include "panels/winruban.h"

#include <algorithm>
#include <cmath>
#include <cstdio>  // remove
#include <map>

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap: the star button
#include "foundation/hls_rvb.h"          // Get_HLS_RGB
#include "foundation/ligne_courante.h"    // couper_a
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/relation.h"         // log_pouce_to_10mm
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"      // interface_sombre, fenetres_enfants_creees
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"   // Soft_rectangle
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre, Creer_le_menu_principal
#include "framework/help_pages.h"        // Aide_context
#include "framework/input_dialog.h"      // TInputDialog
#include "framework/message_box.h"       // LoadString, MessageBox_PC
#include "framework/status_line.h"       // Unit_status
#include "framework/toolbar.h"           // couleur_de_l_interface
#include "framework/wmain_services.h"    // wmain_resize
#include "model/calque.h"
#include "model/col_plan.h"
#include "panels/panneaux_couleurs.h"     // Mesure_du_texte, Ecrire
#include "panels/winruban_disposition.h"
#include "pictures/paint_seven.h"        // the round option pictures
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"      // to_linux_path
#include "platform/win/menus.h"
#include "platform/win/resources.h"      // LoadBitmapA, register_bitmap_painter
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/disque_window.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Set by both constructors and cleared by the destructor or by Fermer_le_ruban. Creer_le_ruban
// refuses to build a second ribbon while it is set, and null means that there is no ribbon to lay
// out or close.
TWin_ruban* Fenetre_du_ruban = nullptr;
// Bottom of the lowest action cell of the active tab, in client pixels. It stays 0 until a paint
// has placed cells, because the cell rectangles come from the painting code.
std::int32_t Hauteur_du_ruban = 0;
// When true, a tab becomes active only under a held button; when false, passing the mouse over it
// is enough. Souris makes that choice.
bool Activer_les_onglets_avec_un_clic = true;

namespace {

// The literal is cut in two because a hex escape takes every hex digit that follows it: joined,
// the 1 and the 5 would be read as part of \xB0.
constexpr const char* kZizire = "Zizire N\xC2\xB0" "15";
constexpr const char* kControle = "Contr\xC3\xB4le";
constexpr COLORREF kBlanc = RGB(255, 255, 255), kBleu = RGB(0, 0, 255), kSaumon = RGB(249, 117, 96);
constexpr COLORREF kBleuClair = RGB(207, 230, 253);
constexpr std::int32_t kHauteurIntuitive = 76;
constexpr std::int32_t kCommandeEditerImage = 797, kCommandeAccueil = 9145, kCommandeAPropos = 999;
constexpr std::int32_t kCommandeClassique = 50;
constexpr std::int32_t kTitreOnglet = 2227, kPromptOnglet = 2110, kMessageClassique = 8385;

bool bouton_tenu = false;  // a press on the ribbon that hit no action, until release

// Half-open test: left and top belong to the rectangle, right and bottom do not. A rectangle of
// four zeros therefore contains no point, which is how the painting code makes a tab or an action
// impossible to hit.
bool dedans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
// The cast to 16 signed bits matters while the mouse is captured: a pointer one pixel left of the
// window arrives as 0xFFFF and must read -1, not 65535.
std::int32_t x_de(const TMessage& m) { return std::int16_t(m.LParam & 0xFFFF); }
std::int32_t y_de(const TMessage& m) { return std::int16_t((m.LParam >> 16) & 0xFFFF); }

bool intuitive_lue() { return RegGetPrivateProfileInt(kZizire, "Interface Intuitive", 0) == 1; }
bool professeur() { return RegGetPrivateProfileInt(kControle, "Professeur", 0) != 0; }

HWND fenetre_du_dessin() { return Disque_window != nullptr ? Disque_window->hwindow : nullptr; }

// Posting lets the current handler return before the drawing window acts on the command. Without a
// drawing window the command is dropped silently.
void poster(std::int32_t id) {
  if (HWND d = fenetre_du_dessin()) PostMessageA(d, WM_COMMAND, WPARAM(id), 0);
}

std::string texte_de(std::int32_t id) {
  char b[256] = {};
  LoadString(std::uint16_t(id), b, sizeof b);
  return b;
}

// The pixels of a picture strip, read once: 0x00BBGGRR per pixel, row by
// row; empty when the strip cannot be loaded.
struct Tbande {
  std::int32_t largeur = 0, hauteur = 0;
  std::vector<COLORREF> pixels;
  // The top left pixel of the strip serves as the transparent colour for all its pictures, so that
  // pixel must stay background.
  COLORREF cle() const { return pixels.empty() ? 0 : pixels[0]; }
  // There is no bounds check: callers must first have image_presente accept the picture and keep y
  // below hauteur.
  COLORREF at(std::int32_t x, std::int32_t y) const { return pixels[std::size_t(y * largeur + x)]; }
};

// Each strip is read through GDI once and then served from the cache. A strip that fails to load
// is cached too, as an empty one, so it is not tried again at every paint. The returned reference
// stays valid because map nodes do not move and nothing is erased here.
const Tbande& bande(const std::string& nom) {
  static std::map<std::string, Tbande> cache;
  auto it = cache.find(nom);
  if (it != cache.end()) return it->second;
  Tbande b;
  // The painters must be registered before the load, since they supply the strips under these
  // names.
  Enregistrer_les_images_du_ruban();
  if (HBITMAP h = LoadBitmapA(nullptr, nom.c_str())) {
    BITMAP info{};
    GetObjectA(h, sizeof info, &info);
    HDC ecran = GetDC(nullptr);
    HDC m = CreateCompatibleDC(ecran);
    ReleaseDC(nullptr, ecran);
    HGDIOBJ ancien = SelectObject(m, h);
    b.largeur = info.bmWidth;
    b.hauteur = info.bmHeight;
    b.pixels.resize(std::size_t(std::max(0, b.largeur * b.hauteur)));
    for (std::int32_t y = 0; y < b.hauteur; ++y)
      for (std::int32_t x = 0; x < b.largeur; ++x) b.pixels[std::size_t(y * b.largeur + x)] = GetPixel(m, x, y);
    // The bitmap has to leave the memory DC before both are deleted, as GDI does not delete a
    // bitmap that is still selected.
    SelectObject(m, ancien);
    DeleteDC(m);
    DeleteObject(h);
  }
  return cache.emplace(nom, std::move(b)).first->second;
}

// Whether the strip holds the 15-pixel column of picture `identic`.
bool image_presente(const Tbande& b, std::int32_t identic) {
  // Pictures are numbered from 0 and the whole column must fit: a strip 150 pixels wide holds 0 to
  // 9, because (9 + 1) * 15 is 150 while picture 10 would need 165.
  return !b.pixels.empty() && identic >= 0 && (identic + 1) * 15 <= b.largeur;
}

// Copies the picture's pixels that differ from the key, each as a
// `facteur` x `facteur` block at (x, y).
void copier_l_image(HDC dc, const Tbande& b, std::int32_t identic, std::int32_t x, std::int32_t y,
                    std::int32_t facteur, std::int32_t hauteur) {
  if (!image_presente(b, identic)) return;
  const COLORREF cle = b.cle();
  // The smaller of the two heights is used, so a strip shorter than the requested height is not
  // read past its last row.
  for (std::int32_t r = 0; r < std::min(hauteur, b.hauteur); ++r)
    for (std::int32_t c = 0; c < 15; ++c) {
      const COLORREF p = b.at(identic * 15 + c, r);
      if (p == cle) continue;
      for (std::int32_t dy = 0; dy < facteur; ++dy)
        for (std::int32_t dx = 0; dx < facteur; ++dx) SetPixelV(dc, x + facteur * c + dx, y + facteur * r + dy, p);
    }
}

// One font is made on first use and shared by every later paint. Callers may select it but must
// not delete it, unlike the Calibri fonts that the painting methods create and free themselves.
HFONT police_des_actions() {
  static HFONT f = Get_Make_Arial(16);
  return f;
}

void ecrire(HDC dc, std::int32_t x, std::int32_t y, const std::string& t, COLORREF c) {
  SetTextColor(dc, c);
  Ecrire(dc, x, y, t);
}

// LineTo leaves out its end point, so the pixel at x2 is not drawn. Callers that want the last
// column covered pass one more, as the background does with R + 1.
void ligne(HDC dc, std::int32_t x1, std::int32_t y, std::int32_t x2, COLORREF c) {
  HPEN p = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ a = SelectObject(dc, p);
  MoveToEx(dc, x1, y, nullptr);
  LineTo(dc, x2, y);
  SelectObject(dc, a);
  DeleteObject(p);
}

void remplir(HDC dc, const TRect& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
}

std::int32_t arrondi(double x) { return std::int32_t(pas_round(x)); }

}  // namespace

// ---- 1. rules and strips ---------------------------------------------------------------------

COLORREF Couleur_de_fond_du_ruban(std::int32_t indice) {
  // Index 0, index 1 and any unlisted value give white, for which the background gradient of
  // Cache_Paint is flat.
  switch (indice) {
    case 2: case 8: return GetSysColor(COLOR_BTNFACE);
    case 3: return RGB(220, 220, 255);
    case 4: return RGB(255, 220, 255);
    case 5: return RGB(220, 220, 220);
    case 6: return RGB(255, 255, 220);
    case 7: return RGB(220, 255, 220);
    case 9: return RGB(247, 220, 6);
    case 10: return RGB(220, 255, 0);
    default: return kBlanc;
  }
}

std::string Texte_de_coordonnee_du_ruban(std::int32_t twips) {
  // The point stands before the last digit of the whole text, sign
  // included: -1 tenth reads "-.1", not minus one millimetre.
  std::string t = std::to_string(log_pouce_to_10mm(double(twips)));
  if (t.size() > 1) t.insert(t.size() - 1, ".");
  return t;
}

// Hues are spread evenly round the circle: with four tabs, index 1 gets 90 degrees and index 3
// gets 270. Index 2 is always plain blue, whatever the count. The max keeps an empty list from
// dividing by zero.
COLORREF Couleur_d_onglet_intuitif(std::int32_t i, std::int32_t n) {
  if (i == 2) return kBleu;
  return Get_HLS_RGB(double(arrondi(double(i) * 360.0 / double(std::max(1, n)))), 0.5, 1.0);
}

bool Commande_connue_du_ruban(std::int32_t id) { return TDisque_window::Est_une_commande_geree(id); }

void Enregistrer_les_images_du_ruban() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  for (const char* nom : {"RUBAN_PANEL", "RUBAN_PROJECTION", "RUBAN_PLACEMENT", "RUBAN_GUIDE", "RUBAN_EFFET",
                          "RUBAN_ZOOM"})
    platform::register_bitmap_painter(nom, [nom] { return Peindre_la_bande_du_ruban(nom); });
  // The star over a single selected image: a yellow five-point star on the
  // key colour, 48 x 48.
  platform::register_bitmap_painter("STAR_BITMAP", [] {
    HDC ecran = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(ecran);
    HBITMAP b = CreateCompatibleBitmap(ecran, 48, 48);
    ReleaseDC(nullptr, ecran);
    HGDIOBJ ancien = SelectObject(dc, b);
    const TRect tout{0, 0, 48, 48};
    remplir(dc, tout, kBlanc);
    POINT p[10];
    for (int k = 0; k < 10; ++k) {
      // Ten points, 36 degrees apart, alternate between radius 22 for the tips and 9 for the
      // hollows, starting straight up. Point 0 is (24, 3) and point 1, at 126 degrees, is (19,
      // 18). The sine is subtracted because y grows downwards.
      const double a = M_PI / 2 + k * M_PI / 5, r = k % 2 == 0 ? 22 : 9;
      p[k] = POINT{24 + arrondi(r * std::cos(a)), 25 - arrondi(r * std::sin(a))};
    }
    HBRUSH j = CreateSolidBrush(RGB(255, 200, 0));
    HPEN c = CreatePen(PS_SOLID, 1, RGB(200, 120, 0));
    HGDIOBJ ab = SelectObject(dc, j), ap = SelectObject(dc, c);
    Polygon(dc, p, 10);
    SelectObject(dc, ab);
    SelectObject(dc, ap);
    DeleteObject(j);
    DeleteObject(c);
    SelectObject(dc, ancien);
    DeleteDC(dc);
    return b;
  });
}

// ---- 2. creation, the layout file ------------------------------------------------------------

TWin_ruban::TWin_ruban(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  boite.show_gouvernaile = true;
  boite.plutot_rect = true;
  Lecture_du_ruban_a_l_initialisation();
  Create("Winruban");
  Fenetre_du_ruban = this;
  boite.fenetre = hwindow;
  Win_ruban = &boite;
}

// Same set-up with tabs handed in by the caller: the list is moved into the ribbon and no layout
// file is read.
TWin_ruban::TWin_ruban(TWinbase* owner, TListe_des_onglets onglets)
    : TMoving_Paint_Capture(owner), liste_des_onglets(std::move(onglets)) {
  boite.show_gouvernaile = true;
  boite.plutot_rect = true;
  Create("Winruban");
  Fenetre_du_ruban = this;
  boite.fenetre = hwindow;
  Win_ruban = &boite;
}

// Each global is cleared only if it still points here. Fermer_le_ruban clears both before the
// window goes, and a ribbon registered since then must not lose its pointers when this one dies.
TWin_ruban::~TWin_ruban() {
  if (Fenetre_du_ruban == this) Fenetre_du_ruban = nullptr;
  if (Win_ruban == &boite) Win_ruban = nullptr;
}

std::string TWin_ruban::GetClassName() { return "Winruban"; }

DWORD TWin_ruban::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER; }

void TWin_ruban::Lecture_du_ruban_a_l_initialisation() {
  liste_des_onglets.clear();
  // The copy in the data folder is the one written when the program folder
  // could not be: it is the user's latest.
  std::string chemin = Chemin_du_ruban_des_donnees();
  TLecture_du_ruban r = Lire_le_ruban(chemin, liste_des_onglets);
  // Only an absent data copy leads to the program folder. A copy that exists but cannot be read
  // keeps its own path, so the message below names the file that failed.
  if (r == TLecture_du_ruban::absent) {
    chemin = Chemin_du_ruban();
    r = Lire_le_ruban(chemin, liste_des_onglets);
  }
  if (r == TLecture_du_ruban::lu) return;
  // There is no built-in layout: the user makes the tabs with "Insérer un
  // onglet" and "Editer un onglet" of the options button.
  liste_des_onglets.clear();
  Unit_status::Show_a_message(
      (std::string(r == TLecture_du_ruban::absent ? "Le fichier ribbon.dat est absent"
                                                  : "Le fichier ribbon.dat ne peut pas \xC3\xAAtre lu") +
       " : le ruban n'a pas d'onglet (" + chemin + ")")
          .c_str(),
      8000, RGB(0, 0, 0), 0);
}

void TWin_ruban::Enregister_le_ruban() {
  Enregistrer_le_ruban_dans(Chemin_du_ruban(), Chemin_du_ruban_des_donnees());
}

// Tries the program folder first and the data folder second. Returns the path that was written, or
// an empty string after the message box when both fail. The tabs in memory are untouched either
// way.
std::string TWin_ruban::Enregistrer_le_ruban_dans(const std::string& programme, const std::string& donnees) {
  if (Ecrire_le_ruban(programme, liste_des_onglets)) {
    // The data folder's copy would now hide the file just written.
    std::remove(platform::to_linux_path(donnees).c_str());
    Unit_status::Show_a_message(("Onglets enregistr\xC3\xA9s dans " + programme).c_str(), 4200, RGB(0, 0, 0), 0);
    return programme;
  }
  if (Ecrire_le_ruban(donnees, liste_des_onglets)) {
    Unit_status::Show_a_message(("Onglets enregistr\xC3\xA9s dans " + donnees).c_str(), 4200, RGB(0, 0, 0), 0);
    return donnees;
  }
  MessageBox_PC(hwindow,
                ("Les onglets n'ont pas pu \xC3\xAAtre enregistr\xC3\xA9s, ni dans " + programme + " ni dans " +
                 donnees + ".")
                    .c_str(),
                MB_OK | MB_ICONEXCLAMATION);
  return {};
}

// Returns null when no tab is active, which is the case for an empty list and after the active tab
// is deleted; callers must test for it. Should several be marked, the last one wins.
T_Thumb* TWin_ruban::Onglet_actif() {
  T_Thumb* a = nullptr;
  for (auto& t : liste_des_onglets)
    if (t->is_active) a = t.get();
  return a;
}

// Compares addresses, so exactly the given tab ends up active. A null argument leaves none active.
void TWin_ruban::Activer(T_Thumb* actif) {
  for (auto& t : liste_des_onglets) t->is_active = t.get() == actif;
}

T_Une_action* TWin_ruban::Action_sous(std::int32_t x, std::int32_t y) {
  for (auto& t : liste_des_onglets) {
    // Inactive tabs must be skipped: their actions keep the rectangles of the last paint in which
    // they were shown, and would otherwise answer clicks at places where nothing of theirs is
    // drawn.
    if (!t->is_active) continue;
    for (auto& a : t->liste_boutons)
      if (dedans(a->un_rectangle, x, y)) return a.get();
  }
  return nullptr;
}

// Returns the number of actions in the active tab, including those not shown, and puts the lowest
// cell bottom in hauteur. Hidden actions have an empty rectangle and add nothing. In the classic
// look one row gives 39 and two rows give 57.
std::int32_t TWin_ruban::Compter_le_nombre_d_element_maxi(std::int32_t& hauteur) {
  std::int32_t n = 0;
  hauteur = 0;
  for (auto& t : liste_des_onglets) {
    if (!t->is_active) continue;
    n = std::int32_t(t->liste_boutons.size());
    for (auto& a : t->liste_boutons) hauteur = std::max(hauteur, std::int32_t(a->un_rectangle.bottom));
  }
  return n;
}

void TWin_ruban::wmsize(TMessage& msg) {
  TMoving_Paint_Capture::wmsize(msg);
  // The main frame keeps its children hidden until its window opens.
  const HWND cadre = Fenetre_cadre_handle();
  if (!fenetres_enfants_creees && cadre != nullptr && GetParent(hwindow) == cadre) {
    TRect r{0, 0, 0, 0};
    if (hwindow != nullptr) GetClientRect(hwindow, &r);
    // Moving the window to nothing sends another size message into this method. The test on the
    // client size ends that recursion, as the second pass finds zero by zero.
    if (r.right > 0 || r.bottom > 0) MoveWindow(hwindow, 0, 0, 0, 0, FALSE);
    return;
  }
  Compter_le_nombre_d_element_maxi(Hauteur_du_ruban);
}

// ---- 3. painting ---------------------------------------------------------------------------

bool TWin_ruban::Cache_Paint(HDC dc) {
  // The look is read once per paint and kept in the member, so the tab and action routines agree
  // even though the setting can change between paints.
  intuitive_ = intuitive_lue();
  TRect client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  POINT souris{0, 0};
  GetCursorPos(&souris);
  ScreenToClient(hwindow, &souris);
  const std::int32_t R = client.right, B = client.bottom;
  const COLORREF c = interface_sombre ? RGB(0, 0, 0) : Couleur_de_fond_du_ruban(toolbar::couleur_de_l_interface);
  remplir(dc, client, kBlanc);
  // The colour runs from c at the top to white at y = B + 1. With B = 99, a channel of 220 stays
  // 220 on row 0, is 227 on row 20 and reaches 255 on row 100. Dividing by B + 1 also keeps a
  // window of zero height from dividing by zero.
  for (std::int32_t y = 0; y <= B + 1; ++y) {
    auto canal = [&](std::int32_t v) { return std::int32_t(arrondi(v + (255.0 - v) * y / (B + 1))); };
    ligne(dc, 0, y, R + 1, RGB(canal(GetRValue(c)), canal(GetGValue(c)), canal(GetBValue(c))));
  }
  SetBkMode(dc, TRANSPARENT);
  // The order matters: in the classic look the active tab fills the band below the tabs, so the
  // right-hand part and the actions must be painted over it. Peindre_les_actions also sets
  // x_du_libelle_, which places the label drawn next.
  Peindre_les_onglets(dc, client, souris);
  Peindre_la_droite(dc, client);
  Peindre_les_actions(dc, client);
  if (!pc_current_action.empty()) {
    HFONT f = Get_MakeDefaultCalibri(22, false);
    HGDIOBJ a = SelectObject(dc, f);
    SIZE s = Mesure_du_texte(dc, pc_current_action);
    HFONT f16 = nullptr;
    // A label that comes too near the options button is measured again in a smaller font. If even
    // that is too long, the test below leaves it out rather than writing over the button.
    if (x_du_libelle_ + s.cx >= R - 120) {
      f16 = Get_MakeDefaultCalibri(16, false);
      SelectObject(dc, f16);
      s = Mesure_du_texte(dc, pc_current_action);
    }
    if (x_du_libelle_ + s.cx < R - 140)
      ecrire(dc, x_du_libelle_ + 10, 40, pc_current_action, interface_sombre ? kSaumon : kBleu);
    // The first font goes back into the DC before the others are deleted, since a font still
    // selected cannot be freed.
    SelectObject(dc, a);
    DeleteObject(f);
    if (f16 != nullptr) DeleteObject(f16);
  }
  // The classic look's height follows the rows the paint laid out: the
  // frame lays its children out again when it changed.
  std::int32_t h = 0;
  Compter_le_nombre_d_element_maxi(h);
  if (h != Hauteur_du_ruban) {
    // The new height is stored before the message is posted. The paint that follows the new layout
    // then finds equal heights and posts nothing, which ends the exchange between painting and
    // layout. The intuitive look has a fixed height and needs no message.
    Hauteur_du_ruban = h;
    if (!intuitive_lue() && Fenetre_cadre() != nullptr && GetParent(hwindow) == Fenetre_cadre_handle())
      PostMessageA(Fenetre_cadre_handle(), WM_SIZE, 0, 0);
  }
  return true;
}

// Lays out and draws the tabs in one pass. The rectangles it stores are the ones Souris tests, so
// a tab cannot be hit before it has been painted.
void TWin_ruban::Peindre_les_onglets(HDC dc, const TRect& client, POINT souris) {
  const std::int32_t R = client.right, B = client.bottom;
  const std::int32_t n = std::int32_t(liste_des_onglets.size());
  std::int32_t x = 0;
  HFONT f = intuitive_ ? Get_MakeDefaultCalibri(22, false) : Get_Make_Arial_Narrow(20);
  HGDIOBJ ancienne = SelectObject(dc, f);
  for (std::int32_t i = 0; i < n; ++i) {
    T_Thumb& t = *liste_des_onglets[std::size_t(i)];
    // The hover test uses the rectangle left by the previous paint, because this paint's position
    // is not known until the text has been measured.
    const bool survol = dedans(t.son_rectangle, souris.x, souris.y);
    if (survol) remplir(dc, t.son_rectangle, interface_sombre ? RGB(0, 0, 128) : kBleuClair);
    const SIZE s = Mesure_du_texte(dc, t.carac_name);
    if (intuitive_) {
      t.son_rectangle = TRect{x, 0, x + s.cx + 20, s.cy + 2};
      // A tab that would come within 80 pixels of the right edge is hidden and x does not advance,
      // so a shorter tab after it may still fit. With R = 800 and x = 650, a text of 60 ends at
      // 730 and is hidden, while one of 40 ends at 710 and is shown.
      if (t.son_rectangle.right < R - 80) {
        const COLORREF couleur = Couleur_d_onglet_intuitif(i, n);
        if (t.is_active)
          Soft_rectangle(dc, t.son_rectangle.left, t.son_rectangle.top, t.son_rectangle.right,
                         t.son_rectangle.bottom, couleur);
        // The exclusive or inverts each colour channel to keep the name readable on its own tab:
        // blue gives yellow text.
        const COLORREF texte = survol && interface_sombre ? kBlanc
                               : t.is_active             ? (couleur ^ 0xFFFFFF)
                                                         : RGB(255, 0, 0);
        ecrire(dc, x + 10, 2, t.carac_name, texte);
        x += s.cx + 20;
      } else {
        t.son_rectangle = TRect{0, 0, 0, 0};
      }
      continue;
    }
    if (!(t.son_rectangle.right + 64 < R)) continue;
    t.son_rectangle = TRect{x, 0, x + s.cx + 20, s.cy + 2};
    if (t.is_active) {
      const TRect& o = t.son_rectangle;
      const double teinte = double(arrondi(double(i) * 360.0 / double(n)));
      for (std::int32_t y = o.top; y <= B - 1; ++y) {
        const double l = 0.75 + 0.25 * double(y - o.top) / double(std::max(1, B - o.top));
        const COLORREF coul = Get_HLS_RGB(teinte, l, 1.0);
        if (y <= o.bottom - 4) {
          // Rounds the shoulders of the tab by an inset that shrinks from 8 pixels towards 0. With
          // a bottom of 26, row 0 is inset by 8, row 13 by 6 and row 22 by 2; from the next row
          // on, the fill takes the full width.
          const std::int32_t e =
              arrondi(8 * std::cos(double(y - o.top) / double(std::max(1, std::int32_t(o.bottom))) * M_PI / 2));
          ligne(dc, o.left + e, y, o.right - e, coul);
        } else {
          // The band's right end curves round the options button. With R = 800, B = 76 and a tab
          // bottom of 26, row 38 stops at 720 and row 75 at 754. While coordinates are shown the
          // end is straight, at the R - 68 where their panel begins.
          const std::int32_t fin =
              boite.show_gouvernaile
                  ? R - 45 -
                        arrondi(std::cos(double(y - o.top) / double(std::max(1, B - o.top)) * M_PI / 2) *
                                double(B - o.bottom))
                  : R - 68;
          ligne(dc, client.left, y, fin, coul);
        }
      }
    }
    // The name is written twice, one pixel apart, so the first pass shows as an edge along the
    // second. Swapping the two calls would put the edge on top of the text.
    ecrire(dc, x + 11, 1, t.carac_name, interface_sombre ? kBleu : kBlanc);
    ecrire(dc, x + 10, 0, t.carac_name,
           interface_sombre ? (t.is_active ? kBlanc : kBleuClair) : kBleu);
    x += s.cx + 20;
  }
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

void TWin_ruban::Peindre_la_droite(HDC dc, const TRect& client) {
  const std::int32_t R = client.right, B = client.bottom;
  // Recomputed at every paint and read by WMLBUTTONDOWN, so a press on the corner does what the
  // picture last drawn there stands for: the star edits the image, the round button opens the
  // options.
  boite.bool_show_bitmap_tool = false;
  if (boite.show_gouvernaile) {
    rectangle_option_ruban = TRect{R - 64, 12, R - 16, 60};
    TForme* seule = nullptr;
    if (Disque_window != nullptr && Disque_window->wmsg.col_dessin != nullptr)
      if (TCalque* c = Disque_window->wmsg.col_dessin->Get_calque_actif();
          c != nullptr && c->count_sel() == 1)
        seule = c->last_selection();
    if (seule != nullptr && dynamic_cast<Tforme_TBitMap*>(seule) != nullptr) {
      boite.bool_show_bitmap_tool = true;
      if (Disque_window->Button_bitmap_function) RoundRect(dc, R - 72, 4, R - 8, 68, 12, 12);
      // The comma expression registers the painters before the load. The star may be needed before
      // any strip has been asked for, when nothing else here has registered them yet.
      if (HBITMAP etoile = (Enregistrer_les_images_du_ruban(), LoadBitmapA(nullptr, "STAR_BITMAP"))) {
        HDC m = CreateCompatibleDC(dc);
        HGDIOBJ a = SelectObject(m, etoile);
        BitBlt(dc, R - 58, 10, 48, 48, m, 0, 0, SRCCOPY);
        SelectObject(m, a);
        DeleteDC(m);
        DeleteObject(etoile);
      }
      return;
    }
    if (bool_option_selected) {
      Rozo_round_ruban_clair(dc, R - 54, 8);
      if (!professeur()) {
        HFONT f = Get_MakeDefaultCalibri(16, false);
        HGDIOBJ a = SelectObject(dc, f);
        ecrire(dc, rectangle_option_ruban.left - 28, rectangle_option_ruban.bottom - 2, "Options du Clic", kBleu);
        SelectObject(dc, a);
        DeleteObject(f);
      }
    } else {
      Rozo_round_ribbon_option(dc, R - 54, 8);
    }
    return;
  }
  remplir(dc, TRect{R - 68, -1, R + 1, B + 1}, interface_sombre ? RGB(0, 0, 0) : kBlanc);
  // This rectangle holds no point of the client area, so the options button cannot be hit while
  // the coordinates stand in its place.
  rectangle_option_ruban = TRect{-1, -1, 0, 0};
  HFONT f = Get_MakeDefaultCalibri(16, false);
  HGDIOBJ a = SelectObject(dc, f);
  const COLORREF couleur = interface_sombre ? kSaumon : kBleu;
  const TRect& r = boite.rect_selection;
  ecrire(dc, R - 64, 2, "x=" + Texte_de_coordonnee_du_ruban(r.left), couleur);
  ecrire(dc, R - 64, 20, "y=" + Texte_de_coordonnee_du_ruban(r.top), couleur);
  if (boite.plutot_rect) {
    ecrire(dc, R - 64, 38, "xx=" + Texte_de_coordonnee_du_ruban(r.right), couleur);
    ecrire(dc, R - 64, 56, "yy=" + Texte_de_coordonnee_du_ruban(r.bottom), couleur);
  } else {
    ecrire(dc, R - 64, 38, "r=" + Texte_de_coordonnee_du_ruban(boite.rayon), couleur);
  }
  SelectObject(dc, a);
  DeleteObject(f);
}

void TWin_ruban::Peindre_les_actions(HDC dc, const TRect& client) {
  const std::int32_t R = client.right;
  HGDIOBJ ancienne = SelectObject(dc, police_des_actions());
  for (auto& t : liste_des_onglets) {
    if (!t->is_active) continue;
    if (intuitive_) {
      std::int32_t j = 0;
      for (auto& a : t->liste_boutons) {
        const Tbande& b = bande(a->un_bitmap);
        // A known command that lacks a picture, or lies too far right, still uses up its 64-pixel
        // slot, whereas an unknown command uses none and the next action moves into its place.
        // With R = 800 the last usable slot is 10, since 64 * 10 is below 680 and 64 * 11 is not.
        if (!Commande_connue_du_ruban(a->un_icone) || !(64 * j < R - 120) || !image_presente(b, a->un_identic)) {
          a->un_rectangle = TRect{0, 0, 0, 0};
          if (Commande_connue_du_ruban(a->un_icone)) ++j;
          continue;
        }
        // Slot 1 spans x 72 to 110 and y 30 to 70. Its 15 x 17 picture, doubled to 30 x 34, starts
        // at (76, 32), which leaves 4 pixels on either side.
        a->un_rectangle = TRect{64 * j + 8, 30, 64 * j + 46, 70};
        HBRUSH br = a->survoller ? CreateSolidBrush(RGB(0, 255, 255)) : nullptr;
        HGDIOBJ ab = SelectObject(dc, br != nullptr ? static_cast<HGDIOBJ>(br) : GetStockObject(NULL_BRUSH));
        RoundRect(dc, a->un_rectangle.left, a->un_rectangle.top, a->un_rectangle.right, a->un_rectangle.bottom, 6,
                  6);
        SelectObject(dc, ab);
        if (br != nullptr) DeleteObject(br);
        copier_l_image(dc, b, a->un_identic, 64 * j + 12, 32, 2, 17);
        // Overwritten by each action drawn, so the label ends up to the right of the last one
        // visible.
        x_du_libelle_ = a->un_rectangle.right + 10;
        ++j;
      }
      continue;
    }
    // Classic look: cells as wide as the widest label, in rows.
    std::int32_t plus_large = 0;
    for (auto& a : t->liste_boutons) plus_large = std::max(plus_large, std::int32_t(Mesure_du_texte(dc, a->un_libeler).cx));
    // The 30 pixels added to the widest label leave room for the picture, which starts 6 pixels
    // into the column, and for the text, which starts at 25.
    const std::int32_t W = plus_large + 10 + 20;
    std::int32_t rang = 0, col = 0;
    for (auto& a : t->liste_boutons) {
      if (!Commande_connue_du_ruban(a->un_icone)) {
        a->un_rectangle = TRect{0, 0, 0, 0};
        continue;
      }
      // The lambda reads col and rang by reference, so calling it again after they change gives
      // the new cell. Rows are 18 pixels apart but 19 high, and columns overlap by one pixel as
      // well, so neighbouring frames share a line: row 0 covers 20 to 39, row 1 covers 38 to 57.
      auto cellule = [&] { return TRect{col * W + 4, rang * 18 + 20, col * W + W + 5, rang * 18 + 39}; };
      TRect r = cellule();
      if (r.right >= R - 80) {
        col = 0;
        ++rang;
        r = cellule();
      }
      // Still too wide at the start of a row means that the ribbon is narrower than one cell, so
      // the action is hidden.
      if (r.right >= R - 80) {
        a->un_rectangle = TRect{0, 0, 0, 0};
        ++col;
        continue;
      }
      a->un_rectangle = r;
      const Tbande& b = bande(a->un_bitmap);
      // A missing strip or picture draws nothing here and the label still follows, so in this look
      // an action without a picture stays usable.
      copier_l_image(dc, b, a->un_identic, col * W + 6, rang * 18 + 20, 1, b.hauteur);
      ecrire(dc, col * W + 26, rang * 18 + 23, a->un_libeler, kBlanc);
      ecrire(dc, col * W + 25, rang * 18 + 22, a->un_libeler, a->survoller ? RGB(0, 0, 128) : kBleu);
      if (a->survoller) {
        HPEN p = CreatePen(PS_SOLID, 1, kBleu);
        HGDIOBJ ap = SelectObject(dc, p);
        HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        SelectObject(dc, ab);
        SelectObject(dc, ap);
        DeleteObject(p);
      }
      ++col;
    }
  }
  SelectObject(dc, ancienne);
}

// ---- 4. mouse ------------------------------------------------------------------------------

void TWin_ruban::Souris(std::int32_t x, std::int32_t y) {
  TRect client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  if (dedans(client, x, y)) SetFocus(hwindow);
  pc_current_action.clear();
  if (Disque_window != nullptr && Disque_window->Aide()) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  // Moving the mouse over the ribbon ends the coordinate display and brings the options button
  // back at the next paint.
  if (!boite.show_gouvernaile) {
    boite.show_gouvernaile = true;
    InvalidateRect(hwindow, nullptr, FALSE);
  }
  const bool option = dedans(rectangle_option_ruban, x, y);
  // Repaints only when the pointer enters or leaves the button, not at every mouse move over it.
  if (option != bool_option_selected) {
    bool_option_selected = option;
    InvalidateRect(hwindow, nullptr, FALSE);
  }
  for (auto& t : liste_des_onglets)
    if (dedans(t->son_rectangle, x, y)) {
      // WMLBUTTONDOWN sets bouton_tenu before calling Souris, which is how a click activates a
      // tab. Sliding along the tabs with the button held activates each one in turn.
      if (bouton_tenu || !Activer_les_onglets_avec_un_clic) Activer(t.get());
      InvalidateRect(hwindow, nullptr, FALSE);
      return;
    }
  for (auto& t : liste_des_onglets)
    if (t->is_active)
      for (auto& a : t->liste_boutons) a->survoller = false;
  if (T_Une_action* a = Action_sous(x, y)) {
    // Only the intuitive look needs the label drawn apart, since its cells show just a picture;
    // the status line gets the text in both looks.
    if (intuitive_lue()) pc_current_action = couper_a(a->un_libeler, 255);
    Unit_status::Show_a_message(a->un_libeler.c_str(), 5000, RGB(0, 0, 0), 0);
    a->survoller = true;
    InvalidateRect(hwindow, nullptr, FALSE);
  }
}

void TWin_ruban::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  Souris(x_de(msg), y_de(msg));
}

void TWin_ruban::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  if (dedans(rectangle_option_ruban, x, y)) {
    if (boite.bool_show_bitmap_tool) {
      poster(kCommandeEditerImage);
      InvalidateRect(hwindow, nullptr, FALSE);
    } else if (professeur()) {
      Aide_context(0);
    } else {
      Menu_des_options();
    }
  } else if (T_Une_action* a = Action_sous(x, y)) {
    poster(a->un_icone);
    // Leaves before SetCapture, so a press on an action neither captures the mouse nor counts as a
    // held button for the tabs.
    return;
  }
  // The capture brings the release to this window even when the pointer has left it; otherwise
  // bouton_tenu could stay true and tabs would go on changing under a mere hover.
  SetCapture(hwindow);
  bouton_tenu = true;
  Souris(x, y);
}

void TWin_ruban::WMLBUTTONUP(TMessage& msg) {
  ReleaseCapture();
  bouton_tenu = false;
  (void)msg;
  // The tab activated by the press may need a different number of rows, so the frame lays its
  // children out again on release.
  wmain_resize();
  wmain_MainWindow_invalidate();
}

// ---- 5. options menu and commands ----------------------------------------------------------

void TWin_ruban::Menu_des_options() {
  const bool onglet = Onglet_actif() != nullptr;
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 100, "Ins\xC3\xA9rer un onglet");
  // Editing, deleting and saving are offered only with an active tab, because the first two
  // commands work on it.
  if (onglet) {
    wutil::Appendmenu(m, MF_STRING, 101, "Editer un onglet");
    wutil::Appendmenu(m, MF_STRING, 102, "Supprimer un onglet");
    wutil::Appendmenu(m, MF_STRING, 103, "Enregistrer les onglets");
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  const bool menu = Disque_window != nullptr && Disque_window->un_menu != nullptr;
  wutil::Appendmenu(m, MF_STRING | (menu ? MF_CHECKED : MF_UNCHECKED), 104, "Afficher quand m\xC3\xAAme le menu");
  wutil::Appendmenu(m, MF_STRING, 105, "Afficher l'interface classique");
  // The literal is split because the c of the next word is a hex digit and would be taken into the
  // escape before it.
  wutil::Appendmenu(m, MF_STRING, 106, "Afficher l'\xC3\xA9" "cran d'accueil");
  if (intuitive_lue())
    wutil::Appendmenu(m, MF_STRING, 107, "Interface minimum");
  else
    wutil::Appendmenu(m, MF_STRING, 108, "Interface Intuitive");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | (Activer_les_onglets_avec_un_clic ? MF_CHECKED : MF_UNCHECKED), 110,
              "Activer les onglets avec un clic");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 109, "Aide...");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 111, "\xC3\x80 Propos...");
  POINT p{0, 0};
  GetCursorPos(&p);
  // The menu is shown at the pointer in screen coordinates, and the choice comes back to this
  // window as a WM_COMMAND handled in WMCOMMAND. The call returns once the menu is closed, so it
  // can be destroyed at once.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

namespace {

// The main menu on the frame and as the drawing window's menu.
void poser_le_menu_principal() {
  HMENU m = Creer_le_menu_principal();
  if (m == nullptr) return;
  if (Disque_window != nullptr) Disque_window->un_menu = m;
  if (HWND c = Fenetre_cadre_handle()) SetMenu(c, m);
}

}  // namespace

void TWin_ruban::WMCOMMAND(TMessage& msg) {
  TMoving_Paint_Capture::WMCOMMAND(msg);
  switch (std::int32_t(msg.WParam & 0xFFFF)) {
    case 100: {
      const std::string titre = texte_de(kTitreOnglet), prompt = texte_de(kPromptOnglet);
      char nom[256] = {};
      TInputDialog d(this, titre.c_str(), prompt.c_str(), nullptr, nom, std::uint16_t(sizeof nom), nullptr, 0, false, false, false);
      if (d.Execdialog(hwindow) == 1 && nom[0] != 0) {
        // The other tabs are switched off first so that the new one is the single active tab. The
        // posted 101 then finds it through Onglet_actif and opens its editor after this handler
        // has finished.
        for (auto& t : liste_des_onglets) t->is_active = false;
        liste_des_onglets.push_back(std::make_unique<T_Thumb>(nom));
        liste_des_onglets.back()->is_active = true;
        PostMessageA(hwindow, WM_COMMAND, 101, 0);
      }
      InvalidateRect(hwindow, nullptr, FALSE);
      return;
    }
    case 101:
      if (T_Thumb* t = Onglet_actif()) {
        T_Dialog_disposition_pictogramme d(this, t, &liste_des_onglets);
        d.Execdialog(hwindow);
        InvalidateRect(hwindow, nullptr, FALSE);
        wmain_resize();
      }
      return;
    case 102:
      if (T_Thumb* t = Onglet_actif()) {
        // Erasing frees the tab, so t must not be used afterwards. No other tab is activated: the
        // options menu then offers only the insertion until the user picks one.
        liste_des_onglets.erase(std::find_if(liste_des_onglets.begin(), liste_des_onglets.end(),
                                             [t](const auto& u) { return u.get() == t; }));
        InvalidateRect(hwindow, nullptr, FALSE);
        wmain_resize();
      }
      return;
    case 103:
      Enregister_le_ruban();
      return;
    case 104:
      if (Disque_window != nullptr && Disque_window->un_menu != nullptr) {
        DestroyMenu(Disque_window->un_menu);
        Disque_window->un_menu = nullptr;
        if (HWND c = Fenetre_cadre_handle()) SetMenu(c, nullptr);
      } else {
        poser_le_menu_principal();
      }
      wmain_resize();
      return;
    case 105:
      Unit_status::Show_a_message(texte_de(kMessageClassique).c_str(), 4200, RGB(0, 0, 0), 0);
      // The classic interface needs the main menu, so it is put back if absent before the ribbon
      // goes.
      if (Disque_window == nullptr || Disque_window->un_menu == nullptr) poser_le_menu_principal();
      // Posted rather than sent: the command closes this ribbon, which must
      // not go while its own handler still runs.
      poster(kCommandeClassique);
      wmain_MainWindow_invalidate();
      wmain_resize();
      return;
    case 106:
      poster(kCommandeAccueil);
      return;
    case 107:
    case 108:
      // Both commands share this code: 108 stores 1 and 107 stores 0. The repaint and the new
      // layout that follow read the setting back, so it has to be written first.
      RegWritePrivateProfileInt(kZizire, "Interface Intuitive", std::int32_t(msg.WParam & 0xFFFF) == 108 ? 1 : 0);
      InvalidateRect(hwindow, nullptr, FALSE);
      wmain_resize();
      return;
    case 109:
      Aide_context(0);
      return;
    case 110:
      Activer_les_onglets_avec_un_clic = !Activer_les_onglets_avec_un_clic;
      return;
    case 111:
      poster(kCommandeAPropos);
      return;
    default:
      return;
  }
}

// ---- 6. the frame's side -------------------------------------------------------------------

std::int32_t Style_d_interface() { return RegGetPrivateProfileInt(kZizire, "Interface tramak ou window", 0); }

// Creates the ribbon only for interface style 2 and only if none exists. The constructor stores
// the new object in Fenetre_du_ruban, so the result need not be kept here.
void Creer_le_ruban(TWinbase* cadre) {
  if (cadre == nullptr || Fenetre_du_ruban != nullptr || Style_d_interface() != 2) return;
  new TWin_ruban(cadre);  // freed with its window
}

void Fermer_le_ruban() {
  TWin_ruban* r = Fenetre_du_ruban;
  if (r == nullptr) return;
  // Both globals are cleared before DestroyWindow, so code that runs while the window is being
  // destroyed does not find a ribbon on its way out. The object must not be touched after that
  // call.
  Fenetre_du_ruban = nullptr;
  if (Win_ruban == &r->boite) Win_ruban = nullptr;
  if (r->hwindow != nullptr) DestroyWindow(r->hwindow);
}

// Places the ribbon at y over the given width and returns the height it takes, or 0 without a
// ribbon, so the caller knows where the space below begins.
std::int32_t Disposer_le_ruban(std::int32_t y, std::int32_t largeur) {
  TWin_ruban* r = Fenetre_du_ruban;
  if (r == nullptr || r->hwindow == nullptr) return 0;
  std::int32_t h = kHauteurIntuitive;
  if (RegGetPrivateProfileInt(kZizire, "Interface Intuitive", 1) != 1) {
    // The height is taken again from the cells of the last paint, with 2 pixels added: two rows
    // end at 57 and give 59. One row ends at 39, which is where the starting value of 41 comes
    // from.
    r->Compter_le_nombre_d_element_maxi(Hauteur_du_ruban);
    // Before its first paint no cell is laid out: one row.
    h = Hauteur_du_ruban > 0 ? Hauteur_du_ruban + 2 : 41;
  }
  MoveWindow(r->hwindow, 0, y, std::max(0, largeur), h, TRUE);
  ShowWindow(r->hwindow, SW_SHOW);
  return h;
}

void Installer_les_commandes_du_ruban() {
  static bool installees = false;
  if (installees) return;
  installees = true;
  struct Tstyle {
    std::int32_t id, style;
  };
  // 9159 the ribbon; 51 "Simples icônes" and 50 the classic interface the
  // ribbon's own menu asks for, 24 "Interface Détaillée": without it.
  static constexpr Tstyle kStyles[] = {{9159, 2}, {51, 0}, {50, 0}, {24, 1}};
  for (const Tstyle& s : kStyles) {
    const std::int32_t style = s.style;
    Commandes_installees().push_back({s.id, s.id, [style](TDisque_window&, std::int32_t) {
                                        // The style must be stored before Creer_le_ruban runs,
                                        // since that function reads it back and creates nothing
                                        // unless it is 2.
                                        RegWritePrivateProfileInt(kZizire, "Interface tramak ou window", style);
                                        if (style == 2)
                                          Creer_le_ruban(Fenetre_cadre());
                                        else
                                          Fermer_le_ruban();
                                        wmain_resize();
                                        wmain_MainWindow_invalidate();
                                      }});
  }
}
