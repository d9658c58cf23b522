// The native writer's entry and its text form (".ato"): the document lines
// around the element blocks, the layer writer with its band workers, the
// undo section, the selection writer, and the atomic save to a file.
//
// Index
//   1. texts (file-name rule, elapsed time)
//   2. header, page and view
//   3. layers and their workers, an undo step's layers
//   4. Export_ato
//   5. short writers and saving to a file

#include <cstring>  // memcmp
#include <cmath>    // modf
#include <ctime>    // localtime_r
#include <typeinfo>

#include "foundation/u_two_trans.h"           // Tmemorystream_with_memory, Affiche_une_ligne_de_progression
#include "foundation/fichier_temporaire.h"  // Tfichier_temporaire
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/somme_de_controle.h"  // the binary form's integrity check
#include "foundation/u_date.h"            // table_des_mois
#include "foundation/uregedit.h"          // RegGetPrivateProfileString
#include "framework/curseur_d_attente.h"  // Curseur_d_attente
#include "foundation/palette_au_repos.h"  // Palette_au_repos
#include "framework/wbase.h"              // TWinbase::Erreur
#include "foundation/taille_doc_state.h"             // Rec_Taille_doc_partage: paper and frame colours
#include "model/col_plan.h"
#include "model/col_rules.h"              // Tcol_rules
#include "model/guides.h"                 // Tcollec_guide and its guides
#include "model/index_color.h"            // tindex_waste
#include "model/lecture_ato_state.h"      // ecriture_sans_perte
#include "model/style_fixe.h"             // kLigne_du_style_fixe, style_fixe
#include "model/metalist_vide.h"          // Metalist_vide
#include "model/text_stream.h"            // Ecrire_ligne_ansi
#include "model/wformes.h"                // TForme
#include "platform/system/clock.h"        // GetTickCount64
#include "platform/win/win.h"             // InvalidateRect
#include "foundation/table_des_chaines.h"      // Texte_de_la_chaine
#include "foundation/trec_pref.h"              // afficher_index, monocoeur, progress
#include "framework/status_line.h"        // Unit_status::Set_message_des_outils
#include "framework/wmain_services.h"              // wmain_services
#include "foundation/wmain_state.h"            // video_inverse, Time_line_stops

bool ecriture_binaire = true;
std::time_t (*horloge_du_document)() = nullptr;
std::int64_t (*ticks_du_document)() = nullptr;

