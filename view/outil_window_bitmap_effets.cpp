// The paint tool window's generators and whole-picture effects: each runs
// the picture work of bitmap/peinture_effets.h on the selected bitmap
// element, then records its undo step and treatment word.
#include <algorithm>  // min
#include <cmath>      // cos, sin
#include <string>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "bitmap/peinture_effets.h"
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/touches.h"  // touche
#include "foundation/wutil.h"         // GetTickCount
#include "framework/help_pages.h"     // setcursor_wait
#include "framework/message_box.h"    // MessageBox
#include "framework/status_line.h"    // Unit_status
#include "framework/wmain_services.h"  // MainWindow_selection_changer
#include "model/calque.h"             // TCalque, Ds_*
#include "model/col_plan.h"           // Annul_Action*
#include "model/wformes2.h"           // rec_disribuer_la_selection
#include "platform/vcl/graphics.h"    // TBitmap
#include "platform/win/dialogs.h"     // MB_ flags, IDYES
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/dialogues_de_la_vue.h"  // the distribution dialog
#include "view/disque_window.h"
#include "view/outil_window_bitmap.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr std::int32_t kUndoArrondir = 9026;
// Shared by Do_fade and the four reveal animations started in Commencer_une_revelation, so
// changing it alters the step recorded for both.
constexpr std::int32_t kUndoFondu = 1589;
// Used by four effects: random colouring, scattered stars, the squared pattern and the style
// button. One that needs its own undo label needs a new constant here.
constexpr std::int32_t kUndoAleatoire = 1840;
constexpr std::int32_t kUndoPixelisation = 1546;
constexpr std::int32_t kUndoFilet = 1576;
constexpr std::int32_t kUndoEffacer = 1577;
constexpr std::int32_t kUndoPalette = 1871;
constexpr std::int32_t kUndoGrille = 2290;
constexpr std::int32_t kUndoRoue = 1950;
constexpr std::int32_t kUndoToile = 2292;
constexpr std::int32_t kUndoForet = 2460;


// The wait cursor for the length of an effect.
struct Curseur_d_attente {
  // The member initializer switches the cursor and keeps the returned handle, so declaring the
  // object is enough. It must be a named local: an unnamed temporary would be destroyed, and the
  // cursor restored, before the work starts.
  HCURSOR avant = setcursor_wait();
  // Runs on every way out of the scope, early returns included. Where an effect puts the object in
  // an inner block, the old cursor is back before the redraw and undo work that follow the block.
  ~Curseur_d_attente() { SetCursor(avant); }
};

}  // namespace

// For effects that leave a treatment word. The others call Image_changee() without an argument,
// or, like the stars, add their own text to propriete_exif first.
void TOutilWindowBitmap::Mot_exif(Tforme_TBitMap& f, const std::string& mot) {
  f.Image_changee(mot);
}

// Common ending, called once the bitmap holds its final pixels. The undo label travels through
// Redraw; functions that record their step directly on col_dessin pass -1 to Redraw instead and
// repeat the other two steps themselves.
void TOutilWindowBitmap::Fin_d_un_effet(std::int32_t libelle) {
  deja = false;
  if (disque != nullptr) disque->Redraw(libelle);
  MainWindow_selection_changer();
}

void TOutilWindowBitmap::Do_Rozo_Round(std::int32_t rayon) {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  Curseur_d_attente attente;
  Arrondir_les_coins(f->BitMap.get(), rayon, couleur_courante());
  Mot_exif(*f, "Rozo Round");
  Fin_d_un_effet(kUndoArrondir);
}

void TOutilWindowBitmap::Do_fade(TDir_Fade genre) {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  Curseur_d_attente attente;
  Appliquer_un_fondu(f->BitMap.get(), genre, couleur_courante());
  f->Image_changee();
  Fin_d_un_effet(kUndoFondu);
}

void TOutilWindowBitmap::Effect_alea(TT_Param_Colorie genre) {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  Curseur_d_attente attente;
  Colorier_au_hasard(f->BitMap.get(), genre, couleur_courante());
  f->Image_changee();
  Fin_d_un_effet(kUndoAleatoire);
}

