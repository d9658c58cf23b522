// The iconised command window: its three lists, painting, hover hints and
// clicks.
#include "panels/fenetre_iconique.h"

#include <algorithm>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "foundation/touches.h"  // touche
#include "foundation/unity.h"    // Premiers_caracteres
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"    // video_inverse, libelles_en_majuscules
#include "foundation/interpolation.h"   // IN_Between_longint_RGB
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"  // dessin_bleu, dessin_cyan
#include "framework/help_pages.h"     // Curseur_du_programme
#include "framework/toolbar.h"         // couleur_de_l_interface
#include "framework/wmain_services.h"  // MainWindow_calque_actif, MainWindow_selection_changer
#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"       // TForme_bloc_de_true_type
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"  // AnsiUpperCase
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/dialbeli.h"             // Cherche_strid
#include "view/services_de_la_fenetre.h"
#include "view/options_palette.h"    // TSmall_Noir_ou_blanc, TSmallLaser

// Set by Creer_la_fenetre_iconique and cleared by the destructor, so a non-null value means that
// the object still exists.
TiconicWindow* window_iconic = nullptr;

namespace {


// The element that decides the mode, the blue labels and the target of Ctrl + click. It is looked
// up afresh at each call and may be null, so callers test it.
TForme* dernier() {
  TCalque* calque = MainWindow_calque_actif();
  return calque != nullptr ? calque->last_selection() : nullptr;
}

// EnumFontsA callback; data is the address of the vector to fill. Returning 1 keeps the
// enumeration going, so a skipped font also returns 1 instead of ending the list early.
int une_police(const LOGFONTA* lf, const TEXTMETRICA*, DWORD type, LPARAM data) {
  if ((type & TRUETYPE_FONTTYPE) == 0) return 1;
  auto& liste = *reinterpret_cast<std::vector<std::string>*>(data);
  const std::string nom = lf->lfFaceName;
  // One entry per family: a face holding a listed name's first word is skipped.
  for (const std::string& deja : liste) {
    // Only the first word of a listed name is compared: once "Arial" is in the list, "Arial Black"
    // contains it and is left out.
    const std::string mot = deja.substr(0, deja.find(' '));
    if (nom.find(mot) != std::string::npos) return 1;
  }
  liste.push_back(nom);
  return 1;
}

// Top colour of the background for the chosen interface colour; Paint fades it to white down the
// window. Values without a case give plain white.
COLORREF fond_du_schema() {
  switch (toolbar::couleur_de_l_interface) {
    case 2:
    case 8: return GetSysColor(COLOR_BTNFACE);
    case 3: return RGB(220, 220, 255);
    case 4: return RGB(255, 220, 255);
    case 5: return RGB(220, 220, 220);
    case 6: return RGB(255, 255, 220);
    case 7: return RGB(220, 255, 220);
    case 9: return RGB(247, 220, 6);
    case 10: return RGB(255, 255, 0);
    default: return RGB(255, 255, 255);
  }
}

}  // namespace

