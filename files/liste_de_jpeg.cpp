/*
 * Lists image files in a floating window and previews the one under the mouse. WMMousemove finds
 * the row and shows its bitmap if one is known; otherwise it starts a worker thread, whose
 * completion stores the bitmap in the item and replays the mouse position so that the same handler
 * now finds it. Paint_bitmap draws both the screen and the clipboard picture, placing rows by
 * decalage_vertical, which counts rows and not pixels. The global liste_de_jpeg also tells late
 * completions whether their window still exists. Menu commands, a one-second timer and two saved
 * settings act on the same list.
 */
#include "files/liste_de_jpeg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>  // snprintf
#include <cstring>

#include "files/images_a_revoir.h"     // Charger_une_image
#include "files/preview_miniature.h"   // Preview_miniature_window
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/uregedit.h"
#include "foundation/wutil_draw.h"     // text_out_find_next
#include "foundation/wutil_files.h"    // file_existe
#include "foundation/wutil_fonts.h"    // Get_MakeDefaultCalibri, Get_MakeDefaultSymbole
#include "foundation/wutil_gradient.h"  // dessin_bleu
#include "framework/associations.h"    // Ouvrir_avec_de_multiple_programme
#include "framework/occupation.h"      // Marque_occupee: the busy sign while a picture is shown
#include "model/file_names.h"
#include "platform/win/gestures.h"  // GetGestureInfo
#include "platform/gdi/gdi.h"
#include "platform/system/files.h"     // GetDiskFreeSpaceExA
#include "platform/vcl/graphics.h"
#include "platform/vcl/thread.h"
#include "platform/win/clipboard.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/disque_window_ouvrir.h"  // TAjouter_ce_fichier_aux_xfiles
#include "platform/vcl/sysutils.h"  // LowerCase
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

Tliste_de_jpeg* liste_de_jpeg = nullptr;
bool afficher_seulement_les_noms = true;
bool trier_par_nom_de_fichier = true;
bool listage_en_cours = false;

namespace {

// Timer identifier, shared by SetTimer and the KillTimer calls. Menu command 106 has the same
// value but arrives as WM_COMMAND, so the two do not mix.
constexpr UINT_PTR kMinuterie = 106;
// Painting, hit testing in ligne_sous and the height of the copied picture all use this value, so
// a row is found where it was drawn.
constexpr int kHauteurDeLigne = 24;

// "E:\photos\a.jpg" gives "E:\photos", without the final separator; a bare file name gives an
// empty string. Both kinds of slash are accepted.
std::string dossier_de(const std::string& p) {
  const std::string::size_type s = p.find_last_of("\\/");
  return s == std::string::npos ? std::string() : p.substr(0, s);
}
// Measures with the font currently selected in `dc`, so the caller selects the font it will draw
// with first.
SIZE mesure(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  return s;
}
void ecrire(HDC dc, int x, int y, const std::string& t) { TextOutA(dc, x, y, t.c_str(), int(t.size())); }
std::string deux_decimales(double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%.2f", v);
  return t;
}

// One JPEG decoded on its own thread; its completion publishes the bitmap.
class T_thread_lecture_des_jpeg_explorer_une_cle_usb : public TThread {
 public:
  // Runs on the creating thread. The path is copied into chemin_ so that Execute works without
  // reading the item, which may be destroyed while the decoding is still under way.
  T_thread_lecture_des_jpeg_explorer_une_cle_usb(Tliste_de_jpeg& parent, bool forcer, T_Un_nom& item)
      : TThread(true), my_parent(&parent), my_bool_forcer_l_affichage(forcer), my_un_item(&item),
        chemin_(item.un_nom) {
    // Set before the thread starts: hovering or painting the row again then finds the flag and
    // does not launch a second worker.
    item.threaded_begin = true;
    ++parent.fils_en_cours;
    InvalidateRect(parent.hwindow, nullptr, FALSE);
    SetOnTerminate([this](TThread*) { Fin_de_tache(); });
    // The thread object deletes itself once finished, which is why Lire_en_arriere_plan keeps no
    // pointer to it. This and the completion handler are set before Start, while the thread is
    // still suspended.
    SetFreeOnTerminate(true);
    Start();
  }

