// The exported reference tables of one small school base: each written as dBase and read back
// by the project's reader and an independent one, as XML checked by xmllint; the base file
// untouched by the exports.

#include "exchange/exports/TablesReferencesVarenta.h"

#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>

using namespace essai_tables_export;
using namespace essai_tables_varenta;

namespace essai_tables_references_varenta {

// One row or two in each reference list.
class TTablesReferencesVarentaEssai : public TBaseTablesVarentaEssai {
protected:
    void Remplir(TBaseXiBrvEssai& b) override {
        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"MATHS";
        matiere.Libelle = u"Mathématiques";
        matiere.CouleurMatiere = 255;
        Creer(*b.XiMatiere(), matiere, "matiere");
        Creer(*b.XiCivilite(), TypeCivilite{0, OCC_Utilisateur, u"Dr"}, "civilite");
        Creer(*b.XiPays(), TypePays{0, u"NLD", u"Pays-Bas", u"Néerlandaise"}, "pays");
        const uint32_t paris = Creer(*b.XiDepartement(), TypeDepartement{0, u"075", u"Paris"}, "dpt");
        Creer(*b.XiVille(), TypeVille{0, u"Paris", paris, u"75056"}, "paris");
        Creer(*b.XiVille(), TypeVille{0, u"Ailleurs", 0, u""}, "ailleurs");
        const uint32_t cadre = Creer(*b.XiProfession(), TypeProfession{0, u"Cadre", u"CAD", u"23"}, "profession");
        const uint32_t employe =
            Creer(*b.XiSituation(), TypeSituation{0, u"Employé", u"EMP", u"10"}, "situation");
        Creer(*b.XiRelationProfessionSituation(), TypeRelationProfessionSituation{0, cadre, employe}, "relps");
        Creer(*b.XiMotifDeSortie(), TypeMotifDeSortie{0, u"Déménagement", u"DEM", u"05"}, "motifsortie");
        Creer(*b.XiProvenance(), TypeProvenance{0, u"Même établissement", u"ME", u"1"}, "provenance");
        Creer(*b.XiStatutEleve(), TypeStatutEleve{0, u"Scolaire", u"SCO", u"ST"}, "statut");
        Creer(*b.XiLienParente(), TypeLienParente{0, u"Tuteur", u"TUT", u"T"}, "lien");
        TypeDiscipline discipline = Defaut(*b.XiDiscipline());
        discipline.Nom = u"MATH";
        discipline.Libelle = u"Mathématiques";
        Creer(*b.XiDiscipline(), discipline, "discipline");
        Creer(*b.XiSite(), TypeSite{0, OCS_Utilisateur, u"Annexe", 0x10}, "site");
        TypePonderation ponderation = Defaut(*b.XiPonderation());
        ponderation.Numerateur = 2.4;
        ponderation.Denominateur = 1;
        Creer(*b.XiPonderation(), ponderation, "ponderation");
        TypeAlternance alternance = Defaut(*b.XiAlternance());
        alternance.Code = u"Q3";
        alternance.Numerateur = 3;
        Creer(*b.XiAlternance(), alternance, "alternance");
        TypeModalite modalite = Defaut(*b.XiModalite());
        modalite.Code = u"O";
        modalite.Libelle = u"Obligatoire";
        Creer(*b.XiModalite(), modalite, "modalite");
        TypeNiveau niveau = Defaut(*b.XiNiveau());
        niveau.Libelle = u"Seconde";
        const uint32_t seconde = Creer(*b.XiNiveau(), niveau, "niveau");
        TypeLibelleCours libelle = Defaut(*b.XiLibelleCours());
        libelle.Libelle = u"Atelier du soir";
        Creer(*b.XiLibelleCours(), libelle, "libellecours");
        TypeMEF mef = Defaut(*b.XiMEF());
        mef.Matricule = u"20010018110";
        mef.Code = u"200100";
        mef.Code2 = u"18110";
        mef.Libelle = u"2NDE";
        mef.LibelleLong = u"Seconde générale et technologique";
        mef.NumeroNiveau = seconde;
        const uint32_t numeroMef = Creer(*b.XiMEF(), mef, "mef");
        mef.Matricule = u"1";
        mef.Code = u"200200";
        mef.Code2 = u"";
        mef.Libelle = u"1ERE";
        mef.LibelleLong = u"Première";
        mef.NumeroNiveau = 0;
        Creer(*b.XiMEF(), mef, "mefsansniveau");
        TypeClasse classe = Defaut(*b.XiClasse());
        classe.Nom = u"2A";
        TypeContraintesClasse contraintes = Defaut(*b.XiContraintesClasse());
        classe.NumeroContraintes = Creer(*b.XiContraintesClasse(), contraintes, "contraintes");
        const uint32_t classe2A = Creer(*b.XiClasse(), classe, "classe");
        Creer(*b.XiRelationClasseMEF(), TypeRelationClasseMEF{0, classe2A, numeroMef}, "relcm");
        TypeRegimeEleve regime = Defaut(*b.XiRegimeEleve());
        regime.LibelleLong = u"Demi-pension 4 jours";
        regime.LibelleCourt = u"DP";
        regime.CodeSconet = u"2";
        Creer(*b.XiRegimeEleve(), regime, "regime");
        Creer(*b.XiRegimeSortie(), TypeRegimeSortie{0, u"LIB", u"Sortie libre"}, "regimesortie");
        TypeMotifAbsenceRessource motif = Defaut(*b.XiMotifAbsenceRessource());
        motif.Libelle = u"Sortie au musée";
        motif.CouleurMotif = 0x00FF00;
        motif.StatutMotif[Professeur] = Accompagnateur;
        motif.StatutMotif[Classe] = AbsEleve;
        motif.StatutMotif[Groupe] = AbsEleve;
        motif.StatutMotif[PartieDivision] = SMAucun;
        motif.StatutMotif[Salle] = static_cast<TypeStatutMotif>(9);
        Creer(*b.XiMotifAbsenceRessource(), motif, "motifabsence");
        TypeGenreEtablissement genre = Defaut(*b.XiGenreEtablissement());
        genre.Libelle = u"Lycée de la mer";
        Creer(*b.XiGenreEtablissement(), genre, "genre");
        Creer(*b.XiMutuelle(), TypeMutuelle{0, u"Mutuelle des écoles"}, "mutuelle");
        Creer(*b.XiCompagnieAssurance(), TypeCompagnieAssurance{0, u"Assur & Co"}, "compagnie");
        Creer(*b.XiRaisonNonCotisationMutuelle(), TypeRaisonNonCotisationMutuelle{0, u"Déjà couvert"}, "raison");
        TypeEtiquetteCours etiquette = Defaut(*b.XiEtiquetteCours());
        etiquette.Code = u"SO";
        etiquette.Raison = u"Visite du port";
        etiquette.Libelles[Professeur] = u"Accompagnement";
        etiquette.Libelles[Classe] = u"Sortie";
        etiquette.Libelles[Salle] = u"Libre";
        Creer(*b.XiEtiquetteCours(), etiquette, "etiquette");

        TypeDomaine a, bb;
        a.AjouterIntervalle(1, 1);
        a.AjouterIntervalle(3, 3);
        bb.AjouterIntervalle(2, 2);
        b.ParametresAnnee()->SetDomaineFrequence(QZ1, a);
        b.ParametresAnnee()->SetDomaineFrequence(QZ2, bb);
    }
};

const TCasTableVarenta cCasReferences[] = {
    {u"TLX_MATIERE", ExporterTableMatiere, "IDENT=#matiere|CODE=MATHS|LIBELLE=Mathématiques|COULEUR=255\n"},
    {u"TLX_CIVILITE", ExporterTableCivilite, "IDENT=#civilite|NOM=Dr|ORIGINE=0\n"},
    {u"TLX_DEPARTEMENT", ExporterTableDepartement, "IDENT=#dpt|CODEDPT=075|LIBELLE=Paris\n"},
    {u"TLX_VILLE", ExporterTableVille,
     "IDENT=#paris|LIBELLE=Paris|CODEDPT=075|CODECOMINS=75056\nIDENT=#ailleurs|LIBELLE=Ailleurs|CODEDPT=|CODECOMINS=\n"},
    {u"TLX_PROFESSION", ExporterTableProfession, "IDENT=#profession|LIBL=Cadre|LIBC=CAD|CODEGEP=23\n"},
    {u"TLX_SITUATION", ExporterTableSituation, "IDENT=#situation|LIBL=Employé|LIBC=EMP|CODEGEP=10\n"},
    {u"TLX_RELATIONPROFESSIONSITUATION", ExporterTableRelationProfessionSituation,
     "IDENT=#relps|PROFESSION=#profession|SITUATION=#situation\n"},
    {u"TLX_MOTIFSORTIE", ExporterTableMotifSortie, "IDENT=#motifsortie|LIBL=Déménagement|LIBC=DEM|CODEGEP=05\n"},
    {u"TLX_PROVENANCE", ExporterTableProvenance, "IDENT=#provenance|LIBL=Même établissement|LIBC=ME|CODEGEP=1\n"},
    {u"TLX_STATUTELEVE", ExporterTableStatutEleve, "IDENT=#statut|LIBL=Scolaire|LIBC=SCO|CODEGEP=ST\n"},
    {u"TLX_LIENPARENTE", ExporterTableLienParente, "IDENT=#lien|LIBL=Tuteur|LIBC=TUT|CODEGEP=T\n"},
    {u"TLX_DISCIPLINE", ExporterTableDiscipline, "IDENT=#discipline|CODE=MATH|LIBELLE=Mathématiques\n"},
    {u"TLX_SITE", ExporterTableSite, "IDENT=#site|LIBELLE=Annexe\n"},
    // 2.4 / 1 without decimals.
    {u"TLX_PONDERATION", ExporterTablePonderation, "IDENT=#ponderation|NUMERATEUR=2|DENOMINAT=1|VALEUR=2\n"},
    {u"TLX_ALTERNANCE", ExporterTableAlternance, "IDENT=#alternance|CODE=Q3|NUMERATEUR=3\n"},
    {u"TLX_MODALITE", ExporterTableModalite, "IDENT=#modalite|CODE=O|LIBELLE=Obligatoire\n"},
    {u"TLX_NIVEAU", ExporterTableNiveau, "IDENT=#niveau|LIBELLE=Seconde\n"},
    {u"TLX_LIBELLECOURS", ExporterTableLibelleCours, "IDENT=#libellecours|LIBELLE=Atelier du soir\n"},
    // A MEF of no level: NIVEAU 0.
    {u"TLX_MEF", ExporterTableMEF,
     "IDENT=#mef|NUMERO=20010018110|CODE=200100|CODE2=18110|LIBELLEC=2NDE|LIBELLEL=Seconde générale et "
     "technologique|NIVEAU=#niveau\n"
     "IDENT=#mefsansniveau|NUMERO=1|CODE=200200|CODE2=|LIBELLEC=1ERE|LIBELLEL=Première|NIVEAU=0\n"},
    {u"TLX_RELATIONCLASSEMEF", ExporterTableRelationClasseMEF, "IDENT=#relcm|CLASSE=#classe|MEF=#mef\n"},
    {u"TLX_PAYS", ExporterTablePays, "IDENT=#pays|CODE=NLD|NOM=Pays-Bas|NAT=Néerlandaise\n"},
    {u"TLX_REGIME", ExporterTableRegime, "IDENT=#regime|LIBL=Demi-pension 4 jours|LIBC=DP|CODEGEP=2\n"},
    {u"TLX_REGIMESORTIE", ExporterTableRegimeSortie, "IDENT=#regimesortie|CODE=LIB|DESC=Sortie libre\n"},
    // Teachers, classes, groups, parts, rooms; a status out of the list is empty.
    {u"TLX_MOTIFDABSENCE", ExporterTableMotifDAbsence,
     "IDENT=#motifabsence|MOTIF=Accompagnateur|MOTIFCL=Eleve|MOTIFGR=Eleve|MOTIFPA=Aucun|MOTIFSA=|"
     "LIBELLE=Sortie au musée|COULEUR=65280\n"},
    {u"TLX_GENREETABLISSEMENT", ExporterTableGenreEtablissement, "IDENT=#genre|LIBELLE=Lycée de la mer\n"},
    {u"TLX_MUTUELLE", ExporterTableMutuelle, "IDENT=#mutuelle|NOM=Mutuelle des écoles\n"},
    {u"TLX_COMPAGNIEASSURANCE", ExporterTableCompagnieAssurance, "IDENT=#compagnie|NOM=Assur & Co\n"},
    {u"TLX_RAISONNONCOTISATIONMUTUELLE", ExporterTableRaisonNonCotisationMutuelle,
     "IDENT=#raison|LIBELLE=Déjà couvert\n"},
    {u"TLX_ETIQUETTECOURS", ExporterTableEtiquetteCours,
     "IDENT=#etiquette|ORIGCREAT=0|CODE=SO|RAISON=Visite du port|LIBELLE=Accompagnement|LIBELPROF=Accompagnement|"
     "LIBELCLASS=Sortie|LIBELSALLE=Libre\n"},
};

} // namespace essai_tables_references_varenta

