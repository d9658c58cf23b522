// The path shape's export writers: each chooses between the path's own
// writer (the nodes) and the point-array writer (the flattened outline)
// and adds what the shape's effects need. Every value changed for a shadow
// step, a second pass or a laser step is put back before a writer returns,
// also when the stream fails.

#include <cmath>  // cos, sin, lrint
#include <memory>
#include <string>

#include "foundation/interpolation.h"  // IN_Between, IN_Between_longint_RGB
#include "foundation/u_fast_bitmap_db.h"  // PTStyle
#include "foundation/wutil.h"          // Hexbyte, Real_to_pchar_format
#include "framework/progress_bar.h"    // Barre_Tempo
#include "model/dxf_file.h"
#include "model/hpgl_options.h"  // rec_hpgl
#include "model/inkscape_stream.h"
#include "model/postscript.h"
#include "model/pov_stream.h"
#include "model/processing_stream.h"
#include "model/scribus_stream.h"
#include "model/path_export_services.h"  // texte_hexa_rgb
#include "model/index_color.h"  // T_Col_point_couleur
#include "model/o_tabpt.h"      // o_tabpt::file_xy_out
#include "model/tforme_dessin.h"
#include "platform/system/companion_recorder.h"
#include "platform/vcl/streams.h"
#include "foundation/wmain_state.h"  // video_inverse

namespace {

// Writes the raw bytes with no terminator or line end. A null stream or an empty text writes
// nothing, so callers need not test either.
void ecrire(TStream* f, const std::string& t) {
  if (f && !t.empty()) f->WriteBuffer(t.data(), std::int64_t(t.size()));
}

std::string n(std::int64_t v) { return std::to_string(v); }

// Up to 15 significant digits with no trailing zeros: 125 / 50.0 gives "2.5" and 100 / 50.0 gives
// "2".
std::string g(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.15g", v);
  return b;
}

// What the writers may change for a pass, put back when the scope ends.
class EtatSauve {
 public:
  // Takes the snapshot, so it must be built before the first change. It keeps a reference to the
  // shape, which has to outlive the scope.
  explicit EtatSauve(Tforme_dessin& f)
      : f_(f),
        x_(f.x),
        y_(f.y),
        e_(f.epaisseur),
        ew_(f.epaisseur_went),
        es_(f.epaisseur_seconde),
        pinceau_(f.couleur_pinceau),
        fond_(f.brush1.lbColor),
        second_(f.brush2.lbColor),
        transparent_(f.transparent),
        bordure_(f.avec_bordure),
        evider_(f.remplissage_evider),
        ombre_(f.rec_ombre.activer) {}
  // Runs on early returns and exceptions too. Nested instances unwind innermost first, so a
  // recursive call or an inner scope hands back the values its caller had set.
  ~EtatSauve() {
    // The position goes back through deplace, the same call that moved it, not by setting x and y:
    // the point-array writers get no offset and rely on the arrays having moved too. No call is
    // made when the net movement is zero.
    if (f_.x != x_ || f_.y != y_) f_.deplace(x_ - f_.x, y_ - f_.y);
    f_.epaisseur = e_;
    f_.epaisseur_went = ew_;
    f_.epaisseur_seconde = es_;
    f_.couleur_pinceau = pinceau_;
    f_.brush1.lbColor = fond_;
    f_.brush2.lbColor = second_;
    f_.transparent = transparent_;
    f_.avec_bordure = bordure_;
    f_.remplissage_evider = evider_;
    f_.rec_ombre.activer = ombre_;
  }
  // A copy would put the values back a second time, at another moment, so copying is ruled out.
  EtatSauve(const EtatSauve&) = delete;
  EtatSauve& operator=(const EtatSauve&) = delete;