 protected:
  // Worker thread: uses the object's own members and leaves the list alone. Every early return or
  // failed load leaves image_ null, which the completion treats as "finished without a picture".
  void Execute() override {
    if (!file_existe(chemin_) || file_size(chemin_.c_str()) <= 0) return;
    if (!a_l_extension(chemin_, ".jpg") && !a_l_extension(chemin_, ".jpeg")) return;
    auto b = std::make_unique<TBitmap>();
    if (Charger_une_image(chemin_, *b)) image_ = std::move(b);
  }

 private:
  void Fin_de_tache() {
    // Compares the pointer without following it, because the window may have been destroyed during
    // the decoding. The result is then dropped with the thread object.
    if (liste_de_jpeg != my_parent) return;  // the list went meanwhile
    --my_parent->fils_en_cours;
    // The item may have left the list meanwhile, so its address is looked up first and my_un_item
    // is followed after a match.
    for (const auto& i : my_parent->list_de_jpeg)
      if (i.get() == my_un_item) {
        // Set even when nothing was decoded. A ".png" row, for example, ends with threaded_done
        // true and un_bitmap null, and is not tried again.
        my_un_item->threaded_done = true;
        if (image_ != nullptr) my_un_item->un_bitmap = std::move(image_);
      }
    if (my_bool_forcer_l_affichage) InvalidateRect(my_parent->hwindow, nullptr, FALSE);
    // Replays a mouse move at the present cursor position: if the mouse still rests on the decoded
    // row, WMMousemove now finds the bitmap and shows it without the user moving. If the mouse has
    // gone to another row, that row is handled instead.
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(my_parent->hwindow, &p);
    SendMessageA(my_parent->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  }

  Tliste_de_jpeg* my_parent;
  bool my_bool_forcer_l_affichage;
  T_Un_nom* my_un_item;
  std::string chemin_;
  std::unique_ptr<TBitmap> image_;
};

}  // namespace

Tliste_de_jpeg::Tliste_de_jpeg(TWinbase* owner, const char* titre) : Twindow(owner) {
  liste_de_jpeg = this;
  // A setting counts as on unless it reads exactly "Non"; a missing entry takes the default "Oui".
  auto lire = [](const char* cle) {
    char v[16] = {};
    RegGetPrivateProfileString("Preview", cle, "Oui", v, sizeof v);
    return std::string(v) != "Non";
  };
  // Read before the window is created, so that a first painting already follows the saved choices.
  afficher_seulement_les_noms = lire("Display only Filename");
  trier_par_nom_de_fichier = lire("Sort by Filename");
  create(titre, 100, 100, 420, 600, false, false, nullptr, 0);
  // Getstyle includes WS_VISIBLE, hence the explicit hiding after creation.
  ShowWindow(hwindow, SW_HIDE);
}

Tliste_de_jpeg::~Tliste_de_jpeg() {
  if (timer && hwindow != nullptr) KillTimer(hwindow, kMinuterie);
  // From here on, completions of workers still running see a different pointer and return at once.
  // The test keeps a newer list, if one has registered itself, from being cleared.
  if (liste_de_jpeg == this) liste_de_jpeg = nullptr;
}

DWORD Tliste_de_jpeg::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME; }

// Adds at the end; Trier is what orders the rows. Items are held by pointer, so their addresses
// stay the same when the vector grows or is sorted, and running workers can keep theirs.
void Tliste_de_jpeg::Ajouter(const std::string& chemin) {
  auto n = std::make_unique<T_Un_nom>(chemin);
  list_de_jpeg.push_back(std::move(n));
}

// Compares bytes, so capitals come before small letters: "Z.jpg" precedes "a.jpg". The sort is
// stable: files of the same name in different folders keep their previous relative order.
void Tliste_de_jpeg::Trier() {
  std::stable_sort(list_de_jpeg.begin(), list_de_jpeg.end(), [](const auto& a, const auto& b) {
    return trier_par_nom_de_fichier ? std::strcmp(ExtractFileName(a->un_nom).c_str(), ExtractFileName(b->un_nom).c_str()) < 0
                                    : std::strcmp(a->un_nom.c_str(), b->un_nom.c_str()) < 0;
  });
}

