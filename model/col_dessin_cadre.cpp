// The shape collection: hit tests, the frame of the selection, moving and
// resizing, with band workers for large selections.
//
// Index
//   1. band-worker dispatch
//   2. hit tests
//   3. frames
//   4. moving and resizing

#include <chrono>  // milliseconds
#include <cmath>   // fabs
#include <thread>  // sleep_for
#include <typeinfo>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/u_two_trans.h"    // TThread_appliquer_a_une_image, TSeulement_Wait
#include "model/col_dessin.h"
#include "model/col_rules.h"       // Tcol_rules
#include "model/mesure_du_dessin.h"  // affiche_la_distance_dans_divadudidiv
#include "framework/wbase.h"           // TWinbase::Erreur
#include "framework/wmain_services.h"  // wmain_MainWindow_invalidate
#include "model/tforme_textes.h"       // tforme_text: its frame's overflow
#include "model/points.h"          // TDPoint, tresize
#include "model/tforme_dessin.h"   // Tforme_dessin
#include "model/wformes.h"         // TForme
#include "model/document_de_la_fenetre.h"  // regles_de_la_fenetre
#include "foundation/trec_pref.h"       // bool_check_utilisation_monocoeur
#include "model/positionnement_fwd.h"   // positionnement_afficher, chrono_du_cadre_affiche
#include "platform/system/clock.h"      // GetTickCount

// ---- 1. band-worker dispatch ------------------------------------------------------

namespace {

// One worker for one band: it runs the shared function over the band's inclusive range, and its
// index tells the function which band it serves. The constructor hands the range to the base
// class, where Execute reads it back.
class TThread_bande : public TThread_appliquer_a_une_image {
 public:
  TThread_bande(std::int32_t index_, std::int32_t premier, std::int32_t dernier, TTravail_de_bande t, void* c)
      : TThread_appliquer_a_une_image(index_, premier, dernier), travail_(t), contexte_(c) {}

 protected:
  void Execute() override {
    try {
      travail_(contexte_, index, commencement, finissement);
    } catch (...) {
      // the band ends at the first exception; the count still goes down
      Signaler_l_echec("Une bande du dessin a échoué");
    }
  }

 private:
  TTravail_de_bande travail_;
  // Not owned: the callers below pass a structure on their own stack, which stays valid because
  // the dispatch blocks until the workers are done.
  void* contexte_;
};

}  // namespace

// Also refreshes the global nombre_de_coeur on each call, so the count is read anew for each
// operation.
std::int32_t nombre_de_processeurs() {
  nombre_de_coeur = Get_Cpu_Count();
  return nombre_de_coeur;
}

bool monocoeur() { return trec_pref.bool_check_utilisation_monocoeur != 0; }

// Runs travail on one thread per band and returns once they have finished, so callers may read the
// results straight away. An empty list of bands returns before a lock or a waiter is created.
void repartir_sur_des_workers(const std::vector<TBande>& bandes, TTravail_de_bande travail, void* contexte) {
  bandes_de_la_derniere_repartition = bandes;
  if (bandes.empty()) return;
  // The lock exists only while a dispatch runs: band functions may enter it, code before or after
  // may not.
  section_critique = new TCriticalSection;
  // Set before the first worker is created, since a quick band could otherwise finish and lower a
  // count that is not there yet.
  thread_en_cours = std::int32_t(bandes.size());
  auto* waiter = new TSeulement_Wait;
  // Each worker's completion handler is attached by its base constructor,
  // before the worker can start.
  for (std::size_t i = 0; i < bandes.size(); ++i)
    new TThread_bande(std::int32_t(i), bandes[i].commencement, bandes[i].finissement, travail, contexte);
  waiter->WaitFor();
  delete waiter;
  delete section_critique;
  section_critique = nullptr;
}

// ---- 2. hit tests ------------------------------------------------------------------

