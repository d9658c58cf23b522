// The drawing window's commands that turn the vector drawing into pixels.
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/my_frame_bitmap.h"  // Fonction_Frame_bufer
#include "view/numerisation.h"     // realiser_avec_une_numerisation
#include "view/my_animation.h"     // Exporter_undo_like_a_video
#include "view/my_video.h"         // Exporter_une_video
#include "view/d_planche_contact.h"  // Creer_une_planche_contact_du_dessin
#include "view/u_exporter_scrolling.h"  // Exporter_Scrolling_as_a_video
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_de_lecture
#include "foundation/wutil_files.h"    // file_size
#include "framework/status_line.h"     // Unit_status

#include <string>
#include <vector>
#include "platform/win/win.h"      // GetKeyState

namespace {

using W = TDisque_window;

// "Créer une planche contact..." (44): the pictures chosen in the open
// dialog, several at once.
void Creer_des_miniatures(W& w) {
  // A true answer ends the command here, before the hint and the dialog.
  if (w.is_aide_context(1151)) return;
  Unit_status::Show_a_message(
      "Sélectionnez plusieurs fichiers, agrandissez la sélection et utilisez les touches Ctrl ou Maj", 3200, 255, 0);
  // One buffer receives the whole selection, hence its size. The zero fill matters: the copy below
  // writes five characters and no terminator.
  std::vector<char> tampon(150000, '\0');
  std::string("*.jpg").copy(tampon.data(), 5);
  const std::string dossier = TDisque_window_base::Lecture_du_chemin("jpg");
  // Label and pattern are each closed by a zero, and one more zero ends the list. The zeros are
  // added as characters because a literal appended as a C string would stop at the first one.
  const std::string filtre = std::string("Fichier image Jpg   *.jpg") + '\0' + "*.jpg" + '\0' + '\0';
  std::int32_t index = 0;
  if (!Affiche_le_dialogue_de_lecture(w.hwindow, tampon.data(), dossier.c_str(), filtre.c_str(), "jpg", true,
                                      std::int32_t(tampon.size()), "Ouvrir", index))
    return;
  // The full buffer size is passed rather than a string length, since several names can be
  // separated by zeros.
  const std::vector<std::string> fichiers = TDisque_window_base::Chemins_de_la_selection(tampon.data(), tampon.size());
  if (fichiers.empty()) return;
  // The files chosen and their whole size, as the list is read.
  std::int64_t octets = 0;
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    const std::int64_t taille = file_size(fichiers[i]);
    // A size of zero or less adds nothing, yet the file still counts: sizes 1000, -1 and 500 show
    // 1 file with 1000, 2 with 1000, then 3 with 1500.
    if (taille > 0) octets += taille;
    const std::string texte = Unit_status::textes::nombre_de_fichiers_et_taille(std::int32_t(i + 1), octets);
    Unit_status::Show_a_message(texte.c_str(), 6400, kStatusNoir, -1);
  }
  // The list is known not to be empty here, so front() is valid. The key is the one read before
  // the dialog.
  TDisque_window_base::Enregistrer_ce_chemin("jpg", fichiers.front());
  Creer_une_planche_contact_du_dessin(w, fichiers);
}

// The high bit of GetKeyState means the key is down; the low bit is only its toggle state, so it
// is masked out.
bool ctrl_ou_maj() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// Each row gives its id twice, then the action. Holding Ctrl or Shift on the first command passes
// true, just as the quick one does without a key.
const Tcommande_du_second_etage kCommandes[] = {
    {kCmdTransformerEnImagePixelisee, kCmdTransformerEnImagePixelisee,
     [](W& w, std::int32_t) { Fonction_Frame_bufer(w, ctrl_ou_maj()); }},
    {kCmdPixelisationRapide, kCmdPixelisationRapide, [](W& w, std::int32_t) { Fonction_Frame_bufer(w, true); }},
    // No help page of its own: it runs in help mode too.
    {kCmdRealiserParUneNumerisation, kCmdRealiserParUneNumerisation,
     [](W& w, std::int32_t) { realiser_avec_une_numerisation(w); }},
    {kCmdCreerUnePlancheContact, kCmdCreerUnePlancheContact, [](W& w, std::int32_t) { Creer_des_miniatures(w); }},
    {kCmdExporterUneVideo, kCmdExporterUneVideo, [](W& w, std::int32_t) { Exporter_une_video(w); }},
    {kCmdDefilementEnVideo, kCmdDefilementEnVideo, [](W& w, std::int32_t) { Exporter_Scrolling_as_a_video(w); }},
    {kCmdAnimationDeLHistorique, kCmdAnimationDeLHistorique,
     [](W& w, std::int32_t) { Exporter_undo_like_a_video(w); }},
};

}  // namespace

// The span points into the static table, so it stays valid after the return.
std::span<const Tcommande_du_second_etage> Commandes_des_images_du_dessin() { return kCommandes; }
