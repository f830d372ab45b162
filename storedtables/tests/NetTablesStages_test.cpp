// The stored companies, their reference lists, supervisors, internships and their links: today's
// bytes, every table through a real file by ident and written again byte for byte, the layouts per
// product and version, the predefined kinds and sectors, the older companies' addresses and heads,
// the older supervisors' address and login rows, the older internships' dates and states, the
// follow-ups' free letters and persons, broken sections.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "foundation/crypto/Chiffrement.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/tables/NetTableBrv_Entreprise.h"
#include "storedtables/tables/NetTableBrv_LiensNotationEleve.h"
#include "storedtables/tables/NetTableBrv_MaitreDeStage.h"
#include "storedtables/tables/NetTableBrv_RelationsStage.h"
#include "storedtables/tables/NetTableBrv_Stage.h"
#include "storedtables/tests/BasesStagesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using stockes_essai::OctetsEnregistrement;

template <class T>
T LigneStage(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

// An older enciphered block holding the empty text: its key, then zeros enciphered under it.
template <size_t N>
void VideAncien(uint32_t (&ABloc)[N]) {
    std::fill(std::begin(ABloc), std::end(ABloc), 0u);
    ABloc[0] = 0x5A3C1E07;
    ChiffrerTampon(ABloc + 1, ABloc + 1, (N - 1) * 4, ABloc, 4);
}

using stages_essai::Entreprise;
using stages_essai::MaitreDeStage;

TEST(NetTablesStages, CurrentRecordsHaveTheirExactBytes) {
    EXPECT_EQ(OctetsEnregistrement(TypeNetSecteurDActivite{3, OCSDA_Expl_EnsGeneral, u"G", 7}),
              TBytes(Octets().U32(3).U8(2).Chaine("G").U32(7)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationSessionDeStageRessource{1, 2, Classe, 3}),
              TBytes(Octets().U32(1).U32(2).U8(2).U32(3)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetSuiviStage{1, 2, 3, TDateTime(45000.5), 0, u"C", 0xFFFFFFFF, 0, 4,
                                                     tGI_Professeur, 5}),
              TBytes(Octets().U32(1).U32(2).U32(3).F64(45000.5).U32(0).Chaine("C").U32(0xFFFFFFFF).U32(0).U32(4)
                         .U8(3).U32(5)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationStageMaitreDeStage{1, 2, 3, u"Bien", -1}),
              TBytes(Octets().U32(1).U32(2).U32(3).Chaine("Bien").I32(-1)));
}

// Every table filled, saved, read back by ident (numbers and idents part), saved again byte for
// byte; the order of business sectors travels both ways.
TEST(NetTablesStages, EveryTableRoundTripsThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("stages.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;

    const stages_essai::TypeStagesEssai n = stages_essai::RemplirStagesEssai(A);
    const uint32_t coordonnees = n.Coordonnees, domaine = n.Domaine, fonction = n.Fonction, siege = n.Siege,
                   ent = n.Entreprise, structure = n.Structure, maitre = n.Maitre, sujet = n.Sujet, offre = n.Offre,
                   historique = n.Historique, eleve = n.Eleve, s = n.Stage, professeur = n.Professeur;
    const uint32_t iSecteur = A.XiSecteurDActivite()->IdentDeNumero(n.Secteur);
    const uint32_t iSuivi = A.XiSuiviStage()->IdentDeNumero(n.Suivi);
    a.Enregistrer();

    const TSqueletteEssai premier(LireFichierCatalogueEssai(nom));
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier.Octets);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](auto* ATableA, auto* ATableB, uint32_t ANumero) {
        return ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
    };
    const uint32_t entB = dansB(A.XiEntreprise(), B.XiEntreprise(), ent);
    ASSERT_NE(entB, 0u);
    EXPECT_NE(A.XiEntreprise()->IdentDeNumero(ent), ent); // numbers and idents part

    const TypeSecteurDActivite secteurLu = LigneStage(*B.XiSecteurDActivite(), iSecteur);
    EXPECT_EQ(secteurLu.Libelle, u"Chimie");
    EXPECT_EQ(secteurLu.Ordre, 17u);
    const TypeEntreprise e = LigneStage(*B.XiEntreprise(), A.XiEntreprise()->IdentDeNumero(ent));
    EXPECT_EQ(e.RaisonSociale, u"Acme");
    EXPECT_EQ(e.NumeroDomaineProfessionnel, dansB(A.XiDomaineProfessionnel(), B.XiDomaineProfessionnel(), domaine));
    EXPECT_EQ(e.NumeroSiegeSocial, dansB(A.XiSiegeSocial(), B.XiSiegeSocial(), siege));
    EXPECT_EQ(e.NoAPE, u"APE");
    EXPECT_TRUE(e.Hebergement);
    const TypeSiegeSocial sg = LigneStage(*B.XiSiegeSocial(), A.XiSiegeSocial()->IdentDeNumero(siege));
    EXPECT_EQ(sg.NumeroCoordonnees, dansB(A.XiCoordonnees(), B.XiCoordonnees(), coordonnees));
    EXPECT_EQ(sg.PoliceAssurance, u"P-1");
    EXPECT_EQ(LigneStage(*B.XiStructureAccueil(), A.XiStructureAccueil()->IdentDeNumero(structure)).NumeroCoordonnees,
              dansB(A.XiCoordonnees(), B.XiCoordonnees(), coordonnees));
    const TypeMaitreDeStage m = LigneStage(*B.XiMaitreDeStage(), A.XiMaitreDeStage()->IdentDeNumero(maitre));
    EXPECT_EQ(m.NumeroEntreprise, entB);
    EXPECT_EQ(m.NumeroFonctionEntreprise, dansB(A.XiFonctionEntreprise(), B.XiFonctionEntreprise(), fonction));
    EXPECT_TRUE(m.EstResponsableEntreprise);
    EXPECT_FALSE(m.EstMaitreDeStage);
    EXPECT_NE(m.NumeroAuthentifiantENT, 0u);
    const TypeOffreDeStage o = LigneStage(*B.XiOffreDeStage(), A.XiOffreDeStage()->IdentDeNumero(offre));
    EXPECT_EQ(o.NumeroSujetDeStage, dansB(A.XiSujetDeStage(), B.XiSujetDeStage(), sujet));
    EXPECT_EQ(o.Nombre, 3);
    EXPECT_EQ(o.SujetDetaille, u"Détail");
    const TypeStage st = LigneStage(*B.XiStage(), A.XiStage()->IdentDeNumero(s));
    EXPECT_EQ(st.NumeroEleve, dansB(A.XiEleve(), B.XiEleve(), eleve));
    EXPECT_EQ(st.NumeroSessionStageHistorique,
              dansB(A.XiSessionDeStageHistorique(), B.XiSessionDeStageHistorique(), historique));
    EXPECT_EQ(double(st.DateInterruption), 45100.0);
    EXPECT_EQ(st.Objectifs, u"Objectifs");
    const TypeSuiviStage sv = LigneStage(*B.XiSuiviStage(), iSuivi);
    EXPECT_EQ(sv.NumeroLettreType, cLettreTypeLibreSuiviStage); // a free letter stays one
    EXPECT_EQ(sv.GenreIndividu, tGI_Professeur);
    EXPECT_EQ(sv.NumeroIndividu, dansB(A.XiProfesseur(), B.XiProfesseur(), professeur));
    EXPECT_EQ(sv.NumeroMaitreDeStage, dansB(A.XiMaitreDeStage(), B.XiMaitreDeStage(), maitre));
    EXPECT_EQ(B.XiRelationSessionDeStageRessource()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiRelationEntrepriseMetier()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiDatesStage()->NombreArticles(), 1u);
    const TypeRelationPeriodeNotationEleve pe =
        LigneStage(*B.XiRelationPeriodeNotationEleve(), A.XiRelationPeriodeNotationEleve()->IdentDeNumero(
                                                            *A.XiRelationPeriodeNotationEleve()->begin()));
    EXPECT_EQ(pe.NumeroEleve, dansB(A.XiEleve(), B.XiEleve(), eleve));
    EXPECT_EQ(pe.NumeroMention, dansB(A.XiMention(), B.XiMention(), n.Mention));
    EXPECT_EQ(pe.Commentaire, u"Bon trimestre");
    const TypeRelationObservationProfesseur op =
        LigneStage(*B.XiRelationObservationProfesseur(), A.XiRelationObservationProfesseur()->IdentDeNumero(
                                                             *A.XiRelationObservationProfesseur()->begin()));
    EXPECT_EQ(op.NumeroIndividu, dansB(A.XiProfesseur(), B.XiProfesseur(), professeur));
    EXPECT_EQ(B.XiRelationStagePeriodeNotation()->NombreArticles(), 1u);

    b.Enregistrer();
    const TSqueletteEssai second(LireFichierCatalogueEssai(copie));
    for (const char16_t* table :
         {u"DOMAINEPROFESSIONNEL", u"FONCTIONENTREPRISE", u"METIER", u"SECTEURDACTIVITE", u"SUJETDESTAGE",
          u"TYPEDESTAGE", u"SESSIONDESTAGE", u"SESSIONDESTAGEHISTORIQUE", u"SIEGESOCIAL", u"ENTREPRISE",
          u"MAITREDESTAGE", u"OFFREDESTAGE", u"RELATIONENTREPRISEMETIER", u"STRUCTUREACCUEIL",
          u"RELATIONSESSIONDESTAGERESSOURCE", u"STAGE", u"DATESSTAGE", u"RELATIONSTAGEMAITREDESTAGE",
          u"RELATIONSTAGEPROFESSEUR", u"SUIVISTAGE", u"RELATIONPERIODENOTATIONELEVE", u"RELATIONOBSERVATIONPROFESSEUR",
          u"RELATIONSTAGEPERIODENOTATION"}) {
        EXPECT_FALSE(premier.Element(table).empty()) << ToUtf8(table);
        EXPECT_EQ(second.Element(table), premier.Element(table)) << ToUtf8(table);
    }
}

