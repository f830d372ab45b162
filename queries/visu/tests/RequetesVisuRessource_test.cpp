// The display queries of resources, marks, assignments, families, session times and courses, in
// a school base, and the holders built with what their entries give them.

#include "queries/visu/RequetesVisuCours.h"
#include "queries/visu/RequetesVisuDetenteurs.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "queries/visu/RequetesVisuNotes.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "queries/visu/tests/RequetesVisuEssai.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Service.h"

namespace {

class RequetesVisuRessources : public RequetesVisuTextes {
protected:
    uint32_t Classe(const String& ANom, bool AExtraite = true) {
        return Creer(B->XiClasse(), [&](TypeClasse& c) {
            c.Nom = ANom;
            c.EstExtrait = AExtraite;
        });
    }
    uint32_t Partition(const String& ANom, uint32_t AClasse) {
        return Creer(B->XiPartition(), [&](TypePartition& p) {
            p.Nom = ANom;
            p.NumeroClasse = AClasse;
        });
    }
    uint32_t Partie(const String& ANom, uint32_t AClasse, uint32_t APartition) {
        return Creer(B->XiPartieDeClasse(), [&](TypePartieDeClasse& p) {
            p.Nom = ANom;
            p.NumeroClasse = AClasse;
            p.NumeroPartition = APartition;
        });
    }
    uint32_t Salle(const String& ANom, bool AExtraite) {
        return Creer(B->XiSalle(), [&](TypeSalle& s) {
            s.Nom = ANom;
            s.EstExtraite = AExtraite;
            s.NumeroSite = 1;
        });
    }
    uint32_t Cours(TypeParenteCours AParente, TypeEtatCours AEtat, uint32_t APere = 0,
                   bool AVerrouJaune = false) {
        return Creer(B->XiCours(), [&](TypeCours& c) {
            c.Parente = AParente;
            c.Etat = AEtat;
            c.NumeroCoursPere = APere;
            c.VerrouJaune = AVerrouJaune;
            c.DomaineCours = c.DomainePotentiel = CDomainePlein;
        });
    }
    void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
              const String& ANomGroupe = u"") {
        Creer(B->XiRelationCoursRessource(), [&](TypeRelationCoursRessource& r) {
            r.NumeroCours = ACours;
            r.GenreRessource = AGenre;
            r.NumeroRessource = ARessource;
            r.NomGroupe = ANomGroupe;
            r.DomaineRelation = CDomainePlein;
        });
    }
};

TEST_F(RequetesVisuRessources, SpecialMarksAndValuesGiveTheirText) {
    struct TypeCas {
        int32_t Note; // raw 16-bit value; negative for the special marks
        bool DeuxChiffres, Court;
        const char16_t* Attendu;
    };
    const TypeCas cas[] = {
        {-1, false, false, u""},
        {-2, true, true, u""},
        {-3, false, false, u"Abs"},
        {-3, false, true, u"AB"},
        {-4, false, false, u"Disp"},
        {-4, false, true, u"DI"},
        {-5, false, false, u"N.Not"},
        {-5, false, true, u"NN"},
        {-6, false, false, u"Inap"},
        {-6, false, true, u"DI"},
        {-7, false, false, u"N.Rdu"},
        {-7, false, true, u"NN"},
        {0x0C32, false, false, u"12,50"}, // 12 and 50 hundredths
        {0x0532, false, false, u"5,50"},
        {0x0532, true, false, u"05,50"},
        {0, true, true, u"00,00"},
        {0x6400, true, false, u"100,0"}, // 100 and more: one decimal whatever the flag
        {0x6419, false, false, u"100,3"},
        {0x8000 | 0x0219, false, false, u"-2,25"},
    };
    TRequetesVisuCalculMoyenne* R = B->RequetesVisuCalculMoyenne();
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(c.Note);
        EXPECT_EQ(R->TexteNote(uint16_t(c.Note), c.DeuxChiffres, c.Court), c.Attendu);
    }
}

