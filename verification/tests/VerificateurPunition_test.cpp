// Punishments, lateness, sanctions, observations and infirmary visits verified over a damaged
// base with its services.

#include "verification/tables/VerificateurObservationProfesseurEleve.h"
#include "verification/tables/VerificateurPassageInfirmerie.h"
#include "verification/tables/VerificateurPunition.h"
#include "verification/tables/VerificateurRelationObservationProfesseur.h"
#include "verification/tables/VerificateurReportPunition.h"
#include "verification/tables/VerificateurRetard.h"
#include "verification/tables/VerificateurSanction.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/pupils/ServiceEleve.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_RelationObservationProfesseur.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>

namespace {

class VerificateurPunition : public ::testing::Test {
public:
    // A row written as a damaged base holds it: the table's defaults, then the change, no check.
    template <class R, class X>
    uint32_t Ecrire(X* ATable, const std::function<void(R&)>& AChangement) {
        R r{};
        ATable->RemplirArticleDefaut(r);
        AChangement(r);
        r.Ident = ATable->ProchainIdent();
        const uint32_t n = ATable->CreerArticleSansControle(r);
        EXPECT_NE(n, 0u);
        return n;
    }
    TBaseXiBrvEssai* Base() const { return B.Base(); }
    TXiPunition* Punitions() const { return Base()->XiPunition(); }
    // A punishment of the pupil, in lessons on the date at the place, scheduled or not.
    uint32_t Punition(TDate ADate, uint32_t APlace, bool AHorsCours = false, bool AProgrammee = true) {
        // Its references hold: the table takes it (and journals it) as it is.
        TypePunition p{};
        Punitions()->RemplirArticleDefaut(p);
        p.NumeroEleve = Eleve;
        p.NumeroNaturePunition = Nature;
        p.DateDemande = ADate;
        p.PlaceDemandee = APlace;
        p.HorsCours = AHorsCours;
        const uint32_t n = Punitions()->CreerArticle(p);
        if (AProgrammee) {
            TypeProgrammationPunition s{};
            Base()->XiProgrammationPunition()->RemplirArticleDefaut(s);
            s.NumeroPunition = n;
            Base()->XiProgrammationPunition()->CreerArticle(s);
        }
        return n;
    }
    TypePunition LirePunition(uint32_t N) const { return B.Lire<TypePunition>(Punitions(), N); }
    String VerifierPunitions(bool ACorriger) { return B.Verifier<TVerificateurPunition>(Punitions(), ACorriger); }
    TRequetesPlaces* Places() const { return Base()->RequetesPlaces(); }
    TDate PremierJour() const { return std::floor(double(Places()->DateDeLaPlace(0))); }

    TBaseServicesEssai B;
    uint32_t Eleve = [this] {
        uint32_t n = 0;
        B.Service<IServiceEleve>()->Creer(u"Durand", u"Léa", TDateTime(40000), n);
        return n;
    }();
    uint32_t Nature = Ecrire<TypeNaturePunition>(Base()->XiNaturePunition(),
                                                 [](TypeNaturePunition& n) { n.Libelle = u"Retenue du mercredi"; });
};

} // namespace

