// The dimension panel of the control centre and the commands that change
// the dimension of every selected path; with them the letter display of
// the illustration dictionary and the reading of a text file into a
// TrueType block.
#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>  // pair
#include <typeinfo>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_de_lecture
#include "foundation/uregedit.h"
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"  // dessin_cyan
#include "framework/status_line.h"
#include "framework/wmain_services.h"  // MainWindow_calque_actif, MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"            // elementlist, ligneNode
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"       // TForme_bloc_de_true_type
#include "model/tformedk.h"            // tformedk_demisphere
#include "panels/centre_cotations.h"
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"     // FileExists, ExtractFilePath, AnsiUpperCase
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "model/tool_defaults.h"   // ppr
#include "view/dialogues_d_attributs.h"  // the dimension dialog's reload
#include "view/dialogues_de_la_vue.h"  // the dimension dialog's font dialog
#include "view/services_de_la_fenetre.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

// Stores -1, all bits set, as true in a LongBool. The tests in this code compare such flags with
// 0, so what counts is zero or not zero, never equality with 1.
void vrai(LongBool& v) { v = -1; }

// Each selected path (class Tforme_dessin exactly) of the active layer, in
// selection order, recomputed after `f`; true when there was one.
template <typename F>
bool chaque_chemin(F f) {
  // Without an active layer the answer is false, the same as for a selection that holds no path;
  // callers can't tell the two apart.
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return false;
  bool change = false;
  for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
    TForme* e = calque->formindex(i);
    // The null test must come before typeid, which would throw on a dereferenced null pointer.
    // Comparing typeid, unlike dynamic_cast, also leaves out classes derived from Tforme_dessin,
    // and it makes the static_cast below valid.
    if (e == nullptr || typeid(*e) != typeid(Tforme_dessin)) continue;
    auto& d = static_cast<Tforme_dessin&>(*e);
    f(d);
    // Runs after f so that whatever the path derives from its dimension follows the new values. A
    // callback therefore only sets fields and needs no calcul of its own.
    d.calcul();
    change = true;
  }
  return change;
}

// Looks at the last selected form alone: if that one is no plain path the result is null, even
// when paths were selected before it. The menus and the font dialog use it for their starting
// values, while the changes themselves go through chaque_chemin to the whole selection.
Tforme_dessin* dernier_chemin() {
  TCalque* calque = MainWindow_calque_actif();
  TForme* e = calque != nullptr ? calque->last_selection() : nullptr;
  return e != nullptr && typeid(*e) == typeid(Tforme_dessin) ? static_cast<Tforme_dessin*>(e) : nullptr;
}

// Both ends 1, closed and filled, when the path had no dimension.
void donner_une_cotation(T_forme_cotation& k) {
  // One end in use is enough to leave the record alone: debut 0 with fin 9 stays as it is, and
  // only 0 with 0 becomes 1 and 1.
  if (k.debut != 0 || k.fin != 0) return;
  k.debut = k.fin = 1;
  vrai(k.bool_check_ferme);
  vrai(k.bool_check_colore);
}

// Takes over the menu m and destroys it, so a caller must not use the handle afterwards.
// TrackPopupMenu returns once the menu is closed; as TPM_RETURNCMD is not given, the choice
// reaches the window as a command message carrying the item's id, which Commande_de_cotation
// decodes.
void menu_au_curseur(HWND fenetre, HMENU m) {
  // Starts at 0, 0 so that the menu still gets a defined place should GetCursorPos fail.
  POINT c{0, 0};
  GetCursorPos(&c);
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, fenetre, nullptr);
  DestroyMenu(m);
}

// The index is part of the command id: entry i is item 2001 + i, so 24 at index 8 is item 2009. A
// change in the number of entries must also be made in the loop that builds the menu and in the id
// range 2001 to 2017.
constexpr std::int32_t kTaillesDuMenu[17] = {6, 8, 10, 12, 14, 16, 18, 24, 32, 48, 64, 72, 84, 96, 128, 132, 140};
// Same scheme from 4000: 45 at index 6 is item 4006. The menu loop and the range 4000 to 4007
// depend on the eight entries.
constexpr std::int32_t kAnglesDuMenu[8] = {6, 12, 15, 18, 24, 32, 45, 60};

}  // namespace

// ---- the panel ---------------------------------------------------------------------------------

