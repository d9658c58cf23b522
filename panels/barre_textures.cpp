// The texture library in memory, the texture strip of a pop-up bar, its
// fill and remove cells, and the preview that follows the mouse.

#include "panels/barre_textures.h"

#include <chrono>
#include <cmath>

#include "bitmap/bibliotheque_textures.h"  // TBibliotheque_de_textures, Nom_de_la_ligne_de_texture
#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "bitmap/menu_texture.h"           // Charger_une_texture, Global_Creer_une_miniature, Ecrire_dans_la_bibliotheque_de_textures
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // rnd
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_dire_l_echec
#include "foundation/u_two_trans.h"        // Affiche_une_ligne_de_progression
#include "foundation/wutil_files.h"        // file_existe, Copier_ou_dire_pourquoi
#include "foundation/wutil_fonts.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "panels/barre_popup.h"
#include "platform/vcl/graphics.h"
#include "view/services_de_la_fenetre.h"

namespace {

// Keeps the loaded textures in one shared list and lets a pop-up bar paint them, name the one
// under the mouse and apply one to the selection. The list is filled from the library's text file,
// and an entry makes its own missing thumbnail while it is built. Painting the strip records the
// rectangle of each cell, and hovering and applying test the mouse against those rectangles, so
// after a reload the strip must be painted before a cell can answer. Hovering captures the mouse
// and opens or closes the preview window, which finds its picture in the same list by index.
std::vector<std::unique_ptr<TTexture>> bibliotheque;

// Right and bottom edges are outside, so two cells that share an edge cannot both claim a point,
// and an empty rectangle such as (-1, -1, -1, -1) contains nothing.
bool dedans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Null means there is no usable picture: a missing file and an empty bitmap give it silently,
// while an exception during reading is reported first. Callers test the pointer and need no
// handler of their own.
std::unique_ptr<TBitmap> charger(const std::string& f) {
  if (!file_existe(f)) return nullptr;
  try {
    auto b = std::make_unique<TBitmap>();
    Charger_une_texture(f, b.get());
    if (b->Width() <= 0 || b->Height() <= 0) return nullptr;
    return b;
  } catch (const std::exception&) {
    Signaler_l_echec("Lecture de la texture « " + f + " »");
    return nullptr;
  }
}

// Copies the top-left part of `b` into (x, y, w, h) of `dc`.
void copier(HDC dc, TBitmap* b, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  // A texture can be listed with a thumbnail but no large picture, and its cell then simply stays
  // unpainted.
  if (b == nullptr) return;
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ a = SelectObject(m, b->Handle());
  // Nothing is stretched: a picture 100 pixels wide in a cell of 40 shows its 40 left columns, and
  // one of 20 leaves the rest of the cell as it was.
  BitBlt(dc, x, y, std::min(w, b->Width()), std::min(h, b->Height()), m, 0, 0, SRCCOPY);
  SelectObject(m, a);
  DeleteDC(m);
}

// The steady clock does not follow changes of the system time, so the difference of two readings
// is never negative. A single reading has no meaning as a date.
std::int64_t maintenant_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// ---- the library ---------------------------------------------------------------------------

TTexture::TTexture(const std::string& dossier, const std::string& n) {
  const std::string base = dossier + n;
  // A name that already carries the extension is its own thumbnail: both bitmaps come from the
  // same file, and no "_mini" file is looked for or made.
  if (a_l_extension(n, ".bmp")) {
    nom = base;
    petit_bitmap = charger(nom);
    gros_bitmap = charger(nom);
    return;
  }
  if (!file_existe(base + "_mini.bmp")) {
    // As below: the bitmap's reading says whether there is one.
    (void)TBibliotheque_de_textures(dossier).Convertir_en_bmp(n, true);
    // If no picture can be read, petit_bitmap stays null here and the reading of the thumbnail
    // below fails too, which makes the loader drop the entry.
    if (auto image = charger(base + ".bmp")) {
      std::unique_ptr<TBitmap> mini;
      Global_Creer_une_miniature(image.get(), mini);
      // A read-only folder keeps no thumbnail: the texture is listed from
      // its picture, which is all the user wants of it; nothing to say.
      const bool ecrite =
          Ecrire_par_un_ecrivain_ou_dire_l_echec(base + "_mini.bmp", [&](const std::string& t) { mini->SaveToFile(t); })
              .empty();
      // After a successful write the member is left null on purpose, so the thumbnail is read back
      // from its file below; after a failed one the bitmap in memory takes its place.
      if (!ecrite) petit_bitmap = std::move(mini);
    }
  }
  nom = base + "_mini.bmp";
  if (petit_bitmap == nullptr) petit_bitmap = charger(nom);
  // The path moves from the thumbnail to the full picture only once a thumbnail is there. The
  // large bitmap may still be null after this.
  if (petit_bitmap != nullptr) {
    nom = base + ".bmp";
    gros_bitmap = charger(nom);
  }
}

TTexture::~TTexture() = default;

void TTexture::Paint(HDC dc, std::int32_t index, const TRect& bande, std::int32_t dernier) {
  // The strip is shared out in real numbers and both edges of a cell come from the same formula,
  // so the right edge of one cell is the left edge of the next. With a strip of 300 pixels and
  // dernier = 3, x is 75 and texture 2 covers 150 to 225. The left edge of the strip is taken as
  // 0.
  const double x = double(bande.right) / double(dernier + 1);
  son_rect = TRect{rnd(index * x), 0, rnd((index + 1) * x), 24};
  copier(dc, gros_bitmap.get(), son_rect.left, son_rect.top, son_rect.right - son_rect.left, 24);
}

void TTexture::Paint_84_x_84(HDC dc) { copier(dc, gros_bitmap.get(), 0, 0, 84, 84); }

std::vector<std::unique_ptr<TTexture>>& Textures_disponibles() { return bibliotheque; }

void Initialisation_and_Read_the_texture_files(const std::string& d) {
  const std::string dossier = d.empty() ? Dossier_de_la_bibliotheque() : d;
  TBibliotheque_de_textures lib(dossier);
  if (!file_existe(lib.Fichier_liste())) return;  // a reload without a list keeps the library
  // Destroys the old entries, so no TTexture pointer may be kept across a reload. The new ones
  // have an empty son_rect until the strip is painted.
  bibliotheque.clear();
  for (const std::string& l : lib.Lignes()) {
    const std::string n = Nom_de_la_ligne_de_texture(l);
    if (n.empty() || !Nom_de_texture_valide(n)) continue;
    auto t = std::make_unique<TTexture>(dossier, n);
    // The thumbnail decides whether a texture is listed; a missing large picture does not keep it
    // out.
    if (t->petit_bitmap != nullptr) bibliotheque.push_back(std::move(t));
  }
}

bool Marqueur_des_textures_present() { return file_existe(Dossier_de_la_bibliotheque() + "Bois01_mini.bmp"); }

// Works on the files alone: the list in memory is unchanged until the library is loaded again.
void Decompresser_les_textures(const std::string& d) {
  const std::string dossier = d.empty() ? Dossier_de_la_bibliotheque() : d;
  TBibliotheque_de_textures lib(dossier);
  const std::vector<std::string> lignes = lib.Lignes();
  const std::size_t N = lignes.size();
  bool signale = false;  // one report for the library
  for (std::size_t k = 0; k < N; ++k) {
    // N cannot be zero inside the loop. The figure counts finished lines, so it stays under 100:
    // with 8 lines the last call shows 7 * 100 / 8 = 87.
    Affiche_une_ligne_de_progression(std::int32_t(k * 100 / N), false, 0, 0, 0);
    const std::string n = Nom_de_la_ligne_de_texture(lignes[k]);
    if (n.empty() || lignes[k] == "*EOF" || !Nom_de_texture_valide(n)) continue;
    if (!file_existe(dossier + n + ".jpg")) continue;
    // The bitmap's reading just below says whether there is one: no
    // thumbnail without it (a failed write is said by the conversion).
    (void)lib.Convertir_en_bmp(n, true);
    if (auto image = charger(dossier + n + ".bmp")) {
      std::unique_ptr<TBitmap> mini;
      Global_Creer_une_miniature(image.get(), mini);
      // The thumbnail is made again at the next load.
      Ecrire_dans_la_bibliotheque_de_textures(mini.get(), dossier + n + "_mini.bmp", signale);
    }
  }
}

void TUS_Popup::Decompression_du_fichier_texture() { Decompresser_les_textures(); }

void TUS_Popup::Editer_le_pack_de_textures() {
  const std::string liste = Dossier_de_la_bibliotheque() + "texture.txt";
  const std::string copie = Dossier_de_la_bibliotheque() + "texture.bak";
  // A backup that cannot be made (or put back) is said with both files;
  // the editing goes on without it, as it always did.
  const bool copiee = file_existe(liste) && Copier_ou_dire_pourquoi(liste, copie);
  const bool ok = services_des_barres_popup.editeur_de_textures && services_des_barres_popup.editeur_de_textures(this);
  // The copy is put back when the editor is absent or returns false, but only if it was made
  // during this call; an older "texture.bak" never replaces the list.
  if (!ok && copiee) Copier_ou_dire_pourquoi(copie, liste);
  Initialisation_and_Read_the_texture_files();
  InvalidateRect(hwindow, nullptr, FALSE);
}

// ---- the strip -----------------------------------------------------------------------------

void TUS_Popup::Rozo_the_texture(HDC dc, std::int32_t w, std::int32_t h) {
  auto& lib = Textures_disponibles();
  if (lib.empty()) {
    // Clears the two cells of an earlier paint, so a click or a hover cannot hit something that is
    // no longer drawn.
    rect_open_or_close = rect_delete_the_texture = TRect{-1, -1, -1, -1};
    return;
  }
  // The last 72 pixels are kept from the textures. For w = 600 the strip ends at 528, the fill
  // cell takes 528 to 552 and the remove cell 552 to 576; the last 24 pixels are left alone here.
  // The hover code subtracts the same 72, so the two must change together.
  const std::int32_t S = w - 72;
  const TRect bande{0, 0, S, h};
  for (std::size_t i = 0; i < lib.size(); ++i) lib[i]->Paint(dc, std::int32_t(i), bande, std::int32_t(lib.size()) - 1);
  rect_open_or_close = TRect{S, 0, S + 24, h};
  rect_delete_the_texture = TRect{S + 24, 0, S + 48, h};
  TCalque* c = MainWindow_calque_actif();
  if (Disque_window_services() != nullptr && c != nullptr) {
    const std::int32_t cx = (rect_open_or_close.left + rect_open_or_close.right) / 2;
    const std::int32_t cy = (rect_open_or_close.top + rect_open_or_close.bottom) / 2;
    auto cercle = [&](COLORREF fond) {
      HBRUSH b = CreateSolidBrush(fond);
      HGDIOBJ a = SelectObject(dc, b);
      Ellipse(dc, cx - 8, cy - 8, cx + 8, cy + 8);
      SelectObject(dc, a);
      DeleteObject(b);
    };
    auto lettre = [&](const char* t) {
      HFONT f = CreateFontA(24, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Calibri");
      HGDIOBJ a = SelectObject(dc, f);
      SetBkMode(dc, TRANSPARENT);
      SIZE s{0, 0};
      GetTextExtentPoint32A(dc, t, 1, &s);
      TextOutA(dc, cx - s.cx / 2, cy - s.cy / 2, t, 1);
      SelectObject(dc, a);
      DeleteObject(f);
    };
    // The symbol describes a single selected shape: a letter for bitmaps and texts, a yellow disc
    // for a closed path, a white one for an open path. With no selection or several shapes the
    // disc is white.
    if (c->count_sel() == 1) {
      TForme* f = c->last_selection();
      if (dynamic_cast<Tforme_TBitMap*>(f) != nullptr) {
        lettre("B");
      } else if (dynamic_cast<tforme_text*>(f) != nullptr || dynamic_cast<tforme_ligne*>(f) != nullptr ||
                 dynamic_cast<TForme_bloc_de_true_type*>(f) != nullptr) {
        lettre("T");
      } else if (auto* p = dynamic_cast<Tforme_dessin*>(f)) {
        cercle(p->is_fermer() ? RGB(255, 255, 0) : RGB(255, 255, 255));
        if (p->is_assembler()) {
          Ellipse(dc, cx - 5, cy - 4, cx - 1, cy);
          Ellipse(dc, cx, cy - 4, cx + 4, cy);
        }
      }
    } else {
      cercle(RGB(255, 255, 255));
    }
  }
  HPEN p = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
  HGDIOBJ a = SelectObject(dc, p);
  const TRect& r = rect_delete_the_texture;
  MoveToEx(dc, r.left + 4, r.top + 4, nullptr);
  LineTo(dc, r.right - 4, r.bottom - 4);
  MoveToEx(dc, r.right - 4, r.top + 4, nullptr);
  LineTo(dc, r.left + 4, r.bottom - 4);
  SelectObject(dc, a);
  DeleteObject(p);
}

void TUS_Popup::Survol_des_textures(std::int32_t x, std::int32_t y) {
  auto& lib = Textures_disponibles();
  if (dedans(rect_open_or_close, x, y)) {
    Unit_status::Show_a_message(
        "Remplir ou fermer le dessin - choisir l'\xC3\xA9paisseur de ligne avec le bouton droit", 3600, COLORREF(-1), 0);
  } else {
    for (auto& t : lib)
      if (dedans(t->son_rect, x, y) && file_existe(t->nom)) {
        Unit_status::Show_string("Appliquer la texture \"" + t->nom + "\"");
        break;
      }
  }
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  // WindowFromPoint expects screen coordinates, while x and y belong to the client area of the
  // bar.
  const POINT ecran_pt = [&] {
    POINT p{x, y};
    ClientToScreen(hwindow, &p);
    return p;
  }();
  auto fermer_l_apercu = [&] {
    if (Preview_Texture != nullptr) {
      TPreview_Texture* p = Preview_Texture;
      // The pointer is cleared before the window is destroyed, so code that runs during the
      // destruction no longer finds a preview.
      Preview_Texture = nullptr;
      if (p->hwindow != nullptr) DestroyWindow(p->hwindow);
    }
  };
  if (bool_capture_pour_texture && dedans(c, x, y)) {
    const TRect droite{c.right - 72, c.top, c.right, c.bottom};
    const HWND sous = WindowFromPoint(ecran_pt);
    if (sous == hwindow && dedans(droite, x, y) && Preview_Texture != nullptr) {
      bool_capture_pour_texture = false;
      ReleaseCapture();
      fermer_l_apercu();
    } else if (sous != hwindow && (Preview_Texture == nullptr || sous != Preview_Texture->hwindow)) {
      bool_capture_pour_texture = false;
      ReleaseCapture();
      fermer_l_apercu();
      // Without this return the point, still inside the strip, would start the capture again just
      // below.
      return;
    }
  }
  const TRect bande{c.left, c.top, c.right - 72, c.bottom};
  if (!bool_capture_pour_texture && dedans(bande, x, y) && !lib.empty()) {
    bool_capture_pour_texture = true;
    SetCapture(hwindow);
  } else if (bool_capture_pour_texture && !dedans(bande, x, y)) {
    bool_capture_pour_texture = false;
    ReleaseCapture();
  }
  if (bool_capture_pour_texture) {
    if (Preview_Texture == nullptr) Preview_Texture = new TPreview_Texture(this);
    const std::int32_t n = std::int32_t(lib.size());
    // Turns the position into an index by integer division: with 10 textures, a client width of
    // 572 and x = 250, it gives 10 * 250 / 500 = 5. The capture is held here only while x lies in
    // the strip, so the result stays below n.
    Preview_Texture->Deplace_la_fenetre(c.right > 72 ? n * x / (c.right - 72) : 0, x);
  } else {
    fermer_l_apercu();
  }
}

void TUS_Popup::Attribuer_une_texture_a_la_selection(std::int32_t x, std::int32_t y, bool miniature) {
  for (auto& t : Textures_disponibles()) {
    if (!dedans(t->son_rect, x, y) || !file_existe(t->nom)) continue;
    std::string chemin = t->nom;
    if (!miniature) {
      // Changes a thumbnail's path into that of its picture, for example "Bois01_mini.bmp" into
      // "Bois01.bmp". A path without "_mini" is used as it is.
      const std::size_t p = chemin.find("_mini");
      if (p != std::string::npos) chemin = chemin.substr(0, p) + ".bmp";
    }
    if (!file_existe(chemin)) continue;
    const std::int64_t debut = maintenant_ms();
    TCalque* c = MainWindow_calque_actif();
    if (c == nullptr) return;
    c->Appliquer_une_texture(chemin);
    MainWindow_selection_changer();
    if (tcol_plan* d = Disque_window_dessin())
      d->Annul_Action_avec_une_chaine_et_un_temps(1518, maintenant_ms() - debut, TK_Afficher_le_temps);
  }
}

// Each selected path is switched on its own, so an open and a closed one exchange their states.
// Bitmaps and texts are only posted as commands to the drawing window, which handles them after
// this loop has returned; without a window handle they are skipped.
void TUS_Popup::Inverser_remplissage() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return;
  HWND d = Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f == nullptr) continue;
    if (dynamic_cast<Tforme_TBitMap*>(f) != nullptr) {
      if (d != nullptr) PostMessageA(d, WM_COMMAND, 9147, 0);
    } else if (dynamic_cast<TForme_bloc_de_true_type*>(f) != nullptr) {
      if (d != nullptr) PostMessageA(d, WM_COMMAND, 9163, 0);
    } else if (dynamic_cast<tforme_text*>(f) != nullptr || dynamic_cast<tforme_ligne*>(f) != nullptr) {
      if (d != nullptr) PostMessageA(d, WM_COMMAND, 501, 0);
    } else if (auto* p = dynamic_cast<Tforme_dessin*>(f)) {
      if (p->is_fermer())
        p->ouvrir_dessin(-1);
      else
        p->fermer_dessin();
      Redraw(-1);
    }
  }
  wmain_MainWindow_invalidate();
}

