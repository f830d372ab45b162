// The stored links of teachers and of the timetable's resources: a round trip by ident, layouts
// and first versions by product, the inspectors of the marks product's older bases, staff links to a kind of resource
// that does not exist, and the origins of older alternation links.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tables/NetTableBrv_RelationAlternance.h"
#include "storedtables/tables/NetTableBrv_RelationsRessources.h"
#include "storedtables/tests/BasesRelationsRessourcesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

const TClassInfo* ClasseRelationsRessources(TCoupleBrvEssai& C, const char16_t* ANom) {
    TNetXi* net = C.Net->GetNetTableParNom(ANom);
    return net ? net->ClassType() : nullptr;
}

// Rows deleted before those the links name, so that numbers move on reading: each link still
// names its rows, and a second save writes the same bytes.
TEST(NetTablesRelationsRessources, LinksOfResourcesRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("ressources.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const relations_ressources_essai::TypeRelationsRessourcesEssai r =
        relations_ressources_essai::RemplirRelationsRessourcesEssai(A);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](auto* ATableA, auto* ATableB, uint32_t ANumero) {
        const uint32_t numero = ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
        if (numero == 0) throw Exception(u"Ident absent");
        return numero;
    };
    auto lu = [&](auto* ATableA, auto* ATableB, uint32_t ANumero) {
        return ATableB->GetArticleExistant(dansB(ATableA, ATableB, ANumero))->Contenu();
    };
    const uint32_t salle = dansB(A.XiSalle(), B.XiSalle(), r.Salle);
    const uint32_t professeur = dansB(A.XiProfesseur(), B.XiProfesseur(), r.Professeur);
    const uint32_t discipline = dansB(A.XiDiscipline(), B.XiDiscipline(), r.Discipline);
    EXPECT_NE(salle, r.Salle);
    EXPECT_NE(professeur, r.Professeur);
    EXPECT_NE(discipline, r.Discipline);

    const TypeRelationSalles membre = lu(A.XiRelationSalles(), B.XiRelationSalles(), r.Salles);
    EXPECT_EQ(membre.NumeroGroupe, dansB(A.XiSalle(), B.XiSalle(), r.Groupe));
    EXPECT_EQ(membre.NumeroSalle, salle);
    EXPECT_EQ(membre.PrioriteSalle, 2u);
    const TypeRelationPersonnelRessource responsable =
        lu(A.XiRelationPersonnelRessource(), B.XiRelationPersonnelRessource(), r.Responsable);
    EXPECT_EQ(responsable.NumeroPersonnel, dansB(A.XiPersonnel(), B.XiPersonnel(), r.Personnel));
    EXPECT_EQ(responsable.GenreRessource, Salle);
    EXPECT_EQ(responsable.NumeroRessource, salle);
    const TypeRelationInspecteurDiscipline inspection =
        lu(A.XiRelationInspecteurDiscipline(), B.XiRelationInspecteurDiscipline(), r.Inspection);
    EXPECT_EQ(inspection.NumeroInspecteur, dansB(A.XiInspecteurPedagogique(), B.XiInspecteurPedagogique(), r.Inspecteur));
    EXPECT_EQ(inspection.NumeroDiscipline, discipline);
    const TypeRelationAbsenceRessourceProf prevenu =
        lu(A.XiRelationAbsenceRessourceProf(), B.XiRelationAbsenceRessourceProf(), r.Prevenu);
    EXPECT_EQ(prevenu.NumeroAbsenceRessource, dansB(A.XiAbsenceRessource(), B.XiAbsenceRessource(), r.Absence));
    EXPECT_EQ(prevenu.NumeroProf, professeur);
    EXPECT_EQ(B.XiAbsenceRessource()->GetArticleExistant(prevenu.NumeroAbsenceRessource)->Contenu().NumeroRessource, salle);
    const TypeHorsEquipePedagogiqueRestreinte horsEquipe =
        lu(A.XiHorsEquipePedagogiqueRestreinte(), B.XiHorsEquipePedagogiqueRestreinte(), r.HorsEquipe);
    EXPECT_EQ(horsEquipe.NumeroProfesseur, professeur);
    EXPECT_EQ(horsEquipe.NumeroClasse, dansB(A.XiClasse(), B.XiClasse(), r.Classe));

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : {u"RELATIONSALLES", u"RELATIONPERSONNELRESSOURCE", u"RELATIONINSPECTEURDISCIPLINE",
                                  u"ABSENCERESSOURCE", u"RELATIONABSENCERESSOURCEPROF",
                                  u"HORSEQUIPEPEDAGOGIQUERESTREINTE"})
        EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