void TWindowControle::Actualiser_les_cotations() {
  // Rebuilds the whole panel from nothing for the present width. Each block of controls has a
  // width it needs, so a window 800 wide gets the blocks for 390, 508 and 760 but not the one for
  // 960. Because the list is emptied first, it can be called again after a resize without doubling
  // the controls.
  afficher_les_cotations = true;
  liste_rectangle->FreeAll();
  // Has to come before the top is read from xy_rect on the next line, as the close and colour
  // controls are placed from it.
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t w = W(), t = xy_rect.top;
  if (w > 390) {
    // The second of the two large numbers is the one that Commande_de_cotation knows, here 10159;
    // the same holds for the other symbols of this row and the next block.
    Cotation(16, 4, 80, 20, 11012, 10159, "Afficher un symbole de cotation", 0);
    Cotation(16, 28, 80, 20, 11013, 10147, "Afficher un symbole de cotation", 0);
    Cotation(116, 4, 80, 20, 11014, 10148, "Une cotation avec un symbole barré", 0);
    Cotation(116, 28, 20, 20, 11016, 10150, "Symbole de la terre électrique", 0);
    Cotation(146, 28, 20, 20, 11015, 10149, "Symbole de la terre électrique", 0);
    Cotation(210, 28, 20, 20, 11017, 10151, "Dessiné le symbole de la flèche incurvée", 0);
  }
  if (w > 508) {
    Cotation(236, 28, 36, 20, 11018, 10163, "Diminuer le dessin de la taille de la cotation", 0);
    Cotation(280, 28, 36, 20, 11019, 10162, "Augmenter le dessin de la taille de la cotation", 0);
    Cotation(328, 25, 20, 20, 11021, 10180, "Supprimer le dessin des symboles de cotation", 0);
    const std::string aide = "Régler où Augmenter la longeur de la flèche avec Maj+ où Ctrl-";
    Ajouter(new TPlot_cota_un(210, 6, aide));
    Ajouter(new TPlot_cota_deux(240, 6, aide));
    Ajouter(new TPlot_cota_trois(270, 6, aide));
    Ajouter(new TPlot_cota_quatre(300, 6, aide));
    Ajouter(new TPlot_cota_cinq(330, 6, aide));
  }
  if (w > 760) {
    // The same flag picks the number given to the preview, 11024 or 11020, and is copied into the
    // control below, so both must be set from one value.
    auto* apercu = new TCotationControle(400, 4, 238, 20, bool_forcer_l_affichage_des_couleurs ? 11024 : 11020, 10164,
                                         "", 0);
    apercu->bool_without_color_white = bool_forcer_l_affichage_des_couleurs;
    Ajouter(apercu);
    const struct {
      const char* libelle;
      std::int32_t x, commande;
    } tailles[] = {{"6 Pt", 250, 10306},  {"8 Pt", 280, 10307},  {"10 Pt", 310, 10308}, {"14 Pt", 349, 10241},
                   {"18 Pt", 388, 10171}, {"24 Pt", 426, 10156}, {"32 Pt", 465, 10157}, {"Plus", 520, 10158},
                   {"Angle", 556, 10170}};
    // The numbers in the table above lead to Controle_Cotation_Typographie_taille, except the last
    // two, which open the size menu and the angle menu. A new size needs an entry here and a case
    // in Commande_de_cotation.
    for (const auto& e : tailles) Commande(e.x, 48, e.libelle, e.commande, 0, "");
    Commande(500, 28, "Baton", 10160, 0, "");
    Commande(548, 28, "Justifier", 10161, 0, "");
    Commande(400, 28, "Typographie...", 10155, 0, "");
  }
  if (w > 960) {
    Commande(652, 4, "Copier le style", 234, 0, "");
    Commande(652, 24, "Coller le style", 235, 0, "");
    Controle(652, 44, "Sélectionner les cotations", 9540, 0, "");
  }
  if (w > 1005) {
    for (const auto& [y, libelle, marque] : {std::tuple{4, " Contour ", 10162}, std::tuple{24, " Couleur ", 10163}})
      if (Text_in_rect(800, libelle)) Ajouter(new Tcommande_color(800, y, 800, y, libelle, marque, 0, ""));
  }
  if (w > 1100) {
    Commande(870, 4, " Centimètre ", 10182, 0, "");
    Commande(870, 24, " Millimètre ", 10165, 0, "");
    Commande(870, 44, " Pixels ", 10166, 0, "");
    if (w > 1170) {
      Commande(950, 4, " mètre ", 10168, 0, "");
      Commande(950, 24, " Twips ", 10169, 0, "");
      Commande(950, 44, " Pouce ", 10167, 0, "");
      // Tested beside the 1200 block, not inside it, though it needs more width; the tensor
      // command at 1290 is nested because it continues the column that opens at 1200.
      if (w > 1280) Commande(1040, 44, "mm écran", 10173, 0, "");
      if (w > 1200) {
        Commande(1010, 4, "inverser Sens", 860, 0, "");
        if (w > 1290) Commande(1006, 24, "Afficher les tenseurs", 205, 0, "");
      }
    }
    // Read while the panel is being built, so the orientation control reflects the selection of
    // that moment. It appears only for a last selected path of exactly two elements.
    Tforme_dessin* d = dernier_chemin();
    if (w > 1230 && d != nullptr && d->elements->count() == 2) Ajouter(new Tvisualisation_orientation(1600, 4));
  }
  // From here to the help button no width is tested: these controls exist in the narrowest panel
  // too. Those placed from w stick to the right edge, so at a width of 1000 the exit command
  // starts at 894.
  Controle(0, 44, " Fonctions supplémentaires ", 9549, 0, "");
  Commande(w - 106, 4, "Sortir", 1014, 0, "");
  Commande(w - 155, 24, "Paramètres...", 505, 0, "");
  Commande(w - 155, 44, "Les calques...", 513, 0, "");
  Ajouter(new TCloseControle(w - 16, t + 1));
  Ajouter(new TColorControle(w - 16, t + 16));
  Ajouter(new TRainbowControle(w - 16, t + 30, w - 6, t + 46));
  Ajouter(new THelpButtonCotation(w - 16, t + 46, w - 6, t + 60));
  if (w > 1360) {
    Controle(1150, 24, "Incurvée", 9506, 0, "");
    Controle(1150, 44, "Coloriée", 9507, 0, "");
  }
  if (w > 1500) {
    Controle(1220, 24, "Inversée", 9508, 0, "");
    Controle(1220, 44, "Triangulaire", 9510, 0, "");
  }
  if (w > 1540) {
    Controle(1280, 24, "Augmenter début", 9514, 0, "");
    Controle(1290, 44, "Diminuer début", 9515, 0, "");
    if (w > 1640) {
      Controle(1400, 24, "Augmenter fin", 9516, 0, "");
      Controle(1400, 44, "Diminuer fin", 9517, 0, "");
    }
  }
  if (w > 1735) {
    Commande(1150, 2, " Une cotation est sélectionnée ", 1014, 505, "");
    Controle(1510, 2, " Modèle 1 ", 10314, 0, "");
    Controle(1510, 24, " Modèle 2 ", 10315, 0, "");
    Controle(1510, 44, " Modèle 3 ", kCommandeModeleDeCotation3, 0, "");
  }
  // Added before the layout call below, which works on the list as it stands then; a control added
  // after that call would keep its raw position.
  Ajouter_le_pictogramme_de_la_grille(w - 64, 2);
  // Its texts, too, are laid by their painted width.
  HDC dc = adc != nullptr ? adc : GetDC(hwindow);
  liste_rectangle->Disposer_par_largeur(dc, xy_rect, w - 60);
  // Only a context obtained here by GetDC is given back; adc belongs to the window object and must
  // stay usable.
  if (adc == nullptr) ReleaseDC(hwindow, dc);
  Redraw(-1);
}

