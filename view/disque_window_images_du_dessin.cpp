// The drawing window's commands that turn the vector drawing into pixels.
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/my_frame_bitmap.h"  // Fonction_Frame_bufer
#include "view/numerisation.h"     // realiser_avec_une_numerisation
#include "view/my_animation.h"     // Exporter_undo_like_a_video
#include "view/my_video.h"         // Exporter_une_video
#include "platform/win/win.h"      // GetKeyState

namespace {

using W = TDisque_window;

bool ctrl_ou_maj() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

const Tcommande_du_second_etage kCommandes[] = {
    {kCmdTransformerEnImagePixelisee, kCmdTransformerEnImagePixelisee,
     [](W& w, std::int32_t) { Fonction_Frame_bufer(w, ctrl_ou_maj()); }},
    {kCmdPixelisationRapide, kCmdPixelisationRapide, [](W& w, std::int32_t) { Fonction_Frame_bufer(w, true); }},
    {kCmdRealiserParUneNumerisation, kCmdRealiserParUneNumerisation,
     [](W& w, std::int32_t) {
       if (!w.is_aide_context(1944)) realiser_avec_une_numerisation(w);
     }},
    {kCmdExporterUneVideo, kCmdExporterUneVideo, [](W& w, std::int32_t) { Exporter_une_video(w); }},
    {kCmdAnimationDeLHistorique, kCmdAnimationDeLHistorique,
     [](W& w, std::int32_t) { Exporter_undo_like_a_video(w); }},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_images_du_dessin() { return kCommandes; }
