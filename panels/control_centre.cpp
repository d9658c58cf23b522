// The control-centre window: creation, rebuild, painting, and the routing
// of mouse, wheel, keys, timers and menu hovers.
//
// Index
//   1. globals, creation and installation
//   2. rebuild (Actualiser) and the widget-adding operations
//   3. painting
//   4. mouse and wheel
//   5. keyboard (the two screens)
//   6. timers, menu previews, rotation spin, read-outs
#include "panels/control_centre.h"
#include "framework/cadre_button.h"  // afficher_l_angle_de_rotation_en_radian

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "foundation/hls_rvb.h"         // Get_HLS_RGB
#include "foundation/pascal_math.h"     // rnd: halves to even
#include "foundation/touches.h"  // touche
#include "foundation/unity.h"           // Convertir_ce_numerique_en_string_separer_par_des_virgules
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"     // interface_prete
#include "foundation/wutil.h"           // sDecimal, wutil::GetTickCount
#include "foundation/wutil_draw.h"      // text_out_find
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"  // Rozo_diagonale_display, dessin_pink
#include "foundation/wutil_system.h"    // bip
#include "framework/fenetres_singulieres.h"  // the control centre as FindWindow reaches it
#include "framework/help_pages.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"   // MainWindow_calque_actif, MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_color.h"         // the current pen and fill colours
#include "model/comete.h"              // Tforme_comete
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/wformes2.h"             // groups, tilings, symmetries, interpolations, index bubbles
#include "panels/centre_curseurs.h"  // curseur_actif
#include "panels/centre_tuiles.h"
#include "panels/fenetre_iconique.h"  // window_iconic, the menu's switch
#include "panels/wpanelattr.h"        // Panneau_des_attributs
#include "platform/base/utf8.h"  // append_utf8, cp1252_code_point
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"    // TBitmap
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"  // centre_de_controle_services
#include "view/services_de_la_fenetre.h"
#include "view/unit_menu.h"             // texte_de_la_taille_du_fichier, redessiner_la_taille_du_fichier
#include "view/dialbeli.h"
#include "view/outil_fleche.h"          // Toutil_fleche
#include "view/outil_window_bitmap.h"   // window_bitmap
#include "view/segments_secants.h"      // Est_ce_queue_on_peut_Couper_ces_deux_segments_de_droite
#include "view/menu_attributs.h"        // Create_Menu_attribut
#include "view/outils.h"                // Ttool_drawing
#include "panels/fenetres_d_echange.h"   // the exchange windows of 9462, 9463, 9499
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// ---- 1. globals, creation and installation -----------------------------------------------

TWindowControle* WindowControle = nullptr;
// True from the left press in this window until its release; WMLBUTTONDOWN sets it even in help
// mode, before its first return.
bool bouton_gauche_du_centre = false;

namespace {

// Compares the exact dynamic type, so an object of a class derived from T does not match, unlike
// with a dynamic_cast. Null gives false.
template <typename T>
bool est(const TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}


// The casts to 16 signed bits matter while the mouse is captured: a point left of or above the
// window has negative coordinates, and 0xFFFB must read as -5, not 65531.
TPoint point_du_message(const TMessage& msg) {
  return TPoint{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
}

// Null while there is no drawing window; callers test it before sending a message.
HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }

bool aide_du_centre() { return Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(1177); }

// The size table of the dimension sizes menu (2001..2017).
constexpr std::int32_t kTaillesDeCotation[17] = {6, 8, 10, 12, 14, 16, 18, 24, 32, 48, 64, 72, 84, 96, 128, 132, 140};
// Dimension angles in degrees, indexed by menu command minus 4000: command 4003 gives 18, and
// 4007, the last, gives 60. WMMENUSELECT checks the range before it indexes this table or the one
// above.
constexpr std::int32_t kAnglesDeCotation[8] = {6, 12, 15, 18, 24, 32, 45, 60};

}  // namespace

// Called from the catch blocks of the message handlers, with `ou` naming the step that failed. The
// error goes to the error stream and the handler carries on, so one failing widget does not take
// the whole panel down.
void Journaliser_l_erreur_du_widget(const char* ou) {
  std::cerr << "Centre de contrôle: une erreur dans " << ou << " a été ignorée\n";
}

TWindowControle::TWindowControle(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  Enregistrer_les_images_du_centre_de_controle();
  visibility = RegGetPrivateProfileInt("Zizire N°15", "Afficher le centre de contrôle", 1) == 1;
  char rainbow[16] = {};
  RegGetPrivateProfileString("Zizire N°15", "rainbow", "Non", rainbow, sizeof rainbow);
  // Only the exact text "Oui" turns the rainbow mode on; another value, or none, leaves the plain
  // background.
  bool_forcer_l_affichage_des_couleurs = std::string(rainbow) == "Oui";
  Create_coordonner("Centre de contrôle", 0, 0, 0, kHauteurCentreDeControle);
  // The list takes a device context of the window in its constructor, so it can be made only once
  // Create_coordonner has produced the handle.
  liste_rectangle = new Tmetalist_control(hwindow);
  Set_Timer(kTimerCentreCaret, 220);
  Bitmap_cotation = LoadBitmapA(nullptr, MAKEINTRESOURCEA(11020));
  if (hwindow != nullptr) ShowWindow(hwindow, visibility ? SW_SHOW : SW_HIDE);
  visible = visibility ? -1 : 0;
}

TWindowControle::~TWindowControle() {
  // Only the registered window withdraws the callbacks. Without this test, the end of a second
  // instance would cut the rest of the program off from the live one.
  if (WindowControle == this) {
    WindowControle = nullptr;
    centre_de_controle_services = {};
    afficher_l_angle_de_rotation_en_radian = nullptr;
    redessiner_la_taille_du_fichier = nullptr;
  }
  if (Bitmap_cotation != nullptr) DeleteObject(Bitmap_cotation);
  if (bool_coordinate) Kill_timer(kTimerCentreCoordonnees);
  if (bool_animation) Kill_timer(kTimerCentreAnimation);
  if (is_bitmap_chromatique != nullptr) DeleteObject(is_bitmap_chromatique);
  if (is_bitmap_monochrome != nullptr) DeleteObject(is_bitmap_monochrome);
  delete liste_rectangle;
  // Whoever selects this font into a device context takes it out again before leaving (see
  // Actualiser and Text_in_rect), so it is selected nowhere when it is deleted.
  if (afont_courante_selon_Zorid_ou_varlen != nullptr) DeleteObject(afont_courante_selon_Zorid_ou_varlen);
}

std::string TWindowControle::GetClassName() { return "Orveldraw_control_center"; }
DWORD TWindowControle::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_BORDER; }

