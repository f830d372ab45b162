// Forecast alignments, their subjects and forecast classes verified over a base whose forecast
// the services generated, then damaged by rows written past the tables' checks: check-only gives
// the exact messages and leaves the base file as it was; correcting repairs.

#include "verification/tables/VerificateurAlignementMatierePrevisionnel.h"
#include "storage/tests/TailleJournalEssai.h"
#include "verification/tables/VerificateurAlignementPrevisionnel.h"
#include "verification/tables/VerificateurClassePrev.h"
#include "verification/tests/BaseServicesEssai.h"

#include "queries/previsions/RequetesPrevisionnels.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace essai_verificateur_alignement_previsionnel {

using TLignes = std::vector<std::string>;

// Maths 3 h of whole class and 1 h split in 5A: two leaves, each in an alignment of its own with
// its subject alignment, forecast teacher and course.
struct TAlignementsEssai : TBaseVerificationEssai {
    TAlignementsEssai() {
        Maths = Matiere(u"MATHS");
        Classe5A = ClassePrev(u"5A");
        const uint32_t mef = MEF(u"5GEN", 50);
        MatiereMEF(Maths, mef, 3, 1, 0);
        uint32_t r = 0;
        Service<IServiceRelationClassePrevMEF>()->Creer(Classe5A, mef, 25, r);
        const uint32_t racine = Racines(Classe5A, Maths).at(0);
        Entiere = FilsDuGenre(racine, gdpClasse);
        Dedoublee = FilsDuGenre(racine, gdpDedoublee);
        AlignementEntiere = Alignement(Entiere);
        AlignementDedoublee = Alignement(Dedoublee);
        MatiereEntiere = ServicePrev(Entiere).NumeroAlignementMatiere;
        MatiereDedoublee = ServicePrev(Dedoublee).NumeroAlignementMatiere;
    }
    TXiAlignementPrevisionnel* Alignements() const { return Base()->XiAlignementPrevisionnel(); }
    TXiAlignementMatierePrevisionnel* AlignementsMatiere() const { return Base()->XiAlignementMatierePrevisionnel(); }
    template <class T, class X>
    T Lire(X* ATable, uint32_t N) const {
        T record{};
        ATable->TryLireArticle(N, record);
        return record;
    }
    template <class T, class X>
    void Abimer(X* ATable, uint32_t N, const std::function<void(T&)>& AChangement) {
        T record = Lire<T>(ATable, N);
        AChangement(record);
        ATable->ModifierArticleSansControle(N, record);
    }
    std::string OctetsFichier() const { return OctetsJournal(ToUtf8(Dossier.Nom("ecole.tlx"))); }
    // Check-only, then correcting: the two reports as lines; the file unchanged by the first.
    std::pair<TLignes, TLignes> VerifierPuisCorriger(const std::function<String(bool)>& AVerifier) {
        Couple.Enregistrer();
        const std::string octets = OctetsFichier();
        TLignes verification = TBaseVerificationEssai::Lignes(AVerifier(false));
        EXPECT_EQ(OctetsFichier(), octets) << "check-only writes nothing";
        return {verification, SansSuppressionsLieesEssai(TBaseVerificationEssai::Lignes(AVerifier(true)))};
    }

    uint32_t Maths = 0, Classe5A = 0, Entiere = 0, Dedoublee = 0;
    uint32_t AlignementEntiere = 0, AlignementDedoublee = 0, MatiereEntiere = 0, MatiereDedoublee = 0;
};

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

