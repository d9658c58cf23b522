// The colour messages the colour windows send the drawing window, the
// colour rules that recolour named elements, and the original colour table.

#include <cstring>
#include <string>
#include <typeinfo>

#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "bitmap/forme_bitmap.h"
#include "foundation/wutil.h"  // Hexlongint_24bits
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/wbase.h"    // WMP_SET_COULEUR, FindWindow
#include "model/couleur_base_registre.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/vcl/sysutils.h"  // FormatFloat
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "framework/status_line.h"  // Chercher_le_nom_de_la_couleur
#include "framework/wmain_services.h"        // wmain_services
#include "platform/gdi/gdi.h"  // DeleteObject
#include "platform/win/resources.h"  // LoadBitmapA
#include "view/centre_de_controle_state.h"  // centre_de_controle_services
#include "view/disque_window.h"
#include "view/fenetres_de_couleur.h"  // redessiner_la_palette
#include "model/disque_window_base_services.h"

namespace {

std::string millisecondes(std::int64_t ms) { return FormatFloat("#,##0", static_cast<long double>(ms)) + "ms"; }

// Records the fill step, labelled with the recognised form and its area,
// else with the fill colour and the time the fill took since `debut`.
void Effectuer_un_annuler_selon(tcol_plan* dessin, bool ellipse, bool cercle, bool carre, bool parallelogramme,
                                bool losange, bool rectangle, double surface, TForme* E, std::int64_t debut) {
  const std::int64_t ms = std::int64_t(GetTickCount()) - debut;
  const char* forme = cercle            ? "Cercle"
                      : ellipse         ? "Ellipse"
                      : carre           ? "Carré"
                      : losange         ? "Losange"
                      : parallelogramme ? "Parallélogramme"
                      : rectangle       ? "Rectangle"
                      : dynamic_cast<Tforme_dessin*>(E) != nullptr ? "Dessin"
                                                                   : nullptr;
  const std::string libelle =
      forme != nullptr && surface > 0
          ? std::string("Remplissage ") + forme + " " + FormatFloat("#,##0", static_cast<long double>(surface)) +
                " twips²"
          : "Remplissage " + Unit_status::Chercher_le_nom_de_la_couleur(brosse_courante.lbColor) + " $" +
                Hexlongint_24bits(brosse_courante.lbColor) + ", " + millisecondes(ms);
  dessin->Annul_Action_avec_une_chaine(libelle, TK_Afficher_le_temps);
}

// The colour menu shown instead of painting a picture's pixels. A palette
// is marked as the drawing window's own menu marks it (its toggles keep
// that mark); "Contexte" lists the control centre's command tiles. The
// item picture is kept in `image_du_texte` until the menu is gone.
HMENU menu_de_couleur_d_image(Tforme_TBitMap* image, std::int32_t genre, HMENU menu_de_la_fenetre,
                              HBITMAP& image_du_texte) {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 9948, "Mémoriser cette couleur");
  wutil::Appendmenu(m, MF_STRING, 9949, "Appliquer cette couleur");
  if (genre == 2) {
    wutil::Appendmenu(m, MF_STRING, 10238, "Colorier le texte");
    // A picture that carries a text shows the text picture.
    const char* texte = image->Get_libeller_du_bitmap();
    const std::int32_t numero = texte != nullptr && *texte != '\0' ? 9779 : 9529;
    image_du_texte = LoadBitmapA(nullptr, MAKEINTRESOURCEA(numero));
    if (image_du_texte != nullptr) wutil::SetMenuItemBitmaps(m, 10238, MF_BYCOMMAND, image_du_texte, image_du_texte);
  }
  // The linear switch and the palettes are marked as the drawing window's
  // own menu marks them.
  auto cochee = [menu_de_la_fenetre](UINT id) {
    const UINT etat = menu_de_la_fenetre != nullptr ? GetMenuState(menu_de_la_fenetre, id, MF_BYCOMMAND) : UINT(-1);
    return etat != UINT(-1) && (etat & MF_CHECKED) != 0;
  };
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | (cochee(9437) ? MF_CHECKED : 0), 9437, "La palette linéaire");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  const struct {
    UINT id;
    const char* texte;
  } palettes[] = {{897, "La palette Circulaire"},
                  {898, "La palette Quadratique"},
                  {899, "La palette Divadudidiv"},
                  {9327, "La palette Cyan Magenta Jaune Noir"},
                  {9194, "La palette de l'arc en ciel"},
                  {9191, "La palette des couleurs indexées"}};
  for (const auto& p : palettes) wutil::Appendmenu(m, MF_STRING | (cochee(p.id) ? MF_CHECKED : 0), p.id, p.texte);
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 133, "Annuler");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  HMENU contexte = CreatePopupMenu();
  if (centre_de_controle_services.commandes)
    for (const auto& [id, texte] : centre_de_controle_services.commandes())
      wutil::Appendmenu(contexte, MF_STRING, UINT_PTR(id), texte.c_str());
  wutil::Appendmenu(m, MF_POPUP, UINT_PTR(contexte), "Contexte");
  return m;
}