namespace {

std::int64_t ticks() { return ticks_du_document ? ticks_du_document() : std::int64_t(GetTickCount64()); }

std::string b(bool v) { return v ? "1" : "0"; }
std::string n(std::int64_t v) { return std::to_string(v); }
std::string rvb(COLORREF c) {
  return n(c & 0xFF) + "," + n((c >> 8) & 0xFF) + "," + n((c >> 16) & 0xFF);
}
std::string zoom_1000(double z) { return n(std::int64_t(pas_round(z * 1000.0))); }
std::string deux(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The file the text form is being written to, for the status line's
// progress text of a long layer.
std::string nom_en_ecriture;

}  // namespace

// ---- 1. texts ----------------------------------------------------------------------

std::vector<std::string> lignes_du_nom_de_fichier(const std::string& nom) {
  std::vector<std::string> lignes;
  if (nom.size() + 1 < 28) {
    lignes.push_back("*Filename=" + nom);
    return lignes;
  }
  // The first backslash stays inside the first piece, so that a drive
  // prefix such as c:\ is never cut.
  std::size_t debut = 0;
  bool premiere = true;
  for (std::size_t p = 0; p < nom.size(); ++p) {
    if (nom[p] != '\\') continue;
    if (premiere) {
      premiere = false;
      continue;
    }
    lignes.push_back("*Path=" + nom.substr(debut, p - debut) + "\\");
    debut = p + 1;
  }
  lignes.push_back("*Filename=" + nom.substr(debut));
  return lignes;
}

std::string Convertir_un_get_tick_count_temps(double e, const std::string& nom) {
  // The whole seconds are cut, not rounded: 1.999 s is 1 second and 999 ms.
  double entier = 0;
  std::modf(e, &entier);
  const std::int64_t s = std::int64_t(entier);
  const std::int64_t m = std::int64_t(pas_round(std::modf(e, &entier) * 1000.0));
  std::string t = "Temps d'écriture";
  if (s != 0) t += " " + n(s) + " Seconde" + (s > 1 ? "s" : "");
  t += " " + n(m) + " millisecond" + "e" + (m != 0 ? "s" : "");
  return t + " - Fichier '" + nom + "' ";
}

// ---- 2. header, page and view -------------------------------------------------------

void tcol_plan::out_header_zorid_rozo(TStream* f, const std::string& nom, bool quatre_ecrans) {
  auto l = [f](const std::string& t) { Ecrire_ligne_ansi(f, t); };
  const Tdocument_de_la_fenetre& d = document_de_la_fenetre();
  l("*Created by Zorid Rozo");
  if (!nom.empty())
    for (const std::string& ligne : lignes_du_nom_de_fichier(nom)) l(ligne);
  l("*Version=15.4");
  l(kLigne_du_style_fixe);
  char compatible[64] = {};
  RegGetPrivateProfileString("Configurer Page", Texte_de_la_chaine(2336).c_str(), "Non", compatible,
                             sizeof compatible);
  if (std::string(compatible) == "Oui") l("*Compatitibilité des fichiers avec la version 10 Rezuzari expensé ON");
  l("*Unit is twips, 1440 unités par pouce de 25,4 mm.");
  l(std::string("*Schéma:") + kAdresse_du_produit);
  const std::time_t maintenant = horloge_du_document ? horloge_du_document() : std::time(nullptr);
  std::tm tm{};
  localtime_r(&maintenant, &tm);
  l("*Date=" + n(tm.tm_mday) + " " + table_des_mois[tm.tm_mon].Nom + " " + n(tm.tm_year + 1900));
  l("*Time=" + deux(tm.tm_hour) + ":" + deux(tm.tm_min) + ":" + deux(tm.tm_sec));
  l("*Video inverse=" + b(video_inverse));
  l("*Indicateur Numéro index=" + b(trec_pref.afficher_index != 0));
  char mode[64] = {};
  RegGetPrivateProfileString("Zizire N°15", "Anti-Crenelage", "Non", mode, sizeof mode);
  l(std::string("*Mode video=") + mode);
  l("*Four screen=" + b(quatre_ecrans));
  l("*Guide xor=" + b(d.guide_xor));
  l("*Guide not=" + b(d.guide_not));
  l("*Paper color=" + rvb(Rec_Taille_doc_partage.couleur));
  l("*Border-color=" + rvb(Rec_Taille_doc_partage.couleur_cadre_externe));
  l("");
  const Tgrille_du_document& g = d.grille;
  l("*Grid enable=" + b(g.enable));
  l("*Grid upper=" + b(g.upper));
  l("*Grid active=" + b(g.active));
  l("*Grid plus=" + b(g.plus));
  l("*Grid isometric=" + b(g.isometric));
  l("*Grid square=" + b(g.square));
  l("*Grid sinus=" + b(g.sinus));
  l("*Grid smooth=" + b(g.smooth));
  l("*Grid index=" + n(g.index));
  l("*Grid color=" + n(g.color));
  l("*Grid secondary color=" + n(g.secondary_color));
  l("*Grid repetition=" + n(g.repetition));
  l("*Grid amplitude=" + n(g.amplitude));
  l("*Grid lumiere=" + n(g.lumiere));
  l("*Grid saturation=" + n(g.saturation));
  l("");
  l("*Grid pas x=" + n(g.pas_x));
  l("*Grid pas y=" + n(g.pas_y));
  l("*Grid pas z=" + n(g.pas_z));
  l("*Grid mag x=" + n(g.mag_x));
  l("*Grid mag y=" + n(g.mag_y));
  l("*Grid mag z=" + n(g.mag_z));
  l("");
}

namespace {

void lignes_d_ascenseur(TStream* f, int vue, const Tascenseur& h, const Tascenseur& v) {
  const std::string c = std::to_string(vue);
  for (const auto& [lettre, a] : {std::pair<const char*, const Tascenseur*>{"H", &h}, {"V", &v}}) {
    Ecrire_ligne_ansi(f, "*Min" + c + lettre + "=" + n(a->nMin));
    Ecrire_ligne_ansi(f, "*Max" + c + lettre + "=" + n(a->nMax));
    Ecrire_ligne_ansi(f, "*Page" + c + lettre + "=" + n(a->nPage));
    Ecrire_ligne_ansi(f, "*Pos" + c + lettre + "=" + n(a->nPos));
  }
}

void page_et_vue(TStream* f, const TArguments_export_ato& a) {
  auto l = [f](const std::string& t) { Ecrire_ligne_ansi(f, t); };
  if (a.ligne_taille_de_page)
    l(Texte_de_la_chaine(940) + ":" + n(a.largeur_page) + "," + n(a.hauteur_page));
  l("*X_origine=" + n(a.dec_origine.x));
  l("*Y_origine=" + n(a.dec_origine.y));
  if (!a.etat_de_la_vue) return;
  l("*");
  l("*zoom_coef=" + zoom_1000(a.zoom));
  lignes_d_ascenseur(f, 0, a.ascenseurs[0], a.ascenseurs[1]);
  if (a.vues_definies[0]) l("*");
  static const char* const noms[3] = {"*zoom_one=", "*zoom_two=", "*zoom_tree="};
  for (int v = 0; v < 3; ++v)
    if (a.vues_definies[v]) l(noms[v] + zoom_1000(a.zooms[v]));
  for (int v = 0; v < 3; ++v)
    if (a.vues_definies[v]) lignes_d_ascenseur(f, v + 1, a.ascenseurs[2 * (v + 1)], a.ascenseurs[2 * (v + 1) + 1]);
  l("*zoom_one_define=" + b(a.vues_definies[0]));
  l("*zoom_two_define=" + b(a.vues_definies[1]));
  l("*zoom_tree_define=" + b(a.vues_definies[2]));
}

void ligne_du_temps(TStream* f, const std::string& nom) {
  if (Time_line_stops == nullptr || Time_line_stops->Count() == 0) return;
  try {
    Ecrire_ligne_ansi(f, "*Time line");
    for (std::int32_t i = 0; i < Time_line_stops->Count(); ++i)
      if (auto* e = dynamic_cast<tindex_waste*>(static_cast<TObject*>(Time_line_stops->Items(i)))) {
        Ecrire_ligne_ansi(f, "Time_line_element=" + n(e->element));
        Ecrire_ligne_ansi(f, "Time_line_position=" + n(e->pos));
        Ecrire_ligne_ansi(f, "Time_line_time=" + n(e->time));
      }
    if (Time_line_instance != nullptr && wmain_services.time_line_duree_lue)
      Ecrire_ligne_ansi(f, "Time_line_during=" + n(wmain_services.time_line_duree_lue()));
    Ecrire_ligne_ansi(f, "*");
  } catch (...) {
    TWinbase::Erreur("Clonage de la collection du fichier N+5 \"" + nom + "\"");
  }
}

void guides(TStream* f, Tcollec_guide* liste, int sens) {
  if (liste == nullptr) return;
  for (std::int32_t i = 0; i < liste->count(); ++i) {
    node* g = liste->at(i);
    if (auto* m = dynamic_cast<T_Mini_Guide*>(g))
      m->export_ato_mini(f, sens == 0 ? TVh_Verti : TVh_hori, false);
    else if (auto* c = dynamic_cast<T_Guide_couleur*>(g))
      c->Export_ato_guide(f, sens == 0 ? TDGuide_vertical : TDGuide_horizontal, false);
    else if (auto* a = dynamic_cast<T_Angle_Guide*>(g))
      a->export_ato_angulaire(f, false);
  }
}

void cadres_de_page(TStream* f) {
  auto l = [f](const std::string& t) { Ecrire_ligne_ansi(f, t); };
  const Tcadres_de_page& c = document_de_la_fenetre().cadres;
  l("*");
  l("*Allow_frame=" + b(c.allow));
  if (!c.allow) return;
  l("*Frame_number_x=" + n(c.number_x));
  l("*Frame_number_y=" + n(c.number_y));
  l("*Frame_gutter=" + n(c.gutter));
  l("*Frame_below=" + b(c.below));
  l("*Frame_color_frame=" + n(c.color_frame));
  l("*Frame_color_gutter=" + n(c.color_gutter));
  l("*Frame_border_left=" + n(c.border_left));
  l("*Frame_border_top=" + n(c.border_top));
  l("*Frame_border_right=" + n(c.border_right));
  l("*Frame_border_bottom=" + n(c.border_bottom));
  l("*Frame_magnetic=" + b(c.magnetic));
  l("*Frame_sensibility=" + n(c.sensibility));
  l("*Frame_end");
}

}  // namespace

// ---- 3. layers and their workers ------------------------------------------------------

namespace {

std::string ligne_de_fin_du_calque(TCalque* c) {
  return "* Fin des éléments du calque \"" + c->nom + "\" #" + n(c->count());
}

// One element block; an exception is a failure of the element.
void ecrire_un_element(TStream* f, node* e, bool& erreur, HWND fenetre) {
  if (erreur || e == nullptr) return;
  try {
    Ecrire_l_element_ato(e, f, erreur, fenetre);
  } catch (...) {
    erreur = true;
  }
}

struct FluxParBande {
  TCalque* calque;
  std::vector<std::unique_ptr<Tmemorystream_with_memory>>* flux;
  std::vector<char>* erreurs;
};

// TThread_export_des_flux: its band into its own memory stream, no window.
void TThread_export_des_flux(void* c, std::int32_t index, std::int32_t premier, std::int32_t dernier) {
  auto* ctx = static_cast<FluxParBande*>(c);
  if (index < 32) table_de_progression[index].total = dernier - premier;
  Tmemorystream_with_memory* flux = (*ctx->flux)[std::size_t(index)].get();
  bool erreur = false;
  for (std::int32_t k = premier; k <= dernier; ++k) ecrire_un_element(flux, ctx->calque->at(k), erreur, nullptr);
  (*ctx->erreurs)[std::size_t(index)] = erreur;
  flux->Copier_dans_la_memoire();
}

}  // namespace

void tcol_plan::Ecrire_le_debut_du_calque(TStream* f, TCalque* c, bool actif) {
  for (std::int32_t i = c->pred_count(); i >= 0; --i)
    if (c->at(i) == nullptr) c->atfree(i);
  auto l = [f](const std::string& t) { Ecrire_ligne_ansi(f, t); };
  l("*");
  l("Layer name=\"" + c->nom + "\" ");
  l(c->visible == 0 ? "visible=false" : "visible=true");
  if (actif) l("actif");
  l("zmini=" + n(c->minz));
  l("zmaxi=" + n(c->maxz));
  l("colorlayer=" + n(c->color_by_layer));
  l("*Selection");
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (const tindex* r = c->col_select->At(k)) l("&" + n(r->pos));
}

void tcol_plan::Ecrire_le_calque(TStream* f, TCalque* c, bool actif, bool& erreur, HWND fenetre) {
  if (c == nullptr || erreur) return;
  Ecrire_le_debut_du_calque(f, c, actif);
  const std::int32_t dernier = c->pred_count();
  if (dernier < 0) return;
  const std::int32_t processeurs = nombre_de_processeurs();
  bandes_de_la_derniere_repartition.clear();
  if (dernier < 33 || monocoeur() || processeurs <= 1) {
    const std::int64_t debut = ticks();
    for (std::int32_t k = 0; k <= dernier && !erreur; ++k) {
      if (dernier > 10000 && trec_pref.bool_check_afficher_la_progression && k % 1333 == 0) {
        Affiche_une_ligne_de_progression(k * 100 / dernier, true, debut, k, dernier);
        Unit_status::Show_temps_d_evolution("Enregistrer " + nom_en_ecriture, debut, dernier, k);
      }
      ecrire_un_element(f, c->at(k), erreur, fenetre);
    }
  } else {
    std::vector<TBande> bandes;
    if (dernier > processeurs) {
      bandes = bandes_de_travail(dernier, processeurs);
    } else {
      for (std::int32_t i = 0; i <= dernier; ++i) bandes.push_back({i, i});
    }
    std::vector<std::unique_ptr<Tmemorystream_with_memory>> flux;
    for (std::size_t i = 0; i < bandes.size(); ++i) flux.push_back(std::make_unique<Tmemorystream_with_memory>());
    std::vector<char> erreurs(bandes.size(), 0);
    FluxParBande ctx{c, &flux, &erreurs};
    repartir_sur_des_workers(bandes, TThread_export_des_flux, &ctx);
    // In band order; a band that failed ends the layer there, as the
    // sequential writing would.
    for (std::size_t i = 0; i < flux.size(); ++i) {
      if (flux[i]->memoire && flux[i]->une_taille > 0) f->WriteBuffer(flux[i]->memoire, flux[i]->une_taille);
      if (erreurs[i]) {
        erreur = true;
        break;
      }
    }
  }
  Ecrire_ligne_ansi(f, ligne_de_fin_du_calque(c));
}

namespace {

// The layer fields the text form's layer lines leave out, as lines the
// text reader takes back: the drawing mode (kCle_des_calques_en_contour: 2
// draws the layer as outlines, which "visible=" cannot say) and "zoptions".
// Written after a layer's elements when nothing may be lost: in an undo
// step, and in a file written while ecriture_sans_perte is set (the copies
// the drawing window keeps aside).
void champs_du_calque(TStream* f, TCalque* c) {
  Ecrire_ligne_ansi(f, std::string(kCle_des_calques_en_contour) + "=" + std::to_string(c->visible));
  Ecrire_ligne_ansi(f, "zoptions=" + std::to_string(c->zoption));
}

}  // namespace

void tcol_plan::Ecrire_la_fin_du_calque(TStream* f, TCalque* c, bool sans_perte) {
  if (c->pred_count() >= 0) Ecrire_ligne_ansi(f, ligne_de_fin_du_calque(c));
  if (sans_perte) champs_du_calque(f, c);
}

Tecriture_sans_perte::Tecriture_sans_perte(Forme forme, Style style)
    : forme_(forme),
      sans_perte_avant_(ecriture_sans_perte),
      binaire_avant_(ecriture_binaire),
      style_entier_avant_(style_entier_sans_perte) {
  ecriture_sans_perte = true;
  style_entier_sans_perte = style == Style::entier;
  if (forme_ == Forme::texte) ecriture_binaire = false;
}

Tecriture_sans_perte::~Tecriture_sans_perte() {
  ecriture_sans_perte = sans_perte_avant_;
  style_entier_sans_perte = style_entier_avant_;
  if (forme_ == Forme::texte) ecriture_binaire = binaire_avant_;
}

namespace {

struct MorceauxParBande {
  TCalque* calque;
  std::int32_t premier;  // the band indices count from this element
  std::vector<Tmorceau>* morceaux;
  Tmorceaux_partages* partage;
  std::vector<char>* erreurs;
  std::span<const Tmorceau> indices;
};

// The stream an element of a step is written into: while what is written
// is the start of the piece the step before holds at the same place, it is
// only compared with it, not copied (most elements of a step write their
// piece again); from the first byte that differs, or anything but writing
// on at the end, it holds that start and goes on as a memory stream.
class Tflux_compare final : public TMemoryStream {
 public:
  // Empties the stream for the next element, compared with `attendu` (nil:
  // written as it comes).
  void Commencer(const std::string* attendu) {
    attendu_ = attendu;
    egaux_ = 0;
    TMemoryStream::SetSize(0);
    TMemoryStream::Seek(0, soBeginning);
  }
  // Whether the element wrote the very bytes of `attendu`.
  bool Pareil() const { return attendu_ != nullptr && egaux_ == attendu_->size(); }
  // The bytes written, as a memory stream holds them.
  TMemoryStream& Ecrit() {
    Tenir();
    return *this;
  }