void TOutilWindowBitmap::Dispose_some_stars() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  // This also changes the tool state: afterwards the window is on the point tool with the star
  // brush, and Invalidate repaints it to match.
  Outil_Dessin = TOD_Point;
  k_brosse_etoile = true;
  Invalidate();
  Curseur_d_attente attente;
  const std::int32_t s = round_border_size;
  const std::int32_t n = Disperser_des_etoiles(f->BitMap.get(), s);
  // The text needs the count returned by the scattering, so it can only be built afterwards. It
  // gives the radius as twice the size passed in: s = 5 is reported as 10 pixels.
  f->propriete_exif->Add("Ajouter " + std::to_string(n) + " étoiles réparties aléatoirements avec un rayon de " +
                         std::to_string(2 * s) + " Pixels");
  f->Image_changee();
  Fin_d_un_effet(kUndoAleatoire);
}

void TOutilWindowBitmap::Effect_Squared() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr || dialogues_de_la_vue == nullptr) return;
  // The dialog comes before the wait cursor and before any pixel work, so refusing it leaves the
  // picture and the undo list untouched. The x and y used below are read from the global only
  // after it has returned.
  if (!dialogues_de_la_vue->Demander_une_distribution(this)) return;
  Curseur_d_attente attente;
  Quadriller(f->BitMap.get(), rec_disribuer_la_selection.x, rec_disribuer_la_selection.y, couleur_courante());
  f->Image_changee();
  Fin_d_un_effet(kUndoAleatoire);
}

void TOutilWindowBitmap::Do_Divide_by_square() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr || !time_for_divide) return;
  // Cleared for the length of the work, so that another call arriving meanwhile stops at the test
  // above. Every path after this point must set it back to true, or the command stays disabled.
  time_for_divide = false;
  Invalidate();
  {
    Curseur_d_attente attente;
    Pixeliser(f->BitMap.get(), number_of_division);
  }
  Mot_exif(*f, "Divide by square");
  // Each run doubles the division for the next one: starting from 4, successive calls use 4, 8,
  // then 16. The doubling comes after Pixeliser, so the current run uses the old value.
  number_of_division *= 2;
  time_for_divide = true;
  Fin_d_un_effet(kUndoPixelisation);
  Invalidate();
}

void TOutilWindowBitmap::Do_ajoute_un_filet() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  Ajouter_un_filet(f->BitMap.get(), taille_du_filet, seconde_couleur());
  f->Image_changee();
  // The next border is one unit thicker than this one: after a call with 3, the following call
  // draws with 4.
  ++taille_du_filet;
  wmain_MainWindow_invalidate();
  // Records the undo step directly instead of going through Fin_d_un_effet, so deja is left as it
  // is and no selection update is sent.
  if (disque != nullptr && disque->wmsg.col_dessin != nullptr)
    disque->wmsg.col_dessin->Annul_Action(kUndoFilet, TK_Afficher_le_temps);
}

void TOutilWindowBitmap::Do_Clear_the_bitmap(COLORREF couleur) {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  const std::int32_t debut = wutil::GetTickCount();
  Curseur_d_attente attente;
  // The erasing returns a band count, which the status line receives together with the start time.
  const std::int32_t bandes = Effacer_l_image(f->BitMap.get(), couleur);
  Unit_status::Show_time_during_of_operation(debut, bandes);
  f->Image_changee();
  Fin_d_un_effet(kUndoEffacer);
}

// Starts a timed reveal. The timer number doubles as the direction: Tic_de_revelation casts it to
// TSens_revelation, so the values 135 to 138 passed by the callers below must match that
// enumeration.
void TOutilWindowBitmap::Commencer_une_revelation(std::int32_t timer) {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr || disque == nullptr) return;
  // Each direction has its own timer id, so starting another one would not replace a timer already
  // running. The old one has to be stopped first, or two reveals would advance the same row
  // counter.
  if (revelation_en_cours != 0 && hwindow != nullptr) KillTimer(hwindow, UINT(revelation_en_cours));
  my_bitmap_copy = std::make_unique<TBitmap>();
  // The copy is taken before the fill, because it is the source from which each tick brings the
  // picture back.
  my_bitmap_copy->Assign(f->BitMap.get());
  TFastBitmap2 fb;
  fb.Copy(f->BitMap.get());
  // The mask keeps the low 24 bits, the three colour components, and drops the top byte:
  // 0x01FF8040 becomes 0xFF8040.
  fb.RectangleFilling(disque->rec_Taille_doc.couleur & 0xFFFFFF);
  Fin_d_un_effet(kUndoFondu);
  my_bitmap_copy_row = 0;
  revelation_en_cours = timer;
  // With no callback, Windows posts WM_TIMER to the window about every 10 ms. The row counter is
  // reset before this, so the first tick starts from the beginning.
  if (hwindow != nullptr) SetTimer(hwindow, UINT(timer), 10, nullptr);
}