using namespace essai_tables_references_varenta;
using TablesReferencesVarenta = TTablesReferencesVarentaEssai;

TEST_F(TablesReferencesVarenta, EachTableIsReadBackWithItsValuesByTwoReaders) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    for (const TCasTableVarenta& cas : cCasReferences) VerifierFin(cas.Nom, cas.Routine, cas.Fin);
}

TEST_F(TablesReferencesVarenta, EveryRecordOfTheSourceTableIsWrittenInItsOrder) {
    TDossierEssai dossier("tlx-tables-ordre-");
    const std::string chemin = dossier.Ecrire("TLX_CIVILITE.DBF", Ecrire(u"TLX_CIVILITE", ExporterTableCivilite, 0));
    std::string attendu;
    const TXiCivilite& civilites = *Couple.BaseXi->XiCivilite();
    PourChaqueArticleVarenta(civilites, [&](uint32_t, const TypeCivilite& c) {
        attendu += "IDENT=" + std::to_string(c.Ident) + "|NOM=" + ToUtf8(c.Nom) +
                   "|ORIGINE=" + std::to_string(int(c.OrigineCreation)) + "\n";
    });
    EXPECT_GT(civilites.NombreArticles(), 1u);
    EXPECT_EQ(LireParLeProjet(chemin), attendu);
}

