#pragma once
// What the three sources of the picture commands share: the handlers the
// table of disque_window_photos.cpp reads from the other two sources (the
// target picture is every picture command's: view/images_commandes.h).

#include <cstdint>
#include <string>

class TDisque_window;
class TForme;
class Tforme_TBitMap;

namespace photos {

inline constexpr std::uint16_t kPasFaite = 8363;        // "Cette opération ne s'est pas faite."
inline constexpr std::uint16_t kOuvertureEchouee = 8332;  // "L'ouverture du fichier "%s" a échoué."

// The key is held now (as of the last message).
bool tenue(int touche);
// disque_window_photos_fichiers.cpp
void Menu_Popup_save_as_image_jpeg(TDisque_window& w, std::int32_t id);
void Detourage_d_image_bitmap(TDisque_window& w, std::int32_t id);

// disque_window_photos_boite.cpp
void Menu_Boite_magique_rotation_a_gauche(TDisque_window& w, std::int32_t id);
void Menu_Boite_magique_rotation_a_droite(TDisque_window& w, std::int32_t id);
void Menu_Boite_magique_rotation_a_180_degree(TDisque_window& w, std::int32_t id);
void Menu_Boite_magique_diviser_une_image(TDisque_window& w, std::int32_t id);
void Avec_ce_texte_obtenir_un_dessin(TDisque_window& w, std::int32_t id);
void Boite_magique_incrustation_de_deux_images(TDisque_window& w, std::int32_t id);
void Boite_magique_Combiner_deux_images(TDisque_window& w, std::int32_t id);
void Boite_magique_ajuster_a_la_meme_taille(TDisque_window& w, std::int32_t id);
void cadre_des_images(TDisque_window& w, std::int32_t id);
void copier_la_fenetre(TDisque_window& w, std::int32_t id);

// disque_window_photos_nebuleuse.cpp
void nebuleuse(TDisque_window& w, std::int32_t id);

}  // namespace photos
