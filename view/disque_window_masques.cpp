// The drawing window's commands that work a picture with a second selected
// element used as a stencil: the quick cut-out (10112), the masking with any
// shape (9443), the blur kept inside or outside a shape (9550, 9551..9583)
// or a circle (9410, 9700..9732), the cut or fade outside a closed path
// (839), the masks inside and outside a path (9422, 9421) and the picture
// made a texture of the other element (873); and the figures the magic box
// paints into a single selected picture (9492 .. 9669).
//
// The pixel work is bitmap/masques_d_images; here are the selections, the
// questions, the bookkeeping of a changed picture (no file name, a new
// temporary file, the treatment line) and the undo steps. A selection that
// does not fit changes nothing.
//
// Index
//   1. shared helpers
//   2. cut-out and masking with a shape
//   3. blur inside or outside a shape or a circle
//   4. cut or fade along a path
//   5. masks and texture
//   6. magic-box figures
//   7. the table

#include <algorithm>  // min
#include <cmath>      // hypot
#include <cstdint>
#include <cstdio>     // snprintf
#include <exception>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "bitmap/bibliotheque_textures.h"  // TBibliotheque_de_textures: the list rewritten whole
#include "bitmap/forme_bitmap.h"          // Tforme_TBitMap
#include "bitmap/masques_d_images.h"      // the pixel work
#include "bitmap/menu_texture.h"          // Dossier_des_textures
#include "foundation/echec_signale.h"     // Signaler_l_echec
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/trec_pref.h"         // bool_check_utilisation_monocoeur
#include "foundation/u_file_select.h"     // Affiche_le_dialogue_des_couleur_window, ..._d_enregistrement
#include "foundation/u_two_trans.h"       // Get_Cpu_Count, Affiche_une_ligne_de_progression
#include "foundation/wutil.h"             // GetTickCount
#include "foundation/wmain_state.h"       // generateur_aleatoire, video_inverse
#include "foundation/wutil_files.h"       // file_existe
#include "framework/help_pages.h"         // Aide_context_by_string, setcursor_wait
#include "framework/message_box.h"        // MessageBox, MessageBox_PC
#include "framework/status_line.h"        // Show_time_during_of_operation
#include "model/calque.h"                 // TCalque
#include "model/col_plan.h"               // tcol_plan
#include "model/col_plan_rendu.h"         // PeintureDesCalques
#include "model/font_ob2.h"               // elementlist
#include "model/o_listtabpt.h"            // o_listtabpt
#include "model/o_tabpt.h"                // o_tabpt
#include "model/origine_pixel.h"          // origine_pixel
#include "model/rendu_state.h"            // origine_du_rendu_ecran
#include "model/sans_attributs.h"         // Sans_attributs
#include "model/tforme_dessin.h"          // Tforme_dessin
#include "model/tforme_textes.h"          // tforme_text, tforme_ligne, TForme_bloc_de_true_type
#include "platform/gdi/gdi.h"             // device contexts
#include "platform/gdiplus/gdiplus.h"     // Graphics, SolidBrush, Pen
#include "platform/vcl/graphics.h"        // TBitmap
#include "platform/win/dialogs.h"         // MB_ flags, IDYES
#include "platform/win/menus.h"           // CreatePopupMenu, TrackPopupMenu
#include "platform/win/win.h"             // MessageBeep, SetCursor, GetSystemMetrics
#include "view/couleur_de_creation.h"     // couleur_du_bouton_gauche
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/ecriture_d_un_export.h"    // Ecrire_l_export
#include "view/disque_window_masques.h"
#include "view/images_commandes.h"          // image_exacte, derniere_image, effet_bitmap_appliquer_flou_gaussien_Circonvolution
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

using W = TDisque_window;

// ---- 1. shared helpers -----------------------------------------------------------------

constexpr std::uint16_t kPasFaite = 8363;        // "Cette opération ne s'est pas faite."
constexpr std::uint16_t kDecouperOuFondu = 8351;
constexpr std::uint16_t kInterieurOuExterieur = 8930;
constexpr std::uint16_t kRetirerLaLigne = 8919;
constexpr std::uint16_t kDeuxiemePassage = 8897;
constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION;  // 36

std::int64_t maintenant() { return std::int64_t(wutil::GetTickCount()); }
bool monocoeur() { return trec_pref.bool_check_utilisation_monocoeur != 0; }
tcol_plan* plan(W& w) { return w.wmsg.col_dessin; }

template <class T>
bool est(TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}
Tforme_dessin* chemin(TForme* f) { return dynamic_cast<Tforme_dessin*>(f); }
bool chemin_ou_texte(TForme* f) { return chemin(f) != nullptr || est<tforme_text>(f); }