bool tcol_dessin_main::is_selection(const TPoint& p, bool add) {
  // Hits are gathered first and the selection changed afterwards. With add and two hits or more,
  // every shape hit is processed and the result is false; otherwise only the nearest one is kept
  // and the result is true.
  double dist = 1e36;
  double best = 1e36;
  bool result = false;
  std::int32_t hits = 0;
  std::vector<double> distances(std::size_t(std::max(count(), 0)), 1e36);
  std::vector<bool> touche(distances.size(), false);
  for (std::int32_t i = pred_count(); i >= 0; --i) {
    TForme* f = forme(i);
    if (f == nullptr) {
      TWinbase::Erreur("N° 28 if Un<>nil then Formecom Ligne 730");
      continue;
    }
    // Reset for each shape, so that one which leaves dist alone does not inherit its neighbour's
    // distance.
    dist = 1e36;
    if (f->Is_selection(p, dist)) {
      ++hits;
      touche[std::size_t(i)] = true;
      distances[std::size_t(i)] = dist;
    }
  }
  if (hits >= 2 && add) {
    for (std::int32_t i = pred_count(); i >= 0; --i) {
      if (!touche[std::size_t(i)]) continue;
      best = std::min(best, distances[std::size_t(i)]);
      if (col_select->Is_found_this_index(i))
        col_select->When_found_this_index(i);
      else
        col_select->Add_index(i);
    }
    wmain_MainWindow_invalidate();
    affiche_la_distance_dans_divadudidiv(*this, p, best);
    return false;
  }
  if (!add) {
    vide_selection();
    sup_vide();
  }
  std::int32_t retenu = -1;
  // The walk goes upward and accepts equality, so on a tie the higher index, drawn further to the
  // front, wins: distances 3 at index 2 and -3 at index 5 keep 5. Equality also lets a hit still
  // at 1e36 be kept.
  for (std::int32_t i = 0; i < std::int32_t(touche.size()); ++i)
    if (touche[std::size_t(i)] && std::fabs(distances[std::size_t(i)]) <= best) {
      best = std::fabs(distances[std::size_t(i)]);
      retenu = i;
    }
  if (retenu >= 0) {
    if (add && col_select->Is_found_this_index(retenu)) {
      col_select->When_found_this_index(retenu);
      result = true;
    } else {
      col_select->Add_index(retenu);
      result = true;
      redessin_de_la_selection();
    }
  }
  affiche_la_distance_dans_divadudidiv(*this, p, best);
  return result;
}

// Reaches shapes hidden under the last selected one: only lower indexes are searched, and the
// nearest hit replaces the selection. With 5 selected and hits at 3 (distance 2) and 1 (distance
// 4), 3 is kept because 4 <= 2 fails. When nothing lies below, the ordinary test over the whole
// list takes over, and only there does shift count.
void tcol_dessin_main::is_selection_boucle(const TPoint& p, bool shift) {
  TForme* dernier = last_selection();
  bool choisi = false;
  if (count() >= 2 && dernier) {
    double best = 1e36;
    for (std::int32_t i = IndexOf(dernier) - 1; i >= 0; --i) {
      TForme* f = forme(i);
      double dist = 1e36;
      if (f && f->Is_selection(p, dist) && dist <= best) {
        // Emptied at each better candidate, so a single shape is selected when the loop ends.
        vide_selection();
        col_select->Add_index(i);
        best = dist;
        choisi = true;
      }
    }
  }
  if (choisi)
    redessin_de_la_selection();
  else
    is_selection(p, shift);
}

// Finds a shape without touching the selection. The loop runs down to 0 and overwrites index at
// each hit, so the lowest one wins: hits at 7 and 2 give 2. Without a hit, index is -1.
bool tcol_dessin_main::is_selection_calque(const TPoint& p, std::int32_t& index) {
  index = -1;
  for (std::int32_t i = pred_count(); i >= 0; --i) {
    double dist = 1e36;
    if (TForme* f = forme(i); f && f->Is_selection(p, dist)) index = i;
  }
  return index >= 0;
}

// Several selected elements are tested as one through rect_select, so its frame must be up to
// date. The hovered distance is shown only for a single element.
tsur tcol_dessin_main::sur_selection(const TPoint& p, enum_outils tool) {
  if (count_sel() == 0) return TSur_rien;
  double d = 0;
  if (count_sel() >= 2) return rect_select->Sur_selection(p, tool, d);
  TForme* f = last_selection();
  if (f == nullptr) return TSur_rien;
  const tsur sur = f->Sur_selection(p, tool, d);
  afficher_la_distance_survolee(d);
  return sur;
}

Tdeform* tcol_dessin_main::sur_quel_def(const TPoint& p, enum_outils tool) {
  if (count_sel() != 1) return nullptr;
  TForme* f = last_selection();
  return f ? f->sur_quel_def(p, tool) : nullptr;
}

