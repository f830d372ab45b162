#pragma once
// What the services of a school base share (the document and message services, and those that
// follow them): the school base they work on, an operation run in a transaction of that base,
// the array forms of an operation, their registration with the article parameters they carry,
// and the local-only proxy of a service that only the server's own code may call.

#include "declarations/ServiceBrv.h"
#include "server/core/ServicesInvocables.h"
#include "tables/common/ResultatOperationTableau.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

class TBaseXiBrv;
class TXiClientServeur_;

// A proxy that runs calls made in this process and refuses every call that comes from a peer
// ("L'invocation à distance n'est pas autorisée pour ce type de service"). It has no
// descriptor: a list carries it as its service GUID and its asynchronous flag (false) only,
// and its client-type mask leaves it out of what the usual clients (type 2) receive.
class TProxyServiceLocal : public TProxyServiceInvocable {
    TLX_CLASS(TProxyServiceLocal, TProxyServiceInvocable)
public:
    static constexpr int32_t TypesDeClient = int32_t(0x80000000u);

    // Read back from a list.
    explicit TProxyServiceLocal(bool = true) {}
    explicit TProxyServiceLocal(const TGUID& AGuidService) : TProxyServiceInvocable(AGuidService, false, TypesDeClient) {}
    void Invoquer(int32_t ANumeroMethode, IContexteSerialisation* AContexte, const TBytes& ARequete,
                  TBytes& AReponse) override;
};

// How an array form treats the exception of one element: every exception is collected (the
// rule), or only those that carry a result, any other leaving the array form at once.
enum TypeCollecteTableau : uint8_t { CT_ToutesExceptions, CT_ResultatsSeulement };

class TServiceBrivel : public TServicesBaseTransactionnel {
    TLX_CLASS(TServiceBrivel, TServicesBaseTransactionnel)
public:
    TServiceBrivel(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);

    TBaseXiBrv* Base() const { return FBase; }

    // A parameter of a method that designates an article of a table (travels as its ident), or
    // with Ligne that carries a whole article of it (its table's stored form). With a path to a
    // genre (CheminGenre, another parameter or a field of one), the article's table is the one
    // of Tables at that genre's value (Table is then unused).
    //
    //
    // Its names are TNom: every base's list registers the same thousands of them, so a name is a
    // pointer to a text ending in a null character. A name given as a pointer (a literal, a
    // declaration's name, a text kept for the process's life) is referred to; a name given as a
    // String is kept once for the process (the same few paths come back with every base).
    class TNom {
    public:
        TNom() = default;
        TNom(const char16_t* ANom) : FTexte(ANom) {}
        TNom(const String& ATexte) : FTexte(Conserver(ATexte)) {}
        std::u16string_view Vue() const {
            return FTexte ? std::u16string_view(FTexte) : std::u16string_view();
        }
        String Texte() const { return String(Vue()); }
        bool empty() const { return !FTexte || !*FTexte; }
        friend bool operator==(const TNom& A, std::u16string_view B) { return A.Vue() == B; }

    private:
        static const char16_t* Conserver(const String& ATexte);
        const char16_t* FTexte = nullptr;
    };
    struct TParametreArticle;
    // Article parameters described once for every base, but for the tables: a pattern makes
    // those of one base from that base's tables, when its descriptor is first used.
    class TGabaritArticles {
    public:
        virtual ~TGabaritArticles() = default;
        virtual void Developper(const std::vector<TXiClientServeur_*>& ATables,
                                std::vector<TParametreArticle>& AArticles) const = 0;
    };
    struct TParametreArticle {
        TNom Methode;
        TNom Chemin;
        TXiClientServeur_* Table;
        bool Ligne = false;
        TNom CheminGenre = {};
        std::vector<TXiClientServeur_*> Tables = {};
        // With a pattern, the entry stands for the articles the pattern makes from Tables (the
        // other fields unused).
        const TGabaritArticles* Gabarit = nullptr;
    };
    // Each pattern's entry replaced by the articles it makes, in place.
    static void DevelopperArticles(std::vector<TParametreArticle>& AArticles);
    // Registers the interface: its descriptor, its article parameters, the special
    // authorisations of the operations that have any (every other one has none), then a
    // marshalling proxy bound to this service. The descriptor's operations take the article
    // parameters and authorisations when first used (TInfoServiceInvocable::ChangerAuPremierUsage).
    // With ALocal, a local-only proxy instead, which needs neither the descriptor nor the client
    // types.
    void EnregistrerService(const TDeclarationService& ADeclaration, int32_t ATypesDeClient,
                            std::vector<TParametreArticle> AArticles = {},
                            std::initializer_list<TAutorisationMethode> AAutorisations = {}, bool ALocal = false);
    // A local-only proxy of the interface bound to this service; also the registration of an
    // interface declared without descriptor (in process only).
    void EnregistrerServiceLocal(const TGUID& AGuid);

