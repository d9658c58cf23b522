#pragma once
// Texts held as a list of shared pieces: the undo steps and the kept copy
// of a large drawing hold the same element blocks again and again, so each
// block is one piece, held once however many texts hold it. A small edit
// then costs the pieces it changed (and one pointer an element), not the
// whole drawing's text; a piece is freed with the last text holding it.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TMemoryStream;
class TStream;

using Tmorceau = std::shared_ptr<const std::string>;

// The pieces alive, by their bytes: a text made again finds the piece an
// older text holds instead of keeping a copy. Holds no piece alive itself.
// Partager_le_flux may be called from several threads at once.
class Tmorceaux_partages {
 public:
  // The piece holding the bytes a writer left in `flux`: an alive one with
  // the same bytes, or a new one; the stream is emptied for the next piece.
  Tmorceau Partager_le_flux(TMemoryStream& flux);
  // Forgets the pieces no text holds any longer.
  void Oublier_les_perdus();

 private:
  // The alive piece of key `cle` holding `octets`, or nil.
  Tmorceau Trouver(std::string_view octets, std::uint64_t cle) const;
  // `texte` as a new piece of key `cle`.
  Tmorceau Garder(std::string texte, std::uint64_t cle);

  mutable std::mutex verrou_;
  std::unordered_map<std::uint64_t, std::weak_ptr<const std::string>> morceaux_;
  std::size_t apres_le_dernier_menage_ = 0;
};

// A text in pieces, in their order.
class Ttexte_en_morceaux {
 public:
  std::vector<Tmorceau> morceaux;
  // When the text is a drawing's layers written a piece an element
  // (tcol_plan::Ecrire_un_pas_d_annulation): each layer's number of
  // elements, its pieces being its opening lines, one piece an element,
  // then its closing lines. Empty for a text made otherwise.
  std::vector<std::int32_t> elements_par_calque;

  void Ajouter(Tmorceau m) { morceaux.push_back(std::move(m)); }
  // The text's size in bytes.
  std::int64_t Size() const;
  // The pieces one after the other.
  std::string Texte() const;
  void Ecrire_dans(TStream* flux) const;
};
