// The exported staff tables of one small school base: teachers with and without contact details
// and constraints, staff with their function, an inspector, the stored logins; read back by the
// project's dBase reader and an independent one, the XML form checked by xmllint.

#include "exchange/exports/TablesPersonnelsVarenta.h"

#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace essai_tables_export;
using namespace essai_tables_varenta;

namespace essai_tables_personnels_varenta {

// Two teachers (one with contact details and constraints, one with neither), a member of staff
// with a function, an inspector.
class TTablesPersonnelsVarentaEssai : public TBaseTablesVarentaEssai {
protected:
    void Remplir(TBaseXiBrvEssai& b) override {
        const uint32_t civilite = Creer(*b.XiCivilite(), TypeCivilite{0, OCC_Utilisateur, u"Dr"}, "civilite");
        const uint32_t dpt = Creer(*b.XiDepartement(), TypeDepartement{0, u"075", u"Paris"}, "dpt");
        const uint32_t ville = Creer(*b.XiVille(), TypeVille{0, u"Paris", dpt, u"75056"}, "ville");
        const uint32_t pays = Creer(*b.XiPays(), TypePays{0, u"NLD", u"Pays-Bas", u"Néerlandaise"}, "pays");
        TypeCoordonnees c = Defaut(*b.XiCoordonnees());
        c.Adresse1 = u"1 rue de l'École";
        c.Adresse4 = u"Bât. B";
        c.CodePostal = u"75005";
        c.NumeroVille = ville;
        c.NumeroDepartement = dpt;
        c.NumeroPays = pays;
        c.TelephoneFixe = u"0140000000";
        c.TelephonePortable = {u"+33", u"0600000000"};
        c.SMSAutorise = true;
        c.Email = u"dupont@ecole.fr";
        c.CourrierPapierAutorise = true;
        const uint32_t coordonnees = Creer(*b.XiCoordonnees(), c, "coordonnees");

        TypeContraintesProfesseur k;
        b.XiContraintesProfesseur()->InitialiserArticle(&k);
        k.MaxHeuresParJour = 4;
        k.MaxHeuresMatin = uint32_t(-1);
        k.JoursLibresGarantis = 1;
        k.JoursConcernesDemiPension = TypeJoursSemaine{0, 2};
        TypeProfesseur p = Professeur(b, u"Dupont", k);
        p.Prenom = u"Anne";
        p.NumeroCivilite = civilite;
        p.NumeroCoordonnees = coordonnees;
        p.QuotiteService = TypeDuree(18.0 / 24);
        p.Decharge = TypeDuree(1.5 / 24);
        p.RemplacantPotentiel = true;
        p.Support = Secondaire;
        p.NoteInspection = 14.6;
        p.NumeroInsee = u"2800575005123";
        p.DateNaissance = EncodeDate(1980, 5, 17);
        p.NumeroVilleNaissance = ville;
        Creer(*b.XiProfesseur(), p, "dupont");
        b.XiContraintesProfesseur()->InitialiserArticle(&k);
        p = Professeur(b, u"Martin", k);
        p.Support = static_cast<TypeSupport>(7);
        Creer(*b.XiProfesseur(), p, "martin");

        TypeFonctionPersonnel f = Defaut(*b.XiFonctionPersonnel());
        f.Nom = u"Intendante du lycée";
        const uint32_t fonction = Creer(*b.XiFonctionPersonnel(), f, "fonction");
        TypePersonnel personnel = Defaut(*b.XiPersonnel());
        personnel.Nom = u"Durand";
        personnel.NumeroFonction = fonction;
        personnel.NumeroCoordonnees = coordonnees;
        personnel.PresidentConseil = true;
        personnel.NumeroAuthentifiant = conseils_essai::Login(b, GConnex_PersonnelProfs, GAut_Brivel, u"Durand");
        personnel.NumeroAuthentifiantENT = conseils_essai::Login(b, GConnex_PersonnelProfs, GAut_ENT, u"ENTDurand");
        Creer(*b.XiPersonnel(), personnel, "durand");

        TypeInspecteurPedagogique i = Defaut(*b.XiInspecteurPedagogique());
        i.Nom = u"Leroy";
        i.NumeroCivilite = civilite;
        i.NumeroAuthentifiant = conseils_essai::Login(b, GConnex_Academie, GAut_Brivel, u"Leroy");
        i.NumeroAuthentifiantENT = conseils_essai::Login(b, GConnex_Academie, GAut_ENT, u"ENTLeroy");
        Idents["authleroy"] = b.XiAuthentifiant()->IdentDeNumero(i.NumeroAuthentifiant);
        Creer(*b.XiInspecteurPedagogique(), i, "leroy");
    }

