// Grouping the selection into one composite element and back: groups,
// tilings, numbered markers and mirror groups; ungrouping; assembling
// closed path shapes into one shape of several contours and splitting it.
//
// The members leave the collection in one pass over the list (the entries
// are marked, then the list is compacted), and the selections built here
// are sorted once, so that grouping or ungrouping ten thousand elements
// costs no list copy per element.

#include <algorithm>  // min
#include <cstring>    // strlen, memcpy
#include <memory>
#include <typeinfo>
#include <vector>

#include "model/forme_bitmap_services.h"  // symetrie_d_une_forme_bitmap
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/u_two_trans.h"    // progress_services.colour_window
#include "framework/help_pages.h"    // Show_horloge_curseur
#include "framework/message_box.h"    // MessageBox
#include "model/col_dessin.h"
#include "model/col_dessin_commandes_p.h"
#include "model/col_plan.h"           // Annul_Action
#include "model/deformations.h"       // rotation
#include "model/o_listtabpt.h"        // compte_nb_point
#include "model/tforme_buffer.h"      // tforme_buffer
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"      // tforme_text
#include "model/wformes2.h"
#include "platform/win/win.h"         // SetCursor, SendMessageA, InvalidateRect, MB_ICONERROR

namespace {

using commandes::nommer;
using commandes::Sablier;

constexpr std::int32_t kTropDePoints = 8240;  // "Trop de points pour éxecuter la commande Assembler."
constexpr std::int32_t kAssembler = 1316;
constexpr std::int32_t kDesassembler = 1317;
constexpr std::int32_t kPointsAssemblables = 10000;

bool masque_possible(node* e) {
  if (auto* d = dynamic_cast<Tforme_dessin*>(e)) return d->is_fermer() && d->remplissage == 4;
  if (auto* t = dynamic_cast<tforme_text*>(e)) return t->remplissage == 4;
  return false;
}

// The long walks' progress: the progress line above 1000 entries (20
// updates), the clock cursor above 99.
void progression(std::int32_t n, std::int32_t pourcent, std::int32_t k) {
  if (n > 1000) {
    if (k % (n / 20) == 0) Affiche_une_ligne_de_progression(pourcent, true, 0, k, n);
  } else if (n > 99) {
    Show_horloge_curseur(pourcent);
  }
}

// The kinds that give back their members: groups, numbered markers,
// tilings, mirror groups and blends. A dot screen is a group of rows, not
// of shapes: it is not ungrouped (its rows would land in the layer).
tforme_groupe* groupe_separable(TForme* f) {
  if (f == nullptr) return nullptr;
  const std::type_info& t = typeid(*f);
  if (t == typeid(tforme_groupe) || t == typeid(Tforme_indice) || t == typeid(tforme_pavage) ||
      t == typeid(tforme_symetrie_horizontale) || t == typeid(tforme_symetrie_verticale) ||
      t == typeid(tforme_Interpolation))
    return static_cast<tforme_groupe*>(f);
  return nullptr;
}

}  // namespace

// The selected elements, lowest first, each once; entries designating
// nothing are left out.
static std::vector<std::int32_t> indices_montants(tcol_dessin_main& c) {
  std::vector<std::int32_t> out;
  out.reserve(std::size_t(c.count_sel()));
  std::int32_t precedent = -1;
  for (std::int32_t k = c.count_sel() - 1; k >= 0; --k) {
    const tindex* r = c.col_select->At(k);
    if (r == nullptr || r->pos < 0 || r->pos >= c.count() || r->pos == precedent) continue;
    out.push_back(r->pos);
    precedent = r->pos;
  }
  return out;
}

// Takes the elements at the given (increasing) indexes out of the list
// without freeing them, in one pass.
static void retirer_sans_liberer(metalist& c, const std::vector<std::int32_t>& indices) {
  void** items = c.list->List();
  for (std::int32_t i : indices) items[i] = nullptr;
  c.list->Pack();
}

