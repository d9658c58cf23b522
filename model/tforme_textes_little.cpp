// The small label: its strokes come from the single-stroke lettering, and
// nearly every operation is handed to them.

#include <cmath>  // abs

#include "model/textsdxf.h"        // Ajoute_ces_caracteres_style_dxf
#include "model/style_champs.h"    // Donner_le_style
#include "foundation/pascal_math.h"  // pas_round
#include "model/hpgl_options.h"         // rec_hpgl
#include "model/noeuds_chemin.h"     // TestNode
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"           // file_xy_out
#include "model/tforme_dessin.h"     // Tforme_dessin
#include "model/tforme_textes.h"
#include "model/tforme_textes_p.h"
#include "model/wformes2.h"          // tforme_groupe
#include "platform/vcl/streams.h"    // TStream

// Calls f on each stroke in collection order. Before the first calcul there is no collection and
// the call does nothing, so the operations built on it need no test of their own. Entries that are
// not a TForme are passed over. f must not call calcul, which would destroy the list being walked.
template <typename F>
void tforme_little_texte::pour_chaque_baton(F f) {
  metalist* l = une_collection_des_batons_little_texte.get();
  if (!l) return;
  for (std::int32_t i = 0; i < l->count(); ++i)
    if (auto* e = dynamic_cast<TForme*>(l->at(i))) f(*e);
}

// ---- layout

namespace {

// Goes down through nested groups: a group takes the style itself, then its members do, and the
// recursion stops at forms that are not groups.
void donner_le_style_du_label(const tforme_color& label, TForme& e) {
  Donner_le_style(label, e);
  if (auto* g = dynamic_cast<tforme_groupe*>(&e))
    for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i)
      if (auto* m = dynamic_cast<TForme*>(g->membre(i))) donner_le_style_du_label(label, *m);
}

}  // namespace

// Rebuilds the strokes from ligne, position, size and the label's style. The old collection is
// destroyed, so no pointer to it may be kept across a call. The order matters: strokes are laid
// out, styled, turned if invert_xy is set, and only then is the frame read.
void tforme_little_texte::calcul() {
  // The stored text itself is replaced, so the writers further down put out this form of it.
  ligne = textes::stockable(ligne);
  une_collection_des_batons_little_texte = std::make_unique<metalist>();
  // The lettering receives a pointer to this copy, so whatever it does to the pen leaves position
  // alone.
  TPoint pen{position.x, position.y};
  Ajoute_ces_caracteres_style_dxf(&pen, ligne, une_collection_des_batons_little_texte.get(), 10.0 * size, false,
                                  couleur_pinceau, epaisseur);
  // The strokes are the label's: its style, whatever the tools hold when
  // they are laid out (a move lays them out again).
  pour_chaque_baton([this](TForme& e) { donner_le_style_du_label(*this, e); });
  // The strokes have just been laid out afresh and unturned, so the exchange of axes is applied
  // once per layout and does not pile up over repeated calls.
  if (invert_xy) {
    pour_chaque_baton([](TForme& e) {
      auto* g = dynamic_cast<tforme_groupe*>(&e);
      if (!g) return;
      // The mirror axis is the middle of the group's height. It is used as an x value because the
      // axes are exchanged before the mirroring.
      const std::int32_t m = (g->rect.top + g->rect.bottom) / 2;
      for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i) {
        auto* d = dynamic_cast<Tforme_dessin*>(g->membre(i));
        if (!d) continue;
        // A drawing with points in listtabpt is turned through that list; otherwise its origin and
        // its nodes are turned by hand.
        if (d->listtabpt && d->listtabpt->count() > 0) {
          d->listtabpt->Invert_xy(false);
          d->listtabpt->Intervertir_x(m);
        } else {
          std::swap(d->x, d->y);
          // Node coordinates count from d->x, so the axis is made relative to it as well. With m =
          // 100, d->x = 30 and a node at 10 (40 in absolute terms), dd is 70 and the node becomes
          // 130, which is 160 in absolute terms: as far beyond 100 as 40 was before it. d->x must
          // already be swapped here.
          const std::int32_t dd = m - d->x;
          for (std::int32_t k = 0; k < d->elements->count(); ++k)
            if (auto* n = dynamic_cast<TDPoint*>(d->elements->at(k))) {
              std::swap(n->x, n->y);
              n->x = 2 * dd - n->x;
            }
        }
      }
    });
  }
  Recherche_cadre();
}

// The turn in calcul writes no rect itself, so the corners are exchanged here: left 100, top 200,
// right 500, bottom 300 gives left 200, top 100, right 300, bottom 500. Since rect is taken anew
// from the stroke, calling this twice gives the same frame. Without strokes, rect keeps its
// earlier value.
void tforme_little_texte::Recherche_cadre() {
  pour_chaque_baton([this](TForme& e) {
    rect = e.rect;
    if (invert_xy) {
      std::swap(rect.left, rect.top);
      std::swap(rect.right, rect.bottom);
    }
  });
}

