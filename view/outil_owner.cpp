// The tool owner: the pictures of the palettes, the routing of the drawing
// area's mouse events to the current tool with point conversion and
// snapping, palette clicks and the owner's commands.

#include <stdexcept>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/symboles_des_poignees.h"  // symboles_des_poignees
#include "foundation/taille_doc_state.h"       // Rec_Taille_doc_partage: the program-wide outer colour
#include "foundation/uregedit.h"               // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "foundation/wutil_files.h"            // get_start_repertoire
#include "framework/help_pages.h"              // Aide_context
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"  // to_linux_path: the file as the message names it
#include "platform/vcl/graphics.h"             // TBitmap: the picture files
#include "platform/win/caret.h"                // HideCaret
#include "platform/win/win.h"
#include "view/outil_texte.h"  // Toutil_text: its typing ends with the tool
#include "foundation/table_des_chaines.h"           // Texte_de_la_chaine
#include "framework/toolbar.h"                     // toolbar::couleur_de_l_interface
#include "foundation/trec_pref.h"                   // the renderer switches, the control-point size
#include "framework/status_line.h"             // the status line
#include "foundation/wmain_state.h"                 // interface_sombre
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "model/col_plan.h"                    // the undo history
#include "model/view_mapping.h"                 // my_dptolp
#include "view/accroche_guides.h"              // correction_guide, detecter_les_cadres_magnetiques
#include "view/disque_window.h"                // Disque_window
#include "framework/disque_window_aide.h"           // Disque_window_Aide
#include "model/disque_window_base_services.h"  // outil_actif_du_dessin
#include "model/document_de_la_fenetre.h"       // document_de_la_fenetre: the frames
#include "view/outil_dessin.h"                 // Toutil_bezier
#include "view/outil_fleche_etat.h"            // outil_fleche_message_de_ligne
#include "view/outil_rectangle.h"              // toutil_etoile
#include "view/outils.h"
#include "foundation/marqueurs.h"  // demi_taille_point_controle, demi_taille_marqueur

std::int32_t page_d_aide_des_outils = 0;
std::function<void(std::int32_t, const std::string&)> ouvrir_l_aide_de_l_outil;

const char* const Ttool_drawing::kImagesDesOutils[27] = {
    "arrow.bmp",     "texte.bmp",      "zoomed.bmp",      "magnify.bmp",       "circle.bmp",     "circlefill.bmp",
    "rectangle.bmp", "rectanglefill.bmp", "rectarond.bmp", "rectarondfill.bmp", "arc.bmp",       "line.bmp",
    "star.bmp",      "starfill.bmp",   "spline.bmp",      "cubic.bmp",         "bezier.bmp",     "rotation.bmp",
    "hand.bmp",      "hand_orange.bmp", "hand_hls.bmp",   "balais.bmp",        "debut_fin.bmp",  "lozange.bmp",
    "fleche.bmp",    "fleche_active.bmp", "triangle.bmp"};

HBITMAP& Ttool_drawing::image_de_l_outil(std::int32_t i) {
  HBITMAP* t[27] = {&bitmap_arrow,       &bitmap_texte,     &bitmap_zoomed,    &bitmap_magnify,
                    &bitmap_cercle,      &bitmap_cercle_fermer, &bitmap_rectangle, &bitmap_rectangle_fermer,
                    &bitmap_recarond,    &bitmap_recarond_fermer, &bitmap_arc,  &bitmap_ligne,
                    &bitmap_star,        &bitmap_star_fermer, &bitmap_spline,  &bitmap_cubic,
                    &bitmap_bezier,      &bitmap_rotation,  &bitmap_hand,      &bitmap_hand_orange,
                    &bitmap_hand_hls,    &bitmap_balais,    &bitmap_debut_fin, &bitmap_losange,
                    &bitmap_fleche,      &bitmap_fleche_actif, &bitmap_triangle};
  return *t[(i < 0 || i > 26) ? 0 : i];
}

