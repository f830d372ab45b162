// The exported pupil and family tables of one small school base: a pupil who leaves a class for a
// month and comes back, with a guardian and a subject; another pupil in no class. Read back by two
// dBase readers, the XML form by xmllint.

#include "exchange/exports/TablesElevesVarenta.h"

#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

using namespace essai_tables_export;
using namespace essai_tables_varenta;

namespace essai_tables_eleves_varenta {

// One record read back: its field names in order and their values.
struct TEnregistrementLu {
    std::vector<std::string> Noms;
    std::map<std::string, std::string> Valeurs;
};

std::vector<TEnregistrementLu> Enregistrements(const std::string& ALignes) {
    std::vector<TEnregistrementLu> r;
    std::istringstream lignes(ALignes);
    for (std::string ligne; std::getline(lignes, ligne);) {
        TEnregistrementLu e;
        std::istringstream champs(ligne);
        for (std::string champ; std::getline(champs, champ, '|');) {
            const size_t egal = champ.find('=');
            e.Noms.push_back(champ.substr(0, egal));
            e.Valeurs[champ.substr(0, egal)] = champ.substr(egal + 1);
        }
        r.push_back(std::move(e));
    }
    return r;
}

class TTablesElevesVarentaEssai : public TBaseTablesVarentaEssai {
protected:
    void Remplir(TBaseXiBrvEssai& b) override {
        b.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        const uint32_t mme = Creer(*b.XiCivilite(), TypeCivilite{0, {}, u"Docteure"}, "mme");
        const uint32_t a = CreerClasse(b, u"2A", "2A");
        const uint32_t bb = CreerClasse(b, u"2B", "2B");
        // G1 is 2A alone, G2 both classes: leaving 2A for 2B is a stay out of G1 only.
        TypeGroupe groupe = Defaut(*b.XiGroupe());
        groupe.NomTlx = groupe.NomVarenta = u"G1";
        const uint32_t g1 = Creer(*b.XiGroupe(), groupe, "G1");
        groupe.NomTlx = groupe.NomVarenta = u"G2";
        const uint32_t g2 = Creer(*b.XiGroupe(), groupe, "G2");
        Creer(*b.XiRelationGroupeComposante(), TypeRelationGroupeComposante{0, g1, a, Classe}, "g1a");
        Creer(*b.XiRelationGroupeComposante(), TypeRelationGroupeComposante{0, g2, a, Classe}, "g2a");
        Creer(*b.XiRelationGroupeComposante(), TypeRelationGroupeComposante{0, g2, bb, Classe}, "g2b");

        TypeCoordonnees adresse = Defaut(*b.XiCoordonnees());
        adresse.Adresse1 = u"12 rue des Écoles";
        adresse.CodePostal = u"75005";
        adresse.Email = u"alice@exemple.fr";
        adresse.TelephoneFixe = u"0102030405";
        adresse.TelephonePortable = {u"+33", u"0611223344"};
        adresse.SMSAutorise = true;
        TypeEleve eleve = Defaut(*b.XiEleve());
        eleve.NumeroCivilite = mme;
        eleve.Nom = u"Durand";
        eleve.Prenom = u"Alice";
        eleve.Prenom2 = u"Léa";
        eleve.NumeroNational = u"123456789AB";
        eleve.InfoNaissance.Date = EncodeDate(2009, 3, 14);
        eleve.InfoNaissance.Sexe = true;
        eleve.NumeroCoordonnees = Creer(*b.XiCoordonnees(), adresse, "adresseAlice");
        eleve.ScolariteActive.Redoublant = true;
        eleve.ScolaritePrecedente.NomClasse = u"3e B";
        eleve.RencontresSepareesDesResponsables = true;
        eleve.NumeroSecuriteSociale = {u"2090375123456", u"12"};
        eleve.PoliceAssurance = u"C-77";
        eleve.CotisationMutuelle = TE_Non;
        AvecLogins(b, eleve, GConnex_Eleves);
        const uint32_t alice = Creer(*b.XiEleve(), eleve, "alice");
        eleve = Defaut(*b.XiEleve());
        eleve.Nom = u"Martin";
        eleve.Prenom = u"Bob";
        AvecLogins(b, eleve, GConnex_Eleves);
        Creer(*b.XiEleve(), eleve, "bob");
        const auto lien = [&](uint32_t AClasse, TDateTime ADebut, TDateTime AFin, const char* ANom) {
            Creer(*b.XiRelationRessourceEleve(), TypeRelationRessourceEleve{0, Classe, AClasse, alice, ADebut, AFin},
                  ANom);
        };
        lien(a, EncodeDate(2024, 9, 2), EncodeDate(2024, 10, 31), "sept");
        lien(bb, EncodeDate(2024, 11, 1), EncodeDate(2024, 11, 30), "nov");
        lien(a, EncodeDate(2024, 12, 1), EncodeDate(2025, 7, 4), "dec");

        TypeCoordonnees adresseParent = Defaut(*b.XiCoordonnees());
        adresseParent.TelephoneFixe = u"0199887766";
        adresseParent.TelephonePortable = {u"+33", u"0655443322"};
        adresseParent.AutreTelephone = u"0144556677";
        adresseParent.AdressePrivee = true;
        TypeResponsable parent = Defaut(*b.XiResponsable());
        parent.Nom = u"Durand";
        parent.Prenoms = u"Paul";
        parent.NbEnfantsACharge = 3;
        parent.NumeroProfession = Creer(*b.XiProfession(), TypeProfession{0, u"Ingénieur", u"Ing", u"38"}, "metier");
        parent.NumeroCoordonnees = Creer(*b.XiCoordonnees(), adresseParent, "adresseParent");
        parent.DestinataireInfosGenerales = true;
        AvecLogins(b, parent, GConnex_Resp);
        const uint32_t paul = Creer(*b.XiResponsable(), parent, "paul");
        TypeRelationEleveResponsable r = Defaut(*b.XiRelationEleveResponsable());
        r.NumeroEleve = alice;
        r.NumeroResponsable = paul;
        r.NumeroLienParente = Creer(*b.XiLienParente(), TypeLienParente{0, u"Père", u"P", u"10"}, "pere");
        r.DestinataireInfosRencontre = true;
        r.DestinataireInfosEleve = false;
        r.ResponsableLegal = 1;
        Creer(*b.XiRelationEleveResponsable(), r, "parente");

        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"ALL2";
        matiere.Libelle = u"Allemand LV2";
        const uint32_t allemand = Creer(*b.XiMatiere(), matiere, "allemand");
        Creer(*b.XiRelationMatiereEleve(), TypeRelationMatiereEleve{0, allemand, alice, 2, IA_Precedente, TypeModaliteDElection(2)},
              "option");
    }