// The lists and the row height are filled before create, because painting and hit-testing read
// them as soon as the window exists.
TiconicWindow::TiconicWindow(TWinbase* owner) : Twindow(owner) {
  liste_icone = {{9701, "Texte", 501},     {9702, "Dessin", 502},    {9703, "Palette", 503},  {9707, "Cotation", 505},
                 {9713, "Hachure", 506},   {9704, "Dégradé", 504},   {9710, "Relief", 507},   {9708, "Ombre", 508},
                 {9347, "Mirroir", 515},   {9712, "Lumière", 509},   {9705, "Gradient", 510}, {9715, "Contour", 511},
                 {9517, "Rayon", 517},     {9732, "Plume", 883},     {9519, "Projection", 518},
                 {9719, "Texture", 512},   {9706, "Calques", 513}};
  // Screens at least 1024 pixels wide get nine more commands, 26 rows instead of 17. At 28 pixels
  // a row that makes 728 pixels of height, against 476 for the short list.
  if (GetSystemMetrics(SM_CXFULLSCREEN) >= 1024) {
    const std::vector<Ticonic_Item> larges = {{9724, "Variables", 519}, {9734, "Tableau", 520}, {9759, "Règles", 32},
                                              {9714, "Objets", 514},    {9714, "Lasers", 10184}, {9714, "Options", 10187},
                                              {9714, "Grilles", 208},   {9714, "Page...", 207},  {9714, "Préfé...", 280}};
    liste_icone.insert(liste_icone.end(), larges.begin(), larges.end());
  }
  liste_images = {{0, "Adoucir...", 900},     {0, "Un reflet", 46},      {0, "Les effets", 41},
                  {0, "Floux Gauss", 40},     {0, "Histogramme...", 42}, {0, "Nb Couleurs", 43},
                  {0, "La palette", 9199},    {0, "Noir et blanc", 9180}, {0, "Niveaux gris", 9179},
                  {0, "Lumière...", 9200},    {0, "Inverser l'image", 9201}, {0, "Un nuage", 9205},
                  {0, "Anamorphose", 9206},   {0, "Sinusoïde", 9207},    {0, "Une sphère", 9208},
                  {0, "Une bulle", 9209},     {9339, "Annuler", 133}};
  // Only a stored 1 gives large rows; a missing entry takes the default 0 and so the 14 pixel
  // rows.
  hauteur_de_ligne = RegGetPrivateProfileInt("Iconised", "Show_in_large_icon", 0) == 1 ? 28 : 14;
  create("Iconised", 0, 0, kLargeurFenetreIconique, 100, false, false, nullptr, -1);
  // The document's modified state changes what the icons show.
  wmain_services.redessiner_la_fenetre_iconique = [this] {
    if (hwindow != nullptr) Redraw(-1);
  };
}

TiconicWindow::~TiconicWindow() {
  if (window_iconic == this) window_iconic = nullptr;
  // The hook captured this object, so it must be emptied here; a later redraw request would
  // otherwise call into a freed window.
  wmain_services.redessiner_la_fenetre_iconique = nullptr;
}

std::string TiconicWindow::GetClassName() { return "Zorid_iconic"; }
DWORD TiconicWindow::Getstyle() { return WS_CHILD; }

void TiconicWindow::Setupwindow() {
  Twindow::Setupwindow();
  // Emptied first so that running the setup again does not add to an old list. With a null family
  // name EnumFontsA reports one font per family, and the callback then filters those.
  liste_police.clear();
  HDC dc = GetDC(hwindow);
  EnumFontsA(dc, nullptr, une_police, LPARAM(&liste_police));
  ReleaseDC(hwindow, dc);
}

// The exact type is compared, so a class derived from the text block or the bitmap shows the
// attribute list. Nothing is cached: painting, hovering and clicking each ask again, and a new
// selection changes the list they work on.
TMode_iconique TiconicWindow::Mode() {
  TForme* e = dernier();
  if (e != nullptr && typeid(*e) == typeid(TForme_bloc_de_true_type)) return TMode_iconique::polices;
  if (e != nullptr && typeid(*e) == typeid(Tforme_TBitMap)) return TMode_iconique::images;
  return TMode_iconique::attributs;
}

bool TiconicWindow::Fonction_couleur_en_bleu(std::int32_t identic, TForme* e) {
  if (e == nullptr) return false;
  switch (identic) {
    case 507: return e->rec_relief.activer != 0;
    case 508: return e->rec_ombre.activer != 0;
    case 515: return e->rec_mirroir.activer != 0;
    case 509: return e->rec_lumiere.activer != 0;
    case 510: return e->rec_gradian.activer != 0;
    case 511: return e->rec_outline.activer != 0;
    case 517: return e->rec_rayon.activer != 0;
    // Either of the two hatchings is enough to turn the label blue.
    case 506: return e->rec_hachure.activer_uno != 0 || e->rec_hachure.activer_dos != 0;
    case 504: return e->degrader.degrader != degra_nul;
    case 505: {
      // Dimension marks exist only on Tforme_dessin and its descendants; other elements answer
      // false through the null cast. A mark at one end suffices.
      auto* d = dynamic_cast<Tforme_dessin*>(e);
      return d != nullptr && (d->cotation.debut != 0 || d->cotation.fin != 0);
    }
    default: return false;
  }
}