namespace {

struct IndicesParBande {
  tcol_dessin_main* une;
  std::int32_t un_offset;
};

// TThread_Selectionner_les_indices: its offsets from the last down, a
// pause of 1 ms before every hundredth so that the interface stays alive.
void indices_d_une_bande(void* c, std::int32_t, std::int32_t premier, std::int32_t dernier) {
  auto* ctx = static_cast<IndicesParBande*>(c);
  for (std::int32_t o = dernier; o >= premier; --o) {
    if (o % 100 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The band counts offsets from the start of the range: with un_offset 40, offset 7 gives index
    // 47. The entry is built outside the lock, which then covers only the addition to the shared
    // list.
    auto* r = new tindex(ctx->un_offset + o);
    section_critique->Enter();
    ctx->une->col_select->select->Add(r);
    section_critique->Leave();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

void tcol_dessin_main::Selectionner_les_indices(std::int32_t a, std::int32_t b) {
  vide_selection();
  const std::int32_t p = nombre_de_processeurs();
  // Cleared first, so a run made without workers leaves no bands from an earlier one.
  bandes_de_la_derniere_repartition.clear();
  if (b - a + 1 <= p || p <= 1) {
    col_select->Select_n_a_nn(a, b);
    return;
  }
  IndicesParBande ctx{this, a};
  // The first argument is the last offset, not a count: indexes 100 to 1099 give offsets 0 to 999.
  repartir_sur_des_workers(bandes_de_travail(b - a, p), indices_d_une_bande, &ctx);
  // The workers add their entries interleaved, and the stacking moves rely on the highest index
  // coming first.
  col_select->sort();
}

// ---- 3. frames ---------------------------------------------------------------------

namespace {

struct CadreParBande {
  tcol_dessin_main* une;
  std::vector<TRect>* rectangles;
};

// Each band widens only the rectangle at its own index, so no lock is needed.
void cadre_d_une_bande(void* c, std::int32_t index, std::int32_t premier, std::int32_t dernier) {
  auto* ctx = static_cast<CadreParBande*>(c);
  TRect& r = (*ctx->rectangles)[std::size_t(index)];
  for (std::int32_t k = premier; k <= dernier; ++k)
    if (TForme* f = ctx->une->formindex(ctx->une->col_select->At(k))) elargir_le_cadre(r, f->rect);
}

}  // namespace

namespace {
// The thread the program starts on, which runs the windows: a frame search
// made by a worker (inside a group being moved, say) shows nothing.
const std::thread::id fil_des_fenetres = std::this_thread::get_id();
constexpr const char* kErreurDuCadre = "N° 41 Erreur dans l'unité formecom \"tcol_dessin_main.cherche_le_cadre\"";

template <typename Annonce>
void cadre_de_la_selection(tcol_dessin_main& une, const Annonce& annoncer) {
  // The last position in the selection, not its size: -1 when empty, 0 for one element.
  const std::int32_t n = une.pred_count_sel();
  bandes_de_la_derniere_repartition.clear();
  if (n < 0) {
    une.rect_select->rect = TRect{0, 0, 0, 0};
    annoncer(" vide");
    return;
  }
  const std::int32_t p = nombre_de_processeurs();
  // Small selections stay on the calling thread: 365 elements give n = 364 and no workers, while
  // 366 may be split.
  if (n <= 364 || monocoeur() || p >= n || p <= 1) {
    if (TForme* f = une.formindex(0)) {
      TRect r = f->rect;
      for (std::int32_t k = 1; k <= n; ++k)
        if (TForme* g = une.formindex(k)) elargir_le_cadre(r, g->rect);
      une.rect_select->rect = r;
    }
    annoncer("Monocore");
    return;
  }
  // One slot per processor, starting at kCadreVide; a slot that gets no band keeps that value in
  // the union below.
  std::vector<TRect> rectangles(std::size_t(p), kCadreVide);
  CadreParBande ctx{&une, &rectangles};
  repartir_sur_des_workers(bandes_de_travail(n, p), cadre_d_une_bande, &ctx);
  TRect u = kCadreVide;
  for (const TRect& r : rectangles) elargir_le_cadre(u, r);
  une.rect_select->rect = u;
  annoncer("MultiCore:" + std::to_string(p));
}
}  // namespace

// Recomputes the frame of the selection. The rectangle is assigned only once complete, so an
// exception during the search leaves the former frame; it is reported and the result is still
// true.
bool tcol_dessin_main::cherche_le_cadre() {
  const std::uint32_t debut = GetTickCount();
  // The positioning window, when open, tells how long the search took and
  // how it ran; its next text is then marked "Cadre".
  auto annoncer = [debut](const std::string& genre) {
    if (!positionnement_chaine || std::this_thread::get_id() != fil_des_fenetres) return;
    // Unsigned subtraction keeps the duration right when the tick counter wraps: from 0xFFFFFFF0
    // to 0x10 gives 32 ms.
    positionnement_afficher("Cadre " + std::to_string(GetTickCount() - debut) + " ms " + genre);
    chrono_du_cadre_affiche = true;
  };
  try {
    cadre_de_la_selection(*this, annoncer);
  } catch (const std::exception& e) {
    TWinbase::Erreur(kErreurDuCadre + std::string(" : ") + e.what());
  } catch (...) {
    TWinbase::Erreur(kErreurDuCadre);
  }
  return true;
}

// Puts the frame on one shape whatever the selection is; callers such as alignement run
// cherche_le_cadre afterwards to restore the common frame.
void tcol_dessin_main::cherche_le_cadre_de_wforme(TForme* f) {
  if (f) rect_select->rect = f->rect;
}

// Covers the whole list, not the selection. It only widens cadre and only ever sets found to true,
// so the caller must initialise both.
void tcol_dessin_main::Cherche_le_cadre_de_tout_les_cadres(TRect& cadre, bool& found) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (TForme* f = forme(i)) {
      found = true;
      TRect portee = f->rect;
      // A text's filled frame reaches beyond its letters.
      if (typeid(*f) == typeid(tforme_text))
        if (auto* t = static_cast<tforme_text*>(f); t->af.raf.fond_du_cadre) {
          // The same margin goes on all four sides: a rectangle 10, 10, 50, 30 with d = 4 counts
          // as 6, 6, 54, 34. The shape's own rect is unchanged.
          const std::int32_t d = t->debordement_du_cadre();
          portee = TRect{portee.left - d, portee.top - d, portee.right + d, portee.bottom + d};
        }
      elargir_le_cadre(cadre, portee);
    }
}

// True when a shape of exactly this class has a named point for which the window's rules hold an
// entry. Un_deplacer then leaves that shape where it is.
bool tcol_dessin_main::Une_rules_do_it_after_to_avoid_Miscellaneous(TForme* f) const {
  Tcol_rules* regles = regles_de_la_fenetre();
  if (regles == nullptr || regles->count() == 0 || f == nullptr || typeid(*f) != typeid(Tforme_dessin)) return false;
  const metalist* noeuds = static_cast<Tforme_dessin*>(f)->elements.get();
  if (noeuds == nullptr) return false;
  for (std::int32_t i = 0; i < noeuds->count(); ++i)
    if (auto* n = dynamic_cast<TDPoint*>(noeuds->at(i)); n && n->relational_name[0] != 0 &&
                                                          regles->Une_regle_pour_ce_point(n->relational_name))
      return true;
  return false;
}

// ---- 4. moving and resizing --------------------------------------------------------

namespace {

struct DeplacementParBande {
  tcol_dessin_main* une;
  std::int32_t deltax;
  std::int32_t deltay;
  bool avec_regles;
};

void Un_deplacer(tcol_dessin_main* une, TForme* f, std::int32_t dx, std::int32_t dy, bool avec_regles) {
  if (f == nullptr) return;
  if (avec_regles && une->Une_rules_do_it_after_to_avoid_Miscellaneous(f)) return;
  f->deplace(dx, dy);
}

void deplacement_d_une_bande(void* c, std::int32_t, std::int32_t premier, std::int32_t dernier) {
  auto* ctx = static_cast<DeplacementParBande*>(c);
  for (std::int32_t k = premier; k <= dernier; ++k)
    Un_deplacer(ctx->une, ctx->une->formindex(ctx->une->col_select->At(k)), ctx->deltax, ctx->deltay,
                ctx->avec_regles);
}

}  // namespace

// Moves the shapes but not the frame, so the caller must refresh rect_select if it needs it. Up to
// 17 elements (n = 16) are moved on the calling thread.
void tcol_dessin_main::deplace(std::int32_t dx, std::int32_t dy) {
  const std::int32_t n = pred_count_sel();
  bandes_de_la_derniere_repartition.clear();
  if (n < 0) return;
  const std::int32_t p = nombre_de_processeurs();
  Tcol_rules* regles = regles_de_la_fenetre();
  // Worked out once for the whole move, so that without rules no shape has its points scanned.
  const bool avec_regles = regles != nullptr && regles->count() > 0;
  if (monocoeur() || n <= 16 || p <= 1) {
    for (std::int32_t k = 0; k <= n; ++k) Un_deplacer(this, formindex(k), dx, dy, avec_regles);
    return;
  }
  DeplacementParBande ctx{this, dx, dy, avec_regles};
  // Never more bands than elements: 18 elements on 32 processors ask for 18 bands.
  repartir_sur_des_workers(bandes_de_travail(n, std::min(n + 1, p)), deplacement_d_une_bande, &ctx);
}

void tcol_dessin_main::resize(tresize& r) {
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) f->resize(r);
  // Each shape has just changed its own bounds, so the common frame is computed again, once, after
  // the last of them.
  cherche_le_cadre();
}