TWindowControle* Creer_le_centre_de_controle(TWinbase* cadre) {
  // There is at most one control centre made this way: a second call returns the existing window
  // and ignores `cadre`. The callbacks installed below capture nothing and look up
  // `WindowControle` at each call, so they stay callable after the window is gone and then do
  // nothing or return an empty value.
  if (WindowControle != nullptr) return WindowControle;
  WindowControle = new TWindowControle(cadre);  // freed by the framework with its window
  fenetres_singulieres.centre_de_controle = []() -> TWinbase* { return WindowControle; };
  Installer_les_fenetres_d_echange();
  centre_de_controle_visible = WindowControle->visibility;
  centre_de_controle_services.actualiser = [] {
    if (WindowControle != nullptr) WindowControle->Actualiser();
  };
  centre_de_controle_services.afficher_l_angle = [](double angle) {
    if (WindowControle != nullptr && WindowControle->Is_Visible()) WindowControle->Afficher_l_angle_de_rotation_en_radian(angle);
  };
  // The direction dials' drags (framework) show their angle here too.
  afficher_l_angle_de_rotation_en_radian = centre_de_controle_services.afficher_l_angle;
  redessiner_la_taille_du_fichier = [] { return WindowControle != nullptr && WindowControle->Montrer_la_taille_du_fichier(); };
  centre_de_controle_services.poster = [](std::int32_t id) {
    if (WindowControle != nullptr) WindowControle->Post_Commande(WPARAM(id), 0);
  };
  centre_de_controle_services.fenetre = []() -> HWND { return WindowControle != nullptr ? WindowControle->hwindow : nullptr; };
  centre_de_controle_services.arreter_l_animation = [] {
    if (WindowControle == nullptr || !WindowControle->bool_animation) return;
    // The flag goes down together with the timer: the destructor reads it to know whether a timer
    // is still to be stopped, and a second call of this service returns at once.
    WindowControle->bool_animation = false;
    WindowControle->Kill_timer(kTimerCentreAnimation);
  };
  centre_de_controle_services.afficher_les_millisecondes = [](std::int64_t debut) {
    if (WindowControle != nullptr) WindowControle->Display_milliseconde(debut);
  };
  centre_de_controle_services.afficher_une_lettre = [](const std::string& mot) {
    if (WindowControle != nullptr) WindowControle->Afficher_une_lettre(mot);
  };
  centre_de_controle_services.commandes = [] {
    // Pairs of command and label for the command tiles now in the panel. Tiles whose command is 0
    // are mere notices and are left out, so the answer changes with the selection and the screen
    // shown.
    std::vector<std::pair<std::int32_t, std::string>> r;
    if (WindowControle == nullptr) return r;
    for (std::int32_t i = 0; i < WindowControle->nombre_de_widgets(); ++i)
      if (auto* c = dynamic_cast<Tcommande*>(WindowControle->widget(i)); c != nullptr && c->une_commande != 0)
        r.emplace_back(c->une_commande, c->libeler);
    return r;
  };
  centre_de_controle_services.montrer = [] {
    if (WindowControle == nullptr) return;
    // The order counts: Actualiser returns at once while the window is hidden, so the window is
    // shown and the main window laid out again before the content is rebuilt.
    WindowControle->visibility = true;
    WindowControle->show(SW_SHOW);
    wmain_resize();
    WindowControle->Actualiser();
  };
  return WindowControle;
}

void TWindowControle::wmsize(TMessage& msg) {
  TMoving_Paint_Capture::wmsize(msg);
  // The content depends on the width: texts that do not fit are left out and the corner column
  // hangs from the right edge. A new size therefore needs a rebuild, not just a repaint.
  if (Is_Visible()) Actualiser();
}

void TWindowControle::WMuser_child_window_close(TMessage&) {}

// ---- 2. rebuild -----------------------------------------------------------------------------

void TWindowControle::Actualiser() {
  // Rebuilds the list of widgets from the current state. The first case that applies wins: the
  // dimension panel, the rotation read-outs, an open save or coordinate screen, then the content
  // for the selection. Nothing happens before the interface is ready or while the window is
  // hidden, so whoever shows the window must call this again.
  if (WindowControle == nullptr || hwindow == nullptr || !Is_Visible() || !interface_prete) return;
  // Kept in a member for the length of the rebuild: Text_in_rect measures with it whenever it is
  // not null, and so do the builders that go through Montre, Commande and Controle.
  adc = GetDC(hwindow);
  if (afont_courante_selon_Zorid_ou_varlen != nullptr) DeleteObject(afont_courante_selon_Zorid_ou_varlen);
  afont_courante_selon_Zorid_ou_varlen = Options_Zorid()    ? Get_MakeDefaultCalibri(18, false)
                                         : Options_Varlen() ? Get_Make_Arial_Narrow(20)
                                                            : Get_MakeDefaultFont(16);
  HGDIOBJ ancienne = SelectObject(adc, afont_courante_selon_Zorid_ou_varlen);
  // Must run on each way out from here on, exceptions included. It takes the font out of the
  // context, releases the context and clears `adc`; a stale `adc` would make the next Text_in_rect
  // measure with a released context.
  auto fin = [&] {
    SelectObject(adc, ancienne);
    ReleaseDC(hwindow, adc);
    adc = nullptr;
    Redraw(-1);
  };
  try {
    GetClientRect(hwindow, &xy_rect);
    // A rebuild ends a slider's drag: the picture it copied may be gone.
    curseur_actif = nullptr;
    // The dimension panel holds over the rotation read-outs and the
    // selection; a save or coordinate screen opened over it keeps its own
    // widgets (the panel would take the place of the typed name).
    if (afficher_les_cotations && !bool_afficher_l_ecran_de_sauvegarde && !bool_afficher_l_ecran_des_coordonner) {
      Actualiser_les_cotations();
      fin();
      return;
    }
    // The read-outs replace the selection's content entirely. They stand at fixed columns and skip
    // the layout pass, and the corner column gets the help button for dimensions instead of the
    // ordinary one.
    if (Afficher_une_rotation()) {
      liste_rectangle->FreeAll();
      Ajouter(new Tvisualisation_orientation(4, 4));
      Ajouter(new Tvisualisation_azimut(84, 4));
      Ajouter(new Tvisualisation_radian(196, 4));
      Ajouter(new Tvisualisation_grade(315, 4));
      Ajouter_la_colonne_du_coin(true);
      fin();
      return;
    }
    // While this is set, WMLBUTTONDOWN lets the resolution line's zone take clicks. It is lowered
    // at each ordinary rebuild so that a zone from the former content does not go on answering.
    bool_passer_par_megapixel = false;
    if (!visibility) {
      Hide();
    } else if (bool_afficher_l_ecran_de_sauvegarde) {
      // the screen's widgets stay
    } else if (bool_afficher_l_ecran_des_coordonner) {
      Ajouter_l_ecran_des_coordonner();
    } else {
      bool_aucune_element_de_selectionner = true;
      // FreeAll also refreshes `arect`, the rectangle against which Add refuses labels that are
      // too wide, so it has to come before the first widget of the new content.
      liste_rectangle->FreeAll();
      if (TCalque* calque = MainWindow_calque_actif()) {
        const std::int32_t n = calque->count_sel();
        if (n == 0) {
          Afficher_les_pictogramme_initiaux();
        } else if (n == 1) {
          bool_aucune_element_de_selectionner = false;
          if (TForme* e = calque->first_selection()) Contenu_d_un_element(e);
        } else if (n == 2) {
          TForme* a = calque->first_selection();
          TForme* b = calque->last_selection();
          if (a != nullptr && b != nullptr) {
            // The two tiles do not exclude each other: they stand at heights 24 and 48 and may
            // both appear. The general description is the fallback when neither applies. For the
            // first tile the picture must be the last selected element and the other one must have
            // a list of points.
            bool tuile = false;
            if (dynamic_cast<Tforme_TBitMap*>(b) != nullptr && a->get_listtabpt() != nullptr) {
              Commande(210, 24, " Nébuloïde ", 9999, 0, "");
              tuile = true;
            }
            if (Est_ce_queue_on_peut_Couper_ces_deux_segments_de_droite(calque)) {
              Commande(210, 48, " Isoler quatre tronçons ", 10222, 0, "");
              tuile = true;
            }
            if (!tuile) Ajouter_la_description_de_la_selection_de_plusieurs_elements();
          }
        } else {
          Ajouter_la_description_de_la_selection_de_plusieurs_elements();
        }
        // Every content's texts are wider than their fixed columns leave
        // room for in some fonts and widths: they get the layout by
        // measured width before the corner column is added.
        if (adc != nullptr) liste_rectangle->Disposer_par_largeur(adc, xy_rect, W() - 60);
        // Added after the layout pass, so that the pass cannot move these buttons. A window 380
        // pixels wide or less goes without them.
        if (W() > 380) Ajouter_la_colonne_du_coin(false);
      }
    }
  } catch (...) {
    // The context and font are given back before the exception goes on to the caller.
    fin();
    throw;
  }
  fin();
}

