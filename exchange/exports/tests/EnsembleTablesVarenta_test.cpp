// The whole set of the marks product's tables for one small school base in service: a class, a
// pupil in it with a guardian, a teacher and a course of the class. The flows come out in the
// product's order, each read back by dbfread (dBase) or xmllint (XML); without personal data four
// tables and the pupils' personal fields go; the base's file is left as it was.

#include "exchange/exports/EnsembleTablesVarenta.h"

#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesRencontresEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <vector>

using namespace essai_tables_export;
using namespace essai_tables_varenta;

namespace essai_ensemble_tables_varenta {

// The product's order.
const std::vector<std::string> cTables = {
    "MATIERE", "CIVILITE", "DEPARTEMENT", "VILLE", "PROFESSION", "SITUATION", "RELATIONPROFESSIONSITUATION",
    "MOTIFSORTIE", "PROVENANCE", "STATUTELEVE", "LIENPARENTE", "DISCIPLINE", "SITE", "PONDERATION", "ALTERNANCE",
    "PERIODE", "MODALITE", "NIVEAU", "LIBELLECOURS", "PROFESSEUR", "GROUPE", "CLASSE", "PARTITION", "PARTIE", "SALLE",
    "COURS", "RELATIONCOURS", "PERIODENOTATION", "SESSIONCONSEIL", "CONSEILDECLASSE", "HORAIRESESSION", "PERSONNEL",
    "CONVOCATION", "JOURFERIE", "MOTIFDABSENCE", "ABSENCE", "ANNULATIONCOURS", "RELATIONCOURSSUBSTITUT", "MEF",
    "RELATIONCLASSEMEF", "PAYS", "RELATIONELEVERESPONSABLE", "RESPONSABLE", "ELEVE", "MATIEREELEVE", "CONSTANTE",
    "GENREETABLISSEMENT", "ETAB", "LIBELLEHEURE", "CALENDRIER", "REGIME", "REGIMESORTIE", "ETIQUETTECOURS",
    "RELATIONCOURSETIQUETTE", "SESSIONSRENCONTRE", "RENCONTRES", "AUTHENTIFIANT", "MUTUELLE", "COMPAGNIEASSURANCE",
    "RAISONNONCOTISATIONMUTUELLE", "INSPECTEUR", "RELATIONGROUPEELEVE", "RELATIONCLASSEELEVE", "MEMOCOURS",
    "RELATIONGROUPECOMPOSANTE"};
const std::vector<std::string> cPersonnelles = {"AUTHENTIFIANT", "MUTUELLE", "COMPAGNIEASSURANCE",
                                                "RAISONNONCOTISATIONMUTUELLE"};

// What dbfread gives of each file: its records as "NAME=value|...".
std::map<std::string, std::vector<std::string>> Tables(const std::string& ASortie) {
    std::map<std::string, std::vector<std::string>> r;
    std::istringstream lignes(ASortie);
    std::vector<std::string>* courante = nullptr;
    for (std::string ligne; std::getline(lignes, ligne);) {
        if (ligne.rfind("== ", 0) == 0) {
            courante = &r[ligne.substr(3, ligne.find(' ', 3) - 3)];
            continue;
        }
        if (courante) courante->push_back(ligne);
    }
    return r;
}

class TEnsembleTablesVarentaEssai : public TBaseTablesVarentaEssai {
protected:
    void SetUp() override {
        TBaseTablesVarentaEssai::SetUp();
        EnService.emplace(Couple.BaseXi.get(), 3);
    }
    void TearDown() override { EnService.reset(); }

    void Remplir(TBaseXiBrvEssai& b) override {
        b.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"MATH";
        matiere.Libelle = u"Mathématiques";
        const uint32_t maths = Creer(*b.XiMatiere(), matiere, "maths");
        const uint32_t a = CreerClasse(b, u"2A", "2A");
        const uint32_t alice = Nommer(*b.XiEleve(), conseils_essai::Eleve(b, u"Durand"), "alice");
        Creer(*b.XiRelationRessourceEleve(),
              TypeRelationRessourceEleve{0, Classe, a, alice, EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4)}, "dans2A");
        Nommer(*b.XiResponsable(), conseils_essai::Responsable(b, u"Durand"), "paul");
        const uint32_t petit = Nommer(*b.XiProfesseur(), rencontres_essai::Professeur(b, u"Petit"), "petit");
        TypeCours cours = Defaut(*b.XiCours());
        cours.NumeroMatiere = maths;
        cours.DansDomaine = true;
        const uint32_t c = Creer(*b.XiCours(), cours, "cours");
        for (const auto& [genre, ressource, nom] :
             {std::tuple{Classe, a, "lienclasse"}, std::tuple{Professeur, petit, "lienprof"}}) {
            TypeRelationCoursRessource r = Defaut(*b.XiRelationCoursRessource());
            r.NumeroCours = c;
            r.GenreRessource = genre;
            r.NumeroRessource = ressource;
            Creer(*b.XiRelationCoursRessource(), r, nom);
        }
    }

