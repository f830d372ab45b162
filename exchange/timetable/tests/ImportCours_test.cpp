// The course import run on a text file into a school base served by the data server: each line a
// new course made through the course service with the resources that could be had, and a first
// placement by the engine through the course service's placement.

#include "exchange/timetable/ImportCours.h"
#include "declarations/courses/ServiceParametresImportTexte.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_ImportTexte.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "engine/occupation/WinDispo.h"
#include "exchange/framework/ChampsListes.h"
#include "exchange/timetable/ChampExportRessourcesCoursTlx.h"
#include "exchange/timetable/ChampImportDureeTlx.h"
#include "exchange/timetable/ChampImportHeureCoursTlx.h"
#include "exchange/timetable/ChampImportJourOuvresTlx.h"
#include "exchange/timetable/ChampImportSitesTlx.h"
#include "exchange/timetable/ChampImportStructuresTlx.h"
#include "exchange/timetable/OptionsFormatImportTlx.h"
#include "exchange/timetable/tests/ImportTlxEssai.h"
#include "foundation/rtl/Format.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

class ImportCours : public import_tlx_essai::TImportTlxEssai {
protected:
    // Columns: subject label and code, teachers' names and first names, structures, rooms,
    // duration, frequency, day, start hour, sites.
    int32_t ImporterCours(const std::string& ATexte) {
        return Importer<TImportCours>(ATexte, u"Cours", [](TImportCours& I) {
            return std::vector<TChampImport*>{I.FMatiereNom, I.FMatiereCode, I.FProfNom, I.FProfPrenom,
                                              I.FDiplomeNom,  I.FSalleNom,    I.FDuree,   I.FFrequence,
                                              I.FJour,        I.FHeure,       I.FSite};
        });
    }
    // A time of day as the grid's labels write it.
    static std::string Heure(double AJour) {
        const int32_t minutes = int32_t(std::lround(AJour * 1440));
        return ToUtf8(Format(u"%dh%.2d", minutes / 60, minutes % 60));
    }
    // The same as a spreadsheet's time cell saved in a CSV file ("08:30:00").
    static std::string Cellule(double AJour) {
        const int32_t minutes = int32_t(std::lround(AJour * 1440));
        return ToUtf8(Format(u"%.2d:%.2d:00", minutes / 60, minutes % 60));
    }
    std::string UnePlace() const { return Heure(B.Base()->ParametresGrille()->DureePlace().FValeur); }
    std::set<uint32_t> Cours() const {
        const std::vector<uint32_t> n = B.Base()->XiCours()->TousLesNumeros();
        return {n.begin(), n.end()};
    }
    // The courses made since AAvant.
    std::vector<uint32_t> Nouveaux(const std::set<uint32_t>& AAvant) const {
        std::vector<uint32_t> nouveaux;
        for (uint32_t c : Cours())
            if (!AAvant.contains(c)) nouveaux.push_back(c);
        return nouveaux;
    }
    uint32_t Nombre(uint32_t ACours, TypeGenreRessource AGenre) const {
        return B.Base()->XiRelationCoursRessource()->NombreRessourcesDuCoursParGenreSurDomaine(ACours, AGenre,
                                                                                                CDomainePlein);
    }
    // A weighting's numerator and denominator.
    std::pair<double, double> Ponderation(uint32_t APonderation) const {
        TypePonderation p{};
        EXPECT_TRUE(B.Base()->XiPonderation()->TryLireArticle(APonderation, p));
        return {p.Numerateur, p.Denominateur};
    }
    TypeCours LireCours(uint32_t ACours) const {
        TypeCours c{};
        B.Base()->XiCours()->TryLireArticle(ACours, c);
        return c;
    }
    uint32_t Site(const String& ANom) const {
        TypeSite cle{};
        cle.Nom = ANom;
        return B.Base()->XiSite()->IndexNom->Chercher(cle);
    }
    bool RapportDit(const char* ATexte) const { return Rapport->Octets().find(ATexte) != std::string::npos; }
};

