#pragma once
// A school base served by the data server, for the runs an export makes on its courses: two
// classes 2A (28) and 2B (30), the group 2A2B made of exactly them, and a course of both classes
// over weeks 1 to 40, inside the weeks the export works on.

#include "declarations/ServicesEnProcessus.h"
#include "engine/client/AppelsServices.h"
#include "exchange/exports/tests/TablesExportEssai.h"
#include "exchange/timetable/tests/ImportTlxEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <gtest/gtest.h>

namespace essai_generation_groupes {

class TGenerationGroupesEssai : public import_tlx_essai::TImportTlxEssai {
protected:
    void SetUp() override {
        TImportTlxEssai::SetUp();
        TBaseXiBrv* b = B.Base();
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        A = Classe(u"2A", 28);
        Bb = Classe(u"2B", 30);
        TypeGroupe g{};
        b->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = g.NomVarenta = u"2A2B";
        G = b->XiGroupe()->CreerArticle(g);
        for (uint32_t classe : {A, Bb}) {
            TypeRelationGroupeComposante composante{};
            b->XiRelationGroupeComposante()->RemplirArticleDefaut(composante);
            composante.NumeroGroupe = G;
            composante.NumeroComposante = classe;
            composante.GenreComposante = ::Classe;
            b->XiRelationGroupeComposante()->CreerArticle(composante);
        }
        t->Valider();
        Semaines.AjouterIntervalle(1, 40);
        const uint32_t classes[] = {A, Bb};
        Cours = ServiceBaseCourante<IServiceCours>()->CreerCoursSimple(
            SemaineAB, Semaines.FSemaines, 2, b->XiMatiere()->TousLesNumeros().front(), classes, ::Classe, 0,
            false, 0);
        ASSERT_NE(Cours, 0u);
        // Inside the weeks the export works on, as the marking of the current period leaves it.
        b->DebuterTransaction(false, t);
        TypeCours c{};
        b->XiCours()->LireArticle(Cours, c);
        c.DansDomaine = true;
        b->XiCours()->ModifierArticleSansControle(Cours, c);
        t->Valider();
    }

    uint32_t Classe(const char16_t* ANom, uint32_t AEffectif) {
        TBaseXiBrv* b = B.Base();
        TypeClasse k{};
        b->XiClasse()->RemplirArticleDefaut(k);
        k.Nom = ANom;
        k.Effectif = AEffectif;
        TypeContraintesClasse contraintes;
        b->XiContraintesClasse()->InitialiserArticle(&contraintes);
        k.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
        return b->XiClasse()->CreerArticle(k);
    }

    uint32_t Professeur(const char16_t* ANom) {
        TBaseXiBrv* b = B.Base();
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        TypeProfesseur p{};
        b->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.Ident = b->XiProfesseur()->ProchainIdent();
        const uint32_t n = b->XiProfesseur()->CreerArticleSansControle(p);
        t->Valider();
        return n;
    }
    // A course of the resources over the fixture's weeks, through the course service.
    uint32_t CreerCours(std::span<const uint32_t> ARessources, TypeGenreRessource AGenre) {
        return ServiceBaseCourante<IServiceCours>()->CreerCoursSimple(
            SemaineAB, Semaines.FSemaines, 2, B.Base()->XiMatiere()->TousLesNumeros().front(), ARessources,
            AGenre, 0, true, 0);
    }
    void AjouterRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
        EXPECT_TRUE(
            ServiceBaseCourante<IServiceCours>()
                ->ModifierRessourceCours(ACours, AGenre, 0, ARessource, TypeDomaineHebdomadaire(Semaines), {})
                .Empty());
    }
    // Rewrites the course as stored, outside the services.
    template <class F>
    void Changer(uint32_t ACours, F&& AChangement) {
        TBaseXiBrv* b = B.Base();
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        TypeCours c{};
        b->XiCours()->LireArticle(ACours, c);
        AChangement(c);
        b->XiCours()->ModifierArticleSansControle(ACours, c);
        t->Valider();
    }
    void Placer(uint32_t ACours) {
        Changer(ACours, [](TypeCours& c) {
            c.Etat = Pose;
            c.Place = 0;
        });
    }
    TypeCours Lu(uint32_t ACours) const {
        TypeCours c{};
        B.Base()->XiCours()->LireArticle(ACours, c);
        return c;
    }

    // A father of one session, both placed and bare; the session's number in AFils.
    uint32_t PereEtFils(uint32_t& AFils) {
        TBaseXiBrv* b = B.Base();
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        TypeCours c{};
        b->XiCours()->RemplirArticleDefaut(c);
        c.Etat = Pose;
        c.Place = 0;
        c.Duree = 2;
        c.DomainePotentiel = c.DomaineCours = Semaines;
        c.Parente = CoursPere;
        c.Ident = b->XiCours()->ProchainIdent();
        const uint32_t pere = b->XiCours()->CreerArticleSansControle(c);
        c.NumeroCoursPere = pere;
        b->XiCours()->ModifierArticleSansControle(pere, c);
        c.Parente = CoursFils;
        c.Ident = b->XiCours()->ProchainIdent();
        AFils = b->XiCours()->CreerArticleSansControle(c);
        t->Valider();
        return pere;
    }

    // A link written as stored, outside the services (which carry a father's resources to its
    // sessions).
    uint32_t RelationDirecte(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
        TBaseXiBrv* b = B.Base();
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        TypeRelationCoursRessource r{};
        b->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.GenreRessource = AGenre;
        r.DomaineRelation = Semaines;
        r.Ident = b->XiRelationCoursRessource()->ProchainIdent();
        const uint32_t n = b->XiRelationCoursRessource()->CreerArticleSansControle(r);
        t->Valider();
        return n;
    }

    uint32_t NombreGroupes(uint32_t ACours) const {
        return B.Base()->XiRelationCoursRessource()->NombreRessourcesDuCoursParGenreSurDomaine(ACours, Groupe,
                                                                                               CDomainePlein);
    }
    uint32_t NombreGroupes() const { return NombreGroupes(Cours); }
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const {
        return ATable->IdentDeNumero(ANumero);
    }

    // A table of the collection as the dBase reader of the tests reads it back.
    static std::string Lire(ICollectionFluxImportExport& ACollection, const char16_t* ANom) {
        ComPtr<IFluxImportExport> flux;
        ACollection.Chercher(ANom, flux);
        EXPECT_TRUE(flux);
        if (!flux) return {};
        essai_tables_export::TDossierEssai dossier("tlx-generation-groupes-");
        const std::string chemin = dossier.Ecrire(ToUtf8(ANom), essai_tables_export::Octets(flux.get()));
        int statut = -1;
        const std::string lignes = essai_tables_export::Sortie(
            "/usr/bin/python3 " TLX_TEST_DATA "/exports/tests/data/lire_dbf.py " + chemin, statut);
        EXPECT_EQ(statut, 0) << lignes;
        return lignes;
    }

    uint32_t A = 0, Bb = 0, G = 0, Cours = 0;
    TypeDomaine Semaines;
};

} // namespace essai_generation_groupes