// Each damaged punishment: the check-only report (the file left as it was), then the
// correcting run's report and repair.
TEST_F(VerificateurPunition, DamagedPunishmentsAreReportedThenRepairedThroughTheService) {
    struct Cas {
        const char* Nom;
        std::function<uint32_t(VerificateurPunition&)> Abimer;
        const char16_t* Rapport; // %d: the punishment's number
        const char16_t* Correction;
        std::function<void(VerificateurPunition&, uint32_t)> Apres;
    };
    const std::vector<Cas> cas = {
        {"not scheduled",
         [](VerificateurPunition& t) { return t.Punition(t.PremierJour(), 3, false, false); },
         u"Vérification Punition : programmationPunition manquante numéro %d",
         u"Vérification Punition : programmationPunition manquante numéro %d",
         [](VerificateurPunition& t, uint32_t n) {
             TXiProgrammationPunition* programmations = t.Base()->XiProgrammationPunition();
             const auto siennes = programmations->ProgrammationsDePunition(n);
             ASSERT_EQ(siennes.size(), 1u);
             TypeProgrammationPunition defaut{};
             programmations->RemplirArticleDefaut(defaut);
             const auto s = t.B.Lire<TypeProgrammationPunition>(programmations, siennes[0]);
             EXPECT_EQ(s.Etat, defaut.Etat);
             EXPECT_EQ(s.NumeroLieuDossier, 0u);
         }},
        {"dated with a time of day",
         [](VerificateurPunition& t) { return t.Punition(t.PremierJour() + 10.5 / 24, 3); },
         u"Vérification Punition : la date ne doit pas contenir de partie fractionnaire pour la punition %d",
         u"Vérification Punition : la date ne doit pas contenir de partie fractionnaire pour la punition %d",
         [](VerificateurPunition& t, uint32_t n) {
             EXPECT_EQ(double(t.LirePunition(n).DateDemande), double(t.PremierJour()));
             EXPECT_EQ(t.LirePunition(n).PlaceDemandee, 3u);
         }},
        {"dated without a place",
         [](VerificateurPunition& t) { return t.Punition(t.PremierJour() + 1, 0); },
         u"Vérification Punition : place demandée ne doit pas être 0 pour la punition %d",
         u"Vérification Punition : place demandée ne doit pas être 0 pour la punition %d",
         [](VerificateurPunition& t, uint32_t n) {
             EXPECT_EQ(t.LirePunition(n).PlaceDemandee,
                       uint32_t(t.Places()->PremierePlaceDuJour(t.PremierJour() + 1)));
             EXPECT_NE(t.LirePunition(n).PlaceDemandee, 0u);
         }},
        {"in lessons with neither date nor place", [](VerificateurPunition& t) { return t.Punition(0, 0); },
         u"Vérification Punition : place demandée ne doit pas être 0 pour la punition %d",
         u"Vérification Punition : place demandée ne doit pas être 0 pour la punition %d\r\n"
         u"La punition a une date et une place = 0",
         [](VerificateurPunition& t, uint32_t n) {
             EXPECT_EQ(t.LirePunition(n).PlaceDemandee, 0u);
             EXPECT_EQ(double(t.LirePunition(n).DateDemande), 0.0);
         }},
        {"outside lessons with neither date nor place", [](VerificateurPunition& t) { return t.Punition(0, 0, true); },
         u"", u"", [](VerificateurPunition& t, uint32_t n) { EXPECT_TRUE(t.LirePunition(n).HorsCours); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        VerificateurPunition& t = *this;
        const uint32_t n = c.Abimer(t);
        const std::string avant = B.OctetsFichier();
        EXPECT_EQ(ToUtf8(VerifierPunitions(false)), ToUtf8(Format(c.Rapport, n)));
        EXPECT_EQ(B.OctetsFichier(), avant);
        EXPECT_EQ(ToUtf8(VerifierPunitions(true)), ToUtf8(Format(c.Correction, n)));
        c.Apres(t, n);
        // Repaired, the punishment passes; one that cannot be repaired is reported again.
        if (std::u16string_view(c.Correction) == c.Rapport) {
            EXPECT_EQ(ToUtf8(VerifierPunitions(false)), "");
        }
        // Out of lessons, the punishment leaves the next case's report alone.
        B.Abimer<TypePunition>(Punitions(), n, [](TypePunition& p) { p.HorsCours = true; });
    }
}

// A place without a date gets the place's date and start time, which a second correcting run
// trims to the whole date; both repairs are journaled.
TEST_F(VerificateurPunition, APlaceWithoutDateTakesThePlacesDateThenLosesItsTime) {
    const uint32_t place = uint32_t(Places()->PremierePlaceDuJour(PremierJour() + 2)) + 1;
    const uint32_t n = Punition(0, place);
    EXPECT_EQ(ToUtf8(VerifierPunitions(true)),
              ToUtf8(Format(u"Vérification Punition : date demandée ne doit pas être 0 pour la punition %d", n)));
    const TDateTime debut = Places()->DateHeurePlace(int32_t(place), false);
    EXPECT_EQ(double(LirePunition(n).DateDemande), double(debut));
    EXPECT_NE(double(debut), std::floor(double(debut)));
    EXPECT_EQ(ToUtf8(VerifierPunitions(true)),
              ToUtf8(Format(u"Vérification Punition : la date ne doit pas contenir de partie fractionnaire pour la "
                            u"punition %d",
                            n)));
    EXPECT_EQ(VerifierPunitions(false), u"");
    const auto relue = B.Relire();
    TypePunition p{};
    ASSERT_TRUE(relue->BaseXi->XiPunition()->TryLireArticle(n, p));
    EXPECT_EQ(double(p.DateDemande), std::floor(double(debut)));
    EXPECT_EQ(p.PlaceDemandee, place);
}

// A lateness without follow-up gets one of its kind through the follow-up service.
TEST_F(VerificateurPunition, ALatenessWithoutFollowUpGetsOne) {
    TXiRetard* retards = Base()->XiRetard();
    const uint32_t n = Ecrire<TypeRetard>(retards, [&](TypeRetard& r) { r.NumeroEleve = Eleve; });
    const std::string avant = B.OctetsFichier();
    const String rapport = Format(u"Suivi Retard manquant (Table TXiRetard ArticleNumero %d)", n);
    EXPECT_EQ(ToUtf8(B.Verifier<TVerificateurRetard>(retards, false)), ToUtf8(rapport));
    EXPECT_EQ(B.OctetsFichier(), avant);
    EXPECT_EQ(ToUtf8(B.Verifier<TVerificateurRetard>(retards, true)), ToUtf8(rapport));
    EXPECT_EQ(Base()->XiSuiviAbsenceRetard()->SuivisDEnregistrement(n, GAR_Retard).size(), 1u);
    EXPECT_TRUE(Base()->XiSuiviAbsenceRetard()->SuivisDEnregistrement(n, GAR_Absence).empty());
    EXPECT_EQ(B.Verifier<TVerificateurRetard>(retards, false), u"");
}

// A person who is no more (a deleted teacher) leaves the article to the administration; a
// pupil who is no more takes the infirmary visit with him.
TEST_F(VerificateurPunition, BrokenReferencesToPeopleAreRepaired) {
    const uint32_t observation = Ecrire<TypeObservation>(Base()->XiObservation(), [](TypeObservation& o) {
        o.Libelle = u"Bavardage";
        o.GenreObservation = OVS_Autres;
    });
    const uint32_t absent = 999;
    struct Cas {
        const char* Nom;
        std::function<uint32_t()> Abimer;
        std::function<String(bool)> Verifier;
        const char16_t* Table;
        const char16_t* Correction; // the corrector's line after the table's name
        std::function<void(uint32_t)> Apres;
    };
    const std::vector<Cas> cas = {
        {"observation by a deleted teacher",
         [&] {
             return Ecrire<TypeObservationProfesseurEleve>(
                 Base()->XiObservationProfesseurEleve(), [&](TypeObservationProfesseurEleve& o) {
                     o.NumeroObservation = observation;
                     o.NumeroEleve = Eleve;
                     o.GenreIndividu = tGI_Professeur;
                     o.NumeroIndividu = absent;
                 });
         },
         [&](bool c) {
             return B.Verifier<TVerificateurObservationProfesseurEleve>(Base()->XiObservationProfesseurEleve(), c);
         },
         u"TXiObservationProfesseurEleve",
         u"(null_ok) NumeroIndividu -> Table du genre GenreIndividu - Modification article ObservationProfesseurEleve "
         u"effectuée (Table TXiObservationProfesseurEleve ArticleNumero %d)",
         [&](uint32_t n) {
             const auto o = B.Lire<TypeObservationProfesseurEleve>(Base()->XiObservationProfesseurEleve(), n);
             EXPECT_EQ(o.NumeroIndividu, 0u);
             EXPECT_EQ(o.GenreIndividu, tGI_Administratif);
             EXPECT_EQ(o.NumeroEleve, Eleve);
             EXPECT_EQ(o.NumeroObservation, observation);
         }},
        {"observation's author deleted",
         [&] {
             return Ecrire<TypeRelationObservationProfesseur>(
                 Base()->XiRelationObservationProfesseur(), [&](TypeRelationObservationProfesseur& o) {
                     o.NumeroObservation = observation;
                     o.GenreIndividu = tGI_Personnel;
                     o.NumeroIndividu = absent;
                 });
         },
         [&](bool c) {
             return B.Verifier<TVerificateurRelationObservationProfesseur>(Base()->XiRelationObservationProfesseur(), c);
         },
         u"TXiRelationObservationProfesseur",
         u"(null_ok) NumeroIndividu -> Table du genre GenreIndividu - Modification article "
         u"RelationObservationProfesseur effectuée (Table TXiRelationObservationProfesseur ArticleNumero %d)",
         [&](uint32_t n) {
             const auto o = B.Lire<TypeRelationObservationProfesseur>(Base()->XiRelationObservationProfesseur(), n);
             EXPECT_EQ(o.NumeroIndividu, 0u);
             EXPECT_EQ(o.GenreIndividu, tGI_Administratif);
             EXPECT_EQ(o.NumeroObservation, observation);
         }},
        {"sanction asked by a deleted teacher",
         [&] {
             const uint32_t nature = Ecrire<TypeNatureSanction>(
                 Base()->XiNatureSanction(), [](TypeNatureSanction& n) { n.Libelle = u"Avertissement écrit"; });
             return Ecrire<TypeSanction>(Base()->XiSanction(), [&](TypeSanction& s) {
                 s.NumeroEleve = Eleve;
                 s.NumeroNatureSanction = nature;
                 s.NumeroObjetDossier = Ecrire<TypeObjetDossier>(Base()->XiObjetDossier(),
                                                                 [](TypeObjetDossier& o) { o.Libelle = u"Insolence"; });
                 s.GenreIndividu = tGI_Professeur;
                 s.NumeroIndividu = absent;
             });
         },
         [&](bool c) { return B.Verifier<TVerificateurSanction>(Base()->XiSanction(), c); },
         u"TXiSanction",
         u"(null_ok) NumeroIndividu -> Table du genre GenreIndividu - Modification article Sanction effectuée (Table "
         u"TXiSanction ArticleNumero %d)",
         [&](uint32_t n) {
             const auto s = B.Lire<TypeSanction>(Base()->XiSanction(), n);
             EXPECT_EQ(s.NumeroIndividu, 0u);
             EXPECT_EQ(s.GenreIndividu, tGI_Administratif);
             EXPECT_EQ(s.NumeroEleve, Eleve);
         }},
        {"infirmary visit of a deleted pupil",
         [&] {
             return Ecrire<TypePassageInfirmerie>(Base()->XiPassageInfirmerie(),
                                                  [&](TypePassageInfirmerie& p) { p.NumeroEleve = absent; });
         },
         [&](bool c) { return B.Verifier<TVerificateurPassageInfirmerie>(Base()->XiPassageInfirmerie(), c); },
         u"TXiPassageInfirmerie", u"NumeroEleve -> TXiEleve - Suppression article effectuée",
         [&](uint32_t n) { EXPECT_FALSE(Base()->XiPassageInfirmerie()->Existe(n)); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = c.Abimer();
        const std::string avant = B.OctetsFichier();
        const String rapport = Format(u"---------------------------\r\nTABLE %s\r\n---------------------------\r\n"
                                      u"Article numéro %d : Erreur de référencement\r\n",
                                      c.Table, n);
        EXPECT_EQ(ToUtf8(c.Verifier(false)), ToUtf8(rapport));
        EXPECT_EQ(B.OctetsFichier(), avant);
        EXPECT_EQ(ToUtf8(c.Verifier(true)),
                  ToUtf8(rapport + Format(u"   %s : ", c.Table) + Format(c.Correction, n) + u"\r\n"));
        c.Apres(n);
        EXPECT_EQ(c.Verifier(false), u"");
    }
}

// A postponement no session names (left by a session postponed again) is reported; correcting,
// it is deleted through its service and the deletion is journaled. One a session names stays.
TEST_F(VerificateurPunition, APostponementNoSessionNamesIsDeleted) {
    TXiReportPunition* reports = Base()->XiReportPunition();
    // Its references hold: the table takes it (and journals it) as it is.
    const auto report = [&] {
        TypeReportPunition r{};
        reports->RemplirArticleDefaut(r);
        r.DateReport = PremierJour() + 7;
        r.PlaceReport = 2;
        return reports->CreerArticle(r);
    };
    const uint32_t nomme = report();
    const uint32_t seul = report();
    const uint32_t punition = Punition(PremierJour(), 3);
    const auto siennes = Base()->XiProgrammationPunition()->ProgrammationsDePunition(punition);
    ASSERT_EQ(siennes.size(), 1u);
    B.Abimer<TypeProgrammationPunition>(Base()->XiProgrammationPunition(), siennes[0],
                                        [&](TypeProgrammationPunition& s) { s.NumeroReportPunition = nomme; });
    const std::string avant = B.OctetsFichier();
    const String rapport = Format(u"ReportPunition fantôme (Table TXiReportPunition ArticleNumero %d)", seul);
    EXPECT_EQ(ToUtf8(B.Verifier<TVerificateurReportPunition>(reports, false)), ToUtf8(rapport));
    EXPECT_EQ(B.OctetsFichier(), avant);
    EXPECT_TRUE(reports->Existe(seul));
    EXPECT_EQ(ToUtf8(B.Verifier<TVerificateurReportPunition>(reports, true)),
              ToUtf8(rapport + u"\r\nSuppression article effectuée"));
    EXPECT_FALSE(reports->Existe(seul));
    EXPECT_TRUE(reports->Existe(nomme));
    EXPECT_EQ(B.Verifier<TVerificateurReportPunition>(reports, false), u"");
    const auto relue = B.Relire();
    EXPECT_FALSE(relue->BaseXi->XiReportPunition()->Existe(seul));
    EXPECT_TRUE(relue->BaseXi->XiReportPunition()->Existe(nomme));
}