TEST_F(ImportCours, UnCoursParLigneAvecSesRessources) {
    TBaseXiBrv* b = B.Base();
    TParametresGrille* grille = b->ParametresGrille();
    std::vector<uint32_t> ouvres;
    for (uint32_t j = 0; j < 7; ++j)
        if (grille->JoursOuvres()[j]) ouvres.push_back(j);
    ASSERT_GE(ouvres.size(), 2u);
    const std::string jour = ToUtf8(NomJour(b, ouvres[1], true));
    const std::string heure = Heure(b->ParametresLibelle()->GetHeureLibelleHoraire(H_Debut, 1).Valeur);
    const std::string duree = UnePlace();
    const std::string premier = ToUtf8(NomJour(b, ouvres[0], true));

    const struct Cas {
        const char* Nom;
        std::string Texte;
        int32_t Acceptees;
        size_t Crees;
        std::function<void(const std::vector<uint32_t>&)> Verifier;
    } cas[] = {
        {"a teacher, a class and a room", "Mathématiques\tMA\tDUPONT\tJean\t6A\tB12\t" + duree + "\tH\tNon placé\t\t\r\n", 1, 1,
         [&](const std::vector<uint32_t>& ACours) {
             const TypeCours c = LireCours(ACours[0]);
             EXPECT_EQ(c.Duree, 1u);
             EXPECT_EQ(c.Periode, SemaineAB);
             EXPECT_TRUE(c.DansDomaine);
             EXPECT_TRUE(c.EstExtrait);
             EXPECT_EQ(c.Place, grille->PlacesParSemaine()) << "not placed";
             EXPECT_EQ(Nombre(ACours[0], Professeur), 1u);
             EXPECT_EQ(Nombre(ACours[0], Classe), 1u);
             EXPECT_EQ(Nombre(ACours[0], Salle), 1u);
             EXPECT_NE(b->XiMatiere()->ChercherParLibelleEtCode(u"Mathématiques", u"MA"), 0u);
         }},
        {"groups only: refused", "Anglais\tAN\t\t\t[G1] 6A,[G3]\t\t" + duree + "\tH\tNon placé\t\t\r\n", 0, 0,
         [&](const std::vector<uint32_t>&) { EXPECT_TRUE(RapportDit("Les champs Ressource sont vides ou non importés.")); }},
        {"a group with its class beside the teacher", "Latin\tLA\tDUPONT\tJean\t[G2] 6B\t\t" + duree + "\tH\tNon placé\t\t\r\n", 1, 1,
         [&](const std::vector<uint32_t>& ACours) {
             EXPECT_EQ(Nombre(ACours[0], Professeur), 1u);
             EXPECT_EQ(Nombre(ACours[0], Groupe), 1u);
             EXPECT_NE(b->XiGroupe()->ChercherParNomTlx(u"G2"), 0u);
         }},
        {"two names and one first name: no teacher, the course kept",
         "Physique\tPH\tDUPONT,MARTIN\tJean\t6A\t\t" + duree + "\tH\tNon placé\t\t\r\n", 1, 1,
         [&](const std::vector<uint32_t>& ACours) {
             EXPECT_EQ(Nombre(ACours[0], Professeur), 0u);
             EXPECT_EQ(Nombre(ACours[0], Classe), 1u);
             EXPECT_EQ(b->XiProfesseur()->ChercherParNomEtPrenom(u"MARTIN", u""), 0u);
             EXPECT_TRUE(RapportDit("Nombre de noms différent de nombre de prénoms"));
         }},
        {"placed by day and start hour, in week A",
         "Histoire\tHG\tDUPONT\tJean\t6C\t\t" + duree + "\tQ1\t" + jour + "\t" + heure + "\t\r\n", 1, 1,
         [&](const std::vector<uint32_t>& ACours) {
             const TypeCours c = LireCours(ACours[0]);
             EXPECT_EQ(c.Periode, SemaineA);
             EXPECT_EQ(c.Place, grille->PlacesParJour() + 1);
         }},
        {"length and start hour as a spreadsheet's time cells",
         "Géographie\tGE\tDUPONT\tJean\t6D\t\t" + Cellule(grille->DureePlace().FValeur) + "\tH\t" + premier + "\t" +
             Cellule(b->ParametresLibelle()->GetHeureLibelleHoraire(H_Debut, 1).Valeur) + "\t\r\n",
         1, 1,
         [&](const std::vector<uint32_t>& ACours) {
             const TypeCours c = LireCours(ACours[0]);
             EXPECT_EQ(c.Duree, 1u);
             EXPECT_EQ(c.Place, 1u);
         }},
        {"a site's room that is not one of the line's rooms is left alone, one that is takes the site",
         "SVT\tSV\tDUPONT\tJean\t6A\tB12\t" + duree + "\tH\tNon placé\t\tNord (C3),Sud (B12)\r\n", 1, 1,
         [&](const std::vector<uint32_t>& ACours) {
             EXPECT_EQ(b->XiSalle()->ChercherParNom(u"C3"), 0u);
             const uint32_t sud = Site(u"Sud");
             EXPECT_NE(sud, 0u);
             TypeSalle s{};
             b->XiSalle()->LireArticle(b->XiSalle()->ChercherParNom(u"B12"), s);
             EXPECT_EQ(s.NumeroSite, sud);
             EXPECT_EQ(LireCours(ACours[0]).NumeroSite, 0u);
         }},
        {"a site's room written with the other apostrophe and a no-break space is the line's room",
         "Arts\tAP\tDUPONT\tJean\t6A\tSalle d'arts plastiques\t" + duree +
             "\tH\tNon placé\t\tOuest (Salle d’arts plastiques\xC2\xA0)\r\n",
         1, 1,
         [&](const std::vector<uint32_t>&) {
             TypeSalle s{};
             ASSERT_TRUE(b->XiSalle()->TryLireArticle(b->XiSalle()->ChercherParNom(u"Salle d'arts plastiques"), s));
             EXPECT_NE(Site(u"Ouest"), 0u);
             EXPECT_EQ(s.NumeroSite, Site(u"Ouest"));
         }},
        {"a site without a room is the course's", "Chimie\tCH\tDUPONT\tJean\t6A\t\t" + duree + "\tH\tNon placé\t\tNord\r\n", 1, 1,
         [&](const std::vector<uint32_t>& ACours) {
             EXPECT_NE(Site(u"Nord"), 0u);
             EXPECT_EQ(LireCours(ACours[0]).NumeroSite, Site(u"Nord"));
         }},
        {"a room written as its own group is the room alone",
         "Musique\tMU\tDUPONT\tJean\t6A\t<B12> B12\t" + duree + "\tH\tNon placé\t\t\r\n", 1, 1,
         [&](const std::vector<uint32_t>& ACours) {
             const uint32_t b12 = b->XiSalle()->ChercherParNom(u"B12");
             EXPECT_EQ(b->XiSalle()->GetNombreDOccurences(b12), 1);
             EXPECT_EQ(b->XiRelationSalles()->ChercherRelation(b12, b12), 0u);
             EXPECT_EQ(Nombre(ACours[0], Salle), 1u);
         }},
        {"no subject label: refused", "\tXX\tDUPONT\tJean\t6A\t\t" + duree + "\tH\tNon placé\t\t\r\n", 0, 0,
         [&](const std::vector<uint32_t>&) {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::set<uint32_t> avant = Cours();
        EXPECT_EQ(ImporterCours(c.Texte), c.Acceptees) << Rapport->Octets();
        const std::vector<uint32_t> nouveaux = Nouveaux(avant);
        ASSERT_EQ(nouveaux.size(), c.Crees);
        c.Verifier(nouveaux);
    }
}

TEST_F(ImportCours, ChaqueEcritureEstUnCommitQueLAutreClientRecoit) {
    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    const std::set<uint32_t> avant = Cours();
    EXPECT_EQ(ImporterCours("Musique\tMU\tBACH\tAnna\t4A\t\t" + UnePlace() + "\tH\tNon placé\t\t\r\n"), 1);
    const std::vector<uint32_t> nouveaux = Nouveaux(avant);
    ASSERT_EQ(nouveaux.size(), 1u);
    // At least the subject, the teacher, the class, the course, its other resource and the report.
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 6; }));
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TypeCours c{};
    EXPECT_TRUE(relue->BaseXi->XiCours()->TryLireArticle(nouveaux[0], c));
    EXPECT_NE(relue->BaseXi->XiClasse()->ChercherParNom(u"4A"), 0u);
}

