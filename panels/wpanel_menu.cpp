// The menu panel: its buttons, hints, clicks, menus and commands.
//
// Index
//   1. layout of the buttons
//   2. painting
//   3. hover, clicks and menus
//   4. commands

#include "panels/wpanel_menu.h"

#include <cstring>     // strlen
#include <functional>
#include <string>
#include <vector>

#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/hls_rvb.h"            // Get_HLS_RGB
#include "foundation/supports.h"           // Existe_t_il_un_support_amovible
#include "foundation/taille_doc_state.h"   // Rec_Taille_doc_partage
#include "foundation/touches.h"  // touche
#include "foundation/trec_pref.h"          // the Varlen preference
#include "foundation/unity.h"              // groups of digits
#include "foundation/wmain_state.h"        // interface_sombre
#include "foundation/wutil_clipboard.h"    // Est_ce_un_fichier_dans_le_presse_papier
#include "foundation/wutil_draw.h"         // text_out_find
#include "foundation/wutil_files.h"        // get_start_repertoire
#include "foundation/wutil_fonts.h"        // the fonts
#include "foundation/wutil_gradient.h"     // dessin_bleu, dessin_cyan
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/message_box.h"         // MessageBox
#include "framework/status_line.h"         // Unit_status
#include "framework/wmain_services.h"      // the refreshes
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/dialplan.h"                // Get_un_nom
#include "model/guides.h"                  // Tcollec_guide
#include "model/tforme_dessin.h"
#include "panels/barre_listes.h"           // Determiner_la_taille_de_fenetre_popup_des_calques
#include "panels/barre_popup.h"            // US_Popup_ligne
#include "panels/panneaux_images.h"        // Enregistrer_les_images_des_panneaux
#include "panels/wpanel.h"                 // wpanel_perimetre_synthetic
#include "panels/wpanel_layer.h"           // Dessin_des_panneaux
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"         // TBitmap
#include "platform/win/clipboard.h"
#include "platform/win/dialogs.h"          // IDYES
#include "platform/win/menus.h"
#include "platform/win/resources.h"        // LoadBitmapA
#include "platform/win/win.h"
#include "view/coller_special.h"           // the picture and text pastes
#include "view/disque_window.h"            // Disque_window
#include "view/fenetre_des_calques.h"      // Remplir_la_fenetre_des_calques
#include "view/panneaux_state.h"           // wpanel_menu, wpanel_menu_Scruter_usb, wpanel_layer
#include "view/boite_magique.h"             // Enregistrer_les_pictogrammes_de_la_boite
#include "view/outil_vue.h"                 // Image_du_menu_du_zoom
#include "view/unit_menu.h"                // Creer_le_menu_taille_du_document

