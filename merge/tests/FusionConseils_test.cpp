// Council sessions, councils and what hangs on them carried from a source base into the
// destination: a session fitted to the destination's grid and year under a free label, its
// councils, convocations, hours, hindering courses and unavailabilities following it, nothing of
// a session the user did not choose.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/FusionConseilDeClasse.h"
#include "merge/tables/FusionConvocationConseil.h"
#include "merge/tables/FusionCoursGenantSession.h"
#include "merge/tables/FusionHoraireSession.h"
#include "merge/tables/FusionIndisponibiliteConseil.h"
#include "merge/tables/FusionIndisponibiliteParticipantConseil.h"
#include "merge/tables/FusionSessionConseil.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace essai_fusion_conseils {

// Courses stand in through a fixed table of translations, as the course merger would leave them.
class TFusionCoursEssai : public TFusionTable<TypeCours, TXiCours> {
public:
    explicit TFusionCoursEssai(const std::map<uint32_t, uint32_t>& ATraductions)
        : TFusionTable({MF_Fusion, MF_Conversion}), FTraductions(ATraductions) {}
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCours&, ComPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        if (auto i = FTraductions.find(ANumeroSrc); i != FTraductions.end())
            CreerTranslationIdent(ANumeroSrc, i->second);
    }

private:
    const std::map<uint32_t, uint32_t>& FTraductions;
};

class TFusionConseilsEssai : public TCustomFusionBasesTlx {
public:
    TFusionConseilsEssai(TNetBase* ASrc, TNetBase* ADest, const std::map<uint32_t, uint32_t>& ACours)
        : TCustomFusionBasesTlx(ASrc, ADest), FCours(ACours) {}
    void InitialiserFusionsTables() override {
        const TypeModesFusion modes{MF_Fusion, MF_Conversion};
        AjouterFusionTable(new TFusionAppuiEssai<TypePeriodeNotation, TXiPeriodeNotation>(
            [](TXiPeriodeNotation* t) { return t->IndexLibelle; }));
        AjouterFusionTable(new TFusionAppuiEssai<TypePersonnel, TXiPersonnel>(
            [](TXiPersonnel* t) { return t->IndexNomPrenom; }));
        AjouterFusionTable(new TFusionCoursEssai(FCours));
        AjouterFusionTable(new TFusionSessionConseil(modes));
        AjouterFusionTable(new TFusionConseilDeClasse(modes));
        AjouterFusionTable(new TFusionConvocationConseil(modes));
        AjouterFusionTable(new TFusionCoursGenantSession(modes));
        AjouterFusionTable(new TFusionHoraireSession(modes));
        AjouterFusionTable(new TFusionIndisponibiliteConseil(modes));
        AjouterFusionTable(new TFusionIndisponibiliteParticipantConseil(modes));
    }

private:
    const std::map<uint32_t, uint32_t>& FCours;
};

