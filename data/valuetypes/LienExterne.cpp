#include "data/valuetypes/LienExterne.h"

void TypeLienExterne::Initialiser() {
    NatureDocument = DJ_Fichier;
    LibellePublie.clear();
    AdressePhysique.clear();
    NumeroFichierExterne = 0;
}
