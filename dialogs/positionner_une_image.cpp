// Index
//   1. the layout: marks, copies, guides, dimensions, centring
//   2. fitting the page and the proportions
//   3. the dialog
//   4. command 9444
#include "dialogs/positionner_une_image.h"

#include "foundation/pascal_math.h"  // rnd

#include <algorithm>
#include <cmath>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "framework/message_box.h"
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/controls.h"
#include "platform/win/win.h"
#include "view/accroche_guides.h"  // La_liste_des_guides_suit
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de

// The dialog's transfer buffer and the layout's input are this one record. The colour buttons also
// read their colour from it, so it must outlive each dialog.
Trec_position_de_l_image rec_position_de_l_image;

namespace {

constexpr std::int32_t kEtape = 1875;           // "Positionner une image"
constexpr std::int32_t kIlFautUneImage = 8373;  // "Il faut sélectionner une image pixélisée au préalable!"
constexpr const char* kSection = "Position";
constexpr const char* kEtendueNulle =
    "La position bas-droit doit être à droite et au-dessous de la position haut-gauche.";

// Takes tenths of a millimetre while the record holds whole millimetres, so callers multiply by 10
// first: the default right edge of 35 is passed as 350.
std::int32_t twips(std::int32_t dixiemes) { return _10mm_to_log_pouce(double(dixiemes)); }

// The lengths of the layout, twips.
struct Tmesures {
  // L, T, W and H are the corner and size of the first cell, gx and gy the gutters, C and G the
  // length and offset of the marks, K the spacing of the dimension lines.
  std::int32_t L, T, W, H, gx, gy, C, G, K;
  // Columns and rows count from 1. With L = 0, W = 1000 and gx = 100, X(2) is 1100, the left edge
  // of the second column.
  std::int32_t X(std::int32_t t) const { return L + (t - 1) * (W + gx); }
  std::int32_t Y(std::int32_t u) const { return T + (u - 1) * (H + gy); }
  // The middle of the gutter before column t, where marks and guides go. With the same figures
  // Xg(2) is 1050 and Xg(1) is -50, half a gutter outside the first image. t may be one more than
  // the number of columns, which gives the line after the last one.
  std::int32_t Xg(std::int32_t t) const { return X(t) - gx / 2; }
  std::int32_t Yg(std::int32_t u) const { return Y(u) - gy / 2; }
};

// The size is converted from the difference of the corners, so it does not vary with the position.
// Corners typed the wrong way round give a zero or negative W or H, which Positionner_les_images
// refuses.
Tmesures mesures(const Trec_position_de_l_image& r) {
  Tmesures m{};
  m.L = twips(10 * r.x);
  m.T = twips(10 * r.y);
  m.W = twips(10 * (r.xx - r.x));
  m.H = twips(10 * (r.yy - r.y));
  m.gx = twips(10 * r.decx);
  m.gy = twips(10 * r.decy);
  m.C = twips(10 * r.num_longeur_des_marques);
  m.G = twips(10 * r.num_decalage_des_marques);
  // 100 tenths, that is ten millimetres, whatever the size of the image.
  m.K = twips(100);
  return m;
}

// Adds one stroke as an element of its own, from (x, y) by the signed offset (dx, dy): a negative
// dx runs left, a negative dy runs up.
void marque(TCalque& c, const Trec_position_de_l_image& r, std::int32_t x, std::int32_t y, std::int32_t dx,
            std::int32_t dy) {
  c.Ds_Start_path(x, y);
  c.Ds_Add_ligne(dx, dy);
  c.Ds_Set_stroke_color(r.color_marque_button);
  c.Ds_Set_Stroke(2);
  // The dash pattern is stored in the path under construction, so it has to be set before
  // Ds_Add_ce_chemin ends the building of that path.
  if (Tforme_dessin* p = c.Ds_chemin(); p != nullptr && r.Checkbox_dessiner_des_pointiller != 0) {
    auto& m = p->rec_motif_plume;
    m.activer = true;
    m.Size_Ligne = 10;
    m.Size_1 = 10;
    m.Size_2 = 10;
    m.Color_Motifs_des_plumes[0] = 0;
    m.Color_Motifs_des_plumes[1] = 0xFFFFFF;
  }
  c.Ds_Add_ce_chemin();
}

// Walks the crossings of the gutter lines and draws strokes at each according to the options. The
// offset counts only together with the outside placement; alone it changes nothing here.
void marques(TCalque& c, const Trec_position_de_l_image& r, const Tmesures& k) {
  const bool dup = r.Checkbox_Effectuer_une_duplication != 0;
  // Crossings, not images: a grid of 3 x 2 images has 4 x 3 of them. Without duplication the four
  // corners of the single image are used, whatever nbx and nby hold.
  const std::int32_t m = dup ? r.nbx + 1 : 2, o = dup ? r.nby + 1 : 2;
  const bool exterieur = r.Checkbox_Placer_les_marques_a_lexterieur != 0;
  const bool chaque = r.Checkbox_Pour_chaque_image != 0;
  const std::int32_t C = k.C, G = k.G, hx = k.gx / 2, hy = k.gy / 2;
  for (std::int32_t t = 1; t <= m; ++t)
    for (std::int32_t u = 1; u <= o; ++u) {
      const bool bord = t == 1 || u == 1 || t == m || u == o;
      const std::int32_t D = k.Xg(t), E = k.Yg(u);
      // Outside marks with an offset: inner crossings get nothing, and each side of the grid gets
      // strokes that start G away from the gutter line and run outward for C. A corner crossing
      // belongs to two sides and so passes through two of the blocks below.
      if (exterieur && r.Checkbox_decalage_des_marques != 0) {
        if (!bord) continue;
        if (u == o) {
          std::int32_t a = D;
          // One mark per image edge instead of one per gutter middle. With D = 1000 and a gutter
          // of 100, an inner crossing gets strokes at 950 and 1050, the edges of the two
          // neighbours. The first and last crossings have a neighbour on one side only, so they
          // get a single stroke, moved onto that image's edge.
          if (chaque) {
            if (t == 1) a = D + hx;
            else if (t == m) a = D - hx;
            else {
              a = D - hx;
              marque(c, r, D + hx, E + G, 0, C);
            }
          }
          marque(c, r, a, E + G, 0, C);
        }
        if (t == m) {
          std::int32_t y = E;
          if (chaque) {
            if (u == 1) y = E + hy;
            else if (u == o) y = E - hy;
            else {
              y = E - hy;
              marque(c, r, D + G, E + hy, C, 0);
            }
          }
          marque(c, r, D + G, y, C, 0);
        }
        if (u == 1) {
          std::int32_t d = D;
          if (chaque) {
            if (t == 1) d = D + hx;
            else if (t == m) d = D - hx;
            else {
              d = D + hx;
              marque(c, r, D - hx, E - G, 0, -C);
            }
          }
          marque(c, r, d, E - G, 0, -C);
        }
        if (t == 1) {
          std::int32_t f = E;
          if (chaque) {
            if (u == 1) f = E + hy;
            else if (u == o) f = E - hy;
            else {
              f = E + hy;
              marque(c, r, D - G, E - hy, -C, 0);
            }
          }
          marque(c, r, D - G, f, -C, 0);
        }
        continue;
      }
      // From here on the strokes touch the crossing itself. Without the outside option every
      // crossing gets a full cross of four arms; with it only the border ones are kept, and some
      // of their arms are left out.
      if (exterieur && !bord) continue;
      const bool B = exterieur && bord;
      if (!B || t == 1 || u == o || t == m) marque(c, r, D, E, 0, C);
      // On the border the first column loses its right arm and, two lines below, the last column
      // its left arm, since those would run along the images instead of away from them.
      if (!B || t != 1) marque(c, r, D, E, C, 0);
      if (!B || t == 1 || u != o) marque(c, r, D, E, 0, -C);
      if (!B || t != m) marque(c, r, D, E, -C, 0);
    }
}

// The guide is created only when there is a list to put it in, so a null list costs nothing and
// leaks nothing.
void guide(Tcollec_guide* liste, std::int32_t position, std::uint32_t couleur) {
  if (liste != nullptr) liste->Insert_guide(new T_Guide_couleur(position, couleur, true), true);
}

// A dimension path of one line node, its settings as the layout wants them.
Tforme_dessin* cotation(TCalque& c, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy,
                        std::int32_t taquets) {
  c.Ds_Start_path(x, y);
  c.Ds_Add_ligne(dx, dy);
  Tforme_dessin* p = c.Ds_chemin();
  // The result is still under construction: the caller may change it further and must then call
  // Ds_Add_ce_chemin. Null means there is no path to add.
  if (p == nullptr) return nullptr;
  auto& q = p->cotation;
  q.debut = 1;
  q.fin = 1;
  q.bool_check_ferme = -1;
  q.bool_check_colore = -1;
  q.bool_check_incurver = -1;
  q.bool_check_cote = -1;
  q.bool_check_Taquet = -1;
  // Zero keeps the lengths the path came with.
  if (taquets > 0) {
    q.cota_taquet_superieur = taquets;
    q.cota_taquet_inferieur = taquets;
    q.cota_taquet_sup_double = taquets;
    q.cota_taquet_inf_double = taquets;
  }
  q.rec_echelle.nb_decimal_tronquer = 1;
  q.rec_echelle.nb_decimal_visible = 1;
  // Scales the value already in the path, so this must run once per path.
  q.cota_cote_position *= 4;
  return p;
}

// Draws a width for each column above and below the grid and a height for each row on both sides,
// then the overall sizes on request. Without duplication the grid counts as one cell.
void cotations(TCalque& c, const Trec_position_de_l_image& r, const Tmesures& k, const Tforme_TBitMap& s) {
  const bool dup = r.Checkbox_Effectuer_une_duplication != 0;
  const std::int32_t m = dup ? r.nbx : 1, o = dup ? r.nby : 1;
  // Read from the placed image rather than from k, so the image must have had its Set_rect and
  // calcul before this is called.
  const std::int32_t l = s.left(), h = s.top(), Ws = s.right() - s.left(), Hs = s.bottom() - s.top();
  const std::int32_t K = k.K;
  auto finir = [&](Tforme_dessin* p) {
    if (p != nullptr) c.Ds_Add_ce_chemin();
  };
  for (std::int32_t t = 1; t <= m; ++t) finir(cotation(c, l + (t - 1) * (Ws + k.gx), h - 2 * K, Ws, 0, K));
  // The product includes the gutter after the last row. With H = 1000, gy = 100 and two rows, the
  // line lies at h + 2200 + K, clear of the images by a gutter and K.
  for (std::int32_t t = 1; t <= m; ++t)
    finir(cotation(c, l + (t - 1) * (Ws + k.gx), h + o * (k.H + k.gy) + K, Ws, 0, K));
  for (std::int32_t u = 1; u <= o; ++u) finir(cotation(c, l - 2 * K, h + (u - 1) * (Hs + k.gy), 0, Hs, K));
  for (std::int32_t u = 1; u <= o; ++u)
    finir(cotation(c, l + m * (k.W + k.gx) + K, h + (u - 1) * (Hs + k.gy), 0, Hs, K));
  if (r.Checkbox_Ajouter_les_grandes_cotation == 0) return;
  auto grande = [&](Tforme_dessin* p) {
    if (p == nullptr) return;
    p->couleur_pinceau = 255;
    p->epaisseur = 18;
    p->epaisseur_went = 18;
    p->epaisseur_seconde = 32;
    c.Ds_Add_ce_chemin();
  };
  // Overall width: the images plus the gutters between them, for example 3 x 1000 + 2 x 100 = 3200
  // for three columns. It lies at 2 * K so as to pass the widths per column, which are at K.
  grande(cotation(c, l, h + o * (k.H + k.gy) + 2 * K, (m - 1) * k.gx + m * Ws, 0, K));
  // At 3 * K it stands beyond the heights per row.
  grande(cotation(c, l + m * (k.W + k.gx) + 3 * K, h, 0, (o - 1) * k.gy + o * Hs, 0));
}

}  // namespace

