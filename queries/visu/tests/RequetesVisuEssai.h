#pragma once
// A school base with helpers that add the rows the display queries read: civilities,
// countries, departments, towns, contact records and the people that messages reach.

#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/tests/SchemaEssai.h"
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

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

class RequetesVisuTextes : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
    }
    // A row of the table, filled by ARemplir, created without checks.
    template <class T, class Remplir>
    uint32_t Creer(TXiClientServeur<T>* ATable, Remplir ARemplir) {
        T article;
        ATable->InitialiserArticle(&article);
        article.Ident = ATable->ProchainIdent();
        ARemplir(article);
        return ATable->CreerArticleSansControle(article);
    }
    uint32_t Civilite(const String& ANom) {
        TypeCivilite c;
        B->XiCivilite()->InitialiserArticle(&c);
        c.Ident = B->XiCivilite()->ProchainIdent();
        c.Nom = ANom;
        return B->XiCivilite()->CreerArticleSansControle(c);
    }
    uint32_t Pays(const String& ANom) {
        TypePays p;
        B->XiPays()->InitialiserArticle(&p);
        p.Ident = B->XiPays()->ProchainIdent();
        p.Code = u"999";
        p.Nom = ANom;
        p.Nationalite = ANom; // unique, like the name
        return B->XiPays()->CreerArticleSansControle(p);
    }
    uint32_t Departement(const String& ACode, const String& ALibelle) {
        TypeDepartement d;
        B->XiDepartement()->InitialiserArticle(&d);
        d.Ident = B->XiDepartement()->ProchainIdent();
        d.Code = ACode;
        d.Libelle = ALibelle;
        return B->XiDepartement()->CreerArticleSansControle(d);
    }
    uint32_t RegimeEleve(const String& ACourt, const String& ALong) {
        TypeRegimeEleve r;
        B->XiRegimeEleve()->InitialiserArticle(&r);
        r.Ident = B->XiRegimeEleve()->ProchainIdent();
        r.LibelleCourt = ACourt;
        r.LibelleLong = ALong;
        return B->XiRegimeEleve()->CreerArticleSansControle(r);
    }
    uint32_t Groupe(const String& ANomTlx, const String& ANomVarenta) {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.Ident = B->XiGroupe()->ProchainIdent();
        g.NomTlx = ANomTlx;
        g.NomVarenta = ANomVarenta;
        return B->XiGroupe()->CreerArticleSansControle(g);
    }
    uint32_t GroupeGEP(const String& ANom) {
        TypeGroupeGEP g;
        B->XiGroupeGEP()->InitialiserArticle(&g);
        g.Ident = B->XiGroupeGEP()->ProchainIdent();
        g.Nom = ANom;
        return B->XiGroupeGEP()->CreerArticleSansControle(g);
    }
    uint32_t RegimeSortie(const String& ACode, const String& ADescription) {
        TypeRegimeSortie r;
        B->XiRegimeSortie()->InitialiserArticle(&r);
        r.Ident = B->XiRegimeSortie()->ProchainIdent();
        r.Code = ACode;
        r.Description = ADescription;
        return B->XiRegimeSortie()->CreerArticleSansControle(r);
    }

    uint32_t Ville(const String& ALibelle, uint32_t ADepartement) {
        TypeVille v;
        B->XiVille()->InitialiserArticle(&v);
        v.Ident = B->XiVille()->ProchainIdent();
        v.Libelle = ALibelle;
        v.NumeroDepartement = ADepartement;
        return B->XiVille()->CreerArticleSansControle(v);
    }
    uint32_t Coordonnees(uint32_t AVille, uint32_t ADepartement, uint32_t APays) {
        TypeCoordonnees c;
        B->XiCoordonnees()->InitialiserArticle(&c);
        c.Ident = B->XiCoordonnees()->ProchainIdent();
        c.Adresse1 = u"3 place du Marché";
        c.NumeroVille = AVille;
        c.NumeroDepartement = ADepartement;
        c.NumeroPays = APays;
        return B->XiCoordonnees()->CreerArticleSansControle(c);
    }
    // A contact record with its four lines and postcode, in a town and country of these numbers.
    uint32_t AdresseComplete(const std::array<String, 4>& ALignes, const String& ACodePostal, uint32_t AVille,
                             uint32_t APays) {
        TypeCoordonnees c;
        B->XiCoordonnees()->InitialiserArticle(&c);
        c.Ident = B->XiCoordonnees()->ProchainIdent();
        c.Adresse1 = ALignes[0];
        c.Adresse2 = ALignes[1];
        c.Adresse3 = ALignes[2];
        c.Adresse4 = ALignes[3];
        c.CodePostal = ACodePostal;
        c.NumeroVille = AVille;
        c.NumeroPays = APays;
        return B->XiCoordonnees()->CreerArticleSansControle(c);
    }
    uint32_t EtablissementBase(const String& ANom, const String& AHebergement, const String& AChemin) {
        TypeEtablissement e;
        B->XiEtablissement()->InitialiserArticle(&e);
        e.Ident = B->XiEtablissement()->ProchainIdent();
        e.Nom = ANom;
        TypeEtablissementBase b;
        B->XiEtablissementBase()->InitialiserArticle(&b);
        b.Ident = B->XiEtablissementBase()->ProchainIdent();
        b.Rang = Et_Secondaire;
        b.NumeroEtablissement = B->XiEtablissement()->CreerArticleSansControle(e);
        b.NumeroHebergement = AHebergement;
        b.CheminExportationSocleEnt = AChemin;
        return B->XiEtablissementBase()->CreerArticleSansControle(b);
    }

    // A person of each kind that messages reach, with these names, civility and contact record.
    uint32_t Inspecteur(const String& ANom, const String& APrenom, uint32_t ACivilite,
                        uint32_t ACoordonnees) {
        TypeInspecteurPedagogique i;
        B->XiInspecteurPedagogique()->InitialiserArticle(&i);
        i.Ident = B->XiInspecteurPedagogique()->ProchainIdent();
        i.Nom = ANom;
        i.Prenom = APrenom;
        i.NumeroCivilite = ACivilite;
        i.NumeroCoordonnees = ACoordonnees;
        return B->XiInspecteurPedagogique()->CreerArticleSansControle(i);
    }
    uint32_t Professeur(const String& ANom, const String& APrenom, uint32_t ACivilite,
                        uint32_t ACoordonnees) {
        TypeProfesseur p;
        B->XiProfesseur()->InitialiserArticle(&p);
        p.Ident = B->XiProfesseur()->ProchainIdent();
        p.Nom = ANom;
        p.Prenom = APrenom;
        p.AbreviationNom = u"ABR";
        p.NumeroCivilite = ACivilite;
        p.NumeroCoordonnees = ACoordonnees;
        return B->XiProfesseur()->CreerArticleSansControle(p);
    }
    uint32_t Personnel(const String& ANom, const String& APrenom, uint32_t ACivilite, uint32_t ACoordonnees) {
        TypePersonnel p;
        B->XiPersonnel()->InitialiserArticle(&p);
        p.Ident = B->XiPersonnel()->ProchainIdent();
        p.Nom = ANom;
        p.Prenom = APrenom;
        p.NumeroCivilite = ACivilite;
        p.NumeroCoordonnees = ACoordonnees;
        return B->XiPersonnel()->CreerArticleSansControle(p);
    }
    uint32_t Responsable(const String& ANom, const String& APrenoms, uint32_t ACivilite,
                         uint32_t ACoordonnees) {
        TypeResponsable r;
        B->XiResponsable()->InitialiserArticle(&r);
        r.Ident = B->XiResponsable()->ProchainIdent();
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        r.NumeroCivilite = ACivilite;
        r.NumeroCoordonnees = ACoordonnees;
        return B->XiResponsable()->CreerArticleSansControle(r);
    }

    struct TypeGenreIndividu {
        const char* Nom;
        TRequetesVisu* Requetes;
        std::function<uint32_t(const String&, const String&, uint32_t, uint32_t)> Creer;
        std::function<bool(uint32_t)> Supprimer;
    };
    std::vector<TypeGenreIndividu> GenresIndividus() {
        using namespace std::placeholders;
        return {
            {"inspector", B->RequetesVisuInspecteurPedagogique(),
             std::bind(&RequetesVisuTextes::Inspecteur, this, _1, _2, _3, _4),
             [&](uint32_t n) { return B->XiInspecteurPedagogique()->Supprimer(n); }},
            {"teacher", B->RequetesVisuProfesseur(),
             std::bind(&RequetesVisuTextes::Professeur, this, _1, _2, _3, _4),
             [&](uint32_t n) { return B->XiProfesseur()->Supprimer(n); }},
            {"staff", B->RequetesVisuPersonnel(),
             std::bind(&RequetesVisuTextes::Personnel, this, _1, _2, _3, _4),
             [&](uint32_t n) { return B->XiPersonnel()->Supprimer(n); }},
            {"guardian", B->RequetesVisuResponsable(),
             std::bind(&RequetesVisuTextes::Responsable, this, _1, _2, _3, _4),
             [&](uint32_t n) { return B->XiResponsable()->Supprimer(n); }},
        };
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
};

// An operation of a display query with what it reads: the article it names is made, its text
// is not empty, and once the article is deleted (or for 0, or a number never made) it is.
struct TypeOperationVisuEssai {
    std::string Nom;
    std::function<uint32_t()> Creer;
    std::function<bool(uint32_t)> Supprimer;
    std::function<String(uint32_t)> Texte;
};

inline void VerifierTextesSansArticleEssai(const std::vector<TypeOperationVisuEssai>& AOperations) {
    for (const TypeOperationVisuEssai& op : AOperations) {
        SCOPED_TRACE(op.Nom);
        const uint32_t numero = op.Creer();
        ASSERT_NE(op.Texte(numero), u"");
        ASSERT_TRUE(op.Supprimer(numero));
        EXPECT_EQ(op.Texte(numero), u"");
        EXPECT_EQ(op.Texte(0), u"");
        EXPECT_EQ(op.Texte(numero + 1000), u"");
    }
}
