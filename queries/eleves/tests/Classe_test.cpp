// A class's default dates for entering orientation wishes, opinions and decisions.

#include "queries/calendrier/tests/CalendrierEssai.h"
#include "queries/eleves/RequetesClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"

namespace {

class ClasseEssai : public CalendrierEssai {
protected:
    void SetUp() override {
        CalendrierEssai::SetUp();
        TParametresAnnee* a = B->ParametresAnnee();
        a->SetDateFinPeriodeNotationOfficielle(PremierTrimestre, EncodeDate(2025, 11, 28));
        a->SetDateFinPeriodeNotationOfficielle(SecondTrimestre, EncodeDate(2026, 3, 6));
        a->SetDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, EncodeDate(2026, 7, 3));
        a->SetDateFinPeriodeNotationOfficielle(PremierSemestre, EncodeDate(2026, 1, 23));
        a->SetDateFinPeriodeNotationOfficielle(SecondSemestre, EncodeDate(2026, 7, 3));
        a->SetDateFinPeriodeNotationOfficielle(PeriodeContinue, EncodeDate(2026, 7, 3));
    }
    uint32_t UneClasse(TypeGenreNotation AGenre) {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = u"C" + IntToStr(++FCompteur);
        c.GenreNotation = AGenre;
        return Inserer(B->XiClasse(), c);
    }
    void Conseil(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode, TDateTime ADate) {
        TypeRelationPeriodeNotationClasse r;
        B->XiRelationPeriodeNotationClasse()->InitialiserArticle(&r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = B->XiPeriodeNotation()->GetPeriodeOfficielle(APeriode);
        r.DateConseilSaisie = ADate;
        Inserer(B->XiRelationPeriodeNotationClasse(), r);
    }
    TDateTime Date(uint32_t AClasse, TypeDateSaisieOrientation AGenre) {
        return B->RequetesClasse()->DateSaisieOrientationParDefaut(AClasse, AGenre);
    }
    int FCompteur = 0;
};

TEST_F(ClasseEssai, DatesParDefaut) {
    const TDateTime premiere = EncodeDate(2025, 9, 1), derniere = EncodeDate(2026, 7, 3);
    const uint32_t trimestre = UneClasse(TypeGenreNotation::Trimestrielle);
    const uint32_t semestre = UneClasse(TypeGenreNotation::Semestrielle);
    const uint32_t annee = UneClasse(TypeGenreNotation::Annuelle);
    const uint32_t aucun = UneClasse(TypeGenreNotation::Aucun);
    const uint32_t conseilFinAnnee = UneClasse(TypeGenreNotation::Trimestrielle);
    Conseil(conseilFinAnnee, SecondTrimestre, derniere);
    Conseil(conseilFinAnnee, TroisiemeTrimestre, EncodeDate(2026, 6, 26)); // a Friday
    const uint32_t conseilHorsAnnee = UneClasse(TypeGenreNotation::Semestrielle);
    Conseil(conseilHorsAnnee, PremierSemestre, EncodeDate(2025, 8, 1));
    const uint32_t conseilAnnuel = UneClasse(TypeGenreNotation::Annuelle);
    Conseil(conseilAnnuel, PeriodeContinue, EncodeDate(2026, 6, 10));

    const struct {
        const char* Nom;
        uint32_t Classe;
        TypeDateSaisieOrientation Genre;
        TDateTime Attendu;
    } cas[] = {
        {"trimestrial: first wish from the first trimester's end", trimestre, DSO_Debut1iereDemandeFamille,
         EncodeDate(2025, 11, 28)},
        {"trimestrial: second wish until the year's end", trimestre, DSO_Fin2iemeDemandeFamille, derniere},
        {"trimestrial, no council: the second trimester's end", trimestre, DSO_Avis, EncodeDate(2026, 3, 6)},
        {"council on the year's last day: the day after the year", conseilFinAnnee, DSO_Avis, derniere + 1.0},
        {"council on a Friday: the next Monday", conseilFinAnnee, DSO_Decision, EncodeDate(2026, 6, 29)},
        {"semestrial: first wish from the year's start", semestre, DSO_Debut1iereDemandeFamille, premiere},
        {"semestrial, no council: the day before the semester's end", semestre, DSO_Avis,
         EncodeDate(2026, 1, 22)},
        {"council before the year: the day after the year", conseilHorsAnnee, DSO_Avis, derniere + 1.0},
        {"annual: no first wish", annee, DSO_Fin1iereDemandeFamille, 0},
        {"annual: no opinion", annee, DSO_Avis, 0},
        {"annual, no council: the year's last day", annee, DSO_Decision, derniere},
        {"annual council: the next day", conseilAnnuel, DSO_Decision, EncodeDate(2026, 6, 11)},
        {"no notation", aucun, DSO_Decision, premiere},
        {"a missing class", 999, DSO_Avis, premiere},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(double(Date(c.Classe, c.Genre)), double(c.Attendu));
    }
}

} // namespace
