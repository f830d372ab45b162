#pragma once
// The seven national pupil exports as the tests and the fuzz target write them (one or a few
// records of every record class, references between files by key), and an import base that
// reads chosen files from disk without a dialog.

#include "exchange/nationalxml/BaseDbXMLSconet.h"
#include "foundation/files/NomsFichiers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fichiers_nationaux_essai {

inline std::string Parametres(const char* AUAJ) {
    return std::string("<PARAMETRES><UAJ>") + AUAJ +
           "</UAJ><ANNEE_SCOLAIRE>2010</ANNEE_SCOLAIRE><DATE_EXPORT>14/09/2010</DATE_EXPORT>"
           "<HORODATAGE>14/09/2010 10:00:00</HORODATAGE></PARAMETRES>";
}

inline std::string Fichier(const char* ARacine, const char* AUAJ, const std::string& ADonnees) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + ARacine + ">" + Parametres(AUAJ) +
           "<DONNEES>" + ADonnees + "</DONNEES></" + ARacine + ">\n";
}

inline std::string Geographie() {
    return Fichier(
        "BEE_GEOGRAPHIQUE", "9999999Z",
        "<PAYS_NATIONALITES><PAYS_NATIONALITE><CODE_PAYS>100</CODE_PAYS><LIBELLE_COURT>FRANCE</LIBELLE_COURT>"
        "<LIBELLE_LONG>FRANCE</LIBELLE_LONG></PAYS_NATIONALITE></PAYS_NATIONALITES>"
        "<DEPARTEMENTS><DEPARTEMENT><CODE_DEPARTEMENT_INSEE>075</CODE_DEPARTEMENT_INSEE>"
        "<CODE_DEPARTEMENT_MEN>075</CODE_DEPARTEMENT_MEN><CODE_ACADEMIE>01</CODE_ACADEMIE>"
        "<LIBELLE_LONG>PARIS</LIBELLE_LONG></DEPARTEMENT></DEPARTEMENTS>"
        "<COMMUNES><COMMUNE><CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE>"
        "<CODE_DEPARTEMENT_INSEE>075</CODE_DEPARTEMENT_INSEE><LIBELLE_LONG>PARIS</LIBELLE_LONG></COMMUNE>"
        "</COMMUNES>");
}

inline std::string Etablissements() {
    return Fichier(
        "BEE_ETABLISSEMENTS", "9999999Z",
        "<ACADEMIES><ACADEMIE><CODE_ACADEMIE>01</CODE_ACADEMIE><ETABLISSEMENTS><ETABLISSEMENT>"
        "<CODE_RNE>0750001A</CODE_RNE><DENOM_PRINC>COLLEGE A</DENOM_PRINC>"
        "<DATE_OUVERTURE>01/09/1970</DATE_OUVERTURE></ETABLISSEMENT></ETABLISSEMENTS></ACADEMIE></ACADEMIES>"
        "<ETABLISSEMENTS><ETABLISSEMENT><CODE_RNE>0750002B</CODE_RNE></ETABLISSEMENT></ETABLISSEMENTS>");
}

inline std::string Commun(const char* AUAJ = "0750001A") {
    return Fichier("BEE_COMMUN", AUAJ,
                   "<UAJ><ETAB_UAJ_ID>0750001A</ETAB_UAJ_ID><DENOM_PRINC>COLLEGE A</DENOM_PRINC>"
                   "<CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE><CODE_PAYS>999</CODE_PAYS></UAJ>"
                   "<ANNEE_SCOLAIRE><DATE_DEBUT_ELEVE>01/09/2010</DATE_DEBUT_ELEVE>"
                   "<DATE_FIN_ELEVE>2011-07-05</DATE_FIN_ELEVE></ANNEE_SCOLAIRE>"
                   "<PERIODES_PEDAGOGIQUES><PERIODE_PEDAGOGIQUE><CODE_PERIODE>T1</CODE_PERIODE>"
                   "<DATE_DEBUT>01/09/2010</DATE_DEBUT></PERIODE_PEDAGOGIQUE></PERIODES_PEDAGOGIQUES>"
                   "<CALENDRIERS_FERMETURES><CALENDRIER_FERMETURE><LC_MOTIF>TOUSS</LC_MOTIF>"
                   "</CALENDRIER_FERMETURE></CALENDRIERS_FERMETURES>");
}

