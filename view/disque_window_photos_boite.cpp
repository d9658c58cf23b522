// The whole-element commands of the magic box and the context menu around
// pictures: quarter and half turns of any element, the division of a
// picture into a grid of pictures, a small text turned into strokes, the
// commands on two selected pictures, the frame rectangles of the selected
// pictures and the copy of the window's visible area.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <numbers>  // std::numbers::pi

#include "bitmap/deux_images.h"            // TIncrustation_deux_images, TTrans_two_image_Dialog
#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "foundation/pascal_math.h"        // pas_round
#include "foundation/u_two_trans.h"        // Affiche_une_ligne_de_progression
#include "foundation/wutil.h"              // GetTickCount
#include "foundation/echec_signale.h"     // Afficher_un_echec
#include "foundation/wutil_clipboard.h"    // Copier_dans_le_presse_papier_cette_image
#include "framework/help_pages.h"          // setcursor_wait
#include "framework/status_line.h"         // Unit_status
#include "model/calque.h"                  // TCalque
#include "model/col_plan.h"                // tcol_plan
#include "model/deformations.h"            // rotation
#include "model/textsdxf.h"                // Ajoute_ces_caracteres_style_dxf
#include "model/tforme_textes.h"           // tforme_text, tforme_little_texte
#include "model/wformes2.h"                // tforme_groupe, tforme_Interpolation, rec_disribuer_la_selection
#include "platform/gdi/gdi.h"              // CreateCompatibleDC, Rectangle
#include "platform/vcl/graphics.h"         // TBitmap
#include "platform/win/win.h"              // SetCursor, MessageBeep, UpdateWindow
#include "view/dialogues_de_la_vue.h"      // Demander_une_distribution
#include "view/disque_window.h"
#include "view/disque_window_etage.h"      // kCmdSeparer
#include "view/disque_window_photos.h"
#include "view/disque_window_photos_p.h"
#include "view/images_commandes.h"         // aide_utilisation

using namespace photos;

namespace {

constexpr std::int32_t kUndoRotation = 1292;     // "La rotation"
constexpr std::int32_t kUndoDivision = 1838;     // "La division"
constexpr std::int32_t kUndoTexteEnDessin = 1579;  // "Convertion du texte en dessin"
constexpr std::int32_t kUndoCombiner = 1776;     // "Combiner deux images"
constexpr std::int32_t kUndoRectangle = 1876;    // "Ajouter un rectangle"


template <class T>
bool est(TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}

// The turn of command `id` given to the last selected element.
void tourner_le_dernier(TDisque_window& w, std::int32_t id) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  TForme* e = c->count_sel() > 0 ? c->last_selection() : nullptr;
  if (e == nullptr) return;
  const double angle = id == kCmdBoiteRotationGauche ? std::numbers::pi / 2 : id == kCmdBoiteRotationDroite ? -std::numbers::pi / 2 : std::numbers::pi;
  if (est<tforme_text>(e) || est<tforme_Interpolation>(e) || est<tforme_groupe>(e)) {
    if (!est<tforme_text>(e)) e->deforme->FreeAll();
    // The element keeps a copy of the turn: this one is ours to free.
    const rotation tour(e, e->get_millieu_x(), e->get_millieu_y(), angle, e->rect);
    e->set_deformation(const_cast<rotation*>(&tour));
    e->calcul();
  } else if (Tforme_TBitMap* b = image_exacte(e)) {
    if (id == kCmdBoiteRotationGauche)
      b->bitmap_rotate_left(w.hwindow);
    else if (id == kCmdBoiteRotationDroite)
      b->bitmap_rotate_right(w.hwindow);
    else
      b->bitmap_rotate_180(w.hwindow);
    b->Enregistrer_le_traitement(id == kCmdBoiteRotationGauche   ? "Rotation de 90° a gauche"
                                 : id == kCmdBoiteRotationDroite ? "Rotation de 90° a droite"
                                                                 : "Rotation de 180°");
  } else {
    e->do_rotation(e->get_millieu_x(), e->get_millieu_y(), angle, false, false);
  }
  w.Redraw(kUndoRotation);
}

}  // namespace