TEST_F(ImportCours, PonderationAlternanceEtModaliteDuCours) {
    const std::set<uint32_t> avant = Cours();
    EXPECT_EQ(Importer<TImportCours>("Arts\tDUPONT\t6A\t" + UnePlace() + "\tH\tNon placé\t1,5\tALT\tOption\r\n",
                                     u"Cours",
                                     [](TImportCours& I) {
                                         return std::vector<TChampImport*>{I.FMatiereNom, I.FProfNom,    I.FDiplomeNom,
                                                                           I.FDuree,      I.FFrequence,  I.FJour,
                                                                           I.FPonderation, I.FAlternance, I.FModalite};
                                     }),
              1)
        << Rapport->Octets();
    const std::vector<uint32_t> nouveaux = Nouveaux(avant);
    ASSERT_EQ(nouveaux.size(), 1u);
    const TypeCours c = LireCours(nouveaux[0]);
    EXPECT_EQ(Ponderation(c.NumeroPonderation), (std::pair{1.5, 1.0})) << "in units by default";
    EXPECT_NE(c.NumeroAlternance, 0u);
    EXPECT_NE(c.NumeroModalite, 0u);
}

// Sixtieths are the base's choice, made through its service: one commit the other client
// receives, refused to a consulting user, kept by the base's file; the import then reads 3/2
// as 90/60.
TEST_F(ImportCours, LesPonderationsEnSoixantiemesSontUnReglageDeLaBase) {
    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    essai_serveur::TClientServeurEssai& auteur = NouveauClient();
    essai_serveur::TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    const TParametresImportTexte* reglage = B.Base()->ParametresImportTexte();
    ASSERT_TRUE(reglage);
    EXPECT_FALSE(reglage->PonderationsEnSoixantiemes());

    const String refus = essai_serveur::MessageDuRefus(
        [&] { Distant<IServiceParametresImportTexte>(lecteur)->ModifierPonderationsEnSoixantiemes(true); });
    EXPECT_NE(ToUtf8(refus).find("droits suffisants"), std::string::npos) << ToUtf8(refus);
    ComPtr<IServiceParametresImportTexte> service = Distant<IServiceParametresImportTexte>(auteur);
    service->ModifierPonderationsEnSoixantiemes(false);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(temoin), vues) << "a refusal or the same value commits nothing";
    EXPECT_FALSE(reglage->PonderationsEnSoixantiemes());

    service->ModifierPonderationsEnSoixantiemes(true);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == vues + 1; }));
    EXPECT_TRUE(reglage->PonderationsEnSoixantiemes());

    const std::set<uint32_t> avant = Cours();
    EXPECT_EQ(Importer<TImportCours>("Arts\tDUPONT\t6A\t" + UnePlace() + "\tH\tNon placé\t3/2\r\n", u"Cours",
                                     [](TImportCours& I) {
                                         return std::vector<TChampImport*>{I.FMatiereNom, I.FProfNom,   I.FDiplomeNom,
                                                                           I.FDuree,      I.FFrequence, I.FJour,
                                                                           I.FPonderation};
                                     }),
              1)
        << Rapport->Octets();
    const std::vector<uint32_t> nouveaux = Nouveaux(avant);
    ASSERT_EQ(nouveaux.size(), 1u);
    EXPECT_EQ(Ponderation(LireCours(nouveaux[0]).NumeroPonderation), (std::pair{90.0, 60.0}));

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("soixantiemes.tlx");
    EXPECT_TRUE(relue->BaseXi->ParametresImportTexte()->PonderationsEnSoixantiemes());
}