// ---- 1. the layout ---------------------------------------------------------------------------

bool Positionner_les_images(TCalque& c, const Trec_position_de_l_image& r, Tcollec_guide* gv, Tcollec_guide* gh,
                            std::int32_t largeur_page, std::int32_t hauteur_page) {
  const Tmesures k = mesures(r);
  // Tested before anything is touched, so an empty or reversed extent leaves the layer as it was.
  if (k.W <= 0 || k.H <= 0) return false;
  // Elements are appended from this index on. Centring and the final selection recognise what this
  // call added by it, so nothing below may insert in front of it or remove an element.
  const std::int32_t n0 = c.count();
  const bool dup = r.Checkbox_Effectuer_une_duplication != 0;
  std::vector<Tforme_TBitMap*> images;
  // The images are collected before marks and copies enter the layer; other selected elements are
  // skipped.
  for (std::int32_t e = 0; e < c.count_sel(); ++e)
    if (auto* b = dynamic_cast<Tforme_TBitMap*>(c.formindex(e))) images.push_back(b);
  if (images.empty()) return false;
  Tforme_TBitMap* s = nullptr;
  for (Tforme_TBitMap* img : images) {
    // Every selected image is put in the first cell, so several of them end up stacked, each with
    // its own marks and copies.
    img->Set_rect(k.L, k.T, k.L + k.W, k.T + k.H);
    // The rectangle kept for rotation must follow the new place, and both are set before calcul
    // and before the image is cloned.
    img->rectangle_Avant_rotation = img->rect;
    img->calcul();
    if (r.Checkbox_Marque_de_decoupage != 0) marques(c, r, k);
    if (dup) {
      for (std::int32_t t = 1; t <= r.nbx; ++t)
        for (std::int32_t u = 1; u <= r.nby; ++u) {
          // Cell (1, 1) is the original image; only the other cells receive a clone. A 3 x 2 grid
          // therefore adds five copies.
          if (t != 1 || u != 1)
            if (auto* copie = dynamic_cast<Tforme_TBitMap*>(img->Clone())) {
              copie->Set_rect(k.X(t), k.Y(u), k.X(t) + k.W, k.Y(u) + k.H);
              copie->calcul();
              c.metalist::insert(copie);
            }
          if (r.Checkbox_Creer_des_guides_aux_interstice == 0) continue;
          // The inner loop meets each column nby times and each row nbx times. Testing for the
          // first row and the first column gives one guide per line instead of one per cell.
          if (u == 1) guide(gv, k.Xg(t), r.color_guides_button);
          if (t == 1) guide(gh, k.Yg(u), r.color_guides_button);
        }
      if (r.Checkbox_Creer_des_guides_aux_interstice != 0) {
        // The loops stop at the last column and row, so the closing lines are added here: three
        // columns have four vertical guides.
        guide(gv, k.Xg(r.nbx + 1), r.color_guides_button);
        guide(gh, k.Yg(r.nby + 1), r.color_guides_button);
        La_liste_des_guides_suit();
      }
    }
    s = img;
  }
  // s is the last image of the list and is never null here, as an empty list has already returned.
  if (r.Checkbox_Ajouter_des_cotations != 0) cotations(c, r, k, *s);

  if (r.Checkbox_centrer_la_selection != 0) {
    // Nothing added (no marks, copies or dimensions): the image alone is
    // centred.
    TRect boite{s->left(), s->top(), s->right(), s->bottom()};
    if (c.count() > n0) boite = {c.forme(n0)->left(), c.forme(n0)->top(), c.forme(n0)->right(), c.forme(n0)->bottom()};
    for (std::int32_t i = n0 + 1; i < c.count(); ++i)
      if (TForme* f = c.forme(i)) {
        boite.left = std::min(boite.left, f->left());
        boite.top = std::min(boite.top, f->top());
        boite.right = std::max(boite.right, f->right());
        boite.bottom = std::max(boite.bottom, f->bottom());
      }
    // Half the difference between the page size and the sum of the edges brings the box to the
    // middle. On a page 12000 wide, a box from 1000 to 5000 moves by (12000 - 6000) / 2 = 3000 and
    // lies from 4000 to 8000, with 4000 free on either side.
    const std::int32_t dx = (largeur_page - (boite.left + boite.right)) / 2;
    const std::int32_t dy = (hauteur_page - (boite.top + boite.bottom)) / 2;
    // The image stands before n0 in the layer, so it is moved apart from the added elements, by
    // the same amount.
    s->deplace(dx, dy);
    for (std::int32_t i = n0; i < c.count(); ++i)
      if (TForme* f = c.forme(i)) f->deplace(dx, dy);
  }
  // The image was already selected, so adding the new indexes to the selection covers the whole
  // layout.
  if (r.Checkbox_Selectionner_tous_les_elements != 0)
    for (std::int32_t i = n0; i < c.count(); ++i) c.Ajoute_un_index(i);
  c.cherche_le_cadre();
  return true;
}

