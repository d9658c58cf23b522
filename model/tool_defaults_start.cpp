// The start and the end of the style unit: the current drawing attributes
// take their first values, `ppr` its start values, and the interface
// colours and the selection-frame switches are read from the settings.

#include "model/grille_reglages.h"  // Lire_les_options_de_la_grille
#include <algorithm>  // max
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/uregedit.h"          // RegGetPrivateProfileInt, RegGetPrivateProfileString, RegWritePrivateProfileInt
#include "model/couleur_base_registre.h"     // Obtenir_une_couleur_depuis_la_base_registre
#include "model/style_clipboard.h"        // style_copier, Liberer_le_presse_papier_de_style
#include "model/tforme_color.h"           // the current drawing attributes
#include "model/tool_defaults.h"
#include "platform/vcl/classes.h"         // TStringList

namespace {

constexpr const char* kSectionApplication = "Zizire N°15";
constexpr const char* kCleCouleurApplication = "Couleur Application";

// Start of the fill colour when the settings hold none.
constexpr std::uint32_t kCouleurApplicationDefaut = RGB(192, 192, 192);

std::uint32_t couleur(std::uint32_t defaut, const char* key) {
  return Obtenir_une_couleur_depuis_la_base_registre(defaut, key);
}

// Reads a setting, giving the default when the store refuses the read (a
// value of another type than a text), so that the start goes on.
std::int32_t lire_entier(const char* section, const char* key, std::int32_t defaut) {
  try {
    return RegGetPrivateProfileInt(section, key, defaut);
  } catch (const Exception&) {
    return defaut;
  }
}

std::string lire_texte(const char* section, const char* key, const char* defaut) {
  char buffer[101] = {};
  try {
    RegGetPrivateProfileString(section, key, defaut, buffer, 100);
  } catch (const Exception&) {
    return defaut;
  }
  return buffer;
}

}  // namespace

void tool_defaults_initialization() {
  brosse_courante.lbStyle = 0;
  brosse_courante.lbColor = std::uint32_t(
      lire_entier(kSectionApplication, kCleCouleurApplication, std::int32_t(kCouleurApplicationDefaut)));
  brosse_courante.lbHatch = 0;
  couleur_pinceau_courante = 0;
  transparence_par_defaut = 255;
  brosse_seconde_courante.lbStyle = 0;
  brosse_seconde_courante.lbColor = RGB(255, 255, 255);
  brosse_seconde_courante.lbHatch = 0;
  attribut_courant_couleur = 0;
  attribut_courant_page = 1;
  couleur_laser_courante = 255;
  style_copier = false;

  init_ppr();
  Lire_les_options_de_la_grille();

  couleur_de_selection = couleur(255, "Couleur de sélection");
  couleur_des_groupes = couleur(0xFF0000, "Couleur des groupes");
  couleur_des_images = couleur(0x00FF00, "Couleur des images");
  couleur_selection_video_fond_noir = couleur(0x6075F9, "Couleur de la sélection avec la vidéo sur fond noir");
  couleur_des_textuelles = couleur(0x808080, "Couleur des textuelles");
  couleur_selection_multiples = couleur(0x6075F9, "Couleur de sélection multiples");
  couleur_du_reticule = couleur(0xFF0000, "Couleur du réticule");
  couleur_des_bulles_jaunes = couleur(0x00FFFF, "Couleur des bulles jaunes");
  couleur_des_guides = couleur(0x0000FF, "Couleur des guides");
  couleur_gris_fonce = couleur(0x606060, "Couleur Gris foncé");
  couleur_bleu = couleur(0xFF0000, "Couleur Bleu");
  couleur_bleu_fonce = couleur(0x800000, "Couleur Bleu foncé");
  couleur_orange = couleur(0x099CFB, "Couleur Orange");
  couleur_jaune = couleur(0x00FFFF, "Couleur Jaune");
  couleur_cyan_window = couleur(0xFDE6CF, "Couleur Cyan window");
  couleur_gris_clair = couleur(0xC0C0C0, "Couleur Gris clair");
  couleur_cyan_clair = couleur(0x80FF80, "Couleur Cyan clair");
  couleur_vert_clair = couleur(0x80FF80, "Couleur Vert clair");

  // The default "1" is not "Oui": a first start shows no selection frame.
  afficher_cadre_selection = lire_texte("Zizire 15", "Afficher le cadre de la sélection", "1") == "Oui";
  epaisseur_bordure_cadre = std::max(6, lire_entier("&", "Épaisseur de la Bordure", 6));

  couleur_pinceau_courante = couleur(0, "Couleur de l'épaisseur du filet");
  brosse_courante.lbColor = couleur(0x808080, "Couleur remplissage");
}

void tool_defaults_finalization() {
  try {
    RegWritePrivateProfileInt(kSectionApplication, kCleCouleurApplication, std::int32_t(brosse_courante.lbColor));
  } catch (const Exception&) {
    // The settings store refused the write: the colour holds for this run
    // only, which the user is told.
    Signaler_l_echec(std::string("Le réglage « ") + kSectionApplication + " / " + kCleCouleurApplication +
                     " » n'a pas été enregistré");
  }
  Liberer_le_presse_papier_de_style();

  delete ppr.Col_Barre_Tempo;
  ppr.Col_Barre_Tempo = nullptr;
  delete ppr.Rec_grid.list_des_unites;
  ppr.Rec_grid.list_des_unites = nullptr;
  delete ppr.Rec_Motif_plume.list_plume;
  ppr.Rec_Motif_plume.list_plume = nullptr;
}