    // A pupil or guardian has its two logins.
    template <class T>
    static void AvecLogins(TBaseXiBrvEssai& b, T& APersonne, TypeGenreConnexion AConnexion) {
        const String nom = APersonne.Nom + u"." + FromUtf8(std::to_string(++NumeroLogin));
        APersonne.NumeroAuthentifiant = conseils_essai::Login(b, AConnexion, GAut_Brivel, nom);
        APersonne.NumeroAuthentifiantENT = conseils_essai::Login(b, AConnexion, GAut_ENT, u"ENT" + nom);
    }
    static inline int NumeroLogin = 0;

    // The records of the table as both readers give them.
    std::vector<TEnregistrementLu> Lire(const char16_t* ANom, TRoutineVarenta ARoutine) const {
        TDossierEssai dossier("tlx-tables-eleves-");
        const std::string chemin = dossier.Ecrire(ToUtf8(ANom) + ".DBF", Ecrire(ANom, ARoutine, 0));
        int statut = -1;
        const std::string python =
            Sortie("/usr/bin/python3 " TLX_TEST_DATA "/exports/tests/data/lire_dbf.py " + chemin, statut);
        EXPECT_EQ(statut, 0) << python;
        EXPECT_EQ(LireParLeProjet(chemin), python);
        return Enregistrements(python);
    }
    std::string Ident(const char* ANom) const { return std::to_string(Idents.at(ANom)); }
};

} // namespace essai_tables_eleves_varenta

