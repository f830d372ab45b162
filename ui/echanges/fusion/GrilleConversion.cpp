#include "ui/echanges/fusion/GrilleConversion.h"

#include "ui/administration/FicParametresGrille.h"

bool ChoisirGrilleConversion(TypeParametresGrilleNouvelleBase& AGrille, double& ACoefficient, int& ASequencesDebut) {
    return AfficherParametresGrilleConversion(AGrille, ACoefficient, ASequencesDebut);
}