TEST_F(TablesReferencesVarenta, WeeksAreFiftyTwoWhateverTheYearsLength) {
    Couple.BaseXi->ParametresAnnee()->SetNombreSemaines(3);
    TDossierEssai dossier("tlx-tables-periode-");
    const std::string lignes =
        LireParLeProjet(dossier.Ecrire("TLX_PERIODE.DBF", Ecrire(u"TLX_PERIODE", ExporterTablePeriode, 0)));
    std::string attendu = "IDENT=1|PERIODE=A\nIDENT=2|PERIODE=B\nIDENT=3|PERIODE=A\n";
    for (int semaine = 4; semaine <= 52; ++semaine) attendu += "IDENT=" + std::to_string(semaine) + "|PERIODE=F\n";
    EXPECT_EQ(lignes, attendu);
}

TEST_F(TablesReferencesVarenta, OneEstablishmentOfSeveralKeepsTheMEFsOfItsClassesOnly) {
    TDossierEssai dossier("tlx-tables-etab-");
    Contexte.PlusieursEtablissements = true;
    const uint32_t etablissement =
        Couple.BaseXi->XiClasse()->GetArticleExistant(Couple.BaseXi->XiClasse()->NumeroDeIdent(Idents.at("classe")))
            ->Contenu()
            .NumeroEtablissementBase;
    Contexte.EtablissementATraiter = etablissement + 1;
    std::string lignes = LireParLeProjet(
        dossier.Ecrire("A.DBF", Ecrire(u"TLX_RELATIONCLASSEMEF", ExporterTableRelationClasseMEF, 0)));
    EXPECT_EQ(lignes.find(AvecIdents("IDENT=#relcm|")), std::string::npos) << lignes;
    Contexte.EtablissementATraiter = etablissement;
    lignes = LireParLeProjet(
        dossier.Ecrire("B.DBF", Ecrire(u"TLX_RELATIONCLASSEMEF", ExporterTableRelationClasseMEF, 0)));
    EXPECT_NE(lignes.find(AvecIdents("IDENT=#relcm|CLASSE=#classe|MEF=#mef\n")), std::string::npos) << lignes;
}

