// Screen pixels into the drawing: a pending zone capture (a window's client
// area, a whole window or a monitor) taken by the next press, and the
// capture frame that follows the mouse over the drawing window and copies
// what lies under it into the drawing, a JPEG file or the clipboard.

#include <cmath>    // abs
#include <memory>
#include <string>

#include "bitmap/export_images.h"   // Ecrire_le_jpeg_d_une_image
#include "bitmap/forme_bitmap.h"    // Tforme_TBitMap
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // rnd
#include "foundation/unit_initialisation.h"  // rec_capture_ecran, the capture frame's settings
#include "framework/associations.h"  // Ouvrir_avec_de_multiple_programme
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_d_enregistrement
#include "model/calque.h"           // TCalque
#include "model/col_plan.h"         // tcol_plan
#include "platform/gdi/gdi.h"       // BitBlt, CreateSolidBrush
#include "platform/system/clock.h"  // GetTickCount
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/clipboard.h" // OpenClipboard, SetClipboardData
#include "platform/win/ecran_du_bureau.h"  // Creer_le_dc_du_bureau
#include "platform/win/win.h"       // WindowFromPoint, MonitorFromPoint, SetCapture
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "framework/status_line.h"  // Unit_status::Show_string
#include "view/disque_window_base.h"


namespace {

constexpr std::int32_t kLaCapture = 2430;       // "La capture"
constexpr std::int32_t kInsererUneImage = 1489;  // "Insérer une image"

// A new bitmap of w x h pixels with the pixels of src from (x, y).
std::unique_ptr<TBitmap> copie(HDC src, int x, int y, int w, int h) {
  // The bitmap is created whatever the source: with a null DC or an empty size the copy is skipped
  // and the result is still non-null, so a caller cannot tell a failed copy by testing the
  // pointer.
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  if (src != nullptr && w > 0 && h > 0) BitBlt(b->Canvas()->Handle(), 0, 0, w, h, src, x, y, SRCCOPY);
  return b;
}

}  // namespace

// The zone recorded here stays pending until Effectuer_une_capture reads it and sets it back to
// TZW_absent. The mouse capture taken with it is released there too.
void TDisque_window_base::Armer_une_capture(TZone_particuliere zone) {
  capture_d_ecran_demarrer = zone;
  if (hwindow != nullptr) SetCapture(hwindow);
}

