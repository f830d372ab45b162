// The classes' verifier and their and the teachers' constraint sets over a base with its
// services: each damage reported by a check that leaves the file as it was, repaired by a
// correcting run through the class service.

#include "verification/tables/VerificateurClasse.h"
#include "verification/tables/VerificateurContraintesClasse.h"
#include "verification/tables/VerificateurContraintesProfesseur.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <gtest/gtest.h>

namespace {

struct TClassesEssai {
    TXiClasse* Classes() const { return B.Base()->XiClasse(); }
    uint32_t Classe(const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceClasse>()->Creer(ANom, false, n);
        return n;
    }
    uint32_t Professeur(const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceProfesseur>()->Creer(ANom, u"Paul", n);
        return n;
    }
    TypeClasse LireClasse(uint32_t ANumero) const { return B.Lire<TypeClasse>(Classes(), ANumero); }
    void Abimer(uint32_t AClasse, const std::function<void(TypeClasse&)>& AChangement) {
        B.Abimer<TypeClasse>(Classes(), AClasse, AChangement);
    }
    String Verifier(bool ACorriger) { return B.Verifier<TVerificateurClasse>(Classes(), ACorriger); }
    static String Numero(uint32_t ANumero) { return IntToStr(int32_t(ANumero)); }

    TBaseServicesEssai B;
};

class VerificateurClasse : public ::testing::Test, protected TClassesEssai {};

} // namespace

// A name with stray blanks takes the trimmed name when it is free, else the next free suffix;
// names compare without regard to case, as the class table's unique name does.
TEST(VerificateurClasseNoms, ANameWithBlanksTakesTheTrimmedNameOrTheNextFreeSuffix) {
    const struct {
        std::vector<String> Autres;
        String Nom, Attendu;
        bool Existe;
    } cas[] = {
        {{}, u"6A ", u"6A", false},
        {{u"6A"}, u"6A ", u"6A_1", true},
        {{u"6A", u"6A_1"}, u"6A ", u"6A_2", true},
        {{u"6a"}, u" 6A", u"6A_1", true},
        {{u"6B"}, u"6A\t", u"6A", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Nom + u" -> " + c.Attendu));
        TClassesEssai e;
        for (const String& autre : c.Autres) e.Classe(autre);
        const uint32_t k = e.Classe(u"provisoire");
        e.Abimer(k, [&](TypeClasse& K) { K.Nom = c.Nom; });
        const String constat = c.Existe ? u"La classe numéro " + e.Numero(k) + u" existe déjà sans espace"
                                        : u"Le nom de la classe numéro " + e.Numero(k) + u" contient des espaces";
        EXPECT_EQ(e.Verifier(false), constat);
        EXPECT_EQ(e.Verifier(true), constat + u"\r\nCorrection Nom pour la classe numéro " + e.Numero(k));
        EXPECT_EQ(e.LireClasse(k).Nom, c.Attendu);
        EXPECT_EQ(e.Verifier(false), u"");
    }
}

// Two leading blanks beside an existing class: the check reports it and leaves the file's bytes
// as they were; the repair goes through the class service, so the file's journal replays it,
// and no other class changes.
TEST_F(VerificateurClasse, TwoLeadingBlanksBesideAnExistingNameAreRenamedThroughTheJournal) {
    const uint32_t existante = Classe(u"3B");
    const uint32_t k = Classe(u"provisoire");
    Abimer(k, [](TypeClasse& K) { K.Nom = u"  3B"; });
    B.Couple.Enregistrer();
    const std::string octets = B.OctetsFichier();
    const String constat = u"La classe numéro " + Numero(k) + u" existe déjà sans espace";
    EXPECT_EQ(Verifier(false), constat);
    EXPECT_EQ(B.OctetsFichier(), octets) << "a check writes nothing";
    EXPECT_EQ(Verifier(true), constat + u"\r\nCorrection Nom pour la classe numéro " + Numero(k));
    EXPECT_EQ(LireClasse(k).Nom, u"3B_1");
    EXPECT_EQ(LireClasse(existante).Nom, u"3B");
    auto relue = B.Relire();
    TypeClasse lue{};
    ASSERT_TRUE(relue->BaseXi->XiClasse()->TryLireArticle(k, lue));
    EXPECT_EQ(lue.Nom, u"3B_1") << "replayed from the journal";
    ASSERT_TRUE(relue->BaseXi->XiClasse()->TryLireArticle(existante, lue));
    EXPECT_EQ(lue.Nom, u"3B");
}