// ---- 2. fitting -----------------------------------------------------------------------------------

bool Ajuster_a_la_page(Trec_position_de_l_image& r, std::int32_t largeur_page, std::int32_t hauteur_page) {
  // All changes are made on a copy, written back only at the end: a refusal leaves the caller's
  // record intact, even after the corner has been moved.
  Trec_position_de_l_image n = r;
  if (n.Checkbox_Effectuer_une_duplication != 0) {
    // The grid starts at the page's corner; the extent is kept.
    n.xx -= n.x;
    n.yy -= n.y;
    n.x = 0;
    n.y = 0;
  }
  // A cell is the image plus one gutter. The last column is charged a gutter too, so an image that
  // would fit only without it is not counted.
  const std::int32_t cw = twips(10 * (n.xx - n.x)) + twips(10 * n.decx);
  const std::int32_t ch = twips(10 * (n.yy - n.y)) + twips(10 * n.decy);
  // Also protects the two divisions below from a zero cell.
  if (twips(10 * (n.xx - n.x)) <= 0 || twips(10 * (n.yy - n.y)) <= 0 || cw <= 0 || ch <= 0) return false;
  // The marks need their offset and length on both sides of the page, hence 20 tenths per
  // millimetre and not 10: an offset of 2 and a length of 5 reserve 14 mm in all.
  const std::int32_t M = n.Checkbox_Marque_de_decoupage != 0
                             ? twips(20 * (n.num_decalage_des_marques + n.num_longeur_des_marques))
                             : 0;
  // In millimetres, a page of 210 with 14 reserved and cells of 35 + 5 gives 196 / 40, so 4
  // columns. The lower bound also covers a page smaller than the margins, the upper one is the
  // maximum of the edits.
  n.nbx = std::clamp((largeur_page - M) / cw, 1, 999);
  n.nby = std::clamp((hauteur_page - M) / ch, 1, 999);
  r = n;
  return true;
}