 private:
  Tforme_dessin& f_;
  std::int32_t x_, y_, e_, ew_, es_;
  std::uint32_t pinceau_, fond_, second_;
  std::uint8_t transparent_;
  bool bordure_;
  LongBool evider_, ombre_;
};

// Shadow offsets of the first step (c0, s0) and of the end of the range (c1, s1), in the shape's
// own units. The sines are positive upwards, so callers negate the vertical part.
struct Decalages {
  std::int32_t c0, s0, c1, s1;
};

// The range starts at distance `decalage` along the angle and ends `longeur` further. With angle
// 0, decalage 100 and longeur 50 the result is c0 = 100, c1 = 150 and both sines 0; at 90 degrees
// the cosines round to 0 and the sines are 100 and 150.
Decalages decalages(const Trec_Ombre& o) {
  const double a = o.angle * M_PI / 180.0;
  return {std::int32_t(std::lrint(std::cos(a) * o.decalage)), std::int32_t(std::lrint(std::sin(a) * o.decalage)),
          std::int32_t(std::lrint(std::cos(a) * (o.decalage + o.longeur))),
          std::int32_t(std::lrint(std::sin(a) * (o.decalage + o.longeur)))};
}

// The colour of shadow step i of n without the colour table.
std::uint32_t couleur_sans_table(const Trec_Ombre& o, std::int32_t i, std::int32_t n) {
  // The ramp goes from color_fond to color_devant in the first half and back in the second. With n
  // = 10, h is 5: step 2 is 2/5 of the way towards color_devant, step 7 is 2/5 of the way back.
  if (o.sinus) {
    const std::int32_t h = n / 2;
    if (i < h) return IN_Between_longint_RGB(o.color_fond, o.color_devant, i, h);
    return IN_Between_longint_RGB(o.color_devant, o.color_fond, i - h, h);
  }
  return IN_Between_longint_RGB(o.color_devant, o.color_fond, i, n);
}

// With the colour table: its position round(i x 1000 / (n - 1)); a single
// step (n = 1) takes the table's first colour. `sans_table` is the colour
// when the table is missing.
std::uint32_t couleur_etape(const Trec_Ombre& o, std::int32_t i, std::int32_t n, std::uint32_t sans_table) {
  if (!o.Check_color_multiple) return couleur_sans_table(o, i, n);
  if (!o.col_ombre) return sans_table;
  // With n = 5 the steps land on 0, 250, 500, 750 and 1000, so the first and last step take the
  // two ends of the table. The test on n also keeps the division from a zero divisor.
  const double position = n > 1 ? double(std::lrint(i * 1000.0 / (n - 1))) : 0.0;
  // The call needs a variable here, but its value is not read afterwards: a step's transparency
  // comes from transparence_etape.
  std::int32_t t = 255;
  return o.col_ombre->in_between_color(position, o.Check_HLS != 0, o.Check_Exp != 0, t);
}

// In the variable case the numerator is zero or negative and the mask wraps it into a byte. With n
// = 10, step 9 gives 0, step 8 gives -25 and so 231, step 0 gives -229 and so 27. Otherwise the
// percentage is scaled to a byte: 40 gives 102.
std::uint8_t transparence_etape(const Trec_Ombre& o, std::int32_t i, std::int32_t n) {
  if (o.Check_Variable && n != 0) return std::uint8_t((((i - n + 1) * 255) / n) & 0xFF);
  return std::uint8_t(o.Valeur_Transparence * 255 / 100);
}

// One end set is enough for the dimension to count as active.
bool dimension_active(const Tforme_dessin& f) { return f.cotation.debut != 0 || f.cotation.fin != 0; }

}  // namespace

// ---- SVG

