// The label a course shows on some weeks, in a school base: from its status, its cancellations
// and the absences behind them, and for a replacement course from how it differs from the
// course it replaces.

#include "queries/eleves/tests/VieScolaireEssai.h"
#include "queries/visu/RequetesVisuCours.h"
#include "queries/visu/tests/RequetesVisuEssai.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <functional>

namespace {

class EtiquetteCours : public RequetesVisuTextes {
protected:
    static constexpr uint32_t CSemaine = 3;

    void SetUp() override {
        RequetesVisuTextes::SetUp();
        FSemaine.AjouterSemaine(CSemaine);
        FAutreSemaine.AjouterSemaine(CSemaine + 7);
        FProf1 = Professeur(u"Martin", u"Jeanne", 0, 0);
        FProf2 = Professeur(u"Durand", u"Paul", 0, 0);
        FClasse = Creer(B->XiClasse(), [](TypeClasse& c) { c.Nom = u"6A"; });
    }

    uint32_t Cours(TypeStatutCours AStatut, uint32_t APlace = 4, bool ACoEnseignement = false) {
        return Creer(B->XiCours(), [&](TypeCours& c) {
            c.StatutCours = AStatut;
            c.Parente = CoursSimple;
            c.Place = APlace;
            c.Duree = 2;
            c.DomaineCours = c.DomainePotentiel = CDomainePlein;
            c.CoEnseignement = ACoEnseignement;
        });
    }
    void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
        Creer(B->XiRelationCoursRessource(), [&](TypeRelationCoursRessource& r) {
            r.NumeroCours = ACours;
            r.GenreRessource = AGenre;
            r.NumeroRessource = ARessource;
            r.DomaineRelation = CDomainePlein;
        });
    }
    // A normal course of the first teacher and the class.
    uint32_t CoursNormal(bool ACoEnseignement = false) {
        const uint32_t cours = Cours(EnseignementNormal, 4, ACoEnseignement);
        Lien(cours, ::Professeur, FProf1);
        Lien(cours, Classe, FClasse);
        return cours;
    }
    uint32_t Motif(const String& ALibelle, TypeStatutMotif AStatut) {
        return Creer(B->XiMotifAbsenceRessource(), [&](TypeMotifAbsenceRessource& m) {
            m.Libelle = ALibelle;
            m.StatutMotif[::Professeur] = AStatut;
        });
    }
    uint32_t Absence(uint32_t AProfesseur, uint32_t AMotif) {
        return Creer(B->XiAbsenceRessource(), [&](TypeAbsenceRessource& a) {
            a.PlaceDebut = FPlaceAbsence++; // the reason and first place tell a teacher's absences apart
            a.PlaceFin = 200;
            a.NumeroMotif = AMotif;
            a.GenreRessource = ::Professeur;
            a.NumeroRessource = AProfesseur;
        });
    }
    void Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, const TypeDomaine& ADomaine,
                    uint32_t AAbsence = 0) {
        Creer(B->XiAnnulationCours(), [&](TypeAnnulationCours& a) {
            a.NumeroCours = ACours;
            a.GenreCauseAnnulation = ACause;
            a.NumeroCauseAnnulation = AAbsence;
            a.DomaineAnnulation = ADomaine;
        });
    }
    void AnnulationParAbsence(uint32_t ACours, uint32_t AMotif) {
        Annulation(ACours, cacAbsence, FSemaine, Absence(FProf1, AMotif));
    }
    void Substitution(uint32_t ANormal, uint32_t ASubstitut) {
        Creer(B->XiRelationCoursSubstitut(), [&](TypeRelationCoursSubstitut& r) {
            r.NumeroCoursNormal = ANormal;
            r.NumeroCoursSubstitut = ASubstitut;
            r.Domaine = FSemaine;
        });
    }
    // A replacement of the normal course at that place, for the class, with that teacher (none: 0).
    uint32_t Remplacement(uint32_t ANormal, uint32_t APlace, uint32_t AProfesseur) {
        const uint32_t substitut = Cours(EnseignementRemplacement, APlace);
        if (AProfesseur) Lien(substitut, ::Professeur, AProfesseur);
        Lien(substitut, Classe, FClasse);
        if (ANormal) Substitution(ANormal, substitut);
        return substitut;
    }

    String Libelle(uint32_t ACours, bool ADetaille = false) {
        return B->RequetesVisuEtiquetteCours()->LibelleEtiquetteCours(ACours, FSemaine, ADetaille);
    }
    String Etiquette(TypeOrigineCreationEtiquetteCours AGenre) {
        return B->XiEtiquetteCours()->GetRaisonStd(AGenre);
    }

    TypeDomaine FSemaine, FAutreSemaine;
    uint32_t FProf1 = 0, FProf2 = 0, FClasse = 0;
    uint32_t FPlaceAbsence = 0;
};