// Exact comparison of full paths, letter case included, by a linear search.
bool Tliste_de_jpeg::Est_une_erreur(const std::string& chemin) const {
  for (const auto& e : liste_des_erreurs)
    if (e->un_nom == chemin) return true;
  return false;
}

// Switches to Mo from 1.024 Mo, not from 1. Thus 524288 bytes give "512.00 Ko", 1050000 bytes
// (1.001 Mo) still give "1025.39 Ko", and 1100000 bytes give "1.05 Mo".
std::string Tliste_de_jpeg::Texte_de_la_taille(double octets) {
  const double mo = octets / 1024.0 / 1024.0;
  return mo < 1.024 ? deux_decimales(mo * 1024.0) + " Ko" : deux_decimales(mo) + " Mo";
}

// threaded_begin is not cleared in this code, so an item gets a single decoding attempt, whether
// or not it succeeds.
void Tliste_de_jpeg::Lire_en_arriere_plan(T_Un_nom& item, bool forcer_l_affichage) {
  if (item.threaded_begin) return;
  new T_thread_lecture_des_jpeg_explorer_une_cle_usb(*this, forcer_l_affichage, item);
}

// Returns false with nothing changed when there is no picture or when this file is already the one
// shown; the latter avoids rebuilding the preview at each mouse move. The preview window is
// created on first need and reused.
bool Tliste_de_jpeg::Afficher_cette_image_a_visualiser(TBitmap* bitmap, T_Un_nom& item) {
  if (bitmap == nullptr || bitmap->Empty() || item.un_nom == fichier_montre) return false;
  const Marque_occupee occupe(kOccupeLecture);
  if (Preview_miniature_window == nullptr)
    Preview_miniature_window = new TPreview_miniature(Disque_window_services() != nullptr ? Disque_window_services()->Objet_fenetre()
                                                                                           : nullptr);
  TPreview_miniature& p = *Preview_miniature_window;
  // The preview receives a bitmap object of its own, since the item keeps ownership of the one
  // passed in.
  p.my_bitmap = std::make_unique<TBitmap>();
  p.my_bitmap->Assign(bitmap);
  p.acol_desplan.reset();
  p.filename = item.un_nom;
  fichier_montre = item.un_nom;
  // Places the preview 20 pixels from the right edge of the screen. On a screen 1920 wide, a 4000
  // x 3000 image becomes 800 x 600 at x = 1100, a 400 x 300 one keeps its size at x = 1500, and a
  // 100 x 80 one is doubled to 200 x 160 at x = 1700. The height of a reduced image is capped at
  // 800.
  const int W = GetSystemMetrics(SM_CXSCREEN), w = bitmap->Width(), h = bitmap->Height();
  if (w > 800 || h > 600) MoveWindow(p.hwindow, W - 820, 32, 800, std::min(800, h * 800 / std::max(1, w)), TRUE);
  else if (w > 300 && h > 200) MoveWindow(p.hwindow, W - w - 20, 32, w, h, TRUE);
  else MoveWindow(p.hwindow, W - 2 * w - 20, 32, 2 * w, 2 * h, TRUE);
  SetWindowTextA(p.hwindow, ("Visualisation : \"" + ExtractFileName(item.un_nom) + "\"").c_str());
  // Shown, and raised below, without activation: the list keeps the keyboard while the mouse runs
  // over its rows.
  ShowWindow(p.hwindow, SW_SHOWNOACTIVATE);
  InvalidateRect(p.hwindow, nullptr, FALSE);
  SetWindowPos(p.hwindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return true;
}

// Draws the rows, then the totals below the last one. The size is passed in because the target may
// be an off-screen picture taller than the window.
void Tliste_de_jpeg::Paint_bitmap(HDC dc, std::int32_t largeur, std::int32_t hauteur) {
  try {
    dessin_bleu(dc, TRect{0, 0, largeur, hauteur}, 1.0, 0xFF0000);
    HFONT f = Get_MakeDefaultCalibri(18, false);
    HGDIOBJ avant = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    // Doubles, so that the sum of many files does not overflow a 32-bit integer. Files in error
    // count neither in the total nor in the largest size, and a negative size adds nothing.
    double total = 0, plus_grand = 0;
    for (const auto& i : list_de_jpeg) {
      if (Est_une_erreur(i->un_nom)) continue;
      total += std::max(0, i->taille_du_fichier);
      plus_grand = std::max<double>(plus_grand, i->taille_du_fichier);
    }
    POINT souris{};
    GetCursorPos(&souris);
    ScreenToClient(hwindow, &souris);
    std::int32_t y = 0;
    for (std::size_t k = 0; k < list_de_jpeg.size(); ++k) {
      T_Un_nom& i = *list_de_jpeg[k];
      // With an offset of -3, row 5 falls at (-3 + 5) * 24 = 48. Computed before the visibility
      // test because the totals start from the y of the last row, even when that row is not drawn.
      y = (decalage_vertical + std::int32_t(k)) * kHauteurDeLigne;
      if (y < -20 || y >= hauteur) continue;
      // Done means decoded: a file its reader left without a picture (not
      // a JPEG) keeps the colour of a begun decoding.
      COLORREF c = i.threaded_done && i.un_bitmap != nullptr ? 630011
                   : i.threaded_begin                      ? 6321657
                   : listage_en_cours                      ? 65280
                                                           : 65535;
      // The tests from here on override the colour chosen above, the last match winning: grey for
      // an error, then the animation's row, then grey again for a file that has disappeared. A
      // file already decoded is exempt from that last test.
      if (Est_une_erreur(i.un_nom)) c = 8421504;
      if (timer && std::size_t(count) == k) c = 16776960;
      if (!file_existe(i.un_nom) && !i.threaded_done) c = 8421504;
      SetTextColor(dc, c);
      std::string texte = afficher_seulement_les_noms ? ExtractFileName(i.un_nom) : i.un_nom;
      SIZE s = mesure(dc, texte);
      if (y >= 0) {
        // The rightmost 68 pixels are reserved for the size. A text too wide for the rest is cut
        // to the first 32 characters of the file name, followed by the folder in smaller type if
        // it fits.
        if (s.cx > largeur - 68) {
          texte = ExtractFileName(i.un_nom).substr(0, 32);
          ecrire(dc, 2, y, texte);
          s = mesure(dc, texte);
          HFONT petite = Get_MakeDefaultCalibri(14, false);
          HGDIOBJ a = SelectObject(dc, petite);
          const std::string d = dossier_de(i.un_nom);
          if (2 + s.cx + 12 + mesure(dc, d).cx < largeur - 68) ecrire(dc, 2 + s.cx + 12, y + 4, d);
          // The former font is put back before the deletion, as GDI objects must not be deleted
          // while selected; the pens and fonts below follow the same order.
          SelectObject(dc, a);
          DeleteObject(petite);
        } else {
          ecrire(dc, 2, y, texte);
        }
        text_out_find_next(dc, 2, y, texte, ":", 13923284);
        text_out_find_next(dc, 2, y, texte, "\\", 16776960);
      }
      // Uses the extent of the text as finally drawn, shortened or not, so the underline and the
      // sensitive area match what is seen.
      const RECT r{2, y, 2 + s.cx, y + s.cy};
      if (souris.x >= r.left && souris.x < r.right && souris.y >= r.top && souris.y < r.bottom) {
        HPEN p = CreatePen(PS_SOLID, 1, 16776960);
        HGDIOBJ a = SelectObject(dc, p);
        MoveToEx(dc, 2, y + s.cy, nullptr);
        LineTo(dc, r.right, y + s.cy);
        SelectObject(dc, a);
        DeleteObject(p);
        // Painting under the mouse also starts the decoding. The worker's constructor invalidates
        // the window, which repaints the row in its new colour; threaded_begin stops this from
        // repeating.
        if (!i.threaded_begin) Lire_en_arriere_plan(i, false);
      }
      if (y >= 0 && s.cx + 74 < largeur) {
        SetTextColor(dc, 65280);
        const std::string t = Texte_de_la_taille(i.taille_du_fichier);
        ecrire(dc, largeur - 68, y, t);
        text_out_find_next(dc, largeur - 68, y, t, "Mo", 13923284);
        text_out_find_next(dc, largeur - 68, y, t, "Ko", 16776960);
        if (plus_grand > 0) {
          // Bar length in proportion to the largest file: 3 Mo against a largest of 6 Mo gives 34
          // pixels of the 68. The largest file fills the column and has a white bar.
          const int l = int(i.taille_du_fichier * 68.0 / plus_grand);
          HPEN p = CreatePen(PS_SOLID, 1, i.taille_du_fichier == plus_grand ? 0xFFFFFF : 6321657);
          HGDIOBJ a = SelectObject(dc, p);
          MoveToEx(dc, largeur - 68, y + 20, nullptr);
          LineTo(dc, largeur - 68 + l, y + 20);
          SelectObject(dc, a);
          DeleteObject(p);
        }
      }
    }
    if (!list_de_jpeg.empty()) {
      SetTextColor(dc, 0xFFFFFF);
      // With ten rows and no offset, the last row is at 216, the coloured line at 240, the count
      // at 252, the average at 276, the total at 300 and the two drive lines at 324 and 348.
      y += kHauteurDeLigne;
      for (int x = 0; x < largeur; ++x) {
        // The hue runs from 0 at the left edge to 360 at the right; the test avoids dividing by
        // zero when the width is 1.
        const COLORREF c = Get_HLS_RGB(largeur > 1 ? double(x) * 360 / (largeur - 1) : 0, 0.75, 1.0);
        SetPixelV(dc, x, y, c);
        SetPixelV(dc, x, y + 1, c);
      }
      y += 12;
      const std::size_t n = list_de_jpeg.size();
      ecrire(dc, 4, y, "Nombre de fichier = " + std::to_string(n));
      y += 24;
      const std::string moyenne =
          "Moyenne = " + deux_decimales(double(std::int64_t(total) / std::int64_t(n)) / 1024 / 1024) + " Mo";
      ecrire(dc, 4, y, moyenne);
      text_out_find_next(dc, 4, y, moyenne, "Mo", 13923284);
      y += 24;
      HFONT symbole = Get_MakeDefaultSymbole(24);
      HGDIOBJ a = SelectObject(dc, symbole);
      ecrire(dc, 4, y - 6, "S");
      SelectObject(dc, a);
      DeleteObject(symbole);
      const std::string somme = "Total = " + deux_decimales(total / 1024 / 1024) + " Mo";
      ecrire(dc, 22, y, somme);
      for (const char* motif : {",", "Mo", "Ko"}) text_out_find_next(dc, 22, y, somme, motif, 13923284);
      // The drive of the last file.
      const std::string& dernier = list_de_jpeg.back()->un_nom;
      // A path without a drive letter, such as a network one, gets no drive lines.
      // "E:\photos\a.jpg" gives the root "E:\".
      if (dernier.size() >= 2 && dernier[1] == ':') {
        const std::string racine = dernier.substr(0, 1) + ":\\";
        ULARGE_INTEGER libre{}, taille{}, tout_libre{};
        // When the call fails, for instance because the key was removed, both drive lines are left
        // out.
        if (GetDiskFreeSpaceExA(racine.c_str(), &libre, &taille, &tout_libre)) {
          auto texte = [](double mo) {
            char t[64];
            // 999 gives "999 Mo", while 30000 gives "29.2969 Go". The switch is at 1000, so values
            // just above it read slightly under one Go.
            if (mo >= 1000) std::snprintf(t, sizeof t, "%.4f Go", mo / 1024);
            else std::snprintf(t, sizeof t, "%.0f Mo", mo);
            return std::string(t);
          };
          auto ligne_du_disque = [&](const std::string& t) {
            y += 24;
            ecrire(dc, 4, y, t);
            text_out_find_next(dc, 4, y, t, "Go", 13923284);
            text_out_find_next(dc, 4, y, t, "Mo", 13923284);
            text_out_find_next(dc, 4, y, t, ",", 65280);
          };
          ligne_du_disque("Disponibilité sur " + racine + " = " + texte(double(libre.QuadPart) / 1024 / 1024));
          ligne_du_disque("Taille de cette clé Usb " + racine + " = " + texte(double(taille.QuadPart) / 1024 / 1024));
        }
      }
    }
    SelectObject(dc, avant);
    DeleteObject(f);
  } catch (...) {
    // The painting stops; what was drawn is shown.
    Signaler_l_echec("Dessin de la liste des images");
  }
}

void Tliste_de_jpeg::Paint(HDC dc, PAINTSTRUCT&) {
  RECT c{};
  GetClientRect(hwindow, &c);
  // Everything is drawn in memory and copied in one go, which avoids flicker. The bitmap is at
  // least 1 x 1 even when the client area is empty.
  TBitmap memoire;
  memoire.SetPixelFormat(pf24bit);
  memoire.SetSize(std::max<LONG>(1, c.right), std::max<LONG>(1, c.bottom));
  Paint_bitmap(memoire.Canvas()->Handle(), c.right, c.bottom);
  BitBlt(dc, 0, 0, c.right, c.bottom, memoire.Canvas()->Handle(), 0, 0, SRCCOPY);
}

// Row index under a client y, or -1 above the rows, below them or exactly on the line between two.
// With no offset, y from 25 to 47 is row 1 and y = 24 is none.
std::int32_t Tliste_de_jpeg::ligne_sous(std::int32_t y) const {
  for (std::size_t k = 0; k < list_de_jpeg.size(); ++k) {
    const std::int32_t haut = (decalage_vertical + std::int32_t(k)) * kHauteurDeLigne;
    if (y > haut && y < haut + kHauteurDeLigne) return std::int32_t(k);
  }
  return -1;
}

void Tliste_de_jpeg::WMMousemove(TMessage& msg) {
  // Takes the focus on hovering so that the arrow, page and Escape keys reach the list without a
  // click.
  SetFocus(hwindow);
  // The cast restores the sign of the 16-bit coordinate, which is negative when the replayed
  // cursor position lies above the window.
  const std::int32_t k = ligne_sous(std::int16_t(HIWORD(msg.LParam)));
  if (k < 0) return;
  T_Un_nom& i = *list_de_jpeg[std::size_t(k)];
  if (i.un_nom == fichier_montre) return;
  bool montre = false;
  if (i.threaded_done && i.un_bitmap != nullptr) {
    Afficher_cette_image_a_visualiser(i.un_bitmap.get(), i);
    return;
  }
  if (!Est_une_erreur(i.un_nom)) {
    // Falls back on a bitmap already known for the same path before decoding the file again.
    for (const auto& c : liste_image)
      if (c->un_nom == i.un_nom && c->un_bitmap != nullptr) {
        montre = Afficher_cette_image_a_visualiser(c->un_bitmap.get(), i);
        break;
      }
  }
  // Nothing to show yet: starts the worker, whose completion sends this message again. If decoding
  // has already been tried, the call does nothing.
  if (!montre && i.un_bitmap == nullptr) Lire_en_arriere_plan(i, true);
}

void Tliste_de_jpeg::WMMOUSEWHEEL(TMessage& msg) {
  // Rows per wheel message: 10 with Control, 24 with Shift, otherwise 1, Control winning if both
  // are held. The amount of wheel movement is ignored and its sign gives the direction.
  const int pas = GetKeyState(VK_CONTROL) < 0 ? 10 : GetKeyState(VK_SHIFT) < 0 ? 24 : 1;
  decalage_vertical += std::int16_t(HIWORD(msg.WParam)) > 0 ? pas : -pas;
  InvalidateRect(hwindow, nullptr, FALSE);
}

void Tliste_de_jpeg::WMGESTURE(TMessage& msg) {
  // Gesture functions do not exist on older Windows, so their presence is tested before
  // GetGestureInfo is called.
  if (!platform::gesture_functions_present()) return;
  GESTUREINFO info{};
  // GetGestureInfo fails unless the structure's size is filled in beforehand.
  info.cbSize = sizeof(GESTUREINFO);
  if (!GetGestureInfo(reinterpret_cast<HGESTUREINFO>(msg.LParam), &info) || info.dwID != GID_PAN) return;
  if ((info.dwFlags & GF_BEGIN) != 0) {
    ptFirst = POINT{info.ptsLocation.x, info.ptsLocation.y};
    return;
  }
  ptSecond = POINT{info.ptsLocation.x, info.ptsLocation.y};
  decalage_vertical = (ptSecond.x - ptFirst.x) / 8;
  Invalidate();
}

void Tliste_de_jpeg::WMKeyDown(TMessage& msg) {
  switch (msg.WParam) {
    case VK_PRIOR: decalage_vertical += 10; break;
    case VK_NEXT: decalage_vertical -= 10; break;
    case VK_HOME: decalage_vertical = 0; break;
    // Places the last row just above the window, at (-n + n - 1) * 24 = -24, so the coloured line
    // falls at 0 and the totals fill the view.
    case VK_END: decalage_vertical = -std::int32_t(list_de_jpeg.size()); break;
    case VK_UP: decalage_vertical += 1; break;
    case VK_DOWN: decalage_vertical -= 1; break;
    case VK_ESCAPE:
      // Goes through the system command so that Escape and the close box share one path, which
      // also stops the animation.
      SendMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
      return;
    default: return;
  }
  InvalidateRect(hwindow, nullptr, FALSE);
}

void Tliste_de_jpeg::WMSYSCOMMAND(TMessage& msg) {
  // Closing hides the window and keeps the list with its decoded bitmaps. The mask removes the
  // four low bits of the command, which Windows uses internally.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (timer) KillTimer(hwindow, kMinuterie);
    timer = false;
    ShowWindow(hwindow, SW_HIDE);
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

void Tliste_de_jpeg::Menu() {
  HMENU m = CreatePopupMenu();
  const bool present = !fichier_montre.empty() && file_existe(fichier_montre);
  // These three commands act on the file last shown in the preview, and are greyed when there is
  // none or when it no longer exists.
  const UINT g = present ? MF_STRING : MF_STRING | MF_GRAYED;
  wutil::Appendmenu(m, g, 230, "Copier");
  wutil::Appendmenu(m, g, 102, "Insérer l'image");
  wutil::Appendmenu(m, g, 101, "Ouvrir l'image...");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 104, "Dans le presse-papier");
  wutil::Appendmenu(m, MF_STRING, 105, "Copier l'image de la fenêtre");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  // A single entry whose number and text depend on the animation: 106 starts it, 107 stops it.
  wutil::Appendmenu(m, MF_STRING, timer ? 107 : 106, timer ? "Stopper l'animation" : "Animer");
  wutil::Appendmenu(m, MF_STRING, 108,
              trier_par_nom_de_fichier ? "Ces fichiers sont triés par nom de fichiers"
                                       : "Ces fichiers sont triés par nom de répertoires");
  wutil::Appendmenu(m, MF_STRING | (afficher_seulement_les_noms ? MF_CHECKED : 0), 109,
              "Afficher seulement les noms de fichier");
  POINT p{};
  GetCursorPos(&p);
  // Without TPM_RETURNCMD the choice comes back as a WM_COMMAND message to this window, handled in
  // WMCOMMAND.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void Tliste_de_jpeg::WMRButtonDown(TMessage&) { Menu(); }
void Tliste_de_jpeg::WMLBUTTONDOWN(TMessage&) { Menu(); }

void Tliste_de_jpeg::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  switch (LOWORD(msg.WParam)) {
    case 230:
      if (Preview_miniature_window != nullptr) SendMessageA(Preview_miniature_window->hwindow, WM_COMMAND, 100, 0);
      break;
    case 102:
      if (Disque_window_services() != nullptr)
        Disque_window_services()->Lecture_d_un_fichier_image_open_image_file(fichier_montre, false, TAjouter_ce_fichier_aux_xfiles);
      break;
    case 101:
      // The picture is required because its width and height are passed along with the file name.
      if (Preview_miniature_window != nullptr && Preview_miniature_window->my_bitmap != nullptr)
        Ouvrir_avec_de_multiple_programme(hwindow, ".jpg", fichier_montre, Preview_miniature_window->my_bitmap->Width(),
                                          Preview_miniature_window->my_bitmap->Height());
      break;
    case 104: {
      std::string t;
      for (const auto& i : list_de_jpeg) t += i->un_nom + "\r\n";
      if (OpenClipboard(hwindow)) {
        EmptyClipboard();
        // One byte more than the text, since CF_TEXT must end with a zero.
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, t.size() + 1);
        if (h != nullptr) {
          std::memcpy(GlobalLock(h), t.c_str(), t.size() + 1);
          GlobalUnlock(h);
          // Once SetClipboardData succeeds the system owns the memory; it is freed here after a
          // failure alone.
          if (SetClipboardData(CF_TEXT, h) == nullptr) GlobalFree(h);
        }
        CloseClipboard();
      }
      break;
    }
    case 105: {
      RECT c{};
      GetClientRect(hwindow, &c);
      TBitmap image;
      image.SetPixelFormat(pf24bit);
      // Tall enough for all the rows, including those scrolled out of view, plus the totals: ten
      // files give 240 + 144 = 384 pixels, the last drive line starting at 348.
      image.SetSize(std::max<LONG>(1, c.right), std::int32_t(list_de_jpeg.size()) * kHauteurDeLigne + 144);
      const std::int32_t avant = decalage_vertical;
      // The offset is set to zero during the drawing so that the picture starts at the first row,
      // then restored for the window.
      decalage_vertical = 0;
      Paint_bitmap(image.Canvas()->Handle(), image.Width(), image.Height());
      decalage_vertical = avant;
      if (OpenClipboard(hwindow)) {
        EmptyClipboard();
        // The clipboard now owns the bitmap handle, so `image` gives it up; otherwise its
        // destructor would delete the picture just copied.
        if (SetClipboardData(CF_BITMAP, image.Handle()) != nullptr) image.ReleaseHandle();
        CloseClipboard();
      }
      break;
    }
    case 106:
      // Starts from the first row; the first image appears after one second, at the first tick.
      count = 0;
      timer = true;
      SetTimer(hwindow, kMinuterie, 1000, nullptr);
      break;
    case 107:
      timer = false;
      KillTimer(hwindow, kMinuterie);
      break;
    case 108:
      trier_par_nom_de_fichier = !trier_par_nom_de_fichier;
      RegWritePrivateProfileString("Preview", "Sort by Filename", trier_par_nom_de_fichier ? "Oui" : "Non");
      // Sorting moves the pointers and not the items, so decodings in progress still find theirs.
      // A running animation goes on from the same position in the new order.
      Trier();
      InvalidateRect(hwindow, nullptr, FALSE);
      break;
    case 109:
      afficher_seulement_les_noms = !afficher_seulement_les_noms;
      RegWritePrivateProfileString("Preview", "Display only Filename", afficher_seulement_les_noms ? "Oui" : "Non");
      InvalidateRect(hwindow, nullptr, FALSE);
      break;
    default:
      break;
  }
}

void Tliste_de_jpeg::WMtimer(TMessage&) {
  if (list_de_jpeg.empty()) return;
  // The list may have become shorter since the last tick, so the index is brought back into range
  // before use.
  count = std::clamp<std::int32_t>(count, 0, std::int32_t(list_de_jpeg.size()) - 1);
  if (Preview_miniature_window == nullptr)
    Preview_miniature_window = new TPreview_miniature(Disque_window_services() != nullptr ? Disque_window_services()->Objet_fenetre()
                                                                                           : nullptr);
  Preview_miniature_window->Show_this_bitmap(list_de_jpeg[std::size_t(count)]->un_nom);
  // Paints the preview at once instead of leaving it until the message queue is empty.
  UpdateWindow(Preview_miniature_window->hwindow);
  InvalidateRect(hwindow, nullptr, FALSE);
  // Returns to the start after the last file: with three files the order is 0, 1, 2, 0. The empty
  // list was excluded above, so the divisor is not zero.
  count = (count + 1) % std::int32_t(list_de_jpeg.size());
}