// A course's length, given in sequences or in hours, keeps every place of the grid: a whole
// number of places is no fewer places once divided back by the place's length.
TEST_F(ImportCours, UneDureeGardeToutesSesPlaces) {
    TParametresGrille* grille = B.Base()->ParametresGrille();
    const uint32_t n = grille->PlacesParSequence();
    ASSERT_GT(n, 0u);
    TOptionsFormatImportTlx enSequences;
    enSequences.FDureeEnSequence = true;
    for (uint32_t places : {7u, 14u}) {
        if (places > grille->PlacesParJour()) continue;
        const double minutes = double(places) * grille->DureePlace().FValeur * 1440;
        const struct {
            TOptionsFormatImportExport* Options;
            std::string Duree;
        } cas[] = {{&enSequences, ToUtf8(FloatToStr(double(places) / n))},
                   {nullptr, Heure(std::round(minutes) / 1440)}};
        for (const auto& c : cas) {
            SCOPED_TRACE(c.Duree);
            Options = c.Options;
            const std::set<uint32_t> avant = Cours();
            EXPECT_EQ(ImporterCours("Travaux pratiques\tTP\tDUPONT\tJean\t6A\t\t" + c.Duree + "\tH\tNon placé\t\t\r\n"), 1)
                << Rapport->Octets();
            const std::vector<uint32_t> nouveaux = Nouveaux(avant);
            ASSERT_EQ(nouveaux.size(), 1u);
            EXPECT_EQ(LireCours(nouveaux[0]).Duree, places);
        }
    }
    Options = nullptr;
}

