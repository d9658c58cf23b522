/*
 * Shows a floating preview of a drawing or PostScript file, with a menu that inserts, saves,
 * exports or opens it elsewhere. Preview_String_file hands the name to Lecture_de_ce_fichier,
 * which reads a drawing once into a cache and sizes the window; Cache_Paint then draws from that
 * cache, or reads a PostScript file again at each paint, and leaves a copy of the picture for the
 * menu. Reading a drawing changes the program's shared page record and inverse video, so the code
 * around Lire_un_dessin saves both and puts them back. The editor and PDF services at the end work
 * on a drawing of their own, apart from the cache.
 */
#include "view/wpreview.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/u_file_select.h"    // Affiche_le_dialogue_d_enregistrement
#include "framework/occupation.h"        // Marque_occupee
#include "foundation/unity.h"            // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"
#include "foundation/contient.h"  // contient
#include "foundation/utile_text.h"
#include "foundation/utilisation_icons.h"  // get_icon
#include "foundation/wmain_state.h"      // video_inverse
#include "foundation/wutil_draw.h"       // text_out_find_next, text_out_color_number
#include "foundation/wutil_exec.h"       // the editors' availability
#include "foundation/wutil_files.h"      // file_existe, file_size, kDossierDeDonnees
#include "foundation/wutil_fonts.h"      // Get_MakeDefaultTimes
#include "foundation/wutil_menu.h"       // Image_de_menu_du_programme
#include "framework/associations.h"      // Ouvrir_avec_de_multiple_programme
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre
#include "framework/help_pages.h"        // setcursor_wait
#include "framework/status_line.h"
#include "framework/wmain_services.h"
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin
#include "io/u_lecture_postscript.h"     // the PostScript readers
#include "model/calque.h"
#include "model/gdi_cache.h"  // tmapmode_object
#include "model/document_export_services.h"  // Nom_du_document
#include "model/guides.h"
#include "model/view_mapping.h"  // map_mode
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/paths.h"
#include "platform/system/command_mapper.h"  // split_command_line
#include "platform/system/process.h"     // start_program
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // DrawIconEx, DestroyIcon
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"   // Lecture_du_fichier
#include "view/ecriture_d_un_export.h"   // Ecrire_l_export, Ecrire_en_signalant_l_echec
#include "view/unit_menu.h"              // Prevoir_la_taille_du_fichier
#include "platform/vcl/sysutils.h"  // LowerCase

// Set by the TWPreview constructor and cleared by its destructor; null means that
// Preview_String_file has to create the window. The trace log's window never registers here.
TWPreview* WPreview_window = nullptr;