void Tforme_dessin::save_inkscape_svg(TInkscapeStream* svg) {
  if (!svg) return;
  // Taken before the shadow loop, so it holds the real position, pen, brush and flags whatever the
  // passes below leave behind.
  EtatSauve etat(*this);
  if (rec_ombre.activer) {
    const Decalages d = decalages(rec_ombre);
    const std::int32_t nb = rec_ombre.nbetape;
    const std::int32_t e = epaisseur;
    const std::uint32_t pinceau = couleur_pinceau, fond = brush1.lbColor;
    const std::uint8_t t0 = transparent;
    // Stays off for the rest of this call as well; `etat` brings it back on return.
    avec_bordure = false;
    // The loop calls this same method for each step. With the flag still set, each call would
    // start the shadow again without end.
    rec_ombre.activer = 0;
    // Runs from the last step down to step 0, so the steps nearest the shape are written later and
    // lie on top. SVG paints in document order, and the shape itself follows after the loop.
    for (std::int32_t i = nb - 1; i >= 0; --i) {
      const std::int32_t dx = IN_Between(d.c0, d.c1, i, nb), dy = IN_Between(d.s0, d.s1, i, nb);
      // The vertical offset is negated because y grows downwards while the angle's sine points up.
      deplace(dx, -dy);
      // The final 0 makes a step black when the colour table is asked for but missing.
      const std::uint32_t c = couleur_etape(rec_ombre, i, nb, 0);
      if (rec_ombre.Check_transparence) transparent = transparence_etape(rec_ombre, i, nb);
      epaisseur = epaisseur_went = rec_ombre.epaisseur_ombre;
      couleur_pinceau = brush1.lbColor = c;
      // Writes the complete shape in the step's colours. The inner call has its own snapshot, so
      // it returns with this step's values still in place.
      save_inkscape_svg(svg);
      // Undone at every step, because dx and dy are measured from the original position and would
      // otherwise add up.
      deplace(-dx, dy);
    }
    rec_ombre.activer = 1;
    // A shape with a shadow is written with a pen of at least 1, even when its own width is 0; the
    // 0 comes back when `etat` goes out of scope.
    epaisseur = epaisseur_went = std::max(1, e);
    couleur_pinceau = pinceau;
    brush1.lbColor = fond;
    transparent = t0;
  }
  // The relief as the window paints it: from the point arrays, or from the
  // path's own segments when it keeps none.
  if (rec_relief.activer && listtabpt)
    listtabpt->Save_inkscape_Relief(svg, rec_relief);
  else if (rec_relief.activer && elements)
    elements->Save_inkscape_trace_relief(svg, x, y, rec_relief, rect_relief);
  // Exactly black becomes white on an inverted display; other pen colours pass unchanged.
  const std::uint32_t s = (couleur_pinceau == 0 && video_inverse) ? 0xFFFFFF : couleur_pinceau;
  const PTStyle cap = PTStyle(pen_terminated_style);
  const std::string nom = nom_de_la_forme();
  // The node and circle writers below receive the undeformed nodes. Once point arrays exist, a
  // deformed shape therefore has to fall through to its flattened outline.
  const bool sans_deformation = deforme->count() == 0;
  // The fill's opacity: none when the window leaves the body unfilled.
  const std::uint8_t fond = remplit_le_fond() ? transparent : 0;
  // Dereferences listtabpt, so it may be called only in branches that come after the !listtabpt
  // test.
  auto points = [&] {
    listtabpt->save_inkscape(svg, brush1.lbColor, s, epaisseur, fond, style_line, name, pen_terminated_style,
                             transparence_ligne);
  };
  // The node list is a parameter because the arc branch passes the list of a converted copy, while
  // position and colours still come from this shape.
  auto beziers = [&](const elementlist& l) {
    l.Save_inkscape_que_des_beziers(svg, x, y, epaisseur, s, brush1.lbColor, fond, transparence_ligne, nom,
                                    style_line, is_fermer(), cap);
  };
  if (!listtabpt) {
    // Without point arrays the path is a stroke alone: no brush colour or fill opacity is handed
    // over. The chain stops at its first match, so the order of the branches decides between
    // overlapping kinds of shape.
    elements->save_inkscape(svg, x, y, epaisseur, s, transparence_ligne, nom, style_line, cap);
  } else if (rec_gradian.activer) {
    // The window paints the gradient stroke alone, unfilled.
    listtabpt->save_inkscape_gradian(svg, this);
  } else if ((is_some_splines() || is_some_quadra()) && sans_deformation) {
    points();
  } else if (is_que_des_lignes() || is_polygone() || (is_fermer() && elements->que_des_lignes())) {
    // Straight contours, closed ones above all, are written from their
    // flattened outline: the Bezier rhythm would leave a dangling curve
    // command that SVG readers reject.
    points();
  } else if (is_que_des_beziers_ou_des_lignes() && sans_deformation) {
    beziers(*elements);
  } else if (is_avec_des_arc() && test_si_Quart_de_cercle() && sans_deformation) {
    // Arcs have no SVG form of their own: a copy turned into Bezier nodes
    // is written as curves. A copy that keeps other nodes beside its
    // curves has no Bezier form; its flattened outline is written instead
    // of nothing.
    std::unique_ptr<node> copie(Clone());
    // `copie` owns the clone and `c` only borrows it. The conversion changes the clone's nodes and
    // leaves those of this shape as they are.
    auto* c = dynamic_cast<Tforme_dessin*>(copie.get());
    if (c) c->Convertir_en_bezier_generique();
    if (c && c->is_que_des_beziers())
      beziers(*c->elements);
    else
      points();
  } else if ((is_un_cercle() || is_un_disque()) && sans_deformation) {
    elements->Save_inkscape_un_cercle(svg, x, y, epaisseur, s, brush1.lbColor, fond, transparence_ligne, nom,
                                      style_line, is_fermer());
  } else if (is_que_des_beziers() && sans_deformation) {
    beziers(*elements);
  } else {
    // The fallback for whatever has no direct form, including deformed curves and circles.
    points();
  }
  // The hatching over the outline, as the window paints a closed shape's:
  // written first, a filled outline hid it.
  TForme::save_inkscape_svg(svg);
}

