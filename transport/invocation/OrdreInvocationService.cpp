#include "transport/invocation/OrdreInvocationService.h"

#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "transport/invocation/MessagesInvocation.h"
#include "transport/orders/ComportementsCS.h"

TLX_CLASS_IMPL(TOrdreInvocationService)
TLX_CLASS_IMPL(TInvocateurServiceInterlocuteur)

namespace {

struct TDeclarationOrdreInvocation {
    TDeclarationOrdreInvocation() { TOrdreInvocationService::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationOrdreInvocation;

ComPtr<IContexteSerialisation> ContexteDe(IInterlocuteur* AInterlocuteur) {
    if (!AInterlocuteur) return nullptr;
    ComPtr<IInterface> contexte;
    AInterlocuteur->GetContexte(contexte);
    return Supports<IContexteSerialisation>(contexte);
}

} // namespace

// TOrdreInvocationService -----------------------------------------------------------------------

TOrdreInvocationService::TOrdreInvocationService(IInterlocuteur* AInterlocuteur, const TGUID& AListe,
                                                 const TGUID& AGuidService, int32_t ANumeroMethode, TBytes ARequete,
                                                 TBytes AAnnexes)
    : TRequeteReseau(false), FListe(AListe), FGuidService(AGuidService), FNumeroMethode(ANumeroMethode),
      FRequete(std::move(ARequete)), FAnnexes(std::move(AAnnexes)) {
    FInterlocuteur = AInterlocuteur;
}

void TOrdreInvocationService::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    FReponse.clear();
    if (!FInterlocuteur) throw EInvalidOperation(rtl_messages::SInvalidCast);
    TListeProxiesServicesInvocables* liste = FInterlocuteur->GetListeProxies(FListe);
    if (!liste) throw EExceptionSerialisable(Format(LoadResString(RS_ListeProxiesNonRecensee), GUIDToString(FListe)));
    liste->InvoquerViaProxy(FGuidService, FNumeroMethode, ContexteDe(FInterlocuteur.get()).get(), FRequete, FAnnexes,
                            FReponse);
}

void TOrdreInvocationService::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteGUID(FListe);
    AFormateur->WriteGUID(FGuidService);
    AFormateur->WriteInteger(FNumeroMethode);
    EcrireOctetsOrdre(AFormateur, FRequete);
    EcrireOctetsOrdre(AFormateur, FAnnexes);
}

void TOrdreInvocationService::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::DeserialiserRequete(AFormateur, AFormat);
    AFormateur->ReadGUID(FListe);
    AFormateur->ReadGUID(FGuidService);
    AFormateur->ReadInteger(FNumeroMethode);
    LireOctetsOrdre(AFormateur, FRequete);
    LireOctetsOrdre(AFormateur, FAnnexes);
}

void TOrdreInvocationService::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::SerialiserReponse(AFormateur, AFormat);
    EcrireOctetsOrdre(AFormateur, FReponse);
}

void TOrdreInvocationService::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::DeserialiserReponse(AFormateur, AFormat);
    LireOctetsOrdre(AFormateur, FReponse);
}

// TInvocateurServiceInterlocuteur ----------------------------------------------------------------

TInvocateurServiceInterlocuteur::TInvocateurServiceInterlocuteur(IInterlocuteur* AInterlocuteur, const TGUID& AListe,
                                                                 int32_t ATypesDeClient)
    : TObjetInterfacable(true), FInterlocuteur(AInterlocuteur), FListe(AListe), FTypesDeClient(ATypesDeClient) {}

void TInvocateurServiceInterlocuteur::Invoquer(const TGUID& AGuidService, int32_t ANumeroMethode,
                                               const TBytes& ARequete, int32_t AAutorisationsSpeciales, bool,
                                               TBytes& AReponse) {
    TBytes annexes;
    if (FGestionDonneesAnnexes) FGestionDonneesAnnexes->GetDonneesAnnexes(annexes);
    TOrdreInvocationService ordre(FInterlocuteur.get(), FListe, AGuidService, ANumeroMethode, ARequete,
                                  std::move(annexes));
    ComPtr<IResultat> resultat;
    ordre.Envoyer(&TComportementSynchrone::ClassInfo, AAutorisationsSpeciales, resultat);
    if (resultat && resultat->EstErreur()) resultat->Declencher();
    AReponse = ordre.PrendreReponse();
}

void TInvocateurServiceInterlocuteur::GetContexteSerialisation(ComPtr<IContexteSerialisation>& AContexte) {
    AContexte = ContexteDe(FInterlocuteur.get());
}