// The colour buttons of the open dialogs show the current colours: they
// repaint after the fill colour changed.
void Invalider_les_boutons_de_couleur_des_dialogues() {
  EnumWindows(
      [](HWND fenetre, LPARAM) -> BOOL {
        if (!IsWindowVisible(fenetre)) return TRUE;
        EnumChildWindows(
            fenetre,
            [](HWND enfant, LPARAM) -> BOOL {
              if (dynamic_cast<Tcolor_degra_button*>(FindWindow(enfant)) != nullptr) InvalidateRect(enfant, nullptr, FALSE);
              return TRUE;
            },
            0);
        return TRUE;
      },
      0);
}

// The element and, inside groups and index markers, every member named
// `nom` take the two colours.
void recolorier(TForme* f, const std::string& nom, std::uint32_t contour, std::uint32_t fond) {
  if (f == nullptr) return;
  if (f->nom_de_la_forme() == nom) {
    f->couleur_pinceau = contour;
    f->brush1.lbColor = fond;
  }
  if (auto* g = dynamic_cast<tforme_groupe*>(f); g != nullptr && g->groupe != nullptr)
    for (std::int32_t i = 0; i < g->groupe->count(); ++i)
      recolorier(dynamic_cast<TForme*>(g->groupe->at(i)), nom, contour, fond);
}

}  // namespace

// Both current colours take the colour, then the colour message applies it.
// The message carries the colour too: a lone segment (a path of two nodes)
// shows it as its stroke, where a colour of 0 would turn it black.
void TDisque_window::WMAttribuer_une_couleur(TMessage& msg) {
  couleur_pinceau_courante = std::uint32_t(msg.WParam);
  brosse_courante.lbColor = std::uint32_t(msg.WParam);
  TMessage m{};
  m.Msg = WMP_SET_COULEUR;
  m.WParam = 1;
  m.LParam = LPARAM(std::uint32_t(msg.WParam));
  WMSet_couleur(m);
}

void TDisque_window::WMAttribuer_un_remplissage(TMessage& msg) {
  couleur_pinceau_courante = std::uint32_t(msg.WParam);
  brosse_courante.lbColor = std::uint32_t(msg.WParam);
  TMessage m{};
  m.Msg = WMP_SET_COULEUR;
  m.WParam = 2;
  m.LParam = LPARAM(std::uint32_t(msg.WParam));
  WMSet_couleur(m);
}

