#include "shell/wregles.h"

threglewindow* hreglewindow = nullptr;
tvreglewindow* vreglewindow = nullptr;
toreglewindow* oreglewindow = nullptr;
TPoint point_marque_debut;
TPoint point_marque_fin;