TEST(NetTablesStages, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        const char* Classe;
    };
    const Cas cas[] = {
        {PVQ_VARENTA, {10, 0, 0, 0}, u"ENTREPRISE", "TNetEntrepriseVRTAvant12_0_0"},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"ENTREPRISE", "TNetEntrepriseVRTAvantBrivel"},
        {PVQ_BRIVEL, {21, 0, 0, 0}, u"ENTREPRISE", "TNetEntrepriseVRTAvant22_0_0"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, u"ENTREPRISE", "-"},
        {PVQ_TLX, {22, 0, 0, 0}, u"ENTREPRISE", "TNetEntreprise"},
        {PVQ_TLX, {17, 0, 0, 0}, u"DOMAINEPROFESSIONNEL", "TNetDomaineProfessionnelBrvAvant2000"},
        {PVQ_TLX, {15, 0, 0, 0}, u"DOMAINEPROFESSIONNEL", "-"},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"SECTEURDACTIVITE", "TNetSecteurDActiviteVrtAvantBrivel"},
        {PVQ_TLX, {19, 0, 0, 0}, u"SECTEURDACTIVITE", "-"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"FONCTIONENTREPRISE", "-"},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"FONCTIONENTREPRISE", "TNetFonctionEntrepriseBrvAvant20_0_0"},
        {PVQ_BRIVEL, {21, 0, 0, 0}, u"STRUCTUREACCUEIL", "-"},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"STRUCTUREACCUEIL", "TNetStructureAccueil"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"MAITREDESTAGE", "TNetMaitreDeStageVRTAvant12_0_0"},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"MAITREDESTAGE", "TNetMaitreDeStageVRTAvantBrivel"},
        {PVQ_VARENTA, {21, 0, 0, 0}, u"MAITREDESTAGE", "TNetMaitreDeStageVRTAvant22_0_0"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, u"MAITREDESTAGE", "TNetMaitreDeStage"},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"TYPEDESTAGE", "TNetTypeDeStageVRTAvantBrivel"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"OFFREDESTAGE", "TNetOffreDeStageVRTAvant12_0_0"},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"SESSIONDESTAGE", "TNetSessionDeStageVRTAvantBrivel"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"STAGE", "TNetStageVRTAvant12_0_0"},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"STAGE", "TNetStageVRTAvantBrivel"},
        {PVQ_BRIVEL, {21, 0, 0, 0}, u"STAGE", "TNetStageBrvAvant22_0_0"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"SUIVISTAGE", "TNetSuiviStageVRTAvant12_0_0"},
        {PVQ_BRIVEL, {21, 0, 0, 0}, u"SUIVISTAGE", "TNetSuiviStageBrvAvant22_0_0"},
        {PVQ_BRIVEL, {21, 0, 0, 0}, u"SESSIONDESTAGEHISTORIQUE", "-"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONSTAGEMAITREDESTAGE", "TNetRelationStageMaitreDeStageVRTAvant12_0_0"},
        {PVQ_TLX, {20, 0, 0, 0}, u"RELATIONSTAGEMAITREDESTAGE", "TNetRelationStageMaitreDeStageVRTAvant21_0_0"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, u"RELATIONSTAGEPROFESSEUR", "TNetRelationStageProfesseurVRTAvant21_0_0"},
        {PVQ_VARENTA, {10, 0, 0, 0}, u"RELATIONSTAGEPROFESSEUR", "-"},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONSESSIONDESTAGERESSOURCE",
         "TNetRelationSessionDeStageRessourceVRTAvantBrivel"},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONENTREPRISEMETIER", "-"},
        {PVQ_TLX, {22, 0, 0, 0}, u"RELATIONENTREPRISEMETIER", "TNetRelationEntrepriseMetier"},
        {PVQ_VARENTA, {9, 0, 0, 0}, u"RELATIONPERIODENOTATIONELEVE", "-"},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONPERIODENOTATIONELEVE", "TNetRelationPeriodeEleveVRTAvantBrivel"},
        {PVQ_TLX, {20, 0, 0, 0}, u"RELATIONPERIODENOTATIONELEVE", "TNetRelationPeriodeNotationEleve"},
        {PVQ_BRIVEL, {21, 0, 0, 0}, u"RELATIONOBSERVATIONPROFESSEUR", "-"},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONOBSERVATIONPROFESSEUR", "TNetRelationObservationProfesseur"},
        {PVQ_TLX, {21, 0, 0, 0}, u"RELATIONSTAGEPERIODENOTATION", "-"},
        {PVQ_TLX, {22, 0, 0, 0}, u"RELATIONSTAGEPERIODENOTATION", "TNetRelationStagePeriodeNotation"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Table) + " " + ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe);
    }
}

