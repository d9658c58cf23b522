// The pattern editor `Twinbitmap`: the selected 32 x 32 pattern enlarged on
// a grid, the thumbnails, the colour field or palette, five tools and the
// current colour.
//
// Index
//   1. files and sampling
//   2. life
//   3. painting
//   4. mouse
//   5. commands

#include <algorithm>  // clamp, max, min
#include <cmath>      // abs
#include <queue>
#include <string>
#include <vector>

#include "bitmap/pixels_rvb.h"          // nouveau_bitmap
#include "bitmap/readtiff.h"            // LoadTiffFromFile
#include "bitmap/targa.h"               // Lire_le_fichier_tga
#include "bitmap/winbitmap.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec, Afficher_un_echec
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_dire_l_echec
#include "foundation/hls_rvb.h"         // Get_HLS_RGB
#include "foundation/kv_ini.h"          // Global_ini_read_boolean
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/touches.h"  // touche
#include "foundation/u_fast_bitmap.h"   // TFastBitmap2
#include "foundation/u_file_select.h"   // the open and save dialogs
#include "foundation/unity.h"           // DLL_TcolorRef_to_text_html
#include "foundation/uregedit.h"        // the settings
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier
#include "foundation/wutil_draw.h"      // Soft_interro
#include "foundation/wutil_files.h"     // get_exe_path, Verif_et_creer_repertoire
#include "platform/system/paths.h"      // to_linux_path
#include "foundation/wutil_gradient.h"  // Soft_rectangle
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/aide_au_contexte.h"  // Aide_du_dessin_au_contexte
#include "framework/help_pages.h"       // Aide_context
#include "framework/lec_color.h"        // Recherche_couleur_plus_proche
#include "framework/status_line.h"      // Unit_status
#include "model/col_plan.h"             // table_couleur_par_defaut
#include "model/tforme_color.h"         // couleur_pinceau_courante
#include "pictures/paint_seven.h"       // Paint_icone_Copier_html
#include "platform/codecs/gifimage.h"   // TGIFImage
#include "platform/codecs/jpeg.h"       // TJPEGImage
#include "platform/codecs/pngimage.h"   // TNGBitmap
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"      // TBitmap
#include "platform/win/clipboard.h"     // IsClipboardFormatAvailable
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr const char* kSection = "Zizire N°15";
constexpr std::int32_t kQuadrillage = 2342;  // the key "Quadrillage" of "Configurer Page"
constexpr std::uint16_t kAideTrame = 1178;
constexpr std::uint16_t kAideCopierLeCode = 506;  // the copy-HTML icon in help mode


// Gives a new 32 x 32 picture filled with white. The fill goes through `f` but lands in `b`:
// `Copy` ties the accessor to the picture's own pixels, so nothing has to be written back before
// `b` is returned. The rest of the editor relies on the same behaviour.
std::unique_ptr<TBitmap> trame_blanche() {
  auto b = pixels_rvb::nouveau_bitmap(32, 32);
  TFastBitmap2 f;
  f.Copy(b.get());
  f.RectangleFilling(0xFFFFFF);
  return b;
}

// The colour under a client point, as 0xBBGGRR with the top byte clear. `zone` is the colour area,
// which `Paint` draws at (G, 120); the two offsets here must stay equal to those of that `BitBlt`,
// or the colour picked is not the colour seen.
COLORREF couleur_de_l_ecran(std::int32_t x, std::int32_t y, HWND fenetre, TBitmap* zone, std::int32_t G) {
  // Over the colour area the colour is the area's own pixel: what the
  // screen shows there.
  if (zone != nullptr && x >= G && x < G + zone->Width() && y >= 120 && y < 120 + zone->Height()) {
    TFastBitmap2 f;
    f.Copy(zone);
    return f.GetPixel(x - G, y - 120);
  }
  // The device context of the whole screen takes screen coordinates, while mouse messages carry
  // client ones.
  POINT p{x, y};
  if (fenetre != nullptr) ClientToScreen(fenetre, &p);
  HDC dc = GetDC(nullptr);
  const COLORREF c = GetPixel(dc, p.x, p.y);
  ReleaseDC(nullptr, dc);
  // A point outside the screen gives CLR_INVALID, which is all ones: masked to 24 bits it would
  // pass for white, so it is turned into black first.
  return c == CLR_INVALID ? 0 : c & 0xFFFFFF;
}

// A pattern's picture written beside its file and renamed over it: a
// failure keeps the file as it was. "" when written, else the words naming
// the file and the reason.
std::string ecrire_la_trame(TBitmap* b, const std::string& f) {
  return Ecrire_par_un_ecrivain_ou_dire_l_echec(f, [&](const std::string& t) { b->SaveToFile(t); });
}

}  // namespace

// ---- 1. files and sampling ---------------------------------------------------------------

std::int32_t Taille_de_la_grille() { return GetSystemMetrics(SM_CXSCREEN) <= 1280 ? 512 : 640; }

// The patterns' files are named in messages: this system's real path.
std::string Dossier_des_trames() { return platform::to_linux_path(get_exe_path() + "Predefinit") + "/"; }