void pas_avec_coeurs(W& w, std::int32_t texte, std::int64_t debut, std::int32_t coeurs) {
  if (tcol_plan* p = plan(w))
    p->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(texte, maintenant() - debut, coeurs,
                                                                      TK_Afficher_le_temps);
}

// "texture.txt" gains the line "<cle>=" unless a line already holds the
// key. The list is rewritten whole beside itself and renamed, so a failure
// keeps the old list; it is said with the file.
void Inscrire_dans_la_liste_des_textures(HWND fenetre, const std::string& dossier, const std::string& cle) {
  const TBibliotheque_de_textures bibliotheque(dossier);
  std::vector<std::string> lignes = bibliotheque.Lignes();
  for (const std::string& l : lignes)
    if (l.find(cle) != std::string::npos) return;
  lignes.push_back(cle + "=");
  std::string echec;
  if (bibliotheque.Ecrire_les_lignes(lignes, &echec)) return;
  MessageBox_PC(fenetre, echec.c_str(), MB_OK | MB_ICONERROR);
}

// The stencil is deleted, the picture stays the only selected element.
void retirer_le_pochoir(TCalque& c, TForme* pochoir, TForme* image) {
  c.free_item(pochoir);
  c.vide_selection();
  c.ajoute_l_index_i_ssi_il_ny_est_pas(c.IndexOf(image));
}

// The hit tests of the pixel loops never make an element's attributes
// current (they also run on band workers): they run under Sans_attributs.

// Black stays black while a stencil is painted: the inverted display
// paints black shapes white.
struct Sans_inversion {
  bool avant = video_inverse;
  Sans_inversion() { video_inverse = false; }
  ~Sans_inversion() { video_inverse = avant; }
};

// An open path is closed for the work and opened again afterwards.
struct Ferme_le_temps_du_travail {
  Tforme_dessin* d = nullptr;
  bool ouvert = false;
  explicit Ferme_le_temps_du_travail(Tforme_dessin* chemin) : d(chemin) {
    if (d != nullptr && !d->is_fermer()) {
      ouvert = true;
      d->Add_poly();
      d->calcul();
    }
  }
  ~Ferme_le_temps_du_travail() {
    if (ouvert) {
      d->ouvrir_dessin(-1);
      d->calcul();
    }
  }
};

// The picture and the stencil of a two-element selection, the picture last
// or first.
struct Paire {
  Tforme_TBitMap* image = nullptr;
  TForme* pochoir = nullptr;
  bool image_en_dernier = false;
};
Paire paire(TCalque* c) {
  Paire p;
  if (c == nullptr || c->count_sel() != 2) return p;
  TForme* L = c->last_selection();
  TForme* F = c->first_selection();
  if (image_exacte(L) != nullptr) {
    p = {image_exacte(L), F, true};
  } else if (image_exacte(F) != nullptr) {
    p = {image_exacte(F), L, false};
  }
  return p;
}

// ---- 2. cut-out and masking with a shape --------------------------------------------------

// The stencil painted black on white, anti-aliased, w x h pixels at e twips
// a pixel.
std::unique_ptr<TBitmap> rendre_le_pochoir(W& w, TForme* pochoir, double e, std::int32_t largeur, std::int32_t hauteur) {
  auto rendu = std::make_unique<TBitmap>();
  rendu->SetPixelFormat(pf24bit);
  rendu->SetSize(largeur, hauteur);
  {
    TFastBitmap2 f;
    f.Copy(rendu.get());
    Figure_uniforme(f, 0xFFFFFF);
  }
  if (auto* c = dynamic_cast<tforme_color*>(pochoir)) {
    c->Set_couleur_pinceau(0);
    c->brush1.lbColor = 0;
    c->Desactiver_tous_les_effets(-1);
    // The inside is what the picture keeps: an unfilled or see-through
    // shape would keep only the pixels under its outline. The stencil is
    // deleted afterwards, so its fill settings need no restoring.
    c->avec_remplissage = true;
    c->remplissage_evider = 0;
    c->transparence_des_corps = false;
    c->transparent = 255;
    c->texture.clear();
  }
  if (auto* b = dynamic_cast<TForme_bloc_de_true_type*>(pochoir)) b->fond_transparent = true;
  const TRect r = pochoir->rect;
  pochoir->deplace(-r.left, -r.top);
  const TPoint origine_ecran = origine_du_rendu_ecran, origine_vue = origine_pixel;
  origine_du_rendu_ecran = TPoint{0, 0};
  origine_pixel = TPoint{0, 0};
  HDC ecran = GetDC(w.hwindow);
  HDC dc = CreateCompatibleDC(ecran);
  HGDIOBJ ancien = SelectObject(dc, rendu->Handle());
  {
    // Painted as a layer is: outside a layer's painting the shapes draw
    // their outlines only, never their fill.
    PeintureDesCalques rendu_plein;
    Sans_inversion noir_reste_noir;
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
    pochoir->rozo(nullptr, dc, &g, &tout, float(e), true, 0xC0C0C0);
    g.Flush();
  }
  SelectObject(dc, ancien);
  DeleteDC(dc);
  ReleaseDC(w.hwindow, ecran);
  origine_du_rendu_ecran = origine_ecran;
  origine_pixel = origine_vue;
  pochoir->deplace(r.left, r.top);
  return rendu;
}

