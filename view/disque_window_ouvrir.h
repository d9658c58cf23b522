#pragma once
// The drawing window's side of opening files: the drawing it shows with its
// guides and view (`wmsg`), the Open command (101) and its dispatch on the
// extension, the native read with its refresh, the recent-drawings list,
// the insertion of a native drawing, and the program's clipboard format.
//
// A native read goes into a scratch drawing and replaces the window's only
// when it succeeded: a file that cannot be read never costs the drawing
// already open.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/types.h"  // TPoint, UINT, HWND
#include "view/numeros_des_commandes.h"  // kCmd...

class tcol_plan;
class Tcollec_guide;
class TDisque_window;
class TDisque_window_base;

enum T_ajouter_ce_fichier_aux_xfiles : std::int32_t { TAjouter_ce_fichier_aux_xfiles = 0, Tsans_ajouter_aux_xfile = 1 };

// What the drawing window shows: the drawing, its guides and its view.
struct Tvue_du_dessin {
  Tvue_du_dessin();
  ~Tvue_du_dessin();
  Tvue_du_dessin(Tvue_du_dessin&&) noexcept;
  Tvue_du_dessin& operator=(Tvue_du_dessin&&) noexcept;
  std::unique_ptr<tcol_plan> col_dessin;
  std::unique_ptr<Tcollec_guide> colec_guide_verticale, colec_guide_horizontale, colec_guide_anglulaire;
  double zoom_coef = 1.0;
  TPoint origine{0, 0};
  TPoint dec_origine{0, 0};
};

// Puts `lu` into the window's event record (the drawing, its guides, zoom and
// origins) and takes the window's previous ones into `lu`, which frees them.
void Installer_la_vue(TDisque_window& w, Tvue_du_dessin& lu);
// Run at the end of every Installer_la_vue, once the window holds the
// drawing read (its guides, its frames): the open guide list and frames
// dialog refill themselves. Installed by the dialogs at start-up; unset,
// nothing.
extern void (*apres_l_installation_de_la_vue)(TDisque_window& w);

// The zoom bounds of the view (strict).
inline constexpr double kZoom_minimum = 0.1;
inline constexpr double kZoom_maximum = 12.0;

// The path of the drawing open (a version file "plan#3.ato" gives "plan.ato").
// The same text as Nom_du_document (model/document_export_services.h).
extern std::string& chemin_du_dessin_courant;

// The identifier of the clipboard format "Zorid-Rozo" once registered.
UINT Register_clipbord_format(TDisque_window& w);
// Reads a native drawing into the window; true when it was read.
bool Lecture_du_fichier(TDisque_window& w, const std::string& chemin, T_ajouter_ce_fichier_aux_xfiles ajouter,
                        bool progression);
// Why a drawing was refused, for the user: the file's name, the reader's
// result with the line it stopped at (text form), the elements it had read,
// and that none of them was taken. Dire_l_erreur_de_lecture shows it in a
// box (and the design's short notice on the status line).
// `cause` is the reading's own (Tresultat_de_lecture::cause).
std::string Texte_de_l_erreur_de_lecture(const std::string& chemin, const std::string& cause,
                                         std::int32_t elements_lus);
void Dire_l_erreur_de_lecture(TDisque_window& w, const std::string& chemin, const std::string& cause,
                              std::int32_t elements_lus);
// The refresh after a read: the undo step "Lecture courante" (or "Insérer"
// and the name), the drawing clean, the opened path recorded.
void Fin_de_lecture(TDisque_window& w, const std::string& chemin, std::int64_t debut, bool lecture_courante);
// Command 101: the open dialog, then the reader of the extension.
void Ouvrir_loadfile(TDisque_window& w);
// The type the open dialog starts on (its 1-based index in the dialog's list)
// and the name pattern shown: the form of the drawing open now, and the
// text form when none is open, the form a first save takes. Started on the
// binary form, a user who had saved as text saw none of his drawings.
struct TFiltre_d_ouverture {
  std::int32_t index;
  const char* motif;
};
TFiltre_d_ouverture Filtre_d_ouverture(const std::string& dessin_courant);
// Before the drawing shown is replaced by another (New, Open, a dropped or
// recent drawing), when it is modified and has a name or an element (a new
// drawing is marked modified at once): with the preference "Maintenir les
// données" it is written to a file of its own in the data folder's
// "Dessins remplacés" (the first free "<its name>.ato", "<its name> 2.ato"...),
// so that no later replacement or kept copy writes over it, and the status
// line says where once the command has ended; otherwise, or when that copy
// cannot be written, the user is asked whether to save it. False when the
// user cancelled: the drawing stays. `remplacant` is the file about to be
// read, if any.
bool Garder_le_dessin_avant_de_le_remplacer(TDisque_window_base& w, const std::string& remplacant = {});
// Shows on the status line where the last replaced drawing was kept, once;
// run by the drawing window's timer kTimerNoticeDuDessinGarde.
void Dire_ou_le_dessin_remplace_est_garde(TDisque_window_base& w);
// Opens `chemin` as the Open command does once the dialog is confirmed.
// `pour_revenir`: the drawing replaced is first written to the revert copy
// ("Revenir" gives it back), as the Open command and the recent drawings
// do; the start-up's own openings do not (the copy of the last session
// stays).
void Ouvrir_ce_fichier(TDisque_window& w, const std::string& chemin, bool pour_revenir = false);
// At a start with no file named: the kept copy "Maintenir.ato" written at the
// last closing (or the "Maintenir.bio" an older version wrote) is opened
// when the keep-data preference is on and `dernier_enregistre` (the
// "Project"/"Save as" setting as it was before the frame's new drawing reset
// it) names it, so that the work closed without a question is seen again.
// The design offers it on the welcome page, which this program does not
// have. The drawing reopened takes back the name it had when the copy was
// written and stays modified: Save writes to its own file. True when it
// was opened.
bool Rouvrir_le_dessin_maintenu(TDisque_window& w, const std::string& dernier_enregistre);
// The binary copies older versions kept aside (data folder \ "Revenir.bio",
// "Maintenir.bio"), still read back; the copies are written in the text
// form now (TDisque_window_base::Fichier_revenir, Fichier_maintenir).
std::string Fichier_revenir_binaire();
std::string Fichier_maintenir_binaire();
// Whether `nom` is the kept copy, in either form, whatever the case.
bool Est_le_fichier_maintenu(const std::string& nom);
// Inserts a native drawing into the open one; true when it was read.
bool Ajouter_ce_fichier(TDisque_window& w, const std::string& chemin);
// Command 103 "Insérer...": the insert dialog (folder of the drawings,
// the open drawing's name proposed), then Ajouter_ce_fichier.
inline constexpr std::int32_t kAideInsererUnDessin = 129;
void Inserer_loadfile(TDisque_window& w);
// The recent-drawings list ("Explorer_zizire") after a successful read.
void Ajouter_aux_dessins_recents(const std::string& chemin);
