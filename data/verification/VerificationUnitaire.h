#pragma once
// Rules: one class per condition that a table's articles (or the table as a whole) must meet.
// A rule reports what it finds as an error and, when it knows how, corrects it; corrections
// go through the table's checked operations, so that referential integrity holds and the
// change belongs to whatever transaction the caller has open.
//
// One article is checked by one rule in a loop (VerifierLArticleNumero):
//
//     Tester --no error--> the article passes
//       | error: appended to the report
//       +-- OV_ArretSurErreur: the stop is requested, end
//       +-- OV_AvecCorrection: Corriger, its result appended, Tester again while Continuer
//       +-- otherwise: end
//
// A Corriger that fixes the article lets the next Tester pass; one that cannot must leave
// Continuer False (the default Corriger does). A rule whose corrections never cure the article
// is given up after NombreMaximalCorrections of them, with a line saying so, so that no
// correction loops for ever; a table rule likewise.

#include "data/verification/OptionsVerification.h"
#include "foundation/serialisation/Erreur.h"

class TBaseXi;
class TXiClientServeur_;

// The corrections of one article (or one table) by one rule in one run, at most.
inline constexpr int32_t NombreMaximalCorrections = 3;
// The line that ends them: Format(SCorrectionAbandonneeArticle, [rule's class, number, max]), or
// Format(SCorrectionAbandonneeTable, [rule's class, table's class, max]).
inline constexpr const char16_t* SCorrectionAbandonneeArticle =
    u"%s : correction abandonnée, article n°%d toujours en erreur après %d corrections";
inline constexpr const char16_t* SCorrectionAbandonneeTable =
    u"%s : correction abandonnée, table %s toujours en erreur après %d corrections";

class TVerificationUnitaire : public TObject {
    TLX_CLASS(TVerificationUnitaire, TObject)
public:
    // Format("%s (Table %s ArticleNumero %d)", ...) with the class name of the table, or
    // Format("%s (Table %s)", ...) when the number is 0.
    virtual void GenerationErreurStandard(const String& AInfos, uint32_t ANumeroArticle,
                                          ComPtr<IErreur>& AResultat);
    // Keeps the base and the table checked; the table verifier calls it when it adds the rule.
    virtual void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi);

    // For rules: delete or modify an article of the table through its checked operations. The
    // result tells what became of it.
    void SuppressionArticle(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat);
    void ModificationArticle(uint32_t ANumeroArticle, void* ARecord, ComPtr<IErreur>& AResultat);

    TBaseXi* BaseXi() const { return FBaseXi; }
    TXiClientServeur_* XiObj() const { return FXiObj; }

    // Milliseconds spent checking articles, while rules are timed.
    uint32_t FTickCount = 0;

protected:
    TBaseXi* FBaseXi = nullptr;
    TXiClientServeur_* FXiObj = nullptr;
};

// A rule on one article.
class TVerificationArticle : public TVerificationUnitaire {
    TLX_CLASS(TVerificationArticle, TVerificationUnitaire)
public:
    // No result for the number 0.
    void GenerationErreurStandard(const String& AInfos, uint32_t ANumeroArticle,
                                  ComPtr<IErreur>& AResultat) override;
    // No result: the article passes.
    virtual void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                        ComPtr<IErreur>& AResultat);
    // No result, and Continuer cleared: the rule only reports.
    virtual void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                          ComPtr<IErreur>& AResultat);
};

// A rule on a whole table.
class TVerificationTable : public TVerificationUnitaire {
    TLX_CLASS(TVerificationTable, TVerificationUnitaire)
public:
    virtual void Tester(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat);
    virtual void Corriger(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat);
};

// The checked deletion and modification of an article: "Suppression article effectuée" /
// "Modification article effectuée", or "... impossible (%s)" with the refusal's message.
void SuppressionArticle(TXiClientServeur_* AXi, uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat);
void ModificationArticle(TXiClientServeur_* AXi, uint32_t ANumeroArticle, void* ARecord,
                         ComPtr<IErreur>& AResultat);

// Checks one article with one rule (see above), appending to AStrErreur what it finds and
// what its corrections give. An exception of Tester or Corriger is reported, never raised.
void VerifierLArticleNumero(TVerificationArticle* AVerificateur, uint32_t ANumeroArticle, String& AStrErreur,
                            TOptionsVerificationArticle& AOptions);