// Keeps the width and moves only the bottom edge. The proportions come from the bitmap's pixels,
// so an image already stretched on the page regains its own shape; the frame serves when there are
// no pixels, and without either nothing changes.
void Proportionner(Trec_position_de_l_image& r, const Tforme_TBitMap& image) {
  double w = image.BitMap ? image.BitMap->Width() : 0, h = image.BitMap ? image.BitMap->Height() : 0;
  if (w <= 0 || h <= 0) {
    w = image.right() - image.left();
    h = image.bottom() - image.top();
  }
  if (w <= 0 || h <= 0) return;
  // For 3000 x 2000 pixels and a width of 35, 35 / 1.5 = 23.33, so yy becomes y + 23: the height
  // is rounded to a whole millimetre.
  r.yy = r.y + rnd((r.xx - r.x) / (w / h));
}

// ---- 3. the dialog -----------------------------------------------------------------------------------

namespace {

struct Tcle_entiere {
  const char* cle;
  std::int32_t Trec_position_de_l_image::*champ;
  bool case_a_cocher;
  std::int32_t defaut;  // a check box's default when the key is missing
};

// Both reading and writing go through this table, so a setting added here is saved and restored
// together. The keys are the stored names: changing one, accents included, loses the value saved
// under it.
const Tcle_entiere kCles[] = {
    {"x", &Trec_position_de_l_image::x, false, 0},
    {"y", &Trec_position_de_l_image::y, false, 0},
    {"xx", &Trec_position_de_l_image::xx, false, 0},
    {"yy", &Trec_position_de_l_image::yy, false, 0},
    {"Effectuer_une_duplication", &Trec_position_de_l_image::Checkbox_Effectuer_une_duplication, true, 0},
    {"nbx", &Trec_position_de_l_image::nbx, false, 0},
    {"nby", &Trec_position_de_l_image::nby, false, 0},
    {"decx", &Trec_position_de_l_image::decx, false, 0},
    {"decy", &Trec_position_de_l_image::decy, false, 0},
    {"num_decalage_des_marques", &Trec_position_de_l_image::num_decalage_des_marques, false, 0},
    {"num_longeur_des_marques", &Trec_position_de_l_image::num_longeur_des_marques, false, 0},
    {"Creer_des_guides_aux_interstice", &Trec_position_de_l_image::Checkbox_Creer_des_guides_aux_interstice, true, 0},
    {"Marque_de_decoupage", &Trec_position_de_l_image::Checkbox_Marque_de_decoupage, true, 0},
    {"Centrer_la_selection", &Trec_position_de_l_image::Checkbox_centrer_la_selection, true, 1},
    {"Placer_les_marques_a_lexterieur", &Trec_position_de_l_image::Checkbox_Placer_les_marques_a_lexterieur, true, 0},
    {"Ajouter_des_cotations", &Trec_position_de_l_image::Checkbox_Ajouter_des_cotations, true, 1},
    {"Ajouter_les_grandes_cotations", &Trec_position_de_l_image::Checkbox_Ajouter_les_grandes_cotation, true, 0},
    {"Décalage_des_marques", &Trec_position_de_l_image::Checkbox_decalage_des_marques, true, 0},
    {"Dessiner_des_pointillés", &Trec_position_de_l_image::Checkbox_dessiner_des_pointiller, true, 0},
    {"Pour_chaque_image", &Trec_position_de_l_image::Checkbox_Pour_chaque_image, true, 0},
    {"Sélectionner_tous_les_elements", &Trec_position_de_l_image::Checkbox_Selectionner_tous_les_elements, true, 0},
};

// Looks at the last selected element only, unlike Positionner_les_images, which takes every image
// of the selection.
Tforme_TBitMap* image_selectionnee(TServices_de_la_fenetre* w) {
  TCalque* c = w != nullptr ? w->calque_actif() : nullptr;
  return c != nullptr ? dynamic_cast<Tforme_TBitMap*>(c->last_selection()) : nullptr;
}

}  // namespace

