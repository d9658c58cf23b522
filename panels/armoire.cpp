// The cupboard of stored elements: its drawers, labels, hover preview,
// taking out and erasing, and its command 872.

#include "panels/armoire.h"

#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"     // kDossierDeDonnees, file_existe, file_erase, get_file_size
#include "foundation/wutil_fonts.h"
#include "framework/help_pages.h"       // Aide_context
#include "framework/status_line.h"
#include "framework/wbase.h"            // WMP_PRESSBUTTON
#include "framework/wmain_services.h"
#include "io/imporato.h"                // main_lecture_clipboard
#include "model/calque.h"
#include "model/view_mapping.h"         // map_mode
#include "platform/system/paths.h"      // to_linux_path
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/outil_fleche_services.h" // Tiroir_sous_le_pointeur
#include "view/wpreview.h"              // WPreview_window, Preview_String_file
#include "view/numeros_des_commandes.h"  // kCmd...

// Set by Creer_l_armoire and put back to null by the destructor, so the functions below test it
// before use.
twarmoire_icon* warmoire_icon = nullptr;

namespace {

// The literal is split after \xB0 because a hex escape takes in every hex digit that follows:
// joined up, the "15" would become part of the escape.
constexpr const char* kZizire = "Zizire N\xC2\xB0" "15";
constexpr std::uint16_t kAideArmoire = 1149;
constexpr std::int32_t kInsererUnDessin = 1343;  // "Insérer un dessin", the undo label of a take-out

// Right and bottom are exclusive, so an all-zero rectangle contains no point. The erase buttons
// rely on this until Paint gives them a place.
bool dedans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The 16-bit cast keeps the sign. While the mouse is captured the pointer may be left of or above
// the window: a low word of 0xFFFF must read as -1, not 65535.
std::int32_t x_de(const TMessage& m) { return std::int16_t(m.LParam & 0xFFFF); }
std::int32_t y_de(const TMessage& m) { return std::int16_t((m.LParam >> 16) & 0xFFFF); }

// Posted, so the mouse handler does not wait for the status line; without a status window the hint
// is dropped.
void indice(std::int32_t id) {
  if (HWND s = Unit_status::Fenetre()) PostMessageA(s, WMP_STATUS_TOOLS, WPARAM(id), 0);
}

// The cupboard's two pictures, painted here. "ARMOIRE" (80 x 80): a wooden
// cupboard, of which the window shows the left edge beside the drawers; 9744
// (8 x 8): the close glyph, a black cross on a grey square.
HBITMAP peindre(std::int32_t l, std::int32_t h, const std::function<void(HDC)>& dessin) {
  HDC ecran = GetDC(nullptr);
  HDC m = CreateCompatibleDC(ecran);
  // Made from the screen's DC, not from `m`: a new memory DC holds a one-pixel monochrome bitmap,
  // and a bitmap compatible with it would lose the colours. The caller owns the bitmap returned.
  HBITMAP b = CreateCompatibleBitmap(ecran, l, h);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ a = SelectObject(m, b);
  dessin(m);
  // The bitmap leaves the DC before the DC goes, so that the caller can select it into another
  // one.
  SelectObject(m, a);
  DeleteDC(m);
  return b;
}

void trait(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

HBITMAP peindre_l_armoire() {
  return peindre(80, 80, [](HDC dc) {
    HBRUSH bois = CreateSolidBrush(RGB(160, 98, 44));
    HPEN cadre = CreatePen(PS_SOLID, 1, RGB(92, 52, 18));
    HGDIOBJ ab = SelectObject(dc, bois), ap = SelectObject(dc, cadre);
    Rectangle(dc, 0, 0, 80, 80);
    // One line under each drawer, as the window lays them out.
    for (std::int32_t i = 0; i < 5; ++i) trait(dc, 0, 16 * i + 14, 80, 16 * i + 14);
    // The old brush and pen go back first: GDI objects must not be deleted while a DC still holds
    // them.
    SelectObject(dc, ab);
    SelectObject(dc, ap);
    DeleteObject(bois);
    DeleteObject(cadre);
  });
}

HBITMAP peindre_la_fermeture() {
  return peindre(8, 8, [](HDC dc) {
    HBRUSH gris = CreateSolidBrush(RGB(192, 192, 192));
    HGDIOBJ ab = SelectObject(dc, gris), ap = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, 0, 0, 8, 8);
    // LineTo leaves out its end point: this stroke covers (2,2) to (5,5) and the next one (5,2) to
    // (2,5), which makes a symmetrical cross inside the square.
    trait(dc, 2, 2, 6, 6);
    trait(dc, 5, 2, 1, 6);
    SelectObject(dc, ab);
    SelectObject(dc, ap);
    DeleteObject(gris);
  });
}

// Must run before the constructor's LoadBitmapA calls, which ask for these two names; the static
// flag keeps a second cupboard from registering them again.
void enregistrer_les_images() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  platform::register_bitmap_painter("ARMOIRE", peindre_l_armoire);
  platform::register_bitmap_painter("#9744", peindre_la_fermeture);
}

}  // namespace

