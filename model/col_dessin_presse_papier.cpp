// The selection on the clipboard: rendered into a bitmap and played into a
// metafile, placed on the clipboard beside a copy kept by the program, and
// that copy pasted back while the program owns the clipboard.

#include <cmath>   // sqrt, lround
#include <string>
#include <memory>

#include "foundation/relation.h"        // pt_log_pouce_to_10mm
#include "foundation/wutil_clipboard.h" // clip_board_is_mine
#include "framework/progress_bar.h"     // Barre_Tempo
#include "framework/status_line.h"      // Unit_status
#include "platform/base/picture_size.h" // within_picture_budget
#include "model/col_dessin.h"
#include "model/gdi_cache.h"              // create_gdi_handles
#include "model/col_plan_rendu.h"       // CacheMetafile, PeintureDesCalques
#include "model/gdi_cache.h"            // TPinceaux_des_caches
#include "model/wformes.h"              // TForme
#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile.h"      // CreateMetaFile, METAFILEPICT
#include "platform/win/clipboard.h"
#include "platform/win/win.h"           // GetDC, SetCursor, GetAsyncKeyState
#include "model/view_mapping.h"          // map_mode, Etat_du_mapping

namespace {

constexpr std::uint8_t kAf_meta = 3;
constexpr std::uint8_t kAf_bitmap = 4;
constexpr std::int32_t kMetafichier = 9005;  // "Métafichier"
constexpr std::int32_t kDecalage_du_collage = 32;  // device pixels

// The display mode of the painters for the life of the object.
class ModeAffichage {
 public:
  explicit ModeAffichage(std::uint8_t mode) : avant_(Etat_du_mapping) { Etat_du_mapping = mode; }
  ~ModeAffichage() { Etat_du_mapping = avant_; }
  ModeAffichage(const ModeAffichage&) = delete;
  ModeAffichage& operator=(const ModeAffichage&) = delete;

 private:
  std::uint8_t avant_;
};

// A copy of an element with its name: the kinds' own Clone leave the name
// out (an undo step writes it apart), and a pasted copy lost it.
node* copie_nommee(node* e) {
  node* c = e->Clone();
  const auto* source = dynamic_cast<const tforme_color*>(e);
  if (auto* cible = dynamic_cast<tforme_color*>(c); source != nullptr && cible != nullptr)
    cible->set_name(source->nom_de_la_forme());
  return c;
}

}  // namespace

metalist& presse_papier_interne() {
  static metalist liste;
  return liste;
}

HBITMAP Tcol_dessin::Creer_selection_bitmap(HWND fenetre, double zoom) {
  const std::uint8_t mode = Etat_du_mapping;
  const TRect f = rect_select->rect;
  const std::int32_t l = f.left, t = f.top;
  HDC dc = GetDC(fenetre);
  int w = 0, h = 0;
  auto a_ce_zoom = [&](double z) {
    map_mode(dc, size, TPoint{0, 0}, z);
    POINT taille[2] = {{0, 0}, {f.right - l, f.bottom - t}};
    LPtoDP(dc, taille, 2);
    w = taille[1].x - taille[0].x + 1;
    h = taille[1].y - taille[0].y + 1;
  };
  a_ce_zoom(zoom);
  // A selection whose picture would pass the memory of a picture (a
  // drawing of a kilometre) is copied at the zoom that fits, and the
  // status line says so.
  if (w > 0 && h > 0 && !platform::codecs::within_picture_budget(w, h)) {
    const double demande = zoom;
    zoom *= std::sqrt(double(platform::codecs::kMaxPixels) / (double(w) * double(h)));
    for (a_ce_zoom(zoom); zoom > 0 && w > 0 && h > 0 && !platform::codecs::within_picture_budget(w, h); a_ce_zoom(zoom))
      zoom *= 0.99;
    Unit_status::Show_string("Image copiée à " + std::to_string(std::lround(zoom * 100 / demande)) +
                             " % de sa taille : la mémoire d'une image est limitée à 8192 x 8192 points");
  }
  HDC memoire = CreateCompatibleDC(dc);
  HBITMAP image = w > 0 && h > 0 ? CreateCompatibleBitmap(dc, w, h) : nullptr;
  if (image != nullptr) {
    HGDIOBJ ancienne = SelectObject(memoire, image);
    {
      // The elements are painted whole (fills, gradients, borders).
      PeintureDesCalques complet;
      HGDIOBJ stylo = SelectObject(memoire, GetStockObject(NULL_PEN));
      HGDIOBJ brosse = SelectObject(memoire, GetStockObject(WHITE_BRUSH));
      Rectangle(memoire, 0, 0, w + 1, h + 1);
      SelectObject(memoire, stylo);
      SelectObject(memoire, brosse);
      map_mode(memoire, size, TPoint{0, 0}, zoom);
      Etat_du_mapping = kAf_bitmap;
      for (std::int32_t k = count_sel() - 1; k >= 0; --k) {
        const tindex* r = col_select->At(k);
        auto* e = r != nullptr ? dynamic_cast<tforme_color*>(at(r->pos)) : nullptr;
        if (e == nullptr) continue;
        e->deplace(-l, -t);
        e->paint(memoire, nullptr);
        e->deplace(l, t);
      }
    }
    SelectObject(memoire, ancienne);
  }
  DeleteDC(memoire);
  ReleaseDC(fenetre, dc);
  Etat_du_mapping = mode;
  return image;
}