// ---- companion program

void Tforme_dessin::file_derodez() {
  // An empty path sends nothing at all, not even the effect settings.
  if (!elements || elements->count() == 0) return;
  // Settings go out before the path. Each effect is either set or switched off explicitly, so the
  // path does not depend on what an earlier shape left on.
  const TRec_lumiere& l = rec_lumiere;
  if (l.activer)
    Zez_Light(l.binaire ? 1 : 0, l.paralelle ? 1 : 0, l.oblique ? 1 : 0, l.rectangulaire ? 1 : 0,
              l.circulaire ? 1 : 0, l.longeur, l.angle, std::int32_t(l.Color));
  else
    Zez_Light_Off();
  const Trec_Ombre& o = rec_ombre;
  if (o.activer)
    Zez_Shadow(o.angle, o.longeur, o.decalage, std::int32_t(o.color_devant), std::int32_t(o.color_fond),
               o.sinus ? 1 : 0);
  else
    Zez_Shadow_Off();
  const Trec_Relief& r = rec_relief;
  if (r.activer)
    Zez_Relief(r.angle, std::int32_t(r.color), r.longeur, r.lumiere, r.minimum, 0, 0, std::int32_t(r.color));
  else
    Zez_Relief_Off();
  if (avec_bordure)
    Zez_Laser_Color(std::int32_t(border_color));
  else
    Zez_unset_laser();
  Zez_Stroke_Color(std::int32_t(couleur_pinceau));
  Zez_Fill_Color(std::int32_t(brush1.lbColor));
  // The start point must come before the nodes, and the closing insert call after them.
  Zez_Start_path(x, y);
  elements->File_derodez();
  Zez_Insert_pah();
}

// ---- Processing

namespace {
// The low byte of the colour is red: 0x0080FF with t = 200 and the word "stroke" gives
// "stroke(255,128,0,200);".
void couleur_processing(TProcessing_Stream* s, const char* mot, std::uint32_t c, std::uint8_t t) {
  s->Ecrire(std::string(mot) + "(" + n(c & 0xFF) + "," + n((c >> 8) & 0xFF) + "," + n((c >> 16) & 0xFF) + "," +
            n(t) + ");\r\n");
}
}  // namespace