class FusionConseils : public ::testing::Test {
protected:
    FusionConseils() {
        // Both years from Monday 1 September 2025 to Friday 3 July 2026, Monday to Friday, 8
        // sequences of one hour in 4 places.
        for (TBaseBrvFusionEssai* b : {&Source, &Destination}) {
            Grille(*b, 60, 4);
            b->Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3),
                                                                    EncodeDate(2025, 9, 1));
        }
        PeriodeSrc = Periode(Source, u"Période d'essai");
        PeriodeDest = Periode(Destination, u"Période d'essai");
    }
    static void Grille(TBaseBrvFusionEssai& B, int32_t AMinutes, uint32_t APlacesParSequence) {
        TParametresGrille* g = B.Base()->ParametresGrille();
        g->ChargerPremierJourSemaine(2);
        g->ChargerDecoupage(8, APlacesParSequence);
        g->ChargerDureeSequence(DureeDepuisEntierSurEntier(AMinutes, 1440));
        g->ChargerJoursOuvres({true, true, true, true, true, false, false});
    }
    static uint32_t Periode(TBaseBrvFusionEssai& B, const String& ALibelle) {
        TypePeriodeNotation p{};
        B.Base()->XiPeriodeNotation()->RemplirArticleDefaut(p);
        p.Libelle = ALibelle;
        return B.Base()->XiPeriodeNotation()->CreerArticle(p);
    }
    // A session of 4 council places a sequence, 32 a day.
    uint32_t Session(TBaseBrvFusionEssai& B, const String& ALibelle, TDateTime ADebut, TDateTime AFin) {
        TypeSessionConseil s{};
        B.Base()->XiSessionConseil()->RemplirArticleDefaut(s);
        s.Libelle = ALibelle;
        s.DateDebut = ADebut;
        s.DateFin = AFin;
        s.PlacesParSequence = 4;
        s.DureeParJour = 32;
        s.DureeParDefaut = 2;
        s.PlaceRelativeATlx = 0;
        s.NumeroPeriodeNotation = &B == &Source ? PeriodeSrc : PeriodeDest;
        return B.Base()->XiSessionConseil()->CreerArticle(s);
    }
    static uint32_t Cours(TBaseBrvFusionEssai& B) {
        TypeCours c{};
        B.Base()->XiCours()->RemplirArticleDefaut(c);
        c.NumeroSite = B.Base()->XiSite()->NumeroSitePrincipal();
        return B.Base()->XiCours()->CreerArticle(c);
    }
    TypeSessionConseil SessionDest(uint32_t ASessionSrc) {
        return Destination.Lire<TypeSessionConseil>(Destination.Base()->XiSessionConseil(),
                                                    Traduit<TXiSessionConseil>(ASessionSrc));
    }

    // One run; every source session chosen unless AChoix is given. The engine is kept until the
    // next run.
    ComPtr<IErreur> Fusionner(TypeModeFusion AMode, const TypeEnsembleCardinal* AChoix = nullptr,
                              int32_t ANbSequencesDebut = 0) {
        TOutilDuree::Installer();
        Record.Initialiser();
        Record.NbSequencesDebut = ANbSequencesDebut;
        if (AChoix)
            Record.TableauSessionsConseils = *AChoix;
        else if (AMode == MF_Fusion)
            for (uint32_t n : *Source.Base()->XiSessionConseil()) Record.TableauSessionsConseils.Add(n);
        Fusion = TFusionBases::Creer<TFusionConseilsEssai>(Source.Couple.Net.get(),
                                                           Destination.Couple.Net.get(), TraductionsCours);
        TNetParametresFusion parametres(AMode, &Record);
        ComPtr<IErreur> resultat;
        ComPtr<ITransactionBase> transaction;
        Destination.Base()->DebuterTransaction(false, transaction);
        Fusion->Fusionner(&parametres, resultat);
        transaction->Valider();
        return resultat;
    }
    template <class X>
    uint32_t Traduit(uint32_t ANumero) const {
        return Fusion->TranslaterCle(ClassOf<X>(), ANumero, true) ? ANumero : 0;
    }

    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
    uint32_t PeriodeSrc = 0;
    uint32_t PeriodeDest = 0;
    std::map<uint32_t, uint32_t> TraductionsCours; // source course -> destination course
    TypeParametreTlxFusion Record;
    std::unique_ptr<TFusionBases> Fusion;
};

