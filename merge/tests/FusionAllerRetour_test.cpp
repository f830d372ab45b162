// A whole timetable merged by every timetable merger into an empty base of the same grid and
// year comes out with the same rows, compared by keys; merged a second time, it adds no subject,
// teacher, room, class, group or calendar, nor constraints that nothing points to.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "merge/OptionsFusion.h"
#include "merge/tests/BaseEmploiDuTempsEssai.h"
#include "merge/tests/FusionEmploiDuTempsEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace fusion_aller_retour_test {

// Merged courses are taken out of the timetable and placed again by the run's last step; until
// that step compares here, the courses' places, states and placed weeks are left out.
constexpr bool cComparerPlacesDesCours = true;

TComparaisonParClesEssai Comparaison() {
    TComparaisonParClesEssai c;
    // The time of a course's last change is the time it was written.
    c.Ignorer(ClassOf<TXiCours>(), u"DerniereModif");
    // A substitute is placed anew on its merged model, which then leaves: a new course with an
    // identifier of its own, known by what it is (subject, resources, place and weeks).
    c.IgnorerSi(ClassOf<TXiCours>(), u"IdentifiantCours", [](const void* ARecord) {
        const TypeStatutCours statut = static_cast<const TypeCours*>(ARecord)->StatutCours;
        return statut == EnseignementRemplacement || statut == EnseignementAnnule || statut == EnseignementPermanence;
    });
    if (!cComparerPlacesDesCours)
        for (const char16_t* champ : {u"Place", u"Etat", u"DomaineCours", u"Periode", u"AnciennePlace"})
            c.Ignorer(ClassOf<TXiCours>(), champ);
    return c;
}

} // namespace fusion_aller_retour_test

TEST(FusionAllerRetour, AWholeTimetableMergedIntoAnEmptyBaseGivesTheSameRows) {
    TBaseBrvFusionEssai source, destination;
    TBaseEmploiDuTempsEssai::Remplir(source);
    TBaseEmploiDuTempsEssai::GrilleEtAnnee(destination.Base());

    EXPECT_EQ(TFusionEmploiDuTempsEssai::Executer(source, destination), "");
    const std::string differences =
        fusion_aller_retour_test::Comparaison().Differences(source.Base(), destination.Base());
    EXPECT_TRUE(differences.empty()) << differences;

    // Both bases, their grid changed from the one they were made with, are saved and read back
    // with the same settings; saved again, their tables are the same bytes.
    for (TBaseBrvFusionEssai* base : {&source, &destination}) {
        SCOPED_TRACE(base == &source ? "source" : "destination");
        String erreurs;
        const std::unique_ptr<TCoupleBrvEssai> relue = EnregistrerEtRelire(*base, erreurs);
        ASSERT_EQ(erreurs, u"nil");
        relue->Enregistrer();
        const TSqueletteEssai premier(LireFichierCatalogueEssai(base->Dossier.Nom("ecole.tlx")));
        const TSqueletteEssai second(LireFichierCatalogueEssai(base->Dossier.Nom("relue.tlx")));
        ASSERT_EQ(premier.Noms(), second.Noms());
        for (const String& section : premier.Noms())
            if (section != u"PARAMETRES") { EXPECT_EQ(premier.Element(section), second.Element(section)) << ToUtf8(section); }
        EXPECT_TRUE(base->Base()->ParametresGrille()->MemesValeurs(*relue->BaseXi->Grille));
        EXPECT_TRUE(base->Base()->ParametresAnnee()->MemesValeurs(*relue->BaseXi->Annee));
        for (uint32_t s = 0; s < relue->BaseXi->Grille->SequencesParJour(); ++s)
            EXPECT_EQ(base->Base()->ParametresLibelle()->GetStrSequence(s), relue->BaseXi->Libelle->GetStrSequence(s));
    }
}

TEST(FusionAllerRetour, AWholeTimetableConvertedIntoAnEmptyBaseOfTheSameGridGivesTheSameRows) {
    TBaseBrvFusionEssai source, destination;
    TBaseEmploiDuTempsEssai::Remplir(source);
    TBaseEmploiDuTempsEssai::GrilleEtAnnee(destination.Base());

    EXPECT_EQ(TFusionEmploiDuTempsEssai::Executer(source, destination, MF_Conversion), "");
    const std::string differences =
        fusion_aller_retour_test::Comparaison().Differences(source.Base(), destination.Base());
    EXPECT_TRUE(differences.empty()) << differences;
}

