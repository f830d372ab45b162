#include "verification/VerificateurBaseBrv.h"
#include "verification/tests/BaseServicesEssai.h"

#include "foundation/serialisation/Resultat.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "verification/tables/VerificateurBulletin.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::vector<String> Noms(std::span<const char16_t* const> ANoms) { return {ANoms.begin(), ANoms.end()}; }

String Minuscules(const String& ANom) {
    String s = ANom;
    for (auto& c : s) c = char16_t(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
    return s;
}

} // namespace

// The school tables' list keeps its published order (ascending, case ignored), and the common
// tables' six come first, so a newly built verifier cannot change when the others run.
TEST(VerificateurBaseBrv, TheListsKeepTheirOrderAndEveryBuiltVerifierHasItsPlace) {
    const std::vector<String> cp = Noms(TVerificateurBaseCP::OrdreVerificateurs());
    const std::vector<String> brv = Noms(TVerificateurBaseBrv::OrdreVerificateurs());
    ASSERT_EQ(cp.size(), 6u);
    ASSERT_EQ(brv.size(), 260u);
    EXPECT_EQ(cp.front(), u"TVerificateurEnteteCP");
    EXPECT_EQ(cp.back(), u"TVerificateurSMSEnvoyeCP");
    EXPECT_EQ(brv.front(), u"TVerificateurAbsenceEleve");
    EXPECT_EQ(brv[37], u"TVerificateurCours");
    EXPECT_EQ(brv.back(), u"TVerificateurVisaCahierDeTexte");
    for (size_t i = 1; i < brv.size(); ++i)
        EXPECT_LT(Minuscules(brv[i - 1]), Minuscules(brv[i])) << ToUtf8(brv[i]);
    std::set<String> places(cp.begin(), cp.end());
    places.insert(brv.begin(), brv.end());
    for (const String& nom : TRegistreVerificateursTables::Noms())
        EXPECT_TRUE(places.count(nom)) << ToUtf8(nom) << " has no place in the list";
}

// Every built table verifier on a new base: its correctors name fields of its table, and a
// correcting run over the whole base finds nothing and writes nothing.
TEST(VerificateurBaseBrv, ANewBaseIsCleanAndACorrectingRunWritesNothing) {
    TBaseServicesEssai b;
    auto verificateur =
        TVerificateurBase::Creer<TVerificateurBaseBrv>(b.Base(), false, TypeOptionsVerification{OV_AvecMessage});
    for (const String& nom : TRegistreVerificateursTables::Noms()) {
        const TEnregistrementVerificateurTable* e = TRegistreVerificateursTables::Trouver(nom);
        EXPECT_TRUE(verificateur->GetVerificateurTable(b.Base()->GetTableDeClasse(e->Table))) << ToUtf8(nom);
    }
    const std::string octets = b.OctetsFichier();
    ASSERT_FALSE(octets.empty());
    ComPtr<IErreur> resultat;
    verificateur->Verifier(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
    EXPECT_FALSE(resultat) << ToUtf8(TexteResultats(resultat.get(), true, u"\r\n"));
    verificateur->Verifier(
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
    EXPECT_FALSE(resultat) << ToUtf8(TexteResultats(resultat.get(), true, u"\r\n"));
    EXPECT_TRUE(b.OctetsFichier() == octets) << "the base file's bytes changed";
}

// The reserved subject gone is a finding as any other: the automatic checks stop reporting it
// again and again until someone acts, and a correcting run makes it again, once.
TEST(VerificateurBaseBrv, AMissingReservedSubjectSwitchesTheAutomaticChecksOffAndIsMadeOnce) {
    TBaseServicesEssai b;
    TXiMatiere* matieres = b.Base()->XiMatiere();
    const uint32_t vide = matieres->ChercherParLibelleEtCode(String(), String());
    ASSERT_NE(vide, 0u);
    TypeMatiere m{};
    matieres->LireArticle(vide, m);
    m.Libelle = u"Sans nom";
    matieres->ModifierArticleSansControle(vide, m);
    auto verificateur =
        TVerificateurBase::Creer<TVerificateurBaseBrv>(b.Base(), false, TypeOptionsVerification{OV_AvecMessage});
    verificateur->SetVerificationActive(true);
    ComPtr<IErreur> resultat;
    verificateur->Verifier(nullptr, resultat);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(ToUtf8(TexteResultats(resultat.get(), false, u"\r\n")),
              "ARTICLES RESERVES\r\nTXiMatiere : la matière vide n'existe pas");
    EXPECT_FALSE(verificateur->GetVerificationActive()) << "the idle-time checks would report it for ever";

    verificateur->Verifier(
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
    const uint32_t refaite = matieres->ChercherParLibelleEtCode(String(), String());
    ASSERT_NE(refaite, 0u);
    EXPECT_EQ(ToUtf8(TexteResultats(resultat.get(), false, u"\r\n")),
              ToUtf8(u"ARTICLES RESERVES\r\nTXiMatiere : la matière vide n'existe pas\r\n" +
                     Format(u"TXiMatiere : matière vide recréée (article numéro %u)", refaite) +
                     u"\r\nVérification après correction : aucun problème restant"));
    verificateur->Verifier(
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
    EXPECT_FALSE(resultat) << ToUtf8(TexteResultats(resultat.get(), true, u"\r\n"));
}

// The verifier a base keeps lives as long as the base: a broken reference set to the table's
// default article gets the default of the day of the repair, not the one of the day the base
// was read.
TEST(VerificateurBaseBrv, ABrokenReferenceGetsTheDefaultArticleOfTheDayOfTheRepair) {
    TBaseServicesEssai b;
    TXiEntete* entetes = b.Base()->XiEntete();
    TXiBulletin* bulletins = b.Base()->XiBulletin();
    const uint32_t ancienne = entetes->TrouverOuCreerEntetePrincipal(false);
    ASSERT_NE(ancienne, 0u);
    auto verificateur = TVerificateurTable::Creer<TVerificateurBulletin>(b.Base(), true, bulletins);
    // Since the base was read: another letterhead made the principal one, and a report card
    // left naming a letterhead that is gone.
    TypeEnteteCP e{};
    entetes->RemplirArticleDefaut(e);
    e.Ident = entetes->ProchainIdent();
    e.Libelle = u"Nouvelle";
    const uint32_t nouvelle = entetes->CreerArticleSansControle(e);
    ASSERT_NE(nouvelle, 0u);
    entetes->SetNumeroEntetePrincipal(nouvelle);
    ASSERT_EQ(entetes->NumeroEntetePrincipal(), nouvelle);
    TypeBulletin bulletin{};
    bulletins->RemplirArticleDefaut(bulletin);
    bulletin.Ident = bulletins->ProchainIdent();
    bulletin.Nom = u"Trimestre";
    bulletin.NumeroEntete = 999;
    const uint32_t n = bulletins->CreerArticleSansControle(bulletin);
    ASSERT_NE(n, 0u);
    ComPtr<IErreur> resultat;
    verificateur->VerifierReferencements(
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}).get(), nullptr, resultat);
    ASSERT_TRUE(resultat);
    bulletins->LireArticle(n, bulletin);
    EXPECT_EQ(bulletin.NumeroEntete, nouvelle) << ToUtf8(TexteResultats(resultat.get(), false, u"\r\n"));
}
