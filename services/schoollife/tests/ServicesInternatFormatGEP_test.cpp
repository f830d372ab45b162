// The boarding-absence and national-file-absence services in process: the boarding grid's day
// marks joining, cutting and changing spans, their follow-ups, the spans moved off days no longer
// worked, the national-file rows, and what a deleted absence reason leaves in both.

#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_Media.h"

#include <gtest/gtest.h>

namespace {

using TSpansEssai = std::vector<std::tuple<TDateTime, TDateTime, uint32_t>>;

class ServicesInternatFormatGEP : public ::testing::Test {
protected:
    TBaseVieScolaireEssai B;
    ComPtr<IServiceAbsenceInternat> Internat = B.Service<IServiceAbsenceInternat>();
    ComPtr<IServiceAbsenceFormatGEP> GEP = B.Service<IServiceAbsenceFormatGEP>();

    // October 2025, the 13th a Monday.
    static TDateTime Oct(uint16_t AJour) { return EncodeDate(2025, 10, AJour); }
    // The pupil's boarding spans as (first day, last day, reason), by last day.
    TSpansEssai Spans(uint32_t AEleve) const {
        TSpansEssai r;
        for (uint32_t n : B.Base()->XiAbsenceInternat()->AbsencesInternatDEleve(AEleve)) {
            TypeAbsenceInternat a{};
            B.Base()->XiAbsenceInternat()->LireArticle(n, a);
            r.emplace_back(a.DateDebut, a.DateFin, a.NumeroMotif);
        }
        return r;
    }
    void Ferie(TDateTime ADate) {
        TypeJourFerie f{};
        B.Base()->XiJourFerie()->RemplirArticleDefaut(f);
        f.DateDebut = f.DateFin = ADate;
        B.Base()->XiJourFerie()->CreerArticle(f);
        B.Base()->RequetesDomaines()->InvaliderDomaineAnnee();
    }
};

TEST_F(ServicesInternatFormatGEP, ADayMarkKeepsSpansRunsOfWorkingDaysWithOneReason) {
    const uint32_t r = B.MotifAbsence(u"Malade"), s = B.MotifAbsence(u"Famille"),
                   u = B.MotifAbsence(u"Sortie");
    struct Cas {
        const char* Libelle;
        TSpansEssai Avant;
        TDateTime Jour;
        uint32_t Motif;
        TSpansEssai Apres;
    };
    const Cas cas[] = {
        {"a day between two spans of its reason joins them",
         {{Oct(14), Oct(14), r}, {Oct(16), Oct(16), r}},
         Oct(15),
         r,
         {{Oct(14), Oct(16), r}}},
        {"the middle day of three unmarked: two spans",
         {{Oct(14), Oct(16), r}},
         Oct(15),
         r,
         {{Oct(14), Oct(14), r}, {Oct(16), Oct(16), r}}},
        {"the only day of a span unmarked: deleted", {{Oct(15), Oct(15), r}}, Oct(15), r, {}},
        {"the last day unmarked: shortened", {{Oct(14), Oct(16), r}}, Oct(16), r, {{Oct(14), Oct(15), r}}},
        {"another reason than the day's and its neighbours': only the reason changes",
         {{Oct(14), Oct(14), s}, {Oct(15), Oct(15), r}, {Oct(16), Oct(16), s}},
         Oct(15),
         u,
         {{Oct(14), Oct(14), s}, {Oct(15), Oct(15), u}, {Oct(16), Oct(16), s}}},
        {"another reason on a span's first day: cut off",
         {{Oct(14), Oct(16), r}},
         Oct(14),
         s,
         {{Oct(14), Oct(14), s}, {Oct(15), Oct(16), r}}},
        {"another reason in a span's middle: three spans",
         {{Oct(14), Oct(16), r}},
         Oct(15),
         s,
         {{Oct(14), Oct(14), r}, {Oct(15), Oct(15), s}, {Oct(16), Oct(16), r}}},
        {"another reason on a day joining the neighbours of that reason",
         {{Oct(14), Oct(14), s}, {Oct(15), Oct(15), r}, {Oct(16), Oct(16), s}},
         Oct(15),
         s,
         {{Oct(14), Oct(16), s}}},
        {"another reason on a span's last day, the next span of that reason takes it",
         {{Oct(14), Oct(15), r}, {Oct(16), Oct(17), s}},
         Oct(15),
         s,
         {{Oct(14), Oct(14), r}, {Oct(15), Oct(17), s}}},
        {"another reason on a span's first day, the span before of that reason takes it",
         {{Oct(13), Oct(14), s}, {Oct(15), Oct(16), r}},
         Oct(15),
         s,
         {{Oct(13), Oct(15), s}, {Oct(16), Oct(16), r}}},
        {"Monday after a marked Friday: the weekend joins",
         {{Oct(17), Oct(17), r}},
         Oct(20),
         r,
         {{Oct(17), Oct(20), r}}},
        {"a day alone", {}, Oct(15), r, {{Oct(15), Oct(15), r}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t eleve = B.NouvelEleve(u"Interne");
        uint32_t n = 0;
        for (const auto& [debut, fin, motif] : c.Avant) Internat->Creer(eleve, debut, fin, motif, n);
        Internat->AjouterModifierOuSupprimerPourEleveALaDate(eleve, c.Jour, c.Motif);
        EXPECT_EQ(Spans(eleve), c.Apres);
        for (uint32_t a : B.Base()->XiAbsenceInternat()->AbsencesInternatDEleve(eleve))
            EXPECT_EQ(B.SuivisDe(a, GAR_AbsenceInternat), 1u) << "one follow-up per span";
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
    EXPECT_EQ(B.Base()->XiSuiviAbsenceRetard()->NombreArticles(),
              B.Base()->XiAbsenceInternat()->NombreArticles())
        << "no follow-up left behind";
}

TEST_F(ServicesInternatFormatGEP, JoinedSpansKeepTheFollowUpsWithContentOfTheOneThatGoes) {
    const uint32_t r = B.MotifAbsence(u"Malade");
    const uint32_t eleve = B.NouvelEleve(u"Interne");
    uint32_t mardi = 0, jeudi = 0;
    Internat->Creer(eleve, Oct(14), Oct(14), r, mardi);
    Internat->Creer(eleve, Oct(16), Oct(16), r, jeudi);
    TypeMedia media{};
    B.Base()->XiMedia()->RemplirArticleDefaut(media);
    media.Code = u"ZZ";
    media.Libelle = u"Pigeon voyageur";
    const uint32_t suivi =
        B.Base()->XiSuiviAbsenceRetard()->SuivisDEnregistrement(jeudi, GAR_AbsenceInternat).front();
    B.Service<IServiceSuiviAbsenceRetard>()->ModifierMedia(suivi, B.Base()->XiMedia()->CreerArticle(media));

    Internat->AjouterModifierOuSupprimerPourEleveALaDate(eleve, Oct(15), r);
    EXPECT_EQ(Spans(eleve), (TSpansEssai{{Oct(14), Oct(16), r}}));
    EXPECT_FALSE(B.Base()->XiAbsenceInternat()->Existe(jeudi));
    EXPECT_EQ(B.SuivisDe(mardi, GAR_AbsenceInternat), 2u) << "its own and the copy of Thursday's";
    EXPECT_EQ(B.SuivisDe(jeudi, GAR_AbsenceInternat), 0u);
}

TEST_F(ServicesInternatFormatGEP, SpansMoveOffDaysNoLongerWorked) {
    const uint32_t r = B.MotifAbsence(u"Malade");
    struct Cas {
        const char* Libelle;
        TDateTime Debut, Fin;
        TSpansEssai Apres;
    };
    // Tuesday 14 and Friday 24 October become holidays.
    const Cas cas[] = {
        {"one day now a holiday: deleted", Oct(14), Oct(14), {}},
        {"a span of no working day: deleted", Oct(18), Oct(19), {}},
        {"Friday to Monday, both worked: kept", Oct(17), Oct(20), {{Oct(17), Oct(20), r}}},
        {"Friday to Monday, Friday a holiday: Monday only", Oct(24), Oct(27), {{Oct(27), Oct(27), r}}},
        {"Monday to Sunday: up to Friday", Oct(13), Oct(19), {{Oct(13), Oct(17), r}}},
    };
    std::vector<uint32_t> eleves;
    for (const Cas& c : cas) {
        eleves.push_back(B.NouvelEleve(u"Interne"));
        uint32_t n = 0;
        Internat->Creer(eleves.back(), c.Debut, c.Fin, r, n);
    }
    Ferie(Oct(14));
    Ferie(Oct(24));
    Internat->ConvertirSuivantJoursOuvresEtFeries();
    for (size_t k = 0; k < std::size(cas); ++k) {
        SCOPED_TRACE(cas[k].Libelle);
        EXPECT_EQ(Spans(eleves[k]), cas[k].Apres);
    }
    EXPECT_EQ(B.Base()->XiSuiviAbsenceRetard()->NombreArticles(),
              B.Base()->XiAbsenceInternat()->NombreArticles());
}

TEST_F(ServicesInternatFormatGEP, NationalFileRowsHoldTheCountOfTheirGenre) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t malade = B.MotifAbsence(u"Malade"), bus = B.MotifRetard(u"Bus");
    EXPECT_EQ(GEP->SupprimerToutesLes(OOT_ContinuerSiErreurRetourSucces)->NombreResultats(), 0)
        << "an empty table: an empty result";
    uint32_t absence = 0, retard = 0;
    GEP->CreerAbsence(eleve, malade, Oct(14) + 0.3, Oct(14) + 0.7, 2.5f, absence);
    GEP->CreerRetard(eleve, bus, Oct(15) + 0.3, Oct(15) + 0.31, 3, retard);
    TXiAbsenceFormatGEP* t = B.Base()->XiAbsenceFormatGEP();
    const TypeAbsenceFormatGEP a = t->GetArticleExistant(absence)->Contenu(),
                               l = t->GetArticleExistant(retard)->Contenu();
    EXPECT_EQ(a.Genre, T_Absence);
    EXPECT_EQ(a.DjAjustees, 2.5f);
    EXPECT_EQ(a.NbRetards, 0u);
    EXPECT_EQ(l.Genre, T_Retard);
    EXPECT_EQ(l.NbRetards, 3u);
    EXPECT_EQ(l.DjAjustees, 0.f);
    EXPECT_EQ(l.NumeroMotif, bus);
    uint32_t refuse = 0;
    EXPECT_THROW(GEP->CreerAbsence(eleve, 999999, Oct(14), Oct(14), 1.f, refuse), Exception)
        << "an unknown reason";
    EXPECT_THROW(GEP->CreerRetard(0, bus, Oct(14), Oct(14), 1, refuse), Exception) << "no pupil";
    GEP->ModifierMotifAbsence(retard, malade);
    EXPECT_EQ(t->GetArticleExistant(retard)->Contenu().Genre, T_Absence) << "the reason's genre follows";
    TypeAbsenceFormatGEP autre = a;
    autre.Ident = 4242;
    autre.NbRetards = 7;
    GEP->Modifier(absence, autre);
    EXPECT_EQ(t->GetArticleExistant(absence)->Contenu().Ident, a.Ident) << "the stored ident kept";
    EXPECT_EQ(t->GetArticleExistant(absence)->Contenu().NbRetards, 7u);
    EXPECT_FALSE(GEP->SupprimerToutesLes(OOT_AnnulerSiErreur));
    EXPECT_EQ(t->NombreArticles(), 0u);
}

TEST_F(ServicesInternatFormatGEP, ADeletedAbsenceReasonLeavesBoardingAndNationalFileRowsWithout) {
    const uint32_t malade = B.MotifAbsence(u"Malade"), garde = B.MotifAbsence(u"Garde");
    const uint32_t eleve = B.NouvelEleve(u"A");
    uint32_t internat = 0, autre = 0, gep = 0;
    Internat->Creer(eleve, Oct(14), Oct(15), malade, internat);
    Internat->Creer(eleve, Oct(17), Oct(17), garde, autre);
    GEP->CreerAbsence(eleve, malade, Oct(14), Oct(15), 4.f, gep);
    B.Service<IServiceMotifAbsenceEleve>()->Supprimer(malade);
    EXPECT_FALSE(B.Base()->XiMotifAbsenceEleve()->Existe(malade));
    EXPECT_EQ(Spans(eleve), (TSpansEssai{{Oct(14), Oct(15), 0}, {Oct(17), Oct(17), garde}}));
    const TypeAbsenceFormatGEP g = B.Base()->XiAbsenceFormatGEP()->GetArticleExistant(gep)->Contenu();
    EXPECT_EQ(g.NumeroMotif, 0u);
    EXPECT_EQ(g.DjAjustees, 4.f) << "nothing else changes";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

} // namespace
