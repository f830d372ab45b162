// The class councils' records verified over a base with its services: participants'
// unavailabilities kept inside their session and merged when they overlap, convocations, and
// the courses that hinder a session.

#include "verification/tables/VerificateurConvocationConseil.h"
#include "verification/tables/VerificateurCoursGenantSession.h"
#include "verification/tables/VerificateurIndisponibiliteParticipantConseil.h"
#include "verification/tests/BaseServicesEssai.h"

#include "data/xi/TransactionBase.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

struct TBaseConseilsEssai : TBaseServicesEssai {
    // Written past the table's checks, or through them in a transaction of its own so that the
    // base's file holds the row too (AJournalise).
    template <class T, class X>
    uint32_t Ecrire(X* ATable, T ARecord, bool AJournalise = false) {
        ARecord.Ident = ATable->ProchainIdent();
        uint32_t n = 0;
        if (AJournalise) {
            ComPtr<ITransactionBase> transaction;
            Base()->DebuterTransaction(false, transaction);
            n = ATable->CreerArticle(ARecord);
            transaction->Valider();
        } else
            n = ATable->CreerArticleSansControle(ARecord);
        EXPECT_NE(n, 0u);
        return n;
    }
    uint32_t Session(uint32_t APlaces, bool AJournalise = false) {
        TypeSessionConseil s{};
        Base()->XiSessionConseil()->RemplirArticleDefaut(s);
        s.Libelle = u"T" + IntToStr(int32_t(Base()->XiSessionConseil()->NombreArticles() + 1));
        s.PlacesDansSession = APlaces;
        return Ecrire(Base()->XiSessionConseil(), s, AJournalise);
    }
    uint32_t Professeur() {
        uint32_t n = 0;
        Service<IServiceProfesseur>()->Creer(u"Durand" + IntToStr(++FPersonnes), u"Paul", n);
        return n;
    }
    uint32_t Personnel() {
        uint32_t n = 0;
        Service<IServicePersonnel>()->Creer(u"Martin" + IntToStr(++FPersonnes), u"Anne", n);
        return n;
    }
    TXiIndisponibiliteParticipantConseil* Indisponibilites() const { return Base()->XiIndisponibiliteParticipantConseil(); }
    uint32_t Indisponibilite(uint32_t ASession, uint32_t AProfesseur, uint32_t ADebut, uint32_t AFin,
                             bool AJournalise = false) {
        return Ecrire(Indisponibilites(),
                      TypeIndisponibiliteParticipantConseil{0, ASession, ADebut, AFin, PC_Professeur, AProfesseur}, AJournalise);
    }
    std::pair<uint32_t, uint32_t> Places(uint32_t N) const {
        TypeIndisponibiliteParticipantConseil i{};
        if (!Indisponibilites()->TryLireArticle(N, i)) return {0, 0};
        return {i.PlaceDebut, i.PlaceFin};
    }
    String VerifierIndisponibilites(bool ACorriger) {
        return Verifier<TVerificateurIndisponibiliteParticipantConseil>(Indisponibilites(), ACorriger);
    }

private:
    int32_t FPersonnes = 0;
};

String AvecNumero(const String& ATexte, uint32_t N) { return ATexte + IntToStr(int32_t(N)); }

} // namespace

