// The verifiers of groups and of class parts over rows written straight to the tables:
// check-only reports the exact messages and changes nothing; correcting repairs through the group
// and class-part services (the substitutes' lock served by a stand-in).

#include "services/planning/ServicesRelationsRessources.h"
#include "services/structure/ServiceGestionParties.h"
#include "services/structure/ServicePartieDeClasse.h"
#include "services/structure/tests/GroupesEssai.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "verification/tables/VerificateurGroupe.h"
#include "verification/tables/VerificateurPartieDeClasse.h"
#include "verification/tests/BaseServicesEssai.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The substitutes' stand-in, with nothing to make room for when a link of parts changes.
class TSubstitutsVerificationEssai : public TSubstitutStructureEssai {
public:
    using TSubstitutStructureEssai::TSubstitutStructureEssai;
    void MettreAJourAnnulationsPourFairePlace(TPassageEntree<TypeDomaine>) override {}
};

// A class 5A (by terms) with a partition of parts G1 and G2, and a class 5B by semesters.
struct TGroupesVerifiesEssai : TBaseGroupesEssai {
    TGroupesVerifiesEssai() {
        TServiceInvocable::Creer<TServicePartieDeClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceGestionParties>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationPartiesDeClasse>(Liste.get(), Base());
        Substituts = new TSubstitutsVerificationEssai(Liste.get(), Base());
        RecenserEssai<IServiceSubstitut>(Liste.get(), Substituts);
        Classe5A = NouvelleClasse(u"5A");
        Classe5B = NouvelleClasse(u"5B", TypeGenreNotation::Semestrielle);
        Partition = NouvellePartition(Classe5A, u"P");
        G1 = NouvellePartie(Partition, u"G1");
        G2 = NouvellePartie(Partition, u"G2");
    }
    String VerifierGroupes(bool ACorriger) {
        return VerifierTableEssai<TVerificateurGroupe>(Base(), Base()->XiGroupe(), ACorriger, Couple.Net->NomFichier());
    }
    String VerifierParties(bool ACorriger) {
        return VerifierTableEssai<TVerificateurPartieDeClasse>(Base(), Base()->XiPartieDeClasse(), ACorriger,
                                                         Couple.Net->NomFichier());
    }
    uint32_t GroupeNomme(const String& ANomTlx, const String& ANomVarenta) {
        const uint32_t g = NouveauGroupe(ANomVarenta);
        TypeGroupe r = Groupe(g);
        r.NomTlx = ANomTlx;
        Base()->XiGroupe()->ModifierArticle(g, r);
        return g;
    }
    // Both rows of a link, as the link service writes them.
    void LierParties(uint32_t AP1, uint32_t AP2, bool AObligatoire) {
        for (auto [a, b] : {std::pair{AP1, AP2}, std::pair{AP2, AP1}}) {
            TypeRelationPartiesDeClasse l{};
            Base()->XiRelationPartiesDeClasse()->RemplirArticleDefaut(l);
            l.NumeroPartie1 = a;
            l.NumeroPartie2 = b;
            l.Obligatoire = AObligatoire;
            Base()->XiRelationPartiesDeClasse()->CreerArticle(l);
        }
    }
    bool Lies(uint32_t AP1, uint32_t AP2, bool* AObligatoire = nullptr) const {
        TXiRelationPartiesDeClasse* t = Base()->XiRelationPartiesDeClasse();
        const uint32_t a = t->ChercherRelation(AP1, AP2);
        if (a == 0) return false;
        if (AObligatoire) *AObligatoire = t->GetArticle(a, 1)->Contenu().Obligatoire;
        return true;
    }
    TypePartieDeClasse Partie(uint32_t ANumero) const {
        TypePartieDeClasse p;
        Base()->XiPartieDeClasse()->LireArticle(ANumero, p);
        return p;
    }
    static String Numero(uint32_t N) { return IntToStr(N); }

    TSubstitutsVerificationEssai* Substituts = nullptr;
    uint32_t Classe5A = 0, Classe5B = 0, Partition = 0, G1 = 0, G2 = 0;
};

using TCasGroupes = std::pair<const char*, std::function<void(TGroupesVerifiesEssai&)>>;

TEST(VerificateurGroupe, ACleanBaseGivesNothing) {
    TGroupesVerifiesEssai f;
    const uint32_t g = f.NouveauGroupe(u"GR");
    f.Composer(g, f.G1, PartieDivision);
    EXPECT_EQ(f.VerifierGroupes(false), u"");
    EXPECT_EQ(f.VerifierGroupes(true), u"");
    EXPECT_EQ(f.VerifierParties(false), u"");
}