void clipper_rapidement(W& w, std::int32_t) {
  if (w.is_aide_context(4010)) return;
  const std::int64_t debut = maintenant();
  TCalque* c = w.calque_actif();
  const Paire p = paire(c);
  TForme* s = p.pochoir;
  const bool pochoir_valable = est<tforme_text>(s) || chemin(s) != nullptr || est<tforme_ligne>(s) ||
                               est<TForme_bloc_de_true_type>(s);
  if (p.image == nullptr || !pochoir_valable) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  Tforme_TBitMap& b = *p.image;
  const std::int32_t Wp = b.BitMap->Width(), Hp = b.BitMap->Height();
  const TRect ri = b.rect, rs = s->rect;
  if (Wp < 1 || Hp < 1 || ri.right <= ri.left || ri.bottom <= ri.top || rs.right <= rs.left || rs.bottom <= rs.top) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  HDC ecran = GetDC(w.hwindow);
  const double e = w.echelle(GetDeviceCaps(ecran, LOGPIXELSX));
  ReleaseDC(w.hwindow, ecran);
  const std::int32_t largeur = std::max(1, rnd((rs.right - rs.left) / e)),
                     hauteur = std::max(1, rnd((rs.bottom - rs.top) / e));
  Unit_status::Show_a_message_court("Résolution de calcul " + std::to_string(largeur) + "x" + std::to_string(hauteur),
                                    0, 0);
  const double lw = ri.right - ri.left, lh = ri.bottom - ri.top;
  Placement_du_pochoir place{(rs.left - ri.left) * Wp / lw, (rs.top - ri.top) * Hp / lh,
                             Wp + (rs.right - ri.right) * Wp / lw, Hp + (rs.bottom - ri.bottom) * Hp / lh};
  auto copie = std::make_unique<TBitmap>();
  copie->Assign(b.BitMap.get());
  std::unique_ptr<TBitmap> rendu = rendre_le_pochoir(w, s, e, largeur, hauteur);
  image_travail_1.Copy(copie.get());
  image_travail_2.Copy(rendu.get());
  const std::int32_t coeurs = Clipper_avec_un_pochoir(image_travail_1, image_travail_2, place,
                                                      w.rec_Taille_doc.couleur, Get_Cpu_Count(), monocoeur());
  b.BitMap->Assign(copie.get());
  b.Image_changee("Détourage avec un texte");
  retirer_le_pochoir(*c, s, &b);
  w.Invalidate();
  w.Update();
  Unit_status::Show_a_message_and_a_time_with_core(
      "Détourage d'image effectué : " + std::to_string(largeur) + "x" + std::to_string(hauteur) + " Pixels",
      std::int32_t(maintenant() - debut), 9000, true, coeurs);
  pas_avec_coeurs(w, 2304, debut, coeurs);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

void masquer_avec_une_forme(W& w, std::int32_t) {
  if (w.is_aide_context(316)) return;
  TCalque* c = w.calque_actif();
  const Paire p = paire(c);
  if (p.image == nullptr || !chemin_ou_texte(p.pochoir)) return;
  const std::int64_t debut = maintenant();
  Tforme_TBitMap& b = *p.image;
  const std::int32_t Wp = b.BitMap->Width(), Hp = b.BitMap->Height();
  if (Wp - 1 <= 0 || Hp <= 1) {
    MessageBeep(0);
    return;
  }
  const HCURSOR avant = setcursor_wait();
  std::int32_t coeurs = 1;
  {
    Sans_attributs sans;
    Tforme_dessin* d = chemin(p.pochoir);
    Ferme_le_temps_du_travail ferme(d);
    image_travail_1.Copy(b.BitMap.get());
    // Done inline, the walk tells its progress: for a path every 32
    // columns with the expected time; for a text the seconds spent and
    // expected, and every 12 columns the progress line and a repaint.
    const std::int64_t depart = maintenant();
    const Suivi_en_serie suivi = [&](std::int32_t i, std::int32_t largeur) {
      const std::int32_t total = largeur - 1;
      if (total <= 0) return;
      if (d != nullptr) {
        if (i % 32 != 0) return;
        Affiche_une_ligne_de_progression(std::int32_t(std::int64_t(i) * 100 / total), false, 0, 0, 0);
        Unit_status::Show_temps_d_evolution("Masquer la sélection", depart, total, i);
        return;
      }
      if (i >= 1) {
        const double ecoule = double(maintenant() - depart) / 1000.0;
        char texte[96];
        std::snprintf(texte, sizeof texte, "Détourage monocoeur : %.1f/%lld seconde", ecoule,
                      static_cast<long long>(pas_round(total * ecoule / i)));
        Unit_status::Show_a_message_court(texte, 0, 0);
      }
      if (i % 12 == 0) {
        Affiche_une_ligne_de_progression(std::int32_t(std::int64_t(i) * 100 / total), false, 0, 0, 0);
        w.Invalidate();
        w.Update();
      }
    };
    // A text is masked in place with the drawing shown as the bands go (the
    // picture is the work image); a path only at the end.
    coeurs = Masquer_hors_du_pochoir(image_travail_1, b.rect, Dedans_du_pochoir(p.pochoir), w.rec_Taille_doc.couleur,
                                     d != nullptr ? Genre_de_bande::detourage : Genre_de_bande::detourage_texte,
                                     Get_Cpu_Count(), monocoeur(), suivi, d != nullptr ? nullptr : w.hwindow);
  }
  b.Image_changee("Masquer la sélection");
  retirer_le_pochoir(*c, p.pochoir, &b);
  Unit_status::Show_a_message_and_a_time("Cette opération à durée plus de ", std::int32_t(maintenant() - debut), 3200, true);
  w.Redraw(-1);
  pas_avec_coeurs(w, 2303, debut, coeurs);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  SetCursor(avant);
}

// ---- 3. blur inside or outside a shape or a circle ------------------------------------------

std::int32_t entrees_de_flou() { return Nombre_d_entrees_de_flou(GetSystemMetrics(SM_CXSCREEN)); }

void menu_des_flous(W& w, std::int32_t premier_id) {
  HMENU m = CreatePopupMenu();
  for (std::int32_t k = 1; k <= entrees_de_flou(); ++k)
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(premier_id + k), Texte_de_l_entree_de_flou(k).c_str());
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, w.hwindow, nullptr);
  DestroyMenu(m);
}