// `j` is the column 0..31 and `i` the row 0..1. Pattern (5, 1) is "bitmap_5_1.bmp", sits in slot 5
// + 32 x 1 = 37 of the array and has the thumbnail index 5 + 20 x 1 = 25: the three numberings
// must not be mixed.
std::string Fichier_de_la_trame(std::int32_t j, std::int32_t i) {
  return Dossier_des_trames() + "bitmap_" + std::to_string(j) + "_" + std::to_string(i) + ".bmp";
}

// Nearest-pixel sampling without smoothing. A source 64 wide with d = 32 gives pattern column 5
// the source column round(64 x 5 / 32) = 10. The target keeps its size and is changed in place; a
// null or empty source or a divisor of zero leaves it untouched.
void Echantillonner_la_trame(TBitmap* source, TBitmap* trame, std::int32_t d) {
  if (source == nullptr || trame == nullptr || source->Empty() || d <= 0) return;
  TFastBitmap2 s, t;
  s.Copy(source);
  t.Copy(trame);
  for (std::int32_t i = 0; i < 32; ++i)
    for (std::int32_t j = 0; j < 32; ++j)
      t.SetPixel(i, j, s.GetPixel(std::int32_t(pas_round(double(s.W) * i / d)), std::int32_t(pas_round(double(s.H) * j / d))));
}

// The command numbers are those tested in `Twinbitmap::WMCOMMAND`, and they stay below 10000,
// where the pictograms' numbers begin. The pictograms are added last as one submenu. The caller
// destroys the menu.
HMENU Construire_le_menu_des_trames(bool grille, bool coller) {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 101, "Ouvrir...");
  wutil::Appendmenu(m, MF_STRING, 121, "Enregistrer l'image");
  wutil::Appendmenu(m, MF_STRING, 230, "Copier");
  if (coller) wutil::Appendmenu(m, MF_STRING, 232, "Coller");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 1200, "Effacer le dessin");
  wutil::Appendmenu(m, MF_STRING | (grille ? MF_CHECKED : 0), 1201, "Quadrillage");
  return Ajouter_le_menu_des_pictogramme(m, false);
}

// Fills the 64 slots, so that after it each one holds a 32 x 32 picture. A missing, unreadable or
// empty file takes one path: the slot gets a white pattern, which is also written to that file at
// once.
void Twinbitmap::Lire_les_bitmaps() {
  bool signale = false;  // one report for the whole folder
  Verif_et_creer_repertoire(Dossier_des_trames().c_str());
  for (std::int32_t i = 0; i < 2; ++i)
    for (std::int32_t j = 0; j < 32; ++j) {
      const std::string f = Fichier_de_la_trame(j, i);
      auto b = std::make_unique<TBitmap>();
      bool lu = false;
      if (file_existe(f)) {
        try {
          b->LoadFromFile(f);
          lu = !b->Empty();
        } catch (...) {
          // The pattern starts white; the unreadable file is named.
          Signaler_l_echec("Lecture de la trame « " + f + " »");
          lu = false;
        }
      }
      if (lu) {
        // The pixel accessors and the bounds checks 0..31 of the tools count on this one format
        // and size, whatever the file held.
        b->SetPixelFormat(pf24bit);
        b->SetSize(32, 32);
      } else {
        b = trame_blanche();
        // A folder that cannot be written: the pattern lives in memory.
        const std::string echec = ecrire_la_trame(b.get(), f);
        if (!echec.empty() && !signale) Afficher_un_echec(echec);
        signale = signale || !echec.empty();
      }
      array_of_bitmap[std::size_t(j + 32 * i)] = std::move(b);
    }
}

// The tools and commands change the patterns in memory only; this is where the changes reach the
// files. Each slot is null afterwards, so a second call writes nothing, and the users of the slots
// test for null.
void Twinbitmap::Store_the_bitmap() {
  bool signale = false;  // one report for the whole folder
  for (std::int32_t i = 0; i < 2; ++i)
    for (std::int32_t j = 0; j < 32; ++j) {
      auto& b = array_of_bitmap[std::size_t(j + 32 * i)];
      if (!b) continue;
      // Kept as it was on disk.
      const std::string echec = ecrire_la_trame(b.get(), Fichier_de_la_trame(j, i));
      if (!echec.empty() && !signale) Afficher_un_echec(echec);
      signale = signale || !echec.empty();
      b.reset();
    }
}

// Callers pass points with y > G_. With G_ = 512, the point (100, 550) gives column 100 / 32 = 3
// and row 38 / 32 = 1, hence index 23. The row is not clamped: below the second row the index
// reaches 40 or more, which `Trame_choisie` answers with null.
std::int32_t Twinbitmap::Trame_sous(std::int32_t x, std::int32_t y) const {
  // The grid's right edge (x = G) belongs to the last thumbnail shown: on a
  // narrow screen columns 16 to 19 are neither shown nor chosen.
  const std::int32_t colonnes = G_ == 512 ? 16 : 20;
  return std::clamp(x / 32, 0, colonnes - 1) + 20 * ((y - G_) / 32);
}