// ---- the commands -------------------------------------------------------------------------------

void TWindowControle::Fin_des_cotations(bool change, const std::string& libelle) {
  if (change) {
    wmain_MainWindow_invalidate();
    // The services and their drawing can each be absent, so both are tested; the repaint above
    // doesn't depend on them.
    if (Disque_window_services() != nullptr && Disque_window_services()->wmsg.col_dessin != nullptr) {
      Disque_window_services()->Set_dirty();
      Disque_window_services()->wmsg.col_dessin->Annul_Action_plus_string(1336, " " + libelle);
    }
  } else {
    Unit_status::Show_a_message_court("Cette opération ne s'est pas faite.", RGB(255, 0, 0), 0);
  }
  // The dialog's callbacks may be unset, hence the test of ouvert before it is called and of
  // recharger before the reload. An open dialog then shows the values just written instead of its
  // old ones.
  if (const TDialogue_d_attribut* d = Dialogue_d_attribut(505); d != nullptr && d->ouvert && d->ouvert() && d->recharger)
    d->recharger();
}

// Returns true when the id is one of its own, even if no path was changed; false means only that
// the id is unknown here. Fixed ids go through the switch, and the three popup menus through the
// ranges after it, where the value is computed back from the id.
bool TWindowControle::Commande_de_cotation(std::int32_t id) {
  // Lets a case finish and return in one expression. Its first argument, the chaque_chemin call,
  // is fully evaluated before Fin_des_cotations runs, so the repaint sees the paths already
  // recomputed.
  auto fin = [&](bool c, const char* l) {
    Fin_des_cotations(c, l);
    return true;
  };
  auto jaune = [](T_forme_cotation& k) { k.la_couleur_de_fond = RGB(255, 255, 0); };
  switch (id) {
    case 10159:
    case 10147:
      return fin(chaque_chemin([&](Tforme_dessin& d) {
                   auto& k = d.cotation;
                   k.debut = k.fin = 1;
                   vrai(k.bool_check_ferme);
                   vrai(k.bool_check_colore);
                   vrai(k.bool_check_multiligne);
                   vrai(k.bool_check_incurver);
                   // The one difference between the two ids: 10147 sets the inversion, 10159
                   // clears it explicitly so that an earlier 10147 doesn't linger.
                   k.bool_check_inverse = id == 10147 ? -1 : 0;
                   jaune(k);
                 }),
                 id == 10147 ? "Inverser" : "Incurvé");
    case 10148:
      return fin(chaque_chemin([&](Tforme_dessin& d) {
                   auto& k = d.cotation;
                   k.debut = 16;
                   k.fin = 12;
                   vrai(k.bool_check_ferme);
                   vrai(k.bool_check_colore);
                   vrai(k.bool_check_multiligne);
                   vrai(k.bool_check_incurver);
                   vrai(k.bool_check_inverse);
                   jaune(k);
                 }),
                 "Barré");
    case 10150:
      return fin(chaque_chemin([](Tforme_dessin& d) {
                   d.cotation.bool_check_inverse = 0;
                   d.cotation.debut = 9;
                 }),
                 "Terre début");
    case 10149:
      return fin(chaque_chemin([&](Tforme_dessin& d) {
                   d.cotation.bool_check_inverse = 0;
                   d.cotation.fin = 9;
                   jaune(d.cotation);
                 }),
                 "Terre final");
    case 10151:
      return fin(chaque_chemin([](Tforme_dessin& d) { d.cotation.bool_check_incurver = 0; }), "Non incurver");
    case 10162:
      return fin(chaque_chemin([](Tforme_dessin& d) { d.cotation.cota_taille += 100; }), "Augmenter");
    case 10163:
      // Held at 0 so that repeated clicks never give a negative size: 250 goes to 150, then 50,
      // then 0.
      return fin(chaque_chemin([](Tforme_dessin& d) { d.cotation.cota_taille = std::max(0, d.cotation.cota_taille - 100); }),
                 "Diminuer");
    case 10180:
      // Only the two ends are cleared, which is what the rest of this code takes as having no
      // dimension. Size, font and angle stay in the record and serve again when the path gets a
      // dimension later.
      return fin(chaque_chemin([](Tforme_dessin& d) { d.cotation.debut = d.cotation.fin = 0; }), "Supprimer");
    case 10160:
      return fin(chaque_chemin([](Tforme_dessin& d) {
                   auto& b = d.cotation.bool_utiliser_les_caractere_baton;
                   b = b != 0 ? 0 : -1;
                 }),
                 "Baton");
    case 10164:
      return fin(chaque_chemin([](Tforme_dessin& d) {
                   auto& k = d.cotation;
                   // Defaults are given only when the labels are about to be switched on and
                   // neither end is 1. With ends 16 and 12 and labels off, both ends become 1 and
                   // the size, position and height are reset; with debut at 1, everything is kept
                   // and just the flag turns.
                   if (k.bool_check_cote == 0 && k.debut != 1 && k.fin != 1) {
                     k.debut = k.fin = 1;
                     vrai(k.bool_check_ferme);
                     vrai(k.bool_check_colore);
                     vrai(k.bool_check_incurver);
                     k.cota_taille = _10mm_to_log_pouce(250);
                     k.cota_cote_position = 360;
                     k.rec_echelle.logfont.lfHeight = 32;
                   }
                   // Must stay after the test above, which needs the old value to know whether the
                   // labels are being switched on or off.
                   k.bool_check_cote = k.bool_check_cote != 0 ? 0 : -1;
                 }),
                 "Afficher les cotes");
    case 10155:
      Controle_Cotation_Typographie();
      return true;
    case 10306: Controle_Cotation_Typographie_taille(6); return true;
    case 10307: Controle_Cotation_Typographie_taille(8); return true;
    case 10308: Controle_Cotation_Typographie_taille(10); return true;
    case 10241: Controle_Cotation_Typographie_taille(14); return true;
    case 10171: Controle_Cotation_Typographie_taille(18); return true;
    case 10156: Controle_Cotation_Typographie_taille(24); return true;
    case 10157: Controle_Cotation_Typographie_taille(32); return true;
    case 10158:
      Controle_Cotation_Typographie_popup_taille();
      return true;
    case 10161:
      Controle_Cotation_justifier_la_position_des_libeller();
      return true;
    case 10170:
      Controle_Cotation_angulary();
      return true;
    case 10169: Controle_Cotation_selon(1, 1, "Twips"); return true;
    case 10167: Controle_Cotation_selon(1, 254, "Pouce"); return true;
    case 10166: Controle_Cotation_selon(1, 1, "Pixel"); return true;
    case 10165: Controle_Cotation_selon(1, 1, "mm"); return true;
    case 10182: Controle_Cotation_selon(1, 10, "cm"); return true;
    case 10168: Controle_Cotation_selon(1, 10, "M"); return true;
    case 10173:
      Controle_Cotation_selon(1, 1, "mm");
      // A second pass over the selection: the first, inside Controle_Cotation_selon, recomputed
      // the paths before this flag was set, so they are computed again with it.
      if (chaque_chemin([](Tforme_dessin& d) { vrai(d.cotation.bool_selon_lecran); })) {
        if (Disque_window_services() != nullptr) Disque_window_services()->Set_dirty();
        if (Disque_window_services() != nullptr) Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(false, false);
        MainWindow_selection_changer();
      }
      return true;
    case 10314: Cotation_modele(1); return true;
    case 10315: Cotation_modele(2); return true;
    case kCommandeModeleDeCotation3: Cotation_modele(3); return true;
    case 9540:
      Selectionner_les_cotations();
      return true;
    case 9547:
      Ajouter_un_point_au_millieu();
      return true;
    case 10351:
      Open_A_texte_ascii_file();
      return true;
    default:
      break;
  }
  // The choices of the three menus (hovering previewed them).
  if (id >= 2001 && id <= 2017)
    return fin(chaque_chemin([&](Tforme_dessin& d) { d.cotation.rec_echelle.logfont.lfHeight = kTaillesDuMenu[id - 2001]; }),
               "Taille");
  // Reverses the id made by the justify menu, i + 3080: item 3105 gives 25, stored as 250. The
  // offset of 80 keeps the ids of negative positions within 3000 to 3160.
  if (id >= 3000 && id <= 3160)
    return fin(chaque_chemin([&](Tforme_dessin& d) { d.cotation.cota_cote_position = (id - 3080) * 10; }), "Justifier");
  // The range guards the table index: 4000 gives entry 0, or 6 degrees, and 4007 entry 7, or 60
  // degrees.
  if (id >= 4000 && id <= 4007)
    return fin(chaque_chemin([&](Tforme_dessin& d) { d.cotation.cota_angle = kAnglesDuMenu[id - 4000]; }), "Angle");
  return false;
}