void TWindowControle::Contenu_d_un_element(TForme* e) {
  // One branch for each kind of element, chosen by exact type, so a derived class needs a branch
  // of its own. Is_a_digit_kind_forme is the exception: the element answers for itself, after the
  // types tested above it. An element that no branch knows adds nothing. Tiles given command 0
  // only inform.
  if (est<Tforme_dessin>(e)) return Ajouter_les_controles_de_ce_dessin(e);
  if (est<Tforme_TBitMap>(e)) return Ajouter_les_controles_de_cette_image_pixeliser(e);
  if (est<Tforme_indice>(e)) return Ajouter_l_element_Indice(e);
  if (typeid(*e) == typeid(tforme_pavage)) return Ajouter_les_controles_de_ce_Pavage(e);
  if (auto* c = dynamic_cast<Tforme_comete*>(e); c != nullptr && typeid(*e) == typeid(Tforme_comete)) {
    Commande(6, 24, " Voulez vous la décomposer ?", 9986, 0, "");
    Commande(6, 44, " Une comète de " + std::to_string(c->col_point != nullptr ? c->col_point->count() : 0) + " éléments", 0,
             0, "");
    return;
  }
  if (est<tforme_text>(e)) return Ajouter_les_controles_de_l_object_Textual(e);
  if (est<tforme_groupe>(e)) return Ajouter_les_controles_de_ce_groupe(e);
  if (est<TForme_bloc_de_true_type>(e)) return Ajouter_la_desciption_des_true_types(e);
  if (est<tforme_ligne>(e)) return Ajouter_la_desciption_d_une_liggne_composer_de_caracter_true_types(e);
  if (est<tforme_axe_repere>(e)) return Montre(10, 2, "Deux axes de coordonnées");
  if (e->Is_a_digit_kind_forme()) return Ajouter_les_descriptions_digital_kind(e);
  if (est<tforme_buffer>(e)) return Ajouter_le_buffer_des_projections_autour_d_un_axe_et_les_trames(e);
  if (est<tforme_symetrie_horizontale>(e)) return Commande(6, 44, " Une symétrie verticale est sélectionnée ", 0, 0, "");
  if (est<tforme_symetrie_verticale>(e)) return Commande(6, 44, " Une symétrie horizontale est sélectionnée ", 0, 0, "");
  if (est<tforme_little_texte>(e)) {
    Commande(6, 4, " Un texte d'annotation ", 0, 0, "");
    Commande(10, 24, " Voulez-vous l'éditer ?", 764, 0, "");
    return;
  }
  // The cast gives access to the number of intermediate shapes shown in the label; the exact type
  // test beside it still turns derived classes away.
  if (auto* i = dynamic_cast<tforme_Interpolation*>(e); i != nullptr && est<tforme_Interpolation>(e)) {
    Commande(6, 44, " Une interpolation est sélectionnée ", 0, 0, "");
    Commande(6, 24, " Voulez-vous éditer ces propriétés ?", 9440, 0, "");
    Commande(6, 4, " Voulez-vous la différencier en " + std::to_string(i->nb_forme_intermediaire) + " éléments ? ", 777,
             0, "");
    Commande(288, 4, " Voulez-vous revenir à son état initial ? ", 1202, 0, "");
    Commande(288, 24, " Voulez-vous inverser le sens des lignes ? ", 860, 0, "");
  }
}

void TWindowControle::Ajouter_la_colonne_du_coin(bool aide_cotation) {
  GetClientRect(hwindow, &xy_rect);
  // The column is 16 pixels from the right edge, its buttons stacked from the top down to 60.
  // Content is kept 60 pixels clear of that edge: in a window 800 wide the buttons start at 784
  // and texts must end before 740.
  const std::int32_t w = xy_rect.right, t = xy_rect.top;
  Ajouter(new TCloseControle(w - 16, t + 1));
  Ajouter(new TColorControle(w - 16, t + 16));
  Ajouter(new TRainbowControle(w - 16, t + 30, w - 6, t + 46));
  if (aide_cotation)
    Ajouter(new THelpButtonCotation(w - 16, t + 46, w - 6, t + 60));
  else
    Ajouter(new THelpButtonControle(w - 16, t + 46, w - 6, t + 60));
}

// True when the text, starting at `x`, ends before the 60 pixels kept at the right edge. In a
// client area 800 wide, a text 440 pixels long at x = 288 ends at 728 and passes; one of 460 ends
// at 748 and does not. During a rebuild the measure uses `adc`, otherwise a context taken and
// released here.
bool TWindowControle::Text_in_rect(std::int32_t x, const std::string& texte) {
  if (WindowControle == nullptr || hwindow == nullptr) return false;
  HDC dc = adc != nullptr ? adc : GetDC(hwindow);
  HGDIOBJ ancienne = nullptr;
  // A context fresh from GetDC does not carry the panel's font, so outside a rebuild the font of
  // the last one is selected; otherwise the width would be that of another font.
  if (adc == nullptr && afont_courante_selon_Zorid_ou_varlen != nullptr)
    ancienne = SelectObject(dc, afont_courante_selon_Zorid_ou_varlen);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, texte.c_str(), int(texte.size()), &s);
  if (adc == nullptr) {
    if (ancienne != nullptr) SelectObject(dc, ancienne);
    ReleaseDC(hwindow, dc);
  }
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  return x + s.cx < r.right - 60;
}

void TWindowControle::Montre(std::int32_t x, std::int32_t y, const std::string& texte) {
  // Montre, Commande and Controle share this rule: an entry too wide for the window is left out
  // without notice, so a builder cannot count on its text being present. Cotation and Ajouter go
  // straight to the list, where only Add's own checks apply.
  if (Text_in_rect(x, texte)) liste_rectangle->Ajoute(x, y, texte);
}

void TWindowControle::Commande(std::int32_t x, std::int32_t y, const std::string& libelle, std::int32_t commande,
                               std::int32_t commande_droite, const std::string& aide) {
  if (Text_in_rect(x, libelle)) liste_rectangle->Commande(x, y, libelle, commande, commande_droite, aide);
}

void TWindowControle::Controle(std::int32_t x, std::int32_t y, const std::string& libelle, std::int32_t commande,
                               std::int32_t commande_droite, const std::string& aide) {
  if (Text_in_rect(x, libelle)) liste_rectangle->Controle(x, y, libelle, commande, commande_droite, aide);
}

void TWindowControle::Cotation(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur,
                               std::int32_t image, std::int32_t commande, const std::string& aide,
                               std::int32_t commande_droite) {
  liste_rectangle->Add(new TCotationControle(x, y, largeur, hauteur, image, commande, aide, commande_droite));
}

// The list takes ownership and frees at once a widget it refuses, so the caller must not use the
// pointer after this call.
void TWindowControle::Ajouter(TRectControle* w) { liste_rectangle->Add(w); }

// ---- 3. painting -----------------------------------------------------------------------------