TEST_F(EtiquetteCours, NormalCourseShowsWhatCancelsItOnTheWeeks) {
    const uint32_t administratif = Motif(u"Stage d'essai", Administratif);
    const uint32_t personnel = Motif(u"Raison personnelle d'essai", ::Personnel);
    const uint32_t sansGenre = Motif(u"Raison d'essai sans genre", SMAucun);
    struct TypeCas {
        const char* Nom;
        std::function<void(uint32_t)> Preparer;
        TypeOrigineCreationEtiquetteCours Genre;
    };
    const TypeCas cas[] = {
        {"nothing", [](uint32_t) {}, OCEC_Utilisateur},
        {"manual", [&](uint32_t c) { Annulation(c, cacManuelle, FSemaine); }, OCEC_Pre_Annule},
        {"manual on another week", [&](uint32_t c) { Annulation(c, cacManuelle, FAutreSemaine); }, OCEC_Utilisateur},
        {"to make room", [&](uint32_t c) { Annulation(c, cacPourFairePlace, FSemaine); }, OCEC_Pre_AbsenceClasse},
        {"temporary", [&](uint32_t c) { Annulation(c, cacTemporaire, FSemaine); }, OCEC_Pre_AbsenceClasse},
        {"temporary and absence",
         [&](uint32_t c) {
             Annulation(c, cacTemporaire, FSemaine);
             AnnulationParAbsence(c, personnel);
         },
         OCEC_Pre_Annule},
        {"manual and absence",
         [&](uint32_t c) {
             Annulation(c, cacManuelle, FSemaine);
             AnnulationParAbsence(c, personnel);
         },
         OCEC_Pre_Annule},
        {"absence, administrative", [&](uint32_t c) { AnnulationParAbsence(c, administratif); },
         OCEC_Pre_AbsProfMotifAdmn},
        {"two absences, one personal reason",
         [&](uint32_t c) {
             AnnulationParAbsence(c, personnel);
             AnnulationParAbsence(c, personnel);
         },
         OCEC_Pre_AbsProfMotifPerso},
        {"absence whose reason has no kind", [&](uint32_t c) { AnnulationParAbsence(c, sansGenre); },
         OCEC_Pre_ATraiter},
        {"absence on another week",
         [&](uint32_t c) { Annulation(c, cacAbsence, FAutreSemaine, Absence(FProf1, personnel)); },
         OCEC_Utilisateur},
        {"substituted", [&](uint32_t c) { Remplacement(c, 4, FProf2); }, OCEC_Pre_Annule},
    };
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t cours = CoursNormal();
        c.Preparer(cours);
        EXPECT_EQ(Libelle(cours), Etiquette(c.Genre));
    }
    EXPECT_EQ(Etiquette(OCEC_Utilisateur), u"");
}

TEST_F(EtiquetteCours, AbsencesOfSeveralReasonsShowTheirOwnText) {
    const uint32_t cours = CoursNormal();
    AnnulationParAbsence(cours, Motif(u"Stage d'essai", Administratif));
    AnnulationParAbsence(cours, Motif(u"Raison personnelle d'essai", ::Personnel));
    EXPECT_EQ(Libelle(cours), u"Absences de professeur");
    EXPECT_EQ(Libelle(cours, true), u"Absences de professeur");
}

