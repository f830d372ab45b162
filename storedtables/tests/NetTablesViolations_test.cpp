// The stored placement violations and their courses: the exact bytes of both records, a round
// trip through a file with the references by ident after renumbering and the fathers derived
// again, the resource and subject constraint by kind and diagnostic, the clean-up of this
// product's bases before 16, the bases that store them, and broken sections.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "storage/NetParametresBase.h"
#include "storedtables/tables/NetTableBrv_Violation.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

uint32_t ClasseViolation(TBaseXiBrvEssai& B, const char16_t* ANom) {
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    TypeClasse classe;
    B.XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = ANom;
    classe.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    return B.XiClasse()->CreerArticle(classe);
}

uint32_t CoursViolation(TBaseXiBrvEssai& B, uint32_t APlace, uint32_t APere = 0) {
    TypeCours cours;
    B.XiCours()->RemplirArticleDefaut(cours);
    cours.Place = APlace;
    cours.Duree = 2;
    if (APere != 0) {
        cours.Parente = CoursFils;
        cours.NumeroCoursPere = APere;
    }
    return B.XiCours()->CreerArticle(cours);
}

// A violation of a class over weeks 3 to 5, its quantities and counts marked per week.
TypeViolation ViolationEssai(uint32_t AClasse, TypeDiagnostic ADiagnostic, uint32_t AContrainte = 0) {
    TypeViolation v{};
    v.FIdentite = TypeIdentiteViolation{Classe, AClasse, 1, 4, pvMatin, ADiagnostic, AContrainte};
    v.FDomaineViole.AjouterIntervalle(3, 5);
    for (uint32_t s = 0; s < NombreSemainesViolation; ++s) {
        for (size_t o = 0; o < TypeQuantiteViolation::Taille; ++o) v.FQuantiteHebdo[s].Octets[o] = uint8_t(s + o);
        v.FNbComplicesHebdo[s] = int32_t(s) - 3;
    }
    v.FDebutDP = 2;
    v.FDureeDP = 6;
    return v;
}

template <class X>
auto LueViolation(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

} // namespace

// Both records field by field: the weekly quantities as their raw 21 bytes each, the identity
// last; the fathers of the course link are not written.
TEST(NetTablesViolations, RecordsHaveTheirExactBytes) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const uint32_t classe = ClasseViolation(B, u"3A");
    auto* net = CoucheDe<TNetViolation1600>(c.Net->GetNetTableParNom(u"VIOLATION"));
    ASSERT_NE(net, nullptr);
    TypeViolation v = ViolationEssai(classe, DiagRecreation, 77);
    v.Ident = 9;
    TypeNetViolation stocke{};
    ComPtr<IResultat> erreur;
    net->ArticleVersStocke(v, stocke, 1, 0, erreur);
    EXPECT_EQ(erreur.get(), nullptr);
    Octets attendu;
    attendu.U32(9).U64(0x38); // weeks 3 to 5
    for (uint32_t s = 0; s < NombreSemainesViolation; ++s)
        for (size_t o = 0; o < TypeQuantiteViolation::Taille; ++o) attendu.U8(uint8_t(s + o));
    for (uint32_t s = 0; s < NombreSemainesViolation; ++s) attendu.I32(int32_t(s) - 3);
    // The recess is no subject constraint: its constraint is written 0.
    attendu.U32(2).U32(6).U8(Classe).U32(B.XiClasse()->IdentDeNumero(classe)).U8(1).U8(4).U8(pvMatin);
    attendu.U8(DiagRecreation).U32(0);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(stocke), TBytes(attendu));
    EXPECT_EQ(TBytes(attendu).size(), 1333u);

    const uint32_t cours = CoursViolation(B, 10);
    const uint32_t complice = CoursViolation(B, 12);
    auto* liens = CoucheDe<TNetRelationViolationCours>(c.Net->GetNetTableParNom(u"RELATIONVIOLATIONCOURS"));
    ASSERT_NE(liens, nullptr);
    TypeRelationViolationCours lien{};
    lien.Ident = 4;
    lien.FNumeroCours = cours;
    TypeViolation sansContrainte = v;
    sansContrainte.FIdentite.FNumeroContrainteMatiere = 0;
    lien.FNumeroViolation = B.XiViolation()->CreerArticle(sansContrainte);
    lien.FNumeroCoursPere = 999;
    lien.FDomaineVioleSiCoursAbsent.AjouterIntervalle(1, 2);
    lien.FContribution.FNumeroCompliceEsclave = complice;
    lien.FContribution.FNumeroPereDeCompliceEsclave = 998;
    lien.FContribution.FDomaineContribue.AjouterIntervalle(4, 4);
    for (size_t o = 0; o < TypeQuantiteViolation::Taille; ++o) lien.FContribution.FQuantiteContribuee.Octets[o] = uint8_t(0xA0 + o);
    TypeNetRelationViolationCours lienStocke{};
    liens->ArticleVersStocke(lien, lienStocke, 1, 0, erreur);
    EXPECT_EQ(erreur.get(), nullptr);
    Octets lienAttendu;
    lienAttendu.U32(4).U32(B.XiCours()->IdentDeNumero(cours)).U32(B.XiViolation()->IdentDeNumero(lien.FNumeroViolation));
    lienAttendu.U64(0x6).U32(B.XiCours()->IdentDeNumero(complice)).U64(0x10);
    for (size_t o = 0; o < TypeQuantiteViolation::Taille; ++o) lienAttendu.U8(uint8_t(0xA0 + o));
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(lienStocke), TBytes(lienAttendu));
    EXPECT_EQ(TBytes(lienAttendu).size(), 53u);
}