// Converted onto a grid of half-hour places, every placed course keeps its time: its place in
// the day and its length, in the new grid's places, twice what they were.
TEST(FusionAllerRetour, AWholeTimetableConvertedOntoHalfHourPlacesKeepsItsCoursesTimes) {
    TBaseBrvFusionEssai source, destination;
    TBaseEmploiDuTempsEssai::Remplir(source);
    TBaseEmploiDuTempsEssai::GrilleEtAnnee(destination.Base());
    TParametresGrille& grille = *destination.Base()->ParametresGrille();
    const TParametresGrille& ancienne = *source.Base()->ParametresGrille();
    grille.ChargerDecoupage(ancienne.SequencesParJour(), 2 * ancienne.PlacesParSequence());
    ASSERT_EQ(grille.DureePlaceEnMinutes() * 2, ancienne.DureePlaceEnMinutes());
    // The placed teaching courses (not the children, placed within their father): day, place in
    // the day, length.
    const auto places = [](TBaseXiBrv* ABase, uint32_t AFacteur) {
        const uint32_t parJour = ABase->ParametresGrille()->PlacesParJour();
        std::multiset<std::tuple<uint32_t, uint32_t, uint32_t>> p;
        for (uint32_t n : *ABase->XiCours()) {
            TypeCours c{};
            ABase->XiCours()->LireArticle(n, c);
            if (c.Etat == Pose && c.StatutCours == EnseignementNormal && c.Parente != CoursFils)
                p.emplace(c.Place / parJour, c.Place % parJour * AFacteur, c.Duree * AFacteur);
        }
        return p;
    };
    const auto attendues = places(source.Base(), 2);
    ASSERT_FALSE(attendues.empty());

    EXPECT_EQ(TFusionEmploiDuTempsEssai::Executer(source, destination, MF_Conversion), "");
    EXPECT_EQ(places(destination.Base(), 1), attendues);
    // The report lists the grid's changes: the place's length changed, the sequences' not.
    TRapportFusion rapport;
    rapport.Conversion = true;
    TypeParametreTlxFusion record;
    record.Initialiser();
    CompleterRapportFusion(rapport, source.Base(), destination.Base(), record);
    std::vector<std::pair<std::string, bool>> modifications;
    for (const TModificationConversion& m : rapport.Modifications)
        modifications.emplace_back(ToUtf8(m.Libelle) + " " + ToUtf8(m.Valeur), m.Modifie);
    ASSERT_GE(modifications.size(), 3u);
    EXPECT_EQ(modifications[0], (std::pair<std::string, bool>{"Pas horaire : 0h30", true}));
    EXPECT_EQ(modifications[1], (std::pair<std::string, bool>{"Durée séquence : 1h00", false}));
    EXPECT_FALSE(modifications[2].second) << modifications[2].first;
}

TEST(FusionAllerRetour, MergedAgainItAddsNoResourceNorCalendar) {
    TBaseBrvFusionEssai source, destination;
    TBaseEmploiDuTempsEssai::Remplir(source);
    TBaseEmploiDuTempsEssai::GrilleEtAnnee(destination.Base());
    ASSERT_EQ(TFusionEmploiDuTempsEssai::Executer(source, destination), "");
    TBaseXiBrv* d = destination.Base();
    const auto compter = [&] {
        return std::vector<size_t>{d->XiMatiere()->NombreArticles(),
                                   d->XiProfesseur()->NombreArticles(),
                                   d->XiSalle()->NombreArticles(),
                                   d->XiClasse()->NombreArticles(),
                                   d->XiGroupe()->NombreArticles(),
                                   d->XiCalendrier()->NombreArticles(),
                                   d->XiContraintesProfesseur()->NombreArticles(),
                                   d->XiContraintesClasse()->NombreArticles()};
    };
    const std::vector<size_t> apresUne = compter();

    EXPECT_EQ(TFusionEmploiDuTempsEssai::Executer(source, destination), "");
    EXPECT_EQ(compter(), apresUne)
        << "subjects, teachers, rooms, classes, groups, calendars, teachers' and classes' constraints";
}

TEST(FusionAllerRetour, TheComparisonNamesARowChangedLostOrAddedAfterTheMerge) {
    TBaseBrvFusionEssai source, destination;
    TBaseEmploiDuTempsEssai::Remplir(source);
    TBaseEmploiDuTempsEssai::GrilleEtAnnee(destination.Base());
    ASSERT_EQ(TFusionEmploiDuTempsEssai::Executer(source, destination), "");
    TBaseXiBrv* d = destination.Base();
    {
        ComPtr<ITransactionBase> transaction;
        d->DebuterTransaction(false, transaction);
        // A room's capacity changed, a teacher's subject lost, a subject added.
        const uint32_t s101 = d->XiSalle()->ChercherParNom(u"S101");
        auto salle = TBaseBrvFusionEssai::Lire<TypeSalle>(d->XiSalle(), s101);
        salle.Capacite = 31;
        d->XiSalle()->ModifierArticle(s101, salle);
        for (uint32_t n : d->XiRelationProfMatiere()->TousLesNumeros()) {
            d->XiRelationProfMatiere()->Supprimer(n);
            break;
        }
        TypeMatiere m{};
        d->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = u"Latin";
        m.Code = u"LAT";
        d->XiMatiere()->CreerArticle(m);
        transaction->Valider();
    }
    const std::string differences =
        fusion_aller_retour_test::Comparaison().Differences(source.Base(), destination.Base());
    EXPECT_NE(differences.find("TXiSalle: differs: [Nom=S101]\n      A: Capacite=30\n      B: Capacite=31"),
              std::string::npos)
        << differences;
    EXPECT_NE(differences.find("TXiRelationProfMatiere: missing in B: [NumeroProf=TXiProfesseur{[Nom="),
              std::string::npos)
        << differences;
    EXPECT_NE(differences.find("TXiMatiere: added in B: [Code=LAT, Libelle=Latin"), std::string::npos)
        << differences;
}
