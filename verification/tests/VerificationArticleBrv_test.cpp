// The family's rule variants on a school base's towns: a deletion that the other rules of the
// table then leave alone, a modification with number that writes and tests again and deletes
// when it did not cure or when its hook declines, and the plain modification.

#include "verification/rules/VerificationArticleBrv.h"

#include "data/verification/VerificateurTable.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Ville.h"

#include <gtest/gtest.h>

#include <map>

namespace verification_article_brv_test {

const TypeVille& Ville(TVerificationUnitaire& ARegle, uint32_t ANumero) {
    return static_cast<TXiVille*>(ARegle.XiObj())->GetArticleExistant(ANumero)->Contenu();
}

class TRegleLibelleVide : public TVerificationArticleBrvCorrectionSuppression {
public:
    void Tester(uint32_t ANumero, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        if (Ville(*this, ANumero).Libelle.empty()) GenerationErreurStandard(u"Libellé vide", ANumero, AResultat);
    }
};

// A name in lower case is capitalised, except "tenace", which the hook leaves as it is, and
// "refus", which it declines.
class TRegleMinuscule : public TVerificationArticleBrvCorrectionModificationAvecNumero {
public:
    void Tester(uint32_t ANumero, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        ++Tests[ANumero];
        AResultat = nullptr;
        const String& libelle = Ville(*this, ANumero).Libelle;
        if (!libelle.empty() && libelle[0] >= u'a' && libelle[0] <= u'z')
            GenerationErreurStandard(u"Libellé en minuscules", ANumero, AResultat);
    }
    bool CorrigerArticleNumero(void* ARecord, uint32_t) override {
        auto& ville = *static_cast<TypeVille*>(ARecord);
        if (ville.Libelle == u"refus") return false;
        if (ville.Libelle != u"tenace") ville.Libelle[0] = char16_t(ville.Libelle[0] - u'a' + u'A');
        return true;
    }
    std::map<uint32_t, int> Tests;
};

// A name all in capitals keeps its first letter only.
class TRegleMajuscules : public TVerificationArticleBrvCorrectionModification {
public:
    void Tester(uint32_t ANumero, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        const String& libelle = Ville(*this, ANumero).Libelle;
        if (libelle.size() > 1 && libelle == UpperCase(libelle))
            GenerationErreurStandard(u"Libellé en capitales", ANumero, AResultat);
    }
    void CorrigerArticle(void* ARecord) override {
        auto& ville = *static_cast<TypeVille*>(ARecord);
        ville.Libelle = ville.Libelle.substr(0, 1) + LowerCase(ville.Libelle.substr(1));
    }
};

// The last rule: which articles reach it.
class TRegleTemoin : public TVerificationArticleBrv {
public:
    void Tester(uint32_t ANumero, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        Vus.push_back(ANumero);
        AResultat = nullptr;
    }
    std::vector<uint32_t> Vus;
};

class VerificationArticleBrv : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char16_t* libelle : {u"Paris", u"lyon", u"", u"tenace", u"refus", u"NICE"})
            Numeros.push_back(Creer(libelle));
        Verificateur = std::make_unique<TVerificateurTable>(Base.get(), Base->XiVille());
        Verificateur->AjouterVerificationArticle(new TRegleLibelleVide);
        Verificateur->AjouterVerificationArticle(Minuscule = new TRegleMinuscule);
        Verificateur->AjouterVerificationArticle(new TRegleMajuscules);
        Verificateur->AjouterVerificationArticle(Temoin = new TRegleTemoin);
    }
    uint32_t Creer(const char16_t* ALibelle) {
        TypeVille v{};
        Base->XiVille()->RemplirArticleDefaut(v);
        v.Libelle = ALibelle;
        v.Ident = 1000 + uint32_t(Numeros.size());
        return Base->XiVille()->CreerArticleSansControle(v); // as a damaged base holds it
    }
    String Verifier(TypeOptionsVerification AOptions) {
        ComPtr<IErreur> r;
        Verificateur->VerifierSpecifiques(CreerOptionsVerification(AOptions).get(), {}, r);
        return TexteResultats(r.get(), false, u"\r\n");
    }
    // The towns' names, "-" for a deleted one.
    std::vector<String> Libelles() const {
        std::vector<String> libelles;
        for (uint32_t n : Numeros)
            libelles.push_back(Base->XiVille()->Existe(n) ? Base->XiVille()->GetArticleExistant(n)->Contenu().Libelle
                                                          : String(u"-"));
        return libelles;
    }

    std::unique_ptr<TBaseXiTlx> Base = TBaseXi::Creer<TBaseXiTlx>(0);
    std::unique_ptr<TVerificateurTable> Verificateur;
    TRegleMinuscule* Minuscule = nullptr;
    TRegleTemoin* Temoin = nullptr;
    std::vector<uint32_t> Numeros;
};

const String SMinuscules = u"Libellé en minuscules (Table TXiVille ArticleNumero %d)";

TEST_F(VerificationArticleBrv, CheckOnlyReportsEachProblemAndChangesNothing) {
    const std::vector<String> avant = Libelles();
    EXPECT_EQ(Verifier({OV_AvecMessage}), Format(SMinuscules, 2) + u"\r\n" +
                                              u"Libellé vide (Table TXiVille ArticleNumero 3)\r\n" +
                                              Format(SMinuscules, 4) + u"\r\n" + Format(SMinuscules, 5) + u"\r\n" +
                                              u"Libellé en capitales (Table TXiVille ArticleNumero 6)");
    EXPECT_EQ(Libelles(), avant);
    EXPECT_EQ(Temoin->Vus, Numeros);
}

TEST_F(VerificationArticleBrv, EachVariantCorrectsAsItSays) {
    const String modifieSeul = u"\r\nModification article effectuée", modifie = modifieSeul + u"\r\n";
    const String supprime = u"\r\nSuppression article effectuée";
    EXPECT_EQ(Verifier({OV_AvecCorrection, OV_AvecMessage}),
              Format(SMinuscules, 2) + modifie +                                   // cured
                  u"Libellé vide (Table TXiVille ArticleNumero 3)" + supprime + u"\r\n" + //
                  Format(SMinuscules, 4) + modifie + Format(SMinuscules, 4) + supprime + u"\r\n" + // not cured
                  Format(SMinuscules, 5) + supprime + u"\r\n" +                   // the hook declines
                  u"Libellé en capitales (Table TXiVille ArticleNumero 6)" + modifieSeul);
    EXPECT_EQ(Libelles(), (std::vector<String>{u"Paris", u"Lyon", u"-", u"-", u"-", u"Nice"}));
    EXPECT_EQ(Minuscule->Tests[Numeros[1]], 2);
    EXPECT_EQ(Minuscule->Tests[Numeros[3]], 2) << "tested at most twice by a rule that does not cure";
    EXPECT_EQ(Minuscule->Tests[Numeros[4]], 1);
    EXPECT_EQ(Minuscule->Tests.count(Numeros[2]), 0u) << "a deleted article is left alone by the next rules";
    EXPECT_EQ(Temoin->Vus, (std::vector<uint32_t>{Numeros[0], Numeros[1], Numeros[5]}));
}

} // namespace verification_article_brv_test
