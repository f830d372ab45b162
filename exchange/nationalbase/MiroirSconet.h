#pragma once
// What the national pupil exports bring to the base, record by record, as plain values, and the
// writer that puts them into the base: the mirror of the national data (pupils, guardians,
// divisions, groups, subjects, MEF and their links), the reference lists (situations,
// professions, provenances, pupil statuses, reasons for leaving, kinships, contracts, regimes)
// and the geography (countries, departments, towns), every change through the base's services
// so that it is journaled and sent to the clients like a client's own.
//
// The import base reads the values out of its articles (exchange/nationalimport/) and hands them
// over here: the import kernel's article classes and the base tables' cannot meet in one unit, so
// this header names neither.
//
//     std::unique_ptr<IMiroirSconet> miroir = CreerMiroirSconet(base);
//     const uint32_t matiere = miroir->TransfererMatiere(etablissement, {u"030100", u"FRANC", ...});
//
// A number 0 stands for none: an article not found, not made, or a record that failed.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TBaseXiBrv;

// A code with its two labels (the reference lists, contracts, regimes).
struct TypeLibellesSconet {
    String Code;
    String LibelleCourt;
    String LibelleLong;
};

// The reference lists found by their national code.
enum TypeListeSconet : uint8_t { LS_Situation, LS_Profession, LS_Provenance, LS_StatutEleve, LS_MotifDeSortie,
                                 LS_LienParente };

// The establishment's own record of the common file.
struct TypeUAJSconet {
    String DenomPrinc;
    String Lignes[4];
    String CodePostal;
    String LibelleCommune; // the long label of its town, empty when none
    String Telephone;
};

struct TypeMatiereSconet {
    String CodeMatiere;
    String CodeGestion;
    String LibelleCourt;
    String LibelleLong;
};

struct TypeMEFSconet {
    String CodeMEF;
    String Formation;
    String Specialite;
    String LibelleEdition;
    String LibelleLong;
};

// A subject of a MEF: the mirror subject and MEF, the weekly hours, the election code.
struct TypeProgrammeSconet {
    uint32_t Matiere = 0;
    uint32_t MEF = 0;
    double Horaire = 0;
    String CodeModaliteElection;
};

// A division or a group of the structures file.
struct TypeStructureSconet {
    String CodeStructure;
    uint32_t Contrat = 0;
    String CodeRNE;
};

struct TypePaysSconet {
    String LibelleLong;
    String CodePays;
};

struct TypeAdresseSconet {
    String Lignes[4];
    String CodePostal;
    String CommuneEtrangere;
    String CodePays;
    String CodeCommuneInsee;
    String LLPays;
    String CodeDepartement;
    String LibellePostal;
};

struct TypeEleveSconet {
    String Nom;
    String Prenom;
    String Prenom2;
    String Prenom3;
    String IdNational;
    String IdEleveEtab;
    int32_t IdPrv = -1; // the national numbers read as integers; -1 when empty or not one
    int32_t EleveId = -1;
    TDateTime DateNaiss;
    String CodeSexe;
    // The birth town's name (the commune record's long label, else the name as written), the
    // INSEE code of its department and its own INSEE code (empty when none).
    String VilleNaissance;
    String DepartementNaiss;
    String CodeCommuneNaiss;
    std::optional<TypePaysSconet> PaysNat;
    std::optional<TypePaysSconet> Pays;
    String Doublement;
    uint32_t MEF = 0;
    std::optional<TypeLibellesSconet> Regime;
    uint32_t Provenance = 0;
    uint32_t MotifSortie = 0;
    String AdhesionTransport;
    TDateTime DateEntree;
    TDateTime DateSortie;
    TDateTime DateModification;
    String TelPortable;
    String AccepteSMS;
    String Mel;
    std::optional<TypeAdresseSconet> Adresse;
};

struct TypePersonneSconet {
    String Nom;
    String Prenom;
    int32_t IdPrv = -1;
    int32_t PersonneId = -1;
    String LCCivilite;
    String LLCivilite;
    String Mel;
    String TelPersonnel;
    String TelPortable;
    String TelProfessionnel;
    String AccepteSMS;
    String CommunicationAdresse;
    uint32_t Profession = 0;
    std::optional<TypeAdresseSconet> Adresse;
};

// A guardian of a pupil: the mirror guardian already found for the person (0 when none), the
// person, the mirror pupil, the kinship (mirror number and national code) and the legal rank
// ("1", "2", else none).
struct TypeResponsableEleveSconet {
    uint32_t Responsable = 0;
    TypePersonneSconet Personne;
    uint32_t Eleve = 0;
    uint32_t Parente = 0;
    std::optional<String> CodeParente;
    String RespLegal;
};

// The operation the import records in the base's log, by its run (see TypeInfoBaseOperation).
struct TypeOperationImportSconet {
    bool Codification = false;
    bool ImporterEleves = false;
    bool MettreAJourEleves = false;
    bool AvecGroupes = false;
    bool BaseVide = false;
};
// The ordinal of the operation kind.
uint8_t OperationImportSconet(const TypeOperationImportSconet& AOperation);

class IMiroirSconet {
public:
    virtual ~IMiroirSconet() = default;

