#pragma once
// The state the start of the tool defaults sets (model/tool_defaults.h):
// the record `ppr`, the unit's other globals and the current drawing
// attributes, noted and put back around the tests that run that start.

#include <array>
#include <cstdint>

#include "model/attributs_de_depart.h"  // AttributsCourants: the current brushes and pen
#include "model/tool_defaults.h"
#include "platform/vcl/classes.h"  // TStringList

namespace document {

// Notes the state when it is made and puts it back when it goes: a member
// of the fixtures whose tests call tool_defaults_initialization, init_ppr or
// one of its initialisers. Those replace the whole record (the text
// settings, the dimension fonts, the page border, the style records...) and
// the interface colours with the values of a first start, which are not
// the ones the other tests start from.
class EtatDesOutilsSauve {
 public:
  EtatDesOutilsSauve()
      : ppr_(ppr),
        attributs_(AttributsCourants::lire()),
        taille_mini_(taille_mini),
        largeur_ecran_(largeur_ecran),
        hauteur_ecran_(hauteur_ecran),
        cadre_selection_(afficher_cadre_selection),
        epaisseur_bordure_cadre_(epaisseur_bordure_cadre),
        attribut_couleur_(attribut_courant_couleur),
        attribut_page_(attribut_courant_page) {
    for (int i = 0; i < kCouleurs; ++i) couleurs_[i] = *couleur(i);
    // The initialisers free the lists the record owns and make new ones:
    // the test works on copies, the noted record keeps the originals.
    for (TStringList** l : listes()) *l = copie(*l);
  }
  ~EtatDesOutilsSauve() {
    for (TStringList** l : listes()) delete *l;
    ppr = ppr_;
    attributs_.remettre();
    taille_mini = taille_mini_;
    largeur_ecran = largeur_ecran_;
    hauteur_ecran = hauteur_ecran_;
    afficher_cadre_selection = cadre_selection_;
    epaisseur_bordure_cadre = epaisseur_bordure_cadre_;
    attribut_courant_couleur = attribut_couleur_;
    attribut_courant_page = attribut_page_;
    for (int i = 0; i < kCouleurs; ++i) *couleur(i) = couleurs_[i];
  }
  EtatDesOutilsSauve(const EtatDesOutilsSauve&) = delete;
  EtatDesOutilsSauve& operator=(const EtatDesOutilsSauve&) = delete;

 private:
  static constexpr int kCouleurs = 18;
  // The interface colours of the section "Couleur".
  static std::uint32_t* couleur(int i) {
    std::uint32_t* const c[kCouleurs] = {
        &couleur_de_selection, &couleur_des_groupes,         &couleur_des_images,  &couleur_selection_video_fond_noir,
        &couleur_des_textuelles, &couleur_selection_multiples, &couleur_du_reticule, &couleur_des_bulles_jaunes,
        &couleur_des_guides,   &couleur_gris_fonce,          &couleur_bleu,        &couleur_bleu_fonce,
        &couleur_orange,       &couleur_jaune,               &couleur_cyan_window, &couleur_gris_clair,
        &couleur_cyan_clair,   &couleur_vert_clair};
    return c[i];
  }
  static std::array<TStringList**, 3> listes() {
    return {&ppr.Col_Barre_Tempo, &ppr.Rec_grid.list_des_unites, &ppr.Rec_Motif_plume.list_plume};
  }
  static TStringList* copie(const TStringList* l) {
    if (l == nullptr) return nullptr;
    auto* c = new TStringList;
    c->AddStrings(l);
    return c;
  }

  Rec_Record ppr_;
  AttributsCourants attributs_;
  double taille_mini_;
  std::int32_t largeur_ecran_, hauteur_ecran_;
  bool cadre_selection_;
  std::int32_t epaisseur_bordure_cadre_;
  std::int32_t attribut_couleur_, attribut_page_;
  std::uint32_t couleurs_[kCouleurs] = {};
};

}  // namespace document
