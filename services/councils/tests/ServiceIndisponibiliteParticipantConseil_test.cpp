// The participants' unavailabilities of council sessions on a base without the server: a range
// moved with the session's start and clipped to its places, split and merged per participant,
// and carried by the session's move of dates, new window, copy and deletion and by a teacher's
// removal from a session's councils.

#include "services/councils/tests/ConseilsEssai.h"

#include <gtest/gtest.h>

namespace {

using TPlagesParticipant = TBaseConseilsEssai::TPlages;

class ServiceIndisponibiliteParticipantConseil : public ::testing::Test {
protected:
    ComPtr<IServiceIndisponibiliteParticipantConseil> Indispos() {
        return B.TBasePersonnesEssai::Service<IServiceIndisponibiliteParticipantConseil>();
    }
    TBaseConseilsEssai B;
};

// A session of ten days of six places: places 0 to 59.
TEST_F(ServiceIndisponibiliteParticipantConseil, AMoveFollowsTheSessionsStartClippedToItsPlaces) {
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    struct Cas {
        const char* Libelle;
        uint32_t Debut, Fin;
        int32_t Decalage, DureeParJour;
        TPlagesParticipant Attendu;
    };
    const Cas cas[] = {
        {"two days of four places earlier", 10, 13, 2, 4, {{2, 5}}},
        {"no offset", 10, 13, 0, 4, {{10, 13}}},
        {"its start before the session's first place", 2, 9, 1, 4, {{0, 5}}},
        {"wholly before the session", 2, 9, 3, 4, {}},
        {"its end past the session's last place", 40, 50, -2, 6, {{52, 59}}},
        {"wholly past the session", 50, 55, -10, 6, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t n = B.ParticipantIndisponible(session, PC_Professeur, prof, k.Debut, k.Fin);
        Indispos()->DecalerSurModification(n, k.Decalage, k.DureeParJour);
        EXPECT_EQ(B.IndisponibilitesDuParticipant(session, PC_Professeur, prof), k.Attendu);
        if (B.Base()->XiIndisponibiliteParticipantConseil()->Existe(n)) Indispos()->Supprimer(n);
    }
}

TEST_F(ServiceIndisponibiliteParticipantConseil, RangesAreSplitAndMergedForOneParticipantOfOneSession) {
    const uint32_t session = B.NouvelleSession(u"T1"), autreSession = B.NouvelleSession(u"T2");
    const uint32_t prof = B.NouveauProfesseur(u"Martin"), autre = B.NouveauProfesseur(u"Durand");
    B.ParticipantIndisponible(session, PC_Professeur, prof, 10, 20);
    B.ParticipantIndisponible(session, PC_Professeur, prof, 30, 40);
    B.ParticipantIndisponible(session, PC_Professeur, autre, 10, 40);
    B.ParticipantIndisponible(autreSession, PC_Professeur, prof, 10, 40);
    Indispos()->EnleverAuParticipantConseil(session, PC_Professeur, prof, 15, 35);
    EXPECT_EQ(B.IndisponibilitesDuParticipant(session, PC_Professeur, prof), (TPlagesParticipant{{10, 14}, {36, 40}}));
    Indispos()->AjouterAuParticipantConseil(session, PC_Professeur, prof, 15, 35);
    EXPECT_EQ(B.IndisponibilitesDuParticipant(session, PC_Professeur, prof), (TPlagesParticipant{{10, 40}}))
        << "joined to both neighbours";
    Indispos()->AjouterAuParticipantConseil(session, PC_Professeur, prof, 12, 15);
    EXPECT_EQ(B.IndisponibilitesDuParticipant(session, PC_Professeur, prof), (TPlagesParticipant{{10, 40}}));
    EXPECT_EQ(B.IndisponibilitesDuParticipant(session, PC_Professeur, autre), (TPlagesParticipant{{10, 40}}));
    EXPECT_EQ(B.IndisponibilitesDuParticipant(autreSession, PC_Professeur, prof), (TPlagesParticipant{{10, 40}}));
    EXPECT_THROW(Indispos()->AjouterAuParticipantConseil(session, TypeParticipantConseil(7), prof, 1, 2),
                 EArgumentInvalide);
}

TEST_F(ServiceIndisponibiliteParticipantConseil, TheSessionCarriesThemThroughItsChanges) {
    TBaseXiBrv* b = B.Base();
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    {
        SCOPED_TRACE("the start one working day later, the end kept");
        const uint32_t session = B.NouvelleSession(u"Dates");
        B.ParticipantIndisponible(session, PC_Professeur, prof, 0, 5);   // the first day
        B.ParticipantIndisponible(session, PC_Professeur, prof, 12, 17); // the third
        B.ParticipantIndisponible(session, PC_Professeur, prof, 56, 59); // the last
        B.Sessions->TraiterSurModificationPlageDates(session, EncodeDate(2025, 11, 4), EncodeDate(2025, 11, 14),
                                                     false);
        EXPECT_EQ(B.IndisponibilitesDuParticipant(session, PC_Professeur, prof),
                  (TPlagesParticipant{{6, 11}, {50, 53}}));
    }
    {
        SCOPED_TRACE("the window of six places from grid place 2 narrowed to four from place 3");
        const uint32_t session = B.NouvelleSession(u"Fenêtre");
        B.ParticipantIndisponible(session, PC_Professeur, prof, 14, 17);
        B.Sessions->TraiterSurModificationPlageHoraire(session, 3, 7, 1);
        EXPECT_EQ(B.IndisponibilitesDuParticipant(session, PC_Professeur, prof), (TPlagesParticipant{{9, 11}}));
    }
    {
        SCOPED_TRACE("copies on the same weekday or another, then the deletion");
        const uint32_t session = B.NouvelleSession(u"Copie");
        const uint32_t eleve = B.EleveDe(B.NouvelleClasse(u"6A", TColor(0)), u"Albert", false);
        B.ParticipantIndisponible(session, PC_Eleve, eleve, 14, 17);
        uint32_t lundi = 0, mardi = 0;
        B.Sessions->Dupliquer(session, u"Lundi", EncodeDate(2025, 11, 17), false, false, lundi);
        B.Sessions->Dupliquer(session, u"Mardi", EncodeDate(2025, 11, 18), false, false, mardi);
        EXPECT_EQ(b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDeLaSession(lundi).size(), 1u);
        EXPECT_TRUE(b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDeLaSession(mardi).empty());
        B.Sessions->Supprimer(lundi);
        EXPECT_EQ(b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDeLaSession(session).size(), 1u);
        EXPECT_FALSE(b->XiSessionConseil()->Existe(lundi));
    }
    {
        SCOPED_TRACE("a teacher taken off the session's councils");
        const uint32_t session = B.NouvelleSession(u"Retrait");
        B.ParticipantIndisponible(session, PC_Professeur, prof, 1, 2);
        B.Conseils->EnleverProfesseur(prof, session);
        EXPECT_TRUE(B.IndisponibilitesDuParticipant(session, PC_Professeur, prof).empty());
    }
}

} // namespace
