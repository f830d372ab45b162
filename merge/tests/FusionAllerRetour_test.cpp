// A whole timetable merged by every timetable merger into an empty base of the same grid and
// year comes out with the same rows, compared by keys; merged a second time, it adds no subject,
// teacher, room, class, group or calendar, nor constraints that nothing points to.

#include "merge/CustomFusionBasesTlx.h"
#include "merge/FusionsTablesTlx.h"
#include "merge/tests/BaseEmploiDuTempsEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

namespace fusion_aller_retour_test {

// Merged courses are taken out of the timetable and placed again by the run's last step; until
// that step compares here, the courses' places, states and placed weeks are left out.
constexpr bool cComparerPlacesDesCours = false;

class TFusionAllerRetourEssai : public TCustomFusionBasesTlx {
public:
    using TCustomFusionBasesTlx::TCustomFusionBasesTlx;
    void InitialiserFusionsTables() override {
        AjouterFusionsTablesTlx(*this);
        // What a teacher refers to and no timetable merger carries: met on its key, as their
        // own mergers would, where the run has none of its own.
        Appui<TypeStatut, TXiStatut>([](TXiStatut* t) { return t->IndexLibelle; });
        Appui<TypeAutorisationProfesseur, TXiAutorisationProfesseur>(
            [](TXiAutorisationProfesseur* t) { return t->IndexLibelle; });
        Appui<TypeAuthentifiant, TXiAuthentifiant>([](TXiAuthentifiant* t) { return t->IndexLogin; });
        // And what a class or a group refers to.
        Appui<TypeEtablissementBase, TXiEtablissementBase>([](TXiEtablissementBase* t) { return t->IndexRang; });
        Appui<TypeMaquetteReleve, TXiMaquetteReleve>([](TXiMaquetteReleve* t) { return t->IndexLibelle; });
        Appui<TypeContrat, TXiContrat>([](TXiContrat* t) { return t->IndexCode; });
    }

private:
    template <class T, class X>
    void Appui(std::function<TIndexComparaison_*(X*)> AIndex) {
        if (!FusionTable(ClassOf<X>())) AjouterFusionTable(new TFusionAppuiEssai<T, X>(std::move(AIndex)));
    }
};

// One timetable merge of ASource into ADestination, in one transaction of the destination: the
// run's errors, one a line.
std::string Fusionner(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination) {
    TOutilDuree::Installer();
    auto fusion = TFusionBases::Creer<TFusionAllerRetourEssai>(ASource.Couple.Net.get(),
                                                              ADestination.Couple.Net.get());
    TypeParametreTlxFusion record;
    record.Initialiser();
    TNetParametresFusion parametres(MF_Fusion, &record);
    ComPtr<IErreur> resultat;
    ComPtr<ITransactionBase> transaction;
    ADestination.Base()->DebuterTransaction(false, transaction);
    fusion->Fusionner(&parametres, resultat);
    transaction->Valider();
    return TexteFusionEssai(resultat);
}

TComparaisonParClesEssai Comparaison() {
    TComparaisonParClesEssai c;
    // The time of a course's last change is the time it was written.
    c.Ignorer(ClassOf<TXiCours>(), u"DerniereModif");
    if (!cComparerPlacesDesCours)
        for (const char16_t* champ : {u"Place", u"Etat", u"DomaineCours", u"Periode", u"AnciennePlace"})
            c.Ignorer(ClassOf<TXiCours>(), champ);
    return c;
}

} // namespace fusion_aller_retour_test

using namespace fusion_aller_retour_test;

TEST(FusionAllerRetour, AWholeTimetableMergedIntoAnEmptyBaseGivesTheSameRows) {
    TBaseBrvFusionEssai source, destination;
    TBaseEmploiDuTempsEssai::Remplir(source);
    TBaseEmploiDuTempsEssai::GrilleEtAnnee(destination.Base());

    EXPECT_EQ(Fusionner(source, destination), "");
    const std::string differences = Comparaison().Differences(source.Base(), destination.Base());
    EXPECT_TRUE(differences.empty()) << differences;
}

TEST(FusionAllerRetour, MergedAgainItAddsNoResourceNorCalendar) {
    TBaseBrvFusionEssai source, destination;
    TBaseEmploiDuTempsEssai::Remplir(source);
    TBaseEmploiDuTempsEssai::GrilleEtAnnee(destination.Base());
    ASSERT_EQ(Fusionner(source, destination), "");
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

    EXPECT_EQ(Fusionner(source, destination), "");
    EXPECT_EQ(compter(), apresUne)
        << "subjects, teachers, rooms, classes, groups, calendars, teachers' and classes' constraints";
}

TEST(FusionAllerRetour, TheComparisonNamesARowChangedLostOrAddedAfterTheMerge) {
    TBaseBrvFusionEssai source, destination;
    TBaseEmploiDuTempsEssai::Remplir(source);
    TBaseEmploiDuTempsEssai::GrilleEtAnnee(destination.Base());
    ASSERT_EQ(Fusionner(source, destination), "");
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
    const std::string differences = Comparaison().Differences(source.Base(), destination.Base());
    EXPECT_NE(differences.find("TXiSalle: differs: [Nom=S101]\n      A: Capacite=30\n      B: Capacite=31"),
              std::string::npos)
        << differences;
    EXPECT_NE(differences.find("TXiRelationProfMatiere: missing in B: [NumeroProf=TXiProfesseur{[Nom="),
              std::string::npos)
        << differences;
    EXPECT_NE(differences.find("TXiMatiere: added in B: [Code=LAT, Libelle=Latin"), std::string::npos)
        << differences;
}
