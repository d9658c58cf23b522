#pragma once
// The record buffer of the native binary form: a target node that counts
// the records of a writing traversal (pass 0), then stores the same records
// in a table allocated once (pass 1) and writes the table in one block.

#include <cstdint>  // int32_t
#include <vector>

#include "model/u_object.h"  // metalist

struct t_adresse_xy {
  std::int32_t atype;   // the tag
  std::int32_t avalue;  // the value
};

class Metalist_vide : public metalist {
 public:
  Metalist_vide() = default;

  std::int32_t passe = 0;     // 0 counting, 1 filling
  std::int32_t compte = 0;    // records counted in pass 0
  std::int32_t position = 0;  // records stored in pass 1
  std::vector<t_adresse_xy> tableau;  // `compte` entries once pass 1 begins

  // Pass 0 counts; pass 1 stores at `position`. A record beyond the table
  // (a pass 1 longer than pass 0) is dropped.
  void Export_ato_binaire_integer(std::int32_t tag, std::int32_t value) override;
  // Switches to the filling pass and allocates the table (zero-filled).
  void Mode_ajouter();
  virtual std::int32_t Size_of_tableau() const { return compte * 8; }
  // "BB" then the whole table, little-endian; nothing when nothing was stored.
  void Export_bin_xy(TStream* stream) override;
  node* Clone() override;
};