TEST_F(EtiquetteCours, StatusGivesTheLabelOfOtherCourses) {
    EXPECT_EQ(Libelle(Cours(ConseilDeClasse)), u"");
    EXPECT_EQ(Libelle(Cours(EnseignementAnnule)), Etiquette(OCEC_Pre_Annule));
    EXPECT_EQ(Libelle(Cours(EnseignementPermanence)), Etiquette(OCEC_Pre_Permanence));
    EXPECT_EQ(Libelle(0), u"");
    EXPECT_EQ(Libelle(9999), u"");
    EXPECT_NE(Etiquette(OCEC_Pre_Permanence), u"");
}

TEST_F(EtiquetteCours, ReplacementShowsHowItDiffersFromTheReplacedCourse) {
    struct TypeCas {
        const char* Nom;
        std::function<uint32_t()> Preparer;
        bool Detaille;
        String Attendu;
    };
    const TypeCas cas[] = {
        {"same course", [&] { return Remplacement(CoursNormal(), 4, FProf1); }, false,
         Etiquette(OCEC_Pre_ATraiter)},
        {"moved", [&] { return Remplacement(CoursNormal(), 8, FProf1); }, false, Etiquette(OCEC_Pre_Deplace)},
        {"replacing nothing", [&] { return Remplacement(0, 4, FProf1); }, false, Etiquette(OCEC_Pre_Exceptionnel)},
        {"other teacher, detailed", [&] { return Remplacement(CoursNormal(), 4, FProf2); }, true,
         u"Remplacement de Martin J."},
        {"other teacher", [&] { return Remplacement(CoursNormal(), 4, FProf2); }, false,
         Etiquette(OCEC_Pre_Remplacement)},
        {"other teacher of a co-taught course", [&] { return Remplacement(CoursNormal(true), 4, FProf2); }, false,
         Etiquette(OCEC_Pre_Maintenu)},
        {"other teacher of a co-taught course, detailed",
         [&] { return Remplacement(CoursNormal(true), 4, FProf2); }, true, u"Remplacement de Martin J."},
        {"no teacher, detailed", [&] { return Remplacement(CoursNormal(), 4, 0); }, true,
         Etiquette(OCEC_Pre_Remplacement)},
    };
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Libelle(c.Preparer(), c.Detaille), c.Attendu);
    }
}

TEST_F(EtiquetteCours, ReplacementNamesEveryReplacedTeacher) {
    const uint32_t normal = CoursNormal();
    Lien(normal, ::Professeur, FProf2);
    const uint32_t autre = Professeur(u"Petit", u"Anne", 0, 0);
    EXPECT_EQ(Libelle(Remplacement(normal, 4, autre), true), u"Remplacement de Martin J., Durand P.");
}

TypeDifferencesSubstitut Drapeaux(uint16_t ABits) {
    TypeDifferencesSubstitut d;
    for (uint8_t bit = 0; bit < 16; ++bit)
        if (ABits >> bit & 1) d.Include(TypeDifferenceSubstitut(bit));
    return d;
}

TEST(GenreEtiquetteRemplacement, FollowsTheClassificationAndTheFlagWord) {
    struct TypeCas {
        TypeGenreSubstitut Genre;
        uint16_t Bits;
        bool Detaille;
        uint8_t Attendu;
    };
    const TypeCas cas[] = {
        {gsIdentique, 0, false, 13},
        {gsReduit, 0x0020, true, 9},
        {gsDeplace, 0, false, 7},
        {gsDeplaceAutreDuree, 0, false, 10},
        {gsSansCoursNormal, 0x0080, false, 8},
        {gsAutre, 0x0020, true, 10},
        {gsMemesElevesMemesPlaces, 0x1020, false, 17},
        {gsMemesElevesMemesPlaces, 0x3020, false, 12},
        {gsMemesElevesMemesPlaces, 0x5020, false, 12},
        {gsMemesElevesMemesPlaces, 0x1020, true, 12},
        {gsMemesElevesMemesPlaces, 0x1120, true, 17},
        {gsMemesElevesMemesPlaces, 0x1000, false, 10},
        {gsMemesElevesAutresPlaces, 0x1020, false, 10},
        {gsMemesElevesAutresPlaces, 0x2000, false, 12},
        {gsMemesElevesAutresPlaces, 0x0020, true, 12},
        {gsInclus, 0x3020, false, 9},
        {gsInclus, 0x0020, true, 12},
        {gsInclus, 0x0120, true, 9},
    };
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << std::hex << c.Bits << " " << c.Detaille);
        EXPECT_EQ(TRequetesVisuEtiquetteCours::GenreEtiquetteRemplacement(Drapeaux(c.Bits), c.Genre, c.Detaille),
                  c.Attendu);
    }
}

