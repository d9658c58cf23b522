// TMoving_Paint_Capture: painting through a kept bitmap, pointer tracking.

#include "framework/cached_window.h"

#include "framework/show_a_loupe.h"   // Win_Show_a_loupe
#include "framework/help_pages.h"   // Curseur_du_programme
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/fenetre_de_dessin.h"  // Disque_window_winbase

TMoving_Paint_Capture::TMoving_Paint_Capture(TWinbase* owner) : TRect_Window(owner) {
  la_souris_est_capture = 0;
  mon_cache_bitmap.Creer(1, 1);
}

// The window is created while the object is still of this class, so virtual calls made during
// creation do not reach a derived class's overrides.
TMoving_Paint_Capture::TMoving_Paint_Capture(TWinbase* owner, const char* title) : TMoving_Paint_Capture(owner) {
  Create(title);
}

TMoving_Paint_Capture::~TMoving_Paint_Capture() { mon_cache_bitmap.Free(); }

void TMoving_Paint_Capture::Create(const char* title) { create(title, -1, -1, -1, -1, false, false, nullptr, -1); }

void TMoving_Paint_Capture::Create_coordonner(const char* title, std::int32_t x, std::int32_t y,
                                              std::int32_t largeur, std::int32_t hauteur) {
  create(title, x, y, largeur, hauteur, false, false, nullptr, 0);
}

bool TMoving_Paint_Capture::Cache_Paint(HDC) { return false; }

void TMoving_Paint_Capture::Paint(HDC dc, PAINTSTRUCT&) {
  // The right and bottom edges serve as width and height, which relies on xy_rect holding a client
  // rectangle, whose origin is (0, 0).
  const int largeur = xy_rect.right, hauteur = xy_rect.bottom;
  if (largeur == 0 || hauteur == 0) return;
  mondc = dc;
  // The memory context lives for one paint only; the bitmap is what is kept between paints.
  memory_display_contact = CreateCompatibleDC(dc);
  // The kept bitmap is one pixel short of the client area each way, as it
  // always was: the last column and row keep what the window showed.
  if (mon_cache_bitmap.Bmp != nullptr) {
    mon_cache_bitmap.Bmp->SetSize(largeur - 1, hauteur - 1);
    mon_cache_bitmap.Determine();
  }
  if (mon_cache_bitmap.Scan0 != nullptr) {
    try {
      HGDIOBJ ancien = SelectObject(memory_display_contact, mon_cache_bitmap.Bmp->Handle());
      if (Cache_Paint(memory_display_contact))
        BitBlt(dc, 0, 0, largeur - 1, hauteur - 1, memory_display_contact, 0, 0, SRCCOPY);
      // The bitmap has to leave the context, since GDI allows it in only one at a time. If
      // Cache_Paint throws, this line is skipped and DeleteDC below, outside the try, lets go of
      // it.
      SelectObject(memory_display_contact, ancien);
    } catch (...) {
      TWinbase::Erreur("N°16.1 Erreur cachette unité dial base ligne 723");
    }
  }
  DeleteDC(memory_display_contact);
  memory_display_contact = nullptr;
}

LongBool TMoving_Paint_Capture::is_the_mouse_is_situated_on_this_window(TMessage& msg) {
  if (Disque_window_winbase() != nullptr && Disque_window_Aide)
    SetCursor(Curseur_du_programme("HELP_CURSOR"));
  else
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  aplot.x = GET_X_LPARAM(msg.LParam);
  aplot.y = GET_Y_LPARAM(msg.LParam);
  GetClientRect(hwindow, &xy_rect);
  const bool dedans = aplot.x >= xy_rect.left && aplot.x < xy_rect.right && aplot.y >= xy_rect.top &&
                      aplot.y < xy_rect.bottom;
  // -1 is the true value of a LongBool, so callers compare with 0 and not with 1.
  return dedans ? -1 : 0;
}

void TMoving_Paint_Capture::Curseur() {
  if (Disque_window_winbase() != nullptr && Disque_window_Aide)
    SetCursor(Curseur_du_programme("HELP_CURSOR"));
  else
    SetCursor(Curseur_du_programme("CURSOR_MOVEFINE"));
}

void TMoving_Paint_Capture::WMMousemove(TMessage& msg) {
  Curseur();
  if (is_the_mouse_is_situated_on_this_window(msg) != 0) {
    // Capture is what keeps moves coming once the pointer is outside, and so what lets the other
    // branch run. That branch releases only a capture this window holds, leaving another window's
    // alone.
    if (GetCapture() != hwindow) SetCapture(hwindow);
    la_souris_est_capture = -1;
  } else {
    if (GetCapture() == hwindow) ReleaseCapture();
    la_souris_est_capture = 0;
  }
  Invalidate();
  if (Win_Show_a_loupe != nullptr) Win_Show_a_loupe->Redraw(-1);
}

void TMoving_Paint_Capture::WMLBUTTONUP(TMessage&) {
  if (GetCapture() == hwindow) ReleaseCapture();
  // The pointer may still be over the window here; the next move inside takes the capture again.
  la_souris_est_capture = 0;
  Redraw(-1);
}
