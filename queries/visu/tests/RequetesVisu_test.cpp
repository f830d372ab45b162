// The display queries of people, resources and reference lists, in a school base: the texts they
// give, the empty text for a number without an article, and their place in the base.

#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/SchemaBrv.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "queries/visu/tests/RequetesVisuEssai.h"
#include "queries/visu/RequetesVisuCours.h"
#include "queries/visu/RequetesVisuDetenteurs.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "queries/visu/RequetesVisuEntreprises.h"
#include "queries/visu/RequetesVisuNotes.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "queries/visu/RequetesVisuIndividus.h"
#include "queries/visu/RequetesVisuPersonnes.h"
#include "queries/visu/RequetesVisuRessources.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Groupe.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

TEST_F(RequetesVisuTextes, ReferenceListsGiveTheirTexts) {
    // Blanks and control characters around a civility's name do not reach a letter.
    EXPECT_EQ(B->RequetesVisuCivilite()->NomCivilite(Civilite(u" \tDr\u0085 ")), u"Dr");
    EXPECT_EQ(B->RequetesVisuCivilite()->NomCivilite(Civilite(u"  ")), u"");
    // Other names go out as they are stored.
    EXPECT_EQ(B->RequetesVisuPays()->NomPays(Pays(u" Côte d'Ivoire ")), u" Côte d'Ivoire ");
    EXPECT_EQ(B->RequetesVisuDepartement()->LibelleDepartement(Departement(u"974", u"La Réunion")),
              u"La Réunion");

    const uint32_t regime = RegimeEleve(u"DP4", u"Demi-pension 4 jours");
    EXPECT_EQ(B->RequetesVisuRegimes()->LibelleRegime(regime, true), u"Demi-pension 4 jours");
    EXPECT_EQ(B->RequetesVisuRegimes()->LibelleRegime(regime, false), u"DP4");
    const uint32_t sortie = RegimeSortie(u"L", u"Sortie libre");
    EXPECT_EQ(B->RequetesVisuRegimes()->CodeRegimeSortie(sortie), u"L");
    EXPECT_EQ(B->RequetesVisuRegimes()->DescriptionRegimeSortie(sortie), u"Sortie libre");

    // A group goes out under the name the marks side gives it.
    EXPECT_EQ(B->RequetesVisuGroupe()->NomGroupe(Groupe(u"G1 anglais", u"Anglais LV1")), u"Anglais LV1");
    EXPECT_EQ(B->RequetesVisuGroupeGEP()->NomGroupeGEP(GroupeGEP(u"3ALL")), u"3ALL");

    TypeEleveHistorique ancien{};
    ancien.Nom = u"Petit";
    ancien.Prenom = u"Anne Sophie";
    EXPECT_EQ(B->RequetesVisuEleveHistorique()->LibelleEleveHistorique(ancien, MNP_Nom_IPrenom), u"Petit A.");
}

// The town, country and department of an address: the record's own department comes before
// its town's; a foreign or blank address names what it has and nothing more.
TEST_F(RequetesVisuTextes, AddressesGiveTheirTownCountryAndDepartment) {
    const uint32_t rhone = Departement(u"69", u"Rhône"), corse = Departement(u"2A", u"Corse-du-Sud");
    const uint32_t lyon = Ville(u"Lyon", rhone), paris = Ville(u"Paris", 0);
    const uint32_t france = Pays(u"France"), italie = Pays(u"Italie");
    struct TypeCas {
        const char* Nom;
        uint32_t Ville, Departement, Pays;
        const char16_t *NomVille, *NomPays, *CodeDepartement;
    };
    const TypeCas cas[] = {
        {"town with its department", lyon, 0, france, u"Lyon", u"France", u"69"},
        {"town without department", paris, 0, france, u"Paris", u"France", u""},
        {"own department, town without", paris, corse, france, u"Paris", u"France", u"2A"},
        {"own department before the town's", lyon, corse, france, u"Lyon", u"France", u"2A"},
        {"foreign, no town", 0, 0, italie, u"", u"Italie", u""},
        {"blank fields", 0, 0, 0, u"", u"", u""},
        {"deleted town and country numbers", 9999, 0, 9999, u"", u"", u""},
    };
    TRequetesVisuCoordonnees* R = B->RequetesVisuCoordonnees();
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t numero = Coordonnees(c.Ville, c.Departement, c.Pays);
        EXPECT_EQ(R->NomVilleAdresse(numero), c.NomVille);
        EXPECT_EQ(R->NomPaysAdresse(numero), c.NomPays);
        EXPECT_EQ(R->CodeDepartementAdresse(numero), c.CodeDepartement);
    }
}

