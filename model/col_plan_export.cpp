// The shared helpers of the document's export writers, and the two
// whole-drawing operations that go with them: all layers merged into the
// first, and the box of every element.

#include <cstdio>  // snprintf
#include <ctime>   // time_t, tm, localtime_r

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/echappements.h"  // echapper_xml, texte_en_utf8
#include "foundation/u_date.h"         // table_des_mois
#include "model/col_plan.h"
#include "model/col_plan_export_p.h"
#include "model/elements_remplaces.h"  // Retirer_le_calque
#include "model/wformes.h"  // TForme
#include "platform/vcl/streams.h"   // TStream
#include "platform/win/win.h"       // GetTickCount64

namespace col_plan_export {

void ecrire(TStream* flux, const std::string& texte) {
  if (flux && !texte.empty()) flux->WriteBuffer(texte.data(), std::int64_t(texte.size()));
}

void ligne(TStream* flux, const std::string& texte) { ecrire(flux, texte + "\r\n"); }

// One reading for every writer: a text mixing UTF-8 and stray Windows-1252
// bytes keeps its UTF-8 characters.
std::string en_utf8(const std::string& texte) { return texte_en_utf8(texte); }

std::string xml_texte(const std::string& texte) { return echapper_xml(en_utf8(texte)); }

std::string xml_commentaire(const std::string& texte) {
  std::string r;
  for (char c : en_utf8(texte)) {
    if (c == '-' && !r.empty() && r.back() == '-') r += ' ';
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') c = ' ';
    r += c;
  }
  if (!r.empty() && r.back() == '-') r += ' ';
  return r;
}

std::string date_heure() {
  const std::time_t maintenant = horloge_du_document ? horloge_du_document() : std::time(nullptr);
  std::tm tm{};
  localtime_r(&maintenant, &tm);
  char heure[16];
  std::snprintf(heure, sizeof heure, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return std::to_string(tm.tm_mday) + " " + table_des_mois[tm.tm_mon].Nom + " " + std::to_string(tm.tm_year + 1900) +
         " - " + heure;
}

std::string date_du_jour() {
  const std::time_t maintenant = horloge_du_document ? horloge_du_document() : std::time(nullptr);
  std::tm tm{};
  localtime_r(&maintenant, &tm);
  return std::to_string(tm.tm_mday) + "-" + std::to_string(tm.tm_mon + 1) + "-" + std::to_string(tm.tm_year + 1900);
}

T2DPOINT taille_de_la_page() {
  const T2DPOINT& p = Rec_Taille_doc_partage.taille_ecran;
  if (p.x > 0 && p.y > 0) return p;
  return T2DPOINT{11906, 16838};
}

std::int64_t ticks() { return ticks_du_document ? ticks_du_document() : std::int64_t(GetTickCount64()); }

}  // namespace col_plan_export

// ---- merging and the box of everything

void tcol_plan::combine_en_un_seul_plan() {
  TCalque* cible = nullptr;
  std::int32_t premier = -1;
  for (std::int32_t i = 0; i < compte_tout_les_plans() && !cible; ++i)
    if ((cible = calque(i))) premier = i;
  if (!cible) return;
  for (std::int32_t i = premier + 1; i < compte_tout_les_plans(); ++i) {
    TCalque* c = calque(i);
    if (!c) continue;
    try {
      c->vide_selection();
      for (std::int32_t k = 0; k < c->count(); ++k)
        if (node* e = c->at(k)) cible->list->Add(e);
      // The elements now belong to the target: the layer lets them go
      // without freeing them.
      c->list->SetOwnsObjects(false);
      c->list->Clear();
      c->list->SetOwnsObjects(true);
    } catch (...) {
      // A layer that fails keeps its elements; the others are still merged.
      Signaler_l_echec("Fusion du calque « " + c->nom + " »");
    }
  }
  cible->sup_vide();
  // The layers after the target, emptied above, are freed last first.
  while (compte_tout_les_plans() > premier + 1) Retirer_le_calque(*this, compte_tout_les_plans() - 1);
  vide_toutes_les_selections();
  index_actif = premier;
}

void tcol_plan::cherche_surface_tous_les_objets(TRect& r) {
  r = kCadreVide;
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
    if (TCalque* c = calque(i))
      for (std::int32_t k = 0; k < c->count(); ++k)
        if (TForme* f = c->forme(k)) elargir_le_cadre(r, f->rect);
}