inline std::string Nomenclatures(const char* AUAJ = "0750001A") {
    auto code = [](const char* ATable, const char* AElement, const char* ACode, const char* AValeur) {
        return std::string("<") + ATable + "><" + AElement + "><" + ACode + ">" + AValeur + "</" + ACode +
               "><LIBELLE_COURT>C</LIBELLE_COURT><LIBELLE_LONG>L</LIBELLE_LONG></" + AElement + "></" +
               ATable + ">";
    };
    return Fichier(
        "BEE_NOMENCLATURES", AUAJ,
        "<MEFS><MEF><CODE_MEF>100</CODE_MEF><FORMATION>3EME</FORMATION>"
        "<DATE_OUVERTURE>01/09/2000</DATE_OUVERTURE></MEF></MEFS>"
        "<MATIERES><MATIERE><CODE_MATIERE>0300</CODE_MATIERE><LIBELLE_COURT>FRANC</LIBELLE_COURT>"
        "</MATIERE></MATIERES>"
        "<PROGRAMMES><PROGRAMME><CODE_MEF>100</CODE_MEF><CODE_MATIERE>0300</CODE_MATIERE>"
        "<HORAIRE>1.5</HORAIRE></PROGRAMME><PROGRAMME><CODE_MEF>999</CODE_MEF>"
        "<CODE_MATIERE>0300</CODE_MATIERE><HORAIRE>1,5</HORAIRE></PROGRAMME></PROGRAMMES>"
        "<OPTIONS_OBLIGATOIRES><OPTION_OBLIGATOIRE><CODE_MEF>100</CODE_MEF><CODE_MATIERE>0300</CODE_MATIERE>"
        "</OPTION_OBLIGATOIRE></OPTIONS_OBLIGATOIRES>" +
            code("MODALITES_ELECTION", "MODALITE_ELECTION", "CODE_MODALITE_ELECT", "O") +
            code("REGIMES", "REGIME", "CODE_REGIME", "2") +
            code("LIENS_PARENTE", "LIEN_PARENTE", "CODE_PARENTE", "10") +
            "<BOURSES><BOURSE><CODE_BOURSE>B1</CODE_BOURSE></BOURSE></BOURSES>" +
            code("PROFESSIONS", "PROFESSION", "CODE_PROFESSION", "23") +
            "<SITUATIONS_EMPLOI><SITUATION_EMPLOI><CODE_SITUATION>1</CODE_SITUATION></SITUATION_EMPLOI>"
            "</SITUATIONS_EMPLOI>"
            "<PCS_SITUATIONS_EMPLOI><PCS_SITUATION><CODE_PROFESSION>23</CODE_PROFESSION>"
            "<CODE_SITUATION>1</CODE_SITUATION></PCS_SITUATION></PCS_SITUATIONS_EMPLOI>" +
            code("PROVENANCES", "PROVENANCE", "CODE_PROVENANCE", "P") +
            code("MOTIFS_SORTIE", "MOTIF_SORTIE", "CODE_MOTIF_SORTIE", "M") +
            code("STATUTS_ELEVE", "STATUT_ELEVE", "CODE_STATUT", "ST") +
            code("CONTRATS", "CONTRAT", "CODE_CONTRAT", "10") +
            code("TYPES_ETABLISSEMENT", "TYPE_ETABLISSEMENT", "CODE_TYPE_ETAB", "CLG"));
}

