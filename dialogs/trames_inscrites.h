#pragma once
// The drawing window's commands of the hatching and image colour dialogs:
// 766 (fill with a pattern), 719 (screen a picture), 781 (replace a
// colour), 9642 (hue shift), 9643 (bit field), 9210 (colour change).

void Inscrire_les_trames_et_les_couleurs_d_images();
