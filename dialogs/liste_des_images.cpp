// The image list window: the drawing's pictures with their thumbnails, the
// selected one's resolution, and the commands on its file and the clipboard.
#include "dialogs/liste_des_images.h"

#include <memory>

#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/wutil_fonts.h"  // Hauteur_de_la_police
#include "foundation/unity.h"              // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil_clipboard.h"    // Copier_dans_le_presse_papier
#include "framework/associations.h"        // Ouvrir_avec_de_multiple_programme
#include "framework/message_box.h"         // MessageBox
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"         // TBitmap
#include "platform/vcl/sysutils.h"         // FileExists
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/menus.h"
#include "platform/system/process.h"       // start_program
#include "platform/win/win.h"
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/fenetre_des_calques.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Doubles as the open flag: the toggle command and the two hooks installed below act on the window
// only while this is set. Setupwindow sets it, and the closing paths clear it.
TListe_des_image_Window* Liste_des_image_Window = nullptr;

namespace {

constexpr std::int32_t kListe = 1000;
// Command posted to the drawing window, not to this dialog.
constexpr std::int32_t kZoomSurLaSelection = 304;

bool existe(const std::string& f) { return !f.empty() && FileExists(f); }

// The picture's pixel nearest to (i / n) of its width and (j / m) of its height.
COLORREF pixel(HDC source, const TBitmap& b, std::int32_t i, std::int32_t n, std::int32_t j, std::int32_t m) {
  // Multiplying before dividing matters with integers: for a picture 400 wide, i = 5 of n = 20
  // reads column 100, while i / n alone would be 0.
  return GetPixel(source, i * b.Width() / n, j * b.Height() / m);
}

// A thumbnail of the picture painted pixel by pixel: the pixel (x + i, y + j)
// for i and j from `debut` to w and h takes the picture's at (i / w, j / h).
void vignette(HDC dc, Tforme_TBitMap& image, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
              std::int32_t debut = 0) {
  // Draws nothing for an empty bitmap, so the row then keeps only its text. `dc` must be ready to
  // paint on; nothing is erased first.
  TBitmap& b = *image.BitMap;
  if (b.Empty()) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ avant = SelectObject(source, b.Handle());
  for (std::int32_t i = debut; i <= w; ++i)
    for (std::int32_t j = debut; j <= h; ++j) SetPixel(dc, x + i, y + j, pixel(source, b, i, w, j, h));
  // A bitmap can be selected into only one device context at a time, so the picture's own handle
  // must be released here before another thumbnail or copy can use it.
  SelectObject(source, avant);
  DeleteDC(source);
}

// The check mark of the image-list command in the drawing window's menu.
void cocher_la_commande(TWinbase* fenetre, bool oui) {
  // A nil window, or one without these services, gives nil here and the call does nothing.
  auto* w = dynamic_cast<TServices_de_la_fenetre*>(fenetre);
  if (w != nullptr && w->un_menu != nullptr)
    CheckMenuItem(w->un_menu, kCmdListeDesImages, MF_BYCOMMAND | (oui ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

// The current name wins over the old one. An empty result means neither file exists, and
// Fill_liste_des_images leaves such a picture out of the list.
std::string Fichier_de_l_image(const Tforme_TBitMap& image) {
  if (existe(image.nom_de_l_image)) return image.nom_de_l_image;
  if (existe(image.old_nom_de_l_image)) return image.old_nom_de_l_image;
  return {};
}

std::string Texte_de_la_resolution(std::int32_t largeur, std::int32_t hauteur, bool exif) {
  std::string t = "Avec une résolution de  " + std::to_string(largeur) + " x " + std::to_string(hauteur) +
                  " Pixels soit " + Convertir_ce_numerique_en_string_separer_par_des_points(largeur * hauteur, true) +
                  " Pixels";
  // The EXIF sentence is appended directly after "Pixels", with no separator.
  if (exif) t += "Avec des informations exifs";
  return t;
}

TListe_des_image_Window::TListe_des_image_Window(TWinbase* owner, tcol_plan* plan)
    : Tancestor_of_owner_liste_dialog(owner, "D_LIST_IMAGE", 0), ma_collection_des_calques(plan) {
  // The identifiers 1000 and 3000 tie these objects to the dialog's list and to the line that
  // shows the resolution.
  new TListBox(this, kListe, 0, 0);
  Tstatic::create_identifiant(this, 3000);
}

// Registers the window, fills the list and closes again when no picture qualifies.
void TListe_des_image_Window::Setupwindow() {
  Tancestor_of_owner_liste_dialog::Setupwindow();
  Liste_des_image_Window = this;
  Fill_liste_des_images();
  if (!bool_trouver) {
    MessageBox(hwindow, 8904, MB_OK | MB_ICONERROR);
    Liste_des_image_Window = nullptr;
    ma_collection_des_images.clear();
    // The close is posted, not performed here, so this setup returns before the window is
    // destroyed. The list and the global are already cleared by then.
    PostMessageA(hwindow, WM_CLOSE, 0, 0);
    return;
  }
  etats_des_boutons();
}

// Relies on rows and vector having the same order and count. With no selection the list box
// answers LB_ERR, which is -1, and the result is nil.
Tforme_TBitMap* TListe_des_image_Window::choisie() const {
  if (hwindow == nullptr) return nullptr;
  const auto i = std::int32_t(SendDlgItemMessageA(hwindow, kListe, LB_GETCURSEL, 0, 0));
  return i >= 0 && std::size_t(i) < ma_collection_des_images.size() ? ma_collection_des_images[std::size_t(i)]
                                                                    : nullptr;
}

void TListe_des_image_Window::etats_des_boutons() {
  const bool oui = choisie() != nullptr;
  // These four buttons act on the selected picture. Button 1005 stays enabled because two of its
  // menu items work without a selection.
  for (std::int32_t id = 1001; id <= 1004; ++id)
    if (HWND b = GetDlgItem(hwindow, id)) EnableWindow(b, oui ? TRUE : FALSE);
}

void TListe_des_image_Window::Fill_liste_des_images() {
  if (hwindow == nullptr) return;
  // The drawing is read again from the parent at each fill, so the list follows the one currently
  // shown.
  if (TServices_de_la_fenetre* w = dynamic_cast<TServices_de_la_fenetre*>(parent); w != nullptr)
    ma_collection_des_calques = w->wmsg.col_dessin;
  SetDlgItemTextA(hwindow, 3000, "");
  // Selection and scroll position are saved first, because LB_RESETCONTENT loses both.
  const auto selection = std::int32_t(SendDlgItemMessageA(hwindow, kListe, LB_GETCURSEL, 0, 0));
  const auto haut = std::int32_t(SendDlgItemMessageA(hwindow, kListe, LB_GETTOPINDEX, 0, 0));
  bool_trouver = false;
  SendDlgItemMessageA(hwindow, kListe, LB_RESETCONTENT, 0, 0);
  ma_collection_des_images.clear();
  tcol_plan* d = ma_collection_des_calques;
  if (d != nullptr)
    for (std::int32_t k = 0; k < d->list_calque->Count(); ++k)
      if (TCalque* c = d->calque(k))
        for (std::int32_t e = 0; e < c->count(); ++e) {
          auto* image = dynamic_cast<Tforme_TBitMap*>(c->at(e));
          // The exact type is required: dynamic_cast alone would also accept classes derived from
          // Tforme_TBitMap.
          if (image == nullptr || typeid(*image) != typeid(Tforme_TBitMap) || Fichier_de_l_image(*image).empty())
            continue;
          // The vector grows before the row is added, so a row that gets drawn at once already has
          // its entry; Drawitem finds the picture by row number.
          ma_collection_des_images.push_back(image);
          SendDlgItemMessageA(hwindow, kListe, LB_ADDSTRING, 0, LPARAM(image));
          bool_trouver = true;
        }
  // The selection returns by row number, not by picture. LB_SETCURSEL sends no LBN_SELCHANGE, so
  // the drawing's own selection is left alone.
  if (selection >= 0) {
    SendDlgItemMessageA(hwindow, kListe, LB_SETCURSEL, WPARAM(selection), 0);
    SendDlgItemMessageA(hwindow, kListe, LB_SETTOPINDEX, WPARAM(haut), 0);
  }
}

void TListe_des_image_Window::Oublier_le_calque(TCalque* calque) {
  if (calque == nullptr) return;
  bool concerne = false;
  // One listed picture in the layer is enough to empty the whole list; a layer without any leaves
  // it untouched. The next Fill_liste_des_images builds it again.
  for (Tforme_TBitMap* i : ma_collection_des_images) concerne = concerne || calque->IndexOf(i) >= 0;
  if (!concerne) return;
  // The list must never hold an element about to be freed.
  SendDlgItemMessageA(hwindow, kListe, LB_RESETCONTENT, 0, 0);
  ma_collection_des_images.clear();
  SetDlgItemTextA(hwindow, 3000, "");
}

void TListe_des_image_Window::WMCOMMAND(TMessage& msg) {
  Tancestor_of_owner_liste_dialog::WMCOMMAND(msg);
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  const std::int32_t code = std::int32_t(HIWORD(msg.WParam));
  // Looked up once for all cases; nil when no row is selected, which each case using it tests.
  Tforme_TBitMap* image = choisie();
  auto* w = dynamic_cast<TServices_de_la_fenetre*>(parent);
  switch (id) {
    case kListe:
      if (image == nullptr) break;
      if (code == LBN_SELCHANGE) {
        const bool exif = image->propriete_exif != nullptr && image->propriete_exif->Count() > 0;
        SetDlgItemTextA(hwindow, 3000,
                        Texte_de_la_resolution(image->BitMap->Width(), image->BitMap->Height(), exif).c_str());
        TCalque* actif = w != nullptr ? w->calque_actif() : nullptr;
        // A picture on another layer gives -1: its resolution is shown, but the drawing's
        // selection does not change.
        const std::int32_t rang = actif != nullptr ? actif->IndexOf(image) : -1;
        if (rang >= 0) {
          actif->vide_selection();
          actif->Ajoute_un_index(rang);
          if (w != nullptr) w->Invalidate();
          // Raised before Selection_changer, so that a selection notice it causes is ignored once
          // by the hook installed below. Otherwise the list would be rebuilt in the middle of the
          // user's click.
          bool_ne_pas_changer = true;
          if (w != nullptr) w->Selection_changer(true, T_afficher, T_Set_dirty);
        }
      } else if (code == LBN_DBLCLK) {
        // The current name is tried before the old one, and the first extension found decides
        // which programs are offered.
        for (const std::string& f : {image->nom_de_l_image, image->old_nom_de_l_image})
          for (const char* ext : {".jpg", ".bmp", ".gif", ".png"})
            if (f.find(ext) != std::string::npos) {
              Ouvrir_avec_de_multiple_programme(hwindow, ext, f, image->BitMap->Width(), image->BitMap->Height());
              return;
            }
      }
      break;
    case 1001:
      if (image != nullptr && w != nullptr) PostMessageA(w->Poignee(), WM_COMMAND, kZoomSurLaSelection, 0);
      break;
    case 1002:
      if (image != nullptr) {
        // Explorer opens with the file selected. The process handle is closed at once, since
        // nothing waits for it.
        const std::string f = Fichier_de_l_image(*image);
        // The file name is one argument of its own, whatever it holds.
        if (!f.empty())
          if (HANDLE h = platform::start_program(nullptr, "explorer", {"/select,", f})) CloseHandle(h);
      }
      break;
    case 1003:
      // Takes the same route as a double click on the row, by posting the notification the list
      // box would send.
      if (image != nullptr) PostMessageA(hwindow, WM_COMMAND, MAKEWPARAM(kListe, LBN_DBLCLK), 0);
      break;
    case 1004:
      if (image != nullptr) {
        const std::string& f = image->nom_de_l_image;
        // Becomes true after the first successful load, which stops further attempts. It stays
        // false when no extension matches or the load fails, and both cases end in the beep.
        bool lu = false;
        for (const char* ext : {".bmp", ".jpg", ".gif", ".png"})
          if (!lu && f.find(ext) != std::string::npos) {
            try {
              image->BitMap->LoadFromFile(f);
              lu = true;
            } catch (...) {
              // The exception is reported and stops here, so the command still goes on to the beep
              // below.
              Signaler_l_echec("Relecture de l'image « " + f + " »");
            }
          }
        if (!lu) {
          MessageBeep(0);
        } else if (w != nullptr) {
          w->Invalidate();
          w->Selection_changer(true, T_afficher, T_Set_dirty);
        }
      }
      break;
    case 1005: {
      HMENU m = CreatePopupMenu();
      if (image != nullptr) wutil::Appendmenu(m, MF_STRING, 2000, "Copier l'image");
      wutil::Appendmenu(m, MF_STRING, 2001, "Copier les noms de fichier");
      wutil::Appendmenu(m, MF_STRING, 2002, "Copier la liste des images");
      POINT pt{};
      GetCursorPos(&pt);
      // Without TPM_RETURNCMD the chosen item comes back to this window as a WM_COMMAND, handled
      // by cases 2000 to 2002.
      TrackPopupMenu(m, TPM_LEFTALIGN, pt.x, pt.y, 0, hwindow, nullptr);
      DestroyMenu(m);
      return;
    }
    case 2000:
      if (image != nullptr) {
        HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        TBitmap copie;
        // Works on a copy so that the element keeps its bitmap. ReleaseHandle then detaches the
        // handle, and the destructor of `copie` does not delete what was handed to the clipboard
        // function.
        copie.Assign(image->BitMap.get());
        Copier_dans_le_presse_papier_cette_image(hwindow, copie.ReleaseHandle());
        SetCursor(avant);
      }
      break;
    case 2001: {
      std::string t;
      // One name per line, then an empty line. This is the stored current name, even for a picture
      // listed through its old file.
      for (Tforme_TBitMap* i : ma_collection_des_images) t += i->nom_de_l_image + "\r\n";
      t += "\r\n";
      Copier_dans_le_presse_papier(hwindow, t.c_str());
      break;
    }
    case 2002:
      Copier_la_liste_dans_le_presse_papier();
      break;
    default:
      break;
  }
  // A command may have destroyed the window, hence the test before touching its buttons.
  if (hwindow != nullptr && IsWindow(hwindow)) etats_des_boutons();
}

// Builds one bitmap with a row per picture, thumbnail then name. A first pass measures the names
// in the same font that draws them, and an empty list leaves the clipboard as it is.
void TListe_des_image_Window::Copier_la_liste_dans_le_presse_papier() {
  if (ma_collection_des_images.empty()) return;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  HFONT f = Get_MakeDefaultFont(18);
  HGDIOBJ af = SelectObject(dc, f);
  std::int32_t largeur = 0, hauteur = 20;
  for (Tforme_TBitMap* i : ma_collection_des_images) {
    SIZE s{};
    GetTextExtentPoint32A(dc, i->nom_de_l_image.c_str(), int(i->nom_de_l_image.size()), &s);
    largeur = std::max<std::int32_t>(largeur, s.cx);
    hauteur = std::max<std::int32_t>(s.cy, 1);
  }
  const auto n = std::int32_t(ma_collection_des_images.size());
  // Made compatible with the screen, not with `dc`: a new memory context holds a monochrome
  // bitmap, and a bitmap modelled on it would lose its colours. The extra 36 are the 32 before the
  // text and a margin of 4.
  HBITMAP b = CreateCompatibleBitmap(ecran, largeur + 36, n * hauteur);
  HGDIOBJ ab = SelectObject(dc, b);
  RECT tout{0, 0, largeur + 36, n * hauteur};
  // A new bitmap's content is undefined, so the background has to be painted first.
  FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  for (std::int32_t c = 0; c < n; ++c) {
    Tforme_TBitMap* i = ma_collection_des_images[std::size_t(c)];
    TextOutA(dc, 32, c * hauteur, i->nom_de_l_image.c_str(), int(i->nom_de_l_image.size()));
    // The thumbnail covers x from 6 to 29, just left of the text at 32.
    vignette(dc, *i, 5, c * hauteur, 24, 20, 1);
  }
  // The bitmap must leave the context before it goes to the clipboard.
  SelectObject(dc, ab);
  SelectObject(dc, af);
  DeleteObject(f);
  DeleteDC(dc);
  ReleaseDC(nullptr, ecran);
  Copier_dans_le_presse_papier_cette_image(hwindow, b);
  SetCursor(avant);
}

void TListe_des_image_Window::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (m == nullptr) return;
  const std::int32_t hauteur = Hauteur_de_la_police(hwindow, Get_MakeDefaultFont(14));
  // A thumbnail needs 21 pixel rows, so 22 is the minimum: a font height of 12 would give 20 and
  // is raised, while 17 gives 25.
  m->itemHeight = UINT(std::max<LONG>(hauteur + 8, 22));
  msg.Result = 1;
}

void TListe_des_image_Window::Drawitem(DRAWITEMSTRUCT& item) {
  // Windows sends item -1 for an empty list that has the focus. The size test also covers a draw
  // request arriving after the vector was cleared.
  if (item.CtlID != UINT(kListe) || item.itemID == UINT(-1) || item.itemID >= ma_collection_des_images.size())
    return;
  Tforme_TBitMap* image = ma_collection_des_images[item.itemID];
  HFONT f = Get_MakeDefaultFont(18);
  HGDIOBJ avant = SelectObject(item.hDC, f);
  const std::string nom = Fichier_de_l_image(*image);
  // ETO_OPAQUE fills the whole row before writing the name. The thumbnail therefore has to come
  // after it, or it would be wiped out.
  ExtTextOutA(item.hDC, 40, item.rcItem.top + 2, ETO_OPAQUE, &item.rcItem, nom.c_str(), UINT(nom.size()), nullptr);
  SelectObject(item.hDC, avant);
  DeleteObject(f);
  vignette(item.hDC, *image, 10, item.rcItem.top, 20, 20);
}

void TListe_des_image_Window::wmclose(TMessage&) {
  // The test keeps an older window that closes late from clearing the pointer to a newer one.
  if (Liste_des_image_Window == this) Liste_des_image_Window = nullptr;
  cocher_la_commande(parent, false);
  // The vector only borrows the pictures; clearing it frees none of them.
  ma_collection_des_images.clear();
  DestroyWindow(hwindow);
}

void TListe_des_image_Window::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of this parameter internally, so they are masked off before the
  // comparison. The state is cleared before the base class handles the close.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (Liste_des_image_Window == this) Liste_des_image_Window = nullptr;
    cocher_la_commande(parent, false);
    ma_collection_des_images.clear();
  }
  Tancestor_of_owner_liste_dialog::WMSYSCOMMAND(msg);
}

void Ouvrir_ou_fermer_la_liste_des_images(TWinbase* fenetre) {
  if (Liste_des_image_Window != nullptr) {
    TListe_des_image_Window* w = Liste_des_image_Window;
    // Cleared before DestroyWindow, so a hook called during the destruction finds no open list.
    Liste_des_image_Window = nullptr;
    w->ma_collection_des_images.clear();
    cocher_la_commande(fenetre, false);
    if (w->hwindow != nullptr && IsWindow(w->hwindow)) DestroyWindow(w->hwindow);
    return;
  }
  auto* dessin = dynamic_cast<TServices_de_la_fenetre*>(fenetre);
  if (dessin == nullptr || dessin->wmsg.col_dessin == nullptr) return;
  // Keeps the dialog object alive after its window is gone; the next opening frees it through
  // reset. The holder itself is on the heap and is not destroyed at program exit.
  static auto* dernier = new std::unique_ptr<TListe_des_image_Window>;
  // An earlier window can still exist with the global already nil, for instance between an empty
  // fill and its posted close. It is destroyed before its object is replaced.
  if (*dernier != nullptr && (*dernier)->hwindow != nullptr && IsWindow((*dernier)->hwindow))
    DestroyWindow((*dernier)->hwindow);
  // Ticked before the dialog starts, so that a close caused by an empty list can remove the tick
  // afterwards.
  cocher_la_commande(fenetre, true);
  dernier->reset(new TListe_des_image_Window(fenetre, dessin->wmsg.col_dessin));
  (*dernier)->Execdialog(fenetre->hwindow, true);
}

void Installer_la_liste_des_images() {
  liste_des_images_services.basculer = Ouvrir_ou_fermer_la_liste_des_images;
  // The hooks read the global at each call instead of capturing a window, so they remain valid
  // across closing and reopening.
  liste_des_images_services.selection_changee = [] {
    TListe_des_image_Window* w = Liste_des_image_Window;
    if (w == nullptr || w->hwindow == nullptr) return;
    if (w->bool_ne_pas_changer) {
      // The flag swallows a single notice; the one after it refills the list again.
      w->bool_ne_pas_changer = false;
      return;
    }
    w->Fill_liste_des_images();
  };
  // A layer about to go leaves the list first (the layer window's deletion
  // and merge call this before they free layers).
  fenetre_des_calques.avant_suppression = [](TCalque* c) {
    if (Liste_des_image_Window != nullptr) Liste_des_image_Window->Oublier_le_calque(c);
  };
  auto& t = Commandes_installees();
  // A second call only assigns the hooks again; this search keeps the command from being
  // registered twice.
  for (const auto& c : t)
    if (c.premier == kCmdListeDesImages) return;
  t.push_back({kCmdListeDesImages, kCmdListeDesImages,
               [](TDisque_window& w, std::int32_t) { Ouvrir_ou_fermer_la_liste_des_images(Services_de(w).Objet_fenetre()); }});
}
