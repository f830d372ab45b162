#include "services/ServiceBrivel.h"

#include "data/persistence/NetXi.h"
#include "data/persistence/ResultatBase.h"
#include "data/xi/TransactionBase.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/objects/LiberationsDifferees.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/core/SerialisateurArticle.h"
#include "server/results/ResultatsStandards.h"

#include <algorithm>
#include <set>
#include "tables/common/ExceptionsServices.h"
#include "transport/base/SerialisateursArticles.h"
#include "transport/invocation/InfoServiceInvocable.h"

#include <algorithm>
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

const char16_t* TServiceBrivel::TNom::Conserver(const String& ATexte) {
    // Never freed: the names of the registrations outlive every base.
    static std::mutex verrou;
    static auto* conserves = new std::unordered_set<String>();
    std::lock_guard<std::mutex> garde(verrou);
    return conserves->insert(ATexte).first->c_str();
}

namespace {

void DeclarerArticle(IInfoServiceInvocable* AInfo, const TServiceBrivel::TParametreArticle& AArticle) {
    if (AArticle.Gabarit) {
        std::vector<TServiceBrivel::TParametreArticle> articles;
        AArticle.Gabarit->Developper(AArticle.Tables, articles);
        for (const TServiceBrivel::TParametreArticle& a : articles) DeclarerArticle(AInfo, a);
    } else if (!AArticle.CheminGenre.empty()) {
        DeclarerParametreNumeroEtGenreArticle(AInfo, AArticle.Methode.Texte(), AArticle.Chemin.Texte(),
                                              AArticle.Tables, AArticle.CheminGenre.Texte());
    } else if (AArticle.Ligne) {
        DeclarerSerialisateurArticle(AInfo, AArticle.Methode.Texte(), AArticle.Chemin.Texte(),
                                     AArticle.Table);
    } else {
        DeclarerParametreNumeroArticle(AInfo, AArticle.Methode.Texte(), AArticle.Chemin.Texte(),
                                       AArticle.Table);
    }
}

// What a registration keeps of its article parameters until its descriptor is first used: most
// of a base's services are never called, and a base keeps every one. An article parameter in 32
// bytes (its names are pointers, its table one); the rare entry of a pattern or whose table a
// genre chooses keeps its whole record aside, which its place names.
class TArticlesEnregistres {
public:
    TArticlesEnregistres(std::vector<TServiceBrivel::TParametreArticle>&& AArticles,
                         std::initializer_list<TServiceInvocable::TAutorisationMethode> AAutorisations)
        : FAutorisations(AAutorisations) {
        FArticles.reserve(AArticles.size());
        for (TServiceBrivel::TParametreArticle& a : AArticles) {
            if (a.CheminGenre.empty() && !a.Gabarit) {
                FArticles.push_back({a.Methode, a.Chemin, a.Table, a.Ligne, false});
            } else {
                FArticles.push_back({{}, {}, nullptr, false, true, uint32_t(FEntieres.size())});
                FEntieres.push_back(std::move(a));
            }
        }
    }

    // The article parameters in their order, then the special authorisations.
    void operator()(IInfoServiceInvocable* AInfo) const {
        for (const TArticle& a : FArticles)
            DeclarerArticle(
                AInfo, a.Entiere ? FEntieres[a.Place]
                                 : TServiceBrivel::TParametreArticle{a.Methode, a.Chemin, a.Table, a.Ligne});
        for (const TServiceInvocable::TAutorisationMethode& a : FAutorisations)
            TServiceInvocable::DeclarerAutorisationsSpeciales(AInfo, {a});
    }

private:
    struct TArticle {
        TServiceBrivel::TNom Methode, Chemin;
        TXiClientServeur_* Table;
        bool Ligne;
        bool Entiere;       // kept whole aside
        uint32_t Place = 0; // its place there
    };
    std::vector<TArticle> FArticles;
    std::vector<TServiceBrivel::TParametreArticle> FEntieres;
    std::vector<TServiceInvocable::TAutorisationMethode> FAutorisations;
};

} // namespace

void TServiceBrivel::DevelopperArticles(std::vector<TParametreArticle>& AArticles) {
    if (std::none_of(AArticles.begin(), AArticles.end(),
                     [](const TParametreArticle& A) { return A.Gabarit; }))
        return;
    std::vector<TParametreArticle> articles;
    for (TParametreArticle& a : AArticles) {
        if (a.Gabarit)
            a.Gabarit->Developper(a.Tables, articles);
        else
            articles.push_back(std::move(a));
    }
    AArticles = std::move(articles);
}