// Works on the element's own records and repaints nothing; the caller refreshes the windows when
// the result is true. Command 505 can show blue but has no case here, so Ctrl + click leaves the
// dimension marks alone.
bool TiconicWindow::Commuter_l_attribut(std::int32_t identic, TForme* e) {
  if (e == nullptr) return false;
  // LongBool holds true as -1, so any non-zero value becomes 0 and 0 becomes -1.
  auto inverser = [](LongBool& v) { v = v != 0 ? 0 : -1; };
  switch (identic) {
    // Switching on sets type 1, whichever type the element had before it was switched off.
    case 504: e->degrader.degrader = e->degrader.degrader == degra_nul ? type_degrader(1) : degra_nul; break;
    case 506:
      inverser(e->rec_hachure.activer_uno);
      inverser(e->rec_hachure.activer_dos);
      // The hatching is the one switch here followed by a recalculation of the element, made after
      // both flags have their new values.
      e->calcul();
      break;
    case 507: inverser(e->rec_relief.activer); break;
    case 508: inverser(e->rec_ombre.activer); break;
    case 509: inverser(e->rec_lumiere.activer); break;
    case 510: inverser(e->rec_gradian.activer); break;
    case 511: inverser(e->rec_outline.activer); break;
    case 515: inverser(e->rec_mirroir.activer); break;
    case 517: inverser(e->rec_rayon.activer); break;
    default: return false;
  }
  return true;
}

std::int32_t TiconicWindow::Nombre_de_lignes(TMode_iconique mode) const {
  switch (mode) {
    case TMode_iconique::polices: return std::int32_t(liste_police.size());
    case TMode_iconique::images: return std::int32_t(liste_images.size());
    default: return std::int32_t(liste_icone.size());
  }
}

std::int32_t TiconicWindow::Ligne_sous(std::int32_t y) const {
  const TMode_iconique mode = Mode();
  // Must match the row steps used in Paint, 20 pixels for fonts and hauteur_de_ligne otherwise.
  // With y = 45, a font list gives row 2 and a small icon list gives row 3.
  const std::int32_t h = mode == TMode_iconique::polices ? 20 : hauteur_de_ligne;
  // Tested before the division, since -5 / 14 truncates to 0 and would pass for the first row.
  if (y < 0) return -1;
  const std::int32_t i = y / h;
  return i < Nombre_de_lignes(mode) ? i : -1;
}

