#include "io/u_proto_zez.h"

#include "model/calque.h"
#include "model/font_ob2.h"        // ligneNode, polyNode
#include "model/noeuds_chemin.h"   // pointNode, splineNode
#include "model/tforme_dessin.h"
#include "platform/system/companion_recorder.h"

void File_derodez(metalist* elements) {
  if (!elements) return;
  for (std::int32_t i = 0; i < elements->count(); ++i) {
    node* n = elements->at(i);
    if (auto* p = dynamic_cast<pointNode*>(n)) {
      if (i > 0) Zez_Add_point(p->x, p->y);
    } else if (auto* l = dynamic_cast<ligneNode*>(n)) {
      Zez_Add_ligne(l->x, l->y);
    } else if (auto* s = dynamic_cast<splineNode*>(n)) {
      Zez_Add_Spline(s->x, s->y);
    } else if (dynamic_cast<polyNode*>(n)) {
      Zez_Close_path();
    }
  }
}

void file_derodez(Tforme_dessin* f) {
  if (!f || !f->elements || f->elements->count() == 0) return;
  const TRec_lumiere& l = f->rec_lumiere;
  auto un = [](LongBool b) { return b ? 1 : 0; };
  if (l.activer)
    Zez_Light(un(l.binaire), un(l.paralelle), un(l.oblique), un(l.rectangulaire), un(l.circulaire), l.longeur,
              l.angle, std::int32_t(l.Color));
  else
    Zez_Light_Off();
  const Trec_Ombre& o = f->rec_ombre;
  if (o.activer)
    Zez_Shadow(o.angle, o.longeur, o.decalage, std::int32_t(o.color_devant), std::int32_t(o.color_fond), un(o.sinus));
  else
    Zez_Shadow_Off();
  const Trec_Relief& r = f->rec_relief;
  if (r.activer)
    Zez_Relief(r.angle, std::int32_t(r.color), r.longeur, r.lumiere, r.minimum, 0, 0, std::int32_t(r.color));
  else
    Zez_Relief_Off();
  if (f->avec_bordure)
    Zez_Laser_Color(std::int32_t(f->border_color));
  else
    Zez_unset_laser();
  Zez_Stroke_Color(std::int32_t(f->couleur_pinceau));
  Zez_Fill_Color(std::int32_t(f->brush1.lbColor));
  Zez_Start_path(f->x, f->y);
  File_derodez(f->elements.get());
  Zez_Insert_pah();
}

void file_derodez(TCalque* const* calques, int nombre) {
  int elements = 0;
  for (int c = 0; c < nombre; ++c) elements += calques[c] ? calques[c]->count() : 0;
  if (elements == 0) return;
  Lance_Zez();
  for (int c = 0; c < nombre; ++c)
    for (std::int32_t i = 0; calques[c] && i < calques[c]->count(); ++i)
      if (auto* f = dynamic_cast<Tforme_dessin*>(calques[c]->at(i))) file_derodez(f);
}