void TServiceBrivel::EnregistrerService(const TDeclarationService& ADeclaration, int32_t ATypesDeClient,
                                        std::vector<TParametreArticle> AArticles,
                                        std::initializer_list<TAutorisationMethode> AAutorisations, bool ALocal) {
    if (ALocal) {
        EnregistrerServiceLocal(ADeclaration.Guid);
        return;
    }
    ComPtr<IInfoServiceInvocable> info = CreerInfoService(ADeclaration);
    // Most of a base's services are never called: their operations change when first used.
    ObjetDe<TInfoServiceInvocable>(info.get())
        ->ChangerAuPremierUsage(TArticlesEnregistres(std::move(AArticles), AAutorisations));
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
    // Ended: its memory goes once the reply has left when the handler allows.
    DifererLiberation(transaction.get());
}

ComPtr<IResultat> TServiceBrivel::ExecuterTableau(TXiClientServeur_* ATable, bool ASuppression,
                                                  std::span<const uint32_t> ANumeros,
                                                  TypeOptionOperationTableau AOption, TypeCollecteTableau ACollecte,
                                                  const std::function<void(uint32_t)>& AOperation,
                                                  bool ACompterReussites) {
    ComPtr<IResultat> resultat;
    if (ASuppression)
        CreerResultatSuppressionTableauPartielle(int32_t(ANumeros.size()), resultat);
    else
        CreerResultatModificationTableauPartielle(int32_t(ANumeros.size()), resultat);
    // Deleted elements are named by ident 0 once gone.
    return ExecuterTableauDans(resultat, ATable, ASuppression, ANumeros, AOption, ACollecte, AOperation,
                               ACompterReussites);
}

ComPtr<IResultat> TServiceBrivel::ExecuterTableauCreation(TXiClientServeur_* ATable,
                                                          std::span<const uint32_t> AElements,
                                                          TypeOptionOperationTableau AOption,
                                                          const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> resultat;
    CreerResultatCreationTableauPartielle(int32_t(AElements.size()), resultat);
    return ExecuterTableauDans(resultat, ATable, true, AElements, AOption, CT_ToutesExceptions, AOperation);
}

ComPtr<IResultat> TServiceBrivel::ExecuterTableauDans(const ComPtr<IResultat>& AResultat, TXiClientServeur_* ATable,
                                                      bool ASansControleExistence,
                                                      std::span<const uint32_t> ANumeros,
                                                      TypeOptionOperationTableau AOption,
                                                      TypeCollecteTableau ACollecte,
                                                      const std::function<void(uint32_t)>& AOperation,
                                                      bool ACompterReussites) {
    VerifierOptionTableau(AOption);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(AResultat);
    edition->SetTable(ATable);
    edition->SetSansControleExistence(ASansControleExistence);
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

ComPtr<IResultat> TServiceBrivel::ExecuterEtapesTableau(TXiClientServeur_* ATable, std::span<const uint32_t> ANumeros,
                                                        std::span<const TEtapeTableau> AEtapes,
                                                        TypeOptionOperationTableau AOption) {
    const std::set<uint32_t> uniques(ANumeros.begin(), ANumeros.end());
    std::vector<uint32_t> restants(uniques.begin(), uniques.end());
    ComPtr<IResultat> global, reponse;
    EnTransaction([&] {
        CreerResultatModificationTableauPartielle(int32_t(restants.size()), global);
        ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(global);
        edition->SetTable(ATable);
        for (const TEtapeTableau& etape : AEtapes) {
            ComPtr<IResultat> r = etape(restants);
            if (!r) continue;
            if (ComPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r)) {
                std::vector<uint32_t> echecs;
                tableau->NumerosEnErreur(echecs);
                std::erase_if(restants,
                              [&](uint32_t n) { return std::find(echecs.begin(), echecs.end(), n) != echecs.end(); });
            }
            edition->AjouterResultat(r.get());
        }
        edition->GetResultat(reponse, AOption);
    });
    return reponse;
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
    throw EArgumentInvalide(Format(u"Valeur hors limites : %d", AValeur));
}

void TServiceBrivel::LeverContexteIncorrect() {
    ComPtr<IResultat> resultat(new TResultatBaseContexteIncorrect);
    resultat->Declencher();
    throw Exception(u"Contexte d'appel incorrect");
}
