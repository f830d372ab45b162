#pragma once
// The contract through which every exported table is written, whatever its file format.
//
// Calling order for one table: the AjouterChamp... calls in field order, DebuterEcriture,
// then for each record NouvelEnregistrement, the setters of the fields to fill and
// EcrireEnregistrement, finally Terminer, which hands out the table's flow. A writer starts
// the table by itself when a record or Terminer comes before DebuterEcriture. Widths are in
// characters; decimals apply to numbers only.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Interface.h"
#include "foundation/rtl/String.h"

#include <cstdint>

struct IFluxImportExport;

// The setters of one field, one interface per kind; handed out by the table, never queried.
struct IChampExportDate : virtual IInterface {
    virtual void SetDate(TDateTime AValeur) = 0;
    virtual void SetDateHeure(TDateTime AValeur) = 0;
};

struct IChampExportBool : virtual IInterface {
    virtual void SetValeur(bool AValeur) = 0;
};

struct IChampExportChaine : virtual IInterface {
    // AConversion True: the text is stored in the DOS code page 850, else in the ANSI one.
    virtual void SetValeur(const String& AValeur, bool AConversion) = 0;
};

struct IChampExportNum : virtual IInterface {
    virtual void SetValeur(double AValeur) = 0;
};

struct IExportTable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{92AFCB3D-1D22-4AF8-BC57-28A2F1BB63EF}");
    virtual void AjouterChampDate(const String& ANom, int32_t ALargeur, ComPtr<IChampExportDate>& AChamp,
                                  const String& ADescription) = 0;
    virtual void AjouterChampBool(const String& ANom, int32_t ALargeur, ComPtr<IChampExportBool>& AChamp,
                                  const String& ADescription) = 0;
    virtual void AjouterChampChaine(const String& ANom, int32_t ALargeur, ComPtr<IChampExportChaine>& AChamp,
                                    const String& ADescription) = 0;
    virtual void AjouterChampNum(const String& ANom, int32_t ALargeur, ComPtr<IChampExportNum>& AChamp,
                                 const String& ADescription, int32_t ADecimales) = 0;
    virtual void DebuterEcriture() = 0;
    virtual void NouvelEnregistrement() = 0;
    virtual void EcrireEnregistrement() = 0;
    virtual void Terminer(ComPtr<IFluxImportExport>& AFlux) = 0;
};

// What both writers share: numbers in fixed point with ADecimales decimals, 15 significant
// digits, '.' as decimal separator whatever the process's settings; the description line of
// a table file ("%s; %s; %s; %s" and CR LF); the table name of a file name without its
// extension and without everything up to and including its first "_".
String TexteNombreExport(double AValeur, int32_t ADecimales);
String LigneDescriptionExport(const String& A1, const String& A2, const String& A3, const String& A4);
String NomCourtTableExport(const String& ANomFichier);