// ---- the preview ---------------------------------------------------------------------------

TPreview_Texture::TPreview_Texture(TUS_Popup* barre) : Twindow(barre), barre_(barre) {
  // The window is created with no size; Deplace_la_fenetre gives it its place and its 84 x 84
  // pixels.
  create("zorid_rozo_paint_popup_texture", -1, -1, 0, 0, true, false, nullptr, -1);
}

TPreview_Texture::~TPreview_Texture() {
  // The bar may already have let go of this window or hold a newer preview, so its pointer is
  // cleared only if it still names this one.
  if (barre_ != nullptr && barre_->Preview_Texture == this) barre_->Preview_Texture = nullptr;
}

std::string TPreview_Texture::GetClassName() { return "zorid_rozo_paint_popup_texture"; }
DWORD TPreview_Texture::Getstyle() { return WS_POPUP | WS_VISIBLE; }
DWORD TPreview_Texture::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void TPreview_Texture::Deplace_la_fenetre(std::int32_t index, std::int32_t x) {
  son_index = index;
  TRect w{0, 0, 0, 0};
  if (barre_ != nullptr && barre_->hwindow != nullptr) GetWindowRect(barre_->hwindow, &w);
  // x is relative to the bar: with the bar at 200 and x = 50 the window goes to 260, 10 pixels
  // right of the mouse. It is shown without being activated, so the focus does not move.
  SetWindowPos(hwindow, nullptr, x + w.left + 10, w.top + 20, 84, 84, SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
}

void TPreview_Texture::Paint(HDC dc, PAINTSTRUCT&) {
  auto& lib = Textures_disponibles();
  // The library can shrink in a reload while the preview is open, so the index is checked at each
  // paint.
  if (barre_ == nullptr || son_index < 0 || son_index >= std::int32_t(lib.size())) return;
  lib[std::size_t(son_index)]->Paint_84_x_84(dc);
}

void TPreview_Texture::WMMousemove(TMessage&) {
  POINT p{0, 0};
  GetCursorPos(&p);
  HDC ecran = GetDC(nullptr);
  Unit_status::Show_this_color_instead(GetPixel(ecran, p.x, p.y));
  ReleaseDC(nullptr, ecran);
  if (barre_ != nullptr) {
    // The bar forgets the window before it closes, so the next hover creates a new one.
    barre_->Preview_Texture = nullptr;
    Closewindow();
  }
}
