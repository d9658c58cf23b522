/*
 * Lets the user set the size, colours and border of a new picture in a dialog, then turns the
 * resulting record into pixels. While the dialog is open, WMCOMMAND applies a radio or preset
 * choice and ends in Mettre_a_jour, which brings the other controls into line, while a colour
 * button reports through its own message. The three free functions work from the record they are
 * given and never touch the dialog. Taille_de_la_nouvelle_image has to come first, since the w and
 * h it computes are the arguments the frame and the bitmap need.
 */
#include "bitmap/taille_nouvelle_image.h"

#include <algorithm>  // max
#include <cmath>      // hypot
#include <string>

#include "bitmap/pixels_rvb.h"       // nouveau_bitmap
#include "foundation/hls_rvb.h"      // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"     // _10mm_to_log_pouce
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "platform/vcl/exceptions.h"  // EOutOfResources
#include "platform/vcl/graphics.h"    // TBitmap
#include "framework/num_edit.h"   // TNumEdit_plus_moins
#include "framework/wcontrol.h"   // Tradiobutton, Tcheckbox, TGroupebox, Tstatic
#include "platform/win/dialogs.h"  // GetDlgItem, IDOK
#include "platform/win/menus.h"    // CreatePopupMenu, TrackPopupMenu
#include "platform/win/win.h"      // ShowWindow, GetCursorPos
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

TRecord_Tranfert_taille_de_l_image& Tranfert_taille_de_l_image = rec_taille_de_l_image;

namespace {

constexpr std::int32_t kAide = 1128;
constexpr std::int32_t kNomDuDialogue = 1677;  // "D_SIZE_BITMAP"
constexpr std::int32_t kPremierePreset = 2000;
constexpr std::int32_t kProportion = 1002;

// True is -1, all bits set, as in a Pascal LongBool, so test such a value against 0 and not
// against 1.
LongBool booleen(bool b) { return b ? -1 : 0; }

}  // namespace

// The colour is read from the record on every call, so a value stored by WMSet_Painture_Control is
// what the next call returns.
COLORREF Tcolor_fond_bitmap::get_color() { return COLORREF(Tranfert_taille_de_l_image.color_fond_bitmap); }
COLORREF Tcolor_bordure_bitmap::get_color() { return COLORREF(Tranfert_taille_de_l_image.color_bordure_bitmap); }

TDialogue_create_sized_image::TDialogue_create_sized_image(TWinbase* parent)
    : ThelpDialog(parent, kNomDuDialogue, kAide) {
  // Creation order is the record's order.
  radio_pixel = new Tradiobutton(this, 200, 0);
  radio_millimetre = new Tradiobutton(this, 201, 0);
  resolution = new TNumEdit_plus_moins(this, 301, 5, 1, 1200, 0);
  Longeur = new TNumEdit_plus_moins(this, 101, 5, 1, 8000, 0);
  Largeur = new TNumEdit_plus_moins(this, 102, 5, 1, 8000, 0);
  check_afficher_la_bordure = new Tcheckbox(this, 113, 0);
  check_en_forme_d_alveole = new Tcheckbox(this, 117, 0);
  check_en_forme_goutte_inverser = new Tcheckbox(this, 118, 0);
  edit_taille_de_la_bordure = new TNumEdit_plus_moins(this, 114, 2, 1, 99, 0);
  check_qui_sestompe = new Tcheckbox(this, 1000, 0);
  check_qui_sinverse = new Tcheckbox(this, 1001, 0);
  btn_color_fond_bitmap = new Tcolor_fond_bitmap(this, 120, 0);
  btn_color_bordure_bitmap = new Tcolor_bordure_bitmap(this, 121, 0);
  TGroupebox::Create_Rect(this, 800, 70);
  TGroupebox::Create_Rect(this, 801, 116);
  // The labels are painted by the framework, as in the other dialogs; they
  // take no room in the record.
  for (std::int32_t id : {300, 111, 112, 50, 51, 52, 160, 161}) Tstatic::create_identifiant(this, id);
  TransferBuffer = &Tranfert_taille_de_l_image;
}