// A council session from Wednesday of week 1 to Tuesday of week 3, whose council on Monday of
// week 3 shares the teacher of a Monday course.
class EtiquetteCoursConseil : public VieScolaireEssai {
protected:
    static constexpr uint32_t CProf = 7;

    void SetUp() override {
        VieScolaireEssai::SetUp();
        TypeSessionConseil s;
        B->XiSessionConseil()->InitialiserArticle(&s);
        s.Libelle = u"Trimestre";
        s.DateDebut = Jour(1, 2);
        s.DateFin = Jour(3, 1);
        s.PlaceRelativeATlx = 0;
        s.PlacesParSequence = 1;
        s.DureeParJour = 10;
        FSession = Inserer(B->XiSessionConseil(), s);
        TypeConseilDeClasse c{};
        c.NumeroSession = FSession;
        c.NumeroCours = UnCours(8 * 10 + 3, 1, CDomainePlein, 0, ConseilDeClasse);
        Inserer(B->XiConseilDeClasse(), c);
        LienRessource(c.NumeroCours, Professeur, CProf);
    }
    uint32_t CoursDuLundi(TypeStatutCours AStatut) {
        const uint32_t cours = UnCours(PlaceCours(0, 2), 2, CDomainePlein, 0, AStatut);
        LienRessource(cours, Professeur, CProf);
        return cours;
    }
    String Libelle(uint32_t ACours, uint32_t ASemaine, bool ADetaille = false) {
        TypeDomaine semaine;
        semaine.AjouterSemaine(ASemaine);
        return B->RequetesVisuEtiquetteCours()->LibelleEtiquetteCours(ACours, semaine, ADetaille);
    }

    uint32_t FSession = 0;
};

TEST_F(EtiquetteCoursConseil, CouncilsComeBeforeOtherEvents) {
    const String parConseil = B->XiEtiquetteCours()->GetRaisonStd(OCEC_Pre_AnnuleParConseil);
    const uint32_t cours = CoursDuLundi(EnseignementNormal);
    TypeCoursGenantSession g{};
    g.NumeroSession = FSession;
    g.NumeroCours = cours;
    g.Priorite = pcgAnnule;
    Inserer(B->XiCoursGenantSession(), g);
    // Also replaced in week 3: the council still names the label.
    TypeRelationCoursSubstitut r{};
    r.NumeroCoursNormal = cours;
    r.NumeroCoursSubstitut = UnCours(PlaceCours(1, 2), 2, CDomainePlein, 0, EnseignementRemplacement);
    r.Domaine.AjouterSemaine(3);
    Inserer(B->XiRelationCoursSubstitut(), r);

    EXPECT_EQ(Libelle(cours, 2), parConseil);
    EXPECT_EQ(Libelle(cours, 3), parConseil);
    EXPECT_EQ(Libelle(cours, 10), u"");
    // A replacement course meeting the council, even with the detailed flag.
    const uint32_t remplacement = CoursDuLundi(EnseignementRemplacement);
    EXPECT_EQ(Libelle(remplacement, 3, true), parConseil);
    EXPECT_NE(Libelle(remplacement, 10, true), parConseil);
}

} // namespace