// Gives each selected path a measured label with the given ratio and unit text. Both ends are set
// to 1 whatever symbol they had. It doesn't pass through Fin_des_cotations, so a selection without
// a path ends silently.
void TWindowControle::Controle_Cotation_selon(std::int32_t numerateur, std::int32_t denominateur,
                                              const std::string& unite) {
  const bool change = chaque_chemin([&](Tforme_dessin& d) {
    auto& k = d.cotation;
    k.debut = k.fin = 1;
    vrai(k.bool_check_cote);
    k.rec_echelle.numerateur = numerateur;
    k.rec_echelle.denominateur = denominateur;
    // Clearing the whole field and copying at most its size less one keeps the text terminated,
    // even for a unit too long for it, and leaves no tail of a longer earlier unit.
    std::memset(k.rec_echelle.unite, 0, sizeof k.rec_echelle.unite);
    std::strncpy(k.rec_echelle.unite, unite.c_str(), sizeof k.rec_echelle.unite - 1);
  });
  if (!change) return;
  if (Disque_window_services() != nullptr) {
    Disque_window_services()->Set_dirty();
    Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  }
  // Comes last, when the paths and the repaint request are complete, so that whatever follows the
  // selection reads the new values.
  MainWindow_selection_changer();
}

// Sets the label height together with a distance that suits it, since a larger text needs more
// room from the line: 8 goes with 110, 32 with 260. A size outside the switch changes the height
// and leaves the position alone.
void TWindowControle::Controle_Cotation_Typographie_taille(std::int32_t taille) {
  const bool change = chaque_chemin([&](Tforme_dessin& d) {
    auto& k = d.cotation;
    donner_une_cotation(k);
    switch (taille) {
      case 6: k.cota_cote_position = 80; break;
      case 8: k.cota_cote_position = 110; break;
      case 10: k.cota_cote_position = 120; break;
      case 14: k.cota_cote_position = 140; break;
      case 18: k.cota_cote_position = 150; break;
      case 24: k.cota_cote_position = 210; break;
      case 32: k.cota_cote_position = 260; break;
      default: break;
    }
    vrai(k.bool_check_cote);
    k.rec_echelle.logfont.lfHeight = taille;
  });
  Fin_des_cotations(change, "Taille");
}