void TDisque_window::WMSet_couleur(TMessage& msg) {
  if (wmain_services.redessiner_le_plein_ecran) wmain_services.redessiner_le_plein_ecran();
  // Whoever sends a colour here has made it current: the palette strip marks
  // the current fill and pen colours, so it shows the new one now rather than
  // at the next unrelated repaint.
  if (fenetres_de_couleur.redessiner_la_palette) fenetres_de_couleur.redessiner_la_palette();
  const std::int64_t debut = GetTickCount();
  Set_dirty();
  tcol_plan* dessin = wmsg.col_dessin;
  TCalque* calque = dessin != nullptr ? dessin->Get_calque_actif() : nullptr;
  if (calque == nullptr) return;
  const std::int32_t genre = std::int32_t(msg.WParam & 0xFF);
  TForme* E = calque->count_sel() == 1 ? calque->last_selection() : nullptr;
  bool ellipse = false, cercle = false, carre = false, rectangle = false, losange = false, parallelogramme = false;
  if (E != nullptr) {
    if (elementlist* e = E->get_elements(); e != nullptr && e->count() == 2) E->couleur_pinceau = std::uint32_t(msg.LParam);
    if (auto* d = dynamic_cast<Tforme_dessin*>(E)) {
      ellipse = d->is_une_ellipse() || d->is_avec_des_ovales();
      cercle = d->is_un_cercle();
      carre = d->is_un_carre() && d->is_que_des_lignes();
      bool c2 = false;
      rectangle = d->is_rectangle(losange, c2, parallelogramme);
      carre = carre || c2;
    }
    if (auto* image = dynamic_cast<Tforme_TBitMap*>(E)) {
      const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
      const bool peinture = Fenetre_bitmap_visible() && outil_bitmap_en_peinture != nullptr && outil_bitmap_en_peinture();
      if (Button_bitmap_function && peinture && !ctrl) {
        // The painting tool takes the colour: line (kept in the settings) or fill.
        if (genre == 1) {
          couleur_pinceau_courante = std::uint32_t(msg.LParam);
          Enregistrer_une_couleur_depuis_la_base_registre(couleur_pinceau_courante, "Couleur de l'épaisseur du filet");
        } else if (genre == 2) {
          brosse_courante.lbColor = std::uint32_t(msg.LParam);
        }
        if (window_bitmap_hwnd != nullptr) InvalidateRect(window_bitmap_hwnd, nullptr, FALSE);
        if (refaire_le_remplissage != nullptr) refaire_le_remplissage();
      } else {
        HBITMAP image_du_texte = nullptr;
        HMENU m = menu_de_couleur_d_image(image, genre, un_menu, image_du_texte);
        Montrer_le_menu(m, 0);
        DestroyMenu(m);
        if (image_du_texte != nullptr) DeleteObject(image_du_texte);
      }
      return;
    }
  }
  dessin->get_dess_attributs(TQA_Quelle_attributs(genre));
  double surface = 0;
  if (E != nullptr && (ellipse || cercle || carre || rectangle || losange || parallelogramme)) {
    try {
      surface = E->calcul_surface();
    } catch (...) {
      // The step is then named by its colour, as for a shape without area.
      surface = 0;
      Signaler_l_echec("La surface de l'élément rempli n'a pas pu être calculée");
    }
  }
  calque->Changer_la_regle_pour_ces_elements();
  Invalide_seulement_le_rectangle_de_la_selection(false, true);
  if (window_bitmap_hwnd != nullptr) InvalidateRect(window_bitmap_hwnd, nullptr, FALSE);
  if (genre == 2) Invalider_les_boutons_de_couleur_des_dialogues();
  Application_des_regles_de_couleur_aux_elements();
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  if (calque->count_sel() == 0) return;
  const std::int64_t ms = std::int64_t(GetTickCount()) - debut;
  if (genre == 1) {
    const std::uint32_t c = couleur_pinceau_courante;
    dessin->Annul_Action_avec_une_chaine("Filet " + Unit_status::Chercher_le_nom_de_la_couleur(c) + " $" + Hexlongint_24bits(c) +
                                             ", " + millisecondes(ms),
                                         TK_Afficher_le_temps);
  } else if (genre == 2) {
    Effectuer_un_annuler_selon(dessin, ellipse, cercle, carre, parallelogramme, losange, rectangle, surface, E, debut);
  } else {
    dessin->Annul_Action_avec_une_chaine_et_un_temps(1324, ms, TK_Afficher_le_temps);
  }
}

void TDisque_window::Application_des_regles_de_couleur_aux_elements() {
  if (ma_collection_regle == nullptr || ma_collection_regle->count() == 0) return;
  tcol_plan* dessin = wmsg.col_dessin;
  if (dessin == nullptr || dessin->list_calque == nullptr) return;
  for (std::int32_t r = 0; r < ma_collection_regle->count(); ++r) {
    auto* regle = dynamic_cast<TUne_Regle_pour_la_couleur*>(ma_collection_regle->at(r));
    if (regle == nullptr) continue;
    for (std::int32_t k = 0; k < dessin->list_calque->Count(); ++k) {
      TCalque* c = dessin->calque(k);
      if (c == nullptr) continue;
      for (std::int32_t i = 0; i < c->count(); ++i)
        recolorier(c->forme(i), regle->pour_cette_element, regle->une_couleur_de_contour,
                   regle->une_couleur_de_remplissage);
    }
  }
  Set_dirty();
  if (window_bitmap_hwnd != nullptr) InvalidateRect(window_bitmap_hwnd, nullptr, FALSE);
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Appliquer_les_couleurs_d_origine() {
  static constexpr std::uint32_t kStandard[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                  0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                  0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  std::memcpy(table_couleur_par_defaut[0], kStandard, sizeof kStandard);
  // Rows 2 to 6: a dark first step, then sixteenths of one channel mix.
  const struct {
    std::uint32_t premier, pas;
  } rangs[5] = {{0x000800, 0x001000}, {0x000008, 0x000010}, {0x000808, 0x001010}, {0x080008, 0x100010},
                {0x080000, 0x100000}};
  for (std::int32_t r = 0; r < 5; ++r) {
    table_couleur_par_defaut[2 + r][0] = rangs[r].premier;
    for (std::uint32_t j = 1; j < 16; ++j) table_couleur_par_defaut[2 + r][j] = rangs[r].pas * j;
  }
  // The colour window shows the table.
  Invalidate_les_panneaux();
}