void boite_magique_flouter_la_selection_avec_une_forme_quelconque(W& w, std::int32_t) {
  menu_des_flous(w, kCmdFlouterAvecUneForme);
}
void boite_magique_flouter_la_selection_avec_un_cercle(W& w, std::int32_t) {
  menu_des_flous(w, kCmdFlouterAvecUnCercleSelon - 1);
}

void boite_magique_flouter_la_selection_avec_une_forme_quelconque_avec(W& w, std::int32_t id) {
  const std::int32_t n = id - kCmdFlouterAvecUneForme;
  TCalque* c = w.calque_actif();
  const Paire p = paire(c);
  if (p.image == nullptr || !chemin_ou_texte(p.pochoir)) return;
  Tforme_TBitMap& b = *p.image;
  auto nette = std::make_unique<TBitmap>();
  nette->Assign(b.BitMap.get());
  const HCURSOR avant = setcursor_wait();
  const std::int64_t debut_flou = maintenant();
  // The whole-picture blur works on the last selected element: with the
  // picture selected first it reports 8373 and nothing more is done.
  const bool floue = effet_bitmap_appliquer_flou_gaussien_Circonvolution(w, n);
  SetCursor(avant);
  if (!floue) return;
  Unit_status::Afficher_le_temps_d_execution(std::int32_t(maintenant() - debut_flou));
  const bool interieur = MessageBox(w.hwindow, kInterieurOuExterieur, kQuestion) == IDYES;
  const std::int64_t debut = maintenant();
  std::int32_t coeurs = 1;
  {
    Sans_attributs sans;
    Tforme_dessin* d = chemin(p.pochoir);
    Ferme_le_temps_du_travail ferme(d);
    image_travail_3.Copy(b.BitMap.get());
    image_travail_2.Copy(nette.get());
    coeurs = Restaurer_hors_du_flou(image_travail_3, image_travail_2, b.rect, Dedans_du_pochoir(p.pochoir), interieur,
                                    d != nullptr ? Genre_de_bande::flou_dessin : Genre_de_bande::flou_texte,
                                    Get_Cpu_Count(), monocoeur(), w.hwindow);
  }
  Unit_status::Afficher_le_temps_d_execution(std::int32_t(maintenant() - debut));
  w.Invalidate();
  w.Update();
  b.Image_changee("Flouter la sélection avec une forme quelconque");
  pas_avec_coeurs(w, 1753, debut_flou, coeurs);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

void boite_magique_flouter_la_selection_avec_un_cercle_selon(W& w, std::int32_t id) {
  const std::int32_t n = id - (kCmdFlouterAvecUnCercleSelon - 1);
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() != 2) return;
  Tforme_TBitMap* b = image_exacte(c->last_selection());
  Tforme_dessin* d = chemin(c->first_selection());
  if (b == nullptr || d == nullptr || !d->is_un_cercle() || d->Get_elements() == nullptr ||
      d->Get_elements()->count() < 2)
    return;
  const std::int64_t debut = maintenant();
  const HCURSOR avant = setcursor_wait();
  const std::int32_t Wp = b->BitMap->Width(), Hp = b->BitMap->Height();
  const TRect r = b->rect;
  auto nette = std::make_unique<TBitmap>();
  nette->Assign(b->BitMap.get());
  if (!effet_bitmap_appliquer_flou_gaussien_Circonvolution(w, n)) {
    SetCursor(avant);
    return;
  }
  const TestNode* bord = d->Get_elements()->noeud(1);
  const double R = std::hypot(double(bord->x), double(bord->y));
  const double lw = std::max(1, r.right - r.left), lh = std::max(1, r.bottom - r.top);
  const double cx = rnd(Wp * (d->x - r.left) / lw), cy = rnd(Hp * (d->y - r.top) / lh), rayon = Wp * R / lw;
  image_travail_3.Copy(nette.get());
  image_travail_1.Copy(b->BitMap.get());
  const std::int32_t coeurs = Flouter_dans_le_cercle(image_travail_3, image_travail_1, cx, cy, rayon, Get_Cpu_Count(),
                                                     monocoeur(), w.hwindow);
  b->BitMap->Assign(nette.get());
  // The whole-picture blur wrote its treatment line; the circle adds none.
  b->Image_changee();
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), coeurs);
  w.Redraw(1753);
  SetCursor(avant);
}

