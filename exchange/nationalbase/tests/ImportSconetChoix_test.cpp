// The same exports imported twice into like bases: once through the file choice window (its
// stand-in opens the folder and selects what it lists), once through the headless run given the
// files in another order; the mirror and the base end with the same rows, the reports alike.

#include "exchange/nationalbase/tests/ImportSconetEssai.h"
#include "exchange/nationalimport/tests/FenetreChoixSconetEssai.h"
#include "storage/tests/ZipEssai.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <gtest/gtest.h>

namespace {

namespace ese = exports_sconet_essai;

// Each row of a table as a line (the projection names what it points to), sorted.
template <class T, class Table, class F>
std::vector<std::string> Lignes(Table* ATable, F AProjection) {
    std::vector<std::string> l;
    for (TParcoursIndex<T> p = ATable->GetEnumerator(); p.Suivant();) l.push_back(ToUtf8(AProjection(p.Article())));
    std::sort(l.begin(), l.end());
    return l;
}

// What the import leaves in a base.
std::map<std::string, std::vector<std::string>> Rangees(TBaseXiBrv* b) {
    const auto nom = [](auto* ATable, uint32_t ANumero) {
        return ANumero == 0 ? String(u"-") : ATable->GetArticleExistant(ANumero)->Contenu().Nom;
    };
    const auto numeroNational = [&](uint32_t AEleveGEP) {
        return b->XiEleveGEP()->GetArticleExistant(AEleveGEP)->Contenu().NumeroNational;
    };
    const auto personne = [](auto* ATable, uint32_t ANumero) {
        const auto r = ATable->GetArticleExistant(ANumero)->Contenu();
        return r.Nom + u" " + r.Prenoms;
    };
    std::map<std::string, std::vector<std::string>> r;
    r["eleves GEP"] = Lignes<TypeEleveGEP>(b->XiEleveGEP(), [&](const TypeEleveGEP& e) {
        TypeCoordonnees c{};
        if (e.NumeroCoordonneesMemoire) c = b->XiCoordonneesMemoire()->GetArticleExistant(e.NumeroCoordonneesMemoire)->Contenu();
        return e.Nom + u"|" + e.Prenom + u"|" + e.NumeroNational + u"|" + IntToStr(int32_t(e.IdentSconet)) + u"|" +
               nom(b->XiDivisionGEP(), e.NumeroDivision) + u"|" + c.Adresse1 + u"|" +
               b->XiVille()->LibelleDeVille(e.InfoNaissance.NumeroVilleNaissance) + u"|" +
               e.InfoAnneePrecedente.NomClasse;
    });
    r["responsables GEP"] = Lignes<TypeResponsableGEP>(b->XiResponsableGEP(), [](const TypeResponsableGEP& p) {
        return p.Nom + u"|" + p.Prenoms + u"|" + p.Adresse1 + u"|" + p.CodePostal + u"|" + p.Ville + u"|" + p.Telephone;
    });
    r["liens GEP"] = Lignes<TypeRelationEleveGEPResponsableGEP>(
        b->XiRelationEleveGEPResponsableGEP(), [&](const TypeRelationEleveGEPResponsableGEP& l) {
            return numeroNational(l.NumeroEleveGEP) + u"|" + personne(b->XiResponsableGEP(), l.NumeroResponsableGEP) +
                   u"|" + IntToStr(int32_t(l.ResponsableLegal));
        });
    r["divisions GEP"] = Lignes<TypeDivisionGEP>(b->XiDivisionGEP(), [](const TypeDivisionGEP& d) {
        return d.Nom + (d.Partie ? u"|partie" : u"") + u"|" + IntToStr(int32_t(d.Effectif));
    });
    r["groupes GEP"] = Lignes<TypeGroupeGEP>(b->XiGroupeGEP(), [](const TypeGroupeGEP& g) { return g.Nom; });
    r["groupes des eleves GEP"] = Lignes<TypeRelationGroupeEleveGEP>(
        b->XiRelationGroupeEleveGEP(), [&](const TypeRelationGroupeEleveGEP& l) {
            return numeroNational(l.NumeroEleveGEP) + u"|" + nom(b->XiGroupeGEP(), l.NumeroGroupeGEP);
        });
    r["matieres GEP"] = Lignes<TypeMatiereGEP>(b->XiMatiereGEP(), [](const TypeMatiereGEP& m) {
        return m.Matricule + u"|" + m.Code + u"|" + m.Libelle;
    });
    r["eleves"] = Lignes<TypeEleve>(b->XiEleve(), [](const TypeEleve& e) {
        return e.Nom + u"|" + e.Prenom + u"|" + e.NumeroNational;
    });
    r["classes"] = Lignes<TypeClasse>(b->XiClasse(), [&](const TypeClasse& c) {
        return c.Nom + u"|" + nom(b->XiDivisionGEP(), c.NumeroDivisionGEP);
    });
    r["responsables"] = Lignes<TypeResponsable>(b->XiResponsable(), [](const TypeResponsable& p) {
        return p.Nom + u"|" + p.Prenoms;
    });
    r["liens"] = Lignes<TypeRelationEleveResponsable>(
        b->XiRelationEleveResponsable(), [&](const TypeRelationEleveResponsable& l) {
            const TypeEleve e = b->XiEleve()->GetArticleExistant(l.NumeroEleve)->Contenu();
            return e.Nom + u" " + e.Prenom + u"|" + personne(b->XiResponsable(), l.NumeroResponsable) + u"|" +
                   IntToStr(int32_t(l.ResponsableLegal));
        });
    for (const auto& [table, n] : std::initializer_list<std::pair<const char*, size_t>>{
             {"programmes GEP", size_t(b->XiRelationMatiereMEFGEP()->NombreArticles())},
             {"options GEP", size_t(b->XiRelationMatiereEleveGEP()->NombreArticles())},
             {"parties GEP", size_t(b->XiRelationGroupeDivisionGEP()->NombreArticles())},
             {"coordonnees", size_t(b->XiCoordonneesMemoire()->NombreArticles())},
             {"villes", size_t(b->XiVille()->NombreArticles())}})
        r[table] = {std::to_string(n)};
    return r;
}

struct TImportRangees {
    TRapportImportSconet Rapport;
    std::map<std::string, std::vector<std::string>> Rangees;
};

// The seven exports of the fixture's school, the guardians' in a zip.
std::vector<String> Ecrire(const ese::TDossierSconetEssai& ADossier, const ese::TExportsSconetEssai& AExports) {
    std::vector<String> chemins = ADossier.EcrireSept(AExports);
    std::filesystem::remove(CheminSysteme(chemins.back()));
    chemins.back() = ADossier.Ecrire("Responsables.zip", zip_essai::Archive({zip_essai::Fichier(
                                                             "ResponsablesAvecAdresses.xml", AExports.ResponsablesXML())}));
    return chemins;
}

} // namespace