// The whole column is drawn into a memory bitmap and copied to the screen in one go, which avoids
// flicker when hovering repaints it. Nothing is drawn while there is no drawing window or active
// layer.
void TiconicWindow::Paint(HDC dc, PAINTSTRUCT&) {
  if (Disque_window_services() == nullptr || MainWindow_calque_actif() == nullptr) return;
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const std::int32_t w = c.right, h = c.bottom;
  if (w <= 0 || h <= 0) return;
  HDC m = CreateCompatibleDC(dc);
  // Made compatible with the window's context and not with m: a fresh memory context holds a
  // one-pixel monochrome bitmap, and a bitmap matched to it would have no colours.
  HBITMAP b = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ ab = SelectObject(m, b);
  const COLORREF fond = fond_du_schema();
  for (std::int32_t y = 0; y < h; ++y) {
    // One pen per line of the fade. It is deselected before being deleted, as GDI objects must not
    // be deleted while selected.
    HPEN p = CreatePen(PS_SOLID, 1, IN_Between_longint_RGB(fond, RGB(255, 255, 255), y, h));
    HGDIOBJ ap = SelectObject(m, p);
    MoveToEx(m, 0, y, nullptr);
    LineTo(m, w, y);
    SelectObject(m, ap);
    DeleteObject(p);
  }
  SetBkMode(m, TRANSPARENT);
  const TMode_iconique mode = Mode();
  if (mode == TMode_iconique::polices) {
    for (std::size_t i = 0; i < liste_police.size(); ++i) {
      LOGFONTA lf{};
      lf.lfHeight = 18;
      std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", liste_police[i].c_str());
      HFONT f = CreateFontIndirectA(&lf);
      HGDIOBJ af = SelectObject(m, f);
      std::string nom = liste_police[i];
      SIZE s{0, 0};
      GetTextExtentPoint32A(m, nom.c_str(), int(nom.size()), &s);
      // Cuts the name from the end until it fits; in a window 104 pixels wide it must measure less
      // than 98. The test for an empty name ends the loop in a very narrow window.
      while (!nom.empty() && s.cx >= w - 6) {
        nom.pop_back();
        GetTextExtentPoint32A(m, nom.c_str(), int(nom.size()), &s);
      }
      const std::int32_t y = 20 * std::int32_t(i);
      SetTextColor(m, std::int32_t(i) == survol ? RGB(255, 0, 0) : RGB(0, 0, 0));
      // Rows too close to the bottom are not written, so a long font list is simply cut at the
      // window's edge.
      if (y + s.cy < h - 6) TextOutA(m, 5, y, nom.c_str(), int(nom.size()));
      SelectObject(m, af);
      DeleteObject(f);
    }
  } else {
    const auto& liste = mode == TMode_iconique::images ? liste_images : liste_icone;
    TForme* e = dernier();
    HFONT f = Get_Make_Arial_Narrow(16);
    HGDIOBJ af = SelectObject(m, f);
    for (std::size_t i = 0; i < liste.size(); ++i) {
      const Ticonic_Item& it = liste[i];
      // The attribute test belongs to the attribute list alone; image commands never turn blue
      // this way.
      const bool bleu = mode == TMode_iconique::attributs && Fonction_couleur_en_bleu(it.identic, e);
      const bool dessus = std::int32_t(i) == survol;
      const std::int32_t haut = std::int32_t(i) * hauteur_de_ligne;
      const bool petite_ligne = hauteur_de_ligne != 28;
      // Small rows only: a blue band under an icon row, a cyan one otherwise.
      if (dessus && petite_ligne) {
        const TRect r{0, haut, w, haut + hauteur_de_ligne};
        if (it.iconic != 0)
          dessin_bleu(m, r, 1.0, RGB(0, 0, 255));
        else
          dessin_cyan(m, r, 1.0);
      }
      // The first true condition wins: attribute blue, then yellow over the blue band of a small
      // icon row, then red for other hovered rows, then black.
      SetTextColor(m, bleu                                       ? RGB(0, 0, 255)
                      : dessus && petite_ligne && it.iconic != 0 ? RGB(255, 255, 0)
                      : dessus                                   ? RGB(255, 0, 0)
                                                                 : RGB(0, 0, 0));
      std::string l = it.libeller;
      // The smaller font belongs to this row only; it stays null when the label fits, and the end
      // of the loop body frees it otherwise.
      HFONT reduite = nullptr;
      if (libelles_en_majuscules) {
        l = AnsiUpperCase(l);  // accented letters too
        // A label in capitals too wide for the window takes a smaller Arial Narrow.
        if (petite_ligne && it.iconic != 0)
          for (std::int32_t taille : {14, 12}) {
            SIZE s{0, 0};
            GetTextExtentPoint32A(m, l.c_str(), int(l.size()), &s);
            // The label is measured in the font now selected, 16 first and then 14. In a 104 pixel
            // window it may take 76 pixels; if 14 is still too wide, 12 is used without another
            // measure.
            if (s.cx <= w - 28) break;
            HFONT plus_petite = Get_Make_Arial_Narrow(taille);
            // The new font is selected before the previous reduced one is deleted, so the deleted
            // font is never the selected one.
            SelectObject(m, plus_petite);
            if (reduite != nullptr) DeleteObject(reduite);
            reduite = plus_petite;
          }
      }
      if (it.iconic != 0)
        if (HBITMAP ic = LoadBitmapA(nullptr, MAKEINTRESOURCEA(it.iconic))) {
          HDC mi = CreateCompatibleDC(m);
          HGDIOBJ a = SelectObject(mi, ic);
          // In large rows the hovered icon moves 2 pixels right and down; small rows keep it in
          // place, since their band already marks the row.
          BitBlt(m, dessus && hauteur_de_ligne == 28 ? 4 : 2, haut + (dessus && hauteur_de_ligne == 28 ? 2 : 0), 16, 16,
                 mi, 0, 0, SRCCOPY);
          SelectObject(mi, a);
          DeleteDC(mi);
          DeleteObject(ic);
        }
      if (hauteur_de_ligne == 28) {
        // Large rows: the first letter as tall as the row, the rest small below.
        if (!l.empty()) {
          HFONT grande = Get_Make_Arial(28);
          HGDIOBJ ag = SelectObject(m, grande);
          // The labels are UTF-8: an accented initial is more than one byte.
          const std::string initiale = Premiers_caracteres(l, 1);
          TextOutA(m, 36, haut, initiale.c_str(), int(initiale.size()));
          HFONT petite = Get_Make_Arial(12);
          SelectObject(m, petite);
          TextOutA(m, it.iconic != 0 ? 48 : 2, haut + 20, l.c_str() + initiale.size(), int(l.size() - initiale.size()));
          SelectObject(m, ag);
          DeleteObject(grande);
          DeleteObject(petite);
        }
      } else {
        TextOutA(m, it.iconic != 0 ? (libelles_en_majuscules ? 24 : 18) : 2, haut - 1, l.c_str(), int(l.size()));
      }
      if (reduite != nullptr) {
        // The common font goes back in before the reduced one is deleted, and the next row starts
        // from size 16 again.
        SelectObject(m, f);
        DeleteObject(reduite);
      }
    }
    SelectObject(m, af);
    DeleteObject(f);
    if (mode == TMode_iconique::attributs) {
      MoveToEx(m, 0, h - 1, nullptr);
      LineTo(m, w, h - 1);
    }
  }
  BitBlt(dc, 0, 0, w, h, m, 0, 0, SRCCOPY);
  if (video_inverse) {
    // R2_NOT ignores the pen and brush colours and inverts what is on the screen, so this must
    // follow the copy of the finished bitmap. The old mode is restored because the context belongs
    // to the caller.
    const int ancien = SetROP2(dc, R2_NOT);
    Rectangle(dc, 0, 0, w, h);
    SetROP2(dc, ancien);
  }
  SelectObject(m, ab);
  DeleteObject(b);
  DeleteDC(m);
}