// ---- 4. cut or fade along a path ---------------------------------------------------------------

void Menu_Fondus_a_la_couleur_selectionner(W& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  if (c->count_sel() < 2) return;
  Tforme_TBitMap* b = image_exacte(c->last_selection());
  Tforme_dessin* d = chemin(c->first_selection());
  if (b == nullptr || d == nullptr || d->get_listtabpt() == nullptr) return;
  const bool couper = MessageBox(w.hwindow, kDecouperOuFondu, kQuestion) == IDYES;
  image_travail_1.Copy(b->BitMap.get());
  // The clock cursor shows each column as it starts: (i + 1) × 100 div W.
  const Suivi_en_serie horloge = [](std::int32_t i, std::int32_t largeur) {
    Show_horloge_curseur(std::int32_t(std::int64_t(i + 1) * 100 / largeur));
  };
  Sans_attributs sans;
  if (couper) {
    const HCURSOR avant = setcursor_wait();
    Couper_hors_du_chemin(image_travail_1, b->rect, Dedans_du_pochoir(d), couleur_du_bouton_gauche, horloge);
    b->Image_changee("Fondus à la couleur");
    retirer_le_pochoir(*c, d, b);
    SetCursor(avant);
  } else if (auto* contour = dynamic_cast<o_tabpt*>(d->get_listtabpt()->at(0)); contour != nullptr && contour->Npt > 1) {
    const HCURSOR avant = setcursor_wait();
    std::vector<TPoint> points;
    for (std::int32_t k = 0; k < contour->Npt; ++k) points.push_back(TPoint{contour->tab[k].x, contour->tab[k].y});
    Fondre_hors_du_chemin(image_travail_1, b->rect, Dedans_du_pochoir(d), points.data(), std::int32_t(points.size()),
                          horloge);
    b->Image_changee("Fondus à la couleur");
    SetCursor(avant);
  }
  w.Redraw(1581);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

// ---- 5. masks and texture ----------------------------------------------------------------

// The path (or text, whose character outlines stand for the one path it
// would make) and the picture, in either order.
bool chemin_et_image(TCalque* c, TForme*& d, Tforme_TBitMap*& b) {
  d = nullptr;
  b = nullptr;
  if (c == nullptr || c->count_sel() < 2) return false;
  TForme* L = c->last_selection();
  TForme* F = c->first_selection();
  if (chemin_ou_texte(L) && image_exacte(F) != nullptr) {
    d = L;
    b = image_exacte(F);
  } else if (chemin_ou_texte(F)) {
    d = F;
    b = image_exacte(L);
  }
  return d != nullptr && b != nullptr;
}

void Menu_popup_in_the_masquee(W& w, std::int32_t) {
  if (w.Aide()) {
    w.Set_aide(false);
    Aide_context_by_string("masquer");
    return;
  }
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() < 2) return;
  TForme* d;
  Tforme_TBitMap* b;
  if (!chemin_et_image(c, d, b)) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  COLORREF couleur = 0;
  if (!Affiche_le_dialogue_des_couleur_window(w.hwindow, couleur)) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  const HCURSOR avant = setcursor_wait();
  try {
    const std::int64_t debut = maintenant();
    std::int32_t coeurs = 1;
    {
      Sans_attributs sans;
      image_travail_3.Copy(b->BitMap.get());
      // Done inline, every 100th column draws the progress line.
      const Suivi_en_serie suivi = [](std::int32_t i, std::int32_t largeur) {
        if (i % 100 == 0)
          Affiche_une_ligne_de_progression(std::int32_t(pas_round(i * 100.0 / largeur)), false, 0, 0, 0);
      };
      coeurs = Masquer_selon_le_chemin(image_travail_3, b->rect, Dedans_du_pochoir(d), couleur, true, Get_Cpu_Count(),
                                       monocoeur(), suivi);
    }
    Unit_status::Show_time_during_of_operation(std::int32_t(debut), coeurs);
    w.Invalidate();
    w.Update();
    b->Image_changee("In the masquee");
    w.Redraw(1346);
    SetCursor(avant);
    if (MessageBox(w.hwindow, kRetirerLaLigne, kQuestion) == IDYES) {
      const HCURSOR attente = setcursor_wait();
      c->free_item(d);
      c->vide_selection();
      w.Redraw(1719);
      SetCursor(attente);
    } else if (MessageBox(w.hwindow, kDeuxiemePassage, kQuestion) == IDYES) {
      // The path goes under the picture, for a second pass on the picture below.
      const HCURSOR attente = setcursor_wait();
      d->deplace(0, b->rect.bottom - b->rect.top);
      w.Redraw(1796);
      SetCursor(attente);
    }
  } catch (const std::exception&) {
    SetCursor(avant);
    Signaler_l_echec("Masquer l'image « " + b->nom_de_l_image + " »");
  }
}

