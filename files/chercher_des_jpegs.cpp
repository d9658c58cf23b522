/*
 * Runs a dialog that shows the picture files found by the base class's walk, in a list box and in
 * a grid of thumbnails. Both views index the same vector, parcours.une_string_liste, and the
 * scroll bar's position is the only record of the first row shown. A click in the grid goes
 * through Choisir and a choice in the list through WMCOMMAND; both set image_selected, put the
 * path in the path field and repaint the grid. The copy, insert and open commands then read the
 * path back from that field. Setupwindow runs at opening and again after each change of kind, so
 * its one-time steps are guarded.
 */
#include "files/chercher_des_jpegs.h"

#include <algorithm>
#include <cmath>

#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "files/images_a_revoir.h"    // Charger_une_image
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/u_fast_bitmap.h"  // TFastBitmap
#include "foundation/wutil_files.h"   // file_existe, file_size
#include "foundation/wutil_fonts.h"   // Get_MakeDefaultFont
#include "framework/associations.h"   // Ouvrir_avec_de_multiple_programme
#include "framework/cadre_button.h"   // Paint_cadre_rect
#include "framework/help_pages.h"     // setcursor_wait
#include "framework/message_box.h"    // MessageBox
#include "framework/wcontrol.h"       // Tstatic, TListBox
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/file_names.h"  // T_String_Sorted_path
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "platform/vcl/sysutils.h"  // LowerCase

namespace {

constexpr int kListe = 101, kGrille = 102, kDefilement = 103, kChemin = 104, kResolution = 105, kTaille = 106;
constexpr int kCopier = 200, kInserer = 201, kOuvrir = 202, kGenre = 500;
constexpr std::uint16_t kOperationLente = 8341;
// The row number is also the row of the combo box, so the label and the extension must stay paired
// and in this order.
constexpr const char* kGenres[4][2] = {
    {"fichier jpeg", ".jpg"}, {"fichier bmp", ".bmp"}, {"fichier png", ".png"}, {"fichier gif", ".gif"}};

// The first of the kinds the path holds, in the order given.
std::string genre_de(const std::string& chemin, std::initializer_list<const char*> ordre) {
  // Lower case on this side only: the entries of ordre must already be in lower case to match.
  const std::string l = LowerCase(chemin);
  // The test looks anywhere in the path, so the order settles a double match: "a.jpg.bmp" gives
  // ".jpg" when ".jpg" comes before ".bmp". An empty result means that no kind matched.
  for (const char* e : ordre)
    if (l.find(e) != std::string::npos) return e;
  return {};
}

}  // namespace

// Splits the size into whole units of 1024 and a remainder: 5000 gives "4 Kio 904 Octets" and 2048
// gives "2 Kio 0 Octet".
std::string Texte_de_taille_d_image(std::int32_t s) {
  if (s == 0) return "0 Octet";
  if (s < 1024) return std::to_string(s) + " Octets";
  const std::int32_t reste = s % 1024;
  return std::to_string(s / 1024) + " Kio " + std::to_string(reste) + " Octet" + (reste != 0 ? "s" : "");
}

// Cells are 100 pixels square, four to a row, numbered from left to right. With first row 2, a
// click at (250, 130) gives 2 * 4 + 1 * 4 + 2 = 14, or -1 if the list has fewer than 15 entries.
// The limit of 400 matters: without it x = 400 would pick the first cell of the next row.
std::int32_t Index_de_la_grille(std::int32_t premiere_ligne, std::int32_t x, std::int32_t y, std::int32_t nombre) {
  if (x < 0 || y < 0 || x >= 400 || y >= 400) return -1;
  const std::int32_t i = premiere_ligne * 4 + (y / 100) * 4 + x / 100;
  return i < nombre ? i : -1;
}

// ---- the grid ----------------------------------------------------------------------

