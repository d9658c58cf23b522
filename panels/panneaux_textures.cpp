// The texture panel, the closing and pen-width strip under it, the
// pictogram panel, and their place in the frame.
//
// Index
//   1. the texture list and the texture panel
//   2. the closing and pen-width strip
//   3. the pictogram panel
//   4. creation, commands 31 and 25, layout

#include "panels/panneaux_textures.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "bitmap/bibliotheque_textures.h"  // Dossier_de_la_bibliotheque, Nom_de_la_ligne_de_texture
#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "bitmap/menu_texture.h"           // Charger_une_texture
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain
#include "foundation/hls_rvb.h"
#include "foundation/pascal_math.h"  // rnd: halves to even
#include "foundation/relation.h"           // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "foundation/utile.h"             // idistance
#include "foundation/wutil.h"              // Real_to_pchar_format
#include "foundation/wutil_draw.h"         // cross_a_rect
#include "foundation/wutil_files.h"        // file_existe, get_exe_path
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"     // Soft_rectangle
#include "foundation/wutil_menu.h"         // Appendmenu: pictures on large screens
#include "foundation/wutil_system.h"       // bip
#include "framework/curseur_d_attente.h"  // while pictures are decoded
#include "framework/fenetres_du_shell.h"    // Fenetre_cadre
#include "framework/popup_bar_survole.h"   // Survole_de_la_souris
#include "framework/status_line.h"
#include "framework/toolbar.h"             // Get_color_degrader_barre
#include "framework/wmain_services.h"
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin
#include "model/calque.h"
#include "model/guides.h"  // Tcollec_guide
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/view_mapping.h"            // map_mode
#include "model/wformes2.h"                // tforme_groupe
#include "panels/panel_delimitateur.h"
#include "panels/panneaux_du_cadre.h"      // Largeur_de_colonne
#include "panels/title_palette.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"  // scroll bars
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier
#include "view/ecriture_d_un_export.h"   // Ecrire_en_signalant_l_echec
#include "platform/vcl/sysutils.h"  // LowerCase
#include "view/numeros_des_commandes.h"  // kCmd...

twtexture* wpanel_texture = nullptr;
twfermeture* wpanel_fermeture = nullptr;
twpictogramme* wpanel_pictogramme = nullptr;

namespace {

// The right and bottom edges are outside. A rectangle of four -1 therefore contains no point,
// which is how the strip switches off a hit area.
bool dedans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
// The 16-bit cast keeps the sign: a low word of 0xFFFB is -5, not 65531. Negative values do occur
// while the mouse is captured and the pointer leaves the window to the left or upwards.
std::int32_t x_de(const TMessage& m) { return std::int16_t(m.LParam & 0xFFFF); }
std::int32_t y_de(const TMessage& m) { return std::int16_t((m.LParam >> 16) & 0xFFFF); }

// Measures a row with the panel's own font, as Paint does; the two must agree or clicks land on
// another row than the one shown. The font is deleted here, after the old one is selected back. At
// least 1 is answered because Ligne_sous divides by it.
std::int32_t hauteur_de_ligne(twpanel* p) {
  HDC dc = GetDC(p->hwindow);
  HFONT f = p->Avec_quelle_caractere();
  HGDIOBJ a = SelectObject(dc, f);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, "Aj", 2, &s);
  SelectObject(dc, a);
  DeleteObject(f);
  ReleaseDC(p->hwindow, dc);
  return std::max<std::int32_t>(1, s.cy);
}

void etirer(HDC dc, TBitmap* b, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  // A missing or empty bitmap draws nothing, so a texture that could not be decoded leaves the
  // background visible.
  if (b == nullptr || b->Width() <= 0) return;
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ a = SelectObject(m, b->Handle());
  StretchBlt(dc, x, y, w, h, m, 0, 0, b->Width(), b->Height(), SRCCOPY);
  SelectObject(m, a);
  DeleteDC(m);
}

// Answers null with no active layer, no selection or several selected elements, so callers treat
// these three cases alike.
TForme* seul_selectionne() {
  TCalque* c = MainWindow_calque_actif();
  return c != nullptr && c->count_sel() == 1 ? c->last_selection() : nullptr;
}

}  // namespace

// ---- 1. the texture panel -----------------------------------------------------------------

std::vector<std::string> Lecture_du_fichier_des_textures(const std::string& dossier) {
  // Turns the library's lines into picture paths. The folder is joined to the name as it is, so it
  // must end with a separator. For each valid name the .jpg is preferred and the .bmp tried next;
  // a name with neither file is dropped.
  std::vector<std::string> r;
  TBibliotheque_de_textures lib(dossier);
  for (const std::string& l : lib.Lignes()) {
    if (l == "*EOF") continue;
    const std::string n = Nom_de_la_ligne_de_texture(l);
    if (n.empty() || !Nom_de_texture_valide(n)) continue;
    std::string p = dossier + n + ".jpg";
    if (!file_existe(p)) p = dossier + n + ".bmp";
    if (!file_existe(p)) continue;
    // Two library lines naming the same picture give one row.
    if (std::find(r.begin(), r.end(), p) == r.end()) r.push_back(p);
  }
  // Comparing in lower case sorts the rows without regard to capitals. The order matters later, as
  // a row is known only by its index.
  std::sort(r.begin(), r.end(), [](const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); });
  return r;
}

