#pragma once
// Import documents of the national staff-and-services system written by the tests from a small
// description of a school: the establishment, the school year, the nomenclatures, the individuals
// with their disciplines and main-teacher duties, the divisions and groups with their MEF, group
// memberships, services and teachers. The bytes are in ISO-8859-15, as the system writes them.
// Also the fuzz target's seeds and the bench's document (a school of any size).

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace documents_sts_essai {

struct TEnseignant {
    std::string Id;
    std::string Heures; // hours a week
    std::string Taux;   // empty: no TAUX_PONDERATION
};

struct TService {
    std::string Matiere;
    std::string Modalite = "CG";
    std::string Heures;
    bool CoEns = false;
    std::vector<TEnseignant> Enseignants;
};

struct TDiscipline {
    std::string Code;
    std::string Heures;
    std::string Libelle;
};

struct TIndividu {
    std::string Id;
    std::string Type = "epp";
    std::string Sexe = "1";
    std::string Nom;
    std::string NomPatronymique; // empty: the name
    std::string Prenom;
    std::string Naissance = "1975-03-12";
    std::string Grade = "CERT";
    std::string Fonction = "ENS";
    std::vector<TDiscipline> Disciplines;
    std::vector<std::string> ProfPrincipal; // division codes
};

struct TDivision {
    std::string Code;
    std::string Effectif = "25";
    std::string Mef;
    std::vector<TService> Services;
};

struct TGroupe {
    std::string Code;
    std::string Libelle;
    std::vector<std::pair<std::string, std::string>> Divisions; // code, head count
    std::vector<TService> Services;
};

struct TEcole {
    std::string UAJ = "0750001A";
    std::string Nom = "COLLEGE";
    std::string Complement = "VICTOR HUGO";
    std::string Adresse = "12 RUE DES ECOLES";
    std::string Commune = "PARIS";
    std::string CodePostal = "75005";
    std::string Telephone = "0140000000";
    std::string Statut = "public";
    std::string Sensible = "false";
    std::string Academie = "PARIS";
    std::string Annee = "2024";
    std::string DebutAnnee = "2024-09-02";
    std::string FinAnnee = "2025-07-04";
    std::vector<std::pair<std::string, std::string>> Matieres = {
        {"020700", "MATHEMATIQUES"}, {"030100", "FRANCAIS"}, {"030201", "ANGLAIS LV1"}};
    std::vector<std::string> Mefs = {"10310019110"};
    std::vector<TIndividu> Individus;
    std::vector<TDivision> Divisions;
    std::vector<TGroupe> Groupes;
    std::string Racine = "STS_TLX";
};

inline std::string Echapper(const std::string& ATexte) {
    std::string s;
    for (char c : ATexte) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        default: s += c;
        }
    }
    return s;
}

// UTF-8 to ISO-8859-15 (the characters of Latin-1 that it shares, and the euro sign and the
// ligatures it adds).
inline std::string Latin9(const std::string& AUtf8) {
    std::string s;
    for (size_t i = 0; i < AUtf8.size();) {
        const unsigned char c = static_cast<unsigned char>(AUtf8[i]);
        uint32_t cp = c;
        size_t n = 1;
        if (c >= 0xE0 && i + 2 < AUtf8.size()) {
            cp = ((c & 0x0F) << 12) | ((AUtf8[i + 1] & 0x3F) << 6) | (AUtf8[i + 2] & 0x3F);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < AUtf8.size()) {
            cp = ((c & 0x1F) << 6) | (AUtf8[i + 1] & 0x3F);
            n = 2;
        }
        i += n;
        switch (cp) {
        case 0x20AC: s += char(0xA4); break;
        case 0x0152: s += char(0xBC); break;
        case 0x0153: s += char(0xBD); break;
        default: s += cp < 256 ? char(cp) : '?';
        }
    }
    return s;
}

inline std::string E(const char* ANom, const std::string& AValeur) {
    return std::string("<") + ANom + ">" + Echapper(AValeur) + "</" + ANom + ">";
}

