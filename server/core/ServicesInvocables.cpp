#include "server/core/ServicesInvocables.h"

#include "data/persistence/NetXi.h"
#include "data/persistence/ResultatBase.h"
#include "data/xi/BaseXi.h"
#include "data/xi/TransactionBase.h"
#include "data/xi/Xi.h"
#include "foundation/serialisation/Resultat.h"
#include "transport/invocation/InvocateursMultiplesCS.h"

TLX_CLASS_IMPL(TServiceInvocable)
TLX_CLASS_IMPL(TServicesBase)
TLX_CLASS_IMPL(TServicesBaseTransactionnel)

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AListe)
    : TObjetInterfacable(true), FListe(AListe) {}

void TServiceInvocable::EnregistrerProxy(IProxyServiceInvocable* AProxy) {
    AProxy->SetService(static_cast<TObjetInterfacable*>(this));
    FListe->AjouterProxy(AProxy);
}

ComPtr<IInfoServiceInvocable> TServiceInvocable::CreerInfoService(const TDeclarationService& ADeclaration) {
    return TInfoServiceInvocableAuto::DeDeclaration(ADeclaration);
}

void TServiceInvocable::DeclarerAutorisationsSpeciales(IInfoServiceInvocable* AInfo,
                                                       std::initializer_list<TAutorisationMethode> AAutorisations) {
    for (const TAutorisationMethode& a : AAutorisations) {
        TInfoMethodeServiceInvocable* methode = AInfo->GetInfoMethodeDeNom(a.Methode);
        if (!methode) throw EInvalidOperation(String(u"Opération inconnue : ") + a.Methode);
        methode->FAutorisationsSpeciales = a.Autorisations;
    }
}

ComPtr<IProxyServiceInvocable> TServiceInvocable::CreerProxy(IInfoServiceInvocable* AInfo, bool AAsynchronePossible,
                                                             int32_t ATypesDeClient) {
    return ComPtr<IProxyServiceInvocable>(new TProxyGeneriqueServiceInvocable(AInfo, AAsynchronePossible, ATypesDeClient));
}

void TServiceInvocable::EnregistrerInterface(const TDeclarationService& ADeclaration, bool AAsynchronePossible,
                                             int32_t ATypesDeClient) {
    ComPtr<IInfoServiceInvocable> info = CreerInfoService(ADeclaration);
    EnregistrerProxy(CreerProxy(info.get(), AAsynchronePossible, ATypesDeClient).get());
}

TServicesBase::TServicesBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABaseXi)
    : TServiceInvocable(AListe), FBaseXi(ABaseXi),
      FGestionnaireCS(ABaseXi ? dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(ABaseXi->GestionnaireInvocateursMultiplesCS())
                              : nullptr) {}

IListeServicesInvocables* TServicesBase::GetListeProxiesServices() const {
    return FBaseXi ? FBaseXi->ListeServices() : nullptr;
}

void TServicesBase::TableStockee(TXi* ATable, TCustomNetTable*& ANetTable, String& ANom) {
    ANetTable = nullptr;
    ANom.clear();
    if (auto* table = dynamic_cast<TXiClientServeur_*>(ATable)) {
        ComPtr<IPersistanceXi> persistance;
        table->GetGestionnaireOperations(persistance);
        if (persistance) {
            ANetTable = ObjetDe<TCustomNetTable>(persistance.get());
            ANom = persistance->GetNom();
        }
    }
}

void TServicesBase::LeverArticleParDefaut(TXi* ATable) {
    TCustomNetTable* netTable;
    String nom;
    TableStockee(ATable, netTable, nom);
    ComPtr<IResultat> resultat(new TResultatBaseArticleParDefaut(netTable, nom));
    resultat->Declencher();
}

bool TServicesBase::VerifierSuppressionAutorisee(TXi* ATable, uint32_t ANumero) {
    TXi::VerifierArticle(ATable, ANumero, false);
    if (!ATable->EstSupprimable(ANumero)) LeverArticleParDefaut(ATable);
    return true;
}

bool TServicesBase::VerifierModificationAutorisee(TXi* ATable, uint32_t ANumero) {
    TXi::VerifierArticle(ATable, ANumero, false);
    if (!ATable->EstModifiable(ANumero)) LeverArticleParDefaut(ATable);
    return true;
}

void TServicesBaseTransactionnel::CreerTransaction(ComPtr<ITransactionBase>& ATransaction, bool ASimulation) {
    BaseXi()->DebuterTransaction(ASimulation, ATransaction);
}

void TServicesBaseTransactionnel::TerminerTransaction(ITransactionBase* ATransaction, IResultat* AResultat) {
    if (!ATransaction) return;
    if (AResultat && AResultat->EstErreur())
        ATransaction->Annuler();
    else
        ATransaction->Valider();
}