// ---- drawers as files ---------------------------------------------------------------------

std::string trouver_le_non_du_tiroir(std::int32_t n) {
  // Shown by the preview and written into the drawer's own name lines: the real path.
  return platform::to_linux_path(std::string(kDossierDeDonnees) + "\\Cupboard_" + std::to_string(n) + ".ato");
}

// For example y = 20 gives drawer 1 (16 to 29), while y = 30 falls in the gap before drawer 2 and
// gives -1. The figures must stay equal to those of rect_tiroir, set in the constructor.
std::int32_t Tiroir_sous_le_point(std::int32_t x, std::int32_t y) {
  for (std::int32_t i = 0; i < 5; ++i)
    if (x >= 6 && x < 110 && y >= 16 * i && y < 16 * i + 14) return i;
  return -1;
}

// Compares whole lines without following the nesting, so elements inside a group count too. The
// first non-zero kind in the order below names the drawer: 2 groups and 5 "rozo{" lines give "2
// Groupe". A missing file gives zero elements.
std::string Libelle_du_tiroir(const std::string& fichier) {
  std::int32_t elements = 0, groupes = 0, images = 0, blocs = 0, trames = 0;
  try {
    std::ifstream in(platform::to_linux_path(fichier), std::ios::binary);
    std::string l;
    while (in && std::getline(in, l)) {
      // The file is opened in binary mode, so a CR LF line end leaves its CR here, and "rozo{"
      // would not match with it.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      if (l == "rozo{" || l == "text{" || l == "line{") ++elements;
      else if (l == "group{") ++groupes;
      else if (l == "image{") ++images;
      else if (l == "block{") ++blocs;
      else if (l == "buffer{") ++trames;
    }
  } catch (...) {
    // The label shows what was counted.
    Signaler_l_echec("Lecture du tiroir « " + fichier + " »");
  }
  if (trames > 0) return std::to_string(trames) + " Trames";
  if (blocs > 0) return std::to_string(blocs) + " Bloc";
  if (groupes > 0) return std::to_string(groupes) + " Groupe";
  if (images > 0) return std::to_string(images) + " image";
  return std::to_string(elements) + (elements == 1 ? " \xC3\xA9l\xC3\xA9ment" : " \xC3\xA9l\xC3\xA9ments");
}

