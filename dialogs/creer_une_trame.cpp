// The commands of the hatching dialog: filling the selection (766) and
// screening a picture into cells (719).
#include <typeinfo>

#include "bitmap/forme_bitmap.h"
#include "dialogs/dial_trame_number.h"
#include "dialogs/images_de_la_selection.h"
#include "dialogs/placement_commun.h"
#include "dialogs/trame_motifs.h"
#include "foundation/hls_rvb.h"
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/u_fast_bitmap.h"
#include "foundation/u_two_trans.h"   // Affiche_une_ligne_de_progression
#include "framework/help_pages.h"     // setcursor_wait
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"           // elementlist
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "platform/vcl/graphics.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

namespace {


// The average colour of the p x p block at (x0, y0), the pixel itself when
// the block is empty.
COLORREF moyenne(const TFastBitmap2& f, std::int32_t x0, std::int32_t y0, std::int32_t p) {
  // The sums are 64-bit, so a large block cannot overflow them. Both loops stop at the picture's
  // edge, so a block in the last column or row averages just the pixels that exist.
  std::int64_t r = 0, g = 0, b = 0, n = 0;
  for (std::int32_t y = y0; y < y0 + p && y < f.H; ++y)
    for (std::int32_t x = x0; x < x0 + p && x < f.W; ++x) {
      const COLORREF c = f.GetPixel(x, y);
      r += GetRValue(c);
      g += GetGValue(c);
      b += GetBValue(c);
      ++n;
    }
  // No pixel is counted when p is 0, which happens when there are far more cells than pixels: 100
  // pixels over 300 columns gives rnd(0.33) = 0. The test also keeps the divisions below from
  // dividing by zero.
  if (n == 0) return f.GetPixel_in_limite(x0, y0);
  return RGB(BYTE(r / n), BYTE(g / n), BYTE(b / n));
}

}  // namespace

// Samples one average colour per cell and returns either a dot buffer or a group of small shapes,
// which the caller must insert or free. A missing or empty picture, or n below 1, gives nullptr;
// that guard also protects the divisions by W and n.
TForme* Construire_la_trame(TBitmap* image, const TRect& cadre, std::int32_t n, bool monochrome, bool carre,
                            bool bufferise) {
  if (image == nullptr || image->Empty() || n < 1) return nullptr;
  TFastBitmap2 f;
  f.Copy(image);
  const std::int32_t W = f.W, H = f.H;
  // The row count keeps the cells square in the picture: 400 x 200 pixels with n = 40 gives 20
  // rows and blocks of p = 10 pixels. A very flat picture still gets one row.
  const std::int32_t rows = std::max(1, rnd(double(H) / W * n));
  const std::int32_t p = rnd(double(W) / n);
  // The pitch comes from the frame's width alone and serves for the rows too, so cells stay square
  // whatever the frame's height.
  const double s = double(cadre.right - cadre.left) / n;
  const std::int32_t rayon = rnd(s / 2);
  // Exactly one of these two becomes non-null, and the later null tests choose the output path
  // from it.
  tforme_buffer* buffer = nullptr;
  tforme_groupe* groupe = nullptr;
  if (bufferise)
    buffer = new tforme_buffer(n, rows, cadre.left, cadre.top, cadre.right, cadre.bottom, carre ? KOT_carre : KOT_cercle);
  else
    groupe = new tforme_groupe(cadre.left, cadre.top, cadre.right, cadre.bottom);
  for (std::int32_t r = 0; r < rows; ++r) {
    // By rows: a single column would divide by n - 1 = 0.
    const std::int32_t pourcent = rows > 1 ? r * 100 / (rows - 1) : 100;
    // Progress is drawn just at multiples of 8 percent, so a tall screen does not redraw the bar
    // for each row.
    if (pourcent % 8 == 0) Affiche_une_ligne_de_progression(pourcent, false, 0, 0, 0);
    tarray_trame* rangee = nullptr;
    if (buffer != nullptr) {
      // The row is handed to the buffer while still empty, then filled through this pointer.
      rangee = new tarray_trame(n);
      buffer->Ajouter_une_rangee(rangee);
    }
    for (std::int32_t c = 0; c < n; ++c) {
      // Each origin is computed afresh from its index, multiplying before dividing, so rounding
      // does not build up. With W = 100 and n = 30, column 29 starts at 96, where repeated steps
      // of p = 3 would reach just 87.
      COLORREF couleur = moyenne(f, std::int32_t(std::int64_t(W) * c / n), std::int32_t(std::int64_t(H) * r / rows), p);
      if (monochrome) {
        double h, l, sat;
        tcolorref_to_hls(couleur, h, l, sat);
        // Only the lightness is kept: l = 0.4 gives grey 102.
        const BYTE g = BYTE(rnd(l * 255));
        couleur = RGB(g, g, g);
      }
      if (rangee != nullptr) {
        rangee->add_a_dot(cadre.left + rnd(c * s), cadre.top + rnd(r * s), rayon, couleur);
        continue;
      }
      Tforme_dessin* cellule = nullptr;
      if (carre) {
        const std::int32_t P = rnd(s);
        // Node coordinates are relative to the cell's own origin, so the square runs from (0, 0)
        // back to (0, 0).
        cellule = new Tforme_dessin(rnd(cadre.left + c * s), rnd(cadre.top + r * s));
        cellule->elements->add_ligne(P, 0);
        cellule->elements->add_ligne(P, P);
        cellule->elements->add_ligne(0, P);
        cellule->elements->add_ligne(0, 0);
      } else {
        // A circle's origin is its centre, hence the extra half pitch.
        cellule = new Tforme_dessin(rnd(cadre.left + c * s + s / 2), rnd(cadre.top + r * s + s / 2));
        cellule->elements->add_cercle(rnd(s / 2));
      }
      cellule->Add_poly();
      cellule->epaisseur = 0;
      cellule->brush1.lbColor = couleur;
      // Must follow the nodes and the fill, since it works from the finished path.
      cellule->calcul();
      groupe->groupe->insert(cellule);
    }
  }
  Affiche_une_ligne_de_progression(100, false, 0, 0, 0);
  if (buffer != nullptr) {
    // The bounds depend on the dots, so they are taken once the last row is filled.
    buffer->Get_min_max_rect();
    return buffer;
  }
  groupe->calcul();
  return groupe;
}