void TWindowControle::Controle_Cotation_Typographie() {
  // The dimension dialog's own font dialog, over its record: the label's
  // height is kept in points, which that dialog converts both ways.
  if (dialogues_de_la_vue == nullptr) return;
  // A reference, not a copy: the dialog works on this shared record. Loading the last path's font
  // into it first makes the dialog open on that font; without such a path it opens on the font the
  // record already holds.
  trec_echelle& record = ppr.Rec_Cotation.rec_echelle;
  if (Tforme_dessin* dernier = dernier_chemin()) record.logfont = dernier->cotation.rec_echelle.logfont;
  bool change = false;
  try {
    if (!dialogues_de_la_vue->Demander_la_fonte_de_cotation(hwindow)) return;  // cancelled: nothing changes
    // Read after the dialog has returned, since only then does the record hold the chosen font;
    // the copy is then the same for every path.
    const LOGFONTA fonte = record.logfont;
    change = chaque_chemin([&](Tforme_dessin& d) {
      donner_une_cotation(d.cotation);
      vrai(d.cotation.bool_check_cote);
      d.cotation.rec_echelle.logfont = fonte;
    });
  } catch (const std::exception&) {
    // An exception is reported by name and then takes the ordinary route for no change, so
    // Fin_des_cotations still runs and the dialog is still refreshed.
    change = false;
    Signaler_l_echec("La typographie de la cotation");
  }
  Fin_des_cotations(change, "Typographie");
}

