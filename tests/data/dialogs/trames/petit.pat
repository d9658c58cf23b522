;; A small hand-written pattern file for the reader's tests.
*LIGNES45,Lignes à 45 degrés
45, 0,0, 0,.125
*TROIS,Trois familles et une quatrième
0, 0,0, 0,.25
90, 0,0, 0,.25
  	 
45, 0,0, 0,.25
135, 0,0, 0,.25
; a single semicolon opens a comment too
*LONGUE,Neuf nombres
30, 1,2, 3,4, 5,-6, 7,8
*COURTE
12, -.5, .5
*FAUTE,Une ligne malformée
0, 0,0, 0,1.2.3
0, 0,0, 0,.5