inline std::string Services(const std::vector<TService>& AServices) {
    if (AServices.empty()) return {};
    std::string s = "<SERVICES>";
    for (const TService& service : AServices) {
        s += "<SERVICE CODE_MATIERE=\"" + service.Matiere + "\" CODE_MOD_COURS=\"" + service.Modalite + "\">" +
             E("HEURES_STRUCTURE", service.Heures) + E("CO_ENS", service.CoEns ? "true" : "false");
        if (!service.Enseignants.empty()) {
            s += "<ENSEIGNANTS>";
            for (const TEnseignant& e : service.Enseignants) {
                s += "<ENSEIGNANT TYPE=\"epp\" ID=\"" + e.Id + "\">" + E("HEURES_AGENT", e.Heures);
                if (!e.Taux.empty()) s += E("TAUX_PONDERATION", e.Taux);
                s += "</ENSEIGNANT>";
            }
            s += "</ENSEIGNANTS>";
        }
        s += "</SERVICE>";
    }
    return s + "</SERVICES>";
}

// The document of the school; AVariante replaces its first occurrence of the pair's first text
// by the second (a document made invalid or hostile by the tests).
inline std::string Document(const TEcole& AEcole) {
    std::string d = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<" + AEcole.Racine + ">";
    d += "<PARAMETRES><UAJ CODE=\"" + AEcole.UAJ + "\">" + E("SIGLE", "CLG") + E("DENOM_PRINC", AEcole.Nom) +
         E("DENOM_COMPL", AEcole.Complement) + E("CODE_NATURE", "340") + E("CODE_CATEGORIE", "1") +
         E("MENTION_DISTRIBUTION", "") + E("ADRESSE", AEcole.Adresse) + E("COMMUNE", AEcole.Commune) +
         E("CODE_POSTAL", AEcole.CodePostal) + E("BOITE_POSTALE", "") + E("CEDEX", "") +
         E("TELEPHONE", AEcole.Telephone) + E("STATUT", AEcole.Statut) + E("ETABLISSEMENT_SENSIBLE", AEcole.Sensible) +
         "<ACADEMIE>" + E("CODE", "01") + E("LIBELLE", AEcole.Academie) + "</ACADEMIE></UAJ>";
    d += "<ANNEE_SCOLAIRE>" + E("ANNEE", AEcole.Annee) + E("DATE_DEBUT", AEcole.DebutAnnee) +
         E("DATE_FIN", AEcole.FinAnnee) + "</ANNEE_SCOLAIRE></PARAMETRES>";
    d += "<NOMENCLATURES>";
    d += "<TYPES_AHE><TYPE_AHE CODE=\"ARE1\">" + E("LIBELLE_COURT", "Soutien") + E("LIBELLE_LONG", "Heures de soutien") +
         "</TYPE_AHE></TYPES_AHE>";
    d += "<CIVILITES><CIVILITE CODE=\"1\">" + E("LIBELLE_COURT", "M.") + E("LIBELLE_LONG", "Monsieur") +
         "</CIVILITE><CIVILITE CODE=\"2\">" + E("LIBELLE_COURT", "MME") + E("LIBELLE_LONG", "Madame") +
         "</CIVILITE></CIVILITES>";
    d += "<MEFSTATS4><MEFSTAT4 CODE=\"1031\">" + E("LIBELLE_COURT", "3EME") + E("LIBELLE_LONG", "3EME GENERALE") +
         E("INDEMNITE_PP_AUTORISEE", "true") + "</MEFSTAT4></MEFSTATS4>";
    d += "<TAUX_PONDS><TAUX_POND TAUX=\"1\">" + E("CPGE_BTS", "N") + "</TAUX_POND><TAUX_POND TAUX=\"1.25\">" +
         E("CPGE_BTS", "O") + "</TAUX_POND></TAUX_PONDS>";
    d += "<MODS_COURS><MOD_COURS CODE=\"CG\">" + E("LIBELLE_COURT", "COURS GENERAL") +
         E("LIBELLE_LONG", "COURS GENERAL") + E("CO_ENS", "false") + "</MOD_COURS><MOD_COURS CODE=\"CO\">" +
         E("LIBELLE_COURT", "CO-ENSEIGNEMENT") + E("LIBELLE_LONG", "CO-ENSEIGNEMENT") + E("CO_ENS", "true") +
         "</MOD_COURS></MODS_COURS>";
    d += "<CONTRATS><CONTRAT CODE=\"10\">" + E("CODE_GESTION", "PU") + E("LIBELLE_COURT", "PUBLIC") +
         E("LIBELLE_LONG", "ENSEIGNEMENT PUBLIC") + "</CONTRAT></CONTRATS>";
    d += "<MATIERES>";
    for (const auto& [code, libelle] : AEcole.Matieres)
        d += "<MATIERE CODE=\"" + code + "\">" + E("CODE_GESTION", libelle.substr(0, 6)) + E("LIBELLE_COURT", libelle) +
             E("LIBELLE_LONG", libelle) + E("LIBELLE_EDITION", libelle) + "</MATIERE>";
    d += "</MATIERES><MEFS>";
    for (const std::string& mef : AEcole.Mefs)
        d += "<MEF CODE=\"" + mef + "\">" + E("FORMATION", "3EME") + E("SPECIALITE", mef.substr(7)) +
             E("LIBELLE_LONG", "3EME GENERALE " + mef) + E("LIBELLE_EDITION", "3e " + mef) +
             E("MEFSTAT11", mef) + E("MEFSTAT4", "1031") + "</MEF>";
    d += "</MEFS><PROGRAMMES>";
    for (const std::string& mef : AEcole.Mefs)
        for (const auto& [code, libelle] : AEcole.Matieres)
            d += "<PROGRAMME>" + E("CODE_MEF", mef) + E("CODE_MATIERE", code) + E("HORAIRE", "2.5") + "</PROGRAMME>";
    d += "</PROGRAMMES></NOMENCLATURES>";
    d += "<DONNEES><INDIVIDUS>";
    for (const TIndividu& i : AEcole.Individus) {
        d += "<INDIVIDU TYPE=\"" + i.Type + "\" ID=\"" + i.Id + "\">" + E("SEXE", i.Sexe) +
             E("CIVILITE", i.Sexe == "2" ? "2" : "1") + E("NOM_USAGE", i.Nom) +
             E("NOM_PATRONYMIQUE", i.NomPatronymique.empty() ? i.Nom : i.NomPatronymique) + E("PRENOM", i.Prenom) +
             E("DATE_NAISSANCE", i.Naissance);
        if (!i.Grade.empty()) d += E("GRADE", i.Grade);
        if (!i.Fonction.empty()) d += E("FONCTION", i.Fonction);
        if (!i.ProfPrincipal.empty()) {
            d += "<PROFS_PRINC>";
            for (const std::string& division : i.ProfPrincipal)
                d += "<PROF_PRINC>" + E("CODE_STRUCTURE", division) + E("DATE_DEBUT", "2024-09-02") +
                     E("DATE_FIN", "2025-07-04") + "</PROF_PRINC>";
            d += "</PROFS_PRINC>";
        }
        if (!i.Disciplines.empty()) {
            d += "<DISCIPLINES>";
            for (const TDiscipline& disc : i.Disciplines)
                d += "<DISCIPLINE CODE=\"" + disc.Code + "\">" + E("NB_HEURES", disc.Heures) +
                     E("LIBELLE_COURT", disc.Libelle) + "</DISCIPLINE>";
            d += "</DISCIPLINES>";
        }
        d += "</INDIVIDU>";
    }
    d += "</INDIVIDUS><STRUCTURE><DIVISIONS>";
    for (const TDivision& div : AEcole.Divisions) {
        d += "<DIVISION CODE=\"" + div.Code + "\">" + E("LIBELLE_LONG", "CLASSE " + div.Code) +
             E("EFFECTIF_PREVU", div.Effectif) + E("EFFECTIF_CALCULE", "0") + E("CODE_CONTRAT", "10");
        if (!div.Mef.empty())
            d += "<MEFS_APPARTENANCE><MEF_APPARTENANCE CODE=\"" + div.Mef + "\">" + E("EFFECTIF_PREVU", div.Effectif) +
                 E("EFFECTIF_CALCULE", "0") + "</MEF_APPARTENANCE></MEFS_APPARTENANCE>";
        d += Services(div.Services) + "</DIVISION>";
    }
    d += "</DIVISIONS><GROUPES>";
    for (const TGroupe& g : AEcole.Groupes) {
        // The services first: the group's fields and memberships come after them.
        d += "<GROUPE CODE=\"" + g.Code + "\">" + Services(g.Services) + E("LIBELLE_LONG", g.Libelle) +
             E("EFFECTIF_PREVU", "20") + E("EFFECTIF_CALCULE", "0") + E("EFFECTIF_MAX_TLX", "24");
        if (!g.Divisions.empty()) {
            d += "<DIVISIONS_APPARTENANCE>";
            for (const auto& [code, effectif] : g.Divisions)
                d += "<DIVISION_APPARTENANCE CODE=\"" + code + "\">" + E("EFFECTIF_PREVU", effectif) +
                     E("EFFECTIF_CALCULE", "0") + "</DIVISION_APPARTENANCE>";
            d += "</DIVISIONS_APPARTENANCE>";
        }
        d += "</GROUPE>";
    }
    d += "</GROUPES></STRUCTURE></DONNEES></" + AEcole.Racine + ">\n";
    return Latin9(d);
}