void TWindowControle::Controle_Cotation_Typographie_popup_taille() {
  Tforme_dessin* d = dernier_chemin();
  HMENU m = CreatePopupMenu();
  for (std::int32_t i = 0; i < 17; ++i) {
    // The tick shows the last selected path's size. A height that isn't in the table, say 20,
    // leaves the menu without a tick.
    const bool coche = d != nullptr && d->cotation.rec_echelle.logfont.lfHeight == kTaillesDuMenu[i];
    wutil::Appendmenu(m, MF_STRING | (coche ? MF_CHECKED : 0), UINT_PTR(2001 + i),
                (std::to_string(kTaillesDuMenu[i]) + " Pt").c_str());
  }
  menu_au_curseur(hwindow, m);
}

void TWindowControle::Controle_Cotation_justifier_la_position_des_libeller() {
  Tforme_dessin* d = dernier_chemin();
  HMENU m = CreatePopupMenu();
  // Steps of 5 from -80 to 80, stored times ten. The 18 Pt button stores 150, so 15 is ticked
  // here; the 14 Pt button stores 140, which falls between two steps and ticks nothing.
  for (std::int32_t i = -80; i <= 80; i += 5) {
    const bool coche = d != nullptr && d->cotation.cota_cote_position == i * 10;
    wutil::Appendmenu(m, MF_STRING | (coche ? MF_CHECKED : 0), UINT_PTR(i + 3080), (std::to_string(i) + "  mm").c_str());
  }
  menu_au_curseur(hwindow, m);
}