// The strokes are not shifted one by one: only the anchor moves, and the layout is redone from it.
void tforme_little_texte::deplace(std::int32_t dx, std::int32_t dy) {
  position.x += dx;
  position.y += dy;
  calcul();
  Recherche_cadre();
}

// Only the horizontal factor counts, and position stays put. The result is rounded to a whole
// size, so 12 with a factor of 1.5 gives 18, and the strokes are laid out again at that size.
void tforme_little_texte::resize(const tresize& r) {
  size = static_cast<std::int32_t>(pas_round(size * (long double)r.pourx));
  calcul();
}

// The first call saves the starting state and later calls bring it back, so successive resizes
// start from the same size instead of compounding. From size 10, a factor of 1.2 gives 12; after
// the restore, 1.5 gives 15 and not 18. The strokes are left as they are until calcul runs.
void tforme_little_texte::Preparer_un_redimmensionnement() {
  if (!af_clone_effectuer) {
    af_clone_effectuer = true;
    position_clone = position;
    size_clone = size;
    clone_epaisseur = epaisseur;
    clone_epaisseur_went = epaisseur_went;
  } else {
    position = position_clone;
    size = size_clone;
    epaisseur = clone_epaisseur;
    epaisseur_went = clone_epaisseur_went;
  }
}

// The saved values are copied back without a look at af_clone_effectuer, so
// Preparer_un_redimmensionnement must have run before. The strokes are not laid out again here.
void tforme_little_texte::Finalisation_du_redimmensionnement() {
  TForme::Finalisation_du_redimmensionnement();
  position = position_clone;
  size = size_clone;
}

// ---- the style: the label's own, then its strokes'

void tforme_little_texte::get_dess_attributs(TQA_Quelle_attributs which) {
  // Here and in the setters below, the label keeps the value as well as its strokes. The next
  // calcul makes new strokes and styles them from the label, so a value given to the strokes alone
  // would be lost at the next move.
  tforme_color::get_dess_attributs(which);
  pour_chaque_baton([which](TForme& e) { e.get_dess_attributs(which); });
}
void tforme_little_texte::Set_transparence(std::int32_t t) {
  tforme_color::Set_transparence(t);
  pour_chaque_baton([t](TForme& e) { e.Set_transparence(t); });
}
void tforme_little_texte::set_stroke_width(std::int32_t w) {
  tforme_color::set_stroke_width(w);
  pour_chaque_baton([w](TForme& e) { e.set_stroke_width(w); });
}
void tforme_little_texte::set_epaisseur_seconde(std::int32_t w) {
  tforme_color::set_epaisseur_seconde(w);
  pour_chaque_baton([w](TForme& e) { e.set_epaisseur_seconde(w); });
}
void tforme_little_texte::Set_couleur_pinceau(std::uint32_t c) {
  tforme_color::Set_couleur_pinceau(c);
  pour_chaque_baton([c](TForme& e) { e.Set_couleur_pinceau(c); });
}
void tforme_little_texte::Set_brush_seconde(std::uint32_t c) {
  tforme_color::Set_brush_seconde(c);
  pour_chaque_baton([c](TForme& e) { e.Set_brush_seconde(c); });
}
void tforme_little_texte::Set_Avec_deuxieme_passage(LongBool flag) {
  tforme_color::Set_Avec_deuxieme_passage(flag);
  pour_chaque_baton([flag](TForme& e) { e.Set_Avec_deuxieme_passage(flag); });
}
void tforme_little_texte::Set_transparent(std::uint8_t t) {
  tforme_color::Set_transparent(t);
  pour_chaque_baton([t](TForme& e) { e.Set_transparent(t); });
}

// ---- painting and the formats handed to the strokes