// A course's resources as the exports of other products write them: teachers by name or first
// name; its group alone, with its members or one text per member, then the classes outside it;
// its rooms, under their room group when asked.
TEST_F(ImportCours, LesRessourcesDUnCoursEcritesPourUnExport) {
    const std::set<uint32_t> avant = Cours();
    ASSERT_EQ(ImporterCours("Latin\tLA\tDUPONT,MARTIN\tJean,Léa\t[G1] 6A,[G1] <6B> <Langues> All,5C\t<Labos> B12,C7\t" +
                            UnePlace() + "\tH\tNon placé\t\t\r\n"),
              1)
        << Rapport->Octets();
    const std::vector<uint32_t> nouveaux = Nouveaux(avant);
    ASSERT_EQ(nouveaux.size(), 1u);
    TBaseXiBrv* b = B.Base();
    const uint32_t classe6B = b->XiClasse()->ChercherParNom(u"6B");
    uint32_t partie = 0;
    for (uint32_t p : b->XiRelationCoursRessource()->NumerosRessourcesDuCoursParGenreSurDomaine(nouveaux[0], Groupe,
                                                                                                  CDomainePlein))
        for (uint32_t c : b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(p)) partie = c;
    ASSERT_NE(partie, 0u);
    ASSERT_NE(classe6B, 0u);
    const String all = Trim(b->RequetesVisuRessource()->LibellePartieDeClasse(partie, 3, false));
    const struct {
        const char* Cas;
        TypeInfoRessourceExterne Info;
        TypeGenreRessource Genre;
        std::vector<String> Textes;
    } cas[] = {
        {"teachers' names", tireNom, Professeur, {u"DUPONT", u"MARTIN"}},
        {"teachers' first names", tirePrenom, Professeur, {u"Jean", u"Léa"}},
        {"a teacher's code writes nothing", tireCode, Professeur, {}},
        {"the group alone", tireNom, Classe, {u"[G1]", u"5C"}},
        {"the group with its members", tireCLOEE, Groupe, {u"G1{6A, " + all + u"}", u"5C"}},
        {"one text per member", tireParties, Classe, {u"[G1]6A", u"[G1]" + all, u"5C"}},
        {"rooms", tireNom, Salle, {u"B12", u"C7"}},
        {"rooms under their group", tireNomGroupe, Salle, {u"<Labos>B12", u"C7"}},
    };
    TChampExportRessourcesCoursTlx champ(u"RESSOURCES", u"Ressources", false);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        champ.SetValeurs(nouveaux[0], CDomainePlein, c.Info, c.Genre);
        std::vector<String> textes = champ.FVal;
        if (c.Genre != Classe && c.Genre != Groupe) std::sort(textes.begin(), textes.end());
        EXPECT_EQ(textes, c.Textes);
    }
    champ.SetValeurUnique(u"Tous");
    EXPECT_EQ(champ.FVal, std::vector<String>{u"Tous"});
}