TEST(NetTablesRelationsRessources, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Salles; // nil: not stored
        const TClassInfo* Personnel;
        const TClassInfo* Inspecteur;
        const TClassInfo* Previsionnel;
        const TClassInfo* Alternance;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, &TNetRelationSalles::ClassInfo, nullptr, nullptr,
         &TNetRelationProfesseurPrevisionnel::ClassInfo, &TNetRelationAlternancePeriodeCalendrierTlxAvant1600::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, &TNetRelationSalles::ClassInfo, nullptr, nullptr,
         &TNetRelationProfesseurPrevisionnel::ClassInfo, &TNetRelationAlternancePeriodeCalendrierCalendrier::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, nullptr, nullptr, &TNetRelationInspecteurDisciplineVRTAvant12_0_0::ClassInfo,
         nullptr, &TNetRelationAlternancePeriodeCalendrierCalendrier::ClassInfo},
        {PVQ_VARENTA, {12, 0, 0, 0}, &TNetRelationSalles::ClassInfo, nullptr,
         &TNetRelationInspecteurDiscipline::ClassInfo, nullptr,
         &TNetRelationAlternancePeriodeCalendrierCalendrier::ClassInfo},
        {PVQ_BRIVEL, {20, 0, 0, 0}, &TNetRelationSalles::ClassInfo, &TNetRelationPersonnelRessource::ClassInfo,
         &TNetRelationInspecteurDiscipline::ClassInfo, &TNetRelationProfesseurPrevisionnel::ClassInfo,
         &TNetRelationAlternancePeriodeCalendrierCalendrier::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(ClasseRelationsRessources(c, u"RELATIONSALLES"), k.Salles);
        EXPECT_EQ(ClasseRelationsRessources(c, u"RELATIONPERSONNELRESSOURCE"), k.Personnel);
        EXPECT_EQ(ClasseRelationsRessources(c, u"RELATIONINSPECTEURDISCIPLINE"), k.Inspecteur);
        EXPECT_EQ(ClasseRelationsRessources(c, u"RELATIONPROFESSEURPREVISIONNEL"), k.Previsionnel);
        EXPECT_EQ(ClasseRelationsRessources(c, u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"), k.Alternance);
    }
}

// A base read before 21 gives every staff member, once read, every class but the empty one; a
// link it held already is kept, not doubled. From 21 on nothing is added.
TEST(NetTablesRelationsRessources, StaffOfBasesBefore21FollowEveryClassOnceRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Converti;
    };
    for (const Cas& k : {Cas{PVQ_TLX, {19, 0, 0, 0}, true}, Cas{PVQ_BRIVEL, {20, 5, 0, 0}, true},
                         Cas{PVQ_VARENTA, {20, 9, 9, 9}, true}, Cas{PVQ_BRIVEL, {21, 0, 0, 0}, false}}) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        TBaseXiBrvEssai& B = *c.BaseXi;
        c.Net->InitialiserBaseVide({}, false);
        VersionEssai(c, k.Produit, k.Version);
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        EXPECT_EQ(dictionnaire->ContainsKey(TConvertisseurAjoutRelations::Nom), k.Converti);
        const uint32_t premier = conseils_essai::Personnel(B, u"Roux");
        const uint32_t second = conseils_essai::Personnel(B, u"Durand");
        const uint32_t a = liens_essai::ClasseLiens(B, u"6A"), b = liens_essai::ClasseLiens(B, u"6B");
        TypeRelationPersonnelRessource existant{0, premier, Classe, b};
        B.XiRelationPersonnelRessource()->CreerArticle(existant);
        const uint32_t avant = B.XiRelationPersonnelRessource()->NombreArticles();
        ComPtr<IResultat> resultat;
        dictionnaire->TraiterPostLecture(resultat);
        EXPECT_EQ(Arbre(resultat.get()), u"nil");
        TXiRelationPersonnelRessource& liens = *B.XiRelationPersonnelRessource();
        std::vector<uint32_t> classes;
        B.XiClasse()->TousLesNumeros(classes);
        std::erase(classes, B.XiClasse()->NumeroClasseVide());
        for (uint32_t personnel : {premier, second})
            for (uint32_t classe : {a, b})
                EXPECT_EQ(liens.ChercherRelation(personnel, Classe, classe) != 0,
                          k.Converti || (personnel == premier && classe == b));
        EXPECT_EQ(liens.ChercherRelation(second, Classe, B.XiClasse()->NumeroClasseVide()), 0u);
        // Every member (the new base's examples among them) once per class.
        EXPECT_EQ(liens.NombreArticles(),
                  k.Converti ? B.XiPersonnel()->NombreArticles() * uint32_t(classes.size()) : avant);
    }
}