twtexture::twtexture(TWinbase* owner, const char* title) : twpanel(owner) { Creer_le_panneau(title); }
twtexture::~twtexture() {
  // The global is cleared only if it still points to this panel, so destroying an older one does
  // not lose its successor. Creer_les_panneaux_de_textures creates a panel again only when the
  // global is null.
  if (wpanel_texture == this) wpanel_texture = nullptr;
}

void twtexture::Setupwindow() {
  twpanel::Setupwindow();
  // Col_texture_deja_afficher holds the decoded bitmaps at the same indices as this list. Changing
  // or reordering the list later would require emptying that cache too.
  List_texture = Lecture_du_fichier_des_textures(Dossier_de_la_bibliotheque());
}

std::int32_t twtexture::Get_nombre_delement() { return std::int32_t(List_texture.size()); }

// Composes the panel in a memory bitmap and copies it to the window, which avoids flicker. Rows
// already decoded come from the cache; the others are read from disk, drawn and appended to it.
void twtexture::Paint(HDC ecran, PAINTSTRUCT&) {
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  if (c.right <= 0 || c.bottom <= 0) return;
  // Pictures seen for the first time are decoded (and their thumbnails
  // written) inside this paint.
  const Curseur_d_attente attente;
  HDC M = CreateCompatibleDC(ecran);
  HBITMAP bm = CreateCompatibleBitmap(ecran, c.right, c.bottom);
  HGDIOBJ ancien = SelectObject(M, bm);
  // The background is one line per y, each with its own gradient colour. The pen is deselected
  // before it is deleted, as GDI requires.
  for (std::int32_t y = 0; y <= c.bottom; ++y) {
    HPEN p = CreatePen(PS_SOLID, 1, COLORREF(toolbar::Get_color_degrader_barre(y, c.bottom, &c, 1)));
    HGDIOBJ a = SelectObject(M, p);
    MoveToEx(M, 0, y, nullptr);
    LineTo(M, c.right, y);
    SelectObject(M, a);
    DeleteObject(p);
  }
  HFONT f = Avec_quelle_caractere();
  HGDIOBJ af = SelectObject(M, f);
  SetBkMode(M, TRANSPARENT);
  SIZE s{0, 0};
  GetTextExtentPoint32A(M, "Aj", 2, &s);
  const std::int32_t H = std::max<std::int32_t>(1, s.cy), S = GetScrollPos(hwindow, SB_VERT);
  // Writes the file name without its folder, for example bois.jpg for C:\\t\\bois.jpg. It is
  // written in black, then in white one pixel to the right and below, so it stays readable on
  // light and dark textures.
  auto nom = [&](const std::string& chemin, std::int32_t Y) {
    const std::size_t b = chemin.find_last_of("\\/");
    const std::string n = b == std::string::npos ? chemin : chemin.substr(b + 1);
    SetTextColor(M, RGB(0, 0, 0));
    TextOutA(M, 10, Y, n.c_str(), std::int32_t(n.size()));
    SetTextColor(M, RGB(255, 255, 255));
    TextOutA(M, 11, Y + 1, n.c_str(), std::int32_t(n.size()));
  };
  bool signale = false;  // one report for the paint
  // Rows outside the visible part are visited as well, so the first paint decodes the whole list.
  // This keeps the cache aligned: a new bitmap is always appended at index i.
  for (std::size_t i = 0; i < List_texture.size(); ++i) {
    // Row position in the window: with H = 16 and a scroll of 40, row 3 starts at 3 * 16 - 40 = 8.
    // Ligne_sous does the reverse.
    const std::int32_t Y = std::int32_t(i) * H - S;
    const std::string& p = List_texture[i];
    if (i < Col_texture_deja_afficher.size()) {
      etirer(M, Col_texture_deja_afficher[i].get(), 0, Y, c.right, H);
      nom(p, Y);
      continue;
    }
    auto P = std::make_unique<TBitmap>();
    try {
      // The thumbnail's path replaces the four characters of .jpg: bois.jpg gives bois_mini.bmp.
      // It stays empty for other extensions, and the tests below then skip both reading and
      // writing a thumbnail.
      const std::string mini = a_l_extension(p, ".jpg") ? p.substr(0, p.size() - 4) + "_mini.bmp" : std::string();
      if (!mini.empty() && file_existe(mini)) {
        Charger_une_texture(mini, P.get());
        etirer(M, P.get(), 0, Y, c.right, H);
      } else if (a_l_extension(p, ".bmp")) {
        Charger_une_texture(p, P.get());
        etirer(M, P.get(), 0, Y, c.right, H);
      } else {
        Charger_une_texture(p, P.get());
        // A JPEG seen for the first time leaves a thumbnail for the next runs.
        TBitmap vignette;
        vignette.SetSize(120, H);
        HDC v = vignette.Canvas()->Handle();
        HDC m = CreateCompatibleDC(M);
        HGDIOBJ a = SelectObject(m, P->Handle());
        // Copied without scaling, so the thumbnail is the upper left 120 x H corner of the picture
        // at full size.
        BitBlt(v, 0, 0, 120, H, m, 0, 0, SRCCOPY);
        BitBlt(M, 0, Y, 120, H, m, 0, 0, SRCCOPY);
        SelectObject(m, a);
        DeleteDC(m);
        // A read-only folder: the thumbnail is made again next time, and
        // the paint says the first such failure.
        const auto ecrire = [&](const std::string& t) { vignette.SaveToFile(t); };
        // Until something has been reported, the writer that tells the user is used; afterwards
        // the one without a report. A folder of many JPEGs thus gives one message per paint, not
        // one per file.
        if (!mini.empty() && !(signale ? Ecrire_par_un_ecrivain(mini, ecrire) : Ecrire_en_signalant_l_echec(mini, ecrire)))
          signale = true;
      }
    } catch (...) {
      // An unreadable picture: the row keeps the background.
      if (!signale) Signaler_l_echec("Lecture de la texture « " + p + " »");
      signale = true;
    }
    nom(p, Y);
    // Stored even when decoding failed: an empty bitmap keeps the indices aligned and prevents a
    // new attempt at each paint.
    Col_texture_deja_afficher.push_back(std::move(P));
    // Copies the unfinished picture after each newly decoded row, so the list fills visibly during
    // a long first paint.
    BitBlt(ecran, 0, 0, c.right, c.bottom, M, 0, 0, SRCCOPY);
  }
  BitBlt(ecran, 0, 0, c.right, c.bottom, M, 0, 0, SRCCOPY);
  // The font and the bitmap must leave the memory DC before they are deleted, and the DC goes
  // last.
  SelectObject(M, af);
  DeleteObject(f);
  SelectObject(M, ancien);
  DeleteObject(bm);
  DeleteDC(M);
}

