#pragma once
// The dot screen `tforme_buffer`: rows of coloured dots (model/trame.h),
// all drawn in one glyph kind. A group whose member list holds only rows,
// in row order. Built from a bitmap by the screen command (one dot per
// sampled cell, lighter colours giving smaller glyphs), by the
// surface-of-revolution generator (kind "fill": consecutive rows joined
// into a filled mesh) and by the native readers.
//
// Sources, by concern:
//   tforme_buffer.cpp       creation, copy, frame, geometry, variants
//   tforme_buffer_draw.cpp  GDI, GDI+, own renderer, selection, hit test
//   tforme_buffer_io.cpp    native text and binary forms, export writers

#include <cstdint>  // int32_t, uint32_t
#include <memory>   // unique_ptr

#include "model/trame.h"     // tarray_trame, T_Kind_Of_Trame
#include "model/wformes2.h"  // tforme_groupe

class tforme_buffer : public tforme_groupe {
 public:
  // The frame, no rows yet: the caller adds rows (Ajouter_une_rangee) and
  // then calls calcul.
  tforme_buffer(std::int32_t dots_per_row, std::int32_t rows, std::int32_t left, std::int32_t top,
                std::int32_t right, std::int32_t bottom, T_Kind_Of_Trame kind);
  ~tforme_buffer() override;

  // ---- own fields, in declared order
  std::unique_ptr<metalist> groupe_cloner;  // the rows when an interactive resize began
  bool filiaire = false;                    // GDI+ wireframe overlay
  T_Kind_Of_Trame Kind_of_trame = KOT_carre;
  std::int32_t nombrex = 0;  // dots per row given at creation
  std::int32_t nombrey = 0;  // rows given at creation

  // Takes the row (owned) as the last one.
  void Ajouter_une_rangee(tarray_trame* row);
  std::int32_t nombre_de_rangees() const { return groupe->count(); }
  // The row at i; nullptr outside the list.
  tarray_trame* rangee(std::int32_t i) const;

  // This screen's rows become clones of the source's rows.
  void Clone_buffer(const tforme_buffer& source);
  // The frame becomes the union of the rows' glyph boxes.
  void Get_min_max_rect();
  // Stretches the dots onto the rectangle; nothing for a flat frame.
  void Augmenter_a_un_rectangle(const TRect& target);
  // Turned over in place about the middle of the frame, which stays: the
  // dots' y for the vertical mirror, their x for the horizontal one.
  void Symetrie_vertical();
  void Symetrie_horizontal();

  // ---- screen variants on every row
  void Trame_wriked(bool keep);
  void Trame_leopard(std::int32_t period, bool keep);
  void Trame_Mouche(std::int32_t factor, bool keep);
  void Trame_Spray(std::int32_t period, bool keep);
  void Trame_silied(bool keep);
  void Trame_bandeau(bool keep);

  // ---- overrides
  void Compte_tout(std::int32_t& counter) override;
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Export_ato_binaire(node* out) override;
  node* Clone() override;
  std::string Listage() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  bool vide() override { return false; }
  void inverse() override {}
  double calcul_surface() override;
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void get_dess_attributs(TQA_Quelle_attributs which) override;
  void set_dess_attributs() override {}
  void paint(HDC dc, TRect* clip) override;
  using tforme_groupe::paint;
  void Set_transparence(std::int32_t t) override;
  void Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress) override;
  void Appliquer_ce_calcul_matriciel() override;
  void Ajouter_variable_dans(metalist* list) override {}
  void calcul() override;
  void set_stroke_width(std::int32_t w) override { epaisseur = w; }
  void set_epaisseur_seconde(std::int32_t) override {}
  void set_epaisseur_went(std::int32_t) override {}
  void Set_brush(std::uint32_t) override {}
  void Set_brush_seconde(std::uint32_t) override {}
  void Set_Avec_deuxieme_passage(LongBool) override {}
  void Set_couleur_pinceau(std::uint32_t c) override { couleur_pinceau = c; }
  void Set_transparent(std::uint8_t t) override { transparent = t; }
  bool Contient_des_indices() override { return false; }
  bool Au_moins_une_bitmap() override { return false; }
  bool Contain_digitales_formes(TPostScript*) override { return false; }
  void Postscript_out_xara(TPostScript* ps) override;
  void Postscript_out(TPostScript* ps, std::int32_t number) override {}
  void Preparer_un_redimmensionnement() override;
  void Finalisation_du_redimmensionnement() override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void paint_meta(HDC dc, HDC reference, TRect* clip) override {}
  void _paint(HDC dc, TRect* clip) override;
  void resize(const tresize& r) override;
  void do_rotation(HWND window, double angle, bool flag) override;
  bool do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool b1, bool b2) override;
  void get_ombre() override {}
  void get_relief() override {}
  void get_lumiere() override {}
  void set_deformation(Tdeform* deformation) override;
  void hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) override;
  void DXF_out(TDXF_File* dxf) override {}
  void Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode, std::int32_t tag_mode,
                Barre_Tempo* progress) override;
  void Export_POV(TpovStream* pov) override;
  void save_inkscape_svg(TInkscapeStream* svg) override;
  void Scribus_out(TStream_scribus* s) override;
  void Out_xaml(TStream* f, std::int32_t& reference) override;
  void groupe_deformation(Tdeform* d, std::int32_t& a, std::int32_t& b, std::int32_t& c) override {}
  bool set_painture(const TPoint&, std::uint32_t, TRect&) override { return false; }
  bool set_pinceau(const TPoint&, std::uint32_t, TRect&) override { return false; }
  void paint_deplacement(HDC dc) override { _paint_deplacement(dc); }
  void rotate_90_degre(bool left, bool right) override;
  void cherche_le_cadre_du_groupe() override { calcul(); }
  std::string Get_name_sa_specialisation() override { return "Trame"; }

 private:
  template <typename F>
  void pour_chaque_rangee(F f) const;
  // f(previous, current) for each row from the second on.
  template <typename F>
  void pour_chaque_paire(F f) const;
};

template <typename F>
void tforme_buffer::pour_chaque_rangee(F f) const {
  for (std::int32_t i = 0; i < groupe->count(); ++i)
    if (tarray_trame* r = rangee(i)) f(i, *r);
}

template <typename F>
void tforme_buffer::pour_chaque_paire(F f) const {
  for (std::int32_t i = 1; i < groupe->count(); ++i) {
    tarray_trame* a = rangee(i - 1);
    tarray_trame* b = rangee(i);
    if (a && b) f(*a, *b);
  }
}
