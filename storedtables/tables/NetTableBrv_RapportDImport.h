#pragma once
// The stored import reports ("RAPPORTDIMPORT"), a table common to the product family: the row
// with its report file named by the external file's ident.
//
//   TypeNetRapportDImport: Ident u32 | Libelle string | Date date | Createur u32 |
//                          IdentFichierExterne u32 (required) | ProduitsUtilisateurs 1 byte
//
// Stored from 20.0.0.0 in bases of the three school products, 10.0.0.0 of the university
// timetabling product, always in the others.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/remaining/TableCP_RapportDImport.h"

struct TypeNetRapportDImport {
    uint32_t Ident;
    String Libelle;
    TDateTime Date;
    uint32_t Createur;
    uint32_t IdentFichierExterne;
    TypeProduitsMessage ProduitsUtilisateurs;
};
TLX_RECORD(TypeNetRapportDImport, Ident, Libelle, Date, Createur, IdentFichierExterne, ProduitsUtilisateurs)

using TNetRapportDImport_Base = TNetXiCommunProduitsType<TypeRapportDImport, TypeNetRapportDImport>;

class TNetRapportDImport : public TNetRapportDImport_Base {
    TLX_CLASS(TNetRapportDImport, TNetRapportDImport_Base)
public:
    using TNetRapportDImport_Base::TNetRapportDImport_Base;
    void StockeVersArticle(const TypeNetRapportDImport& AStocke, TypeRapportDImport& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRapportDImport& AArticle, TypeNetRapportDImport& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;

private:
    // The external-file table the reports refer to.
    TXiClientServeur_* FichiersExternes() const;
};

class TInstanciateurRapportDImport {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
