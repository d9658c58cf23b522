/*
 * Operations that draw or export append "nom:operation" to a journal reached through a pointer,
 * while most queries return a public field that the test fills in. Several members can share one
 * journal, so its order shows both which members were reached and in what sequence. The hit test
 * does both, noting the question and then giving the preset answer.
 */
#pragma once
// A point-array member that records the operations a list passes to it and
// answers what the test sets, for the list tests (the real arrays' own
// operations are tested with them).

#include <cstdint>
#include <string>
#include <vector>

#include "model/o_tabpt.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/streams.h"

namespace plists {

class Membre : public o_tab_generique {
 public:
  // The journal is borrowed: it must outlive the member, or be null to record nothing. rect
  // belongs to the base class, so it is assigned in the body.
  Membre(const TRect& r, std::vector<std::string>* log, std::string nom) : journal(log), nom(std::move(nom)) {
    rect = r;
  }
  // The copy shares the same journal and name, but its answers go back to their defaults.
  node* Clone() override { return new Membre(rect, journal, nom); }

  std::vector<std::string>* journal;
  std::string nom;
  // Answers.
  bool reponse_sur = true;
  std::int32_t points = 0;
  double surface = 0;
  bool ray = false;
  double ray_d = 0;
  double hauteur = 0;
  std::int32_t position = 0;
  // Zero is false; the tests use -1 for true.
  LongBool convexe = 0, f1 = 0, f2 = 0;

  void note(const std::string& what) {
    if (journal) journal->push_back(nom + ":" + what);
  }

  // Noted before answering, so the journal tells a member that refused from one that was not
  // asked.
  bool sur(const TPoint&, tforme_color*) override {
    note("sur");
    return reponse_sur;
  }
  void Set_stroke_width(std::int32_t w) override { note("width " + std::to_string(w)); }
  // With a null dc the call is recorded and nothing is drawn.
  void affiche_poly(HDC dc, tforme_color*) override {
    note("poly");
    // The member's polygon painter: its box with the DC's pen and brush.
    if (dc) Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  }
  void dessine_le_contour(HDC, tforme_color*) override { note("contour"); }
  void affiche_rozo(Gdiplus::Graphics*, tforme_color*, float, bool, std::uint32_t) override { note("rozo"); }
  void affiche_rozo_gradian(Gdiplus::Graphics*, tforme_color*, float) override { note("gradian"); }
  void Methode_Zorid(Tdbbitmap*, Tdbbitmap*, double, const TRect*, tforme_color*, bool, const TRect&) override {
    note("zorid");
  }
  void Methode_Zorid_Went(Tdbbitmap*, Tdbbitmap*, double, const TRect*, tforme_color*, bool) override {
    note("went");
  }
  void Methode_Zorid_bordure_laser_neon_quest(Tdbbitmap*, double, const TRect*, tforme_color*,
                                              const TRect&) override {
    note("laser");
  }
  void affiche_paint_border_outline(HDC, tforme_color*, std::int32_t n) override {
    note("outline " + std::to_string(n));
  }
  // The plain queries from here on leave no note, so they do not disturb a journal comparison.
  std::int32_t Compte_nb_point() override { return points; }
  double calcul_surface() override { return surface; }
  double Cherche_hauteur_correspondante(std::int32_t) override { return hauteur; }
  std::int32_t Chercher_la_position_correspondante(std::int32_t) override { return position; }
  // d is written on a hit alone; on a miss the caller keeps its value.
  LongBool Ray_trace(const TPoint&, double& d, std::int32_t) override {
    if (ray) d = ray_d;
    return ray ? -1 : 0;
  }
  void Get_cotation_value(std::string& s) override { s += nom + " "; }
  // a is changed only when f1 is set, whereas b is overwritten each time, even with 0.
  LongBool is_it_a_convexe_polygone(LongBool& a, LongBool& b) override {
    if (f1) a = f1;
    b = f2;
    return convexe;
  }
  // The box corner goes into the note, so a test can see where the member lay when it was written.
  // A null stream still gets the note.
  void Save_VML(TStream* s) override {
    note("vml " + std::to_string(rect.left) + "," + std::to_string(rect.top));
    const std::string t = "\t<v:path v=\"" + nom + "\"/>\r\n";
    if (s) s->WriteBuffer(t.data(), std::int64_t(t.size()));
  }
  void Save_epsai(TAI_Stream*, tforme_color*) override { note("ai " + std::to_string(rect.left)); }
  void DXF_out(TDXF_File*, std::uint32_t, std::uint32_t, std::uint16_t, std::int32_t, const Trec_hachure*) override {
    note("dxf");
  }
};

// Memory() may be null for an empty stream; the empty literal then stands in, with a size of 0.
inline std::string contenu(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()) ? static_cast<const char*>(m.Memory()) : "",
                     std::size_t(m.Size()));
}

}  // namespace plists