namespace photos {

void Menu_Boite_magique_rotation_a_gauche(TDisque_window& w, std::int32_t) { tourner_le_dernier(w, kCmdBoiteRotationGauche); }
void Menu_Boite_magique_rotation_a_droite(TDisque_window& w, std::int32_t) { tourner_le_dernier(w, kCmdBoiteRotationDroite); }
void Menu_Boite_magique_rotation_a_180_degree(TDisque_window& w, std::int32_t) { tourner_le_dernier(w, kCmdBoiteRotation180); }

void Menu_Boite_magique_diviser_une_image(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  if (c->count_sel() != 1) return;
  Tforme_TBitMap* b = image_exacte(c->last_selection());
  if (b == nullptr || b->BitMap->Empty() || dialogues_de_la_vue == nullptr) return;
  if (!dialogues_de_la_vue->Demander_une_distribution(&w)) return;
  const std::int32_t nx = std::max(1, rec_disribuer_la_selection.x), ny = std::max(1, rec_disribuer_la_selection.y);
  const HCURSOR avant = setcursor_wait();
  TFastBitmap2 source;
  source.Copy(b->BitMap.get());
  if (w.hwindow != nullptr) UpdateWindow(w.hwindow);
  const std::int32_t W = source.W, H = source.H, pw = W / nx, ph = H / ny;
  const std::int32_t largeur = b->la_largeur(), hauteur = b->la_hauteur();
  std::int32_t pieces = 0;
  for (std::int32_t col = 0; col < nx; ++col) {
    if (nx != 1) Affiche_une_ligne_de_progression(rnd(col * 100.0 / (nx - 1)), false, 0, 0, 0);
    // The last column and row take the pixels (and twips) that do not
    // divide evenly, so the pieces cover the whole picture.
    const std::int32_t x0 = pw * col, w_piece = col == nx - 1 ? W - x0 : pw;
    for (std::int32_t row = 0; row < ny; ++row) {
      const std::int32_t y0 = ph * row, h_piece = row == ny - 1 ? H - y0 : ph;
      if (w_piece <= 0 || h_piece <= 0) continue;
      auto piece = new TBitmap();
      piece->SetPixelFormat(pf24bit);
      piece->SetSize(w_piece, h_piece);
      TFastBitmap2 p;
      p.Copy(piece);
      for (std::int32_t i = 0; i < w_piece; ++i)
        for (std::int32_t j = 0; j < h_piece; ++j) p.SetPixel_in_limite(i, j, source.GetPixel_in_limite(x0 + i, y0 + j));
      const std::int32_t left = b->rect.left + rnd(double(col) * largeur / nx);
      const std::int32_t top = b->rect.top + rnd(double(row) * hauteur / ny);
      const std::int32_t right = col == nx - 1 ? b->rect.right : left + largeur / nx;
      const std::int32_t bottom = row == ny - 1 ? b->rect.bottom : top + hauteur / ny;
      auto* f = new Tforme_TBitMap(left, top, right, bottom, piece, 0, "", 12, "arial", 0, "");
      f->Enregister_un_fichier_temporaire();
      c->metalist::insert(f);
      ++pieces;
    }
  }
  SetCursor(avant);
  if (pieces == 0) return;
  w.Redraw(kUndoDivision);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

void Avec_ce_texte_obtenir_un_dessin(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(533)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  auto* t = c->count_sel() > 0 ? dynamic_cast<tforme_little_texte*>(c->last_selection()) : nullptr;
  if (t == nullptr || typeid(*t) != typeid(tforme_little_texte)) return;
  if (t->ligne.size() >= 1024) {
    w.Invalidate();
    return;
  }
  TPoint position{rnd(t->position.x), rnd(t->position.y)};
  const double taille = t->size * 10.0;
  const std::string texte = t->ligne;
  const std::uint32_t couleur = t->couleur_pinceau;
  c->vide_selection();
  c->free_item(t);
  const std::int32_t avant = c->count();
  Ajoute_ces_caracteres_style_dxf(&position, texte, c, taille, false, couleur, 6);
  for (std::int32_t i = avant; i < c->count(); ++i) c->ajoute_l_index_i_ssi_il_ny_est_pas(i);
  w.Redraw(kUndoTexteEnDessin);
  w.Executer_le_second_etage(kCmdSeparer);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

void Boite_magique_incrustation_de_deux_images(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() < 2 || image_exacte(c->first_selection()) == nullptr ||
      image_exacte(c->last_selection()) == nullptr) {
    MessageBeep(0);
    return;
  }
  TIncrustation_deux_images d(&w, c);
  // OK deleted the inlaid picture: the second screen, the satellite and
  // the positioning window show the drawing without it, as the window does.
  if (d.Execdialog(w.hwindow) == IDOK) w.Invalide_une_fenetre_supplementaire(true);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

void Boite_magique_Combiner_deux_images(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  if (w.is_aide_context(1138)) return;
  if (c->count_sel() != 2) return;
  TTrans_two_image_Dialog d(&w, c);
  if (d.Execdialog(w.hwindow) != 1) return;
  c->vide_selection();
  if (c->count() > 0) c->ajoute_l_index_i_ssi_il_ny_est_pas(c->count() - 1);
  w.Redraw(kUndoCombiner);
}

void Boite_magique_ajuster_a_la_meme_taille(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  if (c->count_sel() < 2) return;
  TForme* premier = c->first_selection();
  TForme* dernier = c->last_selection();
  if (premier == nullptr || dernier == nullptr || premier == dernier) return;
  dernier->rect = premier->rect;
  w.Redraw(kUndoCombiner);
}

void cadre_des_images(TDisque_window& w, std::int32_t) {
  if (aide_utilisation(w)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  std::int32_t ajoutes = 0;
  const std::int32_t n = c->count_sel();
  for (std::int32_t i = 0; i < n; ++i) {
    Tforme_TBitMap* b = image_exacte(c->formindex(i));
    if (b == nullptr) continue;
    c->Ds_Start_path(b->rect.left, b->rect.top);
    c->Ds_Add_rectangle(b->rect.right - b->rect.left, b->rect.bottom - b->rect.top, false);
    c->Ds_Add_ce_chemin();
    c->Ds_Oublier_le_chemin();
    ++ajoutes;
  }
  if (ajoutes > 0) w.Redraw(kUndoRectangle);
}

namespace {

// The drawing window's client area painted by its own paint routine into a
// white bitmap, so that the copy holds the drawing whatever covers the
// window on the screen; the bitmap then goes to the clipboard. Empty when
// it worked, else why not.
std::string copier_la_vue(TDisque_window& w) {
  if (w.hwindow == nullptr) return "la fenêtre du dessin n'existe pas";
  RECT client{};
  GetClientRect(w.hwindow, &client);
  const int largeur = client.right - client.left, hauteur = client.bottom - client.top;
  if (largeur <= 0 || hauteur <= 0) return "la fenêtre du dessin n'a pas de surface visible";
  HDC ecran = GetDC(w.hwindow);
  if (ecran == nullptr) return "le contexte de la fenêtre n'a pas pu être obtenu";
  HDC memoire = CreateCompatibleDC(ecran);
  HBITMAP image = memoire != nullptr ? CreateCompatibleBitmap(ecran, largeur, hauteur) : nullptr;
  std::string echec;
  if (image != nullptr) {
    HGDIOBJ ancienne = SelectObject(memoire, image);
    // The default pen and brush: a white area whose black border lies
    // outside the bitmap.
    Rectangle(memoire, -1, -1, largeur + 1, hauteur + 1);
    PAINTSTRUCT ps{};
    ps.hdc = memoire;
    ps.rcPaint = client;
    try {
      w.Paint(memoire, ps);
    } catch (...) {
      echec = "le dessin de la fenêtre a échoué (" + Texte_de_l_exception_en_cours() + ")";
    }
    SelectObject(memoire, ancienne);
  }
  if (memoire != nullptr) DeleteDC(memoire);
  ReleaseDC(w.hwindow, ecran);
  if (image == nullptr) return "l'image de " + std::to_string(largeur) + " x " + std::to_string(hauteur) +
                               " pixels n'a pas pu être créée";
  if (!echec.empty()) {
    DeleteObject(image);
    return echec;
  }
  if (!Copier_dans_le_presse_papier_cette_image(w.hwindow, image)) return "le presse-papiers n'a pas pu être ouvert";
  return "";
}

}  // namespace

void copier_la_fenetre(TDisque_window& w, std::int32_t) {
  const HCURSOR avant = setcursor_wait();
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const std::string echec = copier_la_vue(w);
  SetCursor(avant);
  if (!echec.empty()) {
    Afficher_un_echec("La copie de l'image de la fenêtre a échoué : " + echec + ".");
    return;
  }
  Unit_status::Show_a_message_and_a_time("Temps d'exécution de cette fonction",
                                         std::int32_t(std::int64_t(wutil::GetTickCount()) - debut), 8000, false);
}

}  // namespace photos
