#pragma once
// A stored table described as a relational table: its columns with their SQL types, its
// primary key and its indexes, then the values of one stored record as SQL literals in the
// dialect asked for. A stored table that can describe itself answers IGestionStructure; what
// turns the description into SQL statements lies outside the server.
//
//   column          declaration                              value
//   text (n)        VARCHAR (n)                              'O''Brien'   (MySQL: \ doubled first;
//                                                                          Oracle: CR LF set as \n)
//   Cardinal        INTEGER UNSIGNED (MySQL), INTEGER         4294967295
//   Integer         INTEGER                                  -1
//   (" NOT NULL" after the declaration of a column that refuses null)

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/Object.h"

#include <memory>
#include <vector>

struct TypeDomaine;
template <class T>
struct TypeEnsembleDe;
using TypeEnsembleInteger = TypeEnsembleDe<int32_t>;

enum TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle };
TLX_ENUM(TypeFormatSpecifiqueSQL, FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle)

class TStructureChamp : public TObject {
    TLX_CLASS(TStructureChamp, TObject)
public:
    explicit TStructureChamp(const String& ANom) : FNom(ANom) {}

    virtual String GetDeclaration() = 0;
    virtual String GetValeur() = 0;
    // A column takes the values of its kind and ignores the others.
    virtual void SetValeur(const String&) {}
    virtual void SetValeur(uint32_t) {}
    virtual void SetValeur(int32_t) {}
    virtual void SetValeur(int64_t) {}
    virtual void SetValeur(float) {}
    virtual void SetValeur(const TypeDomaine&) {}
    virtual void SetValeur(const TypeEnsembleInteger&) {}

    String FNom;
    TypeFormatSpecifiqueSQL FFormatSQLST = FSSQL_Aucun; // given by the structure
    bool FNullInterdit = false;

protected:
    // The declaration followed by " NOT NULL" when the column refuses null.
    String AvecNull(const String& ADeclaration) const;
};

class TStructureChampChaine : public TStructureChamp {
    TLX_CLASS(TStructureChampChaine, TStructureChamp)
public:
    TStructureChampChaine(const String& ANom, uint32_t ATaille) : TStructureChamp(ANom), FTaille(ATaille) {}
    String GetDeclaration() override;
    String GetValeur() override;
    using TStructureChamp::SetValeur;
    void SetValeur(const String& AValeur) override;

    uint32_t FTaille;
    String FValeurChaine;
};

class TStructureChampCardinal : public TStructureChamp {
    TLX_CLASS(TStructureChampCardinal, TStructureChamp)
public:
    using TStructureChamp::TStructureChamp;
    String GetDeclaration() override;
    String GetValeur() override;
    using TStructureChamp::SetValeur;
    void SetValeur(uint32_t AValeur) override { FValeur = AValeur; }

    uint32_t FValeur = 0;
};

class TStructureChampInteger : public TStructureChamp {
    TLX_CLASS(TStructureChampInteger, TStructureChamp)
public:
    using TStructureChamp::TStructureChamp;
    String GetDeclaration() override;
    String GetValeur() override;
    using TStructureChamp::SetValeur;
    void SetValeur(int32_t AValeur) override { FValeur = AValeur; }

    int32_t FValeur = 0;
};

// An index over columns of the structure (not owned).
class TStructureIndex : public TObject {
    TLX_CLASS(TStructureIndex, TObject)
public:
    TStructureIndex(const String& ANom, bool AUnique, std::vector<TStructureChamp*> AChamps)
        : FNom(ANom), FChamps(std::move(AChamps)), FUnique(AUnique) {}
    TStructureChamp* GetChamp(int32_t APosition) const { return FChamps.at(size_t(APosition)); }
    int32_t NombreChamps() const { return int32_t(FChamps.size()); }

    String FNom;
    std::vector<TStructureChamp*> FChamps;
    bool FUnique;
};

class TStructureContraintePK : public TObject {
    TLX_CLASS(TStructureContraintePK, TObject)
public:
    TStructureContraintePK(const String& ANom, std::vector<TStructureChamp*> AChamps)
        : FNom(ANom), FChamps(std::move(AChamps)) {}
    TStructureChamp* GetChamp(int32_t APosition) const { return FChamps.at(size_t(APosition)); }
    int32_t NombreChamps() const { return int32_t(FChamps.size()); }

    String FNom;
    std::vector<TStructureChamp*> FChamps;
};

// What a stored table fills: the table's name, its columns, indexes and primary key (all
// owned), in one dialect.
class TStructureTable : public TObject {
    TLX_CLASS(TStructureTable, TObject)
public:
    explicit TStructureTable(TypeFormatSpecifiqueSQL AFormat = FSSQL_Aucun) : FFormat(AFormat) {}
    ~TStructureTable() override;

    // The column takes the structure's dialect; returned for chaining.
    TStructureChamp* AjouterChamp(std::unique_ptr<TStructureChamp> AChamp);
    void AjouterIndex(std::unique_ptr<TStructureIndex> AIndex);
    // A former key is freed first.
    void SetClePrimaire(std::unique_ptr<TStructureContraintePK> ACle);
    // The column of that name (letter case ignored); nil when none.
    TStructureChamp* ChercherChamp(const String& ANom) const;

    String NomTable;
    TypeFormatSpecifiqueSQL Format() const { return FFormat; }
    const std::vector<std::unique_ptr<TStructureChamp>>& Champs() const { return FChamps; }
    const std::vector<std::unique_ptr<TStructureIndex>>& Index() const { return FIndex; }
    TStructureContraintePK* ClePrimaire() const { return FClePrimaire.get(); }

private:
    TypeFormatSpecifiqueSQL FFormat;
    std::vector<std::unique_ptr<TStructureChamp>> FChamps;
    std::vector<std::unique_ptr<TStructureIndex>> FIndex;
    std::unique_ptr<TStructureContraintePK> FClePrimaire;
};

struct IGestionStructure : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{D3C39B7E-2FAF-490F-A76D-29348C0BE22B}");
    // Names the table and adds its columns, primary key and indexes; 1.
    virtual int32_t DeclarerStructure(TStructureTable* AStructure) = 0;
    // Gives each column of the structure its value from the stored record.
    virtual void RemplirValeurs(TStructureTable* AStructure, const void* AEnregistrement) = 0;
};
