#pragma once
// The seven national pupil exports of a small school as the tests write them, in the forms the
// national administration gives (one establishment "0750001A", two divisions 3A and 3B, a
// language group across both, four pupils, two guardians), and a private folder they are
// written to. Plain bytes: both the import side and the base side of the tests include it.
//
//     TExportsSconetEssai e;                     // e.Eleves[2].Sortie = "01/06/2010"; ...
//     const String eleves = dossier.Ecrire("ElevesSansAdresses.xml", e.ElevesXML());

#include "foundation/files/NomsFichiers.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace exports_sconet_essai {

inline std::string Fichier(const std::string& ARacine, const std::string& AUAJ, const std::string& ADate,
                           const std::string& ADonnees) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + ARacine + "><PARAMETRES><UAJ>" + AUAJ +
           "</UAJ><ANNEE_SCOLAIRE>2010</ANNEE_SCOLAIRE><DATE_EXPORT>" + ADate +
           "</DATE_EXPORT><HORODATAGE>" + ADate + " 10:00:00</HORODATAGE></PARAMETRES><DONNEES>" + ADonnees +
           "</DONNEES></" + ARacine + ">\n";
}

inline std::string Element(const std::string& ANom, const std::string& AValeur) {
    return AValeur.empty() ? std::string() : "<" + ANom + ">" + AValeur + "</" + ANom + ">";
}

struct TEleveEssai {
    std::string Id, Nom, Prenom, Naissance, IdNational, Division, Groupe, Sortie, Modification = "01/09/2010";
    std::string Option = "030201"; // subject of option 1, empty for none
    std::string IdEtab = "";       // empty: "E" and the identifier
    std::string IdPrv = "";
};

struct TResponsableEssai {
    std::string Id, Nom, Prenom, Civilite, Ligne1, CommuneEtrangere, Eleves; // "1001:1,1002:2" pupil:rank
    std::string Parente = "10";
};

// The exports; a test changes what it needs before writing them.
struct TExportsSconetEssai {
    std::string UAJ = "0750001A";
    std::string Date = "14/09/2010";
    std::vector<TEleveEssai> Eleves = {
        {"1001", "DUPONT", "Léa", "12/03/1996", "070000001AB", "3A", "3AGL1", ""},
        {"1002", "MARTIN", "Tom", "02/05/1996", "070000002AB", "3B", "3AGL1", ""},
        {"1003", "DURAND", "Jean Paul", "20/11/1995", "", "3A", "", ""},
        {"1004", "LEFEVRE", "Marc", "08/08/1996", "070000004AB", "3B", "", "15/06/2010"}};
    std::vector<TResponsableEssai> Responsables = {
        {"501", "DUPONT", "Paul", "MONSIEUR", "1 RUE DES LILAS", "", "1001:1", "20"},
        {"502", "DUPONT", "Anne", "MADAME", "1 RUE DES LILAS", "", "1001:2"},
        {"503", "MARTIN", "Sophie", "MADAME", "12 AVENUE LOUISE", "1000 BRUXELLES", "1002:1"}};
    std::vector<std::string> Divisions = {"3A", "3B"};

