/*
 * Runs a modeless picker that shows library pictures in a three-column grid and inserts the
 * clicked one into the active layer. Painting, hover frames and clicks all place picture k through
 * Cellule_de_la_texture with the current scroll row, so what is drawn and what is hit stay
 * aligned. Scrolling, by bar or wheel, changes that row in WMVSCROLL and invalidates the window.
 * The global pointer holds the open picker; Afficher_les_textures uses it to decide between
 * opening and closing, and both the close handler and the destructor clear it.
 */
#include "dialogs/fenetre_texture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "bitmap/bibliotheque_textures.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/wutil_fonts.h"      // Get_MakeDefaultFont
#include "foundation/wutil_files.h"      // nom_sans_dossier
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"  // scroll bars
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

TFenetre_texture* Fenetre_texture = nullptr;

namespace {

constexpr std::int32_t kAideTextures = 4008;
constexpr std::int32_t kUndoTexture = 1518;  // "La texture"
// Left edges of the three columns, 320 apart: a 310-pixel picture and a 10-pixel gap.
constexpr std::int32_t kColonnes[3] = {5, 325, 645};

}  // namespace

// The division drops the remainder: 10 pictures give 3 + 4 = 7.
std::int32_t Maximum_de_defilement_des_textures(std::int32_t n) { return n / 3 + 4; }

// Scrolling by p rows skips 3 * p pictures, and what remains gives column and row. Picture 7 at
// position 1 gives i = 4, so column 1 and row 1: the cell is (325, 205, 635, 395). When false is
// returned, c is left untouched.
bool Cellule_de_la_texture(std::int32_t k, std::int32_t p, TRect& c) {
  const std::int32_t i = k - 3 * p;
  if (i < 0) return false;
  const std::int32_t x = kColonnes[i % 3], y = (i / 3) * 200 + 5;
  c = TRect{x, y, x + 310, y + 190};
  return true;
}

// The first cell (5, 5, 315, 195) gives (1, 6, 319, 204). The next column's frame starts at 321
// and the next row's at 206, so frames never overlap and the mouse is in one at most.
TRect Cadre_de_la_texture(const TRect& c) { return TRect{c.left - 4, c.top + 5 - 4, c.left + 305 + 9, c.top + 190 + 9}; }

Tforme_TBitMap* Inserer_l_image_de_texture(TCalque& calque, const std::string& fichier) {
  auto image = std::make_unique<TBitmap>();
  // The height test also protects the division that follows.
  if (!Charger_l_image_de_texture(fichier, *image) || image->Height() <= 0) return nullptr;
  // Width in proportion to the fixed height of 6000: an 800 x 600 picture gives 8000, so the shape
  // runs from 1000 to 9000.
  const std::int32_t l = std::int32_t(std::lrint(6000.0 * image->Width() / image->Height()));
  const std::string nom = nom_sans_dossier(fichier);
  // release() hands the bitmap over to the shape; until this line the unique_ptr frees it on an
  // early return or an exception.
  auto* f = new Tforme_TBitMap(1000, 1000, 1000 + l, 7000, image.release(), 0, "", 14, "arial", 0, fichier);
  f->set_name(nom.substr(0, 32));
  calque.metalist::insert(f);
  calque.select_premier();
  return f;
}

TFenetre_texture::TFenetre_texture(TWinbase* owner) : Twindow(owner) {
  // The 960 x 720 area is what gets centred, before borders and scroll bar are added: on a 1920 x
  // 1080 screen the corner is (480, 180).
  const std::int32_t x = (GetSystemMetrics(SM_CXSCREEN) - 960) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - 720) / 2;
  create("Insérer une texture", x, y, 960 + GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXHSCROLL) + 20,
         720 + GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION) + 10, true, true, nullptr, -1);
}

TFenetre_texture::~TFenetre_texture() {
  // The comparison keeps a picker being destroyed from clearing the pointer to another one.
  if (Fenetre_texture == this) Fenetre_texture = nullptr;
}

std::string TFenetre_texture::GetClassName() { return "Insérer une texture"; }
DWORD TFenetre_texture::Getstyle() { return 0x10EB0003 & ~DWORD(0x3); }
DWORD TFenetre_texture::Getexstyle() { return 0x188; }