TEST(VerificateurGroupe, EachDamageIsReportedAndRepaired) {
    using F = TGroupesVerifiesEssai;
    const std::vector<TCasGroupes> cas = {
        {"a group of a class of the national file's contract gets that contract",
         [](F& f) {
             TypeContrat k{};
             f.Base()->XiContrat()->RemplirArticleDefaut(k);
             k.Code = u"1";
             k.LabelCourt = k.LabelLong = u"PUBLIC";
             const uint32_t contrat = f.Base()->XiContrat()->CreerArticle(k);
             TypeDivisionGEP d{};
             f.Base()->XiDivisionGEP()->RemplirArticleDefaut(d);
             d.Nom = u"5A";
             d.NumeroContrat = contrat;
             TypeClasse c;
             f.Base()->XiClasse()->LireArticle(f.Classe5A, c);
             c.NumeroDivisionGEP = f.Base()->XiDivisionGEP()->CreerArticle(d);
             f.Base()->XiClasse()->ModifierArticle(f.Classe5A, c);
             const uint32_t g = f.NouveauGroupe(u"GR");
             f.Composer(g, f.Classe5A, Classe);
             TypeGroupe r = f.Groupe(g);
             r.GenreNotation = c.GenreNotation;
             f.Base()->XiGroupe()->ModifierArticle(g, r);
             const String test = u"NumeroContrat incorrect vis à vis des composants du groupe numéro " + F::Numero(g);
             EXPECT_EQ(f.VerifierGroupes(false), test);
             EXPECT_EQ(f.VerifierGroupes(true), test + u"\r\nModification article effectuée");
             EXPECT_EQ(f.Groupe(g).NumeroContrat, contrat);
         }},
        {"a name with leading blanks taken by another group gets the first free suffix",
         [](F& f) {
             f.NouveauGroupe(u"A");
             const uint32_t g = f.GroupeNomme(u"  A", u"AV");
             const String test = u"Le NomTLX du groupe numéro " + F::Numero(g) + u" existe déjà sans espace";
             EXPECT_EQ(f.VerifierGroupes(false), test);
             EXPECT_EQ(f.Groupe(g).NomTlx, u"  A") << "check-only changes nothing";
             EXPECT_EQ(f.VerifierGroupes(true), test + u"\r\nCorrection NomTLX pour groupe numéro " + F::Numero(g));
             EXPECT_EQ(f.Groupe(g).NomTlx, u"A_1");
         }},
        {"a name with a trailing blank, alone of its kind, is trimmed",
         [](F& f) {
             const uint32_t g = f.GroupeNomme(u"B", u"B ");
             const String test = u"Le NomVARENTA du groupe numéro " + F::Numero(g) + u" contient des espaces";
             EXPECT_EQ(f.VerifierGroupes(false), test);
             EXPECT_EQ(f.VerifierGroupes(true), test + u"\r\nCorrection NomVARENTA pour groupe numéro " + F::Numero(g));
             EXPECT_EQ(f.Groupe(g).NomVarenta, u"B");
         }},
        {"classes by terms and by semesters give a group of several kinds",
         [](F& f) {
             const uint32_t g = f.NouveauGroupe(u"GR");
             f.Composer(g, f.Classe5A, Classe);
             f.Composer(g, f.Classe5B, Classe);
             TypeGroupe r = f.Groupe(g);
             r.GenreNotation = TypeGenreNotation::Trimestrielle;
             f.Base()->XiGroupe()->ModifierArticle(g, r);
             const String test = u"GenreNotationCalculee incorrect du groupe numéro " + F::Numero(g);
             EXPECT_EQ(f.VerifierGroupes(false), test);
             EXPECT_EQ(f.VerifierGroupes(true), test + u"\r\nGenreNotationCalculee affectée au groupe numéro " + F::Numero(g));
             EXPECT_EQ(f.Groupe(g).GenreNotation, TypeGenreNotation::Multiple);
         }},
        {"a group without a class passes whatever its kind",
         [](F& f) {
             const uint32_t g = f.NouveauGroupe(u"GR");
             TypeGroupe r = f.Groupe(g);
             r.GenreNotation = TypeGenreNotation::Annuelle;
             f.Base()->XiGroupe()->ModifierArticle(g, r);
         }},
        {"of three components linked one to the next, the first two go",
         [](F& f) {
             const uint32_t g3 = f.NouvellePartie(f.NouvellePartition(f.Classe5A, u"Q"), u"G3");
             f.LierParties(f.G1, f.G2, true);
             f.LierParties(f.G2, g3, true);
             const uint32_t g = f.NouveauGroupe(u"GR");
             for (uint32_t p : {f.G1, f.G2, g3}) f.Composer(g, p, PartieDivision);
             const String test = u"Présence de partie liées pour le groupe " + F::Numero(g) + u" (nom=GR)";
             EXPECT_EQ(f.VerifierGroupes(false), test);
             EXPECT_EQ(SansSuppressionsLieesEssai(f.VerifierGroupes(true)),
                       test + u"\r\nCorrection parties liées pour le groupe " + F::Numero(g) + u" (nom=GR)");
             TXiRelationGroupeComposante* composantes = f.Base()->XiRelationGroupeComposante();
             EXPECT_FALSE(composantes->ExisteRelation(g, PartieDivision, f.G1));
             EXPECT_FALSE(composantes->ExisteRelation(g, PartieDivision, f.G2));
             EXPECT_TRUE(composantes->ExisteRelation(g, PartieDivision, g3));
         }},
    };
    for (const auto& [nom, verifier] : cas) {
        SCOPED_TRACE(nom);
        F f;
        verifier(f);
        EXPECT_EQ(f.VerifierGroupes(false), u"") << "repaired";
    }
}