void TWindowControle::Controle_Cotation_angulary() {
  TCalque* calque = MainWindow_calque_actif();
  // Leaves before the menu is created, so there is no handle to destroy on this path. The other
  // two menus open even with nothing selected, simply without a tick.
  if (calque == nullptr || calque->count_sel() == 0) return;
  Tforme_dessin* d = dernier_chemin();
  HMENU m = CreatePopupMenu();
  for (std::int32_t i = 0; i < 8; ++i) {
    const bool coche = d != nullptr && d->cotation.cota_angle == kAnglesDuMenu[i];
    wutil::Appendmenu(m, MF_STRING | (coche ? MF_CHECKED : 0), UINT_PTR(4000 + i),
                (std::to_string(kAnglesDuMenu[i]) + "°").c_str());
  }
  menu_au_curseur(hwindow, m);
}

void TWindowControle::Cotation_modele(std::int32_t modele) {
  // Protects the index modele - 1 into the table of three below.
  if (modele < 1 || modele > 3) return;
  // Asked for before the change as well as after it: the arrows may take up another area once
  // their size differs, and both the old place and the new one have to be redrawn.
  if (Disque_window_services() != nullptr) Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  static constexpr struct {
    std::int32_t taille_10mm;
    bool incurve, ferme, colore;
  } kModeles[3] = {{90, true, true, true}, {120, true, true, false}, {150, false, true, true}};
  // Model 3, for example, reads the last row: size from 150, not curved, closed and filled. The
  // size goes through _10mm_to_log_pouce, so the table is not in the unit of cota_taille.
  const auto& m = kModeles[modele - 1];
  const bool change = chaque_chemin([&](Tforme_dessin& d) {
    auto& k = d.cotation;
    k.debut = k.fin = 1;
    k.cota_taille = _10mm_to_log_pouce(m.taille_10mm);
    k.bool_check_incurver = m.incurve ? -1 : 0;
    k.bool_check_ferme = m.ferme ? -1 : 0;
    k.bool_check_colore = m.colore ? -1 : 0;
  });
  if (change && Disque_window_services() != nullptr) Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(false, false);
}

// Replaces the current selection with the paths of the active layer that carry a dimension. The
// old selection is dropped before the search, so it is not kept when nothing is found.
void TWindowControle::Selectionner_les_cotations() {
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return;
  calque->vide_selection();
  bool trouve = false;
  for (std::int32_t i = calque->count() - 1; i >= 0; --i) {
    TForme* e = calque->forme(i);
    if (e == nullptr || typeid(*e) != typeid(Tforme_dessin)) continue;
    const auto& k = static_cast<Tforme_dessin*>(e)->cotation;
    // A path counts as soon as one end has a symbol: debut 0 with fin 9 is selected, 0 with 0 is
    // passed over.
    if (k.debut == 0 && k.fin == 0) continue;
    calque->ajoute_l_index_i_ssi_il_ny_est_pas(i);
    trouve = true;
  }
  if (!trouve) return;
  if (Disque_window_services() != nullptr) Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(false, true);
  MainWindow_selection_changer();
}

void TWindowControle::Ajouter_un_point_au_millieu() {
  Tforme_dessin* d = dernier_chemin();
  // Only a path of exactly two elements qualifies, so index 1 below is its far end and inserting
  // there puts the new point between the two.
  if (d == nullptr || d->elements->count() != 2) return;
  TestNode* b = d->elements->noeud(1);
  if (b == nullptr) return;
  // Halved with truncation toward zero.
  d->elements->atinsert(1, new ligneNode(b->x / 2, b->y / 2));
  d->calcul();
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(2443);
}

// Splits a UTF-8 word into its first character and the word with that character passed through
// AnsiUpperCase. Bytes of the form 10xxxxxx continue a character, so for "élan" the loop goes from
// 1 to 2 and the letter is the two bytes of "é", the rest being "lan". An empty word gives two
// empty strings.
std::pair<std::string, std::string> Lettre_et_mot_du_dictionnaire(const std::string& mot) {
  // The first character whole (an accented letter takes two bytes).
  std::size_t n = mot.empty() ? 0 : 1;
  while (n < mot.size() && (static_cast<unsigned char>(mot[n]) & 0xC0) == 0x80) ++n;
  const std::string lettre = mot.substr(0, n);
  return {lettre, AnsiUpperCase(lettre) + mot.substr(n)};
}

