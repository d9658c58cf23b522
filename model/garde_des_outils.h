#pragma once
// The user's current tools (the drawing attributes a new element takes,
// the effect records and the colours the attribute panels show), kept
// while a drawing or an undo step is read: setting an element's values can
// make them current (its colour setters, `set_dess_attributs`), and what a
// reader makes must never change what the user drew with, nor the tools
// the next drawing of a batch is read with.

#include <cstdint>
#include <memory>

#include "model/tool_defaults.h"  // the records of ppr
#include "platform/base/types.h"  // LOGBRUSH

class T_Col_point_couleur;

class Garde_des_outils {
 public:
  Garde_des_outils();
  // The tools as they were at construction.
  ~Garde_des_outils();
  Garde_des_outils(const Garde_des_outils&) = delete;
  Garde_des_outils& operator=(const Garde_des_outils&) = delete;

 private:
  Trec_dess dess_;
  T_forme_cotation cotation_;
  Trec_text texte_;
  Trec_degrader degrader_;
  Trec_hachure hachure_;
  Trec_Ombre ombre_;
  TRec_mirroir mirroir_;
  Trec_Relief relief_;
  TRec_lumiere lumiere_;
  Trec_gradian_dialog gradian_;
  TRec_outline outline_;
  Trec_Comete comete_;
  TRec_tansfert_Motif_plume motif_plume_;
  LOGBRUSH brosse_{}, brosse_seconde_{}, brosse_troisieme_{};
  std::uint32_t pinceau_ = 0, laser_ = 0;
  std::uint8_t extremite_ = 0, transparence_ = 0;
  std::unique_ptr<T_Col_point_couleur> degrade_, seconde_, relief_couleurs_, ombre_couleurs_;
  const T_Col_point_couleur* degrade_avant_;
  const T_Col_point_couleur* seconde_avant_;
  const T_Col_point_couleur* relief_avant_;
  const T_Col_point_couleur* ombre_avant_;
};

// The current gradient of the attributes held off while an outside file
// (SVG, DXF, PostScript, the XML tree) is read, and put back after: every
// new element takes it (the gradient dialog's "Appliquer" sets it), and a
// file's shapes have their own fills, a gradient only where the file names
// one.
class Sans_le_degrade_courant {
 public:
  Sans_le_degrade_courant();
  ~Sans_le_degrade_courant();
  Sans_le_degrade_courant(const Sans_le_degrade_courant&) = delete;
  Sans_le_degrade_courant& operator=(const Sans_le_degrade_courant&) = delete;

 private:
  Trec_degrader avant_;
};