// No preferred calendar passes while the base has no calendar; once it has, the class gets the
// first by rank. The default class is never reported, for its calendar or its main teachers.
TEST_F(VerificateurClasse, AClassWithoutCalendarGetsTheFirstOnceCalendarsExist) {
    const uint32_t k = Classe(u"5C");
    const uint32_t vide = Classes()->NumeroClasseVide();
    ASSERT_NE(vide, 0u);
    const uint32_t prof = Professeur(u"Durand");
    Abimer(vide, [&](TypeClasse& K) { K.NumeroProfPrincipal = K.NumeroProfPrincipal2 = prof; });
    EXPECT_EQ(Verifier(false), u"");
    uint32_t second = 0, premier = 0;
    B.Service<IServiceCalendrier>()->Creer(u"Semestres", TypeModeleCalendrier::Semestriel, 2, second);
    B.Service<IServiceCalendrier>()->Creer(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1, premier);
    Abimer(k, [](TypeClasse& K) { K.NumeroCalendrierPreferentiel = 0; });
    const String constat = Format(u"NumeroCalendrier incorrect pour la classe %d (calendrier 0)", k);
    EXPECT_EQ(Verifier(false), constat);
    EXPECT_EQ(Verifier(true), constat + u"\r\nModification article effectuée");
    EXPECT_EQ(LireClasse(k).NumeroCalendrierPreferentiel, premier);
    EXPECT_EQ(LireClasse(vide).NumeroCalendrierPreferentiel, 0u);
    EXPECT_EQ(Verifier(false), u"");
    // A calendar that is gone fails the class's references: the same repair.
    Abimer(k, [](TypeClasse& K) { K.NumeroCalendrierPreferentiel = 9999; });
    EXPECT_NE(Verifier(false), u"");
    Verifier(true);
    EXPECT_EQ(LireClasse(k).NumeroCalendrierPreferentiel, premier);
    EXPECT_EQ(Verifier(false), u"");
}

// The same teacher twice as main teacher: the second place is cleared, the first kept.
TEST_F(VerificateurClasse, TheSameMainTeacherTwiceLosesTheSecondPlace) {
    const uint32_t k = Classe(u"4D");
    const uint32_t prof = Professeur(u"Durand");
    Abimer(k, [&](TypeClasse& K) { K.NumeroProfPrincipal = K.NumeroProfPrincipal2 = prof; });
    const String constat = Format(u"Professeur principal 1 et 2 identiques pour la classe %d. =>export STS ne marchera "
                                  u"pas, doublon indemnités!!!",
                                  k);
    EXPECT_EQ(Verifier(false), constat);
    Verifier(true);
    EXPECT_EQ(LireClasse(k).NumeroProfPrincipal, prof);
    EXPECT_EQ(LireClasse(k).NumeroProfPrincipal2, 0u);
}

// A historical class of the same name, case and accents aside, is reported and never corrected.
TEST_F(VerificateurClasse, AHistoricalClassOfTheSameNameIsReportedOnly) {
    const uint32_t k = Classe(u"Seconde E");
    TXiClasseHistorique* historiques = B.Base()->XiClasseHistorique();
    TypeClasseHistorique h{};
    historiques->RemplirArticleDefaut(h);
    h.Nom = u"SECONDE É";
    h.NumeroNiveau = B.Base()->XiNiveau()->TousLesNumeros().front();
    historiques->CreerArticle(h);
    const String constat = Format(u"Erreur doublon sur le nom classe historique/classe (Table TXiClasse ArticleNumero %d)", k);
    EXPECT_EQ(Verifier(false), constat);
    EXPECT_EQ(Verifier(true), constat);
    EXPECT_EQ(LireClasse(k).Nom, u"Seconde E");
}

// A class whose constraint set is gone gets a fresh one from the class service.
TEST_F(VerificateurClasse, AClassWithoutItsConstraintsGetsFreshOnesFromTheService) {
    const uint32_t k = Classe(u"3E");
    const uint32_t avant = LireClasse(k).NumeroContraintes;
    Abimer(k, [](TypeClasse& K) { K.NumeroContraintes = 9999; });
    B.Base()->XiContraintesClasse()->Supprimer(avant);
    EXPECT_NE(Verifier(false), u"");
    const String correction = Verifier(true);
    EXPECT_NE(correction.find(Format(u"Modification article effectuée (Table TXiClasse ArticleNumero %d)", k)), String::npos)
        << ToUtf8(correction);
    EXPECT_TRUE(B.Base()->XiContraintesClasse()->Existe(LireClasse(k).NumeroContraintes));
    EXPECT_EQ(Verifier(false), u"");
}

