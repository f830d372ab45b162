#pragma once
// A small base for the verification tests: classes, and pupils that must reference a class and
// may reference another pupil (their correspondent); a table verifier per table; rules made of
// lambdas. Invalid references are made the way a loaded base holds them: by writing records
// without the checks. The class descriptors are defined in VerificateurTable_test.cpp.

#include "data/verification/VerificateurBase.h"
#include "data/verification/VerificationUnitaire.h"
#include "data/xi/BaseXi.h"
#include "data/xi/XiTypes.h"

#include <functional>

struct TypeClasseVerif {
    uint32_t Ident;
    String Nom;
};
TLX_RECORD(TypeClasseVerif, Ident, Nom)

struct TypeEleveVerif {
    uint32_t Ident;
    String Nom;
    uint32_t NumeroClasse;        // required
    uint32_t NumeroCorrespondant; // another pupil, optional
    int32_t Age;
};
TLX_RECORD(TypeEleveVerif, Ident, Nom, NumeroClasse, NumeroCorrespondant, Age)

class TBaseVerif;

class TXiClasseVerif : public TXiClientServeur<TypeClasseVerif> {
    TLX_CLASS(TXiClasseVerif, TXiClientServeur<TypeClasseVerif>)
};

class TXiEleveVerif : public TXiClientServeur<TypeEleveVerif> {
    TLX_CLASS(TXiEleveVerif, TXiClientServeur<TypeEleveVerif>)
public:
    explicit TXiEleveVerif(TXiClasseVerif* AClasses = nullptr) : FClasses(AClasses) {}
    void DeclarerReferencements() override {
        DeclarerReferencement(u"NumeroClasse", FClasses, false);
        DeclarerReferencement(u"NumeroCorrespondant", this, true);
    }

private:
    TXiClasseVerif* FClasses;
};

class TBaseVerif : public TBaseXi {
    TLX_CLASS(TBaseVerif, TBaseXi)
public:
    TBaseVerif() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Classes = new TXiClasseVerif);
        AjouterTable(Eleves = new TXiEleveVerif(Classes));
    }

    uint32_t Classe(const char16_t* ANom) {
        TypeClasseVerif r{0, ANom};
        return Classes->CreerArticle(r);
    }
    uint32_t Eleve(const char16_t* ANom, uint32_t AClasse, int32_t AAge = 12, uint32_t ACorrespondant = 0) {
        TypeEleveVerif r{0, ANom, AClasse, ACorrespondant, AAge};
        return Eleves->CreerArticle(r);
    }
    // Writes the record as a damaged base would hold it: no check.
    void Abimer(uint32_t AEleve, const std::function<void(TypeEleveVerif&)>& AChangement) {
        TypeEleveVerif r;
        Eleves->LireArticle(AEleve, r);
        AChangement(r);
        Eleves->ModifierArticleSansControle(AEleve, r);
    }
    const TypeEleveVerif& LireEleve(uint32_t AEleve) const {
        return Eleves->GetArticleExistant(AEleve)->Contenu();
    }

    TXiClasseVerif* Classes = nullptr;
    TXiEleveVerif* Eleves = nullptr;
};

// An article rule: ATest gives the problem's text (empty: the article passes); ACorrection, when
// given, is the rule's Corriger.
class TRegleArticle : public TVerificationArticle {
    TLX_CLASS(TRegleArticle, TVerificationArticle)
public:
    using TTest = std::function<String(TRegleArticle&, uint32_t)>;
    using TCorrection =
        std::function<void(TRegleArticle&, uint32_t, TOptionsVerificationArticle&, ComPtr<IErreur>&)>;

    explicit TRegleArticle(TTest ATest = {}, TCorrection ACorrection = {})
        : FTest(std::move(ATest)), FCorrection(std::move(ACorrection)) {}

    void Tester(uint32_t ANumero, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        ++Tests;
        AResultat = nullptr;
        const String probleme = FTest ? FTest(*this, ANumero) : String();
        if (!probleme.empty()) GenerationErreurStandard(probleme, ANumero, AResultat);
    }
    void Corriger(uint32_t ANumero, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override {
        ++Corrections;
        if (FCorrection)
            FCorrection(*this, ANumero, AOptions, AResultat);
        else
            TVerificationArticle::Corriger(ANumero, AOptions, AResultat);
    }
    TXiEleveVerif* Eleves() const { return static_cast<TXiEleveVerif*>(FXiObj); }
    const TypeEleveVerif& Eleve(uint32_t ANumero) const {
        return Eleves()->GetArticleExistant(ANumero)->Contenu();
    }

    int Tests = 0;
    int Corrections = 0;

private:
    TTest FTest;
    TCorrection FCorrection;
};

// A table rule with the same parts.
class TRegleTable : public TVerificationTable {
    TLX_CLASS(TRegleTable, TVerificationTable)
public:
    using TTest = std::function<String(TRegleTable&)>;
    using TCorrection = std::function<void(TRegleTable&, TOptionsVerificationArticle&, ComPtr<IErreur>&)>;

    explicit TRegleTable(TTest ATest = {}, TCorrection ACorrection = {})
        : FTest(std::move(ATest)), FCorrection(std::move(ACorrection)) {}

    void Tester(TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        ++Tests;
        AResultat = nullptr;
        const String probleme = FTest ? FTest(*this) : String();
        if (!probleme.empty()) GenerationErreurStandard(probleme, 0, AResultat);
    }
    void Corriger(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        if (FCorrection)
            FCorrection(*this, AOptions, AResultat);
        else
            TVerificationTable::Corriger(AOptions, AResultat);
    }

    int Tests = 0;

private:
    TTest FTest;
    TCorrection FCorrection;
};

// The pupils' verifier: a corrector that deletes pupils without a class, and one that clears a
// missing correspondent.
class TVerificateurEleves : public TVerificateurTable {
    TLX_CLASS(TVerificateurEleves, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void Initialiser() override {
        TVerificateurTable::Initialiser();
        DeclarerCorrecteurReference(new TCorrecteurSuppression(u"NumeroClasse"));
        DeclarerCorrecteurReference(new TCorrecteurModification(u"NumeroCorrespondant", 0));
    }
};

class TVerificateurClasses : public TVerificateurTable {
    TLX_CLASS(TVerificateurClasses, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
};

// Files a verifier for each table of a TBaseVerif.
class TVerificateurBaseVerif : public TVerificateurBase {
    TLX_CLASS(TVerificateurBaseVerif, TVerificateurBase)
public:
    TVerificateurBaseVerif(TBaseVerif* ABase, bool AFinLecture, TypeOptionsVerification AOptions)
        : TVerificateurBase(ABase, AFinLecture, AOptions), FBase(ABase) {}
    void AjouterVerificateursTables() override {
        Etapes += u"Tables ";
        AjouterVerificateurTable(
            Classes = TVerificateurTable::Creer<TVerificateurClasses>(FBase, true, FBase->Classes).release());
        AjouterVerificateurTable(
            Eleves = TVerificateurTable::Creer<TVerificateurEleves>(FBase, true, FBase->Eleves).release());
    }
    void CompleterVerificateurs() override { Etapes += u"Completer"; }

    String Etapes;
    TVerificateurTable* Classes = nullptr;
    TVerificateurTable* Eleves = nullptr;

private:
    TBaseVerif* FBase;
};