// A new base holds the three kinds (the default one "En entreprise") and the five sectors; a base
// only looking makes none; sectors come back only into an empty table; older labels give origins.
TEST(NetTablesStages, PredefinedKindsAndSectors) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai a;
    a.Creer(dossier.Nom("predefinis.tlx"));
    TBaseXiBrvEssai& A = *a.BaseXi;
    EXPECT_EQ(A.XiTypeDeStage()->NombreArticles(), 3u);
    const uint32_t defaut = A.XiTypeDeStage()->NumeroTypeDeStageParDefaut();
    ASSERT_NE(defaut, 0u);
    EXPECT_EQ(A.XiTypeDeStage()->GetArticleExistant(defaut)->Contenu().Libelle, u"En entreprise");
    EXPECT_EQ(A.XiSecteurDActivite()->NombreArticles(), 5u);

    // Only looking still sets the default kind again from the kinds found.
    A.XiTypeDeStage()->SetNumeroTypeDeStageParDefaut(0);
    A.CreerArticlesInitiaux(ClassOf<TXiTypeDeStage>(), true);
    EXPECT_EQ(A.XiTypeDeStage()->NumeroTypeDeStageParDefaut(), defaut);
    EXPECT_EQ(A.XiTypeDeStage()->NombreArticles(), 3u);

    A.XiTypeDeStage()->Vider();
    A.CreerArticlesInitiaux(ClassOf<TXiTypeDeStage>(), true);
    EXPECT_EQ(A.XiTypeDeStage()->NombreArticles(), 0u);
    EXPECT_EQ(A.XiTypeDeStage()->NumeroTypeDeStageParDefaut(), 0u);

    TXiSecteurDActivite& secteurs = *A.XiSecteurDActivite();
    secteurs.Vider();
    A.CreerArticlesInitiaux(ClassOf<TXiSecteurDActivite>(), true);
    EXPECT_EQ(secteurs.NombreArticles(), 0u);
    A.CreerArticlesInitiaux(ClassOf<TXiSecteurDActivite>(), false);
    EXPECT_EQ(secteurs.NombreArticles(), 5u);
    secteurs.Vider();
    TypeSecteurDActivite propre;
    secteurs.RemplirArticleDefaut(propre);
    propre.Libelle = u"Mine";
    secteurs.CreerArticle(propre);
    A.CreerArticlesInitiaux(ClassOf<TXiSecteurDActivite>(), false);
    EXPECT_EQ(secteurs.NombreArticles(), 1u);

    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {15, 0, 0, 0});
    auto secteur = [](uint32_t AIdent, const char* ALibelle) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 30, ALibelle);
        return TBytes(o);
    };
    auto genre = [](uint32_t AIdent, const char* ALibelle) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 255, ALibelle);
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"SECTEURDACTIVITE",
                                Section({secteur(1, " ens. AGRICOLE "), secteur(2, "Autre")}, true))
                        .get()),
              u"nil");
    EXPECT_EQ(LigneStage(*c.BaseXi->XiSecteurDActivite(), 1).OrigineCreation, OCSDA_Expl_EnsAgricole);
    EXPECT_EQ(LigneStage(*c.BaseXi->XiSecteurDActivite(), 2).OrigineCreation, OCSDA_Utilisateur);
    EXPECT_EQ(Arbre(LireSection(c, u"TYPEDESTAGE", Section({genre(4, "ouvrier"), genre(5, "Stage")}, true)).get()),
              u"nil");
    EXPECT_EQ(LigneStage(*c.BaseXi->XiTypeDeStage(), 4).OrigineCreation, OCTDS_Pre_Ouvrier);
    EXPECT_EQ(LigneStage(*c.BaseXi->XiTypeDeStage(), 5).OrigineCreation, OCTDS_Utilisateur);
}