TEST_F(FusionConseils, ASessionsPlacesAreFittedToTheDestinationGrid) {
    struct {
        const char* Cas;
        int32_t MinutesDest;
        uint32_t PlacesGrilleDest;
        int32_t NbSequencesDebut;
        uint32_t PlaceRelative;
        uint32_t PlacesParSequence, DureeParDefaut, PlaceRelativeAttendue;
        bool Modifiee;
    } cas[] = {
        // Council places of 15 minutes; a default duration of two of them.
        {"the same grid", 60, 4, 0, 8, 4, 2, 8, false},
        {"a grid of 6 places a sequence", 60, 6, 0, 8, 6, 3, 12, true},
        {"sequences of 55 minutes", 55, 4, 0, 8, 1, 1, 8, true},
        {"a day starting a sequence earlier", 60, 4, 1, 8, 4, 2, 12, false},
        {"a relative place before the destination's day", 60, 4, -3, 8, 4, 2, 0, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Grille(Destination, c.MinutesDest, c.PlacesGrilleDest);
        const uint32_t n = Session(Source, FromUtf8(c.Cas), EncodeDate(2025, 11, 3), EncodeDate(2025, 11, 7));
        TypeSessionConseil s = Source.Lire<TypeSessionConseil>(Source.Base()->XiSessionConseil(), n);
        s.PlaceRelativeATlx = c.PlaceRelative;
        Source.Base()->XiSessionConseil()->ModifierArticle(n, s);

        ASSERT_EQ(TexteFusionEssai(Fusionner(MF_Conversion, nullptr, c.NbSequencesDebut)), "");
        const TypeSessionConseil d = SessionDest(n);
        EXPECT_EQ(d.PlacesParSequence, c.PlacesParSequence);
        EXPECT_EQ(d.DureeParDefaut, c.DureeParDefaut);
        EXPECT_EQ(d.PlaceRelativeATlx, c.PlaceRelativeAttendue);
        EXPECT_EQ(d.DureeParJour, 32u) << "copied unchanged";
        EXPECT_EQ(Record.TableauSessionsConseils.Contains(n), c.Modifiee);
    }
}

TEST_F(FusionConseils, ASessionIsBroughtWithinTheYearOntoWorkingDaysUnderAFreeLabel) {
    // The destination's year starts on Saturday 30 August.
    Destination.Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3),
                                                                     EncodeDate(2025, 8, 30));
    Session(Destination, u"Conseils", EncodeDate(2025, 12, 1), EncodeDate(2025, 12, 5));
    Session(Destination, u"Conseils_2", EncodeDate(2025, 12, 1), EncodeDate(2025, 12, 5));
    const uint32_t conseils = Session(Source, u"Conseils", EncodeDate(2025, 12, 1), EncodeDate(2025, 12, 5));
    const uint32_t avant = Session(Source, u"Rentrée", EncodeDate(2025, 8, 25), EncodeDate(2025, 9, 12));
    const uint32_t weekend = Session(Source, u"Samedi", EncodeDate(2025, 10, 4), EncodeDate(2025, 10, 5));
    const uint32_t sansPlaces =
        Session(Source, u"Sans places", EncodeDate(2025, 12, 1), EncodeDate(2025, 12, 5));
    TypeSessionConseil zero = Source.Lire<TypeSessionConseil>(Source.Base()->XiSessionConseil(), sansPlaces);
    zero.PlacesParSequence = 0;
    Source.Base()->XiSessionConseil()->ModifierArticle(sansPlaces, zero);

    EXPECT_EQ(TexteFusionEssai(Fusionner(MF_Fusion)), "");
    EXPECT_EQ(SessionDest(conseils).Libelle, u"Conseils_2_3");
    const TypeSessionConseil a = SessionDest(avant);
    EXPECT_EQ(a.Libelle, u"Rentrée");
    EXPECT_EQ(a.DateDebut, EncodeDate(2025, 9, 1)) << "the year's first working day";
    EXPECT_EQ(a.DateFin, EncodeDate(2025, 9, 12));
    EXPECT_EQ(a.JoursDansSession, 10u);
    EXPECT_EQ(a.PlacesDansSession, 10u * 32);
    const TypeSessionConseil w = SessionDest(weekend);
    EXPECT_EQ(w.JoursDansSession, 0u);
    EXPECT_EQ(w.PlacesDansSession, 0u);
    EXPECT_EQ(Traduit<TXiSessionConseil>(sansPlaces), 0u) << "no council place length to convert from";
}

