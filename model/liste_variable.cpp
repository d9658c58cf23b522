#include "model/liste_variable.h"

TD_Var* TD_Liste_variable::Chercher(const std::string& nom) const {
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* v = dynamic_cast<TD_Var*>(at(i)); v && v->nom == nom) return v;
  return nullptr;
}

bool Liste_variable_vide(const TD_Liste_variable* liste) { return liste == nullptr || liste->count() == 0; }