namespace {

// Stands for a button that is not shown. No point inside the client area falls in it, and its
// right edge of 0 lets painting test `right > 0` to know whether a button was laid out.
constexpr RECT kCache{-1, -1, 0, 0};
// Set at the end of the constructor and cleared by the destructor, so Panneau_menu() gives null
// whenever no menu panel is alive.
twpanel_menu* le_menu = nullptr;

// The callers below must test for null, since the drawing window may not exist while the panel
// already paints and takes clicks.
HWND fenetre_du_dessin() { return Disque_window != nullptr ? Disque_window->hwindow : nullptr; }
// Right and bottom edges are excluded, so two rectangles sharing an edge never both claim a point:
// x = 338 is outside the removable drive button (300 to 338) but inside the Exif label, which
// starts there.
bool dans(const RECT& r, std::int32_t x, std::int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Loads one picture from the "bin" folder under the start directory. ReleaseHandle detaches the
// handle from the local TBitmap, so the caller owns it and must delete it; the panel's destructor
// does so for its eight pictures.
HBITMAP image_du_dossier_bin(const char* nom) {
  TBitmap image;
  try {
    image.LoadFromFile(get_start_repertoire() + "bin\\" + nom);
  } catch (const std::exception&) {
    // An unreadable file only costs its picture: the exception stops here and the panel is still
    // built, with a null handle that the destructor skips.
    return nullptr;
  }
  return image.Width() > 0 ? image.ReleaseHandle() : nullptr;
}

// Null both when there is no active layer and when the layer has no last selected element;
// est_une_image accepts that null.
TForme* derniere_selection() {
  TCalque* c = MainWindow_calque_actif();
  return c != nullptr ? c->last_selection() : nullptr;
}
bool est_une_image(TForme* f) { return f != nullptr && f->Est_de_la_classe("Tforme_TBitMap"); }
// True as soon as one of the vertical, horizontal or angular lists holds a guide, whether or not
// the guides are visible. The guide button depends on it, so hiding the guides does not remove the
// button that shows them again.
bool nb_guides() {
  if (Disque_window == nullptr) return false;
  const twmsg& m = Disque_window->wmsg;
  for (Tcollec_guide* g : {m.colec_guide_verticale, m.colec_guide_horizontale, m.colec_guide_anglulaire})
    if (g != nullptr && g->count() > 0) return true;
  return false;
}

// The size of the clipboard's bitmap, "w x h" with blanks every three digits.
std::string taille_du_bitmap_colle() {
  // Stays empty when the clipboard cannot be opened, holds no CF_DIB or its memory cannot be
  // locked; the callers then show their text without a size.
  std::string t;
  // The clipboard is opened and closed within this function, so a caller must not hold it open.
  // ce_que_le_presse_papier_offre has already closed it when the paste menu asks for the size.
  if (!OpenClipboard(nullptr)) return t;
  if (HGLOBAL h = static_cast<HGLOBAL>(GetClipboardData(CF_DIB))) {
    // The handle belongs to the clipboard: it is locked for reading and unlocked, never freed
    // here.
    if (auto* info = static_cast<const BITMAPINFOHEADER*>(GlobalLock(h))) {
      // A DIB stored top-down has a negative height, so the sign is dropped: biHeight = -600 is
      // shown as 600.
      const std::int32_t hh = info->biHeight < 0 ? -info->biHeight : info->biHeight;
      t = Convertir_ce_numerique_en_string_separer_par_des_points(info->biWidth, true) + " x " +
          Convertir_ce_numerique_en_string_separer_par_des_points(hh, true);
      GlobalUnlock(h);
    }
  }
  CloseClipboard();
  return t;
}

// What the clipboard holds, by kind. Several flags can be true together, as when a program copies
// both a picture and text; the order of preference is applied by the readers of this structure,
// not here.
struct TOffre {
  bool atomic = false, bitmap = false, texte = false, fichier = false;
  bool une() const { return atomic || bitmap || texte || fichier; }
};
TOffre ce_que_le_presse_papier_offre() {
  TOffre o;
  // If another program has the clipboard open, the result says that nothing is offered; the next
  // paint asks again, so the paste button recovers by itself.
  if (!OpenClipboard(nullptr)) return o;
  o.fichier = Est_ce_un_fichier_dans_le_presse_papier();
  o.bitmap = IsClipboardFormatAvailable(CF_DIB) != 0;
  o.texte = IsClipboardFormatAvailable(CF_TEXT) != 0;
  // The program's own format number is kept by the drawing window. Without that window, or with a
  // number still 0, the format is reported as absent rather than queried with 0.
  const UINT atomic = Disque_window != nullptr ? Disque_window->ato_clipbord_format : 0;
  o.atomic = atomic != 0 && IsClipboardFormatAvailable(atomic) != 0;
  CloseClipboard();
  return o;
}

// One pixel out of two from x1 up to, but not including, x2. Two calls on neighbouring rows with x
// shifted by one give the staggered underline of the captions.
void pointille(HDC dc, std::int32_t x1, std::int32_t x2, std::int32_t y, COLORREF c) {
  for (std::int32_t x = x1; x < x2; x += 2) SetPixelV(dc, x, y, c);
}

}  // namespace

twpanel_menu* Panneau_menu() { return le_menu; }

// ---- 1. layout of the buttons ------------------------------------------------------------

TBoutons_du_menu Disposer_les_boutons_du_menu(std::int32_t W, bool coller, bool selection, bool guides, bool usb,
                                              bool bitmap, bool exif, std::int32_t largeur_exif,
                                              std::int32_t largeur_bitmap, std::int32_t hauteur_texte) {
  // Pure layout with no window or device access: each button has a fixed place and appears once
  // the panel is wide enough and its condition holds. With W = 300, a selection and guides, the
  // zoom, layer, copy and guide buttons are present, while the drive button waits for W above 340.
  TBoutons_du_menu b{};
  b.rect_menu = RECT{8, 10, 42, 34};
  b.rect_coller = coller ? RECT{52, 10, 84, 34} : kCache;
  // The caption has its own threshold: between the widths where the icon and the word fit, the
  // button works without its text.
  b.legende_coller = W > 150;
  b.rect_zoom_page = 145 < W ? RECT{92, 10, 140, 32} : kCache;
  b.rect_layer = 195 < W ? RECT{148, 10, 190, 32} : kCache;
  b.rect_copy = selection && W > 240 ? RECT{200, 10, 224, 32} : kCache;
  b.rect_guide = W > 290 && guides ? RECT{250, 10, 280, 32} : kCache;
  b.rect_USB = usb && W > 340 ? RECT{300, 10, 338, 32} : kCache;
  // The two labels are sized by their measured text, so the caller must measure with the font that
  // draws them. Their rows can overlap: for text 20 high, Exif covers y = 5 to 24 and Bitmap 20 to
  // 37.
  b.rect_exif = exif && W >= 372 ? RECT{338, 5, 338 + largeur_exif, 5 + hauteur_texte} : kCache;
  b.rect_Bitmap = bitmap && W > 371 ? RECT{338, 20, 338 + largeur_bitmap, 18 + hauteur_texte} : kCache;
  return b;
}

// The pictures are loaded and the state set before Create makes the window, so a message arriving
// during creation finds initialised members. The two global pointers are published last, once the
// window exists.
twpanel_menu::twpanel_menu(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  Copier_type = TC_rien;
  BitMap_aujourd_hui = image_du_dossier_bin("bmp_today.bmp");
  BitMap_nouveau = image_du_dossier_bin("bmp_nouveau.bmp");
  BitMap_ouvrir = image_du_dossier_bin("bmp_ouvrir.bmp");
  BitMap_enregistrer = image_du_dossier_bin("bmp_save.bmp");
  BitMap_imprimer = image_du_dossier_bin("bmp_print.bmp");
  BitMap_exporter = image_du_dossier_bin("bmp_exporter.bmp");
  BitMap_Usb = image_du_dossier_bin("bmp_usb.bmp");
  BitMap_Exif = image_du_dossier_bin("bmp_exif.bmp");
  captured = false;
  // Any non-zero value lets painting look for a removable drive; 0 would keep that button hidden.
  Scruter_usb = -1;
  Create("Zorid_PanelMenu");
  le_menu = this;
  wpanel_menu = this;
}

// Frees the pictures obtained from image_du_dossier_bin. The menus only borrow these handles, so
// no pop-up using them may outlive the panel.
twpanel_menu::~twpanel_menu() {
  for (HBITMAP b : {BitMap_aujourd_hui, BitMap_nouveau, BitMap_ouvrir, BitMap_enregistrer, BitMap_imprimer,
                    BitMap_exporter, BitMap_Usb, BitMap_Exif})
    if (b != nullptr) DeleteObject(b);
  // The pointer is cleared only if it still designates this panel, so destroying an old panel
  // after a new one was created leaves the new one registered.
  if (le_menu == this) le_menu = nullptr;
  if (wpanel_menu == this) wpanel_menu = nullptr;
}

std::string twpanel_menu::GetClassName() { return "Zorid_Panel_menu"; }
DWORD twpanel_menu::Getstyle() { return WS_CHILD | WS_CLIPCHILDREN; }

// ---- 2. painting --------------------------------------------------------------------------

bool twpanel_menu::Cache_Paint(HDC dc) {
  // Painting also computes state: it reads the clipboard, the cursor and the selection, then
  // stores Copier_type and the button rectangles that the mouse handlers use. A change of
  // selection or clipboard therefore reaches the hit tests only after a repaint.
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right;
  // With this bitmap set, the panel shows it alone. The rectangles and Copier_type then keep the
  // values of the last complete paint.
  if (hbitmap_delim_menu != nullptr) {
    loadandshowposition(dc, hbitmap_delim_menu, 0, 0);
    return true;
  }
  const TOffre offre = ce_que_le_presse_papier_offre();
  // Picks one kind by preference: the program's own format, then bitmap, text and file. A
  // clipboard with both a bitmap and text gives TC_bitmap. The hover hint depends on this value.
  Copier_type = offre.atomic ? TC_atomic : offre.bitmap ? TC_bitmap : offre.texte ? TC_texte : offre.fichier ? TC_fichier : TC_rien;
  POINT s{0, 0};
  // Painting receives no mouse position, so it asks for the cursor itself. That is why WMMousemove
  // only has to redraw for the hover colours to follow.
  GetCursorPos(&s);
  ScreenToClient(hwindow, &s);
  const bool dessus = dans(xy_rect, s.x, s.y);
  if (interface_sombre)
    dessin_bleu(dc, xy_rect, dessus ? 1 : 0.75, RGB(0, 0, 255));
  else
    dessin_cyan(dc, xy_rect, dessus ? 0.9 : 1);
  const bool sombre = interface_sombre;
  TForme* dernier = derniere_selection();
  const bool image = est_une_image(dernier);
  // The test on `image` comes first because it also guards against a null last element.
  const bool exif = image && dernier->Exif_detected();
  TCalque* calque = MainWindow_calque_actif();
  // The search for a drive comes last in the chain, so it runs only when the option is on and the
  // panel is wide enough to show the button.
  const bool usb = Scruter_usb != 0 && wpanel_menu_Scruter_usb && W > 340 && Existe_t_il_un_support_amovible();
  HFONT etroite = Get_Make_Arial_Narrow(20);
  // GetTextExtentPoint32A measures with the font selected in the device context, so the narrow
  // font goes in before the two labels are measured. `a` keeps the original font, which is put
  // back at the very end as well.
  HGDIOBJ a = SelectObject(dc, etroite);
  SIZE e{0, 0}, bm{0, 0};
  GetTextExtentPoint32A(dc, "Exif", 4, &e);
  GetTextExtentPoint32A(dc, "Bitmap", 6, &bm);
  SelectObject(dc, a);
  const TBoutons_du_menu b = Disposer_les_boutons_du_menu(W, offre.une(), calque != nullptr && calque->count_sel() > 0,
                                                           nb_guides(), usb, image, exif, e.cx, bm.cx, e.cy);
  // Copied into members because the hit tests run later, from the mouse messages, and must see
  // exactly the places that were painted.
  rect_menu = b.rect_menu;
  rect_coller = b.rect_coller;
  rect_zoom_page = b.rect_zoom_page;
  rect_layer = b.rect_layer;
  rect_copy = b.rect_copy;
  rect_guide = b.rect_guide;
  rect_USB = b.rect_USB;
  rect_exif = b.rect_exif;
  rect_Bitmap = b.rect_Bitmap;
  SetBkMode(dc, TRANSPARENT);
  HFONT police = trec_pref.bool_Options_a_varlen_cochers_par_default != 0
                     ? Get_Make_Arial_Black(20)
                     : CreateFontA(20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Times New Roman");
  SelectObject(dc, police);
  // Runs a drawing step with a 2-pixel pen and an optional fill, then restores the previous
  // objects. Since it saves and restores, calls can be nested, as the paste icon does. Without
  // `fond`, the stock null brush leaves the inside untouched.
  auto plume = [dc](COLORREF c, const std::function<void()>& f, COLORREF fond = CLR_INVALID) {
    HPEN p = CreatePen(PS_SOLID, 2, c);
    HBRUSH br = fond == CLR_INVALID ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)) : CreateSolidBrush(fond);
    HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, br);
    f();
    // The objects must leave the device context before being deleted, because GDI does not delete
    // a selected pen or brush. The stock brush was not created here and is not deleted.
    SelectObject(dc, ap), SelectObject(dc, ab);
    DeleteObject(p);
    if (fond != CLR_INVALID) DeleteObject(br);
  };
  // Draws a caption and, when hovered and allowed, a dotted underline of two rows offset by one
  // pixel. For text 20 high drawn at y = 32, the dots fall on rows 49 and 50, inside the text's
  // own height.
  auto legende = [&](std::int32_t x, std::int32_t y, const char* t, COLORREF c, bool survol, bool souligne) {
    SetTextColor(dc, c);
    TextOutA(dc, x, y, t, std::int32_t(std::strlen(t)));
    if (survol && souligne) {
      SIZE z{0, 0};
      GetTextExtentPoint32A(dc, t, std::int32_t(std::strlen(t)), &z);
      const COLORREF p = sombre ? RGB(255, 255, 255) : RGB(0, 0, 255);
      pointille(dc, x, x + z.cx, y + z.cy - 3, p);
      pointille(dc, x + 1, x + 1 + z.cx, y + z.cy - 2, p);
    }
  };
  // The file menu.
  const bool h_menu = dans(rect_menu, s.x, s.y);
  // The small rectangle is the tab of a folder and the larger one its body; the second is drawn
  // over the lower part of the first.
  plume(h_menu ? (sombre ? RGB(0, 255, 255) : RGB(251, 156, 9)) : (sombre ? RGB(255, 255, 255) : RGB(0, 0, 128)), [&] {
    Rectangle(dc, 8, 8, 16, 14);
    Rectangle(dc, 8, 10, 40, 32);
  });
  if (sombre && h_menu) {
    RECT r{13, 12, 39, 31};
    HBRUSH br = CreateSolidBrush(RGB(249, 117, 96));
    FillRect(dc, &r, br);
    DeleteObject(br);
  }
  const COLORREF c_menu = h_menu ? (sombre ? RGB(207, 230, 253) : RGB(255, 0, 255)) : (sombre ? RGB(255, 255, 0) : RGB(0, 0, 255));
  legende(6, 32, "Menu", c_menu, h_menu, true);
  // Paste.
  {
    // The icon is drawn at fixed coordinates, not from rect_coller, so it stays visible in grey
    // when there is nothing to paste. rect_coller is then off screen, which also keeps the hover
    // colours away.
    const bool h = dans(rect_coller, s.x, s.y);
    const COLORREF gris = RGB(128, 128, 128);
    plume(!offre.une() ? gris : h ? (sombre ? RGB(255, 255, 0) : RGB(0, 255, 255)) : (sombre ? RGB(255, 255, 255) : RGB(0, 0, 255)),
          [&] {
            Rectangle(dc, 52, 4, 84, 32);
            // The inner call changes pen and brush only for the small sheet and gives back those
            // of the outer call. The fill depends on the file flag alone: a clipboard with text
            // and a file shows the label "Texte" on a cyan sheet.
            if (offre.une())
              plume(sombre ? RGB(255, 255, 255) : RGB(0, 0, 255), [&] { Rectangle(dc, 68, 4, 84, 16); },
                    offre.fichier ? RGB(0, 255, 255) : RGB(128, 255, 128));
            else
              Rectangle(dc, 68, 4, 84, 16);
          });
    if (offre.une()) {
      // Same order of preference as Copier_type, so the word on the icon and the hover hint name
      // the same kind.
      const char* t = offre.atomic ? "Atomic" : offre.bitmap ? "Bitmap" : offre.texte ? "Texte" : "Fichier";
      HFONT f = Get_Make_Arial_Narrow(offre.atomic || (offre.bitmap && !offre.atomic) ? 14 : 15);
      HGDIOBJ af = SelectObject(dc, f);
      SetTextColor(dc, sombre ? RGB(255, 255, 255) : RGB(0, 0, 255));
      TextOutA(dc, 54, 18, t, std::int32_t(std::strlen(t)));
      SelectObject(dc, af);
      DeleteObject(f);
    }
    if (b.legende_coller)
      legende(50, 32, "Coller", !offre.une() ? gris : h ? (sombre ? RGB(0, 255, 0) : RGB(255, 0, 0)) : c_menu, h, false);
  }
  // Zoom.
  if (rect_zoom_page.right > 0) {
    const bool h = dans(rect_zoom_page, s.x, s.y);
    plume(h ? (sombre ? RGB(255, 255, 0) : RGB(249, 117, 96)) : (sombre ? RGB(0, 255, 255) : RGB(0, 0, 255)), [&] {
      Rectangle(dc, 98, 10, 120, 32);
      MoveToEx(dc, 106, 10, nullptr);
      LineTo(dc, 98, 18);
    }, sombre ? (h ? RGB(96, 96, 96) : RGB(192, 192, 192)) : RGB(255, 255, 0));
    SetPixelV(dc, 100, 14, h ? RGB(255, 0, 0) : RGB(255, 255, 255));
    if (W > 175)
      legende(98, 32, "Zoom", h ? (sombre ? RGB(0, 255, 0) : RGB(255, 0, 0)) : (sombre ? RGB(207, 230, 253) : RGB(0, 0, 255)), h, true);
  }
  // Layers.
  if (rect_layer.right > 0) {
    const bool h = dans(rect_layer, s.x, s.y);
    const COLORREF p = h ? (sombre ? RGB(192, 192, 192) : RGB(255, 255, 255)) : (sombre ? RGB(255, 255, 0) : RGB(0, 0, 255));
    plume(p, [&] { Rectangle(dc, 148, 10, 170, 32); }, h ? RGB(255, 0, 0) : CLR_INVALID);
    plume(p, [&] { Rectangle(dc, 153, 15, 170, 32); }, h ? RGB(128, 255, 128) : CLR_INVALID);
    plume(p, [&] { Rectangle(dc, 158, 20, 170, 32); }, h ? RGB(0, 0, 255) : CLR_INVALID);
    // Hovering the layer button writes the status text from the paint itself, since the drawing
    // must be consulted at that moment. With three layers and an active one named "Fond", it
    // reads: Nombre de calques = 3 "Fond".
    if (h)
      if (tcol_plan* d = Dessin_des_panneaux()) {
        const std::int32_t n = d->list_calque->Count();
        TCalque* c = d->calque_actif();
        Unit_status::Show_string("Nombre de calque" + std::string(n >= 2 ? "s" : "") + " = " + std::to_string(n) +
                                 " \"" + (c != nullptr ? c->nom : std::string()) + "\"");
      }
    if (W > 220) legende(144, 32, "Calque", h ? (sombre ? RGB(255, 255, 255) : RGB(255, 0, 0)) : (sombre ? RGB(0, 255, 255) : RGB(0, 0, 255)), h, true);
  }
  // Copy.
  if (rect_copy.right > 0) {
    const bool h = dans(rect_copy, s.x, s.y);
    const COLORREF p = h ? (sombre ? RGB(0, 255, 0) : RGB(212, 115, 212)) : (sombre ? RGB(0, 255, 255) : RGB(0, 0, 255));
    plume(p, [&] { Rectangle(dc, 200, 10, 224, 32); }, h ? RGB(0, 0, 255) : CLR_INVALID);
    plume(p, [&] { Rectangle(dc, 208, 16, 216, 26); }, h ? RGB(249, 117, 96) : CLR_INVALID);
    if (W > 260) legende(196, 32, "Copier", h ? (sombre ? RGB(0, 255, 0) : RGB(255, 0, 0)) : (sombre ? RGB(207, 230, 253) : RGB(0, 0, 255)), h, true);
  }
  // Guides.
  if (rect_guide.right > 0) {
    const bool h = dans(rect_guide, s.x, s.y);
    // The fill tells the state of the guides as well as the hover, so the four combinations of
    // hovered and visible each have their colour.
    const bool visibles = Disque_window != nullptr && Disque_window->wmsg.Guide_visible;
    const COLORREF fond = h ? (visibles ? (sombre ? RGB(255, 160, 160) : RGB(252, 207, 198)) : (sombre ? RGB(224, 224, 224) : RGB(192, 192, 192)))
                            : (visibles ? RGB(0, 255, 255) : RGB(207, 230, 253));
    plume(sombre ? RGB(249, 117, 96) : RGB(0, 0, 255), [&] { Rectangle(dc, 250, 10, 280, 32); }, fond);
    plume(h ? (sombre ? RGB(0, 0, 255) : RGB(251, 156, 9)) : RGB(255, 0, 0), [&] {
      MoveToEx(dc, 265, 14, nullptr);
      LineTo(dc, 265, 28);
      MoveToEx(dc, 254, 21, nullptr);
      LineTo(dc, 276, 21);
    });
    if (W > 310) legende(246, 32, "Guide", h ? (sombre ? RGB(0, 255, 0) : RGB(255, 0, 0)) : (sombre ? RGB(0, 255, 255) : RGB(0, 0, 255)), h, true);
  }
  // Removable drive.
  if (rect_USB.right > 0) {
    const bool h = dans(rect_USB, s.x, s.y);
    plume(h ? (sombre ? RGB(0, 255, 0) : RGB(255, 0, 255)) : Get_HLS_RGB(1, 0.7, 360), [&] {
      Ellipse(dc, 300, 16, 308, 24);
      for (std::int32_t y : {14, 20, 26}) {
        MoveToEx(dc, 308, 20, nullptr);
        LineTo(dc, 323, y);
      }
    });
    if (W > 320) legende(296, 32, "Usb", h ? RGB(255, 0, 0) : c_menu, h, false);
  }
  // EXIF and bitmap labels.
  SelectObject(dc, etroite);
  if (exif) {
    const bool h = dans(rect_exif, s.x, s.y);
    const std::int32_t x = W >= 372 ? 338 : 9, y = W >= 372 ? 5 : 14;
    SetTextColor(dc, h ? RGB(251, 156, 9) : (sombre ? RGB(0, 255, 0) : RGB(255, 0, 0)));
    TextOutA(dc, x, y, "Exif", 4);
    if (sombre) text_out_find(dc, x, y, "Exif", "i", RGB(255, 255, 255));
  }
  if (rect_Bitmap.right > 0) {
    const bool h = dans(rect_Bitmap, s.x, s.y);
    SetTextColor(dc, h ? RGB(251, 156, 9) : (sombre ? RGB(0, 255, 0) : RGB(0, 0, 255)));
    TextOutA(dc, 338, 20, "Bitmap", 6);
  }
  // The original font goes back first: neither created font may still be selected when it is
  // deleted.
  SelectObject(dc, a);
  DeleteObject(police);
  DeleteObject(etroite);
  return true;
}

