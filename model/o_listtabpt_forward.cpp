// Lists of point arrays: the operations passed on to every member in
// order with the same arguments, the writers included. The few that do a
// little more (the DXF object count, the SVG relief group, the list as
// its members' target) say so.

#include <string>

#include "model/dxf_file.h"         // TDXF_File (a Tluxart: inc_objet)
#include "model/inkscape_stream.h"  // TInkscapeStream
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"

namespace {

// Calls f on every member that answers the point-array interface.
template <typename F>
void chaque(const o_listtabpt& l, F&& f) {
  // The count is read again on each pass, so a member that f appends to the list is visited too;
  // the index only moves forward, so f must not remove or reorder members. A slot for which at_tab
  // gives null is skipped, and the others are taken in ascending index order. The list is const
  // here but its members are not, which lets the same helper serve setters, deformations and
  // writers.
  for (std::int32_t i = 0; i < l.count(); ++i)
    if (o_tab_generique* m = l.at_tab(i)) f(*m);
}

}  // namespace

// Like the setters that follow, this pushes the value into the members present now and keeps
// nothing in the list itself: a member added later does not receive it, and an empty list drops
// it.
void o_listtabpt::Set_stroke_width(std::int32_t width) {
  chaque(*this, [&](o_tab_generique& m) { m.Set_stroke_width(width); });
}
void o_listtabpt::Set_couleur_pinceau(std::uint32_t colour) {
  chaque(*this, [&](o_tab_generique& m) { m.Set_couleur_pinceau(colour); });
}
void o_listtabpt::Set_epaisseur_seconde(std::int32_t width) {
  chaque(*this, [&](o_tab_generique& m) { m.Set_epaisseur_seconde(width); });
}
void o_listtabpt::Set_epaisseur_went(std::int32_t width) {
  chaque(*this, [&](o_tab_generique& m) { m.Set_epaisseur_went(width); });
}
void o_listtabpt::Set_brush(std::uint32_t colour) {
  chaque(*this, [&](o_tab_generique& m) { m.Set_brush(colour); });
}
void o_listtabpt::Set_brush_seconde(std::uint32_t colour) {
  chaque(*this, [&](o_tab_generique& m) { m.Set_brush_seconde(colour); });
}
void o_listtabpt::Set_Avec_deuxieme_passage(LongBool on) {
  chaque(*this, [&](o_tab_generique& m) { m.Set_Avec_deuxieme_passage(on); });
}
void o_listtabpt::Set_transparent(std::int32_t value) {
  chaque(*this, [&](o_tab_generique& m) { m.Set_transparent(value); });
}
void o_listtabpt::Delimiter_le_tracer(tforme_color* style) {
  chaque(*this, [&](o_tab_generique& m) { m.Delimiter_le_tracer(style); });
}
// For an o_tabpt this changes the sign of every y, so the mirror line is y = 0 and not each
// member's own middle: points at y 10 and 30 go to -10 and -30. Members therefore keep their
// distances from one another, and a second call brings the points back.
void o_listtabpt::inverse() {
  chaque(*this, [&](o_tab_generique& m) { m.inverse(); });
}
// a and b are the caller's own variables, passed by reference through the whole list: what the
// deformation writes for one member is what the next one starts from, so the result can depend on
// member order. An o_tabpt also recomputes its rectangle after its points have moved.
void o_listtabpt::deforme(Tdeform* d, std::int32_t& a, std::int32_t& b) {
  chaque(*this, [&](o_tab_generique& m) { m.deforme(d, a, b); });
}
void o_listtabpt::symetrie(std::int32_t axis, type_paver_grouper kind) {
  chaque(*this, [&](o_tab_generique& m) { m.symetrie(axis, kind); });
}
void o_listtabpt::inverse_symetrie(std::int32_t axis) {
  chaque(*this, [&](o_tab_generique& m) { m.inverse_symetrie(axis); });
}
// One point serves the whole list: each member receives p as the one before left it, and an empty
// list leaves the caller's value unchanged, so p should hold a sensible value before the call.
void o_listtabpt::Determiner_le_millieu_de_l_ensemble(TPoint& p) {
  chaque(*this, [&](o_tab_generique& m) { m.Determiner_le_millieu_de_l_ensemble(p); });
}
void o_listtabpt::Afficher_chaque_segment(HWND window, metalist* list, std::uint32_t colour) {
  chaque(*this, [&](o_tab_generique& m) { m.Afficher_chaque_segment(window, list, colour); });
}
// flag is a single pointer handed to every member, so a value written through it by one is seen by
// those after it.
void o_listtabpt::Ajouter_chemin_lumineux(std::int32_t a, std::int32_t b, bool* flag, metalist* list,
                                          TR_Transparent_Methode method, std::uint32_t colour, bool flag2) {
  chaque(*this, [&](o_tab_generique& m) { m.Ajouter_chemin_lumineux(a, b, flag, list, method, colour, flag2); });
}
void o_listtabpt::Dessiner_une_ligne_progressive(metalist* list, std::int32_t a, std::int32_t b, bool f1, bool f2,
                                                 std::uint32_t colour) {
  chaque(*this, [&](o_tab_generique& m) { m.Dessiner_une_ligne_progressive(list, a, b, f1, f2, colour); });
}
void o_listtabpt::Genere_des_rayons(metalist* list, std::int32_t a, std::int32_t b, std::int32_t c,
                                    tforme_color* style, std::uint32_t colour, bool f1, bool f2, bool f3) {
  chaque(*this, [&](o_tab_generique& m) { m.Genere_des_rayons(list, a, b, c, style, colour, f1, f2, f3); });
}
void o_listtabpt::Dessiner_des_crochets(metalist* list, TD_Transform t) {
  chaque(*this, [&](o_tab_generique& m) { m.Dessiner_des_crochets(list, t); });
}
void o_listtabpt::Ajouter_des_droites_a_la_base(metalist* list) {
  chaque(*this, [&](o_tab_generique& m) { m.Ajouter_des_droites_a_la_base(list); });
}
void o_listtabpt::Les_encadrer(metalist* list) {
  chaque(*this, [&](o_tab_generique& m) { m.Les_encadrer(list); });
}
void o_listtabpt::Cercle_colorimetrique(void* layer, std::int32_t cx, std::int32_t cy) {
  chaque(*this, [&](o_tab_generique& m) { m.Cercle_colorimetrique(layer, cx, cy); });
}
void o_listtabpt::Decomposer_ce_cercle_en_segment(void* layer) {
  chaque(*this, [&](o_tab_generique& m) { m.Decomposer_ce_cercle_en_segment(layer); });
}
void o_listtabpt::Cotation_tracer_special_is_avec_des_splines(std::int32_t a, double x, bool f1, bool f2) {
  // Members append what they build to this very list: only the members
  // present at the start are asked.
  const std::int32_t n = count();
  // The loop cannot use the helper above, whose count follows the list as it grows: new members
  // would be asked in turn and could go on adding more. With 3 members at the start, indices 0 to
  // 2 are asked even if the list then holds 10. Each member is fetched again by index, so no
  // pointer into the list's storage is held while it grows.
  for (std::int32_t i = 0; i < n; ++i)
    if (o_tab_generique* m = at_tab(i)) m->Cotation_tracer_special_is_avec_des_splines(this, a, x, f1, f2);
}

