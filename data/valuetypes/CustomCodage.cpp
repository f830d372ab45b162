#include "data/valuetypes/CustomCodage.h"

#include "foundation/crypto/Aleatoire.h"

String TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                      bool AMelangerMinEtMaj) {
    return ChaineAleatoire(ANombreCaracteres, ASansRepetition, AAvecChiffres, AMelangerMinEtMaj);
}