// The marks product's companies: the address kept inside becomes an address row whose town is
// found by its label (none when every part is empty); once the base is read, the responsible
// person becomes a supervisor, or completes the one of that name. A Brivel base of 21 reads the
// same layout as the marks product's 21 but has no converter: its persons are dropped.
TEST(NetTablesStages, OlderCompaniesMakeAddressesAndSupervisors) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    TypeVille gand;
    B.XiVille()->RemplirArticleDefaut(gand);
    gand.Libelle = u"Gand";
    const uint32_t ville = B.XiVille()->CreerArticle(gand);
    const uint32_t existante = Entreprise(B, u"Existante");
    TypeCoordonnees adresse;
    B.XiCoordonnees()->RemplirArticleDefaut(adresse);
    adresse.TelephonePortable.Numero = u"0470";
    const uint32_t adresseMaitre = B.XiCoordonnees()->CreerArticle(adresse);
    const uint32_t connu = MaitreDeStage(B, existante, u"Wouters", u"Jan");
    {
        TypeMaitreDeStage m = LigneStage(*B.XiMaitreDeStage(), B.XiMaitreDeStage()->IdentDeNumero(connu));
        m.NumeroCoordonnees = adresseMaitre;
        m.EstMaitreDeStage = false;
        B.XiMaitreDeStage()->ModifierArticle(connu, m);
    }

    TypeNetEntrepriseVRTAvantBrivel avecAdresse{};
    avecAdresse.Ident = 50;
    avecAdresse.Raisonsociale = u"Nouvelle";
    avecAdresse.Adresse1 = u"2 quai";
    avecAdresse.Ville = u" gand ";
    avecAdresse.NumeroFax = u"09 111";
    avecAdresse.PrenomResponsable = u"Marie";
    avecAdresse.EmailResponsable = u" marie@acme.be ";
    TypeNetEntrepriseVRTAvantBrivel memeNom{};
    memeNom.Ident = B.XiEntreprise()->IdentDeNumero(existante);
    memeNom.Raisonsociale = u"Existante";
    memeNom.NomResponsable = u"Wouters ";
    memeNom.PrenomResponsable = u"Jan";
    memeNom.EmailResponsable = u"jan@x.be";
    memeNom.TelephoneFixeResponsable = u"02 222";
    TypeNetEntrepriseVRTAvantBrivel vide{};
    vide.Ident = 52;
    vide.Raisonsociale = u"Vide";
    EXPECT_EQ(Arbre(LireSection(c, u"ENTREPRISE",
                                Section({OctetsEnregistrement(avecAdresse), OctetsEnregistrement(vide)}, true))
                        .get()),
              u"nil");
    const TypeEntreprise nouvelle = LigneStage(*B.XiEntreprise(), 50);
    EXPECT_TRUE(nouvelle.EstExtrait);
    ASSERT_NE(nouvelle.NumeroCoordonnees, 0u);
    const TypeCoordonnees c1 = B.XiCoordonnees()->GetArticleExistant(nouvelle.NumeroCoordonnees)->Contenu();
    EXPECT_EQ(c1.Adresse1, u"2 quai");
    EXPECT_EQ(c1.NumeroVille, ville);
    EXPECT_EQ(c1.AutreTelephone, u"09 111");
    EXPECT_FALSE(c1.EmailAutorise);
    EXPECT_EQ(LigneStage(*B.XiEntreprise(), 52).NumeroCoordonnees, 0u);

    auto* convertisseur = dynamic_cast<TConvertisseurEntrepriseVrtAvant22_0_0*>(
        c.Net->DictionnaireConvertisseurs()->Get(TConvertisseurEntrepriseVrtAvant22_0_0::Nom));
    ASSERT_NE(convertisseur, nullptr);
    EXPECT_EQ(convertisseur->Responsables().size(), 2u); // the empty one is skipped after the read
    TypeInfosResponsableEntreprise infos;
    infos.Nom = memeNom.NomResponsable;
    infos.Prenom = memeNom.PrenomResponsable;
    infos.EmailResponsable = memeNom.EmailResponsable;
    infos.TelephoneFixeResponsable = memeNom.TelephoneFixeResponsable;
    convertisseur->MemoriserResponsable(memeNom.Ident, infos);
    convertisseur->MemoriserResponsable(777, infos); // no such company
    const uint32_t avant = B.XiMaitreDeStage()->NombreArticles();
    ComPtr<IResultat> resultat;
    convertisseur->TraiterPostLecture(resultat);
    EXPECT_EQ(Arbre(resultat.get()), u"nil");
    EXPECT_EQ(B.XiMaitreDeStage()->NombreArticles(), avant + 1);

    const TypeMaitreDeStage jan = B.XiMaitreDeStage()->GetArticleExistant(connu)->Contenu();
    EXPECT_TRUE(jan.EstMaitreDeStage);
    EXPECT_TRUE(jan.EstResponsableEntreprise);
    const TypeCoordonnees cj = B.XiCoordonnees()->GetArticleExistant(adresseMaitre)->Contenu();
    EXPECT_EQ(cj.Email, u"jan@x.be");
    EXPECT_EQ(cj.TelephoneFixe, u"02 222");
    EXPECT_EQ(cj.TelephonePortable.Numero, u"0470");

    const uint32_t marie =
        B.XiMaitreDeStage()->TrouverMaitreDeStage(B.XiEntreprise()->NumeroDeIdent(50), u"<Non désigné>", u"Marie", false);
    ASSERT_NE(marie, 0u);
    const TypeMaitreDeStage m = B.XiMaitreDeStage()->GetArticleExistant(marie)->Contenu();
    EXPECT_TRUE(m.EstMaitreDeStage);
    EXPECT_TRUE(m.EstResponsableEntreprise);
    EXPECT_FALSE(m.DestinataireBulletin);
    EXPECT_NE(m.NumeroAuthentifiant, 0u);
    EXPECT_NE(m.NumeroAuthentifiantENT, 0u);
    const TypeCoordonnees cm = B.XiCoordonnees()->GetArticleExistant(m.NumeroCoordonnees)->Contenu();
    EXPECT_EQ(cm.Email, u"marie@acme.be");
    EXPECT_TRUE(cm.EmailAutorise);
    EXPECT_FALSE(cm.SMSAutorise);

    // Before 12: short strings, every company extracted, no address when all is empty.
    TCoupleBrvEssai d;
    VersionEssai(d, PVQ_VARENTA, {10, 0, 0, 0});
    Octets ancienne;
    ancienne.U32(60);
    ChaineCourte(ancienne, 50, "Ancienne");
    for (int i = 0; i < 4; ++i) ChaineCourte(ancienne, 32, "");
    ChaineCourte(ancienne, 10, "");
    ChaineCourte(ancienne, 32, "");
    ancienne.U32(0);
    ChaineCourte(ancienne, 20, "");
    ChaineCourte(ancienne, 20, "");
    ancienne.U32(0).U32(0);
    ChaineCourte(ancienne, 25, "Peeters");
    ChaineCourte(ancienne, 25, "");
    ancienne.U32(0);
    ChaineCourte(ancienne, 20, "");
    ChaineCourte(ancienne, 20, "");
    EXPECT_EQ(Arbre(LireSection(d, u"ENTREPRISE", Section({ancienne}, true)).get()), u"nil");
    const TypeEntreprise lue = LigneStage(*d.BaseXi->XiEntreprise(), 60);
    EXPECT_EQ(lue.RaisonSociale, u"Ancienne");
    EXPECT_EQ(lue.NumeroCoordonnees, 0u);
    EXPECT_TRUE(lue.EstExtrait);

    TCoupleBrvEssai brivel;
    VersionEssai(brivel, PVQ_BRIVEL, {21, 0, 0, 0});
    TypeNetEntrepriseVRTAvant22_0_0 e21{};
    e21.Ident = 70;
    e21.Raisonsociale = u"Brivel";
    e21.NomResponsable = u"Perdu";
    EXPECT_EQ(Arbre(LireSection(brivel, u"ENTREPRISE", Section({OctetsEnregistrement(e21)}, true)).get()), u"nil");
    EXPECT_EQ(LigneStage(*brivel.BaseXi->XiEntreprise(), 70).RaisonSociale, u"Brivel");
    TDictionnaireConvertisseurs* dictionnaire = brivel.Net->DictionnaireConvertisseurs();
    EXPECT_TRUE(!dictionnaire || !dictionnaire->Get(TConvertisseurEntrepriseVrtAvant22_0_0::Nom));
}