Tdraw_some_bitmap::Tdraw_some_bitmap(dial_recher_des_Jpegs* dialogue, const RECT& place)
    : Twindow(dialogue), dialogue_(dialogue) {
  create("", place.left, place.top, place.right - place.left, place.bottom - place.top, false, true, nullptr, 1);
  // Takes over the identifier of the template's button, which Setupwindow has destroyed just
  // before.
  SetWindowLongA(hwindow, GWL_ID, kGrille);
}

DWORD Tdraw_some_bitmap::Getstyle() { return WS_CHILD | WS_VISIBLE; }

// Works in two passes over the sixteen cells: the first adds up the file sizes to choose between
// direct and buffered painting, the second draws. The files are read again at each paint, as no
// thumbnail is kept.
void Tdraw_some_bitmap::Paint(HDC dc_fenetre, PAINTSTRUCT&) {
  RECT c{};
  GetClientRect(hwindow, &c);
  const auto& liste = dialogue_->parcours.une_string_liste;
  const std::int32_t n = std::int32_t(liste.size());
  const std::string genre = LowerCase(dialogue_->parcours.extent_to_find);
  // Inverse of Index_de_la_grille, with column and row counted from 1: first row 2, column 3, row
  // 2 give (2 + 2 - 1) * 4 + 2 = 14.
  auto index_de = [&](int col, int ligne) { return (dialogue_->Premiere_ligne() + ligne - 1) * 4 + (col - 1); };
  // The range test must come first, since the cells after the last file have indexes beyond the
  // list. The path must also hold the current kind, name an existing file and contain no wildcard.
  auto qualifie = [&](std::int32_t i) {
    if (i < 0 || i >= n) return false;
    const std::string& p = liste[std::size_t(i)]->pc_chemin_complet;
    return LowerCase(p).find(genre) != std::string::npos && file_existe(p) && p.find_first_of("?*") == std::string::npos;
  };
  std::int64_t total = 0;
  for (int col = 1; col <= 4; ++col)
    for (int ligne = 1; ligne <= 4; ++ligne)
      if (qualifie(index_de(col, ligne))) total += file_size(liste[std::size_t(index_de(col, ligne))]->pc_chemin_complet.c_str());
  // Below 1 920 000 bytes of pictures the grid is painted off screen first.
  TBitmap memoire;
  // Above the limit each thumbnail appears as soon as it is drawn; below it they all appear
  // together at the final BitBlt. The bitmap is declared outside the branch because dc refers to
  // it until then.
  const bool tampon = total < 1920000;
  HDC dc = dc_fenetre;
  if (tampon) {
    memoire.SetPixelFormat(pf24bit);
    // At least one pixel each way, so that an empty client area does not ask for an empty bitmap.
    memoire.SetSize(std::max<LONG>(1, c.right), std::max<LONG>(1, c.bottom));
    dc = memoire.Canvas()->Handle();
  }
  // The face and frame of the framed button the grid stands for.
  Paint_cadre_rect(dc, hwindow);
  bool signale = false;  // one report for the paint
  // One fast bitmap for the paint, each picture read into it in turn.
  TFastBitmap rapide(hwindow);
  for (int col = 1; col <= 4; ++col) {
    for (int ligne = 1; ligne <= 4; ++ligne) {
      const std::int32_t i = index_de(col, ligne);
      if (!qualifie(i)) continue;
      // For column 1 the frame runs from 15 to 100 and the picture starts at 17, so the two do not
      // overlap on the left. The null brush leaves the inside untouched, and the old objects are
      // selected back because a pen must not be deleted while a DC holds it.
      if (i == dialogue_->image_selected) {
        HPEN p = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HGDIOBJ a = SelectObject(dc, p), b = SelectObject(dc, GetStockObject(NULL_BRUSH));
        RoundRect(dc, 100 * col - 85, 100 * ligne - 85, 100 * col, 100 * ligne, 8, 8);
        SelectObject(dc, b);
        SelectObject(dc, a);
        DeleteObject(p);
      }
      // The try block surrounds a single cell, so one failing picture does not stop the others.
      try {
        const std::string& chemin = liste[std::size_t(i)]->pc_chemin_complet;
        TBitmap& image = *rapide.abitmap;
        if (!Charger_une_image(chemin, image)) continue;
        rapide.Liberation_de_la_scanline();  // the rows of the picture just read
        const std::int32_t w = rapide.Width(), h = rapide.Height();
        // Called for each picture drawn, but it only acts for the chosen one. Painting is
        // therefore what fills in the resolution and size texts after a choice.
        dialogue_->Afficher_la_taille_de_l_image(w, h, std::int32_t(file_size(chemin.c_str())), i);
        const int x0 = 100 * col - 83, y0 = 100 * ligne - 83;
        // Above 160 both steps are at least 2. A picture with one side of 160 or less is stretched
        // instead, which also keeps a side under 80 from giving a step of zero.
        if (w > 160 && h > 160) {
          // Sampled: about 80 x 80 single pixels.
          const int pas_x = w / 80, pas_y = h / 80;
          for (int u = 1; u < h; ++u) {
            if (u % pas_y != 0) continue;
            for (int t = 1; t < w; ++t) {
              if (t % pas_x != 0) continue;
              // The step is rounded down, so there can be more than 80 samples and some share a
              // pixel. For a width of 1000 the step is 12 and the divisor 12.5: t = 12 lands on
              // column 1 and t = 996 on column 80.
              SetPixelV(dc, int(std::nearbyint(t / (double(w) / 80))) + x0, int(std::nearbyint(u / (double(h) / 80))) + y0,
                        rapide.Get_pixel(t, u));
            }
          }
        } else {
          // The whole picture is forced into 80 x 80, whatever its proportions. The bitmap is
          // taken out of the memory DC before the DC is deleted, as the same TBitmap receives the
          // next picture.
          HDC m = CreateCompatibleDC(dc);
          HGDIOBJ a = SelectObject(m, image.Handle());
          SetStretchBltMode(dc, COLORONCOLOR);
          StretchBlt(dc, x0, y0, 80, 80, m, 0, 0, w, h, SRCCOPY);
          SelectObject(m, a);
          DeleteDC(m);
        }
      } catch (...) {
        // An unreadable picture leaves its cell empty.
        if (!signale) Signaler_l_echec("Dessin de la miniature d'une image");
        signale = true;
      }
    }
  }
  if (tampon) BitBlt(dc_fenetre, 0, 0, c.right, c.bottom, dc, 0, 0, SRCCOPY);
}

