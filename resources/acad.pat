;; Zizire's hatch patterns: one "*NAME,description" line per pattern, then
;; one line per family of parallel lines:
;;   angle, x-origin, y-origin, delta-x, delta-y [, dash, gap...]
;; Patterns the user appends from other files go to the acad.pat of the
;; data folder, read after this one.
*HORIZONTALES,Lignes horizontales
0, 0,0, 0,.125
*VERTICALES,Lignes verticales
90, 0,0, 0,.125
*OBLIQUES,Lignes obliques à 45°
45, 0,0, 0,.125
*OBLIQUES_SERREES,Lignes obliques serrées
45, 0,0, 0,.0625
*CONTRE_OBLIQUES,Lignes obliques à 135°
135, 0,0, 0,.125
*QUADRILLAGE,Quadrillage carré
0, 0,0, 0,.125
90, 0,0, 0,.125
*CROISILLONS,Croisillons obliques
45, 0,0, 0,.125
135, 0,0, 0,.125
*TRIANGLES,Trois directions à 60°
0, 0,0, 0,.2
60, 0,0, 0,.2
120, 0,0, 0,.2
*BRIQUES,Rangées de briques
0, 0,0, 0,.25
90, 0,0, 0,.5, .25,-.25
*TIRETS,Lignes horizontales en tirets
0, 0,0, .125,.125, .125,-.0625
*PENTE_DOUCE,Lignes à 30°
30, 0,0, 0,.15
*PENTE_RAIDE,Lignes à 60°
60, 0,0, 0,.15
*LARGES,Lignes horizontales espacées
0, 0,.1, 0,.4
*DOUBLES,Lignes horizontales doublées
0, 0,0, 0,.3
0, 0,.05, 0,.3
*TISSAGE,Quadrillage à trois couleurs
0, 0,0, 0,.2
90, 0,0, 0,.2
45, 0,0, 0,.28