namespace {

// The rainbow background, drawn once for a size and a colour step: hue
// along x in steps of `g` columns, lightness down y rounded to the nearest
// multiple of `g` rows (so the bands of one lightness straddle the multiples
// of `g`); what a click in rainbow mode picks.
HBITMAP Creer_un_bitmap_chromatique(HDC dc, std::int32_t w, std::int32_t h, std::int32_t g) {
  // Made from `dc`, not from `m`: a memory context just created holds a one-bit bitmap, and a
  // bitmap compatible with it would have no colours.
  HBITMAP b = CreateCompatibleBitmap(dc, w, h);
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ a = SelectObject(m, b);
  // Degrees of hue per pixel, so that the last column would stand at 360. A width of 1 would
  // divide by zero and takes 1 instead.
  const double c = w > 1 ? 360.0 / double(w - 1) : 1;
  // Halves round to the even number, so bands differ a little in height: with g = 8, rows 0 to 4
  // form band 0, rows 5 to 11 band 1 and rows 12 to 20 band 2.
  auto bande = [g](std::int32_t y) { return rnd(double(y) / g); };
  for (std::int32_t y = 0; y < h;) {
    std::int32_t fin = y + 1;  // the rows sharing this row's lightness
    while (fin < h && bande(fin) == bande(y)) ++fin;
    const double lumiere = h > 1 ? double(bande(y) * g) / double(h - 1) : 0.5;
    for (std::int32_t x = 0; x < w; x += g) {
      const double teinte = double(x / g * g) * c;
      // The lightness can pass 1 in the last band, hence the min: with h = 60 and g = 32, row 48
      // rounds to band 2, and 64 / 59 is about 1.08.
      HBRUSH br = CreateSolidBrush(Get_HLS_RGB(teinte, std::min(1.0, lumiere), 1.0));
      RECT r{x, y, x + g, fin};
      FillRect(m, &r, br);
      DeleteObject(br);
    }
    y = fin;
  }
  // The bitmap leaves the context before that is deleted, since a bitmap can be selected into only
  // one context at a time and Copier_le_fond will select it again. The caller owns it and must
  // delete it.
  SelectObject(m, a);
  DeleteDC(m);
  return b;
}

// The plain background: a diagonal blend to blue under the Zorid options,
// a pink blend otherwise; lighter while the window holds the mouse.
HBITMAP Creer_un_bitmap_monochrome(HDC dc, std::int32_t w, std::int32_t h, bool capture) {
  HBITMAP b = CreateCompatibleBitmap(dc, w, h);
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ a = SelectObject(m, b);
  if (Options_Zorid())
    Rozo_diagonale_display(m, w, h, capture ? RGB(0, 255, 255) : RGB(207, 230, 253), RGB(0, 0, 255));
  else
    dessin_pink(m, TRect{0, 0, w, h}, capture ? 1.36 : 1.0);
  SelectObject(m, a);
  DeleteDC(m);
  return b;
}

void Copier_le_fond(HDC dc, HBITMAP fond, std::int32_t w, std::int32_t h) {
  // `dc` may have another size than the stored picture only if a caller changed `w` or `h`; both
  // palette painters bring the picture to the current size before they copy it.
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ a = SelectObject(m, fond);
  BitBlt(dc, 0, 0, w, h, m, 0, 0, SRCCOPY);
  SelectObject(m, a);
  DeleteDC(m);
}

}  // namespace

void TWindowControle::Paint_palette_neochrome(HDC dc) {
  const std::int32_t w = xy_rect.right, h = xy_rect.bottom;
  // The picture is kept from one paint to the next and made again only for a new size. The colour
  // step is not part of this test, so code that changes `Granulariter` has to delete the picture
  // itself, as the wheel and the middle button do.
  if (is_bitmap_chromatique == nullptr || largeur_hauteur_du_rectangle.x != w || largeur_hauteur_du_rectangle.y != h) {
    if (is_bitmap_chromatique != nullptr) DeleteObject(is_bitmap_chromatique);
    is_bitmap_chromatique = Creer_un_bitmap_chromatique(dc, w, h, std::clamp(Granulariter, 1, 32));
    largeur_hauteur_du_rectangle = TPoint{w, h};
  }
  Copier_le_fond(dc, is_bitmap_chromatique, w, h);
}

void TWindowControle::Paint_palette_monochrome(HDC dc) {
  const std::int32_t w = xy_rect.right, h = xy_rect.bottom;
  // Kept while the size and the captured look hold.
  const bool capture = la_souris_est_capture != 0;
  // The former picture is deleted just before its replacement is made, and the size and captured
  // look are recorded with it; without that record each paint would draw the blend again.
  if (is_bitmap_monochrome == nullptr || taille_du_fond_monochrome.x != w || taille_du_fond_monochrome.y != h ||
      fond_monochrome_capture != capture) {
    if (is_bitmap_monochrome != nullptr) DeleteObject(is_bitmap_monochrome);
    is_bitmap_monochrome = Creer_un_bitmap_monochrome(dc, w, h, capture);
    taille_du_fond_monochrome = TPoint{w, h};
    fond_monochrome_capture = capture;
  }
  Copier_le_fond(dc, is_bitmap_monochrome, w, h);
}

void TWindowControle::peindre(HDC dc) {
  const std::int32_t w = xy_rect.right, h = xy_rect.bottom;
  // The two input screens come first and cover both palettes with plain blue, whatever the rainbow
  // mode says.
  if (bool_afficher_l_ecran_de_sauvegarde || bool_afficher_l_ecran_des_coordonner) {
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 255));
    RECT r{-1, -1, w + 1, h + 1};
    FillRect(dc, &r, b);
    DeleteObject(b);
  } else if (bool_forcer_l_affichage_des_couleurs) {
    Paint_palette_neochrome(dc);
  } else {
    Paint_palette_monochrome(dc);
  }
  // The file-size notice takes the place of the widgets on the background. They are only left
  // unpainted: the list keeps them, and they appear again at a paint where the notice has no text.
  if (montre_la_taille_du_fichier()) {
    peindre_la_taille_du_fichier(dc);
    return;
  }
  // Widgets are painted in list order, so a later one covers an earlier one. The mouse handlers
  // walk the list in the same order and stop at the first taker, so where two overlap the one
  // underneath gets the event first.
  for (std::int32_t i = 0; i < nombre_de_widgets(); ++i) {
    TRectControle* wdg = widget(i);
    if (wdg == nullptr) continue;
    // A widget that throws a standard exception is logged and the following ones are still
    // painted. Anything else ends the painting and is caught in WMPaint.
    try {
      wdg->paint(dc, xy_rect);
    } catch (const std::exception&) {
      Journaliser_l_erreur_du_widget("paint");
    }
  }
}

namespace {

// The file-size notice's fonts (Calibri heights), largest first: the first
// in which the text fits between the margins is used, else the last.
constexpr std::int32_t kPolicesDeLaNotice[] = {44, 32, 24};
constexpr std::int32_t kMargeDeLaNotice = 10;
constexpr COLORREF kCouleurDeLaNotice = RGB(0, 0, 160);

}  // namespace

bool TWindowControle::montre_la_taille_du_fichier() const {
  return !texte_de_la_taille_du_fichier.empty() && !bool_afficher_l_ecran_de_sauvegarde &&
         !bool_afficher_l_ecran_des_coordonner;
}

void TWindowControle::peindre_la_taille_du_fichier(HDC dc) {
  const std::string& t = texte_de_la_taille_du_fichier;
  const int n = int(t.size());
  HFONT police = nullptr;
  SIZE s{0, 0};
  // Each turn deletes the font of the turn before, so exactly one font is left at the end, with
  // its measure in `s`. With a client area 500 wide the text may take up to 480 pixels; if even
  // the smallest font does not fit, that font is used and the text is cut at the edge.
  for (std::int32_t hauteur : kPolicesDeLaNotice) {
    if (police != nullptr) DeleteObject(police);
    police = Get_MakeDefaultCalibri(hauteur, false);
    const HGDIOBJ a = SelectObject(dc, police);
    GetTextExtentPoint32A(dc, t.c_str(), n, &s);
    SelectObject(dc, a);
    if (kMargeDeLaNotice + s.cx <= xy_rect.right - kMargeDeLaNotice) break;
  }
  const HGDIOBJ a = SelectObject(dc, police);
  const int fond = SetBkMode(dc, TRANSPARENT);
  const std::int32_t y = (xy_rect.bottom - s.cy) / 2;
  // A light edge keeps the text readable on the dark end of each background.
  SetTextColor(dc, RGB(255, 255, 255));
  TextOutA(dc, kMargeDeLaNotice + 1, y + 1, t.c_str(), n);
  SetTextColor(dc, kCouleurDeLaNotice);
  TextOutA(dc, kMargeDeLaNotice, y, t.c_str(), n);
  SetBkMode(dc, fond);
  SelectObject(dc, a);
  // Deleted only now that the former font is back in the context; this function owns the font it
  // chose.
  DeleteObject(police);
}