void Tforme_dessin::Save_Processing_File(TProcessing_Stream* s, Barre_Tempo* progress) {
  if (!s) return;
  // In this mode the geometry is written on every passage, without colours or effects. Nothing is
  // changed, so no snapshot is needed before the return.
  if (Processing_tableau_de_vecteurs) {
    if (listtabpt)
      listtabpt->Save_Processing_File(s, this);
    else if (elements)
      elements->Save_Processing_File(s, x, y, couleur_pinceau);
    return;
  }
  if (s->passage_processing != TPPC_for_drawing) return;
  EtatSauve etat(*this);
  tforme_color::Save_Processing_File(s, progress);
  // Twelve units make one step of stroke weight, with a floor of 1 for any positive width below
  // that: 5 gives 1, 30 gives 2. Zero stays 0.
  s->Ecrire("strokeWeight(" + n(epaisseur != 0 ? std::max(1, epaisseur / 12) : 0) + ");\r\n");
  if (rec_ombre.activer) {
    const Decalages d = decalages(rec_ombre);
    const std::int32_t nb = rec_ombre.nbetape;
    // Starts at nb itself, so nb = 10 gives 11 passes and the first lies at the full end offset;
    // the SVG and Xara loops start at nb - 1.
    for (std::int32_t i = nb; i >= 0; --i) {
      const std::int32_t dx = IN_Between(d.c0, d.c1, i, nb), dy = IN_Between(d.s0, d.s1, i, nb);
      deplace(dx, -dy);
      // The step colours come from the two shadow colours, even when a colour table is switched
      // on.
      couleur_processing(s, "stroke", couleur_sans_table(rec_ombre, i, nb), transparent);
      if (listtabpt)
        listtabpt->Save_Processing_File(s, this);
      else if (elements)
        elements->Save_Processing_File(s, x, y, couleur_pinceau);
      deplace(-dx, dy);
    }
  }
  if (!listtabpt) {
    if (!elements) return;
    couleur_processing(s, "stroke", couleur_pinceau, transparent);
    elements->Save_Processing_File(s, x, y, couleur_pinceau);
    return;
  }
  couleur_processing(s, "stroke", couleur_pinceau, transparent);
  // Processing keeps its fill setting from one shape to the next, so an unfilled shape must say
  // noFill.
  if (remplit_le_fond())
    couleur_processing(s, "fill", brush1.lbColor, transparent);
  else
    s->Ecrire("noFill();\r\n");
  const TestNode* second = elements ? elements->noeud(1) : nullptr;
  if (second && (une_ellipse() || une_ellipse_remplit() || un_cercle() || un_cercle_remplit())) {
    // Overrides the fill written just above for an ellipse that is not closed.
    if (!is_fermer()) s->Ecrire("noFill();\r\n");
    std::int32_t W = processing_points(second->x), H = processing_points(second->y);
    // The second node may lie in any direction from the centre, so a circle uses its distance for
    // both sizes: 30 and 40 give 50 and 50.
    if (un_cercle() || un_cercle_remplit())
      W = H = std::int32_t(std::lrint(std::sqrt(double(W) * W + double(H) * H)));
    s->Ecrire("ellipse(x+" + n(processing_points(x)) + ",y+" + n(processing_points(y)) + "," + n(W) + "," + n(H) +
              ");\r\n");
    return;
  }
  listtabpt->Save_Processing_File(s, this);
}

// ---- XAML

void Tforme_dessin::Out_xaml(TStream* f, std::int32_t& reference) {
  // Circles and discs become an Ellipse element taken from the bounding rectangle; other shapes
  // with point arrays go to the inherited writer.
  const bool disque = is_un_disque(), cercle = is_un_cercle();
  if (listtabpt && !disque && !cercle) {
    tforme_tab::Out_xaml(f, reference);
    return;
  }
  EtatSauve etat(*this);
  auto passe = [&] {
    if (listtabpt) {
      // Each pass takes a new number, so a shape written twice gets two different names, such as
      // Path_7 and Path_8.
      const std::int32_t k = reference++;
      std::string t = "<Ellipse Canvas.Left=\"" + g(rect.left / 50.0) + "\" Width=\"" +
                      g((rect.right - rect.left) / 50.0) + "\" Canvas.Top=\"" + g(rect.top / 50.0) +
                      "\" Height=\"" + g((rect.bottom - rect.top) / 50.0) + "\" Name=\"Path_" + n(k) + "\"";
      // A disc alone is filled; a circle gets just its stroke.
      if (disque) t += " Fill=\"#" + texte_hexa_rgb(brush1.lbColor) + "\"";
      t += " Stroke=\"#" + texte_hexa_rgb(couleur_pinceau) + "\" StrokeThickness=\"" + g(epaisseur / 50.0) + "\"/>\r\n";
      ecrire(f, t);
    } else if (elements) {
      elements->Out_xaml(x, y, this, f, reference);
    }
  };
  // Two passes: a line of double width in the inverted colour, then the normal line on top. Width
  // 3 in black gives width 6 in white underneath. This style takes precedence over a second width.
  if (style_line == 6) {
    const std::int32_t e = epaisseur;
    const std::uint32_t c = couleur_pinceau;
    epaisseur = 2 * e;
    couleur_pinceau = c ^ 0xFFFFFF;
    passe();
    // Put back by hand because the last pass below needs the real pen; `etat` would do it only on
    // return.
    epaisseur = e;
    couleur_pinceau = c;
  } else if (epaisseur_seconde != 0) {
    const std::int32_t e = epaisseur;
    const std::uint32_t c = couleur_pinceau;
    // The second width is written first, in the second brush's colour, so the main line covers its
    // middle when it is the narrower of the two.
    couleur_pinceau = brush2.lbColor;
    epaisseur = epaisseur_seconde;
    passe();
    epaisseur = e;
    couleur_pinceau = c;
  }
  passe();
}