// Written, read back by ident after renumbering, written again byte for byte; the course
// links get their fathers from the courses read before them.
TEST(NetTablesViolations, ViolationsRoundTripThroughAFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("violations.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t jetee = ClasseViolation(A, u"Jetée");
    const uint32_t classe = ClasseViolation(A, u"3B");
    A.XiClasse()->Supprimer(jetee);
    const uint32_t pere = CoursViolation(A, 10);
    const uint32_t fils = CoursViolation(A, 10, pere);
    const uint32_t simple = CoursViolation(A, 20);
    TypeViolation v = ViolationEssai(classe, DiagRecreation);
    const uint32_t violation = A.XiViolation()->CreerArticle(v);
    TypeViolation salle{};
    salle.FIdentite = TypeIdentiteViolation{Classe, classe, 0, 6, pvJournee, DiagAucun, 0};
    salle.FNbComplicesHebdo[51] = -1;
    const uint32_t groupe = A.XiViolation()->CreerArticle(salle);
    TypeRelationViolationCours deFils{};
    deFils.FNumeroCours = fils;
    deFils.FNumeroCoursPere = pere;
    deFils.FNumeroViolation = violation;
    deFils.FContribution.FNumeroCompliceEsclave = simple;
    deFils.FContribution.FQuantiteContribuee.SetPlaces(3);
    const uint32_t lienFils = A.XiRelationViolationCours()->CreerArticle(deFils);
    TypeRelationViolationCours deSimple{};
    deSimple.FNumeroCours = simple;
    deSimple.FNumeroCoursPere = simple;
    deSimple.FNumeroViolation = groupe;
    const uint32_t lienSimple = A.XiRelationViolationCours()->CreerArticle(deSimple);

    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](auto* ATableA, auto* ATableB, uint32_t ANumero) {
        return ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
    };
    const uint32_t classeB = dansB(A.XiClasse(), B.XiClasse(), classe);
    EXPECT_NE(classeB, classe);
    const TypeViolation lue = LueViolation(*B.XiViolation(), A.XiViolation()->IdentDeNumero(violation));
    EXPECT_EQ(lue.FIdentite.FNumeroRessource, classeB);
    EXPECT_EQ(lue.FIdentite.FDiagnostic, DiagRecreation);
    EXPECT_EQ(lue.FDomaineViole, v.FDomaineViole);
    EXPECT_EQ(lue.FQuantiteHebdo[51], v.FQuantiteHebdo[51]);
    EXPECT_EQ(lue.FNbComplicesHebdo[0], -3);
    EXPECT_EQ(lue.FDureeDP, 6u);
    EXPECT_EQ(LueViolation(*B.XiViolation(), A.XiViolation()->IdentDeNumero(groupe)).FNbComplicesHebdo[51], -1);

    const uint32_t simpleB = dansB(A.XiCours(), B.XiCours(), simple);
    const auto l1 = LueViolation(*B.XiRelationViolationCours(), A.XiRelationViolationCours()->IdentDeNumero(lienFils));
    EXPECT_EQ(l1.FNumeroCours, dansB(A.XiCours(), B.XiCours(), fils));
    // The course's father as the courses read give it: until the father-child links are stored
    // the child read has none, and counts as its own.
    const uint32_t pereLu = B.XiCours()->GetNumeroCoursPere(l1.FNumeroCours);
    EXPECT_EQ(l1.FNumeroCoursPere, pereLu != 0 ? pereLu : l1.FNumeroCours);
    EXPECT_EQ(l1.FContribution.FNumeroCompliceEsclave, simpleB);
    EXPECT_EQ(l1.FContribution.FNumeroPereDeCompliceEsclave, simpleB);
    EXPECT_EQ(l1.FContribution.FQuantiteContribuee.Places(), 3);
    // A course without father is its own; no accomplice has no father.
    const auto l2 =
        LueViolation(*B.XiRelationViolationCours(), A.XiRelationViolationCours()->IdentDeNumero(lienSimple));
    EXPECT_EQ(l2.FNumeroCoursPere, simpleB);
    EXPECT_EQ(l2.FContribution.FNumeroCompliceEsclave, 0u);
    EXPECT_EQ(l2.FContribution.FNumeroPereDeCompliceEsclave, 0u);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : {u"VIOLATION", u"RELATIONVIOLATIONCOURS"}) {
        EXPECT_FALSE(s1.Element(table).empty());
        EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
    }
}