void TOutilWindowBitmap::Tic_de_revelation(std::int32_t timer) {
  Tforme_TBitMap* f = Image_selectionnee();
  // Starts as true so that a tick without a selected image or without a saved copy ends the
  // animation instead of leaving the timer running.
  bool fini = true;
  // The row counter keeps the progress from one tick to the next. Celerite + 1 makes a speed
  // setting of 0 still advance by 1.
  if (f != nullptr && my_bitmap_copy)
    fini = Reveler_une_etape(f->BitMap.get(), my_bitmap_copy.get(), TSens_revelation(timer), Celerite + 1,
                             my_bitmap_copy_row);
  if (disque != nullptr) disque->Redraw(-1);
  if (fini) {
    if (hwindow != nullptr) KillTimer(hwindow, UINT(timer));
    revelation_en_cours = 0;
  }
}

void TOutilWindowBitmap::Do_translate_bitmap_image_verticale_top_to_bottom() { Commencer_une_revelation(135); }
void TOutilWindowBitmap::Do_translate_bitmap_image_verticale_bottom_to_top() { Commencer_une_revelation(138); }
void TOutilWindowBitmap::Do_translate_bitmap_image_horizontale_gauche_a_droite() { Commencer_une_revelation(136); }
void TOutilWindowBitmap::Do_translate_bitmap_image_horizontale_droite_a_gauche() { Commencer_une_revelation(137); }

void TOutilWindowBitmap::Do_Create_une_palette_chromatique() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  const std::int32_t debut = wutil::GetTickCount();
  Curseur_d_attente attente;
  // The progress line every 100 columns, the drawing every 1000.
  Creer_une_palette_chromatique(
      f->BitMap.get(),
      [](void* contexte, std::int32_t faites, std::int32_t total) {
        // Widened to 64 bits before multiplying, since 30,000,000 * 100 would overflow 32 bits.
        // The max avoids dividing by zero when the total is 0.
        Affiche_une_ligne_de_progression(std::int32_t(std::int64_t(faites) * 100 / std::max(1, total)), false, 0, 0, 0);
        // The lambda captures nothing, so the document window comes in through the context
        // pointer. It may be null, hence the test before redrawing.
        auto* d = static_cast<TDisque_window*>(contexte);
        if (faites % 1000 == 0 && d != nullptr) d->Redraw(-1);
      },
      disque);
  Mot_exif(*f, "Palette Chromatique");
  Unit_status::Show_time_during_of_operation(debut, 1);
  Fin_d_un_effet(kUndoPalette);
  Unit_status::Show_time_during_of_operation(debut, 1);
}

void TOutilWindowBitmap::Do_Create_a_grid_cinq_fois_cinq() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  Creer_une_grille_cinq_fois_cinq(f->BitMap.get());
  Mot_exif(*f, "Cinq fois cinq");
  Fin_d_un_effet(kUndoGrille);
}

void TOutilWindowBitmap::Do_Create_a_chromatique_wheel() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  // Asked before the start time is taken, so the user's thinking time is not counted in the
  // recorded duration.
  const bool secteurs = MessageBox(hwindow, 8957, MB_YESNO | MB_ICONQUESTION) == IDYES;
  const std::int32_t debut = wutil::GetTickCount();
  std::int32_t bandes = 1;
  {
    Curseur_d_attente attente;
    bandes = Creer_une_roue_chromatique(f->BitMap.get(), secteurs);
  }
  Mot_exif(*f, "Roue chromatique");
  deja = false;
  if (disque != nullptr) {
    // The -1 carries no undo label: the step is recorded just below, with the elapsed time and the
    // band count.
    disque->Redraw(-1);
    if (disque->wmsg.col_dessin != nullptr)
      disque->wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(
          kUndoRoue, std::int64_t(wutil::GetTickCount()) - debut, bandes, TK_Afficher_le_temps);
  }
  MainWindow_selection_changer();
}