void Tdraw_some_bitmap::WMLBUTTONDOWN(TMessage& msg) {
  // Read as signed 16-bit values, so that a negative coordinate stays negative and is refused by
  // Index_de_la_grille.
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  const std::int32_t i = Index_de_la_grille(dialogue_->Premiere_ligne(), x, y,
                                            std::int32_t(dialogue_->parcours.une_string_liste.size()));
  if (i < 0) return;
  std::string chemin = dialogue_->parcours.une_string_liste[std::size_t(i)]->pc_chemin_complet;
  const std::string genre = LowerCase(dialogue_->parcours.extent_to_find);
  const std::string::size_type p = LowerCase(chemin).find(genre);
  // Drops whatever follows the extension before the file is tested. The position comes from the
  // lower-case copy, which must have the same length as the path.
  if (p != std::string::npos) chemin.resize(p + genre.size());
  if (!file_existe(chemin)) return;
  dialogue_->Choisir(i);
}

// The first click of the pair has already chosen the cell, so this only has to trigger the insert
// command, as its button would. Being posted, it runs after this message is finished.
void Tdraw_some_bitmap::WMLBUTTONDBLCLK(TMessage&) { PostMessageA(dialogue_->hwindow, WM_COMMAND, kInserer, 0); }

// ---- the dialog ----------------------------------------------------------------------

dial_recher_des_Jpegs::dial_recher_des_Jpegs(TWinbase* owner) : dial_generic_found(owner, ".jpg", "D_FOUND_IMAGES") {
  Static_resolution = new Tstatic(this, kResolution, 0);
  Static_file_size = new Tstatic(this, kTaille, 0);
}