// Turns the thumbnail index, which counts 20 per row, into the array slot, which counts 32 per
// row: index 23 is column 3 of row 1, slot 35. Null means that no pattern is chosen, and the tools
// and commands then do nothing. The picture stays owned by the array.
TBitmap* Twinbitmap::Trame_choisie() const {
  const std::int32_t k = index_sur_le_bitpmap_selected;
  const std::int32_t j = k % 20, i = k / 20;
  if (i < 0 || i > 1) return nullptr;
  return array_of_bitmap[std::size_t(j + 32 * i)].get();
}

// ---- 2. life -------------------------------------------------------------------------------

Twinbitmap* fenetre_des_trames = nullptr;

// One editor exists at a time. When it is already open, `owner` is not used: the editor keeps the
// owner it was first opened for, and that one gets the closing message.
Twinbitmap* Ouvrir_l_editeur_de_trames(TWinbase* owner) {
  if (fenetre_des_trames == nullptr) fenetre_des_trames = new Twinbitmap(owner);
  if (fenetre_des_trames->hwindow != nullptr) {
    ShowWindow(fenetre_des_trames->hwindow, SW_SHOW);
    SetForegroundWindow(fenetre_des_trames->hwindow);
  }
  return fenetre_des_trames;
}

// The grid size, the patterns and the settings are set before `create`, because the window's
// set-up and painting read them. The size passed to `create` is provisional: `Setupwindow`
// computes the real one.
Twinbitmap::Twinbitmap(TWinbase* owner) : Twindow(owner), proprietaire_(owner) {
  G_ = Taille_de_la_grille();
  c_ = G_ / 32;
  Lire_les_bitmaps();
  // The default 8421504 is 0x808080, the same mid grey as the member's initial value.
  couleur_grille = COLORREF(RegGetPrivateProfileInt(kSection, "Couleur de la grille pixels", 8421504));
  fil_de_grille_plus_fin = RegGetPrivateProfileInt(kSection, "Fil de grille plus fin", 0) == 1;
  quadrillage = Global_ini_read_boolean("Configurer Page", kQuadrillage, "Non");
  create("Edition de trame", 10, 10, 100, 100, false, false, nullptr, -1);
}

// The global pointer is cleared first, so nobody can reach a half-destroyed editor through it. The
// patterns are written before the owner is told, so an owner that reads the files on this message
// finds the editor's last state.
Twinbitmap::~Twinbitmap() {
  if (fenetre_des_trames == this) fenetre_des_trames = nullptr;
  Store_the_bitmap();
  bitmap_chromatique.reset();
  // The cell read-out goes with the window.
  Unit_status::Show_string("");
  Unit_status::Redraw(-1);
  if (proprietaire_ != nullptr && proprietaire_->hwindow != nullptr)
    SendMessageA(proprietaire_->hwindow, WM_TRAME_FERMEE, 0, 0);
}

std::string Twinbitmap::GetClassName() { return "Win_zorid_bitmap"; }
DWORD Twinbitmap::Getstyle() { return WS_POPUP | WS_CAPTION | WS_SYSMENU; }

void Twinbitmap::Setupwindow() {
  Twindow::Setupwindow();
  if (hwindow == nullptr) return;
  const std::int32_t bord = GetSystemMetrics(SM_CXBORDER), legende = GetSystemMetrics(SM_CYCAPTION);
  // The width is the grid plus 84, which holds the 80-pixel column of tools and colours; the
  // height is the grid plus 70, which holds two rows of 32-pixel thumbnails. A grid of 512 thus
  // asks for a client area of about 596 x 582.
  const std::int32_t w = 2 * bord + G_ + 84, h = legende + G_ + 70 + 2 * bord;
  // These values serve only if the system does not give its work area; the window is centred in
  // whichever rectangle results.
  RECT travail{0, 0, 1280, 1024};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &travail, 0);
  MoveWindow(hwindow, travail.left + (travail.right - travail.left - w) / 2,
             travail.top + (travail.bottom - travail.top - h) / 2, w, h, TRUE);
  Optimisation_pour_le_bitmap_chromatique();
}

void Twinbitmap::wmsize(TMessage& msg) {
  Twindow::wmsize(msg);
  Optimisation_pour_le_bitmap_chromatique();
}

void Twinbitmap::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (hwindow != nullptr) DestroyWindow(hwindow);
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