Tad_et_tod_position::Tad_et_tod_position(TWinbase* owner, TServices_de_la_fenetre* w)
    : TDialog(owner, "D_POSITIONNER", 0), fenetre(w) {
  // The controls are created in the order of the record's fields, not of their ids: 1021 and 1022
  // come before 1010. A control added or moved here needs the same change in
  // Trec_position_de_l_image, or the transfer fills the wrong fields.
  new TNumEdit_plus_moins(this, 1000, 4, 0, 10000, 0);
  new TNumEdit_plus_moins(this, 1001, 4, 0, 10000, 0);
  new TNumEdit_plus_moins(this, 1002, 4, 0, 10000, 0);
  new TNumEdit_plus_moins(this, 1003, 4, 0, 10000, 0);
  cases[1005] = new Tcheckbox(this, 1005, 0);
  for (int k = 0; k < 4; ++k) edits_de_duplication[k] = new TNumEdit_plus_moins(this, 1006 + k, 3, 0, 999, 0);
  edit_decalage = new TNumEdit_plus_moins(this, 1021, 2, 0, 100, 0);
  edit_longueur = new TNumEdit_plus_moins(this, 1022, 3, 3, 100, 0);
  for (std::int32_t id : {1010, 1011, 1014, 1016, 1017, 1018, 1019, 1023, 1024, 1025})
    cases[id] = new Tcheckbox(this, id, 0);
  // The colours come last, as in the record.
  color_guides_button = new Tcolor_guides_button(this, 1012, 0);
  color_marque_button = new Tcolor_marque_button(this, 1013, 0);
  TransferBuffer = &rec_position_de_l_image;
}