TEST(ImportSconetChoix, TheWindowsChoiceAndTheHeadlessRunGiveTheSameRows) {
    TOptionsImportSconet options;
    options.AvecGroupes = true;
    TImportRangees fenetre, sansFenetre;
    std::vector<String> choisis;
    {
        TBaseImportSconetEssai B;
        ese::TDossierSconetEssai dossier;
        Ecrire(dossier, B.Exports);
        TFenetreChoixSconetEssai choix(CheminDeSysteme(dossier.Chemin), options);
        {
            TBaseEnServiceEssai enService(B.Base(), 7);
            fenetre.Rapport = ImporterSconet(B.Base(), {});
        }
        EXPECT_EQ(choix.Ouvertures(), 1);
        choisis = choix.Selectionnes();
        fenetre.Rangees = Rangees(B.Base());
    }
    {
        TBaseImportSconetEssai B;
        ese::TDossierSconetEssai dossier;
        options.Fichiers = Ecrire(dossier, B.Exports);
        std::reverse(options.Fichiers.begin(), options.Fichiers.end());
        sansFenetre.Rapport = B.Importer(options);
        sansFenetre.Rangees = Rangees(B.Base());
    }
    EXPECT_EQ(choisis.size(), 7u) << "every export the folder lists";
    ASSERT_TRUE(fenetre.Rapport.Reussi);
    ASSERT_TRUE(sansFenetre.Rapport.Reussi);
    EXPECT_EQ(fenetre.Rapport.Messages, sansFenetre.Rapport.Messages);
    EXPECT_EQ(fenetre.Rapport.RapportEleves, sansFenetre.Rapport.RapportEleves);
    EXPECT_EQ(fenetre.Rapport.ElevesEcartes, sansFenetre.Rapport.ElevesEcartes);
    EXPECT_EQ(fenetre.Rapport.ElevesEnErreur, sansFenetre.Rapport.ElevesEnErreur);
    EXPECT_EQ(fenetre.Rangees.at("eleves").size(), 3u) << "a run that imported";
    EXPECT_EQ(fenetre.Rangees.at("groupes des eleves GEP").size(), 2u);
    for (const auto& [table, lignes] : sansFenetre.Rangees) EXPECT_EQ(fenetre.Rangees.at(table), lignes) << table;
}