// Rebuilds the picture of the colour area for the present client height and mode. It must run
// again after each change of size, of `palette_de_trente_couleur` or of `index_palette_originel`,
// since `Paint` and the colour picking only read the finished picture.
void Twinbitmap::Optimisation_pour_le_bitmap_chromatique() {
  RECT client{0, 0, G_ + 84, G_ + 70};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  const std::int32_t B = client.bottom;
  rect_zoomer = TRect{0, 0, client.right, std::max(0, B - 80)};
  // The area starts at y = 120 under the tools and leaves about 20 pixels for the current colour.
  // A very low window would give a negative height, for example 100 - 141 = -41, so at least one
  // row is kept.
  const std::int32_t h = std::max(1, B - 141);
  bitmap_chromatique = pixels_rvb::nouveau_bitmap(80, h);
  TFastBitmap2 f;
  f.Copy(bitmap_chromatique.get());
  if (!palette_de_trente_couleur) {
    // The hue runs down the area and the second component grows from left to right. With B = 582,
    // row 221 has the hue 221 x 360 / 442 = 180 degrees. The divisor is kept at 1 or more for tiny
    // windows.
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < 80; ++x)
        f.SetPixel(x, y, Get_HLS_RGB(double(y) * 360 / std::max(1, B - 140), x / 80.0, 1.0));
    return;
  }
  const std::int32_t p = index_palette_originel;
  f.RectangleFilling(0xFFFFFF);
  // Two table rows of 16 colours stand side by side, one colour per band. With B = 582, band 0
  // covers rows 0 to 34 and band 1 starts at row 28: each band reaches past the start of the next,
  // which paints over the excess, so rounding leaves no gap.
  for (std::int32_t r = 0; r < 16; ++r) {
    const std::int32_t haut = std::int32_t(pas_round(r * double(B - 140) / 16));
    const std::int32_t bas = std::int32_t(pas_round((r + 1) * double(B - 20) / 16));
    // With p = 2 and r = 3, the left half shows entry 35 (table row 2, column 3) and the right
    // half entry 51 (row 3, column 3). As p is at most 6, the right half ends at entry 127, the
    // last one of the table's eight rows.
    const std::int32_t e1 = p * 16 + r, e2 = p * 16 + 16 + r;
    for (std::int32_t y = haut; y < std::min(h, bas); ++y) {
      for (std::int32_t x = 0; x < 41; ++x) f.SetPixel(x, y, table_couleur_par_defaut[e1 / 16][e1 % 16] & 0xFFFFFF);
      for (std::int32_t x = 40; x < 80; ++x)
        f.SetPixel(x, y, e2 < 128 ? table_couleur_par_defaut[e2 / 16][e2 % 16] & 0xFFFFFF : 0xFFFFFF);
    }
  }
}

// ---- 3. painting -----------------------------------------------------------------------------

void Twinbitmap::Dessin_des_outils(HDC dc) {
  RECT client{0, 0, G_ + 84, G_ + 70};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  // The position in this list is the value of `choix_d_outil`, and the 24-pixel button height is
  // the divisor used in `WMLBUTTONDOWN`. A new tool needs a change in both places, and in the 120
  // pixels kept above the colour area.
  const char* noms[5] = {"Pixels", "Lignes", "Rectangle", "Cercle", "Remplir"};
  HFONT police = CreateFontA(18, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 0));
  for (std::int32_t i = 0; i < 5; ++i) {
    const std::int32_t x = client.right - 80;
    Soft_rectangle(dc, x, 24 * i, client.right, 24 * i + 24, i == choix_d_outil ? RGB(0, 0, 0) : RGB(255, 128, 128));
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, noms[i], int(std::string(noms[i]).size()), &s);
    TextOutA(dc, x + (80 - s.cx) / 2, 3 + 24 * i, noms[i], int(std::string(noms[i]).size()));
  }
  // The old font goes back first: GDI objects must not be deleted while a device context still has
  // them selected. The pens, brushes and bitmaps below follow the same order.
  SelectObject(dc, ancienne);
  DeleteObject(police);
}

