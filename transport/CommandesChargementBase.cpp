#include "transport/CommandesChargementBase.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "transport/Serveur.h"

TLX_CLASS_IMPL(TCommandeModificationChargementBase)
TLX_CLASS_IMPL(TCommandeSignalerDechargementBase)

namespace {

struct TDeclarationCommandesChargementBase {
    TDeclarationCommandesChargementBase() {
        TCommandeModificationChargementBase::ClassInfo.DeclarerMetaInfoClasse();
        TCommandeSignalerDechargementBase::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_declarationCommandesChargementBase;

} // namespace

TCommandeModificationChargementBase::TCommandeModificationChargementBase(IInterlocuteur* AInterlocuteur,
                                                                         uint32_t AIdentConnexion,
                                                                         TypeGenreBaseDemandee AGenreBase,
                                                                         const String& ANomBase)
    : TCommandeReseau(AInterlocuteur), FIdentConnexion(AIdentConnexion), FNomBase(ANomBase), FGenreBase(AGenreBase) {}

void TCommandeModificationChargementBase::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>())
        serveur->GestionGenreBaseDemandee(int32_t(FIdentConnexion), FGenreBase, FNomBase);
}

void TCommandeModificationChargementBase::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteLongWord(FIdentConnexion);
    AFormateur->WriteString(FNomBase);
    AFormateur->WriteLongWord(uint32_t(FGenreBase));
}

void TCommandeModificationChargementBase::DeserialiserRequete(IFormatter* AFormateur,
                                                              TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    uint32_t genre = 0;
    AFormateur->ReadLongWord(FIdentConnexion);
    AFormateur->ReadString(FNomBase);
    AFormateur->ReadLongWord(genre);
    FGenreBase = TypeGenreBaseDemandee(uint8_t(genre));
}

void TCommandeSignalerDechargementBase::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>())
        serveur->GestionGenreBaseDemandee(int32_t(DonneesConnexion), GBD_Nul, String());
}
