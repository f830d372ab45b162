#include "server/transfers/TransfertFlux.h"

#include "foundation/registry/Registre.h"
#include "foundation/rtl/Format.h"
#include "transport/CommunicationTcp.h"

#include <algorithm>

TLX_CLASS_IMPL(TInfosFlux)
TLX_CLASS_IMPL(TGestionFlux)
TLX_CLASS_IMPL(EExceptionTransfertFluxInconnu)
TLX_CLASS_IMPL(EExceptionLimiteTransfertFlux)
TLX_CLASS_IMPL(EExceptionAccesTransfertFlux)

namespace {

struct TDeclarationInfosFlux {
    TDeclarationInfosFlux() { TInfosFlux::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationInfosFlux;

// Positions travel on 32 bits: no stream may hold more.
constexpr int64_t kTailleMaxAdressable = int64_t(UINT32_MAX);

int64_t LireMegaOctets(TRegistre& ARegistre, const String& ANom, int64_t ADefaut,
                       int64_t AMax = kTailleMaxAdressable) {
    const int32_t valeur = ARegistre.LireEntier(ANom, 0);
    return std::min(valeur > 0 ? int64_t(valeur) * 1024 * 1024 : ADefaut, AMax);
}

} // namespace

String LibelleTraitementFlux(TypeTraitementFlux ATraitement) {
    return ATraitement == TF_Production ? u"Production" : u"Exploitation";
}

void TInfosFlux::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteBool(SansCompression);
}

void TInfosFlux::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->ReadBool(SansCompression);
}

void TInfosFlux::GetLibelleInitialisation(String& ALibelle) {
    ALibelle = RS_InitialisationTransfert;
}

void TInfosFlux::GetLibelleTransfert(String& ALibelle) {
    ALibelle = RS_TransfertEnCours;
}

EExceptionTransfertFluxInconnu::EExceptionTransfertFluxInconnu(uint32_t AIdent)
    : Exception(Format(u"Transfert de flux inconnu (%d)", AIdent)) {}

TypeLimitesTransfertFlux LireLimitesTransfertFlux() {
    TypeLimitesTransfertFlux limites;
    TRegistre registre;
    registre.Racine = CleRegistreReseau;
    limites.TailleMaxFluxRecu = LireMegaOctets(registre, u"TailleMaxFluxRecuMo", limites.TailleMaxFluxRecu);
    limites.TailleMaxFluxDecompresse =
        LireMegaOctets(registre, u"TailleMaxFluxDecompresseMo", limites.TailleMaxFluxDecompresse);
    limites.TailleMaxParametresUtilisateur =
        LireMegaOctets(registre, u"TailleMaxParametresUtilisateurMo", limites.TailleMaxParametresUtilisateur);
    limites.TailleMaxTotaleTransferts =
        LireMegaOctets(registre, u"TailleMaxTotaleTransfertsMo", limites.TailleMaxTotaleTransferts, INT64_MAX);
    limites.TailleMaxTransfertEnMemoire =
        LireMegaOctets(registre, u"TailleMaxTransfertEnMemoireMo", limites.TailleMaxTransfertEnMemoire);
    const int32_t nombre = registre.LireEntier(u"NbMaxTransfertsFluxParConnexion", 0);
    if (nombre > 0) limites.NbMaxTransfertsParConnexion = nombre;
    return limites;
}

void VerifierTailleMorceauFlux(int32_t ATaille) {
    if (ATaille < 0 || ATaille > TailleMaxMorceauFlux)
        throw EExceptionLimiteTransfertFlux(
            Format(u"Morceau de flux invalide : %d octets (au plus %d)", ATaille, TailleMaxMorceauFlux));
}