TEST_F(RequetesVisuTextes, BaseEstablishmentsGiveTheirNameAndFields) {
    TRequetesVisuEtablissementBase* R = B->RequetesVisuEtablissementBase();
    const uint32_t annexe = EtablissementBase(u"Annexe Vauban", u"H-0421", u"/exports/socle");
    EXPECT_EQ(R->NomEtablissement(annexe), u"Annexe Vauban");
    EXPECT_EQ(R->NumeroHebergement(annexe), u"H-0421");
    EXPECT_EQ(R->CheminExportationSocleEnt(annexe), u"/exports/socle");
    EXPECT_EQ(R->NomEtablissement(B->XiEtablissementBase()->NumeroEtablissementPrincipal()),
              TXiEtablissementBase::NomEtablissementPrincipal);
}

// The messaging code reaches each kind of person through the interface alone.
TEST_F(RequetesVisuTextes, PeopleGiveTheirNameAndAddressToMessages) {
    const uint32_t mme = Civilite(u" Mme "), sansTexte = Civilite(u"");
    const uint32_t rhone = Departement(u"69", u"Rhône");
    const uint32_t adresse = AdresseComplete({u"Bâtiment B", u"12 rue Vendôme", u"Escalier 3", u"BP 12"}, u"69006",
                                             Ville(u"Lyon", rhone), Pays(u"France"));

    for (const TypeGenreIndividu& genre : GenresIndividus()) {
        SCOPED_TRACE(genre.Nom);
        ComPtr<IRequetesVisuIndividuMessage> vue = Supports<IRequetesVisuIndividuMessage>(genre.Requetes);
        ASSERT_TRUE(vue);
        const uint32_t durand = genre.Creer(u"Durand", u"Marie", mme, adresse);
        EXPECT_EQ(vue->CiviliteIndividuNumero(durand), u"Mme");
        EXPECT_EQ(vue->NomEtPrenomIndividuNumero(durand, MNP_Civ_Nom_Prenom), u"Mme Durand Marie");
        EXPECT_EQ(vue->NomEtPrenomIndividuNumero(durand, MNP_Civ_IPrenom_Nom), u"Mme M. Durand");
        EXPECT_EQ(vue->NomEtPrenomIndividuNumero(durand, MNP_INom_IPrenom), u"DM");
        EXPECT_EQ(vue->Adresse1IndividuNumero(durand), u"Bâtiment B");
        EXPECT_EQ(vue->Adresse2IndividuNumero(durand), u"12 rue Vendôme");
        EXPECT_EQ(vue->Adresse3IndividuNumero(durand), u"Escalier 3");
        EXPECT_EQ(vue->Adresse4IndividuNumero(durand), u"BP 12");
        EXPECT_EQ(vue->CodePostalIndividuNumero(durand), u"69006");
        EXPECT_EQ(vue->VilleIndividuNumero(durand), u"Lyon");
        EXPECT_EQ(vue->DepartementIndividuNumero(durand), u"69");
        EXPECT_EQ(vue->PaysIndividuNumero(durand), u"France");

        // No civility text, no leading blank; no contact record, blank address.
        const uint32_t martin = genre.Creer(u"Martin", u"", sansTexte, 0);
        EXPECT_EQ(vue->NomEtPrenomIndividuNumero(martin, MNP_Civ_Nom_Prenom), u"Martin");
        EXPECT_EQ(vue->NomEtPrenomIndividuNumero(martin, MNP_INom_IPrenom), u"M.");
        EXPECT_EQ(vue->Adresse1IndividuNumero(martin), u"");
        EXPECT_EQ(vue->VilleIndividuNumero(martin), u"");
        EXPECT_EQ(vue->PaysIndividuNumero(martin), u"");
    }
    TRequetesVisuProfesseur* P = B->RequetesVisuProfesseur();
    const uint32_t dupont = Professeur(u"Dupont", u"Jean", mme, 0);
    EXPECT_EQ(P->LibelleProfesseur(dupont, MNP_Civ_Nom_IPrenom), u"Mme Dupont J.");
    EXPECT_EQ(P->NomProfesseur(dupont), u"Dupont");
    EXPECT_EQ(P->PrenomProfesseur(dupont), u"Jean");
    EXPECT_EQ(P->AbreviationProfesseur(dupont), u"ABR");
    EXPECT_EQ(P->AbreviationProfesseur(0), u"");
    TypeGrade grade;
    B->XiGrade()->InitialiserArticle(&grade);
    grade.Ident = B->XiGrade()->ProchainIdent();
    grade.Libelle = u"Agrégé";
    TypeProfesseur fiche = B->XiProfesseur()->GetArticleExistant(dupont)->Contenu();
    fiche.NumeroGrade = B->XiGrade()->CreerArticleSansControle(grade);
    EXPECT_EQ(P->LibelleGrade(fiche), u"Agrégé");
    EXPECT_EQ(P->LibelleModaliteService(fiche), u"") << "a record referring to nothing";
    TypeStatut statut;
    B->XiStatut()->InitialiserArticle(&statut);
    statut.Ident = B->XiStatut()->ProchainIdent();
    statut.Libelle = u"Titulaire";
    EXPECT_EQ(P->LibelleStatut(B->XiStatut()->CreerArticleSansControle(statut)), u"Titulaire");
    EXPECT_EQ(P->LibelleStatut(0), u"");
    TypeDiscipline discipline;
    B->XiDiscipline()->InitialiserArticle(&discipline);
    discipline.Ident = B->XiDiscipline()->ProchainIdent();
    discipline.Nom = u"L0202";
    discipline.Libelle = u"Lettres modernes";
    fiche.NumeroDisciplineRecrut = B->XiDiscipline()->CreerArticleSansControle(discipline);
    EXPECT_EQ(P->LibelleDisciplineRecrutement(fiche), u"L0202   Lettres modernes");
    EXPECT_EQ(P->NomDiscipline(fiche), u"") << "no discipline of its own";
    fiche.NumeroDiscipline = fiche.NumeroDisciplineRecrut;
    EXPECT_EQ(P->NomDiscipline(fiche), u"L0202");
    EXPECT_EQ(P->NomDiscipline(0u), u"");

    EXPECT_EQ(
        B->RequetesVisuPersonnel()->LibellePersonnel(Personnel(u"Roux", u"Léa", mme, 0), MNP_Nom_IPrenom),
        u"Roux L.");
    EXPECT_EQ(B->RequetesVisuResponsable()->LibelleResponsable(Responsable(u"Roux", u"Paul Henri", mme, 0),
                                                               MNP_Prenom_Nom),
              u"Paul Henri Roux");
}