// A constraint set is owned once: one of nobody is deleted, one of two owners reported and kept
// (the classes' and the teachers' rules, with their own texts).
TEST(VerificateurContraintes, AConstraintSetOfNobodyIsDeletedAndASharedOneReported) {
    TClassesEssai e;
    const uint32_t a = e.Classe(u"6A"), b = e.Classe(u"6B");
    const uint32_t partage = e.LireClasse(a).NumeroContraintes, libereeParB = e.LireClasse(b).NumeroContraintes;
    e.Abimer(b, [&](TypeClasse& K) { K.NumeroContraintes = partage; });
    TXiContraintesClasse* cc = e.B.Base()->XiContraintesClasse();
    TypeContraintesClasse k{};
    cc->RemplirArticleDefaut(k);
    const uint32_t seule = cc->CreerArticle(k);
    const String tropClasse = Format(u"Article est trop référencé !!! Il faut penser à mettre dans le "
                                     u"ModifierContraintesClasse des tables référencantes pour empêcher le "
                                     u"multiréférencement (Table TXiContraintesClasse ArticleNumero %d)",
                                     partage);
    const String orpheline = u"Article n'est pas référencé !!! (Table TXiContraintesClasse ArticleNumero %d)";
    EXPECT_EQ(e.B.Verifier<TVerificateurContraintesClasse>(cc, false),
              tropClasse + u"\r\n" + Format(orpheline, libereeParB) + u"\r\n" + Format(orpheline, seule));
    e.B.Verifier<TVerificateurContraintesClasse>(cc, true);
    EXPECT_FALSE(cc->Existe(seule));
    EXPECT_FALSE(cc->Existe(libereeParB));
    EXPECT_TRUE(cc->Existe(partage));
    EXPECT_EQ(e.B.Verifier<TVerificateurContraintesClasse>(cc, false), tropClasse);

    const uint32_t p = e.Professeur(u"Durand"), q = e.Professeur(u"Martin");
    TXiProfesseur* profs = e.B.Base()->XiProfesseur();
    const uint32_t commun = e.B.Lire<TypeProfesseur>(profs, p).NumeroContraintes;
    const uint32_t libere = e.B.Lire<TypeProfesseur>(profs, q).NumeroContraintes;
    e.B.Abimer<TypeProfesseur>(profs, q, [&](TypeProfesseur& P) { P.NumeroContraintes = commun; });
    TXiContraintesProfesseur* cp = e.B.Base()->XiContraintesProfesseur();
    EXPECT_EQ(e.B.Verifier<TVerificateurContraintesProfesseur>(cp, false),
              Format(u"Article est trop referencé!!! (Table TXiContraintesProfesseur ArticleNumero %d)\r\n"
                     u"Article n'est pas reference!!! (Table TXiContraintesProfesseur ArticleNumero %d)",
                     commun, libere));
    e.B.Verifier<TVerificateurContraintesProfesseur>(cp, true);
    EXPECT_FALSE(cp->Existe(libere));
    EXPECT_TRUE(cp->Existe(commun));
}

// A class's establishment and mark-sheet template that are gone are replaced by the principal
// establishment and the standard template, a level that is gone cleared.
TEST_F(VerificateurClasse, BrokenReferencesTakeThePrincipalEstablishmentAndTheStandardTemplate) {
    const uint32_t k = Classe(u"1S");
    Abimer(k, [](TypeClasse& K) {
        K.NumeroEtablissementBase = 777;
        K.NumeroMaquetteReleve = 778;
        K.NumeroNiveau = 779;
    });
    EXPECT_NE(Verifier(false), u"");
    Verifier(true);
    const uint32_t principal = B.Base()->XiEtablissementBase()->NumeroEtablissementPrincipal();
    const uint32_t standard = B.Base()->XiMaquetteReleve()->NumeroMaquetteStandard();
    ASSERT_NE(principal, 0u);
    ASSERT_NE(standard, 0u);
    EXPECT_EQ(LireClasse(k).NumeroEtablissementBase, principal);
    EXPECT_EQ(LireClasse(k).NumeroMaquetteReleve, standard);
    EXPECT_EQ(LireClasse(k).NumeroNiveau, 0u);
    EXPECT_EQ(Verifier(false), u"");
}