namespace {

HBITMAP charger(const std::string& chemin) {
  // The message names the file as the user finds it on disk, with the
  // loader's own cause.
  const std::string fichier = platform::to_linux_path(chemin);
  TBitmap image;
  try {
    image.LoadFromFile(chemin);
  } catch (const std::exception& e) {
    throw std::runtime_error("Image absente ou illisible : " + fichier + " (" + e.what() + ")");
  }
  if (image.Width() <= 0 || image.Height() <= 0)
    throw std::runtime_error("Image absente ou illisible : " + fichier + " (image vide)");
  return image.ReleaseHandle();
}

}  // namespace

void Ttool_drawing::Charger_les_images() {
  // Paths are built as the program's own, in buffers of 1025 characters.
  const std::string dossier = get_start_repertoire();
  bitmap_outils = charger(dossier + "bin\\outils.bmp");
  for (std::int32_t i = 0; i < 27; ++i)
    image_de_l_outil(i) = charger(dossier + "bin\\big_bmp\\" + kImagesDesOutils[i]);
}

Ttool_drawing::~Ttool_drawing() {
  if (actif != nullptr) outil_actif_du_dessin = Etat_outil_actif{};
  if (bitmap_outils != nullptr) DeleteObject(bitmap_outils);
  for (std::int32_t i = 0; i < 27; ++i)
    if (image_de_l_outil(i) != nullptr) DeleteObject(image_de_l_outil(i));
}

TOutils* Ttool_drawing::Ajouter(std::unique_ptr<TOutils> outil) {
  TOutils* t = outil.get();
  t->proprietaire = this;
  col.push_back(std::move(outil));
  if (actif == nullptr) Set_actif(t);
  return t;
}

void Ttool_drawing::Oublier_les_elements() {
  for (auto& t : col) t->oublier_les_elements();
}

void Ttool_drawing::Set_actif(TOutils* outil) {
  // Leaving the text tool ends its typing: the typed text becomes a step.
  if (auto* texte = dynamic_cast<Toutil_text*>(actif); texte != nullptr && outil != actif) texte->noter_la_saisie();
  for (auto& t : col) t->actif = t.get() == outil;
  actif = outil;
  suivre_l_etat_du_courant();
}

void Ttool_drawing::suivre_l_etat_du_courant() {
  outil_actif_du_dessin.est_outil_fleche = actif != nullptr && actif->Is_the_arrow();
  outil_actif_du_dessin.souris_appuyer = actif != nullptr && actif->souris_appuyer;
}

// ---- point conversion and routing ------------------------------------------------------

void Ttool_drawing::mydptolp(twmsg& ev) {
  TPoint p{std::int16_t(LOWORD(ev.msg.LParam)), std::int16_t(HIWORD(ev.msg.LParam))};
  my_dptolp(ev.receiver, &p, 1);
  ev.point = p;
  if (ev.Guide_actif) correction_guide(ev);
  const Tcadres_de_page& cadres = document_de_la_fenetre().cadres;
  if (cadres.allow && cadres.magnetic) detecter_les_cadres_magnetiques(ev, ev.point);
  // The handle reach in twips of this view: half the control-point size.
  TPoint t[2] = {{0, 0}, {std::max<std::int32_t>(2, trec_pref.edit_taille_point_controle), 0}};
  my_dptolp(ev.receiver, t, 2);
  const std::int32_t cote = std::abs(t[1].x - t[0].x);
  if (ev.receiver != nullptr) Poser_les_tailles_des_poignees(cote);
}

void Poser_les_tailles_des_poignees(std::int32_t cote) {
  if (cote <= 0) return;
  taille_poignee_2 = std::max<std::int32_t>(1, cote / 2);
  taille_poignee = std::max<std::int32_t>(1, cote * 5 / 16);
  demi_taille_point_controle = taille_poignee;
  demi_taille_marqueur = taille_poignee_2;
}

void Ttool_drawing::down(twmsg& ev) {
  try {
    mydptolp(ev);
    if (actif != nullptr) actif->down(ev);
  } catch (...) {
    // A failing press changes nothing more.
    Signaler_l_echec("Clic de l'outil");
  }
  suivre_l_etat_du_courant();
}

