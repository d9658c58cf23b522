/*
 * Keeps the program's shared parameter records and four tables of bitmap handles, and gives them
 * their start and end of life. Initialization puts the records back to their defaults and fills
 * the handle tables from constant resource lists; finalization frees the bitmaps and the one list
 * object held by a record. Each handle table is paired with a resource list by index, and a null
 * handle means "not loaded", which is what lets loading be repeated. One table can also be
 * searched by resource name or number, and that search loads what is still absent first.
 */
#include "foundation/unit_initialisation.h"

#include <string>

#include "platform/gdi/gdi.h"        // DeleteObject
#include "platform/vcl/classes.h"    // TStringList
#include "platform/win/resources.h"  // LoadBitmapA

TRecord_Tranfert_taille_de_l_image rec_taille_de_l_image;
std::int32_t rec_nombre_d_interpolations = 10;
TRec_adoucir_les_bords rec_adoucir_les_bords;
TRec_DECOUPER_EN_TRANCHE rec_decouper_en_tranche;
Trec_damier rec_damier;
TRecord_des_format_de_type_de_carte rec_format_de_carte;
TRecord_ajustement_resolution rec_ajustement_resolution;
Trecord_ouvrir_des_jpeg rec_ouvrir_des_jpeg;
TRec_prolonger_par_un_angle_droit rec_prolonger_par_un_angle_droit;
TRecord_Mosaique rec_mosaique;
TRec_rotation_precise rec_rotation_precise;
TRec_deplacer_un_point rec_deplacer_un_point;
TRec_transfert_Parametre_du_Canvas rec_parametre_du_canvas;
TRec_capture_ecran rec_capture_ecran;
TRec_deux_entiers rec_distribution;
LongBool Revenir_sur_la_commande_nouveau = 0;

HBITMAP bitmaps_menu_contextuel[kNbBitmapsMenuContextuel] = {};
HBITMAP bitmaps_boite_magique[kNbBitmapsBoiteMagique] = {};
HBITMAP bitmaps_menu_annuler[kNbBitmapsAnnuler] = {};
HBITMAP bitmaps_menu_selection[kNbBitmapsSelection] = {};

namespace {

// A bitmap resource by number, or by name when `name` is given.
struct Resource {
  // Ignored when `name` is set; the named entries below carry 0 here.
  int number;
  const char* name;
};

constexpr Resource kMenuContextuel[kNbBitmapsMenuContextuel] = {
    {6000, nullptr}, {6010, nullptr}, {6002, nullptr},  {6012, nullptr}, {6001, nullptr},
    {6011, nullptr}, {6003, nullptr}, {6013, nullptr},  {6005, nullptr}, {6015, nullptr},
    {6004, nullptr}, {6014, nullptr}, {10018, nullptr}, {9761, nullptr}, {9758, nullptr},
    {9332, nullptr}, {9333, nullptr}, {9760, nullptr},  {10995, nullptr}, {9805, nullptr},
};
// The position of an entry is the index of its handle in bitmaps_boite_magique, so reordering this
// list moves the handles too. Slots 3 to 5 share one name and are each loaded separately; a search
// by that name stops at slot 3.
constexpr Resource kBoiteMagique[kNbBitmapsBoiteMagique] = {
    {7998, nullptr}, {7999, nullptr}, {9512, nullptr}, {0, "ROTATED"}, {0, "ROTATED"}, {0, "ROTATED"},
    {9486, nullptr}, {0, "ROTATED_LEFT"}, {0, "ROTATED_RIGHT"}, {10022, nullptr}, {10037, nullptr},
};
constexpr Resource kMenuAnnuler[kNbBitmapsAnnuler] = {{9340, nullptr}, {9339, nullptr}};
constexpr Resource kMenuSelection[kNbBitmapsSelection] = {
    {9724, nullptr}, {9725, nullptr}, {9723, nullptr}, {9380, nullptr}};

// N is deduced from both arrays, so a handle table and a resource list of different lengths do not
// compile.
template <int N>
void load_all(HBITMAP (&handles)[N], const Resource (&resources)[N]) {
  for (int i = 0; i < N; ++i) {
    // A filled slot is kept, since loading over it would lose the only handle to the old bitmap. A
    // slot whose load gave null is tried again on the next call.
    if (handles[i] != nullptr) continue;
    const Resource& r = resources[i];
    handles[i] = LoadBitmapA(nullptr, r.name != nullptr ? r.name : MAKEINTRESOURCEA(r.number));
  }
}

template <int N>
void delete_all(HBITMAP (&handles)[N]) {
  // Taken by reference so that the null below reaches the table; a second pass then deletes
  // nothing, and load_all can fill the slots again.
  for (HBITMAP& h : handles) {
    if (h != nullptr) DeleteObject(h);
    h = nullptr;
  }
}

}  // namespace

