#include "server/transfers/InfosFluxServeur.h"

#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Formatter.h"

TLX_CLASS_IMPL(TInfosProductionFluxNetBase)
TLX_CLASS_IMPL(TInfosFluxNetBaseProduit)
TLX_CLASS_IMPL(TInfosExploitationFluxNetBase)
TLX_CLASS_IMPL(TInfosFluxParametresUtilisateur)
TLX_CLASS_IMPL(TInfosProductionFluxBaseArchivee)
TLX_CLASS_IMPL(TInfosFluxBaseArchiveProduit)

namespace {

struct TDeclarationInfosFluxServeur {
    TDeclarationInfosFluxServeur() {
        TInfosProductionFluxNetBase::ClassInfo.DeclarerMetaInfoClasse();
        TInfosFluxNetBaseProduit::ClassInfo.DeclarerMetaInfoClasse();
        TInfosExploitationFluxNetBase::ClassInfo.DeclarerMetaInfoClasse();
        TInfosFluxParametresUtilisateur::ClassInfo.DeclarerMetaInfoClasse();
        TInfosProductionFluxBaseArchivee::ClassInfo.DeclarerMetaInfoClasse();
        TInfosFluxBaseArchiveProduit::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_declarationInfosFluxServeur;

int32_t LireNombreInfosFlux(IFormatter* AFormateur, int32_t AMaximum) {
    int32_t n = 0;
    AFormateur->ReadLongInt(n);
    if (n < 0 || n > AMaximum)
        throw EExceptionLimiteTransfertFlux(Format(u"Description de flux invalide : %d éléments (au plus %d)", n, AMaximum));
    return n;
}

void EcrireNomsInfosFlux(IFormatter* AFormateur, const std::vector<String>& ANoms) {
    AFormateur->WriteLongInt(int32_t(ANoms.size()));
    for (const String& nom : ANoms) AFormateur->WriteString(nom);
}

void LireNomsInfosFlux(IFormatter* AFormateur, std::vector<String>& ANoms) {
    ANoms.assign(size_t(LireNombreInfosFlux(AFormateur, NombreMaxNomsFlux)), String());
    for (String& nom : ANoms) AFormateur->ReadString(nom);
}

template <class E>
E LireEnumInfosFlux(IFormatter* AFormateur) {
    int32_t v = 0;
    AFormateur->ReadLongInt(v);
    if (v < int32_t(TEnumInfo<E>::Min) || v > int32_t(TEnumInfo<E>::Max))
        throw EExceptionLimiteTransfertFlux(Format(u"Description de flux invalide : valeur %d", v));
    return E(v);
}

} // namespace

void TInfosProductionFluxNetBase::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TInfosFlux::Serialiser(AFormateur, AFormat);
    AFormateur->WriteLongInt(int32_t(Empreintes.size()));
    if (!Empreintes.empty()) AFormateur->WriteBuffer(Empreintes.data(), int32_t(Empreintes.size()));
    EcrireNomsInfosFlux(AFormateur, NomsAIgnorer);
}

void TInfosProductionFluxNetBase::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TInfosFlux::Deserialiser(AFormateur, AFormat);
    Empreintes.assign(size_t(LireNombreInfosFlux(AFormateur, TailleMaxEmpreintesFlux)), 0);
    if (!Empreintes.empty()) AFormateur->ReadBuffer(Empreintes.data(), int32_t(Empreintes.size()));
    LireNomsInfosFlux(AFormateur, NomsAIgnorer);
}

void TInfosProductionFluxNetBase::GetLibelleTransfert(String& ALibelle) {
    ALibelle = RS_TransfertBase;
}

void TInfosFluxNetBaseProduit::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TInfosFlux::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(NomFichier);
    AFormateur->WriteBool(FluxMinimal);
}

void TInfosFluxNetBaseProduit::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TInfosFlux::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadString(NomFichier);
    AFormateur->ReadBool(FluxMinimal);
}

void TInfosExploitationFluxNetBase::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TInfosFlux::Serialiser(AFormateur, AFormat);
    EcrireNomsInfosFlux(AFormateur, NomsDonnees);
    AFormateur->WriteBool(AvecFichiersExternes);
}

void TInfosExploitationFluxNetBase::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TInfosFlux::Deserialiser(AFormateur, AFormat);
    LireNomsInfosFlux(AFormateur, NomsDonnees);
    AFormateur->ReadBool(AvecFichiersExternes);
}

void TInfosExploitationFluxNetBase::GetLibelleTransfert(String& ALibelle) {
    ALibelle = RS_TransfertBase;
}

void TInfosFluxParametresUtilisateur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteBool(EstProfesseur);
    AFormateur->WriteLongInt(int32_t(NumeroUtilisateur));
    AFormateur->WriteLongInt(int32_t(NumeroProfesseur));
    AFormateur->WriteLongInt(int32_t(Produit));
    AFormateur->WriteLongInt(int32_t(GenreBase));
    AFormateur->WriteString(NomBase);
}

void TInfosFluxParametresUtilisateur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->ReadBool(EstProfesseur);
    int32_t n = 0;
    AFormateur->ReadLongInt(n);
    NumeroUtilisateur = uint32_t(n);
    AFormateur->ReadLongInt(n);
    NumeroProfesseur = uint32_t(n);
    Produit = LireEnumInfosFlux<TypeProduitVeltrane>(AFormateur);
    GenreBase = LireEnumInfosFlux<TypeGenreBaseDemandee>(AFormateur);
    AFormateur->ReadString(NomBase);
}

void TInfosFluxParametresUtilisateur::GetLibelleTransfert(String& ALibelle) {
    ALibelle = RS_TransfertParametresUtilisateur;
}

void TInfosProductionFluxBaseArchivee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TInfosFlux::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(CheminArchive);
    AFormateur->WriteLongInt(int32_t(GenreBase));
}

void TInfosProductionFluxBaseArchivee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TInfosFlux::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadString(CheminArchive);
    GenreBase = LireEnumInfosFlux<TypeGenreBaseDemandee>(AFormateur);
}

void TInfosProductionFluxBaseArchivee::GetLibelleTransfert(String& ALibelle) {
    ALibelle = RS_TransfertBase;
}

void TInfosFluxBaseArchiveProduit::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TInfosFlux::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(NomFichier);
    AFormateur->WriteString(DateArchive);
}

void TInfosFluxBaseArchiveProduit::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TInfosFlux::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadString(NomFichier);
    AFormateur->ReadString(DateArchive);
}