// The marks product before 12 names inspectors by their agent ident: one the staff reader did
// not translate is a required reference of ident 0. A staff link to a kind of resource beyond
// the five has no resource and says so.
TEST(NetTablesRelationsRessources, UntranslatedInspectorsAndUnknownResourceKindsAreReported) {
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        const String erreurs = Arbre(LireSection(c, u"RELATIONINSPECTEURDISCIPLINE",
                                                 Section({stockes_essai::OctetsEnregistrement(
                                                             TypeNetRelationInspecteurDisciplineVRTAvant12_0_0{3, 44, 0})},
                                                         true))
                                         .get());
        EXPECT_NE(erreurs.find(u"IDENT = 0"), String::npos) << ToUtf8(erreurs);
        TXiRelationInspecteurDiscipline& liens = *c.BaseXi->XiRelationInspecteurDiscipline();
        EXPECT_EQ(liens.GetArticleExistant(liens.NumeroDeIdent(3))->Contenu().NumeroInspecteur, 0u);
    }
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    Octets lien;
    lien.U32(8).U32(0).U8(7).U32(1);
    const String erreurs = Arbre(LireSection(c, u"RELATIONPERSONNELRESSOURCE", Section({lien}, true)).get());
    EXPECT_NE(erreurs.find(u"Ressource inexistante"), String::npos) << ToUtf8(erreurs);
}

// Older alternation links take an origin from what they link.
TEST(NetTablesRelationsRessources, OlderAlternationLinksDeriveTheirOrigin) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    TXiAlternance& alternances = *B.XiAlternance();
    TXiPeriodeCalendrier& periodes = *B.XiPeriodeCalendrier();
    const uint32_t vide = alternances.IdentDeNumero(alternances.NumeroAlternancePredefinie(OCA_Vide));
    const uint32_t h = alternances.IdentDeNumero(alternances.NumeroAlternancePredefinie(OCA_Pre_H));
    const uint32_t annee = periodes.IdentDeNumero(periodes.NumeroPeriodeAnneeComplete());
    auto periode = [&](TypeOrigineCreationPeriodeCalendrier AOrigine, const char16_t* ALibelle) {
        TypePeriodeCalendrier p;
        periodes.RemplirArticleDefaut(p);
        p.OrigineCreation = AOrigine;
        p.Libelle = ALibelle;
        return periodes.IdentDeNumero(periodes.CreerArticle(p));
    };
    const uint32_t semestre = periode(OCPC_Expl_Semestriel, u"S1");
    const uint32_t trimestre = periode(OCPC_Expl_Trimestriel, u"T1");
    auto calendrier = [&](TypeModeleCalendrier AModele, uint32_t ARang) {
        TypeCalendrier k{0, u"C" + IntToStr(ARang), AModele, ARang};
        return B.XiCalendrier()->IdentDeNumero(B.XiCalendrier()->CreerArticle(k));
    };
    const uint32_t trimestriel = calendrier(TypeModeleCalendrier::Trimestriel, 1);
    struct Cas {
        uint32_t Alternance, Periode, Calendrier;
        TypeOrigineCreationRAPCC Origine;
    };
    const Cas cas[] = {
        {vide, annee, 0, OCRAPCC_Vide},
        {vide, annee, trimestriel, OCRAPCC_Pre_AltVidePeAnnuelle},
        {vide, trimestre, trimestriel, OCRAPCC_Expl_Trimestrielles},
        {vide, semestre, trimestriel, OCRAPCC_Pre_AltVidePeriode},
        {h, annee, trimestriel, OCRAPCC_Expl_AltAnnuellesPeAnnuelle},
        {h, semestre, 0, OCRAPCC_Utilisateur},
        {999, annee, 0, OCRAPCC_Utilisateur}, // no such alternation
    };
    B.XiRelationAlternancePeriodeCalendrierCalendrier()->Vider();
    std::vector<TBytes> articles;
    uint32_t ident = 1;
    for (const Cas& k : cas)
        articles.push_back(stockes_essai::OctetsEnregistrement(
            TypeNetRelationAlternancePeriodeCalendrierTlxAvant1600{ident++, k.Alternance, k.Periode, k.Calendrier}));
    LireSection(c, u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", Section(articles, false));
    TXiRelationAlternancePeriodeCalendrierCalendrier& liens = *B.XiRelationAlternancePeriodeCalendrierCalendrier();
    ident = 1;
    for (const Cas& k : cas) {
        SCOPED_TRACE(ident);
        const uint32_t numero = liens.NumeroDeIdent(ident++);
        ASSERT_NE(numero, 0u);
        EXPECT_EQ(liens.GetArticleExistant(numero)->Contenu().OrigineCreation, k.Origine);
    }
}

// A new base holds the empty alternation link; read again it is found, and a base only
// looking makes none.
TEST(NetTablesRelationsRessources, ANewBaseHoldsTheEmptyAlternationLink) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("alternances.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        a.Enregistrer();
        EXPECT_NE(a.BaseXi->XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelationVide(), 0u);
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    TXiRelationAlternancePeriodeCalendrierCalendrier& liens = *b.BaseXi->XiRelationAlternancePeriodeCalendrierCalendrier();
    // The empty link and the yearly alternations' links to the whole year.
    EXPECT_EQ(liens.NombreArticles(), 5u);
    EXPECT_EQ(liens.NumeroRelationVide(), liens.NumeroRelationDeLOrigine(OCRAPCC_Vide));
    liens.Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(liens.NombreArticles(), 0u);
    EXPECT_EQ(liens.NumeroRelationVide(), 0u);
}

} // namespace