// Redraws the whole client area from the members, so handlers only change the state and call
// `Invalidate`. It also sets `rectangle_interrogation` and `rect_copier_html`, which the mouse
// handler tests; until the first painting they are empty and no click falls in them.
void Twinbitmap::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client{0, 0, G_ + 84, G_ + 70};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  const std::int32_t B = client.bottom, R = client.right;
  HBRUSH fond = CreateSolidBrush(RGB(240, 240, 240));
  FillRect(dc, &client, fond);
  DeleteObject(fond);
  TBitmap* t = Trame_choisie();
  TFastBitmap2 f;
  if (t != nullptr) f.Copy(t);
  HPEN grille = CreatePen(PS_SOLID, 1, couleur_grille);
  for (std::int32_t i = 0; i < 32; ++i)
    for (std::int32_t j = 0; j < 32; ++j) {
      HBRUSH b = CreateSolidBrush(f.GetPixel(i, j));
      RECT r{c_ * i, c_ * j, c_ * (i + 1), c_ * (j + 1)};
      // `Rectangle` draws its border inside each cell, so two neighbours give a line two pixels
      // thick: with 16-pixel cells, x = 15 belongs to the first and x = 16 to the second. The
      // finer grid below draws just the top and left sides, hence one pixel.
      if (quadrillage && !fil_de_grille_plus_fin) {
        HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, grille);
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        SelectObject(dc, ab);
        SelectObject(dc, ap);
      } else {
        FillRect(dc, &r, b);
        if (quadrillage) {
          HGDIOBJ ap = SelectObject(dc, grille);
          MoveToEx(dc, r.left, r.top, nullptr);
          LineTo(dc, r.right, r.top);
          MoveToEx(dc, r.left, r.top, nullptr);
          LineTo(dc, r.left, r.bottom);
          SelectObject(dc, ap);
        }
      }
      DeleteObject(b);
    }
  DeleteObject(grille);
  // Thumbnails.
  const std::int32_t colonnes = G_ == 512 ? 16 : 20;
  for (std::int32_t b = 0; b < 2; ++b)
    for (std::int32_t col = 0; col < colonnes; ++col) {
      // The slot counts 32 per row although at most 20 thumbnails are drawn; the comparison with
      // the selection below counts 20 per row, as `Trame_sous` does.
      TBitmap* v = array_of_bitmap[std::size_t(col + 32 * b)].get();
      const std::int32_t x = 32 * col, y = G_ + 32 * b + 1;
      if (v != nullptr) {
        HDC m = CreateCompatibleDC(dc);
        HGDIOBJ a = SelectObject(m, v->Handle());
        BitBlt(dc, x, y, 32, 32, m, 0, 0, SRCCOPY);
        SelectObject(m, a);
        DeleteDC(m);
      }
      const bool choisie = col + 20 * b == index_sur_le_bitpmap_selected;
      HPEN p = CreatePen(PS_SOLID, choisie ? 2 : 1, choisie ? RGB(255, 0, 0) : RGB(0, 0, 0));
      HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
      Rectangle(dc, x, y, x + 32, y + 32);
      SelectObject(dc, ap);
      SelectObject(dc, ab);
      DeleteObject(p);
    }
  // Colour area, help glyph, current colour.
  if (bitmap_chromatique) {
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ a = SelectObject(m, bitmap_chromatique->Handle());
    BitBlt(dc, G_, 120, 80, bitmap_chromatique->Height(), m, 0, 0, SRCCOPY);
    SelectObject(m, a);
    DeleteDC(m);
  }
  RECT interro{G_ + 4, 124, G_ + 8, 130};
  // This hot zone lies inside the colour area, which is why a click is tested against it before
  // any colour is picked.
  rectangle_interrogation = TRect{G_, 120, G_ + 12, 134};
  Soft_interro(dc, interro);
  // Flipping the 24 colour bits gives a contrasting outline and text: red 0x0000FF becomes
  // 0xFFFF00, cyan.
  const COLORREF c = brosse_courante.lbColor & 0xFFFFFF, inverse = c ^ 0xFFFFFF;
  HBRUSH b = CreateSolidBrush(c);
  HPEN p = CreatePen(PS_SOLID, 1, inverse);
  HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, p);
  Rectangle(dc, G_ + 2, B - 18, G_ + 58, B - 2);
  MoveToEx(dc, G_ + 2, B - 22, nullptr);
  LineTo(dc, R, B - 22);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(b);
  DeleteObject(p);
  char code[16] = {0};
  DLL_TcolorRef_to_text_html(c, code, false, true);
  HFONT police = CreateFontA(14, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, inverse);
  TextOutA(dc, G_ + 4, B - 18, code, int(std::string(code).size()));
  SelectObject(dc, ancienne);
  DeleteObject(police);
  rect_copier_html = TRect{G_ + 64, B - 18, G_ + 80, B - 2};
  Paint_icone_Copier_html(dc, G_ + 64, B - 18);
  Dessin_des_outils(dc);
}

// ---- 4. mouse -----------------------------------------------------------------------------

void Twinbitmap::Outil_sur_la_case(std::int32_t x, std::int32_t y, bool droit) {
  // Applies the current tool to the chosen pattern in memory; the caller repaints. The bounds test
  // also catches a press exactly on the grid's edge: x = 512 with 16-pixel cells gives cell 32.
  TBitmap* t = Trame_choisie();
  if (t == nullptr || x < 0 || y < 0 || x > 31 || y > 31) return;
  // `c`, the current brush colour, fills and draws; `c2`, picked with the right button, is used
  // only for the outline of rectangles and ellipses.
  const COLORREF c = brosse_courante.lbColor & 0xFFFFFF, c2 = couleur_pinceau_courante & 0xFFFFFF;
  TFastBitmap2 f;
  f.Copy(t);
  switch (choix_d_outil) {
    case 0: f.SetPixel(x, y, droit ? c ^ 0xFFFFFF : c); break;
    case 1: {
      // The line is drawn anew at each mouse move. The copy taken when the button went down is put
      // back first, otherwise the lines of all earlier positions would remain.
      if (bitmap_clone) t->Assign(bitmap_clone.get());
      // `Assign` may have given the picture other pixels, so the accessor is tied to it again.
      f.Copy(t);
      // Every cell from the start cell to this one, the last included.
      const std::int32_t dx = std::abs(x - point_depart.x), dy = -std::abs(y - point_depart.y);
      const std::int32_t sx = point_depart.x < x ? 1 : -1, sy = point_depart.y < y ? 1 : -1;
      std::int32_t e = dx + dy, px = point_depart.x, py = point_depart.y;
      for (;;) {
        f.SetPixel(px, py, c);
        if (px == x && py == y) break;
        const std::int32_t e2 = 2 * e;
        if (e2 >= dy) { e += dy; px += sx; }
        if (e2 <= dx) { e += dx; py += sy; }
      }
      break;
    }
    case 2:
    case 3: {
      if (bitmap_clone) t->Assign(bitmap_clone.get());
      // GDI leaves out the right and bottom edges of the rectangle it is given. Dragging from cell
      // (2, 2) to (5, 5) therefore passes 6 and 6, so that the cell under the pointer is included.
      std::int32_t fx = x + 1, fy = y + 1;
      if (choix_d_outil == 3 && touche(VK_CONTROL)) fx = fy = std::max(fx, fy);
      HDC m = CreateCompatibleDC(nullptr);
      HGDIOBJ a = SelectObject(m, t->Handle());
      HPEN p = CreatePen(PS_SOLID, 1, c2);
      HBRUSH b = CreateSolidBrush(c);
      HGDIOBJ ap = SelectObject(m, p), ab = SelectObject(m, b);
      if (choix_d_outil == 2)
        Rectangle(m, point_depart.x, point_depart.y, fx, fy);
      else
        Ellipse(m, point_depart.x, point_depart.y, fx, fy);
      SelectObject(m, ap);
      SelectObject(m, ab);
      DeleteObject(p);
      DeleteObject(b);
      // The pattern must leave this device context before `Paint` selects it into its own: a
      // bitmap can be selected into only one at a time.
      SelectObject(m, a);
      DeleteDC(m);
      break;
    }
    case 4: {
      const COLORREF sous = f.GetPixel(x, y);
      // Without this test the fill would not end: a cell already coloured would still equal `sous`
      // and be queued again and again.
      if (sous == c) break;
      std::queue<TPoint> a_voir;
      a_voir.push(TPoint{x, y});
      // A cell is coloured when it is queued, not when it is taken out, so each one enters the
      // queue once, at most 1024 in all.
      f.SetPixel(x, y, c);
      while (!a_voir.empty()) {
        const TPoint q = a_voir.front();
        a_voir.pop();
        // Only the four side neighbours are followed, so a diagonal line of single pixels holds
        // the fill back.
        for (const TPoint v : {TPoint{q.x + 1, q.y}, TPoint{q.x - 1, q.y}, TPoint{q.x, q.y + 1}, TPoint{q.x, q.y - 1}}) {
          if (v.x < 0 || v.y < 0 || v.x > 31 || v.y > 31 || f.GetPixel(v.x, v.y) != sous) continue;
          f.SetPixel(v.x, v.y, c);
          a_voir.push(v);
        }
      }
      break;
    }
    default: break;
  }
}