using namespace essai_tables_eleves_varenta;
using TablesElevesVarenta = TTablesElevesVarentaEssai;

// In December the pupil is back in 2A: her class and her two groups in article order, the other
// eighteen group fields blank; her mobile number, not the landline; the personal fields last.
TEST_F(TablesElevesVarenta, APupilWritesHerClassGroupsAndPersonalDataAtTheExportDate) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    Contexte.DateExport = EncodeDate(2024, 12, 15);
    const std::vector<TEnregistrementLu> eleves = Lire(u"TLX_ELEVE", ExporterTableEleve);
    ASSERT_EQ(eleves.size(), 2u);
    const TEnregistrementLu& alice = eleves[0];
    std::vector<std::string> noms = {"IDENT", "ICIVILITE", "NOM", "PRENOM", "PRENOM2", "PRENOM3", "NNA", "IDPRV",
                                     "DATEMSCO", "DATEN", "IVILLENAIS", "IPAYSNAT", "IPAYSNAIS", "SEXE", "ADRESSE1",
                                     "ADRESSE2", "ADRESSE3", "ADRESSE4", "CODEPOST", "IVILLE", "IPAYS", "DIV", "NGEP",
                                     "IDSCONET", "MAIL", "ICLASSE"};
    for (int i = 1; i <= 20; ++i) noms.push_back("IG" + std::to_string(i));
    for (const char* nom :
         {"TELEPHON", "SMSEnvoye", "AUTEMAIL", "AUTCOURRIE", "DATEENTREE", "DATESORT", "MOTIFSORTI", "PROVENANCE",
          "ADHTRANS", "DELEGUE", "IMEF_0", "RED_0", "REGIME_0", "REGSORT_0", "STATUT_0", "DEBSCO_0", "FINSCO_0",
          "IMEF_1", "STATUT_1", "DEBSCO_1", "FINSCO_1", "CLASSE_1", "IMUTUELLE", "ICOTISMUT", "IRAISONNCM",
          "NUMEROSECU", "CLESECU", "IASSURANCE", "NUMCONTRAT"})
        noms.push_back(nom);
    EXPECT_EQ(alice.Noms, noms);
    const std::map<std::string, std::string> attendu = {
        {"IDENT", Ident("alice")}, {"ICIVILITE", Ident("mme")}, {"NOM", "Durand"}, {"PRENOM", "Alice"},
        {"PRENOM2", "Léa"}, {"PRENOM3", ""}, {"NNA", "123456789AB"}, {"DATEN", "20090314"}, {"SEXE", "1"},
        {"ADRESSE1", "12 rue des Écoles"}, {"CODEPOST", "75005"}, {"NGEP", "0"}, {"MAIL", "alice@exemple.fr"},
        {"ICLASSE", Ident("2A")}, {"IG1", Ident("G1")}, {"IG2", Ident("G2")}, {"IG3", ""}, {"IG20", ""},
        {"TELEPHON", "0611223344"}, {"SMSEnvoye", "1"}, {"AUTEMAIL", "0"}, {"RED_0", "1"}, {"CLASSE_1", "3e B"},
        {"ICOTISMUT", "2"}, {"NUMEROSECU", "2090375123456"}, {"CLESECU", "12"}, {"NUMCONTRAT", "C-77"}};
    for (const auto& [nom, valeur] : attendu) EXPECT_EQ(alice.Valeurs.at(nom), valeur) << nom;
    // In no class at the date: ICLASSE and the groups left blank.
    const TEnregistrementLu& bob = eleves[1];
    EXPECT_EQ(bob.Valeurs.at("ICLASSE"), "");
    EXPECT_EQ(bob.Valeurs.at("IG1"), "");

    // In November she is in 2B and G2 only.
    Contexte.DateExport = EncodeDate(2024, 11, 15);
    const TEnregistrementLu novembre = Lire(u"TLX_ELEVE", ExporterTableEleve)[0];
    EXPECT_EQ(novembre.Valeurs.at("ICLASSE"), Ident("2B"));
    EXPECT_EQ(novembre.Valeurs.at("IG1"), Ident("G2"));
    EXPECT_EQ(novembre.Valeurs.at("IG2"), "");

    // Without personal data the civility and the seven insurance fields go, the others keep their order.
    Contexte.DonneesPersonnelles = false;
    std::erase_if(noms, [](const std::string& n) {
        return n == "ICIVILITE" || n == "IMUTUELLE" || n == "ICOTISMUT" || n == "IRAISONNCM" || n == "NUMEROSECU" ||
               n == "CLESECU" || n == "IASSURANCE" || n == "NUMCONTRAT";
    });
    EXPECT_EQ(Lire(u"TLX_ELEVE", ExporterTableEleve)[0].Noms, noms);
}