void unit_initialisation_initialization() {
  rec_taille_de_l_image = TRecord_Tranfert_taille_de_l_image{};
  rec_nombre_d_interpolations = 10;
  rec_adoucir_les_bords = TRec_adoucir_les_bords{};
  rec_decouper_en_tranche = TRec_DECOUPER_EN_TRANCHE{};
  rec_damier = Trec_damier{};
  rec_format_de_carte = TRecord_des_format_de_type_de_carte{};
  rec_ajustement_resolution = TRecord_ajustement_resolution{};
  rec_ouvrir_des_jpeg = Trecord_ouvrir_des_jpeg{};
  rec_prolonger_par_un_angle_droit = TRec_prolonger_par_un_angle_droit{};
  rec_mosaique = TRecord_Mosaique{};
  rec_rotation_precise = TRec_rotation_precise{};
  rec_deplacer_un_point = TRec_deplacer_un_point{};
  // The old list must go before the record is overwritten, as the record holds its pointer. The
  // new list is created after the assignment, which would otherwise wipe it. A pointer to the old
  // list kept elsewhere is invalid from here on.
  delete rec_parametre_du_canvas.list_fichier;
  rec_parametre_du_canvas = TRec_transfert_Parametre_du_Canvas{};
  rec_parametre_du_canvas.list_fichier = new TStringList();
  rec_capture_ecran = TRec_capture_ecran{};
  rec_distribution = TRec_deux_entiers{};
  Revenir_sur_la_commande_nouveau = 0;

  // Unlike the records, bitmaps already loaded survive a repeated initialization with the same
  // handles.
  load_all(bitmaps_menu_contextuel, kMenuContextuel);
  load_all(bitmaps_boite_magique, kBoiteMagique);
  load_all(bitmaps_menu_annuler, kMenuAnnuler);
  load_all(bitmaps_menu_selection, kMenuSelection);
}

// Searches by `nom` when it is given, ignoring `numero`, and otherwise by number: "ROTATED_LEFT"
// gives slot 7, null with 9486 gives slot 6. Null is returned for an unknown resource and also for
// one that failed to load. The table keeps ownership of the handle, which finalization deletes, so
// callers must not delete it.
HBITMAP Bitmap_de_la_boite_magique(const char* nom, std::int32_t numero) {
  load_all(bitmaps_boite_magique, kBoiteMagique);
  for (int i = 0; i < kNbBitmapsBoiteMagique; ++i) {
    const Resource& r = kBoiteMagique[i];
    // Names are compared case-sensitively. The r.name == nullptr test keeps a `numero` of 0 from
    // matching the named entries.
    const bool meme = nom != nullptr ? r.name != nullptr && std::string(r.name) == nom : r.name == nullptr && r.number == numero;
    if (meme) return bitmaps_boite_magique[i];
  }
  return nullptr;
}

void unit_initialisation_finalization() {
  delete_all(bitmaps_menu_contextuel);
  delete_all(bitmaps_boite_magique);
  delete_all(bitmaps_menu_annuler);
  delete_all(bitmaps_menu_selection);
  delete rec_parametre_du_canvas.list_fichier;
  // Cleared so that a later initialization or a second finalization deletes null, which does
  // nothing.
  rec_parametre_du_canvas.list_fichier = nullptr;
}