void Twinbitmap::WMLBUTTONDOWN(TMessage& msg) {
  // The coordinates are signed 16-bit halves: on a second screen or while the mouse is captured
  // they can be negative, and 0xFFFB must read as -5, not 65531.
  const std::int32_t x = std::int16_t(msg.LParam & 0xFFFF), y = std::int16_t((msg.LParam >> 16) & 0xFFFF);
  if (x >= rectangle_interrogation.left && x < rectangle_interrogation.right && y >= rectangle_interrogation.top &&
      y < rectangle_interrogation.bottom) {
    Aide_context(kAideTrame);
    return;
  }
  if (x >= rect_copier_html.left && x < rect_copier_html.right && y >= rect_copier_html.top &&
      y < rect_copier_html.bottom) {
    // In help mode the click has been used up by the help page, and the clipboard is left alone.
    if (Aide_du_dessin_au_contexte(kAideCopierLeCode)) return;
    char code[16] = {0};
    DLL_TcolorRef_to_text_html(brosse_courante.lbColor & 0xFFFFFF, code, false, true);
    Copier_dans_le_presse_papier(hwindow, code);
    return;
  }
  if (x > G_) {
    if (y > 119) {
      const COLORREF c = couleur_de_l_ecran(x, y, hwindow, bitmap_chromatique.get(), G_);
      // Shift and Control choose the grid's colour instead of the brush's: Shift with the fine
      // line, Control with the thick one. Both choices are stored at once and read back by the
      // constructor.
      if (touche(VK_SHIFT)) {
        couleur_grille = c;
        fil_de_grille_plus_fin = true;
        RegWritePrivateProfileInt(kSection, "Couleur de la grille pixels", std::int32_t(c));
        RegWritePrivateProfileInt(kSection, "Fil de grille plus fin", 1);
      } else if (touche(VK_CONTROL)) {
        couleur_grille = c;
        fil_de_grille_plus_fin = false;
        RegWritePrivateProfileInt(kSection, "Couleur de la grille pixels", std::int32_t(c));
        RegWritePrivateProfileInt(kSection, "Fil de grille plus fin", 0);
      } else {
        brosse_courante.lbColor = c;
      }
      Unit_status::Redraw(-1);
    } else {
      // Each button is 24 pixels high: y = 50 gives 50 / 24 = 2, "Rectangle".
      choix_d_outil = std::clamp(y / 24, 0, 4);
    }
  } else if (y > G_) {
    index_sur_le_bitpmap_selected = Trame_sous(x, y);
  } else {
    // With the capture, moves and the release of the button still arrive when the pointer leaves
    // the window; otherwise `boutton_down` could stay true after a release outside.
    if (hwindow != nullptr) SetCapture(hwindow);
    boutton_down = true;
    point_depart = TPoint{x / c_, y / c_};
    // This copy is the state before the stroke, from which the line, rectangle and ellipse are
    // redrawn at each move.
    if (TBitmap* t = Trame_choisie()) {
      bitmap_clone = std::make_unique<TBitmap>();
      bitmap_clone->Assign(t);
    }
    // The pixel and fill tools act on the press itself. The three shape tools need a second point
    // and draw from `WMMousemove`.
    if (choix_d_outil == 0 || choix_d_outil == 4) Outil_sur_la_case(point_depart.x, point_depart.y, false);
  }
  Invalidate();
}