  std::int64_t Write(const void* buffer, std::int64_t count) override {
    if (count <= 0) return 0;
    if (attendu_ != nullptr && egaux_ + std::size_t(count) <= attendu_->size() &&
        std::memcmp(attendu_->data() + egaux_, buffer, std::size_t(count)) == 0) {
      egaux_ += std::size_t(count);
      return count;
    }
    Tenir();
    return TMemoryStream::Write(buffer, count);
  }
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override {
    if (attendu_ != nullptr && origin == soCurrent && offset == 0) return std::int64_t(egaux_);
    Tenir();
    return TMemoryStream::Seek(offset, origin);
  }
  std::int64_t Size() override { return attendu_ != nullptr ? std::int64_t(egaux_) : TMemoryStream::Size(); }
  std::int64_t Read(void* buffer, std::int64_t count) override {
    Tenir();
    return TMemoryStream::Read(buffer, count);
  }
  void SetSize(std::int64_t size) override {
    Tenir();
    TMemoryStream::SetSize(size);
  }

 private:
  // The bytes compared so far become the stream's own, its position after them.
  void Tenir() {
    if (attendu_ == nullptr) return;
    const std::string* attendu = attendu_;
    attendu_ = nullptr;
    if (egaux_ > 0) TMemoryStream::Write(attendu->data(), std::int64_t(egaux_));
  }

