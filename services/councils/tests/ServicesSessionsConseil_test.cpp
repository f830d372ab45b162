// Council sessions on a base without the server: the record's checks, the copy of a session
// with its councils, the move of its dates and the re-projection onto a new daily window.

#include "services/councils/tests/ConseilsEssai.h"

#include <gtest/gtest.h>

namespace {

using TPlagesSession = TBaseConseilsEssai::TPlages;

class ServicesSessionsConseil : public ::testing::Test {
protected:
    uint32_t ConseilDe(uint32_t ASession, const String& AClasse) {
        const uint32_t classe = B.NouvelleClasse(AClasse, TColor(0));
        uint32_t conseil = 0;
        B.Conseils->NouveauAvecClasses(ASession, std::span<const uint32_t>(&classe, 1), {}, 0, false, false,
                                       conseil);
        return conseil;
    }
    TBaseConseilsEssai B;
};

TEST_F(ServicesSessionsConseil, ARecordWithoutADaysDurationOrWithReversedDatesIsRefused) {
    struct Cas {
        const char* Libelle;
        uint32_t DureeParJour;
        TDateTime Debut, Fin;
        const char* Message;
    };
    const Cas cas[] = {
        {"no duration, reversed dates: the duration first", 0, EncodeDate(2025, 11, 14),
         EncodeDate(2025, 11, 3), "La durée par jour ne peut être nulle."},
        {"reversed dates", 6, EncodeDate(2025, 11, 14), EncodeDate(2025, 11, 3),
         "La date de fin ne peut être anterieure à la date de début"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        uint32_t cree = 0;
        try {
            B.Sessions->Creer(u"S", k.Debut, k.Fin, 2, 1, k.DureeParJour, 10, 60, cree);
            ADD_FAILURE() << "accepted";
        } catch (const EArgumentInvalide& e) {
            EXPECT_EQ(ToUtf8(e.Message()), k.Message);
        }
    }
    EXPECT_EQ(B.Base()->XiSessionConseil()->NombreArticles(), 0u);
}

TEST_F(ServicesSessionsConseil, ASessionIsCopiedWithItsCouncilsOrRefusedWithoutWorkingDays) {
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t conseil = ConseilDe(session, u"6A");
    B.PlacerConseil(conseil, 6);
    uint32_t copie = 0;
    B.Sessions->Dupliquer(session, u"T1 bis", EncodeDate(2026, 3, 2), false, false, copie);
    TypeSessionConseil s{};
    B.Base()->XiSessionConseil()->LireArticle(copie, s);
    EXPECT_EQ(s.DateFin, EncodeDate(2026, 3, 13)) << "ten working days";
    const std::vector<uint32_t> copies = B.Base()->XiConseilDeClasse()->ConseilsDeLaSession(copie);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(B.CoursDuConseil(copies[0]).Place, 6u);
    EXPECT_EQ(B.Indisponibilites(copies[0]), B.Indisponibilites(conseil)) << "the same weekday: kept";

    B.Sessions->Dupliquer(session, u"T1 ter", EncodeDate(2026, 3, 3), false, true, copie);
    const std::vector<uint32_t> decales = B.Base()->XiConseilDeClasse()->ConseilsDeLaSession(copie);
    ASSERT_EQ(decales.size(), 1u);
    EXPECT_TRUE(B.Indisponibilites(decales[0]).empty()) << "another weekday: dropped";
    EXPECT_EQ(B.CoursDuConseil(decales[0]).Etat, APoser);

    B.Base()->XiSessionConseil()->LireArticle(session, s);
    s.JoursDansSession = 0;
    B.Base()->XiSessionConseil()->ModifierArticle(session, s);
    const uint32_t sessions = B.Base()->XiSessionConseil()->NombreArticles();
    const uint32_t conseils = B.Base()->XiConseilDeClasse()->NombreArticles();
    EXPECT_THROW(B.Sessions->Dupliquer(session, u"T1 quater", EncodeDate(2026, 3, 2), false, false, copie),
                 Exception);
    EXPECT_EQ(B.Base()->XiSessionConseil()->NombreArticles(), sessions);
    EXPECT_EQ(B.Base()->XiConseilDeClasse()->NombreArticles(), conseils);
}

// Two working days later: Wednesday 5 to Tuesday 18 November.
TEST_F(ServicesSessionsConseil, AMoveOfDatesUnplacesTheCouncilsLeftOutsideLockedOnesOnlyWhenAsked) {
    for (bool sansVerification : {false, true}) {
        SCOPED_TRACE(sansVerification ? "without the lock check" : "with the lock check");
        const String nom = sansVerification ? u"A" : u"B";
        const uint32_t session = B.NouvelleSession(nom);
        const uint32_t pose = ConseilDe(session, u"P" + nom), impose = ConseilDe(session, u"I" + nom),
                       dedans = ConseilDe(session, u"D" + nom);
        B.PlacerConseil(pose, 1);
        B.PlacerConseil(impose, 7, Impose);
        B.PlacerConseil(dedans, 20);
        B.Sessions->TraiterSurModificationPlageDates(session, EncodeDate(2025, 11, 5),
                                                     EncodeDate(2025, 11, 18), sansVerification);
        EXPECT_EQ(B.CoursDuConseil(pose).Etat, APoser);
        EXPECT_EQ(B.CoursDuConseil(impose).Etat, APoser) << "its place would lie before the session";
        EXPECT_EQ(B.CoursDuConseil(impose).Place, 0xFFFFu);
        EXPECT_EQ(B.CoursDuConseil(dedans).Place, 8u);
        EXPECT_EQ(B.Indisponibilites(dedans), (TPlagesSession{{2, 2}, {3, 5}, {32, 32}, {33, 35}}));
        TypeSessionConseil s{};
        B.Base()->XiSessionConseil()->LireArticle(session, s);
        EXPECT_EQ(s.JoursDansSession, 10u);
        EXPECT_EQ(s.PlacesDansSession, 60u);
    }
}

// The window of six places from grid place 2 narrowed to four from place 3.
TEST_F(ServicesSessionsConseil, ANarrowerWindowReprojectsCouncilsAndUnavailabilities) {
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t tient = ConseilDe(session, u"A"), deborde = ConseilDe(session, u"B");
    B.PlacerConseil(tient, 13);            // Wednesday, position 1
    B.PlacerConseil(deborde, 22, Pose, 3); // Thursday, positions 4 to 6
    B.Sessions->TraiterSurModificationPlageHoraire(session, 3, 7, 1);
    EXPECT_EQ(B.CoursDuConseil(tient).Place, 8u);
    EXPECT_EQ(B.CoursDuConseil(deborde).Etat, APoser);
    EXPECT_EQ(B.CoursDuConseil(deborde).Duree, 3u);
    EXPECT_EQ(B.Indisponibilites(tient), (TPlagesSession{{9, 9}, {10, 11}, {29, 29}, {30, 31}}));
}

// The window of six places from grid place 2 widened to eight: a council at the end of the
// session's last day keeps its day and position, though its new place lies past the old count.
TEST_F(ServicesSessionsConseil, AWiderWindowKeepsTheCouncilsOfTheLastDay) {
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t dernier = ConseilDe(session, u"A");
    B.PlacerConseil(dernier, 58, Pose, 2); // tenth day, positions 4 and 5
    B.Sessions->TraiterSurModificationPlageHoraire(session, 2, 10, 1);
    EXPECT_EQ(B.CoursDuConseil(dernier).Etat, Pose);
    EXPECT_EQ(B.CoursDuConseil(dernier).Place, 76u);
    TypeSessionConseil s{};
    B.Base()->XiSessionConseil()->LireArticle(session, s);
    EXPECT_EQ(s.DureeParJour, 8u);
    EXPECT_EQ(s.PlacesDansSession, 80u);
}

} // namespace