TEST(VerificateurPartieDeClasse, EachDamageIsReportedAndRepaired) {
    using F = TGroupesVerifiesEssai;
    const std::vector<TCasGroupes> cas = {
        {"a named part of the default class goes",
         [](F& f) {
             TypePartieDeClasse p = f.Partie(f.G2);
             p.NumeroClasse = f.Base()->XiClasse()->TrouverOuCreerClasseVide(false);
             p.NumeroPartition = 0;
             f.Base()->XiPartieDeClasse()->ModifierArticle(f.G2, p);
             const String test = u"NumeroClasse incorrect pour la PartieDeClasse numéro " + F::Numero(f.G2);
             EXPECT_EQ(f.VerifierParties(false), test);
             EXPECT_TRUE(f.Base()->XiPartieDeClasse()->Existe(f.G2));
             EXPECT_EQ(f.VerifierParties(true), test + u"\r\nSuppression article effectuée");
             EXPECT_FALSE(f.Base()->XiPartieDeClasse()->Existe(f.G2));
         }},
        {"a part of another class than its partition's takes the partition's class",
         [](F& f) {
             TypePartieDeClasse p = f.Partie(f.G2);
             p.NumeroClasse = f.Classe5B;
             f.Base()->XiPartieDeClasse()->ModifierArticleSansControle(f.G2, p);
             const String test = u"NumeroPartition incorrect pour la PartieDeClasse numéro " + F::Numero(f.G2);
             EXPECT_EQ(f.VerifierParties(false), test);
             EXPECT_EQ(f.Partie(f.G2).NumeroClasse, f.Classe5B);
             EXPECT_EQ(f.VerifierParties(true), test + u"\r\nModification article effectuée");
             EXPECT_EQ(f.Partie(f.G2).NumeroClasse, f.Classe5A);
         }},
        {"a split part of value 3 loses its generation",
         [](F& f) {
             TypePartieDeClasse p = f.Partie(f.G1);
             p.GenerationAutomatique = GAPDedoublement;
             p.ValeurGeneration = 3;
             f.Base()->XiPartieDeClasse()->ModifierArticle(f.G1, p);
             const String test = u"GenerationAutomatique incorrect pour la PartieDeClasse numéro " + F::Numero(f.G1);
             EXPECT_EQ(f.VerifierParties(false), test);
             EXPECT_EQ(f.VerifierParties(true), test + u"\r\nModification article effectuée");
             EXPECT_EQ(f.Partie(f.G1).GenerationAutomatique, GAPAucun);
             EXPECT_EQ(f.Partie(f.G1).ValeurGeneration, 0u);
         }},
        {"a part generated for the marks product without pupils goes at the first correction",
         [](F& f) {
             TypePartieDeClasse p = f.Partie(f.G1);
             p.GenerationAutomatique = GAPVarentaNonGAEV;
             f.Base()->XiPartieDeClasse()->ModifierArticle(f.G1, p);
             const String test = u"Partie générée pour VA sans élève : G1";
             EXPECT_EQ(f.VerifierParties(false), test);
             EXPECT_EQ(f.VerifierParties(true), test + u"\r\nSuppression de la PartieDeClasse numéro " + F::Numero(f.G1));
             EXPECT_FALSE(f.Base()->XiPartieDeClasse()->Existe(f.G1));
         }},
    };
    for (const auto& [nom, verifier] : cas) {
        SCOPED_TRACE(nom);
        F f;
        verifier(f);
        EXPECT_EQ(f.VerifierParties(false), u"") << "repaired";
    }
}