namespace {

constexpr const char* kSection = "Preview";
constexpr std::uint16_t kInsererUneImage = 1489;

std::string lire_tout(const std::string& f) {
  // Binary, so the PostScript bytes arrive unchanged. A file that can't be opened gives an empty
  // string, since the iterators meet at once.
  std::ifstream in(platform::to_linux_path(f), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Squares of 8 pixels, the first painted.
void damier(HDC dc, std::int32_t largeur, std::int32_t hauteur, COLORREF couleur) {
  HBRUSH b = CreateSolidBrush(couleur);
  // Squares whose column and row numbers add up to an even number are painted: (0,0) and (8,8)
  // are, (8,0) is not. The last ones may run past the given size: a width of 20 paints up to 24.
  for (int x = 0, i = 0; x < largeur; x += 8, ++i)
    for (int y = 0, j = 0; y < hauteur; y += 8, ++j)
      if ((i + j) % 2 == 0) {
        RECT r{x, y, x + 8, y + 8};
        FillRect(dc, &r, b);
      }
  DeleteObject(b);
}

// The drawing with GDI+ at s twips per pixel, its extent's corner at the
// window's corner.
void dessiner(tcol_plan& plan, HDC dc, const TRect& e, double s) {
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  // The shift is in pixels, hence the division by s: a left edge at 1440 twips with s = 40 moves
  // the drawing 36 pixels to the left.
  g.TranslateTransform(Gdiplus::REAL(-e.left / s), Gdiplus::REAL(-e.top / s));
  // Nearly the whole 32-bit range, so the area handed over takes in the entire drawing and not
  // just a visible part.
  TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
  plan.rozo(nullptr, dc, &g, &tout, float(s), nullptr);
}

// The icon of a program as a 16 x 16 menu picture on the menu's colour;
// made once a program and kept, like the program's own menu pictures.
HBITMAP image_du_programme(const std::string& programme) {
  // The handles stay in this map until the program ends. A menu doesn't destroy the pictures set
  // on its items, so the same handle can serve each time the menu opens.
  static std::map<std::string, HBITMAP> images;
  if (auto it = images.find(programme); it != images.end()) return it->second;
  HICON icone = get_icon(programme);
  // A missing icon isn't remembered; the next call asks for it again.
  if (icone == nullptr) return nullptr;
  TBitmap image;
  image.SetPixelFormat(pf24bit);
  image.SetSize(16, 16);
  RECT r{0, 0, 16, 16};
  // The picture keeps no transparency, so the menu's colour has to lie under the icon before it is
  // drawn.
  FillRect(image.Canvas()->Handle(), &r, GetSysColorBrush(COLOR_MENU));
  DrawIconEx(image.Canvas()->Handle(), 0, 0, icone, 16, 16, 0, nullptr, DI_NORMAL);
  DestroyIcon(icone);
  // ReleaseHandle takes the bitmap away from the local TBitmap, whose destructor would otherwise
  // delete it while the map still holds it.
  return images[programme] = image.ReleaseHandle();
}

}  // namespace

Tpreview_filename::~Tpreview_filename() {
  // The entry owns this GDI handle, which no smart pointer frees; the drawing beside it goes with
  // its unique_ptr.
  if (image != nullptr) DeleteObject(image);
}

// ---- the base window ---------------------------------------------------------------

TWPreview_base::TWPreview_base(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  kb_mouchetage = RegGetPrivateProfileInt(kSection, "Damier transparent", 0) == 1;
}

DWORD TWPreview_base::Getexstyle() { return 392; }

// Names are compared exactly, letter case included. The pointer returned stays good while the
// cache grows, because the vector holds pointers to the entries and not the entries themselves.
Tpreview_filename* TWPreview_base::Entree(const std::string& fichier) const {
  for (const auto& e : fichier_deja_lue)
    if (e->nom_de_fichier == fichier) return e.get();
  return nullptr;
}

// Gives the twips per pixel for a drawing of extent e in a window `largeur` pixels wide. The
// divisions by 300 and by the width are whole-number ones, and the result is at least 1, so
// callers can divide by it.
std::int32_t TWPreview_base::Echelle(const TRect& e, std::int32_t largeur, double zoom) {
  // An empty drawing's frame is inverted (kCadreVide): its extents are
  // negative, not an overflow.
  const std::int64_t w = std::int64_t(e.right) - e.left, h = std::int64_t(e.bottom) - e.top;
  double s = 0;
  // The order of the tests counts: a very wide drawing gets 24 even when its right edge would
  // satisfy a later test. A 9000 x 6000 drawing ending at x = 20000 reaches the third case and
  // gets 9000 / 300 = 30.
  if (w >= 40000) s = 24;
  else if (e.right < 15000) s = 30;
  else if (w > h) s = w / 300;
  else s = std::min(std::nearbyint((w / 300) * 0.8), std::nearbyint((largeur > 0 ? h / largeur : 0) * 0.8));
  // For a tall drawing, 6000 x 12000 with its right edge at 16000, in a window 380 wide: 20 * 0.8
  // = 16 against 31 * 0.8, rounded to 25; the smaller, 16, is kept, and a zoom of 1.25 makes it
  // 20.
  return std::max<std::int32_t>(1, std::int32_t(std::nearbyint(s * zoom)));
}

void TWPreview_base::Lecture_de_ce_fichier(const std::string& fichier) {
  // The typography button shows the program busy until the file is shown.
  const Marque_occupee occupe(kOccupeLecture);
  // 1. A PostScript file: made at paint time.
  if (fichier != pc_nom_du_fichier_ouvert && a_l_extension(fichier, ".ps")) {
    // Only the name is kept here; Cache_Paint reads the contents when the window is painted.
    pc_nom_du_fichier_ouvert = fichier;
    RECT c{0, 0, 800, 600};
    // Without a drawing window the 800 x 600 default stands, which puts the preview at x = 400.
    if (Disque_window != nullptr && Disque_window->hwindow != nullptr) GetClientRect(Disque_window->hwindow, &c);
    MoveWindow(hwindow, c.right - 400, 120, 380, 380, TRUE);
    ShowWindow(hwindow, SW_SHOWNOACTIVATE);
    InvalidateRect(hwindow, nullptr, FALSE);
    return;
  }
  // 2. A drawing of the cache.
  if (Tpreview_filename* e = Entree(fichier); e != nullptr && e->une_previsualisation != nullptr) {
    pc_nom_du_fichier_ouvert = fichier;
    une_previsualisation = e->une_previsualisation.get();
    load_ok = true;
    Ajustement_de_la_fenetre();
    InvalidateRect(hwindow, nullptr, FALSE);
    return;
  }
  // 3. Read it, keeping what the reader changes of the program.
  HCURSOR avant = setcursor_wait();
  pc_nom_du_fichier_ouvert = fichier;
  // The reader writes the file's page and inverse video into these globals, which belong to the
  // open document. They are copied first and put back after the try block, so a failed reading
  // restores them too.
  const Trec_Taille_doc page_avant = Rec_Taille_doc_partage;
  const bool video_avant = video_inverse;
  // Cleared before reading, so that after a failure Cache_Paint finds no drawing rather than the
  // previous file's under the new name.
  une_previsualisation = nullptr;
  try {
    auto plan = std::make_unique<tcol_plan>();
    // The drawing is reduced to a single layer, made the active one, which is also the layer given
    // to the reader.
    plan->list_calque->Clear();
    auto* calque = new TCalque("?");
    plan->list_calque->Add(calque);
    plan->index_actif = 0;
    // The reader gets these local guide lists, which vanish at the end of the block, so the open
    // document's own guides aren't involved.
    Tcollec_guide v, h, a;
    ++lectures;
    load_ok = Lire_un_dessin(fichier, {plan.get(), calque, nullptr, &v, &h, &a, nullptr, nullptr, true}).reussi;
    if (load_ok) {
      Prevoir_la_taille_du_fichier(TPEV_Ouvrir, fichier);
      auto e = std::make_unique<Tpreview_filename>();
      e->une_previsualisation = std::move(plan);
      e->nom_de_fichier = fichier;
      // These values have to be taken while the globals still hold what the file set; further down
      // they belong to the program again.
      e->bool_noir_ou_blanc = video_inverse;
      e->color_page = Rec_Taille_doc_partage.couleur;
      e->color_cadre = Rec_Taille_doc_partage.couleur_cadre_externe;
      e->taille_de_ce_document = Rec_Taille_doc_partage.taille_ecran;
      // Taken before the entry moves into the cache, since `e` is empty afterwards. The drawing
      // itself doesn't move, so the plain pointer stays valid.
      une_previsualisation = e->une_previsualisation.get();
      fichier_deja_lue.push_back(std::move(e));
      // Put back already here, so that a repaint set off by resizing the window runs with the
      // program's own setting.
      video_inverse = video_avant;
      Ajustement_de_la_fenetre();
    }
  } catch (...) {
    Signaler_l_echec("Aperçu de « " + fichier + " »");
  }
  // The file's screen size is the one thing kept from the shared record, so it is copied just
  // before the program's page returns.
  private_coordonner_de_la_page = Rec_Taille_doc_partage.taille_ecran;
  Rec_Taille_doc_partage = page_avant;
  video_inverse = video_avant;
  SetCursor(avant);
}

void TWPreview_base::Refaire_le_bitmap() {
  // Only the finished picture is dropped, not the drawing read from disk; the next Cache_Paint
  // makes a new one at the current size and zoom. A PostScript file has no picture here and is
  // just repainted.
  if (Tpreview_filename* e = Entree(pc_nom_du_fichier_ouvert); e != nullptr && e->image != nullptr) {
    DeleteObject(e->image);
    e->image = nullptr;
  }
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TWPreview_base::Liberer_l_allocation_du_fichier() {
  // Frees nothing: the drawing still belongs to its cache entry, and asking for the same file
  // again finds it there. Until then Cache_Paint shows only the white ground and the name.
  une_previsualisation = nullptr;
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TWPreview_base::Ajustement_de_la_fenetre() {
  POINT p{};
  GetCursorPos(&p);
  MONITORINFO mi;
  // The primary screen's size, used when the monitor under the mouse gives no answer.
  RECT m{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (HMONITOR h = MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST); h != nullptr && GetMonitorInfoA(h, &mi)) m = mi.rcMonitor;
  if (une_previsualisation != nullptr) une_previsualisation->cherche_surface_tous_les_objets(maxi_plane);
  // 64 bits: an empty drawing's frame is inverted, its extents negative.
  const std::int64_t w_e = std::int64_t(maxi_plane.right) - maxi_plane.left,
                     h_e = std::int64_t(maxi_plane.bottom) - maxi_plane.top;
  const double r = w_e > 0 ? double(h_e) / w_e : 1.0;
  const std::int32_t h = h_e > w_e ? 580 : 380;
  // The title bar is taken off the height before the width is worked out from the drawing's
  // proportions. For a 12000 x 6000 drawing, h is 380 and r is 0.5; with a caption of 23 pixels, w
  // = 357 / 0.5 = 714.
  std::int32_t w = std::int32_t(std::nearbyint((h - GetSystemMetrics(SM_CYCAPTION)) / r));
  std::int32_t x = (m.right - m.left) - w - 48;
  RECT cadre{0, 0, 0, 0};
  if (TWinbase* f = Fenetre_cadre(); f != nullptr && f->hwindow != nullptr) GetWindowRect(f->hwindow, &cadre);
  const std::int32_t moitie = (cadre.right - cadre.left) / 2;
  // The window stays in the right half of the main frame. With a screen and a frame both 1920
  // wide, w = 714 gives x = 1158, which is kept; w = 1000 would give 872, so x becomes 960 and w
  // 908. Without a frame the half is 0.
  if (x < moitie) {
    x = moitie;
    w = moitie - 52;
  }
  // Shown on top without taking the focus. A change of size comes back through wmsize, which drops
  // the picture made for the old size.
  SetWindowPos(hwindow, HWND_TOPMOST, x, 120, std::max(1, w), h, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

bool TWPreview_base::Cache_Paint(HDC dc) {
  RECT c{};
  GetClientRect(hwindow, &c);
  FillRect(dc, &c, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const std::string& f = pc_nom_du_fichier_ouvert;
  // "ps" is looked for anywhere in the name, so the second test is needed: "temps.ato" contains it
  // but is a native drawing.
  if (contient(f, "ps") && !contient(LowerCase(f), ".ato")) {
    // 2. A PostScript file, the program's own or Cairo's.
    tcol_plan plan;
    plan.list_calque->Clear();
    auto* calque = new TCalque("Caïro");
    plan.list_calque->Add(calque);
    plan.index_actif = 0;
    Prevoir_la_taille_du_fichier(TPEV_Ouvrir, f);
    const std::string contenu = lire_tout(f);
    bool cairo = false, propre = false;
    // The contents decide between the two readers, not the name. When neither flag is set, the
    // window shows the white ground and the file's name.
    Detection_cairo_ou_zorid_rozo(contenu, cairo, propre);
    if (propre) {
      Lecture_d_un_fichier_PostScript_generer_par_zorid_rozo(contenu, plan, *calque, propre);
      // The program's own file: white under the green squares, over the
      // whole client area (its blue background is all covered).
      FillRect(dc, &c, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      damier(dc, c.right, c.bottom, 8454016);
      TRect e{};
      plan.cherche_surface_tous_les_objets(e);
      // A fixed 40 twips per pixel, so 1440 twips take 36 pixels; the wheel's zoom has no part in
      // it.
      dessiner(plan, dc, e, 40);
    } else if (cairo) {
      bool inconnue = false;
      Lecture_d_un_fichier_cairo(contenu, *calque, cairo, inconnue);
      HBRUSH fond = CreateSolidBrush(13029372);
      FillRect(dc, &c, fond);
      DeleteObject(fond);
      damier(dc, c.right, c.bottom, 0xFFFFFF);
      // The layer through the plain GDI painters, in the view at zoom
      // 0.1666, then the plain mapping again for the name.
      map_mode(dc, type_mode::client, TPoint{0, 0}, 0.1666);
      // The client area's corners, one pixel wider on each side, turned into the units of the
      // view. The conversion uses the mapping in force, so it has to follow map_mode.
      POINT coin[2] = {{-1, -1}, {c.right + 1, c.bottom + 1}};
      DPtoLP(dc, coin, 2);
      TRect zone{coin[0].x, coin[0].y, coin[1].x, coin[1].y};
      plan.paint(dc, &zone, nullptr);
      // The copy and the name below are placed in pixels, so the plain mapping must be back before
      // them.
      tmapmode_object::setmapmode_mmtext_00(dc);
    }
  } else if (load_ok && une_previsualisation != nullptr) {
    // 3. A native drawing: its picture, made once at this size.
    une_previsualisation->cherche_surface_tous_les_objets(maxi_plane);
    const std::int32_t s = Echelle(maxi_plane, c.right, coefficient_du_zoom);
    Tpreview_filename* e = Entree(f);
    // The picture is drawn only when the entry has none; Refaire_le_bitmap removes it whenever
    // size, zoom or squares change, and other repaints just copy it.
    if (e != nullptr && e->image == nullptr) {
      TBitmap image;
      image.SetPixelFormat(pf24bit);
      // At least one pixel each way, as a client area can shrink to nothing.
      image.SetSize(std::max<LONG>(1, c.right), std::max<LONG>(1, c.bottom));
      HDC idc = image.Canvas()->Handle();
      RECT r{0, 0, image.Width(), image.Height()};
      FillRect(idc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      if (kb_mouchetage) damier(idc, r.right, r.bottom, 14737632);
      // Painted after the squares and over all of them: a drawing in inverse video shows on plain
      // black, whatever the transparency option says.
      if (e->bool_noir_ou_blanc) FillRect(idc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      const bool video_avant = video_inverse;
      // The inverse video is a global, so it takes the file's value for the time of the drawing
      // and the program's again straight after.
      video_inverse = e->bool_noir_ou_blanc;
      dessiner(*une_previsualisation, idc, maxi_plane, s * coefficient_du_zoom);
      video_inverse = video_avant;
      // From here on the cache entry owns the handle and deletes it.
      e->image = image.ReleaseHandle();
    }
    if (e != nullptr && e->image != nullptr) {
      HDC m = CreateCompatibleDC(dc);
      HGDIOBJ a = SelectObject(m, e->image);
      BitBlt(dc, 0, 0, c.right, c.bottom, m, 0, 0, SRCCOPY);
      // The former bitmap goes back before the DC is deleted, which leaves the entry's picture
      // free to be selected or deleted later.
      SelectObject(m, a);
      DeleteDC(m);
    } else {
      dessiner(*une_previsualisation, dc, maxi_plane, s * coefficient_du_zoom);
    }
  }
  // 4. The copy the menu uses.
  mon_bitmap_cachette_copier = std::make_unique<TBitmap>();
  mon_bitmap_cachette_copier->SetPixelFormat(pf24bit);
  mon_bitmap_cachette_copier->SetSize(std::max<LONG>(1, c.right), std::max<LONG>(1, c.bottom));
  // Taken before the name is written, so the pictures inserted or saved from the menu don't carry
  // it.
  BitBlt(mon_bitmap_cachette_copier->Canvas()->Handle(), 0, 0, c.right, c.bottom, dc, 0, 0, SRCCOPY);
  // 5. The file's name at the bottom left, smaller while it does not fit.
  if (!f.empty()) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0);
    // Tries each size until the name fits the width: a name 500 pixels wide at 24 and 370 at 18,
    // in a window of 380, is written at 18. The last size, 12, is used even when the name is still
    // too long.
    for (int taille : {24, 18, 16, 12}) {
      HFONT police = Get_MakeDefaultTimes(taille);
      HGDIOBJ a = SelectObject(dc, police);
      SIZE t{};
      GetTextExtentPoint32A(dc, f.c_str(), int(f.size()), &t);
      if (t.cx <= c.right || taille == 12) {
        TextOutA(dc, 0, c.bottom - 20, f.c_str(), int(f.size()));
        // These calls write parts of the same name again in other colours at the same place, so
        // they need the font that is still selected.
        text_out_find_next(dc, 0, c.bottom - 20, f, ".", 16711935);
        text_out_find_next(dc, 0, c.bottom - 20, f, ":", 16711935);
        text_out_find_next(dc, 0, c.bottom - 20, f, "\\", 8421631);
        text_out_color_number(dc, 0, c.bottom - 20, f, 16711680);
        SelectObject(dc, a);
        DeleteObject(police);
        break;
      }
      // A font must leave the DC before it is deleted, here as in the branch that writes the name.
      SelectObject(dc, a);
      DeleteObject(police);
    }
  }
  return true;
}

void TWPreview_base::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  // The wheel's messages go to the window with the focus, so passing the mouse over the preview is
  // enough to zoom it.
  SetFocus(hwindow);
  const std::int64_t taille = file_size(pc_nom_du_fichier_ouvert.c_str());
  // The size shown is that of the last painted copy, or 0 before the first paint.
  const std::int32_t w = mon_bitmap_cachette_copier ? mon_bitmap_cachette_copier->Width() : 0;
  const std::int32_t h = mon_bitmap_cachette_copier ? mon_bitmap_cachette_copier->Height() : 0;
  // The file size is held between 0 and the largest 32-bit number: 3,000,000,000 bytes are shown
  // as 2147483647.
  Unit_status::Show_string(" \"" + pc_nom_du_fichier_ouvert + "\" " +
                           Convertir_ce_numerique_en_string_separer_par_des_points(
                               std::int32_t(std::min<std::int64_t>(std::max<std::int64_t>(taille, 0), 0x7FFFFFFF)), false) +
                           "OctetsRésolution " + std::to_string(w) + " " + std::to_string(h));
}

void TWPreview_base::WMMOUSEWHEEL(TMessage& msg) {
  // The high word is a signed distance, hence the cast. Rolling forward divides the coefficient,
  // from 1 to 0.8 for example: fewer twips per pixel, so a larger drawing.
  if (std::int16_t(HIWORD(msg.WParam)) > 0) coefficient_du_zoom /= 1.25;
  else coefficient_du_zoom *= 1.25;
  Refaire_le_bitmap();
}

void TWPreview_base::Enregistrer_la_position() {
  RECT r{};
  GetWindowRect(hwindow, &r);
  // Written at every move and resize by both kinds of preview window, under the same keys; only
  // the trace log's window reads them back, in its Setupwindow.
  RegWritePrivateProfileInt(kSection, "Version 15 window left", r.left);
  RegWritePrivateProfileInt(kSection, "Version 15 window top", r.top);
}

void TWPreview_base::wmsize(TMessage& msg) {
  TMoving_Paint_Capture::wmsize(msg);
  // The kept picture has the old client size, so it can't be reused.
  Refaire_le_bitmap();
  Enregistrer_la_position();
}

void TWPreview_base::wmmove(TMessage& msg) {
  TMoving_Paint_Capture::wmmove(msg);
  Enregistrer_la_position();
}

// Either button opens the menu, and neither click is passed on to the base class.
void TWPreview_base::WMLBUTTONDOWN(TMessage&) { Menu(); }
void TWPreview_base::WMRButtonDown(TMessage&) { Menu(); }

void TWPreview_base::Menu() {
  HMENU m = CreatePopupMenu();
  // The numbers given to the items here are the cases of WMCOMMAND; an item added to one needs its
  // counterpart in the other.
  wutil::Appendmenu(m, MF_STRING | (kb_mouchetage ? MF_CHECKED : 0), 112, "Transparence visible");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 102, "Insérer l'image Pixelisée");
  wutil::Appendmenu(m, MF_STRING, 101, "Ecrire l'image sur le disque...");
  wutil::Appendmenu(m, MF_STRING, 103, "Ouvrir le fichier au format Rezuzari");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 104, "Localiser sur le disque le fichier Rezuzari...");
  const std::int64_t taille = file_size(pc_nom_du_fichier_ouvert.c_str());
  // A greyed line that only informs; WMCOMMAND has no case for its number.
  wutil::Appendmenu(m, MF_STRING | MF_GRAYED, 10101,
              ("Taille du fichier = " + std::to_string(std::max<std::int64_t>(taille, 0)) + " Octets").c_str());
  wutil::Appendmenu(m, MF_STRING, 113, "Exporter en Pdf...");
  if (HBITMAP b = Image_de_menu_du_programme(10069)) wutil::SetMenuItemBitmaps(m, 113, MF_BYCOMMAND, b, b);
  // The registered Gimp comes first; item 111, for the program file itself, is offered only when
  // that one is missing.
  if (Gimp_is_available()) {
    wutil::Appendmenu(m, MF_STRING, 105, "Montrer cette image avec Gimp en Haute Résolution...");
    wutil::Appendmenu(m, MF_STRING, 106, "Montrer cette image avec Gimp à 100 % ...");
  } else if (Gimp_exe_is_available()) {
    wutil::Appendmenu(m, MF_STRING, 111, "Montrer cette image avec Gimp en Haute Résolution...");
    if (HBITMAP b = image_du_programme(kGimp_2_10_exe)) wutil::SetMenuItemBitmaps(m, 111, MF_BYCOMMAND, b, b);
  }
  if (Krita_is_available()) wutil::Appendmenu(m, MF_STRING, 107, "Montrer cette image avec Krita à 200%...");
  if (RawTherapee_is_available()) wutil::Appendmenu(m, MF_STRING, 108, "Montrer cette image avec Raw The Rappee...");
  if (Paint_shop_pro_5_is_available()) wutil::Appendmenu(m, MF_STRING, 109, "Afficher cette image paint Shop Pro 5...");
  if (Paint_shop_Xe4_is_available()) wutil::Appendmenu(m, MF_STRING, 110, "Afficher cette image paint Shop Pro Xe4");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 114, "Fermer la Previsualisation");
  if (HBITMAP b = Image_de_menu_du_programme(10065)) wutil::SetMenuItemBitmaps(m, 114, MF_BYCOMMAND, b, b);
  POINT p{};
  GetCursorPos(&p);
  // Returns once the menu is closed, so it can be destroyed on the next line. The choice reaches
  // WMCOMMAND as a message to this window.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TWPreview_base::WMCOMMAND(TMessage& msg) {
  TMoving_Paint_Capture::WMCOMMAND(msg);
  // A copy, so the command and its error message keep the same file even if the preview changes
  // file meanwhile.
  const std::string f = pc_nom_du_fichier_ouvert;
  try {
    switch (LOWORD(msg.WParam)) {
      case 112:
        kb_mouchetage = !kb_mouchetage;
        RegWritePrivateProfileInt(kSection, "Damier transparent", kb_mouchetage ? 1 : 0);
        Refaire_le_bitmap();
        break;
      case 102: {
        if (Disque_window == nullptr || Disque_window->wmsg.col_dessin == nullptr || !mon_bitmap_cachette_copier) break;
        TCalque* calque = Disque_window->wmsg.col_dessin->Get_calque_actif();
        if (calque == nullptr) break;
        auto* copie = new TBitmap();
        // The inserted element gets a bitmap of its own, because the preview replaces its copy at
        // every paint.
        copie->Assign(mon_bitmap_cachette_copier.get());
        calque->metalist::insert(new Tforme_TBitMap(1440, 1440, 5760, 5760, copie, 0, "", 40, "Arial", 16711680, ""));
        calque->Ajoute_index_dernier();
        Disque_window->Redraw(kInsererUneImage);
        break;
      }
      case 101: {
        if (!mon_bitmap_cachette_copier) break;
        char nom[kTailleNomEnregistrement + 1] = {};
        std::string propose = Nom_du_document;
        const std::string::size_type point = propose.rfind('.');
        if (point != std::string::npos) propose.resize(point);
        // The document's name with its last extension replaced: "plan.v2.ato" proposes
        // "plan.v2.bmp". A name too long for the buffer is cut, never written past its end.
        std::snprintf(nom, sizeof nom, "%s.bmp", propose.c_str());
        const std::string dossier = TDisque_window_base::Lecture_du_chemin("bmp");
        if (!Affiche_le_dialogue_d_enregistrement(hwindow, nom, dossier.c_str(), "Bitmap *.bmp\0*.bmp\0", "bmp",
                                                  "Save  a Picture in Bmp forrmat"))
          break;
        // A file that could not be written is said, with why, and offered to nobody.
        if (!Ecrire_l_export(hwindow, nom,
                             [&](const std::string& t) { mon_bitmap_cachette_copier->SaveToFile(t); }))
          break;
        Ouvrir_avec_de_multiple_programme(hwindow, ".bmp", nom, mon_bitmap_cachette_copier->Width(),
                                          mon_bitmap_cachette_copier->Height());
        break;
      }
      case 103:
        if (Disque_window != nullptr) Lecture_du_fichier(*Disque_window, f, TAjouter_ce_fichier_aux_xfiles, true);
        break;
      case 104:
        // Closing the handle only gives up this program's hold on the process; the started program
        // keeps running.
        if (HANDLE h = platform::start_program(nullptr, "explorer", {"/select,", f})) CloseHandle(h);
        break;
      case 113: Montrer_et_exporter_en_Pdf(f); break;
      // The window is passed along with the file, since the picture it shows, when there is one,
      // is preferred to the file.
      case 105: case 106: Montrer_in_Gimp_in_hires(hwindow, f, 100, TM_Gimp); break;
      case 111: Montrer_in_Gimp_in_hires(hwindow, f, 100, TM_GIMP_exe_2_10); break;
      case 107: Montrer_in_Gimp_in_hires(hwindow, f, 100, TM_Krita); break;
      case 108: Montrer_in_Gimp_in_hires(hwindow, f, 100, TM_Rapee); break;
      case 109: Montrer_in_Gimp_in_hires(hwindow, f, 100, TM_PSP_5); break;
      case 110: Montrer_in_Gimp_in_hires(hwindow, f, 100, TM_PSP_XE4); break;
      case 114: Closewindow(); break;
      default: break;
    }
  } catch (...) {
    // An exception from a command ends here with a message instead of leaving through the window's
    // message handling.
    Signaler_l_echec("Commande de l'aperçu sur « " + f + " »");
  }
}

// ---- the two windows ---------------------------------------------------------------

TWPreview::TWPreview(TWinbase* owner) : TWPreview_base(owner) {
  // Registered by the constructor itself, so Preview_String_file doesn't need the result of `new`.
  // The window is made hidden; reading a file is what shows it.
  WPreview_window = this;
  create("Prévisualisation", 0, 0, 400, 400, true, false, nullptr, 0);
  ShowWindow(hwindow, SW_HIDE);
}

TWPreview::~TWPreview() {
  // The test keeps the destruction of one window from clearing the pointer to another that has
  // registered since.
  if (WPreview_window == this) WPreview_window = nullptr;
}

DWORD TWPreview::Getstyle() { return 2429353984u; }

TWPreview_For_Trace_Log::TWPreview_For_Trace_Log(TWinbase* owner) : TWPreview_base(owner) {
  create("Prévisualisation", 0, 0, 320, 320, true, false, nullptr, 0);
  ShowWindow(hwindow, SW_HIDE);
}

DWORD TWPreview_For_Trace_Log::Getstyle() { return 2428502016u; }

void TWPreview_For_Trace_Log::Setupwindow() {
  TWPreview_base::Setupwindow();
  // The stored place is limited on the right and at the bottom, for a screen smaller than the one
  // it was saved on: with 1920 usable pixels, a stored 2500 becomes 1600. With nothing stored,
  // both coordinates are 100.
  const std::int32_t x = std::min(RegGetPrivateProfileInt(kSection, "Version 15 window left", 100),
                                  GetSystemMetrics(SM_CXFULLSCREEN) - 320);
  const std::int32_t y = std::min(RegGetPrivateProfileInt(kSection, "Version 15 window top", 100),
                                  GetSystemMetrics(SM_CYFULLSCREEN) - 220);
  MoveWindow(hwindow, x, y, 320, 320, FALSE);
}

// ---- the services -------------------------------------------------------------------

void Preview_String_file(const std::string& fichier) {
  const std::string l = LowerCase(fichier);
  // The extension is compared in lower case and needs something before it, so a bare ".ps" doesn't
  // count as a drawing.
  const bool dessin = l.size() > 3 && (l.compare(l.size() - 3, 3, ".ps") == 0 ||
                                       (l.size() > 4 && l.compare(l.size() - 4, 4, ".ato") == 0));
  if (file_existe(fichier) && dessin) {
    if (WPreview_window == nullptr) new TWPreview(Disque_window);
    WPreview_window->Lecture_de_ce_fichier(fichier);
    return;
  }
  // A missing file or another type leaves the preview on its present file and only has it
  // repainted.
  if (WPreview_window != nullptr) InvalidateRect(WPreview_window->hwindow, nullptr, FALSE);
}

// Optional hooks: both are tested before being called, so either may stay unset.
TEditeurs_exterieurs editeurs_exterieurs;

// First settles which file to open: the window's own picture saved as a bitmap, failing that an
// .ato drawing rendered here, failing that the given file as it is. Then finds the editor's
// command and starts it on that file. `zoom` is a percentage that counts only for the rendering,
// and it must not be 0.
void Montrer_in_Gimp_in_hires(HWND fenetre, const std::string& fichier, double zoom, TMontrer editeur) {
  std::string a_ouvrir = fichier;
  // Handed to the editor, which shows it: this system's real path, in the
  // data folder (never beside the user's file).
  const std::string temporaire = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\temporaire_editeur.bmp");
  TBitmap* montree = editeurs_exterieurs.image_de_la_fenetre ? editeurs_exterieurs.image_de_la_fenetre(fenetre) : nullptr;
  if (montree != nullptr && montree->Width() > 0) {
    a_ouvrir = temporaire;
    if (!Ecrire_en_signalant_l_echec(a_ouvrir, [&](const std::string& t) { montree->SaveToFile(t); })) return;
  } else if (contient(LowerCase(fichier), ".ato")) {
    tcol_plan plan;
    plan.list_calque->Clear();
    auto* calque = new TCalque("?");
    plan.list_calque->Add(calque);
    plan.index_actif = 0;
    Tcollec_guide v, h, a;
    const Trec_Taille_doc page_avant = Rec_Taille_doc_partage;
    const bool video_avant = video_inverse;
    const bool lu = Lire_un_dessin(fichier, {&plan, calque, nullptr, &v, &h, &a, nullptr, nullptr, true}).reussi;
    // Both globals are put back before the result is tested, so that the early return leaves the
    // program's page as it was.
    Rec_Taille_doc_partage = page_avant;
    video_inverse = video_avant;
    if (!lu) return;
    TRect e{};
    plan.cherche_surface_tous_les_objets(e);
    // At 100 % this is 15 twips per pixel, or 96 pixels an inch; 200 % halves it to 7.5. A drawing
    // 14400 twips wide at 100 % gives 961 pixels.
    const double s = 15.0 * 100.0 / zoom;
    const std::int32_t w = std::int32_t((e.right - e.left) / s) + 1, hh = std::int32_t((e.bottom - e.top) / s) + 1;
    // An empty drawing and one of more than 100 million pixels both end here without a picture;
    // 20000 x 6000, for instance, is refused. The product is taken in floating point, so it can't
    // overflow 32 bits.
    if (w <= 1 || hh <= 1 || double(w) * hh > 100e6) return;
    TBitmap image;
    image.SetPixelFormat(pf24bit);
    image.SetSize(w, hh);
    RECT r{0, 0, w, hh};
    FillRect(image.Canvas()->Handle(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    dessiner(plan, image.Canvas()->Handle(), e, s);
    a_ouvrir = temporaire;
    // The editor never opens a picture half written or left from before.
    if (!Ecrire_en_signalant_l_echec(a_ouvrir, [&](const std::string& t) { image.SaveToFile(t); })) return;
  }
  // Indexed directly by `editeur`, so the entries must follow the order of TMontrer, and a new
  // editor needs its own line.
  const char* cles[] = {"krita.document\\shell\\open\\command", "PSP5.Image\\shell\\Open\\command",
                        "Directory\\shell\\Browse with RawTherapee\\command", "GIMP2.alpha\\shell\\open\\command",
                        "PaintShopProX4.Psp\\shell\\Open\\command", "GIMP2.alpha\\shell\\open\\command"};
  std::string commande;
  if (editeur == TM_GIMP_exe_2_10 && Gimp_exe_is_available()) {
    commande = std::string("\"") + kGimp_2_10_exe + "\"";
  } else {
    // GIMP 2.10's own program missing, the registered GIMP stands for it.
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, cles[editeur], 0, KEY_READ, &k) == ERROR_SUCCESS) {
      char v[1025] = {};
      // One byte less than the buffer, which is filled with zeros, so the text read always ends
      // with a zero.
      DWORD t = 1024, type = 0;
      if (RegQueryValueExA(k, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(v), &t) == ERROR_SUCCESS) commande = v;
      RegCloseKey(k);
    }
  }
  // The command is cut at the file's placeholder, since the file is added later as an argument of
  // its own.
  const std::string::size_type p = commande.find("%1");
  if (p != std::string::npos) commande.resize(p);
  while (!commande.empty() && (commande.back() == ' ' || commande.back() == '"')) commande.pop_back();
  // Gives back a closing quote lost to the trimming: "C:\e.exe" "%1" is cut and trimmed to
  // "C:\e.exe without its last quote, and a path with spaces would then not split as one word.
  if (!commande.empty() && commande.front() == '"' && commande.find('"', 1) == std::string::npos) commande += '"';
  const std::vector<std::string> mots = platform::split_command_line(commande);
  if (mots.empty()) {
    // No registered program: the desktop's, when it has one.
    if (editeurs_exterieurs.lancer_sur_le_bureau) editeurs_exterieurs.lancer_sur_le_bureau(editeur, a_ouvrir);
    return;
  }
  // Options registered after the program's name are kept, ahead of the file.
  std::vector<std::string> arguments(mots.begin() + 1, mots.end());
  arguments.push_back(a_ouvrir);
  if (HANDLE h = platform::start_program(nullptr, mots[0].c_str(), arguments)) CloseHandle(h);
}

void Montrer_et_exporter_en_Pdf(const std::string& fichier) {
  // The PDF writer is a method of the drawing window, so nothing can be exported without one.
  if (Disque_window == nullptr || !file_existe(fichier)) return;
  auto plan = std::make_unique<tcol_plan>();
  plan->list_calque->Clear();
  auto* calque = new TCalque("?");
  plan->list_calque->Add(calque);
  plan->index_actif = 0;
  Tcollec_guide v, h, a;
  const Trec_Taille_doc page_avant = Rec_Taille_doc_partage;
  const bool video_avant = video_inverse;
  const bool lu = Lire_un_dessin(fichier, {plan.get(), calque, nullptr, &v, &h, &a, nullptr, nullptr, true}).reussi;
  Rec_Taille_doc_partage = page_avant;
  video_inverse = video_avant;
  if (!lu) return;
  std::string nom = fichier;
  // The PDF takes the file's name without folder or extension: C:\dessins\plan.ato becomes
  // plan.pdf in the data folder's pdf directory.
  const std::string::size_type s = nom.find_last_of("\\/");
  if (s != std::string::npos) nom = nom.substr(s + 1);
  const std::string::size_type point = nom.rfind('.');
  if (point != std::string::npos) nom.resize(point);
  // Offered to the user and opened: this system's real path.
  const std::string pdf = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\pdf") + "/" + nom + ".pdf";
  // The drawing window's PDF writer, on the file's drawing for the time of it.
  tcol_plan* montre = Disque_window->wmsg.col_dessin;
  // The window borrows this drawing only for the export. It has to get its own back before `plan`
  // is destroyed at the end of the function, or it would point to freed memory.
  Disque_window->wmsg.col_dessin = plan.get();
  bool ecrit = false;
  try {
    ecrit = Disque_window->Export_Wmsg_PDF(pdf);
  } catch (...) {
    // The exception is absorbed here, so the line that gives the window its drawing back runs
    // after a failure as well.
    Signaler_l_echec("Export en PDF de « " + fichier + " »");
  }
  Disque_window->wmsg.col_dessin = montre;
  // Opened only when the writer reports success and the file is really there.
  if (ecrit && file_existe(pdf))
    if (HANDLE hd = platform::start_program("open", pdf.c_str(), {})) CloseHandle(hd);
}