// Leaving 2A for November and coming back gives two stays in 2A and G1, one in G2 (which 2B is
// part of too) and one in 2B.
TEST_F(TablesElevesVarenta, MembershipsAreWrittenAsContinuousStaysWithinTheYear) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    VerifierFin(u"TLX_RELATIONGROUPEELEVE", ExporterTableRelationGroupeEleve,
                "IELEVE=#alice|IGROUPE=#G1|DATEDEB=20240902|DATEFIN=20241031\n"
                "IELEVE=#alice|IGROUPE=#G1|DATEDEB=20241201|DATEFIN=20250704\n"
                "IELEVE=#alice|IGROUPE=#G2|DATEDEB=20240902|DATEFIN=20250704\n");
    VerifierFin(u"TLX_RELATIONCLASSEELEVE", ExporterTableRelationClasseEleve,
                "IELEVE=#alice|ICLASSE=#2A|DATEDEB=20240902|DATEFIN=20241031\n"
                "IELEVE=#alice|ICLASSE=#2A|DATEDEB=20241201|DATEFIN=20250704\n"
                "IELEVE=#alice|ICLASSE=#2B|DATEDEB=20241101|DATEFIN=20241130\n");
}

TEST_F(TablesElevesVarenta, GuardiansTheirLinksAndThePupilsSubjects) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    const std::vector<TEnregistrementLu> parents = Lire(u"TLX_RESPONSABLE", ExporterTableResponsable);
    ASSERT_EQ(parents.size(), 1u);
    const std::map<std::string, std::string> attendu = {
        {"IDENT", Ident("paul")}, {"NOM", "Durand"}, {"PRENOMS", "Paul"}, {"TELEPHON", "0199887766"},
        {"INDPORT", "+33"}, {"PORTABLE", "0655443322"}, {"TELBUR", "0144556677"}, {"PROFESSION", Ident("metier")},
        {"NBENFCH", "3"}, {"ADRPRIVEE", "1"}, {"SEULRESP", "0"}, {"DESTBULL", "0"}, {"MOTPASSE", ""},
        {"INFOGENE", "1"}};
    for (const auto& [nom, valeur] : attendu) EXPECT_EQ(parents[0].Valeurs.at(nom), valeur) << nom;
    // The pupil's separate-meetings setting goes with each of her links.
    VerifierFin(u"TLX_RELATIONELEVERESPONSABLE", ExporterTableRelationEleveResponsable,
                "IDENT=#parente|RCONVOC=1|INFOELE=0|IRESP=#paul|ILIEN=#pere|IELEVE=#alice|RENCSEP=1|LEGAL=1\n");
    VerifierFin(u"TLX_MATIEREELEVE", ExporterTableMatiereEleve, "ANNEE=1|IMAT=#allemand|IELE=#alice|ORDRE=2|ME=2\n");
}