// ---- 3. hover, clicks and menus -----------------------------------------------------------

void twpanel_menu::WMMousemove(TMessage& msg) {
  Redraw(-1);
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  GetClientRect(hwindow, &xy_rect);
  POINT ecran{0, 0};
  GetCursorPos(&ecran);
  // The mouse is captured as it enters, so that moves beyond the edge still arrive here; without
  // this, the panel would not learn that the cursor left and its hover colours would remain.
  // WindowFromPoint prevents the capture when another window lies over the panel.
  if (GetCapture() != hwindow && WindowFromPoint(ecran) == hwindow) {
    SetCapture(hwindow);
    captured = true;
  } else if (!dans(xy_rect, x, y)) {
    // Released only if this window holds the capture, so that another window's capture is not
    // broken.
    if (GetCapture() == hwindow) ReleaseCapture();
    captured = false;
  }
  if (Disque_window_Aide && Disque_window != nullptr) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  auto dit = [](const char* t, std::int32_t ms) { Unit_status::Show_a_message(t, ms, RGB(0, 0, 0), -1); };
  // The paste hint covers the full height of the panel, caption included, and does not need
  // rect_coller. With nothing to paste, Copier_type falls to the default case and no hint is
  // shown.
  if (x >= 52 && x < 84 && y >= 0 && y < xy_rect.bottom) {
    const char* debut =
        "Colle le contenue du presse-papier dans le document, avec la couche Crtl affiche le dialogue coller spécial, "
        "la touche Imp-écran est reconnue : ";
    switch (Copier_type) {
      case TC_bitmap:
        // Only the kind was kept by painting, so the size is read from the clipboard again on each
        // move over the button.
        Unit_status::Show_string("Colle une image bitmap d'une résolution de " + taille_du_bitmap_colle() +
                                 " dans le document.");
        break;
      case TC_texte: Unit_status::Show_string(std::string(debut) + "Ctrl+V avec du texte"); break;
      case TC_atomic: Unit_status::Show_string(std::string(debut) + "Ctrl+V au format de ce programme"); break;
      case TC_fichier: Unit_status::Show_string(std::string(debut) + "Ctrl+V avec un fichier"); break;
      default: break;
    }
  } else if (dans(rect_zoom_page, x, y)) {
    dit("Affiche la page entière ou zoom sur la sélection avec les touches Maj+Crtl", 3200);
  } else if (dans(rect_guide, x, y)) {
    dit("Affiche les guides ou pas, un fonctionnement en bascule", 3200);
  } else if (dans(rect_menu, x, y)) {
    dit("Affiche un menu surgissant, avec certaines des fonctions du menu fichier", 3200);
  } else if (dans(rect_copy, x, y)) {
    dit("Copie le contenue du presse-papier si au moins un élément est sélectionné : Ctrl+C", 3200);
  } else if (dans(rect_layer, x, y)) {
    dit("Affiche le dialogue des calques...", 3200);
  } else if (dans(rect_USB, x, y)) {
    dit("Un support Usb à été reconnu, voulez-vous scruter une clé Usb...", 4200);
  } else if (dans(rect_Bitmap, x, y)) {
    dit("Executer des fonctions propre aux images pixelisées", 4200);
  }
  Redraw(-1);
  Redessiner_le_panneau_synthetique();
}

