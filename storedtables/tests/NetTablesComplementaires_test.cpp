// The stored templates of work to do, week preselections, internship session dates, meeting
// subjects and teachers' rooms, and the national administration's links of subjects, divisions
// and pupils: the layout and first version each base reads, exact bytes, the round trip through a
// file by ident, the older layouts and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "storedtables/tables/NetTableBrv_RelationMatiereMEF.h"
#include "storedtables/tests/BasesComplementairesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/references/TableBrv_MEF.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using stockes_essai::OctetsEnregistrement;

TEST(NetTablesComplementaires, FactoriesPickTheLayoutAndFirstVersionOfTheBaseRead) {
    const struct {
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Classe; // "-": not stored
    } cas[] = {
        {u"MODELETRAVAILAFAIRE", PVQ_VARENTA, {11, 0, 0, 0}, "TNetModeleTravailAFaireVRTAvantBrivel"},
        {u"MODELETRAVAILAFAIRE", PVQ_VARENTA, {20, 0, 0, 0}, "TNetModeleTravailAFaire"},
        {u"MODELETRAVAILAFAIRE", PVQ_TLX, {19, 9, 0, 0}, "-"},
        {u"MODELETRAVAILAFAIRE", PVQ_BRIVEL, {20, 0, 0, 0}, "TNetModeleTravailAFaire"},
        {u"RELATIONMATIEREMATIEREGEP", PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {u"RELATIONMATIEREMATIEREGEP", PVQ_BRIVEL, {20, 0, 0, 0}, "TNetRelationMatiereMatiereGEP"},
        {u"RELATIONMATIEREMATIEREGEP", PVQ_VARENTA, {11, 0, 0, 0}, "-"},
        {u"RELATIONMATIEREMATIEREGEP", PVQ_VARENTA, {12, 0, 0, 0}, "TNetRelationMatiereMatiereGEPBrvAvant20_0_0"},
        {u"RELATIONMATIEREMATIEREGEP", PVQ_TLX, {15, 0, 0, 0}, "TNetRelationMatiereMatiereGEPBrvAvant20_0_0"},
        {u"RELATIONMATIEREMATIEREGEP", PVQ_TLX, {20, 0, 0, 0}, "TNetRelationMatiereMatiereGEP"},
        {u"RELATIONDIVISIONMEFGEP", PVQ_VARENTA, {19, 0, 0, 0}, "-"},
        {u"RELATIONDIVISIONMEFGEP", PVQ_TLX, {15, 0, 0, 0}, "TNetRelationDivisionMEFGEP"},
        {u"RELATIONMATIEREELEVEGEP", PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {u"RELATIONMATIEREELEVEGEP", PVQ_BRIVEL, {20, 0, 0, 0}, "TNetRelationMatiereEleveGEP"},
        {u"DATESSESSION", PVQ_TLX, {19, 0, 0, 0}, "-"},
        {u"DATESSESSION", PVQ_TLX, {20, 0, 0, 0}, "TNetDatesSession"},
        {u"PERIODEPERSONNALISEE", PVQ_BRIVEL, {21, 9, 0, 0}, "-"},
        {u"PERIODEPERSONNALISEE", PVQ_BRIVEL, {22, 0, 0, 0}, "TNetPreselectionSemaine"},
        {u"RELATIONRENCONTREMATIERE", PVQ_TLX, {19, 0, 0, 0}, "-"},
        {u"RELATIONRENCONTREMATIERE", PVQ_VARENTA, {20, 0, 0, 0}, "TNetRelationRencontreMatiere"},
        {u"RELATIONSESSIONRENCONTREPROFSALLE", PVQ_TLX, {15, 0, 0, 0}, "TNetRelationSessionRencontreProfSalle"},
        {u"RELATIONSESSIONRENCONTREPROFSALLE", PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Table) + " " + ToUtf8(k.Version.EnChaine(u".")));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe);
    }
}