// The marks product's supervisors: an address row only when a phone, e-mail or fax is there; the
// own login from the older enciphered forms, none when login and password are empty or when
// another supervisor holds that login; a web-space login always; before 12 a blank civility is
// not taken.
TEST(NetTablesStages, OlderSupervisorsMakeAddressAndLoginRows) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t ent = Entreprise(B, u"Acme");
    const uint32_t iEnt = B.XiEntreprise()->IdentDeNumero(ent);
    TypeNetMaitreDeStageVRTAvantBrivel sansRien{};
    sansRien.Ident = 1;
    sansRien.Nom = u"Leroy";
    sansRien.Prenoms = u"Paul";
    sansRien.IdentEntreprise = iEnt;
    sansRien.DestinataireCourrier = true;
    sansRien.DestinataireBulletin = true;
    VideAncien(sansRien.Login);
    VideAncien(sansRien.MotDePasse);
    VideAncien(sansRien.LoginCAS);
    TypeNetMaitreDeStageVRTAvantBrivel avecFax = sansRien;
    avecFax.Ident = 2;
    avecFax.Prenoms = u"Anne";
    avecFax.NumeroFax = u"09 000";
    for (size_t i = 0; i < 17; ++i) avecFax.Login[i] = uint32_t(0x01010101u * (i + 1));
    for (size_t i = 0; i < 7; ++i) avecFax.MotDePasse[i] = uint32_t(0x02020202u * (i + 3));
    TypeNetMaitreDeStageVRTAvantBrivel memeLogin = avecFax; // Anne's login: this one goes without
    memeLogin.Ident = 4;
    memeLogin.Prenoms = u"Luc";
    EXPECT_EQ(Arbre(LireSection(c, u"MAITREDESTAGE",
                                Section({OctetsEnregistrement(sansRien), OctetsEnregistrement(avecFax),
                                         OctetsEnregistrement(memeLogin)},
                                        true))
                        .get()),
              u"nil");
    const TypeMaitreDeStage luc = LigneStage(*B.XiMaitreDeStage(), 4);
    EXPECT_EQ(luc.NumeroAuthentifiant, 0u);
    EXPECT_NE(luc.NumeroAuthentifiantENT, 0u);
    const TypeMaitreDeStage paul = LigneStage(*B.XiMaitreDeStage(), 1);
    EXPECT_EQ(paul.NumeroEntreprise, ent);
    EXPECT_EQ(paul.NumeroCoordonnees, 0u);
    EXPECT_EQ(paul.NumeroAuthentifiant, 0u);
    EXPECT_EQ(paul.NumeroAuthentifiantCAS, 0u);
    EXPECT_NE(paul.NumeroAuthentifiantENT, 0u);
    EXPECT_FALSE(paul.DestinataireLettre);
    EXPECT_TRUE(paul.DestinataireBulletin);
    EXPECT_TRUE(paul.EstMaitreDeStage);
    EXPECT_FALSE(paul.EstResponsableEntreprise);
    EXPECT_TRUE(paul.EstExtrait);
    const TypeAuthentifiant ent1 = B.XiAuthentifiant()->GetArticleExistant(paul.NumeroAuthentifiantENT)->Contenu();
    EXPECT_EQ(ent1.GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(ent1.GenreConnexion, GConnex_MaitresStages);
    const TypeMaitreDeStage anne = LigneStage(*B.XiMaitreDeStage(), 2);
    ASSERT_NE(anne.NumeroCoordonnees, 0u);
    EXPECT_EQ(B.XiCoordonnees()->GetArticleExistant(anne.NumeroCoordonnees)->Contenu().AutreTelephone, u"09 000");
    ASSERT_NE(anne.NumeroAuthentifiant, 0u);
    const TypeAuthentifiant login = B.XiAuthentifiant()->GetArticleExistant(anne.NumeroAuthentifiant)->Contenu();
    EXPECT_EQ(login.GenreAuthentifiant, GAut_Brivel);
    EXPECT_EQ(login.Login.EnChaine(), TypeLoginChiffre(avecFax.Login).EnChaine());
    EXPECT_EQ(login.Login.FModeComparaison, 3u);
    EXPECT_EQ(login.MotDePasse.EnChaine(), TypeMotDePasseChiffre(avecFax.MotDePasse).EnChaine());

    TCoupleBrvEssai d;
    VersionEssai(d, PVQ_VARENTA, {11, 0, 0, 0});
    TBaseXiBrvEssai& D = *d.BaseXi;
    const uint32_t entD = Entreprise(D, u"Acme");
    TypeCivilite blanche{0, OCC_Utilisateur, u"  "};
    const uint32_t civilite = D.XiCivilite()->CreerArticle(blanche);
    TypeNetMaitreDeStageVRTAvant12_0_0 ancien{};
    ancien.Ident = 3;
    ancien.Nom = u"Dubois";
    ancien.IdentCivilite = D.XiCivilite()->IdentDeNumero(civilite);
    ancien.IdentEntreprise = D.XiEntreprise()->IdentDeNumero(entD);
    ancien.EMail = u"d@x.be";
    EXPECT_EQ(Arbre(LireSection(d, u"MAITREDESTAGE", Section({OctetsEnregistrement(ancien)}, true)).get()), u"nil");
    const TypeMaitreDeStage dubois = LigneStage(*D.XiMaitreDeStage(), 3);
    EXPECT_EQ(dubois.NumeroCivilite, 0u);
    EXPECT_TRUE(dubois.DestinataireLettre);
    ASSERT_NE(dubois.NumeroCoordonnees, 0u);
    const TypeCoordonnees cd = D.XiCoordonnees()->GetArticleExistant(dubois.NumeroCoordonnees)->Contenu();
    EXPECT_EQ(cd.Email, u"d@x.be");
    EXPECT_TRUE(cd.SMSAutorise);
}