// Counted in rows, not files: position 3 means that the grid starts at index 12. Before the window
// exists the answer is 0.
std::int32_t dial_recher_des_Jpegs::Premiere_ligne() const {
  return hwindow != nullptr ? std::max(0, GetScrollPos(GetDlgItem(hwindow, kDefilement), SB_CTL)) : 0;
}

std::string dial_recher_des_Jpegs::chemin_choisi() const {
  // Zeroed, so that a failed read gives an empty string.
  char t[1025] = {};
  GetDlgItemTextA(hwindow, kChemin, t, 1024);
  return t;
}

// The index must be valid for the list, as nothing is checked here. The scroll position is left
// alone, because the clicked cell is already in view.
void dial_recher_des_Jpegs::Choisir(std::int32_t index) {
  image_selected = index;
  const std::string& chemin = parcours.une_string_liste[std::size_t(index)]->pc_chemin_complet;
  SetDlgItemTextA(hwindow, kChemin, chemin.c_str());
  listbox->SetSelIndex(index);
  for (int b : {kCopier, kInserer, kOuvrir}) ShowWindow(GetDlgItem(hwindow, b), SW_SHOW);
  if (Un_rozo_some_bitmap != nullptr) InvalidateRect(Un_rozo_some_bitmap->hwindow, nullptr, FALSE);
  InvalidateRect(listbox->hwindow, nullptr, FALSE);
}

void dial_recher_des_Jpegs::Afficher_la_taille_de_l_image(std::int32_t largeur, std::int32_t hauteur,
                                                          std::int32_t taille, std::int32_t cellule) {
  if (cellule != image_selected) return;
  Static_resolution->SetText(("Résolution : " + std::to_string(largeur) + " x " + std::to_string(hauteur) + " Pixels").c_str());
  Static_file_size->SetText(Texte_de_taille_d_image(taille).c_str());
}

void dial_recher_des_Jpegs::Setupwindow() {
  if (Un_rozo_some_bitmap == nullptr && hwindow != nullptr) {
    // The grid takes the place of the template's button.
    HWND bouton = GetDlgItem(hwindow, kGrille);
    RECT r{};
    GetWindowRect(bouton, &r);
    // The rectangle is in screen coordinates, while a child window is placed in its parent's
    // client coordinates.
    MapWindowPoints(nullptr, hwindow, reinterpret_cast<POINT*>(&r), 2);
    DestroyWindow(bouton);
    Un_rozo_some_bitmap = new Tdraw_some_bitmap(this, r);
  }
  dial_generic_found::Setupwindow();
  // Read after the base class's setup, because a change of kind empties the list and counts on
  // that call to fill it again.
  const std::int32_t n = std::int32_t(parcours.une_string_liste.size());
  // Lets the last full row reach the top: 40 files give 40 / 4 - 1 = 9. With fewer than 8 files
  // the range is 0 to 0.
  SetScrollRange(GetDlgItem(hwindow, kDefilement), SB_CTL, 0, std::max(0, n / 4 - 1), FALSE);
  SetScrollPos(GetDlgItem(hwindow, kDefilement), SB_CTL, 0, TRUE);
  // Hidden until a picture is chosen, so a new search also takes them away again.
  for (int b : {kCopier, kInserer, kOuvrir}) ShowWindow(GetDlgItem(hwindow, b), SW_HIDE);
  // Without the flag each change of kind would add the four entries again and put the choice back
  // on the first. That first entry agrees with the ".jpg" given to the base class by the
  // constructor.
  if (!bool_combo_initiliser) {
    HWND combo = GetDlgItem(hwindow, kGenre);
    for (const auto& g : kGenres) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g[0]));
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
    bool_combo_initiliser = true;
  }
}

void dial_recher_des_Jpegs::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  hauteur_item = Hauteur_de_la_police(hwindow, Get_MakeDefaultFont(14)) + 3;
  if (m != nullptr) m->itemHeight = UINT(hauteur_item);
  msg.Result = 1;
}