bool TWindowControle::Montrer_la_taille_du_fichier() {
  // The result tells the caller whether the panel can show the notice: false while it is hidden,
  // not ready, or taken by one of the input screens. An empty text is not refused, so the same
  // call also clears a notice that has just been emptied.
  if (hwindow == nullptr || !visibility || !IsWindowVisible(hwindow) || !interface_prete) return false;
  if (bool_afficher_l_ecran_de_sauvegarde || bool_afficher_l_ecran_des_coordonner) return false;
  Redraw(-1);
  return true;
}

void TWindowControle::WMPaint(TMessage&) {
  if (hwindow == nullptr) return;
  PAINTSTRUCT ps;
  // BeginPaint and EndPaint run even when the interface is not ready. Without them the window's
  // area would stay marked as invalid and Windows would send the paint message again and again.
  HDC dc = BeginPaint(hwindow, &ps);
  if (interface_prete) {
    GetClientRect(hwindow, &xy_rect);
    const std::int32_t w = xy_rect.right, h = xy_rect.bottom;
    if (w > 0 && h > 0) {
      // Everything is composed in a memory bitmap and copied to the window in one go, so the
      // background never shows through between two widgets. An empty client area is skipped, as
      // there is nothing to compose.
      HDC m = CreateCompatibleDC(dc);
      HBITMAP b = CreateCompatibleBitmap(dc, w, h);
      HGDIOBJ a = SelectObject(m, b);
      // Nothing may escape from here: the copy, the release of the bitmap and context, and
      // EndPaint must follow in each case. What was painted before the failure is still shown.
      try {
        peindre(m);
      } catch (...) {
        Journaliser_l_erreur_du_widget("WMPaint");
      }
      BitBlt(dc, 0, 0, w, h, m, 0, 0, SRCCOPY);
      SelectObject(m, a);
      DeleteObject(b);
      DeleteDC(m);
    }
  }
  EndPaint(hwindow, &ps);
}

// ---- 4. mouse and wheel ----------------------------------------------------------------------

void TWindowControle::couleur_au_point(TPoint p, bool bouton_droit, bool ctrl) {
  const std::int32_t w = xy_rect.right, h = xy_rect.bottom;
  if (w <= 0 || h <= 0) return;
  // Both buttons pick with the whole-degree hue of the column and the
  // lightness of the row over the full width and height (the hover's
  // read-out divides by W - 1 and B - 1 instead).
  const COLORREF c = Get_HLS_RGB(double(p.x * 360 / w), double(p.y) / double(h), 1.0);
  // The right button sets the pen colour, the left one the fill colour, and the message tells the
  // drawing window which by 1 or 2. With Ctrl held, a right click changes the current pen colour
  // without sending it to the drawing.
  if (bouton_droit) {
    couleur_pinceau_courante = c;
    if (!ctrl && fenetre_du_dessin() != nullptr) SendMessageA(fenetre_du_dessin(), WMP_SET_COULEUR, 1, LPARAM(c));
  } else {
    brosse_courante.lbColor = c;
    if (fenetre_du_dessin() != nullptr) SendMessageA(fenetre_du_dessin(), WMP_SET_COULEUR, 2, LPARAM(c));
  }
  // The paint tool window shows the current colours.
  if (window_bitmap != nullptr && window_bitmap->hwindow != nullptr) {
    InvalidateRect(window_bitmap->hwindow, nullptr, FALSE);
    if (bouton_droit) UpdateWindow(window_bitmap->hwindow);
  }
}

void TWindowControle::WMLBUTTONDOWN(TMessage& msg) {
  bouton_gauche_du_centre = true;
  // The capture brings the moves and the release here even when the mouse leaves the window, which
  // a slider's drag relies on.
  Set_capture();
  if (aide_du_centre()) return;
  const TPoint p = point_du_message(msg);
  // The resolution line's zone answers only when no slider is being dragged.
  if (bool_passer_par_megapixel && curseur_actif == nullptr) {
    const TRect& r = rect_mesure_en_base_dix_ou_en_base_2;
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
      // A click in this zone changes the mode and rebuilds the panel, so it must return: the
      // widgets the press was aimed at have been replaced.
      bool_affecter_par_megapixel = !bool_affecter_par_megapixel;
      Actualiser();
      return;
    }
  }
  // The first widget that takes the press ends this loop only. The same press is then offered to
  // `clic` as well, so a widget may answer to both.
  for (std::int32_t i = 0; i < nombre_de_widgets(); ++i)
    if (TRectControle* w = widget(i); w != nullptr && w->down(p)) break;
  // A widget may rebuild the list: each is taken anew by its index.
  for (std::int32_t i = 0; i < nombre_de_widgets(); ++i) {
    TRectControle* w = widget(i);
    if (w == nullptr) continue;
    // A widget that throws counts as not having taken the click, and the next one is offered it.
    try {
      if (w->clic(p, false)) return;
    } catch (const std::exception&) {
      Journaliser_l_erreur_du_widget("clic");
    }
  }
  GetClientRect(hwindow, &xy_rect);
  // Picking a colour does not end the handling: the search for a path with dimensions below still
  // runs on the same click.
  if (bool_forcer_l_affichage_des_couleurs) couleur_au_point(p, false, false);
  // A click no widget took brings the dimension panel while a selected
  // path carries dimensions.
  if (TCalque* calque = MainWindow_calque_actif(); calque != nullptr && !afficher_les_cotations)
    for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
      auto* d = dynamic_cast<Tforme_dessin*>(calque->formindex(i));
      // Only plain paths are considered, by exact type, and one non-zero end of the dimension
      // range is enough.
      if (d != nullptr && typeid(*d) == typeid(Tforme_dessin) && (d->cotation.debut != 0 || d->cotation.fin != 0)) {
        Actualiser_les_cotations();
        return;
      }
    }
}

void TWindowControle::WMLBUTTONUP(TMessage& msg) {
  Redraw(-1);
  // The capture is given up only if this window still holds it; another window may have taken it
  // since the press.
  if (GetCapture() == hwindow) ReleaseCapture();
  bouton_gauche_du_centre = false;
  const TPoint p = point_du_message(msg);
  if (TSlider* s = curseur_actif) {
    // Cleared before fin_operation, so that whatever the end of the drag sets off finds no slider
    // active. The release belongs to the slider alone and is not offered to the widgets.
    curseur_actif = nullptr;
    s->fin_operation();
    return;
  }
  for (std::int32_t i = 0; i < nombre_de_widgets(); ++i)
    if (TRectControle* w = widget(i); w != nullptr && w->up(p)) break;
}

void TWindowControle::WMRButtonDown(TMessage& msg) {
  if (aide_du_centre()) return;
  const TPoint p = point_du_message(msg);
  for (std::int32_t i = 0; i < nombre_de_widgets(); ++i) {
    TRectControle* w = widget(i);
    if (w == nullptr) continue;
    try {
      if (w->clic(p, true)) return;
    } catch (const std::exception&) {
      Journaliser_l_erreur_du_widget("clic droit");
    }
  }
  TCalque* calque = MainWindow_calque_actif();
  // Unlike the left button, the right one picks a colour only if something is selected as well. In
  // the other cases a click that no widget took opens the menu.
  if (bool_forcer_l_affichage_des_couleurs && calque != nullptr && calque->count_sel() > 0) {
    GetClientRect(hwindow, &xy_rect);
    couleur_au_point(p, true, touche(VK_CONTROL));
    return;
  }
  menu_du_bouton_droit();
}