    // The provider of interface I in this server's list (refused "Service non recensé" when the
    // list serves none).
    template <class I>
    ComPtr<I> Fournisseur() const {
        ComPtr<I> s;
        GetServiceDeListe(GetListeProxiesServices(), s);
        return s;
    }

    // Runs AOperation in a transaction of the base, committed when it returns, rolled back
    // (the exception passing on) when it raises; nested in the current one when there is one.
    void EnTransaction(const std::function<void()>& AOperation);

    // The array form: AOperation on each element in order, one result per failed element.
    // With OOT_AnnulerSiErreur the first failure raises at once. Returns the result when the
    // option asks for it or when it holds a failure, else nil. ASuppression chooses the result
    // of partial deletions, else of partial modifications. Without ACompterReussites the summary
    // records only the failed elements (its count of elements done stays 0).
    static ComPtr<IResultat> ExecuterTableau(TXiClientServeur_* ATable, bool ASuppression,
                                             std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                             TypeCollecteTableau ACollecte,
                                             const std::function<void(uint32_t)>& AOperation,
                                             bool ACompterReussites = true);
    // The array form of a creation: the result of partial creations, on the table the creations
    // fill; its elements are no articles of that table, so their existence there is not checked.
    static ComPtr<IResultat> ExecuterTableauCreation(TXiClientServeur_* ATable, std::span<const uint32_t> AElements,
                                                     TypeOptionOperationTableau AOption,
                                                     const std::function<void(uint32_t)>& AOperation);
    // The same loop filling an array result of another kind (a creation's, for one); with
    // ASansControleExistence its failed elements that no longer exist are named by ident 0.
    static ComPtr<IResultat> ExecuterTableauDans(const ComPtr<IResultat>& AResultat, TXiClientServeur_* ATable,
                                                 bool ASansControleExistence, std::span<const uint32_t> ANumeros,
                                                 TypeOptionOperationTableau AOption, TypeCollecteTableau ACollecte,
                                                 const std::function<void(uint32_t)>& AOperation,
                                                 bool ACompterReussites = true);
    // ExecuterTableau where each element's operation commits or rolls back by itself, but with
    // OOT_AnnulerSiErreur the whole array is one transaction.
    ComPtr<IResultat> ExecuterTableauParElement(TXiClientServeur_* ATable, bool ASuppression,
                                                std::span<const uint32_t> ANumeros,
                                                TypeOptionOperationTableau AOption,
                                                TypeCollecteTableau ACollecte,
                                                const std::function<void(uint32_t)>& AOperation,
                                                bool ACompterReussites = true);

    // A composite array form, in one transaction: each step is an array form run with
    // OOT_ContinuerSiErreurRetourSucces over the elements (sorted, each once) that no earlier step
    // failed, its result a child of the composite's modification result, handed out as AOption asks.
    using TEtapeTableau = std::function<ComPtr<IResultat>(std::span<const uint32_t>)>;
    ComPtr<IResultat> ExecuterEtapesTableau(TXiClientServeur_* ATable, std::span<const uint32_t> ANumeros,
                                            std::span<const TEtapeTableau> AEtapes, TypeOptionOperationTableau AOption);

    // Raises TResultatBaseArticleInexistant of the table.
    [[noreturn]] static void LeverArticleInexistant(TXiClientServeur_* ATable);
    // Raises TResultatBaseContexteIncorrect ("Contexte d'appel incorrect").
    [[noreturn]] static void LeverContexteIncorrect();
    // A value a peer sent beyond its enumeration (AMax its last member) would be stored as one no
    // reader knows: EArgumentInvalide "Valeur hors limites : N" before anything is written.
    template <class E, class M>
    static void VerifierEnumeration(E AValeur, M AMax) {
        if (int64_t(AValeur) > int64_t(AMax)) LeverValeurHorsLimites(int64_t(AValeur));
    }
    [[noreturn]] static void LeverValeurHorsLimites(int64_t AValeur);
    // An array form's option beyond its enumeration would be taken for "continue": refused as
    // "Contexte d'appel incorrect" before anything runs.
    static void VerifierOptionTableau(TypeOptionOperationTableau AOption);

private:
    TBaseXiBrv* FBase;
};

// The row read (EExceptionArticleInexistant when there is none), changed by AChangement and
// written back.
template <class T, class Table, class F>
void ModifierLigneLue(Table* ATable, uint32_t ANumero, F&& AChangement) {
    T r{};
    ATable->LireArticle(ANumero, r);
    AChangement(r);
    ATable->ModifierArticle(ANumero, r);
}