void TDialogue_create_sized_image::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  if (id == 200 || id == 201) {
    radio_pixel->SetCheck(booleen(id == 200));
    radio_millimetre->SetCheck(booleen(id == 201));
  }
  ThelpDialog::WMCOMMAND(msg);
  // The base class has already handled the command and may have closed the dialog, so the window
  // is not touched after OK or Cancel, or once the handle is gone.
  if (id == IDOK || id == IDCANCEL || hwindow == nullptr) return;
  if (id >= kPremierePreset && id < kPremierePreset + 8) {
    // The command number doubles as the table index: 2003 gives entry 3, so 1024 goes to the width
    // field and 768 to the height field.
    const Taille_predefinie t = kTailles_predefinies[id - kPremierePreset];
    Longeur->Set_num_value(t.largeur, false, 0);
    Largeur->Set_num_value(t.hauteur, false, 0);
  } else if (id == kProportion) {
    HMENU m = CreatePopupMenu();
    for (std::int32_t i = 0; i < 8; ++i) {
      const std::string texte =
          std::to_string(kTailles_predefinies[i].largeur) + "x" + std::to_string(kTailles_predefinies[i].hauteur);
      wutil::Appendmenu(m, MF_STRING, UINT_PTR(kPremierePreset + i), texte.c_str());
    }
    POINT p{0, 0};
    GetCursorPos(&p);
    // Without TPM_RETURNCMD the choice comes back as a WM_COMMAND to this window, so the preset
    // branch above handles it in a later call. The call returns once the menu is closed, and the
    // menu can then be destroyed because the message carries only the number.
    TrackPopupMenu(m, 0, p.x, p.y, 0, hwindow, nullptr);
    DestroyMenu(m);
  }
  Mettre_a_jour();
}