namespace {
// The pictures of one pop-up menu: the items' own are freed when it has
// closed; the zoom pictures are the zoom tool's, loaded once and kept.
class Images_du_menu {
 public:
  Images_du_menu() = default;
  // The object owns its bitmaps; a copy would delete the same handles a second time, so copying is
  // forbidden.
  Images_du_menu(const Images_du_menu&) = delete;
  Images_du_menu& operator=(const Images_du_menu&) = delete;
  // A menu does not free the bitmaps attached to its items. The object must be declared so that it
  // is destroyed after suivre returns, as in the bitmap menu, where both live in the same block.
  ~Images_du_menu() {
    for (HBITMAP b : propres_) DeleteObject(b);
  }
  // The resource `sans` (unchecked) and `avec` (checked, `sans` when null).
  void charger(HMENU m, UINT id, const char* sans, const char* avec = nullptr) {
    // The item must already be in the menu, because the pictures are attached by command number.
    // When `avec` is null, one bitmap serves both states and is recorded once, so it is deleted
    // once.
    HBITMAP a = propre(sans);
    HBITMAP b = avec != nullptr ? propre(avec) : a;
    if (a != nullptr || b != nullptr) wutil::SetMenuItemBitmaps(m, id, MF_BYCOMMAND, a, b);
  }
  // These handles are not added to `propres_`: they are shared with the zoom tool and must survive
  // the menu.
  static void zoom(HMENU m, UINT id, const char* nom) {
    if (HBITMAP b = Image_du_menu_du_zoom(nom)) wutil::SetMenuItemBitmaps(m, id, MF_BYCOMMAND, b, b);
  }

