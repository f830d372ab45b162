// The assignments of services, with their options, periods and closures, and the general
// coefficient of a service.

#include "queries/notes/RequetesDevoir.h"
#include "queries/notes/tests/NotesEssai.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Service.h"

namespace {

class DevoirsEssai : public NotesEssai {
protected:
    static TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> ANumeros) {
        TypeEnsembleCardinal e;
        e.AddNotSorted(ANumeros);
        return e;
    }
};

TEST_F(DevoirsEssai, DevoirsAvantLaDateVoitChaqueDevoir) {
    const TDateTime d = EncodeDate(2025, 10, 1);
    const uint32_t premier = Devoir(d + 10);
    Devoir(d + 20);
    const uint32_t tardif = Devoir(d + 5); // made last, dated earlier
    TRequetesDevoir* R = B->RequetesDevoir();
    EXPECT_EQ(R->DevoirsAvantLaDate(d + 15), Ensemble({premier, tardif}));
    EXPECT_EQ(R->DevoirsAvantLaDate(d + 10), Ensemble({tardif})) << "the date itself is excluded";
    EXPECT_EQ(R->DevoirsAvantLaDate(d), Ensemble({}));
}

TEST_F(DevoirsEssai, DevoirsDuService) {
    const uint32_t t1 = Officielle(PremierTrimestre), t2 = Officielle(SecondTrimestre),
                   t3 = Officielle(TroisiemeTrimestre);
    ASSERT_NE(t1, 0u);
    const uint32_t classe = UneClasse(), autreClasse = UneClasse();
    const uint32_t service = Service(classe, 0, 1);
    const uint32_t d1 = Devoir(1), d2 = Devoir(2), d3 = Devoir(3), d4 = Devoir(4), d5 = Devoir(5);
    const uint32_t l1 = LienDevoir(d1, service, t1);
    LienDevoir(d2, service, t2);
    Cloturer(classe, t2);
    const uint32_t sousService = Service(classe, 0, 2, service, GS_SousMatiere);
    LienDevoir(d3, sousService, t1);
    // A group service answers for its child services, one per class.
    const uint32_t groupe = Service(0, 7, 1);
    LienDevoir(d4, Service(classe, 7, 1, groupe), t1);
    LienDevoir(d5, Service(autreClasse, 7, 1, groupe), t3);

    TRequetesDevoir* R = B->RequetesDevoir();
    const std::vector<uint32_t> deuxieme{t2}, troisieme{t3};
    const struct {
        const char* Nom;
        uint32_t Service;
        uint8_t Options;
        const std::vector<uint32_t>* Periodes;
        TypeEnsembleCardinal Attendus;
    } cas[] = {
        {"own links", service, 0, nullptr, Ensemble({d1, d2})},
        {"open periods only", service, DevoirsDesPeriodesOuvertes, nullptr, Ensemble({d1})},
        {"with sub-services", service, DevoirsDesSousServices, nullptr, Ensemble({d1, d2, d3})},
        {"a listed period takes every link", service, 0, &deuxieme, Ensemble({d1, d2})},
        {"no listed period", service, 0, &troisieme, Ensemble({})},
        {"group service", groupe, 0, nullptr, Ensemble({d4, d5})},
        {"group service, listed period", groupe, 0, &troisieme, Ensemble({d5})},
        {"missing service", 999, 7, nullptr, Ensemble({})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R->DevoirsDuService(c.Service, c.Options, c.Periodes), c.Attendus);
    }
    EXPECT_EQ(R->RelationsDevoirDuService(service, DevoirsDesPeriodesOuvertes), Ensemble({l1}));
    EXPECT_EQ(R->DevoirsDuGroupe(7), Ensemble({d4, d5}));
    EXPECT_FALSE(R->ServiceSansDevoir(service));
    EXPECT_TRUE(R->ServiceSansDevoir(Service(classe, 0, 3)));
}

TEST_F(DevoirsEssai, CoefficientGeneral) {
    TXiPeriodeNotation* periodes = B->XiPeriodeNotation();
    const uint32_t t1 = Officielle(PremierTrimestre), t2 = Officielle(SecondTrimestre);
    TypePeriodeNotation p{};
    p.OrigineCreation = OCPN_Utilisateur;
    p.Libelle = u"Stage";
    const uint32_t utilisateur = Inserer(periodes, p);
    const uint32_t c1 = UneClasse(), c2 = UneClasse();
    auto coefficient = [&](uint32_t AMatiere, uint32_t AClasse, uint32_t APeriode, uint16_t AValeur,
                           uint32_t ASimulation = 0, uint32_t AJeu = 0) {
        TypeCoefficientGeneral c{};
        c.NumeroMatiere = AMatiere;
        c.NumeroClasse = AClasse;
        c.NumeroPeriodeNotation = APeriode;
        c.Coefficient = AValeur;
        c.NumeroSimulation = ASimulation;
        c.NumeroJeuCoefficient = AJeu;
        return Inserer(B->XiCoefficientGeneral(), c);
    };
    const uint32_t deC1 = coefficient(1, c1, t1, 512);
    coefficient(1, c2, t1, 512);
    const uint32_t deC1Utilisateur = coefficient(1, c1, utilisateur, 768);
    const uint32_t simule = coefficient(1, 0, t1, 256, 4);
    const uint32_t duJeu = coefficient(1, c1, t1, 1024, 0, 9);
    coefficient(2, c2, t1, 768);

    const uint32_t deClasse = Service(c1, 0, 1);
    const uint32_t groupe = Service(0, 7, 1);
    Service(c1, 7, 1, groupe);
    Service(c2, 7, 1, groupe);
    const uint32_t groupeMixte = Service(0, 8, 1);
    Service(c1, 8, 1, groupeMixte);
    Service(c2, 8, 2, groupeMixte);

    TRequetesCoefficient* R = B->RequetesCoefficient();
    const struct {
        const char* Nom;
        uint32_t Service, Simulation, Jeu, Periode, Attendu;
    } cas[] = {
        {"class service", deClasse, 0, 0, t1, deC1},
        {"an official period counts as the first", deClasse, 0, 0, t2, deC1},
        {"no period counts as the first", deClasse, 0, 0, 0, deC1},
        {"user period", deClasse, 0, 0, utilisateur, deC1Utilisateur},
        {"simulation", deClasse, 4, 0, t1, simule},
        {"coefficient set", deClasse, 0, 9, t1, duJeu},
        {"coefficient set of a group service", groupe, 0, 9, t1, 0},
        {"group service whose children agree", groupe, 0, 0, t1, deC1},
        {"group service whose children differ", groupeMixte, 0, 0, t1, 0},
        {"child without a coefficient", groupe, 0, 0, utilisateur, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R->CoefficientGeneral(c.Service, c.Simulation, c.Jeu, c.Periode), c.Attendu);
    }
}

} // namespace