void TDialogue_create_sized_image::Mettre_a_jour() {
  auto montrer = [this](std::int32_t id, bool oui) {
    if (HWND h = GetDlgItem(hwindow, id)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
  };
  const bool pixel = radio_pixel->GetCheck();
  const char* unite = pixel ? "Pixel" : "Millimètre";
  for (std::int32_t id : {111, 112})
    if (HWND h = GetDlgItem(hwindow, id)) SetWindowTextA(h, unite);
  Enable_win_item(300, booleen(!pixel));
  Enable_win_item(301, booleen(!pixel));
  montrer(kProportion, pixel);

  const bool bordure = check_afficher_la_bordure->GetCheck();
  for (std::int32_t id : {160, 161, 117, 118}) Enable_win_item(id, booleen(bordure));
  edit_taille_de_la_bordure->show(bordure ? SW_SHOW : SW_HIDE);
  montrer(121, bordure);

  // Fading is offered only for drops, and inverting only when fading is also checked.
  // Creer_la_nouvelle_image reads the flags with the same nesting.
  const bool goutte = check_en_forme_goutte_inverser->GetCheck();
  Enable_win_item(1000, booleen(goutte));
  Enable_win_item(1001, booleen(goutte && check_qui_sestompe->GetCheck()));
}

void TDialogue_create_sized_image::WMSet_Painture_Control(TMessage& msg) {
  const HWND emetteur = HWND(msg.WParam);
  // A button without a window has a null handle too, so a null sender would otherwise match it and
  // overwrite its colour.
  if (emetteur == nullptr) return;
  if (emetteur == btn_color_fond_bitmap->hwindow)
    Tranfert_taille_de_l_image.color_fond_bitmap = std::int32_t(msg.LParam);
  else if (emetteur == btn_color_bordure_bitmap->hwindow)
    Tranfert_taille_de_l_image.color_bordure_bitmap = std::int32_t(msg.LParam);
}

// ---- the new picture --------------------------------------------------------------------

void Taille_de_la_nouvelle_image(const TRecord_Tranfert_taille_de_l_image& r, std::int32_t& w, std::int32_t& h) {
  if (r.bool_millimetre != 0) {
    // The product is taken in 64 bits because it is formed before the division, which drops any
    // fraction. A converted length of 144 at 300 points per inch gives 300 pixels.
    w = std::int32_t(std::int64_t(_10mm_to_log_pouce(r.rec_Longeur)) * r.nombre_de_point_par_pouce / 144);
    h = std::int32_t(std::int64_t(_10mm_to_log_pouce(r.rec_Largeur)) * r.nombre_de_point_par_pouce / 144);
  } else {
    w = r.rec_Longeur;
    h = r.rec_Largeur;
  }
  // A short length at a low resolution can be cut down to 0. The minimum of 1 keeps the bitmap
  // from being empty and gives Cadre_de_la_nouvelle_image a nonzero divisor.
  w = std::max(1, w);
  h = std::max(1, h);
}

TRect Cadre_de_la_nouvelle_image(const TRecord_Tranfert_taille_de_l_image& r, std::int32_t w, std::int32_t h) {
  if (r.bool_millimetre != 0)
    return TRect{1000, 1000, 1000 + _10mm_to_log_pouce(10.0 * r.rec_Longeur),
                 1000 + _10mm_to_log_pouce(10.0 * r.rec_Largeur)};
  return TRect{1000, 1000, 6000, std::int32_t(pas_round(6000.0L * h / w))};
}

std::unique_ptr<TBitmap> Creer_la_nouvelle_image(const TRecord_Tranfert_taille_de_l_image& r, std::int32_t w,
                                                 std::int32_t h) {
  auto image = pixels_rvb::nouveau_bitmap(w, h);
  TFastBitmap2 f;
  f.Copy(image.get());
  // Everything below writes through f straight into the pixels of image, which is why image can be
  // returned without copying back. If this throws, the unique_ptr frees the bitmap.
  if (f.Scan0 == nullptr) throw EOutOfResources("Out of system resources");
  // The mask keeps the three colour bytes and drops the high byte of the COLORREF.
  const COLORREF fond = COLORREF(r.color_fond_bitmap) & 0xFFFFFF;
  const COLORREF bord = COLORREF(r.color_bordure_bitmap) & 0xFFFFFF;
  f.RectangleFilling(fond);
  if (r.bool_afficher_la_bordure == 0) return image;
  const std::int32_t t = std::max(1, r.edit_taille_de_la_bordure);
  const std::int32_t m = t / 2;
  // Clips every border pixel. The loops below rely on it, since they run to w and h inclusive,
  // centre discs on the edges and may be given a border thicker than the picture.
  auto poser = [&](std::int32_t x, std::int32_t y, COLORREF c) {
    if (x >= 0 && y >= 0 && x < w && y < h) f.SetPixel_in_limite(x, y, c);
  };
  // Drops are tested first, so they win when the record has both shapes set.
  if (r.bool_en_forme_goute_inverser != 0) {
    double teinte, lumiere, saturation;
    tcolorref_to_hls(bord, teinte, lumiere, saturation);
    // With "Qui s'éstompte" the border fades with the depth i (a border of
    // one pixel, m = 0, has only the depth 0).
    auto couleur = [&](std::int32_t i) {
      if (r.check_qui_sestompe == 0) return bord;
      // Depth replaces the lightness while hue and saturation stay. With m = 5, depth 2 gives 0.4,
      // or 0.6 when inverted.
      const double l = m == 0 ? 0.0 : double(i) / m;
      return Get_HLS_RGB(teinte, r.check_qui_sinverse != 0 ? 1 - l : l, saturation);
    };
    for (std::int32_t x = 0; x <= w; ++x)
      for (std::int32_t i = 0; i <= m; ++i) {
        // cx is the multiple of t nearest to x. Pixels outside the circle of radius m around (cx,
        // m) are painted, which leaves round gaps of background. With t = 10 and m = 5, column 12
        // has cx = 10: depth 0 lies about 5.4 away and is painted, depth 1 about 4.5 away and is
        // not.
        const double cx = double(t) * double(pas_round(double(x) / t));
        if (std::hypot(x - cx, double(i - m)) > m) {
          poser(x, i, couleur(i));
          poser(x, h - i, couleur(i));
        }
      }
    // The same rule for the left and right edges. Where both passes paint a corner pixel, this one
    // decides its colour, by the depth from the side.
    for (std::int32_t y = 0; y <= h; ++y)
      for (std::int32_t i = 0; i <= m; ++i) {
        const double cy = double(t) * double(pas_round(double(y) / t));
        if (std::hypot(double(i - m), y - cy) > m) {
          poser(i, y, couleur(i));
          poser(w - i, y, couleur(i));
        }
      }
  } else if (r.bool_en_forme_d_alveole != 0) {
    // Filled circles of diameter t centred on the four edges.
    auto disque = [&](std::int32_t cx, std::int32_t cy) {
      for (std::int32_t dx = -m; dx <= m; ++dx)
        for (std::int32_t dy = -m; dy <= m; ++dy)
          if (dx * dx + dy * dy <= m * m) poser(cx + dx, cy + dy, bord);
    };
    // With t = 10 and m = 5 the centres fall at 5, 15, 25 and so on. The loop includes w because a
    // disc centred there still shows its left half.
    for (std::int32_t x = 0; x <= w; ++x)
      if ((x + m) % t == 0) {
        disque(x, 0);
        disque(x, h);
      }
    for (std::int32_t y = 0; y <= h; ++y)
      if ((y + m) % t == 0) {
        disque(0, y);
        disque(w, y);
      }
  } else {
    // Draws t nested one-pixel frames. With t = 3 and h = 50 these cover rows 0 to 2 and 49 down
    // to 47.
    for (std::int32_t i = 0; i < t; ++i) {
      for (std::int32_t x = 0; x < w; ++x) {
        poser(x, i, bord);
        poser(x, h - i - 1, bord);
      }
      for (std::int32_t y = 0; y < h; ++y) {
        poser(i, y, bord);
        poser(w - i - 1, y, bord);
      }
    }
  }
  return image;
}