    ComPtr<ICollectionFluxImportExport> Construire(uint8_t AGenre, TypeSocleEntPartenaire APartenaire,
                                                   const std::vector<TypeCauseNonExportationVarenta>* ACauses = nullptr) {
        ComPtr<ICollectionFluxImportExport> collection;
        ConstruireTablesVarenta(false, AGenre, APartenaire, collection, ACauses, EncodeDate(2025, 1, 15));
        return collection;
    }

    static std::vector<std::string> Noms(ICollectionFluxImportExport& ACollection) {
        std::vector<std::string> noms;
        for (int32_t i = 0; i < ACollection.Count(); ++i) {
            ComPtr<IFluxImportExport> flux;
            ACollection.GetItem(i, flux);
            noms.push_back(ToUtf8(flux->GetNom()));
        }
        return noms;
    }

    // Every flow written to the folder; their paths in order.
    static std::vector<std::string> Ecrire(ICollectionFluxImportExport& ACollection, const TDossierEssai& ADossier) {
        std::vector<std::string> chemins;
        for (int32_t i = 0; i < ACollection.Count(); ++i) {
            ComPtr<IFluxImportExport> flux;
            ACollection.GetItem(i, flux);
            chemins.push_back(ADossier.Ecrire(ToUtf8(flux->GetNom()), Octets(flux.get())));
        }
        return chemins;
    }

    // dbfread's reading of every file, checked to succeed.
    static std::map<std::string, std::vector<std::string>> LireParDbfread(const std::vector<std::string>& AChemins) {
        std::string commande = "/usr/bin/python3 " TLX_TEST_DATA "/exports/tests/data/lire_dbfread.py";
        for (const std::string& chemin : AChemins) commande += " " + chemin;
        int statut = -1;
        const std::string sortie = Sortie(commande, statut);
        EXPECT_EQ(statut, 0) << sortie;
        return Tables(sortie);
    }

    static bool AvecDbfread() {
        int statut = -1;
        Sortie("/usr/bin/python3 -c 'import dbfread' 2>/dev/null", statut);
        return statut == 0;
    }

    std::optional<TBaseEnServiceEssai> EnService;
};

} // namespace essai_ensemble_tables_varenta

using namespace essai_ensemble_tables_varenta;
using EnsembleTablesVarenta = TEnsembleTablesVarentaEssai;

TEST_F(EnsembleTablesVarenta, TheSixtyFiveDbaseTablesComeInOrderAndReadBackWithTheirValues) {
    if (!AvecDbfread()) GTEST_SKIP() << "python3-dbfread is missing: run scripts/setup";
    const std::vector<TypeCauseNonExportationVarenta> causes = {
        {Couple.BaseXi->XiCours()->NumeroDeIdent(Idents.at("cours")), {TICP_NonExportable_SansEleves}}};
    ComPtr<ICollectionFluxImportExport> collection = Construire(0, TSEP_Aucun, &causes);
    ASSERT_TRUE(collection);
    std::vector<std::string> attendus;
    for (const std::string& t : cTables) attendus.push_back("TLX_" + t + ".DBF");
    ASSERT_EQ(Noms(*collection), attendus);

    TDossierEssai dossier("tlx-ensemble-dbf-");
    const std::vector<std::string> chemins = Ecrire(*collection, dossier);
    const auto tables = LireParDbfread(chemins);
    ASSERT_EQ(tables.size(), 65u);
    // Every table as the project's reader sees it too, record for record.
    for (size_t i = 0; i < chemins.size(); ++i) {
        const std::string projet = LireParLeProjet(chemins[i]);
        EXPECT_EQ(size_t(std::count(projet.begin(), projet.end(), '\n')), tables.at(attendus[i]).size())
            << attendus[i];
    }
    const auto contient = [&](const char* ATable, const std::string& AFragment) {
        const std::string fragment = AvecIdents(AFragment);
        for (const std::string& r : tables.at(ATable))
            if (r.find(fragment) != std::string::npos) return true;
        ADD_FAILURE() << ATable << " has no record with " << fragment;
        return false;
    };
    contient("TLX_MATIERE.DBF", "|CODE=MATH|");
    contient("TLX_CLASSE.DBF", "IDENT=#2A|NOM=2A|");
    contient("TLX_PROFESSEUR.DBF", "IDENT=#petit|");
    contient("TLX_ELEVE.DBF", "IDENT=#alice|ICIVILITE=0|NOM=Durand|");
    contient("TLX_ELEVE.DBF", "|ICLASSE=#2A|IG1=|");
    contient("TLX_RESPONSABLE.DBF", "IDENT=#paul|");
    contient("TLX_COURS.DBF", "IDENT=#cours|STATUT=Enseignement|");
    contient("TLX_COURS.DBF", "|NONEXPORT=4000|");
    contient("TLX_RELATIONCOURS.DBF", "IDENT=#lienclasse|RESSOURCE=#2A|GENRE=Classe|COURS=#cours|");
    contient("TLX_RELATIONCOURS.DBF", "IDENT=#lienprof|RESSOURCE=#petit|GENRE=Professeur|COURS=#cours|");
    contient("TLX_RELATIONCLASSEELEVE.DBF", "IELEVE=#alice|ICLASSE=#2A|DATEDEB=20240902|DATEFIN=20250704");
    contient("TLX_CONSTANTE.DBF", "|IMPDATE=20250115|");
    EXPECT_EQ(tables.at("TLX_CONSTANTE.DBF").size(), 1u);
}