void TiconicWindow::WMMousemove(TMessage& msg) {
  if (Disque_window_services() != nullptr && Disque_window_services()->Aide()) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  // The cast keeps the sign: a position above the window arrives as a large unsigned word, and
  // only a negative y makes Ligne_sous answer -1.
  const std::int32_t y = std::int16_t(HIWORD(msg.LParam));
  const std::int32_t ligne = Ligne_sous(y);
  // Repaints only when the pointer changes row; moves within one row cost no drawing.
  if (ligne != survol) {
    survol = ligne;
    InvalidateRect(hwindow, nullptr, FALSE);
  }
  const TMode_iconique mode = Mode();
  if (ligne < 0 || mode == TMode_iconique::polices || Disque_window_services() == nullptr) return;
  const auto& liste = mode == TMode_iconique::images ? liste_images : liste_icone;
  std::int32_t genre = 0;
  std::string texte;
  // An identifier of 0 means that no hint was found for the command, and then nothing is posted to
  // the drawing window.
  if (const std::int32_t id = Cherche_strid(liste[std::size_t(ligne)].identic, genre, texte); id != 0)
    PostMessageA(Disque_window_services()->Poignee(), WMP_STATUS_TOOLS, WPARAM(id), 0);
}

void TiconicWindow::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_services() == nullptr) return;
  const std::int32_t ligne = Ligne_sous(std::int16_t(HIWORD(msg.LParam)));
  if (ligne < 0) return;
  const TMode_iconique mode = Mode();
  HWND dessin = Disque_window_services()->Poignee();
  if (mode == TMode_iconique::polices) {
    // The row number travels, not the font name, so the receiver has to read it against the order
    // of liste_police.
    PostMessageA(dessin, WMP_ATTRIBUTION_TYPOGRAPHIQUE, WPARAM(ligne), 0);
    return;
  }
  if (mode == TMode_iconique::images) {
    PostMessageA(dessin, WM_COMMAND, WPARAM(liste_images[std::size_t(ligne)].identic), 0);
    return;
  }
  const std::int32_t id = liste_icone[std::size_t(ligne)].identic;
  TForme* e = dernier();
  if (touche(VK_CONTROL)) {
    // Without an element, or for a command without a switch, the click ends here and the command
    // itself is not run.
    if (e == nullptr || !Commuter_l_attribut(id, e)) return;
    InvalidateRect(hwindow, nullptr, FALSE);
    Disque_window_services()->Invalidate();
    MainWindow_selection_changer();
    return;
  }
  // Sent and not posted, so the command has been handled before the small window's menu is opened
  // below.
  SendMessageA(dessin, WM_COMMAND, WPARAM(id), 0);
  // The drawing window's 10184 is the laser menu itself: opened again here
  // it would show twice.
  if (id == 10187) Menu_de_la_petite_fenetre(id);
}

