// Partitions, links between class parts, rooms and parents' meetings verified over a base with
// its services: each damage reported by a check, repaired (or only reported) by a correcting run.

#include "verification/tables/VerificateurPartition.h"
#include "verification/tables/VerificateurRelationPartiesDeClasse.h"
#include "verification/tables/VerificateurRencontre.h"
#include "verification/tables/VerificateurSalle.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

namespace {

class VerificateurDivisions : public ::testing::Test {
protected:
    uint32_t Classe(const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceClasse>()->Creer(ANom, false, n);
        return n;
    }
    uint32_t Partition(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGeneration, const String& ANom) {
        TXiPartition* t = B.Base()->XiPartition();
        TypePartition p{};
        t->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.GenerationAutomatique = AGeneration;
        return t->CreerArticle(p);
    }
    uint32_t Partie(uint32_t AClasse, const String& ANom) {
        TXiPartieDeClasse* t = B.Base()->XiPartieDeClasse();
        TypePartieDeClasse p{};
        t->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        return t->CreerArticle(p);
    }
    uint32_t Lien(uint32_t A, uint32_t AB, bool AObligatoire) {
        TXiRelationPartiesDeClasse* t = B.Base()->XiRelationPartiesDeClasse();
        TypeRelationPartiesDeClasse r{};
        t->RemplirArticleDefaut(r);
        r.NumeroPartie1 = A;
        r.NumeroPartie2 = AB;
        r.Obligatoire = AObligatoire;
        return t->CreerArticle(r);
    }
    static String Numero(uint32_t ANumero) { return IntToStr(int32_t(ANumero)); }

    TBaseServicesEssai B;
};

} // namespace

// Two partitions for the national files in 3A and one in 4B: the message names 3A only.
TEST_F(VerificateurDivisions, AClassWithTwoNationalFilePartitionsIsNamed) {
    const uint32_t a = Classe(u"3A"), b = Classe(u"4B");
    Partition(a, GAPSconet, u"P1");
    Partition(a, GAPSconet, u"P2");
    Partition(b, GAPSconet, u"P3");
    const String attendu = u"Plusieurs partitions Sconet pour les classes : 3A (Table TXiPartition)";
    TXiPartition* t = B.Base()->XiPartition();
    EXPECT_EQ(B.Verifier<TVerificateurPartition>(t, false), attendu);
    EXPECT_EQ(B.Verifier<TVerificateurPartition>(t, true), attendu) << "reported, not corrected";
}

// A link without its reverse gets one with the same flags; a reverse with another flag takes
// the link's.
TEST_F(VerificateurDivisions, EveryLinkBetweenPartsHasItsReverse) {
    const uint32_t c = Classe(u"6A");
    const uint32_t p1 = Partie(c, u"G1"), p2 = Partie(c, u"G2"), p3 = Partie(c, u"G3");
    const uint32_t seul = Lien(p1, p2, true);
    const uint32_t aller = Lien(p1, p3, true), retour = Lien(p3, p1, false);
    TXiRelationPartiesDeClasse* t = B.Base()->XiRelationPartiesDeClasse();
    const String erreur = u"Erreur de réciprocité pour la RelationPartiesDeClasse numéro ";
    EXPECT_EQ(B.Verifier<TVerificateurRelationPartiesDeClasse>(t, false),
              erreur + Numero(seul) + u"\r\n" + erreur + Numero(aller) + u"\r\n" + erreur + Numero(retour));
    B.Verifier<TVerificateurRelationPartiesDeClasse>(t, true);
    const uint32_t cree = t->ChercherRelation(p2, p1);
    ASSERT_NE(cree, 0u);
    EXPECT_TRUE(B.Lire<TypeRelationPartiesDeClasse>(t, cree).Obligatoire);
    EXPECT_EQ(B.Lire<TypeRelationPartiesDeClasse>(t, aller).Obligatoire, B.Lire<TypeRelationPartiesDeClasse>(t, retour).Obligatoire);
    EXPECT_EQ(B.Verifier<TVerificateurRelationPartiesDeClasse>(t, false), u"");
}

// A room whose trimmed name another room bears gets "_1"; one whose trimmed name is free is
// simply trimmed.
TEST_F(VerificateurDivisions, RoomNamesAreTrimmedIntoAFreeName) {
    TXiSalle* t = B.Base()->XiSalle();
    const auto salle = [&](const String& ANom) {
        TypeSalle s{};
        t->RemplirArticleDefaut(s);
        s.Nom = ANom;
        return t->CreerArticle(s);
    };
    salle(u"Labo");
    const uint32_t doublon = salle(u" Labo"), libre = salle(u"CDI ");
    EXPECT_EQ(B.Verifier<TVerificateurSalle>(t, false), u"La salle numéro " + Numero(doublon) +
                                                            u" existe déjà sans espace\r\nLe nom de la salle numéro " +
                                                            Numero(libre) + u" contient des espaces");
    B.Verifier<TVerificateurSalle>(t, true);
    EXPECT_EQ(B.Lire<TypeSalle>(t, doublon).Nom, u"Labo_1");
    EXPECT_EQ(B.Lire<TypeSalle>(t, libre).Nom, u"CDI");
}

// Placed meetings past midnight or past their hour (their session existing) are unplaced; an
// unplaced one holding a place loses it.
TEST_F(VerificateurDivisions, MeetingsLieInsideTheirDayAndHour) {
    uint32_t eleve = 0, prof = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), eleve);
    B.Service<IServiceProfesseur>()->Creer(u"Durand", u"Paul", prof);
    TXiSessionRencontre* sessions = B.Base()->XiSessionRencontre();
    TypeSessionRencontre s{};
    sessions->RemplirArticleDefaut(s);
    s.Libelle = u"Réunion";
    const uint32_t session = sessions->CreerArticle(s);
    TXiRencontre* t = B.Base()->XiRencontre();
    const auto rencontre = [&](TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree) {
        TypeRencontre r{};
        t->RemplirArticleDefaut(r);
        r.NumeroSessionRencontre = session;
        r.NumeroEleve = eleve;
        r.NumeroProfesseur = prof;
        r.Etat = AEtat;
        r.Place = APlace;
        r.Duree = ADuree;
        return t->CreerArticle(r);
    };
    const uint32_t minuit = rencontre(Pose, 1430, 20), heure = rencontre(Impose, 8 * 60 + 50, 15);
    const uint32_t bonne = rencontre(Pose, 9 * 60, 15), nonPlacee = rencontre(APoser, 600, 15);
    EXPECT_EQ(B.Verifier<TVerificateurRencontre>(t, false),
              u"Place incorrecte pour la rencontre placée numéro " + Numero(minuit) +
                  u"\r\nPlace incorrecte pour la rencontre placée numéro " + Numero(heure) +
                  u"\r\nPlace incorrecte pour la rencontre non placée numéro " + Numero(nonPlacee));
    B.Verifier<TVerificateurRencontre>(t, true);
    for (uint32_t r : {minuit, heure}) {
        EXPECT_EQ(B.Lire<TypeRencontre>(t, r).Etat, APoser);
        EXPECT_EQ(B.Lire<TypeRencontre>(t, r).Place, 1440u);
    }
    EXPECT_EQ(B.Lire<TypeRencontre>(t, nonPlacee).Place, 1440u);
    EXPECT_EQ(B.Lire<TypeRencontre>(t, bonne).Place, 9u * 60);
    EXPECT_EQ(B.Verifier<TVerificateurRencontre>(t, false), u"");
}