// The marks product's internships of 19 hand their dates to the converter, which makes one date
// row per internship still there; Brivel's of 21 keep an interruption date only when interrupted;
// before 12 an internship of a pupil gone to the past pupils is dropped, one of an unknown pupil
// kept without error.
TEST(NetTablesStages, OlderInternshipsMoveTheirDatesAndStates) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const uint32_t ent = B.XiEntreprise()->IdentDeNumero(Entreprise(B, u"Acme"));
    const uint32_t sujet = B.XiSujetDeStage()->IdentDeNumero(stages_essai::Creer(*B.XiSujetDeStage(), TypeSujetDeStage{0, u"S"}));
    const uint32_t eleve = B.XiEleve()->IdentDeNumero(conseils_essai::Eleve(B, u"Peeters"));
    const uint32_t genre = B.XiTypeDeStage()->IdentDeNumero(B.XiTypeDeStage()->NumeroTypeDeStageParDefaut());
    TypeNetSessionDeStageVRTAvantBrivel session{};
    session.Ident = 5;
    session.DateDebut = TDateTime(45000.0);
    session.DateFin = TDateTime(45020.0);
    session.IdentTypeDeStage = genre;
    EXPECT_EQ(Arbre(LireSection(c, u"SESSIONDESTAGE", Section({OctetsEnregistrement(session)}, true)).get()), u"nil");
    auto stage19 = [&](uint32_t AIdent, uint32_t AEtat) {
        TypeNetStageVRTAvantBrivel s{};
        s.Ident = AIdent;
        s.IdentEleve = eleve;
        s.IdentEntreprise = ent;
        s.IdentSujetDeStage = sujet;
        s.DateDebut = TDateTime(45001.0 + AIdent);
        s.DateFin = TDateTime(45002.0 + AIdent);
        s.Etat = AEtat;
        s.DateInterruption = TDateTime(45003.0);
        return OctetsEnregistrement(s);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"STAGE", Section({stage19(7, ST_Interrompu), stage19(8, ST_Termine)}, true)).get()),
              u"nil");
    EXPECT_EQ(double(LigneStage(*B.XiStage(), 7).DateInterruption), 45003.0);
    EXPECT_EQ(double(LigneStage(*B.XiStage(), 8).DateInterruption), 0.0);
    B.XiStage()->Supprimer(B.XiStage()->NumeroDeIdent(8));
    ComPtr<IResultat> resultat;
    c.Net->DictionnaireConvertisseurs()->TraiterPostLecture(resultat);
    ASSERT_EQ(B.XiDatesStage()->NombreArticles(), 1u);
    const TypeDatesStage dates = B.XiDatesStage()->GetArticleExistant(*B.XiDatesStage()->begin())->Contenu();
    EXPECT_EQ(dates.NumeroStage, B.XiStage()->NumeroDeIdent(7));
    EXPECT_EQ(double(dates.DateDebut), 45008.0);
    ASSERT_EQ(B.XiDatesSession()->NombreArticles(), 1u);
    const TypeDatesSession ds = B.XiDatesSession()->GetArticleExistant(*B.XiDatesSession()->begin())->Contenu();
    EXPECT_EQ(ds.NumeroSession, B.XiSessionDeStage()->NumeroDeIdent(5));
    EXPECT_EQ(double(ds.DateFin), 45020.0);

    // Brivel 21: the same state rule, the follow-ups' free letters become a comment.
    TCoupleBrvEssai d;
    VersionEssai(d, PVQ_BRIVEL, {21, 0, 0, 0});
    TBaseXiBrvEssai& D = *d.BaseXi;
    D.CreerArticlesInitiaux(nullptr, false);
    const uint32_t entD = D.XiEntreprise()->IdentDeNumero(Entreprise(D, u"Acme"));
    const uint32_t sujetD = D.XiSujetDeStage()->IdentDeNumero(stages_essai::Creer(*D.XiSujetDeStage(), TypeSujetDeStage{0, u"S"}));
    const uint32_t eleveD = D.XiEleve()->IdentDeNumero(conseils_essai::Eleve(D, u"Peeters"));
    TypeNetStageBrvAvant22_0_0 termine{9, eleveD, 0, 0, entD, sujetD, u"Sujet", ST_Termine, true, TDateTime(45003.0)};
    EXPECT_EQ(Arbre(LireSection(d, u"STAGE", Section({OctetsEnregistrement(termine)}, true)).get()), u"nil");
    EXPECT_EQ(double(LigneStage(*D.XiStage(), 9).DateInterruption), 0.0);
    TypeObjetDossier objet;
    D.XiObjetDossier()->RemplirArticleDefaut(objet);
    objet.Libelle = u"Visite";
    const uint32_t iObjet = D.XiObjetDossier()->IdentDeNumero(D.XiObjetDossier()->CreerArticle(objet));
    TypeNetSuiviStageBrvAvant22_0_0 libre{1, 9, iObjet, TDateTime(45004.0), 0, u"Texte", 0xFFFFFFFF, 0, 0};
    EXPECT_EQ(Arbre(LireSection(d, u"SUIVISTAGE", Section({OctetsEnregistrement(libre)}, true)).get()), u"nil");
    const TypeSuiviStage suivi = LigneStage(*D.XiSuiviStage(), 1);
    EXPECT_EQ(suivi.NumeroLettreType, 0u);
    EXPECT_EQ(suivi.Commentaire, u"Courrier libre envoyé au(x) maître(s) de stage");

    // Before 12: a pupil of the past years drops the internship, an unknown one keeps it.
    TCoupleBrvEssai e;
    VersionEssai(e, PVQ_VARENTA, {11, 0, 0, 0});
    TBaseXiBrvEssai& E = *e.BaseXi;
    const uint32_t entE = E.XiEntreprise()->IdentDeNumero(Entreprise(E, u"Acme"));
    const uint32_t sujetE = E.XiSujetDeStage()->IdentDeNumero(stages_essai::Creer(*E.XiSujetDeStage(), TypeSujetDeStage{0, u"S"}));
    auto* separateur = dynamic_cast<TConvertisseurEleveHistorique*>(
        e.Net->DictionnaireConvertisseurs()->Get(convertisseurs_historique::SSeparationEleve));
    ASSERT_NE(separateur, nullptr);
    separateur->AjouterTranslationAvecIndicateur(800, 1, true);
    auto stage11 = [&](uint32_t AIdent, uint32_t AEleve) {
        TypeNetStageVRTAvant12_0_0 s{};
        s.Ident = AIdent;
        s.IdentEleve = AEleve;
        s.IdentEntreprise = entE;
        s.IdentSujetDeStage = sujetE;
        s.Etat = ST_EnCours;
        return OctetsEnregistrement(s);
    };
    EXPECT_EQ(Arbre(LireSection(e, u"STAGE", Section({stage11(1, 800), stage11(2, 999)}, true)).get()), u"nil");
    EXPECT_EQ(E.XiStage()->NumeroDeIdent(1), 0u);
    EXPECT_EQ(LigneStage(*E.XiStage(), 2).NumeroEleve, 0u);
}