// Every operation that takes an article number, for a number that never had an article, one
// whose article was deleted, and 0.
TEST_F(RequetesVisuTextes, ANumberWithoutArticleGivesTheEmptyText) {
    std::vector<TypeOperationVisuEssai> operations = {
        {"NomCivilite", [&] { return Civilite(u"Pr"); },
         [&](uint32_t n) { return B->XiCivilite()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuCivilite()->NomCivilite(n); }},
        {"NomPays", [&] { return Pays(u"Italie"); }, [&](uint32_t n) { return B->XiPays()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuPays()->NomPays(n); }},
        {"LibelleDepartement", [&] { return Departement(u"2A", u"Corse-du-Sud"); },
         [&](uint32_t n) { return B->XiDepartement()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuDepartement()->LibelleDepartement(n); }},
        {"LibelleRegime", [&] { return RegimeEleve(u"IW", u"Interne du week-end"); },
         [&](uint32_t n) { return B->XiRegimeEleve()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuRegimes()->LibelleRegime(n, true); }},
        {"CodeRegimeSortie", [&] { return RegimeSortie(u"A", u"Autorisé"); },
         [&](uint32_t n) { return B->XiRegimeSortie()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuRegimes()->CodeRegimeSortie(n); }},
        {"DescriptionRegimeSortie", [&] { return RegimeSortie(u"B", u"Bloqué"); },
         [&](uint32_t n) { return B->XiRegimeSortie()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuRegimes()->DescriptionRegimeSortie(n); }},
        {"NomGroupe", [&] { return Groupe(u"G2", u"Latin"); },
         [&](uint32_t n) { return B->XiGroupe()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuGroupe()->NomGroupe(n); }},
        {"NomGroupeGEP", [&] { return GroupeGEP(u"4GRE"); },
         [&](uint32_t n) { return B->XiGroupeGEP()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuGroupeGEP()->NomGroupeGEP(n); }},
        {"NomVilleAdresse", [&] { return Coordonnees(Ville(u"Nantes", 0), 0, 0); },
         [&](uint32_t n) { return B->XiCoordonnees()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuCoordonnees()->NomVilleAdresse(n); }},
        {"NomPaysAdresse", [&] { return Coordonnees(0, 0, Pays(u"Suisse")); },
         [&](uint32_t n) { return B->XiCoordonnees()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuCoordonnees()->NomPaysAdresse(n); }},
        {"CodeDepartementAdresse", [&] { return Coordonnees(0, Departement(u"44", u"Loire-Atlantique"), 0); },
         [&](uint32_t n) { return B->XiCoordonnees()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuCoordonnees()->CodeDepartementAdresse(n); }},
        {"NomEtablissement", [&] { return EtablissementBase(u"Site Nord", u"", u""); },
         [&](uint32_t n) { return B->XiEtablissementBase()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuEtablissementBase()->NomEtablissement(n); }},
        {"NumeroHebergement", [&] { return EtablissementBase(u"Site Sud", u"H-1", u""); },
         [&](uint32_t n) { return B->XiEtablissementBase()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuEtablissementBase()->NumeroHebergement(n); }},
        {"CheminExportationSocleEnt", [&] { return EtablissementBase(u"Site Est", u"", u"/socle"); },
         [&](uint32_t n) { return B->XiEtablissementBase()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuEtablissementBase()->CheminExportationSocleEnt(n); }},
    };
    const uint32_t civilite = Civilite(u"M."), brest = Ville(u"Brest", Departement(u"29", u"Finistère"));
    const uint32_t france = Pays(u"France");
    for (const TypeGenreIndividu& genre : GenresIndividus()) {
        IRequetesVisuIndividuMessage* vue = Supports<IRequetesVisuIndividuMessage>(genre.Requetes).get();
        using TexteIndividu = std::function<String(uint32_t)>;
        const std::pair<const char*, TexteIndividu> textes[] = {
            {"CiviliteIndividuNumero", [=](uint32_t n) { return vue->CiviliteIndividuNumero(n); }},
            {"NomEtPrenomIndividuNumero",
             [=](uint32_t n) { return vue->NomEtPrenomIndividuNumero(n, MNP_Nom); }},
            {"Adresse1IndividuNumero", [=](uint32_t n) { return vue->Adresse1IndividuNumero(n); }},
            {"VilleIndividuNumero", [=](uint32_t n) { return vue->VilleIndividuNumero(n); }},
            {"DepartementIndividuNumero", [=](uint32_t n) { return vue->DepartementIndividuNumero(n); }},
            {"PaysIndividuNumero", [=](uint32_t n) { return vue->PaysIndividuNumero(n); }},
        };
        for (const auto& [nom, texte] : textes)
            operations.push_back({std::string(genre.Nom) + " " + nom,
                                  [&, genre] {
                                      // A person's record may go with the person: one each.
                                      return genre.Creer(u"Le Goff", u"Yann", civilite,
                                                         Coordonnees(brest, 0, france));
                                  },
                                  genre.Supprimer, texte});
    }
    VerifierTextesSansArticleEssai(operations);
}