std::int32_t twtexture::Ligne_sous(std::int32_t y) {
  const std::int32_t H = hauteur_de_ligne(this), S = GetScrollPos(hwindow, SB_VERT);
  // Tested before the division, which rounds towards zero: -5 / 16 would give 0 and select the
  // first row.
  if (y + S < 0) return -1;
  const std::int32_t b = (y + S) / H;
  return b < std::int32_t(List_texture.size()) ? b : -1;
}

// Gives the texture of row `b` to each selected element and answers how many received it. The
// range test accepts the -1 of Ligne_sous, so a click below the last row changes nothing. The
// drawing is redrawn only if an element changed.
std::int32_t twtexture::Appliquer_la_ligne(std::int32_t b) {
  if (b < 0 || b >= std::int32_t(List_texture.size())) return 0;
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return 0;
  std::int32_t n = 0;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* f = c->formindex(k)) {
      f->Appliquer_cette_texture(List_texture[std::size_t(b)]);
      ++n;
    }
  if (n > 0 && Disque_window_services() != nullptr) Disque_window_services()->Redraw(1518);
  return n;
}

void twtexture::WMLBUTTONDOWN(TMessage& msg) {
  // When is_aide_context(420) answers true, the click ends here and no texture is applied.
  if (Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(420)) return;
  Appliquer_la_ligne(Ligne_sous(y_de(msg)));
}

// ---- 2. the closing and pen-width strip ------------------------------------------------------

std::string Texte_d_epaisseur(std::int32_t dixiemes) {
  char b[64] = {0};
  Real_to_pchar_format(dixiemes / 10.0, b, 2, 1);
  std::string t = b;
  // A number of at most three characters, such as 0.5, gets a space before the unit; a longer one
  // such as 10.0 is joined to it. The last two characters are the unit in both cases, which the
  // width menu relies on.
  if (t.size() <= 3) t += " ";
  return t + "mm";
}

twfermeture::twfermeture(TWinbase* owner) : Twindow(owner) {
  capturer = false;
  // Created with no size; Disposer_les_panneaux_de_textures gives it its place under the texture
  // list.
  create("PanelFermeture", 0, 0, 0, 0, false, false, nullptr, 0);
}

twfermeture::~twfermeture() {
  if (wpanel_fermeture == this) wpanel_fermeture = nullptr;
}

std::string twfermeture::GetClassName() { return "fermeture"; }
DWORD twfermeture::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }

