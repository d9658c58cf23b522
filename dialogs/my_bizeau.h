#pragma once
// The bevel around a path (`my_bizeau`): a ring of four-sided facets, one
// per corner of the last selected path's flattened outline, each shaded
// by the direction its corner faces, so that the shape looks raised.
// `Chanfreiner` appends the facets to the layer; the dialog `td_bizeau`
// ("Afficher un Bizeau :", D_BIZEAU, help 1502) previews them while the
// width and options change, selects them on OK and deletes them on Cancel.
// Lengths are twips; the width is a percentage of the smaller side.

#include <cstdint>
#include <vector>

#include "framework/help_dialogs.h"  // ThelpDialog

class TCalque;
class TscrollBar;
class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;

// The dialog's record, kept for the program's run (packed: the transfer
// slots follow each other).
#pragma pack(push, 1)
struct Trec_bizeau {
  TScrollBarTransfer pourcentage{1, 100, 20};  // 101, percent of the smaller side
  LongBool inverser = 0;                       // 301 "Inverser les couleur de bordure"
  LongBool transparent = 0;                    // 401 "Avec des segments transparents"
  LongBool reguliere = -1;                     // 500 "Avec une progression régulière"
  LongBool aleatoire = 0;                      // 501 "Avec une variation aléatoire"
  LongBool trigonometrique = 0;                // 502 "Avec une variation trigonomètrique"
  std::int32_t debut = 100;                    // 402 start transparency, %
  std::int32_t fin = 100;                      // 403 end transparency, %
};
#pragma pack(pop)
extern Trec_bizeau rec_bizeau;

// The options the facets are built with.
struct Toptions_bizeau {
  bool inverser = false;  // outlines in the inverse of their fill colour
  bool transparent = false;
  bool aleatoire = false;
  bool trigonometrique = false;
  std::int32_t debut = 100, fin = 100;  // transparency of the gradient ends, %
};

// Builds the bevel of the layer's last selected element when it is exactly
// a path shape flattened into one point array; appends each facet to the
// layer and its index to `ajoutes`. Nothing for another source.
void Chanfreiner(TCalque* collection, std::vector<std::int32_t>& ajoutes, std::int32_t pourcentage,
                 const Toptions_bizeau& options);

class td_bizeau : public ThelpDialog {
 public:
  td_bizeau(TWinbase* owner, TCalque* collection);
  ~td_bizeau() override;

  TCalque* collection = nullptr;
  std::vector<std::int32_t> ajoutes;  // the facets made by the last build

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void Ok() override;
  void Cancel() override;

  // Reads the controls, deletes the facets of the last build and builds
  // them again.
  void calculer_ce_bizeau();
  void Enlever_les_elements_ajouter();

 private:
  TscrollBar* barre_ = nullptr;
  TNumEdit_plus_moins* debut_ = nullptr;
  TNumEdit_plus_moins* fin_ = nullptr;
  void montrer_la_transparence();
};

// The modal dialog on the layer; 1 after OK.
std::int32_t Executer_td_bizeau(TWinbase* owner, TCalque* collection);