void Ttool_drawing::up(twmsg& ev) {
  mydptolp(ev);
  if (actif != nullptr) actif->up(ev);
  // A drag hint shown by a report at the press point goes with the click.
  if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WM_ROZO_STATUS_TOOLS, 0, 0);
  suivre_l_etat_du_courant();
}

void Ttool_drawing::move(twmsg& ev, bool redessiner_la_reglette) {
  if (actif == nullptr) {
    mydptolp(ev);
    return;
  }
  const std::int32_t id = actif->imessage & 0xFFFF;
  // 1. The status line keeps the current tool's text.
  if (id != message_montre_) {
    message_montre_ = id;
    Unit_status::Set_message_des_outils(id);
  }
  // 2. Unless the arrow put its own text there during its last hover.
  if (ev.receiver != nullptr && actif->Is_the_arrow() && !outil_fleche_message_de_ligne)
    if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WM_ROZO_STATUS_TOOLS, WPARAM(ev.status), 0);
  // 3., 4.
  ev.status = std::uint16_t(id);
  mydptolp(ev);
  actif->move(ev);
  // 4. to 8.: the hover aids, on the point the tool has already received.
  affiche_curseur_survol(ev);
  if (bool_show_poignet) suivre_la_reglette(ev, redessiner_la_reglette);
  afficher_coordonne(ev);
  if (bool_option_reticule) afficher_le_reticule(ev, ev.point.x, ev.point.y);
  if (bool_reconnaissance_des_point_similaire) chercher_les_points_similaires(ev);
}

void Ttool_drawing::movedown(twmsg& ev) {
  mydptolp(ev);
  if (actif == nullptr) return;
  ev.status = std::uint16_t(actif->imessage & 0xFFFF);
  const std::uint32_t messages_avant = Unit_status::Numero_du_message();
  actif->movedown(ev);
  afficher_coordonne(ev);
  // A step the tool reported on (the hand's distance, a resize's ratio)
  // keeps its report in view for as long as the drag lasts: the hint would
  // cover it.
  if (Unit_status::Numero_du_message() == messages_avant)
    if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WM_ROZO_STATUS_TOOLS, WPARAM(ev.status), 0);
  affiche_curseur_survol(ev);
  if (bool_option_reticule) afficher_le_reticule(ev, ev.point.x, ev.point.y);
  if (bool_reconnaissance_des_point_similaire) chercher_les_points_similaires(ev);
}

void Ttool_drawing::moveup(twmsg& ev) {
  mydptolp(ev);
  if (actif != nullptr) actif->moveup(ev);
  // The drag's hint ("Relâcher la souris...") has been followed: the tool's own text shows again.
  if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WM_ROZO_STATUS_TOOLS, 0, 0);
  suivre_l_etat_du_courant();
}

void Ttool_drawing::dblclic(twmsg& ev) {
  if (actif == nullptr) {
    mydptolp(ev);
    return;
  }
  ev.status = std::uint16_t(actif->imessage & 0xFFFF);
  mydptolp(ev);
  actif->dblclic(ev);
  afficher_coordonne(ev);
}

void Ttool_drawing::aide(twmsg&) {
  if (actif != nullptr) Aide_context(actif->helpid);
}

void Ttool_drawing::tape_char(twmsg& ev) {
  if (actif != nullptr) actif->tape_char(ev);
}
bool Ttool_drawing::tape_syschar(twmsg& ev) { return actif != nullptr && actif->tape_syschar(ev); }

void Ttool_drawing::Effacer_clip_art(twmsg& ev) {
  if (actif != nullptr) actif->Effacer_clip_art(ev);
}

// ---- palette clicks ---------------------------------------------------------------------