// Paints one of four states, chosen by the selection, and records the areas that WMLBUTTONDOWN
// tests. A drawing shows the open or close word, the pen and the width; a bitmap shows its size in
// pixels; otherwise the strip is plain yellow.
void twfermeture::Paint(HDC dc, PAINTSTRUCT&) {
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const std::int32_t R = c.right;
  HFONT police = Get_MakeDefaultFont(14);
  HGDIOBJ af = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  TCalque* calque = MainWindow_calque_actif();
  TForme* f = seul_selectionne();
  auto ecrire = [&](std::int32_t x, std::int32_t y, const std::string& t) {
    TextOutA(dc, x, y, t.c_str(), std::int32_t(t.size()));
  };
  // typeid compares the exact class, so an element of a derived class is not taken for a bitmap.
  // The null test must come first, since typeid on a null pointer's target throws.
  if (f != nullptr && typeid(*f) == typeid(Tforme_TBitMap)) {
    Soft_rectangle(dc, c.left, c.top, c.right, c.bottom, RGB(0, 255, 255));
    auto* b = static_cast<Tforme_TBitMap*>(f);
    const std::int32_t w = b->BitMap != nullptr ? b->BitMap->Width() : 0, h = b->BitMap != nullptr ? b->BitMap->Height() : 0;
    ecrire(2, 3, "Image:" + std::to_string(w) + "x" + std::to_string(h) + " Pixels");
  } else if (f != nullptr && typeid(*f) == typeid(Tforme_dessin)) {
    auto* p = static_cast<Tforme_dessin*>(f);
    const bool ferme = p->is_fermer();
    Soft_rectangle(dc, c.left, c.top, c.right, c.bottom, ferme ? RGB(0, 255, 0) : RGB(0, 255, 255));
    // The word names what a click will do, not the present state: a closed drawing on green offers
    // Ouverture.
    const std::string l = ferme ? "Ouverture" : "Fermeture";
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, l.c_str(), std::int32_t(l.size()), &s);
    ecrire(10, 3, l);
    rect_bascule_fermer_ouvrir = TRect{10, 3, 10 + s.cx, 3 + s.cy};
    const std::string e = Texte_d_epaisseur(log_pouce_to_10mm(p->epaisseur));
    GetTextExtentPoint32A(dc, e.c_str(), std::int32_t(e.size()), &s);
    // A width of zero is written in red; black is set again after it.
    if (p->epaisseur == 0) SetTextColor(dc, RGB(255, 0, 0));
    ecrire(R - 38, 3, e);
    SetTextColor(dc, RGB(0, 0, 0));
    rect_drag_distance = TRect{R - 38, 3, R - 38 + s.cx, 3 + s.cy};
    // The pen picture: its pure red pixels inside its border blend 70/30
    // with the background so it sits on any colour.
    HBITMAP crayon = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9762));
    if (crayon != nullptr) {
      HDC m = CreateCompatibleDC(dc);
      HGDIOBJ a = SelectObject(m, crayon);
      for (int j = 0; j < 15; ++j)
        for (int i = 0; i < 14; ++i) {
          COLORREF px = GetPixel(m, i, j);
          // Only pure red inside the one-pixel border is blended; other pixels are copied
          // unchanged. The background is read back from the window, so it must already be painted:
          // a green channel of 100 there contributes 0.3 * 100 = 30.
          if (px == RGB(255, 0, 0) && i > 0 && j > 0 && i < 13 && j < 14) {
            const COLORREF fond = GetPixel(dc, R - 54 + i, c.top + 2 + j);
            px = RGB(rnd(0.7 * GetRValue(px) + 0.3 * GetRValue(fond)), rnd(0.7 * GetGValue(px) + 0.3 * GetGValue(fond)),
                     rnd(0.7 * GetBValue(px) + 0.3 * GetBValue(fond)));
          }
          SetPixel(dc, R - 54 + i, c.top + 2 + j, px);
        }
      SelectObject(m, a);
      DeleteDC(m);
      DeleteObject(crayon);
    }
    rect_show_pencil_size_here = TRect{R - 54, c.top + 2, R - 41, 14};
  } else if (calque != nullptr) {
    Soft_rectangle(dc, c.left, c.top, c.right, c.bottom, RGB(255, 255, 0));
    rect_bascule_fermer_ouvrir = rect_show_pencil_size_here = rect_drag_distance = TRect{-1, -1, -1, -1};
  } else {
    Soft_rectangle(dc, c.left, c.top, c.right, c.bottom, RGB(255, 255, 0));
    rect_bascule_fermer_ouvrir = rect_show_pencil_size_here = TRect{-1, -1, -1, -1};
  }
  SelectObject(dc, af);
  DeleteObject(police);
}

void twfermeture::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  // The press point is kept as the origin from which WMMousemove measures the width.
  apoint = TPoint{x, y};
  TForme* f = seul_selectionne();
  auto* p = f != nullptr && typeid(*f) == typeid(Tforme_dessin) ? static_cast<Tforme_dessin*>(f) : nullptr;
  // The drawing is tested along with the area, because the selection may have changed since the
  // area was recorded.
  if (dedans(rect_bascule_fermer_ouvrir, x, y) && p != nullptr) {
    if (p->is_fermer()) {
      p->ouvrir_dessin(-1);
      if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(1319);
    } else {
      p->fermer_dessin();
      if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(1318);
    }
    // Runs after opening or closing the shape and before the repaints, so these work from the
    // recalculated element.
    p->calcul();
    if (Disque_window_services() != nullptr) Disque_window_services()->Invalidate();
    InvalidateRect(hwindow, nullptr, FALSE);
    MainWindow_selection_changer();
  } else if (dedans(rect_show_pencil_size_here, x, y)) {
    // -1 matches no entry, so nothing is checked when there is no single selected element.
    const std::int32_t courant = f != nullptr ? log_pouce_to_10mm(f->epaisseur) : -1;
    HMENU m = CreatePopupMenu();
    for (std::int32_t i = 0; i <= 100; ++i) {
      const std::string t = Texte_d_epaisseur(i) ;
      // The entries run from 0 to 10 mm in tenths, with a new column at 25, 50, 75 and 100. Entry
      // 25 has command 5025 and reads 2.5 mm; WMCOMMAND subtracts 5000 to find the tenths again.
      wutil::Appendmenu(m, MF_STRING | (i == courant ? MF_CHECKED : 0) | ((i % 25 == 0 && i > 0) ? MF_MENUBARBREAK : 0),
                        UINT(5000 + i), (t.substr(0, t.size() - 2) + " mm").c_str());
    }
    POINT q{0, 0};
    GetCursorPos(&q);
    // The choice arrives later as a WM_COMMAND message to this window, so the menu can be
    // destroyed as soon as this returns.
    TrackPopupMenu(m, TPM_LEFTBUTTON, q.x, q.y, 0, hwindow, nullptr);
    DestroyMenu(m);
  } else if (dedans(rect_drag_distance, x, y)) {
    // Capturing the mouse keeps the moves and the release coming when the pointer leaves this
    // small strip, as it must for larger widths.
    SetCapture(hwindow);
    capturer = true;
  } else {
    bip();
  }
}