void Twinbitmap::WMMousemove(TMessage& msg) {
  const std::int32_t x = std::int16_t(msg.LParam & 0xFFFF), y = std::int16_t((msg.LParam >> 16) & 0xFFFF);
  // The signs are tested before dividing, because integer division rounds towards zero: -5 / 16 is
  // 0 and would count as the first cell.
  if (boutton_down && x >= 0 && y >= 0 && x / c_ <= 31 && y / c_ <= 31) {
    // The fill tool is left out: it works once per press, not along the drag.
    if (choix_d_outil >= 0 && choix_d_outil <= 3) Outil_sur_la_case(x / c_, y / c_, false);
    Invalidate();
  }
  if (x >= 0 && y >= 0 && x / c_ <= 31 && y / c_ <= 31 && x < G_ && y < G_) {
    // The cell under the pointer, in pattern pixels.
    Unit_status::Show_string("Pixel : " + std::to_string(x / c_) + ", " + std::to_string(y / c_));
  } else if (x > G_ || y > G_) {
    const COLORREF c = couleur_de_l_ecran(x, y, hwindow, bitmap_chromatique.get(), G_);
    // The status line and the chip are redone only when the colour changes, not at every move over
    // the same colour.
    if (c != old_color) {
      old_color = c;
      // The colour on the status line, and in a chip at the window's
      // bottom with its nearest name.
      Unit_status::Show_this_color_instead(c);
      Peindre_la_puce_de_couleur(c);
    }
  }
}

// Draws straight on the window, outside `Paint`. The chip covers the current colour's box and
// lasts until the next repaint, which clears the whole client area and draws the box again.
void Twinbitmap::Peindre_la_puce_de_couleur(COLORREF c) {
  if (hwindow == nullptr) return;
  RECT client{};
  GetClientRect(hwindow, &client);
  const std::int32_t B = client.bottom;
  RECT puce{G_ + 2, B - 18, G_ + 168, B - 2};
  HDC dc = GetDC(hwindow);
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &puce, b);
  DeleteObject(b);
  const std::string nom = Recherche_couleur_plus_proche(c);
  HFONT police = CreateFontA(16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, c ^ 0xFFFFFF);
  SIZE t{0, 0};
  GetTextExtentPoint32A(dc, nom.c_str(), int(nom.size()), &t);
  TextOutA(dc, (puce.left + puce.right - t.cx) / 2, (puce.top + puce.bottom - t.cy) / 2, nom.c_str(), int(nom.size()));
  SelectObject(dc, ancienne);
  DeleteObject(police);
  ReleaseDC(hwindow, dc);
}

void Twinbitmap::WMLBUTTONUP(TMessage&) {
  boutton_down = false;
  if (hwindow != nullptr) ReleaseCapture();
}

void Twinbitmap::WMRButtonDown(TMessage& msg) {
  const std::int32_t x = std::int16_t(msg.LParam & 0xFFFF), y = std::int16_t((msg.LParam >> 16) & 0xFFFF);
  if (y > G_ && x <= G_) {
    // The thumbnail is selected before the menu opens, because the menu's commands act on the
    // chosen pattern.
    index_sur_le_bitpmap_selected = Trame_sous(x, y);
    Invalidate();
    // Either format will do for offering the paste: the system converts a DIB into the CF_BITMAP
    // that the paste command asks for.
    HMENU m = Construire_le_menu_des_trames(quadrillage, IsClipboardFormatAvailable(CF_DIB) != 0 ||
                                                             IsClipboardFormatAvailable(CF_BITMAP) != 0);
    POINT p{0, 0};
    GetCursorPos(&p);
    TrackPopupMenu(m, 0, p.x, p.y, 0, hwindow, nullptr);
    // The submenus go with the menu. The chosen command needs nothing from it: `WMCOMMAND` works
    // from the number alone.
    DestroyMenu(m);
  } else if (x > G_) {
    couleur_pinceau_courante = couleur_de_l_ecran(x, y, hwindow, bitmap_chromatique.get(), G_);
  } else {
    point_depart = TPoint{x / c_, y / c_};
    if (TBitmap* t = Trame_choisie()) {
      bitmap_clone = std::make_unique<TBitmap>();
      bitmap_clone->Assign(t);
    }
    // The right button sets single pixels in the complement colour. It neither sets `boutton_down`
    // nor takes the capture, so dragging with it draws nothing more.
    if (choix_d_outil == 0) Outil_sur_la_case(point_depart.x, point_depart.y, true);
    Invalidate();
  }
}

// Switches between the continuous colour field and the palette, which starts again at its first
// two rows.
void Twinbitmap::WMMBUTTONDOWN(TMessage&) {
  index_palette_originel = 0;
  palette_de_trente_couleur = !palette_de_trente_couleur;
  Optimisation_pour_le_bitmap_chromatique();
  Invalidate();
}