TEST_F(FusionConseils, ASessionLeftOutTakesItsCouncilsWithItAndAChosenOneBringsThemTranslated) {
    TBaseXiBrv* s = Source.Base();
    TBaseXiBrv* d = Destination.Base();
    auto personnel = [](TBaseBrvFusionEssai& B) {
        uint32_t n = 0;
        B.Service<IServicePersonnel>()->Creer(u"Directeur", u"Jean", n);
        return n;
    };
    const uint32_t president = personnel(Source);
    const uint32_t presidentDest = personnel(Destination);
    Cours(Destination); // so that no source number is its destination number

    // Everything that hangs on a session, for the chosen one and the other.
    struct TSessionEssai {
        uint32_t Session, Conseil, Convocation, Horaire, Genant, Indispo, IndispoParticipant, CoursConseil;
    };
    auto remplir = [&](const String& ALibelle) {
        TSessionEssai e{};
        e.Session = Session(Source, ALibelle, EncodeDate(2025, 11, 3), EncodeDate(2025, 11, 7));
        e.CoursConseil = Cours(Source);
        TraductionsCours[e.CoursConseil] = Cours(Destination);
        TypeConseilDeClasse conseil{0, e.Session, e.CoursConseil, TDateTime(0), 0, false};
        e.Conseil = s->XiConseilDeClasse()->CreerArticle(conseil);
        TypeConvocationConseil convocation{0, e.Conseil, GCC_President, president, true};
        e.Convocation = s->XiConvocationConseil()->CreerArticle(convocation);
        TypeHoraireSession horaire{};
        s->XiHoraireSession()->RemplirArticleDefaut(horaire);
        horaire.NumeroSession = e.Session;
        horaire.PlaceDansJour = 3;
        e.Horaire = s->XiHoraireSession()->CreerArticle(horaire);
        TypeCoursGenantSession genant{};
        s->XiCoursGenantSession()->RemplirArticleDefaut(genant);
        genant.NumeroSession = e.Session;
        genant.NumeroCours = e.CoursConseil;
        e.Genant = s->XiCoursGenantSession()->CreerArticle(genant);
        TypeIndisponibiliteConseil indispo{0, e.Conseil, 34, 37};
        e.Indispo = s->XiIndisponibiliteConseil()->CreerArticle(indispo);
        TypeIndisponibiliteParticipantConseil participant{0, e.Session, 40, 41, PC_Personnel, president};
        e.IndispoParticipant = s->XiIndisponibiliteParticipantConseil()->CreerArticle(participant);
        return e;
    };
    const TSessionEssai choisie = remplir(u"Choisie");
    const TSessionEssai autre = remplir(u"Autre");
    // A chosen session without start date: its council's unavailability has no places to follow.
    const TSessionEssai sansDate = remplir(u"Sans date");
    TypeSessionConseil sd = Source.Lire<TypeSessionConseil>(s->XiSessionConseil(), sansDate.Session);
    sd.DateDebut = 0;
    s->XiSessionConseil()->ModifierArticle(sansDate.Session, sd);

    TypeEnsembleCardinal choix;
    choix.Add({choisie.Session, sansDate.Session});
    EXPECT_EQ(TexteFusionEssai(Fusionner(MF_Fusion, &choix)), "");

    const uint32_t session = Traduit<TXiSessionConseil>(choisie.Session);
    ASSERT_NE(session, 0u);
    const auto conseil = Destination.Lire<TypeConseilDeClasse>(d->XiConseilDeClasse(),
                                                               Traduit<TXiConseilDeClasse>(choisie.Conseil));
    EXPECT_EQ(conseil.NumeroSession, session);
    EXPECT_EQ(conseil.NumeroCours, TraductionsCours[choisie.CoursConseil]);
    EXPECT_TRUE(conseil.EstExtrait);
    const auto convocation = Destination.Lire<TypeConvocationConseil>(
        d->XiConvocationConseil(), Traduit<TXiConvocationConseil>(choisie.Convocation));
    EXPECT_EQ(convocation.NumeroConvoque, presidentDest) << "a president through the staff table";
    EXPECT_EQ(convocation.NumeroConseil, Traduit<TXiConseilDeClasse>(choisie.Conseil));
    EXPECT_EQ(
        Destination
            .Lire<TypeHoraireSession>(d->XiHoraireSession(), Traduit<TXiHoraireSession>(choisie.Horaire))
            .PlaceDansJour,
        3u);
    EXPECT_NE(Traduit<TXiCoursGenantSession>(choisie.Genant), 0u);
    const auto indispo = Destination.Lire<TypeIndisponibiliteConseil>(
        d->XiIndisponibiliteConseil(), Traduit<TXiIndisponibiliteConseil>(choisie.Indispo));
    EXPECT_EQ(std::make_pair(indispo.PlaceDebut, indispo.PlaceFin), std::make_pair(34u, 37u))
        << "the same grid";
    const auto participant = Destination.Lire<TypeIndisponibiliteParticipantConseil>(
        d->XiIndisponibiliteParticipantConseil(),
        Traduit<TXiIndisponibiliteParticipantConseil>(choisie.IndispoParticipant));
    EXPECT_EQ(participant.NumeroSession, session);
    EXPECT_EQ(participant.NumeroParticipant, presidentDest);
    EXPECT_EQ(std::make_pair(participant.PlaceDebut, participant.PlaceFin), std::make_pair(40u, 41u));

    EXPECT_EQ(Traduit<TXiSessionConseil>(autre.Session), 0u);
    EXPECT_EQ(Traduit<TXiConseilDeClasse>(autre.Conseil), 0u);
    EXPECT_EQ(Traduit<TXiConvocationConseil>(autre.Convocation), 0u);
    EXPECT_EQ(Traduit<TXiHoraireSession>(autre.Horaire), 0u);
    EXPECT_EQ(Traduit<TXiCoursGenantSession>(autre.Genant), 0u);
    EXPECT_EQ(Traduit<TXiIndisponibiliteConseil>(autre.Indispo), 0u);
    EXPECT_EQ(Traduit<TXiIndisponibiliteParticipantConseil>(autre.IndispoParticipant), 0u);

    EXPECT_NE(Traduit<TXiConseilDeClasse>(sansDate.Conseil), 0u);
    EXPECT_EQ(Traduit<TXiIndisponibiliteConseil>(sansDate.Indispo), 0u) << "no start date in the source";

    // Merged again, the councils and convocations gain nothing (a session is always created
    // anew, and with it what is found by session).
    auto comptes = [d] {
        return std::vector<uint32_t>{d->XiConseilDeClasse()->NombreArticles(),
                                     d->XiConvocationConseil()->NombreArticles()};
    };
    const auto apres = comptes();
    EXPECT_EQ(TexteFusionEssai(Fusionner(MF_Fusion, &choix)), "");
    EXPECT_EQ(comptes(), apres);
}

} // namespace essai_fusion_conseils