// ---- the thin writers

// The element closes the tag it opens: "</rozo>" after "<draw>" made every
// file holding a path ill-formed.
void Tforme_dessin::Out_xml(TStream* stream) {
  write_crlf_line(stream, "<draw>");
  tforme_color::Out_xml(stream);
  if (elements) elements->Out_xml(stream);
  write_crlf_line(stream, "</draw>");
}

// This writer and the next two prefer the point arrays and use the nodes when there are none. With
// neither, they write nothing.
void Tforme_dessin::Out_graphity_aime_elle(TStream* stream, const TRect& frame) {
  if (listtabpt)
    tforme_tab::Out_graphity_aime_elle(stream, frame);
  else if (elements)
    elements->Out_graphity_aime_elle(stream, x, y, 0, couleur_pinceau, frame);
}

void Tforme_dessin::Out_inkml(TStream* stream) {
  if (listtabpt)
    listtabpt->Out_inkml(stream);
  else if (elements)
    elements->Out_inkml(stream, x, y);
}

void Tforme_dessin::Out_canvas(TStream* stream, TPoint origin, Point2D scale) {
  if (listtabpt)
    tforme_tab::Out_canvas(stream, origin, scale);
  else if (elements)
    elements->Out_canvas(stream, origin, scale, x, y, couleur_pinceau, transparent, epaisseur);
}

// A path of straight lines is written from its nodes even when point arrays exist, unless a
// dimension is active, which needs the inherited writer.
void Tforme_dessin::save_epsai(TAI_Stream* ai) {
  if (listtabpt && (!is_que_des_lignes() || dimension_active(*this)))
    tforme_tab::save_epsai(ai);
  else if (elements)
    elements->save_epsai(ai, x, y, couleur_pinceau);
}

void Tforme_dessin::Export_POV(TpovStream* pov) {
  // The shadow passes of the inherited writer move and recolour the shape.
  EtatSauve etat(*this);
  tforme_tab::Export_POV(pov);
  // The inherited writer has already run for every passage; the nodes are added in the graphic
  // passage alone, and only for a shape without point arrays.
  if (!listtabpt && pov && pov->passage == TPasPOV_graphic && elements)
    elements->Export_POV(pov, this, epaisseur, couleur_pinceau, texture);
}

void Tforme_dessin::hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) {
  // The circle command needs the option, a circle and a second node to measure the radius from;
  // otherwise the outline is plotted.
  if (rec_hpgl.check_commande_circle && is_un_cercle() && elements && elements->noeud(1)) {
    hpgl_out_plume(output);
    ecrire(output, "PA");
    // HP-GL counts y upwards, so it is measured from the bottom of the frame: with bottom 1000, y
    // = 200 becomes 800.
    o_tabpt::file_xy_out(output, x, r.bottom - y);
    ecrire(output, ";CI" + n(2 * elements->noeud(1)->idistance_zero()) + ";PU;");
    return;
  }
  if (listtabpt) {
    tforme_tab::hpgl_out(output, reference, r);
    return;
  }
  if (!elements) return;
  hpgl_out_plume(output);
  // The pen travels to the start point raised, so no line is drawn from where the previous shape
  // ended.
  ecrire(output, "PU");
  o_tabpt::file_xy_out(output, x, r.bottom - y);
  ecrire(output, ";");
  elements->hpgl_out(output, x, y, r);
  ecrire(output, ";PU;");
}

