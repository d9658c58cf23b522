// The selection information dialog.
//
// Sections: the open dialog and its command; construction and set-up; the
// coordinates, the report and the cursor line; commands (units, radius,
// bitmap editor); colours; the name line; mouse, paint and closing.

#include "dialogs/dial_info.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>  // atoi
#include <exception>

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "dialogs/placement_commun.h"    // Basculer_le_placement, Cocher_l_entree_du_menu
#include "dialogs/rapport_de_selection.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/k_derodez.h"        // ::unite_affichage
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/relation.h"         // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/trace_log.h"
#include "foundation/trec_pref.h"        // bool_check_afficher_le_curseur_d_attente
#include "foundation/unity.h"            // grouped numbers, DLL_TcolorRef_to_text_html
#include "foundation/uregedit.h"
#include "foundation/utile.h"            // angle_radian
#include "foundation/wutil.h"            // Hexlongint_24bits
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier
#include "foundation/wutil_draw.h"       // text_out_color_number, text_out_find
#include "foundation/wutil_gradient.h"   // dessin_cyan
#include "framework/associations.h"     // Ouvrir_avec_de_multiple_programme
#include "framework/curseur_d_attente.h"  // Curseur_d_attente
#include "framework/brosses_courantes.h"  // brosse_courante, brosse_seconde_courante
#include "framework/dial_edit_forme.h"   // dial_edit_forme
#include "framework/messages_prives.h"
#include "model/view_mapping.h"           // Quel_est_cette_distance
#include "framework/fenetres_du_shell.h" // Redessiner_les_regles
#include "framework/help_pages.h"        // Aide_context
#include "framework/input_dialog.h"      // TInputDialog
#include "framework/lec_color.h"         // Recherche_couleur_plus_proche
#include "framework/message_box.h"       // MessageBox_printf
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"    // MainWindow_selection_changer, Invalidate_les_panneaux
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"              // elementlist
#include "model/noeuds_chemin.h"
#include "model/outil_accroche.h"        // bouton_gauche_enfonce
#include "model/points.h"
#include "model/tforme_color.h"          // couleur_pinceau_courante
#include "model/tforme_dessin.h"
#include "pictures/drawsym.h"            // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/win/dialogs.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/vcl/sysutils.h"  // FloatToStr
#include "platform/win/resources.h"  // LoadStringA
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"  // the reload after a selection change
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de
#include "view/disque_window_export.h"   // kFormatBmp, Demande_de_nom_d_export
#include "view/ecriture_d_un_export.h"  // Ecrire_l_export
#include "view/information_de_la_selection.h"

