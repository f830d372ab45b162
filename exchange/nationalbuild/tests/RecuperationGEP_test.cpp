// The report a pupil run ends with, the modes' bits, and the extraction marks a run that extracted
// no pupil leaves as they were.

#include "declarations/pupils/ServiceEleve.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/people/TableBrv_Eleve.h"

#include <gtest/gtest.h>

namespace {

TEST(RecuperationGEP, ModesKeepTheirBitsAndMasks) {
    // The mode is one byte on the wire of the pupil-file form: bit 2 unused.
    const struct {
        TypeModeRecuperationGEP Mode;
        int Bit;
    } bits[] = {{MRG_EtablirCorrespondances, 0},
                {MRG_ConstruireBase, 1},
                {MRG_ImporterEleves, 3},
                {MRG_MettreAJourEleves, 4},
                {MRG_ImporterBaseGEPSupplementaire, 5},
                {MRG_IdentifiantsSeuls, 6},
                {MRG_AvecGroupes, 7}};
    for (const auto& b : bits) EXPECT_EQ(int(b.Mode), b.Bit);
    static_assert(sizeof(TypeModesRecuperationGEP) == 1);
    EXPECT_TRUE(TypeModesRecuperationGEP{MRG_ImporterEleves} <= MasqueFichiersEleves);
    EXPECT_FALSE(TypeModesRecuperationGEP{MRG_ImporterBaseGEPSupplementaire} <= MasqueFichiersEleves);
    EXPECT_TRUE(TypeModesRecuperationGEP{MRG_ImporterBaseGEPSupplementaire} <= MasqueTravailEleves);
    EXPECT_TRUE((TypeModesRecuperationGEP{MRG_ImporterEleves} * MasqueMajOuIdentifiants).Empty());
}

TEST(RecuperationGEP, ReportLinesFollowTheChosenBoxes) {
    const TypeModesRecuperationGEP les2{MRG_ImporterEleves, MRG_MettreAJourEleves};
    const std::vector<String> enEchec{u"DURAND Léa", u"MARTIN Paul", u"non compté"};
    const struct {
        TypeModesRecuperationGEP Mode;
        int32_t Importes, MisAJour, Dernier;
        const char16_t* Attendu;
    } cas[] = {
        {les2, 0, 0, -1, u"Aucun élève n'a été importé.\r\nAucun élève n'a été mis à jour."},
        {les2, 1, 1, -1, u"1 élève extrait a été importé.\r\n1 élève extrait a été mis à jour."},
        {les2, 12, 3, -1, u"12 élèves extraits ont été importés.\r\n3 élèves extraits ont été mis à jour."},
        {{MRG_MettreAJourEleves},
         5,
         2,
         1,
         u"2 élèves extraits ont été mis à jour.\r\n2 élève(s) en échec :\r\n   DURAND Léa\r\n   MARTIN "
         u"Paul"},
        {{MRG_IdentifiantsSeuls}, 5, 2, -1, u""},
    };
    for (const auto& k : cas)
        EXPECT_EQ(TexteRapportRecuperationEleves(k.Mode, k.Importes, k.MisAJour, enEchec, k.Dernier),
                  k.Attendu)
            << k.Importes << "/" << k.MisAJour;
}

TEST(RecuperationGEP, ARunThatExtractedNoPupilLeavesTheMarksAsTheyWere) {
    TBasePersonnesEssai B;
    TBaseXiBrv* b = B.Base();
    const auto eleve = [&](const char16_t* ANom, bool AExtrait) {
        uint32_t n = 0;
        B.Service<IServiceEleve>()->Creer(ANom, u"Léa", TDateTime(40000), n);
        TypeEleve e;
        b->XiEleve()->LireArticle(n, e);
        e.EstExtrait = AExtrait;
        b->XiEleve()->ModifierArticle(n, e);
        return n;
    };
    const uint32_t extrait = eleve(u"DURAND", true), autre = eleve(u"MARTIN", false);
    const std::vector<uint32_t> avant = ElevesExtraits(b);
    ASSERT_EQ(avant, std::vector<uint32_t>{extrait});

    b->XiEleve()->ModifierEstExtraitDeTous(false); // what a run bringing no pupil leaves
    EXPECT_FALSE(RetablirElevesExtraits(b, avant));
    EXPECT_EQ(ElevesExtraits(b), avant);

    // A run that extracted a pupil keeps its own marks.
    b->XiEleve()->ModifierEstExtraitDeTous(false);
    TypeEleve e;
    b->XiEleve()->LireArticle(autre, e);
    e.EstExtrait = true;
    b->XiEleve()->ModifierArticle(autre, e);
    EXPECT_TRUE(RetablirElevesExtraits(b, avant));
    EXPECT_EQ(ElevesExtraits(b), std::vector<uint32_t>{autre});
}

TEST(RecuperationGEP, EstablishmentsToProcess) {
    TBasePersonnesEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t principal = b->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(false);
    TRecuperationGEP r;
    EXPECT_TRUE(r.EtablissementATraiter(b, principal, principal));
    EXPECT_FALSE(r.EtablissementATraiter(b, principal, 0));
    r.EtablissementsATraiter = std::vector<uint32_t>{};
    EXPECT_TRUE(r.EtablissementATraiter(b, principal, 0)) << "the base's only establishment";
}

} // namespace
