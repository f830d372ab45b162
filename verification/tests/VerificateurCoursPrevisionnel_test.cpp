// Forecast courses verified over a base whose forecast the services generated, then damaged by
// rows written past the tables' checks: check-only reports the exact messages and leaves the
// base file as it was; correcting repairs through the forecast services and the table's checked
// operations, and the repair is in the file once the transaction is committed.

#include "verification/tables/VerificateurCoursPrevisionnel.h"
#include "storage/tests/TailleJournalEssai.h"
#include "verification/tests/BaseServicesEssai.h"

#include "data/xi/TransactionBase.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"

#include <fstream>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

namespace essai_verificateur_cours_previsionnel {

using Lignes = std::vector<std::string>;

// One forecast class of 5th form taught maths 3 h of whole class and 1 h split: a root father
// and its two leaves, each in an alignment of its own realised by the alignment's course, on a
// grid of 30-minute places.
struct TCoursPrevisionnelsEssai : TBaseVerificationEssai {
    TCoursPrevisionnelsEssai() {
        Maths = Matiere(u"MATHS");
        Classe5A = ClassePrev(u"5A");
        const uint32_t mef = MEF(u"5GEN", 50);
        MatiereMEF(Maths, mef, 3, 1, 0);
        uint32_t r = 0;
        Service<IServiceRelationClassePrevMEF>()->Creer(Classe5A, mef, 25, r);
        Racine = Racines(Classe5A, Maths).at(0);
        Entiere = FilsDuGenre(Racine, gdpClasse);
        Dedoublee = FilsDuGenre(Racine, gdpDedoublee);
        CoursEntiere = Cours()->NumeroCoursPrevDeLAlignement(Alignement(Entiere));
        CoursDedoublee = Cours()->NumeroCoursPrevDeLAlignement(Alignement(Dedoublee));
    }
    TXiCoursPrevisionnel* Cours() const { return Base()->XiCoursPrevisionnel(); }
    TypeCoursPrevisionnel LireCours(uint32_t N) const {
        TypeCoursPrevisionnel c{};
        Cours()->TryLireArticle(N, c);
        return c;
    }
    void AbimerCours(uint32_t N, const std::function<void(TypeCoursPrevisionnel&)>& AChangement) {
        TypeCoursPrevisionnel c = LireCours(N);
        AChangement(c);
        Cours()->ModifierArticleSansControle(N, c);
    }
    // A course of that pair, of the whole-class course's level and compositions.
    uint32_t EcrireCours(uint32_t AService, uint32_t AAlignement) {
        TypeCoursPrevisionnel c = LireCours(CoursEntiere);
        c.NumeroServicePrev = AService;
        c.NumeroAlignementPrev = AAlignement;
        return Ecrire(Cours(), c);
    }
    static TypeCompositionCoursPrev Composition(uint32_t ANombre, int32_t AMinutes, bool ADedoublement = false) {
        TypeCompositionCoursPrev c;
        c.NombreCours = ANombre;
        c.DureeCours = TypeDuree(AMinutes / 1440.0);
        c.Dedoublement = ADedoublement;
        return c;
    }
    void Compositions(uint32_t ACours, std::vector<TypeCompositionCoursPrev> AListe) {
        AbimerCours(ACours, [&](TypeCoursPrevisionnel& c) {
            c.ListeCompositions.Assign(std::span<const TypeCompositionCoursPrev>(AListe));
        });
    }
    // One course of each length from 30 minutes up, by steps of 30 minutes.
    static std::vector<TypeCompositionCoursPrev> Longueurs(uint32_t ANombre) {
        std::vector<TypeCompositionCoursPrev> l;
        for (uint32_t i = 1; i <= ANombre; ++i) l.push_back(Composition(1, int32_t(30 * i)));
        return l;
    }
    std::vector<TypeCompositionCoursPrev> CompositionsDe(uint32_t ACours) const {
        std::vector<TypeCompositionCoursPrev> l;
        for (const TypeCompositionCoursPrev& c : LireCours(ACours).ListeCompositions) l.push_back(c);
        return l;
    }
    static bool MemeCours(const TypeCoursPrevisionnel& A, const TypeCoursPrevisionnel& AB) {
        return A.NumeroNiveau == AB.NumeroNiveau && A.NumeroServicePrev == AB.NumeroServicePrev &&
               A.NumeroAlignementPrev == AB.NumeroAlignementPrev && A.ListeCompositions == AB.ListeCompositions;
    }
    String Verifier(bool ACorriger) {
        return TBaseVerificationEssai::Verifier<TVerificateurCoursPrevisionnel>(Cours(), ACorriger);
    }
    std::string OctetsFichier() const { return OctetsJournal(ToUtf8(Dossier.Nom("ecole.tlx"))); }