// Appends the file's elements to the layer, then selects and moves just those. The count before
// reading, n0, marks where the new ones start; both the clean-up after a failure and the selection
// work from it.
bool Sortir_le_tiroir(const std::string& fichier, TCalque* calque, TPoint centre, std::string& erreur) {
  erreur.clear();
  if (calque == nullptr || !file_existe(fichier)) return false;
  const std::int32_t n0 = calque->count();
  std::vector<char> bloc;
  IMPATO r = IMPATO_Ok;
  try {
    // The whole drawer in one block of the file's size.
    const std::int64_t taille = get_file_size(fichier);
    std::ifstream in(platform::to_linux_path(fichier), std::ios::binary);
    // Checked before the resize, because the size is handed to main_lecture_clipboard as a 32-bit
    // count.
    if (taille < 0 || taille > std::numeric_limits<std::int32_t>::max() || !in) {
      r = IMPATO_file_not_found;
    } else {
      bloc.resize(std::size_t(taille));
      in.read(bloc.data(), std::streamsize(taille));
      // A drawer cut short while read is not a drawer.
      if (in.gcount() != std::streamsize(taille)) r = IMPATO_error_in_file;
    }
    if (r == IMPATO_Ok) r = main_lecture_clipboard(bloc.data(), std::int32_t(bloc.size()), calque);
  } catch (const std::exception& e) {
    r = IMPATO_error_in_file;
    // Kept apart from the result code: the exception's own text wins over the general one chosen
    // below.
    erreur = e.what();
  } catch (...) {
    r = IMPATO_error_in_file;
  }
  if (r != IMPATO_Ok) {
    // A damaged drawer must not leave half a drawing behind, selected as
    // if it were whole: what was read goes again.
    for (std::int32_t i = calque->count() - 1; i >= n0; --i) calque->atfree(i);
    if (erreur.empty()) erreur = Texte_du_resultat_de_lecture(r);
    return false;
  }
  // The old selection goes first, since the frame measured next must hold the new elements alone.
  calque->vide_selection();
  for (std::int32_t i = n0; i < calque->count(); ++i) calque->addindex(i);
  calque->cherche_le_cadre();
  const TRect f = calque->rect_select->rect;
  // Moves by the distance between the two centres: a frame from 100 to 300 has its centre at 200,
  // so a drop at 500 shifts it by 300. The frame is then computed again to follow the move.
  calque->deplace(centre.x - (f.left + f.right) / 2, centre.y - (f.top + f.bottom) / 2);
  calque->cherche_le_cadre();
  // A drawer that reads well but holds nothing answers false with `erreur` empty, and the caller
  // then shows no message.
  return calque->count() > n0;
}

// ---- the window ----------------------------------------------------------------------------

twarmoire_icon::twarmoire_icon(TWinbase* owner) : Twindow(owner) {
  create("WinCorvaarmoireIcon", 0, 0, 110, 80, false, false, nullptr, 0);
  enregistrer_les_images();
  bm_armoire = LoadBitmapA(nullptr, "ARMOIRE");
  bm_close_the_window = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9744));
  for (std::int32_t i = 0; i < 5; ++i) {
    // Drawers are 14 high at a pitch of 16, which leaves gaps of 2 pixels: drawer 4 runs from 64
    // to 78 in a window 80 high.
    rect_tiroir[i] = TRect{6, 16 * i, 110, 16 * i + 14};
    // Empty until Paint draws the button of a filled drawer.
    tiroir_a_vider[i] = TRect{0, 0, 0, 0};
    bool_sur_tiroir[i] = 0;
    Bool_tiroir_vide[i] = -1;
  }
  is_capture = false;
  cherche_tiroir_vide();
}

// Frees the two bitmaps the window loaded, and clears the global pointer only if it still
// designates this window.
twarmoire_icon::~twarmoire_icon() {
  if (bm_armoire != nullptr) DeleteObject(bm_armoire);
  if (bm_close_the_window != nullptr) DeleteObject(bm_close_the_window);
  if (warmoire_icon == this) warmoire_icon = nullptr;
}

std::string twarmoire_icon::GetClassName() { return "WinCorvaarmoireIcon"; }
DWORD twarmoire_icon::Getstyle() { return 0x82000000; }

// Starts hidden; Disposer_l_armoire shows the window once the switch is on and the drawing window
// exists.
void twarmoire_icon::Setupwindow() {
  Twindow::Setupwindow();
  Hide();
}

// In these flags -1 means true and 0 false: a drawer is empty when its file does not exist. The
// contents are not looked at.
void twarmoire_icon::cherche_tiroir_vide() {
  for (std::int32_t i = 0; i < 5; ++i) Bool_tiroir_vide[i] = file_existe(trouver_le_non_du_tiroir(i)) ? 0 : -1;
}