void TOutilWindowBitmap::Do_Create_a_spider_map() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr || disque == nullptr) return;
  const std::int32_t debut = wutil::GetTickCount();
  const COLORREF c2 = seconde_couleur();
  // Yes draws the web as vector paths on the active layer and leaves the bitmap alone, so no
  // treatment word is added. No paints it into the bitmap.
  if (MessageBox(hwindow, 8958, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    TCalque* c = disque->calque_actif();
    if (c == nullptr) return;
    const double cx = (f->rect.left + f->rect.right) / 2.0, cy = (f->rect.top + f->rect.bottom) / 2.0;
    // Half the shorter side, so the web fits the picture. A rectangle of 400 by 300 at the origin
    // gives the centre (200, 150) and g = 150.
    const double g = std::min(cx - f->rect.left, cy - f->rect.top);
    // One spoke every 10 degrees, 36 in all, each its own path.
    for (std::int32_t a = 0; a < 360; a += 10) {
      const double t = a * std::numbers::pi / 180;
      c->Ds_Start_path(std::int32_t(cx), std::int32_t(cy));
      c->Ds_Add_ligne(std::cos(t) * g, std::sin(t) * g);
      c->Ds_Set_stroke_color(c2);
      c->Ds_Add_ce_chemin();
    }
    for (std::int32_t i = 1; i <= 11; ++i) {
      // Eleven rings at twelfths of the radius. With g = 150 they go from 12.5 to 137.5, so the
      // last ring stays inside the length g.
      const double rho = g * i / 12;
      for (std::int32_t a = 0; a < 360; a += 10) {
        const double t1 = a * std::numbers::pi / 180, t2 = (a + 10) * std::numbers::pi / 180;
        c->Ds_Start_path(std::int32_t(cx + std::cos(t1) * rho), std::int32_t(cy - std::sin(t1) * rho));
        // The segment is given as an offset from its start, and sines are negated because y grows
        // downwards. With centre (200, 150), rho = 100 and a = 0, the start is (300, 150) and the
        // offset about (-1.5, -17.4).
        c->Ds_Add_relative_ligne(std::cos(t2) * rho - std::cos(t1) * rho,
                                 -std::sin(t2) * rho + std::sin(t1) * rho);
        c->Ds_Set_stroke_color(c2);
        c->Ds_Add_ce_chemin();
      }
    }
  } else {
    Curseur_d_attente attente;
    Creer_une_toile_d_araignee(f->BitMap.get(), c2);
    Mot_exif(*f, "Spider Map");
  }
  deja = false;
  disque->Redraw(-1);
  if (disque->wmsg.col_dessin != nullptr)
    disque->wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(
        kUndoToile, std::int64_t(wutil::GetTickCount()) - debut, TK_Afficher_le_temps);
  MainWindow_selection_changer();
}

void TOutilWindowBitmap::Do_Create_emeraude_forest() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  const bool gris = MessageBox(hwindow, 8938, MB_YESNO | MB_ICONQUESTION) == IDYES;
  {
    Curseur_d_attente attente;
    Creer_une_foret_d_emeraude(f->BitMap.get(), gris, [](std::int32_t b, std::int32_t n) {
      const std::int32_t p = std::int32_t(std::int64_t(b) * 100 / std::max(1, n));
      // This changes the cursor while the work runs; the enclosing Curseur_d_attente puts back the
      // one saved before it.
      Show_horloge_curseur(p);
      Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
      wmain_MainWindow_invalidate();
    });
  }
  Mot_exif(*f, "Emeraude Forest");
  Fin_d_un_effet(kUndoForet);
  Redessiner_la_fenetre_des_couleurs();
}