// The display queries come after every other query object, in the order of their list, each
// one also kept in its own field.
TEST_F(RequetesVisuTextes, TheBaseHoldsEachDisplayQueryInListOrder) {
    std::vector<std::string> attendus;
    for (const TEntreeRequetes& e : SchemaRequetesVisuBrv())
        if (e.Creer) attendus.push_back(ToUtf8(e.Classe));
    for (const TEntreeRequetes& e : SchemaRequetesVisuTlx())
        if (e.Creer) attendus.push_back(ToUtf8(e.Classe));
    ASSERT_GE(size_t(B->NombreRequetes()), attendus.size());
    std::vector<std::string> obtenus;
    for (int32_t i = B->NombreRequetes() - int32_t(attendus.size()); i < B->NombreRequetes(); ++i)
        obtenus.push_back(ToUtf8(B->GetRequetesFromIndex(i)->ClassType()->Name));
    EXPECT_EQ(obtenus, attendus);

    const TRequetesXi* champs[] = {
        B->RequetesVisuAuthentifiant(),
        B->RequetesVisuAuthentifiantMaitreDeStage(),
        B->RequetesVisuAuthentifiantResponsable(),
        B->RequetesVisuCivilite(),
        B->RequetesVisuDepartement(),
        B->RequetesVisuDomaineProfessionnel(),
        B->RequetesVisuEleveHistorique(),
        B->RequetesVisuLienParente(),
        B->RequetesVisuEtablissement(),
        B->RequetesVisuEtablissementBase(),
        B->RequetesVisuCoordonnees(),
        B->RequetesVisuInspecteurPedagogique(),
        B->RequetesVisuPersonnel(),
        B->RequetesVisuResponsable(),
        B->RequetesVisuProfesseur(),
        B->RequetesVisuMetier(),
        B->RequetesVisuPays(),
        B->RequetesVisuPersonnelHistorique(),
        B->RequetesVisuProfesseurHistorique(),
        B->RequetesVisuProfession(),
        B->RequetesVisuProfils(),
        B->RequetesVisuRegimes(),
        B->RequetesVisuSituation(),
        B->RequetesVisuVille(),
        B->RequetesVisuCoursPrevisionnel(),
        B->RequetesVisuDossier(),
        B->RequetesVisuGroupe(),
        B->RequetesVisuGroupeGEP(),
        B->RequetesVisuJour(),
        B->RequetesVisuNiveau(),
        B->RequetesVisuOption(),
        B->RequetesVisuPublicationSurInternet(),
        B->RequetesVisuQuestionnaire(),
        B->RequetesVisuRencontre(),
        B->RequetesVisuAbsenceEleve(),
        B->RequetesVisuAbsenceInternat(),
        B->RequetesVisuAbsenceRepas(),
        B->RequetesVisuAbsenceRessource(),
        B->RequetesVisuCalculMoyenne(),
        B->RequetesVisuCours(),
        B->RequetesVisuDossierMedicalEleve(),
        B->RequetesVisuFamille(),
        B->RequetesVisuHoraireSession(),
        B->RequetesVisuCahierDeTexte(),
        B->RequetesVisuCommunication(),
        B->RequetesVisuPlaces(),
        B->RequetesVisuClasse(),
        B->RequetesVisuEtiquetteCours(),
        B->RequetesVisuPrecisionDroit(),
        B->RequetesVisuPunition(),
        B->RequetesVisuRelationEleveResponsable(),
        B->RequetesVisuResponsableEntreprise(),
        B->RequetesVisuRessource(),
        B->RequetesVisuRetard(),
        B->RequetesVisuSanction(),
        B->RequetesVisuServiceNotation(),
        B->RequetesVisuCompetence(),
        B->RequetesVisuDevoir(),
        B->RequetesVisuEvaluation(),
        B->RequetesVisuInfosBrevetEleve(),
        B->RequetesVisuSiegeSocial(),
        B->RequetesVisuEntreprise(),
        B->RequetesVisuMaitreDeStage(),
        B->RequetesVisuStage(),
        B->RequetesVisuEleve(),
        B->RequetesVisuConvocationVieScolaire(),
        B->RequetesVisuDispense(),
        B->RequetesVisuElementDossier(),
        B->RequetesVisuPassageInfirmerie(),
        B->RequetesVisuRessourceEx(),
        B->RequetesVisuTlxCours(),
    };
    std::set<const TRequetesXi*> enregistres;
    for (int32_t i = 0; i < B->NombreRequetes(); ++i) enregistres.insert(B->GetRequetesFromIndex(i));
    for (const TRequetesXi* r : champs)
        EXPECT_TRUE(r && enregistres.count(r)) << (r ? ToUtf8(r->ClassType()->Name) : "");
}

} // namespace