    std::string Geographie() const {
        return Fichier("BEE_GEOGRAPHIQUE", UAJ, Date,
                       "<PAYS_NATIONALITES><PAYS_NATIONALITE><CODE_PAYS>100</CODE_PAYS><LIBELLE_COURT>FRANCE"
                       "</LIBELLE_COURT><LIBELLE_LONG>FRANCE</LIBELLE_LONG></PAYS_NATIONALITE><PAYS_NATIONALITE>"
                       "<CODE_PAYS>131</CODE_PAYS><LIBELLE_COURT>BELGIQUE</LIBELLE_COURT><LIBELLE_LONG>BELGIQUE"
                       "</LIBELLE_LONG></PAYS_NATIONALITE></PAYS_NATIONALITES>"
                       "<DEPARTEMENTS><DEPARTEMENT><CODE_DEPARTEMENT_INSEE>075</CODE_DEPARTEMENT_INSEE>"
                       "<LIBELLE_LONG>PARIS</LIBELLE_LONG></DEPARTEMENT></DEPARTEMENTS>"
                       "<COMMUNES><COMMUNE><CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE><CODE_DEPARTEMENT_INSEE>"
                       "075</CODE_DEPARTEMENT_INSEE><LIBELLE_LONG>PARIS</LIBELLE_LONG></COMMUNE></COMMUNES>");
    }
    std::string Etablissements() const {
        return Fichier("BEE_ETABLISSEMENTS", UAJ, Date,
                       "<ACADEMIES><ACADEMIE><CODE_ACADEMIE>01</CODE_ACADEMIE><ETABLISSEMENTS><ETABLISSEMENT>"
                       "<CODE_RNE>0750001A</CODE_RNE><DENOM_PRINC>COLLEGE VICTOR HUGO</DENOM_PRINC>"
                       "</ETABLISSEMENT></ETABLISSEMENTS></ACADEMIE></ACADEMIES>");
    }
    std::string Commun() const {
        return Fichier("BEE_COMMUN", UAJ, Date,
                       "<UAJ><ETAB_UAJ_ID>" + UAJ + "</ETAB_UAJ_ID><DENOM_PRINC>COLLEGE VICTOR HUGO</DENOM_PRINC>"
                       "<LIGNE1_ADRESSE>1 RUE DES ECOLES</LIGNE1_ADRESSE><LIGNE2_ADRESSE>BP 12</LIGNE2_ADRESSE>"
                       "<TELEPHONE>0140000000</TELEPHONE><CODE_POSTAL>75005</CODE_POSTAL>"
                       "<CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE></UAJ>"
                       "<ANNEE_SCOLAIRE><DATE_DEBUT_ELEVE>01/09/2010</DATE_DEBUT_ELEVE></ANNEE_SCOLAIRE>");
    }
    std::string Nomenclatures() const {
        auto code = [](const char* ATable, const char* AElement, const char* ACode, const char* AValeur,
                       const char* ACourt, const char* ALong) {
            return std::string("<") + ATable + "><" + AElement + "><" + ACode + ">" + AValeur + "</" + ACode +
                   "><LIBELLE_COURT>" + ACourt + "</LIBELLE_COURT><LIBELLE_LONG>" + ALong + "</LIBELLE_LONG></" +
                   AElement + "></" + ATable + ">";
        };
        return Fichier(
            "BEE_NOMENCLATURES", UAJ, Date,
            "<MEFS><MEF><CODE_MEF>10010012110</CODE_MEF><FORMATION>3EME</FORMATION><SPECIALITE> </SPECIALITE>"
            "<LIBELLE_LONG>3EME</LIBELLE_LONG><LIBELLE_EDITION>3eme</LIBELLE_EDITION></MEF></MEFS>"
            "<MATIERES><MATIERE><CODE_MATIERE>030201</CODE_MATIERE><CODE_GESTION>AGL1</CODE_GESTION>"
            "<LIBELLE_COURT>ANGLAIS LV1</LIBELLE_COURT><LIBELLE_LONG>ANGLAIS LV1</LIBELLE_LONG></MATIERE>"
            "<MATIERE><CODE_MATIERE>061300</CODE_MATIERE><CODE_GESTION>MATHS</CODE_GESTION><LIBELLE_COURT>"
            "MATHEMATIQUES</LIBELLE_COURT><LIBELLE_LONG>MATHEMATIQUES</LIBELLE_LONG></MATIERE></MATIERES>"
            "<PROGRAMMES><PROGRAMME><CODE_MEF>10010012110</CODE_MEF><CODE_MATIERE>030201</CODE_MATIERE>"
            "<CODE_MODALITE_ELECT>S</CODE_MODALITE_ELECT><HORAIRE>2</HORAIRE></PROGRAMME><PROGRAMME>"
            "<CODE_MEF>10010012110</CODE_MEF><CODE_MATIERE>061300</CODE_MATIERE><CODE_MODALITE_ELECT>x"
            "</CODE_MODALITE_ELECT><HORAIRE>1.5</HORAIRE></PROGRAMME></PROGRAMMES>" +
                code("MODALITES_ELECTION", "MODALITE_ELECTION", "CODE_MODALITE_ELECT", "O", "OBL", "OBLIGATOIRE") +
                code("REGIMES", "REGIME", "CODE_REGIME", "2", "DP DAN", "DEMI-PENSIONNAIRE DANS L'ETABLISSEMENT") +
                "<LIENS_PARENTE><LIEN_PARENTE><CODE_PARENTE>10</CODE_PARENTE><LIBELLE_COURT>MERE</LIBELLE_COURT>"
                "<LIBELLE_LONG>MERE</LIBELLE_LONG></LIEN_PARENTE><LIEN_PARENTE><CODE_PARENTE>20</CODE_PARENTE>"
                "<LIBELLE_COURT>PERE</LIBELLE_COURT><LIBELLE_LONG>PERE</LIBELLE_LONG></LIEN_PARENTE></LIENS_PARENTE>" +
                code("PROFESSIONS", "PROFESSION", "CODE_PROFESSION", "23", "CHEF", "CHEF D'ENTREPRISE") +
                code("SITUATIONS_EMPLOI", "SITUATION_EMPLOI", "CODE_SITUATION", "1", "OCC", "OCCUPE UN EMPLOI") +
                "<PCS_SITUATIONS_EMPLOI><PCS_SITUATION><CODE_PROFESSION>23</CODE_PROFESSION><CODE_SITUATION>1"
                "</CODE_SITUATION></PCS_SITUATION></PCS_SITUATIONS_EMPLOI>" +
                code("PROVENANCES", "PROVENANCE", "CODE_PROVENANCE", "P1", "COLL", "COLLEGE PUBLIC") +
                code("MOTIFS_SORTIE", "MOTIF_SORTIE", "CODE_MOTIF_SORTIE", "D", "DEM", "DEMENAGEMENT") +
                code("STATUTS_ELEVE", "STATUT_ELEVE", "CODE_STATUT", "ST", "SCOL", "SCOLAIRE") +
                code("CONTRATS", "CONTRAT", "CODE_CONTRAT", "10", "PUB", "PUBLIC"));
    }
    std::string Structures() const {
        std::string divisions = "<DIVISIONS>", appartenances;
        for (const std::string& d : Divisions) {
            divisions += "<DIVISION><CODE_STRUCTURE>" + d + "</CODE_STRUCTURE><LIBELLE_LONG>" + d +
                         "</LIBELLE_LONG><CODE_CONTRAT>10</CODE_CONTRAT><CODE_RNE>" + UAJ +
                         "</CODE_RNE><MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>10010012110</CODE_MEF>"
                         "</MEF_APPARTENANCE></MEFS_APPARTENANCE></DIVISION>";
            appartenances += "<DIVISION_APPARTENANCE><CODE_STRUCTURE>" + d + "</CODE_STRUCTURE></DIVISION_APPARTENANCE>";
        }
        return Fichier("BEE_STRUCTURES", UAJ, Date,
                       divisions + "</DIVISIONS><GROUPES><GROUPE><CODE_STRUCTURE>3AGL1</CODE_STRUCTURE><LIBELLE_LONG>"
                                   "ANGLAIS 3E</LIBELLE_LONG><CODE_CONTRAT>10</CODE_CONTRAT><CODE_RNE>" +
                           UAJ + "</CODE_RNE><DIVISIONS_APPARTENANCE>" + appartenances +
                           "</DIVISIONS_APPARTENANCE></GROUPE></GROUPES>");
    }
    std::string ElevesXML() const {
        std::string eleves = "<ELEVES>", options = "<OPTIONS>", structures = "<STRUCTURES>", adresses = "<ADRESSES>";
        for (const TEleveEssai& e : Eleves) {
            eleves += "<ELEVE ELEVE_ID=\"" + e.Id + "\" ELENOET=\"" + e.Id + "\">" + Element("ID_NATIONAL", e.IdNational) +
                      Element("ID_PRV_ELE", e.IdPrv) + "<ID_ELEVE_ETAB>" +
                      (e.IdEtab.empty() ? "E" + e.Id : e.IdEtab) + "</ID_ELEVE_ETAB><NOM>" + e.Nom + "</NOM><PRENOM>" + e.Prenom +
                      "</PRENOM><DATE_NAISS>" + e.Naissance + "</DATE_NAISS><DOUBLEMENT>0</DOUBLEMENT>"
                      "<CODE_SEXE>2</CODE_SEXE><CODE_PAYS>100</CODE_PAYS><CODE_PAYS_NAT>100</CODE_PAYS_NAT>"
                      "<CODE_DEPARTEMENT_NAISS>075</CODE_DEPARTEMENT_NAISS><CODE_COMMUNE_INSEE_NAISS>75056"
                      "</CODE_COMMUNE_INSEE_NAISS><CODE_MEF>10010012110</CODE_MEF><CODE_REGIME>2</CODE_REGIME>"
                      "<CODE_PROVENANCE>P1</CODE_PROVENANCE><TEL_PORTABLE>06.12.34.56.78</TEL_PORTABLE>"
                      "<ACCEPTE_SMS>1</ACCEPTE_SMS><MEL>" + e.Id + "@ecole.fr</MEL><DATE_ENTREE>01/09/2009"
                      "</DATE_ENTREE>" + Element("DATE_SORTIE", e.Sortie) +
                      "<DATE_MODIFICATION>" + e.Modification + "</DATE_MODIFICATION><ADRESSE_ID>A" + e.Id +
                      "</ADRESSE_ID><SCOLARITE_AN_DERNIER><CODE_STRUCTURE>4" + e.Division.substr(1) +
                      " </CODE_STRUCTURE><CODE_MEF>10010012110</CODE_MEF></SCOLARITE_AN_DERNIER></ELEVE>";
            if (!e.Option.empty())
                options += "<OPTION ELEVE_ID=\"" + e.Id + "\"><OPTIONS_ELEVE><NUM_OPTION>1</NUM_OPTION>"
                           "<CODE_MODALITE_ELECT>O</CODE_MODALITE_ELECT><CODE_MATIERE>" + e.Option +
                           "</CODE_MATIERE></OPTIONS_ELEVE></OPTION>";
            structures += "<STRUCTURES_ELEVE ELEVE_ID=\"" + e.Id + "\"><STRUCTURE><CODE_STRUCTURE>" + e.Division +
                          "</CODE_STRUCTURE><TYPE_STRUCTURE>D</TYPE_STRUCTURE></STRUCTURE>";
            if (!e.Groupe.empty())
                structures += "<STRUCTURE><CODE_STRUCTURE>" + e.Groupe +
                              "</CODE_STRUCTURE><TYPE_STRUCTURE>G</TYPE_STRUCTURE></STRUCTURE>";
            structures += "</STRUCTURES_ELEVE>";
            adresses += "<ADRESSE ADRESSE_ID=\"A" + e.Id + "\"><LIGNE1_ADRESSE>" + e.Id +
                        " RUE DES ECOLES</LIGNE1_ADRESSE><CODE_POSTAL>75005</CODE_POSTAL><LIBELLE_POSTAL>PARIS"
                        "</LIBELLE_POSTAL><CODE_DEPARTEMENT>075</CODE_DEPARTEMENT><CODE_COMMUNE_INSEE>75056"
                        "</CODE_COMMUNE_INSEE><LL_PAYS>FRANCE</LL_PAYS><CODE_PAYS>100</CODE_PAYS></ADRESSE>";
        }
        return Fichier("BEE_ELEVES", UAJ, Date,
                       eleves + "</ELEVES>" + options + "</OPTIONS>" + structures + "</STRUCTURES>" + adresses +
                           "</ADRESSES>");
    }
    // Without AAvecAdresses, the guardians' file of the kind that does not carry them.
    std::string ResponsablesXML(bool AAvecAdresses = true) const {
        std::string personnes = "<PERSONNES>", liens = "<RESPONSABLES>", adresses = "<ADRESSES>";
        for (const TResponsableEssai& r : Responsables) {
            personnes += "<PERSONNE PERSONNE_ID=\"" + r.Id + "\"><NOM>" + r.Nom + "</NOM><PRENOM>" + r.Prenom +
                         "</PRENOM><LL_CIVILITE>" + r.Civilite + "</LL_CIVILITE><TEL_PERSONNEL>01 40 00 00 " +
                         r.Id.substr(1) + "</TEL_PERSONNEL><MEL>" + r.Id + "@parents.fr</MEL>"
                         "<CODE_PROFESSION>23</CODE_PROFESSION>" +
                         (AAvecAdresses ? "<ADRESSE_ID>R" + r.Id + "</ADRESSE_ID>" : std::string()) + "</PERSONNE>";
            for (size_t debut = 0; debut < r.Eleves.size();) {
                const size_t fin = std::min(r.Eleves.find(',', debut), r.Eleves.size());
                const std::string lien = r.Eleves.substr(debut, fin - debut);
                const size_t deux = lien.find(':');
                liens += "<RESPONSABLE_ELEVE><ELEVE_ID>" + lien.substr(0, deux) + "</ELEVE_ID><PERSONNE_ID>" + r.Id +
                         "</PERSONNE_ID><RESP_LEGAL>" + lien.substr(deux + 1) + "</RESP_LEGAL><CODE_PARENTE>" +
                         r.Parente + "</CODE_PARENTE></RESPONSABLE_ELEVE>";
                debut = fin + 1;
            }
            if (AAvecAdresses)
                adresses += "<ADRESSE><ADRESSE_ID>R" + r.Id + "</ADRESSE_ID><LIGNE1_ADRESSE>" + r.Ligne1 +
                            "</LIGNE1_ADRESSE><CODE_POSTAL>75005</CODE_POSTAL><LIBELLE_POSTAL>PARIS</LIBELLE_POSTAL>" +
                            Element("COMMUNE_ETRANGERE", r.CommuneEtrangere) + "</ADRESSE>";
        }
        return Fichier("BEE_RESPONSABLES", UAJ, Date,
                       personnes + "</PERSONNES>" + liens + "</RESPONSABLES>" +
                           (AAvecAdresses ? adresses + "</ADRESSES>" : std::string()));
    }
};