// A follow-up names a staff member or a teacher: another kind, or a teacher unknown, is read
// without person and reported. A session links classes and groups only.
TEST(NetTablesStages, PersonsAndResourcesOfKindsWithoutTableAreReported) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    TypeObjetDossier objet;
    B.XiObjetDossier()->RemplirArticleDefaut(objet);
    objet.Libelle = u"Visite";
    const uint32_t iObjet = B.XiObjetDossier()->IdentDeNumero(B.XiObjetDossier()->CreerArticle(objet));
    TypeStage stage;
    B.XiStage()->RemplirArticleDefaut(stage);
    stage.NumeroEntreprise = Entreprise(B, u"Acme");
    stage.NumeroEleve = conseils_essai::Eleve(B, u"Peeters");
    stage.NumeroSujetDeStage = stages_essai::Creer(*B.XiSujetDeStage(), TypeSujetDeStage{0, u"S"});
    const uint32_t iStage = B.XiStage()->IdentDeNumero(B.XiStage()->CreerArticle(stage));
    struct Cas {
        TypeGenreIndividu Genre;
        uint32_t Individu;
        bool Erreur;
    };
    const Cas cas[] = {{tGI_Administratif, 0, false}, {tGI_Professeur, 4242, true}, {tGI_Inspecteur, 1, true},
                       {tGI_PersonnelHistorique, 1, true}};
    uint32_t ident = 0;
    for (const Cas& k : cas) {
        SCOPED_TRACE(int(k.Genre));
        TypeNetSuiviStage s{++ident, iStage, iObjet, TDateTime(45000.0), 0, u"", 0, 0, 0, k.Genre, k.Individu};
        const String arbre = Arbre(LireSection(c, u"SUIVISTAGE", Section({OctetsEnregistrement(s)}, true)).get());
        EXPECT_EQ(arbre != u"nil", k.Erreur) << ToUtf8(arbre);
        const TypeSuiviStage lu = LigneStage(*B.XiSuiviStage(), ident);
        EXPECT_EQ(lu.NumeroIndividu, 0u);
        EXPECT_EQ(lu.GenreIndividu, k.Genre);
    }
    // An observation's author: a teacher, or none for the administration; staff name nothing.
    TypeObservation observation;
    B.XiObservation()->RemplirArticleDefaut(observation);
    observation.Libelle = u"Retard";
    const uint32_t iObservation = B.XiObservation()->IdentDeNumero(B.XiObservation()->CreerArticle(observation));
    const TypeNetRelationObservationProfesseur auteur{++ident, iObservation, tGI_Personnel, 1};
    EXPECT_NE(Arbre(LireSection(c, u"RELATIONOBSERVATIONPROFESSEUR", Section({OctetsEnregistrement(auteur)}, true)).get())
                  .find(u"Individu inexistant"),
              String::npos);
    const TypeRelationObservationProfesseur auteurLu = LigneStage(*B.XiRelationObservationProfesseur(), ident);
    EXPECT_EQ(auteurLu.NumeroIndividu, 0u);
    auto* netAuteur = CoucheDe<TNetRelationObservationProfesseur>(
        c.Net->GetNetTableParNom(u"RELATIONOBSERVATIONPROFESSEUR"));
    ASSERT_NE(netAuteur, nullptr);
    TypeNetRelationObservationProfesseur ecrit{};
    ComPtr<IResultat> ecriture;
    netAuteur->ArticleVersStocke({0, B.XiObservation()->NumeroDeIdent(iObservation), tGI_Personnel, 1}, ecrit, 1, 0,
                                 ecriture);
    EXPECT_NE(Arbre(ecriture.get()).find(u"Individu inexistant"), String::npos);
    EXPECT_EQ(ecrit.IdentIndividu, 0u);

    const uint32_t session =
        B.XiSessionDeStage()->IdentDeNumero(stages_essai::Creer(*B.XiSessionDeStage(), TypeSessionDeStage{0, u"Juin", B.XiTypeDeStage()->NumeroTypeDeStageParDefaut()}));
    const uint32_t classe = B.XiClasse()->IdentDeNumero(stages_essai::ClasseStage(B, u"3A"));
    for (const TypeGenreRessource genre : {Classe, Professeur, PartieDivision, Salle}) {
        SCOPED_TRACE(int(genre));
        TypeNetRelationSessionDeStageRessource lien{++ident, session, genre, classe};
        const String arbre =
            Arbre(LireSection(c, u"RELATIONSESSIONDESTAGERESSOURCE", Section({OctetsEnregistrement(lien)}, true)).get());
        const TypeRelationSessionDeStageRessource lu = LigneStage(*B.XiRelationSessionDeStageRessource(), ident);
        if (genre == Classe) {
            EXPECT_EQ(arbre, u"nil");
            EXPECT_EQ(lu.NumeroRessource, B.XiClasse()->NumeroDeIdent(classe));
        } else {
            EXPECT_NE(arbre.find(u"Ressource inexistante"), String::npos) << ToUtf8(arbre);
            EXPECT_EQ(lu.NumeroRessource, 0u);
        }
    }
}