// Reads the live pointer position, as the call comes from another tool and not from a mouse
// message of this window.
std::int32_t twarmoire_icon::get_index() {
  POINT p{0, 0};
  GetCursorPos(&p);
  ScreenToClient(hwindow, &p);
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  if (!dedans(c, p.x, p.y)) return -1;
  const std::int32_t i = Tiroir_sous_le_point(p.x, p.y);
  if (i < 0) return -1;
  const LongBool vide = Bool_tiroir_vide[i], sur = bool_sur_tiroir[i];
  // The flags are forced for one repaint, so the target drawer shows as filled and hovered even
  // before its file exists. UpdateWindow paints before it returns; without it the flags would be
  // back to their old values when the paint came.
  Bool_tiroir_vide[i] = 0;
  bool_sur_tiroir[i] = -1;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
  Bool_tiroir_vide[i] = vide;
  bool_sur_tiroir[i] = sur;
  return i;
}

// Draws into a memory bitmap and copies it to the screen in one go, which avoids flicker. It also
// records the erase buttons' rectangles, which the mouse handlers test, so a filled drawer's
// button answers only after a paint.
void twarmoire_icon::Paint(HDC ecran, PAINTSTRUCT&) {
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP bm = CreateCompatibleBitmap(ecran, std::max<std::int32_t>(1, c.right), std::max<std::int32_t>(1, c.bottom));
  HGDIOBJ ancien = SelectObject(dc, bm);
  POINT souris{0, 0};
  GetCursorPos(&souris);
  ScreenToClient(hwindow, &souris);
  if (bm_armoire != nullptr) {
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ a = SelectObject(m, bm_armoire);
    StretchBlt(dc, 0, 0, c.right, c.bottom, m, 0, 0, 80, 80, SRCCOPY);
    SelectObject(m, a);
    DeleteDC(m);
  }
  HGDIOBJ ap = SelectObject(dc, GetStockObject(NULL_PEN));
  HGDIOBJ ab = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  // White covers the wood from x = 5 on, leaving a strip at the left edge. With the null pen a
  // rectangle stops one pixel short at the right and bottom, hence the + 1 here and on the
  // drawers.
  Rectangle(dc, 5, -1, c.right + 1, c.bottom + 1);
  HFONT police = Get_MakeDefaultCalibri(20, false);
  HGDIOBJ af = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  for (std::int32_t i = 0; i < 5; ++i) {
    const TRect& r = rect_tiroir[i];
    const bool sur = dedans(r, souris.x, souris.y);
    COLORREF fond;
    // An empty drawer is red, or purple under the pointer; a filled one is pale blue, or blue when
    // hovered. Green is a filled drawer whose hover flag is still on while the pointer is
    // elsewhere: WMMousemove returns early outside the window and leaves the flags as they were.
    if (Bool_tiroir_vide[i] != 0)
      fond = sur ? RGB(128, 0, 128) : RGB(255, 0, 0);
    else if (bool_sur_tiroir[i] == 0)
      fond = RGB(207, 230, 253);
    else
      fond = sur ? RGB(0, 0, 255) : RGB(0, 255, 0);
    HBRUSH b = CreateSolidBrush(fond);
    SelectObject(dc, b);
    Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
    // Takes the coloured brush out of the DC so that it can be deleted.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(b);
    std::string t;
    if (Bool_tiroir_vide[i] != 0) {
      t = "Tiroir vide";
      SetTextColor(dc, sur ? RGB(255, 255, 0) : RGB(255, 255, 255));
    } else {
      // The file is counted again at each repaint, so the label follows a drawer rewritten
      // meanwhile, at the price of reading it whole.
      t = Libelle_du_tiroir(trouver_le_non_du_tiroir(i));
      SetTextColor(dc, sur ? RGB(255, 255, 0) : RGB(0, 0, 255));
    }
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
    TextOutA(dc, (r.left + r.right - s.cx) / 2, (r.top + r.bottom - s.cy) / 2 - 1, t.c_str(), std::int32_t(t.size()));
    if (Bool_tiroir_vide[i] == 0) {
      // An 8 x 8 button near the right edge: drawer 1, with its top at 16, gets (98, 18) to (106,
      // 26). Drawer 0 has its button against the window's top.
      const TRect v = i == 0 ? TRect{98, 0, 106, 8} : TRect{r.right - 12, r.top + 2, r.right - 4, r.top + 10};
      // The rectangle stays behind when the drawer is emptied, so the handlers check
      // Bool_tiroir_vide before they test it.
      tiroir_a_vider[i] = v;
      SelectObject(dc, GetStockObject(BLACK_PEN));
      Rectangle(dc, v.left, v.top, v.right, v.bottom);
      HPEN rouge = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
      SelectObject(dc, rouge);
      SelectObject(dc, GetStockObject(NULL_BRUSH));
      // Three nested red outlines, each one pixel further in; the null brush keeps one from wiping
      // out the last.
      for (int k = 1; k <= 3; ++k) Rectangle(dc, v.left + k, v.top + k, v.right - k, v.bottom - k);
      HPEN blanc = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
      SelectObject(dc, blanc);
      MoveToEx(dc, v.left, v.top, nullptr);
      LineTo(dc, v.right, v.bottom);
      // Starts and ends one pixel further left than the first diagonal, because LineTo does not
      // draw its end point.
      MoveToEx(dc, v.right - 1, v.top, nullptr);
      LineTo(dc, v.left - 1, v.bottom);
      // Releases the two pens before they are deleted, and restores the borderless drawing that
      // the next drawer expects.
      SelectObject(dc, GetStockObject(NULL_PEN));
      SelectObject(dc, GetStockObject(WHITE_BRUSH));
      DeleteObject(rouge);
      DeleteObject(blanc);
    }
  }
  SelectObject(dc, af);
  DeleteObject(police);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  if (bm_close_the_window != nullptr) {
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ a = SelectObject(m, bm_close_the_window);
    BitBlt(dc, 0, 0, 8, 8, m, 0, 0, SRCCOPY);
    SelectObject(m, a);
    DeleteDC(m);
  }
  BitBlt(ecran, 0, 0, c.right, c.bottom, dc, 0, 0, SRCCOPY);
  SelectObject(dc, ancien);
  DeleteObject(bm);
  DeleteDC(dc);
}