// The wheel also turns the palette on. Only the sign of the movement counts, one table row per
// message, and the index stops at 6 because rows p and p + 1 are shown together.
void Twinbitmap::WMMOUSEWHEEL(TMessage& msg) {
  const std::int32_t delta = std::int16_t((msg.WParam >> 16) & 0xFFFF);
  palette_de_trente_couleur = true;
  index_palette_originel = std::clamp(index_palette_originel + (delta > 0 ? 1 : -1), 0, 6);
  Optimisation_pour_le_bitmap_chromatique();
  Invalidate();
}

// ---- 5. commands ------------------------------------------------------------------------------

void Twinbitmap::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  TBitmap* t = Trame_choisie();
  // Every command below needs a chosen pattern, the grid switch included.
  if (t == nullptr) return;
  if (id == 101) {
    char nom[kTailleNomEnregistrement] = {0};
    std::int32_t filtre = 1;
    // The folder kept for the key "bmp" by the drawing window's open dialogs.
    char dossier[1024] = {0};
    RegGetPrivateProfileString(kSection, "bmp", "", dossier, sizeof dossier);
    if (!Affiche_le_dialogue_de_lecture(hwindow, nom, dossier, "Images|*.bmp;*.jpg;*.tiff;*.tga;*.gif;*.png",
                                        "bmp", false, kTailleNomEnregistrement, "Importer", filtre))
      return;
    const std::string chemin = nom;
    const std::string ext = extension_minuscule(chemin);
    auto image = std::make_unique<TBitmap>();
    bool lu = false;
    // The file is decoded into a separate picture according to its extension, and the pattern is
    // sampled from it only once the reading has succeeded. Some readers report failure by a result
    // or a flag, others by an exception, so `lu` and the handler are both needed.
    try {
      if (ext == ".tiff") {
        bool echec = false;
        LoadTiffFromFile(hwindow, chemin, image.get(), echec);
        lu = !echec;
      } else if (ext == ".tga") {
        std::string raison;
        lu = Lire_le_fichier_tga(chemin, image.get(), raison);
      } else if (ext == ".jpg") {
        TJPEGImage j;
        j.LoadFromFile(chemin);
        image->Assign(&j);
        lu = true;
      } else if (ext == ".gif") {
        TGIFImage g;
        g.LoadFromFile(chemin);
        image->Assign(&g);
        lu = true;
      } else if (ext == ".png") {
        TNGBitmap p;
        p.LoadFromFile(chemin);
        lu = !p.une_erreur_est_soulever;
        if (lu) image->Assign(&p);
      } else {
        image->LoadFromFile(chemin);
        lu = true;
      }
    } catch (...) {
      // The pattern stays as it was; the reason is said.
      Signaler_l_echec("Lecture de « " + chemin + " »");
      lu = false;
    }
    if (lu && !image->Empty()) Echantillonner_la_trame(image.get(), t, 32);
  } else if (id == 121) {
    char nom[kTailleNomEnregistrement] = {0};
    if (!Affiche_le_dialogue_d_enregistrement(hwindow, nom, "", "Bmp|*.bmp|Icône|*.ico", "bmp",
                                              "Enregistrer un fichier Pixélisée en Bmp"))
      return;
    const std::string ext = extension_minuscule(nom);
    if (ext == ".bmp" || ext == ".ico") {
      const std::string echec = ecrire_la_trame(t, nom);
      if (!echec.empty()) Afficher_un_echec(echec);
    }
  } else if (id == 230) {
    // The clipboard deletes the picture it is given when it lets go of it:
    // it gets a copy, the editor keeps its pattern.
    TBitmap copie;
    copie.Assign(t);
    if (!Copier_dans_le_presse_papier_cette_image(hwindow, copie.ReleaseHandle())) Afficher_un_echec(kImage_non_copiee);
  } else if (id == 232) {
    if (OpenClipboard(hwindow)) {
      if (HANDLE h = GetClipboardData(CF_BITMAP)) {
        TBitmap prete;
        // The handle still belongs to the clipboard. `prete` only borrows it for the copy and has
        // to let go of it before its destructor runs, or it would delete the clipboard's picture.
        prete.SetHandle(static_cast<HBITMAP>(h));
        TBitmap copie;
        copie.Assign(&prete);
        prete.ReleaseHandle();
        Echantillonner_la_trame(&copie, t, 31);
      }
      CloseClipboard();
    }
  } else if (id == 1200) {
    TFastBitmap2 f;
    f.Copy(t);
    f.RectangleFilling(0xFFFFFF);
  } else if (id == 1201) {
    quadrillage = !quadrillage;
    Global_ini_write_boolean("Configurer Page", kQuadrillage, quadrillage);
  } else if (id >= 10000 && id <= 15000) {
    std::unique_ptr<TBitmap> image;
    std::string nom, chemin;
    // The search walks the folders in the order that numbered the menu: 10000 is the first picture
    // of the first folder that has one. When nothing is found or the file cannot be read, the
    // pattern keeps its drawing.
    if (Rechercher_le_bitmap_correspondant(id, image, nom, chemin)) Echantillonner_la_trame(image.get(), t, 31);
  }
  Invalidate();
}