void Tcol_dessin::grouper_paver(HWND fenetre, type_paver_grouper genre, const char* nom, std::int32_t indice) {
  if (count_sel() == 0) return;
  cherche_le_cadre();
  const TRect f = rect_select->rect;
  const bool nom_court = nom != nullptr && std::strlen(nom) < 32;
  auto recherche_du_masque = [&]() {
    Sablier sablier;
    std::int32_t minimum = 2147483647;
    const std::int32_t n = count_sel() - 1;
    for (std::int32_t k = n; k >= 0; --k) {
      if (n >= 100) Show_horloge_curseur((n - k) * 100 / n);
      const tindex* r = col_select->At(k);
      if (r == nullptr) continue;
      minimum = std::min(minimum, r->pos);
      if (masque_possible(at(r->pos))) return r->pos - minimum;
    }
    return -1;
  };
  tforme_groupe* e = nullptr;
  switch (genre) {
    case gp_paver:
      e = new tforme_pavage(f.left, f.top, f.right, f.bottom);
      break;
    case gp_grouper:
      e = new tforme_groupe(f.left, f.top, f.right, f.bottom, recherche_du_masque());
      nommer(e, nom_court ? nom : "Groupe");
      break;
    case gp_indicer:
      e = new Tforme_indice(indice, f.left, f.top, f.right, f.bottom, recherche_du_masque());
      if (nom_court) nommer(e, nom);
      break;
    case gp_symetrie_vertical:
    case gp_symetrie_horizontal: {
      const std::int32_t axe = rect_select->get_axe(genre);
      if (count_sel() == 1) {
        TForme* s = formindex(0);
        if (s == nullptr) return;
        const std::type_info& t = typeid(*s);
        if ((t == typeid(tforme_symetrie_horizontale) && genre == gp_symetrie_horizontal) ||
            (t == typeid(tforme_symetrie_verticale) && genre == gp_symetrie_vertical)) {
          separer_symetrie();
          return;
        }
        if (t == typeid(tforme_groupe)) {
          tforme_groupe* g = genre == gp_symetrie_vertical
                                 ? static_cast<tforme_groupe*>(new tforme_symetrie_verticale(
                                       s->rect.left, s->rect.top, s->rect.right, s->rect.bottom, -1))
                                 : new tforme_symetrie_horizontale(s->rect.left, s->rect.top, s->rect.right,
                                                                   s->rect.bottom, -1);
          vide_selection();
          list->Extract(s);
          g->groupe->insert(s);
          g->calcul();
          metalist::insert(g);
          select_dernier();
          if (fenetre != nullptr) InvalidateRect(fenetre, nullptr, FALSE);
          return;
        }
        if (s->Est_de_la_classe("Tforme_TBitMap")) {
          symetrie_d_une_forme_bitmap(s, fenetre, std::int32_t(genre), axe);
          send_wm_invalidate_rect(fenetre);
          return;
        }
        if (auto* b = dynamic_cast<tforme_Interpolation*>(s)) {
          b->Symetrie_interpolation(genre, axe);
          send_wm_invalidate_rect(fenetre);
          return;
        }
        if (auto* b = dynamic_cast<tforme_buffer*>(s)) {
          if (genre == gp_symetrie_vertical)
            b->Symetrie_vertical();
          else
            b->Symetrie_horizontal();
          send_wm_invalidate_rect(fenetre);
          return;
        }
      }
      if (que_des_bloc_dessin(tqd_quelconque)) {
        for (std::int32_t k = 0; k < count_sel(); ++k)
          if (auto* d = dynamic_cast<Tforme_dessin*>(formindex(k))) d->Symetrie_ligne(genre, axe);
        if (fenetre != nullptr) InvalidateRect(fenetre, nullptr, FALSE);
        return;
      }
      if (genre == gp_symetrie_vertical)
        e = new tforme_symetrie_verticale(f.left, f.top, f.right, f.bottom, -1);
      else
        e = new tforme_symetrie_horizontale(f.left, f.top, f.right, f.bottom, -1);
      break;
    }
    default:
      return;
  }

  // The members keep their stacking order: the lowest selected first.
  {
    Sablier sablier;
    const std::vector<std::int32_t> indices = indices_montants(*this);
    const std::int32_t n = std::int32_t(indices.size()) - 1;
    for (std::int32_t k = 0; k <= n; ++k) {
      e->groupe->insert(at(indices[std::size_t(k)]));
      progression(n, n > 0 ? k * 100 / n : 100, k);
    }
    retirer_sans_liberer(*this, indices);
    vide_selection();
    e->cherche_epaisseur();
    insert(e);
    select_dernier();
    if (genre == gp_symetrie_vertical || genre == gp_symetrie_horizontal) sel_calcul();
    cherche_le_cadre();
    send_wm_invalidate_rect(fenetre);
  }
  e->calcul();
  if (typeid(*e) == typeid(tforme_groupe))
    nommer(e, e->nom_de_la_forme() + " Nb=" + std::to_string(e->nombre_de_membres()));
  // The colour palette counts the layer's colours: it is repainted.
  if (HWND couleurs = progress_services.colour_window ? progress_services.colour_window() : nullptr)
    InvalidateRect(couleurs, nullptr, TRUE);
}