void Tforme_dessin::Postscript_out(TPostScript* ps, std::int32_t mode) {
  if (!ps) return;
  if (listtabpt && rec_gradian.activer) {
    // The window paints the gradient stroke alone, unfilled.
    listtabpt->Postscript_gradian(ps, this);
    return;
  }
  if (!listtabpt) {
    if (!elements) return;
    ps->newpath();
    elements->Postscript_out(ps, x, y);
    // A path without point arrays is stroked and not filled.
    ps->Stroke(epaisseur, couleur_pinceau);
    return;
  }
  if (is_que_des_beziers() && ps->Bool_illustrator) {
    ps->newpath();
    // The writer's result decides whether the path is closed and filled; a path it answers false
    // for is only stroked.
    if (elements->Postscript_out_bezier(ps, x, y)) {
      ps->closepath();
      ps->fill_color(brush1.lbColor);
    }
    if (avec_bordure) {
      // The width goes from `bordure` to exactly `epaisseur`: 100 to 20 in 4 steps gives 80, 60,
      // 40, 20, each narrower band lying over the wider one. The matching table positions are 250,
      // 500, 750 and 1000. Starting at 1 means etape = 0 never reaches the division.
      for (std::int32_t j = 1; j <= etape; ++j) {
        const std::int32_t w = IN_Between(bordure, epaisseur, j, etape);
        std::int32_t t = 255;
        const std::uint32_t c = cocarde_liste
                                    ? cocarde_liste->in_between_color(double(j * 1000 / etape), false, false, t)
                                    : IN_Between_longint_RGB(border_color, couleur_pinceau, j, etape);
        // Stroking consumes the current path in PostScript. Saving and restoring the graphics
        // state around it keeps the path for the next band.
        ps->gsave();
        ps->Stroke(w, c);
        ps->grestore();
      }
    } else {
      ps->Stroke(epaisseur, couleur_pinceau);
    }
    return;
  }
  tforme_tab::Postscript_out(ps, mode);
}

void Tforme_dessin::Postscript_out_xara(TPostScript* ps) {
  if (!ps) return;
  EtatSauve etat(*this);
  if (rec_ombre.activer) {
    // This inner snapshot ends with the shadow block, so the body below gets its own pen,
    // transparency and fill flag back. The outer one covers the second width and the border loop.
    EtatSauve ombre(*this);
    const Decalages d = decalages(rec_ombre);
    const std::int32_t nb = rec_ombre.nbetape;
    remplissage_evider = 1;
    for (std::int32_t i = nb - 1; i >= 0; --i) {
      const std::int32_t dx = IN_Between(d.c0, d.c1, i, nb), dy = IN_Between(d.s0, d.s1, i, nb);
      deplace(dx, -dy);
      const std::uint32_t sans_table =
          std::uint32_t(IN_Between(double(rec_ombre.color_devant), double(rec_ombre.color_fond), i, nb));
      couleur_pinceau = couleur_etape(rec_ombre, i, nb, sans_table);
      if (rec_ombre.Check_transparence) transparent = transparence_etape(rec_ombre, i, nb);
      tforme_tab::Postscript_out_xara(ps);
      deplace(-dx, dy);
    }
  }
  // Kept aside because the border loop overwrites both fields while still needing the real width
  // and colour as its end values.
  const std::int32_t w = epaisseur;
  const std::uint32_t c = couleur_pinceau;
  if (is_fermer()) tforme_tab::Postscript_out_xara(ps);
  if (epaisseur_seconde != 0) {
    epaisseur = epaisseur_seconde;
    tforme_tab::Postscript_out_xara(ps);
    epaisseur = w;
  }
  // The outline proper: lines and curves are written from the nodes, after the pen's colour and
  // width have been set.
  if (epaisseur != 0 && elements) {
    ps->Xara_color_filet(couleur_pinceau);
    ps->Write_epaisseur_filet(epaisseur);
    if (is_que_des_lignes()) {
      elements->Postscript_out_xara_ligne(ps, x, y);
      ps->Ecrire_crlf("s\r\nLB");
    } else if (is_que_des_beziers_ou_des_lignes()) {
      ps->Xara_color_filet(couleur_pinceau);
      ps->Write_epaisseur_filet(epaisseur);
      elements->Postscript_out_xara(ps, x, y);
      ps->Ecrire_crlf("s\r\nLB");
    } else if (!is_fermer()) {
      // Only for open paths of other kinds; a closed one has already been through the inherited
      // writer above.
      tforme_tab::Postscript_out_xara(ps);
    }
  }
  if (avec_bordure && etape >= 0) {
    // Runs from 0 to etape inclusive, so etape = 4 gives five bands, the first at the full
    // `bordure` width and the last at the real width.
    for (std::int32_t j = 0; j <= etape; ++j) {
      epaisseur = IN_Between(bordure, w, j, etape);
      std::int32_t t = 255;
      // The test on etape protects the division in the table position; with etape = 0 the two
      // border colours are used instead.
      couleur_pinceau = cocarde_liste && etape != 0
                            ? cocarde_liste->in_between_color(double(j * 1000 / etape), false, false, t)
                            : IN_Between_longint_RGB(border_color, c, j, etape);
      tforme_tab::Postscript_out_xara(ps);
    }
  }
}

