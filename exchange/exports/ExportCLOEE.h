#pragma once
// The teaching services of the establishment as three semicolon-separated text files for the
// national school software: the courses of the calendar period ("EPX_CRS.TXT"), the courses of
// chosen weeks with the weeks they really take place in ("EPX_CRS_SEMAINE.TXT"), and each
// pupil's classes, class parts and groups ("EPX_ELEVES_APPARTENANCE.TXT").
//
// All three: UTF-16 little-endian with its byte-order mark, CR LF, the header line first, ";"
// between fields; a field holding ";" or a double quote is quoted with inner quotes doubled.
// Their bytes are fixed, so the target's guard against spreadsheet formulas is off.
//
// The runs read the open base (the client's current base): the course labels are those of the
// course sheet, read with the course made current; the course table's position is put back.

#include "data/valuetypes/Duree.h"
#include "exchange/timetable/ExportTlx.h"
#include "exchange/timetable/OptionsFormatExportTlx.h"
#include "foundation/calendar/Domaine.h"

#include <memory>
#include <vector>

class TBaseXiBrv;
class TChampExportString;

// One prepared row.
struct TypeCLOEEExport {
    uint32_t NumeroCours = 0; // 0 for an activity row
    uint32_t NumeroLigne = 0;
    uint32_t Duree = 0; // in places
    String StrPeriode;
    String StrProfesseurs;
    String StrAbreviation;
    String StrCodeMatiere;
    String StrLibelleMatiere;
    String StrClasses;
    String StrSalles;
    String StrDiscipline;
    String StrAlternance;
    String StrModalite;
    String StrCoEns;
    String StrPonderation;
    String StrRepartition;
    String StrJour;
    String StrHeure;
    String StrType;
    String StrNbSemaines;
    String StrSemaines;
    int32_t SousNumeroCours = 0;
};
// Read back in the order the rows were made.
using TXiCLOEEExport = std::vector<TypeCLOEEExport>;

class TExportCLOEEBase : public TExportTlx {
    TLX_CLASS(TExportCLOEEBase, TExportTlx)
public:
    std::vector<String> GetNomRefChampsParNomColonneAffichage(const String&) override { return {}; }
    void InitialiserExport(TCibleExport* ACible) override;
    void FinaliserExport() override;
    bool ProchainTupleExport(TCibleExport* ACible, TCorrespondanceExport* ACorresp) override;

    // The run into that file, made whole in memory and then put in place of an existing file in
    // one step (0600, never through a link); True when at least one row was written. A failure
    // shows its message, keeps the previous file and answers False; "Export terminé." ends a
    // run that succeeded.
    bool ExporterVers(const String& AFichier);

    TOptionsFormatExportTlx FOptions;
    TypeDomaine FDomaine;

protected:
    // The rows of the run, made at initialisation.
    virtual void PreparerLignes() = 0;
    // The fields of the row; the index of the next row is FIndiceCourant.
    virtual void RemplirChamps(const TypeCLOEEExport& ALigne) = 0;
    // The rows of one course (one per teacher in FDomaine, or one without teacher).
    void AjouterLignesCours(uint32_t ACours, const String& ASemaines);
    // The rows' weeks field as the course-period export writes it.
    void DeclarerChampsCours(bool AAvecSemaines);
    void RemplirChampsCours(const TypeCLOEEExport& ALigne, bool AAvecSemaines);
    // A class part as the options name it (the full form: "<class> <partition> part").
    String NomPartie(uint32_t APartie) const;

    std::unique_ptr<TXiCLOEEExport> FTableCLOEE;
    size_t FIndiceCourant = 0;
    uint32_t FCompteurLignes = 0;
    uint32_t FCoursCourantSauve = 0;
    // The course fields, in column order.
    std::vector<TChampExport*> FChampsCours;
};

// The courses of the calendar period (FOptions.FNumDomaine; the whole year when it is 0 or
// does not exist), then one row per teacher's non-teaching activity.
class TExportCLOEE : public TExportCLOEEBase {
    TLX_CLASS(TExportCLOEE, TExportCLOEEBase)
public:
    static constexpr const char16_t* cFichierParDefaut = u"EPX_CRS.TXT";
    void DeclarerChamps() override;
    // The run for the current calendar period into that file.
    static bool Exporter(const String& AFichier, uint32_t APeriodeCalendrier);

protected:
    void PreparerLignes() override;
    void RemplirChamps(const TypeCLOEEExport& ALigne) override { RemplirChampsCours(ALigne, false); }
};

// The courses of the chosen weeks (FDomaine), less the weeks each one is cancelled or replaced.
class TExportCLOEEActualise : public TExportCLOEEBase {
    TLX_CLASS(TExportCLOEEActualise, TExportCLOEEBase)
public:
    static constexpr const char16_t* cFichierParDefaut = u"EPX_CRS_SEMAINE.TXT";
    void DeclarerChamps() override;
    static bool Exporter(const String& AFichier, const TypeDomaine& ASemaines);

protected:
    void PreparerLignes() override;
    void RemplirChamps(const TypeCLOEEExport& ALigne) override { RemplirChampsCours(ALigne, true); }
};

// One row per pupil with a national number and at least one class.
class TExportCLOEEElevesAppartenance : public TExportCLOEEBase {
    TLX_CLASS(TExportCLOEEElevesAppartenance, TExportCLOEEBase)
public:
    static constexpr const char16_t* cFichierParDefaut = u"EPX_ELEVES_APPARTENANCE.TXT";
    void DeclarerChamps() override;
    bool ProchainTupleExport(TCibleExport* ACible, TCorrespondanceExport* ACorresp) override;
    static bool Exporter(const String& AFichier);

protected:
    void PreparerLignes() override;
    void RemplirChamps(const TypeCLOEEExport&) override {}

    std::vector<uint32_t> FEleves;
    TChampExportString* FNumero = nullptr;
    TChampExportString* FClasses = nullptr;
    TChampExportString* FParties = nullptr;
    TChampExportString* FGroupes = nullptr;
};

// What the course and membership exports tell before their file is asked: the calendar period
// the courses are taken in (0: the whole year), when the base holds more than one; else empty.
String NotePeriodeCLOEE(TBaseXiBrv& ABase, uint32_t APeriodeCalendrier);
