#pragma once
// The drawing tools' share of the point arrays' full-rendering switch:
// `Toutil_dessin.movedown` and `Toutil_rotation.dessin` draw their rubber
// band with rendu_complet off, so no fill, gradient or border is drawn
// while the pointer moves, and put the switch back afterwards.

class RenduElastique {
 public:
  RenduElastique();   // saves rendu_complet and turns it off
  ~RenduElastique();  // puts the saved value back
  RenduElastique(const RenduElastique&) = delete;
  RenduElastique& operator=(const RenduElastique&) = delete;

 private:
  bool avant_;
};