 private:
  HBITMAP propre(const char* nom) {
    HBITMAP b = LoadBitmapA(nullptr, nom);
    if (b != nullptr) propres_.push_back(b);
    return b;
  }
  std::vector<HBITMAP> propres_;
};

// Shows the menu at the cursor and then destroys it, so the caller gives up the handle, submenus
// included. The choice is not returned: it arrives as WM_COMMAND at `owner`, and for this panel
// goes through WMCOMMAND.
void suivre(HMENU m, HWND owner) {
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, owner, nullptr);
  DestroyMenu(m);
}
// Posted rather than sent: the click handler finishes before the drawing window runs the command.
// Nothing happens without a drawing window.
void poster(UINT id) {
  if (HWND d = fenetre_du_dessin()) PostMessageA(d, WM_COMMAND, id, 0);
}
}  // namespace

void twpanel_menu::WMLBUTTONDOWN(TMessage& msg) {
  // When the help context takes the click, the button's action must not run as well.
  if (Disque_window != nullptr && Disque_window->is_aide_context(4020)) return;
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  const bool ctrl = touche(VK_CONTROL), maj = touche(VK_SHIFT);
  if (dans(rect_coller, x, y)) {
    poster(ctrl ? 271 : 232);
  } else if (dans(rect_guide, x, y)) {
    if (Disque_window == nullptr) return;
    twmsg& m = Disque_window->wmsg;
    // The combination of both keys has to be tested before Ctrl alone, which would otherwise catch
    // it and open the list of guides.
    if (ctrl && maj) {
      if (MessageBox(hwindow, 8230, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // Only the contents of the three lists are freed, after confirmation; the lists themselves
        // stay in place for new guides.
        for (Tcollec_guide* g : {m.colec_guide_verticale, m.colec_guide_horizontale, m.colec_guide_anglulaire})
          if (g != nullptr) g->FreeAll();
        Invalidate_les_panneaux();
      }
    } else if (ctrl) {
      poster(281);
    } else {
      m.Guide_visible = !m.Guide_visible;
      // The active flag takes the new visible state and is not toggled on its own. If guides were
      // visible but inactive, one click makes both false and the next makes both true.
      m.Guide_actif = m.Guide_visible;
      Invalidate_les_panneaux();
    }
  } else if (dans(rect_layer, x, y)) {
    poster(513);
  } else if (dans(rect_copy, x, y)) {
    poster(230);
  } else if (dans(rect_zoom_page, x, y)) {
    // Four gestures share the button: a plain click sends 9478, Ctrl flips the frame option, Shift
    // posts 207 and both keys post 304.
    if (!ctrl && !maj) {
      if (HWND d = fenetre_du_dessin()) SendMessageA(d, WM_COMMAND, 9478, 0);
    } else if (ctrl && !maj) {
      LongBool& c = Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre;
      // A LongBool stores true as -1, so any non-zero value becomes 0 and 0 becomes -1.
      c = c != 0 ? 0 : -1;
      Invalidate_les_panneaux();
    } else {
      poster(maj && !ctrl ? 207 : 304);
    }
  } else if (dans(rect_menu, x, y)) {
    HMENU m = CreatePopupMenu();
    // The menu is made of pictures without text, in the order of this table. The handles stay the
    // panel's own; the table only pairs each with its command.
    const std::pair<HBITMAP, UINT> articles[] = {{BitMap_aujourd_hui, 10121}, {BitMap_nouveau, 100},
                                                 {BitMap_ouvrir, 101},        {BitMap_enregistrer, 121},
                                                 {BitMap_imprimer, 120},      {BitMap_exporter, 10197},
                                                 {BitMap_Usb, 10174}};
    for (const auto& a : articles) wutil::Appendmenu(m, MF_BITMAP, a.second, reinterpret_cast<LPCSTR>(a.first));
    TForme* f = derniere_selection();
    // Same condition as the Exif label in the painting, so the item is offered for the same
    // elements.
    if (est_une_image(f) && f->Exif_detected()) wutil::Appendmenu(m, MF_BITMAP, 9001, reinterpret_cast<LPCSTR>(BitMap_Exif));
    suivre(m, hwindow);
  } else if (dans(rect_exif, x, y)) {
    poster(9001);
  } else if (dans(rect_USB, x, y)) {
    poster(10174);
  } else if (dans(rect_Bitmap, x, y)) {
    // The menu's pictures are painted: registered here, the menu shows them
    // even when no docked panel was made before this one.
    Enregistrer_les_pictogrammes_de_la_boite();  // "ROTATED"
    Enregistrer_les_images_des_panneaux();       // 10066, 10062, 11025
    Images_du_menu images;
    HMENU m = CreatePopupMenu();
    wutil::Appendmenu(m, MF_STRING, 9643, "&Appliquer un champ de bits...");
    wutil::Appendmenu(m, MF_STRING, 729, "Colorimétrie...");
    images.charger(m, 729, MAKEINTRESOURCEA(10066));
    wutil::Appendmenu(m, MF_STRING, 42, "&Histogramme des couleurs...");
    images.charger(m, 42, MAKEINTRESOURCEA(10062), MAKEINTRESOURCEA(11025));
    wutil::Appendmenu(m, MF_STRING, 9670, "&Divadudidiv...");
    wutil::Appendmenu(m, MF_STRING, 9147, "Effectuer une rotation...");
    images.charger(m, 9147, "ROTATED");
    wutil::Appendmenu(m, MF_STRING, 781, "Changer une couleur par une autre...");
    suivre(m, hwindow);
  }
}

// Builds the layer menu and hands it to the caller, who must destroy it, as suivre does. The
// numbers carry the layer index: 6000 + i activates layer i and 7000 + i toggles its visibility,
// so layer 3 gives 6003 and 7003. WMCOMMAND subtracts the same bases, and each range holds 1000
// layers.
HMENU Creer_le_menu_des_calques(bool dialogue_ouvert, bool panneau_montre, bool deuxieme_barre) {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING | (dialogue_ouvert ? MF_CHECKED : 0), 201, "Dialogue...");
  wutil::Appendmenu(m, MF_STRING | (panneau_montre ? MF_CHECKED : 0), 202, "Panneaux");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  tcol_plan* d = Dessin_des_panneaux();
  // Without a drawing the count is 0, so the loop never reads `d` and the menu keeps only its
  // fixed items.
  const std::int32_t n = d != nullptr ? d->list_calque->Count() : 0;
  HMENU visibles = CreatePopupMenu();
  for (std::int32_t i = 0; i < n; ++i) {
    TCalque* c = d->calque(i);
    // A missing layer is skipped without renumbering, so the numbers of the following ones still
    // match their index.
    if (c == nullptr) continue;
    wutil::Appendmenu(m, MF_STRING | (i == d->index_actif ? MF_CHECKED : 0), UINT(6000 + i), c->nom.c_str());
    wutil::Appendmenu(visibles, MF_STRING | (c->visible == 1 ? MF_CHECKED : 0), UINT(7000 + i), c->nom.c_str());
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  // Once attached, the submenu belongs to the main menu and is destroyed with it.
  wutil::Appendmenu(m, MF_POPUP, UINT_PTR(visibles), "Visible");
  // Merging is offered only from two layers up, and the text states how many will be joined.
  if (n >= 2) {
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING, 9186, ("Agréger les " + std::to_string(n) + " calques ensemble").c_str());
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 1001, "Ajouter un calque...");
  if (deuxieme_barre) {
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING, 8001, "Petite fenêtre...");
  }
  return m;
}