inline std::string Structures(const char* AUAJ = "0750001A") {
    return Fichier("BEE_STRUCTURES", AUAJ,
                   "<DIVISIONS><DIVISION><CODE_STRUCTURE>3A</CODE_STRUCTURE><CODE_CONTRAT>10</CODE_CONTRAT>"
                   "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>100</CODE_MEF></MEF_APPARTENANCE>"
                   "</MEFS_APPARTENANCE></DIVISION></DIVISIONS>"
                   "<GROUPES><GROUPE><CODE_STRUCTURE>G1</CODE_STRUCTURE>"
                   "<MEFS_APPARTENANCE><MEF_APPARTENANCE><CODE_MEF>100</CODE_MEF></MEF_APPARTENANCE>"
                   "</MEFS_APPARTENANCE><DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE>"
                   "<CODE_STRUCTURE>3A</CODE_STRUCTURE></DIVISION_APPARTENANCE></DIVISIONS_APPARTENANCE>"
                   "</GROUPE></GROUPES>");
}

inline std::string Eleves(const char* AUAJ = "0750001A") {
    return Fichier(
        "BEE_ELEVES", AUAJ,
        "<ELEVES><ELEVE ELEVE_ID=\"1001\" ELENOET=\"5\" AUTRE=\"x\"><NOM>\n   Dupont  \n</NOM>"
        "<INCONNU><PRENOM>Jean</PRENOM></INCONNU><DATE_NAISS>15/09/2000</DATE_NAISS><CODE_MEF>100</CODE_MEF>"
        "<CODE_PAYS>100</CODE_PAYS><ADRESSE_ID>12</ADRESSE_ID>"
        "<SCOLARITE_AN_DERNIER><CODE_STRUCTURE>4B</CODE_STRUCTURE><CODE_MEF>100</CODE_MEF></"
        "SCOLARITE_AN_DERNIER>"
        "</ELEVE>"
        "<ELEVE ELEVE_ID=\"1002\"><NOM>Martin &amp; Fils</NOM><DATE_NAISS>2000-09-15</DATE_NAISS>"
        "<CODE_MEF>555</CODE_MEF><ADRESSE_ID>12</ADRESSE_ID></ELEVE>"
        "<ELEVE "
        "ELEVE_ID=\"1003\"><NOM>Durand</NOM><ADRESSE_ID>1</ADRESSE_ID><CODE_MEF></CODE_MEF></ELEVE></ELEVES>"
        "<OPTIONS><OPTION ELEVE_ID=\"1001\"><OPTIONS_ELEVE><NUM_OPTION>1</NUM_OPTION>"
        "<CODE_MATIERE>0300</CODE_MATIERE></OPTIONS_ELEVE></OPTION>"
        "<OPTION "
        "ELEVE_ID=\"9999\"><OPTIONS_ELEVE><NUM_OPTION>2</NUM_OPTION></OPTIONS_ELEVE></OPTION></OPTIONS>"
        "<STRUCTURES><STRUCTURES_ELEVE ELEVE_ID=\"1001\"><STRUCTURE><CODE_STRUCTURE>3A</CODE_STRUCTURE>"
        "<TYPE_STRUCTURE>D</TYPE_STRUCTURE></STRUCTURE></STRUCTURES_ELEVE></STRUCTURES>"
        "<BOURSES><BOURSE ELEVE_ID=\"1001\"><CODE_BOURSE>B1</CODE_BOURSE></BOURSE></BOURSES>"
        "<ADRESSES><ADRESSE ADRESSE_ID=\"12\"><LIGNE1_ADRESSE>1 RUE A</LIGNE1_ADRESSE></ADRESSE>"
        "<ADRESSE ADRESSE_ID=\"1\"><LIGNE1_ADRESSE>2 RUE B</LIGNE1_ADRESSE></ADRESSE></ADRESSES>");
}