// The target is the window under the cursor at the time of the call, read from the system and not
// from a mouse message. Each zone only fills image; the insertion and the disarming below are
// shared by all of them.
void TDisque_window_base::Effectuer_une_capture() {
  POINT curseur{0, 0};
  GetCursorPos(&curseur);
  HWND cible = WindowFromPoint(curseur);
  std::unique_ptr<TBitmap> image;
  switch (capture_d_ecran_demarrer) {
    case TZW_client: {
      // With no window under the cursor the rectangle stays empty and the DC null, which copie
      // accepts.
      RECT r{0, 0, 0, 0};
      if (cible != nullptr) GetClientRect(cible, &r);
      HDC dc = cible != nullptr ? GetDC(cible) : nullptr;
      // A client DC has its origin at the client area's top left corner, so the copy starts at 0,
      // 0.
      image = copie(dc, 0, 0, r.right - r.left, r.bottom - r.top);
      if (dc != nullptr) ReleaseDC(cible, dc);
      break;
    }
    case TZW_fenetre: {
      RECT r{0, 0, 0, 0};
      if (cible != nullptr) GetWindowRect(cible, &r);
      HDC dc = cible != nullptr ? GetWindowDC(cible) : nullptr;
      const LONG style = cible != nullptr ? GetWindowLongA(cible, GWL_STYLE) : 0;
      const bool titre = (style & WS_BORDER) != 0 && (style & WS_DLGFRAME) != 0;
      const int x = titre ? -GetSystemMetrics(SM_CXBORDER) : 0;
      const int y = titre ? -GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER) : 0;
      image = copie(dc, x, y, r.right - r.left, r.bottom - r.top);
      if (dc != nullptr) ReleaseDC(cible, dc);
      break;
    }
    case TZW_pleine_ecran: {
      MONITORINFO info;
      RECT b{0, 0, 0, 0};
      if (GetMonitorInfoA(MonitorFromPoint(curseur, MONITOR_DEFAULTTONEAREST), &info)) b = info.rcMonitor;
      POINT origine{0, 0};
      HDC dc = Creer_le_dc_du_bureau(&origine);
      // Monitor rectangles are in desktop coordinates, which can be negative, while the DC counts
      // from its own corner. With an origin of -1920, a monitor starting at -1920 is read from x =
      // 0 and one starting at 0 from x = 1920.
      image = copie(dc, b.left - origine.x, b.top - origine.y, b.right - b.left, b.bottom - b.top);
      Liberer_le_dc_du_bureau(dc);
      break;
    }
    case TZW_absent:
      break;
  }
  TCalque* c = calque_actif();
  if (image != nullptr && c != nullptr) {
    // The size is read before release() below empties the pointer.
    const int w = image->Width(), h = image->Height();
    // The shape is 5000 units wide and its height keeps the proportions: 800 x 600 pixels give a
    // ratio of 0.75 and a height of 3750. A zero width takes 1.0 to avoid the division.
    const double ratio = w == 0 ? 1.0 : double(h) / w;
    const std::string libelle = Texte_de_la_chaine(kLaCapture) + " " + std::to_string(w) + "x" + std::to_string(h);
    // release() hands the bitmap over to the shape. Without an active layer this is not reached,
    // and the unique_ptr frees the image on return.
    auto* f = new Tforme_TBitMap(0, 0, 5000, rnd(5000 * ratio), image.release(), 0, "", 14,
                                 "Arial", 0, "");
    f->set_name("Image Capturé");
    c->metalist::insert(f);
    c->vide_selection();
    c->select_dernier();
    wmsg.col_dessin->Annul_Action_avec_une_chaine(libelle, TK_Afficher_le_temps);
  }
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  // Reached for every zone, even when nothing was inserted, so that neither the mouse nor the
  // pending zone stays held.
  ReleaseCapture();
  capture_d_ecran_demarrer = TZW_absent;
}

namespace {
// The frame in exclusive-or with a blue brush on the window: drawn twice, gone.
void tracer_le_cadre(HWND fenetre, const TRect& r) {
  HDC dc = fenetre != nullptr ? GetDC(fenetre) : nullptr;
  if (dc == nullptr) return;
  const int rop = SetROP2(dc, R2_XORPEN);
  HBRUSH bleu = CreateSolidBrush(0xFF0000);
  // Rectangle fills with the selected brush, so the exclusive-or covers the whole inside of the
  // frame and not just its outline.
  HGDIOBJ ancienne = SelectObject(dc, bleu);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  // GDI does not delete an object still selected in a DC, hence the old brush goes back in first.
  SelectObject(dc, ancienne);
  DeleteObject(bleu);
  SetROP2(dc, rop);
  ReleaseDC(fenetre, dc);
}
}  // namespace

// The flag tells whether a frame is on the screen at the stored rectangle. Drawing without it
// would make a frame appear instead of removing one, so flag and rectangle must change together.
void TDisque_window_base::Effacer_le_cadre_de_capture() {
  if (Positionnement_de_la_visualisation_deja_dessiner)
    tracer_le_cadre(hwindow, rectangle_de_positionnement_de_la_visualisation_before_rect);
  Positionnement_de_la_visualisation_deja_dessiner = false;
}

void TDisque_window_base::Show_une_capture_d_ecran_proportionnelle(TMessage& msg) {
  // The halves are read as signed: a position left of or above the client area is negative, and
  // 0xFFF6 must give -10, not 65526.
  const int x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  const int w = rec_capture_ecran.largeur, h = rec_capture_ecran.hauteur;
  TRect& r = rectangle_de_positionnement_de_la_visualisation_before_rect;
  // This must come before r changes: r refers to the rectangle the erasing reads, and the old
  // frame only goes when redrawn at its old place.
  Effacer_le_cadre_de_capture();
  // Integer halves drop an odd pixel: a width of 101 gives a frame 100 wide, 50 on each side of
  // the mouse.
  r = TRect{x - w / 2, y - h / 2, x + w / 2, y + h / 2};
  rectangle_de_positionnement_de_la_visualisation_avant_decoupage = r;
  tracer_le_cadre(hwindow, r);
  Positionnement_de_la_visualisation_deja_dessiner = true;
  Unit_status::Show_string("Coordonnées de découpe : X:" + std::to_string(r.left) + " Y:" + std::to_string(r.top) +
                           " X':" + std::to_string(r.right) + " Y':" + std::to_string(r.bottom) +
                           " L:" + std::to_string(std::abs(r.right - r.left)) +
                           " H:" + std::to_string(std::abs(r.bottom - r.top)) + " Pixel");
}