void dial_recher_des_Jpegs::Drawitem(DRAWITEMSTRUCT& item) {
  // An empty list box can send an itemID of -1, which as an unsigned number is beyond the size and
  // stops here.
  if (item.CtlID != UINT(kListe) || item.itemID >= parcours.une_string_liste.size()) return;
  const std::string& p = parcours.une_string_liste[item.itemID]->pc_chemin_complet;
  ExtTextOutA(item.hDC, 3, item.rcItem.top + 1, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, p.c_str(), UINT(p.size()), nullptr);
}

void dial_recher_des_Jpegs::WMVSCROLL(TMessage& msg) {
  HWND barre = GetDlgItem(hwindow, kDefilement);
  int mini = 0, maxi = 0;
  GetScrollRange(barre, SB_CTL, &mini, &maxi);
  const int p = GetScrollPos(barre, SB_CTL);
  int nouvelle = p;
  bool invalider = false;
  switch (LOWORD(msg.WParam)) {
    case SB_LINEUP: nouvelle = std::max(mini, p - 1); break;
    case SB_LINEDOWN: nouvelle = std::min(maxi, p + 1); break;
    case SB_PAGEUP: nouvelle = std::max(mini, p - 4); break;
    case SB_PAGEDOWN: nouvelle = std::min(maxi, p + 4); break;
    case SB_TOP: nouvelle = mini; break;
    case SB_BOTTOM: nouvelle = maxi; break;
    case SB_THUMBPOSITION: case SB_THUMBTRACK:
      // The position comes from the message, since the bar's stored position does not follow the
      // thumb while it is dragged.
      nouvelle = std::int16_t(HIWORD(msg.WParam));
      invalider = true;
      break;
    case SB_ENDSCROLL: invalider = true; break;
    default: break;
  }
  SetScrollPos(barre, SB_CTL, nouvelle, TRUE);
  // A line or page step that is already at the end of the range changes nothing and causes no
  // repaint.
  if ((invalider || nouvelle != p) && Un_rozo_some_bitmap != nullptr) InvalidateRect(Un_rozo_some_bitmap->hwindow, nullptr, FALSE);
}