// In a session of 6 places: a span inside passes, one past the end is cut at the last place,
// one starting past the end or ending before its start stays on the first correction and goes
// on the second; the other span of the participant is unchanged.
TEST(VerificateurIndisponibiliteParticipantConseil, SpansPastTheSessionAreCutOrDeleted) {
    struct Cas {
        uint32_t Debut, Fin;
        std::vector<const char16_t*> Correction; // after the fault's message
        std::pair<uint32_t, uint32_t> Apres;     // {0, 0}: deleted
    };
    const String debordement = u"Débordement de session dans IndisponibiliteParticipantConseil numéro ";
    const char16_t* modification = u"Modification article effectuée";
    const char16_t* suppression = u"Suppression article effectuée";
    const std::vector<Cas> cas = {
        {2, 5, {}, {2, 5}},
        {4, 9, {modification}, {4, 5}},
        {7, 9, {modification, nullptr, suppression}, {0, 0}},
        {5, 3, {modification, nullptr, suppression}, {0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Debut) + ".." + std::to_string(c.Fin));
        TBaseConseilsEssai b;
        const uint32_t session = b.Session(6), prof = b.Professeur();
        const uint32_t autre = b.Indisponibilite(session, prof, 0, 0);
        const uint32_t n = b.Indisponibilite(session, prof, c.Debut, c.Fin);
        const String message = AvecNumero(debordement, n);
        String attendu;
        if (!c.Correction.empty()) {
            attendu = message;
            for (const char16_t* l : c.Correction) attendu += u"\r\n" + (l ? String(l) : message);
        }
        const std::string octets = b.OctetsFichier();
        EXPECT_EQ(ToUtf8(b.VerifierIndisponibilites(false)), ToUtf8(c.Correction.empty() ? String() : message));
        EXPECT_EQ(b.OctetsFichier(), octets) << "a check writes nothing";
        EXPECT_EQ(ToUtf8(b.VerifierIndisponibilites(true)), ToUtf8(attendu));
        EXPECT_EQ(b.Places(n), c.Apres);
        EXPECT_EQ(b.Places(autre), std::make_pair(0u, 0u));
        EXPECT_TRUE(b.Indisponibilites()->Existe(autre));
    }
}

// The cut of a span past the session's end reaches the base's file.
TEST(VerificateurIndisponibiliteParticipantConseil, TheCutIsJournaled) {
    TBaseConseilsEssai b;
    const uint32_t session = b.Session(6, true), prof = b.Professeur();
    const uint32_t voisine = b.Indisponibilite(session, prof, 0, 1, true);
    const uint32_t n = b.Indisponibilite(session, prof, 4, 9, true);
    b.VerifierIndisponibilites(true);
    auto relue = b.Relire();
    TypeIndisponibiliteParticipantConseil i{};
    ASSERT_TRUE(relue->BaseXi->XiIndisponibiliteParticipantConseil()->TryLireArticle(n, i));
    EXPECT_EQ(std::make_pair(i.PlaceDebut, i.PlaceFin), std::make_pair(4u, 5u));
    ASSERT_TRUE(relue->BaseXi->XiIndisponibiliteParticipantConseil()->TryLireArticle(voisine, i));
    EXPECT_EQ(std::make_pair(i.PlaceDebut, i.PlaceFin), std::make_pair(0u, 1u));
}

// 1-3, 3-4 and 6-8 of one participant: verifying 1-3 takes 3-4 (touching spans overlap), not
// 6-8; 1-3 becomes 1-4 through the service and 3-4 goes. Another participant's span and the
// participant's span in another session are no duplicates.
TEST(VerificateurIndisponibiliteParticipantConseil, OverlappingSpansOfAParticipantAreMerged) {
    TBaseConseilsEssai b;
    const uint32_t session = b.Session(10), autreSession = b.Session(10), prof = b.Professeur(), autreProf = b.Professeur();
    const uint32_t a = b.Indisponibilite(session, prof, 1, 3), c = b.Indisponibilite(session, prof, 3, 4);
    const uint32_t d = b.Indisponibilite(session, prof, 6, 8);
    const uint32_t x = b.Indisponibilite(session, autreProf, 2, 3), y = b.Indisponibilite(autreSession, prof, 2, 3);
    const String doublons = u"Il y a des doublons dans l'indisponibiliteParticipantConseil numéro ";
    EXPECT_EQ(ToUtf8(b.VerifierIndisponibilites(false)), ToUtf8(AvecNumero(doublons, a) + u"\r\n" + AvecNumero(doublons, c)));
    EXPECT_EQ(ToUtf8(b.VerifierIndisponibilites(true)),
              ToUtf8(AvecNumero(doublons, a) + u"\r\n" +
                     AvecNumero(u"Suppression des doublons pour l'indisponibilitéParticipantConseil numéro ", a) +
                     u"\r\n" + SuppressionLieeEssaiW("TXiIndisponibiliteParticipantConseil", c)));
    EXPECT_EQ(b.Places(a), std::make_pair(1u, 4u));
    EXPECT_FALSE(b.Indisponibilites()->Existe(c));
    EXPECT_EQ(b.Places(d), std::make_pair(6u, 8u));
    EXPECT_EQ(b.Places(x), std::make_pair(2u, 3u));
    EXPECT_EQ(b.Places(y), std::make_pair(2u, 3u));
    EXPECT_EQ(ToUtf8(b.VerifierIndisponibilites(false)), "");
}