void tforme_little_texte::paint(HDC dc, TRect* clip) {
  // Strokes are painted in collection order, so a later one lies over an earlier one.
  pour_chaque_baton([&](TForme& e) { e.paint(dc, clip); });
}
void tforme_little_texte::_paint(HDC dc, TRect* clip) {
  pour_chaque_baton([&](TForme& e) { e._paint(dc, clip); });
}
void tforme_little_texte::rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                               std::uint32_t colour) {
  pour_chaque_baton([&](TForme& e) { e.rozo(bitmap, dc, g, clip, zoom, force, colour); });
}
void tforme_little_texte::Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) {
  pour_chaque_baton([&](TForme& e) { e.Zorid(bitmap, mask, scale, clip, view); });
}
void tforme_little_texte::Out_inkml(TStream* stream) {
  pour_chaque_baton([&](TForme& e) { e.Out_inkml(stream); });
}
void tforme_little_texte::File_derodez() {
  pour_chaque_baton([](TForme& e) { e.File_derodez(); });
}
void tforme_little_texte::Out_graphity_aime_elle(TStream* stream, const TRect& frame) {
  pour_chaque_baton([&](TForme& e) {
    const TRect copie = frame;
    e.Out_graphity_aime_elle(stream, copie);
  });
}
void tforme_little_texte::Postscript_out_xara(TPostScript* ps) {
  pour_chaque_baton([&](TForme& e) { e.Postscript_out_xara(ps); });
}
void tforme_little_texte::Postscript_out(TPostScript* ps, std::int32_t mode) {
  pour_chaque_baton([&](TForme& e) { e.Postscript_out(ps, mode); });
}
void tforme_little_texte::DXF_out(TDXF_File* dxf) {
  pour_chaque_baton([&](TForme& e) { e.DXF_out(dxf); });
}
void tforme_little_texte::save_inkscape_svg(TInkscapeStream* svg) {
  pour_chaque_baton([&](TForme& e) { e.save_inkscape_svg(svg); });
}
void tforme_little_texte::Scribus_out(TStream_scribus* s) {
  pour_chaque_baton([&](TForme& e) { e.Scribus_out(s); });
}
// distance and hits are the same objects for each stroke in turn, so a stroke sees what the
// previous ones left there. The strokes' own return values are dropped; a caller has to look at
// hits and distance, not at the result.
bool tforme_little_texte::ray_trace(const TPoint& p, double& distance, metalist* hits) {
  // The strokes answer; the label reports no hit of its own.
  pour_chaque_baton([&](TForme& e) {
    const TPoint copie = p;
    e.ray_trace(copie, distance, hits);
  });
  return false;
}

// reference is handed on to the strokes only; in label mode it comes back unchanged. Without a
// collection nothing is written in either mode.
void tforme_little_texte::hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) {
  if (!une_collection_des_batons_little_texte) return;
  if (!rec_hpgl.check_little_texte_en_ascii) {
    pour_chaque_baton([&](TForme& e) { e.hpgl_out(output, reference, r); });
    return;
  }
  // A plotter label instead of the strokes.
  hpgl_out_plume(output);
  const std::string avant = "PA";
  output->WriteBuffer(avant.data(), std::int64_t(avant.size()));
  // The vertical axis is flipped against the bottom of r: with r.bottom = 5000 and position.y =
  // 1200, the pen goes to 3800.
  o_tabpt::file_xy_out(output, position.x, r.bottom - position.y);
  // The leading semicolon ends the PA command written just before, and the dollar sign closes the
  // label text.
  const std::string lb = ";LB" + textes::en_ansi(ligne) + "$";
  if (rec_hpgl.check_pour_inkscape)
    output->WriteBuffer(lb.data(), std::int64_t(lb.size()));
  else
    textes::ligne_octets(output, lb);
}

// ---- native forms and XML

void tforme_little_texte::Out_xml(TStream* stream) {
  // Only the size and the text go out in this form, not the position or the colours.
  write_crlf_line(stream, "<little_text>");
  Out_Xml_data(stream, "size_little_text", size);
  Out_Xml_data(stream, "string_little_texte", ligne);
  write_crlf_line(stream, "</little_text>");
}

void tforme_little_texte::Export_ato(TStream* stream, bool& /*flag*/, HWND /*window*/) {
  auto l = [stream](const std::string& t) { textes::ligne(stream, t); };
  auto n = [](std::int64_t v) { return std::to_string(v); };
  l("Little_text{");
  l("xpos=" + n(position.x));
  l("ypos=" + n(position.y));
  l("size=" + n(size));
  l("string=\"" + ligne + "\"");
  Export_rgb_ato(stream, couleur_pinceau);
  // The opening quote without its closing one is what stored files hold.
  l("seconde_couleur=\"" + n(brush2.lbColor));
  l("thickness=" + n(epaisseur));
  l("transparency=" + n(transparent));
  // Written only when it differs from the general transparency, so a missing entry means that both
  // are equal.
  if (transparence_ligne != transparent) l("line transparency=" + n(transparence_ligne));
  l("seconde_thickness=" + n(epaisseur_seconde));
  l(std::string("invert_xy=") + textes::bit(invert_xy));
  l(std::string("deuxieme_passage=") + textes::bit(avec_deuxieme_passage));
  l("}");
}

// Record 399 brackets the label, with 1 to open and 0 to close, and the base class's records go
// inside the bracket. The numbers identify the fields in stored files, so changing one breaks the
// reading of existing files.
void tforme_little_texte::Export_ato_binaire(node* t) {
  if (!t) return;
  t->Export_ato_binaire_integer(399, 1);
  TForme::Export_ato_binaire(t);
  t->Export_ato_binaire_integer(400, position.x);
  t->Export_ato_binaire_integer(401, position.y);
  t->Export_ato_binaire_integer(403, size);
  t->Export_ato_binaire_string(404, ligne);
  t->Export_ato_binaire_bool(405, invert_xy);
  t->Export_ato_binaire_integer(399, 0);
}
