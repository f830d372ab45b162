// The exported structure tables of one small school base, the base in service so that the
// engine gives the head counts: classes with their constraints, a partition and its part, a
// group of two classes, a room; read back by two dBase readers, the XML form by xmllint.

#include "exchange/exports/TablesStructuresVarenta.h"

#include "engine/occupation/WinEffectif.h"
#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace essai_tables_export;
using namespace essai_tables_varenta;

namespace essai_tables_structures_varenta {

class TTablesStructuresVarentaEssai : public TBaseTablesVarentaEssai {
protected:
    void SetUp() override {
        TBaseTablesVarentaEssai::SetUp();
        EnService.emplace(Couple.BaseXi.get(), 3);
        // The counts a group sums are computed once per run, as the export's driver has them.
        CalculerEffectifs(false);
    }
    void TearDown() override {
        LibererTableEffectifs();
        EnService.reset();
    }

    void Remplir(TBaseXiBrvEssai& b) override {
        // The principal establishment, its number and address.
        TXiEtablissementBase& bases = *b.XiEtablissementBase();
        Principal = bases.NumeroEtablissementPrincipal();
        TypeEtablissementBase principal = bases.GetArticleExistant(Principal)->Contenu();
        principal.NumeroHebergement = u"H-0042";
        bases.ModifierArticle(Principal, principal);
        TypeEtablissement fiche = b.XiEtablissement()->GetArticleExistant(principal.NumeroEtablissement)->Contenu();
        fiche.Nom = u"Lycée Jean Moulin";
        fiche.NumeroRNE = u"0750001A";
        fiche.Academie = u"Paris";
        TypeCoordonnees adresse = Defaut(*b.XiCoordonnees());
        adresse.Adresse1 = u"3 place du Panthéon";
        adresse.CodePostal = u"75005";
        fiche.NumeroCoordonnees = Creer(*b.XiCoordonnees(), adresse, "adresse");
        b.XiEtablissement()->ModifierArticle(principal.NumeroEtablissement, fiche);

        TypeNiveau niveau = Defaut(*b.XiNiveau());
        niveau.Libelle = u"Seconde";
        const uint32_t seconde = Creer(*b.XiNiveau(), niveau, "niveau");
        TypeContraintesClasse k = Defaut(*b.XiContraintesClasse());
        k.MaxHeuresParJour = 6;
        k.MaxHeuresMatin = uint32_t(-1);
        k.JoursEcourtesAuPlusTotGarantis = 2;
        k.JoursConcernesDemiPension = TypeJoursSemaine{1};
        TypeClasse classe = Defaut(*b.XiClasse());
        classe.Nom = u"2A";
        classe.Effectif = 28;
        classe.NumeroNiveau = seconde;
        classe.Infos = u"Section européenne";
        classe.Couleur = 0x102030;
        classe.NumeroContraintes = Creer(*b.XiContraintesClasse(), k, "contraintes2A");
        const uint32_t a = Creer(*b.XiClasse(), classe, "2A");
        classe = Defaut(*b.XiClasse());
        classe.Nom = u"2B";
        classe.Effectif = 30;
        classe.NumeroContraintes = Creer(*b.XiContraintesClasse(), Defaut(*b.XiContraintesClasse()), "contraintes2B");
        const uint32_t bb = Creer(*b.XiClasse(), classe, "2B");

        const uint32_t langues =
            Creer(*b.XiPartition(), TypePartition{0, u"Langues", a, 0x0000AA, GAPAucun, false}, "langues");
        TypePartieDeClasse partie = Defaut(*b.XiPartieDeClasse());
        partie.Nom = u"Allemand";
        partie.Effectif = 12;
        partie.HorsEnseignement = true;
        partie.NumeroClasse = a;
        partie.NumeroPartition = langues;
        Creer(*b.XiPartieDeClasse(), partie, "allemand");

        TypeGroupe groupe = Defaut(*b.XiGroupe());
        groupe.NomTlx = u"G1";
        groupe.NomVarenta = u"G1";
        groupe.NumeroNiveau = seconde;
        const uint32_t g = Creer(*b.XiGroupe(), groupe, "groupe");
        Creer(*b.XiRelationGroupeComposante(), TypeRelationGroupeComposante{0, g, a, Classe}, "compo2A");
        Creer(*b.XiRelationGroupeComposante(), TypeRelationGroupeComposante{0, g, bb, Classe}, "compo2B");

        const uint32_t site = Creer(*b.XiSite(), TypeSite{0, OCS_Utilisateur, u"Annexe", 0x10}, "site");
        TypeSalle salle = Defaut(*b.XiSalle());
        salle.Nom = u"Labo";
        salle.Capacite = 24;
        salle.NumeroSite = site;
        salle.NombreDOccurences = 2;
        salle.Infos = u"Paillasses";
        Creer(*b.XiSalle(), salle, "labo");

        b.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        b.ParametresConfiguration()->SetGestionParEleves(true);
    }