void twfermeture::WMMousemove(TMessage& msg) {
  if (!capturer) return;
  // One pixel of distance from the press point is a tenth of a millimetre, in any direction: 30
  // across and 40 down give 50, hence 5 mm. Returning to the start gives zero.
  const double d = std::hypot(double(x_de(msg) - apoint.x), double(y_de(msg) - apoint.y));
  if (TForme* f = seul_selectionne()) {
    f->epaisseur = _10mm_to_log_pouce(d);
    f->epaisseur_went = f->epaisseur;
    InvalidateRect(hwindow, nullptr, FALSE);
    if (Disque_window_services() != nullptr) Disque_window_services()->Invalidate();
    MainWindow_selection_changer();
  }
}

void twfermeture::WMLBUTTONUP(TMessage&) {
  // Without a drag in progress the capture is not this strip's to release.
  if (!capturer) return;
  ReleaseCapture();
  capturer = false;
}

void twfermeture::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  const std::int32_t id = std::int32_t(msg.WParam & 0xFFFF);
  // Other commands end here after the base class has seen them. The limits match the 101 entries
  // of the width menu.
  if (id < 5000 || id > 5100) return;
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return;
  std::int32_t n = 0;
  // Unlike the drag, which needs a single selected element, the menu sets the width of the whole
  // selection.
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* f = c->formindex(k)) {
      f->epaisseur = _10mm_to_log_pouce(id - 5000);
      f->epaisseur_went = f->epaisseur;
      f->calcul();
      ++n;
    }
  if (n == 0) return;
  InvalidateRect(hwindow, nullptr, FALSE);
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(1334);
  MainWindow_selection_changer();
}

// ---- 3. the pictogram panel --------------------------------------------------------------

namespace {

constexpr double kZoomDesPictogrammes = 0.2;

// Calls `f` on each element, layer by layer in list order, skipping null entries. A missing
// collection gives no call, so callers need no test of their own. `f` must not add to or remove
// from this collection while it is walked.
template <typename F>
void pour_chaque_pictogramme(tcol_plan* d, F&& f) {
  if (d == nullptr || d->list_calque == nullptr) return;
  for (std::int32_t i = 0; i < d->list_calque->Count(); ++i)
    if (TCalque* c = d->calque(i))
      for (std::int32_t k = 0; k < c->count(); ++k)
        if (TForme* e = c->forme(k)) f(e);
}

// Converts a client point to the drawing's units. It must use the same scroll and zoom as
// Cache_Paint, or hovering and clicking would miss what is shown. The DC state is saved and put
// back before release.
TPoint logique(HWND h, std::int32_t x, std::int32_t y) {
  HDC dc = GetDC(h);
  const int s = SaveDC(dc);
  map_mode(dc, type_mode::client, TPoint{0, GetScrollPos(h, SB_VERT) / 10}, kZoomDesPictogrammes);
  POINT p{x, y};
  DPtoLP(dc, &p, 1);
  RestoreDC(dc, s);
  ReleaseDC(h, dc);
  return TPoint{p.x, p.y};
}

}  // namespace

twpictogramme::twpictogramme(TWinbase* owner, const char* title) : twpanel(owner) { Creer_le_panneau(title); }
twpictogramme::~twpictogramme() {
  if (wpanel_pictogramme == this) wpanel_pictogramme = nullptr;
}

void twpictogramme::Lecture_du_fichier(const std::string& f) {
  // Set before reading, so a missing or unreadable file is not tried again at each paint.
  bool_lecture_fichier = true;
  const std::string fichier = f.empty() ? get_exe_path() + "dico\\pavo\\divclip.ato" : f;
  acol_desplan = std::make_unique<tcol_plan>();
  acol_desplan->list_calque->Clear();
  auto* calque = new TCalque("?");
  acol_desplan->list_calque->Add(calque);
  acol_desplan->index_actif = 0;
  if (!file_existe(fichier)) return;
  // Guides that come with the drawing go into these local collections and vanish on return; the
  // panel keeps the elements only.
  Tcollec_guide v, h, a;
  // Read as an insertion (the document's page size stays), the property
  // console's bar showing the reading.
  bool_lecture_ok =
      Lire_un_dessin(fichier, {acol_desplan.get(), calque, nullptr, &v, &h, &a, nullptr, nullptr, true, true}).reussi;
}

void twpictogramme::Regler_lascensseur() {
  if (hwindow == nullptr || !IsWindowVisible(hwindow) || !bool_lecture_ok) return;
  std::int32_t B = 0;
  // The lowest edge gives the content's height. At 12000 units, divided by 10, and a client 500
  // high, the scroll size is 1200 - 500 = 700.
  pour_chaque_pictogramme(acol_desplan.get(), [&](TForme* e) { B = std::max(B, e->rect.bottom); });
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  Avec_cette_taille(B / 10 - c.bottom, 100);
  Invalidate();
}

void twpictogramme::WMVSCROLL(TMessage& msg) {
  twpanel::WMVSCROLL(msg);
  // The whole picture depends on the scroll position, so it is painted anew instead of being
  // shifted.
  Invalidate();
}