// A staff member convoked as other staff to the council they preside: that convocation goes,
// the president's stays, and other staff of the council are left alone.
TEST(VerificateurConvocationConseil, OtherStaffWhoPresidesIsDeleted) {
    TBaseConseilsEssai b;
    TypeConseilDeClasse conseil{};
    b.Base()->XiConseilDeClasse()->RemplirArticleDefaut(conseil);
    conseil.NumeroSession = b.Session(6);
    const uint32_t c = b.Ecrire(b.Base()->XiConseilDeClasse(), conseil);
    const uint32_t president = b.Personnel(), autre = b.Personnel();
    TXiConvocationConseil* convocations = b.Base()->XiConvocationConseil();
    const uint32_t presidence = b.Ecrire(convocations, TypeConvocationConseil{0, c, GCC_President, president, true});
    const uint32_t double_ = b.Ecrire(convocations, TypeConvocationConseil{0, c, GCC_AutrePersonnel, president, false});
    const uint32_t simple = b.Ecrire(convocations, TypeConvocationConseil{0, c, GCC_AutrePersonnel, autre, false});
    const String message =
        AvecNumero(u"Un personnel a ete ajoute dans le conseil en tant que president et en tant que autrepersonnel", double_);
    const std::string octets = b.OctetsFichier();
    EXPECT_EQ(ToUtf8(b.Verifier<TVerificateurConvocationConseil>(convocations, false)), ToUtf8(message));
    EXPECT_EQ(b.OctetsFichier(), octets);
    EXPECT_EQ(ToUtf8(b.Verifier<TVerificateurConvocationConseil>(convocations, true)),
              ToUtf8(message + u"\r\nSuppression article effectuée"));
    EXPECT_FALSE(convocations->Existe(double_));
    EXPECT_TRUE(convocations->Existe(presidence));
    EXPECT_TRUE(convocations->Existe(simple));
}

// A council course or a father course cannot hinder a session; a replacement or a permanence can.
TEST(VerificateurCoursGenantSession, OnlyTeachingCoursesThatAreNoFathersHinderASession) {
    struct Cas {
        TypeStatutCours Statut;
        TypeParenteCours Parente;
        bool Gardee;
    };
    const std::vector<Cas> cas = {
        {EnseignementNormal, CoursSimple, true},       {EnseignementRemplacement, CoursFils, true},
        {EnseignementPermanence, CoursSimple, true},   {EnseignementAnnule, CoursSimple, true},
        {ConseilDeClasse, CoursSimple, false},         {EnseignementNormal, CoursPere, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(int(c.Statut)) + "/" + std::to_string(int(c.Parente)));
        TBaseConseilsEssai b;
        TypeCours cours{};
        b.Base()->XiCours()->RemplirArticleDefaut(cours);
        cours.StatutCours = c.Statut;
        cours.Parente = c.Parente;
        const uint32_t numeroCours = b.Ecrire(b.Base()->XiCours(), cours);
        TXiCoursGenantSession* liens = b.Base()->XiCoursGenantSession();
        const uint32_t n = b.Ecrire(liens, TypeCoursGenantSession{0, b.Session(6), numeroCours, {}});
        const String message =
            c.Gardee ? String() : Format(u"Statut Cours incorrect pour le CoursGenantSession %d (cours=%d)", n, numeroCours);
        EXPECT_EQ(ToUtf8(b.Verifier<TVerificateurCoursGenantSession>(liens, false)), ToUtf8(message));
        b.Verifier<TVerificateurCoursGenantSession>(liens, true);
        EXPECT_EQ(liens->Existe(n), c.Gardee);
    }
}
