#include "server/core/OrdreIdentifiantConnexion.h"

TLX_CLASS_IMPL(TOrdreIdentifiantConnexion)

namespace {

struct TDeclarationOrdreIdentifiantConnexion {
    TDeclarationOrdreIdentifiantConnexion() { TOrdreIdentifiantConnexion::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationOrdreIdentifiantConnexion;

} // namespace

bool TOrdreIdentifiantConnexion::ParametreDansRequete(int32_t ANumero, TypeClasseFormatSerialisation& AFormat) {
    return ANumero != 1 && TCommandeReseau::ParametreDansRequete(ANumero, AFormat);
}

bool TOrdreIdentifiantConnexion::ParametreDansReponse(int32_t ANumero, TypeClasseFormatSerialisation& AFormat) {
    return ANumero == 1 || TCommandeReseau::ParametreDansReponse(ANumero, AFormat);
}

void TOrdreIdentifiantConnexion::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    SetIdentifiantConnexion(DonneesConnexion);
}