// Outside a drag, the window captures the mouse as soon as the pointer is in it. It thus still
// gets the move that leaves it, and can then release the mouse and hide the preview. During a drag
// (is_capture) the capture is left alone.
void twarmoire_icon::WMMousemove(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  if (Disque_window_services() != nullptr && Disque_window_services()->Aide()) SetCursor(LoadCursorA(nullptr, "HELP_CURSOR"));
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const bool dans = dedans(c, x, y);
  if (!is_capture) {
    if (dans) {
      SetCapture(hwindow);
    } else {
      ReleaseCapture();
      if (WPreview_window != nullptr && WPreview_window->hwindow != nullptr) ShowWindow(WPreview_window->hwindow, SW_HIDE);
    }
  }
  // Tested before the drawers because the two overlap: the point (7, 3) lies both in the close
  // square and in drawer 0.
  if (dedans(TRect{0, 0, 8, 8}, x, y)) {
    indice(1046);
    return;
  }
  for (std::int32_t i = 0; i < 5; ++i)
    if (Bool_tiroir_vide[i] == 0 && dedans(tiroir_a_vider[i], x, y)) {
      indice(1053);
      return;
    }
  if (!dans) {
    // WindowFromPoint wants screen coordinates. The cursor tells during a drag whether a release
    // here would reach the drawing.
    POINT p{x, y};
    ClientToScreen(hwindow, &p);
    const HWND sous = WindowFromPoint(p);
    const bool dessin = Disque_window_services() != nullptr && sous == Disque_window_services()->Poignee();
    SetCursor(LoadCursorA(nullptr, dessin ? "DROPDOWN" : IDC_ARROW));
    return;
  }
  for (std::int32_t i = 0; i < 5; ++i) {
    const bool sur = dedans(rect_tiroir[i], x, y);
    if (sur) {
      // The drawer under the pointer is checked on disk again: taken as empty, then marked filled
      // if its file exists. A drawer written or erased elsewhere is corrected at the first hover.
      Bool_tiroir_vide[i] = -1;
      const std::string f = trouver_le_non_du_tiroir(i);
      if (file_existe(f)) {
        indice(1052);
        Bool_tiroir_vide[i] = 0;
        // The new preview is reached through the global pointer, which is tested again after the
        // creation; its place is set just this once.
        if (WPreview_window == nullptr && Disque_window_services() != nullptr) {
          new TWPreview(Disque_window_services()->Objet_fenetre());
          if (WPreview_window != nullptr && WPreview_window->hwindow != nullptr)
            MoveWindow(WPreview_window->hwindow, GetSystemMetrics(SM_CXFULLSCREEN) - 800, 50, 600, 400, TRUE);
          Preview_String_file(f);
        } else if (WPreview_window != nullptr && WPreview_window->pc_nom_du_fichier_ouvert != f) {
          if (WPreview_window->hwindow != nullptr) SendMessageA(WPreview_window->hwindow, WM_SIZE, 0, 0);
          Preview_String_file(f);
        }
      }
    }
    bool_sur_tiroir[i] = sur ? -1 : 0;
  }
  InvalidateRect(hwindow, nullptr, FALSE);
}