void Ttool_drawing::Outil_Down(twmsg& ev) {
  const HWND palette = Fenetre_de_la_palette();
  for (auto& t : col) t->clic(palette, ev);
  // 2. The last flagged tool; a click beside every cell keeps the current one.
  TOutils* touche = nullptr;
  for (auto& t : col)
    if (t->actif) touche = t.get();
  if (touche == nullptr) {
    if (actif != nullptr) actif->actif = true;
  } else if (touche != actif) {
    Affiche_l_ecran_d_aide();
  }
  // 3. The right button opens the current tool's options.
  if (ev.msg.WParam == 1 && actif != nullptr) actif->right_clic(ev);
  // 4. The ruler overlay belongs to the arrow.
  bool_poignet_visible = actif != nullptr && actif->Is_the_arrow();
  if (!bool_poignet_visible && bool_show_poignet) {
    if (bool_deja_poignet) trace_regle_et_la_poignet(ev, posi_deja_poignet, false, 0);
    bool_deja_poignet = false;
    bool_show_poignet = false;
  }
  // 5.
  if (palette != nullptr) InvalidateRect(palette, nullptr, FALSE);
  suivre_l_etat_du_courant();
}

void Ttool_drawing::Activer_un_outil(std::int32_t index) {
  try {
    if (index < 0 || index >= std::int32_t(col.size())) return;
    for (auto& t : col) t->actif = false;
    TOutils* t = col[std::size_t(index)].get();
    t->actif = true;
    if (t->Enum() != outil_text && Disque_window != nullptr && Disque_window->hwindow != nullptr)
      HideCaret(Disque_window->hwindow);
    Affiche_l_ecran_d_aide();
    if (HWND p = Fenetre_de_la_palette()) InvalidateRect(p, nullptr, FALSE);
  } catch (...) {
    // The palette stays as it was.
    Signaler_l_echec("Choix de l'outil");
  }
}

std::int32_t Page_d_aide_de_l_outil(const TOutils& outil) {
  if (dynamic_cast<const toutil_etoile*>(&outil) != nullptr) return 8;
  if (dynamic_cast<const Toutil_bezier*>(&outil) != nullptr) return 7;
  switch (const_cast<TOutils&>(outil).Enum()) {
    case outil_ovale: return 1;
    case outil_ligne: return 2;
    case outil_arc: return 3;
    case outil_rectangle: return 4;
    case outil_rectarond: return 5;
    case outil_spline:
    case outil_spline_quadra: return 6;
    case outil_bezier: return 7;
    case outil_fleche: return 9;
    case outil_lasso: return 10;
    case outil_text: return 11;
    case outil_rotation: return 12;
    case outil_sphere: return 13;
    case outil_italique: return 14;
    case outil_Comete: return 15;
    case outil_multiple: return 16;
    case outil_ciseau: return 17;
    default: return 0;
  }
}

void Ttool_drawing::Affiche_l_ecran_d_aide() {
  TOutils* outil = nullptr;
  for (auto& t : col)
    if (t->actif) {
      outil = t.get();
      break;
    }
  if (outil == nullptr) return;
  Set_actif(outil);
  const std::string cle = Texte_de_la_chaine(8906);
  if (RegGetPrivateProfileInt("Zizire N°15", cle.c_str(), 1) != 1) return;
  // The window of the previous tool closes; a tool without a page opens none.
  page_d_aide_des_outils = Page_d_aide_de_l_outil(*outil);
  if (ouvrir_l_aide_de_l_outil)
    ouvrir_l_aide_de_l_outil(page_d_aide_des_outils, Texte_de_la_chaine(outil->imessage & 0xFFFF));
}

// ---- the owner's commands ---------------------------------------------------------------

void Ttool_drawing::Set_etat_noir_blanc() {
  if (Disque_window == nullptr) return;
  Disque_window->rec_Taille_doc.couleur = interface_sombre ? RGB(0, 0, 0) : RGB(255, 255, 255);
  Disque_window->rec_Taille_doc.couleur_cadre_externe = interface_sombre ? RGB(50, 50, 50) : RGB(224, 224, 224);
  Rec_Taille_doc_partage.couleur_cadre_externe = Disque_window->rec_Taille_doc.couleur_cadre_externe;
  RegWritePrivateProfileString("Config Tool", "iv", interface_sombre ? "Oui" : "Non");
  if (HWND p = Fenetre_de_la_palette()) InvalidateRect(p, nullptr, FALSE);
  toolbar::couleur_de_l_interface = interface_sombre ? 88 : 2;
  Redessiner_les_regles();
}