// The usual file names of the seven exports, with their bytes.
inline std::vector<std::pair<std::string, std::string>> SeptExports(const TExportsSconetEssai& AExports) {
    return {{"Geographique.xml", AExports.Geographie()},       {"Etablissements.xml", AExports.Etablissements()},
            {"Commun.xml", AExports.Commun()},                 {"Nomenclature.xml", AExports.Nomenclatures()},
            {"Structures.xml", AExports.Structures()},         {"ElevesSansAdresses.xml", AExports.ElevesXML()},
            {"ResponsablesAvecAdresses.xml", AExports.ResponsablesXML()}};
}

// A private folder removed with its content at the end.
struct TDossierSconetEssai {
    TDossierSconetEssai() {
        std::string modele = (std::filesystem::temp_directory_path() / "tlx_sconet_XXXXXX").string();
        if (::mkdtemp(modele.data())) Chemin = modele;
    }
    ~TDossierSconetEssai() {
        std::error_code ec;
        if (!Chemin.empty()) std::filesystem::remove_all(Chemin, ec);
    }
    TDossierSconetEssai(const TDossierSconetEssai&) = delete;
    TDossierSconetEssai& operator=(const TDossierSconetEssai&) = delete;
    template <class Octets>
    String Ecrire(const std::string& ANom, const Octets& AOctets) const {
        const std::string chemin = Chemin + "/" + ANom;
        std::FILE* f = std::fopen(chemin.c_str(), "wb");
        if (!f) return String();
        const bool ok = std::fwrite(AOctets.data(), 1, AOctets.size(), f) == AOctets.size();
        return std::fclose(f) == 0 && ok ? CheminDeSysteme(chemin) : String();
    }
    // The seven exports written, their paths in the same order.
    std::vector<String> EcrireSept(const TExportsSconetEssai& AExports) const {
        std::vector<String> chemins;
        for (const auto& [nom, octets] : SeptExports(AExports)) chemins.push_back(Ecrire(nom, octets));
        return chemins;
    }
    std::string Chemin;
};

} // namespace exports_sconet_essai