// Each current layout field by field, and the older ones at their sizes.
TEST(NetTablesComplementaires, RecordsHaveTheirExactBytes) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(2, 2);
    domaine.AjouterIntervalle(36, 38);
    const struct {
        const char* Nom;
        TBytes Obtenus;
        TBytes Attendus;
    } cas[] = {
        {"template", OctetsEnregistrement(TypeNetModeleTravailAFaire{5, OCMTAF_Pre_Chapitre, 7, u"Ab", G2_AFaire}),
         Octets().U32(5).U8(3).U32(7).Chaine("Ab").U8(2)},
        {"preselection", OctetsEnregistrement(TypeNetPreselectionSemaine{1, u"S", domaine}),
         Octets().U32(1).Chaine("S").U8(0x04).Zeros(3).U8(0x70).Zeros(3)},
        {"session dates", OctetsEnregistrement(TypeNetDatesSession{1, 2, TDateTime(3.5), TDateTime(4.0)}),
         Octets().U32(1).U32(2).F64(3.5).F64(4.0)},
        {"meeting subject", OctetsEnregistrement(TypeNetRelationRencontreMatiere{1, 2, 3, 4}),
         Octets().U32(1).U32(2).U32(3).U32(4)},
        {"teacher's room", OctetsEnregistrement(TypeNetRelationSessionRencontreProfSalle{1, 2, 3, 4}),
         Octets().U32(1).U32(2).U32(3).U32(4)},
        {"national subject", OctetsEnregistrement(TypeNetRelationMatiereMatiereGEP{1, 2, 3, u"C", u"M1"}),
         Octets().U32(1).U32(2).U32(3).Chaine("C").Chaine("M1")},
        {"pupil's national subject", OctetsEnregistrement(TypeNetRelationMatiereEleveGEP{1, 2, 3, 4, Extra}),
         Octets().U32(1).U32(2).U32(3).U32(4).U8(5)},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        EXPECT_EQ(k.Obtenus, k.Attendus);
    }
    EXPECT_EQ(anciennes_essai::ModeleTravailAFaireAncienEssai(1, 0, "x", 0).size(), 411u);
    EXPECT_EQ(OctetsEnregistrement(TypeNetModeleTravailAFaireVRTAvantBrivel{}).size(), 411u);
    EXPECT_EQ(anciennes_essai::MatiereMatiereGEPAncienneEssai(1, 1, 1, "", "").size(), 40u);
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationMatiereMatiereGEPBrvAvant20_0_0{}).size(), 40u);
}

// The number in B of the row of A's table that has that number.
uint32_t DansBComplementaires(TXiClientServeur_& AA, TXiClientServeur_& AB, uint32_t ANumero) {
    return ANumero ? AB.NumeroDeIdent(AA.IdentDeNumero(ANumero)) : 0;
}

