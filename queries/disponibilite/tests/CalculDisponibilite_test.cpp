// Availability grids of a resource and its linked resources, against a plain place-by-place,
// week-by-week model; where availabilities are kept; the constraint summary of a resource.

#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/disponibilite/RequetesDisponibilite.h"
#include "queries/disponibilite/tests/ModeleDisponibilite.h"
#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <random>

namespace {

using modele_disponibilite::Grilles;
using modele_disponibilite::Preparer;

class Disponibilites : public VieScolaireEssai {
protected:
    void SetUp() override {
        VieScolaireEssai::SetUp();
        TypeDomaine a, b;
        for (uint32_t w = 1; w <= 44; ++w) (w % 2 ? a : b).AjouterSemaine(w);
        B->ParametresAnnee()->SetDomaineFrequence(QZ1, a);
        B->ParametresAnnee()->SetDomaineFrequence(QZ2, b);
        R()->InitialiserGrilles(FGrilles);
    }
    TRequetesCalculDisponibilite* R() const { return B->RequetesCalculDisponibilite(); }

    uint32_t UneSalle(int32_t AOccurences = 1) {
        TypeSalle s;
        B->XiSalle()->InitialiserArticle(&s);
        s.Nom = u"S" + IntToStr(++FCompteur);
        s.NombreDOccurences = AOccurences;
        return Inserer(B->XiSalle(), s);
    }
    void SalleDansGroupe(uint32_t AGroupe, uint32_t ASalle) {
        TypeRelationSalles r{};
        r.NumeroGroupe = AGroupe;
        r.NumeroSalle = ASalle;
        Inserer(B->XiRelationSalles(), r);
    }
    uint32_t UnGroupe(std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.NomTlx = g.NomVarenta = u"G" + IntToStr(++FCompteur);
        const uint32_t n = Inserer(B->XiGroupe(), g);
        for (const TypeGenreRessourceEtNumero& c : AComposantes) {
            TypeRelationGroupeComposante r{};
            r.NumeroGroupe = n;
            r.GenreComposante = c.Genre;
            r.NumeroComposante = c.Numero;
            Inserer(B->XiRelationGroupeComposante(), r);
        }
        return n;
    }
    uint32_t Dispo(TypeGenreArticleDispo AGenre, uint32_t ANumero, uint32_t ADebut, uint32_t AFin,
                   TypeGenreDisponibilite AKind, const TypeDomaine& ADomaine = CDomainePlein) {
        TypeDisponibilite d{};
        d.GenreArticle = AGenre;
        d.NumeroArticle = ANumero;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.GenreDisponibilite = AKind;
        d.DomaineDisponibilite = ADomaine;
        return Inserer(B->XiDisponibilite(), d);
    }
    uint32_t CoursLie(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                      std::initializer_list<TypeGenreRessourceEtNumero> ARessources,
                      TypeStatutCours AStatut = EnseignementNormal) {
        const uint32_t c = UnCours(APlace, ADuree, CDomainePlein, 0, AStatut);
        TypeCours cours;
        B->XiCours()->LireArticle(c, cours);
        cours.Periode = APeriode;
        B->XiCours()->ModifierArticleSansControle(c, cours);
        for (const TypeGenreRessourceEtNumero& r : ARessources) LienRessource(c, r.Genre, r.Numero);
        return c;
    }
    static TypeGenreRessourceEtNumero Res(TypeGenreRessource AGenre, uint32_t ANumero) {
        TypeGenreRessourceEtNumero r;
        r.Init(AGenre, ANumero);
        return r;
    }
    TypeGrillesTlxRessource Calculer(TypeGenreRessource AGenre, uint32_t ARessource, bool AAvecLiees = true,
                                     const TypeDomaine& ADomaine = CDomainePlein, bool ASubstituts = false) {
        R()->CalculerDisponibiliteRessource(AGenre, ARessource, AAvecLiees, ADomaine, ASubstituts, FGrilles);
        return FGrilles;
    }
    TypeGrillesTlxRessource FGrilles;
};

TEST_F(Disponibilites, GridsMatchTheWalkOfTheModelOnRandomBases) {
    std::mt19937 alea(1432);
    auto au = [&](uint32_t a, uint32_t b) { return std::uniform_int_distribution<uint32_t>(a, b)(alea); };
    auto domaine = [&] {
        TypeDomaine d;
        if (au(0, 3) == 0) return CDomainePlein;
        for (uint32_t w = 1; w <= 52; ++w)
            if (au(0, 2) == 0) d.AjouterSemaine(w);
        return d;
    };
    std::vector<TypeGenreRessourceEtNumero> ressources;
    for (uint32_t p = 1; p <= 4; ++p) ressources.push_back(Res(Professeur, p));
    for (int k = 0; k < 3; ++k) {
        const uint32_t classe = UneClasse();
        ressources.push_back(Res(Classe, classe));
        for (int i = 0; i < 2; ++i) ressources.push_back(Res(PartieDivision, Partie(classe)));
    }
    ressources.push_back(Res(Groupe, UnGroupe({ressources[4], ressources[9]})));
    const uint32_t famille = UneSalle(2), s1 = UneSalle(), s2 = UneSalle(), multi = UneSalle(3);
    SalleDansGroupe(famille, s1);
    SalleDansGroupe(famille, s2);
    for (uint32_t s : {famille, s1, s2, multi}) ressources.push_back(Res(Salle, s));

    const TypeGenrePeriode periodes[] = {SemaineA, SemaineB, SemaineAB, SemaineQ};
    for (int i = 0; i < 120; ++i) {
        const uint32_t duree = au(1, 3);
        const uint32_t c = UnCours(au(0, 4) * P + au(0, P - duree), duree, CDomainePlein, 0,
                                   au(0, 9) == 0 ? EnseignementRemplacement : EnseignementNormal);
        TypeCours cours;
        B->XiCours()->LireArticle(c, cours);
        cours.Periode = periodes[au(0, 3)];
        if (au(0, 12) == 0) cours.Parente = CoursPere;
        B->XiCours()->ModifierArticleSansControle(c, cours);
        for (uint32_t k = au(1, 3); k > 0; --k) {
            const TypeGenreRessourceEtNumero& r = ressources[au(0, uint32_t(ressources.size()) - 1)];
            LienRessource(c, r.Genre, r.Numero, domaine());
        }
    }
    const TypeGenreDisponibilite genres[] = {GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure,
                                             GD_Priorite1, GD_Priorite2};
    for (int i = 0; i < 80; ++i) {
        const TypeGenreRessourceEtNumero& r = ressources[au(0, uint32_t(ressources.size()) - 1)];
        if (r.Genre == Groupe || r.Genre == PartieDivision) continue;
        const TypeGenreArticleDispo g = r.Genre == Classe ? GA_Classe : r.Genre == Salle ? GA_Salle : GA_Professeur;
        const uint32_t debut = au(0, 5 * P - 1);
        Dispo(g, r.Numero, debut, std::min(debut + au(0, 6), 5 * P - 1), genres[au(0, 4)], domaine());
    }

    TypeDomaine impairs, troisPremieres = Semaines(1, 3);
    for (uint32_t w = 1; w <= 52; w += 2) impairs.AjouterSemaine(w);
    for (const TypeGenreRessourceEtNumero& r : ressources)
        for (bool liees : {false, true})
            for (const TypeDomaine& w : {CDomainePlein, impairs, troisPremieres, CDomaineVide}) {
                SCOPED_TRACE(::testing::Message() << "genre " << int(r.Genre) << " number " << r.Numero
                                                  << (liees ? " with links" : "") << " weeks " << w.Bits());
                const TypeGrillesTlxRessource attendu = Grilles(*B, Preparer(*B, r.Genre, r.Numero, liees), w);
                EXPECT_EQ(Calculer(r.Genre, r.Numero, liees, w), attendu);
            }
}

TEST_F(Disponibilites, EdgeCases) {
    const uint32_t prof = 7, autre = 8;
    const uint32_t classe = UneClasse(), partie = Partie(classe);
    const uint32_t groupe = UnGroupe({Res(Classe, classe)});
    const uint32_t multi = UneSalle(3);
    const uint32_t a = CoursLie(PlaceCours(0, 0), 2, SemaineA, {Res(Professeur, prof)});
    const uint32_t q = CoursLie(PlaceCours(0, 2), 1, SemaineQ, {Res(Professeur, prof)});
    CoursLie(PlaceCours(1, 0), 1, SemaineAB, {Res(Professeur, prof), Res(Salle, multi)});
    const uint32_t y = CoursLie(PlaceCours(1, 0), 1, SemaineAB, {Res(Classe, classe), Res(Salle, multi)});
    CoursLie(PlaceCours(1, 0), 1, SemaineAB, {Res(Professeur, autre), Res(Salle, multi)});
    // Every odd week of the first fortnight from 1 to 44, not the second's weeks.
    TypeDomaine impairs;
    for (uint32_t w = 1; w <= 44; w += 2) impairs.AjouterSemaine(w);
    Dispo(GA_Professeur, prof, PlaceCours(2, 0), PlaceCours(2, 1), GD_IndisponibiliteDure, impairs);
    Dispo(GA_Professeur, prof, PlaceCours(2, 3), PlaceCours(2, 3), GD_Priorite1, impairs);
    Dispo(GA_Professeur, prof, PlaceCours(3, 0), PlaceCours(3, 0), GD_Voeu, Semaines(50, 52));
    Dispo(GA_Classe, classe, PlaceCours(4, 0), PlaceCours(4, 0), GD_IndisponibiliteSouple);

    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Ressource;
        uint32_t Place;
        uint32_t Grille0, Grille1;
    } cas[] = {
        {"a week-A course only in grid 0", Professeur, prof, PlaceCours(0, 1), a, 0},
        {"a fortnightly course in both", Professeur, prof, PlaceCours(0, 2), q, q},
        {"the class's own course", Classe, classe, PlaceCours(1, 0), y, y},
        {"a group shows its components' courses", Groupe, groupe, PlaceCours(1, 0), y, y},
        {"a room holding several courses counts them", Salle, multi, PlaceCours(1, 0), 3, 3},
        {"whole weeks of the first fortnight only in grid 0", Professeur, prof, PlaceCours(2, 1),
         0x40000000 | 0x08000000, 0},
        {"a priority gets its own whole-weeks bit", Professeur, prof, PlaceCours(2, 3), 0x04000000 | 0x01000000, 0},
        {"a wish outside the fortnights' weeks leaves both grids", Professeur, prof, PlaceCours(3, 0), 0, 0},
        {"a part carries its class's availabilities", PartieDivision, partie, PlaceCours(4, 0),
         0x20000000 | 0x08000000, 0x20000000 | 0x08000000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeGrillesTlxRessource g = Calculer(c.Genre, c.Ressource);
        EXPECT_EQ(g[0][c.Place], c.Grille0);
        EXPECT_EQ(g[1][c.Place], c.Grille1);
    }
    // A group's own grids carry no availability.
    TypeGrillesTlxRessource travail, resultat;
    R()->InitialiserGrilles(travail);
    R()->InitialiserGrilles(resultat);
    R()->RemplirGrillesRessource(groupe, Groupe, false, CDomainePlein, false, travail);
    EXPECT_EQ(travail[0], TypeSimpleTlxRessource(5 * P, 0));
    // The teacher and the class together at the same place: two different courses.
    R()->RemplirGrillesRessource(prof, Professeur, false, CDomainePlein, false, travail);
    TRequetesCalculDisponibilite::FusionnerGrilles(travail, resultat, false);
    R()->RemplirGrillesRessource(classe, Classe, false, CDomainePlein, false, travail);
    TRequetesCalculDisponibilite::FusionnerGrilles(travail, resultat, false);
    EXPECT_EQ(resultat[0][PlaceCours(1, 0)], 0xFFFFFFu);
    EXPECT_EQ(resultat[0][PlaceCours(0, 0)], a);
}

TEST_F(Disponibilites, SubstituteModeLeavesOutTouchedCoursesAndKeepsOtherStatuses) {
    const uint32_t prof = 3;
    const uint32_t annule = CoursLie(PlaceCours(0, 0), 1, SemaineAB, {Res(Professeur, prof)});
    Annulation(annule, cacManuelle, 0, Semaines(5, 5));
    const uint32_t remplacement =
        CoursLie(PlaceCours(0, 1), 1, SemaineAB, {Res(Professeur, prof)}, EnseignementRemplacement);
    CoursLie(PlaceCours(0, 2), 1, SemaineAB, {Res(Professeur, prof)}, ConseilDeClasse); // never shown
    struct Cas {
        bool Substituts;
        TypeDomaine Semaines;
        uint32_t Attendu[3];
    } cas[] = {
        {false, CDomainePlein, {annule, 0, 0}},
        {true, Semaines(4, 6), {0, remplacement, 0}},
        {true, Semaines(6, 8), {annule, remplacement, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.Substituts << " " << c.Semaines.Bits());
        const TypeGrillesTlxRessource g = Calculer(Professeur, prof, false, c.Semaines, c.Substituts);
        for (uint32_t s = 0; s < 3; ++s) EXPECT_EQ(g[0][PlaceCours(0, s)], c.Attendu[s]) << s;
    }
}

TEST_F(Disponibilites, GridsOfAResourceThroughACourse) {
    const uint32_t classe = UneClasse(), p1 = Partie(classe), p2 = Partie(classe);
    const uint32_t pere = CoursLie(PlaceCours(0, 0), 2, SemaineAB, {Res(Classe, classe)});
    TypeCours c;
    B->XiCours()->LireArticle(pere, c);
    c.Parente = CoursPere;
    B->XiCours()->ModifierArticleSansControle(pere, c);
    const uint32_t fils = CoursLie(PlaceCours(0, 0), 1, SemaineAB, {Res(PartieDivision, p1)});
    B->XiCours()->LireArticle(fils, c);
    c.Parente = CoursFils;
    c.NumeroCoursPere = pere;
    B->XiCours()->ModifierArticleSansControle(fils, c);
    const uint32_t autre = CoursLie(PlaceCours(3, 0), 1, SemaineAB, {Res(PartieDivision, p2)});
    Dispo(GA_Classe, classe, PlaceCours(4, 0), PlaceCours(4, 0), GD_Voeu);

    // A missing course leaves the grids as they are.
    FGrilles[0][0] = 77;
    R()->CalculerDisponibiliteRessourceDuCours(PartieDivision, p2, 999, CDomainePlein, false, FGrilles);
    EXPECT_EQ(FGrilles[0][0], 77u);

    // The father course: the part without courses of its family is left out.
    R()->CalculerDisponibiliteRessourceDuCours(PartieDivision, p2, pere, CDomainePlein, false, FGrilles);
    EXPECT_EQ(FGrilles[0][PlaceCours(3, 0)], 0u);
    R()->CalculerDisponibiliteRessourceDuCours(PartieDivision, p1, pere, CDomainePlein, false, FGrilles);
    EXPECT_EQ(FGrilles[0][PlaceCours(0, 0)], fils);
    EXPECT_EQ(FGrilles[0][PlaceCours(4, 0)] & 0x10000000, 0x10000000u);
    // An ordinary course: every resource tied to the part.
    R()->CalculerDisponibiliteRessourceDuCours(PartieDivision, p2, autre, CDomainePlein, false, FGrilles);
    EXPECT_EQ(FGrilles[0][PlaceCours(3, 0)], autre);
}

TEST_F(Disponibilites, ResourceWhoseAvailabilitiesApply) {
    const uint32_t classe = UneClasse(), partie = Partie(classe);
    const uint32_t haut = UneSalle(2), milieu = UneSalle(2), feuille = UneSalle(), seule = UneSalle();
    SalleDansGroupe(haut, milieu);
    SalleDansGroupe(milieu, feuille);
    TRequetesDisponibilite* d = B->RequetesDisponibilite();
    struct Cas {
        TypeGenreRessource Genre;
        uint32_t Numero, Attendu;
    } cas[] = {{PartieDivision, partie, classe}, {Salle, feuille, haut}, {Salle, milieu, haut},
               {Salle, seule, seule},            {Professeur, 12, 12},   {Classe, classe, classe}};
    for (const Cas& c : cas) EXPECT_EQ(d->RessourceDeDisponibilite(c.Genre, c.Numero), c.Attendu) << c.Numero;
}

TEST_F(Disponibilites, ConstraintSummaryOfAResource) {
    TypeProfesseur p;
    B->XiProfesseur()->InitialiserArticle(&p);
    p.Nom = u"P";
    p.NombreDOccurences = 1;
    TypeContraintesProfesseur cp;
    B->XiContraintesProfesseur()->InitialiserArticle(&cp);
    cp.MaxHeuresParJour = 6;
    cp.DemiJoursLibresGarantis = 2;
    cp.JoursConcernesDemiPension = {0, 2};
    p.NumeroContraintes = Inserer(B->XiContraintesProfesseur(), cp);
    const uint32_t prof = Inserer(B->XiProfesseur(), p);

    TypeClasse k;
    B->XiClasse()->InitialiserArticle(&k);
    k.Nom = u"K";
    TypeContraintesClasse ck;
    B->XiContraintesClasse()->InitialiserArticle(&ck);
    ck.MaxHeuresMatin = 4;
    k.NumeroContraintes = Inserer(B->XiContraintesClasse(), ck);
    const uint32_t classe = Inserer(B->XiClasse(), k);
    const uint32_t partie = Partie(classe);
    const uint32_t salle = UneSalle(4);

    TRequetesContraintes* r = B->RequetesContraintes();
    TypeContraintesRessource c;
    r->ContraintesRessource(Professeur, prof, c);
    EXPECT_EQ(c.Genre, uint32_t(Professeur));
    EXPECT_EQ(c.Numero, prof);
    EXPECT_EQ(c.NombreDOccurences, 1u);
    EXPECT_EQ(c.MaxHeuresParJour, 6u);
    EXPECT_EQ(c.JoursConcernesDemiPension, 0b101u);
    EXPECT_EQ(r->DemiJoursLibresGarantisRessource(Professeur, prof), 2u);

    r->ContraintesRessource(PartieDivision, partie, c);
    EXPECT_EQ(c.Genre, uint32_t(PartieDivision));
    EXPECT_EQ(c.Numero, partie);
    EXPECT_EQ(c.NombreDOccurences, 1u);
    EXPECT_EQ(c.MaxHeuresMatin, 4u);

    r->ContraintesRessource(Salle, salle, c);
    EXPECT_EQ(c.NombreDOccurences, 4u);
    EXPECT_EQ(c.MaxHeuresParJour, 0u);

    EXPECT_EQ(r->DemiJoursLibresGarantisRessource(Classe, classe), 0u);
    EXPECT_EQ(r->DemiJoursLibresGarantisRessource(Professeur, 9999), 0u);
    r->ContraintesRessource(Groupe, 9999, c);
    EXPECT_EQ(c.Genre, 0u);
    EXPECT_EQ(c.Numero, 0u);
}

} // namespace