void Ttool_drawing::activer_la_saisie_typographique() {
  if (col.size() < 2) return;
  if (actif != nullptr) actif->actif = false;
  TOutils* t = col[1].get();
  t->actif = true;
  actif = t;
  suivre_l_etat_du_courant();
  if (HWND p = Fenetre_de_la_palette()) InvalidateRect(p, nullptr, FALSE);
}

void Ttool_drawing::Actu_l_indication_de_mode_Gdi_God(TEtat_Gdi_plus_alias genre) {
  HWND dessin = Disque_window != nullptr ? Disque_window->hwindow : nullptr;
  if (dessin != nullptr) SendMessageA(dessin, WM_MOUSEMOVE, 0, 0);
  trec_pref.bool_radio_affichage_avec_crenelage = genre == TEGPA_Gdi ? -1 : 0;
  trec_pref.bool_radio_affichage_anti_crenelage = genre == TEGPA_plus ? -1 : 0;
  trec_pref.bool_radio_affichage_en_memoire = genre == TEGPA_alias ? -1 : 0;
  RegWritePrivateProfileString("Zizire N°15", "Anti-Crenelage",
                               genre == TEGPA_Gdi ? "Gdi" : genre == TEGPA_plus ? "Plus" : "Alias");
  if (dessin != nullptr) InvalidateRect(dessin, nullptr, FALSE);
}

void Ttool_drawing::Selectionner_l_outil_ligne() {
  if (actif != nullptr && actif->Enum() == outil_ligne) return;
  for (auto& t : col)
    if (t->Enum() == outil_ligne) {
      actif = t.get();  // the tools' flags stay as they are
      suivre_l_etat_du_courant();
      if (HWND p = Fenetre_de_la_palette()) InvalidateRect(p, nullptr, FALSE);
      return;
    }
}

void Ttool_drawing::Positionner_un_point() {
  Selectionner_l_outil_ligne();
  HWND dessin = Disque_window != nullptr ? Disque_window->hwindow : nullptr;
  if (dessin == nullptr) return;
  POINT c{0, 0};
  GetCursorPos(&c);
  ScreenToClient(dessin, &c);
  const LPARAM lp = LPARAM((std::uint32_t(std::uint16_t(c.y)) << 16) | std::uint16_t(c.x));
  // The point symbol records its own step ("Point x = ..."); a second one
  // would make the first Annuler undo nothing.
  tcol_plan* dessin_courant = Disque_window->wmsg.col_dessin;
  // The last step, not the count: a full history drops its oldest step.
  const auto pas = [&]() -> const void* {
    if (dessin_courant == nullptr || !dessin_courant->annuler_liste) return nullptr;
    const Tannuler_list& l = *dessin_courant->annuler_liste;
    return l.count() > 0 ? l.at(l.count() - 1) : nullptr;
  };
  const void* avant = pas();
  SendMessageA(dessin, WM_LBUTTONDOWN, 0, lp);
  SendMessageA(dessin, WM_LBUTTONUP, 0, lp);
  Disque_window->Redraw(pas() == avant ? 1955 : -1);
  const char* cle = "Number of uses of & \"Ampersand\" key";
  RegWritePrivateProfileInt("&", cle, RegGetPrivateProfileInt("&", cle, 0) + 1);
}

void Ttool_drawing::Relecture_dans_regedit_des_symboles() {
  for (std::int32_t i = 0; i < Tsymboles_des_poignees::kNombre; ++i) {
    const std::string cle = Texte_de_la_chaine(Tsymboles_des_poignees::kPremiereCle + i);
    symboles_des_poignees.rang(i) = RegGetPrivateProfileInt("Zizire N°15", cle.c_str(), 1) == 1;
  }
}

void Ttool_drawing::Enregistrer_dans_regedit_symboles() {
  for (std::int32_t i = 0; i < Tsymboles_des_poignees::kNombre; ++i) {
    const std::string cle = Texte_de_la_chaine(Tsymboles_des_poignees::kPremiereCle + i);
    RegWritePrivateProfileInt("Zizire N°15", cle.c_str(), symboles_des_poignees.rang(i) ? 1 : 0);
  }
}