TEST_F(RequetesVisuRessources, ClassesPartsAndRoomsGiveTheirLabels) {
    TRequetesVisuRessource* R = B->RequetesVisuRessource();
    const uint32_t b6 = Classe(u"6B"), a6 = Classe(u"6A");
    const uint32_t langues = Partition(u"Langues", b6);
    const uint32_t allemand = Partie(u"ALL", b6, langues);
    const struct {
        uint8_t Forme;
        bool Indenter;
        const char16_t* Attendu;
    } formes[] = {
        {0, false, u"ALL"},           {1, false, u"<Langues> ALL"},
        {2, false, u"<6B> ALL"},      {3, false, u"<6B> <Langues> ALL"},
        {4, false, u"<6B>"},          {5, false, u""},
        {2, true, u"      <6B> ALL"},
    };
    for (const auto& f : formes) {
        SCOPED_TRACE(int(f.Forme));
        EXPECT_EQ(R->LibellePartieDeClasse(allemand, f.Forme, f.Indenter), f.Attendu);
    }
    EXPECT_EQ(R->LibellePartition(langues, 1), u"<6B> Langues");
    const uint32_t classes[] = {b6, a6};
    EXPECT_EQ(R->NomsClasses(classes, u", "), u"6B, 6A");
    EXPECT_EQ(R->NomsClassesTriees(classes, u", "), u"6A, 6B");
    EXPECT_EQ(B->RequetesVisuClasse()->NomsClasses(classes, u"/"), u"6B/6A");

    EXPECT_EQ(TRequetesVisuRessource::LibelleGenreRessource(TypeGenreRessource::Salle), u"Salle");
    EXPECT_EQ(TRequetesVisuRessource::LibelleGenreRessource(TypeGenreRessource(9)), u"???");
    const uint32_t groupe = Groupe(u"G-tlx", u"G-varenta");
    EXPECT_EQ(R->LibelleRessource(TypeGenreRessource::Groupe, groupe, true, 0, MNP_Nom), u"G-varenta");
    EXPECT_EQ(R->LibelleRessource(TypeGenreRessource::Groupe, groupe, false, 0, MNP_Nom), u"G-tlx");
    EXPECT_EQ(R->LibelleRessource(PartieDivision, allemand, false, 2, MNP_Nom), u"<6B> ALL");
    EXPECT_EQ(R->LibelleRessource(TypeGenreRessource::Professeur, Professeur(u"Roy", u"Ada", 0, 0), false, 0,
                                  MNP_Prenom_Nom),
              u"Ada Roy");
    EXPECT_EQ(R->LibelleRessource(TypeGenreRessource(7), a6, false, 0, MNP_Nom), u"");
    EXPECT_EQ(R->NomSalle(Salle(u"B12", true)), u"B12");
    EXPECT_EQ(R->NomSalle(0), u"") << "the blank room";
}

