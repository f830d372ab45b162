// The display queries of pupils and of companies with their persons, in a school base: names in
// the pupil formats, birth dates, subjects by rank, and the addresses that a tutor and a
// company's manager take from the company.

#include "queries/visu/RequetesVisuEleve.h"
#include "queries/visu/RequetesVisuEntreprises.h"
#include "queries/visu/tests/RequetesVisuEssai.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

namespace {

class RequetesVisuEleves : public RequetesVisuTextes {
protected:
    uint32_t Eleve(const String& ANom, const String& APrenom, const String& APrenom2, uint32_t ACivilite,
                   uint32_t ACoordonnees, TDateTime ANaissance = 0) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Ident = B->XiEleve()->ProchainIdent();
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.Prenom2 = APrenom2;
        e.NumeroCivilite = ACivilite;
        e.NumeroCoordonnees = ACoordonnees;
        e.InfoNaissance.Date = ANaissance;
        e.NumeroNational = u"1234567890A";
        return B->XiEleve()->CreerArticleSansControle(e);
    }
    uint32_t Matiere(const String& ALibelle) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Ident = B->XiMatiere()->ProchainIdent();
        m.Code = ALibelle.substr(0, 3);
        m.Libelle = ALibelle;
        return B->XiMatiere()->CreerArticleSansControle(m);
    }
    uint32_t LienMatiere(uint32_t AEleve, uint32_t AMatiere, TypeGenreAnnee AAnnee, uint32_t AOrdre) {
        TypeRelationMatiereEleve r;
        B->XiRelationMatiereEleve()->InitialiserArticle(&r);
        r.Ident = B->XiRelationMatiereEleve()->ProchainIdent();
        r.NumeroEleve = AEleve;
        r.NumeroMatiere = AMatiere;
        r.GenreAnnee = AAnnee;
        r.Ordre = AOrdre;
        return B->XiRelationMatiereEleve()->CreerArticleSansControle(r);
    }
    uint32_t Entreprise(const String& ARaisonSociale, uint32_t ACoordonnees) {
        TypeEntreprise e;
        B->XiEntreprise()->InitialiserArticle(&e);
        e.Ident = B->XiEntreprise()->ProchainIdent();
        e.RaisonSociale = ARaisonSociale;
        e.NumeroCoordonnees = ACoordonnees;
        return B->XiEntreprise()->CreerArticleSansControle(e);
    }
    uint32_t MaitreDeStage(uint32_t AEntreprise, const String& ANom, const String& APrenoms,
                           uint32_t ACivilite, bool AResponsable) {
        TypeMaitreDeStage m;
        B->XiMaitreDeStage()->InitialiserArticle(&m);
        m.Ident = B->XiMaitreDeStage()->ProchainIdent();
        m.Nom = ANom;
        m.Prenoms = APrenoms;
        m.NumeroCivilite = ACivilite;
        m.NumeroEntreprise = AEntreprise;
        m.EstResponsableEntreprise = AResponsable;
        return B->XiMaitreDeStage()->CreerArticleSansControle(m);
    }
    // A full address in Lyon (Rhône, France).
    uint32_t AdresseLyon() {
        return AdresseComplete({u"ZI des Chênes", u"4 allée Verte", u"Bât. C", u"CS 400"}, u"69007",
                               Ville(u"Lyon", Departement(u"69", u"Rhône")), Pays(u"France"));
    }
};

TEST_F(RequetesVisuEleves, APupilsNameTakesThePupilFormats) {
    const uint32_t anne = Eleve(u"Dupont", u"ANNE-laure MARIE", u"Marie", Civilite(u"Mlle"), 0);
    struct TypeCas {
        TypeModeNomEtPrenom Mode;
        const char16_t* Attendu;
    };
    const TypeCas cas[] = {
        {MNP_Civ_Nom_Prenom, u"Mlle Dupont ANNE-laure MARIE"},
        {MNP_2eme_Prenom, u"Marie"},
        {MNP_3eme_Prenom, u""},
        {MNP_Nom_Prenoms, u"Dupont ANNE-laure MARIE Marie"},
        {MNP_Nom_PremierPrenomFormatte, u"Dupont Anne-laure"},
        {MNP_1er_PrenomFormatte, u"ANNE-laure"},
        {TypeModeNomEtPrenom(21), u""},
    };
    TRequetesVisuEleve* R = B->RequetesVisuEleve();
    ComPtr<IRequetesVisuIndividuMessage> vue = Supports<IRequetesVisuIndividuMessage>(R);
    ASSERT_TRUE(vue);
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(int(c.Mode));
        EXPECT_EQ(R->LibelleEleve(anne, c.Mode), c.Attendu);
        EXPECT_EQ(vue->NomEtPrenomIndividuNumero(anne, c.Mode), c.Attendu);
    }
    EXPECT_EQ(vue->CiviliteIndividuNumero(anne), u"Mlle");
}