TEST_F(EnsembleTablesVarenta, TheSixtyFiveXmlTablesAreWellFormed) {
    int statut = -1;
    Sortie("command -v xmllint >/dev/null", statut);
    if (statut != 0) GTEST_SKIP() << "xmllint is missing: install libxml2-utils (scripts/setup)";
    ComPtr<ICollectionFluxImportExport> collection = Construire(1, TSEP_VARENTA);
    ASSERT_TRUE(collection);
    std::vector<std::string> attendus;
    for (const std::string& t : cTables) attendus.push_back("TLX_" + t + ".XML");
    ASSERT_EQ(Noms(*collection), attendus);
    TDossierEssai dossier("tlx-ensemble-xml-");
    std::string fichiers;
    for (const std::string& chemin : Ecrire(*collection, dossier)) fichiers += " " + chemin;
    EXPECT_EQ(Sortie("xmllint --noout" + fichiers + " 2>&1", statut), "");
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(Sortie("xmllint --xpath 'string(//TLX_ELEVE/NOM)' " + (dossier.Chemin() / "TLX_ELEVE.XML").string(),
                     statut),
              "Durand\n");
}

// Any partner other than the marks product receives neither the logins, the insurers nor the
// pupils' civilities and insurance numbers.
TEST_F(EnsembleTablesVarenta, APartnerGetsNoPersonalData) {
    if (!AvecDbfread()) GTEST_SKIP() << "python3-dbfread is missing: run scripts/setup";
    ComPtr<ICollectionFluxImportExport> collection = Construire(0, TSEP_VELTRANE);
    ASSERT_TRUE(collection);
    std::vector<std::string> attendus;
    for (const std::string& t : cTables)
        if (std::find(cPersonnelles.begin(), cPersonnelles.end(), t) == cPersonnelles.end())
            attendus.push_back("TLX_" + t + ".DBF");
    ASSERT_EQ(Noms(*collection), attendus);
    TDossierEssai dossier("tlx-ensemble-partenaire-");
    ComPtr<IFluxImportExport> eleves;
    collection->Chercher(u"TLX_ELEVE.DBF", eleves);
    ASSERT_TRUE(eleves);
    const auto tables = LireParDbfread({dossier.Ecrire("TLX_ELEVE.DBF", Octets(eleves.get()))});
    ASSERT_EQ(tables.at("TLX_ELEVE.DBF").size(), 1u);
    const std::string& alice = tables.at("TLX_ELEVE.DBF")[0];
    EXPECT_EQ(alice.find("ICIVILITE="), std::string::npos) << alice;
    EXPECT_EQ(alice.find("NUMEROSECU="), std::string::npos) << alice;
    EXPECT_NE(alice.find("|NOM=Durand|"), std::string::npos) << alice;
}

TEST_F(EnsembleTablesVarenta, BuildingTheSetLeavesTheBaseFileAsItWas) {
    const std::string fichier = Dossier.Chemin + "/ecole.tlx";
    const std::string avant = LireFichierEssai(fichier);
    ASSERT_TRUE(Construire(0, TSEP_Aucun));
    ASSERT_TRUE(Construire(1, TSEP_Aucun));
    EXPECT_TRUE(LireFichierEssai(fichier) == avant);
}