void Tad_et_tod_position::Lire_les_reglages() {
  auto& r = rec_position_de_l_image;
  for (const auto& k : kCles) {
    std::int32_t& v = r.*(k.champ);
    // The store holds 1 or 0, the record -1 or 0. When the key is missing the table's default
    // replaces the value in the record, so the outside placement, -1 in a new record, becomes 0.
    // Numbers instead keep their current value.
    if (k.case_a_cocher) v = RegGetPrivateProfileInt(kSection, k.cle, k.defaut) == 1 ? -1 : 0;
    else v = RegGetPrivateProfileInt(kSection, k.cle, v);
  }
  r.color_guides_button = std::uint32_t(RegGetPrivateProfileInt(kSection, "guide color", std::int32_t(r.color_guides_button)));
  r.color_marque_button = std::uint32_t(RegGetPrivateProfileInt(kSection, "mark color", std::int32_t(r.color_marque_button)));
}

void Tad_et_tod_position::Ecrire_les_reglages() {
  const auto& r = rec_position_de_l_image;
  for (const auto& k : kCles) {
    const std::int32_t v = r.*(k.champ);
    RegWritePrivateProfileInt(kSection, k.cle, k.case_a_cocher ? (v != 0 ? 1 : 0) : v);
  }
  RegWritePrivateProfileInt(kSection, "guide color", std::int32_t(r.color_guides_button));
  RegWritePrivateProfileInt(kSection, "mark color", std::int32_t(r.color_marque_button));
}

