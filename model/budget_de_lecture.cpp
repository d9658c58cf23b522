/*
 * Builds the over-budget message, with the ceiling's digits grouped in threes.
 */
#include "model/budget_de_lecture.h"

std::string Message_budget_depasse(const std::string& fichier, const std::string& quoi, const std::string& suite,
                                   std::int64_t plafond) {
  std::string n = std::to_string(plafond);
  // Going from the right keeps the remaining positions valid: 262144 gets a space at 3, then i = 3
  // ends the loop.
  for (std::size_t i = n.size(); i > 3; i -= 3) n.insert(i - 3, " ");
  return "Le fichier " + fichier + " engendre plus de " + n + " nœuds (" + quoi + ") : " + suite;
}

std::string TBudget_de_lecture::Message(const std::string& fichier, const std::string& quoi) const {
  return Message_budget_depasse(fichier, quoi, "seul le début du fichier est lu", plafond_);
}