// The message is not used: the area copied starts at the corner of the last frame shown, with the
// size from the settings.
void TDisque_window_base::Apply_une_capture_d_ecran(TMessage&) {
  const DWORD debut = GetTickCount();
  const int w = rec_capture_ecran.largeur, h = rec_capture_ecran.hauteur;
  const TRect r = rectangle_de_positionnement_de_la_visualisation_before_rect;
  // Erased first, so that the frame is not captured.
  Effacer_le_cadre_de_capture();
  HDC dc = hwindow != nullptr ? GetDC(hwindow) : nullptr;
  std::unique_ptr<TBitmap> image = copie(dc, r.left, r.top, w, h);
  if (dc != nullptr) ReleaseDC(hwindow, dc);
  // The three outputs exclude each other in this order: insertion, then JPEG, then clipboard. When
  // insertion is on but there is no active layer, the others are not tried.
  if (rec_capture_ecran.inserer) {
    TCalque* c = calque_actif();
    if (c != nullptr && w > 0) {
      // The width is fixed at 1000 units, so 400 x 300 pixels become 1000 x 750. The test on w
      // above protects this division.
      auto* f = new Tforme_TBitMap(0, 0, 1000, rnd(double(h) * 1000 / w), image.release(), 0, "",
                                   14, "arial", 0xFF0000, "");
      c->metalist::insert(f);
      wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kInsererUneImage, GetTickCount() - debut,
                                                                TK_Afficher_le_temps);
      Selection_changer(true, T_afficher, T_Set_dirty);
      Redraw(-1);
    }
  } else if (rec_capture_ecran.enregistrer_en_jpeg) {
    try {
      const std::string dossier = Lecture_du_chemin("jpg");
      std::string nom;
      // When this function is set it replaces the save dialog. On both paths an empty name means
      // that nothing is written.
      if (demander_un_fichier_jpeg != nullptr) {
        nom = demander_un_fichier_jpeg(hwindow, dossier);
      } else {
        char tampon[kTailleNomEnregistrement] = {};
        // The filter is a list of label and pattern pairs ended by two zero characters: the last
        // one written here and the one the literal adds.
        const char filtre[] = "Image JPEG *.jpg\0*.jpg\0Tous les fichiers *.*\0*.*\0";
        if (Affiche_le_dialogue_d_enregistrement(hwindow, tampon, dossier.c_str(), filtre, "jpg",
                                                 "Ouvrir une image..."))
          nom = tampon;
      }
      if (!nom.empty()) {
        // The image is only lent here; the unique_ptr frees it on return.
        Ecrire_le_jpeg_d_une_image(image.get(), nom, {});
        if (Offrir_l_ouverture()) Ouvrir_avec_de_multiple_programme(hwindow, ".jpg", nom, w, h);
      }
    } catch (...) {
      // A file that cannot be written leaves the mode on for another try.
      Signaler_l_echec("Écriture de la capture d'écran en JPEG");
    }
  } else if (rec_capture_ecran.presse_papier) {
    if (OpenClipboard(hwindow)) {
      // Emptying the clipboard makes this window its owner, and has to happen between opening it
      // and setting the data.
      EmptyClipboard();
      // Once the call succeeds the system owns the bitmap handle, so the TBitmap must let go of it
      // or its destructor would delete what the clipboard holds. On failure it keeps the handle
      // and frees it.
      if (SetClipboardData(CF_BITMAP, image->Handle()) != nullptr) image->ReleaseHandle();
      CloseClipboard();
    }
  }
  Positionnement_de_la_visualisation_deja_dessiner = false;
}