    uint32_t Maths = 0, Classe5A = 0, Racine = 0, Entiere = 0, Dedoublee = 0;
    uint32_t CoursEntiere = 0, CoursDedoublee = 0;
};

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

const std::string Suppression = "Suppression article effectuée";
const std::string Modification = "Modification article effectuée";

TEST(VerificateurCoursPrevisionnel, AGeneratedForecastPasses) {
    TCoursPrevisionnelsEssai b;
    ASSERT_NE(b.CoursEntiere, 0u);
    ASSERT_NE(b.CoursDedoublee, 0u);
    EXPECT_EQ(b.Verifier(false), u"");
    EXPECT_EQ(b.Verifier(true), u"");
}

struct CasCours {
    const char* Nom;
    // Damages the base; returns the course the messages name.
    std::function<uint32_t(TCoursPrevisionnelsEssai&)> Abimer;
    std::function<Lignes(uint32_t)> Verification;
    std::function<Lignes(uint32_t)> Correction;
    std::function<void(TCoursPrevisionnelsEssai&, uint32_t)> Apres;
};

std::vector<CasCours> CasCoursPrevisionnels() {
    using B = TCoursPrevisionnelsEssai;
    const std::string deux = "NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel numéro ";
    return {
        {"a course of a service alone in its alignment, which has no course of its own, becomes the service's",
         [](B& b) {
             b.AbimerCours(b.CoursEntiere, [&](TypeCoursPrevisionnel& c) { c.NumeroServicePrev = b.Entiere; });
             return b.CoursEntiere;
         },
         [=](uint32_t n) { return Lignes{deux + N(n)}; },
         [=](uint32_t n) { return Lignes{deux + N(n), Modification}; },
         [](B& b, uint32_t n) {
             EXPECT_EQ(b.LireCours(n).NumeroServicePrev, b.Entiere);
             EXPECT_EQ(b.LireCours(n).NumeroAlignementPrev, 0u);
         }},
        {"a course of a service and of its alignment shared by two services, which has its course, goes on the "
         "second pass",
         [](B& b) {
             TypeServicePrevisionnel autre = b.ServicePrev(b.Entiere);
             autre.NumeroClassePrev = b.ClassePrev(u"5B");
             b.Ecrire(b.Base()->XiServicePrevisionnel(), autre);
             return b.EcrireCours(b.Entiere, b.Alignement(b.Entiere));
         },
         [=](uint32_t n) { return Lignes{deux + N(n)}; },
         [=](uint32_t n) { return Lignes{deux + N(n), Modification, deux + N(n), Suppression}; },
         [](B& b, uint32_t n) {
             EXPECT_FALSE(b.Cours()->Existe(n));
             EXPECT_TRUE(b.Cours()->Existe(b.CoursEntiere));
         }},
        {"a course of neither service nor alignment is deleted",
         [](B& b) {
             b.AbimerCours(b.CoursEntiere, [](TypeCoursPrevisionnel& c) { c.NumeroAlignementPrev = 0; });
             return b.CoursEntiere;
         },
         [](uint32_t n) {
             return Lignes{"NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel numéro " + N(n),
                           "Niveau incohérent pour le CoursPrevisionnel numéro " + N(n)};
         },
         [](uint32_t n) {
             return Lignes{"NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel numéro " + N(n),
                           Suppression};
         },
         [](B& b, uint32_t n) { EXPECT_FALSE(b.Cours()->Existe(n)); }},
        {"the course of an alignment without services goes with its alignment",
         [](B& b) {
             TypeServicePrevisionnel s = b.ServicePrev(b.Dedoublee);
             s.NumeroAlignementMatiere = 0;
             b.Base()->XiServicePrevisionnel()->ModifierArticleSansControle(b.Dedoublee, s);
             return b.CoursDedoublee;
         },
         [](uint32_t n) {
             return Lignes{"NumeroAlignementPrev incorrect pour le CoursPrevisionnel numéro " + N(n),
                           "Niveau incohérent pour le CoursPrevisionnel numéro " + N(n)};
         },
         [](uint32_t n) { return Lignes{"NumeroAlignementPrev incorrect pour le CoursPrevisionnel numéro " + N(n), Suppression}; },
         [](B& b, uint32_t n) {
             EXPECT_FALSE(b.Cours()->Existe(n));
             EXPECT_EQ(b.Base()->XiAlignementPrevisionnel()->NombreArticles(), 1u) << "its alignment is gone";
             EXPECT_EQ(b.Base()->XiAlignementMatierePrevisionnel()->NombreArticles(), 1u);
             EXPECT_TRUE(b.Cours()->Existe(b.CoursEntiere));
         }},
        {"a course of a father service is deleted",
         [](B& b) { return b.EcrireCours(b.Racine, 0); },
         [](uint32_t n) { return Lignes{"CoursPrevisionnel sur service prévisionnel père CoursPrevisionnel numéro " + N(n)}; },
         [](uint32_t n) {
             return Lignes{"CoursPrevisionnel sur service prévisionnel père CoursPrevisionnel numéro " + N(n), Suppression};
         },
         [](B& b, uint32_t n) { EXPECT_FALSE(b.Cours()->Existe(n)); }},
        {"a service's own course beside its alignment's is deleted, the alignment's kept",
         [](B& b) {
             b.EcrireCours(b.Entiere, 0);
             return b.CoursEntiere;
         },
         [](uint32_t n) { return Lignes{"Doublon service prévisionnel pour le CoursPrevisionnel numéro " + N(n)}; },
         [](uint32_t n) {
             return Lignes{"Doublon service prévisionnel pour le CoursPrevisionnel numéro " + N(n),
                           "Suppression cours en doublons pour le CoursPrevisionnel numéro " + N(n)};
         },
         [](B& b, uint32_t n) {
             EXPECT_TRUE(b.Cours()->Existe(n));
             EXPECT_EQ(b.Cours()->ChercherCoursPrev(b.Entiere, 0), 0u);
         }},
        {"compositions off the grid's places are rounded to the nearest place, a half to the even one",
         [](B& b) {
             b.Compositions(b.CoursEntiere, {B::Composition(1, 45), B::Composition(1, 75), B::Composition(1, 10)});
             return b.CoursEntiere;
         },
         [](uint32_t n) { return Lignes{"DureeCours incorrect pour le CoursPrevisionnel numéro " + N(n)}; },
         [](uint32_t n) { return Lignes{"DureeCours incorrect pour le CoursPrevisionnel numéro " + N(n), Modification}; },
         [](B& b, uint32_t n) {
             const std::vector<TypeCompositionCoursPrev> l = b.CompositionsDe(n);
             ASSERT_EQ(l.size(), 1u) << "45 and 75 minutes both give an hour, 10 minutes nothing";
             EXPECT_EQ(l[0].NombreCours, 2u);
             EXPECT_TRUE(l[0].DureeCours == TypeDuree(1.0 / 24));
         }},
        {"a course lasting nothing is deleted",
         [](B& b) {
             b.Compositions(b.CoursEntiere, {B::Composition(2, 0)});
             return b.CoursEntiere;
         },
         [](uint32_t n) { return Lignes{"Duree total = 0 pour le CoursPrevisionnel numéro " + N(n)}; },
         [](uint32_t n) { return Lignes{"Duree total = 0 pour le CoursPrevisionnel numéro " + N(n), Suppression}; },
         [](B& b, uint32_t n) { EXPECT_FALSE(b.Cours()->Existe(n)); }},
        {"a course's level becomes its classes'",
         [](B& b) {
             b.AbimerCours(b.CoursEntiere, [&](TypeCoursPrevisionnel& c) { c.NumeroNiveau = b.Base()->XiNiveau()->Niveau4EME(); });
             return b.CoursEntiere;
         },
         [](uint32_t n) { return Lignes{"Niveau incohérent pour le CoursPrevisionnel numéro " + N(n)}; },
         [](uint32_t n) { return Lignes{"Niveau incohérent pour le CoursPrevisionnel numéro " + N(n), Modification}; },
         [](B& b, uint32_t n) { EXPECT_EQ(b.LireCours(n).NumeroNiveau, b.Base()->XiNiveau()->Niveau5EME()); }},
        {"sixteen different compositions are accepted",
         [](B& b) {
             b.Compositions(b.CoursEntiere, B::Longueurs(16));
             return b.CoursEntiere;
         },
         [](uint32_t) { return Lignes{}; },
         [](uint32_t) { return Lignes{}; },
         [](B& b, uint32_t n) { EXPECT_EQ(b.CompositionsDe(n).size(), 16u); }},
        {"of seventeen different compositions the first sixteen are kept",
         [](B& b) {
             std::vector<TypeCompositionCoursPrev> l = B::Longueurs(17);
             // Merged into the first one, so that the seventeenth is the one left out.
             l.insert(l.begin() + 1, B::Composition(2, 30));
             b.Compositions(b.CoursEntiere, l);
             return b.CoursEntiere;
         },
         [](uint32_t n) { return Lignes{"le CoursPrevisionnel a trop de compositions différentes numéro " + N(n)}; },
         [](uint32_t n) {
             return Lignes{"le CoursPrevisionnel a trop de compositions différentes numéro " + N(n),
                           "Correction compositions pour le CoursPrevisionnel numéro " + N(n)};
         },
         [](B& b, uint32_t n) {
             const std::vector<TypeCompositionCoursPrev> l = b.CompositionsDe(n);
             ASSERT_EQ(l.size(), 16u);
             EXPECT_EQ(l[0].NombreCours, 3u);
             EXPECT_TRUE(l[15].DureeCours == TypeDuree(16 * 30 / 1440.0));
         }},
        {"a composition of no course is dropped",
         [](B& b) {
             b.Compositions(b.CoursEntiere, {B::Composition(3, 60), B::Composition(0, 30)});
             return b.CoursEntiere;
         },
         [](uint32_t n) {
             return Lignes{"le CoursPrevisionnel a une composition incohérente (NombreCours = 0)! numéro " + N(n)};
         },
         [](uint32_t n) {
             return Lignes{"le CoursPrevisionnel a une composition incohérente (NombreCours = 0)! numéro " + N(n),
                           "Correction compositions pour le CoursPrevisionnel numéro " + N(n)};
         },
         [](B& b, uint32_t n) {
             const std::vector<TypeCompositionCoursPrev> l = b.CompositionsDe(n);
             ASSERT_EQ(l.size(), 1u);
             EXPECT_EQ(l[0].NombreCours, 3u);
         }},
    };
}

TEST(VerificateurCoursPrevisionnel, EachDamageIsReportedThenRepaired) {
    using B = TCoursPrevisionnelsEssai;
    for (const CasCours& c : CasCoursPrevisionnels()) {
        SCOPED_TRACE(c.Nom);
        TCoursPrevisionnelsEssai b;
        const uint32_t n = c.Abimer(b);
        b.Couple.Enregistrer();
        const std::string octets = b.OctetsFichier();
        EXPECT_EQ(TCoursPrevisionnelsEssai::Lignes(b.Verifier(false)), c.Verification(n));
        EXPECT_EQ(b.OctetsFichier(), octets) << "check-only writes nothing";
        std::map<uint32_t, TypeCoursPrevisionnel> autres;
        for (uint32_t k : b.Cours()->TousLesNumeros())
            if (k != n) autres[k] = b.LireCours(k);
        EXPECT_EQ(SansSuppressionsLieesEssai(TCoursPrevisionnelsEssai::Lignes(b.Verifier(true))), c.Correction(n));
        c.Apres(b, n);
        for (const auto& [k, avant] : autres) {
            if (b.Cours()->Existe(k)) {
                EXPECT_TRUE(B::MemeCours(b.LireCours(k), avant)) << "course " << k << " unchanged";
            }
        }
        EXPECT_EQ(b.Verifier(false), u"") << "repaired";
    }
}

// The compositions' rule alone, as a course without compositions meets it (the whole verifier
// deletes such a course for its zero duration first): a service's course is given its service's
// compositions; an alignment's course, having no service to take them from, is deleted on the
// second pass.
TEST(VerificateurCoursPrevisionnel, ACourseWithoutCompositionsTakesItsServicesOrGoes) {
    TCoursPrevisionnelsEssai b;
    const uint32_t duService = b.EcrireCours(b.Entiere, 0);
    b.Compositions(duService, {});
    b.Compositions(b.CoursDedoublee, {});
    ComPtr<IErreur> rapport;
    TVerificateurTable::CorrigerUnitaire<TVerificateurCoursPrevisionnel>(b.Base(), b.Cours(), rapport,
                                                                         {new TVerificateurCompositionCoursPrevisionnel});
    const std::vector<std::string> lignes = TCoursPrevisionnelsEssai::Lignes(rapport);
    const auto contient = [&](const std::string& ALigne) {
        return std::find(lignes.begin(), lignes.end(), ALigne) != lignes.end();
    };
    EXPECT_TRUE(contient("Correction compositions pour le CoursPrevisionnel numéro " + N(duService)));
    EXPECT_TRUE(contient("le CoursPrevisionnel n'a pas de services numéro " + N(b.CoursDedoublee)));
    EXPECT_TRUE(contient("Suppression du CoursPrevisionnel numéro " + N(b.CoursDedoublee)));
    EXPECT_FALSE(b.Cours()->Existe(b.CoursDedoublee));
    // The whole-class hours split as the service's own course was made.
    EXPECT_EQ(b.CompositionsDe(duService), b.CompositionsDe(b.CoursEntiere));
}

// The repair travels as the commit of the transaction it runs in: a logged-in client receives it
// and the base file's journal replays it.
class VerificateurCoursPrevisionnelServeur : public essai_services::TServeurBaseEssai<TCoursPrevisionnelsEssai> {};

TEST_F(VerificateurCoursPrevisionnelServeur, TheRepairReachesAClientAndARestart) {
    const uint32_t n = B.CoursEntiere;
    B.AbimerCours(n, [&](TypeCoursPrevisionnel& c) { c.NumeroNiveau = B.Base()->XiNiveau()->Niveau4EME(); });
    B.Couple.Enregistrer();
    essai_serveur::TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    ComPtr<ITransactionBase> transaction;
    B.Base()->DebuterTransaction(false, transaction);
    EXPECT_EQ(TCoursPrevisionnelsEssai::Lignes(B.Verifier(true)),
              (Lignes{"Niveau incohérent pour le CoursPrevisionnel numéro " + N(n), Modification}));
    transaction->Valider();

    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 1; })) << "the client is told";
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TypeCoursPrevisionnel lu{};
    ASSERT_TRUE(relue->BaseXi->XiCoursPrevisionnel()->TryLireArticle(n, lu));
    EXPECT_EQ(lu.NumeroNiveau, relue->BaseXi->XiNiveau()->Niveau5EME());
}

} // namespace essai_verificateur_cours_previsionnel