    // A teacher of that name with that constraint set and its three logins.
    TypeProfesseur Professeur(TBaseXiBrvEssai& b, const String& ANom, TypeContraintesProfesseur& AContraintes) {
        TypeProfesseur p = Defaut(*b.XiProfesseur());
        p.Nom = ANom;
        p.NumeroContraintes = b.XiContraintesProfesseur()->CreerArticle(AContraintes);
        for (auto [genre, champ] : {std::pair{GAut_Brivel, &TypeProfesseur::NumeroAuthentifiant},
                                    std::pair{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
                                    std::pair{GAut_Kelvora, &TypeProfesseur::NumeroAuthentifiantKelvora}})
            p.*champ = conseils_essai::Login(b, GConnex_PersonnelProfs, genre, ANom + String(1, u'0' + genre));
        return p;
    }

    // The records read back by the independent reader, each as its fields by name.
    std::vector<std::map<std::string, std::string>> Enregistrements(const char16_t* ANom, TRoutineVarenta ARoutine) {
        TDossierEssai dossier("tlx-tables-personnels-");
        const std::string chemin = dossier.Ecrire(ToUtf8(ANom) + ".DBF", Ecrire(ANom, ARoutine, 0));
        int statut = -1;
        const std::string python =
            Sortie("/usr/bin/python3 " TLX_TEST_DATA "/exports/tests/data/lire_dbf.py " + chemin, statut);
        EXPECT_EQ(statut, 0) << python;
        EXPECT_EQ(LireParLeProjet(chemin), python);
        std::vector<std::map<std::string, std::string>> lignes;
        std::istringstream flux(python);
        for (std::string ligne; std::getline(flux, ligne);) {
            auto& champs = lignes.emplace_back();
            std::istringstream valeurs(ligne);
            for (std::string v; std::getline(valeurs, v, '|');) {
                const size_t egal = v.find('=');
                champs[v.substr(0, egal)] = v.substr(egal + 1);
            }
        }
        return lignes;
    }

    // The record whose field AChamp is AValeur; fails when there is none.
    static std::map<std::string, std::string> Ligne(const std::vector<std::map<std::string, std::string>>& ALignes,
                                                    const std::string& AChamp, const std::string& AValeur) {
        for (const auto& l : ALignes)
            if (l.count(AChamp) && l.at(AChamp) == AValeur) return l;
        ADD_FAILURE() << "no record of " << AChamp << " " << AValeur;
        return {};
    }

    void VerifierChamps(const std::map<std::string, std::string>& ALigne,
                        std::initializer_list<std::pair<const char*, std::string>> AAttendus) const {
        for (const auto& [champ, valeur] : AAttendus) {
            SCOPED_TRACE(champ);
            ASSERT_TRUE(ALigne.count(champ));
            EXPECT_EQ(ALigne.at(champ), AvecIdents(valeur));
        }
    }
};

} // namespace essai_tables_personnels_varenta

using namespace essai_tables_personnels_varenta;
using TablesPersonnelsVarenta = TTablesPersonnelsVarentaEssai;

TEST_F(TablesPersonnelsVarenta, TeachersCarryTheirContactDetailsConstraintsAndReferences) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    const auto lignes = Enregistrements(u"TLX_PROFESSEUR", ExporterTableProfesseur);
    EXPECT_EQ(lignes.size(), Couple.BaseXi->XiProfesseur()->NombreArticles());
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes.front().size(), 79u); // every field, ADRESSE1 to 4 and DEMIP_1 to 7 included
    const std::string mh = std::to_string(4 * Contexte.Grille.MinutesParPlace);
    VerifierChamps(Ligne(lignes, "NOM", "Dupont"),
                   {{"IDENT", "#dupont"},       {"CIVILITE", "#civilite"}, {"PRENOM", "Anne"},
                    {"QUOTITE", "1080"},        {"DECHARGE", "90"},        {"MH", mh},
                    {"MHM", "0"},               {"JLG", "1"},              {"REMPLACANT", "1"},
                    {"EMAIL", "dupont@ecole.fr"}, {"DATENAIS", "19800517"}, {"IVILLENAIS", "#ville"},
                    {"ACCEPTESMS", "1"},        {"ACCEMAIL", "0"},         {"ACCOURRIER", "1"},
                    {"ADRESSE1", "1 rue de l'École"}, {"ADRESSE2", ""},   {"ADRESSE4", "Bât. B"},
                    {"CODEPOSTAL", "75005"},    {"IVILLE", "#ville"},      {"IPAYS", "#pays"},
                    {"NUMEROTEL1", "0140000000"}, {"NUMEROTEL2", "0600000000"}, {"INDICATIF", "+33"},
                    {"NUMINSEE", "2800575005123"}, {"NOTEINSPE", "15"},   {"DURCOMPSER", ""},
                    {"DEMIP_1", "1"},           {"DEMIP_2", "0"},          {"DEMIP_3", "1"},
                    {"DEMIP_7", "0"},           {"SUPPORT", "Secondaire"}, {"IINSPEC", "0"}});
    // No contact details: blank address, no town or country; a support out of the list.
    VerifierChamps(Ligne(lignes, "NOM", "Martin"), {{"IDENT", "#martin"},
                                                   {"ADRESSE1", ""},
                                                   {"CODEPOSTAL", ""},
                                                   {"IVILLE", "0"},
                                                   {"IPAYS", "0"},
                                                   {"EMAIL", ""},
                                                   {"MH", "0"},
                                                   {"DURCOMPSER", ""},
                                                   {"SUPPORT", "?"}});
}