void twpanel_menu::WMRButtonDown(TMessage& msg) {
  if (Disque_window != nullptr && Disque_window->is_aide_context(4020)) return;
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  TCalque* calque = MainWindow_calque_actif();
  if (dans(rect_menu, x, y)) {
    HMENU m = CreatePopupMenu();
    Creer_le_menu_taille_du_document(m);
    suivre(m, hwindow);
  } else if (dans(rect_USB, x, y)) {
    HMENU m = CreatePopupMenu();
    wutil::Appendmenu(m, MF_STRING, 8000, "Explorer l'USB...");
    suivre(m, hwindow);
  } else if (dans(rect_copy, x, y)) {
    HMENU m = CreatePopupMenu();
    wutil::Appendmenu(m, MF_STRING, 10587, "Copier l'image");
    suivre(m, hwindow);
  } else if (dans(rect_coller, x, y) || dans(RECT{52, 10, 84, 34}, x, y)) {
    const TOffre o = ce_que_le_presse_papier_offre();
    if (!o.une()) return;
    HMENU m = CreatePopupMenu();
    wutil::Appendmenu(m, MF_STRING, 271, "Coller Spécial...");
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    // Each kind present gets its own item here, unlike the button, which keeps only the preferred
    // one; the user can thus paste the text of a clipboard that also holds a picture.
    if (o.atomic) wutil::Appendmenu(m, MF_STRING, 3002, "Format Zorid-draw");
    if (o.bitmap) wutil::Appendmenu(m, MF_STRING, 3000, ("Bitmap " + taille_du_bitmap_colle()).c_str());
    if (o.texte) wutil::Appendmenu(m, MF_STRING, 3001, "Format texte...");
    if (o.fichier) wutil::Appendmenu(m, MF_STRING, 3003, "Fichier de l'explorateur...");
    suivre(m, hwindow);
  } else if (dans(rect_zoom_page, x, y)) {
    HMENU m = CreatePopupMenu();
    wutil::Appendmenu(m, MF_STRING, 9478, "Zoom sur la page");
    Images_du_menu::zoom(m, 9478, "#129");
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    // Greyed rather than removed when nothing is selected, so the menu keeps the same layout. The
    // null test comes first to protect count_sel.
    wutil::Appendmenu(m, MF_STRING | (calque == nullptr || calque->count_sel() == 0 ? MF_GRAYED : 0), 9603, "Sur la sélection");
    Images_du_menu::zoom(m, 9603, "ZOOM_SELECTION");
    wutil::Appendmenu(m, MF_STRING, 9600, "Affichage 100%");
    Images_du_menu::zoom(m, 9600, "ZOOM_TAILLE_REELLE");
    wutil::Appendmenu(m, MF_STRING, 9601, "Zoom Avant");
    Images_du_menu::zoom(m, 9601, "ZOOM_PLUS");
    wutil::Appendmenu(m, MF_STRING, 9602, "Zoom Arrière");
    Images_du_menu::zoom(m, 9602, "ZOOM_MOINS");
    wutil::Appendmenu(m, MF_STRING, 306, "Zoom Minimum");
    // Offered only once the first stored view has been defined.
    if (Disque_window != nullptr && Disque_window->vues_memorisees[0].defini) {
      wutil::Appendmenu(m, MF_STRING, 788, "Voir cette position");
      Images_du_menu::zoom(m, 788, "#150");
    }
    // Absent on an empty layer, and greyed when everything is already selected, for instance 5
    // elements out of 5.
    if (calque != nullptr && calque->count() > 0)
      wutil::Appendmenu(m, MF_STRING | (calque->count_sel() == calque->count() ? MF_GRAYED : 0), 305,
                        "Zoom sur la sélection suivante");
    suivre(m, hwindow);
  } else if (dans(rect_layer, x, y)) {
    // From this panel, the dialogue entry is never checked and the "Petite fenêtre..." item is
    // left out; only the "Panneaux" mark follows the real state of the window.
    suivre(Creer_le_menu_des_calques(false, wpanel_layer != nullptr && IsWindowVisible(wpanel_layer->hwindow), false),
           hwindow);
  } else if (dans(rect_guide, x, y)) {
    HMENU m = CreatePopupMenu();
    // Unlike the left click, which sets both flags together, the menu shows them separately, so
    // one may be checked without the other.
    const bool visibles = Disque_window != nullptr && Disque_window->wmsg.Guide_visible;
    const bool actifs = Disque_window != nullptr && Disque_window->wmsg.Guide_actif;
    wutil::Appendmenu(m, MF_STRING, 281, "Liste des guides...");
    wutil::Appendmenu(m, MF_STRING, 9544, "Liste des cadres et des goulottes...");
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING | (visibles ? MF_CHECKED : 0), 240, "&Visibles");
    wutil::Appendmenu(m, MF_STRING | (actifs ? MF_CHECKED : 0), 241, "&Actifs");
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING, 242, "Dessous le document");
    wutil::Appendmenu(m, MF_STRING, 243, "Dessus le document");
    if (calque != nullptr && calque->count_sel() > 0) {
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      wutil::Appendmenu(m, MF_STRING, 244, "Créer sur le rectangle de sélection");
      // Only a Tforme_dessin gets this item; the dynamic_cast gives null for another class, and
      // also when there is no last element.
      if (dynamic_cast<Tforme_dessin*>(calque->last_selection()) != nullptr)
        wutil::Appendmenu(m, MF_STRING, 245, "Créer des guides sur les points de contrôles");
    }
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING, 254, "Effacer les guides");
    suivre(m, hwindow);
  }
}