  const std::string* attendu_ = nullptr;
  std::size_t egaux_ = 0;
};

void TThread_morceaux_des_elements(void* c, std::int32_t index, std::int32_t premier, std::int32_t dernier) {
  auto* ctx = static_cast<MorceauxParBande*>(c);
  Tflux_compare brouillon;
  bool erreur = false;
  for (std::int32_t k = premier; k <= dernier && !erreur; ++k) {
    // The piece the step before holds at the same place: when the element
    // writes the same bytes, that piece is taken, without the table.
    const std::size_t rang = std::size_t(ctx->premier + k);
    const Tmorceau* indice = rang < ctx->indices.size() && ctx->indices[rang] ? &ctx->indices[rang] : nullptr;
    brouillon.Commencer(indice != nullptr ? indice->get() : nullptr);
    ecrire_un_element(&brouillon, ctx->calque->at(ctx->premier + k), erreur, nullptr);
    if (brouillon.Pareil()) {
      (*ctx->morceaux)[std::size_t(k)] = *indice;
      continue;
    }
    (*ctx->morceaux)[std::size_t(k)] = ctx->partage->Partager_le_flux(brouillon.Ecrit());
  }
  (*ctx->erreurs)[std::size_t(index)] = erreur;
}

}  // namespace

void tcol_plan::Ecrire_les_elements_en_morceaux(TCalque* c, std::int32_t premier, std::int32_t dernier,
                                                Ttexte_en_morceaux& texte, Tmorceaux_partages& partage,
                                                bool& erreur, std::span<const Tmorceau> indices) {
  if (erreur || c == nullptr || dernier < premier) return;
  const std::int32_t n = dernier - premier + 1;
  std::vector<Tmorceau> morceaux(static_cast<std::size_t>(n));
  const std::int32_t processeurs = nombre_de_processeurs();
  std::vector<TBande> bandes;
  if (n < 34 || monocoeur() || processeurs <= 1) bandes.push_back({0, n - 1});
  else bandes = bandes_de_travail(n - 1, processeurs);
  std::vector<char> erreurs(bandes.size(), 0);
  MorceauxParBande ctx{c, premier, &morceaux, &partage, &erreurs, indices};
  if (bandes.size() == 1) TThread_morceaux_des_elements(&ctx, 0, 0, n - 1);
  else repartir_sur_des_workers(bandes, TThread_morceaux_des_elements, &ctx);
  for (char e : erreurs) erreur = erreur || e != 0;
  if (erreur) return;
  texte.morceaux.reserve(texte.morceaux.size() + morceaux.size());
  for (Tmorceau& m : morceaux) texte.morceaux.push_back(std::move(m));
}

void tcol_plan::Ecrire_un_pas_d_annulation(Ttexte_en_morceaux& pas, Tmorceaux_partages& partage, bool& erreur,
                                           const Ttexte_en_morceaux* precedent) {
  const Tecriture_sans_perte sans_perte;
  TMemoryStream lignes;
  // The runs of the step before, by layer, when it says where they are.
  std::vector<std::span<const Tmorceau>> runs;
  if (precedent != nullptr) {
    std::size_t m = 0;
    for (const std::int32_t k : precedent->elements_par_calque) {
      if (k < 0 || m + 2 + std::size_t(k) > precedent->morceaux.size()) {
        runs.clear();
        break;
      }
      runs.emplace_back(precedent->morceaux.data() + m + 1, std::size_t(k));
      m += 2 + std::size_t(k);
    }
  }
  std::size_t rang = 0;  // the layers written, as the step's runs count them
  for (std::int32_t i = 0; i < compte_tout_les_plans() && !erreur; ++i) {
    TCalque* c = calque(i);
    if (c == nullptr) continue;
    Ecrire_le_debut_du_calque(&lignes, c, i == index_actif);
    pas.Ajouter(partage.Partager_le_flux(lignes));
    const std::size_t avant = pas.morceaux.size();
    Ecrire_les_elements_en_morceaux(c, 0, c->pred_count(), pas, partage, erreur,
                                    rang < runs.size() ? runs[rang] : std::span<const Tmorceau>());
    ++rang;
    pas.elements_par_calque.push_back(std::int32_t(pas.morceaux.size() - avant));
    Ecrire_la_fin_du_calque(&lignes, c, true);
    pas.Ajouter(partage.Partager_le_flux(lignes));
  }
}

void tcol_plan::Ecrire_un_pas_d_annulation(TStream* flux, bool& erreur, HWND) {
  Tmorceaux_partages partage;
  Ttexte_en_morceaux pas;
  Ecrire_un_pas_d_annulation(pas, partage, erreur);
  pas.Ecrire_dans(flux);
}

// ---- 4. Export_ato ----------------------------------------------------------------------

namespace {

void section_des_annuler(tcol_plan& plan, TStream* f) {
  Ecrire_ligne_ansi(f, "*Undo");
  for (std::int32_t i = 0; i < plan.annuler_liste->count(); ++i) {
    Tannuler_object* pas = plan.annuler_liste->at(i);
    if (pas == nullptr) continue;
    Ecrire_ligne_ansi(f, "%" + pas->ce_nom_de_l_element_annuler);
    // A step already holds its layers in this form.
    pas->Ecrire_dans(f);
    Ecrire_ligne_ansi(f, "%");
  }
}

}  // namespace

namespace {

// While the drawing is written: the status line's mark, the wait cursor,
// and the colour palette's animation stopped (it would repaint between
// the bands); at the end, whatever happens, the palette's timer started
// again and the palette and the status line repainted.
class MarqueDuStatus {
 public:
  explicit MarqueDuStatus(bool marque, const std::string& nom)
      : avant_(nom_en_ecriture), outil_(Unit_status::Message_des_outils()) {
    Unit_status::Set_message_des_outils(marque ? -1 : -2);
    nom_en_ecriture = nom;
  }
  ~MarqueDuStatus() {
    nom_en_ecriture = avant_;
    // The tool's own code back, as after an undo step: the tool owner does
    // not send it again, and its hint would come in front of the message.
    Unit_status::Set_message_des_outils(outil_);
    if (HWND p = Palette_au_repos::palette()) InvalidateRect(p, nullptr, FALSE);
    Unit_status::Invalidate();
  }
  MarqueDuStatus(const MarqueDuStatus&) = delete;
  MarqueDuStatus& operator=(const MarqueDuStatus&) = delete;