void Creer_une_trame() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  TCalque* c = Calque_de_placement();
  Tforme_TBitMap* b = Image_selectionnee();
  if (w == nullptr || c == nullptr || b == nullptr) return;
  TDial_trame_number d(w->Objet_fenetre(), true);
  if (d.Execdialog(w->Poignee()) != IDOK) return;
  HCURSOR avant = setcursor_wait();
  const TRec_trame_number& r = rec_trame_number;
  TForme* trame = Construire_la_trame(b->BitMap.get(), b->rrect(), r.nombre, r.monochrome != 0, r.carre != 0,
                                      r.bufferise != 0);
  if (trame != nullptr) {
    // The picture b came from the selection, so the screen is built first; nothing reads b after
    // this call.
    c->free_col_select();
    c->insert(trame);
    // Selecting count() - 1 relies on insert having appended the new form at the end.
    c->Ajoute_un_index(c->count() - 1);
    if (tcol_plan* p = Disque_window_dessin()) p->cherche_le_cadre();
  }
  SetCursor(avant);
  w->Invalidate();
}

void Fill_as_many_forme_for_all_forme() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || w->is_aide_context(1165)) return;
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return;
  TDial_trame_number d(w->Objet_fenetre(), false);
  const bool ok = d.Execdialog(w->Poignee()) == IDOK;
  w->Redraw(-1);
  if (!ok) return;
  w->Selection_changer(true, T_afficher, T_Set_dirty);
  // The settings are read after OK. The vector pattern takes precedence over the pixel mode, and
  // the cell fill is what remains when neither is set.
  const TRec_trame_number& r = rec_trame_number;
  if (r.vectorielle) {
    // The dialog's OK applies the pattern when nothing was: applying it
    // again here would double the lines.
    bool appliquee = trame_appliquee;
    if (!trame_appliquee && !nom_de_la_trame_choisie.empty()) {
      HCURSOR avant = setcursor_wait();
      // The scale is kept in percent: 150 becomes 1.5.
      Appliquer_cette_trame_vectorielle_de_son_motif_a_la_selection(c, c, true, r.echelle / 100.0);
      if (tcol_plan* p = Disque_window_dessin()) p->cherche_le_cadre();
      SetCursor(avant);
      appliquee = true;
    }
    // No pattern chosen: nothing changed, so no undo step either.
    if (appliquee) w->Redraw(1528);
  } else if (r.pixelisee) {
    for (std::int32_t k = 0; k < c->count_sel(); ++k)
      if (TForme* f = c->formindex(k)) {
        // This mode creates no forms; it only sets flags on each selected form's shading.
        f->degrader.bool_sur_les_chemins = r.filet != 0;
        f->degrader.bool_doubler_la_trame = r.doubler != 0;
      }
    w->Redraw(1821);
  } else {
    // Forms added by the fill sit from this index on: with 5 before and 3 added, the loop at the
    // end selects 5, 6 and 7.
    const std::int32_t n0 = c->count();
    bool cree = false;
    // The targets are collected before any filling, because filling adds forms to the same layer.
    // Forms that are not drawings, or have no point list, are left out.
    std::vector<Tforme_dessin*> formes;
    for (std::int32_t k = 0; k < c->count_sel(); ++k)
      if (auto* p = dynamic_cast<Tforme_dessin*>(c->formindex(k)); p != nullptr && p->listtabpt) formes.push_back(p);
    for (Tforme_dessin* p : formes)
      p->Fill_when_meet_it(r.nombre, cree, r.carre ? 1 : 0, c, r.monochrome != 0, r.repartition != 0);
    if (cree) {
      w->Redraw(-1);
      c->vide_selection();
      for (std::int32_t i = n0; i < c->count(); ++i) c->Ajoute_un_index(i);
      w->Redraw(1528);
    }
  }
}