TEST_F(TablesPersonnelsVarenta, OneEstablishmentOfSeveralLeavesOutTeachersOfNoCourseThereAndTheReservedOnes) {
    Contexte.PlusieursEtablissements = true;
    Contexte.EtablissementATraiter = 1;
    TDossierEssai dossier("tlx-tables-professeurs-");
    EXPECT_EQ(LireParLeProjet(dossier.Ecrire("P.DBF", Ecrire(u"TLX_PROFESSEUR", ExporterTableProfesseur, 0))), "");
}

TEST_F(TablesPersonnelsVarenta, StaffInspectorsAndLoginsAreReadBack) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    VerifierChamps(Ligne(Enregistrements(u"TLX_PERSONNEL", ExporterTablePersonnel), "NOM", "Durand"),
                   {{"IDENT", "#durand"},
                    {"FONCTION", "Intendante du lycée"},
                    {"PRESIDENT", "1"},
                    {"ADRESSE1", "1 rue de l'École"},
                    {"CODEPOST", "75005"},
                    {"IVILLE", "#ville"},
                    {"IDEPT", "#dpt"},
                    {"IPAYS", "#pays"},
                    {"EMAIL", "dupont@ecole.fr"},
                    {"TELEPHON", "0140000000"},
                    {"INDPORT", "+33"},
                    {"PORTABLE", "0600000000"},
                    {"ACCEPTESMS", "1"}});
    VerifierFin(u"TLX_INSPECTEUR", ExporterTableInspecteur,
                "IDENT=#leroy|CIVILITE=#civilite|NOM=Leroy|PRENOM=|IAUTH=#authleroy|IAUTHCAS=0\n");

    // The stored forms, never deciphered.
    TXiAuthentifiant& logins = *Couple.BaseXi->XiAuthentifiant();
    const auto lignes = Enregistrements(u"TLX_AUTHENTIFIANT", ExporterTableAuthentifiant);
    ASSERT_EQ(lignes.size(), logins.NombreArticles());
    const uint32_t numero = logins.NumeroDeIdent(Idents.at("authleroy"));
    const TypeAuthentifiant leroy = logins.GetArticleExistant(numero)->Contenu();
    VerifierChamps(Ligne(lignes, "IDENT", AvecIdents("#authleroy")),
                   {{"GENREAUT", std::to_string(int(leroy.GenreAuthentifiant))},
                    {"GENRECON", std::to_string(int(GConnex_Academie))},
                    {"LOGIN", ToUtf8(leroy.Login.EnChaineHexa())},
                    {"MOTPASSE", ToUtf8(leroy.MotDePasse.EnChaineHexa())}});
    const std::string hexa = ToUtf8(leroy.Login.EnChaineHexa());
    EXPECT_FALSE(hexa.empty());
    EXPECT_EQ(hexa.find_first_not_of("0123456789ABCDEFabcdef"), std::string::npos);
}

TEST_F(TablesPersonnelsVarenta, TheUnusedFieldIsAnEmptyXmlElement) {
    int statut = -1;
    Sortie("command -v xmllint >/dev/null", statut);
    if (statut != 0) GTEST_SKIP() << "xmllint is missing: install libxml2-utils (scripts/setup)";
    TDossierEssai dossier("tlx-tables-personnels-xml-");
    const TCasTableVarenta tables[] = {{u"TLX_PROFESSEUR", ExporterTableProfesseur, ""},
                                       {u"TLX_PERSONNEL", ExporterTablePersonnel, ""},
                                       {u"TLX_INSPECTEUR", ExporterTableInspecteur, ""},
                                       {u"TLX_AUTHENTIFIANT", ExporterTableAuthentifiant, ""}};
    for (const auto& [nom, routine, fin] : tables) {
        const std::string chemin = dossier.Ecrire(ToUtf8(nom) + ".XML", Ecrire(nom, routine, 1));
        EXPECT_EQ(Sortie("xmllint --noout " + chemin + " 2>&1", statut), "");
        EXPECT_EQ(statut, 0);
    }
    const std::string chemin = (dossier.Chemin() / "TLX_PROFESSEUR.XML").string();
    EXPECT_EQ(Sortie("xmllint --xpath 'concat(count(//TLX_PROFESSEUR/DURCOMPSER), \"|\", "
                     "count(//TLX_PROFESSEUR/DURCOMPSER/node()), \"|\", "
                     "string(//TLX_PROFESSEUR[NOM=\"Dupont\"]/ADRESSE1))' " + chemin,
                     statut),
              std::to_string(Couple.BaseXi->XiProfesseur()->NombreArticles()) + "|0|1 rue de l'École\n");
}

TEST_F(TablesPersonnelsVarenta, ExportsLeaveTheBaseFileAsItWas) {
    VerifierBaseInchangee(
        {ExporterTableProfesseur, ExporterTablePersonnel, ExporterTableInspecteur, ExporterTableAuthentifiant});
}