    // The run -----------------------------------------------------------------------------------
    // The scheduled backup, archive and extra-backup tasks of the base held (or let go).
    virtual void SuspendreTaches(bool ASuspendre) = 0;
    // No pupil in the base.
    virtual bool BaseSansEleve() = 0;
    // The first day of the base's school year.
    virtual TDateTime PremierJourAnnee() = 0;
    // The base establishment whose establishment has that RNE number; else, when the principal
    // one has no number yet, the principal, given the number through the establishment service;
    // 0 when neither. The one found becomes the establishment to process (SetEtablissementATraiter).
    virtual uint32_t EtablissementDeUAJ(const String& AUAJ) = 0;
    // The base establishment whose establishment has that RNE number; 0 when none.
    virtual uint32_t EtablissementDeRNE(const String& ARNE) = 0;
    // Before the transfer: in import mode the mirror guardians and links deleted and the
    // establishment's mirror pupils; in both, every mirror pupil marked not to process.
    virtual void PreparerMiroir(bool AImport, uint32_t AEtablissement) = 0;
    // After the transfer: the pupil run of the national data over the establishments, the pupils
    // that could not be transferred named; then, unless it was abandoned, the operation logged
    // (best effort) and a base not yet managed per pupil switched to it. Whether it was
    // abandoned; the run's report in ARapport.
    virtual bool RecupererEleves(const std::vector<uint32_t>& AEtablissements,
                                 const std::vector<String>& AElevesEnEchec, uint8_t AOptionsChampsVides,
                                 const TypeOperationImportSconet& AOperation, String& ARapport) = 0;

    // Nomenclatures, structures, geography ------------------------------------------------------
    // The establishment and its coordinates rewritten from the common file's record.
    virtual void TransfererUAJ(uint32_t AEtablissement, const TypeUAJSconet& AUAJ) = 0;
    virtual uint32_t TransfererMatiere(uint32_t AEtablissement, const TypeMatiereSconet& AMatiere) = 0;
    virtual uint32_t TransfererListe(TypeListeSconet AListe, const TypeLibellesSconet& ALibelles) = 0;
    virtual uint32_t TransfererContrat(const TypeLibellesSconet& ALibelles) = 0;
    virtual uint32_t TransfererProfessionSituation(uint32_t AProfession, uint32_t ASituation) = 0;
    virtual uint32_t TransfererMEF(const TypeMEFSconet& AMEF) = 0;
    virtual uint32_t TransfererProgramme(const TypeProgrammeSconet& AProgramme) = 0;
    // In the base establishment of the structure's RNE (AEtablissement; 0, and 0 answered, when
    // no base establishment has it).
    virtual uint32_t TransfererDivision(const TypeStructureSconet& ADivision, uint32_t& AEtablissement) = 0;
    virtual bool TransfererDivisionMEF(uint32_t ADivision, uint32_t AMEF) = 0;
    virtual uint32_t TransfererGroupe(const TypeStructureSconet& AGroupe, uint32_t& AEtablissement) = 0;
    // The part of the division for the group and its two links.
    virtual bool TransfererPartie(uint32_t ADivision, uint32_t AGroupe) = 0;
    virtual void SynchroniserPays(const TypePaysSconet& APays) = 0;
    // A refusal of the department service raises.
    virtual void TransfererDepartement(const String& ACode, const String& ALibelle) = 0;
    virtual void SynchroniserCommune(const String& ALibelle, const String& ACodeDepartement,
                                     const String& ACodeCommune) = 0;

    // Pupils and guardians ----------------------------------------------------------------------
    // The mirror pupil the record is (matched, else created; new ones in AEtablissement when not
    // 0), marked to process; with ASupprimerLiensResponsables, its guardian links deleted. 0 when
    // its creation or update failed.
    virtual uint32_t TransfererEleve(const TypeEleveSconet& AEleve, uint32_t AEtablissement,
                                     bool ASupprimerLiensResponsables) = 0;
    // The national identifier of the mirror pupil the record matches.
    virtual void SynchroniserEleve(const TypeEleveSconet& AEleve) = 0;
    virtual bool ModifierDivisionEleve(uint32_t AEleve, uint32_t ADivision) = 0;
    virtual bool LierGroupeEleve(uint32_t AEleve, uint32_t AGroupe) = 0;
    // ACodeModalite: the pupil's election code of the option.
    virtual bool CreerOptionEleve(uint32_t ARang, uint32_t AEleve, uint32_t AMatiere, const String& ACodeModalite) = 0;
    virtual bool ScolariteAnDernier(uint32_t AEleve, uint32_t AMEF, const String& ACodeStructure) = 0;
    // The mirror guardian of the link (found, made, or one rewritten), and the pupil's link to it;
    // 0 when no guardian could be had.
    virtual uint32_t TransfererResponsableEleve(const TypeResponsableEleveSconet& ALien) = 0;
    // The national identifiers of the mirror guardian of the person.
    virtual void SynchroniserResponsable(const TypePersonneSconet& APersonne) = 0;
};

// The writer on the base (its services and tables).
std::unique_ptr<IMiroirSconet> CreerMiroirSconet(TBaseXiBrv* ABase);