void Tad_et_tod_position::Setupwindow() {
  // The record must be loaded before the base set-up, which fills the controls from it.
  Lire_les_reglages();
  TDialog::Setupwindow();
  // Posted, so that they run once the set-up is over. Command 0 only refreshes the controls. The
  // other two act as if the buttons were pressed, recomputing yy and then the counts from the
  // saved values; the proportions go first because the number of rows depends on the height.
  Post_Commande(0, 0);
  Post_Commande(1004, 0);
  Post_Commande(1020, 0);
}

void Tad_et_tod_position::Activer_les_controles() {
  // The boxes themselves: the edits notify while the set-up fills them, and
  // reading them all then would take the ones not filled yet for zeros.
  auto coche = [&](std::int32_t id) { return cases[id] != nullptr && cases[id]->is_checked != 0; };
  auto montrer = [&](std::int32_t id, bool oui) {
    Enable_win_item(id, oui);
    if (HWND h = GetDlgItem(hwindow, id)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
  };
  // The dependencies match those of the layout: guides need the duplication, the offset needs
  // marks placed outside, and the marks per image need the offset. A box that is disabled keeps
  // its tick, and the layout ignores it through the same conditions.
  const bool dup = coche(1005), marques = coche(1011), dehors = coche(1016), decalage = coche(1019),
             guides = coche(1010);
  // The up and down buttons are windows of their own, so they are hidden separately. They may not
  // exist yet when an edit notifies during the set-up.
  auto spin = [](TNumEdit_plus_moins* e, bool oui) {
    if (e != nullptr && e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
      ShowWindow(e->un_plus_moins->hwindow, oui ? SW_SHOW : SW_HIDE);
  };
  for (std::int32_t id : {1006, 1007, 1008, 1009, 2000, 2001, 2002, 2003, 3000, 3001}) Enable_win_item(id, dup);
  for (TNumEdit_plus_moins* e : edits_de_duplication) spin(e, dup);
  spin(edit_longueur, marques);
  spin(edit_decalage, marques && dehors && decalage);
  Enable_win_item(1010, dup);
  montrer(4500, dup && guides);
  montrer(1012, dup && guides);
  montrer(1013, marques);
  montrer(4501, marques);
  for (std::int32_t id : {1016, 99, 98, 1022, 1023}) Enable_win_item(id, marques);
  Enable_win_item(1019, marques && dehors);
  Enable_win_item(1021, marques && dehors && decalage);
  Enable_win_item(1024, decalage && marques && dehors);
}

void Tad_et_tod_position::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  // The base class may have closed the dialog while handling the command.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  if (code == 0 && (id == 1004 || id == 1020)) {
    Tforme_TBitMap* b = image_selectionnee(fenetre);
    if (b != nullptr) {
      // The typed values are read into the record, changed there and shown again. After a refusal
      // the record is unchanged, so the edits get back what was typed.
      TransferData(TDirT_GetData);
      if (id == 1004) Proportionner(rec_position_de_l_image, *b);
      else if (!Ajuster_a_la_page(rec_position_de_l_image, TServices_de_la_fenetre::largeur_page(),
                                  TServices_de_la_fenetre::hauteur_page()))
        MessageBox_PC(hwindow, kEtendueNulle, MB_OK | MB_ICONERROR);
      TransferData(TDirT_SetData);
    }
  }
  // Done after every command, since any click on a box may change what is available.
  Activer_les_controles();
}