    std::optional<TBaseEnServiceEssai> EnService;
    uint32_t Principal = 0;
};

} // namespace essai_tables_structures_varenta

using namespace essai_tables_structures_varenta;
using TablesStructuresVarenta = TTablesStructuresVarentaEssai;

TEST_F(TablesStructuresVarenta, EachTableIsReadBackWithItsValuesByTwoReaders) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    const std::string mh = std::to_string(6 * Contexte.Grille.MinutesParPlace);
    // The number of the principal establishment; day 2 a half-board day; an unset morning maximum
    // 0. 2B keeps the defaults of a class and of its constraints.
    const std::string classes = "IDENT=#2A|NOM=2A|EFFECTIF=28|NIVEAUCP=#niveau|PPRINCIP1=0|PPRINCIP2=0|MH=" + mh +
                                "|MHM=0|MHS=0|INFOS=Section européenne|NCAL=0|NRNE=0750001A|COULEUR=1056816|JECAUPLTOT=2|"
                                "NHECPLTOT=2|JECPLTARD=0|NHECPLTARD=2|DEMIP_1=0|DEMIP_2=1|DEMIP_3=0|DEMIP_4=0|"
                                "DEMIP_5=0|DEMIP_6=0|DEMIP_7=0\n"
                                "IDENT=#2B|NOM=2B|EFFECTIF=30|NIVEAUCP=0|PPRINCIP1=0|PPRINCIP2=0|MH=0|MHM=0|MHS=0|"
                                "INFOS=|NCAL=0|NRNE=0750001A|COULEUR=10092543|JECAUPLTOT=0|NHECPLTOT=2|JECPLTARD=0|"
                                "NHECPLTARD=2|DEMIP_1=1|DEMIP_2=1|DEMIP_3=1|DEMIP_4=1|DEMIP_5=1|DEMIP_6=1|DEMIP_7=0\n";
    const TCasTableVarenta cas[] = {
        {u"TLX_CLASSE", ExporterTableClasse, classes.c_str()},
        {u"TLX_PARTITION", ExporterTablePartition, "IDENT=#langues|NOM=Langues|CLASSE=#2A|ACCOMP=F\n"},
        {u"TLX_PARTIE", ExporterTablePartie,
         "IDENT=#allemand|NOM=Allemand|EFFECTIF=12|HENS=1|PARTITION=#langues\n"},
        // No STS name prepared: NOMSTS blank; the count of its two classes.
        {u"TLX_GROUPE", ExporterTableGroupe, "IDENT=#groupe|NOM=G1|NOMSTS=|EFFECTIF=58|NIVEAU=#niveau|ACCOMP=F\n"},
        {u"TLX_RELATIONGROUPECOMPOSANTE", ExporterTableRelationGroupeComposante,
         "IDENT=#compo2A|GROUPE=#groupe|GENRE=Classe|COMPOSANTE=#2A\n"
         "IDENT=#compo2B|GROUPE=#groupe|GENRE=Classe|COMPOSANTE=#2B\n"},
        {u"TLX_SALLE", ExporterTableSalle, "IDENT=#labo|NOM=Labo|CAPACITE=24|SITE=#site|NBOCCUR=2|INFOS=Paillasses\n"},
        {u"TLX_ETAB", ExporterTableEtab,
         "NOM=Lycée Jean Moulin|ADR=3 place du Panthéon|GENRE=0|NUM=0750001A|CP=75005|VILLE=|ACA=Paris|DEP=|SEC=|SCO=|"
         "FAX=|NOHEBERG=H-0042\n"},
    };
    for (const TCasTableVarenta& c : cas) VerifierFin(c.Nom, c.Routine, c.Fin);
}