// ---- 4. commands -------------------------------------------------------------------------

void twpanel_menu::Actualiser_les_calques() {
  if (Disque_window != nullptr) Disque_window->Redraw(-1);
  Remplir_la_fenetre_des_calques();
  Invalidate_les_panneaux();
  Determiner_la_taille_de_fenetre_popup_des_calques();
}

// Passes the highlighted item on to the drawing window with its parameters unchanged, as if that
// window owned the menu. This list is separate from the one in WMCOMMAND: a new forwarded command
// has to be added to both if its highlighting is to be relayed.
void twpanel_menu::WMMENUSELECT(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  static const std::int32_t relayes[] = {42,  100, 101, 120, 121, 240,  241,  242,  243,  244,   245,   254,  271,
                                         281, 729, 781, 9001, 9147, 9544, 9643, 9670, 10121, 10174, 10197, 10587};
  for (std::int32_t r : relayes)
    if (r == id) {
      if (HWND d = fenetre_du_dessin()) PostMessageA(d, WM_MENUSELECT, msg.WParam, msg.LParam);
      return;
    }
}

// Receives the choices of the panel's pop-up menus. Commands of the drawing window are forwarded
// first; the rest are translated or carried out here, and the layer numbers are decoded last.
void twpanel_menu::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  HWND d = fenetre_du_dessin();
  static const std::int32_t envoyes[] = {42,  100, 101, 120, 121, 240, 241, 242, 243, 244, 245, 254,
                                         271, 281, 305, 306, 729, 781, 788, 9001, 9147, 9186, 9478, 9544,
                                         9600, 9601, 9602, 9603, 9643, 9670, 10121, 10174, 10197, 10587};
  // A listed number ends here even without a drawing window, so it never reaches the cases below.
  for (std::int32_t e : envoyes)
    if (e == id) {
      if (d != nullptr) SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
      return;
    }
  // Two ranges with a gap: 9347 is not forwarded and matches nothing further down, so it has no
  // effect.
  if ((id >= 9331 && id <= 9346) || (id >= 9348 && id <= 9362)) {
    if (d != nullptr) SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
    return;
  }
  tcol_plan* dessin = Dessin_des_panneaux();
  switch (id) {
    case 201:
      if (d != nullptr) PostMessageA(d, WM_COMMAND, 513, 0);
      return;
    case 202:
      // The layout command whatever the perimeter panel shows: no command of
      // the drawing window answers the perimeter panel's own number.
      if (d != nullptr)
        PostMessageA(d, WM_COMMAND, wpanel_elements != nullptr && IsWindowVisible(wpanel_elements->hwindow) ? 817 : 782, 0);
      return;
    case 1001: {
      if (d == nullptr || dessin == nullptr) return;
      char nom[1025] = {};
      // The name is asked for before anything is touched, so cancelling leaves the drawing as it
      // was. The length passed matches the size of the buffer.
      if (!Get_un_nom(hwindow, nom, 1025, true)) return;
      dessin->list_calque->Add(new TCalque(nom));
      // Read after Add, so the index is that of the new layer: with three layers already there,
      // the count becomes 4 and the active index 3.
      dessin->index_actif = dessin->list_calque->Count() - 1;
      dessin->Annul_Action(1502, TK_Afficher_le_temps);
      MainWindow_selection_changer();
      Determiner_la_taille_de_fenetre_popup_des_calques();
      Remplir_la_fenetre_des_calques();
      // The bar may not exist, unlike the refreshes around it, which are plain calls.
      if (US_Popup_ligne != nullptr) US_Popup_ligne->Invalidate();
      wmain_resize();
      return;
    }
    // The picture and the text go in as the item names them, whatever else
    // the clipboard offers; the drawing window's paste takes the richest
    // format for the others.
    case 3000:
      if (Disque_window != nullptr) coller_special_format_Device_independant_bitmap(*Disque_window);
      return;
    case 3001:
      if (Disque_window != nullptr) coller_special_format_texte(*Disque_window, false);
      return;
    case 3002:
    case 3003:
      if (d != nullptr) PostMessageA(d, WM_COMMAND, 232, 0);
      return;
    case 8000:
      if (d != nullptr) PostMessageA(d, WM_COMMAND, 10174, 0);
      return;
    case 8001:
      // The line bar's layer cell: a left press opens its layer drop-down.
      if (US_Popup_ligne != nullptr && US_Popup_ligne->hwindow != nullptr) {
        SendMessageA(US_Popup_ligne->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(128, 10));
        SendMessageA(US_Popup_ligne->hwindow, WM_RBUTTONUP, 0, MAKELPARAM(128, 10));
      }
      return;
    default: break;
  }
  // The numbers below index the layers of a drawing, so they mean nothing without one.
  if (dessin == nullptr) return;
  // The layer is looked up before its index becomes active, so a number without a layer changes
  // nothing: 6005 is ignored if there is no layer 5.
  if (id >= 6000 && id < 7000 && dessin->calque(id - 6000) != nullptr) {
    dessin->index_actif = id - 6000;
    Actualiser_les_calques();
  } else if (id >= 7000 && id < 8000) {
    if (TCalque* c = dessin->calque(id - 7000)) {
      // Only the value 1 counts as visible, as for the check mark in the menu; any other value
      // becomes 1 on the first toggle.
      c->visible = c->visible == 1 ? 0 : 1;
      Actualiser_les_calques();
    }
  }
}