// The fathers come from the courses: a child's father, a course without father itself, no
// accomplice none.
TEST(NetTablesViolations, CourseLinksTakeTheFathersOfTheirCourses) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const uint32_t pere = CoursViolation(B, 10);
    const uint32_t fils = CoursViolation(B, 10, pere);
    const uint32_t simple = CoursViolation(B, 20);
    TypeCours sansPere = B.XiCours()->GetArticleExistant(simple)->Contenu();
    sansPere.NumeroCoursPere = 0;
    B.XiCours()->ModifierArticleSansControle(simple, sansPere);
    TypeViolation v = ViolationEssai(ClasseViolation(B, u"6A"), DiagRecreation);
    const uint32_t identViolation = B.XiViolation()->IdentDeNumero(B.XiViolation()->CreerArticle(v));
    auto ident = [&](uint32_t ACours) { return B.XiCours()->IdentDeNumero(ACours); };
    TypeNetRelationViolationCours deFils{};
    deFils.Ident = 1;
    deFils.FIdentCours = ident(fils);
    deFils.FIdentViolation = identViolation;
    deFils.FNetContribution.FIdentCompliceEsclave = ident(simple);
    TypeNetRelationViolationCours deSimple{};
    deSimple.Ident = 2;
    deSimple.FIdentCours = ident(simple);
    deSimple.FIdentViolation = identViolation;
    deSimple.FNetContribution.FIdentCompliceEsclave = ident(fils);
    EXPECT_EQ(Arbre(LireSection(c, u"RELATIONVIOLATIONCOURS",
                                Section({stockes_essai::OctetsEnregistrement(deFils), stockes_essai::OctetsEnregistrement(deSimple)}, true))
                        .get()),
              u"nil");
    const auto l1 = LueViolation(*B.XiRelationViolationCours(), 1);
    EXPECT_EQ(l1.FNumeroCoursPere, pere);
    EXPECT_EQ(l1.FContribution.FNumeroPereDeCompliceEsclave, simple);
    const auto l2 = LueViolation(*B.XiRelationViolationCours(), 2);
    EXPECT_EQ(l2.FNumeroCoursPere, simple);
    EXPECT_EQ(l2.FContribution.FNumeroPereDeCompliceEsclave, pere);
}