TEST_F(TablesStructuresVarenta, OneEstablishmentOfSeveralKeepsItsClassesAndWhatHangsOnThem) {
    TDossierEssai dossier("tlx-tables-structures-");
    Contexte.PlusieursEtablissements = true;
    Contexte.EtablissementATraiter = 5; // none of the classes'
    for (const auto& [nom, routine, fin] :
         {TCasTableVarenta{u"TLX_CLASSE", ExporterTableClasse, ""},
          TCasTableVarenta{u"TLX_PARTITION", ExporterTablePartition, ""},
          TCasTableVarenta{u"TLX_PARTIE", ExporterTablePartie, ""},
          TCasTableVarenta{u"TLX_GROUPE", ExporterTableGroupe, ""},
          TCasTableVarenta{u"TLX_RELATIONGROUPECOMPOSANTE", ExporterTableRelationGroupeComposante, ""},
          TCasTableVarenta{u"TLX_ETAB", ExporterTableEtab, ""}}) {
        SCOPED_TRACE(ToUtf8(nom));
        const std::string lignes = LireParLeProjet(dossier.Ecrire(ToUtf8(nom) + ".DBF", Ecrire(nom, routine, 0)));
        EXPECT_EQ(lignes.find(AvecIdents("IDENT=#2A|")), std::string::npos) << lignes;
        EXPECT_EQ(lignes.find(AvecIdents("IDENT=#langues|")), std::string::npos) << lignes;
        EXPECT_EQ(lignes.find(AvecIdents("IDENT=#allemand|")), std::string::npos) << lignes;
        EXPECT_EQ(lignes.find(AvecIdents("IDENT=#groupe|")), std::string::npos) << lignes;
        EXPECT_EQ(lignes.find(AvecIdents("IDENT=#compo2A|")), std::string::npos) << lignes;
        EXPECT_EQ(lignes.find("Jean Moulin"), std::string::npos) << lignes;
    }
    Contexte.EtablissementATraiter = Principal;
    for (const auto& [nom, routine, fin] :
         {TCasTableVarenta{u"TLX_CLASSE", ExporterTableClasse, "IDENT=#2A|"},
          TCasTableVarenta{u"TLX_PARTITION", ExporterTablePartition, "IDENT=#langues|"},
          TCasTableVarenta{u"TLX_PARTIE", ExporterTablePartie, "IDENT=#allemand|"},
          TCasTableVarenta{u"TLX_GROUPE", ExporterTableGroupe, "IDENT=#groupe|"},
          TCasTableVarenta{u"TLX_RELATIONGROUPECOMPOSANTE", ExporterTableRelationGroupeComposante, "IDENT=#compo2A|"},
          TCasTableVarenta{u"TLX_ETAB", ExporterTableEtab, "NOM=Lycée Jean Moulin|"}}) {
        SCOPED_TRACE(ToUtf8(nom));
        const std::string lignes = LireParLeProjet(dossier.Ecrire(ToUtf8(nom) + ".DBF", Ecrire(nom, routine, 0)));
        EXPECT_NE(lignes.find(AvecIdents(fin)), std::string::npos) << lignes;
    }
}