void Tforme_dessin::DXF_out(TDXF_File* dxf) {
  if (!dxf) return;
  const std::uint16_t style = std::uint16_t(style_line);
  if (elements && elements->count() == 1) {
    // A single node has no outline and is drawn as a cross, in the entities passage alone.
    if (dxf->passage == tdp_entitie) elements->Dxf_point_de_croix(dxf, x, y, couleur_pinceau, style);
  } else if (elements && elements->noeud(1) && (un_cercle() || test_si_cercle_ou_disque())) {
    // A filled circle takes the brush colour and an empty one the pen colour.
    const std::uint32_t c = (un_cercle_remplit() || is_un_disque()) ? brush1.lbColor : couleur_pinceau;
    if (dxf->passage == tdp_entitie) {
      dxf->Write_line_car("  0\r\nCIRCLE", true);
      dxf->write_color_and_layer_name(c, style);
      dxf->moveto(T2DPOINT{x, y}, 0);
      const TestNode* p = elements->noeud(1);
      // The second node is relative to the centre, so its length is the radius. It is turned from
      // 1440 units per inch into millimetres: a node at (1440, 0) gives 25.4. Group code 40
      // carries the radius of a DXF circle.
      const double r = std::sqrt(double(p->x) * p->x + double(p->y) * p->y) / 1440.0 * 25.4;
      char b[64];
      dxf->Write_line_car(" 40", true);
      dxf->Write_line_car(Real_to_pchar_format(r, b, 6, 4), true);
    } else {
      // Outside the entities passage the circle contributes only its colour and layer.
      dxf->write_color_and_layer_name(c, style);
    }
  } else if (listtabpt || !elements || elements->count() == 1 || epaisseur == 0) {
    // Point arrays win over the nodes here, and a path with zero pen width also comes this way.
    tforme_tab::DXF_out(dxf);
  } else {
    elements->DXF_out(dxf, x, y, couleur_pinceau, style);
  }
  if (rec_relief.activer) DXF_out_relief(dxf);
}

void Tforme_dessin::DXF_out_relief(TDXF_File* dxf) {
  // The relief is computed from the point arrays, so a shape without them adds none.
  if (listtabpt) listtabpt->DXF_out_relief(dxf, rec_relief, rec_relief.col_relief);
}

void Tforme_dessin::Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode,
                             std::int32_t tag_mode, Barre_Tempo* progress) {
  // Counted before any return, so the bar advances even for a shape that writes nothing.
  if (progress) progress->augmente();
  if (listtabpt) {
    // The fill needs a closed outline, or an active dimension marked as closed, and in both cases
    // a body that the window fills too.
    _Save_VML(html, (is_fermer() || (dimension_active(*this) && cotation.bool_check_ferme)) && remplit_le_fond());
    return;
  }
  // Without point arrays there is only a stroke, so a zero width leaves nothing to write.
  if (epaisseur != 0 && elements)
    elements->Save_VML(html, x, y, rect.right, rect.bottom, GetRValue(couleur_pinceau), GetGValue(couleur_pinceau),
                       GetBValue(couleur_pinceau), epaisseur);
}

void Tforme_dessin::Scribus_out(TStream_scribus* s) {
  if (!s) return;
  tforme_tab::Scribus_out(s);
  // The dimension's colours are not part of the shape's own pen and brush, so they are added
  // separately during the colour passage.
  if (s->passage == TScribus_passage_color && dimension_active(*this)) {
    s->Ajouter_cette_couleur(cotation.la_couleur_texte_cotation);
    s->Ajouter_cette_couleur(cotation.la_couleur_de_fond);
    s->Ajouter_cette_couleur(cotation.couleur_de_la_tangente);
    s->Ajouter_cette_couleur(cotation.une_couleur_bien_choisie);
  }
  // Nodes are written in the graphics passage alone, since the method is called for the colour
  // passage as well.
  if (!listtabpt && elements && s->passage == TScribus_passage_graphics)
    elements->Scribus_out(s, x, y, rect, couleur_pinceau, brush1.lbColor, epaisseur, PTStyle(pen_terminated_style),
                          style_line, transparent);
}

void Tforme_dessin::Reality_virtuel(TStream* f) {
  if (listtabpt)
    tforme_tab::Reality_virtuel(f);
  else if (elements)
    elements->Reality_virtuel(f, epaisseur, couleur_pinceau, x, y);
}