void Menu_popup_out_of_the_masquee(W& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() < 2) return;
  TForme* d;
  Tforme_TBitMap* b;
  if (!chemin_et_image(c, d, b)) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  const std::int64_t debut = maintenant();
  COLORREF couleur = 0;
  if (!Affiche_le_dialogue_des_couleur_window(w.hwindow, couleur)) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
    return;
  }
  {
    Sans_attributs sans;
    image_travail_3.Copy(b->BitMap.get());
    Masquer_selon_le_chemin(image_travail_3, b->rect, Dedans_du_pochoir(d), couleur, false, 1, true);
  }
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 1);
  b->Image_changee("En dehors du masque");
  w.Redraw(1346);
}

void Menu_popup_masquer(W& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() < 2) return;
  // The picture and the element that gets the texture, in either order.
  TForme* forme = c->first_selection();
  Tforme_TBitMap* b = image_exacte(c->last_selection());
  if (b == nullptr) {
    b = image_exacte(forme);
    forme = c->last_selection();
  }
  if (b == nullptr || forme == nullptr || forme == b) return;
  try {
    const std::string dossier = Dossier_des_textures();
    const std::string nom_de_l_element = b->name;
    if (!nom_de_l_element.empty() && file_existe(dossier + nom_de_l_element)) {
      forme->Appliquer_cette_texture(dossier + nom_de_l_element);
      c->vide_selection();
      c->free_item(b);
      c->ajoute_l_index_i_ssi_il_ny_est_pas(c->IndexOf(forme));
      w.Redraw(-1);
      w.Redraw(1518);
      return;
    }
    char nom[kTailleNomEnregistrement] = "";
    if (!Affiche_le_dialogue_d_enregistrement(w.hwindow, nom, dossier.c_str(),
                                              "Fichiers Bitmap *.bmp\0*.bmp\0Tous les fichiers *.*\0*.*\0", "bmp",
                                              "Pixélisée en Bmp"))
      return;
    const std::string choisi = nom;
    const std::size_t barre = choisi.find_last_of("\\/");
    // The texture names the file only once the file holds the picture: a
    // failed write (said with the file and why) leaves the element as it was.
    if (!nom_de_l_element.empty() &&
        !Ecrire_l_export(w.hwindow, choisi, [&](const std::string& t) { b->BitMap->SaveToFile(t); }))
      return;
    forme->Appliquer_cette_texture(barre == std::string::npos ? choisi : choisi.substr(barre + 1));
    if (!nom_de_l_element.empty()) {
      c->vide_selection();
      c->ajoute_l_index_i_ssi_il_ny_est_pas(c->IndexOf(b));
      w.Invalidate();
      const std::string liste = dossier + "texture.txt";
      if (file_existe(liste)) {
        const std::string cle = nom_de_l_element.substr(0, nom_de_l_element.find('.'));
        Inscrire_dans_la_liste_des_textures(w.hwindow, dossier, cle);
      }
    }
    w.Redraw(1518);
  } catch (const std::exception&) {
    MessageBox(w.hwindow, kPasFaite, MB_ICONERROR);
  }
}