// The document with its first occurrence of ATexte replaced by ARemplacement.
inline std::string Variante(std::string ADocument, const std::string& ATexte, const std::string& ARemplacement) {
    const size_t p = ADocument.find(ATexte);
    if (p != std::string::npos) ADocument.replace(p, ATexte.size(), ARemplacement);
    return ADocument;
}

// A small school: three teachers (one of them local), two divisions of one MEF with their
// services, a group across both with a co-taught service.
inline TEcole EcoleEssai() {
    TEcole e;
    TIndividu dupont{"1001", "epp", "1", "DUPONT", "", "Jean", "1975-03-12", "CERT", "ENS", {}, {}};
    dupont.Disciplines = {{"L1300", "18", "MATHEMATIQUES"}};
    dupont.ProfPrincipal = {"3A"};
    TIndividu martin{"1002", "epp", "2", "MARTIN", "DURAND", "Sophie", "1975-03-12", "CERT", "ENS", {}, {}};
    martin.Disciplines = {{"L0202", "10", "LETTRES MODERNES"}, {"L0201", "8", "LETTRES CLASSIQUES"}};
    martin.ProfPrincipal = {"3B"};
    TIndividu leroy{"1003", "local", "1", "LEROY", "", "Paul", "1975-03-12", "CERT", "ENS", {}, {}};
    leroy.Fonction = "";
    leroy.Disciplines = {{"L0422", "18", "ANGLAIS"}};
    TIndividu directeur{"1004", "epp", "2", "BLANC", "", "Anne", "1975-03-12", "CERT", "DIR", {}, {}};
    directeur.Fonction = "DIR";
    e.Individus = {dupont, martin, leroy, directeur};
    // Weekly hours below 3: the base verifier takes a subject's weekly duration of 3 hours or more
    // for a suspect one.
    e.Divisions = {{"3A", "26", "10310019110", {{"020700", "CG", "2.5", false, {{"1001", "2.5", ""}}},
                                               {"030100", "CG", "2", false, {{"1002", "2", ""}}}}},
                   {"3B", "24", "10310019110", {{"020700", "CG", "2.5", false, {{"1001", "2.5", ""}}},
                                               {"030100", "CG", "2", false, {{"1002", "2", ""}}}}}};
    e.Groupes = {{"ANG1", "ANGLAIS GROUPE 1", {{"3A", "12"}, {"3B", "10"}},
                  {{"030201", "CG", "1.5", false, {{"1003", "1.5", ""}}}}}};
    return e;
}

// A folder of its own for a test's files, removed with it.
struct TDossierEssai {
    TDossierEssai() {
        std::string modele = (std::filesystem::temp_directory_path() / "tlx_sts_XXXXXX").string();
        if (::mkdtemp(modele.data())) Chemin = modele;
    }
    ~TDossierEssai() {
        std::error_code ec;
        if (!Chemin.empty()) std::filesystem::remove_all(Chemin, ec);
    }
    TDossierEssai(const TDossierEssai&) = delete;
    TDossierEssai& operator=(const TDossierEssai&) = delete;
    // The path (UTF-8) of a new file of the folder holding AOctets.
    std::string Ecrire(const std::string& ANom, const std::string& AOctets) const {
        const std::string chemin = Chemin + "/" + ANom;
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(AOctets.data(), std::streamsize(AOctets.size()));
        return chemin;
    }
    std::string Chemin;
};

} // namespace documents_sts_essai