void twarmoire_icon::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  if (Disque_window_services() != nullptr && Disque_window_services()->Aide()) {
    Aide_context(1149);
    return;
  }
  if (dedans(TRect{0, 0, 8, 8}, x, y)) {
    // Posted, so the command that hides this window runs after the present handler has returned.
    if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WM_COMMAND, kCmdArmoire, 0);
    return;
  }
  for (std::int32_t i = 0; i < 5; ++i)
    if (dedans(rect_tiroir[i], x, y)) index_tiroir = i;
  InvalidateRect(hwindow, nullptr, FALSE);
  // From here a drag is on: WMMousemove keeps the capture outside the window, so the release over
  // the drawing comes back to WMLBUTTONUP.
  is_capture = true;
  SetCapture(hwindow);
}

// Ends the drag begun by WMLBUTTONDOWN. A release on a filled drawer's button erases or does
// nothing; a release over the drawing takes out the drawer pressed; elsewhere the drawing is left
// alone.
void twarmoire_icon::WMLBUTTONUP(TMessage& msg) {
  InvalidateRect(hwindow, nullptr, FALSE);
  // A release whose press was not taken here, such as one on the close square, must not move
  // anything.
  if (!is_capture) return;
  is_capture = false;
  ReleaseCapture();
  const std::int32_t x = x_de(msg), y = y_de(msg);
  for (std::int32_t i = 0; i < 5; ++i)
    if (Bool_tiroir_vide[i] == 0 && dedans(tiroir_a_vider[i], x, y)) {
      // Only a press and a release on the same drawer empty it: a release
      // on another drawer's button erases nothing.
      if (i == index_tiroir) {
        Bool_tiroir_vide[i] = -1;
        const std::string f = trouver_le_non_du_tiroir(i);
        if (file_existe(f)) file_erase(f);
      }
      InvalidateRect(hwindow, nullptr, FALSE);
      // Returns even when the drawers differ, so a release on an erase button cannot go on to take
      // an element out.
      return;
    }
  POINT p{0, 0};
  GetCursorPos(&p);
  const HWND sous = WindowFromPoint(p);
  char classe[256] = {0};
  if (sous == nullptr || GetClassNameA(sous, classe, sizeof classe) == 0) return;
  const bool dessin = std::string(classe) == "Tramak_Window" || (Disque_window_services() != nullptr && sous == Disque_window_services()->Poignee());
  if (!dessin || Disque_window_services() == nullptr) return;
  const std::string f = trouver_le_non_du_tiroir(index_tiroir);
  TCalque* c = MainWindow_calque_actif();
  if (file_existe(f) && c != nullptr) {
    // From screen to client pixels, then to the drawing's logical units through the view's origin
    // and zoom, the units Sortir_le_tiroir expects for its centre. SaveDC and RestoreDC keep the
    // mapping from staying on the DC.
    POINT q = p;
    ScreenToClient(Disque_window_services()->Poignee(), &q);
    HDC dc = GetDC(Disque_window_services()->Poignee());
    const int sauve = SaveDC(dc);
    map_mode(dc, type_mode::client, Disque_window_services()->wmsg.origine, Disque_window_services()->wmsg.zoom_coef);
    DPtoLP(dc, &q, 1);
    RestoreDC(dc, sauve);
    ReleaseDC(Disque_window_services()->Poignee(), dc);
    std::string erreur;
    if (Sortir_le_tiroir(f, c, TPoint{q.x, q.y}, erreur)) {
      // The drawing changed: marked modified, and one undo step takes the
      // inserted elements out again.
      Disque_window_services()->Redraw(kInsererUnDessin);
    } else if (!erreur.empty()) {
      Unit_status::Show_a_message(("Armoire : " + erreur + ", rien n'est ins\xC3\xA9r\xC3\xA9").c_str(), 5000,
                                  RGB(255, 0, 0), 0);
    }
  }
  wmain_MainWindow_invalidate();
}

