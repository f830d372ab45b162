#pragma once
// Exported tables written as XML files in memory: UTF-8 with a byte-order mark, one element
// per line, lines ended by CR LF, no indentation.
//
//     <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
//     <TABLE nom="TLX_MATIERE">
//     <TLX_MATIERE numero="1">
//     <CODE>MATH</CODE>
//     <DATEN/>
//     </TLX_MATIERE>
//     </TABLE>
//
// Values are neither padded nor cut; each record starts with every value empty, so a field
// not set in a record is an empty element (as a dBase record starts blank). Element names:
// non-ASCII characters as "?", spaces as "_", parentheses removed; the TABLE attribute only has
// its spaces replaced.

#include "exchange/exports/ExportTable.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <memory>
#include <vector>

class TMemoryStream;

enum TypeGenreChampExport : uint8_t { GCE_Date = 0, GCE_Bool = 1, GCE_Chaine = 3, GCE_Num = 4 };

// One field of an XML table, owned by it; answers the setters of every kind.
class TInfoChampExport : public TObjetInterfacable,
                         public virtual IChampExportNum,
                         public virtual IChampExportChaine,
                         public virtual IChampExportBool,
                         public virtual IChampExportDate {
    TLX_CLASS(TInfoChampExport, TObjetInterfacable)
public:
    TInfoChampExport(const String& ANom, const String& ADescription, TypeGenreChampExport AGenre, uint8_t ADecimales);

    void SetValeur(double AValeur) override;
    void SetValeur(const String& AValeur, bool AConversion) override;
    void SetValeur(bool AValeur) override;
    void SetDate(TDateTime AValeur) override;
    void SetDateHeure(TDateTime AValeur) override;

    const String& Nom() const { return FNom; }
    const String& Description() const { return FDescription; }
    const String& Valeur() const { return FValeur; }
    void Effacer() { FValeur.clear(); }
    TypeGenreChampExport Genre() const { return FGenre; }

private:
    String FNom;
    String FDescription;
    String FValeur;
    uint8_t FDecimales;
    TypeGenreChampExport FGenre;
};

class TExportTableXML : public TObjetInterfacable, public virtual IExportTable {
    TLX_CLASS(TExportTableXML, TObjetInterfacable)
    TLX_INTERFACES(IExportTable)
public:
    explicit TExportTableXML(const String& ANomFichier);
    ~TExportTableXML() override;

    void AjouterChampDate(const String& ANom, int32_t ALargeur, ComPtr<IChampExportDate>& AChamp,
                          const String& ADescription) override;
    void AjouterChampBool(const String& ANom, int32_t ALargeur, ComPtr<IChampExportBool>& AChamp,
                          const String& ADescription) override;
    void AjouterChampChaine(const String& ANom, int32_t ALargeur, ComPtr<IChampExportChaine>& AChamp,
                            const String& ADescription) override;
    void AjouterChampNum(const String& ANom, int32_t ALargeur, ComPtr<IChampExportNum>& AChamp,
                         const String& ADescription, int32_t ADecimales) override;
    void DebuterEcriture() override;
    void NouvelEnregistrement() override;
    void EcrireEnregistrement() override;
    void Terminer(ComPtr<IFluxImportExport>& AFlux) override;

    // An element name: non-ASCII characters as "?", spaces as "_", "(" and ")" removed.
    static String NomElement(const String& ANom);

private:
    TInfoChampExport* Ajouter(const String& ANom, const String& ADescription, TypeGenreChampExport AGenre,
                              int32_t ADecimales);
    void EcrireLigne(const String& ALigne);
    String Description() const;

    String FNomFichier;
    String FNomTable;
    std::unique_ptr<TMemoryStream> FFlux;
    // Held with the writers that keep them, which may outlive the table.
    std::vector<ComPtr<TInfoChampExport>> FChamps;
    int32_t FNumero = 1;
};

ComPtr<IExportTable> CreerExportTableXML(const String& ANomFichier);