void dial_recher_des_Jpegs::WMCOMMAND(TMessage& msg) {
  dial_generic_found::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam), notification = HIWORD(msg.WParam);
  if (id == kListe && notification == LBN_SELCHANGE) {
    const std::int32_t i = listbox->GetSelIndex();
    if (i < 0 || std::size_t(i) >= parcours.une_string_liste.size()) return;
    image_selected = i;
    // Brings the row of the picture to the top of the grid: index 14 asks for row 3.
    SetScrollPos(GetDlgItem(hwindow, kDefilement), SB_CTL, i / 4, TRUE);
    if (Un_rozo_some_bitmap != nullptr) InvalidateRect(Un_rozo_some_bitmap->hwindow, nullptr, FALSE);
    const std::string& chemin = parcours.une_string_liste[std::size_t(i)]->pc_chemin_complet;
    if (file_existe(chemin)) {
      SetDlgItemTextA(hwindow, kChemin, chemin.c_str());
      for (int b : {kCopier, kInserer, kOuvrir}) ShowWindow(GetDlgItem(hwindow, b), SW_SHOW);
    }
    return;
  }
  if (id == kGenre && notification == CBN_SELCHANGE) {
    const LRESULT g = SendMessageA(GetDlgItem(hwindow, kGenre), CB_GETCURSEL, 0, 0);
    if (g < 0 || g > 3) return;
    // The new kind, the reset position and the emptied list must all be in place before
    // Setupwindow, which starts the search again. The list box is emptied as well, because its
    // items are drawn by index from that list.
    parcours.extent_to_find = kGenres[g][1];
    parcours.reset_position();
    parcours.une_string_liste.clear();
    SendMessageA(listbox->hwindow, LB_RESETCONTENT, 0, 0);
    HCURSOR avant = setcursor_wait();
    Setupwindow();
    if (Un_rozo_some_bitmap != nullptr) {
      InvalidateRect(Un_rozo_some_bitmap->hwindow, nullptr, FALSE);
      // Paints the thumbnails at once, while the wait cursor is still shown.
      UpdateWindow(Un_rozo_some_bitmap->hwindow);
    }
    SetCursor(avant);
    return;
  }
  if (id != kCopier && id != kInserer && id != kOuvrir) return;
  const std::string chemin = chemin_choisi();
  // The file may have gone since the search found it.
  if (!file_existe(chemin)) return;
  if (id == kCopier) {
    if (genre_de(chemin, {".gif", ".png", ".jpg", ".bmp"}).empty()) return;
    try {
      TBitmap image;
      // The clipboard is opened last, so a picture that cannot be loaded leaves it untouched and
      // there is nothing to close.
      if (!Charger_une_image(chemin, image) || !OpenClipboard(hwindow)) return;
      EmptyClipboard();
      // Once accepted, the bitmap belongs to the system, so the TBitmap must let go of it or its
      // destructor would delete it. After a refusal the TBitmap keeps it and frees it.
      if (SetClipboardData(CF_BITMAP, image.Handle()) != nullptr) image.ReleaseHandle();
      CloseClipboard();
    } catch (...) {
      Signaler_l_echec("Copie de l'image « " + chemin + " »");
    }
  } else if (id == kInserer) {
    if (genre_de(chemin, {".gif", ".jpg", ".png", ".bmp"}).empty()) return;
    try {
      auto image = std::make_unique<TBitmap>();
      // The width test also guards the division below. On each early return the unique_ptr frees
      // the picture.
      if (!Charger_une_image(chemin, *image) || image->Width() <= 0) return;
      if (Disque_window_services() == nullptr || Disque_window_services()->wmsg.col_dessin == nullptr) return;
      TCalque* calque = Disque_window_services()->wmsg.col_dessin->Get_calque_actif();
      if (calque == nullptr) return;
      // The width is fixed at 5000 and the height keeps the proportions: 1600 x 1200 pixels give
      // 3750.
      const std::int32_t h = std::int32_t(std::nearbyint(double(image->Height()) * 5000 / image->Width()));
      auto* f = new Tforme_TBitMap(1000, 1000, 5000, h, image.release(), 0, "", 14, "arial", 0, chemin);
      f->calcul();
      // The old selection is emptied before the new shape goes in. The insertion names metalist's
      // own insert explicitly, whatever TCalque may declare under that name.
      calque->vide_selection();
      calque->metalist::insert(f);
      calque->Ajoute_index_dernier();
      // One undo step takes the inserted picture away again, named after
      // its file as for a remembered picture inserted.
      const std::string::size_type s = chemin.find_last_of("\\/");
      Disque_window_services()->wmsg.col_dessin->Annul_Action_avec_une_chaine(
          s == std::string::npos ? chemin : chemin.substr(s + 1), TK_Afficher_le_temps);
      Invalidate_les_panneaux();
      Disque_window_services()->Redraw(-1);
    } catch (...) {
      Signaler_l_echec("Insertion de l'image « " + chemin + " »");
    }
  } else {
    const std::string genre = genre_de(chemin, {".gif", ".jpg", ".bmp", ".png"});
    if (!genre.empty()) Ouvrir_avec_de_multiple_programme(hwindow, genre, chemin, -1, -1);
  }
}

void Rechercher_des_jpegs(TWinbase* fenetre) {
  const HWND h = fenetre != nullptr ? fenetre->hwindow : nullptr;
  if (MessageBox(h, kOperationLente, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The window is clean before the slow search starts.
  if (h != nullptr) UpdateWindow(h);
  Invalidate_les_panneaux();
  // The dialog lives on the stack, so its list and choice last only for this one call.
  dial_recher_des_Jpegs d(fenetre);
  d.Execdialog(h);
}