// Reads the pictograms at the first paint, then draws in layers: guide lines and halos, the pink
// mark of the nearest element, the hover rectangle and finally the pictograms. It also fills the
// two counters that WMMousemove reads.
bool twpictogramme::Cache_Paint(HDC dc) {
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const bool gris = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  // Ctrl suppresses the crosshair and halos. The counters then stay at zero, which lets
  // WMMousemove go on to look for the pictogram under the pointer.
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  count_number_of_element_detected = count_maximum_of_element = 0;
  // Larger than any distance expected, so the first candidate becomes the nearest.
  double m = 2147483647.0;
  if (!bool_lecture_fichier) Lecture_du_fichier();
  if (!bool_lecture_ok) {
    Rectangle(dc, -1, -1, c.right, c.bottom);
    cross_a_rect(dc, c);
    return true;
  }
  HGDIOBJ ab = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ ap = SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, -1, -1, c.right, c.bottom);
  const int sauve = SaveDC(dc);
  map_mode(dc, type_mode::client, TPoint{0, GetScrollPos(hwindow, SB_VERT) / 10}, kZoomDesPictogrammes);
  // The client corners converted to drawing units give the visible part, against which elements
  // are compared below.
  POINT v[2] = {{0, 0}, {c.right, c.bottom}};
  DPtoLP(dc, v, 2);
  const TRect V{v[0].x, v[0].y, v[1].x, v[1].y};
  if (!ctrl) {
    const std::int32_t hw = (V.right - V.left) / 2, hh = (V.bottom - V.top) / 2;
    const double D = idistance(0, 0, hw, hh);
    POINT P{0, 0};
    // The pointer goes from screen to client to drawing units, so the mapping must already be set
    // on the DC.
    GetCursorPos(&P);
    ScreenToClient(hwindow, &P);
    DPtoLP(dc, &P, 1);
    HPEN rouge = CreatePen(PS_SOLID, 1, RGB(255, 0, 0)), vert = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    HPEN bleu = CreatePen(PS_SOLID, 1, RGB(0, 0, 255)), saumon = CreatePen(PS_SOLID, 1, RGB(249, 117, 96));
    auto croix = [&](HPEN p, std::int32_t dx) {
      SelectObject(dc, p);
      MoveToEx(dc, P.x + dx, 0, nullptr);
      LineTo(dc, P.x + dx, V.bottom);
      MoveToEx(dc, 0, P.y + dx, nullptr);
      LineTo(dc, V.right, P.y + dx);
    };
    croix(rouge, 0);
    croix(vert, 60);
    pour_chaque_pictogramme(acol_desplan.get(), [&](TForme* e) {
      const TRect& r = e->rect;
      if (V.left < r.left && V.top < r.top && r.right < V.right && r.bottom < V.bottom) ++count_maximum_of_element;
      // Being level with the pointer in one direction is enough: elements in its row or its column
      // get a halo, not just the one under it.
      if ((r.left < P.x && P.x < r.right) || (r.top < P.y && P.y < r.bottom)) {
        const double d = std::hypot(double(P.x - (r.left + r.right) / 2), double(P.y - (r.top + r.bottom) / 2));
        // The strict comparison keeps the first of two elements equally near.
        if (d < m) {
          rectangle_du_survolle = r;
          m = d;
        }
        const double a = (r.right - r.left) / 2, h = (r.bottom - r.top) / 2;
        // The shade follows the element's area relative to the view. With half sizes 400 x 300 in
        // a view of 4000 x 3000 and D = 5000, g is 50, then 50 * 1.333 rounds to 67, a hue of
        // about 94 degrees. The zero test avoids a division by zero in a tiny window.
        std::int32_t g = hw != 0 && hh != 0 ? rnd(h * (a / hw) / hh * D) : 0;
        g = std::clamp<std::int32_t>(rnd(g * 1.333), 0, 255);
        const COLORREF fond = gris ? RGB(g, g, g) : Get_HLS_RGB(g / 256.0 * 360.0, 0.78, 1.0);
        HBRUSH b = CreateSolidBrush(fond);
        SelectObject(dc, b);
        SelectObject(dc, bleu);
        RoundRect(dc, r.left - 800, r.top - 800, r.right + 800, r.bottom + 800, 600, 600);
        // A brush must not be deleted while selected, so the stock one replaces it first.
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(b);
        SelectObject(dc, saumon);
        MoveToEx(dc, r.left, r.top + 600, nullptr);
        LineTo(dc, r.left, r.top);
        LineTo(dc, r.left + 600, r.top);
        MoveToEx(dc, r.right, r.bottom - 600, nullptr);
        LineTo(dc, r.right, r.bottom);
        LineTo(dc, r.right - 600, r.bottom);
        if (r.top < V.bottom && V.top < r.bottom) ++count_number_of_element_detected;
      }
    });
    SelectObject(dc, GetStockObject(BLACK_PEN));
    for (HPEN p : {rouge, vert, bleu, saumon}) DeleteObject(p);
  }
  HBRUSH rose = CreateSolidBrush(RGB(252, 208, 198));
  SelectObject(dc, rose);
  pour_chaque_pictogramme(acol_desplan.get(), [&](TForme* e) {
    const TRect& r = e->rect;
    // Only the rectangle was remembered, not the element, so the four sides are compared. Elements
    // with identical bounds would all be marked.
    if (r.left == rectangle_du_survolle.left && r.top == rectangle_du_survolle.top &&
        r.right == rectangle_du_survolle.right && r.bottom == rectangle_du_survolle.bottom)
      RoundRect(dc, r.left - 800, r.top - 800, r.right + 800, r.bottom + 800, 600, 600);
  });
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(rose);
  if (survolle_d_un_pictograme) {
    HBRUSH s = CreateSolidBrush(une_couleur_de_selection);
    SelectObject(dc, s);
    const TRect& r = rectangle_du_survolle;
    Rectangle(dc, r.left - 180, r.top - 180, r.right + 180, r.bottom + 180);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(s);
  }
  // Practically unlimited bounds, so painting leaves no pictogram out. It comes last to put the
  // pictograms over the coloured grounds.
  TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
  acol_desplan->paint(dc, &tout, nullptr);
  RestoreDC(dc, sauve);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  return true;
}