void TOutilWindowBitmap::Creer_un_bouton_de_style() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  // Shift counts only together with Ctrl; alone it gives the plain button. The :: on the call
  // below is required, because this method has the same name as the free function and would hide
  // it.
  const bool ctrl = touche(VK_CONTROL);
  ::Creer_un_bouton_de_style(f->BitMap.get(), seconde_couleur(), ctrl, ctrl && touche(VK_SHIFT));
  f->Image_changee();
  Fin_d_un_effet(kUndoAleatoire);
}

// ---- menus ----------------------------------------------------------------------------------

void TOutilWindowBitmap::Show_menu_round() {
  Tforme_TBitMap* f = Image_selectionnee();
  if (f == nullptr) return;
  // The radius stops at half the shorter side, and at 198 for large pictures. A 100 by 60 bitmap
  // gives min(198, 50, 30) = 30 entries.
  const std::int32_t n = std::min({198, f->BitMap->Width() / 2, f->BitMap->Height() / 2});
  HMENU m = CreatePopupMenu();
  // A new column starts after every 33 entries, at r = 34, 67, 100 and so on, so 198 entries fill
  // six columns. The command id is 4000 plus the radius, which lets the radius be recovered from
  // it.
  for (std::int32_t r = 1; r <= n; ++r)
    wutil::Appendmenu(m, MF_STRING | (r > 1 && (r - 1) % 33 == 0 ? MF_MENUBARBREAK : 0), UINT_PTR(4000 + r),
                (std::to_string(r) + " Pixels").c_str());
  Ouvrir_le_menu(m);
}

void TOutilWindowBitmap::Show_menu_fade() {
  // Rows are in display order, not id order: the last variable negatives run from 3019 down to
  // 3016. Rows can be moved, but each id must stay with its text. The flag puts a separator after
  // the row, closing its group.
  static const struct {
    std::int32_t id;
    const char* texte;
    bool separateur;
  } entrees[] = {
      {3008, "Fondu au blanc du haut en bas", false},
      {3009, "Fondu au blanc du bas en haut", false},
      {3010, "Fondu au blanc de la gauche vers la droite", false},
      {3011, "Fondu au blanc de la droite vers la gauche", true},
      {3000, "Fondu au noir du haut en bas", false},
      {3001, "Fondu au noir du bas en haut", false},
      {3002, "Fondu au noir de la gauche vers la droite", false},
      {3003, "Fondu  au noir de la droite vers la gauche", true},
      {3012, "Fondu à la couleur du haut en bas", false},
      {3013, "Fondu à la couleur du bas en haut", false},
      {3014, "Fondu à la couleur de la gauche vers la droite", false},
      {3015, "Fondu à la couleur de la droite vers la gauche", true},
      {3004, "Solarisation du haut en bas", false},
      {3005, "Solarisation du bas en haut", false},
      {3006, "Solarisation de la gauche vers la droite", false},
      {3007, "Solarisation de la droite vers la gauche", true},
      {3019, "Négatif variant du haut en bas", false},
      {3018, "Négatif variant du bas en haut", false},
      {3017, "Négatif variant de gauche à droite", false},
      {3016, "Négatif variant de droite à gauche", true},
      {3020, "Négatif", false},
      {3021, "Solarisation total", false},
  };
  HMENU m = CreatePopupMenu();
  for (const auto& e : entrees) {
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(e.id), e.texte);
    if (e.separateur) wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  }
  Ouvrir_le_menu(m);
}

void TOutilWindowBitmap::Show_menu_alea() {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 1400, "Aléatoire");
  // The ids do not follow the display order here either: 1405 comes second.
  wutil::Appendmenu(m, MF_STRING, 1405, "Violase");
  wutil::Appendmenu(m, MF_STRING, 1401, "Jaunase");
  wutil::Appendmenu(m, MF_STRING, 1402, "Verdatre");
  wutil::Appendmenu(m, MF_STRING, 1403, "Rougole");
  wutil::Appendmenu(m, MF_STRING, 1404, "Cyan Window");
  wutil::Appendmenu(m, MF_STRING, 1406, "Couleur au choix...");
  wutil::Appendmenu(m, MF_STRING, 1407, "Distribuer des étoiles");
  Ouvrir_le_menu(m);
}