// A filled base is written with idents, read back from a copy with each reference on the row of
// the same ident, and written again byte for byte; one section has its exact bytes.
TEST(NetTablesComplementaires, AFilledBaseRoundTripsThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("complementaires.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const complementaires_essai::TypeComplementairesEssai r = complementaires_essai::RemplirComplementairesEssai(A);
    a.Enregistrer();
    const TBytes octets = LireFichierCatalogueEssai(nom);
    const TSqueletteEssai premier(octets);

    const uint32_t identLien = A.XiRelationDivisionMEFGEP()->IdentDeNumero(r.DivisionMEF);
    ASSERT_NE(identLien, r.DivisionMEF);
    Octets donnees;
    donnees.U32(identLien).I32(1).U32(0x69547241).U32(identLien);
    donnees.U32(A.XiDivisionGEP()->IdentDeNumero(r.Division)).U32(A.XiMEFGEP()->IdentDeNumero(r.MEFGEP));
    EXPECT_EQ(premier.Element(u"RELATIONDIVISIONMEFGEP"), TBytes(Octets()
                                                                      .Chaine("DATA")
                                                                      .Chaine("RELATIONDIVISIONMEFGEP")
                                                                      .Chaine("TNetRelationDivisionMEFGEP")
                                                                      .I32(int32_t(donnees.B.size()))
                                                                      .Bloc(donnees)));

    const String copie = dossier.Nom("complementaires-copie.tlx");
    EcrireFichierCatalogueEssai(copie, octets);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [&](auto* ATableA, auto* ATableB, uint32_t ANumero) {
        return DansBComplementaires(*ATableA, *ATableB, ANumero);
    };
    auto ligneB = [&](auto* ATableA, auto* ATableB, uint32_t ANumero) {
        const uint32_t n = dansB(ATableA, ATableB, ANumero);
        EXPECT_NE(n, 0u);
        return ATableB->GetArticleExistant(n)->Contenu();
    };

    const TypeModeleTravailAFaire modele = ligneB(A.XiModeleTravailAFaire(), B.XiModeleTravailAFaire(), r.Modele);
    EXPECT_EQ(modele.Libelle, u"Fiche de lecture");
    EXPECT_EQ(modele.GenreTAF, G2_AFaire);
    EXPECT_EQ(modele.OrigineCreation, OCMTAF_Utilisateur);
    EXPECT_EQ(modele.NumeroProfesseur, dansB(A.XiProfesseur(), B.XiProfesseur(), r.Professeur));
    // The five predefined ones came with the base, once.
    EXPECT_EQ(B.XiModeleTravailAFaire()->NombreArticles(), A.XiModeleTravailAFaire()->NombreArticles());
    EXPECT_EQ(B.XiModeleTravailAFaire()->NombreArticles(), 6u);

    const TypePreselectionSemaine preselection =
        ligneB(A.XiPreselectionSemaine(), B.XiPreselectionSemaine(), r.Preselection);
    EXPECT_EQ(preselection.Libelle, u"Semaines paires");
    EXPECT_TRUE(preselection.Domaine == A.XiPreselectionSemaine()->GetArticleExistant(r.Preselection)->Contenu().Domaine);

    const TypeDatesSession dates = ligneB(A.XiDatesSession(), B.XiDatesSession(), r.Dates);
    EXPECT_EQ(dates.NumeroSession, dansB(A.XiSessionDeStage(), B.XiSessionDeStage(), r.SessionStage));
    EXPECT_EQ(double(dates.DateDebut), 46100.0);
    EXPECT_EQ(double(dates.DateFin), 46114.5);

    const TypeRelationRencontreMatiere rencontreMatiere =
        ligneB(A.XiRelationRencontreMatiere(), B.XiRelationRencontreMatiere(), r.RencontreMatiere);
    EXPECT_EQ(rencontreMatiere.NumeroRencontre, dansB(A.XiRencontre(), B.XiRencontre(), r.Rencontre));
    EXPECT_EQ(rencontreMatiere.NumeroMatiere, dansB(A.XiMatiere(), B.XiMatiere(), r.Matiere));
    EXPECT_EQ(rencontreMatiere.NumeroMatiereUtilisateur, 0u);

    const TypeRelationSessionRencontreProfSalle salle =
        ligneB(A.XiRelationSessionRencontreProfSalle(), B.XiRelationSessionRencontreProfSalle(), r.ProfSalle);
    EXPECT_EQ(salle.NumeroProfesseur, dansB(A.XiProfesseur(), B.XiProfesseur(), r.Professeur));
    EXPECT_EQ(salle.NumeroSalle, dansB(A.XiSalle(), B.XiSalle(), r.Salle));
    EXPECT_EQ(salle.NumeroSessionRencontre, dansB(A.XiSessionRencontre(), B.XiSessionRencontre(), r.SessionRencontre));

    // Two links name the administration's subjects.
    const TypeRelationMatiereMatiereGEP matiereGEP =
        ligneB(A.XiRelationMatiereMatiereGEP(), B.XiRelationMatiereMatiereGEP(), r.MatiereMatiereGEP);
    EXPECT_EQ(matiereGEP.NumeroMatiere, dansB(A.XiMatiere(), B.XiMatiere(), r.Matiere));
    EXPECT_EQ(matiereGEP.NumeroMatiereGEP, dansB(A.XiMatiereGEP(), B.XiMatiereGEP(), r.MatiereGEP));
    EXPECT_NE(matiereGEP.NumeroMatiereGEP, 0u);
    EXPECT_EQ(matiereGEP.CodeMatiereGEP, u"0613");
    EXPECT_EQ(matiereGEP.MatriculeMatiereGEP, u"061300");
    const TypeRelationDivisionMEFGEP divisionMEF =
        ligneB(A.XiRelationDivisionMEFGEP(), B.XiRelationDivisionMEFGEP(), r.DivisionMEF);
    EXPECT_EQ(divisionMEF.NumeroDivision, dansB(A.XiDivisionGEP(), B.XiDivisionGEP(), r.Division));
    EXPECT_EQ(divisionMEF.NumeroMEF, dansB(A.XiMEFGEP(), B.XiMEFGEP(), r.MEFGEP));

    const TypeRelationMatiereEleveGEP matiereEleve =
        ligneB(A.XiRelationMatiereEleveGEP(), B.XiRelationMatiereEleveGEP(), r.MatiereEleve);
    EXPECT_EQ(matiereEleve.Rang, 3u);
    EXPECT_EQ(matiereEleve.NumeroEleveGEP, dansB(A.XiEleveGEP(), B.XiEleveGEP(), r.EleveGEP));
    EXPECT_EQ(matiereEleve.NumeroMatiereGEP, dansB(A.XiMatiereGEP(), B.XiMatiereGEP(), r.MatiereGEP));
    EXPECT_NE(matiereEleve.NumeroMatiereGEP, 0u);
    EXPECT_EQ(matiereEleve.ModaliteDElection, Facultative);

    b.Enregistrer();
    const TSqueletteEssai second(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : cSectionsTablesEssai)
        EXPECT_EQ(second.Element(table), premier.Element(table)) << ToUtf8(table);
}

// A reference that names no row is reported and leaves 0, the row still made; an optional one
// of ident 0 is no error, an obligatory one is.
TEST(NetTablesComplementaires, ReferencesThatNameNoRowAreReported) {
    const struct {
        const char* Nom;
        const char16_t* Table;
        TBytes Article;
        bool Erreur;
    } cas[] = {
        {"meeting subject without subjects", u"RELATIONRENCONTREMATIERE", Octets().U32(1).U32(999).U32(0).U32(0), true},
        {"template without teacher", u"MODELETRAVAILAFAIRE",
         OctetsEnregistrement(TypeNetModeleTravailAFaire{1, OCMTAF_Utilisateur, 0, u"Libre", G1_AApprendre}), false},
        {"template of a missing teacher", u"MODELETRAVAILAFAIRE",
         OctetsEnregistrement(TypeNetModeleTravailAFaire{1, OCMTAF_Utilisateur, 999, u"Libre", G1_AApprendre}), true},
        {"national link without division", u"RELATIONDIVISIONMEFGEP", Octets().U32(1).U32(0).U32(999), true},
        {"session dates without session", u"DATESSESSION", Octets().U32(1).U32(0).F64(1).F64(2), true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
        TNetXi* net = c.Net->GetNetTableParNom(k.Table);
        ASSERT_NE(net, nullptr);
        const uint32_t avant = net->Table()->NombreArticles();
        const String erreurs = Arbre(LireSection(c, k.Table, Section({k.Article}, true)).get());
        EXPECT_EQ(erreurs != u"nil", k.Erreur) << ToUtf8(erreurs);
        EXPECT_EQ(net->Table()->NombreArticles(), avant + 1);
    }
}

// The links that name the administration's subjects read them by ident.
TEST(NetTablesComplementaires, NationalSubjectLinksReadTheirRowsByIdent) {
    TCoupleBrvEssai c;
    InitialiserArticlesEssai(*c.BaseXi);
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t matiere = complementaires_essai::MatiereComplementaire(B, u"SES");
    const uint32_t matiereGEP = complementaires_essai::MatiereGEPComplementaire(B, u"0820");
    TypeEleveGEP eleve;
    B.XiEleveGEP()->RemplirArticleDefaut(eleve);
    eleve.Nom = u"Visser";
    const uint32_t eleveGEP = complementaires_essai::CreerApresJetable(*B.XiEleveGEP(), eleve);
    const uint32_t im = B.XiMatiere()->IdentDeNumero(matiere), ig = B.XiMatiereGEP()->IdentDeNumero(matiereGEP),
                   ie = B.XiEleveGEP()->IdentDeNumero(eleveGEP);
    ASSERT_NE(ig, matiereGEP);
    EXPECT_EQ(Arbre(LireSection(c, u"RELATIONMATIEREMATIEREGEP",
                                Section({OctetsEnregistrement(TypeNetRelationMatiereMatiereGEP{7, im, ig, u"0820", u"082000"})},
                                        true))
                        .get()),
              u"nil");
    EXPECT_EQ(Arbre(LireSection(c, u"RELATIONMATIEREELEVEGEP",
                                Section({OctetsEnregistrement(TypeNetRelationMatiereEleveGEP{8, 2, ie, ig, Obligatoire})}, true))
                        .get()),
              u"nil");
    const TypeRelationMatiereMatiereGEP lien =
        B.XiRelationMatiereMatiereGEP()->GetArticleExistant(B.XiRelationMatiereMatiereGEP()->NumeroDeIdent(7))->Contenu();
    EXPECT_EQ(lien.NumeroMatiere, matiere);
    EXPECT_EQ(lien.NumeroMatiereGEP, matiereGEP);
    EXPECT_EQ(lien.MatriculeMatiereGEP, u"082000");
    const TypeRelationMatiereEleveGEP choix =
        B.XiRelationMatiereEleveGEP()->GetArticleExistant(B.XiRelationMatiereEleveGEP()->NumeroDeIdent(8))->Contenu();
    EXPECT_EQ(choix.Rang, 2u);
    EXPECT_EQ(choix.NumeroEleveGEP, eleveGEP);
    EXPECT_EQ(choix.NumeroMatiereGEP, matiereGEP);
    EXPECT_EQ(choix.ModaliteDElection, Obligatoire);
}

// Older templates take their origin from their label, compared ignoring case but not trimmed;
// a length word beyond the short string is cut to it and reported, the row still read. Older
// national subjects take their texts from their short strings.
TEST(NetTablesComplementaires, OlderLayoutsConvertTheirFields) {
    const struct {
        const char* Nom;
        TBytes Article;
        String Libelle;
        TypeOrigineCreationModeleTravailAFaire Origine;
        bool Erreur;
    } modeles[] = {
        {"lesson of the day", anciennes_essai::ModeleTravailAFaireAncienEssai(1, 0, "le\xe7on DU jour", G1_AApprendre),
         u"leçon DU jour", OCMTAF_Pre_LeconDuJour, false},
        {"exercises", anciennes_essai::ModeleTravailAFaireAncienEssai(1, 0, "Exercices n\xb0", G2_AFaire),
         u"Exercices n°", OCMTAF_Pre_Exercices, false},
        {"not trimmed", anciennes_essai::ModeleTravailAFaireAncienEssai(1, 0, "Chapitre ", G1_AApprendre), u"Chapitre ",
         OCMTAF_Utilisateur, false},
        {"a user's", anciennes_essai::ModeleTravailAFaireAncienEssai(1, 0, "Expos\xe9", G2_AFaire), u"Exposé",
         OCMTAF_Utilisateur, false},
        {"length beyond 200", [] {
             Octets o;
             o.U32(1).U32(0);
             stockees_essai::ChaineCourte(o, 200, "Redaction", 900);
             return TBytes(o.U8(G2_AFaire));
         }(),
         u"", OCMTAF_Utilisateur, true},
    };
    for (const auto& k : modeles) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        const String erreurs = Arbre(LireSection(c, u"MODELETRAVAILAFAIRE", Section({k.Article}, true)).get());
        EXPECT_EQ(erreurs != u"nil", k.Erreur) << ToUtf8(erreurs);
        const uint32_t n = c.BaseXi->XiModeleTravailAFaire()->NumeroDeIdent(1);
        ASSERT_NE(n, 0u);
        const TypeModeleTravailAFaire m = c.BaseXi->XiModeleTravailAFaire()->GetArticleExistant(n)->Contenu();
        if (!k.Libelle.empty()) {
            EXPECT_EQ(m.Libelle, k.Libelle);
        }
        EXPECT_EQ(m.OrigineCreation, k.Origine);
        EXPECT_EQ(m.NumeroProfesseur, 0u);
    }
    {
        TCoupleBrvEssai c;
        InitialiserArticlesEssai(*c.BaseXi);
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        const uint32_t m = complementaires_essai::MatiereComplementaire(*c.BaseXi, u"ALL");
        const uint32_t g = complementaires_essai::MatiereGEPComplementaire(*c.BaseXi, u"0302");
        const uint32_t im = c.BaseXi->XiMatiere()->IdentDeNumero(m), ig = c.BaseXi->XiMatiereGEP()->IdentDeNumero(g);
        EXPECT_EQ(Arbre(LireSection(c, u"RELATIONMATIEREMATIEREGEP",
                                    Section({anciennes_essai::MatiereMatiereGEPAncienneEssai(4, im, ig, "0302", "030201")},
                                            true))
                            .get()),
                  u"nil");
        const TypeRelationMatiereMatiereGEP l = c.BaseXi->XiRelationMatiereMatiereGEP()
                                                    ->GetArticleExistant(c.BaseXi->XiRelationMatiereMatiereGEP()->NumeroDeIdent(4))
                                                    ->Contenu();
        EXPECT_EQ(l.NumeroMatiere, m);
        EXPECT_EQ(l.NumeroMatiereGEP, g);
        EXPECT_EQ(l.CodeMatiereGEP, u"0302");
        EXPECT_EQ(l.MatriculeMatiereGEP, u"030201");
    }
}

// The marks product's older national links are rebuilt once the base is read from the subjects'
// national subjects read with it: only a subject linked to a national subject of the main
// establishment gives a national link.
TEST(NetTablesComplementaires, OlderNationalLinksFindTheNationalSubjectsReadWithThem) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t lie = complementaires_essai::MatiereComplementaire(B, u"HIST");
    const uint32_t seul = complementaires_essai::MatiereComplementaire(B, u"GEO");
    TypeMatiereGEP national;
    B.XiMatiereGEP()->RemplirArticleDefaut(national);
    national.Code = u"0401";
    national.NumeroEtablissementBase = B.XiEtablissementBase()->NumeroEtablissementPrincipal();
    const uint32_t matiereGEP = B.XiMatiereGEP()->CreerArticle(national);
    TypeRelationMatiereMatiereGEP lien{0, lie, matiereGEP, u"0401", u"040100"};
    ASSERT_NE(B.XiRelationMatiereMatiereGEP()->CreerArticle(lien), 0u);
    TypeMEF mef;
    B.XiMEF()->RemplirArticleDefaut(mef);
    mef.Code = u"2NDE";
    mef.Matricule = u"2NDE0";
    const uint32_t numeroMEF = B.XiMEF()->CreerArticle(mef);

    TConvertisseurRelationMatiereMEFVRTAvantBrivel convertisseur(&B);
    convertisseur.Ajouter({seul, numeroMEF, Obligatoire});
    convertisseur.Ajouter({lie, numeroMEF, Facultative});
    ComPtr<IResultat> resultat;
    convertisseur.TraiterPostLecture(resultat);
    ASSERT_EQ(B.XiRelationMatiereMEFGEP()->NombreArticles(), 1u);
    const TypeRelationMatiereMEFGEP l =
        B.XiRelationMatiereMEFGEP()->GetArticleExistant(*B.XiRelationMatiereMEFGEP()->begin())->Contenu();
    EXPECT_EQ(l.NumeroMatiereGEP, matiereGEP);
    EXPECT_EQ(l.ModaliteDElection, Facultative);
}