 private:
  std::string avant_;
  std::int32_t outil_;
  Curseur_d_attente sablier_;
  Palette_au_repos palette_;
};

}  // namespace

void tcol_plan::Export_ato(TStream* f, const TArguments_export_ato& a, bool& erreur) {
  const std::int64_t debut = ticks();
  style_fixe();  // made here, before the bands of the layers weigh against it
  MarqueDuStatus marque(a.marque_status, a.nom_de_fichier);
  if (ecriture_binaire) {
    auto tampon = std::make_unique<Metalist_vide>();
    Export_binaire(tampon.get(), a, erreur);
    tampon->Mode_ajouter();
    Export_binaire(tampon.get(), a, erreur);
    TMemoryStream octets;
    tampon->Export_bin_xy(&octets);
    if (octets.Size() == 0) return;
    f->WriteBuffer(octets.Memory(), octets.Size());
    // The integrity check after the end record.
    const std::uint32_t crc = Somme_de_controle_crc32(octets.Memory(), std::size_t(octets.Size()));
    unsigned char controle[8];
    for (int k = 0; k < 4; ++k) {
      controle[k] = static_cast<unsigned char>((std::uint32_t(kControle_d_integrite_bio) >> (8 * k)) & 0xFF);
      controle[4 + k] = static_cast<unsigned char>((crc >> (8 * k)) & 0xFF);
    }
    f->WriteBuffer(controle, 8);
    return;
  }
  Ecrire_avant_les_calques(f, a, erreur);
  // The layers are written also when none holds an element: a file without
  // layer lines reads back into the layer the reader makes, named after the
  // file, in place of the drawing's own layers, names and settings.
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
    if (TCalque* c = calque(i)) {
      Ecrire_le_calque(f, c, i == index_actif, erreur, a.fenetre);
      if (ecriture_sans_perte) champs_du_calque(f, c);
    }
  Ecrire_apres_les_calques(f, a, debut);
}

std::int64_t tcol_plan::Ticks_d_ecriture() { return ticks(); }

void tcol_plan::Ecrire_avant_les_calques(TStream* f, const TArguments_export_ato& a, bool& erreur) {
  auto l = [f](const std::string& t) { Ecrire_ligne_ansi(f, t); };
  out_header_zorid_rozo(f, a.nom_de_fichier, a.quatre_ecrans);
  page_et_vue(f, a);
  l("*colorbylayer=" + b(bool_color_by_layer));
  l("*filiairebylayer=" + b(bool_color_by_filier));
  if (a.variables && a.variables->count() > 0) {
    l("*Variables");
    a.variables->Export_ato(f, erreur, a.fenetre);
  }
  ligne_du_temps(f, a.nom_de_fichier);
  if (a.regles && a.regles->count() > 0) {
    l("*Rules");
    for (std::int32_t i = 0; i < a.regles->count(); ++i)
      if (node* r = a.regles->at(i)) {
        r->Export_ato(f, erreur, a.fenetre);
        l("*Rules");
      }
    l("*EndRules");
  }
  if (a.liste_annuler == TWRite_liste_des_annuler) section_des_annuler(*this, f);
  l("*");
  guides(f, a.guides_verticaux, 0);
  guides(f, a.guides_horizontaux, 1);
  guides(f, a.guides_angulaires, 2);
  cadres_de_page(f);
}

void tcol_plan::Ecrire_apres_les_calques(TStream* f, const TArguments_export_ato& a, std::int64_t debut) {
  auto l = [f](const std::string& t) { Ecrire_ligne_ansi(f, t); };
  l("*" + Convertir_un_get_tick_count_temps(double(ticks() - debut) / 1000.0, a.nom_de_fichier));
  if (compte_tout_les_plans() >= 2) l("*Nombre de calque = " + n(compte_tout_les_plans()));
  l("*EOF");
}

// ---- 5. short writers and saving to a file -----------------------------------------------

void tcol_plan::outsel_ascii_ato(TStream* f, bool& erreur, HWND fenetre) {
  out_header_zorid_rozo(f, "", false);
  Ecrire_ligne_ansi(f, "*For the Clipboard");
  Ecrire_ligne_ansi(f, "");
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  Ecrire_ligne_ansi(f, "Layer name=\"" + c->nom + "\"");
  if (c->count_sel() == 0) {
    for (std::int32_t i = 0; i < c->count(); ++i) ecrire_un_element(f, c->at(i), erreur, fenetre);
  } else {
    for (std::int32_t k = c->pred_count_sel(); k >= 0; --k)
      if (TForme* e = c->formindex(k)) ecrire_un_element(f, e, erreur, fenetre);
  }
  Ecrire_ligne_ansi(f, "*EOF");
}

// Written beside the target under a temporary name, then renamed over it:
// a save that fails never leaves the previous file half written.
bool Ecrire_atomiquement(TMemoryStream& contenu, const std::string& fichier, std::string* cause) {
  return Ecrire_par_un_fichier_temporaire(fichier, contenu.Memory(), contenu.Size(), cause);
}

bool Enregistrer_dans_un_fichier(tcol_plan& plan, const std::string& fichier, const TArguments_export_ato& a,
                                 std::string* cause) {
  TMemoryStream contenu;
  bool erreur = false;
  plan.Export_ato(&contenu, a, erreur);
  if (erreur) {
    if (cause != nullptr) *cause = "un élément du dessin n'a pas pu être écrit";
    return false;
  }
  return Ecrire_atomiquement(contenu, fichier, cause);
}

bool tcol_plan::outsel_ascii_ato_file(const std::string& fichier, bool& erreur, HWND fenetre, std::string* cause) {
  TMemoryStream contenu;
  outsel_ascii_ato(&contenu, erreur, fenetre);
  if (erreur) {
    if (cause != nullptr) *cause = "un élément du dessin n'a pas pu être écrit";
    return false;
  }
  return Ecrire_atomiquement(contenu, fichier, cause);
}

bool tcol_plan::out_all_layer_ascii_ato_file(const std::string& fichier, HWND fenetre) {
  TMemoryStream contenu;
  out_header_zorid_rozo(&contenu, "", false);
  Ecrire_ligne_ansi(&contenu, "*For the Clipboard");
  Ecrire_ligne_ansi(&contenu, "");
  bool erreur = false;
  for (std::int32_t i = 0; i < compte_tout_les_plans() && !erreur; ++i)
    if (TCalque* c = calque(i))
      for (std::int32_t k = 0; k < c->count() && !erreur; ++k) ecrire_un_element(&contenu, c->at(k), erreur, fenetre);
  return !erreur && Ecrire_atomiquement(contenu, fichier);
}