// ---- 6. magic-box figures ---------------------------------------------------------------------

// The last selected element when it is exactly a picture, bound to work image A.
Tforme_TBitMap* image_de_la_figure(W& w) {
  Tforme_TBitMap* b = derniere_image(w);
  if (b != nullptr) image_travail_1.Copy(b->BitMap.get());
  return b;
}

template <class F>
void figure_en_pixels(W& w, std::int32_t pas, F peindre) {
  Tforme_TBitMap* b = image_de_la_figure(w);
  if (b == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  peindre(image_travail_1);
  b->Image_changee();
  w.Redraw(pas);
  SetCursor(avant);
}

void Boite_magique_dessiner_un_cercle(W& w, std::int32_t) {
  figure_en_pixels(w, 1565,
                   [&](TFastBitmap2& f) { Figure_cercle(f, couleur_du_bouton_gauche, w.rec_Taille_doc.couleur); });
}
void Boite_magique_dessiner_un_anneau(W& w, std::int32_t) {
  figure_en_pixels(w, 1565,
                   [&](TFastBitmap2& f) { Figure_anneau(f, couleur_du_bouton_gauche, w.rec_Taille_doc.couleur); });
}
void Boite_magique_ajouter_une_eclaircie(W& w, std::int32_t) {
  figure_en_pixels(w, 1565, [](TFastBitmap2& f) { Figure_eclaircie(f); });
}
void Boite_magique_ajouter_un_nuage_au_hazard(W& w, std::int32_t) {
  figure_en_pixels(w, 1980, [](TFastBitmap2& f) { Figure_bruit(f); });
}

// The wheel and the chart: a timed undo step.
void figure_chronometree(W& w, std::int32_t pas, bool roue) {
  const std::int64_t debut = maintenant();
  Tforme_TBitMap* b = image_de_la_figure(w);
  if (b == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  if (roue)
    Figure_roue(image_travail_1, w.rec_Taille_doc.couleur);
  else
    Figure_divadudidiv(image_travail_1);
  w.Invalidate();
  w.Update();
  b->Image_changee();
  if (tcol_plan* p = plan(w)) p->Annul_Action_avec_une_chaine_et_un_temps(pas, maintenant() - debut, TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  SetCursor(avant);
}
void Boite_magique_dessiner_une_roue_colorimetric(W& w, std::int32_t) { figure_chronometree(w, 1961, true); }
void Boite_magique_dessiner_divadudidiv(W& w, std::int32_t) { figure_chronometree(w, 1950, false); }

void Boite_magique_effacer_l_image(W& w, std::int32_t) {
  Tforme_TBitMap* b = image_de_la_figure(w);
  if (b == nullptr) return;
  Figure_uniforme(image_travail_1, couleur_du_bouton_gauche);
  b->Image_changee("Effacer l'image");
  w.Redraw(1577);
}

void Remplir_d_une_couleur_uniforme(W& w, std::int32_t) {
  Tforme_TBitMap* b = derniere_image_ou_message(w);
  if (b == nullptr) return;
  COLORREF couleur = 0;
  if (!Affiche_le_dialogue_des_couleur_window(w.hwindow, couleur)) return;
  image_travail_3.Copy(b->BitMap.get());
  Figure_uniforme(image_travail_3, couleur);
  b->Image_changee();
  w.Redraw(1463);
}

// The shape figures: GDI+ anti-aliased on the picture itself.
template <class F>
void figure_gdi_plus(W& w, std::int32_t pas, F dessiner) {
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) return;
  b->BitMap->SetPixelFormat(pf24bit);
  HDC ecran = GetDC(w.hwindow);
  HDC dc = CreateCompatibleDC(ecran);
  HGDIOBJ ancien = SelectObject(dc, b->BitMap->Handle());
  {
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    dessiner(g, b->BitMap->Width(), b->BitMap->Height());
    g.Flush();
  }
  SelectObject(dc, ancien);
  DeleteDC(dc);
  ReleaseDC(w.hwindow, ecran);
  b->Image_changee();
  w.Redraw(pas);
}

Gdiplus::Color opaque(COLORREF c) { return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)); }
std::int32_t au_hasard(std::int32_t n) { return generateur_aleatoire.Random(n); }

void Boite_magique_dessiner_un_losange(W& w, std::int32_t) {
  figure_gdi_plus(w, 1930, [](Gdiplus::Graphics& g, std::int32_t Wp, std::int32_t Hp) {
    Gdiplus::SolidBrush pinceau(opaque(couleur_du_bouton_gauche));
    const Gdiplus::Point p[5] = {{Wp / 2, 0}, {Wp, Hp / 2}, {Wp / 2, Hp}, {0, Hp / 2}, {Wp / 2, 0}};
    g.FillPolygon(&pinceau, p, 5);
  });
}

