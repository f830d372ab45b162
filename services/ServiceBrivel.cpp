#include "services/ServiceBrivel.h"

#include "data/persistence/NetXi.h"
#include "data/persistence/ResultatBase.h"
#include "data/xi/TransactionBase.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/core/SerialisateurArticle.h"
#include "server/results/ResultatsStandards.h"
#include "tables/common/ExceptionsServices.h"
#include "transport/base/SerialisateursArticles.h"
#include "transport/invocation/InfoServiceInvocable.h"

#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

TLX_CLASS_IMPL(TProxyServiceLocal)
TLX_CLASS_IMPL(TServiceBrivel)

namespace {
// A published list carries its local-only proxies to the clients like the others: readable from
// the start.
const bool g_declarationProxyServiceLocal = [] {
    TProxyServiceLocal::ClassInfo.DeclarerMetaInfoClasse();
    return true;
}();
} // namespace

namespace {
const char16_t* const SInvocationDistanteRefusee = u"L'invocation à distance n'est pas autorisée pour ce type de service";
} // namespace

void TProxyServiceLocal::Invoquer(int32_t, IContexteSerialisation*, const TBytes&, TBytes&) {
    throw EExceptionSerialisable(SInvocationDistanteRefusee);
}

TServiceBrivel::TServiceBrivel(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase)
    : TServicesBaseTransactionnel(AListe, ABase), FBase(ABase) {}

std::u16string_view TServiceBrivel::TNom::Conserver(const String& ATexte) {
    // Never freed: the names of the registrations outlive every base.
    static std::mutex verrou;
    static auto* conserves = new std::unordered_set<String>();
    std::lock_guard<std::mutex> garde(verrou);
    return *conserves->insert(ATexte).first;
}

void TServiceBrivel::EnregistrerService(const TDeclarationService& ADeclaration, int32_t ATypesDeClient,
                                        std::vector<TParametreArticle> AArticles,
                                        std::initializer_list<TAutorisationMethode> AAutorisations, bool ALocal) {
    if (ALocal) {
        EnregistrerServiceLocal(ADeclaration.Guid);
        return;
    }
    ComPtr<IInfoServiceInvocable> info = CreerInfoService(ADeclaration);
    auto changements = [articles = std::move(AArticles),
                        autorisations = std::vector<TAutorisationMethode>(AAutorisations)](IInfoServiceInvocable* AInfo) {
        for (const TParametreArticle& a : articles) {
            if (!a.CheminGenre.empty())
                DeclarerParametreNumeroEtGenreArticle(AInfo, a.Methode.Texte(), a.Chemin.Texte(), a.Tables,
                                                      a.CheminGenre.Texte());
            else if (a.Ligne)
                DeclarerSerialisateurArticle(AInfo, a.Methode.Texte(), a.Chemin.Texte(), a.Table);
            else
                DeclarerParametreNumeroArticle(AInfo, a.Methode.Texte(), a.Chemin.Texte(), a.Table);
        }
        for (const TAutorisationMethode& a : autorisations) DeclarerAutorisationsSpeciales(AInfo, {a});
    };
    // Most of a base's services are never called: their operations change when first used.
    ObjetDe<TInfoServiceInvocable>(info.get())->ChangerAuPremierUsage(std::move(changements));
    EnregistrerProxy(CreerProxy(info.get(), false, ATypesDeClient).get());
}

void TServiceBrivel::EnregistrerServiceLocal(const TGUID& AGuid) {
    EnregistrerProxy(ComPtr<IProxyServiceInvocable>(new TProxyServiceLocal(AGuid)).get());
}

void TServiceBrivel::EnTransaction(const std::function<void()>& AOperation) {
    ComPtr<ITransactionBase> transaction;
    CreerTransaction(transaction);
    try {
        AOperation();
    } catch (...) {
        transaction->Annuler();
        throw;
    }
    transaction->Valider();
}

ComPtr<IResultat> TServiceBrivel::ExecuterTableau(TXiClientServeur_* ATable, bool ASuppression,
                                                  std::span<const uint32_t> ANumeros,
                                                  TypeOptionOperationTableau AOption, TypeCollecteTableau ACollecte,
                                                  const std::function<void(uint32_t)>& AOperation,
                                                  bool ACompterReussites) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> resultat;
    if (ASuppression)
        CreerResultatSuppressionTableauPartielle(int32_t(ANumeros.size()), resultat);
    else
        CreerResultatModificationTableauPartielle(int32_t(ANumeros.size()), resultat);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(ATable);
    // Deleted elements are named by ident 0 once gone.
    edition->SetSansControleExistence(ASuppression);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    for (uint32_t numero : ANumeros) {
        try {
            AOperation(numero);
            if (ACompterReussites) edition->AjouterReussite();
        } catch (EResultat& e) {
            edition->AjouterException(&e, numero, continuer);
        } catch (Exception& e) {
            if (ACollecte == CT_ResultatsSeulement) throw;
            edition->AjouterException(&e, numero, continuer);
        }
    }
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}

ComPtr<IResultat> TServiceBrivel::ExecuterTableauParElement(TXiClientServeur_* ATable, bool ASuppression,
                                                            std::span<const uint32_t> ANumeros,
                                                            TypeOptionOperationTableau AOption,
                                                            TypeCollecteTableau ACollecte,
                                                            const std::function<void(uint32_t)>& AOperation,
                                                            bool ACompterReussites) {
    auto boucle = [&] {
        return ExecuterTableau(ATable, ASuppression, ANumeros, AOption, ACollecte, AOperation, ACompterReussites);
    };
    if (AOption != OOT_AnnulerSiErreur) return boucle();
    ComPtr<IResultat> r;
    EnTransaction([&] { r = boucle(); });
    return r;
}

void TServiceBrivel::VerifierOptionTableau(TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
}

void TServiceBrivel::LeverArticleInexistant(TXiClientServeur_* ATable) {
    TCustomNetTable* netTable;
    String nom;
    TableStockee(ATable, netTable, nom);
    ComPtr<IResultat> resultat(new TResultatBaseArticleInexistant(netTable, nom));
    resultat->Declencher();
    throw Exception(u"Article Inexistant"); // Declencher raises; this keeps [[noreturn]] true
}

void TServiceBrivel::LeverValeurHorsLimites(int64_t AValeur) {
    throw EArgumentInvalide(Format(u"Valeur hors limites : %d", int32_t(AValeur)));
}

void TServiceBrivel::LeverContexteIncorrect() {
    ComPtr<IResultat> resultat(new TResultatBaseContexteIncorrect);
    resultat->Declencher();
    throw Exception(u"Contexte d'appel incorrect");
}