void TFenetre_texture::Setupwindow() {
  Twindow::Setupwindow();
  // Counted once, at set-up; the scroll range and the number of frames drawn both rest on it.
  nombre_ = std::int32_t(TBibliotheque_de_textures().Noms_avec_jpeg().size());
  if (hwindow != nullptr) {
    // A page of nine rows sizes the thumb; paging itself moves three rows.
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = Maximum_de_defilement_des_textures(nombre_);
    si.nPage = 9;
    si.nPos = 0;
    SetScrollInfo(hwindow, SB_VERT, &si, TRUE);
  }
}

// Reports the background as erased. Paint covers the whole client area itself, so erasing first
// would only add flicker.
void TFenetre_texture::WMERASEBKGND(TMessage& msg) { msg.Result = 1; }

// Everything is composed in a memory bitmap and copied to the window in one go.
void TFenetre_texture::Paint(HDC cible, PAINTSTRUCT&) {
  TRect client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  HDC dc = CreateCompatibleDC(cible);
  HBITMAP bm = CreateCompatibleBitmap(cible, client.right, client.bottom);
  HGDIOBJ ancien = SelectObject(dc, bm);
  HBRUSH blanc = CreateSolidBrush(0xFFFFFF);
  FillRect(dc, &client, blanc);
  DeleteObject(blanc);
  const TBibliotheque_de_textures b;
  const std::vector<std::string> noms = b.Noms_avec_jpeg();
  HFONT f = Get_MakeDefaultFont(18);
  HGDIOBJ fa = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0xFFFFFF);
  for (std::int32_t k = 0; k < std::int32_t(noms.size()); ++k) {
    TRect c;
    // Rows outside the window are skipped before their pictures are loaded.
    if (!Cellule_de_la_texture(k, position, c) || c.top > client.bottom) continue;
    TBitmap image;
    if (Charger_l_image_de_texture(b.Chemin_jpg(noms[k]), image)) {
      HDC source = CreateCompatibleDC(dc);
      HGDIOBJ s = SelectObject(source, image.Handle());
      // Copied at its own scale: a larger picture is cropped to 310 x 190, not shrunk.
      BitBlt(dc, c.left, c.top, std::min(310, image.Width()), std::min(190, image.Height()), source, 0, 0, SRCCOPY);
      // The picture must leave the device context before `image` is destroyed at the end of this
      // pass.
      SelectObject(source, s);
      DeleteDC(source);
    }
    const std::string texte = noms[k] + ".jpg";
    TextOutA(dc, c.left, c.top, texte.c_str(), int(texte.size()));
  }
  // After the pictures, because a frame's top edge crosses the picture one pixel below its top and
  // would be covered.
  dessiner_les_cadres(dc, client.bottom);
  if (noms.empty()) {
    // Nothing to show: the window says why and where pictures come from,
    // rather than staying blank.
    SetTextColor(dc, 0x000000);
    std::int32_t y = 20;
    for (const char* ligne : {"Aucune texture à insérer : le dossier des textures ne contient aucune image JPEG.",
                              "Ajoutez-en par Édition › Attributs › Texture..., bouton « Ajouter... »."}) {
      TextOutA(dc, 20, y, ligne, int(std::char_traits<char>::length(ligne)));
      y += 28;
    }
  }
  // GDI objects are deselected before being deleted, here the font and below the bitmap.
  SelectObject(dc, fa);
  DeleteObject(f);
  BitBlt(cible, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  SelectObject(dc, ancien);
  DeleteObject(bm);
  DeleteDC(dc);
}

void TFenetre_texture::dessiner_les_cadres(HDC dc, std::int32_t hauteur) {
  HBRUSH noir = CreateSolidBrush(0x000000), blanc = CreateSolidBrush(0xFFFFFF);
  for (std::int32_t k = 0; k < nombre_; ++k) {
    TRect c;
    if (!Cellule_de_la_texture(k, position, c) || c.top > hauteur) continue;
    // The frame under the mouse black, the others white.
    const TRect cadre = Cadre_de_la_texture(c);
    const bool dessous = souris_.x >= cadre.left && souris_.x < cadre.right && souris_.y >= cadre.top &&
                         souris_.y < cadre.bottom;
    // White also wipes the black frame from the cell the mouse has just left.
    FrameRect(dc, &cadre, dessous ? noir : blanc);
  }
  DeleteObject(noir);
  DeleteObject(blanc);
}