void Tcol_dessin::Create_metafile(HWND fenetre, TPoint origine, double zoom, HDC meta, tcol_select* selection,
                                  std::int32_t gauche, std::int32_t haut) {
  if (selection == nullptr) return;
  auto barre = Barre_Tempo::_Init_couleur(selection->Count(), 0xFFFF00, kMetafichier, nullptr);
  HDC dc = GetDC(fenetre);
  map_mode(dc, client, origine, zoom);
  {
    ModeAffichage mode(kAf_meta);
    CacheMetafile cache;
    PeintureDesCalques complet;
    const TRect f = rect_select->rect;
    SetWindowOrgEx(meta, 0, 0, nullptr);
    SetWindowExtEx(meta, f.right - f.left + 10, f.bottom - f.top + 10, nullptr);
    for (std::int32_t k = selection->Count() - 1; k >= 0; --k) {
      const tindex* r = selection->At(k);
      auto* e = r != nullptr ? dynamic_cast<TForme*>(at(r->pos)) : nullptr;
      if (e != nullptr) {
        e->deplace(-gauche, -haut);
        e->paint_meta(meta, dc, nullptr);
        e->deplace(gauche, haut);
      }
      barre->augmente();
    }
    // GDI refuses to delete an object still selected: the last element's
    // pen and brush would outlive the cache that owns them.
    SelectObject(meta, GetStockObject(BLACK_PEN));
    SelectObject(meta, GetStockObject(WHITE_BRUSH));
  }
  ReleaseDC(fenetre, dc);
}

void Tcol_dessin::copier(HWND proprietaire, HWND fenetre, TPoint origine, double zoom, HPALETTE palette) {
  if (count_sel() == 0) return;
  HCURSOR curseur = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  metalist& copie = presse_papier_interne();
  copie.DeleteAll();
  OpenClipboard(proprietaire);
  EmptyClipboard();
  for (std::int32_t k = count_sel() - 1; k >= 0; --k)
    if (const tindex* r = col_select->At(k); r != nullptr)
      if (node* e = at(r->pos)) copie.insert(copie_nommee(e));
  if (HBITMAP image = Creer_selection_bitmap(fenetre, zoom); image != nullptr) {
    SetClipboardData(CF_BITMAP, image);
    if (palette != nullptr) SetClipboardData(CF_PALETTE, palette);
  }
  // Every selected element is played, a single one too.
  const TRect f = rect_select->rect;
  HMETAFILE mf = nullptr;
  {
    // Recorded with the cached pens and brushes: a gradient is recorded
    // as its plain fill, not as the screen's XOR steps.
    TPinceaux_des_caches caches;
    HDC meta = CreateMetaFile(nullptr);
    Create_metafile(fenetre, origine, zoom, meta, col_select.get(), f.left, f.top);
    mf = CloseMetaFile(meta);
  }
  HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
  if (auto* image = static_cast<METAFILEPICT*>(GlobalLock(bloc)); image != nullptr) {
    TPoint etendue{f.right - f.left + 1, f.bottom - f.top + 1};
    pt_log_pouce_to_10mm(&etendue);
    image->mm = MM_ANISOTROPIC;
    image->xExt = etendue.x * 10;
    image->yExt = etendue.y * 10;
    image->hMF = mf;
    GlobalUnlock(bloc);
    SetClipboardData(CF_METAFILEPICT, bloc);
  } else {
    DeleteMetaFile(mf);
  }
  CloseClipboard();
  SetCursor(curseur);
}

bool Tcol_dessin::coller(type_de_coller genre, HWND fenetre, HWND proprietaire, double zoom, TPoint origine,
                         bool decaler, std::int32_t /*inutilise*/) {
  // The program's own copy is there while the program owns the clipboard.
  const bool a_nous = clip_board_is_mine(proprietaire);
  bool superposer = false;
  if (a_nous && (genre == TdColler_derodez || genre == TdColler_indeterminer))
    superposer = false;
  else if (a_nous && genre == TdColler_derodez_superposer)
    superposer = true;
  else
    return false;  // metafiles and bitmaps are pasted by the window's own commands
  metalist& copie = presse_papier_interne();
  if (copie.count() == 0) return false;
  const std::int32_t premier = count();
  for (std::int32_t i = 0; i < copie.count(); ++i) metalist::insert(copie_nommee(copie.at(i)));
  sel_ins_ab(premier, pred_count());
  sel_calcul();
  auto point_logique = [&](std::int32_t x, std::int32_t y) {
    HDC dc = GetDC(fenetre);
    map_mode(dc, client, origine, zoom);
    POINT p{x, y};
    DPtoLP(dc, &p, 1);
    ReleaseDC(fenetre, dc);
    return TPoint{p.x, p.y};
  };
  if (decaler) {
    if (GetAsyncKeyState(VK_SHIFT) >= 0) {
      const TPoint a = point_logique(kDecalage_du_collage, kDecalage_du_collage), b = point_logique(0, 0);
      deplace(a.x - b.x, a.y - b.y);
    }
  } else if (!superposer) {
    cherche_le_cadre();
    const TPoint a = point_logique(kDecalage_du_collage, kDecalage_du_collage);
    deplace(a.x - rect_select->rect.left, a.y - rect_select->rect.top);
  }
  cherche_le_cadre();
  return true;
}