// The resource by kind: a group keeps its stored value and is reported unless 0; a kind beyond
// rooms stops the identity there. The subject constraint counts for its diagnostics on a class.
TEST(NetTablesViolations, ResourceAndSubjectConstraintFollowKindAndDiagnostic) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const uint32_t classe = ClasseViolation(B, u"4C");
    TypeMatiere m;
    B.XiMatiere()->RemplirArticleDefaut(m);
    m.Code = u"MA";
    m.Libelle = u"Maths";
    const uint32_t maths = B.XiMatiere()->CreerArticle(m);
    m.Code = u"FR";
    m.Libelle = u"Français";
    const uint32_t francais = B.XiMatiere()->CreerArticle(m);
    TypeContrainteMatiereClasse contrainte{};
    contrainte.NumeroClasse = classe;
    contrainte.NumeroMatiere1 = maths;
    contrainte.NumeroMatiere2 = francais;
    const uint32_t identContrainte =
        B.XiContrainteMatiereClasse()->IdentDeNumero(B.XiContrainteMatiereClasse()->CreerArticle(contrainte));
    const uint32_t identClasse = B.XiClasse()->IdentDeNumero(classe);

    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Ressource;
        TypeDiagnostic Diagnostic;
        uint32_t RessourceLue;
        uint32_t ContrainteLue;
        bool Erreur;
    };
    const uint32_t numeroContrainte = B.XiContrainteMatiereClasse()->NumeroDeIdent(identContrainte);
    const Cas cas[] = {
        {"group 7", Groupe, 7, DiagOrdreHebdo, 7, 0, true},
        {"group 0", Groupe, 0, DiagRecreation, 0, 0, false},
        {"recess", Classe, identClasse, DiagRecreation, classe, 0, false},
        {"weekly order", Classe, identClasse, DiagOrdreHebdo, classe, numeroContrainte, false},
        {"kind beyond", TypeGenreRessource(5), identClasse, DiagOrdreHebdo, 0, 0, false},
    };
    uint32_t ident = 0;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TypeNetViolation s{};
        s.Ident = ++ident;
        s.FNetIdentite = TypeNetIdentiteViolation{k.Genre, k.Ressource, 0, 4, pvJournee, k.Diagnostic, identContrainte};
        const String erreurs = Arbre(LireSection(c, u"VIOLATION", Section({stockes_essai::OctetsEnregistrement(s)}, true)).get());
        if (k.Erreur) { EXPECT_NE(erreurs.find(u"Ressource invalide dans identité violation"), String::npos); }
        // The table itself refuses a group it does not hold and a kind beyond rooms.
        if ((k.Genre != Groupe && uint8_t(k.Genre) <= uint8_t(Salle)) || k.Ressource == 0) {
            const TypeViolation lue = LueViolation(*B.XiViolation(), ident);
            EXPECT_EQ(lue.FIdentite.FNumeroRessource, k.RessourceLue);
            EXPECT_EQ(lue.FIdentite.FNumeroContrainteMatiere, k.ContrainteLue);
        }
    }
}