TEST_F(TablesStructuresVarenta, XmlTablesAreWellFormed) {
    int statut = -1;
    Sortie("command -v xmllint >/dev/null", statut);
    if (statut != 0) GTEST_SKIP() << "xmllint is missing: install libxml2-utils (scripts/setup)";
    TDossierEssai dossier("tlx-tables-structures-xml-");
    for (const auto& [nom, routine, fin] :
         {TCasTableVarenta{u"TLX_CLASSE", ExporterTableClasse, ""}, TCasTableVarenta{u"TLX_GROUPE", ExporterTableGroupe, ""},
          TCasTableVarenta{u"TLX_PARTITION", ExporterTablePartition, ""},
          TCasTableVarenta{u"TLX_PARTIE", ExporterTablePartie, ""},
          TCasTableVarenta{u"TLX_RELATIONGROUPECOMPOSANTE", ExporterTableRelationGroupeComposante, ""},
          TCasTableVarenta{u"TLX_SALLE", ExporterTableSalle, ""}, TCasTableVarenta{u"TLX_ETAB", ExporterTableEtab, ""},
          TCasTableVarenta{u"TLX_CONSTANTE", ExporterTableConstante, ""}}) {
        const std::string chemin = dossier.Ecrire(ToUtf8(nom) + ".XML", Ecrire(nom, routine, 1));
        EXPECT_EQ(Sortie("xmllint --noout " + chemin + " 2>&1", statut), "");
        EXPECT_EQ(statut, 0);
    }
    EXPECT_EQ(Sortie("xmllint --xpath 'string(//TLX_CLASSE[NOM=\"2A\"]/INFOS)' " +
                         (dossier.Chemin() / "TLX_CLASSE.XML").string(),
                     statut),
              "Section européenne\n");
}

TEST_F(TablesStructuresVarenta, TheConstantsAreOneRecordOfTheGridTheYearAndTheExport) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    const TParametresGrille& grille = *Couple.BaseXi->ParametresGrille();
    // Five days of the grid's places from 08:00.
    Contexte.Grille = {int32_t(grille.PlacesParJour()), int32_t(grille.PlacesParJour()) * 5,
                       grille.DureePlaceEnMinutes(), 8 * 60};
    Contexte.DateExport = EncodeDate(2025, 1, 15) + 0.5;
    TDossierEssai dossier("tlx-tables-constante-");
    int statut = -1;
    const std::string chemin = dossier.Ecrire("TLX_CONSTANTE.DBF", Ecrire(u"TLX_CONSTANTE", ExporterTableConstante, 0));
    const std::string python =
        Sortie("/usr/bin/python3 " TLX_TEST_DATA "/exports/tests/data/lire_dbf.py " + chemin, statut);
    ASSERT_EQ(statut, 0) << python;
    EXPECT_EQ(LireParLeProjet(chemin), python);
    ASSERT_EQ(std::count(python.begin(), python.end(), '\n'), 1) << python;
    const uint32_t debutPension = grille.DemiPension().FDebutDemiPension;
    for (const std::string& attendu :
         {std::string("|PREMDATE=20240902|DERDATE=20250704|"), std::string("|IMPDATE=20250115|"),
          "|PLACEPARJ=" + std::to_string(grille.PlacesParJour()) + "|",
          "|PLACEPARH=" + std::to_string(grille.PlacesParSequence()) + "|",
          "|DEBMNPENSI=" + std::to_string(480 + int32_t(debutPension) * grille.DureePlaceEnMinutes()) + "|",
          std::string("|GEREELEVE=T\n")})
        EXPECT_NE(python.find(attendu), std::string::npos) << attendu << " in " << python;
}

TEST_F(TablesStructuresVarenta, ExportsLeaveTheBaseFileAsItWas) {
    VerifierBaseInchangee({ExporterTableClasse, ExporterTableGroupe, ExporterTablePartition, ExporterTablePartie,
                           ExporterTableRelationGroupeComposante, ExporterTableSalle, ExporterTableEtab,
                           ExporterTableConstante});
}