void twpictogramme::WMMousemove(TMessage& msg) {
  survolle_d_un_pictograme = false;
  if (!bool_lecture_ok) return;
  // Repaints first, as the test below uses the counters set by Cache_Paint.
  Redraw(-1);
  if (count_number_of_element_detected >= 1) {
    // The message shows lit elements over those wholly in view, such as 3/12. The plural follows
    // the second number.
    Unit_status::Show_a_message_court("Nombre d'\xC3\xA9l\xC3\xA9ment" + std::string(count_maximum_of_element > 1 ? "s" : "") +
                                          " = " + std::to_string(count_number_of_element_detected) + "/" +
                                          std::to_string(count_maximum_of_element),
                                      RGB(0, 0, 128), -1);
    return;
  }
  Survole_de_la_souris(hwindow, msg);
  const TPoint p = logique(hwindow, x_de(msg), y_de(msg));
  pour_chaque_pictogramme(acol_desplan.get(), [&](TForme* e) {
    const TRect& r = e->rect;
    if (!(p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom)) return;
    survolle_d_un_pictograme = true;
    // The walk goes on after a hit, so the last element in list order wins where several overlap.
    rectangle_du_survolle = r;
    if (auto* g = dynamic_cast<tforme_groupe*>(e); g != nullptr && g->groupe != nullptr && g->groupe->count() > 0)
      if (auto* premier = dynamic_cast<TForme*>(g->groupe->at(0))) {
        const COLORREF f = premier->brush1.lbColor;
        // The ground is the complement of the fill of the group's first element: red gives cyan.
        // The complement of a middle grey is nearly the same grey, so the two greys get navy
        // instead.
        une_couleur_de_selection = f == RGB(128, 128, 128) || f == RGB(192, 192, 192) ? RGB(0, 0, 128) : f ^ 0xFFFFFF;
      }
  });
  if (survolle_d_un_pictograme) Invalidate();
}

// Puts a copy of each pictogram under `p` into the active layer and answers how many. The
// originals stay unchanged, and the walk is undisturbed since the copies go to another collection.
std::int32_t twpictogramme::Deposer_sous(TPoint p) {
  std::int32_t n = 0;
  pour_chaque_pictogramme(acol_desplan.get(), [&](TForme* e) {
    const TRect& r = e->rect;
    if (!(p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom)) return;
    TCalque* c = MainWindow_calque_actif();
    if (c == nullptr) return;
    auto* copie = dynamic_cast<TForme*>(e->Clone());
    if (copie == nullptr) return;
    // The first move brings the upper left corner to the origin, the second to (320, 320): from
    // (5000, 3000) to (0, 0), then to the final place.
    copie->deplace(-r.left, -r.top);
    copie->deplace(320, 320);
    c->insert(copie);
    // The old selection is cleared before the new element, last in the layer, is selected. With
    // several copies only the last stays selected.
    c->vide_selection();
    c->addindex(c->count() - 1);
    if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(1774);
    ++n;
  });
  return n;
}

void twpictogramme::WMLBUTTONDOWN(TMessage& msg) {
  if (!bool_lecture_ok) return;
  Deposer_sous(logique(hwindow, x_de(msg), y_de(msg)));
}

// ---- 4. creation, commands, layout ------------------------------------------------------

namespace {

bool montrer_textures = false, montrer_pictogrammes = false;
twtitle_palette* titre_textures = nullptr;
twtitle_palette* titre_pictogrammes = nullptr;

// The switch-off commands of the two columns (their title bars' close
// command, the ribbon's panel buttons and the Affichage menu items).

// A title bar freed with its window forgets itself here, so a frame made
// again gets new ones.
class Titre_oublie : public twtitle_palette {
 public:
  Titre_oublie(TWinbase* owner, const char* caption, std::int32_t image, std::int32_t fermeture,
               twtitle_palette** ref)
      : twtitle_palette(owner, caption, image, RGB(251, 156, 9), fermeture, RGB(0, 0, 0)), ref_(ref) {
    *ref_ = this;
  }
  ~Titre_oublie() override {
    if (*ref_ == this) *ref_ = nullptr;
  }

 private:
  twtitle_palette** ref_;
};

bool interrupteur(const char* cle) {
  char v[8] = {};
  RegGetPrivateProfileString("Console", cle, "Non", v, sizeof v);
  // Only the exact text Oui switches a panel on; a missing key reads as Non.
  return std::string(v) == "Oui";
}

// The new state is stored before the frame is laid out again by wmain_resize.
void basculer(bool& b, const char* cle) {
  b = !b;
  RegWritePrivateProfileString("Console", cle, b ? "Oui" : "Non");
  wmain_resize();
}

void cacher(TWinbase* w) {
  if (w != nullptr && w->hwindow != nullptr) ShowWindow(w->hwindow, SW_HIDE);
}

void placer(TWinbase* w, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
  if (w == nullptr || w->hwindow == nullptr) return;
  // Sizes below zero, possible in a very low frame, become zero. The window is shown only after it
  // has its place.
  MoveWindow(w->hwindow, x, y, std::max(0, l), std::max(0, h), TRUE);
  ShowWindow(w->hwindow, SW_SHOW);
}

}  // namespace