void Tcol_dessin::separer() {
  auto nouvelle = std::make_unique<tcol_select>();
  const std::int32_t entrees = count_sel();
  // The released groups, by index; deleted once every member is out.
  std::vector<std::int32_t> liberes;
  for (std::int32_t k = 0; k < entrees; ++k) {
    if (entrees > 100 && k % 11 == 10) Show_horloge_curseur(k * 100 / (entrees - 1));
    const tindex* r = col_select->At(k);
    if (r == nullptr) continue;
    tforme_groupe* g = groupe_separable(forme(r->pos));
    if (g == nullptr) continue;
    if (!liberes.empty() && liberes.back() == r->pos) continue;  // the same entry twice
    std::unique_ptr<Tdeform> tour;
    const std::type_info& t = typeid(*g);
    if (t == typeid(tforme_groupe) || t == typeid(tforme_Interpolation))
      for (std::int32_t i = g->deforme->count() - 1; i >= 0; --i)
        if (auto* d = g->deforme->at_deform(i); d != nullptr && typeid(*d) == typeid(rotation)) {
          tour.reset(static_cast<Tdeform*>(d->Clone()));
          break;
        }
    g->separer();
    if (dynamic_cast<tforme_symetrie_horizontale*>(g) != nullptr) sel_calcul();
    // The members are appended above every element; the group's removal
    // (later, lowest group first) shifts them down by the number of
    // groups below them that are still to be removed.
    const std::int32_t m = g->nombre_de_membres();
    for (std::int32_t j = 0; j < m; ++j) {
      node* membre = g->groupe->at(j);
      if (auto* f = dynamic_cast<TForme*>(membre); f != nullptr && tour)
        f->do_rotation(tour->x, tour->y, tour->valeur, false, false);
      metalist::insert(membre);
      nouvelle->select->Add(new tindex(pred_count()));
      if (m > 1001 && j % 52 == 51) Affiche_une_ligne_de_progression(j * 100 / (m - 1), true, 0, j, m);
    }
    g->groupe->list->SetOwnsObjects(false);
    g->groupe->list->Clear();
    g->groupe->list->SetOwnsObjects(true);
    liberes.push_back(r->pos);
  }
  if (liberes.empty()) return;
  // Entries were visited highest first: every released group lies below
  // all appended members, so each member's index drops by the number of
  // groups removed.
  const std::int32_t decalage = std::int32_t(liberes.size());
  for (std::int32_t i = 0; i < nouvelle->Count(); ++i) nouvelle->At(i)->pos -= decalage;
  std::vector<std::int32_t> montants(liberes.rbegin(), liberes.rend());
  std::vector<node*> groupes;
  for (std::int32_t i : montants) groupes.push_back(at(i));
  retirer_sans_liberer(*this, montants);
  for (node* g : groupes) delete g;
  nouvelle->sort();
  col_select = std::move(nouvelle);
}

void Tcol_dessin::separer_symetrie() {
  separer();
  sel_calcul();
}

void Tcol_dessin::assembler(HWND fenetre, tcol_plan* historique) {
  if (count_sel() < 2 || !que_des_bloc_dessin(tqd_fermer)) {
    MessageBox(fenetre, kTropDePoints, MB_ICONERROR);
    return;
  }
  Sablier sablier;
  send_wm_invalidate_rect(fenetre);
  std::int64_t points = 0;
  for (std::int32_t k = 0; k < count_sel(); ++k) {
    TForme* e = formindex(k);
    if (e != nullptr && e->is_un_tableau() && e->get_listtabpt() != nullptr)
      points += e->get_listtabpt()->compte_nb_point();
  }
  if (points > kPointsAssemblables) {
    MessageBox(fenetre, kTropDePoints, MB_ICONERROR);
    return;
  }
  if (historique != nullptr) historique->Annul_Action(kAssembler, TK_Afficher_le_temps);
  // The first entry (the top-most element) receives the others' contours.
  Tforme_dessin* cible = nullptr;
  std::int32_t position = -1;
  for (std::int32_t k = 0; k < count_sel(); ++k) {
    auto* d = dynamic_cast<Tforme_dessin*>(formindex(k));
    if (d == nullptr) continue;
    if (cible == nullptr) {
      cible = d;
      position = col_select->At(k)->pos;
    } else if (d != cible) {
      cible->assemble(d);
    }
  }
  std::vector<std::int32_t> autres = indices_montants(*this);
  std::erase(autres, position);
  std::vector<node*> a_liberer;
  for (std::int32_t i : autres) a_liberer.push_back(at(i));
  retirer_sans_liberer(*this, autres);
  for (node* n : a_liberer) delete n;
  vide_selection();
  col_select->Add_index(IndexOf(cible));
  cherche_le_cadre();
  send_wm_invalidate_rect(fenetre);
}

void Tcol_dessin::desassembler(HWND fenetre, tcol_plan* historique) {
  if (count_sel() != 1) return;
  send_wm_invalidate_rect(fenetre);
  if (historique != nullptr) historique->Annul_Action(kDesassembler, TK_Afficher_le_temps);
  auto* p = dynamic_cast<Tforme_dessin*>(formindex(0));
  if (p == nullptr || typeid(*p) != typeid(Tforme_dessin) || !p->is_assembler()) return;
  Sablier sablier;
  while (p->is_assembler()) {
    Tforme_dessin* q = nullptr;
    p->desassemble(q);
    if (q == nullptr) break;
    col_select->select->Add(new tindex(count()));
    metalist::insert(q);
    p = q;
  }
  col_select->sort();
  if (p->elements->count() == 3 && p->ouvrable()) p->ouvrir_dessin(0);
  cherche_le_cadre();
  send_wm_invalidate_rect(fenetre);
}