// A new base holds the five predefined templates, without teacher, each with its origin.
TEST(NetTablesComplementaires, ANewBaseHoldsTheFivePredefinedTemplates) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TXiModeleTravailAFaire& modeles = *c.BaseXi->XiModeleTravailAFaire();
    ASSERT_EQ(modeles.NombreArticles(), 5u);
    for (uint8_t o = OCMTAF_Pre_LeconDuJour; o <= OCMTAF_Pre_Redaction; ++o) {
        const uint32_t n = modeles.ModeleDOrigine(TypeOrigineCreationModeleTravailAFaire(o));
        ASSERT_NE(n, 0u);
        EXPECT_EQ(modeles.GetArticleExistant(n)->Contenu().NumeroProfesseur, 0u);
    }
}

// Every reader refuses a record cut short, a count beyond the section, a negative count and a
// text length beyond the bytes.
TEST(NetTablesComplementaires, BrokenSectionsFailTheRead) {
    const struct {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        size_t PlaceLongueur; // 0: no text
    } lecteurs[] = {
        {"templates", u"MODELETRAVAILAFAIRE", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetModeleTravailAFaire{1, OCMTAF_Utilisateur, 0, u"A", G0_Tous}), 9},
        {"templates 19", u"MODELETRAVAILAFAIRE", PVQ_VARENTA, {19, 0, 0, 0},
         anciennes_essai::ModeleTravailAFaireAncienEssai(1, 0, "A", 0), 0},
        {"preselections", u"PERIODEPERSONNALISEE", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetPreselectionSemaine{1, u"A", {}}), 4},
        {"session dates", u"DATESSESSION", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetDatesSession{1, 0, TDateTime(0), TDateTime(0)}), 0},
        {"meeting subjects", u"RELATIONRENCONTREMATIERE", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetRelationRencontreMatiere{}), 0},
        {"teachers' rooms", u"RELATIONSESSIONRENCONTREPROFSALLE", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetRelationSessionRencontreProfSalle{}), 0},
        {"national subjects", u"RELATIONMATIEREMATIEREGEP", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetRelationMatiereMatiereGEP{1, 0, 0, u"C", u"M"}), 12},
        {"national subjects 19", u"RELATIONMATIEREMATIEREGEP", PVQ_BRIVEL, {19, 9, 0, 0},
         anciennes_essai::MatiereMatiereGEPAncienneEssai(1, 0, 0, "C", "M"), 0},
        {"national divisions", u"RELATIONDIVISIONMEFGEP", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetRelationDivisionMEFGEP{}), 0},
        {"pupils' national subjects", u"RELATIONMATIEREELEVEGEP", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetRelationMatiereEleveGEP{}), 0},
    };
    for (const auto& l : lecteurs) {
        SCOPED_TRACE(l.Nom);
        stockes_essai::VerifierSectionsCasseesEssai(l.Article, 1, l.PlaceLongueur, [&](const TBytes& AContenu) {
            TCoupleBrvEssai c;
            VersionEssai(c, l.Produit, l.Version);
            return Arbre(LireSection(c, l.Table, AContenu).get());
        });
    }
}

// The older bases of the fuzz seeds: each section is read by the layout its product and version
// choose and makes its row.
TEST(NetTablesComplementaires, OlderBasesOfTheSeedsAreReadByTheirLayouts) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesComplementairesAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(FromUtf8(s.Nom));
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            const uint32_t avant = net->Table()->NombreArticles();
            LireSection(c, FromUtf8(s.Nom), s.Contenu);
            EXPECT_EQ(net->Table()->NombreArticles(), avant + 1);
        }
    }
}

} // namespace