inline std::string Responsables(const char* AUAJ = "0750001A") {
    return Fichier(
        "BEE_RESPONSABLES", AUAJ,
        "<PERSONNES><PERSONNE PERSONNE_ID=\"501\"><NOM>Dupont</NOM><ADRESSE_ID>7</ADRESSE_ID>"
        "<CODE_PROFESSION>23</CODE_PROFESSION></PERSONNE></PERSONNES>"
        "<RESPONSABLES><RESPONSABLE_ELEVE><ELEVE_ID>1001</ELEVE_ID><PERSONNE_ID>501</PERSONNE_ID>"
        "<CODE_PARENTE>10</CODE_PARENTE><RESP_LEGAL>1</RESP_LEGAL></RESPONSABLE_ELEVE>"
        "<RESPONSABLE_ELEVE><ELEVE_ID>1002</ELEVE_ID><PERSONNE_ID>777</PERSONNE_ID></RESPONSABLE_ELEVE>"
        "</RESPONSABLES>"
        "<ADRESSES><ADRESSE><ADRESSE_ID>7</ADRESSE_ID><LIGNE1_ADRESSE>3 RUE C</LIGNE1_ADRESSE></ADRESSE>"
        "</ADRESSES>");
}

// The seven files by root element, in the order of their descriptors.
inline std::vector<std::pair<std::string, std::string>> SeptFichiers() {
    return {{"BEE_GEOGRAPHIQUE", Geographie()},
            {"BEE_ETABLISSEMENTS", Etablissements()},
            {"BEE_COMMUN", Commun()},
            {"BEE_NOMENCLATURES", Nomenclatures()},
            {"BEE_STRUCTURES", Structures()},
            {"BEE_ELEVES", Eleves()},
            {"BEE_RESPONSABLES", Responsables()}};
}

inline bool EcrireFichier(const String& AChemin, const std::string& AOctets) {
    std::FILE* f = std::fopen(CheminSysteme(AChemin).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(AOctets.data(), 1, AOctets.size(), f) == AOctets.size();
    return std::fclose(f) == 0 && ok;
}

// A private folder removed with its content at the end.
struct TDossierEssai {
    TDossierEssai() {
        std::string modele = (std::filesystem::temp_directory_path() / "tlx_nationaux_XXXXXX").string();
        if (::mkdtemp(modele.data())) Chemin = modele;
    }
    ~TDossierEssai() {
        std::error_code ec;
        if (!Chemin.empty()) std::filesystem::remove_all(Chemin, ec);
    }
    TDossierEssai(const TDossierEssai&) = delete;
    TDossierEssai& operator=(const TDossierEssai&) = delete;
    // The path of a new file of the folder holding AOctets.
    String Ecrire(const std::string& ANom, const std::string& AOctets) const {
        const String chemin = CheminDeSysteme(Chemin + "/" + ANom);
        return EcrireFichier(chemin, AOctets) ? chemin : String();
    }
    std::string Chemin;
};

} // namespace fichiers_nationaux_essai

// Reads the files of Chemins (by root element) without a dialog; records what the import did.
class TBaseSconetEssai : public TBaseDbXMLSconet {
public:
    std::map<String, String> Chemins;
    std::vector<TClasseArticle> TablesOmises;
    bool Transfert = true;
    int32_t Transferts = 0;
    int32_t Terminaisons = 0;
    std::vector<std::pair<String, String>> Messages; // (message, title)

    bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String&) override {
        for (auto& f : AFichiers) {
            const auto it = Chemins.find(f->FNoeudRacine);
            f->FAImporter = it != Chemins.end();
            if (f->FAImporter) f->FChemin = it->second;
        }
        return true;
    }
    bool TransfertDemande() override {
        ++Transferts;
        return Transfert;
    }
    bool ImportPossible() override { return true; }
    void TerminerImport(ComPtr<IErreurStatut>& AErreur) override {
        ++Terminaisons;
        AErreur = nullptr;
    }
    void DeclarerTables(std::vector<TDefinitionTable>& ADefinitions) override {
        TBaseDbXMLSconet::DeclarerTables(ADefinitions);
        std::erase_if(ADefinitions, [&](const TDefinitionTable& d) {
            return std::find(TablesOmises.begin(), TablesOmises.end(), d.FClasseArticle) !=
                   TablesOmises.end();
        });
    }
    String GetRepertoireMemorise() override { return {}; }
    void MemoriserRepertoire(const String&) override {}
    void AfficherMessage(const String& AMessage, const String& ATitre) override {
        Messages.emplace_back(AMessage, ATitre);
    }
};