TEST(VerificateurAlignementPrevisionnel, AGeneratedForecastPasses) {
    TAlignementsEssai b;
    EXPECT_EQ(b.Verifier<TVerificateurAlignementPrevisionnel>(b.Alignements(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurAlignementMatierePrevisionnel>(b.AlignementsMatiere(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurClassePrev>(b.Base()->XiClassePrev(), true), u"");
}

struct CasAlignement {
    const char* Nom;
    // Damages the base; returns the alignment the messages name.
    std::function<uint32_t(TAlignementsEssai&)> Abimer;
    std::function<TLignes(uint32_t)> Verification;
    std::function<TLignes(uint32_t)> Correction;
    std::function<void(TAlignementsEssai&, uint32_t)> Apres;
};

TEST(VerificateurAlignementPrevisionnel, EachDamageIsReportedThenRepaired) {
    using B = TAlignementsEssai;
    const auto abimer = [](B& b, uint32_t A, const std::function<void(TypeAlignementPrevisionnel&)>& AChangement) {
        b.Abimer<TypeAlignementPrevisionnel>(b.Alignements(), A, AChangement);
        return A;
    };
    const std::string matiere = "NumeroMatiere <> du service previsionnel pour le AlignementPrevisionnel Numéro = ";
    const std::string couleur = "Couleur incorrect pour le AlignementPrevisionnel Numéro = ";
    const std::string sansCours = "AlignementPrevisionnel fantôme (utilisé par aucun cours prévisionnel) Numéro = ";
    const std::string sansService = "AlignementPrevisionnel fantôme (utilisé par aucun service prévisionnel) Numéro = ";
    const std::string modification = "Modification article effectuée";
    const std::string suppression = "Suppression article effectuée";
    const std::string barre = "---------------------------", table = "TABLE TXiAlignementPrevisionnel";
    const auto reference = [](uint32_t n) { return "Article numéro " + N(n) + " : Erreur de référencement"; };
    const auto nonVerifie = [](uint32_t n) {
        return "TVerificateurAlignementPrevisionnel - Article n°" + N(n) + " non vérifié à cause d'erreurs de référencements";
    };
    const std::vector<CasAlignement> cas = {
        {"an alignment of one service takes its subject",
         [&](B& b) { return abimer(b, b.AlignementEntiere, [&](auto& a) { a.NumeroMatiere = b.Matiere(u"PHYS"); }); },
         [&](uint32_t n) { return TLignes{matiere + N(n)}; },
         [&](uint32_t n) { return TLignes{matiere + N(n), modification}; },
         [](B& b, uint32_t n) { EXPECT_EQ(b.Lire<TypeAlignementPrevisionnel>(b.Alignements(), n).NumeroMatiere, b.Maths); }},
        {"an alignment of one service loses its colour",
         [&](B& b) { return abimer(b, b.AlignementEntiere, [](auto& a) { a.Couleur = 0x00FF00; }); },
         [&](uint32_t n) { return TLignes{couleur + N(n)}; },
         [&](uint32_t n) { return TLignes{couleur + N(n), modification}; },
         [](B& b, uint32_t n) {
             EXPECT_EQ(b.Lire<TypeAlignementPrevisionnel>(b.Alignements(), n).Couleur, TXiAlignementPrevisionnel::CouleurAucune());
         }},
        {"an alignment of two services keeps its colour; its subject, gone, becomes the blank one",
         [&](B& b) {
             // A service of 5B joins the whole-class leaf's alignment.
             TypeServicePrevisionnel autre = b.ServicePrev(b.Entiere);
             autre.NumeroClassePrev = b.ClassePrev(u"5B");
             b.Ecrire(b.Base()->XiServicePrevisionnel(), autre);
             return abimer(b, b.AlignementEntiere, [](auto& a) {
                 a.NumeroMatiere = 999999;
                 a.Couleur = 0x00FF00;
             });
         },
         [&](uint32_t n) { return TLignes{barre, table, barre, reference(n), nonVerifie(n)}; },
         [&](uint32_t n) {
             return TLignes{barre, table, barre, reference(n),
                            "   TXiAlignementPrevisionnel : NumeroMatiere -> TXiMatiere - " + modification, nonVerifie(n)};
         },
         [](B& b, uint32_t n) {
             const auto a = b.Lire<TypeAlignementPrevisionnel>(b.Alignements(), n);
             EXPECT_EQ(a.NumeroMatiere, b.Base()->XiMatiere()->NumeroMatiereVide());
             EXPECT_EQ(a.Couleur, TColor(0x00FF00));
         }},
        {"an alignment that no course stands for is deleted",
         [](B& b) {
             b.Base()->XiCoursPrevisionnel()->Supprimer(b.Base()->XiCoursPrevisionnel()->NumeroCoursPrevDeLAlignement(b.AlignementEntiere));
             return b.AlignementEntiere;
         },
         [&](uint32_t n) { return TLignes{sansCours + N(n)}; },
         [&](uint32_t n) { return TLignes{sansCours + N(n), suppression}; },
         [](B& b, uint32_t n) { EXPECT_FALSE(b.Alignements()->Existe(n)); }},
        {"an alignment without services is deleted",
         [](B& b) {
             b.Abimer<TypeServicePrevisionnel>(b.Base()->XiServicePrevisionnel(), b.Entiere,
                                               [](auto& s) { s.NumeroAlignementMatiere = 0; });
             return b.AlignementEntiere;
         },
         [&](uint32_t n) { return TLignes{sansService + N(n)}; },
         [&](uint32_t n) { return TLignes{sansService + N(n), suppression}; },
         [](B& b, uint32_t n) { EXPECT_FALSE(b.Alignements()->Existe(n)); }},
    };
    for (const CasAlignement& c : cas) {
        SCOPED_TRACE(c.Nom);
        B b;
        const uint32_t n = c.Abimer(b);
        const auto [verification, correction] = b.VerifierPuisCorriger(
            [&](bool ACorriger) { return b.Verifier<TVerificateurAlignementPrevisionnel>(b.Alignements(), ACorriger); });
        EXPECT_EQ(verification, c.Verification(n));
        EXPECT_EQ(correction, c.Correction(n));
        c.Apres(b, n);
        EXPECT_EQ(b.Verifier<TVerificateurAlignementPrevisionnel>(b.Alignements(), false), u"") << "repaired";
    }
}

TEST(VerificateurAlignementMatierePrevisionnel, EachDamageIsReportedThenRepaired) {
    using B = TAlignementsEssai;
    const std::string sansProfesseur = "Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = ";
    const std::vector<CasAlignement> cas = {
        {"a subject alignment of no service is deleted",
         [](B& b) {
             b.Abimer<TypeServicePrevisionnel>(b.Base()->XiServicePrevisionnel(), b.Entiere,
                                               [](auto& s) { s.NumeroAlignementMatiere = 0; });
             return b.MatiereEntiere;
         },
         [](uint32_t n) {
             return TLignes{"AlignementMatierePrevisionnel fantôme (Table TXiAlignementMatierePrevisionnel ArticleNumero " +
                           N(n) + ")"};
         },
         [](uint32_t n) {
             return TLignes{"AlignementMatierePrevisionnel fantôme (Table TXiAlignementMatierePrevisionnel ArticleNumero " +
                               N(n) + ")",
                           "Suppression article effectuée"};
         },
         [](B& b, uint32_t n) { EXPECT_FALSE(b.AlignementsMatiere()->Existe(n)); }},
        {"a subject alignment without forecast teacher gets one",
         [](B& b) {
             for (uint32_t p : b.Base()->XiProfesseurPrevisionnel()->NumerosProfesseursDeLAlignement(b.MatiereEntiere))
                 b.Base()->XiProfesseurPrevisionnel()->Supprimer(p);
             return b.MatiereEntiere;
         },
         [=](uint32_t n) { return TLignes{sansProfesseur + N(n)}; },
         [=](uint32_t n) {
             return TLignes{sansProfesseur + N(n),
                           "Correction Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = " + N(n)};
         },
         [](B& b, uint32_t n) {
             const std::vector<uint32_t> profs = b.Base()->XiProfesseurPrevisionnel()->NumerosProfesseursDeLAlignement(n);
             ASSERT_EQ(profs.size(), 1u);
             TypeProfesseurPrevisionnel p{};
             b.Base()->XiProfesseurPrevisionnel()->LireArticle(profs[0], p);
             EXPECT_EQ(p.NumeroProfSouhaite, 0u);
         }},
        {"a subject alignment whose new forecast teacher does not come is deleted on the second pass",
         [](B& b) {
             for (uint32_t p : b.Base()->XiProfesseurPrevisionnel()->NumerosProfesseursDeLAlignement(b.MatiereEntiere))
                 b.Base()->XiProfesseurPrevisionnel()->Supprimer(p);
             // Forecast teachers' creations that make nothing.
             b.Remplacer<IServiceProfesseurPrevisionnel>();
             return b.MatiereEntiere;
         },
         [=](uint32_t n) { return TLignes{sansProfesseur + N(n)}; },
         [=](uint32_t n) {
             return TLignes{sansProfesseur + N(n),
                            "Correction Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = " + N(n),
                            sansProfesseur + N(n), "Suppression de l'AlignementMatierePrevisionnel numéro = " + N(n)};
         },
         [](B& b, uint32_t n) {
             EXPECT_FALSE(b.AlignementsMatiere()->Existe(n));
             EXPECT_EQ(b.ServicePrev(b.Entiere).NumeroAlignementMatiere, 0u) << "its service is detached";
         }},
    };
    for (const CasAlignement& c : cas) {
        SCOPED_TRACE(c.Nom);
        B b;
        const uint32_t n = c.Abimer(b);
        const auto [verification, correction] = b.VerifierPuisCorriger([&](bool ACorriger) {
            return b.Verifier<TVerificateurAlignementMatierePrevisionnel>(b.AlignementsMatiere(), ACorriger);
        });
        EXPECT_EQ(verification, c.Verification(n));
        EXPECT_EQ(correction, c.Correction(n));
        c.Apres(b, n);
        EXPECT_EQ(b.Verifier<TVerificateurAlignementMatierePrevisionnel>(b.AlignementsMatiere(), false), u"") << "repaired";
    }
}

// A forecast class whose level is gone is left on no level.
TEST(VerificateurClassePrev, ABrokenLevelBecomesNone) {
    TAlignementsEssai b;
    b.Abimer<TypeClassePrev>(b.Base()->XiClassePrev(), b.Classe5A, [](TypeClassePrev& c) { c.NumeroNiveau = 999999; });
    const auto [verification, correction] = b.VerifierPuisCorriger(
        [&](bool ACorriger) { return b.Verifier<TVerificateurClassePrev>(b.Base()->XiClassePrev(), ACorriger); });
    const std::string barre = "---------------------------", table = "TABLE TXiClassePrev";
    const std::string reference = "Article numéro " + N(b.Classe5A) + " : Erreur de référencement";
    EXPECT_EQ(verification, (TLignes{barre, table, barre, reference}));
    EXPECT_EQ(correction, (TLignes{barre, table, barre, reference,
                                   "   TXiClassePrev : (null_ok) NumeroNiveau -> TXiNiveau - Modification article effectuée"}));
    EXPECT_EQ(b.Lire<TypeClassePrev>(b.Base()->XiClassePrev(), b.Classe5A).NumeroNiveau, 0u);
    EXPECT_EQ(b.Verifier<TVerificateurClassePrev>(b.Base()->XiClassePrev(), false), u"");
}

} // namespace essai_verificateur_alignement_previsionnel