void TWindowControle::menu_du_bouton_droit() {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING | (bool_forcer_l_affichage_des_couleurs && !Options_sans_divadudidiv() ? MF_CHECKED : 0),
              9541, "Afficher Divadudidiv");
  TCalque* calque = MainWindow_calque_actif();
  bool cotations = false;
  // The walk stops at the first path that carries dimensions, so its two entries are added once
  // however many such paths are selected.
  if (calque != nullptr)
    for (std::int32_t i = 0; i < calque->count_sel() && !cotations; ++i) {
      auto* d = dynamic_cast<Tforme_dessin*>(calque->formindex(i));
      if (d != nullptr && typeid(*d) == typeid(Tforme_dessin) && (d->cotation.debut != 0 || d->cotation.fin != 0)) {
        wutil::Appendmenu(m, MF_STRING, 9542, "Afficher les paramètres de cotations");
        wutil::Appendmenu(m, MF_STRING, 784, "Supprimer les cotations de la sélection");
        cotations = true;
      }
    }
  if (calque != nullptr && calque->count_sel() > 0) {
    // The entry that opens the dimension panel is offered for a selection of any kind; only the
    // one that removes dimensions depends on their being there.
    if (!cotations) wutil::Appendmenu(m, MF_STRING, 9542, "Afficher les paramètres de cotations");
    wutil::Appendmenu(m, MF_STRING, 9543, "Afficher les épaisseurs de tracés");
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  }
  std::int32_t genre = 0;
  std::string etape;
  Cherche_strid(133, genre, etape);
  // An empty step name means there is nothing to undo: the entry stays in the menu, greyed.
  wutil::Appendmenu(m, MF_STRING | (etape.empty() ? MF_GRAYED : 0), 133, ("Annuler " + etape).c_str());
  // Once attached as a popup, the submenu belongs to `m`, and DestroyMenu below destroys both.
  if (HMENU attributs = Create_Menu_attribut(false)) wutil::Appendmenu(m, MF_POPUP, UINT_PTR(attributs), "Attributs");
  const bool fleche = Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr &&
                      dynamic_cast<Toutil_fleche*>(Disque_window_services()->window_outils->actif) != nullptr;
  if (!fleche) wutil::Appendmenu(m, MF_STRING, 9544, "Activer l'outil de sélection");
  wutil::Appendmenu(m, MF_STRING | (window_iconic != nullptr ? MF_CHECKED : 0), UINT_PTR(kCommandeFenetreIconique),
              "Fenêtre iconisée");
  if (trec_pref.bool_afficher_de_petits_onglets == 0)
    wutil::Appendmenu(m, MF_STRING, 9546, "Afficher de petits onglets");
  else
    wutil::Appendmenu(m, MF_STRING, 9545, "Afficher de grands onglets");
  POINT c{0, 0};
  GetCursorPos(&c);
  // The position is in screen coordinates, taken from the cursor and not from the message. The
  // choice comes back to this window as a command message, so the menu can be destroyed as soon as
  // the call returns.
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TWindowControle::WMMousemove(TMessage& msg) {
  const bool shift = touche(VK_SHIFT);
  // The panel is rebuilt only when the key has changed since the last move. Without the comparison
  // each mouse move would free and recreate all the widgets.
  if (shift != bool_shift) {
    bool_shift = shift;
    Actualiser();
  }
  const bool ctrl = touche(VK_CONTROL);
  if (Options_Zorid()) {
    // Under the Zorid options the flag holds the opposite of the key and changes without a
    // rebuild.
    bool_ctrl = !ctrl;
  } else if (ctrl != bool_ctrl) {
    bool_ctrl = ctrl;
    Actualiser();
  }
  if (Disque_window_services() != nullptr && Disque_window_services()->Aide()) {
    Curseur();
    return;
  }
  const TPoint p = point_du_message(msg);
  // During a drag the moves go to the active slider alone, even outside its rectangle; the other
  // widgets show no hint until the release.
  if (curseur_actif != nullptr) {
    try {
      curseur_actif->operation(p);
    } catch (const std::exception&) {
      Journaliser_l_erreur_du_widget("operation");
    }
    return;
  }
  for (std::int32_t i = 0; i < nombre_de_widgets(); ++i) {
    TRectControle* w = widget(i);
    if (w == nullptr) continue;
    bool pris = false;
    try {
      // The base version shows the label on the status line and still returns false, so the walk
      // goes on and a later widget under the mouse may replace the hint. Only a widget that
      // returns true stops it and asks for a repaint.
      pris = w->situer(p);
    } catch (const std::exception&) {
      Journaliser_l_erreur_du_widget("situer");
    }
    if (pris) {
      Redraw(-1);
      return;
    }
  }
  if (bool_forcer_l_affichage_des_couleurs) {
    GetClientRect(hwindow, &xy_rect);
    const std::int32_t w = xy_rect.right, h = xy_rect.bottom;
    if (w <= 0 || h <= 0) return;
    // Read over w - 1, so that the last column reaches 360: with w = 721, column 361 gives 180
    // degrees. A window one pixel wide or high takes fixed values instead of dividing by zero.
    const double teinte = w > 1 ? double(p.x * 360 / (w - 1)) : 0;
    const double lumiere = h > 1 ? double(p.y) / double(h - 1) : 0.5;
    Unit_status::Vider_temp_de_lecture();
    Unit_status::Show_une_couleur(Get_HLS_RGB(teinte, lumiere, 1.0), 0, 3200, "");
    Redraw(-1);
  }
}