namespace {

// The same number serves as the help context in three places: the constructor, the question put to
// `is_aide_context` before toggling, and the click on the help mark.
constexpr std::int32_t kAide = 414;
constexpr UINT kTimer = 66;
constexpr UINT kPeriode = 266;
constexpr const char* kSectionPreference = "Préférence";
constexpr const char* kCleUnite = "Info unité";
constexpr const char* kSectionFenetres = "Zizire N°15";
constexpr std::int32_t kUndoRayon = 4234;      // "Rayon"
constexpr std::int32_t kUndoEpaisseur = 188;   // "Changer l'épaisseur de la ligne ou du contour"
constexpr std::int32_t kUndoCouleur = 1539;    // "Changer une couleur"
constexpr std::int32_t kUndoRelireLImage = 1839;  // "Relire l'image"
constexpr const char* kPasDeValeur = "—";

// Borrowed pointer to the open dialog, null when there is none. `Setupwindow` sets it and
// `Oublier` clears it; the registered callbacks test it at call time instead of holding a dialog
// pointer of their own.
Tdial_edit_forme* dialogue_ouvert = nullptr;

// Null covers two cases, no drawing window and no active layer, so callers need a single test.
TCalque* calque_actif() {
  TServices_de_la_fenetre* w = Disque_window_services();
  return w != nullptr ? w->calque_actif() : nullptr;
}

// The high bit of `GetKeyState` means the key is down; the low bit is only the toggle state and is
// masked off.
bool majuscule() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// A null static, or one whose window does not exist yet or any more, is skipped without a word, so
// callers need not check the dialog's state first.
void texte(Tstatic* s, const std::string& t) {
  if (s != nullptr && s->hwindow != nullptr) s->SetText(t.c_str());
}
void montrer(Tcontrol* c, bool oui) {
  if (c != nullptr && c->hwindow != nullptr) ShowWindow(c->hwindow, oui ? SW_SHOW : SW_HIDE);
}
void montrer_id(HWND d, int id, bool oui) {
  if (HWND h = GetDlgItem(d, id)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
}
// Reads back at most 1024 bytes; whatever lies beyond is dropped. An empty string stands both for
// an empty static and for one without a window.
std::string lire(Tstatic* s) {
  if (s == nullptr || s->hwindow == nullptr) return {};
  char t[1025] = {0};
  GetWindowTextA(s->hwindow, t, sizeof t);
  return t;
}

// The display unit the radio sets in the program.
t_coordonne unite_du_programme(std::int32_t radio) {
  // Millimetres have no case and fall to the default, `TCorrd_Centimetre`. `kRapport_cm` gives
  // `TCorrd_Metre`, the unit `Afficher_cette_position` computes with 2.54 per 1440 twips.
  switch (radio) {
    case kRapport_pouce: return TCorrd_Pouce;
    case kRapport_twips: return TCorrd_Twips;
    case kRapport_cm: return TCorrd_Metre;
    default: return TCorrd_Centimetre;
  }
}

}  // namespace

// ---- the open dialog and its command ------------------------------------------------------

Tdial_edit_forme* Dialogue_information() { return dialogue_ouvert; }

void Afficher_le_dialogue_information() {
  TServices_de_la_fenetre* w = Disque_window_services();
  // A true answer for this help context ends the command here, and the dialog is neither opened
  // nor closed.
  if (w != nullptr && w->is_aide_context(kAide)) return;
  Basculer_le_placement(dialogue_ouvert, kCommande_information);
}

// Describes the dialog once for the whole program. The lambdas capture nothing and consult
// `dialogue_ouvert` when called, so the entry stays valid while dialogs come and go.
void Inscrire_le_dialogue_information() {
  // The report switches are loaded here and not in `Setupwindow`, so reopening the dialog keeps
  // the values held in memory.
  Lire_les_interrupteurs_du_rapport();
  TDialogue_d_attribut d;
  d.commande = kCommande_information;
  d.id_aide = kAide;
  d.rang = 2000 + kCommande_information;
  // Section, key and "Oui" must match what `Setupwindow` writes on opening and `WMSYSCOMMAND`
  // replaces with "Non" on closing.
  d.section = kSectionFenetres;
  d.cle = "information";
  d.valeur_ouverte = "Oui";
  d.basculer = [](TDisque_window&) { Afficher_le_dialogue_information(); };
  d.recharger = [] {
    if (dialogue_ouvert != nullptr) dialogue_ouvert->Selection_changer();
  };
  d.ouvert = [] { return dialogue_ouvert != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}

// ---- construction and set-up ----------------------------------------------------------------

Tdial_edit_forme::Tdial_edit_forme(TWinbase* owner) : TReplace_Dialogue(owner, "DIALOG_edit_forme", kAide) {
  TGroupebox::Create_Rect(this, 7, 73);
  posx = new Tstatic_info_global(this, 1001, 6076);
  posy = new Tstatic_info_global(this, 1002, 6076);
  posw = new Tstatic_info_global(this, 1003, 6077);
  posh = new Tstatic_info_global(this, 1004, 6077);
  largeur = new Tstatic_info_global(this, 1005, 6078);
  hauteur = new Tstatic_info_global(this, 1006, 6078);
  // The order of the four radios is part of the saved preference: id minus 100 is stored, so 0 is
  // millimetres, 1 inches, 2 twips and 3 centimetres.
  ce_check_mm = new Tradiobutton(this, 100, 6079);
  ce_check_pouce = new Tradiobutton(this, 101, 6079);
  ce_check_twips = new Tradiobutton(this, 102, 6079);
  ce_check_centimetre = new Tradiobutton(this, 103, 6079);
  TGroupebox::Create_Rect(this, 801, 80);
  for (int id : {500, 501, 502}) new Tstatic(this, id, 6080);
  // Three statics per row for red, green and blue: 110-112 for the fill, 120-122 for the second
  // brush, 130-132 for the outline. `Appliquer_le_rapport` fills and shows each row as a unit.
  couleur_fond = {new Tstatic(this, 110, 6080), new Tstatic(this, 111, 6080), new Tstatic(this, 112, 6080)};
  couleur_degra = {new Tstatic(this, 120, 6080), new Tstatic(this, 121, 6080), new Tstatic(this, 122, 6080)};
  couleur_encre = {new Tstatic(this, 130, 6080), new Tstatic(this, 131, 6080), new Tstatic(this, 132, 6080)};
  epaisseur = new Tstatic_info_global(this, 155, 6081);
  epaisseur_went = new Tstatic_info_global(this, 156, 6081);
  epaisseur_second = new Tstatic_info_global(this, 157, 6081);
  // The ids matter to `Tcolor_info_button`, which tests them: 150 is the outline colour, 151 the
  // fill and 158 the second brush.
  color1 = new Tcolor_info_button(this, 150, 6080);
  color2 = new Tcolor_info_button(this, 151, 6080);
  color3 = new Tcolor_info_button(this, 158, 6080);
  edit_diametre = new TNumEdit_plus_moins(this, 900, 5, 1, 10000, 0);
  edit_diametre->Enable_Previent_ton_Parent(true);
  // Button 902 applies the value standing in edit 900, through the same handler as a change in the
  // edit itself.
  btn_diametre_set = new Tbutton(this, 902, 0);
  indication = new Tstatic(this, 901, 0);
  groupe_info = new Tstatic_infomation(this, 2000, 6081);
  global_info = new Tstatic_info_global(this, 2001, 6081);
  for (int id = 1; id <= 6; ++id) new Tstatic(this, id, 0);
}

Tdial_edit_forme::~Tdial_edit_forme() { Oublier(); }

// Withdraws this dialog from the shared records. The closing handlers and the destructor all call
// it, so it must bear repetition: each record is cleared only if it still names this dialog, and
// another dialog's registration is left alone.
void Tdial_edit_forme::Oublier() {
  if (dial_edit_forme.dialogue == this) dial_edit_forme = {};
  if (dialogue_ouvert != this) return;
  dialogue_ouvert = nullptr;
  // Emptying the structure drops the three callbacks set in `Setupwindow`.
  information_de_la_selection = {};
}

void Tdial_edit_forme::Setupwindow() {
  // The base set-up comes first because everything below works on child windows through `hwindow`
  // and `GetDlgItem`.
  TReplace_Dialogue::Setupwindow();
  // Set before the callbacks are installed, since they do nothing while this pointer is null.
  dialogue_ouvert = this;
  // Makes the name line the place where `Tcolor_info_button::WMMousemove` writes the name of the
  // colour under the mouse.
  dial_edit_forme = {this, groupe_info};
  RegWritePrivateProfileString(kSectionFenetres, "information", "Oui");
  information_de_la_selection.affiche_coordonne = [] {
    if (dialogue_ouvert != nullptr) dialogue_ouvert->Affiche_coordonne();
  };
  information_de_la_selection.afficher_cette_position = [](TestNode* n, TPoint p, std::int32_t r, std::int32_t a) {
    if (dialogue_ouvert != nullptr) dialogue_ouvert->Afficher_cette_position(n, p, r, a);
  };
  // During a drag the four position fields show the start and current points, and the size fields
  // their signed difference: from x = 100 to x = 40 the width handed on is -60.
  information_de_la_selection.afficher_le_glisser = [](TPoint depart, TPoint actuel) {
    Tdial_edit_forme* d = dialogue_ouvert;
    if (d == nullptr) return;
    auto distance = [](std::int32_t v) { return Quel_est_cette_distance(double(v), false, 2); };
    texte(d->posx, distance(depart.x));
    texte(d->posy, distance(depart.y));
    texte(d->posw, distance(actuel.x));
    texte(d->posh, distance(actuel.y));
    texte(d->largeur, distance(actuel.x - depart.x));
    texte(d->hauteur, distance(actuel.y - depart.y));
  };
  char valeur[16] = {0};
  RegGetPrivateProfileString(kSectionPreference, kCleUnite, "0", valeur, sizeof valeur);
  std::int32_t n = std::atoi(valeur);
  // A missing preference reads as "0", text that is no number gives 0 through `atoi`, and anything
  // outside 0..3 is brought back to 0, so a radio is always checked. A stored "2" checks radio
  // 102, twips.
  if (n < 0 || n > 3) n = 0;
  for (int id = 100; id <= 103; ++id) Cocher_la_case(this, id, id == 100 + n);
  handle_window_editer_bitmap = GetDlgItem(hwindow, 3000);
  montrer_id(hwindow, 3000, false);
  montrer_id(hwindow, 3001, false);
  texte(global_info, "");
  texte(groupe_info, "");
  Affiche_couleur();
  unite_affichage = 100 + n;
  // Runs `Unite_choisie` at once, as if the radio had been clicked, so the program's unit follows
  // the saved one unless Shift is down. It comes before `initialisation_effectuer` is set, which
  // keeps this call from writing the preference back.
  SendMessageA(hwindow, WM_COMMAND, WPARAM(unite_affichage), 0);
  Set_Timer(kTimer, kPeriode);
  // From here on `Unite_choisie` saves the unit and `Affiche_couleur` composes reports; both test
  // this flag.
  initialisation_effectuer = true;
  // The name line, the report and the nine value statics are classes of
  // their own, which the dialog's set-up leaves to the plain static: they
  // paint through their own Sous_Paint (the report one line per "\r\n",
  // the name line shaded) and the name line receives its click.
  for (Tcontrol* c : {static_cast<Tcontrol*>(groupe_info), static_cast<Tcontrol*>(global_info),
                      static_cast<Tcontrol*>(posx), static_cast<Tcontrol*>(posy), static_cast<Tcontrol*>(posh),
                      static_cast<Tcontrol*>(posw), static_cast<Tcontrol*>(largeur), static_cast<Tcontrol*>(hauteur),
                      static_cast<Tcontrol*>(epaisseur), static_cast<Tcontrol*>(epaisseur_went),
                      static_cast<Tcontrol*>(epaisseur_second)})
    Installer_la_procedure_d_information(c);
  // Fills in the report now that the flag is set and the statics have their own painting
  // procedure.
  Affiche_couleur();
}

// Returns an empty string when the resource does not exist. The buffer takes 99 characters and the
// terminator; a longer text is cut.
std::string Tdial_edit_forme::Get_string(std::int32_t id) {
  char t[101] = {0};
  if (LoadStringA(nullptr, UINT(id), t, 100) <= 0) return {};
  return t;
}

// ---- coordinates, report, cursor line ---------------------------------------------------------

void Tdial_edit_forme::Affiche_coordonne() {
  static bool en_echec = false;  // said once, until it works again
  try {
    // The name line is emptied and hidden before the tests below, so that it does not keep an old
    // name when there is no drawing. `Appliquer_le_rapport` shows it again when a report carries
    // one.
    texte(groupe_info, "");
    montrer(groupe_info, false);
    // The radios are the reference for the dialog's unit: the member is read from them again on
    // each call, with centimetres when none of the first three is checked.
    unite_affichage = Case_cochee(this, 100)   ? kRapport_mm
                      : Case_cochee(this, 101) ? kRapport_pouce
                      : Case_cochee(this, 102) ? kRapport_twips
                                               : kRapport_cm;
    TServices_de_la_fenetre* w = Disque_window_services();
    if (w == nullptr || w->wmsg.col_dessin == nullptr || calque_actif() == nullptr) return;
    tcol_plan* d = w->wmsg.col_dessin;
    // The selection frame is read after this call, and a null frame is shown as four zeros.
    d->cherche_le_cadre();
    const TRect r = d->rect_select != nullptr ? d->rect_select->rect : TRect{0, 0, 0, 0};
    texte(posx, Valeur_de_coordonnee(r.left, unite_affichage));
    texte(posy, Valeur_de_coordonnee(r.top, unite_affichage));
    // `posw` and `posh` hold the right and bottom edges, not a size. With left = 1440 and right =
    // 2880, `posw` shows 2880 and `largeur` shows 1440, both converted to the unit.
    texte(posw, Valeur_de_coordonnee(r.right, unite_affichage));
    texte(posh, Valeur_de_coordonnee(r.bottom, unite_affichage));
    texte(largeur, Valeur_de_coordonnee(r.right - r.left, unite_affichage));
    texte(hauteur, Valeur_de_coordonnee(r.bottom - r.top, unite_affichage));
    // A complete pass re-arms the message, so a later failure is reported again.
    en_echec = false;
  } catch (...) {
    // The statics keep their last values; the next move writes them again.
    if (!en_echec) Signaler_l_echec("Affichage des coordonnées de la sélection");
    en_echec = true;
  }
}

// Composing and showing are separate: `Composer_le_rapport` returns a value built from the layer,
// the unit and the switches, and `Appliquer_le_rapport` alone touches the controls.
void Tdial_edit_forme::Affiche_couleur() {
  if (!initialisation_effectuer || hwindow == nullptr) return;
  TCalque* calque = calque_actif();
  if (calque == nullptr) return;
  const Trapport_de_selection r = Composer_le_rapport(calque, unite_affichage, interrupteurs_du_rapport);
  Appliquer_le_rapport(r);
}

// Optional fields have three outcomes here: absent leaves the control as it is, while a value
// writes it, shows it or hides it. A report that was not composed changes nothing, not even
// `forme_selec`.
void Tdial_edit_forme::Appliquer_le_rapport(const Trapport_de_selection& r) {
  if (!r.compose) return;
  // `WMtimer` compares this pointer with the layer's first selection to know whether the report on
  // screen still describes the selected element.
  forme_selec = r.forme_selec;
  // "Relire" follows the flag left by `Editer_avec_un_imageur`, so it stays visible through the
  // reports that come while the picture is being edited.
  montrer_id(hwindow, 3001, bool_activer_show_relire);
  montrer_id(hwindow, 3000, r.bouton_imageur);
  if (r.groupe_info) {
    texte(groupe_info, *r.groupe_info);
    montrer(groupe_info, true);
  }
  if (r.montrer_edition) {
    montrer(indication, *r.montrer_edition);
    montrer(edit_diametre, *r.montrer_edition);
    montrer(btn_diametre_set, *r.montrer_edition);
    // "Relire" stays with a bitmap, whose image may be out at the editor;
    // only a selection that names no element takes it away.
    if (!*r.montrer_edition && r.forme_selec == nullptr) montrer_id(hwindow, 3001, false);
  }
  // The label is rewritten only when it differs, which spares a repaint at each report.
  if (r.libelle_edition && lire(indication) != *r.libelle_edition) texte(indication, *r.libelle_edition);
  // The radius is in tenths of a millimetre, the unit `WMnum_edit_change` converts back from: 125
  // means 12.5 mm.
  if (r.rayon_dixiemes) edit_diametre->Set_num_value(*r.rayon_dixiemes, false, 0);
  // Without `toucher` the static is left alone. With it, a value is written and shown, while a
  // missing value hides the static and leaves its old text inside.
  const auto largeur_de = [](Tstatic* s, bool toucher, const std::optional<std::int32_t>& v) {
    if (!toucher) return;
    if (v) texte(s, std::to_string(*v));
    montrer(s, v.has_value());
  };
  largeur_de(epaisseur_went, r.toucher_went, r.epaisseur_went);
  largeur_de(epaisseur_second, r.toucher_second, r.epaisseur_second);
  // This case returns before the line that normally sets the visibility of `epaisseur`, so the
  // static has to be hidden here.
  if (r.toucher_epaisseur && !r.lignes_appliquees) montrer(epaisseur, false);
  // The report's static draws a line once a return ends it: the cursor
  // line gets its own, as the timer writes it, or a layer whose single
  // element stays selected (which the timer leaves alone) never shows it.
  const std::string cursor = String_les_coordinates() + "\r\n";
  if (!r.lignes_appliquees) {
    // A composite element: the colour rows stay as they were.
    texte(global_info, r.texte + cursor);
    return;
  }
  // The selected element's colours become the current ones, so that the
  // colour buttons show them.
  if (r.contour.couleur_connue) couleur_pinceau_courante = r.contour.couleur;
  // The two brushes are shared by the program, so selecting an element also changes the current
  // fill and second colours. An unknown colour leaves them as they were.
  if (r.fond.couleur_connue) brosse_courante.lbColor = r.fond.couleur;
  if (r.degrade.couleur_connue) brosse_seconde_courante.lbColor = r.degrade.couleur;
  // An unknown colour keeps the old figures; showing the row is decided separately by `montree`. A
  // `COLORREF` holds red in its low byte, so 0x00FF8000 is written as 0, 128, 255.
  const auto rangee = [](const T_rec_edit_num_color& c, const Tligne_de_couleur& l) {
    if (l.couleur_connue) {
      texte(c.rouge, std::to_string(GetRValue(l.couleur)));
      texte(c.vert, std::to_string(GetGValue(l.couleur)));
      texte(c.bleu, std::to_string(GetBValue(l.couleur)));
    }
    for (Tstatic* s : {c.rouge, c.vert, c.bleu}) montrer(s, l.montree);
  };
  if (r.toucher_epaisseur && r.epaisseur) texte(epaisseur, std::to_string(*r.epaisseur));
  montrer(epaisseur, r.contour.montree);
  montrer(color1, r.contour.montree);
  montrer(color2, r.fond.montree);
  montrer(color3, r.degrade.montree);
  // The colour buttons draw from the current colours changed above, and nothing else would tell
  // them to repaint.
  for (Tcontrol* c : {static_cast<Tcontrol*>(color1), static_cast<Tcontrol*>(color2), static_cast<Tcontrol*>(color3)})
    if (c->hwindow != nullptr) InvalidateRect(c->hwindow, nullptr, FALSE);
  EnableWindow(GetDlgItem(hwindow, 500), r.contour.montree);
  EnableWindow(GetDlgItem(hwindow, 501), r.fond.montree);
  EnableWindow(GetDlgItem(hwindow, 502), r.degrade.montree);
  // The frame around the colour rows disappears only when all three rows are hidden.
  montrer_id(hwindow, 801, r.contour.montree || r.fond.montree || r.degrade.montree);
  texte(global_info, r.texte + "\r\n" + cursor);
  rangee(couleur_encre, r.contour);
  rangee(couleur_fond, r.fond);
  rangee(couleur_degra, r.degrade);
}

void Tdial_edit_forme::Selection_changer() {
  try {
    // Must precede `Affiche_couleur`: it reads the radios into `unite_affichage`, which the report
    // is then composed with.
    Affiche_coordonne();
    Affiche_couleur();
    for (Tcontrol* c : {static_cast<Tcontrol*>(color1), static_cast<Tcontrol*>(color2), static_cast<Tcontrol*>(color3)})
      if (c != nullptr && c->hwindow != nullptr) InvalidateRect(c->hwindow, nullptr, FALSE);
    Affiche_coordonne();
  } catch (...) {
    Erreur("N°29 Dial information en erreur ligne 2219");
  }
}

// The message and the registered `recharger` callback lead to the same function, so both refresh
// the dialog alike.
void Tdial_edit_forme::wmselection_changer(TMessage&) { Selection_changer(); }

// Builds the line for the mouse position in screen pixels, with the colour under it. The form
// depends on the report static: if it already holds text, the line starts with "§", the mark from
// which `WMtimer` cuts and rewrites it.
std::string Tdial_edit_forme::String_les_coordinates() {
  POINT p{0, 0};
  GetCursorPos(&p);
  const std::string x = Convertir_ce_numerique_en_string_separer_par_des_points(p.x, true);
  const std::string y = Convertir_ce_numerique_en_string_separer_par_des_points(p.y, true);
  std::string t = !lire(global_info).empty() ? "§ x=" + x + " y=" + y : "Coordonnées :  x = " + x + " y = " + y + " Pixel";
  HDC ecran = GetDC(nullptr);
  const COLORREF c = ecran != nullptr ? GetPixel(ecran, p.x, p.y) : 0;
  if (ecran != nullptr) ReleaseDC(nullptr, ecran);
  // `GetPixel` gives `CLR_INVALID` for a point it cannot read, and the line then ends after the
  // coordinates.
  if (c != CLR_INVALID) t += " #" + Hexlongint_24bits(c) + " " + Recherche_couleur_plus_proche(c);
  return t;
}

void Tdial_edit_forme::WMtimer(TMessage& msg) {
  // Ticks of other timers are ignored.
  if (msg.WParam != kTimer) return;
  static bool en_echec = false;  // said once, until it works again
  try {
    TCalque* c = calque_actif();
    // Freezes the display when the layer holds a single element, it is selected and the report
    // already describes it. The text then stops changing until the selection does.
    const bool fige = c != nullptr && c->count() == 1 && c->first_selection() == forme_selec && forme_selec != nullptr;
    if (!fige) {
      Affiche_coordonne();
      std::string t = lire(global_info);
      // Only the cursor line is replaced: "Cercle\r\n§ x=10 y=20" is cut to "Cercle\r\n" before
      // the new line is added. Without the mark the whole text is kept and the line goes after it.
      const std::size_t k = t.find("§");
      if (k != std::string::npos) t.erase(k);
      texte(global_info, t + String_les_coordinates() + "\r\n");
    }
    if (forme_selec != nullptr && c != nullptr && c->first_selection() == forme_selec &&
        dynamic_cast<Tforme_TBitMap*>(forme_selec) == nullptr) {
      montrer(indication, true);
      // The edit shows the thickness only for elements that are neither circle nor diameter. It is
      // not refreshed while it has the focus, or the tick would overwrite the digits being typed.
      if (!forme_selec->is_un_cercle() && !forme_selec->is_un_diametre() && GetFocus() != edit_diametre->hwindow)
        edit_diametre->Set_num_value(forme_selec->epaisseur, false, 0);
    } else {
      // Reached with no selection, with a bitmap, or when the selection is no longer the element
      // of the last report.
      montrer(indication, false);
    }
    en_echec = false;
  } catch (...) {
    // The next tick tries again.
    if (!en_echec) Signaler_l_echec("Mise à jour des informations de la sélection");
    en_echec = true;
  }
}

// Describes one point of a path. The position comes from `p`, in twips; the node supplies only its
// name, and a null node leaves the report untouched.
void Tdial_edit_forme::Afficher_cette_position(TestNode* noeud, TPoint p, std::int32_t regles,
                                               std::int32_t associations) {
  if (noeud == nullptr) return;
  char b[64];
  std::string t = "Coordonner de ce point\r\n";
  // The global unit is meant here, not the member of the same name that hides it. A unit chosen
  // with Shift for the dialog alone therefore has no effect on this text.
  switch (::unite_affichage) {
    case TCorrd_Pouce:
    case TCorrd_Metre: {
      const bool pouce = ::unite_affichage == TCorrd_Pouce;
      const auto ligne = [&](const char* nom, std::int32_t v) {
        // There are 1440 twips in an inch and 2.54 cm in an inch: 720 twips give 0.500 in the
        // first case and 1.270 in the second.
        const double u = pouce ? v / 1440.0 : v / 1440.0 * 2.54;
        std::snprintf(b, sizeof b, "%.3f", u);
        return std::string(nom) + b + " " + (pouce ? "Pouce" : "Mètre") + " " + std::to_string(v) + " Twips\r\n";
      };
      t += ligne("x : ", p.x) + ligne("y : ", p.y);
      break;
    }
    case TCorrd_Twips:
      t += "x : " + std::to_string(p.x) + "  y : " + std::to_string(p.y) + " Twips\r\n";
      break;
    default: {
      const auto mm = [](std::int32_t v) {
        // The conversion yields tenths of a millimetre; times 100 and divided by 1000 makes
        // millimetres with at most three decimals. 1440 twips come to about 254 tenths, so about
        // 25.4 mm.
        return double(pas_round(log_pouce_to_10mm_real(v) * 100.0 + 0.5)) / 1000.0;
      };
      t += "x:" + FloatToStr(mm(p.x)) + " mm soit " + std::to_string(p.x) + " Twips\r\n";
      t += "y:" + FloatToStr(mm(p.y)) + " mm soit " + std::to_string(p.y) + " Twips\r\n";
      break;
    }
  }
  // Rules and associations are listed only for a point that has a name. A count of zero rules is
  // left out, whereas zero associations is written "0 Association"; a count of one is spelled
  // "une" in both.
  if (noeud->relational_name[0] != 0) {
    t += std::string("Nom de ce point:") + noeud->relational_name;
    if (regles > 0) t += "\r\n" + (regles == 1 ? std::string("une") : std::to_string(regles)) + " Règle" + (regles > 1 ? "s" : "");
    t += "\r\n" + (associations <= 0 ? std::string("0") : associations == 1 ? std::string("une") : std::to_string(associations)) +
         " Association" + (associations > 1 ? "s" : "");
  }
  // Replaces the whole report, cursor line included. The next tick that is not frozen finds no "§"
  // and adds the cursor line after this text.
  texte(global_info, t);
}

// ---- commands ---------------------------------------------------------------------------------

void Tdial_edit_forme::Unite_choisie(std::int32_t id) {
  // The radio's id itself is kept as the dialog's unit.
  unite_affichage = id;
  // The radios are set by hand because `Setupwindow` also comes here without a click. This has to
  // precede `Affiche_coordonne`, which takes the unit from them.
  for (int r = 100; r <= 103; ++r) Cocher_la_case(this, r, r == id);
  Affiche_coordonne();
  // Stored as 0..3, the form `Setupwindow` reads. This happens before the Shift test, so a unit
  // chosen for the dialog alone is remembered too.
  if (initialisation_effectuer) RegWritePrivateProfileInt(kSectionPreference, kCleUnite, id - 100);
  // With Shift the dialog keeps its own unit and the program's stays.
  if (majuscule()) return;
  ::unite_affichage = unite_du_programme(id);
  Redessiner_les_regles();
  Affiche_coordonne();
  // The report was composed in the previous unit, so it is built again.
  Affiche_couleur();
}

void Tdial_edit_forme::WMCOMMAND(TMessage& msg) {
  TReplace_Dialogue::WMCOMMAND(msg);
  // The base class may have closed the window while handling the command; nothing below may then
  // use it.
  if (hwindow == nullptr) return;
  const int id = LOWORD(msg.WParam);
  switch (id) {
    case 100:
    case 101:
    case 102:
    case 103: Unite_choisie(id); break;
    case 902:
      // The 900 passes for the edit's own id, which `WMnum_edit_change` requires before it applies
      // anything.
      SendMessageA(hwindow, WMP_NUM_EDIT_CHANGE, 900, 0);
      MainWindow_selection_changer();
      break;
    case 3000: Editer_avec_un_imageur(); break;
    case 3001: Relire_le_bitmap(); break;
    default: break;
  }
}

void Tdial_edit_forme::WMnum_edit_change(TMessage& msg) {
  // Changes are also dropped while `bouton_gauche_enfonce` is set, so the edit does not alter an
  // element during a mouse operation.
  if (msg.WParam != 900 || bouton_gauche_enfonce) return;
  TServices_de_la_fenetre* w = Disque_window_services();
  TCalque* c = calque_actif();
  // Elements that are not a `Tforme_dessin`, or an empty selection, give null here and the value
  // is ignored.
  auto* d = c != nullptr ? dynamic_cast<Tforme_dessin*>(c->first_selection()) : nullptr;
  if (w == nullptr || d == nullptr) return;
  const std::int32_t v = edit_diametre->Get_num_value();
  // The edit's bounds hold for typed values too: 0 or a value past 10000
  // changes nothing.
  if (v < edit_diametre->MinValue || v > edit_diametre->MaxValue) {
    MessageBeep(0);
    return;
  }
  std::int32_t etiquette = kUndoEpaisseur;
  // Node 1 holds the radius vector, hence the test for at least two nodes before it is read.
  // Shapes that fail it take the value as a thickness.
  if ((d->is_un_cercle() || d->is_un_disque()) && d->elements->count() >= 2) {
    // The radius vector keeps its direction from the path's start.
    TestNode* n = d->elements->noeud(1);
    const double a = angle_radian(0, 0, n->x, n->y);
    // The typed value is in tenths of a millimetre: 254 is 25.4 mm, or 1440 twips. A vector (300,
    // 400) then becomes (864, 1152), same direction but with length 1440.
    const double r = _10mm_to_log_pouce(v);
    n->x = std::int32_t(pas_round(r * std::cos(a)));
    n->y = -std::int32_t(pas_round(r * std::sin(a)));
    d->calcul();
    etiquette = kUndoRayon;
  } else {
    // Both thickness fields receive the value, and `calcul` runs afterwards so that it works from
    // the new figures.
    d->epaisseur = v;
    d->epaisseur_went = v;
    d->calcul();
  }
  // The label names the undo step: "Rayon" for a circle or disc, the line thickness otherwise.
  w->Redraw(etiquette);
  MainWindow_selection_changer();
}

// Writes the selected picture to a BMP file, opens it in a program, and arms the "Relire" button
// that brings the edited file back.
void Tdial_edit_forme::Editer_avec_un_imageur() {
  TServices_de_la_fenetre* w = Disque_window_services();
  TCalque* c = calque_actif();
  if (w == nullptr || c == nullptr) return;
  std::string nom;
  if (!Demande_de_nom_d_export(*w, kFormatBmp, nom)) return;
  // The element is looked up after the name dialog, so it is the one selected at that moment; if
  // it is not a bitmap, nothing is written.
  auto* b = dynamic_cast<Tforme_TBitMap*>(c->first_selection());
  if (b == nullptr) return;
  {
    // The inner block ends the wait cursor as soon as the file is written, before the other
    // program is started.
    const Curseur_d_attente attente(trec_pref.bool_check_afficher_le_curseur_d_attente != 0);
    if (!Ecrire_l_export(hwindow, nom, [&](const std::string& t) { b->BitMap->SaveToFile(t); })) return;
  }
  Trace_log("Exporter", nom);
  TServices_de_la_fenetre::Enregistrer_ce_chemin(kFormatBmp.cle, nom);
  // `Relire_le_bitmap` loads from this path, so it is set before the editor is launched.
  pc_open_this_bmp = nom;
  if (Ouvrir_avec_de_multiple_programme(hwindow, ".bmp", nom, b->BitMap->Width(), b->BitMap->Height())) {
    montrer_id(hwindow, 3001, true);
    // Showing the button is not enough: the next report would hide it again if this flag were not
    // set.
    bool_activer_show_relire = true;
  }
}

void Tdial_edit_forme::Relire_le_bitmap() {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  TServices_de_la_fenetre* w = Disque_window_services();
  TCalque* c = calque_actif();
  if (w != nullptr) w->Redraw(-1);
  // Stays false when no bitmap is selected or the load throws. The `Redraw` further down then gets
  // -1 in place of an undo label.
  bool relue = false;
  if (auto* b = c != nullptr ? dynamic_cast<Tforme_TBitMap*>(c->first_selection()) : nullptr) {
    try {
      b->BitMap->LoadFromFile(pc_open_this_bmp);
      relue = true;
    } catch (...) {
      // The image the editor left cannot be read: the element keeps its own.
      Signaler_l_echec("Relecture de l'image « " + pc_open_this_bmp + " »");
    }
  }
  // The image read back is a change of the drawing like any other: one
  // undo step, so that an undo then a redo does not lose it.
  if (w != nullptr) w->Redraw(relue ? kUndoRelireLImage : -1);
  MainWindow_selection_changer();
  // Cleared on failure as well: "Relire" works once per export, and the picture must be sent to
  // the editor again to bring the button back.
  bool_activer_show_relire = false;
  montrer_id(hwindow, 3001, false);
  SetCursor(avant);
}

// ---- colours ----------------------------------------------------------------------------------

COLORREF Tcolor_info_button::get_color() {
  // The base class is asked for the other two buttons only; 158 shows the second brush.
  if (identifiant == 158) return brosse_seconde_courante.lbColor;
  return Tcolor_dessin_button::get_color();
}

// Uses mouse capture to notice the pointer leaving. The first move inside takes the capture, so
// moves outside still arrive here, and the first of those gives it back.
void Tcolor_info_button::WMMousemove(TMessage& msg) {
  SetCursor(Get_Cursor());
  // The casts keep the sign, since captured moves can lie left of or above the button: 0xFFFB must
  // read as -5, not 65531.
  const std::int16_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  RECT r{};
  GetClientRect(hwindow, &r);
  const bool dedans = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  if (dedans && !capturer) {
    SetCapture(hwindow);
    capturer = true;
  } else if (!dedans && capturer) {
    ReleaseCapture();
    capturer = false;
    if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
  }
  HDC dc = GetDC(hwindow);
  const COLORREF c = dc != nullptr ? GetPixel(dc, x, y) : CLR_INVALID;
  if (dc != nullptr) ReleaseDC(hwindow, dc);
  // The target is the dialog's name line, and null once `Oublier` has run. The text describes the
  // pixel under the mouse, while the status line below receives the button's own colour.
  if (c != CLR_INVALID && dial_edit_forme.nom_de_la_couleur != nullptr) {
    char html[32] = {0};
    DLL_TcolorRef_to_text_html(c, html, false, true);
    const std::string nom = Recherche_couleur_plus_proche(c);
    const std::string t = nom.empty() ? std::string(html) : nom + " " + html;
    dial_edit_forme.nom_de_la_couleur->SetText(t.c_str());
  }
  Unit_status::Show_this_color_instead(get_color());
}

void Tcolor_info_button::WMLBUTTONUP(TMessage& msg) {
  // The second brush's button only displays its colour: clicks end here and never reach the base
  // class.
  if (identifiant == 158) return;
  // The capture is given back before the base class handles the click, or mouse input would go on
  // being sent to this button. The next move inside takes it again.
  if (capturer) {
    ReleaseCapture();
    capturer = false;
  }
  Tcolor_dessin_button::WMLBUTTONUP(msg);
}

void Tcolor_info_button::WMRBUTTONUP(TMessage& msg) {
  if (identifiant == 158) return;
  if (capturer) {
    ReleaseCapture();
    capturer = false;
  }
  Tcolor_dessin_button::WMRBUTTONUP(msg);
}

// Receives the colour picked for this button. It updates the current colour first, then tells the
// drawing window, with 1 for the pen and 2 for the fill.
void Tcolor_info_button::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF c = COLORREF(msg.LParam);
  HWND dessin = Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr;
  if (identifiant == 150) {
    couleur_pinceau_courante = c;
    if (dessin != nullptr) SendMessageA(dessin, WMP_SET_COULEUR, 1, LPARAM(c));
  } else if (identifiant == 151) {
    brosse_courante.lbColor = c;
    if (dessin != nullptr) SendMessageA(dessin, WMP_SET_COULEUR, 2, LPARAM(c));
  }
  Tcolor_dessin_button::WMSet_Painture_Control(msg);
  // Posted, not sent, so the picker closes after this handler has returned and not in the middle
  // of it.
  if (my_color_picker != nullptr && my_color_picker->hwindow != nullptr)
    PostMessageA(my_color_picker->hwindow, WM_CLOSE, 0, 0);
}

// Gives the selected element the colour chosen on a button. `WParam` holds the button's window
// handle and `LParam` the colour; the handle decides which part of the element changes.
void Tdial_edit_forme::WMSet_Painture_Control(TMessage& msg) {
  TCalque* c = calque_actif();
  TForme* e = c != nullptr ? c->first_selection() : nullptr;
  TServices_de_la_fenetre* w = Disque_window_services();
  if (e == nullptr || w == nullptr) return;
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  const COLORREF couleur = COLORREF(msg.LParam);
  if (color1 != nullptr && bouton == color1->hwindow) {
    e->Set_couleur_pinceau(couleur);
    couleur_pinceau_courante = couleur;
  } else if (color2 != nullptr && bouton == color2->hwindow) {
    e->brush1.lbColor = couleur;
    brosse_courante.lbColor = couleur;
  } else if (color3 != nullptr && bouton == color3->hwindow) {
    e->brush2.lbColor = couleur;
    brosse_seconde_courante.lbColor = couleur;
  } else {
    // An unknown sender changes nothing, and so must not reach the `Redraw` that records an undo
    // step.
    return;
  }
  w->Redraw(kUndoCouleur);
  MainWindow_selection_changer();
}

// ---- the name line ----------------------------------------------------------------------------

void Tstatic_infomation::SetText(const char* t) {
  if (hwindow == nullptr || t == nullptr) return;
  char actuel[1025] = {0};
  GetWindowTextA(hwindow, actuel, sizeof actuel);
  // Rewriting the same text would make the line flicker, as the timer and the mouse moves come
  // here often.
  if (std::string(actuel) == t) return;
  SetWindowTextA(hwindow, t);
  // The extra repaint with erasure is left out for an empty text and for one containing "?".
  if (t[0] != 0 && std::string(t).find('?') == std::string::npos) InvalidateRect(hwindow, nullptr, TRUE);
}

void Tstatic_infomation::Sous_Paint(HDC dc) {
  try {
    RECT r{};
    GetClientRect(hwindow, &r);
    char t[1025] = {0};
    GetWindowTextA(hwindow, t, sizeof t);
    std::string s = t;
    // The shading depends on the window's own text, tested before a selected bitmap replaces the
    // string to be drawn.
    if (!s.empty()) dessin_cyan(dc, r, 1.0);
    TCalque* c = calque_actif();
    if (c != nullptr && c->col_select != nullptr && c->col_select->Count() == 1)
      if (auto* b = dynamic_cast<Tforme_TBitMap*>(c->first_selection())) {
        // With one bitmap selected the line is built from the element and the window text is
        // ignored, for example: Pixelisée Exif #12 "photo.jpg".
        s = "Pixelisée ";
        if (b->propriete_exif != nullptr && b->propriete_exif->Count() > 0)
          s += "Exif #" + std::to_string(b->propriete_exif->Count());
        s += std::string(" \"") + b->name + "\"";
      }
    SetBkMode(dc, TRANSPARENT);
    HFONT f = CreateFontA(24, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Calibri");
    HGDIOBJ ancienne = SelectObject(dc, f);
    SIZE taille{};
    GetTextExtentPoint32A(dc, s.c_str(), std::int32_t(s.size()), &taille);
    // A text wider than the line is drawn again from scratch at height 16 and clipped to the
    // rectangle.
    if (taille.cx > r.right - r.left) {
      // A font must not be deleted while it is selected in the device context, so the previous one
      // is put back first. The same order closes the function.
      SelectObject(dc, ancienne);
      DeleteObject(f);
      f = CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Calibri");
      ancienne = SelectObject(dc, f);
      ExtTextOutA(dc, r.left + 6, r.top + 2, ETO_CLIPPED, &r, s.c_str(), UINT(s.size()), nullptr);
      // The whole line is drawn first; the calls that follow draw the matching pieces over it in
      // colour, so they must use the same origin.
      text_out_find(dc, r.left + 6, r.top + 2, s, "Exif", RGB(255, 0, 0));
      text_out_find(dc, r.left + 6, r.top + 2, s, ".", RGB(255, 0, 0));
      for (const char* m : {"jpg", "jpeg", "JPG", "JPEG"}) text_out_find(dc, r.left + 6, r.top + 2, s, m, RGB(0, 160, 0));
    } else {
      // A leading "?" is a mark and is not drawn.
      if (!s.empty() && s[0] == '?') s.erase(0, 1);
      TextOutA(dc, 6, 2, s.c_str(), std::int32_t(s.size()));
      text_out_find(dc, 6, 2, s, "Exif", RGB(255, 0, 0));
      for (const char* m : {"jpg", "jpeg", "JPG", "JPEG", "Cm", "mm"}) text_out_find(dc, 6, 2, s, m, RGB(0, 160, 0));
      for (const char* m : {"\"", "/", "°"}) text_out_find(dc, 6, 2, s, m, RGB(255, 0, 0));
      text_out_find(dc, 6, 2, s, "=", RGB(0, 0, 255));
      text_out_color_number(dc, 6, 2, s, RGB(255, 0, 0));
    }
    SelectObject(dc, ancienne);
    DeleteObject(f);
  } catch (...) {
    // A line that cannot be painted stays as it was.
    Signaler_l_echec("Dessin de la ligne d'information");
  }
}

void Tstatic_infomation::WMLBUTTONDOWN(TMessage&) {
  TCalque* c = calque_actif();
  TServices_de_la_fenetre* w = Disque_window_services();
  // Renaming needs exactly one selected element; with none or several the click does nothing.
  if (c == nullptr || w == nullptr || c->col_select == nullptr || c->col_select->Count() != 1) return;
  TForme* e = c->first_selection();
  if (e == nullptr) return;
  char nom[1025] = {0};
  // The "%s" format copies the name literally, so a "%" in it is not taken for a directive.
  std::snprintf(nom, sizeof nom, "%s", e->name);
  TInputDialog d(parent, "Nom de l'élément", "Nom de l'élément", nullptr, nom, sizeof nom, nullptr, 0, false, false,
                 false);
  if (d.Execdialog(parent != nullptr ? parent->hwindow : nullptr) != IDOK) return;
  // Comes after the OK test, so cancelling does not mark the drawing as changed.
  w->Set_dirty();
  // The element's name field holds 32 characters and its terminator.
  std::snprintf(e->name, sizeof e->name, "%s", nom);
  // A new name is one undo step of its own.
  if (w->wmsg.col_dessin != nullptr) w->wmsg.col_dessin->Annul_String("Nom de l'élément");
  MainWindow_selection_changer();
  Invalidate_les_panneaux();
}

// ---- mouse, paint, closing ----------------------------------------------------------------------

void Tdial_edit_forme::_Paint(HDC dc) {
  // Zone where `WMMousemove` shows the help cursor; the zone that answers a click is kept
  // separately in `rect_informated_ask`.
  rectangle_information_help_aide = TRect{204, 62, 222, 82};
  rozo_help_twip(dc, 204, 62, false);
  const auto& s = interrupteurs_du_rapport;
  // The colour of the mark tells the state of the two switches: blue for neither, green for
  // centimetres only, salmon for the display unit only, orange for both.
  COLORREF c = RGB(0, 0, 255);
  if (s.disque_en_centimetres && s.diametre_en_unite_d_affichage) c = RGB(251, 156, 9);
  else if (s.diametre_en_unite_d_affichage) c = RGB(249, 117, 96);
  else if (s.disque_en_centimetres) c = RGB(0, 255, 0);
  RECT r{};
  GetClientRect(hwindow, &r);
  HFONT f = CreateFontA(24, 0, 0, 0, FW_NORMAL, 0, 0, 0, SYMBOL_CHARSET, 0, 0, 0, 0, "Symbol");
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, c);
  // In the Symbol font "D" is drawn as a capital delta. The offset of 36 from the right edge must
  // agree with the click test in `WMLBUTTONDOWN`.
  TextOutA(dc, r.right - 36, 0, "D", 1);
  SelectObject(dc, ancienne);
  DeleteObject(f);
  rect_informated_ask = TRect{204, 62, 230, 78};
}

void Tdial_edit_forme::WMLBUTTONDOWN(TMessage& msg) {
  const std::int16_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  RECT r{};
  GetClientRect(hwindow, &r);
  if (x >= rect_informated_ask.left && x < rect_informated_ask.right && y >= rect_informated_ask.top &&
      y < rect_informated_ask.bottom) {
    Aide_context(kAide);
    return;
  }
  // The "D" mark steps through the four states of the two report switches.
  if (x >= r.right - 36 && x < r.right - 12 && y >= 0 && y < 24) {
    auto& s = interrupteurs_du_rapport;
    // The switches form a two-bit number, centimetres as bit 0 and display unit as bit 1. From
    // centimetres alone (1) a click goes to display unit alone (2), then both (3), then neither
    // (0).
    const int etat = (s.disque_en_centimetres ? 1 : 0) + (s.diametre_en_unite_d_affichage ? 2 : 0);
    const int suivant = (etat + 1) % 4;
    s.disque_en_centimetres = (suivant & 1) != 0;
    s.diametre_en_unite_d_affichage = (suivant & 2) != 0;
    Ecrire_les_interrupteurs_du_rapport();
    // The window repaints for the new colour of the mark, and the report is composed again because
    // its wording depends on the switches.
    InvalidateRect(hwindow, nullptr, TRUE);
    Affiche_couleur();
    return;
  }
  TReplace_Dialogue::WMLBUTTONDOWN(msg);
}

void Tdial_edit_forme::WMMousemove(TMessage& msg) {
  const std::int16_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  const TRect& h = rectangle_information_help_aide;
  const bool aide = x >= h.left && x < h.right && y >= h.top && y < h.bottom;
  SetCursor(LoadCursorA(nullptr, aide ? IDC_HELP : IDC_ARROW));
}

void Tdial_edit_forme::WMRButtonDown(TMessage&) {
  // Copies the report as displayed, cursor line included, up to the 1024 bytes that `lire`
  // returns.
  Copier_dans_le_presse_papier(hwindow, lire(global_info).c_str());
  Unit_status::Show_a_message("Copier dans le Presse-Papier", 5000, RGB(255, 0, 255), 0);
}

void Tdial_edit_forme::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the system command internally, so they are masked off before
  // comparing.
  const bool fermer = (msg.WParam & 0xFFF0) == SC_CLOSE;
  if (fermer) {
    // The timer and the shared records are dealt with before the base class closes the window, so
    // neither can call into a dialog being torn down.
    Kill_timer(kTimer);
    Oublier();
    Cocher_l_entree_du_menu(kCommande_information, false);
  }
  TReplace_Dialogue::WMSYSCOMMAND(msg);
  // Written after the base call, which may have destroyed the dialog, so only a local and
  // constants are used. The other two closing handlers write no "Non".
  if (fermer) RegWritePrivateProfileString(kSectionFenetres, "information", "Non");
}

void Tdial_edit_forme::wmclose(TMessage&) {
  Kill_timer(kTimer);
  Oublier();
  Cocher_l_entree_du_menu(kCommande_information, false);
  Closewindow();
}

// Repeats the clean-up for a window destroyed without passing through a close; after a normal
// close `Oublier` finds nothing left to clear.
void Tdial_edit_forme::wmdestroy(TMessage& msg) {
  Kill_timer(kTimer);
  Oublier();
  TReplace_Dialogue::wmdestroy(msg);
}
