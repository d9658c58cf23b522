#pragma once
// Forward declarations of the object model, for headers that only pass
// pointers to its classes.

class node;
class metalist;
class TO_COL;
class tindex;
class Metalist_vide;
class node_tree;
class TSingle_point;
class TDPoint;
class TRealPoint;
class TD3Point;
class T_point_coordonner_en_couleur;
class TIndex_point;
class TDpoint_angle;
class tnodecolor;
class tQuatre;
class Tdeux_point;
class Metalist_poly;
class T_index_color;
class T_index_color_deux;
class T_index_epaisseur;
class tindex_waste;
class tindex_trois;
class T_Col_point_couleur;
class T_Col_ligne_epaisseur;
struct tresize;
