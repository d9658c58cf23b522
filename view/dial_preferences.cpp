/*
 * Carries the program's display preferences through a modal dialog and back. The current settings
 * are first gathered into a plain choice structure, which the dialog shows in its controls and
 * refills from them on OK. Only then does the opening function copy the choice into the shared
 * record, store it in the settings and repaint what depends on it. The dimension binding is the
 * exception: it has its own question dialog and bypasses the choice structure, so the cancel path
 * has to restore it separately.
 */
#include "view/dial_preferences.h"

#include "foundation/kv_ini.h"            // Global_ini_Write_boolean_preference, Global_ini_write_boolean
#include "foundation/marqueurs.h"         // marqueurs_ronds, kCleMarqueursRonds
#include "foundation/trec_pref.h"         // trec_pref
#include "foundation/uregedit.h"          // RegWritePrivateProfileString, RegWritePrivateProfileInt
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "framework/wbase.h"              // WMP_SET_ALIASING
#include "framework/wmain_services.h"     // Invalidate_les_panneaux
#include "platform/win/controls.h"        // BST_CHECKED
#include "platform/win/dialogs.h"         // CheckDlgButton, IsDlgButtonChecked
#include "platform/win/win.h"             // SendMessageA, InvalidateRect
#include "view/dial_yes_no_cotation.h"    // TDial_yes_no_cotation, kCleAssocier
#include "view/disque_window.h"
#include "view/outils.h"                  // Ttool_drawing::Fenetre_de_la_palette

namespace {

constexpr const char* kSectionPreference = "Préférence";
constexpr const char* kSectionMoteur = "Zizire N°15";
constexpr const char* kCleMoteur = "Anti-Crenelage";

// The settings keys (string ids) of the switches.
constexpr std::int32_t kCleProgressif = 2240;     // "Affichage progressif"
constexpr std::int32_t kCleCache = 2241;          // "Affichage dans un cache"
constexpr std::int32_t kCleNePasChanger = 2242;   // "Ne pas changer"
constexpr std::int32_t kCleOrigine = 2246;        // "Afficher le symbole origine"
constexpr std::int32_t kCleCurseur = 2264;        // "Afficher le curseur d'attente"
constexpr std::int32_t kCleVarlen = 2325;         // "Options à Varlen cochées par default"
constexpr std::int32_t kCleZorid = 2326;          // "Options à Zorid cochées par default"

// The controls.
constexpr int kRadioMemoire = 1000, kRadioCrenelage = 1001, kRadioAntiCrenelage = 1002;
constexpr int kRadioProgressif = 1003, kRadioCache = 1004;
constexpr int kCheckNePasChanger = 1005, kCheckCurseur = 1006, kCheckOrigine = 1007;
constexpr int kCheckMarqueurs = 1008, kCheckZorid = 1009, kCheckVarlen = 1010;
constexpr int kBoutonAssocier = 1011;

// The renderer radio of each WM_USER+151 code, and the word stored for it.
constexpr int kRadioDuMoteur[3] = {kRadioCrenelage, kRadioAntiCrenelage, kRadioMemoire};
// Indexed like kRadioDuMoteur by the renderer code, so both tables must keep the same order: code
// 1 checks radio 1002 and is stored as "Plus".
constexpr const char* kMotDuMoteur[3] = {"Gdi", "Plus", "Alias"};

// The record's switches hold -1 for true, while readers here test for non-zero.
LongBool long_bool(bool b) { return b ? -1 : 0; }

void cocher(HWND dlg, int id, bool coche) { CheckDlgButton(dlg, id, coche ? BST_CHECKED : BST_UNCHECKED); }
// Comparing with BST_CHECKED makes an indeterminate box count as not checked.
bool coche(HWND dlg, int id) { return IsDlgButtonChecked(dlg, id) == BST_CHECKED; }

}  // namespace

// The renderer is held as three separate switches, folded here into one code. The first one set
// wins, in the order memory, jagged, smoothed: with both the memory and jagged switches set the
// result is 2. With none set it is -1.
Tchoix_des_preferences Choix_des_preferences_en_cours() {
  const PreferenceRecord& p = trec_pref;
  Tchoix_des_preferences c;
  c.moteur = p.bool_radio_affichage_en_memoire         ? 2
             : p.bool_radio_affichage_avec_crenelage   ? 0
             : p.bool_radio_affichage_anti_crenelage   ? 1
                                                       : -1;
  c.affichage_progressif = p.bool_radio_Affichage_progressif != 0;
  c.affichage_dans_un_cache = p.bool_radio_Affichage_dans_un_cache != 0;
  c.ne_pas_changer = p.bool_check_ne_pas_changer != 0;
  c.curseur_d_attente = p.bool_check_afficher_le_curseur_d_attente != 0;
  c.symbole_origine = p.bool_check_Afficher_le_symbole_origine != 0;
  c.marqueurs_ronds = marqueurs_ronds != 0;
  c.options_zorid = p.bool_Options_a_zorid_cochers_par_default != 0;
  c.options_varlen = p.bool_Options_a_varlen_cochers_par_default != 0;
  return c;
}

// `choix` is the dialog's own copy, so edits reach the record only when the caller writes them
// back.
Tdial_preferences::Tdial_preferences(TWinbase* owner, const Tchoix_des_preferences& c)
    : TaideDialog(owner, kNomDuDialoguePreferences, 0), choix(c) {}