// A GAEV part linked inside its partition and not mandatorily to the other partition's part:
// its own partition's link goes and the other becomes mandatory, under the substitutes' lock.
TEST(VerificateurPartieDeClasse, AGaevPartKeepsOnlyMandatoryLinksOutsideItsPartition) {
    TGroupesVerifiesEssai f;
    const uint32_t gaev = f.NouvellePartition(f.Classe5A, u"GAEV", true);
    const uint32_t a = f.NouvellePartie(gaev, u"A"), b = f.NouvellePartie(gaev, u"B");
    f.LierParties(a, b, true);
    for (uint32_t p : {a, b}) {
        f.LierParties(p, f.G1, false);
        f.LierParties(p, f.G2, true);
    }
    const auto lignes = [](const String& P, const String& Q) {
        return u"Les parties " + P + u" et G1 de partitions différentes n'ont pas de lien obligatoire alors que "
                                     u"l'une d'elle est GAEV\r\nLes parties " +
               P + u" et " + Q + u" sont liées alors qu'elles appartiennent à la même partition GAEV.\r\nLa partie GAEV " +
               P + u" est liée à la partie G1 qui n'apartient pas à la même partition, mais ce lien n'est pas "
                   u"obligatoire.";
    };
    EXPECT_EQ(f.VerifierParties(false), lignes(u"A", u"B") + u"\r\n" + lignes(u"B", u"A"));
    EXPECT_TRUE(f.Lies(a, b)) << "check-only changes nothing";
    // A's mandatory link to G1 is made by the shared-pupils rule first, then its partition's link
    // goes; B is left with the mandatory link that its own rule makes.
    EXPECT_EQ(SansSuppressionsLieesEssai(f.VerifierParties(true)),
              u"Les parties A et G1 de partitions différentes n'ont pas de lien obligatoire alors que l'une d'elle "
              u"est GAEV\r\nCorrection des liens de parties pour la partie A\r\nLes parties A et B sont liées alors "
              u"qu'elles appartiennent à la même partition GAEV.\r\nCorrection des liens de parties pour la partie "
              u"GAEVA\r\nLes parties B et G1 de partitions différentes n'ont pas de lien obligatoire alors que l'une "
              u"d'elle est GAEV\r\nCorrection des liens de parties pour la partie B");
    EXPECT_FALSE(f.Lies(a, b));
    bool obligatoire = false;
    EXPECT_TRUE(f.Lies(a, f.G1, &obligatoire));
    EXPECT_TRUE(obligatoire);
    EXPECT_EQ(f.Substituts->Verrouillages, f.Substituts->Deverrouillages);
    EXPECT_EQ(f.VerifierParties(false), u"");
}

} // namespace

namespace {

// The links' rule alone, as the class operation runs it: each part found missing a mandatory link
// is handed back and linked.
TEST(VerificateurPartieDeClasse, TheSharedPupilsOperationHandsBackThePartsItLinked) {
    TGroupesVerifiesEssai f;
    const uint32_t a = f.NouvellePartie(f.NouvellePartition(f.Classe5A, u"GAEV", true), u"A");
    f.LierParties(a, f.G2, true);
    std::vector<uint32_t> concernees;
    ComPtr<IErreur> mere;
    TVerificateurPartieDeClasse::VerifierLiensSiEleveCommunEntreParties(f.Base(), mere, &concernees);
    ASSERT_TRUE(mere);
    EXPECT_EQ(TexteResultats(mere.get(), true, u"\r\n"),
              u"RÉSUMÉ CORRECTIONS\r\nLes parties A et G1 de partitions différentes n'ont pas de lien obligatoire "
              u"alors que l'une d'elle est GAEV\r\nCorrection des liens de parties pour la partie A");
    EXPECT_EQ(concernees, std::vector<uint32_t>{a});
    bool obligatoire = false;
    EXPECT_TRUE(f.Lies(a, f.G1, &obligatoire));
    EXPECT_TRUE(obligatoire);
}

} // namespace