void TWindowControle::WMMOUSEWHEEL(TMessage& msg) {
  POINT c{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  // Wheel messages carry screen coordinates, unlike button and move messages, so the point is
  // converted before the widgets test it.
  ScreenToClient(hwindow, &c);
  for (std::int32_t i = 0; i < nombre_de_widgets(); ++i)
    if (TRectControle* w = widget(i); w != nullptr && w->wheel(TPoint{c.x, c.y}, msg)) return;
  TCalque* calque = MainWindow_calque_actif();
  TForme* f = calque != nullptr ? calque->first_selection() : nullptr;
  // No widget took the wheel, so it now sets the colour step and the panel is cleared to show the
  // rainbow. With a picture first in the selection the sliders survive. That loop runs from the
  // last index down, because a removal shifts the indexes after it.
  if (f != nullptr && f->Au_moins_une_bitmap()) {
    // Only the sliders stay.
    for (std::int32_t i = nombre_de_widgets() - 1; i >= 0; --i)
      if (dynamic_cast<TSlider*>(widget(i)) == nullptr) liste_rectangle->atfree(i);
  } else {
    liste_rectangle->FreeAll();
  }
  bool_forcer_l_affichage_des_couleurs = true;
  Redraw(-1);
  const std::int16_t delta = std::int16_t(HIWORD(msg.WParam));
  // Each message moves the step by one, whatever the size of the turn: forward makes the colour
  // cells larger, backward smaller, within 1 to 32.
  Granulariter = std::clamp(Granulariter + (delta > 0 ? 1 : -1), 1, 32);
  // The painter compares only the size of its stored picture, so the picture has to be dropped
  // here for the new step to show.
  if (is_bitmap_chromatique != nullptr) {
    DeleteObject(is_bitmap_chromatique);
    is_bitmap_chromatique = nullptr;
  }
}

void TWindowControle::WMMBUTTONDOWN(TMessage&) {
  // Back to the finest step, one pixel per cell. Unlike the wheel, the middle button empties the
  // list in every case, sliders included.
  Granulariter = 1;
  bool_forcer_l_affichage_des_couleurs = true;
  if (is_bitmap_chromatique != nullptr) {
    DeleteObject(is_bitmap_chromatique);
    is_bitmap_chromatique = nullptr;
  }
  liste_rectangle->FreeAll();
  Redraw(-1);
}

// ---- 5. keyboard ----------------------------------------------------------------------------

namespace {
Tedit_coordonner* edit_actif(TWindowControle& w) {
  // The coordinate screen is known by position: widgets 0 and 1 are its two fields, 2 the choice
  // of operation and 3 the button that runs it. WMKeyDown, WMCHAR and WMtimer rely on the same
  // order, so its builder must keep it. The second field is the answer whenever the first is not
  // selected; null when there is no such field.
  auto* x = dynamic_cast<Tedit_coordonner*>(w.widget(0));
  auto* y = dynamic_cast<Tedit_coordonner*>(w.widget(1));
  if (x != nullptr && x->selected) return x;
  return y;
}
}  // namespace

void TWindowControle::WMKeyDown(TMessage& msg) {
  // Handles the editing and control keys; the characters themselves arrive in WMCHAR. Backspace
  // reaches both, and WMCHAR leaves it without effect so that it acts once.
  const WPARAM k = msg.WParam;
  if (bool_afficher_l_ecran_des_coordonner) {
    Tedit_coordonner* e = edit_actif(*this);
    if (e == nullptr) return;
    if (k == VK_BACK) {
      e->backspace();
    } else if (k == VK_TAB) {
      auto* x = dynamic_cast<Tedit_coordonner*>(widget(0));
      auto* y = dynamic_cast<Tedit_coordonner*>(widget(1));
      if (x != nullptr && y != nullptr) {
        // Both flags are set from the state of the first field, so exactly one field is selected
        // afterwards, even if neither or both were before.
        const bool sur_x = x->selected;
        x->selected = !sur_x;
        y->selected = sur_x;
      }
    } else if (k == VK_DELETE) {
      e->delete_();
    }
    InvalidateRect(hwindow, nullptr, FALSE);
  } else if (bool_afficher_l_ecran_de_sauvegarde) {
    auto* nom = dynamic_cast<Tedit_filename*>(widget(0));
    if (k == VK_BACK && nom != nullptr && !nom->filename.empty()) {
      // Removes a whole character, not a byte. After "é", stored as C3 A9, the walk starts on A9,
      // a continuation byte, steps back to C3 and erases from there; cutting a single byte would
      // leave invalid UTF-8.
      std::size_t n = nom->filename.size() - 1;
      while (n > 0 && (static_cast<unsigned char>(nom->filename[n]) & 0xC0) == 0x80) --n;
      nom->filename.erase(n);
    } else if (k == VK_RETURN) {
      // Posted, not run here: the command is handled after this key message, when nothing in this
      // function still uses the widgets.
      Post_Commande(9500, 0);
    } else if (k == VK_ESCAPE) {
      // The flag is lowered first, because Actualiser keeps the screen's widgets for as long as it
      // is set.
      bool_afficher_l_ecran_de_sauvegarde = false;
      Actualiser();
    }
    InvalidateRect(hwindow, nullptr, FALSE);
  }
}

namespace {
// The number of characters of a UTF-8 text.
std::size_t caracteres(const std::string& t) {
  // Continuation bytes have the form 10xxxxxx and are not counted: "été" takes five bytes and
  // gives 3.
  std::size_t n = 0;
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void TWindowControle::WMCHAR(TMessage& msg) {
  const unsigned c = unsigned(msg.WParam);
  if (bool_afficher_l_ecran_de_sauvegarde) {
    auto* nom = dynamic_cast<Tedit_filename*>(widget(0));
    // The limit is 40 characters, not bytes, so accents cost nothing extra. A character that is
    // refused, or typed when the name is full, sounds a beep; Enter, Escape and Backspace stay
    // silent here because WMKeyDown deals with them.
    if (c >= 32 && c <= 255 && nom != nullptr && caracteres(nom->filename) < 40)
      platform::append_utf8(nom->filename, platform::cp1252_code_point(static_cast<unsigned char>(c)));  // a typed Windows-1252 code
    else if (c != 13 && c != 27 && c != 8)
      bip();
    InvalidateRect(hwindow, nullptr, FALSE);
    return;
  }
  if (!bool_afficher_l_ecran_des_coordonner) return;
  Tedit_coordonner* e = edit_actif(*this);
  // The top row of a French keyboard without Shift types its digits.
  char chiffre = 0;
  // The codes are those of Windows-1252. There is no case for 6: on that keyboard its key types
  // "-", which is needed as the minus sign.
  switch (c) {
    case '&': chiffre = '1'; break;
    case 0xE9: chiffre = '2'; break;  // é
    case '"': chiffre = '3'; break;
    case '\'': chiffre = '4'; break;
    case '(': chiffre = '5'; break;
    case 0xE8: chiffre = '7'; break;  // è
    case '_': chiffre = '8'; break;
    case 0xE7: chiffre = '9'; break;  // ç
    case 0xE0: chiffre = '0'; break;  // à
    default: break;
  }
  if (c == ',' || c == '.') {
    // Comma and point both write the system's decimal separator, so either key works whatever the
    // regional settings.
    if (e != nullptr) e->Ecrit(sDecimal[0]);
    InvalidateRect(hwindow, nullptr, FALSE);
  } else if (c == '-' || (c >= '0' && c <= '9') || chiffre != 0) {
    if (e != nullptr) e->Ecrit(chiffre != 0 ? chiffre : char(c));
    InvalidateRect(hwindow, nullptr, FALSE);
  } else if (c == 13) {
    // Enter acts as a left click on the button. The point is taken five pixels inside its
    // rectangle so that the widget's own hit test accepts it.
    if (auto* go = dynamic_cast<TEffectuer*>(widget(3)))
      go->clic(TPoint{go->son_Rectangle.left + 5, go->son_Rectangle.top + 5}, false);
  } else if (c == 27) {
    // The timer and both flags are settled before the rebuild, since Actualiser would otherwise
    // build the coordinate screen again.
    Kill_timer(kTimerCentreCoordonnees);
    bool_coordinate = false;
    bool_afficher_l_ecran_des_coordonner = false;
    Actualiser();
  } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
    // Initials that choose an operation, in either case; B and Z choose the same one. A letter
    // outside the table changes nothing.
    static const std::pair<char, std::uint8_t> kLettres[] = {{'M', 1}, {'L', 2}, {'A', 3},  {'I', 4},
                                                             {'S', 5}, {'B', 6}, {'Z', 6},  {'Q', 7},
                                                             {'C', 8}, {'E', 9}, {'R', 10}, {'O', 11}};
    const char l = char(std::toupper(int(c)));
    if (auto* op = dynamic_cast<Tchoose_operation*>(widget(2)))
      for (const auto& [lettre, operation] : kLettres)
        if (lettre == l) {
          op->operation = operation;
          InvalidateRect(hwindow, nullptr, FALSE);
        }
  }
}

// ---- 6. timers, menu previews, rotation spin, read-outs --------------------------------------

void TWindowControle::WMtimer(TMessage& msg) {
  switch (UINT(msg.WParam)) {
    case kTimerCentreCaret:
      // This timer runs for as long as the window does, but has work only on the save screen,
      // where widget 0 is the name field and widget 2 the confirming button.
      if (bool_afficher_l_ecran_de_sauvegarde) {
        if (auto* nom = dynamic_cast<Tedit_filename*>(widget(0))) {
          nom->timer();
          if (TRectControle* valider = widget(2)) {
            const bool montrer = !nom->filename.empty();
            // The button shows only while the name is not empty. Comparing first limits the
            // repaint to the moment when that changes.
            if (valider->visible != montrer) {
              valider->visible = montrer;
              InvalidateRect(hwindow, nullptr, FALSE);
            }
          }
        }
      }
      break;
    case kTimerCentreAnimation: {
      TCalque* calque = MainWindow_calque_actif();
      if (calque == nullptr) break;
      // Each tick shows the elements from the first up to `element_courant` and hides the rest, so
      // the drawing builds up one element at a time.
      for (std::int32_t i = 0; i < calque->count(); ++i)
        if (TForme* f = calque->forme(i)) f->visible = i <= element_courant;
      if (Disque_window_services() != nullptr) {
        const bool avant = Disque_window_services()->Bool_show_cursor_when_redraw;
        // The flag is lowered only around the two invalidations and then put back to the value it
        // had.
        Disque_window_services()->Bool_show_cursor_when_redraw = false;
        Disque_window_services()->Invalidate();
        Disque_window_services()->Invalide_une_fenetre_supplementaire(-1);
        Disque_window_services()->Bool_show_cursor_when_redraw = avant;
      }
      ++element_courant;
      // The larger of the two counts sets the length of the cycle. With 5 elements and
      // `nombre_d_element` at 8, the drawing is complete at step 4 and stays so through step 7
      // before it starts again.
      if (element_courant >= std::max(nombre_d_element, calque->count())) element_courant = 0;
      break;
    }
    case kTimerCentreCoordonnees:
      if (!bool_afficher_l_ecran_des_coordonner) {
        // Left other than by Escape: the caret stops with the screen.
        Kill_timer(kTimerCentreCoordonnees);
        bool_coordinate = false;
        break;
      }
      for (std::int32_t i = 0; i < 2; ++i)
        if (auto* e = dynamic_cast<Tedit_coordonner*>(widget(i)); e != nullptr && e->selected) e->timer();
      break;
    default:
      break;
  }
}

void TWindowControle::WMMENUSELECT(TMessage& msg) {
  // Runs as the highlight moves over a menu entry, before a choice is made, and applies the
  // entry's value to the selection straight away as a preview. Identifiers outside the ranges
  // below change nothing.
  const std::int32_t id = LOWORD(msg.WParam);
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr || calque->count_sel() == 0) return;
  bool change = false;
  if (id >= 19501 && id <= 19600) {
    // Commands 19501 to 19600 stand for 1 to 100 percent, turned into a byte: 19550 gives 50
    // percent, then 50 * 255 / 100 = 127.
    const std::int32_t pourcent = id - 19500;
    for (std::int32_t i = 0; i < calque->count_sel(); ++i)
      if (TForme* f = calque->formindex(i)) f->Set_transparent(std::uint8_t(pourcent * 255 / 100));
    Unit_status::Show_string("Attribuer un coefficient de transparence égal à " + std::to_string(pourcent) + "%");
    if (Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr)
      Disque_window_services()->window_outils->Attribuer_la_transparence(pourcent * 255 / 100);
    change = true;
  } else {
    for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
      auto* d = dynamic_cast<Tforme_dessin*>(calque->formindex(i));
      if (d == nullptr || typeid(*d) != typeid(Tforme_dessin)) continue;
      if (id >= 2001 && id <= 2017) {
        // Command 2008 reads entry 7 of the table, a height of 24.
        d->cotation.rec_echelle.logfont.lfHeight = kTaillesDeCotation[id - 2001];
      } else if (id >= 3000 && id <= 3999) {
        // Command 3080 is the zero position, and each step away from it counts ten: 3090 gives 100
        // and 3000 gives -800.
        d->cotation.cota_cote_position = (id - 3080) * 10;
      } else if (id >= 4000 && id <= 4007) {
        d->cotation.cota_angle = kAnglesDeCotation[id - 4000];
        if (twpanelattr* p = Panneau_des_attributs()) p->set_value_angle_de_cotation(d->cotation.cota_angle);
      } else {
        // Skips the recalculation and leaves `change` as it was, so an unrelated entry neither
        // marks the document as changed nor repaints it.
        continue;
      }
      // The path is computed again once its dimension settings have changed, before the repaint
      // below.
      d->calcul();
      change = true;
    }
  }
  if (!change || Disque_window_services() == nullptr) return;
  Disque_window_services()->Set_dirty();
  Disque_window_services()->Invalidate();
  Disque_window_services()->Invalide_une_fenetre_supplementaire(-1);
}