void twarmoire_icon::wmsize(TMessage&) { PostMessageA(hwindow, WM_MOUSEMOVE, 0, 0); }

// ---- the frame's side and command 872 --------------------------------------------------------

namespace {

// The path where the selection tool should write, or an empty string when `armoire` is not the
// cupboard. get_index also repaints the target drawer as filled.
std::string tiroir_sous_le_pointeur(HWND armoire) {
  if (warmoire_icon == nullptr || warmoire_icon->hwindow != armoire) return std::string();
  const std::int32_t i = warmoire_icon->get_index();
  // Between two drawers no drawer is meant: nothing is written there.
  return i < 0 ? std::string() : trouver_le_non_du_tiroir(i);
}

void basculer_l_armoire(TDisque_window& w) {
  if (Services_de(w).is_aide_context(kAideArmoire)) return;
  // The flag flips between 0 and -1, while the setting is stored as 0 or 1.
  Services_de(w).bascule_visibility_armoire = Services_de(w).bascule_visibility_armoire != 0 ? 0 : -1;
  const bool montre = Services_de(w).bascule_visibility_armoire != 0;
  if (Services_de(w).un_menu != nullptr) CheckMenuItem(Services_de(w).un_menu, kCmdArmoire, MF_BYCOMMAND | (montre ? MF_CHECKED : MF_UNCHECKED));
  RegWritePrivateProfileInt(kZizire, "Armoire \xC3\xA0 plan", montre ? 1 : 0);
  // The frame's second tool bar shows the switch pressed while it is on.
  if (barre_d_outils_basse != nullptr)
    SendMessageA(barre_d_outils_basse, WMP_PRESSBUTTON, WPARAM(kCmdArmoire), montre ? MAKELONG(0xFFFF, 0) : MAKELONG(0, 0));
  Services_de(w).Invalidate();
  if (warmoire_icon != nullptr) {
    // The files may have changed while the cupboard was hidden, so the drawers are looked up
    // before it shows again.
    warmoire_icon->cherche_tiroir_vide();
    warmoire_icon->Invalidate();
  }
  wmain_resize();
  // Comes last: it reads the flag flipped above and places the window after the frame has been
  // laid out again.
  Disposer_l_armoire();
}

}  // namespace

// May be called again: the command is added only if it is not installed yet, and the window only
// if there is none.
void Creer_l_armoire(TWinbase* cadre) {
  Tiroir_sous_le_pointeur = &tiroir_sous_le_pointeur;
  if (Commande_installee(kCmdArmoire) == nullptr)
    Commandes_installees().push_back({kCmdArmoire, kCmdArmoire, [](TDisque_window& w, std::int32_t) { basculer_l_armoire(w); }});
  if (warmoire_icon == nullptr) warmoire_icon = new twarmoire_icon(cadre);
}

void Disposer_l_armoire() {
  if (warmoire_icon == nullptr || warmoire_icon->hwindow == nullptr) return;
  if (Disque_window_services() == nullptr || Disque_window_services()->Poignee() == nullptr || Disque_window_services()->bascule_visibility_armoire == 0) {
    ShowWindow(warmoire_icon->hwindow, SW_HIDE);
    return;
  }
  TRect r{0, 0, 0, 0};
  GetWindowRect(Disque_window_services()->Poignee(), &r);
  // The window is 80 high and starts 120 above the bottom edge, so 40 pixels stay free below it: a
  // bottom at 900 gives 780 to 860. SWP_NOACTIVATE leaves the keyboard focus where it was.
  SetWindowPos(warmoire_icon->hwindow, HWND_TOP, r.left + 20, r.bottom - 120, 110, 80, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}