// A room follows the group of rooms that holds it, a class part its class.
TEST_F(RequetesVisuRessources, ExtractionFollowsTheHoldingResource) {
    const uint32_t groupeExtrait = Salle(u"Labos", true), labo = Salle(u"Labo 1", false);
    Creer(B->XiRelationSalles(), [&](TypeRelationSalles& r) {
        r.NumeroGroupe = groupeExtrait;
        r.NumeroSalle = labo;
    });
    const uint32_t isolee = Salle(u"Gymnase", false);
    const uint32_t classeNonExtraite = Classe(u"5C", false);
    const struct {
        const char* Nom;
        TypeGenreRessourceEx Genre;
        uint32_t Numero;
        bool Attendu;
    } cas[] = {
        {"room of an extracted group", SalleEx, labo, true},
        {"room alone", SalleEx, isolee, false},
        {"part of a class not extracted", PartieEx, Partie(u"G1", classeNonExtraite, 0), false},
        {"part of an extracted class", PartieEx, Partie(u"G2", Classe(u"5D"), 0), true},
        {"missing class", ClasseEx, 9999, false},
        {"no number", ProfesseurEx, 0, false},
        {"not a resource", InvalideEx, 0, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(B->RequetesVisuRessourceEx()->EstExtraite(c.Genre, c.Numero), c.Attendu);
    }
}

TEST_F(RequetesVisuRessources, ServicesAssignmentsFamiliesAndSessionTimes) {
    const uint32_t classe = Classe(u"4A"), groupe = Groupe(u"Lat", u"Latin 4");
    const uint32_t matiere = Creer(B->XiMatiere(), [](TypeMatiere& m) {
        m.Code = u"FR";
        m.Libelle = u" Français ";
    });
    const uint32_t service = Creer(B->XiService(), [&](TypeService& s) {
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = matiere;
        s.NumeroClasse = classe;
        s.NumeroGroupe = groupe;
    });
    TRequetesVisuServiceNotation* S = B->RequetesVisuServiceNotation();
    EXPECT_EQ(S->NomMatiereService(service), u"Français");
    EXPECT_EQ(S->LibelleService(service), u"Français (Matière) > 4A > Latin 4");
    EXPECT_EQ(S->LibelleService(0), u"");

    const uint32_t devoir = Creer(B->XiDevoir(), [&](TypeDevoir& d) {
        d.NumeroService = service;
        d.DateCreation = EncodeDateTime(2026, 11, 5, 14, 7, 0, 0);
    });
    const uint32_t ident = B->XiDevoir()->GetArticleExistant(devoir)->Contenu().Ident;
    TRequetesVisuDevoir* D = B->RequetesVisuDevoir();
    EXPECT_EQ(D->DateCreationDevoir(devoir), u"05/11/26 à 14:07");
    EXPECT_EQ(D->DescriptionDevoir(devoir),
              u"Ident = " + IntToStr(ident) +
                  u" > Service = Français (Matière) > 4A > Latin 4 > Créé le = 05/11/26 à 14:07");
    EXPECT_EQ(D->DescriptionDevoir(devoir + 50),
              u"Le devoir numéro " + IntToStr(devoir + 50) + u" n'existe plus");
    EXPECT_EQ(D->DateCreationDevoir(devoir + 50), u"");

    const uint32_t sciences = Creer(B->XiFamille(), [](TypeFamille& f) {
        f.Nom = u"Sciences";
        f.GenresFamille = {FAM_Classe, FAM_Salle};
    });
    const uint32_t arts = Creer(B->XiFamille(), [](TypeFamille& f) {
        f.Nom = u"Arts";
        f.GenresFamille = {FAM_Salle};
    });
    std::vector<std::pair<String, uint32_t>> liste;
    B->RequetesVisuFamille()->ListerFamillesDuGenre(FAM_Salle, liste);
    EXPECT_EQ(liste, (std::vector<std::pair<String, uint32_t>>{{u"Arts", arts}, {u"Sciences", sciences}}));
    liste.clear();
    B->RequetesVisuFamille()->ListerFamillesDuGenre(TypeGenreFamille(8), liste);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(TRequetesVisuFamille::GenreFamilleDeRessource(PartieDivision), FAM_Classe);
    EXPECT_EQ(TRequetesVisuFamille::GenreFamilleDeRessource(TypeGenreRessource(6)), FAM_Aucun);

    const uint32_t huitHeures =
        Creer(B->XiHoraireSession(), [](TypeHoraireSession& h) { h.Horaire = EncodeTime(8, 5, 0, 0); });
    const uint32_t minuit = Creer(B->XiHoraireSession(), [](TypeHoraireSession& h) { h.Horaire = 0; });
    EXPECT_EQ(B->RequetesVisuHoraireSession()->HeureSession(huitHeures), u"08:05");
    EXPECT_EQ(B->RequetesVisuHoraireSession()->HeureSession(minuit), u"");
}

TEST_F(RequetesVisuRessources, CoursesGiveTheirDisplayStateAndOccupation) {
    TRequetesVisuTlxCours* R = B->RequetesVisuTlxCours();
    const uint32_t pereJaune = Cours(CoursPere, Pose, 0, true);
    const uint32_t fils = Cours(CoursFils, APoser, pereJaune);
    EXPECT_EQ(R->EtatAffichageCours(fils), 3) << "a child shows its father's state";
    EXPECT_EQ(R->EtatAffichageCours(Cours(CoursSimple, Impose)), 4);
    EXPECT_EQ(R->EtatAffichageCours(Cours(CoursSimple, APoser)), 1);
    EXPECT_EQ(R->EtatAffichageCours(Cours(CoursFils, Pose, 9999)), 0) << "a father that does not exist";
    EXPECT_EQ(R->EtatAffichageCours(0), 0);

    EXPECT_EQ(TRequetesVisuTlxCours::LibelleStatutCours(EnseignementAnnule), u"Annulé");
    EXPECT_EQ(TRequetesVisuTlxCours::LibelleStatutCours(TypeStatutCours(5)), u"??");

    EXPECT_EQ(R->GenreOccupationCours(Cours(CoursSimple, Pose)), 0);
    EXPECT_EQ(R->GenreOccupationCours(pereJaune), 3) << "no teacher link at all";
    const uint32_t prof = Professeur(u"Roy", u"Ada", 0, 0);
    const uint32_t pereGroupe = Cours(CoursPere, Pose);
    Lien(pereGroupe, TypeGenreRessource::Professeur, prof, u"Groupe 1");
    EXPECT_EQ(R->GenreOccupationCours(pereGroupe), 3) << "every teacher link names a group";
    const uint32_t pereSeul = Cours(CoursPere, Pose);
    Lien(pereSeul, TypeGenreRessource::Professeur, prof);
    EXPECT_EQ(R->GenreOccupationCours(pereSeul), 1) << "no class, group or part";
    const uint32_t pereParties = Cours(CoursPere, Pose);
    Lien(pereParties, TypeGenreRessource::Professeur, prof);
    Lien(pereParties, PartieDivision, Partie(u"P1", Classe(u"3A"), 0));
    EXPECT_EQ(R->GenreOccupationCours(pereParties), 2) << "class parts only";
}

// A holder keeps, in its constructor's order, the base's own objects.
TEST_F(RequetesVisuRessources, HoldersKeepWhatTheirEntryGivesThem) {
    EXPECT_EQ(B->RequetesVisuElementDossier()->Recus(),
              std::make_tuple(B->RequetesVisuAbsenceEleve(), B->RequetesVisuCommunication(),
                              B->RequetesVisuConvocationVieScolaire(), B->RequetesVisuPunition(),
                              B->RequetesVisuRetard(), B->RequetesVisuSanction(), B->RequetesVisuDispense(),
                              B->RequetesElementDossier(), B->XiCommunication(), B->XiDispense(),
                              B->XiElementDossier(), B->XiPunition()));
    EXPECT_EQ(std::get<0>(B->RequetesVisuAbsenceInternat()->Recus()), B->XiAbsenceInternat());
    EXPECT_EQ(std::get<1>(B->RequetesVisuAbsenceInternat()->Recus()), B->RequetesPlaces());
    EXPECT_EQ(std::get<20>(B->RequetesVisuStage()->Recus()), B->XiDatesStage());
    EXPECT_EQ(B->RequetesVisuEleve()->Recus().VisuCivilite, B->RequetesVisuCivilite());
    EXPECT_EQ(B->RequetesVisuEleve()->Recus().Annee, B->ParametresAnnee());
    EXPECT_EQ(B->RequetesVisuRessourceEx()->Recus().VisuResponsable, B->RequetesVisuResponsable());
    EXPECT_EQ(B->RequetesVisuEtiquetteCours()->Recus().Substituts, B->RequetesSubstituts());
}

} // namespace
