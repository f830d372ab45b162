#pragma once
// The verifier of one table: the rules of its articles and of the table as a whole, and the
// correctors of its invalid references by field. A product's verifier of a table overrides
// Initialiser to add them. A check runs in two steps, each giving its report as one error:
//
//   VerifierReferencements  every article's invalid references, corrected with
//                           OV_AvecCorrection where a corrector is declared for the field;
//                           the numbers of the articles in error are noted
//   VerifierSpecifiques     every article rule on every article that was not in error, then
//                           every table rule
//
// Neither opens a transaction: the corrections go through the table's checked operations and
// belong to whatever transaction the caller has open.

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/OptionsVerification.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

class TVerificationArticle;
class TVerificationTable;
class TVerificationUnitaire;

// The numbers of the articles with invalid references, ascending, by class name of the table.
using TDictionnaireNumerosEnErreur = std::map<String, std::vector<uint32_t>>;

class TVerificateurTable : public TObject {
public:
    using TDescripteur = TClassInfoAvec<TVerificateurTable, TBaseXi*, TXiClientServeur_*>;
    TLX_CLASS(TVerificateurTable, TObject)
public:
    TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi);
    ~TVerificateurTable() override;
    TVerificateurTable(const TVerificateurTable&) = delete;
    TVerificateurTable& operator=(const TVerificateurTable&) = delete;

    // The virtual constructor Create(ABaseXi, AInitialiser, AXi): a C++ constructor cannot reach
    // the overrides, so Initialiser runs here, once the verifier of the class is built.
    static std::unique_ptr<TVerificateurTable> Creer(const TDescripteur* AClasse, TBaseXi* ABaseXi,
                                                     bool AInitialiser, TXiClientServeur_* AXi);
    template <class T>
    static std::unique_ptr<T> Creer(TBaseXi* ABaseXi, bool AInitialiser, TXiClientServeur_* AXi) {
        std::unique_ptr<T> verificateur(new T(ABaseXi, AXi));
        if (AInitialiser) verificateur->Initialiser();
        return verificateur;
    }

    // Frees the rules and the correctors; a product's verifier adds its own after this.
    virtual void Initialiser();

    // The class name of the table.
    String GetClassXi() const;
    TBaseXi* BaseXi() const { return FBaseXi; }
    TXiClientServeur_* XiObj() const { return FXiObj; }

    // The verifier owns the rule it is given and calls its Init.
    void AjouterVerificationArticle(TVerificationArticle* AVerification);
    void AjouterVerificationTable(TVerificationTable* AVerification);
    // By the rule's class.
    void AjouterVerificationUnitaire(TVerificationUnitaire* AVerification);
    // Registers the corrector under its field when its Preparer succeeds, and drops it
    // otherwise; a second corrector for a field raises EListError.
    void DeclarerCorrecteurReference(ICorrecteurArticle* ACorrecteur);

    const std::vector<std::unique_ptr<TVerificationArticle>>& VerificationsArticles() const {
        return FVerificateursArticles;
    }
    const std::vector<std::unique_ptr<TVerificationTable>>& VerificationsTable() const {
        return FVerificateursTable;
    }
    // The corrector of a field; null when none.
    ICorrecteurArticle* CorrecteurDeChamp(const TChampXi& AChamp) const;

    // Nothing without options. ANumerosEnErreur, when given, receives the numbers of the table's
    // articles in error under the table's class name.
    void VerifierReferencements(IOptionsVerification* AOptions,
                                TDictionnaireNumerosEnErreur* ANumerosEnErreur, ComPtr<IErreur>& AResultat);
    // Nothing without rules, without options or with an empty option set. The articles whose
    // numbers are given (ascending) are not checked.
    void VerifierSpecifiques(IOptionsVerification* AOptions, std::span<const uint32_t> ANumerosEnErreur,
                             ComPtr<IErreur>& AResultat);

    // The article rule whose time exceeds AValeurMax, if any, with its position from 1.
    void ChercherCoutMaximum(TVerificationArticle*& AVerificateur, uint32_t& AValeurMax,
                             int32_t& ARang) const;

    // Corrects one table now: a verifier of the class AClasse on it (with all its rules when
    // none are given, otherwise with those only, which it owns), the references then the rules,
    // with {OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}. What they report goes
    // into AErreurMere under "RÉSUMÉ CORRECTIONS".
    static void CorrigerUnitaire(const TDescripteur* AClasse, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                                 ComPtr<IErreur>& AErreurMere,
                                 std::vector<TVerificationUnitaire*> AVerifications = {});
    template <class T>
    static void CorrigerUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXi, ComPtr<IErreur>& AErreurMere,
                                 std::vector<TVerificationUnitaire*> AVerifications = {}) {
        CorrigerUnitaire(&T::ClassInfo, ABaseXi, AXi, AErreurMere, std::move(AVerifications));
    }

protected:
    TBaseXi* FBaseXi;
    TXiClientServeur_* FXiObj;

private:
    bool VerifierArticles(TOptionsVerificationArticle& AOptions, std::span<const uint32_t> ANumerosEnErreur,
                          String& ATexte);
    void VerifierTable(TOptionsVerificationArticle& AOptions, String& ATexte);

    std::vector<std::unique_ptr<TVerificationArticle>> FVerificateursArticles;
    std::vector<std::unique_ptr<TVerificationTable>> FVerificateursTable;
    std::map<const void*, ComPtr<ICorrecteurArticle>> FCorrecteursArticles; // by field descriptor
};

using TClasseVerificateurTable = const TVerificateurTable::TDescripteur*;