void o_listtabpt::Croissance_des_bords(TCalque* layer) {
  // The operation belongs to o_tabpt, not to the general member interface, hence the cast: other
  // kinds of member are passed over, and so is a null entry, since dynamic_cast of null gives
  // null.
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* t = dynamic_cast<o_tabpt*>(at(i))) t->Croissance_des_bords(layer);
}

// ---- writers ----------------------------------------------------------------------------

void o_listtabpt::hpgl_out(TStream* text_file, const TRect* r) {
  chaque(*this, [&](o_tab_generique& m) { m.hpgl_out(text_file, r); });
}
void o_listtabpt::DXF_out(TDXF_File* dxf, std::uint32_t colour, std::uint32_t second_colour, std::uint16_t w,
                          std::int32_t n, const Trec_hachure* hatching) {
  chaque(*this, [&](o_tab_generique& m) {
    m.DXF_out(dxf, colour, second_colour, w, n, hatching);
    // Counted once per member after its call, whatever the member wrote: a list of 5 slots with
    // one null adds 4. The test protects only the count; the members are still called when dxf is
    // null.
    if (dxf) dxf->inc_objet();
  });
}
// List order becomes painting order: PostScript paints opaquely, so a later member covers an
// earlier one where they overlap.
void o_listtabpt::Postscript_out(TPostScript* ps, tforme_color* style) {
  chaque(*this, [&](o_tab_generique& m) { m.Postscript_out(ps, style); });
}
void o_listtabpt::Postscript_out_xara(TPostScript* ps, tforme_color* style) {
  chaque(*this, [&](o_tab_generique& m) { m.Postscript_out_au_format_xara(ps, style); });
}
void o_listtabpt::DXF_out_relief(TDXF_File* dxf, const Trec_Relief& relief, T_Col_point_couleur* colours) {
  chaque(*this, [&](o_tab_generique& m) { m.DXF_out_relief(dxf, relief, colours); });
}
void o_listtabpt::Export_POV(TpovStream* pov, tforme_color* style) {
  chaque(*this, [&](o_tab_generique& m) { m.Export_POV(pov, style); });
}
void o_listtabpt::Export_POV_relief(TpovStream* pov, tforme_color* style) {
  chaque(*this, [&](o_tab_generique& m) { m.Export_POV_relief(pov, style); });
}
void o_listtabpt::save_inkscape(TInkscapeStream* s, std::uint32_t colour, std::uint32_t second_colour,
                                std::int32_t a, std::int32_t b, std::int32_t c, const char* text, std::int32_t cap,
                                std::int32_t b_trait) {
  chaque(*this, [&](o_tab_generique& m) { m.save_inkscape(s, colour, second_colour, a, b, c, text, cap, b_trait); });
}
void o_listtabpt::Save_inkscape_Relief(TInkscapeStream* s, const Trec_Relief& relief) {
  // The group is opened and closed under the same test, so the tags stay balanced; an empty list
  // still gives a valid, empty group. The members are called even when s is null.
  if (s) s->Ecrire("\t<g>\r\n");
  chaque(*this, [&](o_tab_generique& m) { m.Save_inkscape_Relief(s, relief); });
  if (s) s->Ecrire("\t</g>\r\n");
}
void o_listtabpt::Save_Processing_File(TProcessing_Stream* s, tforme_color* style) {
  chaque(*this, [&](o_tab_generique& m) { m.Save_Processing_File(s, style); });
}
void o_listtabpt::Out_inkml(TStream* stream) {
  chaque(*this, [&](o_tab_generique& m) { m.Out_inkml(stream); });
}
void o_listtabpt::out_graphity_aime_elle(TStream* f, std::uint32_t colour, const TRect& r) {
  // The member's method starts with a capital letter and the list's does not: they are two
  // distinct names, so a search or rename must cover both.
  chaque(*this, [&](o_tab_generique& m) { m.Out_graphity_aime_elle(f, colour, r); });
}
void o_listtabpt::Scribus_out(TStream_scribus* s, const TRect& r, std::uint32_t colour, std::uint32_t second_colour,
                              std::int32_t a, std::int32_t b, std::int32_t c) {
  chaque(*this, [&](o_tab_generique& m) { m.Scribus_out(s, r, colour, second_colour, a, b, c); });
}
void o_listtabpt::Reality_virtuel(TStream* f, std::int32_t thickness, std::uint32_t colour) {
  chaque(*this, [&](o_tab_generique& m) { m.Reality_virtuel(f, thickness, colour); });
}
// p is shared by the whole list, so a change one member makes through it carries over to the next.
void o_listtabpt::Out_xaml(TStream* f, std::int32_t* p, tforme_color* style) {
  chaque(*this, [&](o_tab_generique& m) { m.Out_xaml(f, p, style); });
}
void o_listtabpt::Tab_Out_canvas(TStream* f, const TPoint& p, const Point2D& q, tforme_color* style) {
  chaque(*this, [&](o_tab_generique& m) { m.Tab_Out_canvas(f, p, q, style); });
}