void Boite_magique_dessiner_des_cercle_concentrique(W& w, std::int32_t) {
  figure_gdi_plus(w, 1565, [](Gdiplus::Graphics& g, std::int32_t Wp, std::int32_t Hp) {
    Gdiplus::Pen stylo(opaque(couleur_du_bouton_gauche), 4.0f);
    const std::int32_t cx = Wp / 2, cy = Hp / 2;
    const double dc = cx;
    for (std::int32_t k = 5; k >= 1; --k) {
      const double r = k / 5.0 * dc * 0.8;
      g.DrawEllipse(&stylo, Gdiplus::REAL(cx - r), Gdiplus::REAL(cy - r), Gdiplus::REAL(2 * r), Gdiplus::REAL(2 * r));
    }
  });
}

void figure_carres_ou_bulles(W& w, bool bulles) {
  figure_gdi_plus(w, bulles ? 1928 : 1931, [bulles](Gdiplus::Graphics& g, std::int32_t Wp, std::int32_t Hp) {
    for (std::int32_t k = 0; k < 512; ++k) {
      Gdiplus::SolidBrush pinceau(Gdiplus::Color(255, BYTE(au_hasard(255)), BYTE(au_hasard(255)), BYTE(au_hasard(255))));
      const Gdiplus::REAL s = Gdiplus::REAL(au_hasard(20));
      const Gdiplus::REAL x = Gdiplus::REAL(au_hasard(Wp)), y = Gdiplus::REAL(au_hasard(Hp));
      if (bulles)
        g.FillEllipse(&pinceau, x - s, y - s, 2 * s, 2 * s);
      else
        g.FillRectangle(&pinceau, x, y, s, s);
    }
  });
}
void Boite_magique_ajouter_des_multiple_carre(W& w, std::int32_t) { figure_carres_ou_bulles(w, false); }
void Boite_magique_dessiner_de_multiple_bulles(W& w, std::int32_t) { figure_carres_ou_bulles(w, true); }

// ---- 7. the table -----------------------------------------------------------------------------

const Tcommande_du_second_etage kMasques[] = {
    {kCmdClipperRapidement, kCmdClipperRapidement, clipper_rapidement},
    {kCmdMasquerAvecUneForme, kCmdMasquerAvecUneForme, masquer_avec_une_forme},
    {kCmdFlouterAvecUneForme, kCmdFlouterAvecUneForme, boite_magique_flouter_la_selection_avec_une_forme_quelconque},
    {kCmdFlouterAvecUneForme + 1, kCmdFlouterAvecUneForme + 33,
     boite_magique_flouter_la_selection_avec_une_forme_quelconque_avec},
    {kCmdFlouterAvecUnCercle, kCmdFlouterAvecUnCercle, boite_magique_flouter_la_selection_avec_un_cercle},
    {kCmdFlouterAvecUnCercleSelon, kCmdFlouterAvecUnCercleSelon + 32,
     boite_magique_flouter_la_selection_avec_un_cercle_selon},
    {kCmdFondusALaCouleur, kCmdFondusALaCouleur, Menu_Fondus_a_la_couleur_selectionner},
    {kCmdMasquer, kCmdMasquer, Menu_popup_in_the_masquee},
    {kCmdEnDehorsDuMasque, kCmdEnDehorsDuMasque, Menu_popup_out_of_the_masquee},
    {kCmdMasquerLaSelection, kCmdMasquerLaSelection, Menu_popup_masquer},
    {9492, 9492, Boite_magique_dessiner_un_cercle},
    {9617, 9617, Boite_magique_dessiner_un_anneau},
    {9618, 9618, Boite_magique_dessiner_une_roue_colorimetric},
    {9619, 9619, Boite_magique_dessiner_divadudidiv},
    {9503, 9503, Boite_magique_dessiner_un_losange},
    {9504, 9504, Boite_magique_dessiner_des_cercle_concentrique},
    {9506, 9506, Boite_magique_ajouter_des_multiple_carre},
    {9505, 9505, Boite_magique_dessiner_de_multiple_bulles},
    {9499, 9499, Boite_magique_ajouter_une_eclaircie},
    {9651, 9651, Boite_magique_ajouter_un_nuage_au_hazard},
    {9487, 9487, Boite_magique_effacer_l_image},
    {9669, 9669, Remplir_d_une_couleur_uniforme},
};

}  // namespace

std::string Texte_de_l_entree_de_flou(std::int32_t k) {
  return std::to_string(k) + " Circonvolution" + (k >= 2 ? "s" : "");
}

std::int32_t Nombre_d_entrees_de_flou(std::int32_t largeur_de_l_ecran) { return largeur_de_l_ecran > 1280 ? 32 : 20; }

std::span<const Tcommande_du_second_etage> Commandes_des_masques() { return kMasques; }