// Draws straight into the window, outside its painting, so the picture lasts only until the window
// is next painted. The background and the bubble must come first, as the texts are laid over them
// with a transparent background.
void TWindowControle::Afficher_une_lettre(const std::string& mot) {
  if (hwindow == nullptr || mot.empty()) return;
  HDC dc = GetDC(hwindow);
  TRect client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  dessin_cyan(dc, client, 1.0);
  tformedk_demisphere bulle(32, 32, 32, 50, 50, 61, false, false, false, false, false, false, 0);
  bulle.Affiche_demi_sphere(dc, TRect{-100000, -100000, 100000, 100000}, 32, 32, 32, 50, 50, 61, 0xFF0000);
  HFONT grande = Get_MakeDefaultTimes(80);
  HGDIOBJ ancienne = SelectObject(dc, grande);
  SetBkMode(dc, TRANSPARENT);
  const auto [lettre, texte] = Lettre_et_mot_du_dictionnaire(mot);
  const int l = int(lettre.size());
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, lettre.c_str(), l, &s);
  // Centres the letter in the first 64 pixels across and in the full height: a letter 40 wide
  // starts at 12. A wider one than 64 gets a negative x and starts left of the edge.
  const std::int32_t x = (64 - s.cx) / 2, y = (client.bottom - s.cy) / 2;
  SetTextColor(dc, 0xFFFF00);
  // Drawn twice, first in cyan and then in white one pixel lower and to the right, which leaves a
  // thin cyan rim.
  TextOutA(dc, x, y, lettre.c_str(), l);
  SetTextColor(dc, 0xFFFFFF);
  TextOutA(dc, x + 1, y + 1, lettre.c_str(), l);
  // The old font goes back before DeleteObject, because a font must not be deleted while it is
  // selected in a context. It also means the next SelectObject returns the original font again, to
  // be restored at the end.
  SelectObject(dc, ancienne);
  DeleteObject(grande);
  HFONT petite = Get_MakeDefaultTimes(24);
  ancienne = SelectObject(dc, petite);
  GetTextExtentPoint32A(dc, texte.c_str(), int(texte.size()), &s);
  SetTextColor(dc, 0xFF0000);
  // Placed by the height just measured, so the word rests on the bottom edge whatever the height
  // of the panel.
  TextOutA(dc, 80, client.bottom - s.cy, texte.c_str(), int(texte.size()));
  SelectObject(dc, ancienne);
  DeleteObject(petite);
  ReleaseDC(hwindow, dc);
}

void TWindowControle::Open_A_texte_ascii_file() {
  TCalque* calque = MainWindow_calque_actif();
  // Here dynamic_cast is used, so a class derived from the text block is accepted too, unlike the
  // exact test made for paths. If the last selected form is no such block, the dialog isn't opened
  // at all.
  auto* bloc = calque != nullptr ? dynamic_cast<TForme_bloc_de_true_type*>(calque->last_selection()) : nullptr;
  if (bloc == nullptr) return;
  char dossier[1025] = {};
  RegGetPrivateProfileString("Zizire N°15", "txt", "", dossier, sizeof dossier);
  char nom[1025] = {};
  std::int32_t filtre = 1;
  // The filter is a list of label and pattern, separated by zero bytes and closed by an empty
  // string, so the zeros inside the literal are needed.
  if (!Affiche_le_dialogue_de_lecture(hwindow, nom, dossier, "Texte\0*.txt\0\0", "txt", false, sizeof nom,
                                      "Ouvrir un fichier texte en Ascii dans un bloc de texte", filtre))
    return;
  if (!FileExists(nom)) return;
  // The folder is kept as soon as an existing file has been chosen, before the reading, so the
  // next dialog starts there even if this file can't be read.
  RegWritePrivateProfileString("Zizire N°15", "txt", ExtractFilePath(nom).c_str());
  if (bloc->Lecture_de_ce_fichier_txt(nom) && Disque_window_services() != nullptr) Disque_window_services()->Redraw(2444);
}