TEST_F(RequetesVisuEleves, APupilGivesBirthDateNationalNumberSubjectsAndAddress) {
    TRequetesVisuEleve* R = B->RequetesVisuEleve();
    const uint32_t ne = Eleve(u"Bernard", u"Luc", u"", 0, AdresseLyon(), EncodeDate(2011, 3, 9));
    const uint32_t sansDate = Eleve(u"Bernard", u"Théo", u"", 0, 0);
    EXPECT_EQ(R->DateNaissanceEleve(ne), u"09/03/2011");
    EXPECT_EQ(R->DateNaissanceEleve(sansDate), u"") << "a date of 0 is no date";
    EXPECT_EQ(R->NumeroNationalEleve(ne), u"1234567890A");

    LienMatiere(ne, Matiere(u"Allemand"), IA_EnCours, 1);
    LienMatiere(ne, Matiere(u"Latin"), IA_Precedente, 1);
    LienMatiere(ne, Matiere(u"Grec"), IA_EnCours, 2);
    EXPECT_EQ(R->NomMatiereEleve(ne, IA_EnCours, 1), u"Allemand");
    EXPECT_EQ(R->NomMatiereEleve(ne, IA_Precedente, 1), u"Latin");
    EXPECT_EQ(R->NomMatiereEleve(ne, IA_EnCours, 2), u"Grec");
    EXPECT_EQ(R->NomMatiereEleve(ne, IA_EnCours, 3), u"") << "no subject at that rank";
    EXPECT_EQ(R->NomMatiereEleve(sansDate, IA_EnCours, 1), u"") << "another pupil's subjects";

    IRequetesVisuIndividuMessage* vue = Supports<IRequetesVisuIndividuMessage>(R).get();
    EXPECT_EQ(vue->Adresse1IndividuNumero(ne), u"ZI des Chênes");
    EXPECT_EQ(vue->CodePostalIndividuNumero(ne), u"69007");
    EXPECT_EQ(vue->VilleIndividuNumero(ne), u"Lyon");
    EXPECT_EQ(vue->DepartementIndividuNumero(ne), u"69");
    EXPECT_EQ(vue->PaysIndividuNumero(ne), u"France");
    EXPECT_EQ(vue->Adresse1IndividuNumero(sansDate), u"");
}

// A tutor and a company's manager are written at the company's address, without department;
// the manager is the first person of the company, by name, marked as its manager.
TEST_F(RequetesVisuEleves, CompanyPersonsTakeTheCompanysAddress) {
    const uint32_t m = Civilite(u"M."), mme = Civilite(u"Mme");
    const uint32_t usine = Entreprise(u"Usine Ardoin", AdresseLyon());
    const uint32_t tuteur = MaitreDeStage(usine, u"Vidal", u"Paul", m, false);
    MaitreDeStage(usine, u"Weber", u"Lise", mme, true);
    MaitreDeStage(usine, u"Thomas", u"Anne", mme, true);
    const uint32_t sansResponsable = Entreprise(u"Atelier Brun", AdresseLyon());
    MaitreDeStage(sansResponsable, u"Brun", u"Marc", m, false);
    const uint32_t sansAdresse = Entreprise(u"Ferme Lenoir", 0);
    const uint32_t tuteurSansAdresse = MaitreDeStage(sansAdresse, u"Lenoir", u"Jo", m, true);

    TRequetesVisuEntreprise* E = B->RequetesVisuEntreprise();
    EXPECT_EQ(E->Adresse2Entreprise(usine), u"4 allée Verte");
    EXPECT_EQ(E->Adresse4Entreprise(usine), u"CS 400");
    EXPECT_EQ(E->CodePostalEntreprise(usine), u"69007");
    EXPECT_EQ(E->VilleEntreprise(usine), u"Lyon");
    EXPECT_EQ(E->PaysEntreprise(usine), u"France");
    EXPECT_EQ(E->Adresse1Entreprise(sansAdresse), u"");

    IRequetesVisuIndividuMessage* maitres =
        Supports<IRequetesVisuIndividuMessage>(B->RequetesVisuMaitreDeStage()).get();
    IRequetesVisuIndividuMessage* responsables =
        Supports<IRequetesVisuIndividuMessage>(B->RequetesVisuResponsableEntreprise()).get();
    ASSERT_TRUE(maitres && responsables);
    EXPECT_EQ(maitres->NomEtPrenomIndividuNumero(tuteur, MNP_Civ_Nom_Prenom), u"M. Vidal Paul");
    EXPECT_EQ(maitres->Adresse3IndividuNumero(tuteur), u"Bât. C");
    EXPECT_EQ(maitres->VilleIndividuNumero(tuteur), u"Lyon");
    EXPECT_EQ(maitres->PaysIndividuNumero(tuteur), u"France");
    EXPECT_EQ(maitres->DepartementIndividuNumero(tuteur), u"") << "the company's address has no department";
    EXPECT_EQ(maitres->Adresse1IndividuNumero(tuteurSansAdresse), u"");

    EXPECT_EQ(responsables->NomEtPrenomIndividuNumero(usine, MNP_Civ_Prenom_Nom), u"Mme Anne Thomas");
    EXPECT_EQ(responsables->CiviliteIndividuNumero(usine), u"Mme");
    EXPECT_EQ(responsables->Adresse1IndividuNumero(usine), u"ZI des Chênes");
    EXPECT_EQ(responsables->DepartementIndividuNumero(usine), u"");
    EXPECT_EQ(responsables->NomEtPrenomIndividuNumero(sansResponsable, MNP_Nom_Prenom), u"");
    EXPECT_EQ(responsables->CiviliteIndividuNumero(sansResponsable), u"");
    EXPECT_EQ(responsables->CodePostalIndividuNumero(sansResponsable), u"69007")
        << "still the company's address";
}