void Tdial_preferences::Setupwindow() {
  TaideDialog::Setupwindow();
  // Taken before the question button can be used, because cancelling compares against this value
  // and restores it.
  association_a_l_ouverture_ = Association_des_cotations();
  // A code of -1 matches no radio, so all three start unchecked.
  for (int k = 0; k < 3; ++k) cocher(hwindow, kRadioDuMoteur[k], choix.moteur == k);
  cocher(hwindow, kRadioProgressif, choix.affichage_progressif);
  cocher(hwindow, kRadioCache, choix.affichage_dans_un_cache);
  cocher(hwindow, kCheckNePasChanger, choix.ne_pas_changer);
  cocher(hwindow, kCheckCurseur, choix.curseur_d_attente);
  cocher(hwindow, kCheckOrigine, choix.symbole_origine);
  cocher(hwindow, kCheckMarqueurs, choix.marqueurs_ronds);
  cocher(hwindow, kCheckZorid, choix.options_zorid);
  cocher(hwindow, kCheckVarlen, choix.options_varlen);
}

void Tdial_preferences::WMCOMMAND(TMessage& msg) {
  const int id = int(LOWORD(msg.WParam));
  if (id == IDOK) {
    // Reset first, so that with no radio checked the code stays -1 instead of keeping the value
    // from opening.
    choix.moteur = -1;
    for (int k = 0; k < 3; ++k)
      if (coche(hwindow, kRadioDuMoteur[k])) choix.moteur = k;
    choix.affichage_progressif = coche(hwindow, kRadioProgressif);
    choix.affichage_dans_un_cache = coche(hwindow, kRadioCache);
    choix.ne_pas_changer = coche(hwindow, kCheckNePasChanger);
    choix.curseur_d_attente = coche(hwindow, kCheckCurseur);
    choix.symbole_origine = coche(hwindow, kCheckOrigine);
    choix.marqueurs_ronds = coche(hwindow, kCheckMarqueurs);
    choix.options_zorid = coche(hwindow, kCheckZorid);
    choix.options_varlen = coche(hwindow, kCheckVarlen);
  } else if (id == IDCANCEL) {
    // The binding question writes its answer at once: "Annuler" takes it back.
    if (Association_des_cotations() != association_a_l_ouverture_)
      RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, association_a_l_ouverture_);
  } else if (id == kBoutonAssocier) {
    // The answer does not pass through `choix`, so there is nothing to collect after the question
    // closes.
    TDial_yes_no_cotation question(this);
    question.Execdialog(hwindow);
  }
  // Every command still reaches the base class, but last: the controls are read, or the binding
  // restored, before its own handling of OK and Cancel.
  TaideDialog::WMCOMMAND(msg);
}

void Ouvrir_les_preferences(TDisque_window* fenetre) {
  if (fenetre == nullptr) return;
  Tdial_preferences d(fenetre, Choix_des_preferences_en_cours());
  // Any result other than OK leaves the record and the stored preferences as they were.
  if (d.Execdialog(fenetre->hwindow) != IDOK) return;
  const Tchoix_des_preferences& c = d.choix;
  PreferenceRecord& p = trec_pref;
  // The record is updated before the repaints at the end, so that drawing code reading it finds
  // the new values.
  p.bool_radio_Affichage_progressif = long_bool(c.affichage_progressif);
  p.bool_radio_Affichage_dans_un_cache = long_bool(c.affichage_dans_un_cache);
  p.bool_check_ne_pas_changer = long_bool(c.ne_pas_changer);
  p.bool_check_afficher_le_curseur_d_attente = long_bool(c.curseur_d_attente);
  p.bool_check_Afficher_le_symbole_origine = long_bool(c.symbole_origine);
  // A second field carries the origin symbol's state and has to follow the check box's field.
  p.symbole_dessin_origine = p.bool_check_Afficher_le_symbole_origine;
  // This flag uses 1 for true, unlike the -1 of the record's switches.
  marqueurs_ronds = c.marqueurs_ronds ? 1 : 0;
  p.bool_Options_a_zorid_cochers_par_default = long_bool(c.options_zorid);
  p.bool_Options_a_varlen_cochers_par_default = long_bool(c.options_varlen);
  Global_ini_Write_boolean_preference(kCleProgressif, c.affichage_progressif);
  Global_ini_Write_boolean_preference(kCleCache, c.affichage_dans_un_cache);
  Global_ini_Write_boolean_preference(kCleNePasChanger, c.ne_pas_changer);
  Global_ini_Write_boolean_preference(kCleCurseur, c.curseur_d_attente);
  Global_ini_Write_boolean_preference(kCleOrigine, c.symbole_origine);
  // The marker setting is addressed by section and key text, where its neighbours use a string id.
  Global_ini_write_boolean(kSectionPreference, kCleMarqueursRonds, c.marqueurs_ronds);
  Global_ini_Write_boolean_preference(kCleZorid, c.options_zorid);
  Global_ini_Write_boolean_preference(kCleVarlen, c.options_varlen);
  // The range test keeps -1, no renderer chosen, from indexing the word table; the stored word and
  // the window's current renderer then stay unchanged. Code 2, for example, stores "Alias" and
  // sends 2 to the window.
  if (c.moteur >= 0 && c.moteur < 3) {
    RegWritePrivateProfileString(kSectionMoteur, kCleMoteur, kMotDuMoteur[c.moteur]);
    // The window's own message sets the three switches and repaints it.
    SendMessageA(fenetre->hwindow, WMP_SET_ALIASING, WPARAM(c.moteur), 0);
  }
  // Both the tool window and its palette may be absent. The handle test matters because
  // InvalidateRect with a null handle would invalidate every window on the screen.
  if (fenetre->window_outils != nullptr)
    if (HWND palette = fenetre->window_outils->Fenetre_de_la_palette()) InvalidateRect(palette, nullptr, FALSE);
  // The markers, the origin symbol and the Zorid and Varlen colours show in
  // the drawing, the rulers and the panels.
  fenetre->Redraw(-1);
  Invalidate_les_panneaux();
  Redessiner_les_regles();
}
