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
void sauvegarde_jpeg(TDisque_window& w, std::int32_t id);
void detourage(TDisque_window& w, std::int32_t id);

// disque_window_photos_boite.cpp
void tours_de_la_boite(TDisque_window& w, std::int32_t id);
void diviser_une_image(TDisque_window& w, std::int32_t id);
void texte_en_dessin(TDisque_window& w, std::int32_t id);
void deux_images(TDisque_window& w, std::int32_t id);
void cadre_des_images(TDisque_window& w, std::int32_t id);
void copier_la_fenetre(TDisque_window& w, std::int32_t id);

// disque_window_photos_nebuleuse.cpp
void nebuleuse(TDisque_window& w, std::int32_t id);

}  // namespace photos