// One establishment of several: a pupil whose class at the date is elsewhere is left out of every
// table but the guardians'.
TEST_F(TablesElevesVarenta, OneEstablishmentOfSeveralKeepsItsPupils) {
    Contexte.PlusieursEtablissements = true;
    Contexte.EtablissementATraiter = 5; // not the classes'
    Contexte.DateExport = EncodeDate(2024, 12, 15);
    TDossierEssai dossier("tlx-tables-eleves-etab-");
    for (const auto& [nom, routine, fin] :
         {TCasTableVarenta{u"TLX_ELEVE", ExporterTableEleve, "|NOM=Durand|"},
          TCasTableVarenta{u"TLX_RELATIONELEVERESPONSABLE", ExporterTableRelationEleveResponsable, "|IELEVE=#alice|"},
          TCasTableVarenta{u"TLX_MATIEREELEVE", ExporterTableMatiereEleve, "|IELE=#alice|"},
          TCasTableVarenta{u"TLX_RELATIONGROUPEELEVE", ExporterTableRelationGroupeEleve, "IELEVE=#alice|"},
          TCasTableVarenta{u"TLX_RELATIONCLASSEELEVE", ExporterTableRelationClasseEleve, "IELEVE=#alice|"}}) {
        SCOPED_TRACE(ToUtf8(nom));
        const std::string lignes = LireParLeProjet(dossier.Ecrire(ToUtf8(nom) + ".DBF", Ecrire(nom, routine, 0)));
        EXPECT_EQ(lignes.find(AvecIdents(fin)), std::string::npos) << lignes;
    }
    // Bob, in no class at the date, is kept: the base holds one establishment only.
    EXPECT_NE(LireParLeProjet(dossier.Ecrire("E.DBF", Ecrire(u"TLX_ELEVE", ExporterTableEleve, 0))).find("|NOM=Martin|"),
              std::string::npos);
    const std::string parents =
        LireParLeProjet(dossier.Ecrire("R.DBF", Ecrire(u"TLX_RESPONSABLE", ExporterTableResponsable, 0)));
    EXPECT_NE(parents.find("IDENT=" + Ident("paul") + "|"), std::string::npos);
}

TEST_F(TablesElevesVarenta, XmlTablesAreWellFormed) {
    int statut = -1;
    Sortie("command -v xmllint >/dev/null", statut);
    if (statut != 0) GTEST_SKIP() << "xmllint is missing: install libxml2-utils (scripts/setup)";
    Contexte.DateExport = EncodeDate(2024, 12, 15);
    TDossierEssai dossier("tlx-tables-eleves-xml-");
    for (const auto& [nom, routine, fin] :
         {TCasTableVarenta{u"TLX_ELEVE", ExporterTableEleve, ""},
          TCasTableVarenta{u"TLX_RESPONSABLE", ExporterTableResponsable, ""},
          TCasTableVarenta{u"TLX_RELATIONELEVERESPONSABLE", ExporterTableRelationEleveResponsable, ""},
          TCasTableVarenta{u"TLX_MATIEREELEVE", ExporterTableMatiereEleve, ""},
          TCasTableVarenta{u"TLX_RELATIONGROUPEELEVE", ExporterTableRelationGroupeEleve, ""},
          TCasTableVarenta{u"TLX_RELATIONCLASSEELEVE", ExporterTableRelationClasseEleve, ""}}) {
        const std::string chemin = dossier.Ecrire(ToUtf8(nom) + ".XML", Ecrire(nom, routine, 1));
        EXPECT_EQ(Sortie("xmllint --noout " + chemin + " 2>&1", statut), "");
        EXPECT_EQ(statut, 0);
    }
    EXPECT_EQ(Sortie("xmllint --xpath 'string(//TLX_ELEVE[NOM=\"Durand\"]/ADRESSE1)' " +
                         (dossier.Chemin() / "TLX_ELEVE.XML").string(),
                     statut),
              "12 rue des Écoles\n");
    // Bob, after Alice, is in no class nor group at the date: his fields are empty, not hers again.
    for (const char* champ : {"ICLASSE", "IG1", "IG2"})
        EXPECT_EQ(Sortie(std::string("xmllint --xpath 'string(//TLX_ELEVE[NOM=\"Martin\"]/") + champ + ")' " +
                             (dossier.Chemin() / "TLX_ELEVE.XML").string(),
                         statut),
                  "\n")
            << champ;
}

TEST_F(TablesElevesVarenta, ExportsLeaveTheBaseFileAsItWas) {
    VerifierBaseInchangee({ExporterTableEleve, ExporterTableResponsable, ExporterTableRelationEleveResponsable,
                           ExporterTableMatiereEleve, ExporterTableRelationGroupeEleve,
                           ExporterTableRelationClasseEleve});
}