void Creer_les_panneaux_de_textures(TWinbase* cadre) {
  montrer_textures = interrupteur("Panneau Textures");
  montrer_pictogrammes = interrupteur("Panneau Pictogrammes");
  // The commands outlive a frame, so they are looked up first; a frame made again does not add
  // them twice.
  if (Commande_installee(kCmdTextures) == nullptr)
    Commandes_installees().push_back({kCmdTextures, kCmdTextures, [](TDisque_window&, std::int32_t) {
                                        basculer(montrer_textures, "Panneau Textures");
                                      }});
  if (Commande_installee(kCmdPictogrammes) == nullptr)
    Commandes_installees().push_back({kCmdPictogrammes, kCmdPictogrammes, [](TDisque_window&, std::int32_t) {
                                        basculer(montrer_pictogrammes, "Panneau Pictogrammes");
                                      }});
  if (wpanel_texture == nullptr) wpanel_texture = new twtexture(cadre, "PanelTexture");
  if (wpanel_fermeture == nullptr) wpanel_fermeture = new twfermeture(cadre);
  if (wpanel_pictogramme == nullptr) wpanel_pictogramme = new twpictogramme(cadre, "Pictogrammes");
  if (titre_pictogrammes == nullptr)
    new Titre_oublie(cadre, "Les Pictogrammes", 9779, kCmdPictogrammes, &titre_pictogrammes);
  if (titre_textures == nullptr) new Titre_oublie(cadre, "Textures", 9745, kCmdTextures, &titre_textures);
  // Nothing shows until the layout has placed it. This also hides the strip, whose style makes it
  // visible at creation.
  for (TWinbase* w : {static_cast<TWinbase*>(wpanel_texture), static_cast<TWinbase*>(wpanel_fermeture),
                      static_cast<TWinbase*>(wpanel_pictogramme), static_cast<TWinbase*>(titre_textures),
                      static_cast<TWinbase*>(titre_pictogrammes)})
    cacher(w);
}

std::int32_t Disposer_les_panneaux_de_textures(std::int32_t droite, std::int32_t haut, std::int32_t bas,
                                               std::int32_t largeur_client, std::int32_t gauche_minimale) {
  constexpr std::int32_t kTitre = 22;
  // Everything is hidden first, so a column switched off or without room needs no further
  // handling.
  for (TWinbase* w : {static_cast<TWinbase*>(wpanel_texture), static_cast<TWinbase*>(wpanel_fermeture),
                      static_cast<TWinbase*>(wpanel_pictogramme), static_cast<TWinbase*>(titre_textures),
                      static_cast<TWinbase*>(titre_pictogrammes)})
    cacher(w);
  std::int32_t x = droite;
  if (montrer_textures && wpanel_texture != nullptr) {
    const std::int32_t l = Largeur_de_colonne("Texture width", Largeur_par_defaut_de_colonne("Texture width"), largeur_client);
    // With x = 1000, a width of 200 and a limit of 850, the column would start at 800 and is left
    // out. The pictogram column further left is then not tried either, but is counted if it is
    // switched on.
    if (x - l < gauche_minimale) {
      colonnes_sans_place += montrer_pictogrammes && wpanel_pictogramme != nullptr ? 2 : 1;
      return x;
    }
    x -= l;
    placer(titre_textures, x, haut, l, kTitre);
    // For haut 50 and bas 700 the title takes 50 to 72, the list 608 pixels down to 680, and the
    // strip starts there.
    placer(wpanel_texture, x, haut + kTitre, l, bas - 20 - haut - kTitre);
    placer(wpanel_fermeture, x, bas - 20, l, 21);
    // Called after placing, as the scroll range depends on the final client height.
    wpanel_texture->Regler_lascensseur();
    Creer_et_deplacer_une_goulotte(Fenetre_cadre(), TDenom_texture, wpanel_texture, x, haut, bas - haut);
    x -= Largeur_des_separateurs();
  }
  if (montrer_pictogrammes && wpanel_pictogramme != nullptr) {
    const std::int32_t l =
        Largeur_de_colonne("Pictogramme width", Largeur_par_defaut_de_colonne("Pictogramme width"), largeur_client);
    if (x - l < gauche_minimale) {
      ++colonnes_sans_place;
      return x;
    }
    x -= l;
    placer(titre_pictogrammes, x, haut, l, kTitre);
    placer(wpanel_pictogramme, x, haut + kTitre, l, bas - haut - kTitre);
    // Must follow placer: the pictogram panel ignores this call while its window is hidden.
    wpanel_pictogramme->Regler_lascensseur();
    Creer_et_deplacer_une_goulotte(Fenetre_cadre(), TDenom_Pictogrammes, wpanel_pictogramme, x, haut, bas - haut);
    // The separator's width is taken off as well, so the next column to the left starts beyond it.
    x -= Largeur_des_separateurs();
  }
  return x;
}