// This product's bases before 16: the calculator's violations follow whether any was read, and
// the whole-week group violation without resource nor diagnostic is deleted. Later bases keep it.
TEST(NetTablesViolations, OlderBasesAreCleanedUpAfterReading) {
    TypeNetViolation vide{};
    vide.Ident = 1;
    vide.FNetIdentite = TypeNetIdentiteViolation{Groupe, 0, 0, 6, pvInvalide, DiagAucun, 0};
    TypeNetViolation autre = vide;
    autre.Ident = 2;
    autre.FNetIdentite.FDernierJour = 5;
    struct Cas {
        TypeVersion Version;
        std::vector<TBytes> Articles;
        bool Canaris;
        uint32_t Restants;
        bool Actives;
        const TClassInfo* Classe;
    };
    const Cas cas[] = {
        {{15, 0, 2, 0}, {stockes_essai::OctetsEnregistrement(vide), stockes_essai::OctetsEnregistrement(autre)}, false, 1, true,
         &TNetViolationAvant1600::ClassInfo},
        {{15, 0, 2, 0}, {}, false, 0, false, &TNetViolationAvant1600::ClassInfo},
        {{16, 0, 0, 0}, {stockes_essai::OctetsEnregistrement(vide), stockes_essai::OctetsEnregistrement(autre)}, true, 2, false,
         &TNetViolation1600::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Articles.size()));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        TNetXi* net = c.Net->GetNetTableParNom(u"VIOLATION");
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(net->ClassType(), k.Classe);
        auto* calculateur = ParametresDeClasse<TParametresCalculateur>(&B);
        ASSERT_NE(calculateur, nullptr);
        calculateur->SetViolationsActives(!k.Actives);
        EXPECT_EQ(Arbre(LireSection(c, u"VIOLATION", Section(k.Articles, k.Canaris)).get()), u"nil");
        ComPtr<IResultat> post;
        net->TraiterPostLecture(post);
        EXPECT_EQ(B.XiViolation()->NombreArticles(), k.Restants);
        if (k.Classe == &TNetViolationAvant1600::ClassInfo) {
            EXPECT_EQ(calculateur->Valeurs().ViolationsActives, k.Actives);
            EXPECT_EQ(B.XiViolation()->NumeroDeIdent(1), 0u);
        }
    }
}

// The first versions by product; broken sections fail the read.
TEST(NetTablesViolations, FirstVersionsAndBrokenSections) {
    struct Registre {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Stockee;
    };
    const Registre registres[] = {
        {PVQ_BRIVEL, {19, 0, 0, 0}, false}, {PVQ_BRIVEL, {20, 0, 0, 0}, true}, {PVQ_VARENTA, {19, 0, 0, 0}, false},
        {PVQ_VARENTA, {20, 0, 0, 0}, true}, {PVQ_TLX, {9, 0, 0, 0}, true},
    };
    for (const Registre& r : registres) {
        SCOPED_TRACE(ToUtf8(r.Version.EnChaine(u".")) + " " + std::to_string(int(r.Produit)));
        TCoupleBrvEssai c;
        VersionEssai(c, r.Produit, r.Version);
        EXPECT_EQ(c.Net->GetNetTableParNom(u"VIOLATION") != nullptr, r.Stockee);
        EXPECT_EQ(c.Net->GetNetTableParNom(u"RELATIONVIOLATIONCOURS") != nullptr, r.Stockee);
    }

    const TBytes violation = stockes_essai::OctetsEnregistrement(TypeNetViolation{});
    const TBytes lien = stockes_essai::OctetsEnregistrement(TypeNetRelationViolationCours{});
    for (const auto& [table, article] : {std::pair{u"VIOLATION", violation}, std::pair{u"RELATIONVIOLATIONCOURS", lien}}) {
        SCOPED_TRACE(ToUtf8(String(table)));
        stockes_essai::VerifierSectionsCasseesEssai(article, 5, 0, [&, table = table](const TBytes& AContenu) {
            TCoupleBrvEssai d;
            VersionEssai(d, PVQ_BRIVEL, {22, 0, 0, 0});
            String resultat;
            try {
                resultat = Arbre(LireSection(d, table, AContenu).get());
            } catch (const Exception&) {
                resultat = u"exception";
            }
            EXPECT_LE(d.BaseXi->XiViolation()->NombreArticles() + d.BaseXi->XiRelationViolationCours()->NombreArticles(), 1u);
            return resultat;
        });
    }
}