TEST_F(TablesReferencesVarenta, XmlTablesAreWellFormedWithTheirValuesEscaped) {
    int statut = -1;
    Sortie("command -v xmllint >/dev/null", statut);
    if (statut != 0) GTEST_SKIP() << "xmllint is missing: install libxml2-utils (scripts/setup)";
    TDossierEssai dossier("tlx-tables-xml-");
    for (const TCasTableVarenta& cas : cCasReferences) {
        SCOPED_TRACE(ToUtf8(cas.Nom));
        const std::string chemin = dossier.Ecrire(ToUtf8(cas.Nom) + ".XML", Ecrire(cas.Nom, cas.Routine, 1));
        const std::string sortie = Sortie("xmllint --noout " + chemin + " 2>&1", statut);
        EXPECT_EQ(statut, 0) << sortie;
    }
    const std::string chemin =
        dossier.Ecrire("C.XML", Ecrire(u"TLX_COMPAGNIEASSURANCE", ExporterTableCompagnieAssurance, 1));
    EXPECT_EQ(Sortie("xmllint --xpath 'string(//TLX_COMPAGNIEASSURANCE[last()]/NOM)' " + chemin, statut),
              "Assur & Co\n");
    const std::string villes = dossier.Ecrire("V.XML", Ecrire(u"TLX_VILLE", ExporterTableVille, 1));
    EXPECT_EQ(Sortie("xmllint --xpath 'concat(count(//TLX_VILLE), \"|\", string(//TLX_VILLE[last()]/LIBELLE), "
                     "\"|\", count(//TLX_VILLE[last()]/CODEDPT/node()))' " + villes, statut),
              std::to_string(Couple.BaseXi->XiVille()->NombreArticles()) + "|Ailleurs|0\n");
}

TEST_F(TablesReferencesVarenta, ExportsLeaveTheBaseFileAsItWas) {
    for (const TCasTableVarenta& cas : cCasReferences) VerifierBaseInchangee({cas.Routine});
    VerifierBaseInchangee({ExporterTablePeriode});
}