void TFenetre_texture::WMMousemove(TMessage& msg) {
  // Stored before anything is drawn, since Paint frames from it too. The initial (-1, -1) lies in
  // no frame.
  souris_ = TPoint{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  if (hwindow == nullptr) return;
  // Only the frames change: drawn straight onto the window, so that moving
  // the mouse neither decodes the pictures again nor repaints the grid.
  TRect client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  HDC dc = GetDC(hwindow);
  dessiner_les_cadres(dc, client.bottom);
  ReleaseDC(hwindow, dc);
}

void TFenetre_texture::WMLBUTTONDOWN(TMessage& msg) {
  const TPoint p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  auto* w = dynamic_cast<TServices_de_la_fenetre*>(parent);
  tcol_plan* dessin = w != nullptr ? w->wmsg.col_dessin : nullptr;
  TCalque* calque = dessin != nullptr ? dessin->calque_actif() : nullptr;
  // Past this test `w` is known to be non-null, as the layer was reached through it.
  if (calque == nullptr) return;
  const TBibliotheque_de_textures b;
  const std::vector<std::string> noms = b.Noms_avec_jpeg();
  // Names are numbered as in Paint, so index k means the same picture. The first cell takes x from
  // 5 to 309 and y from 10 to 194.
  for (std::int32_t k = 0; k < std::int32_t(noms.size()); ++k) {
    TRect c;
    if (!Cellule_de_la_texture(k, position, c)) continue;
    // The cell as the hover frames it: from 5 pixels below the picture's top.
    if (p.x < c.left || p.x >= c.left + 305 || p.y < c.top + 5 || p.y >= c.bottom) continue;
    try {
      if (Inserer_l_image_de_texture(*calque, b.Chemin_jpg(noms[k])) != nullptr) {
        w->Redraw(kUndoTexture);
        return;
      }
    } catch (...) {
      // That picture cannot be inserted; the next cell is tried.
      Signaler_l_echec("Insertion de la texture « " + noms[k] + " »");
    }
  }
}

void TFenetre_texture::WMVSCROLL(TMessage& msg) {
  const std::int32_t maximum = Maximum_de_defilement_des_textures(nombre_);
  const WORD code = LOWORD(msg.WParam);
  std::int32_t p = position;
  switch (code) {
    case SB_LINEUP: --p; break;
    case SB_LINEDOWN: ++p; break;
    case SB_PAGEUP: p -= 3; break;
    case SB_PAGEDOWN: p += 3; break;
    case SB_THUMBPOSITION: case SB_THUMBTRACK: p = HIWORD(msg.WParam); break;
    case SB_TOP: p = 0; break;
    case SB_BOTTOM: p = maximum; break;
    default: break;
  }
  // Steps may overshoot either end: with 10 pictures the maximum is 7, so a page down from 6 asks
  // for 9 and stops at 7.
  position = std::clamp(p, 0, maximum);
  SetScrollPos(hwindow, SB_VERT, position, TRUE);
  if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK || code == SB_ENDSCROLL || code == SB_LINEUP ||
      code == SB_LINEDOWN || code == SB_PAGEUP || code == SB_PAGEDOWN || code == SB_TOP || code == SB_BOTTOM)
    InvalidateRect(hwindow, nullptr, FALSE);
}

void TFenetre_texture::WMMOUSEWHEEL(TMessage& msg) {
  // The cast restores the sign: 0xFF88 reads as -120, which scrolls down. Each message moves one
  // row, whatever the size of the delta.
  const SHORT delta = SHORT(HIWORD(msg.WParam));
  TMessage m{};
  m.WParam = delta > 0 ? SB_LINEUP : SB_LINEDOWN;
  WMVSCROLL(m);
}

void TFenetre_texture::wmclose(TMessage& msg) {
  // Cleared before the window closes, so the global no longer points to a picker on its way out.
  if (Fenetre_texture == this) Fenetre_texture = nullptr;
  Twindow::wmclose(msg);
  Closewindow();
}

void Afficher_les_textures(TDisque_window& w) {
  if (Services_de(w).is_aide_context(kAideTextures)) return;
  // WM_CLOSE is posted, not sent: this function returns first, and the pointer is cleared later,
  // when wmclose handles the message.
  if (Fenetre_texture != nullptr) {
    // The window forgets itself when it closes; one whose window is gone
    // already is forgotten here, so that the command opens a new one.
    if (Fenetre_texture->hwindow != nullptr && IsWindow(Fenetre_texture->hwindow))
      PostMessageA(Fenetre_texture->hwindow, WM_CLOSE, 0, 0);
    else
      Fenetre_texture = nullptr;
    return;
  }
  Fenetre_texture = new TFenetre_texture(Services_de(w).Objet_fenetre());  // freed by the framework with its window
}