void Tad_et_tod_position::WMSet_Painture_Control(TMessage& msg) {
  const HWND b = reinterpret_cast<HWND>(msg.WParam);
  if (b == nullptr) return;
  // The colours go straight into the record, where get_color reads them; the repaint below then
  // shows the new one.
  if (b == color_guides_button->hwindow) rec_position_de_l_image.color_guides_button = std::uint32_t(msg.LParam);
  if (b == color_marque_button->hwindow) rec_position_de_l_image.color_marque_button = std::uint32_t(msg.LParam);
  InvalidateRect(b, nullptr, FALSE);
}

bool Tad_et_tod_position::Canclose() {
  // "Appliquer": the values read by the framework's OK.
  auto& r = rec_position_de_l_image;
  // The same condition that Positionner_les_images refuses, tested here so that the dialog stays
  // open with a message.
  if (r.xx <= r.x || r.yy <= r.y) {
    MessageBox_PC(hwindow, kEtendueNulle, MB_OK | MB_ICONERROR);
    return false;
  }
  // Saved before the layer is looked for, so the settings are kept even when there is none to work
  // on.
  Ecrire_les_reglages();
  TCalque* c = fenetre != nullptr ? fenetre->calque_actif() : nullptr;
  if (c == nullptr) return true;
  const DWORD debut = GetTickCount();
  Positionner_les_images(*c, r, fenetre->wmsg.colec_guide_verticale, fenetre->wmsg.colec_guide_horizontale,
                         TServices_de_la_fenetre::largeur_page(), TServices_de_la_fenetre::hauteur_page());
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 1);
  return true;
}

// ---- 4. command 9444 --------------------------------------------------------------------------------

void Effet_bitmap_positionner_une_image(TDisque_window& fenetre) {
  TServices_de_la_fenetre& w = Services_de(fenetre);
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  bool trouve = false;
  for (std::int32_t e = 0; e < c->count_sel() && !trouve; ++e)
    trouve = dynamic_cast<Tforme_TBitMap*>(c->formindex(e)) != nullptr;
  // With no image selected, a layer whose sole element is an image is enough. It is made visible
  // and selected before the dialog opens, and stays so if the dialog is cancelled.
  if (!trouve && c->count() == 1 && dynamic_cast<Tforme_TBitMap*>(c->forme(0)) != nullptr) {
    c->forme(0)->visible = true;
    c->vide_selection();
    c->Ajoute_un_index(0);
    w.Redraw(-1);
    w.Selection_changer(true, T_afficher, T_Set_dirty);
    trouve = true;
  }
  if (!trouve) {
    MessageBox(w.Poignee(), kIlFautUneImage, MB_OK | MB_ICONERROR);
    return;
  }
  Tad_et_tod_position d(w.Objet_fenetre(), &w);
  // Canclose has already changed the layer when IDOK comes back; what remains is the repaint with
  // its undo step.
  if (d.Execdialog(w.Poignee()) == IDOK) w.Redraw(kEtape);
}
