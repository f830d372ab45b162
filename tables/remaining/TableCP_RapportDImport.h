#pragma once
// The detailed reports of imports, common to the product family: each report is an XML file of
// the base's external files (kind 8), named by its label followed by ".xml".

#include "foundation/product/TypesProduit.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Set.h"
#include "tables/pattern/TablePattern.h"

class TXiFichierExterne;

// The products whose users are concerned by an article.
using TypeProduitMessage = TypeProduitVeltrane;
using TypeProduitsMessage = TSet<TypeProduitVeltrane, PVQ_BRIVEL, PVQ_STV>;

struct TypeRapportDImport {
    uint32_t Ident;
    String Libelle;
    TDateTime Date;
    uint32_t Createur;             // as the caller gives it
    uint32_t NumeroFichierExterne; // the report's file, 0 for none
    TypeProduitsMessage ProduitsUtilisateurs;
};
TLX_RECORD(TypeRapportDImport, Ident, Libelle, Date, Createur, NumeroFichierExterne, ProduitsUtilisateurs)

class TXiRapportDImport_Base : public TXiClientServeur<TypeRapportDImport> {
    TLX_CLASS(TXiRapportDImport_Base, TXiClientServeur<TypeRapportDImport>)
public:
    explicit TXiRapportDImport_Base(TXiFichierExterne* AFichiersExternes);

    void DeclarerReferencements() override;

    TXiFichierExterne* FichiersExternes() const { return FFichiersExternes; }

    TIndexComparaison<TypeRapportDImport>* IndexLibelleDate;
    TIndexComparaison<TypeRapportDImport>* IndexFichierExterne;

private:
    TXiFichierExterne* FFichiersExternes;
};

class TXiRapportDImport : public TXiRapportDImport_Base {
    TLX_CLASS(TXiRapportDImport, TXiRapportDImport_Base)
public:
    using TXiRapportDImport_Base::TXiRapportDImport_Base;

    // The kind of external file of the reports.
    static constexpr uint32_t GenreFichierRapport = 8;
    // The name followed by ".xml".
    static String NomFichierRapport(const String& ANom) { return ANom + u".xml"; }
    // The earliest report of that label; 0 when none.
    uint32_t PremierRapportDeLibelle(const String& ALibelle);
    // The report exists and the name part of its file, a name the path rule of external files
    // accepts, is a relative path of kind 8.
    bool FichierDuRapportPresent(uint32_t ANumero);
};