// Every new operation that takes a number, for a number whose article was deleted, one that
// never had an article, and 0.
TEST_F(RequetesVisuEleves, ANumberWithoutArticleGivesTheEmptyText) {
    const uint32_t adresse = AdresseLyon(), civilite = Civilite(u"Dr");
    auto eleve = [&] { return Eleve(u"Noël", u"Ève", u"", civilite, adresse, EncodeDate(2010, 1, 2)); };
    auto supprimerEleve = [&](uint32_t n) { return B->XiEleve()->Supprimer(n); };
    auto entreprise = [&] { return Entreprise(u"Scierie Noël", adresse); };
    auto supprimerEntreprise = [&](uint32_t n) { return B->XiEntreprise()->Supprimer(n); };
    auto maitre = [&] {
        return MaitreDeStage(Entreprise(u"Forge Noël", adresse), u"Noël", u"Jean", civilite, true);
    };
    auto supprimerMaitre = [&](uint32_t n) { return B->XiMaitreDeStage()->Supprimer(n); };
    auto responsable = [&] {
        const uint32_t e = Entreprise(u"Verrerie Noël", adresse);
        MaitreDeStage(e, u"Noël", u"Léo", civilite, true);
        return e;
    };
    auto supprimerResponsable = [&](uint32_t n) {
        for (uint32_t m : B->XiMaitreDeStage()->MaitresDeStageDeLEntreprise(n))
            B->XiMaitreDeStage()->Supprimer(m);
        return B->XiEntreprise()->Supprimer(n);
    };
    TRequetesVisuEleve* R = B->RequetesVisuEleve();
    TRequetesVisuEntreprise* E = B->RequetesVisuEntreprise();
    std::vector<TypeOperationVisuEssai> operations = {
        {"LibelleEleve", eleve, supprimerEleve,
         [=](uint32_t n) { return R->LibelleEleve(n, MNP_Nom_Prenoms); }},
        {"DateNaissanceEleve", eleve, supprimerEleve, [=](uint32_t n) { return R->DateNaissanceEleve(n); }},
        {"NumeroNationalEleve", eleve, supprimerEleve, [=](uint32_t n) { return R->NumeroNationalEleve(n); }},
        {"Adresse1Entreprise", entreprise, supprimerEntreprise,
         [=](uint32_t n) { return E->Adresse1Entreprise(n); }},
        {"CodePostalEntreprise", entreprise, supprimerEntreprise,
         [=](uint32_t n) { return E->CodePostalEntreprise(n); }},
        {"VilleEntreprise", entreprise, supprimerEntreprise,
         [=](uint32_t n) { return E->VilleEntreprise(n); }},
        {"PaysEntreprise", entreprise, supprimerEntreprise, [=](uint32_t n) { return E->PaysEntreprise(n); }},
    };
    const struct {
        const char* Genre;
        TRequetesXi* Requetes;
        std::function<uint32_t()> Creer;
        std::function<bool(uint32_t)> Supprimer;
    } genres[] = {
        {"pupil", R, eleve, supprimerEleve},
        {"tutor", B->RequetesVisuMaitreDeStage(), maitre, supprimerMaitre},
        {"company manager", B->RequetesVisuResponsableEntreprise(), responsable, supprimerResponsable},
    };
    for (const auto& genre : genres) {
        IRequetesVisuIndividuMessage* vue = Supports<IRequetesVisuIndividuMessage>(genre.Requetes).get();
        operations.push_back({genre.Genre, genre.Creer, genre.Supprimer, [=](uint32_t n) {
                                  return vue->NomEtPrenomIndividuNumero(n, MNP_Nom) +
                                         vue->CiviliteIndividuNumero(n);
                              }});
        operations.push_back({genre.Genre, genre.Creer, genre.Supprimer, [=](uint32_t n) {
                                  return vue->Adresse1IndividuNumero(n) + vue->CodePostalIndividuNumero(n) +
                                         vue->VilleIndividuNumero(n) + vue->PaysIndividuNumero(n);
                              }});
    }
    VerifierTextesSansArticleEssai(operations);
}

} // namespace