// Records cut short, more records announced than the bytes hold, a negative count: the read
// fails without reserving what the count announces.
TEST(NetTablesStages, BrokenSectionsFailTheRead) {
    const struct {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Article;
    } cas[] = {
        {"company", PVQ_BRIVEL, {22, 0, 0, 0}, u"ENTREPRISE", OctetsEnregistrement(TypeNetEntreprise{})},
        {"company before 20", PVQ_VARENTA, {19, 0, 0, 0}, u"ENTREPRISE",
         OctetsEnregistrement(TypeNetEntrepriseVRTAvantBrivel{})},
        {"company before 12", PVQ_VARENTA, {10, 0, 0, 0}, u"ENTREPRISE",
         OctetsEnregistrement(TypeNetEntrepriseVRTAvant12_0_0{})},
        {"sector", PVQ_BRIVEL, {22, 0, 0, 0}, u"SECTEURDACTIVITE", Octets().U32(1).U8(0).Chaine("S").U32(1)},
        {"supervisor", PVQ_BRIVEL, {22, 0, 0, 0}, u"MAITREDESTAGE", OctetsEnregistrement(TypeNetMaitreDeStage{})},
        {"supervisor before 20", PVQ_VARENTA, {19, 0, 0, 0}, u"MAITREDESTAGE",
         OctetsEnregistrement(TypeNetMaitreDeStageVRTAvantBrivel{})},
        {"supervisor before 12", PVQ_VARENTA, {11, 0, 0, 0}, u"MAITREDESTAGE",
         OctetsEnregistrement(TypeNetMaitreDeStageVRTAvant12_0_0{})},
        {"internship", PVQ_BRIVEL, {22, 0, 0, 0}, u"STAGE", OctetsEnregistrement(TypeNetStage{})},
        {"internship before 12", PVQ_VARENTA, {11, 0, 0, 0}, u"STAGE",
         OctetsEnregistrement(TypeNetStageVRTAvant12_0_0{})},
        {"follow-up before 12", PVQ_VARENTA, {11, 0, 0, 0}, u"SUIVISTAGE",
         OctetsEnregistrement(TypeNetSuiviStageVRTAvant12_0_0{})},
        {"session link", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONSESSIONDESTAGERESSOURCE",
         Octets().U32(1).U32(1).U8(2).U32(1)},
        {"tutor link", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONSTAGEMAITREDESTAGE",
         Octets().U32(1).U32(1).U32(1).Chaine("A").I32(0)},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        auto lire = [&](const TBytes& AContenu) {
            TCoupleBrvEssai c;
            VersionEssai(c, k.Produit, k.Version);
            return LireSection(c, k.Table, AContenu);
        };
        EXPECT_THROW(lire(Section({TBytes(k.Article.begin(), k.Article.end() - 1)}, true)), EExceptionNet);
        EXPECT_THROW(lire(Section({k.Article}, true, 0x7FFFFFFF)), EExceptionNet);
        EXPECT_THROW(lire(stockes_essai::SectionCompteEssai(-1, {k.Article})), EExceptionNet);
    }
}

} // namespace

namespace {

// The older bases of the fuzz seeds: each section read by the layout its product and version
// choose, the rows it names missing at most.
TEST(NetTablesStages, TheOlderBasesOfTheSeedsRead) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesStagesAnciennes()) {
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections) {
            SCOPED_TRACE(base.Nom + " " + section.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(FromUtf8(section.Nom));
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), section.Classe);
            EXPECT_NO_THROW(LireSection(c, FromUtf8(section.Nom), section.Contenu));
            EXPECT_GT(net->Table()->NombreArticles(), 0u);
        }
    }
}

} // namespace