void TiconicWindow::Menu_de_la_petite_fenetre(std::int32_t identic) {
  // One small window of each kind, kept (it must outlive its menu, whose
  // choice comes back to it as a command).
  HWND& petite = identic == 10187 ? petit_noir_ou_blanc_ : petit_laser_;
  // A remembered handle may belong to a window destroyed since, so it is checked and the window
  // made again if needed. petite is a reference, so the new handle is stored in the member for the
  // next call.
  if (petite == nullptr || !IsWindow(petite)) {
    TWinbase* w = identic == 10187 ? static_cast<TWinbase*>(new TSmall_Noir_ou_blanc(this))  // freed with its window
                                   : static_cast<TWinbase*>(new TSmallLaser(this));
    petite = w->hwindow;
  }
  if (petite == nullptr) return;
  // A right press and release are sent to the small window as if the user had clicked there, which
  // opens its own menu.
  SendMessageA(petite, WM_RBUTTONDOWN, MK_RBUTTON, 0);
  SendMessageA(petite, WM_RBUTTONUP, 0, 0);
}

void TiconicWindow::WMRButtonDown(TMessage&) {
  if (GetSystemMetrics(SM_CXFULLSCREEN) <= 1024) return;
  hauteur_de_ligne = hauteur_de_ligne == 28 ? 14 : 28;
  // Stored at once; the constructor reads this entry, so the next window opens with the same row
  // height.
  RegWritePrivateProfileString("Iconised", "Show_in_large_icon", hauteur_de_ligne == 28 ? "1" : "0");
  InvalidateRect(hwindow, nullptr, FALSE);
}

TiconicWindow* Creer_la_fenetre_iconique(TWinbase* cadre, bool toujours) {
  // One window at most: a second call returns the existing one, whatever the setting says.
  if (window_iconic != nullptr) return window_iconic;
  if (cadre == nullptr || (!toujours && RegGetPrivateProfileInt("Iconised", "Afficher", 0) != 1)) return nullptr;
  window_iconic = new TiconicWindow(cadre);  // freed by the framework with its window
  return window_iconic;
}

void Basculer_la_fenetre_iconique(TWinbase* cadre) {
  const bool montrer = window_iconic == nullptr;
  // Written before the window is made, because Creer_la_fenetre_iconique reads this entry and
  // would return null on the old 0.
  RegWritePrivateProfileString("Iconised", "Afficher", montrer ? "1" : "0");
  if (montrer) {
    Creer_la_fenetre_iconique(cadre);
  } else if (window_iconic->hwindow != nullptr) {
    // The destructor sets window_iconic back to null, which is how the next call knows that it has
    // to show the window.
    DestroyWindow(window_iconic->hwindow);  // frees the object, which forgets itself
  }
  // Laid out after both branches, so the column's space is taken or given back at once.
  wmain_resize();
}