void TWindowControle::WMeffect_a_rotation_spin(TMessage& msg) {
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return;
  // The selection's area as it was and as it becomes.
  if (Disque_window_services() != nullptr) Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  // WParam holds signed whole degrees; the cast to 32 bits restores the sign, so that -90 gives
  // minus half of pi and not a huge angle.
  const double angle = double(std::int32_t(msg.WParam)) * M_PI / 180;
  // Each element turns about its own middle, not about the centre of the selection, so several
  // selected elements keep their places.
  for (std::int32_t i = 0; i < calque->count_sel(); ++i)
    if (TForme* f = calque->formindex(i)) f->do_rotation(f->get_millieu_x(), f->get_millieu_y(), angle, false, false);
  if (Disque_window_services() != nullptr) Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(true, false);
  MainWindow_selection_changer();
}

void TWindowControle::Display_milliseconde(std::int64_t debut) {
  if (hwindow == nullptr || !IsWindowVisible(hwindow)) return;
  // Draws straight onto the window, outside the paint message, so the next repaint wipes the
  // figure. The text sits at the bottom left, its height measured to place it.
  HDC dc = GetDC(hwindow);
  HFONT f = Get_MakeDefaultTimes(17);
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  const std::int32_t ecoule = std::int32_t(wutil::GetTickCount()) - std::int32_t(std::uint32_t(debut));
  const std::string t = Convertir_ce_numerique_en_string_separer_par_des_virgules(ecoule) + " ms";
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t y = xy_rect.bottom - s.cy;
  TextOutA(dc, 3, y, t.c_str(), int(t.size()));
  text_out_find_next(dc, 3, y, t, ".", RGB(0, 255, 0));
  text_out_find(dc, 3, y, t, "ms", RGB(249, 117, 96));
  SelectObject(dc, ancienne);
  DeleteObject(f);
  ReleaseDC(hwindow, dc);
}

void TWindowControle::Afficher_l_angle_de_rotation_en_radian(double angle) {
  try {
    // Replaces whatever the panel showed with read-outs built for `angle`, which need not have
    // been applied to the selection yet. They stay until the list is next emptied or rebuilt.
    liste_rectangle->FreeAll();
    Ajouter(new Tvisualisation_orientation_rotation(4, 4, angle));
    Ajouter(new Tvisualisation_azimut_rotation(84, 4, angle));
    Ajouter(new Tvisualisation_radian_rotation(196, 4, angle));
    Ajouter(new Tvisualisation_grade_rotation(315, 4, angle));
    Ajouter_la_colonne_du_coin(true);
    TCalque* calque = MainWindow_calque_actif();
    TForme* f = calque != nullptr ? calque->first_selection() : nullptr;
    // The picture's size is read only for an element of exactly this type that reports a bitmap,
    // since `BitMap` is followed without a further test.
    if (auto* b = dynamic_cast<Tforme_TBitMap*>(f); b != nullptr && est<Tforme_TBitMap>(f) && f->Au_moins_une_bitmap()) {
      Ajouter(new TTitleControle_image(700, -4, 900, 28, "Dimensions", "", 0));
      const std::int32_t lx = b->BitMap->Width();
      const std::int32_t ly = b->BitMap->Height();
      Ajouter(new TTExtControle_image(720, 12, 920, 44,
                                      "Lx=" + Convertir_ce_numerique_en_string_separer_par_des_points(lx, true) + " Pixels",
                                      "", 0, RGB(255, 255, 255)));
      Ajouter(new TTExtControle_image(720, 28, 920, 60,
                                      "Ly=" + Convertir_ce_numerique_en_string_separer_par_des_points(ly, true) + " Pixels",
                                      "", 0, RGB(255, 255, 255)));
    }
    Redraw(-1);
  } catch (const std::exception&) {
    // The read-out is a courtesy: a failure leaves the panel as it is.
  }
}
